// The tax computation: the line routines, the sections per box and the aggregate income, in the three
// languages, each against lines worked out by hand from the printout's description. The sections print
// stored results, so most tests put the person's results where the recalculation leaves them; the tests
// through the dispatch enter a return as the program does.
#include "documents/PrAanslag.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calculation/Namenkaart.h"
#include "documents/Documentafdrukken.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/AanslagRegels.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Paginakop.h"

namespace {

using namespace aangiftefixtures;
using aanslagtest::AanslagRegels;
using Regels = std::vector<std::string>;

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
    static Regels NL(const std::function<void()>& f) { return AanslagRegels(f); }
    static Regels EN(const std::function<void()>& f) {
        EngelsAan();
        Regels r = AanslagRegels(f);
        EngelsUit();
        return r;
    }
    static bool Heeft(const Regels& r, const std::string& regel) {
        return std::find(r.begin(), r.end(), regel) != r.end();
    }
    static size_t Waar(const Regels& r, const std::string& regel) {
        return static_cast<size_t>(std::find(r.begin(), r.end(), regel) - r.begin());
    }
    static bool Bevat(const Regels& r, const std::string& stuk) {
        return std::any_of(r.begin(), r.end(), [&](const std::string& x) { return x.find(stuk) != std::string::npos; });
    }
};

const std::string Min = "- ---------";
const std::string Plus = "+ ---------";
const std::string Streep = "~~~~~~~~~~~";

// ---- line routines

TEST_F(AanslagTest, BalanceToBeRefunded) {
    EXPECT_EQ(NL([] { SchrijfTerugTeOntvangen(-250); }),
              (Regels{"Terug te ontvangen 250@3", Streep + "@3"}));
    EXPECT_EQ(NL([] { SchrijfTerugTeOntvangenEngels(-250); }), (Regels{"To be refunded 250@3", Streep + "@3"}));
    EXPECT_EQ(NL([] { SchrijfTerugTeOntvangenDuits(-250); }),
              (Regels{"Zur\xFC" "ck zu erhalten 250@3", Streep + "@3"}));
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
    EXPECT_EQ(NL([] { SchrijfPlusStreepNietNul(AfdrukEngine().Kolom3, 5); }), (Regels{Plus + "@3"}));
    EXPECT_TRUE(NL([] { SchrijfPlusStreepNietNul(AfdrukEngine().Kolom3, 0); }).empty());
    EXPECT_EQ(NL([] { SchrijfMinStreepAls(AfdrukEngine().Kolom4, -1); }), (Regels{Min + "@4"}));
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
        const Regels r = NL([] { DrukBox1(0, 0); });
        if (g.regel)
            EXPECT_TRUE(Heeft(r, g.regel)) << g.naam;
        else
            EXPECT_FALSE(Bevat(r, "Belastbare winst")) << g.naam;
    }
}

