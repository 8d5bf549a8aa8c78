#include "print/Regelbouwers.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/Getallen.h"
#include "print/tests/AfdrukTestHulp.h"

namespace {

using afdruktest::AfdrukTest;

// The builders write into the block buffer; without a margin the buffer holds exactly what they built.
class Regelbouwers : public AfdrukTest {
protected:
    void SetUp() override {
        AfdrukTest::SetUp();
        ZetAfdrukNotatie(true);
        e->MargeTekst.clear();
        e->ValutaAfdruk = false;
    }
    void TearDown() override {
        ZetAfdrukNotatie(true);
        NihilTekst = "NIHIL";
        AfdrukTest::TearDown();
    }
    std::vector<AnsiString> Buffer() const {
        std::vector<AnsiString> r;
        for (int i = 0; i < e->HeapTeller; ++i) r.push_back(ZichtbareCodes(e->HeapArray[static_cast<size_t>(i)]));
        return r;
    }
    AnsiString Laatste() const { return e->HeapTeller ? ZichtbareCodes(e->HeapArray[e->HeapTeller - 1]) : "-"; }

    // The first column of every field of an engine line, with its text; left fields of blanks only (the
    // padding and the blanks between amounts) are left out.
    static std::vector<std::pair<int, AnsiString>> Velden(const AnsiString& regel) {
        std::vector<std::pair<int, AnsiString>> velden;
        int kolom = 1;
        char uitlijning = pcLinks;
        for (size_t i = 0; i < regel.size(); ++i) {
            if (regel[i] >= pcLinks && regel[i] <= pcVul) uitlijning = regel[i];
            if (regel[i] == pcVeldBegin) {
                AnsiString t;
                for (++i; i < regel.size() && regel[i] != pcVeldEinde; ++i)
                    if (IsZichtbaar(regel[i])) t += regel[i];
                if (uitlijning != pcLinks || t.find_first_not_of(' ') != AnsiString::npos) velden.emplace_back(kolom, t);
                kolom += static_cast<int>(t.size());
            } else if (IsZichtbaar(regel[i])) {
                ++kolom;
            }
        }
        return velden;
    }
    std::vector<std::pair<int, AnsiString>> LaatsteVelden() const {
        return Velden(e->HeapArray[static_cast<size_t>(e->HeapTeller - 1)]);
    }
};

TEST_F(Regelbouwers, LabelAndAmountWithoutSymbol) {
    // A six-letter label padded to 30 columns, then 1.234.567 right-aligned in columns 31 to 41.
    SchrijfLabelBedrag("Inkoms", 31, 1234567);
    EXPECT_EQ(Laatste(), "<L>[Inkoms" + AnsiString(24, ' ') + "]<R>[  1.234.567]");
}

TEST_F(Regelbouwers, CurrencySymbolOnlyWhereItFits) {
    e->ValutaAfdruk = true;
    struct {
        Int64 bedrag;
        const char* veld;
    } gevallen[] = {
        // "  1.234.567": two free columns, the euro takes the first.
        {1234567, "<L>[\x80]<R>[ 1.234.567]"},
        // " 12.345.678" fills 10 of the 11 columns: no symbol.
        {12345678, "<R>[ 12.345.678]"},
        // Eleven characters without separators already fill the field: none are added.
        {-1234567890, "<R>[-1234567890]"},
        {0, "<L>[\x80]<R>[         0]"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(ZichtbareCodes(BedragVeld(g.bedrag)), g.veld) << g.bedrag;
}

TEST_F(Regelbouwers, ZeroAmountsBlankOrNil) {
    e->NulBlanco = true;
    EXPECT_EQ(ZichtbareCodes(BedragVeld(0)), "<R>[" + AnsiString(11, ' ') + "]");
    SchrijfLabelBedragNietNul("Nul", 31, 0);
    EXPECT_EQ(HeapTeller(), 0);
    SchrijfLabel3BedragenNietNul("Drie", 31, 0, 0, 5);
    ASSERT_EQ(HeapTeller(), 1);
    const auto v = LaatsteVelden();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[1], (std::pair<int, AnsiString>{31, AnsiString(11, ' ')}));
    EXPECT_EQ(v[2], (std::pair<int, AnsiString>{43, AnsiString(11, ' ')}));
    EXPECT_EQ(v[3], (std::pair<int, AnsiString>{55, AnsiString(10, ' ') + "5"}));
    SchrijfLabelBedragNihil("Nihil", 31, 0);
    EXPECT_EQ(LaatsteVelden()[1].second, "      NIHIL");
    NihilTekst = "0";
    SchrijfLabel2BedragenNihil("Twee", 31, 0, 7);
    EXPECT_EQ(LaatsteVelden()[1].second, "          0");
    EXPECT_EQ(LaatsteVelden()[2].second, "          7");
}

TEST_F(Regelbouwers, AmountColumnsTwelveApart) {
    SchrijfLabel5Bedragen("Vijf", 31, 1, 2, 3, 4, 5);
    const auto v = LaatsteVelden();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].first, 1);
    const int kolommen[] = {31, 43, 55, 67, 79};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v[static_cast<size_t>(i) + 1].first, kolommen[i]);
    SchrijfLabel4BedragenNietNul("Vier", 31, 0, 0, 0, 0);
    EXPECT_EQ(HeapTeller(), 1);
    SchrijfLabelBedragGearceerd("Grijs", 31, 9);
    EXPECT_EQ(Laatste(), "<L>[Grijs" + AnsiString(25, ' ') + "]<A+><R>[          9]<A->");
    SchrijfBedrag(43, 8);
    EXPECT_EQ(LaatsteVelden()[0].first, 43);
}

