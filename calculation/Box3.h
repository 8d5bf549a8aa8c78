#pragma once
// Box 3: the base and the deemed return of each person, of the pair and of the two residence periods
// in every variant, with the green-investment exemption, the debt threshold, the tax-free capital, the
// partner allocation of the base and the proration of a period's return by its months.
#include "calculation/Rekenstaat.h"

void SomBox3(int v, int e);
void BerekenGroenVrijstelling(int v, int e);
void BerekenBox3Saldo(int v, int e);
void BerekenSchuldendrempel(int v, int e);
void WisSchuldendrempel(int v, int e);
void BerekenBox3Netto(int v, int e);
void BegrensSchuldendrempel();
void BerekenBox3Grondslag(int v, int e);
void BerekenHeffingvrij(int v, int e);
void BerekenRendementsgrondslag(int v, int e);
void BerekenBox3Verdeling(int v, int e);
void BerekenRendement(int v, int e);
Int32 RendementZonderVerdeling(int v, int e);
void BerekenBox3();
void BerekenBox3Kort();
