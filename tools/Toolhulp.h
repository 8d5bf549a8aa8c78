#pragma once
// A real truncated toward zero into 32 bits for the calculators: outside 32 bits it is an overflow, so that
// an entry's recalculation shows the grid's overflow message instead of a wrapped or foreign error.
#include <cmath>

#include "platform/rt/Checked.h"

inline rt::Int32 ToolTrunc(long double x) {
    // Rounded in the current (nearest) mode and stepped back toward zero: the plain conversion switches the
    // x87 rounding mode twice per call, which the box-3 optimiser's ten thousand tries feel.
    long double n = std::rint(x);
    if (x >= 0 ? n > x : n < x) n -= x >= 0 ? 1 : -1;
    if (!(n >= -2147483648.0L && n <= 2147483647.0L)) throw rt::EIntOverflow();
    return static_cast<rt::Int32>(std::lrint(n));
}
