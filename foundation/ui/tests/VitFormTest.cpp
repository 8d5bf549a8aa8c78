/*
 * Drives forms based on TVitBasisForm through building, update cycles, first show and close, help,
 * the calculator and teardown. In a cycle a bound control reports its new value, the form stores
 * it in the coupled field, recalculates and refreshes, and then posts the end of the cycle, which
 * calls NaUpdate. Tests therefore check the direct part at once and call processMessages before
 * checking the posted part. Current form, changed flag, help topic and the installed hooks are
 * global, so tests set or clear them themselves.
 */
#include "foundation/ui/VitForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/VitUtils.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"

namespace {

// A minimal bound entry field: an integer in a line edit, reported when the field is left.
class IntEdit : public QLineEdit, public IBoundControl {
public:
    explicit IntEdit(QWidget* parent) : QLineEdit(parent) {
        // Leaving the field is the only moment it reports. The item number tells the form which
        // coupled value is meant.
        vq::component(this).hooks.onExit = [this] { WaardeGewijzigd(itemNr, this); };
    }
    Int32 itemNr = 0;
    // Presents itself as a combo box because SomForm couples it with KoppelComboBoxGetal.
    Soort ControlSoort() const override { return Soort::ComboBox; }
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool a) override { setEnabled(a); }
    bool KanFocus() const override { return vq::canFocus(this); }
    bool IsWindowed() const override { return true; }
    void SetTabPositie(Int32 p) override { vq::setTabOrder(this, p); }
    void ZetFocus() override { setFocus(); }
    TvalType HetType() const override { return valInt; }
    void SetItemNr(Int32 n) override { itemNr = n; }
    void SetWaarde(const TVeldWaarde& w) override { setText(QString::number(w.IntWaarde)); }
    TVeldWaarde GetWaarde() override {
        TVeldWaarde w;
        w.Soort = valInt;
        // Text that is not a whole number gives 0, as toInt does on failure.
        w.IntWaarde = text().toInt();
        return w;
    }
};

// A value label: shown, never focused.
class SumLabel : public QLabel, public IBoundControl {
public:
    explicit SumLabel(QWidget* parent) : QLabel(parent) {}
    Soort ControlSoort() const override { return Soort::CalcLabel; }
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool a) override { setEnabled(a); }
    // Keeps the label out of the search for a control to focus, although it is bound like the
    // entry fields.
    bool KanFocus() const override { return false; }
    bool IsWindowed() const override { return false; }
    void SetTabPositie(Int32) override {}
    void ZetFocus() override {}
    TvalType HetType() const override { return valInt; }
    void SetWaarde(const TVeldWaarde& w) override { setText(QString::number(w.IntWaarde)); }
};

// A screen with two amounts and their sum.
class SomForm : public TVitBasisForm {
public:
    IntEdit* a = new IntEdit(this);
    IntEdit* b = new IntEdit(this);
    SumLabel* som = new SumLabel(this);
    Int32 va = 1, vb = 2, vsom = 0;
    // The counters show how often each step of a cycle ran. The pair diepte and maxDiepte shows
    // whether one calculation was ever started inside another.
    int berekend = 0, toestand = 0, naUpdate = 0, diepte = 0, maxDiepte = 0;
    // Called once, in the middle of the next calculation, to let a test cause something while a
    // cycle is running.
    std::function<void()> tijdensBereken;

    SomForm() {
        b->move(0, 30);
        som->move(0, 60);
    }
    void RegistreerControls() override {
        TVitBasisForm::RegistreerControls();
        // The fields are coupled by reference: a reported change is written into va or vb, and the
        // label shows vsom after the calculation.
        KoppelComboBoxGetal(*a, va);
        KoppelComboBoxGetal(*b, vb);
        KoppelCalcLabelGetal(*som, vsom);
    }
    void Bereken() override {
        ++berekend;
        // A nested call would find diepte at 1 and raise maxDiepte to 2; it returns to 0 only when
        // the calculation ends.
        maxDiepte = std::max(maxDiepte, ++diepte);
        vsom = va + vb;
        // The function is taken out before it is called. Otherwise the cycle it causes would call
        // it again and post yet another change.
        if (tijdensBereken) std::exchange(tijdensBereken, nullptr)();
        --diepte;
    }
    void ToonToestand() override { ++toestand; }
    void NaUpdate() override { ++naUpdate; }
};

