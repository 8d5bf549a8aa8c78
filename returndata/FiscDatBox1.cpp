// Box 1 tax by bracket, the national-insurance premiums and the tax credits of 2020.
#include <cmath>

#include "foundation/Datums.h"
#include "platform/rt/NumFormat.h"
#include "platform/rt/Rounding.h"
#include "returndata/FiscDat.h"

using rt::truncNudge;
namespace ck = rt::checked;

// ---- Box 1 and rates ------------------------------------------------------------------------------

TBox1Jaar Box1Jaar2020() {
    // The values are positional, so their order must follow the fields of TBox1Jaar. Rates are
    // percentages, which is why users divide by 100; the four rates 9.70, 17.90, 0.10 and 9.65 add
    // up to 37.35, the same as the rate that follows them.
    return {EersteSchijfGrens, TweedeSchijfBreedte, EersteSchijfGrensVoor1946, TweedeSchijfBreedteVoor1946, 73,
            9.70L, 17.90L, 0.10L, 9.65L, 37.35L, 49.50L, 3.50L, 0.0001L};
}

// TweedeSchijf is the width of the second bracket, not its upper limit, so the top rate starts
// above the sum of the two.
Int32 TBox1Jaar::GrensToptarief() const { return ck::add(EersteSchijf, TweedeSchijf); }

Int32 GrensToptarief() { return Box1Jaar2020().GrensToptarief(); }

Int32 GrensEersteSchijf(Int32 Leeftijd) { return Box1Jaar2020().GrensEersteSchijf(Leeftijd); }

// The limit of those born from 1946 is the limit for both birth groups here.
long double MarginaalTarief(Int32 Inkomen, bool ZonderAow) {
    const TBox1Jaar j = Box1Jaar2020();
    // The tests run from the highest limit down and are strict: an income exactly on a limit still
    // gets the rate of the bracket below it.
    if (Inkomen > j.GrensToptarief()) return j.Toptarief;
    if (Inkomen > j.EersteSchijf) return j.TweedeSchijfTarief;
    if (ZonderAow) return j.ZonderAowTarief();
    return j.EersteSchijfTarief();
}

long double Toptarief() { return Box1Jaar2020().Toptarief; }

Int32 BerekenBelastingBox1Volgens(const TBox1Jaar& Jaar, Int32 Inkomen, Int32 Leeftijd, Int32& Bedrag1,
                                  Int32& Bedrag2, Int32& Bedrag3, Int32& Belasting1, Int32& Belasting2,
                                  Int32& Belasting3) {
    Inkomen = NietNegatief(Inkomen);
    // The comparison is strict: someone whose age equals LeeftijdOud still gets the ordinary
    // limits.
    const bool oud = Leeftijd > Jaar.LeeftijdOud;
    const Int32 l1 = oud ? Jaar.EersteSchijfOud : Jaar.EersteSchijf;
    const Int32 w2 = oud ? Jaar.TweedeSchijfOud : Jaar.TweedeSchijf;
    Bedrag1 = Kleinste(Inkomen, l1);
    // Only the tax part of the first-bracket rate is charged here; the premiums over the same
    // slice come from BerekenBelastingEnPremie. The small nudge keeps a product that lands just
    // under a whole euro, through binary rounding, from losing that euro.
    Belasting1 = truncNudge(Bedrag1 * (Jaar.Belasting / 100), 0.0001L);
    // For an income below the first limit the difference is negative, and NietNegatief turns it
    // into an empty slice.
    Bedrag2 = NietNegatief(Kleinste(ck::sub(Inkomen, l1), w2));
    Belasting2 = truncNudge(Bedrag2 * (Jaar.TweedeSchijfTarief / 100), 0.0001L);
    Bedrag3 = NietNegatief(ck::sub(ck::sub(Inkomen, l1), w2));
    Belasting3 = truncNudge(Bedrag3 * (Jaar.Toptarief / 100), 0.0001L);
    return ck::add(ck::add(Belasting1, Belasting2), Belasting3);
}

Int32 BerekenBelastingBox1(Int32 Inkomen, Int32 Leeftijd, Int32& Bedrag1, Int32& Bedrag2, Int32& Bedrag3,
                           Int32& Belasting1, Int32& Belasting2, Int32& Belasting3) {
    return BerekenBelastingBox1Volgens(Box1Jaar2020(), Inkomen, Leeftijd, Bedrag1, Bedrag2, Bedrag3, Belasting1,
                                       Belasting2, Belasting3);
}

// The part of Bedrag above both brackets, kept between 0 and Maximum; a negative Maximum also
// gives 0. The limits are those without the older birth group.
Int32 DeelInToptarief(Int32 Bedrag, Int32 Maximum) {
    const TBox1Jaar j = Box1Jaar2020();
    return NietNegatief(Kleinste(NietNegatief(ck::sub(ck::sub(Bedrag, j.EersteSchijf), j.TweedeSchijf)), Maximum));
}

