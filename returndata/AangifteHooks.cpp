/*
 * Holds three hook objects, each reached through a pointer that starts at a built-in default and
 * can be swapped by registration. The default readers all go through SlaOver, which moves the
 * stream past the given record forms and discards their content, so that the caller's next read
 * meets the record behind them.
 */
#include "returndata/AangifteHooks.h"

#include "returndata/AangifteTabellen.h"
#include "returndata/VolgendJaarData.h"
#include "returndata/RecordHulp.h"

namespace {

TRekenHooks standaardReken;
TNotitieHooks standaardNotities;
TOndernemingenHooks standaardOndernemingen;
TRekenHooks* reken = &standaardReken;
TNotitieHooks* notities = &standaardNotities;
TOndernemingenHooks* ondernemingen = &standaardOndernemingen;

// Passes over every following record of these forms (size -1: a text record).
void SlaOver(TVitIOStream& s, std::initializer_list<std::pair<int32_t, int32_t>> vormen) {
    // A round that passes a record starts again at the first form, so records of several forms may
    // be mixed in any order. The loop ends at the first round in which no form fits.
    for (bool verder = true; verder;) {
        verder = false;
        for (auto [tag, grootte] : vormen) {
            if (grootte < 0 && s.HuidigeTag() == tag) {
                recordhulp::LeesTekst(s, recordhulp::MaxBestandsgrootte);  // a line of a note: any length
                verder = true;
            } else if (grootte >= 0 && recordhulp::LeesBlok(s, tag, static_cast<std::size_t>(grootte), [](const uint8_t*) {})) {
                verder = true;
            }
            if (verder) break;
        }
    }
}

}  // namespace

void TRekenHooks::MaakAangifteWaarden() {
    if (!Waardetabel) Waardetabel = std::make_unique<TWaardetabel>();
}

void TRekenHooks::WisAangifteWaarden() {
    // The fill below needs a table, and this call makes one if there is none yet.
    MaakAangifteWaarden();
    Waardetabel->w.fill(0);
}

void TRekenHooks::WisIndicatieVolgendJaar() { WisVolgendJaarBlokken(); }

void TNotitieHooks::LeesNotitieteksten(TVitIOStream& stream) { SlaOver(stream, {{1, -1}}); }

void TNotitieHooks::LeesNotities(TVitIOStream& stream) { SlaOver(stream, {{112, 776}}); }

void TOndernemingenHooks::LeesOndernemingen(TVitIOStream& stream, bool) {
    SlaOver(stream, {{1025, 832}, {1027, 205}});
}

void TOndernemingenHooks::LeesPriveInvesteringen(TVitIOStream& stream) {
    // Two calls keep the order: once the 1016 records have begun, a later 1024 is no longer passed
    // over.
    SlaOver(stream, {{1024, 205}});
    SlaOver(stream, {{1016, 180}});
}

void TOndernemingenHooks::LeesOndernemingstotalen(TVitIOStream& stream, bool) { SlaOver(stream, {{1018, 144}}); }

void RegistreerRekenHooks(TRekenHooks* hooks) { reken = hooks ? hooks : &standaardReken; }
void RegistreerNotitieHooks(TNotitieHooks* hooks) { notities = hooks ? hooks : &standaardNotities; }
void RegistreerOndernemingenHooks(TOndernemingenHooks* hooks) {
    ondernemingen = hooks ? hooks : &standaardOndernemingen;
}
TRekenHooks& RekenHooks() { return *reken; }
TNotitieHooks& NotitieHooks() { return *notities; }
TOndernemingenHooks& OndernemingenHooks() { return *ondernemingen; }
