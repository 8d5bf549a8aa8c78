/*
 * Pins the 2021 tax, premium, allowance and credit calculations to amounts that can be worked out
 * by hand. The yearly figures are writable globals: the first test zeroes three of them and
 * InitFiscDat2021 puts them back, so later tests in the same process find them whole. The credit
 * tests follow a chain in which Kortingen fills a THeffingskortingRecord, DelenPerRij2021Alle
 * turns its rows into tax and premium parts according to the age and insurance in a
 * TDelenInvoer2021, and UitbetaalbareKortingen2021 adds such parts up to what can be paid out.
 * Other results come back through return values and reference arguments, whose order has to match
 * the declarations.
 */
#include "returndata/FiscDatV.h"

#include <gtest/gtest.h>

#include <cmath>

#include "returndata/tests/Beginwaarden.h"

TEST(FiscDatV, InitFiscDat2021WritesTheConstants) {
    // These are zeroed first, so the checks below can pass only if InitFiscDat2021 really writes
    // them; the values from program start would otherwise hide a missing assignment.
    EersteSchijfGrens2021 = 0;
    MaximumPremiegrondslag2021 = 0;
    EigenwoningforfaitTabel2021[4].Promillage = 0;
    InitFiscDat2021();
    EXPECT_EQ(EersteSchijfGrens2021, 35129);
    EXPECT_EQ(MaximumPremiegrondslag2021, 99517);
    EXPECT_EQ(EigenwoningforfaitTabel2021[4].Promillage, 50);
    EXPECT_EQ(GrensToptarief2021(), 68507);
    EXPECT_EQ(Franchise2021(), 12672);
}

// InitFiscDat2021 writes every constant of 2021, each with the value it held when the program started.
TEST(FiscDatV, InitFiscDat2021WritesEveryConstantWithItsStartingValue) {
    // The names and the variables after them run in the same order. A new constant has to be added
    // to both lists at the same place, or a failure would be reported under the wrong name.
    beginwaarden::ControleerSetUp(
        InitFiscDat2021,
        {
            "EersteSchijfGrens2021", "TweedeSchijfBreedte2021", "EersteSchijfGrensVoor1946_2021",
            "TweedeSchijfBreedteVoor1946_2021", "FranchiseBedrag2021", "MaximumPremiegrondslag2021",
            "InhaalruimteMaximum2021", "InhaalruimteMaximumOuderen2021", "DrempelverminderingPerPersoon2021",
            "GrensZorgkostenDrempel2021", "VerhogingspercentageNormaal2021", "VerhogingspercentageAow2021",
            "VerhogingInkomensgrens2021", "ScholingsuitgavenDrempel2021", "GiftenMinimumDrempel2021",
            "ZelfstandigenaftrekBedrag2021", "StartersaftrekBedrag2021", "ReisaftrekMaximum2021",
            "SchuldendrempelPerPersoon2021", "HeffingvrijVermogenPersoon2021", "HeffingvrijVermogenPartners2021",
            "AlgemeneHeffingskortingMaximum2021", "ArbeidskortingStap1Maximum2021", "ArbeidskortingStap2Drempel2021",
            "ArbeidskortingStap2Maximum2021", "ArbeidskortingStap3Drempel2021", "ArbeidskortingMaximumBedrag2021",
            "CombinatiekortingDrempel2021", "CombinatiekortingBasis2021", "CombinatiekortingMaximum2021",
            "CombinatiekortingPercentage2021", "JonggehandicaptenkortingBedrag2021",
            "OuderenkortingInkomensgrens2021", "OuderenkortingBedrag2021", "AlleenstaandeOuderenkortingBedrag2021",
            "EigenwoningforfaitTabel2021", "HuurtoeslagTabel2021"
        },
        EersteSchijfGrens2021, TweedeSchijfBreedte2021, EersteSchijfGrensVoor1946_2021,
        TweedeSchijfBreedteVoor1946_2021, FranchiseBedrag2021, MaximumPremiegrondslag2021, InhaalruimteMaximum2021,
        InhaalruimteMaximumOuderen2021, DrempelverminderingPerPersoon2021, GrensZorgkostenDrempel2021,
        VerhogingspercentageNormaal2021, VerhogingspercentageAow2021, VerhogingInkomensgrens2021,
        ScholingsuitgavenDrempel2021, GiftenMinimumDrempel2021, ZelfstandigenaftrekBedrag2021,
        StartersaftrekBedrag2021, ReisaftrekMaximum2021, SchuldendrempelPerPersoon2021,
        HeffingvrijVermogenPersoon2021, HeffingvrijVermogenPartners2021, AlgemeneHeffingskortingMaximum2021,
        ArbeidskortingStap1Maximum2021, ArbeidskortingStap2Drempel2021, ArbeidskortingStap2Maximum2021,
        ArbeidskortingStap3Drempel2021, ArbeidskortingMaximumBedrag2021, CombinatiekortingDrempel2021,
        CombinatiekortingBasis2021, CombinatiekortingMaximum2021, CombinatiekortingPercentage2021,
        JonggehandicaptenkortingBedrag2021, OuderenkortingInkomensgrens2021, OuderenkortingBedrag2021,
        AlleenstaandeOuderenkortingBedrag2021, EigenwoningforfaitTabel2021, HuurtoeslagTabel2021);
}

