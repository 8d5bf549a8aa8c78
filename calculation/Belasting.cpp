/*
 * Computes the tax of the three boxes for both persons in each variant, then spreads the
 * reductions over the boxes and nets them. BerekenBelasting prepares the shared items and split
 * factors, then handles one person at a time: BereidPersoonVoor sets the premium base, and
 * BerekenBelastingPersoon does the rest, calling BerekenBoxAandelen halfway, once the tax per box
 * is known. Variant 0 must precede variant 2, which takes over one of its results.
 */
#include "calculation/Belasting.h"

#include "calculation/Kolommen.h"
#include "calculation/Rekenhulp.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"

void BerekenAowDagen(int p) {
    TPeriodeblok& b = Periodeblok[Pers(p)];
    // Stands for ages below 64, and for 64 without a month: the whole first period then lies
    // before the pension. Dagen1 must already be counted.
    b.DagenVoorAow = b.Dagen1;
    if (AowLeeftijd[p] > 64) {
        b.DagenVoorAow = 0;
    } else if (AowLeeftijd[p] == 64 && AowMaand[p] != 0) {
        // The days of the period before the state-pension month.
        AnsiString overlap;
        b.DagenVoorAow =
            OverlapPeriodes(PeriodeVoorMaand(AowMaand[p], 2020), b.Periode1, overlap) ? DagenInPeriode(overlap) : 0;
    }
}

void BereidPersoonVoor(int v, int p) {
    using namespace rekenhulp;
    const TItems I{v, p};
    Box1Berekend[rt::checked::index(v, 0, 2)][Pers(p)] = I(680) == 0 && I(682) == 0;
    I(677) = I(430);
    if (IsBuitenlands[p]) I(677) = NietNegatief(minus(I(688), I(428)));
    I(676) = plus(minus(I(677), I(681)), I(608));
    // Clears only 676, the base of 603; the full-year figure 697 is built from 677 and is not
    // affected.
    if (I(682) == 1) I(676) = 0;
}

