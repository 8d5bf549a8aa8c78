// The card listing of a screen code: the rubric heading, the caption line and its narrowing, entry lines
// with long descriptions, the sums of the listed cards and their overflow, the label/value layout, the
// callback of the other print kinds, and records that show another code's cards.
#include "print/KaartenVanCode.h"

#include <gtest/gtest.h>

#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;


class KaartenVanCodeTest : public InvoerTest {
protected:
    void SetUp() override {
        InvoerTest::SetUp();
        // As the whole-return printout sets them.
        e->ValutaAfdruk = false;
        e->NulBlanco = true;
    }
    std::vector<AnsiString> Lijst(const TCode& Code, const char* Letter = "A") {
        return AfgedruktTekst([&] { PrintKaartenVanCode(Code, Kaartenbak, Letter, {}, "AANG"); });
    }
    // The bold heading line of a code and title, as the page shows it.
    static AnsiString Kop(const char* code, std::string_view titel, std::string_view achtervoegsel = "AANG") {
        const int n = static_cast<int>(achtervoegsel.size());
        return L(code, 8) + L(titel, 77 - n - 8) + AnsiString(achtervoegsel);
    }
};

// "0110.00": description 35 wide, so W = 36; columns 1, 2, 3 (7, 9, 9 wide) take 3 x 11 = 33; the caption
// line is 36 long, so 77 - 36 - 33 = 8 blanks go before the amounts. Column 1 sums to 0: blank in the
// rule and total lines; zero amounts print blank.
TEST_F(KaartenVanCodeTest, ListingWithCaptionsRuleAndTotal) {
    Kaart("0110.00", "A", {{2, 1500}, {3, 40000}}, "Bakkerij Jansen");
    TKaart& garage = Kaart("0110.00", "A", {{2, 300}, {3, 5000}}, "Garage Pietersen");
    garage.Conversiemerk = "*";
    Kaart("0110.00", "E", {{3, 999}}, "Van de partner");
    // The converted card's mark " c" takes the page's last two columns: the columns end at 75, so
    // 77 - 2 - 36 - 33 = 6 blanks go before the amounts, on every line of the listing.
    const std::vector<AnsiString> verwacht = {
        Kop("0110.00", "Loon en ziektewetuitkeringen"),
        L("Werkgever", 36) + B(6) + "Arbeidskrt." + R("Loonhef.", 11) + R("Loon", 11),
        L("Bakkerij Jansen", 36) + B(6) + B(11) + R("1.500", 11) + R("40.000", 11),
        L("Garage Pietersen", 36) + B(6) + B(11) + R("300", 11) + R("5.000", 11) + " c",
        B(42) + B(11) + "    -------" + "    -------",
        B(42) + B(11) + R("1.800", 11) + R("45.000", 11),
    };
    EXPECT_EQ(Lijst(Rubriek("0110.00")), verwacht);
    // Without a converted card the amounts end at the page's edge again: 8 blanks before them.
    garage.Conversiemerk.clear();
    EXPECT_EQ(Lijst(Rubriek("0110.00")).at(3), L("Garage Pietersen", 36) + B(8) + B(11) + R("300", 11) + R("5.000", 11));
    // The heading line is bold, the suffix right-aligned.
    const auto codes = VangInhoud([] { PrintKaartenVanCode(Rubriek("0110.00"), Kaartenbak, "E", {}, "PART"); });
    ASSERT_EQ(codes.Paginas.size(), 1u);
    bool vet = false;
    for (const AnsiString& r : codes.Paginas[0].Regels)
        vet = vet || (r.find("<B+>") != AnsiString::npos && r.find("[0110.00 ]") != AnsiString::npos &&
                      r.find("[PART]") != AnsiString::npos && r.find("<B->") != AnsiString::npos);
    EXPECT_TRUE(vet);
}

TEST_F(KaartenVanCodeTest, OneCardGetsNoTotalsAndKindTwoNever) {
    Kaart("0110.00", "A", {{3, 40000}}, "Bakkerij Jansen");
    EXPECT_EQ(Lijst(Rubriek("0110.00")).size(), 3u);
    Kaart("0110.00", "A", {{3, 5000}}, "Garage Pietersen");
    TCode zonderTotaal = Rubriek("0110.00");
    zonderTotaal.DoosSoort = 2;
    EXPECT_EQ(Lijst(zonderTotaal).size(), 4u);
    EXPECT_EQ(Lijst(Rubriek("0110.00")).size(), 6u);
    // Nothing at all for a letter without cards.
    EXPECT_TRUE(Lijst(Rubriek("0110.00"), "E").empty());
}

