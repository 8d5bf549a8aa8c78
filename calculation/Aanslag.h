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
void ZetItems775();
void ZetItem664();
void VerdeelItem773();
void SomItem584();
void BerekenZvw();
