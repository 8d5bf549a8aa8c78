/*
 * Free functions that turn one text into another or test it, for single-byte text in the Windows
 * code page. They keep no state: each takes views and returns a fresh string, apart from the name
 * splitters, which fill the caller's three strings. Larger steps are built from the small ones
 * here: the normalised comparisons fold accents, then case, then drop punctuation before they
 * compare, and the name splitter cuts a name into words, tests them against a fixed list of
 * particles and joins them again. Positions and lengths count bytes, so one byte must stay one
 * character throughout.
 */
#include "foundation/ExtFunc.h"

#include <cstring>
#include <vector>

#include "foundation/Meldingen.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Paths.h"

// The size is fixed in the header as well. A list shorter than 71 would leave null pointers at its
// end, which isTussenvoegsel would read as text.
const std::array<const char*, 71> Tussenvoegseltabel = {
    "af",   "aan",   "bij",  "de",   "den",   "der",   "d'",    "het",  "'t",  "in",  "onder", "op",
    "over", "'s",    "te",   "ten",  "ter",   "tot",   "uit",   "uijtten", "uijtden", "uijt", "van", "vanden",
    "ver",  "voor",  "al",   "am",   "auf",   "aus",   "ben",   "bin",  "da",  "dal", "dalla", "della",
    "das",  "die",   "des",  "deca", "degli", "dei",   "del",   "di",   "do",  "don", "dos",   "du",
    "el",   "im",    "l'",   "la",   "las",   "le",    "les",   "lo",   "los", "tho", "thoe",  "thor",
    "to",   "toe",   "und",  "unter", "vd",   "vom",   "von",   "vor",  "zu",  "zum", "zur"};

namespace {

// Accents go first, because the lowering handles ASCII letters only: "É-1 a" becomes "E-1 a", then
// "e-1 a", then "e1a". A byte that CharZonderAccent turns into '?' disappears in the last step.
AnsiString normaalVorm(std::string_view s) {
    const AnsiString folded = Kleineletters(VerwijderAccenten(s));
    AnsiString r;
    for (char c : folded)
        if (rt::isLetterOrDigit(c)) r += c;
    return r;
}

bool isTussenvoegsel(std::string_view w) {
    for (const char* t : Tussenvoegseltabel)
        if (rt::compareText(w, t) == 0) return true;
    return false;
}

// A point anywhere in the word is enough, so "J." and "A.B." count, as does a bare "P"; "Jan" does
// not.
bool isInitiaal(std::string_view w) { return w.find('.') != std::string_view::npos || w.size() == 1; }

// Takes the words from `from` up to but not including `to`; an equal pair gives the empty text,
// which SplitsNaam relies on for an absent part.
AnsiString join(const std::vector<AnsiString>& words, size_t from, size_t to) {
    AnsiString r;
    for (size_t i = from; i < to; ++i) {
        if (!r.empty()) r += ' ';
        r += words[i];
    }
    return r;
}

// A negative limit becomes 0 first; cast to size_t as it stands it would turn into a huge length.
AnsiString cut(AnsiString s, Int32 max) {
    if (max < 0) max = 0;
    if (static_cast<Int32>(s.size()) > max) s.resize(static_cast<size_t>(max));
    return s;
}

}  // namespace

