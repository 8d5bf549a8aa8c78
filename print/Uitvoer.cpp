// The print job and its five outputs: opening and closing the output of the mode, the preview lists,
// and how one engine line reaches the canvas, the text file or the RTF back-end.
#include <algorithm>
#include <exception>
#include <utility>

#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"
#include "print/AfdrukEngine.h"
#include "print/Printregelcodes.h"

using rt::AnsiString;

namespace {

AnsiString Tekst(const std::exception& e) { return e.what(); }

// Runs a step that must not stop the closing of the job; what it raises is only traced.
template <class F>
void Stil(F&& f) {
    // Nothing passes this call, not even an exception of an unknown type, so callers can go on
    // with the next closing step.
    try {
        f();
    } catch (const std::exception& e) {
        DebugMelding(AnsiString("Afdrukken: ") + e.what());
    } catch (...) {
        DebugMelding("Afdrukken: onbekende fout");
    }
}

}  // namespace

// Both lists start again with one empty element, so they are not empty after a wipe.
void TAfdrukEngine::WisSchermLijsten() {
    SchermRegels.clear();
    SchermPaginas.clear();
    SchermRegels.emplace_back();
    SchermPaginas.emplace_back();
}

int TAfdrukEngine::MaxopPagina() const {
    // The limit is set when the output opens, so asking for it outside that time is reported as a
    // programming error instead of answered with an old number.
    if (!Outputopen) throw EVitFouten("MaxopPagina aangeroepen terwijl Outputopen false is");
    return maxOpPagina_;
}

// ---- the job

bool TAfdrukEngine::OpenAfdruk() {
    // Jobs do not nest: a second open during a job is refused and leaves the running job alone.
    // AfdrukBezig is set at the very end, after every step that can fail, so a failed opening does
    // not block the next job.
    if (AfdrukBezig) return false;
    WisHeap();
    if (!OpenUitvoer()) return false;
    Paginanummer = 0;
    // The preview is wiped only when a new one was asked for. The flag is cleared here, so later
    // jobs leave the existing pages in place until it is set again.
    if (Uitvoersoort == usScherm && NaarSchermLijst && NieuwScherm) {
        NieuwScherm = false;
        Formuliernummer = 1;
        WisSchermLijsten();
    }
    if (Uitvoersoort != usScherm) NaarSchermLijst = false;
    KopNodig = true;
    PaginaGevuld = false;
    if (Uitvoersoort == usRtf) {
        try {
            // The back-end gets a bare pointer; the file stays owned by the engine, which closes
            // it in SluitUitvoer. Without a file the pointer is null.
            Rtf->StartDocument(rtfNaarBestand_ ? Tekstbestand.get() : nullptr);
        } catch (...) {
            // The content does not run; the output is closed again so that the next job can open.
            Stil([this] { SluitUitvoer(); });
            throw;
        }
    }
    RegelsGebruikt = 0;
    KleineRegels = 0;
    AfdrukBezig = true;
    return true;
}

// Finishing the content and closing the output are tried separately, so a failure in the first
// does not leave the file or printer open. The first error is the one kept, and it goes on to the
// caller after everything is closed.
void TAfdrukEngine::SluitAfdruk() {
    std::exception_ptr fout;
    try {
        // A page without lines is not ended, which avoids an empty last page.
        if (Uitvoersoort == usScherm && PaginaGevuld) EindePagina();
        if (Uitvoersoort == usRtf && Rtf) {
            // At most seven header lines are handed over: a count of 9 gives seven and a negative
            // count gives none.
            std::vector<AnsiString> kop(KopArray.begin(), KopArray.begin() + std::clamp(KopTeller, 0, 7));
            Rtf->SchrijfKoptekst(kop, KopOpEerstePagina, BovenMarge);
            Rtf->SluitDocument();
        }
    } catch (...) {
        fout = std::current_exception();
    }
    try {
        SluitUitvoer();
    } catch (...) {
        if (!fout) fout = std::current_exception();
    }
    // A job that failed to close must not refuse every later job.
    AfdrukBezig = false;
    if (fout) std::rethrow_exception(fout);
}