TEST_F(AanslagTest, Box1DutchInOrder) {
    T(0, 0, 41) = 42000;
    T(0, 0, 92) = 8000;
    T(0, 0, 42) = 7000;
    T(0, 0, 94) = 300;
    T(0, 0, 103) = 40;
    T(0, 0, 104) = 50;
    T(0, 0, 106) = 60;
    T(0, 0, 107) = 50390;
    T(0, 0, 108) = 390;
    T(0, 0, 55) = 390;
    T(0, 0, 109) = 50000;
    T(0, 0, 139) = -3000;
    T(0, 0, 148) = 100;
    T(0, 0, 421) = 46900;
    T(0, 0, 424) = 900;
    T(0, 0, 392) = 500;
    T(0, 0, 399) = 400;
    T(0, 0, 426) = 250;
    T(0, 0, 430) = 46000;
    const Regels verwacht = {
        "Belastbaar inkomen box 1",
        "Loon of ziektewetuitkering 42.000@4",
        "AOW, pensioen en andere uitkeringen 8.000@4",
        "Afkoopsom lijfrente 300@4",
        "Afrekenverplichting saldolijfrente 50@4",
        "Bredeherwaarderingkapitaalverzekering 40@4",
        Plus + "@4",
        "Totaal inkomsten persoonlijke posten 50.390@4",
        "Reisaftrek openbaar vervoer 390@3",
        Plus + "@3",
        "Totaal aftrek persoonlijke posten 390@4",
        Min + "@4",
        "Saldo persoonlijke posten 50.000@4",
        "Totaal inkomsten uit eigen woning -3.000@4",
        "Aftrek wegens geen of een kleine eigenwoningschuld -100@4",
        Plus + "@4",
        "Inkomen uit werk en woning voor persoonsgebonden aftrek 46.900@4",
        "Aftrek giften 500@3",
        "Restant persoonsgebonden aftrek vorig jaar 400@3",
        Plus + "@3",
        "Persoonsgebonden aftrek 900@4",
        Min + "@4",
        "Restant persoonsgebonden aftrek 250@3",
        "Box 1: uw belastbaar inkomen uit werk en woning 46.000@4",
        Streep + "@4",
    };
    EXPECT_EQ(NL([] { DrukBox1(0, 0); }), verwacht);
    // English: item 106 instead of 103 and 104, the extra text lines of rows 25 and 26.
    const Regels en = EN([] { DrukBox1Engels(0, 0); });
    const Regels enVerwacht = {
        "Taxable income box 1",
        "Wages or statutory sick pay 42.000@4",
        "State pension, private pension and other benefits 8.000@4",
        "Lump sum payment annuity 300@4",
        "Other income 60@4",
        Plus + "@4",
        "Personal income 50.390@4",
        "Travel deduction public transport 390@3",
        Plus + "@3",
        "Total deduction personal items 390@4",
        Min + "@4",
        "Balance personal items 50.000@4",
        "Income from home ownership -3.000@4",
        "Deduction due to a non existing or relatively small debt",
        "relating to home ownership -100@4",
        Plus + "@4",
        "Income from employment and home ownership 46.900@4",
        "(before person-related deductions)",
        "Donations to charity organizations 500@3",
        "Remaining part of person-related deductions last year 400@3",
        Plus + "@3",
        "Total of person-related deductions 900@4",
        Min + "@4",
        "Remaining person-related deductions 250@3",
        "Box 1: your taxable income from employment and home ownership 46.000@4",
        Streep + "@4",
    };
    // English separates thousands with a comma.
    Regels enKomma = enVerwacht;
    for (std::string& r : enKomma) std::replace(r.begin(), r.end(), '.', ',');
    EXPECT_TRUE(en == enVerwacht || en == enKomma) << ::testing::PrintToString(en);
}

TEST_F(AanslagTest, Box1GermanLines) {
    T(0, 0, 92) = 8000;
    T(0, 0, 42) = 7000;
    T(0, 0, 94) = 300;
    T(0, 0, 103) = 40;
    T(0, 0, 104) = 50;
    T(0, 0, 106) = 60;
    T(0, 0, 101) = 11;
    T(0, 0, 102) = 22;
    T(0, 0, 424) = 900;
    T(0, 0, 399) = 400;
    T(0, 0, 430) = 0;
    const Regels r = NL([] { DrukBox1Duits(0, 0); });
    const Regels verwacht = {
        "Einkommen Box 1",
        // item 42, not 92; no line for item 94, 103 or 104
        "Renten und dergleichen 7.000@4",
        "Sonstige Eink\xFC" "nfte 60@4",
        // item 101 as the negative personal deduction, item 102 as the refunded premiums
        "Negativer personengebundener Abzug 11@4",
        "Zur\xFC" "ckerhaltene Beitr\xE4ge und dergleichen 22@4",
        "Einkommen aus Arbeit und Wohnung NIHIL@4",
        "Restbetrag des personengebundenen",
        "Abzuges voriger Jahre 400@3",
        Plus + "@3",
        "Personengebundene Abzugsposten 900@4",
        Min + "@4",
        "Box 1: Steuerpflichtiges Einkommen aus Arbeit und Wohnung NIHIL@4",
        Streep + "@4",
    };
    EXPECT_EQ(r, verwacht);
    // The Dutch and English labels of items 101 and 102 are unchanged.
    const Regels nl = NL([] { DrukBox1(0, 0); });
    EXPECT_TRUE(Heeft(nl, "Negatieve persoonsgebonden aftrek 11@4"));
    EXPECT_TRUE(Heeft(nl, "Negatieve uitgaven voor inkomensvoorzieningen 22@4"));
    const Regels en = EN([] { DrukBox1Engels(0, 0); });
    EXPECT_TRUE(Heeft(en, "Negative person-related tax deduction 11@4"));
    EXPECT_TRUE(Heeft(en, "Negative expenses for income provisions 22@4"));
}

