// The print job and its outputs. The fake printer measures 600 dpi with offsets 100 and a page of
// 4687 x 6831 pixels; the fixed metrics give the 10-point normal font 16 screen pixels a line at 96 ppi
// and a column of 42 printer pixels ("88" 84 minus "8" 42). So on the printer a line is
// 16 x 600 div 96 = 100 pixels and a column 42; on the screen a page holds 6831 x 96 div 600 = 1092
// div 16 = 68 lines and a column is 96 x 42 / 600 = 6.72 pixels.
#include <gtest/gtest.h>

#include <random>

#include "foundation/VitUtils.h"
#include "print/Regelbouwers.h"
#include "print/tests/AfdrukTestHulp.h"

namespace {

using afdruktest::AfdrukTest;
using afdruktest::Codes;

class Uitvoer : public AfdrukTest {};

// ---- the job

TEST_F(Uitvoer, JobStateAndLinesLeftInTheBuffer) {
    e->Uitvoersoort = usPrinter;
    bool liep = false;
    VoerAfdrukUit([&] {
        liep = true;
        EXPECT_TRUE(e->AfdrukBezig);
        EXPECT_TRUE(e->Outputopen);
        EXPECT_TRUE(printer->Bezig());
        SchrijfRegel("gedrukt");
        EindeBlok();
        SchrijfRegel("blijft liggen");
    });
    EXPECT_TRUE(liep);
    EXPECT_FALSE(e->AfdrukBezig);
    EXPECT_FALSE(e->Outputopen);
    // The line still in the buffer at the close is not printed.
    EXPECT_EQ(HeapTeller(), 1);
    ASSERT_EQ(printer->Paginas.size(), 1u);
    std::vector<AnsiString> teksten;
    for (const auto& a : printer->Paginas[0])
        if (a.Wat == TCanvasActie::Tekst) teksten.push_back(a.Inhoud);
    EXPECT_EQ(teksten, (std::vector<AnsiString>{"gedrukt"}));
    EXPECT_EQ(printer->Gebeurtenissen, (std::vector<AnsiString>{"Kies Nep", "Begin ZelWin2021", "Einde"}));
    EXPECT_EQ(melder->Berichten, (std::vector<AnsiString>{"Gestart", "Geeindigd gepost"}));
}

TEST_F(Uitvoer, ASecondJobIsRefusedWhileOneRuns) {
    e->Uitvoersoort = usPrinter;
    bool binnen = false;
    VoerAfdrukUit([&] { VoerAfdrukUit([&] { binnen = true; }); });
    EXPECT_FALSE(binnen);
    // A job that failed must not refuse later jobs.
    EXPECT_THROW(VoerAfdrukUit([] { throw std::runtime_error("inhoud"); }), std::runtime_error);
    EXPECT_FALSE(e->AfdrukBezig);
    VoerAfdrukUit([&] { binnen = true; });
    EXPECT_TRUE(binnen);
}

TEST_F(Uitvoer, APrinterExceptionIsShownAndPassedOn) {
    e->Uitvoersoort = usPrinter;
    printer->NieuwePaginaFout = "Papier op";
    try {
        VoerAfdrukUit([] {
            SchrijfRegel("a");
            EindeBlok();
            EindePagina();
        });
        FAIL() << "no printer exception";
    } catch (const EPrinter& f) {
        EXPECT_STREQ(f.what(), "Papier op");
    }
    EXPECT_FALSE(e->AfdrukBezig);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Tekst, "Papier op");
    EXPECT_EQ(meldingen[0].Soort, mtError);
    EXPECT_EQ(meldingen[0].Knoppen, mbOK);
    // The document was ended by the close before the exception reached the job's handler.
    EXPECT_FALSE(printer->Bezig());
}

