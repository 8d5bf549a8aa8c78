#pragma once
// The totals summary: aggregate income and the two assessments of the filer and the partner, as four
// lines of fixed-width text that line up in two columns with a fixed-pitch font.
#include <array>

#include "calculation/Rekenstaat.h"

inline constexpr const char* TotalenTitel = "Totalen";
// The lines from the figures as they stand.
std::array<AnsiString, 4> TotalenRegels();
// The return recalculated first, so that the figures are current; a failing recalculation raises.
std::array<AnsiString, 4> HerberekendeTotalen();
