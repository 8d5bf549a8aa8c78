// Print part 14 "Verm.vergelijking": a golden of a couple whose figures are filled in as the recalculation
// leaves them, a golden after the real recalculation, and the cases of the choices and conditions.
#include "print/Vermogensvergelijking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "print/tests/ToelichtingTestHulp.h"

namespace {

using namespace toelichtingtest;

class VermogensvergelijkingTest : public ToelichtingTest {
protected:
    static Int32& V(int p, int item) { return T(0, p, item); }
    static Int32& Pb(int p, int item) { return PersoonsItem(p, item); }
    static Int32& Kt(int p, int item) { return TotaalItem(p, item); }

    // Fixture C: a couple; the partner's year ends on 15 June. Worked so that every total the printout
    // shows under a rule is the sum of its lines:
    //  filer box 3: 30000 + 20000 + 80000 + 10000 = 140000 on 1 January (PB 6171), 32000 + 26000 + 80500 +
    //  10700 = 149200 at the end (PB 6175); box 1 and 2: the own-home debt 150000 / 145000, so -150000 and
    //  -145000; other: 5000 + 300000 - 2000 = 303000 (PB 6173) and 6000 + 310000 - 1000 = 315000 (6177).
    //  partner box 3: 10000 + 4000 + 5000 = 19000 and 12000 + 5000 + 5300 = 22300; own-home debt 20000 /
    //  19000.
    //  Couple 1 January: 140000 - 150000 + 303000 + 19000 - 20000 = 292000 (PB 6174); end: 149200 - 145000
    //  + 315000 + 22300 - 19000 = 322500 (PB 6178).
    //  Filer's mutations: securities 26000 - 20000 = 6000; dwellings 310000 - 300000 = 10000; real estate
    //  80500 - 80000 = 500; insurances 10700 - 10000 = 700; other assets 6000 - 5000 - 1000 + 2000 = 2000;
    //  additions 2500, withdrawals 1500: PB 6166 = 20200. Partner: securities 5000 - (4000 - 500) = 1500,
    //  insurances 5300 - 5000 = 300: 1800. Couple PB 6162 = 22000.
    //  Income: filer 40000 + 1200 = 41200 less 3000 + 9000 + 800 = 12800; partner 20000 less 4000: PB 6161 =
    //  28400 + 16000 = 44400. PB 6163 = 292000 + 44400 + 22000 = 358400; PB 6179 = 358400 - 322500 = 35900;
    //  named: filer 4000 - 1000, partner 600: PB 6164 = 3600; PB 6180 = 35900 - 3600 = 32300.
    void FixtureC() {
        PartnerAanwezig = 2;
        PartnerSoort = 2;
        PersoonsCode(0, 12114) = "j";
        // Filer, box 3.
        V(0, 299) = 30000, V(0, 249) = 32000;
        V(0, 302) = 20000, V(0, 252) = 26000;
        V(0, 306) = 80000, V(0, 256) = 80500;
        V(0, 307) = 10000, V(0, 257) = 10700;
        V(0, 296) = 140000, V(0, 291) = 149200;
        Pb(0, 6171) = 140000, Pb(0, 6175) = 149200;
        // Filer, box 1 and 2.
        V(0, 135) = 150000, V(0, 140) = 145000;
        Pb(0, 6172) = -150000, Pb(0, 6176) = -145000;
        // Filer, other assets and debts, named amounts (the cards below).
        Kt(0, 1211) = 1200, Kt(0, 1212) = 5000, Kt(0, 1213) = 6000;
        Kt(0, 1218) = 300000, Kt(0, 1219) = 310000;
        Kt(0, 1214) = 800, Kt(0, 1215) = 2000, Kt(0, 1216) = 1000;
        Kt(0, 1220) = 2500, Kt(0, 1221) = 1500;
        Kt(0, 1222) = 4000, Kt(0, 1223) = 1000;
        Pb(0, 6173) = 303000, Pb(0, 6177) = 315000;
        // Filer, income and expenditure.
        V(0, 41) = 40000, Pb(0, 6154) = 40000, Pb(0, 6159) = 41200;
        V(0, 138) = 3000, Pb(0, 6155) = 3000;
        V(0, 581) = 9000, Pb(0, 6158) = 9000, Pb(0, 6160) = 12800;
        // Filer, mutations.
        Pb(0, 6186) = 26000, Pb(0, 6185) = 20000, Pb(0, 6181) = 6000;
        Pb(0, 6182) = 10000, Pb(0, 6183) = 500, Pb(0, 6198) = 700, Pb(0, 6184) = 2000;
        Pb(0, 6166) = 20200;
        // Partner: the year ends on 15 June.
        Pb(1, 6022) = 6;
        PersoonsTekst(1, 10020) = "15062020";
        EinddatumTeksten[1] = EinddatumTekst(1);
        V(1, 299) = 10000, V(1, 249) = 12000;
        V(1, 302) = 4000, V(1, 252) = 5000;
        V(1, 307) = 5000, V(1, 257) = 5300;
        V(1, 296) = 19000, V(1, 291) = 22300;
        Pb(1, 6171) = 19000, Pb(1, 6175) = 22300;
        V(1, 135) = 20000, V(1, 140) = 19000;
        Pb(1, 6172) = -20000, Pb(1, 6176) = -19000;
        V(1, 41) = 20000, Pb(1, 6154) = 20000, Pb(1, 6159) = 20000;
        V(1, 581) = 4000, Pb(1, 6158) = 4000, Pb(1, 6160) = 4000;
        Pb(1, 6186) = 5000, Pb(1, 6185) = 4000, Kt(1, 1226) = 500, Pb(1, 6181) = 1500;
        Pb(1, 6198) = 300;
        Pb(1, 6166) = 1800;
        Kt(1, 1222) = 600;
        // The couple, in the filer's block.
        Pb(0, 6174) = 292000, Pb(0, 6162) = 22000, Pb(0, 6161) = 44400, Pb(0, 6163) = 358400;
        Pb(0, 6178) = 322500, Pb(0, 6179) = 35900, Pb(0, 6164) = 3600, Pb(0, 6180) = 32300;
        // The cards of the listings.
        Kaart("8001.00", "A", {{1, 1200}, {2, 5000}, {3, 6000}}, "Verzameling munten");
        Kaart("8003.00", "A", {{2, 300000}, {3, 310000}}, "Woning Dorpsstraat 12");
        Kaart("8010.00", "A", {{1, 800}, {2, 2000}, {3, 1000}}, "Lening familie");
        Kaart("8023.00", "A", {{2, 2500}}, "Erfenis tante");
        Kaart("8023.00", "A", {{3, 1500}}, "Schenking aan kind");
        Kaart("8027.00", "A", {{2, 4000}}, "Verbouwing keuken");
        Kaart("8028.00", "A", {{2, 1000}}, "Verkoop auto");
        Kaart("8027.00", "E", {{2, 600}}, "Vakantie");
        Kaart("1150.00", "A", {{4, 150000}, {1, 145000}}, "Hypotheek Bank");
        Kaart("1150.00", "E", {{4, 20000}, {1, 19000}}, "Hypotheek partner");
    }

