// Box 2 and box 3, the personal deductions, the business, investment and home formulas of 2020.
#include <cstdlib>

#include "foundation/Datums.h"
#include "platform/rt/Rounding.h"
#include "returndata/FiscDat.h"

using rt::truncNudge;
namespace ck = rt::checked;

namespace {

bool IsCode(std::string_view Code, std::initializer_list<std::string_view> Codes) {
    for (auto c : Codes)
        if (Code == c) return true;
    return false;
}

// Picks the first row whose upper bound reaches Waarde, so the table has to run in ascending order
// of TotWaarde and may not be empty. A value past the last bound gets the last row.
const TForfaitRij& ForfaitRij(Int32 Waarde) {
    for (const auto& rij : EigenwoningforfaitTabel)
        if (rij.TotWaarde >= Waarde) return rij;
    return EigenwoningforfaitTabel.back();
}

// An amount times a percentage given in hundredths of a percent, rounded down.
Int32 MaalPromillage(Int32 Waarde, Int32 Honderdsten) {
    // The division by 100.0L comes first and moves the sum to long double, so the product cannot
    // overflow 32 bits. With 200000 and 60 it is 0.6 percent, or 1200; the small nudge keeps a
    // binary fraction just under 1200 from being cut to 1199.
    return truncNudge(Waarde * (Honderdsten / 100.0L) / 100, 0.0001L);
}

// The box-2 rate in percent.
constexpr long double Box2Tarief = 26.25L;

// Rounded away from zero: a negative amount a hair further down, else up.
Int32 AfrondenVanNulAf(long double x) { return x < 0 ? ck::trunc(x - 0.0001L) : truncNudge(x, 0.9999L); }

}  // namespace

// ---- Box 2 and box 3 ------------------------------------------------------------------------------

Int32 BelastingBox2(Int32 Inkomen) {
    // A loss counts as 0 before the rate is applied: 10000 gives 2625, and -500 gives 0.
    return NietNegatief(truncNudge(NietNegatief(Inkomen) * (Box2Tarief / 100), 0.0001L));
}

// Runs BelastingBox2 backwards, but both directions cut to whole euros, so a round trip can lose a
// few: 10001 is taxed at 2625, which leads back to 10000.
Int32 Box2InkomenUitBelasting(Int32 Belasting) {
    return NietNegatief(truncNudge(NietNegatief(Belasting) / (Box2Tarief / 100), 0.0001L));
}

Int32 BelastingBox3(Int32 Rendement) { return NietNegatief(truncNudge(Rendement * 0.3L, 0.0001L)); }

// The text is built from the constant that BelastingBox2 calculates with, so a changed rate shows
// up in both.
AnsiString Box2TariefTekst() { return FloatMetPunten(2, 2, static_cast<double>(Box2Tarief)) + "%"; }
AnsiString ZvwPercentageTekst() { return FloatMetPunten(2, 2, static_cast<double>(ZvwPercentage)) + "%"; }
AnsiString AftrekbeperkingPercentageTekst() {
    return rt::trim(FloatMetPunten(3, 2, static_cast<double>(Box1Jaar2020().AftrekbeperkingTarief))) + "%";
}
AnsiString Box2TariefTekstLang() { return rt::trim(FloatNaarKommaStr(5, 2, static_cast<double>(Box2Tarief))) + "%"; }

