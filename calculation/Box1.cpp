/*
 * Works out box-1 income per variant and entity, from the sums of separate items and the own-home
 * balance to the income left after deductions, and divides joint amounts between partners.
 * Entities 0 and 1 are the persons and 2 is the couple; for migrants the same trio returns at
 * offsets 4 and 8 for the two periods. Results go to the shared table T, so later steps depend on
 * what earlier ones stored there. BereidBox1Voor and BerekenAlleEigenWoningen supply figures that
 * BerekenDeelBox1 combines, and VerdeelInkomens sets the deductions against the resulting incomes.
 */
#include "calculation/Box1.h"

#include "calculation/Aftrek.h"
#include "calculation/Box3.h"
#include "calculation/Kolommen.h"
#include "calculation/Kwalificatie.h"
#include "calculation/Rekenhulp.h"

namespace {

// Item 149 := item 139 - item 148.
void BerekenItem149(int v, int e) { T(v, e, 149) = rekenhulp::minus(T(v, e, 139), T(v, e, 148)); }

template <class F>
void VoorAlleVarianten(std::initializer_list<int> entiteiten, F f) {
    for (int v = 0; v < AantalVarianten; ++v)
        for (int e : entiteiten) f(v, e);
}

template <class F>
void VoorEntiteiten0Tot(int laatste, F f) {
    for (int v = 0; v < AantalVarianten; ++v)
        for (int e = 0; e <= laatste; ++e) f(v, e);
}

}  // namespace

// Item 58 must still hold the full amount on entry: it is kept in 57 before the limit is applied,
// and a second call would overwrite 57 with the limited amount.
void BegrensOp2150Item58(int v, int e) {
    using namespace rekenhulp;
    T(v, e, 57) = T(v, e, 58);
    Int32 b = T(v, e, 58);
    BegrensOp2150(b);
    T(v, e, 58) = b;
    T(v, e, 55) = NietNegatief(minus(T(v, e, 58), T(v, e, 59)));
}

void BerekenItem106(int v, int e) { T(v, e, 106) = rekenhulp::plus(T(v, e, 103), T(v, e, 104)); }

// The formulas feed one another from top to bottom: 54 and 60 before 62, 85 before 86, 111 before
// 90, and these before 107 and its balance in 109. Item 55 has to be in place already, since 108
// and 408 subtract or add it.
void BerekenBox1Sommen(int v, int e) {
    using namespace rekenhulp;
    const TItems I{v, e};
    KopieerNaarKwalificeren(103);
    KopieerNaarKwalificeren(104);
    BerekenItem106(v, e);
    // Unless the flag is 1, item 64 is used as it already stands.
    if (NieuweAangifteVlag == 1) I(64) = plus(I(68), I(69));
    I(61) = minus(I(64), I(65));
    I(60) = TwaalfProcent(minus(I(66), I(67)));
    I(54) = minus(I(66), I(67));
    I(62) = minus(I(54), I(60));
    I(44) = plus(I(45), I(46));
    I(85) = plus(I(83), I(80));
    I(86) = minus(I(85), I(84));
    I(111) = som(I(88), I(209), I(210));
    I(90) = minus(I(111), I(89));
    I(91) = plus(I(86), I(90));
    I(106) = plus(I(103), I(104));
    I(102) = plus(I(127), I(129));
    I(42) = plus(I(92), I(94));
    I(49) = plus(I(93), I(96));
    I(50) = plus(I(41), I(43));
    I(107) = som(I(11), I(41), I(43), I(42), I(44), I(61), I(62), I(86), I(90), I(106), I(101), I(102));
    I(116) = som(I(118), I(119), I(120), I(121), I(122));
    I(108) = plus(I(55), I(116));
    I(109) = minus(I(107), I(108));
    I(110) = plus(I(106), I(101));
    I(408) = minus(som(I(41), I(43), I(42), I(44)), I(55));
    I(409) = plus(I(61), I(62));
    I(406) = minus(I(116), I(102));
    I(407) = som(I(11), I(30), I(29));
    I(31) = plus(I(30), I(29));
    I(591) = som(I(33), I(48), I(49), I(63));
    I(581) = plus(I(591), I(579));
    I(402) = som(I(8), I(41), I(43), I(45), I(51), I(61));
}

