#include "calculation/Kolommen.h"

#include "calculation/tests/RekenTestHulp.h"

using KolommenTest = RekenTest;

TEST(Kolommen, BegrensVerdeling) {
    struct Geval {
        Int32 gevraagd, eigen, partner, verplaatst;
    };
    const Geval gevallen[] = {
        {500, 300, 200, 300},   {-500, 300, 200, -200}, {0, 300, -100, 100},  {50, 300, -100, 150},
        {500, 300, -100, 300},  {0, -300, 100, -100},   {-50, -300, 100, -150}, {0, -100, 300, -100},
        {-500, -100, -200, -100}, {100, -100, -200, 100}, {0, 0, 0, 0}};
    for (const auto& g : gevallen)
        EXPECT_EQ(BegrensVerdeling(g.gevraagd, g.eigen, g.partner), g.verplaatst)
            << g.gevraagd << " " << g.eigen << " " << g.partner;
}

TEST(Kolommen, Ratios) {
    EXPECT_EQ(Percentage(50, 200), 25);
    EXPECT_EQ(Percentage(201, 200), 100);
    EXPECT_EQ(Percentage(0, 200), 0);
    EXPECT_EQ(Percentage(50, 0), 0);
    EXPECT_EQ(Percentage(1, 3), 33);
    EXPECT_DOUBLE_EQ(static_cast<double>(Verhouding(-2, -4)), 0.5);
    EXPECT_EQ(Verhouding(2, -4), 0);
    EXPECT_EQ(Verhouding(5, 4), 1);
    EXPECT_EQ(Verhouding(0, 4), 0);
    EXPECT_EQ(AfrondenNaarNul(-2.9995), -3);
    EXPECT_EQ(AfrondenNaarNul(2.9985), 2);
    EXPECT_EQ(AfrondenNaarNul(2.9995), 3);
    EXPECT_EQ(PercentageVan(1000, 0), 100);
    EXPECT_EQ(PercentageVan(-5, 100), 0);
    EXPECT_EQ(PercentageVan(95, 100), 95);
    EXPECT_EQ(PercentageVan(-45, -50), 90);
    EXPECT_EQ(NaarRato(0, 100, 50), 0);
    EXPECT_EQ(NaarRato(1, 3, 100), 34);  // 33.33 + 0.999
}

TEST(Kolommen, VerdeelTweeBedragen) {
    // C first lifts the smaller own amount; the odd euro of the halved rest is not assigned.
    TTweeBedragen d = VerdeelTweeBedragen(1000, 400, 801, 0);
    EXPECT_EQ(d.PartnerC, 700);
    EXPECT_EQ(d.AangeverC, 100);
    EXPECT_EQ(d.AangeverD, 0);
    EXPECT_EQ(d.PartnerD, 0);
    // D goes first to the one whose own amount was the larger.
    d = VerdeelTweeBedragen(1000, 400, 300, 500);
    EXPECT_EQ(d.PartnerC, 300);
    EXPECT_EQ(d.AangeverC, 0);
    EXPECT_EQ(d.AangeverD, 400);
    EXPECT_EQ(d.PartnerD, 100);
    // The partner with the larger own amount plays the other role.
    d = VerdeelTweeBedragen(400, 1000, 801, 0);
    EXPECT_EQ(d.AangeverC, 700);
    EXPECT_EQ(d.PartnerC, 100);
    Int32 pctC = 0, pctD = 0;
    BerekenVerdeelPercentages(1000, 400, 300, 500, pctC, pctD);
    EXPECT_EQ(pctC, 100);
    EXPECT_EQ(pctD, 20);
}

TEST_F(KolommenTest, VerdeelSamenLimitsTheRequest) {
    T(0, 3, 139) = 800;
    T(1, 2, 139) = 500;
    VerdeelSamen(139, 0);
    EXPECT_EQ(T(1, 1, 139), 500);
    EXPECT_EQ(T(1, 0, 139), 0);
    EXPECT_EQ(T(1, 3, 139), 500);
    // A negative joint amount: the partner's part lies between it and 0.
    T(0, 3, 139) = -300;
    T(1, 2, 139) = -500;
    VerdeelSamen(139, 0);
    EXPECT_EQ(T(1, 1, 139), -300);
    EXPECT_EQ(T(1, 0, 139), -200);
    T(0, 3, 139) = 300;
    VerdeelSamen(139, 0);
    EXPECT_EQ(T(1, 1, 139), 0);
    EXPECT_EQ(T(1, 0, 139), -500);
}

