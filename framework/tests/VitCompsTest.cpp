/*
 * Drives a check box and a memo on a small test form with simulated clicks and key presses, then
 * compares the bound variables, the form's counters and the focus. Each fixture builds its form in
 * Bouw, where one callback creates the control and a second, which needs that control, binds it.
 * NaarVink and NaarMemo enter the control by Tab from Voor with the recorded messages emptied, so
 * counting starts at the entry. Values travel both ways: building the form shows the variable in
 * the control, and a change or leaving the control stores it back.
 */
#include "framework/VitComps.h"

#include <QPushButton>

#include "framework/Kleurtabel.h"
#include "framework/tests/InvoerHulp.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Tekst.h"

namespace {

// ---- the check box

struct CheckBox : InvoerTest {
    FormPtr<TTestForm> form;
    TVitCheckBox* b = nullptr;
    AnsiString tekst;
    Int32 getal = 0;
    // Chooses which of the two variables above is bound. Set it and the variable before Bouw,
    // because the binding is made there.
    bool alsGetal = false;

    // May run several times in one test: each call replaces the form and sets b anew, so a pointer
    // into the former form must not be kept.
    void Bouw() {
        form = CreeerForm<TTestForm>(
            [&](TTestForm& F) {
                b = F.Nieuw<TVitCheckBox>();
                b->setObjectName("Vink");
                b->setText("Aftrek ####");
                b->move(10, 10);
            },
            [this](TTestForm&) {
                if (alsGetal) KoppelCheckBoxGetal(*b, getal);
                else KoppelCheckBoxTekst(*b, tekst);
            });
        ToonActief(*form);
    }
    void TearDown() override {
        form.reset();
        InvoerTest::TearDown();
    }
    void NaarVink() {
        form->Voor->setFocus();
        vq::processMessages();
        // The focus messages of Voor have been handled by now, so only the entry into the box is
        // counted afterwards.
        form->Berichten.clear();
        Toets(Qt::Key_Tab);
        // A failing ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(Focus(), b);
    }
};

TEST_F(CheckBox, AJNVariableChecksTheBoxOnlyForJ) {
    struct Geval {
        const char* waarde;
        bool aan;
    };
    for (const Geval G : {Geval{"j", true}, Geval{"J", false}, Geval{"n", false}, Geval{"", false}}) {
        tekst = G.waarde;
        Bouw();
        EXPECT_EQ(b->isChecked(), G.aan) << G.waarde;
    }
    tekst = "j";
    // Built again with "j", so the box starts checked and a single click unchecks it. The count is
    // zeroed after the build to leave out calculations made there.
    Bouw();
    form->Berekeningen = 0;
    QTest::mouseClick(b, Qt::LeftButton);
    vq::processMessages();
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(tekst, "");  // the empty text, not "n"
    EXPECT_EQ(form->Berekeningen, 1);
}

TEST_F(CheckBox, AnIntegerShowsNonZeroAsCheckedAndStoresOneOrZero) {
    alsGetal = true;
    // 5 shows as checked; the first space stores 0 and the second stores 1, so the 5 itself does
    // not come back.
    getal = 5;
    Bouw();
    EXPECT_TRUE(b->isChecked());
    NaarVink();
    Toets(Qt::Key_Space);
    EXPECT_EQ(getal, 0);
    Toets(Qt::Key_Space);
    EXPECT_EQ(getal, 1);
}

TEST_F(CheckBox, CharacterKeysSetTheStateAndReportEveryChange) {
    Bouw();
    NaarVink();
    form->Berekeningen = 0;
    // A step with typ sends that text, one with a null typ sends toets. The steps build on each
    // other, and berekeningen is the running total, not the step's own count.
    struct Stap {
        const char* typ;
        Qt::Key toets;
        bool aan;
        int berekeningen;
    };
    const Stap Stappen[] = {
        {"J", Qt::Key_unknown, true, 1},         // J on unchecked
        {"J", Qt::Key_unknown, true, 1},         // J on checked: no change, no report
        {nullptr, Qt::Key_Backspace, false, 2},
        {"x", Qt::Key_unknown, true, 3},         // another printable character inverts
        {"x", Qt::Key_unknown, false, 4},
        {"~", Qt::Key_unknown, false, 4},        // left to the check box itself: nothing
        {"n", Qt::Key_unknown, false, 4},
        {"j", Qt::Key_unknown, true, 5},
        {nullptr, Qt::Key_Delete, false, 6},
    };
    for (const Stap& S : Stappen) {
        if (S.typ) Typ(S.typ);
        else Toets(S.toets);
        EXPECT_EQ(b->isChecked(), S.aan) << (S.typ ? S.typ : "toets");
        // The variable follows at each step while the box still has the focus, so storing does not
        // wait for the box to be left.
        EXPECT_EQ(tekst, S.aan ? "j" : "");
        EXPECT_EQ(form->Berekeningen, S.berekeningen) << (S.typ ? S.typ : "toets");
    }
    EXPECT_EQ(Focus(), b);
}

TEST_F(CheckBox, TheKeysThatLeaveTheBoxNoteTheirDirection) {
    struct Geval {
        Qt::Key toets;
        Qt::KeyboardModifiers mods;
        int richting;
        bool naarVoor;
    };
    for (const Geval G : {Geval{Qt::Key_Return, Qt::NoModifier, 1, false}, Geval{Qt::Key_Tab, Qt::NoModifier, 1, false},
                          Geval{Qt::Key_Backtab, Qt::ShiftModifier, 2, true}}) {
        Bouw();
        NaarVink();
        EXPECT_EQ(form->Aantal(vq::msg::InputControlFocused), 1);
        // Zeroed so that the direction read below can only come from this key.
        LaatsteVerlaatRichting = 0;
        Toets(G.toets, G.mods);
        EXPECT_EQ(Focus(), G.naarVoor ? static_cast<QWidget*>(form->Voor) : form->Na) << G.toets;
        EXPECT_EQ(LaatsteVerlaatRichting, G.richting);
        EXPECT_FALSE(b->isChecked());
    }
    // The arrows move among the controls of the same parent; only the direction is the box's.
    Bouw();
    NaarVink();
    Toets(Qt::Key_Up);
    EXPECT_EQ(LaatsteVerlaatRichting, 2);
    // Up may have moved the focus anywhere among the siblings; going through Voor makes the next
    // call a real entry into the box.
    form->Voor->setFocus();
    b->setFocus();
    vq::processMessages();
    EXPECT_EQ(LaatsteVerlaatRichting, 0);  // entering clears it
    Toets(Qt::Key_Right);
    EXPECT_EQ(LaatsteVerlaatRichting, 1);
}

TEST_F(CheckBox, EnterInADialogMovesOnAndPressesNoDefaultButton) {
    vq::Form Dialoog;
    Dialoog.resize(300, 200);
    auto* B = vq::create<TVitCheckBox>(&Dialoog, &Dialoog);
    auto* E = new QLineEdit(&Dialoog);
    E->move(10, 60);
    auto* Ok = new QPushButton("OK", &Dialoog);
    Ok->move(10, 150);
    // Return would press this button if the box let the key through to the dialog.
    Dialoog.setDefaultButton(Ok);
    int Klik = 0;
    QObject::connect(Ok, &QPushButton::clicked, [&] { ++Klik; });
    Dialoog.show();
    Dialoog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialoog));
    B->setFocus();
    vq::processMessages();
    Toets(Qt::Key_Return);
    EXPECT_EQ(Focus(), E);
    EXPECT_EQ(Klik, 0);
}