// Splits the base into three brackets, splits the first two into savings and investments, and adds
// up the five yields. With the 2020 figures a base of 172797 gives brackets of 72797, 100000 and
// 0, yields of 34, 1268, 14, 4171 and 0, and a total of 5487. Every intermediate amount goes back
// through the reference parameters.
Int32 ForfaitairRendementVolgens(const TBox3Jaar& J, Int32 Grondslag, Int32& Schijf1, Int32& Schijf2,
                                 Int32& Schijf3, Int32& Sparen1, Int32& Beleggen1, Int32& Sparen2,
                                 Int32& Beleggen2, Int32& RendementSparen1, Int32& RendementBeleggen1,
                                 Int32& RendementSparen2, Int32& RendementBeleggen2, Int32& RendementSchijf3) {
    Schijf1 = Kleinste(Grondslag, J.Grens1);
    // Grens2 is the width of the second bracket, not its upper bound. For 2020 the third bracket
    // therefore starts above 72797 + 932775 = 1005572.
    Schijf2 = Kleinste(NietNegatief(ck::sub(Grondslag, Schijf1)), J.Grens2);
    Schijf3 = NietNegatief(ck::sub(ck::sub(Grondslag, Schijf2), Schijf1));
    // Savings are rounded to the nearest euro and investments are what remains, so the two parts
    // always add up to the bracket. For 72797 at 0.67 that is 48774 and 24023.
    Sparen1 = truncNudge(Schijf1 * J.Spaardeel1, 0.5L);
    Beleggen1 = ck::sub(Schijf1, Sparen1);
    Sparen2 = truncNudge(Schijf2 * J.Spaardeel2, 0.5L);
    Beleggen2 = ck::sub(Schijf2, Sparen2);
    // Each yield is cut to whole euros by itself. Adding first and cutting once could give a
    // higher total.
    RendementSparen1 = truncNudge(Sparen1 * J.RendementSparen, 0.001L);
    RendementBeleggen1 = truncNudge(Beleggen1 * J.RendementBeleggen, 0.001L);
    RendementSparen2 = truncNudge(Sparen2 * J.RendementSparen, 0.001L);
    RendementBeleggen2 = truncNudge(Beleggen2 * J.RendementBeleggen, 0.001L);
    // The third bracket has no savings part; all of it earns the investment yield.
    RendementSchijf3 = truncNudge(Schijf3 * J.RendementBeleggen, 0.001L);
    return ck::add(ck::add(ck::add(ck::add(RendementSparen1, RendementBeleggen1), RendementSparen2),
                           RendementBeleggen2),
                   RendementSchijf3);
}

Int32 ForfaitairRendement2020(Int32 Grondslag, Int32& Schijf1, Int32& Schijf2, Int32& Schijf3, Int32& Sparen1,
                              Int32& Beleggen1, Int32& Sparen2, Int32& Beleggen2, Int32& RendementSparen1,
                              Int32& RendementBeleggen1, Int32& RendementSparen2, Int32& RendementBeleggen2,
                              Int32& RendementSchijf3) {
    // These values are matched by position, so they must follow the field order of TBox3Jaar: two
    // bracket widths, two savings shares, then the yields on savings and on investments.
    return ForfaitairRendementVolgens({72797, 932775, 0.67L, 0.21L, 0.0007L, 0.0528L}, Grondslag, Schijf1, Schijf2,
                                      Schijf3, Sparen1, Beleggen1, Sparen2, Beleggen2, RendementSparen1,
                                      RendementBeleggen1, RendementSparen2, RendementBeleggen2, RendementSchijf3);
}

Int32 ForfaitairRendementTotaal2020(Int32 Grondslag) {
    Int32 s1, s2, s3, sp1, b1, sp2, b2, r1, r2, r3, r4, r5;
    return ForfaitairRendement2020(Grondslag, s1, s2, s3, sp1, b1, sp2, b2, r1, r2, r3, r4, r5);
}

// Counts whole ten-thousands per investment part and only then adds them. A base of 172797 has
// 24023 and 79000 invested, which gives 2 + 7 = 9, although the sum of 103023 holds ten. The third
// bracket counts in full.
Int32 Box3BeleggingsdeelPerTienduizend2020(Int32 Grondslag) {
    Int32 s1, s2, s3, sp1, b1, sp2, b2, r1, r2, r3, r4, r5;
    ForfaitairRendement2020(Grondslag, s1, s2, s3, sp1, b1, sp2, b2, r1, r2, r3, r4, r5);
    return ck::add(ck::add(truncNudge(b1 * 0.0001L, 0.001L), truncNudge(b2 * 0.0001L, 0.001L)),
                   truncNudge(s3 * 0.0001L, 0.001L));
}

Int32 HeffingvrijVermogen(bool Partners) { return Partners ? HeffingvrijVermogenPartners : HeffingvrijVermogenPersoon; }

Int32 Schuldendrempel(bool Partners) {
    return Partners ? ck::mul(SchuldendrempelPerPersoon, 2) : SchuldendrempelPerPersoon;
}

// The part of the threshold that Bedrag actually uses up: never more than Bedrag itself, and 0 for
// a negative amount.
Int32 BenutSchuldendrempel(Int32 Bedrag, bool Partners) {
    return NietNegatief(Kleinste(Bedrag, Schuldendrempel(Partners)));
}

