#include "print/Printregelcodes.h"

#include <vector>

#include "print/AfdrukEngine.h"

namespace {

using rt::AnsiString;
constexpr auto npos = AnsiString::npos;

const AnsiString links{pcLinks, pcVeldBegin};

bool IsAanCode(char c) {
    switch (c) {
    case pcTitelFont: case pcKop2Font: case pcArceringAan: case 18: case pcCursiefAan: case pcOnderstreptAan:
    case pcVetAan: case pcKop1Font: case pcSubKopFont: case pcPaginaKopFont:
        return true;
    default:
        return false;
    }
}

bool IsUitCode(char c) {
    switch (c) {
    case pcArceringUit: case 19: case pcCursiefUit: case pcOnderstreptUit: case pcVetUit: case pcNormaalFont:
        return true;
    default:
        return false;
    }
}

// Position of the first visible byte in [van, tot), npos when none.
size_t EersteZichtbare(const AnsiString& s, size_t van, size_t tot) {
    for (size_t i = van; i < tot; ++i)
        if (IsZichtbaar(s[i])) return i;
    return npos;
}

// The codes of every field repeated around it, taken from the line as it stands before this step.
AnsiString HerhaalCodes(const AnsiString& s) {
    const size_t n = s.size();
    std::vector<AnsiString> voor(n), na(n);
    bool iets = false;
    for (size_t b = s.find(pcVeldBegin); b != npos; b = s.find(pcVeldBegin, b + 1)) {
        const size_t e = s.find(pcVeldEinde, b + 1);
        if (e == npos) break;  // neither this field start nor any later one has a field end
        for (size_t i = b + 1; i < e; ++i) {
            if (IsAanCode(s[i])) voor[b] += s[i];
            else if (IsUitCode(s[i])) na[e] += s[i];
        }
        iets = iets || !voor[b].empty() || !na[e].empty();
    }
    if (!iets) return s;
    AnsiString uit;
    uit.reserve(n + 16);
    for (size_t i = 0; i < n; ++i) {
        uit += voor[i];
        uit += s[i];
        uit += na[i];
    }
    return uit;
}

}  // namespace

int ZichtbareLengte(std::string_view Regel) {
    int n = 0;
    for (char c : Regel)
        if (IsZichtbaar(c)) ++n;
    return n;
}

AnsiString NormaliseerRegel(std::string_view Regel) {
    AnsiString s(Regel);
    // 1. A line without a field start begins with a left field.
    size_t eersteStart = s.find(pcVeldBegin);
    const bool hadStart = eersteStart != npos;
    if (!hadStart) s.insert(0, links);

    // 2. The line ends with a field end; visible bytes after the last one form a left field.
    const size_t laatsteEinde = s.rfind(pcVeldEinde);
    if (laatsteEinde == npos) {
        s += pcVeldEinde;
    } else if (const size_t p = EersteZichtbare(s, laatsteEinde + 1, s.size()); p != npos) {
        s.insert(p, links);
        if (hadStart && p <= eersteStart) eersteStart += links.size();
        s += pcVeldEinde;
    }

    // 3. Visible bytes before the first field start form a left field.
    if (hadStart) {
        size_t q = eersteStart;
        while (q > 0 && !IsZichtbaar(s[q - 1])) --q;
        if (q > 0) {
            s.insert(q, 1, pcVeldEinde);
            s.insert(0, links);
        }
    }

    // 4. Visible bytes between a field end and the next field start form a left field.
    for (size_t e = s.rfind(pcVeldEinde); e != npos; e = e == 0 ? npos : s.rfind(pcVeldEinde, e - 1)) {
        size_t volgende = s.find(pcVeldBegin, e + 1);
        if (volgende == npos) volgende = s.size();
        const size_t eerste = EersteZichtbare(s, e + 1, volgende);
        if (eerste == npos) continue;
        size_t laatste = volgende;
        while (!IsZichtbaar(s[laatste - 1])) --laatste;
        s.insert(laatste, 1, pcVeldEinde);
        s.insert(eerste, links);
    }

    // 5. An underscore closes its field after a blank and opens a left field.
    if (s.find('_') != npos) {
        AnsiString t;
        t.reserve(s.size() + 16);
        for (char c : s) {
            if (c == '_') {
                t += ' ';
                t += pcVeldEinde;
                t += links;
            } else {
                t += c;
            }
        }
        s = std::move(t);
    }

    // 6. Codes inside a field are repeated around it.
    return HerhaalCodes(s);
}

AnsiString Gearceerd(std::string_view Tekst) {
    AnsiString s;
    s.reserve(Tekst.size() + 2);
    s += pcArceringAan;
    s += Tekst;
    s += pcArceringUit;
    return s;
}

AnsiString ValutaSymbool(int Soort) {
    if (Soort < 1 || Soort > 6) return {};
    return AnsiString(1, AfdrukEngine().ValutaSymbolen[static_cast<size_t>(Soort)]);
}

const AnsiString& JaNeeTekst(bool Ja) { return Ja ? AfdrukEngine().JaTekst : AfdrukEngine().NeeTekst; }
