#include "tools/Box3Rechtsherstel.h"

#include <gtest/gtest.h>

#include "platform/rt/Exceptions.h"

TEST(Box3RechtsherstelTest, TheWorkedExampleOf2020WithoutPartner) {
    TBox3Invoer I;
    I.Jaar = 2020;
    I.Spaargeld = 100000;
    I.MetPartner = "n";
    BerekenBox3(I);
    const TBox3Jaargegevens& J = Box3Jaargegevens(2020);
    EXPECT_EQ(J.Grondslag, 100000);
    EXPECT_EQ(J.NaHeffingvrij, 69154);
    // Savings part trunc(69,154 x 0.67 + 0.5) = 46,333: 32 + trunc(0.0528 x 22,821 + 0.001) = 1,204.
    EXPECT_EQ(J.Rendement, 1236);
    EXPECT_EQ(J.Belasting, 370);
    EXPECT_EQ(J.RendSpaargeld, 40);
    EXPECT_NEAR(static_cast<double>(J.Rendementspercentage), 0.04, 1e-12);
    EXPECT_EQ(J.Inkomen, 27);
    EXPECT_EQ(J.BelastingSV, 8);
    EXPECT_EQ(J.Rechtsherstel, 362);
    EXPECT_EQ(I.EindBelasting, 8);
    EXPECT_EQ(J.DeelAangever, 0);
    EXPECT_EQ(J.RechtsherstelAangever, 0);
}

// Bracket 1 exactly full, no partner: the deemed yields lie within 3 euro of bracket 1 times the published
// rate (2.871, 2.017, 1.935, 1.789, 1.898 %), but 2019, 3.4 short through its 5.59.
TEST(Box3RechtsherstelTest, ThePublishedYieldsOfAFullFirstBracket) {
    struct Geval {
        Int32 Jaar, Rendement;
        long double Gepubliceerd;
    };
    const Geval Gevallen[] = {{2017, 2153, 2.871L}, {2018, 1426, 2.017L}, {2019, 1383, 1.935L},
                              {2020, 1302, 1.789L}, {2021, 948, 1.898L}};
    for (const Geval& G : Gevallen) {
        const TBox3Jaargegevens& J = Box3Jaargegevens(G.Jaar);
        BerekenVasteVermogensmix(G.Jaar, J.Schijf1Grens, 0, 0, false, 0, 0);
        EXPECT_EQ(J.Rendement, G.Rendement) << G.Jaar;
        const long double Schijf = J.Schijf1Grens - J.Heffingvrij;
        const long double Verschil = J.Rendement - Schijf * G.Gepubliceerd / 100;
        if (G.Jaar == 2019)
            EXPECT_NEAR(static_cast<double>(Verschil), -3.4, 0.1);
        else
            EXPECT_LT(std::abs(static_cast<double>(Verschil)), 3.0) << G.Jaar;
    }
    BerekenVasteVermogensmix(2020, Box3Jaargegevens(2020).Schijf1Grens, 0, 0, false, 0, 0);
    EXPECT_EQ(Box3Jaargegevens(2020).Belasting, 390);
}

// The yields are long double and the rule is read left to right.
TEST(Box3RechtsherstelTest, SavingsVariantYieldsTruncateExactly) {
    struct Geval {
        Int32 Jaar, Spaargeld, Overig;
        Int32 TSpaar, TOverig;
    };
    const Geval Gevallen[] = {
        {2017, 0, 10000, 0, 539},   // 10,000 x 5.39 / 100
        {2017, 0, 30000, 0, 1617},  // 30,000 x 5.39 / 100
        {2018, 2500, 5000, 3, 269}, // 2,500 x 0.12 / 100 = 3; 5,000 x 5.38 / 100 = 269
    };
    for (const Geval& G : Gevallen) {
        BerekenSpaarvariant(G.Jaar, G.Spaargeld, G.Overig, 0, false, 0, 0);
        EXPECT_EQ(Box3Jaargegevens(G.Jaar).RendSpaargeld, G.TSpaar) << G.Overig;
        EXPECT_EQ(Box3Jaargegevens(G.Jaar).RendOverig, G.TOverig) << G.Overig;
    }
    // Every whole thousand up to 2,000,000 at 5.39 %: the product is exact.
    for (Int32 Bedrag = 0; Bedrag <= 2000000; Bedrag += 1000) {
        BerekenSpaarvariant(2017, 0, Bedrag, 0, false, 0, 0);
        ASSERT_EQ(Box3Jaargegevens(2017).RendOverig, Bedrag / 1000 * 539 / 10) << Bedrag;
    }
}