// Soort 1 allows the exemption of one person and 2 that of two. Any other value gives 0, whatever
// the amount.
Int32 BegrensPerPersoon(Int32 Bedrag, Int32 Soort) {
    if (Soort == 1) return NietNegatief(Kleinste(Bedrag, VrijstellingGroenPerPersoon));
    if (Soort == 2) return NietNegatief(Kleinste(Bedrag, ck::mul(VrijstellingGroenPerPersoon, 2)));
    return 0;
}

// Looks up the percentage by the rent per thousand of the value: a rent of 9000 on 200000 is 45.
// GebruikteHuur is filled on every path, also when the result is 0, so the caller can show the
// rent that was used.
Int32 LeegwaardePercentage(Int32 Huur, Int32 Waarde, std::string_view Code, Int32& GebruikteHuur) {
    GebruikteHuur = Huur;
    const bool forfaitair = Code == "j";
    // Code "j" replaces the given rent by 3.5 percent of the value. The ratio below is then set to
    // 35 directly, so cutting this rent to whole euros cannot shift it.
    if (forfaitair) GebruikteHuur = truncNudge(Waarde * 0.035L, 0.0001L);
    // Has to stay ahead of the ratio, which divides by Waarde.
    if (Waarde <= 0 || GebruikteHuur <= 0) return 0;
    const long double verhouding =
        forfaitair ? 35.0L : static_cast<long double>(GebruikteHuur) / Waarde * 1000;
    // The first bound that reaches the ratio wins, so the rows must ascend. A ratio above the last
    // bound gets 85.
    for (const auto& rij : HuurWaardeTabel)
        if (rij.TotPromille >= verhouding) return rij.Percentage;
    return 85;
}

Int32 WaardeVerhuurdeWoning(Int32 Huur, Int32 Waarde, std::string_view Code, Int32& GebruikteHuur) {
    const Int32 p = LeegwaardePercentage(Huur, Waarde, Code, GebruikteHuur);
    return NietNegatief(truncNudge(p / 100.0L * Waarde, 0.0001L));
}

// Rounds up: 1000 gives 933.3 and so 934. The nudge stays just under 1 so that a whole amount is
// not raised by a euro.
Int32 AftrekGeringeEigenwoningschuld2020(Int32 Bedrag) { return truncNudge(Bedrag * 0.9333L, 0.9999L); }

// Four percent a year, spread over 52 weeks, for at most 13 of them. An amount of 10000 over 10
// weeks gives 76.92, cut to 76; negative amounts or weeks give 0.
Int32 VierProcentNaarWeken(Int32 Bedrag, Int32 Weken) {
    return ck::trunc(NietNegatief(Bedrag) * 0.04L * NietNegatief(Kleinste(Weken, 13)) / 52);
}

// The factor is 0.562 percent: 100000 gives 562.
Int32 Maal0562Procent(Int32 Bedrag) { return truncNudge(Bedrag * 0.00562L, 0.001L); }

// ---- Gifts ----------------------------------------------------------------------------------------

Int32 GiftenDrempelVolgens(Int32 Inkomen, Int32 Minimum) {
    // One percent of the income rounded down, with Minimum as the floor: 40050 gives 400 unless
    // Minimum is higher. A negative income counts as 0.
    return Grootste(Minimum, NietNegatief(truncNudge(Inkomen * 0.01L, 0.0001L)));
}

Int32 GiftenDrempel(Int32 Inkomen) { return GiftenDrempelVolgens(Inkomen, GiftenMinimumDrempel); }

// Ten percent rounded up, where the threshold rounds down: 40055 gives 4006.
Int32 GiftenMaximum(Int32 Inkomen) { return NietNegatief(truncNudge(Inkomen * 0.1L, 0.9999L)); }

// A quarter of the gifts, limited to what Gebruikt leaves of 1250. Gifts of 4000 with 500 used
// give 750 instead of 1000; once 1250 is used up the result is 0.
Int32 GiftenVerhogingCultureel(Int32 Giften, Int32 Gebruikt) {
    return Kleinste(truncNudge(NietNegatief(Giften) * 0.25L, 0.9999L), NietNegatief(ck::sub(1250, Gebruikt)));
}

Int32 GiftenDrempelMinimum() { return GiftenMinimumDrempel; }
long double Percentage1() { return 1.0L; }
long double Percentage10() { return 10.0L; }

// ---- Study costs ----------------------------------------------------------------------------------

Int32 DrempelScholingsuitgaven() { return ScholingsuitgavenDrempel; }
Int32 MaximumScholingsuitgaven() { return ScholingsuitgavenMaximum; }

