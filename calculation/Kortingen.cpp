/*
 * Computes the tax credits of one person in one variant and splits each over the tax and the
 * premiums. BerekenKortingen has the credit record filled first, then lets VerdeelKorting turn
 * each row into an item, with TVerdeling holding the factors of one split. The splits also write
 * the applied parts back into the record, so the stored copy and the total of the applied tax
 * parts come after them. The closing sums set the credits against item 625.
 */
#include "calculation/Kortingen.h"

#include "calculation/Kolommen.h"
#include "calculation/Rekenhulp.h"

void VulKortingsrecord(int v, int p, THeffingskortingRecord& Record) {
    auto I = [&](int n) { return T(v, p, n); };
    const TKortingsblok& kb = Kortingsblok[Pers(p)];
    BerekenHeffingskortingen(Record, kb.Geboortedatum, kb.Peildatum, I(637), I(21), I(417), AowLeeftijd[p], 0,
                             I(243), AowMaand[p], I(462), 0, 6, 0, 0, 0, I(638), 0, I(469) == 1, 0, 0, 0,
                             I(472) == 1, I(473) == 1);
}

namespace {

// Working state of one split. R refers to a row of the caller's record, so writes to it stay
// there. f1 scales the tax part and f2, f3 and f4 the three premium parts; x scales the old-age
// part only for the premium item in entity p + 4.
struct TVerdeling {
    int v, p;
    std::array<long double, 11>& R;
    int rij;
    long double f1 = 1, f2 = 1, f3 = 1, f4 = 1;
    long double x = 1;

    Int32& Item(int e, int n) { return T(v, e, n); }

    // The part of the year before the state-pension month, in f2.
    bool AowFractie() {
        using namespace rekenhulp;
        // These rows are not reduced for age; false tells the caller that f2 was left alone.
        if (rij == 107 || rij == 108 || rij == 110) return false;
        if (AowLeeftijd[p] >= 65) {
            f2 = 0;
            return true;
        }
        // Month 7 gives 6 / 12 = 0.5 and month 1 gives 0.
        if (AowLeeftijd[p] == 64 && AowMaand[p] != 0) {
            f2 = static_cast<long double>(NietNegatief(minus(AowMaand[p], 1))) / 12;
            return true;
        }
        return false;
    }

    // Days on a year of 360, so 180 days give 0.5.
    void PeriodeFactoren() {
        const TPeriodeblok& b = Periodeblok[p];
        f2 = static_cast<long double>(b.DagenVoorAow) / 360;
        f3 = static_cast<long double>(b.Dagen1) / 360;
        f4 = static_cast<long double>(b.Dagen2) / 360;
    }

    void PasFactorenToe(int item) {
        using namespace rekenhulp;
        Int32& eigen = Item(p, item);
        // Tax and premiums are rounded separately, so the sum is limited to the row's total
        // further down.
        eigen = plus(kap(f1 * R[hkBelasting], 0.999L),
                     kap(f2 * R[hkAow] + f3 * R[hkAnw] + f4 * R[hkWlz], 0.999L));
        R[hkToegepastAow] = f2 * R[hkAow];
        R[hkToegepastAnw] = f3 * R[hkAnw];
        R[hkToegepastWlz] = f4 * R[hkWlz];
        R[hkToegepastBelasting] = f1 * R[hkBelasting];
        eigen = Kleinste(kap(R[hkTotaal], 0.001L), eigen);
        const Int32 premie = kap(x * R[hkAow] + R[hkAnw] + R[hkWlz], 0.5L);
        Item(p + 4, item) = NietNegatief(Kleinste(kap(R[hkTotaal] - R[hkBelasting], -0.5L), premie));
        Item(p + 8, item) = kap(f2 * R[hkAow], 0.5L);
    }
};

}  // namespace

