// The annual-accounts parts of the W return's two enterprises against their goldens: every part through
// the client report for the filer (every part per enterprise), the partner's report with
// every option in model E, model F alone, and the two-year overview. The goldens hold the printed lines
// per page with every blank in place, empty lines left out (checked against the layouts when first
// written, their amounts against the amount columns).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "documents/WBprint.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/WbAfdrukFixture.h"
#include "platform/rt/TestPaths.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Paginakop.h"
#include "print/Rapportageinstellingen.h"
#include "returndata/Jaarstukken.h"

namespace {

using namespace aangiftefixtures;

class WbGoldenTest : public AangifteFixture {
protected:
    void SetUp() override {
        AangifteFixture::SetUp();
        wbHooks.Bestand = hooks.Bestand;
        RegistreerJaarstukHooks(&wbHooks);
        InitJaarstukCodes();
        RegistreerJaarstukOnderdelen();
        RapportageInstellingen = {};
        BouwW();
        BouwWJaarstukken();
    }
    void TearDown() override {
        RapportageInstellingen = {};
        Ondernemingen.WisAlles();
        LeegWbKaartenbak();
        WisJaarstukken();
        WisWbAfdrukStatus();
        AangifteFixture::TearDown();
    }

    // The pages as short lines under a line per page.
    static std::vector<AnsiString> Bladen(const TAfdrukOpname& Op) {
        std::vector<AnsiString> uit;
        for (size_t p = 0; p < Op.Paginas.size(); ++p) {
            uit.push_back("=== blad " + std::to_string(p + 1) + " (" + std::to_string(Op.Paginas[p].PaginaKolommen) +
                          (Op.Paginas[p].KleinLettertype ? ", klein" : "") + ") ===");
            for (const AnsiString& r : Op.Paginas[p].Regels) {
                std::istringstream in(afdrukgolden::ZonderCodes(r));
                std::string t;
                for (std::string w; in >> w;)
                    if (w != "\x80") t += (t.empty() ? "" : " ") + w;
                if (!t.empty()) uit.push_back(t);
            }
        }
        for (const AnsiString& r : Op.Achtergebleven) uit.push_back("achtergebleven: " + afdrukgolden::ZonderCodes(r));
        return uit;
    }
    // The pages as they stand on paper, every blank in place, under a line per page: for the goldens.
    static std::vector<AnsiString> KolomBladen(const TAfdrukOpname& Op) {
        std::vector<AnsiString> uit;
        for (size_t p = 0; p < Op.Paginas.size(); ++p) {
            uit.push_back("=== blad " + std::to_string(p + 1) + " (" + std::to_string(Op.Paginas[p].PaginaKolommen) +
                          (Op.Paginas[p].KleinLettertype ? ", klein" : "") + ") ===");
            TAfdrukOpname pagina;
            pagina.Marge = Op.Marge;
            pagina.Paginas.push_back(Op.Paginas[p]);
            for (AnsiString& r : afdrukgolden::Kolomregels(pagina)) uit.push_back(std::move(r));
        }
        for (const AnsiString& r : Op.Achtergebleven) uit.push_back("achtergebleven: " + afdrukgolden::ZonderCodes(r));
        return uit;
    }
    static void Golden(const std::string& Naam, const std::vector<AnsiString>& Regels) {
        afdrukgolden::VergelijkGolden(Naam, Regels,
                                      std::filesystem::path(rt::testpaths::SourceDir()) / "documents" / "tests" / "golden");
    }
    static int Aantal(const std::vector<AnsiString>& Regels, const AnsiString& Regel) {
        return static_cast<int>(std::count(Regels.begin(), Regels.end(), Regel));
    }

