#include "calculation/Lijfrente.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "calculation/Namenkaart.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "returndata/FiscDatV.h"
#include "returndata/Persoonsrecords.h"

std::array<TLijfrentePremieRecord, 2> LijfrentePremieRecord;
std::array<AnsiString, 2> ReserveringsruimteTekst;
// The premium screen's figures of the annual room, and the room's explanation.
PERSOONSRECORD(Persoon, LijfrentePremieRecord);
PERSOONSRECORD(Persoon, ReserveringsruimteTekst);

namespace {

// The 21 integers of a year record in their stored order: the record is copied whole, as the row of
// the table it is (read and written per field through a list of members, the copies cost more than
// the room's sums).
static_assert(std::is_trivially_copyable_v<TJaarruimteRij> && sizeof(TJaarruimteRij) == 21 * sizeof(Int32));
static_assert(sizeof(TInhaalruimtetabel::value_type::value_type) == sizeof(TJaarruimteRij));
static_assert(offsetof(TJaarruimteRij, Inkomen) == 0 * 4 && offsetof(TJaarruimteRij, FactorA) == 1 * 4 &&
              offsetof(TJaarruimteRij, Vermindering1) == 2 * 4 && offsetof(TJaarruimteRij, Vermindering2) == 3 * 4 &&
              offsetof(TJaarruimteRij, Franchise) == 4 * 4 && offsetof(TJaarruimteRij, Premiegrondslag) == 5 * 4 &&
              offsetof(TJaarruimteRij, BrutoRuimte) == 6 * 4 &&
              offsetof(TJaarruimteRij, FactorAVermindering) == 7 * 4 &&
              offsetof(TJaarruimteRij, TotaalVerminderingen) == 8 * 4 &&
              offsetof(TJaarruimteRij, RuimteVanJaar) == 9 * 4 && offsetof(TJaarruimteRij, NuGebruikt) == 10 * 4 &&
              offsetof(TJaarruimteRij, RestNaGebruik) == 11 * 4 &&
              offsetof(TJaarruimteRij, EerderGebruikt) == 12 * 4 &&
              offsetof(TJaarruimteRij, BeschikbareRuimte) == 13 * 4 &&
              offsetof(TJaarruimteRij, IngevuldeBeschikbareRuimte) == 14 * 4 &&
              offsetof(TJaarruimteRij, BerekendeBeschikbareRuimte) == 15 * 4 &&
              offsetof(TJaarruimteRij, Ongebruikt16) == 16 * 4 && offsetof(TJaarruimteRij, NettoBijdrage) == 17 * 4 &&
              offsetof(TJaarruimteRij, NettoBijdrageAlsBruto) == 18 * 4 &&
              offsetof(TJaarruimteRij, Ongebruikt19) == 19 * 4 && offsetof(TJaarruimteRij, Ongebruikt20) == 20 * 4);

bool OuderDan64In(std::string_view geboortedatum, Int32 jaar) {
    Int32 maand = 0, leeftijd = 0;
    const bool bereikt = AowLeeftijdBereikt(geboortedatum, "", jaar, maand, leeftijd);
    return bereikt || leeftijd > 64;
}

}  // namespace

TJaarruimteRij LeesJaarruimte(int p, int r) {
    const auto& bron = Inhaalruimtetabel[Pers(p)][rt::checked::index(r, 0, 7)];
    return std::bit_cast<TJaarruimteRij>(bron);
}

void SchrijfJaarruimte(int p, int r, const TJaarruimteRij& rij) {
    auto& doel = Inhaalruimtetabel[Pers(p)][rt::checked::index(r, 0, 7)];
    std::memcpy(doel.data(), &rij, sizeof rij);
}

void BerekenPremieInkomen(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    P(p, 6365) = minus(minus(som(V(p, 41), V(p, 43), V(p, 42), V(p, 44), V(p, 61), V(p, 62), P(p, 6266),
                                 P(p, 6085), V(p, 86), V(p, 90)),
                             V(p, 55)),
                       P(p, 6087));
}

namespace {

// The items the file keeps the premium screen's entries in, by the record's integer.
constexpr std::array<std::pair<std::size_t, int>, 4> PremieItems{{{0, 6144}, {1, 6378}, {2, 6142}, {17, 6035}}};

// What the calculation held in those items while a write lent them to the entries.
std::array<std::array<Int32, PremieItems.size()>, 2> BerekendePremieItems{};
PERSOONSRECORD(Persoon, BerekendePremieItems);

}  // namespace

