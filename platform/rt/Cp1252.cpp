/*
 * Converts between Windows-1252 bytes and UTF-8, and changes case, compares and trims such texts.
 * Both conversions from UTF-8 run on one decoder, forEachCodePoint, which hands on code points
 * with a validity flag; fromUnicode then finds the byte, and the nearest form adds accent
 * composition and base letters for what has no byte. Comparisons fold to capitals first:
 * compareText goes byte by byte, while ansiCompareText compares letter weights before it looks at
 * length and accents. The lookup tables are constant once built, so calls leave no state behind
 * for each other.
 */
#include "platform/rt/Cp1252.h"

#include <array>
#include <string>
#include <utility>

namespace rt {
namespace cp1252 {
namespace {

// Indexed by the byte minus 0x80. toUnicode reads it directly and fromUnicode searches it, so one
// table keeps both directions in step. Bytes from 0xA0 up equal their code points and need no
// entry.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Writes the shortest form for the value: U+20AC takes the three-byte branch and gives E2 82 AC.
// The value itself is not checked, so the caller must pass a real code point.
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
    // U+0080 to U+009F may not pass straight through, because those byte values mostly stand for
    // other characters. They go to the table search: U+0081 is found there and gives 0x81, while
    // U+0080 is not and gives '?'.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return static_cast<unsigned char>(0x80 + i);
    if (ok) *ok = false;
    return '?';
}

std::string toUtf8(std::string_view ansi) {
    std::string out;
    // The extra quarter is only an estimate for accented letters; a text that needs more still
    // grows as usual.
    out.reserve(ansi.size() + ansi.size() / 4);
    for (char ch : ansi) appendUtf8(out, toUnicode(static_cast<unsigned char>(ch)));
    return out;
}

namespace {

// Every code point of a UTF-8 text in turn; an invalid sequence is given as not valid.
template <typename F>
void forEachCodePoint(std::string_view s, F f) {
    // Each round moves i forward by at least one byte, also on bad input, so the loop ends.
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t u = 0;
        int extra = 0;
        if (b < 0x80) {
            f(char32_t{b}, true);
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
            // A continuation byte without a lead, or a byte from 0xF8 up, is reported by itself
            // and skipped.
            f(char32_t{0xFFFD}, false);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool good = true;
        // Stops at the end of the text or at the first byte that is not of the form 10xxxxxx,
        // leaving j on that byte.
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
                good = false;
                break;
            }
            u = (u << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
        }
        // Reject overlong forms and surrogates, so a hostile name cannot smuggle a '/' or NUL.
        static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        // kMin is indexed by the number of continuation bytes. C0 AF decodes to 0x2F, below the
        // 0x80 that a two-byte form must reach, and is refused.
        if (good && (u < kMin[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))) good = false;
        f(good ? u : char32_t{0xFFFD}, good);
        // After a broken sequence, reading resumes at the byte that broke it, so that byte is not
        // lost: E2 82 41 gives one invalid mark and then 'A'.
        i = good ? j : ((j > i + 1) ? j : i + 1);
    }
}

bool isCombiningMark(char32_t u) { return u >= 0x0300 && u <= 0x036F; }

// The Windows-1252 letter of a base letter with a separate accent mark; 0 when it has none.
unsigned char composed(char32_t base, char32_t mark) {
    // The table lists capitals only; small letters are looked up by their capital and converted
    // afterwards. A new entry whose small letter is not 32 higher also needs a case in the switch
    // below.
    struct Composition {
        char base;
        char16_t mark;
        unsigned char letter;
    };
    static constexpr Composition kTable[] = {
        {'A', 0x300, 0xC0}, {'A', 0x301, 0xC1}, {'A', 0x302, 0xC2}, {'A', 0x303, 0xC3}, {'A', 0x308, 0xC4},
        {'A', 0x30A, 0xC5}, {'C', 0x327, 0xC7}, {'E', 0x300, 0xC8}, {'E', 0x301, 0xC9}, {'E', 0x302, 0xCA},
        {'E', 0x308, 0xCB}, {'I', 0x300, 0xCC}, {'I', 0x301, 0xCD}, {'I', 0x302, 0xCE}, {'I', 0x308, 0xCF},
        {'N', 0x303, 0xD1}, {'O', 0x300, 0xD2}, {'O', 0x301, 0xD3}, {'O', 0x302, 0xD4}, {'O', 0x303, 0xD5},
        {'O', 0x308, 0xD6}, {'U', 0x300, 0xD9}, {'U', 0x301, 0xDA}, {'U', 0x302, 0xDB}, {'U', 0x308, 0xDC},
        {'Y', 0x301, 0xDD}, {'Y', 0x308, 0x9F}, {'S', 0x30C, 0x8A}, {'Z', 0x30C, 0x8E},
    };
    // The cast to char below keeps the value only for ASCII, and every base in the table is ASCII.
    if (base >= 0x80) return 0;
    const char upper = upperChar(static_cast<char>(base));
    for (const Composition& c : kTable) {
        if (c.base != upper || c.mark != mark) continue;
        // An unchanged letter was a capital, so the entry is the answer. For 'e' with U+0301 the
        // entry of 'E', 0xC9, is found and 0xE9 is returned.
        if (upper == static_cast<char>(base)) return c.letter;
        // The small letters: 32 above the capitals, but for the three of the 0x80 row.
        switch (c.letter) {
            case 0x9F: return 0xFF;
            case 0x8A: return 0x9A;
            case 0x8E: return 0x9E;
            default: return static_cast<unsigned char>(c.letter + 32);
        }
    }
    return 0;
}

// The base letters of U+0100 to U+017F (Latin Extended-A), '?' for the two ligatures, which give two.
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlLlLlNnNnNn"
    "nNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// The text is indexed by u - 0x100, so one character too few or too many would shift every letter
// after it; the build stops instead.
static_assert(kLatinExtendedA.size() == 0x80);

}  // namespace

AnsiString fromUtf8(std::string_view s, bool* ok) {
    AnsiString out;
    // Enough for the whole result: each reported code point took at least one byte of input and
    // gives exactly one byte.
    out.reserve(s.size());
    bool all = true;
    forEachCodePoint(s, [&](char32_t u, bool valid) {
        // Starts as the decoder's verdict; fromUnicode overwrites it for a valid code point. One
        // failure anywhere makes the final ok false.
        bool conv = valid;
        out += static_cast<char>(valid ? fromUnicode(u, &conv) : '?');
        all = all && conv;
    });
    if (ok) *ok = all;
    return out;
}

AnsiString fromUtf8Nearest(std::string_view s, bool* exact) {
    // The code points are collected first because a letter's output depends on the marks that
    // follow it. Invalid sequences sit here as U+FFFD, which has no byte and ends as '?'.
    std::u32string points;
    bool all = true;
    forEachCodePoint(s, [&](char32_t u, bool valid) {
        points += u;
        all = all && valid;
    });
    AnsiString out;
    out.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const char32_t u = points[i];
        if (isCombiningMark(u)) {
            // A mark with no letter of its own before it.
            out += '?';
            all = false;
            continue;
        }
        if (i + 1 < points.size() && isCombiningMark(points[i + 1])) {
            // Even a perfect composition counts as inexact, since fromUtf8 turns the separate mark
            // into '?': "e" with U+0301 is "e?" there and one letter here.
            all = false;
            const unsigned char one = composed(u, points[i + 1]);
            if (one != 0) {
                out += static_cast<char>(one);
                // Skips the mark that was used; the loop below skips the others.
                ++i;
            } else {
                // No single letter exists for this pair, so the base stands without its mark: "x"
                // with U+0301 gives "x".
                out += static_cast<char>(fromUnicode(u));
            }
            // Further marks on the same letter: the nearest letter has none of them.
            while (i + 1 < points.size() && isCombiningMark(points[i + 1])) ++i;
            continue;
        }
        bool conv = true;
        const unsigned char c = fromUnicode(u, &conv);
        if (conv) {
            out += static_cast<char>(c);
            continue;
        }
        all = false;
        // The two ligatures must be caught before the table, which has room for one character per
        // code point. Letters that do have a byte, such as U+0160, were already written above.
        if (u == 0x132 || u == 0x133) out += u == 0x132 ? "IJ" : "ij";
        else if (u >= 0x100 && u < 0x180) out += kLatinExtendedA[u - 0x100];
        else out += '?';
    }
    if (exact) *exact = all;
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
    // 0xF7 is the division sign, which lies among the small letters. 0xFF is left to the switch
    // because its capital, 0x9F, is not 32 lower.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
        case 0x9A: return 0x8A;
        case 0x9C: return 0x8C;
        case 0x9E: return 0x8E;
        case 0xFF: return 0x9F;
        default: return c;
    }
}

