#pragma once
// The one conversion between the program's Windows-1252 texts and Qt's strings: every Qt boundary uses it.
#include <QString>
#include <string>
#include <string_view>

namespace vq {

// A Windows-1252 text as a Qt string.
QString qs(std::string_view ansi);
// A Qt string as a Windows-1252 text; characters without a Windows-1252 form become '?'.
std::string ansi(const QString& s, bool* ok = nullptr);

}  // namespace vq
