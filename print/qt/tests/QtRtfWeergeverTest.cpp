// The program's own RTF read back, written again and printed to PDF through the RTF renderer: the
// engine's two-page part with its header, the page kinds, the engine's page count, a comparison with a
// word processor's converter, and a cover letter made as PDF.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "foundation/LogFile.h"
#include "platform/rt/Process.h"
#include "platform/rt/tests/TestLibreOffice.h"
#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/tests/RtfKantoorFixture.h"
#include "platform/rtf/tests/RtfStructure.h"
#include "platform/rtf/tests/RtfTestPictures.h"
#include "print/Briefsjabloon.h"
#include "print/Briefveldcodes.h"
#include "print/Brieven.h"
#include "print/Printregelcodes.h"
#include "print/Regelbouwers.h"
#include "print/qt/QtRtfWeergever.h"
#include "print/tests/KaderTestHulp.h"
#include "print/tests/BriefToetsHulp.h"

namespace {

using namespace kadertest;
namespace fs = std::filesystem;

std::string WeergeverUitvoer(const std::string& opdracht) {
    return rt::process::runAndCapture(rt::process::CommandLine{"sh", {"-c", opdracht}}).output;
}

int WeergeverPaginas(const fs::path& pdf) {
    std::smatch m;
    const std::string info = WeergeverUitvoer("pdfinfo '" + pdf.string() + "'");
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

std::string WeergeverBlad(const fs::path& pdf, int blad) {
    const std::string b = std::to_string(blad);
    return WeergeverUitvoer("pdftotext -f " + b + " -l " + b + " -layout '" + pdf.string() + "' -");
}

// The words of a page, sorted.
std::vector<std::string> WeergeverWoorden(const fs::path& pdf, int blad) {
    std::istringstream s(WeergeverBlad(pdf, blad));
    std::vector<std::string> w{std::istream_iterator<std::string>(s), std::istream_iterator<std::string>()};
    std::sort(w.begin(), w.end());
    return w;
}

// The bounding box of the first occurrence of a word: xMin, yMin, xMax in points.
std::vector<double> WeergeverWoordVak(const fs::path& pdf, const std::string& woord) {
    const std::string html = WeergeverUitvoer("pdftotext -bbox '" + pdf.string() + "' -");
    const std::regex r("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">[^<]*" + woord + "</word>");
    std::smatch m;
    if (!std::regex_search(html, m, r)) return {};
    return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3])};
}