TEST(Box3RechtsherstelTest, DebtsBelowTheThresholdHaveNoEffect) {
    BerekenRechtsherstel(2020, 100000, 0, 3000, false, 0, 0);
    EXPECT_EQ(Box3Jaargegevens(2020).Belasting, 370);
    EXPECT_EQ(Box3Jaargegevens(2020).RendSchulden, 0);
    // With a partner the threshold counts twice: 6,200 in 2020.
    BerekenRechtsherstel(2020, 200000, 0, 0, true, 0, 0);
    const Int32 Zonder = Box3Jaargegevens(2020).Belasting;
    BerekenRechtsherstel(2020, 200000, 0, 6200, true, 0, 0);
    EXPECT_EQ(Box3Jaargegevens(2020).Belasting, Zonder);
    EXPECT_EQ(Box3Jaargegevens(2020).RendSchulden, 0);
    BerekenRechtsherstel(2020, 200000, 0, 6201, true, 0, 0);
    EXPECT_EQ(Box3Jaargegevens(2020).SchuldenNaDrempel, 1);
    // t = trunc(6,201 x 2.74 % + 0.999999) = 170; trunc(170 x 1 / 6,201 + 0.999999) = 1.
    EXPECT_EQ(Box3Jaargegevens(2020).RendSchulden, 1);
}

TEST(Box3RechtsherstelTest, ANegativeSavingsYieldLeavesNoIncome) {
    // 2022: -0.01 % on 200,000 is -20; the total yield stays 0.
    BerekenSpaarvariant(2022, 200000, 0, 0, false, 0, 0);
    EXPECT_EQ(Box3Jaargegevens(2022).RendSpaargeld, -20);
    EXPECT_EQ(Box3Jaargegevens(2022).TotaalRendement, 0);
    EXPECT_EQ(Box3Jaargegevens(2022).Inkomen, 0);
}

TEST(Box3RechtsherstelTest, WithAPartnerAndNoShareEverythingLandsWithTheFiler) {
    BerekenRechtsherstel(2020, 200000, 0, 0, true, 0, 0);
    const TBox3Jaargegevens& J = Box3Jaargegevens(2020);
    // 200,000 less twice 30,846.
    EXPECT_EQ(J.NaHeffingvrij, 138308);
    EXPECT_EQ(J.DeelPartner, 0);
    EXPECT_EQ(J.DeelAangever, 138308);
    EXPECT_EQ(J.RendementPartner, 0);
    EXPECT_EQ(J.RendementAangever, ForfaitairRendement(2020, 138308, false));
    EXPECT_EQ(J.InkomenPartner, 0);
    EXPECT_EQ(J.BelastingPartnerSV, 0);
    // An amount to the partner: 10,000 of the base; income trunc(0.0004 x 10,000) = 4 and of the rest
    // trunc(0.0004 x 128,308) = 51.
    BerekenRechtsherstel(2020, 200000, 0, 0, true, 0, 10000);
    EXPECT_EQ(J.DeelPartner, 10000);
    EXPECT_EQ(J.InkomenPartner, 4);
    EXPECT_EQ(J.InkomenAangever, 51);
}

TEST(Box3RechtsherstelTest, TheOptimiserFindsTheLowestShareOfTheLowestTax) {
    // 1,000,000 of savings in 2020 with a partner: base 938,308 at 0.04 %. Undivided the income is 375 and
    // the tax 112. From a share of 0.36 % the filer keeps trunc(938,308 x 0.9964) = 934,930, income 373, tax
    // 111, the partner 3,377, income 1, tax 0; no division gets below 111, and 0.35 % still gives 112.
    TBox3Invoer I;
    I.Jaar = 2020;
    I.Spaargeld = 1000000;
    I.MetPartner = "j";
    I.BedragNaarPartner = 0;
    OptimaliseerBox3(I);
    EXPECT_NEAR(static_cast<double>(I.PercNaarPartner), 0.36, 0.001);
    EXPECT_EQ(I.EindBelasting, 111);
    BerekenBox3(I);
    EXPECT_EQ(I.EindBelasting, 111);
    // Nothing to divide: every share gives 0, and the tie keeps share 0.
    I.Spaargeld = 50000;
    OptimaliseerBox3(I);
    EXPECT_EQ(I.PercNaarPartner, 0);
    EXPECT_EQ(I.EindBelasting, 0);
}

TEST(Box3RechtsherstelTest, OnlyTheTableYearsExist) {
    EXPECT_THROW(Box3Jaargegevens(2016), rt::ERangeError);
    EXPECT_THROW(Box3Jaargegevens(2023), rt::ERangeError);
    EXPECT_EQ(Box3Jaargegevens(2022).Heffingvrij, 50650);
}

TEST(Box3RechtsherstelTest, AnOpeningClearsAllButThePartnerAnswer) {
    TBox3Invoer I;
    I.Jaar = 2018;
    I.Spaargeld = 5;
    I.OverigBezit = 6;
    I.Schulden = 7;
    I.MetPartner = "j";
    I.PercNaarPartner = 12;
    I.BedragNaarPartner = 8;
    WisBox3Invoer(I);
    EXPECT_EQ(I.Jaar, 2020);
    EXPECT_EQ(I.Spaargeld + I.OverigBezit + I.Schulden + I.BedragNaarPartner, 0);
    EXPECT_EQ(I.PercNaarPartner, 0);
    EXPECT_EQ(I.MetPartner, "j");
}

TEST(Box3RechtsherstelTest, AmountsNearTheLimitRaiseInsteadOfWrapping) {
    EXPECT_THROW(BerekenRechtsherstel(2020, 2147483647, 1, 0, false, 0, 0), rt::EIntOverflow);
}
