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

// Sums and differences worked out wider than 32 bits and held within them (the nearest limit beyond them), where
// figures beyond what any return means (a file's, or totals at the bound of a cell summed over cards and persons)
// may only make a result as large as it can be, which the check before sending names where the return would carry
// it on.
// The limits are kept alike on both sides, so that a result's minus is one too.
namespace breed {

inline Int32 gehouden(rt::Int64 x) {
    constexpr rt::Int64 Grens = 2147483647;
    return static_cast<Int32>(x > Grens ? Grens : x < -Grens ? -Grens : x);
}
inline Int32 plus(rt::Int64 a, rt::Int64 b) { return gehouden(a + b); }
inline Int32 minus(rt::Int64 a, rt::Int64 b) { return gehouden(a - b); }
template <class... R>
Int32 som(rt::Int64 a, R... rest) {
    return gehouden((a + ... + static_cast<rt::Int64>(rest)));
}

}  // namespace breed

}  // namespace rekenhulp
