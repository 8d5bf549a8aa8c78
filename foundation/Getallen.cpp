/*
 * Converts between numbers and texts, and rounds, compares and counts numbers. Reading mostly goes
 * in two steps: reduce the text to digits, sign and one mark, then hand it to the parsers of
 * rt::num. Writing goes the other way: rt::num makes the plain digits and the functions here put
 * in the thousands and decimal marks. Two pieces of global state link calls: the overflow flag,
 * which each rounding sets anew, and the print notation, which stays as last switched.
 */
#include "foundation/Getallen.h"

#include <cmath>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/NumFormat.h"

namespace {

// The range must be tested before the cast to an integer, because casting a floating value that
// does not fit is undefined.
constexpr long double kMaxInt32 = 2147483647.0L;

// A minus is kept wherever it stands, so a caller that asks for it must still check its place.
std::string keepOnly(std::string_view s, bool withMinus) {
    std::string r;
    for (char c : s)
        if (rt::isDigit(c) || (withMinus && c == '-')) r += c;
    return r;
}

// Dutch notation of the numbers that this unit reads: decimal comma, no thousands separators.
long double readDutch(std::string_view s) {
    if (auto v = rt::num::parseFloat(s, ',')) return *v;
    throw rt::EConvertError("'" + std::string(s) + "' is not a valid floating point value");
}

// Clamps the place to the ends of the text, so callers may compute one that falls before the
// start.
void insertAt(std::string& s, long pos, char c) {
    if (pos < 0) pos = 0;
    if (pos > static_cast<long>(s.size())) pos = static_cast<long>(s.size());
    s.insert(static_cast<size_t>(pos), 1, c);
}

}  // namespace

// Overloop is reset on each call, so read it before the next rounding; the 0 returned on overflow
// is otherwise an ordinary result. Halves go up: -2.5 has fraction -0.5, which is not below -0.5,
// and stays -2, while -2.6 goes to -3.
Int32 RondAfInt(long double X) {
    Overloop = 0;
    // Also refuses NaN and the infinities. The test is symmetric, so -2147483648 counts as
    // overflow although 32 bits can hold it.
    if (!std::isfinite(X) || std::fabs(X) > kMaxInt32) {
        Overloop = 1;
        return 0;
    }
    const long double t = std::trunc(X);
    const long double f = X - t;
    Int64 r = static_cast<Int64>(t);
    if (X >= 0) {
        if (f >= 0.5L) ++r;
    } else if (f < -0.5L) {
        --r;
    }
    // Only 2147483647 + a half can step out after the check above; it counts as overflow.
    if (r > INT32_MAX || r < INT32_MIN) {
        Overloop = 1;
        return 0;
    }
    return static_cast<Int32>(r);
}

Int32 KapAfInt(long double X) {
    Overloop = 0;
    if (!std::isfinite(X) || std::fabs(X) > kMaxInt32) {
        Overloop = 1;
        return 0;
    }
    // Makes up for binary fractions that end just short of a whole number: 2.999999999 becomes 3,
    // while 2.9 still becomes 2.
    const long double nudged = X >= 0 ? X + 1e-8L : X - 1e-8L;
    return static_cast<Int32>(std::trunc(nudged));
}

bool IsGelijk(long double A, long double B) { return std::fabs(B - A) <= 1e-8L; }

bool IsGelijkBinnen(long double Eps, long double A, long double B) { return std::fabs(B - A) <= Eps; }

// A negative base with a fractional exponent has no real result; it gives 0 here where std::pow
// would give NaN. Negative bases with a whole exponent, and zero, do go to std::pow.
long double Macht(long double Grondtal, long double Exponent) {
    const bool whole = std::trunc(Exponent) == Exponent;
    if (Grondtal > 0) return std::exp(Exponent * std::log(Grondtal));
    if (Grondtal < 0 && !whole) return 0;
    return std::pow(Grondtal, Exponent);
}

Int32 AantalWaar(bool A, bool B, bool C, bool D, bool E) { return A + B + C + D + E; }

Int32 AantalNietNul(std::span<const Int32> Getallen) {
    Int32 n = 0;
    for (Int32 g : Getallen)
        if (g != 0) ++n;
    return n;
}

AnsiString IntNaarStr(Int32 Getal) { return rt::num::intToStr(Getal); }

AnsiString IntMetVoorloopnullen(Int32 Getal, Int32 Lengte) {
    AnsiString s = IntNaarStr(Getal);
    // Only a shorter text is filled, so the unsigned subtraction cannot wrap; a number longer than
    // Lengte is not cut.
    if (static_cast<Int32>(s.size()) < Lengte) s.insert(0, Lengte - s.size(), '0');
    return s;
}

AnsiString FloatNaarKommaStr(uint8_t Veldlengte, uint8_t Decimalen, double X) {
    AnsiString s = rt::num::formatWidth(X, Veldlengte, Decimalen);
    if (s.size() > 15) s.resize(15);
    if (auto p = s.find('.'); p != AnsiString::npos) s[p] = ',';
    return s;
}