// Only lengthens: a text that already has Lengte characters or more comes back whole. The signed
// comparison makes a negative Lengte harmless, and the subtraction below it cannot wrap.
AnsiString VulRechtsAan(std::string_view S, char Teken, Int32 Lengte) {
    AnsiString r(S);
    if (static_cast<Int32>(r.size()) < Lengte) r.append(static_cast<size_t>(Lengte) - r.size(), Teken);
    return r;
}
AnsiString VulLinksAan(std::string_view S, char Teken, Int32 Lengte) {
    AnsiString r(S);
    if (static_cast<Int32>(r.size()) < Lengte) r.insert(0, static_cast<size_t>(Lengte) - r.size(), Teken);
    return r;
}
AnsiString VulRechtsMetSpaties(std::string_view S, Int32 Lengte) { return VulRechtsAan(S, ' ', Lengte); }
AnsiString VulLinksMetSpaties(std::string_view S, Int32 Lengte) { return VulLinksAan(S, ' ', Lengte); }
// Padding before cutting gives exactly Lengte characters either way: "abc" becomes "abc  " for 5
// and "ab" for 2.
AnsiString VasteVeldlengte(std::string_view S, uint8_t Lengte) { return cut(VulRechtsMetSpaties(S, Lengte), Lengte); }
// The result is one character shorter than Lengte: "abc" with 5 gives "abc " of four. For a Lengte
// of 0 the limit is -1, which cut treats as 0.
AnsiString VasteVeldlengteMinEen(std::string_view S, Int32 Lengte) {
    return cut(VulRechtsMetSpaties(S, Lengte), Lengte - 1);
}
// Trimming comes first, so that leading blanks do not use up the room.
AnsiString TrimEnKap(std::string_view S, uint8_t Lengte) { return cut(rt::trim(S), Lengte); }
AnsiString HerhaalTeken(char Teken, Int32 Aantal) { return Aantal > 0 ? AnsiString(static_cast<size_t>(Aantal), Teken) : ""; }
AnsiString Spaties(Int32 Aantal) { return HerhaalTeken(' ', Aantal); }
// The underscore takes the last of the Aantal places: 4 gives three blanks and "_".
AnsiString InvulStreep(Int32 Aantal) { return Aantal > 0 ? Spaties(Aantal - 1) + "_" : ""; }

AnsiString TrimRechts(std::string_view S) {
    const auto e = S.find_last_not_of(' ');
    return e == std::string_view::npos ? "" : AnsiString(S.substr(0, e + 1));
}
AnsiString TrimLinks(std::string_view S) {
    const auto b = S.find_first_not_of(' ');
    return b == std::string_view::npos ? "" : AnsiString(S.substr(b));
}
// Strips blanks only, whereas rt::trim also takes control characters such as tabs and line ends.
AnsiString TrimSpaties(std::string_view S) { return TrimLinks(TrimRechts(S)); }

// Looks at zeros alone, not at a decimal mark: "1,50" becomes "1,5", "2,00" keeps its comma as
// "2,", and a text of only zeros becomes empty.
AnsiString ZonderNullenAchteraan(std::string_view S) {
    const auto e = S.find_last_not_of('0');
    return e == std::string_view::npos ? "" : AnsiString(S.substr(0, e + 1));
}

AnsiString UnderscoreNaarSpatie(std::string_view S) {
    AnsiString r(S);
    for (char& c : r)
        if (c == '_') c = ' ';
    return r;
}
AnsiString SpatieNaarUnderscore(std::string_view S) {
    AnsiString r(S);
    for (char& c : r)
        if (c == ' ') c = '_';
    return r;
}
// A null pointer has to be caught here, since building a string from one is undefined.
AnsiString PCharNaarStr(const char* P) { return P ? AnsiString(P) : AnsiString(); }

AnsiString Hoofdletters(std::string_view S) { return rt::upperCase(S); }
AnsiString Kleineletters(std::string_view S) { return rt::lowerCase(S); }
AnsiString EersteLetterHoofdletter(std::string_view S) {
    AnsiString r(S);
    if (!r.empty()) r[0] = rt::upperChar(r[0]);
    return r;
}

bool IsGevuld(std::string_view S) { return !S.empty(); }
// Only the first letter decides, so "J", "ja" and "Ja, graag" all pass.
bool IsJa(std::string_view S) { return !S.empty() && (S[0] == 'j' || S[0] == 'J'); }