// Runs a whole job around the given content. If the opening is refused, the content is not run and
// the function simply returns. Once it is open, the job is closed whatever the content does, and
// an error from the content takes precedence over one from the closing.
void TAfdrukEngine::VoerAfdrukUit(const std::function<void()>& Inhoud) {
    try {
        if (!OpenAfdruk()) return;
        std::exception_ptr fout;
        try {
            if (Inhoud) Inhoud();
        } catch (...) {
            fout = std::current_exception();
        }
        try {
            SluitAfdruk();
        } catch (...) {
            if (!fout) fout = std::current_exception();
        }
        // Raised again inside the outer try, so that a printer error from the content or the
        // closing also reaches the handler below. Other errors go straight to the caller without a
        // message here.
        if (fout) std::rethrow_exception(fout);
    } catch (const EPrinter& e) {
        // A document still in progress is broken off before the message appears. AfdrukBezig is
        // cleared afterwards because the error may have come from a step that did not get as far
        // as SluitAfdruk.
        if (TPrinterApparaat* apparaat = PrintApparaat())
            Stil([apparaat] {
                if (apparaat->Bezig()) apparaat->BreekAf();
            });
        ToonMelding(e.message(), mtError, mbOK, e.helpContext());
        AfdrukBezig = false;
        throw;
    }
}

// ---- opening and closing

bool TAfdrukEngine::OpenUitvoer() {
    // These are set before the mode opens its output, and every failing way out below turns
    // Outputopen and the canvas back. Afgebroken starts false, so an abort of the previous job
    // does not swallow the lines of this one.
    Afgebroken = false;
    Outputopen = true;
    OutputCanvas = nullptr;
    int reserve = 3;
    bool open = false;
    try {
        switch (Uitvoersoort) {
        case usScherm: open = OpenSchermOutput(); break;
        case usPrinter: open = OpenPrinterOutput(); break;
        case usTekst: open = OpenTekstOutput(); break;
        case usRtf:
            reserve = 8;
            open = OpenRtfOutput();
            break;
        case usPdf: open = OpenPdfOutput(); break;
        default: open = false;
        }
    } catch (...) {
        Tekstbestand.reset();
        Outputopen = false;
        OutputCanvas = nullptr;
        throw;
    }
    if (!open) {
        // Nothing is left open: a later block outside a job still raises.
        Tekstbestand.reset();
        Outputopen = false;
        OutputCanvas = nullptr;
        // A printer that cannot be opened fails every part the same way: the print dialogs' runs stop at
        // the first instead of telling it once per part.
        if (Uitvoersoort == usPrinter) Afgebroken = true;
        return false;
    }
    // Worked out after the opening, because the mode may change RegelsPerPagina. Text output sets
    // 60 lines: with a bottom margin of 2 the reserve of 3 counts and 57 remain, with a margin of
    // 5 it is 55. The lower bound leaves room for one line under the running header, however small
    // the page.
    maxOpPagina_ = std::max(RegelsPerPagina - std::max(OnderMarge, reserve), KopTeller + 1);
    return true;
}

bool TAfdrukEngine::OpenSchermOutput() {
    // The hook is optional. The wait cursor set here is taken away on success and, in the handler,
    // before the error message is shown.
    if (Hooks.Zandloper) Hooks.Zandloper(true);
    try {
        if (!SchermBeeld) throw EVitFouten("SchermAf niet aanwezig!");
        OutputCanvas = &SchermBeeld->Canvas();
        ZetUitvoerMaten();
        OutputCanvas->Wis();
        PenX = 0;
        PenY = 0;
    } catch (const std::exception& e) {
        if (Hooks.Zandloper) Hooks.Zandloper(false);
        ToonFout("Fout in OpenSchermOutput\r\n" + Tekst(e));
        return false;
    }
    if (Hooks.Zandloper) Hooks.Zandloper(false);
    return true;
}

