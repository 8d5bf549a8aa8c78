// The Aangifte screen's pages of income, annuity premiums and business profit, driven through their
// widgets on the product's main form: the page rules, the parcel record, the person columns and typed
// values that survive the update cycle and the full recalculation.
#include <QFontMetrics>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <regex>
#include <set>
#include <vector>

#include "calculation/Herberekening.h"
#include "calculation/Jaartabellen.h"
#include "calculation/Lijfrente.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "calculation/VolgendJaar.h"
#include "calculation/tests/Proefaangiften.h"
#include "framework/KolSGrid32.h"
#include "framework/VitEtiket.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/SubFrmDoosInkomen.h"
#include "mainwindow/SubFrmDoosKoppeling.h"
#include "mainwindow/SubfrmInd2003.h"
#include "mainwindow/ZelHoofdForm.h"
#include "mainwindow/tests/PaginaControle.h"
#include "mainwindow/tests/SubFrmDoosHulp.h"
#include "print/AfdrukEngine.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Specificaties.h"
#include "print/KaartenVanCode.h"
#include "print/Rubriekprinters.h"
#include "print/capture/AfdrukOpvang.h"
#include "print/capture/NepApparaten.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

namespace {

struct SubFrmDoosInkomenTest : AangifteSchermTest {
    void TearDown() override {
        AlgemeneCode(11036).clear();
        AangifteSchermTest::TearDown();
    }
    // A filer married the whole year (situation 1) to a partner: the recalculation finds a fiscal partner.
    static void GetrouwdMetPartner() {
        PersoonsTekst(0, 10027) = "01011970";
        PersoonsTekst(1, 10027) = "01011972";
        AlgemeneCode(11036) = "1";
        HerberekenAangifte();
    }
    QWidget* Blad(const char* Code) const { return S->RubriekPagina(Code); }
    template <class T = QWidget>
    T* Op(const char* Code, const char* Naam) const {
        QWidget* B = Blad(Code);
        T* W = B ? B->findChild<T*>(Naam) : nullptr;
        EXPECT_NE(W, nullptr) << Code << " " << Naam;
        return W;
    }
    // Chooses in a radio group by its key character, as the user does.
    static void Kies(TVitCustomRadioGroup* G, char Teken) {
        ASSERT_NE(G, nullptr);
        G->setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        QTest::keyClick(QApplication::focusWidget(), Teken);
        vq::processMessages();
    }
    // Types into a cell of a grid and leaves it with Return.
    // With Vervang the cell's text is selected first (Ctrl+A), so that what is typed replaces it.
    static void TypIn(TKolomGrid* G, const char* Tekst, Int32 Kolom = 0, Int32 Rij = 0, bool Vervang = false) {
        ASSERT_NE(G, nullptr);
        G->setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        G->GaNaarCel(Kolom, Rij);
        vq::processMessages();
        Int32 K = -1, R = -1;
        G->GeefCel(K, R);
        EXPECT_EQ(K, Kolom);
        EXPECT_EQ(R, Rij);
        if (Vervang) QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        for (const char* C = Tekst; *C; ++C) QTest::keyClick(QApplication::focusWidget(), *C);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        vq::processMessages();
    }
    static std::string Tekst(QLabel* L) { return L ? vq::ansi(L->text()) : std::string("?"); }
    // Whether a control of the shown page is shown (its own flag; the page itself is shown).
    bool Getoond(const char* Code, const char* Naam) const {
        QWidget* W = Op(Code, Naam);
        return W && !W->isHidden();
    }
    bool Aan(const char* Code, const char* Naam) const {
        QWidget* W = Op(Code, Naam);
        return W && W->isEnabled();
    }
    // The Aangifte screen at the page of that code with the return's data as they stand (a return just opened),
    // in the active window, where the keys go.
    void Naar(const char* Code) {
        Zel->activateWindow();
        (void)QTest::qWaitForWindowActive(Zel.get());  // only waited for: the keys below judge it
        ASSERT_TRUE(Zel->ActiveerSubForm(SchermAangifte, "", 0));
        S = dynamic_cast<TSubFrmDoos*>(Zel->ZoekSubForm(SchermAangifte));
        ASSERT_NE(S, nullptr);
        Ga(Code);
    }
    // A complete filer's return with wages (card "0110.00", column 3) at "0601.00", recalculated as the card box
    // recalculates: by leaving the page.
    TZelHoofdForm& Op0601MetLoon(Int32 Loon) {
        TZelHoofdForm& H = StartMetCompletePersoon();
        Open("0601.00");
        Naar("0601.00");
        proefaangiften::ProefKaart("0110.00", "A", {{3, Loon}}, "Werkgever");
        Ga("0600.00");
        Ga("0601.00");
        return H;
    }
    // The amount an amount label or a one-cell grid of the page shows, its digits, points and minus only (no
    // currency sign); empty for an amount shown as nothing.
    std::string BedragOp(const char* Code, const char* Naam) const {
        QWidget* W = Op(Code, Naam);
        std::string Tekst = "?";
        if (auto* L = dynamic_cast<TCalcLabel*>(W)) Tekst = vq::ansi(L->text());
        if (auto* G = dynamic_cast<TKolomGrid*>(W)) Tekst = G->GetCel(0, G->FixedRows());
        std::string Bedrag;
        for (char C : Tekst)
            if ((C >= '0' && C <= '9') || C == '.' || C == '-' || C == '?') Bedrag += C;
        return Bedrag;
    }
};

// ---- "0500.00"

// The request for the special 45 % rate on a lump-sum annuity settlement: the filer's answer holds for both
// persons, so the partner's column shows it, greyed, and the box-1 tax of both takes it; a "n" the partner's own
// code holds from before shows nowhere.
TEST_F(SubFrmDoosInkomenTest, TheSpecialRateAnswerOfTheFilerShowsInBothColumns) {
    GetrouwdMetPartner();
    PersoonsCode(1, 12118) = "n";
    Open("0500.00");
    auto* Partner = Op<TVitRadioGroup>("0500.00", "ErgBijzTarE");
    ASSERT_NE(Partner, nullptr);
    EXPECT_FALSE(Aan("0500.00", "ErgBijzTarE"));
    EXPECT_EQ(Partner->ItemIndex(), -1);
    Kies(Op<TVitRadioGroup>("0500.00", "ErgBijzTarA"), 'j');
    EXPECT_EQ(PersoonsCode(0, 12118), "j");
    EXPECT_EQ(Partner->ItemIndex(), 1);
    EXPECT_FALSE(Aan("0500.00", "ErgBijzTarE"));
    S->HerberekenScherm();
    EXPECT_TRUE(ToptariefVlag[0]);
    EXPECT_TRUE(ToptariefVlag[1]);
    Kies(Op<TVitRadioGroup>("0500.00", "ErgBijzTarA"), 'n');
    EXPECT_EQ(Partner->ItemIndex(), 0);
    S->HerberekenScherm();
    EXPECT_FALSE(ToptariefVlag[1]);
}

// ---- "0970.00"

TEST_F(SubFrmDoosInkomenTest, TheHoursCriterionEnablesTheFifteenDeductionControls) {
    Open("0970.00");
    const std::array<const char*, 15> Vijftien{
        "LWinstZA",   "LStartersAF",       "ergStartAf",      "LafSO",  "ergSO", "LMWU",
        "kgUrenMee",  "LwinstMA",          "clWinstMee",      "LminMA", "LisMA", "kgWinstCorrM",
        "LWinstCorr", "clWinstZelfnaCorr", "clWinstMeeNaCorr"};
    for (const char* N : Vijftien) EXPECT_FALSE(Aan("0970.00", N)) << N;
    Kies(Op<TVitRadioGroup>("0970.00", "ergUrenKrit"), 'j');
    EXPECT_EQ(PersoonsCode(0, 12050), "j");
    int Actief = 0;
    for (const char* N : Vijftien) Actief += Aan("0970.00", N);
    EXPECT_EQ(Actief, 15);
    Kies(Op<TVitRadioGroup>("0970.00", "ergUrenKrit"), 'n');
    for (const char* N : Vijftien) EXPECT_FALSE(Aan("0970.00", N)) << N;
}

TEST_F(SubFrmDoosInkomenTest, TheResearchOverruleShowsForYesAndStarterWithTheHoursCriterion) {
    Open("0970.00");
    struct Geval {
        char Uren, SO;
        bool Getoond;
    };
    for (const Geval& G :
         {Geval{'j', 's', true}, Geval{'j', 'j', true}, Geval{'j', 'n', false}, Geval{'n', 's', false}}) {
        SCOPED_TRACE(std::string(1, G.Uren) + G.SO);
        Kies(Op<TVitRadioGroup>("0970.00", "ergUrenKrit"), G.Uren);
        PersoonsCode(0, 12022) = std::string(1, G.SO);
        S->HerstelStatus();
        vq::processMessages();
        EXPECT_EQ(Getoond("0970.00", "kgSO"), G.Getoond);
        EXPECT_EQ(Getoond("0970.00", "LOverruleSO"), G.Getoond);
    }
    // Typed through the group as well.
    Kies(Op<TVitRadioGroup>("0970.00", "ergUrenKrit"), 'j');
    Kies(Op<TVitRadioGroup>("0970.00", "ergSO"), 's');
    EXPECT_EQ(PersoonsCode(0, 12022), "s");
    EXPECT_TRUE(Getoond("0970.00", "kgSO"));
}

TEST_F(SubFrmDoosInkomenTest, AnEarlierCessationDeductionIsEnteredOnlyWithTheCessationAnswered) {
    Open("0970.00");
    for (const auto& [Code, Aan_] : std::vector<std::pair<const char*, bool>>{{"", false}, {"n", false}, {"j", true}}) {
        PersoonsCode(0, 12051) = Code;
        S->HerstelStatus();
        vq::processMessages();
        EXPECT_EQ(Aan("0970.00", "kgStkAfVrgdJrn"), Aan_) << Code;
        EXPECT_EQ(Aan("0970.00", "LStakingsafVJ"), Aan_) << Code;
    }
}

TEST_F(SubFrmDoosInkomenTest, ALetterOutsideAGroupsSetShowsNoChoice) {
    PersoonsgegevensCompleet = true;
    Open("0970.00");
    PersoonsCode(0, 12022) = "q";
    PersoonsCode(0, 12050) = "j";
    S->HerstelStatus();
    vq::processMessages();
    EXPECT_EQ(Op<TVitRadioGroup>("0970.00", "ergSO")->ItemIndex(), -1);
    EXPECT_EQ(Op<TVitRadioGroup>("0970.00", "ergUrenKrit")->ItemIndex(), 1);
}

// A sole trader's entrepreneur deduction and SME exemption on "0970.00" after each answer to "Voldoet aan
// urencriterium?" are the figures the profit overview "0800.00" shows, without leaving the page first.
// The profit: withdrawals of 38,100 in cash (card "0814.00", column 2) and no capital, so the capital comparison
// gives 0 - 0 + 38,100 - 0 = 38,100. The filer was born in 1970, below the state-pension age. By hand (2020):
//   "Ja":  self-employed deduction 7,030; no other deduction, so the entrepreneur deduction is 7,030; profit after
//          it 38,100 - 7,030 = 31,070; SME exemption 14 % = 4,349.80, rounded 4,350; taxable 31,070 - 4,350 = 26,720.
//   "Nee": no deduction (shown as nothing); profit after it 38,100; SME exemption 14 % = 5,334; taxable 32,766.
TEST_F(SubFrmDoosInkomenTest, TheDeductionPageShowsAfterEachHoursAnswerTheFiguresOfTheProfitOverview) {
    Open("0970.00");
    PersoonsTekst(0, 10027) = "01021970";
    AlgemeneCode(11036) = "4";
    proefaangiften::ProefKaart("0814.00", "A", {{2, 38100}}, "Kas");
    Ga("0800.00");
    Ga("0970.00");
    ASSERT_EQ(PersoonsItem(0, 6266), 38100);
    struct Geval {
        char Uren;
        const char *Zelfstandigenaftrek, *Ondernemersaftrek, *NaAftrek, *Mkb, *Belastbaar;
    };
    for (const Geval& G : {Geval{'j', "7.030", "7.030", "31.070", "4.350", "26.720"},
                           Geval{'n', "", "", "38.100", "5.334", "32.766"},
                           Geval{'j', "7.030", "7.030", "31.070", "4.350", "26.720"}}) {
        SCOPED_TRACE(std::string(1, G.Uren));
        Kies(Op<TVitRadioGroup>("0970.00", "ergUrenKrit"), G.Uren);
        ASSERT_EQ(PersoonsCode(0, 12050), std::string(1, G.Uren));
        // On the page, at once.
        EXPECT_EQ(BedragOp("0970.00", "clZelfstandigenaftrek"), G.Zelfstandigenaftrek);
        EXPECT_EQ(BedragOp("0970.00", "clOndernemersaftrek"), G.Ondernemersaftrek);
        EXPECT_EQ(BedragOp("0970.00", "clWinstMKB"), G.NaAftrek);
        EXPECT_EQ(BedragOp("0970.00", "clMKB"), G.Mkb);
        const std::string Ondernemersaftrek = BedragOp("0970.00", "clOndernemersaftrek");
        const std::string Mkb = BedragOp("0970.00", "clMKB");
        // The same figures on the overview.
        Ga("0800.00");
        EXPECT_EQ(BedragOp("0800.00", "clOndernemersaftrekWinstA"), Ondernemersaftrek);
        EXPECT_EQ(BedragOp("0800.00", "clMKBWinstA"), Mkb);
        EXPECT_EQ(BedragOp("0800.00", "clBelastbareWinstA"), G.Belastbaar);
        Ga("0970.00");
    }
}

// ---- "0965.00" and "0966.00"

TEST_F(SubFrmDoosInkomenTest, TheOldAgeReserveNoteShowsFromSixtyFive) {
    Open("0965.00");
    for (const auto& [Leeftijd, Getoond_] : std::vector<std::pair<Int32, bool>>{{64, false}, {65, true}, {70, true}}) {
        AowLeeftijd[0] = Leeftijd;
        S->ToonToestand();
        EXPECT_EQ(Getoond("0965.00", "eeTeOudFOR"), Getoond_) << Leeftijd;
    }
    AowLeeftijd[0] = 0;
}

TEST_F(SubFrmDoosInkomenTest, TheReserveAdditionPageShowsTheStepsFiguresWorkedOutByHand) {
    Open("0965.00");
    // The typed corrections of the equity, other reserves and opening reserve: 60000, 15000 and 10000.
    TypIn(Op<TKolomGrid>("0965.00", "kgOndVermCor"), "60000");
    TypIn(Op<TKolomGrid>("0965.00", "kgOverigResCor"), "15000");
    TypIn(Op<TKolomGrid>("0965.00", "kgStandForCor"), "10000");
    EXPECT_EQ(PersoonsItem(0, 6591), 60000);
    // Equity including the reserve 60000 - 15000 = 45000; the opening reserve 10000.
    EXPECT_EQ(PersoonsItem(0, 6600), 45000);
    EXPECT_EQ(PersoonsItem(0, 6598), 10000);
    EXPECT_NE(Tekst(Op<TCalcLabel>("0965.00", "clOndVermExRes")).find("45.000"), std::string::npos);
    EXPECT_NE(Tekst(Op<TCalcLabel>("0965.00", "clStandFor11")).find("10.000"), std::string::npos);
    S->HerberekenScherm();
    S->HerstelStatus();
    vq::processMessages();
    EXPECT_EQ(PersoonsItem(0, 6591), 60000);
    EXPECT_NE(Tekst(Op<TCalcLabel>("0965.00", "clOndVermExRes")).find("45.000"), std::string::npos);
}

TEST_F(SubFrmDoosInkomenTest, TheSecondYearQuestionCountsOnlyWithoutTheHoursCriterion) {
    Open("0966.00");
    for (const auto& [Uren, Aan_] : std::vector<std::pair<const char*, bool>>{{"j", false}, {"n", true}, {"", true}}) {
        PersoonsCode(0, 12050) = Uren;
        S->ToonToestand();
        EXPECT_EQ(Aan("0966.00", "ergTweedeJaarGeenUren"), Aan_) << Uren;
        EXPECT_EQ(Aan("0966.00", "Lurenkrit2"), Aan_) << Uren;
    }
}

// ---- "0601.00"

TEST_F(SubFrmDoosInkomenTest, TheRoomGridHasTheYears2012To2019AndEachColumnBindsItsYear) {
    Open("0601.00");
    auto* G = Op<TKolomGrid>("0601.00", "kgreserveringsruimte");
    ASSERT_NE(G, nullptr);
    for (Int32 C = 0; C < 8; ++C) EXPECT_EQ(G->Kol(C).KopRegel(), std::to_string(2012 + C)) << C;
    TypIn(G, "4321", 3, 0);
    EXPECT_EQ(Inhaalruimtetabel[0][3][0], 4321);
    TypIn(G, "765", 7, 0);
    EXPECT_EQ(Inhaalruimtetabel[0][7][0], 765);
    TypIn(G, "766", 7, 4);
    EXPECT_EQ(Inhaalruimtetabel[0][7][17], 766);
    for (Int32 C = 0; C < 8; ++C)
        if (C != 3 && C != 7) { EXPECT_EQ(Inhaalruimtetabel[0][static_cast<std::size_t>(C)][0], 0) << C; }
}

TEST_F(SubFrmDoosInkomenTest, TheOverrulingPremiumsShowWhileTheRoomsAreNotCalculated) {
    Open("0601.00");
    // An empty answer becomes "j" in the step: the rooms are calculated.
    EXPECT_EQ(PersoonsCode(0, 12036), "j");
    EXPECT_FALSE(Getoond("0601.00", "KGOverrulePremies"));
    EXPECT_FALSE(Getoond("0601.00", "NlVulin"));
    Kies(Op<TVitRadioGroup>("0601.00", "ergBerekenJaarrruimte"), 'x');
    EXPECT_EQ(PersoonsCode(0, 12036), "x");
    EXPECT_TRUE(Getoond("0601.00", "KGOverrulePremies"));
    EXPECT_TRUE(Getoond("0601.00", "NlVulin"));
}

// "X (nee)" makes both print choices "Nee" in the room step: they are closed while it stands, and open
// again with "Ja".
TEST_F(SubFrmDoosInkomenTest, ThePrintChoicesOfTheRoomsAreClosedWhileTheRoomsAreNotCalculated) {
    Open("0601.00");
    const char* const Keuzes[] = {"LPrintJR", "ERGPrintJR", "LPrintRR", "ERgPrintRR"};
    for (const char* N : Keuzes) EXPECT_TRUE(Aan("0601.00", N)) << N;
    Kies(Op<TVitRadioGroup>("0601.00", "ERGPrintJR"), 'j');
    ASSERT_EQ(PersoonsCode(0, 12025), "j");
    Kies(Op<TVitRadioGroup>("0601.00", "ergBerekenJaarrruimte"), 'x');
    EXPECT_EQ(PersoonsCode(0, 12025), "n");
    EXPECT_EQ(PersoonsCode(0, 12103), "n");
    for (const char* N : Keuzes) EXPECT_FALSE(Aan("0601.00", N)) << N;
    Kies(Op<TVitRadioGroup>("0601.00", "ergBerekenJaarrruimte"), 'j');
    for (const char* N : Keuzes) EXPECT_TRUE(Aan("0601.00", N)) << N;
}

// "Jaarruimte met gegevens van dit jaar?" "Ja": the room step computes with this year's premium income, pension
// accrual and reserve increase in place of the typed ones. The income and reserve cells show the calculation's
// figures and take nothing typed while the answer stands; the accrual cell shows this year's accrual, none yet;
// "Nee" opens them again on the figures typed before.
TEST_F(SubFrmDoosInkomenTest, UnderThisYearsFiguresTheRoomsIncomeCellsShowTheCalculationsAndTakeNoInput) {
    Open("0601.00");
    // Wages of 30.000 (card "0110.00", column 3): this year's premium income is 30.000; no pension accrual and no
    // old-age reserve.
    proefaangiften::ProefKaart("0110.00", "A", {{3, 30000}}, "Werkgever");
    RekenAllesDoor();
    const char* const Cellen[] = {"kgPremieInkomen", "kgPensioenaangroei", "kgForToevoeging"};
    for (const char* N : Cellen) EXPECT_TRUE(Aan("0601.00", N)) << N;
    TypIn(Op<TKolomGrid>("0601.00", "kgPremieInkomen"), "45000");
    TypIn(Op<TKolomGrid>("0601.00", "kgPensioenaangroei"), "1500");
    ASSERT_EQ(LijfrentePremieRecord[0][0], 45000);
    ASSERT_EQ(PersoonsItem(0, 6144), 45000);
    // The figure a cell shows, without the currency sign in front of it.
    const auto Cel = [this](const char* N) {
        auto* G = Op<TKolomGrid>("0601.00", N);
        if (!G) return std::string("?");
        const std::string Tekst = G->GetCel(0, G->FixedRows());
        return rt::trim(Tekst.substr(Tekst.find_first_not_of("\x80 ") == std::string::npos ? Tekst.size()
                                                                                       : Tekst.find_first_not_of("\x80 ")));
    };
    Kies(Op<TVitRadioGroup>("0601.00", "ergGebruikdj"), 'j');
    ASSERT_EQ(PersoonsCode(0, 12053), "j");
    EXPECT_EQ(PersoonsItem(0, 6144), 30000);
    EXPECT_EQ(PersoonsItem(0, 6378), 0);
    EXPECT_FALSE(Aan("0601.00", "kgPremieInkomen"));
    EXPECT_FALSE(Aan("0601.00", "kgForToevoeging"));
    EXPECT_TRUE(Aan("0601.00", "kgPensioenaangroei"));
    EXPECT_EQ(Cel("kgPremieInkomen"), "30.000");
    EXPECT_EQ(Cel("kgPensioenaangroei"), Cel("kgForToevoeging"));
    EXPECT_NE(Cel("kgPensioenaangroei"), "1.500");
    // A key typed at the closed cell reaches nothing.
    auto* Inkomen = Op<TKolomGrid>("0601.00", "kgPremieInkomen");
    Inkomen->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    EXPECT_FALSE(Inkomen->hasFocus());
    Kies(Op<TVitRadioGroup>("0601.00", "ergGebruikdj"), 'n');
    for (const char* N : Cellen) EXPECT_TRUE(Aan("0601.00", N)) << N;
    // The typed income and accrual, which "Ja" only stood in for.
    EXPECT_EQ(Cel("kgPremieInkomen"), "45.000");
    EXPECT_EQ(Cel("kgPensioenaangroei"), "1.500");
    EXPECT_EQ(PersoonsItem(0, 6144), 45000);
    EXPECT_EQ(LijfrentePremieRecord[0][0], 45000);
}

// What is typed under "Jaarruimte met gegevens van dit jaar?" "Nee" stays in the premium record: "Ja" shows the
// figures the room is computed with and leaves the record alone, "Nee" gives the typed figures and the room worked
// on them back, also when the return was saved under "Ja" and opened again.
// This year: wages of 40,000 (card "0110.00", column 3) make the premium income 40,000; no pension accrual and no
// old-age reserve. Typed: income 30,000, pension accrual (factor A) 100, reserve increase 200.
// By hand, the annual room of 2020 (13.3 % of the premium base above the franchise of 12,472, the base at most
// 97,639 (110,111 - 12,472); the gross room rounded up to the euro, as the step does; less 6.27 times factor A and
// less the reserve increase):
//   typed: base 30,000 - 12,472 = 17,528; 13.3 % = 2,331.22, so 2,332; 6.27 x 100 = 627; 2,332 - 627 - 200 = 1,505.
//   this year: base 40,000 - 12,472 = 27,528; 13.3 % = 3,661.22, so 3,662; no accrual, no increase: 3,662.
TEST_F(SubFrmDoosInkomenTest, TheTypedRoomFiguresComeBackAfterThisYearsFiguresAlsoThroughTheReturnFile) {
    TZelHoofdForm& H = Op0601MetLoon(40000);
    const AnsiString Bestand = H.AangifteBestand();
    ASSERT_FALSE(Bestand.empty());
    TypIn(Op<TKolomGrid>("0601.00", "kgPremieInkomen"), "30000");
    TypIn(Op<TKolomGrid>("0601.00", "kgPensioenaangroei"), "100");
    TypIn(Op<TKolomGrid>("0601.00", "kgForToevoeging"), "200");
    struct Stand {
        const char *Inkomen, *Aangroei, *Toevoeging, *Ruimte;
    };
    const Stand Getypt{"30.000", "100", "200", "1.505"};
    const Stand DitJaar{"40.000", "", "", "3.662"};
    const auto Toont = [this](const Stand& V, const char* Wanneer) {
        SCOPED_TRACE(Wanneer);
        EXPECT_EQ(BedragOp("0601.00", "kgPremieInkomen"), V.Inkomen);
        EXPECT_EQ(BedragOp("0601.00", "kgPensioenaangroei"), V.Aangroei);
        EXPECT_EQ(BedragOp("0601.00", "kgForToevoeging"), V.Toevoeging);
        EXPECT_EQ(BedragOp("0601.00", "clJaarruimte"), V.Ruimte);
    };
    Toont(Getypt, "typed");
    Kies(Op<TVitRadioGroup>("0601.00", "ergGebruikdj"), 'j');
    ASSERT_EQ(PersoonsCode(0, 12053), "j");
    Toont(DitJaar, "Ja");
    EXPECT_EQ(PersoonsItem(0, 6386), 3662);
    Kies(Op<TVitRadioGroup>("0601.00", "ergGebruikdj"), 'n');
    Toont(Getypt, "Ja, then Nee");
    EXPECT_EQ(PersoonsItem(0, 6386), 1505);

    // Saved under "Ja" and opened again: the file gave the typed figures back to the record.
    Kies(Op<TVitRadioGroup>("0601.00", "ergGebruikdj"), 'j');
    Toont(DitJaar, "Ja before the save");
    ASSERT_TRUE(H.Opslaan());
    // The save leaves the calculation's figures where they were.
    Toont(DitJaar, "Ja after the save");
    EXPECT_EQ(PersoonsItem(0, 6144), 40000);
    ASSERT_TRUE(H.OpenBestand(Bestand));
    Naar("0601.00");
    ASSERT_EQ(PersoonsCode(0, 12053), "j");
    Toont(DitJaar, "Ja, reopened");
    Kies(Op<TVitRadioGroup>("0601.00", "ergGebruikdj"), 'n');
    Toont(Getypt, "reopened, then Nee");
    EXPECT_EQ(PersoonsItem(0, 6386), 1505);

    // And saved under "Nee".
    ASSERT_TRUE(H.Opslaan());
    ASSERT_TRUE(H.OpenBestand(Bestand));
    Naar("0601.00");
    Toont(Getypt, "Nee, reopened");
}

// Under "Jaarruimte met gegevens van dit jaar?" "Ja" the pension accrual typed is this year's (2020): the room of
// 2020 takes it as factor A, the possible room of 2021 ("Jaarruimte 2021") is worked on it, the next-year
// indication's "Kopieer aangifte" takes it as its "Pensioenaangroei", and it is kept in the return file.
// Wages of 40,000 make this year's premium income 40,000; no old-age reserve. By hand:
//   2020: base 40,000 - 12,472 = 27,528; 13.3 % = 3,661.22, rounded up 3,662; less 6.27 x factor A.
//   2021: base 40,000 - 12,672 = 27,328; 13.3 % = 3,634.62, rounded 3,635; less 6.27 x factor A.
//   factor A 3,000: 18,810 off, room 0 in both years.
//   factor A 300: 1,881 off, room 3,662 - 1,881 = 1,781 in 2020 and 3,635 - 1,881 = 1,754 in 2021; the
//   indication (filer born 1-2-1970, 50 on 1 January 2021) works the same 1,754.
TEST_F(SubFrmDoosInkomenTest, ThisYearsPensionAccrualTypedUnderThisYearsFiguresCountsInBothRoomsAndIsKept) {
    struct Geval {
        const char* Getypt;
        Int32 Aangroei, FactorA, Ruimte2020, Bruto2021, Ruimte2021;
        const char* Toont2021;  // the page's "Jaarruimte 2021", shown only when not 0
    };
    const Geval Gevallen[] = {{"3000", 3000, 18810, 0, 3635, 0, nullptr}, {"300", 300, 1881, 1781, 3635, 1754, "1.754"}};
    TZelHoofdForm& H = Op0601MetLoon(40000);
    const AnsiString Bestand = H.AangifteBestand();
    ASSERT_FALSE(Bestand.empty());
    Kies(Op<TVitRadioGroup>("0601.00", "ergGebruikdj"), 'j');
    ASSERT_EQ(PersoonsCode(0, 12053), "j");
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Getypt);
        Naar("0601.00");
        // Clicked, the figure typed before erased and the new one typed, as the user does.
        auto* Aangroei = Op<TKolomGrid>("0601.00", "kgPensioenaangroei");
        ASSERT_NE(Aangroei, nullptr);
        paginacontrole::TypInCel(*Aangroei, 0, 0, G.Getypt);
        EXPECT_EQ(PersoonsItem(0, 6385), G.Aangroei);
        EXPECT_EQ(PersoonsItem(0, 6378), G.Aangroei);
        EXPECT_EQ(PersoonsItem(0, 6386), G.Ruimte2020);
        EXPECT_EQ(PersoonsItem(0, 6313), G.Bruto2021);
        EXPECT_EQ(PersoonsItem(0, 6314), G.FactorA);
        EXPECT_EQ(PersoonsItem(0, 6315), G.Ruimte2021);
        EXPECT_EQ(Getoond("0601.00", "ClJaarruimteVJ"), G.Toont2021 != nullptr);
        if (G.Toont2021) {
            EXPECT_EQ(BedragOp("0601.00", "ClJaarruimteVJ"), G.Toont2021);
        }
        if (G.Ruimte2020 != 0) {
            EXPECT_EQ(BedragOp("0601.00", "clJaarruimte"), "1.781");
        }
        // The next-year screen's "Kopieer aangifte" (an empty indication: no question).
        WisIndicatieVolgendJaar();
        ASSERT_TRUE(Zel->ActiveerSubForm(SchermVolgendJaar, "", 0));
        vq::processMessages();
        auto* Ind = dynamic_cast<TsubfrmInd2003*>(Zel->ZoekSubForm(SchermVolgendJaar));
        ASSERT_NE(Ind, nullptr);
        QTest::mouseClick(Ind->SBKopieerAangifte, Qt::LeftButton);
        vq::processMessages();
        EXPECT_EQ(IndPersoon[0][73], G.Aangroei);
        EXPECT_EQ(IndPersoon[0][77], 40000);
        EXPECT_EQ(IndPersoon[0][76], G.Ruimte2021);
    }
    // Saved and opened again: this year's accrual stands, and so do the rooms worked on it.
    ASSERT_TRUE(H.Opslaan());
    ASSERT_TRUE(H.OpenBestand(Bestand));
    Naar("0601.00");
    EXPECT_EQ(PersoonsItem(0, 6385), 300);
    EXPECT_EQ(BedragOp("0601.00", "kgPensioenaangroei"), "300");
    EXPECT_EQ(PersoonsItem(0, 6315), 1754);
    // "Nee" shows last year's accrual typed in the record again (none), and leaves this year's alone.
    Kies(Op<TVitRadioGroup>("0601.00", "ergGebruikdj"), 'n');
    EXPECT_EQ(BedragOp("0601.00", "kgPensioenaangroei"), "");
    EXPECT_EQ(PersoonsItem(0, 6385), 300);
}

