#pragma once
// The renderer behind Rtf2Pdf and RtfToPdf: the RTF lines are read into an RTF document and printed
// through the RTF printer on the printer, which StartPdfPrinter has pointed at the PDF file.
#include "print/VitPdfWriter.h"

class TQtRtfWeergever : public TRtfWeergever {
public:
    void DrukAf(const rt::StringList& Rtf, int Paginasoort, const rt::AnsiString& PdfBestand) override;
};

// Registers the renderer with RegistreerRtfWeergever.
void RegistreerQtRtfWeergever();
