/*
 * Forms are run modally, activated, loaded and closed, and the results, hook calls and visibility
 * are checked. A modal run blocks its caller in an event loop, so a test queues the message or
 * zero timer that ends it before starting the run. The activation hooks, the terminated flag, the
 * cursor and the pixels per inch belong to no single form; tests that change them put them back
 * for those that follow. The last tests cover the default button and the end of the program's own
 * event loop.
 */
#include "platform/qt/Form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/Application.h"
#include "platform/qt/Component.h"

namespace {

using namespace vq;

// A dialog that answers 2 to Escape through the child-key notification, as the framework's dialogs do.
class Dialog : public Form {
public:
    QLineEdit* edit = new QLineEdit(this);
    int refusals = 0;  // closeQuery says no this many times
    // What modalOpen() said while the message below was being handled, so from within the run.
    bool openDuringRun = false;
    Dialog() {
        component(this).hooks.onChildKey = [this](const KeyInfo& k, QWidget*) {
            if (k.key != vk::Escape) return false;
            setModalResult(mr::Cancel);
            return true;
        };
        // The result travels in wParam, so a test chooses the outcome by what it posts.
        component(this).hooks.onMessage = [this](Message& m) {
            if (m.msg != msg::DialogEnded) return false;
            openDuringRun = modalOpen();
            setModalResult(static_cast<int>(m.wParam));
            return true;
        };
    }
    // The count is compared before it is lowered: with 1 the first call refuses and leaves 0, the
    // next accepts. From then on it is below zero and every call accepts.
    bool closeQuery() override { return refusals-- <= 0; }
};

TEST(ModalRun, PostedMessagesAndTimersRunInsideAndGiveTheResult) {
    Dialog dlg;
    // Posted before the run starts, the message waits in the queue until the modal loop takes it.
    postMessage(&dlg, msg::DialogEnded, mr::Yes);
    EXPECT_EQ(dlg.showModal(), mr::Yes);
    EXPECT_TRUE(dlg.openDuringRun);
    EXPECT_FALSE(modalOpen());
    EXPECT_FALSE(dlg.isVisible());

    int ticks = 0;
    // The same dialog runs again. Had the earlier Yes been left standing, the run could end before
    // this timer; one tick and Ok show that it waited.
    QTimer::singleShot(0, &dlg, [&] {
        ++ticks;
        dlg.setModalResult(mr::Ok);
    });
    EXPECT_EQ(dlg.showModal(), mr::Ok);
    EXPECT_EQ(ticks, 1);
}

TEST(ModalRun, ClosingByTheWindowFrameGivesCancel) {
    Dialog dlg;
    // No modal result is set here; the Cancel comes from the close itself.
    QTimer::singleShot(0, &dlg, [&] { dlg.close(); });
    EXPECT_EQ(dlg.showModal(), mr::Cancel);
}

TEST(ModalRun, EscapeReachesTheDialogThroughTheChildKeyNotification) {
    Dialog dlg;
    // The key goes to the edit, while the hook sits on the dialog, which is told of keys of its
    // children.
    QTimer::singleShot(0, &dlg, [&] { QTest::keyClick(dlg.edit, Qt::Key_Escape); });
    EXPECT_EQ(dlg.showModal(), mr::Cancel);
}

TEST(ModalRun, CloseQueryCanRefuseAResult) {
    Dialog dlg;
    dlg.refusals = 1;
    int tries = 0;
    // The first try sets Ok, is refused and arms the next; the second is accepted. That one also
    // arms a third, but the run ends before it fires, so tries stays 2.
    std::function<void()> again = [&] {
        ++tries;
        dlg.setModalResult(mr::Ok);
        if (tries < 3) QTimer::singleShot(0, &dlg, again);
    };
    QTimer::singleShot(0, &dlg, again);
    EXPECT_EQ(dlg.showModal(), mr::Ok);
    EXPECT_EQ(tries, 2);
}

TEST(ModalRun, TheDialogIsDestroyedWhenTheRunReturns) {
    auto dlg = std::make_unique<Dialog>();
    QPointer<Dialog> watch(dlg.get());
    // The timer takes the bare pointer because the unique_ptr is moved into runModal on the next
    // line and is empty from then on.
    QTimer::singleShot(0, dlg.get(), [d = dlg.get()] { d->setModalResult(mr::Ok); });
    EXPECT_EQ(runModal(std::move(dlg)), mr::Ok);
    EXPECT_TRUE(watch.isNull());
}

TEST(ModalRun, TerminateEndsTheRunWithCancelAndTakesEffectLater) {
    Dialog dlg;
    bool after = false;
    QTimer::singleShot(0, &dlg, [&] {
        terminate();
        after = true;  // the statements after the request still run
    });
    EXPECT_EQ(dlg.showModal(), mr::Cancel);
    EXPECT_TRUE(after);
    EXPECT_TRUE(isTerminated());
    // The flag outlives the dialog and would still be set in the tests after this one.
    resetTerminated();
}

TEST(Forms, ActivationHooksChainAndTheActiveFormIsKnown) {
    Form a, b;
    int activations = 0;
    struct Counting : Form {
        int* n;
        explicit Counting(int* count) : n(count) {}
        void activate() override { ++*n; }
    } counting(&activations);
    counting.show();
    counting.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&counting));
    // At least one, since the window system may activate a window more than once.
    EXPECT_GE(activations, 1);
    EXPECT_EQ(activeForm(), &counting);

    std::vector<int> calls;
    setOnActivate([&] { calls.push_back(1); });
    // Setting a hook returns the one it replaces, so passing nullptr takes the current hook out.
    // The new hook keeps it by value and calls it last, giving 2, 1.
    auto previous = setOnActivate(nullptr);
    setOnActivate([&, previous] {
        calls.push_back(2);
        if (previous) previous();
    });
    auto mine = setOnActivate(nullptr);
    mine();
    EXPECT_EQ(calls, (std::vector<int>{2, 1}));
    (void)a;
    (void)b;
}

