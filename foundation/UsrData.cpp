/*
 * Cleans typed text for an entry field, judges it, converts it to a stored value and turns stored
 * values back into display text, with the field's kind choosing the rules. SchoonInvoer prepares
 * the text, ControleerWaarde gives an error code and StringToType makes the value; MaakTypeToStr
 * and FormatteerWaarde go the other way. One function reads dates for checking, conversion and
 * display alike, so those three agree on what a date is. Figures carry a comma as decimal mark
 * throughout. The one changeable thing kept between calls is the registered message sender,
 * without which MeldWijziging does nothing.
 */
#include "foundation/UsrData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/LogFile.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/NumFormat.h"
#include "platform/rt/Rounding.h"

namespace {

// The range runs by enum value, so it takes in the retired kinds 10, 11, 12 and 14 as well;
// ControleerWaarde excludes those by name. valTekstMetAcc, at 19, falls outside it.
bool isNumeriek(TvalType s) { return s >= valJaarInt && s <= valInt64; }

rt::AnsiString links(std::string_view s, size_t n) { return rt::AnsiString(s.substr(0, n)); }

rt::AnsiString vulLinks(std::string_view s, size_t n, char c) { return VulLinksAan(s, c, static_cast<Int32>(n)); }

rt::AnsiString houdTekens(std::string_view s, std::string_view tekens) {
    TTekenSet set;
    for (char c : tekens) set.Voeg(static_cast<unsigned char>(c));
    return AlleenTekens(s, set);
}

// The words of a text between separators, in order; runs of separators count as one.
std::vector<rt::AnsiString> woorden(std::string_view s, const TTekenSet& scheiding) {
    std::vector<rt::AnsiString> w;
    for (Int32 n = 1;; ++n) {
        // Words are counted from 1, and an empty word means that the text has no more of them;
        // that is the only way out of the loop.
        rt::AnsiString woord = GeefWoord(n, s, scheiding);
        if (woord.empty()) return w;
        w.push_back(std::move(woord));
    }
}

// The runs of digits of a text; every other character separates them.
const TTekenSet nietCijfers = TTekenSet::Bereik(0, '0' - 1) + TTekenSet::Bereik('9' + 1, 255);
std::vector<rt::AnsiString> cijfergroepen(std::string_view s) { return woorden(s, nietCijfers); }

// Builds the stored form "ddmm-ddmm" without judging the dates in it: "1/1-31/12" gives the words
// 1, 1, 31 and 12 and so "0101-3112". A result of any length other than eight comes back without a
// hyphen, and unless it is empty ControleerOpgeslagenPeriode then refuses its form with code 3.
rt::AnsiString PeriodeInvoer(std::string_view Invoer) {
    rt::AnsiString r;
    for (const auto& w : woorden(Invoer, TTekenSet{' ', '-', '/', '\\'})) {
        // A word of more than four characters counts as a period typed in one run. What was built
        // so far is dropped for the digits of the whole input, so "01013112" also ends as
        // "0101-3112".
        if (w.size() > 4) {
            r = houdTekens(Invoer, "0123456789");
            break;
        }
        // Three digits are a day and a month run together. After a first digit of 0 to 3 the day
        // has two digits, so "311" becomes "3101"; after a higher one it has a single digit, so
        // "511" becomes "0511".
        if (w.size() == 1) r += "0" + w;
        else if (w.size() == 3) r += (w[0] >= '0' && w[0] <= '3') ? w.substr(0, 2) + "0" + w.substr(2) : "0" + w;
        else r += w;
    }
    if (r.size() == 8) return r.substr(0, 4) + "-" + r.substr(4);
    return r;
}

// Dates are stored as digits only: DatumNormaliseren puts slashes in and the filter takes them out
// again, so "1-2-96" is stored as "010296" for valDatum and as "01021996" for valDatumEE. An
// invalid date becomes an empty text, never a partial one.
rt::AnsiString DatumInvoer(std::string_view Invoer, TvalType Soort) {
    rt::AnsiString s(Invoer);
    if (Soort == valDatum || Soort == valDatumEE) {
        if (!DatumNormaliseren(s, Soort)) s.clear();
    }
    s = houdTekens(s, "0123456789");
    if (Soort == valJaarStr && s.size() == 2) s = Eeuw(s[0]) + s;
    return s;
}

void conversiefout(const rt::AnsiString& f) { ToonFout("Conversiefout in StringToType: " + f, false); }

// Everything but "-" and the digits (and the decimal comma for reals) is dropped; "-" alone is empty.
rt::AnsiString getalFilter(std::string_view Tekst, bool metKomma) {
    rt::AnsiString f = houdTekens(Tekst, metKomma ? "-0123456789," : "-0123456789");
    return f == "-" ? rt::AnsiString() : f;
}

// Inserts thousands points and the decimals of a plain number text.
rt::AnsiString GetalWeergave(std::string_view Tekst, std::int32_t Decimalen, TvalType Soort, std::int32_t Ruimte) {
    // Decimals are filled up first and points then go in from right to left, so p stays right
    // after each insertion. With two decimals "1234567,5" becomes "1234567,50"; p is 5, giving
    // "1234.567,50", and then 2, giving "1.234.567,50". Surplus decimals are kept unless Decimalen
    // is 0 or less, when everything from the comma on goes.
    rt::AnsiString t = Tekst.empty() ? rt::AnsiString("0") : rt::AnsiString(Tekst);
    if (IsIntSoort(Soort) || IsInt64Soort(Soort)) Decimalen = 0;
    long p;  // 1-based position before which the next point goes
    if (Decimalen <= 0) {
        t = t.substr(0, t.find(','));
        p = static_cast<long>(t.size()) - 2;
    } else {
        if (t.find(',') == rt::AnsiString::npos) t += ',';
        p = static_cast<long>(t.find(',')) + 1;
        const size_t lengte = static_cast<size_t>(p + Decimalen);
        if (t.size() < lengte) t.append(lengte - t.size(), '0');
        p -= 3;
    }
    if (Soort != valJaarStr && Soort != valJaarInt) {
        // The lower bound keeps a point from landing before the first digit, also behind a minus
        // sign: "-123456" becomes "-123.456" and stops at p = 2. Points also stop when the room is
        // used up, so "1234567" with Ruimte 8 shows as "1234.567".
        const long l = (!t.empty() && t[0] == '-') ? 2 : 1;
        while (p > l && static_cast<long>(t.size()) < Ruimte) {
            t.insert(static_cast<size_t>(p - 1), ".");
            p -= 3;
        }
    }
    return t;
}

TFormZender& formZender() {
    // A static inside the function is made at the first call, so the sender can be registered
    // whatever the order in which globals elsewhere are set up.
    static TFormZender z;
    return z;
}

// ToegestaneTekens copies this text during start-up. Globals of one source file are initialised in
// the order of their definition, so this one must stay above that table.
const rt::AnsiString tekstSet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ -_+()*&!?,.\"':;<>/=%#$\\@~";

rt::AnsiString accenten() {
    rt::AnsiString a = "\x8A\x8E\x9A\x8C\x9C\x9E\x9F\xA1";
    for (int c = 0xC0; c <= 0xFF; ++c)
        if (c != 0xD7 && c != 0xF7) a += static_cast<char>(c);
    return a;
}

}  // namespace