// Under "Jaarruimte met gegevens van dit jaar?" "Nee" this year's pension accrual, which the possible room of 2021
// is worked on, has a row of its own ("Pensioenaangroei 2020"), so that the page's "Jaarruimte 2021", the printout's
// "Berekening mogelijke jaarruimte 2021" and the next-year indication never rest on a figure the page does not show;
// under "Ja" the factor-A row is that accrual, and the row is away. A minus typed in either, or in factor A under
// "Nee", is refused with a beep, as a column of positive numbers refuses it: the digits are the accrual.
// Wages of 40,000 make this year's premium income 40,000; no old-age reserve. By hand (2021): base 40,000 - 12,672 =
// 27,328; 13.3 % = 3,634.62, rounded 3,635; an accrual of 300 takes 6.27 x 300 = 1,881 off: 1,754; one of 500 takes
// 3,135 off: 500.
TEST_F(SubFrmDoosInkomenTest, UnderNeeThisYearsPensionAccrualHasARowOfItsOwnAndNoAccrualTakesAMinus) {
    Op0601MetLoon(40000);
    ASSERT_NE(PersoonsCode(0, 12053), "j");
    auto* DitJaar = Op<TKolomGrid>("0601.00", "kgPensioenaangroeiDitJaar");
    ASSERT_NE(DitJaar, nullptr);
    EXPECT_TRUE(Getoond("0601.00", "kgPensioenaangroeiDitJaar"));
    EXPECT_TRUE(Getoond("0601.00", "LPensioenaangroeiDitJaar"));
    EXPECT_EQ(Tekst(Op<QLabel>("0601.00", "LPensioenaangroeiDitJaar")), "Pensioenaangroei 2020");
    int Beeps = vq::beepCount();
    paginacontrole::TypInCel(*DitJaar, 0, 0, "-300");
    EXPECT_EQ(vq::beepCount() - Beeps, 1);
    EXPECT_EQ(PersoonsItem(0, 6385), 300);
    EXPECT_EQ(PersoonsItem(0, 6315), 1754);
    EXPECT_EQ(BedragOp("0601.00", "ClJaarruimteVJ"), "1.754");
    // Factor A of the room of 2020, typed under "Nee", is the record's figure, not this year's.
    EXPECT_EQ(LijfrentePremieRecord[0][1], 0);
    EXPECT_EQ(BedragOp("0601.00", "kgPensioenaangroei"), "");

    Kies(Op<TVitRadioGroup>("0601.00", "ergGebruikdj"), 'j');
    ASSERT_EQ(PersoonsCode(0, 12053), "j");
    EXPECT_FALSE(Getoond("0601.00", "kgPensioenaangroeiDitJaar"));
    EXPECT_FALSE(Getoond("0601.00", "LPensioenaangroeiDitJaar"));
    EXPECT_EQ(BedragOp("0601.00", "kgPensioenaangroei"), "300");
    Beeps = vq::beepCount();
    paginacontrole::TypInCel(*Op<TKolomGrid>("0601.00", "kgPensioenaangroei"), 0, 0, "-500");
    EXPECT_EQ(vq::beepCount() - Beeps, 1);
    EXPECT_EQ(PersoonsItem(0, 6385), 500);

    Kies(Op<TVitRadioGroup>("0601.00", "ergGebruikdj"), 'n');
    EXPECT_TRUE(Getoond("0601.00", "kgPensioenaangroeiDitJaar"));
    EXPECT_EQ(BedragOp("0601.00", "kgPensioenaangroeiDitJaar"), "500");
    EXPECT_EQ(PersoonsItem(0, 6315), 500);
    EXPECT_EQ(LijfrentePremieRecord[0][1], 0);
    Beeps = vq::beepCount();
    paginacontrole::TypInCel(*Op<TKolomGrid>("0601.00", "kgPensioenaangroei"), 0, 0, "-100");
    EXPECT_EQ(vq::beepCount() - Beeps, 1);
    EXPECT_EQ(LijfrentePremieRecord[0][1], 100);
}

