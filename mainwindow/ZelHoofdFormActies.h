#pragma once
// How the product's main form gets its frame, menus and actions, and the services of other units its
// actions start. Every service that is empty leaves a trace line (HooksSpoor) and does nothing.
#include <cstdint>
#include <functional>

#include "platform/rt/Cp1252.h"

class QWidget;
class TZelHoofdForm;

using rt::AnsiString;

// Builds the frame, the action panel and both action lists on the main form (at its construction).
void InstalleerHoofdFrame(TZelHoofdForm& Hoofdform);
// Connects the main form's own list to its handlers.
void KoppelZelActies(TZelHoofdForm& Hoofdform);
// Fills the main form's hooks of the start-up, print, return management, conversion and sending program,
// and registers the settings dialogs and the search under their class names.
void RegistreerHoofdActies();

// Start parameters of dialogs run by class name.
struct TInhoudKeuze {          // "TFrmDoosZoek": the page of the line chosen
    int Index = -1;
};
struct TSamenvoegKeuze {       // "TfrmAfdrukSamenvoegen": the radio group's item
    int rgAangOfEcht = -1;
};
struct TBeheerKeuze {          // "TfrmFile": the list kind and its mode
    int Soort = 0;
    int Modus = 0;
};

struct TZelActieHooks {
    // The print dialog; without it "TfrmAfdruk" is run by class name.
    std::function<int(TZelHoofdForm&)> ToonAfdrukDialoog;
    // The rebuild of the contents list (Aangifte) or rubric list (Jaarstukken) before the rubric search.
    std::function<void(TZelHoofdForm&, bool Jaarstukken)> VulInhoud;
    // The RTF document list handed to the user (mode 1 show, 3 show the merged results).
    std::function<void(int Modus, bool Extern)> ToonRtfDocumenten;
    std::function<void(const AnsiString& Bestand)> OpenOfDrukDocument;
    std::function<void()> ZetUitvoerRtf;
    // The conversion of a previous-year return (folder and name without extension) into the open one (folder
    // and name); the result text.
    std::function<bool(TZelHoofdForm&, const AnsiString& VorigJaarMap, const AnsiString& VorigJaarNaam,
                       const AnsiString& Map, const AnsiString& Naam, int Soort, AnsiString& Resultaat)>
        ConverteerAangifte;
    std::function<void(TZelHoofdForm&)> WijzigingNaAanslagMelding;
    // The migration writer: the return's folder, the target folder, the message kind and the file name.
    std::function<bool(const AnsiString& Map, const AnsiString& Doel, int Soort, const AnsiString& Naam,
                       AnsiString& Reden)>
        Migreer;
    // The settings-files dialog (a fake in tests).
    std::function<int(QWidget* Eigenaar)> ToonInstellingenbestanden;
    // Adds the annual-accounts file as an enterprise of the return.
    std::function<bool(const AnsiString& Bestand)> KoppelOnderneming;
    // Runs just before the swap of filer and partner (tests inject an error here).
    std::function<void()> VoorWissel;
};
TZelActieHooks& ZelActieHooks();

// Whether an annual-accounts file can be linked ("Koppelen" of the Jaarstukken screen); when it cannot, the
// command says so (before the screen asks to save).
bool JaarstukkenKoppelenBeschikbaar();
