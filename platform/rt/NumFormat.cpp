/*
 * Converts between numbers and text without depending on the process locale. formatFixed and
 * formatGeneral both lay out the digits and exponent that toDecimal produces, and formatFixed
 * hands over to formatGeneral when a value is too large for 18 digits. formatExact bypasses that
 * rounding and prints the binary value directly. In the other direction, parseFloat checks and
 * normalises the text before strtold_l sees it, and parseInt32 narrows the result of parseInt64.
 */
#include "platform/rt/NumFormat.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rt::num {
namespace {

// The C library's "C" number format, whatever locale the process runs under: the application object
// sets the user's, under which strtold would stop at the point.
locale_t cNumbers() {
    // Created once on first use and kept for the life of the process, so callers must not free it.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

// Rounds the digit string half away from zero so that `keep` digits remain; may carry into a new
// leading digit (exp + 1).
void roundDigits(Decimal& d, int keep) {
    // formatFixed passes exp + decimals, which is negative when the value lies below a tenth of
    // the last decimal: 0.0004 with 2 decimals has exp -3, so keep is -1 and nothing remains.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<int>(d.digits.size()) <= keep) return;
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        // A run of nines turns to zeros while the carry moves left: "996" kept to 2 becomes "00",
        // then "100" with exp one higher, and finally "1". With keep 0 the loop is skipped and a
        // rounded-up value becomes "1": 0.006 to 2 decimals gives 0.01.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        } else {
            ++d.digits[i];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp = 0;
}

std::string group(const std::string& intPart, char sep) {
    if (!sep || intPart.size() <= 3) return intPart;
    std::string r;
    // The leading group takes the remainder, or 3 when the length divides evenly, so no separator
    // comes first: 1234567 splits as 1, 234, 567 and 123456 as 123, 456.
    const size_t first = intPart.size() % 3 == 0 ? 3 : intPart.size() % 3;
    r = intPart.substr(0, first);
    for (size_t i = first; i < intPart.size(); i += 3) {
        r += sep;
        r += intPart.substr(i, 3);
    }
    return r;
}

}  // namespace

Decimal toDecimal(long double x, int significant) {
    Decimal d;
    // Infinity and NaN come back looking like zero, so the formatters test for them before
    // calling.
    if (!std::isfinite(x)) return d;
    d.negative = std::signbit(x);
    if (x == 0) {
        d.negative = false;
        return d;
    }
    char buf[80];
    // Precision 40 yields 41 digits, well beyond the 18 the formatters use, so roundDigits makes
    // the half-away-from-zero decision on the digits themselves. One byte of buf stays free for
    // the terminator.
    const auto written = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 40);
    *written.ptr = 0;
    // buf: d.dddd...e[+-]XX
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int e10 = (*p == 'e') ? std::atoi(p + 1) : 0;
    d.digits = digits;
    // Scientific notation has one digit before the point, while Decimal has none, hence the extra
    // 1: 1234.5 is written as 1.2345e+03 and becomes digits "12345" with exp 4.
    d.exp = e10 + 1;
    roundDigits(d, significant);
    if (d.digits.empty()) d.negative = false;
    return d;
}

std::string formatFixed(long double x, int decimals, char decSep, char thousandSep) {
    if (decimals < 0) decimals = 0;
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    Decimal d = toDecimal(x, 18);
    // More than 18 integer digits would need invented zeros, so the result turns scientific,
    // without decimals or grouping: 1e18 has exp 19 and gives "1E18".
    if (d.exp > 18) return formatGeneral(x, 18, decSep);
    // This second rounding works on the 18-digit result, which hides binary noise:
    // 1.00499999999999999995 first becomes 1.005 and then 1.01 with 2 decimals.
    roundDigits(d, d.exp + decimals);
    std::string intPart, frac;
    if (d.digits.empty()) {
        intPart = "0";
    } else {
        // Trailing zeros were stripped from the digits and are put back here: "12" with exp 4
        // gives 1200.
        for (int i = 0; i < d.exp; ++i) intPart += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
        if (intPart.empty()) intPart = "0";
    }
    for (int i = 0; i < decimals; ++i) {
        // A negative index stands for a zero between the mark and the first digit: 0.05 has digits
        // "5" and exp -1, so the decimals are '0' and '5'.
        const int idx = d.exp + i;
        frac += (idx >= 0 && idx < static_cast<int>(d.digits.size())) ? d.digits[idx] : '0';
    }
    std::string r;
    if (d.negative && !d.digits.empty()) r += '-';
    r += group(intPart, thousandSep);
    if (decimals > 0) {
        r += decSep;
        r += frac;
    }
    return r;
}

std::string formatExact(long double x, int decimals) {
    if (decimals < 0) decimals = 0;
    char buf[128];
    // Most values fit the stack buffer; to_chars reports an error when one does not, and the
    // conversion is then repeated in a string large enough for any long double, its sign and its
    // point.
    if (const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
        written.ec == std::errc())
        return std::string(buf, written.ptr);
    // The largest long double has 4933 digits before the point.
    std::string big(4940 + static_cast<size_t>(decimals), '\0');
    const auto written = std::to_chars(big.data(), big.data() + big.size(), x, std::chars_format::fixed, decimals);
    big.resize(static_cast<size_t>(written.ptr - big.data()));
    return big;
}

