/*
 * Passes four print calls on to functions registered at run time, kept in one shared set of hooks.
 * Registering replaces the whole set, and a call whose hook is empty returns without printing.
 */
#include "print/Documentblokken.h"

#include <utility>

namespace {

// Built on first use, so a registration made while another unit's globals are being initialised
// already finds it constructed.
TDocumentblokHooks& BlokHooks() {
    static TDocumentblokHooks h;
    return h;
}

}  // namespace

void RegistreerDocumentblokken(TDocumentblokHooks H) { BlokHooks() = std::move(H); }

void DrukBox3Bezittingen(int Soort, int Persoon, int Optie) {
    if (BlokHooks().DrukBox3Bezittingen) BlokHooks().DrukBox3Bezittingen(Soort, Persoon, Optie);
}

void DrukAanmerkelijkBelangBezit(int Persoon) {
    if (BlokHooks().DrukAanmerkelijkBelangBezit) BlokHooks().DrukAanmerkelijkBelangBezit(Persoon);
}

void DrukZorgtoeslagVergelijking(int Persoon, std::string_view Keuze) {
    if (BlokHooks().DrukZorgtoeslagVergelijking) BlokHooks().DrukZorgtoeslagVergelijking(Persoon, Keuze);
}

void DrukKgbVergelijking(int Persoon, std::string_view Keuze) {
    if (BlokHooks().DrukKgbVergelijking) BlokHooks().DrukKgbVergelijking(Persoon, Keuze);
}
