#pragma once
// The engine variables derived from the user's print settings at the start of every printed part.
#include "foundation/Afdrukinstellingen.h"

// Derives the engine's fonts, margins, rules, shading, currency symbols and zero printing from the
// record, and hands the record to the RTF writer. Reports its own failure.
void WinPrinterCalc();
