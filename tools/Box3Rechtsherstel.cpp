/*
 * Computes the box-3 tax of a year in two ways, under a fixed mix of savings and investments and
 * under the yields of the assets as entered, and derives the refund where the second comes out
 * lower. Both calculations write their steps into one shared record per year, which also holds
 * that year's parameters, so a new run for the same year overwrites the earlier figures.
 * BerekenRechtsherstel runs both and compares them; BerekenBox3 does this for the whole table,
 * while OptimaliseerBox3 repeats it for one year with different partner shares.
 * HaalBox3UitAangifte can supply the inputs from the return.
 */
#include "tools/Box3Rechtsherstel.h"

#include <algorithm>

#include "calculation/Belastingplicht.h"
#include "calculation/Rekentabbladen.h"
#include "returndata/AangifteTabellen.h"
#include "tools/Toolhulp.h"

namespace ck = rt::checked;

namespace {

// The rows stand in year order from EersteBox3Jaar and the loop copies one row per record, so a
// further year needs its row in Rijen together with a higher LaatsteBox3Jaar. The table is built
// at the first call and handed out by reference, so that the results written into it stay for the
// next reader.
std::array<TBox3Jaargegevens, LaatsteBox3Jaar - EersteBox3Jaar + 1>& Box3Tabel() {
    static std::array<TBox3Jaargegevens, LaatsteBox3Jaar - EersteBox3Jaar + 1> Tabel = [] {
        struct Rij {
            Int32 Tarief, SchuldenDrempel, Heffingvrij, Schijf1Grens, Schijf2Omvang;
            long double Sparen, Beleggen, Spaargeld, Overig, Schulden;
        };
        // The yields are long double literals: a double widened later gives other truncations.
        static constexpr Rij Rijen[] = {
            {30, 3000, 25000, 100000, 900000, 1.63L, 5.39L, 0.25L, 5.39L, 3.43L},
            {30, 3000, 30000, 100800, 907200, 0.36L, 5.38L, 0.12L, 5.38L, 3.20L},
            {30, 3100, 30360, 102010, 918086, 0.13L, 5.59L, 0.08L, 5.59L, 3.00L},
            {30, 3100, 30846, 103643, 932775, 0.07L, 5.28L, 0.04L, 5.28L, 2.74L},
            {31, 3200, 50000, 100000, 900000, 0.03L, 5.69L, 0.01L, 5.69L, 2.46L},
            {31, 3200, 50650, 101300, 899350, -0.01L, 5.53L, -0.01L, 5.53L, 2.46L},
        };
        std::array<TBox3Jaargegevens, LaatsteBox3Jaar - EersteBox3Jaar + 1> T{};
        for (std::size_t j = 0; j < T.size(); ++j) {
            const Rij& R = Rijen[j];
            T[j].Tarief = R.Tarief;
            T[j].SchuldenDrempel = R.SchuldenDrempel;
            T[j].Heffingvrij = R.Heffingvrij;
            T[j].Schijf1Grens = R.Schijf1Grens;
            T[j].Schijf2Omvang = R.Schijf2Omvang;
            T[j].RendementSparen = R.Sparen;
            T[j].RendementBeleggen = R.Beleggen;
            T[j].RendementSpaargeld = R.Spaargeld;
            T[j].RendementOverig = R.Overig;
            T[j].RendementSchulden = R.Schulden;
        }
        return T;
    }();
    return Tabel;
}

// The small addition keeps a product that lands a hair under a whole number from losing a unit to
// the truncation. A yield of 3302 at 30 percent is 990.6 and gives 990.
Int32 Box3Belasting(Int32 Bedrag, Int32 Tarief) { return ToolTrunc(static_cast<long double>(Bedrag) * Tarief / 100 + 0.000001L); }

}  // namespace

TBox3Jaargegevens& Box3Jaargegevens(Int32 Jaar) {
    return Box3Tabel()[static_cast<std::size_t>(ck::index(Jaar, EersteBox3Jaar, LaatsteBox3Jaar) - EersteBox3Jaar)];
}

void VulBox3Jaargegevens() { Box3Tabel(); }

