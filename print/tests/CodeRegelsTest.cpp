// The entry lines of a screen code: splitting descriptions, the start column, the column order, the
// entry, heading, total and closing-rule lines, the skip rules, the form-style lines with the pair's
// shares, and codes that are not in the code table.
#include "print/CodeRegels.h"

#include <gtest/gtest.h>

#include "calculation/Kolommen.h"
#include "foundation/VitUtils.h"
#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;

// Text left-aligned and right-aligned in a width: the layout the expected lines are written in.

class CodeRegelsTest : public InvoerTest {
protected:
    void SetUp() override {
        InvoerTest::SetUp();
        e->ValutaAfdruk = false;
        Rapportsoort = 0;
    }
    // Two employers of the filer in "0110.00": columns 1 (item 1007), 2 (1002) and 3 (1001).
    void TweeWerkgevers() {
        Kaart("0110.00", "A", {{2, 1500}, {3, 40000}}, "Bakkerij Jansen");
        Kaart("0110.00", "A", {{2, 300}, {3, 5000}}, "Garage Pietersen");
        RekenAllesDoor();
        ASSERT_EQ(TotaalItem(0, 1002), 1800);
        ASSERT_EQ(TotaalItem(0, 1001), 45000);
        ASSERT_EQ(TotaalItem(0, 1007), 0);
    }
};

TEST_F(CodeRegelsTest, SplitsOpSpatieByTheCases) {
    struct Geval {
        const char* tekst;
        bool gesplitst;
        const char* eerste;
        const char* rest;
    };
    // Width 10: the blank is searched at positions 2..10, never at the last character.
    const Geval gevallen[] = {
        {"abcd efg", false, "", "abcd efg"},                // length n - 2
        {"abcd efgh", true, "abcd ", "efgh"},               // length n - 1 already splits
        {"a bcdefghijk", true, "a ", "bcdefghijk"},         // a blank at 2
        {"abcdefghi jkl", true, "abcdefghi ", "jkl"},       // a blank at n
        {"abcdefghijk lm", true, "", "abcdefghijk lm"},     // no blank in range
        {"abcdefghi ", true, "", "abcdefghi "},             // only the last character blank
        {" abcdefghijk", true, "", " abcdefghijk"},         // a blank at 1 does not count
    };
    for (const Geval& g : gevallen) {
        AnsiString eerste = "x", rest;
        EXPECT_EQ(SplitsOpSpatie(g.tekst, 10, eerste, rest), g.gesplitst) << g.tekst;
        EXPECT_EQ(eerste, g.eerste) << g.tekst;
        EXPECT_EQ(rest, g.rest) << g.tekst;
    }
}

TEST_F(CodeRegelsTest, ColumnOrderAndDateWidthsWithTheirFaults) {
    const int volgorde[] = {4, 5, 6, 7, 8, 1, 2, 3};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(BedragVolgOrde(i), volgorde[i - 1]);
    for (int fout : {0, 9}) {
        try {
            BedragVolgOrde(fout);
            ADD_FAILURE() << fout;
        } catch (const EVitFouten& f) {
            EXPECT_STREQ(f.what(), "foute I in functie BedragVolgOrde");
        }
    }
    TCode code;
    const int breedte[] = {0, 9, 10, 5, 10};
    for (uint8_t soort = 0; soort <= 4; ++soort) {
        code.VeldASoort = soort;
        EXPECT_EQ(DatumVeldLengte(code), breedte[soort]);
    }
    code.VeldASoort = 5;
    try {
        DatumVeldLengte(code);
        ADD_FAILURE();
    } catch (const EVitFouten& f) {
        EXPECT_STREQ(f.what(), "Foutieve Code^.Datumveld in functie DatumVeldLengte");
    }
}

