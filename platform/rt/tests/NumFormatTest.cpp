#include "platform/rt/NumFormat.h"

#include <gtest/gtest.h>

#include "platform/rt/tests/DutchNumbers.h"

using namespace rt;

TEST(NumFormat, FixedNotation) {
    struct Case { long double x; int dec; char sep; char thou; const char* out; } cases[] = {
        {1234.5L, 2, ',', 0, "1234,50"},
        {1234567.891L, 2, ',', '.', "1.234.567,89"},
        {-0.001L, 2, '.', 0, "0.00"},        // rounds to zero: no sign
        {2.675L, 2, '.', 0, "2.68"},         // 18 digits first, then half away from zero
        {-2.5L, 0, '.', 0, "-3"},
        {0.5L, 0, '.', 0, "1"},
        {999.995L, 2, '.', 0, "1000.00"},
        {0.0L, 3, ',', 0, "0,000"},
        {123.0L, 0, ',', 0, "123"},
        {1e17L, 0, '.', 0, "100000000000000000"},
        {123456789012345678.9L, 1, '.', 0, "123456789012345679.0"},  // 18 significant digits
    };
    for (const auto& c : cases)
        EXPECT_EQ(num::formatFixed(c.x, c.dec, c.sep, c.thou), c.out) << static_cast<double>(c.x);
}

TEST(NumFormat, WidthRightAlignsAndNeverCuts) {
    EXPECT_EQ(num::formatWidth(3.14159L, 8, 2), "    3.14");
    EXPECT_EQ(num::formatWidth(-12345.678L, 4, 1), "-12345.7");
}

TEST(NumFormat, GeneralNotation) {
    struct Case { long double x; int prec; const char* out; } cases[] = {
        {0.1L, 14, "0.1"},        {1.5L, 14, "1.5"},       {100.0L, 14, "100"},
        {0.00001L, 14, "0.00001"}, {0.000001L, 14, "1E-6"}, {1e20L, 14, "1E20"},
        {123456789012345.0L, 14, "1.2345678901235E14"}, {-2.25L, 14, "-2.25"}, {0.0L, 14, "0"},
        {1.0L / 3.0L, 14, "0.33333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(num::formatGeneral(c.x, c.prec), c.out);
    EXPECT_EQ(num::formatGeneral(1.5L, 15, ','), "1,5");
}

TEST(NumFormat, ParseFloat) {
    EXPECT_EQ(*num::parseFloat("1,5", ','), 1.5L);
    EXPECT_EQ(*num::parseFloat(" -1,5E3 ", ','), -1500.0L);
    EXPECT_EQ(*num::parseFloat(",5", ','), 0.5L);
    EXPECT_FALSE(num::parseFloat("1.5", ','));
    EXPECT_FALSE(num::parseFloat("1.000,5", ','));
    EXPECT_FALSE(num::parseFloat("", ','));
    EXPECT_FALSE(num::parseFloat("-", ','));
    EXPECT_FALSE(num::parseFloat("1E", ','));
    EXPECT_FALSE(num::parseFloat("1e99999", ','));
}

// Under the number format of a Dutch desktop every notation reads and writes as under "C": the decimal mark
// is the one asked for, never the locale's.
TEST(NumFormat, ReadsAndWritesTheSameUnderADutchLocale) {
    rt::testing::DutchNumbers dutch;
    ASSERT_TRUE(dutch.ok());
    ASSERT_TRUE(num::parseFloat("12,5", ','));
    EXPECT_EQ(*num::parseFloat("12,5", ','), 12.5L);
    ASSERT_TRUE(num::parseFloat("1.5", '.'));
    EXPECT_EQ(*num::parseFloat("1.5", '.'), 1.5L);
    EXPECT_EQ(*num::parseFloat("-2,5E1", ','), -25.0L);
    EXPECT_FALSE(num::parseFloat("1,5", '.'));
    EXPECT_EQ(num::formatFixed(1234567.891L, 2, ',', '.'), "1.234.567,89");
    EXPECT_EQ(num::formatFixed(12.5L, 2, '.'), "12.50");
    EXPECT_EQ(num::formatGeneral(0.0000015L, 14), "1.5E-6");
    EXPECT_EQ(num::formatExact(650.0L, 2), "650.00");
    EXPECT_EQ(num::formatExact(-0.0125L, 4), "-0.0125");
    const num::Decimal d = num::toDecimal(12.5L);
    EXPECT_EQ(d.digits, "125");
    EXPECT_EQ(d.exp, 2);
}

// The exact binary value rounded half to even, as printf writes it under "C": 0.125 is exact and goes to the
// even 0.12, while 2.675 lies just below its decimal text and goes down; no grouping, a point.
TEST(NumFormat, ExactNotationRoundsTheBinaryValue) {
    struct Case { long double x; int dec; const char* out; } cases[] = {
        {0.125L, 2, "0.12"},      {0.375L, 2, "0.38"},   {2.675, 2, "2.67"},  {650.0L, 2, "650.00"},
        {-0.005, 2, "-0.01"},     {-0.001L, 2, "-0.00"}, {1234567.891L, 2, "1234567.89"},
        {21.0L, 0, "21"},         {1e20L, 1, "100000000000000000000.0"},   {12.5L, -1, "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(num::formatExact(c.x, c.dec), c.out) << static_cast<double>(c.x);
}

// The 64-bit bounds: the digit that would pass 2^63 - 1 (2^63 for a negative number) is the one
// reported, counted from 1 with the sign.
TEST(NumFormat, ParseInt64StopsAtTheDigitThatOverflows) {
    struct Case { const char* s; int err; Int64 v; bool hex; } cases[] = {
        {"9223372036854775807", 0, 9223372036854775807LL, false},
        {"9223372036854775808", 19, 0, false},    // 922337203685477580 x 10 + 8 > 2^63 - 1 at digit 19
        {"-9223372036854775808", 0, -9223372036854775807LL - 1, false},
        {"-9223372036854775809", 20, 0, false},   // the sign is position 1, the last digit 20
        {"99999999999999999999", 19, 0, false},   // 19 nines already pass 2^63 - 1
        {"$7fffffffffffffff", 0, 9223372036854775807LL, true},
        {"$8000000000000000", 17, 0, true},       // 0x800000000000000 x 16 = 2^63 at digit 16, position 17
    };
    for (const auto& c : cases) {
        Int64 v = -99;
        EXPECT_EQ(num::parseInt64(c.s, v, c.hex), c.err) << c.s;
        if (c.err == 0) {
            EXPECT_EQ(v, c.v) << c.s;
        }
    }
}

TEST(NumFormat, ParseIntReportsFirstBadPosition) {
    struct Case { const char* s; int err; Int32 v; bool hex; } cases[] = {
        {"42", 0, 42, false},    {"  -42", 0, -42, false}, {"12a", 3, 0, false},
        {"", 1, 0, false},       {"-", 2, 0, false},       {"42 ", 3, 0, false},
        {"2147483647", 0, 2147483647, false},  {"-2147483648", 0, -2147483647 - 1, false},
        {"2147483648", 10, 0, false},          {"0x1F", 0, 31, true}, {"$ff", 0, 255, true},
        {"0x1F", 2, 0, false},
    };
    for (const auto& c : cases) {
        Int32 v = -99;
        EXPECT_EQ(num::parseInt32(c.s, v, c.hex), c.err) << c.s;
        if (c.err == 0) {
            EXPECT_EQ(v, c.v) << c.s;
        }
    }
}
