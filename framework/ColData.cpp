/*
 * Ties the settings of each grid column to its value kind and runs cell text through them.
 * SetValidatie drops the settings the new kind cannot hold and has the default limits worked out
 * again; these depend on Lengte() and so on maxKars_. Typed text enters through GetypteWaarde and
 * pasted text through GeplakteWaarde, and both end in StripString. Valideer then checks clean text
 * and returns an index into Foutteksten. FiguurFout looks at the text before cleaning, to find
 * what the cleaning would hide.
 */
#include "framework/ColData.h"

#include <algorithm>
#include <cmath>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"

namespace {

bool IsJaarSoort(TvalType S) { return S == valJaarStr || S == valJaarInt; }

// A number of n nines (n at least 0).
long double Negens(Int32 N) { return std::pow(10.0L, static_cast<long double>(std::max<Int32>(N, 0))) - 1.0L; }

AnsiString Tussen(std::string_view S) { return "\"" + AnsiString(S) + "\""; }

// A limit written without decimals, with a decimal comma and the thousands separators of the print notation.
AnsiString Grens(long double X) { return PuntenInGetalTekst(FloatNaarStrMetScheiding(0, ',', X)); }

}  // namespace

// valDatum counts as text here, so SetValidatie keeps maxKars_ when a column changes between date
// and text.
bool IsTekstFamilie(TvalType S) { return S == valTekst || S == valDatum || S == valTekstMetAcc; }

// valJaarStr is left out and only IsBegrensdeSoort adds it: it has limits, but GetypteWaarde does
// not treat its text as a figure.
bool IsNumeriekeFamilie(TvalType S) {
    switch (S) {
        case valJaarInt:
        case valPosInt:
        case valInt:
        case valPercExt:
        case valPosExt:
        case valExt:
        case valPosInt64:
        case valInt64: return true;
        default: return false;
    }
}

bool IsBegrensdeSoort(TvalType S) { return S == valJaarStr || IsNumeriekeFamilie(S); }

bool IsVasteLengteSoort(TvalType S) {
    return S == val1KarStr || S == valJN || S == valPeriode || S == valDatumEE || S == valJaarStr || S == valJaarInt;
}

// The position is the code Valideer returns, so the order is fixed. Text 8 ends in a colon because
// the range follows it, and FiguurFout borrows text 5.
const std::array<const char*, 11> Foutteksten = {
    "",
    "U heeft een of meer onacceptabele karakters ingevoerd.",
    "U heeft een niet-bestaande datum of de datum onjuist ingevoerd.\r\n"
    "Voer dd/mm/jj formaat in bv.: 01/05/95 voor 1 mei 1995.",
    "U heeft een niet-bestaande periode of de periode onjuist ingevoerd.\r\n"
    "Voer dd/mm-dd/mm formaat in bv.: 01/03-10/05 voor \r\n"
    "1 maart t/m 10 mei. (Ctrl+J geeft u direct 01/01-31/12)",
    "U mag hier alleen positieve getallen invoeren.",
    "U heeft het getal niet juist ingevoerd.",
    "De tweede datum valt voor de eerste datum. Dit is niet juist.\r\n(Ctrl+J geeft u direct 01/01-31/12)",
    "Het getal moet kleiner zijn dan 2,1 miljard. Voer een kleiner getal in AUB.",
    "Het getal moet vallen binnen het bereik: ",
    "U heeft een niet-bestaande datum of de datum onjuist ingevoerd.\r\n"
    "Voer dd/mm/jjjj formaat in bv.: 01/05/1995 voor 1 mei 1995.",
    "Voldoet niet aan extra validatie",
};

// ---- TColObject

TColObject::TColObject(IKolomEigenaar* Grid, std::int16_t KolomIndex) : grid_(Grid), kolomIndex_(KolomIndex) {}