// The result and Rest always add up to Bedrag. Below the threshold nothing is deductible and Rest
// is the full amount; with Begrensd set, the part above the maximum also ends up in Rest.
Int32 AftrekScholingsuitgaven(Int32 Bedrag, Int32& Rest, bool Begrensd) {
    Int32 d = NietNegatief(ck::sub(Bedrag, ScholingsuitgavenDrempel));
    if (Begrensd) d = Kleinste(d, ScholingsuitgavenMaximum);
    Rest = ck::sub(Bedrag, d);
    return d;
}

// ---- Care costs -----------------------------------------------------------------------------------

Int32 BerekenHeffing165En575Volgens(Int32 Inkomen, Int32 Personen, Int32 Grens, Int32 VerminderingPerPersoon) {
    Inkomen = NietNegatief(Inkomen);
    // The low rate covers income up to Grens, the high rate only the part above it. Income 50000
    // with a Grens of 40000 gives 660 + 575 = 1235, each part rounded down separately.
    const Int32 t = ck::add(truncNudge(Kleinste(Inkomen, Grens) * (Percentage165() / 100), 0.0001L),
                            truncNudge(NietNegatief(ck::sub(Inkomen, Grens)) * (Percentage575() / 100), 0.0001L));
    // Only a count of exactly 2 doubles the minimum; every other count is treated as one person.
    const Int32 minimum = Personen == 2 ? ck::mul(VerminderingPerPersoon, 2) : VerminderingPerPersoon;
    return Grootste(t, minimum);
}

Int32 BerekenHeffing165En575(Int32 Inkomen, Int32 Personen) {
    return BerekenHeffing165En575Volgens(Inkomen, Personen, GrensZorgkostenDrempel, DrempelverminderingPerPersoon);
}

Int32 Heffingsvermindering136() { return DrempelverminderingPerPersoon; }
Int32 GrensHeffing165() { return GrensZorgkostenDrempel; }
long double Percentage165() { return 1.65L; }
long double Percentage575() { return 5.75L; }

// Soort reports the case to the caller: 0 above the income limit, 1 for the normal percentage, 2
// from age 65. An income equal to the limit still qualifies, and the result is rounded up.
Int32 PercentageTotGrens(Int32 Bedrag, Int32 Inkomen, Int32 Leeftijd, Int32& Soort) {
    if (Inkomen > VerhogingInkomensgrens) {
        Soort = 0;
        return 0;
    }
    Int32 procent = VerhogingspercentageNormaal;
    Soort = 1;
    if (Leeftijd > 64) {
        procent = VerhogingspercentageAow;
        Soort = 2;
    }
    return truncNudge(static_cast<long double>(Bedrag) * procent / 100, 0.9999L);
}

// Each bound belongs to the lower bracket. PercentageNaarSchijf uses the returned number as a
// percentage, so renumbering the brackets would change amounts.
Int32 SchijfCode(Int32 Drempelinkomen) {
    const Int32 i = NietNegatief(Drempelinkomen);
    if (i <= SchijfCodeGrenzen[0]) return 0;
    if (i <= SchijfCodeGrenzen[1]) return 1;
    if (i <= SchijfCodeGrenzen[2]) return 2;
    return 3;
}

// The bracket number is the percentage, taken over the whole income and not just the part above
// the bound: 100000 in bracket 3 gives 3000. Bracket 0, which includes negative incomes, gives 0.
Int32 PercentageNaarSchijf(Int32 Drempelinkomen) {
    return truncNudge(static_cast<long double>(Drempelinkomen) * SchijfCode(Drempelinkomen) / 100, 0.0001L);
}

// ---- Weekend costs, travel, car -------------------------------------------------------------------

// A card's days and kilometres as a file may hold them give amounts within 32 bits, their limit beyond them.
Int32 WeekendDagbedrag(Int32 Dagen) { return Binnen32Bits(static_cast<long double>(Dagen) * WeekendBedragPerDag); }

// The rate is in cents, hence the division by 100. Adding 0.9999 before the conversion rounds a
// part of a euro up.
Int32 WeekendKilometerbedrag(Int32 Kilometers) {
    return Binnen32Bits(static_cast<long double>(Kilometers) * WeekendCentPerKilometer / 100 + 0.9999L);
}

