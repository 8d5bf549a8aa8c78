#pragma once
// Business profit per person: the hours test, the profit corrections and sums, the old-age reserve,
// the entrepreneur deductions with the nine-year carry-forward of the open self-employed deduction,
// the SME profit exemption, and the box-1 profit items of variant 0, copied to variant 2.
#include <array>

#include "calculation/Rekenstaat.h"

// Per person nine rows for 2011-2019: year, open amount, used this year, two columns not used here,
// remainder after use.
struct TZelfstandigenaftrekJaar {
    Int32 Jaar = 0;
    Int32 Open = 0;
    Int32 Gebruikt = 0;
    Int32 Kolom4 = 0;
    Int32 Kolom5 = 0;
    Int32 Rest = 0;
};
using TZelfstandigenaftrekTabel = std::array<std::array<TZelfstandigenaftrekJaar, 9>, 2>;
extern TZelfstandigenaftrekTabel ZelfstandigenaftrekJaren;
extern std::array<AnsiString, 2> ResultatenrekeningTekst;

void BerekenWinstStappen(int p);
void BepaalUrencriterium(int p);
void BerekenWinstPersoon(int p);
void BerekenWinstcorrecties(int p);
void BerekenOudedagsreserve(int p);
void BerekenOndernemersaftrek(int p);
void KopieerNaarVariant2Item(int e, int n);
