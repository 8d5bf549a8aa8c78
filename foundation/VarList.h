#pragma once
// The binding list: every bound control (or grid cell) with the program variable it shows, the value kind
// and the item number by which the control reports a change. Values move both ways: ToonWaarden puts the
// variables into the controls, WaardeGewijzigd copies a changed control value into its variable and
// announces the change (MeldWijziging). The controls are reached through IBoundControl, so the list needs
// no window system.
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "foundation/UsrData.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

// What the binding list needs of a bound control. The grid answers the per-cell operations; the other
// controls the value operations.
class IBoundControl {
public:
    enum class Soort { KolomGrid, CalcLabel, RadioGroup, CheckBox, ComboBox, Memo, Anders };
    // A control that dies leaves no dangling entry behind: its bindings lose their control.
    virtual ~IBoundControl();

    virtual Soort ControlSoort() const = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool Aan) = 0;
    // A grid: it is active and not disabled (KanFocus); another control: it can be focused.
    virtual bool KanFocus() const = 0;
    // Calculated labels are not windowed: they never take the focus or a tab position.
    virtual bool IsWindowed() const = 0;
    virtual void SetTabPositie(Int32 Positie) = 0;
    virtual void ZetFocus() = 0;
    // The return under the control was cleared or replaced: it drops the value it shows and any text typed
    // into it, so that leaving it stores nothing of the return before into the one there now.
    virtual void VergeetWaarde() {}

    // Controls other than the grid.
    virtual TvalType HetType() const { return valInt; }  // the kind of a label or combo box
    virtual void SetItemNr(Int32) {}
    virtual void SetWaarde(const TVeldWaarde&) {}
    virtual TVeldWaarde GetWaarde() { return {}; }

    // The column grid.
    virtual TvalType GetValidatie(Int32 /*Kolom*/) const { return valInt; }
    virtual Int32 ItemNummer(Int32 /*Kolom*/, Int32 /*Rij*/) const { return 0; }
    virtual Int32 ItemOffset() const { return 0; }
    virtual void SetItemOffset(Int32) {}
    virtual void ZetWaarde(Int32 /*Kolom*/, Int32 /*Rij*/, const TVeldWaarde&) {}
    virtual TVeldWaarde LeesWaarde(Int32 /*Kolom*/, Int32 /*Rij*/) { return {}; }
    // Posts a window message to the control (the go-to-cell message after a refused entry).
    virtual void PostBericht(std::uint32_t /*Bericht*/, std::uintptr_t /*WParam*/, std::intptr_t /*LParam*/) {}
};

// A program variable: a text with the number of characters it holds, or a 32-bit, extended or 64-bit
// number.
struct TekstVariabele {
    AnsiString* Adres;
    Int32 Capaciteit;
};
using TVariabele = std::variant<std::monostate, TekstVariabele, Int32*, long double*, std::int64_t*>;
// What a variable holds: its text or number (none for a binding without a variable).
using TInhoud = std::variant<std::monostate, AnsiString, Int32, long double, std::int64_t>;

// One binding.
class TTransClass {
public:
    TvalType Soort = valInt;
    TVariabele Variabele;
    IBoundControl* Control = nullptr;
    Int32 ItemNr = 0;
    Int32 Kolom = 0;
    Int32 Rij = 0;
    bool HeeftVariabele = false;
    // A choice of the dialog itself (kept in the settings, not in the return): storing it leaves the
    // return unmodified.
    bool EigenKeuze = false;
    // What the variable held when it was bound: a row bound during an edit (a card a paste added) held this
    // before the edit.
    TInhoud Begin;
};

// The entry grids' undo list, owned by the binding list; the grid framework supplies it.
class IUndoList {
public:
    virtual ~IUndoList() = default;
    virtual void Leegmaken() = 0;
};

class TVarList {
public:
    TVarList();
    ~TVarList();
    TVarList(const TVarList&) = delete;
    TVarList& operator=(const TVarList&) = delete;

    // Back to no bindings; the entry objects stay for reuse. Also empties the undo list.
    void Leegmaken();
    TTransClass& Toevoegen(TvalType Soort, TVariabele Variabele, IBoundControl* Control, Int32 ItemNr, Int32 Kolom,
                           Int32 Rij);
    // Entries 1 .. AantalInGebruik() - 1 are the bindings.
    Int32 AantalInGebruik() const { return aantalInGebruik_; }
    TTransClass& Entry(Int32 Positie) { return *entries_.at(static_cast<std::size_t>(Positie)); }

    // Entries of a control that is being destroyed keep their place without the control.
    void VergeetControl(const IBoundControl* Control);

