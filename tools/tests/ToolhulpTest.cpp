/*
 * Checks that ToolTrunc drops the fraction toward zero and throws rt::EIntOverflow when the whole
 * part does not fit 32 bits.
 */
#include "tools/Toolhulp.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ToolhulpTest, TruncatesTowardZero) {
    // The limit applies after truncation: 2147483647.9 still gives 2147483647, and 3.5 gives 3
    // where rounding would give 4.
    const std::pair<long double, rt::Int32> Gevallen[] = {
        {0, 0},          {0.999999L, 0},   {1, 1},           {2.5L, 2},        {3.5L, 3},
        {-0.5L, 0},      {-2.5L, -2},      {-3.999L, -3},    {1689.9999L, 1689}, {2147483647.9L, 2147483647},
        {-2147483648.9L, -2147483648LL}, {1e-30L, 0},
    };
    for (const auto& [X, T] : Gevallen) EXPECT_EQ(ToolTrunc(X), T) << static_cast<double>(X);
}

TEST(ToolhulpTest, OutsideThirtyTwoBitsIsAnOverflow) {
    for (long double X : {2147483648.0L, -2147483649.0L, 1e30L, std::numeric_limits<long double>::infinity(),
                          std::numeric_limits<long double>::quiet_NaN()})
        EXPECT_THROW(ToolTrunc(X), rt::EIntOverflow) << static_cast<double>(X);
}