bool TAfdrukEngine::OpenTekstOutput() {
    TekstModus = true;
    // The running header was built before the job with the printer's margin; a text file has none, so
    // the header starts in the first column like the block lines.
    const AnsiString marge = std::exchange(MargeTekst, AnsiString());
    for (int i = 0; i < std::clamp(KopTeller, 0, static_cast<int>(KopArray.size())); ++i) {
        AnsiString& kop = KopArray[static_cast<size_t>(i)];
        if (!marge.empty() && kop.compare(0, marge.size(), marge) == 0) kop.erase(0, marge.size());
    }
    RegelsPerPagina = 60;
    GetalStreepTeken = '=';
    return OpenTekstbestand("tekstbestand");
}

// Soort is used in the messages only. The question has to come before the file object is made,
// because making it empties an existing file. Answering no returns false without an error message,
// whereas a failure to create the file is shown first.
bool TAfdrukEngine::OpenTekstbestand(const AnsiString& Soort) {
    try {
        if (rt::files::fileExists(Uitvoerbestand) &&
            ToonMelding("Het " + Soort + " is al aanwezig: \r\n" + Uitvoerbestand +
                            "\r\nWilt u dit bestand overschrijven? ",
                        mtConfirmation, mbYesNo, 0) != mrYes)
            return false;
        Tekstbestand = std::make_unique<TTekstbestand>(Uitvoerbestand);
        return true;
    } catch (const std::exception& e) {
        ToonFout("Fout bij openen " + Soort + "\r\n" + Uitvoerbestand + "\r\n" + Tekst(e));
        return false;
    }
}

bool TAfdrukEngine::OpenRtfOutput() {
    if (!Rtf) {
        DebugMelding("OpenRtfOutput: er is geen RTF-uitvoer");
        return false;
    }
    // Remembered for the whole job: OpenAfdruk uses it afterwards to decide whether the back-end
    // is given the file.
    rtfNaarBestand_ = Rtf->NaarBestand();
    if (rtfNaarBestand_) {
        TekstModus = false;
        GetalStreepTeken = '~';
        if (!OpenTekstbestand("editor bestand")) return false;
    }
    ZetUitvoerMaten();
    return true;
}

bool TAfdrukEngine::OpenPdfOutput() {
    if (rt::files::fileExists(Uitvoerbestand)) {
        if (ToonMelding("Het Pdf-bestand is al aanwezig: \r\n" + Uitvoerbestand + "\r\nWilt u dit bestand overschrijven? ",
                        mtConfirmation, mbYesNo, 0) != mrYes)
            return false;
        // The old file is removed here, so one that cannot be replaced is reported before the PDF
        // writer starts.
        if (!rt::files::deleteFile(Uitvoerbestand)) {
            ToonFout("Kon bestaand bestand niet vervangen:\r\n" + rt::winErrorText(rt::lastError()) + "\r\n" +
                     Uitvoerbestand);
            return false;
        }
    }
    if (!PdfSchrijver || !PdfSchrijver->StartPdfPrinter(Uitvoerbestand, {})) return false;
    // Records that the writer still has to be finished. It is cleared before each FinishPdfPrinter
    // call, so a later close does not finish the same job twice. The pages themselves go through
    // the ordinary printer opening.
    pdfGestart_ = true;
    bool open = false;
    try {
        open = OpenPrinterOutput();
    } catch (...) {
        pdfGestart_ = false;
        PdfSchrijver->FinishPdfPrinter();
        throw;
    }
    if (!open) {
        // The job does not run, so nothing else would finish the PDF writer's use.
        pdfGestart_ = false;
        PdfSchrijver->FinishPdfPrinter();
    }
    return open;
}