std::string formatWidth(long double x, int width, int decimals) {
    std::string s = formatFixed(x, decimals, '.');
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
    return s;
}

std::string formatGeneral(long double x, int precision, char decSep) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    Decimal d = toDecimal(x, precision);
    if (d.digits.empty()) return "0";
    std::string r = d.negative ? "-" : "";
    // The lower bound keeps 0.00001 (exp -4) in plain notation and makes 0.000001 (exp -5) "1E-6".
    // Above, 123456 with precision 3 has exp 6 and gives "1.23E5".
    if (d.exp > precision || d.exp < -4) {
        r += d.digits[0];
        if (d.digits.size() > 1) {
            r += decSep;
            r += d.digits.substr(1);
        }
        r += 'E';
        r += intToStr(d.exp - 1);
        return r;
    }
    if (d.exp <= 0) {
        r += '0';
        r += decSep;
        r.append(-d.exp, '0');
        r += d.digits;
        return r;
    }
    for (int i = 0; i < d.exp; ++i) r += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    if (static_cast<int>(d.digits.size()) > d.exp) {
        r += decSep;
        r += d.digits.substr(d.exp);
    }
    return r;
}

std::string intToStr(Int64 v) { return std::to_string(v); }

std::optional<long double> parseFloat(std::string_view s, char decSep) {
    size_t i = 0, n = s.size();
    while (i < n && s[i] == ' ') ++i;
    while (n > i && s[n - 1] == ' ') --n;
    // Only characters checked here reach norm, so spellings that strtold itself accepts, such as
    // "inf", "nan" or hexadecimal, are refused. With a comma as mark, "-1,5E3" becomes "-1.5e3".
    std::string norm;
    if (i < n && (s[i] == '+' || s[i] == '-')) norm += s[i++];
    bool digits = false, mark = false;
    for (; i < n; ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            norm += c;
            digits = true;
        } else if (c == decSep && !mark) {
            norm += '.';
            mark = true;
        } else {
            // A second mark or a foreign character ends the scan; unless an exponent starts there,
            // the test for i != n below rejects the text.
            break;
        }
    }
    if (!digits) return std::nullopt;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        norm += 'e';
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) norm += s[i++];
        bool expDigits = false;
        for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
            norm += s[i];
            expDigits = true;
        }
        if (!expDigits) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    char* end = nullptr;
    const long double v = ::strtold_l(norm.c_str(), &end, cNumbers());
    if (!end || *end) return std::nullopt;
    // A well-formed number too large for long double comes back as infinity and counts as not a
    // number.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

int parseInt64(std::string_view s, Int64& out, bool allowHex) {
    out = 0;
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    int base = 10;
    if (allowHex && i < s.size()) {
        if (s[i] == '$') {
            base = 16;
            ++i;
        } else if (s[i] == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
            base = 16;
            i += 2;
        }
    }
    // A sign or hex prefix without digits fails just past the text: "-" and "$" both give 2.
    if (i >= s.size()) return static_cast<int>(i) + 1;
    unsigned long long acc = 0;
    // The negative side reaches one further, so that the lowest Int64 can be parsed. Hex digits
    // obey the same limit and do not wrap to negative: "$FFFFFFFFFFFFFFFF" fails at position 17.
    const unsigned long long limit =
        neg ? static_cast<unsigned long long>(std::numeric_limits<Int64>::max()) + 1
            : static_cast<unsigned long long>(std::numeric_limits<Int64>::max());
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int v;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else return static_cast<int>(i) + 1;
        // acc * base + v > limit, without a division per digit.
        unsigned long long next;
        if (__builtin_mul_overflow(acc, static_cast<unsigned long long>(base), &next) ||
            __builtin_add_overflow(next, static_cast<unsigned long long>(v), &next) || next > limit)
            return static_cast<int>(i) + 1;
        acc = next;
    }
    // Negating in unsigned arithmetic avoids signed overflow for the lowest Int64, whose magnitude
    // does not fit the signed type.
    out = neg ? static_cast<Int64>(0ULL - acc) : static_cast<Int64>(acc);
    return 0;
}

int parseInt32(std::string_view s, Int32& out, bool allowHex) {
    out = 0;
    Int64 v = 0;
    const int err = parseInt64(s, v, allowHex);
    if (err) return err;
    // The range is tested on the 64-bit value before narrowing, and out stays 0 on failure.
    if (v < std::numeric_limits<Int32>::min() || v > std::numeric_limits<Int32>::max()) {
        // Report the last digit as the one that overflowed.
        size_t last = s.size();
        return static_cast<int>(last);
    }
    out = static_cast<Int32>(v);
    return 0;
}

}  // namespace rt::num
