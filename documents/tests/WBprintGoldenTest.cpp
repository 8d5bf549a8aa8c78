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

}  // namespace