// Words count from 1, and a run of separators counts as one: word 2 of "a;;b" split on ';' is "b",
// not an empty field. An N below 1 or past the last word gives the empty text.
AnsiString GeefWoord(Int32 N, std::string_view S, const TTekenSet& Scheidingstekens) {
    if (N < 1) return {};
    Int32 nr = 0;
    size_t i = 0;
    while (i < S.size()) {
        while (i < S.size() && Scheidingstekens.Bevat(S[i])) ++i;
        if (i >= S.size()) break;
        const size_t start = i;
        while (i < S.size() && !Scheidingstekens.Bevat(S[i])) ++i;
        if (++nr == N) return AnsiString(S.substr(start, i - start));
    }
    return {};
}

// The position counts from 1 so that 0 can mean not found: "an" in "banaan" gives 5.
Int32 LaatstePositie(std::string_view Deel, std::string_view Tekst) {
    if (Deel.empty() || Tekst.empty()) return 0;
    const auto p = Tekst.rfind(Deel);
    return p == std::string_view::npos ? 0 : static_cast<Int32>(p) + 1;
}

// Ignores case and the blanks around both texts, while blanks inside them count. A Deel that is
// empty or all blanks is not found in anything.
bool BevatTekst(std::string_view Deel, std::string_view Tekst) {
    // Without copies: every card walk asks it of each card's owner letter.
    const auto zonderSpaties = [](std::string_view S) {
        const auto b = S.find_first_not_of(' ');
        return b == std::string_view::npos ? std::string_view() : S.substr(b, S.find_last_not_of(' ') - b + 1);
    };
    const std::string_view d = zonderSpaties(Deel), t = zonderSpaties(Tekst);
    if (d.empty() || t.size() < d.size()) return false;
    // Written as a sum, not as t.size() - d.size(), and it keeps t[i + k] inside the text for each
    // k below d.size().
    for (std::size_t i = 0; i + d.size() <= t.size(); ++i) {
        std::size_t k = 0;
        while (k < d.size() && rt::lowerChar(t[i + k]) == rt::lowerChar(d[k])) ++k;
        if (k == d.size()) return true;
    }
    return false;
}

// Removes the first occurrence only. It is looked up in lowered copies but erased from the
// original, which works because lowering keeps the byte positions: "AN" taken from "banaan" leaves
// "baan".
AnsiString VerwijderTekst(std::string_view Deel, std::string_view S) {
    AnsiString r(S);
    if (Deel.empty()) return r;
    const auto p = Kleineletters(S).find(Kleineletters(Deel));
    if (p != AnsiString::npos) r.erase(p, Deel.size());
    return r;
}

// "De Vries" equals "de-vries" here. Two texts without a letter or digit both reduce to nothing
// and so count as the same.
bool ZelfdeGenormaliseerd(std::string_view A, std::string_view B) { return normaalVorm(A) == normaalVorm(B); }
// The normal form has no blanks left, so a match may run across words: "dev" is found in "de
// Vries". A Deel that reduces to nothing gives false.
bool BevatGenormaliseerd(std::string_view Deel, std::string_view Tekst) {
    return BevatTekst(normaalVorm(Deel), normaalVorm(Tekst));
}

AnsiString AlleenTekens(std::string_view S, const TTekenSet& Toegestaan) {
    AnsiString r;
    for (char c : S)
        if (Toegestaan.Bevat(c)) r += c;
    return r;
}
AnsiString ZonderStuurtekens(std::string_view S) {
    AnsiString r;
    r.reserve(S.size());
    for (char c : S) {
        // Where char is signed, a byte from 128 up is negative and would fail the test for 32,
        // which would drop the accented letters.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u != 127) r += c;
    }
    return r;
}
bool BestaatUitTekens(std::string_view S, const TTekenSet& Toegestaan) {
    // The loop alone would accept an empty text; callers can thus take true to mean at least one
    // character, all of them allowed.
    if (S.empty()) return false;
    for (char c : S)
        if (!Toegestaan.Bevat(c)) return false;
    return true;
}
AnsiString AlleenCijfers(std::string_view S) { return AlleenTekens(S, TTekenSet::Bereik('0', '9')); }

