/*
 * Runs a group of radio buttons of which at most one is chosen, and places the buttons in a row or
 * in columns. Clicks, keys and incoming values choose through SetItemIndex, which moves the check
 * mark and the tab stop and then reports through DataGewijzigd unless told to be silent. A change
 * of items rebuilds the buttons and the key characters by which the keyboard and character values
 * are looked up. While leesDefinitie_ is set, items and choice are only stored; Loaded then builds
 * and arranges everything. Index -1 stands for no choice.
 */
#include "framework/VitRBgrp.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <limits>

#include "foundation/ui/VitForm.h"
#include "framework/Kleurtabel.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Exceptions.h"

namespace {

constexpr Int32 MaxTekens = 255;
constexpr Int32 TabelGrootte = 16;  // key characters: one per item

// Letters A to Z fold to lower case; every other character stays.
char Vouw(char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C; }

AnsiString Gevouwen(std::string_view S) {
    AnsiString R(S);
    for (char& C : R) C = Vouw(C);
    return R;
}

AnsiString GekaptTot255(const AnsiString& S) {
    return static_cast<Int32>(S.size()) > MaxTekens ? S.substr(0, MaxTekens) : S;
}

// The key character of an item: after its first "&", else its first character. An item without one (empty,
// or ending in its first "&") stops the rebuild.
char ItemSleutel(const AnsiString& Item) {
    // The character after the ampersand counts, so O&verig gives v and Ja gives j.
    const auto Amp = Item.find('&');
    const std::size_t I = Amp == AnsiString::npos ? 0 : Amp + 1;
    if (I >= Item.size()) throw rt::ERangeError();
    return Vouw(Item[I]);
}

// Sums of an index and an offset are made in 64 bits and cut to the Int32 range here, so
// 2147483647 plus 1 stays 2147483647.
Int32 Begrensd(std::int64_t W) {
    return static_cast<Int32>(std::clamp<std::int64_t>(W, std::numeric_limits<Int32>::min(),
                                                       std::numeric_limits<Int32>::max()));
}

bool IsPijl(int Key) {
    return Key == vq::vk::Left || Key == vq::vk::Right || Key == vq::vk::Up || Key == vq::vk::Down;
}

// The keys the group handles; a button hands them to the group.
bool IsGroepsToets(int Key) {
    return Key == vq::vk::Back || Key == vq::vk::Tab || Key == vq::vk::Return || Key == vq::vk::Delete || IsPijl(Key);
}

}  // namespace

// ---- TGroupButton

TGroupButton::TGroupButton(TVitCustomRadioGroup* Groep) : QRadioButton(Groep), groep_(Groep) {
    setAutoExclusive(false);  // the group keeps one choice itself
    hide();
    vq::setTabStop(this, false);
    groep_->knoppen_.push_back(this);
    auto& Hooks = vq::component(this).hooks;
    Hooks.dialogCode = [] { return vq::dlgc::WantArrows | vq::dlgc::WantTab; };
    Hooks.onKeyDown = [this](vq::KeyInfo& K) {
        if (!IsGroepsToets(K.key)) return;
        TVitCustomRadioGroup* G = groep_;
        G->setFocus(Qt::OtherFocusReason);
        G->KeyDown(K);
        if (IsPijl(K.key)) K.key = 0;  // never Qt's own arrow moves between buttons
    };
    Hooks.onKeyPress = [this](char& Teken) { groep_->KeyPress(Teken); };
}

TGroupButton::~TGroupButton() {
    // The hooks hold this pointer and must not run in a button that is being destroyed.
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
    auto& L = groep_->knoppen_;
    L.erase(std::remove(L.begin(), L.end(), this), L.end());
}

// Qt calls this on a click. It does not check the button itself, so the mark moves only when
// SetItemIndex accepts the choice.
void TGroupButton::nextCheckState() { groep_->KlikOpKnop(this); }

// ---- TVitCustomRadioGroup: creation

