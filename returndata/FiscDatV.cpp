/*
 * Computes the Dutch 2021 income tax, premiums, deductions, allowances and tax credits. The year's
 * figures sit in global variables filled by one routine; small builder functions pack them into
 * year records, and most calculations hand such a record to a shared routine that holds the
 * formula. Premiums, rent allowance and the split of credits are worked out here in full. Results
 * come back through the return value and reference parameters. For credits the order is fixed:
 * fill the record, split its rows into tax and premium parts, apply the insured fractions per row,
 * then total the payable amounts.
 */
#include "returndata/FiscDatV.h"

#include <algorithm>
#include <cmath>

#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "platform/rt/NumFormat.h"
#include "platform/rt/Rounding.h"

using rt::truncNudge;
namespace ck = rt::checked;

// The constants start at zero and are written before anything else runs (and again by every
// InitFiscDat2021), by the one routine that holds their values.
Int32 EersteSchijfGrens2021, TweedeSchijfBreedte2021, EersteSchijfGrensVoor1946_2021,
    TweedeSchijfBreedteVoor1946_2021;
Int32 FranchiseBedrag2021, MaximumPremiegrondslag2021, InhaalruimteMaximum2021, InhaalruimteMaximumOuderen2021;
// The two percentages are whole numbers that are divided by 100 where they are applied, unlike the
// combination credit's rate, which is kept as a fraction.
Int32 DrempelverminderingPerPersoon2021, GrensZorgkostenDrempel2021, VerhogingspercentageNormaal2021,
    VerhogingspercentageAow2021, VerhogingInkomensgrens2021;
Int32 ScholingsuitgavenDrempel2021, GiftenMinimumDrempel2021, ZelfstandigenaftrekBedrag2021,
    StartersaftrekBedrag2021, ReisaftrekMaximum2021;
Int32 SchuldendrempelPerPersoon2021, HeffingvrijVermogenPersoon2021, HeffingvrijVermogenPartners2021;
Int32 AlgemeneHeffingskortingMaximum2021, ArbeidskortingStap1Maximum2021, ArbeidskortingStap2Drempel2021,
    ArbeidskortingStap2Maximum2021, ArbeidskortingStap3Drempel2021, ArbeidskortingMaximumBedrag2021;
Int32 CombinatiekortingDrempel2021, CombinatiekortingBasis2021, CombinatiekortingMaximum2021;
// A fraction, not a percentage: 0.1145 stands for 11.45%.
long double CombinatiekortingPercentage2021;
Int32 JonggehandicaptenkortingBedrag2021, OuderenkortingInkomensgrens2021, OuderenkortingBedrag2021,
    AlleenstaandeOuderenkortingBedrag2021;
// Working copy of the constant tiers below; Eigenwoningforfait2021 reads this one, so a changed
// row takes effect until the next InitFiscDat2021.
std::array<TForfaitRij2021, 5> EigenwoningforfaitTabel2021;
THuurtoeslagTabel HuurtoeslagTabel2021;

namespace {

// Rows must stay in ascending order of their upper bound, because the lookup stops at the first
// row that fits. The bound is inclusive and the last one is the largest Int32, so a value always
// finds a row. The rate counts hundredths of a percent: 50 means 0.50%.
constexpr std::array<TForfaitRij2021, 5> ForfaitTiers2021 = {{
    {12500, 0, 85},
    {25000, 20, 110},
    {50000, 30, 120},
    {75000, 40, 135},
    {2147483647, 50, 145},
}};

constexpr THuurtoeslagTabel Huurtoeslag2021 = {{
    {6.23385e-7L, 0.002453085056L, 237.62L, 16950, 22700},
    {8.40817e-7L, -0.004129343663L, 235.8L, 18775, 22675},
    {3.61614e-7L, 0.002075390738L, 237.62L, 22000, 30825},
    {5.19036e-7L, -0.004315550434L, 233.99L, 25025, 30800},
}};

// Assigns fixed values only, so it can run any number of times with the same outcome. A new global
// constant needs its assignment here, or it stays zero.
void SchrijfConstanten2021() {
    // Width and limit belong together: 35129 + 33378 and, for those born before 1946, 35941 +
    // 32566 both end at 68507. Changing one of a pair moves the upper end of the second bracket
    // for that group alone.
    EersteSchijfGrens2021 = 35129;
    TweedeSchijfBreedte2021 = 33378;
    EersteSchijfGrensVoor1946_2021 = 35941;
    TweedeSchijfBreedteVoor1946_2021 = 32566;
    FranchiseBedrag2021 = 12672;
    // Needs the franchise assigned on the line before, otherwise zero would be subtracted. The
    // result, 112189 - 12672 = 99517, is a maximum for the base after the franchise, not for the
    // income.
    MaximumPremiegrondslag2021 = ck::sub(112189, FranchiseBedrag2021);
    InhaalruimteMaximum2021 = 7489;
    InhaalruimteMaximumOuderen2021 = 14785;
    DrempelverminderingPerPersoon2021 = 139;
    GrensZorgkostenDrempel2021 = 42434;
    VerhogingspercentageNormaal2021 = 40;
    VerhogingspercentageAow2021 = 113;
    VerhogingInkomensgrens2021 = 35941;
    ScholingsuitgavenDrempel2021 = 250;
    GiftenMinimumDrempel2021 = 60;
    ZelfstandigenaftrekBedrag2021 = 6670;
    StartersaftrekBedrag2021 = 2123;
    ReisaftrekMaximum2021 = 2185;
    SchuldendrempelPerPersoon2021 = 3200;
    HeffingvrijVermogenPersoon2021 = 50000;
    HeffingvrijVermogenPartners2021 = 100000;
    AlgemeneHeffingskortingMaximum2021 = 2837;
    ArbeidskortingStap1Maximum2021 = 463;
    ArbeidskortingStap2Drempel2021 = 10108;
    ArbeidskortingStap2Maximum2021 = 3837;
    ArbeidskortingStap3Drempel2021 = 21835;
    ArbeidskortingMaximumBedrag2021 = 4205;
    CombinatiekortingDrempel2021 = 5153;
    CombinatiekortingBasis2021 = 0;
    CombinatiekortingMaximum2021 = 2815;
    CombinatiekortingPercentage2021 = 0.1145L;
    JonggehandicaptenkortingBedrag2021 = 761;
    OuderenkortingInkomensgrens2021 = 37970;
    OuderenkortingBedrag2021 = 1703;
    AlleenstaandeOuderenkortingBedrag2021 = 443;
    EigenwoningforfaitTabel2021 = ForfaitTiers2021;
    HuurtoeslagTabel2021 = Huurtoeslag2021;
}

// The constants hold their values before the first reset of the return's tables, so that no formula
// ever reads a zero.
const bool gConstanten2021Geschreven = (SchrijfConstanten2021(), true);

}  // namespace