void HaalLijfrentePremieTerug() {
    using namespace persoonshulp;
    for (int p = 0; p < 2; ++p) {
        auto& premie = LijfrentePremieRecord[Pers(p)];
        premie = {};
        for (const auto& [i, n] : PremieItems) premie[i] = P(p, n);
    }
}

void LeenPremieItemsAanInvoer() {
    using namespace persoonshulp;
    for (int p = 0; p < 2; ++p)
        for (std::size_t k = 0; k < PremieItems.size(); ++k) {
            const auto& [i, n] = PremieItems[k];
            BerekendePremieItems[Pers(p)][k] = P(p, n);
            P(p, n) = LijfrentePremieRecord[Pers(p)][i];
        }
}

void GeefPremieItemsTerug() {
    using namespace persoonshulp;
    for (int p = 0; p < 2; ++p)
        for (std::size_t k = 0; k < PremieItems.size(); ++k)
            P(p, PremieItems[k].second) = BerekendePremieItems[Pers(p)][k];
}

void BerekenJaarruimte2020(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    if (IsCode(p, 12036, "n")) Code(p, 12036) = "";
    P(p, 6131) = Franchise();
    auto& premie = LijfrentePremieRecord[Pers(p)];
    premie[17] = NietNegatief(premie[17]);
    P(p, 6144) = premie[0];
    P(p, 6378) = premie[1];
    P(p, 6142) = premie[2];
    P(p, 6035) = premie[17];
    if (IsCode(p, 12053, "j")) {
        P(p, 6144) = P(p, 6365);
        P(p, 6142) = NietNegatief(minus(P(p, 6085), P(p, 6087)));
        P(p, 6378) = P(p, 6385);
        // The record keeps what was typed: with "Nee" again the room is worked on those figures.
    }
    P(p, 6381) = 0;
    P(p, 6386) = 0;
    P(p, 6373) = 0;
    P(p, 6145) = Premiegrondslag(P(p, 6144));
    if (!IsCode(p, 12036, "x")) {
        // The pension accrual is factor A, the reserve increase the plain reduction; the net pension
        // contributions as gross go to item 6016, which the annual-room printout shows.
        P(p, 6381) = BerekenJaarruimte(AowLeeftijd[Pers(p)], P(p, 6144), P(p, 6035), NietNegatief(P(p, 6378)),
                                       P(p, 6142), P(p, 6143), P(p, 6141), P(p, 6140), P(p, 6016));
        P(p, 6373) = Premiegrondslag(P(p, 6144));
        P(p, 6386) = NietNegatief(P(p, 6381));
    }

    for (int n : {6315, 6312, 6313, 6314}) P(p, n) = 0;
    P(p, 6316) = Franchise2021();
    Int32 maand = 0, leeftijd = 0;
    AowLeeftijdBereikt(BerekeningsGeboortedatum(p), Tekst(p, 10020), 2021, maand, leeftijd);
    if (P(p, 6385) != 0) {
        // As for 2020: the pension accrual is factor A (times 6.27), the reserve increase the plain
        // reduction. The third income is the month of the state-pension test (0 when the age is not
        // reached in 2021).
        P(p, 6315) = BerekenJaarruimte2021(leeftijd, P(p, 6365), 0, maand, NietNegatief(P(p, 6385)),
                                           minus(P(p, 6085), P(p, 6087)), 0, P(p, 6314), P(p, 6313), P(p, 6312));
    }
    P(p, 6317) = Premiegrondslag2021(P(p, 6365));
}

void BerekenReserveringsruimte(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    P(p, 6371) = 0;
    P(p, 6380) = 0;
    const AnsiString geboortedatum = BerekeningsGeboortedatum(p);
    for (int r = 1; r <= 7; ++r) {
        TJaarruimteRij rij = LeesJaarruimte(p, r);
        const TJaarruimteRij vorige = LeesJaarruimte(p, r - 1);
        const Int32 jaar = 2012 + r;
        JaarruimteVanJaar(rij, vorige, jaar);
        rij.Ongebruikt16 = 0;
        if (OuderDan64In(geboortedatum, jaar)) {
            rij.BeschikbareRuimte = 0;
            rij.BerekendeBeschikbareRuimte = 0;
            rij.Ongebruikt16 = 1;
        }
        // A room typed over the calculated one beyond 32 bits together (only a file holds that) is as much room as
        // there can be: the cap of the carry-forward room takes it.
        P(p, 6371) = Binnen32Bits(static_cast<long double>(P(p, 6371)) + rij.BeschikbareRuimte);
        SchrijfJaarruimte(p, r, rij);
    }
    Int32 status = 0;
    P(p, 6372) = Reserveringsruimte(geboortedatum, P(p, 6371), P(p, 6145), status);
    P(p, 6380) = status;
    if (IsCode(p, 12036, "x")) P(p, 6372) = P(p, 6371) = P(p, 6380) = 0;

    const Int32 c = Kleinste(P(p, 6372), P(p, 6363));
    Int32 b = c;
    for (int r = 1; r <= 7; ++r) {
        TJaarruimteRij rij = LeesJaarruimte(p, r);
        b = VerrekenMetRuimte(rij, b);
        SchrijfJaarruimte(p, r, rij);
    }
    P(p, 6375) = minus(c, b);
}