TVitCustomRadioGroup::TVitCustomRadioGroup(QWidget* Parent) : QWidget(Parent) {
    resize(width(), 18);
    setFocusPolicy(Qt::StrongFocus);
    vq::setTabStop(this, true);
    auto& Hooks = vq::component(this).hooks;
    Hooks.onEnter = [this] { DoEnter(); };
    Hooks.onExit = [this] { DoExit(); };
    Hooks.onKeyDown = [this](vq::KeyInfo& K) { KeyDown(K); };
    Hooks.onKeyPress = [this](char& Teken) { KeyPress(Teken); };
    Hooks.dialogCode = [] { return vq::dlgc::WantArrows | vq::dlgc::WantTab; };
    Hooks.onLoaded = [this] { Loaded(); };
    // The form's scaling (a smaller font on a small screen) scales the buttons' places by the font's ratio, but
    // their indicators keep their size: arranged anew, each caption keeps the room it needs.
    Hooks.onChangeScale = [this](int, int) { ArrangeButtons(true); };
}

TVitCustomRadioGroup::~TVitCustomRadioGroup() {
    // The buttons have to go here: ~QWidget would free them after knoppen_ is gone, and their
    // destructor still writes to that list.
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
    while (!knoppen_.empty()) delete knoppen_.back();  // each takes itself off the list
}

void TVitCustomRadioGroup::Loaded() {
    if (!leesDefinitie_) return;
    // Cleared first, because ArrangeButtons does nothing while it is set. A stored index was not
    // checked against the items, so index 2 with 2 items becomes no choice.
    leesDefinitie_ = false;
    if (itemIndex_ >= static_cast<Int32>(items_.size())) {
        itemIndex_ = -1;
        vq::setTabStop(this, true);
    }
    VernieuwKnoppen();
    ArrangeButtons(true);
}

void TVitCustomRadioGroup::showEvent(QShowEvent* E) {
    // A group made after its form was built gets its after-loading step when it first shows.
    if (leesDefinitie_) Loaded();
    QWidget::showEvent(E);
}

// ---- items and buttons

void TVitCustomRadioGroup::SetItems(std::vector<AnsiString> Items) {
    items_ = std::move(Items);
    ItemsGewijzigd();
    ArrangeButtons(true);
}

void TVitCustomRadioGroup::VoegItemToe(const AnsiString& Item) {
    items_.push_back(Item);
    ItemsGewijzigd();
}

void TVitCustomRadioGroup::WisItems() {
    items_.clear();
    ItemsGewijzigd();
}

void TVitCustomRadioGroup::ZetItem(Int32 Index, const AnsiString& Tekst) {
    items_.at(static_cast<std::size_t>(Index)) = Tekst;
    ItemsGewijzigd();
}

void TVitCustomRadioGroup::VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) {
    bool Anders = false;
    for (AnsiString& Item : items_) {
        AnsiString Nieuw = Vervang(Item);
        if (Nieuw != Item) {
            Item = std::move(Nieuw);
            Anders = true;
        }
    }
    if (Anders) ItemsGewijzigd();
}

// The items changed: the choice is kept by its character.
void TVitCustomRadioGroup::ItemsGewijzigd() {
    if (leesDefinitie_) return;
    // Read before the rebuild, while the key characters still belong to the old items. Without
    // ReturnedChars, a chosen Nee gives n, and new items Misschien, Ja, Nee find it again at index
    // 2, where the old index would be wrong.
    const AnsiString Keuze = SelectedCh();
    if (itemIndex_ >= 0 && itemIndex_ < AantalKnoppen()) ZetGecheckt(itemIndex_, false);
    // No choice during the rebuild, so VernieuwKnoppen does not check the button at the old index.
    // SetSelectedCh then starts from nothing, so a choice that is taken again is reported like a
    // new one.
    itemIndex_ = -1;
    vq::setTabStop(this, true);
    VernieuwKnoppen();
    SetSelectedCh(Keuze);
}

