// The rubric printers of the input printout: a golden per printer with its conditional lines, and the
// edge cases of their conditions. The printers print the stored results, so each test puts the person's
// results where the recalculation leaves them (person items, card totals, codes and texts) and makes the
// rubric's record the current code, as the card listing does before it calls a printer.
#include "print/Rubriekprinters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calculation/Jaartabellen.h"
#include "calculation/Winst.h"
#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;

class RubriekprintersTest : public InvoerTest {
protected:
    void SetUp() override {
        InvoerTest::SetUp();
        e->ValutaAfdruk = false;
        e->NulBlanco = true;
        ZelfstandigenaftrekJaren = {};
        AndereTariefpercentages = {};
        IsMBiljet = IsBuitenlands = {false, false, false};
    }
    void TearDown() override {
        ZelfstandigenaftrekJaren = {};
        AndereTariefpercentages = {};
        IsMBiljet = IsBuitenlands = {false, false, false};
        InvoerTest::TearDown();
    }
    static Int32& Kt(int p, int item) { return TotaalItem(p, item); }
    static Int32& PB(int p, int item) { return PersoonsItem(p, item); }
    static AnsiString& Code(int p, int item) { return PersoonsCode(p, item); }
    static AnsiString& Tekst(int p, int item) { return PersoonsTekst(p, item); }

    // The printer of a rubric for a person, with the rubric's record as the current code.
    TAfdrukOpname Druk(const char* rubriek, void (*Printer)(int), int Persoon = 0) {
        HuidigScherm = Rubriek(rubriek);
        return VangInhoud([&] { Printer(Persoon); });
    }
    std::vector<AnsiString> Regels(const char* rubriek, void (*Printer)(int), int Persoon = 0) {
        HuidigScherm = Rubriek(rubriek);
        return AfgedruktTekst([&] { Printer(Persoon); });
    }
    void Golden(const char* naam, const char* rubriek, void (*Printer)(int), int Persoon = 0) {
        VergelijkGolden(naam, OpnameRegels(Druk(rubriek, Printer, Persoon)));
    }
};

// Kind 105 with the hours criterion, an open deduction of 2011, the starter's and the research deduction
// for starters, co-working hours and the cessation lines.
TEST_F(RubriekprintersTest, Ondernemersaftrek) {
    Kt(0, 1196) = 1;
    Code(0, 12050) = "j";
    PB(0, 6056) = 48000;
    auto& za = ZelfstandigenaftrekJaren[0];
    for (int r = 0; r < 9; ++r) za[static_cast<size_t>(r)][ZaJaar] = 2011 + r;
    za[0][ZaOpen] = 1000;
    za[0][ZaGebruikt] = 400;
    za[0][ZaRest] = 600;
    Code(0, 12039) = "n";
    Code(0, 12021) = "j";
    Code(0, 12022) = "s";
    PB(0, 6053) = 1300;
    PB(0, 6057) = 20000;
    Code(0, 12051) = "j";
    Kt(0, 1244) = 5000;
    PB(0, 6311) = 2500;
    PB(0, 6395) = 7500;
    Golden("rubriek_105_staking", "0970.00", RubriekOndernemersaftrek);
}

TEST_F(RubriekprintersTest, ToenameOudedagsreserve) {
    Kt(0, 1197) = 1;
    Code(0, 12050) = "j";
    Code(0, 12023) = "j";
    PB(0, 6600) = 120000;
    PB(0, 6598) = 15000;
    PB(0, 6303) = 48000;
    PB(0, 6065) = 1200;
    Golden("rubriek_106", "0965.00", RubriekToenameOudedagsreserve);
}

TEST_F(RubriekprintersTest, StandOudedagsreserveWithAndWithoutAReason) {
    Kt(0, 1198) = 1;
    Code(0, 12049) = "n";
    Code(0, 12035) = "j";
    PB(0, 6598) = 15000;
    PB(0, 6309) = 3000;
    Tekst(0, 10079) = "overdracht aan BV";
    Golden("rubriek_107", "0966.00", RubriekStandOudedagsreserve);
    Tekst(0, 10079) = "  ";
    const auto regels = Regels("0966.00", RubriekStandOudedagsreserve);
    EXPECT_EQ(regels.back().substr(0, 36), "Onbelaste afname wegens doorschuiven");
}