const char* ValTypeNaam(TvalType Soort) {
    // The index is the enum value, so a new kind needs its name at the same place here and its own
    // entry in ToegestaneTekens and StandaardLengte.
    static constexpr std::array<const char*, AantalValTypes> Namen{
        "val1KarStr", "valJN",   "valTekst",    "valPeriode", "valDatum",    "valDatumEE", "valJaarStr",
        "valJaarInt", "valPosInt", "valInt",    "valPercReal", "valPosReal", "valReal",    "valPercExt",
        "valPerc",    "valPosExt", "valExt",    "valPosInt64", "valInt64",   "valTekstMetAcc"};
    return Soort < AantalValTypes ? Namen[Soort] : "?";
}

// Indexed by the enum value. With the empty first entry a val1KarStr field that brings no set of
// its own accepts nothing: LaatsteOngeldigTeken flags its last character and SchoonInvoer drops
// the whole text.
const std::array<rt::AnsiString, AantalValTypes> ToegestaneTekens = {
    "",                            // val1KarStr: the field supplies its own set
    "JjNn ",                       // valJN
    tekstSet,                      // valTekst
    "0123456789\\ /-",             // valPeriode
    "0123456789\\ /-",             // valDatum
    "0123456789\\ /-",             // valDatumEE
    "0123456789",                  // valJaarStr
    "0123456789",                  // valJaarInt
    "0123456789",                  // valPosInt
    "-0123456789",                 // valInt
    " ",                           // valPercReal_
    " ",                           // valPosReal_
    " ",                           // valReal_
    "-0123456789.,",               // valPercExt
    " ",                           // valPerc_
    "0123456789.,",                // valPosExt
    "-0123456789.,",               // valExt
    "0123456789",                  // valPosInt64
    "-0123456789",                 // valInt64
    tekstSet + accenten(),         // valTekstMetAcc
};

