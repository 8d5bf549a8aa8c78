// A registered part printed through all five output modes on the Qt devices, offscreen: the preview,
// the printer (the printer service's PDF file), a text file, an RTF file and a PDF file through the
// PDF writer, named after the return in the texts storage area.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QObject>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/qt/Printer.h"
#include "print/Regelbouwers.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/qt/QtSchermBeeld.h"
#include "print/tests/KaderTestHulp.h"
#include "platform/rt/Process.h"
#include "platform/rt/tests/TestMapNaam.h"

namespace {

namespace fs = std::filesystem;

// Runs the command line through sh and returns only what it printed; the exit status is dropped,
// so a failing tool shows up as a failed text check. Callers put paths in single quotes, so a path
// may not contain one.
std::string Uitvoer(const std::string& opdracht) {
    return rt::process::runAndCapture(rt::process::CommandLine{"sh", {"-c", opdracht}}).output;
}

// Gives each test its own folder tree, a new engine and part 8 registered. Engine, hooks,
// presenter and PDF file name are global state, so SetUp and TearDown have to mirror each other.
class OnderdeelQt : public ::testing::Test {
protected:
    void SetUp() override {
        wortel = fs::temp_directory_path() / ("vitonderdeelqt-" + std::to_string(::getpid()) + "-" +
                                              TestMapNaam());
        fs::remove_all(wortel);
        fs::create_directories(wortel / "teksten");
        // The two environment variables set next point the settings folders into the test's own
        // tree, keeping the user's real settings out of the run.
        for (const char* d : {"local", "roaming"}) fs::create_directories(wortel / d / "Korvalin" / "Instellingen");
        ::setenv("VIT_DIR_LOCAL_APPDATA", (wortel / "local").c_str(), 1);
        ::setenv("VIT_DIR_APPDATA", (wortel / "roaming").c_str(), 1);
        e = &NieuweAfdrukEngine();
        RegistreerQtAfdrukApparaten();
        kadertest::WisKaderToestand();
        // The output names expected in the tests start with this file's base name: Jansen.A21a
        // gives "Jansen 2020 Rapport".
        hooks.Bestand = Pad("Jansen.A21a");
        RegistreerJaarstukHooks(&hooks);
        Dir_Teksten = Pad("teksten");
        // Collects messages and answers mrOk, so no dialog waits for a user; the tests then
        // require the list to be empty.
        ZetMeldingPresenter([this](const AnsiString& t, TMsgDlgType, TMsgDlgButtons, Int32) {
            meldingen.push_back(t);
            return mrOk;
        });
        // EindePagina between the two blocks makes the part two pages long, which the page counts
        // and page breaks in the tests rely on.
        RegistreerAfdrukOnderdeel(8, [] {
            SchrijfLabelBedrag("Inkomen uit werk", 31, 1234567);
            EindeBlok();
            EindePagina();
            SchrijfRegel("Tweede pagina");
            EindeBlok();
        });
    }
    // The presenter captures this and the hooks are registered by address, so both must be
    // withdrawn before the fixture is destroyed. The new engine replaces the one e points to.
    void TearDown() override {
        ZetMeldingPresenter(nullptr);
        vq::printer::setPdfFile({});
        RegistreerJaarstukHooks(nullptr);
        kadertest::WisKaderToestand();
        NieuweAfdrukEngine();
        ::unsetenv("VIT_DIR_LOCAL_APPDATA");
        ::unsetenv("VIT_DIR_APPDATA");
        fs::remove_all(wortel);
    }
    AnsiString Pad(const std::string& naam) const { return rt::cp1252::fromUtf8((wortel / naam).string()); }
    std::string Tekst(const fs::path& pdf) const { return Uitvoer("pdftotext -layout '" + pdf.string() + "' -"); }
    // Searches for pdfinfo's line literally, padding included, so the spaces in the string must
    // stay as they are.
    bool TweePaginas(const fs::path& pdf) const {
        return Uitvoer("pdfinfo '" + pdf.string() + "'").find("Pages:           2") != std::string::npos;
    }

