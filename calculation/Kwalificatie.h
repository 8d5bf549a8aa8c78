#pragma once
// The qualifying-non-resident test: per person the income taxed in the Netherlands (column 0), abroad
// or in the foreign period (column 1) and in the whole world (column 2) in the short value table, the
// Dutch percentage with its explanation text, the status in item 478, and the copy of the results back
// into the value table for the persons with a foreign form.
#include <array>

#include "calculation/Rekenstaat.h"

void TelKortOp(int p, int Doel, int Bron, bool Optellen);
void WisKort(int p, int n);
void SomKort(int p, int n);
void BepaalKwalificatie();
void PasKwalificatieToe();

// Entry e of person p's world-income table as the check before sending and the return message number it:
// the person's three columns in a row (Dutch, rest, world; items 101-170 each), entry e at place e + 39, so
// that entries 101-170 are the world column and 31-100 the rest column that the user types.
Int32& WereldinkomenEntry(int p, int e);

// A row of the world-income table whose rest (column 1) the user types on the "Wereld/PH" pages, and whether
// that rest may be below zero: a profit, a result, a benefit from a substantial interest and the balance of an
// own home may be a loss; wages, pensions, benefits, alimony, lump sums, exempt income and the deductions
// cannot be negative.
struct TWereldRest {
    int Item;
    bool MagNegatief;
};
inline constexpr std::array<TWereldRest, 18> WereldRestRijen{{
    {101, true},  {103, false}, {105, false}, {106, false}, {107, false}, {108, true},  {109, true},
    {110, false}, {111, false}, {112, false}, {113, false}, {114, true},  {116, false}, {117, false},
    {124, false}, {125, true},  {126, false}, {139, false},
}};
// The row of the table whose rest the user types, or nullptr for a row whose rest the calculation makes.
const TWereldRest* WereldRest(int Item);
// Person p gave world income on the pages: one of the rests the user types is not zero.
bool HeeftWereldinkomen(int p);
