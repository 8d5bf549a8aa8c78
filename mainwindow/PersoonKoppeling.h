#pragma once
// What the Persoon screen asks of the main form's partner and locking operations, and the return's
// conversion state. The defaults are the product main form's own operations; tests put fakes in their place.
#include <functional>

#include "platform/rt/Cp1252.h"

// The person's link flag with the deferment register: block item 6042 (1 = linked; 6041 holds the
// register's record number). Not 6008, which every recalculation overwrites.
inline constexpr int UitstelKoppelItem = 6042;

struct TPersoonKoppelingHooks {
    // The partner's data saved as a return of its own and removed from this one.
    std::function<void()> SplitsAangifte;
    // The partner's data removed without saving them.
    std::function<void()> VerwijderPartner;
    std::function<void()> Vergrendel;
    std::function<void()> Ontgrendel;
};
TPersoonKoppelingHooks& PersoonKoppelingHooks();

// A card of the return carries the conversion mark: the return was converted from the older program.
bool KaartenGeconverteerd();
