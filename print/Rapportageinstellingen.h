#pragma once
// The office's report settings: how the commercial annual report is laid out (a separate cover page, the
// old-age reserve, the specifications, the VAT computation and the model of the profit-and-loss account).
// The office keeps them as five integers in the settings section "RapportageInstellingen", beside the
// office's defaults for a return's own report choices, which the same section holds as one-character
// texts under the keys below.
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

namespace rt {
class IniFile;
}

using rt::AnsiString;
using rt::Int32;

inline constexpr const char* RapportageSectie = "RapportageInstellingen";

// The filer's choices that "Gebruiken als standaardwaarden" stores as the office's defaults.
inline constexpr const char* SleutelJaarruimte = "AfdrukSettingJaarruimte";
inline constexpr const char* SleutelReserveringsruimte = "AfdrukSettingReserveringsruimte";
inline constexpr const char* SleutelInvestOpRapport = "investoprapport";
inline constexpr const char* SleutelNultoerekening = "Nultoerekening";
inline constexpr const char* SleutelVerschilZvw = "afdrukkenverschilZVW";
inline constexpr const char* SleutelZorgWijktAf = "afdrukkenZorgwijktaf";

struct TRapportageInstellingen {
    Int32 MetVoorblad = 0;  // 1: a separate cover page
    Int32 MetFor = 0;       // 1: the old-age reserve mentioned
    Int32 MetSpecs = 0;     // 1: with the specifications
    Int32 MetBtw = 0;       // 1: with the VAT computation
    Int32 WelkeVorm = 0;    // the profit-and-loss account: 0 "Bel.dienst", 1 "Model E", 2 "Model F"

    bool operator==(const TRapportageInstellingen&) const = default;
};

// Program-wide: read at start-up and whenever a return's choices are filled from the office's defaults.
inline TRapportageInstellingen RapportageInstellingen;

// Reads the five integers of the section into RapportageInstellingen; a missing or unreadable value is 0.
void LeesRapportageInstellingen(const rt::IniFile& Ini);
// Writes the five back; false when the file refused one of them (the others are still tried).
bool SchrijfRapportageInstellingen(rt::IniFile& Ini);