// Uses one of two methods: an amount per kilometre for fewer than four days a week over more than
// 90 km, otherwise the distance table. Kalenderdagen is always filled; Reisdagen stays 0 when the
// table is used.
Int32 BedragVolgensPercentageschaal(Int32 Afstand, Int32 DagenPerWeek, std::string_view Periode,
                                    Int32& Kalenderdagen, Int32& Reisdagen) {
    Kalenderdagen = KalenderdagenInPeriode(Periode, "2020");
    const long double f = static_cast<long double>(Kalenderdagen) / DagenInJaar("2020");
    Reisdagen = 0;
    if (DagenPerWeek < 4 && Afstand > 90) {
        // Travel days are made whole before the kilometres are multiplied in. Three days a week
        // give 156 for a full year and 78 for half of one.
        Reisdagen = truncNudge(DagenPerWeek * 52 * f, 0.05L);
        return Kleinste(
            truncNudge(static_cast<long double>(Reisdagen) * Afstand * ReisaftrekCentPerKilometer / 100, 0.9999L),
            ReisaftrekMaximum);
    }
    Int32 bedrag = 0;
    // The first row that reaches the distance wins, so the rows must ascend. A distance beyond the
    // last bound leaves the amount at 0.
    for (const auto& rij : ReisaftrekTabel)
        if (rij.TotKilometer >= Afstand) {
            bedrag = rij.Bedrag;
            break;
        }
    // Four or more days earn the full table amount, fewer earn a quarter per day: three days of a
    // 1000 row over a full year give 750.
    return truncNudge(Kleinste(DagenPerWeek, 4) / 4.0L * bedrag * f, 0.9999L);
}

void BegrensOp2150(Int32& Bedrag) { Bedrag = Kleinste(Bedrag, ReisaftrekMaximum); }

// Later tests overwrite earlier ones, so their order is part of the rule. Group 2 with code "3"
// gives 15, group 2 with code "4" gives 22, group 1 with code "7" gives 8, and an unlisted group
// with any other code keeps 25.
Int32 PercentagePriveGebruikAuto(Int32 Groep, std::string_view Code) {
    Int32 p = 25;
    const bool laag = IsCode(Code, {"4", "6", "7"});
    if (laag) p = 22;
    if (Groep == 1) p = Code == "7" ? 8 : 4;
    // Codes 4, 6 and 7 leave here. Moved up, this would skip their group 1 percentages; moved
    // down, groups 2 to 4 would overwrite the 22.
    if (laag) return p;
    const bool code3 = Code == "3";
    if (Groep == 2) p = code3 ? 15 : 7;
    if (Groep == 3) p = code3 ? 21 : 14;
    if (Groep == 4) p = code3 ? 21 : 20;
    // Stands last because code 5 means 35 in every group.
    if (Code == "5") p = 35;
    return p;
}

// The year's low rate applies up to the limit and 22 percent above it. For 2020 a value of 60005
// gives 3600 + 3301.1, cut to 6901, with 15005 in Overschrijding. Other years give 0 for both.
Int32 PriveGebruikAutoMetGrens(Int32 Jaar, Int32 Waarde, Int32& Overschrijding) {
    Int32 grens;
    long double procent;
    switch (Jaar) {
        case 2019: grens = 50000; procent = 0.04L; break;
        case 2020: grens = 45000; procent = 0.08L; break;
        case 2021: grens = 40000; procent = 0.12L; break;
        default: Overschrijding = 0; return 0;
    }
    Overschrijding = NietNegatief(ck::sub(Waarde, grens));
    return ck::trunc(Kleinste(Waarde, grens) * procent + Overschrijding * 0.22L);
}

// ---- Home -----------------------------------------------------------------------------------------

Int32 Eigenwoningforfait2020(Int32 Waarde, Int32 Dagen) {
    if (Waarde < 0) return 0;
    Int32 f = MaalPromillage(Waarde, ForfaitRij(Waarde).Promillage);
    // Replaces the table result above 1090000. The fixed 6540 is 0.6 percent of that bound, to
    // which 2.35 percent of the excess is added: 1190000 gives 8890.
    if (Waarde > 1090000) f = ck::add(truncNudge(ck::sub(Waarde, 1090000) * 0.0235L, 0.0001L), 6540);
    // The cast makes the share of the year a fraction; dividing whole numbers would give 0 for any
    // part of a year.
    return truncNudge(static_cast<long double>(Dagen) / DagenInJaar("2020") * f, 0.001L);
}