// Mirrors ansiUpperChar, so a pair added to one belongs in the other. 0xD7 is the multiplication
// sign, and 0xDF has no capital here and stays unchanged in both.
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

// Folding to capitals decides where punctuation falls: '_' (0x5F) comes after 'Z' (0x5A) and so
// after every letter. Bytes compare unsigned, which puts accented letters after ASCII, and a text
// that is the start of the other comes first.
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
    // Built once, on the first call. It needs no small letters, because c was made a capital
    // above; bytes without an entry weigh as themselves.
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

// The first-level weights of a text, one at a time: a ligature gives two.
class NameWeights {
public:
    // Holds a view only, so the text must outlive this object.
    explicit NameWeights(std::string_view s) : s_(s) {}
    // The next weight; -1 at the end, so that a text before its own continuation comes first.
    int next() {
        // Hands out the second letter of a ligature before reading on. Zero can mean "nothing
        // waiting" because a waiting weight is a letter.
        if (pending_ != 0) return std::exchange(pending_, 0);
        if (at_ == s_.size()) return -1;
        const unsigned char c = ansiUpperChar(static_cast<unsigned char>(s_[at_++]));
        switch (c) {
            case 0xC6: pending_ = 'E'; return 'A';
            case 0x8C: pending_ = 'E'; return 'O';
            case 0xDF: pending_ = 'S'; return 'S';
            default: return baseLetter(c);
        }
    }

private:
    std::string_view s_;
    size_t at_ = 0;
    int pending_ = 0;
};

}  // namespace

