/*
 * Holds what the allowance page enters and supplies the small calculations behind the allowances.
 * The entries live in globals that are packed into the return's stored tables before a write and
 * unpacked after a read, and the two directions must mirror each other field by field. The
 * remaining functions work out assets, months and amounts from their arguments and the current
 * return, and leave the entries alone.
 */
#include "calculation/Toeslagen.h"

#include <algorithm>

#include "calculation/Boxstappen.h"
#include "calculation/Rekenhulp.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsrecords.h"

bool ToeslagPartner = false;
std::array<long double, 28> HuurtoeslagRecord{};
bool ZorgtoeslagBerekend = false;
std::array<long double, 2> Woonlandfactor{1.0L, 1.0L};
std::array<TKinderopvangRecord, 5> KinderopvangTabel{};
// Each person's residence-country factor; the household's rent, children and allowance partner.
PERSOONSRECORD(Persoon, Woonlandfactor);
PERSOONSRECORD(Paar, ToeslagPartner);
PERSOONSRECORD(Paar, HuurtoeslagRecord);
PERSOONSRECORD(Paar, ZorgtoeslagBerekend);
PERSOONSRECORD(Paar, KinderopvangTabel);

void WisKinderopvangTabel() { KinderopvangTabel = {}; }

void WisToeslagInvoer() {
    ToeslagPartner = false;
    Woonlandfactor = {1.0L, 1.0L};
    HuurtoeslagRecord = {};
    WisKinderopvangTabel();
}

void BewaarToeslagInvoer() {
    for (std::size_t p = 0; p < 2; ++p) Tariefpercentages[p][0] = Woonlandfactor[p];
    for (std::size_t k = 0; k < Vijfregels.size(); ++k) {
        const TKinderopvangRecord& r = KinderopvangTabel[k];
        Vijfregels[k] = TVijfregel{r.UrenOpvangMaand, r.KostenUur, r.TypeOpvang};
    }
    // The rent belongs to the household, so it goes into the filer's block whoever rents. A rent
    // of 512.50 is kept as 51250 and divided by 100 again on reading.
    PersoonsItem(0, KaleHuurItem) = PakReeel(HuurtoeslagRecord[1], 100);
    PersoonsItem(0, ServicekostenItem) = PakReeel(HuurtoeslagRecord[2], 100);
}

void HaalToeslagInvoerTerug() {
    for (std::size_t p = 0; p < 2; ++p) Woonlandfactor[p] = Tariefpercentages[p][0] != 0 ? Tariefpercentages[p][0] : 1.0L;
    for (std::size_t k = 0; k < Vijfregels.size(); ++k) {
        TKinderopvangRecord& r = KinderopvangTabel[k];
        // Only the three entered fields are replaced; the computed fields of the row keep their
        // values until the allowance is calculated again.
        r.UrenOpvangMaand = Vijfregels[k].Getal;
        r.KostenUur = Vijfregels[k].Waarde;
        r.TypeOpvang = Vijfregels[k].Code;
    }
    HuurtoeslagRecord[1] = PersoonsItem(0, KaleHuurItem) / 100.0L;
    HuurtoeslagRecord[2] = PersoonsItem(0, ServicekostenItem) / 100.0L;
}

// With a partner the Dutch period counts only when both have one; if just one of them has it, the
// result is 0.
int BepaalToeslagPersoon(int p) {
    if (!HeeftNLDPeriode(p)) return 0;
    if (PartnerAanwezig == 0) return 4;
    return HeeftNLDPeriode(AnderePersoon(p)) ? 4 : 0;
}

Int32 BerekenToeslagVermogen(int p, int verschuiving) {
    using namespace rekenhulp;
    // The variant the person is computed in, as for the allowances' income: the entered figures of one person
    // beside the divided figures of the other would count part of the couple's assets twice (or not at all),
    // and the sum would depend on who files.
    const int v = BerekeningsVariant[static_cast<std::size_t>(Pers(p))];
    // The partner with an offset of 4 is read from entity 5.
    const int e = p + verschuiving;
    const Int32 s = plus(T(v, e, 273), T(v, e, 242));
    // Assets of 100 with an item 242 of -250 give 0, not -150.
    return s < 0 ? 0 : s;
}

namespace {

// Reads the month from "ddmmyyyy"; a text shorter than four characters gives 0, and a character
// that is no digit counts as 0.
int Maand(std::string_view datum) {
    if (datum.size() < 4) return 0;
    const auto d = [&](std::size_t i) { return datum[i] >= '0' && datum[i] <= '9' ? datum[i] - '0' : 0; };
    return d(2) * 10 + d(3);
}

bool EersteVanMaand(std::string_view datum) { return datum.substr(0, 2) == "01"; }

}  // namespace

TZorgMaanden BerekenZorgMaanden(Int32 s, std::string_view datum10027, Int32 item2, Int32 maandOverlijden,
                                std::string_view datum10020) {
    using namespace rekenhulp;
    TZorgMaanden m;
    if (s >= 1 && s < 17) {
        m.Maanden = 12;
        m.GeenPartner = true;
    } else if (s == 17) {
        // The month of the birthday counts as a month without allowance unless the birthday is on
        // the first: "15052003" gives 5, "01052003" gives 4.
        m.Maanden = Maand(datum10027) - (EersteVanMaand(datum10027) ? 1 : 0);
    }
    if (item2 != 0) {
        m.Overleden = true;
        // A death replaces the months found from the age, but GeenPartner stays as set above.
        // Month 9 gives 3, or 4 when the date of item 10020 is on the first.
        m.Maanden = plus(minus(12, maandOverlijden), EersteVanMaand(datum10020) ? 1 : 0);
    }
    return m;
}

Int32 InkomenOverigeMaanden(Int32 maanden, bool overleden, Int32 inkomen) {
    // Excluding 12 prevents a division by zero. With 4 months and an income of 16000 the result is
    // 4 / 8 x 16000 = 8000.
    if (maanden > 0 && overleden && maanden != 12)
        return rt::checked::trunc(static_cast<long double>(maanden) / (12 - maanden) * inkomen);
    return 0;
}

// The part of a that lies between b and c: 500, 200 and 400 give min(300, 200) = 200. When c is
// not above b the result is 0.
long double DeelTussen(long double a, long double b, long double c) {
    return std::min(std::max(0.0L, a - b), std::max(0.0L, c - b));
}

long double Centen(long double x) { return rt::truncReal(x * 100 + 0.5L) / 100; }

// The partner's age matters only when general code 11006 is "j", so the result depends on the open
// return as well as on the arguments.
bool IsJongHuishouden(Int32 leeftijd, Int32 leeftijdPartner, bool heeftJong) {
    return leeftijd <= 22 && (leeftijdPartner <= 22 || AlgemeneCode(11006) != "j") && !heeftJong;
}