void TVitCustomRadioGroup::VernieuwKnoppen() {
    const Int32 N = static_cast<Int32>(items_.size());
    while (AantalKnoppen() < N) {
        auto* K = new TGroupButton(this);  // the group's Qt child; the group frees it
        K->setEnabled(isEnabled() && !alleenLezen_);
    }
    while (AantalKnoppen() > N) delete knoppen_.back();
    // enabledChars_ starts again with the keys of all items, so a narrower set given to
    // SetEnabledChars has to be given again after a rebuild.
    keuzeTekens_.fill(0);
    enabledChars_.clear();
    for (Int32 I = 0; I < N; ++I) {
        const AnsiString& Item = items_[static_cast<std::size_t>(I)];
        Knop(I)->setText(vq::qs(Item));
        const char Teken = ItemSleutel(Item);
        // The key table has 16 places; a 17th item stops the rebuild here.
        if (I >= TabelGrootte) throw rt::ERangeError();
        keuzeTekens_[static_cast<std::size_t>(I)] = Teken;
        enabledChars_ += Teken;
    }
    if (itemIndex_ >= 0 && itemIndex_ < N) {
        knoppenBijwerken_ = true;
        ZetGecheckt(itemIndex_, true);
        knoppenBijwerken_ = false;
    }
    ArrangeButtons(false);
}

char TVitCustomRadioGroup::KeuzeTeken(Int32 Index) const {
    if (Index < 0 || Index >= std::min<Int32>(AantalKnoppen(), TabelGrootte)) return 0;
    return keuzeTekens_[static_cast<std::size_t>(Index)];
}

Int32 TVitCustomRadioGroup::ZoekKeuzeTeken(char Teken) const {
    const char C = Vouw(Teken);
    if (C == 0) return -1;
    // Searched from the end: of two items with the same key, such as Ja and Jawel, j finds the
    // last.
    for (Int32 I = std::min<Int32>(static_cast<Int32>(items_.size()), TabelGrootte) - 1; I >= 0; --I)
        if (KeuzeTeken(I) == C) return I;
    return -1;
}

bool TVitCustomRadioGroup::KnopAan(Int32 Index) const {
    // WA_ForceDisabled tells whether the button itself was disabled; isEnabled() would also be
    // false for each button of a disabled group.
    return Index >= 0 && Index < AantalKnoppen() && !Knop(Index)->testAttribute(Qt::WA_ForceDisabled);
}

void TVitCustomRadioGroup::ZetGecheckt(Int32 Index, bool Aan) {
    TGroupButton* K = Knop(Index);
    K->setChecked(Aan);
    vq::setTabStop(K, Aan);  // the checked button is the group's tab stop
    if (Aan) KnopGeklikt();
}

void TVitCustomRadioGroup::KnopGeklikt() {
    if (knoppenBijwerken_) return;
    if (OnClick) OnClick();
}

void TVitCustomRadioGroup::KlikOpKnop(TGroupButton* Knop) {
    if (binnenKlik_) return;
    const auto It = std::find(knoppen_.begin(), knoppen_.end(), Knop);
    if (It == knoppen_.end()) return;
    binnenKlik_ = true;
    // An exception must not travel through Qt's event handling, so it goes to the program's
    // handler, and binnenKlik_ is still cleared.
    try {
        SetItemIndex(static_cast<Int32>(It - knoppen_.begin()));
    } catch (...) {
        vq::handleException(std::current_exception());
    }
    binnenKlik_ = false;
}

// ---- the choice

