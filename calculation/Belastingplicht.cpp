#include "calculation/Belastingplicht.h"

#include <array>

#include "calculation/Kolommen.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "calculation/Rekentabbladen.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/UsrData.h"
#include "returndata/FiscDat.h"
#include "returndata/FiscDatLanden.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"

using persoonshulp::Code;
using persoonshulp::Tekst;

std::array<AnsiString, 2> KwalificatieTekst;
PERSOONSRECORD(Persoon, KwalificatieTekst);
std::array<AnsiString, 2> ProrataTekst;
PERSOONSRECORD(Persoon, ProrataTekst);
std::array<bool, 2> KwalificatieOverschreven;
PERSOONSRECORD(Persoon, KwalificatieOverschreven);
bool BeideKwalificeren = false;
bool BuitenlandsePlichtPaar = false;
AnsiString PaarTekst;
AnsiString MigratieTekst;

namespace {

bool J(int p, int item) { return PersoonsCode(p, item) == "j"; }

bool EenLandIs(int p, bool (*test)(std::string_view)) {
    for (int i = 10151; i <= 10154; ++i)
        if (test(Tekst(p, i))) return true;
    return false;
}

// ddmm of a ddmmyyyy date, and of the day before it (empty for a text that is not a date).
AnsiString Ddmm(const AnsiString& datum) { return datum.substr(0, std::min<std::size_t>(datum.size(), 4)); }
AnsiString DagErvoor(const AnsiString& d) {
    if (d.size() != 8 || !IsGeldigeDatum(d)) return {};
    return Ddmm(VorigeDag(d));
}

// A migration date of six digits (ddmmyy), as a stored return may hold it, is read as the Persoon screen
// stores a date typed so: ddmmyyyy. The check, the printouts and the message then read the date the
// periods were computed from.
void MigratiedatumVoluit(AnsiString& Datum) {
    if (Datum.size() != 6 || !IsGeldigeDatum(Datum)) return;
    TVeldWaarde Waarde;
    StringToType(Datum, valDatumEE, 0, Waarde);
    if (Waarde.Tekst.size() == 8) Datum = Waarde.Tekst;
}

void ZetRegeling(Int32 code) {
    for (int v : {0, 2})
        for (int e = 0; e <= 1; ++e) T(v, e, 466) = code;
}

}  // namespace

bool HeeftNLDPeriode(int p) { return IsMBiljet[Pers(p)]; }
bool HeeftBuitenlandsePeriode(int p) { return IsCBiljet[Pers(p)]; }

const AnsiString& Migratiekeus() { return PersoonsCode(0, 12080); }

void BepaalPersoonlijkeSituatie() {
    BepaalPartnerSituatie();
    BepaalBiljetEnJongsteKind();
    BepaalPartnerStatus();
    BepaalBelastingplicht();
    BepaalRekentabbladen();
    ZetVariantCodes();
}

void BepaalBelastingplicht() {
    for (int p = 0; p <= 1; ++p) {
        Code(p, 12004).clear();
        Code(p, 12016).clear();
        BerekeningsVariant[p] = HeelJaarPartners() ? 1 : 0;
        ZonderNLDPeriodeVariant[p] = false;
    }
    BepaalKwalificerendeStatus();
    BuitenlandseSituatie = IsBuitenlands[0] || IsBuitenlands[1];
    SplitsAftrekPerPeriode = IsMBiljet[0] || IsMBiljet[1];
    BepaalMigratie();
    if (!BuitenlandseSituatie) return;
    for (int p = 0; p <= 1; ++p) {
        Code(p, 12004) = EenLandIs(p, [](std::string_view c) { return IsEuEerLand(c); }) ? "j" : "n";
        Code(p, 12016) = EenLandIs(p, [](std::string_view c) { return IsSurOfAbw(c); }) ? "j" : "n";
        ZonderNLDPeriodeVariant[p] = Kwalificeert[p];
        BerekeningsVariant[p] = ZonderNLDPeriodeVariant[p] ? 0 : 2;
    }
    BepaalPeriodeDagen();
    BepaalPartnerRegeling();
    PaarTekst.clear();
    if (BeideKwalificeren) {
        if (HeelJaarPartners()) {
            BerekeningsVariant = {1, 1};
            PaarTekst = "2 x kwalif.binnenl.bel.plicht+fisc.partners";
        }
    } else if (PartnerStatus >= 1 && PartnerStatus <= 3) {
        PartnerStatus = PartnerStatus == 1 ? 4 : PartnerStatus == 2 ? 5 : 6;
    }
}

