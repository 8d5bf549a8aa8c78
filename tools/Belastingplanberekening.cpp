/*
 * Works out the box 1 tax for each plan year from one set of input. BelastingplanUitIndicatie can
 * build that input from the filer's next-year indication; BerekenBelastingplan then derives the
 * year's income, the tax and premiums on it, and the correction for deductions taken at the top
 * rate. The year-dependent figures come from one table, and amounts are cut to whole euros at each
 * step, not once at the end.
 */
#include "tools/Belastingplanberekening.h"

#include <algorithm>
#include <cmath>

#include "calculation/VolgendJaarPosities.h"
#include "foundation/Getallen.h"
#include "returndata/VolgendJaarData.h"
#include "tools/Toolhulp.h"

namespace ck = rt::checked;

namespace {

// One row per plan year, in year order: BelastingplanJaar finds a row by its distance from
// EersteplanJaar.
constexpr std::array<TBelastingplanJaar, AantalPlanjaren> PlanTabel{{
    {{9.0L, 10.45L, 38.1L, 51.75L}, 20384, 13916, 34207, 0.0275L, 0.65L, 0.033333L},
    {{9.7L, 9.7L, 37.35L, 49.5L}, 20711, 14001, 33795, 0.035L, 0.6L, 0.066667L},
    {{9.45L, 9.45L, 37.1L, 49.5L}, 20939, 14060, 33508, 0.065L, 0.5L, 0.1L},
    {{9.4L, 9.4L, 37.05L, 49.5L}, 0, 35286, 33221, 0.095L, 0.5L, 0.133333L},
    {{9.4L, 9.4L, 37.05L, 49.5L}, 0, 35286, 33221, 0.1245L, 0.45L, 0.166667L},
}};

Int32 PlanDeel(Int32 Bedrag, long double Tarief) { return ToolTrunc(Bedrag * Tarief / 100 + 0.0001L); }

// A position of the filer's next-year indication, as the position table defines it.
Int32 PlanIndicatie(int Positie) { return IndPersoon[0][static_cast<std::size_t>(IndPositie(Positie).Positie)]; }

}  // namespace

// Jaar must lie from EersteplanJaar to LaatsteplanJaar.
const TBelastingplanJaar& BelastingplanJaar(Int32 Jaar) {
    return PlanTabel[static_cast<std::size_t>(ck::index(Jaar, EersteplanJaar, LaatsteplanJaar) - EersteplanJaar)];
}

// The income above which the fourth rate applies; the widths in each row add up to 68507.
Int32 TopSchijfGrens(Int32 Jaar) {
    const TBelastingplanJaar& J = BelastingplanJaar(Jaar);
    return ck::add(ck::add(J.SchijfOmvang1, J.SchijfOmvang2), J.SchijfOmvang3);
}

Int32 PremieGrens(Int32 Jaar) {
    const TBelastingplanJaar& J = BelastingplanJaar(Jaar);
    return ck::add(J.SchijfOmvang1, J.SchijfOmvang2);
}

long double AfrondenOpCenten(long double x) { return std::trunc(x * 100 + 0.0001L) / 100; }

// The rates add up to 27.65 percent, so 10000 gives 2765. A negative amount gives 0.
Int32 PremieBedrag(Int32 Bedrag) {
    return std::max(0, ToolTrunc(Bedrag * (AfrondenOpCenten(17.9L) + 0.1L + 9.65L) / 100 + 0.0001L));
}

// Taking the lower of two premiums caps the income at PremieGrens, since the premium never falls
// as the amount rises.
Int32 PremieVolksverzekeringen(Int32 Inkomen, Int32 Jaar) {
    return std::min(PremieBedrag(PremieGrens(Jaar)), PremieBedrag(std::max(0, Inkomen)));
}

Int32 BelastingBox1Puur(Int32 Inkomen, Int32 Jaar) {
    const TBelastingplanJaar& J = BelastingplanJaar(Jaar);
    const Int32 I = std::max(0, Inkomen);
    // What is left of the income above each bracket. These go negative once the income runs out,
    // hence the max with 0 below. An income of 70000 leaves Na3 = 1493 for the top rate.
    const Int32 Na1 = ck::sub(I, J.SchijfOmvang1);
    const Int32 Na2 = ck::sub(Na1, J.SchijfOmvang2);
    const Int32 Na3 = ck::sub(Na2, J.SchijfOmvang3);
    Int32 B = PlanDeel(std::min(J.SchijfOmvang1, I), J.Tarief[0]);
    B = ck::add(B, PlanDeel(std::max(0, std::min(J.SchijfOmvang2, Na1)), J.Tarief[1]));
    B = ck::add(B, PlanDeel(std::max(0, std::min(J.SchijfOmvang3, Na2)), J.Tarief[2]));
    return ck::add(B, PlanDeel(std::max(0, Na3), J.Tarief[3]));
}