// Inkomen is the income after the deductions, so adding them back shows how much of them fell in
// the top bracket. With a top limit of 68000, income 66000 and deductions 5000, 71000 - 68000 =
// 3000 lies above it, and at 3.5 percent the result is 105. DeelBoven may exceed the deductions;
// Beperkt may not.
Int32 AftrekbeperkingVolgens(const TBox1Jaar& Jaar, Int32 Inkomen, Int32 Aftrekposten, Int32& DeelBoven,
                             Int32& Beperkt) {
    Aftrekposten = NietNegatief(Aftrekposten);
    DeelBoven = NietNegatief(ck::sub(ck::add(Inkomen, Aftrekposten), Jaar.GrensToptarief()));
    Beperkt = Kleinste(Aftrekposten, DeelBoven);
    return truncNudge(Beperkt * (Jaar.AftrekbeperkingTarief / 100), Jaar.AftrekbeperkingAfronding);
}

Int32 Aftrekbeperking(Int32 Inkomen, Int32 Aftrekposten, Int32& DeelBoven, Int32& Beperkt) {
    return AftrekbeperkingVolgens(Box1Jaar2020(), Inkomen, Aftrekposten, DeelBoven, Beperkt);
}

// The cast comes before the multiplication because 45 times an amount above some 47.7 million
// would overflow a 32-bit integer.
Int32 VijfenveertigProcent(Int32 Bedrag) { return truncNudge(static_cast<long double>(Bedrag) * 45 / 100, 0.0001L); }

// Gives the rate of the highest bracket that holds an amount: the later test overrides the earlier
// one, so the order of the two matters. With neither filled, the text shows the tax part of the
// first bracket without premiums.
void TariefTekst(Int32 /*EersteSchijf*/, Int32 TweedeSchijf, Int32 TopSchijf, AnsiString& Tekst) {
    const TBox1Jaar j = Box1Jaar2020();
    long double tarief = j.Belasting;
    if (TweedeSchijf > 0) tarief = j.TweedeSchijfTarief;
    if (TopSchijf > 0) tarief = j.Toptarief;
    Tekst = rt::num::formatFixed(tarief, 2, ',') + "%";
}

AnsiString Tarief20Tekst() { return FloatMetPunten(4, 2, 20.0); }
AnsiString TariefEersteSchijfTekst() { return FloatMetPunten(4, 2, static_cast<double>(Box1Jaar2020().Belasting)); }
AnsiString TariefTweedeSchijfTekst() {
    return FloatMetPunten(4, 2, static_cast<double>(Box1Jaar2020().TweedeSchijfTarief));
}
AnsiString ToptariefTekst() { return FloatMetPunten(4, 2, static_cast<double>(Box1Jaar2020().Toptarief)); }

// ---- Premiums -------------------------------------------------------------------------------------

namespace {

// A percentage times a fraction, rounded down to two decimals; the result is a 64-bit real.
double PercentageMaalFractie(long double Percentage, long double Fractie) {
    // The nudge is added after scaling to hundredths, so that 17.90 at fraction 1 cannot drop to
    // 17.89. At a third of the year 17.90 gives 5.9666..., which is cut to 5.96.
    return static_cast<double>(std::trunc(Percentage * Fractie * 100 + 0.0001L) / 100);
}

// a / b when both have the same sign, limited to [0, 1]; 0 otherwise.
long double FractieVanDagen(Int32 a, Int32 b) {
    // Two zeros also end here, so the division below never has a zero divisor.
    if (!((a > 0 && b > 0) || (a < 0 && b < 0))) return 0;
    const long double f = static_cast<long double>(a) / b;
    return f > 1 ? 1 : (f < 0 ? 0 : f);
}

// The premium computations of one call; each writes the out percentages it uses.
struct TPremies {
    // A fraction of 1 means the premium is due for the whole period; the caller lowers a fraction
    // before calling the methods that use it.
    long double FractieAow = 1, FractieAnw = 1, FractieWlz = 1;
    // These references are bound to the caller's out parameters. Every method call overwrites
    // them, so the last call decides which percentages the caller sees.
    double& AowPerc;
    double& AnwPerc;
    double& WlzPerc;
    TBox1Jaar Jaar = Box1Jaar2020();

    // AOW at its fraction with the ANW and Wlz percentages fixed, rounded down, not below zero.
    Int32 Gecombineerd(Int32 Grondslag) {
        // Only the AOW fraction counts here; FractieAnw and FractieWlz are left out. At fraction 1
        // a base of 30000 gives 30000 * 27.65 / 100 = 8295, with a single rounding at the end.
        AowPerc = PercentageMaalFractie(Jaar.Aow, FractieAow);
        AnwPerc = static_cast<double>(Jaar.Anw);
        WlzPerc = static_cast<double>(Jaar.Wlz);
        return NietNegatief(truncNudge(Grondslag * (AowPerc + Jaar.Anw + Jaar.Wlz) / 100, 0.0001L));
    }
    // The result is left unrounded so that the caller can add the Wlz premium first and round
    // once: 0.6 + 0.7 gives 1, while rounding each part would give 0.
    long double AowAnw(Int32 Grondslag) {
        AowPerc = PercentageMaalFractie(Jaar.Aow, FractieAow);
        AnwPerc = PercentageMaalFractie(Jaar.Anw, FractieAnw);
        return NietNegatief(Grondslag) * (static_cast<long double>(AowPerc) + AnwPerc) / 100;
    }
    long double Wlz(Int32 Grondslag) {
        WlzPerc = PercentageMaalFractie(Jaar.Wlz, FractieWlz);
        return NietNegatief(Grondslag) * static_cast<long double>(WlzPerc) / 100;
    }
};

}  // namespace