AnsiString FloatNaarStrMetScheiding(Int32 Decimalen, char Scheidingsteken, long double X) {
    return rt::num::formatFixed(X, Decimalen, Scheidingsteken);
}

AnsiString FloatNaarStrPunt(long double X) { return rt::num::formatGeneral(X, 14, '.'); }

// Applies to later calls of the functions that use the print marks, until switched again.
// FloatNaarKommaStr keeps its comma and FloatNaarStrPunt its point.
void ZetAfdrukNotatie(bool Nederlands) {
    AfdrukDuizendtal = Nederlands ? '.' : ',';
    AfdrukDecimaal = Nederlands ? ',' : '.';
    NihilTekst = Nederlands ? "NIHIL" : "NIL";
}

namespace {

// The points of IntMetPunten and Int64MetPunten; `maxPoints` 2 or 3.
AnsiString metPunten(Int64 getal, Int32 veldlengte, int maxPoints) {
    AnsiString t = rt::num::intToStr(getal);
    const auto len = [&] { return static_cast<Int32>(t.size()); };
    // A number that already fills the field is returned without points and is not cut: 1234567 in
    // a field of 7 stays "1234567".
    if (len() >= veldlengte) return t;
    const bool neg = t[0] == '-';
    // The sign takes a place as well: "-123" has four characters but three digits, and would
    // otherwise become "-.123".
    if (len() > 3 && !(len() == 4 && neg)) {
        const long first = len() - 3;
        insertAt(t, first, AfdrukDuizendtal);
        // The further points only while the text with one point still fits.
        if (len() < veldlengte) {
            // This length includes the first point: "1234.567" has 8 characters and gets a second
            // one, "1.234.567". "-123.456" also has 8 but has no digit left to split off.
            const Int32 withOne = len();
            if (withOne > 7 && !(withOne == 8 && neg)) {
                const long second = first - 3;
                insertAt(t, second, AfdrukDuizendtal);
                // Points go in from right to left, so the places further left remain correct. Only
                // Int64MetPunten asks for this third one.
                if (maxPoints > 2 && withOne > 10 && !(withOne == 11 && neg)) insertAt(t, second - 3, AfdrukDuizendtal);
            }
        }
    }
    if (len() < veldlengte) t.insert(0, veldlengte - len(), ' ');
    return t;
}

}  // namespace

AnsiString IntMetPunten(Int32 Getal, Int32 Veldlengte) { return metPunten(Getal, Veldlengte, 2); }

// The parameters stand in the opposite order to those of IntMetPunten; swapping them still
// compiles.
AnsiString Int64MetPunten(Int32 Veldlengte, Int64 Getal) { return metPunten(Getal, Veldlengte, 3); }

// Each inserted point uses up one leading blank if there is one, which keeps the field width: "
// 1234.50" becomes "  1.234,50".
AnsiString FloatMetPunten(Int32 Veldlengte, Int32 Decimalen, double X) {
    AnsiString t = rt::num::formatWidth(X, Veldlengte, Decimalen);
    if (t.size() > 79) t.resize(79);
    long b;  // 1-based position of the decimal mark
    if (auto p = t.find('.'); p != AnsiString::npos) {
        t[p] = AfdrukDecimaal;
        b = static_cast<long>(p) + 1;
    } else {
        b = static_cast<long>(t.size()) + 1;
    }
    const double ax = std::fabs(X);
    // The bound lies just under 1000, so that an amount less than a millionth short of it also
    // gets its point.
    if (ax > 999.999999) {
        insertAt(t, b - 3 - 1, AfdrukDuizendtal);
        if (!t.empty() && t[0] == ' ') {
            t.erase(0, 1);
            // Removing the blank moved the digits one place left. The new point itself does not
            // count, because the next one goes in to the left of it.
            --b;
        }
    }
    if (ax > 999999.99999) {
        insertAt(t, b - 6 - 1, AfdrukDuizendtal);
        if (!t.empty() && t[0] == ' ') t.erase(0, 1);
    }
    return t;
}

// Moves groups of three from the end of the whole part to the result: "1234567.89" gives ",89",
// ".567,89", ".234.567,89" and last "1.234.567,89".
AnsiString PuntenInGetalTekst(std::string_view Tekst) {
    if (Tekst.size() <= 3) return AnsiString(Tekst);
    std::string g, r;
    if (auto p = Tekst.find('.'); p != std::string_view::npos) {
        g = Tekst.substr(0, p);
        r = AfdrukDecimaal + std::string(Tekst.substr(p + 1, 255));
    } else {
        g = Tekst;
    }
    while (!g.empty()) {
        // Asking for a fourth digit prevents a point in front of the number or right after its
        // sign: "-123456" becomes "-123.456".
        const bool fourDigits =
            g.size() >= 4 && rt::isDigit(g[g.size() - 1]) && rt::isDigit(g[g.size() - 2]) && rt::isDigit(g[g.size() - 3]) &&
            rt::isDigit(g[g.size() - 4]);
        if (fourDigits) {
            r = AfdrukDuizendtal + g.substr(g.size() - 3) + r;
            g.resize(g.size() - 3);
        } else {
            r = g + r;
            g.clear();
        }
    }
    return r;
}

