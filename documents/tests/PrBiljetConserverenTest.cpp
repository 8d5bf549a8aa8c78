// Separated private assets, dividend tax, revision interest and the income to be preserved on the
// return form, against lines worked out by hand from the form's description; the results are put where
// the recalculation leaves them and the lists are cards of their screens.
#include <gtest/gtest.h>

#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/tests/BiljetVraagFixture.h"
#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;

class ConserverenVraag : public BiljetVraagFixture {
protected:
    void WisEigen() override {
        for (auto& p : KopVlaggen) p.fill({});
        for (auto& r : Totaaltabel) r.fill(0);
    }
};

TEST_F(ConserverenVraag, SeparatedPrivateAssets) {
    Vraagvlaggen[1][0][52] = true;
    KopVlag(0, 4) = "j";
    auto& trust = Kaart("3805.00", "A", {{10, 1}}, "Trust Jersey");
    trust.VeldA = "JEY";
    trust.TekstB = "Trust";
    trust.Plaats = "Beleggen";
    trust.Codeteken = "j";
    Kaart("3805.00", "A", {{10, 0}}, "Stichting Familie").VeldA = "NLD";
    Kaart("3805.00", "A", {{10, 1}}, "");
    // Variant 1: the amounts of the pair, the answer of the person. The country label fills the 37 columns
    // before its value: it breaks before "APV", which goes to the value's line.
    for (int n : {178, 179, 180, 181, 182, 183, 201}) {
        T(1, 2, n) = n * 10;
        T(1, 0, n) = 1;
    }
    const std::vector<std::string> verwacht = {
        "56 Afgezonderd particulier vermogen",
        "a Had u, uw fiscale partner of minderjarige kinderen vermogen",
        "ondergebracht in een afgezonderd particulier vermogen (APV)? Ja",
        "Naam van het APV Trust Jersey",
        "Rechtsvorm Trust",
        "Landcode van vestigingsland van",
        "APV JEY",
        "b Is de APV een onderneming? Ja",
        "c Moest deze onderneming winstbelasting betalen? Ja",
        "d Activiteiten onderneming Beleggen",
        "Naam van het APV Stichting Familie",
        "Landcode van vestigingsland van",
        "APV NLD",
        "b Is de APV een onderneming? Nee",
        "e Vermeld het vermogen in of inkomsten uit het APV",
        "Box 1: inkomen uit werk en woning 1.780",
        "Box 2: voordeel uit aanmerkelijk belang 1.790",
        "Box 2: waarde op 1 januari 2020 1.800",
        "Box 3: waarde op 1 januari 2020 1.810",
        "Waarde eigen vermogen APV op 1 januari 2020 1.820",
        "Waarde incourante bezittingen APV op 1 januari 2020 1.830",
        "Waarde courante bezittingen APV op 1 januari 2020 2.010",
    };
    EXPECT_EQ(Kort([] { DrukVraagAfgezonderdVermogen(1, 4, 0); }), verwacht);
    KopVlag(0, 4) = "";
    EXPECT_EQ(Kort([] { DrukVraagAfgezonderdVermogen(1, 4, 0); })[2],
              "ondergebracht in een afgezonderd particulier vermogen (APV)? Nee");
    EXPECT_TRUE(Kort([] { DrukVraagAfgezonderdVermogen(0, 4, 0); }).empty());
}

TEST_F(ConserverenVraag, DividendTaxByKindAndPeriod) {
    for (int e : {0}) Vraagvlaggen[0][static_cast<size_t>(e)][53] = true;
    T(0, 0, 584) = 150;
    T(0, 4, 584) = 40;
    T(0, 8, 584) = 60;
    EXPECT_EQ(Kort([] { DrukVraagDividendbelasting(0, 4, 0); }),
              (std::vector<std::string>{"57 Dividendbelasting, kansspelbelasting e.d.",
                                        "a Nederlandse dividendbelasting die is ingehouden op dividend",
                                        "en te verrekenen Nederlandse kansspelbelasting 150"}));
    EXPECT_EQ(Kort([] { DrukVraagDividendbelasting(0, 6, 0); })[2],
              "op aandelen in uw onderneming of aanmerkelijk belang in Nederland");
    IsMBiljet[0] = true;
    EXPECT_EQ(Kort([] { DrukVraagDividendbelasting(0, 7, 0); }),
              (std::vector<std::string>{"64 Dividendbelasting, kansspelbelasting e.d.",
                                        "a Alleen voor de Nederlandse periode",
                                        "Nederlandse dividendbelasting die is ingehouden op dividend",
                                        "en te verrekenen Nederlandse kansspelbelasting 40",
                                        "b Alleen voor de buitenlandse periode",
                                        "Nederlandse dividendbelasting die is ingehouden op dividend",
                                        "op aandelen in uw onderneming of aanmerkelijk belang in Nederland",
                                        "en te verrekenen Nederlandse kansspelbelasting 60"}));
}