class RtfWeergever : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        fs::create_directories(map / "teksten");
        fs::create_directories(map / "temp");
        ::setenv("VIT_DIR_TEMP", (map / "temp").c_str(), 1);
        e->PdfApparaat = std::make_unique<TNepPrinter>();
        RegistreerQtRtfWeergever();
        rtf = &WinRtf();
        Afdrukinstellingen.LinkerM = 4;
        WinPrinterCalc();
    }
    void TearDown() override {
        ::unsetenv("VIT_DIR_TEMP");
        RegistreerBriefToetsHooks({});
        KaderTest::TearDown();
    }

    // The engine's two-page part with the header "Blad: ###" from page 2 on, into a document.
    TRTFDocInfo& TweePaginas() {
        rtf->SetNaarBestand(false);
        rtf->WisDocumenten();
        rtf->NieuwDocument("Rapport");
        e->Uitvoersoort = usRtf;
        e->WisKoppen();
        ZetPaginaLabel("Blad: ");
        e->VoegKopRegelToe(LinksUitlijnen("Jansen", e->PaginaKolommen - PaginaLabelLengte) + PaginaLabel);
        e->KopOpEerstePagina = false;
        VoerAfdrukUit([] {
            SchrijfRegel(AnsiString(1, pcKop1Font) + "Kop een");
            SchrijfRegel(AnsiString(1, pcTitelFont) + "Titel");
            SchrijfRegel(AnsiString(1, pcKop2Font) + "Kop twee");
            SchrijfRegel(AnsiString(1, pcSubKopFont) + "Subkop");
            SchrijfRegel(AnsiString(1, pcPaginaKopFont) + "Paginakop");
            SchrijfKleineWitregel();
            SchrijfLabelBedrag("Inkomen uit werk", 31, 1234567);
            SchrijfLabelBedragGearceerd("Gearceerd", 31, 4321);
            SchrijfStreep(31);
            SchrijfRegel(VulVeld('-', 77));
            SchrijfRegel(VulVeld('=', 77));
            SchrijfRegel("Euro \x80 voor J. {de} \\ Vries");
            EindeBlok();
            EindePagina();
            SchrijfRegel("Tweede pagina");
            EindeBlok();
        });
        return rtf->HuidigDocument();
    }

    // The letters as the program merges them: the texts and letters folders, the letter conditions, the
    // letter parts registered and the filer J. Jansen; the conditions go again at the test's end.
    void BriefOmgeving() {
        fs::create_directories(map / "brieven");
        Dir_Teksten = Pad("teksten");
        Dir_Brieven = Pad("brieven");
        RegistreerBriefToetsHooks(GeenToeslagToetsen());
        RegistreerBrieven();
        PersoonsTekst(0, 10114) = "J.";
        PersoonsTekst(0, 10021) = "Jansen";
    }

    // The cover letter of the template made a PDF, as the print dialog makes it: its path.
    fs::path BriefAlsPdf(const std::string& Sjabloon) {
        std::ofstream(map / "brieven" / "Aanbiedingsbrief.rtf", std::ios::binary) << Sjabloon;
        e->Uitvoersoort = usPdf;
        DrukAfdrukOnderdeel(0, 12);
        EXPECT_TRUE(meldingen.empty()) << meldingen[0].Tekst;
        return map / "teksten" / "Jansen 2020 Aanbiedingsbrief.pdf";
    }

    // The document saved as a file, as the program saves it (highlight codes for files).
    fs::path Bewaar(TRTFDocInfo& d, const std::string& naam) {
        d.Bestandsnaam = Pad(naam.c_str());
        d.BewaarInBestand();
        return map / naam;
    }

    TWinRtf* rtf = nullptr;
};

QTextBlock WeergeverBlok(const rtf::RtfDocument& d, const QString& tekst) {
    for (QTextBlock b = d.body().begin(); b.isValid(); b = b.next())
        if (b.text().contains(tekst)) return b;
    return {};
}

QTextCharFormat WeergeverOpmaak(const QTextBlock& b, const QString& tekst) {
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().text().contains(tekst)) return it.fragment().charFormat();
    return {};
}

