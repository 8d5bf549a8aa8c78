// The Qt devices of the print engine, offscreen: a PDF of two pages, the preview image, printing to the
// printer service's PDF file, an aborted PDF and the messages to the windows told about printing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QObject>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Meldingen.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Messages.h"
#include "platform/qt/Printer.h"
#include "print/AfdrukEngine.h"
#include "print/Printregelcodes.h"
#include "print/Regelbouwers.h"
#include "print/qt/QtAfdrukCanvas.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/qt/QtPrinterApparaten.h"
#include "print/qt/QtSchermBeeld.h"
#include "platform/rt/Process.h"
#include "platform/rt/tests/TestMapNaam.h"

namespace {

namespace fs = std::filesystem;

std::string LeesUitvoer(const std::string& opdracht) {
    return rt::process::runAndCapture(rt::process::CommandLine{"sh", {"-c", opdracht}}).output;
}

class QtAfdruk : public ::testing::Test {
protected:
    void SetUp() override {
        wortel = fs::temp_directory_path() / ("vitprintqt-" + std::to_string(::getpid()) + "-" +
                                              TestMapNaam());
        fs::remove_all(wortel);
        map = wortel / "uit";
        fs::create_directories(map);
        // The log of the messages goes into a data folder of the test's own.
        for (const char* d : {"local", "roaming"}) fs::create_directories(wortel / d / "Korvalin" / "Instellingen");
        ::setenv("VIT_DIR_LOCAL_APPDATA", (wortel / "local").c_str(), 1);
        ::setenv("VIT_DIR_APPDATA", (wortel / "roaming").c_str(), 1);
        e = &NieuweAfdrukEngine();
        RegistreerQtAfdrukApparaten();
        ZetMeldingPresenter([this](const AnsiString& t, TMsgDlgType, TMsgDlgButtons, Int32) {
            meldingen.push_back(t);
            return mrOk;
        });
    }
    void TearDown() override {
        ZetMeldingPresenter(nullptr);
        vq::printer::setPdfFile({});
        NieuweAfdrukEngine();
        ::unsetenv("VIT_DIR_LOCAL_APPDATA");
        ::unsetenv("VIT_DIR_APPDATA");
        fs::remove_all(wortel);
    }
    AnsiString Pad(const char* naam) const { return rt::cp1252::fromUtf8((map / naam).string()); }

    fs::path wortel, map;
    TAfdrukEngine* e = nullptr;
    std::vector<AnsiString> meldingen;
};

void TweePaginas() {
    SchrijfLabelBedrag("Label", 31, 1234567);
    EindeBlok();
    EindePagina();
    SchrijfRegel("Tweede pagina");
    EindeBlok();
}

TEST_F(QtAfdruk, WindowsFacesArePresentThroughTheirStandIns) {
    const auto fonts = vq::printer::fonts();
    const bool liberation = std::find(fonts.begin(), fonts.end(), "Liberation Sans") != fonts.end();
    if (!liberation) GTEST_SKIP() << "no Liberation fonts";
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "Arial"), fonts.end());
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "Courier New"), fonts.end());
    EXPECT_EQ(vq::printer::font("Arial", 10).family(), "Liberation Sans");
    EXPECT_EQ(vq::printer::font("DejaVu Serif", 10).family(), "DejaVu Serif");
    EXPECT_EQ(vq::printer::font("Arial", 0).pointSize(), 1);
}

// The faces a PDF embeds, without the tag of their subset ("AAAAAA+DejaVuSans": "DejaVuSans").
std::vector<std::string> PdfLettertypen(const std::string& pdf) {
    std::vector<std::string> namen;
    std::istringstream regels(LeesUitvoer("pdffonts '" + pdf + "'"));
    std::string regel;
    for (int i = 0; std::getline(regels, regel); ++i) {
        if (i < 2 || regel.empty()) continue;  // the heading and its rule
        std::string naam = regel.substr(0, regel.find(' '));
        if (const auto plus = naam.find('+'); plus != std::string::npos) naam.erase(0, plus + 1);
        namen.push_back(naam);
    }
    return namen;
}

