#pragma once
// The print engine: the block buffer with pages and running headers, the print job with its five
// output modes, the preview lists, and the device metrics, fonts and printer set-up. Its state is one
// object with one job at a time; the routines below with the same names forward to the current engine.
// Every printout writes its lines through it (the builders in Regelbouwers.h) and nothing else.
//
// Aliases kept for the printouts (one storage each): Kolom1..Kolom5 are BedragKolom1..5, Bedraglengte
// is BedragLengte, Regellengte is PaginaKolommen (writable: each collected page keeps its own width),
// AfdrukValutasymbool is the euro entry of ValutaSymbolen; the print switches that the documents read
// are ValutaAfdruk and NulBlanco (the report heading belongs to the print settings).
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "print/AfdrukApparaten.h"
#include "print/Tekstbestand.h"

// The RTF page number field that stands for "###" in the header lines of RTF output.
inline const rt::AnsiString RtfPaginaVeld = "{\\field{\\*\\fldinst {\\cgrid0  PAGE }}{\\fldrslt {\\lang1024\\cgrid0 1}}}";

// Output modes (Uitvoersoort).
inline constexpr uint8_t usScherm = 0, usPrinter = 2, usTekst = 3, usRtf = 4, usPdf = 5;

// The properties of one page collected for the preview.
struct TAfdrukProps {
    bool KleinLettertype = false;
    int PaginaKolommen = 77;
    // Index in SchermRegels of the page's first line.
    int EersteRegel = 0;
    // Uitvoerbestand without its folder.
    rt::AnsiString Bestandsnaam;
};

// One entry of SchermPaginas: the form number as text and the page's properties (none for the dummy).
struct TSchermPagina {
    rt::AnsiString Sleutel;
    std::unique_ptr<TAfdrukProps> Props;
};

// What BepaalPrinterMaten measured: printer pixels, screen pixels and twips.
struct TApparaatMaten {
    int PrinterResolutieX = 600, PrinterResolutieY = 600;
    int PrinterOffsetX = 100, PrinterOffsetY = 100;
    int PrinterBreedte = 4687, PrinterHoogte = 6831;
    int SchermResolutie = 96;
    int SchermRegelHoogte = 16, SchermLeading = 0;
    long double PrinterKolomBreedte = 1;
    int SchermBreedte = 0, SchermHoogte = 0, SchermOffsetX = 0, SchermOffsetY = 0;
    long double SchermKolomBreedte = 1;
    int PrinterRegelHoogte = 1, PrinterLeading = 0;
    // Twips for the RTF output.
    int RtfKolomBreedte = 120, RtfRegelHoogte = 230, RtfOffsetX = 330, RtfOffsetY = 220;
};

// A text drawn on a page beyond its column where it does harm: into the next text drawn on its line, or
// past the right edge of the page's columns. In device pixels: the field's column rectangle (Links to
// Rechts, inclusive) and where the text was drawn (TekstLinks up to TekstRechts, exclusive).
struct TVeldBuitenKolom {
    rt::AnsiString Tekst;
    // The next text of the line that it reaches; empty when it runs past the page.
    rt::AnsiString Buur;
    int EersteKolom = 0, LaatsteKolom = 0;
    int Links = 0, Rechts = 0;
    int TekstLinks = 0, TekstRechts = 0;
};
using TVeldMelder = std::function<void(const TVeldBuitenKolom&)>;
// Told of every such text on every engine (none by default): the print tests make it a failure. Returns
// the melder it replaces.
TVeldMelder ZetVeldMelder(TVeldMelder Melder);

class TAfdrukEngine {
public:
    TAfdrukEngine();
    ~TAfdrukEngine();
    TAfdrukEngine(const TAfdrukEngine&) = delete;
    TAfdrukEngine& operator=(const TAfdrukEngine&) = delete;

    // ---- devices, registered by the Qt layer (or a test); the engine starts with its own RTF writer
    // (TWinRtf) and PDF writer (TVitPdfWriter), which a test may replace
    std::unique_ptr<TPrinterApparaat> Printer;
    std::unique_ptr<TPrinterApparaat> PdfApparaat;
    std::unique_ptr<TRtfUitvoer> Rtf;
    std::unique_ptr<TPdfSchrijver> PdfSchrijver;
    std::unique_ptr<TAfdrukMelder> Melder;
    TMeetCanvasMaker MeetCanvas;
    int SchermPpi = 96;
    TAfdrukHooks Hooks;
    // Pending messages are handled at most this often during a job.
    std::chrono::milliseconds BerichtenInterval{5};