TEST_F(Uitvoer, AFailingLineAbortsTheJobAndNothingMoreIsEmitted) {
    e->Uitvoersoort = usPrinter;
    printer->TekenFout = "kapot";
    bool doorgelopen = false;
    VoerAfdrukUit([&] {
        SchrijfRegel("een");
        SchrijfRegel("twee");
        EindeBlok();
        EXPECT_TRUE(e->Afgebroken);
        SchrijfRegel("drie");
        EindeBlok();
        doorgelopen = true;
    });
    EXPECT_TRUE(doorgelopen);
    EXPECT_EQ(Teksten(), (std::vector<AnsiString>{"Fout in StuurNaarOutput: kapot"}));
    // The document was aborted and never ended; no page was added after the abort.
    EXPECT_EQ(printer->Gebeurtenissen.back(), "BreekAf");
    EXPECT_FALSE(e->AfdrukBezig);
}

TEST_F(Uitvoer, AnOutputThatDoesNotOpenLeavesTheJobUnrun) {
    e->Uitvoersoort = 1;
    bool liep = false;
    VoerAfdrukUit([&] { liep = true; });
    EXPECT_FALSE(liep);
    EXPECT_FALSE(e->Outputopen);
    EXPECT_FALSE(e->AfdrukBezig);
}

// ---- text file

TEST_F(Uitvoer, TextFilePagesOfSixtyLinesWithFormFeeds) {
    e->Uitvoersoort = usTekst;
    e->Uitvoerbestand = Pad("uit.txt");
    e->OnderMarge = 0;
    e->ValutaAfdruk = false;
    VoerAfdrukUit([&] {
        EXPECT_EQ(MaxopPagina(), 57);  // 60 - max(0, 3)
        EXPECT_TRUE(e->TekstModus);
        for (int blok = 0; blok < 13; ++blok) {
            for (int i = 0; i < 10; ++i) SchrijfLabelBedrag("Post_" + std::to_string(blok), 31, 1000 * i);
            EindeBlok();
        }
    });
    const std::string tekst = Lees(map / "uit.txt");
    // Pages of 4 top-margin lines and five blocks of 10 (a sixth does not fit in the 3 lines left),
    // padded to 60 and followed by a form feed; the last page of 4 + 30 lines is not padded.
    std::vector<std::string> regels;
    size_t p = 0;
    for (size_t q; (q = tekst.find("\r\n", p)) != std::string::npos; p = q + 2) regels.push_back(tekst.substr(p, q - p));
    EXPECT_EQ(p, tekst.size());
    ASSERT_EQ(regels.size(), 60u + 1u + 60u + 1u + 34u);
    EXPECT_EQ(regels[60], "\f");
    EXPECT_EQ(regels[121], "\f");
    // The underscore of the label is a blank; label 30 columns, amount 11.
    EXPECT_EQ(regels[4], "Post 0" + std::string(34, ' ') + "0");
    EXPECT_EQ(regels[5], "Post 0" + std::string(30, ' ') + "1.000");
    for (const auto& r : regels) {
        if (r == "\f") continue;
        for (char c : r) EXPECT_GE(static_cast<unsigned char>(c), 32u);
        if (!r.empty()) {
            EXPECT_NE(r.back(), ' ');
        }
    }
}

TEST_F(Uitvoer, HeaderLinesLoseThePrinterMarginInATextFile) {
    VoegKopRegelToe("Kop");  // added with the margin of four blanks
    e->Uitvoersoort = usTekst;
    e->Uitvoerbestand = Pad("kop.txt");
    VoerAfdrukUit([] {
        SchrijfRegel("regel");
        EindeBlok();
    });
    // Header and block lines start in the same column.
    EXPECT_EQ(Lees(map / "kop.txt"), "\r\n\r\n\r\n\r\nKop\r\nregel\r\n");
}

TEST_F(Uitvoer, APageWideHeaderBuiltWithANineBlankMarginFitsTheTextFilePage) {
    // A printer margin of nine blanks (Courier New) when the header is built; 77 columns of header text.
    e->MargeTekst = std::string(9, ' ');
    const std::string kop = "Naam" + std::string(61, ' ') + "Blad:     1";  // 4 + 61 + 11 = 76
    VoegKopRegelToe(kop + "x");
    e->Uitvoersoort = usTekst;
    e->Uitvoerbestand = Pad("breed.txt");
    VoerAfdrukUit([] {
        SchrijfRegel("regel");
        EindeBlok();
    });
    EXPECT_EQ(Lees(map / "breed.txt"), "\r\n\r\n\r\n\r\n" + kop + "x\r\nregel\r\n");
}

