/*
 * Checks the Dutch field controls with tables of input and expected result: postcode, address,
 * e-mail, account number, BSN and number plate. Checking and formatting are separate functions, so
 * a text may be refused by the one and still be reshaped by the other. ControleerAdres also fills
 * a message, which each call sets anew.
 */
#include "foundation/Controles.h"

#include <gtest/gtest.h>

// The formatter does not wait for a valid code: "1234 ab" is refused, yet comes out as "1234 AB".
// Where the digits and letters do not fit the pattern, as in "0123 AB" or "B-1000", it only drops
// the separator.
TEST(Controles, Postcode) {
    struct Case { const char* in; bool geldig; const char* opmaak; } cases[] = {
        {"1234 AB", true, "1234 AB"}, {"1234AB", true, "1234 AB"},   {"1234-AB", true, "1234 AB"},
        {"0123 AB", false, "0123AB"}, {"1234 ab", false, "1234 AB"}, {"12345 AB", false, "12345AB"},
        {"", false, ""},              {"B-1000", false, "B1000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsGeldigePostcode(c.in), c.geldig) << c.in;
        EXPECT_EQ(PostcodeOpmaak(c.in), c.opmaak) << c.in;
    }
}

TEST(Controles, Address) {
    rt::AnsiString m = "oud";
    // A wholly empty address passes, and the old message is cleared.
    EXPECT_TRUE(ControleerAdres("", "", "", "", "", "NLD", m));
    EXPECT_EQ(m, "");
    EXPECT_FALSE(ControleerAdres("Dorpsstraat", "", "", "", "", "NLD", m));
    EXPECT_EQ(m, "Postcode niet ingevuld\n\rHuis- of postbusnummer niet (in het juiste veld) ingevuld\n\r");
    // A country in small letters or left empty must give the same two complaints as "NLD".
    rt::AnsiString m2;
    EXPECT_FALSE(ControleerAdres("Dorpsstraat", "", "", "", "", "nld", m2));
    EXPECT_EQ(m2, m);
    EXPECT_FALSE(ControleerAdres("Dorpsstraat", "", "", "", "", "", m2));
    EXPECT_EQ(m2, m);
    // Abroad the empty postcode is no complaint; only the letter in the house number is.
    EXPECT_FALSE(ControleerAdres("Rue Neuve", "12a", "", "", "Brussel", "BEL", m));
    EXPECT_EQ(m, "In het veld huisnummer mogen alleen cijfers worden ingevuld\n\r");
    EXPECT_FALSE(ControleerAdres("Dorpsstraat", " 12 ", "", "12345 AB", "Ergens", "NLD", m));
    EXPECT_EQ(m, "Postcode niet correct\n\r");
    EXPECT_TRUE(ControleerAdres("Dorpsstraat", " 12 ", "", "1234 AB", "Ergens", "NLD", m));
    EXPECT_TRUE(ControleerAdres("", "", "bis", "1234AB", "", "NLD", m));  // an addition alone will do
}

TEST(Controles, Email) {
    struct Case { const char* in; bool geldig; } cases[] = {
        {"a@b.nl", true},     {"a@b.n", false},     {"a@@b.nl", false},   {"a@b.n", false},
        {"a@bnl", false},     {"@ab.nl", false},    {"a@.bnl", false},    {"a b@c.nl", false},
        {"a@b.c", false},     {"ab@c.d.nl", true},  {"a.b@cnl", false},   {"x@y.z.c", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsGeldigEmailadres(c.in), c.geldig) << c.in;
}

// The number of digits picks the rule: three to seven pass as giro, nine must pass the eleven
// test, ten pass untested, and other lengths fail. With weights 9 down to 1, 123456789 gives 165 =
// 15 x 11; ending in 8 it gives 164, which leaves 10.
TEST(Controles, BankAndGiro) {
    struct Case { const char* in; bool geldig; } cases[] = {
        {"123456789", true},      // weighted sum 165
        {"123456788", false},
        {"12.34.56.789", true},   // only the digits count
        {"12345", true},          // giro
        {"0012345", true},
        {"123", true},            {"1234567", true},   {"12345678", false},
        {"1234567890", true},     // ten digits: no test
        {"12", false},            {"12345678901", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsGeldigRekeningnummer(c.in), c.geldig) << c.in;
    EXPECT_FALSE(BankElfProef("12345678"));
    EXPECT_FALSE(BankElfProef("12345678a"));
    EXPECT_TRUE(BankElfProef("123456789xyz"));  // only the first nine characters count
}

TEST(Controles, Bsn) {
    EXPECT_EQ(BsnOpmaak("12345678"), "0123 45 678");
    EXPECT_EQ(BsnOpmaak(""), "           ");
    // Longer input is cut to its first nine digits here, whereas BsnAfgeschermd shows only dots
    // for it.
    EXPECT_EQ(BsnOpmaak("1234567890"), "1234 56 789");
    EXPECT_EQ(BsnNegenCijfers("12.345.678"), "012345678");
    EXPECT_EQ(BsnNegenCijfers("abc"), "");
    EXPECT_EQ(BsnAfgeschermd("111222333"), "......333");
    EXPECT_EQ(BsnAfgeschermd("1234"), "......234");  // padded to nine digits first
    EXPECT_EQ(BsnAfgeschermd(""), ".........");
    EXPECT_EQ(BsnAfgeschermd("1234567890"), ".........");
    // The sequence number is filled to two digits but never cut, so 123 stays whole.
    EXPECT_EQ(BsnVolgnummerKenmerk("12345678", 3, "X"), "012345678-03-X");
    EXPECT_EQ(BsnVolgnummerKenmerk("12345678", 123, "X"), "012345678-123-X");
}

// Six characters, hyphens not counted, are set in capitals and split into groups; other lengths
// stay as typed, small letters included. Six digits go in pairs, and "1abc2d" becomes "1-ABC-2D",
// with its last two characters kept together.
TEST(Controles, Kenteken) {
    struct Case { const char* in; const char* uit; } cases[] = {
        {"12abc3", "12-ABC-3"}, {"ABC123", "ABC-123"}, {"AB12CD", "AB-12-CD"}, {"123456", "12-34-56"},
        {"ab-12-cd", "AB-12-CD"}, {"1abc2d", "1-ABC-2D"}, {"abcde", "abcde"},  {"", ""},
        {"1234567", "1234567"},   {"x-999-zz", "X-999-ZZ"},
    };
    for (const auto& c : cases) {
        // KentekenOpmaak changes its argument in place, so it gets a copy.
        rt::AnsiString k = c.in;
        KentekenOpmaak(k);
        EXPECT_EQ(k, c.uit) << c.in;
    }
}