// Run by the next test in a process of its own that fontconfig shows only the DejaVu faces (a machine without the
// Windows faces and their Liberation stand-ins, whose first family in alphabetical order may be a mathematics
// face): the Windows faces are there through the text face of their own kind, and a printout in Arial or Times New
// Roman is in DejaVu Sans or Serif without a word; a face the machine lacks is replaced by Arial, so by DejaVu Sans.
TEST_F(QtAfdruk, DISABLED_OnlyDejaVu) {
    const auto fonts = vq::printer::fonts();
    ASSERT_EQ(std::find(fonts.begin(), fonts.end(), "Liberation Sans"), fonts.end()) << "fontconfig shows more";
    const std::pair<const char*, const char*> standIns[] = {
        {"Arial", "DejaVu Sans"}, {"Times New Roman", "DejaVu Serif"}, {"Courier New", "DejaVu Sans Mono"},
        {"Tahoma", "DejaVu Sans"}};
    for (const auto& [windows, dejaVu] : standIns) {
        EXPECT_EQ(vq::printer::font(windows, 10).family().toStdString(), dejaVu) << windows;
        EXPECT_EQ(vq::mappedFamily(windows).toStdString(), dejaVu) << windows;
    }
    for (const char* windows : {"Arial", "Times New Roman", "Courier New"})
        EXPECT_NE(std::find(fonts.begin(), fonts.end(), windows), fonts.end()) << windows;
    const struct {
        const char* lettertype;
        const char* pdf;
        std::vector<AnsiString> meldingen;
    } gevallen[] = {
        {"Arial", "DejaVuSans", {}},
        {"Times New Roman", "DejaVuSerif", {}},
        {"Garamond", "DejaVuSans",
         {"Het gekozen lettertype Garamond is niet beschikbaar. \r\nAls lettertype wordt gebruikt Arial"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.lettertype);
        meldingen.clear();
        const std::string bestand = std::string(g.lettertype) + ".pdf";
        e->NormaalFont.Naam = g.lettertype;
        e->Uitvoersoort = usPdf;
        e->Uitvoerbestand = Pad(bestand.c_str());
        VoerAfdrukUit(TweePaginas);
        EXPECT_EQ(meldingen, g.meldingen);
        EXPECT_EQ(PdfLettertypen((map / bestand).string()), std::vector<std::string>{g.pdf});
    }
}

TEST_F(QtAfdruk, OnAMachineWithOnlyDejaVuAPrintoutIsInDejaVuSansOrSerif) {
    const fs::path dejaVu = "/usr/share/fonts/truetype/dejavu";
    if (!fs::is_directory(dejaVu)) GTEST_SKIP() << "no DejaVu fonts";
    const fs::path conf = wortel / "fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                           "<fontconfig>\n  <dir>" << dejaVu.string() << "</dir>\n  <cachedir>"
                        << (wortel / "fontcache").string()
                        << "</cachedir>\n  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
    // The user's own font folders are the test's empty ones.
    const rt::process::CaptureResult R = rt::process::runAndCapture(
        {"/usr/bin/env",
         {"-u", "XDG_DATA_HOME", "FONTCONFIG_FILE=" + conf.string(), "HOME=" + wortel.string(),
          fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=QtAfdruk.DISABLED_OnlyDejaVu",
          "--gtest_also_run_disabled_tests"}});
    ASSERT_TRUE(R.started);
    EXPECT_EQ(R.exitCode, 0) << R.output;
    EXPECT_NE(R.output.find("[  PASSED  ] 1 test"), std::string::npos) << R.output;
}

TEST_F(QtAfdruk, TwoPagesToThePdfDevice) {
    e->Uitvoersoort = usPdf;
    e->Uitvoerbestand = Pad("twee.pdf");
    e->ValutaAfdruk = true;
    VoerAfdrukUit(TweePaginas);
    EXPECT_TRUE(meldingen.empty()) << (meldingen.empty() ? "" : meldingen[0]);
    const std::string pdf = (map / "twee.pdf").string();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_NE(LeesUitvoer("pdfinfo '" + pdf + "'").find("Pages:           2"), std::string::npos);
    const std::string tekst = LeesUitvoer("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(tekst.find("Label"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("1.234.567"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("\xE2\x82\xAC"), std::string::npos) << tekst;  // the euro sign in UTF-8
    EXPECT_NE(tekst.find("Tweede pagina"), std::string::npos) << tekst;
    // The 600-dpi page of 4687 x 6831 pixels: 6831 x 96 div 600 = 1092 screen pixels.
    EXPECT_EQ(e->Maten.PrinterResolutieY, 600);
    EXPECT_EQ(e->Maten.SchermHoogte, 1092);
}

// In a PDF the columns are as wide as a digit of the normal font, and a text of wide capitals is wider
// than its field: ten W's in ten columns run into the field after them, which the check of drawn fields
// reports; ten digits in ten columns stay in theirs (within the fraction of a character that the whole
// pixels of a column leave).
TEST_F(QtAfdruk, AFieldTooWideForItsColumnsInAPdfIsReported) {
    std::vector<TVeldBuitenKolom> gemeld;
    const TVeldMelder vorige = ZetVeldMelder([&](const TVeldBuitenKolom& V) { gemeld.push_back(V); });
    e->Uitvoersoort = usPdf;
    e->Uitvoerbestand = Pad("breed.pdf");
    VoerAfdrukUit([] {
        SchrijfRegel(LinksVeld("WWWWWWWWWW", 10) + LinksVeld("naast", 5));
        SchrijfRegel(LinksVeld("8888888888", 10) + LinksVeld("naast", 5));
        EindeBlok();
    });
    ZetVeldMelder(vorige);
    EXPECT_TRUE(fs::exists(map / "breed.pdf"));
    ASSERT_EQ(gemeld.size(), 1u);
    EXPECT_EQ(gemeld[0].Tekst, "WWWWWWWWWW");
    EXPECT_EQ(gemeld[0].Buur, "naast");
    // The margin's four columns come first: the field takes columns 5 to 14.
    EXPECT_EQ(gemeld[0].EersteKolom, 5);
    EXPECT_EQ(gemeld[0].LaatsteKolom, 14);
    EXPECT_GT(gemeld[0].TekstRechts, gemeld[0].Rechts + 1);
}

TEST_F(QtAfdruk, AnAbortedPdfJobLeavesNoFile) {
    e->Uitvoersoort = usPdf;
    e->Uitvoerbestand = Pad("afgebroken.pdf");
    VoerAfdrukUit([] {
        SchrijfRegel("begin");
        EindeBlok();
        BreekAfdrukAf();
        SchrijfRegel("niet meer");
        EindeBlok();
    });
    EXPECT_FALSE(fs::exists(map / "afgebroken.pdf"));
    // Nothing half-written beside it either.
    EXPECT_TRUE(fs::is_empty(map));
}

TEST_F(QtAfdruk, ARightAlignedAmountEndsAtItsColumnOnThePreview) {
    TQtSchermBeeld beeld;
    QObject venster;
    std::vector<vq::Message> berichten;
    vq::component(&venster).hooks.onMessage = [&](vq::Message& m) {
        berichten.push_back(m);
        return true;
    };
    e->SchermBeeld = &beeld;
    e->SchermVenster = AfdrukVenster(&venster);
    e->Uitvoersoort = usScherm;
    e->MargeTekst.clear();
    e->ValutaAfdruk = false;
    int rechts = 0, y = 0;
    VoerAfdrukUit([&] {
        rechts = e->KolomEindeNaarX(41);
        y = e->PenY;
        StuurRegel(NormaliseerRegel(LinksUitlijnen("Label", 30) + BedragVeld(1234567)));
    });
    ASSERT_EQ(berichten.size(), 1u);
    EXPECT_EQ(berichten[0].msg, vq::msg::PreviewPageSize);
    // The fallback page when no printer is installed, the PDF device's: 749 + 2 x 16, 1092 + 2 x 16.
    if (vq::printer::printers().empty()) {
        EXPECT_EQ(berichten[0].wParam, 781u);
        EXPECT_EQ(berichten[0].lParam, 1124);
    }
    const QImage& img = beeld.Beeld();
    int laatste = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int r = y; r < y + e->RegelHoogte && r < img.height(); ++r)
            if (qGray(img.pixel(x, r)) < 160) laatste = x;
    EXPECT_NEAR(laatste, rechts, 1);
}

TEST_F(QtAfdruk, ModeTwoPrintsToTheServicePdfFile) {
    vq::printer::setPdfFile(Pad("printer.pdf"));
    QObject venster;
    std::vector<uint32_t> berichten;
    vq::component(&venster).hooks.onMessage = [&](vq::Message& m) {
        berichten.push_back(m.msg);
        return true;
    };
    e->MeldVenster = AfdrukVenster(&venster);
    e->Uitvoersoort = usPrinter;
    VoerAfdrukUit(TweePaginas);
    vq::processMessages();
    EXPECT_TRUE(meldingen.empty()) << (meldingen.empty() ? "" : meldingen[0]);
    const std::string pdf = (map / "printer.pdf").string();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_NE(LeesUitvoer("pdfinfo '" + pdf + "'").find("Pages:           2"), std::string::npos);
    EXPECT_NE(LeesUitvoer("pdftotext '" + pdf + "' -").find("Tweede pagina"), std::string::npos);
    // Printing started (sent) and ended (posted).
    EXPECT_EQ(berichten, (std::vector<uint32_t>{vq::msg::PrintingStarted, vq::msg::PrintingEnded}));
}

TEST_F(QtAfdruk, WithoutAPrinterModeTwoReportsTheServiceReason) {
    if (!vq::printer::printers().empty()) GTEST_SKIP() << "this machine has a printer";
    e->Uitvoersoort = usPrinter;
    bool liep = false;
    VoerAfdrukUit([&] { liep = true; });
    EXPECT_FALSE(liep);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], "Er kan niet worden afgedrukt.\r\nEr is geen standaardprinter ingesteld.");
}