TEST_F(Uitvoer, AnExistingTextFileAnsweredNoIsLeftAlone) {
    {
        std::ofstream(map / "bestaat.txt") << "oud";
    }
    e->Uitvoersoort = usTekst;
    e->Uitvoerbestand = Pad("bestaat.txt");
    antwoord = mrNo;
    bool liep = false;
    VoerAfdrukUit([&] { liep = true; });
    EXPECT_FALSE(liep);
    EXPECT_EQ(Lees(map / "bestaat.txt"), "oud");
    EXPECT_EQ(Teksten(), (std::vector<AnsiString>{"Het tekstbestand is al aanwezig: \r\n" + Pad("bestaat.txt") +
                                                   "\r\nWilt u dit bestand overschrijven? "}));
    // Yes overwrites.
    antwoord = mrYes;
    VoerAfdrukUit([&] {
        SchrijfRegel("nieuw");
        EindeBlok();
    });
    EXPECT_EQ(Lees(map / "bestaat.txt"), "\r\n\r\n\r\n\r\nnieuw\r\n");
}

TEST_F(Uitvoer, ATextFileThatCannotBeMadeIsReported) {
    e->Uitvoersoort = usTekst;
    e->Uitvoerbestand = Pad("geen/map/uit.txt");
    VoerAfdrukUit([] {});
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Tekst.rfind("Fout bij openen tekstbestand\r\n" + Pad("geen/map/uit.txt") + "\r\n", 0), 0u);
}

// ---- RTF

TEST_F(Uitvoer, RtfCallsInJobOrderWithoutHeaderLines) {
    auto rtf = std::make_unique<TOpnameRtf>();
    TOpnameRtf& r = *rtf;
    e->Rtf = std::move(rtf);
    e->Uitvoersoort = usRtf;
    e->ValutaAfdruk = false;
    VoegKopRegelToe("Blad ###");
    VoerAfdrukUit([&] {
        EXPECT_EQ(MaxopPagina(), 68 - 8);  // the RTF reserve of 8 lines
        SchrijfLabelBedrag("Label", 31, 5);
        SchrijfKleineWitregel();
        EindeBlok();
        KleinLettertypeAan();
        EXPECT_EQ(e->NormaalFont.Grootte, 8);
        EindePagina();
        SchrijfRegel(Codes("#24Vet"));
        EindeBlok();
        KleinLettertypeUit();
    });
    EXPECT_EQ(e->Paginanummer, 0);
    EXPECT_EQ(r.Aanroepen,
              (std::vector<AnsiString>{
                  "StartDocument geheugen",
                  "NieuweRegel", "Veld 'Label                         ' 0 5-34",
                  "Veld '          5' 1 35-45", "SchrijfRegel",
                  "NieuweRegel", "KleineWitregel",
                  "KleinLettertypeAan",
                  "\\page",
                  "NieuweRegel", "Code 24", "Veld 'Vet' 0 5-7", "SchrijfRegel",
                  "KleinLettertypeUit",
                  "Koptekst 1 eerste 4", "SluitDocument"}));
}

TEST_F(Uitvoer, RtfPageFieldCountsAsThreeRightAlignedColumns) {
    auto rtf = std::make_unique<TOpnameRtf>();
    TOpnameRtf& r = *rtf;
    e->Rtf = std::move(rtf);
    e->Uitvoersoort = usRtf;
    // A header line with its "###" replaced by the PAGE field, as the back-end renders it.
    e->TekenRegel("    " + Codes("#2#14Blad ") + RtfPaginaVeld + Codes("#15"));
    ASSERT_EQ(r.Aanroepen.size(), 3u);
    // First column 5; "Blad " and three columns for the number: last column 5 + 5 + 3 - 1 = 12.
    EXPECT_EQ(r.Aanroepen[1], "Veld 'Blad " + RtfPaginaVeld + "' 1 5-12");
}

