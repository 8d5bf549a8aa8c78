#include "sending/Verzendmedium.h"

#include <gtest/gtest.h>

#include "calculation/Namenkaart.h"
#include "returndata/AangifteTabellen.h"

namespace {

class VerzendmediumTest : public ::testing::Test {
protected:
    void SetUp() override { Wis(); }
    void TearDown() override { Wis(); }
    static void Wis() {
        PersoonsCode(0, 12031).clear();
        PersoonsCode(1, 12031).clear();
        FiscaalPartnerschap = 0;
    }
};

// Every letter of the medium table, for the filer alone: electronic, through the sending program, on paper.
TEST_F(VerzendmediumTest, EveryLetterFallsInItsGroups) {
    struct Geval {
        const char* Letter;
        bool Elektronisch, ViaQTR, OpPapier;
    };
    const Geval Gevallen[] = {
        {"a", false, false, false}, {"d", true, true, false},   {"e", true, true, false},
        {"g", false, false, false}, {"i", true, false, false},  {"n", true, true, false},
        {"p", false, false, true},  {"q", false, false, true},  {"v", true, false, false},
        {"w", true, true, false},   {"z", false, false, false}, {"", false, false, false},
        // Not a letter of the table, a capital and two letters: no medium.
        {"x", false, false, false}, {"D", false, false, false}, {"dd", false, false, false},
    };
    for (const Geval& G : Gevallen) {
        PersoonsCode(0, 12031) = G.Letter;
        EXPECT_EQ(IsElektronischMedium(0), G.Elektronisch) << G.Letter;
        EXPECT_EQ(VerzendingViaQTR(), G.ViaQTR) << G.Letter;
        EXPECT_EQ(VerzendingOpPapier(), G.OpPapier) << G.Letter;
        EXPECT_EQ(HeeftMedium(G.Letter), G.Letter[0] != '\0' && G.Letter[1] == '\0') << G.Letter;
        // The partner's own medium answers for the partner only.
        EXPECT_FALSE(IsElektronischMedium(1)) << G.Letter;
    }
}

// The partner's medium counts for the return only with a fiscal partner.
TEST_F(VerzendmediumTest, PartnersMediumCountsOnlyWithFiscalPartner) {
    PersoonsCode(0, 12031) = "g";
    PersoonsCode(1, 12031) = "d";
    EXPECT_TRUE(IsElektronischMedium(1));
    EXPECT_FALSE(VerzendingViaQTR());
    FiscaalPartnerschap = 1;
    EXPECT_TRUE(VerzendingViaQTR());
    EXPECT_FALSE(VerzendingOpPapier());
    FiscaalPartnerschap = 2;
    EXPECT_TRUE(VerzendingViaQTR());
    PersoonsCode(1, 12031) = "q";
    EXPECT_FALSE(VerzendingViaQTR());
    EXPECT_TRUE(VerzendingOpPapier());
    FiscaalPartnerschap = 0;
    EXPECT_FALSE(VerzendingOpPapier());
}

}  // namespace