// The share of the year over which AOW premium is due: nothing above 64, everything below 64 or
// when no month is given. At 64 the months before Maand count for 30 days each, so month 7 gives 6
// * 30 / 360 = 0.5 and month 1 gives 0.
long double AowJaarfractie(Int32 AowLeeftijd, Int32 Maand, std::string_view Datum) {
    if (AowLeeftijd > 64) return 0;
    if (AowLeeftijd != 64 || Maand == 0) return 1;
    const Int32 c = Grootste(ck::sub(Maand, 1), 0);
    // The divisor stays 360 unless Datum has eight characters ending in 2020. A day count of zero
    // falls back to 360 as well, which keeps the division below defined.
    Int32 d = 360;
    if (Datum.size() == 8 && Datum.substr(4, 4) == "2020") {
        d = DagenInPeriode(AnsiString("0101-") + AnsiString(Datum.substr(0, 4)));
        if (d == 0) d = 360;
    }
    const long double f = static_cast<long double>(c) * 30 / d;
    return f > 1 ? 1 : (f < 0 ? 0 : f);
}

// The result holds premiums only, no box 1 tax. When both kinds are for the whole year one
// combined percentage is used and the function returns early; otherwise AOW/ANW and Wlz each get
// their own income, limit, base and fraction, and are added before rounding.
Int32 BerekenBelastingEnPremie(Int32 Inkomen, Int32 Uitgezonderd, Int32 LeeftijdSchijf, Int32 LeeftijdAow,
                               Int32 Maanden, Int32 SoortAowAnw, Int32 SoortWlz, std::string_view Datum,
                               std::string_view PeriodeAowAnw, std::string_view PeriodeWlz, Int32 DagenAow,
                               Int32 DagenAnw, Int32 DagenWlz, Int32 DagenPeriode, double& AowPercentage,
                               double& AnwPercentage, double& WlzPercentage, Int32& MaximalePremie,
                               Int32& WlzPremie, Int32& PremieInkomenAowAnw, Int32& PremieInkomenWlz,
                               Int32& PremiegrensAowAnw, Int32& PremiegrensWlz, Int32& GrondslagAowAnw,
                               Int32& GrondslagWlz) {
    Inkomen = NietNegatief(Inkomen);
    // The whole income and the full limit are the starting values; the branches for part of the
    // year and for no premium replace them. In a mixed case the premium that is due all year keeps
    // these values.
    PremieInkomenAowAnw = Inkomen;
    PremieInkomenWlz = Inkomen;
    PremiegrensAowAnw = GrensEersteSchijf(LeeftijdSchijf);
    PremiegrensWlz = PremiegrensAowAnw;

    // The helper writes straight into the caller's percentages, so the calls on p below have side
    // effects besides their results.
    TPremies p{1, 1, 1, AowPercentage, AnwPercentage, WlzPercentage};
    // Above 64 the fraction becomes 0, which leaves 0.10 + 9.65 = 9.75 percent of premium in the
    // combined rate.
    if (LeeftijdAow >= 64) p.FractieAow = AowJaarfractie(LeeftijdAow, Maanden, Datum);

    // This maximum stands only for the early return below; the path with separate bases computes
    // it again from its own limits and fractions.
    MaximalePremie = p.Gecombineerd(PremiegrensAowAnw);
    WlzPremie = truncNudge(p.Wlz(Kleinste(Inkomen, PremiegrensWlz)), 0.0001L);

    if (SoortAowAnw == PremieHeelJaar && SoortWlz == PremieHeelJaar) {
        // The base is capped with the limit for LeeftijdAow, while the premium limit and the
        // maximum above use LeeftijdSchijf.
        const Int32 grondslag = Kleinste(Inkomen, GrensEersteSchijf(LeeftijdAow));
        GrondslagAowAnw = grondslag;
        GrondslagWlz = grondslag;
        const Int32 resultaat = p.Gecombineerd(grondslag);
        WlzPremie = truncNudge(p.Wlz(GrondslagWlz), 0.0001L);
        return resultaat;
    }

    // A limit for part of the year: the 64-bit year fraction times the bracket limit, rounded down.
    auto grensVoorPeriode = [&](std::string_view Periode) {
        const double deel = static_cast<double>(GrensEersteSchijf(LeeftijdSchijf)) * JaarfractiePeriode(Periode);
        return truncNudge(deel, 0.0001L);
    };

    if (SoortAowAnw == PremieDeelJaar) {
        // Exempt income is taken off only for a premium due for part of the year, never below
        // zero.
        PremieInkomenAowAnw = NietNegatief(ck::sub(Inkomen, Uitgezonderd));
        PremiegrensAowAnw = grensVoorPeriode(PeriodeAowAnw);
        // At age 64 the day count replaces the fraction that AowJaarfractie gave. At other ages it
        // does so only when the days fall short of the period; otherwise the earlier fraction
        // stays.
        if (LeeftijdAow == 64 || DagenAow < DagenPeriode) p.FractieAow = FractieVanDagen(DagenAow, DagenPeriode);
        if (DagenAnw < DagenPeriode) p.FractieAnw = FractieVanDagen(DagenAnw, DagenPeriode);
    } else if (SoortAowAnw == PremieGeen) {
        // Only the amounts go to zero. The AOW and ANW percentages are still written by the calls
        // at the end.
        PremieInkomenAowAnw = 0;
        PremiegrensAowAnw = 0;
    }
    GrondslagAowAnw = Kleinste(PremieInkomenAowAnw, PremiegrensAowAnw);

    if (SoortWlz == PremieDeelJaar) {
        PremieInkomenWlz = NietNegatief(ck::sub(Inkomen, Uitgezonderd));
        PremiegrensWlz = grensVoorPeriode(PeriodeWlz);
        if (DagenWlz < DagenPeriode) p.FractieWlz = FractieVanDagen(DagenWlz, DagenPeriode);
    } else if (SoortWlz == PremieGeen) {
        PremieInkomenWlz = 0;
        PremiegrensWlz = 0;
    }
    GrondslagWlz = Kleinste(PremieInkomenWlz, PremiegrensWlz);

    WlzPremie = truncNudge(p.Wlz(GrondslagWlz), 0.0001L);
    // The percentages written here equal those of the next statement, because both use the same
    // fractions and only the amounts differ.
    MaximalePremie = truncNudge(p.AowAnw(PremiegrensAowAnw) + p.Wlz(PremiegrensWlz), 0.0001L);
    // Both premiums are added unrounded and cut once, so the result minus WlzPremie can be a euro
    // more than the AOW/ANW part rounded down by itself.
    return truncNudge(p.AowAnw(GrondslagAowAnw) + p.Wlz(GrondslagWlz), 0.0001L);
}

