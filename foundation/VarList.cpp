/*
 * Binds program variables to the controls of a form and carries values both ways. The Koppel
 * functions add an entry for each control or grid cell; ToonWaarden writes the variables to the
 * controls, and WaardeGewijzigd reads a control that reports a change, stores its value, sets the
 * edit flags and sends the change message. While ToonWaarden runs, a shared flag makes such
 * reports do nothing. Entries hold plain pointers, so a variable must live as long as its binding
 * is used, whereas a control takes itself out of the current list when it is destroyed.
 */
#include "foundation/VarList.h"

#include <limits>
#include <type_traits>
#include <utility>

#include "foundation/Getallen.h"
#include "platform/rt/MessageNumbers.h"

namespace {

std::unique_ptr<TVarList>& lijst() {
    static std::unique_ptr<TVarList> l = std::make_unique<TVarList>();
    return l;
}

// On while ToonWaarden fills the controls. WaardeGewijzigd and FocusOpFoutiefVeld then return
// early, so a control that reports the value just written to it does not mark the return as
// changed.
bool tonen = false;
bool lijstVernietigd = false;  // the program's list is gone (end of the run)

// A variable of the retired percentage kind still has the extended layout in the binding list.
bool IsExtVariabele(TvalType S) { return IsExtSoort(S) || S == valPerc_; }

// The variable's own contents, to put back after a store.
TVarList::TOudeWaarde InhoudVan(const TVariabele& V) {
    // The copy is complete: a text is not cut to its capacity here, so that putting it back
    // restores exactly what the program held. A binding without a variable gives the empty
    // alternative.
    if (auto* T = std::get_if<TekstVariabele>(&V)) return *T->Adres;
    if (auto* I = std::get_if<Int32*>(&V)) return **I;
    if (auto* X = std::get_if<long double*>(&V)) return **X;
    if (auto* L = std::get_if<std::int64_t*>(&V)) return **L;
    return {};
}

void ZetInhoud(const TVariabele& V, const TVarList::TOudeWaarde& Oud) {
    // Writes only when the saved contents have the same form as the variable; on a mismatch, or
    // with nothing saved, the variable is left alone.
    if (auto* T = std::get_if<TekstVariabele>(&V); T && std::holds_alternative<AnsiString>(Oud))
        *T->Adres = std::get<AnsiString>(Oud);
    else if (auto* I = std::get_if<Int32*>(&V); I && std::holds_alternative<Int32>(Oud))
        **I = std::get<Int32>(Oud);
    else if (auto* X = std::get_if<long double*>(&V); X && std::holds_alternative<long double>(Oud))
        **X = std::get<long double>(Oud);
    else if (auto* L = std::get_if<std::int64_t*>(&V); L && std::holds_alternative<std::int64_t>(Oud))
        **L = std::get<std::int64_t>(Oud);
}

AnsiString Gekapt(const AnsiString& S, Int32 Capaciteit) {
    return static_cast<Int32>(S.size()) > Capaciteit ? S.substr(0, static_cast<std::size_t>(Capaciteit)) : S;
}

// The typed value of a variable, labelled by the storage class of the entry's kind. A variable whose form
// does not fit the kind gives the zero value.
TVeldWaarde WaardeVan(const TTransClass& E) {
    TVeldWaarde W;
    const TvalType S = E.Soort;
    if (S == val1KarStr || S == valJN) W.Soort = val1KarStr;
    else if (IsTekstSoort(S)) W.Soort = valTekst;
    else if (IsIntSoort(S)) W.Soort = valInt;
    else if (IsExtVariabele(S)) W.Soort = valExt;
    else if (IsInt64Soort(S)) W.Soort = valInt64;
    else return W;  // the retired real kinds
    // Both text labels, val1KarStr and valTekst, lie at or below valTekst, so this one comparison
    // covers them. The cut to the capacity affects the copy, not the variable.
    if (auto* T = std::get_if<TekstVariabele>(&E.Variabele); T && W.Soort <= valTekst)
        W.Tekst = Gekapt(*T->Adres, T->Capaciteit);
    else if (auto* I = std::get_if<Int32*>(&E.Variabele); I && W.Soort == valInt)
        W.IntWaarde = **I;
    else if (auto* X = std::get_if<long double*>(&E.Variabele); X && W.Soort == valExt)
        W.ExtWaarde = **X;
    else if (auto* L = std::get_if<std::int64_t*>(&E.Variabele); L && W.Soort == valInt64)
        W.Int64Waarde = **L;
    return W;
}

bool IsNietGrid(const IBoundControl& C) { return C.ControlSoort() != IBoundControl::Soort::KolomGrid; }

// Toggles a disabled control on for the moment of a call.
template <class F>
void MetTijdelijkAan(IBoundControl& C, F&& Doe) {
    // The previous state comes back on both ways out, also when the call throws, so a disabled
    // control can't be left switched on.
    const bool Uit = !C.Enabled();
    if (Uit) C.SetEnabled(true);
    try {
        Doe();
    } catch (...) {
        if (Uit) C.SetEnabled(false);
        throw;
    }
    if (Uit) C.SetEnabled(false);
}

void ToonEntry(TTransClass& E) {
    // Entries made by KoppelControl have no variable, and entries whose control was destroyed have
    // no control; neither has anything to show.
    if (!E.HeeftVariabele || !E.Control) return;
    const TVeldWaarde W = WaardeVan(E);
    IBoundControl& C = *E.Control;
    using S = IBoundControl::Soort;
    switch (C.ControlSoort()) {
        case S::CalcLabel:
        case S::RadioGroup:
            C.SetWaarde(W);
            break;
        case S::KolomGrid:
            MetTijdelijkAan(C, [&] { C.ZetWaarde(E.Kolom, E.Rij, W); });
            break;
        case S::CheckBox:
        case S::Memo:
        case S::ComboBox:
            MetTijdelijkAan(C, [&] { C.SetWaarde(W); });
            break;
        case S::Anders:
            break;
    }
}

// Whether the entry is the binding of Control's cell that reports ItemNr. A grid numbers its cells from its
// current offset, so an entry left from an earlier binding of the same grid no longer answers for the cell.
bool HoortBij(const TTransClass& E, Int32 ItemNr, const IBoundControl& Control) {
    if (E.ItemNr != ItemNr || E.Control != &Control) return false;
    // Grids are asked again for the cell's number, because setting a new offset changes the
    // numbers while older entries keep the ItemNr they were given.
    return IsNietGrid(Control) || Control.ItemNummer(E.Kolom, E.Rij) == ItemNr;
}

// The position of the binding of Control that reports ItemNr, 0 when none. The entry at position ItemNr is
// taken only when it is that binding: the cells of a card row added after later controls were bound carry
// the numbers of those controls' positions.
Int32 ZoekPositie(TVarList& L, Int32 ItemNr, const IBoundControl& Control) {
    const Int32 N = L.AantalInGebruik();
    if (ItemNr < 1) return 0;
    // For a control bound with KoppelMetPositie the item number is its position, so the first look
    // usually settles it. The scan below serves the grid cells whose number and position differ.
    // Position 0 is the placeholder, which frees 0 to mean not found.
    if (ItemNr < N && HoortBij(L.Entry(ItemNr), ItemNr, Control)) return ItemNr;
    for (Int32 P = 1; P < N; ++P)
        if (HoortBij(L.Entry(P), ItemNr, Control)) return P;
    return 0;
}

// Stores the value read when it differs from the variable; true when the variable changed.
bool SlaOp(TTransClass& E, const TVeldWaarde& W) {
    if (IsTekstSoort(W.Soort)) {
        auto* T = std::get_if<TekstVariabele>(&E.Variabele);
        if (!T) return false;
        // The comparison uses the cut text, so a longer entry that differs only beyond the
        // capacity is no change. The label of the value read decides the branch; if the variable
        // has another form nothing is stored.
        const AnsiString Nieuw = Gekapt(W.Tekst, T->Capaciteit);
        if (*T->Adres == Nieuw) return false;
        *T->Adres = Nieuw;
        return true;
    }
    if (IsIntSoort(W.Soort)) {
        auto* I = std::get_if<Int32*>(&E.Variabele);
        if (!I || **I == W.IntWaarde) return false;
        **I = W.IntWaarde;
        return true;
    }
    if (IsExtVariabele(W.Soort)) {
        auto* X = std::get_if<long double*>(&E.Variabele);
        // Reals are compared with IsGelijk instead of ==, so a value that it takes as equal does
        // not mark the return as changed.
        if (!X || IsGelijk(**X, W.ExtWaarde)) return false;
        **X = W.ExtWaarde;
        return true;
    }
    if (IsInt64Soort(W.Soort)) {
        auto* L = std::get_if<std::int64_t*>(&E.Variabele);
        if (!L || **L == W.Int64Waarde) return false;
        **L = W.Int64Waarde;
        return true;
    }
    return false;
}

// Uses the list without a test, so binding needs a list to be installed; after ZetVarList with a
// null pointer no Koppel function may be called.
Int32 VolgendePositie() { return VarList()->AantalInGebruik(); }

// A control other than a grid takes its list position as item number and is told it.
TTransClass& KoppelMetPositie(IBoundControl& C, TvalType Soort, TVariabele Var) {
    // The position is read before Toevoegen raises the count, and Toevoegen fills exactly that
    // place, so item number and list position are the same for these controls.
    const Int32 Positie = VolgendePositie();
    C.SetItemNr(Positie);
    return VarList()->Toevoegen(Soort, std::move(Var), &C, Positie, 0, 0);
}

void KoppelCel(Int32 Kolom, Int32 Rij, IBoundControl& Grid, TVariabele Var) {
    // Cell (0, 0) must be bound before the other cells of its grid: it sets the offset from which
    // ItemNummer counts, and the call below already asks for a number.
    if (Kolom == 0 && Rij == 0) Grid.SetItemOffset(VolgendePositie());
    VarList()->Toevoegen(Grid.GetValidatie(Kolom), std::move(Var), &Grid, Grid.ItemNummer(Kolom, Rij), Kolom, Rij);
}

}  // namespace

