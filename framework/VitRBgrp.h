#pragma once
// The radio group of the screens and dialogs: one choice of a few, each identified by one character, its
// key character (the character after the first "&" of the item, else its first character). The variable
// behind the group holds that character, a character of ReturnedChars in its place, or an integer. The
// group draws no caption and no frame, lays out its own buttons in one of four arrangements and has its own
// keys: the arrows and Tab carry the cursor out of the group as through one long form, the key characters
// choose. It takes part in the binding list and honours the screens' read-only state.
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/VitControlBoom.h"
#include "platform/qt/Keys.h"

class TVitCustomRadioGroup;

enum TSoortGroep : std::uint8_t { sgJaNee, sgNeeJa, sgManVrouw, sgGeen };
// The older names of the kinds, stored as the kinds themselves.
inline constexpr TSoortGroep JaNee = sgJaNee, NeeJa = sgNeeJa, ManVrouw = sgManVrouw, geen = sgGeen;

enum TArrangement : std::uint8_t { baHorizontal, baVertical, baTwoCols, baThreeCols };

using TDataModifyEvent = std::function<void(QObject* Sender)>;

// One button of a group; made and freed by the group only.
class TGroupButton : public QRadioButton {
public:
    explicit TGroupButton(TVitCustomRadioGroup* Groep);
    ~TGroupButton() override;
    TVitCustomRadioGroup* Groep() const { return groep_; }

protected:
    // A click by mouse or keyboard selects the button's item through the group.
    void nextCheckState() override;

private:
    friend class TVitCustomRadioGroup;
    TVitCustomRadioGroup* groep_;
};

class TVitCustomRadioGroup : public QWidget, public IBoundControl, public IVitControlBoom {
public:
    explicit TVitCustomRadioGroup(QWidget* Parent = nullptr);
    ~TVitCustomRadioGroup() override;

    // ---- the items and the choice
    const std::vector<AnsiString>& Items() const { return items_; }
    // Assigning the list rebuilds the buttons and fits the group around them.
    void SetItems(std::vector<AnsiString> Items);
    void VoegItemToe(const AnsiString& Item);
    void WisItems();
    // One item's text (the key characters follow).
    void ZetItem(Int32 Index, const AnsiString& Tekst);

    Int32 ItemIndex() const { return itemIndex_; }
    void SetItemIndex(Int32 Waarde);
    // Selects without the change report.
    void SetItemIndexStil(Int32 Waarde);
    AnsiString SelectedCh() const;
    void SetSelectedCh(const AnsiString& Tekst);
    const AnsiString& EnabledChars() const { return enabledChars_; }
    void SetEnabledChars(const AnsiString& Tekens);
    const AnsiString& ReturnedChars() const { return returnedChars_; }
    void SetReturnedChars(const AnsiString& Tekens);
    TSoortGroep Soortgroep() const { return soortgroep_; }
    void SetSoortgroep(TSoortGroep Soort);
    // The item of a character: the last item with that key character (letters folded), -1 when none.
    Int32 ZoekKeuzeTeken(char Teken) const;
    // The key character of an item, 0 for one outside the table.
    char KeuzeTeken(Int32 Index) const;

    Int32 ItemNr() const { return itemNr_; }
    bool MustBeSelected = false;
    Int32 ZerobasedOffset = 0;

    // ---- layout
    TArrangement Arrangement() const { return arrangement_; }
    void SetArrangement(TArrangement A);
    Int32 GapHorz() const { return gapHorz_; }
    void SetGapHorz(Int32 Gap);
    Int32 GapVert() const { return gapVert_; }
    void SetGapVert(Int32 Gap);
    // A command: writing either value fits the group around its buttons; it always reads false.
    bool BestFit() const { return false; }
    void SetBestFit(bool);
    bool WithShiftKey = false;
    bool OldHorzSizingMethod = false;
    // Lays the buttons out; with Passend the group also takes the size of its buttons.
    void ArrangeButtons(bool Passend);

    // ---- look and state
    TColor BorderColor = 0x000000;
    bool StaatOpVitVlak() const { return staatOpVitVlak_; }
    void SetStaatOpVitVlak(bool Waarde);
    bool NegeerAlleenLezen() const { return negeerAlleenLezen_; }
    void SetNegeerAlleenLezen(bool Waarde);
    bool AlleenLezen() const { return alleenLezen_; }
    bool FocusKader() const { return focusKader_; }

