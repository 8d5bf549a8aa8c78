// Device metrics: the printer measured (or the 600-dpi A4 page in its place), the column width, line
// height and lines per page from the normal font, the preview scaled by the zoom, the fonts on the
// output canvas, the printer prepared for a document and small print.
#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Rounding.h"
#include "print/AfdrukEngine.h"
#include "print/VasteMaatCanvas.h"

using rt::AnsiString;

namespace {

AnsiString MaatGetal(long long n) { return std::to_string(n); }

// a x b div c with a 64-bit product; 0 for c of 0.
int MaalDeel(long long a, long long b, long long c) {
    if (c == 0) return 0;
    // Integer division cuts toward zero: 4687 printer pixels at 600 dpi on a 96 ppi screen are
    // 4687 x 96 / 600 = 749, not 750. The clamp keeps the narrowing to int in range.
    const long long r = a * b / c;
    return static_cast<int>(std::clamp<long long>(r, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Halves go to the even neighbour, so 2.5 gives 2 and 7.5 gives 8. Infinity and NaN give 0, and
// the clamp comes before the cast because casting an out-of-range value to int is undefined.
int AfrondenInt(long double x) {
    if (!std::isfinite(x)) return 0;
    x = std::clamp<long double>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return static_cast<int>(rt::roundHalfEven(x));
}

int Afkappen(long double x) {
    if (!std::isfinite(x)) return 0;
    return static_cast<int>(std::clamp<long double>(std::trunc(x), std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

bool Bevat(const std::vector<AnsiString>& Lijst, const AnsiString& Naam) {
    return std::any_of(Lijst.begin(), Lijst.end(), [&](const AnsiString& n) { return rt::sameText(n, Naam); });
}

}  // namespace

TPrinterApparaat* TAfdrukEngine::PrintApparaat() {
    return Uitvoersoort == usPdf ? PdfApparaat.get() : Printer.get();
}

TPrinterApparaat* TAfdrukEngine::MeetApparaat() {
    if (Uitvoersoort == usPdf) return PdfApparaat.get();
    if (Uitvoersoort == usPrinter) return Printer.get();
    // The preview and RTF measure the chosen printer; without one the PDF page is the same on every
    // machine, and its absence is no error.
    bool aanwezig = false;
    // A printer that throws when asked for its presence counts as absent, so the preview and RTF
    // can still be measured on the PDF device.
    try {
        aanwezig = Printer && Printer->Aanwezig();
    } catch (const std::exception&) {
    }
    return aanwezig ? Printer.get() : PdfApparaat.get();
}

// The result is not null: an unset factory and a factory that returns nothing both end in the
// fixed-measure canvas, so callers use it without a check.
std::unique_ptr<TAfdrukCanvas> TAfdrukEngine::MaakMeetCanvas(int Ppi) {
    if (MeetCanvas)
        if (auto canvas = MeetCanvas(Ppi)) return canvas;
    return std::make_unique<TVasteMaatCanvas>(Ppi);
}

// Columns count from 1. The product is rounded, not the column width, so rounding errors do not
// add up along the line. A column starts one pixel after the end of the one before: at 7.5 pixels
// per column, column 1 ends at 8 and column 2 starts at 9.
int TAfdrukEngine::KolomNaarX(int Kolom) const {
    return AfrondenInt(static_cast<long double>(Kolom - 1) * KolomPixels) + 1;
}

int TAfdrukEngine::KolomEindeNaarX(int Kolom) const {
    return AfrondenInt(static_cast<long double>(Kolom) * KolomPixels);
}

// Does nothing while no output is open. The device is measured first, because both the preview's
// size and the global line metrics are derived from Maten.
void TAfdrukEngine::ZetUitvoerMaten() {
    if (!Outputopen) return;
    BepaalPrinterMaten();
    if (Uitvoersoort == usScherm) {
        const long double z = EffectieveZoom / 100;
        const int breedte = Afkappen(Maten.SchermBreedte * z), hoogte = Afkappen(Maten.SchermHoogte * z);
        const int offsetX = Afkappen(Maten.SchermOffsetX * z), offsetY = Afkappen(Maten.SchermOffsetY * z);
        if (!SchermVenster || !SchermBeeld) throw EVitFouten("SchermAf niet aanwezig!");
        // The window gets the margin on both sides of the page, while the page image itself is
        // placed one margin in from the left and top.
        if (Melder) Melder->SchermGrootte(SchermVenster, breedte + 2 * offsetX, hoogte + 2 * offsetY);
        SchermBeeld->Plaats(offsetX, offsetY, breedte, hoogte);
        // The canvas must be set before the metrics are computed below, since that step also
        // selects the normal font for output.
        OutputCanvas = &SchermBeeld->Canvas();
    }
    // RTF takes its measures from the twips in Maten and needs no pixel metrics or canvas font.
    if (Uitvoersoort != usRtf) BerekenGlobalePrintervariabelen();
}

// Fills Maten and RegelsPerPagina from the device and the current NormaalFont, so it has to run
// again whenever that font changes size. The zoom plays no part here; BerekenSchermWaarden applies
// it afterwards.
void TAfdrukEngine::BepaalPrinterMaten() {
    TApparaatMaten& m = Maten;
    TPrinterApparaat* apparaat = MeetApparaat();

    // 1. The 600-dpi A4 page, turned with the printer.
    bool liggend = false;
    // A device that cannot tell its orientation is taken as portrait.
    try {
        liggend = apparaat && apparaat->Liggend();
    } catch (const std::exception&) {
    }
    TPrinterMeting p;
    if (liggend) std::swap(p.Breedte, p.Hoogte);
    const TPrinterMeting terugval = p;

    // 2. The printer's own measures.
    if (PrinterPapierGebruiken && apparaat) {
        try {
            TPrinterMeting g;
            try {
                g = apparaat->Meet();
            } catch (const std::exception& e) {
                throw EVitFouten(AnsiString("Kon Printer Device Context niet maken:\r\n") + e.what());
            }
            // The measures are checked in g before they replace p, so a bad value never reaches
            // the divisions by resolution further down. Resolutions of exactly 72 and 10000 are
            // accepted.
            if (g.ResolutieY < 72 || g.ResolutieY > 10000) throw EVitFouten("PrinterYResolutie: " + MaatGetal(g.ResolutieY));
            if (g.ResolutieX < 72 || g.ResolutieX > 10000) throw EVitFouten("PrinterXResolutie: " + MaatGetal(g.ResolutieX));
            if (g.OffsetX < 0) throw EVitFouten("PrinterXmarge: " + MaatGetal(g.OffsetX));
            if (g.OffsetY < 0) throw EVitFouten("PrinterYmarge: " + MaatGetal(g.OffsetY));
            p = g;
        } catch (const std::exception& e) {
            // Switching the setting off keeps later calls, such as those for small print, on the
            // fixed page without showing the same error again.
            PrinterPapierGebruiken = false;
            p = terugval;
            ToonFout(AnsiString("Fout bij ophalen gegevens printer:\r\n") + e.what() +
                     "\r\n\r\nGa naar in menu Bestand naar Afdrukinstellingen, \r\nen verwijder het vinkje bij \r\n"
                     "\"De papierafmetingen van de printer gebruiken\"");
        }
    }
    m.PrinterResolutieX = p.ResolutieX;
    m.PrinterResolutieY = p.ResolutieY;
    m.PrinterOffsetX = p.OffsetX;
    m.PrinterOffsetY = p.OffsetY;
    m.PrinterBreedte = p.Breedte;
    m.PrinterHoogte = p.Hoogte;
    const int ppi = SchermPpi > 0 ? SchermPpi : 96;
    m.SchermResolutie = ppi;

    // 3. Line height and leading of the normal font on the screen.
    {
        auto scherm = MaakMeetCanvas(ppi);
        scherm->ZetLettertype(NormaalFont);
        int hoogte = 0, leading = 0;
        if (scherm->TekstMaten(hoogte, leading)) {
            m.SchermLeading = leading;
            m.SchermRegelHoogte = hoogte + leading;
        } else {
            // Without font measures from the canvas, the leading is the extra height of an
            // accented capital over a plain one, and the line height is that of a text with both
            // an accent and descenders.
            m.SchermLeading = scherm->TekstHoogte("\xC5") - scherm->TekstHoogte("A");
            m.SchermRegelHoogte = scherm->TekstHoogte("\xC5p)j");
        }
        // A font of no size must not stop the page from being laid out.
        m.SchermLeading = std::max(0, m.SchermLeading);
        // The minimum of 1 also protects the integer division that gives RegelsPerPagina in step
        // 6.
        m.SchermRegelHoogte = std::max(1, m.SchermRegelHoogte);
    }

    // 4. The column width at the printer's resolution.
    {
        auto printer = MaakMeetCanvas(p.ResolutieY);
        printer->ZetLettertype(NormaalFont);
        // The difference between two digits and one is the advance of a single digit, free of any
        // fixed extra width around the text. Widths of 94 and 48 give a column of 46 pixels.
        m.PrinterKolomBreedte = std::max(1, printer->TekstBreedte("88") - printer->TekstBreedte("8"));
    }

    // 5. Twips for RTF.
    m.RtfOffsetX = MaalDeel(p.OffsetX, 1440, p.ResolutieX);
    m.RtfOffsetY = MaalDeel(p.OffsetY, 1440, p.ResolutieY);
    m.RtfKolomBreedte = AfrondenInt(m.PrinterKolomBreedte * 1440 / p.ResolutieX);
    // The line height was measured in screen pixels, so it is converted with the screen's
    // resolution and not the printer's: 16 pixels at 96 ppi are 240 twips.
    m.RtfRegelHoogte = MaalDeel(m.SchermRegelHoogte, 1440, ppi);

    // 6. Screen pixels and the lines of a page.
    m.SchermBreedte = MaalDeel(p.Breedte, ppi, p.ResolutieX);
    m.SchermHoogte = MaalDeel(p.Hoogte, ppi, p.ResolutieY);
    m.SchermOffsetX = MaalDeel(p.OffsetX, ppi, p.ResolutieX);
    m.SchermOffsetY = MaalDeel(p.OffsetY, ppi, p.ResolutieY);
    // Only whole lines count: a page of 1092 screen pixels with lines of 16 holds 68. As both
    // values are unzoomed, scaling the preview does not move the page breaks.
    RegelsPerPagina = m.SchermHoogte / m.SchermRegelHoogte;
    // Kept as a fraction: 46 printer pixels at 600 dpi are 7.36 screen pixels at 96 ppi, and
    // cutting that to 7 would lose almost 28 pixels over 77 columns.
    m.SchermKolomBreedte = static_cast<long double>(ppi) * m.PrinterKolomBreedte / p.ResolutieX;

    // 7. Line height and leading in printer pixels.
    m.PrinterRegelHoogte = std::max(1, MaalDeel(m.SchermRegelHoogte, p.ResolutieY, ppi));
    m.PrinterLeading = MaalDeel(m.SchermLeading, p.ResolutieY, ppi);
}

// Starts from the unzoomed values in Maten each time, so repeated calls do not scale twice. At an
// effective zoom of 80 a line of 16 pixels becomes 12, and the column width stays a fraction.
void TAfdrukEngine::BerekenSchermWaarden() {
    const long double z = EffectieveZoom / 100;
    KolomPixels = std::max<long double>(1, z * Maten.SchermKolomBreedte);
    RegelHoogte = std::max(1, Afkappen(Maten.SchermRegelHoogte * z));
    ArceerMarge = std::max(0, Afkappen(Maten.SchermLeading * z));
}

void TAfdrukEngine::BerekenGlobalePrintervariabelen() {
    switch (Uitvoersoort) {
    case usScherm: BerekenSchermWaarden(); break;
    case usPrinter:
    case usPdf:
        KolomPixels = Maten.PrinterKolomBreedte;
        RegelHoogte = std::max(1, Maten.PrinterRegelHoogte);
        ArceerMarge = Maten.PrinterLeading;
        break;
    case usRtf: return;
    default: ToonFout("Foute aanroep van BerekenGlobalePrintervariabelen"); return;
    }
    ZetUitvoerLettertype(NormaalFont);
    // Selecting the font may have changed EffectieveZoom, because the preview uses whole point
    // sizes within limits. The second pass makes columns and lines fit the font really chosen.
    if (Uitvoersoort == usScherm) BerekenSchermWaarden();
    // The pen follows the final line height: a line of 100 pixels gives 6, or 10 with a bold
    // normal font.
    PenBreedte = std::max(1, RegelHoogte / (NormaalFont.Vet ? 10 : 16));
}

// In the preview the size is zoomed, cut to whole points and held between 5 and 16, and
// EffectieveZoom is worked back from the result. A 10-point font at zoom 75 becomes 7 points with
// an effective zoom of 70; at zoom 200 it becomes 16 points and Zoom itself drops to 160. The
// small addition keeps a product just under a whole number from losing a point.
void TAfdrukEngine::ZetUitvoerLettertype(const TLettertype& Font) {
    TLettertype f = Font;
    if (Uitvoersoort == usScherm) {
        const int grootte = Afkappen(Font.Grootte * static_cast<long double>(Zoom) / 100 + 0.0001L);
        const int begrensd = std::clamp(grootte, 5, 16);
        // A font of size 0 leaves the zoom as it was, which avoids a division by zero, and is
        // still drawn at 5 points.
        if (Font.Grootte > 0) {
            EffectieveZoom = static_cast<long double>(begrensd) / Font.Grootte * 100;
            if (begrensd != grootte) Zoom = Afkappen(EffectieveZoom + 0.0001L);
        }
        f.Grootte = begrensd;
    }
    huidigFont_ = f;
    fontVet_ = Font.Vet;
    fontCursief_ = Font.Cursief;
    ZetCanvasLettertype();
}

bool TAfdrukEngine::OpenPrinterOutput() {
    TPrinterApparaat* apparaat = PrintApparaat();
    try {
        if (!apparaat) throw EPrinter("Er is geen printer");
        // 1.
        if (apparaat->Bezig()) apparaat->BreekAf();
        // Orientation and copies are read before ResetPrinter chooses the printer again, and put
        // back afterwards, so the user's settings carry over to the new choice.
        const bool liggend = apparaat->Liggend();
        const int kopieen = apparaat->Kopieen();
        // 2. The PDF device was made the printer by the PDF writer just before.
        if (Uitvoersoort != usPdf && !ResetPrinter()) return false;
        // 3.
        if (apparaat->OndersteuntOrientatie()) apparaat->ZetLiggend(liggend);
        apparaat->ZetKopieen(kopieen);
        // 4.
        if (!KiesPrinterLettertype(apparaat->Lettertypen(), NormaalFont.Naam.substr(0, 40))) return false;
        // 5.
        apparaat->BeginDocument(AfdrukTitel);
        if (apparaat->Bezig()) {
            if (Melder) Melder->PrintenGestart(MeldVenster);
            PenX = 0;
            PenY = 0;
            OutputCanvas = &apparaat->Canvas();
            ZetUitvoerMaten();
        }
        return true;
    } catch (const std::exception& e) {
        // 6.
        try {
            // Breaking off can fail too; that second error is swallowed so that the user is told
            // the first one.
            if (apparaat && apparaat->Bezig()) apparaat->BreekAf();
        } catch (const std::exception&) {
        }
        OutputCanvas = nullptr;
        // This is also sent when the failure came before PrintenGestart, so a melder must accept
        // an end without a start.
        if (Melder) Melder->PrintenGeeindigd(MeldVenster, false);
        // The log keeps the routine for the office's support; the user reads what did not happen and why.
        ToonFout(AnsiString("Fout in OpenPrinterOutput: ") + e.what(), true);
        ToonMelding(AnsiString(Uitvoersoort == usPdf ? "Het pdf-bestand kan niet worden gemaakt."
                                                     : "Er kan niet worden afgedrukt.") +
                        "\r\n" + e.what(),
                    mtError, mbOK, 0);
        return false;
    }
}

// Expects a registered device; OpenPrinterOutput checks that before calling.
bool TAfdrukEngine::ResetPrinter() {
    TPrinterApparaat* apparaat = PrintApparaat();
    try {
        const AnsiString naam = apparaat->Gekozen();
        const std::vector<AnsiString> printers = apparaat->Printers();
        // Without any printer there is nothing to choose again: starting the document tells why.
        if (naam.empty()) return true;
        if (Bevat(printers, naam)) {
            apparaat->Kies(naam);
            return true;
        }
        // The default printer is chosen before the question, so that the message names the printer
        // really set. It stays chosen when the user aborts.
        apparaat->Kies(apparaat->Standaard());
        return ToonMelding("De gekozen printer (" + naam + ") is niet beschikbaar.\r\nAfgedrukt wordt op " +
                               apparaat->Gekozen(),
                           mtWarning, mbOK | mbAbort, 0) != mrAbort;
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout in ResetPrinter\r\n") + e.what());
        return false;
    }
}

// The list is a copy because it may be filled with the fallbacks here. Fallbacks are tried in the
// order of ReserveLettertypen, not of the printer: if only Verdana and Tahoma are present, Tahoma
// is taken.
bool TAfdrukEngine::KiesPrinterLettertype(std::vector<AnsiString> Lettertypen, const AnsiString& Naam) {
    AnsiString melding;
    bool vervangen = false;
    if (Lettertypen.empty()) {
        melding = "Geen enkel lettertype gevonden. \r\nIs er een printer aangesloten?";
        Lettertypen.assign(ReserveLettertypen.begin(), ReserveLettertypen.end());
        // The user is told in any case; the font used is the requested one when it is a fallback.
        vervangen = true;
    } else {
        melding = "Het gekozen lettertype " + Naam + " is niet beschikbaar. ";
    }
    AnsiString nieuw = Naam;
    if (!Bevat(Lettertypen, Naam)) {
        vervangen = true;
        nieuw.clear();
        for (const AnsiString& reserve : ReserveLettertypen)
            if (Bevat(Lettertypen, reserve)) {
                nieuw = reserve;
                break;
            }
        // The list cannot be empty at this point, since an empty one was filled with the fallbacks
        // above.
        if (nieuw.empty()) nieuw = Lettertypen.front();
    }
    if (!vervangen) return true;
    if (ToonMelding(melding + "\r\nAls lettertype wordt gebruikt " + nieuw, mtWarning, mbOKCancel, 0) != mrOk)
        return false;
    // Renamed only after the user agreed, so a refusal leaves the font untouched.
    NormaalFont.Naam = nieuw;
    return true;
}

// Chooses the typeface of text output by what the printer offers, and the left margin text with
// it. A printer that is missing or cannot list its fonts leaves the list empty and ends in the
// last branch, with no typeface name and no margin text.
void TAfdrukEngine::ControleerTekstLettertype() {
    std::vector<AnsiString> printer, scherm;
    try {
        if (Printer) printer = Printer->Lettertypen();
    } catch (const std::exception& e) {
        DebugMelding(AnsiString("ControleerTekstLettertype: ") + e.what());
    }
    if (Hooks.SchermLettertypen) scherm = Hooks.SchermLettertypen();
    if (Bevat(printer, "Courier New")) {
        TekstLettertype = "Courier New";
        MargeTekst = AnsiString(9, ' ');
    } else if (Bevat(printer, "Courier")) {
        TekstLettertype = "Courier";
        BovenMarge = 2;
        OnderMarge = 0;
        MargeTekst = AnsiString(2, ' ');
    } else {
        TekstLettertype.clear();
        MargeTekst.clear();
        BovenMarge = 2;
        OnderMarge = 0;
    }
    // Shown at most once per engine, and only when neither the screen nor the printer has the
    // font.
    if (!Bevat(scherm, "Courier New") && !Bevat(printer, "Courier New") && !tekstLettertypeGewaarschuwd_) {
        tekstLettertypeGewaarschuwd_ = true;
        ToonMelding("Het lettertype \"Courier New\" is niet meer op uw PC aanwezig.\r\n"
                    "Voor een optimale afdruk dient u dit lettertype opnieuw te\r\n"
                    "installeren vanaf de Windows-CD",
                    mtWarning, mbOK, 0);
    }
}

// Replaces the whole font, so any bold, italic or other style set on it before is lost.
void TAfdrukEngine::ZetTekstLettertype(TLettertype& Font) const { Font = TLettertype{TekstLettertype, 10}; }

// The flag makes a second call harmless: the size drops by 2 points once, and a single
// KleinLettertypeUit restores it. The size must change before ZetUitvoerMaten, which measures
// NormaalFont and so also recalculates the lines per page.
void TAfdrukEngine::KleinLettertypeAan() {
    if (TekstModus || Uitvoersoort == usTekst || KleinLettertype) return;
    NormaalFont.Grootte -= 2;
    KleinLettertype = true;
    if (Outputopen) ZetUitvoerMaten();
    if (Uitvoersoort == usRtf && Rtf) Rtf->KleinLettertypeAan();
}

void TAfdrukEngine::KleinLettertypeUit() {
    if (TekstModus || Uitvoersoort == usTekst || !KleinLettertype) return;
    NormaalFont.Grootte += 2;
    KleinLettertype = false;
    if (Outputopen) ZetUitvoerMaten();
    // The RTF writer is told last, when the twips in Maten already belong to the restored size.
    if (Uitvoersoort == usRtf && Rtf) Rtf->KleinLettertypeUit();
}
