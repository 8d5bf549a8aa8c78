#pragma once
// Keys as the class library hands them to handlers: a virtual-key number with a shift state, and the typed
// character (Windows-1252; Ctrl+letter gives 1..26).
#include <cstdint>

class QKeyEvent;

namespace vq {

using ShiftState = unsigned;
namespace shift {
constexpr ShiftState Shift = 1, Alt = 2, Ctrl = 4;
}

struct KeyInfo {
    int key = 0;                // virtual-key number; a handler sets 0 to swallow the key
    ShiftState shift = 0;
    bool autoRepeat = false;    // the key is held down
};

namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, ShiftKey = 16, Control = 17, Menu = 18, Pause = 19,
              Capital = 20, Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, Apps = 93,
              Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111,
              F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119,
              F9 = 120, F10 = 121, F11 = 122, F12 = 123, Oem1 = 0xBA, OemPlus = 0xBB, OemComma = 0xBC,
              OemMinus = 0xBD, OemPeriod = 0xBE, Oem2 = 0xBF, Oem3 = 0xC0, Oem4 = 0xDB, Oem5 = 0xDC, Oem6 = 0xDD,
              Oem7 = 0xDE;
}

// Dialog codes: which dialog keys a control wants for itself.
namespace dlgc {
constexpr unsigned WantArrows = 1, WantTab = 2, WantAllKeys = 4, WantChars = 0x80;
// Enter only, for a control that claims Enter when its form asks (an editing grid) but leaves Escape to
// the dialog's cancel button.
constexpr unsigned WantEnter = 0x10000;
}

// The virtual key and shift state of a Qt key event; key 0 for keys without a Windows number.
KeyInfo keyInfoOf(const QKeyEvent& e);
// The character a key press types, 0 when none: Ctrl+letter 1..26, Ctrl+Enter 10, Enter 13, Escape 27,
// Backspace 8, Tab 9, else the event's text in Windows-1252.
char keyCharOf(const QKeyEvent& e);
// A character typed (no Ctrl or Alt) that Windows-1252 has no form for, which keyCharOf gives as 0: the control
// that takes it reads it as ansiInput does.
bool typedWithoutAnsiForm(const QKeyEvent& e);

}  // namespace vq
