/*
 * Makes PDF files by pointing the print engine's devices at a target file for the time of a
 * printout. StartPdfPrinter notes the present printer, its orientation and its copies and sets the
 * target; FinishPdfPrinter puts these back and tells whether the file is there, so the two must
 * enclose the printing. Rtf2Pdf runs that pair around the registered renderer in a work folder and
 * returns the bytes, and RtfToPdf does the same from file to file. A failed start or conversion is
 * shown to the user and comes back as false.
 */
#include "print/VitPdfWriter.h"

#include <exception>

#include "foundation/Bestanden.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/LogFile.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "print/AfdrukEngine.h"

using rt::AnsiString;

namespace {

std::unique_ptr<TRtfWeergever>& Weergever() {
    static std::unique_ptr<TRtfWeergever> w;
    return w;
}

}  // namespace

void RegistreerRtfWeergever(std::unique_ptr<TRtfWeergever> W) { Weergever() = std::move(W); }
// The holder owns the renderer, and a new registration destroys the previous one, so this pointer
// must not be kept across a registration.
TRtfWeergever* RtfWeergever() { return Weergever().get(); }

TVitPdfWriter::TVitPdfWriter(TAfdrukEngine& Engine) : engine_(Engine) {}

TVitPdfWriter::~TVitPdfWriter() {
    if (!actief_) return;
    // At the end of the program nothing is reported any more; the devices only forget the file.
    try {
        // An exception that leaves a destructor ends the program, so whatever a device raises here
        // is swallowed.
        if (engine_.PdfApparaat) engine_.PdfApparaat->ZetBestand({});
        if (engine_.Printer) engine_.Printer->ZetBestand({});
    } catch (...) {
    }
}

bool TVitPdfWriter::InstalleerPdfPrinter(TPdfInstRespond* Antwoord) {
    // Nothing is asked, so an earlier true in the caller's answer is cleared.
    if (Antwoord) Antwoord->NietMeerVragen = false;
    return true;
}

bool TVitPdfWriter::StartPdfPrinter(const AnsiString& Bestand, const AnsiString& /*Onderwerp*/) {
    try {
        if (TrimSpaties(Bestand).empty()) throw EVitFouten("filenaam niet opgegeven");
        const AnsiString pad = NaarUNCPad(Bestand);
        // A bare file name has no folder, and then there is nothing to check or make.
        if (const AnsiString map = MapVanPad(pad); !map.empty()) {
            AnsiString melding;
            if (!OKdir(map, melding, false, true)) throw EVitFouten(melding);
        }
        // A second start keeps the printer noted by the first, so that the finish returns to it.
        if (!actief_ && engine_.Printer) {
            TPrinterApparaat& p = *engine_.Printer;
            // A printer that cannot answer does not stop the PDF. The reads go in order: when
            // Kopieen raises, name and orientation are already noted and the number of copies
            // keeps its former value, 1 at first.
            try {
                vorigePrinter_ = p.Gekozen();
                vorigeLiggend_ = p.Liggend();
                vorigeKopieen_ = p.Kopieen();
            } catch (const std::exception&) {
            }
        }
        pdfBestand_ = pad;
        if (TPrinterApparaat* pdf = engine_.PdfApparaat.get()) {
            pdf->ZetBestand(pad);
            try {
                // The PDF takes over the orientation noted from the printer, or portrait when none
                // was ever noted.
                if (pdf->OndersteuntOrientatie()) pdf->ZetLiggend(vorigeLiggend_);
            } catch (const std::exception&) {
            }
        }
        if (engine_.Printer) engine_.Printer->ZetBestand(pad);
        // Set last, so that after a failed first start FinishPdfPrinter does nothing and no
        // printer is put back.
        actief_ = true;
        return true;
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout bij TVitPdfWriter.StartPdfPrinter:\r\n") + e.what());
        return false;
    }
}

void TVitPdfWriter::HerstelPrinter() {
    try {
        if (engine_.PdfApparaat) engine_.PdfApparaat->ZetBestand({});
        if (!engine_.Printer) return;
        TPrinterApparaat& p = *engine_.Printer;
        // The file is let go before the printer is chosen again, so a printer that can no longer
        // be found does not leave later printouts going into the PDF.
        p.ZetBestand({});
        // Kies is called when a name was noted and another printer is chosen now. When it fails,
        // the raise skips orientation and copies, which belong to the printer that was not found.
        if (!vorigePrinter_.empty() && p.Gekozen() != vorigePrinter_ && !p.Kies(vorigePrinter_))
            throw EVitFouten("Printer " + vorigePrinter_ + " niet gevonden");
        if (p.OndersteuntOrientatie()) p.ZetLiggend(vorigeLiggend_);
        p.ZetKopieen(vorigeKopieen_);
    } catch (const std::exception& e) {
        ToonFout(AnsiString("FinishPdfPrinter: Herstellen huidige printer niet gelukt: \r\n") + e.what(), true);
    }
}