TEST_F(Regelbouwers, LongTextShrinksTheLabel) {
    // A 15-character text at column 31: a label of 26 columns and the text ending at column 41.
    SchrijfLabelMetTekst("Omschrijving", "123456789012345", 31);
    const auto v = LaatsteVelden();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].second.size(), 26u);
    EXPECT_EQ(v[1], (std::pair<int, AnsiString>{27, "123456789012345"}));
    SchrijfLabelMet3Teksten("L", "a", 31, "bbbbbbbbbbbbbbbbbb", "c");
    const auto w = LaatsteVelden();
    ASSERT_EQ(w.size(), 4u);
    // Further texts are cut to the amount width, each in its own column.
    EXPECT_EQ(w[2], (std::pair<int, AnsiString>{43, "bbbbbbbbbbb"}));
    EXPECT_EQ(w[3].first, 55);
}

// A label that would run into its value, or push it out of its column, breaks at a word: the words that
// fit before the column (with a blank to spare) stand on lines of their own, the rest stands before the
// value, indented past a letter column. Each line's visible text, the margin off.
TEST_F(Regelbouwers, LabelsLeaveABlankBeforeTheirValue) {
    const auto tekst = [](const AnsiString& Regel) {
        AnsiString t = AlleenTekst(Regel);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    };
    const AnsiString naam = GearceerdVeld("M. de Vries", 12);
    struct {
        const char* geval;
        std::function<void()> bouw;
        std::vector<AnsiString> regels;
    } gevallen[] = {
        // 39 columns before column 40, touching the shaded name: "partner" goes down; the name stays at 40.
        {"tekst raakt", [&] { SchrijfLabelTekst("a_Voorletter(s) en naam fiscale partner", naam, 40); },
         {"a Voorletter(s) en naam fiscale", "  partner" + AnsiString(30, ' ') + "M. de Vries"}},
        // 42 columns: past the column; the answer stays at 40.
        {"tekst voorbij", [] { SchrijfLabelTekst(" _of scheiding van tafel en bed ingediend?", "Nee", 40); },
         {"  of scheiding van tafel en bed", "  ingediend?" + AnsiString(27, ' ') + "Nee"}},
        // 38 columns leave the blank at 39: one line, unchanged.
        {"past", [] { SchrijfLabelTekst("b_Geboortedatum fiscale partner ......", "05-05-1972", 40); },
         {"b Geboortedatum fiscale partner ...... 05-05-1972"}},
        // A value that begins with a blank keeps its distance itself.
        {"eigen blank", [] { SchrijfLabelTekst("123456789", " x", 10); }, {"123456789 x"}},
        // An empty value needs no room.
        {"leeg", [] { SchrijfLabelTekst("Nederlandse periode (ingevuld) ", "", 31); }, {"Nederlandse periode (ingevuld)"}},
        // 30 columns before the euro sign at 31: "verkoop" goes down, the amount stays at 31 to 41.
        {"bedrag raakt", [] {
             AfdrukEngine().ValutaAfdruk = true;
             SchrijfLabelBedrag("Bezitscorrectie i.v.m. verkoop", 31, 0);
             AfdrukEngine().ValutaAfdruk = false;
         },
         {"Bezitscorrectie i.v.m.", "verkoop" + AnsiString(23, ' ') + "\x80         0"}},
        // The same label before an amount whose field begins with blanks: it touches nothing.
        {"bedrag blank", [] { SchrijfLabelBedrag("Bezitscorrectie i.v.m. verkoop", 31, 7); },
         {"Bezitscorrectie i.v.m. verkoop          7"}},
        // 56 columns before column 55: broken after "volgend" (51 columns), the amount in its column.
        {"bedrag voorbij", [] { SchrijfLabelBedrag("Restant persoonsgebonden aftrek voor aftrek volgend jaar", 55, 70); },
         {"Restant persoonsgebonden aftrek voor aftrek volgend", "jaar" + AnsiString(50, ' ') + "         70"}},
        // A threshold's sign is not left at the end of a line: 26 columns before column 22, the last blank
        // within 20 columns follows the sign, so the break goes one word further back.
        {"los teken", [] { SchrijfLabelBedrag("b_Waarde hoger dan \x80 2.500", 22, 1); },
         {"b Waarde hoger dan", "  \x80 2.500" + AnsiString(12, ' ') + "          1"}},
        // One word too long for the column: the label alone, the value on the next line at its column.
        {"een woord", [] { SchrijfLabelTekst("Onderdeelsnaamzonderblanks", "x", 20); },
         {"Onderdeelsnaamzonderblanks", AnsiString(19, ' ') + "x"}},
        // The text of LabelMetTekstRechts widens its field to the left: the label must end before it.
        {"lange tekst", [] { SchrijfLabelMetTekst("Omschrijving van de posten", "123456789012345", 31); },
         {"Omschrijving van de", "posten" + AnsiString(20, ' ') + "123456789012345"}},
    };
    for (const auto& g : gevallen) {
        WisHeap();
        g.bouw();
        std::vector<AnsiString> regels;
        for (int i = 0; i < e->HeapTeller; ++i) regels.push_back(tekst(e->HeapArray[static_cast<size_t>(i)]));
        EXPECT_EQ(regels, g.regels) << g.geval;
    }
}