void VerdeelKorting(int v, int p, THeffingskortingRecord& Record, int Item, int Rij, Int32 PeriodeVlag,
                    Int32 Dagen, Int32 Soort) {
    using namespace rekenhulp;
    // Row codes start at 100, so 107 is row 7 of the record; a code outside 100-116 fails the
    // index check.
    TVerdeling d{v, Pers(p), Record[rt::checked::index(Rij - 100, 0, 16)], Rij};
    // The age fraction is kept in x and f2 goes back to 1, because each branch below decides for
    // itself whether f2 is reduced.
    d.AowFractie();
    d.x = d.f2;
    d.f2 = 1;
    d.Item(p, Item) = 0;
    // Whole-year route, which leaves f1 at 1. For Soort 0 the row's totals stand as they are
    // unless the age fraction applies, in which case the factors overwrite them.
    if (PeriodeVlag == 0 && v < 2) {
        if (Soort == 0) {
            d.Item(p, Item) = kap(d.R[hkTotaal], 0.001L);
            d.Item(p + 4, Item) = kap(d.R[hkPremie], 0.001L);
            d.Item(p + 8, Item) = kap(d.R[hkAow], 0.5L);
            if (d.AowFractie()) d.PasFactorenToe(Item);
        } else if (Soort == 1) {
            d.f2 = d.f3 = d.f4 = 0;
            d.PasFactorenToe(Item);
        } else if (Soort >= 2) {
            d.PeriodeFactoren();
            d.PasFactorenToe(Item);
        }
        return;
    }
    // From here the tax part is scaled as well: 90 days give f1 = 0.25.
    d.f1 = Dagen == 360 ? 1 : static_cast<long double>(Dagen) / 360;
    if (Soort == 0) {
        d.AowFractie();
        d.PasFactorenToe(Item);
    } else if (Soort == 1) {
        d.f2 = d.f3 = d.f4 = 0;
        d.PasFactorenToe(Item);
    } else if (Soort >= 2) {
        d.PeriodeFactoren();
        d.PasFactorenToe(Item);
    }
}

void BerekenKortingen(int v, int p) {
    using namespace rekenhulp;
    const TItems I{v, p};
    THeffingskortingRecord r{};
    VulKortingsrecord(v, p, r);
    VerdeelKorting(v, p, r, 481, 100, I(801), I(802), I(682));
    I(53) = Kleinste(T(0, p, 47), MaxArbeidskorting(AowLeeftijd[p], AowMaand[p]));
    I(512) = MaxArbeidskorting(AowLeeftijd[p], AowMaand[p]);
    VerdeelKorting(v, p, r, 482, 101, I(801), I(806), I(682));
    VerdeelKorting(v, p, r, 479, 115, I(801), I(806), I(682));
    VerdeelKorting(v, p, r, 484, 103, I(801), I(806), I(682));
    // Keeps the credit as it was before the possible increase below: with 900 in item 482 and 1200
    // in item 53, item 482 becomes 1200 and item 511 stays 900.
    I(511) = I(482);
    if (ArbeidskortingAfbouwgrens() > I(637) && I(482) < I(53)) {
        I(482) = I(53);
        BeperkHeffingskortingen(I(482), r);
    }
    for (auto [item, rij] : {std::pair{488, 107}, {489, 108}, {490, 109}, {493, 110}, {491, 112}})
        VerdeelKorting(v, p, r, item, rij, I(801), I(803), I(682));
    // Stored after the splits, because they write the applied parts into r.
    Kortingstabel[rt::checked::index(v, 0, 2)][p] = r;
    long double toegepast = 0;
    // Stops at row 12, so the row of item 479 (code 115) is not in this total. The sum is rounded
    // once, at the end.
    for (int rij = 0; rij <= 12; ++rij) toegepast += r[rij][hkToegepastBelasting];
    I(510) = kap(toegepast, 0.5L);
    I(695) = I(684) == 1 ? 0 : kap(r[hkrTotalen][hkWlz], 0.5L);
    for (int e : {p, p + 4}) {
        const TItems J{v, e};
        J(496) = TwintigProcentTotDatum(J(481), Kortingsblok[p].Geboortedatum, J(498));
        J(513) = TwintigProcent(J(482));
        J(514) = TwintigProcent(J(484));
        J(501) = som(J(496), J(513), J(514), J(491));
    }
    I(500) = som(I(481), I(482), I(484), I(491), I(488), I(489), I(490), I(493));
    // With credits of 3000 against 2000 in item 625, item 502 is 1000, item 503 is 2000 and item
    // 505 is 0. With 5000 in item 625 they become 0, 3000 and 2000.
    I(502) = NietNegatief(minus(I(500), I(625)));
    I(503) = minus(I(500), I(502));
    I(505) = minus(I(625), I(503));
}