bool IsTekstSoort(TvalType Soort) { return Soort <= valJaarStr || Soort == valTekstMetAcc; }
bool IsIntSoort(TvalType Soort) { return Soort == valJaarInt || Soort == valPosInt || Soort == valInt; }
bool IsExtSoort(TvalType Soort) { return Soort == valPercExt || Soort == valPosExt || Soort == valExt; }
bool IsInt64Soort(TvalType Soort) { return Soort == valPosInt64 || Soort == valInt64; }

TvalType Opslagsoort(TvalType Soort) {
    // This test has to come before the one for texts, because IsTekstSoort is also true for the
    // two one-character kinds.
    if (Soort <= valJN) return val1KarStr;
    if (IsTekstSoort(Soort)) return valTekst;
    if (IsIntSoort(Soort)) return valInt;
    if (IsInt64Soort(Soort)) return valInt64;
    if (IsExtSoort(Soort)) return valExt;
    return Soort;  // the retired kinds have no storage
}

bool PastBijSoort(TvalType Waarde, TvalType Soort) {
    // The relation runs one way: a value labelled valTekst fits a valDatum column, but a value
    // labelled valDatum fits only valDatum itself.
    switch (Waarde) {
        case val1KarStr: return Soort == val1KarStr || Soort == valJN;
        case valTekst:
        case valTekstMetAcc:
            return Soort == valTekst || Soort == valPeriode || Soort == valDatum || Soort == valDatumEE ||
                   Soort == valJaarStr || Soort == valTekstMetAcc;
        case valInt: return Soort == valJaarInt || Soort == valPosInt || Soort == valInt;
        case valExt: return Soort == valPercExt || Soort == valPosExt || Soort == valExt;
        case valInt64: return Soort == valPosInt64 || Soort == valInt64;
        default: return Waarde == Soort;
    }
}

// Two-digit years from 00 to 29 fall in the 2000s and 30 to 99 in the 1900s, so "29" means 2029
// and "30" means 1930.
rt::AnsiString Eeuw(char EersteCijfer) { return (EersteCijfer >= '0' && EersteCijfer <= '2') ? "20" : "19"; }

rt::AnsiString JaarVierCijfers(std::string_view Jaar) {
    if (Jaar.size() == 4) return rt::AnsiString(Jaar);
    if (Jaar.size() == 2) return Eeuw(Jaar[0]) + rt::AnsiString(Jaar);
    // Any other length, also a missing year, is brought to four characters with noughts on the
    // left. No error is raised here; the check in DatumNormaliseren decides whether the date
    // stands.
    return vulLinks(Jaar, 4, '0').substr(0, 4);
}