// A label past a letter column that breaks before its value continues on a letter column of its own: its
// text is a field of its own in column 3, where the first line's text starts, so that a proportional font,
// whose blanks are narrower than a column, does not draw it left of the text above it. The first field of
// each line with visible text, by its column.
TEST_F(Regelbouwers, ABrokenLabelKeepsItsLetterColumn) {
    const AnsiString naam = GearceerdVeld("M. de Vries", 12);
    struct {
        const char* geval;
        std::function<void()> bouw;
        std::vector<std::pair<int, AnsiString>> eerste, vervolg;
    } gevallen[] = {
        // "a_Voorletter(s) en naam fiscale partner" (39 columns) before column 40: "partner" goes down.
        {"letter", [&] { SchrijfLabelTekst("a_Voorletter(s) en naam fiscale partner", naam, 40); },
         {{1, "a"}, {3, "Voorletter(s) en naam fiscale"}}, {{3, "partner"}, {40, "M. de Vries"}}},
        // " _of scheiding van tafel en bed ingediend?" (42) before column 40: "ingediend?" goes down.
        {"geen letter", [] { SchrijfLabelTekst(" _of scheiding van tafel en bed ingediend?", "Nee", 40); },
         {{3, "of scheiding van tafel en bed"}}, {{3, "ingediend?"}, {40, "Nee"}}},
        // A label without a letter column keeps its blanks: "jaar" at column 1.
        {"zonder", [] { SchrijfLabelBedrag("Restant persoonsgebonden aftrek voor aftrek volgend jaar", 55, 70); },
         {{1, "Restant persoonsgebonden aftrek voor aftrek volgend"}}, {{1, "jaar"}, {55, "         70"}}},
    };
    const auto zonderPadding = [](std::vector<std::pair<int, AnsiString>> v) {
        for (auto& [kolom, t] : v)
            while (!t.empty() && t.back() == ' ') t.pop_back();
        return v;
    };
    for (const auto& g : gevallen) {
        WisHeap();
        g.bouw();
        ASSERT_EQ(e->HeapTeller, 2) << g.geval;
        EXPECT_EQ(zonderPadding(Velden(e->HeapArray[0])), g.eerste) << g.geval;
        EXPECT_EQ(zonderPadding(Velden(e->HeapArray[1])), g.vervolg) << g.geval;
    }
}

