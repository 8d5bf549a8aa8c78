#pragma once
// The window-message numbers of the program, in one place for every layer: the operating-system numbers
// the framework uses and the framework's private ones (WM_USER + n), with the packing of their
// parameters. The Qt layer delivers the messages; the Qt-free units only name them.
#include <cstdint>

#include "platform/rt/PackedCell.h"

namespace rt::msg {

constexpr std::uint32_t WM_USER = 1024;

// Operating-system numbers the framework uses.
constexpr std::uint32_t WM_NEXTDLGCTL = 0x28;  // WParam 0 next, 1 previous; LParam 0
constexpr std::uint32_t WM_CHAR = 0x102;
constexpr std::uint32_t WM_CUT = 0x300;
constexpr std::uint32_t WM_COPY = 0x301;
constexpr std::uint32_t WM_PASTE = 0x302;
constexpr std::uint32_t WM_CLEAR = 0x303;
constexpr std::uint32_t WM_UNDO = 0x304;
constexpr std::uint32_t EM_CANUNDO = 0xC6;  // LParam points to a 16-bit flag: only ever sent

// The framework's private numbers.
constexpr std::uint32_t GoToCell = WM_USER + 402;      // 1426: WParam component index, LParam packed cell
constexpr std::uint32_t GridEntered = WM_USER + 403;   // 1427
constexpr std::uint32_t FieldChanged = WM_USER + 404;  // 1428: LParam high word item number
constexpr std::uint32_t SlaveFirstActivation = WM_USER + 406;
constexpr std::uint32_t CalculatorResult = WM_USER + 408;
constexpr std::uint32_t Refocus = WM_USER + 412;  // 1436
constexpr std::uint32_t UnlockOneLevel = WM_USER + 415;
constexpr std::uint32_t DialogEnded = WM_USER + 416;
constexpr std::uint32_t MainFormRequest = WM_USER + 417;
constexpr std::uint32_t InputControlFocused = WM_USER + 418;  // WParam pointer: only ever sent
constexpr std::uint32_t BindCardLabel = WM_USER + 419;        // LParam pointer: only ever sent
constexpr std::uint32_t PrintingStarted = WM_USER + 420;
constexpr std::uint32_t PrintingEnded = WM_USER + 421;
constexpr std::uint32_t PreviewPageSize = WM_USER + 422;
constexpr std::uint32_t FormShown = WM_USER + 424;    // 1448
constexpr std::uint32_t FormClosing = WM_USER + 425;  // 1449
constexpr std::uint32_t RefocusTree = WM_USER + 429;
constexpr std::uint32_t Autosave = WM_USER + 431;
constexpr std::uint32_t SendFilesPlaced = WM_USER + 433;
constexpr std::uint32_t EndOfCycle = WM_USER + 434;  // 1458
// Broadcast to every top-level window when the system colours changed; no parameters.
constexpr std::uint32_t SysColorsChanged = 0xB024;

// True for the numbers whose parameters carry a pointer; those may never be posted.
constexpr bool carriesPointer(std::uint32_t m) {
    return m == EM_CANUNDO || m == InputControlFocused || m == BindCardLabel;
}

// The packed cell of a go-to-cell message (column, data row and item number at full width): PackedCell.h.
using ::rt::cellColumn;
using ::rt::cellItem;
using ::rt::cellRow;
using ::rt::packCell;
// The item number of a field-changed message (its 32-bit parameter's high word).
constexpr int highWord(std::intptr_t l) { return static_cast<int>(static_cast<std::uint32_t>(l) >> 16 & 0xFFFF); }
constexpr std::intptr_t makeHighWord(int item) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(item) & 0xFFFF) << 16);
}

}  // namespace rt::msg