// Puts all constants and both tables back to their fixed values, undoing whatever was changed in
// them since.
void InitFiscDat2021() { SchrijfConstanten2021(); }

// Builds a new record from the globals on each call, so callers see their present values. The
// initialisers are positional and must follow the field order of TBox1Jaar. The first-bracket rate
// 37.10 is the sum of 9.45 tax and the premiums 17.90, 0.10 and 9.65; a change to one of these has
// to be carried into the total.
TBox1Jaar Box1Jaar2021() {
    return {EersteSchijfGrens2021, TweedeSchijfBreedte2021, EersteSchijfGrensVoor1946_2021,
            TweedeSchijfBreedteVoor1946_2021, 74, 9.45L, 17.90L, 0.10L, 9.65L, 37.10L, 49.50L, 6.50L, 0.001L};
}

// Also positional, with globals and literals mixed: a changed global reaches the credits at the
// next call, but the literal rates and limits can be changed only here.
THeffingskortingenJaar Heffingskortingen2021() {
    return {AlgemeneHeffingskortingMaximum2021, 21043, 0.05977L, 0.04581L, ArbeidskortingStap1Maximum2021,
            ArbeidskortingStap2Drempel2021, 0.28771L, ArbeidskortingStap2Maximum2021, ArbeidskortingStap3Drempel2021,
            0.02663L, ArbeidskortingMaximumBedrag2021, 35652, 0.06L, CombinatiekortingDrempel2021,
            CombinatiekortingBasis2021, CombinatiekortingMaximum2021, CombinatiekortingPercentage2021,
            JonggehandicaptenkortingBedrag2021, OuderenkortingInkomensgrens2021, OuderenkortingBedrag2021,
            AlleenstaandeOuderenkortingBedrag2021, 0};
}

// ---------------------------------------------------------------------------------------------------
// Box 1 and premiums.
// ---------------------------------------------------------------------------------------------------

Int32 GrensToptarief2021() { return Box1Jaar2021().GrensToptarief(); }

// The age selects between the two first-bracket limits, so callers must pass the age that matters
// for their purpose; the premium calculation below uses two different ones.
Int32 GrensEersteSchijf2021(Int32 Leeftijd) { return Box1Jaar2021().GrensEersteSchijf(Leeftijd); }

Int32 BerekenBelastingBox12021(Int32 Inkomen, Int32 Leeftijd, Int32& Bedrag1, Int32& Bedrag2, Int32& Bedrag3,
                               Int32& Belasting1, Int32& Belasting2, Int32& Belasting3) {
    return BerekenBelastingBox1Volgens(Box1Jaar2021(), Inkomen, Leeftijd, Bedrag1, Bedrag2, Bedrag3, Belasting1,
                                       Belasting2, Belasting3);
}

Int32 Aftrekbeperking2021(Int32 Inkomen, Int32 Aftrekposten, Int32& DeelBoven, Int32& Beperkt) {
    return AftrekbeperkingVolgens(Box1Jaar2021(), Inkomen, Aftrekposten, DeelBoven, Beperkt);
}

AnsiString AftrekbeperkingPercentageTekst2021() {
    return rt::num::formatFixed(Box1Jaar2021().AftrekbeperkingTarief, 2, ',');
}

namespace {

// A premium percentage times a fraction, rounded down to two decimals with a nudge of 0.001.
long double PercentageMaalFractie2021(long double Percentage, long double Fractie) {
    // The nudge keeps a product that lands just under a whole hundredth from losing one. For 17.90
    // and a fraction of 1/3 the product times 100 is 596.67, which gives 5.96.
    return std::trunc(Percentage * Fractie * 100 + 0.001L) / 100;
}

}  // namespace

// Share of the year in which AOW premium is due: none from the age figure 65, all of it below 64
// or when no month is given. At 64 the full months before Maand count as 30 days each. Month 5
// over a whole year gives 4 * 30 / 360 = 0.3333, and month 1 gives 0.
long double AowFractie2021(Int32 AowLeeftijd, Int32 Maand, std::string_view Datum) {
    if (AowLeeftijd > 64) return 0;
    if (AowLeeftijd < 64 || Maand == 0) return 1;
    const Int32 c = Grootste(Maand - 1, 0);
    // The first four characters of Datum close a period that starts on 1 January, so a year that
    // ends early has a smaller divisor. A shorter text counts as no date.
    Int32 d = Datum.size() >= 4 ? DagenInPeriode2021("0101-" + AnsiString(Datum.substr(0, 4))) : 0;
    // Covers both a missing date and a period without days, and prevents a division by zero.
    if (d == 0) d = 360;
    // In a shortened year the counted months can outnumber the days of the period, so the quotient
    // has to be held at 1.
    return std::clamp(static_cast<long double>(c) * 30 / d, 0.0L, 1.0L);
}

// The same age cases as AowFractie2021, but in days. At 64 with a month given, Dagen is ignored
// and the days are counted anew from the overlap of Periode with the period that belongs to Maand;
// without overlap the answer is 0.
Int32 DagenVoorAowMaand(Int32 Dagen, Int32 AowLeeftijd, Int32 Maand, std::string_view Periode) {
    if (AowLeeftijd >= 65) return 0;
    if (AowLeeftijd < 64 || Maand == 0) return Dagen;
    AnsiString overlap;
    if (!OverlapPeriodes(Periode, PeriodeVoorMaand(Maand, 2021), overlap)) return 0;
    return DagenInPeriode2021(overlap);
}

