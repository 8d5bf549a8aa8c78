#include "print/Printregelcodes.h"

#include <gtest/gtest.h>

#include "print/tests/AfdrukTestHulp.h"

using afdruktest::Codes;

namespace {

struct CodeGeval {
    const char* invoer;
    const char* uitkomst;
};

// Written with #n for a control byte and · for a blank.
const CodeGeval normalisaties[] = {
    // A line without any code is one left field.
    {"Totaal", "#2#14Totaal#15"},
    // An underscore closes its field after a blank and opens a left field at its own column.
    {"Naam_Adres", "#2#14Naam·#15#2#14Adres#15"},
    // Loose text before the first field becomes a left field.
    {"Label#4#14···123#15", "#2#14Label#15#4#14···123#15"},
    // A field end without a start: two left fields.
    {"abc#15def", "#2#14abc#15#2#14def#15"},
    // A style code at the very start ends up inside the field and is repeated in front of it.
    {"#24text", "#2#24#14#24text#15"},
    // Codes inside a field are repeated around it: only that field is bold.
    {"#2#14#24y#25#15", "#2#24#14#24y#25#15#25"},
    // An underscore inside a right field: the part before it stays right-aligned and ends with a blank.
    {"#4#14··12_34#15", "#4#14··12·#15#2#1434#15"},
    // A bold code directly before a field start stays where it is.
    {"#24#4#14x#15", "#24#4#14x#15"},
    // Text between two fields becomes a left field; the codes before it stay outside.
    {"#2#14a#15#24bc#4#14d#15", "#2#14a#15#24#2#14bc#15#4#14d#15"},
    // Text after the last field.
    {"#4#14a#15··b", "#4#14a#15#2#14··b#15"},
    // A field start without an end is closed at the end of the line.
    {"#2#14abc", "#2#14abc#15"},
    // The empty line is a left field of nothing.
    {"", "#2#14#15"},
    // Shading and font codes inside a field: on-codes before the start, off-codes after the end.
    {"#2#14#16#30x#17#28#15", "#2#16#30#14#16#30x#17#28#15#17#28"},
    // A field start with no end after it stays unchanged after the last complete field.
    {"#2#14a#15#14#24", "#2#14a#15#14#24"},
};

TEST(Printregelcodes, NormaliseerRegelTable) {
    for (const auto& g : normalisaties)
        EXPECT_EQ(ZichtbareCodes(NormaliseerRegel(Codes(g.invoer))), ZichtbareCodes(Codes(g.uitkomst))) << g.invoer;
}

TEST(Printregelcodes, EveryVisibleByteEndsInAField) {
    // Afterwards no visible byte stands outside a field, whatever the input.
    const char* regels[] = {"x#15y#14z", "#15#15ab#14#14cd#15ef", "___", "#14#15#15#14", "a#4b#14c#15d_e"};
    for (const char* r : regels) {
        const AnsiString n = NormaliseerRegel(Codes(r));
        bool inVeld = false;
        for (char c : n) {
            if (c == pcVeldBegin) inVeld = true;
            else if (c == pcVeldEinde) inVeld = false;
            else if (IsZichtbaar(c)) {
                EXPECT_TRUE(inVeld) << r;
            }
        }
        EXPECT_EQ(n.find('_'), AnsiString::npos) << r;
    }
}

TEST(Printregelcodes, VisibleLengthCountsBlanksAndSkipsCodes) {
    EXPECT_EQ(ZichtbareLengte(Codes("#2#14a b#15#4#14··1#15")), 6);
    EXPECT_EQ(ZichtbareLengte(""), 0);
    EXPECT_TRUE(IsZichtbaar(' '));
    EXPECT_TRUE(IsZichtbaar('\x80'));
    EXPECT_FALSE(IsZichtbaar('\x1F'));
}

TEST(Printregelcodes, SharedWordsAndSymbols) {
    NieuweAfdrukEngine();
    EXPECT_EQ(Gearceerd("x"), "\x10x\x11");
    EXPECT_EQ(JaNeeTekst(true), "Ja ");
    EXPECT_EQ(JaNeeTekst(false), "Nee");
    // Before the settings are read: euro, florin sign "f", dollar, pound, yen, general currency sign.
    EXPECT_EQ(ValutaSymbool(1), "\x80");
    EXPECT_EQ(ValutaSymbool(2), "f");
    EXPECT_EQ(ValutaSymbool(4), "\xA3");
    EXPECT_EQ(ValutaSymbool(6), "\xA4");
    EXPECT_EQ(ValutaSymbool(0), "");
    EXPECT_EQ(ValutaSymbool(7), "");
    // The aliases are the same storage.
    TAfdrukEngine& e = AfdrukEngine();
    e.Regellengte = 113;
    EXPECT_EQ(e.PaginaKolommen, 113);
    EXPECT_EQ(e.Kolom4, 67);
    e.AfdrukValutasymbool = 'E';
    EXPECT_EQ(ValutaSymbool(1), "E");
    NieuweAfdrukEngine();
}

TEST(Printregelcodes, LongAndUnbalancedLinesNormaliseWithoutFault) {
    // 5000 bytes of every kind: the result keeps every visible byte but underscores.
    AnsiString lang;
    for (int i = 0; i < 5000; ++i) lang += static_cast<char>(i % 64);
    const AnsiString n = NormaliseerRegel(lang);
    int zichtbaar = 0;
    for (char c : lang)
        if (IsZichtbaar(c)) ++zichtbaar;
    EXPECT_EQ(ZichtbareLengte(n), zichtbaar);
    // Nested field starts before one end and a run of codes: the repeated codes stay bounded.
    const AnsiString genest = AnsiString(300, pcVeldBegin) + AnsiString(300, pcVetAan) + "x" + pcVeldEinde;
    EXPECT_LT(NormaliseerRegel(genest).size(), 200000u);
}

}  // namespace