TEST(FiscDatV, BracketLimitsAndBox1) {
    EXPECT_EQ(GrensEersteSchijf2021(74), 35129);
    EXPECT_EQ(GrensEersteSchijf2021(75), 35941);
    Int32 b1, b2, b3, t1, t2, t3;
    // The tax is cut to whole euros per bracket, not over the sum: 35129 x 9.45% = 3319.69 gives
    // 3319, and 33378 x 37.1% = 12383.24 gives 12383. An income of 68507 exactly fills the second
    // bracket, so the third stays empty.
    EXPECT_EQ(BerekenBelastingBox12021(68507, 40, b1, b2, b3, t1, t2, t3), 3319 + 12383);
    EXPECT_EQ(b1, 35129);
    EXPECT_EQ(b2, 33378);
    EXPECT_EQ(b3, 0);
    // From 75 the first bracket is wider and the second narrower, but both still end together at
    // 68507: 35941 + 32566. The third bracket therefore starts at the same income for both ages.
    const Int32 oud = BerekenBelastingBox12021(100000, 75, b1, b2, b3, t1, t2, t3);
    EXPECT_EQ(oud, t1 + t2 + t3);
    EXPECT_EQ(b1, 35941);
    EXPECT_EQ(b2, 32566);
    EXPECT_EQ(b3, 100000 - 35941 - 32566);
    // The 0.0001 is added before the cast cuts off the decimals, so that a product that should be
    // a whole number but lands a hair below it does not lose a euro.
    EXPECT_EQ(t3, static_cast<Int32>(b3 * 0.495L + 0.0001L));
    EXPECT_EQ(BerekenBelastingBox12021(-5, 40, b1, b2, b3, t1, t2, t3), 0);

    Int32 deelBoven, beperkt;
    // The income is taken after the deduction, so the deduction is added back before comparing
    // with the top rate limit: 70000 + 5000 - 68507 = 6493. As that exceeds the deduction, the
    // full 5000 is restricted.
    EXPECT_EQ(Aftrekbeperking2021(70000, 5000, deelBoven, beperkt), 325);  // 5000 x 6.5%
    EXPECT_EQ(deelBoven, 6493);
    EXPECT_EQ(AftrekbeperkingPercentageTekst2021(), "6,50");
}

TEST(FiscDatV, PremiumsWholeAndPartialYear) {
    long double aow, anw, wlz;
    Int32 maxPremie, wlzPremie, inkAowAnw, inkWlz, grensAowAnw, grensWlz, grondAowAnw, grondWlz;
    // The income of 40000 is above the premium limit, so both premiums run over 35129 only. The
    // Wlz share is 35129 x 9.65% = 3389.95, reported as 3389.
    const Int32 totaal = BerekenBelastingEnPremie2021(40000, 0, 40, 40, 0, PremieHeelJaar, PremieHeelJaar, "", "", "",
                                                      aow, anw, wlz, maxPremie, wlzPremie, inkAowAnw, inkWlz,
                                                      grensAowAnw, grensWlz, grondAowAnw, grondWlz);
    EXPECT_EQ(totaal, 9713);  // 35129 x 27.65%
    EXPECT_EQ(maxPremie, 9713);
    EXPECT_EQ(wlzPremie, 3389);
    EXPECT_EQ(grondAowAnw, 35129);
    EXPECT_EQ(aow, 17.9L);

    // Reaching state-pension age in July: 6 of 12 months with AOW premium.
    BerekenBelastingEnPremie2021(40000, 0, 40, 64, 7, PremieHeelJaar, PremieHeelJaar, "31122021", "", "", aow, anw,
                                 wlz, maxPremie, wlzPremie, inkAowAnw, inkWlz, grensAowAnw, grensWlz, grondAowAnw,
                                 grondWlz);
    EXPECT_NEAR(static_cast<double>(aow), 8.95, 1e-12);

    // Partial year for AOW/ANW, no Wlz premium at all.
    const Int32 deel = BerekenBelastingEnPremie2021(40000, 1000, 40, 40, 0, PremieDeelJaar, PremieGeen, "",
                                                    "0101-3112", "", aow, anw, wlz, maxPremie, wlzPremie,
                                                    inkAowAnw, inkWlz, grensAowAnw, grensWlz, grondAowAnw, grondWlz);
    EXPECT_EQ(inkAowAnw, 39000);
    EXPECT_EQ(grensAowAnw, 35129);
    EXPECT_EQ(grondAowAnw, 35129);
    EXPECT_EQ(grondWlz, 0);
    EXPECT_EQ(wlzPremie, 0);
    EXPECT_EQ(deel, static_cast<Int32>(35129 * 18.0L / 100 + 0.0001L));

    // Age 64 with a month is the year in which the pension age is reached: (7 - 1) / 12 = 0.5. One
    // year older pays no AOW premium at all, and one year younger pays it in full, whatever the
    // month says.
    EXPECT_EQ(AowFractie2021(64, 7, ""), 0.5L);
    EXPECT_EQ(AowFractie2021(65, 7, ""), 0);
    EXPECT_EQ(AowFractie2021(63, 7, ""), 1);
    // Days are counted in months of 30: January to June gives 6 x 30 = 180. At 63 the days passed
    // in come back unchanged, and at 65 none are left.
    EXPECT_EQ(DagenVoorAowMaand(360, 64, 7, "0101-3112"), 180);
    EXPECT_EQ(DagenVoorAowMaand(360, 64, 3, "0101-3112"), 60);  // February of 2021 ends on the 28th
    EXPECT_EQ(DagenVoorAowMaand(360, 64, 7, "0107-3112"), 0);   // a period from the month itself
    EXPECT_EQ(DagenVoorAowMaand(360, 65, 7, "0101-3112"), 0);
    EXPECT_EQ(DagenVoorAowMaand(200, 63, 7, "0101-3112"), 200);
    EXPECT_EQ(DagenVoorAowMaand(100, 64, 3, "0104-3112"), 0);  // no overlap
}

