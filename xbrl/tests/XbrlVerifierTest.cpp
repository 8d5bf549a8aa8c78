// The item-type checks against the data types of the element table: the exact messages, at their
// levels, for each check and its edges.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "xbrl/XbrlVerifier.h"

namespace {

// Keeps the level and text of each message in the order of arrival, so a test can compare order
// and number as well as wording. Each test declares it before the verifier that reports to it, so
// it also outlives that verifier.
struct VerzamelaarVerifierTest : TXbrlMeldingOntvanger {
    std::vector<std::pair<int, std::string>> meldingen;
    void AddMessage(std::uint8_t Level, const AnsiString& Text) override { meldingen.emplace_back(Level, Text); }
};

// Data types are numbered from 1 up to and including XbrlAantalDataTypes, which leaves 0 free to
// mean that no type has this name. The names are compared with case.
int typeNummerVerifierTest(const char* naam) {
    for (int n = 1; n <= XbrlAantalDataTypes; ++n)
        if (std::string(XbrlDataType(n).Naam) == naam) return n;
    return 0;
}

TDataTypeRec typeVerifierTest(const char* naam) {
    const int n = typeNummerVerifierTest(naam);
    // A misspelt or removed type name shows up here as a test failure that prints the name.
    EXPECT_NE(n, 0) << naam;
    return XbrlDataType(n);
}

// A data type of our own (for the names of the table that the element table does not use).
TDataTypeRec eigenTypeVerifierTest(const char* naam, int klasse, int minL = 0, int maxL = 0, int vast = 0) {
    // The braces zero the fields first; a length left at its default of 0 stays 0 in the record.
    TDataTypeRec t{};
    t.Nummer = 1;
    t.Naam = naam;
    t.BasisType = "";
    t.Prefix = "bd-types";
    t.Patroon = "";
    t.MinLengte = static_cast<std::uint16_t>(minL);
    t.MaxLengte = static_cast<std::uint16_t>(maxL);
    t.VasteLengte = static_cast<std::uint16_t>(vast);
    t.Klasse = static_cast<std::uint16_t>(klasse);
    return t;
}

}  // namespace