// Ends whatever the mode opened, in a fixed order: the printer document first, then the PDF writer
// that received it, then the notice that printing has ended. An ordinary failure to end the
// document or the text file is shown to the user and not raised, so the remaining steps still run.
void TAfdrukEngine::SluitUitvoer() {
    Outputopen = false;
    if (Uitvoersoort == usPrinter || Uitvoersoort == usPdf) {
        TPrinterApparaat* apparaat = PrintApparaat();
        try {
            if (apparaat && apparaat->Bezig()) apparaat->EindeDocument();
        } catch (const std::exception& e) {
            ToonFout("Fout bij het be\xEB" "indigen van het afdrukken:\r\n" + Tekst(e) +
                     "\r\nHet document is mogelijk niet (helemaal) afgedrukt.");
        }
        if (Uitvoersoort == usPdf && pdfGestart_) {
            pdfGestart_ = false;
            if (PdfSchrijver) Stil([this] { PdfSchrijver->FinishPdfPrinter(); });
        }
        if (Melder) Stil([this] { Melder->PrintenGeeindigd(MeldVenster, true); });
    } else if (Tekstbestand) {
        // Text output and RTF written to a file; a failure to write the last data is not success.
        try {
            // Closed explicitly, because the destructor ignores a failing close and the last data
            // would be lost without a message.
            Tekstbestand->Sluit();
        } catch (const std::exception& e) {
            ToonFout("Fout bij het be\xEB" "indigen van het afdrukken:\r\n" + Tekst(e) +
                     "\r\nHet document is mogelijk niet (helemaal) afgedrukt.");
        }
    }
    Tekstbestand.reset();
    OutputCanvas = nullptr;
}

// ---- lines

namespace {
TVeldMelder& VeldMelderOpslag() {
    // One reporter shared by all engines, made at the first call.
    static TVeldMelder melder;
    return melder;
}
}  // namespace

// Returns the previous reporter, so a caller can put it back when it is done.
TVeldMelder ZetVeldMelder(TVeldMelder Melder) { return std::exchange(VeldMelderOpslag(), std::move(Melder)); }
const TVeldMelder& TAfdrukEngine::VeldMelderVan() { return VeldMelderOpslag(); }

void TAfdrukEngine::StuurRegel(std::string_view Regel) {
    // After an abort the lines are dropped here, so the content can run to its end without testing
    // for it.
    if (!Afgebroken) StuurNaarOutput(Regel);
}

// Chooses the route for one line. An exception does not reach the content: the job is marked as
// aborted first and the message comes after, so the following lines from StuurRegel are dropped
// and the same fault is not reported for each of them.
void TAfdrukEngine::StuurNaarOutput(std::string_view Regel) {
    try {
        switch (Uitvoersoort) {
        case usScherm:
        case usPrinter:
            if (TekstModus) TekenTekstRegel(Regel);
            else TekenRegel(Regel);
            break;
        case usRtf:
        case usPdf: TekenRegel(Regel); break;
        case usTekst: SchrijfTekstRegel(Regel); break;
        default: break;
        }
    } catch (const std::exception& e) {
        BreekAfdrukAf();
        ToonFout("Fout in StuurNaarOutput: " + Tekst(e));
    }
    VerwerkBerichten();
}

void TAfdrukEngine::VerwerkBerichten() {
    if (!Hooks.VerwerkBerichten) return;
    // Handling the pending messages after every line costs more than the line itself on long jobs;
    // a few milliseconds apart keeps an abort button just as responsive.
    const auto nu = std::chrono::steady_clock::now();
    if (nu - laatsteBerichten_ < BerichtenInterval) return;
    // Set before the hook runs, so a line sent while messages are being handled does not start
    // handling them again within the interval.
    laatsteBerichten_ = nu;
    Hooks.VerwerkBerichten();
}

void TAfdrukEngine::BreekAfdrukAf() {
    // Set before the printer is touched, so the job counts as aborted even if breaking off the
    // document fails.
    Afgebroken = true;
    if (TPrinterApparaat* apparaat = PrintApparaat())
        Stil([apparaat] {
            if (apparaat->Bezig()) apparaat->BreekAf();
        });
}