// Zero gives blanks of the same width as the field, so that columns stay aligned.
AnsiString IntMetPuntenOfLeeg(Int32 Getal) { return Getal != 0 ? IntMetPunten(Getal, 10) : AnsiString(10, ' '); }

bool StrNaarInt(std::string_view Tekst, Int32& Getal) {
    // Trimmed as a view (rt::trim's rule: every byte up to the blank): the dates are read this way
    // many times per recalculation.
    std::string_view t = Tekst;
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    Int32 v = 0;
    const int err = rt::num::parseInt32(t, v);
    // The fault position counts from the first character after trimming, not from the start of
    // Tekst.
    Getal = err ? err : v;
    return err == 0;
}

// A result of 0 can mean either a zero or an unreadable text; use StrNaarInt where the difference
// matters.
Int32 StrNaarIntOfNul(std::string_view Tekst) {
    Int32 v = 0;
    return rt::num::parseInt32(Tekst, v) == 0 ? v : 0;
}

long double StrNaarFloat(std::string_view Tekst) { return readDutch(rt::trim(Tekst)); }

long double BedragTekstNaarFloat(std::string_view Tekst) {
    // The last comma or point is the decimal mark and earlier ones are dropped: "1.234,56" is read
    // as 1234,56, and "1.234" as one and a fraction.
    const auto mark = Tekst.find_last_of(",.");
    std::string n;
    if (mark == std::string_view::npos) {
        n = keepOnly(Tekst, true);
        if (n.empty()) return 0;
    } else {
        std::string w = keepOnly(Tekst.substr(0, mark), true);
        std::string d = keepOnly(Tekst.substr(mark + 1), false);
        // Fills in the missing side of the mark: ",5" becomes "0,5", and "-,5" becomes "-0,5" with
        // its sign kept.
        if (w.empty()) w = "0";
        else if (w == "-") w = "-0";
        if (d.empty()) d = "0";
        n = w + "," + d;
    }
    // A minus after the first character, as in "12-3", makes the text no amount, and it counts as
    // 0.
    if (n.find('-', 1) != std::string::npos) return 0;
    return readDutch(n);
}

// The first comma becomes the point and thousands points go: "1.234,50" becomes "1234.50". Without
// a comma the text is returned untouched, points included.
AnsiString NLGetalNaarPunt(std::string_view Tekst) {
    const auto mark = Tekst.find(',');
    if (mark == std::string_view::npos) return AnsiString(Tekst);
    AnsiString r;
    for (size_t i = 0; i < Tekst.size(); ++i) {
        const char c = Tekst[i];
        if (i == mark) r += '.';
        else if (rt::isDigit(c) || c == '-' || c == ',') r += c;
    }
    return r;
}

namespace {

// The digits of a text's whole part, as GeheelDeelInt64 reads them.
std::string GeheelDeelCijfers(const AnsiString& t) {
    // The whole part ends at the first mark; without one, npos makes substr take the full text.
    // The sign is dropped here and put back by GeheelDeelInt64.
    return keepOnly(std::string_view(t).substr(0, t.find_first_of(",.")), false);
}

}  // namespace

bool GeheelDeelPast(std::string_view Tekst, std::size_t MaxCijfers) {
    const std::string digits = GeheelDeelCijfers(rt::trim(Tekst));
    Int64 v = 0;
    // Leading zeros count towards MaxCijfers: "007" has three digits.
    return digits.size() <= MaxCijfers && (digits.empty() || rt::num::parseInt64(digits, v) == 0);
}

Int64 GeheelDeelInt64(std::string_view Tekst) {
    const AnsiString t = rt::trim(Tekst);
    const std::string digits = GeheelDeelCijfers(t);
    if (digits.empty()) return 0;
    Int64 v = 0;
    // An Int64 has at most 19 digits; a number of 19 can still be too large, which the parser
    // reports.
    if (digits.size() > 19 || rt::num::parseInt64(digits, v) != 0)
        throw rt::EConvertError("'" + digits + "' is not a valid integer value");
    // Only a minus at the very front counts. The digits found above guarantee that t[0] exists.
    return t[0] == '-' ? -v : v;
}

long double PuntTekstNaarFloat(std::string_view Tekst) {
    const auto p = Tekst.find('.');
    std::string digits = keepOnly(Tekst, false);
    if (digits.empty()) return 0;
    // The point returns to its index in Tekst, which relies on there being only digits before it:
    // "12.5" gives "125" and then, at 2, "12.5".
    if (p != std::string_view::npos) insertAt(digits, static_cast<long>(p), '.');
    if (auto v = rt::num::parseFloat(digits, '.')) return *v;
    throw rt::EConvertError("'" + digits + "' is not a valid floating point value");
}