void BepaalKwalificerendeStatus() {
    BuitenlandsePlichtPaar = false;
    BeideKwalificeren = true;
    for (int p = 0; p <= 1; ++p) {
        Kwalificeert[p] = true;
        KwalificatieOverschreven[p] = false;
        if (IsBuitenlands[p] && !J(p, 12079)) Kwalificeert[p] = false;
        Code(p, 12081) = Code(p, 12076);
        if (Kwalificeert[p]) Code(p, 12081) = "j";
        Tekst(p, 10156) = NormaliseerLandcode(Tekst(p, 10156));
        for (int i = 10151; i <= 10154; ++i) Tekst(p, i) = Hoofdletters(Tekst(p, i));
        ProrataTekst[p].clear();
        T(2, p, 691) = 1;
        if (J(p, 12077)) T(2, p, 691) = EenLandIs(p, [](std::string_view c) { return c == "BEL"; }) ? 3 : 2;
        if (IsBuitenlands[p] && J(p, 12081) && !Kwalificeert[p]) KwalificatieOverschreven[p] = true;
        if (T(2, p, 691) == 3 && !Kwalificeert[p]) ProrataTekst[p] = "Prorata-berekening";
        T(2, p + 8, 691) = T(2, p, 691);
        KwalificatieTekst[p].clear();
        if (IsBuitenlands[p]) KwalificatieTekst[p] = Kwalificeert[p] ? "Kwalificerend" : "Niet kwalific.";
    }
    BeideCode12077 = false;
    if (PartnerAanwezig != 0) {
        BeideCode12077 = J(0, 12077) && J(1, 12077);
        if (T(2, 0, 691) == 3 && (!J(0, 12076) || !J(1, 12076))) BeideCode12077 = false;
    } else {
        Kwalificeert[1] = false;
    }
    BeideKwalificeren = Kwalificeert[0] && Kwalificeert[1];
}

void BepaalMigratie() {
    for (int p = 0; p <= 1; ++p) {
        for (int c : {12001, 12002, 12003, 12006}) Code(p, c).clear();
        Tekst(p, 10050).clear();
        Tekst(p, 10051).clear();
    }
    AlgemeneCode(11016).clear();
    MigratieTekst.clear();
    ZelfdeNLDPeriode = false;
    if (!HeeftNLDPeriode(0) && !HeeftNLDPeriode(1)) return;

    for (int p = 0; p <= 1; ++p) MigratiedatumVoluit(Tekst(p, 10155));
    Emigratie = Migratiekeus() == "e";
    if (PartnerAanwezig == 2) Tekst(0, 10016) = "0101-3112";
    // A migrant partner without a date of her own moved with the filer. Only a migrant's date is read: a partner
    // who lived here all year gets none, or a swap would leave her the filer's date when she files.
    if (Tekst(1, 10155).empty() && HeeftNLDPeriode(1)) Tekst(1, 10155) = Tekst(0, 10155);
    for (int p = 0; p <= 1; ++p) {
        if (!HeeftNLDPeriode(p)) continue;
        const AnsiString d = Tekst(p, 10155);
        if (Emigratie) {
            // The emigration date is the first day abroad: the Dutch period ends the day before it, as
            // periods count both their days. An emigrant of 1 January has no Dutch day at all.
            Tekst(p, 10050) = Ddmm(d) == "0101" ? AnsiString() : "0101-" + DagErvoor(d);
            Tekst(p, 10051) = Ddmm(d) + "-3112";
            MigratieTekst = "Emigratie";
        } else {
            // An immigrant of 1 January has no foreign day: the day before his arrival lies in the year before.
            Tekst(p, 10050) = Ddmm(d) + "-3112";
            Tekst(p, 10051) = Ddmm(d) == "0101" ? AnsiString() : "0101-" + DagErvoor(d);
            MigratieTekst = "Immigratie";
        }
    }
    if (VerblijfsperiodeSoort != 4) {
        for (int p = 0; p <= 1; ++p) {
            if (!HeeftNLDPeriode(p) || HeeftBuitenlandsePeriode(AnderePersoon(p))) continue;
            const bool o = OverlapPeriodes(Tekst(0, 10016), Tekst(p, 10050), Tekst(p, 10052));
            if ((VerblijfsperiodeSoort == 1 || VerblijfsperiodeSoort == 2) && o) {
                Code(p, 12001) = "j";
                Code(p, 12003) = "j";
            } else {
                Code(p, 12001) = "n";
                if (AlgemeneCode(11038) == "j") {
                    if (o) Code(p, 12002) = Code(p, 12003) = "j";
                    else Code(p, 12002) = "n";
                }
            }
        }
    }
    ZelfdeNLDPeriode = J(0, 12003) && J(1, 12003) && Tekst(0, 10050) == Tekst(1, 10050);
    if (J(0, 12003)) AlgemeneCode(11016) = ZelfdeNLDPeriode ? "j" : "n";
    for (int p = 0; p <= 1; ++p) {
        if (!HeeftNLDPeriode(p) || !J(p, 12003)) continue;
        const int o = AnderePersoon(p);
        if (OverlapMeerDanZesMaanden(Tekst(0, 10016), Tekst(p, 10050)))
            Code(p, 12006) = OverlapMeerDanZesMaanden(Tekst(0, 10016), Tekst(o, 10050)) ? "j"
                             : IsBuitenlands[o]                                        ? "n"
                                                                                       : "j";
        else
            Code(p, 12006) = "n";
    }
}