// Weights decide first over the full texts, so an accent matters only between names that are
// otherwise equal.
int ansiCompareText(std::string_view a, std::string_view b) {
    NameWeights x(a), y(b);
    for (;;) {
        const int p = x.next(), q = y.next();
        if (p != q) return p < q ? -1 : 1;
        // Equal and negative means that both texts ended together.
        if (p < 0) break;
    }
    // Equal weights do not imply equal length: "\xC6" and "AE" weigh the same, and the single byte
    // comes first.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Lengths are equal here, so one index serves both. "e" against "\xE9" compares 0x45 with
    // 0xC9, and the plain letter comes first.
    for (size_t i = 0; i < a.size(); ++i) {
        const auto p = ansiUpperChar(static_cast<unsigned char>(a[i]));
        const auto q = ansiUpperChar(static_cast<unsigned char>(b[i]));
        if (p != q) return p < q ? -1 : 1;
    }
    return 0;
}

// Folds ASCII only: "\xE9" and "\xC9" are different texts here, though ansiCompareText gives 0 for
// them.
bool sameText(std::string_view a, std::string_view b) { return compareText(a, b) == 0; }

AnsiString trim(std::string_view s) {
    // One copy: a reader trims every line and field it reads.
    size_t i = 0, n = s.size();
    while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
    while (i < n && static_cast<unsigned char>(s[i]) <= ' ') ++i;
    // The unsigned casts above keep accented letters, which a signed char would make negative and
    // so trim away. An all-blank text brings n to 0 and gives an empty result.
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
