#pragma once
// Business profit per person: the hours test, the profit corrections and sums, the old-age reserve,
// the entrepreneur deductions with the nine-year carry-forward of the open self-employed deduction,
// the SME profit exemption, and the box-1 profit items of variant 0, copied to variant 2.
#include <array>

#include "calculation/Rekenstaat.h"
#include "returndata/CodeTabel.h"

// The carry-forward of the open self-employed deduction, stored with the return: per person the rows
// 2011-2019 (a tenth row is not used here), columns year, open amount, used this year, two columns not
// used here, remainder after use.
inline TJaartabel& ZelfstandigenaftrekJaren = NietGerZATabel;
inline constexpr int ZaJaar = 0, ZaOpen = 1, ZaGebruikt = 2, ZaRest = 5;
// ResultatenrekeningTekst, the per-person hint text this step writes, is declared with the code table.

void BerekenWinstStappen(int p);
void BepaalUrencriterium(int p);
// The hours test and the private-use additions of a car of the business and of living in the business
// premises (P6119), which the capital comparison counts among the withdrawals: read from the cards only.
void BerekenBijtellingen(int p);
void BerekenWinstPersoon(int p);
void BerekenWinstcorrecties(int p);
void BerekenOudedagsreserve(int p);
void BerekenOndernemersaftrek(int p);
void KopieerNaarVariant2Item(int e, int n);