Int32 BerekenTariefsaanpassing(Int32 Inkomen, Int32 Aftrek, Int32 Jaar) {
    const Int32 d = std::max(0, Aftrek);
    // Inkomen is taken as already reduced by the deduction, so adding d back shows how much of it
    // lay above the top limit. Income 65000 with deduction 10000 gives 75000 - 68507 = 6493; at
    // income 70000 the outcome is held to the full 10000.
    const Int32 h = std::min(d, std::max(0, ck::sub(ck::add(Inkomen, d), TopSchijfGrens(Jaar))));
    return ToolTrunc(h * BelastingplanJaar(Jaar).Tariefsaanpassingsfractie + 0.0001L);
}

// Without a property value the amount filled in by hand is used. Above 1080000 the excess counts
// at 2.35 percent: a value of 1200000 adds 2820 to the amount for the first 1080000.
Int32 Eigenwoningforfait(Int32 WOZ, Int32 Jaar, Int32 Ingevuld) {
    if (WOZ < 1) return Ingevuld;
    const long double Percentage = BelastingplanJaar(Jaar).EwfPercentage;
    // The nudge keeps a product that is a whole euro in decimals from falling just below it in binary.
    if (WOZ > 1080000)
        return ck::add(ToolTrunc(Percentage / 100 * 1080000 + 0.0001L),
                       ToolTrunc((WOZ - 1080000) * 0.0235L + 0.0001L));
    return ToolTrunc(Percentage / 100 * WOZ + 0.0001L);
}

TBelastingplanToestand& Belastingplantoestand() {
    static TBelastingplanToestand T;
    return T;
}

void BerekenBelastingplan(const TBelastingplanInvoer& I, TBelastingplanUitkomst& U) {
    for (Int32 Jaar = EersteplanJaar; Jaar <= LaatsteplanJaar; ++Jaar) {
        const std::size_t j = static_cast<std::size_t>(Jaar - EersteplanJaar);
        const Int32 ewf = Eigenwoningforfait(I.WOZwaarde, Jaar, I.Ewf);
        // A negative own-home balance is deducted, a positive one added for the year's fraction only.
        const Int32 Positief = ToolTrunc(std::max(0, ck::sub(ewf, I.Hypotheekrente)) *
                                             BelastingplanJaar(Jaar).Afbouwfractie +
                                         0.0001L);
        // At most one of the two own-home terms is nonzero. Interest 8000 against ewf 2000 lowers
        // the income by 6000 and leaves Positief at 0.
        const Int32 Inkomen = ck::add(ck::sub(ck::sub(I.Inkomenbox1, I.PersoonsgebondenAftrek),
                                              std::max(0, ck::sub(I.Hypotheekrente, ewf))),
                                      Positief);
        U.InkomenBox1[j] = Inkomen;
        U.BelastingBox1Puur[j] = ck::add(BelastingBox1Puur(Inkomen, Jaar), PremieVolksverzekeringen(Inkomen, Jaar));
        // The deductions adjusted: the mortgage interest alone in 2019, with the others from 2020.
        const Int32 Aftrek = Jaar == 2019 ? I.Hypotheekrente : ck::add(I.Hypotheekrente, I.PersoonsgebondenAftrek);
        U.Tariefsaanpassing[j] = BerekenTariefsaanpassing(Inkomen, Aftrek, Jaar);
        U.BelastingNaAanpassing[j] = ck::add(U.BelastingBox1Puur[j], U.Tariefsaanpassing[j]);
    }
}

TBelastingplanInvoer BelastingplanUitIndicatie() {
    TBelastingplanInvoer I;
    // The entrepreneur deductions (9 and the SME exemption 30) are added back: position 10 is net of both.
    const Int32 Ondernemersaftrek = ck::add(PlanIndicatie(9), NietNegatief(PlanIndicatie(30)));
    I.Inkomenbox1 = ck::add(ck::sub(ck::sub(PlanIndicatie(29), PlanIndicatie(37)), PlanIndicatie(21)), Ondernemersaftrek);
    I.Ewf = PlanIndicatie(40);
    I.Hypotheekrente = PlanIndicatie(36);
    // The same amount was added to Inkomenbox1, so it cancels out in the income of
    // BerekenBelastingplan. It is passed as a deduction so that the rate adjustment can count it.
    I.PersoonsgebondenAftrek = ck::add(Ondernemersaftrek, PlanIndicatie(55));
    return I;
}
