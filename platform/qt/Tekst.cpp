#include "platform/qt/Tekst.h"

#include <QList>
#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Paths.h"

namespace vq {

QString qs(std::string_view ansi) { return QString::fromStdString(rt::cp1252::toUtf8(ansi)); }

QString qsLines(std::string_view ansi) {
    std::string t;
    t.reserve(ansi.size());
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        if (ansi[i] == '\r') {
            t += '\n';
            if (i + 1 < ansi.size() && ansi[i + 1] == '\n') ++i;
        } else {
            t += ansi[i];
        }
    }
    return qs(t);
}

std::string ansi(const QString& s, bool* ok) { return rt::cp1252::fromUtf8(s.toStdString(), ok); }

QString qsPath(std::string_view path) { return QString::fromStdString(rt::paths::toSystem(path)); }

std::string ansiPath(const QString& path, bool* ok) { return rt::paths::fromSystem(path.toStdString(), ok); }

namespace {

// The character of the set that a character without a form reads as; 0 when none. Letters with a mark
// decompose (below); these do not.
char readsAs(char32_t u) {
    switch (u) {
        case 0x2010: case 0x2011: case 0x2012: case 0x2015: case 0x2043: case 0x2212: case 0x2796: case 0xFE58:
        case 0xFE63: case 0xFF0D: return '-';
        case 0x201B: case 0x2032: return '\'';
        case 0x201F: case 0x2033: return '"';
        case 0x2044: case 0x2215: return '/';
        case 0x2028: case 0x2029: return '\n';
        case 0x0110: return 'D';
        case 0x0111: return 'd';
        case 0x0126: return 'H';
        case 0x0127: return 'h';
        case 0x0131: return 'i';
        case 0x0141: return 'L';
        case 0x0142: return 'l';
        case 0x0166: return 'T';
        case 0x0167: return 't';
        default: return 0;
    }
}

bool isMark(char32_t u) {
    const auto c = QChar::category(u);
    return c == QChar::Mark_NonSpacing || c == QChar::Mark_SpacingCombining || c == QChar::Mark_Enclosing;
}

// The form of one character that has none of its own, or false.
bool nearestForm(char32_t u, std::string& out) {
    if (const char c = readsAs(u)) {
        out += c;
        return true;
    }
    const QString decomposed = QString::fromUcs4(&u, 1).normalized(QString::NormalizationForm_KD);
    std::string r;
    for (const char32_t v : decomposed.toUcs4()) {
        if (v == u) return false;  // no decomposition
        if (isMark(v)) continue;
        bool ok = false;
        const unsigned char b = rt::cp1252::fromUnicode(v, &ok);
        if (ok) r += static_cast<char>(b);
        else if (const char c = readsAs(v)) r += c;
        else return false;
    }
    if (r.empty()) return false;
    out += r;
    return true;
}

// A NUL ends the piece of text it stands in (a cell, a line): what follows it up to the next TAB or line end
// goes, so that the figures on either side never join.
bool endsPiece(char32_t u) { return u == '\t' || u == '\n' || u == '\r' || u == 0x2028 || u == 0x2029; }

}  // namespace

std::string ansiInput(const QString& s, std::u32string* missing) {
    // Composed first: a letter and its mark as two characters (as PDFs and other systems' file names hold
    // them) are the one letter the set has.
    const QList<uint> text = s.normalized(QString::NormalizationForm_C).toUcs4();
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    std::unordered_set<char32_t> named;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t u = text[i];
        if (u == 0) {
            while (i + 1 < text.size() && !endsPiece(text[i + 1])) ++i;
            continue;
        }
        bool ok = false;
        const unsigned char b = rt::cp1252::fromUnicode(u, &ok);
        if (ok) {
            out += static_cast<char>(b);
            continue;
        }
        // A mark that composes with no letter of the set leaves its letter plain.
        if (named.contains(u) || isMark(u) || nearestForm(u, out) || QChar::category(u) == QChar::Other_Format)
            continue;
        named.insert(u);
        if (missing) missing->push_back(u);
    }
    return out;
}

std::string ansiInputLine(const QString& s, std::u32string* missing) {
    std::string t = ansiInput(s, missing);
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;  // CR LF is one line end
        out += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
    }
    return out;
}

std::string codePoints(const std::u32string& characters, std::size_t most) {
    std::string r;
    const std::size_t shown = std::min(characters.size(), most);
    for (std::size_t i = 0; i < shown; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(characters[i]));
        if (!r.empty()) r += ", ";
        r += name;
    }
    if (characters.size() > shown) r += " en " + std::to_string(characters.size() - shown) + " andere";
    return r;
}

}  // namespace vq