// ---- "0950.00"

// "Overnemen uit investeringen?": what is typed in the return's column under "Nee" comes back after a look at "Ja",
// which shows the annual accounts' figures (none: the return has no enterprise) in the column it closes, also when
// the return was saved under "Ja" and opened again. Typed: 4.000, 500, 700 and a disinvestment addition of 100; the
// total of the investment schemes 4.000 + 500 + 700 - 100 = 5.100.
TEST_F(SubFrmDoosInkomenTest, TheTypedInvestmentFiguresComeBackAfterTheTakeOverAlsoThroughTheReturnFile) {
    TZelHoofdForm& H = StartMetCompletePersoon();
    const AnsiString Bestand = H.AangifteBestand();
    ASSERT_FALSE(Bestand.empty());
    Open("0950.00");
    Naar("0950.00");
    // The figures the return's column shows, digits, points and minus only.
    const auto Kolom = [this] {
        std::vector<std::string> R;
        auto* G = Op<TKolomGrid>("0950.00", "kgInvest");
        if (!G) return R;
        for (Int32 Rij = 0; Rij < 4; ++Rij) {
            std::string Bedrag;
            for (char C : G->GetCel(0, G->FixedRows() + Rij))
                if ((C >= '0' && C <= '9') || C == '.' || C == '-') Bedrag += C;
            R.push_back(Bedrag);
        }
        return R;
    };
    const std::vector<std::string> Getypt{"4.000", "500", "700", "100"}, Overgenomen{"", "", "", ""};
    const auto Kies0950 = [this](char Teken) {
        Kies(Op<TVitRadioGroup>("0950.00", "ergInvestOvernemen"), Teken);
        ASSERT_EQ(PersoonsCode(0, 12071), std::string(1, Teken));
    };
    Kies0950('n');
    auto* G = Op<TKolomGrid>("0950.00", "kgInvest");
    ASSERT_NE(G, nullptr);
    const char* const Bedragen[] = {"4000", "500", "700", "100"};
    for (Int32 Rij = 0; Rij < 4; ++Rij) TypIn(G, Bedragen[Rij], 0, Rij);
    EXPECT_EQ(Kolom(), Getypt);
    EXPECT_EQ(PersoonsItem(0, 6253), 5100);
    Kies0950('j');
    EXPECT_EQ(Kolom(), Overgenomen);
    EXPECT_TRUE(G->Kol(0).Readonly());
    EXPECT_EQ(PersoonsItem(0, 6253), 0);
    Kies0950('n');
    EXPECT_EQ(Kolom(), Getypt);
    EXPECT_FALSE(G->Kol(0).Readonly());
    EXPECT_EQ(PersoonsItem(0, 6253), 5100);

    // Saved under "Ja" and opened again.
    Kies0950('j');
    ASSERT_TRUE(H.Opslaan());
    EXPECT_EQ(Kolom(), Overgenomen);
    EXPECT_EQ(PersoonsItem(0, 6250), 0);
    ASSERT_TRUE(H.OpenBestand(Bestand));
    Naar("0950.00");
    ASSERT_EQ(PersoonsCode(0, 12071), "j");
    EXPECT_EQ(Kolom(), Overgenomen);
    Kies0950('n');
    EXPECT_EQ(Kolom(), Getypt);
    EXPECT_EQ(PersoonsItem(0, 6253), 5100);

    // And saved under "Nee".
    ASSERT_TRUE(H.Opslaan());
    ASSERT_TRUE(H.OpenBestand(Bestand));
    Naar("0950.00");
    EXPECT_EQ(Kolom(), Getypt);
}