// Kind 110: the Dutch-period share of the loans of other lenders, and the half of a capital insurance
// given to the partner, each with its own heading.
TEST_F(RubriekprintersTest, EigenWoningPrintsItsTwoPartsApart) {
    IsMBiljet[0] = true;
    PB(0, 6197) = 800;
    PartnerAanwezig = 2;
    Code(0, 12119) = "j";
    Golden("rubriek_110_beide", "1100.00", RubriekEigenWoning);
    IsMBiljet[0] = false;
    const auto tweede = Regels("1100.00", RubriekEigenWoning);
    ASSERT_EQ(tweede.size(), 2u);
    EXPECT_NE(tweede[0].find("Kapitaalverzekering eigen woning"), AnsiString::npos);
    IsMBiljet[0] = true;
    Code(0, 12119) = "n";
    const auto eerste = Regels("1100.00", RubriekEigenWoning);
    ASSERT_EQ(eerste.size(), 2u);
    EXPECT_NE(eerste[0].find("Lening andere aanbieders"), AnsiString::npos);
    // Without a partner the transferred payment is not printed.
    Code(0, 12119) = "j";
    PartnerAanwezig = 0;
    EXPECT_EQ(Regels("1100.00", RubriekEigenWoning).size(), 2u);
}

TEST_F(RubriekprintersTest, BijzondereSituaties) {
    Kt(0, 1117) = 1;
    Code(0, 12059) = "j";
    Tekst(0, 10179) = "01072020";
    PB(0, 6201) = 350;
    Golden("rubriek_116", "3800.00", RubriekBijzondereSituaties);
}

TEST_F(RubriekprintersTest, Box2) {
    Code(0, 12115) = "j";
    Code(0, 12116) = "n";
    Golden("rubriek_119", "2000.00", RubriekBox2);
}

TEST_F(RubriekprintersTest, GrondNaarPrive) {
    Kt(0, 1207) = 1;
    TNaamBedragRegel perceel;
    perceel.Tekst = {"Utrecht", "B 1234", "", "15062020"};
    perceel.Bedrag = {50000, 20000, 0, 50000};
    perceel.Resultaat = 30000;
    perceel.Code = "j";
    perceel.InGebruik = perceel.Volledig = true;
    SchrijfNaamBedragRegel(perceel, NaamBedragRegels[0][0]);
    SchrijfNaamBedragRegel(TNaamBedragRegel{}, NaamBedragRegels[0][1]);
    Golden("rubriek_120", "0816.50", RubriekGrondNaarPrive);
}

TEST_F(RubriekprintersTest, AlimentatiePrintsTheSecondFormerPartnerOnlyWhenFilled) {
    const std::pair<int, const char*> eerste[] = {{10105, "A.B."},    {10106, "van"},     {10100, "Dijk"},
                                                  {10099, "12031970"}, {10101, "Laan"},    {10093, "12"},
                                                  {10094, "a"},       {10102, "1234 AB"}, {10103, "Utrecht"},
                                                  {10104, "Nederland"}};
    for (const auto& [item, tekst] : eerste) Tekst(0, item) = tekst;
    const auto alleen = Regels("1400.00", RubriekAlimentatie);
    EXPECT_EQ(alleen.size(), 7u);
    Tekst(0, 10063) = "Berg";
    Tekst(0, 10062) = "01011975";
    Tekst(0, 10107) = "C.";
    Golden("rubriek_125", "1400.00", RubriekAlimentatie);
    // A second former partner with a name but no birth date is not filled.
    Tekst(0, 10062).clear();
    EXPECT_EQ(Regels("1400.00", RubriekAlimentatie).size(), 7u);
}

TEST_F(RubriekprintersTest, AftrekEldersBelast) {
    Kt(0, 1201) = 1;
    Code(0, 12073) = "j";
    Code(0, 12074) = "n";
    Code(0, 12055) = "j";
    PB(0, 6433) = 1234;
    Golden("rubriek_126", "4100.00", RubriekAftrekEldersBelast);
}