TEST_F(Regelbouwers, FieldBuilders) {
    struct {
        AnsiString gebouwd;
        AnsiString verwacht;
    } gevallen[] = {
        {LinksVeld("abcdef", 4), "<L>[abcd]"},
        {LinksVeld("ab", 4), "<L>[ab  ]"},
        {RechtsVeld("abcdef", 4), "<R>[abcd]"},
        {RechtsVeld("ab", 4), "<R>[  ab]"},
        {LinksUitlijnen("abcdef", 4), "<L>[abcdef]"},
        {LinksUitlijnen(RechtsVeld("ab", 3), 5), "<R>[ ab]  "},
        {RechtsUitlijnen("ab", 4), "<R>[  ab]"},
        {RechtsUitlijnen(LinksVeld("ab", 2), 4), "  <L>[ab]"},
        {CentreerTekst("abc"), AnsiString(37, ' ') + "<C>[abc]"},
        {VulVeld('=', 3), "<F>[===]"},
        {VulVeld('=', 0), "<F>[]"},
        {TelStreep('+', 11), "<L>[+ ]<F>[---------]"},
        {PlusStreep(), "<L>[+ ]<F>[---------]"},
        {StreepVeld(), "<F>[~~~~~~~~~~~]"},
        {KopVeld("Kop", 1), "<K1><L>[Kop]<N>"},
        {KopVeld("Kop", 2), "<K2><L>[Kop]<N>"},
        {KopVeld("Kop", 3), "<SK><L>[Kop]<N>"},
        {KopVeld("Kop", 4), "<PK><L>[Kop]<N>"},
        {KopVeld("Kop", 5), "<T><L>[Kop]<N>"},
        {KopVeld("Kop", 9), "<N><L>[Kop]<N>"},
        {JaNeeVeldGearceerd(true), "<A+><L>[Ja         ]<A->"},
        {GearceerdVeld("abc", 5), "<A+><L>[abc  ]<A->"},
        {SjabloonLinks(1, 27), "L1-27"},
        {SjabloonRechts(30, 8), "R30-37"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(ZichtbareCodes(g.gebouwd), g.verwacht);
    EXPECT_EQ(ZichtbareCodes(PaginaStreepVeld()), "<F>[" + AnsiString(77, '-') + "]");
    // A shaded field is cut to 70 characters whatever its width.
    EXPECT_EQ(GearceerdVeld("x", 100).size(), 70u);
}

TEST_F(Regelbouwers, RealNumbers) {
    struct {
        int breedte, decimalen;
        bool blanco;
        long double waarde;
        bool valuta;
        const char* verwacht;
    } gevallen[] = {
        // The integer part of 7 characters is shorter than 11 - 3 = 8: one separator; 8 is not
        // shorter than 8: no second.
        {11, 2, false, 1234567.891L, false, "<R>[1234.567,89]"},
        // "123456789" has room for both separators.
        {11, 0, false, 123456789.0L, false, "<R>[123.456.789]"},
        // Four characters starting with "-" get no separator.
        {11, 0, false, -123.0L, false, "<R>[       -123]"},
        {11, 2, true, 0.0L, false, "           "},
        {11, 2, false, 12.5L, true, "<L>[\x80]<R>[     12,50]"},
        // Too wide for the symbol: plain right field.
        {11, 2, false, 1234567.0L, true, "<R>[1234.567,00]"},
        // A width smaller than the decimal part: the decimals do not count for the separators.
        {2, 2, false, 1.0L, false, "<R>[1,00]"},
    };
    for (const auto& g : gevallen) {
        e->ValutaAfdruk = g.valuta;
        EXPECT_EQ(ZichtbareCodes(GetalVeld(g.breedte, g.decimalen, g.blanco, g.waarde)), g.verwacht);
    }
    e->ValutaAfdruk = false;
    ZetAfdrukNotatie(false);
    EXPECT_EQ(ZichtbareCodes(GetalVeld(11, 2, false, 1234567.891L)), "<R>[1234,567.89]");
    ZetAfdrukNotatie(true);
    SchrijfLabelGetal2NietNul("x", 31, 0.000001L);
    EXPECT_EQ(HeapTeller(), 0);
    SchrijfLabelGetal2NietNul("x", 31, -0.01L);
    EXPECT_EQ(LaatsteVelden()[1].second, "      -0,01");
    SchrijfLabelGetal("y", 1, 31, 2.26L);
    EXPECT_EQ(LaatsteVelden()[1].second, "        2,3");
}

TEST_F(Regelbouwers, RulesUnderAmounts) {
    SchrijfPlusStrepen3(31, 43, 55);
    auto v = LaatsteVelden();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0], (std::pair<int, AnsiString>{31, "+ "}));
    EXPECT_EQ(v[2].first, 43);
    EXPECT_EQ(v[4].first, 55);
    SchrijfTelStrepen(31, 0, 55, 0, '+', '?', '-', '?');
    v = LaatsteVelden();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[2], (std::pair<int, AnsiString>{55, "- "}));
    SchrijfTelStrepenReeks(43, 2, '-');
    v = LaatsteVelden();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].first, 43);
    EXPECT_EQ(v[2].first, 55);
    SchrijfStrepen2(31, 55);
    v = LaatsteVelden();
    EXPECT_EQ(v[0], (std::pair<int, AnsiString>{31, "~~~~~~~~~~~"}));
    EXPECT_EQ(v[1].first, 55);
    SchrijfMinStreep(67);
    EXPECT_EQ(LaatsteVelden()[0], (std::pair<int, AnsiString>{67, "- "}));
    SchrijfStreep(31);
    EXPECT_EQ(Laatste(), AnsiString(30, ' ').insert(0, "<L>[").append("]<F>[~~~~~~~~~~~]"));
}