    // ---- line model: fonts, columns, words, currency, rules and shading
    TLettertype NormaalFont{"Arial", 10};
    TLettertype Kop1Font{"Arial", 10, true};
    TLettertype Kop2Font{"Arial", 10, false, true, true};
    TLettertype SubKopFont{"Arial", 12, true, true};
    TLettertype PaginaKopFont{"Arial", 10, false, true};
    TLettertype TitelFont{"Arial", 14, true};

    int PaginaKolommen = 77;
    int BedragLengte = 11;
    int BedragKolom1 = 31, BedragKolom2 = 43, BedragKolom3 = 55, BedragKolom4 = 67, BedragKolom5 = 75;
    int& Regellengte = PaginaKolommen;
    int& Bedraglengte = BedragLengte;
    int& Kolom1 = BedragKolom1;
    int& Kolom2 = BedragKolom2;
    int& Kolom3 = BedragKolom3;
    int& Kolom4 = BedragKolom4;
    int& Kolom5 = BedragKolom5;

    rt::AnsiString JaTekst = "Ja ", NeeTekst = "Nee", NvtTekst = "Nvt";
    // Kinds 1 to 6: euro, guilder, dollar, pound, yen, general currency sign; entry 0 unused.
    std::array<char, 7> ValutaSymbolen{' ', '\x80', 'f', '$', '\xA3', '\xA5', '\xA4'};
    char& AfdrukValutasymbool = ValutaSymbolen[1];
    bool ValutaAfdruk = true;
    bool NulBlanco = false;
    // 255 none, 240, 224 or 192: the grey of shaded fields.
    int Arcering = 224;
    int GetalLijnStijl = 1;
    char GetalStreepTeken = '~';
    char OnderstreepTeken = '-';
    bool SubKopKapitaal = false;
    bool SubKopRechts = false;
    bool TekstModus = false;

    // ---- block buffer, pages and running headers
    std::array<rt::AnsiString, 100> HeapArray;
    int HeapTeller = 0;
    int KleineRegels = 0;
    std::array<rt::AnsiString, 7> KopArray;
    int KopTeller = 0;
    bool KopOpEerstePagina = true;
    rt::AnsiString MargeTekst = "    ";
    int LinkerMarge = 4;
    int RegelsPerPagina = 64;
    int BovenMarge = 4;
    int OnderMarge = 4;
    int RegelsGebruikt = 0;
    bool KopNodig = true;
    bool PaginaGevuld = false;
    int Paginanummer = 0;
    bool Afgebroken = false;

    // ---- output modes and the job
    uint8_t Uitvoersoort = usPrinter;
    rt::AnsiString Uitvoerbestand;
    std::unique_ptr<TTekstbestand> Tekstbestand;
    TAfdrukCanvas* OutputCanvas = nullptr;
    bool Outputopen = false;
    bool AfdrukBezig = false;
    TSchermBeeld* SchermBeeld = nullptr;
    TVensterHandle SchermVenster = nullptr;
    TVensterHandle MeldVenster = nullptr;
    bool NaarSchermLijst = false;
    bool NieuwScherm = false;
    int Formuliernummer = 0;
    // Entry 0 of both lists is a dummy.
    std::vector<rt::AnsiString> SchermRegels;
    std::vector<TSchermPagina> SchermPaginas;

    // ---- device metrics
    long double KolomPixels = 1;
    int RegelHoogte = 1;
    int ArceerMarge = 0;
    bool KleinLettertype = false;
    int Zoom = 100;
    long double EffectieveZoom = 100;
    bool PrinterPapierGebruiken = true;
    rt::AnsiString TekstLettertype = "Courier New";
    std::array<rt::AnsiString, 6> ReserveLettertypen{"Arial",       "Times New Roman", "Tahoma",
                                                     "Verdana",     "Courier New",     "Microsoft Sans Serif"};
    rt::AnsiString AfdrukTitel = "ZelWin2021";
    TApparaatMaten Maten;
    int PenBreedte = 1;
    int PenX = 0, PenY = 0;

    // ---- block buffer
    void SchrijfRegel(std::string_view Tekst);
    void SchrijfLegeRegel() { SchrijfRegel({}); }
    void SchrijfKleineWitregel();
    void EindeBlok();
    void EindeBlokEnPagina();
    void WisHeap();
    void LaatsteRegelVooraan();
    void WisKoppen();
    void VoegKopRegelToe(std::string_view Tekst);
    int RestOpPagina();
    void EindePagina();

    // ---- the job
    void VoerAfdrukUit(const std::function<void()>& Inhoud);
    bool OpenUitvoer();
    void SluitUitvoer();
    void StuurRegel(std::string_view Regel);
    void StuurNaarOutput(std::string_view Regel);
    // Draws one line on the canvas, or hands its fields and codes to the RTF back-end in mode 4 (which
    // also renders its header lines through it).
    void TekenRegel(std::string_view Regel);
    void BreekAfdrukAf();
    int MaxopPagina() const;
    // Lines and pages collected for the preview: both lists emptied, each with its dummy entry.
    void WisSchermLijsten();

