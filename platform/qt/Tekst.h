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

// Text the user brings in (pasted or typed) as a Windows-1252 text. A character the set lacks takes the form
// it reads as: a minus sign, hyphen or dash '-', a special blank ' ', a line separator a line end, a letter
// with a stroke or a mark the set lacks its plain letter, a compatibility form (a ligature such as "ij", a
// wide digit) its plain characters. An invisible format character (a zero-width blank, a direction mark)
// goes; any other character without a form is left out and added to missing, so that the caller can name it.
std::string ansiInput(const QString& s, std::u32string* missing = nullptr);
// Characters as the user can look them up: "U+0141, U+1F600".
std::string codePoints(const std::u32string& characters);

}  // namespace vq