void BerekenBelastingPersoon(int v, int p) {
    using namespace rekenhulp;
    const TItems I{v, p};
    Pers(p);
    I(595) = 0;
    I(596) = 0;
    if (ToptariefVlag[p]) {
        I(595) = DeelInToptarief(I(430), I(104));
        I(596) = VijfenveertigProcent(I(595));
    }
    // The part in 595 is taxed separately in 596, so it leaves the ordinary base: 430 = 80000 with
    // 595 = 10000 leaves 70000. Without the flag 595 is 0 and everything stays here.
    I(601) = minus(I(430), I(595));
    I(602) = BerekenBelastingBox1(I(601), Leeftijd[p], I(641), I(642), I(643), I(645), I(646), I(647));
    I(628) = som(NietNegatief(I(30)), I(138), I(425), I(29), NietNegatief(I(60)));
    I(630) = GrensToptarief();
    I(624) = plus(I(430), I(628));
    I(629) = Aftrekbeperking(I(430), I(628), I(631), I(622));
    I(599) = som(I(602), I(596), I(629));

    TPeriodeblok& b = Periodeblok[p];
    b.Dagen1 = DagenInPeriode(b.Periode1);
    b.Dagen2 = DagenInPeriode(b.Periode2);
    BerekenAowDagen(p);
    AnsiString omvattend;
    OmvattendePeriode(b.Periode1, b.Periode2, omvattend);
    // The lower of span and sum, so a gap is not counted and an overlap not counted twice. Two
    // periods of 30 days within a span of 90 give 60; overlapping by 10 they span 50 and give 50.
    b.DagenTotaal = Kleinste(DagenInPeriode(omvattend), plus(b.Dagen1, b.Dagen2));

    TPremiePercentages& pp = PremiePercentages[p];
    I(603) = BerekenBelastingEnPremie(I(676), I(680), Leeftijd[p], AowLeeftijd[p], AowMaand[p], I(683), I(684),
                                      Kortingsblok[p].Peildatum, b.Periode1, b.Periode2, b.DagenVoorAow, b.Dagen1,
                                      b.Dagen2, b.DagenTotaal, pp.Aow, pp.Anw, pp.Wlz, I(685), I(686), I(712),
                                      I(713), I(698), I(699), I(687), I(675));
    pp.Som = pp.Aow + pp.Anw + pp.Wlz;
    I(509) = 0;
    I(508) = 0;
    {
        double aow, anw, wlz;
        Int32 r1, r2, r3, r4, r5, r6, r7, r8;
        // A second run on a full year of 360 days, with a base that leaves out 608. Its rates and
        // parts go to throwaway variables, so those of the first run stay intact.
        I(697) = BerekenBelastingEnPremie(minus(I(677), I(681)), 0, Leeftijd[p], AowLeeftijd[p], AowMaand[p], 0, 0, "",
                                          "0101-3112", "0101-3112", 360, 360, 360, 360, aow, anw, wlz, r1, r2, r3, r4,
                                          r5, r6, r7, r8);
        if (v == 2) I(697) = T(0, p, 697);
    }
    if (IsBuitenlands[p] && I(518) > 0 && I(430) > 0) {
        // The test on 430 above also prevents a division by zero. With 518 = 1000, 599 = 3700 and
        // 430 = 10000 the ratio is 0.37 and 508 comes to 370; 520 is then taken off, not below
        // zero.
        long double r = static_cast<long double>(I(599)) / I(430);
        if (r > 1) r = 1;
        I(508) = kap(I(518) * r, 0.01L);
        I(509) = NietNegatief(minus(I(508), I(520)));
    }
    I(605) = minus(plus(I(599), I(603)), I(509));
    I(611) = I(439);
    if (IsBuitenlands[p]) I(611) = NietNegatief(minus(I(611), I(519)));
    I(612) = BelastingBox2(I(611));
    I(613) = I(612);
    if (IsBuitenlands[p]) I(613) = plus(I(613), I(521));
    I(621) = BelastingBox3(I(443));
    I(609) = som(I(599), I(613), I(621));
    I(544) = som(I(541), I(542), I(543));
    // Needs 599, 613 and 621, and fills the reductions 546 to 560 that the net amounts below
    // subtract.
    BerekenBoxAandelen(v, p);
    I(610) = BelastingBox2(I(194));
    I(606) = NietNegatief(Kleinste(I(610), I(605)));
    // When the box 2 tax on 194 fits within 605, all of 194 is used; otherwise the income is
    // worked back from the tax that does fit.
    I(199) = I(610) <= I(605) ? I(194) : Box2InkomenUitBelasting(I(606));
    // Keeps the worked-back income from exceeding 194, which would make the remainder 615
    // negative.
    I(199) = Kleinste(I(199), I(194));
    I(615) = minus(I(194), I(199));
    I(600) = BelastingBox2(I(615));
    I(597) = minus(minus(I(596), I(606)), I(509));
    // Each box is floored at zero on its own, so a surplus of reductions in one does not lower
    // another: -200 in box 1 and 300 in box 3 add up to 300 in 625, not 100.
    I(607) = NietNegatief(minus(minus(minus(minus(I(605), I(606)), I(546)), I(550)), I(558)));
    I(614) = NietNegatief(minus(minus(I(613), I(551)), I(559)));
    I(623) = NietNegatief(minus(minus(minus(I(621), I(548)), I(552)), I(560)));
    I(549) = plus(I(546), I(548));
    I(625) = som(I(607), I(614), I(623));
    I(436) = plus(I(199), I(200));
}

