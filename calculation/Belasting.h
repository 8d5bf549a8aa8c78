#pragma once
// Tax and premiums per variant and person: box-1 tax by bracket with the top-rate part and the
// deduction limitation, the national-insurance premiums over the insured periods, box-2 and box-3 tax,
// the parts of each box's tax that relate to income from abroad, and the box-2 correction.
#include "calculation/Rekenstaat.h"

void BerekenAowDagen(int p);
void BereidPersoonVoor(int v, int p);
void BerekenBelastingPersoon(int v, int p);
void BerekenBoxAandelen(int v, int p);
void VoorbereidingBelasting();
void BerekenBelasting();
void SomBoxAandelen(int v);
