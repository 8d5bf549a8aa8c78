// "Invoer jaarstukken": the findings of the checks, the appendices of the special pages, the agrarian and
// reinvestment-reserve faults, the balance controls, and a failing printer in the middle of the part.
#include <gtest/gtest.h>

#include "documents/tests/WbAfdrukFixture.h"
#include "platform/rt/Bytes.h"
#include "print/AfdrukApparaten.h"

namespace {

using namespace wbafdruktest;

// Checks the part that prints the entered accounts with their faults. The tests put check results,
// items, cards, buildings or posts in the shared stores, run one print routine through Regels and
// compare its lines. The smaller routines for findings, input, appendices and balance controls are
// tested by themselves first. The last two tests run the whole part, which has to start with the
// findings, end with the controls and put the print settings back, also when the printer fails
// halfway.
class WbInvoerTest : public WbAfdrukTest {
protected:
    static bool Bevat(const Lijnen& r, const std::string& Regel) {
        return std::find(r.begin(), r.end(), Regel) != r.end();
    }
    // A withdrawn (list B) or contributed (list C) building in slot 1, as the buildings' page stores it.
    static void Pand(bool Ingebracht) {
        // Lists B and C are filled with the same byte layout, so one helper serves both. Whatever
        // differs between the two appendices comes from the print routine, not from the data.
        auto& slot = (Ingebracht ? JaarstuklijstC : JaarstuklijstB)[0];
        rt::bytes::putShortString(slot.Bytes.data() + 0, 40, "Dorpsstraat");
        rt::bytes::putShortString(slot.Bytes.data() + 123, 4, "12");
        rt::bytes::putShortString(slot.Bytes.data() + 133, 9, "3511AB");
        rt::bytes::putShortString(slot.Bytes.data() + 82, 40, "Utrecht");
        // Market value, book value and result stand four bytes apart. The result is stored as a
        // value of its own, so it is kept in step by hand: 250.000 - 180.000 = 70.000.
        rt::bytes::putI32(slot.Bytes.data() + 243, 250000);
        rt::bytes::putI32(slot.Bytes.data() + 247, 180000);
        rt::bytes::putI32(slot.Bytes.data() + 251, 70000);
        // This letter answers whether the building went to a third party, the one Ja in the
        // withdrawal appendix. The other yes/no fields are not written and print as Nee.
        rt::bytes::putShortString(slot.Bytes.data() + 205, 1, "j");
        slot.ZetGevuld(true);
    }
};

TEST_F(WbInvoerTest, NoFindingNoHeading) {
    EXPECT_EQ(Regels([] { DrukAandachtspuntenJaarstukken(); }), Lijnen{});
    // A message check at 2 is not a finding.
    Record().ZetResultaat(23, 2);
    EXPECT_EQ(Regels([] { DrukAandachtspuntenJaarstukken(); }), Lijnen{});
}

TEST_F(WbInvoerTest, FindingsInTheirOrder) {
    // The results are set out of sequence on purpose: 21 comes first here but prints third. The
    // order on paper belongs to the print routine, not to the order in which the checks were
    // stored.
    Record().ZetResultaat(21, 1);
    Record().ZetResultaat(14, 2);  // any positive value of a negative-total check
    Record().ZetResultaat(39, 1);
    Record().ZetResultaat(9, 1);
    Record().ZetResultaat(23, 1);
    EXPECT_EQ(Regels([] { DrukAandachtspuntenJaarstukken(); }),
              (Lijnen{"Aandachtspunten jaarstukken", "Negatief totaal bij: immateriele vaste activa",
                      // 84 columns: broken at the last blank within 77 (after 68), the rest under the item.
                      "Negatief totaal bij: financiele baten (rente, dividend, vordering,", "kwijstchelding)",
                      "Negatief totaal bij: totaal", "Schuld omzetbelasting is niet gespecificeerd/gezien",
                      "Geen tekst bij overige voorzieningen"}));
}

TEST_F(WbInvoerTest, TheCessationCheck) {
    // Check 22 is not a plain on/off result: the values 1, 2 and 3 each have their own text. Value
    // 0 comes last, after a finding has been stored, and shows that resetting the check removes
    // the heading as well.
    struct Geval {
        Int32 Waarde;
        Lijnen Verwacht;
    };
    for (const Geval& g :
         {Geval{1, {"Aandachtspunten jaarstukken", "Datum staking niet ingevuld in jaarstuk"}},
          Geval{2, {"Aandachtspunten jaarstukken", "Datum staking ingevuld maar geen bedragen bij specificatie in jaarstuk"}},
          // 96 columns: broken at the last blank within 77 (after 73).
          Geval{3, {"Aandachtspunten jaarstukken", "Bedrag ingevuld bij stakingsresultaat onroerende zaken, maar specificatie",
                    "niet gemarkeerd met ja"}},
          Geval{0, {}}}) {
        Record().ZetResultaat(22, g.Waarde);
        EXPECT_EQ(Regels([] { DrukAandachtspuntenJaarstukken(); }), g.Verwacht) << g.Waarde;
    }
}

TEST_F(WbInvoerTest, AgrarianRubricsWithoutTheChoice) {
    JaarstukItem(17626) = 500;  // 101.00 filled, 100.00 not chosen
    const Lijnen r = Regels([] { DrukInvoerJaarstukken(); });
    const Lijnen verwacht{"Fout bij invullen agrarische onderneming",
                          "Niet gekozen voor agrarische onderneming (100.00) maar wel:",
                          "Ingevulde landbouwrubriek 101.00"};
    // Needed before stepping three lines back from the end. The fault is looked for at the tail
    // since the listing of the input comes before it.
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(Lijnen(r.end() - 3, r.end()), verwacht);
    // The 500 stays in place, so it is the missing choice that was the fault and not the amount.
    JaarstukItem(17631) = 1;  // chosen: no fault
    EXPECT_FALSE(Bevat(Regels([] { DrukInvoerJaarstukken(); }), "Fout bij invullen agrarische onderneming"));
}

TEST_F(WbInvoerTest, TheReinvestmentReserveDiffersFromItsSpecification) {
    // The reserve's closing balance is the third, fiscal amount of its post. It is compared with
    // the item from the specification: 1.000 against 800 prints both figures, and equal amounts
    // further down print no fault.
    Post(21029, 3) = 1000;
    JaarstukItem(17697) = 800;
    const Lijnen r = Regels([] { DrukInvoerJaarstukken(); });
    EXPECT_EQ(Lijnen(r.end() - 3, r.end()),
              (Lijnen{"Specificatie herinvesteringsreserve moet eindstand HIR tonen",
                      "Eindstand herinvesteringsreserve in balans 1110.00 1.000",
                      "Huidige stand boekwinst in specificatie 1110.50 800"}));
    JaarstukItem(17697) = 1000;
    EXPECT_FALSE(Bevat(Regels([] { DrukInvoerJaarstukken(); }),
                       "Specificatie herinvesteringsreserve moet eindstand HIR tonen"));
}

TEST_F(WbInvoerTest, TheCardsOfEveryCodeAreListed) {
    WbKaart("023.00", {{2, 1000}, {3, 250}}, "Bestelbus");
    const Lijnen r = Regels([] { DrukInvoerJaarstukken(); });
    // The description has to open its line, hence the position 0. The other text, looked up next,
    // may stand anywhere in a line.
    EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](const std::string& l) { return l.find("Bestelbus") == 0; }));
    EXPECT_TRUE(std::any_of(r.begin(), r.end(),
                            [](const std::string& l) { return l.find("Willekeurige afschrijving") != std::string::npos; }));
}