TEST(FiscDatV, Box2Box3AndHome) {
    EXPECT_EQ(BelastingBox22021(1000), 269);
    EXPECT_EQ(BelastingBox22021(-1000), 0);
    EXPECT_EQ(BelastingBox32021(1000), 310);
    Int32 s1, s2, s3, sp1, be1, sp2, be2, r1, r2, r3, r4, r5;
    // The first 50000 is split into 33500 and 16500, the second into 10500 and 39500. The yield of
    // each of the four parts is cut to whole euros before adding, so 3198 can be a few euros below
    // a yield computed in one go.
    EXPECT_EQ(ForfaitairRendement2021(100000, 12345, s1, s2, s3, sp1, be1, sp2, be2, r1, r2, r3, r4, r5),
              10 + 938 + 3 + 2247);
    EXPECT_EQ(s1, 50000);
    EXPECT_EQ(sp1, 33500);
    EXPECT_EQ(sp2, 10500);
    EXPECT_EQ(HeffingvrijVermogen2021(true), 100000);
    EXPECT_EQ(HeffingvrijVermogen2021(false), 50000);
    // With a partner the threshold is twice 3200, and a debt smaller than that uses only its own
    // amount; a negative debt uses nothing.
    EXPECT_EQ(BenutSchuldendrempel2021(10000, true), 6400);
    EXPECT_EQ(BenutSchuldendrempel2021(-5, false), 0);
    EXPECT_EQ(AftrekGeringeEigenwoningschuld2021(1000), 900);
    EXPECT_EQ(Eigenwoningforfait2021(300000, 365), 1500);
    // Above 1110000 the forfait is a fixed 5550 plus 2.35% of the rest: 90000 x 2.35% = 2115.
    EXPECT_EQ(Eigenwoningforfait2021(1200000, 365), 2115 + 5550);
    EXPECT_EQ(Eigenwoningforfait2021(10000, 365), 0);
    // The year amount is scaled by days: 1500 x 73 / 365 = 300.
    EXPECT_EQ(Eigenwoningforfait2021(300000, 73), 300);
    EXPECT_EQ(Eigenwoningforfait2021(-1, 365), 0);
}

