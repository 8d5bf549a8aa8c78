#pragma once
// Tax credits per variant and person, each split into its tax part and premium parts pro rata to the
// insured part of the year and the part before the state-pension month. Entity p holds the credit,
// p + 4 its premium part and p + 8 its old-age part.
#include "calculation/Rekenstaat.h"

void VulKortingsrecord(int v, int p, THeffingskortingRecord& Record);
// Rij: row code 100-116; PeriodeVlag: item 801; Soort: item 682. Works on variant v and person p.
void VerdeelKorting(int v, int p, THeffingskortingRecord& Record, int Item, int Rij, Int32 PeriodeVlag,
                    Int32 Dagen, Int32 Soort);
void BerekenKortingen(int v, int p);
