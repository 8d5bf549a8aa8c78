/*
 * Checks how messages reach the onMessage hook of an object. Sending runs the hook at once and
 * returns its result; posting puts the message in a queue that runs when processMessages or Qt's
 * own event loop gets to it. The first tests use bare objects without a window for results, order,
 * destroyed targets, exceptions and the packing of numbers into one parameter. The later ones need
 * real widgets, as they mix posted messages with key and mouse events or send editing commands to
 * a line edit.
 */
#include "platform/qt/Messages.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"

namespace {

using namespace vq;

// Records every message it handles.
struct MessageLog {
    std::vector<std::string> lines;
    void attach(QObject* o, const std::string& name) {
        // The hook holds a pointer to this log and its own copy of the name, so the log must stay
        // where it is as long as messages can arrive.
        component(o).hooks.onMessage = [this, name](Message& m) {
            lines.push_back(name + ":" + std::to_string(m.msg) + ":" + std::to_string(m.wParam));
            // Twice the parameter, so that the sender can tell this result from a default: 21
            // comes back as 42.
            m.result = static_cast<intptr_t>(m.wParam) * 2;
            return true;
        };
    }
};

TEST(Messages, SendRunsTheHandlerBeforeReturningWithItsResult) {
    QObject target;
    MessageLog log;
    log.attach(&target, "t");
    EXPECT_EQ(sendMessage(&target, msg::FieldChanged, 21), 42);
    ASSERT_EQ(log.lines.size(), 1u);
    // Without a target there is nothing to run, and the answer is 0.
    EXPECT_EQ(sendMessage(nullptr, msg::FieldChanged, 21), 0);
}

TEST(Messages, PostedMessagesRunAfterTheCurrentHandlerInOrderOverAllTargets) {
    QObject a, b;
    std::vector<std::string> order;
    component(&a).hooks.onMessage = [&](Message& m) {
        order.push_back("a" + std::to_string(m.wParam));
        if (m.wParam == 1) {
            // Posted from inside a handler: runs after this handler and after what was queued before.
            postMessage(&b, msg::Refocus, 9);
            order.push_back("a1-end");
        }
        return true;
    };
    component(&b).hooks.onMessage = [&](Message& m) {
        order.push_back("b" + std::to_string(m.wParam));
        return true;
    };
    postMessage(&a, msg::FieldChanged, 1);
    postMessage(&b, msg::Refocus, 2);
    postMessage(&a, msg::EndOfCycle, 3);
    EXPECT_TRUE(order.empty());
    processMessages();
    // The queue starts as a1, b2, a3. Handling a1 adds b9 at the end and then finishes, so b2 and
    // a3 still go first. The same call also runs b9, which was posted while it was busy.
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "a1-end", "b2", "a3", "b9"}));
}

TEST(Messages, AMessageToADestroyedWindowIsDropped) {
    auto gone = std::make_unique<QObject>();
    QObject kept;
    int handled = 0;
    // The two hooks add 1 and 10, so the sum tells which of them ran: 10 is the kept object alone,
    // 11 would be both.
    component(gone.get()).hooks.onMessage = [&](Message&) { return ++handled, true; };
    component(&kept).hooks.onMessage = [&](Message&) { return handled += 10, true; };
    postMessage(gone.get(), msg::Refocus);
    postMessage(&kept, msg::Refocus);
    // Destroyed between posting and handling, while its message is still waiting.
    gone.reset();
    processMessages();
    EXPECT_EQ(handled, 10);
}

TEST(Messages, PointerCarryingMessagesAreOnlySent) {
    QObject target;
    // A pointer parameter is good only while the sender waits. A queued message would run later,
    // when what it points to may be gone, so posting is refused at once.
    EXPECT_THROW(postMessage(&target, msg::InputControlFocused, 1), std::logic_error);
    EXPECT_THROW(postMessage(&target, msg::BindCardLabel, 0, 1), std::logic_error);
    EXPECT_THROW(postMessage(&target, msg::EM_CANUNDO), std::logic_error);
    EXPECT_THROW(postMessage(&target, msg::WM_COPYDATA), std::logic_error);
    int16_t flag = 0;
    component(&target).hooks.onMessage = [](Message& m) {
        *reinterpret_cast<int16_t*>(m.lParam) = 1;
        return true;
    };
    // The flag is a local, which is fine here because the call returns only after the handler has
    // written to it.
    sendMessage(&target, msg::EM_CANUNDO, 0, reinterpret_cast<intptr_t>(&flag));
    EXPECT_EQ(flag, 1);
}

