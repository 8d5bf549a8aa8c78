#include "calculation/Aanslag.h"
#include "calculation/Belasting.h"
#include "calculation/Kolommen.h"
#include "calculation/Kortingen.h"
#include "calculation/tests/MigratieAangiften.h"
#include "calculation/tests/Proefaangiften.h"
#include "calculation/tests/RekenTestHulp.h"

using BelastingTest = RekenTest;
using KortingenTest = RekenTest;
using AanslagTest = RekenTest;

TEST_F(BelastingTest, TopRateFlagAndItem601) {
    for (int v = 0; v <= 2; ++v) T(v, 0, 430) = 100000;
    T(0, 0, 104) = 5000;
    T(1, 0, 104) = 5000;
    Periodeblok[0].Periode1 = Periodeblok[0].Periode2 = "0101-3112";
    BerekenBelasting();
    EXPECT_EQ(T(0, 0, 595), 0);
    EXPECT_EQ(T(0, 0, 596), 0);
    EXPECT_EQ(T(0, 0, 601), 100000);
    EXPECT_EQ(T(0, 0, 602), T(0, 0, 645) + T(0, 0, 646) + T(0, 0, 647));
    EXPECT_EQ(Periodeblok[0].Dagen1, 360);
    EXPECT_EQ(Periodeblok[0].DagenTotaal, 360);
    EXPECT_GT(PremiePercentages[0].Som, 0);
    EXPECT_DOUBLE_EQ(PremiePercentages[0].Som,
                     PremiePercentages[0].Aow + PremiePercentages[0].Anw + PremiePercentages[0].Wlz);
    // The card totals step sets the flag from the filer's code 12118 (BijzonderTariefSaldolijfrente below).
    ToptariefVlag[0] = true;
    BerekenBelasting();
    EXPECT_EQ(T(0, 0, 595), DeelInToptarief(100000, 5000));
    EXPECT_EQ(T(0, 0, 596), VijfenveertigProcent(T(0, 0, 595)));
    EXPECT_EQ(T(0, 0, 601), 100000 - T(0, 0, 595));
}

// The lump-sum annuity settlement of 20.000 on top of wages of 90.000, entered as the program enters it, with
// the filer's answer to the request for the special rate (code 12118). Box 1 taxable 110.000; the part above
// the top-rate limit 68.507 is 41.493, of which the settlement's 20.000 (item 595) is taxed at 45 %: 9.000
// (item 596). The rest, 90.000, by the 2020 tax brackets (tax without premiums): 34.712 x 9,70 % = 3.367,06;
// 33.795 x 37,35 % = 12.622,43; 21.493 x 49,50 % = 10.639,04; together 26.628 (item 602), and the box-1 tax
// 26.628 + 9.000 = 35.628 (item 599). Without the request 110.000 by the brackets: 3.367,06 + 12.622,43 +
// 41.493 x 49,50 % = 20.539,04; together 36.528. The filer's answer decides for the partner too.
TEST_F(BelastingTest, BijzonderTariefSaldolijfrente) {
    struct TGeval {
        const char* Naam;
        void (*Bouw)();
        int Persoon;
        Int32 Toptarief, VijfenveertigProcent, Box1;
    };
    const TGeval Gevallen[] = {
        {"Ja", proefaangiften::BouwSaldolijfrenteBijzonderTarief, 0, 20000, 9000, 35628},
        {"Nee", proefaangiften::BouwSaldolijfrenteGewoonTarief, 0, 0, 0, 36528},
        {"PartnerOpHetAntwoordVanDeAangever", proefaangiften::BouwSaldolijfrentePartnerBijzonderTarief, 1, 20000,
         9000, 35628},
    };
    for (const TGeval& g : Gevallen) {
        SCOPED_TRACE(g.Naam);
        g.Bouw();
        const int v = BerekeningsVariant[g.Persoon];
        EXPECT_EQ(T(v, g.Persoon, 104), 20000);
        EXPECT_EQ(T(v, g.Persoon, 430), 110000);
        EXPECT_EQ(T(v, g.Persoon, 595), g.Toptarief);
        EXPECT_EQ(T(v, g.Persoon, 596), g.VijfenveertigProcent);
        EXPECT_EQ(T(v, g.Persoon, 601), 110000 - g.Toptarief);
        EXPECT_EQ(T(v, g.Persoon, 599), g.Box1);
    }
}