TEST_F(WbInvoerTest, AppendicesOfTheSpecialPages) {
    WisWbAfdrukStatus();
    // Makes 030.00 the current code. Each appendix below takes the code in its heading from it, so
    // without this step the expected headings could not match.
    ASSERT_TRUE(ZoekWbCode("030.00"));
    // Without data the three print nothing; another kind never prints.
    for (int soort : {179, 180, 181, 182}) EXPECT_EQ(Regels([soort] { DrukBijlageBijCode(soort); }), Lijnen{}) << soort;
    Pand(false);
    EXPECT_EQ(Regels([] { DrukBijlageBijCode(179); }),
              (Lijnen{"030.00 Onttrekking onroerende zaken", "Adres Dorpsstraat 12", "Postcode en plaats 3511AB Utrecht",
                      "Waarde economisch verkeer 250.000", "Boekwaarde 180.000", "Boekresultaat 70.000",
                      "Waardebepaling door taxateur? Nee", "Is onroerende zaak overgedragen aan derde? Ja",
                      "Is onroerende zaak overgedragen ivm staking? Nee"}));
    // The withdrawn building in list B stays filled, yet 181 prints only the contributed one. That
    // appendix leaves out the book value, the result and the transfer questions, although the slot
    // holds them.
    Pand(true);
    EXPECT_EQ(Regels([] { DrukBijlageBijCode(181); }),
              (Lijnen{"030.00 Inbreng onroerende zaken", "Adres Dorpsstraat 12", "Postcode en plaats 3511AB Utrecht",
                      "Waarde economisch verkeer 250.000", "Waardebepaling door taxateur? Nee"}));
    // The item holds the total and the two lines its parts: 3.000 + 2.000 = 5.000.
    JaarstukItem(17620) = 5000;
    ZetWbRegelBedrag(71, 1, 3000);
    ZetWbRegelBedrag(76, 1, 2000);
    EXPECT_EQ(Regels([] { DrukBijlageBijCode(180); }),
              (Lijnen{"030.00 Specificatie van de stakingswinst", "Resultaat op onroerende zaken 3.000",
                      "Overig resultaat 2.000", "[+]", "Stakingswinst 5.000"}));
    // Repeated now that the buildings and the cessation amounts are filled: this kind stays empty
    // because of its number, not for lack of data.
    EXPECT_EQ(Regels([] { DrukBijlageBijCode(182); }), Lijnen{});
}