// The last amount stands at column 67: with n shown columns (among 1..8, used and not dropped) the
// start is 67, 55, 43, 31, then 31 - (n - 4) x 12, and never below 0.
TEST_F(CodeRegelsTest, StartColumnByTheNumberOfShownColumns) {
    struct Geval {
        int kolommen;
        int begin;
    };
    const Geval gevallen[] = {{0, 36}, {1, 67}, {2, 55}, {3, 43}, {4, 31}, {5, 19}, {6, 7}, {7, 0}, {8, 0}};
    for (const Geval& g : gevallen) {
        TCode code = Rubriek("0110.00");  // description width 35
        code.Kolomwijdtes = {};
        for (int k = 1; k <= g.kolommen; ++k) code.Kolomwijdtes[static_cast<size_t>(k)] = 9;
        code.Kolomwijdtes[9] = 9;  // a column beyond 8 does not count
        EXPECT_EQ(BeginKolomBedragen("A", code), g.begin) << g.kolommen;
    }
    // Only the selected used columns count for BeginKolomGekozen.
    EXPECT_EQ(BeginKolomGekozen("A", Rubriek("0110.00"), "12"), 55);
    EXPECT_EQ(BeginKolomGekozen("A", Rubriek("0110.00"), "4"), 36);
    // In the report a listed column whose total is zero is not counted: of the drop list "12" column 1
    // (item 1007) is 0, column 2 (item 1002) is not.
    Kaart("0110.00", "A", {{2, 100}, {3, 1000}}, "Werkgever");
    RekenAllesDoor();
    Rapportsoort = 2;
    EXPECT_EQ(BeginKolomBedragen("A", Rubriek("0110.00")), 55);
    Rapportsoort = 0;
    EXPECT_EQ(BeginKolomBedragen("A", Rubriek("0110.00")), 43);
}

// "0110.00" at start column 43: the description padded to 42, then the columns 1, 2, 3 of the default
// order, each 11 wide and followed by a blank. The totals are the calculated items, not the printed
// lines' sums.
TEST_F(CodeRegelsTest, EntriesWithHeadingsAndTotals) {
    TweeWerkgevers();
    TotaalItem(0, 1001) = 45001;  // the totals come from the items
    const auto regels = BufferTekst([] { EXPECT_EQ(DrukCodeRegels(Rubriek("0110.00"), "A", "", 43, 15), 2); });
    const std::vector<AnsiString> verwacht = {
        "", "", "", "Loon en ziektewetuitkeringen", "",
        B(42) + "Arbeidskrt." + " " + R("Loonhef.", 11) + " " + R("Loon", 11),
        L("Bakkerij Jansen", 42) + R("0", 11) + " " + R("1.500", 11) + " " + R("40.000", 11),
        L("Garage Pietersen", 42) + R("0", 11) + " " + R("300", 11) + " " + R("5.000", 11),
        B(42) + "+ ---------" + " " + "+ ---------" + " " + "+ ---------",
        B(42) + R("0", 11) + " " + R("1.800", 11) + " " + R("45.001", 11),
    };
    EXPECT_EQ(regels, verwacht);
}

// Captions wider than the 11 columns of their amount go on two lines over their own column: at a blank
// ("Loon bij" / "werkgever") or, in one long word, after ten letters with a hyphen ("Loonheffin-" /
// "gskorting"); a caption that fits stays on the lower line, beside the amounts.
TEST_F(CodeRegelsTest, CaptionsWiderThanTheirAmountWrapOverTheirColumn) {
    TweeWerkgevers();
    TCode& code = Rubriek("0110.00");
    code.Koppen[2].zet("Loonheffingskorting");
    code.Koppen[3].zet("Loon bij werkgever");
    const auto regels = BufferTekst([] { DrukCodeRegels(Rubriek("0110.00"), "A", "", 43, 15); });
    ASSERT_GE(regels.size(), 7u);
    EXPECT_EQ(regels[5], B(42) + B(11) + " " + R("Loonheffin-", 11) + " " + R("Loon bij", 11));
    EXPECT_EQ(regels[6], B(42) + "Arbeidskrt." + " " + R("gskorting", 11) + " " + R("werkgever", 11));
    EXPECT_EQ(regels[7], L("Bakkerij Jansen", 42) + R("0", 11) + " " + R("1.500", 11) + " " + R("40.000", 11));
}

