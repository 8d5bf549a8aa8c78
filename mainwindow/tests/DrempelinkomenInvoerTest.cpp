// The threshold income of migrants on returns entered only as an adviser enters them (the Persoon screen's fields
// and choices, the cards typed into the Aangifte screen's card boxes under their column heads, the world-income
// pages and the split page of the "Aanslagen" screen): one threshold income per person, the one his care costs
// and gifts were worked against, in the computation, the pages, the report, the return form, the input printout,
// the "Overzicht" and the messages as making the send files builds them.
#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/Verdeling.h"
#include "documents/Documentafdrukken.h"
#include "documents/tests/DrempelBlokken.h"
#include "framework/VitLabel.h"
#include "mainwindow/FrmTussenstand.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubfrmAanslagen.h"
#include "mainwindow/tests/AangifteInvoerHulp.h"
#include "print/AfdrukOnderdelen.h"
#include "print/InvoerAangifte.h"
#include "print/capture/AfdrukOpvang.h"
#include "print/tests/AfdrukGolden.h"

namespace {

using afdrukgolden::Vanaf;

// The lines of a printout's list that are the label followed by one amount ("Drempelinkomen 45.399").
std::vector<std::string> RegelsMetBedrag(const std::vector<std::string>& Lijst, const std::string& Label) {
    std::vector<std::string> R;
    for (const std::string& L : Lijst)
        if (L.rfind(Label + " ", 0) == 0 && L.find_first_not_of("0123456789.-", Label.size() + 1) == std::string::npos)
            R.push_back(L);
    return R;
}

struct DrempelinkomenInvoerTest : AangifteInvoerTest {
    void TearDown() override {
        WisBewaardeVerdeling();
        // The next test meets no flag of these migrants (the "Overzicht" shows its columns by them): the return
        // emptied and recalculated while its tables stand.
        WisAangifteGegevens();
        HerberekenAangifte();
        AangifteInvoerTest::TearDown();
    }
    // A printed part of the person (1 the input printout, 4 the return form, 8 the report, 9 the tax computation)
    // as the print dispatch prints it: its visible lines, blanks run together, each rule as [+] or [-].
    static std::vector<std::string> Afdruk(int Persoon, std::uint8_t Soort) {
        RegistreerInvoerAfdrukken();
        RegistreerDocumentAfdrukken();
        return afdrukgolden::Lijst(VangTaak([&] { DrukAfdrukOnderdeel(static_cast<std::uint8_t>(Persoon), Soort); }));
    }
    TsubfrmAanslagen& Aanslagen(Int32 Pagina) {
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermAanslagen, "", Pagina));
        vq::processMessages();
        auto* A = dynamic_cast<TsubfrmAanslagen*>(Zel->ZoekSubForm(SchermAanslagen));
        EXPECT_NE(A, nullptr);
        return *A;
    }
    static std::string Getoond(const QWidget& W, const char* Naam) {
        auto* L = W.findChild<TCalcLabel*>(Naam);
        return L ? std::string(rt::trim(L->Caption())) : std::string("(none)");
    }
    // The married couple who both left the Netherlands on 1 August 2020 (both on the M form, one Dutch period,
    // which they confirm by the same date), wages of 45.000 and 25.000 in their Dutch periods, savings of 100.000
    // on the filer's bank account on 1 January, his ordinary gift of 2.000 to a charity and his hospital bill of
    // 3.000 ("Genees- en heelkundige hulp") in his Dutch period.
    void EchtpaarMetSpaargeld() {
        EchtpaarBeideGeemigreerd();
        Loon(0, 4, "Werkgever", "45000");
        Loon(1, 4, "Gemeente", "25000");
        Kaart("3010.00", 0, 0, {{"Omschrijving", "Spaarrekening"}, {"01/01", "100000"}});
        Kaart("1471.00", 0, 4, {{"Omschrijving", "Stichting Goede Doelen"}, {"Gift", "2000"}});
        Kaart("1430.50", 0, 4, {{"Omschrijving", "Ziekenhuis"}, {"Uitgaven", "3000"}});
        Aanslagen(0);  // the last card left, as the adviser goes on to the assessment
    }
};

}  // namespace

