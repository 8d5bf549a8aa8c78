#pragma once
// The box-3 card totals into the value table, with the rule of their own for non-resident and
// migration-form persons, item 586 per period, the return-wide parts, items 582 and 583 and the card groups.
#include <array>
#include <vector>

#include "calculation/Rekenstaat.h"

// One transfer of a box-3 card total: into value item n from card total t, for the foreign period
// (Buitenland) and/or the Dutch residence (Binnenland).
struct TBox3Overdracht {
    int Item;
    int Kaarttotaal;
    bool Buitenland;
    bool Binnenland;
};
inline constexpr std::array<TBox3Overdracht, 20> Box3Overdrachten = {{
    {229, 1429, false, true}, {230, 1502, false, true}, {231, 1437, false, true}, {232, 1445, false, true},
    {233, 1447, false, true}, {234, 1450, false, true}, {235, 1453, true, true},  {247, 1505, true, false},
    {236, 1456, false, true}, {237, 1458, false, true}, {238, 1460, false, true}, {239, 1463, false, true},
    {875, 1516, true, false}, {287, 1476, false, true}, {861, 1466, true, true},  {248, 1506, true, false},
    {862, 1469, false, true}, {863, 1472, false, true}, {864, 1432, false, true}, {878, 1519, true, false},
}};

// The card-total sums into value items (kind 4, not added into the whole year), in order; item 586
// comes first and is followed by BerekenItem586.
struct TBox3Som {
    int Item;
    std::vector<int> Kaarttotalen;
};
const std::vector<TBox3Som>& Box3Sommen();

void BerekenBox3Stap();
void NeemBox3KaartenOver();
void VerdeelBox3Kaarttotaal(int n, int t, bool Buitenland, bool Binnenland);
void BerekenItem586();
void NeemBox3AlgemeenOver();
void TelPosten582();
void TelKaartGroepen();