TEST_F(CodeRegelsTest, OneEntryHasNoTotalsAndOptionsLeaveOutHeadings) {
    Kaart("0110.00", "A", {{3, 40000}}, "Bakkerij Jansen");
    RekenAllesDoor();
    const auto regels = BufferTekst([] { EXPECT_EQ(DrukCodeRegels(Rubriek("0110.00"), "A", "", 43, 2), 1); });
    EXPECT_EQ(regels, std::vector<AnsiString>{L("Bakkerij Jansen", 42) + R("0", 11) + " " + R("0", 11) + " " +
                                              R("40.000", 11)});
    // Option 8: the heading line only with two columns or more; selection "3" has one.
    const auto eenKolom = BufferTekst([] { DrukCodeRegels(Rubriek("0110.00"), "A", "3", 67, 12); });
    EXPECT_EQ(eenKolom, std::vector<AnsiString>{L("Bakkerij Jansen", 66) + R("40.000", 11)});
    const auto twee = BufferTekst([] { DrukCodeRegels(Rubriek("0110.00"), "A", "23", 55, 12); });
    EXPECT_EQ(twee.front(), B(54) + R("Loonhef.", 11) + " " + R("Loon", 11));
}

TEST_F(CodeRegelsTest, EntriesWithoutADescriptionPrintNothing) {
    Kaart("0110.00", "A", {{3, 40000}}, "");
    Kaart("0110.00", "E", {{3, 40000}}, "Van de partner");
    RekenAllesDoor();
    EXPECT_TRUE(GeenKaartMetOmschrijving(Rubriek("0110.00"), "A"));
    EXPECT_FALSE(GeenKaartMetOmschrijving(Rubriek("0110.00"), "AE"));
    EXPECT_TRUE(BufferTekst([] { EXPECT_EQ(DrukCodeRegels(Rubriek("0110.00"), "A", "", 43, 15), 0); }).empty());
}

// "0610.20" in the specifications leaves out the entries whose third amount is 0.
TEST_F(CodeRegelsTest, SpecificationsSkipPremiumsWithoutAThirdAmount) {
    Kaart("0610.20", "A", {{3, 0}}, "Polis zonder premie").TekstB = "P-1";
    Kaart("0610.20", "A", {{3, 250}}, "Polis met premie").TekstB = "P-2";
    for (int soort : {1, 2, 5}) {
        Rapportsoort = soort;
        int aantal = 0;
        BufferTekst([&] { aantal = DrukCodeRegels(Rubriek("0610.20"), "A", "", 67, 0); });
        EXPECT_EQ(aantal, soort == 1 ? 1 : 2) << soort;
    }
}

// Selection "46": amounts 4 and 6 in that order. An entry with amounts only in 1-3 is skipped; an entry
// without amounts in 1-4 is printed with the selected amounts.
TEST_F(CodeRegelsTest, SelectedColumnsAndTheSkipRule) {
    Kaart("0110.00", "A", {{1, 5}}, "Alleen kolom 1");
    Kaart("0110.00", "A", {{4, 7}, {6, 9}}, "Kolom 4 en 6");
    Kaart("0110.00", "A", {{6, 3}}, "Alleen kolom 6");
    const auto regels = BufferTekst([] { EXPECT_EQ(DrukCodeRegels(Rubriek("0110.00"), "A", "46", 55, 0), 2); });
    const std::vector<AnsiString> verwacht = {
        L("Kolom 4 en 6", 54) + R("7", 11) + " " + R("9", 11),
        L("Alleen kolom 6", 54) + R("0", 11) + " " + R("3", 11),
    };
    EXPECT_EQ(regels, verwacht);
}

// In the report a column of the drop list whose total is 0 leaves the heading, the lines and the
// totals; the report also gets the closing rule.
TEST_F(CodeRegelsTest, TheReportDropsZeroColumnsAndClosesWithARule) {
    TweeWerkgevers();
    Rapportsoort = 2;
    const auto regels = BufferTekst([] { EXPECT_EQ(DrukCodeRegels(Rubriek("0110.00"), "A", "", 55, 14), 2); });
    const std::vector<AnsiString> verwacht = {
        B(54) + R("Loonhef.", 11) + " " + R("Loon", 11),
        L("Bakkerij Jansen", 54) + R("1.500", 11) + " " + R("40.000", 11),
        L("Garage Pietersen", 54) + R("300", 11) + " " + R("5.000", 11),
        B(54) + "+ ---------" + " " + "+ ---------",
        B(54) + R("1.800", 11) + " " + R("45.000", 11),
        B(54) + "~~~~~~~~~~~" + " " + "~~~~~~~~~~~",
    };
    EXPECT_EQ(regels, verwacht);
}