Int32 ReserveringsruimteTekstMaken(int p) {
    using namespace persoonshulp;
    AnsiString& t = ReserveringsruimteTekst[Pers(p)];
    t.clear();
    switch (P(p, 6380)) {
        case 1:
            t = "Reserveringsruimte = maximaal 17% van premiegrondslag (" + std::to_string(P(p, 6145)) + ") voor " +
                "2020";
            break;
        case 2: t = "Reserveringsruimte = wettelijk maximum"; break;
        case 3: t = "Reserveringsruimte = wettelijk leeftijdsmaximum"; break;
        default: break;
    }
    return P(p, 6380);
}

void BerekenLijfrenteruimte(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    if (Code(p, 12036).empty()) Code(p, 12036) = "j";
    if (IsCode(p, 12036, "x")) {
        Code(p, 12025) = "n";
        Code(p, 12103) = "n";
    }
    BerekenJaarruimte2020(p);
    BerekenReserveringsruimte(p);
    P(p, 6387) = plus(P(p, 6386), P(p, 6372));
    P(p, 6382) = KResultaat(p, 1183);
    const Int32 d = NietNegatief(P(p, 6382));
    if (!IsCode(p, 12036, "j")) {
        P(p, 6363) = NietNegatief(P(p, 6361));
        P(p, 6362) = NietNegatief(P(p, 6360));
    } else {
        P(p, 6363) = Kleinste(P(p, 6372), d);
        P(p, 6362) = Kleinste(P(p, 6386), minus(d, P(p, 6363)));
        if (P(p, 6362) != 0 && Code(p, 12025).empty()) Code(p, 12025) = "j";
        if (P(p, 6363) != 0 && Code(p, 12103).empty()) Code(p, 12103) = "j";
    }
    BerekenReserveringsruimte(p);
    P(p, 6130) = plus(P(p, 6362), P(p, 6363));
    P(p, 6384) = 0;
    P(p, 6376) = 0;
    if (IsCode(p, 12036, "j")) {
        P(p, 6384) = NietNegatief(minus(P(p, 6387), P(p, 6130)));
        P(p, 6376) = NietNegatief(minus(P(p, 6384), LeesJaarruimte(p, 1).RestNaGebruik));
    }
    P(p, 6377) = Reserveringsruimte2021(BerekeningsGeboortedatum(p), P(p, 6376), Premiegrondslag(P(p, 6365)));
    Kt(p, 1200) = P(p, 6387);
    if (Kt(p, 1200) == 0 && !IsCode(p, 12036, "j")) Kt(p, 1200) = 1;
    ReserveringsruimteTekstMaken(p);
}

void NeemLijfrenteAftrekOver() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int p = 0; p < 2; ++p) {
        for (int v = 0; v <= 1; ++v) {
            T(v, p, 118) = P(p, 6362);
            T(v, p, 119) = P(p, 6363);
        }
        if (!MBiljet[p]) continue;
        const Int32 D = KNederland(p, 1183);
        for (int v = 0; v <= 1; ++v) {
            T(v, p + 4, 119) = NietNegatief(Kleinste(T(v, p, 119), D));
            T(v, p + 4, 118) =
                NietNegatief(Kleinste(T(v, p, 118), NietNegatief(minus(D, T(v, p + 4, 119)))));
            T(v, p + 8, 119) = minus(T(v, p, 119), T(v, p + 4, 119));
            T(v, p + 8, 118) = minus(T(v, p, 118), T(v, p + 4, 118));
        }
        for (int n : {118, 119}) {
            T(2, p + 4, n) = T(0, p + 4, n);
            T(2, p, n) = T(0, p + 4, n);
        }
    }
}