// Returns the premiums only, without the income tax. The rates are set first, then each scheme
// gets an income, a limit and a base, the base being the smaller of the two. LeeftijdSchijf picks
// the reported limits, LeeftijdAow the AOW share and the base of a full year. Uitgezonderd lowers
// the income only for a scheme that is insured for part of the year.
Int32 BerekenBelastingEnPremie2021(Int32 Inkomen, Int32 Uitgezonderd, Int32 LeeftijdSchijf, Int32 LeeftijdAow,
                                   Int32 Maand, Int32 SoortAowAnw, Int32 SoortWlz, std::string_view Datum,
                                   std::string_view PeriodeAowAnw, std::string_view PeriodeWlz,
                                   long double& AowPercentage, long double& AnwPercentage,
                                   long double& WlzPercentage, Int32& MaximalePremie, Int32& WlzPremieUit,
                                   Int32& PremieInkomenAowAnw, Int32& PremieInkomenWlz, Int32& PremiegrensAowAnw,
                                   Int32& PremiegrensWlz, Int32& GrondslagAowAnw, Int32& GrondslagWlz) {
    Inkomen = NietNegatief(Inkomen);
    PremieInkomenAowAnw = PremieInkomenWlz = Inkomen;
    // These starting values remain in force for a scheme that deelJaar leaves alone, as when one
    // scheme covers the full year and the other does not.
    PremiegrensAowAnw = PremiegrensWlz = GrensEersteSchijf2021(LeeftijdSchijf);

    const TBox1Jaar jaar = Box1Jaar2021();
    const long double aowFractie = AowFractie2021(LeeftijdAow, Maand, Datum);
    AowPercentage = PercentageMaalFractie2021(jaar.Aow, aowFractie);
    AnwPercentage = jaar.Anw;
    WlzPercentage = jaar.Wlz;

    // The lambdas read the three percentages by reference, so the rates must be set before the
    // first call. The rates are added before the single rounding: 35129 at 27.65% is 9713.17 and
    // gives 9713.
    auto gecombineerd = [&](Int32 grondslag) {
        return Grootste(truncNudge(grondslag * (AowPercentage + AnwPercentage + WlzPercentage) / 100, 0.001L), 0);
    };
    auto aowAnw = [&](Int32 grondslag) {
        return NietNegatief(grondslag) * (AowPercentage + AnwPercentage) / 100;
    };
    auto wlz = [&](Int32 grondslag) { return NietNegatief(grondslag) * WlzPercentage / 100; };

    // Stands as the result only for a full year; for other cases it is computed again once the
    // limits have been adjusted.
    MaximalePremie = gecombineerd(PremiegrensAowAnw);
    WlzPremieUit = truncNudge(wlz(Kleinste(Inkomen, PremiegrensWlz)), 0.0001L);

    // Shortcut for a full year in both schemes: one base serves both. The limit is looked up again
    // with LeeftijdAow, so it can differ from the reported Premiegrens values when the two ages
    // fall in different groups.
    if (SoortAowAnw == PremieHeelJaar && SoortWlz == PremieHeelJaar) {
        const Int32 grondslag = Kleinste(Inkomen, GrensEersteSchijf2021(LeeftijdAow));
        GrondslagAowAnw = GrondslagWlz = grondslag;
        WlzPremieUit = truncNudge(wlz(GrondslagWlz), 0.0001L);
        return gecombineerd(grondslag);
    }

    // A partial year changes only the limit: the limit times the year fraction of the period.
    auto deelJaar = [&](Int32 soort, std::string_view periode, Int32& premieInkomen, Int32& grens) {
        // For a limit of 35129 and half a year the new limit is 17564. The income is not scaled by
        // time; it loses only the excluded amount and cannot drop below zero.
        if (soort == PremieDeelJaar) {
            premieInkomen = NietNegatief(ck::sub(Inkomen, Uitgezonderd));
            const double deel = static_cast<double>(GrensEersteSchijf2021(LeeftijdSchijf)) *
                                JaarfractiePeriode2021(periode);
            grens = truncNudge(deel, 0.001L);
        } else if (soort == PremieGeen) {
            // Both become zero, so that the base, the premium and the maximum premium of this
            // scheme come out as zero.
            premieInkomen = 0;
            grens = 0;
        }
    };
    deelJaar(SoortAowAnw, PeriodeAowAnw, PremieInkomenAowAnw, PremiegrensAowAnw);
    // Must follow deelJaar for the same scheme, which may replace both the income and the limit
    // compared here.
    GrondslagAowAnw = Kleinste(PremieInkomenAowAnw, PremiegrensAowAnw);
    deelJaar(SoortWlz, PeriodeWlz, PremieInkomenWlz, PremiegrensWlz);
    GrondslagWlz = Kleinste(PremieInkomenWlz, PremiegrensWlz);

    WlzPremieUit = truncNudge(wlz(GrondslagWlz), 0.0001L);
    MaximalePremie = truncNudge(aowAnw(PremiegrensAowAnw) + wlz(PremiegrensWlz), 0.0001L);
    // Both schemes are added unrounded and rounded once. Because WlzPremieUit is rounded by
    // itself, the total can be one higher than the sum of separately truncated parts.
    return truncNudge(aowAnw(GrondslagAowAnw) + wlz(GrondslagWlz), 0.0001L);
}

// ---------------------------------------------------------------------------------------------------
// Box 2 and box 3.
// ---------------------------------------------------------------------------------------------------

Int32 BelastingBox22021(Int32 Inkomen) { return Grootste(truncNudge(NietNegatief(Inkomen) * 0.269L, 0.001L), 0); }

// A negative return gives no negative tax: the result is held at zero.
Int32 BelastingBox32021(Int32 Rendement) { return Grootste(truncNudge(Rendement * 0.31L, 0.001L), 0); }

TBox3Jaar Box3Jaar2021() { return {50000, 900000, 0.67L, 0.21L, 0.0003L, 0.0569L}; }

Int32 ForfaitairRendement2021(Int32 Grondslag, Int32 /*NietGelezen*/, Int32& Schijf1, Int32& Schijf2,
                              Int32& Schijf3, Int32& Sparen1, Int32& Beleggen1, Int32& Sparen2, Int32& Beleggen2,
                              Int32& RendementSparen1, Int32& RendementBeleggen1, Int32& RendementSparen2,
                              Int32& RendementBeleggen2, Int32& RendementSchijf3) {
    return ForfaitairRendementVolgens(Box3Jaar2021(), Grondslag, Schijf1, Schijf2,
                                      Schijf3, Sparen1, Beleggen1, Sparen2, Beleggen2, RendementSparen1,
                                      RendementBeleggen1, RendementSparen2, RendementBeleggen2, RendementSchijf3);
}