TEST(Messages, AnExceptionInASentHandlerGoesToTheApplicationHandler) {
    QObject target;
    // The return type is spelled out because a body that only throws would otherwise give a lambda
    // returning void.
    component(&target).hooks.onMessage = [](Message&) -> bool { throw std::runtime_error("boom"); };
    std::string seen;
    auto previous = setExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            seen = x.what();
        }
    });
    EXPECT_EQ(sendMessage(&target, msg::FieldChanged), 0);
    EXPECT_EQ(seen, "boom");
    // Emptied so that the second "boom" can only come from the posted message.
    seen.clear();
    postMessage(&target, msg::FieldChanged);
    processMessages();
    EXPECT_EQ(seen, "boom");
    // perform, unlike sending, lets the exception through to its caller.
    EXPECT_THROW(perform(&target, msg::FieldChanged), std::runtime_error);
    setExceptionHandler(previous);
}

TEST(Messages, CellPackingKeepsColumnRowAndItem) {
    const intptr_t l = packCell(3, 200, 12345);
    EXPECT_EQ(cellColumn(l), 3);
    EXPECT_EQ(cellRow(l), 200);
    EXPECT_EQ(cellItem(l), 12345);
    // A card box has a row per card: rows and columns beyond one byte travel unchanged, read unsigned.
    const intptr_t wide = packCell(300, 1599, 65535);
    // 300 does not fit in one byte: cut to eight bits it would come back as 44. Likewise 65535
    // read as a signed 16-bit number would be -1.
    EXPECT_EQ(cellColumn(wide), 300);
    EXPECT_EQ(cellRow(wide), 1599);
    EXPECT_EQ(cellItem(wide), 65535);
    EXPECT_EQ(cellRow(packCell(0, 65535, 0)), 65535);
    EXPECT_EQ(highWord(makeHighWord(6001)), 6001);
    // Pins the numbers themselves, so that renumbering a message shows up here.
    EXPECT_EQ(msg::GoToCell, 1426u);
    EXPECT_EQ(msg::FieldChanged, 1428u);
    EXPECT_EQ(msg::Refocus, 1436u);
    EXPECT_EQ(msg::FormShown, 1448u);
    EXPECT_EQ(msg::EndOfCycle, 1458u);
}

// Enter posts a move to the next control; a key typed before that move ran still lands in the control that
// the move selected.
TEST(Messages, TypeAheadAfterEnterLandsInTheNextControl) {
    Form form;
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    second->move(0, 40);
    component(first).hooks.onKeyDown = [&](KeyInfo& k) {
        if (k.key == vk::Return) {
            // Posted and not sent, so the focus moves only after this handler is done with the
            // key.
            postMessage(&form, msg::WM_NEXTDLGCTL, 0);
            k.key = 0;
        }
    };
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    first->setFocus();
    // The keys go to the window, not to an edit: which widget gets one is decided by the focus at
    // delivery. That is what lets "x" follow the move. postEvent takes over the events, so they
    // are made with new.
    QWindow* win = form.windowHandle();
    // Both keys are queued before either is handled, as when the user types ahead.
    QCoreApplication::postEvent(win, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
    QCoreApplication::postEvent(win, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    QCoreApplication::postEvent(win, new QKeyEvent(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x"));
    processMessages();
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(second->text(), "x");
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST(Messages, EditingCommandsReachQtsEditors) {
    QLineEdit edit("abc");
    edit.selectAll();
    sendMessage(&edit, msg::WM_CUT);
    EXPECT_EQ(edit.text(), "");
    int16_t canUndo = 0;
    // The answer comes back twice: as the result and through the 16-bit flag the parameter points
    // to.
    EXPECT_EQ(sendMessage(&edit, msg::EM_CANUNDO, 0, reinterpret_cast<intptr_t>(&canUndo)), 1);
    EXPECT_EQ(canUndo, 1);
    sendMessage(&edit, msg::WM_UNDO);
    EXPECT_EQ(edit.text(), "abc");
}

// A widget that logs its mouse presses.
class Pad : public QWidget {
public:
    // Has to be set before the first press, which writes through it unchecked.
    std::vector<std::string>* log = nullptr;
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent*) override { log->push_back("press"); }
};

TEST(Messages, APostedMessageRunsBeforeAMousePressQueuedAfterIt) {
    Form form;
    form.resize(100, 100);
    auto* pad = new Pad(&form);
    // Covers the whole form, so the press at 10, 10 lands on it.
    pad->resize(100, 100);
    std::vector<std::string> log;
    pad->log = &log;
    component(&form).hooks.onMessage = [&](Message&) {
        log.push_back("message");
        return true;
    };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QWindow* win = form.windowHandle();
    // The press is already in Qt's queue when the message is posted.
    QCoreApplication::postEvent(win, new QMouseEvent(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10),
                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    postMessage(&form, msg::EndOfCycle);
    QCoreApplication::processEvents();
    // The message overtakes the press although it was queued later.
    EXPECT_EQ(log, (std::vector<std::string>{"message", "press"}));
}

}  // namespace
