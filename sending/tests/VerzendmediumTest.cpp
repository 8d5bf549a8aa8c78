#include "sending/Verzendmedium.h"

#include <gtest/gtest.h>

#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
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
        for (int Wie : {0, 1}) {
            PersoonsCode(Wie, 12010).clear();
            for (int V = 0; V < 3; ++V) T(V, Wie, 672) = 0;
        }
        BerekeningsVariant = {0, 0};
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

// The default medium: a W form the data call for goes electronically whatever the office's way; a person
// who makes no return sends none; else the client's own filing or the issued form, else electronically by
// the office's road.
TEST_F(VerzendmediumTest, TheDefaultMediumFollowsTheFormTheDataCallForThenTheOfficesWay) {
    struct Geval {
        Int32 Biljet;        // item 672 in the person's own variant
        const char* Code10;  // person code 10
        const char* Keuze;
        const char* Web;
        const char* Medium;
    };
    const Geval Gevallen[] = {
        // A W form (4): electronically even for "k", "o" and a person marked as making no return.
        {4, "", "e", "r", "d"}, {4, "", "e", "w", "w"}, {4, "g", "k", "w", "w"}, {4, "", "o", "r", "d"},
        // Another form: no return first, then the office's way.
        {3, "g", "e", "w", "g"}, {0, "g", "k", "r", "g"}, {3, "", "k", "w", "z"}, {3, "", "o", "w", "q"},
        {3, "p", "e", "w", "w"}, {3, "", "e", "r", "d"}, {7, "", "e", "", "d"},
        // An unknown way and a capital web letter: electronically through Digipoort.
        {3, "", "x", "W", "d"}, {5, "", "", "w", "w"},
    };
    for (const Geval& G : Gevallen) {
        T(0, 0, 672) = G.Biljet;
        PersoonsCode(0, 12010) = G.Code10;
        EXPECT_EQ(BepaalAangiftemedium(0, G.Keuze, G.Web), G.Medium)
            << G.Biljet << " " << G.Code10 << " " << G.Keuze << " " << G.Web;
    }
}

// Item 672 is read in the person's own current variant and entity, not in another person's or variant.
TEST_F(VerzendmediumTest, TheFormIsReadInThePersonsOwnVariant) {
    BerekeningsVariant = {0, 2};
    T(0, 1, 672) = 4;  // the partner's variant 0: not the partner's current one
    T(2, 0, 672) = 4;  // the filer's variant 2: not the filer's current one
    EXPECT_EQ(BepaalAangiftemedium(1, "k", "r"), "z");
    EXPECT_EQ(BepaalAangiftemedium(0, "k", "r"), "z");
    T(2, 1, 672) = 4;
    EXPECT_EQ(BepaalAangiftemedium(1, "k", "r"), "d");
    BerekeningsVariant = {2, 2};
    EXPECT_EQ(BepaalAangiftemedium(0, "o", "w"), "w");
}

}  // namespace
