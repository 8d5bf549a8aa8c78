#include "xbrl/XbrlBase.h"

#include <cmath>
#include <cstdio>

#include "foundation/ExtFunc.h"

namespace {

// The plain letter of an accented one; 0 for a byte that is dropped.
char schoonTekenXbrlBase(unsigned char c) {
    if (c >= 32 && c <= 126) return static_cast<char>(c);
    if (c == 128) return 'E';
    if (c == 163) return 'P';
    if (c == 160) return ' ';
    if (c >= 224 && c <= 230) return 'a';
    if (c >= 232 && c <= 235) return 'e';
    if (c >= 242 && c <= 246) return 'o';
    if (c >= 249 && c <= 252) return 'u';
    if (c < 128) return 0;
    const char folded = CharZonderAccent(static_cast<char>(c));
    return folded == '?' ? 0 : folded;
}

// The shared form of the percentage and decimal texts: whole part "." two decimals, without sign.
AnsiString tweeDecimalenXbrlBase(long double Value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4Lf", std::fabs(Value));
    AnsiString s(buf);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    const auto punt = s.find('.');
    if (punt == AnsiString::npos) {
        if (s.empty()) s = "0";
        return s + ".00";
    }
    AnsiString heel = s.substr(0, punt);
    if (heel.empty()) heel = "0";
    AnsiString decimalen = s.substr(punt + 1, 2);
    while (decimalen.size() < 2) decimalen += '0';
    return heel + "." + decimalen;
}

}  // namespace

AnsiString CleanText(std::string_view Value) {
    const AnsiString s = rt::trim(Value);
    AnsiString r;
    r.reserve(s.size());
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 13) {
            r += '|';
            continue;
        }
        if (c == '<' || c == '>' || c == '&') continue;
        const char t = schoonTekenXbrlBase(c);
        if (t == 0) continue;
        if (t == ' ' && !r.empty() && r.back() == ' ') continue;
        r += t;
    }
    return r;
}

AnsiString MakeXBRLDate(std::string_view Date) {
    const AnsiString s = rt::trim(Date);
    if (s.empty() || s == XbrlDatumMarker) return s;
    if (s.size() != 8) throw rt::Exception("MakeXBRLDate: Fout VitDatum format niet ddmmyyyy maar " + s);
    return s.substr(4, 4) + "-" + s.substr(2, 2) + "-" + s.substr(0, 2);
}

AnsiString XbrlPercentageTekst(long double Value) {
    AnsiString s = tweeDecimalenXbrlBase(Value);
    while (s.size() < 6) s.insert(s.begin(), '0');
    return Value < 0 ? "-" + s : s;
}

AnsiString XbrlDecimaalTekst(long double Value) {
    const AnsiString s = tweeDecimalenXbrlBase(Value);
    return Value < 0 ? "-" + s : s;
}