// Reads the line as a stream of visible characters, control codes and fields, keeping the current
// column, which starts at 1. For RTF each piece is passed to the back-end, otherwise it is drawn
// at once at PenY. Alignment and shading hold until another code changes them, but both start
// afresh on each line.
void TAfdrukEngine::TekenRegel(std::string_view Regel) {
    const bool rtf = Uitvoersoort == usRtf;
    if (rtf) {
        if (!Rtf) throw EVitFouten("TekenRegel: er is geen RTF-uitvoer");
        Rtf->NieuweRegel();
    }
    // A small blank line moves the pen a third of a line down and has nothing to parse.
    if (Regel == KleineWitregelTekst) {
        if (rtf) Rtf->KleineWitregel();
        else PenY += RegelHoogte / 3;
        return;
    }
    int kolom = 1;
    int uitlijning = 0;  // 0 left, 1 right, 2 centred, 3 fill
    bool arcering = false;
    // The texts drawn on this line, for the check of fields drawn beyond their column.
    std::vector<TVeldBuitenKolom> getekend;
    for (size_t i = 0; i < Regel.size(); ++i) {
        const char c = Regel[i];
        switch (c) {
        case pcLinks: uitlijning = 0; break;
        case pcRechts: uitlijning = 1; break;
        case pcCentreer: uitlijning = 2; break;
        case pcVul: uitlijning = 3; break;
        case pcArceringAan: arcering = true; break;
        case pcArceringUit: arcering = false; break;
        case pcVeldBegin: {
            AnsiString veld;
            // Takes the text up to the end code, or to the end of the line if that code is absent.
            // Control codes inside a field are dropped, so they do not add to its width.
            for (++i; i < Regel.size() && Regel[i] != pcVeldEinde; ++i)
                if (IsZichtbaar(Regel[i])) veld += Regel[i];
            // The field is as wide as its visible characters, blanks included: ten characters from
            // column 11 end at 20, and the next piece starts at 21. An empty field ends one column
            // before it starts and leaves the position unchanged.
            const int laatste = kolom + static_cast<int>(veld.size()) - 1;
            // With "Blad " before the page number at column 70, the right edge becomes 70 + 5 + 3
            // - 1 = 77. The column after the field still follows from the full length of the
            // placeholder.
            if (rtf) {
                // The page number of a header line counts as three columns, right-aligned.
                if (const auto p = veld.find(RtfPaginaVeld); p != AnsiString::npos)
                    Rtf->VoegVeldToe(veld, arcering, 1,
                                     kolom + static_cast<int>(veld.size() - RtfPaginaVeld.size()) + 3 - 1, kolom);
                else
                    Rtf->VoegVeldToe(veld, arcering, uitlijning, laatste, kolom);
            } else {
                const auto [van, tot] = PrintText(veld, kolom, laatste, uitlijning, arcering);
                // Empty texts and fill lines are left out: the first draw nothing, and the second
                // have no text that could run into a neighbour.
                if (tot > van && uitlijning != 3)
                    getekend.push_back({TrimSpaties(veld), {}, kolom, laatste, KolomNaarX(kolom), KolomEindeNaarX(laatste), van, tot});
            }
            kolom = laatste + 1;
            break;
        }
        default:
            // A visible character outside a field takes up a column but is not drawn; text has to
            // be in a field to appear.
            if (IsZichtbaar(c)) ++kolom;
            else if (rtf) Rtf->VoegCodeToe(c);
            else ZetStijlCode(c);
        }
    }
    if (rtf) {
        Rtf->SchrijfRegel();
    } else {
        ControleerVelden(getekend);
        PenX = 0;
        PenY += RegelHoogte;
    }
}

