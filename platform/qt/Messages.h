#pragma once
// Window messages: a number and two parameters, sent (handled before the call returns, with a result) or
// posted (handled after the current handler, first in first out over the whole GUI thread, before any key or
// mouse press that arrives later). The framework's own numbers live here, in one place.
#include <cstdint>

#include "platform/rt/PackedCell.h"

class QObject;

namespace vq {

struct Message {
    uint32_t msg = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    intptr_t result = 0;
};

namespace msg {
constexpr uint32_t WM_USER = 1024;

// Operating-system numbers the framework uses.
constexpr uint32_t WM_NEXTDLGCTL = 0x28;  // WParam 0 next, 1 previous; LParam 0
constexpr uint32_t WM_CHAR = 0x102;
constexpr uint32_t WM_CUT = 0x300;
constexpr uint32_t WM_COPY = 0x301;
constexpr uint32_t WM_PASTE = 0x302;
constexpr uint32_t WM_CLEAR = 0x303;
constexpr uint32_t WM_UNDO = 0x304;
constexpr uint32_t EM_CANUNDO = 0xC6;      // LParam points to a 16-bit flag: only ever sent

// The framework's private numbers.
constexpr uint32_t GoToCell = WM_USER + 402;          // 1426: WParam component index, LParam packed cell
constexpr uint32_t GridEntered = WM_USER + 403;       // 1427
constexpr uint32_t FieldChanged = WM_USER + 404;      // 1428: LParam high word item number
constexpr uint32_t SlaveFirstActivation = WM_USER + 406;
constexpr uint32_t CalculatorResult = WM_USER + 408;
constexpr uint32_t Refocus = WM_USER + 412;           // 1436
constexpr uint32_t UnlockOneLevel = WM_USER + 415;
constexpr uint32_t DialogEnded = WM_USER + 416;
constexpr uint32_t MainFormRequest = WM_USER + 417;
constexpr uint32_t InputControlFocused = WM_USER + 418;  // WParam pointer: only ever sent
constexpr uint32_t BindCardLabel = WM_USER + 419;        // LParam pointer: only ever sent
constexpr uint32_t PrintingStarted = WM_USER + 420;
constexpr uint32_t PrintingEnded = WM_USER + 421;
constexpr uint32_t PreviewPageSize = WM_USER + 422;
constexpr uint32_t FormShown = WM_USER + 424;         // 1448
constexpr uint32_t FormClosing = WM_USER + 425;       // 1449
constexpr uint32_t RefocusTree = WM_USER + 429;
constexpr uint32_t Autosave = WM_USER + 431;
constexpr uint32_t SendFilesPlaced = WM_USER + 433;
constexpr uint32_t EndOfCycle = WM_USER + 434;        // 1458
// Broadcast to every top-level window when the system colours changed; no parameters.
constexpr uint32_t SysColorsChanged = 0xB024;

// True for the numbers whose parameters carry a pointer; those may never be posted.
constexpr bool carriesPointer(uint32_t m) {
    return m == EM_CANUNDO || m == InputControlFocused || m == BindCardLabel;
}
}  // namespace msg

// The packed cell of a go-to-cell message (column, data row and item number at full width).
using rt::cellColumn;
using rt::cellItem;
using rt::cellRow;
using rt::packCell;
// The high word of a 32-bit parameter (the item number of a field-changed message).
constexpr int highWord(intptr_t l) { return static_cast<int>(static_cast<uint32_t>(l) >> 16 & 0xFFFF); }
constexpr intptr_t makeHighWord(int item) { return static_cast<intptr_t>((static_cast<uint32_t>(item) & 0xFFFF) << 16); }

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
