/*
 * Takes dates and periods apart by character position, checks and compares them, and calculates
 * with them. Two calculations stand side by side: integer day numbers from 1600, which give 0 for
 * an invalid date, and TDateTime values through StrNaarDatumTijd, which throws. Comparisons put
 * the year first, then month and day, and compare as text. The century of a two-digit year depends
 * on the routine, so what one reads must not be assumed for another; the rule of StrNaarDatumTijd
 * uses the global Belastingjaar, which must be set beforehand.
 */
#include "foundation/Datums.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "foundation/UsrData.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Rounding.h"

namespace {

// A 1-based substring, clipped to the text.
std::string_view copy(std::string_view s, size_t from, size_t count) {
    // Out of range gives an empty part, so callers may take parts of short texts untested. The
    // result views the source text, which must live on.
    if (from < 1 || from > s.size()) return {};
    return s.substr(from - 1, count);
}

std::string digitsOf(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

// A part read with StrNaarInt, or the fallback when it is not a whole number.
Int32 numberOr(std::string_view s, Int32 fallback) {
    Int32 v = 0;
    return StrNaarInt(s, v) ? v : fallback;
}

AnsiString cut(AnsiString s, size_t max) {
    if (s.size() > max) s.resize(max);
    return s;
}

// A short text made on the stack: the dates are taken apart and compared many times per recalculation,
// and a std::string per part cost more than the comparison.
struct KorteTekst {
    // The parts added must fit in 16 characters together; the longest text built here is 8, a day
    // and month with a four-digit year.
    std::array<char, 16> tekens{};
    size_t lengte = 0;
    void voegToe(std::string_view s) {
        std::memcpy(tekens.data() + lengte, s.data(), s.size());
        lengte += s.size();
    }
    std::string_view view() const { return {tekens.data(), lengte}; }
};

// ddmm as mmdd, for comparing the begins and ends of periods.
KorteTekst mmdd(std::string_view ddmm) {
    // 3112 becomes 1231, so that text order is calendar order.
    KorteTekst t;
    t.voegToe(copy(ddmm, 3, 2));
    t.voegToe(copy(ddmm, 1, 2));
    return t;
}
bool mmddKleiner(std::string_view a, std::string_view b) { return mmdd(a).view() < mmdd(b).view(); }

// The sort form of a date (yyyymmdd, yymmdd or mmdd), made in t; another length is its own sort form.
std::string_view sorteervorm(std::string_view Datum, KorteTekst& t) {
    // t must come in empty and outlive the result, which may view it: 31122019 becomes 20191231
    // and 311219 becomes 191231. Compare dates of equal length only, as the short form carries no
    // century.
    switch (Datum.size()) {
    case 4: t = mmdd(Datum); return t.view();
    case 6: t.voegToe(copy(Datum, 5, 2)); break;
    case 8: t.voegToe(copy(Datum, 5, 4)); break;
    default: return Datum;
    }
    const KorteTekst md = mmdd(Datum);
    t.voegToe(md.view());
    return t.view();
}

bool alleenCijfers(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The number of the count digits from position from (0-based) of a text of digits only.
Int32 cijferWaarde(std::string_view s, size_t from, size_t count) {
    Int32 v = 0;
    for (size_t i = from; i < from + count; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

AnsiString twoDigits(int v) { return IntMetVoorloopnullen(v, 2); }

// The day numbers' year of a date of six digits: up to 20 is this century, so that the program's own year
// 2020 reads as 2020 in both forms.
Int32 MetEeuw(Int32 Jaar) { return Jaar + (Jaar > 20 ? 1900 : 2000); }

}  // namespace

AnsiString DatumMetEeuw(std::string_view Datum) {
    if (Datum.size() != 6 || !alleenCijfers(Datum)) return AnsiString(Datum);
    // Read as the card's own date field reads it, not by the day numbers' rule, which puts 21 in 1921: in a
    // return of 2020 a book year ends in 2021 and an asset is taken into use in the years after.
    return AnsiString(Datum.substr(0, 4)) + JaarVierCijfers(Datum.substr(4, 2));
}

bool IsSchrikkeljaar(Int32 Jaar) { return (Jaar % 4 == 0 && Jaar % 100 != 0) || Jaar % 400 == 0; }

Int32 DagenInMaand(Int32 Maand, Int32 Jaar) {
    const Int32 m = rt::checked::index(Maand, 1, 12);
    return m == 2 && IsSchrikkeljaar(Jaar) ? 29 : Maandlengtes[static_cast<std::size_t>(m)];
}

bool IsGeldigeDatum(std::string_view Datum) {
    std::string_view eeuwTekst, jaarTekst;
    if (Datum.size() == 6) {
        jaarTekst = copy(Datum, 5, 2);
    } else if (Datum.size() == 8) {
        eeuwTekst = copy(Datum, 5, 2);
        jaarTekst = copy(Datum, 7, 2);
    } else {
        return false;
    }
    // A six-digit date is tested in century 20: 290200 passes because 2000 is a leap year, while
    // 29021900 fails.
    Int32 dag, maand, eeuw = 20, jaar;
    if (alleenCijfers(Datum)) {
        // Digits only, as a date mostly is: its parts read in line, as StrNaarInt reads them.
        dag = cijferWaarde(Datum, 0, 2);
        maand = cijferWaarde(Datum, 2, 2);
        jaar = cijferWaarde(Datum, Datum.size() - 2, 2);
        if (Datum.size() == 8) eeuw = cijferWaarde(Datum, 4, 2);
    } else {
        if (!StrNaarInt(copy(Datum, 1, 2), dag) || !StrNaarInt(copy(Datum, 3, 2), maand) ||
            !StrNaarInt(jaarTekst, jaar))
            return false;
        if (Datum.size() == 8 && !StrNaarInt(eeuwTekst, eeuw)) return false;
    }
    if (dag < 1 || dag > 31 || maand < 1 || maand > 12 || eeuw < 1) return false;
    if (maand == 2) return dag <= (IsSchrikkeljaar(eeuw * 100 + jaar) ? 29 : 28);
    if (maand == 4 || maand == 6 || maand == 9 || maand == 11) return dag <= 30;
    return true;
}

bool IsCijferDatum(std::string_view Datum) {
    return (Datum.size() == 6 || Datum.size() == 8) && alleenCijfers(Datum) && IsGeldigeDatum(Datum);
}

bool IsEersteJanuari(std::string_view Datum) { return Datum.size() == 8 && Datum.starts_with("0101"); }

AnsiString DatumSorteervorm(std::string_view Datum) {
    KorteTekst t;
    return AnsiString(sorteervorm(Datum, t));
}

bool DatumEerder(std::string_view A, std::string_view B) {
    KorteTekst a, b;
    return sorteervorm(A, a) < sorteervorm(B, b);
}

Int32 MaandVanDatum(std::string_view Datum) { return numberOr(copy(Datum, 3, 2), 0); }

Int32 DatumNaarDagnummer(std::string_view Datum) {
    // 0 stands for an invalid date, yet 01011600 has day number 0 too.
    if ((Datum.size() != 6 && Datum.size() != 8) || !IsGeldigeDatum(Datum)) return 0;
    const bool cijfersOnly = alleenCijfers(Datum);
    const auto deel = [&](size_t from, size_t count, Int32 fallback) {
        return cijfersOnly ? cijferWaarde(Datum, from - 1, count) : numberOr(copy(Datum, from, count), fallback);
    };
    Int32 dag = deel(1, 2, 0);
    Int32 maand = deel(3, 2, 0);
    Int32 jaar;
    if (Datum.size() == 6) {
        jaar = MetEeuw(deel(5, 2, 0));
    } else {
        // The validity test reads century and year apart, so 01012 20 passes it with 2 and 20; the
        // four characters together are no number, and the date gets 0.
        jaar = deel(5, 4, -1);
        if (jaar < 0) return 0;
    }
    // January and February 1600 are done apart: the shifted year would be 1599, and dividing -1461
    // by 4 truncates to -365, which would make 1 January day 1 instead of 0.
    if (jaar == 1600 && maand <= 2) return maand == 1 ? dag - 1 : dag + 30;
    // The year is taken to start in March, so that the leap day comes last and the month lengths
    // follow one formula.
    if (maand <= 2) {
        --jaar;
        maand += 9;
    } else {
        maand -= 3;
    }
    // 146097 is the number of days in 400 years, 1461 that in four. 01012020 becomes year 2019,
    // month 10: c = 4 and y = 19 give 146097 + 6939 + 306 + 1 + 59 = 153402.
    const Int32 c = (jaar - 1600) / 100, y = (jaar - 1600) % 100;
    return c * 146097 / 4 + y * 1461 / 4 + (maand * 153 + 2) / 5 + dag + 59;
}

AnsiString DagnummerNaarDatum(Int32 Dagnummer) {
    // Counting starts in 1980 as the callers' dates do; an earlier day number counts from 1600 instead
    // of yielding a day 0.
    static const Int32 eind1979 = DatumNaarDagnummer("31121979");
    Int32 b, jaar;
    if (Dagnummer > eind1979) {
        b = Dagnummer - eind1979;
        jaar = 1980;
    } else {
        // b counts days from 1 within the start year; a negative day number is taken as 1 January
        // 1600.
        b = Dagnummer < 0 ? 1 : Dagnummer + 1;
        jaar = 1600;
    }
    while (b > (IsSchrikkeljaar(jaar) ? 366 : 365)) {
        b -= IsSchrikkeljaar(jaar) ? 366 : 365;
        ++jaar;
    }
    // Month 0 has length 0, so the first step moves to January. Day number 60 gives b = 61: minus
    // 31 and minus 29 leaves 1, so 01031600.
    int maand = 0;
    const auto lengte = [&](int m) { return m == 2 && IsSchrikkeljaar(jaar) ? 29 : Maandlengtes[m]; };
    while (maand < 12 && b > lengte(maand)) {
        b -= lengte(maand);
        ++maand;
    }
    return twoDigits(b) + twoDigits(maand) + IntMetVoorloopnullen(jaar, 4);
}

Int32 DagVan360Jaar(std::string_view Ddmm) {
    Int32 d = 0, m = 1;
    if (Ddmm.size() == 4) {
        d = numberOr(copy(Ddmm, 1, 2), 0);
        m = numberOr(copy(Ddmm, 3, 2), 1);
    }
    // The 31st counts as the 30th: 3112 gives 30 + 330 = 360. A text of another length gives 0.
    return (d < 30 ? d : 30) + 30 * (m - 1);
}

Int32 Dagen360InPeriode(std::string_view Periode) {
    const std::string d = digitsOf(Periode);
    if (d.size() != 8) return 0;
    std::string eind = d.substr(4, 4);
    // The end of February as the end of a period closes a full month of 30 days: 0101-2802 gives
    // 60 - 1 + 1 = 60. Both 28 and 29 are treated so, whatever the year.
    if (eind == "2802" || eind == "2902") eind = "3002";
    const Int32 r = DagVan360Jaar(eind) - DagVan360Jaar(d.substr(0, 4)) + 1;
    return r < 0 ? 0 : r;
}

bool BestaatUitCijfers(std::string_view Tekst) { return std::all_of(Tekst.begin(), Tekst.end(), rt::isDigit); }

bool PeriodeCijfers(std::string_view Periode, std::array<char, 8>& Cijfers) {
    size_t n = 0;
    for (char c : Periode) {
        if (c < '0' || c > '9') continue;
        if (n == Cijfers.size()) return false;
        Cijfers[n++] = c;
    }
    return n == Cijfers.size();
}

Int32 KalenderdagenInPeriode(std::string_view Periode, std::string_view Jaar) {
    std::array<char, 8> d{};
    if (!PeriodeCijfers(Periode, d) || Jaar.size() != 4) return 0;
    // Begin and end get the same year, so a period cannot run over New Year. 2802-0103 counts 3
    // days in 2020 and 2 in 2021.
    const auto datum = [&](size_t from) {
        KorteTekst t;
        t.voegToe(std::string_view(d.data() + from, 4));
        t.voegToe(Jaar);
        return t;
    };
    const Int32 begin = DatumNaarDagnummer(datum(0).view());
    const Int32 eind = DatumNaarDagnummer(datum(4).view());
    // A begin or end that does not exist in that year has no day number: no days.
    if (begin == 0 || eind == 0) return 0;
    const Int32 r = eind - begin + 1;
    return r < 0 ? 0 : r;
}

Int32 DagenInJaar(std::string_view Jaar) { return Jaar.size() == 4 ? KalenderdagenInPeriode("0101-3112", Jaar) : 360; }

AnsiString DatumPlusDagen(Int32 Aantal, std::string_view Datum) {
    // An empty date counts as value 0. The result has eight digits even for a six-digit date, and
    // is empty when the value falls below 0.1.
    const TDateTime x = StrNaarDatumTijd(Datum, "") + Aantal;
    return DatumwaardeNaarTekst(static_cast<TDateTime>(rt::roundHalfEven(x)));
}
AnsiString DatumMinDagen(Int32 Aantal, std::string_view Datum) { return DatumPlusDagen(-Aantal, Datum); }
AnsiString VolgendeDag(std::string_view Datum) { return DatumPlusDagen(1, Datum); }
AnsiString VorigeDag(std::string_view Datum) { return DatumMinDagen(1, Datum); }

bool OverlapPeriodes(std::string_view A, std::string_view B, AnsiString& Resultaat) {
    Resultaat.clear();
    if (A.size() != 9 || B.size() != 9) return false;
    const std::string_view beginA = copy(A, 1, 4), beginB = copy(B, 1, 4);
    const std::string_view eindA = copy(A, 6, 4), eindB = copy(B, 6, 4);
    // The later begin and the earlier end: 0101-3006 with 0104-3112 gives 0104-3006. Periods that
    // share one day overlap, since only an end before the begin is refused.
    const std::string_view begin = mmddKleiner(beginB, beginA) ? beginA : beginB;
    const std::string_view eind = mmddKleiner(eindA, eindB) ? eindA : eindB;
    if (mmddKleiner(eind, begin)) return false;
    Resultaat = std::string(begin) + "-" + std::string(eind);
    return true;
}

void OmvattendePeriode(std::string_view A, std::string_view B, AnsiString& Resultaat) {
    Resultaat.clear();
    if (A.size() != 9 || B.size() != 9) return;
    const std::string_view beginA = copy(A, 1, 4), beginB = copy(B, 1, 4);
    const std::string_view eindA = copy(A, 6, 4), eindB = copy(B, 6, 4);
    // The earlier begin and the later end; a gap between the periods is covered too: 0101-3103
    // with 0107-3112 gives 0101-3112.
    const std::string_view begin = mmddKleiner(beginA, beginB) ? beginA : beginB;
    const std::string_view eind = mmddKleiner(eindB, eindA) ? eindA : eindB;
    Resultaat = std::string(begin) + "-" + std::string(eind);
}

void HeelJaarBijEinde3112(AnsiString& Periode) {
    // The begin is dropped: 0104-3112 becomes the whole year, and a period with another end
    // becomes empty.
    Periode = Periode.size() == 9 && copy(Periode, 6, 4) == "3112" ? "0101-3112" : "";
}

void RestVanJaar(std::string_view Periode, std::string_view Jaar, AnsiString& Resultaat) {
    Resultaat.clear();
    const std::string jaar(Jaar);
    // 0101-3006 gives 0107-3112 and 0104-3112 gives 0101-3103; a period touching neither end of
    // the year gives empty. The year decides on the leap day: after 0101-2802 the rest starts at
    // 2902 in 2020 and at 0103 in 2021.
    if (Periode.starts_with("0101"))
        Resultaat = std::string(copy(VolgendeDag(std::string(copy(Periode, 6, 4)) + jaar), 1, 4)) + "-3112";
    if (copy(Periode, 6, 4) == "3112")
        Resultaat = "0101-" + std::string(copy(VorigeDag(std::string(copy(Periode, 1, 4)) + jaar), 1, 4));
}

void EersteJanuariNaarNullen(std::string_view Datum, bool Vervang, AnsiString& Resultaat) {
    Resultaat = AnsiString(Datum);
    if (Vervang && IsEersteJanuari(Datum)) Resultaat = "0000" + std::string(copy(Datum, 5, 4));
}

AnsiString PeriodeBegin(std::string_view Periode) {
    return Periode.size() == 9 ? AnsiString(copy(Periode, 1, 4)) : AnsiString();
}
AnsiString PeriodeEinde(std::string_view Periode) {
    return Periode.size() == 9 ? AnsiString(copy(Periode, 6, 4)) : AnsiString();
}
AnsiString PeriodeBeginMetJaar(std::string_view Periode, std::string_view Jaar) {
    return Periode.size() == 9 ? cut(PeriodeBegin(Periode) + std::string(Jaar), 70) : AnsiString();
}
AnsiString PeriodeEindeMetJaar(std::string_view Periode, std::string_view Jaar) {
    return Periode.size() == 9 ? cut(PeriodeEinde(Periode) + std::string(Jaar), 70) : AnsiString();
}
AnsiString DdmmMetJaar(std::string_view Ddmm, std::string_view Jaar) {
    return Ddmm.size() == 4 ? cut(std::string(Ddmm) + std::string(Jaar), 70) : AnsiString();
}

AnsiString DatumVoluit(std::string_view Datum) {
    std::string dag(copy(Datum, 1, 2));
    if (!dag.empty() && dag[0] == '0') dag = dag.substr(1);
    const Int32 m = MaandVanDatum(Datum);
    const AnsiString naam = m >= 0 && m <= 13 ? Maandnamentabel[m] : AnsiString();
    std::string jaar;
    if (Datum.size() == 6) {
        const std::string yy(copy(Datum, 5, 2));
        // Text comparison is enough for two digits: 79 gives 2079, 80 gives 1980.
        jaar = (yy < "80" ? " 20" : " 19") + yy;
    } else {
        jaar = " " + std::string(copy(Datum, 5, 4));
    }
    return cut(dag + " " + naam + jaar, 25);
}

AnsiString DatumMetScheiding(std::string_view Datum, char Teken) {
    if (Datum.empty()) return {};
    const std::string t(1, Teken);
    const std::string jaar(Datum.size() == 6 ? copy(Datum, 5, 2) : copy(Datum, 5, 4));
    return std::string(copy(Datum, 1, 2)) + t + std::string(copy(Datum, 3, 2)) + t + jaar;
}

AnsiString DatumTijdNaarTekst(std::string_view Formaat, TDateTime X) {
    // Written with a negation so that NaN also gives an empty text. 0.1 day is 2 hours 24 minutes,
    // so a bare time before 02:24 comes out empty as well.
    if (!(X >= 0.1)) return {};
    return rt::formatDateTime(Formaat, X);
}

AnsiString DatumTijdXml(TDateTime X) { return DatumTijdNaarTekst("yyyy-mm-dd'T'hh:nn:ss", X); }

AnsiString DatumwaardeNaarTekst(TDateTime X) { return DatumTijdNaarTekst("ddmmyyyy", X); }

TDateTime StrNaarDatumTijd(std::string_view Datum, std::string_view Tijd) {
    const std::string d = digitsOf(Datum);
    TDateTime datum = 0;
    if (!d.empty()) {
        int jaar;
        if (d.size() == 6) {
            const int yy = std::stoi(d.substr(4, 2));
            // With Belastingjaar 2020 the year 24 reads as 2024 and 25 as 1925. While it is still
            // 0, every two-digit year falls in the 1900s.
            jaar = 2000 + yy > Belastingjaar + 4 ? 1900 + yy : 2000 + yy;
        } else if (d.size() == 8) {
            jaar = std::stoi(d.substr(4, 4));
        } else {
            throw rt::Exception("ongeldige datum");
        }
        datum = rt::encodeDate(jaar, std::stoi(d.substr(2, 2)), std::stoi(d.substr(0, 2)));
    }
    const std::string t = digitsOf(Tijd);
    if (t.empty()) return datum;
    if (t.size() != 4 && t.size() != 6 && t.size() != 9) throw rt::Exception("ongeldige tijd");
    const int sec = t.size() >= 6 ? std::stoi(t.substr(4, 2)) : 0;
    const int ms = t.size() == 9 ? std::stoi(t.substr(6, 3)) : 0;
    const TDateTime tijd = rt::encodeTime(std::stoi(t.substr(0, 2)), std::stoi(t.substr(2, 2)), sec, ms);
    // Below zero the time counts away from zero: date -2 at 06:00 is -2.25, so the whole part
    // stays the day.
    return datum < 0 ? datum - tijd : datum + tijd;
}

AnsiString Vandaag() { return rt::formatDateTime("ddmmyyyy", rt::now()); }
AnsiString VandaagKort() { return rt::formatDateTime("ddmmyy", rt::now()); }
AnsiString TijdNu() { return rt::formatDateTime("hhnn", rt::now()); }

void MsNaarUrenMinuten(Int32 Milliseconden, AnsiString& Uren, AnsiString& Minuten) {
    // Whole units only, the rest is dropped: 5430000 ms gives 1 and 30.
    Uren = IntNaarStr(Milliseconden / 3600000);
    Minuten = IntNaarStr((Milliseconden / 60000) % 60);
}
