/*
 * Checks the number tests for BSN and RSIN and the choice of a sending method by one-letter code.
 * The number cases run from one table through four functions. The choice is tested with a fake
 * dialog that records what it was offered and returns a fixed index, which KiesVerzendwijze turns
 * back into a code.
 */
#include "foundation/Verzendwijze.h"

#include <gtest/gtest.h>

// The first eight digits are weighted 9 down to 2, and the sum modulo 11 must equal the ninth
// digit. For 111222333 that is 9+8+7+12+10+8+9+6 = 69, remainder 3. In the table the general test
// passes exactly where BSN or RSIN does.
TEST(Verzendwijze, ElevenTest) {
    struct Case { const char* nummer; bool bsn, rsin, elf; } cases[] = {
        {"111222333", true, false, true},     // 69 mod 11 = 3
        {"111.222.333", true, false, true},   // separators ignored
        {"1112223", false, true, true},       // read as 001112223: below the BSN range
        {"11122237", true, false, true},      // one leading zero: 011122237, sum 51, 51 mod 11 = 7
        {"1112223330", false, false, false},  // ten digits
        {"", false, false, false},
        {"abc", false, false, false},
        {"111222334", false, false, false},   // wrong check digit
        {"123456770", true, false, true},     // sum 154, remainder 0
        {"010000010", false, false, false},   // sum 10: remainder 10 never passes
        {"010000011", false, false, false},
        {"800000005", false, false, false},   // RSIN range, but sum 72 mod 11 = 6
        {"800000006", false, true, true},
        {"000999999", false, false, false},   // value below 1,000,000
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsGeldigBSN(c.nummer), c.bsn) << c.nummer;
        EXPECT_EQ(IsGeldigRSIN(c.nummer), c.rsin) << c.nummer;
        EXPECT_EQ(IsElfProefNummer(c.nummer), c.elf) << c.nummer;
        EXPECT_EQ(IsElfProefNummerKantoor(c.nummer), c.elf) << c.nummer;
    }
}

TEST(Verzendwijze, Descriptions) {
    EXPECT_EQ(VerzendwijzeTekst("z"), "Niet verzenden (Klant stuurt in)");
    EXPECT_EQ(VerzendwijzeTekst("p"), "Papier (Q-biljet op Pdf)");
    // Codes are case sensitive: "G" is unknown although "g" is a code.
    EXPECT_EQ(VerzendwijzeTekst("G"), "");
    EXPECT_EQ(VerzendwijzeTekst(""), "");
    EXPECT_EQ(VerzendwijzeTekst("x"), "");
}

struct KiesFixture : ::testing::Test {
    std::vector<rt::AnsiString> aangeboden;
    rt::AnsiString titel;
    // Starts at -2 because -1 is a real answer, meaning no preselection.
    int voorkeuze = -2;
    // The registered dialog captures the fixture, so it must not outlive it.
    void TearDown() override { ZetKiesUitLijstDialoog(nullptr); }
    void registreer(int antwoord) {
        ZetKiesUitLijstDialoog([this, antwoord](const rt::AnsiString&, const rt::AnsiString& t,
                                                const std::vector<rt::AnsiString>& l, bool, int v) {
            titel = t;
            aangeboden = l;
            voorkeuze = v;
            return antwoord;
        });
    }
};

TEST_F(KiesFixture, OnlyTheCodesNotExcludedAreOffered) {
    registreer(0);
    rt::AnsiString nieuw;
    // Ten of the eleven codes are excluded, so index 0 can only be "z".
    KiesVerzendwijze("g", "gaenvdiwpq", nieuw);
    EXPECT_EQ(titel, "Wijze van verzenden");
    ASSERT_EQ(aangeboden.size(), 1u);
    EXPECT_EQ(aangeboden[0], "Niet verzenden (Klant stuurt in)");
    EXPECT_EQ(voorkeuze, -1);  // the current code is not offered
    EXPECT_EQ(nieuw, "z");
}

TEST_F(KiesFixture, PreselectsCurrentAndCancelKeepsIt) {
    registreer(-1);
    rt::AnsiString nieuw;
    KiesVerzendwijze("d", "", nieuw);
    EXPECT_EQ(aangeboden.size(), 11u);
    EXPECT_EQ(voorkeuze, 4);
    EXPECT_EQ(nieuw, "d");
    registreer(1);
    // The answer counts within the shortened list, so the index has to be mapped back over the
    // codes offered, not over the full set.
    KiesVerzendwijze("d", "g", nieuw);  // list without "g": index 1 is "e"
    EXPECT_EQ(nieuw, "e");
}

TEST(Verzendwijze, WithoutDialogNothingIsChosen) {
    rt::AnsiString nieuw = "x";
    KiesVerzendwijze("ab", "", nieuw);
    // Without a dialog the result is the first letter of the current code, and the old content of
    // nieuw is replaced.
    EXPECT_EQ(nieuw, "a");
}
