#pragma once
// TfrmFile, the file window the program shows: in mode 0 it manages this year's returns and opens the one
// chosen, in mode 1 it chooses last year's returns for conversion, in mode 3 returns for series printing.
// When it closes the main form opens the chosen return, or the one open before, or none.
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "returns/qt/Beheervenster.h"

class TVitHoofdForm;

// What the series-print dialog hands back after "Start printen".
struct TSerieAfdrukKeuze {
    std::set<int> Onderdelen;          // print parts 0-26
    std::vector<AnsiString> Teksten;   // letter files, full paths
    AnsiString Datum;                  // "Ondertekening aangiftebiljet"
    AnsiString Plaats;
};

// The conversion window of last year's returns.
class TConversieVenster {
public:
    virtual ~TConversieVenster() = default;
    // Shown modally; true when the user confirmed with Start.
    virtual bool Toon(QWidget* Eigenaar) = 0;
    // Converts one return; Overschrijven is the overwrite state (1 ends the run). The result text.
    virtual AnsiString ConverteerAangifte(const AnsiString& Van, const AnsiString& Naar, int& Overschrijven, int Soort,
                                          const AnsiString& Bestand) = 0;
};

// What the window needs of the product's main form, filled where the window is registered.
struct TBestandsvensterHooks {
    std::function<void(uint8_t Persoon)> SetHuidigePersoon;
    // The RTF document list handed to the user (mode 2 prints), with the external word-processor option.
    std::function<void(int Modus, bool Extern)> ToonRtfDocumenten;
    // The series-print dialog; false when cancelled. Unset: series printing is not available yet.
    std::function<bool(QWidget* Eigenaar, TSerieAfdrukKeuze& Keuze)> SerieAfdrukDialoog;
    // The conversion window. Unset: conversion is not available yet.
    std::function<std::unique_ptr<TConversieVenster>()> MaakConversieVenster;
};

// The record the product's main form registers at start-up; the tests register their own.
void RegistreerBestandsvensterHooks(TBestandsvensterHooks Hooks);
const TBestandsvensterHooks& BestandsvensterHooks();

// Last year's storage area, where the conversion's windows open: the setting "Dir_ZelVrgJaar" of the program's
// section, else "Dir_DitJaar" of last year's edition's section, else the previous year's folder the program
// keeps, else this year's storage area; never the machine's root. Instelling tells that the folder is the
// program's own setting, which only the user's choice writes.
struct TVorigJaarMap {
    AnsiString Map;
    bool Instelling = false;
};
TVorigJaarMap VorigJaarOpslaggebied(TVitHoofdForm& Hoofdform);

class TfrmFile : public TfrmBeheer {
public:
    TfrmFile(TVitHoofdForm& Hoofdform, TBestandsvensterHooks Hooks, QWidget* Owner = nullptr);

    // The path of the return to open when the window closes, and its document number (always 0 here).
    AnsiString GekozenAangifte;
    int GekozenDocument = 0;

    void ZetModus(int Modus) override;
    void SerieAfdrukken() override;
    void Converteren() override;
    bool OpenAangifte(const AnsiString& Pad) override;
    // Reads the return through the main form; raises "Kon document " + Pad + " niet inlezen".
    void OpenDocument(const AnsiString& Pad);
    // The return open in the program when the window showed (its lock released by the save question).
    bool IsGeopend(const Toverzicht& Rij) const override;
    void GeopendeVerwijderd() override;

    // Shows the window modally with its show and hide steps; the modal result.
    int Toon();
    // The show and hide steps by themselves (Toon runs them).
    void BijTonen();
    void BijVerbergen();

private:
    TVitHoofdForm& hoofd_;
    TBestandsvensterHooks hooks_;
    AnsiString geopend_;
    // The conversion mode's start folder when another source than the program's setting gave it.
    AnsiString gevondenStart_;
};

// Runs the window for the main form in the kind and mode given.
int ToonBestandsvenster(TVitHoofdForm& Hoofdform, const TBestandsvensterHooks& Hooks, int Soort, int Modus);
