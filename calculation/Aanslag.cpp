/*
 * Turns the credits and tax of the calculation variants into payouts, assessment balances,
 * care-cost compensation and the health-insurance contribution. The functions work together
 * through numbered items in the shared table T(variant, column, item), where columns 0 and 1 are
 * the persons and 2 is the pair; TItems I{v, e} is shorthand for one column. Order therefore
 * matters: payout item 507 must be there before BerekenItem504 runs, and items 580 and 626 before
 * BerekenAanslagsaldo.
 */
#include "calculation/Aanslag.h"

#include "calculation/Belasting.h"
#include "calculation/Kolommen.h"
#include "calculation/Kortingen.h"
#include "calculation/Rekenhulp.h"
#include "foundation/Datums.h"
#include "returndata/Persoonsgegevens.h"

// The credits of both persons are finished in all variants before the payout starts, because the
// payout can read the other person's item 505 from a different variant.
void BerekenKortingenEnAanslag() {
    for (int v = 0; v < AantalVarianten; ++v) {
        BerekenKortingen(v, 0);
        BerekenKortingen(v, 1);
        SomBoxAandelen(v);
    }
    BerekenKortingUitbetaling();
    for (int v = 0; v < AantalVarianten; ++v) BerekenItem504(v);
}

void BerekenKortingUitbetaling() {
    using namespace rekenhulp;
    // Cleared before the test for a partner, so a return that has lost its partner keeps no payout
    // from an earlier run.
    for (int v = 0; v < AantalVarianten; ++v)
        for (int p = 0; p <= 1; ++p)
            for (int i : {456, 507, 450, 497, 506, 665, 689, 694, 696}) T(v, p, i) = 0;
    if (PartnerAanwezig == 0) return;
    for (int v = 0; v < AantalVarianten; ++v) {
        for (int p = 0; p <= 1; ++p) {
            const TItems I{v, p};
            const int o = AnderePersoon(p);
            if (I(451) != 1 && plus(I(51), I(52)) <= 100 && I(466) > 1) {
                int w = v;
                // Outside variant 1 the two persons may be calculated in different variants; item
                // 505 then comes from the variant chosen for the other person, not from v.
                if (v != 1 && BerekeningsVariant[o] != BerekeningsVariant[p]) w = BerekeningsVariant[o];
                I(456) = NietNegatief(T(w, o, 505));
                I(450) = 1;
            }
        }
        for (int p = 0; p <= 1; ++p) {
            const TItems I{v, p};
            if (I(450) != 1) continue;
            I(497) = NietNegatief(minus(I(501), I(503)));
            if (IsBuitenlands[p] && I(430) < I(638)) {
                Int32 a1, a2, a3, b1, b2, b3;
                I(694) = BerekenBelastingBox1(I(638), Leeftijd[p], a1, a2, a3, b1, b2, b3);
                I(696) = NietNegatief(minus(I(694), I(602)));
            }
            I(507) = VerdeelOverDrempel(minus(I(501), I(696)), I(503), I(456), plus(I(549), I(567)), I(506));
            // Item 499 keeps this first result, because BepaalItem689 tests it and the loop below
            // may replace item 507.
            I(499) = I(507);
        }
        for (int p = 0; p <= 1; ++p) {
            const TItems I{v, p};
            if (I(450) != 1) continue;
            BepaalItem689(v, p);
            // A 1 repeats the split with item 501 of column p + 4 added and item 697 taken off; a
            // 2 cancels the payout; with another value the first result stands.
            if (I(689) == 1) {
                I(507) = VerdeelOverDrempel(minus(minus(plus(I(501), T(v, p + 4, 501)), I(697)), I(696)), I(503),
                                            I(456), plus(I(549), I(567)), I(506));
            } else if (I(689) == 2) {
                I(507) = 0;
                I(506) = 0;
            }
        }
    }
}

// Leaves item 689 untouched when a condition fails, so it relies on the caller having set it to 0
// beforehand.
void BepaalItem689(int v, int p) {
    const TItems I{v, p};
    if (PartnerAanwezig == 0) return;
    if (I(682) == 2) {
        if (!IsMBiljet[Pers(p)]) return;
        AnsiString rest1, rest2;
        RestVanJaar(PersoonsTekst(p, 10109), "2020", rest1);
        RestVanJaar(PersoonsTekst(p, 10110), "2020", rest2);
        const AnsiString& doel = PersoonsTekst(p, 10159);
        if (rest1 != doel || rest2 != doel) return;
    } else if (I(682) != 1) {
        return;
    }
    if (I(466) >= 2 && I(499) >= 1) {
        I(689) = 1;
        if (IsBuitenlands[p]) {
            I(665) = 1;
            I(689) = I(666);
        }
    }
}

void BerekenItem504(int v) {
    using namespace rekenhulp;
    for (int p = 0; p <= 1; ++p) {
        T(v, p, 504) = plus(T(v, p, 503), T(v, p, 507));
        T(v, p, 626) = minus(T(v, p, 625), T(v, p, 504));
    }
}