TEST_F(KolommenTest, VerdeelGroepAndSums) {
    T(0, 4, 193) = 300;
    T(0, 5, 193) = 200;
    T(0, 7, 193) = 500;
    VerdeelGroep(193, 4);
    EXPECT_EQ(T(1, 7, 193), 300);
    EXPECT_EQ(T(1, 4, 193), 0);
    EXPECT_EQ(T(1, 5, 193), 500);
    T(1, 8, 1) = 4;
    T(1, 9, 1) = 5;
    SomGroepen(1, 1);
    EXPECT_EQ(T(1, 10, 1), 9);
    T(2, 4, 7) = 10;
    T(0, 8, 7) = 20;
    SomPerioden(1, 2, 0, 0, 7);
    EXPECT_EQ(T(1, 0, 7), 30);
    T(0, 0, 9) = rt::Int32(2147483000);
    T(0, 1, 9) = 1000;
    EXPECT_THROW(SomSamen0(9, true), rt::EIntOverflow);
}

TEST_F(KolommenTest, SomVolgensPartnerStatus) {
    T(0, 0, 659) = 10;
    T(0, 1, 659) = 20;
    T(1, 0, 659) = 1;
    T(1, 1, 659) = 2;
    for (int s = 4; s <= 6; ++s) {
        PartnerStatus = s;
        SomStatusItems();
        EXPECT_EQ(T(0, 2, 659), 0);
        EXPECT_EQ(T(1, 2, 659), 0);
    }
    PartnerStatus = 0;
    SomVolgensPartnerStatus(659);
    EXPECT_EQ(T(0, 2, 659), 10);
    EXPECT_EQ(T(1, 2, 659), 0);
    PartnerStatus = 2;
    SomVolgensPartnerStatus(659);
    EXPECT_EQ(T(0, 2, 659), 30);
    EXPECT_EQ(T(1, 2, 659), 3);
}

TEST_F(KolommenTest, VerdeelNaarAandeelTieGoesToThePreferredPerson) {
    T(1, 2, 242) = 1000;
    T(1, 0, 444) = T(1, 1, 444) = 500;
    Leeftijd[2] = 1;
    VerdeelNaarAandeel(0, 242, 279, 0, 0);
    VerdeelNaarAandeel(1, 242, 279, 0, 0);
    EXPECT_EQ(T(1, 0, 242), 0);
    EXPECT_EQ(T(1, 1, 242), 1000);
    T(1, 0, 279) = 1;
    T(1, 2, 279) = 3;
    VerdeelNaarAandeel(0, 242, 279, 0, 0);
    EXPECT_EQ(T(1, 0, 242), 333);
}

TEST_F(KolommenTest, RatioSplitsAndTheirFlags) {
    PartnerAanwezig = 2;
    T(0, 0, 193) = 600;
    T(1, 0, 193) = 300;
    T(1, 2, 193) = 1200;
    T(1, 0, 279) = 100;
    T(1, 2, 279) = 400;
    BepaalVerdeelFactoren();
    EXPECT_TRUE(FactorItem193Gezet && FactorItem279Gezet);
    EXPECT_DOUBLE_EQ(static_cast<double>(FactorItem193), 0.25);
    T(1, 0, 542) = 700;
    T(1, 1, 542) = 101;
    T(1, 2, 270) = 1000;
    PasVerdeelFactorenToe();
    EXPECT_EQ(T(1, 0, 542), 200);  // Trunc(0.25 x 801 + 0.5)
    EXPECT_EQ(T(1, 1, 542), 601);
    EXPECT_TRUE(Verdeeld542);
    EXPECT_FALSE(Verdeeld543);  // the switch of entity 3 is off
    EXPECT_EQ(T(1, 0, 270), 250);
    EXPECT_EQ(T(1, 1, 270), 750);
    T(1, 3, 590) = 1;
    T(1, 0, 543) = 40;
    PasVerdeelFactorenToe();
    EXPECT_TRUE(Verdeeld543);
    EXPECT_EQ(T(1, 0, 543), 10);
    IsCBiljet[1] = true;
    PasVerdeelFactorenToe();
    EXPECT_FALSE(Verdeeld542 || Verdeeld543);
}