TEST_F(Uitvoer, RtfToAFileOpensTheEditorFile) {
    auto rtf = std::make_unique<TOpnameRtf>();
    rtf->Bestand = true;
    e->Rtf = std::move(rtf);
    e->Uitvoersoort = usRtf;
    e->Uitvoerbestand = Pad("uit.rtf");
    e->TekstModus = true;
    VoerAfdrukUit([&] { EXPECT_FALSE(e->TekstModus); });
    EXPECT_EQ(Lees(map / "uit.rtf"), "{\\rtf1\r\n}\r\n");
    EXPECT_EQ(e->GetalStreepTeken, '~');
}

// ---- preview lists

TEST_F(Uitvoer, PreviewListsOfTwoParts) {
    ZetSchermLijst();
    e->BovenMarge = 0;
    VoerAfdrukUit([] {
        for (int i = 0; i < 70; ++i) SchrijfRegel("a");
        EindeBlok();
    });
    ++e->Formuliernummer;  // as the part dispatcher does after every part
    e->PaginaKolommen = 113;
    e->Uitvoerbestand = "/map/deel twee.txt";
    VoerAfdrukUit([] {
        KleinLettertypeAan();
        SchrijfRegel("b");
        EindeBlok();
    });
    KleinLettertypeUit();
    const auto& p = e->SchermPaginas;
    ASSERT_EQ(p.size(), 4u);  // the dummy and three pages
    EXPECT_EQ(p[0].Props, nullptr);
    EXPECT_EQ(p[1].Sleutel, "1");
    EXPECT_EQ(p[2].Sleutel, "1");
    EXPECT_EQ(p[3].Sleutel, "2");
    // Part 1: 68 lines a page, 64 usable (68 - OnderMarge 4); no blank line to split at.
    EXPECT_EQ(p[1].Props->EersteRegel, 1);
    EXPECT_EQ(p[2].Props->EersteRegel, 1 + 68);
    // Page 2 holds the other 6 lines, padded to 68 when the job closes.
    EXPECT_EQ(p[3].Props->EersteRegel, 1 + 68 + 68);
    EXPECT_FALSE(p[2].Props->KleinLettertype);
    EXPECT_EQ(p[2].Props->PaginaKolommen, 77);
    // Part 2 in small print on 113 columns: 8 points give 13-pixel lines, 1092 div 13 = 84 a page.
    EXPECT_TRUE(p[3].Props->KleinLettertype);
    EXPECT_EQ(p[3].Props->PaginaKolommen, 113);
    EXPECT_EQ(p[3].Props->Bestandsnaam, "deel twee.txt");
    EXPECT_EQ(e->SchermRegels.size(), 1u + 68 + 68 + 84);
    EXPECT_EQ(e->SchermRegels[1 + 68 + 68], "    \x02\x0E" "b\x0F");
    // A new preview empties the lists first.
    e->NieuwScherm = true;
    VoerAfdrukUit([] {});
    EXPECT_EQ(e->SchermPaginas.size(), 1u);
    EXPECT_EQ(e->SchermRegels.size(), 1u);
    EXPECT_EQ(e->Formuliernummer, 1);
}

TEST_F(Uitvoer, AnotherModeStopsCollecting) {
    ZetSchermLijst();
    e->Uitvoersoort = usPrinter;
    VoerAfdrukUit([] {});
    EXPECT_FALSE(e->NaarSchermLijst);
}

// ---- drawing

TEST_F(Uitvoer, ColumnGeometryRoundsHalvesToEven) {
    e->KolomPixels = 7.5L;
    EXPECT_EQ(KolomNaarX(2), 9);        // Round(7.5) + 1 = 8 + 1
    EXPECT_EQ(KolomNaarX(4), 23);       // Round(22.5) + 1 = 22 + 1
    EXPECT_EQ(KolomEindeNaarX(3), 22);  // Round(22.5)
    EXPECT_EQ(KolomNaarX(1), 1);
    EXPECT_EQ(KolomEindeNaarX(1), 8);   // Round(7.5)
}

