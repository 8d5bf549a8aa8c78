// The division of a couple's personal deductions on returns entered only as an adviser enters them (the Persoon
// screen's fields and choices, the cards typed into the Aangifte screen's card boxes under their column heads):
// the "Aanslagen" screen's split page and its optimisation "Verdelen volgens percentages, optimalisatie..", the
// Giften page's joint column, and the messages as making the send files builds them.
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Verdeling.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "mainwindow/FrmVerdeel.h"
#include "mainwindow/SubfrmAanslagen.h"
#include "mainwindow/tests/AangifteInvoerHulp.h"
#include "platform/qt/tests/ModalDriver.h"
#include "sending/Verzendcontrole.h"
#include "sending/qt/MaakVerzending.h"

namespace {

struct VerdelingInvoerTest : AangifteInvoerTest {
    void TearDown() override {
        WisBewaardeVerdeling();
        AangifteInvoerTest::TearDown();
    }
    // A couple married all year who both left the Netherlands on 1 August 2020 (both on the M form, one Dutch
    // period, which they confirm by the same date), the filer with wages of 3.000 and the partner with 60.000 in
    // their Dutch periods, and her doctor's bill of 10.000 ("Genees- en heelkundige hulp") paid in hers.
    void EchtpaarMetZorgkostenPartner() {
        EchtpaarBeideGeemigreerd();
        Loon(0, 4, "Werkgever", "3000");
        Loon(1, 4, "Gemeente", "60000");
        Kaart("1430.50", 1, 4, {{"Omschrijving", "Ziekenhuis"}, {"Uitgaven", "10000"}});
    }
    TsubfrmAanslagen& Aanslagen(Int32 Pagina) {
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermAanslagen, "", Pagina));
        vq::processMessages();
        auto* A = dynamic_cast<TsubfrmAanslagen*>(Zel->ZoekSubForm(SchermAanslagen));
        EXPECT_NE(A, nullptr);
        return *A;
    }
    static std::string Label(const TCalcLabel* L) { return rt::trim(L->Caption()); }
    // The check before sending, as the main form's "Controle" runs it, finds that no optimisation was made.
    bool GeenOptimalisatie() {
        TWarningList Lijst;
        const THoofdformToc Toc(*Zel);
        ControleerVoorVerzending(Lijst, false, StandaardVerzendControleBron("Jansen", &Toc));
        for (int I = 0; I < Lijst.Count(); ++I)
            if (Lijst.GetWaarschuwing(I).Melding == "Geen automatische optimalisatie uitgevoerd") return true;
        return false;
    }
};

}  // namespace

// The couple is computed together over their one Dutch period (partner state 5): the pair's care costs against
// the pair's threshold income of 63.000, 10.000 - 1.910 = 8.090 (worked by hand, with the couple's tax, in
// calculation/tests/MigratieAftrekTest.cpp), divided as partners all year divide them. Nothing moved: all the
// filer's, of which his 3.000 use 3.000; the couple pays 19.660 - 501 = 19.159. The part typed in her column of
// "Specifieke zorgkosten" goes to her: all 8.090, and the couple pays 16.229, 2.930 less. Her message sends her
// part beside the pair's total; his no part of the care costs.
TEST_F(VerdelingInvoerTest, ACoupleOverOneDutchPeriodMovesThePartToThePartnerOnTheSplitPageAndPaysLess) {
    EchtpaarMetZorgkostenPartner();
    TsubfrmAanslagen& S = Aanslagen(0);
    ASSERT_EQ(PartnerschapStatus, 5);
    ASSERT_TRUE(PaarOverNLDPeriode());
    TKolomGrid* G = S.kgVerdPGA;
    EXPECT_EQ(CelTekst(G, 0, 1), "8.090");
    EXPECT_EQ(CelTekst(G, 2, 1), "8.090");
    EXPECT_EQ(CelTekst(G, 4, 1), "");
    EXPECT_FALSE(G->KolomAlleenLezen(4));
    EXPECT_TRUE(S.btnSysVerd->isEnabled());
    EXPECT_EQ(Label(S.clBelastingWel1), "19.159");

    TypIn(G, 4, 1, "8090");
    EXPECT_EQ(PersoonsItem(0, 6344), 8090);
    EXPECT_EQ(CelTekst(G, 0, 1), "8.090");
    EXPECT_EQ(CelTekst(G, 2, 1), "");
    EXPECT_EQ(CelTekst(G, 4, 1), "8.090");
    EXPECT_EQ(T(2, 1, 363), 8090);
    EXPECT_EQ(T(2, 0, 363), 0);
    EXPECT_EQ(T(2, 0, 659), 0);
    EXPECT_EQ(T(2, 1, 659), 16229);
    EXPECT_EQ(Label(S.clBelastingWel1), "16.229");

    EXPECT_EQ(Feit(1, "ExtraordinaryExpenditureHealthDeductibleAmountPartyFilingTaxReturnPart"), "8090");
    EXPECT_EQ(Feit(1, "ExtraordinaryExpenditureHealthDeductibleTotalAmount"), "8090");
    EXPECT_EQ(Feit(1, "PersonAttachedDeduction"), "8090");
    EXPECT_EQ(Feit(0, "ExtraordinaryExpenditureHealthDeductibleAmountPartyFilingTaxReturnPart"), "");
    EXPECT_EQ(Feit(0, "PersonAttachedDeduction"), "");
}