TEST_F(RtfWeergever, OurRtfReadsAsTheEngineWroteIt) {
    TRTFDocInfo& bron = TweePaginas();
    rtf::RtfDocument d;
    d.load(bron.Regels);

    // A label and an amount at column 31 behind a margin of 4 columns: the euro sign at a left tab at
    // 30 columns, the amount at a right tab at 40 columns (of the measured column width in twips).
    const int kolom = e->Maten.RtfKolomBreedte;
    const QTextBlock inkomen = WeergeverBlok(d, "Inkomen uit werk");
    ASSERT_TRUE(inkomen.isValid());
    EXPECT_EQ(inkomen.text(), QString::fromUtf8("Inkomen uit werk\t€\t1.234.567"));
    const QList<QTextOption::Tab> tabs = inkomen.blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_EQ(std::lround(tabs[0].position * 20), 30 * kolom);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
    EXPECT_EQ(std::lround(tabs[1].position * 20), 40 * kolom);
    const double normaal = WeergeverOpmaak(inkomen, "Inkomen").fontPointSize();
    EXPECT_GT(normaal, 0);

    // The shaded amount: its run has a grey background of the colour table.
    const QTextCharFormat grijs = WeergeverOpmaak(WeergeverBlok(d, "4.321"), "4.321");
    ASSERT_TRUE(grijs.hasProperty(QTextFormat::BackgroundBrush));
    const QColor c = grijs.background().color();
    EXPECT_TRUE(c == QColor(240, 240, 240) || c == QColor(224, 224, 224) || c == QColor(192, 192, 192)) << c.name().toStdString();

    // The rules: struck tab runs up to a right tab, once for "-"; twice for "=" and, in the rule style of
    // the settings, for the rule under the amount.
    int enkel = 0, dubbel = 0;
    for (QTextBlock b = d.body().begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (it.fragment().text() != "\t" || !(f.fontStrikeOut() || f.boolProperty(rtf::DoubleStrike))) continue;
            EXPECT_EQ(b.blockFormat().tabPositions().back().type, QTextOption::RightTab);
            if (f.fontStrikeOut()) ++enkel;
            if (f.boolProperty(rtf::DoubleStrike)) ++dubbel;
        }
    EXPECT_EQ(enkel, 1);
    EXPECT_EQ(dubbel, 2);

    // Headings: bold and larger than the normal size.
    for (const char* kop : {"Kop een", "Titel", "Kop twee", "Subkop", "Paginakop"}) {
        const QTextCharFormat f = WeergeverOpmaak(WeergeverBlok(d, kop), kop);
        EXPECT_GE(f.fontPointSize(), normaal) << kop;
    }
    EXPECT_EQ(WeergeverOpmaak(WeergeverBlok(d, "Titel"), "Titel").fontWeight(), QFont::Bold);
    // The small blank line: a third of the normal size.
    bool klein = false;
    for (QTextBlock b = d.body().begin(); b.isValid(); b = b.next())
        if (b.text().trimmed().isEmpty() && b.begin() != b.end() &&
            std::lround(b.begin().fragment().charFormat().fontPointSize() * 2) == std::lround(normaal * 2) / 3)
            klein = true;
    EXPECT_TRUE(klein);

    EXPECT_TRUE(WeergeverBlok(d, QString::fromUtf8("Euro € voor J. {de} \\ Vries")).isValid());

    // Two pages: one page break; the header with its page field, not on page 1.
    int breuken = 0;
    for (QTextBlock b = d.body().begin(); b.isValid(); b = b.next())
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ++breuken;
    EXPECT_EQ(breuken, 1);
    EXPECT_TRUE(WeergeverBlok(d, "Tweede pagina").blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_TRUE(d.page.titlePage);
    ASSERT_TRUE(d.hasHeader);
    EXPECT_TRUE(d.header().toPlainText().contains("Jansen\tBlad:\t1"));
    bool veld = false;
    for (QTextBlock b = d.header().begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().stringProperty(rtf::FieldInstruction) == "PAGE") veld = true;
    EXPECT_TRUE(veld);
}

TEST_F(RtfWeergever, OurRtfWrittenAndReadAgainIsTheSame) {
    TRTFDocInfo& bron = TweePaginas();
    rtf::RtfDocument eerste;
    eerste.load(bron.Regels);
    rtf::RtfDocument tweede;
    tweede.load(eerste.saveLines());
    EXPECT_EQ(rtf::test::describeRtfDocument(tweede), rtf::test::describeRtfDocument(eerste));
}

TEST_F(RtfWeergever, OurRtfBecomesAPdfWithTheHeaderOnPageTwo) {
    const fs::path rtfBestand = Bewaar(TweePaginas(), "twee.rtf");
    ASSERT_TRUE(RtfToPdf(Pad("twee.rtf"), Pad("twee.pdf")));
    ASSERT_TRUE(meldingen.empty()) << meldingen[0].Tekst;
    const fs::path pdf = map / "twee.pdf";
    ASSERT_EQ(WeergeverPaginas(pdf), 2);
    const std::string blad1 = WeergeverBlad(pdf, 1), blad2 = WeergeverBlad(pdf, 2);
    EXPECT_NE(blad1.find("Inkomen uit werk"), std::string::npos) << blad1;
    EXPECT_NE(blad1.find("1.234.567"), std::string::npos) << blad1;
    EXPECT_NE(blad1.find("\xE2\x82\xAC"), std::string::npos) << blad1;
    EXPECT_EQ(blad1.find("Blad:"), std::string::npos) << blad1;
    EXPECT_NE(blad2.find("Blad: 2"), std::string::npos) << blad2;
    EXPECT_NE(blad2.find("Tweede pagina"), std::string::npos) << blad2;
    // Nothing of the work folder stays behind.
    EXPECT_TRUE(fs::is_empty(map / "temp"));
    (void)rtfBestand;
}

TEST_F(RtfWeergever, AWordProcessorPrintsTheSamePagesAndWords) {
    if (std::system("command -v libreoffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no libreoffice or pdftotext";
    TRTFDocInfo& bron = TweePaginas();
    // Our writer's RTF of the same document, saved as the program saves files (highlight codes).
    rtf::RtfDocument gelezen;
    gelezen.load(bron.Regels);
    TRTFDocInfo herschreven;
    herschreven.Regels = gelezen.saveLines();
    herschreven.Bestandsnaam = Pad("herschreven.rtf");
    herschreven.BewaarInBestand();
    Bewaar(bron, "lo.rtf");
    ASSERT_TRUE(RtfToPdf(Pad("lo.rtf"), Pad("wij.pdf")));
    fs::create_directories(map / "lo");
    const std::string opdracht = "cd '" + map.string() + "' && libreoffice" +
                                 rt::testing::libreOfficeOwnStateForShell(map.string()) +
                                 " --headless --convert-to pdf --outdir '" + (map / "lo").string() +
                                 "' lo.rtf herschreven.rtf >/dev/null 2>&1";
    ASSERT_EQ(std::system(opdracht.c_str()), 0);
    // The word processor reads our writer's RTF as it reads the engine's.
    const fs::path zijHerschreven = map / "lo" / "herschreven.pdf";
    ASSERT_EQ(WeergeverPaginas(zijHerschreven), WeergeverPaginas(map / "lo" / "lo.pdf"));
    for (int blad = 1; blad <= WeergeverPaginas(zijHerschreven); ++blad)
        EXPECT_EQ(WeergeverWoorden(zijHerschreven, blad), WeergeverWoorden(map / "lo" / "lo.pdf", blad)) << "blad " << blad;
    const fs::path wij = map / "wij.pdf", zij = map / "lo" / "lo.pdf";
    ASSERT_EQ(WeergeverPaginas(wij), WeergeverPaginas(zij));
    for (int blad = 1; blad <= WeergeverPaginas(wij); ++blad)
        EXPECT_EQ(WeergeverWoorden(wij, blad), WeergeverWoorden(zij, blad)) << "blad " << blad;
    const std::vector<double> a = WeergeverWoordVak(wij, "1\\.234\\.567"), b = WeergeverWoordVak(zij, "1\\.234\\.567");
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_NEAR(a[2], b[2], 1.5);
    EXPECT_EQ(WeergeverBlad(wij, 1).find("Blad:"), std::string::npos);
    EXPECT_NE(WeergeverBlad(wij, 2).find("Blad:"), std::string::npos);
}

TEST_F(RtfWeergever, APartFilledToTheEnginesPagesKeepsItsPageCount) {
    rtf->SetNaarBestand(false);
    rtf->WisDocumenten();
    rtf->NieuwDocument("Vol");
    e->Uitvoersoort = usRtf;
    e->WisKoppen();
    ZetPaginaLabel("Blad: ");
    e->VoegKopRegelToe(LinksUitlijnen("Jansen", e->PaginaKolommen - PaginaLabelLengte) + PaginaLabel);
    e->VoegKopRegelToe("Tweede kopregel");
    e->KopOpEerstePagina = true;
    VoerAfdrukUit([&] {
        const int regels = e->MaxopPagina() * 3;
        for (int i = 1; i <= regels; ++i) {
            SchrijfLabelBedrag("Regel " + std::to_string(i), 31, i);
            EindeBlok();
        }
    });
    // The engine's pages: one more than its page ends.
    int engine = 1;
    const rt::StringList& regels = rtf->HuidigDocument().Regels;
    for (int i = 0; i < regels.count(); ++i)
        if (regels[i] == "\\page") ++engine;
    ASSERT_GE(engine, 3);
    const fs::path rtfBestand = Bewaar(rtf->HuidigDocument(), "vol.rtf");
    ASSERT_TRUE(RtfToPdf(Pad("vol.rtf"), Pad("vol.pdf")));
    EXPECT_EQ(WeergeverPaginas(map / "vol.pdf"), engine);
    (void)rtfBestand;
}

TEST_F(RtfWeergever, PageKindsSetFontMarginAndPaper) {
    rt::StringList regels;
    regels.add("{\\rtf1\\ansi\\paperw11909\\paperh16834\\margl2000\\margt1440 Eerste woord\\par}");
    for (int soort : {0, 1, 2}) {
        rt::MemoryStream data;
        ASSERT_TRUE(VitPdfWriter().Rtf2Pdf(&regels, &data, soort, {})) << soort;
        const fs::path pdf = map / ("soort" + std::to_string(soort) + ".pdf");
        data.saveToFile(rt::cp1252::fromUtf8(pdf.string()));
        const std::string info = WeergeverUitvoer("pdfinfo '" + pdf.string() + "'");
        const std::vector<double> vak = WeergeverWoordVak(pdf, "Eerste");
        ASSERT_EQ(vak.size(), 3u) << soort;
        switch (soort) {
        case 0:  // the document's own margin: 2000 twips = 100 pt
            EXPECT_NEAR(vak[0], 100, 1);
            EXPECT_NE(info.find("595 x 842"), std::string::npos) << info;
            break;
        case 1:  // 600 twips = 30 pt
            EXPECT_NEAR(vak[0], 30, 1);
            EXPECT_NE(info.find("595 x 842"), std::string::npos) << info;
            break;
        case 2:  // landscape, 1200 twips = 60 pt
            EXPECT_NEAR(vak[0], 60, 1);
            EXPECT_NE(info.find("842 x 595"), std::string::npos) << info;
            break;
        }
    }
    EXPECT_TRUE(meldingen.empty()) << meldingen[0].Tekst;
}

// A template beyond the bounds of a letter (more fonts than the reader keeps, a paper of 1 twip) is
// printed as it was cut, and the user is told what was cut, once, as a warning; a template within the
// bounds prints without a message (above).
TEST_F(RtfWeergever, ATemplateCutToTheBoundsOfALetterSaysWhatWasCut) {
    std::string fonts = "{\\rtf1\\ansi\\paperw1\\paperh1{\\fonttbl";
    for (int f = 0; f <= 1000; ++f) fonts += "{\\f" + std::to_string(f) + " Arial;}";
    rt::StringList regels;
    regels.add(fonts + "}\\f0 Geachte heer,\\par}");
    rt::MemoryStream data;
    ASSERT_TRUE(VitPdfWriter().Rtf2Pdf(&regels, &data, 0, {}));
    const fs::path pdf = map / "ingekort.pdf";
    data.saveToFile(rt::cp1252::fromUtf8(pdf.string()));
    EXPECT_NE(WeergeverBlad(pdf, 1).find("Geachte"), std::string::npos);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Soort, mtWarning);
    EXPECT_EQ(meldingen[0].Tekst, "Het RTF-document gaat de grenzen van een brief te buiten:\r\n"
                                  "- meer dan 250 lettertypen: de overige zijn weggelaten\r\n"
                                  "- papierformaat of marges buiten de grenzen: aangepast\r\n"
                                  "Het is afgedrukt met deze aanpassingen.");
}

// A picture shown with fewer pixels than it has is said at printing only where the printer (here a PDF, 1,200
// dpi: 16 2/3 device pixels a point) gives it more than it kept. A logo of 3,000 x 3,000 an inch wide keeps
// 1,414 x 1,414 and gets 1,200 x 1,200: nothing is said. A letterhead scanned at 300 dpi for the whole of an
// A4 page keeps 1,191 x 1,685 and gets 9,922 x 14,032 (the scan itself has 2,480 x 3,508): it is said.
TEST_F(RtfWeergever, AReducedPictureIsSaidOnlyWhereThePrinterShowsMoreOfIt) {
    const auto jpeg = [](int width, int height, const std::string& goal) {
        std::string p = rtf::test::pictGroup("jpegblip", rtf::test::encodedPicture(rtf::test::gradientPicture(width, height), "JPEG"),
                                             width, height);
        return p.insert(p.find(' '), goal);
    };
    struct Geval {
        const char* naam;
        std::string rtf;
        bool gezegd;
    } const gevallen[] = {
        {"a logo an inch wide", "{\\rtf1\\ansi " + jpeg(3'000, 3'000, "\\picwgoal1440\\pichgoal1440") + "\\par Geachte heer,\\par}", false},
        {"a full-page letterhead",
         "{\\rtf1\\ansi\\paperw11906\\paperh16838 " + jpeg(2'480, 3'508, "\\picwgoal11906\\pichgoal16838") +
             "\\par Geachte heer,\\par}",
         true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        meldingen.clear();
        rt::StringList regels;
        regels.add(g.rtf);
        rt::MemoryStream data;
        ASSERT_TRUE(VitPdfWriter().Rtf2Pdf(&regels, &data, 0, {}));
        const fs::path pdf = map / "beeld.pdf";
        data.saveToFile(rt::cp1252::fromUtf8(pdf.string()));
        // The letterhead takes its page: the text follows on the next.
        EXPECT_NE(WeergeverBlad(pdf, g.gezegd ? 2 : 1).find("Geachte"), std::string::npos);
        if (!g.gezegd) {
            EXPECT_TRUE(meldingen.empty()) << meldingen.front().Tekst;
            continue;
        }
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].Soort, mtWarning);
        EXPECT_EQ(meldingen[0].Tekst, "Het RTF-document gaat de grenzen van een brief te buiten:\r\n"
                                      "- een afbeelding van meer dan 2.000.000 beeldpunten: verkleind\r\n"
                                      "Het is afgedrukt met deze aanpassingen.");
    }
}

// A template of more pages than one print job paints: the first are printed, and the user is told.
TEST_F(RtfWeergever, ATemplateOfMorePagesThanArePrintedSaysSo) {
    std::string tekst = "{\\rtf1\\ansi ";
    for (int blad = 1; blad <= 200; ++blad) tekst += (blad > 1 ? "\\page " : "") + std::string("Blad ") + std::to_string(blad) + "\\par ";
    rt::StringList regels;
    regels.add(tekst + "}");
    rt::MemoryStream data;
    ASSERT_TRUE(VitPdfWriter().Rtf2Pdf(&regels, &data, 0, {}));
    const fs::path pdf = map / "lang.pdf";
    data.saveToFile(rt::cp1252::fromUtf8(pdf.string()));
    EXPECT_EQ(WeergeverPaginas(pdf), 150);
    EXPECT_NE(WeergeverBlad(pdf, 150).find("Blad 150"), std::string::npos);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Soort, mtWarning);
    EXPECT_EQ(meldingen[0].Tekst, "Het RTF-document gaat de grenzen van een brief te buiten:\r\n"
                                  "- meer dan 150 pagina's: de overige zijn niet afgedrukt\r\n"
                                  "Het is afgedrukt met deze aanpassingen.");
}

