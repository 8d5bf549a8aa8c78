/*
 * Holds the column operations on the value table: adding and copying places of an item, taking
 * ratios, and dividing amounts between filer and partner. Within a group that starts at g, the
 * places are filer, partner, pair and wanted division (g to g + 3). Divisions read the wanted
 * amount from variant 0 and write the outcome to variant 1. BepaalVerdeelFactoren derives the
 * shared factors from items already divided, so it has to run after those divisions and before
 * PasVerdeelFactorenToe and Verdelingsinstellingen.
 */
#include "calculation/Kolommen.h"

#include "calculation/Persoonsaftrek.h"
#include "calculation/Rekenhulp.h"

// Without a partner the pair's place is the filer's amount alone, even if the partner's place
// still holds something.
void SomSamen0(int i, bool MetPartner) {
    T(0, 2, i) = MetPartner ? rekenhulp::plus(T(0, 0, i), T(0, 1, i)) : T(0, 0, i);
}

void SomSamen1(int i) { T(1, 2, i) = rekenhulp::plus(T(1, 0, i), T(1, 1, i)); }

void SomSamen(int i, bool MetPartner) {
    SomSamen0(i, MetPartner);
    SomSamen1(i);
}

// The pair's place of variant 1 is not touched; a caller that needs it follows with SomSamen1 or
// KopieerSamenNaarKwalificeren.
void KopieerNaarKwalificeren(int i) {
    T(1, 0, i) = T(0, 0, i);
    T(1, 1, i) = T(0, 1, i);
}

void KopieerNaarVarianten(int i) {
    for (int v = 1; v <= 2; ++v)
        for (int e = 0; e <= 1; ++e) T(v, e, i) = T(0, e, i);
}

void KopieerSamenNaarKwalificeren(int i) { T(1, 2, i) = T(0, 2, i); }

// The copy has to precede SomSamen1, which adds the persons' places of variant 1.
void ZetKolom(int i) {
    SomSamen0(i, PartnerAanwezig != 0);
    KopieerNaarKwalificeren(i);
    SomSamen1(i);
}

void ZetKolomAlleVarianten(int i) {
    using namespace rekenhulp;
    ZetKolom(i);
    T(2, 0, i) = T(0, 0, i);
    T(2, 1, i) = T(0, 1, i);
    T(2, 2, i) = plus(T(2, 0, i), T(2, 1, i));
}

void ZetSamenKolom(int i) {
    SomSamen0(i, PartnerAanwezig != 0);
    KopieerSamenNaarKwalificeren(i);
}

void SomVolgensPartnerStatus(int i) {
    switch (PartnerStatus) {
        // The filer stands alone here, and variant 1 keeps the pair amount it had.
        case 0: SomSamen0(i, false); break;
        case 1:
        case 2:
        case 3:
            SomSamen0(i, true);
            SomSamen1(i);
            break;
        default: break;  // 4-6: the pair does not qualify together
    }
}

// Points at the item's first place, variant 0 and entity 0; its other places follow at steps of
// AantalWaardeItems. Items count from 1, hence the subtraction.
Int32* ItemPlaatsen(int i) { return Tabel().w.data() + (rt::checked::index(i, 1, AantalWaardeItems) - 1); }

void WisItem(int i) {
    // The item once checked, then its 36 places (a stride of 1,000 elements) cleared directly: the steps
    // clear items by the hundred, and a check of v, e and i per place cost more than the stores.
    Int32* w = ItemPlaatsen(i);
    for (int k = 0; k < AantalVarianten * AantalEntiteiten; ++k) w[k * AantalWaardeItems] = 0;
}

void SomGroepen(int v, int i) {
    SomGroepenVan([v, i](int e) -> Int32& { return T(v, e, i); });
}

// The target and the two periods may come from different variants: a receives the sum, b supplies
// the Dutch period and c the foreign one. The bound of 3 on r keeps r + 8 within the entities.
void SomPerioden(int a, int b, int c, int r, int i) {
    using namespace rekenhulp;
    rt::checked::index(r, 0, 3);
    T(a, r, i) = plus(T(b, r + 4, i), T(c, r + 8, i));
}

