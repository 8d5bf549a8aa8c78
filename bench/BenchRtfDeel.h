#pragma once
// The engine part that the RTF benchmarks print: 100 pages of wage lines with a sub-total after every
// Blok lines, under a header of the client's name with the page label and a rule.
#include <QPrinter>
#include <QString>

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfPrinter.h"
#include "print/AfdrukEngine.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "print/WinPrinterCalc.h"
#include "print/WinRtf.h"

// A new engine writing RTF into a document in memory, with the header set.
inline TAfdrukEngine& NieuweRtfEngine() {
    TAfdrukEngine& e = NieuweAfdrukEngine();
    e.Uitvoersoort = usRtf;
    WinRtf().SetNaarBestand(false);
    WinPrinterCalc();
    e.WisKoppen();
    ZetPaginaLabel("Blad: ");
    e.VoegKopRegelToe(LinksUitlijnen("J. de Vries", e.PaginaKolommen - PaginaLabelLengte) + PaginaLabel);
    e.VoegKopRegelToe(PaginaStreepVeld());
    return e;
}

// The part itself: Regels wage lines a page, a sub-total after every Blok of them.
inline void DrukRtfBenchDeel(int Regels, int Blok) {
    VoerAfdrukUit([Regels, Blok] {
        for (int p = 0; p < 100; ++p) {
            SchrijfKop1("Inkomsten uit werk en woning");
            for (int i = 0; i < Regels; ++i) {
                SchrijfLabelBedrag("Loon {werkgever} \x80", 31, 1234567 + i);
                if (i % Blok == Blok - 1) {
                    SchrijfPlusStreep(31);
                    SchrijfLabelBedragGearceerd("Totaal", 31, 9876543);
                }
            }
            EindeBlok();
            EindePagina();
        }
    });
}

// The RTF lines of the part with 44 lines a page and a sub-total after every 11, made once.
inline const rt::StringList& RtfBenchDocument() {
    static rt::StringList regels;
    if (regels.count() > 0) return regels;
    NieuweRtfEngine();
    DrukRtfBenchDeel(44, 11);
    regels = WinRtf().HuidigDocument().Regels;
    NieuweAfdrukEngine();
    return regels;
}

// The document printed to a PDF file as the program prints one; the pages it makes.
inline int RtfBenchNaarPdf(const rtf::RtfDocument& Document, const QString& Pad) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Pad);
    rtf::RtfPrinter p(Document);
    p.print(printer);
    return p.pageCount();
}