// ---- Tax credits ----------------------------------------------------------------------------------

THeffingskortingenJaar Heffingskortingen2020() {
    // The values are positional and must follow the field order of THeffingskortingenJaar. Rates
    // are fractions here, unlike the percentages in Box1Jaar2020, so computations use them
    // directly and the functions that report a percentage multiply by 100.
    return {AlgemeneHeffingskortingMaximum, 20711, 0.05672L, 0.02812L, ArbeidskortingStap1Maximum,
            ArbeidskortingStap2Drempel, 0.28812L, ArbeidskortingStap2Maximum, ArbeidskortingStap3Drempel, 0.01656L,
            ArbeidskortingMaximumBedrag, 34954, 0.06L, CombinatiekortingDrempel, CombinatiekortingBasis,
            CombinatiekortingMaximum, CombinatiekortingPercentage, JonggehandicaptenkortingBedrag,
            OuderenkortingInkomensgrens, OuderenkortingBedrag, AlleenstaandeOuderenkortingBedrag,
            LevensloopkortingPerJaar};
}

Int32 ArbeidskortingAfbouwgrens() { return Heffingskortingen2020().ArbeidAfbouwgrens; }
Int32 AlgemeneHeffingskortingAfbouwgrens() { return Heffingskortingen2020().AlgemeenAfbouwgrens; }
Int32 MaxAlgemeneHeffingskorting() { return AlgemeneHeffingskortingMaximum; }
long double AlgemeneHeffingskortingAfbouwPercentage() { return Heffingskortingen2020().AlgemeenAfbouw * 100; }
long double ArbeidskortingAfbouwPercentage() { return Heffingskortingen2020().ArbeidAfbouw * 100; }
Int32 Ouderenkorting() { return OuderenkortingBedrag; }
Int32 OuderenkortingGrens() { return OuderenkortingInkomensgrens; }
AnsiString VijftienTekst() { return "15"; }
Int32 ArbeidskortingMaximum() { return ArbeidskortingMaximumBedrag; }

Int32 ArbeidskortingMaximumMetPercentage(long double& PercentageStap2) {
    const THeffingskortingenJaar j = Heffingskortingen2020();
    // Handed out as a percentage: 0.28812 becomes 28.812.
    PercentageStap2 = j.ArbeidStap2 * 100;
    return j.ArbeidMaximum;
}

// The credit is the maximum less a reduction over the income above the limit. The reduction is
// capped at that maximum, so the credit cannot go below zero. For 2020 an income of 30711 is 10000
// over, and 10000 * 0.05672 = 567.2 gives an Afbouw of 567.
Int32 AlgemeneHeffingskortingVolgens(const THeffingskortingenJaar& Jaar, Int32 Inkomen, Int32& Afbouw) {
    Afbouw = 0;
    if (Inkomen > Jaar.AlgemeenAfbouwgrens)
        Afbouw = Kleinste(truncNudge(ck::sub(Inkomen, Jaar.AlgemeenAfbouwgrens) * Jaar.AlgemeenAfbouw, 0.001L),
                          Jaar.AlgemeenMaximum);
    return ck::sub(Jaar.AlgemeenMaximum, Afbouw);
}