void KopieerItem533(int v, int e) { T(v, e, 533) = T(v, e, 534); }

void SomStatusItems() {
    for (int i : {659, 587, 593}) SomVolgensPartnerStatus(i);
    // A couple computed together over their one Dutch period pay together in the variant they are computed in,
    // as partners all year do in variant 1: the split page and its optimisation weigh the pair's sum.
    if (PaarOverNLDPeriode())
        for (int i : {659, 587, 593}) T(2, 2, i) = rekenhulp::plus(T(2, 0, i), T(2, 1, i));
}

void KopieerVasteKolommen() {
    for (int i : {401, 678, 194, 195, 790, 791}) KopieerNaarKwalificeren(i);
    KopieerNaarVarianten(462);
    for (int i : {49, 48, 33, 63, 594}) KopieerNaarKwalificeren(i);
    KopieerNaarVarianten(589);
    for (int i : {582, 653, 652, 681, 680, 682, 683, 684}) KopieerNaarKwalificeren(i);
    for (int i : {178, 179, 180, 181}) ZetKolom(i);
}

void ZetVlagItem(int v, int e, int i, bool Aan) { T(v, e, i) = Aan ? 1 : 0; }

// ---------------------------------------------------------------------------------------------------

long double VerhoudingReeel(long double a, long double b) {
    if (a == 0 || b == 0) return 0;
    // Opposite signs count as no share. Two negatives do give one: -30 and -60 make 0.5. Above 1
    // the ratio is cut off, so 80 to 60 gives 1.
    if ((a > 0) != (b > 0)) return 0;
    const long double r = a / b;
    return r > 1 ? 1 : r;
}

long double Verhouding(Int32 a, Int32 b) {
    return VerhoudingReeel(static_cast<long double>(a), static_cast<long double>(b));
}

Int32 NaarRato(Int32 a, Int32 b, Int32 Bedrag) {
    using namespace rekenhulp;
    // Stops the case of two negatives, for which Verhouding would return a positive share.
    // Otherwise 30 out of 60 on an amount of 500 gives 250.
    if (a <= 0) return 0;
    return kap(Verhouding(a, b) * Bedrag, 0.999L);
}

Int32 Percentage(Int32 a, Int32 b) {
    using namespace rekenhulp;
    if (b <= 0 || a <= 0) return 0;
    if (a > b) return 100;
    return kap(static_cast<long double>(a) / b * 100, 0.01L);
}

// Cuts off toward zero, with a margin for a floating-point result just short of a whole number:
// 2.9995 becomes 3 and 2.5 becomes 2. The margin follows the sign, since adding it to -3 would
// yield -2.
Int32 AfrondenNaarNul(double x) {
    return x >= 0 ? rt::checked::trunc(x + 0.001) : rt::checked::trunc(x - 0.001);
}

// Unlike Percentage, a positive part of a zero or negative whole counts as 100, and two negatives
// are compared: -30 of -60 gives 50.
Int32 PercentageVan(Int32 a, Int32 b) {
    using namespace rekenhulp;
    if (a > 0 && b <= 0) return 100;
    if (a <= 0 && b >= 0) return 0;
    return kap(Verhouding(a, b) * 100, 0.000001L);
}

// ---------------------------------------------------------------------------------------------------