TEST_F(Uitvoer, FieldsOnThePrinterCanvas) {
    e->Uitvoersoort = usPrinter;
    VoerAfdrukUit([&] {
        EXPECT_EQ(e->KolomPixels, 42);
        EXPECT_EQ(e->RegelHoogte, 100);
        EXPECT_EQ(e->PenBreedte, 6);  // 100 div 16
        e->ValutaAfdruk = false;
        SchrijfLabelBedrag("Label", 31, 1234567);
        SchrijfRegel(CentreerTekst("mid"));
        SchrijfRegel(Gearceerd(LinksVeld("grijs", 5)));
        SchrijfRegel(StreepVeld());
        SchrijfRegel(VulVeld('-', 3) + VulVeld('=', 3) + VulVeld('*', 3));
        EindeBlok();
    });
    ASSERT_EQ(printer->Paginas.size(), 1u);
    const auto& a = printer->Paginas[0];
    std::vector<TCanvasActie> teksten, lijnen, vlakken;
    for (const auto& x : a) {
        if (x.Wat == TCanvasActie::Tekst) teksten.push_back(x);
        if (x.Wat == TCanvasActie::Lijn) lijnen.push_back(x);
        if (x.Wat == TCanvasActie::Vlak) vlakken.push_back(x);
    }
    ASSERT_EQ(teksten.size(), 5u);
    // Top margin of 4 lines: the first line at y 400. The label at column 5: x = Round(4 x 42) + 1.
    EXPECT_EQ(teksten[0].Inhoud, "Label");
    EXPECT_EQ(teksten[0].X1, 169);
    EXPECT_EQ(teksten[0].Y1, 400);
    EXPECT_EQ(teksten[0].Grijs, 255);
    // The amount in columns 35 to 45 ends at the right edge of column 45: Round(45 x 42) = 1890.
    EXPECT_EQ(teksten[1].Inhoud, "1.234.567");
    EXPECT_EQ(teksten[1].X2 - 1, 1890);
    // Centred in columns 42 to 44 (37 blanks and the margin before it): (1848 - 1723 + 1 - 126) div 2 = 0.
    EXPECT_EQ(teksten[2].Inhoud, "mid");
    EXPECT_EQ(teksten[2].X1, 1723);
    EXPECT_EQ(teksten[2].Y1, 500);
    // Shaded: the field and the leading above it in the grey of 224, the text on that grey.
    EXPECT_EQ(teksten[3].Grijs, 224);
    ASSERT_EQ(vlakken.size(), 2u);
    EXPECT_EQ(vlakken[0].Y1, 600);
    EXPECT_EQ(vlakken[0].Y2, 700);
    EXPECT_EQ(vlakken[0].X1, 169);
    EXPECT_EQ(vlakken[0].X2, 379);  // right edge of column 9, Round(9 x 42) = 378, exclusive
    // Under an amount in style 1: two thin lines, at the top and two pen widths below it.
    ASSERT_EQ(lijnen.size(), 4u);
    EXPECT_EQ(lijnen[0].Y1, 700);
    EXPECT_EQ(lijnen[1].Y1, 712);
    EXPECT_EQ(lijnen[1].Breedte, 6);
    // "-" at half the line height, "=" twice as thick; any other character repeated as text.
    EXPECT_EQ(lijnen[2].Y1, 850);
    EXPECT_EQ(lijnen[3].Breedte, 12);
    EXPECT_EQ(teksten[4].Inhoud, "**");  // (Round(13 x 42) - (Round(10 x 42) + 1)) div 42 = 125 div 42
}

TEST_F(Uitvoer, ALongFieldPushesTheNextOneAndYesNoWordsEndAlike) {
    e->Uitvoersoort = usPrinter;
    VoerAfdrukUit([&] {
        // Planned at 5 columns, "abcdefghij" takes 10: the right field after it starts at column 11.
        StuurRegel(LinksUitlijnen("abcdefghij", 5) + RechtsVeld("x", 3));
        for (bool ja : {true, false}) StuurRegel(RechtsUitlijnen(JaNeeTekst(ja), 11));
        StuurRegel(RechtsUitlijnen(e->NvtTekst, 11));
    });
    const auto& a = printer->Paginas.at(0);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[1].X2 - 1, KolomEindeNaarX(13));
    // "Ja " keeps the width of its blank: the three words end at the same x.
    EXPECT_EQ(a[2].Inhoud, "Ja ");
    EXPECT_EQ(a[2].X2, a[3].X2);
    EXPECT_EQ(a[3].X2, a[4].X2);
    EXPECT_EQ(a[4].X2 - 1, KolomEindeNaarX(11));
}

