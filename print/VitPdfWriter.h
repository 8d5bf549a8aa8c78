#pragma once
// PDF files. On this system there is no PDF printer driver to select and install: the PDF device of
// the print engine writes the file. StartPdfPrinter points that device, and the printer (through its
// file), at the target, so that whatever is printed before FinishPdfPrinter lands in the file;
// FinishPdfPrinter points them back and tells whether the file appeared. RTF text becomes PDF through a
// renderer that the text editor registers.
//
// Aliases used by the main form: PdfPrinterGeinstalleerd is PdfPrinterAanwezig, PdfPrinterInstalleren
// is InstalleerPdfPrinter.
#include <memory>

#include "platform/rt/Cp1252.h"
#include "platform/rt/MemoryStream.h"
#include "platform/rt/StringList.h"
#include "print/AfdrukApparaten.h"

class TAfdrukEngine;

// The answer of the installation question: do not ask again.
class TPdfInstRespond {
public:
    bool NietMeerVragen = false;
};

// Prints an RTF document on the printer, which StartPdfPrinter has pointed at the PDF file. Page kind 0
// keeps the document's own layout; 1 sets "Courier new" 9 points and a left margin of 600 twips; 2 the
// same on landscape paper with a left margin of 1200 twips. Raises on failure.
class TRtfWeergever {
public:
    virtual ~TRtfWeergever() = default;
    virtual void DrukAf(const rt::StringList& Rtf, int Paginasoort, const rt::AnsiString& PdfBestand) = 0;
};
// Registration by the text editor; nullptr removes it.
void RegistreerRtfWeergever(std::unique_ptr<TRtfWeergever> Weergever);
TRtfWeergever* RtfWeergever();

class TVitPdfWriter : public TPdfSchrijver {
public:
    explicit TVitPdfWriter(TAfdrukEngine& Engine);
    ~TVitPdfWriter() override;

    // There is always a PDF device: present, printable, nothing to install. Tests switch it off to walk
    // the roads without one.
    bool PdfPrinterAanwezig() const { return aanwezig_; }
    void ZetPdfPrinterAanwezig(bool Aanwezig) { aanwezig_ = Aanwezig; }
    bool PdfPrinterGeinstalleerd() const { return PdfPrinterAanwezig(); }
    static rt::AnsiString PrinterNaam() { return "Pdf-bestand"; }
    // No installer is delivered: empty.
    static rt::AnsiString InstallatieBestand() { return {}; }
    bool InstalleerPdfPrinter(TPdfInstRespond* Antwoord = nullptr);
    bool PdfPrinterInstalleren(TPdfInstRespond* Antwoord = nullptr) { return InstalleerPdfPrinter(Antwoord); }

    // Points the PDF device and the printer at the file; false (reported) for an empty name or a
    // folder that cannot be made or written.
    bool StartPdfPrinter(const rt::AnsiString& Bestand, const rt::AnsiString& Onderwerp) override;
    // After the printing ended: the devices pointed back, the previous printer chosen again; true when
    // the file exists (reported when not).
    bool FinishPdfPrinter() override;
    // RTF lines to PDF data in the stream; true on success.
    bool Rtf2Pdf(const rt::StringList* RtfData, rt::MemoryStream* PdfData, int Paginasoort,
                 const rt::AnsiString& Onderwerp);

    bool Actief() const { return actief_; }
    const rt::AnsiString& PdfBestand() const { return pdfBestand_; }

private:
    void HerstelPrinter();

    TAfdrukEngine& engine_;
    bool aanwezig_ = true;
    bool actief_ = false;
    rt::AnsiString vorigePrinter_;
    bool vorigeLiggend_ = false;
    int vorigeKopieen_ = 1;
    rt::AnsiString pdfBestand_;
};

// The PDF writer of the current engine; raises when the engine has another one.
TVitPdfWriter& VitPdfWriter();

// VitPdfWriter().PdfPrinterAanwezig, with a failure reported as "Fout in KanPdfPrinten: ".
bool KanPdfPrinten();
// An RTF file to a PDF file; true on success, nothing written on failure.
bool RtfToPdf(const rt::AnsiString& RtfBestand, const rt::AnsiString& PdfBestand);