void BerekenBoxAandelen(int v, int p) {
    using namespace rekenhulp;
    const TItems I{v, p};
    auto& slot = BoxVerhoudingen[rt::checked::index(v, 0, 2)][Pers(p)];
    for (int s = 8; s <= 17; ++s) slot[s] = 0;
    const Int32 a1 = NietNegatief(I(430)), a2 = NietNegatief(I(439)), a3 = NietNegatief(I(443));
    I(536) = som(a1, a2, a3);
    const std::array<Int32, 3> B = {I(599), I(613), I(621)};
    I(539) = NietNegatief(minus(I(424), I(437)));
    std::array<Int32, 3> b;
    // With 574 = 1 the denominators are taken without subtracting 539 and 441.
    if (I(574) == 1)
        b = {NietNegatief(plus(I(418), I(116))), NietNegatief(plus(I(439), I(438))), NietNegatief(I(280))};
    else
        b = {NietNegatief(minus(I(418), I(539))), NietNegatief(I(439)), NietNegatief(minus(I(280), I(441)))};
    I(538) = b[0];
    I(554) = b[1];
    I(537) = b[2];
    slot[8] = Verhouding(a1, I(536));
    slot[11] = Verhouding(minus(minus(plus(I(531), I(578)), I(778)), I(840)), b[0]);
    I(546) = kap(B[0] * slot[11], 0.99L);
    const int e = (v == 1 || GezamenlijkeCijfers || BeideNLDPeriode(p)) ? 2 : p;
    // Shifts the columns of the box 3 assets by four; 533 is read without the shift.
    const int g = IsMBiljet[p] ? 4 : 0;
    // The proportional relief for property abroad: the property that is among the box-3 assets (a value on
    // "4131.00" beyond them has no tax to relieve) over all box-3 assets before the tax-free allowance.
    const Int32 buitenlandsBezit = Kleinste(T(v, e, 533), NietNegatief(T(v, g + e, 236)));
    slot[10] = Verhouding(buitenlandsBezit, T(v, g + e, 273));
    I(245) = kap(T(v, g + p, 280) * slot[10], 0.99L);
    slot[13] = Verhouding(I(245), b[2]);
    I(548) = kap(B[2] * slot[13], 0.99L);
    for (int k = 0; k <= 2; ++k) {
        // The reductions use up the tax in a fixed order: 546, 558, 550. With B = 1000, 546 = 300,
        // a share of 0.5, 541 = 600 (793 and 882 zero) and 575 = 350, 558 becomes 500, 550 gets
        // the remaining 200, 561 carries 250 forward and 564 is 1000.
        Int32 d = NietNegatief(minus(B[k], I(546 + k)));
        const Int32 teller = k == 0 ? minus(minus(I(555), I(792)), I(881)) : I(555 + k);
        slot[14 + k] = Verhouding(teller, b[k]);
        Int32 x = kap(B[k] * slot[14 + k], 0.99L);
        // In box 3 the share is recorded but does not limit the amount; only the tax left in d
        // does.
        if (k == 2) x = B[2];
        x = Kleinste(x, d);
        const Int32 eerste = k == 0 ? minus(minus(I(541), I(793)), I(882)) : I(541 + k);
        I(558 + k) = NietNegatief(Kleinste(eerste, x));
        d = minus(d, I(558 + k));
        I(550 + k) = NietNegatief(Kleinste(I(575 + k), d));
        I(561 + k) = minus(plus(NietNegatief(minus(I(575 + k), I(550 + k))), I(541 + k)), I(558 + k));
        I(564 + k) = som(I(546 + k), I(550 + k), I(558 + k));
    }
}

// Adds up the reductions as they stand, without recomputing them, so it can follow a change to 546
// to 560.
void SomBoxAandelen(int v) {
    using namespace rekenhulp;
    for (int p = 0; p <= 1; ++p) {
        const TItems I{v, p};
        for (int k = 0; k <= 2; ++k) I(564 + k) = som(I(546 + k), I(558 + k), I(550 + k));
        I(567) = som(I(558), I(559), I(560));
    }
}

void VoorbereidingBelasting() {
    using namespace rekenhulp;
    KopieerNaarKwalificeren(534);
    SomSamen1(534);
    for (int v = 0; v < AantalVarianten; ++v)
        for (int e = 0; e <= 2; ++e) KopieerItem533(v, e);
    KopieerNaarKwalificeren(531);
    // Set after the loop, which also visits this cell. BerekenBoxAandelen reads the joint column
    // of variant 2 under a similar condition.
    T(2, 2, 533) = (GezamenlijkeCijfers || BeideNLDPeriode(0)) ? T(1, 2, 533) : 0;
    for (int i : {541, 542, 543, 575, 576, 577, 578, 568, 569, 570, 555, 556, 557, 544, 518, 519, 520, 521, 539})
        KopieerNaarKwalificeren(i);
    for (int p = 0; p <= 1; ++p) {
        // The part of 568 beyond 541, for variant 0 only: 568 = 900 and 541 = 600 give 300, and a
        // larger 541 gives 0.
        T(0, p, 571) = NietNegatief(minus(T(0, p, 568), T(0, p, 541)));
        T(0, p, 572) = NietNegatief(minus(T(0, p, 569), T(0, p, 542)));
        T(0, p, 573) = NietNegatief(minus(T(0, p, 570), T(0, p, 543)));
    }
}

void BerekenBelasting() {
    VoorbereidingBelasting();
    PasVerdeelFactorenToe();
    for (int v = 0; v < AantalVarianten; ++v)
        for (int p = 0; p <= 1; ++p) {
            BereidPersoonVoor(v, p);
            BerekenBelastingPersoon(v, p);
        }
}
