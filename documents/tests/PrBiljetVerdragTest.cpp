// The treaty questions of the return form: double-tax relief, income the Netherlands may not tax,
// Belgium and Germany, against lines worked out by hand from the form's description. The foreign income
// is entered as its screens enter it (cards in the columns their rubrics have) and recalculated; the
// lists are read with every blank in place, so that an amount under the wrong heading fails.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/BiljetVraagFixture.h"
#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;

class VerdragVraag : public BiljetVraagFixture {
protected:
    void WisEigen() override {
        for (auto& p : KopVlaggen) p.fill({});
        VerlaagdeTarieven = {};
    }
};

// The foreign-income return of the fixtures (a resident with a Dutch wage and one card on each foreign
// list, entered as the screens enter them) and its return form's lines with every blank in place.
class DubbeleBelasting : public aangiftefixtures::AangifteFixture {
protected:
    std::vector<std::string> Kolomregels(const std::function<void()>& Routine) {
        return KolomRegels(Routine, e->MargeTekst);
    }
};

// The calculation sets: "4110.20" column 3 = min(claimed 200, 1000 x 15 % (the treaty's dividend rate for
// USA) = 150) = 150; "4131.00" column 8 = 200.000 - 50.000 = 150.000. Each list line: the description from
// column 3 (39 places), the country from 46 (4 places), the withheld tax from 55 and the income from 67
// (11 places each, right-aligned); the property line: the description from column 3 (32 places), the
// country from 38 under "Landcode", the value from 43 ("Bezit"), another's part from 55 ("Schuld") and the
// box-3 value from 67 ("Waarde 1-1"). "4110.00" has no column 5: its withheld tax is 0. "4110.30" prints
// no withheld tax.
TEST_F(DubbeleBelasting, EveryListUnderItsHeadings) {
    BouwBuitenlandsInkomen();
    e->ValutaAfdruk = false;
    e->NulBlanco = false;
    ASSERT_TRUE(Vraagvlaggen[0][0][56]);
    ASSERT_EQ(TotaalItem(0, 1092), 150);
    ASSERT_EQ(TotaalItem(0, 1287), 150000);
    const auto r = Kolomregels([] { DrukVraagDubbeleBelasting(0, 3, 0); });
    const auto lijn = [&r](std::string_view Woord) {
        std::vector<std::string> k;
        for (const std::string& t : r)
            if (t.find(Woord) != std::string::npos) k.push_back(t);
        return k;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(lijn("Loon Duitsland"), V{B(2) + L("Loon Duitsland", 43) + L("DEU", 9) + R("0", 11) + " " + R("20.000", 11)});
    EXPECT_EQ(lijn("Dividend Apple"), V{B(2) + L("Dividend Apple", 43) + L("USA", 9) + R("150", 11) + " " + R("1.000", 11)});
    EXPECT_EQ(lijn("Huur Frankrijk"), V{B(2) + L("Huur Frankrijk", 43) + L("FRA", 21) + R("5.000", 11)});
    EXPECT_EQ(lijn("Dividend BV"), V{B(2) + L("Dividend BV Belgie", 43) + L("BEL", 9) + R("300", 11) + " " + R("2.000", 11)});
    EXPECT_EQ(lijn("Huis Spanje"), V{B(2) + L("Huis Spanje", 35) + L("ESP", 5) + R("200.000", 11) + " " + R("50.000", 11) +
                                     " " + R("150.000", 11)});
    // The headings the amounts stand under: "Bronbelast." ends at 65 and "Inkomsten" at 77; "Bezit",
    // "Schuld" and "Waarde 1-1" end at 53, 65 and 77.
    const auto kop = lijn("c Loon, pensioen");
    ASSERT_EQ(kop.size(), 1u);
    EXPECT_EQ(kop[0].substr(54), R("Bronbelast.", 11) + " " + R("Inkomsten", 11));
    const auto onroerend = lijn("i Onroerende zaken");
    ASSERT_EQ(onroerend.size(), 1u);
    EXPECT_EQ(onroerend[0].substr(42), R("Bezit", 11) + " " + R("Schuld", 11) + " " + R("Waarde 1-1", 11));
}

TEST_F(VerdragVraag, DoubleTaxReliefWithItsBlocks) {
    EXPECT_TRUE(Kort([] { DrukVraagDubbeleBelasting(0, 4, 0); }).empty());
    Vraagvlaggen[0][0][56] = true;
    Kaart("4110.00", "A", {{2, 20000}}, "Loon Duitsland").TekstB = "DEU";
    T(0, 0, 633) = 444;
    const std::vector<std::string> verwacht = {
        "60 Aftrek om dubbele belasting te voorkomen",
        "a Ontving u 90% van uw verzamelinkomen in een ander land",
        "dan Nederland? Nee",
        "b Ontving u in een ander land dan Nederland belastingaftrek voor",
        "persoonsgebonden aftrek of uitgaven voor inkomensvoorzieningen?",
        "(en was vraag a niet van toepassing) Nee",
        "c Loon, pensioen of uitkeringen Landcode Bronbelast. Inkomsten",
        "Loon Duitsland DEU 0 20.000",
        "d Inkomsten als artiest of beroepssporter Landcode Bronbelast. Inkomsten",
        "e Rente-inkomsten, dividend of royalty's Landcode Bronbelast. Inkomsten",
        "f Overige inkomsten Landcode Inkomsten",
        "g Inkomsten box 2 Landcode Bronbelast. Inkomsten",
        "h Aandelen/spaartegoeden box 3 Landcode Bronbelast. Inkomsten",
        "i Onroerende zaken box 3 Landcode Bezit Schuld Waarde 1-1",
        "j Hebt u een 'Doorschuifbeschikking' over 2019 gekregen?",
        "Vul dan het bedrag aan doorgeschoven buitenlands inkomen in",
        "dat op de beschikking staat. 444",
    };
    EXPECT_EQ(Kort([] { DrukVraagDubbeleBelasting(0, 4, 0); }), verwacht);
    // The j lines stay Dutch on the English form.
    const auto en = Engels([] { DrukVraagDubbeleBelasting(0, 4, 0); });
    EXPECT_EQ(en[0], "60 Double tax relief");
    EXPECT_EQ((std::vector<std::string>(en.end() - 3, en.end())),
              (std::vector<std::string>(verwacht.end() - 3, verwacht.end())));
}

TEST_F(VerdragVraag, NinetyPercentAndDeductionAnswers) {
    Vraagvlaggen[0][0][56] = true;
    const struct {
        const char* k16;
        const char* k17;
        std::vector<std::string> verwacht;
    } gevallen[] = {
        {"j", "j", {"dan Nederland? Ja", "(beantwoorden indien vraag a niet van toepassing was)"}},
        {"", "j", {"dan Nederland? Nee", "(en was vraag a niet van toepassing) Ja"}},
        {"", "", {"dan Nederland? Nee", "(en was vraag a niet van toepassing) Nee"}},
    };
    for (const auto& g : gevallen) {
        KopVlag(0, 16) = g.k16;
        KopVlag(0, 17) = g.k17;
        const auto r = Kort([] { DrukVraagDubbeleBelasting(0, 4, 0); });
        EXPECT_EQ((std::vector<std::string>{r[2], r[5]}), g.verwacht) << g.k16 << g.k17;
    }
    // The answers as the recalculation sets them from code 12026.
    PersoonsCode(0, 12026) = "1";
    VulKopRecords();
    EXPECT_EQ(Kort([] { DrukVraagDubbeleBelasting(0, 4, 0); })[2], "dan Nederland? Ja");
    PersoonsCode(0, 12026) = "2";
    VulKopRecords();
    const auto twee = Kort([] { DrukVraagDubbeleBelasting(0, 4, 0); });
    EXPECT_EQ((std::vector<std::string>{twee[2], twee[5]}),
              (std::vector<std::string>{"dan Nederland? Nee", "(en was vraag a niet van toepassing) Ja"}));
}

// The property list prints only with a foreign property base (item 533) and a positive box-3 basis
// (item 279, or that of the Dutch period for a person with one). Value 200.000 at "Bezit", another's
// part 50.000 at "Schuld", the box-3 value 150.000 at "Waarde 1-1".
TEST_F(VerdragVraag, ImmovablePropertyOnlyWithABasis) {
    Vraagvlaggen[0][0][56] = true;
    Kaart("4131.00", "A", {{6, 200000}, {7, 50000}, {8, 150000}}, "Huis Spanje");
    T(0, 0, 533) = 150000;
    EXPECT_TRUE(Met(Kort([] { DrukVraagDubbeleBelasting(0, 4, 0); }), "Spanje").empty());
    T(0, 0, 279) = 1;
    EXPECT_EQ(Met(Kort([] { DrukVraagDubbeleBelasting(0, 4, 0); }), "Spanje"),
              (std::vector<std::string>{"Huis Spanje 200.000 50.000 150.000"}));
    // The Dutch period's basis counts for a person with one.
    T(0, 0, 279) = 0;
    T(0, 4, 279) = 1;
    IsMBiljet[0] = true;
    EXPECT_EQ(Met(Kort([] { DrukVraagDubbeleBelasting(0, 7, 0); }), "Spanje").size(), 1u);
}

TEST_F(VerdragVraag, TreatyRateText) {
    const struct {
        long double tarief;
        const char* nl;
        const char* en;
    } gevallen[] = {{5.5L, "    5,50%", "    5.50%"}, {0, "", ""}, {15, "   15,00%", "   15.00%"}, {0.25L, "    0,25%", "    0.25%"}};
    for (const auto& g : gevallen) {
        EXPECT_EQ(VerdragPercentageTekst(g.tarief), g.nl) << static_cast<double>(g.tarief);
        EngelsAan();
        EXPECT_EQ(VerdragPercentageTekst(g.tarief), g.en) << static_cast<double>(g.tarief);
        EngelsUit();
    }
    // Odd rates give a text and no fault.
    for (long double x : {std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<long double>::infinity(),
                          1e30L, -1e30L})
        EXPECT_NO_THROW((void)VerdragPercentageTekst(x));
}

TEST_F(VerdragVraag, IncomeTheNetherlandsMayNotTax) {
    T(0, 0, 524) = 100;
    PersoonsItem(0, 6045) = -100;
    // P, W and F never; C with four amounts adding up to 0 neither.
    for (int soort : {3, 4, 5, 6}) EXPECT_TRUE(Kort([soort] { DrukVraagNietBelasteInkomsten(0, soort, 0); }).empty()) << soort;
    PersoonsItem(0, 6045) = 2500;
    PersoonsItem(0, 6046) = 0;
    PersoonsTekst(0, 10163) = "Pensioen Curacao";
    PersoonsTekst(0, 10165) = "CUW";
    VerlaagdeTarieven[0] = {5.5L, 0};
    Kaart("4560.00", "A", {{3, 700}}, "Huur Frankrijk").TekstB = "FRA";
    const std::vector<std::string> verwacht = {
        "24 Inkomsten waarover Nederland geen inkomstenbelasting mag heffen",
        "a Inkomsten box 1 Inkomsten",
        "Huur Frankrijk 700",
        "b Inkomsten box 2 Inkomsten",
        "c Als u in 2020 in aanmerking kwam voor een verlaagd tarief op grond van",
        "de Belastingregeling voor het Koninkrijk of een belastingverdrag van",
        "Nederland met een ander land",
        "Inkomsten Tarief Landcode Inkomsten",
        "Pensioen Curacao 5,50% CUW 2.500",
        "0",
    };
    EXPECT_EQ(Kort([] { DrukVraagNietBelasteInkomsten(0, 6, 0); }), verwacht);
    EXPECT_EQ(Kort([] { DrukVraagNietBelasteInkomsten(0, 7, 0); })[0],
              "40 Inkomsten waarover Nederland geen inkomstenbelasting mag heffen");
    // The rate text stands right-aligned in its shaded field.
    const auto ruw = KorteRegels([] { DrukVerlaagdTarief(0, "x"); });
    EXPECT_EQ(ruw[0].substr(0, 2), "x ");
}

TEST_F(VerdragVraag, BelgiumByTheSchemeAnswers) {
    EXPECT_TRUE(Kort([] { DrukVraagBelgie(0, 4, 0); }).empty());
    Vraagvlaggen[0][0][57] = true;
    T(0, 0, 589) = 1500;
    const struct {
        const char* keuze;
        const char* werkgever;
        std::vector<std::string> antwoorden;
    } gevallen[] = {
        {"", "j",
         {"a In aanmerking voor algemene compensatieregeling? Nee", "b In aanmerking voor bijzondere compensatieregeling? Nee",
          "c Is in Belgie van werkgever veranderd? (en vraag b = Ja)"}},
        {"a", "j",
         {"a In aanmerking voor algemene compensatieregeling? Ja", "b In aanmerking voor bijzondere compensatieregeling? Nee",
          "c Is in Belgie van werkgever veranderd? (en vraag b = Ja)"}},
        {"b", "j",
         {"a In aanmerking voor algemene compensatieregeling? Ja", "b In aanmerking voor bijzondere compensatieregeling? Ja",
          "c Veranderd van werkgever in Belgie? (indien vraag b = Ja) Ja"}},
        {"b", "",
         {"a In aanmerking voor algemene compensatieregeling? Ja", "b In aanmerking voor bijzondere compensatieregeling? Ja",
          "c Veranderd van werkgever in Belgie? (indien vraag b = Ja) Nee"}},
    };
    for (const auto& g : gevallen) {
        // The answers as the recalculation sets them from the person's choice.
        PersoonsCode(0, 12107) = g.keuze;
        PersoonsCode(0, 12055) = g.werkgever;
        VulKopRecords();
        const auto r = Kort([] { DrukVraagBelgie(0, 4, 0); });
        ASSERT_EQ(r.size(), 6u) << g.keuze;
        EXPECT_EQ((std::vector<std::string>(r.begin() + 1, r.begin() + 4)), g.antwoorden) << g.keuze << g.werkgever;
        EXPECT_EQ(r[0], "61 Inkomsten uit loondienst in Belgie");
        EXPECT_EQ((std::vector<std::string>{r[4], r[5]}),
                  (std::vector<std::string>{"d Verschuldigde Belgische belasting en opcentiemen",
                                            "of ingehouden Belgische bedrijfsvoorheffing in 2020 1.500"}));
    }
    // English: a and b take two lines each, d one.
    const auto en = Engels([] { DrukVraagBelgie(0, 4, 0); });
    EXPECT_EQ(en, (std::vector<std::string>{"61 Income from employment in Belgium",
                                            "a Do you meet the conditions for the general", "compensatory arrangement? Yes",
                                            "b Do you meet the conditions for the special", "compensatory scheme? Yes",
                                            "c Did you change employer in Belgium? (and question b = Yes) No",
                                            "d Belgian tax withheld or due 1,500"}));
}

TEST_F(VerdragVraag, GermanyLettersShiftWithThePensionLine) {
    Vraagvlaggen[0][0][58] = true;
    PersoonsItem(0, 6012) = 9000;
    PersoonsItem(0, 6014) = 1200;
    PersoonsCode(0, 12062) = "j";
    EXPECT_EQ(Kort([] { DrukVraagDuitsland(0, 4, 0); }),
              (std::vector<std::string>{"62 Belastingverdrag met Duitsland", "a Kiest u voor toepassing compensatieregeling? Ja",
                                        "b Bij compensatieregeling: ingehouden Lohnsteuer 1.200"}));
    IsBuitenlands[0] = true;
    EXPECT_EQ(Kort([] { DrukVraagDuitsland(0, 7, 0); }),
              (std::vector<std::string>{"65 Belastingverdrag met Duitsland", "a Uw pensioen en lijfrente uit Nederland 9.000",
                                        "b Kiest u voor toepassing compensatieregeling? Ja",
                                        "c Bij compensatieregeling: ingehouden Lohnsteuer 1.200"}));
    // A C person: only the pension line.
    IsCBiljet[0] = true;
    EXPECT_EQ(Kort([] { DrukVraagDuitsland(0, 6, 0); }),
              (std::vector<std::string>{"50 Belastingverdrag met Duitsland", "a Uw pensioen en lijfrente uit Nederland 9.000"}));
    IsCBiljet[0] = IsBuitenlands[0] = false;
    PersoonsCode(0, 12062) = "";
    EXPECT_EQ(Kort([] { DrukVraagDuitsland(0, 4, 0); }).back(), "a Kiest u voor toepassing compensatieregeling? Nee");
}

// In the qualifying variant the box-2 list takes the pair's letters, so a partner's entry is listed on
// the filer's form by the filer's share of item 193 (here 1 of 2: half; the withheld tax 400 in column 1
// gives trunc(200.01) = 200 under "Bronbelast.", the income 1.000 in column 2 gives 500 under
// "Inkomsten"); the wage list keeps the person's letter.
TEST_F(VerdragVraag, QualifyingVariantListsThePairsBoxTwoEntries) {
    Vraagvlaggen[0][0][56] = Vraagvlaggen[1][0][56] = true;
    PartnerAanwezig = 2;
    Kaart("4120.00", "E", {{1, 400}, {2, 1000}}, "Dividend BV partner");
    Kaart("4110.00", "E", {{2, 500}}, "Loon partner").TekstB = "DEU";
    FactorItem193Gezet = true;
    T(1, 0, 193) = 1;
    T(1, 2, 193) = 2;
    const auto eigen = Kort([] { DrukVraagDubbeleBelasting(0, 4, 0); });
    EXPECT_TRUE(Met(eigen, "partner").empty());
    const auto paar = Kort([] { DrukVraagDubbeleBelasting(1, 4, 0); });
    EXPECT_TRUE(Met(paar, "Loon partner").empty());
    EXPECT_EQ(Met(paar, "Dividend BV partner"), (std::vector<std::string>{"Dividend BV partner 200 500"}));
    FactorItem193Gezet = false;
    PartnerAanwezig = 0;
}

}  // namespace
