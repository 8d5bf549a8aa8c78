// The RTF output: the document start and page set-up, the codes, the fields with their tab stops,
// shading and rules, escaping, the running header with its page field, documents in memory, saving,
// and a round trip through a word processor's converter.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/VitSHFolder.h"
#include "platform/rt/Files.h"
#include "print/Regelbouwers.h"
#include "print/tests/KaderTestHulp.h"
#include "platform/rt/Process.h"
#include "platform/rt/tests/TestLibreOffice.h"

namespace {

using namespace kadertest;
namespace fs = std::filesystem;

class WinRtfTest : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        e->Uitvoersoort = usRtf;
        rtf = &WinRtf();
        rtf->SetNaarBestand(false);
        // A margin of 4 columns, as in the examples; the measures before any measurement (120 twips a
        // column, 230 a line, offsets 330 and 220).
        Afdrukinstellingen.LinkerM = 4;
        WinPrinterCalc();
    }
    // Every whole document the test wrote reads back.
    void TearDown() override {
        for (int i = 0; i < rtf->AantalDocumenten(); ++i) {
            const rt::StringList& r = rtf->Document(i).Regels;
            if (r.count() < 5 || r[r.count() - 1] != "}") continue;
            const RtfControle c = ControleerRtf(r.text());
            EXPECT_TRUE(c.Gebalanceerd) << c.Fout;
            EXPECT_TRUE(c.OnbekendeWoorden.empty()) << *c.OnbekendeWoorden.begin();
        }
        KaderTest::TearDown();
    }
    // One engine line through the engine into the current document; its paragraph.
    AnsiString Regel(std::string_view Tekst) {
        rtf->StartDocument(nullptr);
        e->TekenRegel(e->MargeTekst + NormaliseerRegel(Tekst));
        const auto& r = rtf->HuidigDocument().Regels;
        return r[r.count() - 1];
    }
    AnsiString Velden(std::initializer_list<std::tuple<const char*, bool, int, int, int>> Lijst) {
        rtf->StartDocument(nullptr);
        rtf->NieuweRegel();
        for (const auto& [t, a, u, l, f] : Lijst) rtf->VoegVeldToe(t, a, u, l, f);
        rtf->SchrijfRegel();
        const auto& r = rtf->HuidigDocument().Regels;
        return r[r.count() - 1];
    }
    TWinRtf* rtf = nullptr;
};

TEST_F(WinRtfTest, TheDocumentStartsWithFontsColoursAndThePageSetUp) {
    rtf->StartDocument(nullptr);
    const auto& r = rtf->HuidigDocument().Regels;
    ASSERT_EQ(r.count(), 4);
    EXPECT_EQ(r[0], "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\ Arial;}{\\f1\\fswiss MS Sans Serif;}");
    EXPECT_EQ(r[1], "{\\f2\\fmodern\\fcharset0 Courier New;}{\\f3\\froman\\fcharset0\\fprq2 Times New Roman;}}");
    EXPECT_EQ(r[2], "{\\colortbl;\\red0\\green0\\blue0;\\red240\\green240\\blue240;\\red224\\green224\\blue224;"
                    "\\red192\\green192\\blue192;}");
    // margl = 4 x 120 + 330 = 810 (margr the same, below 1800); margt = (0 header lines + top margin 2)
    // x 230 + 220 = 680; margb = 220.
    EXPECT_EQ(r[3], "\\paperw11909\\paperh16834\\margl810\\margr810\\margt680\\margb220\\deflang1033\\pard\\plain\\f0\\fs20");
}

TEST_F(WinRtfTest, LandscapeAWideMarginAndAHeaderInThePageSetUp) {
    printer->IsLiggend = true;
    Afdrukinstellingen.LinkerM = 15;
    WinPrinterCalc();
    e->BovenMarge = 4;
    e->VoegKopRegelToe("Kop");
    e->VoegKopRegelToe("Kop 2");
    rtf->StartDocument(nullptr);
    // margl = 15 x 120 + 330 = 2130, margr at most 1800; margt = (2 + 4) x 230 + 220 = 1600.
    EXPECT_EQ(rtf->HuidigDocument().Regels[3], "\\paperw16834\\paperh11909\\landscape\\margl2130\\margr1800\\margt1600"
                                               "\\margb220\\deflang1033\\pard\\plain\\f0\\fs20");
}