// The couple is computed together over their one Dutch period (partner state 5). By hand (the figures also in
// calculation/tests/MigratieAftrekTest.cpp): box 3 of the pair over the Dutch period, 100.000 less the pair's
// tax-free capital of 61.692 = 38.308, all the filer's, in the first bracket: 67 %, 25.666, at 0,07 % = 17 and
// 12.642 at 5,28 % = 667, 684 for the year; over the 7 months January to July 684 x 7 / 12 = 399 (months count, not
// days: the day the Dutch period ends on moves no figure of this test). The pair's threshold income 45.000 +
// 25.000 + 399 = 70.399: care-cost threshold 1,65 % of 41.765 = 689 plus 5,75 % of 28.634 = 1.646, 2.335,
// deductible 3.000 - 2.335 = 665; gift threshold 1 % = 703, deductible 2.000 - 703 = 1.297; both the filer's, as
// nothing is moved on the split page. His threshold income, the one his message sends, is his part of the pair's:
// box 1 45.000 and box 3 399, 45.399; hers 25.000.
// Half of the box-3 base moved to her on the split page ("Deel van grondslag naar partner", 19.154): each has a
// base of 19.154, 67 %, 12.833, at 0,07 % = 8 and 6.321 at 5,28 % = 333, 341 for the year, 198 over the 7 months;
// his threshold income 45.198, hers 25.198, the pair's 70.396; threshold 689 + 5,75 % of 28.631 = 1.646, 2.335,
// and 1 % = 703: the deductions stay 665 and 1.297.
TEST_F(DrempelinkomenInvoerTest, ACoupleOverOneDutchPeriodKeepsItsSavingsInTheThresholdIncomeEverywhere) {
    EchtpaarMetSpaargeld();
    ASSERT_EQ(PartnerschapStatus, 5);
    ASSERT_TRUE(PaarOverNLDPeriode());
    // The computation.
    EXPECT_EQ(T(1, 6, 420), 70399);
    EXPECT_EQ(T(1, 6, 362), 2335);
    EXPECT_EQ(T(1, 6, 388), 703);
    EXPECT_EQ(T(2, 0, 363), 665);
    EXPECT_EQ(T(2, 0, 392), 1297);
    EXPECT_EQ(T(2, 0, 427), 45000 - 665 - 1297);
    // The Giften page's joint column: the pair's threshold and deduction.
    TSubFrmDoos& Giften = AangifteScherm("1448.00");
    vq::processMessages();
    EXPECT_EQ(Getoond(Giften, "clDrempelGiftenSam"), "703");
    EXPECT_EQ(Getoond(Giften, "clAftrekGiftenSam"), "1.297");
    // The split page: the pair's care costs and gifts the couple divides.
    TsubfrmAanslagen& S = Aanslagen(0);
    EXPECT_EQ(CelTekst(S.kgVerdPGA, 0, 1), "665");
    EXPECT_EQ(CelTekst(S.kgVerdPGA, 0, 4), "1.297");
    // The report of the filer: the pair's computation over their Dutch period.
    const std::vector<std::string> Rapport = Afdruk(0, 8);
    EXPECT_EQ(RegelsMetBedrag(Rapport, "Drempelinkomen uitgaven zorgkosten"),
              std::vector<std::string>{"Drempelinkomen uitgaven zorgkosten 70.399"});
    EXPECT_EQ(Vanaf(Rapport, "Drempelinkomen uitgaven zorgkosten", 4),
              (std::vector<std::string>{"Drempelinkomen uitgaven zorgkosten 70.399",
                                        "Drempel (1,65% van inkomen tot 41.765 en 5,75% daarboven) 2.335", "[-]",
                                        "Aftrek specifieke zorgkosten 665"}));
    EXPECT_EQ(Vanaf(Rapport, "Drempel giften", 1), std::vector<std::string>{"Drempel giften 1% van 70.399 703"});
    EXPECT_EQ(RegelsMetBedrag(Rapport, "Aftrekbaar bedrag gewone giften"),
              std::vector<std::string>{"Aftrekbaar bedrag gewone giften 1.297"});
    // The messages: each person's threshold income adds up from the income the message sends, and the two make the
    // pair's.
    EXPECT_EQ(Feit(0, "IncomeThresholdTaxpayer"), "45399");
    EXPECT_EQ(Feit(0, "IncomeBeforePersonAttachedDeductionBox1"), "45000");
    EXPECT_EQ(Feit(0, "IncomeBeforePersonAttachedDeductionBox3"), "399");
    EXPECT_EQ(Feit(0, "IncomeBeforePersonAttachedDeductionBox2"), "");
    EXPECT_EQ(Feit(0, "ExtraordinaryExpenditureHealthDeductibleTotalAmount"), "665");
    EXPECT_EQ(Feit(0, "GiftsBalanceDeductibleTotalPartyFilingTaxReturn"), "1297");
    EXPECT_EQ(Feit(1, "IncomeThresholdTaxpayer"), "25000");
    EXPECT_EQ(Feit(1, "IncomeBeforePersonAttachedDeductionBox1"), "25000");
    EXPECT_EQ(Feit(1, "IncomeBeforePersonAttachedDeductionBox3"), "");

    // Half of the base to her on the split page of box 3.
    TsubfrmAanslagen& B = Aanslagen(2);
    auto* Deel = B.findChild<TKolomGrid*>("kgDeelGrondslagPartner");
    ASSERT_NE(Deel, nullptr);
    ASSERT_TRUE(Deel->isVisibleTo(&B));
    TypIn(Deel, 0, 0, "19154");
    EXPECT_EQ(PersoonsItem(0, 6327), 19154);
    EXPECT_EQ(T(1, 6, 420), 70396);
    EXPECT_EQ(Feit(0, "IncomeThresholdTaxpayer"), "45198");
    EXPECT_EQ(Feit(0, "IncomeBeforePersonAttachedDeductionBox1"), "45000");
    EXPECT_EQ(Feit(0, "IncomeBeforePersonAttachedDeductionBox3"), "198");
    EXPECT_EQ(Feit(1, "IncomeThresholdTaxpayer"), "25198");
    EXPECT_EQ(Feit(1, "IncomeBeforePersonAttachedDeductionBox1"), "25000");
    EXPECT_EQ(Feit(1, "IncomeBeforePersonAttachedDeductionBox3"), "198");
    EXPECT_EQ(Feit(0, "ExtraordinaryExpenditureHealthDeductibleTotalAmount"), "665");
    EXPECT_EQ(Feit(0, "GiftsBalanceDeductibleTotalPartyFilingTaxReturn"), "1297");
    EXPECT_EQ(RegelsMetBedrag(Afdruk(0, 8), "Drempelinkomen uitgaven zorgkosten"),
              std::vector<std::string>{"Drempelinkomen uitgaven zorgkosten 70.396"});
}

