/*
 * Pins down the edge cases of 32-bit arithmetic that raises an exception instead of wrapping, and
 * of the rounding helpers beside it. Most cases sit right at a limit, with the last accepted value
 * next to the first refused one.
 */
#include "platform/rt/Checked.h"
#include "platform/rt/Rounding.h"

#include <gtest/gtest.h>

#include <limits>

using namespace rt;

TEST(Checked, OverflowRaises) {
    const Int32 mx = std::numeric_limits<Int32>::max(), mn = std::numeric_limits<Int32>::min();
    EXPECT_EQ(checked::add(mx - 1, 1), mx);
    EXPECT_THROW(checked::add(mx, 1), EIntOverflow);
    EXPECT_THROW(checked::sub(mn, 1), EIntOverflow);
    // The product is 2^31, one more than the maximum; its negative in the next line is exactly the
    // minimum and fits.
    EXPECT_THROW(checked::mul(65536, 32768), EIntOverflow);
    EXPECT_EQ(checked::mul(-65536, 32768), mn);
    EXPECT_THROW(checked::neg(mn), EIntOverflow);
    EXPECT_THROW(checked::div(mn, -1), EIntOverflow);
    EXPECT_THROW(checked::div(1, 0), EDivByZero);
    EXPECT_THROW(checked::mod(1, 0), EDivByZero);
    // The remainder is 0 although the matching quotient, 2^31, does not fit. Plain C++ leaves this
    // case undefined, so it needs handling of its own.
    EXPECT_EQ(checked::mod(mn, -1), 0);
    // Division goes toward zero and the remainder takes the sign of the dividend: -3 * 2 + -1 =
    // -7.
    EXPECT_EQ(checked::div(-7, 2), -3);
    EXPECT_EQ(checked::mod(-7, 2), -1);
    EXPECT_THROW(checked::index(10, 0, 9), ERangeError);
    EXPECT_EQ(checked::index(9, 0, 9), 9);
}

TEST(Checked, TruncationOfRealsChecksRange) {
    // The range applies to the truncated value: the fraction goes first, so .9 above the maximum
    // still passes.
    EXPECT_EQ(checked::trunc(2147483647.9L), 2147483647);
    EXPECT_EQ(checked::trunc(-2147483648.9L), -2147483647 - 1);
    EXPECT_EQ(checked::trunc(-2.7L), -2);
    EXPECT_THROW(checked::trunc(2147483648.0L), ERangeError);
    EXPECT_THROW(checked::trunc(-2147483649.0L), ERangeError);
    // Every ordering comparison with NaN is false, so a check that only looks for too small or too
    // large would let it through.
    EXPECT_THROW(checked::trunc(std::numeric_limits<long double>::quiet_NaN()), ERangeError);
    EXPECT_THROW(checked::trunc(std::numeric_limits<long double>::infinity()), ERangeError);
}

TEST(Checked, MulDivRoundsHalfAwayFromZero) {
    EXPECT_EQ(mulDiv(5, 3, 2), 8);     // 7.5
    EXPECT_EQ(mulDiv(-5, 3, 2), -8);
    EXPECT_EQ(mulDiv(7, 1, 3), 2);
    // A zero divisor and a result that does not fit both return -1 instead of raising, so a caller
    // cannot tell them from a true -1.
    EXPECT_EQ(mulDiv(1, 1, 0), -1);
    EXPECT_EQ(mulDiv(2147483647, 2147483647, 2147483647), 2147483647);  // 64-bit intermediate
    EXPECT_EQ(mulDiv(2147483647, 2, 1), -1);
}

TEST(Rounding, RoundIsHalvesToEven) {
    struct { long double x; Int64 r; } cases[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {2.4999L, 2}, {2.5001L, 3}, {0.5L, 0}, {1.5L, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.x), c.r) << static_cast<double>(c.x);
    // 3e9 fits in 64 bits but not in the 32 bits of this variant.
    EXPECT_THROW(round32(3e9L), ERangeError);
}

TEST(Rounding, TruncateAfterNudge) {
    EXPECT_EQ(truncNudge(12.9999L, 0.0001L), 13);
    EXPECT_EQ(truncNudge(12.3L, 0.9999L), 13);
    EXPECT_EQ(truncNudge(12.4L, 0.5L), 12);
    EXPECT_EQ(truncNudge(12.5L, 0.5L), 13);
    EXPECT_THROW(truncNudge(2147483647.6L, 0.5L), ERangeError);
}
