#pragma once
// Small services of the recalculation that other steps and screens call by name: the box-1 items
// after the partner split, the joint-choice run, the box-3 yield for the rent allowance, and the
// box-section steps of the box-3 inputs, the assessment method and the what-if tests.
#include "calculation/Rekenstaat.h"

void HerberekenNaVerdeling();
// The partner-split optimiser's evaluation of one split (the parts already applied): the return computed
// again so that its tax to pay and tax interest (items 659 and 593 of the pair in variant 1) follow the
// split, with every other figure as the full recalculation leaves it.
void HerberekenAanslagNaVerdeling();
// Set by the partner-split optimiser's evaluation around each recalculation of a split, cleared after it.
extern bool Optimalisatievlag;
bool KeuzeMogelijk();
void BereidKeuzeVoor();
void HerstelNaKeuze();
Int32 HerberekenBox3VoorHuurtoeslag(int p);
void VerdeelBox3Grondslag();

void ZetBox3Posten();
void BepaalAanslagMethode(int v);
// Whether the what-if test A, B or C (0, 1, 2) holds for person p.
bool MetEnZonderToets(int p, int toets);
// The compensation rules for income taxed in Belgium (A general, C special) or Germany (B): per person
// for whom a test holds, the tax as entered (777), the tax recalculated as if that income were Dutch
// (781-783, 785-787, 515-517) and the refunds (779, 784, 841) that the assessment (item 580) deducts.
void BerekenMetEnZonder();
void BepaalGezamenlijkeKeuze();
// The joint-choice flag: general code 2 is "j".
extern bool GezamenlijkeKeuzeVlag;
