#pragma once
// The print part "Middeling IB" (type 15): a person's income averaging over three (or two) years, the
// tax and premium before and after averaging, and the refund.
#include <cstdint>

// Job entry of part 15: the part started for the person, then DrukMiddeling as its content.
void DrukMiddelingOnderdeel(uint8_t Persoon);
// Content of part 15 for AfdrukPersoon: nothing when the person has no averaging; the averaging is
// computed again before its table is printed.
void DrukMiddeling();
// The tables of a computed averaging, starting at the person's first year (item 6428): three years
// with their total, or two years with theirs.
void DrukMiddelingDriejarig(int Persoon);
void DrukMiddelingTweejarig(int Persoon);

// Registers part 15's job entry and content.
void RegistreerMiddelingsafdruk();