void BereidBox1Voor() {
    const bool partner = PartnerAanwezig != 0;
    for (int i = 6; i <= 129; ++i) KopieerNaarKwalificeren(i);
    KopieerNaarVarianten(2);
    KopieerNaarVarianten(1);
    KopieerNaarKwalificeren(399);
    SomSamen0(399, partner);
    KopieerSamenNaarKwalificeren(399);
    VerdeelHeleJaar(399);
    for (int i : {51, 52}) {
        SomSamen0(i, partner);
        SomSamen1(i);
    }
    VoorAlleVarianten({0, 1, 2, 4, 5, 6, 8, 9}, BerekenBox1Sommen);
    // Item 109 is worked out in the loop above, so its joint sums can only follow it.
    SomSamen0(109, partner);
    SomSamen1(109);
}

// With 3000 in item 131, 2000 in 150, 100 in 151 and zero in the other inputs, 833 is 2000, 883
// and 138 are 2100, and 139 and 330 are both 900. Item 148 is then derived from 330, and 149 is
// what it leaves of 139.
void BerekenEigenWoning(int v, int e) {
    // The couple's interest, costs and payments are each two persons' card totals, which may each stand at the
    // bound of a cell: their sums are worked out wide.
    using namespace rekenhulp::breed;
    const TItems I{v, e};
    I(134) = som(I(131), I(132), I(133));
    I(833) = NietNegatief(plus(I(150), I(831)));
    I(883) = som(I(833), I(151), I(136), I(137));
    I(884) = NegatiefDeel(plus(I(150), I(831)));
    I(138) = minus(I(883), I(884));
    I(139) = minus(I(134), I(138));
    I(152) = I(139);
    I(330) = NietNegatief(minus(minus(plus(I(131), I(884)), I(130)), NietNegatief(I(883))));
    I(148) = AftrekGeringeEigenwoningschuld2020(I(330));
    I(836) = plus(I(140), I(826));
    BerekenItem149(v, e);
}

// Keeps the two partners' item 148 together within the joint amount at e + 2. With 300 and 200
// against a joint 400 the excess is 100 and the first partner drops to 200; the second is cut only
// when the first has none.
void BegrensItem148(int v, int e) {
    using namespace rekenhulp;
    const Int32 teveel = NietNegatief(minus(plus(T(v, e, 148), T(v, e + 1, 148)), T(v, e + 2, 148)));
    if (teveel <= 0) return;
    if (T(v, e, 148) > 0) T(v, e, 148) = NietNegatief(minus(T(v, e, 148), teveel));
    else T(v, e + 1, 148) = NietNegatief(minus(T(v, e + 1, 148), teveel));
}

// The share always lies between 0 and 1: 300 of 200 gives 1, and opposite signs give 0. A zero
// total gives 1, which also avoids the division.
long double Fractie(Int32 a, Int32 b) {
    if (b == 0) return 1;
    const long double f = static_cast<long double>(a) / b;
    return f < 0 ? 0 : (f > 1 ? 1 : f);
}

// The share is that of entity g + 1, so item 139 must have been divided before the call. With
// -1500 of a joint -6000 it is 0.25, and a joint item 134 of 2000 puts 500 in entity g + 3.
void VerdeelEigenWoning(int g) {
    using namespace rekenhulp;
    long double d = Fractie(T(1, g + 1, 139), T(1, g + 2, 139));
    // A joint balance of zero says nothing about the shares, so if there are costs their ratio in
    // variant 0 is used.
    if (T(1, g + 2, 139) == 0 && T(1, g + 2, 138) != 0) d = Fractie(T(0, g + 1, 138), T(0, g + 2, 138));
    for (int i : {134, 138, 330, 148}) {
        T(0, g + 3, i) = kap(d * T(1, g + 2, i), 0.5L);
        VerdeelSamen(i, g);
    }
}

void BerekenAlleEigenWoningen() {
    using namespace rekenhulp;
    VoorAlleVarianten({0, 1, 2, 4, 5, 6, 8, 9, 10}, BerekenEigenWoning);
    // The limits come before the periods are added up below, so that the yearly totals contain the
    // limited amounts. Variants 0 and 2 are limited only for a shared Dutch period, and only in
    // that period.
    if (IsMBiljet[0] && IsMBiljet[1]) {
        BegrensItem148(1, 4);
        BegrensItem148(1, 8);
        if (ZelfdeNLDPeriode) {
            BegrensItem148(0, 4);
            BegrensItem148(2, 4);
        }
    }
    for (int v = 0; v < AantalVarianten; ++v)
        for (int p = 0; p <= 1; ++p) {
            if (!IsMBiljet[p]) continue;
            SomPerioden(v, v, v, p, 148);
            BerekenItem149(v, p + 4);
            BerekenItem149(v, p + 8);
            BerekenItem149(v, p);
        }
    if (IsMBiljet[0] && IsMBiljet[1])
        for (int v = 0; v < AantalVarianten; ++v) T(v, 2, 148) = plus(T(v, 6, 148), T(v, 10, 148));
    // A person with a nonzero item 2 is left out of the couple's total. If one has item 2 zero and
    // 400 in item 836, and the other item 2 at 5 and 300, the couple gets 400.
    if (plus(T(0, 0, 2), T(0, 1, 2)) != 0) {
        for (int i : {836, 144}) {
            Int32 s = 0;
            for (int p = 0; p <= 1; ++p)
                if (T(0, p, 2) == 0) s = plus(s, T(0, p, i));
            T(1, 2, i) = s;
        }
    }
    BerekenAfgeleidItems152();
    // The couple's item 148 may have been replaced above after its 149 was computed, so 149 is
    // taken again.
    for (int e = 0; e <= 2; ++e) BerekenItem149(1, e);
}