// An emigrant of 1 August 2020 who does not ask to qualify: wages of 30.000 in his Dutch period and 12.000 from
// the same employer after it (the foreign-period tab), an ordinary gift of 1.000 in his Dutch period, and wages
// of 5.000 earned abroad, typed in the rest column of "Loon uit buitenland, tegenwoordige arbeid" on the first
// world-income page, so that his world income is specified on the form. He is computed over his Dutch period: his
// gift is worked against its threshold income of 30.000 (1 % = 300, deductible 700), which his message sends and
// his report prints. The return form's threshold computation is the world computation's: income 30.000 + 12.000
// + 5.000 = 47.000, its own threshold income, which the lines above the rule make, stands as the world threshold
// income; less his deduction of 700 its aggregate income, the world collective income, is 46.300; the form gives
// the one threshold income,
// 30.000, below it. The input printout's lines are the year's (box 1
// 42.000), whose total stands as the income before the deductions, and the threshold income 30.000 below it. The
// "Overzicht" (Alt+F1) shows 30.000 in the column of the computation the return takes for him, "Zonder keuze
// binnenl.bel.plicht." (None of these figures depends on the day count of the periods.)
TEST_F(DrempelinkomenInvoerTest, AMigrantWhoDoesNotQualifyHasOneThresholdIncomeOnTheFormTheOverviewAndTheInputPrintout) {
    Alleenstaande('m');
    Buitenland(0, 'n');
    Emigratie(0);
    Loon(0, 4, "Werkgever", "30000");
    Loon(0, 0, "Werkgever", "12000");
    Kaart("1471.00", 0, 4, {{"Omschrijving", "Stichting Goede Doelen"}, {"Gift", "1000"}});
    // The row of foreign wages and the rest column of the first world-income page ("Wereld/PH 1").
    constexpr Int32 RijLoonBuitenland = 5, KolomRest = 2;
    TsubfrmAanslagen& W = Aanslagen(16);
    TypIn(W.KgWereld[0], KolomRest, RijLoonBuitenland, "5000");
    ASSERT_FALSE(IsKwalificerend[0]);
    ASSERT_EQ(BerekeningsVariant[0], 2);
    EXPECT_EQ(Drempelinkomen(0), 30000);
    EXPECT_EQ(T(2, 0, 392), 700);
    EXPECT_EQ(Feit(0, "IncomeThresholdTaxpayer"), "30000");

    const std::vector<std::string> Formulier = Afdruk(0, 4);
    const auto Blokken = drempelblokken::Blokken(Formulier);
    ASSERT_EQ(Blokken.size(), 1u);
    EXPECT_EQ(Blokken[0], (std::vector<std::string>{"Inkomen voor percentageberekening 47.000", "[+]",
                                                    "Werelddrempelinkomen 47.000", "Persoonsgebonden aftrek -700",
                                                    "[-]", "Wereldverzamelinkomen 46.300", "Drempelinkomen 30.000"}));
    EXPECT_EQ(drempelblokken::Fouten(Blokken[0]), std::vector<std::string>{});
    EXPECT_EQ(RegelsMetBedrag(Formulier, "Drempelinkomen"), std::vector<std::string>{"Drempelinkomen 30.000"});

    const std::vector<std::string> Invoer = Afdruk(0, 1);
    EXPECT_EQ(Vanaf(Invoer, "Box 1", 6),
              (std::vector<std::string>{"Box 1 42.000 -700 41.300", "Box 3", "Box 2", "[+]",
                                        "Inkomen voor aftrek 42.000", "Drempelinkomen 30.000"}));

    bool Gezien = false;
    modaaltest::Tijdens<TFrmTussenstand>([&](TFrmTussenstand& D) {
        Gezien = true;
        for (const TFrmTussenstand::TRij& R : D.Rijen) {
            if (rt::trim(R.Kop->Caption()) != "Drempelinkomen") continue;
            EXPECT_EQ(rt::trim(R.Bedrag[2]->Caption()), "30.000");
            EXPECT_TRUE(R.Bedrag[2]->isVisibleTo(&D));
        }
    });
    QWidget* Focus = QApplication::focusWidget();
    QTest::keyClick(Focus ? Focus : static_cast<QWidget*>(Zel.get()), Qt::Key_F1, Qt::AltModifier);
    vq::processMessages();
    EXPECT_TRUE(Gezien);
}