TEST_F(CheckBox, AReadOnlyBoxIsGreyedKeepsItsValueAndIsNotReadBack) {
    tekst = "j";
    Bouw();
    b->ZetAlleenLezen(true);
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(b->isChecked());
    // The variable changes outside the box, and ToonWaarden carries it to the screen although the
    // box is read-only.
    tekst = "";
    ToonWaarden();
    EXPECT_FALSE(b->isChecked());  // values are still shown
    EXPECT_FALSE(b->isEnabled());
    // The other direction is closed: the box is checked by hand and reported as changed, yet the
    // variable keeps its empty text.
    b->setChecked(true);
    WaardeGewijzigd(b->ItemNr(), b);
    EXPECT_EQ(tekst, "");
    // Two different methods: after the first enables the widget, the second applies the read-only
    // state again, so asking it to enable leaves the box disabled.
    b->setEnabled(true);
    b->SetEnabled(true);
    EXPECT_FALSE(b->isEnabled());
    b->SetNegeerAlleenLezen(true);  // first ends the read-only state
    EXPECT_TRUE(b->isEnabled());
    // Once the box ignores the read-only state, setting that state again no longer disables it.
    b->ZetAlleenLezen(true);
    EXPECT_TRUE(b->isEnabled());
}

TEST_F(CheckBox, TheCaptionTakesTheYearCodesAndTheSurfaceColour) {
    Bouw();
    // The first seven characters are "Aftrek " with its space, so the four code signs make way for
    // 2020.
    b->VervangTeksten([](const AnsiString& T) { return T.substr(0, 7) + "2020"; });
    EXPECT_EQ(b->text(), "Aftrek 2020");
    EXPECT_EQ(b->size(), QSize(100, 18));
    b->SetStaatOpVitVlak(true);
    EXPECT_TRUE(b->autoFillBackground());
    EXPECT_EQ(b->palette().color(QPalette::Window), vq::toQColor(KleurVlak));
}

// ---- the memo

// A memo that counts its change reports.
class TelMemo : public TVitMemo {
public:
    using TVitMemo::TVitMemo;
    std::vector<Int32> Meldingen;  // the ItemNr of every report

protected:
    // Noted before it is passed on, so a report is counted whether or not the memo has a binding.
    void DataGewijzigd() override {
        Meldingen.push_back(ItemNr());
        TVitMemo::DataGewijzigd();
    }
};