bool DatumNormaliseren(rt::AnsiString& S, TvalType Soort) {
    // S is rewritten only on success. On false it keeps its text, and FormatteerWaarde relies on
    // that to show an unreadable date as it was given. Groups beyond the ones needed are ignored.
    const auto g = cijfergroepen(S);
    auto groep = [&](size_t i) { return i < g.size() ? g[i] : rt::AnsiString(); };
    rt::AnsiString d = groep(0), m, y;
    if (d.size() == 1) d = "0" + d;
    // The length of the first group picks the reading: two digits are a day with month and year in
    // later groups, four are "ddmm" with the year next, six are "ddmmyy" and eight "ddmmyyyy". A
    // single digit was padded to two above.
    switch (d.size()) {
        case 2:
            m = groep(1);
            if (m.size() == 1) m = "0" + m;
            if (m.size() != 2) return false;
            y = JaarVierCijfers(groep(2));
            break;
        case 4:
            m = d.substr(2, 2);
            d = d.substr(0, 2);
            y = JaarVierCijfers(groep(1));
            break;
        case 6:
            y = JaarVierCijfers(d.substr(4, 2));
            m = d.substr(2, 2);
            d = d.substr(0, 2);
            break;
        case 8:
            y = d.substr(4, 4);
            m = d.substr(2, 2);
            d = d.substr(0, 2);
            break;
        default: return false;
    }
    // The check runs on the four-digit year, before valDatum shortens it, so 29 February is judged
    // in the right century.
    if (!IsGeldigeDatum(d + m + y)) return false;
    if (Soort == valDatum) y = y.substr(y.size() - 2);
    S = d + "/" + m + "/" + y;
    return true;
}

bool PeriodeNormaliseren(rt::AnsiString& S, bool& Omgekeerd) {
    Omgekeerd = false;
    const auto g = cijfergroepen(S);
    std::array<rt::AnsiString, 4> p;
    size_t volgende = 0;  // the next part to fill
    // Every group fills one, two or four of the parts day, month, day, month, so "1/1-31/12" and
    // "0101-3112" both fill all four. A missing group has length 0 and ends in the refusal below.
    // The limit volgende <= 2 keeps a group of four from writing past the array.
    for (size_t i = 0; i < 4 && volgende < 4; ++i) {
        const rt::AnsiString w = i < g.size() ? g[i] : rt::AnsiString();
        if (w.size() == 1) p[volgende++] = "0" + w;
        else if (w.size() == 2) p[volgende++] = w;
        else if (w.size() == 4 && volgende <= 2) {
            p[volgende++] = w.substr(0, 2);
            p[volgende++] = w.substr(2, 2);
        } else if (w.size() == 8 && i == 0) {
            for (size_t k = 0; k < 4; ++k) p[k] = w.substr(2 * k, 2);
            volgende = 4;
        } else {
            return false;
        }
    }
    if (volgende < 4) return false;
    // A period has no year, so 96 is lent for the check. It is a leap year, which lets 29/02
    // through.
    if (!IsGeldigeDatum(p[0] + p[1] + "96") || !IsGeldigeDatum(p[2] + p[3] + "96")) return false;
    // Month before day makes the text comparison follow the calendar: 01/12-31/01 compares "1201"
    // with "0131" and is reversed. A period therefore can't run over the end of a year, while one
    // of a single day is accepted. Omgekeerd tells this refusal apart from unreadable input.
    if (p[1] + p[0] > p[3] + p[2]) {
        Omgekeerd = true;
        return false;
    }
    S = p[0] + "/" + p[1] + "-" + p[2] + "/" + p[3];
    return true;
}