    // ---- device metrics, fonts and printer set-up
    void ZetUitvoerMaten();
    void BepaalPrinterMaten();
    void BerekenGlobalePrintervariabelen();
    void ZetUitvoerLettertype(const TLettertype& Font);
    bool OpenPrinterOutput();
    // False when the user stopped the job (Abort) or the printer could not be reset.
    bool ResetPrinter();
    // Lettertypen: the printer's typefaces (six fallbacks are added when it has none). False when the
    // user refused a replacement; a replacement renames NormaalFont.
    bool KiesPrinterLettertype(std::vector<rt::AnsiString> Lettertypen, const rt::AnsiString& Naam);
    void ControleerTekstLettertype();
    void ZetTekstLettertype(TLettertype& Font) const;
    void KleinLettertypeAan();
    void KleinLettertypeUit();
    int KolomNaarX(int Kolom) const;
    int KolomEindeNaarX(int Kolom) const;
    // The device measured: the PDF device in mode 5, else the chosen printer, or the PDF device when no
    // printer is installed; nullptr when neither is registered.
    TPrinterApparaat* MeetApparaat();
    // The device printed on: the PDF device in mode 5, else the printer.
    TPrinterApparaat* PrintApparaat();

private:
    void SchrijfPaginakop();
    int SplitsBlok();
    bool BlokLooptOver();
    void SchrijfBlokRegels(int Aantal);
    bool HeeftInhoud() const;
    int Gevuld() const;
    void VerwijderEersteRegels(int Aantal);
    void Emitteer(const rt::AnsiString& Regel);
    bool NaarLijst() const { return Uitvoersoort == usScherm && NaarSchermLijst; }

    bool OpenAfdruk();
    void SluitAfdruk();
    bool OpenSchermOutput();
    bool OpenTekstOutput();
    bool OpenRtfOutput();
    bool OpenPdfOutput();
    bool OpenTekstbestand(const rt::AnsiString& Soort);
    void VerwerkBerichten();

    void TekenTekstRegel(std::string_view Regel);
    // Tells the field melder of the texts of one drawn line that reach their neighbour or pass the page.
    void ControleerVelden(std::vector<TVeldBuitenKolom>& Getekend) const;
    static const TVeldMelder& VeldMelderVan();
    void SchrijfTekstRegel(std::string_view Regel);
    // Draws one field; returns where its text went (left, right exclusive), right not above left when
    // no text was drawn.
    std::pair<int, int> PrintText(const rt::AnsiString& Tekst, int EersteKolom, int LaatsteKolom, int Uitlijning,
                                  bool Arceren);
    void ZetStijlCode(char Code);
    void ZetCanvasLettertype();
    void BerekenSchermWaarden();
    std::unique_ptr<TAfdrukCanvas> MaakMeetCanvas(int Ppi);

    int maxOpPagina_ = 0;
    TLettertype huidigFont_;
    bool fontVet_ = false, fontCursief_ = false;
    bool rtfNaarBestand_ = false;
    bool pdfGestart_ = false;
    bool tekstLettertypeGewaarschuwd_ = false;
    std::chrono::steady_clock::time_point laatsteBerichten_{};
};

// The engine of the program; a test may start a fresh one.
TAfdrukEngine& AfdrukEngine();
// Replaces the engine by a new one in its start-up state and returns it.
TAfdrukEngine& NieuweAfdrukEngine();

// Makes the recalculation's reset of the print person reach AfdrukPersoon; called at start-up and by
// the tests.
void RegistreerAfdrukStatus();

// ---- the routines of the block buffer and the job, on the current engine
void SchrijfRegel(std::string_view Tekst);
void SchrijfLegeRegel();
void SchrijfKleineWitregel();
void EindeBlok();
void EindeBlokEnPagina();
void WisHeap();
void LaatsteRegelVooraan();
int HeapTeller();
void WisKoppen();
void VoegKopRegelToe(std::string_view Tekst);
int RestOpPagina();
void EindePagina();
// The first "###" of the text becomes the number right-aligned in three characters (wider when it
// has more digits).
rt::AnsiString VulPaginanummerIn(std::string_view Tekst, int Nummer);

void VoerAfdrukUit(const std::function<void()>& Inhoud);
bool OpenUitvoer();
void SluitUitvoer();
void StuurRegel(std::string_view Regel);
void BreekAfdrukAf();
int MaxopPagina();

void ZetUitvoerMaten();
void BerekenGlobalePrintervariabelen();
void KleinLettertypeAan();
void KleinLettertypeUit();
void ControleerTekstLettertype();
int KolomNaarX(int Kolom);
int KolomEindeNaarX(int Kolom);
