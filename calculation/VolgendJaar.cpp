#include "calculation/VolgendJaar.h"

#include "calculation/PartnerSituatie.h"
#include "calculation/Rekenhulp.h"

std::array<TIndPeriode, 2> IndPeriodes{};
bool IndPartnerVlag = false;
bool KindOnder12 = false, KindOnder16 = false, KindOnder6 = false, KindOnder18 = false;
std::array<bool, 2> MinstVerdienende{};
AnsiString PensioenmaandTekst;
Int32 TotaalVerschuldigd = 0;
std::array<THeffingskortingRecord, 2> IndKortingsrecord{};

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
        g.A[k] = kap(static_cast<long double>(g.T[k]) / 100 * g.Pct[k], nudge);
        g.B[k] = minus(g.T[k], g.A[k]);
    }
}

bool IndGeboortedatumBruikbaar(std::string_view Datum, bool Kind) {
    return LeeftijdOpEenJanuari(Datum, 2021) >= (Kind ? -1 : 0);
}

AnsiString IndGeboortedatumMelding(int p) {
    const int wie = rt::checked::index(p, 0, 2);
    if (wie == 1 && !IndPartnerVlag) return {};
    const AnsiString& datum = IndDatums[static_cast<std::size_t>(wie)];
    const bool kind = wie == 2;
    if (IndGeboortedatumBruikbaar(datum, kind) || (kind && datum.empty())) return {};
    return GeboortedatumMeldingTekst(wie, datum);
}

AnsiString IndGeboortedatumGevolg(int p) { return GeboortedatumGevolgTekst(p); }
