#pragma once
// The update check and e-mail alert without a window system: the addresses sent to the maker's site, the
// two explanation texts (RTF) and the setting that silences the update notice.
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

// The maker's website (no trailing "/") and the professional site of its knowledge service. Reserved names
// until the maker's own are known, so that no stranger's site is ever opened.
inline AnsiString VitWebsiteAdres = "https://www.korvalin.example";
inline AnsiString RombelnetProfessionalAdres = "https://rombelnet.korvalin.example/professional";

// The product's identification as the update component holds it.
struct TVitUpdateProduct {
    AnsiString Website;    // no trailing "/"
    Int32 ProdID = 0;
    AnsiString ProdIDStr;  // when not empty it takes the place of ProdID in the update check
    Int32 ModuleID = 0;    // sent only when greater than 0
    AnsiString Versie;     // normalised
    AnsiString ProductNaam;
};

// The version (normalised) and the product name from the main window's settings, when there is a main
// window; values already set stay.
void VulUitHoofdvenster(TVitUpdateProduct& P);

// A blank website restores the maker's address.
AnsiString ZetWebsite(std::string_view Website);
AnsiString UpdateCheckAdres(const TVitUpdateProduct& P);
AnsiString EmailAlertAdres(const TVitUpdateProduct& P);

// Replaces each "~" with the two characters after it: "~01" by the product name, "~02" by "2021", any other
// group by nothing.
AnsiString VervangTildeGroepen(std::string_view Tekst, std::string_view ProductNaam);
// The explanation texts as RTF, before the "~" groups are replaced.
const AnsiString& EmailAlertTekst();
const AnsiString& UpdateCheckTekst();

// "UpdateMelding" in the given section of the maker's settings: -1 when absent (show the notice), 0 = never
// again. SchrijfUpdateMelding writes into the section read last.
Int32 LeesUpdateMelding(std::string_view Sectie);
void SchrijfUpdateMelding(Int32 Waarde);
