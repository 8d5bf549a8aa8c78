#pragma once
// The office's report settings: how the commercial annual report is laid out (a separate cover page, the
// old-age reserve, the itemised statements of the accounts, the VAT computation and the model of the
// profit-and-loss account).
// The office keeps them as five integers in the settings section "RapportageInstellingen", beside the
// office's defaults for a return's own report choices, which the same section holds as one-character
// texts under the keys below.
#include <functional>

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
    Int32 MetSpecs = 0;     // 1: with the itemised statements of the accounts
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

// ---- the return's report choices and the office's defaults for them

// The person codes of the report choices (filer and partner unless noted).
inline constexpr int CodeJaarruimte = 12025;          // "n", "j"
inline constexpr int CodeReserveringsruimte = 12103;  // "n", "j", "d"
inline constexpr int CodeInvestOpRapport = 12104;     // "n", "j"
inline constexpr int CodeNultoerekening = 12088;      // filer: "n", "j"
inline constexpr int CodeVerschilZvw = 12044;         // "n", "j", "a"
inline constexpr int CodeZorgWijktAf = 12048;         // filer: "n", "j", "a"

// The fields of the office's sending settings that the report settings copy to and from a return.
struct TVerzendStandaarden {
    Int32 MetAanslag = 0;    // 1: the tax computation in Dutch
    Int32 MetAanslagGB = 0;  // 1: in English
    Int32 MetAanslagDE = 0;  // 1: in German
    AnsiString VVbestandsformaat;
    AnsiString HoeBiljetPrint;
    AnsiString HoeSpecPrint;
    AnsiString HoeJaarstukkenprint;
};

// What the report settings need of the sending subsystem and of the main form. Unset members take the
// stand-ins: no sending settings (reading fails, writing does nothing) and, for ZetStandaardKeuzes,
// ZetStandaardRapportKeuzes with the main window's settings object.
struct TRapportageHooks {
    // The office's sending settings; false when they could not be read (the reader reports why).
    std::function<bool(TVerzendStandaarden& Instellingen)> LeesVerzendInstellingen;
    // Writes these fields back; the other fields of the sending settings stay as they are.
    std::function<void(const TVerzendStandaarden& Instellingen)> SchrijfVerzendInstellingen;
    // The main form's filling of the return's empty or invalid choices from the office's defaults.
    std::function<void()> ZetStandaardKeuzes;
};
void RegistreerRapportageHooks(TRapportageHooks Hooks);
bool LeesVerzendStandaarden(TVerzendStandaarden& Instellingen);
void SchrijfVerzendStandaarden(const TVerzendStandaarden& Instellingen);
void ZetStandaardKeuzes();

// The two room choices, which "Gebruiken als standaardwaarden" saves but the main form's filling of the
// defaults does not read back: the filer's jaarruimte and reserveringsruimte, when empty or invalid, from
// the saved keys (a key without a valid value leaves the choice alone); then the partner's, when empty or
// invalid, from the filer's. The main form calls it at the end of its ZetStandaardKeuzes.
void VulStandaardRuimteKeuzes(const rt::IniFile& Ini);
// The report part of the main form's filling of the defaults: the five report settings read, and the
// filer's choices 12104, 12088 (when not "j" or "n") and 12044, 12048 (when not "a", "j" or "n") from the
// section's keys (defaults "n", "n", "j", "j"); then the partner's 12104 and 12044 from the filer's.
void ZetStandaardRapportKeuzes(const rt::IniFile& Ini);
// "Gebruiken als standaardwaarden": the return's send-report choices into the sending settings, the five
// report settings and the filer's six choices into the section. False, with nothing saved, when the
// sending settings could not be read; a file that refused a key raises EVitFouten.
bool BewaarRapportKeuzesAlsStandaard(rt::IniFile& Ini);
// "Vervangen door standaardwaarden": the return's send-report choices and the eleven per-person report
// and computation choices emptied and filled again from the office's defaults (ZetStandaardKeuzes, then
// VulStandaardRuimteKeuzes). The address in the header and the five report settings stay as they are.
void VervangRapportKeuzesDoorStandaard(const rt::IniFile& Ini);