void StringToType(std::string_view Tekst, TvalType Soort, std::int32_t Decimalen, TVeldWaarde& Waarde) {
    // Only the field that belongs to the kind is written; the other fields keep what they held, so
    // a reader must go by Soort. Empty figures give 0 without an error message.
    Waarde.Soort = Soort;
    switch (Soort) {
        case val1KarStr:
        case valJN: Waarde.Tekst = rt::lowerCase(links(rt::trim(Tekst), 1)); return;
        case valTekst:
        case valTekstMetAcc: Waarde.Tekst = links(rt::trim(Tekst), 255); return;
        case valPeriode: Waarde.Tekst = links(PeriodeInvoer(Tekst), 255); return;
        case valDatum:
        case valDatumEE:
        case valJaarStr: Waarde.Tekst = links(DatumInvoer(Tekst, Soort), 255); return;
        case valJaarInt:
        case valPosInt:
        case valInt: {
            rt::AnsiString f = getalFilter(Tekst, false);
            Waarde.IntWaarde = 0;
            if (f.empty()) return;
            // Only a year gets a century, and only when exactly two characters are left: "96"
            // becomes 1996.
            if (Soort == valJaarInt && f.size() == 2) f = Eeuw(f[0]) + f;
            // The filter lets through texts that are still no figure in range, such as ten nines
            // for 32 bits. The value is then set to 0 and the user sees the text that failed.
            if (rt::num::parseInt32(f, Waarde.IntWaarde) != 0) {
                Waarde.IntWaarde = 0;
                conversiefout(f);
            }
            return;
        }
        case valPosInt64:
        case valInt64: {
            const rt::AnsiString f = getalFilter(Tekst, false);
            Waarde.Int64Waarde = 0;
            if (f.empty()) return;
            if (rt::num::parseInt64(f, Waarde.Int64Waarde) != 0) {
                Waarde.Int64Waarde = 0;
                conversiefout(f);
            }
            return;
        }
        case valPercExt:
        case valPosExt:
        case valExt: {
            const rt::AnsiString f = getalFilter(Tekst, true);
            Waarde.ExtWaarde = 0;
            if (f.empty()) return;
            try {
                // Rounded to the field's decimals through the text, halves away from zero.
                Waarde.ExtWaarde = StrNaarFloat(FloatNaarStrMetScheiding(Decimalen, ',', StrNaarFloat(f)));
            } catch (const rt::Exception&) {
                Waarde.ExtWaarde = 0;
                conversiefout(f);
            }
            return;
        }
        default: return;  // retired kinds
    }
}

rt::AnsiString MaakTypeToStr(const TVeldWaarde& Waarde, std::int32_t Decimalen) {
    // Zero becomes an empty text, the counterpart of StringToType reading an empty text as 0;
    // FormatteerWaarde can turn it into a visible nought with NulTonen. Any exception, and any
    // retired kind, also gives an empty text.
    try {
        switch (Waarde.Soort) {
            case val1KarStr:
            case valJN:
            case valTekst:
            case valPeriode:
            case valDatum:
            case valDatumEE:
            case valJaarStr:
            case valTekstMetAcc: return rt::trim(Waarde.Tekst);
            case valJaarInt:
            case valPosInt:
            case valInt: return Waarde.IntWaarde == 0 ? "" : std::to_string(Waarde.IntWaarde);
            case valPercExt:
            case valPosExt:
            case valExt:
                return IsGelijk(Waarde.ExtWaarde, 0) ? "" : FloatNaarStrMetScheiding(Decimalen, ',', Waarde.ExtWaarde);
            case valPosInt64:
            case valInt64: return Waarde.Int64Waarde == 0 ? "" : std::to_string(Waarde.Int64Waarde);
            default: return {};
        }
    } catch (...) {
        return {};
    }
}

std::int32_t StandaardLengte(std::int32_t Lengte, TvalType Soort) {
    static constexpr std::array<std::int32_t, AantalValTypes> standaard = {1, 1, 40, 9, 6, 8, 4, 4, 9, 9,
                                                                           9, 9, 9,  6, 9, 11, 11, 10, 10, 40};
    // Kinds with a fixed form ignore the length asked for: a valPeriode field stays at 9, the size
    // of "ddmm-ddmm", even when 12 is given. A length of 0 asks for the default of the kind.
    const bool eigenLengte = Soort == valTekst || Soort == valDatum || Soort >= valPosInt;
    if (Lengte != 0 && eigenLengte) return Lengte;
    return standaard[Soort];
}

std::int32_t WeergaveLengte(TvalType Soort, TValutaDisp ValutaDisp, std::string_view ValutaTekst, std::int32_t Lengte,
                            std::int32_t Decimalen) {
    const std::int32_t v = ValutaDisp != vdGeen ? static_cast<std::int32_t>(ValutaTekst.size()) : 0;
    // The number of thousands points that fit in Lengte digits: 9 digits give (9 - 1) / 3 = 2, as
    // in "123.456.789". A percentage of length 6 with two decimals and no currency needs 6 + 1 + 3
    // + 1 = 11 places, for digits, point, decimals with comma, and percent sign.
    const std::int32_t s = (Lengte - 1) / 3;
    switch (Soort) {
        case valJN: return Lengte + 1;
        case valPosInt:
        case valInt:
        case valPosInt64:
        case valInt64: return Lengte + v + s;
        case valPosExt:
        case valExt:
        case valPercExt:
            return Lengte + v + s + (Decimalen > 0 ? Decimalen + 1 : 0) + (Soort == valPercExt ? 1 : 0);
        case valPercReal_:
        case valPosReal_:
        case valReal_:
        case valPerc_: return 10;
        default: return Lengte;
    }
}

