// The PDF writer over the print engine's PDF device: starting and finishing with their checks and
// messages, the printer pointed back, RTF to PDF through a registered renderer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "print/tests/KaderTestHulp.h"

namespace {

using namespace kadertest;
namespace fs = std::filesystem;

// Replaces the engine's PDF device with a fake and gives each test its own temp folder, so tests
// can read the file name set on both devices and check that no work folder stays behind.
class PdfWriter : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        auto p = std::make_unique<TNepPrinter>();
        // Taken before the move below, which leaves p empty.
        pdf = p.get();
        e->PdfApparaat = std::move(p);
        printer->GekozenNaam = "Kantoor";
        // Two names, so a test can switch to the other printer and see the first one restored.
        printer->Lijst = {"Kantoor", "Thuis"};
        fs::create_directories(map / "temp");
        ::setenv("VIT_DIR_TEMP", (map / "temp").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("VIT_DIR_TEMP");
        KaderTest::TearDown();
    }
    // Not owned: the engine's PdfApparaat holds the device, so this is valid only as long as that
    // is not replaced.
    TNepPrinter* pdf = nullptr;
};

// Prints by writing a small PDF into the file it is given.
class NepPdfWeergever : public TRtfWeergever {
public:
    // Points at an int of the test, which can then read the page kind after the renderer itself
    // has been handed over. The int must outlive the calls to DrukAf.
    int* paginasoort;
    // faal is tested first, so with both set DrukAf throws and writes nothing. With both false it
    // returns normally without a file.
    bool faal = false, schrijf = true;
    explicit NepPdfWeergever(int* P) : paginasoort(P) {}
    void DrukAf(const rt::StringList& Rtf, int Paginasoort, const AnsiString& PdfBestand) override {
        *paginasoort = Paginasoort;
        if (faal) throw std::runtime_error("weergave mislukt");
        // The name is converted from code page 1252 to UTF-8 for the file system. The stream is a
        // temporary, so the file is closed before DrukAf returns. Rtf needs at least one line.
        if (schrijf) std::ofstream(rt::cp1252::toUtf8(PdfBestand), std::ios::binary) << "%PDF " << Rtf[0];
    }
};

TEST_F(PdfWriter, AlwaysPresentNothingToInstall) {
    TVitPdfWriter& w = VitPdfWriter();
    EXPECT_TRUE(w.PdfPrinterAanwezig());
    EXPECT_TRUE(w.PdfPrinterGeinstalleerd());
    EXPECT_TRUE(KanPdfPrinten());
    TPdfInstRespond antwoord;
    // Set beforehand, so that false afterwards shows the call cleared it.
    antwoord.NietMeerVragen = true;
    EXPECT_TRUE(w.InstalleerPdfPrinter(&antwoord));
    EXPECT_FALSE(antwoord.NietMeerVragen);
    EXPECT_TRUE(w.PdfPrinterInstalleren());
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(PdfWriter, StartPointsBothDevicesAtTheFileAndFinishPointsThemBack) {
    TVitPdfWriter& w = VitPdfWriter();
    printer->IsLiggend = true;
    printer->AantalKopieen = 2;
    // The folder "uit" does not exist yet; the start has to make it.
    ASSERT_TRUE(w.StartPdfPrinter(Pad("uit/a.pdf"), {}));
    EXPECT_TRUE(w.Actief());
    EXPECT_TRUE(fs::is_directory(map / "uit"));
    EXPECT_EQ(pdf->Bestand, Pad("uit/a.pdf"));
    EXPECT_EQ(printer->Bestand, Pad("uit/a.pdf"));
    // The PDF follows the printer's orientation.
    EXPECT_TRUE(pdf->IsLiggend);
    // Something else was chosen meanwhile; the file was written.
    printer->GekozenNaam = "Thuis";
    printer->AantalKopieen = 1;
    // Stands in for the device's output; without a file here the finish would report "Bestand niet
    // aangemaakt".
    std::ofstream(map / "uit" / "a.pdf") << "%PDF";
    EXPECT_TRUE(w.FinishPdfPrinter());
    EXPECT_FALSE(w.Actief());
    EXPECT_EQ(pdf->Bestand, "");
    EXPECT_EQ(printer->Bestand, "");
    // The choice from before the start comes back, not the one made while the writer was active:
    // Kantoor instead of Thuis, and 2 copies instead of 1.
    EXPECT_EQ(printer->GekozenNaam, "Kantoor");
    EXPECT_EQ(printer->AantalKopieen, 2);
    EXPECT_TRUE(printer->IsLiggend);
    EXPECT_TRUE(meldingen.empty());
    // Finishing again does nothing.
    EXPECT_FALSE(w.FinishPdfPrinter());
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(PdfWriter, AnEmptyNameOrAFolderThatCannotBeMade) {
    TVitPdfWriter& w = VitPdfWriter();
    // A name of blanks only counts as no name.
    EXPECT_FALSE(w.StartPdfPrinter("  ", {}));
    EXPECT_FALSE(w.Actief());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Tekst, "Fout bij TVitPdfWriter.StartPdfPrinter:\r\nfilenaam niet opgegeven");
    { std::ofstream(map / "bestand") << "x"; }
    // "bestand" is an ordinary file, so no folder can be made below it.
    EXPECT_FALSE(w.StartPdfPrinter(Pad("bestand/sub/a.pdf"), {}));
    ASSERT_EQ(meldingen.size(), 2u);
    // The fixed first line is 39 characters plus the line end, 41 in all. The reason after it is
    // only checked for being there.
    EXPECT_EQ(meldingen[1].Tekst.substr(0, 41), "Fout bij TVitPdfWriter.StartPdfPrinter:\r\n");
    EXPECT_GT(meldingen[1].Tekst.size(), 41u);
    EXPECT_EQ(pdf->Bestand, "");
    EXPECT_EQ(printer->Bestand, "");
}

TEST_F(PdfWriter, AFinishWithoutAFileIsReported) {
    TVitPdfWriter& w = VitPdfWriter();
    ASSERT_TRUE(w.StartPdfPrinter(Pad("geen.pdf"), {}));
    EXPECT_FALSE(w.FinishPdfPrinter());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Tekst, "Bestand niet aangemaakt: \r\n" + Pad("geen.pdf"));
    EXPECT_EQ(printer->Bestand, "");
}

