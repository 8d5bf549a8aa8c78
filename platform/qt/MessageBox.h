#pragma once
// The program's message dialog: kinds warning, error, information, confirmation and plain; one bit per
// button; the result is the number of the button chosen. Centred on the screen. Enter presses OK (else
// Yes, else Retry), Escape the Cancel button (else No, else OK).
#include <string>

namespace vq {

enum class MessageKind { Warning = 0, Error = 1, Information = 2, Confirmation = 3, Custom = 4 };

namespace buttons {
constexpr unsigned Yes = 1, No = 2, Ok = 4, Cancel = 8, Abort = 16, Retry = 32, Ignore = 64, All = 128,
                   NoToAll = 256, YesToAll = 512, Help = 1024;
}
namespace id {
constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7, All = 8, NoToAll = 9,
              YesToAll = 10;
}

// The caption of a kind: "Warning", "Error", "Information", "Confirm"; the application's name for plain.
std::string messageCaption(MessageKind kind);

// Shows text (Windows-1252) modally and returns the id of the button chosen. No buttons at all gives an
// OK button. The Help button shows helpContext's help and leaves the box open. Closing the box by its
// frame answers as Escape does; a box without Cancel, No or OK answers Cancel then. defaultResult names the
// button that Enter chooses (an id such as id::No); 0 or a button not shown gives OK, else Yes, else Retry.
int showMessageBox(const std::string& text, MessageKind kind, unsigned buttonSet, const std::string& caption = {},
                   int helpContext = 0, int defaultResult = 0);

}  // namespace vq
