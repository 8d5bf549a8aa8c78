// Device metrics, fonts and printer set-up. The fixed metrics make a 10-point character 7 screen pixels
// wide and a line 16 high at 96 ppi; at a resolution r a character is round(10 r / 144) wide.
#include <gtest/gtest.h>

#include "print/tests/AfdrukTestHulp.h"

namespace {

using afdruktest::AfdrukTest;

// Stands in for the PDF writer. It notes its calls in order, so tests can check that a start is
// followed by a finish, and it passes the file name on to the PDF device.
class RecordingPdfSchrijver : public TPdfSchrijver {
public:
    // Keeps only a reference. The engine owns the device as PdfApparaat, so that device must stay
    // in place as long as this writer is used.
    explicit RecordingPdfSchrijver(TPrinterApparaat& Pdf) : pdf_(Pdf) {}
    bool StartPdfPrinter(const rt::AnsiString& Bestand, const rt::AnsiString& Onderwerp) override {
        Aanroepen.push_back("Start " + Bestand + " '" + Onderwerp + "'");
        pdf_.ZetBestand(Bestand);
        return Lukt;
    }
    bool FinishPdfPrinter() override {
        Aanroepen.emplace_back("Finish");
        return true;
    }
    std::vector<AnsiString> Aanroepen;
    // Set to false to make StartPdfPrinter report failure. The call is still noted and the file
    // name still passed on.
    bool Lukt = true;

private:
    TPrinterApparaat& pdf_;
};

class Apparaatmaten : public AfdrukTest {
protected:
    void SetUp() override {
        AfdrukTest::SetUp();
        // 300 dpi both ways, offsets of 50 and a page of 2400 x 3300 device pixels, which is 8 x
        // 11 inch. The PDF device below keeps the fake's own 600 dpi, so the resolution found
        // tells which of the two was measured.
        printer->Meting = {300, 300, 50, 50, 2400, 3300};
        auto p = std::make_unique<TNepPrinter>();
        pdf = p.get();
        e->PdfApparaat = std::move(p);
        auto s = std::make_unique<RecordingPdfSchrijver>(*pdf);
        // The plain pointers are taken before the move, since the engine owns the objects
        // afterwards.
        schrijver = s.get();
        e->PdfSchrijver = std::move(s);
    }
    // Measures for one output mode and returns the horizontal resolution: 300 means the printer
    // was used, 600 the PDF device.
    int GemetenResolutie(uint8_t Modus) {
        e->Uitvoersoort = Modus;
        e->BepaalPrinterMaten();
        return e->Maten.PrinterResolutieX;
    }
    TNepPrinter* pdf = nullptr;
    RecordingPdfSchrijver* schrijver = nullptr;
};

TEST_F(Apparaatmaten, WhichDeviceIsMeasured) {
    // The PDF device in mode 5; the chosen printer in modes 0, 2 and 4.
    EXPECT_EQ(GemetenResolutie(usPdf), 600);
    EXPECT_EQ(GemetenResolutie(usScherm), 300);
    EXPECT_EQ(GemetenResolutie(usRtf), 300);
    EXPECT_EQ(GemetenResolutie(usPrinter), 300);
    // Without a printer installed the preview and RTF measure the PDF device, and say nothing.
    printer->IsAanwezig = false;
    EXPECT_EQ(GemetenResolutie(usScherm), 600);
    EXPECT_EQ(GemetenResolutie(usRtf), 600);
    EXPECT_TRUE(meldingen.empty());
    // Falling back on the PDF device is no measuring fault, so the flag stays on. A printer with
    // an impossible resolution does switch it off.
    EXPECT_TRUE(e->PrinterPapierGebruiken);
}

TEST_F(Apparaatmaten, MeasuresOfA300DpiPrinter) {
    e->Uitvoersoort = usScherm;
    e->BepaalPrinterMaten();
    const TApparaatMaten& m = e->Maten;
    EXPECT_EQ(m.SchermRegelHoogte, 16);
    EXPECT_EQ(m.SchermLeading, 0);
    EXPECT_EQ(m.PrinterKolomBreedte, 21);  // "88" 42 - "8" 21
    EXPECT_EQ(m.RtfOffsetX, 240);          // 50 x 1440 div 300
    EXPECT_EQ(m.RtfOffsetY, 240);
    EXPECT_EQ(m.RtfKolomBreedte, 101);     // Round(21 x 1440 / 300) = Round(100.8)
    EXPECT_EQ(m.RtfRegelHoogte, 240);      // 16 x 1440 div 96
    EXPECT_EQ(m.SchermBreedte, 768);       // 2400 x 96 div 300
    // 3300 x 96 div 300. The offset below is 50 x 96 div 300 = 16.
    EXPECT_EQ(m.SchermHoogte, 1056);
    EXPECT_EQ(m.SchermOffsetX, 16);
    EXPECT_EQ(e->RegelsPerPagina, 66);     // 1056 div 16
    // 6.72 pixels. The column width keeps its fraction, while the heights and offsets are whole
    // numbers.
    EXPECT_DOUBLE_EQ(static_cast<double>(m.SchermKolomBreedte), 96.0 * 21 / 300);
    EXPECT_EQ(m.PrinterRegelHoogte, 50);   // 16 x 300 div 96
}

TEST_F(Apparaatmaten, RtfMeasuresBeforeTheFirstMeasurement) {
    // Nothing has been measured yet, so these are the starting values that the first
    // BepaalPrinterMaten replaces, for instance 120 by 101 on the 300 dpi printer.
    EXPECT_EQ(e->Maten.RtfKolomBreedte, 120);
    EXPECT_EQ(e->Maten.RtfRegelHoogte, 230);
    EXPECT_EQ(e->Maten.RtfOffsetX, 330);
    EXPECT_EQ(e->Maten.RtfOffsetY, 220);
}

TEST_F(Apparaatmaten, APrinterOf50DpiFallsBackToThe600DpiPageOnce) {
    printer->Meting.ResolutieY = 50;
    e->Uitvoersoort = usPrinter;
    VoerAfdrukUit([&] {
        EXPECT_EQ(e->Maten.PrinterResolutieY, 600);
        // The fallback page has 600 dpi, so a line is 16 x 600 div 96 = 100 high.
        EXPECT_EQ(e->RegelHoogte, 100);
        SchrijfRegel("x");
        EindeBlok();
    });
    EXPECT_FALSE(e->PrinterPapierGebruiken);
    // The first job switched PrinterPapierGebruiken off, so this one must not repeat the message.
    // It prints nothing, which is why the printer still has one page at the end.
    VoerAfdrukUit([] {});
    EXPECT_EQ(Teksten(), (std::vector<AnsiString>{
                             "Fout bij ophalen gegevens printer:\r\nPrinterYResolutie: 50\r\n\r\n"
                             "Ga naar in menu Bestand naar Afdrukinstellingen, \r\nen verwijder het vinkje bij \r\n"
                             "\"De papierafmetingen van de printer gebruiken\""}));
    EXPECT_EQ(printer->Paginas.size(), 1u);
}

TEST_F(Apparaatmaten, OtherMeasuringFaults) {
    // A measurement is written as resolution x and y, offset x and y, width and height. Each row
    // has a single fault, and in the last one the numbers are good but the device itself reports
    // an error.
    struct {
        TPrinterMeting meting;
        const char* fout;
        const char* reden;
    } gevallen[] = {
        {{20000, 300, 0, 0, 100, 100}, "", "PrinterXResolutie: 20000"},
        {{300, 300, -1, 0, 100, 100}, "", "PrinterXmarge: -1"},
        {{300, 300, 0, -2, 100, 100}, "", "PrinterYmarge: -2"},
        {{300, 300, 0, 0, 100, 100}, "geen toegang", "Kon Printer Device Context niet maken:\r\ngeen toegang"},
    };
    e->Uitvoersoort = usPrinter;
    for (const auto& g : gevallen) {
        meldingen.clear();
        // A fault switches this flag off, so it has to be on again or the next row would go by
        // without a message.
        e->PrinterPapierGebruiken = true;
        printer->Meting = g.meting;
        printer->MeetFout = g.fout;
        e->BepaalPrinterMaten();
        ASSERT_EQ(meldingen.size(), 1u);
        // Compares the text up to the first empty line and leaves out the advice after it. The
        // last reason contains a single line end, which does not stop the search.
        EXPECT_EQ(meldingen[0].Tekst.substr(0, meldingen[0].Tekst.find("\r\n\r\n")),
                  AnsiString("Fout bij ophalen gegevens printer:\r\n") + g.reden);
        EXPECT_EQ(e->Maten.PrinterBreedte, 4687);
    }
    // The fallback page turns with the printer.
    printer->IsLiggend = true;
    e->BepaalPrinterMaten();
    EXPECT_EQ(e->Maten.PrinterBreedte, 6831);
    EXPECT_EQ(e->Maten.PrinterHoogte, 4687);
}

TEST_F(Apparaatmaten, WithoutAPrinterModeTwoFailsWithTheReason) {
    printer->IsAanwezig = false;
    printer->GekozenNaam.clear();
    printer->Lijst.clear();
    printer->BeginFout = "There is no default printer currently selected";
    e->Uitvoersoort = usPrinter;
    bool liep = false;
    VoerAfdrukUit([&] { liep = true; });
    EXPECT_FALSE(liep);
    EXPECT_EQ(Teksten(), (std::vector<AnsiString>{
                             "Er kan niet worden afgedrukt.\r\nThere is no default printer currently selected"}));
    // The closing notification is sent even though the job never ran.
    EXPECT_EQ(melder->Berichten, (std::vector<AnsiString>{"Geeindigd gestuurd"}));
}

TEST_F(Apparaatmaten, PreviewAtZoom200IsLimitedTo16Points) {
    ZetSchermLijst();
    // ZetSchermLijst switched page collecting on. It is off here so that the output is drawn on
    // the fake image.
    e->NaarSchermLijst = false;
    e->Zoom = 200;
    VoerAfdrukUit([&] {
        // 10 x 200 / 100 = 20 points, limited to 16: the effective zoom 160 becomes the zoom.
        EXPECT_EQ(e->Zoom, 160);
        EXPECT_DOUBLE_EQ(static_cast<double>(e->EffectieveZoom), 160.0);
        // 96 x 42 / 600 = 6.72 pixels at zoom 100, the same as 21 / 300 gives on the printer, and
        // 10.752 at 160.
        EXPECT_DOUBLE_EQ(static_cast<double>(e->KolomPixels), 1.6 * 96 * 42 / 600);
        EXPECT_EQ(e->RegelHoogte, 25);  // trunc(16 x 1.6)
    });
    // The image was sized at the zoom it had when the output opened (100): the 300-dpi printer's page
    // of 768 x 1056 screen pixels at offsets 16, and the window told the page with its border.
    EXPECT_EQ(beeld.Breedte, 768);
    EXPECT_EQ(beeld.X, 16);
    // Both numbers are 32 more than the page: 768 + 32 and 1056 + 32.
    EXPECT_EQ(melder->Berichten, (std::vector<AnsiString>{"Grootte 800 1088"}));
    EXPECT_EQ(beeld.canvas.Acties.front().Wat, TCanvasActie::Wis);
}

TEST_F(Apparaatmaten, PreviewWithoutItsWindowDoesNotOpen) {
    // Only the mode is set. ZetSchermLijst is not called, so the engine has been given no image
    // and no window.
    e->Uitvoersoort = usScherm;
    bool liep = false;
    VoerAfdrukUit([&] { liep = true; });
    EXPECT_FALSE(liep);
    EXPECT_EQ(Teksten(), (std::vector<AnsiString>{"Fout in OpenSchermOutput\r\nSchermAf niet aanwezig!"}));
}

TEST_F(Apparaatmaten, PrinterFonts) {
    // A null message means that none is expected. The first font of the printer's list is the
    // replacement, and with an empty list the requested name stays. The last row shows that names
    // match without regard to case and that the requested spelling is kept.
    struct {
        std::vector<AnsiString> fonts;
        const char* gevraagd;
        const char* melding;
        const char* gekozen;
    } gevallen[] = {
        {{"Tahoma", "Courier New"}, "Arial",
         "Het gekozen lettertype Arial is niet beschikbaar. \r\nAls lettertype wordt gebruikt Tahoma", "Tahoma"},
        {{}, "Arial", "Geen enkel lettertype gevonden. \r\nIs er een printer aangesloten?\r\nAls lettertype wordt gebruikt Arial",
         "Arial"},
        {{}, "Verdana",
         "Geen enkel lettertype gevonden. \r\nIs er een printer aangesloten?\r\nAls lettertype wordt gebruikt Verdana",
         "Verdana"},
        {{"Garamond", "Futura"}, "Arial",
         "Het gekozen lettertype Arial is niet beschikbaar. \r\nAls lettertype wordt gebruikt Garamond", "Garamond"},
        {{"arial"}, "Arial", nullptr, "Arial"},
    };
    e->Uitvoersoort = usPrinter;
    for (const auto& g : gevallen) {
        meldingen.clear();
        printer->Fonts = g.fonts;
        // A job writes the replacement into NormaalFont, so the name is set afresh for every row.
        e->NormaalFont.Naam = g.gevraagd;
        VoerAfdrukUit([] {});
        if (g.melding) {
            ASSERT_EQ(meldingen.size(), 1u) << g.gevraagd;
            EXPECT_EQ(meldingen[0].Tekst, g.melding);
            EXPECT_EQ(meldingen[0].Knoppen, mbOKCancel);
        } else {
            EXPECT_TRUE(meldingen.empty());
        }
        EXPECT_EQ(e->NormaalFont.Naam, g.gekozen);
    }
    // Cancel refuses the replacement: the job does not run and the font keeps its name.
    printer->Fonts = {"Tahoma"};
    e->NormaalFont.Naam = "Arial";
    antwoord = mrCancel;
    bool liep = false;
    VoerAfdrukUit([&] { liep = true; });
    EXPECT_FALSE(liep);
    EXPECT_EQ(e->NormaalFont.Naam, "Arial");
}

TEST_F(Apparaatmaten, AChosenPrinterThatIsGone) {
    printer->GekozenNaam = "Weg";
    printer->Lijst = {"Nep", "Standaard"};
    printer->StandaardNaam = "Standaard";
    e->Uitvoersoort = usPrinter;
    // Abort refuses the default printer as replacement, so the job must not run. The same question
    // is answered with OK further down.
    antwoord = mrAbort;
    bool liep = false;
    VoerAfdrukUit([&] { liep = true; });
    EXPECT_FALSE(liep);
    EXPECT_EQ(Teksten(), (std::vector<AnsiString>{
                             "De gekozen printer (Weg) is niet beschikbaar.\r\nAfgedrukt wordt op Standaard"}));
    EXPECT_EQ(meldingen[0].Knoppen, mbOK | mbAbort);
    // Set again so that the second run starts from the same absent printer, whatever the first one
    // left behind.
    printer->GekozenNaam = "Weg";
    antwoord = mrOk;
    VoerAfdrukUit([&] { liep = true; });
    EXPECT_TRUE(liep);
    EXPECT_EQ(printer->GekozenNaam, "Standaard");
}

TEST_F(Apparaatmaten, SmallPrintDuringAJob) {
    e->Uitvoersoort = usPrinter;
    VoerAfdrukUit([&] {
        EXPECT_EQ(e->RegelsPerPagina, 66);
        // 66 lines less the bottom margin of 4.
        EXPECT_EQ(MaxopPagina(), 62);
        KleinLettertypeAan();
        KleinLettertypeAan();  // once on is on
        EXPECT_EQ(e->NormaalFont.Grootte, 8);
        // 8 points: (8 x 96 + 30) div 60 = 13 pixels a line, 1056 div 13 = 81 lines; the usable lines
        // keep the value of the open.
        EXPECT_EQ(e->RegelsPerPagina, 81);
        EXPECT_EQ(MaxopPagina(), 62);
        // One call undoes both calls above: the small font is a switch and not a counter.
        KleinLettertypeUit();
        EXPECT_EQ(e->NormaalFont.Grootte, 10);
        EXPECT_EQ(e->RegelsPerPagina, 66);
    });
    // In plain-text mode, and below with plain-text output, the request is ignored and the switch
    // stays off.
    e->TekstModus = true;
    KleinLettertypeAan();
    EXPECT_FALSE(e->KleinLettertype);
    e->TekstModus = false;
    e->Uitvoersoort = usTekst;
    KleinLettertypeAan();
    EXPECT_FALSE(e->KleinLettertype);
}

TEST_F(Apparaatmaten, PlainTextFont) {
    // Courier New on the printer gives 9 blanks and margins of 4. With only Courier there, and
    // Courier New on the screen, Courier is taken without a warning. With neither, the typeface
    // stays empty and the user is warned.
    struct {
        std::vector<AnsiString> printer, scherm;
        const char* lettertype;
        int marge, boven, onder;
        bool waarschuwing;
    } gevallen[] = {
        {{"Arial", "Courier New"}, {}, "Courier New", 9, 4, 4, false},
        {{"Courier"}, {"Courier New"}, "Courier", 2, 2, 0, false},
        {{"Arial"}, {}, "", 0, 2, 0, true},
    };
    for (const auto& g : gevallen) {
        // The check runs once per engine, so each row needs a new one. The pointers made in SetUp
        // belong to the former engine and must not be used in this test any more.
        NieuweAfdrukEngine();
        e = &AfdrukEngine();
        auto p = std::make_unique<TNepPrinter>();
        p->Fonts = g.printer;
        e->Printer = std::move(p);
        e->Hooks.SchermLettertypen = [&] { return g.scherm; };
        meldingen.clear();
        ControleerTekstLettertype();
        EXPECT_EQ(e->TekstLettertype, g.lettertype);
        EXPECT_EQ(e->MargeTekst, AnsiString(static_cast<size_t>(g.marge), ' '));
        EXPECT_EQ(e->BovenMarge, g.boven);
        EXPECT_EQ(e->OnderMarge, g.onder);
        EXPECT_EQ(meldingen.size(), g.waarschuwing ? 1u : 0u);
        // Once per run.
        ControleerTekstLettertype();
        EXPECT_EQ(meldingen.size(), g.waarschuwing ? 1u : 0u);
    }
    // The list is emptied for every row, so the first message is the one of the last row.
    EXPECT_EQ(meldingen.at(0).Tekst, "Het lettertype \"Courier New\" is niet meer op uw PC aanwezig.\r\n"
                                     "Voor een optimale afdruk dient u dit lettertype opnieuw te\r\n"
                                     "installeren vanaf de Windows-CD");
    TLettertype f{"Arial", 12, true, true, true};
    e->TekstLettertype = "Courier";
    e->ZetTekstLettertype(f);
    // The name and size are replaced and the three style flags dropped.
    EXPECT_EQ(f, (TLettertype{"Courier", 10}));
}

TEST_F(Apparaatmaten, BerekenGlobalePrintervariabelenForAWrongMode) {
    // Plain-text output is not a mode this routine accepts, so it reports the wrong call.
    e->Uitvoersoort = usTekst;
    BerekenGlobalePrintervariabelen();
    EXPECT_EQ(Teksten(), (std::vector<AnsiString>{"Foute aanroep van BerekenGlobalePrintervariabelen"}));
}

TEST_F(Apparaatmaten, PdfJobThroughThePdfWriter) {
    e->Uitvoersoort = usPdf;
    e->Uitvoerbestand = Pad("uit.pdf");
    e->AfdrukTitel = "Aangifte";
    VoerAfdrukUit([&] {
        // A 10-point character is round(10 x 600 / 144) = round(41.67) = 42 wide.
        EXPECT_EQ(e->KolomPixels, 42);  // the PDF device's 600 dpi
        SchrijfRegel("x");
        EindeBlok();
    });
    // The writer brackets the job and gets an empty subject. The title goes to the device instead,
    // as its Begin event below shows.
    EXPECT_EQ(schrijver->Aanroepen, (std::vector<AnsiString>{"Start " + Pad("uit.pdf") + " ''", "Finish"}));
    EXPECT_EQ(pdf->Bestand, Pad("uit.pdf"));
    EXPECT_EQ(pdf->Gebeurtenissen, (std::vector<AnsiString>{"Begin Aangifte", "Einde"}));
    EXPECT_TRUE(printer->Gebeurtenissen.empty());
}

TEST_F(Apparaatmaten, AnExistingPdfAnsweredNoTouchesNothing) {
    { std::ofstream(map / "oud.pdf") << "%PDF oud"; }
    e->Uitvoersoort = usPdf;
    e->Uitvoerbestand = Pad("oud.pdf");
    antwoord = mrNo;
    bool liep = false;
    VoerAfdrukUit([&] { liep = true; });
    EXPECT_FALSE(liep);
    EXPECT_TRUE(schrijver->Aanroepen.empty());
    EXPECT_TRUE(pdf->Gebeurtenissen.empty());
    EXPECT_EQ(Lees(map / "oud.pdf"), "%PDF oud");
    EXPECT_EQ(Teksten(), (std::vector<AnsiString>{"Het Pdf-bestand is al aanwezig: \r\n" + Pad("oud.pdf") +
                                                   "\r\nWilt u dit bestand overschrijven? "}));
    // Yes deletes it before the PDF writer starts.
    antwoord = mrYes;
    VoerAfdrukUit([] {});
    // The fake device and the recording writer create no file, so the deletion stays visible after
    // the job.
    EXPECT_FALSE(std::filesystem::exists(map / "oud.pdf"));
    EXPECT_EQ(schrijver->Aanroepen.size(), 2u);
}

TEST_F(Apparaatmaten, APdfWriterThatCannotStartLeavesTheJobUnrun) {
    schrijver->Lukt = false;
    e->Uitvoersoort = usPdf;
    e->Uitvoerbestand = Pad("x.pdf");
    bool liep = false;
    VoerAfdrukUit([&] { liep = true; });
    EXPECT_FALSE(liep);
    // The writer refused, so the PDF device must not have been started at all.
    EXPECT_TRUE(pdf->Gebeurtenissen.empty());
    // A PDF device that fails to start: the writer's use is finished all the same.
    schrijver->Lukt = true;
    pdf->BeginFout = "schijf vol";
    VoerAfdrukUit([&] { liep = true; });
    EXPECT_FALSE(liep);
    EXPECT_EQ(schrijver->Aanroepen.back(), "Finish");
    // Only the last message is compared, because the earlier refused start may have left one of
    // its own.
    EXPECT_EQ(Teksten().back(), "Het pdf-bestand kan niet worden gemaakt.\r\nschijf vol");
}

}  // namespace