// With a second text of 10 at start column 43 the description has 43 - 12 - 1 = 30 columns: a longer one
// is split at the last blank that fits, the rest goes on the next line from the left margin; without a
// blank in range the cell stays empty and the whole text goes on the next line.
TEST_F(CodeRegelsTest, ALongDescriptionIsSplitAtABlank) {
    TCode& code = Rubriek("0110.00");
    code.TekstBLengte = 10;
    Kaart("0110.00", "A", {{3, 100}}, "Bakkerij en banketbakkerij Van der Heijden").TekstB = "K-12";
    Kaart("0110.00", "A", {{3, 200}}, "Bakkerijenbanketbakkerijvanderheijden");
    const auto regels = BufferTekst([] { DrukCodeRegels(Rubriek("0110.00"), "A", "3", 43, 0); });
    const std::vector<AnsiString> verwacht = {
        L("Bakkerij en banketbakkerij", 30) + L("K-12", 12) + R("100", 11),
        "Van der Heijden",
        B(42) + R("200", 11),
        "Bakkerijenbanketbakkerijvanderheijden",
    };
    EXPECT_EQ(regels, verwacht);
    // The current card keeps the shortened description; the card table keeps the whole one.
    EXPECT_EQ(KaartOp(1).Kaart.Omschrijving, "Bakkerij en banketbakkerij Van der Heijden");
}

// "0110.00" keeps 35 characters of a description; at start column 31 the amounts begin in column 31, so a
// description of 29 characters or more is split at a blank (the space before the amounts is 30 wide, one
// blank at least before the amount) and its rest follows on a line of its own.
TEST_F(CodeRegelsTest, ADescriptionIsSplitBeforeTheFirstAmountColumn) {
    Kaart("0110.00", "A", {{3, 100}}, "Bakkerij en banketbakkerij Janssen");  // 34 characters
    Kaart("0110.00", "A", {{3, 200}}, "Garage Pietersen");
    const auto regels = BufferTekst([] { DrukCodeRegels(Rubriek("0110.00"), "A", "3", 31, 0); });
    const std::vector<AnsiString> verwacht = {
        L("Bakkerij en banketbakkerij", 30) + R("100", 11),
        "Janssen",
        L("Garage Pietersen", 30) + R("200", 11),
    };
    EXPECT_EQ(regels, verwacht);
}

TEST_F(CodeRegelsTest, CodeWithHeadingDisappearsWithoutEntries) {
    const auto leeg = VangInhoud([] { EXPECT_EQ(DrukCodeMetKop(2, "0110.00", "", "A", 43, "Loon"), 0); });
    EXPECT_TRUE(leeg.Paginas.empty());
    EXPECT_TRUE(leeg.Achtergebleven.empty());
    EXPECT_EQ(Rapportsoort, 2);
    Kaart("0110.00", "A", {{3, 40000}}, "Bakkerij Jansen");
    RekenAllesDoor();
    const auto vol = VangInhoud([] { EXPECT_EQ(DrukCodeMetKop(2, "0110.00", "3", "A", 67, "Loon"), 1); });
    ASSERT_EQ(vol.Paginas.size(), 1u);
    EXPECT_TRUE(vol.Achtergebleven.empty());
}

// A code that is not in the code table (slot 0) prints nothing and reads no card.
TEST_F(CodeRegelsTest, ACodeOutsideTheTablePrintsNothingAndReadsNoCard) {
    Kaart("9999.99", "A", {{3, 40000}}, "Onbekend");
    Present_Kaart = {};
    Present_Kaart.Omschrijving = "ongelezen";
    TCode onbekend = Rubriek("0110.00");
    onbekend.Code = "9999.99";
    Int32 omschreven = 0;
    const auto regels = BufferTekst([&] {
        EXPECT_EQ(DrukCodeMetKop(2, "9999.99", "", "A", 43, "Kop"), 0);
        EXPECT_EQ(DrukCodeRegels(onbekend, "A", "", 43, 15), 0);
        EXPECT_EQ(DrukKaartRegels("A", "9999.99", "", 43, omschreven), 0);
        DrukVeldenMetOverig(0, "9999.99", "A", {3, 0, 43, 0, 0, 0});
    });
    EXPECT_TRUE(regels.empty());
    EXPECT_EQ(Present_Kaart.Omschrijving, "ongelezen");
    EXPECT_EQ(omschreven, 0);
}