void BepaalPeriodeDagen() {
    for (int p = 0; p <= 1; ++p) {
        const bool d = HeeftNLDPeriode(p), f = HeeftBuitenlandsePeriode(p);
        Tekst(p, 10014).clear();
        if (f && IsPartnerSituatieCode(p)) {
            if (Tekst(p, 10159) == "0101-3112") Tekst(p, 10015) = "0101-3112";
            Tekst(p, 10014) = Tekst(p, 10015);
        }
        if (d) Tekst(p, 10014) = Tekst(p, 10050);
        Tekst(p, 10013) = Tekst(p, 10014);
        if (d && Kwalificeert[p]) Tekst(p, 10013) = "0101-3112";
        const Int32 a = DagenInPeriode(Tekst(p, 10013));
        const bool woonlandBekend = EenLandIs(p, [](std::string_view c) { return !c.empty(); });
        for (int v = 0; v < AantalVarianten; ++v) {
            T(v, p, 801) = 0;
            T(v, p, 802) = T(v, p, 803) = T(v, p, 806) = 360;
            if (f) {
                T(v, p, 802) = Kwalificeert[p] ? a : KwalificatieOverschreven[p] ? a : 0;
                T(v, p, 803) = Kwalificeert[p] ? a : 0;
            }
            // A migrant who does not qualify has the general credit's tax part of a resident for his Dutch period
            // alone, also when he was liable to Dutch tax abroad (code 12076): a foreign taxpayer who does not
            // qualify has none abroad. The earned-income credit's tax part he has abroad only while he lives in
            // the EU, the EEA, Switzerland or the BES islands (code 12004), and the combination credit's, which
            // counts the same days, goes with it; while no country is entered, which the check before sending
            // asks for, or while he claims the non-discrimination rule of Suriname or Aruba (code 12077), he
            // keeps them. His premium parts follow his insured days.
            if (d) {
                T(v, p, 802) = Kwalificeert[p] ? 360 : a;
                T(v, p, 803) = Kwalificeert[p] ? 360 : a;
                if (!IsPartnerSituatieCode(p) && woonlandBekend && !J(p, 12004)) T(v, p, 806) = a;
            }
            if (IsBuitenlands[p]) {
                if (T(v, p, 802) == 0 && T(v, p, 803) == 0) T(v, p, 801) = 2;
                else if (T(v, p, 802) < 360 || T(v, p, 803) != 360) T(v, p, 801) = 1;
            }
        }
    }
}

void ZetRegelingGewoon() { ZetRegeling(1); }
void ZetRegelingKeuze() { ZetRegeling(3); }

