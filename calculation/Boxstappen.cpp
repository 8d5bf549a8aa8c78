#include "calculation/Boxstappen.h"

#include "calculation/Kolommen.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "calculation/Rente.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"

std::array<long double, 2> VerhoudingDeel{};
PERSOONSRECORD(Persoon, VerhoudingDeel);

namespace {

Int32 NietNeg(Int32 a) { return a < 0 ? 0 : a; }

}  // namespace

bool KanKwalificeren(int p) { return IsBuitenlands[Pers(p)]; }

Int32 BerekenRente(std::string_view van, std::string_view tot, Int32 bedrag) {
    using namespace rekenhulp;
    // No amount, no interest, whatever the periods: the rate tables need not be filled for it.
    if (bedrag == 0) return 0;
    Rente::InitRenteTabel();
    Rente::BeginDatum = AnsiString(van.substr(0, 40));
    Rente::EindDatum = AnsiString(tot.substr(0, 40));
    Rente::Bedrag = bedrag;
    Rente::BerekenRente();
    return kap(Rente::RenteTotaal, 0.01L);
}

void BerekenRenterijen(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int i = 0; i <= 2; ++i) {
        P(p, 6565 + i) = BerekenRente(PersoonsTekst(p, 10144 + i), PersoonsTekst(p, 10147 + i), P(p, 6562 + i));
        P(p, 6570 + i) = kap(P(p, 6562 + i) * 0.2L, 0.01L);
    }
    P(p, 6573) = som(P(p, 6562), P(p, 6563), P(p, 6564), P(p, 6549));
    P(p, 6568) = som(P(p, 6565), P(p, 6566), P(p, 6567), P(p, 6577));
    Kt(p, 1156) = P(p, 6568);
}

void ZetKeuzeCode40() {
    AnsiString& c = AlgemeneCode(11040);
    if (c != "0" && c != "1" && c != "2") c = "3";
}

void ZetKwalificatieBedragen() {
    using namespace persoonshulp;
    WisItem(524);
    WisItem(525);
    for (int v = 0; v <= 2; ++v)
        for (int p = 0; p <= 1; ++p)
            if (KanKwalificeren(p)) {
                T(v, p, 524) = Kt(p, 1322);
                T(v, p, 525) = Kt(p, 1323);
            }
}

void KopieerNaarVariant2(int item) {
    for (int p = 0; p <= 1; ++p)
        if (HeeftNLDPeriode(p)) T(2, p, item) = T(0, p, item);
}

void ZetBuitenlandVlaggen() {
    using namespace persoonshulp;
    for (int v = 0; v <= 2; ++v)
        for (int p = 0; p <= 1; ++p) {
            Int32& i = T(v, p, 458);
            i = 0;
            if (!KanKwalificeren(p)) continue;
            if (v <= 1 || HeeftNLDPeriode(p))
                i = 1;
            else if ((T(v, p, 402) > 0 && IsCode(p, 12004, "j")) || T(v, p, 8) != 0)
                i = 1;
        }
}

void VerplaatsPeriodeWaarden(int p, int item) {
    for (int v = 0; v <= 2; ++v) {
        T(v, Pers(p) + 4, item) = T(v, p + 8, item);
        T(v, p + 8, item) = 0;
    }
}

void BerekenVerhoudingDeel(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int v = 0; v <= 2; ++v) T(v, Pers(p), 325) = 0;
    P(p, 6015) = 0;
    VerhoudingDeel[p] = 0;
    if (!KanKwalificeren(p) || plus(P(p, 6012), P(p, 6013)) < 15000) return;
    const int v = BerekeningsVariant[p];
    const TItems V{v, p};
    V(320) = 0;
    if (V(505) > 0 && V(609) > 0) V(320) = kap(Verhouding(V(599), V(609)) * V(510), 0.9L);
    V(321) = minus(minus(V(599), V(546)), V(320));
    V(322) = V(107);
    VerhoudingDeel[p] = Verhouding(P(p, 6012), V(322));
    V(323) = kap(V(321) * VerhoudingDeel[p], 0.01L);
    V(324) = kap(P(p, 6012) * 0.25L, 0.01L);
    V(325) = NietNeg(minus(V(323), V(324)));
    P(p, 6015) = V(325);
}

