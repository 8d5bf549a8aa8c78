#pragma once
// Windows-1252 texts: the program keeps every text as single-byte Windows-1252 (as its files store them)
// and converts to UTF-8 only at the boundary to Qt and the file system.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// A text of Windows-1252 bytes.
using AnsiString = std::string;

namespace cp1252 {

// The Unicode code point of one Windows-1252 byte. The five bytes without a character (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control of the same number, as Windows does, so every byte round-trips.
char32_t toUnicode(unsigned char c);
// The Windows-1252 byte of a code point; '?' when it has none.
unsigned char fromUnicode(char32_t u, bool* ok = nullptr);

std::string toUtf8(std::string_view ansi);
// Invalid UTF-8 and characters without a Windows-1252 form become '?'. ok reports whether all converted.
AnsiString fromUtf8(std::string_view utf8, bool* ok = nullptr);
// The nearest Windows-1252 text, to show and order a name that has no exact form (a file name written on
// another system): a letter with a separate accent mark as the one letter ("e" + U+0301 as "\xE9"), a
// Latin letter outside Windows-1252 as its base letter ("\u0141" as "L", the dotless i as "i", the ligature
// "\u0132" as "IJ"); any other character as '?'. exact reports whether fromUtf8 gives the same text without
// a '?' of its own, so that the text names the same file again.
AnsiString fromUtf8Nearest(std::string_view utf8, bool* exact = nullptr);

}  // namespace cp1252

// Character classes and case of texts, keys, codes and names: the same on every machine. The C library's
// (<cctype>) follow the user's locale instead: a Turkish one leaves "I" as it is in lower case, and a byte
// above 127 is a letter or not as the locale's encoding says.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool isLetterOrDigit(char c) { return isDigit(c) || isLetter(c); }
constexpr bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// The blanks of a text file: space, tab, line feed, vertical tab, form feed, carriage return.
constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// ASCII-only case changes, as the class library's UpperCase/LowerCase do for these strings.
constexpr char upperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
constexpr char lowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
AnsiString upperCase(std::string_view s);
AnsiString lowerCase(std::string_view s);
// Case changes that include the accented letters of Windows-1252 (the class library's AnsiUpperCase).
AnsiString ansiUpperCase(std::string_view s);
AnsiString ansiLowerCase(std::string_view s);
unsigned char ansiUpperChar(unsigned char c);

// Case-insensitive comparisons: <0, 0, >0. compareText folds ASCII only: the order of keys, codes and
// element names. ansiCompareText is the order of names as a Dutch user reads them, the same on every
// machine: accented letters weigh as their base letter ("\xD6zdemir" between "Nowak" and "Zwart"), the
// ligatures as their two letters ("\xC6", "\x8C", "\xDF" as "AE", "OE", "SS"), case does not count; names
// equal so are ordered shorter first, then by their upper-case bytes (a plain letter before an accented
// one), and are 0 only when they differ in case alone.
int compareText(std::string_view a, std::string_view b);
int ansiCompareText(std::string_view a, std::string_view b);
bool sameText(std::string_view a, std::string_view b);

// Trimming as the class library does: characters up to and including the blank (control characters too).
AnsiString trim(std::string_view s);
AnsiString trimLeft(std::string_view s);
AnsiString trimRight(std::string_view s);

}  // namespace rt