IBoundControl::~IBoundControl() {
    // Controls can be destroyed after the list at the end of the run. The flag has to be tested
    // first, because VarList() would read a pointer whose lifetime is over.
    if (lijstVernietigd) return;
    if (TVarList* L = VarList()) L->VergeetControl(this);
}

TVarList::~TVarList() {
    // Only the list that is installed at that moment sets the flag. A list that was swapped out
    // with ZetVarList can be destroyed without cutting later controls off from the current one.
    if (lijst().get() == this) lijstVernietigd = true;
}

void TVarList::VergeetControl(const IBoundControl* Control) {
    // Goes through all entries, also those beyond the count that wait for reuse. The entry stays
    // in place without its control, so the positions of the others do not move.
    for (auto& E : entries_)
        if (E->Control == Control) E->Control = nullptr;
    if (laatste_.Control == Control) laatste_ = {};
}

void TVarList::OnthoudOpslag(Int32 Positie, TOudeWaarde Oud, bool GewijzigdVoor) {
    // Holds one store only; each new one replaces the last. Gewijzigd is kept as it was before the
    // store so that undoing the first change also clears the mark.
    laatste_ = {Positie, entries_.at(static_cast<std::size_t>(Positie))->Control, std::move(Oud), GewijzigdVoor};
}