void showActive(QWidget& w) {
    w.show();
    w.activateWindow();
    // Focus tests need an active window. A failed assertion here leaves only this helper, so the
    // calling test still runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

struct Cycle : ::testing::Test {
    FormPtr<SomForm> form = CreeerForm<SomForm>();
    void SetUp() override {
        showActive(*form);
        // Lets the posted end of the first cycle run before the counters are zeroed, so that a
        // test counts only its own cycles.
        vq::processMessages();
        form->berekend = form->toestand = form->naUpdate = 0;
        Gewijzigd = false;
    }
};

TEST_F(Cycle, BuildingShowsTheValuesAndFocusesTheFirstBoundControl) {
    EXPECT_EQ(form->a->text(), "1");
    EXPECT_EQ(form->som->text(), "3");
    EXPECT_EQ(QApplication::focusWidget(), form->a);
    // A stand-alone form becomes the current form, the one that receives reported field changes.
    EXPECT_EQ(HuidigForm, form.get());
    EXPECT_EQ(form->UpdateStatus, 0);
}

TEST_F(Cycle, OneChangeRecalculatesAndRefreshesOnceAndKeepsTheFocus) {
    // With the old 1 selected the typed 40 replaces it, which makes the sum 40 + 2 = 42.
    form->a->selectAll();
    QTest::keyClicks(form->a, "40");
    QTest::keyClick(form->a, Qt::Key_Tab);
    EXPECT_EQ(form->va, 40);
    EXPECT_TRUE(Gewijzigd);
    EXPECT_EQ(form->berekend, 1);
    EXPECT_EQ(form->toestand, 1);
    EXPECT_EQ(form->som->text(), "42");
    // NaUpdate is called from a posted message, so its count can be checked only after this.
    vq::processMessages();
    EXPECT_EQ(form->naUpdate, 1);
    EXPECT_EQ(QApplication::focusWidget(), form->b);  // status 6: no refocus
    EXPECT_EQ(form->berekend, 1);
}

TEST_F(Cycle, LeavingAnUnchangedFieldRunsNothing) {
    QTest::keyClick(form->a, Qt::Key_Tab);
    vq::processMessages();
    EXPECT_EQ(form->berekend, 0);
    // VerlaatVeld agrees to leaving the field and sets status 2, but with nothing changed no
    // calculation follows.
    EXPECT_TRUE(form->VerlaatVeld());
    EXPECT_EQ(form->UpdateStatus, 2);
    EXPECT_EQ(form->berekend, 0);
}

TEST_F(Cycle, AFieldChangeDuringARunningCycleIsHandledAfterItOnce) {
    // Reports a change from inside Bereken, while the cycle started below is still running.
    form->tijdensBereken = [this] { MeldWijziging(1); };
    MeldWijziging(1);
    EXPECT_EQ(form->berekend, 1);  // the re-posted one waits
    vq::processMessages();
    // The waiting change gets a full cycle of its own, with its own calculation and its own
    // NaUpdate.
    EXPECT_EQ(form->berekend, 2);
    EXPECT_EQ(form->maxDiepte, 1);  // cycles never nest
    EXPECT_EQ(form->naUpdate, 2);
}

TEST_F(Cycle, RebuildWithEveryControlDisabledFocusesTheEnabledDummyButton) {
    form->a->setEnabled(false);
    form->b->setEnabled(false);
    // With both fields disabled and the sum label unable to take the focus, only the dummy button
    // is left, and it has to be enabled to receive it.
    form->Herbouw();
    vq::processMessages();
    EXPECT_EQ(QApplication::focusWidget(), form->DummyKnop);
    EXPECT_TRUE(form->DummyKnop->isEnabled());
    form->b->setEnabled(true);
    form->Herbouw();
    vq::processMessages();
    EXPECT_EQ(QApplication::focusWidget(), form->b);
    // The button is a last resort: as soon as a real control can take the focus it is disabled
    // again.
    EXPECT_FALSE(form->DummyKnop->isEnabled());
}

TEST_F(Cycle, AClosingFormRunsNoCycleAndPostsNoEndOfCycle) {
    // The flag alone must stop the rebuild before it calculates, changes the status or posts a
    // message that would arrive at a dying form.
    form->Sluitend = true;
    form->HerbouwMetFocus(true);
    vq::processMessages();
    EXPECT_EQ(form->berekend, 0);
    EXPECT_EQ(form->naUpdate, 0);
    EXPECT_EQ(form->UpdateStatus, 0);
}

TEST_F(Cycle, WrongStatesGoToTheTraceHook) {
    std::vector<AnsiString> trace;
    ZetDebugMeldingSink([&](const AnsiString& t) { trace.push_back(t); });
    // Status 8 belongs to no step. Both places that choose by status report it and carry on, and
    // the trace order shows that the focus is decided before the controls are updated.
    form->UpdateStatus = 8;
    form->VoerUpdateUit();
    // The sink refers to the local trace, so it must be removed before the test ends.
    ZetDebugMeldingSink({});
    EXPECT_EQ(trace, (std::vector<AnsiString>{"Foute wisselstatus in BepaalTeFocussenControl: 8",
                                              "Verkeerde UpdateStatus in UpdateControls:8"}));
}

// A control that answers the show and close messages.
class Antwoorder : public QWidget {
public:
    // Keeps a reference to the log, which must therefore live longer than the control.
    Antwoorder(QWidget* parent, std::vector<std::string>& log, std::string name, intptr_t answer)
        : QWidget(parent) {
        vq::component(this).hooks.onMessage = [&log, name, answer](vq::Message& m) {
            log.push_back(name + " " + std::to_string(m.msg));
            // The result decides whether the walk goes on: 0 passes the message to the next
            // control, another value ends it.
            m.result = answer;
            return true;
        };
    }
};

class Dialoog : public TVitBasisForm {
public:
    using TVitBasisForm::TVitBasisForm;
    std::intptr_t kreeg = -1;
    void InitFormSoort() override { Zelfstandig = false; }
    void EersteKeerTonen(std::intptr_t p) override { kreeg = p; }
};

TEST(FirstShow, TheShowMessageGoesDirectlyToTheControlsInOrderAndStopsAtAnAnswer) {
    std::vector<std::string> log;
    auto dlg = CreeerForm<Dialoog>();
    dlg->StartParameter = 77;
    auto* panel = new QWidget(dlg.get());
    new Antwoorder(panel, log, "p.a", 0);
    // Declared after dlg and so destroyed before it, while its parent panel still exists.
    auto nested = CreeerForm<Dialoog>(panel);  // a nested form is passed the message, not walked into
    new Antwoorder(nested.get(), log, "nested.a", 0);
    nested->hide();  // its own first show would pass the message to its own controls
    vq::component(nested.get()).hooks.onMessage = [&](vq::Message& m) {
        // Logs without claiming the message, so the walk goes on to b.
        log.push_back("nested " + std::to_string(m.msg));
        return false;
    };
    new Antwoorder(dlg.get(), log, "b", 5);
    new Antwoorder(dlg.get(), log, "c", 0);
    dlg->show();
    EXPECT_EQ(dlg->kreeg, 77);
    // The order is that of creation, with the panel's child before the dialog's later children.
    // Control b answers 5, so c is not asked, and nested.a is missing because the walk does not
    // enter a nested form.
    EXPECT_EQ(log, (std::vector<std::string>{"p.a 1448", "nested 1448", "b 1448"}));
    log.clear();
    dlg->hide();
    dlg->show();
    EXPECT_TRUE(log.empty());  // only the first show
    EXPECT_TRUE(dlg->close());
    // Closing sends its own message along the same route, with the same stop at b.
    EXPECT_EQ(log, (std::vector<std::string>{"p.a 1449", "nested 1449", "b 1449"}));
    EXPECT_EQ(HuidigForm == dlg.get(), false);  // a dialog is not a stand-alone data form
}

class HelpKnop : public QWidget, public IHelpKnop {
public:
    using QWidget::QWidget;
    int context = 0;
    bool IsHelpKnop() const override { return true; }
    int HelpContext() const override { return context; }
};

TEST(Help, ThreeRoutesAndContextZeroWithoutATopic) {
    std::vector<std::string> shown;
    vq::setHelpViewer([&](const vq::HelpRequest& r) {
        shown.push_back(r.kind == vq::HelpRequest::Page ? "page " + r.file
                        : r.kind == vq::HelpRequest::Topic ? "topic " + r.topic
                                                           : "context " + std::to_string(r.context));
    });
    vq::setHelpFile("ZelWin.chm");
    auto dlg = CreeerForm<Dialoog>();
    // A topic with a # is taken as a page: .htm goes between the name and the anchor, which gives
    // aangifte.htm#box3 inside the help file. A topic without one is passed on as it stands.
    HelpOnderwerp = "aangifte#box3";
    dlg->ToonHelp();
    HelpOnderwerp = "Vermogen";
    dlg->ToonHelp();
    HelpOnderwerp.clear();
    dlg->ToonHelp();  // no topic, no help button: the help answers context 0
    // Created with the dialog as owner as well as parent. From here on the help looks at the
    // button's context, since the topic is empty.
    auto* knop = vq::create<HelpKnop>(dlg.get(), dlg.get());
    dlg->ToonHelp();  // a help button without a context: the same
    knop->context = 205;
    dlg->ToonHelp();
    vq::setHelpViewer({});
    EXPECT_EQ(shown, (std::vector<std::string>{"page ZelWin.chm::/aangifte.htm#box3", "topic Vermogen", "context 0",
                                               "context 0", "context 205"}));
}

// A grid stand-in that can take the focus.
class GridEdit : public IntEdit {
public:
    using IntEdit::IntEdit;
    // The kind is what makes the focused control count as a grid and so as a target for pasting.
    Soort ControlSoort() const override { return Soort::KolomGrid; }
};

class Rekenaar : public vq::Form, public IRekenmachine {
public:
    using vq::Form::Form;
    QWidget* doel = nullptr;
    void ZetPlakDoel(QWidget* d) override { doel = d; }
};

TEST(Calculator, RunsModallyOwnedByTheFormWithTheActiveGridAsPasteTarget) {
    auto form = CreeerForm<Dialoog>();
    auto* grid = new GridEdit(form.get());
    showActive(*form);
    grid->setFocus();
    QWidget* doel = nullptr;
    QObject* eigenaar = nullptr;
    int help = 0;
    // Becomes null when the calculator is destroyed, which shows below that it does not outlive
    // its modal run.
    QPointer<Rekenaar> gemaakt;
    ZetRekenmachineFabriek([&](QWidget* owner) {
        auto r = std::make_unique<Rekenaar>();
        gemaakt = r.get();
        // Runs once the calculator's modal loop is going. By then paste target, owner and help
        // context have been set, none of which is done in this factory; the result then ends the
        // loop.
        QTimer::singleShot(0, r.get(), [&, p = r.get()] {
            doel = p->doel;
            eigenaar = vq::owner(p);
            help = vq::component(p).helpContext;
            p->setModalResult(vq::mr::Ok);
        });
        (void)owner;
        return r;
    });
    form->Rekenmachine();
    // The factory refers to locals of this test and must not stay installed.
    ZetRekenmachineFabriek({});
    EXPECT_EQ(doel, grid);
    EXPECT_EQ(eigenaar, form.get());
    EXPECT_EQ(help, 102);
    EXPECT_TRUE(gemaakt.isNull());
}

// ---- teardown: every way a form dies runs RuimGegevensOp exactly once

class Teller : public TVitBasisForm {
public:
    using TVitBasisForm::TVitBasisForm;
    // Static because the count is read when the form itself no longer exists.
    inline static int opgeruimd = 0;
    inline static bool melden = false;  // the program-end run reports on stdout
    int eigenGegeven = 42;
    int gezien = 0;
    void InitFormSoort() override { Zelfstandig = false; }
    void RuimGegevensOp() override {
        ++opgeruimd;
        // Reads a member of the subclass. Were the clean-up run from the base destructor, this
        // part of the object would already be gone.
        gezien = eigenGegeven;  // the subclass's own part still exists
        if (melden) {
            std::printf("RuimGegevensOp\n");
            std::fflush(stdout);
        }
    }
};

struct Afbouw : ::testing::Test {
    void SetUp() override { Teller::opgeruimd = 0; }
};

TEST_F(Afbouw, ThePointerOfCreeerForm) {
    auto form = CreeerForm<Teller>();
    form.reset();
    EXPECT_EQ(Teller::opgeruimd, 1);
}

TEST_F(Afbouw, AModalRun) {
    auto form = CreeerForm<Teller>();
    QTimer::singleShot(0, form.get(), [f = form.get()] { f->setModalResult(vq::mr::Ok); });
    // The form is handed over to runModal, which has freed it by the time the result is returned.
    EXPECT_EQ(vq::runModal(std::move(form)), vq::mr::Ok);
    EXPECT_EQ(Teller::opgeruimd, 1);
}

TEST_F(Afbouw, ADockedFormFreedByItsParent) {
    auto* ouder = new QWidget;
    // release gives up the unique pointer's hold, since otherwise both it and the Qt parent would
    // delete the form.
    Teller* form = CreeerForm<Teller>(ouder).release();  // the Qt parent holds it from here on
    form->show();
    EXPECT_EQ(Teller::opgeruimd, 0);
    delete ouder;
    EXPECT_EQ(Teller::opgeruimd, 1);
}

TEST_F(Afbouw, AFormFreedByItsOwner) {
    auto eigenaar = CreeerForm<Dialoog>();
    Teller* form = CreeerForm<Teller>(eigenaar.get()).release();
    // The form now has the same dialog as parent and as owner, and must still be cleaned up only
    // once when that dialog goes.
    vq::setOwner(form, eigenaar.get());
    eigenaar.reset();
    EXPECT_EQ(Teller::opgeruimd, 1);
}

TEST_F(Afbouw, APlainDeleteAndAnEarlyAfbouwen) {
    auto form = CreeerForm<Teller>();
    // Calling Afbouwen directly runs the clean-up while the object is still alive, so gezien can
    // be read. The delete that follows must not run it a second time.
    form->Afbouwen();
    EXPECT_EQ(form->gezien, 42);
    delete form.release();
    EXPECT_EQ(Teller::opgeruimd, 1);
}

TEST_F(Afbouw, TheDummyButtonOutlivesRuimGegevensOp) {
    class Kijker : public Teller {
    public:
        using Teller::Teller;
        bool knopBestond = false;
        void RuimGegevensOp() override {
            Teller::RuimGegevensOp();
            // Checks both the pointer and the child list, so that a pointer left behind to a
            // deleted button would not pass.
            knopBestond = DummyKnop && findChild<QPushButton*>("Dummyknop") == DummyKnop;
        }
    };
    auto form = CreeerForm<Kijker>();
    QPointer<TDummyButton> knop = form->DummyKnop;
    form->Afbouwen();
    EXPECT_TRUE(form->knopBestond);
    form.reset();
    // The button lasts through the clean-up but is gone once the form is destroyed.
    EXPECT_TRUE(knop.isNull());
}

// A form still owned by the application when the program ends: the test runs itself again, and the
// second run leaves the form behind for the application object that main destroys on its way out.
TEST_F(Afbouw, AFormOwnedByTheApplicationAtProgramEnd) {
    // The variable is set only for the second run, so this branch does not start a further
    // process.
    if (qEnvironmentVariableIsSet("VIT_AFBOUW_PROGRAMMA_EINDE")) {
        Teller::melden = true;
        Teller* form = CreeerForm<Teller>().release();
        vq::setOwner(form, vq::Application::instance());
        // Returns with the form still alive. It is now freed by its owner, the application object,
        // after the test has finished.
        return;
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VIT_AFBOUW_PROGRAMMA_EINDE", "1");
    run.setProcessEnvironment(env);
    // The filter limits the second run to this one test, so no other form can add to the output.
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=Afbouw.AFormOwnedByTheApplicationAtProgramEnd"});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString uit = QString::fromLocal8Bit(run.readAllStandardOutput());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << uit.toStdString();
    // The counter lives in the other process, so the printed line is counted instead: none would
    // mean no clean-up, two a repeated one.
    EXPECT_EQ(uit.count("RuimGegevensOp"), 1) << uit.toStdString();
}

TEST(NietOpgebouwd, ARebuildAndItsRefocusWithoutADummyButton) {
    TVitForm* adres = nullptr;
    {
        // Constructed directly, so Opbouwen never ran and there is no dummy button.
        TGebouwdeForm<Dialoog> form;
        // Kept only to compare addresses after the block; the form behind it no longer exists then
        // and must not be used.
        adres = &form;
        ASSERT_EQ(form.DummyKnop, nullptr);
        form.show();
        form.Herbouw();
        EXPECT_EQ(HuidigForm, adres);  // binding its controls made the dialog the current form
        vq::processMessages();
        // The posted refocus has to be completed even though there is no button to fall back on.
        EXPECT_FALSE(form.RefocusNodig);
    }
    EXPECT_NE(HuidigForm, adres);  // a destroyed form is never the receiver of field changes
}

}  // namespace
