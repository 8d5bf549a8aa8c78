/*
 * Pins the country table, the treaty table and the functions that search them: currency of a
 * country, known currencies, checking and normalising country codes, membership of country groups,
 * and the foreign tax a treaty allows. The two table tests read rows by fixed index, so an
 * inserted or moved row breaks them even where the lookups still work. The other tests go through
 * the functions only, several of them over a small array of cases with the input and its outcome
 * side by side. No test writes to the tables, so the order in which they run does not matter.
 */
#include "returndata/FiscDatLanden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

TEST(Landentabel, CountsAndOddities) {
    EXPECT_EQ(Landentabel[0].Naam, "(geen)");
    // Row 0 is a placeholder with a name but no codes or currency, which is why the loop below
    // starts at 1.
    EXPECT_TRUE(Landentabel[0].Code3.empty() && Landentabel[0].Munt.empty() && Landentabel[0].Code2.empty());
    EXPECT_EQ(Landentabel[1].Naam, "Afghanistan");
    // Names hold one byte per character: C5 is the A with ring in Latin-1. The escape ends there
    // because the "l" is no hexadecimal digit.
    EXPECT_EQ(Landentabel[2].Naam, "\xC5land");
    EXPECT_EQ(Landentabel[249].Code3, "CHE");
    EXPECT_EQ(Landentabel[249].Munt, "CHE");  // as stored, not CHF

    // The Isle of Man stands after Malta, out of alphabetical order.
    const auto malta = std::find_if(Landentabel.begin(), Landentabel.end(),
                                    [](const TLandMunt& l) { return l.Code3 == "MLT"; });
    // An ASSERT, since the next line reads the row after the one found.
    ASSERT_NE(malta, Landentabel.end());
    EXPECT_EQ((malta + 1)->Naam, "Isle of Man");

    // The views point into the table's own text, so nothing is copied. A set also drops
    // duplicates: a code that stands twice counts once in the total below.
    std::set<std::string_view> zonderMunt;
    std::set<std::string_view> codes;
    for (int i = 1; i < AantalLanden; ++i) {
        const auto& l = Landentabel[i];
        EXPECT_EQ(l.Code3.size(), 3u) << l.Naam;
        EXPECT_EQ(l.Code2.size(), 2u) << l.Naam;
        EXPECT_LE(l.Naam.size(), 50u);
        if (l.Munt.empty()) zonderMunt.insert(l.Code3);
        codes.insert(l.Code3);
    }
    EXPECT_EQ(codes.size(), 249u);
    // Comparing whole sets catches both a currency that got lost and one that was filled in. The
    // extra parentheses keep the commas from splitting the macro's arguments.
    EXPECT_EQ(zonderMunt, (std::set<std::string_view>{"ALA", "VIR", "ATA", "BRN", "CXR", "ATF", "UMI", "IMN", "FSM",
                                                      "NER", "MNP", "PSE", "BLM", "VAT", "ESH", "BLR", "SGS"}));
    struct Munt { const char* land; const char* munt; } munten[] = {
        {"CUB", "CUC"}, {"MRT", "MRO"}, {"STP", "STD"}, {"VEN", "VEF"}, {"BES", "USD"}, {"CUW", "ANG"}};
    for (const auto& m : munten) EXPECT_EQ(MuntcodeVanLand(m.land), m.munt);
}

TEST(Verdragentabel, CountsAndOddities) {
    // Both placeholder rows carry 25 percent for each kind of income, the same rate that applies
    // below to a country without a treaty.
    for (int i : {0, 95}) {
        EXPECT_EQ(Verdragentabel[i].Naam, "(geen)");
        EXPECT_TRUE(Verdragentabel[i].Code.empty());
        EXPECT_EQ(Verdragentabel[i].Dividend, 25);
        EXPECT_EQ(Verdragentabel[i].Rente, 25);
        EXPECT_EQ(Verdragentabel[i].Royalty, 25);
    }
    EXPECT_EQ(Verdragentabel[96].Naam, "Nvt");
    EXPECT_EQ(Verdragentabel[96].Code, "xxx");
    EXPECT_EQ(Verdragentabel[96].Dividend + Verdragentabel[96].Rente + Verdragentabel[96].Royalty, 0);
    EXPECT_EQ(Verdragentabel[13].Naam, "Bonaire,Saba,St Eustat");
    EXPECT_EQ(Verdragentabel[94].Code, "CHE");
    // The rows between the two placeholders are the treaty countries, 1 to 94; each needs a full
    // three-letter code.
    for (int i = 1; i < 95; ++i) {
        EXPECT_EQ(Verdragentabel[i].Code.size(), 3u) << i;
        EXPECT_LE(Verdragentabel[i].Naam.size(), 22u) << i;
    }
    const auto nigeria = std::find_if(Verdragentabel.begin(), Verdragentabel.end(),
                                      [](const TVerdrag& v) { return v.Code == "NGA"; });
    // A rate can have a half percent, so it is no whole number. 12.5 is exact in binary, which
    // makes the plain comparison sound.
    EXPECT_EQ(nigeria->Rente, 12.5);
    EXPECT_EQ(nigeria->Royalty, 12.5);
}