// ---- "0816.50"

TEST_F(SubFrmDoosInkomenTest, AtParcelFiftyTheNextParcelButtonIsDisabled) {
    Open("0816.50");
    struct Geval {
        Int32 Nr;
        bool Vorig, Volgend;
    };
    for (const Geval& G :
         {Geval{1, false, true}, Geval{2, true, true}, Geval{49, true, true}, Geval{50, true, false}}) {
        HuidigPerceel[0] = G.Nr;
        S->HerstelStatus();
        vq::processMessages();
        EXPECT_EQ(Aan("0816.50", "sbVorigPerceel"), G.Vorig) << G.Nr;
        EXPECT_EQ(Aan("0816.50", "sbVolgendPerceel"), G.Volgend) << G.Nr;
    }
}

TEST_F(SubFrmDoosInkomenTest, AParcelTypedIsStoredInItsSlotAndCountsInTheCessationProfit) {
    Open("0816.50");
    HuidigPerceel[0] = 3;
    S->HerstelStatus();
    vq::processMessages();
    EXPECT_EQ(Tekst(Op<TNewLabel>("0816.50", "NlADoetmee")), "Nee");
    TypIn(Op<TKolomGrid>("0816.50", "kgGemeente"), "Ede");
    TypIn(Op<TKolomGrid>("0816.50", "kgSectie"), "A 123");
    TypIn(Op<TKolomGrid>("0816.50", "kgDatum"), "01062020");
    TypIn(Op<TKolomGrid>("0816.50", "kgVerkoopprijs"), "80000");
    TypIn(Op<TKolomGrid>("0816.50", "kgBoekwaarde"), "30000");
    Kies(Op<TVitRadioGroup>("0816.50", "ErgStakingGrond"), 'j');
    const TNaamBedragRegel R = LeesNaamBedragRegel(Percelenlijst[0][2]);
    EXPECT_EQ(R.Tekst[0], "Ede");
    EXPECT_EQ(R.Tekst[1], "A 123");
    EXPECT_EQ(R.Bedrag[3], 80000);
    EXPECT_EQ(R.Bedrag[1], 30000);
    EXPECT_EQ(R.Code, "j");
    // The calculation: the parcel is complete and its profit 80000 - 30000 counts as cessation profit.
    EXPECT_TRUE(R.InGebruik);
    EXPECT_EQ(R.Resultaat, 50000);
    EXPECT_EQ(PersoonsItem(0, 6415), 50000);
    EXPECT_EQ(Tekst(Op<TNewLabel>("0816.50", "NlADoetmee")), "Ja");
    EXPECT_NE(Tekst(Op<TCalcLabel>("0816.50", "clStakingwinst")).find("50.000"), std::string::npos);
    // The next parcel is empty; the first is untouched.
    QTest::mouseClick(Op<QPushButton>("0816.50", "sbVolgendPerceel"), Qt::LeftButton);
    vq::processMessages();
    EXPECT_EQ(HuidigPerceel[0], 4);
    EXPECT_EQ(Op<TKolomGrid>("0816.50", "kgGemeente")->GetCel(0, Op<TKolomGrid>("0816.50", "kgGemeente")->FixedRows()),
              "");
    EXPECT_EQ(Percelenlijst[0][0], TPerceel{});
}