rt::AnsiString FormatteerWaarde(std::string_view Tekst, bool NulTonen, std::int32_t Decimalen, TvalType Soort,
                                std::int32_t Ruimte, bool MetValuta, std::string_view ValutaTekst) {
    const size_t ruimte = Ruimte > 0 ? static_cast<size_t>(Ruimte) : 0;
    switch (Soort) {
        case val1KarStr: return Tekst.empty() ? "" : rt::AnsiString(1, rt::upperChar(Tekst[0]));
        case valJN:
            if (Tekst.empty()) return {};
            if (Tekst[0] == 'N' || Tekst[0] == 'n') return "Nee";
            if (Tekst[0] == 'J' || Tekst[0] == 'j') return "Ja";
            return rt::AnsiString(Tekst.substr(0, 1));  // never stored by the entry path
        case valTekst: return links(VerwijderAccenten(Tekst), ruimte);
        case valTekstMetAcc: return links(Tekst, ruimte);
        case valPeriode: {
            // Trimmed, this mask and the date masks below are the texts that ControleerWaarde
            // accepts as empty. Changing the one means changing the other.
            if (Tekst.empty()) return "  /  -  /  ";
            rt::AnsiString s(Tekst);
            bool omgekeerd = false;
            // The result is ignored on purpose of display: a period that fails leaves s as it was,
            // so the stored text is shown unchanged.
            PeriodeNormaliseren(s, omgekeerd);
            return s;
        }
        case valDatum:
        case valDatumEE: {
            if (Tekst.empty()) return Soort == valDatum ? "  /  /  " : "  /  /    ";
            rt::AnsiString s(Tekst);
            DatumNormaliseren(s, Soort);
            return s;
        }
        case valPercReal_:
        case valPosReal_:
        case valReal_:
        case valPerc_: return {};
        default: break;
    }
    if (Tekst.empty() && !NulTonen) return {};
    rt::AnsiString t = GetalWeergave(Tekst, Decimalen, Soort, Ruimte);
    if (Soort == valPercExt) t += '%';
    const size_t w = ruimte + 1;
    if (MetValuta && Soort != valJaarStr && Soort != valJaarInt && Soort != valPercExt) {
        // The symbol stands at the far left and the figure is aligned right in the rest: with
        // Ruimte 10 and symbol "e", "1.250,50" becomes "e", two spaces and the figure, 11 places
        // in all. The first test keeps the unsigned subtraction from wrapping round; where the
        // symbol does not fit it is left out.
        if (w >= ValutaTekst.size() && w - ValutaTekst.size() >= t.size())
            return rt::AnsiString(ValutaTekst) + vulLinks(t, w - ValutaTekst.size(), ' ');
    }
    return vulLinks(t, w, ' ');
}

std::int32_t LaatsteOngeldigTeken(std::string_view Tekst, std::string_view Toegestaan, TvalType Soort) {
    const std::string_view toegestaan = Toegestaan.empty() ? std::string_view(ToegestaneTekens[Soort]) : Toegestaan;
    // Searches from the end and gives a position counted from 1, so "12a4" in a valPosInt field
    // gives 3, and 0 is free to mean that every character is allowed.
    for (size_t i = Tekst.size(); i > 0; --i)
        if (toegestaan.find(Tekst[i - 1]) == std::string_view::npos) return static_cast<std::int32_t>(i);
    return 0;
}

namespace {

// Every point of the text stands between groups of three digits: the first group one to three digits that do
// not start with a nought, every later one three.
bool puntenTussenDuizendtallen(std::string_view t) {
    // Needs a text with at least one point; DecimaleKomma returns earlier when there is none.
    // "1.250" passes, while "0.500", "1250.500" and "1.2500" fail on the leading nought, the four
    // digits before and the four digits after.
    const auto eerste = t.find('.');
    std::size_t begin = eerste;
    while (begin > 0 && rt::isDigit(t[begin - 1])) --begin;
    const std::size_t voor = eerste - begin;
    if (voor < 1 || voor > 3 || t[begin] == '0') return false;
    for (std::size_t p = eerste; p != std::string_view::npos; p = t.find('.', p + 1)) {
        std::size_t n = 0;
        while (p + 1 + n < t.size() && rt::isDigit(t[p + 1 + n])) ++n;
        if (n != 3) return false;
    }
    return true;
}

}  // namespace