TEST_F(Regelbouwers, TextsAtColumns) {
    SchrijfLabelTekst("Naam", "Jansen", 20);
    EXPECT_EQ(LaatsteVelden()[1], (std::pair<int, AnsiString>{20, "Jansen"}));
    SchrijfTekst3("a", "b", "c", 5, 3);
    auto v = LaatsteVelden();
    EXPECT_EQ(v[1].first, 5);
    EXPECT_EQ(v[2].first, 7);
    SchrijfTekst5("a", "b", "c", "d", "e", 2, 2, 2, 2);
    EXPECT_EQ(LaatsteVelden()[4].first, 5);
    SchrijfTekstOpKolom(10, "x");
    EXPECT_EQ(LaatsteVelden()[0], (std::pair<int, AnsiString>{10, "x"}));
    const int voor = HeapTeller();
    SchrijfRegelAls("nee", false);
    SchrijfLabelTekstAls("nee", "nee", 5, false);
    EXPECT_EQ(HeapTeller(), voor);
}

TEST_F(Regelbouwers, HeadingsOnACanvasAndInPlainText) {
    SchrijfKop1("Inkomsten");
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"", "[]", "[]", "<K1><L>[Inkomsten]<N>", "[]"}));
    WisHeap();
    e->TekstModus = true;
    SchrijfKop1("Inkomsten");
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"", "<L>[Inkomsten]", "<F>[---------]"}));
    WisHeap();
    e->OnderstreepTeken = '=';
    SchrijfKop2("Box");
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"", "<I+><L>[Box]<I->", "<F>[" + AnsiString(77, '=') + "]"}));
    WisHeap();
    SchrijfKoppen("Een", "");
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"", "", "<F>[" + AnsiString(77, '=') + "]"}));
    WisHeap();
    e->TekstModus = false;
    SchrijfKoppen("Een", "Twee");
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"", "[]", "[]", "<K1><L>[Een]<N>", "<K2><L>[Twee]<N>", "[]"}));
    WisHeap();
    SchrijfKoppenMet("Een", "", '-', 10);
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"", ""}));
    WisHeap();
    SchrijfKoppen("", "Twee");
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"", "[]", "[]", "<K2><L>[Twee]<N>", "[]"}));
    WisHeap();
    SchrijfKopRegels("", 3);
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{""}));
}

