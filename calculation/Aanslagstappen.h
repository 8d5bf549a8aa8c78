#pragma once
// The steps of the box section and of the recalculation's end that read the card totals through the
// transfer rule: the return codes and interest rows, the partner flags, the losses, the partner split
// during the recalculation and in the split dialog, and the assessment months and allowances.
#include "calculation/Rekenstaat.h"

void ZetAangifteCodes();
void BerekenRenteposten();
void CorrigeerPartnerVlaggen();
void VerrekenVerliezen();
void BerekenAftrekPosten();
void BerekenBox3Verdeling();
void BerekenGezamenlijkeKeuze();

void PasVerdelingToe();
void VerdeelGemeenschappelijkePosten();
void HerberekenVerdeling();
void BerekenBelastingVariant1();
void BerekenGezamenlijkeKeuzeVariant1();

void BerekenAanslag();
void BerekenAanslagSlot();
void BerekenHuurtoeslag(int jaar);
