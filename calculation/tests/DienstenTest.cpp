#include "calculation/Diensten.h"

#include "calculation/tests/RekenTestHulp.h"
#include "returndata/Persoonsgegevens.h"

namespace {

class DienstenTest : public RekenTest {
protected:
    void SetUp() override {
        RekenTest::SetUp();
        WisInvoer();
        AlgemeneCodes = {};
        GezamenlijkeKeuzeVlag = false;
    }
};

TEST_F(DienstenTest, SplitFollowsTheTakenOverParts) {
    PartnerAanwezig = 2;
    T(1, 2, 139) = -3000;
    T(0, 3, 139) = -1000;  // the part for the partner
    T(1, 2, 363) = 800;
    T(0, 3, 363) = 2000;   // more than there is: limited
    HerberekenNaVerdeling();
    EXPECT_EQ(T(1, 1, 139), -1000);
    EXPECT_EQ(T(1, 0, 139), -2000);
    EXPECT_EQ(T(1, 1, 363), 800);
    EXPECT_EQ(T(1, 0, 363), 0);
}

TEST_F(DienstenTest, JointChoice) {
    EXPECT_FALSE(KeuzeMogelijk());
    PartnerAanwezig = 2;
    T(0, 0, 466) = 3;
    EXPECT_TRUE(KeuzeMogelijk());
    BepaalGezamenlijkeKeuze();
    EXPECT_EQ(AlgemeneCode(11002), "j");
    EXPECT_TRUE(GezamenlijkeKeuzeVlag);
    AlgemeneCode(11002) = "n";
    BepaalGezamenlijkeKeuze();
    EXPECT_FALSE(GezamenlijkeKeuzeVlag);
    BereidKeuzeVoor();
    EXPECT_TRUE(GezamenlijkeCijfers);
    HerstelNaKeuze();
    EXPECT_FALSE(GezamenlijkeCijfers);
}

// The choice run puts back what the situation step found: a pair with joint figures keeps them.
TEST_F(DienstenTest, ChoiceRunRestoresTheJointFiguresItFound) {
    for (bool gevonden : {true, false, true}) {
        GezamenlijkeCijfers = gevonden;
        BereidKeuzeVoor();
        EXPECT_TRUE(GezamenlijkeCijfers);
        HerstelNaKeuze();
        EXPECT_EQ(GezamenlijkeCijfers, gevonden);
    }
}

TEST_F(DienstenTest, Box3Inputs) {
    TotaalItem(0, 1475) = 100;
    TotaalItem(0, 1095) = 5;
    TotaalItem(0, 1277) = -40;
    TotaalItem(1, 1475) = 7;
    PersoonsCode(0, 12026) = "j";
    IsCBiljet = {false, true, true};
    IsBuitenlands = {false, true, true};
    PersoonsItem(1, 6045) = 1000;
    PersoonsItem(1, 6047) = 2;
    AndereTariefpercentages[1][0] = 15;
    ZetBox3Posten();
    EXPECT_EQ(T(0, 0, 531), 105);
    EXPECT_EQ(T(0, 0, 578), -40);
    EXPECT_EQ(T(0, 0, 633), 0);
    EXPECT_EQ(T(1, 0, 633), 0);
    EXPECT_EQ(T(0, 1, 531), 0);  // a foreign period: not taken
    EXPECT_EQ(PersoonsCode(0, 12026), "");
    EXPECT_EQ(PersoonsCode(0, 12024), "j");
    EXPECT_EQ(T(1, 3, 590), 1);
    for (int v = 0; v <= 2; ++v) {
        EXPECT_EQ(T(v, 1, 519), 1000);
        EXPECT_EQ(T(v, 1, 521), 150);
    }
    EXPECT_EQ(TotaalItem(1, 1159), 1000);
    AndereTariefpercentages = {};
}

TEST_F(DienstenTest, WhatIfTests) {
    struct Geval {
        const char *c12073, *c12062;
        Int32 k1301, k1297, p6433, p6014;
        bool a, b;
    };
    const Geval gevallen[] = {
        {"j", "", 10, 0, 1, 0, true, false},
        {"j", "", 10, 0, 0, 0, false, false},
        {"", "j", 0, 5, 0, 1, false, true},
        {"j", "j", 0, 0, 1, 1, false, false},
    };
    for (const auto& g : gevallen) {
        PersoonsCode(0, 12073) = g.c12073;
        PersoonsCode(0, 12062) = g.c12062;
        TotaalItem(0, 1301) = g.k1301;
        TotaalItem(0, 1297) = g.k1297;
        PersoonsItem(0, 6433) = g.p6433;
        PersoonsItem(0, 6014) = g.p6014;
        EXPECT_EQ(MetEnZonderToets(0, 0), g.a);
        EXPECT_EQ(MetEnZonderToets(0, 1), g.b);
    }
    IsCBiljet = {true, false, true};
    PersoonsCode(0, 12073) = "j";
    TotaalItem(0, 1301) = 10;
    PersoonsItem(0, 6433) = 1;
    EXPECT_FALSE(MetEnZonderToets(0, 0));  // a foreign period
    T(1, 0, 682) = 4;
    BerekenMetEnZonder();
    EXPECT_EQ(T(1, 0, 780), 4);
}

}  // namespace

#include "calculation/Namenkaart.h"

namespace {

TEST(Dienstenkaart, OtherNamesReachTheSameState) {
    EXPECT_EQ(&Vraagvlaggen, &BiljetOnderdelen);
    EXPECT_EQ(&Heffingskortingrecord, &Kortingstabel);
    EXPECT_EQ(&PartnerschapStatus, &PartnerStatus);
    EXPECT_EQ(&Persoonsvariant, &BerekeningsVariant);
    EXPECT_EQ(&IsCofMBiljet, &IsBuitenlands);
    EXPECT_EQ(&Premieplichtrecord, &Periodeblok);
    EXPECT_EQ(&Persoonsteksten, &RekenTeksten);
    AlgemeneCode(11040) = "9";
    ControleerAfrondingsgrens();
    EXPECT_EQ(AlgemeneCode(11040), "3");
}

}  // namespace