TEST_F(ConserverenVraag, RevisionInterestAndPreservedIncomeOfPWAndF) {
    Vraagvlaggen[0][0][54] = Vraagvlaggen[0][0][55] = true;
    T(0, 0, 791) = 321;
    T(0, 0, 678) = 1000;
    TotaalItem(0, 1170) = 1500;
    EXPECT_EQ(Kort([] { DrukVraagRevisierente(0, 3, 0); }),
              (std::vector<std::string>{"48 Revisierente", "a Bedrag van de verschuldigde revisierente 321",
                                        "(bijv. bij afkoop van een lijfrente of stamrecht)"}));
    EXPECT_EQ(Kort([] { DrukVraagTeConserverenInkomen(0, 4, 0); }),
              (std::vector<std::string>{
                  // The note (2 + 89 columns) breaks before its last word, which would end at column 91.
                  "59 Te conserveren inkomen", "a Te conserveren inkomen 1.000",
                  "(bijv. pensioen- of lijfrenteaanspraken die in 2020 in het buitenland zijn", "ondergebracht)"}));
    // In English (2 + 79 columns) before "2020".
    EngelsAan();
    const auto en = Kort([] { DrukVraagTeConserverenInkomen(0, 4, 0); });
    EngelsUit();
    ASSERT_GE(en.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(en.end() - 2, en.end()),
              (std::vector<std::string>{"(e.d. claims on pensions or annuities that have been transferred abroad in", "2020"}));
    EXPECT_EQ(Kort([] { DrukVraagTeConserverenInkomenF(0, 5, 0); }),
              (std::vector<std::string>{"59 Te conserveren inkomen", "a Te conserveren stakingswinst door overlijden 1.500",
                                        "b Te conserveren overig inkomen -500", "[+]", "c Totaal 1.000"}));
    EXPECT_EQ(Engels([] { DrukVraagTeConserverenInkomenF(0, 5, 0); })[1],
              "a Tax exemption on the liquidation proceedings to be");
}

TEST_F(ConserverenVraag, PreservedIncomeOfC) {
    EXPECT_TRUE(Kort([] { DrukVraagTeConserverenInkomenC(0); }).empty());
    TotaalItem(0, 1168) = 700;
    EXPECT_EQ(Kort([] { DrukVraagTeConserverenInkomenC(0); }),
              (std::vector<std::string>{"52 Te conserveren inkomen", "a Te conserveren inkomen 700"}));
}