// Reports drawn texts that run into the next one or off the page. It does nothing unless a
// reporter is set, and it does not alter what was printed.
void TAfdrukEngine::ControleerVelden(std::vector<TVeldBuitenKolom>& Getekend) const {
    const TVeldMelder& melder = VeldMelderVan();
    if (!melder) return;
    // The columns are whole pixels as wide as a digit, the texts the font's own widths: a text may pass its
    // edge by a fraction of a character, which the glyphs' side bearings leave blank.
    const int speling = static_cast<int>(KolomPixels / 4);
    // The last allowed position is the end of the last page column, counted from after the margin.
    // The 1 is added because TekstRechts is the pixel just after the text, while a column end is
    // its last pixel.
    const int blad = KolomEindeNaarX(static_cast<int>(MargeTekst.size()) + PaginaKolommen) + 1 + speling;
    for (size_t i = 0; i < Getekend.size(); ++i) {
        TVeldBuitenKolom& v = Getekend[i];
        // Compares with where the neighbour's text really starts, not with its column, so running
        // into the blank part of the next field is allowed. With a tolerance of 2, a text ending
        // at 105 beside one starting at 104 passes. The page edge is tested only if there is no
        // overlap, so a field is reported at most once.
        if (i + 1 < Getekend.size() && v.TekstRechts > Getekend[i + 1].TekstLinks + speling) {
            v.Buur = Getekend[i + 1].Tekst;
            melder(v);
        } else if (v.TekstRechts > blad) {
            melder(v);
        }
    }
}

void TAfdrukEngine::TekenTekstRegel(std::string_view Regel) {
    AnsiString tekst;
    for (char c : Regel)
        if (IsZichtbaar(c)) tekst += c;
    // Draws the whole line as one string from the left edge, with the codes removed. A line of
    // blanks only moves the pen, and therefore does not need a canvas.
    tekst = TrimRechts(tekst);
    if (!tekst.empty()) {
        if (!OutputCanvas) throw EVitFouten("PrintText: not Assigned(OutputCanvas)");
        OutputCanvas->TekstUit(0, PenY, tekst, 255);
    }
    PenX = 0;
    PenY += RegelHoogte;
}

void TAfdrukEngine::SchrijfTekstRegel(std::string_view Regel) {
    if (!Tekstbestand) throw EVitFouten("SchrijfTekstRegel: er is geen tekstbestand open");
    // Recognised on the raw line, before codes are filtered out. The form feed goes out as a line
    // of its own, followed by CR LF.
    if (Regel == FormFeedRegel) {
        Tekstbestand->SchrijfRegel("\f");
        return;
    }
    AnsiString tekst;
    for (char c : Regel)
        if (IsZichtbaar(c)) tekst += c;
    Tekstbestand->SchrijfRegel(TrimRechts(tekst));
}