rt::AnsiString DecimaleKomma(std::string_view Tekst) {
    rt::AnsiString t(Tekst);
    // ",-" and ",--" after the last digit: no cents.
    for (const std::string_view Geen : {",--", ",-"}) {
        const auto p = t.rfind(Geen);
        // The ending counts only straight after a digit and with nothing but blanks behind it, so
        // a hyphen elsewhere stays. "1.250,-" is cut to "1.250" here and becomes "1250" below.
        if (p != rt::AnsiString::npos && p > 0 && rt::isDigit(t[p - 1]) && rt::trimRight(t.substr(p)) == Geen) {
            t.erase(p);
            break;
        }
    }
    const auto punt = t.rfind('.'), komma = t.rfind(',');
    if (punt == rt::AnsiString::npos) return t;
    const auto zonder = [&t](char c) {
        t.erase(std::remove(t.begin(), t.end(), c), t.end());
        return t;
    };
    const bool eenPunt = t.find('.') == punt;
    // A comma after the last point makes every point a separator: "1.250,50" becomes "1250,50".
    if (komma != rt::AnsiString::npos && komma > punt) return zonder('.');
    if (komma == rt::AnsiString::npos && puntenTussenDuizendtallen(t)) return zonder('.');
    // Several points out of groups are ambiguous, so the argument itself is returned, with any
    // ",-" that was cut off above still on it.
    if (!eenPunt) return rt::AnsiString(Tekst);
    // The one point is the decimal mark; commas before it separate thousands.
    rt::AnsiString r;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i == punt) r += ',';
        else if (t[i] != ',') r += t[i];
    return r;
}

rt::AnsiString SchoonInvoer(std::string_view Tekst, std::string_view Toegestaan, TvalType Soort, std::int32_t Lengte,
                            std::int32_t Decimalen) {
    if (Tekst.empty()) return {};
    rt::AnsiString t(Tekst);
    // The whole figures of 64 bits too: a point or comma dropped from them would multiply the figure.
    const bool geheel = IsIntSoort(Soort) || IsInt64Soort(Soort);
    if (geheel || IsExtSoort(Soort)) {
        rt::AnsiString f = houdTekens(DecimaleKomma(Tekst), "-0123456789Ee,");
        // The letter E is kept for exponents, so a currency symbol "e" in front of an amount slips
        // through the filter too: "e 12,50" arrives here as "e12,50". A figure can't start with an
        // exponent, so the letter goes.
        if (!f.empty() && (f[0] == 'E' || f[0] == 'e')) f.erase(0, 1);
        try {
            const long double x = StrNaarFloat(f);
            // Whole kinds round halves to the even neighbour, so "2,5" gives 2 and "3,5" gives 4.
            t = geheel ? std::to_string(rt::roundHalfEven(x)) : FloatNaarStrMetScheiding(Decimalen, ',', x);
        } catch (const rt::Exception&) {
            t = f;  // not a number: only the character filter below
        }
    }
    if (Soort == valTekst) t = VerwijderAccenten(t);
    const std::string_view toegestaan = Toegestaan.empty() ? std::string_view(ToegestaneTekens[Soort]) : Toegestaan;
    std::int32_t n = Lengte;
    // Lengte counts the whole digits only, so room is added for the comma with decimals, for a
    // sign, and for the two slashes of a date or period. A valExt of length 4 with two decimals
    // may take 4 + 3 + 1 = 8 characters, as in "-1234,56".
    if (IsExtSoort(Soort) && Decimalen > 0) n += Decimalen + 1;
    if (Soort == valInt || Soort == valPercExt || Soort == valExt || Soort == valInt64) n += 1;
    if (Soort == valPeriode || Soort == valDatum || Soort == valDatumEE) n += 2;
    const rt::AnsiString r = houdTekens(rt::trim(t), toegestaan);
    return links(r, n > 0 ? static_cast<size_t>(n) : 0);
}

