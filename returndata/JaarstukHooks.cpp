#include "returndata/JaarstukHooks.h"

#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Opslaggebieden.h"

namespace {
TJaarstukHooks standaardJaarstuk;
TJaarstukHooks* hooks = &standaardJaarstuk;
}  // namespace

std::vector<rt::AnsiString> TJaarstukHooks::Opslaggebieden() {
    if (Opslaggebied.empty()) return {};
    return {Opslaggebied};
}

bool TJaarstukHooks::HaalJaarstukCode(const rt::AnsiString&, TCode& uit) {
    InitCode(uit);
    return false;
}

bool TJaarstukHooks::RubriekZonderOmschrijving(rt::Int32 bedrag, const rt::AnsiString& rubriek) {
    if (bedrag == 0) return false;
    TCode code;
    if (!JaarstukHooks().HaalJaarstukCode(rubriek, code)) return false;
    // The cards are read where they are: the card box's current card and rubric stay as they are.
    int beschreven = 0;
    for (rt::Int32 n = 1; n < JaarstukKaartVulteller && n <= JaarstukKaartAantal; ++n) {
        const TKaartPositie& k = JaarstukKaartOp(n);
        if (k.Status != KaartInGebruik || k.Kaart.KaartCode != rubriek) continue;
        if (!k.Kaart.Omschrijving.empty()) ++beschreven;
    }
    return beschreven == 0;
}

long double TJaarstukHooks::EigendomsPercentage(const TWbStream& onderneming, int persoon) {
    // The share typed for the person, whoever the other partners are; without one, the whole for the one
    // owner and half each when both own the enterprise.
    if (const long double ingevoerd = onderneming.IngevoerdAandeel(persoon); ingevoerd > 0) return ingevoerd;
    const rt::Int32 eigenaar = onderneming.Ondernemingsrecord.Eigenaar();
    if (eigenaar == 2) return 50;
    return eigenaar == persoon ? 100 : 0;
}

void RegistreerJaarstukHooks(TJaarstukHooks* h) { hooks = h ? h : &standaardJaarstuk; }
TJaarstukHooks& JaarstukHooks() { return *hooks; }
