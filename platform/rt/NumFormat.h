#pragma once
// Number formatting and parsing as the class library does it, independent of the C locale.
// Separators are parameters: the Dutch and the print notations are built on these.
#include <optional>
#include <string>
#include <string_view>

#include "platform/rt/Checked.h"

namespace rt::num {

// |x| as decimal digits: value = 0.d1d2d3... x 10^exp, rounded half away from zero to at most
// `significant` digits, trailing zeros removed ("" for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int exp = 0;
};
Decimal toDecimal(long double x, int significant = 18);

// Fixed notation with exactly `decimals` decimals: at most 18 significant digits rounded half away
// from zero, then rounded half away from zero to the decimals. thousandSep 0 = no grouping.
// A value that rounds to zero carries no minus sign.
std::string formatFixed(long double x, int decimals, char decSep = '.', char thousandSep = 0);
// Fixed notation of the exact binary value rounded half to even to `decimals` decimals, with a point and no
// grouping: what printf("%.*Lf") writes under the "C" locale, under whatever locale the process runs.
std::string formatExact(long double x, int decimals);
// The runtime's Str(x:width:decimals): formatFixed with '.', right-aligned with blanks in `width`, never cut.
std::string formatWidth(long double x, int width, int decimals);
// General notation with at most `precision` significant digits: trailing zeros removed, a decimal
// mark only when needed, scientific ("1,5E-7", "1E20") below 0.00001 or with more than `precision`
// digits before the mark.
std::string formatGeneral(long double x, int precision, char decSep = '.');

std::string intToStr(Int64 v);

// A real in the given notation: optional blanks around, a sign, digits with one decimal mark, an
// optional exponent (E or e, optional sign, digits). No thousands separators. nullopt when not a number.
std::optional<long double> parseFloat(std::string_view s, char decSep = '.');

// The runtime's Val for integers: leading blanks skipped, a sign, decimal digits ("$" or "0x" hex when
// allowHex). Returns 0 on success, else the 1-based position of the first character that does not fit
// (an empty text gives 1; an overflow gives the position of the digit that overflowed).
int parseInt32(std::string_view s, Int32& out, bool allowHex = false);
int parseInt64(std::string_view s, Int64& out, bool allowHex = false);

}  // namespace rt::num