TEST_F(BelastingTest, PremiumIncomeAndVariant2) {
    for (int v = 0; v <= 2; ++v) T(v, 0, 430) = 30000;
    T(2, 0, 430) = 10000;
    BerekenBelasting();
    EXPECT_EQ(T(0, 0, 676), 30000);
    EXPECT_TRUE(Box1Berekend[0][0]);
    EXPECT_EQ(T(2, 0, 697), T(0, 0, 697));
    T(0, 0, 682) = 1;
    BerekenBelasting();
    EXPECT_EQ(T(0, 0, 676), 0);
    EXPECT_FALSE(Box1Berekend[0][0]);
    EXPECT_TRUE(Box1Berekend[1][0]);  // item 682 lives in variant 0 until the fixed columns copy it
}

TEST_F(BelastingTest, Box2CorrectionAndBox3ForeignPart) {
    auto I = [](int n) -> Int32& { return T(0, 0, n); };
    I(430) = 40000;
    I(194) = 1000;
    BerekenBelasting();
    EXPECT_LE(I(610), I(605));
    EXPECT_EQ(I(199), 1000);
    EXPECT_EQ(I(615), 0);
    // Box 3: the foreign part is the whole box-3 tax, limited by what remains after item 548.
    I(443) = 10000;
    I(280) = 10000;
    I(543) = 100000;
    BerekenBelastingPersoon(0, 0);
    EXPECT_EQ(I(621), BelastingBox3(10000));
    EXPECT_EQ(I(560), NietNegatief(I(621) - I(548)));
    EXPECT_EQ(I(623), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(BoxVerhoudingen[0][0][8]), 0.8);  // 40000 of 50000
}

TEST_F(BelastingTest, AowDays) {
    Periodeblok[0].Dagen1 = 360;
    Periodeblok[0].Periode1 = "0101-3112";
    AowLeeftijd[0] = 64;
    AowMaand[0] = 7;
    BerekenAowDagen(0);
    EXPECT_EQ(Periodeblok[0].DagenVoorAow, 180);  // January to June
    // The days before the month: of the period, and none before January.
    const struct {
        const char* Periode;
        Int32 Maand, Dagen;
    } Gevallen[] = {{"0101-3112", 3, 60}, {"0107-3112", 7, 0}, {"0104-3112", 7, 90}, {"0101-3006", 8, 180},
                    {"0101-3112", 1, 0}};
    for (const auto& G : Gevallen) {
        Periodeblok[0].Periode1 = G.Periode;
        AowMaand[0] = G.Maand;
        BerekenAowDagen(0);
        EXPECT_EQ(Periodeblok[0].DagenVoorAow, G.Dagen) << G.Periode << " " << G.Maand;
    }
    AowLeeftijd[0] = 65;
    BerekenAowDagen(0);
    EXPECT_EQ(Periodeblok[0].DagenVoorAow, 0);
    AowLeeftijd[0] = 50;
    BerekenAowDagen(0);
    EXPECT_EQ(Periodeblok[0].DagenVoorAow, 360);
}

namespace {

// A hand-made credit row: total 1000 = tax 400 + AOW 300 + ANW 200 + Wlz 100; premium part 600.
THeffingskortingRecord Record() {
    THeffingskortingRecord r{};
    for (auto& rij : r) {
        rij[hkTotaal] = 1000;
        rij[hkBelasting] = 400;
        rij[hkAow] = 300;
        rij[hkAnw] = 200;
        rij[hkWlz] = 100;
        rij[hkPremie] = 600;
    }
    return r;
}

}  // namespace

