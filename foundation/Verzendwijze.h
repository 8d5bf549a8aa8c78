#pragma once
// Send methods of a return (one-letter codes with their descriptions) and the eleven test of
// citizen service numbers, legal-entity numbers and other nine-digit numbers.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/rt/Cp1252.h"

struct TVerzendwijze {
    const char* Code;
    const char* Omschrijving;
};

// Entry 0 is the empty entry.
extern const std::array<TVerzendwijze, 12> Verzendwijzetabel;

// The description of a code (compared exactly, codes are lower case); empty for an unknown code.
rt::AnsiString VerzendwijzeTekst(const rt::AnsiString& Code);

// The pick dialog: the chosen index of Lijst, or -1 when nothing was chosen. Voorkeuze is the
// preselected index (-1 for none). The Qt layer registers it at start-up.
using TKiesUitLijstDialoog =
    std::function<int(const rt::AnsiString& Toelichting, const rt::AnsiString& Titel,
                      const std::vector<rt::AnsiString>& Lijst, bool ZonderAnnuleren, int Voorkeuze)>;
void ZetKiesUitLijstDialoog(TKiesUitLijstDialoog Dialoog);

// Lets the user pick a send method; Uitgesloten holds the code characters not to offer. Without a
// registered dialog (batch, tests) nothing is chosen and Nieuw is Huidig.
void KiesVerzendwijze(const rt::AnsiString& Huidig, const rt::AnsiString& Uitgesloten, rt::AnsiString& Nieuw);

// Soort: 0 any nine-digit number, 1 BSN, 3 office number, 4 RSIN.
bool ElfProef(const rt::AnsiString& Nummer, int Soort);
inline bool IsGeldigBSN(const rt::AnsiString& Nummer) { return ElfProef(Nummer, 1); }
inline bool IsGeldigRSIN(const rt::AnsiString& Nummer) { return ElfProef(Nummer, 4); }
inline bool IsElfProefNummer(const rt::AnsiString& Nummer) { return ElfProef(Nummer, 0); }
inline bool IsElfProefNummerKantoor(const rt::AnsiString& Nummer) { return ElfProef(Nummer, 3); }
