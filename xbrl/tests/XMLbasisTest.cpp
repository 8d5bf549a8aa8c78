// The XML text writer: lines written, values converted and refused per type, the error list with the
// path of open elements, and the escaping of element values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xbrl/XMLbasis.h"

namespace {

// Feeds the XML writer names and values and compares the lines it holds. TXMLstrings is itself the
// list of document lines: a value is converted for its type, checked and escaped, and then becomes
// one line, while a refused value leaves the document alone and goes to Foutenlijst. BeginTag and
// EindeTag keep the path of open elements, which the error list shows around the refused value.
// The writer keeps lines, errors and switches between calls, so tests that need a clean start make
// a new one.
std::vector<std::string> regelsXmlTest(const rt::StringList& l) { return l.toVector(); }

}  // namespace

TEST(XMLbasis, EscapingComparesEntitiesExactly) {
    struct Geval {
        const char* in;
        const char* uit;
    };
    // An ampersand is left alone only when it starts a complete, exactly spelled entity; this
    // keeps text that is already escaped from being escaped twice. The unfinished &am is therefore
    // escaped.
    const Geval gevallen[] = {
        {"A & B", "A &amp; B"},
        {"A &amp; B", "A &amp; B"},
        {"R&AMP;D", "R&amp;AMP;D"},  // an entity in capitals is no entity: escaped, so the document parses
        {"&lt;&gt;&apos;&quot;", "&lt;&gt;&apos;&quot;"},
        {"a<b>c", "a&lt;b&gt;c"},
        {"&", "&amp;"},
        {"&am", "&amp;am"},
        {"'\"", "'\""},
    };
    for (const auto& g : gevallen) EXPECT_EQ(CodeerXmlTekst(g.in), g.uit) << g.in;
    // Quotes stay as they are by default and are replaced only when the second argument asks for
    // it.
    EXPECT_EQ(CodeerXmlTekst("'\"", true), "&apos;&quot;");
}

TEST(XMLbasis, ConvertedValuesPerType) {
    struct Geval {
        std::uint32_t type;
        const char* waarde;
        const char* regel;  // the line written, or empty when the value is refused
        const char* fout;   // the FOUT line, or empty
    };
    // Some limits worth knowing: a date is day, month, year in eight digits, and the open date
    // also takes zeros for day and month. Month and day without a year allow 29 February. An
    // integer may have 13 positions with the sign counted, so -123456789012 just fits. An unknown
    // type has a maximum length of 0 and refuses the value. The message for J names the value in
    // lower case.
    const Geval gevallen[] = {
        {XmlString, "A & B", "<e>A &amp; B</e>", ""},
        {XmlString, "tab\there", "<e>tabhere</e>", ""},
        {XmlBoolean, "j", "<e>true</e>", ""},
        {XmlBoolean, "n", "<e>false</e>", ""},
        {XmlBoolean, "1", "<e>true</e>", ""},
        {XmlBoolean, "TRUE", "<e>true</e>", ""},
        {XmlBoolean, "J", "", "FOUT - j: Foutieve boolean waarde"},
        {XmlDecimal, "-12.50", "<e>-12.50</e>", ""},
        {XmlDecimal, "12,50", "", "FOUT - 12,50: bevat illegaal teken (,) ASCII #44"},
        {XmlDatum, "01012020", "<e>2020-01-01</e>", ""},
        {XmlDatum, "31022020", "", "FOUT - Foutieve datum: 31022020"},
        {XmlDatum, "010120", "", "FOUT - Foutieve datum: 010120"},
        {XmlDatumOpen, "00002020", "<e>2020-00-00</e>", ""},
        {XmlDatumOpen, "31022020", "", "FOUT - Foutieve datum: 31022020"},
        {XmlJaarMaand, "15032020", "<e>2020-03</e>", ""},
        {XmlJaar, "2020", "<e>2020</e>", ""},
        {XmlJaar, "20", "", "FOUT - Foutief jaartal: 20"},
        {XmlMaandDag, "2902", "<e>--02-29</e>", ""},
        {XmlMaandDag, "3002", "", "FOUT - Foutieve maand/dag: 3002"},
        {XmlDag, "7", "<e>---07</e>", ""},
        {XmlDag, "32", "", "FOUT - Foutieve dag: 32"},
        {XmlMaand, "12", "<e>--12</e>", ""},
        {XmlMaand, "13", "", "FOUT - Foutieve maand: 13"},
        {XmlTijd, "12:30:00", "<e>12:30:00</e>", ""},
        {XmlTijd, "12:30", "", "FOUT - 12:30: Lengte moet 8 posities zijn"},
        {XmlDatumTijd, "2020-01-01T12:30:00", "<e>2020-01-01T12:30:00</e>", ""},
        {XmlInteger, "-123456789012", "<e>-123456789012</e>", ""},
        {XmlInteger, "12345678901234", "", "FOUT - 12345678901234: Lengte mag maximaal 13 posities zijn"},
        {XmlNietNegatiefInteger, "-1", "", "FOUT - -1: bevat illegaal teken (-) ASCII #45"},
        {0x80000099u, "x", "", "FOUT - x: Lengte mag maximaal 0 posities zijn"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.waarde);
        // A new writer for each row, so the counts and the last error belong to this value alone.
        TXMLstrings x;
        x.SchrijfTekst("e", g.waarde, g.type, false);
        if (*g.regel) {
            EXPECT_EQ(regelsXmlTest(x), std::vector<std::string>{g.regel});
            EXPECT_FALSE(x.HeeftFouten);
        } else {
            EXPECT_EQ(x.count(), 0);
            EXPECT_TRUE(x.HeeftFouten);
            ASSERT_GE(x.Foutenlijst.count(), 2);
            // Each error block closes with an empty line, so the message itself is the last line
            // but one.
            EXPECT_EQ(x.Foutenlijst[x.Foutenlijst.count() - 2], g.fout);
        }
    }
}

