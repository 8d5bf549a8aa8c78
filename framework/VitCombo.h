#pragma once
// The combo box bound to a variable: a pick-one list whose items stand for a character, a text or an index
// (its edit part takes no typed characters; typing searches the items instead), or an edit field with a
// list of suggestions and an optional history. The binding list shows the variable in it and reads it back
// at each close of the list, when the box is left and when a form commits the field in use. It honours the
// screens' read-only state, has its own context menu with undo, and the arrow keys carry the cursor out of
// a closed box.
#include <QComboBox>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "foundation/ui/VitControlBoom.h"
#include "foundation/ui/VitForm.h"
#include "framework/AlleenLezenStaat.h"
#include "platform/qt/Keys.h"
#include "platform/rt/Exceptions.h"

class QAction;
class QMenu;

// A value of another kind than the box takes.
class EvalError : public rt::Exception {
    using rt::Exception::Exception;
};

// The type-ahead text that all combo boxes share, and the clock that times its characters (milliseconds;
// tests put their own in, an empty clock restores the real one).
AnsiString& ComboZoektekst();
void ZetComboKlok(std::function<std::int64_t()> Klok);

class TVitCustomComboBox : public QComboBox,
                           public IBoundControl,
                           public IInvoerAfsluiter,
                           public IVitControlBoom {
public:
    explicit TVitCustomComboBox(QWidget* Parent = nullptr);
    ~TVitCustomComboBox() override;

    // ---- properties; a write against their rules is corrected
    TvalType HetType() const override { return hetType_; }
    void SetHetType(TvalType Soort);
    // A pick-one list: the text can only be one of the items.
    bool AlleenLezen() const { return alleenLezen_; }
    void SetAlleenLezen(bool Waarde);
    bool MustBeSelected() const { return mustBeSelected_; }
    void SetMustBeSelected(bool Waarde);
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool Waarde);
    bool GeschiedenisOpslaan = false;
    bool NegeerAlleenLezen() const { return staat_.NegeerAlleenLezen(); }
    void SetNegeerAlleenLezen(bool Waarde) { staat_.SetNegeerAlleenLezen(Waarde); }
    // The screens' read-only state (not the pick-one property above).
    bool AlleenLezenStaat() const { return staat_.AlleenLezen(); }
    Int32 ItemNr() const { return itemNr_; }
    // Set by every change; cleared only when the return under the box goes (VergeetWaarde).
    bool Modified() const { return modified_; }
    Int32 IndexBijBinnenkomst() const { return indexBijBinnenkomst_; }

    std::function<void()> OnChange;  // the ordinary change handling

    // ---- the virtual operations, in slot order
    // Raises EvalError for a value of another kind than the box takes.
    void SetWaarde(const TVeldWaarde& Waarde) override;
    TVeldWaarde GetWaarde() override;

    // ---- the context menu's commands and whether they may run now
    QMenu* Menu() const { return menu_; }
    void OngedaanMaken();
    void Kopieer();
    void Plak();
    void Knip();
    bool KanOngedaanMaken() const;
    bool KanKopieren() const;
    bool KanPlakken() const;
    bool KanKnippen() const;

    // ---- keys (the key router calls them through the control's hooks; the open list hands its own on)
    void KeyDown(vq::KeyInfo& K);
    void KeyUp(vq::KeyInfo& K);
    void KeyPress(char& Teken);
    // Moves the mouse pointer out of the list's area, so that an opening list picks nothing under it.
    void VerplaatsMuis();

    // A form commits the field in use (a save, a page change, a function key): what the box shows is
    // reported as its leaving reports it, the focus staying in the box.
    void BeeindigInvoer() override;

    // ---- the binding list's view
    Soort ControlSoort() const override { return Soort::ComboBox; }
    void VergeetWaarde() override;
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool Aan) override { staat_.SetEnabled(Aan); }
    bool KanFocus() const override;
    bool IsWindowed() const override { return true; }
    void SetTabPositie(Int32 Positie) override;
    void ZetFocus() override { setFocus(Qt::OtherFocusReason); }
    void SetItemNr(Int32 Nr) override { itemNr_ = Nr; }

    // ---- the control-tree walks
    bool HeeftAlleenLezen() const override { return true; }
    void ZetAlleenLezen(bool Staat) override { staat_.ZetAlleenLezen(Staat); }
    void VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) override;

    void showPopup() override;
    bool LijstOpen() const;

protected:
    bool eventFilter(QObject* O, QEvent* E) override;
    void changeEvent(QEvent* E) override;
    void contextMenuEvent(QContextMenuEvent* E) override;

private:
    void Binnenkomen();
    void Verlaten();
    void LijstGesloten();
    void Meld();
    // An edit of the box (typed, picked, pasted, undone); MeldVerandering: the change handling alone.
    void Verander();
    void MeldVerandering();
    // The item the open list points at becomes the choice, and the list closes; the change is raised.
    void SluitLijstMetKeuze();
    void TabOfEnter(bool Terug);
    void TypVooruit(char Teken);
    void ZoekItem(const AnsiString& Tekst);
    void KiesUitgeklapt(Int32 Index);
    void BewaarGeschiedenis();
    bool WaardeGelijk(const AnsiString& A, const AnsiString& B) const;
    void PasInvoerAan();
    AnsiString EditTekst() const;

    TvalType hetType_ = valTekst;
    bool alleenLezen_ = true;
    bool mustBeSelected_ = false;
    bool caseSensitive_ = false;
    TAlleenLezenStaat staat_;
    QMenu* menu_ = nullptr;
    QAction *ongedaan_ = nullptr, *kopieer_ = nullptr, *plak_ = nullptr, *knip_ = nullptr;
    bool modified_ = false;
    Int32 indexBijBinnenkomst_ = -1;
    // The return under the box went: the value shown next is where the undo of a pick-one list returns to.
    bool undoNaTonen_ = false;
    Int32 undoIndex_ = -1;
    Int32 itemNr_ = 0;
    Int32 sluitIndex_ = -2;  // at the last close of the list; -2 before any
    AnsiString sluitTekst_;
    bool binnen_ = false;    // the box has had the focus, or was changed, since its last report
    bool open_ = false;      // the list is shown
    vq::ShiftState shift_ = 0;  // of the last key down, for the character that follows it
};

// The combo box the form definitions use.
class TVitComboBox : public TVitCustomComboBox {
public:
    using TVitCustomComboBox::TVitCustomComboBox;
};
