#pragma once
// Window messages: a number and two parameters, sent (handled before the call returns, with a result) or
// posted (handled after the current handler, first in first out over the whole GUI thread, before any key or
// mouse press that arrives later). The numbers are those of platform/rt/MessageNumbers.h.
#include <cstdint>

#include "platform/rt/MessageNumbers.h"

class QObject;

namespace vq {

struct Message {
    uint32_t msg = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    intptr_t result = 0;
};

// The numbers and the packing of their parameters live with the Qt-free layers; these are their names here.
namespace msg {
using namespace ::rt::msg;
}  // namespace msg
using ::rt::msg::cellColumn;
using ::rt::msg::cellRow;
using ::rt::msg::highWord;
using ::rt::msg::makeHighWord;
using ::rt::msg::packCell;
using ::rt::msg::cellItem;

// A window that handles messages itself. Objects that are not one can take a handler through
// component(obj).hooks.onMessage; whatever is left goes to the default handling.
class MessageTarget {
public:
    virtual ~MessageTarget() = default;
    // True when handled; m.result is then the answer.
    virtual bool wndProc(Message& m) = 0;
};

// Runs the target's handler now and returns its result; 0 for a target that no longer exists. An exception
// in the handler goes to the application's handler, as a window procedure would do.
intptr_t sendMessage(QObject* target, uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0);
// The same without catching: exceptions reach the caller (the class library's Perform).
intptr_t perform(QObject* target, uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0);
// Queues the message; it is dropped when the target is destroyed before its turn. Throws std::logic_error
// for a number that carries a pointer.
void postMessage(QObject* target, uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0);
// Delivers every posted message that is waiting (the input path calls this before each key or mouse press).
void flushPostedMessages();
// Number of posted messages still waiting.
int pendingMessageCount();

}  // namespace vq
