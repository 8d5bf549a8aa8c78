#include "framework/ColData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Eigenaar : IKolomEigenaar {
    std::vector<std::pair<Int32, bool>> meldingen;
    void KolomReadonlyGewijzigd(Int32 K, bool R) override { meldingen.emplace_back(K, R); }
};

TColObject Kolom(TvalType Soort, std::int16_t MaxKars = 0, std::uint8_t Decs = 0) {
    TColObject K(nullptr, 0);
    K.SetValidatie(Soort);
    K.SetMaxKars(MaxKars);
    K.SetDecs(Decs);
    return K;
}

TEST(ColObject, ANewColumnIsAnIntegerWithThe32BitLimitsUntilALengthIsSet) {
    TColObject K(nullptr, 0);
    EXPECT_EQ(K.Validatie(), valInt);
    EXPECT_EQ(K.MinWaarde(), -2147483647.0L);
    EXPECT_EQ(K.MaxWaarde(), 2147483647.0L);
    EXPECT_EQ(K.ValutaDisp(), vdGeen);
    EXPECT_FALSE(K.Readonly());
    K.SetMaxKars(5);  // the default range follows the length: five nines either way
    EXPECT_EQ(K.MinWaarde(), -99999.0L);
    EXPECT_EQ(K.MaxWaarde(), 99999.0L);
    EXPECT_EQ(K.Lengte(), 5);
}

TEST(ColObject, APositiveAmountWithoutLengthHasElevenDigits) {
    TColObject K(nullptr, 0);
    K.SetValidatie(valPosExt);
    EXPECT_EQ(K.Lengte(), 11);
    EXPECT_EQ(K.MinWaarde(), 0.0L);
    EXPECT_EQ(K.MaxWaarde(), 99999999999.0L);
}

TEST(ColObject, TheKindKeepsOrDropsTheLengthByFamily) {
    TColObject K(nullptr, 0);
    K.SetValidatie(valTekst);
    K.SetMaxKars(35);
    K.SetValidatie(valTekstMetAcc);  // both in the text family
    EXPECT_EQ(K.MaxKars(), 35);
    K.SetValidatie(valInt);
    EXPECT_EQ(K.MaxKars(), 0);
    K.SetMaxKars(7);
    K.SetValidatie(valPosInt64);  // both numeric, neither the integer year
    EXPECT_EQ(K.MaxKars(), 7);
    K.SetValidatie(valJaarInt);
    EXPECT_EQ(K.MaxKars(), 0);
    EXPECT_EQ(K.MinWaarde(), 1890.0L);
    EXPECT_EQ(K.MaxWaarde(), 2090.0L);
}

TEST(ColObject, ANonNumericKindClearsTheNumberSettings) {
    TColObject K(nullptr, 0);
    K.SetValidatie(valExt);
    K.SetDecs(2);
    K.SetValutaDisp(vdSpeciaal);
    K.SetValutaStr("USD");
    K.SetDisplayNul(true);
    K.SetMaxValueStr("500");
    K.SetValidatie(valTekst);
    EXPECT_EQ(K.Decs(), 0);
    EXPECT_EQ(K.ValutaDisp(), vdGeen);
    EXPECT_EQ(K.ValutaStr(), "");
    EXPECT_FALSE(K.DisplayNul());
    EXPECT_EQ(K.MaxValueStr(), "");
    EXPECT_EQ(K.MaxWaarde(), 0.0L);
}

TEST(ColObject, PropertySettersFollowTheKind) {
    TColObject K(nullptr, 0);
    K.SetSpecStr("123");  // valInt keeps no character set
    EXPECT_EQ(K.SpecStr(), "");
    K.SetValidatie(val1KarStr);
    K.SetSpecStr("WwHh");
    EXPECT_EQ(K.SpecStr(), "WwHh");
    K.SetMaxKars(12);  // a fixed-length kind
    EXPECT_EQ(K.MaxKars(), 0);
    K.SetValidatie(valTekst);
    K.SetMaxKars(10);
    K.SetMaxIntikLengte(8);  // not above the length
    EXPECT_EQ(K.MaxIntikLengte(), 0);
    K.SetMaxIntikLengte(60);
    EXPECT_EQ(K.MaxIntikLengte(), 60);
    EXPECT_EQ(K.IntikLengte(), 60);
    K.SetMaxKars(70);  // the typing length is no longer above the length
    EXPECT_EQ(K.MaxIntikLengte(), 0);
    K.SetValutaStr(" EUR ");  // five characters: the three inner ones
    K.SetValutaDisp(vdSpeciaal);
    EXPECT_EQ(K.ValutaStr(), "EUR");
    K.SetValutaDisp(vdNormaal);
    EXPECT_EQ(K.ValutaStr(), Valutasymbool);
}

