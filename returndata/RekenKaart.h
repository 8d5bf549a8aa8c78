#pragma once
// The card calculation: the derived amounts and markers of one card, by the calculation kind of its
// rubric. Works in place on the current card (HuidigeKaart) and changes nothing else.
#include <cstdint>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

// Kinds that no rubric uses, and every kind above 62, leave the card unchanged.
void RekenKaartDoor(uint8_t Rekensoort);

// The correction of a box-3 value for a person who was a resident for part of the year and sold in
// that year: the part of Bedrag for the months outside the Dutch period. Maand 1..12, 0 = no sale.
rt::Int32 VerkoopjaarCorrectie(rt::Int32 Bedrag, rt::Int32 Maand, const rt::AnsiString& Persoonsletter);

// The owned share of a home card: a percentage outside 1..100 is the whole (100).
void Percentage100(rt::Int32& Percentage);
// Trunc(x + 0.01) of the home formulas: a percentage of a yearly figure.
rt::Int32 DeelVan(rt::Int32 Bedrag, rt::Int32 Percentage);