void BerekenItem580(int v, int e) {
    using namespace rekenhulp;
    const TItems I{v, e};
    I(584) = plus(I(582), I(583));
    I(580) = som(I(581), I(779), I(784), I(841), I(325), I(584));
}

// Later lines read items set by earlier ones, so the order is fixed. With 626 = 3500, 580 = 3000
// and 653 = 0, items 587 and 656 become 500. Item 659 includes the contribution if BerekenZvw has
// filled 746 before.
void BerekenAanslagsaldo(int v, int e) {
    using namespace rekenhulp;
    const TItems I{v, e};
    I(636) = I(626);
    I(632) = som(I(779), I(784), I(841), I(325));
    I(587) = minus(I(636), I(580));
    I(656) = plus(I(587), I(653));
    I(592) = plus(I(656), I(583));
    I(657) = BepaalAanslagStatus(0, I(651), I(656), I(655), AanslagSoort, AanslagCode);
    I(667) = minus(I(657), I(656));
    I(593) = VierProcentNaarWeken(minus(I(657), I(652)), I(650));
    I(658) = minus(minus(plus(I(657), I(798)), I(773)), I(652));
    I(660) = minus(plus(I(657), I(798)), I(652));
    I(588) = minus(minus(I(652), I(798)), I(653));
    I(659) = plus(I(658), I(746));
    I(522) = som(I(558), I(546), I(509));
    I(523) = plus(I(559), I(521));
    I(530) = plus(I(560), I(548));
}

void BerekenAanslagen() {
    VerdeelHeleJaar(583);
    for (int v = 0; v < AantalVarianten; ++v) {
        BerekenItem580(v, 0);
        if (IsMBiljet[0]) {
            BerekenItem580(v, 4);
            BerekenItem580(v, 8);
        }
        BerekenItem580(v, 1);
        if (IsMBiljet[1]) {
            BerekenItem580(v, 5);
            BerekenItem580(v, 9);
        }
        // Writes the pair column of variant 1 whatever v is; the sum is final from the pass for v
        // = 1, when both persons' item 584 are fresh.
        SomItem584();
        BerekenAanslagsaldo(v, 0);
        BerekenAanslagsaldo(v, 1);
    }
    ZetKolomAlleVarianten(731);
}

bool Item502WijktAf(int v, int e) {
    return T(v, e, 450) != 0 && T(v, e, 502) != 0 && T(v, e, 502) != T(v, e, 507);
}

void GezMethTekst(Int32 m, AnsiString& Tekst) { Tekst = m == 1 ? "Gez.meth." : ""; }

bool BeideNietNul(Int32 a, Int32 b) { return a != 0 && b != 0; }

bool HeeftZorgkostenBijItem502() {
    SomSamen(502, PartnerAanwezig != 0);
    if (PartnerAanwezig == 0) return BeideNietNul(T(0, 0, 363), T(0, 0, 502));
    return VariantHeeftZorgkostenBijItem502(0) || VariantHeeftZorgkostenBijItem502(1);
}

bool VariantHeeftZorgkostenBijItem502(int v) {
    // Column 2 catches the couple in which one person has item 363 and the other has item 502.
    for (int e = 0; e <= 2; ++e)
        if (BeideNietNul(T(v, e, 363), T(v, e, 502))) return true;
    return false;
}

void WisZorgkostenhulp(int v) {
    for (int e = 0; e <= 2; ++e)
        for (int i = 773; i <= 776; ++i) T(v, e, i) = 0;
    T(v, 2, 625) = 0;
}

// Keeps the figures of the round before, for VerdeelItem773 to compare with the new tax. Item 424
// is lowered in place, so a second call without recalculating it would take item 363 off twice.
void ZetItems775() {
    using namespace rekenhulp;
    for (int v = 0; v <= 1; ++v)
        for (int p = 0; p <= 1; ++p) {
            T(v, p, 775) = plus(T(v, p, 503), T(v, p, 502));
            T(v, p, 776) = T(v, p, 625);
            T(v, p, 424) = minus(T(v, p, 424), T(v, p, 363));
        }
}

void ZetItem664() {
    for (int v = 0; v < AantalVarianten; ++v)
        for (int p = 0; p <= 1; ++p) T(v, p, 664) = T(v, p, 507) > 0 ? 1 : 0;
}

