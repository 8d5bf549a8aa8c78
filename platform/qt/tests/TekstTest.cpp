// The conversion of what the user brings in (a paste, a typed character) to the program's Windows-1252 texts.
#include <gtest/gtest.h>

#include "platform/qt/Tekst.h"

// Each character keeps its own form where Windows-1252 has one; one it lacks takes the one it reads as, an
// invisible format character goes, and any other is left out and listed.
TEST(Invoertekst, ACharacterWithoutAFormTakesTheOneItReadsAsOrIsListed) {
    struct Geval {
        const char16_t* tekst;
        const char* ansi;
        std::u32string ontbreekt;
    };
    const Geval Gevallen[] = {
        {u"M\u00FCller Zo\u00EB \u20AC 5 \u2013 6", "M\xFCller Zo\xEB \x80 5 \x96 6", {}},  // all in the set
        {u"\u2212" "500", "-500", {}},                                           // minus sign
        {u"\u2010\u2011\u2012\u2015\uFE63\uFF0D", "------", {}},                 // hyphens and dashes
        {u"1\u202F" "234\u00A0" "5\u2009" "6", "1 234\xA0" "5 6", {}},           // narrow, no-break, thin blank
        {u"\uFF11\uFF12", "12", {}},                                             // wide digits
        {u"\u0132ssel \uFB01ets", "IJssel fiets", {}},                           // ligatures
        {u"\u0141\u00F3d\u017A Wa\u0142\u0119sa \u0151", "L\xF3" "dz Walesa o", {}},  // a stroke or a mark the set lacks
        {u"a\u200Bb\uFEFF\u200Ec", "abc", {}},                                   // invisible format characters
        {u"x\u2028y", "x\ny", {}},                                               // a line separator
        {u"Jan \U0001F600 \u4E2D", "Jan  ", {0x1F600, 0x4E2D}},                  // no form at all
        {u"Mu\u0308ller Zoe\u0308 a\u0301", "M\xFCller Zo\xEB \xE1", {}},      // a letter and its mark: one letter
        {u"q\u0308 \u0308", "q ", {}},                                           // a mark no letter of the set has
        {u"\U0001F600\u4E2D\U0001F600\u4E2D", "", {0x1F600, 0x4E2D}},           // each character named once
    };
    for (const auto& G : Gevallen) {
        std::u32string Ontbreekt;
        EXPECT_EQ(vq::ansiInput(QString::fromUtf16(G.tekst), &Ontbreekt), G.ansi) << G.ansi;
        EXPECT_EQ(Ontbreekt, G.ontbreekt) << G.ansi;
    }
    EXPECT_EQ(vq::codePoints({0x141, 0x1F600}), "U+0141, U+1F600");
    EXPECT_EQ(vq::codePoints({}), "");
}

// A NUL ends the cell or line it stands in: the figures on either side never join.
TEST(Invoertekst, ANulEndsThePieceItStandsIn) {
    const std::pair<std::u16string, std::string> Gevallen[] = {
        {std::u16string(u"1\0 2\t3", 6), "1\t3"},
        {std::u16string(u"12\0" "34\r\n56", 9), "12\r\n56"},
        {std::u16string(u"\0x\ny\0", 5), "\ny"},
    };
    for (const auto& [Tekst, Ansi] : Gevallen)
        EXPECT_EQ(vq::ansiInput(QString::fromStdU16String(Tekst)), Ansi) << Ansi;
}

// A paste of many characters without a form names each once, and at most two dozen of them.
TEST(Invoertekst, ManyCharactersWithoutAFormAreNamedOnceAndAtMostTwoDozen) {
    std::u32string Ontbreekt;
    EXPECT_EQ(vq::ansiInput(QString(1000000, QChar(0xFFFD)), &Ontbreekt), "");
    EXPECT_EQ(Ontbreekt, U"\uFFFD");
    QString Veel;
    for (char32_t U = 0x4E00; U < 0x4E00 + 20000; ++U) Veel += QChar(static_cast<char16_t>(U));
    Ontbreekt.clear();
    vq::ansiInput(Veel, &Ontbreekt);
    ASSERT_EQ(Ontbreekt.size(), 20000u);
    EXPECT_EQ(vq::codePoints(Ontbreekt),
              "U+4E00, U+4E01, U+4E02, U+4E03, U+4E04, U+4E05, U+4E06, U+4E07, U+4E08, U+4E09, U+4E0A, U+4E0B, "
              "U+4E0C, U+4E0D, U+4E0E, U+4E0F, U+4E10, U+4E11, U+4E12, U+4E13, U+4E14, U+4E15, U+4E16, U+4E17 "
              "en 19976 andere");
    EXPECT_TRUE(vq::codePoints(Ontbreekt.substr(0, 25)).ends_with(", U+4E17 en 1 andere"));
}

// Text brought into a field of one line: the line ends inside it are blanks, those at its end go.
TEST(Invoertekst, AFieldOfOneLineTakesLineEndsAsBlanks) {
    EXPECT_EQ(vq::ansiInputLine(QString::fromUtf16(u"Jansen\r\nde Vries\n")), "Jansen de Vries");
    EXPECT_EQ(vq::ansiInputLine(QString::fromUtf16(u"a\tb\rc\u2028d\r\n\r\n")), "a b c d");
    EXPECT_EQ(vq::ansiInputLine(QString::fromUtf16(u"\u2212" "5")), "-5");
}