TEST_F(WinRtfTest, CodesAsRtf) {
    Afdrukinstellingen.SubKopGr = 12;
    Afdrukinstellingen.Kop1Gr = 11;
    Afdrukinstellingen.Kop2Gr = 9;
    WinPrinterCalc();
    struct Geval {
        char code;
        const char* rtf;
    };
    // Heading 2: 9 points, bold, not italic, underlined; heading 1: 11 points bold; sub-heading 12 points
    // bold italic; page header 10 points italic; the title 12 + 2 points bold.
    const Geval gevallen[] = {{1, "\\fs28\\b "},   {6, "\\fs18\\b\\ul "}, {20, "\\i "},        {21, "\\i0 "},
                              {24, "\\b "},        {25, "\\b0 "},         {28, "\\fs20 "},      {29, "\\fs22\\b "},
                              {30, "\\fs24\\b\\i "}, {31, "\\fs20\\i "}};
    for (const auto& g : gevallen) {
        rtf->NieuweRegel();
        rtf->VoegCodeToe(g.code);
        ASSERT_EQ(rtf->AantalVelden(), 1);
        EXPECT_TRUE(rtf->Veld(0).Code) << int(g.code);
        EXPECT_EQ(rtf->Veld(0).Inhoud, g.rtf) << int(g.code);
    }
    // A code without an RTF meaning beeps and produces nothing.
    int piepen = 0;
    e->Hooks.Piep = [&] { ++piepen; };
    rtf->NieuweRegel();
    rtf->VoegCodeToe(22);
    EXPECT_EQ(piepen, 1);
    EXPECT_TRUE(rtf->Veld(0).Blanco);
    EXPECT_FALSE(rtf->Veld(0).Code);
}

TEST_F(WinRtfTest, ALabelAndAnAmountGiveOneTabStop) {
    // The label starts at the first column after the 4-column margin: written without a tab (kind 3).
    // The amount field ends at column 30 + 11 = 41 of the line, 45 with the margin: 45 - 5 = 40 from the
    // margin, a right tab at 40 x 120 = 4800.
    EXPECT_EQ(Regel(LinksUitlijnen("Label", 30) + RechtsUitlijnen("1.234", 11)),
              "{\\fs20 \\tqr\\tx4800 Label\\tab 1.234\\par}");
}

TEST_F(WinRtfTest, AShadedAmountAfterALabelWithAGap) {
    // Label in columns 1-16, amount shaded in 31-41: from the margin 0-15 and 30-40. The label's text
    // ends at 0 + 5, before 30: a left tab at 30 x 120 = 3600 and a right tab at 40 x 120 = 4800, the
    // highlight (level 2 + 1 = 3) around both tabs.
    EXPECT_EQ(Regel(LinksUitlijnen("Label", 16) + Spaties(14) + Gearceerd(RechtsUitlijnen("1.234", 11))),
              "{\\fs20 \\tx3600\\tqr\\tx4800 Label\\tab {\\highlight3\\cb3 \\tab 1.234\\cb0}\\par}");
}

