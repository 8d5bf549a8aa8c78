#include "tools/Belastingplanberekening.h"

#include <gtest/gtest.h>

#include "calculation/VolgendJaarBerekening.h"
#include "returndata/VolgendJaarData.h"

namespace {

TBelastingplanUitkomst PlanVoor(Int32 Inkomen, Int32 WOZ, Int32 Ewf, Int32 Rente, Int32 Aftrek) {
    TBelastingplanInvoer I;
    I.Inkomenbox1 = Inkomen;
    I.WOZwaarde = WOZ;
    I.Ewf = Ewf;
    I.Hypotheekrente = Rente;
    I.PersoonsgebondenAftrek = Aftrek;
    TBelastingplanUitkomst U;
    BerekenBelastingplan(I, U);
    return U;
}

}  // namespace

TEST(BelastingplanberekeningTest, ThePremiumRateIs2765) {
    // 17.9 stays 17.9 through the cents rounding: 17.9 + 0.1 + 9.65 = 27.65 %.
    EXPECT_EQ(AfrondenOpCenten(17.9L), 17.9L);
    EXPECT_EQ(PremieBedrag(30000), 8295);
    EXPECT_EQ(PremieBedrag(-5), 0);
    // The 2020 ceiling 20,711 + 14,001 = 34,712: 9,597.868.
    EXPECT_EQ(PremieGrens(2020), 34712);
    EXPECT_EQ(PremieVolksverzekeringen(40000, 2020), 9597);
    EXPECT_EQ(TopSchijfGrens(2019), 68507);
}

TEST(BelastingplanberekeningTest, WorkedAndPublishedYears) {
    // 2019 at 30,000: 20,384 x 9 % = 1,834 + 9,616 x 10.45 % = 1,004 + premiums 8,295 (published 11,134.43).
    TBelastingplanUitkomst U = PlanVoor(30000, 0, 0, 0, 0);
    EXPECT_EQ(U.InkomenBox1[0], 30000);
    EXPECT_EQ(U.BelastingBox1Puur[0], 11133);
    EXPECT_EQ(U.Tariefsaanpassing[0], 0);
    EXPECT_EQ(U.BelastingNaAanpassing[0], 11133);
    // 2020 at 40,000: 2,008 + 1,358 + 5,288 x 37.35 % = 1,975, premiums 9,597 (40,000 x 37.35 % = 14,940).
    U = PlanVoor(40000, 0, 0, 0, 0);
    EXPECT_EQ(U.BelastingBox1Puur[1], 14938);
    // 2022 and 2023 have no first bracket: 35,286 x 9.4 % = 3,316 + 4,714 x 37.05 % = 1,746, premiums
    // trunc(35,286 x 27.65 %) = 9,756.
    EXPECT_EQ(U.BelastingBox1Puur[3], 3316 + 1746 + 9756);
    EXPECT_EQ(U.BelastingBox1Puur[4], U.BelastingBox1Puur[3]);
}

TEST(BelastingplanberekeningTest, TheDeemedRentalValue) {
    struct Geval {
        Int32 WOZ, Jaar, Ewf;
    };
    const Geval Gevallen[] = {
        {400000, 2019, 2600},   // 0.65 %
        {400000, 2023, 1800},   // 0.45 %
        {2080000, 2020, 29980}, // 6,480 + 1,000,000 x 2.35 %
        // The nudge: 0.65 / 100 x 260,000 is 1,690 in decimals, just below it in binary.
        {260000, 2019, 1690},
        {1080000, 2019, 7020},
        {0, 2021, 1234},        // no WOZ value: the entered deemed rental value
    };
    for (const Geval& G : Gevallen) EXPECT_EQ(Eigenwoningforfait(G.WOZ, G.Jaar, 1234), G.Ewf) << G.WOZ << " " << G.Jaar;
    // Every multiple of 1,000 up to 1,080,000 in 2019 is a whole number of euros at 0.65 %: WOZ x 13 / 2,000.
    for (Int32 WOZ = 2000; WOZ <= 1080000; WOZ += 2000) ASSERT_EQ(Eigenwoningforfait(WOZ, 2019, 0), WOZ / 2000 * 13) << WOZ;
}