TEST(ColObject, LimitTextsThatAreNoNumberKeepThePreviousLimit) {
    TColObject K(nullptr, 0);
    K.SetValidatie(valPosInt);
    K.SetMaxValueStr(" 1000 ");
    EXPECT_EQ(K.MaxValueStr(), "1000");
    EXPECT_EQ(K.MaxWaarde(), 1000.0L);
    K.SetMaxValueStr("veel");
    EXPECT_EQ(K.MaxValueStr(), "1000");
    EXPECT_EQ(K.MaxWaarde(), 1000.0L);
    K.SetMinValueStr("-5");  // a positive kind is raised to 0
    EXPECT_EQ(K.MinWaarde(), 0.0L);
    K.SetMaxValueStr("5000000000");  // lowered to the 32-bit limit
    EXPECT_EQ(K.MaxWaarde(), 2147483647.0L);
    K.SetValidatie(valTekst);
    K.SetMinValueStr("3");  // not a limited kind: ignored
    EXPECT_EQ(K.MinValueStr(), "");
}

TEST(ColObject, DerivedLengths) {
    // valInt with MaxKars 12 and header "Bedrag": Lengte 12; display 12 + (12 - 1) div 3 = 15 separators
    // included; CelLengte the larger of that and the typing length 12.
    TColObject K(nullptr, 0);
    K.SetMaxKars(12);
    K.SetKopRegel("Bedrag");
    EXPECT_EQ(K.Lengte(), 12);
    EXPECT_EQ(K.IntikLengte(), 12);
    EXPECT_EQ(K.TekenKars(), 15);
    EXPECT_EQ(K.CelLengte(), 15);
    // A header longer than the display: its length minus 1.
    K.SetKopRegel(std::string(30, 'k'));
    EXPECT_EQ(K.TekenKars(), 29);
    K.SetTekenKars(3);  // computed: setting does nothing
    EXPECT_EQ(K.TekenKars(), 29);
}

TEST(ColObject, ReadOnlyTellsTheGrid) {
    Eigenaar G;
    TColData Data;
    Data.Voeg(&G);
    TColObject& K = Data.Voeg(&G);
    EXPECT_EQ(K.KolomIndex(), 1);
    K.SetReadonly(true);
    ASSERT_EQ(G.meldingen.size(), 1u);
    EXPECT_EQ(G.meldingen[0], std::make_pair(1, true));
    EXPECT_EQ(Data.Kolom(2), nullptr);
    EXPECT_EQ(Data.Kolom(-1), nullptr);
    Data.KortIn(1);
    EXPECT_EQ(Data.Count(), 1);
}

struct GetalGeval {
    const char* in;
    Int32 decs;
    const char* uit;
};

TEST(ColObject, StripGetalCleansNumberTexts) {
    const GetalGeval Gevallen[] = {
        {"1.234,567", 2, "1234,56"},  // separators out, decimals cut (not rounded)
        {"-,5", 1, "-0,5"},          // leading comma gets a 0, the sign comes back in front
        {"007", 0, "7"},
        {"0", 0, ""},
        {"12,7", 0, "12"},           // no decimals: the comma left alone is dropped
        {"EUR 12", 0, "12"},         // a currency prefix of up to three characters
        {"1,2,3", 2, "1,2,3"},       // a second comma ends the scan: unchanged, the check refuses it
        {"--5", 0, "--5"},           // so does a second minus
        {"12a", 0, "12a"},
        {"5-", 0, "-5"},             // the first minus anywhere makes it negative
        {" 1 000 %", 0, "1000"},
        {"0,05", 2, "0,05"},
        {"-0", 0, ""},
        {"", 0, ""},
    };
    for (const auto& G : Gevallen) EXPECT_EQ(StripGetal(G.in, G.decs), G.uit) << G.in;
}

