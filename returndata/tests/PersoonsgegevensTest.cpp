/*
 * Checks the helpers that turn a return's personal data into display text: document names, the
 * period, the later of two dates, address and name lines, and the currency sign. Most tests write
 * fields into shared tables through PersoonsTekst and AlgemeneCode, call one helper, and compare
 * the text it leaves in its output argument or in shared variables.
 */
#include <gtest/gtest.h>

#include "TestAangifte.h"
#include "foundation/UsrData.h"
#include "returndata/Persoonsgegevens.h"

using namespace testaangifte;

namespace {

class PersoonsgegevensTest : public ::testing::Test {
protected:
    // BeginLeeg runs before and after each test because the fields the tests fill are shared state
    // that outlives the fixture.
    void SetUp() override { BeginLeeg(); }
    void TearDown() override { BeginLeeg(); }
};

TEST_F(PersoonsgegevensTest, DocumentSoortNaam) {
    struct Geval { int soort; bool vertaald; const char* naam; };
    const Geval gevallen[] = {
        {6, true, "Income tax return"}, {6, false, "Aangifte Engels"}, {11, true, "Berechnung der Steuer und Pr\xE4mien"},
        {0, true, "Persoonlijk"}, {23, false, "Jaarrapport"}, {25, false, ""}, {24, true, ""}, {26, false, ""},
        {30, false, "ongewijzigd"}, {127, false, "ongewijzigd"}, {128 + 4, false, "Aangifte"},
    };
    for (const Geval& g : gevallen) {
        // The preset text tells a kind that empties the result (25 gives "") from one that leaves
        // it untouched (30 and 127).
        AnsiString t = "ongewijzigd";
        DocumentSoortNaam(g.soort, g.vertaald, t);
        EXPECT_EQ(t, g.naam) << g.soort;
    }
}

TEST_F(PersoonsgegevensTest, BepaalPeriode) {
    PersoonsTekst(1, 10020) = "15062020";
    BepaalPeriode(1);
    EXPECT_EQ(Beginperiode, "01/01");
    EXPECT_EQ(Eindperiode, "15/06");
    // The same day a year earlier no longer ends the period: Eindperiode goes from 15/06 to 31/12.
    PersoonsTekst(1, 10020) = "15062019";
    BepaalPeriode(1);
    EXPECT_EQ(Eindperiode, "31/12");
    PersoonsTekst(1, 10020).clear();
    EXPECT_FALSE(HeeftDatumInJaar(1));
}

TEST_F(PersoonsgegevensTest, LaatsteDatum) {
    struct Geval { const char* a; const char* b; const char* later; };
    // Dates are day first, so comparing them as plain text would put 31122019 after 01012020; the
    // year has to decide.
    for (const Geval& g : {Geval{"01012020", "31122019", "01012020"}, Geval{"", "31122019", "31122019"},
                           Geval{"x", "", ""}, Geval{"31122019", "31122019", "31122019"},
                           Geval{"31122019", "01012020", "01012020"}}) {
        AnsiString t = "oud";
        LaatsteDatum(g.a, g.b, t);
        EXPECT_EQ(t, g.later) << g.a << " " << g.b;
    }
}

TEST_F(PersoonsgegevensTest, AdresRegelAndNames) {
    PersoonsTekst(0, 10022) = "Lange Voorhout";
    PersoonsTekst(0, 10119) = "12";
    PersoonsTekst(0, 10120) = "A";
    AnsiString t;
    AdresRegel(0, t);
    EXPECT_EQ(t, "Lange Voorhout 12A");
    // A numeric addition is set apart by a blank, since 12 and 3 would otherwise read as 123; the
    // letter A is joined directly.
    PersoonsTekst(0, 10120) = "3";
    AdresRegel(0, t);
    EXPECT_EQ(t, "Lange Voorhout 12 3");
    // A partner living at the filer's address gets the filer's line.
    AlgemeneCode(11049) = "j";
    AdresRegel(1, t);
    EXPECT_EQ(t, "Lange Voorhout 12 3");
    EXPECT_EQ(GeldigPersoonNr(1), 0);
    AlgemeneCode(11049) = "n";
    AdresRegel(1, t);
    EXPECT_EQ(t, "");
    EXPECT_EQ(GeldigPersoonNr(1), 1);

    PersoonsTekst(1, 10114) = "J.";
    PersoonsTekst(1, 10115) = "van";
    PersoonsTekst(1, 10021) = "Dijk";
    VolledigeNaam(1, t);
    EXPECT_EQ(t, "J. van Dijk");

    EXPECT_EQ(VitDbForms::AnderePersoon(2), 0);
    EXPECT_EQ(VitDbForms::AnderePersoon(0), 1);
    EXPECT_EQ(VitDbForms::PersoonLetter(0), 'A');
    EXPECT_EQ(VitDbForms::PersoonLetter(1), 'B');
}

TEST(ValutaTekenTest, TheCurrencySignAndABlankAtMostTwoCharacters) {
    // This test has no fixture, so it saves the shared symbol and puts it back itself.
    const AnsiString Was = Valutasymbool;
    struct Geval {
        const char* Symbool;
        // The blank is added before the cut to two characters: "EUR" becomes "EU", while an empty
        // symbol still yields one blank.
        const char* Verwacht;
    } Gevallen[] = {{"\x80", "\x80 "}, {" ", "  "}, {"EUR", "EU"}, {"", " "}};
    for (const auto& G : Gevallen) {
        Valutasymbool = G.Symbool;
        AnsiString t = "oud";
        ValutaTeken(t);
        EXPECT_EQ(t, G.Verwacht) << G.Symbool;
    }
    Valutasymbool = Was;
}

TEST_F(PersoonsgegevensTest, SmallHelpers) {
    AnsiString t;
    AanbiedingsbriefNaam(0, t);
    EXPECT_EQ(t, "Aanbiedingsbrief.rtf");
    AanbiedingsbriefNaam(3, t);
    EXPECT_EQ(t, "Aanbiedingsbrief3.rtf");
    VoorloopSpatie("1b", t);
    EXPECT_EQ(t, " 1b");
    VoorloopSpatie("", t);
    EXPECT_EQ(t, "");
    EXPECT_TRUE(IsPeriodeVeld(10014));
    EXPECT_TRUE(IsPeriodeVeld(10162));
    EXPECT_FALSE(IsPeriodeVeld(10111));
    EXPECT_TRUE(IsDatumVeld(10147));
    EXPECT_TRUE(IsDatumVeld(10020));
    EXPECT_FALSE(IsDatumVeld(10021));
}

}  // namespace
