/*
 * Checks how joint amounts are divided between two persons: shares in per mille, parts taken from
 * them, and a kept copy of those parts. BerekenPromille writes a share into a person item and
 * ZetDeel or ZetDeelMinEigen reads it from there, so the share must be set first. The kept copy
 * outlives the fixture, hence the wiping before and after a test.
 */
#include "calculation/Verdeling.h"

#include "calculation/tests/RekenTestHulp.h"
#include "returndata/AangifteHooks.h"

namespace {

class VerdelingTest : public RekenTest {
protected:
    void SetUp() override {
        RekenTest::SetUp();
        Persoonsblok = {};
        WisBewaardeVerdeling();
    }
    // Hooks registered by a test are global too and would otherwise still be called in later
    // tests.
    void TearDown() override {
        WisBewaardeVerdeling();
        RegistreerRekenHooks(nullptr);
    }
    static Int32& F(int item) { return PersoonsItem(0, item); }
};

TEST_F(VerdelingTest, PartOfPerMille) {
    struct Geval {
        Int32 bedrag, promille, deel;
    };
    // The part is cut toward zero: 3 x 300 / 1000 = 0.9 gives 0. Shares are held within 0..1000,
    // and the last row's product does not fit in 32 bits.
    const Geval gevallen[] = {
        {1001, 500, 500}, {-1001, 500, -500}, {1000, 1500, 1000}, {1000, -3, 0},
        {0, 500, 0},      {999, 1000, 999},   {3, 300, 0},       {2147483647, 1000, 2147483647},
    };
    for (const auto& g : gevallen) EXPECT_EQ(DeelVanPromille(g.bedrag, g.promille), g.deel) << g.bedrag << " " << g.promille;
}

TEST_F(VerdelingTest, SharesFromTheFigures) {
    struct Geval {
        Int32 aangever, partner, promille;
    };
    // 62.5 rounds to the even 62; different signs give a share outside 0..1000, used as 1000 later.
    const Geval gevallen[] = {{7, 1, 125}, {15, 1, 62}, {0, 0, 0}, {-100, 300, 1500}, {1, 1, 500}};
    // The share is the partner's figure over the sum of both: 1 / (7 + 1) = 125 per mille. A sum
    // of 0 gives 0.
    for (const auto& g : gevallen) {
        T(1, 0, 139) = g.aangever;
        T(1, 1, 139) = g.partner;
        BerekenPromille(139, 6335);
        EXPECT_EQ(F(6335), g.promille) << g.aangever << " " << g.partner;
    }
    T(1, 0, 139) = -100;
    T(1, 1, 139) = 300;
    T(1, 2, 139) = 200;
    BerekenPromille(139, 6335);
    AlgemeneCode(11042) = "j";
    ZetDeel(6342, 139, 6335);
    EXPECT_EQ(F(6342), 200);
}

TEST_F(VerdelingTest, AllSharesInOrder) {
    T(1, 0, 139) = 300;
    T(1, 1, 139) = 100;
    T(1, 1, 397) = 50;
    T(1, 2, 397) = 100;
    T(1, 1, 399) = 50;
    T(1, 2, 399) = 300;
    // Counting this 500 in would make the group's share 100 / 900, or 111, instead of 250.
    T(1, 2, 363) = 500;  // not part of the group
    T(1, 1, 279) = 3000;
    T(1, 2, 279) = 2000;
    T(1, 0, 583) = 10;
    VerdelingNaarVerhouding();
    EXPECT_EQ(F(6335), 250);
    EXPECT_EQ(F(6336), 250);  // (50 + 50) / (100 + 300)
    EXPECT_EQ(F(6334), 0);
    EXPECT_EQ(F(6337), 0);
    EXPECT_EQ(F(6338), 1000);  // limited
    EXPECT_EQ(F(6339), 0);
}

TEST_F(VerdelingTest, PartsMinusOwnValue) {
    T(1, 2, 193) = 1000;
    T(0, 1, 193) = 100;
    F(6337) = 400;
    ZetDeelMinEigen(6348, 193, 6337, 0);
    // 1000 x 400 / 1000 = 400, less the 100 under entity 1 in variant 0.
    EXPECT_EQ(F(6348), 300);
    T(1, 2, 139) = 1001;
    F(6335) = 500;
    ZetDeel(6342, 139, 6335);
    EXPECT_EQ(F(6342), 500);
}

TEST_F(VerdelingTest, KeptCopyRestoredOnlyWhenThere) {
    const int items[] = {6342, 6343, 6344, 6345, 6346, 6347, 6348, 6349, 6327};
    for (int i = 0; i < 9; ++i) F(items[i]) = 100 + i;
    HerstelVerdeling();  // nothing kept: the entered parts stay
    for (int i = 0; i < 9; ++i) EXPECT_EQ(F(items[i]), 100 + i);
    BewaarVerdeling();
    EXPECT_TRUE(VerdelingBewaard());
    // Overwriting the parts proves that the values below come from the copy.
    for (int item : items) F(item) = -1;
    HerstelVerdeling();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(F(items[i]), 100 + i);
}

TEST_F(VerdelingTest, AnotherReturnDoesNotGetTheKeptCopy) {
    RegistreerRekenstaat();
    F(6342) = 77;
    BewaarVerdeling();
    NieuweAangifte();  // the next client's return
    EXPECT_FALSE(VerdelingBewaard());
    F(6342) = 5;
    HerstelVerdeling();
    EXPECT_EQ(F(6342), 5);
}

}  // namespace
