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

// Names in the order a Dutch user reads them: accents weigh as their base letter, the ligatures as two letters,
// case does not count.
TEST(Cp1252, NamesAreOrderedAsADutchUserReadsThem) {
    const std::vector<std::string> Verwacht = {
        "Aa", "\xC6sop",                      // AESOP: after AA, before AF
        "Af", "\xE9mile", "Emma", "Eva",      // EMILE, EMMA, EVA
        "Nowak", "Otten", "\xD6zdemir", "Ozon", // OTTEN, OZDEMIR, OZON
        "Stra\xDF" "e", "Strasser",           // STRASSE before STRASSER
        "Zwart",
    };
    std::vector<std::string> Namen(Verwacht.rbegin(), Verwacht.rend());
    std::sort(Namen.begin(), Namen.end(), [](const std::string& a, const std::string& b) { return ansiCompareText(a, b) < 0; });
    EXPECT_EQ(Namen, Verwacht);
    // Equal so: the shorter first, then by the upper-case bytes (a plain letter before an accented one); 0 only
    // for a difference in case.
    EXPECT_LT(ansiCompareText("\xC6", "AE"), 0);
    EXPECT_LT(ansiCompareText("emile", "\xE9mile"), 0);
    EXPECT_GT(ansiCompareText("\xC9mile", "emile"), 0);
    EXPECT_EQ(ansiCompareText("\xE9mile", "\xC9MILE"), 0);
    EXPECT_EQ(ansiCompareText("", ""), 0);
    EXPECT_LT(ansiCompareText("", "a"), 0);
}

// A name with no exact Windows-1252 form, as near as Windows-1252 comes, to show and order it.
TEST(Cp1252, NearestFormOfANameWithoutAnExactOne) {
    struct Geval {
        std::string in, uit;
        bool exact;
    } gevallen[] = {
        {"\xC3\xA9mile", "\xE9mile", true},                 // composed e acute
        {"\xC5\x93uvre \xE2\x82\xAC", "\x9C" "uvre \x80", true},  // oe and the euro sign have a form
        {"e\xCC\x81mile", "\xE9mile", false},               // e and a separate acute accent
        {"S\xCC\x8C" "a z\xCC\x8C" "a", "\x8A" "a \x9E" "a", false},  // S and z with a separate caron
        {"y\xCC\x88", "\xFF", false},                       // y with a separate diaeresis
        {"a\xCC\x81\xCC\x88", "\xE1", false},              // a second mark on one letter goes
        {"L\xCC\xA7", "L", false},                          // a mark no Windows-1252 letter has goes
        {"\xCC\x81x", "?x", false},                          // a mark on no letter
        {"\xC5\x81ukasz", "Lukasz", false},                  // L with stroke
        {"\xC4\xB1\xC4\xB0", "iI", false},                  // dotless i, capital I with dot
        {"\xC4\x9F\xC5\x9F\xC5\x91", "gso", false},        // g breve, s cedilla, o double acute
        {"\xC4\xB2sbrand \xC4\xB3", "IJsbrand ij", false},  // the ligature IJ
        {"\xE4\xB8\xAD", "?", false},                        // CJK
        {"a\xFF", "a?", false},                               // not UTF-8
    };
    for (const Geval& g : gevallen) {
        bool exact = !g.exact;
        EXPECT_EQ(cp1252::fromUtf8Nearest(g.in, &exact), g.uit) << g.in;
        EXPECT_EQ(exact, g.exact) << g.in;
        // Exact is what fromUtf8 says of the text.
        bool ok = false;
        cp1252::fromUtf8(g.in, &ok);
        EXPECT_EQ(ok, g.exact) << g.in;
    }
}

TEST(Cp1252, TrimRemovesControlsAndBlanks) {
    EXPECT_EQ(trim("\t a b \r\n"), "a b");
    EXPECT_EQ(trimLeft("  x "), "x ");
    EXPECT_EQ(trimRight("  x \x01"), "  x");
    EXPECT_EQ(trim(""), "");
}