TEST(ColObject, StripStringByKind) {
    struct Geval {
        TvalType soort;
        std::int16_t maxKars;
        std::uint8_t decs;
        std::string in, uit;
    };
    const std::string Lang(300, 'a');
    const Geval Gevallen[] = {
        {val1KarStr, 0, 0, " j ", "J"},
        {valJN, 0, 0, "nee", "N"},
        {valTekst, 0, 0, "  Caf\xE9\x01 ", "Cafe"},     // trimmed, control characters out, accents folded
        {valTekstMetAcc, 0, 0, "Caf\xE9", "Caf\xE9"},
        {valTekst, 0, 0, Lang, std::string(40, 'a')},    // cut to the cell length
        {valPeriode, 0, 0, "  /  -  /  ", ""},           // the empty period frame
        {valPeriode, 0, 0, "01/01-31/12", "01/01-31/12"},
        {valDatum, 0, 0, "  /  /  ", ""},
        {valDatumEE, 0, 0, "01/05/1995", "01/05/1995"},
        {valInt, 0, 0, "1.234", "1234"},
        {valExt, 0, 2, "1.234,567", "1234,56"},
        {valJaarStr, 0, 0, "1985", "1985"},
        {valPerc_, 0, 0, "12", ""},                      // a kind no longer supported
    };
    for (const auto& G : Gevallen) {
        const TColObject K = Kolom(G.soort, G.maxKars, G.decs);
        EXPECT_EQ(StripString(G.in, K), G.uit) << G.in;
    }
}

TEST(ColObject, ValideerCodesAndMessages) {
    struct Geval {
        TvalType soort;
        std::string tekst;
        Int32 code;
    };
    const Geval Gevallen[] = {
        {valInt, "", 0},
        {valInt, "123", 0},
        {valInt, "--5", 5},        // every character allowed, but no number
        {valExt, "1,2,3", 5},
        {valInt, "12\x80", 1},     // an odd character
        {valPosInt, "-3", 1},      // a positive kind has no minus among its characters
        {valInt, "3000000000", 7},
        {valInt64, "99999999999999999999", 8},  // beyond 64 bits: outside the range 10 nines
        {valDatum, "280295", 0},
        {valDatum, "320295", 2},
        {valDatumEE, "32021995", 9},
        {valPeriode, "0101-3112", 0},
        {valPeriode, "3112-0101", 6},
        {valJaarInt, "85", 0},     // tested as 1985
        {valJaarInt, "1889", 8},
        {valTekst, "abc", 0},
    };
    for (const auto& G : Gevallen) {
        const TColObject K = Kolom(G.soort);
        AnsiString Melding;
        EXPECT_EQ(Valideer(G.tekst, K, Melding), G.code) << G.tekst;
        EXPECT_EQ(Melding.substr(0, std::string(Foutteksten[static_cast<std::size_t>(G.code)]).size()),
                  Foutteksten[static_cast<std::size_t>(G.code)]);
    }
}

TEST(ColObject, ValideerDetails) {
    TColObject Getal(nullptr, 0);
    Getal.SetValidatie(valPosInt);
    Getal.SetMaxValueStr("1000");
    AnsiString Melding;
    // 1001 lies above 1000; the range is written with the print notation's thousands point.
    EXPECT_EQ(Valideer("1001", Getal, Melding), 8);
    EXPECT_EQ(Melding, "Het getal moet vallen binnen het bereik: \r\n0 .. 1.000");

    TColObject Jaar(nullptr, 0);
    Jaar.SetValidatie(valJaarInt);
    EXPECT_EQ(Valideer("1889", Jaar, Melding), 8);
    EXPECT_EQ(Melding, "Het getal moet vallen binnen het bereik: \r\n1.890 .. 2.090");

    TColObject Letter(nullptr, 0);
    Letter.SetValidatie(val1KarStr);
    Letter.SetSpecStr("WwHhMm");
    EXPECT_EQ(Valideer("X", Letter, Melding), 1);
    EXPECT_EQ(Melding, "U heeft een of meer onacceptabele karakters ingevoerd.\r\nVerwijder het \"X\" teken uit \"X\"");

    EXPECT_EQ(Valideer("", Letter, Melding), 0);
    EXPECT_EQ(Melding, "\r\n");
    EXPECT_STREQ(Foutteksten[10], "Voldoet niet aan extra validatie");
}

}  // namespace