Int32 HeffingvrijVermogen2021(bool Partners) {
    return Partners ? HeffingvrijVermogenPartners2021 : HeffingvrijVermogenPersoon2021;
}

// Part of the debts that falls under the threshold, between zero and the threshold. Debts of 5000
// use 3200 for one person; partners have 6400 together, so they use the full 5000.
Int32 BenutSchuldendrempel2021(Int32 Bedrag, bool Partners) {
    const Int32 drempel = Partners ? ck::mul(SchuldendrempelPerPersoon2021, 2) : SchuldendrempelPerPersoon2021;
    return Grootste(Kleinste(Bedrag, drempel), 0);
}

// Takes 90% and rounds up: 1001 gives 900.9 and so 901.
Int32 AftrekGeringeEigenwoningschuld2021(Int32 Bedrag) { return truncNudge(Bedrag * 0.9L, 0.9999L); }

// Forfait for the whole year first, then the share for Dagen. It is rounded to whole amounts
// twice, so the days are applied to an already rounded figure.
Int32 Eigenwoningforfait2021(Int32 Waarde, Int32 Dagen) {
    if (Waarde < 0) return 0;
    Int32 f = 0;
    if (Waarde > 1110000) {
        // The fixed 5550 is 0.5% of 1110000, so the result joins the last table row without a
        // jump. For 1200010 the excess of 90010 gives 2115, together 7665. A new limit or last
        // rate requires a new fixed amount.
        f = ck::add(ck::trunc((Waarde - 1110000) * 0.0235L), 5550);
    } else {
        for (const auto& rij : EigenwoningforfaitTabel2021)
            if (rij.TotWaarde >= Waarde) {
                // Divides by 100 twice because the rate is in hundredths of a percent: 300000 at
                // 50 gives 1500.
                f = truncNudge(Waarde * (rij.Promillage / 100.0L) / 100, 0.0001L);
                break;
            }
    }
    // The year's forfait of a value typed to its width times the days goes beyond 32 bits before the division.
    return truncNudge(static_cast<long double>(f) * Dagen / DagenInJaar("2021"), 0.0001L);
}

// ---------------------------------------------------------------------------------------------------
// Deductions and business.
// ---------------------------------------------------------------------------------------------------

Int32 BerekenHeffing165En5752021(Int32 Inkomen, Int32 Personen) {
    return BerekenHeffing165En575Volgens(Inkomen, Personen, GrensZorgkostenDrempel2021,
                                         DrempelverminderingPerPersoon2021);
}

// Increase of Bedrag for lower incomes; an income exactly at the limit still qualifies. The higher
// percentage applies as soon as one of the two is over 64, but the second age counts only when
// Personen is 2.
Int32 PercentageTotGrens2021(Int32 Bedrag, Int32 Inkomen, Int32 Personen, Int32 Leeftijd1, Int32 Leeftijd2) {
    if (Inkomen > VerhogingInkomensgrens2021) return 0;
    const bool aow = Leeftijd1 > 64 || (Personen == 2 && Leeftijd2 > 64);
    const Int32 percentage = aow ? VerhogingspercentageAow2021 : VerhogingspercentageNormaal2021;
    // The cast comes before the multiplication, since at 113 percent an amount above some 19
    // million would no longer fit in 32 bits. The result is rounded up: 1001 at 40 percent is
    // 400.4 and gives 401.
    return truncNudge(static_cast<long double>(Bedrag) * percentage / 100, 0.9999L);
}

Int32 DrempelScholingsuitgaven2021() { return ScholingsuitgavenDrempel2021; }

// Gifts above the threshold, up to 10% of the income. With an income of 40000 and a threshold of
// 400, gifts of 5000 leave 4600, which is cut to 4000. A negative income makes the maximum zero
// and so the deduction too.
Int32 GiftenAftrek2021(Int32 Inkomen, Int32 Giften, Int32& Drempel) {
    Drempel = GiftenDrempelVolgens(Inkomen, GiftenMinimumDrempel2021);
    const Int32 maximum = Grootste(truncNudge(Inkomen * 0.1L, 0.0001L), 0);
    return Kleinste(NietNegatief(ck::sub(Giften, Drempel)), maximum);
}

Int32 Zelfstandigenaftrek2021(bool Volledig) {
    // Integer division is exact for the present 6670, giving 3335; an odd amount would be rounded
    // down here, whereas the starters' deduction below rounds its half up.
    return Volledig ? ZelfstandigenaftrekBedrag2021 : ZelfstandigenaftrekBedrag2021 / 2;
}

// Only the exact lower-case text "j" counts as yes; an empty or different code gives no deduction.
// Half of 2123 is 1061.5 and becomes 1062.
Int32 Startersaftrek2021(Int32 VanToepassing, std::string_view Code, bool Volledig) {
    if (VanToepassing == 0 || Code != "j") return 0;
    return Volledig ? StartersaftrekBedrag2021 : truncNudge(StartersaftrekBedrag2021 / 2.0L, 0.9999L);
}

// Changes the argument in place. The limit comes from ReisaftrekMaximum2021, not from the number
// in the name, and amounts below it, negative ones included, are left as they are.
void BegrensOp2185(Int32& Bedrag) { Bedrag = Kleinste(Bedrag, ReisaftrekMaximum2021); }

// With the flag the amount is 49819. Both figures are literals, so InitFiscDat2021 has no
// influence on them.
Int32 Grensbedrag2021(bool Vlag) { return Vlag ? 68479 - 18660 : 68479; }

// ---------------------------------------------------------------------------------------------------
// Allowances.
// ---------------------------------------------------------------------------------------------------

namespace {

// The norm premium is truncated without a nudge; the share for the months with a right is rounded up
// with 0.9.
constexpr TZorgtoeslagJaar Zorgtoeslag2021{1705, 21835, 1.915L, 4.225L, 13.58L, 87139, 0.0L, 0.9L};

// Rounds to the nearest cent, 12.346 to 12.35. This holds for amounts of zero or more; the
// truncation goes towards zero, so a negative amount would be rounded differently. The rent
// allowance passes only amounts already held at zero or above.
long double OpCenten(long double X) { return std::trunc(X * 100 + 0.5L) / 100; }

// Takes its asset limit and income threshold from Zorgtoeslag2021, so a change there also alters
// the child budget. As a constexpr it must stay below that record.
constexpr TKindgebondenBudgetJaar KindgebondenBudgetJaar2021{
    VrijVermogenToeslagen2021, Zorgtoeslag2021.Vermogensgrens, 1204, 2226, 3145, 919, Zorgtoeslag2021.Drempel,
    17018, 247, 441, 3242};

}  // namespace