TEST_F(SubFrmDoosInkomenTest, SteppingThePartnersParcelLeavesTheFilersCounterAlone) {
    Open("0816.50");
    PartnerAanwezig = 2;
    HuidigPerceel = {7, 1};
    S->WisselPersoon();
    vq::processMessages();
    ASSERT_EQ(S->HuidigePersoon(), 1);
    QTest::mouseClick(Op<QPushButton>("0816.50", "sbVolgendPerceel"), Qt::LeftButton);
    QTest::mouseClick(Op<QPushButton>("0816.50", "sbVolgendPerceel"), Qt::LeftButton);
    vq::processMessages();
    EXPECT_EQ(HuidigPerceel[1], 3);
    EXPECT_EQ(HuidigPerceel[0], 7);
}

// ---- person columns

TEST_F(SubFrmDoosInkomenTest, AnUnsuffixedControlFollowsTheCurrentPerson) {
    Open("0970.00");
    PartnerAanwezig = 2;
    // The recalculation leaves the profit of a person without cards at 0: set it after the switch.
    S->WisselPersoon();
    vq::processMessages();
    ASSERT_EQ(S->HuidigePersoon(), 1);
    PersoonsItem(0, 6302) = 111;
    PersoonsItem(1, 6302) = 222;
    PersoonsCode(1, 12050) = "j";
    PersoonsCode(1, 12022) = "j";
    ToonWaarden();
    S->ToonToestand();
    auto* G = Op<TKolomGrid>("0970.00", "kgSO");
    EXPECT_EQ(G->GetCel(0, G->FixedRows()).find("222") != std::string::npos, true) << G->GetCel(0, G->FixedRows());
    S->WisselNaarPersoon(0);
    vq::processMessages();
    ASSERT_EQ(S->HuidigePersoon(), 0);
    ToonWaarden();
    EXPECT_EQ(G->GetCel(0, G->FixedRows()).find("111") != std::string::npos, true) << G->GetCel(0, G->FixedRows());
}

// ---- typing

// Every editable one-cell amount of a page keeps what the user typed through the page's own step and the
// full recalculation.
TEST_F(SubFrmDoosInkomenTest, AValueTypedIntoEachEditableAmountSurvivesTheUpdateAndTheFullRecalculation) {
    Open("0100.00");
    for (const auto& [Code, Tabel] : KoppelTabellen()) {
        if (!Blad(Code.c_str())) continue;
        Ga(Code.c_str());
        Int32 Waarde = 101;
        for (const TKoppelRij& R : Tabel) {
            auto* G = dynamic_cast<TKolomGrid*>(Blad(Code.c_str())->findChild<QWidget*>(R.Control));
            if (!R.Invoer || R.InEnBerekend || !G || G->GetValidatie(R.Kol) != valInt) continue;
            SCOPED_TRACE(Code + " " + R.Control + " " + std::to_string(R.Kol) + "," + std::to_string(R.Rij));
            if (!G->isEnabled() || G->isHidden() || G->Kol(R.Kol).Readonly()) continue;
            ++Waarde;
            TypIn(G, std::to_string(Waarde).c_str(), R.Kol, R.Rij);
            TVariabele V = KoppelVariabele(R, {S->HuidigePersoon(), 0});
            ASSERT_TRUE(std::holds_alternative<Int32*>(V));
            EXPECT_EQ(*std::get<Int32*>(V), Waarde);
            S->HerberekenScherm();
            V = KoppelVariabele(R, {S->HuidigePersoon(), 0});
            EXPECT_EQ(*std::get<Int32*>(V), Waarde);
        }
    }
}

}  // namespace

