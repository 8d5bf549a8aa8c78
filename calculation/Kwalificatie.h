#pragma once
// The qualifying-non-resident test: per person the income taxed in the Netherlands (column 0), abroad
// or in the foreign period (column 1) and in the whole world (column 2) in the short value table, the
// Dutch percentage with its explanation text, the status in item 478, and the copy of the results back
// into the value table for the persons with a foreign form.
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