// The amounts and rates come from the caller, but the rounding of the norm premium is fixed by the
// year's record, so that variants with other figures round alike.
Int32 ZorgtoeslagNaNormpremie2021(Int32 Standaardpremie, Int32 Inkomen, Int32 Drempel, long double TariefTot,
                                  long double TariefBoven, Int32& Normpremie) {
    return ZorgtoeslagNaNormpremieVolgens(Standaardpremie, Inkomen, Drempel, TariefTot, TariefBoven,
                                          Zorgtoeslag2021.NormpremieAfronding, Normpremie);
}

// Of 2021 only the allowance is kept, and no norm premium is reported when the assets exceed the limit.
Int32 BerekenToeslag2021(Int32 Inkomen, Int32 MaandenZonder, Int32 Vermogen, std::string_view Code,
                         long double Fractie, Int32& Normpremie) {
    Int32 standaard = 0, toeslag = 0, vlag = 0;
    const Int32 r = BerekenToeslagVolgens(Zorgtoeslag2021, Inkomen, MaandenZonder, Vermogen, Code, Fractie, standaard,
                                          Normpremie, toeslag, vlag);
    if (vlag != 0) Normpremie = 0;
    return r;
}

// Variant for two persons, each with their own code and fraction. As for one person, the
// intermediate amounts are dropped and a raised flag clears the norm premium.
Int32 BerekenToeslagPaar2021(Int32 Inkomen, Int32 MaandenZonder, Int32 Vermogen, std::string_view CodeA,
                             std::string_view CodeB, long double FractieA, long double FractieB,
                             Int32& Normpremie) {
    Int32 standaardA = 0, standaardB = 0, personen = 0, toeslag = 0, vlag = 0;
    const Int32 r = BerekenToeslagPaarVolgens(Zorgtoeslag2021, Inkomen, MaandenZonder, Vermogen, CodeA, CodeB,
                                              FractieA, FractieB, standaardA, standaardB, personen, Normpremie,
                                              toeslag, vlag);
    if (vlag != 0) Normpremie = 0;
    return r;
}

// Compares A alone, B alone and the two together. All three calls write the same Normpremie, so
// the caller receives the one of the joint calculation; changing the order of the calls changes
// that output.
void ZorgtoeslagDrieVarianten(Int32 InkomenA, Int32 InkomenB, Int32 VermogenA, Int32 VermogenB, Int32& ToeslagA,
                              Int32& ToeslagB, Int32& ToeslagSamen, Int32& Normpremie) {
    const TZorgtoeslagJaar& j = Zorgtoeslag2021;
    ToeslagA = ZorgtoeslagNaNormpremie2021(j.Standaardpremie, InkomenA, j.Drempel, j.TariefEen, j.TariefBoven,
                                           Normpremie);
    ToeslagB = ZorgtoeslagNaNormpremie2021(j.Standaardpremie, InkomenB, j.Drempel, j.TariefEen, j.TariefBoven,
                                           Normpremie);
    ToeslagSamen = ZorgtoeslagNaNormpremie2021(ck::mul(j.Standaardpremie, 2), ck::add(InkomenA, InkomenB), j.Drempel,
                                               j.TariefPaar, j.TariefBoven, Normpremie);
    if (VermogenA > j.Vermogensgrens) ToeslagA = 0;
    if (VermogenB > j.Vermogensgrens) ToeslagB = 0;
    // Added in 64 bits, because two large Int32 assets could overflow before the comparison.
    if (static_cast<Int64>(VermogenA) + VermogenB > j.Vermogensgrens) ToeslagSamen = 0;
}

long double HuurtoeslagEigenBijdrage2021(Int32 Huishouden, Int32 Inkomen, Int32 Leeftijd) {
    return HuurtoeslagEigenBijdrageVolgens(HuurtoeslagTabel2021, 3, Huishouden, Inkomen, Leeftijd);
}

void BerekenHuurtoeslag2021(Int32 Huishouden, Int32 Inkomen, Int32 /*NietGelezen*/, Int32 Leeftijd1,
                            Int32 Leeftijd2, Int32 Soort, Int32 Aantal, Int32 NulVlag, bool PartnerVlag,
                            long double Huur, long double& Kwaliteitskortingsgrens, long double& DeelA,
                            long double& GrondslagB, long double& DeelB, long double& GrondslagC,
                            long double& DeelC, long double& Aftoppingsgrens, long double& MaximaleHuur,
                            long double& Maandtoeslag, long double& EigenBijdrage, long double& Jaartoeslag) {
    Kwaliteitskortingsgrens = 442.46L;
    MaximaleHuur = 752.33L;
    Aftoppingsgrens = Huishouden < 2 ? 633.25L : 678.66L;
    // The second age counts only from Huishouden 1 upwards, and then the older of the two decides
    // the own contribution.
    const Int32 leeftijd = Huishouden >= 1 && Leeftijd2 > Leeftijd1 ? Leeftijd2 : Leeftijd1;

    // Has to come before the slices, since each of them starts at the own contribution or higher.
    EigenBijdrage = HuurtoeslagEigenBijdrage2021(Huishouden, Inkomen, leeftijd);
    // The second maximum empties this slice when the own contribution already exceeds the first
    // limit; without it the difference would be negative.
    DeelA = std::min(std::max(Huur - EigenBijdrage, 0.0L), std::max(Kwaliteitskortingsgrens - EigenBijdrage, 0.0L));
    GrondslagB = BegrensVerschil(Huur, std::max(EigenBijdrage, Kwaliteitskortingsgrens), Aftoppingsgrens);
    DeelB = OpCenten(GrondslagB * 0.65L);
    GrondslagC = BegrensVerschil(Huur, std::max(EigenBijdrage, Aftoppingsgrens), MaximaleHuur);
    DeelC = OpCenten(GrondslagC * 0.4L);

    // Must stay after slice C, which is measured against the normal maximum. The lowered maximum
    // serves the test on the next line and is what the caller sees.
    if (JongHuishouden(Leeftijd1, Leeftijd2, Aantal, PartnerVlag)) MaximaleHuur = Kwaliteitskortingsgrens;
    // Clears the three parts but leaves GrondslagB and GrondslagC as computed, so the caller can
    // still see the bases.
    if (Huur > MaximaleHuur || EigenBijdrage < 0.01L) DeelA = DeelB = DeelC = 0;

    if (Soort == 1 || Huishouden == 0) {
        Maandtoeslag = DeelA + DeelB + DeelC;
    } else {
        Maandtoeslag = DeelA + DeelB;
        // The -1 tells the caller that slice C does not apply, as distinct from a slice of zero.
        // It is set after the sum, which leaves C out.
        DeelC = -1;
    }
    if (NulVlag > 0) Maandtoeslag = 0;
    Jaartoeslag = Maandtoeslag * 12;
    // A small allowance lapses entirely: 1.99 a month makes 23.88 a year and both become zero,
    // while 2.00 a month reaches 24 and stays.
    if (Jaartoeslag < 24) Maandtoeslag = Jaartoeslag = 0;
}