// G is the base after the allowance. In 2017 a G of 100000 splits into s1 75000, s2 25000 and s3
// 0; the four non-zero parts yield 819 + 1334 + 85 + 1064 = 3302. Each part is truncated before
// the addition, so merging the terms would change results.
Int32 ForfaitairRendement(Int32 Jaar, Int32 G, bool Halveer) {
    const TBox3Jaargegevens& J = Box3Jaargegevens(Jaar);
    // Halving the base and doubling the yield at the end applies the brackets to each half
    // separately.
    if (Halveer) G = ToolTrunc(G / 2.0L + 0.001L);
    // The bracket limit is set before the allowance while G comes after it, so the allowance is
    // taken off the limit: 100000 - 25000 = 75000 for 2017.
    const Int32 s1 = std::min(G, std::max(0, ck::sub(J.Schijf1Grens, J.Heffingvrij)));
    const Int32 s2 = std::min(std::max(0, ck::sub(G, s1)), J.Schijf2Omvang);
    const Int32 s3 = std::max(0, ck::sub(ck::sub(G, s2), s1));
    // The savings part is rounded to the nearest unit and the investments take the remainder, so
    // the two together are exactly the bracket.
    const Int32 sp1 = ToolTrunc(s1 * 0.67L + 0.5L);
    const Int32 sp2 = ToolTrunc(s2 * 0.21L + 0.5L);
    Int32 R = ToolTrunc(J.RendementSparen / 100 * sp1 + 0.001L);
    R = ck::add(R, ToolTrunc(J.RendementBeleggen / 100 * ck::sub(s1, sp1) + 0.001L));
    R = ck::add(R, ToolTrunc(J.RendementSparen / 100 * sp2 + 0.001L));
    R = ck::add(R, ToolTrunc(J.RendementBeleggen / 100 * ck::sub(s2, sp2) + 0.001L));
    // Above the second bracket the whole amount counts as investments.
    R = ck::add(R, ToolTrunc(J.RendementBeleggen / 100 * s3 + 0.001L));
    return Halveer ? ck::mul(R, 2) : R;
}

Int32 BerekenVasteVermogensmix(Int32 Jaar, Int32 Spaargeld, Int32 OverigBezit, Int32 Schulden, bool MetPartner,
                               long double PercNaarPartner, Int32 BedragNaarPartner) {
    TBox3Jaargegevens& J = Box3Jaargegevens(Jaar);
    const Int32 Bezittingen = ck::add(Spaargeld, OverigBezit);
    J.SchuldenNaDrempel = 0;
    // The threshold goes off once per person. Debts of 5000 in 2017 leave 2000 for one person and
    // 0 for two; flooring after each step keeps the result from turning negative.
    if (Schulden > 0) {
        J.SchuldenNaDrempel = std::max(0, ck::sub(Schulden, J.SchuldenDrempel));
        if (MetPartner) J.SchuldenNaDrempel = std::max(0, ck::sub(J.SchuldenNaDrempel, J.SchuldenDrempel));
    }
    J.Grondslag = std::max(0, ck::sub(Bezittingen, J.SchuldenNaDrempel));
    J.NaHeffingvrij = std::max(0, ck::sub(J.Grondslag, J.Heffingvrij));
    if (MetPartner) J.NaHeffingvrij = std::max(0, ck::sub(J.NaHeffingvrij, J.Heffingvrij));
    if (!MetPartner) {
        // The record survives from run to run, so the figures of an earlier calculation with a
        // partner are cleared here.
        J.DeelAangever = J.DeelPartner = 0;
        J.RendementAangever = J.BelastingAangever = J.RendementPartner = J.BelastingPartner = 0;
        J.Rendement = ForfaitairRendement(Jaar, J.NaHeffingvrij, false);
        J.Belasting = Box3Belasting(J.Rendement, J.Tarief);
        return J.Belasting;
    }
    // A percentage above zero takes precedence; the amount counts only without one and is capped
    // at the base. The filer gets the remainder, so the two shares add up to NaHeffingvrij. Each
    // share then goes through the brackets on its own, which is why the division affects the total
    // tax.
    J.DeelPartner = PercNaarPartner > 0.000001L ? ToolTrunc(J.NaHeffingvrij * PercNaarPartner / 100 + 0.0001L)
                                                 : std::min(BedragNaarPartner, J.NaHeffingvrij);
    J.DeelAangever = ck::sub(J.NaHeffingvrij, J.DeelPartner);
    J.RendementAangever = ForfaitairRendement(Jaar, J.DeelAangever, false);
    J.RendementPartner = ForfaitairRendement(Jaar, J.DeelPartner, false);
    J.Rendement = ck::add(J.RendementAangever, J.RendementPartner);
    J.BelastingAangever = Box3Belasting(J.RendementAangever, J.Tarief);
    J.BelastingPartner = Box3Belasting(J.RendementPartner, J.Tarief);
    J.Belasting = ck::add(J.BelastingAangever, J.BelastingPartner);
    return J.Belasting;
}

