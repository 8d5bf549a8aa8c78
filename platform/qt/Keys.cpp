/*
 * Translates one Qt key event into the two forms handlers work with: a virtual key with shift
 * state, and a typed Windows-1252 character. The functions keep no state and don't change the
 * event, so they can be called in any order on the same event. typedWithoutAnsiForm separates a
 * character that can't be converted from a key that types nothing, since keyCharOf gives 0 for
 * both.
 */
#include "platform/qt/Keys.h"

#include <QKeyEvent>

#include "platform/rt/Cp1252.h"

namespace vq {

KeyInfo keyInfoOf(const QKeyEvent& e) {
    KeyInfo k;
    const auto mods = e.modifiers();
    if (mods & Qt::ShiftModifier) k.shift |= shift::Shift;
    if (mods & Qt::ControlModifier) k.shift |= shift::Ctrl;
    if (mods & Qt::AltModifier) k.shift |= shift::Alt;
    k.autoRepeat = e.isAutoRepeat();
    const int q = e.key();
    // Letters give their capital's number whether or not Shift is down. Digits depend on where
    // they are typed: 5 gives 53 in the main row and 96 + 5 = 101 on the keypad.
    if (q >= Qt::Key_A && q <= Qt::Key_Z) k.key = 'A' + (q - Qt::Key_A);
    else if (q >= Qt::Key_0 && q <= Qt::Key_9) k.key = (mods & Qt::KeypadModifier) ? vk::Numpad0 + (q - Qt::Key_0) : '0' + (q - Qt::Key_0);
    else if (q >= Qt::Key_F1 && q <= Qt::Key_F12) k.key = vk::F1 + (q - Qt::Key_F1);
    else {
        // A key without a case here keeps the initial 0, which callers read as having no virtual
        // key.
        switch (q) {
            case Qt::Key_Backspace: k.key = vk::Back; break;
            case Qt::Key_Tab: case Qt::Key_Backtab: k.key = vk::Tab; break;
            case Qt::Key_Return: case Qt::Key_Enter: k.key = vk::Return; break;
            case Qt::Key_Shift: k.key = vk::ShiftKey; break;
            case Qt::Key_Control: k.key = vk::Control; break;
            case Qt::Key_Alt: k.key = vk::Menu; break;
            case Qt::Key_Pause: k.key = vk::Pause; break;
            case Qt::Key_CapsLock: k.key = vk::Capital; break;
            case Qt::Key_Escape: k.key = vk::Escape; break;
            case Qt::Key_Space: k.key = vk::Space; break;
            case Qt::Key_PageUp: k.key = vk::Prior; break;
            case Qt::Key_PageDown: k.key = vk::Next; break;
            case Qt::Key_End: k.key = vk::End; break;
            case Qt::Key_Home: k.key = vk::Home; break;
            case Qt::Key_Left: k.key = vk::Left; break;
            case Qt::Key_Up: k.key = vk::Up; break;
            case Qt::Key_Right: k.key = vk::Right; break;
            case Qt::Key_Down: k.key = vk::Down; break;
            case Qt::Key_Insert: k.key = vk::Insert; break;
            case Qt::Key_Delete: k.key = vk::Delete; break;
            case Qt::Key_Menu: k.key = vk::Apps; break;
            case Qt::Key_Asterisk: if (mods & Qt::KeypadModifier) k.key = vk::Multiply; break;
            // Qt names the character, Windows the key: on a US layout plus and equal share one
            // key, so both give OemPlus unless the plus comes from the keypad.
            case Qt::Key_Plus: k.key = (mods & Qt::KeypadModifier) ? vk::Add : vk::OemPlus; break;
            case Qt::Key_Minus: k.key = (mods & Qt::KeypadModifier) ? vk::Subtract : vk::OemMinus; break;
            case Qt::Key_Slash: k.key = (mods & Qt::KeypadModifier) ? vk::Divide : vk::Oem2; break;
            case Qt::Key_Period: k.key = (mods & Qt::KeypadModifier) ? vk::Decimal : vk::OemPeriod; break;
            // The punctuation keys of a US layout, shifted or not, as Windows numbers them.
            case Qt::Key_Semicolon: case Qt::Key_Colon: k.key = vk::Oem1; break;
            case Qt::Key_Equal: k.key = vk::OemPlus; break;
            case Qt::Key_Comma: case Qt::Key_Less: k.key = vk::OemComma; break;
            case Qt::Key_Underscore: k.key = vk::OemMinus; break;
            case Qt::Key_Greater: k.key = vk::OemPeriod; break;
            case Qt::Key_Question: k.key = vk::Oem2; break;
            case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: k.key = vk::Oem3; break;
            case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: k.key = vk::Oem4; break;
            case Qt::Key_Backslash: case Qt::Key_Bar: k.key = vk::Oem5; break;
            case Qt::Key_BracketRight: case Qt::Key_BraceRight: k.key = vk::Oem6; break;
            case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: k.key = vk::Oem7; break;
            default: break;
        }
    }
    // Shift+Tab arrives as Backtab with the shift already in the modifiers.
    if (q == Qt::Key_Backtab) k.shift |= shift::Shift;
    return k;
}

char keyCharOf(const QKeyEvent& e) {
    const auto mods = e.modifiers();
    const int q = e.key();
    const bool ctrl = mods & Qt::ControlModifier, alt = mods & Qt::AltModifier;
    // Ctrl together with Alt is left out here, because that is how AltGr can arrive; such an event
    // goes on to the cases below.
    if (ctrl && !alt) {
        // Ctrl+A gives 1, Ctrl+C gives 3 and Ctrl+Z gives 26.
        if (q >= Qt::Key_A && q <= Qt::Key_Z) return static_cast<char>(1 + (q - Qt::Key_A));
        if (q == Qt::Key_Return || q == Qt::Key_Enter) return 10;
        return 0;
    }
    // These keys are decided by key code, before the event's text is looked at, since the filter
    // on control characters below would drop them. Alt+Enter still gives 13, but Alt+Tab gives 0.
    switch (q) {
        case Qt::Key_Return: case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: case Qt::Key_Backtab: return alt ? 0 : 9;
        default: break;
    }
    if (alt) return 0;
    const QString text = e.text();
    // Control characters and 127, which the Delete key can carry as text, don't count as typed.
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) return 0;
    bool ok = true;
    const unsigned char c = rt::cp1252::fromUnicode(text.at(0).unicode(), &ok);
    // Only the first UTF-16 unit is converted; the flag, not the returned byte, tells whether
    // Windows-1252 has the character.
    return ok ? static_cast<char>(c) : 0;
}

bool typedWithoutAnsiForm(const QKeyEvent& e) {
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QString text = e.text();
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) return false;
    // Goes through whole code points, so a surrogate pair is tested as one character. One
    // character without a form is enough: "é" gives false, "ł" gives true.
    for (const char32_t u : text.toUcs4()) {
        bool ok = true;
        rt::cp1252::fromUnicode(u, &ok);
        if (!ok) return true;
    }
    return false;
}

}  // namespace vq