void BepaalPartnerRegeling() {
    for (int p = 0; p <= 1; ++p) T(2, p, 466) = T(0, p, 466);
    const bool samen = BeideKwalificeren || BeideCode12077;
    if (HeeftBuitenlandsePeriode(0) && HeeftBuitenlandsePeriode(1) && !samen) ZetRegelingGewoon();
    if (HeeftNLDPeriode(0) && HeeftNLDPeriode(1) && !samen) {
        if (J(0, 12006)) ZetRegelingKeuze();
        else ZetRegelingGewoon();
    }
    for (int p = 0; p <= 1; ++p) {
        const int o = AnderePersoon(p);
        if (HeeftBuitenlandsePeriode(p) && !IsBuitenlands[o] && !Kwalificeert[p] && !J(p, 12077))
            ZetRegelingGewoon();
    }
    for (int p = 0; p <= 1; ++p) {
        const int o = AnderePersoon(p);
        if (!HeeftNLDPeriode(p)) continue;
        const bool langer = OverlapMeerDanZesMaanden(Tekst(0, 10016), Tekst(p, 10050));
        if (!IsBuitenlands[o] && !Kwalificeert[p]) {
            if (langer) ZetRegelingKeuze();
            else ZetRegelingGewoon();
        }
        if (HeeftBuitenlandsePeriode(o) && !samen) {
            if (Kwalificeert[o] && langer) ZetRegelingKeuze();
            else ZetRegelingGewoon();
        }
    }
}

void ZetVariantCodes() {
    using namespace rekenhulp;
    for (int p = 0; p <= 1; ++p) T(0, p, 3) = plus(BerekeningsVariant[p], 10);
}

bool IsPartnerVoorRegeling(int p) {
    if (PartnerAanwezig == 0) return false;
    if (!IsBuitenlands[static_cast<std::size_t>(rt::checked::index(p, 0, 2))] || !BeideCode12077) return false;
    if (PartnerAanwezig == 2) return true;
    return PartnerAanwezig == 1 && AlgemeneCode(11035) == "j";
}

namespace {

// The months of the tax year wholly inside the days Van to Tot (day numbers, both included).
Int32 HeleMaanden(Int32 Van, Int32 Tot) {
    Int32 n = 0;
    for (int m = 1; m <= 12; ++m) {
        const Int32 eerste = DatumNaarDagnummer("01" + IntMetVoorloopnullen(m, 2) + BelastingjaarTekst);
        const Int32 lengte = DagenInMaand(m, Belastingjaar);
        if (eerste >= Van && eerste + lengte - 1 <= Tot) ++n;
    }
    return n;
}

// The months of the Dutch and of the foreign period of a person who migrated on the date: the months
// wholly inside each period as the migration step records them, the Dutch one from the arrival (or up to
// the day before the departure), the foreign one the rest of the year. Without a date of the tax year,
// by the month alone.
std::array<Int32, 2> PeriodeMaanden(const AnsiString& Datum, bool Emigratie) {
    const Int32 d = Datum.size() == 8 && Datum.substr(4) == BelastingjaarTekst ? DatumNaarDagnummer(Datum) : 0;
    if (d == 0) {
        const Int32 m = Datum.empty() ? 0 : MaandVanDatum(Datum);
        return Emigratie ? std::array<Int32, 2>{m - 1, 12 - m} : std::array<Int32, 2>{12 - m, m - 1};
    }
    const Int32 begin = DatumNaarDagnummer("0101" + BelastingjaarTekst);
    const Int32 eind = DatumNaarDagnummer("3112" + BelastingjaarTekst);
    if (Emigratie) return {HeleMaanden(begin, d - 1), HeleMaanden(d, eind)};
    return {HeleMaanden(d, eind), HeleMaanden(begin, d - 1)};
}

}  // namespace

void ZetPeriodeMaanden() {
    using namespace rekenhulp;
    WisItem(204);
    for (int p = 0; p <= 1; ++p) {
        Int32& maanden = PersoonsItem(p, 6579);
        maanden = std::min(maanden, 12);
        for (int v = 0; v <= 1; ++v) T(v, p, 204) = T(v, p, 2) != 0 ? minus(T(v, p, 2), 1) : 12;
        T(2, p, 204) = maanden;
        if (!HeeftNLDPeriode(p)) continue;
        const std::array<Int32, 2> m = PeriodeMaanden(Tekst(p, 10155), Emigratie);
        for (int v = 0; v < AantalVarianten; ++v) {
            T(v, p + 4, 204) = m[0];
            T(v, p + 8, 204) = m[1];
            if (Code(p, 12081) == "n") T(v, p + 8, 204) = 0;
        }
    }
}