Int32 BerekenSpaarvariant(Int32 Jaar, Int32 Spaargeld, Int32 OverigBezit, Int32 Schulden, bool MetPartner,
                          long double PercNaarPartner, Int32 BedragNaarPartner) {
    TBox3Jaargegevens& J = Box3Jaargegevens(Jaar);
    const Int32 Vrijstelling = MetPartner ? ck::mul(J.Heffingvrij, 2) : J.Heffingvrij;
    // Left to right as the rule reads: the amount times the percentage, then divided by 100.
    J.RendSpaargeld = ToolTrunc(Spaargeld * J.RendementSpaargeld / 100);
    J.RendOverig = ToolTrunc(OverigBezit * J.RendementOverig / 100);
    J.SchuldenNaDrempelSV = std::max(0, ck::sub(Schulden, J.SchuldenDrempel));
    if (MetPartner) J.SchuldenNaDrempelSV = std::max(0, ck::sub(J.SchuldenNaDrempelSV, J.SchuldenDrempel));
    J.RendSchulden = 0;
    // The test keeps the division by Schulden below from dividing by zero.
    if (Schulden != 0) {
        // Deductible interest is rounded up, first over all debts and then over the part above the
        // threshold. For 10000 in 2017 without a partner, t is 343 and 343 x 7000 / 10000 = 240.1
        // becomes 241.
        const Int32 t = ToolTrunc(Schulden * J.RendementSchulden / 100 + 0.999999L);
        J.RendSchulden = ToolTrunc(t * (static_cast<long double>(J.SchuldenNaDrempelSV) / Schulden) + 0.999999L);
    }
    J.TotaalRendement = std::max(0, ck::sub(ck::add(J.RendSpaargeld, J.RendOverig), J.RendSchulden));
    // The average yield is taken over the net assets before the allowance; only then does the
    // allowance reduce the base it is applied to.
    const Int32 D = std::max(0, ck::sub(ck::add(Spaargeld, OverigBezit), J.SchuldenNaDrempelSV));
    // The percentage is cut to two decimals by scaling to hundredths before the truncation. A
    // yield of 250 on 100000 gives 25 hundredths, thus 0.25. Without net assets it is 0, which
    // avoids a division by zero.
    J.Rendementspercentage =
        D != 0 ? ToolTrunc(static_cast<long double>(J.TotaalRendement) / D * 100 * 100 + 0.000001L) / 100.0L : 0.0L;
    const Int32 Grondslag = std::max(0, ck::sub(D, Vrijstelling));
    J.Inkomen = ToolTrunc(Grondslag * J.Rendementspercentage / 100 + 0.00001L);
    J.InkomenAangever = J.InkomenPartner = 0;
    J.BelastingAangeverSV = J.BelastingPartnerSV = J.BelastingSV = 0;
    if (MetPartner) {
        if (PercNaarPartner > 0.000001L) {
            // Unlike in the fixed mix, both shares are truncated separately, so they can add up to
            // one less than the base: 101 at 50 percent gives 50 and 50.
            const Int32 a = ToolTrunc(Grondslag * (1 - PercNaarPartner / 100) + 0.000001L);
            J.InkomenAangever = ToolTrunc(J.Rendementspercentage / 100 * a + 0.00001L);
            const Int32 b = ToolTrunc(PercNaarPartner / 100 * Grondslag + 0.000001L);
            J.InkomenPartner = ToolTrunc(J.Rendementspercentage / 100 * b + 0.00001L);
        } else {
            J.InkomenPartner = ToolTrunc(J.Rendementspercentage / 100 * std::min(Grondslag, BedragNaarPartner) + 0.00001L);
            J.InkomenAangever =
                ToolTrunc(J.Rendementspercentage / 100 * std::max(0, ck::sub(Grondslag, BedragNaarPartner)) + 0.00001L);
        }
        // The sum of the two separately truncated incomes replaces the undivided figure, so the
        // total agrees with the parts shown.
        J.Inkomen = ck::add(J.InkomenAangever, J.InkomenPartner);
    }
    J.BelastingSV = Box3Belasting(J.Inkomen, J.Tarief);
    if (MetPartner) {
        J.BelastingAangeverSV = Box3Belasting(J.InkomenAangever, J.Tarief);
        J.BelastingPartnerSV = Box3Belasting(J.InkomenPartner, J.Tarief);
        J.BelastingSV = ck::add(J.BelastingAangeverSV, J.BelastingPartnerSV);
    }
    return J.BelastingSV;
}