// A field drawn wider than its column on the page is told where it harms: into the next text of its line
// or past the page's 81 columns (the margin of 4 and 77), by more than a quarter of a column (10 pixels).
// With the fixed metrics a column is 42 printer pixels and a 14-point character 14 x 600 / 144 = 58.
TEST_F(Uitvoer, AFieldDrawnIntoItsNeighbourOrPastThePageIsReported) {
    std::vector<TVeldBuitenKolom> gemeld;
    const TVeldMelder vorige = ZetVeldMelder([&](const TVeldBuitenKolom& V) { gemeld.push_back(V); });
    e->Uitvoersoort = usPrinter;
    VoerAfdrukUit([&] {
        // Six title characters in six columns: 6 x 58 = 348 pixels from x 1, into "x" at column 7 (x 253).
        StuurRegel(AnsiString(1, pcTitelFont) + LinksVeld("abcdef", 6) + AnsiString(1, pcNormaalFont) + LinksVeld("x", 1));
        // The same title alone on its line harms nothing.
        StuurRegel(AnsiString(1, pcTitelFont) + LinksVeld("abcdef", 6) + AnsiString(1, pcNormaalFont));
        // 82 columns at 42: to x 1 + 3444, past the right edge of column 81, Round(81 x 42) = 3402.
        StuurRegel(LinksVeld(AnsiString(82, 'y'), 82));
        // A label and its amount within their columns.
        e->ValutaAfdruk = false;
        StuurRegel(LinksVeld("Label", 30) + BedragVeld(1234567));
    });
    ZetVeldMelder(vorige);
    ASSERT_EQ(gemeld.size(), 2u);
    EXPECT_EQ(gemeld[0].Tekst, "abcdef");
    EXPECT_EQ(gemeld[0].Buur, "x");
    EXPECT_EQ(gemeld[0].EersteKolom, 1);
    EXPECT_EQ(gemeld[0].LaatsteKolom, 6);
    EXPECT_EQ(gemeld[0].Links, 1);
    EXPECT_EQ(gemeld[0].Rechts, 252);
    EXPECT_EQ(gemeld[0].TekstLinks, 1);
    EXPECT_EQ(gemeld[0].TekstRechts, 349);
    EXPECT_EQ(gemeld[1].Tekst, AnsiString(82, 'y'));
    EXPECT_TRUE(gemeld[1].Buur.empty());
    EXPECT_EQ(gemeld[1].TekstRechts, 1 + 82 * 42);
}

TEST_F(Uitvoer, AnRtfDocumentThatCannotStartClosesTheOutput) {
    struct Kapot : TOpnameRtf {
        void StartDocument(TTekstbestand*) override { throw rt::EInOutError("Schijf vol", 112); }
    };
    auto rtf = std::make_unique<Kapot>();
    rtf->Bestand = true;
    e->Rtf = std::move(rtf);
    e->Uitvoersoort = usRtf;
    e->Uitvoerbestand = Pad("kapot.rtf");
    bool liep = false;
    EXPECT_THROW(VoerAfdrukUit([&] { liep = true; }), rt::EInOutError);
    EXPECT_FALSE(liep);
    EXPECT_FALSE(e->Outputopen);
    EXPECT_FALSE(e->AfdrukBezig);
    EXPECT_EQ(e->Tekstbestand, nullptr);
}

TEST_F(Uitvoer, PlainTextCanvasLines) {
    e->Uitvoersoort = usPrinter;
    e->TekstModus = true;
    VoerAfdrukUit([&] {
        StuurRegel(Codes("#2#14ab#7c··#15"));
        StuurRegel("");
        StuurRegel(Codes("#2#14x#15"));
    });
    const auto& a = printer->Paginas.at(0);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].Inhoud, "abc");
    EXPECT_EQ(a[0].X1, 0);
    EXPECT_EQ(a[0].Y1, 0);
    // The empty line drew nothing but moved the pen.
    EXPECT_EQ(a[1].Inhoud, "x");
    EXPECT_EQ(a[1].Y1, 200);
}