Int32 AlgemeneHeffingskorting(Int32 Inkomen, Int32& Afbouw) {
    return AlgemeneHeffingskortingVolgens(Heffingskortingen2020(), Inkomen, Afbouw);
}

Int32 ArbeidskortingVolgens(const THeffingskortingenJaar& Jaar, Int32 Inkomen, Int32 Maximum, Int32& Afbouw) {
    // Each step adds its share of the income above its threshold, rounded up, up to the step's cap.
    auto stap = [Inkomen](Int32 k, Int32 Drempel, long double Tarief, Int32 Cap) {
        return Kleinste(ck::add(k, truncNudge(NietNegatief(ck::sub(Inkomen, Drempel)) * Tarief, 0.999L)), Cap);
    };
    // The first step has no threshold, and a negative income gives 0. The nudge of 0.999 rounds up
    // but leaves whole amounts alone: 5000 * 0.02812 = 140.6 becomes 141.
    Int32 k = Kleinste(NietNegatief(truncNudge(Inkomen * Jaar.ArbeidStap1, 0.999L)), Jaar.ArbeidStap1Maximum);
    // The caps apply to the running total, not to the step alone, so the steps must run in this
    // order. A high income keeps counting in step 2 as well, where the cap stops it before step 3
    // adds its share.
    k = stap(k, Jaar.ArbeidStap2Drempel, Jaar.ArbeidStap2, Jaar.ArbeidStap2Maximum);
    k = stap(k, Jaar.ArbeidStap3Drempel, Jaar.ArbeidStap3, Jaar.ArbeidMaximum);
    Afbouw = 0;
    // Unlike the build-up, the reduction is rounded down: for 2020 an income of 45005 is 10051
    // over the limit, and 603.06 becomes 603. Maximum is applied to the built-up credit first, and
    // the reduction comes off after that.
    if (Inkomen > Jaar.ArbeidAfbouwgrens)
        Afbouw = Kleinste(ck::trunc(ck::sub(Inkomen, Jaar.ArbeidAfbouwgrens) * Jaar.ArbeidAfbouw), Jaar.ArbeidMaximum);
    return ck::sub(Kleinste(k, Maximum), Afbouw);
}

Int32 Arbeidskorting(Int32 Inkomen, Int32 Maximum, Int32& Afbouw) {
    return ArbeidskortingVolgens(Heffingskortingen2020(), Inkomen, Maximum, Afbouw);
}

// Takes the AOW share of the first-bracket rate off the maximum. With a maximum of 3000, 3000 *
// 17.90 / 37.35 = 1437.75 leaves 1563 above 64. At 64 only the months after Maand count: month 6
// halves the cut to 718 and leaves 2282.
Int32 MaxArbeidskorting(Int32 Leeftijd, Int32 Maand) {
    const Int32 m = ArbeidskortingMaximumBedrag;
    const TBox1Jaar j = Box1Jaar2020();
    if (Leeftijd < 64 || (Leeftijd == 64 && Maand == 0)) return m;
    if (Leeftijd > 64) return ck::sub(m, ck::trunc(m * j.Aow / j.EersteSchijfTarief()));
    return ck::sub(m, ck::trunc(m * j.Aow / j.EersteSchijfTarief() * ck::sub(12, Maand) / 12));
}

Int32 CombinatiekortingVolgens(Int32 Inkomen, Int32 Extra, Int32 Drempel, Int32 Basis, long double Percentage,
                               Int32 Maximum) {
    // Extra only opens the right to the credit and does not enter the amount. With Extra above 0
    // and an income at or below the threshold, the result is the base amount, within the maximum.
    if (!(Inkomen > Drempel || Extra > 0)) return 0;
    const Int32 k = ck::add(Basis, truncNudge(NietNegatief(ck::sub(Inkomen, Drempel)) * Percentage, 0.9999L));
    return Kleinste(k, Maximum);
}

Int32 Combinatiekorting(Int32 Inkomen, Int32 Extra) {
    return CombinatiekortingVolgens(Inkomen, Extra, CombinatiekortingDrempel, CombinatiekortingBasis,
                                    CombinatiekortingPercentage, CombinatiekortingMaximum);
}

Int32 OuderenkortingVolgens(Int32 Inkomen, Int32 Inkomensgrens, Int32 Bedrag) {
    if (Inkomen <= Inkomensgrens) return Bedrag;
    // The credit falls by 15 cents for each euro above the limit, with the cut rounded down: 2001
    // over takes off 300, and a credit of 1600 becomes 1300. It stops at zero.
    return NietNegatief(ck::sub(Bedrag, ck::trunc(ck::sub(Inkomen, Inkomensgrens) * 0.15L)));
}