bool TVarList::HerstelLaatsteOpslag() {
    // The record is taken out at once, so a second call finds nothing and returns false. The
    // position must still belong to the same control, or the old value would go into another
    // variable. The control itself is not redrawn here.
    const TLaatsteOpslag L = std::exchange(laatste_, {});
    if (L.Positie < 1 || L.Positie >= aantalInGebruik_) return false;
    TTransClass& E = *entries_[static_cast<std::size_t>(L.Positie)];
    if (!E.Control || E.Control != L.Control) return false;
    ZetInhoud(E.Variabele, L.Oud);
    Gewijzigd = L.GewijzigdVoor;
    return true;
}

TInhoud TVarList::Inhoud(Int32 Positie) const {
    if (Positie < 1 || Positie >= aantalInGebruik_) return {};
    return InhoudVan(entries_[static_cast<std::size_t>(Positie)]->Variabele);
}

const void* TVarList::Adres(Int32 Positie) const {
    if (Positie < 1 || Positie >= aantalInGebruik_) return nullptr;
    return std::visit(
        [](const auto& V) -> const void* {
            using T = std::decay_t<decltype(V)>;
            if constexpr (std::is_same_v<T, TekstVariabele>) return V.Adres;
            else if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
            else return V;
        },
        entries_[static_cast<std::size_t>(Positie)]->Variabele);
}

bool TVarList::ZetTerug(Int32 Positie, const void* VarAdres, const TInhoud& Inhoud) {
    // The address proves that the position still binds the same variable after the list was
    // refilled. A null address is refused first, since a binding without a variable also gives
    // null and would seem to match.
    if (!VarAdres || Adres(Positie) != VarAdres) return false;
    TTransClass& E = *entries_[static_cast<std::size_t>(Positie)];
    // A binding whose control went (a dialog closed) may name a variable that went with it.
    if (!E.Control) return false;
    ZetInhoud(E.Variabele, Inhoud);
    ToonEntry(E);
    return true;
}

TVarList::TVarList() {
    // Because place 0 is always taken, real bindings start at 1 and the loops here can start there
    // too.
    entries_.push_back(std::make_unique<TTransClass>());  // entry 0: the permanent placeholder
    Leegmaken();
}

