#include "framework/VitCombo.h"

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <chrono>
#include <string>

#include "foundation/ExtFunc.h"
#include "foundation/ui/VitForm.h"
#include "framework/VitComps.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Form.h"
#include "platform/qt/Messages.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/TextFields.h"

namespace {

constexpr std::size_t MaxTekst = 255;
constexpr std::size_t MaxZoektekst = 10;
constexpr Int32 ToetsTijd = 3;  // seconds between the characters of one search

struct TypeAhead {
    AnsiString Tekst;
    std::int64_t Laatste = 0;  // ms
    std::function<std::int64_t()> Klok;
};

TypeAhead& typeAhead() {
    static TypeAhead T;
    return T;
}

std::int64_t Nu() {
    if (typeAhead().Klok) return typeAhead().Klok();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// True when no search is going on or its previous character came less than Seconden ago; notes the time.
bool BinnenToetsTijd(Int32 Seconden) {
    TypeAhead& T = typeAhead();
    const std::int64_t Tijd = Nu();
    const bool Binnen = T.Tekst.empty() || Tijd - T.Laatste < std::int64_t{Seconden} * 1000;
    T.Laatste = Tijd;
    return Binnen;
}

bool IsTeksttype(TvalType S) { return S == valTekst || S == valTekstMetAcc; }
bool IsEentekentype(TvalType S) { return S == val1KarStr || S == valJN; }
bool IsIndextype(TvalType S) { return S == valPosInt || S == valInt; }
bool IsComboSoort(TvalType S) { return IsTeksttype(S) || IsEentekentype(S) || IsIndextype(S); }

AnsiString ComboGekapt(AnsiString S) {
    if (S.size() > MaxTekst) S.resize(MaxTekst);
    return S;
}

}  // namespace

AnsiString& ComboZoektekst() { return typeAhead().Tekst; }

void ZetComboKlok(std::function<std::int64_t()> Klok) {
    typeAhead().Klok = std::move(Klok);
    typeAhead().Laatste = 0;
}

// ---- creation

TVitCustomComboBox::TVitCustomComboBox(QWidget* Parent) : QComboBox(Parent), staat_(this) {
    setEditable(true);
    // Every paste road of the edit part (the paste keys, the middle button, a drop) converts as "Plak" does.
    auto* Invoer = new vq::LineEdit(this);  // the box takes it over
    Invoer->setUnkeptReport(MeldNietGeplakteTekens);
    setLineEdit(Invoer);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    setFont(vq::makeFont("Courier New", 10));
    resize(width(), 20);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);  // the box's own menu
    vq::setWindowed(lineEdit(), false);  // part of the box: no stop of its own in the tab order
    PasInvoerAan();

    view()->installEventFilter(this);
    if (QWidget* Lijst = view()->parentWidget()) Lijst->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Verander(); });
    connect(this, &QComboBox::activated, this, [this] { Verander(); });

    menu_ = new QMenu(this);  // a Qt child of the box
    ongedaan_ = menu_->addAction(QStringLiteral("Ongedaan maken\tCtrl+Z"));
    menu_->addSeparator();
    kopieer_ = menu_->addAction(QStringLiteral("Kopieer\tCtrl+C"));
    plak_ = menu_->addAction(QStringLiteral("Plak\tCtrl+V"));
    knip_ = menu_->addAction(QStringLiteral("Knip\tCtrl+X"));
    connect(ongedaan_, &QAction::triggered, this, [this] { vq::guarded([this] { OngedaanMaken(); }); });
    connect(kopieer_, &QAction::triggered, this, [this] { vq::guarded([this] { Kopieer(); }); });
    connect(plak_, &QAction::triggered, this, [this] { vq::guarded([this] { Plak(); }); });
    connect(knip_, &QAction::triggered, this, [this] { vq::guarded([this] { Knip(); }); });
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        ongedaan_->setEnabled(KanOngedaanMaken());
        kopieer_->setEnabled(KanKopieren());
        plak_->setVisible(!alleenLezen_);
        knip_->setVisible(!alleenLezen_);
        plak_->setEnabled(KanPlakken());
        knip_->setEnabled(KanKnippen());
    });

    auto& Hooks = vq::component(this).hooks;
    Hooks.onEnter = [this] { Binnenkomen(); };
    Hooks.onExit = [this] { Verlaten(); };
    Hooks.onKeyDown = [this](vq::KeyInfo& K) { KeyDown(K); };
    Hooks.onKeyUp = [this](vq::KeyInfo& K) { KeyUp(K); };
    Hooks.onKeyPress = [this](char& Teken) { KeyPress(Teken); };
    // The main window's editing commands reach the box as the editing messages: they do what its own menu does.
    Hooks.onMessage = [this](vq::Message& M) {
        switch (M.msg) {
            case vq::msg::WM_PASTE: Plak(); return true;
            case vq::msg::WM_CUT: Knip(); return true;
            case vq::msg::WM_COPY: Kopieer(); return true;
            case vq::msg::WM_UNDO:
                if (KanOngedaanMaken()) OngedaanMaken();
                return true;
            case vq::msg::EM_CANUNDO: {
                const std::int16_t Kan = KanOngedaanMaken() ? 1 : 0;
                if (M.lParam) *reinterpret_cast<std::int16_t*>(M.lParam) = Kan;
                M.result = Kan;
                return true;
            }
            default: return false;
        }
    };
    // Tab and Enter come to the box as characters: it keeps the choice of the open list before moving on.
    Hooks.dialogCode = [] {
        return vq::dlgc::WantArrows | vq::dlgc::WantChars | vq::dlgc::WantTab | vq::dlgc::WantEnter;
    };
}