TEST(FiscDatV, DeductionsAndBusiness) {
    // Without any income a minimum still applies, 278 for two persons.
    EXPECT_EQ(BerekenHeffing165En5752021(0, 2), 278);
    EXPECT_EQ(BerekenHeffing165En5752021(50000, 1), 700 + 435);  // 42434 x 1.65% + 7566 x 5.75%
    // The increase applies up to and including an income of 35941 and vanishes one euro higher,
    // even for a 70-year-old. In a couple one partner of 65 is enough to raise the 40% to 113%.
    EXPECT_EQ(PercentageTotGrens2021(1000, 35941, 1, 40, 0), 400);
    EXPECT_EQ(PercentageTotGrens2021(1000, 35942, 1, 70, 0), 0);
    EXPECT_EQ(PercentageTotGrens2021(1000, 30000, 2, 40, 65), 1130);
    Int32 drempel;
    // The threshold is 1% of the income but at least 60. For an income of 50000 that leaves 1000 -
    // 500; for an income of 1000 the remaining 940 is cut to 10% of the income.
    EXPECT_EQ(GiftenAftrek2021(50000, 1000, drempel), 500);
    EXPECT_EQ(drempel, 500);
    EXPECT_EQ(GiftenAftrek2021(1000, 1000, drempel), 100);  // at most 10%
    EXPECT_EQ(drempel, 60);
    EXPECT_EQ(Zelfstandigenaftrek2021(false), 3335);
    EXPECT_EQ(Startersaftrek2021(1, "j", false), 1062);
    EXPECT_EQ(Startersaftrek2021(1, "n", true), 0);
    Int32 reis = 3000;
    BegrensOp2185(reis);
    EXPECT_EQ(reis, 2185);
    EXPECT_EQ(Grensbedrag2021(true), 49819);
}

TEST(FiscDatV, Allowances) {
    Int32 norm;
    EXPECT_EQ(BerekenToeslag2021(21835, 0, 0, "j", 1, norm), 1287);  // 1705 - 418.14
    EXPECT_EQ(norm, 418);
    // 87139 is the highest wealth that still gives an allowance; one euro more removes it
    // completely.
    EXPECT_GT(BerekenToeslag2021(21835, 0, 87139, "j", 1, norm), 0);
    EXPECT_EQ(BerekenToeslag2021(21835, 0, 87140, "j", 1, norm), 0);
    // 0.9 is added before the decimals are cut, so 643.5 becomes 644.4 and then 644. This differs
    // from ordinary rounding, since a fraction of 0.1 already lifts the amount.
    EXPECT_EQ(BerekenToeslag2021(21835, 6, 0, "j", 1, norm), 644);  // half of 1287, plus 0.9
    EXPECT_EQ(BerekenToeslagPaar2021(30000, 0, 87140, "j", "j", 1, 1, norm), 0);
    EXPECT_EQ(BerekenToeslagPaar2021(30000, 0, 0, "n", "n", 1, 1, norm), 0);
    Int32 a, b, samen;
    // Wealth is judged per person here: the first, with 0, keeps the 1287 of the single
    // calculation, while the second loses it at 87140.
    ZorgtoeslagDrieVarianten(21835, 21835, 0, 87140, a, b, samen, norm);
    EXPECT_EQ(a, 1287);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(samen, 0);

    EXPECT_NEAR(static_cast<double>(HuurtoeslagEigenBijdrage2021(0, 10000, 30)), 237.62, 1e-12);
    EXPECT_EQ(HuurtoeslagEigenBijdrage2021(0, 22701 * 3, 30), 0);
    long double kwal, deelA, grondB, deelB, grondC, deelC, aftop, maxHuur, maand, eigen, jaar;
    // A rent of 752.34 is above the highest rent that qualifies, so month and year amounts are set
    // to 0 instead of being worked out over a capped rent.
    BerekenHuurtoeslag2021(0, 10000, 0, 30, 0, 1, 1, 0, false, 752.34L, kwal, deelA, grondB, deelB, grondC, deelC,
                           aftop, maxHuur, maand, eigen, jaar);
    EXPECT_EQ(maand, 0);
    EXPECT_EQ(jaar, 0);
    // The rent is covered in three layers: fully from the own contribution to 442.46, for 65% up
    // to 633.25 and for 40% above that. Together they give 204.84 + 124.01 + 26.70 = 355.55 a
    // month.
    BerekenHuurtoeslag2021(0, 10000, 0, 30, 0, 1, 1, 0, false, 700, kwal, deelA, grondB, deelB, grondC, deelC, aftop,
                           maxHuur, maand, eigen, jaar);
    EXPECT_NEAR(static_cast<double>(deelA), 442.46 - 237.62, 1e-9);
    EXPECT_NEAR(static_cast<double>(deelB), 124.01, 1e-9);  // (633.25 - 442.46) x 0.65 = 124.0135
    EXPECT_NEAR(static_cast<double>(deelC), 26.70, 1e-9);   // (700 - 633.25) x 0.4
    EXPECT_NEAR(static_cast<double>(maand), static_cast<double>(deelA + deelB + deelC), 1e-9);
    // The second age counts only when the last argument is true: 30 is ignored in the first call,
    // while 23 rules the household out in the third. A third argument of 1 gives false even with
    // both ages below 23.
    EXPECT_TRUE(JongHuishouden(22, 30, 2, false));
    EXPECT_FALSE(JongHuishouden(23, 20, 2, false));
    EXPECT_FALSE(JongHuishouden(22, 23, 2, true));
    EXPECT_FALSE(JongHuishouden(22, 20, 1, false));

    // The hourly rate of 10 is capped at 8.46 here, and the 100 hours remain whole. In the next
    // call the hours are the limit: 70% of 200, although 300 were used.
    EXPECT_EQ(KinderopvangKosten2021("d", 100, 200, 10), 846);
    EXPECT_EQ(KinderopvangKosten2021("b", 300, 200, 5), 700);  // 140 hours at 5.00
    Int32 basis, b12, b16, alleen, verm;
    EXPECT_EQ(KindgebondenBudget2021(21835, 0, 1, 0, 0, true, 0, basis, b12, b16, alleen, verm), 1204 + 3242);
    EXPECT_EQ(KindgebondenBudget2021(21835, 31340 * 2 + 87140, 1, 0, 0, false, 0, basis, b12, b16, alleen, verm),
              0);
    // The three age groups add up to six children: 3145 covers the first three and 919 is added
    // for each further one. The 247 and 441 are supplements for the two older groups, and an
    // income of 38853 brings no reduction yet.
    EXPECT_EQ(KindgebondenBudget2021(38853, 0, 4, 1, 1, false, 0, basis, b12, b16, alleen, verm),
              3145 + 3 * 919 + 247 + 441);

    EXPECT_EQ(MaxBijdrageinkomenZvw2021(), 58311);
    EXPECT_EQ(BijdrageZvwPercentage2021(10000), 575);
}

