#pragma once
// Checked 32-bit integer arithmetic: a breach raises EIntOverflow or ERangeError, as the compiled
// program's overflow and range checks did ("a breach ends the recalculation").
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/rt/Exceptions.h"

namespace rt {

using Int32 = std::int32_t;
using Int64 = std::int64_t;

namespace checked {

// The raising paths live out of line, so that the checked operations stay small enough to be inlined
// where the recalculation reads and adds its values thousands of times.
[[noreturn, gnu::cold]] void raiseOverflow();
[[noreturn, gnu::cold]] void raiseRange();
[[noreturn, gnu::cold]] void raiseDivByZero();

inline Int32 add(Int32 a, Int32 b) {
    Int32 r;
    if (__builtin_add_overflow(a, b, &r)) raiseOverflow();
    return r;
}
inline Int32 sub(Int32 a, Int32 b) {
    Int32 r;
    if (__builtin_sub_overflow(a, b, &r)) raiseOverflow();
    return r;
}
inline Int32 mul(Int32 a, Int32 b) {
    Int32 r;
    if (__builtin_mul_overflow(a, b, &r)) raiseOverflow();
    return r;
}
inline Int32 neg(Int32 a) { return sub(0, a); }
inline Int32 abs(Int32 a) { return a < 0 ? neg(a) : a; }
// Integer division truncating toward zero (the language's div).
inline Int32 div(Int32 a, Int32 b) {
    if (b == 0) raiseDivByZero();
    if (a == std::numeric_limits<Int32>::min() && b == -1) raiseOverflow();
    return a / b;
}
// Remainder with the sign of the dividend (the language's mod).
inline Int32 mod(Int32 a, Int32 b) {
    if (b == 0) raiseDivByZero();
    if (b == -1) return 0;
    return a % b;
}
// A value brought into 32 bits: out of range raises the range error.
inline Int32 narrow(Int64 v) {
    if (v < std::numeric_limits<Int32>::min() || v > std::numeric_limits<Int32>::max()) raiseRange();
    return static_cast<Int32>(v);
}
// An index checked against the bounds lo..hi (inclusive).
inline Int32 index(Int64 i, Int64 lo, Int64 hi) {
    if (i < lo || i > hi) raiseRange();
    return static_cast<Int32>(i);
}
// Truncation of a real toward zero into 32 bits; NaN, infinity or a result outside 32 bits raises.
// The conversion truncates by itself; one range test on the open interval also refuses NaN and infinity.
inline Int32 trunc(long double x) {
    if (!(x > -2147483649.0L && x < 2147483648.0L)) [[unlikely]]
        raiseRange();
    return static_cast<Int32>(x);
}
inline Int64 trunc64(long double x) {
    if (!std::isfinite(x)) raiseRange();
    const long double t = std::trunc(x);
    if (t < -9223372036854775808.0L || t >= 9223372036854775808.0L) raiseRange();
    return static_cast<Int64>(t);
}

}  // namespace checked

// Windows' MulDiv: a * b / c with a 64-bit intermediate, rounded half away from zero;
// -1 when c is 0 or the result does not fit in 32 bits.
inline Int32 mulDiv(Int32 a, Int32 b, Int32 c) {
    if (c == 0) return -1;
    const Int64 p = static_cast<Int64>(a) * b;
    const bool negative = (p < 0) != (c < 0);
    const Int64 ap = p < 0 ? -p : p;
    const Int64 ac = c < 0 ? -static_cast<Int64>(c) : c;
    Int64 q = ap / ac;
    if ((ap % ac) * 2 >= ac) ++q;
    if (negative) q = -q;
    if (q < std::numeric_limits<Int32>::min() || q > std::numeric_limits<Int32>::max()) return -1;
    return static_cast<Int32>(q);
}

}  // namespace rt
