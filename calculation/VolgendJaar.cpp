#include "calculation/VolgendJaar.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "calculation/Rekenhulp.h"
#include "calculation/VolgendJaarPosities.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "returndata/Persoonsrecords.h"

std::array<TIndPeriode, 2> IndPeriodes{};
PERSOONSRECORD(Persoon, IndPeriodes);
bool IndPartnerVlag = false;
bool KindOnder12 = false, KindOnder16 = false, KindOnder6 = false, KindOnder18 = false;
std::array<bool, 2> MinstVerdienende{};
PERSOONSRECORD(Persoon, MinstVerdienende);
AnsiString PensioenmaandTekst;
Int32 TotaalVerschuldigd = 0;
std::array<THeffingskortingRecord, 2> IndKortingsrecord{};
PERSOONSRECORD(Persoon, IndKortingsrecord);

void WisIndicatieVolgendJaar() {
    WisVolgendJaarBlokken();
    IndPeriodes = {};
    IndGezamenlijk.Pct.fill(100);
    IndPersoon[0][91] = 100;
    IndPartnerVlag = false;
}

void VerdeelGezamenlijkePost(int i) {
    using namespace rekenhulp;
    const int k = TIndGezamenlijk::Index(i);
    auto& g = IndGezamenlijk;
    g.A[k] = g.T[k];
    g.B[k] = 0;
    if (IndPartnerVlag && g.Pct[k] < 100) {
        const long double nudge = g.T[k] < 0 ? -0.01L : 0.01L;
        g.A[k] = kap(static_cast<long double>(g.T[k]) / 100 * AangeversPercentage(g.Pct[k]), nudge);
        g.B[k] = minus(g.T[k], g.A[k]);
    }
}

Int32 AangeversPercentage(Int32 Pct) {
    // A share below nothing would give the filer a negative part and the partner more than the whole.
    return std::clamp<Int32>(Pct, 0, 100);
}

namespace {

// The filer's percentages the user types: of the own home, box 2 and box 3 (the joint items), and of the joint
// deductions (position 91 of the filer's array, which the split of those items takes).
constexpr int GetyptePercentages[] = {501, 509, 510};

// The new filer's percentage is the former partner's share: the rest of the former filer's. A figure the file
// holds beyond what a remainder can be stays as it is, so that a swap back gives it back.
void DraaiPercentage(Int32& Pct) {
    if (Pct > std::numeric_limits<Int32>::min() + 100) Pct = 100 - Pct;
}

}  // namespace

void WisselIndicatiePersonen() {
    for (int i = 0; i < static_cast<int>(IndPersoon[0].size()); ++i) {
        const TIndPositie* pos = ZoekIndPositie(i);
        if (pos && pos->AlleenAangever) continue;
        std::swap(IndPersoon[0][static_cast<std::size_t>(i)], IndPersoon[1][static_cast<std::size_t>(i)]);
    }
    DraaiPercentage(IndPersoon[0][91]);
    for (int i : GetyptePercentages) DraaiPercentage(IndGezamenlijk.Pct[TIndGezamenlijk::Index(i)]);
}

bool IndGeboortedatumBruikbaar(std::string_view Datum, bool Kind) {
    return Datum.size() == 8 && IsGeldigeDatum(Datum) && LeeftijdOpEenJanuari(Datum, 2021) >= (Kind ? -1 : 0);
}

AnsiString IndGeboortedatumMelding(int p) {
    const int wie = rt::checked::index(p, 0, 2);
    if (wie == 1 && !IndPartnerVlag) return {};
    const AnsiString& datum = IndDatums[static_cast<std::size_t>(wie)];
    const bool kind = wie == 2;
    if (IndGeboortedatumBruikbaar(datum, kind) || (kind && datum.empty())) return {};
    static const char* const Namen[] = {"aangever", "partner", "jongste kind"};
    if (datum.empty()) return AnsiString("Geboortedatum ") + Namen[wie] + " ontbreekt";
    const AnsiString getoond = ZonderStuurtekens(datum.size() == 8 ? DatumMetScheiding(datum, '-') : datum);
    return AnsiString("Geboortedatum ") + Namen[wie] + " " + getoond + " is onjuist";
}

AnsiString IndGeboortedatumGevolg(int p) {
    return rt::checked::index(p, 0, 2) == 2 ? "Het kind telt niet mee" : "Berekend als jonger dan de AOW-leeftijd";
}
