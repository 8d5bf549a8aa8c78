/*
 * Builds the world-income table of each person and derives from it what part of the income is
 * Dutch. BepaalKwalificatie fills column 0 from the value table, combines it with the rests in
 * column 1 and adds up the subtotals, the percentages and the status. PasKwalificatieToe continues
 * from those subtotals and writes results back for persons with a foreign form, so it has to run
 * second. Both lean on TelKortOp, WisKort and SomKort, which work on the columns of one row.
 */
#include "calculation/Kwalificatie.h"

#include "calculation/Box1.h"
#include "calculation/Kolommen.h"
#include "calculation/Rekenhulp.h"
#include "calculation/Wereldinkomen.h"

namespace {

Int32& T0(int e, int n) { return T(0, e, n); }

AnsiString PercentageRegel(Int32 pct) { return "    = " + IntNaarStr(pct) + "% van "; }

}  // namespace

// Adds or subtracts column by column without clearing Doel first, so a new total starts with
// WisKort.
void TelKortOp(int p, int Doel, int Bron, bool Optellen) {
    using namespace rekenhulp;
    for (int c = 0; c <= 2; ++c)
        K(p, c, Doel) = Optellen ? plus(K(p, c, Doel), K(p, c, Bron)) : minus(K(p, c, Doel), K(p, c, Bron));
}

void WisKort(int p, int n) {
    for (int c = 0; c <= 2; ++c) K(p, c, n) = 0;
}

// Without a foreign form the world column equals the Dutch one, and whatever stands in column 1 is
// left out.
void SomKort(int p, int n) {
    using namespace rekenhulp;
    K(p, 2, n) = IsBuitenlands[rt::checked::index(p, 0, 2)] ? plus(K(p, 0, n), K(p, 1, n)) : K(p, 0, n);
}