Int32 BerekenRechtsherstel(Int32 Jaar, Int32 Spaargeld, Int32 OverigBezit, Int32 Schulden, bool MetPartner,
                           long double PercNaarPartner, Int32 BedragNaarPartner) {
    // Both calculations have to run first, since the comparison below reads the taxes they leave
    // in the record. For 2017 with 100000 in savings and no partner, the fixed mix gives 645 and
    // the savings variant 56, so the refund is 589.
    BerekenVasteVermogensmix(Jaar, Spaargeld, OverigBezit, Schulden, MetPartner, PercNaarPartner, BedragNaarPartner);
    BerekenSpaarvariant(Jaar, Spaargeld, OverigBezit, Schulden, MetPartner, PercNaarPartner, BedragNaarPartner);
    TBox3Jaargegevens& J = Box3Jaargegevens(Jaar);
    if (!MetPartner) {
        J.RechtsherstelAangever = J.RechtsherstelPartner = 0;
        return std::max(0, ck::sub(J.Belasting, J.BelastingSV));
    }
    // Each person's refund is floored at 0 separately, so a higher tax for one does not reduce the
    // refund of the other.
    J.RechtsherstelAangever = std::max(0, ck::sub(J.BelastingAangever, J.BelastingAangeverSV));
    J.RechtsherstelPartner = std::max(0, ck::sub(J.BelastingPartner, J.BelastingPartnerSV));
    return ck::add(J.RechtsherstelAangever, J.RechtsherstelPartner);
}

TBox3Invoer& Box3Invoer() {
    static TBox3Invoer I;
    return I;
}

void WisBox3Invoer(TBox3Invoer& I) {
    I.Jaar = 2020;
    I.Spaargeld = I.OverigBezit = I.Schulden = 0;
    I.PercNaarPartner = 0;
    I.BedragNaarPartner = 0;
}

void BerekenBox3(TBox3Invoer& I) {
    const bool Partner = I.MetPartner == "j";
    for (Int32 Jaar = EersteBox3Jaar; Jaar <= LaatsteBox3Jaar; ++Jaar)
        Box3Jaargegevens(Jaar).Rechtsherstel = BerekenRechtsherstel(Jaar, I.Spaargeld, I.OverigBezit, I.Schulden,
                                                                     Partner, I.PercNaarPartner, I.BedragNaarPartner);
    // I.Jaar has to lie within the table's years, or the lookup raises a range error.
    const TBox3Jaargegevens& J = Box3Jaargegevens(I.Jaar);
    I.EindBelasting = ck::sub(J.Belasting, J.Rechtsherstel);
}

void OptimaliseerBox3(TBox3Invoer& I) {
    const bool Partner = I.MetPartner == "j";
    // The total assets serve as the starting value to beat. With no assets it is 0, no share can
    // improve on it, and both results stay 0.
    Int32 Beste = ck::add(I.Spaargeld, I.OverigBezit);
    // Without an improvement the share stays 0.
    long double BesteDeel = 0;
    TBox3Jaargegevens& J = Box3Jaargegevens(I.Jaar);
    for (long double p = 0; p < 100; p += 0.01L) {
        I.PercNaarPartner = p;
        J.Rechtsherstel = BerekenRechtsherstel(I.Jaar, I.Spaargeld, I.OverigBezit, I.Schulden, Partner, p, 0);
        const Int32 Rest = ck::sub(J.Belasting, J.Rechtsherstel);
        // The strict comparison keeps the lowest share among those with equal tax.
        if (Rest < Beste) {
            Beste = Rest;
            BesteDeel = p;
        }
    }
    // Only the inputs receive the best share; the year's record still holds the figures of the
    // last share tried.
    I.PercNaarPartner = BesteDeel;
    I.EindBelasting = Beste;
}

void HaalBox3UitAangifte(TBox3Invoer& I) {
    const Int32 EntiteitAangever = HeeftNLDPeriode(0) ? 4 : 0;
    const Int32 EntiteitPartner = HeeftNLDPeriode(1) ? 5 : 1;
    // The first computation tab and the value table must exist before this call, as both are read
    // directly.
    const TRekentabblad& Tab = Rekentabbladen[0];
    I.MetPartner = Tab.Kop == "Samen" ? "j" : "n";
    const int v = Tab.Variant;
    const int e = Tab.Persoon + Tab.Soort;
    const TWaardetabel& W = *Waardetabel;
    I.Spaargeld = ck::add(W(v, e, 229), W(v, e, 230));
    Int32 Overig = 0;
    for (int Item = 231; Item <= 239; ++Item) Overig = ck::add(Overig, W(v, e, Item));
    I.OverigBezit = ck::sub(Overig, W(v, e, 242));
    I.Schulden = W(v, e, 240);
    I.PercNaarPartner = 0;
    I.BedragNaarPartner = 0;
    if (I.MetPartner == "j") {
        const Int32 Aangever = W(BerekeningsVariant[0], EntiteitAangever, 279);
        const Int32 Partner = W(BerekeningsVariant[1], EntiteitPartner, 279);
        const Int32 Som = ck::add(Aangever, Partner);
        // With a sum below 1 the division is skipped and both fields stay 0, which leaves the
        // whole base with the filer. Bases of 30000 and 10000 give the partner 25 percent and an
        // amount of 10000; the percentage is then the one the calculations use.
        if (Som >= 1) {
            I.PercNaarPartner = static_cast<long double>(Partner) / Som * 100;
            I.BedragNaarPartner = Partner;
        }
    }
}