namespace {

// ---- the tables

TEST_F(SubFrmDoosInkomenTest, EachPageOfIncomePremiumsAndProfitIsBoundFromItsTable) {
    for (const char* Code :
         {"0105.00", "0200.00", "0300.00", "0500.00", "0600.00", "0601.00", "0800.00", "0805.00", "0816.50", "0820.00",
          "0845.00", "0900.00", "0950.00", "0960.00", "0965.00", "0966.00", "0970.00", "0972.00", "0978.00"}) {
        const TKoppelTabel* T = KoppelTabelVan(Code);
        ASSERT_NE(T, nullptr) << Code;
        EXPECT_FALSE(T->empty()) << Code;
        for (const TKoppelRij& R : *T) EXPECT_STRNE(R.Bron, "") << Code << " " << R.Control;
    }
    // Every row is bound when its page is shown.
    Open("0100.00");
    PartnerAanwezig = 2;
    for (const auto& [Code, Tabel] : KoppelTabellen()) {
        Ga(Code.c_str());
        const auto Niet = KoppelTabelControls(*Blad(Code.c_str()), Tabel, {0, 0});
        EXPECT_TRUE(Niet.empty()) << Code << " " << (Niet.empty() ? "" : Niet.front()->Control);
    }
    VarList()->Leegmaken();
}

// The rubric printer of "0970.00" prints these person items and card totals (with the hours code, the
// starter's, research and cessation codes): the page shows each of them.
TEST_F(SubFrmDoosInkomenTest, TheDeductionPageShowsTheFiguresItsRubricPrinterPrints) {
    const TKoppelTabel* T = KoppelTabelVan("0970.00");
    ASSERT_NE(T, nullptr);
    const auto Heeft = [T](TVarSoort S, Int32 N) {
        return std::any_of(T->begin(), T->end(), [&](const TKoppelRij& R) { return R.Soort == S && R.Nummer == N; });
    };
    for (Int32 Pb : {6056, 6302, 6053, 6057, 6054, 6395, 6271}) EXPECT_TRUE(Heeft(TVarSoort::PB, Pb)) << Pb;
    for (Int32 Code : {12050, 12021, 12022, 12051, 12039}) EXPECT_TRUE(Heeft(TVarSoort::Code, Code)) << Code;
    // The cessation lines' figures are on "0972.00".
    const TKoppelTabel* S972 = KoppelTabelVan("0972.00");
    ASSERT_NE(S972, nullptr);
    const auto Heeft972 = [S972](TVarSoort S, Int32 N) {
        return std::any_of(S972->begin(), S972->end(),
                           [&](const TKoppelRij& R) { return R.Soort == S && R.Nummer == N; });
    };
    EXPECT_TRUE(Heeft972(TVarSoort::Kaarttotaal, 1244));
    EXPECT_TRUE(Heeft972(TVarSoort::Kaarttotaal, 1427));
    EXPECT_TRUE(Heeft972(TVarSoort::PB, 6415));
    EXPECT_TRUE(Heeft972(TVarSoort::PB, 6311));
    // And the same figures: a profit of 48000 before the deduction (withdrawals in cash of 48,000 on "0814.00" and
    // no capital: the capital comparison gives 48,000), 1225 co-working hours.
    Open("0970.00");
    proefaangiften::ProefKaart("0814.00", "A", {{2, 48000}}, "Kas");
    Ga("0800.00");
    Ga("0970.00");
    Kies(Op<TVitRadioGroup>("0970.00", "ergUrenKrit"), 'j');
    TypIn(Op<TKolomGrid>("0970.00", "kgUrenMee"), "1225");
    EXPECT_EQ(PersoonsItem(0, 6056), 48000);
    EXPECT_NE(Tekst(Op<TCalcLabel>("0970.00", "clWinstZelfnaCorr")).find("48.000"), std::string::npos);
    auto* G = Op<TKolomGrid>("0970.00", "kgUrenMee");
    EXPECT_NE(G->GetCel(0, G->FixedRows()).find("1.225"), std::string::npos) << G->GetCel(0, G->FixedRows());
}

// What the rubric printer of a page prints for a person, one visible text per line.
std::vector<AnsiString> Afgedrukt(const char* Code, void (*Printer)(int), int P) {
    TAfdrukEngine& E = NieuweAfdrukEngine();
    E.Printer = std::make_unique<TNepPrinter>();
    const TCode Vorige = HuidigScherm;
    HuidigScherm = CodeOp(ZoekCode(Code));
    const TAfdrukOpname Opname = VangInhoud([&] { Printer(P); });
    HuidigScherm = Vorige;
    // A fresh engine with the program's own devices, as at start-up: a later test prints to PDF.
    NieuweAfdrukEngine();
    RegistreerQtAfdrukApparaten();
    std::vector<AnsiString> Regels;
    for (const TOpgevangenPagina& Blad : Opname.Paginas)
        for (const AnsiString& R : Blad.Regels) Regels.push_back(R);
    return Regels;
}

// The amounts of printed lines: the last field of a line when it holds a whole number with thousands points.
std::vector<AnsiString> Bedragen(const std::vector<AnsiString>& Regels) {
    static const std::regex Bedrag(R"(\[\s*(-?\d{1,3}(\.\d{3})*)\]\]?\s*$)");
    std::vector<AnsiString> Uit;
    for (const AnsiString& R : Regels) {
        std::smatch M;
        if (std::regex_search(R, M, Bedrag) && M[1].str() != "0") Uit.push_back(M[1].str());
    }
    return Uit;
}

// The figures the pages show in their amount labels and grid cells, without the currency sign and blanks.
std::set<AnsiString> GetoondeTeksten(const std::vector<QWidget*>& Bladen) {
    const auto Getal = [](const AnsiString& T) {
        AnsiString G;
        for (char C : T)
            if ((C >= '0' && C <= '9') || C == '.' || C == '-') G += C;
        return G;
    };
    std::set<AnsiString> Uit;
    for (QWidget* B : Bladen) {
        // The controls' classes carry no meta-object of their own: tell them apart by their C++ type.
        for (QWidget* W : B->findChildren<QWidget*>()) {
            if (auto* L = dynamic_cast<TCalcLabel*>(W)) Uit.insert(Getal(vq::ansi(L->text())));
            if (auto* G = dynamic_cast<TKolomGrid*>(W))
                for (Int32 R = 0; R < G->RowCount(); ++R)
                    for (Int32 K = 0; K < G->KolomCount(); ++K) Uit.insert(Getal(G->GetCel(K, R)));
        }
    }
    return Uit;
}

// Each figure the rubric printer prints for the person stands on the person's page (and the cessation
// figures of "0970.00" on "0972.00"), with the figures as the recalculation leaves them.
TEST_F(SubFrmDoosInkomenTest, EachFigureTheRubricPrinterPrintsStandsOnThePage) {
    struct Geval {
        const char* Code;
        void (*Printer)(int);
        std::vector<const char*> Paginas;
        std::function<void()> Vul;  // once, on the first page
        std::size_t Aantal;         // the non-zero amounts printed
    };
    const std::vector<Geval> Gevallen{
        // Entered as the adviser enters them: withdrawals in cash of 40,000 ("0814.00"), goods taken out at the
        // cessation ("0816.00", code J: book value 4,000, transfer price 9,000, cessation profit 5,000), other
        // cessation profit 1,700 ("0973.00"), a parcel taken out at the cessation ("0816.50": price 3,000, book
        // value 2,100, profit 900), an old-age reserve of 2,500 on 1 January ("0965.00") released at the cessation
        // ("0966.00"), and on "0970.00" the hours, starter's, research (starter) and cessation answers, an overrule
        // of 3,100, 1,300 co-working hours with a correction of 700 and an earlier cessation deduction of 600.
        {"0970.00", RubriekOndernemersaftrek, {"0970.00", "0972.00"},
         [this] {
             proefaangiften::ProefKaart("0814.00", "A", {{2, 40000}}, "Kas");
             TKaart& Goederen = proefaangiften::ProefKaart("0816.00", "A", {{1, 4000}, {2, 9000}}, "Inventaris");
             Goederen.Codeteken = "J";
             proefaangiften::ProefKaart("0973.00", "A", {{3, 1700}}, "Goodwill");
             Ga("0816.50");
             TypIn(Op<TKolomGrid>("0816.50", "kgGemeente"), "Utrecht");
             TypIn(Op<TKolomGrid>("0816.50", "kgSectie"), "A 1234");
             TypIn(Op<TKolomGrid>("0816.50", "kgDatum"), "01062020");
             TypIn(Op<TKolomGrid>("0816.50", "kgVerkoopprijs"), "3000");
             TypIn(Op<TKolomGrid>("0816.50", "kgBoekwaarde"), "2100");
             Kies(Op<TVitRadioGroup>("0816.50", "ErgStakingGrond"), 'j');
             Ga("0965.00");
             TypIn(Op<TKolomGrid>("0965.00", "kgStandForCor"), "2500");
             Ga("0966.00");
             Kies(Op<TVitRadioGroup>("0966.00", "ergOndGestaakt"), 'j');
             Ga("0970.00");
             Kies(Op<TVitRadioGroup>("0970.00", "ergUrenKrit"), 'j');
             Kies(Op<TVitRadioGroup>("0970.00", "ergStartAf"), 'j');
             Kies(Op<TVitRadioGroup>("0970.00", "ergSO"), 's');
             TypIn(Op<TKolomGrid>("0970.00", "kgSO"), "3100");
             TypIn(Op<TKolomGrid>("0970.00", "kgUrenMee"), "1300");
             TypIn(Op<TKolomGrid>("0970.00", "kgWinstCorrM"), "700");
             Kies(Op<TVitRadioGroup>("0970.00", "ergStakingsaftrek"), 'j');
             TypIn(Op<TKolomGrid>("0970.00", "kgStkAfVrgdJrn"), "600");
             // What the entries made, each printed: the cessation profits of the goods, the parcel, the reserve and
             // the other card, and their sum 5,000 + 900 + 2,500 + 1,700 = 10,100 before the cessation deduction.
             EXPECT_EQ(TotaalItem(0, 1244), 5000);
             EXPECT_EQ(PersoonsItem(0, 6415), 900);
             EXPECT_EQ(PersoonsItem(0, 6311), 2500);
             EXPECT_EQ(TotaalItem(0, 1427), 1700);
             EXPECT_EQ(PersoonsItem(0, 6395), 10100);
         },
         11},
        {"0965.00", RubriekToenameOudedagsreserve, {"0965.00"},
         [] {
             TotaalItem(0, 1197) = 1;
             PersoonsCode(0, 12050) = "j";
             PersoonsCode(0, 12023) = "j";
             PersoonsItem(0, 6600) = 120000;
             PersoonsItem(0, 6598) = 15000;
             PersoonsItem(0, 6303) = 48000;
             PersoonsItem(0, 6019) = 800;
             PersoonsItem(0, 6065) = 1200;
             PersoonsItem(0, 6067) = 900;
         },
         // The page's own step computes the reserve's figures from the enterprise: these three stay.
         3},
    };
    for (const Geval& G : Gevallen) {
        // Each case on a return of its own: nothing the last one entered counts in it.
        if (Waardetabel) WisAangifteGegevens();
        Open(G.Code);
        std::set<AnsiString> Pagina;
        for (const char* Code : G.Paginas) {
            Ga(Code);
            if (Code == G.Paginas.front()) G.Vul();
            S->HerstelStatus();
            vq::processMessages();
            const std::set<AnsiString> Hier = GetoondeTeksten({Blad(Code)});
            Pagina.insert(Hier.begin(), Hier.end());
        }
        const std::vector<AnsiString> Regels = Afgedrukt(G.Code, G.Printer, 0);
        const std::vector<AnsiString> Gedrukt = Bedragen(Regels);
        EXPECT_EQ(Gedrukt.size(), G.Aantal) << G.Code;
        for (const AnsiString& B : Gedrukt) EXPECT_TRUE(Pagina.count(B)) << G.Code << " prints " << B;
    }
}

// ---- both persons side by side

TEST_F(SubFrmDoosInkomenTest, TheFilersAndThePartnersColumnsNeverChangeWithTheCurrentPerson) {
    Open("0105.00");
    PartnerAanwezig = 2;
    (*Waardetabel)(0, 0, 41) = 30000;
    (*Waardetabel)(0, 1, 41) = 20000;
    ToonWaarden();
    const auto Toont = [this](const char* Naam, const char* Bedrag) {
        return Tekst(Op<TCalcLabel>("0105.00", Naam)).find(Bedrag) != std::string::npos;
    };
    EXPECT_TRUE(Toont("clLoonDienstA", "30.000"));
    EXPECT_TRUE(Toont("clLoonDienstE", "20.000"));
    Zel->SetHuidigePersoon(1);
    S->HerstelStatus();
    vq::processMessages();
    (*Waardetabel)(0, 0, 41) = 30000;
    (*Waardetabel)(0, 1, 41) = 20000;
    ToonWaarden();
    EXPECT_TRUE(Toont("clLoonDienstA", "30.000"));
    EXPECT_TRUE(Toont("clLoonDienstE", "20.000"));
    Zel->SetHuidigePersoon(0);
    // The partner's column carries Tag 1; the filer's does not.
    EXPECT_EQ(vq::tag(Op("0105.00", "clLoonDienstE")), 1);
    EXPECT_NE(vq::tag(Op("0105.00", "clLoonDienstA")), 1);
}

// ---- bad input

// A correction of the one-man businesses' equity of 2,000,000,000 typed into a cell that takes ten digits (Ctrl+A
// first: typed after "1000" it would be a figure of twelve digits, which the grid's own check refuses): the figure
// stays as typed, and the calculation takes it within what a cell of nine digits holds, so that its sums stay within
// 32 bits. The equity of the return's enterprises (none: 0, as the recalculation finds it whatever stood there) plus
// the other correction (0) plus 999,999,999 gives 999,999,999. No calculation error is said.
TEST_F(SubFrmDoosInkomenTest, AnAmountBeyondWhatACellHoldsIsWorkedAtTheBoundAndKept) {
    Open("0965.00");
    TypIn(Op<TKolomGrid>("0965.00", "kgOndVermCor"), "1000");
    ASSERT_EQ(PersoonsItem(0, 6591), 1000);
    PersoonsItem(0, 6581) = 200000000;
    Meldingen.clear();
    TypIn(Op<TKolomGrid>("0965.00", "kgOndVermCor"), "2000000000", 0, 0, true);
    EXPECT_EQ(PersoonsItem(0, 6591), 2000000000);
    EXPECT_EQ(PersoonsItem(0, 6581), 0);
    EXPECT_EQ(PersoonsItem(0, 6596), 999999999);
    EXPECT_TRUE(Meldingen.empty());
}

}  // namespace

