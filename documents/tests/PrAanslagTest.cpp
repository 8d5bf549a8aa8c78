// The tax computation: the line routines, the sections per box and the aggregate income, in the three
// languages, each against lines worked out by hand from the printout's description. The sections print
// stored results, so most tests put the person's results where the recalculation leaves them; the tests
// through the dispatch enter a return as the program does.
#include "documents/PrAanslag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <utility>

#include "calculation/Namenkaart.h"
#include "calculation/tests/MigratieAangiften.h"
#include "calculation/tests/Proefaangiften.h"
#include "documents/Documentafdrukken.h"
#include "documents/Toeslagvergelijking.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/AanslagRegels.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "print/Aandachtspunten.h"
#include "print/AfdrukOnderdelen.h"
#include "print/InvoerAangifte.h"
#include "print/Paginakop.h"

namespace {

using namespace aangiftefixtures;
using aanslagtest::AanslagRegels;
using AanslagLijst = std::vector<std::string>;

class AanslagTest : public AangifteFixture {
protected:
    void SetUp() override {
        AangifteFixture::SetUp();
        e->ValutaAfdruk = false;
        e->NulBlanco = false;
        Wis();
    }
    void TearDown() override {
        Wis();
        AangifteFixture::TearDown();
    }
    static void Wis() {
        IsMBiljet = IsCBiljet = IsBuitenlands = {false, false, false};
        BerekeningsVariant = {0, 0};
        Rapportsoort = 0;
        TaalEngels = false;
    }
    // The section in Dutch, English (between EngelsAan and EngelsUit) or German.
    static AanslagLijst NL(const std::function<void()>& f) { return AanslagRegels(f); }
    static AanslagLijst EN(const std::function<void()>& f) {
        EngelsAan();
        AanslagLijst r = AanslagRegels(f);
        EngelsUit();
        return r;
    }
    static bool Heeft(const AanslagLijst& r, const std::string& regel) {
        return std::find(r.begin(), r.end(), regel) != r.end();
    }
    static size_t Waar(const AanslagLijst& r, const std::string& regel) {
        return static_cast<size_t>(std::find(r.begin(), r.end(), regel) - r.begin());
    }
    static bool Bevat(const AanslagLijst& r, const std::string& stuk) {
        return std::any_of(r.begin(), r.end(), [&](const std::string& x) { return x.find(stuk) != std::string::npos; });
    }
    // Results of person p in column k, item by item in the order given.
    static void Zet(int p, int k, std::initializer_list<std::pair<int, Int32>> Items) {
        for (const auto& [n, w] : Items) T(p, k, n) = w;
    }
};

const std::string AanslagMin = "- ---------";
const std::string AanslagPlus = "+ ---------";
const std::string AanslagStreep = "~~~~~~~~~~~";

// ---- line routines

TEST_F(AanslagTest, BalanceToBeRefunded) {
    EXPECT_EQ(NL([] { SchrijfTerugTeOntvangen(-250); }),
              (AanslagLijst{"Terug te ontvangen 250@3", AanslagStreep + "@3"}));
    EXPECT_EQ(NL([] { SchrijfTerugTeOntvangenEngels(-250); }),
              (AanslagLijst{"To be refunded 250@3", AanslagStreep + "@3"}));
    EXPECT_EQ(NL([] { SchrijfTerugTeOntvangenDuits(-250); }), (AanslagLijst{"Zur\xFC"
                                                                            "ck zu erhalten 250@3",
                                                                            AanslagStreep + "@3"}));
    for (Int32 saldo : {0, 1, 2147483647}) {
        EXPECT_TRUE(NL([saldo] { SchrijfTerugTeOntvangen(saldo); }).empty()) << saldo;
        EXPECT_TRUE(NL([saldo] { SchrijfTerugTeOntvangenEngels(saldo); }).empty()) << saldo;
        EXPECT_TRUE(NL([saldo] { SchrijfTerugTeOntvangenDuits(saldo); }).empty()) << saldo;
    }
    // The negation of the smallest balance overflows.
    EXPECT_THROW(SchrijfTerugTeOntvangen(-2147483647 - 1), rt::EIntOverflow);
    EXPECT_THROW(SchrijfTerugTeOntvangenEngels(-2147483647 - 1), rt::EIntOverflow);
}

TEST_F(AanslagTest, RulesWhenNotZeroAndCounting) {
    EXPECT_EQ(NL([] { SchrijfPlusStreepNietNul(AfdrukEngine().Kolom3, 5); }), (AanslagLijst{AanslagPlus + "@3"}));
    EXPECT_TRUE(NL([] { SchrijfPlusStreepNietNul(AfdrukEngine().Kolom3, 0); }).empty());
    EXPECT_EQ(NL([] { SchrijfMinStreepAls(AfdrukEngine().Kolom4, -1); }), (AanslagLijst{AanslagMin + "@4"}));
    EXPECT_TRUE(NL([] { SchrijfMinStreepAls(AfdrukEngine().Kolom4, 0); }).empty());
    EXPECT_EQ(AantalWaardenNietNul(0, 5, -3, 0, 0), 2);
    EXPECT_EQ(AantalWaardenNietNul(0, 0, 0, 0, 0), 0);
    EXPECT_EQ(AantalWaardenNietNul(1, 1, 1, 1, -2147483647 - 1), 5);
}

// ---- box 1

TEST_F(AanslagTest, Box1ProfitLine) {
    struct Geval {
        const char* naam;
        Int32 item11, item8, pb6254;
        const char* regel;  // nullptr: no profit line
    } gevallen[] = {
        {"no profit, no figures", 0, 0, 0, nullptr},
        {"item 8 set: the zero text", 0, 1, 0, "Belastbare winst uit onderneming NIHIL@4"},
        {"profit data: the zero text", 0, 0, 500, "Belastbare winst uit onderneming NIHIL@4"},
        {"a profit", 12000, 0, 0, "Belastbare winst uit onderneming 12.000@4"},
    };
    for (const Geval& g : gevallen) {
        T(0, 0, 11) = g.item11;
        T(0, 0, 8) = g.item8;
        PersoonsItem(0, 6254) = g.pb6254;
        const AanslagLijst r = NL([] { DrukBox1(0, 0); });
        if (g.regel)
            EXPECT_TRUE(Heeft(r, g.regel)) << g.naam;
        else
            EXPECT_FALSE(Bevat(r, "Belastbare winst")) << g.naam;
    }
}

TEST_F(AanslagTest, Box1DutchInOrder) {
    Zet(0, 0, {{41, 42000}, {92, 8000}, {42, 7000}, {94, 300}, {103, 40}, {104, 50}, {106, 60}, {107, 50390},
               {108, 390}, {55, 390}, {109, 50000}, {139, -3000}, {148, 100}, {421, 46900}, {424, 900}, {392, 500},
               {399, 400}, {426, 250}, {430, 46000}});
    const AanslagLijst verwacht = {
        "Belastbaar inkomen box 1",
        "Loon of ziektewetuitkering 42.000@4",
        "AOW, pensioen en andere uitkeringen 8.000@4",
        "Afkoopsom lijfrente 300@4",
        "Afrekenverplichting saldolijfrente 50@4",
        "Bredeherwaarderingkapitaalverzekering 40@4",
        AanslagPlus + "@4",
        "Totaal inkomsten persoonlijke posten 50.390@4",
        "Reisaftrek openbaar vervoer 390@3",
        AanslagPlus + "@3",
        "Totaal aftrek persoonlijke posten 390@4",
        AanslagMin + "@4",
        "Saldo persoonlijke posten 50.000@4",
        "Totaal inkomsten uit eigen woning -3.000@4",
        "Aftrek wegens geen of een kleine eigenwoningschuld -100@4",
        AanslagPlus + "@4",
        "Inkomen uit werk en woning voor persoonsgebonden aftrek 46.900@4",
        "Aftrek giften 500@3",
        "Restant persoonsgebonden aftrek vorig jaar 400@3",
        AanslagPlus + "@3",
        "Persoonsgebonden aftrek 900@4",
        AanslagMin + "@4",
        "Restant persoonsgebonden aftrek 250@3",
        "Box 1: uw belastbaar inkomen uit werk en woning 46.000@4",
        AanslagStreep + "@4",
    };
    EXPECT_EQ(NL([] { DrukBox1(0, 0); }), verwacht);
    // English: item 106 instead of 103 and 104, the extra text lines of rows 25 and 26.
    const AanslagLijst en = EN([] { DrukBox1Engels(0, 0); });
    const AanslagLijst enVerwacht = {
        "Taxable income box 1",
        "Wages or statutory sick pay 42.000@4",
        "State pension, private pension and other benefits 8.000@4",
        "Lump sum payment annuity 300@4",
        "Other income 60@4",
        AanslagPlus + "@4",
        "Personal income 50.390@4",
        "Travel deduction public transport 390@3",
        AanslagPlus + "@3",
        "Total deduction personal items 390@4",
        AanslagMin + "@4",
        "Balance personal items 50.000@4",
        "Income from home ownership -3.000@4",
        "Deduction due to a non existing or relatively small debt",
        "relating to home ownership -100@4",
        AanslagPlus + "@4",
        "Income from employment and home ownership 46.900@4",
        "(before person-related deductions)",
        "Donations to charity organizations 500@3",
        "Remaining part of person-related deductions last year 400@3",
        AanslagPlus + "@3",
        "Total of person-related deductions 900@4",
        AanslagMin + "@4",
        "Remaining person-related deductions 250@3",
        "Box 1: your taxable income from employment and home ownership 46.000@4",
        AanslagStreep + "@4",
    };
    // English separates thousands with a comma.
    AanslagLijst enKomma = enVerwacht;
    for (std::string& r : enKomma) std::replace(r.begin(), r.end(), '.', ',');
    EXPECT_TRUE(en == enVerwacht || en == enKomma) << ::testing::PrintToString(en);
}

TEST_F(AanslagTest, Box1GermanLines) {
    Zet(0, 0, {{92, 8000}, {42, 7000}, {94, 300}, {103, 40}, {104, 50}, {106, 60}, {101, 11}, {102, 22}, {424, 900},
               {399, 400}, {430, 0}});
    const AanslagLijst r = NL([] { DrukBox1Duits(0, 0); });
    const AanslagLijst verwacht = {
        "Einkommen Box 1",
        // item 42, not 92; no line for item 94, 103 or 104
        "Renten und dergleichen 7.000@4",
        "Sonstige Eink\xFC"
        "nfte 60@4",
        // item 101 as the negative personal deduction, item 102 as the refunded premiums
        "Negativer personengebundener Abzug 11@4",
        "Zur\xFC"
        "ckerhaltene Beitr\xE4ge und dergleichen 22@4",
        "Einkommen aus Arbeit und Wohnung NIHIL@4",
        "Restbetrag des personengebundenen",
        "Abzuges voriger Jahre 400@3",
        AanslagPlus + "@3",
        "Personengebundene Abzugsposten 900@4",
        AanslagMin + "@4",
        "Box 1: Steuerpflichtiges Einkommen aus Arbeit und Wohnung NIHIL@4",
        AanslagStreep + "@4",
    };
    EXPECT_EQ(r, verwacht);
    // The Dutch and English labels of items 101 and 102 are unchanged.
    const AanslagLijst nl = NL([] { DrukBox1(0, 0); });
    EXPECT_TRUE(Heeft(nl, "Negatieve persoonsgebonden aftrek 11@4"));
    EXPECT_TRUE(Heeft(nl, "Negatieve uitgaven voor inkomensvoorzieningen 22@4"));
    const AanslagLijst en = EN([] { DrukBox1Engels(0, 0); });
    EXPECT_TRUE(Heeft(en, "Negative person-related tax deduction 11@4"));
    EXPECT_TRUE(Heeft(en, "Negative expenses for income provisions 22@4"));
}

TEST_F(AanslagTest, Box1ExemptIncomeAndLosses) {
    Zet(0, 0, {{524, 1000}, {427, 30000}, {401, 2000}, {423, 0}, {430, 27000}});
    const AanslagLijst nl = NL([] { DrukBox1(0, 0); });
    const AanslagLijst verwacht = {
        "Belastbaar inkomen box 1",
        "30.000@4",
        "Vrijgesteld inkomen 1.000@4",
        AanslagMin + "@4",
        "Inkomen uit werk en woning NIHIL@4",
        "Te verrekenen verliezen 2.000@4",
        AanslagMin + "@4",
        "Box 1: uw belastbaar inkomen uit werk en woning 27.000@4",
        AanslagStreep + "@4",
    };
    EXPECT_EQ(nl, verwacht);
    // English prints a zero income from employment and home as 0, not as the zero text.
    const AanslagLijst en = EN([] { DrukBox1Engels(0, 0); });
    EXPECT_TRUE(Heeft(en, "Income from employment and home ownership 0@4"));
}

// ---- box 2 and box 3

TEST_F(AanslagTest, Box2NeedsItsBenefit) {
    T(0, 0, 439) = 5000;
    EXPECT_TRUE(NL([] { DrukBox2(0, 0); }).empty());
    EXPECT_TRUE(EN([] { DrukBox2Engels(0, 0); }).empty());
    EXPECT_TRUE(NL([] { DrukBox2Duits(0, 0); }).empty());
    T(0, 0, 193) = 5000;
    T(0, 0, 437) = 70;
    // The last label (56 columns) is longer than the 54 before its amount column: it breaks at its last
    // blank before column 54 (after "volgend", 51 columns) and its amount stays in the column.
    EXPECT_EQ(NL([] { DrukBox2(0, 0); }),
              (AanslagLijst{"Belastbaar inkomen box 2", "Box 2: uw belastbaar inkomen uit aanmerkelijk belang 5.000@4",
                            AanslagStreep + "@4", "Restant persoonsgebonden aftrek voor aftrek volgend", "jaar 70@3"}));
}

// A box 2 below zero: income from a substantial interest of 2.291 that the Netherlands may not tax (item 525) taken
// off no benefit: 0 - 2.291 = -2.291. It is printed under its heading, without the remaining personal deductions of
// 44.039, which only a benefit takes.
TEST_F(AanslagTest, ANegativeBox2IsPrinted) {
    T(0, 0, 525) = 2291;
    T(0, 0, 439) = -2291;
    T(0, 0, 442) = 44039;
    EXPECT_EQ(NL([] { DrukBox2(0, 0); }),
              (AanslagLijst{"Belastbaar inkomen box 2", "Inkomen uit aanmerkelijk belang 0@4",
                            "Vrijgesteld inkomen 2.291@4", AanslagMin + "@4",
                            "Box 2: uw belastbaar inkomen uit aanmerkelijk belang -2.291@4", AanslagStreep + "@4"}));
    EXPECT_TRUE(Heeft(EN([] { DrukBox2Engels(0, 0); }), "Box 2: your taxable income from a substantial interest -2,291@4"));
}

TEST_F(AanslagTest, Box2LossRowsTestItem195InDutchAnd196Otherwise) {
    struct Geval {
        Int32 item195, item196, item525;
        bool nl, anders;
    } gevallen[] = {
        {-800, 0, 0, true, false},  // only item 195: Dutch only
        {0, 4000, 0, false, true},  // item 196 only: English and German only
        {0, 0, 300, true, true},    // exempt income: all
        {-800, 4000, 0, true, true}, {0, 0, 0, false, false},
    };
    T(0, 0, 193) = 5000;
    T(0, 0, 435) = 5000;
    T(0, 0, 439) = 4200;
    for (const Geval& g : gevallen) {
        T(0, 0, 195) = g.item195;
        T(0, 0, 196) = g.item196;
        T(0, 0, 525) = g.item525;
        EXPECT_EQ(Heeft(NL([] { DrukBox2(0, 0); }), "Inkomen uit aanmerkelijk belang 5.000@4"), g.nl) << g.item195;
        EXPECT_EQ(Heeft(NL([] { DrukBox2Duits(0, 0); }), "Einkommen aus wesentlicher Beteiligung 5.000@4"), g.anders)
            << g.item195;
        const AanslagLijst en = EN([] { DrukBox2Engels(0, 0); });
        EXPECT_EQ(Heeft(en, "Income from a substantial interest 5,000@4") ||
                      Heeft(en, "Income from a substantial interest 5.000@4"),
                  g.anders)
            << g.item195;
    }
    // All rows in Dutch: the losses of item 195 under a minus rule.
    T(0, 0, 195) = -800;
    T(0, 0, 525) = 0;
    T(0, 0, 442) = 0;
    EXPECT_EQ(NL([] { DrukBox2(0, 0); }),
              (AanslagLijst{"Belastbaar inkomen box 2", "Inkomen uit aanmerkelijk belang 5.000@4",
                            "Te verrekenen verliezen uit aanmerkelijk belang -800@4", AanslagMin + "@4",
                            "Box 2: uw belastbaar inkomen uit aanmerkelijk belang 4.200@4", AanslagStreep + "@4"}));
}

TEST_F(AanslagTest, Box3RemainingDeduction) {
    T(0, 0, 443) = 3000;
    EXPECT_TRUE(NL([] { DrukBox3(0, 0); }).empty());
    T(0, 0, 280) = 3000;
    EXPECT_EQ(NL([] { DrukBox3(0, 0); }),
              (AanslagLijst{"Belastbaar inkomen box 3", "Box 3: uw belastbaar inkomen uit sparen en beleggen 3.000@4",
                            AanslagStreep + "@4"}));
    T(0, 0, 426) = 500;
    T(0, 0, 443) = 2500;
    T(0, 0, 442) = 0;
    EXPECT_EQ(NL([] { DrukBox3(0, 0); }),
              (AanslagLijst{"Belastbaar inkomen box 3", "Voordeel uit sparen en beleggen 3.000@4",
                            "Restant persoonsgebonden aftrek 500@4", AanslagMin + "@4",
                            "Box 3: uw belastbaar inkomen uit sparen en beleggen 2.500@4", AanslagStreep + "@4"}));
    // What is left after box 3 at K3; German prints a zero income as 0.
    T(0, 0, 426) = 0;
    T(0, 0, 443) = 0;
    T(0, 0, 442) = 120;
    EXPECT_EQ(NL([] { DrukBox3Duits(0, 0); }),
              (AanslagLijst{"Steuerpflichtiges Einkommen aus Spar- und Anlageaktivit\xE4ten (box 3)",
                            "Box 3: Steuerpflichtiges Einkommen aus Spar- und Anlageaktivit\xE4ten 0",
                            AanslagStreep + "@4", "Restbetrag des personengebundenen Abzuges 120@3"}));
}

// ---- aggregate income

TEST_F(AanslagTest, AggregateIncomeInDutchAndEnglish) {
    T(0, 0, 444) = 46000;
    EXPECT_EQ(NL([] { DrukVerzamelinkomen(0, 0); }), (AanslagLijst{"Verzamelinkomen", "Verzamelinkomen 46.000@3"}));
    T(0, 0, 51) = 0;
    T(0, 0, 52) = 2000;
    T(0, 0, 417) = 48000;
    EXPECT_EQ(NL([] { DrukVerzamelinkomen(0, 0); }),
              (AanslagLijst{"Verzamelinkomen", "Verzamelinkomen 46.000@3",
                            "Vrijgesteld inkomen vroegere arbeid bij Europese Unie 2.000@3", AanslagPlus + "@3",
                            "Verzamelinkomen voor heffingskortingen 48.000@3"}));
    const AanslagLijst en = EN([] { DrukVerzamelinkomen(0, 0); });
    ASSERT_EQ(en.size(), 5u);
    EXPECT_EQ(en[0], "Total income");
    EXPECT_EQ(en[2], "Exempt income from former employment at the EU 2,000@3");
    EXPECT_EQ(en[4], "Total income for applicable levy rebate 48,000@3");
}

// ---- tax and premium, levy rebates and balance

class AanslagBelastingTest : public AanslagTest {
protected:
    void SetUp() override {
        AanslagTest::SetUp();
        const struct {
            int item;
            Int32 waarde;
        } waarden[] = {{641, 34712}, {645, 3367},  {642, 5288},  {646, 1975},  {603, 9598}, {607, 14940},
                       {481, 1500},  {482, 3000},  {430, 40000}, {637, 40000}, {503, 4500}, {505, 10440},
                       {626, 10440}, {656, 10440}, {657, 10440}, {660, 10440}, {687, 34712}};
        for (const auto& w : waarden) T(0, 0, w.item) = w.waarde;
        PremiePercentages[0].Som = 27.65;
    }
    void TearDown() override {
        Box1Berekend = {};
        PremiePercentages = {};
        AanslagTest::TearDown();
    }
};

TEST_F(AanslagBelastingTest, DutchTaxRebatesAndBalance) {
    const AanslagLijst verwacht = {
        "Belasting en premie volksverzekeringen 2020",
        "Inkomen 1e schijf en belasting (9,70%) 34.712@3 3.367@4",
        "Inkomen 2e schijf en belasting (37,35%) 5.288@3 1.975@4",
        "Premie volksverzekeringen 9.598@4",
        AanslagPlus + "@4",
        "Totaal belasting en premie box 1 14.940@4",
        "Algemene heffingskorting 1.500@3",
        "Arbeidskorting 3.000@3",
        AanslagPlus + "@3",
        "Totaal heffingskortingen 4.500@4",
        AanslagMin + "@4",
        "Verschuldigde inkomstenbelasting en premie volksverzekeringen 10.440@4",
        AanslagStreep + "@4",
    };
    EXPECT_EQ(NL([] { DrukBelastingEnPremie(0, 0); }), verwacht);
    // The premium on the whole premium income: the total percentage and the premium income.
    Box1Berekend[0][0] = true;
    const AanslagLijst r = NL([] { DrukBelastingEnPremie(0, 0); });
    EXPECT_TRUE(Heeft(r, "Premie volksverzekeringen (27,65%) 34.712@3 9.598@4"));
    EXPECT_FALSE(Heeft(r, "Premie volksverzekeringen 9.598@4"));
    // English and German always print the single amount.
    EXPECT_TRUE(Heeft(EN([] { DrukBelastingEnPremieEngels(0, 0); }), "National social security premiums 9,598@4"));
    EXPECT_TRUE(Heeft(NL([] { DrukBelastingEnPremieDuits(0, 0); }), "Sozialversicherungsbeitr\xE4ge 9.598@4"));
    // A percentage that is not a number prints a defined text.
    PremiePercentages[0].Som = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Heeft(NL([] { DrukBelastingEnPremie(0, 0); }), "Premie volksverzekeringen (NAN%) 34.712@3 9.598@4"));
    PremiePercentages[0].Som = -std::numeric_limits<double>::infinity();
    EXPECT_TRUE(Heeft(NL([] { DrukBelastingEnPremie(0, 0); }), "Premie volksverzekeringen (-INF%) 34.712@3 9.598@4"));
}

