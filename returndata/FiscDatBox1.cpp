// Box 1 tax by bracket, the national-insurance premiums and the tax credits of 2020.
#include <cmath>

#include "foundation/Datums.h"
#include "platform/rt/Rounding.h"
#include "returndata/FiscDat.h"

using rt::truncNudge;
namespace ck = rt::checked;

// ---- Box 1 and rates ------------------------------------------------------------------------------

Int32 GrensToptarief() { return ck::add(EersteSchijfGrens, TweedeSchijfBreedte); }

Int32 GrensEersteSchijf(Int32 Leeftijd) { return Leeftijd > 73 ? EersteSchijfGrensVoor1946 : EersteSchijfGrens; }

// 34712 is the limit for both birth groups here.
long double MarginaalTarief(Int32 Inkomen, bool ZonderAow) {
    if (Inkomen > 68507) return 49.5L;
    if (Inkomen > 34712) return 37.35L;
    if (ZonderAow) return 19.45L;
    return 37.35L;
}

long double Toptarief() { return 49.5L; }

Int32 BerekenBelastingBox1(Int32 Inkomen, Int32 Leeftijd, Int32& Bedrag1, Int32& Bedrag2, Int32& Bedrag3,
                           Int32& Belasting1, Int32& Belasting2, Int32& Belasting3) {
    Inkomen = NietNegatief(Inkomen);
    const bool voor1946 = Leeftijd > 73;
    const Int32 l1 = voor1946 ? EersteSchijfGrensVoor1946 : EersteSchijfGrens;
    const Int32 w2 = voor1946 ? TweedeSchijfBreedteVoor1946 : TweedeSchijfBreedte;
    Bedrag1 = Kleinste(Inkomen, l1);
    Belasting1 = truncNudge(Bedrag1 * 0.097L, 0.0001L);
    Bedrag2 = NietNegatief(Kleinste(ck::sub(Inkomen, l1), w2));
    Belasting2 = truncNudge(Bedrag2 * 0.3735L, 0.0001L);
    Bedrag3 = NietNegatief(ck::sub(ck::sub(Inkomen, l1), w2));
    Belasting3 = truncNudge(Bedrag3 * 0.495L, 0.0001L);
    return ck::add(ck::add(Belasting1, Belasting2), Belasting3);
}

Int32 DeelInToptarief(Int32 Bedrag, Int32 Maximum) {
    return NietNegatief(Kleinste(NietNegatief(ck::sub(ck::sub(Bedrag, 34712), 33795)), Maximum));
}

Int32 Aftrekbeperking(Int32 Inkomen, Int32 Aftrekposten, Int32& DeelBoven, Int32& Beperkt) {
    Aftrekposten = NietNegatief(Aftrekposten);
    DeelBoven = NietNegatief(ck::sub(ck::add(Inkomen, Aftrekposten), 68507));
    Beperkt = Kleinste(Aftrekposten, DeelBoven);
    return truncNudge(Beperkt * 0.035L, 0.0001L);
}

Int32 VijfenveertigProcent(Int32 Bedrag) { return truncNudge(static_cast<long double>(Bedrag) * 45 / 100, 0.0001L); }

void TariefTekst(Int32 /*EersteSchijf*/, Int32 TweedeSchijf, Int32 TopSchijf, AnsiString& Tekst) {
    Tekst = "9,70%";
    if (TweedeSchijf > 0) Tekst = "37,35%";
    if (TopSchijf > 0) Tekst = "49,50%";
}

AnsiString Tarief20Tekst() { return FloatMetPunten(4, 2, 20.0); }
AnsiString Tarief970Tekst() { return FloatMetPunten(4, 2, 9.7); }
AnsiString Tarief3735Tekst() { return FloatMetPunten(4, 2, 37.35); }
AnsiString Tarief4950Tekst() { return FloatMetPunten(4, 2, 49.5); }

// ---- Premiums -------------------------------------------------------------------------------------

