#include "calculation/Box3Overname.h"

#include "calculation/Kolommen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Belastingplicht.h"
#include "calculation/Kaarttotalen.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"

const std::vector<TBox3Som>& Box3Sommen() {
    static const std::vector<TBox3Som> sommen = {
        {296, {1429, 1502, 1437, 1445, 1447, 1450, 1453, 1456, 1458, 1460, 1463, 1516}},
        {334, {1466, 1469, 1472, 1432, 1519}},
        {223, {1428, 1501, 1436, 1444, 1449}},
        {224, {1452, 1455, 1462}},
        {225, {1465, 1468, 1471, 1431}},
        {226, {1151}}, {227, {1150}}, {249, {1430}}, {250, {1503}}, {251, {1438}}, {252, {1446}},
        {253, {1448}}, {254, {1451}}, {255, {1454}}, {256, {1457}}, {257, {1459}}, {258, {1461}},
        {259, {1464}}, {876, {1517}}, {288, {1477}}, {871, {1467}}, {872, {1470}}, {873, {1473}},
        {874, {1433}}, {879, {1520}}, {299, {1429}}, {300, {1502}}, {301, {1437}}, {302, {1445}},
        {303, {1447}}, {304, {1450}}, {305, {1453}}, {306, {1456}}, {307, {1458}}, {308, {1460}},
        {309, {1463}}, {877, {1516}}, {289, {1476}}, {865, {1466}}, {866, {1469}}, {867, {1472}},
        {868, {1432}}, {880, {1519}},
    };
    return sommen;
}

namespace {

int Personen() { return FiscaalPartner != 0 ? 2 : 1; }

void TelJoint(int v, int n) {
    using namespace rekenhulp;
    if (FiscaalPartner != 0) {
        T(v, 2, n) = plus(T(v, 0, n), T(v, 1, n));
        T(v, 6, n) = plus(T(v, 4, n), T(v, 5, n));
        T(v, 10, n) = plus(T(v, 8, n), T(v, 9, n));
    } else {
        T(v, 2, n) = T(v, 0, n);
        T(v, 6, n) = T(v, 4, n);
        T(v, 10, n) = T(v, 8, n);
    }
}

}  // namespace

void VerdeelBox3Kaarttotaal(int n, int t, bool Buitenland, bool Binnenland) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    WisItem(n);
    for (int p = 0; p < Personen(); ++p) {
        const Int32 A = Kt(p, t);
        KResultaat(p, t) = A;
        for (int v = 0; v < AantalVarianten; ++v) {
            if (CBiljet[p]) {
                if (Buitenland) T(v, p, n) = A;
            } else if (MBiljet[p]) {
                if (Binnenland) T(v, p + 4, n) = A;
                if (Buitenland) T(v, p + 8, n) = A;
            } else if (Binnenland) {
                T(v, p, n) = A;
            }
        }
    }
    for (int v = 0; v < AantalVarianten; ++v) TelJoint(v, n);
    if (FiscaalPartner == 0) return;
    for (int m = 0; m < 2; ++m) {
        if (!MBiljet[m]) continue;
        const int o = AnderePersoon(m);
        if (CBiljet[o]) {
            const Int32 s = plus(T(0, o, n), T(0, m + 8, n));
            T(1, 2, n) = s;
            T(1, 10, n) = s;
        } else if (!CofMBiljet[o]) {
            const Int32 s = plus(T(0, o, n), T(0, m + 4, n));
            T(1, 2, n) = s;
            T(1, 6, n) = s;
        }
    }
}

void BerekenItem586() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int p = 0; p < 2; ++p) {
        P(p, 6546) = T(0, p, 586);
        if (!CofMBiljet[p]) continue;
        for (int v = 0; v < AantalVarianten; ++v) {
            if (MBiljet[p]) {
                T(v, p + 4, 586) = NietNegatief(minus(P(p, 6546), P(p, 6545)));
                T(v, p + 8, 586) = 0;
                T(v, p, 586) = T(v, p + 4, 586);
            } else {
                T(v, p, 586) = 0;
            }
            TelEntiteitenOp(v, 586);
        }
    }
    for (int v = 0; v < AantalVarianten; ++v) TelEntiteitenOp(v, 586);
    if (NLDPeriodeSamen) T(2, 6, 204) = T(2, 4, 204);
}

void NeemBox3KaartenOver() {
    using namespace rekenhulp;
    for (int rij = 0; rij < 8; ++rij)
        TotaalItem(rij, 1515) = plus(TotaalItem(rij, 1447), TotaalItem(rij, 1450));
    ZetPeriodeMaanden();
    for (const auto& o : Box3Overdrachten) VerdeelBox3Kaarttotaal(o.Item, o.Kaarttotaal, o.Buitenland, o.Binnenland);
    VerdeelKaarttotalen(586, {1435, 1443}, 4, false);
    BerekenItem586();
    for (const auto& s : Box3Sommen()) VerdeelKaarttotalen(s.Item, s.Kaarttotalen, 4, false);
    KopieerEntiteitenNaarVariant2(301);
}

void NeemBox3AlgemeenOver() {
    NeemAlgemeenItemOver(279, 6327);
    NeemAlgemeenItemOver(277, 6328);
    NeemAlgemeenItemOver(583, 6349);
}

void TelPosten582() {
    using namespace rekenhulp;
    ZetGezamenlijkVariant01(585);
    ZetGezamenlijkVariant01(586);
    // Dividend tax withheld is credited in every box: item 582 keeps box 1's (its card totals), item 583
    // takes box 2's (585) and box 3's (586, only what may be credited: nothing on the C form, the Dutch
    // period's part on the M form), and the assessment adds 582 + 583 (item 584) to the prepayments.
    // Item 582 is not formed here from 584: that is the assessment's total of 582 and 583.
    for (int v = 0; v < AantalVarianten; ++v)
        for (int e : {0, 1, 2, 4, 5, 6, 8, 9, 10}) T(v, e, 583) = plus(T(v, e, 585), T(v, e, 586));
    ZetGezamenlijkVariant01(583);
}

void TelKaartGroepen() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int rij = 0; rij < 8; ++rij) {
        auto k = [&](int n) -> Int32& { return TotaalItem(rij, n); };
        k(1541) = som(k(1532), k(1535), k(1538), k(1411));
        k(1542) = som(k(1533), k(1536), k(1539), k(1412));
        k(1543) = som(k(1534), k(1537), k(1540), k(1413));
    }
    for (int p = 0; p < 2; ++p) P(p, 6761) = som(Kt(p, 1541), Kt(p, 1542), Kt(p, 1543));
}

void BerekenBox3Stap() {
    NeemBox3KaartenOver();
    NeemBox3AlgemeenOver();
    TelPosten582();
    BerekenBox3Reeks();
    TelKaartGroepen();
}