TEST(BelastingplanberekeningTest, TheOwnHomeBalance) {
    // A positive balance of 3,000 (deemed rental value 3,000, no interest) adds 100 in 2019 (0.033333)
    // and 500 in 2023 (0.166667).
    const TBelastingplanUitkomst U = PlanVoor(30000, 0, 3000, 0, 0);
    EXPECT_EQ(U.InkomenBox1[0], 30099);
    EXPECT_EQ(U.InkomenBox1[1], 30200);
    EXPECT_EQ(U.InkomenBox1[2], 30300);
    EXPECT_EQ(U.InkomenBox1[3], 30399);
    EXPECT_EQ(U.InkomenBox1[4], 30500);
    // A negative balance is deducted in full; other deductions too.
    const TBelastingplanUitkomst N = PlanVoor(30000, 0, 1000, 5000, 2000);
    for (Int32 Inkomen : N.InkomenBox1) EXPECT_EQ(Inkomen, 24000);
}

TEST(BelastingplanberekeningTest, TheRateAdjustment) {
    // Below the top bracket: 0.
    EXPECT_EQ(BerekenTariefsaanpassing(60000, 5000, 2019), 0);
    // 2019: income 60,000 after deductions of 10,000: 70,000 before them, 1,493 above 68,507; x 0.0275 = 41.
    EXPECT_EQ(BerekenTariefsaanpassing(60000, 10000, 2019), 41);
    // Income 70,000: all 10,000 would have been deducted in the top bracket; x 0.0275 = 275.
    EXPECT_EQ(BerekenTariefsaanpassing(70000, 10000, 2019), 275);
    // The adjustment's base: in 2019 the interest alone, from 2020 with the other deductions.
    const TBelastingplanUitkomst U = PlanVoor(100000, 0, 0, 4000, 6000);
    // Income 90,000; 2019: h = min(4,000, 90,000 + 4,000 - 68,507) = 4,000, x 0.0275 = 110.
    EXPECT_EQ(U.Tariefsaanpassing[0], 110);
    // 2020: h = 10,000, x 0.035 = 350.
    EXPECT_EQ(U.Tariefsaanpassing[1], 350);
    EXPECT_EQ(U.BelastingNaAanpassing[1], U.BelastingBox1Puur[1] + 350);
}

TEST(BelastingplanberekeningTest, TheStartingFiguresFromTheIndication) {
    const TIndPersoon Oud = IndPersoon;
    IndPersoon = {};
    auto& A = IndPersoon[0];
    A[29] = 50000;
    A[37] = 1000;
    A[21] = 500;
    A[9] = 2000;
    A[30] = 700;
    A[40] = 1800;
    A[36] = 6000;
    A[55] = 300;
    IndPersoon[1][29] = 99999;  // the partner's array is not read
    const TBelastingplanInvoer I = BelastingplanUitIndicatie();
    EXPECT_EQ(I.Inkomenbox1, 50000 - 1000 - 500 + 2000 + 700);
    EXPECT_EQ(I.Ewf, 1800);
    EXPECT_EQ(I.Hypotheekrente, 6000);
    EXPECT_EQ(I.PersoonsgebondenAftrek, 2000 + 700 + 300);
    EXPECT_EQ(I.WOZwaarde, 0);
    // A negative SME exemption counts as none.
    A[30] = -700;
    EXPECT_EQ(BelastingplanUitIndicatie().Inkomenbox1, 50000 - 1000 - 500 + 2000);
    IndPersoon = Oud;
}

// The starting figures read the indication the way the next-year screen shows it: with no partner, a
// negative own-home balance and no loss, the 2021 taxable income without a WOZ value is the indication's
// taxable income from work and home (position 59).
TEST(BelastingplanberekeningIndicatieTest, The2021IncomeEqualsTheIndicationsTaxableIncome) {
    const TIndPersoon Oud = IndPersoon;
    FiscDatInitialisatie();
    InitFiscDat2021();
    WisIndicatieVolgendJaar();
    IndDatums[0] = "01011980";
    IndDatums[1] = "01011982";
    auto& A = IndPersoon[0];
    A[0] = 30000;   // profit as an entrepreneur
    A[11] = 40000;  // wages
    A[31] = 300000; // WOZ value
    A[33] = 6000;   // mortgage interest, above the deemed rental value
    A[37] = 1000;   // income provisions
    A[50] = 800;    // gifts
    BerekenIndicatieVolgendJaar();
    ASSERT_GT(A[36], A[40]);
    TBelastingplanInvoer I = BelastingplanUitIndicatie();
    TBelastingplanUitkomst U;
    BerekenBelastingplan(I, U);
    EXPECT_EQ(U.InkomenBox1[2], A[59]);
    WisIndicatieVolgendJaar();
    IndPersoon = Oud;
}
