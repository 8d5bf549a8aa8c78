#pragma once
// The print part "Indicatie 2021" (type 18): what the return's figures would mean for one person in the
// following year, laid out from the next-year indication's results: income per box, the tax with the
// credits, and the income-dependent health-insurance contribution.
#include <cstdint>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

// Job entry of part 18: the part started for the person, then IndicatieInhoud as its content.
void DrukIndicatieOnderdeel(uint8_t Persoon);
// Content of part 18 for AfdrukPersoon: the indication computed again, then printed.
void IndicatieInhoud();
// The printout of the person (0 filer, 1 partner); the partner's starts on a new page.
void DrukIndicatieVolgendJaar(int Persoon);

// " (40%)": the person's share of a joint group (501 own home, 504 personal deductions, 509 box 2) when
// the persons are fiscal partners next year; the filer has the group's percentage, the partner 100
// minus it. Empty otherwise.
rt::AnsiString AandeelTekst(int Persoon, int Groep);
// " (verrekenbaar)" when the deductible amount differs from the amount it is compared with.
rt::AnsiString VerrekenbaarTekst(rt::Int32 Bedrag, rt::Int32 Vergelijk);

// Registers part 18's job entry and content.
void RegistreerIndicatieafdruk();