void TVitCustomRadioGroup::SetItemIndex(Int32 Waarde) {
    if (leesDefinitie_) {
        itemIndex_ = Waarde;
        vq::setTabStop(this, Waarde == -1);
        return;
    }
    // DoEnter reads this flag to pass over focus changes while a choice is being made; the
    // destructor clears it on every way out.
    struct Binnen {
        bool& B;
        explicit Binnen(bool& V) : B(V) { B = true; }
        ~Binnen() { B = false; }
    } binnen{binnenKeuze_};
    const Int32 N = AantalKnoppen();
    // With 3 items, 7 becomes 2 and -5 becomes -1, or 0 when MustBeSelected is set; without
    // buttons everything ends at -1. A disabled button is refused and the present choice stays,
    // with no report.
    if (Waarde < -1) Waarde = -1;
    if (Waarde == -1 && MustBeSelected) Waarde = 0;
    if (Waarde >= N) Waarde = N - 1;
    if (Waarde == itemIndex_ || !(Waarde == -1 || KnopAan(Waarde))) return;
    if (itemIndex_ >= 0 && itemIndex_ < N) ZetGecheckt(itemIndex_, false);
    // Stored before ZetGecheckt raises OnClick, so the handler finds the new index. The bound
    // value follows after it, in DataGewijzigd.
    itemIndex_ = Waarde;
    if (Waarde == -1) {
        vq::setTabStop(this, true);
    } else {
        vq::setTabStop(this, false);
        ZetGecheckt(Waarde, true);
    }
    if (!stil_) DataGewijzigd();
}

// Holds back DataGewijzigd only; OnClick is still raised. The former state is put back, not false,
// so that a silent call within another leaves the outer one silent.
void TVitCustomRadioGroup::SetItemIndexStil(Int32 Waarde) {
    const bool Was = std::exchange(stil_, true);
    try {
        SetItemIndex(Waarde);
    } catch (...) {
        stil_ = Was;
        throw;
    }
    stil_ = Was;
}

// Nothing chosen gives an empty text. With ReturnedChars 12 the first items give 1 and 2, and a
// third item Geen gives g.
AnsiString TVitCustomRadioGroup::SelectedCh() const {
    if (itemIndex_ < 0) return {};
    // An item beyond the end of ReturnedChars stands for its own key character.
    if (itemIndex_ < static_cast<Int32>(returnedChars_.size()))
        return AnsiString(1, returnedChars_[static_cast<std::size_t>(itemIndex_)]);
    const char C = KeuzeTeken(itemIndex_);
    return C ? AnsiString(1, C) : AnsiString();
}

void TVitCustomRadioGroup::SetSelectedCh(const AnsiString& Tekst) {
    if (Tekst.empty()) {
        SetItemIndex(-1);
        return;
    }
    if (returnedChars_.empty()) {
        SetItemIndex(ZoekKeuzeTeken(Tekst[0]));
        return;
    }
    // The text is looked up as it stands, upper and lower case apart, and its position is the
    // index: N in JN gives 1.
    const auto P = returnedChars_.find(Tekst);
    if (P != AnsiString::npos) {
        SetItemIndex(static_cast<Int32>(P));
        return;
    }
    // The counterpart of SelectedCh: only items beyond ReturnedChars answer to their own key. If
    // none does, the choice is cleared.
    const char C = Vouw(Tekst[0]);
    const Int32 Eind = std::min<Int32>(static_cast<Int32>(items_.size()), TabelGrootte);
    for (Int32 I = Eind - 1; C && I >= static_cast<Int32>(returnedChars_.size()); --I)
        if (KeuzeTeken(I) == C) {
            SetItemIndex(I);
            return;
        }
    SetItemIndex(-1);
}

void TVitCustomRadioGroup::SetEnabledChars(const AnsiString& Tekens) {
    if (!isEnabled()) return;
    enabledChars_ = Gevouwen(GekaptTot255(Tekens));
    ZetKnoppenStatus();
}

void TVitCustomRadioGroup::SetReturnedChars(const AnsiString& Tekens) { returnedChars_ = GekaptTot255(Tekens); }