// A heading wider than the page breaks at its last blank within the page's width, each piece a heading
// line of its own level; a word wider than the page is cut at the width. On a page of 20 columns:
// "Rente en kosten eigenwoningschuld" (33) breaks after "kosten" (15), then "eigenwoningschuld" fits.
TEST_F(Regelbouwers, HeadingsWiderThanThePageBreakAtAWord) {
    e->PaginaKolommen = 20;
    SchrijfKop1("Rente en kosten eigenwoningschuld");
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"", "[]", "[]", "<K1><L>[Rente en kosten]<N>",
                                                 "<K1><L>[eigenwoningschuld]<N>", "[]"}));
    WisHeap();
    SchrijfKoppen("Een", "Twee woorden die te lang zijn");
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"", "[]", "[]", "<K1><L>[Een]<N>", "<K2><L>[Twee woorden die te]<N>",
                                                 "<K2><L>[lang zijn]<N>", "[]"}));
    WisHeap();
    // The title's 14 points take 20 x 10 / 14 = 14 of the columns, which are as wide as the normal 10 points;
    // its second line stands a small blank line lower, as the title is higher than a line.
    SchrijfKopRegels("Abcdefghijklmnopqrstuvwxyz", 5);
    EXPECT_EQ(Buffer(),
              (std::vector<AnsiString>{"[]", "[]", "<T><L>[Abcdefghijklmn]<N>", "[]", "<T><L>[opqrstuvwxyz]<N>", "[]"}));
    WisHeap();
    // In plain text the underline is as long as the longest piece; a title there has all 20 columns.
    e->TekstModus = true;
    SchrijfKopRegels("Abcdefghijklmnopqrstuvwxyz", 5);
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"<T><L>[Abcdefghijklmnopqrst]<N>", "<T><L>[uvwxyz]<N>"}));
    WisHeap();
    SchrijfKop1("Rente en kosten eigenwoningschuld");
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"", "<L>[Rente en kosten]", "<L>[eigenwoningschuld]",
                                                 "<F>[-----------------]"}));
    e->TekstModus = false;
    e->PaginaKolommen = 77;
}

// A plain text wider than the page breaks at its last blank within the width, its continuation indented;
// on 20 columns "Negatief totaal bij: financiele baten" (37) breaks after "bij:" (20), then "financiele
// baten" stands after 6 blanks (22, so again after "financiele"). A text that fits stays one line.
TEST_F(Regelbouwers, PlainTextWiderThanThePageBreaksAtAWord) {
    e->PaginaKolommen = 20;
    SchrijfRegelGebroken("Negatief totaal bij: financiele baten", 6);
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"<L>[Negatief totaal bij:]", "<L>[      financiele]", "<L>[      baten]"}));
    WisHeap();
    SchrijfRegelGebroken("Past op de regel", 6);
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"<L>[Past op de regel]"}));
    WisHeap();
    // A question text past its letter column: "a_Negatief totaal" breaks at the blank in column 18, the
    // rest "bij financiele baten" (2 + 20 = 22 columns) once more at the blank in column 17, each
    // continuation on a letter column of its own so that its text starts in column 3.
    SchrijfRegelGebroken("a_Negatief totaal bij financiele baten", 2);
    EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"<L>[a ]<L>[Negatief totaal]", "<L>[  ]<L>[bij financiele]",
                                                 "<L>[  ]<L>[baten]"}));
    e->PaginaKolommen = 77;
}

