#pragma once
// Merged letters as files and editor documents: the cover letter (part 12) and the return's own text
// (part 13) through the dispatch, the letters of the editor's template list, and the messages of a
// merge that failed.
//
// The temporary merged letter lies in the texts storage area, which the office may share: its name is
// unique to this process and the file is made new (never written through a name that was already
// there), so two users merging at once never get each other's letter.
//
// Aliases of the names the other subsystems use: ZetTijdelijkBriefBestand and WisTijdelijkBriefBestand
// set and delete TijdelijkBrief.
#include <cstdint>

#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

using rt::AnsiString;

// The temporary merged letter: empty unless a document build or a PDF letter runs.
inline AnsiString TijdelijkBrief;
// True while the RTF document list is built: letters then merge into TijdelijkBrief.
inline bool EditorModus = false;

// A new name for TijdelijkBrief in Dir_Teksten (the previous temporary letter of this process deleted).
void ZetTijdelijkBriefBestand();
// Deletes the temporary letter this process made and empties TijdelijkBrief.
void WisTijdelijkBriefBestand();
// Merges the template into TijdelijkBrief (given a name first when it has none); the merge's result code.
int VoegSamenInTijdelijkBrief(uint8_t Persoon, const AnsiString& Sjabloon);

// Raises the input/output error of a merge's result code (rt::EInOutError with that code):
// 2, 3 Sjabloon + " niet gevonden"; 5 Sjabloon + " is een alleen-lezen bestand"; 100 "Fout bij lezen " +
// Sjabloon; 101, 1101 "disk is vol"; 1003 "Opslaggebied " + the folder of Uitvoer + " niet gevonden";
// 1005 Uitvoer + " is een alleen-lezen bestand"; other "Fout " + Code + " bij aanmaken brief " + Uitvoer +
// " uit bestand " + Sjabloon.
[[noreturn]] void BriefFout(int Code, const AnsiString& Sjabloon, const AnsiString& Uitvoer);

// Merges the template into a new file: with NaarTijdelijk in the editor files' folder, else in Dir_Teksten,
// where an existing letter is overwritten only when the user agrees. The path in Pad; false when the user
// did not agree. A missing template or a failed merge raises BriefFout; a folder that cannot be made or
// written raises "Fout bij het aanmaken brief " + the letter's name and the reason.
bool MaakBriefBestand(uint8_t Persoon, const AnsiString& Sjabloon, bool NaarTijdelijk, AnsiString& Pad);
// For each template of the list a merged letter, added to the RTF document list as a document of kind
// Soort (made in the editor files' folder unless Soort is 0).
void LaadEditorBestanden(uint8_t Persoon, const rt::StringList& Sjablonen, int Soort);
// The letter parts' output: while the document list is built into TijdelijkBrief; in PDF mode through a
// temporary letter converted to the PDF file Pad; otherwise into Pad (an existing file only when the user
// agrees).
void BriefNaarUitvoer(uint8_t Persoon, const AnsiString& Sjabloon, const AnsiString& Pad);
// The file a part makes in the file modes: for the cover letter Dir_Teksten + BriefNaam of its template,
// for every other part (the own text included) UitvoerPad.
AnsiString OnderdeelBestand(uint8_t Persoon, uint8_t Soort);
// Parts 12 and 13 for the person: the cover letter of the person's letter number from Dir_Brieven, or the
// return's own text document.
void DrukBrief(uint8_t Persoon, uint8_t Soort);
// Gives the dispatch its letters.
void RegistreerBrieven();
