#pragma once
// Box 2: the company rows of a substantial interest with their display texts, the totals per person,
// the box-2 card totals and year table into the value table, and the yes/no items of its questions.
#include <array>

#include "calculation/Rekenstaat.h"

// The box-2 losses stored with the return: per person ten rows of six integers, of which only the first
// column is used here; the tenth row is this year.
inline TJaartabel& AbJarenTabel = VerliesRecABTabel;

AnsiString AandeelSoortTekst(std::string_view Soort, std::string_view Tweede);
AnsiString BezitSoortTekst(std::string_view Soort);

void BerekenAanmerkelijkBelang();
void VerwerkAbRegels(int p);
void TelAbKaarten();
void NeemAbOver();