void TColObject::SetValidatie(TvalType S) {
    if (S == validatie_) return;
    const TvalType Oud = validatie_;
    // The comparison leans on the order of the TvalType values from val1KarStr to valJaarStr.
    // SetSpecStr uses the same test, and the two must agree on which kinds have a specStr_.
    if (!((S >= val1KarStr && S <= valJaarStr) || S == valTekstMetAcc)) specStr_.clear();
    const bool BeideTekst = IsTekstFamilie(Oud) && IsTekstFamilie(S);
    // valJaarInt is numeric but has a fixed length, so a change to or from it drops maxKars_.
    const bool BeideGetal =
        IsNumeriekeFamilie(Oud) && IsNumeriekeFamilie(S) && Oud != valJaarInt && S != valJaarInt;
    if (!BeideTekst && !BeideGetal) maxKars_ = 0;
    if (S != valTekst && S != valTekstMetAcc) maxIntikLengte_ = 0;
    if (S != valPercExt && S != valPosExt && S != valExt) decs_ = 0;
    // valJaarStr comes through here too; its limits are filled in again below as 1890 and 2090.
    if (!IsNumeriekeFamilie(S)) {
        minValueStr_.clear();
        maxValueStr_.clear();
        valutaStr_.clear();
        minWaarde_ = 0;
        maxWaarde_ = 0;
        valutaDisp_ = vdGeen;
        displayNul_ = false;
    }
    validatie_ = S;
    // Runs after validatie_ is set, since the setters choose the default limit by kind. For a kind
    // without limits they return at once and the zeros stay.
    if (minValueStr_.empty()) SetMinValueStr("");
    if (maxValueStr_.empty()) SetMaxValueStr("");
    // Keeps the rule of SetMaxIntikLengte: the value is either 0 or more than Lengte(), which may
    // just have changed.
    if (maxIntikLengte_ <= Lengte()) maxIntikLengte_ = 0;
}

void TColObject::SetMaxKars(std::int16_t N) {
    const std::int16_t Nieuw = IsVasteLengteSoort(validatie_) ? 0 : std::max<std::int16_t>(N, 0);
    if (Nieuw == maxKars_) return;
    maxKars_ = Nieuw;
    const AnsiString Max = maxValueStr_, Min = minValueStr_;  // set again with their own texts
    // With an empty text the setter works out the default again from the new length: when Lengte()
    // becomes 4 in a valPosInt column, the maximum becomes 9999. A limit with its own text keeps
    // its number.
    SetMaxValueStr(Max);
    SetMinValueStr(Min);
    if (maxIntikLengte_ <= Lengte()) maxIntikLengte_ = 0;
}

// N counts only for the two text kinds and only above Lengte(). Anything else stores 0, and
// IntikLengte() then falls back on Lengte().
void TColObject::SetMaxIntikLengte(std::int16_t N) {
    maxIntikLengte_ = (validatie_ == valTekst || validatie_ == valTekstMetAcc) && N > Lengte() ? N : 0;
}

void TColObject::SetMinValueStr(std::string_view S) {
    if (!IsBegrensdeSoort(validatie_)) return;
    const AnsiString T = TrimSpaties(S);
    if (!T.empty()) {
        try {
            // Converts before either member is assigned, so an exception leaves the number and its
            // text in step.
            const long double X = StrNaarFloat(T);
            minWaarde_ = X;
            minValueStr_ = T;
        } catch (const rt::Exception&) {
            // no number: the previous limit and its text stay
        }
    } else {
        minValueStr_.clear();
        switch (validatie_) {
            case valJaarStr:
            case valJaarInt: minWaarde_ = 1890; break;
            case valPosInt:
            case valPercExt:
            case valPosExt:
            case valPosInt64: minWaarde_ = 0; break;
            default: minWaarde_ = -Negens(Lengte()); break;  // valInt, valExt, valInt64
        }
    }
    // Only the number is held to the range of the kind, the text stays as given: "1800" in a year
    // column gives a limit of 1890 while MinValueStr() still reads 1800.
    if (IsJaarSoort(validatie_)) minWaarde_ = std::max(minWaarde_, 1890.0L);
    else if (validatie_ == valPosInt || validatie_ == valPosExt || validatie_ == valPosInt64)
        minWaarde_ = std::max(minWaarde_, 0.0L);
    else if (validatie_ == valInt) minWaarde_ = std::max(minWaarde_, -2147483647.0L);
    else if (validatie_ == valInt64) minWaarde_ = std::max(minWaarde_, -9223372036854775807.0L);
}

void TColObject::SetMaxValueStr(std::string_view S) {
    if (!IsBegrensdeSoort(validatie_)) return;
    const AnsiString T = TrimSpaties(S);
    if (T.empty()) {
        maxValueStr_.clear();
        // At most 18 nines, because 19 of them would pass the signed 64-bit maximum of
        // 9223372036854775807.
        if (IsJaarSoort(validatie_)) maxWaarde_ = 2090;
        else if (validatie_ == valPercExt) maxWaarde_ = 100;
        else maxWaarde_ = Negens(std::min<Int32>(Lengte(), 18));
    } else if (T != maxValueStr_) {
        try {
            const long double X = StrNaarFloat(T);
            maxWaarde_ = X;
            maxValueStr_ = T;
        } catch (const rt::Exception&) {
            // no number: the previous limit and its text stay
        }
    }
    // Also trims the default above: a valInt column with a Lengte() of 10 gets ten nines, which
    // come down to 2147483647.
    if (IsJaarSoort(validatie_)) maxWaarde_ = std::min(maxWaarde_, 2090.0L);
    else if (validatie_ == valPosInt || validatie_ == valInt) maxWaarde_ = std::min(maxWaarde_, 2147483647.0L);
    else if (validatie_ == valPosInt64 || validatie_ == valInt64)
        maxWaarde_ = std::min(maxWaarde_, 9223372036854775807.0L);
}