Int32 OuderenkortingBerekend(Int32 Inkomen) {
    return OuderenkortingVolgens(Inkomen, OuderenkortingInkomensgrens, OuderenkortingBedrag);
}

namespace {

// The right built up over the years, less what was used before, caps the amount withdrawn. With 5
// years at 200, 300 used and 900 withdrawn, 1000 - 300 = 700 remains and is the result.
Int32 LevensloopkortingVolgens(Int32 Opgenomen, Int32 EerderGebruikt, Int32 Jaren, Int32 PerJaar) {
    return NietNegatief(Kleinste(Opgenomen, NietNegatief(ck::sub(ck::mul(Jaren, PerJaar), EerderGebruikt))));
}

}  // namespace

Int32 Levensloopkorting(Int32 Opgenomen, Int32 EerderGebruikt, Int32 Jaren) {
    return LevensloopkortingVolgens(Opgenomen, EerderGebruikt, Jaren, LevensloopkortingPerJaar);
}

// Rounds 0.7 percent up to whole euros: 10001 gives 70.007 and so 71. An excess under 0.0001 is
// dropped, which absorbs binary rounding noise.
Int32 GroenBeleggenKorting(Int32 Bedrag) { return truncNudge(NietNegatief(Bedrag) * 0.007L, 0.9999L); }

Int32 TwintigProcent(Int32 Bedrag) { return truncNudge(Bedrag * 0.2L, 0.9999L); }

// Vlag tells the caller which rule was used: 0 for the whole amount, 1 for 20 percent rounded up,
// so 1001 gives 201.
Int32 TwintigProcentTotDatum(Int32 Bedrag, std::string_view Geboortedatum, Int32& Vlag) {
    // A birth date that is missing, cannot be or lies too long ago makes no one born before 1963.
    if (BruikbareGeboortedatum(Geboortedatum) && DatumEerder(Geboortedatum, "01011963")) {
        Vlag = 0;
        return Bedrag;
    }
    Vlag = 1;
    return truncNudge(Bedrag * 0.2L, 0.9999L);
}

// The amount above the threshold is capped at Grens and reduced by what was already deducted;
// Overschot is what exceeds the cap. With A 1000, threshold 200, Grens 500 and 100 deducted, x is
// 800, Overschot 300 and the result 400.
Int32 VerdeelOverDrempel(Int32 A, Int32 Drempel, Int32 Grens, Int32 Afgetrokken, Int32& Overschot) {
    const Int32 x = NietNegatief(ck::sub(A, Drempel));
    Overschot = NietNegatief(ck::sub(x, Grens));
    return NietNegatief(ck::sub(Kleinste(Grens, x), Afgetrokken));
}

// Fills only the hkTotaal field of the rows; dividing them into tax and premium parts is left to
// SplitsHeffingskortingRij.
void VulHeffingskortingen(THeffingskortingRecord& Record, const THeffingskortingenJaar& Jaar,
                          const TKortingArgumenten& A) {
    // Clearing comes first because several rows below are written only under a condition and would
    // otherwise keep the amounts of an earlier call.
    for (auto& rij : Record) rij.fill(0);
    const Int32 m = Jaar.ArbeidMaximum;
    Int32 afbouw = 0;

    Record[hkrAlgemeen][hkTotaal] = AlgemeneHeffingskortingVolgens(Jaar, A.InkomenAlgemeen, afbouw);
    // The same variable receives the reduction of both credits, so it has to be stored before the
    // next call overwrites it.
    Record[hkrAfbouwAlgemeen][hkTotaal] = afbouw;
    Record[hkrArbeid][hkTotaal] = ArbeidskortingVolgens(Jaar, A.Arbeidsinkomen, m, afbouw);
    Record[hkrAfbouwArbeid][hkTotaal] = afbouw;
    if (A.Combinatie)
        Record[hkrCombinatie][hkTotaal] =
            CombinatiekortingVolgens(A.Arbeidsinkomen, A.ExtraCombinatie, Jaar.CombinatieDrempel,
                                     Jaar.CombinatieBasis, Jaar.CombinatiePercentage, Jaar.CombinatieMaximum);
    if (A.Leeftijd < 64 && A.Jonggehandicapt) Record[hkrJonggehandicapten][hkTotaal] = Jaar.Jonggehandicapten;
    if (A.Leeftijd >= 64) {
        Record[hkrOuderen][hkTotaal] = OuderenkortingVolgens(A.InkomenOuderen, Jaar.OuderenInkomensgrens, Jaar.Ouderen);
        if (A.AlleenstaandeOuderen) Record[hkrAlleenstaandeOuderen][hkTotaal] = Jaar.AlleenstaandeOuderen;
        // At 64 the two credits for the elderly stand only if BereiktInJaar is not zero; otherwise
        // both are taken back.
        if (A.Leeftijd == 64 && A.BereiktInJaar == 0) {
            Record[hkrOuderen][hkTotaal] = 0;
            Record[hkrAlleenstaandeOuderen][hkTotaal] = 0;
        }
    }
    Record[hkrMaxArbeid][hkTotaal] = m;
    if (Record[hkrArbeid][hkTotaal] > m) Record[hkrArbeid][hkTotaal] = m;
    Record[hkrGroen][hkTotaal] = GroenBeleggenKorting(A.GroenBedrag);
}