// The period tables: the qualifying variant and the Dutch period get their line under the heading.
TEST_F(KaartenVanCodeTest, PeriodLettersGetTheirLine) {
    Kaart("0110.00", "B", {{3, 100}}, "Buitenland");
    Kaart("0110.00", "G", {{3, 200}}, "Nederland");
    EXPECT_EQ(Lijst(Rubriek("0110.00"), "B").at(1), "Telt mee indien kwalificerend");
    EXPECT_EQ(Lijst(Rubriek("0110.00"), "G").at(1), "Tijdens Nederlandse periode");
}

// A description longer than W - 1 = 35: with an empty second text it runs into the second-text column
// (35 + 11 characters in 36 + 11); with a filled one it is printed on its own line above a line whose
// description cell is blank. One column (col 3): 77 - 36 - 11 - 11 = 19 blanks before it.
TEST_F(KaartenVanCodeTest, LongDescriptionsUseTheSecondTextColumnOrALineOfTheirOwn) {
    TCode code = Rubriek("0110.00");
    code.TekstBLengte = 10;
    code.TekstBKop = "Nummer";
    code.Kolomwijdtes = {};
    code.Kolomwijdtes[3] = 9;
    const AnsiString lang = "Bakkerij en banketbakkerij Van der Heijden en zonen BV";
    Kaart("0110.00", "A", {{3, 100}}, lang.c_str());
    Kaart("0110.00", "A", {{3, 200}}, lang.c_str()).TekstB = "K-12";
    const std::vector<AnsiString> verwacht = {
        Kop("0110.00", "Loon en ziektewetuitkeringen"),
        L("Werkgever", 36) + L("Nummer", 11) + B(19) + R("Loon", 11),
        L(lang.substr(0, 46), 47) + B(19) + R("100", 11),
        lang,
        B(36) + L("K-12", 11) + B(19) + R("200", 11),
        B(66) + "    -------",
        B(66) + R("300", 11),
    };
    EXPECT_EQ(Lijst(code), verwacht);
}

// With a second text of 10 and three columns the caption line would be 36 + 11 + 33 = 80 long: the
// description column narrows by exactly the excess of 3, to 33, and no blanks are left before the amounts.
TEST_F(KaartenVanCodeTest, TheDescriptionColumnNarrowsByTheExcess) {
    TCode code = Rubriek("0110.00");
    code.TekstBLengte = 10;
    Kaart("0110.00", "A", {{3, 100}}, "Een omschrijving van precies 32");
    const auto regels = Lijst(code);
    ASSERT_EQ(regels.size(), 3u);
    EXPECT_EQ(regels[1], L("Werkgever", 33) + B(11) + "Arbeidskrt." + R("Loonhef.", 11) + R("Loon", 11));
    EXPECT_EQ(regels[2], L("Een omschrijving van precies 32", 33) + B(11) + B(22) + R("100", 11));
}

// Eighteen columns (198 wide) never fit: the description column goes to 0 and the heading runs past
// the page; the listing ends.
TEST_F(KaartenVanCodeTest, ColumnsWiderThanThePageKeepAnEmptyDescriptionColumn) {
    TCode code = Rubriek("0110.00");
    for (int k = 1; k <= 18; ++k) code.Kolomwijdtes[static_cast<size_t>(k)] = 9;
    Kaart("0110.00", "A", {{18, 7}}, "Tekst");
    const auto regels = Lijst(code);
    ASSERT_EQ(regels.size(), 4u);
    // Columns 4-8 and 9-18 have no caption; 1, 2 and 3 stand sixth to eighth.
    EXPECT_EQ(regels[1], B(55) + "Arbeidskrt." + R("Loonhef.", 11) + R("Loon", 11));
    EXPECT_EQ(regels[2], "Tekst");
    EXPECT_EQ(regels[3], B(187) + R("7", 11));
}

TEST_F(KaartenVanCodeTest, TitlesShortTitlesAndTheAssetComparisonSuffix) {
    TCode code = Rubriek("0110.00");
    Kaart("0110.00", "A", {{3, 1}}, "X");
    code.Titel = AnsiString(61, 't');
    code.KorteTitel = "Kort";
    EXPECT_EQ(Lijst(code).front(), Kop("0110.00", "Kort"));
    code.KorteTitel.clear();
    EXPECT_EQ(Lijst(code).front(), Kop("0110.00", AnsiString(61, 't')));
    code.Titel = "Overzicht VERM VERGELIJKING";
    EXPECT_EQ(Lijst(code).front(), Kop("0110.00", "Overzicht ", "Verm. verg."));
}