TEST_F(WbInvoerTest, ABalancedEnterprisePrintsZeroDifferences) {
    // Post 21020 is the total of the assets and 21021 that of the liabilities. The commercial
    // control reads the first and fourth amounts, 1.000 and 900, and the fiscal one the third and
    // sixth, 1.200 and 1.100. The correction is left at 0, so the columns do not add up here and
    // the print shows the amounts as stored.
    ZetPost(21020, {1000, 0, 1200, 900, 0, 1100});
    ZetPost(21021, {1000, 0, 1200, 900, 0, 1100});
    EXPECT_EQ(Regels([] { DrukControleBalans(); }),
              (Lijnen{"Controle Commercieel", "eind boekjr beg.boekjr", "Totaal activa 1.000 900",
                      "Totaal passiva 1.000 900", "[-]", "Verschil 0 0", "Controle fiscaal", "eind boekjr beg.boekjr",
                      "Totaal activa 1.200 1.100", "Totaal passiva 1.200 1.100", "[-]", "Verschil 0 0"}));
}

// A balance sheet without amounts has nothing to check: no block of zeros. One with fiscal amounts only
// has its fiscal control alone.
TEST_F(WbInvoerTest, AnEmptyBalanceSheetPrintsNoControl) {
    EXPECT_EQ(Regels([] { DrukControleBalans(); }), Lijnen{});
    // The commercial amounts are zero, so that block is dropped while the fiscal one prints in
    // full.
    ZetPost(21020, {0, 0, 1200, 0, 0, 1100});
    ZetPost(21021, {0, 0, 1200, 0, 0, 1100});
    EXPECT_EQ(Regels([] { DrukControleBalans(); }),
              (Lijnen{"Controle fiscaal", "eind boekjr beg.boekjr", "Totaal activa 1.200 1.100", "Totaal passiva 1.200 1.100",
                      "[-]", "Verschil 0 0"}));
}

TEST_F(WbInvoerTest, TheWholePartThroughTheDispatch) {
    RegistreerJaarstukOnderdelen();
    Record().ZetResultaat(21, 1);
    // The difference has a post of its own. No totals are set in this test, so the closing
    // "Verschil 5 0" shows the 5 stored here as the fiscal amount at year end.
    ZetPost(21041, {5, 0, 5, 0, 0, 0});
    const Lijnen r = Regels([] { InvoerJaarstukkenInhoud(); });
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0], "Aandachtspunten jaarstukken");
    EXPECT_EQ(r[1], "Negatief totaal bij: totaal");
    EXPECT_EQ(r.back(), "Verschil 5 0");
    // Small print is off again and the currency symbols are back.
    EXPECT_FALSE(e->KleinLettertype);
    EXPECT_FALSE(e->ValutaAfdruk);
    // Runs the part again with the setting on. Together with the check above this shows that the
    // part puts back the value it found, not a fixed one.
    e->ValutaAfdruk = true;
    Regels([] { InvoerJaarstukkenInhoud(); });
    EXPECT_TRUE(e->ValutaAfdruk);
}

TEST_F(WbInvoerTest, AFailingPrinterLeavesSmallPrintOff) {
    // Sixty cards on a page this low force a page break in the middle of the listing, and the new
    // page is where the fake printer gives its error.
    for (int i = 0; i < 60; ++i) WbKaart("023.00", {{2, 100 + i}}, ("Kaart " + std::to_string(i)).c_str());
    printer->Meting.Hoogte = 1500;
    printer->NieuwePaginaFout = "Papier op";
    e->Uitvoersoort = usPrinter;
    // The error has to reach the caller, so the settings must be put back while the exception
    // passes through. Otherwise the next print job would start in small type and with the wrong
    // number of columns instead of 77.
    EXPECT_THROW(VoerAfdrukUit(InvoerJaarstukkenInhoud), EPrinter);
    EXPECT_FALSE(e->KleinLettertype);
    EXPECT_EQ(e->PaginaKolommen, 77);
}

}  // namespace