TEST_F(KortingenTest, SplitByStatePensionAgeAndMonth) {
    struct Geval {
        Int32 leeftijd, maand;
        int rij;
        Int32 periodeVlag, soort;
        Int32 korting, premie, aow;
    };
    const Geval gevallen[] = {
        {40, 0, 100, 0, 0, 1000, 600, 300},  // taken whole
        {64, 0, 100, 0, 0, 1000, 600, 300},
        {65, 0, 100, 0, 0, 700, 300, 0},
        {65, 0, 107, 0, 0, 1000, 600, 300},  // rows 107, 108, 110 keep the AOW part
        {65, 0, 108, 0, 0, 1000, 600, 300},
        {65, 0, 110, 0, 0, 1000, 600, 300},
        {64, 7, 100, 0, 0, 850, 450, 150},   // AOW part for 6/12
        {40, 0, 100, 0, 1, 400, 599, 0},     // only the tax part remains
        {40, 0, 100, 1, 0, 1000, 599, 300},  // a period: the factors apply
    };
    for (const auto& g : gevallen) {
        AowLeeftijd[0] = g.leeftijd;
        AowMaand[0] = g.maand;
        THeffingskortingRecord r = Record();
        VerdeelKorting(0, 0, r, 481, g.rij, g.periodeVlag, 360, g.soort);
        EXPECT_EQ(T(0, 0, 481), g.korting) << g.leeftijd << " " << g.rij << " " << g.soort;
        EXPECT_EQ(T(0, 4, 481), g.premie) << g.leeftijd << " " << g.rij << " " << g.soort;
        EXPECT_EQ(T(0, 8, 481), g.aow) << g.leeftijd << " " << g.rij << " " << g.soort;
    }
}

TEST_F(KortingenTest, PartOfTheYearAndPeriodFactors) {
    THeffingskortingRecord r = Record();
    VerdeelKorting(0, 0, r, 481, 100, 1, 180, 0);
    EXPECT_EQ(T(0, 0, 481), 200 + 600);
    EXPECT_DOUBLE_EQ(static_cast<double>(r[0][hkToegepastBelasting]), 200);
    Periodeblok[0].DagenVoorAow = 180;
    Periodeblok[0].Dagen1 = 360;
    Periodeblok[0].Dagen2 = 0;
    r = Record();
    VerdeelKorting(0, 0, r, 481, 100, 0, 360, 2);
    EXPECT_EQ(T(0, 0, 481), 400 + 350);
    EXPECT_EQ(T(0, 8, 481), 150);
}

TEST_F(KortingenTest, EarnedIncomeCreditRaisedToItem53) {
    Kortingsblok[0].Geboortedatum = "01011980";
    for (int v = 0; v <= 2; ++v) T(v, 0, 637) = 1000;
    T(0, 0, 47) = 5000;
    BerekenKortingen(0, 0);
    const Int32 max = MaxArbeidskorting(40, 0);
    EXPECT_EQ(T(0, 0, 53), Kleinste(5000, max));
    EXPECT_LT(T(0, 0, 511), T(0, 0, 53));
    EXPECT_EQ(T(0, 0, 482), T(0, 0, 53));
    EXPECT_EQ(T(0, 0, 512), max);
    EXPECT_EQ(T(0, 0, 500), T(0, 0, 481) + T(0, 0, 482) + T(0, 0, 484) + T(0, 0, 491) + T(0, 0, 488) +
                                T(0, 0, 489) + T(0, 0, 490) + T(0, 0, 493));
    // Without tax the credits do not fit: 502 is all of them.
    EXPECT_EQ(T(0, 0, 502), T(0, 0, 500));
    EXPECT_EQ(T(0, 0, 503), 0);
    EXPECT_GT(Kortingstabel[0][0][hkrAlgemeen][hkTotaal], 0);  // the record is kept for the printouts
}

TEST_F(AanslagTest, PayoutWithoutPartnerOnlyClears) {
    T(1, 1, 456) = 5;
    T(2, 0, 507) = 6;
    BerekenKortingUitbetaling();
    EXPECT_EQ(T(1, 1, 456), 0);
    EXPECT_EQ(T(2, 0, 507), 0);
}