TEST_F(AanslagBelastingTest, EnglishAndGermanInOneBlock) {
    const AanslagLijst en = EN([] { DrukBelastingEnPremieEngels(0, 0); });
    const AanslagLijst enVerwacht = {
        "Personal income tax and national social security premiums due 2020",
        "Income first bracket and income tax due (9.70%) 34,712@3 3,367@4",
        "Income second bracket and income tax due (37.35%) 5,288@3 1,975@4",
        "National social security premiums 9,598@4",
        AanslagPlus + "@4",
        "Total personal income tax/national social security premiums 14,940@4",
        "General levy rebate 1,500@3",
        "Labor levy rebate 3,000@3",
        AanslagPlus + "@3",
        "Total amount of levy rebates 4,500@4",
        AanslagMin + "@4",
        "Personal income tax and national social security premiums due",
        "after levy rebates 10,440@4",
        AanslagStreep + "@4",
    };
    EXPECT_EQ(en, enVerwacht);
    const AanslagLijst de = NL([] { DrukBelastingEnPremieDuits(0, 0); });
    const AanslagLijst deVerwacht = {
        "Steuer und Sozialversicherungsbeitr\xE4ge 2020",
        "Einkommen und Steuer erster Klasse (9,70%) 34.712@3 3.367@4",
        "Einkommen und Steuer zweiter Klasse (37,35%) 5.288@3 1.975@4",
        "Sozialversicherungsbeitr\xE4ge 9.598@4",
        AanslagPlus + "@4",
        "Steuer und Sozialversicherungsbeitr\xE4ge \xFC"
        "ber box 1 Einkommen 14.940@4",
        "Allgemeine Abgabenerm\xE4\xDFigung 1.500@3",
        "Arbeitserm\xE4\xDFigung 3.000@3",
        AanslagPlus + "@3",
        "Abgabenerm\xE4\xDFigungen 4.500@4",
        AanslagMin + "@4",
        "Steuer und Sozialversicherungsbeitr\xE4ge",
        "nach Abgabenerm\xE4\xDFigungen 10.440@4",
        AanslagStreep + "@4",
    };
    EXPECT_EQ(de, deVerwacht);
}