void TColObject::SetReadonly(bool B) {
    // Stored before the call, so the grid already reads the new state from the column. A column
    // without a grid only keeps the flag.
    readonly_ = B;
    if (grid_) grid_->KolomReadonlyGewijzigd(kolomIndex_, B);
}

void TColObject::SetSpecStr(std::string_view S) {
    if ((validatie_ >= val1KarStr && validatie_ <= valJaarStr) || validatie_ == valTekstMetAcc) specStr_ = AnsiString(S);
    else specStr_.clear();
}

AnsiString TColObject::ValutaStr() const {
    switch (valutaDisp_) {
        case vdNormaal: return Valutasymbool;
        case vdSpeciaal: return valutaStr_;
        default: return {};
    }
}

// Trims before it cuts, so leading spaces do not use up the three characters that are kept.
void TColObject::SetValutaStr(std::string_view S) { valutaStr_ = TrimSpaties(S).substr(0, 3); }

std::int16_t TColObject::Lengte() const { return static_cast<std::int16_t>(StandaardLengte(maxKars_, validatie_)); }

std::int16_t TColObject::IntikLengte() const { return std::max(Lengte(), maxIntikLengte_); }

std::int16_t TColObject::TekenKars() const {
    const Int32 Weergave = WeergaveLengte(validatie_, valutaDisp_, ValutaStr(), Lengte(), decs_);
    // A header asks for one character less than it has: 10 characters ask for 9, and an empty
    // header gives -1.
    const Int32 Kop = static_cast<Int32>(kopRegel_.size()) - 1;
    // Limits the value before the cast, which would otherwise change a width that does not fit in
    // 16 bits.
    return static_cast<std::int16_t>(std::clamp<Int32>(std::max(Weergave, Kop), -32768, 32767));
}

// StripString cuts text cells to this length, so a long header also lets a cell keep more: with a
// header of 31 characters and a Lengte() of 10, at least 30 are kept.
std::int16_t TColObject::CelLengte() const { return std::max(TekenKars(), IntikLengte()); }

// ---- TColData

TColObject* TColData::Kolom(Int32 Index) const {
    if (Index < 0 || Index >= Count()) return nullptr;
    return kolommen_[static_cast<std::size_t>(Index)].get();
}

// Each column is allocated on its own, so the returned reference survives growth of the list. It
// ends when KortIn or Leegmaken removes the column.
TColObject& TColData::Voeg(IKolomEigenaar* Grid) {
    kolommen_.push_back(std::make_unique<TColObject>(Grid, static_cast<std::int16_t>(kolommen_.size())));
    return *kolommen_.back();
}

// A negative N empties the list, and an N above Count() changes nothing.
void TColData::KortIn(Int32 N) {
    if (N < 0) N = 0;
    while (Count() > N) kolommen_.pop_back();
}

// ---- text rules

AnsiString StripGetal(std::string_view Tekst, Int32 Decimalen) {
    auto IsGetalTeken = [](char C) { return C == ' ' || C == ',' || C == '-' || C == '.' || (C >= '0' && C <= '9'); };
    std::string_view Rest = Tekst;
    // Skips a currency prefix of at most three characters: "EUR 1.250,50" with two decimals ends
    // as "1250,50". After a longer prefix the loop below meets a strange character and returns the
    // text unchanged.
    for (int I = 0; I < 3 && !Rest.empty() && !IsGetalTeken(Rest.front()); ++I) Rest.remove_prefix(1);
    AnsiString R;
    bool Komma = false, Negatief = false, Cijfer = false;
    Int32 Decs = 0;
    for (char C : Rest) {
        if (C == ' ' || C == '%' || C == '.') continue;
        if (C == ',') {
            if (Komma) return AnsiString(Tekst);
            Komma = true;
            R += C;
        } else if (C == '-') {
            // The minus may stand anywhere but only once; it is put in front at the end, so "12-"
            // gives "-12".
            if (Negatief) return AnsiString(Tekst);
            Negatief = true;
        } else if (C >= '0' && C <= '9') {
            // Decimals past the limit are dropped without rounding: "1,99" with one decimal gives
            // "1,9". Before the comma, zeros are skipped until another digit has come, so "007"
            // gives "7" and a plain "0" leaves nothing.
            if (Komma) {
                if (Decs < Decimalen) {
                    R += C;
                    ++Decs;
                }
            } else if (C != '0' || Cijfer) {
                R += C;
                Cijfer = true;
            }
        } else {
            return AnsiString(Tekst);  // the check refuses what comes in
        }
    }
    // With no decimals kept, "12," loses its bare comma. "0,5" with one decimal has become ",5" by
    // now and gets its zero back on the next line. The order matters: a lone comma must go first,
    // or it would turn into "0,".
    if (!R.empty() && R.back() == ',') R.pop_back();
    if (!R.empty() && R.front() == ',') R.insert(R.begin(), '0');
    // An empty result gets no sign, so "-0" becomes empty and not "-".
    if (Negatief && !R.empty()) R.insert(R.begin(), '-');
    return R;
}