struct Memo : InvoerTest {
    FormPtr<TTestForm> form;
    TelMemo* m = nullptr;

    // Without Koppel the memo stays unbound, and its reports carry ItemNr 0.
    void Bouw(const std::function<void(TTestForm&)>& Koppel = {}) {
        form = CreeerForm<TTestForm>(
            [&](TTestForm& F) {
                m = F.Nieuw<TelMemo>();
                m->setGeometry(10, 10, 300, 100);
            },
            Koppel);
        ToonActief(*form);
    }
    // No binding routine numbers a memo: bound by hand to the text, as the other controls are bound.
    void BouwGebonden(AnsiString& Notitie) {
        Bouw([&](TTestForm&) {
            // The count in use is the next free position. The memo and its entry in the list must
            // get the same number, since a report finds the variable by it.
            const Int32 Positie = VarList()->AantalInGebruik();
            m->SetItemNr(Positie);
            VarList()->Toevoegen(valTekst, TekstVariabele{&Notitie, 255}, m, Positie, 0, 0);
        });
    }
    void TearDown() override {
        form.reset();
        InvoerTest::TearDown();
    }
    void NaarMemo() {
        form->Voor->setFocus();
        vq::processMessages();
        form->Berichten.clear();
        Toets(Qt::Key_Tab);
        ASSERT_EQ(Focus(), m);
    }
};

TEST_F(Memo, ItReportsATypedTextOnceWhenLeftOrCommittedAndNothingUnchanged) {
    Bouw();
    NaarMemo();
    EXPECT_EQ(form->Aantal(vq::msg::InputControlFocused), 1);
    Typ("Notitie");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(Focus(), form->Na);
    EXPECT_EQ(m->Meldingen, std::vector<Int32>{0});  // not bound: ItemNr 0
    // NaarMemo starts from Voor again, so the memo is entered anew and the second text is a
    // separate change.
    NaarMemo();
    Typ(" twee");
    form->BeeindigInvoer();  // a form commits the field in use
    EXPECT_EQ(m->Meldingen.size(), 2u);
    EXPECT_EQ(Focus(), m);  // without a focus move
    Toets(Qt::Key_Tab);
    EXPECT_EQ(m->Meldingen.size(), 2u);  // already reported
    NaarMemo();
    Toets(Qt::Key_Tab);
    EXPECT_EQ(m->Meldingen.size(), 2u);
}

TEST_F(Memo, EnterTypesALineBreakAndTheTextHasTheProgramsLineBreaks) {
    Bouw();
    NaarMemo();
    Typ("a");
    Toets(Qt::Key_Return);
    Typ("b");
    EXPECT_EQ(Focus(), m);
    EXPECT_EQ(m->Tekst(), "a\r\nb");
    TVeldWaarde W;
    W.Soort = valTekst;
    // A lone carriage return counts as a line break too: three lines go in, and they are read back
    // with the same two-character break between them.
    W.Tekst = "x\r\ny\rz";
    m->SetWaarde(W);
    EXPECT_EQ(m->toPlainText(), "x\ny\nz");
    EXPECT_EQ(m->Tekst(), "x\r\ny\r\nz");
}

TEST_F(Memo, ALongTextIsReadBackCutTo255) {
    TVitMemo M;
    M.ZetTekst(AnsiString(300, 'a'));
    const TVeldWaarde W = M.GetWaarde();
    EXPECT_EQ(W.Soort, valTekst);
    EXPECT_EQ(W.Tekst, AnsiString(255, 'a'));
}

TEST_F(Memo, AMemoWithABindingStoresItsTextWhenLeft) {
    // Bound by hand, it stores like the other controls.
    AnsiString Notitie = "oud";
    BouwGebonden(Notitie);
    EXPECT_EQ(m->Tekst(), "oud");
    NaarMemo();
    form->Berekeningen = 0;
    // The cursor goes behind "oud" first, so that typing "er" gives "ouder" wherever the entry had
    // put it.
    m->moveCursor(QTextCursor::End);
    Typ("er");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(Notitie, "ouder");
    EXPECT_EQ(form->Berekeningen, 1);
}

// The return under the memo went while a text was typed into it and not yet left: the text is dropped and
// leaving the memo stores nothing into the return there now; a text typed afterwards is stored.
TEST_F(Memo, VergeetWaardeDropsTheTypedTextAndLeavingStoresNothing) {
    AnsiString Notitie = "oud";
    BouwGebonden(Notitie);
    NaarMemo();
    Typ("er");
    m->VergeetWaarde();
    EXPECT_EQ(m->Tekst(), "");
    // Changed behind the memo's back, as another return would do. Had the memo still counted as
    // modified, the Tab would overwrite this text with its own.
    Notitie = "van de volgende aangifte";
    Toets(Qt::Key_Tab);
    EXPECT_EQ(Notitie, "van de volgende aangifte");
    EXPECT_TRUE(m->Meldingen.empty());
    NaarMemo();
    Typ("nieuw");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(Notitie, "nieuw");
}

}  // namespace
