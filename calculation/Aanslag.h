#pragma once
// The last steps of a person's tax: the payout of credits to a partner with little income, the
// assessment balance and status with its limits, and the income-related health-insurance contribution.
#include "calculation/Rekenstaat.h"

void BerekenKortingenEnAanslag();
void BerekenKortingUitbetaling();
void BepaalItem689(int v, int p);
void BerekenItem504(int v);
void BerekenItem580(int v, int e);
void BerekenAanslagsaldo(int v, int e);
void BerekenAanslagen();
bool Item502WijktAf(int v, int e);
void GezMethTekst(Int32 m, AnsiString& Tekst);
bool BeideNietNul(Int32 a, Int32 b);
bool HeeftZorgkostenBijItem502();
// Of a couple: whether a person or the pair has care costs (item 363) beside credits that do not fit (item 502) in
// variant v.
bool VariantHeeftZorgkostenBijItem502(int v);
// The care-cost compensation's items of variant v (773-776 of each person and the pair, and the pair's item 625 that
// its division sums) emptied, as they are when the second round does not run.
void WisZorgkostenhulp(int v);
void ZetItems775();
void ZetItem664();
void VerdeelItem773();
void SomItem584();
void BerekenZvw();