// The office's letterhead in small capitals, merged and made a PDF: its words as capitals, the letters
// that were small at 70 % of the capitals' height (they printed as specks).
TEST_F(RtfWeergever, ALetterheadInSmallCapitalsPrintsAtItsSize) {
    BriefOmgeving();
    const fs::path pdf = BriefAlsPdf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11909\\paperh16834\\margl1400\n"
                                     "\\pard\\plain\\f0\\fs36 {\\scaps Kantoor Van Dijk Belastingadvies}\\par\n"
                                     "\\pard\\plain\\f0\\fs20 Geachte [naam],\\par\n}");
    ASSERT_TRUE(fs::exists(pdf));
    const std::string tekst = WeergeverBlad(pdf, 1);
    EXPECT_NE(tekst.find("KANTOOR VAN DIJK BELASTINGADVIES"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Geachte J. Jansen,"), std::string::npos) << tekst;
    // Each word's box is as high as its type: "K" 18 pt, "ANTOOR" 70 % of it.
    const std::string vakken = WeergeverUitvoer("pdftotext -bbox '" + pdf.string() + "' -");
    auto hoogte = [&](const std::string& woord) {
        std::smatch m;
        const std::regex r("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">" + woord + "</word>");
        return std::regex_search(vakken, m, r) ? std::stod(m[2]) - std::stod(m[1]) : 0.0;
    };
    const double k = hoogte("K"), antoor = hoogte("ANTOOR");
    ASSERT_GT(k, 10) << vakken;
    EXPECT_NEAR(antoor / k, 0.7, 0.1) << vakken;
    EditorModus = false;
}

TEST_F(RtfWeergever, ACoverLetterBecomesAPdfWithTheMergedName) {
    BriefOmgeving();
    // A template in the program's own RTF: a document the writer made, with a merge field.
    const fs::path pdf = BriefAlsPdf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11909\\paperh16834\\margl1400\n"
                                     "\\pard\\plain\\f0\\fs20 Geachte [naam],\\par\n\\pard Hierbij uw aangifte.\\par\n}");
    ASSERT_TRUE(fs::exists(pdf));
    const std::string tekst = WeergeverBlad(pdf, 1);
    EXPECT_NE(tekst.find("Geachte J. Jansen,"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Hierbij uw aangifte."), std::string::npos) << tekst;
    std::vector<std::string> namen;
    for (const auto& d : fs::directory_iterator(map / "teksten")) namen.push_back(d.path().filename().string());
    EXPECT_EQ(namen, std::vector<std::string>{"Jansen 2020 Aanbiedingsbrief.pdf"});
    EXPECT_TRUE(TijdelijkBrief.empty());
    EditorModus = false;
}

TEST_F(RtfWeergever, AnOfficeCoverLetterKeepsItsTableLogoAndHeaderInThePdf) {
    BriefOmgeving();
    // A logo of 60 x 30 pixels.
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    // A template as an office word processor writes one: its metadata, a header with the page number,
    // the logo, a 2 x 3 table with borders, and a merge field.
    const fs::path pdf = BriefAlsPdf(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\*\\generator Tekstverwerker 7;}{\\info{\\title Brief}}\n"
        "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1400\\margb1134\\sectd\\headery500\n"
        "{\\header\\pard\\plain\\f0\\fs18 Kantoor De Boer {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}\n"
        "\\pard\\plain\\f0\\fs20 {\\*\\shppict{\\pict\\pngblip\\picw60\\pich30\\picwgoal1800\\pichgoal900\n" +
        png.toHex().toStdString() +
        "}}{\\nonshppict{\\pict\\wmetafile8\\picw1588\\pich794 0100090000030000}}\\par\n"
        "\\pard\\plain\\f0\\fs20 Geachte [naam],\\par\n"
        "\\trowd\\trgaph70\\clbrdrb\\brdrs\\brdrw10\\cellx3000\\clbrdrb\\brdrs\\brdrw10\\cellx6000"
        "\\clbrdrb\\brdrs\\brdrw10\\cellx9000\n"
        "\\pard\\plain\\intbl\\f0\\fs20 Onderdeel\\cell Bedrag\\cell Termijn\\cell\\row\n"
        "\\trowd\\trgaph70\\cellx3000\\cellx6000\\cellx9000\n"
        "\\pard\\plain\\intbl\\f0\\fs20 Aangifte\\cell 350\\cell Mei\\cell\\row\n"
        "\\pard\\plain\\f0\\fs20 Met vriendelijke groet,\\par\n}");
    ASSERT_TRUE(fs::exists(pdf));
    const std::string tekst = WeergeverBlad(pdf, 1);
    EXPECT_TRUE(std::regex_search(tekst, std::regex("Kantoor De Boer 1[\\s\\S]*Geachte J\\. Jansen,[\\s\\S]*Onderdeel +Bedrag +Termijn *\n"
                                                    "[\\s\\S]*Aangifte +350 +Mei *\n[\\s\\S]*Met vriendelijke groet,")))
        << tekst;
    const std::string beelden = WeergeverUitvoer("pdfimages -list '" + pdf.string() + "'");
    EXPECT_TRUE(std::regex_search(beelden, std::regex("\\n +1 +[0-9]+ +image +60 +30 "))) << beelden;
    // What the letter left out is in the log.
    std::ifstream log{std::string(LogBestandsNaam())};
    const std::string regels((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(regels.find("niet overgenomen: generator, info"), std::string::npos) << regels;
    EditorModus = false;
}

TEST_F(RtfWeergever, AnOfficeTemplateEditedByAWordKeepsWhatItHeldThroughSaving) {
    // As the editor does: the template's lines into a document, one word changed through the document,
    // its lines back into the document info and saved as a file.
    rt::StringList regels;
    {
        std::istringstream s(rtf::test::kantoorFixture());
        for (std::string r; std::getline(s, r);) regels.add(r);
    }
    rtf::RtfDocument d;
    d.load(regels);
    QTextCursor c = d.body().find("Slot");
    ASSERT_FALSE(c.isNull());
    c.insertText("Einde");
    TRTFDocInfo& info = rtf->NieuwDocument("Sjabloon");
    info.Regels = d.saveLines();
    info.Bestandsnaam = Pad("sjabloon.rtf");
    info.BewaarInBestand();
    ASSERT_FALSE(info.ZonderBestand);
    std::ifstream f(map / "sjabloon.rtf", std::ios::binary);
    const std::string bestand((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The logo, the header, the border, the shading, the field and the footnote, as they stood.
    for (const std::string& stuk : {rtf::test::kantoorPicture().substr(0, 60), std::string("{\\headerl \\pard\\plain Linkerkop\\par}"),
                                    std::string("\\brdrb\\brdrs\\brdrw10\\brsp20"), std::string("\\cbpat3\\shading10000"),
                                    rtf::test::kantoorField(), rtf::test::kantoorFootnote(), rtf::test::kantoorShape().substr(0, 60),
                                    std::string("Kop alle pagina's"), std::string("Einde")})
        EXPECT_NE(bestand.find(stuk), std::string::npos) << stuk << "\n" << bestand;
    // Loaded back as the program loads a file, it is the same document.
    info.LaadUitBestand(Pad("sjabloon.rtf"));
    rtf::RtfDocument weer;
    weer.load(info.Regels);
    EXPECT_EQ(rtf::test::describeRtfDocument(weer), rtf::test::describeRtfDocument(d));
}

// Merged letters whose braces no longer balance: a conditional part switched off took a "{" or a "}"
// with it. The RTF layer reads them as far as they go and writes them balanced.
AnsiString OnevenwichtigSamenvoegen(std::string_view Sjabloon) {
    return VerwerkSjabloon(Sjabloon, [](std::string_view Code) -> AnsiString {
        if (Code == "uit") return AnsiString(BriefUit);
        if (Code == "aan") return AnsiString(BriefAan);
        return "Jansen";
    });
}

bool OnevenwichtigGebalanceerd(const std::string& Rtf) {
    int diepte = 0;
    for (size_t i = 0; i < Rtf.size(); ++i) {
        if (Rtf[i] == '\\') ++i;
        else if (Rtf[i] == '{') ++diepte;
        else if (Rtf[i] == '}' && --diepte < 0) return false;
    }
    return diepte == 0;
}

struct OnevenwichtigGeval {
    const char* naam;
    const char* sjabloon;
    const char* brief;  // the merge
    const char* tekst;  // what the letter shows
    bool vetSlot;       // whether "slot" is bold
};

TEST(BriefOnevenwichtig, ASwitchedOffPartThatTookABraceReadsAndWritesBalanced) {
    const OnevenwichtigGeval gevallen[] = {
        // The part opens a bold group and the group closes after it: a "}" too many.
        {"een } te veel", R"({\rtf1\ansi Beste [naam], [uit]deel {\b vet[aan] en verder} slot\par})",
         R"({\rtf1\ansi Beste Jansen,  en verder} slot\par})", "Beste Jansen,  en verder slot", false},
        // The part closes a group opened before it: the "}" is missing at the end.
        {"een } te weinig", R"({\rtf1\ansi {\b Beste [naam] [uit]deel} gewoon[aan] slot\par})",
         R"({\rtf1\ansi {\b Beste Jansen  slot\par})", "Beste Jansen  slot", true},
    };
    for (const OnevenwichtigGeval& g : gevallen) {
        const AnsiString brief = OnevenwichtigSamenvoegen(g.sjabloon);
        EXPECT_EQ(brief, g.brief) << g.naam;
        rtf::RtfDocument d;
        d.load(brief);
        EXPECT_EQ(d.body().toPlainText().toStdString(), g.tekst) << g.naam;
        QTextCursor c = d.body().find("slot");
        ASSERT_FALSE(c.isNull()) << g.naam;
        EXPECT_EQ(c.charFormat().fontWeight() >= QFont::Bold, g.vetSlot) << g.naam;
        const std::string uit = d.save();
        EXPECT_TRUE(OnevenwichtigGebalanceerd(uit)) << g.naam << "\n" << uit;
        rtf::RtfDocument weer;
        weer.load(uit);
        EXPECT_EQ(weer.body().toPlainText().toStdString(), g.tekst) << g.naam;
    }
}

}  // namespace
