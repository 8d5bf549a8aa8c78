/*
 * Checks dates held as a count of days from 30 December 1899 with the time as a fraction of a day:
 * encoding, decoding, formatting, Unix time and the replaceable clock. The clock is shared state,
 * so the test that sets it must put the previous one back.
 */
#include "platform/rt/DateTime.h"
#include "platform/rt/Exceptions.h"

#include <gtest/gtest.h>

using namespace rt;

TEST(DateTime, EncodesDaysSince1899) {
    EXPECT_EQ(encodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(encodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(encodeDate(2020, 1, 1), 43831.0);
    EXPECT_EQ(encodeDate(2020, 2, 29), 43890.0);
    // The whole part, 43890, is the date and the fraction the time: 0.75 * 24 = 18 hours.
    const DateParts d = decodeDate(43890.75);
    EXPECT_EQ(d.year, 2020);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.day, 29);
    EXPECT_EQ(decodeTime(43890.75).hour, 18);
    EXPECT_EQ(dayOfWeek(encodeDate(2026, 12, 12)), 7);  // a Saturday
}

TEST(DateTime, ImpossibleDateRaisesConversionError) {
    EXPECT_THROW(encodeDate(2019, 2, 29), EConvertError);
    EXPECT_THROW(encodeDate(2020, 13, 1), EConvertError);
    EXPECT_THROW(encodeDate(2020, 4, 31), EConvertError);
    EXPECT_THROW(encodeDate(0, 1, 1), EConvertError);
    EXPECT_THROW(encodeTime(24, 0, 0), EConvertError);
    // A century year is a leap year only when 400 divides it, so 2000 has a 29 February and 1900
    // does not.
    EXPECT_TRUE(isValidDate(2000, 2, 29));
    EXPECT_FALSE(isValidDate(1900, 2, 29));
}

TEST(DateTime, FormatTokens) {
    // The last argument is milliseconds: 45 comes out of zzz as 045.
    const TDateTime dt = encodeDate(2020, 3, 5) + encodeTime(7, 8, 9, 45);
    EXPECT_EQ(formatDateTime("dd-mm-yyyy hh:nn:ss", dt), "05-03-2020 07:08:09");
    EXPECT_EQ(formatDateTime("d/m/yy", dt), "5-3-20");
    EXPECT_EQ(formatDateTime("hh:mm", dt), "07:08");  // m after h is minutes
    EXPECT_EQ(formatDateTime("yyyymmdd'T'hhnnsszzz", dt), "20200305T070809045");
    EXPECT_EQ(formatDateTime("\"dag\" d", dt), "dag 5");
}

TEST(DateTime, UnixTimeRoundTrips) {
    // This moment falls 44800 seconds into its day, a fraction with no exact binary form, so the
    // way back must absorb the rounding error to return the same second.
    const long long t = 1600000000;
    EXPECT_EQ(toUnixTime(fromUnixTime(t, false), false), t);
    EXPECT_EQ(fromUnixTime(0, false), 25569.0);
}

TEST(DateTime, ASetClockFixesNowAndToday) {
    const TDateTime vast = encodeDate(2020, 2, 15) + encodeTime(10, 30, 0);
    const Clock vorige = setClock([vast] { return vast; });
    EXPECT_EQ(now(), vast);
    EXPECT_EQ(today(), encodeDate(2020, 2, 15));
    // The checks above are EXPECTs, which carry on after a failure, so the previous clock returns
    // even when one of them fails.
    setClock(vorige);
    EXPECT_GT(now(), encodeDate(2021, 1, 1));  // the system clock again
}