    std::vector<AnsiString> Part(uint8_t Persoon = 0) {
        return OpnameRegels(VangTaak([Persoon] { DrukAfdrukOnderdeel(Persoon, 14); }));
    }
    static int Aantal(const std::vector<AnsiString>& Regels, std::string_view Tekst, std::string_view Ook = {}) {
        int n = 0;
        for (const AnsiString& r : Regels)
            if (r.find(Tekst) != AnsiString::npos && r.find(Ook) != AnsiString::npos) ++n;
        return n;
    }
    static bool Bevat(const std::vector<AnsiString>& Regels, std::string_view Tekst, std::string_view Ook = {}) {
        return Aantal(Regels, Tekst, Ook) > 0;
    }
    std::vector<AnsiString> Tekst() { return AfgedruktTekst(DrukVermogensvergelijking); }
};

TEST_F(VermogensvergelijkingTest, GoldenOfACoupleFilledAsTheRecalculationLeavesIt) {
    FixtureC();
    VergelijkGolden("vermogensvergelijking_c", Part());
    // Specifications with the capital comparison: the box-3 entries of both persons, the own-home listing
    // of the filer only (the partner's year ends early).
    EXPECT_EQ(aanroepen, (std::vector<std::string>{"DrukBox3Bezittingen(0, 0, 0)", "DrukBox3Bezittingen(0, 1, 0)"}));
}

// The part after the real recalculation of a couple married all year, entered as the program does.
TEST_F(VermogensvergelijkingTest, GoldenAfterTheRecalculation) {
    AlgemeneCode(11036) = "1";
    Persoon(0, "J.", "Jansen", "15031970", "123456782");
    Persoon(1, "M.", "Jansen-de Vries", "02021972", "111222333");
    Kaart("0110.00", "A", {{2, 9000}, {3, 41250}}, "Bakkerij Jansen");
    Kaart("0110.00", "E", {{2, 6000}, {3, 30000}}, "Ziekenhuis Utrecht");
    Kaart("3010.00", "A", {{2, 25000}, {3, 27500}}, "Spaarrekening");
    Kaart("8001.00", "A", {{2, 4000}, {3, 4500}}, "Verzameling munten");
    Kaart("8027.00", "A", {{2, 3000}}, "Verbouwing keuken");
    Kaart("8027.00", "E", {{2, 800}}, "Vakantie");
    RekenAllesDoor();
    ASSERT_EQ(PartnerAanwezig, 2);
    ASSERT_NE(PersoonsItem(0, 6174), 0);
    VergelijkGolden("vermogensvergelijking_herberekend", Part());
}

// The documents' blocks are called with the person: the box-3 entries with (0, p, 0), the
// substantial-interest holdings with (p) after the own-home listings; unregistered they print nothing.
TEST_F(VermogensvergelijkingTest, TheDocumentsBlocks) {
    FixtureC();
    V(0, 184) = 1000, V(0, 185) = 1200;
    const auto regels = Tekst();
    EXPECT_EQ(aanroepen, (std::vector<std::string>{"DrukBox3Bezittingen(0, 0, 0)", "DrukAanmerkelijkBelangBezit(0)",
                                                   "DrukBox3Bezittingen(0, 1, 0)"}));
    EXPECT_TRUE(Bevat(regels, "Aandelen aanmerkelijk belang"));
    RegistreerDocumentblokken({});
    aanroepen.clear();
    const auto zonder = Tekst();
    EXPECT_TRUE(aanroepen.empty());
    EXPECT_FALSE(Bevat(zonder, "[Druk"));
    EXPECT_TRUE(Bevat(zonder, "Hypotheek Bank"));
}

// Code 12114 of the filer: "j" all specifications, "n" none, anything else the other assets only.
TEST_F(VermogensvergelijkingTest, TheChoiceOfSpecifications) {
    // The date headers: box 3 and box 1 and 2 of both persons, and three of the filer's other assets.
    struct Geval {
        const char* Keuze;
        bool Box3, EigenWoning;
        int Datumkoppen;
    } gevallen[] = {{"j", true, true, 7}, {"n", false, false, 4}, {"x", false, false, 7}, {"", false, false, 7}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Keuze);
        FixtureC();
        PersoonsCode(0, 12114) = g.Keuze;
        aanroepen.clear();
        const auto regels = Tekst();
        EXPECT_EQ(!aanroepen.empty(), g.Box3);
        EXPECT_EQ(Bevat(regels, "Eigenwoningschuld"), g.EigenWoning);
        EXPECT_EQ(Aantal(regels, "Waarde op"), g.Datumkoppen);
        LeegKaartenbak();
        KaartVulteller = 1;
    }
}