TEST_F(Regelbouwers, SubHeadingRightAlignedInCapitals) {
    e->SubKopRechts = true;
    e->SubKopKapitaal = true;
    ZetSchermLijst();
    VoerAfdrukUit([&] {
        SchrijfRegel("x");
        SchrijfSubKop("twintig tekens lang!");  // ends the block first
        EXPECT_EQ(e->PaginaGevuld, true);
        const auto b = Buffer();
        ASSERT_EQ(b.size(), 3u);
        EXPECT_EQ(b[0], "");
        EXPECT_EQ(b[1], "");
        // The text stands in columns 58 to 77.
        EXPECT_EQ(LaatsteVelden()[0], (std::pair<int, AnsiString>{58, "TWINTIG TEKENS LANG!"}));
        EXPECT_EQ(b[2], "<L>[" + AnsiString(57, ' ') + "]<R><SK>[TWINTIG TEKENS LANG!]<N>");
        WisHeap();
        e->TekstModus = true;
        e->SubKopRechts = false;
        e->SubKopKapitaal = false;
        SchrijfSubKop("Sub");
        EXPECT_EQ(Laatste(), "<B+><L>[Sub]<B->");
        WisHeap();
    });
}

TEST_F(Regelbouwers, TemplateLines) {
    SchrijfSjabloonRegel("naam~12~3", "L1-10R12-15r16-20");
    // The blank between two fields becomes a left field of its own.
    EXPECT_EQ(Laatste(), "<L>[naam      ]<L>[ ]<R>[  12]<R>[    3]");
    // Two values and one spec: no spec for the second, nothing written.
    const int n = HeapTeller();
    SchrijfSjabloonRegel("a~b", "L1-5");
    EXPECT_EQ(HeapTeller(), n);
    // An unknown letter: nothing written.
    SchrijfSjabloonRegel("a", "X1-5");
    EXPECT_EQ(HeapTeller(), n);
    // An empty value ends the line: only the first field.
    SchrijfSjabloonRegel("a~~b", "L1-3L4-6L7-9");
    EXPECT_EQ(Laatste(), "<L>[a  ]");
    // Centred and fill; the codes of a value go around its field, others are dropped.
    SchrijfSjabloonRegel(AnsiString("ab~\x18x\x19\x07~-"), "M1-6L8-9U10-13");
    EXPECT_EQ(Laatste(), "<C>[  ab  ]<L>[ ]<B+><L>[x ]<B-><F>[----]");
    // A value longer than its spec pushes the later fields right.
    SchrijfSjabloonRegel("abcdef~1", "L1-3R5-6");
    EXPECT_EQ(LaatsteVelden()[1].first, 8);
}

TEST_F(Regelbouwers, WordWrappedList) {
    ZetSchermLijst();
    rt::StringList lijst;
    lijst.add(AnsiString(100, 'x'));
    lijst.add("een\rtwee  \x07");
    lijst.add("");
    lijst.add(AnsiString(70, 'a') + " bbbbbbbbbbbb");
    VoerAfdrukUit([&] { SchrijfTekstLijst(lijst); });
    // The carriage return split the second item into two.
    ASSERT_EQ(lijst.count(), 5);
    EXPECT_EQ(lijst[1], "een");
    EXPECT_EQ(lijst[2], "twee");
    const auto p = Paginas();
    ASSERT_EQ(p.size(), 1u);
    std::vector<AnsiString> r(p[0].begin() + 4, p[0].begin() + 12);
    EXPECT_EQ(r, (std::vector<AnsiString>{
                     "<L>[" + AnsiString(77, 'x') + "]", "<L>[" + AnsiString(23, 'x') + "]", "<L>[een]",
                     "<L>[twee]", "", "<L>[" + AnsiString(70, 'a') + " ]", "<L>[bbbbbbbbbbbb]", ""}));
}

TEST_F(Regelbouwers, TitleEndsTheWaitingBlock) {
    ZetSchermLijst();
    VoerAfdrukUit([&] {
        SchrijfRegel("voor");
        SchrijfTitel("Titel");
        EXPECT_EQ(Buffer(), (std::vector<AnsiString>{"[]", "[]", "<T><L>[Titel]<N>", "[]"}));
        EindeBlok();
    });
}

}  // namespace