TEST_F(WinRtfTest, FieldCasesTable) {
    struct Geval {
        const char* naam;
        std::initializer_list<std::tuple<const char*, bool, int, int, int>> velden;
        const char* rtf;
    };
    // Columns of the engine line; the margin is 4, so column c stands at c - 5 from the margin.
    const Geval gevallen[] = {
        // A left field at 10 (engine 15): a left tab at 1200.
        {"links", {{"abc", false, 0, 17, 15}}, "{\\fs20 \\tx1200 \\tab abc\\par}"},
        // A left field right after the previous text: no tab of its own (kind 3).
        {"aansluitend", {{"ab", false, 0, 6, 5}, {"cd", false, 0, 8, 7}}, "{\\fs20 abcd\\par}"},
        // Centred over 10-19: a centre tab at (10 + 19) div 2 = 14 -> 1680.
        {"gecentreerd", {{"  mid  ", false, 2, 24, 15}}, "{\\fs20 \\tqc\\tx1680 \\tab mid\\par}"},
        // A right field ending at column 1 from the margin: no tab.
        {"rechts op 1", {{"7", false, 1, 6, 6}}, "{\\fs20 7\\par}"},
        // Kind 3 shaded, shorter than its field (3 of 10): a right tab at its end 9 -> 1080 inside the
        // highlight.
        {"kind 3 gearceerd kort", {{"abc       ", true, 0, 14, 5}},
         "{\\fs20 \\tqr\\tx1080 {\\highlight3\\cb3 abc\\tab\\cb0}\\par}"},
        // Kind 3 shaded, two characters: too short to get the tab.
        {"kind 3 gearceerd twee", {{"ab        ", true, 0, 14, 5}}, "{\\fs20 {\\highlight3\\cb3 ab\\cb0}\\par}"},
        // A left shaded field at 10-19 with 3 characters: a left tab and a right tab at its end (19).
        {"links gearceerd kort", {{"abc       ", true, 0, 24, 15}},
         "{\\fs20 \\tx1200\\tqr\\tx2280 \\tab {\\highlight3\\cb3 abc\\tab\\cb0}\\par}"},
        // A left shaded field that fills its columns 10-12: no right tab.
        {"links gearceerd vol", {{"abc", true, 0, 17, 15}},
         "{\\fs20 \\tx1200 \\tab {\\highlight3\\cb3 abc\\cb0}\\par}"},
        // A right shaded field straight after the previous text: the highlight holds only the tab.
        {"rechts gearceerd aansluitend", {{"ab", false, 0, 6, 5}, {"12", true, 1, 8, 7}},
         "{\\fs20 \\tqr\\tx360 ab{\\highlight3\\cb3 \\tab 12\\cb0}\\par}"},
        // A shaded box of 10 blanks (kept: a highlighted empty box) at 10-19.
        // Its 10 blanks reach 10 + 10 = 20, one past the field: exactly its room, so the end moves back to 19.
        {"lege doos", {{"          ", true, 0, 24, 15}},
         "{\\fs20 \\tx1200\\tqr\\tx2280 \\tab {\\highlight3\\cb3           \\tab\\cb0}\\par}"},
        // Eight blanks: nothing at all.
        {"acht spaties", {{"        ", true, 0, 22, 15}}, "{\\fs20 \\par}"},
        // The rule under an amount (style 1): an underlined dash run, struck twice over its field 30-40.
        {"getalstreep", {{"~~~~~~~~~~~", false, 3, 45, 35}},
         "{\\fs20 \\tx3600\\tqr\\tx4800 \\tab \\striked1 \\tab \\striked0\\par}"},
        // A dashed fill: struck once.
        {"streepjes", {{"---------", false, 3, 45, 37}},
         "{\\fs20 \\tx3840\\tqr\\tx4800 \\tab \\strike \\tab \\strike0\\par}"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Velden(g.velden), g.rtf) << g.naam;
}

TEST_F(WinRtfTest, RulesOverThePageWidth) {
    // 77 columns from the first: 0-76 from the margin, a right tab at 76 x 120 = 9120.
    EXPECT_EQ(Regel(VulVeld('-', 77)), "{\\tqr\\tx9120\\strike \\tab \\strike0 \\par}");
    EXPECT_EQ(Regel(VulVeld('=', 77)), "{\\tqr\\tx9120\\striked1 \\tab \\striked0 \\par}");
    // The next line is an ordinary paragraph again.
    rtf->NieuweRegel();
    rtf->SchrijfRegel();
    EXPECT_EQ(rtf->HuidigDocument().Regels[rtf->HuidigDocument().Regels.count() - 1], "{\\fs20 \\par}");
}

TEST_F(WinRtfTest, RulesUnderAmountsByTheSetting) {
    // Style 0: no rule at all; style 2: struck once.
    Afdrukinstellingen.LijnOnderGetal = 0;
    WinPrinterCalc();
    EXPECT_EQ(Velden({{"~~~~~~~~~~~", false, 3, 45, 35}}), "{\\fs20 \\par}");
    Afdrukinstellingen.LijnOnderGetal = 2;
    WinPrinterCalc();
    EXPECT_EQ(Velden({{"~~~~~~~~~~~", false, 3, 45, 35}}),
              "{\\fs20 \\tx3600\\tqr\\tx4800 \\tab \\strike \\tab \\strike0\\par}");
}

TEST_F(WinRtfTest, ShadingLevelsAndNoShading) {
    Afdrukinstellingen.RasterZ = 3;
    WinPrinterCalc();
    EXPECT_EQ(Velden({{"ab", true, 0, 6, 5}}), "{\\fs20 {\\highlight4\\cb4 ab\\cb0}\\par}");
    Afdrukinstellingen.RasterZ = 0;
    WinPrinterCalc();
    EXPECT_EQ(Velden({{"ab", true, 0, 6, 5}}), "{\\fs20 ab\\par}");
}

TEST_F(WinRtfTest, AWaitingCodeGoesIntoTheNextField) {
    rtf->StartDocument(nullptr);
    rtf->NieuweRegel();
    rtf->VoegCodeToe(24);
    rtf->VoegVeldToe("vet", false, 0, 7, 5);
    rtf->VoegCodeToe(25);
    rtf->VoegVeldToe("    ", false, 0, 11, 8);  // blank: the code waits on
    rtf->VoegVeldToe("gewoon", false, 0, 20, 15);
    rtf->SchrijfRegel();
    EXPECT_EQ(rtf->HuidigDocument().Regels[4], "{\\fs20 \\tx1200 \\b vet\\tab \\b0 gewoon\\par}");
}

TEST_F(WinRtfTest, SmallBlankLineAndPageBreak) {
    rtf->StartDocument(nullptr);
    rtf->KleineWitregel();
    rtf->NieuwePagina();
    const auto& r = rtf->HuidigDocument().Regels;
    // 2 x 10 div 3 = 6.
    EXPECT_EQ(r[4], "\\fs6  \\par\\fs20");
    EXPECT_EQ(r[5], "\\page");
}

// ---- escaping

TEST_F(WinRtfTest, BracesBackslashesAndTheEuroAreEscaped) {
    EXPECT_EQ(Regel("J{an} \\ de Vries \x80 5"), "{\\fs20 J\\{an\\} \\\\ de Vries \\'80 5\\par}");
    EXPECT_EQ(RtfTekst("\xE9\xFF"), "\\'e9\\'ff");
}

TEST_F(WinRtfTest, TheRawTextSetsTheTabStopAndTheFit) {
    // "a{" shaded in columns 10-13 from the margin: 2 raw characters are shorter than 13 - 10 = 3, so
    // it gets its right tab at 13 -> 1560 (escaped it would be 3 characters and not fit).
    EXPECT_EQ(Velden({{"a{  ", true, 0, 18, 15}}),
              "{\\fs20 \\tx1200\\tqr\\tx1560 \\tab {\\highlight3\\cb3 a\\{\\tab\\cb0}\\par}");
    EXPECT_EQ(rtf->Veld(0).Einde, 13);
    // The end follows the text before its brace, not the escaped text: "abcdef{" in columns 0-2 reaches
    // column 0 + 6.
    rtf->NieuweRegel();
    rtf->VoegVeldToe("abcdef{", false, 0, 7, 5);
    EXPECT_EQ(rtf->Veld(0).Einde, 6);
}

TEST_F(WinRtfTest, ThePageFieldStaysRaw) {
    EXPECT_EQ(RtfTekst("x{" + RtfPaginaVeld + "}"), "x\\{" + RtfPaginaVeld + "\\}");
}

TEST_F(WinRtfTest, MoreThanSixtyFiveFieldsIsARangeError) {
    rtf->NieuweRegel();
    for (int i = 0; i < TWinRtf::MaxVelden; ++i) rtf->VoegVeldToe("x", false, 0, 5 + i, 5 + i);
    EXPECT_THROW(rtf->VoegVeldToe("x", false, 0, 100, 100), rt::ERangeError);
    EXPECT_THROW(rtf->VoegCodeToe(24), rt::ERangeError);
}

TEST_F(WinRtfTest, ManyUnderscoresAbortTheJobWithAMessage) {
    // 70 underscores: 71 fields.
    AnsiString tekst;
    for (int i = 0; i < 70; ++i) tekst += "a_";
    VoerAfdrukUit([&] {
        SchrijfRegel(tekst);
        SchrijfRegel("daarna");
        EindeBlok();
    });
    ASSERT_FALSE(meldingen.empty());
    EXPECT_EQ(meldingen.back().Tekst, "Fout in StuurNaarOutput: Range check error");
    EXPECT_FALSE(e->AfdrukBezig);
}

// ---- the job and the header

TEST_F(WinRtfTest, AHeaderOnlyFromPageTwoWithThePageField) {
    e->WisKoppen();
    ZetPaginaLabel("Pagina ");
    EXPECT_EQ(PaginaLabelLengte, 10);
    e->VoegKopRegelToe(LinksUitlijnen("", e->PaginaKolommen - PaginaLabelLengte) + PaginaLabel);
    e->KopOpEerstePagina = false;
    rtf->NieuwDocument("Deel");
    VoerAfdrukUit([] {
        SchrijfRegel("tekst");
        EindeBlok();
    });
    const auto& r = rtf->HuidigDocument().Regels;
    EXPECT_FALSE(rtf->HuidigDocument().KopOpEerstePagina);
    EXPECT_FALSE(rtf->HuidigDocument().KoptekstOpElkePagina);
    const int n = r.count();
    ASSERT_GE(n, 11);
    // The group, the top margin's 2 blank lines, the header line, its close and the document's close.
    EXPECT_EQ(r[n - 7], "\\titlepg");
    EXPECT_EQ(r[n - 6], "{\\header\\f0\\fs20\\i ");
    EXPECT_EQ(r[n - 5], "{\\fs20 \\par}");
    EXPECT_EQ(r[n - 4], "{\\fs20 \\par}");
    // Behind the margin of 4: 67 blank columns (5-71), "Pagina " in 72-78 and the page field, counted as
    // three columns, in 79-81. From the margin: right tabs at 73 and 76 column widths.
    const long long w = e->Maten.RtfKolomBreedte;
    EXPECT_EQ(r[n - 3], "{\\fs20 \\tqr\\tx" + std::to_string(73 * w) + "\\tqr\\tx" + std::to_string(76 * w) +
                            " \\tab Pagina\\tab " + RtfPaginaVeld + "\\par}");
    EXPECT_EQ(r[n - 2], "}");
    EXPECT_EQ(r[n - 1], "}");
}

TEST_F(WinRtfTest, EveryRtfWrittenReadsBack) {
    Afdrukinstellingen.HetFont = "Fo{nt}";
    WinPrinterCalc();
    e->WisKoppen();
    ZetPaginaLabel("Blad: ");
    e->VoegKopRegelToe("Klant {B} \\ \x80" + LinksUitlijnen("", 40) + PaginaLabel);
    e->VoegKopRegelToe(PaginaStreepVeld());
    VoerAfdrukUit([] {
        SchrijfTitel("Titel");
        SchrijfKop1("Kop een");
        SchrijfKoppen("Kop", "twee");
        SchrijfSubKop("Sub");
        SchrijfLabelBedrag("Label {x}", 31, 1234567);
        SchrijfLabelBedragGearceerd("Gearceerd", 31, 5);
        SchrijfRegel(GearceerdVeld("", 20));
        SchrijfPlusStreep(31);
        SchrijfStreep(31);
        SchrijfRegel(VulVeld('-', 77));
        SchrijfRegel(VulVeld('=', 77));
        SchrijfRegel("\x14schuin\x15 \x18vet\x19 \x16onder\x17");
        SchrijfKleineWitregel();
        EindeBlok();
        KleinLettertypeAan();
        SchrijfRegel("klein");
        EindeBlok();
        KleinLettertypeUit();
        EindePagina();
        SchrijfRegel("pagina twee \\ } {");
        EindeBlok();
    });
    EXPECT_TRUE(meldingen.empty()) << (meldingen.empty() ? "" : meldingen[0].Tekst);
    const RtfControle c = ControleerRtf(rtf->HuidigDocument().Regels.text());
    EXPECT_TRUE(c.Gebalanceerd) << c.Fout;
    EXPECT_TRUE(c.OnbekendeWoorden.empty()) << *c.OnbekendeWoorden.begin();
}

TEST_F(WinRtfTest, SmallPrintWritesThePageSetUpAgainInAJob) {
    VoerAfdrukUit([] {
        KleinLettertypeAan();
        SchrijfRegel("klein");
        EindeBlok();
    });
    const auto& r = rtf->HuidigDocument().Regels;
    ASSERT_GE(r.count(), 6);
    // As measured for the job: the margin 4 x column width + x offset, the top (0 + 2) x line height + y
    // offset; then 2 x (10 - 2) = 16 half points.
    const TApparaatMaten& m = e->Maten;
    const std::string links = std::to_string(4 * m.RtfKolomBreedte + m.RtfOffsetX);
    EXPECT_EQ(r[4], "\\paperw11909\\paperh16834\\margl" + links + "\\margr" + links + "\\margt" +
                        std::to_string(2 * m.RtfRegelHoogte + m.RtfOffsetY) + "\\margb" + std::to_string(m.RtfOffsetY) +
                        "\\deflang1033\\pard\\plain\\f0\\fs16");
    EXPECT_EQ(r[5], "{\\fs16 klein\\par}");
}

TEST_F(WinRtfTest, ToAFile) {
    rtf->SetNaarBestand(true);
    e->Uitvoerbestand = Pad("uit.rtf");
    VoerAfdrukUit([] {
        SchrijfRegel("regel");
        EindeBlok();
    });
    const std::string inhoud = Lees(map / "uit.rtf");
    EXPECT_EQ(inhoud.substr(0, 12), "{\\rtf1\\ansi\\");
    EXPECT_NE(inhoud.find("{\\fs20 regel\\par}\r\n"), std::string::npos);
    EXPECT_EQ(inhoud.substr(inhoud.size() - 3), "}\r\n");
    // Nothing went into a document.
    EXPECT_FALSE(rtf->VerwijderLegeDocumenten());
}

// ---- documents

TEST_F(WinRtfTest, DocumentsInMemory) {
    TRTFDocInfo& eerste = rtf->NieuwDocument("Een");
    rtf->NieuwDocument("");
    EXPECT_EQ(&rtf->HuidigDocument(), &rtf->Document(1));
    EXPECT_TRUE(rtf->VerwijderLegeDocumenten());
    EXPECT_EQ(rtf->AantalDocumenten(), 1);
    EXPECT_EQ(&rtf->HuidigDocument(), &eerste);
    VoerAfdrukUit([] {
        SchrijfRegel("x");
        EindeBlok();
    });
    rt::StringList lijst;
    lijst.add("oud");
    rtf->KopieerRegels(lijst);
    EXPECT_EQ(lijst.text(), eerste.Regels.text());
    rtf->WisDocumenten();
    EXPECT_EQ(rtf->AantalDocumenten(), 0);
    // Without documents a job makes an untitled one.
    VoerAfdrukUit([] {});
    EXPECT_EQ(rtf->AantalDocumenten(), 1);
    EXPECT_TRUE(rtf->HuidigDocument().Titel.empty());
}

TEST_F(WinRtfTest, ColourCodesForFilesAndTheEditor) {
    rt::StringList r;
    r.add("{\\highlight3\\cb3 x\\cb0}");
    RtfKleurCodesOmzetten(r, TRtfKleurRichting::NaarEditor);
    EXPECT_EQ(r[0], "{\\cb3\\cb3 x\\cb0}");
    RtfKleurCodesOmzetten(r, TRtfKleurRichting::NaarBestand);
    EXPECT_EQ(r[0], "{\\highlight3\\highlight3 x\\highlight0}");
}

TEST_F(WinRtfTest, ColourCodesAreWholeControlWordsOnly) {
    struct KleurGeval {
        const char* regel;
        const char* naarBestand;
    };
    const KleurGeval gevallen[] = {
        {"\\pard\\cbpat3\\shading10000 x\\par", "\\pard\\cbpat3\\shading10000 x\\par"},
        {"{\\cb2 y}", "{\\highlight2 y}"},
        {"\\cb-1\\cb\\b{\\cb}\\cb", "\\highlight-1\\highlight\\b{\\highlight}\\highlight"},
        {"{\\cb{x}}\\cbx", "{\\highlight{x}}\\cbx"},
        {"tekst \\\\cb2 blijft", "tekst \\\\cb2 blijft"},
        {"\\'5ccb2 \\cb2", "\\'5ccb2 \\highlight2"},
    };
    for (const KleurGeval& g : gevallen) {
        rt::StringList r;
        r.add(g.regel);
        RtfKleurCodesOmzetten(r, TRtfKleurRichting::NaarBestand);
        EXPECT_EQ(r[0], g.naarBestand) << g.regel;
        RtfKleurCodesOmzetten(r, TRtfKleurRichting::NaarEditor);
        EXPECT_EQ(r[0], g.regel) << g.regel;
    }
    rt::StringList h;
    h.add("\\highlightpat2\\highlight2 z");
    RtfKleurCodesOmzetten(h, TRtfKleurRichting::NaarEditor);
    EXPECT_EQ(h[0], "\\highlightpat2\\cb2 z");
}

TEST_F(WinRtfTest, ParagraphShadingSurvivesSavingAndLoading) {
    TRTFDocInfo& d = rtf->NieuwDocument("Brief");
    d.Regels.add("{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\red224\\green224\\blue224;}");
    d.Regels.add("\\pard\\cbpat2\\shading10000 grijs {\\cb2 x}\\par}");
    d.Bestandsnaam = Pad("arcering.rtf");
    d.BewaarInBestand();
    EXPECT_EQ(Lees(map / "arcering.rtf"),
              "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\red224\\green224\\blue224;}\r\n"
              "\\pard\\cbpat2\\shading10000 grijs {\\highlight2 x}\\par}\r\n");
    d.LaadUitBestand(Pad("arcering.rtf"));
    EXPECT_EQ(d.Regels[1], "\\pard\\cbpat2\\shading10000 grijs {\\cb2 x}\\par}");
}

struct NepEditor : TRtfEditor {
    bool* alleenLezen;
    explicit NepEditor(bool* a) : alleenLezen(a) {}
    void ZetAlleenLezen(bool a) override { *alleenLezen = a; }
};

TEST_F(WinRtfTest, LoadingSavingAndReadOnly) {
    { std::ofstream(map / "brief.rtf", std::ios::binary) << "{\\rtf1 {\\highlight2 x}}\r\n"; }
    TRTFDocInfo& d = rtf->NieuwDocument("Brief");
    bool editorAlleenLezen = false;
    d.Editor = std::make_unique<NepEditor>(&editorAlleenLezen);
    d.SetAlleenLezen(true);
    EXPECT_TRUE(editorAlleenLezen);
    EXPECT_TRUE(d.ZonderBestand);
    d.LaadUitBestand(Pad("brief.rtf"));
    EXPECT_EQ(d.Editor, nullptr);
    EXPECT_FALSE(d.ZonderBestand);
    EXPECT_EQ(d.Bestandsnaam, Pad("brief.rtf"));
    EXPECT_EQ(d.Regels[0], "{\\rtf1 {\\cb2 x}}");
    d.Bestandsnaam = Pad("kopie.rtf");
    d.BewaarInBestand();
    EXPECT_EQ(Lees(map / "kopie.rtf"), "{\\rtf1 {\\highlight2 x}}\r\n");
    // A file that is not there.
    d.LaadUitBestand(Pad("weg.rtf"));
    EXPECT_TRUE(d.ZonderBestand);
    EXPECT_TRUE(d.Bestandsnaam.empty());
    EXPECT_EQ(Teksten().back(), "Bestand \"" + Pad("weg.rtf") + "\" niet gevonden of niet in orde");
    // A save that fails keeps the editor's codes.
    d.Regels.clear();
    d.Regels.add("{\\cb2 y}");
    d.Bestandsnaam = Pad("geen/map/x.rtf");
    d.BewaarInBestand();
    EXPECT_TRUE(d.ZonderBestand);
    EXPECT_EQ(d.Regels[0], "{\\cb2 y}");
}

TEST_F(WinRtfTest, SavingKindZeroAsksBeforeTheSecondOverwrite) {
    TRTFDocInfo& d = rtf->NieuwDocument("Aangifte");
    d.Regels.add("{\\rtf1 x}");
    d.Bestandsnaam = Pad("Jansen 2020 Aangifte.rtf");
    EXPECT_TRUE(rtf->BewaarDocument(0, d));
    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(d.Bestandsnaam, Pad("Jansen 2020 Aangifte.RTF"));
    EXPECT_TRUE(fs::exists(map / "Jansen 2020 Aangifte.RTF"));
    antwoord = mrNo;
    EXPECT_FALSE(rtf->BewaarDocument(0, d));
    EXPECT_EQ(Teksten(), (std::vector<AnsiString>{"Editorbestand " + Pad("Jansen 2020 Aangifte.RTF") +
                                                  " bestaat al. \r\nOverschrijven?"}));
    // Kinds 1 and 3 overwrite without asking.
    EXPECT_TRUE(rtf->BewaarDocument(1, d));
    EXPECT_EQ(meldingen.size(), 1u);
}

TEST_F(WinRtfTest, SavingKindTwoWritesReadOnlyCopiesIntoTheFolder) {
    fs::create_directories(map / "tijdelijk");
    rtf->SetBestandsnaam(Pad("tijdelijk"));
    EXPECT_EQ(rtf->GetBestandsnaam(), Pad("tijdelijk"));
    TRTFDocInfo& d = rtf->NieuwDocument("Aangifte");
    d.Regels.add("{\\rtf1 x}");
    d.Bestandsnaam = Pad("Jansen.rtf");
    EXPECT_TRUE(rtf->BewaarDocument(2, d));
    EXPECT_EQ(d.Bestandsnaam, Pad("tijdelijk/Jansen.RTF"));
    EXPECT_TRUE(rt::files::isReadOnly(d.Bestandsnaam));
    // Again: the read-only copy is replaced.
    d.Bestandsnaam = Pad("Jansen.rtf");
    d.Regels.setString(0, "{\\rtf1 y}");
    EXPECT_TRUE(rtf->BewaarDocument(2, d));
    EXPECT_EQ(Lees(map / "tijdelijk" / "Jansen.RTF"), "{\\rtf1 y}\r\n");
    // A folder that cannot be made is not kept.
    { std::ofstream(map / "bestand") << "x"; }
    rtf->SetBestandsnaam(Pad("bestand/niet"));
    EXPECT_EQ(rtf->GetBestandsnaam(), GetTempDir());
}

TEST_F(WinRtfTest, OpeningInTheWordProcessorWithoutOneReportsIt) {
    TRTFDocInfo& d = rtf->NieuwDocument("Aangifte");
    d.Regels.add("{\\rtf1 x}");
    d.Bestandsnaam = Pad("a.rtf");
    // An unnamed document is not saved.
    rtf->NieuwDocument("Zonder naam").Regels.add("{\\rtf1 y}");
    // No desktop tools to find a word processor with.
    const std::string pad = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (map / "leeg").c_str(), 1);
    const bool gestart = rtf->OpenInTekstverwerker(1);
    ::setenv("PATH", pad.c_str(), 1);
    EXPECT_FALSE(gestart);
    EXPECT_TRUE(fs::exists(map / "a.RTF"));
    EXPECT_EQ(rtf->Document(1).Bestandsnaam, "");
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Tekst.substr(0, 16 + Pad("a.RTF").size()), "Fout bij openen " + Pad("a.RTF"));
}