TEST(Forms, ApplicationActivationRunsTheChainedHooks) {
    std::vector<std::string> calls;
    setOnActivate([&] { calls.push_back("first"); });
    auto previous = setOnActivate(nullptr);
    setOnActivate([&, previous] {
        calls.push_back("second");
        if (previous) previous();
    });
    auto oldDeactivate = setOnDeactivate([&] { calls.push_back("deactivate"); });
    // The platform reports the application's state; offscreen it changes only with window focus, so the
    // report is given here as the platform gives it.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    // The hooks refer to the local list, so they have to go before the test returns.
    setOnActivate(nullptr);
    setOnDeactivate(oldDeactivate);
    EXPECT_EQ(calls, (std::vector<std::string>{"deactivate", "second", "first"}));
}

TEST(Forms, TheAfterLoadingStepRunsEachHandlerOnceOwnedFirstInCreationOrder) {
    Form form;
    std::vector<std::string> log;
    auto follow = [&log](QObject* o, std::string name) {
        component(o).hooks.onLoaded = [&log, name] { log.push_back(name); };
    };
    // Created first but expected last: having a Qt parent does not make it an owned component.
    auto* loose = new QLineEdit(&form);  // not owned: after the owned components
    follow(loose, "loose");
    auto* panel = create<QWidget>(&form, &form);
    follow(create<QLineEdit>(&form, panel), "a");
    follow(create<QLineEdit>(&form, &form), "b");
    auto* inner = new Form(panel);  // a form placed on this one runs its own step
    follow(create<QLineEdit>(inner, inner), "inner");
    form.runLoaded();
    // The second call adds nothing, as each handler has had its turn.
    form.runLoaded();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "loose"}));
    inner->runLoaded();
    EXPECT_EQ(log.back(), "inner");
    follow(create<QLineEdit>(&form, &form), "later");  // made after the step: loaded at the show
    form.show();
    EXPECT_EQ(log.back(), "later");
    // a, b, loose, inner and later: the show ran only the handler still waiting and repeated none.
    EXPECT_EQ(log.size(), 5u);
}

TEST(Screen, TheBeepIsCounted) {
    // The count runs on across tests, so only the difference is compared.
    const int before = beepCount();
    beep();
    beep();
    EXPECT_EQ(beepCount() - before, 2);
}

TEST(Screen, CursorHasAssignmentSemantics) {
    setCursor(Cursor::Wait);
    // Qt keeps override cursors on a stack. If each assignment pushed one, the single Default
    // below would leave a wait cursor behind.
    setCursor(Cursor::Wait);
    EXPECT_EQ(cursor(), Cursor::Wait);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    setCursor(Cursor::Default);  // one assignment undoes any number of earlier ones
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(cursor(), Cursor::Default);
}

TEST(Screen, MetricsOfTheScreen) {
    EXPECT_EQ(pixelsPerInch(), 96);
    setPixelsPerInch(120);
    EXPECT_EQ(pixelsPerInch(), 120);
    setPixelsPerInch(96);
    EXPECT_FALSE(monitorWorkArea().isEmpty());
    EXPECT_GT(screenSize().width(), 0);
}

}  // namespace

namespace {

TEST(FormKeys, EnterOnAFocusedCheckBoxPressesTheDefaultButton) {
    vq::Form form;
    auto* box = new QCheckBox("x", &form);
    auto* ok = new QPushButton("OK", &form);
    int clicked = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++clicked; });
    form.setDefaultButton(ok);
    form.show();
    box->setFocus();
    // The key is sent straight to the box, which has the focus; the button gets its click through
    // the form, and the box keeps its state.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(box->isChecked());
}

}  // namespace

namespace {

// A window that may refuse to close, and that handles pending messages while it closes, as the main
// form does.
class Weigeraar : public QWidget {
public:
    bool weiger = false;

protected:
    void closeEvent(QCloseEvent* e) override {
        // Pending events are handled before the close is decided, so a quit queued too early would
        // take effect even when the close is then refused.
        QCoreApplication::processEvents();
        if (weiger) e->ignore();
        else QWidget::closeEvent(e);
    }
};

// Runs the event loop until something quits it; 99 when nothing did within two seconds.
int LoopTotQuit(const std::function<void()>& start) {
    QTimer veiligheid;
    veiligheid.setSingleShot(true);
    // The timer is local and goes when the loop returns, so a later loop cannot be ended by the 99
    // of an earlier one.
    QObject::connect(&veiligheid, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    veiligheid.start(2000);
    // Started from within the loop, because an exit requested before exec() runs has no effect on
    // it.
    QTimer::singleShot(0, start);
    return QCoreApplication::exec();
}

TEST(HoofdvensterSluiten, TheProgramEndsWhenItsMainWindowClosesAndNotWhenTheCloseIsRefused) {
    Weigeraar w;
    w.show();
    // Called once for both attempts: the refused close must leave it in force for the next.
    vq::quitWhenClosed(&w);
    w.weiger = true;
    // Here 99 is the good outcome: the loop ran its full two seconds because the refused close did
    // not quit it.
    EXPECT_EQ(LoopTotQuit([&] { w.close(); }), 99);
    EXPECT_TRUE(w.isVisible());
    w.weiger = false;
    EXPECT_EQ(LoopTotQuit([&] { w.close(); }), 0);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