// The person, and the partner if PartnerVlag is set, must be under 23; without that flag the
// second age is ignored. A value of 1 in Aantal also rules out a young household.
bool JongHuishouden(Int32 Leeftijd1, Int32 Leeftijd2, Int32 Aantal, bool PartnerVlag) {
    if (Leeftijd1 >= 23) return false;
    if (PartnerVlag && Leeftijd2 >= 23) return false;
    return Aantal != 1;
}

// The part of X that lies between Laag and Hoog. X = 700 between 442.46 and 633.25 gives 190.79; X
// below Laag, or Hoog below Laag, gives 0 rather than a negative amount.
long double BegrensVerschil(long double X, long double Laag, long double Hoog) {
    return std::min(std::max(X - Laag, 0.0L), std::max(Hoog - Laag, 0.0L));
}

// Only the resulting cost is returned; the rate and hours that the shared routine settles on are
// dropped.
Int32 KinderopvangKosten2021(std::string_view Code, long double UrenOpvang, long double UrenGewerkt,
                             long double Uurprijs) {
    long double tarief = 0, uren = 0;
    return KinderopvangVolgens({8.46L, 7.27L, 6.49L}, Code, UrenOpvang, UrenGewerkt, Uurprijs, tarief, uren);
}

Int32 KindgebondenBudget2021(Int32 Inkomen, Int32 Vermogen, Int32 KinderenOnder12, Int32 Kinderen12Tot16,
                             Int32 Kinderen16Tot18, bool Alleenstaand, Int32 /*NietGelezen*/, Int32& Basis,
                             Int32& Bedrag12Tot16, Int32& Bedrag16Tot18, Int32& Alleenstaandebedrag,
                             Int32& Vermindering) {
    return KindgebondenBudgetVolgens(KindgebondenBudgetJaar2021, Inkomen, Vermogen, KinderenOnder12,
                                     Kinderen12Tot16, Kinderen16Tot18, Alleenstaand, Basis, Bedrag12Tot16,
                                     Bedrag16Tot18, Alleenstaandebedrag, Vermindering);
}

Int32 MaxBijdrageinkomenZvw2021() { return 58311; }

// Returns an amount, not a percentage: 5.75% of the income, so 58311 gives 3352. It does not apply
// the maximum contribution income itself; a caller who wants that limit must cap the income first.
Int32 BijdrageZvwPercentage2021(Int32 Inkomen) { return truncNudge(Inkomen * 0.0575L, 0.0001L); }

// ---------------------------------------------------------------------------------------------------
// Annual-premium room.
// ---------------------------------------------------------------------------------------------------

Int32 Franchise2021() { return FranchiseBedrag2021; }

Int32 Premiegrondslag2021(Int32 Inkomen) {
    return PremiegrondslagVolgens(Inkomen, FranchiseBedrag2021, MaximumPremiegrondslag2021);
}

// Room for annual premiums: a percentage of the premium base, less the pension accrual and the two
// reductions.
Int32 BerekenJaarruimte2021(Int32 Leeftijd, Int32 Inkomen1, Int32 Inkomen2, Int32 Inkomen3, Int32 FactorA,
                            Int32 Vermindering1, Int32 Vermindering2, Int32& FactorAVermindering,
                            Int32& BrutoRuimte, Int32& TotaalVerminderingen) {
    // Clears the outputs before the age test, so that someone of 65 or older gets zeros instead of
    // old values.
    FactorAVermindering = BrutoRuimte = TotaalVerminderingen = 0;
    if (Leeftijd >= 65) return 0;
    // A negative accrual counts as none; incomes and reductions beyond 32 bits (only a file holds them) give
    // the largest premium base and take the whole room.
    FactorAVermindering = Binnen32Bits(NietNegatief(FactorA) * JaarruimteFactorAMaal2021);
    // Adds in long double, because the sum of three Int32 incomes may not fit in 32 bits; only the
    // total is brought back within range.
    const Int32 Inkomen = Binnen32Bits(static_cast<long double>(Inkomen1) + Inkomen2 + Inkomen3);
    BrutoRuimte = truncNudge(Premiegrondslag2021(Inkomen) * JaarruimtePercentage2021, 0.5L);
    TotaalVerminderingen =
        Binnen32Bits(static_cast<long double>(NietNegatief(Vermindering1)) + Vermindering2 + FactorAVermindering);
    // The reductions are reported in full even when they exceed the gross room; only the room
    // itself stops at zero. A gross room of 5000 with reductions of 6000 gives 0.
    return NietNegatief(Binnen32Bits(static_cast<long double>(BrutoRuimte) - TotaalVerminderingen));
}

// The smallest of three amounts: 17% of the base rounded up, the unused room, and the maximum that
// belongs to the birth date. A base of 50000 gives 8500; with a room of 9000 and the maximum of
// 7489 the result is 7489.
Int32 Reserveringsruimte2021(std::string_view Geboortedatum, Int32 Ruimte, Int32 Grondslag) {
    const Int32 r = Kleinste(truncNudge(NietNegatief(Grondslag) * 0.17L, 0.9999L), Ruimte);
    bool hoog = false;
    return Kleinste(r, InhaalruimteMaximumVoor(Geboortedatum, 2021, InhaalruimteMaximum2021,
                                               InhaalruimteMaximumOuderen2021, hoog));
}