TEST(FiscDatV, PremiumRoom) {
    Int32 fa, bruto, totaal;
    EXPECT_EQ(BerekenJaarruimte2021(65, 50000, 0, 0, 0, 0, 0, fa, bruto, totaal), 0);
    EXPECT_EQ(BerekenJaarruimte2021(40, 12672, 0, 0, 0, 0, 0, fa, bruto, totaal), 0);
    // The base is 40000 + 10000 + 2672 - 12672 = 40000, and 13.3% of it is 5320. The pension
    // accrual of 100 costs 6.27 x 100 = 627, and the 500 comes off directly.
    EXPECT_EQ(BerekenJaarruimte2021(40, 40000, 10000, 2672, 100, 500, 0, fa, bruto, totaal), 5320 - 627 - 500);
    EXPECT_EQ(fa, 627);
    EXPECT_EQ(Premiegrondslag2021(200000), 99517);
    // Dates are written as ddmmyyyy. The year of birth decides between a maximum of 7489 and the
    // higher 14785, and unused room below the maximum, such as 500, is returned as it is.
    EXPECT_EQ(Reserveringsruimte2021("01011980", 20000, 100000), 7489);
    EXPECT_EQ(Reserveringsruimte2021("01011960", 20000, 100000), 14785);
    EXPECT_EQ(Reserveringsruimte2021("01011980", 500, 100000), 500);
    EXPECT_EQ(Reserveringsruimte2021("", 20000, 100000), 7489);
    // Day and month 00 make this no valid date, so the lower maximum applies although the year
    // 1955 would qualify for the higher one. An empty date is treated the same way.
    EXPECT_EQ(Reserveringsruimte2021("00001955", 20000, 100000), 7489);
}

TEST(FiscDatV, Texts) {
    EXPECT_EQ(PercentageTekst2021(9.45L), "9,45%");
    EXPECT_EQ(PercentageTekst2021(37.1L), "37,10%");
}

