#include "platform/rt/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace rt;

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        bool ok = false;
        EXPECT_EQ(cp1252::fromUtf8(cp1252::toUtf8(one), &ok), one) << "byte " << b;
        EXPECT_TRUE(ok) << "byte " << b;
    }
}

TEST(Cp1252, KnownCharacters) {
    EXPECT_EQ(cp1252::toUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
    EXPECT_EQ(cp1252::toUtf8("\xE9"), "\xC3\xA9");      // e acute
    EXPECT_EQ(cp1252::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
}

TEST(Cp1252, BadUtf8BecomesQuestionMark) {
    struct Case { std::string in, out; } cases[] = {
        {"a\xFF" "b", "a?b"},
        {"\xC3", "?"},                      // truncated sequence
        {"\xC0\xAF", "?"},                  // overlong '/'
        {"\xED\xA0\x80", "?"},              // surrogate
        {"\xE4\xB8\xAD", "?"},              // CJK: no Windows-1252 form
    };
    for (const auto& c : cases) {
        bool ok = true;
        EXPECT_EQ(cp1252::fromUtf8(c.in, &ok), c.out);
        EXPECT_FALSE(ok);
    }
}

TEST(Cp1252, CaseChangesAreAsciiOnly) {
    EXPECT_EQ(upperCase("abc\xE9z"), "ABC\xE9Z");
    EXPECT_EQ(lowerCase("ABC\xC9Z"), "abc\xC9z");
    EXPECT_EQ(ansiUpperCase("\xE9\xFF\x9A"), "\xC9\x9F\x8A");
    EXPECT_EQ(compareText("abc", "ABC"), 0);
    EXPECT_NE(compareText("\xE9", "\xC9"), 0);
    EXPECT_EQ(ansiCompareText("\xE9t\xE9", "\xC9T\xC9"), 0);
    EXPECT_LT(ansiCompareText("\xE9z", "f"), 0);  // e-acute sorts with e, before f
    EXPECT_LT(compareText("a", "ab"), 0);
}

// The character classes are those of ASCII, byte for byte, whatever the machine's locale.
TEST(Cp1252, CharacterClassesAreAsciiOnly) {
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const bool digit = b >= '0' && b <= '9';
        const bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
        EXPECT_EQ(isDigit(c), digit) << b;
        EXPECT_EQ(isLetter(c), letter) << b;
        EXPECT_EQ(isLetterOrDigit(c), digit || letter) << b;
        EXPECT_EQ(isHexDigit(c), digit || (b >= 'A' && b <= 'F') || (b >= 'a' && b <= 'f')) << b;
        EXPECT_EQ(isSpace(c), b == ' ' || (b >= 9 && b <= 13)) << b;
        EXPECT_EQ(upperChar(c), b >= 'a' && b <= 'z' ? static_cast<char>(b - 32) : c) << b;
        EXPECT_EQ(lowerChar(c), b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : c) << b;
    }
}

TEST(Cp1252, TrimRemovesControlsAndBlanks) {
    EXPECT_EQ(trim("\t a b \r\n"), "a b");
    EXPECT_EQ(trimLeft("  x "), "x ");
    EXPECT_EQ(trimRight("  x \x01"), "  x");
    EXPECT_EQ(trim(""), "");
}