// Record 178 shows the cards of "3060.50" as "8001.50": it lists nothing, so no card is listed twice;
// record 134, the code's own, lists it.
TEST_F(KaartenVanCodeTest, ARecordShowingAnotherCodesCardsListsNothing) {
    ASSERT_EQ(CodeOp(178).Code, "3060.50");
    ASSERT_EQ(CodeOp(178).ToonCode, "8001.50");
    ASSERT_EQ(ZoekCode("3060.50"), 134);
    Kaart("3060.50", "A", {{2, 5000}}, "Polis");
    EXPECT_TRUE(Lijst(CodeOp(178)).empty());
    EXPECT_FALSE(Lijst(CodeOp(134)).empty());
}

// Another print kind calls the callback once with the kind and the record; the block is ended only
// when the callback wrote lines.
TEST_F(KaartenVanCodeTest, OtherPrintKindsGoToTheCallback) {
    std::vector<std::pair<int, AnsiString>> aanroepen;
    const TRubriekTerugroep stil = [&](int Soort, const TCode& Code) { aanroepen.push_back({Soort, Code.Code}); };
    Kaart("0970.00", "A", {{1, 5}}, "Genegeerd");
    const auto niets = VangInhoud([&] {
        PrintKaartenVanCode(Rubriek("0970.00"), Kaartenbak, "A", stil, "AANG");
        EXPECT_EQ(e->HeapTeller, 0);
    });
    EXPECT_TRUE(niets.Paginas.empty());
    EXPECT_EQ(aanroepen, (std::vector<std::pair<int, AnsiString>>{{105, "0970.00"}}));
    const TRubriekTerugroep schrijft = [](int, const TCode&) { SchrijfRegel("regel van de printer"); };
    const auto regels = AfgedruktTekst([&] {
        PrintKaartenVanCode(Rubriek("0970.00"), Kaartenbak, "A", schrijft, "AANG");
        EXPECT_EQ(e->HeapTeller, 0);
    });
    EXPECT_EQ(regels, std::vector<AnsiString>{"regel van de printer"});
    // The record is the print's current code while the printer runs.
    EXPECT_EQ(HuidigScherm.Code, "0970.00");
}

// A column's sum as the calculation holds the total: three cards typed to the width of "Loon", 3 x 999,999,999,
// sum beyond what a cell holds and print at that bound, which fits the column (nine digits in a field of nine get
// no points); the listing goes on.
TEST_F(KaartenVanCodeTest, AColumnSummingBeyondACellPrintsAtItsBound) {
    for (int i = 0; i < 3; ++i) Kaart("0110.00", "A", {{3, 999999999}}, "Groot");
    const std::vector<AnsiString> regels = Lijst(Rubriek("0110.00"));
    ASSERT_EQ(regels.size(), 7u);
    EXPECT_EQ(regels[2], L("Groot", 36) + B(8) + B(11) + B(11) + R("999999999", 11));
    EXPECT_EQ(regels[6], B(44) + B(11) + B(11) + R("999999999", 11));
}

// Kind 3: the heading, then per card a blank line and label/value lines at column 30.
TEST_F(KaartenVanCodeTest, TabbedCardsInTheLabelLayout) {
    TCode code = Rubriek("0110.00");
    code.DoosSoort = 3;
    code.TekstBLengte = 10;
    code.TekstBKop = "Nummer";
    code.VeldASoort = 1;
    code.VeldCSoort = 2;
    code.CodeTekens = "jn";
    code.CodeKop = "Vast?";
    TKaart& k = Kaart("0110.00", "A", {{2, 1500}, {3, 40000}}, "Bakkerij Jansen");
    k.Conversiemerk = "*";
    k.TekstB = "K-12";
    k.VeldA = "01022020";
    k.VeldC = "0101-3006";
    k.Codeteken = "j";
    const std::vector<AnsiString> verwacht = {
        Kop("0110.00", "Loon en ziektewetuitkeringen"),
        "",
        L("Werkgever", 29) + "Bakkerij Jansen *c",
        L("Nummer", 29) + "K-12",
        L("Datum", 29) + "01-02-2020",
        L("Periode", 29) + "0101-3006",
        L("Vast?", 29) + "Ja",
        "Arbeidskrt.",
        L("Loonhef.", 29) + R("1.500", 11),
        L("Loon", 29) + R("40.000", 11),
    };
    EXPECT_EQ(Lijst(code), verwacht);
}

TEST_F(KaartenVanCodeTest, YesNoWords) {
    EXPECT_EQ(JaNeeWoord("j"), "Ja");
    EXPECT_EQ(JaNeeWoord("n"), "Nee");
    EXPECT_EQ(JaNeeWoord("J"), "J");
    EXPECT_EQ(JaNeeWoord(""), "");
}

}  // namespace
