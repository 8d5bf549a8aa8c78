// Box 1 tax, national-insurance premiums and tax credits of 2020. Expected figures are worked out by
// hand from the rates and rounding rules.
#include <gtest/gtest.h>

#include <vector>

#include "returndata/FiscDat.h"

namespace {

// A bracket limit still belongs to the bracket below it. The limit of the first bracket depends on
// the age passed in: it moves from 34712 to 35375 between 73 and 74.
TEST(FiscDatBox1, Schijfgrenzen) {
    EXPECT_EQ(GrensToptarief(), 68507);
    EXPECT_EQ(GrensEersteSchijf(73), 34712);
    EXPECT_EQ(GrensEersteSchijf(74), 35375);
    // A negative age is not refused; it takes the limit of the younger group.
    EXPECT_EQ(GrensEersteSchijf(-3), 34712);
    EXPECT_EQ(Toptarief(), 49.5L);
}

// The flag only matters inside the first bracket, where it takes the 17.90 AOW part off 37.35 and
// leaves 19.45. From 34713 upward both flag values give the same rate, and each limit is
// inclusive: 68507 is still taxed at 37.35 and 68508 at 49.5.
TEST(FiscDatBox1, MarginaalTarief) {
    // One limit, 34712, for both birth groups.
    struct Geval {
        Int32 inkomen;
        bool zonderAow;
        long double tarief;
    } gevallen[] = {
        {0, true, 19.45L},       {34712, true, 19.45L},  {34712, false, 37.35L}, {34713, true, 37.35L},
        {35375, true, 37.35L},   {68507, true, 37.35L},  {68507, false, 37.35L}, {68508, true, 49.5L},
        {68508, false, 49.5L},
    };
    // EXPECT_EQ compares long doubles exactly. Since 19.45 and 37.35 have no exact binary form,
    // this holds only while the function returns the same long double values; a detour through
    // double would break it where long double is wider.
    for (const auto& g : gevallen) EXPECT_EQ(MarginaalTarief(g.inkomen, g.zonderAow), g.tarief) << g.inkomen;
}

// Each bracket's tax is truncated to whole euros before the three are added. The second row shows
// the difference: 3431.375 + 12374.802 = 15806.177, yet the total is 3431 + 12374 = 15805. A
// single euro in a higher bracket therefore adds no tax, as in the rows for 34713 and 68508.
TEST(FiscDatBox1, BelastingPerSchijf) {
    struct Geval {
        Int32 inkomen, leeftijd;
        Int32 b1, b2, b3, t1, t2, t3, totaal;
    } gevallen[] = {
        // 34712 x 9.7% = 3367.064; 33795 x 37.35% = 12622.4325.
        {68507, 60, 34712, 33795, 0, 3367, 12622, 0, 15989},
        // Born before 1946: 35375 x 9.7% = 3431.375; 33132 x 37.35% = 12374.802.
        {68507, 74, 35375, 33132, 0, 3431, 12374, 0, 15805},
        {34712, 60, 34712, 0, 0, 3367, 0, 0, 3367},
        {34713, 60, 34712, 1, 0, 3367, 0, 0, 3367},
        {35375, 74, 35375, 0, 0, 3431, 0, 0, 3431},
        // 31493 x 49.5% = 15589.035.
        {100000, 60, 34712, 33795, 31493, 3367, 12622, 15589, 31578},
        {68508, 60, 34712, 33795, 1, 3367, 12622, 0, 15989},
        {-5, 60, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& g : gevallen) {
        // These six have no starting value, so the call must assign all of them before the checks
        // read them, also for the income of -5, where each one has to be 0.
        Int32 b1, b2, b3, t1, t2, t3;
        EXPECT_EQ(BerekenBelastingBox1(g.inkomen, g.leeftijd, b1, b2, b3, t1, t2, t3), g.totaal) << g.inkomen;
        EXPECT_EQ(b1, g.b1);
        EXPECT_EQ(b2, g.b2);
        EXPECT_EQ(b3, g.b3);
        EXPECT_EQ(t1, g.t1);
        EXPECT_EQ(t2, g.t2);
        EXPECT_EQ(t3, g.t3);
    }
}

// The top-rate part of an amount is the smaller of that amount and the income above 68507. For an
// income of 69000 that is 493 of the 1000; for 70000 the excess of 1493 covers the full 1000.
TEST(FiscDatBox1, ToptariefEnAftrekbeperking) {
    EXPECT_EQ(DeelInToptarief(70000, 1000), 1000);
    EXPECT_EQ(DeelInToptarief(69000, 1000), 493);
    EXPECT_EQ(DeelInToptarief(60000, 1000), 0);
    Int32 boven, beperkt;
    // The deduction is added back to the income before the limit is applied: 60000 + 10000 - 68507
    // = 1493. The first output is that excess, the second the part of the deduction it covers, and
    // the result is 3.5% of the second, truncated.
    EXPECT_EQ(Aftrekbeperking(60000, 10000, boven, beperkt), 52);  // 1493 x 3.5% = 52.255
    EXPECT_EQ(boven, 1493);
    EXPECT_EQ(beperkt, 1493);
    // Here the excess of 80000 + 5000 - 68507 = 16493 is larger than the deduction, so the
    // restriction covers no more than the deduction of 5000: 5000 x 3.5% = 175.
    EXPECT_EQ(Aftrekbeperking(80000, 5000, boven, beperkt), 175);
    EXPECT_EQ(boven, 16493);
    EXPECT_EQ(beperkt, 5000);
    EXPECT_EQ(Aftrekbeperking(60000, -100, boven, beperkt), 0);
    EXPECT_EQ(boven, 0);
    // Truncated from 450.45.
    EXPECT_EQ(VijfenveertigProcent(1001), 450);
}

// The text shows the rate of the highest bracket that holds an amount, so empty lower brackets do
// not matter. The same string is passed to each call: the function has to replace its contents,
// because appending would give "9,70%37,35%" at the second check.
TEST(FiscDatBox1, TariefTeksten) {
    AnsiString t;
    TariefTekst(100, 0, 0, t);
    EXPECT_EQ(t, "9,70%");
    TariefTekst(100, 5, 0, t);
    EXPECT_EQ(t, "37,35%");
    TariefTekst(100, 5, 5, t);
    EXPECT_EQ(t, "49,50%");
    TariefTekst(0, 0, 5, t);
    EXPECT_EQ(t, "49,50%");
    // These texts carry a decimal comma but no percent sign, unlike the ones above; a caller that
    // needs the sign has to add it.
    EXPECT_EQ(Tarief20Tekst(), "20,00");
    EXPECT_EQ(Tarief970Tekst(), "9,70");
    EXPECT_EQ(Tarief3735Tekst(), "37,35");
    EXPECT_EQ(Tarief4950Tekst(), "49,50");
    EXPECT_EQ(VijftienTekst(), "15");
}

// Serves both as the expected row in the table and as the place where the call stores its outputs.
// The table fills it by position, so moving a field silently shifts the expected figures to other
// members, as nearly all of them share one type.
struct PremieUitkomst {
    Int32 resultaat, maximaal, wlzPremie, inkomenAowAnw, inkomenWlz, grensAowAnw, grensWlz, basisAowAnw, basisWlz;
    // Rates in percent after any reduction for part of the year. They are doubles because the call
    // takes them as output arguments and EXPECT_DOUBLE_EQ compares doubles.
    double aow, anw, wlz;
};

// One row of input, also filled by position. The two kinds behave in the table as follows: 0
// charges the whole year, 1 charges no premium, 2 charges part of the year and scales the income
// limit with it.
struct PremieGeval {
    const char* naam;
    Int32 inkomen, uitgezonderd, leeftijdSchijf, leeftijdAow, maand, soortAowAnw, soortWlz;
    // Day, month and year without separators; empty when there is no reference date.
    const char* datum;
    // Day and month of the first and last day, without a year, so "0101-3006" runs from January to
    // June.
    const char* periodeAowAnw;
    const char* periodeWlz;
    Int32 dagenAow, dagenAnw, dagenWlz, dagenPeriode;
    PremieUitkomst verwacht;
};

// Each premium base is the smaller of the income and its limit. The result applies the rates to
// those bases, and the maximum applies them to the limits. AOW/ANW and Wlz are added first and
// truncated once: 1563.7756 + 1395.4224 = 2959.198 gives 2959, while truncating each part would
// give 2958. Reduced rates are cut to two decimals beforehand: 0.1 x 120/180 = 0.0667 becomes
// 0.06, not 0.07.
TEST(FiscDatBox1, BelastingEnPremie) {
    const PremieGeval gevallen[] = {
        // Whole year: 30000 x 27.65% = 8295; the maximum 34712 x 27.65% = 9597.868; Wlz 30000 x 9.65%.
        {"heel jaar", 30000, 0, 50, 50, 0, 0, 0, "", "0101-3112", "0101-3112", 360, 360, 360, 360,
         {8295, 9597, 2895, 30000, 30000, 34712, 34712, 30000, 30000, 17.9, 0.1, 9.65}},
        // State-pension month 4, reference date 30-06-2020: 3 x 30 / 180 days (30/360 from 1 January, both days
        // included), AOW 17.9 x 90/180 = 8.95%; 30000 x 18.70% = 5610; 34712 x 18.70% = 6491.144.
        {"aow maand 4", 30000, 0, 65, 64, 4, 0, 0, "30062020", "", "", 0, 0, 0, 0,
         {5610, 6491, 2895, 30000, 30000, 34712, 34712, 30000, 30000, 8.95, 0.1, 9.65}},
        // Month 7 with a reference date in 2020 at year end: 6 x 30 / 360 = 0.5, AOW 8.95%; 18.7%.
        {"aow maand 7", 30000, 0, 65, 64, 7, 0, 0, "31122020", "", "", 0, 0, 0, 0,
         {5610, 6491, 2895, 30000, 30000, 34712, 34712, 30000, 30000, 8.95, 0.1, 9.65}},
        // A reference date outside 2020 counts the whole 360 days.
        {"aow maand 7 geen datum", 30000, 0, 65, 64, 7, 0, 0, "", "", "", 0, 0, 0, 0,
         {5610, 6491, 2895, 30000, 30000, 34712, 34712, 30000, 30000, 8.95, 0.1, 9.65}},
        // Month 1: no whole month before it, so no AOW premium: 30000 x 9.75%.
        {"aow maand 1", 30000, 0, 65, 64, 1, 0, 0, "", "", "", 0, 0, 0, 0,
         {2925, 3384, 2895, 30000, 30000, 34712, 34712, 30000, 30000, 0.0, 0.1, 9.65}},
        {"boven aow", 30000, 0, 66, 65, 0, 0, 0, "", "", "", 0, 0, 0, 0,
         {2925, 3384, 2895, 30000, 30000, 34712, 34712, 30000, 30000, 0.0, 0.1, 9.65}},
        // Part of the year, January to June: limit 34712 x 180/360 = 17356; premium income 40000 - 5000;
        // maximum = result = 17356 x 18% + 17356 x 9.65% = 3124.08 + 1674.854 = 4798.934; Wlz 1674.854.
        {"deel jaar", 40000, 5000, 50, 50, 0, 2, 2, "", "0101-3006", "0101-3006", 180, 180, 180, 180,
         {4798, 4798, 1674, 35000, 35000, 17356, 17356, 17356, 17356, 17.9, 0.1, 9.65}},
        // Part of the year with days insured: AOW 90/180 (state-pension age), ANW 120/180 -> 0.06%,
        // Wlz 150/180 -> 8.04%. Result 15000 x 9.01% + 15000 x 8.04% = 2557.5; maximum over 17356:
        // 1563.7756 + 1395.4224 = 2959.198.
        {"deel jaar dagen", 15000, 0, 65, 64, 7, 2, 2, "31122020", "0101-3006", "0101-3006", 90, 120, 150, 180,
         {2557, 2959, 1206, 15000, 15000, 17356, 17356, 15000, 15000, 8.95, 0.06, 8.04}},
        {"geen premie", 30000, 0, 50, 50, 0, 1, 1, "", "", "", 0, 0, 0, 360,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 17.9, 0.1, 9.65}},
        // No AOW/ANW premium, Wlz for the whole year: 30000 x 9.65%; maximum 34712 x 9.65% = 3349.708.
        {"alleen wlz", 30000, 0, 50, 50, 0, 1, 0, "", "", "", 0, 0, 0, 360,
         {2895, 3349, 2895, 0, 30000, 0, 34712, 0, 30000, 17.9, 0.1, 9.65}},
    };
    for (const auto& g : gevallen) {
        // The checks below carry no message of their own; this adds the name of the row to a
        // failure.
        SCOPED_TRACE(g.naam);
        PremieUitkomst u{};
        // The three rates come first among the outputs, followed by eight amounts of one type.
        // Swapping two of those amounts would still compile, and in rows where AOW/ANW and Wlz
        // have equal figures it would not even show.
        u.resultaat = BerekenBelastingEnPremie(
            g.inkomen, g.uitgezonderd, g.leeftijdSchijf, g.leeftijdAow, g.maand, g.soortAowAnw, g.soortWlz, g.datum,
            g.periodeAowAnw, g.periodeWlz, g.dagenAow, g.dagenAnw, g.dagenWlz, g.dagenPeriode, u.aow, u.anw, u.wlz,
            u.maximaal, u.wlzPremie, u.inkomenAowAnw, u.inkomenWlz, u.grensAowAnw, u.grensWlz, u.basisAowAnw,
            u.basisWlz);
        const auto& v = g.verwacht;
        // In the part-year row with an income of 40000 the result equals the maximum, because the
        // base of 35000 is already held to the limit of 17356.
        EXPECT_EQ(u.resultaat, v.resultaat);
        EXPECT_EQ(u.maximaal, v.maximaal);
        EXPECT_EQ(u.wlzPremie, v.wlzPremie);
        EXPECT_EQ(u.inkomenAowAnw, v.inkomenAowAnw);
        EXPECT_EQ(u.inkomenWlz, v.inkomenWlz);
        EXPECT_EQ(u.grensAowAnw, v.grensAowAnw);
        EXPECT_EQ(u.grensWlz, v.grensWlz);
        // With the income at 30000 and the limit at 34712 the base is the income; with 35000
        // against 17356 it is the limit. When no premium is due, income, limit and base are all 0.
        EXPECT_EQ(u.basisAowAnw, v.basisAowAnw);
        EXPECT_EQ(u.basisWlz, v.basisWlz);
        // The reduced rates come from a division, such as 17.9 x 90/180, so a difference of a few
        // units in the last place is accepted here, while the amounts above must match exactly.
        EXPECT_DOUBLE_EQ(u.aow, v.aow);
        EXPECT_DOUBLE_EQ(u.anw, v.anw);
        EXPECT_DOUBLE_EQ(u.wlz, v.wlz);
    }
}

// The month counts only at age 64: at 63 the fraction is 1 even with month 5, and at 65 it is 0.
// Month 0 at age 64 means no state-pension month is known and also gives the full year.
TEST(FiscDatBox1, AowJaarfractie) {
    EXPECT_EQ(AowJaarfractie(63, 5, ""), 1);
    EXPECT_EQ(AowJaarfractie(64, 0, ""), 1);
    EXPECT_EQ(AowJaarfractie(65, 0, ""), 0);
    // Six whole months precede month 7, and a date in 2019 leaves the divisor at 360: 180/360 =
    // 0.5.
    EXPECT_EQ(AowJaarfractie(64, 7, "01012019"), 0.5L);
    // Three months before the state-pension month of the 180 days to 30 June.
    EXPECT_EQ(AowJaarfractie(64, 4, "30062020"), 0.5L);
    // A reference date of 1 January counts that one day, which lies before the state-pension month: 1.
    EXPECT_EQ(AowJaarfractie(64, 4, "01012020"), 1);
    // A reference date that is no date of 2020 counts no days: 360 instead.
    EXPECT_EQ(AowJaarfractie(64, 4, "31022020"), 90.0L / 360);
    // The fraction is at most 1.
    EXPECT_EQ(AowJaarfractie(64, 12, "15022020"), 1);
}

// The credit is 2711 less the phase-out, which is 5.672% of the income above 20711 plus a margin
// of 0.001, truncated and held at 2711. Credit and phase-out therefore add up to 2711 in every
// row, and the credit does not drop below 0 at an income of 100000.
TEST(FiscDatBox1, AlgemeneHeffingskorting) {
    struct Geval {
        Int32 inkomen, korting, afbouw;
    } gevallen[] = {
        {0, 2711, 0},         {20711, 2711, 0},     {20712, 2711, 0},  // 0.05672 + 0.001
        {20729, 2710, 1},                                               // 18 x 5.672% = 1.02096
        {40000, 1617, 1094},                                            // 19289 x 5.672% = 1094.07208
        {68507, 1, 2710},                                               // 47796 x 5.672% = 2710.98912
        {68508, 0, 2711},                                               // 2711.04584
        {100000, 0, 2711},
    };
    for (const auto& g : gevallen) {
        // Starting at -1 exposes a call that leaves the phase-out unassigned, which a start of 0
        // would hide in the rows that expect 0.
        Int32 afbouw = -1;
        EXPECT_EQ(AlgemeneHeffingskorting(g.inkomen, afbouw), g.korting) << g.inkomen;
        EXPECT_EQ(afbouw, g.afbouw) << g.inkomen;
    }
    EXPECT_EQ(AlgemeneHeffingskortingAfbouwgrens(), 20711);
    EXPECT_EQ(MaxAlgemeneHeffingskorting(), 2711);
    EXPECT_EQ(AlgemeneHeffingskortingAfbouwPercentage(), 5.672L);
}

// The credit builds up in three steps, each rounded up by adding 0.999 and truncating, with totals
// capped at 279, 3595 and the maximum. For 30000 that is 279 + 3316 + 142 = 3737. Above 34954 the
// phase-out is truncated instead, so both roundings favour the taxpayer: 50000 gives 3819 - 902 =
// 2917.
TEST(FiscDatBox1, Arbeidskorting) {
    struct Geval {
        Int32 inkomen, korting, afbouw;
    } gevallen[] = {
        {0, 0, 0},
        {1, 1, 0},          // 0.02812 rounded up with 0.999
        {9921, 279, 0},     // 278.97852 -> 279, the first cap
        {9922, 280, 0},     // + 0.28812 -> 1
        {21426, 3594, 0},   // 11505 x 28.812% = 3314.8206 -> 3315
        {21427, 3595, 0},   // 11506 x 28.812% = 3315.10872 -> 3316, the second cap
        {21430, 3595, 0},
        {30000, 3737, 0},   // 8570 x 1.656% = 141.9192 -> 142
        {34954, 3819, 0},
        {34955, 3819, 0},   // 0.06 truncated
        {34971, 3818, 1},   // 17 x 6% = 1.02
        {50000, 2917, 902}, // 15046 x 6% = 902.76
        {98620, 0, 3819},   // 63666 x 6% = 3819.96, capped
        {100000, 0, 3819},
    };
    for (const auto& g : gevallen) {
        Int32 afbouw = -1;
        EXPECT_EQ(Arbeidskorting(g.inkomen, 3819, afbouw), g.korting) << g.inkomen;
        EXPECT_EQ(afbouw, g.afbouw) << g.inkomen;
    }
    Int32 afbouw;
    // The second argument caps the built-up credit of 3737. The 1989 used here is what
    // MaxArbeidskorting returns from age 65.
    EXPECT_EQ(Arbeidskorting(30000, 1989, afbouw), 1989);
    EXPECT_EQ(ArbeidskortingAfbouwgrens(), 34954);
    EXPECT_EQ(ArbeidskortingAfbouwPercentage(), 6.0L);
    EXPECT_EQ(ArbeidskortingMaximum(), 3819);
    // Starts at 0 so that the check on 28.812 fails if the call does not write its output.
    long double perc = 0;
    EXPECT_EQ(ArbeidskortingMaximumMetPercentage(perc), 3819);
    EXPECT_EQ(perc, 28.812L);
}

// Without AOW premium the maximum loses the AOW share of the combined rate. At age 64 that loss
// counts for (12 - month)/12, so month 7 gives 5/12, unlike AowJaarfractie, where month 7 stands
// for half a year. The loss is truncated before it is subtracted: 3819 - 1677 = 2142 for month 1.
TEST(FiscDatBox1, MaxArbeidskorting) {
    // 3819 x 17.9 / 37.35 = 1830.257...
    struct Geval {
        Int32 leeftijd, maand, maximum;
    } gevallen[] = {
        {63, 5, 3819}, {64, 0, 3819},
        {64, 1, 2142},   // x 11/12 = 1677.74
        {64, 7, 3057},   // x 5/12 = 762.61
        {64, 12, 3819},  // x 0/12
        {65, 0, 1989},   {65, 7, 1989}, {70, 0, 1989},
    };
    for (const auto& g : gevallen) EXPECT_EQ(MaxArbeidskorting(g.leeftijd, g.maand), g.maximum) << g.leeftijd;
}

TEST(FiscDatBox1, KleineKortingen) {
    // The credit is 11.45% of the income above 5072, rounded up, so the first euro over the
    // threshold already yields 1. The cap is 2881.
    EXPECT_EQ(Combinatiekorting(5072, 0), 0);
    EXPECT_EQ(Combinatiekorting(5073, 0), 1);
    EXPECT_EQ(Combinatiekorting(10000, 0), 565);   // 4928 x 11.45% = 564.256
    EXPECT_EQ(Combinatiekorting(30000, 0), 2855);  // 24928 x 11.45% = 2854.256
    EXPECT_EQ(Combinatiekorting(30233, 0), 2881);  // 2880.9345
    EXPECT_EQ(Combinatiekorting(30234, 0), 2881);  // 2881.049, capped
    EXPECT_EQ(Combinatiekorting(3000, 1), 0);

    // The phase-out of 15% above 37372 is truncated, so one euro over the limit (0.15) costs
    // nothing. At 60000 it would come to 3394, more than the credit, and the result stays at 0.
    EXPECT_EQ(OuderenkortingBerekend(37372), 1622);
    EXPECT_EQ(OuderenkortingBerekend(37373), 1622);
    EXPECT_EQ(OuderenkortingBerekend(40000), 1228);  // 2628 x 15% = 394.2
    EXPECT_EQ(OuderenkortingBerekend(48179), 1);     // 10807 x 15% = 1621.05
    EXPECT_EQ(OuderenkortingBerekend(48186), 0);     // 1622.1
    EXPECT_EQ(OuderenkortingBerekend(60000), 0);
    EXPECT_EQ(Ouderenkorting(), 1622);
    EXPECT_EQ(OuderenkortingGrens(), 37372);

    EXPECT_EQ(Levensloopkorting(1000, 0, 6), 1000);
    // 2000 - 500 would leave 1500, so the 814 comes from a ceiling and not from the subtraction
    // alone. Nothing left, or a negative amount, gives 0.
    EXPECT_EQ(Levensloopkorting(2000, 500, 6), 814);
    EXPECT_EQ(Levensloopkorting(2000, 2000, 6), 0);
    EXPECT_EQ(Levensloopkorting(-5, 0, 6), 0);

    // Rounded up: 10001 x 0.7% = 70.007 becomes 71. The same goes for 20% of 1001, where 200.2
    // becomes 201.
    EXPECT_EQ(GroenBeleggenKorting(10000), 70);
    EXPECT_EQ(GroenBeleggenKorting(10001), 71);
    EXPECT_EQ(GroenBeleggenKorting(-5), 0);
    EXPECT_EQ(TwintigProcent(1000), 200);
    EXPECT_EQ(TwintigProcent(1001), 201);
    Int32 vlag = -1;
    // Born before 1963, the whole amount counts and the flag is 0; from 1 January 1963 it is 20%,
    // rounded up, and the flag is 1. The two dates lie on either side of that change.
    EXPECT_EQ(TwintigProcentTotDatum(1001, "31121962", vlag), 1001);
    EXPECT_EQ(vlag, 0);
    EXPECT_EQ(TwintigProcentTotDatum(1001, "01011963", vlag), 201);
    EXPECT_EQ(vlag, 1);
    // No birth date, or one that cannot be, is no one born before 1963.
    for (const char* Datum : {"", "00001950", "31021950"}) {
        EXPECT_EQ(TwintigProcentTotDatum(1001, Datum, vlag), 201) << Datum;
        EXPECT_EQ(vlag, 1) << Datum;
    }

    Int32 overschot;
    // The 800 above the threshold of 200 splits into the 400 returned, the 100 passed in and a
    // surplus of 300; the first two together fill the ceiling of 500. An amount below the
    // threshold gives 0 for both and not a negative surplus.
    EXPECT_EQ(VerdeelOverDrempel(1000, 200, 500, 100, overschot), 400);
    EXPECT_EQ(overschot, 300);
    EXPECT_EQ(VerdeelOverDrempel(100, 200, 500, 0, overschot), 0);
    EXPECT_EQ(overschot, 0);
}

// Split credits are fractions of a euro, and a different order of multiplying and dividing can
// change their last digits. This margin absorbs that but is far too small to hide a wrong rate or
// a rounded amount.
constexpr long double kEps = 1e-9L;

TEST(FiscDatBox1, HeffingskortingenWerkende) {
    THeffingskortingRecord r;
    // A record full of 99 shows whether the calculation writes rows for credits that do not apply;
    // those have to come out as 0, not keep their old contents.
    for (auto& rij : r) rij.fill(99);
    // The arguments are positional and mostly plain integers. In this call the 10000 leads to the
    // green credit of 70, the 1000, 0, 6 to the life-course credit of 1000, and the true switches
    // on the combination credit.
    BerekenHeffingskortingen(r, "15061970", "31122020", 30000, 0, 30000, 50, 0, 10000, 0, 1000, 0, 6, 0, 0, 0,
                             30000, 0, true, 0, 0, 0, false, false);
    EXPECT_EQ(r[hkrAlgemeen][hkTotaal], 2185);  // 2711 - 526 (9289 x 5.672%)
    // The phase-out rows and the row with the maximum inform only: their amounts stay out of the
    // sums in row 14.
    EXPECT_EQ(r[hkrAfbouwAlgemeen][hkTotaal], 526);
    EXPECT_EQ(r[hkrArbeid][hkTotaal], 3737);
    EXPECT_EQ(r[hkrAfbouwArbeid][hkTotaal], 0);
    EXPECT_EQ(r[hkrCombinatie][hkTotaal], 2855);
    EXPECT_EQ(r[hkrGroen][hkTotaal], 70);
    EXPECT_EQ(r[hkrLevensloop][hkTotaal], 1000);
    EXPECT_EQ(r[hkrMaxArbeid][hkTotaal], 3819);
    for (int rij : {2, 4, 5, 6, 7, 8, 9, 11}) EXPECT_EQ(r[rij][hkTotaal], 0) << rij;
    EXPECT_EQ(r[2][hkBelasting], 0);  // cleared

    // Rows under state-pension age: the 37.35 ratios.
    const auto& a = r[hkrAlgemeen];
    // The tax, AOW/ANW and Wlz shares use 9.70 + 18.00 + 9.65 = 37.35 as divisor, so together they
    // make up the full credit. The AOW and ANW columns split the 18.00 once more and must not be
    // added on top.
    EXPECT_NEAR(a[hkBelasting], 2185 * 9.70L / 37.35L, kEps);
    EXPECT_NEAR(a[hkAowAnw], 2185 * 18.00L / 37.35L, kEps);
    EXPECT_NEAR(a[hkAow], 2185 * 17.90L / 37.35L, kEps);
    EXPECT_NEAR(a[hkAnw], 2185 * 0.10L / 37.35L, kEps);
    EXPECT_NEAR(a[hkWlz], 2185 * 9.65L / 37.35L, kEps);
    // Exact equality is possible because the premium part equals the total less the tax part;
    // adding up the separate premium shares could differ in the last digit.
    EXPECT_EQ(a[hkPremie], a[hkTotaal] - a[hkBelasting]);
    // The applied columns start out equal to the split. BeperkHeffingskortingen lowers them later.
    EXPECT_EQ(a[hkToegepastBelasting], a[hkBelasting]);
    EXPECT_EQ(a[hkToegepastAow], a[hkAow]);
    EXPECT_EQ(a[hkToegepastAnw], a[hkAnw]);
    EXPECT_EQ(a[hkToegepastWlz], a[hkWlz]);

    // Rows 10 and 12: the 19.45 ratios, no AOW part.
    for (int rij : {hkrGroen, hkrLevensloop}) {
        const long double t = r[rij][hkTotaal];
        EXPECT_NEAR(r[rij][hkBelasting], t * 9.70L / 19.45L, kEps);
        EXPECT_NEAR(r[rij][hkAnw], t * 0.10L / 19.45L, kEps);
        EXPECT_NEAR(r[rij][hkAowAnw], t * 0.10L / 19.45L, kEps);
        EXPECT_NEAR(r[rij][hkWlz], t * 9.65L / 19.45L, kEps);
        EXPECT_EQ(r[rij][hkAow], 0);
    }
    // A fixed figure, 1000 x 9.70 / 19.45, checks the split apart from the expressions used above.
    EXPECT_NEAR(r[hkrLevensloop][hkBelasting], 498.7146529562982L, kEps);

    // Row 14: sums over rows 0-12 (credits of 2185 + 3737 + 2855 on 37.35 and 70 + 1000 on 19.45).
    EXPECT_NEAR(r[hkrTotalen][hkBelasting], 8777 * 9.70L / 37.35L + 1070 * 9.70L / 19.45L, kEps);
    EXPECT_NEAR(r[hkrTotalen][hkWlz], 8777 * 9.65L / 37.35L + 1070 * 9.65L / 19.45L, kEps);
    EXPECT_NEAR(r[hkrTotalen][hkAow], 8777 * 17.90L / 37.35L, kEps);
    // The row of sums fills the split columns but leaves its total column at 0, so the sum of the
    // credits cannot be read from there.
    EXPECT_EQ(r[hkrTotalen][hkTotaal], 0);

    // Row 16: 3819 split in whole euros: 991.8 -> 992, 1840.5 -> 1840 (1840.48), 1830.26, 10.22, 986.70.
    const auto& m = r[hkrMaxArbeid];
    EXPECT_EQ(m[hkBelasting], 992);
    EXPECT_EQ(m[hkAowAnw], 1840);
    EXPECT_EQ(m[hkAow], 1830);
    EXPECT_EQ(m[hkAnw], 10);
    EXPECT_EQ(m[hkWlz], 987);
    // The premium follows from the rounded tax part: 3819 - 992 = 2827.
    EXPECT_EQ(m[hkPremie], 2827);
    EXPECT_EQ(m[hkToegepastBelasting], 992);
}

TEST(FiscDatBox1, HeffingskortingenAfbouwInEuros) {
    THeffingskortingRecord r;
    BerekenHeffingskortingen(r, "", "", 50000, 0, 50000, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50000, 0, false, 0, 0, 0,
                             false, false);
    const auto& f = r[hkrAfbouwArbeid];
    EXPECT_EQ(f[hkTotaal], 902);
    EXPECT_EQ(f[hkBelasting], 234);  // 234.25
    // Each column is rounded to the nearest euro by itself, so the parts need not add up: AOW 432
    // and ANW 2 make 434, while their joint column holds 435 from 434.70.
    EXPECT_EQ(f[hkAowAnw], 435);     // 434.70
    EXPECT_EQ(f[hkAow], 432);        // 432.28
    EXPECT_EQ(f[hkAnw], 2);          // 2.41
    EXPECT_EQ(f[hkWlz], 233);        // 233.05
    EXPECT_EQ(f[hkPremie], 668);
    EXPECT_EQ(r[hkrArbeid][hkTotaal], 2917);
    EXPECT_EQ(r[hkrCombinatie][hkTotaal], 0);  // flag not set
}

TEST(FiscDatBox1, HeffingskortingenOuderen) {
    THeffingskortingRecord r;
    // Above state-pension age: elderly credit 1622 - 394 and the single elderly credit.
    BerekenHeffingskortingen(r, "", "", 0, 0, 40000, 65, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20000, 0, false, 0, 0, 0, true,
                             true);
    EXPECT_EQ(r[hkrOuderen][hkTotaal], 1228);
    EXPECT_EQ(r[hkrAlleenstaandeOuderen][hkTotaal], 436);
    // The last flag is set, but at 65 it yields no credit for the young disabled; the same flag
    // does at age 40 below.
    EXPECT_EQ(r[hkrJonggehandicapten][hkTotaal], 0);
    EXPECT_EQ(r[hkrAlgemeen][hkTotaal], 2711);
    EXPECT_EQ(r[hkrArbeid][hkTotaal], 0);
    EXPECT_NEAR(r[hkrOuderen][hkBelasting], 1228 * 9.70L / 19.45L, kEps);
    EXPECT_NEAR(r[hkrAlleenstaandeOuderen][hkWlz], 436 * 9.65L / 19.45L, kEps);
    EXPECT_EQ(r[hkrOuderen][hkAow], 0);

    // Reaching state-pension age in the year: only with a month.
    BerekenHeffingskortingen(r, "", "", 0, 0, 30000, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20000, 0, false, 0, 0, 0, true,
                             false);
    EXPECT_EQ(r[hkrOuderen][hkTotaal], 0);
    EXPECT_EQ(r[hkrAlleenstaandeOuderen][hkTotaal], 0);
    // Only the month differs from the call before. The income of 30000 is under 37372, so the
    // elderly credit is not phased out.
    BerekenHeffingskortingen(r, "", "", 0, 0, 30000, 64, 0, 0, 7, 0, 0, 0, 0, 0, 0, 20000, 0, false, 0, 0, 0, true,
                             false);
    EXPECT_EQ(r[hkrOuderen][hkTotaal], 1622);
    EXPECT_EQ(r[hkrAlleenstaandeOuderen][hkTotaal], 436);

    // Young disabled, under state-pension age: the 37.35 ratios.
    BerekenHeffingskortingen(r, "", "", 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20000, 0, false, 0, 0, 0, false,
                             true);
    EXPECT_EQ(r[hkrJonggehandicapten][hkTotaal], 749);
    EXPECT_NEAR(r[hkrJonggehandicapten][hkAow], 749 * 17.90L / 37.35L, kEps);
    // The record still held 1622 from the previous call, so this also shows that a reused record
    // is cleared.
    EXPECT_EQ(r[hkrOuderen][hkTotaal], 0);
}

// The credits of inputs asked for before are handed out again: whatever the record held, and after
// more other inputs than are kept, the record is the one of the first request; a constant of the year
// belongs to the inputs.
TEST(FiscDatBox1, HeffingskortingenOpnieuwGevraagd) {
    // Every call starts from its own record filled with a given value, so a result that depends on
    // old contents shows up as a difference. Ages run from 50 to 69 and the flags alternate, which
    // covers both sets of ratios.
    auto bereken = [](int k, long double vul) {
        THeffingskortingRecord r;
        for (auto& rij : r) rij.fill(vul);
        // Work income 20,113 + 1,000 k: 40 distinct requests, over twice what is kept.
        BerekenHeffingskortingen(r, "", "", 20113 + 1000 * k, 0, 20113 + 1000 * k, 50 + k % 20, 0, 100 * k, 0, 0, 0,
                                 0, 0, 0, 0, 20113 + 1000 * k, 0, k % 2 == 1, 0, 0, 0, false, k % 3 == 0);
        return r;
    };
    std::vector<THeffingskortingRecord> eerste;
    for (int k = 0; k < 40; ++k) eerste.push_back(bereken(k, 99));
    for (int k = 0; k < 40; ++k) EXPECT_EQ(bereken(k, -7.25L), eerste[k]) << k;  // each made again
    for (int k = 39; k >= 0; --k) EXPECT_EQ(bereken(k, 1e30L), eerste[k]) << k;  // the last kept ones first
    // k = 0: income 20,113 is below 20,711, so the general credit is the whole maximum 2711; the work
    // credit is min(trunc(20113 x 2.812% + 0.999), 279) = 279 plus trunc(10192 x 28.812% + 0.999) =
    // trunc(2936.519 + 0.999) = 2937, together 3216 (below 3595; no third step or phase-out).
    EXPECT_EQ(eerste[0][hkrAlgemeen][hkTotaal], 2711);
    EXPECT_EQ(eerste[0][hkrArbeid][hkTotaal], 3216);
    // Equal results on a repeated request would also come from handing out one record for
    // everything. Neighbouring requests must differ, which rules that out.
    for (int k = 1; k < 40; ++k) EXPECT_NE(eerste[k], eerste[k - 1]) << k;

    const Int32 maximum = AlgemeneHeffingskortingMaximum;
    // This is a global that other calculations in the process read as well, so it is put back
    // straight after the one call and before the checks.
    AlgemeneHeffingskortingMaximum = maximum + 100;
    const THeffingskortingRecord hoger = bereken(0, 99);
    AlgemeneHeffingskortingMaximum = maximum;
    // The income of 20113 has no phase-out, so the whole 100 comes through: 2711 + 100. A record
    // kept under the old maximum would still show 2711.
    EXPECT_EQ(hoger[hkrAlgemeen][hkTotaal], 2811);
    // The reverse also has to hold: once the maximum is restored, the record made with 2811 may
    // not come back.
    EXPECT_EQ(bereken(0, 99), eerste[0]);
}

TEST(FiscDatBox1, BeperkHeffingskortingen) {
    THeffingskortingRecord r;
    BerekenHeffingskortingen(r, "", "", 30000, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30000, 0, false, 0, 0, 0, false,
                             false);
    // The limit changes the record in place, so a copy is needed to compare with.
    const THeffingskortingRecord voor = r;
    // The limit of 5000 is below the 2185 + 3737 = 5922 of both credits together and still changes
    // nothing, so the credits are not limited as one sum.
    BeperkHeffingskortingen(5000, r);  // above the applied parts' sum 3737: unchanged
    EXPECT_EQ(r, voor);
    BeperkHeffingskortingen(1000, r);
    const auto& a = r[hkrArbeid];
    // The applied parts are scaled down in their old proportions until they add up to 1000.
    EXPECT_NEAR(a[hkToegepastBelasting], 1000 * 9.70L / 37.35L, kEps);
    EXPECT_NEAR(a[hkToegepastAow], 1000 * 17.90L / 37.35L, kEps);
    EXPECT_NEAR(a[hkToegepastAnw], 1000 * 0.10L / 37.35L, kEps);
    EXPECT_NEAR(a[hkToegepastWlz], 1000 * 9.65L / 37.35L, kEps);
    // Only the applied columns shrink. The original split and the sums in row 14 keep the
    // unlimited credits, so a reader has to pick the columns that suit the purpose.
    EXPECT_EQ(a[hkBelasting], voor[hkrArbeid][hkBelasting]);
    EXPECT_NEAR(r[hkrTotalen][hkBelasting], (2185 + 3737) * 9.70L / 37.35L, kEps);
}

}  // namespace