// "Verdelen volgens percentages, optimalisatie.." opens the split dialog for the same couple; with the care costs
// allowed to change, "Optimaliseer" finds the split that costs the couple least: all 8.090 to her (her share 1000
// per mille), 16.229 to pay; the run is marked done (general code 47 "u"), so that the check before sending no
// longer finds that no optimisation was made, as it did before.
TEST_F(VerdelingInvoerTest, TheOptimisationFindsTheCheapestSplitOfACoupleOverOneDutchPeriod) {
    EchtpaarMetZorgkostenPartner();
    TsubfrmAanslagen& S = Aanslagen(0);
    ASSERT_TRUE(S.btnSysVerd->isEnabled());
    EXPECT_TRUE(GeenOptimalisatie());
    bool Getoond = false;
    Int32 Beste = 0;
    std::string Totaal;
    modaaltest::Tijdens<TfrmVerdeel>(
        [&](TfrmVerdeel& D) {
            Getoond = true;
            // Only the rows the couple divides: the care costs here; the own home, box 2 and the dividend tax
            // stay each person's own.
            EXPECT_TRUE(D.Boxen[0]->isEnabled());
            for (int I : {1, 3, 5}) EXPECT_FALSE(D.Boxen[static_cast<std::size_t>(I)]->isEnabled()) << I;
            QTest::mouseClick(D.Boxen[0], Qt::LeftButton, {}, QPoint(4, D.Boxen[0]->height() / 2));
            vq::processMessages();
            EXPECT_EQ(AlgemeneCode(11041), "j");
            D.TrackBar1->setValue(0);
            QTest::mouseClick(D.btnVerdeel, Qt::LeftButton);
            vq::processMessages();
            Beste = D.BesteTotaal;
            Totaal = Label(D.clTotBelasting1);
            QTest::mouseClick(D.bbTerug, Qt::LeftButton);
        },
        vq::mr::Ok, 1000);
    QTest::mouseClick(S.btnSysVerd, Qt::LeftButton, {}, QPoint(4, S.btnSysVerd->height() / 2));
    vq::processMessages();
    ASSERT_TRUE(Getoond);
    EXPECT_EQ(Beste, 16229);
    EXPECT_EQ(Totaal, "16.229");
    EXPECT_EQ(PersoonsItem(0, 6344), 8090);
    EXPECT_EQ(PersoonsItem(0, 6334), 1000);
    EXPECT_EQ(AlgemeneCode(11047), "u");
    EXPECT_FALSE(GeenOptimalisatie());
    RekenAllesDoor();
    EXPECT_EQ(T(2, 1, 363), 8090);
    EXPECT_EQ(T(2, 0, 659) + T(2, 1, 659), 16229);
}

// The filer on the P form, the partner on the M form, married all year: they do not both qualify and are computed
// each on his own (partner state 5), the filer over the year, the partner over her Dutch period. The filer's wages
// of 45.000 and his gift of 1.000 to a church: 1.000 - 1 % of 45.000 = 550, the deduction of his return, his message
// and his report (computed together over the year it would be 1.000 - 1 % of 70.000 = 300, which no return takes);
// her wages of 25.000 in her Dutch period and no gifts. The Giften page's joint column shows the pair's figures of
// the variant the return is computed in, the sums of each person's: gifts 1.000, deduction 550, and no pair's
// threshold.
TEST_F(VerdelingInvoerTest, TheGiftsPageJointColumnOfAPartnerOnThePAndOneOnTheMFormIsTheSumOfTheirOwn) {
    Begin();
    Personalia(0, 'p');
    Klik(1, "NlHeelJaarGEhuwd");
    Personalia(1, 'm');
    ASSERT_TRUE(PersoonsgegevensCompleet);
    Buitenland(1, 'n');
    Emigratie(1);
    Loon(0, 0, "Werkgever", "45000");
    Loon(1, 4, "Gemeente", "25000");
    Kaart("1471.00", 0, 0, {{"Omschrijving", "Kerk"}, {"Gift", "1000"}});
    TSubFrmDoos& D = AangifteScherm("1448.00");
    vq::processMessages();
    ASSERT_EQ(PartnerschapStatus, 5);
    ASSERT_EQ(BerekeningsVariant[0], 0);
    ASSERT_EQ(BerekeningsVariant[1], 2);
    const auto Getoond = [&D](const char* Naam) {
        auto* L = D.findChild<TCalcLabel*>(Naam);
        return L ? rt::trim(L->Caption()) : AnsiString("(none)");
    };
    EXPECT_EQ(Getoond("clAftrekGiftenA"), "550");
    EXPECT_EQ(Getoond("clAftrekGiftenE"), "");
    EXPECT_EQ(Getoond("clAftrekGiftenSam"), "550");
    EXPECT_EQ(Getoond("clGewoonOverigSam"), "1.000");
    EXPECT_EQ(Getoond("clTotaalGewoonSam"), "1.000");
    EXPECT_EQ(Getoond("clDrempelGiftenSam"), "");
    EXPECT_EQ(T(0, 0, 392), 550);
    EXPECT_EQ(Feit(0, "GiftsBalanceDeductibleTotalPartyFilingTaxReturn"), "550");
}