TVitCustomComboBox::~TVitCustomComboBox() {
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
    view()->removeEventFilter(this);
    if (QWidget* Lijst = view()->parentWidget()) Lijst->removeEventFilter(this);
}

// A pick-one list takes no typing in its edit part.
void TVitCustomComboBox::PasInvoerAan() { lineEdit()->setReadOnly(alleenLezen_); }

AnsiString TVitCustomComboBox::EditTekst() const { return vq::ansi(lineEdit()->text()); }

// ---- the rules between the properties

void TVitCustomComboBox::SetHetType(TvalType Soort) {
    hetType_ = Soort;
    if (Soort == valJN || IsIndextype(Soort)) alleenLezen_ = true;
    if (Soort == valPosInt) mustBeSelected_ = true;
    if (!IsTeksttype(Soort)) caseSensitive_ = false;
    PasInvoerAan();
}

void TVitCustomComboBox::SetAlleenLezen(bool Waarde) {
    if (!Waarde && (hetType_ == valJN || IsIndextype(hetType_))) return;
    alleenLezen_ = Waarde;
    PasInvoerAan();
}

void TVitCustomComboBox::SetMustBeSelected(bool Waarde) {
    if (!Waarde && hetType_ == valPosInt) return;
    mustBeSelected_ = Waarde;
}

void TVitCustomComboBox::SetCaseSensitive(bool Waarde) {
    if (Waarde && !IsTeksttype(hetType_)) return;
    caseSensitive_ = Waarde;
}

// ---- values

bool TVitCustomComboBox::WaardeGelijk(const AnsiString& A, const AnsiString& B) const {
    const bool Kar = IsEentekentype(hetType_);
    const AnsiString X = Kar ? A.substr(0, 1) : A, Y = Kar ? B.substr(0, 1) : B;
    return caseSensitive_ ? X == Y : Kleineletters(X) == Kleineletters(Y);
}

void TVitCustomComboBox::SetWaarde(const TVeldWaarde& Waarde) {
    const TvalType S = Waarde.Soort;
    // The binding list labels a value by its storage (a valPosInt box gets valInt, a valTekstMetAcc box
    // valTekst); those belong to the box's own kind.
    const bool Past = IsComboSoort(S) && (S == hetType_ || IsEentekentype(hetType_) ||
                                          (IsComboSoort(hetType_) && ZelfdeOpslagsoort(S, hetType_)));
    if (!Past) throw EvalError("Verkeerd validatietype in SetWaarde bij " + vq::ansi(objectName()));
    Int32 I = -1;
    if (IsEentekentype(hetType_) || IsTeksttype(hetType_)) {
        for (Int32 N = count() - 1; N >= 0; --N)
            if (WaardeGelijk(vq::ansi(itemText(N)), Waarde.Tekst)) {
                I = N;
                break;
            }
    } else if (IsIndextype(hetType_)) {
        I = (Waarde.IntWaarde >= -1 && Waarde.IntWaarde < count()) ? Waarde.IntWaarde : -1;
    }
    if (I == -1 && mustBeSelected_ && count() > 0) I = 0;
    AnsiString Tekst;
    if (!alleenLezen_ && IsTeksttype(hetType_)) Tekst = Waarde.Tekst;
    else if (I >= 0) Tekst = vq::ansi(itemText(I));
    setCurrentIndex(I);
    lineEdit()->setText(vq::qs(Tekst));
    undoIndex_ = I;
    sluitIndex_ = I;
    if (undoNaTonen_) {
        indexBijBinnenkomst_ = I;
        undoNaTonen_ = false;
    }
}