namespace {

// A percentage times a fraction, rounded down to two decimals; the result is a 64-bit real.
double PercentageMaalFractie(long double Percentage, long double Fractie) {
    return static_cast<double>(std::trunc(Percentage * Fractie * 100 + 0.0001L) / 100);
}

// a / b when both have the same sign, limited to [0, 1]; 0 otherwise.
long double FractieVanDagen(Int32 a, Int32 b) {
    if (!((a > 0 && b > 0) || (a < 0 && b < 0))) return 0;
    const long double f = static_cast<long double>(a) / b;
    return f > 1 ? 1 : (f < 0 ? 0 : f);
}

// The premium computations of one call; each writes the out percentages it uses.
struct TPremies {
    long double FractieAow = 1, FractieAnw = 1, FractieWlz = 1;
    double& AowPerc;
    double& AnwPerc;
    double& WlzPerc;

    // AOW at its fraction with the ANW and Wlz percentages fixed, rounded down, not below zero.
    Int32 Gecombineerd(Int32 Grondslag) {
        AowPerc = PercentageMaalFractie(17.9L, FractieAow);
        AnwPerc = 0.1;
        WlzPerc = 9.65;
        return NietNegatief(truncNudge(Grondslag * (AowPerc + 0.1L + 9.65L) / 100, 0.0001L));
    }
    long double AowAnw(Int32 Grondslag) {
        AowPerc = PercentageMaalFractie(17.9L, FractieAow);
        AnwPerc = PercentageMaalFractie(0.1L, FractieAnw);
        return NietNegatief(Grondslag) * (static_cast<long double>(AowPerc) + AnwPerc) / 100;
    }
    long double Wlz(Int32 Grondslag) {
        WlzPerc = PercentageMaalFractie(9.65L, FractieWlz);
        return NietNegatief(Grondslag) * static_cast<long double>(WlzPerc) / 100;
    }
};

}  // namespace

long double AowJaarfractie(Int32 AowLeeftijd, Int32 Maand, std::string_view Datum) {
    if (AowLeeftijd > 64) return 0;
    if (AowLeeftijd != 64 || Maand == 0) return 1;
    const Int32 c = Grootste(ck::sub(Maand, 1), 0);
    Int32 d = 360;
    if (Datum.size() == 8 && Datum.substr(4, 4) == "2020") {
        d = DagenInPeriode(AnsiString("0101-") + AnsiString(Datum.substr(0, 4)));
        if (d == 0) d = 360;
    }
    const long double f = static_cast<long double>(c) * 30 / d;
    return f > 1 ? 1 : (f < 0 ? 0 : f);
}