// Draws one field and returns the left edge of its text and the position just after it, which
// ControleerVelden uses. Both are 0 when no text was drawn, including for fill lines.
std::pair<int, int> TAfdrukEngine::PrintText(const AnsiString& Veld, int EersteKolom, int LaatsteKolom, int Uitlijning,
                                             bool Arceren) {
    if (!OutputCanvas) throw EVitFouten("PrintText: not Assigned(OutputCanvas)");
    TAfdrukCanvas& canvas = *OutputCanvas;
    const int links = KolomNaarX(EersteKolom);
    const int rechts = KolomEindeNaarX(LaatsteKolom);
    int grijs = 255;
    // An Arcering of 255 means no shading. Otherwise the line height is filled, and also a strip
    // of ArceerMarge above it, before the text is drawn on top.
    if (Arceren && Arcering != 255) {
        grijs = Arcering;
        canvas.VulRechthoek(links, PenY, rechts + 1, PenY + RegelHoogte, grijs);
        canvas.VulRechthoek(links, PenY - ArceerMarge, rechts + 1, PenY, grijs);
    }
    // Draws the text with its left edge at X and tells where it went.
    const auto teken = [&](int X, const AnsiString& T) -> std::pair<int, int> {
        if (T.empty()) return {0, 0};
        const int breedte = canvas.TekstBreedte(T);
        canvas.TekstUit(X, PenY, T, grijs);
        return {X, X + breedte};
    };
    switch (Uitlijning) {
    // Only trailing blanks are removed, so leading blanks still indent the text.
    case 0: return teken(links, TrimRechts(Veld));
    case 1: {
        const AnsiString t = TrimLinks(Veld);
        // Places the end of the text against the right edge: with rechts at 199 and a width of 50
        // it starts at 150. Trailing blanks are kept and hold the text off the edge; a text wider
        // than the field starts to the left of it.
        return teken(rechts + 1 - canvas.TekstBreedte(t), t);
    }
    case 2: {
        const AnsiString t = TrimSpaties(Veld);
        // With links 100, rechts 199 and a width of 40, the text starts at 100 + (100 - 40) / 2 =
        // 130.
        return teken(links + (rechts - links + 1 - canvas.TekstBreedte(t)) / 2, t);
    }
    default: {
        if (Veld.empty()) break;
        // The first character alone decides how the field is filled; the rest only gives its
        // width.
        const char vulteken = Veld.front();
        if (vulteken == '-') {
            canvas.Lijn(links, PenY + RegelHoogte / 2, rechts, PenBreedte);
        } else if (vulteken == '=') {
            canvas.Lijn(links, PenY + RegelHoogte / 2, rechts, 2 * PenBreedte);
        } else if (vulteken == GetalStreepTeken) {
            // Reached only if the amount-rule character is neither '-' nor '=', which are handled
            // above. Style 1 draws two thin lines, style 2 one thick line, and any other style
            // draws nothing.
            if (GetalLijnStijl == 1) {
                canvas.Lijn(links, PenY, rechts, PenBreedte);
                canvas.Lijn(links, PenY + 2 * PenBreedte, rechts, PenBreedte);
            } else if (GetalLijnStijl == 2) {
                canvas.Lijn(links, PenY, rechts, 2 * PenBreedte);
            }
        } else {
            // The minimum of 1 prevents a division by zero for a character without width. A space
            // of 99 pixels and a character of 6 give 16 repeats, and a very narrow field still
            // gets one.
            const int breedte = std::max(1, canvas.TekstBreedte(AnsiString(1, vulteken)));
            const int aantal = std::max(1, (rechts - links) / breedte);
            canvas.TekstUit(links, PenY, AnsiString(static_cast<size_t>(aantal), vulteken), grijs);
        }
    }
    }
    return {0, 0};
}

// Font codes replace the whole font and return at once. Style codes change one property of the
// current font and then fall through to the canvas update at the end; unknown codes are ignored.
void TAfdrukEngine::ZetStijlCode(char Code) {
    switch (Code) {
    case pcTitelFont: ZetUitvoerLettertype(TitelFont); return;
    case pcKop2Font: ZetUitvoerLettertype(Kop2Font); return;
    case pcNormaalFont: ZetUitvoerLettertype(NormaalFont); return;
    case pcKop1Font: ZetUitvoerLettertype(Kop1Font); return;
    case pcSubKopFont: ZetUitvoerLettertype(SubKopFont); return;
    case pcPaginaKopFont: ZetUitvoerLettertype(PaginaKopFont); return;
    case pcCursiefAan: huidigFont_.Cursief = true; break;
    case pcCursiefUit:
        // If the chosen font is italic by itself, the off code must not make it upright. Bold
        // follows the same rule below; underline has no such exception.
        if (fontCursief_) return;
        huidigFont_.Cursief = false;
        break;
    case pcOnderstreptAan: huidigFont_.Onderstreept = true; break;
    case pcOnderstreptUit: huidigFont_.Onderstreept = false; break;
    case pcVetAan: huidigFont_.Vet = true; break;
    case pcVetUit:
        if (fontVet_) return;
        huidigFont_.Vet = false;
        break;
    default: return;
    }
    ZetCanvasLettertype();
}

void TAfdrukEngine::ZetCanvasLettertype() {
    // Without a canvas the change is kept in huidigFont_ alone.
    if (OutputCanvas) OutputCanvas->ZetLettertype(huidigFont_);
}