// ASCII passes unchanged; a higher byte is looked up in ranges, so 0xEB falls in 0xE8 to 0xEB and
// gives 'e'. A byte outside all ranges, such as 0xD7, gives '?'. One byte in is one byte out,
// which keeps lengths equal in VerwijderAccenten.
char CharZonderAccent(char C) {
    const unsigned char c = static_cast<unsigned char>(C);
    if (c < 0x80) return C;
    struct Range {
        unsigned char from, to;
        char result;
    };
    static constexpr Range table[] = {
        {0xC0, 0xC5, 'A'}, {0xC7, 0xC7, 'C'}, {0xC8, 0xCB, 'E'}, {0xCC, 0xCF, 'I'}, {0xD0, 0xD0, 'D'},
        {0xD1, 0xD1, 'N'}, {0xD2, 0xD6, 'O'}, {0xD8, 0xD8, 'O'}, {0xD9, 0xDC, 'U'}, {0xDD, 0xDD, 'Y'},
        {0x9F, 0x9F, 'Y'}, {0xDE, 0xDE, 'd'}, {0x8A, 0x8A, 'S'}, {0x8E, 0x8E, 'Z'}, {0xE0, 0xE5, 'a'},
        {0xE7, 0xE7, 'c'}, {0xE8, 0xEB, 'e'}, {0xEC, 0xEF, 'i'}, {0xF1, 0xF1, 'n'}, {0xF2, 0xF6, 'o'},
        {0xF8, 0xF8, 'o'}, {0xF9, 0xFC, 'u'}, {0xFD, 0xFD, 'y'}, {0xFF, 0xFF, 'y'}, {0x9A, 0x9A, 's'},
        {0xDF, 0xDF, 's'}, {0x9E, 0x9E, 'z'},
    };
    for (const auto& r : table)
        if (c >= r.from && c <= r.to) return r.result;
    return '?';
}

AnsiString VerwijderAccenten(std::string_view S) {
    AnsiString r(S);
    for (char& c : r) c = CharZonderAccent(c);
    return r;
}

// Works character by character on the source, so the '&' of an entity just written is not escaped
// a second time.
AnsiString XmlTekst(std::string_view S) {
    AnsiString r;
    for (char c : S) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '\'': r += "&apos;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

// Only letters and digits stay as they are; a blank becomes "%20" and a line end "%0D%0A". Bytes
// outside printable ASCII, other than CR and LF, are left out.
AnsiString UrlCodeer(std::string_view S) {
    static const char hex[] = "0123456789ABCDEF";
    AnsiString r;
    for (char c : S) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!(c == '\r' || c == '\n' || (u >= 0x20 && u <= 0x7E))) continue;
        if (rt::isLetterOrDigit(c)) {
            r += c;
        } else {
            r += '%';
            // The high four bits come first: '/' is 0x2F and gives "2" and then "F".
            r += hex[u >> 4];
            r += hex[u & 0x0F];
        }
    }
    return r;
}