// A couple married all year who both left on 1 August 2020 and both ask to be treated as resident taxpayers (and
// qualify, all their income being Dutch): wages of 45.000 and 25.000 in their Dutch periods and savings of 100.000
// on the partner's bank account. Qualifying together they are computed over the whole year (variant 1), box 3 of
// the pair divided as nothing is moved on the split page: all the filer's. By hand: the pair's base over the Dutch
// period 100.000 - 61.692 = 38.308, 684 for the year (as in the couple above), 399 over its 7 months; the partner
// alone (one tax-free capital) 100.000 - 30.846 = 69.154, 67 %, 46.333, at 0,07 % = 32 and 22.821 at 5,28 % =
// 1.204, 1.236 for the year, 721 over the 7 months and the other 515 of the world income outside it. The world
// computation takes each person's own box 3: the filer's 45.000, the partner's 25.000 + 1.236 = 26.236; their
// threshold incomes, as the messages send them: the filer's 45.000 + 399 = 45.399, the partner's 25.000 + the
// world correction 515 = 25.515. Each form's threshold computation of the person and of the partner adds up to the
// world computation's own figure, which stands as the world threshold income (its collective income as the world
// collective income), and gives the one threshold income below it.
TEST_F(DrempelinkomenInvoerTest, TheMFormsThresholdComputationOfAQualifyingCoupleWithSavingsAddsUp) {
    EchtpaarBeideGeemigreerd();
    Kies(4, "RgBinBelPlichtAaang", 'j');
    Kies(4, "RgBinBelPlichtEcht", 'j');
    Loon(0, 4, "Werkgever", "45000");
    Loon(1, 4, "Gemeente", "25000");
    Kaart("3010.00", 1, 0, {{"Omschrijving", "Spaarrekening"}, {"01/01", "100000"}});
    Aanslagen(0);
    ASSERT_TRUE(IsKwalificerend[0] && IsKwalificerend[1]);
    ASSERT_EQ(BerekeningsVariant[0], 1);
    EXPECT_EQ(Drempelinkomen(0), 45399);
    EXPECT_EQ(Drempelinkomen(1), 25515);
    EXPECT_EQ(Feit(0, "IncomeThresholdTaxpayer"), "45399");
    EXPECT_EQ(Feit(1, "IncomeThresholdTaxpayer"), "25515");
    const struct {
        int Persoon;
        std::vector<std::string> Eigen, Partner;
    } Formulieren[] = {
        {0,
         {"Inkomen voor percentageberekening 45.000", "[+]", "Werelddrempelinkomen 45.000", "Wereldverzamelinkomen 45.000",
          "Drempelinkomen 45.399"},
         {"Inkomen voor percentageberekening 26.236", "[+]", "Werelddrempelinkomen partner 26.236",
          "Wereldverzamelinkomen partner 26.236", "Drempelinkomen partner 25.515"}},
        {1,
         {"Inkomen voor percentageberekening 26.236", "[+]", "Werelddrempelinkomen 26.236", "Wereldverzamelinkomen 26.236",
          "Drempelinkomen 25.515"},
         {"Inkomen voor percentageberekening 45.000", "[+]", "Werelddrempelinkomen partner 45.000",
          "Wereldverzamelinkomen partner 45.000", "Drempelinkomen partner 45.399"}},
    };
    for (const auto& F : Formulieren) {
        SCOPED_TRACE(F.Persoon);
        const std::vector<std::string> Formulier = Afdruk(F.Persoon, 4);
        const auto Blokken = drempelblokken::Blokken(Formulier);
        ASSERT_EQ(Blokken.size(), 2u);
        EXPECT_EQ(Blokken[0], F.Eigen);
        EXPECT_EQ(Blokken[1], F.Partner);
        for (const auto& B : Blokken) EXPECT_EQ(drempelblokken::Fouten(B), std::vector<std::string>{});
        EXPECT_EQ(RegelsMetBedrag(Formulier, "Drempelinkomen").size(), 1u);
    }
}
