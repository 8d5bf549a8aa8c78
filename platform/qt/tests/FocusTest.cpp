/*
 * Focus is moved between real widgets and the enter and exit hooks are checked by the order in
 * which they write to a log. The fixture supplies a shown form with two edits; the free tests
 * build their own form and step through it with posted next-control messages. A posted message is
 * handled when processMessages runs, so the two go in pairs. Checks on the application's focus
 * widget need an active window, which is why showActive comes before them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"
#include "platform/qt/MessageBox.h"

namespace {

using namespace vq;
using Log = std::vector<std::string>;

// Replaces the enter and exit hooks w had. The name is copied into both, while the log is shared,
// so the entries of several widgets form one sequence.
void track(QWidget* w, const std::string& name, Log& log) {
    component(w).hooks.onEnter = [&log, name] { log.push_back("enter " + name); };
    component(w).hooks.onExit = [&log, name] { log.push_back("exit " + name); };
}

// The fatal assertion leaves only this function: after a failed wait the caller goes on, with the
// failure recorded.
void showActive(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Closes the next modal window as soon as it runs.
void closeNextModal() {
    // A zero timer fires once an event loop runs, here the modal window's own, so this has to be
    // called before the window opens. Without a modal window it does nothing.
    QTimer::singleShot(0, [] {
        if (auto* w = QApplication::activeModalWidget()) w->close();
    });
}

struct FocusForm : ::testing::Test {
    Form form;
    QLineEdit* a = new QLineEdit(&form);
    QLineEdit* b = new QLineEdit(&form);
    Log log;
    void SetUp() override {
        b->move(0, 40);
        showActive(form);
        a->setFocus();
        // Tracked only after a has the focus, so that first entry is not in the log and the tests
        // start with an empty one.
        track(a, "a", log);
        track(b, "b", log);
    }
};

TEST_F(FocusForm, ExitOfTheOldControlRunsBeforeEnterOfTheNew) {
    b->setFocus();  // programmatic focus fires enter too
    EXPECT_EQ(log, (Log{"exit a", "enter b"}));
    EXPECT_EQ(focusedControl(&form), b);
    EXPECT_EQ(form.activeControl(), b);
}

TEST_F(FocusForm, AnExitHandlerThatMovesTheFocusBackCancelsTheMove) {
    // Takes the place of the exit hook set by track, hence its own log entry; the enter hook of a
    // stays.
    component(a).hooks.onExit = [&] {
        log.push_back("exit a");
        a->setFocus();
    };
    b->setFocus();
    EXPECT_EQ(log, (Log{"exit a", "enter a"}));
    EXPECT_EQ(QApplication::focusWidget(), a);
    EXPECT_EQ(focusedControl(&form), a);
}

TEST_F(FocusForm, AMessageBoxInsideAnExitHandlerCausesNoSecondExitAndNoExtraEnter) {
    component(a).hooks.onExit = [&] {
        log.push_back("exit a");
        closeNextModal();
        showMessageBox("Ongeldige waarde", MessageKind::Error, buttons::Ok);
    };
    // The exit hook runs inside this call and the box runs its loop inside the hook. The box takes
    // the activation away and gives it back, and neither may count as a focus change of the form.
    b->setFocus();
    processMessages();
    EXPECT_EQ(log, (Log{"exit a", "enter b"}));
    // A second activation brings out any enter or exit that would come late.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    processMessages();
    EXPECT_EQ(log, (Log{"exit a", "enter b"}));
}

TEST_F(FocusForm, ActivatingAnotherWindowAndBackFiresNothing) {
    Form other;
    showActive(other);
    showActive(form);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(QApplication::focusWidget(), a);
}

TEST_F(FocusForm, EntersAndExitsRunOnTheContainersBetween) {
    auto* panel = new QWidget(&form);
    auto* c = new QLineEdit(panel);
    panel->move(0, 80);
    // A child added to a form already on screen stays hidden until shown, and a hidden edit cannot
    // take the focus.
    panel->show();
    track(panel, "panel", log);
    track(c, "c", log);
    c->setFocus();
    b->setFocus();
    // Going in, the container comes before its child; going out, the child comes before its
    // container.
    EXPECT_EQ(log, (Log{"exit a", "enter panel", "enter c", "exit c", "exit panel", "enter b"}));
}

// The next-control message walks the tab order per parent, depth first, over tab stops that are enabled and
// visible.
TEST(Focus, NextControlMessageFollowsTheTabOrderOverNestedPanels) {
    Form form;
    auto* e1 = new QLineEdit(&form);
    auto* p = new QWidget(&form);
    auto* e2 = new QLineEdit(p);
    auto* e3 = new QLineEdit(p);
    auto* q = new QWidget(&form);
    auto* e4 = new QLineEdit(q);
    auto* e5 = new QLineEdit(&form);
    auto* button = new QPushButton("OK", &form);
    auto* noStop = new QLineEdit(&form);
    auto* label = new QLabel("x", &form);
    setTabStop(noStop, false);
    setTabOrder(e5, 1);  // e1, e5, p, q, button, noStop
    e2->setEnabled(false);
    q->hide();
    (void)label;
    showActive(form);
    e1->setFocus();
    std::vector<QWidget*> visited;
    for (int i = 0; i < 5; ++i) {
        // The 0 moves forward, the 1 further down moves back. Each step starts from the focus the
        // previous one left, so the message is handled before the next is posted.
        postMessage(&form, msg::WM_NEXTDLGCTL, 0);
        processMessages();
        visited.push_back(QApplication::focusWidget());
    }
    // From e1: e5 is second in order, p gives e3 since e2 is disabled, q is hidden, then the
    // button; noStop is passed over and the walk wraps to e1. Backwards from e5 it gives e1, then
    // wraps to the button.
    EXPECT_EQ(visited, (std::vector<QWidget*>{e5, e3, button, e1, e5}));
    postMessage(&form, msg::WM_NEXTDLGCTL, 1);
    processMessages();
    EXPECT_EQ(QApplication::focusWidget(), e1);
    postMessage(&form, msg::WM_NEXTDLGCTL, 1);
    processMessages();
    EXPECT_EQ(QApplication::focusWidget(), button);
    (void)e4;
}

TEST(Focus, FirstShowFocusesTheFirstTabStop) {
    Form form;
    auto* label = new QLabel("x", &form);
    auto* off = new QLineEdit(&form);
    auto* on = new QLineEdit(&form);
    off->setEnabled(false);
    (void)label;
    showActive(form);
    EXPECT_EQ(QApplication::focusWidget(), on);
}

// Raising a control brings it above its siblings but leaves the tab order as it was.
TEST(Focus, BringToFrontKeepsTheTabOrder) {
    Form form;
    auto* a = new QLineEdit(&form);
    auto* b = new QLineEdit(&form);
    auto* c = new QLineEdit(&form);
    bringToFront(a);
    // Qt stacks siblings in the order of children(), the last on top. Raising a thus changes that
    // list, so the tab order cannot simply be read from it.
    EXPECT_EQ(form.children().indexOf(a), form.children().size() - 1);  // on top
    EXPECT_EQ(tabList(&form), (std::vector<QWidget*>{a, b, c}));
    auto* d = new QLineEdit(&form);  // a later control still follows the others
    EXPECT_EQ(tabList(&form), (std::vector<QWidget*>{a, b, c, d}));
}

TEST(Focus, AnInPlaceChildStandsForItsHostControl) {
    Form form;
    auto* before = new QLineEdit(&form);
    auto* host = new QWidget(&form);
    host->setFocusPolicy(Qt::StrongFocus);
    host->setGeometry(0, 30, 100, 20);
    auto* inPlace = new QLineEdit(host);
    setTabStop(inPlace, false);
    setHostControl(inPlace, host);
    auto* after = new QLineEdit(&form);
    after->move(0, 60);
    Log log;
    track(host, "host", log);
    showActive(form);
    before->setFocus();
    // The focus widget is now the inner edit, yet the log gets "enter host": the hooks follow the
    // control it stands for.
    inPlace->setFocus();
    EXPECT_EQ(form.activeControl(), host);  // the host is the form's active control
    EXPECT_EQ(controlFor(inPlace), host);
    EXPECT_EQ(controlFor(before), before);
    postMessage(&form, msg::WM_NEXTDLGCTL, 1, 0);  // the move counts from the host
    processMessages();
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_EQ(log, (Log{"enter host", "exit host"}));
    (void)after;
}

}  // namespace