// "Vries, J. de" is turned into "J. de Vries" and split into "J.", "de" and "Vries". The outputs
// are cleared before Naam is copied, so Naam must not be a view of one of them.
void SplitsNaam(std::string_view Naam, AnsiString& Voorletters, AnsiString& Tussenvoegsel, Int32 MaxVoorletters,
                AnsiString& Achternaam) {
    Voorletters.clear();
    Tussenvoegsel.clear();
    Achternaam.clear();
    // Declared outside the try so that the handler can still show the name and save it.
    AnsiString n = rt::trim(Naam);
    if (n.empty()) return;
    try {
        // Only the first comma turns the name round. With nothing behind it the result starts with
        // a blank, which the word loop skips.
        if (const auto komma = n.find(','); komma != AnsiString::npos)
            n = rt::trim(n.substr(komma + 1)) + " " + rt::trim(n.substr(0, komma));
        std::vector<AnsiString> w;
        for (size_t i = 0; i < n.size();) {
            while (i < n.size() && n[i] == ' ') ++i;
            const size_t start = i;
            while (i < n.size() && n[i] != ' ') ++i;
            if (i > start) w.emplace_back(n.substr(start, i - start));
        }
        // The name's words were held in a table of 257.
        if (w.size() > 257) throw rt::ERangeError();
        AnsiString v, t, a;
        const size_t count = w.size();
        // One word is a surname. Of two, the first is a particle if the table knows it and
        // otherwise the forename: "de Vries" against "Jan Vries".
        if (count == 1) {
            a = w[0];
        } else if (count == 2) {
            (isTussenvoegsel(w[0]) ? t : v) = w[0];
            a = w[1];
        } else if (count >= 3) {
            // The search starts at word 1, so 0 can stand for not found, and it stops before the
            // last word, so that a surname remains.
            size_t first = 0;
            for (size_t i = 1; i + 1 < count && !first; ++i)
                if (isTussenvoegsel(w[i])) first = i;
            if (first) {
                // Takes in the particles that follow directly: in "J. van der Berg" first is 1 and
                // end stops at 3, which gives "J.", "van der" and "Berg".
                size_t end = first;
                while (end + 1 < count && isTussenvoegsel(w[end])) ++end;
                v = join(w, 0, first);
                t = join(w, first, end);
                a = join(w, end, count);
            } else {
                // Without a particle the first word goes to the initials whatever it is, and
                // further words join it only while they look like initials: "J. P. Jansen Smit"
                // gives "J. P." and "Jansen Smit", but "Jan Peter Smit" gives "Jan" and "Peter
                // Smit".
                size_t end = 1;
                while (end + 1 < count && isInitiaal(w[end])) ++end;
                v = join(w, 0, end);
                a = join(w, end, count);
            }
        }
        // MaxVoorletters limits the particles too; the surname keeps its full length.
        Voorletters = cut(rt::trim(v), MaxVoorletters);
        Tussenvoegsel = cut(rt::trim(t), MaxVoorletters);
        Achternaam = rt::trim(a);
    } catch (const std::exception& e) {
        // The whole name goes into the surname, so that nothing typed is lost; it may already be
        // turned round at its comma.
        ToonMelding("SplitsNaam (" + n + "): " + e.what(), mtError, mbOK, 0);
        Achternaam = n;
    }
}

// Cuts all three parts to 50 characters afterwards, also when MaxVoorletters allows more.
void SplitsNaamKort(std::string_view Naam, AnsiString& Voorletters, AnsiString& Tussenvoegsel, Int32 MaxVoorletters,
                    AnsiString& Achternaam) {
    SplitsNaam(Naam, Voorletters, Tussenvoegsel, MaxVoorletters, Achternaam);
    Voorletters = cut(Voorletters, 50);
    Tussenvoegsel = cut(Tussenvoegsel, 50);
    Achternaam = cut(Achternaam, 50);
}

// The final trim removes the blank that an empty first or last part leaves: "", "de" and "Vries"
// give "de Vries".
AnsiString SamengesteldeNaam(std::string_view Voorletters, std::string_view Tussenvoegsel,
                             std::string_view Achternaam) {
    AnsiString r(Voorletters);
    if (!Tussenvoegsel.empty()) r += " " + AnsiString(Tussenvoegsel);
    r += " " + AnsiString(Achternaam);
    return TrimSpaties(r);
}

// Paths: "/" is the separator; ":" has no meaning.
AnsiString ExtensieZonderPunt(std::string_view Pad) {
    // A '/' after the last point means that the point belongs to a folder, so "map.d/brief" has no
    // extension; neither has "brief.", which ends in its point.
    const auto p = Pad.rfind('.');
    if (p == std::string_view::npos || p + 1 == Pad.size() || Pad.find('/', p) != std::string_view::npos) return {};
    return AnsiString(Pad.substr(p + 1, 255));
}