TEST_F(RubriekprintersTest, BijleenregelingWithTheFilersFlagOnly) {
    for (int p = 0; p <= 1; ++p) {
        PB(p, 6461) = 10000;
        PB(p, 6604) = 2019;
        Code(p, 12027) = "j";
    }
    Golden("rubriek_131", "1200.00", RubriekBijleenregeling);
    const auto partner = Regels("1200.00", RubriekBijleenregeling, 1);
    for (const AnsiString& r : partner) EXPECT_EQ(r.find("niet gezamenlijk"), AnsiString::npos);
}

TEST_F(RubriekprintersTest, Zeescheepvaart) {
    PB(0, 6459) = 80000;
    Kt(0, 1423) = 30000;
    PB(0, 6460) = 50000;
    Golden("rubriek_133", "0900.00", RubriekZeescheepvaart);
}

TEST_F(RubriekprintersTest, BijzonderhedenWinst) {
    PB(0, 6557) = 2000;
    Code(0, 12011) = "j";
    Code(0, 12013) = "n";
    Golden("rubriek_134", "0978.00", RubriekBijzonderhedenWinst);
    // A flag alone is enough.
    PB(0, 6557) = 0;
    EXPECT_EQ(Regels("0978.00", RubriekBijzonderhedenWinst).size(), 2u);
}

// Kind 138: the second payment has no interest and is left out; the totals without interest too.
TEST_F(RubriekprintersTest, RevisierenteLeavesOutPaymentsWithoutInterest) {
    Kt(0, 1156) = 1;
    Tekst(0, 10141) = "Lijfrente ABC";
    Tekst(0, 10144) = "01011995";
    Tekst(0, 10147) = "01062020";
    PB(0, 6562) = 20000;
    PB(0, 6565) = 4000;
    Tekst(0, 10142) = "Zonder rente";
    PB(0, 6563) = 500;
    Tekst(0, 10143) = "Polis XYZ";
    Tekst(0, 10146) = "15021998";
    Tekst(0, 10149) = "30092020";
    PB(0, 6564) = 10000;
    PB(0, 6567) = 2000;
    PB(0, 6568) = 6000;
    Golden("rubriek_138", "3860.00", RubriekRevisierente);
    // Each date stands under its caption, with a blank between the two dates.
    const auto regels = Regels("3860.00", RubriekRevisierente);
    const auto kop = std::find_if(regels.begin(), regels.end(), [](const AnsiString& r) {
        return r.find("Polisdat.") != AnsiString::npos;
    });
    ASSERT_NE(kop, regels.end());
    ASSERT_NE(kop + 1, regels.end());
    const AnsiString& eerste = *(kop + 1);
    EXPECT_EQ(kop->find("Polisdat."), eerste.find("01-01-1995"));
    EXPECT_EQ(kop->find("Uitkeerdat"), eerste.find("01-06-2020"));
    EXPECT_NE(eerste.find("01-01-1995 01-06-2020"), AnsiString::npos);
}

TEST_F(RubriekprintersTest, BuitenlandseSpecialiteitenOnlyInAForeignSituation) {
    Tekst(0, 10163) = "Pensioen Duitsland";
    Tekst(0, 10165) = "DEU";
    AndereTariefpercentages[0][0] = 15.0L;
    PB(0, 6045) = 12000;
    EXPECT_TRUE(Regels("4500.00", RubriekBuitenlandseSpecialiteiten).empty());
    IsBuitenlands[0] = true;
    Golden("rubriek_139", "4500.00", RubriekBuitenlandseSpecialiteiten);
}

TEST_F(RubriekprintersTest, TeVerrekenenVerliezen) {
    Kt(0, 1163) = 1;
    for (int i = 0; i < 9; ++i) Jaarlabels[0][static_cast<size_t>(i)] = 2011 + i;
    PB(0, 6712) = 5000;
    PB(0, 6715) = 2500;
    PB(0, 6193) = 7500;
    Golden("rubriek_141", "3850.00", RubriekTeVerrekenenVerliezen);
}