void VerdeelItem773() {
    using namespace rekenhulp;
    for (int i : {625, 776, 775}) SomSamen(i, PartnerAanwezig != 0);
    for (int v = 0; v <= 1; ++v)
        for (int e = 0; e <= 2; ++e) {
            const TItems I{v, e};
            I(773) = 0;
            I(774) = I(625);
            // The gain is the new tax, as far as item 775 covers it, less the old tax in 776. With
            // 776 = 700, 775 = 1000 and a new 625 of 1200 it is 1000 - 700 = 300; 15 or less is
            // dropped.
            if (I(776) < I(775)) I(773) = NietNegatief(minus(Kleinste(I(774), I(775)), I(776)));
            if (I(773) <= 15) I(773) = 0;
        }
    T(0, 3, 773) = 0;
    T(1, 3, 773) = 1;
    int gekozen;
    const Int32 z0 = T(1, 0, 363), z1 = T(1, 1, 363);
    // The couple's amount goes whole to one person: the one who alone has item 363, otherwise the
    // one with the higher item 444, and on a tie the person given by Leeftijd[2]. The other gets
    // 0, so it does not count twice.
    if (z0 > 0 && z1 == 0) gekozen = 0;
    else if (z1 > 0 && z0 == 0) gekozen = 1;
    else if (T(1, 0, 444) == T(1, 1, 444)) gekozen = Pers(Leeftijd[2]);
    else gekozen = T(1, 0, 444) > T(1, 1, 444) ? 0 : 1;
    T(1, gekozen, 773) = T(1, 2, 773);
    T(1, AnderePersoon(gekozen), 773) = 0;
}

void SomItem584() { T(1, 2, 584) = rekenhulp::plus(T(1, 0, 584), T(1, 1, 584)); }

void BerekenZvw() {
    using namespace rekenhulp;
    for (int p = 0; p <= 1; ++p) {
        const TItems I{0, p};
        I(759) = 0;
        I(726) = som(I(41), I(43), I(92), I(94), I(760));
        I(748) = MaxBijdrageinkomenZvw();
        I(721) = I(726) > I(748) ? 1 : 0;
        I(732) = plus(I(726), I(723));
        I(821) = minus(som(I(41), I(43), I(723), I(715), I(760)), I(823));
        I(822) = minus(plus(I(92), I(94)), I(715));
        // With item 824 filled, the 823 taken off above is added to item 822. Item 722 is raised
        // in place, so it must hold a fresh figure at each call.
        if (I(824) > 0) {
            I(822) = plus(I(822), I(823));
            I(722) = plus(I(722), I(824));
        }
        I(724) = I(821);
        I(725) = I(822);
        if (I(825) > 0) I(724) = BijdrageinkomenUitWerkgeversheffing(I(821), I(825));
        if (I(722) > 0) I(725) = BijdrageinkomenUitInhouding(I(822), I(722));
        I(728) = BijdrageZvw(I(724), I(725), I(722), I(727), I(720), I(719));
        I(731) = minus(I(728), I(729));
        I(749) = NietNegatief(plus(I(732), I(757)));
        I(734) = I(90);
        I(737) = minus(minus(I(11), I(723)), I(757));
        I(736) = NietNegatief(I(736));
        Int32 s = minus(plus(I(734), I(736)), I(716));
        s = som(s, I(46), I(737), I(61), I(86), I(608), I(718));
        I(739) = minus(minus(s, I(78)), I(79));
        I(413) = plus(I(734), I(86));
        I(412) = plus(I(61), I(46));
        I(748) = MaxBijdrageinkomenZvw();
        I(738) = NietNegatief(minus(I(748), I(749)));
        I(741) = NietNegatief(Kleinste(I(738), I(739)));
        // For part of the year the maximum shrinks, so 738 and 741 are worked out again. In the
        // first branch 752 = 183 gives (366 - 183) / 366, one half; 2020 has 366 days.
        if (I(752) != 0) {
            I(754) = NietNegatief(minus(I(739), I(717)));
            if (I(739) > 0) I(759) = 1;
            const TPeriodeblok& b = Periodeblok[p];
            long double f;
            if (b.DeelJaar) {
                f = Verhouding(minus(366, I(752)), 366);
            } else {
                AnsiString periode;
                MaakPeriode(b.Van, b.Tot, periode);
                f = JaarfractiePeriode(periode);
            }
            I(748) = kap(MaxBijdrageinkomenZvw() * f, 0.01L);
            I(738) = NietNegatief(minus(I(748), I(749)));
            I(741) = NietNegatief(Kleinste(I(738), I(754)));
        }
        I(750) = I(741);
        I(742) = BijdrageZvwPercentage(I(750));
        if (IsBuitenlands[p]) {
            I(753) = 0;
            if (I(756) > 0) {
                // Item 756 is a share in ten-thousandths: 742 = 1000 with 756 = 2500 leaves 250.
                // Without a positive share item 742 stays whole.
                I(753) = kap(static_cast<long double>(I(742)) * I(756) / 10000, 0.01L);
                I(742) = I(753);
            }
        }
        I(743) = I(742);
        I(744) = BovenAanslaggrens(I(743));
        I(746) = minus(I(744), I(745));
    }
    for (int i : {744, 745, 729, 746, 731, 753}) ZetKolomAlleVarianten(i);
}