TEST_F(AanslagTest, PayoutNeedsLittleIncome) {
    PartnerAanwezig = 2;
    for (int v = 0; v <= 2; ++v) {
        T(v, 1, 466) = 2;
        T(v, 1, 51) = 101;
        T(v, 0, 505) = 3000;
    }
    BerekenKortingUitbetaling();
    EXPECT_EQ(T(0, 1, 450), 0);
    for (int v = 0; v <= 2; ++v) T(v, 1, 51) = 100;
    BerekenKortingUitbetaling();
    EXPECT_EQ(T(0, 1, 450), 1);
    EXPECT_EQ(T(0, 1, 456), 3000);
}

TEST_F(AanslagTest, Item773Limit) {
    for (Int32 verschil : {15, 16}) {
        T(0, 0, 625) = 5000;
        T(0, 0, 775) = 5000;
        T(0, 0, 776) = 5000 - verschil;
        VerdeelItem773();
        EXPECT_EQ(T(0, 0, 773), verschil == 15 ? 0 : 16);
    }
    EXPECT_EQ(T(1, 3, 773), 1);
}

TEST_F(AanslagTest, Item773GoesToOnePersonInVariant1) {
    PartnerAanwezig = 2;
    T(1, 0, 625) = 3000;
    T(1, 1, 625) = 2000;
    T(1, 0, 775) = 4000;
    T(1, 1, 775) = 4000;
    T(1, 1, 363) = 100;
    VerdeelItem773();
    EXPECT_EQ(T(1, 2, 773), 5000);
    EXPECT_EQ(T(1, 1, 773), 5000);
    EXPECT_EQ(T(1, 0, 773), 0);
}

TEST_F(AanslagTest, ZvwMaximumAndHalfYear) {
    auto I = [](int n) -> Int32& { return T(0, 0, n); };
    I(41) = 60000;
    BerekenZvw();
    EXPECT_EQ(I(721), 1);
    I(41) = 0;
    I(11) = 100000;
    BerekenZvw();
    EXPECT_EQ(I(721), 0);
    EXPECT_EQ(I(741), 57232);
    I(760) = 2000;  // contribution income already taxed
    BerekenZvw();
    EXPECT_EQ(I(741), 57232 - 2000 - 0);
    I(760) = 0;
    I(752) = 183;
    Periodeblok[0].DeelJaar = true;  // as the premium step sets it for a serviceman's 183 exempt days
    BerekenZvw();
    EXPECT_EQ(I(748), 28616);
    EXPECT_EQ(I(741), 28616);
    EXPECT_EQ(I(759), 1);
    EXPECT_EQ(T(2, 0, 746), I(746));
    EXPECT_EQ(T(1, 2, 746), I(746));
}