// Without capital on 1 January the per-person asset sections are left out, whatever the year's end.
TEST_F(VermogensvergelijkingTest, NoCapitalOnTheFirstOfJanuaryLeavesTheAssetSectionsOut) {
    FixtureC();
    Pb(0, 6174) = 0;
    const auto regels = Tekst();
    EXPECT_FALSE(Bevat(regels, "Bezittingen en schulden box 3"));
    EXPECT_FALSE(Bevat(regels, "Bezittingen en schulden in box 1 en 2"));
    EXPECT_TRUE(aanroepen.empty());
    // The summary still shows the year-end capital, and the nil text for 1 January.
    EXPECT_TRUE(Bevat(regels, "Vermogen per 31 december 2020"));
    EXPECT_TRUE(Bevat(regels, "NIHIL"));
}

// The named private expenditure and receipts: the heading and its sub-lines only with two amounts or
// more; the K4 line always.
TEST_F(VermogensvergelijkingTest, TheNamedAmountsAreCounted) {
    struct Geval {
        Int32 Uitgaven, Ontvangsten, PartnerUitgaven;
        bool Kop;
    } gevallen[] = {{0, 0, 0, false}, {4000, 0, 0, false}, {0, 0, 600, false}, {4000, 1000, 0, true},
                    {4000, 0, 600, true}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.Uitgaven << " " << g.Ontvangsten << " " << g.PartnerUitgaven);
        FixtureC();
        Kt(0, 1222) = g.Uitgaven, Kt(0, 1223) = g.Ontvangsten, Kt(1, 1222) = g.PartnerUitgaven;
        const auto regels = Tekst();
        // The heading stands alone on its line; the summary's line of the same words carries an amount.
        EXPECT_EQ(std::count(regels.begin(), regels.end(), "Benoemde uitgaven en ontvangsten") == 1, g.Kop);
        EXPECT_TRUE(Bevat(regels, "Benoemde priv\xE9 uitgaven en ontvangsten"));
        LeegKaartenbak();
        KaartVulteller = 1;
    }
}