void BerekenAfgeleidItems152() {
    using namespace rekenhulp;
    for (int i : {155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 170, 171, 172}) {
        KopieerNaarKwalificeren(i);
        SomSamen(i, true);
    }
    KopieerNaarKwalificeren(174);
    // Item 174 is compared with 2020 and is not added up: the couple takes the first person's
    // value, unless that is 0 or 2020, and then the second's. So 0 and 2018 give 2018, and 2017
    // and 2019 give 2017.
    for (int v : {1, 0}) {
        T(v, 2, 174) = T(v, 0, 174);
        if (T(v, 2, 174) == 0 || T(v, 2, 174) == 2020) T(v, 2, 174) = T(v, 1, 174);
    }
    VoorRekenEntiteiten([](int v, int e) {
        const TItems I{v, e};
        I(153) = minus(I(156), I(157));
        I(175) = minus(I(153), I(158));
        Int32 h = I(175);
        if (I(174) == 0 || I(174) == 2020) h = plus(h, I(172));
        I(167) = h;
        I(154) = plus(I(160), I(161));
        const Int32 u = I(154);
        // With h = 800, u = 1000, a ceiling of 300 in item 170 and zero in 163 to 165, item 162
        // becomes 200: the part of u that h cannot absorb. The other 800 brings h down to 0, which
        // ends up in 169. A negative h passes to 169 unchanged.
        I(162) = Kleinste(Kleinste(u, I(170)), Grootste(0, minus(u, h)));
        if (h > 0) h = Grootste(0, minus(h, minus(u, I(162))));
        if (h < I(164)) I(162) = minus(plus(I(162), I(164)), h > 0 ? h : 0);
        I(169) = h > 0 ? Grootste(minus(minus(h, I(165)), I(163)), 0) : h;
        I(162) = Grootste(0, minus(I(162), I(165)));
        // Item 171 overrides the computed result. Because 0 means no override, -1 is the value
        // that forces item 155 to zero.
        if (I(171) != 0) I(155) = I(171) == -1 ? 0 : I(171);
        else I(155) = I(169);
    });
    // The floors and ceilings make item 162 of the summed figures differ from the sum of both
    // persons' own amounts; the couple gets the latter.
    T(1, 2, 162) = plus(T(0, 0, 162), T(0, 1, 162));
}

void BerekenItem193(int v, int e) {
    using namespace rekenhulp;
    T(v, e, 189) = minus(T(v, e, 187), T(v, e, 188));
    T(v, e, 192) = minus(T(v, e, 190), T(v, e, 191));
    T(v, e, 193) = plus(T(v, e, 189), T(v, e, 192));
}

void BerekenAlleItems193() {
    VoorRekenEntiteiten(BerekenItem193);
    for (int i = 186; i <= 193; ++i) {
        SomSamen0(i, PartnerAanwezig != 0);
        KopieerSamenNaarKwalificeren(i);
    }
    VerdeelGroep(193, 0);
    SomSamen1(193);
}

void BerekenItem418(int v, int e) {
    using namespace rekenhulp;
    T(v, e, 418) = minus(plus(T(v, e, 109), T(v, e, 139)), T(v, e, 148));
    T(v, e, 448) = plus(T(v, e, 51), T(v, e, 52));
    T(v, e, 449) = plus(T(v, e, 418), T(v, e, 448));
}

void BerekenItem419(int v, int e) {
    using namespace rekenhulp;
    // Items 193 and 280 must be final here; 420 in turn builds on 419.
    T(v, e, 419) = som(T(v, e, 418), T(v, e, 193), T(v, e, 280));
    T(v, e, 416) = minus(minus(plus(T(v, e, 418), T(v, e, 193)), T(v, e, 524)), T(v, e, 525));
}