namespace {

// A control is found on the screen by its name: no name of these pages repeats another's on the screen
// (the column captions, which the screen sets by name on every page, excepted).
TEST_F(SubFrmDoosInkomenTest, EveryControlNameOfThesePagesIsUniqueOnTheScreen) {
    Open("0100.00");
    // Every page with its controls, as the user meets them one after the other.
    S->awbx->BouwAllePaginas();
    std::map<std::string, int> Keer;
    for (QWidget* W : S->findChildren<QWidget*>()) {
        const std::string N = vq::ansi(W->objectName());
        if (!N.empty()) ++Keer[N];
    }
    for (const auto& [Code, Tabel] : KoppelTabellen())
        for (QWidget* W : Blad(Code.c_str())->findChildren<QWidget*>()) {
            const std::string N = vq::ansi(W->objectName());
            if (N.empty() || N == "LPaginaTitel" || N == "LAangever" || N == "LPartner") continue;
            // The notebook's own surfaces of every page.
            if (N == "Scroller" || N == "Huls" || N == "Vlak") continue;
            if (N.rfind("qt_", 0) == 0 || N.rfind("BorderOf", 0) == 0) continue;
            EXPECT_EQ(Keer[N], 1) << Code << " " << N;
        }
}

}  // namespace

namespace {

// ---- the other pages' rules

TEST_F(SubFrmDoosInkomenTest, TheTravelCapLabelShowsTheLargestAmountCappedAt2150) {
    Open("0200.00");
    EXPECT_EQ(rt::trim(Tekst(Op<TCalcLabel>("0200.00", "clMaxReiskosten"))), "2.150");
}

TEST_F(SubFrmDoosInkomenTest, TheYearEndValuesOf0300CarryThePersonsYearEnd) {
    // Died on 15 June 2020: the values "at the end of the year" are those of 15 June.
    Open("0100.00");
    PersoonsTekst(0, 10020) = "15062020";
    Ga("0300.00");
    ASSERT_EQ(EinddatumTeksten[0], "15 juni");
    struct Geval {
        const char* Naam;
        const char* Tekst;
    };
    for (const Geval& G : {Geval{"LOnroerend3112", "Onroerende zaken 15 juni"},
                           Geval{"LOverig3112", "Overige bezittingen 15 juni"}, Geval{"LSchuld3112", "Schulden 15 juni"}})
        EXPECT_EQ(Tekst(Op<TNewLabel>("0300.00", G.Naam)), G.Tekst);
}

TEST_F(SubFrmDoosInkomenTest, TheDutchPeriodQuestionsFollowThePersonsMigrationAtBinding) {
    Open("0300.00");
    for (const bool M : {false, true}) {
        // Set after the overview's step, which derives the flags from the person data.
        Ga("0100.00");
        IsMBiljet[0] = M;
        Ga("0300.00");
        EXPECT_EQ(Getoond("0300.00", "ERgGestaaktNedPer"), M);
        EXPECT_EQ(Getoond("0300.00", "LGestaaktNedPer"), M);
        EXPECT_FALSE(Getoond("0300.00", "kgEconWaarde"));
        EXPECT_FALSE(Getoond("0300.00", "LEconWaarde"));
        EXPECT_EQ(Tekst(Op<TNewLabel>("0300.00", "L3112")), EinddatumTeksten[0]);
    }
    PartnerAanwezig = 2;
    struct Geval {
        bool A, E;
    };
    for (const Geval& G : {Geval{false, false}, Geval{true, false}, Geval{false, true}, Geval{true, true}}) {
        Ga("0100.00");
        IsMBiljet[0] = G.A;
        IsMBiljet[1] = G.E;
        Ga("0600.00");
        EXPECT_EQ(Getoond("0600.00", "ErgPremiesNaEmigratieA"), G.A);
        // The partner's column also follows the partner's own rule (Tag 1): without the flag it is hidden.
        if (!G.E) { EXPECT_FALSE(Getoond("0600.00", "ErgPremiesNaEmigratieE")); }
        EXPECT_EQ(Getoond("0600.00", "LPremiesNaEmigratie"), G.A || G.E);
        Ga("0800.00");
        IsMBiljet[0] = G.A;
        IsMBiljet[1] = G.E;
        S->ToonToestand();
        EXPECT_EQ(Getoond("0800.00", "kgWinstNedPerA"), G.A);
        if (!G.E) { EXPECT_FALSE(Getoond("0800.00", "kgWinstNedPerE")); }
    }
}

TEST_F(SubFrmDoosInkomenTest, ThePageRulesFollowTheCalculatedFigures) {
    Open("0805.00");
    for (const Int32 Verschil : {0, 12, -3}) {
        PersoonsItem(0, 6396) = Verschil;
        S->ToonToestand();
        EXPECT_EQ(Op<TNewLabel>("0805.00", "LWarningVerschilB_WV")->LabelOpmaak(), Verschil != 0 ? loAttentie : loGeen);
    }
    Ga("0820.00");
    for (const Int32 Km : {0, 1}) {
        PersoonsItem(0, 6110) = Km;
        S->ToonToestand();
        EXPECT_EQ(Getoond("0820.00", "clJaarkm"), Km > 0);
        EXPECT_EQ(Getoond("0820.00", "LJaarkm"), Km > 0);
    }
    Ga("0601.00");
    for (const Int32 VJ : {0, 2500}) {
        PersoonsItem(0, 6315) = VJ;
        S->ToonToestand();
        EXPECT_EQ(Getoond("0601.00", "ClJaarruimteVJ"), VJ != 0);
        EXPECT_EQ(Aan("0601.00", "LJaarruimteVJ"), VJ != 0);
        EXPECT_EQ(Getoond("0601.00", "LJaarruimteVJ"), VJ != 0);  // the caption only beside its amount
    }
    Ga("0965.00");
    for (const Int32 Vof : {0, 1}) {
        PersoonsItem(0, 6586) = Vof;
        S->ToonToestand();
        EXPECT_EQ(Getoond("0965.00", "NlVofDeel"), Vof > 0);
    }
    Ga("0950.00");
    auto* G = Op<TKolomGrid>("0950.00", "kgInvest");
    for (const char* Overnemen : {"j", "n"}) {
        PersoonsCode(0, 12071) = Overnemen;
        S->ToonToestand();
        EXPECT_EQ(G->Kol(0).Readonly(), std::string(Overnemen) == "j");
        EXPECT_TRUE(G->Kol(1).Readonly());
    }
}

TEST_F(SubFrmDoosInkomenTest, TheRemainingDeductionQuestionShowsOnlyWithSomethingToSetOff) {
    Open("0970.00");
    struct Geval {
        Int32 Open, Ruimte;
        const char *Uren, *Starter;
        bool Getoond;
    };
    for (const Geval& G :
         {Geval{1000, 5000, "n", "", true}, Geval{1000, 5000, "j", "", false}, Geval{1000, 5000, "j", "j", true},
          Geval{0, 5000, "n", "", false}, Geval{1000, 0, "n", "", false}}) {
        PersoonsItem(0, 6211) = G.Open;
        PersoonsItem(0, 6120) = G.Ruimte;
        PersoonsCode(0, 12050) = G.Uren;
        PersoonsCode(0, 12021) = G.Starter;
        S->ToonToestand();
        EXPECT_EQ(Getoond("0970.00", "ErgToepassenZA"), G.Getoond) << G.Open << " " << G.Ruimte << G.Uren << G.Starter;
        EXPECT_EQ(Getoond("0970.00", "LToepassenZA"), G.Getoond);
    }
}

}  // namespace

