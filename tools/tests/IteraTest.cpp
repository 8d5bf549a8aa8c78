/*
 * Pins down the interval test and the bisection solver, whose arguments run function, success
 * flag, target, two ends, TolX and TolY. The solver fits the function to the target, not to zero.
 * A result of 0 can be a root or a failure, so a caller must read OK.
 */
#include "tools/Itera.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(IteraTest, IsOmslotenInEitherOrderWithBothEndsIncluded) {
    struct Geval {
        long double A, T, B;
        bool Omsloten;
    };
    const Geval Gevallen[] = {{1, 2, 3, true}, {3, 2, 1, true}, {1, 1, 3, true}, {1, 3, 3, true},
                              {3, 3, 1, true}, {1, 4, 3, false}, {3, 0, 1, false}, {2, 2, 2, true}};
    for (const Geval& G : Gevallen) EXPECT_EQ(IsOmsloten(G.A, G.T, G.B), G.Omsloten) << G.A << " " << G.T << " " << G.B;
}

TEST(IteraTest, BisectFindsTheRootOfAnIncreasingAndADecreasingFunction) {
    bool OK = false;
    // x*x = 2 on [0, 2]: within 1e-9 of the square root of two.
    const long double X = Bisect([](long double x) { return x * x; }, OK, 2, 0, 2, 1e-12L, 1e-9L);
    EXPECT_TRUE(OK);
    EXPECT_NEAR(static_cast<double>(X), std::sqrt(2.0), 1e-6);
    // 10 - x reaches 3 at 7, the interval given from its upper end down.
    const long double Y = Bisect([](long double x) { return 10 - x; }, OK, 3, 0, 100, 1e-9L, 1e-9L);
    EXPECT_TRUE(OK);
    EXPECT_NEAR(static_cast<double>(Y), 7.0, 1e-6);
}

TEST(IteraTest, BisectGivesAnEndWithinToleranceAtOnce) {
    bool OK = false;
    int Aanroepen = 0;
    const auto F = [&Aanroepen](long double x) {
        ++Aanroepen;
        return x;
    };
    // F(0) = 0 lies 0.3 from the target, inside TolY 0.5, so the first end is returned before the
    // second is evaluated. For 9.8 below, 0 is too far off and 10 is 0.2 away, hence two calls.
    EXPECT_EQ(Bisect(F, OK, 0.3L, 0, 10, 0.01L, 0.5L), 0);
    EXPECT_TRUE(OK);
    EXPECT_EQ(Aanroepen, 1);
    Aanroepen = 0;
    EXPECT_EQ(Bisect(F, OK, 9.8L, 0, 10, 0.01L, 0.5L), 10);
    EXPECT_EQ(Aanroepen, 2);
}

TEST(IteraTest, BisectWithoutABracketFailsWithZero) {
    // Starts true, so the check below shows that Bisect itself clears it.
    bool OK = true;
    EXPECT_EQ(Bisect([](long double x) { return x; }, OK, 50, 0, 10, 0.01L, 0.01L), 0);
    EXPECT_FALSE(OK);
}

TEST(IteraTest, BisectStopsWhenTheIntervalIsNarrowerThanTolX) {
    bool OK = false;
    // A step function never comes within TolY of 0.5: the interval narrows to the jump at 3.
    const long double X = Bisect([](long double x) { return x < 3 ? 0.0L : 1.0L; }, OK, 0.5L, 0, 8, 0.001L, 0.1L);
    // Running out of width counts as success, though no function value came near the target.
    EXPECT_TRUE(OK);
    EXPECT_NEAR(static_cast<double>(X), 3.0, 0.001);
}