TVeldWaarde TVitCustomComboBox::GetWaarde() {
    TVeldWaarde W;
    W.Soort = hetType_;
    if (alleenLezen_) {
        const Int32 I = currentIndex();
        const AnsiString Item = I >= 0 ? vq::ansi(itemText(I)) : AnsiString();
        if (IsEentekentype(hetType_)) W.Tekst = Kleineletters(Item.substr(0, 1));
        else if (IsTeksttype(hetType_)) W.Tekst = Item;
        else if (IsIndextype(hetType_)) W.IntWaarde = I;
    } else {
        const AnsiString T = rt::trim(EditTekst());
        if (hetType_ == val1KarStr) W.Tekst = Kleineletters(T.substr(0, 1));
        else if (IsTeksttype(hetType_)) W.Tekst = T;
    }
    W.Tekst = ComboGekapt(W.Tekst);
    return W;
}

void TVitCustomComboBox::Meld() { WaardeGewijzigd(itemNr_, this); }

void TVitCustomComboBox::MeldVerandering() {
    modified_ = true;
    if (OnChange) OnChange();
}

void TVitCustomComboBox::Verander() {
    // An edit is reported when the box is left, also one made after the return under it was replaced.
    binnen_ = true;
    MeldVerandering();
}

void TVitCustomComboBox::BeeindigInvoer() {
    if (binnen_) Meld();
    else WaardeGeaccepteerd = true;  // nothing to report: the field is accepted as it stands
}

void TVitCustomComboBox::VergeetWaarde() {
    // A report still due is the return's before: leaving the box reports only what is typed or picked from now.
    binnen_ = false;
    setCurrentIndex(-1);
    // Set, not cleared: a clearing is undone by the edit part's own Ctrl+Z, a text set is not.
    lineEdit()->setText(QString());
    undoIndex_ = -1;
    sluitIndex_ = -1;
    sluitTekst_.clear();
    // Nor does the box's own undo return to the choice that the return before had at entry, nor a free
    // text's to what was typed in it: its undo waits for the next edit.
    indexBijBinnenkomst_ = -1;
    undoNaTonen_ = true;
    modified_ = false;
}

// ---- focus and the list

void TVitCustomComboBox::Binnenkomen() {
    MeldInvoerFocus(this);
    LaatsteVerlaatRichting = 0;
    binnen_ = true;
    indexBijBinnenkomst_ = currentIndex();
    undoNaTonen_ = false;
    sluitIndex_ = currentIndex();
    sluitTekst_ = EditTekst();
    ComboZoektekst().clear();
    QPointer<QLineEdit> Invoer(lineEdit());
    QMetaObject::invokeMethod(
        lineEdit(),
        [Invoer] {
            if (!Invoer) return;
            Invoer->deselect();
            Invoer->setCursorPosition(0);
        },
        Qt::QueuedConnection);
}

void TVitCustomComboBox::Verlaten() {
    if (!binnen_) return;
    if (!alleenLezen_ && IsTeksttype(hetType_)) BewaarGeschiedenis();
    Meld();
    binnen_ = false;
}

void TVitCustomComboBox::showPopup() {
    VerplaatsMuis();
    if (sluitIndex_ >= 0 && sluitIndex_ < count()) {
        setCurrentIndex(sluitIndex_);
    } else if (sluitIndex_ == -1) {
        // No choice at the last close: none now either. A free text typed since stays.
        const QString Tekst = alleenLezen_ ? vq::qs(sluitTekst_) : lineEdit()->text();
        setCurrentIndex(-1);
        lineEdit()->setText(Tekst);
    }
    QComboBox::showPopup();
}

bool TVitCustomComboBox::LijstOpen() const { return open_; }

