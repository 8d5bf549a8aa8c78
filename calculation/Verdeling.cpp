/*
 * Turns a couple's joint amounts into shares per mille and those shares into parts, and keeps one
 * copy of a split to put back later. Whether the couple is computed over the Dutch period decides
 * which entities and which tax variant apply, and the calculations take these from one place.
 * Shares must stand in the filer's block before parts are made from them, because the parts read
 * them there.
 */
#include "calculation/Verdeling.h"

#include "calculation/Persoonsaftrek.h"
#include "calculation/Rekenhulp.h"
#include "calculation/Rekentabbladen.h"

namespace {

// Returns a reference, so an assignment through F writes straight into the filer's block.
Int32& F(int item) { return PersoonsItem(0, item); }

// The nine parts in the order of the kept copy.
constexpr std::array<int, 9> BewaardeItems = {6342, 6344, 6343, 6345, 6346, 6347, 6348, 6349, 6327};
std::array<Int32, 37> BewaardeVerdeling{};
// Tells a kept split that consists of zeros from no kept split at all.
bool VerdelingIsBewaard = false;

}  // namespace

TVerdeelPlaats VerdeelPlaats() {
    if (PaarOverNLDPeriode()) return {4, 5, 6, 2};
    return {};
}

bool PaarVerdeelt() { return HeelJaarPartners() || PaarOverNLDPeriode(); }

bool PaarHeeftTeVerdelen() {
    if (BerekeningsVariant[0] == 1) return HeeftVerdeelbaarBijKwalificeren();
    if (!PaarOverNLDPeriode()) return false;
    const TVerdeelPlaats w = VerdeelPlaats();
    // Item 424 is tested per person, so two amounts that cancel each other still count as
    // something to divide.
    return T(1, w.Samen, 363) != 0 || T(1, w.Samen, 279) != 0 || T(1, w.Aangever, 424) != 0 ||
           T(1, w.Partner, 424) != 0;
}

Int32 VerdeeldTeBetalen() {
    const int v = VerdeelPlaats().Belastingvariant;
    // The pair's tax stands in entity 2 in both cases; Samen, which is 6 for the Dutch period,
    // applies to the amounts divided and not to the tax.
    return rt::checked::add(T(v, 2, 659), T(v, 2, 593));
}

Int32 DeelVanPromille(Int32 bedrag, Int32 promille) {
    const Int32 p = promille < 0 ? 0 : (promille > 1000 ? 1000 : promille);
    const long double x = static_cast<long double>(bedrag) * (static_cast<long double>(p) / 1000.0L);
    // The share is not exact in binary, so a whole result can come out just below itself; the
    // 0.001 keeps truncation from losing a unit.
    return rt::checked::trunc(x >= 0 ? x + 0.001L : x - 0.001L);
}

void ZetDeel(int doel, int item, int aandeel) {
    F(doel) = DeelVanPromille(T(1, VerdeelPlaats().Samen, item), F(aandeel));
}

// Gives only what must still move to the partner, whose own amount in variant 0 is taken off: a
// pair's 1000 at 400 per mille with 150 of their own gives 250.
void ZetDeelMinEigen(int doel, int item, int aandeel, int persoon) {
    using namespace rekenhulp;
    const TVerdeelPlaats w = VerdeelPlaats();
    PersoonsItem(Pers(persoon), doel) = minus(DeelVanPromille(T(1, w.Samen, item), F(aandeel)), T(0, w.Partner, item));
}

void BerekenPromille(int item, int aandeel) {
    using namespace rekenhulp;
    const TVerdeelPlaats w = VerdeelPlaats();
    const Int32 s = plus(T(1, w.Aangever, item), T(1, w.Partner, item));
    // Amounts of opposite sign can pass the limits: -100 for the filer and 300 for the partner
    // give 1500. DeelVanPromille limits the share when it is used.
    F(aandeel) = s == 0 ? 0 : rt::round32(static_cast<long double>(T(1, w.Partner, item)) * 1000.0L / s);
}

void VerdelingNaarVerhouding() {
    using namespace rekenhulp;
    const TVerdeelPlaats w = VerdeelPlaats();
    BerekenPromille(139, 6335);
    BerekenPromille(363, 6334);
    // These five items get one common share: 200 for the partner out of 800 for the pair gives
    // 250.
    Int32 n = 0, d = 0;
    for (int i : {397, 338, 384, 392, 399}) {
        n = plus(n, T(1, w.Partner, i));
        d = plus(d, T(1, w.Samen, i));
    }
    F(6336) = d == 0 ? 0 : rt::round32(1000.0L * (static_cast<long double>(n) / d));
    BerekenPromille(193, 6337);
    const Int32 samen = T(1, w.Samen, 279);
    Int32 s = 0;
    if (samen != 0) {
        // Measured against the pair's own figure instead of the sum of both persons, and limited
        // here: 900 against 600 gives 1500, stored as 1000.
        s = rt::round32(static_cast<long double>(T(1, w.Partner, 279)) * 1000.0L / samen);
        s = s < 0 ? 0 : (s > 1000 ? 1000 : s);
    }
    F(6338) = s;
    BerekenPromille(583, 6339);
}

void DraaiPromilles() {
    for (int p = 0; p <= 1; ++p)
        for (int i = 6334; i <= 6339; ++i) PersoonsItem(p, i) = rt::checked::sub(1000, PersoonsItem(p, i));
}

// Belongs in the same swap as the turn of the filer's own parts; otherwise HerstelVerdeling would
// put back parts seen from the former filer.
void DraaiBewaardeVerdeling(const std::function<Int32(int, Int32)>& draai) {
    if (!VerdelingIsBewaard) return;
    for (std::size_t slot = 0; slot < BewaardeItems.size(); ++slot)
        BewaardeVerdeling[slot] = draai(BewaardeItems[slot], BewaardeVerdeling[slot]);
}

void KopieerVerdeling(bool terug) {
    if (terug && !VerdelingIsBewaard) return;  // zeros must never overwrite entered parts
    int slot = 0;
    for (int item : BewaardeItems) {
        if (terug)
            F(item) = BewaardeVerdeling[slot];
        else
            BewaardeVerdeling[slot] = F(item);
        ++slot;
    }
    if (!terug) VerdelingIsBewaard = true;
}

void BewaarVerdeling() { KopieerVerdeling(false); }
void HerstelVerdeling() { KopieerVerdeling(true); }
bool VerdelingBewaard() { return VerdelingIsBewaard; }

void WisBewaardeVerdeling() {
    BewaardeVerdeling = {};
    VerdelingIsBewaard = false;
}
