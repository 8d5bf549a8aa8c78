#pragma once
// What the print engine draws on and prints to, without naming a window system: the canvas, the printer
// device (a printer or the PDF device), the preview image, the RTF back-end, the PDF writer's start and
// finish, and the windows told about printing. The Qt layer (print/qt) and the tests fill them in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"

// A printer that fails: the job shows the text and passes the exception on.
class EPrinter : public rt::Exception {
    using rt::Exception::Exception;
};

// A typeface with its size in points and its styles.
struct TLettertype {
    rt::AnsiString Naam = "Arial";
    int Grootte = 10;
    bool Vet = false;
    bool Cursief = false;
    bool Onderstreept = false;
    bool operator==(const TLettertype&) const = default;
};

// Where lines are drawn: device pixels, origin at the top left of the printable area. Texts are
// Windows-1252.
class TAfdrukCanvas {
public:
    virtual ~TAfdrukCanvas() = default;
    virtual void ZetLettertype(const TLettertype& Lettertype) = 0;
    virtual int TekstBreedte(const rt::AnsiString& Tekst) = 0;
    virtual int TekstHoogte(const rt::AnsiString& Tekst) = 0;
    // The character height and external leading of the current font; false when the device cannot tell.
    virtual bool TekstMaten(int& Hoogte, int& Leading) = 0;
    // Black text with its top left at (x, y) on a solid background of grey level Grijs (255 is white).
    virtual void TekstUit(int X, int Y, const rt::AnsiString& Tekst, int Grijs) = 0;
    // A filled rectangle; right and bottom are exclusive.
    virtual void VulRechthoek(int Links, int Boven, int Rechts, int Onder, int Grijs) = 0;
    // A horizontal line from X1 up to (not including) X2.
    virtual void Lijn(int X1, int Y, int X2, int Breedte) = 0;
    // White over the whole drawing area.
    virtual void Wis() = 0;
};

// The printer's own measures in its pixels: resolution, offsets of the printable area, its size.
struct TPrinterMeting {
    int ResolutieX = 600, ResolutieY = 600;
    int OffsetX = 100, OffsetY = 100;
    int Breedte = 4687, Hoogte = 6831;
};

// A printer or the PDF device. Failures to print raise EPrinter.
class TPrinterApparaat {
public:
    virtual ~TPrinterApparaat() = default;
    // There is something to print on.
    virtual bool Aanwezig() = 0;
    // Re-reads the installed printers.
    virtual std::vector<rt::AnsiString> Printers() = 0;
    // The printer chosen now (the default when none was chosen).
    virtual rt::AnsiString Gekozen() = 0;
    virtual rt::AnsiString Standaard() = 0;
    virtual bool Kies(const rt::AnsiString& Naam) = 0;
    // The measures of the chosen printer; raises when it cannot be measured.
    virtual TPrinterMeting Meet() = 0;
    virtual bool OndersteuntOrientatie() = 0;
    virtual bool Liggend() = 0;
    virtual void ZetLiggend(bool Liggend) = 0;
    virtual int Kopieen() = 0;
    virtual void ZetKopieen(int Aantal) = 0;
    // The typefaces the printer has (empty when it has none).
    virtual std::vector<rt::AnsiString> Lettertypen() = 0;
    // Starts a document under the title; the canvas is valid from here until the end or the abort.
    virtual void BeginDocument(const rt::AnsiString& Titel) = 0;
    // A document is being printed.
    virtual bool Bezig() = 0;
    virtual TAfdrukCanvas& Canvas() = 0;
    virtual void NieuwePagina() = 0;
    virtual void EindeDocument() = 0;
    virtual void BreekAf() = 0;
    // The file the PDF device writes to; a printer that can print into a PDF file does so while one is
    // set. Empty: back to the printer chosen.
    virtual void ZetBestand(const rt::AnsiString& /*Bestand*/) {}
};

// The preview image: placed inside the preview window and sized to the page.
class TSchermBeeld {
public:
    virtual ~TSchermBeeld() = default;
    // Places the image at (X, Y) and gives its picture the size.
    virtual void Plaats(int X, int Y, int Breedte, int Hoogte) = 0;
    // The image's canvas at the screen's resolution; valid until the next Plaats.
    virtual TAfdrukCanvas& Canvas() = 0;
};

class TTekstbestand;

// The RTF back-end of output mode 4, called in job order: StartDocument, then per line NieuweRegel,
// VoegVeldToe / VoegCodeToe and SchrijfRegel (or KleineWitregel), NieuwePagina at every page end, and
// SchrijfKoptekst and SluitDocument at the job end.
class TRtfUitvoer {
public:
    virtual ~TRtfUitvoer() = default;
    // RTF goes to the engine's text file (true) or into a document kept in memory.
    virtual bool NaarBestand() = 0;
    // Bestand is the engine's open text file when NaarBestand, else nullptr.
    virtual void StartDocument(TTekstbestand* Bestand) = 0;
    virtual void NieuweRegel() = 0;
    // Alignment 0 left, 1 right, 2 centred, 3 fill; columns of the engine line.
    virtual void VoegVeldToe(const rt::AnsiString& Tekst, bool Gearceerd, int Uitlijning, int LaatsteKolom,
                             int EersteKolom) = 0;
    virtual void VoegCodeToe(char Code) = 0;
    virtual void SchrijfRegel() = 0;
    virtual void KleineWitregel() = 0;
    virtual void NieuwePagina() = 0;
    virtual void SchrijfKoptekst(const std::vector<rt::AnsiString>& KopRegels, bool KopOpEerstePagina,
                                 int BovenMarge) = 0;
    virtual void SluitDocument() = 0;
    virtual void KleinLettertypeAan() = 0;
    virtual void KleinLettertypeUit() = 0;
};

// The PDF writer's part in output mode 5: before the job it makes the PDF device write Bestand; after
// it, it waits for the file and restores what it changed. Both report their own failures.
class TPdfSchrijver {
public:
    virtual ~TPdfSchrijver() = default;
    virtual bool StartPdfPrinter(const rt::AnsiString& Bestand, const rt::AnsiString& Onderwerp) = 0;
    virtual bool FinishPdfPrinter() = 0;
};

// A window the engine tells about printing; nullptr is none.
using TVensterHandle = const void*;

// Tells windows that printing started or ended and the preview's page size.
class TAfdrukMelder {
public:
    virtual ~TAfdrukMelder() = default;
    // Sent (handled before the call returns).
    virtual void PrintenGestart(TVensterHandle Venster) = 0;
    // Posted after a document ended, sent when it failed to start.
    virtual void PrintenGeeindigd(TVensterHandle Venster, bool Posten) = 0;
    // Sent: the preview's width and height in pixels, its border included.
    virtual void SchermGrootte(TVensterHandle Venster, int Breedte, int Hoogte) = 0;
};

// The application's pending messages, its wait cursor, the screen's typefaces and the warning sound.
struct TAfdrukHooks {
    std::function<void()> VerwerkBerichten;
    std::function<void(bool Aan)> Zandloper;
    // The typefaces of the screen.
    std::function<std::vector<rt::AnsiString>()> SchermLettertypen;
    // The system's warning sound (a code the RTF output has no meaning for).
    std::function<void()> Piep;
};

// Makes a canvas that only measures, at the resolution given in pixels per inch.
using TMeetCanvasMaker = std::function<std::unique_ptr<TAfdrukCanvas>(int Ppi)>;