void TVitCustomComboBox::LijstGesloten() {
    sluitTekst_ = EditTekst();
    sluitIndex_ = currentIndex();
    Meld();
}

void TVitCustomComboBox::VerplaatsMuis() {
    const Int32 Regel = fontMetrics().height();
    const QRect Gebied(mapToGlobal(QPoint(0, 0)), QSize(width(), height() + Regel * maxVisibleItems()));
    if (Gebied.contains(QCursor::pos())) QCursor::setPos(mapToGlobal(QPoint(width() - 10, height() / 2)));
}

void TVitCustomComboBox::BewaarGeschiedenis() {
    if (!GeschiedenisOpslaan) return;
    const AnsiString Tekst = EditTekst();
    const AnsiString Kern = rt::trim(Tekst);
    if (Kern.empty()) return;  // no empty line in the history
    for (Int32 I = 0; I < count(); ++I)
        if (rt::trim(vq::ansi(itemText(I))) == Kern) return;
    insertItem(0, vq::qs(Tekst));
    setCurrentIndex(0);
}

// ---- keys

void TVitCustomComboBox::KeyDown(vq::KeyInfo& K) {
    using namespace vq;
    shift_ = K.shift;
    const bool Ctrl = (K.shift & (shift::Ctrl | shift::Alt | shift::Shift)) == shift::Ctrl;
    switch (K.key) {
        case vk::Escape:
            if (LijstOpen()) {
                hidePopup();
                K.key = 0;
            }
            return;
        case vk::Prior:
        case vk::Next: {
            if (LijstOpen()) hidePopup();
            // The page keys belong to the screen.
            if (auto* Form = dynamic_cast<vq::Form*>(vq::owner(this))) {
                KeyInfo Kopie = K;
                Form->keyDown(Kopie);
                vq::processMessages();
            }
            K.key = 0;
            return;
        }
        case vk::Left:
        case vk::Right:
            if (!alleenLezen_) return;
            if (K.shift & shift::Shift) {
                if (lineEdit()->hasSelectedText()) {
                    QPointer<QLineEdit> Invoer(lineEdit());
                    QMetaObject::invokeMethod(
                        lineEdit(), [Invoer] { if (Invoer) Invoer->deselect(); }, Qt::QueuedConnection);
                } else {
                    lineEdit()->selectAll();
                }
                return;
            }
            vq::beep();
            K.key = 0;
            return;
        case vk::Up:
        case vk::Down: {
            if (LijstOpen() || (K.shift & (shift::Shift | shift::Ctrl | shift::Alt))) return;
            const bool Terug = K.key == vk::Up;
            QWidget* Form = vq::parentForm(this);
            vq::postMessage(Form ? Form : window(), msg::WM_NEXTDLGCTL, Terug ? 1 : 0, 0);
            LaatsteVerlaatRichting = Terug ? 2 : 1;
            vq::processMessages();
            K.key = 0;
            return;
        }
        case 'Z':
            if (Ctrl && KanOngedaanMaken()) {
                OngedaanMaken();
                K.key = 0;
            }
            return;
        case 'C':
            if (Ctrl && KanKopieren()) {
                Kopieer();
                K.key = 0;
            }
            return;
        case 'V':
            if (Ctrl && !alleenLezen_ && KanPlakken()) {
                Plak();
                K.key = 0;
            }
            return;
        case vk::Insert:
            // Shift+Ins pastes as Ctrl+V does; never into a pick-one list.
            if ((K.shift & (shift::Ctrl | shift::Alt | shift::Shift)) == shift::Shift) {
                if (!alleenLezen_ && KanPlakken()) Plak();
                K.key = 0;
            }
            return;
        case 'X':
            if (Ctrl && !alleenLezen_ && KanKnippen()) {
                Knip();
                K.key = 0;
            }
            return;
        default: return;
    }
}

