#pragma once
// The class library's rounding of reals (80-bit long double unless a formula says 64-bit).
#include <cfenv>
#include <cmath>

#include "platform/rt/Checked.h"

namespace rt {

// Truncation toward zero, as a real.
inline long double truncReal(long double x) { return std::trunc(x); }
// The fraction with the sign of x.
inline long double fracReal(long double x) { return x - std::trunc(x); }

// The class library's Round: to the nearest whole number, halves to even (Round(2.5) = 2, Round(3.5) = 4).
// Raises the range error outside 64 bits.
inline Int64 roundHalfEven(long double x) {
    if (!std::isfinite(x)) throw ERangeError();
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double r = std::nearbyint(x);
    std::fesetround(old);
    return checked::trunc64(r);
}
// Round into 32 bits; outside 32 bits raises the range error.
inline Int32 round32(long double x) { return checked::narrow(roundHalfEven(x)); }

// Truncate after a nudge: trunc(x + nudge), checked into 32 bits. The nudge is part of each formula
// ("rounded down" = +0.0001, "rounded up" = +0.9999, "rounded" = +0.5 ...).
inline Int32 truncNudge(long double x, long double nudge) { return checked::trunc(x + nudge); }

}  // namespace rt