namespace {

using TRij = std::array<Int32, 6>;

// Rows 0..8 each take what they can of bedrag, in row order; returns what is left of bedrag.
Int32 NeemAf(std::array<TRij, 10>& tabel, Int32 bedrag) {
    using namespace rekenhulp;
    for (int r = 0; r <= 8; ++r) {
        TRij& rij = tabel[r];
        const Int32 genomen = bedrag > 0 ? std::min(bedrag, rij[VerliesBedrag]) : 0;
        rij[VerliesGenomen] = NietNeg(genomen);
        rij[VerliesRest] = minus(rij[VerliesBedrag], rij[VerliesGenomen]);
        bedrag = minus(bedrag, rij[VerliesGenomen]);
    }
    return bedrag;
}

}  // namespace

void VerrekenVerliezenPersoon(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    p = Pers(p);
    const int v = BerekeningsVariant[p];
    auto V = [&](int n) { return T(v, p, n); };
    P(p, 6187) = NietNeg(-V(430));
    P(p, 6188) = V(429);
    P(p, 6755) = V(428);
    P(p, 6190) = NietNeg(-V(439));
    P(p, 6745) = V(199) > 0 ? V(199) : V(200);
    P(p, 6191) = V(615);
    P(p, 6189) = V(437);

    // This year's loss goes back over the three years before it.
    auto& eerste = Verliestabel[p];
    for (int r = 0; r <= 8; ++r) {
        TRij& rij = eerste[r];
        rij[VerliesJaar] = 2017 + r;
        rij[VerliesBedrag] = NietNeg(rij[VerliesBedrag]);
        rij[VerliesWerk1] = rij[VerliesWerk2] = rij[VerliesGenomen] = 0;
        rij[VerliesRest] = rij[VerliesBedrag];
    }
    eerste[3][VerliesBedrag] = P(p, 6187);
    eerste[3][VerliesWerk1] = 0;
    eerste[2][VerliesBedrag] = NietNeg(BinnenCel(P(p, 6400)));
    eerste[2][VerliesRest] = eerste[2][VerliesBedrag];
    Int32 g = eerste[3][VerliesBedrag];
    Int32 totaal = 0;
    if (g > 0)
        for (int r = 0; r < VerliesTerugJaren; ++r) {
            const Int32 genomen = std::min(g, eerste[r][VerliesBedrag]);
            eerste[r][VerliesGenomen] = genomen;
            eerste[r][VerliesRest] = minus(eerste[r][VerliesBedrag], genomen);
            g = minus(g, genomen);
            totaal = plus(totaal, genomen);
        }
    eerste[3][VerliesWerk1] = totaal;
    eerste[3][VerliesRest] = minus(eerste[3][VerliesBedrag], totaal);

    // Earlier income losses set off this year.
    auto& tweede = InkomensverliesTabel[p];
    NeemAf(tweede, P(p, 6755));
    P(p, 6148) = tweede[0][VerliesRest];
    P(p, 6758) = minus(plus(eerste[3][VerliesRest], P(p, 6188)), P(p, 6148));

    P(p, 6741) = NietNeg(P(p, 6402));
    P(p, 6742) = std::min(P(p, 6190), P(p, 6741));
    P(p, 6743) = minus(P(p, 6190), P(p, 6742));
    P(p, 6756) = minus(P(p, 6741), P(p, 6742));

    // Losses from a substantial interest.
    auto& derde = VerliesRecABTabel[p];
    NeemAf(derde, P(p, 6745));
    Int32 rest = 0;
    for (int r = 0; r <= 8; ++r) rest = plus(rest, derde[r][VerliesRest]);
    P(p, 6760) = rest;
    P(p, 6746) = derde[0][VerliesRest];
    P(p, 6759) = minus(plus(P(p, 6743), P(p, 6760)), P(p, 6746));

    // The self-employed deduction not yet set off counts twice here, on purpose.
    P(p, 6192) = som(V(198), P(p, 6758), P(p, 6189), P(p, 6757), P(p, 6757));
}

void VerrekenVerliezenPerioden() {
    using namespace rekenhulp;
    for (int v = 0; v <= 2; ++v)
        for (int p = 0; p <= 1; ++p) T(v, p + 8, 11) = minus(T(v, p, 11), T(v, p + 4, 11));
}
