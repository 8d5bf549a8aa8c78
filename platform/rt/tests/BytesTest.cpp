/*
 * Checks how integers, length-prefixed strings and floating-point numbers are laid out in byte
 * buffers. Some tests compare the exact bytes and others only read back what was written, so a
 * change of layout shows up even where reading and writing still agree with each other.
 */
#include "platform/rt/Bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace rt;

TEST(Bytes, IntegersAreLittleEndian) {
    uint8_t b[8] = {};
    // -2 is 0xFFFFFFFE, so the lowest byte, FE, must come first and FF last.
    bytes::putI32(b, -2);
    EXPECT_EQ(b[0], 0xFE);
    EXPECT_EQ(b[3], 0xFF);
    EXPECT_EQ(bytes::getI32(b), -2);
    bytes::putI16(b, -300);
    EXPECT_EQ(bytes::getI16(b), -300);
    bytes::putI64(b, -1234567890123LL);
    EXPECT_EQ(bytes::getI64(b), -1234567890123LL);
}

TEST(Bytes, ShortStringsAreZeroFilledAndClamped) {
    uint8_t b[6];
    // Filled with a non-zero value first, so that bytes the put leaves untouched behind the text
    // would show. A capacity of 5 takes 6 bytes with the length byte.
    std::memset(b, 0xAA, sizeof b);
    bytes::putShortString(b, 5, "ab");
    const uint8_t want[6] = {2, 'a', 'b', 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(b, want, 6));
    bytes::putShortString(b, 5, "abcdefgh");
    EXPECT_EQ(bytes::getShortString(b, 5), "abcde");
    b[0] = 200;  // hostile length byte
    EXPECT_EQ(bytes::getShortString(b, 5), "abcde");
}

TEST(Bytes, TidyShortStringLeavesWhatAGetAndPutLeave) {
    // Length byte, then the bytes behind it, for a capacity of 5: a clean text, stray bytes after the
    // text, an empty text over stray bytes, a length above the capacity.
    struct TGeval {
        uint8_t in[6];
        uint8_t uit[6];
        std::string_view tekst;
    };
    const TGeval gevallen[] = {
        {{2, 'a', 'b', 0, 0, 0}, {2, 'a', 'b', 0, 0, 0}, "ab"},
        {{2, 'a', 'b', 'x', 'y', 'z'}, {2, 'a', 'b', 0, 0, 0}, "ab"},
        {{0, 'x', 'y', 'z', 'x', 'y'}, {0, 0, 0, 0, 0, 0}, ""},
        {{200, 'a', 'b', 'c', 'd', 'e'}, {5, 'a', 'b', 'c', 'd', 'e'}, "abcde"},
    };
    for (const TGeval& g : gevallen) {
        uint8_t b[6], rond[6];
        std::memcpy(b, g.in, 6);
        std::memcpy(rond, g.in, 6);
        // The second yardstick beside the written-out row: reading the text and putting it back
        // must leave the same bytes as tidying in place.
        bytes::putShortString(rond, 5, bytes::getShortString(rond, 5));
        EXPECT_EQ(bytes::tidyShortString(b, 5), g.tekst);
        EXPECT_EQ(0, std::memcmp(b, g.uit, 6));
        EXPECT_EQ(0, std::memcmp(b, rond, 6));
    }
}

TEST(Bytes, ExtendedRoundTripsAndMatchesX87Layout) {
    // 1e-4000 and 1e4000 lie outside the range of a double, so a conversion that went through
    // double would turn them into 0 and infinity.
    const long double values[] = {0.0L, 1.0L, -1.0L, 0.1L, 123456.789L, 1e-4000L, 1e4000L,
                                  std::numeric_limits<long double>::denorm_min(),
                                  std::numeric_limits<long double>::infinity()};
    for (long double v : values) {
        uint8_t b[10];
        bytes::putExtended(b, v);
        EXPECT_EQ(bytes::getExtended(b), v);
#if defined(__x86_64__) || defined(__i386__)
        // The x87 value fills only 10 bytes; the rest of the long double is padding with no fixed
        // contents, so it is left out of the comparison.
        uint8_t native[16] = {};
        std::memcpy(native, &v, sizeof v);
        EXPECT_EQ(0, std::memcmp(b, native, 10)) << static_cast<double>(v);
#endif
    }
    uint8_t b[10];
    // NaN is unequal even to itself, so it cannot join the list above and is tested with isnan.
    bytes::putExtended(b, std::numeric_limits<long double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(bytes::getExtended(b)));
    bytes::putDouble(b, 2.5);
    EXPECT_EQ(bytes::getDouble(b), 2.5);
}
