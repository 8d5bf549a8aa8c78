// Allowances, the health-insurance contribution, the child budget and the assessment status of 2020.
#include <gtest/gtest.h>

#include "returndata/FiscDat.h"

namespace {

TEST(FiscDatToeslagen, ZorgtoeslagEenPersoon) {
    // toeslag holds the allowance for a whole year before months and wealth count, so it stays
    // 1250 where 12 months without or a wealth of 85768 brings the result to 0. vlag is 1 in the
    // row where wealth passes the limit; 85767 is the last amount that still pays. Code "v" scales
    // the premium by the fraction before the norm comes off: 0.5 x 1642 = 821.
    struct Geval {
        Int32 inkomen, maandenZonder, vermogen;
        const char* code;
        long double fractie;
        Int32 resultaat, standaard, norm, toeslag, vlag;
    } gevallen[] = {
        // 21431 x 1.83% = 392.1873; 1642 - 392.1873 = 1249.81 rounded.
        {21431, 0, 0, "", 0, 1250, 1642, 392, 1250, 0},
        {21431, 0, 85767, "", 0, 1250, 1642, 392, 1250, 0},
        {21431, 0, 85768, "", 0, 0, 1642, 392, 1250, 1},
        {21431, 3, 0, "", 0, 938, 1642, 392, 1250, 0},       // 9/12 x 1250 = 937.5 rounded up
        {21431, 12, 0, "", 0, 0, 1642, 392, 1250, 0},
        {21431, 0, 0, "n", 0, 0, 0, 0, 0, 0},
        {21431, 0, 0, "v", 0.5L, 429, 821, 392, 429, 0},    // 821 - 392.1873 = 428.81
        {21431, 0, 0, "v", 2, 1250, 1642, 392, 1250, 0},     // the fraction is at most 1
        // 392.1873 + 8569 x 13.55% = 1553.2868; 1642 - 1553.2868 = 88.71.
        {30000, 0, 0, "", 0, 89, 1642, 1553, 89, 0},
        // 392.1873 + 9069 x 13.55% = 1621.0368; 20.96 is below 24.
        {30500, 0, 0, "", 0, 0, 1642, 1621, 0, 0},
    };
    for (const auto& g : gevallen) {
        // The outputs start at -1, a value no expected column holds, so an output the function
        // leaves unwritten fails the checks below.
        Int32 standaard = -1, norm = -1, toeslag = -1, vlag = -1;
        EXPECT_EQ(BerekenToeslag(g.inkomen, g.maandenZonder, g.vermogen, g.code, g.fractie, standaard, norm, toeslag,
                                 vlag),
                  g.resultaat)
            << g.inkomen << " " << g.code;
        EXPECT_EQ(standaard, g.standaard);
        EXPECT_EQ(norm, g.norm);
        EXPECT_EQ(toeslag, g.toeslag);
        EXPECT_EQ(vlag, g.vlag);
    }
    Int32 norm;
    // The inner step on its own: with income equal to the threshold of 21431 the 13.55% part is
    // empty, and the norm is just 1.83% of 21431.
    EXPECT_EQ(ZorgtoeslagNaNormpremie(1642, 21431, 21431, 1.83L, 13.55L, norm), 1250);
    EXPECT_EQ(norm, 392);
}

TEST(FiscDatToeslagen, ZorgtoeslagPaar) {
    // The norm is reported without its decimals, but the allowance is worked out from the full
    // figure: 3284 - 1370.8429 gives 1913, where 3284 - 1370 would give 1914. At an income of
    // 40000 the norm is 887.2434 + 18569 x 13.55% = 3403.3429, above both premiums together, so
    // the allowance stops at 0 and does not go negative.
    struct Geval {
        Int32 inkomen, maandenZonder, vermogen;
        const char* codeA;
        const char* codeB;
        Int32 resultaat, premieA, premieB, personen, norm, toeslag, vlag;
    } gevallen[] = {
        // 21431 x 4.14% = 887.2434 + 3569 x 13.55% = 483.5995; 3284 - 1370.8429 = 1913.16.
        {25000, 0, 0, "", "", 1913, 1642, 1642, 1, 1370, 1913, 0},
        {25000, 0, 0, "", "n", 957, 1642, 0, 2, 1370, 1913, 0},  // twice one premium, halved: 956.5
        {25000, 0, 0, "n", "n", 0, 0, 0, 1, 0, 0, 0},
        {25000, 0, 85768, "", "", 0, 1642, 1642, 1, 1370, 1913, 1},
        {25000, 6, 0, "", "", 957, 1642, 1642, 1, 1370, 1913, 0},  // 6/12 x 1913 = 956.5 rounded up
        {40000, 0, 0, "", "", 0, 1642, 1642, 1, 3403, 0, 0},
    };
    for (const auto& g : gevallen) {
        Int32 a = -1, b = -1, personen = -1, norm = -1, toeslag = -1, vlag = -1;
        EXPECT_EQ(BerekenToeslagPaar(g.inkomen, g.maandenZonder, g.vermogen, g.codeA, g.codeB, 0, 0, a, b, personen,
                                     norm, toeslag, vlag),
                  g.resultaat)
            << g.inkomen << " " << g.codeA << g.codeB;
        EXPECT_EQ(a, g.premieA);
        EXPECT_EQ(b, g.premieB);
        // personen is 2 in the row where one of the two has code "n": the return value is then
        // halved to 957, while toeslag keeps the full 1913.
        EXPECT_EQ(personen, g.personen);
        EXPECT_EQ(norm, g.norm);
        EXPECT_EQ(toeslag, g.toeslag);
        EXPECT_EQ(vlag, g.vlag);
    }
}

TEST(FiscDatToeslagen, HuurtoeslagEigenBijdrage) {
    // At an income of 10000 the formula would give 63.75 + 23.42 + 16.94 = 104.10, so the minimum
    // of 232.65 applies. Results come in whole cents; the 1e-12 only has to absorb the cast from
    // long double to the double that EXPECT_NEAR takes.
    EXPECT_NEAR(static_cast<double>(HuurtoeslagEigenBijdrage(0, 10000, 30)), 232.65, 1e-12);
    EXPECT_EQ(HuurtoeslagEigenBijdrage(-1, 10000, 30), 0);
    // 6.37464e-7 x 20000^2 + 0.002341779776 x 20000 + 16.94 = 318.7612.
    EXPECT_NEAR(static_cast<double>(HuurtoeslagEigenBijdrage(0, 20000, 30)), 318.76, 1e-12);
    EXPECT_EQ(HuurtoeslagEigenBijdrage(0, 90801, 30), 0);  // above 4 x 22700
    // Several persons, 65 and over: 333.91125 - 110.27005 + 16.94 = 240.5812.
    EXPECT_NEAR(static_cast<double>(HuurtoeslagEigenBijdrage(1, 25000, 70)), 240.58, 1e-12);
    EXPECT_NEAR(static_cast<double>(HuurtoeslagEigenBijdrage(0, 18000, 70)), 230.83, 1e-12);
    EXPECT_NEAR(static_cast<double>(HuurtoeslagEigenBijdrage(2, 20000, 40)), 232.65, 1e-12);
}

TEST(FiscDatToeslagen, Kinderopvang) {
    long double tarief, uren;
    Int32 kosten;
    // Rate and hours are capped separately and then multiplied: 9.00 falls to 8.17 under code "d",
    // and 100 x 8.17 = 817. kosten keeps the uncapped bill, 100 x 9.00 = 900.
    EXPECT_EQ(BerekenFactorMetTarief("d", tarief, uren, 100, 100, 9.0L, kosten), 817);
    EXPECT_EQ(tarief, 8.17L);
    EXPECT_EQ(uren, 100);
    EXPECT_EQ(kosten, 900);
    // Under "h" 100 hours count for 70, and the rate of 6.00 is low enough to stay as it is.
    EXPECT_EQ(BerekenFactorMetTarief("h", tarief, uren, 100, 100, 6.0L, kosten), 420);  // 70 hours
    EXPECT_EQ(uren, 70);
    EXPECT_EQ(BerekenFactorMetTarief("", tarief, uren, 300, 300, 5.0L, kosten), 1150);  // 230 hours
    EXPECT_EQ(uren, 230);
    EXPECT_EQ(kosten, 1500);
    EXPECT_EQ(BerekenFactorMetTarief("b", tarief, uren, 100, 100, 7.5L, kosten), 491);  // 70 x 7.02
    EXPECT_EQ(tarief, 7.02L);

    // The second argument is matched against the upper end of a row: 26512 still finds 9560, and
    // 26513 drops to 9450. The last argument picks between two sets of figures, 3330 or 6760 for
    // the same 194136. A first argument of 7 finds a figure too, so it need not be cut to 1
    // beforehand.
    EXPECT_EQ(ZoekInDrempeltabel(0, 19890, true), 9600);
    EXPECT_EQ(ZoekInDrempeltabel(0, 26512, true), 9560);
    EXPECT_EQ(ZoekInDrempeltabel(0, 26512, false), 9570);
    EXPECT_EQ(ZoekInDrempeltabel(0, 26513, true), 9450);
    EXPECT_EQ(ZoekInDrempeltabel(0, 194136, true), 3330);
    EXPECT_EQ(ZoekInDrempeltabel(0, 194136, false), 6760);
    EXPECT_EQ(ZoekInDrempeltabel(1, 20302, false), 9600);
    EXPECT_EQ(ZoekInDrempeltabel(1, 52036, true), 8240);
    EXPECT_EQ(ZoekInDrempeltabel(7, 52037, true), 8090);
}

TEST(FiscDatToeslagen, KindgebondenBudget) {
    // The result is basis + b1216 + b1618 + alleen - vermindering, held at 0 or more. An income of
    // 60000 gives a reduction of 21819 x 6.75% = 1473 against a basis of 1185: the result is 0,
    // but both parts are still reported. Wealth above the limit, or no children, clears the parts
    // as well.
    struct Geval {
        Int32 inkomen, vermogen, onder12, tot16, tot18;
        bool alleenstaand;
        Int32 resultaat, basis, b1216, b1618, alleen, vermindering;
    } gevallen[] = {
        {21431, 0, 1, 0, 0, true, 4375, 1185, 0, 0, 3190, 0},
        {30000, 0, 2, 1, 1, false, 3461, 2784, 243, 434, 0, 0},  // four children: 2487 + 297
        {50000, 0, 2, 0, 0, false, 1392, 2190, 0, 0, 0, 798},    // 11819 x 6.75% = 797.78 rounded
        {60000, 0, 1, 0, 0, false, 0, 1185, 0, 0, 0, 1473},
        {55000, 0, 1, 0, 0, false, 50, 1185, 0, 0, 0, 1135},     // 16819 x 6.75% = 1135.28
        {55400, 0, 1, 0, 0, false, 0, 1185, 0, 0, 0, 1162},      // 23 is below 24
        {0, 0, 3, 0, 0, false, 2487, 2487, 0, 0, 0, 0},
        {21431, 116613, 1, 0, 0, true, 4375, 1185, 0, 0, 3190, 0},  // 30846 + 85767
        {21431, 116614, 1, 0, 0, true, 0, 0, 0, 0, 0, 0},
        {21431, 147459, 1, 0, 0, false, 1185, 1185, 0, 0, 0, 0},    // twice 30846 + 85767
        {21431, 147460, 1, 0, 0, false, 0, 0, 0, 0, 0, 0},
        {21431, 0, 0, 0, 0, true, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& g : gevallen) {
        Int32 basis = -1, b1216 = -1, b1618 = -1, alleen = -1, vermindering = -1;
        EXPECT_EQ(KindgebondenBudget2020(g.inkomen, g.vermogen, g.onder12, g.tot16, g.tot18, g.alleenstaand, 0, basis,
                                         b1216, b1618, alleen, vermindering),
                  g.resultaat)
            << g.inkomen << " " << g.vermogen;
        EXPECT_EQ(basis, g.basis);
        EXPECT_EQ(b1216, g.b1216);
        EXPECT_EQ(b1618, g.b1618);
        EXPECT_EQ(alleen, g.alleen);
        EXPECT_EQ(vermindering, g.vermindering);
    }
}

TEST(FiscDatToeslagen, BijdrageZvw) {
    EXPECT_EQ(MaxBijdrageinkomenZvw(), 57232);
    EXPECT_EQ(BijdrageZvwPercentage(10000), 545);
    Int32 ruimte, grondslag, bijdrage;
    // The return value is what was paid too much: 4000 - 3119 = 881. ruimte is the maximum income
    // less the first argument, and it caps the base.
    EXPECT_EQ(BijdrageZvw(0, 60000, 4000, ruimte, grondslag, bijdrage), 881);  // 57232 x 5.45% = 3119.14
    EXPECT_EQ(ruimte, 57232);
    EXPECT_EQ(grondslag, 57232);
    EXPECT_EQ(bijdrage, 3119);
    // Only 57232 - 50000 = 7232 of the 20000 still counts: 7232 x 5.45% = 394.14, so 500 - 394 =
    // 106 comes back.
    EXPECT_EQ(BijdrageZvw(50000, 20000, 500, ruimte, grondslag, bijdrage), 106);
    EXPECT_EQ(ruimte, 7232);
    EXPECT_EQ(bijdrage, 394);
    EXPECT_EQ(BijdrageZvw(0, 10000, 546, ruimte, grondslag, bijdrage), 0);  // 1 or less
    EXPECT_EQ(BijdrageZvw(0, 10000, 547, ruimte, grondslag, bijdrage), 2);
    // The first argument alone passes the maximum; the room stops at 0 instead of turning
    // negative, no contribution is due and the whole 547 is returned.
    EXPECT_EQ(BijdrageZvw(70000, 10000, 547, ruimte, grondslag, bijdrage), 547);
    EXPECT_EQ(ruimte, 0);

    // 671 / 6.7% = 10014.93: 10015.
    EXPECT_EQ(BijdrageinkomenUitWerkgeversheffing(0, 671), 10015);
    // A known income passed as first argument is kept while it lies within 10 of the computed
    // 10015: 10025 stays, 10026 is replaced.
    EXPECT_EQ(BijdrageinkomenUitWerkgeversheffing(10020, 671), 10020);
    EXPECT_EQ(BijdrageinkomenUitWerkgeversheffing(10025, 671), 10025);
    EXPECT_EQ(BijdrageinkomenUitWerkgeversheffing(10026, 671), 10015);
    EXPECT_EQ(BijdrageinkomenUitInhouding(0, 546), 10019);  // 10018.35
    EXPECT_FALSE(InhoudingBovenNorm(10, 100));
    EXPECT_TRUE(InhoudingBovenNorm(10000, 621));
    EXPECT_FALSE(InhoudingBovenNorm(10000, 619));
}

// A contribution stands for more income than 32 bits hold from 2,147,483,647 x 6,7 % = 143,881,404.35 (employer's
// rate) and x 5,45 % = 117,037,858.76 on: the income reckoned back is then the largest there is, never a range
// error, and the check names such a contribution. A minus mirrors it.
TEST(FiscDatToeslagen, EenBijdrageBovenElkInkomen) {
    struct Geval {
        Int32 bijdrage;
        bool hoog, boven;
    } gevallen[] = {
        {143881404, true, false},  {143881405, true, true},   {999999999, true, true},
        {-143881404, true, false}, {-143881405, true, true},  {117037858, false, false},
        {117037859, false, true},  {2000000000, false, true}, {671, true, false},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(BijdrageBovenElkInkomen(g.bijdrage, g.hoog), g.boven) << g.bijdrage << " " << g.hoog;
        // The income is computed for rows below the limit too, so an exception there also fails
        // the test.
        const Int32 inkomen =
            g.hoog ? BijdrageinkomenUitWerkgeversheffing(0, g.bijdrage) : BijdrageinkomenUitInhouding(0, g.bijdrage);
        if (g.boven) {
            // The smallest 32-bit value is written as a subtraction because 2147483648 does not
            // fit an int literal.
            EXPECT_EQ(inkomen, g.bijdrage > 0 ? 2147483647 : -2147483647 - 1) << g.bijdrage;
        }
    }
    // 143,881,404 / 6,7 % = 2,147,483,641.79: 2,147,483,642.
    EXPECT_EQ(BijdrageinkomenUitWerkgeversheffing(0, 143881404), 2147483642);
}

TEST(FiscDatToeslagen, AanslagStatus) {
    // A positive saldo is charged only above the limit of 47, and a refund is paid from 16 on.
    // gekozenGeen drops the charge but leaves the refund of -16 standing. With a nonzero teruggaaf
    // a saldo of 10, far below the limit, is still charged, with status 6. bijzonder lets the code
    // lower the limit, so 47 is charged under "1" but not under "0".
    struct Geval {
        Int32 teruggaaf, gekozenGeen, saldo;
        bool bijzonder;
        const char* code;
        Int32 status, resultaat;
    } gevallen[] = {
        {0, 0, 0, false, "", 1, 0},     {0, 0, 47, false, "", 1, 0},   {0, 0, 48, false, "", 4, 48},
        {0, 0, 51, false, "", 4, 51},   {0, 0, 52, false, "", 5, 52},  {0, 0, -1, false, "", 2, 0},
        {0, 0, -15, false, "", 2, 0},   {0, 0, -16, false, "", 3, -16}, {5, 0, 10, false, "", 6, 10},
        {0, 1, 48, false, "", 0, 0},    {0, 1, 52, false, "", 0, 0},   {0, 1, -16, false, "", 3, -16},
        {0, 0, 47, true, "1", 4, 47},   {0, 0, 46, true, "1", 1, 0},   {0, 0, 45, true, "x", 4, 45},
        {0, 0, 47, true, "0", 1, 0},
    };
    for (const auto& g : gevallen) {
        Int32 status = -1;
        EXPECT_EQ(BepaalAanslagStatus(g.teruggaaf, g.gekozenGeen, g.saldo, status, g.bijzonder, g.code), g.resultaat)
            << g.saldo;
        EXPECT_EQ(status, g.status) << g.saldo;
    }
    EXPECT_EQ(Aanslaggrens(), 47);
    EXPECT_EQ(TeruggaafDrempel(), 15);
    EXPECT_EQ(BovenAanslaggrens(47), 0);
    EXPECT_EQ(BovenAanslaggrens(48), 48);
    // Without the flag the code is ignored and the limit stays 47.
    EXPECT_EQ(AanslaggrensNaarSoort(false, "1"), 47);
    EXPECT_EQ(AanslaggrensNaarSoort(true, "0"), 47);
    EXPECT_EQ(AanslaggrensNaarSoort(true, "1"), 46);
    EXPECT_EQ(AanslaggrensNaarSoort(true, "2"), 45);
    EXPECT_EQ(AanslaggrensNaarSoort(true, ""), 44);

    // The text starts as "x" to show that it is overwritten; numbers outside the known statuses,
    // here 8 and -1, empty it.
    AnsiString t = "x";
    AanslagStatusTekst(0, t);
    EXPECT_EQ(t, "Geen aanslag (gekozen)");
    AanslagStatusTekst(7, t);
    EXPECT_EQ(t, "Aanslag (voorlopige teruggaaf foutief/te hoog)");
    AanslagStatusTekst(8, t);
    EXPECT_EQ(t, "");
    AanslagStatusTekst(-1, t);
    EXPECT_EQ(t, "");
}

}  // namespace