TEST_F(AanslagBelastingTest, BoxTwoAndThreeAndTheCombinedLevy) {
    Zet(0, 0, {{611, 10000}, {612, 2625}, {559, 100}, {625, 17465}});
    AanslagLijst r = NL([] { DrukBelastingEnPremie(0, 0); });
    const size_t box2 = Waar(r, "Inkomen en belasting box 2 (26,25%) 10.000@3 2.625@4");
    ASSERT_LT(box2 + 3, r.size());
    EXPECT_EQ(r[box2 + 1], "Aftrek wegens elders belast inkomen -100@4");
    EXPECT_EQ(r[box2 + 2], AanslagPlus + "@4");
    EXPECT_EQ(r[box2 + 3], "Gecombineerde inkomensheffing 17.465@4");
    // Row 18 in English and German.
    EXPECT_TRUE(Heeft(EN([] { DrukBelastingEnPremieEngels(0, 0); }), "Double tax relief box 2 -100@4"));
    EXPECT_TRUE(Heeft(NL([] { DrukBelastingEnPremieDuits(0, 0); }),
                      "Steuererm\xE4\xDFigung wegen ausl\xE4ndische Einhaltung -100@4"));
    // Without tax in box 2 and box 3 no combined levy.
    T(0, 0, 611) = T(0, 0, 612) = T(0, 0, 559) = 0;
    r = NL([] { DrukBelastingEnPremie(0, 0); });
    EXPECT_FALSE(Bevat(r, "Gecombineerde inkomensheffing"));
    EXPECT_FALSE(Bevat(r, "box 2"));
    EXPECT_FALSE(Bevat(EN([] { DrukBelastingEnPremieEngels(0, 0); }),
                       "Personal income tax and national social security premiums due 1"));
}

TEST_F(AanslagBelastingTest, TheBoxThreeMarkerNeedsAllFourConditions) {
    T(0, 0, 443) = 20000;
    T(0, 0, 621) = 6000;
    struct Geval {
        const char* naam;
        bool cOfM;
        Int32 rendement0, rendement1;
        Int32 item443;
        const char* code;
        const char* marker;
    } gevallen[] = {
        {"all four", false, 0, 900, 20000, "j", "*"},
        {"a C or M return", true, 0, 900, 20000, "j", ""},
        {"no yield entered", false, 0, 0, 20000, "j", ""},
        {"no box-3 income", false, 900, 0, 0, "j", ""},
        {"the filer's code not j", false, 900, 0, 20000, "n", ""},
    };
    for (const Geval& g : gevallen) {
        IsBuitenlands[0] = g.cOfM;
        PersoonsItem(0, 6156) = g.rendement0;
        PersoonsItem(1, 6156) = g.rendement1;
        T(0, 0, 443) = g.item443;
        PersoonsCode(0, 12093) = g.code;
        EXPECT_EQ(Box3Markering(0, 0), g.marker) << g.naam;
    }
    PersoonsItem(0, 6156) = 900;
    PersoonsCode(0, 12093) = "j";
    IsBuitenlands[0] = false;
    T(0, 0, 443) = 20000;
    // The marker stands after the label; English never has it.
    EXPECT_TRUE(Heeft(NL([] { DrukBelastingEnPremie(0, 0); }), "Inkomen en belasting box 3 (30%) * 20.000@3 6.000@4"));
    EXPECT_TRUE(Heeft(EN([] { DrukBelastingEnPremieEngels(0, 0); }),
                      "Income and personal income tax due box 3 (30%) 20,000@3 6,000@4"));
}

TEST_F(AanslagBelastingTest, LabourRebateWithWorkIncome) {
    struct Geval {
        Int32 item430, item637;
        const char* regel;  // the labour-rebate line or nullptr
    } gevallen[] = {
        {90000, 100000, "Arbeidskorting (arbeidsinkomen \x80 100.000) 0@3"},
        {90000, 98000, nullptr},
        {98000, 100000, nullptr},
    };
    T(0, 0, 482) = 0;
    for (const Geval& g : gevallen) {
        T(0, 0, 430) = g.item430;
        T(0, 0, 637) = g.item637;
        const AanslagLijst r = NL([] { DrukBelastingEnPremie(0, 0); });
        if (g.regel)
            EXPECT_TRUE(Heeft(r, g.regel)) << g.item430 << "/" << g.item637 << ::testing::PrintToString(r);
        else
            EXPECT_FALSE(Bevat(r, "Arbeidskorting")) << g.item430 << "/" << g.item637;
    }
    // A rebate with a differing work income names it in each language.
    T(0, 0, 482) = 2500;
    T(0, 0, 430) = 40000;
    T(0, 0, 637) = 45000;
    EXPECT_TRUE(Heeft(NL([] { DrukBelastingEnPremie(0, 0); }), "Arbeidskorting (arbeidsinkomen \x80 45.000) 2.500@3"));
    EXPECT_TRUE(
        Heeft(EN([] { DrukBelastingEnPremieEngels(0, 0); }), "Labor levy rebate (laborincome \x80 45,000) 2,500@3"));
    EXPECT_TRUE(Heeft(NL([] { DrukBelastingEnPremieDuits(0, 0); }),
                      "Arbeitserm\xE4\xDFigung (Arbeitseinkommen \x80 45.000) 2.500@3"));
}

TEST_F(AanslagBelastingTest, PrepaidTaxesProvisionalFiguresAndARefund) {
    Zet(0, 0, {{580, 9000}, {581, 9000}, {587, 1440}, {653, 500}, {656, 1940}, {657, 1940}, {652, 3140}, {660, -1200}});
    const AanslagLijst r = NL([] { DrukBelastingEnPremie(0, 0); });
    const size_t begin = Waar(r, "Ingehouden loonheffing 9.000@3");
    ASSERT_LT(begin, r.size());
    const AanslagLijst staart(r.begin() + static_cast<long>(begin), r.end());
    const AanslagLijst verwacht = {
        "Ingehouden loonheffing 9.000@3",
        AanslagPlus + "@3",
        "Totaal voorheffingen 9.000@4",
        AanslagMin + "@4",
        "Verschuldigd na verrekening van voorheffingen 1.440@4",
        "Voorlopige teruggaaf 500@4",
        AanslagPlus + "@4",
        "Verschuldigd na bijtelling voorlopige teruggaaf 1.940@4",
        "Voorlopige aanslag -3.140@4",
        AanslagPlus + "@4",
        "Saldo -1.200@4",
        AanslagStreep + "@4",
        "Terug te ontvangen 1.200@3",
        AanslagStreep + "@3",
    };
    EXPECT_EQ(staart, verwacht);
    const AanslagLijst en = EN([] { DrukBelastingEnPremieEngels(0, 0); });
    EXPECT_EQ(en[en.size() - 2], "To be refunded 1,200@3");
    const AanslagLijst de = NL([] { DrukBelastingEnPremieDuits(0, 0); });
    EXPECT_EQ(de[de.size() - 2],
              "Zur\xFC"
              "ck zu erhalten 1.200@3");
    // A balance that cannot be negated ends the section with the overflow error.
    T(0, 0, 660) = -2147483647 - 1;
    EXPECT_THROW(VangInhoud([] { DrukBelastingEnPremie(0, 0); }), rt::EIntOverflow);
}

TEST_F(AanslagBelastingTest, RebatesThatDoNotFitStartTheNextPageUnderTheCombinedLevy) {
    T(0, 0, 625) = 14940;
    // A page of 40 lines, 32 of them for blocks, of which the first 20 are taken: the tax lines (8) fit, the
    // rebates and the balance (8) do not.
    const auto vul = [] {
        for (int i = 0; i < 20; ++i) SchrijfRegel("regel " + std::to_string(i));
        EindeBlok();
    };
    TOpvangOpties opties;
    opties.RegelsPerPagina = 40;
    const TAfdrukOpname op = VangInhoud(
        [&] {
            vul();
            DrukBelastingEnPremie(0, 0);
        },
        opties);
    ASSERT_GE(op.Paginas.size(), 2u);
    std::vector<std::string> tweede;
    for (const AnsiString& r : op.Paginas[1].Regels)
        tweede.push_back(aanslagtest::AanslagRegelKort(afdrukgolden::ZonderCodes(r), AfdrukEngine()));
    const size_t kop = Waar(tweede, "Gecombineerde inkomensheffing 14.940@4");
    ASSERT_LT(kop, tweede.size()) << ::testing::PrintToString(tweede);
    ASSERT_GE(kop, 1u);
    EXPECT_EQ(tweede[kop - 1], "");
    EXPECT_EQ(tweede[kop + 1], "Algemene heffingskorting 1.500@3");
    // The rebates are printed once.
    std::vector<std::string> alle;
    for (const auto& p : op.Paginas)
        for (const AnsiString& r : p.Regels)
            alle.push_back(aanslagtest::AanslagRegelKort(afdrukgolden::ZonderCodes(r), AfdrukEngine()));
    EXPECT_EQ(std::count(alle.begin(), alle.end(), "Algemene heffingskorting 1.500@3"), 1);
    // English goes on in one block and never repeats.
    EngelsAan();
    const TAfdrukOpname en = VangInhoud(
        [&] {
            vul();
            DrukBelastingEnPremieEngels(0, 0);
        },
        opties);
    EngelsUit();
    std::vector<std::string> enAlle;
    for (const auto& p : en.Paginas)
        for (const AnsiString& r : p.Regels)
            enAlle.push_back(aanslagtest::AanslagRegelKort(afdrukgolden::ZonderCodes(r), AfdrukEngine()));
    EXPECT_EQ(std::count(enAlle.begin(), enAlle.end(), "General levy rebate 1,500@3"), 1);
    EXPECT_FALSE(Bevat(enAlle, "Gecombineerde"));
    // On a page with room the rebates follow Part A on the same page.
    const TAfdrukOpname ruim = VangInhoud([] { DrukBelastingEnPremie(0, 0); });
    EXPECT_EQ(ruim.Paginas.size(), 1u);
}

// ---- follow-up sections of the tax section

class AanslagVervolgTest : public AanslagTest {
protected:
    static AanslagLijst Vervolg(int v, TAanslagTaal Taal, bool MetLeeg = false) {
        if (Taal == atEngels) EngelsAan();
        AanslagLijst r = AanslagRegels([v, Taal] { DrukBelastingVervolg({v, 0, Taal}); }, MetLeeg);
        if (Taal == atEngels) EngelsUit();
        return r;
    }
};

TEST_F(AanslagVervolgTest, IncreaseOfTheLevyRebate) {
    // Item 502 differs from item 507: the increase is explained.
    Zet(0, 0, {{450, 1}, {502, 100}, {507, 800}, {496, 1000}, {498, 1}, {481, 12345}, {501, 1500}, {513, 300},
               {482, 2000}, {503, 1300}, {497, 800}});
    EXPECT_EQ(Vervolg(0, atNederlands),
              (AanslagLijst{"Berekening verhoging heffingskorting bij minstverdienende partner",
                            "Algemene heffingskorting (20,00% van \x80 12.345) 1.000@4",
                            "Arbeidskorting (20,00% van \x80 2.000) 300@4", AanslagPlus + "@4", "Toetsniveau 1.500@4",
                            "Eigen heffingskorting 1.300@4", AanslagMin + "@4",
                            "Verhoging gecombineerde heffingskorting 800@4", AanslagStreep + "@4"}));
    const AanslagLijst en = Vervolg(0, atEngels);
    ASSERT_GE(en.size(), 3u);
    EXPECT_EQ(en[0], "Calculation increase levy rebate for the partner with the lower income");
    EXPECT_EQ(en[1], "General levy rebate (20.00% of \x80 12,345) 1,000@4");
    EXPECT_EQ(en[2], "Labor levy rebate (20.00% of \x80 2,000) 300@4");
    // Not below the reference level: rows 2 to 5 are left out, the reference level too.
    T(0, 0, 501) = 1000;
    T(0, 0, 498) = 0;
    EXPECT_EQ(Vervolg(0, atNederlands),
              (AanslagLijst{"Berekening verhoging heffingskorting bij minstverdienende partner",
                            "Algemene heffingskorting 1.000@4", "Eigen heffingskorting 1.300@4", AanslagMin + "@4",
                            "Verhoging gecombineerde heffingskorting 800@4", AanslagStreep + "@4"}));
    // A limited increase with article 8.9a; no world-income lines without item 696.
    T(0, 0, 497) = 1000;
    T(0, 0, 689) = 1;
    T(0, 0, 682) = 1;
    T(0, 4, 501) = 600;
    Zet(0, 0, {{697, 50}, {506, 100}, {549, 50}, {567, 50}});
    EXPECT_EQ(
        Vervolg(0, atNederlands),
        (AanslagLijst{"Berekening verhoging heffingskorting bij minstverdienende partner",
                      "Algemene heffingskorting 1.000@4", "Eigen heffingskorting 1.300@4", AanslagMin + "@4",
                      "Heffingskorting kan maximaal worden verhoogd met 1.000@4",
                      "Verhoging i.v.m. toepassing artikel 8.9a 600@4", "Premies indien premieplicht zou gelden -50@4",
                      "Af i.v.m. geringe inkomensheffing meestverdiener 100@4", "Af i.v.m. aftrek elders belast 100@4",
                      AanslagMin + "@4", "Verhoging gecombineerde heffingskorting 800@4", AanslagStreep + "@4"}));
    // Item 502 equal to item 507: nothing.
    T(0, 0, 502) = 800;
    EXPECT_TRUE(Vervolg(0, atNederlands).empty());
}