// Kind 142 by the study costs of the person's variant against the maximum of 15,000, and by the Dutch-
// period share of a person who migrated.
TEST_F(RubriekprintersTest, StudiekostenAboveTheMaximumOrMigrated) {
    T(0, 0, 382) = 15000;
    EXPECT_TRUE(Regels("1440.00", RubriekStudiekosten).empty());
    T(0, 0, 382) = 15001;
    Code(0, 12112) = "j";
    EXPECT_EQ(Regels("1440.00", RubriekStudiekosten).size(), 2u);
    IsMBiljet[0] = true;
    PB(0, 6021) = 40;
    Golden("rubriek_142", "1440.00", RubriekStudiekosten);
    T(0, 0, 382) = 0;
    EXPECT_EQ(Regels("1440.00", RubriekStudiekosten).size(), 2u);
    PB(0, 6021) = 0;
    EXPECT_TRUE(Regels("1440.00", RubriekStudiekosten).empty());
}

// Kind 143 with both check results: a period whose start lies wrong and one whose end does (the second
// without amounts, so only its check line).
TEST_F(RubriekprintersTest, StudieperiodesWithBothCheckResults) {
    Kt(0, 1175) = 1;
    RegistreerStudieperiodeLezer([](int Persoon, int Index, TStudieperiode& p) {
        if (Persoon != 0 || Index > 2) return false;
        if (Index == 1) p = {"1 ", "HBO Bedrijfskunde", "01092019", "31082020", "h", 3000, 1500, 1};
        else p = {"2 ", "Kapper", "01092020", "31072021", "m", 0, 0, 2};
        return true;
    });
    Golden("rubriek_143_controles", "1440.40", RubriekStudieperiodes);
}

TEST_F(RubriekprintersTest, VerdragDuitsland) {
    Kt(0, 1263) = 1;
    IsBuitenlands[0] = true;
    PB(0, 6012) = 5000;
    Code(0, 12062) = "j";
    PB(0, 6014) = 800;
    Golden("rubriek_145", "4180.00", RubriekVerdragDuitsland);
    IsBuitenlands[0] = false;
    EXPECT_EQ(Regels("4180.00", RubriekVerdragDuitsland).size(), 3u);
}

// A partner without own data for a rubric gets nothing, not even the heading, from every printer.
TEST_F(RubriekprintersTest, APartnerWithoutDataGetsNothing) {
    PartnerAanwezig = 2;
    Kt(0, 1196) = Kt(0, 1197) = Kt(0, 1198) = Kt(0, 1117) = Kt(0, 1207) = Kt(0, 1201) = 1;
    Kt(0, 1156) = Kt(0, 1163) = Kt(0, 1175) = Kt(0, 1263) = 1;
    const std::pair<const char*, void (*)(int)> printers[] = {
        {"0970.00", RubriekOndernemersaftrek},    {"0965.00", RubriekToenameOudedagsreserve},
        {"0966.00", RubriekStandOudedagsreserve}, {"1100.00", RubriekEigenWoning},
        {"3800.00", RubriekBijzondereSituaties},  {"2000.00", RubriekBox2},
        {"0816.50", RubriekGrondNaarPrive},       {"1400.00", RubriekAlimentatie},
        {"4100.00", RubriekAftrekEldersBelast},   {"1200.00", RubriekBijleenregeling},
        {"0900.00", RubriekZeescheepvaart},       {"0978.00", RubriekBijzonderhedenWinst},
        {"3860.00", RubriekRevisierente},         {"4500.00", RubriekBuitenlandseSpecialiteiten},
        {"3850.00", RubriekTeVerrekenenVerliezen}, {"1440.00", RubriekStudiekosten},
        {"1440.40", RubriekStudieperiodes},       {"4180.00", RubriekVerdragDuitsland},
    };
    for (const auto& [rubriek, printer] : printers) EXPECT_TRUE(Druk(rubriek, printer, 1).Paginas.empty()) << rubriek;
    // The filer's totals alone make the heading of a printer tested by a total.
    EXPECT_FALSE(Druk("0966.00", RubriekStandOudedagsreserve, 0).Paginas.empty());
}

}  // namespace