// ---------------------------------------------------------------------------------------------------
// Texts.
// ---------------------------------------------------------------------------------------------------

AnsiString PercentageTekst2021(long double X) {
    return TrimLinks(FloatNaarKommaStr(5, 2, static_cast<double>(X))) + "%";
}

AnsiString DrieDecimalenTekst2021(long double X) { return FloatMetPunten(5, 3, static_cast<double>(X)); }

AnsiString TweeDecimalenTekst2021(long double X) { return FloatMetPunten(3, 2, static_cast<double>(X)); }

// ---------------------------------------------------------------------------------------------------
// Tax credits of 2021.
// ---------------------------------------------------------------------------------------------------

Int32 AlgemeneHeffingskorting2021(Int32 Inkomen, Int32& Afbouw) {
    return AlgemeneHeffingskortingVolgens(Heffingskortingen2021(), Inkomen, Afbouw);
}

Int32 Arbeidskorting2021(Int32 Inkomen, Int32 Maximum, Int32& Afbouw) {
    return ArbeidskortingVolgens(Heffingskortingen2021(), Inkomen, Maximum, Afbouw);
}

Int32 ArbeidskortingMaximumMetPercentage2021(long double& PercentageStap2) {
    const THeffingskortingenJaar j = Heffingskortingen2021();
    // The record holds a fraction while the caller wants a percentage, so 0.28771 becomes 28.771.
    PercentageStap2 = j.ArbeidStap2 * 100;
    return j.ArbeidMaximum;
}

Int32 Combinatiekorting2021(Int32 Inkomen, Int32 Extra) {
    return CombinatiekortingVolgens(Inkomen, Extra, CombinatiekortingDrempel2021, CombinatiekortingBasis2021,
                                    CombinatiekortingPercentage2021, CombinatiekortingMaximum2021);
}

Int32 OuderenkortingBerekend2021(Int32 Inkomen) {
    return OuderenkortingVolgens(Inkomen, OuderenkortingInkomensgrens2021, OuderenkortingBedrag2021);
}

// Part of a credit that can be paid out. Those born before 1963 get it in full, but only where the
// caller asks for the date test; otherwise it is 13.33% rounded up, so 2837 gives 378.17 and then
// 379.
Int32 Uitbetaalbaar2021(Int32 Bedrag, std::string_view Geboortedatum, bool DatumToetsen) {
    // A birth date that is missing, cannot be or lies too long ago makes no one born before 1963.
    if (DatumToetsen && BruikbareGeboortedatum(Geboortedatum) && DatumEerder(Geboortedatum, "01011963"))
        return Bedrag;
    return truncNudge(Bedrag * 0.1333L, 0.9999L);
}

void SplitsHeffingskortingen2021(THeffingskortingRecord& Record) {
    // Rows 7, 8 and 10 in the ratios of the rate without the AOW premium, the other rows of the whole
    // first-bracket rate.
    const TKortingVerdeling verdeling = KortingVerdeling(Box1Jaar2021());
    long double somBelasting = 0, somWlz = 0;
    for (int rij = 0; rij <= 12; ++rij) {
        const bool ouderen = rij == hkrOuderen || rij == hkrAlleenstaandeOuderen || rij == hkrGroen;
        // Splitting comes first, since the two sums read the parts that it writes into the row.
        SplitsHeffingskortingRij(Record[rij], ouderen, verdeling);
        somBelasting += Record[rij][hkBelasting];
        somWlz += Record[rij][hkWlz];
    }
    Record[hkrTotalen][hkBelasting] = somBelasting;
    Record[hkrTotalen][hkWlz] = somWlz;
    // These rows are split after the totals are stored, so this pass adds nothing to them.
    for (int rij : {hkrAfbouwArbeid, hkrMaxArbeid}) SplitsHeffingskortingRij(Record[rij], false, verdeling, true);
}

// Fills the credit totals, corrects the earned-income credit and splits the rows last. A total
// changed after the split would no longer match its tax and premium parts.
void BerekenHeffingskortingen2021(THeffingskortingRecord& Record, std::string_view /*Geboortedatum*/,
                                  std::string_view /*Peildatum*/, Int32 Arbeidsinkomen, Int32 ExtraCombinatie,
                                  Int32 InkomenOuderen, Int32 Leeftijd, Int32 MinimumArbeidskorting,
                                  Int32 GroenBedrag, Int32 BereiktInJaar, Int32 Levensloopkorting,
                                  Int32 /*NietGelezen12*/, Int32 /*NietGelezen13*/, Int32 /*NietGelezen14*/,
                                  Int32 /*NietGelezen15*/, Int32 /*NietGelezen16*/, Int32 InkomenAlgemeen,
                                  Int32 /*NietGelezen18*/, bool Combinatie, Int32 /*NietGelezen20*/,
                                  Int32 /*NietGelezen21*/, Int32 /*NietGelezen22*/, bool AlleenstaandeOuderen,
                                  bool Jonggehandicapt) {
    const THeffingskortingenJaar jaar = Heffingskortingen2021();
    VulHeffingskortingen(Record, jaar,
                         {Arbeidsinkomen, ExtraCombinatie, InkomenOuderen, Leeftijd, GroenBedrag, BereiktInJaar,
                          InkomenAlgemeen, Combinatie, AlleenstaandeOuderen, Jonggehandicapt});
    Record[hkrLevensloop][hkTotaal] = Levensloopkorting;
    // Below the phase-out the earned-income credit is at least the minimum passed in, never above the
    // year's maximum.
    auto& arbeid = Record[hkrArbeid][hkTotaal];
    if (Arbeidsinkomen <= jaar.ArbeidAfbouwgrens)
        arbeid = std::max(arbeid, static_cast<long double>(MinimumArbeidskorting));
    // The cap follows the minimum on purpose of order: a minimum of 4500 still ends at 4205.
    arbeid = std::min(static_cast<long double>(jaar.ArbeidMaximum), arbeid);
    SplitsHeffingskortingen2021(Record);
}