void TVitCustomComboBox::KeyUp(vq::KeyInfo& K) {
    using namespace vq;
    // A held key acts once: its repeated releases are consumed where the release is, without acting.
    const bool Eenmaal = !K.autoRepeat;
    switch (K.key) {
        case vk::Back:
        case vk::Delete:
            if (mustBeSelected_) {
                K.key = 0;
                return;
            }
            if (!alleenLezen_) return;
            if (Eenmaal) {
                setCurrentIndex(-1);
                lineEdit()->clear();
                ComboZoektekst().clear();
                Verander();
            }
            K.key = 0;
            return;
        case vk::Prior:
        case vk::Next: K.key = 0; return;
        case vk::Up:
        case vk::Down:
            if (!(K.shift & shift::Shift)) return;
            if (Eenmaal) {
                if (LijstOpen()) hidePopup();
                else showPopup();
            }
            K.key = 0;
            return;
        case vk::Insert:
            if ((K.shift & shift::Shift) && alleenLezen_) K.key = 0;  // no paste into a pick-one list
            return;
        default: return;
    }
}

void TVitCustomComboBox::KeyPress(char& Teken) {
    if (Teken == '\t' || Teken == '\r') {
        TabOfEnter(shift_ & vq::shift::Shift);
        Teken = 0;
        return;
    }
    if (!alleenLezen_) return;
    // The character searches the items and never reaches the edit part. Control characters search nothing:
    // Backspace and Delete empty the box when released.
    if (static_cast<unsigned char>(Teken) >= 32) TypVooruit(Teken);
    Teken = 0;
}

void TVitCustomComboBox::SluitLijstMetKeuze() {
    const bool Open = LijstOpen();
    const Int32 Keuze = Open ? view()->currentIndex().row() : currentIndex();
    if (Open) hidePopup();
    vq::processMessages();
    if (Keuze != currentIndex()) {
        setCurrentIndex(Keuze);
        Verander();
    } else {
        MeldVerandering();
    }
}

// Tab and Enter keep the choice (of the open list too), close the list, report, and move on.
void TVitCustomComboBox::TabOfEnter(bool Terug) {
    SluitLijstMetKeuze();
    LaatsteVerlaatRichting = Terug ? 2 : 1;
    QWidget* Form = vq::parentForm(this);
    vq::postMessage(Form ? Form : window(), vq::msg::WM_NEXTDLGCTL, Terug ? 1 : 0, 0);
}

void TVitCustomComboBox::TypVooruit(char Teken) {
    AnsiString& Z = ComboZoektekst();
    if (Z.size() < MaxZoektekst && BinnenToetsTijd(ToetsTijd)) Z += Teken;
    else Z = AnsiString(1, Teken);
    ZoekItem(Z);
}

void TVitCustomComboBox::ZoekItem(const AnsiString& Tekst) {
    VerplaatsMuis();
    if (Tekst.empty() || Tekst[0] == '\x1B') return;
    const AnsiString Gezocht = Hoofdletters(Tekst);
    for (Int32 I = 0; I < count(); ++I)
        if (Hoofdletters(vq::ansi(itemText(I))).starts_with(Gezocht)) {
            KiesUitgeklapt(I);
            return;
        }
    // No item begins with it: the first that sorts after it, else the last.
    for (Int32 I = 0; I < count(); ++I) {
        const AnsiString Item = Hoofdletters(vq::ansi(itemText(I)));
        if (!Item.empty() && Item >= Gezocht) {
            KiesUitgeklapt(I);
            vq::beep();
            return;
        }
    }
    if (count() > 0) KiesUitgeklapt(count() - 1);
    vq::beep();
}

void TVitCustomComboBox::KiesUitgeklapt(Int32 Index) {
    if (!LijstOpen()) showPopup();
    setCurrentIndex(Index);
    view()->setCurrentIndex(model()->index(Index, modelColumn(), rootModelIndex()));
    Verander();
}

// ---- the open list's keys and its showing and hiding

