#pragma once
// The steps of the box section and of the recalculation's end that read the card totals through the
// transfer rule: the return codes and interest rows, the partner flags, the losses, the partner split
// during the recalculation and in the split dialog, and the assessment months and allowances.
#include <array>
#include <string_view>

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
// The filer's healthcare-allowance indication for 2021 (item 6617), from the figures of BerekenAanslag.
void BerekenZorgtoeslagIndicatie();
void BerekenAanslagSlot();
void BerekenHuurtoeslag(int jaar);
// The child-care allowance of the five children in KinderopvangTabel (Toeslagen.h): filer's item 6465
// for 2020, the partner's 6465 the indication for 2021.
void BerekenKinderopvangtoeslag();
void BerekenKindgebondenBudget();
// Per month 1-12 of 2020 + jaar the numbers of children aged 0-11, 12-15 and 16-17 on the first of the
// month (the children's birth dates are the filer's text items 10004-10011).
using TKinderenPerMaand = std::array<std::array<Int32, 3>, 12>;
TKinderenPerMaand TelKinderenPerMaand(int jaar);
// The group (0, 1, 2) of a child born on geboortedatum on the first of the month, or -1.
int TelKindOp(int jaar, int maand, std::string_view geboortedatum);
// What the child budget step kept of its months for the printed explanation: the monthly budgets of
// January-December 2020 followed by those of 2021 (index 0-23), and the children per age group in each
// month of 2020 (index 0) and 2021 (index 1). Rebuilt by every run of BerekenKindgebondenBudget.
extern std::array<long double, 24> KgbMaandbedragen;
extern std::array<TKinderenPerMaand, 2> KgbKinderAantallen;