TEST(FiscDatLanden, MuntcodeVanLand) {
    // Blanks around the code and its case do not matter. An empty or unknown code gives an empty
    // currency, not an error.
    EXPECT_EQ(MuntcodeVanLand(" nld "), "EUR");
    EXPECT_EQ(MuntcodeVanLand("CHE"), "CHE");
    EXPECT_EQ(MuntcodeVanLand(""), "");
    EXPECT_EQ(MuntcodeVanLand("XYZ"), "");
}

TEST(FiscDatLanden, MuntcodeBekendMatchesWholeItems) {
    // Codes come from two sources with different rules: the extra list ignores blanks and case,
    // the country table does not. "V~C" lies inside "BOV~CLF", so a plain substring search would
    // accept it. Empty input needs its own refusal, because some countries have an empty currency
    // that it would equal.
    struct Case { const char* code; bool bekend; } cases[] = {
        {"USN", true}, {" usn ", true}, {"CHW", true}, {"USD", true}, {"EUR", true},
        {"usd", false},  // table currencies compare exactly
        {"V~C", false}, {"U", false}, {"BOV~CLF", false},  // parts of the list are no codes
        {"", false}, {"  ", false},                        // no currency is no code
        {"XYZ", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MuntcodeBekend(c.code), c.bekend) << '"' << c.code << '"';
}

TEST(FiscDatLanden, LandcodeGoedAndNormalise) {
    // The code is passed by reference and comes back in capitals, even when it is refused. The
    // flags allow, in order, the Netherlands itself, an empty code, and countries outside the
    // treaty table.
    AnsiString code = "nl";
    EXPECT_FALSE(LandcodeGoed(code, false, false, true));
    EXPECT_EQ(code, "NL");
    code = "deu";
    EXPECT_TRUE(LandcodeGoed(code, false, false, true));
    EXPECT_EQ(code, "DEU");
    code = "nld";
    EXPECT_TRUE(LandcodeGoed(code, true, false, true));
    code = "NLD";
    EXPECT_FALSE(LandcodeGoed(code, false, false, true));
    code = "";
    EXPECT_TRUE(LandcodeGoed(code, false, true, true));
    EXPECT_FALSE(LandcodeGoed(code, false, false, true));
    code = "AFG";  // in the country table, not in the treaty table
    EXPECT_TRUE(LandcodeGoed(code, false, false, true));
    EXPECT_FALSE(LandcodeGoed(code, false, false, false));
    code = "xxx";  // "Nvt" is not a treaty country
    EXPECT_FALSE(LandcodeGoed(code, false, false, false));
    code = "usa";
    EXPECT_TRUE(LandcodeGoed(code, false, false, false));

    // Dutch short forms become NLD; another code is only put in capitals.
    EXPECT_EQ(NormaliseerLandcode("nl"), "NLD");
    EXPECT_EQ(NormaliseerLandcode("Ned"), "NLD");
    EXPECT_EQ(NormaliseerLandcode("bel"), "BEL");
}

TEST(FiscDatLanden, EuEerAndSmallTests) {
    EXPECT_FALSE(IsEuEerLand("CH"));
    // Switzerland counts here, though it belongs to neither the EU nor the EEA.
    EXPECT_TRUE(IsEuEerLand("CHE"));
    EXPECT_TRUE(IsEuEerLand("deu"));
    EXPECT_TRUE(IsEuEerLand("CHEX"));  // the argument holds 3 characters
    EXPECT_FALSE(IsEuEerLand("USA"));
    EXPECT_FALSE(IsEuEerLand("L~B"));
    EXPECT_FALSE(IsEuEerLand(" DE"));
    EXPECT_TRUE(IsSurOfAbw("SUR"));
    // Unlike the test above, which accepts "deu", this one compares capitals exactly.
    EXPECT_FALSE(IsSurOfAbw("sur"));
    EXPECT_FALSE(IsSurOfAbw("BEL"));
    EXPECT_TRUE(IsBelSurOfAbw("BEL"));
    EXPECT_TRUE(IsBelSurOfAbw("ABW"));
}

TEST(FiscDatLanden, BronbelastingVolgensVerdrag) {
    // The outcome is the lower of the tax claimed and the income times the treaty rate: for "usa"
    // and "d", 1000 x 15% = 150, below the 200 claimed. Kind "x" skips the limit, and a negative
    // income allows nothing.
    struct Case { Int32 inkomen, geclaimd; const char* land; const char* soort; Int32 uitkomst; } cases[] = {
        {1000, 200, "usa", "d", 150},
        {1000, 200, "BRA", "r", 200},  // 25 percent allows 250
        {1000, 200, "ZZZ", "d", 200},  // no treaty: 25 percent
        {1000, 200, "NGA", "i", 125},
        {1000, 200, "USA", "i", 0},
        {1000, 900, "USA", "x", 900},  // unlimited
        {1000, 900, "USA", "", 250},   // no kind: 25 percent
        {-1000, 200, "USA", "d", 0},
        {999, 200, "TUN", "i", 75},    // 74.925 rounded
    };
    for (const auto& c : cases)
        EXPECT_EQ(BronbelastingVolgensVerdrag(c.inkomen, c.geclaimd, c.land, c.soort), c.uitkomst)
            << c.land << ' ' << c.soort;
}