// Without a fiscal partner no partner line or section is printed, also when the partner's items hold
// amounts.
TEST_F(VermogensvergelijkingTest, APartnersItemsWithoutAFiscalPartnerPrintNothing) {
    FixtureC();
    PartnerAanwezig = 0;
    const auto regels = Tekst();
    for (const char* t : {"partner", "Van partner", "15 juni", "Vakantie"}) EXPECT_FALSE(Bevat(regels, t)) << t;
    EXPECT_EQ(aanroepen, (std::vector<std::string>{"DrukBox3Bezittingen(0, 0, 0)"}));
}

// The partner's year ends on 15 June: the date header and the labels carry it, and the partner has no
// own-home listings (the filer has).
TEST_F(VermogensvergelijkingTest, AnEarlyYearEndShowsInTheHeaderAndTheLabels) {
    FixtureC();
    const auto regels = Tekst();
    EXPECT_TRUE(Bevat(regels, "1 januari", "15 juni"));
    EXPECT_TRUE(Bevat(regels, "1 januari", "31 december"));
    EXPECT_TRUE(Bevat(regels, "Waarde effecten 15 juni 2020 partner"));
    EXPECT_TRUE(Bevat(regels, "Hypotheek Bank"));
    EXPECT_FALSE(Bevat(regels, "Hypotheek partner"));
}

// The part is always started for the filer: asked for the partner it prints the same pages.
TEST_F(VermogensvergelijkingTest, StartedForThePartnerGivesTheSamePages) {
    FixtureC();
    const auto filer = Part(0);
    const auto partner = Part(1);
    EXPECT_EQ(filer, partner);
    EXPECT_EQ(AfdrukPersoon, 0);
}

// The report kind is back to 0 after the part; NulBlanco stays set, and the next part start resets it.
TEST_F(VermogensvergelijkingTest, TheStateThePartLeavesBehind) {
    FixtureC();
    e->NulBlanco = false;
    Part();
    EXPECT_EQ(Rapportsoort, 0);
    EXPECT_TRUE(e->NulBlanco);
    // The next part's start takes the zero setting from the print settings again.
    Afdrukinstellingen.NulAfdruk = 1;
    StartAfdrukOnderdeel(3, 0);
    EXPECT_FALSE(e->NulBlanco);
}

// A sum beyond 32 bits ends the job with the overflow error; no wrapped figure is printed and the report
// kind is 0 again.
TEST_F(VermogensvergelijkingTest, AnOverflowEndsTheJob) {
    FixtureC();
    Pb(0, 6162) = std::numeric_limits<Int32>::max();
    EXPECT_THROW(Part(), rt::EIntOverflow);
    EXPECT_EQ(Rapportsoort, 0);
    // Negating the smallest amount overflows too.
    Pb(0, 6162) = 0;
    Kt(0, 1215) = std::numeric_limits<Int32>::min();
    EXPECT_THROW(Part(), rt::EIntOverflow);
}

}  // namespace