void TVarList::Leegmaken() {
    // Entries stay allocated for reuse and only the count goes back. The remembered store and the
    // undo data are dropped along with it, because the positions will soon stand for other
    // bindings.
    aantalInGebruik_ = 1;
    laatste_ = {};
    if (undo_) undo_->Leegmaken();
}

TTransClass& TVarList::Toevoegen(TvalType Soort, TVariabele Variabele, IBoundControl* Control, Int32 ItemNr,
                                 Int32 Kolom, Int32 Rij) {
    // An entry left from an earlier filling is used again, so every field has to be set below, or
    // an old value would show through. Entries are held by pointer, so a reference to one stays
    // good when the vector grows.
    if (static_cast<std::size_t>(aantalInGebruik_) >= entries_.size()) entries_.push_back(std::make_unique<TTransClass>());
    TTransClass& E = *entries_[static_cast<std::size_t>(aantalInGebruik_)];
    E.HeeftVariabele = !std::holds_alternative<std::monostate>(Variabele);
    E.Soort = Soort;
    E.Variabele = std::move(Variabele);
    E.Control = Control;
    E.ItemNr = ItemNr;
    E.Kolom = Kolom;
    E.Rij = Rij;
    // A reused entry of a dialog's own choice is a field of the return again: a change marks it modified.
    E.EigenKeuze = false;
    // Keeps the contents at the moment of binding, so the variable must have its starting value
    // before it is bound.
    E.Begin = InhoudVan(E.Variabele);
    ++aantalInGebruik_;
    return E;
}

IBoundControl* TVarList::EersteFocusControl() const {
    for (Int32 P = 1; P < aantalInGebruik_; ++P)
        if (auto* C = entries_[static_cast<std::size_t>(P)]->Control; C && C->IsWindowed() && C->KanFocus()) return C;
    return nullptr;
}

IBoundControl* TVarList::LaatsteFocusControl() const {
    for (Int32 P = aantalInGebruik_ - 1; P >= 1; --P)
        if (auto* C = entries_[static_cast<std::size_t>(P)]->Control; C && C->IsWindowed() && C->KanFocus()) return C;
    return nullptr;
}

void TVarList::ZetTabVolgorde() {
    Int32 Positie = 0;
    for (Int32 P = 1; P < aantalInGebruik_; ++P) {
        const TTransClass& E = *entries_[static_cast<std::size_t>(P)];
        if (!E.Control || !E.Control->IsWindowed()) continue;
        // A grid has an entry for every cell but is a single stop for the Tab key, so only its
        // cell (0, 0) gives it a number. Positions run on from 0 without gaps.
        if (!IsNietGrid(*E.Control) && !(E.Kolom == 0 && E.Rij == 0)) continue;
        E.Control->SetTabPositie(Positie++);
    }
}

TVarList* VarList() { return lijst().get(); }

std::unique_ptr<TVarList> ZetVarList(std::unique_ptr<TVarList> Lijst) {
    // The caller becomes owner of the former list and can put it back with a second call. A null
    // pointer may be installed; ToonWaarden and WaardeGewijzigd then do nothing.
    std::swap(lijst(), Lijst);
    return Lijst;
}

bool WaardenTonen() { return tonen; }

void KoppelGridCelTekst(Int32 Kolom, Int32 Rij, IBoundControl& Grid, Int32 Lengte, AnsiString& S) {
    KoppelCel(Kolom, Rij, Grid, TekstVariabele{&S, Lengte});
}
void KoppelGridCelGetal(Int32 Kolom, Int32 Rij, IBoundControl& Grid, Int32& I) { KoppelCel(Kolom, Rij, Grid, &I); }
void KoppelGridCelExtended(Int32 Kolom, Int32 Rij, IBoundControl& Grid, long double& E) {
    KoppelCel(Kolom, Rij, Grid, &E);
}
void KoppelRadioGroupTekst(IBoundControl& C, AnsiString& S) { KoppelMetPositie(C, val1KarStr, TekstVariabele{&S, 1}); }
void KoppelRadioGroupGetal(IBoundControl& C, Int32& I) { KoppelMetPositie(C, valInt, &I); }
void KoppelRadioGroupExtTekst(IBoundControl& C, AnsiString& S) { KoppelRadioGroupTekst(C, S); }
void KoppelRadioGroupExtGetal(IBoundControl& C, Int32& I) { KoppelRadioGroupGetal(C, I); }
void KoppelCheckBoxTekst(IBoundControl& C, AnsiString& S) { KoppelMetPositie(C, val1KarStr, TekstVariabele{&S, 1}); }
void KoppelCheckBoxEigenKeuze(IBoundControl& C, AnsiString& S) {
    // The mark is set after binding because Toevoegen clears it. A change of such a box is stored
    // and reported like any other but leaves Gewijzigd alone.
    KoppelMetPositie(C, val1KarStr, TekstVariabele{&S, 1}).EigenKeuze = true;
}
void KoppelCheckBoxGetal(IBoundControl& C, Int32& I) { KoppelMetPositie(C, valInt, &I); }
void KoppelCalcLabelGetal(IBoundControl& C, Int32& I) { KoppelMetPositie(C, C.HetType(), &I); }
void KoppelCalcLabelExtended(IBoundControl& C, long double& E) { KoppelMetPositie(C, C.HetType(), &E); }
void KoppelCalcLabelTekst(IBoundControl& C, Int32 Lengte, AnsiString& S) {
    KoppelMetPositie(C, C.HetType(), TekstVariabele{&S, Lengte});
}
void KoppelComboBoxGetal(IBoundControl& C, Int32& I) { KoppelMetPositie(C, C.HetType(), &I); }
void KoppelComboBoxTekst(IBoundControl& C, Int32 Lengte, AnsiString& S) {
    KoppelMetPositie(C, C.HetType(), TekstVariabele{&S, Lengte});
}
// Binds the control without a variable: it takes part in the focus search and the tab order, but
// has no value to show or store. It is not told its number either.
void KoppelControl(IBoundControl& C) { VarList()->Toevoegen(valInt, {}, &C, VolgendePositie(), 0, 0); }