namespace {

// The parcel shown goes back to its slot only when the user changed it: a parcel list read meanwhile (a
// return opened under the page) is not overwritten by the old parcel on the screen.
TEST_F(SubFrmDoosInkomenTest, AnUntouchedParcelDoesNotOverwriteTheParcelListReadMeanwhile) {
    Open("0816.50");
    TNaamBedragRegel Nieuw;
    Nieuw.Tekst[0] = "Wageningen";
    Nieuw.Tekst[1] = "B 7";
    Nieuw.Tekst[3] = "01032020";
    Nieuw.Bedrag[3] = 1000;
    SchrijfNaamBedragRegel(Nieuw, Percelenlijst[0][0]);
    S->HerstelStatus();
    vq::processMessages();
    EXPECT_EQ(LeesNaamBedragRegel(Percelenlijst[0][0]).Tekst[0], "Wageningen");
    auto* G = Op<TKolomGrid>("0816.50", "kgGemeente");
    EXPECT_EQ(rt::trim(G->GetCel(0, G->FixedRows())), "Wageningen");
}

}  // namespace
namespace {

// A line the calculation writes as a sentence that ends in its amount shows whole: in an amount's field it
// kept its first 40 characters, so that the amount itself was lost.
TEST_F(SubFrmDoosInkomenTest, ALineTheCalculationWritesShowsWholeWithItsAmount) {
    struct Geval {
        const char* Pagina;
        const char* Label;
        std::function<void(SubFrmDoosInkomenTest&)> Invoer;
        const char* Tekst;
        const char* Kop;  // a caption of the page
    };
    const Geval Gevallen[] = {
        // No annual accounts of a one-man business: the profit-and-loss account gives 0.
        {"0805.00", "LResultatenrekening", [](SubFrmDoosInkomenTest&) {},
         "In resultatenrekening (eenmanszaken) =  E 0", "LVermogenBegin"},
        // Born in 1970, an income of 50,000 in 2018 and in 2019 and none in 2020: the unused annual rooms
        // of those years (13.3 % of 50,000 less the year's threshold, 5,037 and 5,018) are more than 17 % of
        // the premium base of 2020, which is 0.
        {"0601.00", "Lmaxres",
         [](SubFrmDoosInkomenTest& T) {
             PersoonsTekst(0, 10027) = "01011970";
             auto* G = T.Op<TKolomGrid>("0601.00", "kgreserveringsruimte");
             TypIn(G, "50000", 6, 0);
             TypIn(G, "50000", 7, 0);
         },
         "Reserveringsruimte = maximaal 17% van premiegrondslag (0) voor 2020", "LBerekenJR"},
    };
    for (const Geval& G : Gevallen) {
        Open(G.Pagina);
        G.Invoer(*this);
        S->HerstelStatus();
        vq::processMessages();
        auto* L = Op<TCalcLabel>(G.Pagina, G.Label);
        ASSERT_NE(L, nullptr);
        EXPECT_EQ(vq::ansi(L->text()), G.Tekst) << G.Pagina;
        // The label is as wide as its text, starts where the captions start and stands clear of the page's
        // other fields.
        EXPECT_GE(L->width(), QFontMetrics(L->font()).horizontalAdvance(L->text())) << G.Pagina;
        EXPECT_EQ(L->x(), Op<QLabel>(G.Pagina, G.Kop)->x()) << G.Pagina;
        const QRect Rect = L->geometry();
        for (QWidget* W : L->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (W != L && W->isVisibleTo(L->parentWidget())) {
                EXPECT_FALSE(W->geometry().intersects(Rect)) << G.Pagina << " " << vq::ansi(W->objectName());
            }
    }
}

// On a couple's return the person tabs stand over the top of every page that shows one person: the page's
// fields start below them, the first row included. The pages are every fixed page of the screen but the
// overviews, which show both persons side by side.
TEST_F(SubFrmDoosInkomenTest, ThePersonTabsOfACoupleCoverNoFieldOfAPageOfOnePerson) {
    std::vector<const char*> Paginas;
    for (const TRubriekPagina& P : RubriekPaginas())
        if (std::none_of(OverzichtCodes.begin(), OverzichtCodes.end(),
                         [&P](const char* O) { return std::strcmp(O, P.Code) == 0; }))
            Paginas.push_back(P.Code);
    // The screen's 43 fixed pages, 11 of them overviews.
    ASSERT_EQ(Paginas.size(), 32u);
    Open("0805.00");
    // A window as large as a usual screen gives it: the pages stand unscrolled.
    Zel->resize(1280, 960);
    GetrouwdMetPartner();
    for (const char* Code : Paginas) {
        Ga(Code);
        ASSERT_TRUE(S->PersoonTabsGetoond) << Code;
        ASSERT_TRUE(S->PersoonTabs->isVisible()) << Code;
        const QRect Tabs(S->PersoonTabs->mapToGlobal(QPoint(0, 0)), S->PersoonTabs->size());
        QWidget* Vlak = Op<QWidget>(Code, "Vlak");
        EXPECT_EQ(qobject_cast<QScrollArea*>(Op<QWidget>(Code, "Scroller"))->verticalScrollBar()->value(), 0) << Code;
        int Velden = 0;
        for (QWidget* W : Vlak->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!W->isVisibleTo(Vlak)) continue;
            ++Velden;
            EXPECT_FALSE(QRect(W->mapToGlobal(QPoint(0, 0)), W->size()).intersects(Tabs))
                << Code << " " << vq::ansi(W->objectName());
        }
        EXPECT_GT(Velden, 1) << Code;
    }
}

}  // namespace

// ---- "0960.00": the changes of the allowable reserves

// A partnership's addition to the cost-equalisation reserve of 5,000, typed and left with Enter: at once the
// page shows the row's total (sole traders' 0 + partnerships' 5,000 = 5,000) and its own totals, as the
// profit step makes them: additions excluding the old-age reserve 5,000 (of which the reinvestment reserve 0),
// releases 0, the change of the reserves 0 - 5,000 = -5,000; with no old-age reserve, the additions to the
// allowable reserves 5,000 and their change -5,000.
TEST_F(SubFrmDoosInkomenTest, TheReservesPageShowsItsTotalsRightAfterEnter) {
    Open("0960.00");
    auto* G = Op<TKolomGrid>("0960.00", "kgReserves");
    TypIn(G, "5000", 1, 0);
    EXPECT_EQ(PersoonsItem(0, 6529), 5000);
    EXPECT_TRUE(rt::trim(G->GetCel(2, G->FixedRows())).ends_with(" 5.000")) << G->GetCel(2, G->FixedRows());
    const std::pair<const char*, const char*> Totalen[] = {{"clResToe", "5.000"},  {"clResOnt", ""},
                                                           {"clResMut", "-5.000"}, {"clWijzToe", "5.000"},
                                                           {"clWijz", "-5.000"}};
    for (const auto& [Naam, Waarde] : Totalen) EXPECT_EQ(rt::trim(Tekst(Op<QLabel>("0960.00", Naam))), Waarde) << Naam;
}