TEST(XbrlVerifier, ChecksByClassAndTypeName) {
    struct Geval {
        const char* wat;
        TDataTypeRec type;
        std::string waarde;
        // The complete list of expected messages as level and text; an empty list means that the
        // value must give no message at all.
        std::vector<std::pair<int, std::string>> verwacht;
    };
    // Neighbouring rows mark the edges of a check: a postcode of five characters gives a message,
    // while one of six and an empty one give none. In these rows the level 0 texts start with the
    // label itself and the level 1 texts with "Bij" and the label.
    const Geval gevallen[] = {
        {"negative amount of a non-negative type", typeVerifierTest("nonNegativeMonetaryNoDecimals20ItemType"), "-5",
         {{0, "Label: Bedrag [-5] mag niet negatief zijn."}}},
        {"letter in a non-negative integer", typeVerifierTest("nonNegativeInteger10VItemType"), "12a",
         {{0, "Label: Bedrag [12a] mag alleen cijfer bevatten."}}},
        {"amount of an amount type that allows a minus", typeVerifierTest("monetaryNoDecimals20ItemType"), "-5x", {}},
        {"blanks around a non-negative amount", typeVerifierTest("nonNegativeInteger10VItemType"), " 12 ", {}},
        {"empty text with a minimum length", typeVerifierTest("anstring10VItemType"), "", {}},
        {"11 characters of a 10-character text", typeVerifierTest("anstring10VItemType"), "ABCDEFGHIJK",
         {{1, "Bij Label: Tekst ABCDEFGHIJK moet worden afgekort tot bijv. ABCDEFGHIJ"}}},
        {"fixed length differs", typeVerifierTest("anstring12FItemType"), "ABC",
         {{1, "Bij Label: Tekst lengte van ABC is niet 12"}}},
        {"postcode of five characters", typeVerifierTest("nlzipItemType"), "1234A",
         {{0, "Label: De tekst lengte van [1234A] is niet 6"}}},
        {"postcode of six", typeVerifierTest("nlzipItemType"), "1234AB", {}},
        {"empty postcode", typeVerifierTest("nlzipItemType"), "", {}},
        {"contact longer than 3", typeVerifierTest("contactItemType"), "ABCD",
         {{0, "Label: De tekst lengte van [ABCD] is langer dan 3"}}},
        {"year of three digits", eigenTypeVerifierTest("gYearItemType", 1), "202",
         {{1, "Bij Label: Tekst lengte van [202] is niet 4"}}},
        {"year with a letter", eigenTypeVerifierTest("gYearItemType", 1), "20a0",
         {{0, "Label: Bedrag [20a0] mag alleen cijfer bevatten."}}},
        {"negative year", eigenTypeVerifierTest("gYearItemType", 1), "-2020",
         {{0, "Label: Bedrag [-2020] mag niet negatief zijn."}}},
        {"training has length 0: no finding", typeVerifierTest("trainingItemType"), "anything", {}},
        {"string has no check", typeVerifierTest("stringItemType"), std::string(70000, 'x'), {}},
        // The table compares with case: this name differs from a row only in case and takes the facet check.
        {"name in another case", eigenTypeVerifierTest("isoCountryCodes3CharactersItemType", 1, 0, 0, 2), "NLD",
         {{1, "Bij Label: Tekst lengte van NLD is niet 2"}}},
        {"the row itself", eigenTypeVerifierTest("IsoCountryCodes3CharactersItemType", 1, 0, 0, 2), "NL",
         {{0, "Label: De tekst lengte van [NL] is niet 3"}}},
        {"yes/no: no check", typeVerifierTest("booleanItemType"), "maybe", {}},
        {"date: no check", typeVerifierTest("dateItemType"), "31-02-2020", {}},
        {"percentage: no check", typeVerifierTest("perc2_3VItemType"), "-1", {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // A new collector and verifier for each row keep messages and label from carrying over to
        // the next one.
        VerzamelaarVerifierTest v;
        TVerifier c(v, g.type);
        // Verify is expected to return true for the rows with findings too, so only the collected
        // messages tell whether a value was objected to.
        EXPECT_TRUE(c.Verify(g.waarde, "Label"));
        // Comparing the whole list also catches an extra message or a different order.
        EXPECT_EQ(v.meldingen, g.verwacht);
    }
}

TEST(XbrlVerifier, LabelOfEachCheckAndMessageLevels) {
    VerzamelaarVerifierTest v;
    // One verifier serves all three calls, to show that the label follows the latest Verify: the
    // second call replaces the first label, and Waarschuwing, which takes no label, still reports
    // under "Ander label".
    TVerifier c(v, typeVerifierTest("nonNegativeMonetaryNoDecimals20ItemType"));
    c.Verify("-1", "Huisvestingskosten fiscaal");
    c.Verify("-1", "Ander label");
    c.Waarschuwing("let op");
    // ASSERT stops the test here if the number differs, so the indexing below stays within the
    // list.
    ASSERT_EQ(v.meldingen.size(), 3u);
    EXPECT_EQ(v.meldingen[0].second, "Huisvestingskosten fiscaal: Bedrag [-1] mag niet negatief zijn.");
    EXPECT_EQ(v.meldingen[1].second, "Ander label: Bedrag [-1] mag niet negatief zijn.");
    EXPECT_EQ(v.meldingen[2], (std::pair<int, std::string>{1, "Bij Ander label: let op"}));
}

TEST(XbrlVerifier, FacetCheckWorksOnTheCheckersCopy) {
    VerzamelaarVerifierTest v;
    // Minimum length 3, maximum 5 and fixed length 4: neither a padded nor a shortened text can
    // end up at the fixed length, so both reach the last check.
    TVerifier c(v, eigenTypeVerifierTest("eigenItemType", 1, 3, 5, 4));
    AnsiString w = "a";
    // The argument is changed in place, which is why w is compared after each call.
    c.ControleerFacetten(w);  // padded to the minimum, then the fixed length differs
    EXPECT_EQ(w, "a..");
    w = "abcdefg";
    // Seven characters exceed the maximum of 5, so the text is cut to abcde and then fails the
    // fixed length of 4 as well.
    c.ControleerFacetten(w);
    EXPECT_EQ(w, "abcde");
    // One message comes from the first call and two from the second, since padding by itself
    // reports nothing.
    ASSERT_EQ(v.meldingen.size(), 3u);
    // Nothing follows "Bij " before the colon because no Verify has given this verifier a label.
    EXPECT_EQ(v.meldingen[0].second, "Bij : Tekst lengte van a.. is niet 4");
    // The shortening message quotes the text as it was before the cut, the length message after it
    // the shortened text.
    EXPECT_EQ(v.meldingen[1].second, "Bij : Tekst abcdefg moet worden afgekort tot bijv. abcde");
    EXPECT_EQ(v.meldingen[2].second, "Bij : Tekst lengte van abcde is niet 4");
}
