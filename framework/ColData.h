#pragma once
// The columns of an entry grid: what a cell of the column accepts (value kind, lengths, allowed characters,
// range, read-only) and how it is shown (decimals, zero, currency), with the rules that tie these settings to
// the value kind. Also the three text rules the grid applies to a cell: cleaning (StripString, StripGetal),
// checking (Valideer) and the derived lengths. No window system here: the grid is reached through
// IKolomEigenaar.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/UsrData.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

// What a column needs of its grid.
class IKolomEigenaar {
public:
    virtual ~IKolomEigenaar() = default;
    // The column's read-only state changed: its tab stop, the grid's blocked state and the paint follow.
    virtual void KolomReadonlyGewijzigd(Int32 KolomIndex, bool Readonly) = 0;
};

class TColObject {
public:
    // Index: the number of columns the list held when the column was made.
    TColObject(IKolomEigenaar* Grid, std::int16_t KolomIndex);

    std::int16_t KolomIndex() const { return kolomIndex_; }
    IKolomEigenaar* Grid() const { return grid_; }

    // ---- properties (the setters follow the rules of the value kind)
    TvalType Validatie() const { return validatie_; }
    void SetValidatie(TvalType Soort);
    std::uint8_t Decs() const { return decs_; }
    void SetDecs(std::uint8_t D) { decs_ = D; }
    bool DisplayNul() const { return displayNul_; }
    void SetDisplayNul(bool B) { displayNul_ = B; }
    Int32 KolomBasis() const { return kolomBasis_; }
    const AnsiString& KopRegel() const { return kopRegel_; }
    void SetKopRegel(std::string_view S) { kopRegel_ = AnsiString(S); }
    // The long text that a short header stands for, shown as the header's tool tip (empty: none).
    const AnsiString& KopUitleg() const { return kopUitleg_; }
    void SetKopUitleg(std::string_view S) { kopUitleg_ = AnsiString(S); }
    std::int16_t MaxKars() const { return maxKars_; }
    void SetMaxKars(std::int16_t N);
    std::int16_t MaxIntikLengte() const { return maxIntikLengte_; }
    void SetMaxIntikLengte(std::int16_t N);
    const AnsiString& MaxValueStr() const { return maxValueStr_; }
    void SetMaxValueStr(std::string_view S);
    const AnsiString& MinValueStr() const { return minValueStr_; }
    void SetMinValueStr(std::string_view S);
    long double MaxWaarde() const { return maxWaarde_; }
    long double MinWaarde() const { return minWaarde_; }
    bool Readonly() const { return readonly_; }
    void SetReadonly(bool B);
    const AnsiString& SpecStr() const { return specStr_; }
    void SetSpecStr(std::string_view S);
    TValutaDisp ValutaDisp() const { return valutaDisp_; }
    void SetValutaDisp(TValutaDisp D) { valutaDisp_ = D; }
    // Empty with vdGeen, the program's currency text with vdNormaal, the column's own with vdSpeciaal.
    AnsiString ValutaStr() const;
    void SetValutaStr(std::string_view S);

    // ---- derived lengths
    std::int16_t Lengte() const;          // the kind's input length
    std::int16_t IntikLengte() const;     // how many characters may be typed
    std::int16_t TekenKars() const;       // the display width in characters
    void SetTekenKars(std::int16_t) {}    // computed: setting does nothing
    std::int16_t CelLengte() const;       // how many characters a text cell keeps

private:
    IKolomEigenaar* grid_;
    std::int16_t kolomIndex_;
    std::uint8_t decs_ = 0;
    bool displayNul_ = false;
    Int32 kolomBasis_ = 0;  // vertical numbering base; nothing sets it
    AnsiString kopRegel_;
    AnsiString kopUitleg_;
    std::int16_t maxKars_ = 0;
    std::int16_t maxIntikLengte_ = 0;
    AnsiString maxValueStr_, minValueStr_;
    long double maxWaarde_ = 2147483647.0L;
    long double minWaarde_ = -2147483647.0L;
    bool readonly_ = false;
    AnsiString specStr_;
    TvalType validatie_ = valInt;
    TValutaDisp valutaDisp_ = vdGeen;
    AnsiString valutaStr_;
};

// The columns of one grid, index = column number; it owns them.
class TColData {
public:
    Int32 Count() const { return static_cast<Int32>(kolommen_.size()); }
    // nullptr for an index outside the list.
    TColObject* Kolom(Int32 Index) const;
    // A new column with the defaults, appended.
    TColObject& Voeg(IKolomEigenaar* Grid);
    // Removes columns from the end until Count() is N.
    void KortIn(Int32 N);
    void Leegmaken() { kolommen_.clear(); }

private:
    std::vector<std::unique_ptr<TColObject>> kolommen_;
};

// The kind families of the rules.
bool IsTekstFamilie(TvalType Soort);      // valTekst, valDatum, valTekstMetAcc
bool IsNumeriekeFamilie(TvalType Soort);  // valJaarInt .. valInt64 without the retired kinds
bool IsBegrensdeSoort(TvalType Soort);    // valJaarStr and the numeric family
bool IsVasteLengteSoort(TvalType Soort);  // no MaxKars

// The texts of the check codes 0..10.
extern const std::array<const char*, 11> Foutteksten;

// The clean value text of a cell.
AnsiString StripString(std::string_view Tekst, const TColObject& Kolom);
// The clean number text: no currency prefix, no separators, no leading zeros, at most Decimalen decimals
// (cut); a text that is no plain number comes back unchanged, so that the check refuses it.
AnsiString StripGetal(std::string_view Tekst, Int32 Decimalen);
// The check code 0..9 of a clean text; Foutmelding gets the code's text, CR LF and the detail.
Int32 Valideer(std::string_view Tekst, const TColObject& Kolom, AnsiString& Foutmelding);
// The range a limited column takes, as the check names it: "0 .. 999.999.999".
AnsiString Bereik(const TColObject& Kolom);

// A text the user pasted, cleaned for the column's kind (SchoonInvoer) and cut to Ruimte characters. A figure is
// read with its decimal mark and thousands separators and rounded as the column rounds, but never cut to the
// room: a figure too long for the column is refused by the check, not taken in part.
AnsiString GeplaktStuk(std::string_view Tekst, const TColObject& Kolom, Int32 Ruimte);
// The clean value text of what the user pasted into a cell of the column: GeplaktStuk in the cell's room, then
// StripString.
AnsiString GeplakteWaarde(std::string_view Tekst, const TColObject& Kolom);
// The clean value text of what the user typed into a cell of the column: a figure as the same text pasted
// reads, any other text as StripString gives it.
AnsiString GetypteWaarde(std::string_view Tekst, const TColObject& Kolom);
// Why a text typed or pasted into a figure column is refused where the check would take it: its digits stand
// apart, so that no rule reads them as one figure ("1,,5", "0101-3112"; joined they would make another), a pasted
// text holds no digit at all, or the figure rounds to nothing in the column ("0,4" in a column of whole euros).
// The message as the check gives one (code 5, its detail); empty when the text reads as the figure the column
// takes, and for a column that holds no figures.
AnsiString FiguurFout(std::string_view Tekst, const TColObject& Kolom, bool Geplakt);