AnsiString StripString(std::string_view Tekst, const TColObject& Kolom) {
    AnsiString T;
    // The cast is needed where char is signed: accented characters above 127 would be negative
    // there and be dropped with the control characters.
    for (char C : TrimSpaties(Tekst))
        if (static_cast<unsigned char>(C) >= 32) T += C;
    const auto Eerste = [&](Int32 N) { return T.substr(0, static_cast<std::size_t>(std::max<Int32>(N, 0))); };
    switch (Kolom.Validatie()) {
        case val1KarStr:
        case valJN: return T.empty() ? AnsiString() : AnsiString(1, rt::upperChar(T[0]));
        case valTekst: return VerwijderAccenten(Eerste(Kolom.CelLengte()));
        case valTekstMetAcc: return Eerste(Kolom.CelLengte());
        // Only the separators are left, so nothing was filled in; the outer blanks are already
        // trimmed.
        case valPeriode: return T == "/  -  /" ? AnsiString() : T;
        case valDatum:
        case valDatumEE: return T == "/  /" ? AnsiString() : T;
        case valJaarStr:
        case valJaarInt:
        case valPosInt:
        case valInt:
        case valPosInt64:
        case valInt64: return StripGetal(T, 0);
        case valPercExt:
        case valPosExt:
        case valExt: return StripGetal(T, Kolom.Decs());
        default: return {};  // the kinds no longer supported
    }
}

Int32 Valideer(std::string_view Tekst, const TColObject& Kolom, AnsiString& Foutmelding) {
    Int32 Code = 0;
    AnsiString Detail;
    // Empty text passes with code 0, whatever the kind or the limits.
    if (!Tekst.empty()) {
        // P counts from 1 and 0 means that no character is refused, hence the P - 1 below.
        const Int32 P = LaatsteOngeldigTeken(Tekst, Kolom.SpecStr(), Kolom.Validatie());
        if (P > 0) {
            Code = 1;
            Detail = "Verwijder het " + Tussen(Tekst.substr(static_cast<std::size_t>(P - 1), 1)) + " teken uit " +
                     Tussen(Tekst);
        } else {
            Code = ControleerWaarde(Tekst, Kolom.Validatie());
            if (Code == 0 && IsBegrensdeSoort(Kolom.Validatie())) {
                AnsiString Getal(Tekst);
                // Reads a two-digit year in the 1900s for the range check alone: "95" is compared
                // as 1995, and the cell's text does not change.
                if (IsJaarSoort(Kolom.Validatie()) && Getal.size() == 2) Getal = "19" + Getal;
                // Stays false when StrNaarFloat throws, so an unreadable number is reported as out
                // of range.
                bool Binnen = false;
                try {
                    const long double X = StrNaarFloat(Getal);
                    Binnen = X >= Kolom.MinWaarde() && X <= Kolom.MaxWaarde();
                } catch (const rt::Exception&) {
                }
                if (!Binnen) {
                    Code = 8;
                    Detail = Bereik(Kolom);
                }
            }
        }
    }
    // With code 0 the message still holds the line break, so a caller must go by the code and not
    // by an empty message.
    Foutmelding = AnsiString(Foutteksten[static_cast<std::size_t>(Code)]) + "\r\n" + Detail;
    return Code;
}

AnsiString Bereik(const TColObject& Kolom) { return Grens(Kolom.MinWaarde()) + " .. " + Grens(Kolom.MaxWaarde()); }