// Sets each button from the group's state, the read-only state and its key character. A disabled
// or read-only group turns its buttons off but keeps the choice; only a key that is no longer
// enabled clears it.
void TVitCustomRadioGroup::ZetKnoppenStatus() {
    bool Anders = false;
    for (Int32 I = 0; I < AantalKnoppen(); ++I) {
        bool Aan = false;
        if (!alleenLezen_ && isEnabled()) {
            const char C = KeuzeTeken(I);
            Aan = C != 0 && enabledChars_.find(C) != AnsiString::npos;
            if (!Aan && I == itemIndex_) {
                // The chosen item may no longer be chosen: cleared without a report.
                ZetGecheckt(I, false);
                itemIndex_ = -1;
                vq::setTabStop(this, true);
                // Button 0 has been set earlier in this loop, so KnopAan(0) gives its new state.
                if (MustBeSelected && I != 0 && KnopAan(0)) SetItemIndexStil(0);
            }
        }
        if (KnopAan(I) != Aan) {
            Knop(I)->setEnabled(Aan);
            Anders = true;
        }
    }
    if (Anders) update();
}

void TVitCustomRadioGroup::SetSoortgroep(TSoortGroep Soort) {
    soortgroep_ = Soort;
    if (Soort == sgGeen) return;
    WisItems();
    resize(120, height());
    switch (Soort) {
        case sgJaNee:
            VoegItemToe("Ja");
            VoegItemToe("Nee");
            break;
        case sgNeeJa:
            VoegItemToe("Nee");
            VoegItemToe("Ja");
            break;
        case sgManVrouw:
            VoegItemToe("Man");
            VoegItemToe("Vrouw");
            break;
        case sgGeen: break;
    }
}

// ---- values

void TVitCustomRadioGroup::DataGewijzigd() {
    // With an item number the change goes to WaardeGewijzigd, and neither the variable nor
    // OnDataModify is used.
    if (itemNr_ != 0) {
        WaardeGewijzigd(itemNr_, this);
        return;
    }
    if (variabele_) *variabele_ = SelectedCh();
    if (OnDataModify) OnDataModify(this);
}

// Keeps a pointer to the caller's variable, which must stay alive until OntkoppelVariabele or the
// group's end. Its content sets the choice; without an item number a changed choice is written
// back as SelectedCh gives it, so J can become j.
void TVitCustomRadioGroup::KoppelVariabele(AnsiString& Variabele) {
    variabele_ = &Variabele;
    SetSelectedCh(Variabele);
}

void TVitCustomRadioGroup::OntkoppelVariabele() { variabele_ = nullptr; }

void TVitCustomRadioGroup::SetWaarde(const TVeldWaarde& Waarde) {
    // SetItemIndex refuses a disabled button, so all are enabled while the value is set; this lets
    // a read-only group show a value too. ZetKnoppenStatus restores the limits, also after an
    // exception.
    for (TGroupButton* K : knoppen_) K->setEnabled(true);
    try {
        if (Waarde.Soort == val1KarStr || Waarde.Soort == valJN)
            SetSelectedCh(Waarde.Tekst);
        else if (Waarde.Soort == valInt)
            SetItemIndex(Begrensd(std::int64_t{Waarde.IntWaarde} - ZerobasedOffset));
    } catch (...) {
        ZetKnoppenStatus();
        waardeSoort_ = Waarde.Soort;
        throw;
    }
    // A value whose choice may not be chosen ends with no selection.
    ZetKnoppenStatus();
    waardeSoort_ = Waarde.Soort;
}

TVeldWaarde TVitCustomRadioGroup::GetWaarde() {
    TVeldWaarde W;
    if (waardeSoort_ == valInt) {
        // With an offset of 1, value 3 chooses index 2 in SetWaarde and comes back here as 3; no
        // choice gives 0.
        W.Soort = valInt;
        W.IntWaarde = Begrensd(std::int64_t{itemIndex_} + ZerobasedOffset);
        return W;
    }
    W.Soort = (soortgroep_ == sgJaNee || soortgroep_ == sgNeeJa) ? valJN : val1KarStr;
    W.Tekst = Gevouwen(SelectedCh());
    return W;
}

// ---- state and look

void TVitCustomRadioGroup::ZetAlleenLezen(bool Staat) {
    if (negeerAlleenLezen_ || Staat == alleenLezen_) return;
    alleenLezen_ = Staat;
    ZetKnoppenStatus();
    update();
}