bool TVitCustomComboBox::eventFilter(QObject* O, QEvent* E) {
    try {
        QWidget* Lijst = view()->parentWidget();
        if (O == Lijst) {
            if (E->type() == QEvent::Show) {
                open_ = true;
            } else if (E->type() == QEvent::Hide && open_) {
                open_ = false;
                // The list hides before a clicked item becomes the choice: the close is handled after it.
                QMetaObject::invokeMethod(this, [this] { vq::guarded([this] { LijstGesloten(); }); },
                                          Qt::QueuedConnection);
            }
            return false;
        }
        if (O != view()) return false;
        if (E->type() == QEvent::KeyPress) {
            auto* Toets = static_cast<QKeyEvent*>(E);
            vq::KeyInfo K = vq::keyInfoOf(*Toets);
            const bool Vrij = !(K.shift & (vq::shift::Ctrl | vq::shift::Alt));
            if ((K.key == vq::vk::Tab || K.key == vq::vk::Return) && Vrij) {
                TabOfEnter(K.shift & vq::shift::Shift);
                return true;
            }
            if (K.key == vq::vk::Prior || K.key == vq::vk::Next) {
                KeyDown(K);
                return true;
            }
            // The open list is a window of its own, which the form's keys do not reach. A key for the
            // program (a function key, Ctrl or Alt with a key: Ctrl+S, F9) closes it with its choice, as Tab
            // does, and is then the box's, where the form takes it. Alt with an arrow opens and closes the
            // list; Ctrl, Alt and Shift alone wait for their key.
            const bool Pijl = K.key == vq::vk::Up || K.key == vq::vk::Down;
            const bool Toevoeging =
                K.key == vq::vk::ShiftKey || K.key == vq::vk::Control || K.key == vq::vk::Menu;
            const bool Programmatoets =
                (K.key >= vq::vk::F1 && K.key <= vq::vk::F12) ||
                (K.key && !Toevoeging && !Pijl && (K.shift & (vq::shift::Ctrl | vq::shift::Alt)));
            if (Programmatoets) {
                QKeyEvent Kopie(QEvent::KeyPress, Toets->key(), Toets->modifiers(), Toets->text(),
                                Toets->isAutoRepeat());
                SluitLijstMetKeuze();
                QCoreApplication::sendEvent(lineEdit(), &Kopie);
                return true;
            }
            const char Teken = vq::keyCharOf(*Toets);
            if (alleenLezen_ && static_cast<unsigned char>(Teken) >= 32) {
                TypVooruit(Teken);
                return true;
            }
            return false;
        }
        if (E->type() == QEvent::KeyRelease) {
            vq::KeyInfo K = vq::keyInfoOf(*static_cast<QKeyEvent*>(E));
            if (!K.key) return false;
            KeyUp(K);
            return K.key == 0;
        }
    } catch (...) {
        vq::handleException(std::current_exception());
        return true;
    }
    return QComboBox::eventFilter(O, E);
}

// ---- the context menu

void TVitCustomComboBox::contextMenuEvent(QContextMenuEvent* E) {
    menu_->exec(E->globalPos());
    E->accept();
}

bool TVitCustomComboBox::KanOngedaanMaken() const {
    if (!alleenLezen_) return modified_;
    return currentIndex() != indexBijBinnenkomst_ && !(mustBeSelected_ && indexBijBinnenkomst_ == -1);
}

bool TVitCustomComboBox::KanKopieren() const { return lineEdit()->hasSelectedText(); }
bool TVitCustomComboBox::KanPlakken() const { return !alleenLezen_ && vq::hasClipboardText(); }
bool TVitCustomComboBox::KanKnippen() const { return !alleenLezen_ && lineEdit()->hasSelectedText(); }

void TVitCustomComboBox::OngedaanMaken() {
    if (alleenLezen_) {
        setCurrentIndex(indexBijBinnenkomst_);
    } else {
        lineEdit()->deselect();
        const Int32 Was = currentIndex();
        setCurrentIndex(undoIndex_);
        undoIndex_ = Was;
    }
    Verander();
}

void TVitCustomComboBox::Kopieer() {
    if (lineEdit()->hasSelectedText()) vq::setClipboardText(vq::ansi(lineEdit()->selectedText()));
}

void TVitCustomComboBox::Plak() {
    if (alleenLezen_) return;
    if (vq::pasteInto(lineEdit())) Verander();
}

void TVitCustomComboBox::Knip() {
    if (alleenLezen_ || !lineEdit()->hasSelectedText()) return;
    Kopieer();
    lineEdit()->insert(QString());
    Verander();
}

// ---- the rest

bool TVitCustomComboBox::KanFocus() const { return vq::canFocus(this); }

void TVitCustomComboBox::SetTabPositie(Int32 Positie) { vq::setTabOrder(this, Positie); }

void TVitCustomComboBox::VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) {
    for (Int32 I = 0; I < count(); ++I) setItemText(I, vq::qs(Vervang(vq::ansi(itemText(I)))));
}

void TVitCustomComboBox::changeEvent(QEvent* E) {
    QComboBox::changeEvent(E);
    if (E->type() == QEvent::EnabledChange) staat_.EnabledGewijzigd();
}