Int32 BegrensVerdeling(Int32 a, Int32 b, Int32 c) {
    using namespace rekenhulp;
    using rt::checked::neg;
    // Here a is the amount moved from the filer's b to the partner's c. The bounds keep either
    // from changing sign: with b 100 and c 40, a wish of 150 becomes 100, leaving 0 and 140.
    if (b <= 0 && c <= 0) a = Grootste(Kleinste(a, neg(c)), b);
    if (b >= 0 && c >= 0) a = Grootste(Kleinste(b, a), neg(c));
    // With opposite signs the loss is first set off in full, and a then divides what is left. With
    // b 100, c -40 and a 20, the outcome is 40 + 20 = 60, so the filer keeps 40 and the partner 20
    // of the net 60.
    if (b > 0 && c < 0) {
        const Int32 t = plus(b, c);
        a = t >= 0 ? plus(neg(c), NietNegatief(Kleinste(a, t))) : plus(b, NietNegatief(Kleinste(a, neg(t))));
    }
    // The mirror case, in which a negative a gives the filer a part of a positive net. With b -40,
    // c 100 and a -20, the outcome is -60, which leaves 20 for the filer and 40 for the partner.
    if (b < 0 && c > 0) {
        const Int32 t = plus(b, c);
        a = t >= 0 ? plus(b, Kleinste(0, Grootste(a, neg(t)))) : plus(neg(c), Kleinste(0, Grootste(a, t)));
    }
    return a;
}

// What the filer gives up the partner receives, so the sum of the two is the same as in variant 0.
// The bound of 8 on g keeps g + 3 within the entities.
void VerdeelGroep(int i, int g) {
    using namespace rekenhulp;
    rt::checked::index(g, 0, 8);
    const Int32 s = BegrensVerdeling(T(0, g + 3, i), T(0, g, i), T(0, g + 1, i));
    T(1, g + 3, i) = s;
    T(1, g, i) = minus(T(0, g, i), s);
    T(1, g + 1, i) = plus(T(0, g + 1, i), s);
}

void VerdeelHeleJaar(int i) { VerdeelGroep(i, 0); }

// Works for either sign of b: with b -50, a wish of -80 becomes -50 and a wish of 30 becomes 0.
Int32 BegrensTussenNulEn(Int32 a, Int32 b) {
    using rt::checked::neg;
    if (b >= 0) return NietNegatief(Kleinste(a, b));
    return neg(NietNegatief(Kleinste(neg(a), neg(b))));
}

// Needs the pair's amount of variant 1 to be in place already. The partner gets the bounded wish
// and the filer the rest, so that the parts add up exactly.
void VerdeelSamen(int i, int g) {
    using namespace rekenhulp;
    const Int32 r = BegrensTussenNulEn(T(0, g + 3, i), T(1, g + 2, i));
    T(1, g + 3, i) = r;
    T(1, g, i) = minus(T(1, g + 2, i), r);
    T(1, g + 1, i) = r;
}

void VerdeelNaarAandeel(int p, int i, int j, int g, int h) {
    using namespace rekenhulp;
    Pers(p);
    long double x;
    // Without a base to divide by, the whole amount goes to the person with the larger item 444;
    // when those are equal, to the person whose number is in Leeftijd[2].
    if (T(1, h + 2, j) == 0) {
        const Int32 eigen = T(1, p, 444), ander = T(1, AnderePersoon(p), 444);
        if (eigen == ander) x = Leeftijd[2] == p ? 1 : 0;
        else x = eigen > ander ? 1 : 0;
    } else {
        x = Verhouding(T(1, h + p, j), T(1, h + 2, j));
    }
    T(1, g + p, i) = kap(x * T(1, g + 2, i), 0.5L);
}

// C goes first to the person with the smaller own amount until the two are level, D first to the
// one with the larger, and any remainder is halved. With A 100, B 300, C 50 and D 120, the gap of
// 200 takes all of C for the filer, the gap of 150 that remains takes all of D for the partner,
// and the result is 50, 0, 0, 120.
TTweeBedragen VerdeelTweeBedragen(Int32 A, Int32 B, Int32 C, Int32 D) {
    using namespace rekenhulp;
    // Person h has the larger own amount and keeps that role for both amounts.
    const int h = B > A ? 1 : 0;
    const int o = 1 - h;
    std::array<Int32, 2> eigen = {A, B}, deelC{}, deelD{};
    const Int32 k = minus(eigen[h], eigen[o]);
    const Int32 r = NietNegatief(minus(C, k));
    deelC[o] = plus(Kleinste(k, C), r / 2);
    deelC[h] = r / 2;
    eigen[0] = plus(eigen[0], deelC[0]);
    eigen[1] = plus(eigen[1], deelC[1]);
    const Int32 k2 = minus(eigen[h], eigen[o]);
    const Int32 r2 = NietNegatief(minus(D, k2));
    deelD[h] = plus(Kleinste(k2, D), r2 / 2);
    deelD[o] = r2 / 2;
    return {deelC[0], deelC[1], deelD[0], deelD[1]};
}