void TVitCustomRadioGroup::SetNegeerAlleenLezen(bool Waarde) {
    // Lifted before the flag is set, as ZetAlleenLezen does nothing once it is on.
    if (Waarde) ZetAlleenLezen(false);
    negeerAlleenLezen_ = Waarde;
}

void TVitCustomRadioGroup::SetStaatOpVitVlak(bool Waarde) {
    if (Waarde == staatOpVitVlak_) return;
    staatOpVitVlak_ = Waarde;
    ZetOpVitVlak(this, Waarde);
}

bool TVitCustomRadioGroup::KanFocus() const { return vq::canFocus(this); }

void TVitCustomRadioGroup::SetTabPositie(Int32 Positie) { vq::setTabOrder(this, Positie); }

void TVitCustomRadioGroup::changeEvent(QEvent* E) {
    QWidget::changeEvent(E);
    if (E->type() == QEvent::EnabledChange) ZetKnoppenStatus();
    else if (E->type() == QEvent::FontChange) ArrangeButtons(true);
}

void TVitCustomRadioGroup::paintEvent(QPaintEvent*) {
    if (alleenLezen_ || !isEnabled() || !focusKader_) return;
    QPainter P(this);
    P.setPen(vq::toQColor(BorderColor));
    P.drawRect(0, 0, width() - 1, height() - 1);
}

// ---- keys and focus

void TVitCustomRadioGroup::KeyDown(vq::KeyInfo& K) {
    using namespace vq;
    // With Shift, Ctrl or Alt held, a group that is not vertical leaves the key unhandled and
    // still set.
    if ((K.shift & (shift::Shift | shift::Ctrl | shift::Alt)) && arrangement_ != baVertical) return;
    if (!IsGroepsToets(K.key)) return;
    int Key = K.key;
    // Up and Down normally leave the group; with Ctrl in a vertical group they move the choice, as
    // Left and Right do.
    if (WithShiftKey && (K.shift & shift::Ctrl)) {
        if (Key == vk::Down) Key = vk::Right;
        else if (Key == vk::Up) Key = vk::Left;
    }
    switch (Key) {
        case vk::Back:
        case vk::Delete:
            // A read-only group keeps its choice: the keys would store an empty one.
            if (!alleenLezen_) SetSelectedCh({});
            setFocus(Qt::OtherFocusReason);
            return;
        case vk::Tab:
        case vk::Return: VerlaatGroep(!(K.shift & shift::Shift)); break;
        case vk::Down: VerlaatGroep(true); break;
        case vk::Up: VerlaatGroep(false); break;
        case vk::Left: Verplaats(false); break;
        case vk::Right: Verplaats(true); break;
        default: return;
    }
    K.key = 0;
}