void BerekenItem420(int v, int e) {
    using namespace rekenhulp;
    T(v, e, 422) = som(T(v, e, 419), T(v, e, 51), T(v, e, 52));
    T(v, e, 420) = plus(T(v, e, 422), T(v, e, 415));
}

void BerekenAlleItems418() { VoorEntiteiten0Tot(10, BerekenItem418); }
void BerekenAlleItems419() { VoorEntiteiten0Tot(10, BerekenItem419); }
void BerekenAlleItems420() { VoorEntiteiten0Tot(10, BerekenItem420); }

void BerekenPersoonsgebondenAftrek(int v, int e) {
    using namespace rekenhulp;
    const TItems I{v, e};
    I(424) = som(I(397), I(363), I(338), I(384), I(392), I(399));
    I(404) = plus(I(363), I(338));
}

void BerekenAllePersoonsgebondenAftrek() { VoorEntiteiten0Tot(9, BerekenPersoonsgebondenAftrek); }

// The deduction in 424 is set against 418 first, then 280, then 193, each call handing its
// remainder to the next. With 12000 against 10000, 1500 and 4000, the parts used are 10000, 1500
// and 500, leaving 3500 in item 435. Item 195 then goes against that remainder, and 401 against
// what is left of 418 after 524.
void BerekenInkomensVerdeling(int v, int e) {
    using namespace rekenhulp;
    const TItems I{v, e};
    I(421) = I(418);
    I(425) = BeperkTotNul(I(421), I(424), I(426));
    I(441) = BeperkTotNul(I(280), I(426), I(442));
    I(438) = BeperkTotNul(I(193), I(442), I(437));
    I(447) = som(I(438), I(425), I(441));
    I(427) = minus(I(421), I(425));
    I(443) = minus(I(280), I(441));
    I(435) = minus(I(193), I(438));
    I(196) = plus(I(194), I(195));
    I(200) = BeperkTotNul(I(435), I(195), I(198));
    I(446) = minus(I(435), I(200));
    I(439) = minus(I(446), I(525));
    I(445) = plus(I(438), I(200));
    I(423) = minus(I(427), I(524));
    I(428) = BeperkTotNul(I(423), I(401), I(429));
    I(430) = minus(I(423), I(428));
    I(432) = plus(I(428), I(524));
    I(433) = plus(I(200), I(525));
    I(444) = som(I(435), I(427), I(443));
    I(638) = som(I(430), I(639), I(51), I(52));
    // The test on e must precede IsBuitenlands, which holds two persons while e runs to 9.
    if (v == 1 && (e == 0 || e == 1) && IsBuitenlands[e])
        I(710) = minus(minus(som(K(e, 1, 141), K(e, 0, 114), K(e, 0, 115)), I(435)), I(443));
    I(417) = som(I(444), I(51), I(52), I(710));
    I(637) = plus(I(402), I(640));
}

// Item 139 is divided first because the home split takes its ratio from it, and 149 is then
// renewed. The order 418, 193, box 3, 419 follows from 419 adding up the others.
void BerekenDeelBox1() {
    VerdeelSamen(139, 0);
    VerdeelEigenWoning(0);
    for (int e = 0; e <= 2; ++e) BerekenItem149(1, e);
    BerekenAlleItems418();
    BerekenAlleItems193();
    BerekenBox3();
    BerekenAlleItems419();
    BepaalKwalificatie();
    BerekenAlleGiften();
    for (int i : {397, 363, 338, 384, 392}) VerdeelSamen(i, 0);
}

void VerdeelInkomens() {
    BepaalKwalificatie();
    VoorEntiteiten0Tot(9, BerekenInkomensVerdeling);
    // This overrules the day count that BepaalPeriodeDagen stored in item 806, so running that
    // function afterwards would undo it.
    for (int p = 0; p <= 1; ++p)
        if (IsBuitenlands[p] && T(2, p, 458) == 0) T(2, p, 806) = 0;
    if (PartnerAanwezig == 0) return;
    for (int p = 0; p <= 1; ++p) {
        for (int i : {242, 243, 283, 281}) VerdeelNaarAandeel(p, i, 279, 0, 0);
        // Two migrants are also divided at offset 4, and with one migrant only the first offset
        // moves to 4.
        if (IsMBiljet[0] && IsMBiljet[1]) {
            for (int i : {242, 283, 281}) VerdeelNaarAandeel(p, i, 279, 4, 4);
            VerdeelNaarAandeel(p, 243, 279, 0, 4);
        } else if (IsMBiljet[p]) {
            for (int i : {242, 283, 281}) VerdeelNaarAandeel(p, i, 279, 4, 0);
        }
    }
}
