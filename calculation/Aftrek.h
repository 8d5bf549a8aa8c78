#pragma once
// Personal deductions of box 1 per variant and entity: the specific healthcare costs with their
// income-dependent threshold and its explanation text, the gifts, the study costs and the
// percentage-threshold deduction.
#include "calculation/Rekenstaat.h"

void BerekenZorgkosten(int v, int e);
void BerekenItem338(int v, int e);
void BerekenItem350(int v, int e);
void BerekenItem404(int v, int e);
void BerekenGiften(int v, int e);
void BerekenAlleGiften();
void BerekenItem380Reeks(int v, int e);
void OmschrijvingDrempelTarief(int v, int e, AnsiString& Tekst);