// Gives each part as a share of the first-bracket rate, once with AOW and once without. The tax
// share is 9.70 / 37.35, about 0.26, in the first set and 9.70 / 19.45, about 0.50, in the second.
// The AOW/ANW share already contains the separate AOW and ANW shares, so they must not be added to
// it.
TKortingVerdeling KortingVerdeling(const TBox1Jaar& Jaar) {
    const long double heel = Jaar.EersteSchijfTarief();
    const long double zonderAow = Jaar.ZonderAowTarief();
    const long double aowAnw = Jaar.Aow + Jaar.Anw;
    return {{Jaar.Belasting / heel, aowAnw / heel, Jaar.Aow / heel, Jaar.Anw / heel, Jaar.Wlz / heel},
            {Jaar.Belasting / zonderAow, Jaar.Anw / zonderAow, 0, Jaar.Anw / zonderAow, Jaar.Wlz / zonderAow}};
}

void SplitsHeffingskortingRij(std::array<long double, 11>& r, bool BovenAowLeeftijd, const TKortingVerdeling& Verdeling,
                              bool InEuros) {
    const long double t = r[hkTotaal];
    const TKortingVerdeling::TDelen& d = BovenAowLeeftijd ? Verdeling.ZonderAow : Verdeling.Heel;
    auto deel = [t, InEuros](long double Verhouding) {
        // In euros each part is rounded to the nearest whole on its own; otherwise the exact share
        // is kept.
        return InEuros ? static_cast<long double>(truncNudge(t * Verhouding, 0.5L)) : t * Verhouding;
    };
    r[hkBelasting] = deel(d.Belasting);
    r[hkAowAnw] = deel(d.AowAnw);
    // Above state-pension age no AOW premium is due: its part is nil, not a share.
    r[hkAow] = BovenAowLeeftijd ? 0 : deel(d.Aow);
    r[hkAnw] = deel(d.Anw);
    r[hkWlz] = deel(d.Wlz);
    // The premium part is the remainder rather than a rounded share, so tax and premium together
    // always equal the total. The tax part must therefore be set first.
    r[hkPremie] = r[hkTotaal] - r[hkBelasting];
    // The applied premium parts start equal to the computed ones. The applied tax part is not set
    // here, so the caller has to copy it.
    r[hkToegepastAow] = r[hkAow];
    r[hkToegepastAnw] = r[hkAnw];
    r[hkToegepastWlz] = r[hkWlz];
}

namespace {

// Everything the credits are made of: the arguments that are read and the year's amounts and rates. The
// maker reads nothing else, so the record is a function of this key alone and a record made for the
// same key is handed out again: the recalculation asks for the credits of each person and variant
// several times per run (and again on the next run) with the same amounts, and making the record is
// mostly slow long double work.
struct TKortingInvoer {
    TKortingArgumenten Argumenten;
    Int32 LevensloopOpgenomen = 0;
    Int32 LevensloopEerder = 0;
    Int32 LevensloopJaren = 0;
    // The year tables belong to the key, so a record made with other amounts or rates is not found
    // again.
    THeffingskortingenJaar Jaar;
    TBox1Jaar Tarieven;
    // The comparison covers every field, so a new input of the maker is handled by adding it to
    // this struct; left out, an outdated record could be returned.
    bool operator==(const TKortingInvoer&) const = default;
};

struct TKortingGeheugen {
    struct TRegel {
        // Keeps the default key of an unused slot from taking part in the search.
        bool Gevuld = false;
        TKortingInvoer Invoer;
        THeffingskortingRecord Record{};
    };
    // A run asks for some six to twelve distinct inputs (two persons, three variants, and the rounds that
    // change an income); the oldest is replaced first.
    std::array<TRegel, 16> Regels{};
    // The slot that is overwritten next; it runs round the array, which gives the replacement in
    // order of age.
    std::size_t Volgende = 0;

    // The pointer leads into the store itself and its contents hold only until Bewaar reuses the
    // slot, so the caller copies the record at once.
    const THeffingskortingRecord* Zoek(const TKortingInvoer& invoer) const {
        for (const TRegel& r : Regels)
            if (r.Gevuld && r.Invoer == invoer) return &r.Record;
        return nullptr;
    }