TEST(FiscDatV, CreditAmounts) {
    Int32 afbouw;
    EXPECT_EQ(AlgemeneHeffingskorting2021(21043, afbouw), 2837);
    EXPECT_EQ(afbouw, 0);
    // 48957 x 5.977% would be 2926, but the reduction is capped at the credit itself, so the
    // result ends at 0 and afbouw at 2837.
    EXPECT_EQ(AlgemeneHeffingskorting2021(70000, afbouw), 0);
    EXPECT_EQ(afbouw, 2837);
    EXPECT_EQ(AlgemeneHeffingskorting2021(30000, afbouw), 2837 - 535);  // 8957 x 5.977% = 535.36

    // The reduction is 6% of the income above 35652, without decimals: 64348 x 6% = 3860.88 gives
    // 3860. At 200000 it would be 9860, and is held at the maximum of 4205.
    struct Case { Int32 inkomen, korting, afbouw; } arbeid[] = {
        {0, 0, 0},
        {10108, 463, 0},       // the first step is capped
        {21835, 3837, 0},      // the second step is capped
        {35652, 4205, 0},
        {100000, 4205 - 3860, 3860},
        {200000, 0, 4205},
    };
    for (const auto& c : arbeid) {
        EXPECT_EQ(Arbeidskorting2021(c.inkomen, 4205, afbouw), c.korting) << c.inkomen;
        EXPECT_EQ(afbouw, c.afbouw) << c.inkomen;
    }
    long double pct;
    EXPECT_EQ(ArbeidskortingMaximumMetPercentage2021(pct), 4205);
    EXPECT_EQ(pct, 28.771L);
    EXPECT_EQ(Combinatiekorting2021(5153, 0), 0);
    EXPECT_EQ(Combinatiekorting2021(10000, 0), 555);  // 4847 x 11.45% = 554.98
    EXPECT_EQ(Combinatiekorting2021(100000, 0), 2815);
    EXPECT_EQ(OuderenkortingBerekend2021(37970), 1703);
    // 49324 - 37970 = 11354, and 15% of that is 1703.1, just enough to use up the credit of 1703.
    EXPECT_EQ(OuderenkortingBerekend2021(49324), 0);

    EXPECT_EQ(Uitbetaalbaar2021(1000, "01011960", true), 1000);
    // Outside the full payout 13.33% remains: 133.3, rounded up to 134. The same happens when the
    // flag is false or the date is empty or impossible, like 31 February below.
    EXPECT_EQ(Uitbetaalbaar2021(1000, "01011970", true), 134);
    EXPECT_EQ(Uitbetaalbaar2021(1000, "01011960", false), 134);
    EXPECT_EQ(Uitbetaalbaar2021(1000, "", true), 134);
    EXPECT_EQ(Uitbetaalbaar2021(1000, "31021960", true), 134);
}

namespace {

// Uses the same income for the three income arguments, so one number drives the general,
// earned-income and elderly credits. The tenth argument is fixed at 1, which makes the elderly
// credits count at age 64 already; a test that needs them to be 0 at that age has to make its own
// call.
THeffingskortingRecord Kortingen(Int32 inkomen, Int32 leeftijd) {
    THeffingskortingRecord r;
    BerekenHeffingskortingen2021(r, "", "", inkomen, 0, inkomen, leeftijd, 0, 0, 1, 0, 0, 0, 0, 0, 0, inkomen, 0,
                                 true, 0, 0, 0, true, false);
    return r;
}

}  // namespace

TEST(FiscDatV, CreditSplit) {
    const auto r = Kortingen(30000, 70);
    EXPECT_EQ(r[hkrAlgemeen][hkTotaal], 2837 - 535);
    EXPECT_EQ(r[hkrOuderen][hkTotaal], 1703);
    EXPECT_EQ(r[hkrAlleenstaandeOuderen][hkTotaal], 443);
    EXPECT_EQ(r[hkrMaxArbeid][hkTotaal], 4205);
    // Rows 7 and 8 on 19.20, the others on 37.10.
    EXPECT_NEAR(static_cast<double>(r[hkrOuderen][hkBelasting]), 1703 * 9.45 / 19.20, 1e-9);
    EXPECT_EQ(r[hkrOuderen][hkAow], 0);
    EXPECT_NEAR(static_cast<double>(r[hkrAlgemeen][hkBelasting]), 2302 * 9.45 / 37.10, 1e-9);
    EXPECT_NEAR(static_cast<double>(r[hkrAlgemeen][hkAow]), 2302 * 17.90 / 37.10, 1e-9);
    // The premium part is what remains after the tax part, so the two add up to the credit without
    // a rounding gap.
    EXPECT_NEAR(static_cast<double>(r[hkrAlgemeen][hkPremie]), 2302 - 2302 * 9.45 / 37.10, 1e-9);
    EXPECT_EQ(r[hkrAlgemeen][hkToegepastBelasting], 0);
    long double som = 0;
    for (int i = 0; i <= 12; ++i) som += r[i][hkBelasting];
    // The totals row adds rows 0 to 12 and leaves the later rows, such as hkrMaxArbeid, out. The
    // exact comparison relies on adding in the same order, as floating-point sums can differ
    // otherwise.
    EXPECT_EQ(r[hkrTotalen][hkBelasting], som);
    // Rows 15 and 16 in whole euros.
    EXPECT_EQ(r[hkrMaxArbeid][hkBelasting], 1071);  // 4205 x 9.45 / 37.10 = 1071.1
    EXPECT_EQ(r[hkrMaxArbeid][hkAow], 2029);        // 2028.8

    // Age 64 without reaching state-pension age in the year: no elderly credits.
    const auto jong = Kortingen(30000, 64);
    THeffingskortingRecord r64;
    BerekenHeffingskortingen2021(r64, "", "", 30000, 0, 30000, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30000, 0, true, 0, 0,
                                 0, true, false);
    EXPECT_EQ(jong[hkrOuderen][hkTotaal], 1703);
    EXPECT_EQ(r64[hkrOuderen][hkTotaal], 0);
    EXPECT_EQ(r64[hkrAlleenstaandeOuderen][hkTotaal], 0);

    // The minimum earned-income credit applies up to 35652.
    THeffingskortingRecord min;
    // By the normal steps 5000 x 4.581% would give a credit of 229; the 1000 passed after the age
    // is higher and replaces it.
    BerekenHeffingskortingen2021(min, "", "", 5000, 0, 5000, 40, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 5000, 0, false, 0, 0,
                                 0, false, true);
    EXPECT_EQ(min[hkrArbeid][hkTotaal], 1000);
    EXPECT_EQ(min[hkrJonggehandicapten][hkTotaal], 761);
}

