#include "tools/FiscVrgt.h"

#include <gtest/gtest.h>

#include "platform/rt/Exceptions.h"

TEST(FiscVrgtTest, WorkedValuations) {
    struct Geval {
        const char* Naam;
        Int32 Bedrag, Soort, Jaren, Leeftijd1, Leeftijd2;
        bool Langstlevende, Vruchtgebruik;
        const char* Geslacht;
        Int32 Waarde;
    };
    const Geval Gevallen[] = {
        // Yield 100,000 x 4 % = 4,000; factor of 40 is 18.
        {"man van 40", 100000, 1, 0, 40, 0, false, true, "m", 72000},
        // A woman counts five years younger: factor of 35 is 19.
        {"vrouw van 40", 100000, 1, 0, 40, 0, false, true, "v", 76000},
        // Longest living of 60 and 70: factor of 50 (15) on the yield of 4,000.
        {"langstlevende", 100000, 2, 0, 60, 70, true, true, "m", 60000},
        // Until the first death: factor of 75 (6).
        {"eerste overlijden", 100000, 2, 0, 60, 70, false, true, "m", 24000},
        // 5 x 91 + 2 x 75 = 605 percentage-years of 1,000.
        {"tijdelijk 7 jaar", 1000, 0, 7, 0, 0, false, false, "m", 6050},
        // 100 years pass the cap of 24 x 1,000.
        {"tijdelijk 100 jaar", 1000, 0, 100, 0, 0, false, false, "m", 24000},
        {"onbeperkt", 1000, 0, 0, 0, 0, false, false, "m", 24000},
        // Age 130 counts as 120: factor 1.
        {"leeftijd 130", 1000, 1, 0, 130, 0, false, false, "m", 1000},
        // Row 17 for a temporary life benefit of 3 years at 130: 3 x 20 = 60 %.
        {"leeftijd 130 tijdelijk", 1000, 1, 3, 130, 0, false, false, "m", 600},
        // Age 40, 12 years, row 6 (up to 44): 5 x (90 + 73) + 2 x 58 = 931 %; below 18 x 1,000.
        {"leven tijdelijk 12 jaar", 1000, 1, 12, 40, 0, false, false, "m", 9310},
        // Age 40, 30 years: 5 x (90 + 73 + 58 + 46 + 35 + 25) = 1,635 % is capped at 18 x 1,000.
        {"leven tijdelijk 30 jaar", 1000, 1, 30, 40, 0, false, false, "m", 16350},
        // Two lives, 10 years, first death of 60 and 70: age 75, row 13: 5 x (74 + 33) = 535 %.
        {"twee levens tijdelijk", 1000, 2, 10, 60, 70, false, false, "v", 5350},
        // The other age counts for no single life and no independent benefit.
        {"ander genegeerd", 1000, 1, 0, 40, 99, false, false, "m", 18000},
        {"onbekende soort", 1000, 3, 0, 40, 0, false, false, "m", 0},
        // A negative number of years reads no table row: 0 percentage-years.
        {"negatieve jaren", 1000, 0, -5, 0, 0, false, false, "m", 0},
    };
    for (const Geval& G : Gevallen)
        EXPECT_EQ(Kapitaliseer(G.Bedrag, G.Soort, G.Jaren, G.Leeftijd1, G.Leeftijd2, G.Langstlevende, G.Vruchtgebruik,
                               G.Geslacht),
                  G.Waarde)
            << G.Naam;
}

TEST(FiscVrgtTest, TheAgeFactorAtEveryBound) {
    const std::pair<Int32, Int32> Gevallen[] = {{-3, 22}, {0, 22}, {24, 22}, {25, 21}, {29, 21}, {30, 20}, {35, 19},
                                                {40, 18}, {45, 16}, {50, 15}, {55, 13}, {60, 11}, {65, 9},  {70, 8},
                                                {75, 6},  {80, 4},  {85, 3},  {90, 2},  {94, 2},  {95, 1},  {200, 1}};
    for (const auto& [Leeftijd, Factor] : Gevallen) EXPECT_EQ(LeeftijdsFactor(Leeftijd), Factor) << Leeftijd;
}