TEST(XMLbasis, ErrorListShowsThePathOfOpenElements) {
    TXMLstrings x;
    x.BeginTag("export");
    x.BeginTag("aangiftedata", "versie=\"1\"");
    EXPECT_EQ(x.HuidigPad(), "//export/aangiftedata");
    // Empty and required: an error, and no element in the document. The error block repeats the
    // open elements, two spaces deeper per level, with the refused element innermost.
    x.SchrijfTekst("a", "", XmlString, true);
    x.SchrijfTekst("d", "31022020", XmlDatum, false);
    EXPECT_EQ(regelsXmlTest(x.Foutenlijst),
              (std::vector<std::string>{"<export>", "  <aangiftedata>", "    <a></a>", "FOUT - Verplicht veld niet ingevuld",
                                        "", "<export>", "  <aangiftedata>", "    <d>31022020</d>",
                                        "FOUT - Foutieve datum: 31022020", ""}));
    // Only the two opening tags; neither refused value has left a line.
    EXPECT_EQ(x.count(), 2);
}

TEST(XMLbasis, LongValuesAndControlBytesNeverReachTheDocument) {
    TXMLstrings x;
    // One character over the maximum of 65535. The value is refused whole, not cut, and appears in
    // full in the error list.
    const std::string lang(65536, 'x');
    x.SchrijfTekst("s", lang, XmlString, false);
    EXPECT_EQ(x.count(), 0);
    EXPECT_EQ(x.Foutenlijst[x.Foutenlijst.count() - 2], "FOUT - " + lang + ": Lengte mag maximaal 65535 posities zijn");
    x.SchrijfTekst("s", std::string(65535, 'x'), XmlString, false);
    EXPECT_EQ(x.count(), 1);
    x.SchrijfTekst("c", std::string("a\x01\x1f\r\nb\xe9", 7), XmlString, false);
    EXPECT_EQ(x[1], "<c>ab\xe9</c>");
    // With this switch on, an accented letter is replaced by its plain one.
    x.AccentenVerwijderen = true;
    x.SchrijfTekst("c", "caf\xe9", XmlString, false);
    EXPECT_EQ(x[2], "<c>cafe</c>");
}

// An accented letter is one character of the program's single-byte texts: at the string type's maximum of
// 65535 an accented value is written whole, with or without folding, and one character more is refused.
TEST(XMLbasis, AccentedValuesCountOneCharacterEach) {
    for (const bool folden : {false, true}) {
        SCOPED_TRACE(folden);
        TXMLstrings x;
        x.AccentenVerwijderen = folden;
        // One byte for each letter. In an encoding of two bytes per accented letter this text
        // would be 131070 long and be refused.
        const std::string opDeGrens(65535, '\xE9');
        x.SchrijfTekst("s", opDeGrens, XmlString, false);
        ASSERT_EQ(x.count(), 1);
        EXPECT_EQ(x[0], "<s>" + std::string(65535, folden ? 'e' : '\xE9') + "</s>");
        EXPECT_FALSE(x.HeeftFouten);
        // The message below shows the folded text, so folding comes before the length check.
        const std::string teLang = opDeGrens + "\xC9";
        x.SchrijfTekst("s", teLang, XmlString, false);
        EXPECT_EQ(x.count(), 1);
        EXPECT_EQ(x.Foutenlijst[x.Foutenlijst.count() - 2],
                  "FOUT - " + (folden ? std::string(65535, 'e') + "E" : teLang) + ": Lengte mag maximaal 65535 posities zijn");
    }
}

