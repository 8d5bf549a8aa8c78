#pragma once
// A plain modal message box with the operating system's button numbers. It stands in as the presenter of
// the program's message routine until the full message dialog exists.
#include <string>

namespace vq {

enum class MessageKind { Warning, Error, Information, Confirmation, Custom };

namespace buttons {
constexpr unsigned Yes = 1, No = 2, Ok = 4, Cancel = 8, Abort = 16, Retry = 32, Ignore = 64;
}
namespace id {
constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}

// Shows text (Windows-1252) modally and returns the id of the button chosen; closing the box gives Cancel
// when it offers Cancel, else the last button offered.
int showMessageBox(const std::string& text, MessageKind kind, unsigned buttonSet, const std::string& caption = {});

}  // namespace vq