// Erasing the part typed in her column of "Specifieke zorgkosten" as one erases a text: a click in the cell, Ctrl+A
// (which selects the cell's text, as in any text field), BackSpace and Return. The care costs go back to him and
// the couple pays 19.159 again, as before the split (see above).
TEST_F(VerdelingInvoerTest, APartTypedOnTheSplitPageIsErasedBySelectingItAndBackSpace) {
    EchtpaarMetZorgkostenPartner();
    TsubfrmAanslagen& S = Aanslagen(0);
    TKolomGrid* G = S.kgVerdPGA;
    TypIn(G, 4, 1, "8090");
    ASSERT_EQ(PersoonsItem(0, 6344), 8090);
    ASSERT_EQ(Label(S.clBelastingWel1), "16.229");
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, G->CellRect(4, 1 + G->FixedRows()).center());
    vq::processMessages();
    ASSERT_EQ(std::make_pair(G->Kolom(), G->Rij() - G->FixedRows()), std::make_pair(4, 1));
    G->InplaceEditor()->deselect();
    const vqtest::UnexpectedModal Venster;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    vq::processMessages();
    EXPECT_FALSE(Venster.shown());
    EXPECT_EQ(G->InplaceEditor()->selectedText(), "8090");
    for (const Qt::Key T : {Qt::Key_Backspace, Qt::Key_Return}) {
        QWidget* W = QApplication::focusWidget();
        ASSERT_NE(W, nullptr);
        QTest::keyClick(W, T);
        vq::processMessages();
    }
    EXPECT_EQ(PersoonsItem(0, 6344), 0);
    EXPECT_EQ(CelTekst(G, 4, 1), "");
    EXPECT_EQ(CelTekst(G, 2, 1), "8.090");
    EXPECT_EQ(Label(S.clBelastingWel1), "19.159");
}

// A figure of a card typed anew as in any text field: a click in the amount of her care-cost card, Ctrl+A,
// BackSpace, 7000 and Return. The card holds 7.000 (where Ctrl+A opened "Bewerken meerdere cellen", BackSpace
// emptied the card from there and the 7000 typed next was lost); the pair's deductible care costs are
// 7.000 - 1.910 = 5.090 (the threshold worked above), all the filer's on the split page.
TEST_F(VerdelingInvoerTest, AFigureOfACardIsTypedAnewAfterCtrlAAsInAnyTextField) {
    EchtpaarMetZorgkostenPartner();
    TKolomGrid& G = Kaarten("1430.50", 1, 4);
    const Int32 K = KolomMetKop(G, "Uitgaven");
    ASSERT_GE(K, 0);
    ASSERT_EQ(CelTekst(&G, K, 0), "10.000");
    QTest::mouseClick(G.viewport(), Qt::LeftButton, {}, G.CellRect(K, G.FixedRows()).center());
    vq::processMessages();
    ASSERT_EQ(std::make_pair(G.Kolom(), G.Rij() - G.FixedRows()), std::make_pair(K, 0));
    const vqtest::UnexpectedModal Venster;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    vq::processMessages();
    for (const Qt::Key T : {Qt::Key_Backspace, Qt::Key_7, Qt::Key_0, Qt::Key_0, Qt::Key_0, Qt::Key_Return}) {
        QWidget* W = QApplication::focusWidget();
        ASSERT_NE(W, nullptr);
        QTest::keyClick(W, T);
        vq::processMessages();
    }
    EXPECT_FALSE(Venster.shown());
    EXPECT_EQ(CelTekst(&G, K, 0), "7.000");
    TsubfrmAanslagen& S = Aanslagen(0);
    EXPECT_EQ(CelTekst(S.kgVerdPGA, 0, 1), "5.090");
}
