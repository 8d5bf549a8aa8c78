#pragma once
// Blocks of the printed documents that the explanations of this subsystem print inside their own parts:
// the box-3 entries per code, the substantial-interest holdings and the comparisons of the healthcare
// allowance and the child budget. The documents register them at start-up; until then (and in tests
// that do not register them) they print nothing. Each writes into the running job and ends its own
// blocks.
#include <functional>
#include <string_view>

struct TDocumentblokHooks {
    // (0, person, 0): the person's box-3 asset and debt entries per code.
    std::function<void(int, int, int)> DrukBox3Bezittingen;
    // (person): the holdings with their values and debts on 1 January and 31 December.
    std::function<void(int)> DrukAanmerkelijkBelangBezit;
    // (person 0..1, print choice): "Ontvangen en berekende zorgtoeslag".
    std::function<void(int, std::string_view)> DrukZorgtoeslagVergelijking;
    // (person 0..2, print choice): "Ontvangen en berekend kindgebonden budget".
    std::function<void(int, std::string_view)> DrukKgbVergelijking;
};
// Replaces every registration; an empty member prints nothing.
void RegistreerDocumentblokken(TDocumentblokHooks Hooks);

void DrukBox3Bezittingen(int Soort, int Persoon, int Optie);
void DrukAanmerkelijkBelangBezit(int Persoon);
void DrukZorgtoeslagVergelijking(int Persoon, std::string_view Keuze);
void DrukKgbVergelijking(int Persoon, std::string_view Keuze);
