// "Jaarstukken bij aangifte": the particulars and answers, the fiscal balance sheet and result, the
// partnership shares and the specifications of the current enterprise.
#include <gtest/gtest.h>

#include "documents/tests/WbAfdrukFixture.h"
#include "platform/rt/Bytes.h"
#include "print/state/AfdrukStatus.h"

namespace {

using namespace wbafdruktest;

// Prints separate parts of the accounts that go with the return and compares the lines that come
// out with literal text. SetUp lays one financial year, a name and an activity over the base
// fixture, and each test then adds the text fields, numbered items, balance amounts or posts its
// part reads. Those stores are shared state, so they must be filled before Regels runs the print
// routine and hands back its lines. Several tests change one value and print again, to show which
// field makes a block appear or vanish. Two tests go through JaarstukkenBijAangifteInhoud instead,
// to check which blocks the whole part leaves out.
class WbAangifteTest : public WbAfdrukTest {
protected:
    void SetUp() override {
        WbAfdrukTest::SetUp();
        // Dates are stored as eight digits, day first and without separators; the print puts the
        // dashes in, so 01012020 comes out as 01-01-2020.
        JaarstukTekst(wbtekst::Boekjaarbegin) = "01012020";
        JaarstukTekst(wbtekst::Boekjaareinde) = "31122020";
        JaarstukTekst(wbtekst::Naam) = "Jansen Advies";
        JaarstukTekst(wbtekst::Activiteit) = "Advieswerk";
    }
    // Matches a whole printed line, not a piece of one. A question that runs over two lines has to
    // be looked up by the line that carries its answer, such as "van bedrijfsmiddelen? Ja".
    static bool Bevat(const Lijnen& r, const std::string& Regel) {
        return std::find(r.begin(), r.end(), Regel) != r.end();
    }
    // Writes a plot straight into the bytes of slot N, counted from 0. The text offsets follow
    // from a length byte plus 40 characters: 0, 41, 82 and then 123 for the date. An offset that
    // is off by one would overwrite the length of the next field.
    static void Perceel(int N, const char* Gemeente, const char* Datum, Int32 Prijs, Int32 Boekwaarde) {
        auto& slot = JaarstuklijstA[static_cast<size_t>(N)];
        rt::bytes::putShortString(slot.Bytes.data() + 0, 40, Gemeente);
        rt::bytes::putShortString(slot.Bytes.data() + 41, 40, "A 1234");
        rt::bytes::putShortString(slot.Bytes.data() + 82, 40, "2 ha");
        rt::bytes::putShortString(slot.Bytes.data() + 123, 8, Datum);
        // The two amounts are four-byte integers, the price at 180 and the book value at 172.
        // Passing 0 as the price makes the print drop the price line.
        rt::bytes::putI32(slot.Bytes.data() + 180, Prijs);
        rt::bytes::putI32(slot.Bytes.data() + 172, Boekwaarde);
        slot.ZetGevuld(true);
    }
};

TEST_F(WbAangifteTest, AnOwnAccountEnterprise) {
    JaarstukTekst(wbtekst::Rechtsvorm) = "1";
    // A filled old name accounts for two of the expected lines: the remark that the name was
    // changed, and the old name itself.
    JaarstukTekst(wbtekst::OudeNaam) = "Jansen Consult";
    EXPECT_EQ(Regels([] { DrukGegevensOnderneming(); }),
              (Lijnen{"Gegevens onderneming", "Volgnummer onderneming 1", "Begin boekjaar onderneming 01-01-2020",
                      "Einde boekjaar onderneming 31-12-2020", "Naam onderneming Jansen Advies",
                      "Naam onderneming gewijzigd", "Oude naam onderneming Jansen Consult",
                      "Activiteiten onderneming Advieswerk", "Aard van de onderneming",
                      "De onderneming wordt geheel gedreven voor eigen rekening en risico"}));
}

TEST_F(WbAangifteTest, APartnershipWithItsFillingMethod) {
    // Legal form 3 prints as a partnership, where form 1 in the test above gives the line about
    // own account and risk. The RSIN is stored as nine bare digits and printed in groups of four,
    // two and three: 123456782 becomes 1234 56 782.
    JaarstukTekst(wbtekst::Rechtsvorm) = "3";
    JaarstukTekst(wbtekst::Jaarstuksoort) = "1";
    JaarstukTekst(wbtekst::Rsin) = "123456782";
    // This code turns both participation questions to Ja for the filer. It is not set for the
    // partner, which is why the second run below expects Nee twice.
    Record().ZetKeuze1("s");
    const Lijnen staart{"Aard van de onderneming",
                        "Samenwerkingsverband",
                        "RSIN van het samenwerkingsverband 1234 56 782",
                        "Winst als medegerechtigde? Ja",
                        "Winst uit hoofde van een schuldvordering? Ja",
                        "Invulmethode balans en winst- en verliesrekening bij samenwerkingsverbanden",
                        "Samenwerkingsverband met jaarstukken van het hele samenwerkingsverband",
                        "met herleiding van kapitaal en winstaandeel op persoonlijk niveau"};
    Lijnen r = Regels([] { DrukGegevensOnderneming(); });
    // Stops the test when there are fewer than the eight expected lines; stepping back that far
    // from the end would otherwise leave the vector.
    ASSERT_GE(r.size(), staart.size());
    EXPECT_EQ(Lijnen(r.end() - static_cast<long>(staart.size()), r.end()), staart);
    // The partner has no participation code.
    r = Regels([] {
        // Switches the run to the partner inside the callback, right before the part prints. The
        // enterprise's data stay the same, so a different answer can only come from the person.
        AfdrukPersoon = 1;
        DrukGegevensOnderneming();
    });
    EXPECT_TRUE(Bevat(r, "Winst als medegerechtigde? Nee"));
    EXPECT_TRUE(Bevat(r, "Winst uit hoofde van een schuldvordering? Nee"));
}

TEST_F(WbAangifteTest, TheGeneralAnswersAndTheCessation) {
    // A yes is stored in two ways: as the number 1 in an item, here for the question on business
    // assets, and as the letter j in a text field, here for the agrarian question. The question on
    // the liabilities is left unset and prints Nee.
    JaarstukItem(17625) = 1;
    JaarstukTekst(wbtekst::Agrarisch) = "j";
    Lijnen r = Regels([] { DrukAlgemeneGegevens(); });
    EXPECT_TRUE(Bevat(r, "passiva een een wijziging ondergaan? Nee"));
    EXPECT_TRUE(Bevat(r, "van bedrijfsmiddelen? Ja"));
    EXPECT_TRUE(Bevat(r, "Hebt u een onderneming met agrarische activiteiten? Ja"));
    EXPECT_FALSE(Bevat(r, "Staken of doorschuiven van de onderneming"));
    // The date alone opens the cessation block, which was absent in the first run. The transfer
    // field then turns one answer to Ja, while the questions without a value still print, with
    // Nee.
    JaarstukTekst(wbtekst::DatumStaken) = "30092020";
    JaarstukTekst(wbtekst::Overdracht) = "j";
    r = Regels([] { DrukAlgemeneGegevens(); });
    // Accented letters are single bytes written as hex escapes. Such an escape swallows every hex
    // digit after it, so a letter from a to f directly behind one would need the literal to be
    // split; here a question mark follows.
    const Lijnen staart{"Staken of doorschuiven van de onderneming",
                        "Indien dit boekjaar geheel of gedeeltelijk is gestaakt, de datum 30-09-2020",
                        "Met betrekking tot staking in dit boekjaar:",
                        "Is (een deel van) de onderneming overgedragen? Ja",
                        "Zijn er onroerende zaken overgebracht naar een derde",
                        "of overgegaan naar priv\xE9? Nee",
                        "Zijn er overige bestanddelen van het ondernemingsvermogen",
                        "overgegaan naar priv\xE9? Nee",
                        "Is (een deel van) de onderneming ingebracht in een BV/NV? Nee",
                        "Is (een deel van) de onderneming geruisloos overgedragen",
                        "aan een mede-ondernemer of werknemer? Nee",
                        "Is (een deel van) de onderneming doorgeschoven in verband",
                        "met overlijden of ontbinding huwelijk? Nee",
                        "Is de onderneming geruisloos ingebracht in een BV/NV? Nee"};
    ASSERT_GE(r.size(), staart.size());
    EXPECT_EQ(Lijnen(r.end() - static_cast<long>(staart.size()), r.end()), staart);
}

TEST_F(WbAangifteTest, TheColumnOfLastYearIsSentOnlyWhenItDiffers) {
    // No balance amounts are set, so the opening column cannot differ from last year's and the
    // part explains why it is not sent.
    EXPECT_EQ(Regels([] { DrukVerzendBijzonderheden(0); }),
              (Lijnen{"Bijzonderheden met betrekking tot verzending", "De kolom fiscaal begin boekjaar (balans) wordt",
                      "niet verzonden daar deze niet afwijkt van de aangifte van vorig jaar."}));
}

TEST_F(WbAangifteTest, TheFiscalAssetsWithTheirCost) {
    // End of year and its correction, then the same for the beginning: 1000 + 200 gives the fiscal
    // 1.200 and 900 + 100 gives 1.000. The cost of 5.000 in the first printed column comes from
    // the separate line amount set below.
    Balans(17006, 1000, 200, 900, 100);
    ZetWbRegelBedrag(1, 1, 5000);
    // A post holds six amounts, of which the third and sixth are the fiscal ones that print here.
    // Goodwill is the sole asset, so the block total 21001 and the total of the assets 21020 get
    // the same figures.
    ZetPost(21001, {1000, 200, 1200, 900, 100, 1000});
    ZetPost(21020, {1000, 200, 1200, 900, 100, 1000});
    EXPECT_EQ(Regels([] { DrukFiscaleActiva(); }),
              (Lijnen{"Immateri\xEBle vaste activa Kosten", "Goodwill 5.000 1.200 1.000", "[++]",
                      "Totaal immateri\xEBle vaste activa 1.200 1.000", "Totaal activa 1.200 1.000"}));
}

TEST_F(WbAangifteTest, WithoutAssetsNoActivaPart) {
    // Only the liabilities get amounts: 21039 is the total of the current liabilities and 21021
    // that of the whole side. The assets stay at zero, so not even their heading may print.
    ZetPost(21021, {0, 0, 700, 0, 0, 600});
    ZetPost(21039, {0, 0, 700, 0, 0, 600});
    Balans(17252, 700, 0, 600, 0);
    const Lijnen r = Regels([] { JaarstukkenBijAangifteInhoud(); });
    EXPECT_FALSE(Bevat(r, "ACTIVA"));
    const auto passiva = std::find(r.begin(), r.end(), "PASSIVA");
    ASSERT_NE(passiva, r.end());
    EXPECT_EQ(Lijnen(passiva, passiva + 6),
              (Lijnen{"PASSIVA", "Eind jaar Begin jaar", "Kortlopende schulden",
                      "Schulden aan leveranciers en handelskredieten 700 600", "[++]",
                      "Totaal kortlopende schulden 700 600"}));
    // With a single block the side's total follows straight after the block's total, with no
    // second rule between them.
    EXPECT_EQ(*(passiva + 6), "Totaal passiva 700 600");
    EXPECT_FALSE(Bevat(r, "Specificatie van de stakingswinst"));
}

TEST_F(WbAangifteTest, TheResultTotalsPrintAlsoWhenEveryBlockIsEmpty) {
    // The wording differs per total: the revenues show a plain 0, while the costs and both results
    // show NIHIL.
    EXPECT_EQ(Regels([] { DrukFiscaleWinstberekening(); }),
              (Lijnen{"Som van de bedrijfsopbrengsten 0", "Som der bedrijfslasten NIHIL", "[+]",
                      "Resultaat uit gewone bedrijfsuitoefening NIHIL", "[+]", "Saldo fiscale winstberekening NIHIL"}));
}

TEST_F(WbAangifteTest, PersonnelCostsWithAWageSubsidy) {
    // The third amount of the post is the fiscal total of the block and has to agree with its
    // lines: 45.000 wages less 5.000 subsidy is 40.000. The subsidy is entered as a positive
    // amount and printed with a minus.
    Post(21023, 3) = 40000;
    Balans(17760, 45000, 0, 0, 0);
    Balans(17790, 5000, 0, 0, 0);
    const Lijnen r = Regels([] { DrukFiscaleWinstberekening(); });
    const auto kop = std::find(r.begin(), r.end(), "Personeelskosten");
    ASSERT_NE(kop, r.end());
    EXPECT_EQ(Lijnen(kop, kop + 3),
              (Lijnen{"Personeelskosten", "Lonen en salarissen 45.000", "Ontvangen loonsubsidies -5.000"}));
}

TEST_F(WbAangifteTest, TheSharesOfAPartnershipPerPerson) {
    // The integer at offset 304 is the kind of accounts. Of the kinds tried here, only 2 prints
    // the shares.
    rt::bytes::putI32(Record().Bytes.data() + 304, 2);
    // Each line number goes with the filer's amount and then the partner's. For the filer 91 and
    // 93 make 10.000 + 2.000 = 12.000 capital; 97 and 98 print as one remainder of 1.500, and
    // 3.000 + 500 + 1.500 gives the 5.000 profit share. The partner's share is 2.500 + 900 =
    // 3.400.
    const std::pair<int, std::pair<Int32, Int32>> regels[] = {
        {91, {10000, 8000}}, {93, {2000, 0}}, {95, {3000, 2500}}, {96, {500, 0}}, {97, {1200, 900}}, {98, {300, 0}}};
    for (const auto& [r, b] : regels) {
        // The amount columns count persons from 1, while the argument of the print routine counts
        // them from 0.
        ZetWbRegelBedrag(r, 1, b.first);
        ZetWbRegelBedrag(r, 2, b.second);
    }
    EXPECT_EQ(Regels([] { DrukKapitaalSamenwerkingsverband(0); }),
              (Lijnen{"Specificatie kapitaal belastingplichtige bij samenwerkingsverband",
                      "Aandeel kapitaal belastingplichtige volgens contract 10.000",
                      "Overig kapitaal belastingplichtige 2.000", "[+]", "Aandeel kapitaal belastingplichtige 12.000",
                      "Winstaandeel belastingplichtige bij VOF, maatschap e.d.",
                      "Vergoeding arbeid belastingplichtige 3.000", "Overige vergoedingen belastingplichtige 500",
                      "Verdeling restant winst aan belastingplichtige 1.500", "[+]",
                      "Winstaandeel belastingplichtige 5.000"}));
    const Lijnen partner = Regels([] { DrukKapitaalSamenwerkingsverband(1); });
    EXPECT_TRUE(Bevat(partner, "Aandeel kapitaal belastingplichtige 8.000"));
    EXPECT_TRUE(Bevat(partner, "Winstaandeel belastingplichtige 3.400"));
    // Accounts of kinds 1 and 3 have no shares.
    for (Int32 soort : {1, 3}) {
        // The amounts of both persons stay filled, so the empty print can only be due to the kind.
        rt::bytes::putI32(Record().Bytes.data() + 304, soort);
        EXPECT_EQ(Regels([] { DrukKapitaalSamenwerkingsverband(0); }), Lijnen{}) << soort;
    }
}

TEST_F(WbAangifteTest, TheVatPositions) {
    EXPECT_EQ(Regels([] { DrukSpecificatieOmzetbelasting(); }), Lijnen{});
    JaarstukItem(NrFiscEind(17258)) = 300;
    ZetBtwControle(504, 1, 100);
    ZetBtwControle(505, 1, 50);
    ZetBtwControle(506, 1, 150);
    EXPECT_EQ(Regels([] { DrukSpecificatieOmzetbelasting(); }),
              (Lijnen{"Specificatie omzetbelasting", "Schuld/vordering (-/-) over dit boekjaar 150",
                      "Schuld/vordering (-/-) over vorige boekjaar 100",
                      "Schuld/vordering (-/-) over oudere boekjaren 50"}));
}

TEST_F(WbAangifteTest, AgrarianActivitiesWithTwoPlots) {
    JaarstukTekst(wbtekst::Agrarisch) = "j";
    JaarstukTekst(wbtekst::Sectorcode1) = "1";
    JaarstukItem(17627) = 2;
    Perceel(0, "Houten", "01032020", 40000, 25000);
    // The second plot has no price, so it takes five lines where the first takes six. Together
    // with the heading that makes 12 of the 21 lines compared below.
    Perceel(1, "Bunnik", "01062020", 0, 12000);
    JaarstukTekst(wbtekst::GrondAanAgrarier) = "j";
    const Lijnen r = Regels([] { DrukAgrarischeActiviteiten(); });
    EXPECT_TRUE(Bevat(r, "Aard onderneming 1 akkerbouw"));
    EXPECT_TRUE(Bevat(r, "Was er sprake van een afwijking van de landbouwnormen? Nee"));
    EXPECT_TRUE(Bevat(r, "ondergrond van opstallen? Ja"));
    const auto grond = std::find(r.begin(), r.end(), "Vervreemding of onttrekking gronden");
    ASSERT_NE(grond, r.end());
    EXPECT_EQ(Lijnen(grond, grond + 21),
              (Lijnen{"Vervreemding of onttrekking gronden", "Kadastrale gegevens gemeente Houten",
                      "Kadastrale gegevens sectie en nummer A 1234", "Kadastrale maat 2 ha",
                      "Datum vervreemding 01-03-2020", "Verkoopprijs vervreemd perceel 40.000",
                      "Boekwaarde vervreemd perceel 25.000", "Kadastrale gegevens gemeente Bunnik",
                      "Kadastrale gegevens sectie en nummer A 1234", "Kadastrale maat 2 ha",
                      "Datum vervreemding 01-06-2020", "Boekwaarde vervreemd perceel 12.000",
                      "Hebt u in dit boekjaar grond, erf of ondergrond van opstallen", "vervreemd/onttrokken,",
                      "waarvan u bij eigendomsverkrijging huurder of pachter was? Nee",
                      "Hebt u in dit boekjaar grond, erf of ondergrond van opstallen", "vervreemd/onttrokken,",
                      "waarop vervangings-/herinvesteringsreserve is afgeboekt? Nee",
                      "Indien u grond hebt vervreemd, is de grond vervreemd", "aan een agrari\xEBr? Ja",
                      "Indien u grond hebt vervreemd aan een agrari\xEBr, zijn in verband met deze"}));
    // The plots and the other answers stay in place; the agrarian choice alone silences the whole
    // part.
    JaarstukTekst(wbtekst::Agrarisch) = "n";
    EXPECT_EQ(Regels([] { DrukAgrarischeActiviteiten(); }), Lijnen{});
}

TEST_F(WbAangifteTest, CessationProfitOnlyWithACessationDate) {
    // The specification has amounts but no cessation date yet, and the amounts by themselves must
    // not bring it into the return. The same data print once the date is set.
    JaarstukItem(17620) = 5000;
    ZetWbRegelBedrag(71, 1, 5000);
    EXPECT_FALSE(Bevat(Regels([] { JaarstukkenBijAangifteInhoud(); }), "Specificatie van de stakingswinst"));
    JaarstukTekst(wbtekst::DatumStaken) = "30092020";
    const Lijnen r = Regels([] { JaarstukkenBijAangifteInhoud(); });
    const auto spec = std::find(r.begin(), r.end(), "Specificatie van de stakingswinst");
    ASSERT_NE(spec, r.end());
    EXPECT_EQ(Lijnen(spec, spec + 4), (Lijnen{"Specificatie van de stakingswinst", "Resultaat op onroerende zaken 5.000",
                                              "[+]", "Stakingswinst 5.000"}));
}

}  // namespace
