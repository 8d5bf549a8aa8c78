#pragma once
// The investment printouts: part 16 "Investeringen" (per enterprise of the person this year's
// investments with their small-scale and energy/environment deductions, the older investments that come
// into use, the person's other investments not yet in use, and a summary over the enterprises), part 17
// "Desinvesteringen" (the disinvestments and the addition they cause) and the energy/environment list
// that the report prints. All amounts are results of the investment calculation; these printouts lay
// them out in fixed column templates.
//
// Each printout leaves the currency switch, the amount width and the current enterprise as it found
// them, also when it fails; only the disinvestments end with the amount width at 11.
#include <cstdint>
#include <vector>

#include "platform/rt/Cp1252.h"

// Job entries of parts 16 and 17: without a deduction (an addition) to print the user is asked first.
void DrukInvesteringsAftrek(uint8_t Persoon);
void DrukDesinvesteringsBijtelling(uint8_t Persoon);

// Contents for AfdrukPersoon.
void DrukInvesteringen();
void DrukDesinvesteringen();
void DrukMilieuEnergieAftrek();

// The names the printed documents call them by: the investment lines of the enterprises are part 16,
// their investment-deduction tables are the energy/environment list.
inline constexpr auto& DrukInvesteringenOndernemingen = DrukInvesteringen;
inline constexpr auto& DrukInvesteringsaftrekOndernemingen = DrukMilieuEnergieAftrek;

// The column templates of these printouts, as SchrijfSjabloonRegel reads them.
std::vector<rt::AnsiString> InvesteringsSjablonen();

// Registers the job entries and contents of parts 16 and 17.
void RegistreerInvesteringsafdrukken();
