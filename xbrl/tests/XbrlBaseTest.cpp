// The value texts of facts: text cleaning, dates, percentages and decimals.
#include <gtest/gtest.h>

#include <string>

#include "xbrl/XbrlBase.h"

namespace {

struct TekstGevalXbrlBase {
    std::string invoer, verwacht;
};

TEST(XbrlBaseCleanText, Gevallen) {
    const TekstGevalXbrlBase gevallen[] = {
        {"a  \t<b>", "a b"},                 // blanks run together, tab and tags dropped
        {"Jansen & Zn", "Jansen Zn"},         // no blank after a kept blank, even across a dropped "&"
        {"\xC7" "elik", "Celik"},             // upper-case accented letters are folded, not lost
        {"Caf\xE9 \xC9\xE7\xEE\xF1\xFD\xFF", "Cafe Ecinyy"},
        {"a\xA0" "b", "a b"},                 // the non-breaking blank is a blank
        {"a \xA0\xA0 b", "a b"},
        {"regel 1\r\nregel 2", "regel 1|regel 2"},  // CR becomes "|", the line feed is dropped
        {"\x80 100 \xA3 5", "E 100 P 5"},
        {"\xE6\xE8\xF2\xF9", "aeou"},
        {"\xF7\xD7\xA9\xB0x", "x"},           // signs without a letter are dropped
        {"  \t rand \r", "rand"},             // trimmed of blanks and controls first
        {"]]>", "]]"},
        {"", ""},
    };
    for (const auto& g : gevallen) EXPECT_EQ(CleanText(g.invoer), g.verwacht) << g.invoer;
}

TEST(XbrlBaseCleanText, ElkeByteGeeftAlleenAfdrukbareTekens) {
    for (int c = 0; c < 256; ++c) {
        std::string invoer = "x";
        invoer += static_cast<char>(c);
        invoer += "y";
        const std::string uit = CleanText(invoer);
        for (char t : uit) {
            const auto u = static_cast<unsigned char>(t);
            EXPECT_TRUE(u >= 32 && u <= 126 && t != '<' && t != '>' && t != '&') << "byte " << c;
        }
        if (c >= 32 && c <= 126 && c != '<' && c != '>' && c != '&') {
            EXPECT_EQ(uit, invoer) << "byte " << c;
        }
    }
}

TEST(XbrlBaseCleanText, LangeTekstBlijftHeel) {
    const std::string lang(65536, '\xE9');
    EXPECT_EQ(CleanText(lang), std::string(65536, 'e'));
}

TEST(XbrlBaseMakeXBRLDate, Gevallen) {
    EXPECT_EQ(MakeXBRLDate("31122020"), "2020-12-31");
    EXPECT_EQ(MakeXBRLDate(" 01012020 "), "2020-01-01");
    EXPECT_EQ(MakeXBRLDate("31022020"), "2020-02-31");  // not tested here: the date writer tests it
    EXPECT_EQ(MakeXBRLDate(""), "");
    EXPECT_EQ(MakeXBRLDate("1700-01-01"), "1700-01-01");
    try {
        MakeXBRLDate("3112020");
        FAIL();
    } catch (const rt::Exception& e) {
        EXPECT_STREQ(e.what(), "MakeXBRLDate: Fout VitDatum format niet ddmmyyyy maar 3112020");
    }
}

struct GetalGevalXbrlBase {
    long double waarde;
    const char* verwacht;
};

TEST(XbrlBaseWaardeTekst, Percentage) {
    const GetalGevalXbrlBase gevallen[] = {
        {5.5L, "005.50"},   {0.0L, "000.00"},    {12.345L, "012.34"},  // beyond two decimals cut
        {0.29L, "000.29"},  {-5.5L, "-005.50"},  {100.0L, "100.00"},
        {1234.5L, "1234.50"}, {0.99999L, "001.00"},  // four decimals first: 1.0000
        {7.0L, "007.00"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(XbrlPercentageTekst(g.waarde), g.verwacht) << double(g.waarde);
}

TEST(XbrlBaseWaardeTekst, Decimaal) {
    const GetalGevalXbrlBase gevallen[] = {
        {0.0L, "0.00"}, {3.14159L, "3.14"}, {-3.14159L, "-3.14"}, {2.5L, "2.50"}, {0.005L, "0.00"}, {12.0L, "12.00"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(XbrlDecimaalTekst(g.waarde), g.verwacht) << double(g.waarde);
}

TEST(XbrlBaseMarkers, Waarden) {
    EXPECT_EQ(XbrlTekstMarker, "{552FF267-C5EF-429D-BB9F-C1583B7EB793}");
    EXPECT_EQ(XbrlJaNeeMarker, "{E9BD7FE1-FEC7-4897-85DC-D48BD86CB807}");
    EXPECT_EQ(XbrlDatumMarker, "1700-01-01");
    EXPECT_EQ(XbrlGetalMarker, 2147483647 - 3);
}

}  // namespace