    IBoundControl* EersteFocusControl() const;
    IBoundControl* LaatsteFocusControl() const;
    // Gives the windowed controls their tab positions in binding order (a grid at its cell (0, 0)).
    void ZetTabVolgorde();

    // Puts back the value that the last store of WaardeGewijzigd replaced (a recalculation that overflowed
    // on the new value must not leave it in the variable), with the return's modified flag as it was.
    // False when there is nothing to put back: no store since the last Leegmaken, or its control is gone.
    bool HerstelLaatsteOpslag();

    void ZetUndoList(std::unique_ptr<IUndoList> Lijst) { undo_ = std::move(Lijst); }
    IUndoList* UndoList() const { return undo_.get(); }

    // Remembers what a store replaces; WaardeGewijzigd calls it just before it stores.
    using TOudeWaarde = TInhoud;
    void OnthoudOpslag(Int32 Positie, TOudeWaarde Oud, bool GewijzigdVoor);

    // The undo of an edit: what the variable of the binding at Positie holds now, and the variable itself (its
    // address: a binding of another variable at that position is another field).
    TInhoud Inhoud(Int32 Positie) const;
    const void* Adres(Int32 Positie) const;
    // Puts back what the variable held and shows it in its control; false when the binding at Positie is no
    // longer of that variable, or its control is gone (nothing is changed then).
    bool ZetTerug(Int32 Positie, const void* Adres, const TInhoud& Inhoud);

private:
    struct TLaatsteOpslag {
        Int32 Positie = 0;  // 0: none
        IBoundControl* Control = nullptr;
        TOudeWaarde Oud;
        bool GewijzigdVoor = false;
    };
    TLaatsteOpslag laatste_;
    std::vector<std::unique_ptr<TTransClass>> entries_;
    Int32 aantalInGebruik_ = 1;
    std::unique_ptr<IUndoList> undo_;
};

// The one binding list of the program.
TVarList* VarList();
// Replaces it (nullptr: no list, as after the program's end); returns the previous one.
std::unique_ptr<TVarList> ZetVarList(std::unique_ptr<TVarList> Lijst);

// True while ToonWaarden puts values into the controls.
bool WaardenTonen();

// Binding routines. Text variables carry their capacity; a longer text is cut to it.
void KoppelGridCelTekst(Int32 Kolom, Int32 Rij, IBoundControl& Grid, Int32 Lengte, AnsiString& S);
void KoppelGridCelGetal(Int32 Kolom, Int32 Rij, IBoundControl& Grid, Int32& I);
void KoppelGridCelExtended(Int32 Kolom, Int32 Rij, IBoundControl& Grid, long double& E);
void KoppelRadioGroupTekst(IBoundControl& RadioGroup, AnsiString& S);
void KoppelRadioGroupGetal(IBoundControl& RadioGroup, Int32& I);
void KoppelRadioGroupExtTekst(IBoundControl& RadioGroupExt, AnsiString& S);
void KoppelRadioGroupExtGetal(IBoundControl& RadioGroupExt, Int32& I);
void KoppelCheckBoxTekst(IBoundControl& CheckBox, AnsiString& S);
// A check box of a dialog's own choice, which is no data of the return (see TTransClass::EigenKeuze).
void KoppelCheckBoxEigenKeuze(IBoundControl& CheckBox, AnsiString& S);
void KoppelCheckBoxGetal(IBoundControl& CheckBox, Int32& I);
void KoppelCalcLabelGetal(IBoundControl& CalcLabel, Int32& I);
void KoppelCalcLabelExtended(IBoundControl& CalcLabel, long double& E);
void KoppelCalcLabelTekst(IBoundControl& CalcLabel, Int32 Lengte, AnsiString& S);
void KoppelComboBoxGetal(IBoundControl& ComboBox, Int32& I);
void KoppelComboBoxTekst(IBoundControl& ComboBox, Int32 Lengte, AnsiString& S);
void KoppelControl(IBoundControl& Control);

// Every bound variable into its control.
void ToonWaarden(bool Alles = true);
// A bound control was left or changed: stores a differing value and announces the change.
void WaardeGewijzigd(Int32 ItemNr, IBoundControl* Control);

// The go-to-cell message a grid prepared for a refused cell.
struct TGridBericht {
    std::uintptr_t WParam = 0;  // the grid's component index; MaxInt when there is nothing to restore
    std::intptr_t LParam = 0;   // column, data row and item number, packed by rt::packCell
};
void FocusOpFoutiefVeld(IBoundControl& Grid, const TGridBericht& Bericht);

// Item numbers from here on are never looked up.
inline constexpr Int32 GeenItemOpzoeken = 25000;