std::int32_t ControleerWaarde(std::string_view Tekst, TvalType Soort) {
    rt::AnsiString t = rt::trim(Tekst);
    if (t.empty() || t == "/  -  /" || t == "/  /") return 0;
    switch (Soort) {
        case valPeriode: {
            bool omgekeerd = false;
            if (PeriodeNormaliseren(t, omgekeerd)) return 0;
            return omgekeerd ? 6 : 3;
        }
        case valDatum: return DatumNormaliseren(t, Soort) ? 0 : 2;
        case valDatumEE: return DatumNormaliseren(t, Soort) ? 0 : 9;
        default: break;
    }
    if (!isNumeriek(Soort) || Soort == valPercReal_ || Soort == valPosReal_ || Soort == valReal_ || Soort == valPerc_)
        return 0;
    long double x;
    try {
        x = StrNaarFloat(t);
    } catch (const rt::Exception&) {
        return 5;
    }
    std::int32_t code = 0;
    // Later tests overrule earlier ones, so "-5,5" in a valPosInt field ends as 5 and not as 4.
    // The 32-bit range is taken as symmetric: -2147483648 is outside it.
    if (IsIntSoort(Soort) && (x > 2147483647.0L || x < -2147483647.0L)) code = 7;
    if ((Soort == valPosInt || Soort == valPosExt || Soort == valPosInt64) && x < 0) code = 4;
    if ((IsIntSoort(Soort) || IsInt64Soort(Soort)) && t.find(',') != rt::AnsiString::npos) code = 5;
    return code;
}

std::int32_t ControleerOpgeslagenPeriode(std::string_view Periode) {
    if (Periode.empty()) return 0;
    // The form is tested first because ControleerWaarde also accepts looser typing such as
    // "1/1-31/12", which is no stored period. "3112-0101" has the right form and gets 6 for being
    // reversed.
    const bool Vorm = Periode.size() == 9 && Periode[4] == '-' && BestaatUitCijfers(Periode.substr(0, 4)) &&
                      BestaatUitCijfers(Periode.substr(5, 4));
    if (!Vorm) return 3;
    return ControleerWaarde(Periode, valPeriode);
}

std::int32_t ControleerOpgeslagenDatum(std::string_view Datum) {
    if (Datum.empty()) return 0;
    return Datum.size() == 8 && BestaatUitCijfers(Datum) && IsGeldigeDatum(Datum) ? 0 : 9;
}

rt::AnsiString ValutaConversie(std::string_view Tekst, std::int16_t Decimalen, long double Factor) {
    if (Tekst.empty()) return {};
    try {
        // A text that can't be read as a figure comes back unchanged, and an empty one stays empty
        // instead of becoming a nought.
        return FloatNaarStrMetScheiding(Decimalen, ',', Factor * StrNaarFloat(Tekst));
    } catch (const rt::Exception&) {
        return rt::AnsiString(Tekst);
    }
}

rt::AnsiString EuroNaarGulden(std::string_view Tekst, std::int16_t Decimalen) {
    return ValutaConversie(Tekst, Decimalen, 2.20371L);
}

rt::AnsiString GuldenNaarEuro(std::string_view Tekst, std::int16_t Decimalen) {
    // The inverse of the factor 2.20371 used above. Rounding comes after each conversion: 100
    // euros become 220,37 guilders and those become 100,00 euros again, but 0,01 guilder is 0,0045
    // euro and is lost at two decimals.
    return ValutaConversie(Tekst, Decimalen, 0.45378021609013890212L);
}

void ZetFormZender(TFormZender Zender) { formZender() = std::move(Zender); }

void MeldWijziging(std::uint16_t ItemNr) {
    // An empty sender would throw when called, so without one, or without a form, the change goes
    // unreported. Delivery is synchronous: the form has handled the message by the time this
    // returns.
    if (!MeldWijzigingen || !HuidigForm || !formZender()) return;
    formZender()(HuidigForm, rt::msg::FieldChanged, 0, rt::msg::makeHighWord(ItemNr));
}
