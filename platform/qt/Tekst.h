#pragma once
// The one conversion between the program's Windows-1252 texts and Qt's strings: every Qt boundary uses it.
#include <QString>
#include <string>
#include <string_view>

namespace vq {

// A Windows-1252 text as a Qt string.
QString qs(std::string_view ansi);
// A Windows-1252 text of several lines as a Qt text field holds it: every line end (CR LF, LF, CR) one line
// break.
QString qsLines(std::string_view ansi);
// A Qt string as a Windows-1252 text; characters without a Windows-1252 form become '?'.
std::string ansi(const QString& s, bool* ok = nullptr);
// A path of the program as Qt names the file or folder: the home's "~" is the home folder (rt::paths::toSystem).
QString qsPath(std::string_view path);
// A path Qt gives (a chosen file or folder, a command-line argument) as the program names it: below a home whose
// name has no Windows-1252 form, from its "~" (rt::paths::fromSystem); ok false when a character still has none.
std::string ansiPath(const QString& path, bool* ok = nullptr);

// Text the user brings in (pasted or typed) as a Windows-1252 text. It is composed first (a letter followed by
// its mark is the one letter). A character the set lacks takes the form it reads as: a minus sign, hyphen or
// dash '-', a special blank ' ', a line separator a line end, a letter with a stroke or a mark the set lacks its
// plain letter, a compatibility form (a ligature such as "ij", a wide digit) its plain characters. An invisible
// format character goes, and so does a mark left over; a NUL ends the piece it stands in (up to the next TAB
// or line end). Any other character without a form is left out and added to missing once, in the order met,
// so that the caller can name it.
std::string ansiInput(const QString& s, std::u32string* missing = nullptr);
// Text brought into a field of one line: as ansiInput, the line ends at its end dropped and every other line
// end or TAB a blank.
std::string ansiInputLine(const QString& s, std::u32string* missing = nullptr);
// Characters as the user can look them up: "U+0141, U+1F600"; past the first most of them, " en 12 andere".
std::string codePoints(const std::u32string& characters, std::size_t most = 24);

}  // namespace vq