// Unlike ExtensieZonderPunt this does act on a closing point: "brief." becomes "brief".
AnsiString ZonderExtensie(std::string_view Pad) {
    const auto p = Pad.rfind('.');
    if (p == std::string_view::npos || Pad.find('/', p) != std::string_view::npos) return AnsiString(Pad);
    return AnsiString(Pad.substr(0, p));
}

// Extensie may come with or without its point: "brief" becomes "brief.xml" for both "xml" and
// ".xml". A name that already ends in it is returned as it is.
AnsiString MetExtensie(std::string_view Naam, std::string_view Extensie) {
    if (Extensie.empty()) return AnsiString(Naam);
    if (Naam.size() >= Extensie.size() && rt::compareText(Naam.substr(Naam.size() - Extensie.size()), Extensie) == 0)
        return AnsiString(Naam);
    return AnsiString(Naam) + (Extensie[0] == '.' ? "" : ".") + AnsiString(Extensie);
}

// The closing '/' stays with the folder, so that NaamVanPad can be appended directly: "/a/b.txt"
// gives "/a/" and "b.txt".
AnsiString MapVanPad(std::string_view Pad) {
    const auto p = Pad.rfind('/');
    return p == std::string_view::npos ? AnsiString() : AnsiString(Pad.substr(0, p + 1));
}

AnsiString NaamVanPad(std::string_view Pad) {
    const auto p = Pad.rfind('/');
    return AnsiString(p == std::string_view::npos ? Pad.substr(0, 255) : Pad.substr(p + 1, 255));
}

// Puts '/' at both ends: "klanten" becomes "/klanten/". The empty text returns early, since r[0]
// and r.back() need a character.
AnsiString MetBackslash(std::string_view Map) {
    if (Map.empty()) return {};
    AnsiString r(Map);
    // A folder in the home may be named from its "~" (rt::paths::toSystem), which begins no name of the root.
    if (r[0] != '/' && !rt::paths::isHomeRelative(r)) r.insert(0, 1, '/');
    if (r.back() != '/') r += '/';
    return r;
}

// Takes off one '/' at most, so the root "/" becomes the empty text.
AnsiString ZonderBackslash(std::string_view Map) {
    if (!Map.empty() && Map.back() == '/') return AnsiString(Map.substr(0, Map.size() - 1));
    return AnsiString(Map);
}

// Without drives the only bare "drive" is the empty text, which becomes the root.
AnsiString StationMetBackslash(std::string_view Map) { return Map.empty() ? AnsiString("/") : AnsiString(Map); }

// With no drive letters there is no separator to give, whatever the argument.
AnsiString DriveScheiding(std::string_view) { return {}; }

// A letter and colon count as a drive only at the end of the text or before a slash, so "a:b" is
// an ordinary name. The size tests come first to guard Pad[1] and Pad[2].
bool IsWindowsPad(std::string_view Pad) {
    const bool Letter = !Pad.empty() && ((Pad[0] >= 'A' && Pad[0] <= 'Z') || (Pad[0] >= 'a' && Pad[0] <= 'z'));
    const bool Station = Letter && Pad.size() >= 2 && Pad[1] == ':' && (Pad.size() == 2 || Pad[2] == '\\' || Pad[2] == '/');
    return Station || Pad.find('\\') != std::string_view::npos;
}

bool IsGeldigPad(std::string_view Pad) {
    if (Pad.empty()) return false;
    // The search starts at position 1, so a pair of slashes at the very start passes while "a//b"
    // is refused.
    if (const auto p = Pad.find("//", 1); p != std::string_view::npos) return false;
    for (char c : Pad) {
        const unsigned char u = static_cast<unsigned char>(c);
        // The control test must precede strchr, which would also find a zero byte, as the end of
        // its list.
        if (u < 0x20 || u == 0x7F || std::strchr("\"*\\<>?|", c) != nullptr) return false;
    }
    return true;
}