Int32 BerekenBelastingEnPremie(Int32 Inkomen, Int32 Uitgezonderd, Int32 LeeftijdSchijf, Int32 LeeftijdAow,
                               Int32 Maanden, Int32 SoortAowAnw, Int32 SoortWlz, std::string_view Datum,
                               std::string_view PeriodeAowAnw, std::string_view PeriodeWlz, Int32 DagenAow,
                               Int32 DagenAnw, Int32 DagenWlz, Int32 DagenPeriode, double& AowPercentage,
                               double& AnwPercentage, double& WlzPercentage, Int32& MaximalePremie,
                               Int32& WlzPremie, Int32& PremieInkomenAowAnw, Int32& PremieInkomenWlz,
                               Int32& PremiegrensAowAnw, Int32& PremiegrensWlz, Int32& GrondslagAowAnw,
                               Int32& GrondslagWlz) {
    Inkomen = NietNegatief(Inkomen);
    PremieInkomenAowAnw = Inkomen;
    PremieInkomenWlz = Inkomen;
    PremiegrensAowAnw = GrensEersteSchijf(LeeftijdSchijf);
    PremiegrensWlz = PremiegrensAowAnw;

    TPremies p{1, 1, 1, AowPercentage, AnwPercentage, WlzPercentage};
    if (LeeftijdAow >= 64) p.FractieAow = AowJaarfractie(LeeftijdAow, Maanden, Datum);

    MaximalePremie = p.Gecombineerd(PremiegrensAowAnw);
    WlzPremie = truncNudge(p.Wlz(Kleinste(Inkomen, PremiegrensWlz)), 0.0001L);

    if (SoortAowAnw == PremieHeelJaar && SoortWlz == PremieHeelJaar) {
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
        PremieInkomenAowAnw = NietNegatief(ck::sub(Inkomen, Uitgezonderd));
        PremiegrensAowAnw = grensVoorPeriode(PeriodeAowAnw);
        if (LeeftijdAow == 64 || DagenAow < DagenPeriode) p.FractieAow = FractieVanDagen(DagenAow, DagenPeriode);
        if (DagenAnw < DagenPeriode) p.FractieAnw = FractieVanDagen(DagenAnw, DagenPeriode);
    } else if (SoortAowAnw == PremieGeen) {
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
    MaximalePremie = truncNudge(p.AowAnw(PremiegrensAowAnw) + p.Wlz(PremiegrensWlz), 0.0001L);
    return truncNudge(p.AowAnw(GrondslagAowAnw) + p.Wlz(GrondslagWlz), 0.0001L);
}

// ---- Tax credits ----------------------------------------------------------------------------------

Int32 ArbeidskortingAfbouwgrens() { return 34954; }
Int32 AlgemeneHeffingskortingAfbouwgrens() { return 20711; }
Int32 MaxAlgemeneHeffingskorting() { return AlgemeneHeffingskortingMaximum; }
long double AlgemeneHeffingskortingAfbouwPercentage() { return 5.672L; }
long double ArbeidskortingAfbouwPercentage() { return 6.0L; }
Int32 Ouderenkorting() { return OuderenkortingBedrag; }
Int32 OuderenkortingGrens() { return OuderenkortingInkomensgrens; }
AnsiString VijftienTekst() { return "15"; }
Int32 ArbeidskortingMaximum() { return ArbeidskortingMaximumBedrag; }

Int32 ArbeidskortingMaximumMetPercentage(long double& PercentageStap2) {
    PercentageStap2 = 28.812L;
    return ArbeidskortingMaximumBedrag;
}

Int32 AlgemeneHeffingskorting(Int32 Inkomen, Int32& Afbouw) {
    Afbouw = 0;
    if (Inkomen > 20711)
        Afbouw = Kleinste(truncNudge(ck::sub(Inkomen, 20711) * 0.05672L, 0.001L), AlgemeneHeffingskortingMaximum);
    return ck::sub(AlgemeneHeffingskortingMaximum, Afbouw);
}

Int32 Arbeidskorting(Int32 Inkomen, Int32 Maximum, Int32& Afbouw) {
    Int32 k = Kleinste(NietNegatief(truncNudge(Inkomen * 0.02812L, 0.999L)), ArbeidskortingStap1Maximum);
    k = Kleinste(ck::add(k, truncNudge(NietNegatief(ck::sub(Inkomen, ArbeidskortingStap2Drempel)) * 0.28812L, 0.999L)),
                 ArbeidskortingStap2Maximum);
    k = Kleinste(ck::add(k, truncNudge(NietNegatief(ck::sub(Inkomen, ArbeidskortingStap3Drempel)) * 0.01656L, 0.999L)),
                 ArbeidskortingMaximumBedrag);
    Afbouw = 0;
    if (Inkomen > 34954)
        Afbouw = Kleinste(ck::trunc(ck::sub(Inkomen, 34954) * 0.06L), ArbeidskortingMaximumBedrag);
    return ck::sub(Kleinste(k, Maximum), Afbouw);
}

Int32 MaxArbeidskorting(Int32 Leeftijd, Int32 Maand) {
    const Int32 m = ArbeidskortingMaximumBedrag;
    if (Leeftijd < 64 || (Leeftijd == 64 && Maand == 0)) return m;
    if (Leeftijd > 64) return ck::sub(m, ck::trunc(m * 17.9L / 37.35L));
    return ck::sub(m, ck::trunc(m * 17.9L / 37.35L * ck::sub(12, Maand) / 12));
}

Int32 CombinatiekortingVolgens(Int32 Inkomen, Int32 Extra, Int32 Drempel, Int32 Basis, long double Percentage,
                               Int32 Maximum) {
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
    return NietNegatief(ck::sub(Bedrag, ck::trunc(ck::sub(Inkomen, Inkomensgrens) * 0.15L)));
}

Int32 OuderenkortingBerekend(Int32 Inkomen) {
    return OuderenkortingVolgens(Inkomen, OuderenkortingInkomensgrens, OuderenkortingBedrag);
}

Int32 Levensloopkorting(Int32 Opgenomen, Int32 EerderGebruikt, Int32 Jaren) {
    return NietNegatief(
        Kleinste(Opgenomen, NietNegatief(ck::sub(ck::mul(Jaren, LevensloopkortingPerJaar), EerderGebruikt))));
}

Int32 GroenBeleggenKorting(Int32 Bedrag) { return truncNudge(NietNegatief(Bedrag) * 0.007L, 0.9999L); }

Int32 TwintigProcent(Int32 Bedrag) { return truncNudge(Bedrag * 0.2L, 0.9999L); }

Int32 TwintigProcentTotDatum(Int32 Bedrag, std::string_view Geboortedatum, Int32& Vlag) {
    if (DatumEerder(Geboortedatum, "01011963")) {
        Vlag = 0;
        return Bedrag;
    }
    Vlag = 1;
    return truncNudge(Bedrag * 0.2L, 0.9999L);
}

Int32 VerdeelOverDrempel(Int32 A, Int32 Drempel, Int32 Grens, Int32 Afgetrokken, Int32& Overschot) {
    const Int32 x = NietNegatief(ck::sub(A, Drempel));
    Overschot = NietNegatief(ck::sub(x, Grens));
    return NietNegatief(ck::sub(Kleinste(Grens, x), Afgetrokken));
}

namespace {

// The split ratios, stored as the real quotients of the rates: tax 9.70, AOW 17.90, ANW 0.10 and Wlz
// 9.65 of the first-bracket rate 37.35, or of 19.45 for the credits of persons above state-pension age.
constexpr long double kBelasting3735 = 0.2597054886211513L;   // 9.70 / 37.35
constexpr long double kAowAnw3735 = 0.4819277108433735L;      // 18.00 / 37.35
constexpr long double kAow3735 = 0.47925033467202144L;        // 17.90 / 37.35
constexpr long double kAnw3735 = 0.002677376171352075L;       // 0.10 / 37.35
constexpr long double kWlz3735 = 0.2583668005354752L;         // 9.65 / 37.35
constexpr long double kBelasting1945 = 0.4987146529562982L;   // 9.70 / 19.45
constexpr long double kAnw1945 = 0.005141388174807198L;       // 0.10 / 19.45
constexpr long double kWlz1945 = 0.4961439588688946L;         // 9.65 / 19.45

void KopieerToegepast(std::array<long double, 11>& r) {
    r[hkPremie] = r[hkTotaal] - r[hkBelasting];
    r[hkToegepastAow] = r[hkAow];
    r[hkToegepastAnw] = r[hkAnw];
    r[hkToegepastWlz] = r[hkWlz];
    r[hkToegepastBelasting] = r[hkBelasting];
}

void SplitsRij(std::array<long double, 11>& r, bool BovenAowLeeftijd) {
    const long double t = r[hkTotaal];
    if (BovenAowLeeftijd) {
        r[hkBelasting] = t * kBelasting1945;
        r[hkAnw] = t * kAnw1945;
        r[hkAowAnw] = t * kAnw1945;
        r[hkWlz] = t * kWlz1945;
        r[hkAow] = 0;
    } else {
        r[hkBelasting] = t * kBelasting3735;
        r[hkAowAnw] = t * kAowAnw3735;
        r[hkAow] = t * kAow3735;
        r[hkAnw] = t * kAnw3735;
        r[hkWlz] = t * kWlz3735;
    }
    KopieerToegepast(r);
}

// Rows 15 and 16: the 37.35 ratios, each part rounded to a whole euro.
void SplitsRijInEuros(std::array<long double, 11>& r) {
    const long double t = r[hkTotaal];
    auto euro = [](long double x) { return static_cast<long double>(truncNudge(x, 0.5L)); };
    r[hkBelasting] = euro(t * kBelasting3735);
    r[hkAowAnw] = euro(t * kAowAnw3735);
    r[hkAow] = euro(t * kAow3735);
    r[hkAnw] = euro(t * kAnw3735);
    r[hkWlz] = euro(t * kWlz3735);
    KopieerToegepast(r);
}

}  // namespace

namespace {

// Everything the credits are made of: the arguments that are read and the constants of the year. The
// record is a function of these alone, so a record made for the same inputs is handed out again: the
// recalculation asks for the credits of each person and variant several times per run (and again on
// the next run) with the same amounts, and making the record is mostly slow long double work.
struct TKortingInvoer {
    std::array<Int32, 27> Getallen{};
    long double CombinatiePercentage = 0;
    bool operator==(const TKortingInvoer&) const = default;
};

struct TKortingGeheugen {
    struct TRegel {
        bool Gevuld = false;
        TKortingInvoer Invoer;
        THeffingskortingRecord Record{};
    };
    // A run asks for some six to twelve distinct inputs (two persons, three variants, and the rounds that
    // change an income); the oldest is replaced first.
    std::array<TRegel, 16> Regels{};
    std::size_t Volgende = 0;

    const THeffingskortingRecord* Zoek(const TKortingInvoer& invoer) const {
        for (const TRegel& r : Regels)
            if (r.Gevuld && r.Invoer == invoer) return &r.Record;
        return nullptr;
    }

    void Bewaar(const TKortingInvoer& invoer, const THeffingskortingRecord& record) {
        TRegel& r = Regels[Volgende];
        Volgende = (Volgende + 1) % Regels.size();
        r.Gevuld = true;
        r.Invoer = invoer;
        r.Record = record;
    }
};
TKortingGeheugen KortingGeheugen;

void MaakHeffingskortingen(THeffingskortingRecord& Record, Int32 Arbeidsinkomen, Int32 ExtraCombinatie,
                           Int32 InkomenOuderen, Int32 Leeftijd, Int32 GroenBedrag, Int32 BereiktInJaar,
                           Int32 LevensloopOpgenomen, Int32 LevensloopEerder, Int32 LevensloopJaren,
                           Int32 InkomenAlgemeen, bool Combinatie, bool AlleenstaandeOuderen,
                           bool Jonggehandicapt) {
    for (auto& rij : Record) rij.fill(0);
    const Int32 m = ArbeidskortingMaximumBedrag;
    Int32 afbouw = 0;

    Record[hkrAlgemeen][hkTotaal] = AlgemeneHeffingskorting(InkomenAlgemeen, afbouw);
    Record[hkrAfbouwAlgemeen][hkTotaal] = afbouw;
    Record[hkrArbeid][hkTotaal] = Arbeidskorting(Arbeidsinkomen, m, afbouw);
    Record[hkrAfbouwArbeid][hkTotaal] = afbouw;
    Record[hkrLevensloop][hkTotaal] = Levensloopkorting(LevensloopOpgenomen, LevensloopEerder, LevensloopJaren);
    if (Combinatie) Record[hkrCombinatie][hkTotaal] = Combinatiekorting(Arbeidsinkomen, ExtraCombinatie);
    if (Leeftijd < 64 && Jonggehandicapt) Record[hkrJonggehandicapten][hkTotaal] = JonggehandicaptenkortingBedrag;
    if (Leeftijd >= 64) {
        Record[hkrOuderen][hkTotaal] = OuderenkortingBerekend(InkomenOuderen);
        if (AlleenstaandeOuderen) Record[hkrAlleenstaandeOuderen][hkTotaal] = AlleenstaandeOuderenkortingBedrag;
        if (Leeftijd == 64 && BereiktInJaar == 0) {
            Record[hkrOuderen][hkTotaal] = 0;
            Record[hkrAlleenstaandeOuderen][hkTotaal] = 0;
        }
    }
    Record[hkrMaxArbeid][hkTotaal] = m;
    if (Record[hkrArbeid][hkTotaal] > m) Record[hkrArbeid][hkTotaal] = m;
    Record[hkrGroen][hkTotaal] = GroenBeleggenKorting(GroenBedrag);

    for (int rij = 0; rij <= hkrLevensloop; ++rij) {
        const bool ouderen = rij == hkrOuderen || rij == hkrAlleenstaandeOuderen || rij == hkrGroen ||
                             rij == hkrLevensloop;
        SplitsRij(Record[rij], ouderen);
    }
    // Row 14 holds the sums of the part fields of rows 0-12.
    for (int veld = hkBelasting; veld <= hkToegepastBelasting; ++veld) {
        long double som = 0;
        for (int rij = 0; rij <= hkrLevensloop; ++rij) som += Record[rij][veld];
        Record[hkrTotalen][veld] = som;
    }
    SplitsRijInEuros(Record[hkrAfbouwArbeid]);
    SplitsRijInEuros(Record[hkrMaxArbeid]);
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
    const TKortingInvoer invoer{
        {Arbeidsinkomen, ExtraCombinatie, InkomenOuderen, Leeftijd, GroenBedrag, BereiktInJaar,
         LevensloopOpgenomen, LevensloopEerder, LevensloopJaren, InkomenAlgemeen, Combinatie ? 1 : 0,
         AlleenstaandeOuderen ? 1 : 0, Jonggehandicapt ? 1 : 0, AlgemeneHeffingskortingMaximum,
         ArbeidskortingStap1Maximum, ArbeidskortingStap2Drempel, ArbeidskortingStap2Maximum,
         ArbeidskortingStap3Drempel, ArbeidskortingMaximumBedrag, CombinatiekortingDrempel, CombinatiekortingBasis,
         CombinatiekortingMaximum, JonggehandicaptenkortingBedrag, OuderenkortingInkomensgrens,
         OuderenkortingBedrag, AlleenstaandeOuderenkortingBedrag, LevensloopkortingPerJaar},
        CombinatiekortingPercentage};
    if (const THeffingskortingRecord* bewaard = KortingGeheugen.Zoek(invoer); bewaard) {
        Record = *bewaard;
        return;
    }
    MaakHeffingskortingen(Record, Arbeidsinkomen, ExtraCombinatie, InkomenOuderen, Leeftijd, GroenBedrag,
                          BereiktInJaar, LevensloopOpgenomen, LevensloopEerder, LevensloopJaren, InkomenAlgemeen,
                          Combinatie, AlleenstaandeOuderen, Jonggehandicapt);
    KortingGeheugen.Bewaar(invoer, Record);
}

void BeperkHeffingskortingen(Int32 Bedrag, THeffingskortingRecord& Record) {
    auto& r = Record[hkrArbeid];
    const long double s = r[hkToegepastBelasting] + r[hkToegepastAow] + r[hkToegepastAnw] + r[hkToegepastWlz];
    if (s > 0 && Bedrag < s) {
        for (int veld : {hkToegepastBelasting, hkToegepastAow, hkToegepastAnw, hkToegepastWlz})
            r[veld] = Bedrag * (r[veld] / s);
    }
    long double som = 0;
    for (int rij = 0; rij <= hkrLevensloop; ++rij) som += Record[rij][hkBelasting];
    Record[hkrTotalen][hkBelasting] = som;
}
