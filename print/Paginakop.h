#pragma once
// The start of every printed part: who and what is printed, whether the user's top and bottom margins
// apply, the engine settings recomputed from the print settings, and the running page header of the
// part's type. Also the language of printed texts (Dutch, English, German header words).
#include <cstdint>
#include <string_view>

#include "platform/rt/Cp1252.h"

using rt::AnsiString;

// The page label as it is appended to header lines: a right-aligned field holding the label word
// followed by "###" (in RTF output the "###" stands outside the field); and the columns it takes.
inline AnsiString PaginaLabel = "\x04\x0e" "Blad: ###" "\x0f";
inline int PaginaLabelLengte = 9;
// The word in front of a BSN.
inline AnsiString BsnLabel = "Burgerservicenummer";
// Printed texts are English (between EngelsAan and EngelsUit).
inline bool TaalEngels = false;
// The part uses the user's top and bottom margins (set by StartAfdrukOnderdeel, read by WinPrinterCalc).
inline bool MargesGebruiken = false;
// Copies of the print settings that the headers read: the office name above reports ('j' or 'n'), the
// title of the report (part 8) and of the annual-accounts report (part 23).
inline char KantNaamErboven = 'j';
inline AnsiString RKopIB;
inline AnsiString RKopVB;

void ZetPaginaLabel(std::string_view Woord);
void KopTekstenNL();
void KopTekstenEN();
void KopTekstenDE();
void EngelsAan();
void EngelsUit();
// NL, or EN while English is on; an EN of "~~~" (no translation) gives NL.
void TaalTekst(std::string_view NL, std::string_view EN, AnsiString& Tekst);
AnsiString TaalTekst(std::string_view NL, std::string_view EN);
void RapportTitel(AnsiString& Tekst);
void WoonplaatsRegel(int Persoon, AnsiString& Tekst);

// Persoon outside 0..1 is a range error.
void StartAfdrukOnderdeel(uint8_t Soort, int Persoon);
// The running header of AfdrukSoort.
void BouwPaginakop();
