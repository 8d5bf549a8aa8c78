// The letter conditions on the calculation results and the normal form of a letter code, as tables.
#include <gtest/gtest.h>

#include "calculation/Rekenstaat.h"
#include "print/Briefvoorwaarden.h"
#include "returndata/AangifteTabellen.h"

namespace {

class Briefvoorwaarden : public ::testing::Test {
protected:
    void SetUp() override { Wis(); }
    void TearDown() override { Wis(); }
    static void Wis() {
        Waardetabel.reset();
        for (auto& p : Persoonscodes) p.fill({});
    }
};

TEST_F(Briefvoorwaarden, ZvwDependsOnItem746OfTheVariantAndPosition) {
    T(1, 0, 746) = -12;
    T(2, 1, 746) = 40;
    EXPECT_TRUE(IndienZvw(1, 0));
    EXPECT_TRUE(IndienZvw(2, 1));
    EXPECT_FALSE(IndienZvw(0, 0));
    EXPECT_FALSE(IndienZvw(1, 1));
    EXPECT_FALSE(IndienZvw(2, 0));
}

TEST_F(Briefvoorwaarden, ContributionWithheldTooMuch) {
    struct Geval {
        const char* keuze;
        Int32 item731;
        bool uitkomst;
    } gevallen[] = {
        {"n", 0, false}, {"n", 500, false},  // "n" is false whatever the amounts
        {"j", 0, false}, {"j", 500, true}, {"j", -1, true},
        {"a", 0, true},  {"a", 500, true},
        {"", 500, false}, {"J", 500, false},  // only the choices themselves count
    };
    for (const Geval& g : gevallen) {
        PersoonsCode(1, 12044) = g.keuze;
        T(2, 1, 731) = g.item731;
        EXPECT_EQ(IndienTeveelZvw(2, 1), g.uitkomst) << g.keuze << " " << g.item731;
        // Another variant's amount does not count.
        T(2, 1, 731) = 0;
        T(0, 1, 731) = g.item731;
        EXPECT_EQ(IndienTeveelZvw(2, 1), std::string_view(g.keuze) == "a") << g.keuze;
        T(0, 1, 731) = 0;
    }
}

TEST_F(Briefvoorwaarden, RealEstateReadsTheCoupleInVariant1) {
    struct Geval {
        const char* naam;
        int variant, positie;
        Int32 i279, i235, i236;  // at (variant, positie)
        Int32 paar235, paar236;  // at (variant, 2)
        bool uitkomst;
    } gevallen[] = {
        {"no box-3 base", 0, 0, 0, 100, 0, 0, 0, false},
        {"own property", 0, 0, 5, 100, 0, 0, 0, true},
        {"own debt only", 2, 1, 5, 0, -30, 0, 0, true},
        {"property and debt that cancel", 0, 1, 5, 100, -100, 0, 0, false},
        {"variant 1: the couple's property", 1, 0, 5, 0, 0, 100, 0, true},
        {"variant 1: the person's own does not count", 1, 1, 5, 100, 0, 0, 0, false},
        {"variant 1: the couple's items cancel", 1, 0, 5, 0, 0, 70, -70, false},
    };
    for (const Geval& g : gevallen) {
        Waardetabel.reset();
        T(g.variant, g.positie, 279) = g.i279;
        T(g.variant, g.positie, 235) = g.i235;
        T(g.variant, g.positie, 236) = g.i236;
        T(g.variant, 2, 235) = g.paar235;
        T(g.variant, 2, 236) = g.paar236;
        EXPECT_EQ(IndienOnroerend(g.variant, g.positie), g.uitkomst) << g.naam;
    }
    // Two amounts whose sum leaves 32 bits are not "together 0".
    Waardetabel.reset();
    T(0, 0, 279) = 1;
    T(0, 0, 235) = 2000000000;
    T(0, 0, 236) = 2000000000;
    EXPECT_TRUE(IndienOnroerend(0, 0));
}

TEST(Briefcode, NormalForm) {
    struct Geval {
        const char* code;
        const char* normaal;
    } gevallen[] = {
        {"naam", "naam"},
        {"NAAM", "naam"},
        {"Na-am", "naam"},
        {"Pc Plaats.", "pcplaats"},  // capitals, a blank and a full stop
        {"pc-plaats", "pcplaats"},
        {"heer/mevr", "heermevr"},
        {"(g)een", "geen"},
        {"Belinkbox1", "belinkbox1"},
        {"tel.mobiel", "telmobiel"},
        {"\xC9\xE9n", "n"},  // accented letters are not a-z
        {"  ", ""},
        {"", ""},
        // At most the first 20 characters are read: the 21st is gone before the blanks are.
        {"a b c d e f g h i j kl", "abcdefghij"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrst"},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Briefcode(g.code), g.normaal) << g.code;
}

}  // namespace
