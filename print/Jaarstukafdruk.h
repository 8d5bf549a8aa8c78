#pragma once
// The annual-accounts parts of the printout (types 19 to 23). Until their own layouts are built, each prints
// under its title the current enterprise's interim totals: the balance-sheet and profit-and-loss posts,
// commercial and fiscal, at the year end and at the year start, as the interim window shows them.
#include <cstdint>

// Content of one of the parts 19-23 for the current enterprise.
void DrukJaarstukOnderdeel(uint8_t Soort);
// Registers the five parts.
void RegistreerJaarstukafdrukken();