// An emigrant (M return, left on 1 August 2020) as the screens enter one: pension claims on "4580.00"
// (the value in column 1, the form E/W/P as 1-3 in column 3, the policy in text B, the kind a-f as the
// choice character) and the box-2 income on "4590.00" (the amount in column 1, g for the alienation profit
// at emigration, h for income while abroad), recalculated. Totals: box 1 30.000 + 5.000 = 35.000 (item
// 1152), box 2 8.000 + 2.000 = 10.000 (item 1154). Each g/h entry prints its amount from column 67.
TEST_F(ConserverenVraag, PreservedIncomeOfMWithPensionClaimsAndSubstantialInterest) {
    EXPECT_TRUE(Kort([] { DrukVraagTeConserverenInkomenM(0); }).empty());
    Persoon(0, "J.", "Jansen", "01021970", "123456782");
    PersoonsCode(0, 12010) = "m";
    PersoonsCode(0, 12080) = "e";
    PersoonsTekst(0, 10155) = "01082020";
    Kaart("0110.00", "C", {{3, 21000}, {2, 6000}}, "Bouwbedrijf De Vries");
    Kaart("4590.00", "A", {{1, 8000}}, "BV Een").Codeteken = "g";
    Kaart("4590.00", "A", {{1, 2000}}, "BV Twee").Codeteken = "h";
    RekenAllesDoor();
    ASSERT_TRUE(IsMBiljet[0]);
    ASSERT_EQ(TotaalItem(0, 1154), 10000);
    ASSERT_EQ(TotaalItem(0, 1152), 0);
    // Only box 2: only the g and h halves, each entry under its letter.
    const auto box2 = Kort([] { DrukVraagTeConserverenInkomenM(0); });
    EXPECT_EQ(box2, (std::vector<std::string>{"67 Te conserveren inkomen",
                                              "g Aanmerkelijk belang: Vervreemdingsvoordeel bij emigratie",
                                              "BV Een 8.000", "h Aanmerkelijk belang: Inkomen tijdens wonen in buitenland",
                                              "BV Twee 2.000", "[+]", "Totaal te conserveren in komen box 2 10.000"}));
    // The amount stands at 67, where the total stands: 2 blanks, the description's 39 places and the
    // blanks up to 67, "8.000" right-aligned in 11; the total's label from 3 (after " _"), its amount at 67.
    const auto regels = Kolomregels([] { DrukVraagTeConserverenInkomenM(0); });
    EXPECT_EQ(Met(regels, "BV Een"), std::vector<std::string>{B(2) + L("BV Een", 64) + R("8.000", 11)});
    EXPECT_EQ(Met(regels, "Totaal te conserveren in komen box 2"),
              std::vector<std::string>{B(2) + L("Totaal te conserveren in komen box 2", 64) + R("10.000", 11)});
    // Box 1 as well: the claims under their codes.
    auto& a = Kaart("4580.00", "A", {{1, 30000}, {3, 1}}, "Verzekeraar Een");
    a.TekstB = "P-1";
    a.Codeteken = "a";
    auto& c = Kaart("4580.00", "A", {{1, 5000}, {3, 3}}, "Verzekeraar Twee");
    c.TekstB = "P-2";
    c.Codeteken = "c";
    RekenAllesDoor();
    ASSERT_EQ(TotaalItem(0, 1152), 35000);
    const auto r = Kort([] { DrukVraagTeConserverenInkomenM(0); });
    EXPECT_EQ((std::vector<std::string>(r.begin(), r.begin() + 6)),
              (std::vector<std::string>{
                  // The question's first line (87 columns) hands "een waarde" on to its second, which
                  // then takes 2 + 11 + 62 = 75 columns.
                  "67 Te conserveren inkomen",
                  "Is de aanspraak ondergebracht in een eigen beheer bv (E)? Of is sprake van",
                  "een waarde economisch verkeer (W)? Of is sprake van betaalde premies (P)?",
                  "a Waarde opgebouwde pensioenaanspraken bij emigratie", "Naam verzekeraar Polisnummer",
                  "Verzekeraar Een P-1 E 30.000"}));
    EXPECT_EQ(Met(r, "Verzekeraar"), (std::vector<std::string>{"Verzekeraar Een P-1 E 30.000", "Verzekeraar Twee P-2 P 5.000"}));
    EXPECT_EQ(Met(r, "Totaal te conserveren inkomen box 1"),
              (std::vector<std::string>{"Totaal te conserveren inkomen box 1 35.000"}));
    EXPECT_EQ(Met(r, "BV"), (std::vector<std::string>{"BV Een 8.000", "BV Twee 2.000"}));
    EXPECT_EQ(std::count(r.begin(), r.end(), "Naam verzekeraar Polisnummer"), 6);
    // English leaves out the E/W/P explanation.
    EXPECT_TRUE(Met(Engels([] { DrukVraagTeConserverenInkomenM(0); }), "(E)").empty());
}

TEST_F(ConserverenVraag, PensionFormLetters) {
    const std::pair<int, const char*> gevallen[] = {{1, "E"}, {2, "W"}, {3, "P"}, {0, ""}, {4, ""}, {-1, ""}};
    for (auto [c, l] : gevallen) EXPECT_EQ(PensioenVormLetter(c), l) << c;
}

// The APV answer as the recalculation sets it: the person's own card total 1117, or the partner's when
// the pair are partners the whole year.
TEST_F(ConserverenVraag, SeparatedPrivateAssetsAnswerFromTheCardTotals) {
    Vraagvlaggen[0][0][52] = true;
    auto antwoord = [] { return Kort([] { DrukVraagAfgezonderdVermogen(0, 4, 0); })[2]; };
    const struct {
        Int32 eigen, partner, status;
        const char* verwacht;
    } gevallen[] = {
        {0, 0, 2, "ondergebracht in een afgezonderd particulier vermogen (APV)? Nee"},
        {1, 0, 0, "ondergebracht in een afgezonderd particulier vermogen (APV)? Ja"},
        {0, 1, 2, "ondergebracht in een afgezonderd particulier vermogen (APV)? Ja"},
        {0, 1, 1, "ondergebracht in een afgezonderd particulier vermogen (APV)? Nee"},
    };
    for (const auto& g : gevallen) {
        TotaalItem(0, 1117) = g.eigen;
        TotaalItem(1, 1117) = g.partner;
        PartnerStatus = g.status;
        for (auto& p : KopVlaggen) p.fill({});
        VulKopRecords();
        EXPECT_EQ(antwoord(), g.verwacht) << g.eigen << g.partner << g.status;
    }
    PartnerStatus = 0;
}

}  // namespace