TEST_F(QtAfdruk, MessagesToAWindowThatIsGoneAreDropped) {
    auto venster = std::make_unique<QObject>();
    int ontvangen = 0;
    vq::component(venster.get()).hooks.onMessage = [&](vq::Message&) { return ++ontvangen, true; };
    e->MeldVenster = AfdrukVenster(venster.get());
    venster.reset();
    e->Uitvoersoort = usPdf;
    e->Uitvoerbestand = Pad("weg.pdf");
    VoerAfdrukUit([] {});
    vq::processMessages();
    EXPECT_EQ(ontvangen, 0);
}

TEST_F(QtAfdruk, TheMeasuringCanvasMeasuresLikeTheScreen) {
    auto meet = MaakQtMeetCanvas(96);
    TQtSchermBeeld beeld;
    beeld.Plaats(0, 0, 100, 100);
    const TLettertype f{"Arial", 10};
    meet->ZetLettertype(f);
    beeld.Canvas().ZetLettertype(f);
    EXPECT_EQ(meet->TekstBreedte("1.234.567"), beeld.Canvas().TekstBreedte("1.234.567"));
    int h1 = 0, l1 = 0, h2 = 0, l2 = 0;
    EXPECT_TRUE(meet->TekstMaten(h1, l1));
    EXPECT_TRUE(beeld.Canvas().TekstMaten(h2, l2));
    EXPECT_EQ(h1, h2);
    EXPECT_GT(h1, 0);
    // At 600 dpi a point is 600 / 96 times as many pixels.
    auto fijn = MaakQtMeetCanvas(600);
    fijn->ZetLettertype(f);
    EXPECT_NEAR(fijn->TekstBreedte("8") / 6.25, meet->TekstBreedte("8"), 1.5);
}

}  // namespace
