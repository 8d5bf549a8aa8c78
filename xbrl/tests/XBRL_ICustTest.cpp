// The address record of the tuple sets and the small code routines.
#include <gtest/gtest.h>

#include <string>

#include "calculation/Rekenstaat.h"
#include "platform/rt/Exceptions.h"
#include "xbrl/XBRL_ICust.h"

namespace {

// Fills the shared address record XbrlAdres through VulXbrlAdres and reads back its fields, then
// tries the small routines for kinds, variants and codes. The country code steers the address:
// empty or NLD fills the domestic fields, another code fills the foreign ones and leaves the
// domestic ones empty. Each call overwrites the same global record, so a result must be read
// before the next call.
TEST(XbrlICustAdres, NederlandsAdres) {
    VulXbrlAdres("  Dorpsstraat  ", "12a", "bis", "1234 ab", "Utrecht", "");
    EXPECT_TRUE(XbrlAdres.binnenland);
    EXPECT_EQ(XbrlAdres.straat, "Dorpsstraat");
    EXPECT_EQ(XbrlAdres.huisnummer, 12);
    EXPECT_EQ(XbrlAdres.huisnummertekst, "12a");
    EXPECT_EQ(XbrlAdres.toevoeging, "bis");
    EXPECT_EQ(XbrlAdres.postcode, "1234AB");
    EXPECT_EQ(XbrlAdres.plaats, "Utrecht");
    EXPECT_TRUE(XbrlAdres.postcodegeldig);
    EXPECT_TRUE(XbrlAdres.postcodegevuld);
    EXPECT_EQ(XbrlAdres.landcode, "");
    EXPECT_EQ(XbrlAdres.straatbuitenland, "");
}

TEST(XbrlICustAdres, OngeldigePostcodeEnLengtes) {
    // The country code is compared without regard to case. The postcode starts with a 0 and is
    // invalid: it counts as filled, yet the field stays empty, so a caller can tell a wrong
    // postcode from a missing one.
    VulXbrlAdres(std::string(30, 's'), "123456", "ABCDEF", "0123AB", std::string(30, 'p'), "nld");
    EXPECT_TRUE(XbrlAdres.binnenland);
    EXPECT_EQ(XbrlAdres.postcode, "");
    EXPECT_TRUE(XbrlAdres.postcodegevuld);
    EXPECT_FALSE(XbrlAdres.postcodegeldig);
    EXPECT_EQ(XbrlAdres.straat, std::string(24, 's'));
    // The number is taken from the whole text, before the text itself is cut to 5 characters:
    // 123456 against "12345".
    EXPECT_EQ(XbrlAdres.huisnummer, 123456);
    EXPECT_EQ(XbrlAdres.huisnummertekst, "12345");
    EXPECT_EQ(XbrlAdres.toevoeging, "ABCD");
    EXPECT_EQ(XbrlAdres.plaats, std::string(24, 'p'));
    // An empty address also wipes what the previous call left: the number goes from 123456 to 0.
    VulXbrlAdres("", "", "", "", "", "");
    EXPECT_FALSE(XbrlAdres.postcodegevuld);
    EXPECT_EQ(XbrlAdres.huisnummer, 0);
}

TEST(XbrlICustAdres, BuitenlandsAdres) {
    VulXbrlAdres("Rue Neuve", "12", "b", "B-1000", "Brussel", "bel");
    EXPECT_FALSE(XbrlAdres.binnenland);
    EXPECT_EQ(XbrlAdres.straatbuitenland, "Rue Neuve");
    // Abroad, number and addition are joined into one field.
    EXPECT_EQ(XbrlAdres.huisnummerbuitenland, "12b");
    EXPECT_EQ(XbrlAdres.postcodebuitenland, "B-1000");
    EXPECT_EQ(XbrlAdres.plaatsbuitenland, "Brussel");
    EXPECT_EQ(XbrlAdres.landcode, "BEL");
    EXPECT_EQ(XbrlAdres.straat, "");
    EXPECT_EQ(XbrlAdres.huisnummer, 0);
    // Joined, the number is 1234567890, ten characters, and is cut to nine; so is the postcode. An
    // unknown country still counts as foreign but gets no code.
    VulXbrlAdres("", "1234567", "890", "1234567890", "", "XXQ");
    EXPECT_EQ(XbrlAdres.huisnummerbuitenland, "123456789");
    EXPECT_EQ(XbrlAdres.postcodebuitenland, "123456789");
    EXPECT_EQ(XbrlAdres.landcode, "");  // not a known country
}

TEST(XbrlICustAdres, HuisnummerBuiten32BitsIsBereikfout) {
    // One more than the largest 32-bit number. The domestic number must fit in an int, and a
    // larger one is refused rather than wrapped; 2147483647 still passes.
    EXPECT_THROW(VulXbrlAdres("", "2147483648", "", "", "", ""), rt::ERangeError);
    EXPECT_THROW(VulXbrlAdres("", std::string(25, '9'), "", "", "", ""), rt::ERangeError);
    VulXbrlAdres("", "2147483647", "", "", "", "");
    EXPECT_EQ(XbrlAdres.huisnummer, 2147483647);
    VulXbrlAdres("", std::string(25, '9'), "", "", "", "DEU");  // a foreign number is only text
    EXPECT_EQ(XbrlAdres.huisnummerbuitenland, std::string(9, '9'));
}

TEST(XbrlICustCodes, SoortenEnVariant) {
    EXPECT_TRUE(IsSoort1(1));
    EXPECT_FALSE(IsSoort1(2));
    EXPECT_TRUE(IsSoort2(2));
    EXPECT_TRUE(IsSoort3(3));
    EXPECT_FALSE(IsSoort3(0));
    // This test has no fixture to restore the globals, so it keeps copies and puts them back at
    // the end.
    const auto variant = BerekeningsVariant;
    const auto mbiljet = IsMBiljet;
    struct Geval {
        int variant;
        bool m, verwacht;
    };
    // Only variant 2 together with an M form gives false; either one alone gives true.
    for (const Geval g : {Geval{2, true, false}, Geval{2, false, true}, Geval{1, true, true}, Geval{0, false, true}}) {
        BerekeningsVariant[1] = g.variant;
        IsMBiljet[1] = g.m;
        EXPECT_EQ(VariantNietNLDOfGeenMBiljet(1), g.verwacht) << g.variant << g.m;
    }
    BerekeningsVariant = variant;
    IsMBiljet = mbiljet;
    EXPECT_FALSE(PersoonZonderGemarkeerdeKaart(false, "0000.00", 0));
}

}  // namespace

#include "returndata/CodeTabel.h"

namespace {

TEST(XbrlICustCodes, CodeZonderGemarkeerdeKaart) {
    // The table must be loaded before CodeOp can give a code from it.
    ZorgVoorCodeTabel();
    const AnsiString code = CodeOp(1).Code;
    // Stops the test here when the table yields no code, as the next check would then prove
    // nothing.
    ASSERT_FALSE(code.empty());
    EXPECT_TRUE(CodeZonderGemarkeerdeKaart(code, "A"));  // no cards in an empty return
    // A code the table does not know is a range error, not a quiet true.
    EXPECT_THROW(CodeZonderGemarkeerdeKaart("9999.99", "A"), rt::ERangeError);
}

}  // namespace
