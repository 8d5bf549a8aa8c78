#pragma once
// Short checked arithmetic for the calculation steps: every sum and difference of amounts raises the
// overflow error when it leaves 32 bits (the driver ends the recalculation with it).
#include "foundation/Getallen.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Rounding.h"

namespace rekenhulp {

using rt::Int32;

inline Int32 plus(Int32 a, Int32 b) { return rt::checked::add(a, b); }
inline Int32 minus(Int32 a, Int32 b) { return rt::checked::sub(a, b); }

// a + b + c + ... checked step by step, left to right.
inline Int32 som(Int32 a) { return a; }
template <class... R>
Int32 som(Int32 a, Int32 b, R... rest) {
    return som(rt::checked::add(a, b), rest...);
}

// Trunc(x + nudge) into 32 bits.
inline Int32 kap(long double x, long double nudge) { return rt::truncNudge(x, nudge); }

}  // namespace rekenhulp