    std::function<void()> OnClick;  // every change of the selection but those of a rebuild
    TDataModifyEvent OnDataModify;  // a change of a group that the binding list does not know

    // ---- the buttons
    Int32 AantalKnoppen() const { return static_cast<Int32>(knoppen_.size()); }
    TGroupButton* Knop(Int32 Index) const { return knoppen_.at(static_cast<std::size_t>(Index)); }

    // ---- the virtual operations, in slot order
    virtual void DataGewijzigd();
    virtual void KoppelVariabele(AnsiString& Variabele);
    virtual void OntkoppelVariabele();
    void SetWaarde(const TVeldWaarde& Waarde) override;
    TVeldWaarde GetWaarde() override;

    // ---- keys and focus (the key router calls them through the control's hooks)
    void KeyDown(vq::KeyInfo& K);
    void KeyPress(char& Teken);
    void DoEnter();
    void DoExit();
    // The after-loading step: the buttons are built and the group fits itself around them.
    void Loaded();

    // ---- the binding list's view
    Soort ControlSoort() const override { return Soort::RadioGroup; }
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool Aan) override { setEnabled(Aan); }
    bool KanFocus() const override;
    bool IsWindowed() const override { return true; }
    void SetTabPositie(Int32 Positie) override;
    void ZetFocus() override { setFocus(Qt::OtherFocusReason); }
    void SetItemNr(Int32 Nr) override { itemNr_ = Nr; }

    // ---- the control-tree walks
    bool HeeftAlleenLezen() const override { return true; }
    void ZetAlleenLezen(bool Staat) override;
    void VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) override;

protected:
    // The horizontal positions per item (the extended group publishes them).
    bool itemTabbed_ = false;
    std::vector<AnsiString> itemTabs_;
    void ZetItemTabbed(bool Waarde);
    void ZetItemTabs(std::vector<AnsiString> Tabs);

    void paintEvent(QPaintEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;
    void changeEvent(QEvent* E) override;
    void showEvent(QShowEvent* E) override;

private:
    friend class TGroupButton;
    void ItemsGewijzigd();
    void VernieuwKnoppen();
    void ZetKnoppenStatus();
    void KnopGeklikt();
    void KlikOpKnop(TGroupButton* Knop);
    void ZetGecheckt(Int32 Index, bool Aan);
    void VerlaatGroep(bool Vooruit);
    void Verplaats(bool Vooruit);
    bool KnopAan(Int32 Index) const;
    Int32 TabPositie(Int32 Index, Int32 X) const;

    std::vector<TGroupButton*> knoppen_;
    std::vector<AnsiString> items_;
    Int32 itemIndex_ = -1;
    bool leesDefinitie_ = true;  // until the after-loading step: items and layout wait
    bool knoppenBijwerken_ = false;
    bool binnenKeuze_ = false;
    bool binnenKlik_ = false;
    Int32 itemNr_ = 0;
    AnsiString* variabele_ = nullptr;
    bool focusKader_ = false;
    std::array<char, 16> keuzeTekens_{};
    AnsiString enabledChars_;
    AnsiString returnedChars_;
    TSoortGroep soortgroep_ = sgGeen;
    TvalType waardeSoort_ = val1KarStr;
    TArrangement arrangement_ = baHorizontal;
    Int32 gapHorz_ = 1, gapVert_ = 1;
    bool staatOpVitVlak_ = false;
    bool alleenLezen_ = false;
    bool negeerAlleenLezen_ = false;
    bool stil_ = false;
};

// The group the form definitions use.
class TVitRadioGroup : public TVitCustomRadioGroup {
public:
    using TVitCustomRadioGroup::TVitCustomRadioGroup;
};

// A group whose horizontal layout may place the items at given x positions.
class TVitRadioGroupExt : public TVitRadioGroup {
public:
    using TVitRadioGroup::TVitRadioGroup;
    bool ItemTabbed() const { return itemTabbed_; }
    void SetItemTabbed(bool Waarde) { ZetItemTabbed(Waarde); }
    const std::vector<AnsiString>& ItemTabs() const { return itemTabs_; }
    void SetItemTabs(std::vector<AnsiString> Tabs) { ZetItemTabs(std::move(Tabs)); }
};