TEST_F(AanslagVervolgTest, PreservedIncome) {
    T(0, 0, 678) = 5000;
    EXPECT_EQ(Vervolg(0, atNederlands),
              (AanslagLijst{"Te conserveren inkomen", "In verband met te conserveren inkomen zal een",
                            "conserverende aanslag worden opgelegd.", "Te conserveren inkomen 5.000@3"}));
    EXPECT_EQ(Vervolg(0, atEngels), (AanslagLijst{"Preserved income", "Due to the preserved income, a preservative tax",
                                                  "assessment will be levied.", "Preserved income 5,000@3"}));
}

TEST_F(AanslagVervolgTest, CareCostRefundAloneOrJoint) {
    T(0, 0, 773) = 150;
    T(0, 3, 773) = 1;
    Zet(0, 2, {{774, 400}, {775, 300}, {776, 100}, {773, 300}});
    EXPECT_EQ(Vervolg(0, atNederlands, true),
              (AanslagLijst{"Tegemoetkoming uitgaven specifieke zorgkosten (verzilveringsregeling)", "",
                            "Gezamenlijke berekening", "Inkomensheffing zonder aftrek specifieke zorgkosten 400@3",
                            "Heffingskorting 300@3", "De laagste van beiden 300@4",
                            "Inkomensheffing bij aftrek specifieke zorgkosten 100@4", AanslagMin + "@4",
                            "Bedrag van de verzilveringsregeling 300@4", "",
                            "Toegerekend bedrag van de verzilveringsregeling 150@4", AanslagStreep + "@4"}));
    // Entity 3's item 2: the person's own figures.
    T(0, 3, 773) = 2;
    T(0, 0, 774) = 200;
    T(0, 0, 775) = 180;
    T(0, 0, 776) = 20;
    EXPECT_EQ(Vervolg(0, atEngels),
              (AanslagLijst{"Allowance expenses specific health care (cash out scheme)",
                            "Income levy without deduction specific health care 200@3", "Levy rebate 180@3",
                            "Minimum of these 180@4", "Income levy with deduction specific health care 20@4",
                            AanslagMin + "@4", "Amount cash out scheme 150@4", AanslagStreep + "@4"}));
}

TEST_F(AanslagVervolgTest, RateAdjustmentWithDifferingHomeCosts) {
    const struct {
        int item;
        Int32 waarde;
    } waarden[] = {{629, 350},   {138, 6000},  {30, -5},     {628, 6000},
                   {430, 80000}, {630, 68507}, {631, 17493}, {622, 6000}};
    for (const auto& w : waarden) T(1, 0, w.item) = w.waarde;
    T(1, 2, 138) = 12000;
    BerekeningsVariant[0] = 1;
    EXPECT_EQ(Vervolg(1, atNederlands, true),
              (AanslagLijst{
                  "Berekening tariefsaanpassing grondslagverminderende posten", "",
                  "Rente en kosten eigen woning 12.000@2", "Aandeel in aftrek eigen woning 6.000@3", AanslagPlus + "@3",
                  "A Totaal aftrek grondslagverminderende posten 6.000@3", "Belastbaar inkomen box 1 80.000@3",
                  AanslagPlus + "@3", "Inkomen zonder aftrek grondslagverminderende posten 86.000@3",
                  "Af: Grens waarboven tariefsaanpassing geldt 68.507@3", AanslagMin + "@3",
                  "B Maximaal bedrag waarvoor tariefsaanpassing geldt 17.493@3", "",
                  "C Het minimum van deze bedragen (A en B) 6.000@3",
                  "Tariefsaanpassing grondslagverminderende posten (C x 3,50%) 350@4", AanslagStreep + "@4"}));
    const AanslagLijst en = Vervolg(1, atEngels);
    EXPECT_TRUE(Heeft(en, "Costs with respect to home ownership allocated to you 6,000@3"));
    EXPECT_TRUE(Heeft(en, "Threshold above which applicable -68,507@3"));
    EXPECT_EQ(en[Waar(en, "Threshold above which applicable -68,507@3") + 1], AanslagPlus + "@3");
    EXPECT_FALSE(Bevat(en, "86,000"));
    EXPECT_TRUE(Heeft(en, "Rate adaptation for applied deductions (C x 3.50%) 350@4"));
    // The same home costs as the couple: one line.
    T(1, 2, 138) = 6000;
    const AanslagLijst nl = Vervolg(1, atNederlands);
    EXPECT_EQ(nl[1], "In aftrek gebrachte hypotheekrente eigen woning 6.000@3");
    EXPECT_FALSE(Bevat(nl, "Rente en kosten eigen woning"));
}

TEST_F(AanslagVervolgTest, ExpiringLossDeviatingRateAndPremiumParts) {
    Zet(0, 0, {{606, 500}, {605, 500}, {194, 3000}, {610, 787}, {615, 1095}, {600, 287}});
    EXPECT_EQ(Vervolg(0, atNederlands),
              (AanslagLijst{"Verrekening aflopend AB-verlies", "Aflopend verlies uit aanmerkelijk belang 3.000@3",
                            "Belastingkorting van 26,25% 787@3", "In deze aangifte maximaal verrekenbaar 500@3",
                            "In latere jaren te verrekenen aflopend AB-verlies 1.095@3",
                            "In latere jaren verrekenbare belastingkorting 287@3"}));
    EXPECT_TRUE(Vervolg(0, atEngels).empty());
    // Item 605 differing from item 606: the block stays empty.
    T(0, 0, 605) = 400;
    EXPECT_TRUE(Vervolg(0, atNederlands).empty());
    T(0, 0, 606) = 0;
    // The deviating rate, without a heading.
    Zet(0, 0, {{509, 200}, {518, 10000}, {508, 3735}, {520, 3535}});
    EXPECT_EQ(
        Vervolg(0, atNederlands),
        (AanslagLijst{"Inkomsten belast met afwijkend tarief 10.000@2", "Belastingdruk hierover 3.735@3",
                      "Maximale belastingdruk 3.535@3", AanslagMin + "@3", "Correctie i.v.m. afwijkend tarief 200@3"}));
    EXPECT_EQ(Vervolg(0, atEngels)[0], "Income taxed with a lower rate 10,000@2");
    T(0, 0, 509) = 0;
    // The premium parts from the second result block, the last line from the person's own.
    T(0, 0, 507) = 800;
    T(0, 0, 682) = 1;
    T(0, 0, 665) = 1;
    T(0, 4, 496) = 900;
    T(0, 4, 481) = 1000;
    T(0, 4, 501) = 400;
    T(0, 0, 501) = 1100;
    EXPECT_EQ(Vervolg(0, atNederlands),
              (AanslagLijst{"Premiedelen heffingskorting i.v.m. artikel 8.9a", "(Verminderd ex. artikel 8.9 lid 1)",
                            "Algemene heffingskorting 900@3", AanslagPlus + "@3",
                            "Minimale heffingskorting premiedeel 400@3", "Minimale heffingskorting IB-deel 1.100@3"}));
    T(0, 4, 481) = 900;
    EXPECT_EQ(Vervolg(0, atEngels),
              (AanslagLijst{"Premium part levy rebate based on article 8.9a", "General levy rebate 900@3",
                            AanslagPlus + "@3", "Minimum levy rebate premium part 400@3",
                            "Minimum levy rebate personal income tax part 1,100@3"}));
    T(0, 0, 665) = 0;
    EXPECT_TRUE(Vervolg(0, atNederlands).empty());
}

// ---- premium income, foreign-property relief, box-3 shadow computation

class AanslagPremieTest : public AanslagTest {
protected:
    void SetUp() override {
        AanslagTest::SetUp();
        TPeriodeblok& b = Periodeblok[0];
        b.Periode1 = "0101-3112";
        b.Periode2 = "0101-3112";
        b.Dagen1 = 360;
        b.Dagen2 = 360;
        b.DagenVoorAow = 200;
        b.DagenTotaal = 360;
        PremiePercentages[0] = {27.65, 17.90, 0.10, 9.65};
        Leeftijd = {};
        T(0, 0, 676) = 30000;
        T(0, 0, 698) = 34712;
        T(0, 0, 687) = 30000;
    }
    void TearDown() override {
        Periodeblok = {};
        PremiePercentages = {};
        AanslagTest::TearDown();
    }
};

TEST_F(AanslagPremieTest, APartialAowLiabilityAlone) {
    // 0 < O < A with nothing else deviating; A equal to W: only the AOW/Anw maximum and one result.
    const AanslagLijst nl = NL([] { DrukPremieInkomen(0, 0); });
    const AanslagLijst verwacht = {
        "Berekening premie-inkomen/percentages bij afwijkende premieplicht",
        "Aantal dagen Aow/Anw-plicht : 360 (0101-3112)",
        "Waarvan dagen Aow-plicht : 200",
        "Aantal dagen Wlz/Zvw-plicht : 360 (0101-3112)",
        "Premiepercentages: AOW 17,90% Anw 0,10% Wlz 9,65% Totaal 27,65%",
        "Premie-inkomen 30.000@3",
        "Maximaal premie-inkomen (= 34.712 x 360/360) 34.712@3",
        "Toe te passen premie-inkomen (laagste van de twee) 30.000@4",
    };
    EXPECT_EQ(nl, verwacht);
    // English: the partial liability after the Wlz/Zvw days, rows 7 to 9 always, the result at K3 after a
    // blank line. The heading of 80 columns breaks at its last blank within the page's 77.
    EngelsAan();
    const AanslagLijst en = AanslagRegels([] { DrukPremieInkomenEngels(0, 0); }, true);
    EngelsUit();
    const AanslagLijst enVerwacht = {
        "Calculation of national insurance premium income in case of deviating",
        "insurance",
        "",
        "Number of days Aow/Anw duty : 360 (0101-3112)",
        "Number of days Wlz/Zvw duty : 360 (0101-3112)",
        "Of which days of Aow-duty : 200",
        "Percentages: AOW 17.90% Anw 0.10% Wlz 9.65% Total 27.65%",
        "Premium income from employment and home ownership NIL@3",
        "Premium income 30,000@3",
        "Maximum premium income (= 34,712 x 360/360) 34,712@3",
        "",
        "The lower of the two 30,000@3",
    };
    EXPECT_EQ(en, enVerwacht);
    // No deviation at all, or item 683 = 1: nothing.
    Periodeblok[0].DagenVoorAow = 0;
    EXPECT_TRUE(NL([] { DrukPremieInkomen(0, 0); }).empty());
    Periodeblok[0].DagenVoorAow = 360;
    EXPECT_TRUE(NL([] { DrukPremieInkomen(0, 0); }).empty());
    Periodeblok[0].DagenVoorAow = 200;
    T(0, 0, 683) = 1;
    EXPECT_TRUE(NL([] { DrukPremieInkomen(0, 0); }).empty());
    EXPECT_TRUE(EN([] { DrukPremieInkomenEngels(0, 0); }).empty());
}

TEST_F(AanslagPremieTest, DeviatingWlzPeriodAndCorrections) {
    Periodeblok[0].Dagen2 = 180;
    Periodeblok[0].Periode2 = "0101-3006";
    Periodeblok[0].DagenTotaal = 365;
    Periodeblok[0].DagenVoorAow = 0;
    Zet(0, 0, {{683, 2}, {681, 1000}, {677, 31000}, {699, 17356}, {675, 15000}});
    const AanslagLijst verwacht = {
        "Berekening premie-inkomen/percentages bij afwijkende premieplicht",
        "Aantal dagen Aow/Anw-plicht : 360 (0101-3112)",
        "Aantal dagen Wlz/Zvw-plicht : 180 (0101-3006)",
        "Aantal dagen premieplichtig : 365",
        "Premiepercentages: AOW 17,90% Anw 0,10% Wlz 9,65% Totaal 27,65%",
        "Premie-inkomen uit werk en woning 31.000@3",
        "Correctie inkomen tijdens periode premieplicht -1.000@3",
        AanslagPlus + "@3",
        "Premie-inkomen 30.000@3",
        "Aow/Anw-inkomen",
        "Maximaal premie-inkomen (= 34.712 x 360/360) 34.712@3",
        "Toe te passen premie-inkomen (laagste van de twee) 30.000@4",
        "Wlz-inkomen",
        "Maximaal jaarpremie-inkomen (= 34.712 x 180/360) 17.356@3",
        "Toe te passen premie-inkomen (laagste van de twee) 15.000@4",
    };
    EXPECT_EQ(NL([] { DrukPremieInkomen(0, 0); }), verwacht);
    const AanslagLijst en = EN([] { DrukPremieInkomenEngels(0, 0); });
    EXPECT_TRUE(Heeft(en, "Maximum premium income (=34,712 x 180/360) 17,356@3")) << ::testing::PrintToString(en);
    EXPECT_EQ(en.back(), "The lower of the two 15,000@3");
    // A period text that is no ddmm-ddmm, and percentages that are no number, print defined texts.
    Periodeblok[0].Periode1 = std::string(300, 'x');
    PremiePercentages[0].Wlz = std::numeric_limits<double>::infinity();
    const AanslagLijst raar = NL([] { DrukPremieInkomen(0, 0); });
    EXPECT_EQ(raar[1], "Aantal dagen Aow/Anw-plicht : 360 (-)");
    EXPECT_EQ(raar[4], "Premiepercentages: AOW 17,90% Anw 0,10% Wlz INF% Totaal 27,65%");
}

