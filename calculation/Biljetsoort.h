#pragma once
// The return form kind of each person (P, W, F, C, M), the table of form parts in use, the status
// questions of printing, the message builder and the checks before sending, and the personal data
// that block sending.
#include <string_view>

#include "calculation/Rekenstaat.h"

inline constexpr Int32 BiljetGeen = 0;
inline constexpr Int32 BiljetP = 3;
inline constexpr Int32 BiljetW = 4;
inline constexpr Int32 BiljetF = 5;
inline constexpr Int32 BiljetC = 6;
inline constexpr Int32 BiljetM = 7;

void BepaalBiljetOnderdelen(int LaatsteVariant);
bool HeeftWinstUitOnderneming(int p);
bool IsCBiljetMetWinst(int p);
bool IsMBiljetMetWinst(int p);
bool IsWinstaangifte(int p);
bool IsWBiljetOfWinst(int p);
AnsiString BiljetsoortOmschrijving(Int32 Code);
AnsiString BiljetsoortLetter(Int32 Code);
Int32 BiljetsoortUitLetter(std::string_view Letter);
bool ControleerPersoonsgegevens(int p, bool MetBiljet);
void ZetTariefTeksten();