TEST_F(PdfWriter, ModeFiveThroughTheWriter) {
    e->Uitvoersoort = usPdf;
    e->Uitvoerbestand = Pad("deel.pdf");
    AnsiString tijdensBestand;
    VoerAfdrukUit([&] {
        // Caught during the job, because the finish empties the name before the test could look at
        // it.
        tijdensBestand = pdf->Bestand;
        SchrijfRegel("x");
        EindeBlok();
    });
    EXPECT_EQ(tijdensBestand, Pad("deel.pdf"));
    EXPECT_EQ(pdf->Gebeurtenissen.front(), "Begin ZelWin2021");
    // The fake device writes no file: the finish says so, and the devices are pointed back.
    EXPECT_EQ(Teksten(), std::vector<AnsiString>{"Bestand niet aangemaakt: \r\n" + Pad("deel.pdf")});
    EXPECT_EQ(pdf->Bestand, "");
    EXPECT_FALSE(VitPdfWriter().Actief());
}

TEST_F(PdfWriter, AnExistingTargetAnsweredNoIsLeftAlone) {
    { std::ofstream(map / "oud.pdf") << "%PDF oud"; }
    e->Uitvoersoort = usPdf;
    e->Uitvoerbestand = Pad("oud.pdf");
    // The reply to the question whether the existing file may be overwritten.
    antwoord = mrNo;
    VoerAfdrukUit([] {});
    EXPECT_EQ(Lees(map / "oud.pdf"), "%PDF oud");
    EXPECT_EQ(pdf->Bestand, "");
    // No events at all: the job was refused before the device was begun.
    EXPECT_TRUE(pdf->Gebeurtenissen.empty());
    EXPECT_FALSE(VitPdfWriter().Actief());
}

TEST_F(PdfWriter, RtfToPdfWithoutARendererWritesNothing) {
    { std::ofstream(map / "brief.rtf") << "{\\rtf1 x}\r\n"; }
    EXPECT_FALSE(RtfToPdf(Pad("brief.rtf"), Pad("brief.pdf")));
    EXPECT_FALSE(fs::exists(map / "brief.pdf"));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Tekst, "Fout bij omzetten Rtf naar Pdf: \r\nEr is geen programma om RTF om te zetten");
    // No work folder is left behind, and the devices were not touched.
    EXPECT_TRUE(fs::is_empty(map / "temp"));
    EXPECT_EQ(pdf->Bestand, "");
}

