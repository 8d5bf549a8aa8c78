#pragma once
// A real truncated toward zero into 32 bits for the calculators: outside 32 bits it is an overflow, so that
// an entry's recalculation shows the grid's overflow message instead of a wrapped or foreign error.
#include <cmath>

#include "platform/rt/Checked.h"

inline rt::Int32 ToolTrunc(long double x) {
    if (!std::isfinite(x) || std::trunc(x) < -2147483648.0L || std::trunc(x) > 2147483647.0L) throw rt::EIntOverflow();
    return static_cast<rt::Int32>(std::trunc(x));
}