void ToonWaarden(bool /*Alles*/) {
    TVarList* L = VarList();
    if (!L) return;
    tonen = true;
    try {
        for (Int32 P = 1; P < L->AantalInGebruik(); ++P) ToonEntry(L->Entry(P));
    } catch (...) {
        // The flag must also go off when a control throws, or every later change by the user would
        // be ignored.
        tonen = false;
        throw;
    }
    tonen = false;
}

void WaardeGewijzigd(Int32 ItemNr, IBoundControl* Control) {
    // Comes before the tests, so even a report that is ignored below counts the field as accepted
    // again after FocusOpFoutiefVeld refused it.
    WaardeGeaccepteerd = true;
    TVarList* L = VarList();
    if (tonen || ItemNr >= GeenItemOpzoeken || !L) return;
    if (!Control) return;
    const Int32 Positie = ZoekPositie(*L, ItemNr, *Control);
    if (!Positie) return;
    TTransClass* E = &L->Entry(Positie);
    if (!Control->Enabled()) return;
    TVeldWaarde W;
    using S = IBoundControl::Soort;
    switch (Control->ControlSoort()) {
        case S::KolomGrid: W = Control->LeesWaarde(E->Kolom, E->Rij); break;
        case S::RadioGroup:
        case S::CheckBox:
        case S::ComboBox:
        case S::Memo: W = Control->GetWaarde(); break;
        default: return;
    }
    // Both the flag and the old contents have to be read before SlaOp overwrites the variable;
    // OnthoudOpslag hands them to HerstelLaatsteOpslag.
    const bool GewijzigdVoor = Gewijzigd;
    TVarList::TOudeWaarde Oud = InhoudVan(E->Variabele);
    if (!SlaOp(*E, W)) return;
    L->OnthoudOpslag(Positie, std::move(Oud), GewijzigdVoor);
    if (!E->EigenKeuze) Gewijzigd = true;
    BijwerkenNodig = true;
    // Comes last because the form handles the message before this call returns: by then the value,
    // the flags and the record for undoing must be in place.
    MeldWijziging(static_cast<std::uint16_t>(E->ItemNr));
}

void FocusOpFoutiefVeld(IBoundControl& Grid, const TGridBericht& Bericht) {
    if (tonen || !Grid.KanFocus() || Bericht.WParam == static_cast<std::uintptr_t>(std::numeric_limits<Int32>::max()))
        return;
    // Set before the lookup, so the field counts as refused even when its cell is not found and
    // the focus stays where it is.
    WaardeGeaccepteerd = false;
    TVarList* L = VarList();
    if (!L) return;
    const Int32 Positie = ZoekPositie(*L, rt::msg::cellItem(Bericht.LParam), Grid);
    if (!Positie) return;
    const TTransClass& E = L->Entry(Positie);
    // The number alone is not enough: column and row packed in the message must name the same cell
    // as the entry, otherwise the focus is left alone.
    if (E.Kolom != rt::msg::cellColumn(Bericht.LParam) || E.Rij != rt::msg::cellRow(Bericht.LParam)) return;
    Grid.ZetFocus();
    Grid.PostBericht(rt::msg::GoToCell, Bericht.WParam, Bericht.LParam);
}
