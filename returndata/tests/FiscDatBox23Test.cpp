// Box 2, box 3, deductions, business and home formulas of 2020, worked out by hand.
#include <gtest/gtest.h>

#include "returndata/FiscDat.h"

namespace {

// Tax is truncated, so one euro of box 2 income (0.2625) is free and 1302 x 30% = 390.6 gives 390.
// The reverse calculation divides by the same 26.25%. Negative input gives 0 in both directions.
TEST(FiscDatBox23, Box2EnBox3) {
    EXPECT_EQ(BelastingBox2(100000), 26250);
    EXPECT_EQ(BelastingBox2(1), 0);
    EXPECT_EQ(BelastingBox2(-5), 0);
    EXPECT_EQ(Box2InkomenUitBelasting(26250), 100000);
    EXPECT_EQ(Box2InkomenUitBelasting(-1), 0);
    EXPECT_EQ(BelastingBox3(1302), 390);
    EXPECT_EQ(BelastingBox3(-100), 0);
    EXPECT_EQ(Box2TariefTekst(), "26,25%");
    EXPECT_EQ(ZvwPercentageTekst(), "5,45%");
    EXPECT_EQ(AftrekbeperkingPercentageTekst(), "3,50%");
    EXPECT_EQ(Box2TariefTekstLang(), "26,25%");
}

// The total is the sum of five separately truncated yields. For 1100000 that is 34 + 1268 + 137 +
// 38907 + 4985 = 45331; truncating only at the end would give 45333. One euro into a new bracket
// adds nothing, because its yield is less than a euro.
TEST(FiscDatBox23, ForfaitairRendementOpDeSchijfgrenzen) {
    struct Geval {
        Int32 grondslag, rendement;
    } gevallen[] = {
        {0, 0},
        {72797, 1302},      // 48774 x 0.07% = 34.14 and 24023 x 5.28% = 1268.41
        {72798, 1302},      // one euro in bracket 2: 0 savings, 1 x 5.28%
        {100000, 2440},     // bracket 2 27203: 5713 x 0.07% = 3.9991 (+0.001) and 21490 x 5.28% = 1134.67
        {1005572, 40346},   // bracket 2 932775: 195883 x 0.07% = 137.12 and 736892 x 5.28% = 38907.90
        {1005573, 40346},   // one euro in bracket 3
        {1100000, 45331},   // bracket 3 94428 x 5.28% = 4985.80
    };
    for (const auto& g : gevallen) EXPECT_EQ(ForfaitairRendementTotaal2020(g.grondslag), g.rendement) << g.grondslag;

    Int32 s1, s2, s3, sp1, b1, sp2, b2, r1, r2, r3, r4, r5;
    // The outputs are the three bracket amounts, the savings and investment parts of the first two
    // brackets, and five yields. The third bracket counts as investment in full and so has no
    // split.
    EXPECT_EQ(ForfaitairRendement2020(1100000, s1, s2, s3, sp1, b1, sp2, b2, r1, r2, r3, r4, r5), 45331);
    EXPECT_EQ(s1, 72797);
    EXPECT_EQ(s2, 932775);
    EXPECT_EQ(s3, 94428);
    EXPECT_EQ(sp1, 48774);  // 48773.99 rounded
    // Only the savings part is rounded; the investments are the remainder, 72797 - 48774, so both
    // parts always add up to the bracket.
    EXPECT_EQ(b1, 24023);
    EXPECT_EQ(sp2, 195883);  // 195882.75 rounded
    EXPECT_EQ(b2, 736892);
    EXPECT_EQ(r1, 34);
    EXPECT_EQ(r2, 1268);
    EXPECT_EQ(r3, 137);
    EXPECT_EQ(r4, 38907);
    EXPECT_EQ(r5, 4985);

    // Investment shares per ten thousand, each truncated: 2.4023, 2.149; and 2.4023, 73.6892, 9.4428.
    EXPECT_EQ(Box3BeleggingsdeelPerTienduizend2020(100000), 4);
    // Truncating the sum of 85.5343 would give 85; truncating each share gives 2 + 73 + 9 = 84.
    EXPECT_EQ(Box3BeleggingsdeelPerTienduizend2020(1100000), 84);
}

// The flag doubles both amounts. The debt threshold that is used cannot exceed the debt itself and
// is 0 for a negative one.
TEST(FiscDatBox23, VrijstellingenEnDrempels) {
    EXPECT_EQ(HeffingvrijVermogen(true), 61692);
    EXPECT_EQ(HeffingvrijVermogen(false), 30846);
    EXPECT_EQ(Schuldendrempel(true), 6200);
    EXPECT_EQ(Schuldendrempel(false), 3100);
    EXPECT_EQ(BenutSchuldendrempel(10000, true), 6200);
    EXPECT_EQ(BenutSchuldendrempel(2000, false), 2000);
    EXPECT_EQ(BenutSchuldendrempel(-5, false), 0);
    EXPECT_EQ(BegrensPerPersoon(100000, 1), 59477);
    EXPECT_EQ(BegrensPerPersoon(200000, 2), 118954);
    EXPECT_EQ(BegrensPerPersoon(100000, 2), 100000);
    // Three persons are not given three times the limit: the result is 0, even for an amount as
    // small as 100.
    EXPECT_EQ(BegrensPerPersoon(100, 3), 0);
    EXPECT_EQ(BegrensPerPersoon(-5, 1), 0);
}

// The percentage follows from rent over value, and the upper bound of a band is inclusive: 1000 on
// 100000 is exactly 1% and gives 45, while 1001 gives 51. With code "j" the rent is replaced by
// 3.5% of the value, and the last output reports the rent that was used. A value of 0 gives 0%, so
// there is no division by it.
TEST(FiscDatBox23, LeegwaardePercentage) {
    struct Geval {
        Int32 huur, waarde;
        const char* code;
        Int32 percentage, gebruikt;
    } gevallen[] = {
        {900, 100000, "", 45, 900},   {1000, 100000, "", 45, 1000}, {1001, 100000, "", 51, 1001},
        {1500, 100000, "", 51, 1500}, {7000, 100000, "", 78, 7000}, {7500, 100000, "", 85, 7500},
        {0, 100000, "j", 62, 3500},   // 3.5% of the value: 35 per mille
        {900, 0, "", 0, 900},         {0, 100000, "", 0, 0},
    };
    for (const auto& g : gevallen) {
        Int32 gebruikt = -1;
        EXPECT_EQ(LeegwaardePercentage(g.huur, g.waarde, g.code, gebruikt), g.percentage) << g.huur;
        EXPECT_EQ(gebruikt, g.gebruikt) << g.huur;
    }
    Int32 gebruikt;
    // The value times the percentage found above: 100000 x 45%.
    EXPECT_EQ(WaardeVerhuurdeWoning(900, 100000, "", gebruikt), 45000);
    EXPECT_EQ(WaardeVerhuurdeWoning(900, 0, "", gebruikt), 0);
}

TEST(FiscDatBox23, KleineBedragen) {
    EXPECT_EQ(AftrekGeringeEigenwoningschuld2020(1000), 934);
    EXPECT_EQ(VierProcentNaarWeken(50000, 10), 384);   // 50000 x 4% x 10 / 52 = 384.6
    // Twenty weeks count as 13, a quarter of 52, so 4% a year comes down to 1% of the amount.
    EXPECT_EQ(VierProcentNaarWeken(51234, 20), 512);   // at most 13 weeks: 512.34
    EXPECT_EQ(VierProcentNaarWeken(-100, 5), 0);
    EXPECT_EQ(VierProcentNaarWeken(1000, -3), 0);
    EXPECT_EQ(Maal0562Procent(100000), 562);

    // The threshold is 1% of income but at least 60, so 1000 gives 60 and not 10. The maximum is
    // 10%, rounded up: 1000.1 becomes 1001.
    EXPECT_EQ(GiftenDrempel(1000), 60);
    EXPECT_EQ(GiftenDrempel(10000), 100);
    EXPECT_EQ(GiftenMaximum(10001), 1001);
    EXPECT_EQ(GiftenVerhogingCultureel(2000, 0), 500);
    // A quarter of 6000 is 1500, but the result and the 300 passed in together stop at 1250, which
    // leaves 950.
    EXPECT_EQ(GiftenVerhogingCultureel(6000, 300), 950);
    EXPECT_EQ(GiftenDrempelMinimum(), 60);
    EXPECT_EQ(Percentage1(), 1.0L);
    EXPECT_EQ(Percentage10(), 10.0L);

    Int32 rest;
    // The deduction and the rest add up to the expenses in every case. The flag applies the
    // maximum of 15000; without it only the threshold of 250 comes off. Expenses under the
    // threshold end up in the rest entirely.
    EXPECT_EQ(AftrekScholingsuitgaven(20000, rest, true), 15000);
    EXPECT_EQ(rest, 5000);
    EXPECT_EQ(AftrekScholingsuitgaven(20000, rest, false), 19750);
    EXPECT_EQ(rest, 250);
    EXPECT_EQ(AftrekScholingsuitgaven(100, rest, true), 0);
    EXPECT_EQ(rest, 100);
    EXPECT_EQ(DrempelScholingsuitgaven(), 250);
    EXPECT_EQ(MaximumScholingsuitgaven(), 15000);
}

TEST(FiscDatBox23, Zorgkosten) {
    EXPECT_EQ(BerekenHeffing165En575(30000, 1), 495);
    EXPECT_EQ(BerekenHeffing165En575(50000, 1), 1162);  // 689.1225 + 473.5125, each rounded down
    // 5000 x 1.65% = 82.50 is below the minimum of 136, which therefore applies. The second
    // argument multiplies that minimum, and a negative income also gets it.
    EXPECT_EQ(BerekenHeffing165En575(5000, 1), 136);
    EXPECT_EQ(BerekenHeffing165En575(5000, 2), 272);
    EXPECT_EQ(BerekenHeffing165En575(-5, 1), 136);
    EXPECT_EQ(Heffingsvermindering136(), 136);
    EXPECT_EQ(GrensHeffing165(), 41765);
    EXPECT_EQ(Percentage165(), 1.65L);
    EXPECT_EQ(Percentage575(), 5.75L);

    Int32 soort = -1;
    // At incomes up to and including 35375 the result is 40% at age 50 and 113% at age 65, and the
    // output tells which applied: 1 or 2. Above the limit both result and output are 0.
    EXPECT_EQ(PercentageTotGrens(1000, 35375, 50, soort), 400);
    EXPECT_EQ(soort, 1);
    EXPECT_EQ(PercentageTotGrens(1000, 35376, 50, soort), 0);
    EXPECT_EQ(soort, 0);
    EXPECT_EQ(PercentageTotGrens(1000, 30000, 65, soort), 1130);
    EXPECT_EQ(soort, 2);
    EXPECT_EQ(PercentageTotGrens(1000, 30000, 64, soort), 400);

    struct Geval {
        Int32 inkomen, code;
    } codes[] = {{-5, 0}, {32252, 0}, {32253, 1}, {48377, 1}, {48378, 2}, {64495, 2}, {64496, 3}};
    for (const auto& g : codes) EXPECT_EQ(SchijfCode(g.inkomen), g.code) << g.inkomen;
    // An income of 50000 has code 2 and yields 2% of it; at code 0 nothing is due.
    EXPECT_EQ(PercentageNaarSchijf(50000), 1000);
    EXPECT_EQ(PercentageNaarSchijf(30000), 0);
}

// Short distances use a fixed scale amount, reduced for fewer than four days and for part of the
// year. A long distance on fewer than four days is paid per kilometre instead, at 52 weeks a year,
// and only then are travel days reported. With four or more days a long distance falls back on the
// scale, and the travel days are 0.
TEST(FiscDatBox23, WeekendEnReiskosten) {
    EXPECT_EQ(WeekendDagbedrag(10), 110);
    EXPECT_EQ(WeekendKilometerbedrag(101), 20);  // 19.19 rounded up

    struct Geval {
        Int32 afstand, dagen;
        const char* periode;
        Int32 bedrag, kalenderdagen, reisdagen;
    } gevallen[] = {
        {100, 3, "0101-3112", 2150, 366, 156},  // 156 x 100 x 24 cents = 3744, capped
        {95, 1, "0101-3112", 1186, 366, 52},    // 52 x 95 x 24 cents = 1185.60
        {25, 5, "0101-3112", 1028, 366, 0},
        {25, 2, "0101-3006", 256, 182, 0},      // 2/4 x 1028 x 182/366 = 255.60
        {10, 5, "0101-3112", 0, 366, 0},
        {200, 5, "0101-3112", 2150, 366, 0},
        {100, 4, "0101-3112", 2150, 366, 0},
    };
    for (const auto& g : gevallen) {
        Int32 kalender = -1, reis = -1;
        EXPECT_EQ(BedragVolgensPercentageschaal(g.afstand, g.dagen, g.periode, kalender, reis), g.bedrag)
            << g.afstand << " " << g.dagen;
        // Both end days count and 2020 is a leap year: a full year has 366 days, January to June
        // 182.
        EXPECT_EQ(kalender, g.kalenderdagen);
        EXPECT_EQ(reis, g.reisdagen);
    }
    Int32 b = 3000;
    // Changes its argument in place instead of returning the result.
    BegrensOp2150(b);
    EXPECT_EQ(b, 2150);
}

// The code does not add a fixed number of points to the rate of the group. Code "3" lifts 7 to 15
// but both 14 and 20 to 21, code "4" leaves the 4 of group 1 alone, and code "5" gives 35 in both
// groups tested.
TEST(FiscDatBox23, Auto) {
    struct Geval {
        Int32 groep;
        const char* code;
        Int32 percentage;
    } gevallen[] = {
        {0, "", 25},  {0, "4", 22}, {1, "", 4},   {1, "7", 8},  {1, "4", 4},  {2, "", 7},  {2, "3", 15},
        {3, "", 14},  {3, "3", 21}, {4, "", 20},  {4, "3", 21}, {0, "5", 35}, {2, "5", 35}, {2, "6", 22},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(PercentagePriveGebruikAuto(g.groep, g.code), g.percentage) << g.groep << g.code;

    Int32 over = -1;
    // The lower rate holds up to a price limit that differs by year, and the output is the part
    // above it, taxed at 22%. For 2020 that is 45000 x 8% plus 1 x 22%; for 2019 it is 50000 x 4%
    // plus 10001 x 22%.
    EXPECT_EQ(PriveGebruikAutoMetGrens(2020, 45001, over), 3600);  // 3600 + 0.22
    EXPECT_EQ(over, 1);
    EXPECT_EQ(PriveGebruikAutoMetGrens(2019, 60001, over), 4200);  // 2000 + 2200.22
    EXPECT_EQ(over, 10001);
    EXPECT_EQ(PriveGebruikAutoMetGrens(2021, 30001, over), 3600);  // 3600.12
    EXPECT_EQ(over, 0);
    // A year without a rule gives 0 for both amounts, with no error to warn the caller.
    EXPECT_EQ(PriveGebruikAutoMetGrens(2018, 30001, over), 0);
    EXPECT_EQ(over, 0);
}

// The percentage of a band applies to the whole value, not just to the part inside the band, so
// the amount jumps at a limit: 25000 gives 50 and 25001 gives 87. Only above 1090000 is the higher
// rate charged on the excess alone. The days scale the result against 366, so 183 days halve it.
TEST(FiscDatBox23, EigenwoningforfaitPerBand) {
    struct Geval {
        Int32 waarde, dagen, forfait;
    } gevallen[] = {
        {-1, 366, 0},        {0, 366, 0},        {12500, 366, 0},
        {12501, 366, 25},    // 0.20%: 25.002
        {20000, 366, 40},    {25000, 366, 50},
        {25001, 366, 87},    // 0.35%: 87.5035
        {50000, 366, 175},
        {50001, 366, 225},   // 0.45%: 225.0045
        {75000, 366, 337},   // 337.5
        {75001, 366, 450},   // 0.60%: 450.006
        {300000, 366, 1800}, {1090000, 366, 6540}, {1090001, 366, 6540},
        {1200000, 366, 9125},  // 110000 x 2.35% + 6540
        {300000, 183, 900},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Eigenwoningforfait2020(g.waarde, g.dagen), g.forfait) << g.waarde;
}

TEST(FiscDatBox23, WoningBijtellingen) {
    EXPECT_EQ(BijtellingPriveGebruikWoning2020(300000, "0101-3112"), 3000);
    EXPECT_EQ(BijtellingPriveGebruikWoning2020(1190000, "0101-3112"), 12923);
    EXPECT_EQ(BijtellingPriveGebruikWoning2020(300000, "0101-3006"), 1491);  // 182/366 x 3000 = 1491.8
    EXPECT_EQ(BijtellingPriveGebruikWoning2020(0, "0101-3112"), 0);

    EXPECT_EQ(WoningForfaitTariefB2020(300000, 366), 4650);
    EXPECT_EQ(WoningForfaitTariefB2020(10000, 366), 90);
    // Here 1090000 x 1.55% = 16895 and the 100000 above it adds 2.35%, or 2350. At 10000 the lower
    // rate of 0.90% applies.
    EXPECT_EQ(WoningForfaitTariefB2020(1190000, 366), 19245);
    EXPECT_EQ(WoningForfaitTariefB2020(0, 366), 0);

    // The 2019 rule divides by 365 days, not 366, and is a flat 1.65% for both values tested.
    EXPECT_EQ(WoningForfaitTariefC2019(300000, 365), 4950);
    EXPECT_EQ(WoningForfaitTariefC2019(1080000, 365), 17820);
    EXPECT_EQ(WoningForfaitTariefC2019(300000, 100), 1356);  // 100/365 x 4950 = 1356.16
    EXPECT_EQ(WoningForfaitTariefC2019(0, 365), 0);
}

TEST(FiscDatBox23, Ondernemers) {
    EXPECT_EQ(DotatieOudedagsreserve(50000), 4720);
    // 9.44% of 100000 would be 9440, so the maximum takes over.
    EXPECT_EQ(DotatieOudedagsreserve(100000), 9218);
    EXPECT_EQ(DotatieOudedagsreserve(-5), 0);
    EXPECT_EQ(MaxDotatieOudedagsreserve(), 9218);
    EXPECT_EQ(Zelfstandigenaftrek(true), 7030);
    EXPECT_EQ(Zelfstandigenaftrek(false), 3515);
    EXPECT_EQ(MkbWinstvrijstelling(10000), 1400);
    // Rounding goes upward for losses too: 1400.14 becomes 1401, but -1400.14 becomes -1400.
    EXPECT_EQ(MkbWinstvrijstelling(10001), 1401);
    EXPECT_EQ(MkbWinstvrijstelling(-10001), -1400);
    EXPECT_EQ(MkbWinstvrijstelling(0), 0);
    EXPECT_EQ(TwaalfProcent(1001), 121);

    // The code selects a fixed amount and not a share of the 20000. Any amount needs a positive
    // profit.
    EXPECT_EQ(StartersaftrekArbeidsongeschiktheid(20000, "j"), 12000);
    EXPECT_EQ(StartersaftrekArbeidsongeschiktheid(20000, "2"), 8000);
    EXPECT_EQ(StartersaftrekArbeidsongeschiktheid(20000, "3"), 4000);
    EXPECT_EQ(StartersaftrekArbeidsongeschiktheid(20000, "n"), 0);
    EXPECT_EQ(StartersaftrekArbeidsongeschiktheid(-5, "j"), 0);
    EXPECT_EQ(Startersaftrek(1, "j", true), 2123);
    // Half of 2123 is 1061.5, rounded up.
    EXPECT_EQ(Startersaftrek(1, "j", false), 1062);
    EXPECT_EQ(Startersaftrek(0, "j", true), 0);
    EXPECT_EQ(Startersaftrek(1, "n", true), 0);
    // A second argument of 0 means that no amount was given and yields the full deduction; it is
    // not a limit of zero.
    EXPECT_EQ(SpeurEnOntwikkelingsaftrek("j", 0), 12980);
    EXPECT_EQ(SpeurEnOntwikkelingsaftrek("s", 0), 19474);
    EXPECT_EQ(SpeurEnOntwikkelingsaftrek("j", 5000), 5000);
    EXPECT_EQ(SpeurEnOntwikkelingsaftrek("n", 5000), 0);
    // The amount used before counts against a ceiling of 3630, so 1000 leaves 2630. A higher
    // earlier use gives 0 and not a negative deduction.
    EXPECT_EQ(Stakingsaftrek(1000, 5000), 2630);
    EXPECT_EQ(Stakingsaftrek(0, 1000), 1000);
    EXPECT_EQ(Stakingsaftrek(4000, 1000), 0);
    EXPECT_EQ(DrempelResultaat5000(), 5000);
    // Two years get two thirds of 545, truncated from 363.33. One year gives 0 instead of a third.
    EXPECT_EQ(MiddelingsDrempel(2), 363);
    EXPECT_EQ(MiddelingsDrempel(3), 545);
    EXPECT_EQ(MiddelingsDrempel(1), 0);
}

// The lower bound of each band of hours is inclusive, and the percentages are 1.25, 2, 3 and 4.
// Below 525 hours or with a loss there is no deduction.
TEST(FiscDatBox23, Meewerkaftrek) {
    struct Geval {
        Int32 uren, winst, aftrek;
    } gevallen[] = {
        {524, 100000, 0},     {525, 100000, 1250},  {874, 100000, 1250},  {875, 100000, 2000},
        {1224, 100000, 2000}, {1225, 100000, 3000}, {1749, 100000, 3000}, {1750, 100000, 4000},
        {1000, -1, 0},        {600, 1001, 13},  // 12.5125 rounded up
    };
    for (const auto& g : gevallen) EXPECT_EQ(Meewerkaftrek(g.uren, g.winst), g.aftrek) << g.uren;
}

// The deduction is 28% up to a fixed amount, then stays level, then falls by 7.56% of the excess;
// results are rounded up. Both years end with a hard cut: for 318450 the 2020 formula would still
// leave 1.12, yet the result is 0. A change to one year's limits must leave the other's alone.
TEST(FiscDatBox23, Kleinschaligheidsaftrek) {
    struct Geval {
        Int32 totaal, aftrek2020, aftrek2021;
    } gevallen[] = {
        {2400, 0, 0},
        {2401, 673, 673},          // 672.28 rounded up
        {57321, 16050, 16050},     // 16049.88
        {57322, 16051, 16051},
        {58238, 16051, 16307},     // 16306.64
        {106150, 16051, 16307},
        {106164, 16050, 16307},    // 14 x 7.56% = 1.06
        {318449, 2, 386},          // 212299 x 7.56% = 16049.80; 2021: 210601 x 7.56% = 15921.44
        {318450, 0, 386},          // 2021: 210602 x 7.56% = 15921.51
        {323544, 0, 1},            // 215696 x 7.56% = 16306.62
        {323545, 0, 0},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(Kleinschaligheidsaftrek2020(g.totaal), g.aftrek2020) << g.totaal;
        EXPECT_EQ(Kleinschaligheidsaftrek2021(g.totaal), g.aftrek2021) << g.totaal;
    }
    Int32 b = 20000;
    BegrensOp16307(b);
    EXPECT_EQ(b, 16307);
    EXPECT_EQ(KiaPercentage2020(2400), 0);
    EXPECT_EQ(KiaPercentage2020(10000), 28);
    // On the level part the percentage is the fixed amount as a share of the investment, about
    // 15.12 here, and no longer 28.
    EXPECT_NEAR(static_cast<double>(KiaPercentage2020(106150)), 16051.0 / 106150 * 100, 1e-12);
    EXPECT_EQ(KiaPercentage2021(58238), 28);
    EXPECT_TRUE(BovenKiaOndergrens(2401));
    EXPECT_FALSE(BovenKiaOndergrens(2400));
    // Kind 0 needs at least 450 whatever the flag says. Kind 1 needs 2500 unless the flag is set,
    // and kind 2 is refused even at 99999.
    EXPECT_TRUE(InvesteringBovenMinimum(0, 450, false));
    EXPECT_FALSE(InvesteringBovenMinimum(0, 449, true));
    EXPECT_FALSE(InvesteringBovenMinimum(1, 2499, false));
    EXPECT_TRUE(InvesteringBovenMinimum(1, 2499, true));
    EXPECT_TRUE(InvesteringBovenMinimum(1, 2500, false));
    EXPECT_FALSE(InvesteringBovenMinimum(2, 99999, true));
    EXPECT_EQ(MinimumKleinschaligheidsaftrek(), 450);
    EXPECT_EQ(MinimumMilieuEnergieAftrek(), 2500);
    EXPECT_EQ(EiaPercentage(0), 0);
    EXPECT_EQ(EiaPercentage(1), 45);
    EXPECT_EQ(EiaPercentage2021(1), 45);
    EXPECT_EQ(MiaPercentage("1", 5), 36);
    EXPECT_EQ(MiaPercentage("2", 5), 27);
    EXPECT_EQ(MiaPercentage("x", 5), 13.5L);
    // Without an investment the percentage is 0, whatever the code.
    EXPECT_EQ(MiaPercentage("1", 0), 0);
}

// The scale falls per thousand: 908 for the first, then 681 up to 10000, 454 up to 25000 and 227
// up to 50000. The second argument sets the price above that: 19522 + 10 x 227 = 21792 against
// 19522 + 10 x 50 = 20022.
TEST(FiscDatBox23, Tonnage) {
    EXPECT_EQ(SchaalPerDuizend(1000, 227), 908);
    EXPECT_EQ(SchaalPerDuizend(500, 227), 454);
    EXPECT_EQ(SchaalPerDuizend(1500, 227), 1248);    // 908 + 340.5
    EXPECT_EQ(SchaalPerDuizend(10000, 227), 7037);   // + 9 x 681
    EXPECT_EQ(SchaalPerDuizend(25000, 227), 13847);  // + 15 x 454
    EXPECT_EQ(SchaalPerDuizend(50000, 227), 19522);  // + 25 x 227
    EXPECT_EQ(SchaalPerDuizend(60000, 227), 21792);
    EXPECT_EQ(SchaalPerDuizend(60000, 50), 20022);

    Int32 dagen = -1, cent = -1;
    // The daily amount is reported in cents, so 7037 stands for 70.37 a day. Code "x" selects 50
    // as the last step of the scale.
    EXPECT_EQ(BedragPerDuizendVoorPeriode("", 10000, "0101-3112", dagen, cent), 25755);  // 366 x 70.37
    EXPECT_EQ(dagen, 366);
    EXPECT_EQ(cent, 7037);
    EXPECT_EQ(BedragPerDuizendVoorPeriode("x", 60000, "0101-3112", dagen, cent), 73280);
    EXPECT_EQ(cent, 20022);
    // An empty period counts no days and so gives 0.
    EXPECT_EQ(BedragPerDuizendVoorPeriode("", 10000, "", dagen, cent), 0);
    EXPECT_EQ(dagen, 0);
}

TEST(FiscDatBox23, KleineFuncties) {
    EXPECT_TRUE(BovenDrempel2500(1, 0, 0));
    EXPECT_TRUE(BovenDrempel2500(0, 2500, 0));
    EXPECT_TRUE(BovenDrempel2500(0, 0, 2500));
    // The two amounts are tested one by one: 2499 + 2499 is well over 2500 but does not count.
    EXPECT_FALSE(BovenDrempel2500(0, 2499, 2499));
    // A threshold and not a deduction: from 2500 the amount is kept in full.
    EXPECT_EQ(NulOnder2500(2499), 0);
    EXPECT_EQ(NulOnder2500(2500), 2500);

    // Up to 1345 the amount is returned as it is. Above that, 2.5 times the excess is taken off
    // 1345 and the rest rounded up: 1500 gives 1345 - 387.5 = 957.5, so 958. At 1883 exactly
    // nothing is left.
    struct Geval {
        Int32 bedrag, afbouw;
    } afbouw[] = {{-1, 0}, {1883, 0}, {0, 0}, {1345, 1345}, {1346, 1343}, {1500, 958}, {1882, 3}};
    for (const auto& g : afbouw) EXPECT_EQ(AfbouwTot1882(g.bedrag), g.afbouw) << g.bedrag;

    EXPECT_EQ(TachtigProcent(1001), 801);
    Int32 rest;
    // The result is the first amount held between 0 and the second, and the rest is what remains
    // of the second. Both add up to 50 here, also for negative input.
    EXPECT_EQ(BeperkTotNul(100, 50, rest), 50);
    EXPECT_EQ(rest, 0);
    EXPECT_EQ(BeperkTotNul(30, 50, rest), 30);
    EXPECT_EQ(rest, 20);
    EXPECT_EQ(BeperkTotNul(-5, 50, rest), 0);
    EXPECT_EQ(rest, 50);

    EXPECT_EQ(RestNaAftrek(0, 1, 1), 0);
    EXPECT_EQ(RestNaAftrek(100, 0, 30), 70);
    EXPECT_EQ(RestNaAftrek(100, 30, 0), 70);
    // The second argument is subtracted as an amount and the third then taken off as a percentage:
    // 100 - 20 = 80, less 50% is 40. The result does not go below 0.
    EXPECT_EQ(RestNaAftrek(100, 20, 50), 40);
    EXPECT_EQ(RestNaAftrek(100, 200, 0), 0);
    EXPECT_EQ(RestNaAftrek(100, 0, 200), 0);

    // True means the number deviates. The form is the given letter followed by nine digits; the
    // last case has the right length but ends in a letter.
    EXPECT_FALSE(MeldingsnummerAfwijkend("A123456789", 'A'));
    EXPECT_TRUE(MeldingsnummerAfwijkend("A12345678", 'A'));
    EXPECT_TRUE(MeldingsnummerAfwijkend("B123456789", 'A'));
    EXPECT_TRUE(MeldingsnummerAfwijkend("A12345678x", 'A'));
}

}  // namespace
