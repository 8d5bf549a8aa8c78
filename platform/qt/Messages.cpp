#include "platform/qt/Messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <stdexcept>
#include <type_traits>

#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/TextFields.h"

namespace vq {
namespace {

struct Pending {
    QPointer<QObject> target;
    Message m;
};

// One Qt event per posted message wakes this pump; the messages themselves wait in our own queue, so that
// the input path can deliver them ahead of a key press (Qt may already hold that key in its queue).
class Pump : public QObject {
public:
    static Pump& instance() {
        static Pump* pump = new Pump;  // lives as long as the process
        return *pump;
    }
    static QEvent::Type wakeType() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    std::deque<Pending> queue;

    bool deliverOne() {
        if (queue.empty()) return false;
        Pending p = std::move(queue.front());
        queue.pop_front();
        if (p.target) {
            try {
                perform(p.target, p.m.msg, p.m.wParam, p.m.lParam);
            } catch (...) {
                handleException(std::current_exception());
            }
        }
        return true;
    }

protected:
    void customEvent(QEvent* e) override {
        if (e->type() == wakeType()) deliverOne();
    }
};

// The editing commands of the operating system's edit controls, on Qt's editors.
template <class E>
bool editCommand(E* e, Message& m) {
    switch (m.msg) {
        case msg::WM_CUT: e->cut(); return true;
        case msg::WM_COPY: e->copy(); return true;
        case msg::WM_PASTE:
            // A document editor takes what it pastes as it stands; a text field converts it.
            if constexpr (std::is_same_v<E, QTextEdit>) e->paste();
            else pasteInto(e);
            return true;
        case msg::WM_UNDO: e->undo(); return true;
        case msg::EM_CANUNDO: {
            bool can = false;
            if constexpr (std::is_same_v<E, QLineEdit>) can = e->isUndoAvailable();
            else can = e->document()->isUndoAvailable();
            if (m.lParam) *reinterpret_cast<int16_t*>(m.lParam) = can ? 1 : 0;
            m.result = can ? 1 : 0;
            return true;
        }
        default: return false;
    }
}

void defaultHandler(QObject* target, Message& m) {
    if (auto* e = qobject_cast<QLineEdit*>(target); e && editCommand(e, m)) return;
    if (auto* e = qobject_cast<QTextEdit*>(target); e && editCommand(e, m)) return;
    if (auto* e = qobject_cast<QPlainTextEdit*>(target); e && editCommand(e, m)) return;
    if (m.msg == msg::WM_CLEAR)
        if (auto* e = qobject_cast<QLineEdit*>(target)) e->del();
    if (m.msg == msg::WM_NEXTDLGCTL && m.lParam == 0) {
        if (auto* w = qobject_cast<QWidget*>(target)) {
            QWidget* win = w->window();
            QWidget* cur = focusedControl(win);
            if (!cur) cur = win->focusWidget();
            cur = controlFor(cur);
            selectNext(win, cur, m.wParam == 0, true);
        }
    }
}

intptr_t performOn(QObject* target, Message& m) {
    if (!target) return m.result;
    QPointer<QObject> guard(target);
    if (auto* d = findComponentData(target); d && d->hooks.onMessage) {
        auto hook = d->hooks.onMessage;  // the handler may replace itself
        if (hook(m)) return m.result;
    }
    if (!guard) return m.result;
    if (auto* t = dynamic_cast<MessageTarget*>(target); t && t->wndProc(m)) return m.result;
    if (guard) defaultHandler(target, m);
    return m.result;
}

}  // namespace

intptr_t perform(QObject* target, uint32_t number, uintptr_t wParam, intptr_t lParam) {
    if (!target) return 0;
    Message m{number, wParam, lParam, 0};
    return performOn(target, m);
}

intptr_t sendMessage(QObject* target, Message& m) {
    try {
        return performOn(target, m);
    } catch (...) {
        handleException(std::current_exception());
        return m.result;
    }
}

intptr_t sendMessage(QObject* target, uint32_t number, uintptr_t wParam, intptr_t lParam) {
    try {
        return perform(target, number, wParam, lParam);
    } catch (...) {
        handleException(std::current_exception());
        return 0;
    }
}

void postMessage(QObject* target, uint32_t number, uintptr_t wParam, intptr_t lParam) {
    if (msg::carriesPointer(number))
        throw std::logic_error("a message that carries a pointer can only be sent");
    if (!target) return;
    auto& pump = Pump::instance();
    pump.queue.push_back({target, {number, wParam, lParam, 0}});
    QCoreApplication::postEvent(&pump, new QEvent(Pump::wakeType()));
}

void flushPostedMessages() {
    auto& pump = Pump::instance();
    // A handler may post again (a busy form re-posts its field-changed message); rounds are bounded so that
    // such a message waits for the loop instead of spinning here.
    for (int round = 0; round < 64 && !pump.queue.empty(); ++round) {
        auto n = pump.queue.size();
        while (n-- > 0 && pump.deliverOne()) {
        }
    }
}

int pendingMessageCount() { return static_cast<int>(Pump::instance().queue.size()); }

}  // namespace vq