TEST_F(AanslagTest, ForeignPropertyReliefWithADutchPeriod) {
    IsMBiljet[0] = true;
    const struct {
        int entiteit, item;
        Int32 waarde;
    } waarden[] = {{0, 533, 50000}, {4, 279, 200000}, {4, 280, 3000}, {0, 279, 1},  {0, 280, 2},
                   {0, 245, 750},   {0, 537, 3000},   {0, 621, 900},  {0, 548, 225}};
    for (const auto& w : waarden) T(0, w.entiteit, w.item) = w.waarde;
    EXPECT_EQ(
        NL([] { DrukAftrekEldersOnroerend(0, 0); }),
        (AanslagLijst{"Berekening aftrek elders belaste onroerende zaken box 3",
                      "A Onroerende zaken in het buitenland 50.000@2", "B Grondslag sparen en beleggen 200.000@2",
                      "C Voordeel sparen en beleggen 3.000@2", "D Voordeel over elders belast bezit (A/B) X C 750@3",
                      "E Belastbaar inkomen box 3 (noemerinkomen) 3.000@3", "F Inkomstenbelasting 900@3",
                      "Aftrek elders belast onroerende zaken: (D/E) X F 225@4"}));
    const AanslagLijst en = EN([] { DrukAftrekEldersOnroerend(0, 0); });
    EXPECT_EQ(en.back(), "Double tax releaf bo3 immovable property 225@4");
    EXPECT_EQ(en[2], "B Basis of the return 200,000@2");
    // Without the Dutch period the person's own entity.
    IsMBiljet[0] = false;
    EXPECT_EQ(NL([] { DrukAftrekEldersOnroerend(0, 0); })[2], "B Grondslag sparen en beleggen 1@2");
    T(0, 0, 548) = 0;
    EXPECT_TRUE(NL([] { DrukAftrekEldersOnroerend(0, 0); }).empty());
}

class AanslagSchaduwTest : public AanslagTest {
protected:
    void SetUp() override {
        AanslagTest::SetUp();
        Periodetabel[0][0] = {};
        T(1, 0, 279) = 40000;
        PersoonsItem(0, 6327) = 10000;
        PersoonsItem(0, 6156) = 1200;
        PersoonsItem(1, 6156) = 800;
        T(1, 0, 621) = 600;
        T(1, 1, 621) = 200;
        T(1, 0, 278) = 1000;
        T(1, 1, 278) = 330;
    }
    // The two result lines.
    static AanslagLijst Uitkomst(int v, int p) {
        const AanslagLijst r = AanslagRegels([v, p] { DrukSchaduwberekeningBox3(v, p); });
        AanslagLijst uit;
        for (const std::string& x : r)
            if (x.rfind("Voordeel en belasting", 0) == 0 || x.rfind("Ingevuld", 0) == 0 ||
                x.rfind("Belasting box 3", 0) == 0)
                uit.push_back(x);
        return uit;
    }
};

TEST_F(AanslagSchaduwTest, TheJointYieldSharedByTheBase) {
    // G 40000 of which 10000 is the partner's; R = 1200 + 800: the filer 2000 x 30000/40000 = 1500, tax 450;
    // the partner 2000 x 10000/40000 = 500, tax 150.
    const AanslagLijst r = NL([] { DrukSchaduwberekeningBox3(1, 0); });
    ASSERT_GE(r.size(), 6u);
    // The heading of 81 columns breaks at its last blank within the page's 77.
    EXPECT_EQ(r[0], "* Voordeel uit sparen en beleggen n.a.v. uitspraak Hoge Raad van 24 december");
    EXPECT_EQ(r[1], "2021");
    EXPECT_EQ(r[2], "Schaduwberekening voorlopige interpretatie Halvert");
    EXPECT_EQ(r[3], "op basis van ingevuld behaald rendement box 3 en uitspraak Hoge Raad");
    EXPECT_TRUE(Bevat(r, "tijdig en juist bezwaar maken tegen de DEFINITIEVE aanslag IB 2020"));
    EXPECT_EQ(Uitkomst(1, 0),
              (AanslagLijst{"Ingevuld behaald rendement box 3 gezamenlijk 2.000@4", "Belasting box 3 gezamenlijk 800@4",
                            "Voordeel en belasting, huidige regelgeving 1.000@3 600@4",
                            "Voordeel en belasting, o.b.v. ingevuld rendement 1.500@3 450@4"}));
    EXPECT_EQ(Uitkomst(1, 1),
              (AanslagLijst{"Ingevuld behaald rendement box 3 gezamenlijk 2.000@4", "Belasting box 3 gezamenlijk 800@4",
                            "Voordeel en belasting, huidige regelgeving 330@3 200@4",
                            "Voordeel en belasting, o.b.v. ingevuld rendement 500@3 150@4"}));
}

TEST_F(AanslagSchaduwTest, ANegativeYieldANoBaseAndAResultBeyond32Bits) {
    // Variant 0: the filer's yield, the whole base.
    PersoonsItem(0, 6156) = -500;
    T(0, 0, 279) = 40000;
    T(0, 0, 621) = 600;
    T(0, 0, 278) = 1000;
    EXPECT_EQ(Uitkomst(0, 0), (AanslagLijst{"Ingevuld behaald rendement box 3 -500@4", "Belasting box 3 600@4",
                                            "Voordeel en belasting, huidige regelgeving 1.000@3 600@4",
                                            "Voordeel en belasting, o.b.v. ingevuld rendement 0@3 0@4"}));
    // No base: no benefit and no tax.
    PersoonsItem(0, 6156) = 2000;
    T(0, 0, 279) = 0;
    EXPECT_EQ(Uitkomst(0, 0).back(), "Voordeel en belasting, o.b.v. ingevuld rendement 0@3 0@4");
    // 2.000.000.000 + 2.000.000.000 over the whole base does not fit in 32 bits.
    PersoonsItem(0, 6156) = 2000000000;
    PersoonsItem(1, 6156) = 2000000000;
    PersoonsItem(0, 6327) = 0;
    EXPECT_THROW(VangInhoud([] { DrukSchaduwberekeningBox3(1, 0); }), rt::ERangeError);
}

// ---- Zvw, totals, German pension rule, report screens

class AanslagZvwTest : public AanslagTest {
protected:
    void SetUp() override {
        AanslagTest::SetUp();
        // Variant 0, whatever the person's variant.
        BerekeningsVariant[0] = 1;
        const struct {
            int item;
            Int32 waarde;
        } waarden[] = {{739, 4000}, {61, 4000}, {749, 30000}, {41, 30000}, {738, 23232},
                       {741, 4000}, {742, 218}, {743, 218},   {744, 218},  {746, 218}};
        for (const auto& w : waarden) T(0, 0, w.item) = w.waarde;
    }
};

TEST_F(AanslagZvwTest, DutchEnglishAndGerman) {
    const AanslagLijst nl = NL([] { DrukZvwBijdrage(1, 0); });
    const AanslagLijst verwacht = {
        "Inkomensafhankelijke bijdrage Zorgverzekeringswet (Zvw) 2020",
        "Bijverdienste of inkomsten als freelancer of alfahulp 4.000@4",
        AanslagPlus + "@4",
        "A Inkomen zonder inhouding inkomensafhankelijke bijdrage Zvw 4.000@4",
        AanslagStreep + "@4",
        "Maximaal bedrag waarover de bijdrage is verschuldigd 57.232@4",
        "Loon uit dienstbetrekking 30.000@3",
        AanslagPlus + "@3",
        "Inkomen waarover Zvw-bijdrage is ingehouden 30.000@4",
        AanslagMin + "@4",
        "B Positief verschil 23.232@4",
        AanslagStreep + "@4",
        "Minimum van A en B 4.000@4",
        "Verschuldigde inkomensafhankelijke bijdrage Zvw (5,45%) 218@4",
        AanslagStreep + "@4",
    };
    EXPECT_EQ(nl, verwacht);
    const AanslagLijst en = EN([] { DrukZvwBijdrageEngels(1, 0); });
    EXPECT_EQ(en.front(), "Calculation Income-related Healthcare Insurance (HI) contribution");
    EXPECT_TRUE(Heeft(en, "Income-related Healthcare Insurance contribution due (5.45%) 218@4"))
        << ::testing::PrintToString(en);
    const AanslagLijst de = NL([] { DrukZvwBijdrageDuits(1, 0); });
    ASSERT_GE(de.size(), 6u);
    EXPECT_EQ(de[3],
              "A Eink\xFC"
              "nfte ohne einbehaltene einkommensabh\xE4ngiger");
    EXPECT_EQ(de[4], "Krankenversicherungsbeitrag 4.000@4");
    // Tips and the lump sum of an annuity: apart in Dutch, added in English and German.
    Zet(0, 0, {{43, 500}, {92, 2000}, {42, 1800}, {94, 100}});
    const AanslagLijst nl2 = NL([] { DrukZvwBijdrage(1, 0); });
    EXPECT_TRUE(Heeft(nl2, "Loon uit dienstbetrekking 30.000@3"));
    EXPECT_TRUE(Heeft(nl2, "Fooien e.d. 500@3"));
    EXPECT_TRUE(Heeft(nl2, "Inkomsten uit vroegere dienstbetrekking 2.000@3"));
    EXPECT_TRUE(Heeft(nl2, "Afkoopsommen lijfrente 100@3"));
    const AanslagLijst en2 = EN([] { DrukZvwBijdrageEngels(1, 0); });
    EXPECT_TRUE(Heeft(en2, "Wages/general old age pension for HI 30,500@3"));
    EXPECT_TRUE(Heeft(en2, "Other income from past employment for HI 2,100@3"));
    const AanslagLijst de2 = NL([] { DrukZvwBijdrageDuits(1, 0); });
    EXPECT_TRUE(Heeft(de2, "Lohn usw. mit Krankenversicherungsbeitrag 30.500@3"));
    EXPECT_TRUE(Heeft(de2, "Rente mit Krankenversicherungsbeitrag 1.900@3"));
}

TEST_F(AanslagZvwTest, TheEnglishRowOrderAndTheDutchProfitSplit) {
    T(0, 0, 79) = 300;
    T(0, 0, 608) = 700;
    T(0, 0, 716) = 200;
    const AanslagLijst en = EN([] { DrukZvwBijdrageEngels(1, 0); });
    const size_t staken = Waar(en, "Annuity premiums paid to decrease old age reserve (liquidation) -300@4");
    ASSERT_LT(staken + 2, en.size()) << ::testing::PrintToString(en);
    EXPECT_EQ(en[staken + 1], "Tax exempted income international organisation with premium duty 700@4");
    EXPECT_EQ(en[staken + 2], "Correction income due to foreign income -200@4");
    // German at K3.
    EXPECT_TRUE(Heeft(NL([] { DrukZvwBijdrageDuits(1, 0); }),
                      "Eink\xFC"
                      "nfte internationale organisation 700@3"));
    // Dutch: the exempt income before the profit.
    T(0, 0, 11) = 0;
    T(0, 0, 723) = 900;
    T(0, 0, 737) = 0;
    const AanslagLijst nl = NL([] { DrukZvwBijdrage(1, 0); });
    const size_t vrij = Waar(nl, "Vrijgesteld inkomen internationale organisatie 700@4");
    ASSERT_LT(vrij + 5, nl.size()) << ::testing::PrintToString(nl);
    EXPECT_EQ(nl[vrij + 1], "Belastbare winst uit onderneming NIHIL@3");
    EXPECT_EQ(nl[vrij + 2], "In de winst begrepen loon 900@3");
    EXPECT_EQ(nl[vrij + 3], AanslagMin + "@3");
    EXPECT_EQ(nl[vrij + 4], "Winst uit onderneming NIHIL@4");
    EXPECT_EQ(nl[vrij + 5], "Af i.v.m. afname oudedagsreserve en lijfrentepremies (bij staken) -300@4");
}

