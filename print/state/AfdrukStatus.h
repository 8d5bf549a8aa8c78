#pragma once
// The print state that every printout reads and that the print framework sets: one storage each.
#include <cstdint>

#include "platform/rt/Checked.h"

// The person whose part is being printed: 0 filer, 1 partner. The content procedures take no arguments
// and read it; the whole-return print sets it per person, the card passes of the recalculation reset it.
inline uint8_t AfdrukPersoon = 0;
// Stores a person in AfdrukPersoon; the print engine registers it as the recalculation's hook.
void ZetAfdrukPersoonIn(rt::Int32 Persoon);

// The kind of document being printed: 1 specifications, 2 report (also the capital comparison),
// 4 input printout of the return, 5 return form; 0 when none.
inline rt::Int32 Rapportsoort = 0;

// A series print runs (several returns printed in one run from the file window).
inline bool SerieAfdrukBezig = false;