TEST(FiscVrgtTest, PercentageYearsOfTheTemporaryTable) {
    EXPECT_EQ(PercentageTijdelijk(0), 0);
    EXPECT_EQ(PercentageTijdelijk(1), 91);
    EXPECT_EQ(PercentageTijdelijk(5), 455);
    // All twelve periods: 5 x 462 = 2,310; then 9 a year.
    EXPECT_EQ(PercentageTijdelijk(60), 2310);
    EXPECT_EQ(PercentageTijdelijk(61), 2319);
    EXPECT_EQ(PercentageTijdelijk(100), 2310 + 40 * 9);
    // Row by the highest age: 19 is row 1, 20 row 2.
    EXPECT_EQ(PercentageLevenTijdelijk(19, 61), 5 * (91 + 74 + 61 + 50 + 41 + 33 + 27 + 21 + 17 + 13 + 9 + 6) + 3);
    EXPECT_EQ(PercentageLevenTijdelijk(20, 61), 5 * (91 + 74 + 61 + 50 + 40 + 33 + 26 + 20 + 15 + 11 + 7 + 4) + 2);
    EXPECT_EQ(PercentageLevenTijdelijk(95, 1), 20);
}

// Every row and every column of the life table never increases, and no row exceeds the table independent
// of a life: a mistyped digit breaks one of them.
TEST(FiscVrgtTest, TheLifeTableNeverIncreasesAndStaysBelowTheIndependentTable) {
    for (std::size_t r = 0; r < PercentagesLevenTijdelijk.size(); ++r)
        for (std::size_t k = 0; k < 13; ++k) {
            if (k > 0) {
                EXPECT_LE(PercentagesLevenTijdelijk[r][k], PercentagesLevenTijdelijk[r][k - 1]) << r << " " << k;
            }
            if (r > 0) {
                EXPECT_LE(PercentagesLevenTijdelijk[r][k], PercentagesLevenTijdelijk[r - 1][k]) << r << " " << k;
            }
            EXPECT_LE(PercentagesLevenTijdelijk[r][k], PercentagesTijdelijk[k]) << r << " " << k;
        }
    for (std::size_t k = 1; k < 13; ++k) EXPECT_LE(PercentagesTijdelijk[k], PercentagesTijdelijk[k - 1]);
    for (std::size_t r = 1; r < LeeftijdTotRij.size(); ++r) EXPECT_GT(LeeftijdTotRij[r], LeeftijdTotRij[r - 1]);
}

TEST(FiscVrgtTest, AValuationOutside32BitsRaises) {
    EXPECT_THROW(WaardeOnbeperkt(100000000), rt::EIntOverflow);
    EXPECT_THROW(Kapitaliseer(2000000000, 1, 0, 40, 0, false, false, "m"), rt::EIntOverflow);
    // 2,670 percentage-years of a hundred million leave 32 bits before the cap is compared.
    EXPECT_THROW(WaardeTijdelijk(100000000, 100), rt::EIntOverflow);
}

TEST(FiscVrgtTest, TheDialogsCalculationSetsCaptionAndKind) {
    TKapitalisatieToestand T;
    EXPECT_EQ(T.BedragOpschrift, "Volle eigendomswaarde    ");
    EXPECT_EQ(T.BedragOpschrift.size(), 25u);
    T.Bedrag = 100000;
    T.Leeftijd = 40;
    // No dependency chosen: independent of any life, for ever: 24 x 4,000.
    BerekenKapitalisatie(T);
    EXPECT_EQ(T.KapitalisatieSoort, 0);
    EXPECT_EQ(T.Uitkomst, 96000);
    T.Afhankelijk = "1";
    BerekenKapitalisatie(T);
    EXPECT_EQ(T.Uitkomst, 72000);
    T.Afhankelijk = "3";
    T.LeeftijdAnder = 30;
    BerekenKapitalisatie(T);
    EXPECT_EQ(T.KapitalisatieSoort, 2);
    // Older 40 + 5 = 45: factor 16.
    EXPECT_EQ(T.Uitkomst, 64000);
    T.VruchtOfUitkering = "u";
    T.Bedrag = 1000;
    BerekenKapitalisatie(T);
    EXPECT_EQ(T.BedragOpschrift, "Bedrag uitkering per jaar");
    EXPECT_EQ(T.Uitkomst, 16000);
}