void BepaalKwalificatie() {
    using namespace rekenhulp;
    WisItem(415);
    WisItem(478);
    PercentageTekst = {};
    VerdeelSamenNaarFactor(270, FactorItem279);
    VerdeelSamenNaarFactor(275, FactorItem279);

    for (int p = 0; p <= 1; ++p) {
        // The user types no rest for rows 102 and 104, so their column 1 is cleared here; the
        // typed rests of the other rows are kept.
        K(p, 1, 102) = 0;
        K(p, 1, 104) = 0;
        static constexpr int kolom0[][2] = {{101, 11},  {102, 41},  {103, 43},  {104, 92},  {105, 94},
                                            {106, 45},  {107, 46},  {108, 61},  {109, 62},  {110, 90},
                                            {111, 86},  {112, 106}, {113, 55},  {118, 524}, {119, 525},
                                            {116, 51},  {117, 52},  {129, 556}, {114, 193}};
        // Pairs of a row in the short table and the item of variant 0 that fills its column 0.
        for (auto [n, m] : kolom0) K(p, 0, n) = T0(p, m);
        K(p, 0, 128) = plus(T0(p, 531), T0(p, 555));
        WisKort(p, 127);
        // Rows 152 and 153 depend on the form. An M form takes columns 0 and 1 from entities p + 4
        // and p + 8, a C form has nothing in column 0, and otherwise the Dutch and world columns
        // are equal with nothing in column 1.
        if (IsMBiljet[p]) {
            K(p, 0, 152) = T0(p + 4, 246);
            K(p, 0, 153) = T0(p + 4, 240);
            K(p, 1, 152) = T0(p + 8, 246);
            K(p, 1, 153) = T0(p + 8, 240);
            K(p, 1, 127) = T0(p + 8, 228);
            K(p, 2, 152) = plus(T0(p + 4, 246), T0(p + 8, 875));
            K(p, 2, 153) = plus(T0(p + 4, 240), T0(p + 8, 878));
        } else if (IsCBiljet[p]) {
            K(p, 0, 152) = 0;
            K(p, 0, 153) = 0;
            K(p, 1, 152) = T0(p, 246);
            K(p, 1, 153) = T0(p, 240);
            K(p, 1, 127) = T0(p, 228);
            K(p, 2, 152) = minus(T0(p, 296), T0(p, 242));
            K(p, 2, 153) = T0(p, 334);
        } else {
            K(p, 0, 152) = T0(p, 246);
            K(p, 0, 153) = T0(p, 240);
            K(p, 1, 152) = 0;
            K(p, 1, 153) = 0;
            K(p, 2, 152) = T0(p, 246);
            K(p, 2, 153) = T0(p, 240);
        }
        // Each column runs through the same chain. With 100000 in row 152, 10000 in row 153 and
        // 3000 in row 154, row 155 is 7000 and row 156 is 93000; the exempt amount then comes off
        // before the return is computed. Row 127 can differ from zero only in column 1.
        for (int c = 0; c <= 2; ++c) {
            K(p, c, 149) = K(p, c, 153) == 0 ? 0 : Schuldendrempel(false);
            K(p, c, 154) = BenutSchuldendrempel(K(p, c, 153), false);
            K(p, c, 155) = NietNegatief(minus(K(p, c, 153), K(p, c, 154)));
            K(p, c, 156) = NietNegatief(minus(K(p, c, 152), K(p, c, 155)));
            K(p, c, 157) = HeffingvrijVermogen(false);
            K(p, c, 158) = NietNegatief(minus(K(p, c, 156), K(p, c, 157)));
            K(p, c, 159) = ForfaitairRendementTotaal2020(K(p, c, 158));
            K(p, c, 160) = NaarRato(K(p, c, 127), NietNegatief(minus(K(p, c, 152), K(p, c, 153))), K(p, c, 159));
            K(p, c, 161) = minus(K(p, c, 159), K(p, c, 160));
            K(p, c, 162) = K(p, c, 161);
        }
        // The return of each period is scaled to its number of twelfths: 6 in item 204 leaves half
        // of row 161. The world column keeps the full amount.
        if (IsMBiljet[p]) {
            K(p, 0, 162) = kap(Verhouding(T0(p + 4, 204), 12) * K(p, 0, 161), 0.05L);
            K(p, 1, 162) = kap(Verhouding(T0(p + 8, 204), 12) * K(p, 1, 161), 0.05L);
        }
        K(p, 0, 133) = kap(Verhouding(T0(p, 533), K(p, 0, 158)) * K(p, 0, 162), 0.9L);
        for (int c = 0; c <= 2; ++c) K(p, c, 130) = minus(K(p, c, 162), K(p, c, 133));
        // The Dutch column takes the result of both periods, and column 1 is what remains of the
        // world amount. With 400, 100 and 900 in row 130, row 115 becomes 500, 400 and 900. The
        // columns already agree, so row 115 does not go through SomKort later.
        K(p, 0, 115) = plus(K(p, 0, 130), K(p, 1, 130));
        K(p, 2, 115) = K(p, 2, 130);
        K(p, 1, 115) = minus(K(p, 2, 130), K(p, 0, 115));
    }

    // These rows come from the variant in which each person is calculated, unlike the rows above,
    // which read variant 0.
    for (int p = 0; p <= 1; ++p) {
        const int v = BerekeningsVariant[p];
        K(p, 0, 125) = T(v, p, 139);
        K(p, 0, 126) = T(v, p, 148);
        K(p, 0, 123) = T(v, p, 102);
        K(p, 0, 124) = T(v, p, 116);
        K(p, 0, 122) = T(v, p, 101);
    }

    PartnerKerncijfers = {};
    for (int p = 0; p <= 1; ++p) {
        const int o = AnderePersoon(p);
        // The entry of p holds figures of the other person: separately for an M form of p,
        // otherwise as one sum.
        auto& k = PartnerKerncijfers[p];
        if (IsMBiljet[p]) {
            k[0] = T0(o, 616);
            k[1] = T0(o, 617);
            k[2] = T0(o, 618);
            k[3] = T0(o, 619);
        } else {
            k[4] = som(T0(o, 619), T0(o, 616), T0(o, 617), T0(o, 618));
            k[6] = T(BerekeningsVariant[o], o, 556);
        }
    }

    for (int p = 0; p <= 1; ++p) {
        WisKort(p, 142);
        for (int n = 101; n <= 112; ++n) {
            SomKort(p, n);
            TelKortOp(p, 142, n, true);
        }
        SomKort(p, 113);
        TelKortOp(p, 142, 113, false);
        // With their world column at zero, rows 118 and 119 do not lower the world total in row
        // 143.
        K(p, 2, 118) = 0;
        K(p, 2, 119) = 0;
        WisKort(p, 143);
        for (int n : {116, 117, 114}) SomKort(p, n);
        for (int n : {114, 116, 117, 115}) TelKortOp(p, 143, n, true);
        for (int n : {118, 119, 128, 129}) TelKortOp(p, 143, n, false);
        if (!IsBuitenlands[p]) {
            K(p, 1, 142) = 0;
            K(p, 1, 143) = 0;
        }
        WisKort(p, 135);
        TelKortOp(p, 135, 142, true);
        TelKortOp(p, 135, 143, true);
        // Dutch income as a percentage of world income: 45000 of 50000 gives 90.
        K(p, 2, 136) = PercentageVan(K(p, 0, 135), K(p, 2, 135));
        PercentageTekst[p] = PercentageRegel(K(p, 2, 136));
        // Rows 122 and 123 have no typed rest, so column 1 is emptied before SomKort adds it; rows
        // 124, 125 and 126 do have one.
        K(p, 1, 122) = 0;
        K(p, 1, 123) = 0;
        for (int n : {122, 123, 124, 126, 125}) SomKort(p, n);
        WisKort(p, 137);
        for (int n : {142, 122, 123, 125}) TelKortOp(p, 137, n, true);
        for (int n : {124, 126}) TelKortOp(p, 137, n, false);
        for (int n : {116, 117}) TelKortOp(p, 137, n, true);
        WisKort(p, 138);
        for (int n : {137, 114, 115}) TelKortOp(p, 138, n, true);
        // The total of the rest column goes to each variant, but only for a foreign form; for
        // others item 415 stays as it was wiped at the start.
        if (IsBuitenlands[p])
            for (int v = 0; v < AantalVarianten; ++v) T(v, p, 415) = K(p, 1, 138);
        WisKort(p, 120);
        if (IsMBiljet[p]) K(p, 0, 120) = plus(T(2, p + 4, 416), K(p, 0, 130));
        SomKort(p, 120);
        WisKort(p, 121);
        for (int n : {142, 114, 115, 125}) TelKortOp(p, 121, n, true);
        for (int n : {126, 118, 119, 120}) TelKortOp(p, 121, n, false);
    }
    for (int v = 0; v <= 1; ++v) T(v, 2, 415) = plus(T(v, 0, 415), T(v, 1, 415));

    // Person index 2 holds the two persons together. With 8000 of 10000 and 90000 of 90000, the
    // joint figure is 98000 of 100000, or 98%, although the first person alone has 80%.
    K(2, 0, 135) = plus(K(0, 0, 135), K(1, 0, 135));
    K(2, 2, 135) = plus(K(0, 2, 135), K(1, 2, 135));
    K(2, 2, 136) = PercentageVan(K(2, 0, 135), K(2, 2, 135));
    PercentageTekst[2] = PercentageRegel(K(2, 2, 136));

    for (int p = 0; p <= 1; ++p) {
        Int32 status;
        // The first condition that holds decides, so a person who reaches 90% alone gets status 1
        // even if the joint test would pass too. Status 3 uses the joint percentage, which is why
        // this loop follows the sums over both persons.
        if (!IsBuitenlands[p]) status = 0;
        else if (K(p, 2, 136) >= 90) status = 1;
        else if (T0(p, 477) == 1) status = 2;
        else if (PartnerAanwezig != 0 && BerekeningsVariant[AnderePersoon(p)] < 2 && K(2, 2, 136) > 89) status = 3;
        else status = 4;
        T0(p, 478) = status;
        // The specification of the world income, on the form and in the message alike: a qualifying person's
        // has its own, fuller form; a person who does not qualify has one when world income was given.
        WereldinkomenSpecificeren[static_cast<std::size_t>(p)] =
            IsBuitenlands[p] && !Kwalificeert[p] && HeeftWereldinkomen(p);
    }
    BerekenAlleItems420();
}