TEST_F(PdfWriter, RtfToPdfThroughARenderer) {
    int paginasoort = -1;
    // Ownership passes to the registration; the test keeps only the int.
    RegistreerRtfWeergever(std::make_unique<NepPdfWeergever>(&paginasoort));
    { std::ofstream(map / "brief.rtf") << "{\\rtf1 x}\r\n"; }
    // The folder "pdf" is not there beforehand, so the conversion has to make it.
    EXPECT_TRUE(RtfToPdf(Pad("brief.rtf"), Pad("pdf/brief.pdf")));
    // The renderer gets lines without their line ends, so the source's \r\n is not in the result.
    EXPECT_EQ(Lees(map / "pdf" / "brief.pdf"), "%PDF {\\rtf1 x}");
    EXPECT_EQ(paginasoort, 0);
    EXPECT_TRUE(meldingen.empty()) << meldingen[0].Tekst;
    EXPECT_TRUE(fs::is_empty(map / "temp"));
    EXPECT_EQ(printer->Bestand, "");
    // Into a stream with page kind 2.
    rt::StringList regels;
    regels.add("{\\rtf1 y}");
    rt::MemoryStream data;
    EXPECT_TRUE(VitPdfWriter().Rtf2Pdf(&regels, &data, 2, "Onderwerp"));
    EXPECT_EQ(paginasoort, 2);
    // The stream is left at its start, so a caller can read it without seeking first.
    EXPECT_EQ(data.position(), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.data()), static_cast<size_t>(data.size())),
              "%PDF {\\rtf1 y}");
    EXPECT_TRUE(fs::is_empty(map / "temp"));
}

TEST_F(PdfWriter, RtfToPdfFailures) {
    int paginasoort = -1;
    auto w = std::make_unique<NepPdfWeergever>(&paginasoort);
    // Keeps access for changing the flags after the move; valid while the registration holds the
    // renderer.
    NepPdfWeergever& weergever = *w;
    RegistreerRtfWeergever(std::move(w));
    rt::StringList regels;
    rt::MemoryStream data;
    // No lines: nothing happens.
    EXPECT_FALSE(VitPdfWriter().Rtf2Pdf(&regels, &data, 0, {}));
    // Still the starting value, so the renderer was not called.
    EXPECT_EQ(paginasoort, -1);
    EXPECT_TRUE(meldingen.empty());
    // regels is still empty here, yet a message comes: the missing stream is noticed before the
    // lack of lines, which alone gives no message.
    EXPECT_FALSE(VitPdfWriter().Rtf2Pdf(&regels, nullptr, 0, {}));
    EXPECT_EQ(Teksten().back(), "Fout bij omzetten Rtf naar Pdf: \r\nRtf2Pdf: not Assigned(PdfData)");
    EXPECT_FALSE(VitPdfWriter().Rtf2Pdf(nullptr, &data, 0, {}));
    EXPECT_EQ(Teksten().back(), "Fout bij omzetten Rtf naar Pdf: \r\nRtf2Pdf: not Assigned(RtfData)");
    // A renderer that fails, and one that writes nothing.
    regels.add("{\\rtf1 z}");
    meldingen.clear();
    weergever.faal = true;
    EXPECT_FALSE(VitPdfWriter().Rtf2Pdf(&regels, &data, 1, {}));
    // The text of the renderer's exception becomes the second line of the message.
    EXPECT_EQ(Teksten().back(), "Fout bij omzetten Rtf naar Pdf: \r\nweergave mislukt");
    EXPECT_FALSE(VitPdfWriter().Actief());
    weergever.faal = false;
    weergever.schrijf = false;
    meldingen.clear();
    EXPECT_FALSE(VitPdfWriter().Rtf2Pdf(&regels, &data, 1, {}));
    ASSERT_EQ(meldingen.size(), 1u);
    // The fixed part is 25 characters plus the line end, 27 in all. The file name after it is not
    // compared, since the caller of Rtf2Pdf names no file.
    EXPECT_EQ(meldingen[0].Tekst.substr(0, 27), "Bestand niet aangemaakt: \r\n");
    // The work folder is cleared away after failures too, both the exception and the missing
    // output.
    EXPECT_TRUE(fs::is_empty(map / "temp"));
    // A missing source file.
    meldingen.clear();
    EXPECT_FALSE(RtfToPdf(Pad("weg.rtf"), Pad("weg.pdf")));
    EXPECT_EQ(Teksten(), std::vector<AnsiString>{"fout in RtfToPdf:\r\nBronbestand niet gevonden:\r\n" + Pad("weg.rtf")});
}

}  // namespace