TEST(FiscDatV, PartsWholeYear) {
    const auto r = Kortingen(30000, 40);
    TKortingDelenTabel delen{};
    // A default TDelenInvoer2021 means insured for the whole year, so the credit of 2302 is not
    // reduced. The premium part loses its decimals (1715.64 gives 1715), while the AOW part is
    // rounded to nearest (1110.67 gives 1111).
    DelenPerRij2021Alle(r, delen, TDelenInvoer2021{});
    EXPECT_EQ(delen[0].Totaal, 2302);
    EXPECT_EQ(delen[0].Premiedeel, static_cast<Int32>(r[0][hkPremie] + 0.001L));
    EXPECT_EQ(delen[0].AowDeel, static_cast<Int32>(r[0][hkAow] + 0.5L));
}

TEST(FiscDatV, PartsWithoutInsuranceHaveNoPremiumParts) {
    const auto r = Kortingen(30000, 40);
    TKortingDelenTabel delen{};
    TDelenInvoer2021 invoer;
    invoer.SoortA = 1;
    invoer.SoortB = 1;  // not insured
    invoer.SoortC = 3;  // a partial year
    invoer.Dagen = 180;
    DelenPerRij2021Alle(r, delen, invoer);
    for (int rij = 0; rij <= 12; ++rij) {
        EXPECT_EQ(delen[rij].Premiedeel, 0) << rij;
        EXPECT_EQ(delen[rij].AowDeel, 0) << rij;
        // 180 days of 360 give the factor 0.5, and only tax remains. The total is rounded up but
        // the tax part below to nearest: 293.18 gives a total of 294 with a tax part of 293.
        EXPECT_EQ(delen[rij].Totaal, static_cast<Int32>(0.5L * r[rij][hkBelasting] + 0.999L)) << rij;
    }
    EXPECT_EQ(delen[0].Belastingdeel, static_cast<Int32>(0.5L * r[0][hkBelasting] + 0.5L));

    // DelenPerRij2021 writes the applied amounts into the record it is given, so it works on a
    // copy. Rows are numbered from 100 here; 113 is one past row 12 and raises a range error.
    THeffingskortingRecord kopie = r;
    DelenPerRij2021(kopie, delen, 100, invoer);
    EXPECT_EQ(kopie[0][hkToegepastAow], 0);
    EXPECT_EQ(kopie[0][hkToegepastWlz], 0);
    EXPECT_THROW(DelenPerRij2021(kopie, delen, 113, invoer), rt::ERangeError);
}

