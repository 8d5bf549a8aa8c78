#pragma once
// The transfers of card totals and person items into the value table, and the period months, as the
// per-person steps of this layer reach them. The unit that owns the transfer rule registers its
// routines here at start-up (RegistreerOverdracht); until then a call raises, so a missing link shows
// at once instead of leaving items at zero.
#include <functional>
#include <vector>

#include "platform/rt/Checked.h"

namespace overdracht {

using rt::Int32;

struct THaken {
    // (value item, card totals, kind 0/1/2/4, add the periods into the whole year)
    std::function<void(int, const std::vector<int>&, int, bool)> VerdeelKaarttotalen;
    // (value item, person item a, person item b, leave out non-resident persons)
    std::function<void(int, int, int, bool)> NeemPersoonsitemOver;
    std::function<void(int, int, int, bool)> NeemPersoonsitemOverMetSom;
    // (value item, person item): entity 3 of variant 0 := the filer's person item.
    std::function<void(int, int)> NeemAlgemeenItemOver;
    // (value item): variant 2 := variant 0 for entities 0, 1 and 2.
    std::function<void(int)> KopieerEntiteitenNaarVariant2;
    // The months of the residence periods.
    std::function<void()> ZetPeriodeMaanden;
    // (person): the person qualifies as a foreign taxpayer.
    std::function<bool(int)> Kwalificeert;
};

void RegistreerOverdracht(THaken Haken);
const THaken& Haken();

void VerdeelKaarttotalen(int n, const std::vector<int>& Totalen, int Soort, bool Samentellen);
inline void NeemKaarttotaalOver(int n, int t, int Soort) { VerdeelKaarttotalen(n, {t}, Soort, true); }
void NeemPersoonsitemOver(int n, int a, int b, bool CUitsluiten);
void NeemPersoonsitemOverMetSom(int n, int a, int b, bool CUitsluiten);
void NeemAlgemeenItemOver(int n, int a);
void KopieerEntiteitenNaarVariant2(int n);
void ZetPeriodeMaanden();
bool Kwalificeert(int p);

}  // namespace overdracht