TEST_F(AanslagZvwTest, NoProvisionalAssessmentARefundAndAPartOfTheYear) {
    // Item 745 zero: no provisional lines; a negative item 746 ends with the refund.
    T(0, 0, 746) = -150;
    T(0, 0, 744) = -150;
    T(0, 0, 743) = 218;
    const AanslagLijst nl = NL([] { DrukZvwBijdrage(1, 0); });
    EXPECT_FALSE(Bevat(nl, "Voorlopige aanslag"));
    EXPECT_TRUE(Heeft(nl, "Verschuldigd na toepassing aanslaggrens -150@4"));
    ASSERT_GE(nl.size(), 2u);
    EXPECT_EQ(nl[nl.size() - 2], "Terug te ontvangen 150@3");
    // With a provisional assessment.
    T(0, 0, 745) = 368;
    T(0, 0, 746) = -150;
    const AanslagLijst nl2 = NL([] { DrukZvwBijdrage(1, 0); });
    const size_t v = Waar(nl2, "Voorlopige aanslag zorgverzekering 2020 368@4");
    ASSERT_LT(v + 2, nl2.size());
    EXPECT_EQ(nl2[v + 1], AanslagMin + "@4");
    EXPECT_EQ(nl2[v + 2], "Aanslag zorgverzekering 2020 -150@4");
    // Item 684 = 1 with item 746 zero: Dutch prints nothing, English and German do.
    T(0, 0, 745) = 0;
    T(0, 0, 746) = 0;
    T(0, 0, 684) = 1;
    EXPECT_TRUE(NL([] { DrukZvwBijdrage(1, 0); }).empty());
    EXPECT_FALSE(EN([] { DrukZvwBijdrageEngels(1, 0); }).empty());
    EXPECT_FALSE(NL([] { DrukZvwBijdrageDuits(1, 0); }).empty());
    // Neither income nor a provisional assessment: nothing at all.
    T(0, 0, 739) = 0;
    EXPECT_TRUE(EN([] { DrukZvwBijdrageEngels(1, 0); }).empty());
}

TEST_F(AanslagTest, TotalOfTheAssessments) {
    T(0, 0, 660) = 1000;
    EXPECT_TRUE(NL([] { DrukTotaalAanslagen(0, 0); }).empty());
    T(0, 0, 773) = 200;
    T(0, 0, 746) = 300;
    T(0, 0, 659) = 1100;
    EXPECT_EQ(NL([] { DrukTotaalAanslagen(0, 0); }),
              (AanslagLijst{"Totaal aanslagen", "Verschuldigde belasting en premie volksverzekeringen 1.000@4",
                            "Terug te ontvangen wegens verzilveringsregeling -200@4",
                            "Verschuldigde bijdrage Zorgverzekeringswet (Zvw) 300@4", AanslagPlus + "@4",
                            "Saldo 1.100@4", AanslagStreep + "@4"}));
    T(0, 0, 659) = -400;
    const AanslagLijst en = EN([] { DrukTotaalAanslagenEngels(0, 0); });
    EXPECT_EQ(en[en.size() - 2], "To be refunded 400@3");
    const AanslagLijst de = NL([] { DrukTotaalAanslagenDuits(0, 0); });
    EXPECT_EQ(de[0], "Summe Steuer und Beitr\xE4ge");
    EXPECT_EQ(de[de.size() - 2],
              "Zur\xFC"
              "ck zu erhalten 400@3");
}

TEST_F(AanslagTest, ExcessZvwWithholding) {
    Zet(0, 0, {{725, 60000}, {722, 3270}, {720, 57232}, {727, 3119}, {724, 2000}, {728, 0}});
    PersoonsCode(0, 12044) = "j";
    EXPECT_TRUE(NL([] { DrukTeVeelZvw(0, 0); }).empty());
    // "a" prints also when nothing was withheld too much.
    PersoonsCode(0, 12044) = "a";
    EXPECT_EQ(NL([] { DrukTeVeelZvw(0, 0); }),
              (AanslagLijst{"Te veel afgedragen inkomensafhankelijke bijdrage Zorgverzekeringswet",
                            "Inkomsten@3 Bijdrage@4", "Inkomen met 5,45% bijdrage 60.000@3 3.270@4",
                            "Maximaal Zvw-inkomen 57.232@2", "Inkomen met 6,70% bijdrage 2.000@2", AanslagMin + "@2",
                            "Inkomen waarover Zvw kan worden ingehouden 57.232@3 3.119@4", AanslagMin + "@4",
                            "Te hoge inhouding Zvw 0@4", AanslagStreep + "@4"}));
    // Not below the maximum: the one line with what may be withheld.
    Zet(0, 0, {{720, 60000}, {728, 151}, {729, 100}, {731, 51}});
    PersoonsCode(0, 12044) = "j";
    EXPECT_EQ(EN([] { DrukTeVeelZvwEngels(0, 0); }),
              (AanslagLijst{"Contributions HI exceeding maximum", "Income@3 Contrib.@4",
                            "Income with 5,45% contribution 60,000@3 3,270@4", "Maximal contribution 3,119@4",
                            AanslagMin + "@4", "Excedent 151@4", "Received on provisional refund 100@4",
                            AanslagMin + "@4", "To be refunded or to be paid (-/-) 51@4", AanslagStreep + "@4"}));
}

TEST_F(AanslagTest, GermanPensionRule) {
    IsBuitenlands[0] = true;
    PersoonsItem(0, 6012) = 10000;
    PersoonsItem(0, 6013) = 4999;
    EXPECT_TRUE(NL([] { DrukOvergangsregelingDuitsland(0); }).empty());
    PersoonsItem(0, 6013) = 5000;
    PersoonsItem(0, 6015) = 120;
    VerhoudingDeel[0] = 0.25L;
    const struct {
        int item;
        Int32 waarde;
    } waarden[] = {{322, 40000}, {599, 6000}, {320, 1000}, {321, 5000}, {323, 1250}, {324, 1130}};
    for (const auto& w : waarden) T(0, 0, w.item) = w.waarde;
    EXPECT_EQ(
        NL([] { DrukOvergangsregelingDuitsland(0); }),
        (AanslagLijst{"Berekening overgangsregeling bedrijfspensioen wonen in Duitsland",
                      "A Bedrijfspensioen e.d. 10.000@3", "B Positief inkomen 40.000@3", "C Verhouding A/B 0,25",
                      "Verschuldigde IB box 1 6.000@3", "Aandeel heffingskorting IB box 1 1.000@3", AanslagMin + "@3",
                      "D Relevante belasting box 1 5.000@3", "Belasting op bedrijfspensioen (C x D) 1.250@4",
                      "Belasting op bedrijfspensioen overgangsregeling 25% 1.130@4", AanslagMin + "@4",
                      "Verschil (indien positief) 120@4", AanslagStreep + "@4"}));
    // A ratio that is not a number prints as text.
    VerhoudingDeel[0] = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_TRUE(Bevat(NL([] { DrukOvergangsregelingDuitsland(0); }), "C Verhouding A/B"));
    // Not a C or M return: nothing.
    IsBuitenlands[0] = false;
    EXPECT_TRUE(NL([] { DrukOvergangsregelingDuitsland(0); }).empty());
    VerhoudingDeel = {};
}

// ---- health-care allowance and child budget

class AanslagToeslagTest : public AanslagTest {
protected:
    void SetUp() override {
        AanslagTest::SetUp();
        PersoonsItem(0, 6615) = 25000;
        T(0, 0, 704) = 1200;
        T(0, 0, 705) = 1500;
        T(0, 0, 706) = -300;
        PersoonsCode(0, 12048) = "a";
    }
    void TearDown() override {
        ToeslagPartner = false;
        AanslagTest::TearDown();
    }
};

TEST_F(AanslagToeslagTest, ReceivedMoreThanComputed) {
    EXPECT_EQ(NL([] { DrukZorgtoeslag(0, "a"); }),
              (AanslagLijst{"Ontvangen en berekende zorgtoeslag", "Op basis van toetsingsinkomen 25.000@2",
                            "Berekende zorgtoeslag 1.200@3", "Ontvangen zorgtoeslag 1.500@3", AanslagMin + "@3",
                            "Verschil -300@3", AanslagStreep + "@3", "Terug te betalen 300@2"}));
    // English says the amount is to be paid back.
    EXPECT_EQ(EN([] { DrukZorgtoeslagEngels(0, "a"); }),
              (AanslagLijst{"Received and calculated care allowance", "Calculated care allowance 1,200@3",
                            "Care allowance received 1,500@3", AanslagMin + "@3", "Balance -300@3",
                            AanslagStreep + "@3", "To be repaid 300@2"}));
    EXPECT_EQ(NL([] { DrukZorgtoeslagDuits(0, "a"); }).back(), "Zu zahlen 300@2");
}

TEST_F(AanslagToeslagTest, TheAnswerCodeAndTheDifference) {
    struct Geval {
        const char* code;
        Int32 verschil;
        bool gedrukt;
    } gevallen[] = {{"a", 0, true},  {"a", 150, true},  {"j", 0, false},  {"j", 150, true},
                    {"n", 0, false}, {"n", 150, false}, {"", 150, false}, {"ja", 150, true}};
    for (const Geval& g : gevallen) {
        T(0, 0, 706) = g.verschil;
        PersoonsCode(0, 12048) = std::string(g.code).substr(0, 1);
        EXPECT_EQ(!NL([&] { DrukZorgtoeslag(0, g.code); }).empty(), g.gedrukt) << g.code << " " << g.verschil;
    }
}

TEST_F(AanslagToeslagTest, StillToReceiveOrNotReceived) {
    T(0, 0, 705) = 0;
    T(0, 0, 706) = 150;
    AanslagLijst r = NL([] { DrukZorgtoeslag(0, "a"); });
    EXPECT_EQ(r.back(), "Niet ontvangen 150@2");
    EXPECT_FALSE(Bevat(r, "Ontvangen zorgtoeslag"));
    AlgemeneCode(11004) = "j";
    r = NL([] { DrukZorgtoeslag(0, "a"); });
    EXPECT_EQ(r.back(), "Nog te ontvangen 150@2");
    EXPECT_EQ(EN([] { DrukZorgtoeslagEngels(0, "a"); }).back(), "To be received 150@2");
    EXPECT_EQ(NL([] { DrukZorgtoeslagDuits(0, "a"); }).back(),
              "Zur\xFC"
              "ck zu erhalten 150@2");
    // Received something: to be received without the general code.
    AlgemeneCode(11004) = "";
    T(0, 0, 705) = 50;
    EXPECT_EQ(NL([] { DrukZorgtoeslag(0, "a"); }).back(), "Nog te ontvangen 150@2");
}

TEST_F(AanslagToeslagTest, JointIncomeAndDeath) {
    // Allowance partners: the couple's figures in variant 1, the joint test income.
    AlgemeneCode(11005) = "j";
    PersoonsItem(1, 6615) = 15000;
    T(1, 2, 704) = 2000;
    T(1, 2, 705) = 0;
    T(1, 2, 706) = 2000;
    AanslagLijst r = NL([] { DrukZorgtoeslag(0, "a"); });
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[1], "Op basis van gezamenlijk toetsingsinkomen 40.000@2");
    EXPECT_EQ(r[2], "Berekende zorgtoeslag 2.000@3");
    AlgemeneCode(11005) = "";
    struct Geval {
        const char* filer;
        const char* partner;
        Int32 filer6619, partner6619;
        const char* regel;
    } gevallen[] = {
        {"j", "", 0, 0, "en/of (ivm overlijden) op basis van inkomen partner 15.000@3"},
        {"", "j", 0, 0, "en/of (ivm overlijden) op basis van inkomen aangever 25.000@3"},
        {"j", "j", 10, 20, "en/of (ivm overlijden) op basis van inkomen aangever 25.000@3"},
        {"j", "j", 20, 10, "en/of (ivm overlijden) op basis van inkomen partner 15.000@3"},
        {"j", "j", 10, 10, "en/of (ivm overlijden) op basis van inkomen partner 15.000@3"},
    };
    for (const Geval& g : gevallen) {
        PersoonsCode(0, 12105) = g.filer;
        PersoonsCode(1, 12105) = g.partner;
        PersoonsItem(0, 6619) = g.filer6619;
        PersoonsItem(1, 6619) = g.partner6619;
        r = NL([] { DrukZorgtoeslag(0, "a"); });
        ASSERT_GE(r.size(), 3u);
        EXPECT_EQ(r[2], g.regel) << g.filer << g.partner;
        EXPECT_EQ(std::count_if(r.begin(), r.end(),
                                [](const std::string& x) { return x.find("ivm overlijden") != std::string::npos; }),
                  1);
    }
}

// For the partner the content procedure passes the filer's code; the partner's code 12048 chooses.
TEST_F(AanslagToeslagTest, ThePartnersAnswerChoosesThePerson) {
    PartnerAanwezig = 2;
    T(0, 1, 704) = 900;
    T(0, 1, 706) = 0;
    struct Geval {
        const char* partnerkeuze;
        bool filer, partner;
    } gevallen[] = {{"p", false, true}, {"a", true, false}, {"", true, false}};
    for (const Geval& g : gevallen) {
        PersoonsCode(1, 12048) = g.partnerkeuze;
        for (int persoon : {0, 1}) {
            TOpvangOpties opties;
            opties.Persoon = static_cast<uint8_t>(persoon);
            const AanslagLijst r = AanslagRegels([] { DrukAanslagen(); }, false, opties);
            EXPECT_EQ(Bevat(r, "Ontvangen en berekende zorgtoeslag"), persoon == 0 ? g.filer : g.partner)
                << g.partnerkeuze << " " << persoon;
        }
        // The partner's own code 12048 is never the answer code.
        PersoonsCode(0, 12048) = "n";
        PersoonsCode(1, 12048) = "a";
        TOpvangOpties partner;
        partner.Persoon = 1;
        EXPECT_FALSE(Bevat(AanslagRegels([] { DrukAanslagen(); }, false, partner), "zorgtoeslag"));
        PersoonsCode(0, 12048) = "a";
    }
}