// Left and Right: to the previous or next button, which takes the choice; with nothing chosen, to the last or
// first one that may be chosen.
void TVitCustomRadioGroup::Verplaats(bool Vooruit) {
    const Int32 N = AantalKnoppen();
    if (N == 0) return;
    if (itemIndex_ == -1) {
        Int32 I = Vooruit ? 0 : N - 1;
        while (I >= 0 && I < N && !KnopAan(I)) I += Vooruit ? 1 : -1;
        if (I < 0) I = 0;
        if (I >= N) I = N - 1;
        SetItemIndex(I);
        if (itemIndex_ >= 0 && vq::canFocus(Knop(itemIndex_))) Knop(itemIndex_)->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* Naar = vq::findNextControl(this, Knop(itemIndex_), Vooruit, false, true);
    auto* K = dynamic_cast<TGroupButton*>(Naar);
    if (!K || K->groep_ != this) return;
    K->setFocus(Qt::OtherFocusReason);
    KlikOpKnop(K);
}

void TVitCustomRadioGroup::VerlaatGroep(bool Vooruit) {
    // The checked button gives up its tab stop, so that the move goes out of the group and not
    // onto that button.
    for (TGroupButton* K : knoppen_) vq::setTabStop(K, false);
    vq::setTabStop(this, true);
    QWidget* Form = vq::parentForm(this);
    // Posted, so the move is made after this key has been handled; 0 is the next control, 1 the
    // previous.
    vq::postMessage(Form ? Form : window(), vq::msg::WM_NEXTDLGCTL, Vooruit ? 0 : 1, 0);
    // DoEnter takes any value but 0 as arrival by keyboard and sets it back to 0.
    LaatsteVerlaatRichting = Vooruit ? 1 : 2;
}

void TVitCustomRadioGroup::KeyPress(char& Teken) {
    const Int32 I = ZoekKeuzeTeken(Teken);
    if (I < 0 || !KnopAan(I)) return;
    SetItemIndex(I);
    if (itemIndex_ == I && vq::canFocus(Knop(I))) Knop(I)->setFocus(Qt::OtherFocusReason);
}

void TVitCustomRadioGroup::DoEnter() {
    MeldInvoerFocus(this);
    if (!binnenKeuze_) {
        focusKader_ = true;
        update();
        // Arriving by keyboard on the group itself while a button holds the tab stop: on to that button.
        if (LaatsteVerlaatRichting != 0 && !vq::tabStop(this) && hasFocus())
            if (QWidget* K = vq::findNextControl(this, nullptr, true, true, true)) K->setFocus(Qt::OtherFocusReason);
    }
    LaatsteVerlaatRichting = 0;
    vq::bringToFront(this);
}

void TVitCustomRadioGroup::DoExit() {
    focusKader_ = false;
    update();
}

// ---- layout

void TVitCustomRadioGroup::SetArrangement(TArrangement A) {
    arrangement_ = A;
    ArrangeButtons(true);
}

void TVitCustomRadioGroup::SetGapHorz(Int32 Gap) {
    Gap = std::max(Gap, 0);
    if (Gap == gapHorz_) return;
    gapHorz_ = Gap;
    if (!leesDefinitie_) VernieuwKnoppen();
}

void TVitCustomRadioGroup::SetGapVert(Int32 Gap) {
    Gap = std::max(Gap, 0);
    if (Gap == gapVert_) return;
    gapVert_ = Gap;
    if (!leesDefinitie_) VernieuwKnoppen();
}

void TVitCustomRadioGroup::SetBestFit(bool) {
    resize(width() + 1, height());
    resize(width() - 1, height());
    ArrangeButtons(true);
}

void TVitCustomRadioGroup::ZetItemTabbed(bool Waarde) {
    itemTabbed_ = Waarde;
    ArrangeButtons(true);
}

void TVitCustomRadioGroup::ZetItemTabs(std::vector<AnsiString> Tabs) {
    itemTabs_ = std::move(Tabs);
    ArrangeButtons(true);
}

void TVitCustomRadioGroup::resizeEvent(QResizeEvent* E) {
    QWidget::resizeEvent(E);
    // Fitting here would resize the group from within its own resize event.
    ArrangeButtons(false);
}

Int32 TVitCustomRadioGroup::TabPositie(Int32 Index, Int32 X) const {
    if (Index < 0 || Index >= static_cast<Int32>(itemTabs_.size())) return X;
    const AnsiString T = rt::trim(itemTabs_[static_cast<std::size_t>(Index)]);
    // Only plain digits count: 120 is a position, while an empty text, -5 or 12a leaves the
    // running position X.
    if (T.empty() || T.find_first_not_of("0123456789") != AnsiString::npos) return X;
    std::int64_t Getal = 0;
    // Cut off at each digit, so a long number ends at 2147483647 without overflowing.
    for (char C : T) Getal = std::min<std::int64_t>(Getal * 10 + (C - '0'), std::numeric_limits<Int32>::max());
    return static_cast<Int32>(Getal);
}

void TVitCustomRadioGroup::ArrangeButtons(bool Passend) {
    if (leesDefinitie_ || knoppen_.empty()) return;
    const Int32 N = AantalKnoppen();
    TArrangement A = arrangement_;
    // A single item, or no more items than columns, goes in one row.
    if (N <= 1 || (N == 2 && (A == baTwoCols || A == baThreeCols)) || (N == 3 && A == baThreeCols)) A = baHorizontal;

    const QFontMetrics FM(font());
    const Int32 H = FM.height();
    auto Plaats = [](TGroupButton* K, Int32 X, Int32 Y, Int32 B, Int32 Hoogte) {
        K->setGeometry(X, Y, B, Hoogte);
        K->show();
        K->update();
    };

    if (A == baHorizontal && OldHorzSizingMethod) {
        // Equal widths over the group as it is.
        const Int32 B = (width() - 10) / N;
        for (Int32 I = 0; I < N; ++I) Plaats(Knop(I), B * I + 8, (height() - H + 1) / 2, B, H);
        return;
    }

    const Int32 X = FM.horizontalAdvance(QStringLiteral("X"));
    auto Breedte = [&](Int32 I, bool Laatste) {
        const Int32 T = FM.horizontalAdvance(vq::qs(items_[static_cast<std::size_t>(I)]));
        // At least what the style asks for the indicator and the caption, else the caption is cut.
        const Int32 Nodig = Knop(I)->sizeHint().width();
        // With a caption of 40, an X of 7, a needed 60 and a gap of 5, a button gets max(66, 67) +
        // 5 = 72, and the last one in a row max(59, 60) = 60.
        return Laatste ? std::max(T + X + 12, Nodig) : std::max(T + 2 * X + 12, Nodig + X) + gapHorz_;
    };

    if (A == baHorizontal) {
        Int32 Xpos = gapHorz_;
        const Int32 Y = height() - H > 1 ? (height() - H) / 2 : 1;
        for (Int32 I = 0; I < N; ++I) {
            if (itemTabbed_) Xpos = TabPositie(I, Xpos);
            const Int32 B = Breedte(I, I == N - 1);
            Plaats(Knop(I), Xpos, Y, B, H);
            Xpos += B;
        }
        if (Passend) resize(Xpos + 1, H + 2 + gapVert_);
        return;
    }

    // One column, or two or three: the first columns hold the first items.
    std::vector<std::pair<Int32, Int32>> Kolommen;  // first and last item
    if (A == baVertical) {
        Kolommen = {{0, N - 1}};
    } else if (A == baTwoCols) {
        const Int32 T = (N - 1) / 2;
        Kolommen = {{0, T}, {T + 1, N - 1}};
    } else {
        const Int32 T = (N - 1) / 3;
        // 7 items give 0-2, 3-5 and 6. With 4 items the third range runs from 4 to 3 and is empty.
        Kolommen = {{0, T}, {T + 1, 2 * T + 1}, {2 * T + 2, N - 1}};
    }
    Int32 Som = 0, EersteY = 1;
    for (std::size_t K = 0; K < Kolommen.size(); ++K) {
        const auto [Van, Tot] = Kolommen[K];
        Int32 Y = 1, Breedst = 0;
        for (Int32 I = Van; I <= Tot; ++I) Breedst = std::max(Breedst, Breedte(I, false));
        // The second column stands at the first one's widest button, the third that much further on.
        const Int32 KolomX = K == 0 ? gapHorz_ : Som;
        for (Int32 I = Van; I <= Tot; ++I) {
            Plaats(Knop(I), KolomX, Y + (gapVert_ > 0 ? gapVert_ / 2 : 0), Breedte(I, false), H);
            Y += H + gapVert_;
        }
        // No later column holds more items than the first, so its end gives the height. Three
        // items of height 16 with a gap of 4 end at 1 + 3 x 20 = 61, and the group becomes 66
        // high.
        if (K == 0) EersteY = Y;
        Som += Breedst;
    }
    if (Passend) resize(gapHorz_ + Som + 1, EersteY + 1 + gapVert_);
}