TEST_F(CodeRegelsTest, CardLinesCountTheDescribedEntries) {
    Kaart("0110.00", "A", {{3, 100}}, "Bakkerij Jansen");
    Kaart("0110.00", "A", {{3, 200}}, "");
    Int32 omschreven = 5;
    const auto regels = BufferTekst([&] { EXPECT_EQ(DrukKaartRegels("A", "0110.00", "3", 67, omschreven), 2); });
    EXPECT_EQ(omschreven, 6);
    EXPECT_EQ(regels, (std::vector<AnsiString>{L("Bakkerij Jansen", 66) + R("100", 11), B(66) + R("200", 11)}));
}

// "4130.00" for the pair with the fixed share on: the filer's share f = 0.25 of amounts 3 and 2, each
// trunc(amount x share + 0.5): 1000 -> 250, 333 -> trunc(83.75) = 83; the partner 0.75: 750, trunc(250.25)
// = 250. With persons "A" the filer's entries print in full.
TEST_F(CodeRegelsTest, FormLinesOfTheBoxThreeGroupWithTheFixedShare) {
    PartnerAanwezig = 2;
    TKaart& k = Kaart("4130.00", "A", {{2, 333}, {3, 1000}}, "Dividend");
    k.TekstB = "BEL";
    T(1, 3, 590) = 1;
    FactorItem279Gezet = true;
    FactorItem279 = 0.25L;
    ASSERT_TRUE(Verdelingsinstellingen().VastAandeel);
    const TVeldKolommen kolommen{3, 0, 43, 55, 0, 0};
    const auto regel = [&](int p, const char* letters) {
        return BufferTekst([&] { DrukVeldenMetOverig(p, "4130.00", letters, kolommen); });
    };
    const int w = Rubriek("4130.00").OmschrijvingLengte;
    ASSERT_EQ(w, 39);
    EXPECT_EQ(regel(0, "AE"), std::vector<AnsiString>{B(2) + L("Dividend", 40) + R("250", 11) + " " + R("83", 11)});
    EXPECT_EQ(regel(1, "AE"), std::vector<AnsiString>{B(2) + L("Dividend", 40) + R("750", 11) + " " + R("250", 11)});
    EXPECT_EQ(regel(0, "A"), std::vector<AnsiString>{B(2) + L("Dividend", 40) + R("1.000", 11) + " " + R("333", 11)});
    // The partner's line of a filer's card by letter: share 0, so both amounts 0 and no line.
    EXPECT_TRUE(regel(1, "A").empty());
    // The fields are shaded.
    const auto codes = Buffer([&] { DrukVeldenMetOverig(0, "4130.00", "AE", kolommen); });
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_NE(codes[0].find("<A+>"), AnsiString::npos);
    FactorItem279Gezet = false;
    T(1, 3, 590) = 0;
}

// "4120.00" for the pair by the ratio of item 193 (variant 1): 300 of 1200 is 0.25; amounts 1 and 2 each
// trunc(amount x 0.25 + 0.01): 401 -> trunc(100.26) = 100, 1000 -> 250.
TEST_F(CodeRegelsTest, FormLinesOfTheBoxTwoGroupByTheRatio) {
    PartnerAanwezig = 2;
    Kaart("4120.00", "E", {{1, 401}, {2, 1000}}, "Dividend BV");
    FactorItem193Gezet = true;
    T(1, 0, 193) = 300;
    T(1, 2, 193) = 1200;
    const auto regels = BufferTekst([] { DrukVeldenMetOverig(0, "4120.00", "AE", {1, 0, 43, 55, 0, 0}); });
    EXPECT_EQ(regels, std::vector<AnsiString>{L("Dividend BV", 42) + R("100", 11) + " " + R("250", 11)});
    FactorItem193Gezet = false;
}

