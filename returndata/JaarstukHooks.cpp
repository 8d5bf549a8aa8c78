#include "returndata/JaarstukHooks.h"

#include <algorithm>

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
    // The share typed for the person, whoever the other partners are.
    if (const long double ingevoerd = onderneming.IngevoerdAandeel(persoon); ingevoerd > 0) return ingevoerd;
    const TOndernemingsrecord& record = onderneming.Ondernemingsrecord;
    const rt::Int32 eigenaar = record.Eigenaar();
    // Without one, of an enterprise of both: what the other's typed share leaves, half each when neither is
    // typed, so that the two never add up to more than the whole.
    if (eigenaar == 2) {
        const long double ander = onderneming.IngevoerdAandeel(1 - rt::checked::index(persoon, 0, 1));
        return ander > 0 ? std::max<long double>(0, 100 - ander) : 50;
    }
    if (eigenaar != persoon) return 0;
    // A partnership's whole accounts (divided on the share page, or kept whole without reduction) hold the
    // other partners' part too: a partner whose share is not typed gets none of it rather than all of it.
    // Accounts of his own (his part of type 5, his capital outside the partnership) are wholly his.
    return record.HeelSamenwerkingsverband() ? 0 : 100;
}

void RegistreerJaarstukHooks(TJaarstukHooks* h) { hooks = h ? h : &standaardJaarstuk; }
TJaarstukHooks& JaarstukHooks() { return *hooks; }
