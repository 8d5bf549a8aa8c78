#pragma once
// The record of the bind-a-label message (0x5A3): a value label of a card box asks its screen to bind it to
// the item's variable. The message is only ever sent (it carries a pointer); its answer is the address of
// the bound 32-bit variable, or 0.
#include <cstdint>

#include "foundation/UsrData.h"

class QWidget;

struct TLabelKoppeling {
    QWidget* Label = nullptr;
    std::uint16_t ItemNr = 0;
    TvalType Soort = valInt;
};