    // Does not look for an equal key first; the caller stores only after Zoek has found nothing,
    // which keeps duplicates out.
    void Bewaar(const TKortingInvoer& invoer, const THeffingskortingRecord& record) {
        TRegel& r = Regels[Volgende];
        Volgende = (Volgende + 1) % Regels.size();
        r.Gevuld = true;
        r.Invoer = invoer;
        r.Record = record;
    }
};
// One store serves all calls of BerekenHeffingskortingen. Zoek and Bewaar take no lock, so those
// calls have to come one at a time.
TKortingGeheugen KortingGeheugen;

// The order is fixed: VulHeffingskortingen clears the record, so the levensloop row comes after
// it; the split needs all totals, and the sums need the split.
void MaakHeffingskortingen(THeffingskortingRecord& Record, const TKortingInvoer& K) {
    VulHeffingskortingen(Record, K.Jaar, K.Argumenten);
    Record[hkrLevensloop][hkTotaal] =
        LevensloopkortingVolgens(K.LevensloopOpgenomen, K.LevensloopEerder, K.LevensloopJaren, K.Jaar.LevensloopPerJaar);

    const TKortingVerdeling verdeling = KortingVerdeling(K.Tarieven);
    for (int rij = 0; rij <= hkrLevensloop; ++rij) {
        // The row decides the ratios here, not the age of the person: these four credits are
        // divided without an AOW part, the others with one.
        const bool ouderen = rij == hkrOuderen || rij == hkrAlleenstaandeOuderen || rij == hkrGroen ||
                             rij == hkrLevensloop;
        SplitsHeffingskortingRij(Record[rij], ouderen, verdeling);
        Record[rij][hkToegepastBelasting] = Record[rij][hkBelasting];
    }
    // Row 14 holds the sums of the part fields of rows 0-12.
    for (int veld = hkBelasting; veld <= hkToegepastBelasting; ++veld) {
        long double som = 0;
        for (int rij = 0; rij <= hkrLevensloop; ++rij) som += Record[rij][veld];
        Record[hkrTotalen][veld] = som;
    }
    // Rows 15 and 16: the ratios of the whole first-bracket rate, each part in whole euros.
    for (int rij : {hkrAfbouwArbeid, hkrMaxArbeid}) {
        // These rows lie outside the range summed above, so their parts do not count in the
        // totals.
        SplitsHeffingskortingRij(Record[rij], false, verdeling, true);
        Record[rij][hkToegepastBelasting] = Record[rij][hkBelasting];
    }
}

}  // namespace

void BerekenHeffingskortingen(THeffingskortingRecord& Record, std::string_view /*Geboortedatum*/,
                              std::string_view /*Peildatum*/, Int32 Arbeidsinkomen, Int32 ExtraCombinatie,
                              Int32 InkomenOuderen, Int32 Leeftijd, Int32 /*NietGelezen8*/, Int32 GroenBedrag,
                              Int32 BereiktInJaar, Int32 LevensloopOpgenomen, Int32 LevensloopEerder,
                              Int32 LevensloopJaren, Int32 /*NietGelezen14*/, Int32 /*NietGelezen15*/,
                              Int32 /*NietGelezen16*/, Int32 InkomenAlgemeen, Int32 /*NietGelezen18*/,
                              bool Combinatie, Int32 /*NietGelezen20*/, Int32 /*NietGelezen21*/,
                              Int32 /*NietGelezen22*/, bool AlleenstaandeOuderen, bool Jonggehandicapt) {
    // Only the arguments that affect the record enter the key; the unnamed parameters are left
    // out. The first braces are positional and follow the fields of TKortingArgumenten.
    const TKortingInvoer invoer{{Arbeidsinkomen, ExtraCombinatie, InkomenOuderen, Leeftijd, GroenBedrag,
                                 BereiktInJaar, InkomenAlgemeen, Combinatie, AlleenstaandeOuderen, Jonggehandicapt},
                                LevensloopOpgenomen,
                                LevensloopEerder,
                                LevensloopJaren,
                                Heffingskortingen2020(),
                                Box1Jaar2020()};
    if (const THeffingskortingRecord* bewaard = KortingGeheugen.Zoek(invoer); bewaard) {
        Record = *bewaard;
        return;
    }
    MaakHeffingskortingen(Record, invoer);
    // The store keeps its own copy, so a later change to Record, such as by
    // BeperkHeffingskortingen, does not reach the stored one.
    KortingGeheugen.Bewaar(invoer, Record);
}

// Lowers the applied parts of the work credit in proportion until they add up to Bedrag. Parts of
// 300, 500, 10 and 190 make 1000; with Bedrag 400 they become 120, 200, 4 and 76. The row's
// hkTotaal, hkBelasting and hkPremie keep the full amounts.
void BeperkHeffingskortingen(Int32 Bedrag, THeffingskortingRecord& Record) {
    auto& r = Record[hkrArbeid];
    const long double s = r[hkToegepastBelasting] + r[hkToegepastAow] + r[hkToegepastAnw] + r[hkToegepastWlz];
    // The test on s prevents a division by zero when there is no credit. The sum is taken before
    // the loop, so every part is scaled by the same ratio.
    if (s > 0 && Bedrag < s) {
        for (int veld : {hkToegepastBelasting, hkToegepastAow, hkToegepastAnw, hkToegepastWlz})
            r[veld] = Bedrag * (r[veld] / s);
    }
    long double som = 0;
    for (int rij = 0; rij <= hkrLevensloop; ++rij) som += Record[rij][hkBelasting];
    Record[hkrTotalen][hkBelasting] = som;
}