    fs::path wortel;
    TAfdrukEngine* e = nullptr;
    kadertest::AangifteHooks hooks;
    std::vector<AnsiString> meldingen;
};

// Runs the same part five times on one engine, changing only the output settings in between, so
// state left behind by one mode would show in the next.
TEST_F(OnderdeelQt, ThroughAllFiveModes) {
    // 0: the preview collects two pages of form 1.
    TQtSchermBeeld beeld;
    QObject venster;
    e->SchermBeeld = &beeld;
    e->SchermVenster = AfdrukVenster(&venster);
    e->Uitvoersoort = usScherm;
    e->NaarSchermLijst = true;
    e->NieuwScherm = true;
    DrukAfdrukOnderdeel(0, 8);
    // Two pages give three entries because the pages start at index 1; the assertion also guards
    // the indexing below.
    ASSERT_EQ(e->SchermPaginas.size(), 3u);
    EXPECT_EQ(e->SchermPaginas[1].Sleutel, "1");
    EXPECT_EQ(e->SchermPaginas[1].Props->Bestandsnaam, "Jansen 2020 Rapport");

    // 2: the printer, here the printer service's PDF file.
    vq::printer::setPdfFile(Pad("printer.pdf"));
    e->Uitvoersoort = usPrinter;
    DrukAfdrukOnderdeel(0, 8);
    // Cleared right after the run, so that later modes do not print into printer.pdf.
    vq::printer::setPdfFile({});
    EXPECT_TRUE(TweePaginas(wortel / "printer.pdf"));

    // 3: a text file, a form feed after the first page.
    e->Uitvoersoort = usTekst;
    DrukAfdrukOnderdeel(0, 8);
    const fs::path txt = wortel / "teksten" / "Jansen 2020 Rapport.txt";
    ASSERT_TRUE(fs::exists(txt));
    const std::string tekst = Uitvoer("cat '" + txt.string() + "'");
    EXPECT_NE(tekst.find("Inkomen uit werk"), std::string::npos);
    EXPECT_NE(tekst.find("\f"), std::string::npos);
    EXPECT_NE(tekst.find("Tweede pagina"), std::string::npos);

    // 4: an RTF file.
    e->TekstModus = false;
    e->Uitvoersoort = usRtf;
    WinRtf().SetNaarBestand(true);
    DrukAfdrukOnderdeel(0, 8);
    const fs::path rtf = wortel / "teksten" / "Jansen 2020 Rapport.rtf";
    ASSERT_TRUE(fs::exists(rtf));
    const std::string r = Uitvoer("cat '" + rtf.string() + "'");
    EXPECT_EQ(r.substr(0, 6), "{\\rtf1");
    EXPECT_NE(r.find("\\page"), std::string::npos);
    const kadertest::RtfControle c = kadertest::ControleerRtf(r);
    EXPECT_TRUE(c.Gebalanceerd) << c.Fout;
    EXPECT_TRUE(c.OnbekendeWoorden.empty());

    // 5: a PDF file through the PDF writer, two pages.
    e->Uitvoersoort = usPdf;
    // Person 1 instead of 0 adds "partner" to the file name.
    DrukAfdrukOnderdeel(1, 8);
    const fs::path pdf = wortel / "teksten" / "Jansen 2020 Rapport partner.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(TweePaginas(pdf));
    // The amount 1234567 from the registered part appears with thousands separators.
    EXPECT_NE(Tekst(pdf).find("1.234.567"), std::string::npos);
    EXPECT_FALSE(VitPdfWriter().Actief());
    EXPECT_TRUE(vq::printer::pdfFile().empty());

    EXPECT_TRUE(meldingen.empty()) << (meldingen.empty() ? "" : meldingen[0]);
    // The preview pages carried form 1; five runs, one form each, bring the number to 6.
    EXPECT_EQ(e->Formuliernummer, 6);
}

TEST_F(OnderdeelQt, WhatPrintsBetweenStartAndFinishLandsInTheFile) {
    // Anything printed through the printer service meanwhile (an editor document) goes into the PDF.
    ASSERT_TRUE(VitPdfWriter().StartPdfPrinter(Pad("editor.pdf"), {}));
    vq::printer::printTextLines({"Een editordocument"});
    EXPECT_TRUE(VitPdfWriter().FinishPdfPrinter());
    EXPECT_NE(Tekst(wortel / "editor.pdf").find("Een editordocument"), std::string::npos);
    // Finishing must also clear the printer service's file name, or later print jobs would still
    // go to a file.
    EXPECT_TRUE(vq::printer::pdfFile().empty());
    EXPECT_TRUE(meldingen.empty()) << (meldingen.empty() ? "" : meldingen[0]);
}

}  // namespace
