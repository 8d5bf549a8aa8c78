#include "print/Documentblokken.h"

#include <utility>

namespace {

TDocumentblokHooks& Hooks() {
    static TDocumentblokHooks h;
    return h;
}

}  // namespace

void RegistreerDocumentblokken(TDocumentblokHooks H) { Hooks() = std::move(H); }

void DrukBox3Bezittingen(int Soort, int Persoon, int Optie) {
    if (Hooks().DrukBox3Bezittingen) Hooks().DrukBox3Bezittingen(Soort, Persoon, Optie);
}

void DrukAanmerkelijkBelangBezit(int Persoon) {
    if (Hooks().DrukAanmerkelijkBelangBezit) Hooks().DrukAanmerkelijkBelangBezit(Persoon);
}

void DrukZorgtoeslagVergelijking(int Persoon, std::string_view Keuze) {
    if (Hooks().DrukZorgtoeslagVergelijking) Hooks().DrukZorgtoeslagVergelijking(Persoon, Keuze);
}

void DrukKgbVergelijking(int Persoon, std::string_view Keuze) {
    if (Hooks().DrukKgbVergelijking) Hooks().DrukKgbVergelijking(Persoon, Keuze);
}