Int32 BijtellingPriveGebruikWoning2020(Int32 Waarde, std::string_view Periode) {
    if (Waarde <= 0) return 0;
    Int32 b;
    if (Waarde > 1090000)
        b = ck::add(truncNudge(ck::sub(Waarde, 1090000) * 2.35L / 100, 0.0001L), 10573);
    else
        b = truncNudge(Waarde * 1.0L / 100, 0.0001L);
    return truncNudge(static_cast<long double>(KalenderdagenInPeriode(Periode, "2020")) / DagenInJaar("2020") * b,
                      0.0001L);
}

Int32 WoningForfaitTariefB2020(Int32 Waarde, Int32 Dagen) {
    if (Waarde < 1) return 0;
    Int32 f = MaalPromillage(Waarde, ForfaitRij(Waarde).PromillageB2020);
    // 16895 is 1.55 percent of 1090000. A value of 1190010 gives 2350 + 16895 = 19245 for a full
    // year.
    if (Waarde > 1090000) f = ck::add(ck::trunc(ck::sub(Waarde, 1090000) * 0.0235L), 16895);
    return truncNudge(static_cast<long double>(Dagen) / DagenInJaar("2020") * f, 0.0001L);
}

Int32 WoningForfaitTariefC2019(Int32 Waarde, Int32 Dagen) {
    if (Waarde < 1) return 0;
    Int32 f = MaalPromillage(Waarde, ForfaitRij(Waarde).PromillageC2019);
    // The same build-up with the 2019 bound: 17820 is 1.65 percent of 1080000. At exactly the
    // bound the excess is 0 and the fixed amount remains.
    if (Waarde >= 1080000) f = ck::add(ck::trunc(ck::sub(Waarde, 1080000) * 0.0235L), 17820);
    return truncNudge(static_cast<long double>(Dagen) / DagenInJaar("2019") * f, 0.05L);
}

// ---- Entrepreneurs --------------------------------------------------------------------------------

Int32 DotatieOudedagsreserve(Int32 Winst) {
    // 9.44 percent of the profit rounded up, then held to the yearly maximum. A loss gives 0.
    return Kleinste(NietNegatief(truncNudge(Winst * 9.44L / 100, 0.9999L)), MaxToevoegingOudedagsreserve);
}

Int32 MaxDotatieOudedagsreserve() { return MaxToevoegingOudedagsreserve; }

Int32 Zelfstandigenaftrek(bool Volledig) {
    return Volledig ? ZelfstandigenaftrekBedrag : ck::div(ZelfstandigenaftrekBedrag, 2);
}

// A loss keeps its sign and gives a negative exemption. A profit of 1001 gives 141, a loss of 1001
// gives -140.
Int32 MkbWinstvrijstelling(Int32 Winst) { return AfrondenVanNulAf(Winst * 0.14L); }
Int32 TwaalfProcent(Int32 Bedrag) { return AfrondenVanNulAf(Bedrag * 0.12L); }

Int32 StartersaftrekArbeidsongeschiktheid(Int32 Bedrag, std::string_view Code) {
    // An unknown code keeps the cap at 0, so nothing is deductible.
    Int32 cap = 0;
    if (Code == "j") cap = 12000;
    else if (Code == "2") cap = 8000;
    else if (Code == "3") cap = 4000;
    return NietNegatief(Kleinste(Bedrag, cap));
}

Int32 Startersaftrek(Int32 VanToepassing, std::string_view Code, bool Volledig) {
    if (VanToepassing == 0 || Code != "j") return 0;
    return Volledig ? StartersaftrekBedrag : StartersaftrekVerminderd;
}

// An amount filled in takes precedence over the fixed ones, but only with code "j" or "s"; 0
// counts as not filled in. Code "s" adds the starters' amount on top.
Int32 SpeurEnOntwikkelingsaftrek(std::string_view Code, Int32 Ingevuld) {
    if (Ingevuld != 0 && (Code == "j" || Code == "s")) return Ingevuld;
    if (Code == "j") return SpeurEnOntwikkelingsaftrekBedrag;
    if (Code == "s") return ck::add(SpeurEnOntwikkelingsaftrekBedrag, SpeurEnOntwikkelingsaftrekStarters);
    return 0;
}