// The income-related Zvw contribution of a person insured for part of 2020, on whole returns entered as the
// program enters them (the premium page's "Deels" and its periods, the migration fields, the cards): the
// maximum contribution income of 57.232 is scaled by the insured part of the year, counted on a year of 360
// days (art. 43 lid 5 Zvw), and the wages already charged are taken off it; the contribution is 5,45 % of the
// lower of that and the income without withholding. Item 752 holds the days not insured of 366.
TEST_F(AanslagTest, ZvwOverHetVerzekerdeDeelVanHetJaar) {
    struct TGeval {
        const char* Naam;
        void (*Bouw)();
        Int32 NietVerzekerd, Maximum, Grondslag, Bijdrage;
    };
    const TGeval Gevallen[] = {
        // Insured 1 January - 31 July: 213 of 366 days, 153 not; 7 months of 30 days: 57.232 x 210 / 360 =
        // 33.385,33 -> 33.385; 20.000 from other work, no wages: min(33.385, 20.000) = 20.000; 5,45 % = 1.090.
        {"Emigrant", migratieaangiften::BouwEmigrantMetOverigWerk, 153, 33385, 20000, 1090},
        // The same with wages of 30.000: 33.385 - 30.000 = 3.385; 5,45 % = 184,48 -> 184.
        {"EmigrantMetLoon", migratieaangiften::BouwEmigrantMetOverigWerkEnLoon, 153, 33385, 3385, 184},
        // Insured 1 January - 30 June: 182 of 366 days, 184 not; 6 months of 30 days, the 30th of June included:
        // 57.232 x 180 / 360 = 28.616; 40.000 from other work: 28.616; 5,45 % = 1.559,57 -> 1.559.
        {"EmigrantEenJuli", migratieaangiften::BouwEmigrantEenJuliMetOverigWerk, 184, 28616, 28616, 1559},
        // Insured 1 April - 31 December: 275 of 366 days, 91 not; 9 months: 57.232 x 270 / 360 = 42.924;
        // 50.000 from other work: 42.924; 5,45 % = 2.339,36 -> 2.339.
        {"Immigrant", migratieaangiften::BouwImmigrantMetOverigWerk, 91, 42924, 42924, 2339},
        // Insured all year: nothing scaled; 20.000 x 5,45 % = 1.090.
        {"Ingezetene", migratieaangiften::BouwIngezeteneMetOverigWerk, 0, 57232, 20000, 1090},
        // Exempt as a soldier 1 January - 30 June: 182 days of 366, insured 184: 57.232 x 184 / 366 =
        // 28.772,37 -> 28.772; 50.000 from other work: 28.772; 5,45 % = 1.568,07 -> 1.568.
        {"Militair", migratieaangiften::BouwMilitairMetOverigWerk, 182, 28772, 28772, 1568},
    };
    for (const TGeval& g : Gevallen) {
        SCOPED_TRACE(g.Naam);
        g.Bouw();
        auto I = [](int n) { return T(0, 0, n); };
        EXPECT_EQ(I(752), g.NietVerzekerd);
        EXPECT_EQ(I(748), g.Maximum);
        EXPECT_EQ(I(741), g.Grondslag);
        EXPECT_EQ(I(742), g.Bijdrage);
        EXPECT_EQ(I(746), g.Bijdrage);
        // The balance of the assessments takes the contribution along, in every variant.
        for (int v = 0; v < AantalVarianten; ++v) {
            EXPECT_EQ(T(v, 0, 746), g.Bijdrage) << v;
            EXPECT_EQ(T(v, 0, 659), T(v, 0, 658) + g.Bijdrage) << v;
        }
    }
}

// The national-insurance premiums of a person insured for part of 2020 scale the first bracket's limit by the
// insured part of the year on 360 days. The emigrant of 1 July insured January to June, with 40.000 from other
// work: limit 34.712 x 180 / 360 = 17.356; his premium income 40.000, so the base is the limit; AOW 17,90 % +
// ANW 0,10 % + Wlz 9,65 % = 27,65 % of 17.356 = 4.798,93 -> 4.798, of which Wlz 1.674,85 -> 1.674.
TEST_F(AanslagTest, PremiumsOverTheInsuredPartOfTheYear) {
    migratieaangiften::BouwEmigrantEenJuliMetOverigWerk();
    ASSERT_EQ(BerekeningsVariant[0], 2);
    auto I = [](int n) { return T(2, 0, n); };
    EXPECT_EQ(Periodeblok[0].Dagen1, 180);
    EXPECT_EQ(Periodeblok[0].DagenTotaal, 180);
    EXPECT_EQ(I(712), 40000);  // premium income
    EXPECT_EQ(I(698), 17356);  // limit AOW/ANW
    EXPECT_EQ(I(699), 17356);  // limit Wlz
    EXPECT_EQ(I(687), 17356);  // base AOW/ANW
    EXPECT_EQ(I(675), 17356);  // base Wlz
    EXPECT_EQ(I(686), 1674);
    EXPECT_EQ(I(603), 4798);
}

