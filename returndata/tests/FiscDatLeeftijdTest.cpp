// Ages, the state-pension age, periods, the study grant and the annual-premium room of 2020.
#include <gtest/gtest.h>

#include "foundation/Datums.h"
#include "foundation/Getallen.h"
#include "platform/rt/Exceptions.h"
#include "returndata/FiscDat.h"

namespace {

TEST(FiscDatLeeftijd, LeeftijdOpEenJanuari) {
    EXPECT_EQ(LeeftijdOpEenJanuari("15031954", 2020), 65);
    EXPECT_EQ(LeeftijdOpEenJanuari("01012020", 2020), -1);
    EXPECT_EQ(LeeftijdOpEenJanuari("1503195", 2020), -3);
    EXPECT_EQ(LeeftijdOpEenJanuari("0101abcd", 2020), -3);
    EXPECT_EQ(LeeftijdOpEenJanuari("15031899", 2020), -2);
    EXPECT_EQ(LeeftijdOpEenJanuari("15031900", 2020), 119);
    EXPECT_EQ(LeeftijdOpEenJanuari("01012021", 2020), -2);
    // A date that cannot be has no age, whatever its year: no child, nobody's state-pension age.
    for (const char* Datum : {"00001950", "01131950", "31022020", "29022019", "00011970"}) {
        EXPECT_EQ(LeeftijdOpEenJanuari(Datum, 2020), -2) << Datum;
        EXPECT_FALSE(GeldigeGeboortedatum(Datum)) << Datum;
    }
    EXPECT_EQ(LeeftijdOpEenJanuari("29022020", 2020), -1);
    EXPECT_TRUE(GeldigeGeboortedatum("29022020"));
    EXPECT_FALSE(GeldigeGeboortedatum(""));
    EXPECT_FALSE(GeldigeGeboortedatum("010150"));
}

TEST(FiscDatLeeftijd, DatumSplitsEnVerschil) {
    Int32 j, m, d;
    DatumSplits("15031954", j, m, d);
    EXPECT_EQ(j, 1954);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(d, 15);
    DatumSplits("1503xxxx", j, m, d);
    EXPECT_EQ(j, 0);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(d, 0);
    DatumSplits("1503195", j, m, d);
    EXPECT_EQ(j, 0);

    // An equal day borrows a month.
    DatumVerschil("15032020", "15072020", j, m, d);
    EXPECT_EQ(j, 0);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(d, 30);
    DatumVerschil("15031954", "01012020", j, m, d);
    EXPECT_EQ(j, 65);
    EXPECT_EQ(m, 9);
    EXPECT_EQ(d, 16);
}

TEST(FiscDatLeeftijd, AowBereiktEnGenormaliseerd) {
    EXPECT_TRUE(AowBereikt(2020, 66, 4));
    EXPECT_FALSE(AowBereikt(2020, 66, 3));
    EXPECT_TRUE(AowBereikt(2020, 67, 0));
    EXPECT_TRUE(AowBereikt(2012, 65, 0));
    EXPECT_FALSE(AowBereikt(2011, 70, 0));
    EXPECT_FALSE(AowBereikt(2025, 70, 0));

    EXPECT_EQ(AowGenormaliseerd(65, 9, 2020), 64);
    EXPECT_EQ(AowGenormaliseerd(65, 3, 2020), 63);
    EXPECT_EQ(AowGenormaliseerd(66, 0, 2024), 64);  // 67 years: minus one from 2018 and one from 2024
    EXPECT_EQ(AowGenormaliseerd(65, 0, 2017), 64);  // 65 years and 9 months in 2017
    EXPECT_EQ(AowGenormaliseerd(64, 0, 2012), 64);
    EXPECT_EQ(AowGenormaliseerd(59, 0, 2020), 59);
    EXPECT_EQ(AowGenormaliseerd(66, 5, 2011), 66);
}

TEST(FiscDatLeeftijd, AowLeeftijdBereikt) {
    struct Geval {
        const char* geboren;
        const char* peildatum;
        Int32 jaar;
        bool bereikt;
        Int32 maand, leeftijd;
    } gevallen[] = {
        // 66 years and 4 months in 2020.
        {"15031954", "", 2020, true, 7, 64},
        {"31081954", "", 2020, true, 12, 64},
        {"01091954", "", 2020, false, 0, 63},
        {"10011953", "", 2020, false, 0, 66},  // reached in 2019: the age as it is, 65 or more
        {"15071954", "", 2020, true, 11, 64},
        // A reference date in the year counts up to that date.
        {"15031954", "30062020", 2020, false, 0, 64},
        {"15031954", "31072020", 2020, true, 7, 64},
        {"15031954", "31072019", 2020, true, 7, 64},  // another year: to the end of the year
        // Before 2012 the age and months on 1 January as they are.
        {"15031946", "", 2011, true, 9, 64},
        // 2021: born September 1954 reaches it in January.
        {"01091954", "", 2021, true, 1, 64},
        // 1 January is "0101" and the year's text: a year of three characters is no date (0-0-0),
        // 1-1-1950 to it is 30 - 1 = 29 days, 11 - 1 = 10 months and -1 - 1950 = -1951 years.
        {"01011950", "", 999, false, 10, -1951},
        // "-100" has four: 1-1-(-100), so 31 - 1 = 30 days, 12 - 1 = 11 months, -101 - 1950 = -2051 years.
        {"01011950", "", -100, false, 11, -2051},
        // A birth date that is missing or cannot be gives no age (the difference from year 0 gave 2020 years, or
        // 69 for the year 1950 alone): below the state-pension age, in 2020 and 2021 alike.
        {"", "", 2020, false, 0, -3},
        {"00001950", "", 2020, false, 0, -3},
        {"01131950", "", 2020, false, 0, -3},
        {"31021950", "", 2021, false, 0, -3},
        // Nor one more than 120 years before 2020: 01-01-1800 would age its person 220 years.
        {"01011800", "", 2020, false, 0, -3},
        {"31121899", "", 2021, false, 0, -3},
    };
    for (const auto& g : gevallen) {
        Int32 maand = -1, leeftijd = -1;
        EXPECT_EQ(AowLeeftijdBereikt(g.geboren, g.peildatum, g.jaar, maand, leeftijd), g.bereikt) << g.geboren;
        EXPECT_EQ(maand, g.maand) << g.geboren;
        EXPECT_EQ(leeftijd, g.leeftijd) << g.geboren;
    }
}

// The one rule of a usable birth date: a date that exists, in 2020 or the 120 years before it, so 1 January 1900 to
// 31 December 2020; the check before sending names every other.
TEST(FiscDatLeeftijd, BruikbareGeboortedatumIsADateOfTheHundredAndTwentyYearsUpTo2020) {
    const struct {
        const char* Datum;
        bool Bruikbaar;
    } Gevallen[] = {{"15031970", true},  {"01011900", true},  {"31122020", true},  {"31121899", false},
                    {"01011800", false}, {"01012021", false}, {"00001950", false}, {"31021950", false},
                    {"0101195", false},  {"", false}};
    for (const auto& G : Gevallen) EXPECT_EQ(BruikbareGeboortedatum(G.Datum), G.Bruikbaar) << G.Datum;
}

TEST(FiscDatLeeftijd, MaandEnLeeftijdTekst) {
    EXPECT_EQ(MaandIn2020("15072020"), 7);
    EXPECT_EQ(MaandIn2020("15072019"), 0);
    EXPECT_EQ(MaandIn2020("1507202"), 0);
    AnsiString t = "x";
    LeeftijdTekst("15031954", t);
    EXPECT_EQ(t, "Leeftijd op 01-01-2020 is 65 jaar");
    LeeftijdTekst("01012020", t);
    EXPECT_EQ(t, "Geboren in 2020");
    LeeftijdTekst("15031899", t);
    EXPECT_EQ(t, "Foutieve datum");
    LeeftijdTekst("", t);
    EXPECT_EQ(t, "");
}

// The 30/360 count of a period: both days included, every month 30 days. An end on its month's last day (the
// 31st, February's 29th in 2020 and 28th in 2021) counts as the 30th; a begin on the 31st counts no day of its
// month; so whole months count 30 days each and the two parts of a year split at any day count 360, but for
// the split at 30 December: 31 December alone is a day all the same and counts one.
TEST(FiscDatLeeftijd, Perioden) {
    struct Geval {
        const char* periode;
        Int32 jaar, dagen;
    } gevallen[] = {
        {"0101-3112", 2020, 360}, {"01013112", 2020, 360},  // the whole year, with or without the dash
        {"0101-3006", 2020, 180}, {"0107-3112", 2020, 180},  // the two halves: 6 x 30
        {"0101-3101", 2020, 30},  {"0101-3001", 2020, 30},   // January to its end, or to the 30th
        {"3101-3112", 2020, 330}, {"0102-3112", 2020, 330},  // from the 31st: January counts no day
        {"0101-2902", 2020, 60},  {"0101-2802", 2020, 58},   // February ends on the 29th in 2020
        {"2902-3112", 2020, 302}, {"0103-3112", 2020, 300},  // 29 February stands for its 29th and 30th
        {"0101-2802", 2021, 60},  {"0103-3112", 2021, 300},  // February ends on the 28th in 2021
        {"1503-3103", 2020, 16},  {"1503-1503", 2020, 1},    // 15 to 30 March; one day
        {"3101-3101", 2020, 1},   {"0107-3106", 2020, 0},    // the 31st alone, one day; an end before the begin
        {"3112-3112", 2020, 1},   {"3112-3112", 2021, 1},    // an arrival on 31 December
        {"0101-311", 2020, 0},    {"0101-3102", 2020, 0},    // seven digits; no 31 February
        {"0001-3112", 2020, 0},   {"0101-0113", 2020, 0},    // no day 0, no month 13
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(DagenInPeriodeVanJaar(g.periode, g.jaar), g.dagen) << g.periode << " " << g.jaar;
    EXPECT_EQ(DagenInPeriode("0101-3006"), 180);
    EXPECT_EQ(DagenInPeriode("0101-2802"), 58);

    // A year split at any day: the days up to and including it and the days after it make 360; split at 30
    // December, 360 and the one day of 31 December.
    for (Int32 jaar : {2020, 2021}) {
        AnsiString dag = "0101" + IntNaarStr(jaar);
        for (int n = 1; n < DagenInJaar(IntNaarStr(jaar)); ++n) {
            const AnsiString volgende = VolgendeDag(dag);
            const Int32 tot = DagenInPeriodeVanJaar("0101-" + dag.substr(0, 4), jaar);
            const Int32 na = DagenInPeriodeVanJaar(volgende.substr(0, 4) + "-3112", jaar);
            EXPECT_EQ(tot + na, dag.substr(0, 4) == "3012" ? 361 : 360) << dag;
            dag = volgende;
        }
    }

    EXPECT_EQ(JaarfractiePeriode(""), 0.0);
    EXPECT_EQ(JaarfractiePeriode("0101-3112"), 1.0);
    EXPECT_EQ(JaarfractiePeriode("0101-3006"), 0.5);
    EXPECT_EQ(JaarfractiePeriode("0107-3112"), 0.5);
    EXPECT_EQ(JaarfractiePeriodeVanJaar("0101-2802", 2021), 60 / 360.0);

    // The days before a month: from 1 January to the last day of the month before it.
    EXPECT_EQ(PeriodeVoorMaand(7, 2020), "0101-3006");
    EXPECT_EQ(PeriodeVoorMaand(3, 2020), "0101-2902");
    EXPECT_EQ(PeriodeVoorMaand(3, 2021), "0101-2802");
    EXPECT_EQ(PeriodeVoorMaand(2, 2020), "0101-3101");
    EXPECT_EQ(PeriodeVoorMaand(1, 2020), "");
    EXPECT_EQ(PeriodeVoorMaand(13, 2020), "");

    EXPECT_EQ(DagenVanPeriode2020("0101-3112"), 366);
    EXPECT_EQ(DagenVanPeriode2020("0103-3103"), 31);
    EXPECT_EQ(DagenVanPeriode2020("3112-0101"), 0);
    EXPECT_EQ(DagenVanPeriode2020("0101-311"), 0);

    EXPECT_EQ(DagenIn2020("0101-3006", "0107-3112"), 182);
    EXPECT_EQ(DagenIn2020("0101-3101", "0107-3112"), 182);
    EXPECT_EQ(DagenIn2020("0101-3112", ""), 366);
}

TEST(FiscDatLeeftijd, Studiefinanciering) {
    AnsiString t;
    OpleidingTekst("m", t);
    EXPECT_EQ(t, "MBO");
    OpleidingTekst("M", t);
    EXPECT_EQ(t, "HBO/WO");

    EXPECT_EQ(MaandenTussen("01092015", "30062016"), 10);
    EXPECT_EQ(MaandenTussen("01022016", "30062016"), 5);
    EXPECT_EQ(MaandenTussen("01062016", "30022016"), 0);
    EXPECT_EQ(MaandenTussen("01012015", "01012017"), 0);
    EXPECT_EQ(MaandenTussen("0109201", "30062016"), 0);

    EXPECT_EQ(StudiejaarControle(2012, "01092012", "31082013", "W"), 0);
    EXPECT_EQ(StudiejaarControle(2012, "01082012", "31082013", "W"), 1);
    EXPECT_EQ(StudiejaarControle(2012, "01092012", "01092013", "W"), 2);
    EXPECT_EQ(StudiejaarControle(2012, "01082012", "31072013", "m"), 0);
    EXPECT_EQ(StudiejaarControle(2012, "01082012", "01082013", "m"), 2);
    EXPECT_EQ(StudiejaarControle(0, "01012000", "01012030", "W"), 0);

    TStudieRij rij;
    rij.Code = "W";
    rij.Studiejaar = 2012;
    rij.Begindatum = "01092012";
    rij.Einddatum = "31082013";
    rij.IngevuldBedrag = 77;
    BepaalCategorieNaarJaar(rij);
    EXPECT_EQ(rij.Maanden, 12);
    EXPECT_EQ(rij.Categorie, 0);
    EXPECT_EQ(rij.JaarSuffix, "/2013");
    EXPECT_EQ(rij.Bedrag, 2443);
    EXPECT_EQ(rij.IngevuldBedrag, 77);

    rij.Code = "m";
    rij.Begindatum = "01082012";
    rij.Einddatum = "31052013";
    BepaalCategorieNaarJaar(rij);
    EXPECT_EQ(rij.Maanden, 10);
    EXPECT_EQ(rij.Bedrag, 1411);  // 10 x 1693 / 12 = 1410.83, rounded up
    EXPECT_EQ(rij.Categorie, 0);

    rij.Studiejaar = 2008;
    BepaalCategorieNaarJaar(rij);
    EXPECT_EQ(rij.Categorie, 3);
    EXPECT_EQ(rij.Bedrag, 0);
    EXPECT_EQ(rij.JaarSuffix, "");
    rij.Studiejaar = 2015;
    BepaalCategorieNaarJaar(rij);
    EXPECT_EQ(rij.Categorie, 4);

    rij.Einddatum = "";
    BepaalCategorieNaarJaar(rij);
    EXPECT_EQ(rij.Maanden, 0);
    EXPECT_EQ(rij.Categorie, 0);

    TStudiejaarTotaal totaal{"2012/2013", 2012, 5, 6, 5};
    InitBerekeningRecord(totaal);
    EXPECT_EQ(totaal.JaarTekst, "");
    EXPECT_EQ(totaal.SomIngevuld, 0);
}

TEST(FiscDatLeeftijd, Jaarruimte) {
    EXPECT_EQ(Franchise(), 12472);
    EXPECT_EQ(Premiegrondslag(12472), 0);
    EXPECT_EQ(Premiegrondslag(50000), 37528);
    EXPECT_EQ(Premiegrondslag(200000), 97639);
    EXPECT_EQ(NettoNaarBruto(1000, 2020), 1980);  // 1000 / 0.505
    EXPECT_EQ(NettoNaarBruto(1000, 2016), 2083);  // 1000 / 0.48
    EXPECT_EQ(NettoNaarBruto(1000, 2015), 0);

    Int32 fa, bruto, totaal, netto;
    EXPECT_EQ(BerekenJaarruimte(65, 50000, 0, 2, 0, fa, bruto, totaal, netto), 0);
    EXPECT_EQ(bruto, 0);
    EXPECT_EQ(BerekenJaarruimte(40, 12472, 0, 0, 0, fa, bruto, totaal, netto), 0);
    // 37528 x 13.3% = 4991.224 rounded up; factor A 2 x 6.27 = 12.54.
    EXPECT_EQ(BerekenJaarruimte(40, 50000, 0, 2, 0, fa, bruto, totaal, netto), 4980);
    EXPECT_EQ(fa, 12);
    EXPECT_EQ(bruto, 4992);
    EXPECT_EQ(totaal, 12);
    EXPECT_EQ(BerekenJaarruimte(40, 50000, 1000, 2, 500, fa, bruto, totaal, netto), 2500);
    EXPECT_EQ(netto, 1980);
    EXPECT_EQ(totaal, 2492);
}

TEST(FiscDatLeeftijd, JaarruimteVanJaarEnVerrekenen) {
    TJaarruimteRij rij;
    rij.Inkomen = 50000;
    rij.FactorA = 1;
    rij.Vermindering1 = 100;
    rij.Vermindering2 = -5;
    rij.EerderGebruikt = 300;
    JaarruimteVanJaar(rij, rij, 2015);
    EXPECT_EQ(rij.Franchise, 11936);
    EXPECT_EQ(rij.Premiegrondslag, 38064);
    EXPECT_EQ(rij.BrutoRuimte, 5253);  // 38064 x 13.8% = 5252.832
    EXPECT_EQ(rij.FactorAVermindering, 6);
    EXPECT_EQ(rij.NettoBijdrageAlsBruto, 0);
    EXPECT_EQ(rij.TotaalVerminderingen, 106);
    EXPECT_EQ(rij.RuimteVanJaar, 5147);
    EXPECT_EQ(rij.BerekendeBeschikbareRuimte, 4847);
    EXPECT_EQ(rij.BeschikbareRuimte, 4847);

    EXPECT_EQ(VerrekenMetRuimte(rij, 6000), 1153);
    EXPECT_EQ(rij.NuGebruikt, 4847);
    EXPECT_EQ(rij.RestNaGebruik, 0);
    EXPECT_EQ(VerrekenMetRuimte(rij, 1000), 0);
    EXPECT_EQ(rij.NuGebruikt, 1000);
    EXPECT_EQ(rij.RestNaGebruik, 3847);

    rij.IngevuldeBeschikbareRuimte = 1000;
    JaarruimteVanJaar(rij, rij, 2015);
    EXPECT_EQ(rij.BeschikbareRuimte, 1000);
    EXPECT_EQ(rij.BerekendeBeschikbareRuimte, 4847);

    TJaarruimteRij hoog;
    hoog.Inkomen = 200000;
    JaarruimteVanJaar(hoog, hoog, 2008);
    EXPECT_EQ(hoog.Premiegrondslag, 104806);
    EXPECT_EQ(hoog.BrutoRuimte, 17818);  // 17817.02 rounded up
    EXPECT_THROW(JaarruimteVanJaar(hoog, hoog, 1999), rt::ERangeError);
}

TEST(FiscDatLeeftijd, Reserveringsruimte) {
    struct Geval {
        const char* geboren;
        Int32 ruimte, grondslag, resultaat, status;
    } gevallen[] = {
        {"15061979", 20000, 100000, 7371, 2},   // 17000 above the cap
        {"15061979", 0, 10000, 0, 0},       // no unused room: nothing to carry
        {"15061979", 1000, 10000, 1000, 0},
        {"15061979", 5000, 10000, 1700, 1},
        {"01011964", 20000, 100000, 7371, 2},   // 55 years and 11 months: 671 months
        {"01081963", 20000, 100000, 14552, 3},  // 56 years and 4 months: 676 months
        {"01091963", 20000, 100000, 7371, 2},   // 675 months
        {"01081963", 9000, 50000, 8500, 1},
        // No birth date, or one that cannot be: the cap of a person younger than ten years before the age.
        {"", 20000, 100000, 7371, 2},
        {"00001950", 20000, 100000, 7371, 2},
    };
    for (const auto& g : gevallen) {
        Int32 status = -1;
        EXPECT_EQ(Reserveringsruimte(g.geboren, g.ruimte, g.grondslag, status), g.resultaat) << g.geboren;
        EXPECT_EQ(status, g.status) << g.geboren;
    }
}

}  // namespace