// What earlier use leaves of the fixed amount, and no more than the profit; a loss gives 0.
Int32 Stakingsaftrek(Int32 EerderGebruikt, Int32 Winst) {
    return Kleinste(NietNegatief(ck::sub(StakingsaftrekBedrag, EerderGebruikt)), NietNegatief(Winst));
}

Int32 Meewerkaftrek(Int32 Uren, Int32 Winst) {
    if (Winst < 0) return 0;
    // The tests climb, so the highest step reached wins: 1.25 percent from 525 hours, 2 from 875,
    // 3 from 1225 and 4 from 1750. With 1300 hours a profit of 50000 gives 1500.
    long double procent = 1.25L;
    if (Uren > 874) procent = 2;
    if (Uren > 1224) procent = 3;
    if (Uren > 1749) procent = 4;
    if (Uren < 525) procent = 0;
    return truncNudge(Winst * procent / 100, 0.9999L);
}

Int32 DrempelResultaat5000() { return ResultaatgrensEenmanszaak; }

Int32 MiddelingsDrempel(Int32 Soort) {
    if (Soort == 2) return 363;
    if (Soort == 3) return 545;
    return 0;
}

// ---- Investments ----------------------------------------------------------------------------------

bool InvesteringBovenMinimum(Int32 Soort, Int32 Bedrag, bool Vlag) {
    if (Soort == 0) return Bedrag >= KiaMinimumPerBedrijfsmiddel;
    // For kind 1 the flag admits an investment below the minimum; kind 0 ignores the flag.
    if (Soort == 1) return Bedrag >= MinimumMilieuEnergieBedrag || Vlag;
    return false;
}

Int32 MinimumKleinschaligheidsaftrek() { return KiaMinimumPerBedrijfsmiddel; }
Int32 MinimumMilieuEnergieAftrek() { return MinimumMilieuEnergieBedrag; }
bool BovenKiaOndergrens(Int32 Totaal) { return Totaal > KiaOndergrens; }

namespace {

// Four zones: nothing up to the lower bound, 28 percent up to Grens1, the fixed amount up to
// Grens2, then a reduction of 7.56 percent of the excess until Grens3. In 2020 a total of 120000
// gives 16051 - 1047 = 15004. The bounds must ascend.
Int32 Kleinschaligheidsaftrek(Int32 Totaal, Int32 Grens1, Int32 Grens2, Int32 Vast, Int32 Grens3) {
    if (Totaal <= KiaOndergrens) return 0;
    if (Totaal <= Grens1) return truncNudge(Totaal * 0.28L, 0.9999L);
    if (Totaal <= Grens2) return Vast;
    if (Totaal <= Grens3) return ck::sub(Vast, ck::trunc(ck::sub(Totaal, Grens2) * 0.0756L));
    return 0;
}

long double KiaPercentage(Int32 Totaal, Int32 Grens1, Int32 Aftrek) {
    if (Totaal <= KiaOndergrens) return 0;
    if (Totaal <= Grens1) return 28;
    // Past Grens1 there is no set rate, so this gives the effective one: 16051 on a total of
    // 100000 is 16.051. Aftrek must come from the same total and year.
    return static_cast<long double>(Aftrek) / Totaal * 100;
}

}  // namespace

Int32 Kleinschaligheidsaftrek2020(Int32 Totaal) {
    return Kleinschaligheidsaftrek(Totaal, 57321, 106150, 16051, KiaBovengrens2020);
}

Int32 Kleinschaligheidsaftrek2021(Int32 Totaal) {
    return Kleinschaligheidsaftrek(Totaal, 58238, 107848, 16307, KiaBovengrens2021);
}

// The same 16307 that Kleinschaligheidsaftrek2021 uses as its fixed amount; the two have to change
// together.
void BegrensOp16307(Int32& Bedrag) { Bedrag = Kleinste(Bedrag, 16307); }

long double KiaPercentage2020(Int32 Totaal) {
    // The first bound must equal the one in Kleinschaligheidsaftrek2020, or the percentage no
    // longer fits the amount.
    return KiaPercentage(Totaal, 57321, Kleinschaligheidsaftrek2020(Totaal));
}

long double KiaPercentage2021(Int32 Totaal) {
    return KiaPercentage(Totaal, 58238, Kleinschaligheidsaftrek2021(Totaal));
}

long double EiaPercentage(Int32 Bedrag) { return Bedrag != 0 ? 45.0L : 0.0L; }
long double EiaPercentage2021(Int32 Bedrag) { return Bedrag != 0 ? 45.0L : 0.0L; }

