#include "platform/rt/Cp1252.h"

#include <array>

namespace rt {
namespace cp1252 {
namespace {

constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

void appendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

}  // namespace

char32_t toUnicode(unsigned char c) {
    if (c >= 0x80 && c < 0xA0) return kHigh[c - 0x80];
    return c;
}

unsigned char fromUnicode(char32_t u, bool* ok) {
    if (ok) *ok = true;
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return static_cast<unsigned char>(0x80 + i);
    if (ok) *ok = false;
    return '?';
}

std::string toUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size() + ansi.size() / 4);
    for (char ch : ansi) appendUtf8(out, toUnicode(static_cast<unsigned char>(ch)));
    return out;
}

AnsiString fromUtf8(std::string_view s, bool* ok) {
    AnsiString out;
    out.reserve(s.size());
    bool all = true;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t u = 0;
        int extra = 0;
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            u = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            u = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            u = b & 0x07;
            extra = 3;
        } else {
            out += '?';
            all = false;
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool good = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
                good = false;
                break;
            }
            u = (u << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
        }
        // Reject overlong forms and surrogates, so a hostile name cannot smuggle a '/' or NUL.
        static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (good && (u < kMin[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))) good = false;
        if (!good) {
            out += '?';
            all = false;
            i = (j > i + 1) ? j : i + 1;
            continue;
        }
        bool conv = true;
        out += static_cast<char>(fromUnicode(u, &conv));
        all = all && conv;
        i = j;
    }
    if (ok) *ok = all;
    return out;
}

}  // namespace cp1252

AnsiString upperCase(std::string_view s) {
    AnsiString r(s);
    for (auto& c : r) c = upperChar(c);
    return r;
}

AnsiString lowerCase(std::string_view s) {
    AnsiString r(s);
    for (auto& c : r) c = lowerChar(c);
    return r;
}

unsigned char ansiUpperChar(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
        case 0x9A: return 0x8A;
        case 0x9C: return 0x8C;
        case 0x9E: return 0x8E;
        case 0xFF: return 0x9F;
        default: return c;
    }
}

static unsigned char ansiLowerChar(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    switch (c) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return c;
    }
}

AnsiString ansiUpperCase(std::string_view s) {
    AnsiString r(s);
    for (auto& c : r) c = static_cast<char>(ansiUpperChar(static_cast<unsigned char>(c)));
    return r;
}

AnsiString ansiLowerCase(std::string_view s) {
    AnsiString r(s);
    for (auto& c : r) c = static_cast<char>(ansiLowerChar(static_cast<unsigned char>(c)));
    return r;
}

int compareText(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(upperChar(a[i]));
        const auto y = static_cast<unsigned char>(upperChar(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

namespace {

// Primary sort weight: accented letters weigh as their base letter.
unsigned char baseLetter(unsigned char c) {
    c = ansiUpperChar(c);
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
        auto set = [&](int from, int to, char base) {
            for (int i = from; i <= to; ++i) t[i] = static_cast<unsigned char>(base);
        };
        set(0xC0, 0xC6, 'A');
        set(0xC7, 0xC7, 'C');
        set(0xC8, 0xCB, 'E');
        set(0xCC, 0xCF, 'I');
        set(0xD0, 0xD0, 'D');
        set(0xD1, 0xD1, 'N');
        set(0xD2, 0xD6, 'O');
        set(0xD8, 0xD8, 'O');
        set(0xD9, 0xDC, 'U');
        set(0xDD, 0xDD, 'Y');
        set(0xDE, 0xDE, 'T');
        set(0xDF, 0xDF, 'S');
        set(0x8A, 0x8A, 'S');
        set(0x8C, 0x8C, 'O');
        set(0x8E, 0x8E, 'Z');
        set(0x9F, 0x9F, 'Y');
        set(0x83, 0x83, 'F');
        return t;
    }();
    return table[c];
}

}  // namespace

int ansiCompareText(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const auto x = baseLetter(static_cast<unsigned char>(a[i]));
        const auto y = baseLetter(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        const auto x = ansiUpperChar(static_cast<unsigned char>(a[i]));
        const auto y = ansiUpperChar(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool sameText(std::string_view a, std::string_view b) { return compareText(a, b) == 0; }

AnsiString trim(std::string_view s) {
    // One copy: a reader trims every line and field it reads.
    size_t i = 0, n = s.size();
    while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
    while (i < n && static_cast<unsigned char>(s[i]) <= ' ') ++i;
    return AnsiString(s.substr(i, n - i));
}

AnsiString trimLeft(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
    return AnsiString(s.substr(i));
}

AnsiString trimRight(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
    return AnsiString(s.substr(0, n));
}

}  // namespace rt