// An immigrant of 1 January 2020 is resident the whole year: with wages of 30.000 in his Dutch period, asked whether
// he was insured he answered "Deels" and typed the whole year, 0101-3112, which the premium step keeps. By hand
// (2020): the first bracket's limit 34.712 over 360 of 360 days stays whole; his premium income 30.000 is below it;
// AOW 17,90 % = 5.370, Anw 0,10 % = 30, Wlz 9,65 % = 2.895: 27,65 % of 30.000 = 8.295. Insured all year, the Zvw
// maximum stays 57.232 and no day is uninsured. His credits are the whole year's as a resident's, each part taken
// to the euro in his favour as the credit tables are: the general credit 2.711 less 5,672 % of 30.000 - 20.711 =
// 9.289 (526,87, down to 526) = 2.185; the labour credit 3.595 + 1,656 % of 30.000 - 21.430 = 8.570 (141,92, up to
// 142) = 3.737.
TEST_F(AanslagTest, AnImmigrantOfTheFirstOfJanuaryInsuredTheWholeYearPaysTheWholeYearsPremiums) {
    migratieaangiften::BouwImmigrantEenJanuariVerzekerd();
    ASSERT_EQ(BerekeningsVariant[0], 2);
    EXPECT_EQ(PersoonsTekst(0, 10109), "0101-3112");
    EXPECT_EQ(PersoonsTekst(0, 10110), "0101-3112");
    EXPECT_EQ(PersoonsTekst(0, 10051), "");
    auto I = [](int n) { return T(2, 0, n); };
    EXPECT_EQ(Periodeblok[0].Dagen1, 360);
    EXPECT_EQ(I(712), 30000);  // premium income
    EXPECT_EQ(I(698), 34712);  // limit AOW/ANW
    EXPECT_EQ(I(686), 2895);   // Wlz
    EXPECT_EQ(I(603), 8295);
    EXPECT_EQ(T(0, 0, 752), 0);
    EXPECT_EQ(T(0, 0, 748), 57232);
    EXPECT_EQ(I(481), 2185);
    EXPECT_EQ(I(482), 3737);
}

TEST_F(AanslagTest, BalanceAndQueries) {
    auto I = [](int n) -> Int32& { return T(0, 0, n); };
    I(626) = 1000;
    I(581) = 300;
    BerekenAanslagen();
    EXPECT_EQ(I(580), 300);
    EXPECT_EQ(I(587), 700);
    EXPECT_EQ(I(656), 700);
    EXPECT_EQ(I(659), I(658) + I(746));
    AnsiString tekst;
    GezMethTekst(1, tekst);
    EXPECT_EQ(tekst, "Gez.meth.");
    GezMethTekst(2, tekst);
    EXPECT_EQ(tekst, "");
    EXPECT_FALSE(HeeftZorgkostenBijItem502());
    I(363) = 5;
    I(502) = 7;
    EXPECT_TRUE(HeeftZorgkostenBijItem502());
    I(507) = 1;
    ZetItem664();
    EXPECT_EQ(I(664), 1);
    I(450) = 1;
    EXPECT_TRUE(Item502WijktAf(0, 0));
}

TEST_F(BelastingTest, BoxSharesAndTheirRatios) {
    auto I = [](int n) -> Int32& { return T(0, 0, n); };
    I(430) = 40000;
    I(439) = 10000;
    I(418) = 40000;
    I(599) = 10000;
    I(613) = 2625;
    I(531) = 4000;
    I(555) = 10000;
    I(541) = 3000;
    I(575) = 100;
    I(556) = 5000;
    I(542) = 2000;
    BoxVerhoudingen[0][0][17] = 9;
    BerekenBoxAandelen(0, 0);
    const auto& s = BoxVerhoudingen[0][0];
    EXPECT_EQ(I(536), 50000);
    EXPECT_EQ(I(538), 40000);
    EXPECT_EQ(I(554), 10000);
    EXPECT_DOUBLE_EQ(static_cast<double>(s[8]), 0.8);
    EXPECT_DOUBLE_EQ(static_cast<double>(s[11]), 0.1);
    EXPECT_DOUBLE_EQ(static_cast<double>(s[14]), 0.25);
    EXPECT_DOUBLE_EQ(static_cast<double>(s[15]), 0.5);
    EXPECT_EQ(s[10], 0);
    EXPECT_EQ(s[13], 0);
    EXPECT_EQ(s[16], 0);
    EXPECT_EQ(s[17], 0);  // slots 8-17 cleared first
    EXPECT_EQ(I(546), 1000);
    EXPECT_EQ(I(558), 2500);
    EXPECT_EQ(I(550), 100);
    EXPECT_EQ(I(561), 500);
    EXPECT_EQ(I(564), 3600);
    EXPECT_EQ(I(559), 1313);
    EXPECT_EQ(I(551), 0);
    EXPECT_EQ(I(562), 687);
    EXPECT_EQ(I(565), 1313);
    SomBoxAandelen(0);
    EXPECT_EQ(I(564), 3600);
    EXPECT_EQ(I(567), 2500 + 1313);
}

