#pragma once
// The printer and the PDF device of the print engine.
//
// The printer is a QPrinter from the printer service (vq::printer): the chosen printer, or the PDF file
// the service writes to while one is set. Its offsets and printable size come from the page layout's
// paint rectangle, and the painter's origin is the printable area. The service's failures
// (std::runtime_error) become printer exceptions, so that the job reports them as printer faults.
//
// The PDF device writes A4 at 600 dpi in its own orientation and reports the 600-dpi fallback page
// (offsets 100, 4687 x 6831 pixels, turned when landscape), so that a PDF is paginated the same on every
// machine. The file appears only when the document ends: an aborted job leaves no half-written PDF.
#include <memory>

#include "print/AfdrukApparaten.h"

class QPainter;
class QPdfWriter;
class QPrinter;
class QSaveFile;
class TQtAfdrukCanvas;

class TQtPrinterApparaat : public TPrinterApparaat {
public:
    TQtPrinterApparaat();
    ~TQtPrinterApparaat() override;

    bool Aanwezig() override;
    std::vector<rt::AnsiString> Printers() override;
    rt::AnsiString Gekozen() override;
    rt::AnsiString Standaard() override;
    bool Kies(const rt::AnsiString& Naam) override;
    TPrinterMeting Meet() override;
    bool OndersteuntOrientatie() override { return true; }
    bool Liggend() override { return liggend_; }
    void ZetLiggend(bool L) override { liggend_ = L; }
    int Kopieen() override { return kopieen_; }
    void ZetKopieen(int A) override { kopieen_ = A < 1 ? 1 : A; }
    std::vector<rt::AnsiString> Lettertypen() override;
    void BeginDocument(const rt::AnsiString& Titel) override;
    bool Bezig() override;
    TAfdrukCanvas& Canvas() override;
    void NieuwePagina() override;
    void EindeDocument() override;
    void BreekAf() override;
    // The printer service's PDF file: every job of the printer, and of anything else that prints
    // through the service, is written into it while it is set.
    void ZetBestand(const rt::AnsiString& Bestand) override;

private:
    void Sluit();
    bool liggend_ = false;
    int kopieen_ = 1;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TQtAfdrukCanvas> canvas_;
};

class TQtPdfApparaat : public TPrinterApparaat {
public:
    TQtPdfApparaat();
    ~TQtPdfApparaat() override;

    bool Aanwezig() override { return true; }
    std::vector<rt::AnsiString> Printers() override { return {}; }
    rt::AnsiString Gekozen() override { return {}; }
    rt::AnsiString Standaard() override { return {}; }
    bool Kies(const rt::AnsiString&) override { return false; }
    TPrinterMeting Meet() override;
    bool OndersteuntOrientatie() override { return true; }
    bool Liggend() override { return liggend_; }
    void ZetLiggend(bool L) override { liggend_ = L; }
    int Kopieen() override { return 1; }
    void ZetKopieen(int) override {}
    std::vector<rt::AnsiString> Lettertypen() override;
    void BeginDocument(const rt::AnsiString& Titel) override;
    bool Bezig() override;
    TAfdrukCanvas& Canvas() override;
    void NieuwePagina() override;
    void EindeDocument() override;
    void BreekAf() override;
    void ZetBestand(const rt::AnsiString& Bestand) override { bestand_ = Bestand; }
    const rt::AnsiString& Bestand() const { return bestand_; }

private:
    void Sluit();
    bool liggend_ = false;
    rt::AnsiString bestand_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TQtAfdrukCanvas> canvas_;
};