void PasKwalificatieToe() {
    using namespace rekenhulp;
    // Wiped for everyone, as the loop refills them only for persons with a foreign form.
    for (int i : {688, 718, 640, 639, 710}) WisItem(i);
    for (int p = 0; p <= 1; ++p) {
        const int v = BerekeningsVariant[p];
        K(p, 0, 139) = T(v, p, 424);
        SomKort(p, 139);
        // Row 139 is deducted per column and the result stops at zero: 5000 less 6000 gives 0.
        K(p, 2, 141) = NietNegatief(minus(K(p, 2, 138), K(p, 2, 139)));
        K(p, 1, 141) = NietNegatief(minus(K(p, 1, 138), K(p, 1, 139)));
        WisKort(p, 144);
        for (int n = 101; n <= 112; ++n) TelKortOp(p, 144, n, true);
        for (int n : {122, 123, 125}) TelKortOp(p, 144, n, true);
        K(p, 2, 147) = plus(K(p, 2, 102), K(p, 2, 103));
        K(p, 2, 148) = plus(K(p, 2, 104), K(p, 2, 105));
        // Row 144 collects the income and row 145 the deductions; item 688 receives the world
        // column of their difference.
        WisKort(p, 145);
        for (int n : {124, 113, 126, 139}) TelKortOp(p, 145, n, true);
        K(p, 2, 146) = minus(K(p, 2, 144), K(p, 2, 145));
        if (!IsBuitenlands[p]) continue;
        for (int w = 0; w < AantalVarianten; ++w) {
            const TItems I{w, p};
            I(688) = K(p, 2, 146);
            if (I(682) != 1)
                I(718) = som(K(p, 1, 101), K(p, 1, 107), K(p, 1, 105), K(p, 1, 108), K(p, 1, 111), K(p, 1, 110));
            // The amounts are dropped only in variant 2 with item 682 at 1 and Vlag91E off.
            if (w != 2 || I(682) != 1 || Vlag91E[p]) {
                I(639) = som(K(p, 1, 137), K(p, 0, 118), K(p, 1, 116), K(p, 1, 117));
                I(710) = K(p, 1, 141);
            } else {
                I(639) = 0;
                I(710) = 0;
            }
            if (!(I(682) == 1 && I(458) != 1))
                I(640) = som(K(p, 1, 101), K(p, 1, 106), K(p, 1, 103), K(p, 1, 108), K(p, 1, 116));
        }
    }
}

// The result points into the constant table, so the caller does not release it; it must test for
// nullptr.
const TWereldRest* WereldRest(int Item) {
    for (const TWereldRest& R : WereldRestRijen)
        if (R.Item == Item) return &R;
    return nullptr;
}

// Each rest is tested by itself, so a loss and a profit of equal size still count as world income.
bool HeeftWereldinkomen(int p) {
    for (const TWereldRest& R : WereldRestRijen)
        if (K(p, 1, R.Item) != 0) return true;
    return false;
}

// Entry -39 is column 0 of item 101, entry 31 is column 1 of item 101 and entry 170 is column 2 of
// item 170. The result is a reference, so writing to it changes the table; an entry outside -39 to
// 170 fails the index check.
Int32& WereldinkomenEntry(int p, int e) {
    const int i = rt::checked::index(e, -39, 170) + 39;
    return K(p, i / 70, 101 + i % 70);
}