TEST_F(AanslagToeslagTest, ChildBudget) {
    PersoonsItem(0, 6472) = 1100;
    PersoonsItem(0, 6699) = 1000;
    PersoonsItem(0, 6473) = 100;
    const AanslagLijst verwacht = {"Ontvangen en berekend kindgebonden budget",
                                   "Berekend kindgebonden budget 1.100@3",
                                   "Ontvangen kindgebonden budget 1.000@3",
                                   AanslagMin + "@3",
                                   "Verschil 100@3",
                                   AanslagStreep + "@3"};
    struct Geval {
        const char* code;
        Int32 verschil;
        bool gedrukt;
    } gevallen[] = {{"n", 100, false}, {"", 100, false}, {"j", 100, true},
                    {"j", 0, false},   {"a", 0, true},   {"a", 100, true}};
    for (const Geval& g : gevallen) {
        PersoonsItem(0, 6473) = g.verschil;
        const AanslagLijst r = NL([&] { DrukKindgebondenBudget(0, g.code); });
        EXPECT_EQ(!r.empty(), g.gedrukt) << g.code << " " << g.verschil;
    }
    PersoonsItem(0, 6473) = 100;
    EXPECT_EQ(NL([] { DrukKindgebondenBudget(0, "a"); }), verwacht);
    // Nothing received: no difference lines. The content procedure passes the filer's code 12110.
    PersoonsItem(0, 6699) = 0;
    PersoonsCode(0, 12110) = "a";
    const AanslagLijst r = NL([] { DrukAanslagen(); });
    const size_t kop = Waar(r, "Ontvangen en berekend kindgebonden budget");
    ASSERT_LT(kop + 2, r.size());
    EXPECT_EQ(r[kop + 1], "Berekend kindgebonden budget 1.100@3");
    EXPECT_EQ(r[kop + 2], AanslagStreep + "@3");
    // Person 2, as the checklist asks, with a fiscal partner: the partner's code 12110 decides.
    PartnerAanwezig = 2;
    PersoonsCode(1, 12110) = "";
    EXPECT_TRUE(NL([] { DrukKindgebondenBudget(2, "a"); }).empty());
    PersoonsCode(1, 12110) = "p";
    EXPECT_EQ(NL([] { DrukKindgebondenBudget(2, "a"); }).front(), "Ontvangen en berekend kindgebonden budget");
}

// Row 10 says "To be repaid" and the balance "To be refunded", in one English printout.
TEST_F(AanslagToeslagTest, RepaidAndRefundedInOneEnglishPrintout) {
    T(0, 0, 660) = -250;
    const AanslagLijst en = AanslagRegels([] { DrukAanslagenEngels(); });
    EXPECT_TRUE(Heeft(en, "To be refunded 250@3")) << ::testing::PrintToString(en);
    EXPECT_TRUE(Heeft(en, "To be repaid 300@2"));
    EXPECT_FALSE(TaalEngels);
}

// ---- the parts through the dispatch

class AanslagDispatch : public AanslagTest {
protected:
    void SetUp() override {
        AanslagTest::SetUp();
        RegistreerDocumentAfdrukken();
    }
    static AanslagLijst Onderdeel(int Persoon, uint8_t Soort) {
        return aanslagtest::AanslagTaakRegels([&] { DrukAfdrukOnderdeel(static_cast<uint8_t>(Persoon), Soort); });
    }
    // A resident filer born on that date (empty: none), his youngest child on that one, with wages of 30.000,
    // recalculated.
    void GeborenMetLoon(const char* Geboren, const char* Kind) {
        proefaangiften::NieuweAangifteIngezetene(Geboren);
        PersoonsTekst(0, 10038) = Kind;
        Kaart("0110.00", "A", {{3, 30000}}, "Werkgever");
        RekenAllesDoor();
    }
    // The part as it stands on paper, every blank in place, for the goldens.
    static std::vector<AnsiString> OnderdeelKolommen(int Persoon, uint8_t Soort) {
        return afdrukgolden::Kolomregels(VangTaak([&] { DrukAfdrukOnderdeel(static_cast<uint8_t>(Persoon), Soort); }));
    }
};

TEST_F(AanslagDispatch, ThePartsPrintTheComputationOfP) {
    BouwP();
    // Wages 30.000 + 12.000 and a pension of 8.000, nothing deducted: a box-1 income of 50.000.
    const AanslagLijst nl = Onderdeel(0, 9);
    for (const char* regel : {"Belastbaar inkomen box 1", "Loon of ziektewetuitkering 42.000@4",
                              "AOW, pensioen en andere uitkeringen 8.000@4",
                              "Box 1: uw belastbaar inkomen uit werk en woning 50.000@4", "Verzamelinkomen"})
        EXPECT_TRUE(Heeft(nl, regel)) << regel;
    const AanslagLijst en = Onderdeel(0, 10);
    for (const char* regel : {"Taxable income box 1", "Wages or statutory sick pay 42,000@4",
                              "Box 1: your taxable income from employment and home ownership 50,000@4", "Total income"})
        EXPECT_TRUE(Heeft(en, regel)) << regel;
    EXPECT_FALSE(TaalEngels);
    // German keeps the Dutch notation and has no aggregate income.
    const AanslagLijst de = Onderdeel(0, 11);
    for (const char* regel : {"Einkommen Box 1", "Lohn 42.000@4", "Renten und dergleichen 8.000@4",
                              "Box 1: Steuerpflichtiges Einkommen aus Arbeit und Wohnung 50.000@4"})
        EXPECT_TRUE(Heeft(de, regel)) << regel;
    EXPECT_FALSE(Heeft(de, "Verzamelinkomen"));
    EXPECT_FALSE(Bevat(de, "Total income"));
    EXPECT_EQ(Rapportsoort, 0);
}

// A birth date the calculation could give no age by is named above the computation, with what the calculation did
// (figures in calculation/tests/PartnerSituatieTest.cpp: a filer without one owes 5.283 on wages of 30.000, as one
// younger than the state-pension age); so is a youngest child's that cannot be, who is no child. The input
// printout names them beside the dates.
TEST_F(AanslagDispatch, ABirthDateWithoutAnAgeIsNamedAboveTheComputation) {
    RegistreerInvoerAfdrukken();
    struct Geval {
        const char *Geboren, *Kind;
        std::vector<std::string> Regels;
    };
    const Geval Gevallen[] = {
        {"", "", {"Geboortedatum aangever ontbreekt", "Berekend als jonger dan de AOW-leeftijd"}},
        {"00001950", "", {"Geboortedatum aangever 00-00-1950 is onjuist", "Berekend als jonger dan de AOW-leeftijd"}},
        {"01021970", "31022020", {"Geboortedatum jongste kind 31-02-2020 is onjuist", "Het kind telt niet mee"}},
        {"01021970", "28022020", {}},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Geboren);
        GeborenMetLoon(G.Geboren, G.Kind);
        const AanslagLijst nl = Onderdeel(0, 9);
        // Under the page header, above box 1.
        const size_t box1 = Waar(nl, "Belastbaar inkomen box 1");
        ASSERT_LT(box1, nl.size());
        ASSERT_GE(box1, G.Regels.size());
        EXPECT_EQ(AanslagLijst(nl.begin() + static_cast<std::ptrdiff_t>(box1 - G.Regels.size()),
                               nl.begin() + static_cast<std::ptrdiff_t>(box1)),
                  G.Regels);
        EXPECT_FALSE(Bevat(AanslagLijst(nl.begin(), nl.begin() + static_cast<std::ptrdiff_t>(box1 - G.Regels.size())),
                           "Geboortedatum"));
        // The child of 28 February gives the combination credit.
        EXPECT_EQ(Heeft(nl, "Verschuldigde inkomstenbelasting en premie volksverzekeringen 5.283@4"),
                  std::string(G.Kind) != "28022020");
        const AanslagLijst persoon = Onderdeel(0, 0);
        for (const std::string& Regel : G.Regels) EXPECT_EQ(Bevat(persoon, Regel), !G.Regels.empty()) << Regel;
        EXPECT_EQ(Bevat(persoon, "Leeftijd op 1-1-2020"), std::string(G.Kind) == "28022020");
    }
}

// The English and the German computation name such a date too, in their own words, above their first section: the
// filer's missing one, one that cannot be (00-00-1950), one more than 120 years before 2020 (01-01-1800, which the
// calculation gives no age either), and a youngest child's that cannot be.
TEST_F(AanslagDispatch, TheEnglishAndGermanComputationsNameABirthDateWithoutAnAge) {
    struct Geval {
        const char *Geboren, *Kind;
        std::vector<std::string> Engels, Duits;
    };
    const Geval Gevallen[] = {
        {"", "", {"Date of birth taxpayer is missing", "Computed as younger than the state pension age"},
         {"Geburtsdatum Steuerpflichtiger fehlt", "Berechnet als j\xFCnger als das Rentenalter"}},
        {"00001950", "", {"Date of birth taxpayer 00-00-1950 is incorrect", "Computed as younger than the state pension age"},
         {"Geburtsdatum Steuerpflichtiger 00-00-1950 ist ung\xFCltig", "Berechnet als j\xFCnger als das Rentenalter"}},
        {"01011800", "", {"Date of birth taxpayer 01-01-1800 is incorrect", "Computed as younger than the state pension age"},
         {"Geburtsdatum Steuerpflichtiger 01-01-1800 ist ung\xFCltig", "Berechnet als j\xFCnger als das Rentenalter"}},
        {"01021970", "31022020", {"Date of birth youngest child 31-02-2020 is incorrect", "The child is not counted"},
         {"Geburtsdatum j\xFCngstes Kind 31-02-2020 ist ung\xFCltig", "Das Kind wird nicht ber\xFC" "cksichtigt"}},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Geboren);
        GeborenMetLoon(G.Geboren, G.Kind);
        // Under the page header's rule, above the heading of box 1.
        for (const auto& [Soort, Regels, Box1] : {std::tuple{uint8_t{10}, G.Engels, "Taxable income box 1"},
                                                  std::tuple{uint8_t{11}, G.Duits, "Einkommen Box 1"}}) {
            const AanslagLijst r = Onderdeel(0, Soort);
            const size_t Eerste = Waar(r, Regels[0]);
            ASSERT_TRUE(Eerste >= 1 && Eerste + 2 < r.size()) << ::testing::PrintToString(r);
            EXPECT_EQ(r[Eerste - 1], std::string(77, '-'));
            EXPECT_EQ(r[Eerste + 1], Regels[1]);
            EXPECT_EQ(r[Eerste + 2], Box1);
        }
    }
}

// A section of the English part that raises: the dispatch switches English off, restores the Dutch
// notation and the report kind, and passes the error on.
// The Zvw section of a person insured for part of the year, on whole returns entered as the program enters
// them (figures worked in calculation/tests/BelastingTest.cpp, AanslagTest.ZvwOverHetVerzekerdeDeelVanHetJaar):
// the maximum scaled by the insured period, the lower of the two and 5,45 % of it, and the contribution again
// in the total of the assessments beside the income tax.
TEST_F(AanslagDispatch, TheZvwContributionOfAPartYearInsuredPerson) {
    struct TGeval {
        const char* Naam;
        void (*Bouw)();
        const char* Maximum;  // nullptr: insured all year, no scaled maximum
        const char* Minimum;
        const char* Bijdrage;
    };
    const TGeval Gevallen[] = {
        {"Emigrant", migratieaangiften::BouwEmigrantMetOverigWerk, "33.385", "20.000", "1.090"},
        {"EmigrantMetLoon", migratieaangiften::BouwEmigrantMetOverigWerkEnLoon, "33.385", "3.385", "184"},
        {"Immigrant", migratieaangiften::BouwImmigrantMetOverigWerk, "42.924", "42.924", "2.339"},
        {"Ingezetene", migratieaangiften::BouwIngezeteneMetOverigWerk, nullptr, "20.000", "1.090"},
        {"Militair", migratieaangiften::BouwMilitairMetOverigWerk, "28.772", "28.772", "1.568"},
    };
    for (const TGeval& g : Gevallen) {
        SCOPED_TRACE(g.Naam);
        g.Bouw();
        const AanslagLijst nl = Onderdeel(0, 9);
        const std::string Herleid = "Tijdsevenredige herleiding maximum Zvw-inkomen ";
        if (g.Maximum)
            EXPECT_TRUE(Heeft(nl, Herleid + g.Maximum + "@4"));
        else
            EXPECT_FALSE(Bevat(nl, Herleid));
        EXPECT_TRUE(Heeft(nl, std::string("Minimum van A en B ") + g.Minimum + "@4"));
        const std::string Verschuldigd = "Verschuldigde inkomensafhankelijke bijdrage Zvw (5,45%) ";
        EXPECT_TRUE(Heeft(nl, Verschuldigd + g.Bijdrage + "@4"));
        EXPECT_TRUE(Heeft(nl, std::string("Verschuldigde bijdrage Zorgverzekeringswet (Zvw) ") + g.Bijdrage + "@4"));
    }
}