TEST_F(AanslagTest, Box1ExemptIncomeAndLosses) {
    T(0, 0, 524) = 1000;
    T(0, 0, 427) = 30000;
    T(0, 0, 401) = 2000;
    T(0, 0, 423) = 0;
    T(0, 0, 430) = 27000;
    const Regels nl = NL([] { DrukBox1(0, 0); });
    const Regels verwacht = {
        "Belastbaar inkomen box 1",
        "30.000@4",
        "Vrijgesteld inkomen 1.000@4",
        Min + "@4",
        "Inkomen uit werk en woning NIHIL@4",
        "Te verrekenen verliezen 2.000@4",
        Min + "@4",
        "Box 1: uw belastbaar inkomen uit werk en woning 27.000@4",
        Streep + "@4",
    };
    EXPECT_EQ(nl, verwacht);
    // English prints a zero income from employment and home as 0, not as the zero text.
    const Regels en = EN([] { DrukBox1Engels(0, 0); });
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
    // The last label is longer than its column and pushes its amount out of it.
    EXPECT_EQ(NL([] { DrukBox2(0, 0); }),
              (Regels{"Belastbaar inkomen box 2", "Box 2: uw belastbaar inkomen uit aanmerkelijk belang 5.000@4",
                      Streep + "@4", "Restant persoonsgebonden aftrek voor aftrek volgend jaar 70"}));
}

TEST_F(AanslagTest, Box2LossRowsTestItem195InDutchAnd196Otherwise) {
    struct Geval {
        Int32 item195, item196, item525;
        bool nl, anders;
    } gevallen[] = {
        {-800, 0, 0, true, false},  // only item 195: Dutch only
        {0, 4000, 0, false, true},   // item 196 only: English and German only
        {0, 0, 300, true, true},     // exempt income: all
        {-800, 4000, 0, true, true},
        {0, 0, 0, false, false},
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
        const Regels en = EN([] { DrukBox2Engels(0, 0); });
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
              (Regels{"Belastbaar inkomen box 2", "Inkomen uit aanmerkelijk belang 5.000@4",
                      "Te verrekenen verliezen uit aanmerkelijk belang -800@4", Min + "@4",
                      "Box 2: uw belastbaar inkomen uit aanmerkelijk belang 4.200@4", Streep + "@4"}));
}

TEST_F(AanslagTest, Box3RemainingDeduction) {
    T(0, 0, 443) = 3000;
    EXPECT_TRUE(NL([] { DrukBox3(0, 0); }).empty());
    T(0, 0, 280) = 3000;
    EXPECT_EQ(NL([] { DrukBox3(0, 0); }),
              (Regels{"Belastbaar inkomen box 3", "Box 3: uw belastbaar inkomen uit sparen en beleggen 3.000@4",
                      Streep + "@4"}));
    T(0, 0, 426) = 500;
    T(0, 0, 443) = 2500;
    T(0, 0, 442) = 0;
    EXPECT_EQ(NL([] { DrukBox3(0, 0); }),
              (Regels{"Belastbaar inkomen box 3", "Voordeel uit sparen en beleggen 3.000@4",
                      "Restant persoonsgebonden aftrek 500@4", Min + "@4",
                      "Box 3: uw belastbaar inkomen uit sparen en beleggen 2.500@4", Streep + "@4"}));
    // What is left after box 3 at K3; German prints a zero income as 0.
    T(0, 0, 426) = 0;
    T(0, 0, 443) = 0;
    T(0, 0, 442) = 120;
    EXPECT_EQ(NL([] { DrukBox3Duits(0, 0); }),
              (Regels{"Steuerpflichtiges Einkommen aus Spar- und Anlageaktivit\xE4ten (box 3)",
                      "Box 3: Steuerpflichtiges Einkommen aus Spar- und Anlageaktivit\xE4ten 0", Streep + "@4",
                      "Restbetrag des personengebundenen Abzuges 120@3"}));
}

