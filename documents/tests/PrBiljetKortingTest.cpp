// The work-income and tax-credit questions of the return form against lines worked out by hand from the
// form's description, with the results put where the recalculation leaves them.
#include <gtest/gtest.h>

#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/tests/BiljetVraagFixture.h"
#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;

class KortingVraag : public BiljetVraagFixture {
protected:
    void WisEigen() override {
        for (auto& p : Persoonsteksten) p.fill({});
    }
    static void Vlag(int v, int n) { Vraagvlaggen[static_cast<size_t>(v)][0][static_cast<size_t>(n)] = true; }
};

TEST_F(KortingVraag, LabourRebateAndWorkIncomeFromTheOwnVariant) {
    EXPECT_TRUE(Kort([] { DrukVraagArbeidskorting(2, 4, 0); }).empty());
    Vlag(2, 44);
    T(2, 0, 47) = 999;
    const std::pair<int, Int32> eigen[] = {{47, 2000}, {41, 30000}, {43, 100}, {45, 200}, {51, 300},
                                           {8, 400},   {61, 500},   {402, 31500}, {640, 600}, {637, 32100}};
    for (auto [n, w] : eigen) T(0, 0, n) = w;
    EXPECT_EQ(Kort([] { DrukVraagArbeidskorting(2, 4, 0); }),
              (std::vector<std::string>{"50 In de loonheffing opgenomen arbeidskorting",
                                        "a Totaal verrekende arbeidskorting 2.000"}));
    EXPECT_EQ(Kort([] { DrukVraagArbeidsinkomen(2, 6, 0); }),
              (std::vector<std::string>{"57 Opgaaf arbeidsinkomen", "a Totaal verrekende arbeidskorting 2.000",
                                        "Uw arbeidsinkomen waarover Nederland heft",
                                        "Loon, ziektewetuitkeringen e.d. uit loondienst in Nederland 30.000",
                                        "Fooien, aandelenoptierechten e.d. niet onder de loonheffing 100",
                                        "Inkomsten uit loondienst buiten Nederland 200",
                                        "Vrijgesteld loon van een internationale organisatie 300",
                                        "Winst uit ondernemerschap 400", "Inkomsten uit overig werk 500", "[+]",
                                        "Arbeidsinkomen in Nederland 31.500",
                                        "Arbeidsinkomen buiten Nederland tijdens buitenlandse periode 600", "[+]",
                                        "Uw arbeidsinkomen in Nederland en buiten Nederland samen 32.100"}));
}

TEST_F(KortingVraag, GeneralCreditPaymentWithThePartnerLinesOfCAndM) {
    Vlag(0, 45);
    T(0, 0, 664) = 1;
    T(0, 0, 456) = 1234;
    BerekeningsVariant = {0, 2};
    T(2, 1, 417) = 15000;
    T(0, 1, 417) = 1;
    const std::vector<std::string> kop = {"48 Uitbetaling algemene heffingskorting",
                                          "a Voldeed u aan de voorwaarden voor uitbetaling van de algemene",
                                          "heffingskorting? Ja"};
    EXPECT_EQ(Kort([] { DrukVraagUitbetalingHeffingskorting(0, 4, 0); }), kop);
    const auto c = Kort([] { DrukVraagUitbetalingHeffingskorting(0, 6, 0); });
    EXPECT_EQ(c, (std::vector<std::string>{"58 Uitbetaling algemene heffingskorting",
                                           "a Voldeed u aan de voorwaarden voor uitbetaling van de algemene",
                                           "heffingskorting? Ja",
                                           "b Wilt u de algemene heffingskorting via uw voorlopige aanslag",
                                           "laten uitbetalen? Vul dan het verzamelinkomen van",
                                           "de fiscale partner in 15.000",
                                           "Verschuldigde inkomstenbelasting en premie partner 1.234"}));
    T(0, 0, 664) = 0;
    EXPECT_EQ(Kort([] { DrukVraagUitbetalingHeffingskorting(0, 7, 0); })[2], "heffingskorting? Nee");
}

TEST_F(KortingVraag, IncreaseAlwaysYesWithItsIncomeLineInVariantTwo) {
    for (int v : {0, 1, 2}) Vlag(v, 46);
    ProRataTabel(0, 2, 137) = 45000;
    for (int v : {0, 1}) {
        EXPECT_EQ(Kort([v] { DrukVraagBijzondereVerhoging(v, 3, 0); }),
                  (std::vector<std::string>{"39 Bijzondere verhoging heffingskorting",
                                            "a Voldeed u aan de voorwaarden voor verhoging van de",
                                            "algemene heffingskorting? Ja"}))
            << v;
    }
    EXPECT_EQ(Kort([] { DrukVraagBijzondereVerhoging(2, 3, 0); }).back(),
              "b Uw inkomen uit Nederland en buitenland 45.000");
}

TEST_F(KortingVraag, CombinationLifeCourseElderlyAndYoungDisabled) {
    for (int n : {47, 48, 49, 50}) Vlag(0, n);
    T(0, 0, 484) = 1;
    Persoonsteksten[0][37] = "03042015";
    T(0, 0, 491) = 77;
    T(0, 0, 472) = 1;
    T(0, 0, 473) = 2;
    EXPECT_EQ(Kort([] { DrukVraagCombinatiekorting(0, 3, 0); }),
              (std::vector<std::string>{"41 Inkomensafhankelijke combinatiekorting",
                                        "a Voldeed u aan de voorwaarden voor de",
                                        "inkomensafhankelijke combinatiekorting Ja",
                                        "b Geboortedatum van het jongste kind 03-04-2015"}));
    EXPECT_EQ(Kort([] { DrukVraagLevensloopverlofkorting(0, 3, 0); }),
              (std::vector<std::string>{"42 Levensloopverlofkorting", "a Totaal levensloopverlofkorting 77"}));
    EXPECT_EQ(Kort([] { DrukVraagOuderenkorting(0, 3, 0); }),
              (std::vector<std::string>{"43 Heffingskortingen voor AOW-gerechtigden",
                                        "a Voldeed u aan de voorwaarden voor alleenstaande-ouderenkorting? Ja"}));
    EXPECT_EQ(Kort([] { DrukVraagJonggehandicaptenkorting(0, 3, 0); }),
              (std::vector<std::string>{"44 Heffingskorting voor jonggehandicapten",
                                        "a Voldeed u aan de voorwaarden voor jonggehandicaptenkorting? Nee"}));
    EXPECT_EQ(Engels([] { DrukVraagJonggehandicaptenkorting(0, 3, 0); }),
              (std::vector<std::string>{"44 Young disabled persons levy rebate",
                                        "a Did you meet the conditions for the young disabled",
                                        "persons levy rebate? No"}));
}

TEST_F(KortingVraag, GreenInvestmentsWithTheAllocatedLineInVariantOne) {
    for (int v : {0, 1}) Vlag(v, 51);
    T(0, 0, 243) = 5000;
    T(1, 0, 243) = 2500;
    EXPECT_EQ(Kort([] { DrukVraagGroeneBeleggingen(0, 4, 0); }),
              (std::vector<std::string>{"55 Heffingskorting voor groene beleggingen", "Vrij op", "1 januari",
                                        "a Vrijstelling in box 3 voor groene beleggingen 5.000"}));
    const auto r = Kort([] { DrukVraagGroeneBeleggingen(1, 4, 0); });
    EXPECT_EQ(r[1], "Het aan u toegerekende deel");
    EXPECT_EQ(r.back(), "a Vrijstelling in box 3 voor groene beleggingen 2.500");
}

}  // namespace