void BerekenVerdeelPercentages(Int32 A, Int32 B, Int32 C, Int32 D, Int32& PctC, Int32& PctD) {
    const TTweeBedragen d = VerdeelTweeBedragen(A, B, C, D);
    PctC = Percentage(d.PartnerC, C);
    PctD = Percentage(d.PartnerD, D);
}

// ---------------------------------------------------------------------------------------------------

void VerdeelSomNaarFactor(int i, long double x) {
    using namespace rekenhulp;
    const Int32 d = plus(T(1, 0, i), T(1, 1, i));
    T(1, 0, i) = kap(x * d, 0.5L);
    // The partner takes the remainder instead of an own rounded share, which preserves the sum.
    T(1, 1, i) = minus(d, T(1, 0, i));
}

// Divides the pair's stored place, where VerdeelSomNaarFactor adds up the two persons first; that
// place must therefore be current.
void VerdeelSamenNaarFactor(int i, long double x) {
    using namespace rekenhulp;
    const Int32 d = T(1, 2, i);
    T(1, 0, i) = kap(x * d, 0.5L);
    T(1, 1, i) = minus(d, T(1, 0, i));
}

void BepaalVerdeelFactoren() {
    FactorItem193 = 1;
    FactorItem279 = 1;
    FactorItem193Gezet = false;
    FactorItem279Gezet = false;
    if (PartnerAanwezig == 0) return;
    // A difference between the variants shows that item 193 has been divided. If the filer goes
    // from 400 to 300 with a pair amount of 500, the factor is 0.6.
    if (T(0, 0, 193) != T(1, 0, 193)) {
        FactorItem193Gezet = true;
        FactorItem193 = Verhouding(T(1, 0, 193), T(1, 2, 193));
    }
    if (T(1, 2, 279) != 0) {
        FactorItem279Gezet = true;
        FactorItem279 = Verhouding(T(1, 0, 279), T(1, 2, 279));
    }
}

void PasVerdeelFactorenToe() {
    using namespace rekenhulp;
    Verdeeld542 = false;
    Verdeeld543 = false;
    if (PartnerAanwezig == 0) return;
    // Not tied to FactorItem279Gezet: when item 279 is zero for the pair, the factor is still 1
    // and the filer gets both items whole.
    VerdeelSamenNaarFactor(270, FactorItem279);
    VerdeelSamenNaarFactor(275, FactorItem279);
    if (IsCBiljet[0] || IsCBiljet[1]) return;
    if (FactorItem193Gezet) {
        VerdeelSomNaarFactor(556, FactorItem193);
        VerdeelSomNaarFactor(542, FactorItem193);
        // A division of nothing does not count: the flag stays false when the two parts add up to
        // 0.
        Verdeeld542 = plus(T(1, 0, 542), T(1, 1, 542)) != 0;
    }
    if (T(1, 3, 590) == 1 && FactorItem279Gezet) {
        VerdeelSomNaarFactor(557, FactorItem279);
        VerdeelSomNaarFactor(543, FactorItem279);
        Verdeeld543 = plus(T(1, 0, 543), T(1, 1, 543)) != 0;
    }
}

TVerdelingsinstellingen Verdelingsinstellingen() {
    TVerdelingsinstellingen v;
    v.NaarVerhouding193 = FactorItem193Gezet;
    // The same condition as in PasVerdeelFactorenToe; the two have to change together.
    v.VastAandeel = T(1, 3, 590) == 1 && FactorItem279Gezet;
    v.AandeelAangever = FactorItem279;
    return v;
}
