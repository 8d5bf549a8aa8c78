#pragma once
// The letters' conditions of a return without allowances, for the tests that merge letters: no care
// allowance, child budget or rent allowance to print.
#include <string_view>

#include "print/Briefveldcodes.h"

inline TBriefToetsHooks GeenToeslagToetsen() {
    TBriefToetsHooks h;
    h.MoetZorgtoeslagAfdrukken = [](int, int&, int&) { return false; };
    h.MoetKgbAfdrukken = [](int, std::string_view) { return false; };
    h.MoetHuurtoeslagAfdrukken = [](int, std::string_view) { return false; };
    return h;
}