// Above state-pension age a credit keeps its tax, Anw and Wlz parts and loses its AOW part: 19.20/37.10 of a
// younger person's credit, each part rounded up. The published 2021 figures for that age: the general credit
// 1,469 less 3.093 % of the income above 21,043; the earned-income credit 1,986 + 1.378 % of the earned income
// above 21,835 (up to 35,652). In the year the age is reached the AOW part counts for the months before the
// state-pension month: from July, six of twelve.
//   general credit up to 21,043: 2,837 x 9.45/37.10 = 722.63, so 723; 2,837 x 9.75/37.10 = 745.57, so 746:
//     1,469 (published 1,469).
//   general credit at 30,000: 2,837 - 5.977 % of 8,957 (535) = 2,302; 586.35 -> 587 and 604.97 -> 605: 1,192
//     (published 1,469 - 3.093 % of 8,957 = 1,191.96).
//   earned-income credit at 30,000: 463 + 3,374 (capped at 3,837) + 2.663 % of 8,165 (217.43 -> 218) = 4,055;
//     1,032.89 -> 1,033 and 1,065.67 -> 1,066: 2,099 (published 1,986 + 1.378 % of 8,165 = 2,098.51).
//   general credit at 30,000 from July: 587 + (0.5 x 1,110.67 + 6.20 + 598.77 = 1,160.31 -> 1,161) = 1,748
//     (published half of 2,302 and half of 1,192: 1,747).
//   the elderly credits (rows 107 and 108) have no AOW part: 1,703 and 443 whole.
TEST(FiscDatV, PartsFollowTheStatePensionAge) {
    struct Geval {
        const char* Wat;
        Int32 Inkomen, Leeftijd, AowMaand;
        Int32 Rij;
        Int32 Deel;         // the row's total by the parts
        double Gepubliceerd;  // the published figure for that age
    };
    const Geval Gevallen[] = {
        {"general credit, younger", 30000, 40, 0, 100, 2302, 2302},
        {"general credit at 64, not reaching the age in 2021", 30000, 64, 0, 100, 2302, 2302},
        {"general credit above the age, maximum", 20000, 70, 0, 100, 1469, 1469},
        {"general credit above the age", 30000, 70, 0, 100, 1192, 1191.96},
        {"earned-income credit above the age", 30000, 70, 0, 101, 2099, 2098.51},
        {"general credit, the age reached in July", 30000, 64, 7, 100, 1748, 1747},
        {"elderly credit above the age", 30000, 70, 0, 107, 1703, 1703},
        {"single elderly credit above the age", 30000, 70, 0, 108, 443, 443},
    };
    for (const Geval& G : Gevallen) {
        const auto r = Kortingen(G.Inkomen, G.Leeftijd);
        TKortingDelenTabel delen{};
        TDelenInvoer2021 invoer;
        invoer.Leeftijd = G.Leeftijd;
        invoer.AowMaand = G.AowMaand;
        DelenPerRij2021Alle(r, delen, invoer);
        // Rij carries the numbering from 100, so the first row number is subtracted to reach the
        // array: 107 becomes index 7.
        const TKortingDelen& d = delen[static_cast<std::size_t>(G.Rij - EersteKortingRij)];
        EXPECT_EQ(d.Totaal, G.Deel) << G.Wat;
        // Rounding both parts up can put the total just above the published amount. EXPECT_NEAR
        // accepts a difference equal to its bound, which the July row needs: 1748 against 1747.
        EXPECT_NEAR(d.Totaal, G.Gepubliceerd, 1.0) << G.Wat;
    }
}

// The premium part of the year the age is reached holds the AOW part of the months before the state-pension
// month, and the AOW part kept is that share. By hand, income 30,000 in 2021: the general credit 2,837 less
// 5.977 % of 8,957 above 21,043 (535) = 2,302; of the first-bracket rate of 37.10 % its tax part 9.45 (586.36),
// AOW 17.90 (1,110.67), Anw 0.10 (6.20) and Wlz 9.65 (598.77). The age reached in July leaves six months of AOW
// premium: 555.33 of the AOW part, kept as 555; the premium part 555.33 + 6.20 + 598.77 = 1,160.31, rounded up to
// 1,161; the credit 587 + 1,161 = 1,748.
TEST(FiscDatV, PartsInTheYearOfStatePensionAge) {
    const auto r = Kortingen(30000, 64);
    TKortingDelenTabel delen{};
    TDelenInvoer2021 invoer;
    invoer.Leeftijd = 64;
    invoer.AowMaand = 7;  // six months with AOW premium
    DelenPerRij2021Alle(r, delen, invoer);
    EXPECT_EQ(r[0][hkTotaal], 2302);
    EXPECT_EQ(delen[0].Premiedeel, 1161);
    EXPECT_EQ(delen[0].AowDeel, 555);
    // The tax part by itself is rounded to nearest, 586.36 to 586, while the total uses it rounded
    // up to 587. Belastingdeel + Premiedeel = 1747 is therefore one less than Totaal.
    EXPECT_EQ(delen[0].Belastingdeel, 586);
    EXPECT_EQ(delen[0].Totaal, 1748);
}

TEST(FiscDatV, PayableCredits) {
    // The empty braces set the table to zero, so the rows not filled below add nothing to the
    // sums.
    TKortingDelenTabel delen{};
    delen[0].Totaal = 1000;
    delen[1].Totaal = 2000;
    delen[3].Totaal = 300;
    delen[7].Totaal = 40;
    delen[12].Totaal = 5;
    Int32 algemeen, uitbetaalbaar, totaal, combinatie, arbeid;
    // Born in 1960, this person gets row 0 in full, while rows 1 and 3 pay out 13.33%. Row 7
    // counts in totaal but not in uitbetaalbaar, and row 12 counts in both.
    UitbetaalbareKortingen2021(delen, "01011960", algemeen, uitbetaalbaar, totaal, combinatie, arbeid);
    EXPECT_EQ(algemeen, 1000);
    EXPECT_EQ(arbeid, 267);      // 266.6 rounded up
    EXPECT_EQ(combinatie, 40);   // 39.99 rounded up
    EXPECT_EQ(uitbetaalbaar, 1000 + 267 + 40 + 5);
    EXPECT_EQ(totaal, 3345);
}
