#include "print/qt/QtRtfWeergever.h"

#include <QPrinter>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "platform/qt/Printer.h"
#include "platform/rt/Paths.h"
#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfPrinter.h"

void TQtRtfWeergever::DrukAf(const rt::StringList& Rtf, int Paginasoort, const rt::AnsiString& PdfBestand) {
    rtf::RtfDocument document;
    document.load(Rtf);
    // What a template from a word processor held that the layer leaves out, in the log only.
    if (!document.dropped.empty()) {
        rt::AnsiString weg;
        for (const std::string& d : document.dropped) weg += (weg.empty() ? "" : ", ") + d;
        ToonFout("RTF-document \"" + NaamVanPad(PdfBestand) + "\": niet overgenomen: " + weg, true);
    }
    if (Paginasoort == 1 || Paginasoort == 2) {
        // For text without a face or size of its own.
        document.setDefaultFont("Courier new", 9);
        rtf::PageSetup& p = document.page;
        p.marginLeft = Paginasoort == 1 ? 600 : 1200;
        if (Paginasoort == 2) {
            const int korte = std::min(p.paperWidth, p.paperHeight), lange = std::max(p.paperWidth, p.paperHeight);
            p.paperWidth = lange;
            p.paperHeight = korte;
            p.landscape = true;
        }
    }
    const rt::AnsiString titel = NaamVanPad(PdfBestand);
    std::unique_ptr<QPrinter> printer;
    if (!PdfBestand.empty() && vq::printer::pdfFile() == PdfBestand) {
        printer = vq::printer::open(titel);
    } else {
        // The engine's printer is not the printer service's (a test's own devices): the file directly.
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(rt::paths::toSystem(PdfBestand)));
    }
    const int weggelaten = rtf::RtfPrinter(document).print(*printer, 1, 0, QString::fromStdString(rt::cp1252::toUtf8(titel)));
    // What was cut to the bounds of a letter is missing from the printout: the user is told, as the editor
    // tells it when it opens such a document.
    std::vector<std::string> grenzen = document.limited;
    // A picture shown smaller is missing something only where the printer gives it more pixels than it kept.
    if (const std::string verkleind = document.reductionNote(printer->resolution() / 72.0); !verkleind.empty())
        grenzen.push_back(verkleind);
    if (weggelaten > 0) grenzen.push_back(rtf::RtfPrinter::pagesLeftOut());
    if (!grenzen.empty()) {
        rt::AnsiString tekst = "Het RTF-document gaat de grenzen van een brief te buiten:";
        for (const std::string& grens : grenzen) tekst += "\r\n- " + grens;
        tekst += "\r\nHet is afgedrukt met deze aanpassingen.";
        ErrorMessage(tekst, mtWarning, mbOK, 0, false);
    }
}

void RegistreerQtRtfWeergever() { RegistreerRtfWeergever(std::make_unique<TQtRtfWeergever>()); }