bool TVitPdfWriter::FinishPdfPrinter() {
    // Without a successful start there is nothing to put back, and false is returned without a
    // message.
    if (!actief_) return false;
    HerstelPrinter();
    actief_ = false;
    // The PDF device has written the file when its document ended: there is nothing to wait for.
    const bool aangemaakt = rt::files::fileExists(pdfBestand_);
    if (!aangemaakt) ToonFout("Bestand niet aangemaakt: \r\n" + pdfBestand_);
    return aangemaakt;
}

bool TVitPdfWriter::Rtf2Pdf(const rt::StringList* RtfData, rt::MemoryStream* PdfData, int Paginasoort,
                            const AnsiString& Onderwerp) {
    AnsiString werkmap, pdf;
    bool gelukt = false;
    try {
        if (!PdfData) throw EVitFouten("Rtf2Pdf: not Assigned(PdfData)");
        if (!RtfData) throw EVitFouten("Rtf2Pdf: not Assigned(RtfData)");
        // An empty text gives false without a message, before a work folder is made.
        if (RtfData->empty()) return false;
        // A fresh work folder of its own.
        const AnsiString temp = MetBackslash(GetTempDir());
        for (int poging = 0; poging < 11; ++poging) {
            // 268435455 is 2^28 - 1, which fits a signed 32-bit number, so the folder name never
            // holds a minus sign.
            werkmap = temp + "Pdf_" + IntNaarStr(static_cast<Int32>(rt::files::randomNumber(268435455u)));
            if (!rt::files::directoryExists(werkmap)) break;
        }
        // True as well when all eleven names were taken, since the last one tried then still
        // exists.
        if (rt::files::directoryExists(werkmap) || !rt::files::createDirectory(werkmap)) {
            const AnsiString map = werkmap;
            // The clean-up at the end deletes the whole tree werkmap names; emptied here, it
            // cannot remove a folder that was not made by this call.
            werkmap.clear();
            throw EVitFouten("Kan map " + map + " niet maken.");
        }
        pdf = MetBackslash(werkmap) + "Q" + IntNaarStr(static_cast<Int32>(rt::files::randomNumber(65535u))) + ".pdf";
        TRtfWeergever* weergever = RtfWeergever();
        // Checked before the start, so the devices are not pointed at a file that nothing will
        // print to.
        if (!weergever) throw EVitFouten("Er is geen programma om RTF om te zetten");
        if (StartPdfPrinter(pdf, Onderwerp)) {
            std::exception_ptr fout;
            try {
                weergever->DrukAf(*RtfData, Paginasoort, pdf);
            } catch (...) {
                // The error is held back until FinishPdfPrinter has run; raised at once, it would
                // leave the printer pointed at the work file.
                fout = std::current_exception();
            }
            const bool aangemaakt = FinishPdfPrinter();
            if (fout) std::rethrow_exception(fout);
            if (aangemaakt) {
                AnsiString melding;
                if (!WaitForFile(pdf, melding, 60)) throw EVitFouten(melding);
                PdfData->loadFromFile(pdf);
                PdfData->setPosition(0);
                gelukt = true;
            }
        }
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout bij omzetten Rtf naar Pdf: \r\n") + e.what());
        gelukt = false;
    }
    // Reached after success and failure alike, because the catch above does not raise again. The
    // bytes are in the stream by now.
    if (!werkmap.empty()) VerwijderMapBoom(werkmap);
    return gelukt;
}

TVitPdfWriter& VitPdfWriter() {
    // The cast gives null both for a missing writer and for one of another class, so one check
    // covers the two.
    auto* w = dynamic_cast<TVitPdfWriter*>(AfdrukEngine().PdfSchrijver.get());
    if (!w) throw EVitFouten("Er is geen pdf-schrijver");
    return *w;
}

bool KanPdfPrinten() {
    try {
        return VitPdfWriter().PdfPrinterAanwezig();
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout in KanPdfPrinten: \r\n") + e.what());
        return false;
    }
}

bool RtfToPdf(const AnsiString& RtfBestand, const AnsiString& PdfBestand) {
    try {
        if (!rt::files::fileExists(RtfBestand)) throw EVitFouten("Bronbestand niet gevonden:\r\n" + RtfBestand);
        AnsiString melding;
        if (!EnsureDir(MapVanPad(PdfBestand), melding)) throw EVitFouten(melding);
        rt::StringList regels;
        regels.loadFromFile(RtfBestand);
        rt::MemoryStream data;
        // Page kind 0 keeps the document's own layout. Rtf2Pdf has reported its own errors, so
        // false is passed on without a second message.
        if (!VitPdfWriter().Rtf2Pdf(&regels, &data, 0, {})) return false;
        // Written after the conversion succeeded, so an existing target is not touched by a failed
        // one.
        data.saveToFile(PdfBestand);
        return true;
    } catch (const std::exception& e) {
        ToonFout(AnsiString("fout in RtfToPdf:\r\n") + e.what());
        return false;
    }
}