long double MiaPercentage(std::string_view Code, Int32 Bedrag) {
    if (Bedrag == 0) return 0;
    if (Code == "1") return 36;
    if (Code == "2") return 27;
    return 13.5L;
}

// ---- Sea shipping by tonnage ----------------------------------------------------------------------

Int32 SchaalPerDuizend(Int32 Nettotonnage, Int32 GewichtBoven50000) {
    const long double x = Nettotonnage / 1000.0L;
    auto tussen = [](long double a, long double b) { return a < b ? a : b; };
    auto nietNeg = [](long double a) { return a < 0 ? 0.0L : a; };
    // The numbers 1, 9, 15 and 25 are bracket widths in thousands, with bounds at 1, 10, 25 and
    // 50. A tonnage of 30000 fills 1, 9, 15 and 5; nietNeg keeps brackets that are not reached
    // from counting negatively.
    const long double bedrag = tussen(1, x) * TonnageBedragen[0] + nietNeg(tussen(9, x - 1)) * TonnageBedragen[1] +
                               nietNeg(tussen(15, x - 10)) * TonnageBedragen[2] +
                               nietNeg(tussen(25, x - 25)) * TonnageBedragen[3] +
                               nietNeg(x - 50) * GewichtBoven50000;
    // A tonnage as a file may hold it gives a rate within 32 bits.
    return Binnen32Bits(bedrag + 0.0001L);
}

Int32 BedragPerDuizendVoorPeriode(std::string_view Code, Int32 Nettotonnage, std::string_view Periode,
                                  Int32& Dagen, Int32& CentPerDag) {
    // Affects only the tonnage above 50000; below that the code makes no difference.
    const Int32 gewicht = Code == "x" ? 50 : 227;
    Dagen = DagenVanPeriode2020(Periode);
    CentPerDag = SchaalPerDuizend(Nettotonnage, gewicht);
    // Dagen and CentPerDag are already filled here, so the caller also gets the day rate for a
    // period without days.
    if (Dagen == 0) return 0;
    return Binnen32Bits(static_cast<long double>(Dagen) * CentPerDag / 100);
}

// ---- Small functions ------------------------------------------------------------------------------

bool BovenDrempel2500(Int32 A, Int32 B, Int32 C) { return A > 0 || B >= 2500 || C >= 2500; }

Int32 NulOnder2500(Int32 Bedrag) { return Bedrag < 2500 ? 0 : Bedrag; }

Int32 AfbouwTot1882(Int32 Bedrag) {
    if (Bedrag < 0 || Bedrag > 1882) return 0;
    if (Bedrag <= 1345) return Bedrag;
    // Above 1345 the amount shrinks by 2.5 for each extra euro: 1500 gives 383 * 2.5 = 957.5,
    // rounded up to 958, and 1882 still gives 3.
    return Kleinste(Kleinste(1345, Bedrag), truncNudge((1883 - Bedrag) * 2.5L, 0.9999L));
}

Int32 TachtigProcent(Int32 Bedrag) { return truncNudge(Bedrag * 0.8L, 0.9999L); }

// Sets off B against A as far as A reaches: 300 against 500 gives 300 with a Rest of 200. A
// negative A offsets nothing, and the result plus Rest is always B.
Int32 BeperkTotNul(Int32 A, Int32 B, Int32& Rest) {
    const Int32 r = NietNegatief(Kleinste(B, NietNegatief(A)));
    Rest = ck::sub(B, r);
    return r;
}

// Reduces A by B in proportion to what C leaves of it: 1000, 250 and 500 give 0.5 * 750 = 375. The
// first test also keeps a zero A out of the division.
Int32 RestNaAftrek(Int32 A, Int32 B, Int32 C) {
    if (A == 0 || A < C || A < B) return 0;
    if (B == 0) return ck::sub(A, C);
    if (C == 0) return ck::sub(A, B);
    return ck::trunc(static_cast<long double>(ck::sub(A, C)) / A * ck::sub(A, B));
}

// True means the number does not fit: it needs the given letter followed by nine digits. The
// length test comes first so that no character outside the text is read.
bool MeldingsnummerAfwijkend(std::string_view Tekst, char Letter) {
    if (Tekst.size() != 10 || Tekst[0] != Letter) return true;
    for (size_t i = 1; i < 10; ++i)
        if (Tekst[i] < '0' || Tekst[i] > '9') return true;
    return false;
}