// The relief for property abroad in box 3 (the proportional method), on a single filer entered as the card
// box enters it ("3010.00" savings, "3050.00" the property among the box-3 assets, "4131.00" the property
// for which relief is asked) and recalculated in full. The relief is the box-3 tax times the foreign
// property over all box-3 assets before the tax-free allowance, and only for property that is among the
// box-3 assets. Worked by hand:
//  savings 150.000, a home abroad 100.000 in box 3 and on "4131.00": assets and base 250.000, less the
//  allowance 30.846: 219.154; bracket 1 72.797 (savings part 48.774 x 0,07 % = 34, investments 24.023 x
//  5,28 % = 1.268), bracket 2 146.357 (30.735 x 0,07 % = 21, 115.622 x 5,28 % = 6.104): yield 7.427, tax
//  30 % = 2.228. The yield's foreign part 7.427 x 100.000 / 250.000 = 2.970,8, rounded up 2.971; the relief
//  2.228 x 2.971 / 7.427 = 891,26, rounded up 892 (over the base after the allowance it would be
//  2.228 x 100.000 / 219.154, about 1.017); box-3 tax left 2.228 - 892 = 1.336;
//  the same with 150.000 on "4131.00": only the 100.000 in box 3 counts, again 892;
//  savings 100.000 and 150.000 on "4131.00" without the property among the assets: base 100.000 - 30.846
//  = 69.154 (46.333 x 0,07 % = 32, 22.821 x 5,28 % = 1.204), yield 1.236, tax 370; no relief, all 370 left
//  (the ratio capped at 1 would have relieved all of it).
TEST(BuitenlandsBezitBox3, ReliefOverTheAssetsBeforeTheAllowanceAndOnlyForPropertyInBox3) {
    struct Geval {
        const char* Naam;
        Int32 Sparen, Box3Pand, Vrijstelling;
        Int32 Belasting, Aftrek, Over;
    };
    const Geval Gevallen[] = {
        {"property in box 3", 150000, 100000, 100000, 2228, 892, 1336},
        {"more on 4131.00 than in box 3", 150000, 100000, 150000, 2228, 892, 1336},
        {"property not in box 3", 100000, 0, 150000, 370, 0, 370},
    };
    for (const Geval& g : Gevallen) {
        SCOPED_TRACE(g.Naam);
        proefaangiften::NieuweLegeAangifte();
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10027) = "01021970";
        PersoonsCode(0, 12010) = "p";
        AlgemeneCode(11036) = "4";
        proefaangiften::ProefKaart("3010.00", "A", {{2, g.Sparen}}, "Spaarrekening");
        if (g.Box3Pand != 0) proefaangiften::ProefKaart("3050.00", "A", {{6, g.Box3Pand}}, "Huis Spanje");
        proefaangiften::ProefKaart("4131.00", "A", {{6, g.Vrijstelling}}, "Huis Spanje");
        RekenAllesDoor();
        const int v = BerekeningsVariant[0];
        EXPECT_EQ(T(v, 0, 621), g.Belasting);
        EXPECT_EQ(T(v, 0, 548), g.Aftrek);
        EXPECT_EQ(T(v, 0, 623), g.Over);
    }
    LeegKaartenbak();
    NieuweAangifte();
}