AnsiString GeplaktStuk(std::string_view Tekst, const TColObject& Kolom, Int32 Ruimte) {
    // Room for any figure a cell could mean; the check says when it is too long for the column.
    constexpr Int32 FiguurRuimte = 255;
    const TvalType S = Kolom.Validatie();
    return SchoonInvoer(Tekst, Kolom.SpecStr(), S, IsNumeriekeFamilie(S) ? FiguurRuimte : Ruimte, Kolom.Decs());
}

AnsiString GeplakteWaarde(std::string_view Tekst, const TColObject& Kolom) {
    return StripString(GeplaktStuk(Tekst, Kolom, Kolom.IntikLengte()), Kolom);
}

AnsiString GetypteWaarde(std::string_view Tekst, const TColObject& Kolom) {
    return IsNumeriekeFamilie(Kolom.Validatie()) ? GeplakteWaarde(Tekst, Kolom) : StripString(Tekst, Kolom);
}

namespace {

// Between the first and the last digit of one figure stand digits, its decimal comma, blanks between groups and
// an exponent ("1E3"); a point there is no thousands separator (DecimaleKomma took those out).
bool IsEenFiguur(std::string_view D) {
    const auto Eerste = std::find_if(D.begin(), D.end(), rt::isDigit);
    const auto Laatste = std::find_if(D.rbegin(), D.rend(), rt::isDigit);
    // Must come before the view is made, which dereferences Eerste.
    if (Eerste == D.end()) return false;
    // base() of the reverse iterator points just past the last digit, so that digit is included.
    // Text before the first and after the last digit, such as a currency sign, is not judged.
    const std::string_view Binnen(&*Eerste, static_cast<std::size_t>(Laatste.base() - Eerste));
    int Kommas = 0;
    for (std::size_t I = 0; I < Binnen.size(); ++I) {
        const char C = Binnen[I];
        if (rt::isDigit(C) || C == ' ') continue;
        if (C == ',') {
            if (++Kommas > 1) return false;
            continue;
        }
        const bool Exponent = (C == 'E' || C == 'e') && I > 0 && rt::isDigit(Binnen[I - 1]);
        // Steps over the sign of an exponent, so "1E-3" passes. A minus elsewhere between digits
        // reaches the return below, as in "0101-3112".
        if (Exponent && I + 1 < Binnen.size() && (Binnen[I + 1] == '+' || Binnen[I + 1] == '-')) ++I;
        if (!Exponent) return false;
    }
    return true;
}

}  // namespace

AnsiString FiguurFout(std::string_view Tekst, const TColObject& Kolom, bool Geplakt) {
    if (!IsNumeriekeFamilie(Kolom.Validatie())) return {};
    const AnsiString T = TrimSpaties(Tekst);
    if (T.empty()) return {};
    const AnsiString D = DecimaleKomma(T);
    const bool Cijfers = std::any_of(D.begin(), D.end(), rt::isDigit);
    // Typed text without a digit is left to the check. Pasted text goes on and is refused by
    // IsEenFiguur, which finds no digit either.
    if (!Cijfers && !Geplakt) return {};
    const AnsiString Fout = AnsiString(Foutteksten[5]) + "\r\n";
    if (!IsEenFiguur(D)) return Fout + "Uit " + Tussen(T) + " is geen getal te lezen.";
    // The figure as it reads, against what the column keeps of it.
    long double X = 0;
    try {
        AnsiString F;
        // Leaves out the blanks between groups: "1 250,5" is read as "1250,5".
        for (char C : D)
            if (rt::isDigit(C) || C == ',' || C == 'E' || C == 'e' || C == '+' || C == '-') F += C;
        X = StrNaarFloat(F);
    } catch (const rt::Exception&) {
        return {};  // the check says what is wrong with it
    }
    // A figure that is zero itself loses nothing by rounding.
    if (X == 0) return {};
    try {
        // Takes the same route as the cell's value. StripGetal turns "0" into an empty text, so an
        // empty W also means zero: "0,4" without decimals ends here as empty and gets the message,
        // while "0,4" with one decimal stays and returns no fault.
        const AnsiString W = GeplakteWaarde(T, Kolom);
        if (!W.empty() && StrNaarFloat(W) != 0) return {};
    } catch (const rt::Exception&) {
        return {};
    }
    const Int32 Decs = Kolom.Decs();
    return Fout + Tussen(T) + " wordt in deze kolom afgerond op 0 (" +
           (Decs == 0 ? AnsiString("geen decimalen") : std::to_string(Decs) + (Decs == 1 ? " decimaal" : " decimalen")) +
           ").";
}
