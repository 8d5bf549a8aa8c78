// "Jaarrapport" in its three models with and without the options, the VAT computation by declaration
// period, the two-year overview, and the five parts through the print dispatch.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <sstream>

#include "documents/tests/WbAfdrukFixture.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Paginakop.h"
#include "print/Rapportageinstellingen.h"
#include "print/state/AfdrukStatus.h"

namespace {

using namespace wbafdruktest;

class WbRapportTest : public WbAfdrukTest {
protected:
    void SetUp() override {
        WbAfdrukTest::SetUp();
        RapportageInstellingen = {};
        JaarstukTekst(wbtekst::Boekjaarbegin) = "01012020";
        JaarstukTekst(wbtekst::Boekjaareinde) = "31122020";
        RKopIB = "Jaarrapport";
    }
    void TearDown() override {
        RapportageInstellingen = {};
        WbAfdrukTest::TearDown();
    }
    static bool Bevat(const Lijnen& r, const std::string& Regel) {
        return std::find(r.begin(), r.end(), Regel) != r.end();
    }
    // Goodwill this year and last year, and a turnover.
    static void Rekeningen() {
        Balans(17006, 1000, 0, 900, 0);
        ZetPost(21001, {1000, 0, 1000, 900, 0, 900});
        ZetPost(21020, {1000, 0, 1000, 900, 0, 900});
        Balans(17320, 11000, 0, 10000, 0);
        for (int post : {21012, 21022, 21053, 21067, 21071, 21074, 21072, 21088})
            ZetPost(post, {11000, 0, 11000, 10000, 0, 10000});
    }
    // VAT check cells: row, column, amount.
    struct BtwCel {
        int Rij, Kolom;
        Int32 Bedrag;
    };
    static void ZetControles(std::initializer_list<BtwCel> Cellen) {
        for (const BtwCel& c : Cellen) ZetBtwControle(c.Rij, c.Kolom, c.Bedrag);
    }
    // Turnover of 10.000 at 21 % and 1.000 at 9 %, with 1.500 input tax.
    static void Btw(const char* Periode) {
        JaarstukTekst(12) = "Hoog tarief";
        JaarstukTekst(28) = "Laag tarief";
        ZetBtwTarief(1, 21.0L);
        ZetBtwTarief(2, 9.0L);
        ZetControles({{512, 2, 10000}, {512, 3, 2100}, {513, 2, 1000}, {513, 3, 90}, {520, 3, 2190}, {522, 1, 1500},
                      {523, 1, 690}, {525, 1, 690}});
        JaarstukTekst(wbtekst::Aangifteperiode) = Periode;
        for (int i = 0; i < 12; ++i) ZetBtwControle(532 + i, 4, 0);
        ZetControles({{532, 4, 100}, {533, 4, 200}, {534, 4, 150}, {535, 4, 140}, {544, 4, 590}, {526, 1, 100},
                      {527, 1, 140}, {530, 1, 240}});
    }
};

TEST_F(WbRapportTest, TheDetailedAccountOfModelZero) {
    Rekeningen();
    const Lijnen r = Regels([] { JaarrapportInhoud(); });
    const Lijnen verwacht{"Balans",
                          "ACTIVA 31-12-2020 31-12-2019",
                          "Immateriele vaste activa",
                          "301.00 Goodwill 1.000 900",
                          "Totaal activa 1.000 900",
                          "[-]",
                          "Resultatenrekening",
                          "2020 2019",
                          "Opbrengsten",
                          "1601.00 Netto omzet 11.000 10.000",
                          "Saldo winstberekening 11.000 10.000",
                          "[-]"};
    // The rules under the totals are plain rules: their line starts with '~'.
    Lijnen zonder;
    for (const std::string& l : r) zonder.push_back(l.rfind("~", 0) == 0 ? "[-]" : l);
    EXPECT_EQ(zonder, verwacht);
    EXPECT_FALSE(Bevat(r, "Resultatenrekening Model E"));
}

TEST_F(WbRapportTest, ModelEAndModelF) {
    Rekeningen();
    RapportageInstellingen.WelkeVorm = 1;
    Lijnen r = Regels([] { JaarrapportInhoud(); });
    EXPECT_TRUE(Bevat(r, "Resultatenrekening Model E"));
    EXPECT_FALSE(Bevat(r, "Resultatenrekening"));
    EXPECT_FALSE(Bevat(r, "Opbrengsten"));
    EXPECT_TRUE(Bevat(r, "Netto-omzet 11.000 10.000"));
    EXPECT_TRUE(Bevat(r, "Netto resultaat 11.000 10.000"));
    RapportageInstellingen.WelkeVorm = 2;
    r = Regels([] { JaarrapportInhoud(); });
    EXPECT_TRUE(Bevat(r, "Resultatenrekening Model F"));
    EXPECT_FALSE(Bevat(r, "Resultatenrekening Model E"));
    EXPECT_TRUE(Bevat(r, "Resultaat 11.000 10.000"));
}

TEST_F(WbRapportTest, TheTitlePageAndTheOptions) {
    Rekeningen();
    RKopIB.clear();
    RapportageInstellingen.MetVoorblad = 1;
    const TAfdrukOpname op = VangInhoud([] { JaarrapportInhoud(); });
    ASSERT_GE(op.Paginas.size(), 3u);
    // The title alone on its page.
    int titel = 0;
    for (const AnsiString& l : op.Paginas[0].Regels)
        if (TrimSpaties(afdrukgolden::ZonderCodes(l)) == "Jaarrekening") ++titel;
    EXPECT_EQ(titel, 1);
    // With the notes (a card of the goodwill and one of the turnover) and the VAT page.
    RapportageInstellingen.MetSpecs = 1;
    RapportageInstellingen.MetBtw = 1;
    Btw("m");
    WbKaart("301.00", {{2, 1000}, {4, 900}}, "Goodwill kantoor");
    WbKaart("1601.00", {{2, 11000}, {4, 10000}}, "Advieswerk");
    const Lijnen r = Regels([] { JaarrapportInhoud(); });
    EXPECT_TRUE(Bevat(r, "Toelichting op de balans"));
    EXPECT_TRUE(Bevat(r, "Toelichting op de resultatenrekening"));
    EXPECT_TRUE(Bevat(r, "BTW-Berekening 2020"));
}

// Notes that have nothing to show print no headings: no "Toelichting" page, no "ACTIVA" or "PASSIVA"
// caption without a card under it, and no empty page between the account and the VAT computation.
TEST_F(WbRapportTest, NotesWithoutCardsPrintNoHeadings) {
    Rekeningen();
    RKopIB.clear();
    RapportageInstellingen.MetSpecs = 1;
    RapportageInstellingen.MetBtw = 1;
    Btw("m");
    const TAfdrukOpname op = VangInhoud([] { JaarrapportInhoud(); });
    const Lijnen r = Regels([] { JaarrapportInhoud(); });
    EXPECT_FALSE(Bevat(r, "Toelichting op de balans"));
    EXPECT_FALSE(Bevat(r, "Toelichting op de resultatenrekening"));
    EXPECT_TRUE(Bevat(r, "BTW-Berekening 2020"));
    for (size_t p = 0; p < op.Paginas.size(); ++p) {
        int tekst = 0;
        for (const AnsiString& l : op.Paginas[p].Regels) tekst += !TrimSpaties(afdrukgolden::ZonderCodes(l)).empty();
        EXPECT_GT(tekst, 1) << "blad " << p + 1;
    }
    // Only the balance's liabilities have a card: their notes follow the heading on its page.
    WbKaart("1400.10", {{2, 500}, {4, 400}}, "Lening bank");
    ZetPost(21021, {500, 0, 500, 400, 0, 400});
    const Lijnen p = Regels([] { JaarrapportInhoud(); });
    const auto kop = std::find(p.begin(), p.end(), "Toelichting op de balans");
    ASSERT_NE(kop, p.end());
    EXPECT_EQ(*(kop + 1), "PASSIVA 31-12-2020 31-12-2019");
    // The balance's own caption, and no notes' caption of the assets.
    EXPECT_EQ(std::count(p.begin(), p.end(), "ACTIVA 31-12-2020 31-12-2019"), 1);
}

TEST_F(WbRapportTest, ThePercentageColumnWithCommercialAndFiscal) {
    Rekeningen();
    AfdrukKeuze[0] = 1u << 22;
    const Lijnen r = Regels([] { JaarrapportInhoud(); });
    EXPECT_TRUE(Bevat(r, "1601.00 Netto omzet 10,00% 11.000 10.000"));
    // The balance has no percentages.
    EXPECT_TRUE(Bevat(r, "301.00 Goodwill 1.000 900"));
}

TEST_F(WbRapportTest, AMonthlyDeclaration) {
    Btw("m");
    const Lijnen r = Regels([] { BtwBerekeningInhoud(); });
    const Lijnen verwacht{"BTW-Berekening 2020",
                          "Percentage Omzet BTW",
                          "Hoog tarief 21,0% 10.000 2.100",
                          "Laag tarief 9,0% 1.000 90",
                          "[+]",
                          "Totaal af te dragen 2.190",
                          "Betaald aan voorbelasting 2020 1.500",
                          "[-]",
                          "Saldo te betalen 690",
                          "Reeds aangegeven over 2020",
                          "Januari 100",
                          "Februari 200",
                          "Maart 150",
                          "April 140",
                          "Mei 0",
                          "Juni 0",
                          "Juli 0",
                          "Augustus 0",
                          "September 0",
                          "Oktober 0",
                          "November 0",
                          "December 0",
                          "[+]",
                          "590",
                          "[-]",
                          "Suppletie 100",
                          "~~~~~~~~~~~",
                          "Balanspost",
                          "Suppletie 100",
                          "Nog te betalen December 140",
                          "[+]",
                          "240",
                          "~~~~~~~~~~~"};
    EXPECT_EQ(r, verwacht);
}

TEST_F(WbRapportTest, AQuarterlyAndAYearlyDeclaration) {
    Btw("k");
    Lijnen r = Regels([] { BtwBerekeningInhoud(); });
    EXPECT_TRUE(Bevat(r, "4e kwartaal 140"));
    EXPECT_FALSE(Bevat(r, "Mei 0"));
    EXPECT_TRUE(Bevat(r, "Nog te betalen 4e kwartaal 140"));
    Btw("j");
    r = Regels([] { BtwBerekeningInhoud(); });
    EXPECT_TRUE(Bevat(r, "Reeds aangeven over 2020 (jaaraangifte) 590"));
    EXPECT_FALSE(Bevat(r, "Reeds aangegeven over 2020"));
    EXPECT_TRUE(Bevat(r, "Nog te betalen 140"));
}

TEST_F(WbRapportTest, NoVatPageWithoutVatAmounts) {
    EXPECT_EQ(Regels([] { BtwBerekeningInhoud(); }), Lijnen{});
    Rekeningen();
    RapportageInstellingen.MetBtw = 1;
    EXPECT_FALSE(Bevat(Regels([] { JaarrapportInhoud(); }), "BTW-Berekening 2020"));
}

TEST_F(WbRapportTest, ANonFiniteRateIsPrintedAsZero) {
    Btw("m");
    ZetBtwTarief(1, std::numeric_limits<long double>::infinity());
    EXPECT_TRUE(Bevat(Regels([] { BtwBerekeningInhoud(); }), "Hoog tarief 0,0% 10.000 2.100"));
}

TEST_F(WbRapportTest, TheTwoYearOverview) {
    ZetPost(21001, {1000, 0, 1200, 900, 0, 1000});
    ZetPost(21020, {1000, 0, 1200, 900, 0, 1000});
    ZetPost(21022, {300, 0, 350, 250, 0, 260});
    const TAfdrukOpname op = VangTaak([] { DrukTweejaarsoverzichtUit(); });
    Lijnen r;
    for (const auto& p : op.Paginas)
        for (const AnsiString& l : p.Regels) {
            std::istringstream in(afdrukgolden::ZonderCodes(l));
            std::string t;
            for (std::string w; in >> w;) t += (t.empty() ? "" : " ") + w;
            if (!t.empty()) r.push_back(t);
        }
    const auto kop = std::find(r.begin(), r.end(), "Overzicht ACTIVA - PASSIVA en Winstberekening 2020");
    ASSERT_NE(kop, r.end());
    EXPECT_EQ(Lijnen(kop, kop + 6),
              (Lijnen{"Overzicht ACTIVA - PASSIVA en Winstberekening 2020", "Onderneming: Jansen Advies",
                      "Dit jaar Vorig jaar", "Commercieel Fiscaal Commercieel Fiscaal", "ACTIVA",
                      "Immateri\xEBle vaste activa 1.000 1.200 900 1.000"}));
    EXPECT_TRUE(Bevat(r, "Totaal activa 1.000 1.200 900 1.000"));
    EXPECT_TRUE(Bevat(r, "Totaal passiva 0 0 0 0"));
    EXPECT_TRUE(Bevat(r, "Saldo winstberekening 300 350 250 260"));
    EXPECT_EQ(r.front(), "Overzicht jaarstukken Jansen Advies");
}

// ---- the parts through the dispatch

TEST_F(WbRapportTest, EachPartThroughTheDispatch) {
    RegistreerJaarstukOnderdelen();
    Rekeningen();
    Btw("k");
    struct Geval {
        uint8_t Soort;
        const char* Regel;
    };
    for (const Geval& g : {Geval{19, "Gegevens onderneming"}, Geval{20, "Controle Commercieel"},
                           Geval{21, "BTW-Berekening 2020"}, Geval{22, "301.00 Goodwill 1.000 0 1.000 900"},
                           Geval{23, "301.00 Goodwill 1.000 900"}}) {
        const TAfdrukOpname op = VangTaak([&g] { DrukAfdrukOnderdeel(0, g.Soort); });
        bool gevonden = false;
        for (const auto& p : op.Paginas)
            for (const AnsiString& l : p.Regels) {
                std::istringstream in(afdrukgolden::ZonderCodes(l));
                std::string t;
                // The job takes the currency symbols from the print settings.
                for (std::string w; in >> w;)
                    if (w != "\x80") t += (t.empty() ? "" : " ") + w;
                gevonden = gevonden || t == g.Regel;
            }
        EXPECT_TRUE(gevonden) << +g.Soort;
    }
    EXPECT_EQ(e->PaginaKolommen, 77);
    EXPECT_FALSE(e->KleinLettertype);
}

}  // namespace