TEST_F(Uitvoer, FontCodesOnTheCanvas) {
    e->Uitvoersoort = usPrinter;
    e->Kop1Font.Vet = true;
    VoerAfdrukUit([&] {
        // Bold off does not undo the bold of a font that is bold itself.
        StuurRegel(Codes("#29#2#14a#15#25#2#14b#15#28#24#2#14c#15#25#2#14d#15#20#22#2#14e#15"));
    });
    const auto& a = printer->Paginas.at(0);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_TRUE(a[0].Lettertype.Vet);
    EXPECT_TRUE(a[1].Lettertype.Vet);
    EXPECT_TRUE(a[2].Lettertype.Vet);
    EXPECT_FALSE(a[3].Lettertype.Vet);
    EXPECT_TRUE(a[4].Lettertype.Cursief);
    EXPECT_TRUE(a[4].Lettertype.Onderstreept);
    EXPECT_EQ(a[4].Lettertype.Grootte, 10);
}

TEST_F(Uitvoer, SmallBlankLineMovesAThird) {
    e->Uitvoersoort = usPrinter;
    VoerAfdrukUit([&] {
        StuurRegel(KleineWitregelTekst);
        EXPECT_EQ(e->PenY, 33);
        StuurRegel("");
        EXPECT_EQ(e->PenY, 133);
    });
}

// ---- bad input

TEST_F(Uitvoer, AnyBytesThroughEveryOutputWithoutFault) {
    std::mt19937 kans(20);
    std::vector<AnsiString> regels;
    for (int i = 0; i < 200; ++i) {
        AnsiString r(static_cast<size_t>(kans() % 300), '\0');
        for (char& c : r) c = static_cast<char>(kans() % 256);
        regels.push_back(r);
    }
    AnsiString lang(5000, 'x');
    for (size_t i = 0; i < lang.size(); i += 7) lang[i] = static_cast<char>(i % 32);
    regels.push_back(lang);
    regels.push_back(LinksVeld("breed", 3000) + BedragVeldMetLengte(500, 7));
    regels.push_back(AnsiString(5000, pcVeldBegin));
    regels.push_back(AnsiString(5000, pcVeldEinde));
    const auto inhoud = [&] {
        for (const auto& r : regels) {
            SchrijfRegel(r);
            if (kans() % 5 == 0) EindeBlok();
            AfdrukEngine().StuurRegel(r);
        }
        EindeBlok();
    };
    auto rtf = std::make_unique<TOpnameRtf>();
    e->Rtf = std::move(rtf);
    ZetSchermLijst();
    // Random bytes draw texts anywhere: the check of fields against their columns has nothing to say here.
    const TVeldMelder melder = ZetVeldMelder(nullptr);
    for (uint8_t modus : {usScherm, usPrinter, usTekst, usRtf}) {
        e->Uitvoersoort = modus;
        e->NaarSchermLijst = false;
        e->Uitvoerbestand = Pad("willekeurig.txt");
        antwoord = mrYes;
        EXPECT_NO_THROW(VoerAfdrukUit(inhoud)) << int(modus);
        EXPECT_FALSE(e->Afgebroken) << int(modus);
    }
    ZetVeldMelder(melder);
    EXPECT_EQ(Teksten(), std::vector<AnsiString>{});
}

TEST_F(Uitvoer, AFontOfNoSizeDividesByNothing) {
    e->NormaalFont.Grootte = 0;
    e->Uitvoersoort = usPrinter;
    VoerAfdrukUit([&] {
        EXPECT_GE(e->RegelHoogte, 1);
        EXPECT_GE(e->KolomPixels, 1);
        EXPECT_GE(e->RegelsPerPagina, 1);
        SchrijfRegel("x");
        EindeBlok();
    });
    ZetSchermLijst();
    e->NormaalFont.Grootte = -4;
    VoerAfdrukUit([&] {
        EXPECT_GE(e->RegelHoogte, 1);
        SchrijfRegel("y");
        EindeBlok();
    });
}

}  // namespace