// ---- aggregate income

TEST_F(AanslagTest, AggregateIncomeInDutchAndEnglish) {
    T(0, 0, 444) = 46000;
    EXPECT_EQ(NL([] { DrukVerzamelinkomen(0, 0); }), (Regels{"Verzamelinkomen", "Verzamelinkomen 46.000@3"}));
    T(0, 0, 51) = 0;
    T(0, 0, 52) = 2000;
    T(0, 0, 417) = 48000;
    EXPECT_EQ(NL([] { DrukVerzamelinkomen(0, 0); }),
              (Regels{"Verzamelinkomen", "Verzamelinkomen 46.000@3",
                      "Vrijgesteld inkomen vroegere arbeid bij Europese Unie 2.000@3", Plus + "@3",
                      "Verzamelinkomen voor heffingskortingen 48.000@3"}));
    const Regels en = EN([] { DrukVerzamelinkomen(0, 0); });
    ASSERT_EQ(en.size(), 5u);
    EXPECT_EQ(en[0], "Total income");
    EXPECT_EQ(en[2], "Exempt income from former employment at the EU 2,000@3");
    EXPECT_EQ(en[4], "Total income for applicable levy rebate 48,000@3");
}

// ---- the parts through the dispatch

class AanslagDispatch : public AanslagTest {
protected:
    void SetUp() override {
        AanslagTest::SetUp();
        RegistreerDocumentAfdrukken();
    }
    static Regels Onderdeel(int Persoon, uint8_t Soort) {
        return aanslagtest::AanslagTaakRegels([&] { DrukAfdrukOnderdeel(static_cast<uint8_t>(Persoon), Soort); });
    }
};

TEST_F(AanslagDispatch, ThePartsPrintTheComputationOfP) {
    BouwP();
    // Wages 30.000 + 12.000 and a pension of 8.000, nothing deducted: a box-1 income of 50.000.
    const Regels nl = Onderdeel(0, 9);
    for (const char* regel : {"Belastbaar inkomen box 1", "Loon of ziektewetuitkering 42.000@4",
                              "AOW, pensioen en andere uitkeringen 8.000@4",
                              "Box 1: uw belastbaar inkomen uit werk en woning 50.000@4", "Verzamelinkomen"})
        EXPECT_TRUE(Heeft(nl, regel)) << regel;
    const Regels en = Onderdeel(0, 10);
    for (const char* regel : {"Taxable income box 1", "Wages or statutory sick pay 42,000@4",
                              "Box 1: your taxable income from employment and home ownership 50,000@4", "Total income"})
        EXPECT_TRUE(Heeft(en, regel)) << regel;
    EXPECT_FALSE(TaalEngels);
    // German keeps the Dutch notation and has no aggregate income.
    const Regels de = Onderdeel(0, 11);
    for (const char* regel : {"Einkommen Box 1", "Lohn 42.000@4", "Renten und dergleichen 8.000@4",
                              "Box 1: Steuerpflichtiges Einkommen aus Arbeit und Wohnung 50.000@4"})
        EXPECT_TRUE(Heeft(de, regel)) << regel;
    EXPECT_FALSE(Heeft(de, "Verzamelinkomen"));
    EXPECT_FALSE(Bevat(de, "Total income"));
    EXPECT_EQ(Rapportsoort, 0);
}

}  // namespace
