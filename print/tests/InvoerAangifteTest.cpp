// Print part 1 "Invoer aangifte" and part 0 "Persoonlijk" through the part dispatch: goldens of two
// whole returns, the dispatch of the rubric printers by print kind, the state the part leaves behind also
// when a printer fails, the page notes, the summary blocks, and bad card texts.
#include "print/InvoerAangifte.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "calculation/PartnerSituatie.h"
#include "print/DrukPersoonlijk.h"
#include "print/tests/InvoerTestHulp.h"
#include "returndata/Ondernemingen.h"

namespace {

using namespace invoertest;


class InvoerAangifteTest : public InvoerTest {
protected:
    void TearDown() override {
        Ondernemingen.WisAlles();
        InvoerTest::TearDown();
    }

    TAfdrukOpname Onderdeel(uint8_t Soort) { return VangTaak([Soort] { DrukAfdrukOnderdeel(0, Soort); }); }
    // Every visible line of a part, margins and headers included.
    std::vector<AnsiString> Zichtbaar(uint8_t Soort) {
        Onderdeel(Soort);
        std::vector<AnsiString> regels;
        for (size_t i = 1; i < e->SchermRegels.size(); ++i) regels.push_back(TrimSpaties(AlleenTekst(e->SchermRegels[i])));
        return regels;
    }
    static bool Bevat(const std::vector<AnsiString>& Regels, std::string_view Tekst) {
        for (const AnsiString& r : Regels)
            if (r.find(Tekst) != AnsiString::npos) return true;
        return false;
    }
};

TEST_F(InvoerAangifteTest, GoldenPartsOfReturnA) {
    AangifteA();
    VergelijkGolden("aangifte_a_invoer", OpnameRegels(Onderdeel(1)));
    VergelijkGolden("aangifte_a_persoonlijk", OpnameRegels(Onderdeel(0)));
}

TEST_F(InvoerAangifteTest, GoldenPartsOfReturnB) {
    AangifteB();
    ASSERT_TRUE(IsBuitenlands[0]);
    ASSERT_TRUE(IsMBiljet[0]);
    ASSERT_EQ(PartnerAanwezig, 2);
    VergelijkGolden("aangifte_b_invoer", OpnameRegels(Onderdeel(1)));
    VergelijkGolden("aangifte_b_persoonlijk", OpnameRegels(Onderdeel(0)));
}

// The whole-return printout is a filer-only part, in small print, and leaves the report kind 0, small
// print off, AfdrukPersoon 1 and its currency and zero settings.
TEST_F(InvoerAangifteTest, TheStateThePartLeavesBehind) {
    AangifteA();
    const TAfdrukOpname opname = Onderdeel(1);
    ASSERT_FALSE(opname.Paginas.empty());
    for (const TOpgevangenPagina& p : opname.Paginas) EXPECT_TRUE(p.KleinLettertype);
    EXPECT_EQ(Rapportsoort, 0);
    EXPECT_FALSE(e->KleinLettertype);
    EXPECT_EQ(AfdrukPersoon, 1);
    EXPECT_FALSE(e->ValutaAfdruk);
    EXPECT_TRUE(e->NulBlanco);
    // Filer-only parts: a request for the partner prints nothing.
    const int formulier = e->Formuliernummer;
    const size_t paginas = e->SchermPaginas.size();
    VangTaak([] {
        DrukAfdrukOnderdeel(1, 1);
        DrukAfdrukOnderdeel(1, 0);
    });
    EXPECT_EQ(e->Formuliernummer, formulier);
    EXPECT_EQ(e->SchermPaginas.size(), paginas);
}

// Fake printers of the document printers for kinds 103 ("1430.00") and 147 ("2010.00") are called with
// the print person, filer then partner; a card of a kind without a printer is never listed.
TEST_F(InvoerAangifteTest, DispatchByPrintKindWithThePrintPerson) {
    AangifteA();
    std::vector<std::pair<int, int>> aanroepen;
    RegistreerRubriekPrinter(103, [&](int p) {
        aanroepen.push_back({103, p});
        EXPECT_EQ(p, AfdrukPersoon);
        EXPECT_EQ(HuidigScherm.Code, "1430.00");
    });
    RegistreerRubriekPrinter(147, [&](int p) { aanroepen.push_back({147, p}); });
    Kaart("0200.00", "A", {{1, 100}}, "Kaart van een pagina zonder printer");
    const auto regels = Zichtbaar(1);
    EXPECT_EQ(aanroepen, (std::vector<std::pair<int, int>>{{103, 0}, {103, 1}, {147, 0}, {147, 1}}));
    EXPECT_FALSE(Bevat(regels, "Kaart van een pagina zonder printer"));
    EXPECT_TRUE(Bevat(regels, "Bakkerij Jansen"));
}

// A document printer that raises ends the job; small print is off again and the report kind 0, so the
// next input printout comes out in small print once more.
TEST_F(InvoerAangifteTest, AFailingPrinterLeavesSmallPrintOffAndTheReportKindZero) {
    AangifteA();
    RegistreerRubriekPrinter(103, [](int) { throw std::runtime_error("printer van het document faalt"); });
    EXPECT_THROW(Onderdeel(1), std::runtime_error);
    EXPECT_FALSE(e->KleinLettertype);
    EXPECT_EQ(Rapportsoort, 0);
    e->WisHeap();
    RegistreerRubriekPrinter(103, nullptr);
    const TAfdrukOpname opname = Onderdeel(1);
    ASSERT_FALSE(opname.Paginas.empty());
    EXPECT_TRUE(opname.Paginas[0].KleinLettertype);
    EXPECT_FALSE(e->KleinLettertype);
}

TEST_F(InvoerAangifteTest, KindsOutsideTheRangePrintNothing) {
    EXPECT_THROW(RegistreerRubriekPrinter(100, [](int) {}), rt::ERangeError);
    EXPECT_THROW(RegistreerRubriekPrinter(148, [](int) {}), rt::ERangeError);
    int aanroepen = 0;
    RegistreerRubriekPrinter(101, [&](int) { ++aanroepen; });
    RegistreerRubriekPrinter(147, [&](int) { ++aanroepen; });
    for (int soort : {0, 100, 148, 255, -1}) RubriekDispatcher(soort);
    EXPECT_EQ(aanroepen, 0);
    RubriekDispatcher(101);
    RubriekDispatcher(147);
    EXPECT_EQ(aanroepen, 2);
}

// A page note of the return screen follows its code's listings, also for a code without cards.
TEST_F(InvoerAangifteTest, APageNoteFollowsItsCodeEvenWithoutCards) {
    AangifteA();
    notities.notities[{"Aangifte", "0300.00"}] = {"Geen overige werkzaamheden dit jaar."};
    const auto regels = Zichtbaar(1);
    EXPECT_TRUE(Bevat(regels, "Geen overige werkzaamheden dit jaar."));
    EXPECT_TRUE(Bevat(regels, "Loonstroken 2020 nog opvragen bij de werkgever."));
    // The print never changes a stored note: it gets a copy.
    EXPECT_EQ(notities.notities[(std::pair<AnsiString, AnsiString>{"Aangifte", "0300.00"})].size(), 1u);
}

// The summary of a person: item 415 brings the world-income lines, item 507 the partner's tax; without
// a partner there is no partner summary.
TEST_F(InvoerAangifteTest, SummaryLinesByTheirItems) {
    e->ValutaAfdruk = false;
    e->NulBlanco = true;
    BerekeningsVariant = {0, 0};
    struct Geval {
        Int32 item415, item507;
        bool wereld, partnerBelasting;
    };
    const Geval gevallen[] = {{0, 0, false, false}, {2500, 0, true, false}, {0, 300, false, true}, {2500, 300, true, true}};
    for (const Geval& g : gevallen) {
        T(0, 0, 415) = g.item415;
        T(0, 0, 420) = 40000;
        T(0, 0, 507) = g.item507;
        T(0, 0, 456) = 1200;
        const auto regels = AfgedruktTekst([] { PgaTabel(0); });
        EXPECT_EQ(Bevat(regels, "Correctie wereldinkomen"), g.wereld);
        EXPECT_EQ(Bevat(regels, "Werelddrempelinkomen"), g.wereld);
        EXPECT_EQ(Bevat(regels, "Belasting partner"), g.partnerBelasting);
    }
    // A person with everything zero still gets the captions, the three box lines and the totals.
    Tabel().w.fill(0);
    const auto leeg = AfgedruktTekst([] { PgaTabel(0); });
    const std::vector<AnsiString> verwacht = {
        R("Vrijgesteld", 41) + " " + R("Inkomen", 11) + " " + R("Persoons-", 11) + " " + R("Inkomen", 11),
        R("inkomen", 40) + "  " + R("voor aftrek", 11) + " " + R("geb.aftrek", 11) + " " + R("na verr.", 11),
        "Persoonsgebonden aftrek",
        "Box 1",
        "Box 3",
        "Box 2",
        L("", 42) + "+ ---------" + " " + "+ ---------" + " " + "+ ---------",
        "Drempelinkomen",
        "Totaal verrekende persoonsgebonden aftrek",
        "Totaal niet verrekend",
        "Verzamelinkomen",
    };
    EXPECT_EQ(leeg, verwacht);
    // No partner summary without a partner.
    AangifteA();
    ASSERT_EQ(PartnerAanwezig, 0);
    const auto regels = Zichtbaar(1);
    int blokken = 0;
    for (const AnsiString& r : regels)
        if (r.rfind("Verzamelinkomen, belasting, Zvw", 0) == 0) ++blokken;
    EXPECT_EQ(blokken, 1);
}

// Bad card texts: control bytes, underscores and 79 characters print as text; nothing crashes.
TEST_F(InvoerAangifteTest, BadCardTextsPrintAsText) {
    AangifteA();
    AnsiString lang(79, 'w');
    Kaart("0110.00", "A", {{3, 1}}, "Vet\x18" "aan\x0e" "veld\x1e_onder_streep");
    TKaart& k = Kaart("0110.00", "A", {{3, 2}}, lang.c_str());
    k.TekstB = "\x01\x02\x03";
    k.VeldA = "\x0f\x0f";
    for (int i = 0; i < 3; ++i) Kaart("0813.00", "A", {}, "\x1d\x1f\x04_");
    const TAfdrukOpname opname = Onderdeel(1);
    ASSERT_FALSE(opname.Paginas.empty());
    for (const TOpgevangenPagina& p : opname.Paginas)
        for (const AnsiString& r : p.Regels) {
            EXPECT_EQ(r.find("<SK>"), AnsiString::npos) << r;
            EXPECT_EQ(r.find("<T>"), AnsiString::npos) << r;
            EXPECT_EQ(r.find("<K1>"), AnsiString::npos) << r;
        }
}

}  // namespace