// The special rate on a lump-sum annuity settlement prints where the filer asked for it: 20.000 at 45 % =
// 9.000 beside the brackets, whose third takes 110.000 - 68.507 - 20.000 = 21.493 (49,50 %: 10.639); without the
// request the third bracket takes 41.493 (20.539) and the line is left out (figures in
// calculation/tests/BelastingTest.cpp, BelastingTest.BijzonderTariefSaldolijfrente).
TEST_F(AanslagDispatch, TheSpecialRateOnALumpSumAnnuitySettlement) {
    proefaangiften::BouwSaldolijfrenteBijzonderTarief();
    AanslagLijst nl = Onderdeel(0, 9);
    const size_t Regel = Waar(nl, "Bijzonder tarief afrekenverplichting saldolijfrente");
    ASSERT_LT(Regel + 1, nl.size());
    EXPECT_EQ(nl[Regel + 1], "(45%) 20.000@3 9.000@4");
    EXPECT_TRUE(Heeft(nl, "Inkomen 3e schijf en belasting (49,50%) 21.493@3 10.639@4"));
    // The same request, the partner's settlement: the filer's answer decides for both.
    proefaangiften::BouwSaldolijfrentePartnerBijzonderTarief();
    nl = Onderdeel(1, 9);
    EXPECT_TRUE(Heeft(nl, "(45%) 20.000@3 9.000@4"));
    proefaangiften::BouwSaldolijfrenteGewoonTarief();
    nl = Onderdeel(0, 9);
    EXPECT_FALSE(Bevat(nl, "Bijzonder tarief"));
    EXPECT_TRUE(Heeft(nl, "Inkomen 3e schijf en belasting (49,50%) 41.493@3 20.539@4"));
}

TEST_F(AanslagDispatch, AFailingEnglishPartLeavesDutchBehind) {
    BouwP();
    T(Persoonsvariant[0], 0, 660) = -2147483647 - 1;
    Rapportsoort = 3;
    EXPECT_THROW(VangTaak([] { DrukAfdrukOnderdeel(0, 10); }), rt::EIntOverflow);
    EXPECT_FALSE(TaalEngels);
    EXPECT_EQ(Rapportsoort, 0);
    EXPECT_EQ(NihilTekst, "NIHIL");
    EXPECT_EQ(FloatMetPunten(4, 2, 9.7), "9,70");
    EXPECT_EQ(IntMetPunten(100000, 10), "   100.000");
}

// The report screens of the person with code 12095 "j", in their order; the same after a return form.
TEST_F(AanslagDispatch, ReportScreensInOrder) {
    BouwP();
    Kaart("5025.00", "A", {{3, 40}}, "Scherm vier");
    Kaart("5000.10", "A", {{2, 1500}, {3, 250}}, "Scherm een");
    Kaart("5020.00", "A", {{3, 30}}, "Scherm drie");
    Kaart("5001.00", "A", {{3, 300}}, "Scherm twee");
    RekenAllesDoor();
    EXPECT_TRUE(NL([] { DrukRapportRubrieken(0); }).empty());
    PersoonsCode(0, 12095) = "j";
    // A rubric with two amount columns heads them with their captions; one of a single column does not.
    const AanslagLijst verwacht = {
        "Voorlopige aanslagen inkomstenbelasting 2020",
        "Betaald Te betalen",
        "Scherm een 1.500@3 250@4",
        "Voorlopige teruggaaf inkomstenbelasting 2020",
        "Scherm twee 300@4",
        "Aanslagen Zvw en voorlopige aanslagen zorgverzekering",
        "Betaald Te betalen",
        "Scherm drie 0@3 30@4",
        "Ontvangen voorschot inkomensafhankelijke bijdrage Zvw over 2020",
        "Ontvangen Te ontv.",
        "Scherm vier 0@3 40@4",
    };
    EXPECT_EQ(NL([] { DrukRapportRubrieken(0); }), verwacht);
    // After a return form in the same run.
    Onderdeel(0, 4);
    EXPECT_EQ(NL([] { DrukRapportRubrieken(0); }), verwacht);
    // Through the part, in the same order (a page may break between them).
    const AanslagLijst deel = Onderdeel(0, 9);
    // Each line after the one before it: the caption lines repeat.
    size_t vorige = 0;
    for (const std::string& regel : verwacht) {
        const auto van = deel.begin() + static_cast<std::ptrdiff_t>(vorige);
        const size_t hier = static_cast<size_t>(std::find(van, deel.end(), regel) - deel.begin());
        ASSERT_LT(hier, deel.size()) << regel;
        vorige = hier + 1;
    }
}

// The checklist of a couple with allowances: its two comparison blocks are the tax computation's.
TEST_F(AanslagDispatch, TheChecklistPrintsTheAllowanceComparisons) {
    BouwW();
    RegistreerToelichtingAfdrukken();
    PersoonsCode(0, 12048) = "a";
    PersoonsCode(0, 12110) = "a";
    PersoonsCode(1, 12110) = "p";
    PersoonsTekst(0, 10004) = "01012015";
    PersoonsItem(0, 6699) = 500;
    RekenAllesDoor();
    const AanslagLijst r = Onderdeel(0, 3);
    // The amount of a line "label amount@k" as a number.
    const auto bedrag = [](const std::string& regel) {
        const size_t spatie = regel.rfind(' '), at = regel.rfind('@');
        std::string t = regel.substr(spatie + 1, at - spatie - 1);
        t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
        return std::stol(t);
    };
    // Allowance partners: the couple's figures on the joint test income, -1.919 + 26.720; nothing received.
    const size_t zt = Waar(r, "Ontvangen en berekende zorgtoeslag");
    ASSERT_LT(zt + 4, r.size());
    EXPECT_EQ(r[zt + 1], "Op basis van gezamenlijk toetsingsinkomen 24.801@2");
    ASSERT_EQ(r[zt + 2].rfind("Berekende zorgtoeslag ", 0), 0u) << r[zt + 2];
    const long berekend = bedrag(r[zt + 2]);
    EXPECT_GT(berekend, 0);
    EXPECT_EQ(r[zt + 3], AanslagStreep + "@3");
    EXPECT_EQ(r[zt + 4], "Niet ontvangen " + TrimLinks(IntMetPunten(static_cast<Int32>(berekend), 10)) + "@2");
    // The child budget: computed less the 500 received.
    const size_t kgb = Waar(r, "Ontvangen en berekend kindgebonden budget");
    ASSERT_LT(kgb + 5, r.size());
    const long budget = bedrag(r[kgb + 1]);
    EXPECT_EQ(r[kgb + 2], "Ontvangen kindgebonden budget 500@3");
    EXPECT_EQ(r[kgb + 3], AanslagMin + "@3");
    EXPECT_EQ(r[kgb + 4], "Verschil " + TrimLinks(IntMetPunten(static_cast<Int32>(budget - 500), 10)) + "@3");
    EXPECT_EQ(r[kgb + 5], AanslagStreep + "@3");
}

// Losses of earlier years kept under code 12117 "j" go to item 194, and the recalculation adds them to
// item 196: English and German then show the income line, Dutch (which tests item 195) does not.
TEST_F(AanslagDispatch, KeptBoxTwoLossesShowTheIncomeLineInEnglishAndGermanOnly) {
    BouwP();
    Kaart("2020.00", "A", {{3, 10000}}, "Dividend Jansen BV");
    AbJarenTabel[0][3][0] = 1200;
    PersoonsCode(0, 12117) = "j";
    RekenAllesDoor();
    ASSERT_NE(T(0, 0, 193), 0);
    EXPECT_EQ(T(0, 0, 194), 1200);
    EXPECT_EQ(T(0, 0, 195), 0);
    const AanslagLijst nl = Onderdeel(0, 9);
    EXPECT_TRUE(Heeft(nl, "Belastbaar inkomen box 2"));
    EXPECT_FALSE(Bevat(nl, "Inkomen uit aanmerkelijk belang "));
    const AanslagLijst en = Onderdeel(0, 10);
    EXPECT_TRUE(Bevat(en, "Income from a substantial interest ")) << ::testing::PrintToString(en);
    const AanslagLijst de = Onderdeel(0, 11);
    EXPECT_TRUE(Bevat(de, "Einkommen aus wesentlicher Beteiligung ")) << ::testing::PrintToString(de);
}

// The send report with the tax-computation choice "n", "e" or "d" prints that part inside its own job.
TEST_F(AanslagDispatch, TheSendReportPrintsTheChosenComputation) {
    BouwP();
    const struct {
        const char* keuze;
        const char* regel;
    } gevallen[] = {
        {"n", "Box 1: uw belastbaar inkomen uit werk en woning 50.000@4"},
        {"e", "Box 1: your taxable income from employment and home ownership 50,000@4"},
        {"d", "Box 1: Steuerpflichtiges Einkommen aus Arbeit und Wohnung 50.000@4"},
    };
    for (const auto& g : gevallen) {
        Aanslagberekening() = g.keuze;
        const AanslagLijst r = Onderdeel(0, 7);
        EXPECT_TRUE(Heeft(r, g.regel)) << g.keuze;
        EXPECT_FALSE(TaalEngels) << g.keuze;
    }
    Aanslagberekening() = "g";
    EXPECT_FALSE(Bevat(Onderdeel(0, 7), "Box 1"));
}

// The fixture returns in the three languages against their goldens: the printed lines with every blank in
// place, checked line by line against the printout's description when first written.
class AanslagGoldens : public AanslagDispatch {
protected:
    void Vergelijk(const std::string& Naam, int Persoon) {
        const auto map = std::filesystem::path(rt::testpaths::SourceDir()) / "documents" / "tests" / "golden";
        const struct {
            uint8_t soort;
            const char* achtervoegsel;
        } delen[] = {{9, ""}, {10, "_engels"}, {11, "_duits"}};
        for (const auto& d : delen) {
            afdrukgolden::VergelijkGolden(Naam + d.achtervoegsel, OnderdeelKolommen(Persoon, d.soort), map);
        }
    }
};

TEST_F(AanslagGoldens, P) {
    BouwP();
    Vergelijk("aanslagen_P", 0);
}
TEST_F(AanslagGoldens, WFilerAndPartner) {
    BouwW();
    Vergelijk("aanslagen_W", 0);
    Vergelijk("aanslagen_W_partner", 1);
}
TEST_F(AanslagGoldens, F) {
    BouwF();
    Vergelijk("aanslagen_F", 0);
}
TEST_F(AanslagGoldens, C) {
    BouwC();
    Vergelijk("aanslagen_C", 0);
}
TEST_F(AanslagGoldens, M) {
    BouwM();
    Vergelijk("aanslagen_M", 0);
}

// A return that reaches the follow-up sections, in Dutch and English: the provisional assessment of
// 2.000 + 300 in the balance, the rate adjustment on 93.554 + 9.000 + 7.030 + 416 = 110.000 with the
// deductions 16.446 x 3,50% = 575, the rebate explanation, the Zvw contribution on the profit, the excess
// withholding with code "a" and the report screen.
TEST_F(AanslagGoldens, FollowUpSections) {
    BouwAanslagVervolg();
    const auto map = std::filesystem::path(rt::testpaths::SourceDir()) / "documents" / "tests" / "golden";
    const AanslagLijst nl = Onderdeel(0, 9);
    // The sections the return reaches, in the printout's order.
    size_t vorige = 0;
    for (const char* kop :
         {"Belasting en premie volksverzekeringen 2020", "Voorlopige aanslag -2.300@4",
          "Berekening tariefsaanpassing grondslagverminderende posten", "Berekening algemene heffingskorting",
          "Inkomensafhankelijke bijdrage Zorgverzekeringswet (Zvw) 2020",
          "Te veel afgedragen inkomensafhankelijke bijdrage Zorgverzekeringswet",
          "Voorlopige aanslagen inkomstenbelasting 2020"}) {
        const size_t hier = Waar(nl, kop);
        ASSERT_LT(hier, nl.size()) << kop;
        EXPECT_GT(hier, vorige) << kop;
        vorige = hier;
    }
    afdrukgolden::VergelijkGolden("aanslagen_vervolg", OnderdeelKolommen(0, 9), map);
    afdrukgolden::VergelijkGolden("aanslagen_vervolg_engels", OnderdeelKolommen(0, 10), map);
}

}  // namespace
