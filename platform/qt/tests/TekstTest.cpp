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
    };
    for (const auto& G : Gevallen) {
        std::u32string Ontbreekt;
        EXPECT_EQ(vq::ansiInput(QString::fromUtf16(G.tekst), &Ontbreekt), G.ansi) << G.ansi;
        EXPECT_EQ(Ontbreekt, G.ontbreekt) << G.ansi;
    }
    EXPECT_EQ(vq::codePoints({0x141, 0x1F600}), "U+0141, U+1F600");
    EXPECT_EQ(vq::codePoints({}), "");
}