// "4110.00" as its screen enters it: the country in text B, the income in column 2 ("Inkomen"); the
// rubric has no column 5, so amount A is 0. The fields stand in the caller's order A, B: with A at 55
// and B at 67 the income is under 67 (line: 2 blanks, the description's 39 places and 1 blank to 43,
// 3 blanks to 46, the country's 4 places, 5 blanks to 55, "0" right-aligned in 11, 1 blank, "3.000" in
// 11 from 67). Given right to left the fields are not sorted: B follows A at once, past column 67.
TEST_F(CodeRegelsTest, FormLinesPlaceTheFieldsInTheCallersOrder) {
    ASSERT_EQ(Rubriek("4110.00").Kolomwijdtes[5], 0);
    Kaart("4110.00", "A", {{2, 3000}}, "Loon Duitsland").TekstB = "DEU";
    RekenAllesDoor();
    const auto regels = BufferTekst([] { DrukVeldenMetOverig(0, "4110.00", "A", {3, 46, 55, 67, 0, 0}); });
    EXPECT_EQ(regels, std::vector<AnsiString>{B(2) + L("Loon Duitsland", 40) + B(3) + L("DEU", 9) + R("0", 11) + " " +
                                              R("3.000", 11)});
    const auto omgekeerd = BufferTekst([] { DrukVeldenMetOverig(0, "4110.00", "A", {3, 46, 67, 55, 0, 0}); });
    EXPECT_EQ(omgekeerd, std::vector<AnsiString>{B(2) + L("Loon Duitsland", 40) + B(3) + L("DEU", 21) + R("0", 11) +
                                                 R("3.000", 11)});
}

// "4590.00" as its screen enters it: the amount in column 1, the choice character "g" or "h". With
// D = -103 only the entries with "g" (code 103), amount 1 at A (67); the negative D places no field.
TEST_F(CodeRegelsTest, FormLinesOfTheConservedIncomeByItsChoice) {
    Kaart("4590.00", "A", {{1, 1200}}, "Aandelen X BV").Codeteken = "g";
    Kaart("4590.00", "A", {{1, 900}}, "Aandelen Y BV").Codeteken = "h";
    RekenAllesDoor();
    const TVeldKolommen kolommen{3, 0, 67, 0, 0, -103};
    const auto regels = BufferTekst([&] { DrukVeldenMetOverig(0, "4590.00", "A", kolommen); });
    EXPECT_EQ(regels, std::vector<AnsiString>{B(2) + L("Aandelen X BV", 64) + R("1.200", 11)});
    const auto h = BufferTekst([&] { DrukVeldenMetOverig(0, "4590.00", "A", {3, 0, 67, 0, 0, -104}); });
    EXPECT_EQ(h, std::vector<AnsiString>{B(2) + L("Aandelen Y BV", 64) + R("900", 11)});
    EXPECT_TRUE(BufferTekst([&] { DrukVeldenMetOverig(0, "4590.00", "A", {3, 0, 67, 0, 0, 0}); }).empty());
}

// Card texts with control bytes, underscores or 79 characters and a start column beyond the page never
// put a control code of theirs into the line.
TEST_F(CodeRegelsTest, BadCardTextsStayText) {
    AnsiString lang(79, 'x');
    lang[40] = ' ';
    Kaart("0110.00", "A", {{3, 1}}, "Met\x18vet\x0e" "veld\x01_en_underscore");
    Kaart("0110.00", "A", {{3, 2}}, lang.c_str());
    Rubriek("0110.00").TekstBLengte = 40;
    const auto regels = Buffer([] {
        DrukCodeRegels(Rubriek("0110.00"), "A", "123456789xyz", 0, 15);
        DrukCodeRegels(Rubriek("0110.00"), "A", "", 200, 15);
    });
    ASSERT_FALSE(regels.empty());
    for (const AnsiString& r : regels) {
        EXPECT_EQ(r.find("<B+>"), AnsiString::npos) << r;
        EXPECT_EQ(r.find("<T>"), AnsiString::npos) << r;
    }
}

}  // namespace