// ---- a word processor reads it

std::string Uitvoer(const std::string& opdracht) {
    return rt::process::runAndCapture(rt::process::CommandLine{"sh", {"-c", opdracht}}).output;
}

TEST_F(WinRtfTest, AWordProcessorShowsTwoPagesWithTheHeaderOnTheSecond) {
    if (std::system("command -v libreoffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no libreoffice or pdftotext";
    rtf->SetNaarBestand(true);
    e->Uitvoerbestand = Pad("twee.rtf");
    e->WisKoppen();
    ZetPaginaLabel("Blad: ");
    e->VoegKopRegelToe(LinksUitlijnen("Jansen", e->PaginaKolommen - PaginaLabelLengte) + PaginaLabel);
    e->KopOpEerstePagina = false;
    VoerAfdrukUit([] {
        SchrijfLabelBedrag("Inkomen uit werk", 31, 1234567);
        SchrijfLabelBedragGearceerd("Gearceerd", 31, 4321);
        SchrijfStreep(31);
        SchrijfRegel(VulVeld('-', 77));
        SchrijfRegel(VulVeld('=', 77));
        EindeBlok();
        EindePagina();
        SchrijfRegel("Tweede pagina");
        EindeBlok();
    });
    ASSERT_TRUE(meldingen.empty()) << meldingen[0].Tekst;
    const std::string opdracht = "cd '" + map.string() + "' && libreoffice" +
                                 rt::testing::libreOfficeOwnStateForShell(map.string()) +
                                 " --headless --convert-to pdf --outdir '" + map.string() + "' twee.rtf >/dev/null 2>&1";
    ASSERT_EQ(std::system(opdracht.c_str()), 0);
    const std::string pdf = (map / "twee.pdf").string();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_NE(Uitvoer("pdfinfo '" + pdf + "'").find("Pages:           2"), std::string::npos);
    const std::string blad1 = Uitvoer("pdftotext -f 1 -l 1 -layout '" + pdf + "' -");
    const std::string blad2 = Uitvoer("pdftotext -f 2 -l 2 -layout '" + pdf + "' -");
    EXPECT_NE(blad1.find("Inkomen uit werk"), std::string::npos) << blad1;
    EXPECT_NE(blad1.find("1.234.567"), std::string::npos) << blad1;
    EXPECT_NE(blad1.find("\xE2\x82\xAC"), std::string::npos) << blad1;  // the euro sign in UTF-8
    EXPECT_NE(blad1.find("4.321"), std::string::npos) << blad1;
    EXPECT_EQ(blad1.find("Blad:"), std::string::npos) << blad1;
    EXPECT_NE(blad2.find("Blad:"), std::string::npos) << blad2;
    EXPECT_NE(blad2.find("Tweede pagina"), std::string::npos) << blad2;
}

}  // namespace