TEST(XMLbasis, TypedWritersAndEmptyValues) {
    TXMLstrings x;
    // The last argument decides what a zero does: true writes an empty element, false writes
    // nothing. Of the two calls for n only the first leaves a line.
    x.SchrijfInteger("n", 0, XmlInteger, false, true);
    x.SchrijfInteger("n", 0, XmlInteger, false, false);
    x.SchrijfIntegerOptioneel("m", 0, XmlInteger, true);
    x.SchrijfInteger("k", -42, XmlInteger, false, false);
    x.SchrijfReal("r", XmlDecimal, 3.25L, false, false);
    // So small a value counts as empty here and gives no line.
    x.SchrijfRealOptioneel("r0", XmlDecimal, 0.000001L, false);
    // A real number written as an integer is rounded, and 2.5 becomes 3. The fact writers of the
    // tuples round half to even and would give 2.
    x.SchrijfReal("g", XmlInteger, 2.5L, false, false);
    x.SchrijfBoolean("b", true, XmlBoolean, false, false);
    x.SchrijfBooleanOptioneel("b0", false, XmlBoolean, false);
    // Applies from here on. A false that is not required is now left out, so w is missing; v is
    // required and is written as false.
    x.BooleanWoorden = true;
    x.SchrijfBoolean("w", false, XmlBoolean, false, false);
    x.SchrijfBoolean("v", false, XmlBoolean, true, false);
    EXPECT_EQ(regelsXmlTest(x), (std::vector<std::string>{"<n />", "<m>0</m>", "<k>-42</k>", "<r>3.25</r>", "<g>3</g>",
                                                          "<b>true</b>", "<b0>false</b0>", "<v>false</v>"}));
    EXPECT_FALSE(x.HeeftFouten);
}

TEST(XMLbasis, EndTagsRemoveEmptyElementsAndReportMismatches) {
    TXMLstrings x;
    x.Inspringen = true;
    x.BeginTag("x");
    // An element with no attributes and no content is taken out again by its end tag, and the
    // false result says so.
    EXPECT_FALSE(x.EindeTag("x"));
    EXPECT_EQ(x.count(), 0);
    // Attributes count as content: the element stays, and the end tag returns true.
    x.BeginTag("x", "a=\"1\"");
    EXPECT_TRUE(x.EindeTag("x"));
    EXPECT_EQ(regelsXmlTest(x), (std::vector<std::string>{"  <x a=\"1\">", "  </x>"}));
    x.BeginTag("p");
    x.SchrijfTekst("c", "1", XmlString, false);
    // A wrong name is reported, yet the end tag is still written with the name given. The true
    // result only says that the element was kept, so the caller must look at the error list as
    // well.
    EXPECT_TRUE(x.EindeTag("y"));
    EXPECT_EQ(regelsXmlTest(x.Foutenlijst),
              std::vector<std::string>{"EindeTag (y) komt niet overeen met BeginTag (p)"});
    EXPECT_EQ(regelsXmlTest(x),
              (std::vector<std::string>{"  <x a=\"1\">", "  </x>", "  <p>", "    <c>1</c>", "  </y>"}));
}

TEST(XMLbasis, EndTagOnAnEmptyDocumentAppendsNothing) {
    TXMLstrings x;
    // With nothing open there is no begin tag to match: the message shows an empty name, and no
    // stray end tag is added.
    EXPECT_FALSE(x.EindeTag("x"));
    EXPECT_EQ(x.count(), 0);
    EXPECT_EQ(regelsXmlTest(x.Foutenlijst), std::vector<std::string>{"EindeTag (x) komt niet overeen met BeginTag ()"});
}

namespace {

// Only the writer's own exception is recorded; any other passes on to the caller.
struct AnderFoutXmlTest : TXMLstrings {
    // Replaces the conversion step, which SchrijfTekst calls for each value, with one that throws
    // an error of another type.
    AnsiString ZetWaardeOm(const AnsiString&, std::uint32_t) override { throw rt::EConvertError("anders"); }
};

}  // namespace

TEST(XMLbasis, OtherExceptionsPassOn) {
    AnderFoutXmlTest x;
    EXPECT_THROW(x.SchrijfTekst("a", "1", XmlString, false), rt::EConvertError);
    // The exception reached the caller and left no trace in the writer, so such an error cannot be
    // mistaken for a refused value.
    EXPECT_FALSE(x.HeeftFouten);
}
