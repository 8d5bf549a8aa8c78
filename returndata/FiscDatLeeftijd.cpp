// Ages, the state-pension age, 30/360 periods, the study grant and the annual-premium room of 2020.
#include <algorithm>
#include <array>
#include <cctype>

#include "foundation/Datums.h"
#include "foundation/Getallen.h"
#include "platform/rt/Rounding.h"
#include "returndata/FiscDat.h"

using rt::truncNudge;
namespace ck = rt::checked;

namespace {

// A text of digits read as a whole number; false when it is not one.
bool LeesGetal(std::string_view Tekst, Int32& Getal) {
    // A date's parts are two or four digits: read in line, as the general parse would read them.
    if (!Tekst.empty() && Tekst.size() <= 4 &&
        std::all_of(Tekst.begin(), Tekst.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        Int32 g = 0;
        for (char c : Tekst) g = g * 10 + (c - '0');
        Getal = g;
        return true;
    }
    Int32 g = 0;
    if (!StrNaarInt(Tekst, g)) return false;
    Getal = g;
    return true;
}

const TAowLeeftijd* AowVanJaar(Int32 Jaar) {
    if (Jaar < AowTabelEersteJaar || Jaar > AowTabelLaatsteJaar) return nullptr;
    return &AowLeeftijdTabel[static_cast<size_t>(Jaar - AowTabelEersteJaar)];
}

Int32 PremieruimteIndex(Int32 Jaar) {
    return ck::index(static_cast<Int64>(Jaar) - PremieruimteEersteJaar, 0,
                     PremieruimteLaatsteJaar - PremieruimteEersteJaar);
}

}  // namespace

// ---- Ages and dates -------------------------------------------------------------------------------

bool GeldigeGeboortedatum(std::string_view Datum) { return Datum.size() == 8 && IsGeldigeDatum(Datum); }

bool BruikbareGeboortedatum(std::string_view Datum) { return LeeftijdOpEenJanuari(Datum, 2020) >= -1; }

Int32 LeeftijdOpEenJanuari(std::string_view Datum, Int32 Jaar) {
    Int32 geboortejaar = 0;
    if (Datum.size() != 8 || !LeesGetal(Datum.substr(4, 4), geboortejaar)) return -3;
    // The year alone would age a date that cannot be (00-00-1950, 31-02-2020): it has no age, as no date has.
    if (!GeldigeGeboortedatum(Datum)) return -2;
    if (geboortejaar > Jaar || geboortejaar < static_cast<Int64>(Jaar) - 120) return -2;
    return ck::sub(ck::sub(Jaar, geboortejaar), 1);
}

void DatumSplits(std::string_view Datum, Int32& Jaar, Int32& Maand, Int32& Dag) {
    Jaar = 0;
    Maand = 0;
    Dag = 0;
    if (Datum.size() != 8) return;
    if (!LeesGetal(Datum.substr(4, 4), Jaar)) return;
    if (!LeesGetal(Datum.substr(2, 2), Maand)) return;
    LeesGetal(Datum.substr(0, 2), Dag);
}

namespace {

// A date's parts as DatumSplits gives them.
struct TDatumDelen {
    Int32 Jaar = 0, Maand = 0, Dag = 0;
};

TDatumDelen LeesDatumDelen(std::string_view Datum) {
    TDatumDelen d;
    DatumSplits(Datum, d.Jaar, d.Maand, d.Dag);
    return d;
}

// The parts of "0101" + the year's text, without making and reading the text: a year of four
// characters (-999..-100 or 1000..9999) gives 1 January, any other the empty date.
TDatumDelen EenJanuariDelen(Int32 Jaar) {
    if ((Jaar >= 1000 && Jaar <= 9999) || (Jaar >= -999 && Jaar <= -100)) return {Jaar, 1, 1};
    return {};
}

void DatumVerschilDelen(TDatumDelen Van, TDatumDelen Tot, Int32& Jaren, Int32& Maanden, Int32& Dagen) {
    const Int32 j1 = Van.Jaar, m1 = Van.Maand, d1 = Van.Dag;
    Int32 j2 = Tot.Jaar, m2 = Tot.Maand, d2 = Tot.Dag;
    // An equal day borrows a month: 15 March to 15 July is 3 months and 30 days.
    if (d2 <= d1) {
        d2 += 30;
        m2 -= 1;
    }
    Dagen = d2 - d1;
    if (m2 < m1) {
        m2 += 12;
        j2 -= 1;
    }
    Maanden = m2 - m1;
    Jaren = ck::sub(j2, j1);
}

}  // namespace

void DatumVerschil(std::string_view Van, std::string_view Tot, Int32& Jaren, Int32& Maanden, Int32& Dagen) {
    DatumVerschilDelen(LeesDatumDelen(Van), LeesDatumDelen(Tot), Jaren, Maanden, Dagen);
}

bool AowBereikt(Int32 Jaar, Int32 Jaren, Int32 Maanden) {
    const TAowLeeftijd* aow = AowVanJaar(Jaar);
    if (!aow) return false;
    return Jaren > aow->Jaren || (Jaren == aow->Jaren && Maanden >= aow->Maanden);
}

// Shifts an age so that the year's state-pension age reads 65. The decrements from 2018 and from 2024
// do not depend on the months.
Int32 AowGenormaliseerd(Int32 Jaren, Int32 Maanden, Int32 Jaar) {
    const TAowLeeftijd* aow = AowVanJaar(Jaar);
    if (!aow || Jaren < 60) return Jaren;
    Int32 r = Jaren;
    if (Maanden < aow->Maanden) --r;
    if (Jaar >= 2018) --r;
    if (Jaar >= 2024) --r;
    return r;
}

bool AowLeeftijdBereikt(std::string_view Geboortedatum, std::string_view Peildatum, Int32 Jaar, Int32& Maand,
                        Int32& Leeftijd) {
    Maand = 0;
    Leeftijd = -3;
    // A birth date that is missing, cannot be or lies too long ago gives no age: the difference from year 0 (or
    // from 1800) would make its person ages past the state-pension age.
    if (!BruikbareGeboortedatum(Geboortedatum)) return false;
    // The birth date is read once: the annual-room steps ask this for seven years per person.
    const TDatumDelen geboren = LeesDatumDelen(Geboortedatum);
    Int32 jaren, maanden, dagen;
    DatumVerschilDelen(geboren, EenJanuariDelen(Jaar), jaren, maanden, dagen);
    if (Jaar < 2012) {
        Leeftijd = jaren;
        Maand = maanden;
        return jaren == 64;
    }
    if (AowBereikt(ck::sub(Jaar, 1), jaren, maanden)) {
        Leeftijd = jaren;
        return false;
    }
    Leeftijd = AowGenormaliseerd(jaren, maanden, Jaar);
    if (Peildatum.size() == 8 && Peildatum.substr(4, 4) == IntNaarStr(Jaar))
        DatumVerschilDelen(geboren, LeesDatumDelen(Peildatum), jaren, maanden, dagen);
    else
        DatumVerschilDelen(geboren, EenJanuariDelen(ck::add(Jaar, 1)), jaren, maanden, dagen);
    if (!AowBereikt(Jaar, jaren, maanden)) return false;
    Maand = AowVanJaar(Jaar)->Maanden + geboren.Maand;
    if (Maand > 12) Maand -= 12;
    return true;
}

Int32 MaandIn2020(std::string_view Datum) {
    if (Datum.size() != 8 || Datum.substr(4, 4) != "2020") return 0;
    return StrNaarIntOfNul(Datum.substr(2, 2));
}

void LeeftijdTekst(std::string_view Geboortedatum, AnsiString& Tekst) {
    const Int32 leeftijd = LeeftijdOpEenJanuari(Geboortedatum, 2020);
    if (leeftijd == -3)
        Tekst.clear();
    else if (leeftijd == -2)
        Tekst = "Foutieve datum";
    else if (leeftijd == -1)
        Tekst = "Geboren in 2020";
    else
        Tekst = "Leeftijd op 01-01-2020 is " + IntNaarStr(leeftijd) + " jaar";
}

// ---- Periods --------------------------------------------------------------------------------------

namespace {

// ddmm of a period followed by 2020, made on the stack: the periods are counted many times per
// recalculation.
std::array<char, 8> DatumIn2020(std::string_view Ddmm) {
    std::array<char, 8> d{'0', '0', '0', '0', '2', '0', '2', '0'};
    std::copy(Ddmm.begin(), Ddmm.end(), d.begin());
    return d;
}

std::string_view DatumTekst(const std::array<char, 8>& d) { return {d.data(), d.size()}; }

}  // namespace

Int32 DagenInPeriodeVanJaar(std::string_view Periode, Int32 Jaar) {
    std::array<char, 8> cijfers{};
    if (!PeriodeCijfers(Periode, cijfers)) return 0;
    const auto getal = [&cijfers](std::size_t i) { return (cijfers[i] - '0') * 10 + (cijfers[i + 1] - '0'); };
    const Int32 db = getal(0), mb = getal(2), de = getal(4), me = getal(6);
    if (mb < 1 || mb > 12 || me < 1 || me > 12 || db < 1 || de < 1 || db > DagenInMaand(mb, Jaar) ||
        de > DagenInMaand(me, Jaar))
        return 0;
    if (me < mb) return 0;
    // The 31st alone: the count would give it none, as it gives a begin on the 31st none of its month.
    if (me == mb && db == 31 && de == 31) return 1;
    const Int32 eind = de == DagenInMaand(me, Jaar) ? 30 : de;
    return NietNegatief((me - mb) * 30 + eind - db + 1);
}

Int32 DagenInPeriode(std::string_view Periode) { return DagenInPeriodeVanJaar(Periode, 2020); }

double JaarfractiePeriodeVanJaar(std::string_view Periode, Int32 Jaar) {
    if (Periode == "0101-3112") return 1.0;
    if (Periode.empty()) return 0;
    const double f = DagenInPeriodeVanJaar(Periode, Jaar) / 360.0;
    return f > 1 ? 1.0 : f;
}

double JaarfractiePeriode(std::string_view Periode) { return JaarfractiePeriodeVanJaar(Periode, 2020); }

AnsiString PeriodeVoorMaand(Int32 Maand, Int32 Jaar) {
    if (Maand <= 1 || Maand > 12) return {};
    const Int32 m = Maand - 1;
    return "0101-" + IntMetVoorloopnullen(DagenInMaand(m, Jaar), 2) + IntMetVoorloopnullen(m, 2);
}

Int32 DagenVanPeriode2020(std::string_view Periode) {
    if (Periode.size() != 9) return 0;
    const Int32 begin = DatumNaarDagnummer(DatumTekst(DatumIn2020(Periode.substr(0, 4))));
    const Int32 einde = DatumNaarDagnummer(DatumTekst(DatumIn2020(Periode.substr(5, 4))));
    return Kleinste(NietNegatief(ck::add(ck::sub(einde, begin), 1)), 366);
}

Int32 DagenIn2020(std::string_view PeriodeA, std::string_view PeriodeB) {
    return Grootste(366 - KalenderdagenInPeriode(PeriodeB, "2020"), KalenderdagenInPeriode(PeriodeA, "2020"));
}

// ---- Study grant ----------------------------------------------------------------------------------

void OpleidingTekst(std::string_view Code, AnsiString& Tekst) { Tekst = Code == "m" ? "MBO" : "HBO/WO"; }

Int32 MaandenTussen(std::string_view Begin, std::string_view Einde) {
    if (Begin.size() != 8 || Einde.size() != 8) return 0;
    Int32 jb, mb, db, je, me, de;
    DatumSplits(Begin, jb, mb, db);
    DatumSplits(Einde, je, me, de);
    if (je > jb + 1 || je < jb) return 0;
    if (je == jb) return NietNegatief(me - mb + 1);
    return NietNegatief(me + 12 - mb + 1);
}

Int32 StudiejaarControle(Int32 Jaar, std::string_view Begin, std::string_view Einde, std::string_view Code) {
    if (Jaar == 0) return 0;
    const bool mbo = Code == "m";
    const AnsiString jaarBegin = (mbo ? "0108" : "0109") + IntNaarStr(Jaar);
    const AnsiString jaarEinde = (mbo ? "3107" : "3108") + IntNaarStr(ck::add(Jaar, 1));
    if (DatumEerder(Begin, jaarBegin)) return 1;
    if (DatumEerder(jaarEinde, Einde)) return 2;
    return 0;
}

void BepaalCategorieNaarJaar(TStudieRij& Rij) {
    Rij.Bedrag = 0;
    Rij.JaarSuffix.clear();
    Rij.Categorie = 0;
    Rij.Maanden = 0;
    if (!Rij.Begindatum.empty() && !Rij.Einddatum.empty()) Rij.Maanden = MaandenTussen(Rij.Begindatum, Rij.Einddatum);
    if (Rij.Maanden == 0 || Rij.Code.empty()) return;
    if (Rij.Studiejaar < 2009) {
        Rij.Categorie = 3;
    } else if (Rij.Studiejaar > 2014) {
        Rij.Categorie = 4;
    } else {
        Rij.JaarSuffix = "/" + IntNaarStr(ck::add(Rij.Studiejaar, 1));
        Rij.Categorie = StudiejaarControle(Rij.Studiejaar, Rij.Begindatum, Rij.Einddatum, Rij.Code);
        const AnsiString code = rt::upperCase(Rij.Code);
        if (code == "M")
            Rij.Bedrag = truncNudge(static_cast<long double>(Rij.Maanden) * 1693 / 12, 0.9999L);
        else if (code == "W" || code == "H")
            Rij.Bedrag = truncNudge(static_cast<long double>(Rij.Maanden) * 2443 / 12, 0.9999L);
    }
}

void InitBerekeningRecord(TStudiejaarTotaal& Rij) { Rij = TStudiejaarTotaal{}; }

// ---- Annual-premium room --------------------------------------------------------------------------

Int32 Franchise() { return FranchiseBedrag; }

Int32 PremiegrondslagVolgens(Int32 Inkomen, Int32 Franchise, Int32 Maximum) {
    // Compared first, so that no income of 32 bits reaches beyond them below the franchise.
    if (Inkomen <= Franchise) return 0;
    return Kleinste(Binnen32Bits(static_cast<long double>(Inkomen) - Franchise), Maximum);
}

Int32 Premiegrondslag(Int32 Inkomen) { return PremiegrondslagVolgens(Inkomen, FranchiseBedrag, MaximumPremiegrondslag); }

Int32 NettoNaarBruto(Int32 Bedrag, Int32 Jaar) {
    if (Jaar < 2016 || Jaar > 2020) return 0;
    const long double factor = NettoBrutoFactoren[static_cast<size_t>(Jaar - 2016)];
    if (factor == 0) return 0;
    return Binnen32Bits(Bedrag / factor);
}

Int32 BerekenJaarruimte(Int32 Leeftijd, Int32 Inkomen, Int32 NettoBijdrage, Int32 FactorA, Int32 Verminderingen,
                        Int32& FactorAVermindering, Int32& BrutoRuimte, Int32& TotaalVerminderingen,
                        Int32& NettoAlsBruto) {
    FactorAVermindering = 0;
    BrutoRuimte = 0;
    TotaalVerminderingen = 0;
    NettoAlsBruto = 0;
    if (Leeftijd >= 65) return 0;
    // A negative accrual or reduction counts as none; reductions beyond 32 bits take the whole room.
    FactorAVermindering = Binnen32Bits(NietNegatief(FactorA) * 6.27L);
    BrutoRuimte = truncNudge(Premiegrondslag(Inkomen) * 0.133L, 0.99999L);
    NettoAlsBruto = NettoNaarBruto(NietNegatief(NettoBijdrage), 2020);
    TotaalVerminderingen = Binnen32Bits(static_cast<long double>(NietNegatief(Verminderingen)) + NettoAlsBruto +
                                        FactorAVermindering);
    return NietNegatief(ck::sub(BrutoRuimte, TotaalVerminderingen));
}

void JaarruimteVanJaar(TJaarruimteRij& Rij, const TJaarruimteRij& /*ZelfdeRij*/, Int32 Jaar) {
    const Int32 i = PremieruimteIndex(Jaar);
    Rij.BeschikbareRuimte = 0;
    Rij.Franchise = PremieruimteFranchise[i];
    Rij.Premiegrondslag = PremiegrondslagVolgens(Rij.Inkomen, Rij.Franchise, PremieruimteMaximum[i]);
    Rij.BrutoRuimte = truncNudge(Rij.Premiegrondslag * PremieruimtePercentage[i], 0.9999L);
    // Figures of the year rows beyond 32 bits (only a file holds them) take the whole room of the year.
    Rij.FactorAVermindering = NietNegatief(Binnen32Bits(Rij.FactorA * PremieruimteFactorAMaal[i]));
    Rij.NettoBijdrageAlsBruto = NettoNaarBruto(Rij.NettoBijdrage, Jaar);
    Rij.TotaalVerminderingen =
        Binnen32Bits(static_cast<long double>(NietNegatief(Rij.Vermindering1)) + Rij.FactorAVermindering +
                     Rij.NettoBijdrageAlsBruto + NietNegatief(Rij.Vermindering2));
    Rij.RuimteVanJaar = NietNegatief(Binnen32Bits(static_cast<long double>(Rij.BrutoRuimte) - Rij.TotaalVerminderingen));
    Rij.BerekendeBeschikbareRuimte = NietNegatief(ck::sub(Rij.RuimteVanJaar, NietNegatief(Rij.EerderGebruikt)));
    Rij.BeschikbareRuimte =
        Rij.IngevuldeBeschikbareRuimte > 0 ? Rij.IngevuldeBeschikbareRuimte : Rij.BerekendeBeschikbareRuimte;
}

Int32 VerrekenMetRuimte(TJaarruimteRij& Rij, Int32 Bedrag) {
    Rij.NuGebruikt = NietNegatief(Kleinste(Rij.BeschikbareRuimte, Bedrag));
    Rij.RestNaGebruik = ck::sub(Rij.BeschikbareRuimte, Rij.NuGebruikt);
    return NietNegatief(ck::sub(Bedrag, Rij.NuGebruikt));
}

Int32 InhaalruimteMaximumVoor(std::string_view Geboortedatum, Int32 Jaar, Int32 Normaal, Int32 Ouderen, bool& Hoog) {
    // Without a birth date the person is younger than ten years before the state-pension age, as for every
    // other figure.
    Hoog = false;
    if (!BruikbareGeboortedatum(Geboortedatum)) return Normaal;
    Int32 jaren = 0, maanden = 0, dagen = 0;
    DatumVerschil(Geboortedatum, "0101" + IntNaarStr(Jaar), jaren, maanden, dagen);
    const TAowLeeftijd* aow = AowVanJaar(Jaar);
    const Int32 aowMaanden = ck::add(ck::mul(aow ? aow->Jaren : 0, 12), aow ? aow->Maanden : 0);
    Hoog = ck::add(ck::mul(jaren, 12), maanden) >= ck::sub(aowMaanden, 120);
    return Hoog ? Ouderen : Normaal;
}

Int32 Reserveringsruimte(std::string_view Geboortedatum, Int32 Ruimte, Int32 Grondslag, Int32& Status) {
    Status = 0;
    Int32 r = truncNudge(NietNegatief(Grondslag) * 0.17L, 0.9999L);
    // Never more than the unused room of the earlier years: without any, there is nothing to carry.
    if (Ruimte > r) Status = 1;
    r = Kleinste(r, NietNegatief(Ruimte));
    bool hoog = false;
    const Int32 cap = InhaalruimteMaximumVoor(Geboortedatum, 2020, InhaalruimteMaximum, InhaalruimteMaximumOuderen, hoog);
    if (r > cap) {
        Status = hoog ? 3 : 2;
        r = Kleinste(r, cap);
    }
    return r;
}