    wbafdruktest::WbHooks wbHooks;
};

TEST_F(WbGoldenTest, EveryPartOfTheFilersEnterprisesInTheClientReport) {
    for (int soort : {19, 20, 21, 22, 23}) Rapportkeuze.VoegToe("deel", soort);
    const TAfdrukOpname op = VangTaak([] { DrukAfdrukOnderdeel(0, 24); });
    Golden("jaarstukken_W_aangever", KolomBladen(op));
    const auto r = Bladen(op);
    // 19, 20 and 22 under the enterprise's name for both enterprises, the VAT computation too: a monthly
    // one of 21 % on 120.000 and a quarterly one of 9 % on 90.000.
    EXPECT_EQ(Aantal(r, "Jaarstukken Jansen Advies"), 3);
    EXPECT_EQ(Aantal(r, "Jaarstukken Maatschap Jansen en De Vries"), 3);
    EXPECT_EQ(Aantal(r, "BTW-berekening 2020 Jansen Advies"), 1);
    EXPECT_EQ(Aantal(r, "BTW-berekening 2020 Maatschap Jansen en De Vries"), 1);
    EXPECT_EQ(Aantal(r, "BTW-Berekening 2020"), 2);
    EXPECT_EQ(Aantal(r, "Gegevens onderneming"), 2);
    EXPECT_EQ(Aantal(r, "Controle fiscaal"), 2);
    EXPECT_EQ(e->PaginaKolommen, 77);
    EXPECT_FALSE(e->KleinLettertype);
}

TEST_F(WbGoldenTest, AnEnterpriseWithoutVatGetsNoVatPage) {
    // Jansen Advies without any VAT amounts: only the partnership's computation, no page with a title alone.
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    for (int regel = EersteBtwRegel; regel <= LaatsteBtwRegel; ++regel)
        for (int kolom = 1; kolom <= 4; ++kolom) ZetBtwControle(regel, kolom, 0);
    Ondernemingen.HuidigeOnderneming().SchrijfStream();
    Rapportkeuze.VoegToe("BTW-berekening", 21);
    const auto r = Bladen(VangTaak([] { DrukAfdrukOnderdeel(0, 24); }));
    EXPECT_EQ(Aantal(r, "=== blad 1 (77) ==="), 1);
    EXPECT_EQ(Aantal(r, "=== blad 2 (77) ==="), 0);
    EXPECT_EQ(Aantal(r, "BTW-berekening 2020 Jansen Advies"), 0);
    EXPECT_EQ(Aantal(r, "BTW-berekening 2020 Maatschap Jansen en De Vries"), 1);
    // 9 % of 90.000 = 8.100; 8.100 - 4.000 input tax = 4.100 to pay.
    EXPECT_EQ(Aantal(r, "9,0% 90.000 8.100"), 1);
    EXPECT_EQ(Aantal(r, "Saldo te betalen 4.100"), 1);
}

TEST_F(WbGoldenTest, AnEnterpriseWithEmptyAccountsGetsNoTitleOnlyPages) {
    // Jansen Advies with every card of its balance sheet and profit and loss account removed (its
    // particulars and cessation answers stay): the particulars (19) and the input with its controls (20)
    // still print, the four-column accounts (22) and the annual report (23) have nothing to show for it.
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    LeegWbKaartenbak();
    for (int regel = EersteBtwRegel; regel <= LaatsteBtwRegel; ++regel)
        for (int kolom = 1; kolom <= 4; ++kolom) ZetBtwControle(regel, kolom, 0);
    Ondernemingen.HuidigeOnderneming().SchrijfStream();
    for (int soort : {19, 20, 21, 22, 23}) Rapportkeuze.VoegToe("deel", soort);
    const auto r = Bladen(VangTaak([] { DrukAfdrukOnderdeel(0, 24); }));
    // 19 and 20 for both, 22 only for the partnership.
    EXPECT_EQ(Aantal(r, "Jaarstukken Jansen Advies"), 2);
    EXPECT_EQ(Aantal(r, "Jaarstukken Maatschap Jansen en De Vries"), 3);
    EXPECT_EQ(Aantal(r, "Jaarstukken Rapport jaarrekening 2020 Jansen Advies"), 0);
    // The title in 14 points has 77 x 10 / 14 = 55 columns: it breaks at the blank after "Jansen" (54).
    EXPECT_EQ(Aantal(r, "Jaarstukken Rapport jaarrekening 2020 Maatschap Jansen"), 1);
    EXPECT_EQ(Aantal(r, "BTW-berekening 2020 Jansen Advies"), 0);
    // The controls of the emptied balance sheet, a block of zeros, are left out: the partnership's stay.
    EXPECT_EQ(Aantal(r, "Controle Commercieel"), 1);
    EXPECT_EQ(Aantal(r, "Controle fiscaal"), 1);
    EXPECT_EQ(Aantal(r, "Totaal activa 0 0"), 0);
    // Every page holds more than its page number and a title.
    for (size_t i = 0; i + 2 < r.size(); ++i)
        if (r[i].rfind("=== blad", 0) == 0) { EXPECT_NE(r[i + 3].rfind("=== blad", 0), 0u) << r[i]; }
}

TEST_F(WbGoldenTest, AnnualReportOfEmptyAccountsStaysForItsVatComputation) {
    // Without amounts in the accounts but with VAT and "Inclusief BTW-berekening" the report still prints
    // its VAT page; the partnership is not the filer's and Jansen Advies' VAT is a monthly 21 %.
    RapportageInstellingen.MetBtw = 1;
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    LeegWbKaartenbak();
    Ondernemingen.HuidigeOnderneming().SchrijfStream();
    Rapportkeuze.VoegToe("Jaarrapport", 23);
    const auto r = Bladen(VangTaak([] { DrukAfdrukOnderdeel(0, 24); }));
    EXPECT_EQ(Aantal(r, "Jaarstukken Rapport jaarrekening 2020 Jansen Advies"), 1);
    EXPECT_EQ(Aantal(r, "BTW-Berekening 2020"), 2);
}

TEST_F(WbGoldenTest, ThePartnersReportWithEveryOptionInModelE) {
    RapportageInstellingen = {1, 0, 1, 1, 1};
    AfdrukKeuze[1] = 1u << 22;
    Rapportkeuze.VoegToe("Jaarstukken", 22);
    Rapportkeuze.VoegToe("Jaarrapport", 23);
    const TAfdrukOpname op = VangTaak([] { DrukAfdrukOnderdeel(1, 24); });
    Golden("jaarstukken_W_partner", KolomBladen(op));
    const auto r = Bladen(op);
    EXPECT_EQ(Aantal(r, "Jansen Advies"), 0);
}

TEST_F(WbGoldenTest, ModelFWithTheReportHeading) {
    RapportageInstellingen.WelkeVorm = 2;
    RKopIB = "Toelichting inkomen 2020";
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    Golden("jaarrapport_W_modelF", KolomBladen(VangInhoud([] { JaarrapportInhoud(); })));
}

TEST_F(WbGoldenTest, TheTwoYearOverview) {
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
    Golden("tweejaarsoverzicht_W", KolomBladen(VangTaak([] { DrukTweejaarsoverzichtUit(); })));
}

// The clean set of Jansen Advies (AangifteFixtures.h): the four-column accounts, the annual report with
// its notes and the two-year overview against goldens worked out by hand (golden/schoon_jaarstukken.md).
class SchoneJaarstukken : public WbGoldenTest {
protected:
    void SetUp() override {
        WbGoldenTest::SetUp();
        BouwSchoneJaarstukken();
        ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    }
};

TEST_F(SchoneJaarstukken, TheFourColumnAccountsBalance) {
    const auto r = Bladen(VangInhoud([] { JaarstukkenInhoud(); }));
    Golden("schoon_jaarstukken", r);
    EXPECT_EQ(Aantal(r, "Totaal activa 50.000 0 50.000 45.000"), 1);
    EXPECT_EQ(Aantal(r, "Totaal passiva 50.000 0 50.000 45.000"), 1);
    // The subsidy received lowers the personnel costs: 40.000 - 4.000 and 38.000 - 3.000.
    EXPECT_EQ(Aantal(r, "Totaal personeelskosten 36.000 0 36.000 35.000"), 1);
    EXPECT_EQ(Aantal(r, "Saldo winstberekening 36.000 0 36.000 32.800"), 1);
}

TEST_F(SchoneJaarstukken, TheAnnualReportWithItsNotes) {
    RapportageInstellingen.MetSpecs = 1;
    const auto r = Bladen(VangInhoud([] { JaarrapportInhoud(); }));
    Golden("schoon_jaarrapport", r);
    EXPECT_EQ(Aantal(r, "Totaal activa 50.000 45.000"), 1);
    EXPECT_EQ(Aantal(r, "Totaal passiva 50.000 45.000"), 1);
    EXPECT_EQ(Aantal(r, "Saldo winstberekening 36.000 32.800"), 1);
}

TEST_F(SchoneJaarstukken, TheTwoYearOverview) {
    const TAfdrukOpname op = VangTaak([] { DrukTweejaarsoverzichtUit(); });
    Golden("schoon_tweejaarsoverzicht", KolomBladen(op));
    const auto r = Bladen(op);
    // Commercial and fiscal alike; the balance balances both years and the profit is the accounts'.
    EXPECT_EQ(Aantal(r, "Totaal activa 50.000 50.000 45.000 45.000"), 1);
    EXPECT_EQ(Aantal(r, "Totaal passiva 50.000 50.000 45.000 45.000"), 1);
    EXPECT_EQ(Aantal(r, "Verschil activa/passiva 0 0 0 0"), 1);
    EXPECT_EQ(Aantal(r, "Kosten personeel 36.000 36.000 35.000 35.000"), 1);
    EXPECT_EQ(Aantal(r, "Saldo winstberekening 36.000 36.000 32.800 32.800"), 1);
}

TEST_F(SchoneJaarstukken, TheCapitalStandsOnceInTheAnnualReport) {
    // Whole, or split into the old-age reserve (none here) and the rest: one line of 30.000 / 26.000 either
    // way, and no total under a single line.
    for (Int32 metFor : {0, 1}) {
        RapportageInstellingen.MetFor = metFor;
        const auto r = Bladen(VangInhoud([] { JaarrapportInhoud(); }));
        EXPECT_EQ(Aantal(r, "Ondernemingsvermogen 30.000 26.000"), 1) << metFor;
        EXPECT_EQ(Aantal(r, "30.000 26.000"), 0) << metFor;
    }
}

TEST_F(SchoneJaarstukken, ASubHeadingOfTheReportKeepsALineFreeAboveTheCaptions) {
    // The sub headings print in larger type: the captions under "Balans" and "Resultatenrekening" (and
    // its model E) would run into them on the very next line.
    for (Int32 vorm : {0, 1}) {
        RapportageInstellingen.WelkeVorm = vorm;
        const TAfdrukOpname op = VangInhoud([] { JaarrapportInhoud(); });
        int gezien = 0;
        for (const auto& pagina : op.Paginas)
            for (size_t i = 0; i + 1 < pagina.Regels.size(); ++i) {
                std::istringstream in(afdrukgolden::ZonderCodes(pagina.Regels[i]));
                std::string woord, rest;
                in >> woord;
                std::getline(in, rest);
                if (woord != "Balans" && woord != "Resultatenrekening") continue;
                ++gezien;
                EXPECT_EQ(afdrukgolden::ZonderCodes(pagina.Regels[i + 1]).find_first_not_of(' '), std::string::npos)
                    << woord << rest << " / " << afdrukgolden::ZonderCodes(pagina.Regels[i + 1]);
            }
        EXPECT_EQ(gezien, 2) << vorm;
    }
}

TEST_F(SchoneJaarstukken, TheAccountsWithTheReturnAndTheControls) {
    const auto r = Bladen(VangInhoud([] { JaarstukkenBijAangifteInhoud(); }));
    Golden("schoon_bij_aangifte", r);
    // The subsidy as the return's form asks it: a deduction from the personnel costs.
    EXPECT_EQ(Aantal(r, "Ontvangen loonsubsidies -4.000"), 1);
    EXPECT_EQ(Aantal(r, "Saldo fiscale winstberekening 36.000"), 1);
    // The provision's card: 3.000 - 2.000 = 1.000 added, nothing released, 3.000 at the end.
    EXPECT_EQ(Aantal(r, "Voorziening groot onderhoud 1.000 0 3.000"), 1);
    const auto c = Bladen(VangInhoud([] { InvoerJaarstukkenInhoud(); }));
    EXPECT_EQ(Aantal(c, "Verschil 0 0"), 2);
    EXPECT_EQ(Aantal(c, "Aandachtspunten jaarstukken"), 0);
}

}  // namespace