// Works out what one credit row is worth for someone insured or liable for part of the year. Four
// factors, fT for tax and fA, fN and fW for the three premiums, start at 1 and are lowered by the
// case; the row's parts, split beforehand, are then multiplied by them. Rij runs from 100 to 112
// and is turned into a checked index from 0 to 12.
void DelenPerRij2021(THeffingskortingRecord& Record, TKortingDelenTabel& Delen, Int32 Rij,
                     const TDelenInvoer2021& Invoer) {
    const int k = ck::index(Rij - EersteKortingRij, 0, 12);
    auto& r = Record[k];
    TKortingDelen& deel = Delen[k];
    const long double aow = r[hkAow], anw = r[hkAnw], wlz = r[hkWlz], belasting = r[hkBelasting];

    long double fT = 1, fA = 1, fN = 1, fW = 1;
    // The share of the year before the state-pension month: none for the rows of persons above
    // state-pension age and for the green investments; 0 from the age figure 65; the months before the
    // state-pension month at 64. A credit's AOW part counts only for that share, as in 2020: above
    // state-pension age a credit is 19.20/37.10 of a younger person's (the general credit at most 1,469).
    long double aowDeelJaar = 1;
    bool aowFractie = false;
    if (Rij != 107 && Rij != 108 && Rij != 110) {
        if (Invoer.Leeftijd >= 65) {
            aowDeelJaar = 0;
            aowFractie = true;
        } else if (Invoer.Leeftijd == 64 && Invoer.AowMaand != 0) {
            // Month 7 leaves six months, so a factor of 0.5; month 1 leaves 0.
            aowDeelJaar = Grootste(Invoer.AowMaand - 1, 0) / 12.0L;
            aowFractie = true;
        }
    }
    deel.Totaal = 0;

    // Insured per scheme: the AOW days are those before the state-pension month already.
    auto perRegeling = [&] {
        // Replaces the AOW share instead of multiplying by it, otherwise the months after the
        // state-pension month would be taken off twice.
        fA = Invoer.DagenAow / 360.0L;
        fN = Invoer.DagenAnw / 360.0L;
        fW = Invoer.DagenWlz / 360.0L;
    };
    bool berekenDelen = true;
    if (Invoer.SoortA == 0 && Invoer.SoortC == 0) {
        if (Invoer.SoortB == 0) {
            deel.Totaal = truncNudge(r[hkTotaal], 0.001L);
            deel.Premiedeel = truncNudge(r[hkPremie], 0.001L);
            deel.AowDeel = truncNudge(aow, 0.5L);
            // With every factor at 1 the rounded row totals above stand. A lowered AOW share makes
            // them too high, and the calculation below then overwrites them.
            berekenDelen = aowFractie;
            fA = aowDeelJaar;
        } else if (Invoer.SoortB == 1) {
            // No insurance at all: the tax part stays and the premium parts vanish.
            fA = fN = fW = 0;
        } else {
            perRegeling();
        }
    } else {
        // Tested first, so that with Vlag set these two rows keep their full tax part even where
        // the next test would make it zero.
        if ((Rij == 101 || Rij == 103) && Invoer.Vlag)
            fT = 1;
        else if (Invoer.SoortC == 2 || (Invoer.SoortA == 3 && Rij != 100 && Rij != 103))
            fT = 0;
        else
            fT = Invoer.Dagen / 360.0L;
        if (Invoer.SoortB == 0)
            fA = aowDeelJaar;
        else if (Invoer.SoortB == 1)
            fA = fN = fW = 0;
        else
            perRegeling();
    }
    if (!berekenDelen) return;

    // Tax and premium are each rounded up before adding, in favour of the taxpayer: 254.3 and
    // 745.2 give 255 + 746 = 1001. Rounding the sum once would give 1000.
    deel.Totaal = ck::add(truncNudge(fT * belasting, 0.999L), truncNudge(fA * aow + fN * anw + fW * wlz, 0.999L));
    // The premium part follows the insured fractions, so that a person without insurance has none.
    deel.Premiedeel = truncNudge(fA * aow + fN * anw + fW * wlz, 0.999L);
    // Rounded to the nearest whole, unlike the total, so the separate parts need not add up to
    // Totaal.
    deel.AowDeel = truncNudge(fA * aow, 0.5L);
    deel.Belastingdeel = truncNudge(fT * belasting, 0.5L);
    // The applied amounts are kept unrounded in the credit record itself, so this method changes
    // its Record argument.
    r[hkToegepastAow] = fA * aow;
    r[hkToegepastAnw] = fN * anw;
    r[hkToegepastWlz] = fW * wlz;
}

void DelenPerRij2021Alle(const THeffingskortingRecord& Record, TKortingDelenTabel& Delen,
                         const TDelenInvoer2021& Invoer) {
    // DelenPerRij2021 writes applied amounts into its record, so it works on a copy and the
    // caller's record stays as it was. Only the results in Delen survive.
    THeffingskortingRecord kopie = Record;
    for (Int32 rij = 100; rij <= 112; ++rij) DelenPerRij2021(kopie, Delen, rij, Invoer);
}

// Expects Delen to be filled for the rows used here, as DelenPerRij2021Alle does.
void UitbetaalbareKortingen2021(const TKortingDelenTabel& Delen, std::string_view Geboortedatum,
                                Int32& Algemeen, Int32& Uitbetaalbaar, Int32& Totaal, Int32& Combinatie,
                                Int32& Arbeid) {
    auto totaal = [&](Int32 rij) { return Delen[rij - EersteKortingRij].Totaal; };
    // Only the general credit is tested on the birth date; the combination and earned-income
    // credits below always take the reduced percentage.
    Algemeen = Uitbetaalbaar2021(totaal(100), Geboortedatum, true);
    Combinatie = Uitbetaalbaar2021(totaal(103), Geboortedatum, false);
    Arbeid = Uitbetaalbaar2021(totaal(101), Geboortedatum, false);
    // Row 112 is added in full, without the reduction to 13.33%.
    Uitbetaalbaar = ck::add(ck::add(ck::add(Algemeen, Combinatie), Arbeid), totaal(112));
    Totaal = 0;
    // Rows 102, 104, 105, 106 and 111 are left out of this total; a new row counts only once it is
    // added to this list.
    for (Int32 rij : {100, 101, 103, 107, 108, 109, 110, 112}) Totaal = ck::add(Totaal, totaal(rij));
}
