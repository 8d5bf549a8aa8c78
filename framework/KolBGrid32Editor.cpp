// The in-place cell editor and the grid's side of it: fill, show, move, hide with write-back, the keys the
// editor keeps or hands to the grid, the calculator keys and the clipboard and undo hooks.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cstring>
#include <string>

#include "foundation/ExtFunc.h"
#include "foundation/ui/VitForm.h"
#include "framework/ColData.h"
#include "framework/KolBGrid32.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"
#include "platform/qt/Keys.h"
#include "platform/qt/Tekst.h"

// ---- the grid's side

TVitInplaceEdit* TVitCustomGrid::CreateEditor() { return new TVitInplaceEdit(this); }  // a Qt child of the viewport

void TVitCustomGrid::UpdateEdit() {
    if (!CanEditShow()) return;
    if (!editor_) {
        editor_ = CreateEditor();
        KleurEditor(color_);
        editor_->setFont(font());
        inplaceCel_ = current_;
        editor_->Vul();
    } else if (current_ != inplaceCel_) {
        // With no text pending (the editor cell forgotten) the editor is refilled where it stands; hiding it
        // would only bounce the focus between editor and grid.
        if (inplaceCel_.X != -1 || inplaceCel_.Y != -1) HideEdit();
        inplaceCel_ = current_;
        editor_->Vul();
    }
    if (!CanEditShow()) return;
    TColor Kleur = color_;
    if (OnCelKleur) OnCelKleur(*this, current_.X, current_.Y, Kleur);
    KleurEditor(Kleur);
    editor_->Plaats(CellRect(current_.X, current_.Y), true);
}

void TVitCustomGrid::KleurEditor(TColor Kleur) {
    if (!editor_) return;
    // A disabled grid's editor looks as its cells do: closed.
    const QColor Open = vq::toQColor(Kleur), Dicht = vq::toQColor(readOnlyColor_);
    QPalette P = editor_->palette();
    if (P.color(QPalette::Active, QPalette::Base) == Open && P.color(QPalette::Disabled, QPalette::Base) == Dicht)
        return;
    P.setColor(QPalette::Active, QPalette::Base, Open);
    P.setColor(QPalette::Inactive, QPalette::Base, Open);
    P.setColor(QPalette::Disabled, QPalette::Base, Dicht);
    editor_->setPalette(P);
}

void TVitCustomGrid::UpdateText() {
    if (editor_ && inplaceCel_.X != -1 && inplaceCel_.Y != -1)
        SetEditText(inplaceCel_.X, inplaceCel_.Y, vq::ansi(editor_->text()));
}

void TVitCustomGrid::HideEdit() {
    if (!editor_) return;
    try {
        UpdateText();
    } catch (...) {
        inplaceCel_ = {-1, -1};
        editor_->Verberg();
        throw;
    }
    inplaceCel_ = {-1, -1};
    editor_->Verberg();
}

void TVitCustomGrid::ShowEditor() {
    editorMode_ = true;
    UpdateEdit();
}

void TVitCustomGrid::HideEditor() {
    editorMode_ = false;
    HideEdit();
}

void TVitCustomGrid::InvalidateEditor() {
    inplaceCel_ = {-1, -1};
    UpdateEdit();
}

void TVitCustomGrid::ShowEditorChar(char Teken) {
    ShowEditor();
    if (editor_) vq::postMessage(editor_, vq::msg::WM_CHAR, static_cast<unsigned char>(Teken), 0);
}

void TVitCustomGrid::TekenGeweigerd(const AnsiString&) { vq::beep(); }

bool TVitCustomGrid::CanEditShow() {
    return (options_ & goEditing) && !(options_ & goRowSelect) && editorMode_ &&
           ((options_ & goAlwaysShowEditor) || IsActieveControl()) && actief_ && !geblokkeerd_;
}

// ---- TVitInplaceEdit

TVitInplaceEdit::TVitInplaceEdit(TVitCustomGrid* Grid) : QLineEdit(Grid->viewport()), grid_(Grid) {
    setFrame(false);
    setTextMargins(1, 0, 1, 0);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);  // the grid's own menu, not the edit's
    setFocusPolicy(Qt::StrongFocus);
    vq::setTabStop(this, false);
    vq::setHostControl(this, Grid);
    hide();
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!vullen_) vq::guarded([this] { grid_->UpdateText(); });  // written back on every change
    });
    auto& Hooks = vq::component(this).hooks;
    Hooks.onKeyDown = [this](vq::KeyInfo& K) { KeyDown(K); };
    Hooks.onKeyPress = [this](char& C) { KeyPress(C); };
    Hooks.dialogCode = [this] {
        unsigned Code = vq::dlgc::WantArrows | vq::dlgc::WantChars;
        if (grid_->Options() & goTabs) Code |= vq::dlgc::WantTab;
        if (grid_->Options() & goEditing) Code |= vq::dlgc::WantEnter;
        return Code;
    };
}

void TVitInplaceEdit::Vul() {
    vullen_ = true;
    const auto Cel = grid_->EditorCel();
    setText(QString());
    setText(vq::qs(grid_->GetEditText(Cel.X, Cel.Y)));
    const Int32 Limiet = grid_->GetEditLimit();
    grid_->canModify_ = Limiet != -1;
    setMaxLength(Limiet > 0 ? Limiet : 32767);
    setModified(false);
    if (grid_->SelecteerBijBinnenkomst(Cel.X, Cel.Y)) selectAll();
    else end(false);
    vullen_ = false;
}

void TVitInplaceEdit::Plaats(const QRect& Rect, bool Hertekenen) {
    if (Rect.isEmpty()) {
        Verberg();
        return;
    }
    const bool WasVerborgen = isHidden();
    setGeometry(Rect);
    show();
    raise();
    if (Hertekenen || WasVerborgen) update();
    if (grid_->hasFocus()) setFocus(Qt::OtherFocusReason);
}

void TVitInplaceEdit::Verberg() {
    if (isHidden()) return;
    if (hasFocus()) {
        grid_->focusVanEditor_ = true;
        grid_->setFocus(Qt::OtherFocusReason);
        grid_->focusVanEditor_ = false;
    }
    hide();
    grid_->viewport()->update(geometry());
}

bool TVitInplaceEdit::CaretLinks() const {
    const int Pos = cursorPosition(), Lengte = static_cast<int>(text().size());
    const int Begin = hasSelectedText() ? selectionStart() : Pos;
    const int Eind = hasSelectedText() ? selectionEnd() : Pos;
    return Pos == 0 && Begin == 0 && (Eind == 0 || Eind == Lengte);
}

bool TVitInplaceEdit::CaretRechts() const {
    const int Pos = cursorPosition(), Lengte = static_cast<int>(text().size());
    const int Begin = hasSelectedText() ? selectionStart() : Pos;
    const int Eind = hasSelectedText() ? selectionEnd() : Pos;
    return Pos == Lengte && (Begin == 0 || !hasSelectedText()) && Eind == Lengte;
}

bool TVitInplaceEdit::HeleTekstGeselecteerd() const {
    return hasSelectedText() && selectionStart() == 0 && selectionEnd() == static_cast<int>(text().size());
}

void TVitInplaceEdit::KeyDown(vq::KeyInfo& K) {
    grid_->VorigeCel = grid_->Current();
    const bool Ctrl = K.shift & vq::shift::Ctrl, Shift = K.shift & vq::shift::Shift, Alt = K.shift & vq::shift::Alt;
    const bool Altijd = grid_->Options() & goAlwaysShowEditor;
    auto Geef = [&] {
        grid_->KeyDown(K);
        K.key = 0;
    };
    switch (K.key) {
        case vq::vk::Back:
        case vq::vk::Delete:
            if (Ctrl) {
                Geef();
            } else {
                vq::KeyInfo Kopie = K;
                grid_->KeyDown(Kopie);
                if (!grid_->CanEditModify()) K.key = 0;
            }
            break;
        case vq::vk::Tab:
        case vq::vk::Return:
            if (!Alt) Geef();
            break;
        case vq::vk::Escape:
        case vq::vk::Prior:
        case vq::vk::Next:
        case vq::vk::Up:
        case vq::vk::Down: Geef(); break;
        case vq::vk::End:
            if (Altijd && (Ctrl || CaretRechts())) Geef();
            break;
        case vq::vk::Home:
            if (Altijd && (Ctrl || CaretLinks())) Geef();
            break;
        case vq::vk::Left:
        case vq::vk::Right: {
            const bool AanRand = K.key == vq::vk::Left ? CaretLinks() : CaretRechts();
            if (Altijd && (Ctrl || AanRand) && !(HeleTekstGeselecteerd() && !text().isEmpty())) Geef();
            break;
        }
        case vq::vk::Insert:
            if (!Shift && !Ctrl && !Alt) Geef();
            else if (Shift && !Ctrl && !Alt && !grid_->CanEditModify()) K.key = 0;  // no paste into a read-only cell
            break;
        case 'Y':
        case 'Z':
            // Redo: Ctrl+Y, or Ctrl+Shift+Z (Ctrl+Z alone is the undo of the cell's menu).
            if (Ctrl && !Alt && ((K.key == 'Y' && !Shift) || (K.key == 'Z' && Shift))) {
                grid_->BijOpnieuw();
                K.key = 0;
            }
            break;
        case 'A':
            // Ctrl+A selects the cell's text, as in any text field: what is typed next replaces it.
            if (Ctrl && !Shift && !Alt) {
                selectAll();
                K.key = 0;
            }
            break;
        case vq::vk::F10:
            if (Shift && !Ctrl && !Alt) {
                const QPoint Plek((static_cast<int>(text().size()) + 1) * 7, height() * 2 / 3);
                QContextMenuEvent Menu(QContextMenuEvent::Keyboard, mapTo(grid_->viewport(), Plek),
                                       mapToGlobal(Plek));
                QCoreApplication::sendEvent(grid_->viewport(), &Menu);
                K.key = 0;
            }
            break;
        default: break;
    }
    if (K.key && grid_->OnKeyDown) grid_->OnKeyDown(*grid_, K);
}

void TVitInplaceEdit::KeyPress(char& Key) {
    TvalType Soort = valInt;
    if (Key && grid_->RekenToetsToegestaan(Soort) && std::strchr("*/+-Xx:\\", Key)) {
        // A minus at the start is a sign when the text has none yet, or when text is selected.
        const bool Teken = Key == '-' && cursorPosition() == 0 &&
                           (!text().trimmed().contains('-') || hasSelectedText());
        if (!Teken) {
            const char Operator = Key;
            Key = 0;
            Rekenmachine(Operator);
            return;
        }
    }
    grid_->KeyPress(Key);
    if (!Key) return;
    const auto Code = static_cast<unsigned char>(Key);
    if (Code >= 32 && !grid_->CanEditAcceptKey(Key)) {
        vq::beep();
        Key = 0;
        return;
    }
    if (!grid_->CanEditModify() && (Key == 8 || Key == 22 || Key == 24 || Code >= 32)) {
        Key = 0;
        return;
    }
    if (Key == 9 || Key == 27 || Key == 13) Key = 0;  // Enter never reaches the edit (no new selection)
}

int TVitInplaceEdit::Rekenmachine(char Operator) {
    const AnsiString Start = Operator ? vq::ansi(text().trimmed()) : AnsiString();
    const QPointer<TVitInplaceEdit> Zelf(this);  // the modal run may outlive the editor
    const int Uitslag = ToonRekenmachine(vq::parentForm(this), grid_, Operator, Start);
    if (Zelf && Uitslag == vq::mr::Ok && Operator) setText(QString());
    return Uitslag;
}

void TVitInplaceEdit::Typ(char Teken) {
    if (Teken == 8) {
        backspace();
        return;
    }
    if (static_cast<unsigned char>(Teken) < 32) return;
    insert(vq::qs(std::string_view(&Teken, 1)));
}

bool TVitInplaceEdit::wndProc(vq::Message& M) {
    switch (M.msg) {
        case vq::msg::WM_CHAR: {
            char Teken = static_cast<char>(M.wParam);
            KeyPress(Teken);
            if (Teken) Typ(Teken);
            return true;
        }
        case vq::msg::WM_PASTE:
            if (grid_->CanEditModify() && !grid_->BijPlakken()) paste();
            return true;
        case vq::msg::WM_CLEAR:
            if (grid_->CanEditModify() && !grid_->BijWissen()) del();
            return true;
        case vq::msg::WM_CUT:
            if (grid_->CanEditModify() && !grid_->BijKnippen()) cut();
            return true;
        case vq::msg::WM_COPY:
            if (!grid_->BijKopieren()) copy();
            return true;
        case vq::msg::WM_UNDO:
            if (!grid_->BijHerstellen()) undo();
            return true;
        case vq::msg::EM_CANUNDO:
            M.result = vq::sendMessage(grid_, M.msg, M.wParam, M.lParam);  // the grid answers from its undo list
            return true;
        default: return false;
    }
}

void TVitInplaceEdit::keyPressEvent(QKeyEvent* E) {
    // The edit's own clipboard keys become the editing messages, so that the grid's hooks see them.
    if (E->matches(QKeySequence::Paste)) vq::sendMessage(this, vq::msg::WM_PASTE);
    else if (E->matches(QKeySequence::Cut)) vq::sendMessage(this, vq::msg::WM_CUT);
    else if (E->matches(QKeySequence::Copy)) vq::sendMessage(this, vq::msg::WM_COPY);
    else if (E->matches(QKeySequence::Undo)) vq::sendMessage(this, vq::msg::WM_UNDO);
    else if (E->matches(QKeySequence::Redo)) return;  // the grid's redo, on the key-down (the edit knows one step)
    else if (TypZonderVorm(E)) return;
    else if ((E->key() == Qt::Key_Left || E->key() == Qt::Key_Right) && E->modifiers() == Qt::NoModifier &&
             hasSelectedText()) {
        // An arrow collapses a selection to its own end, as the edit controls of the system do.
        const int Plek = E->key() == Qt::Key_Left ? selectionStart() : selectionEnd();
        deselect();
        setCursorPosition(Plek);
    } else {
        QLineEdit::keyPressEvent(E);
    }
}

bool TVitInplaceEdit::TypZonderVorm(QKeyEvent* E) {
    // Any other character the router gave to the grid's key filter already.
    if (!vq::typedWithoutAnsiForm(*E)) return false;
    // A character the cell's texts cannot hold is typed as the one it reads as (a minus sign as "-"), through
    // the grid's key filter; one that reads as none is refused with a beep.
    std::u32string Onbekend;
    for (char C : vq::ansiInput(E->text(), &Onbekend)) {
        KeyPress(C);
        if (C) Typ(C);
    }
    if (!Onbekend.empty())
        grid_->TekenGeweigerd(AnsiString(Foutteksten[1]) + "\r\nHet teken " + vq::codePoints(Onbekend) +
                              " kent het programma niet.");
    return true;
}

void TVitInplaceEdit::mouseReleaseEvent(QMouseEvent* E) {
    if (E->button() != Qt::MiddleButton) {
        QLineEdit::mouseReleaseEvent(E);
        return;
    }
    // The middle button pastes the desktop's selection as Ctrl+V pastes the clipboard: through the grid's
    // paste, with its cleaning, checks and undo, where the edit would insert the text as it stands; at the
    // caret the press placed, and never into a cell that takes no input.
    if (!grid_->CanEditModify()) return;
    deselect();
    bool Geplakt = false;
    const QPointer<TVitInplaceEdit> Zelf(this);  // a message of the paste may outlive the editor
    vq::guarded([this, &Geplakt] { Geplakt = grid_->BijPlakkenSelectie(); });
    if (!Geplakt && Zelf) QLineEdit::mouseReleaseEvent(E);
}

void TVitInplaceEdit::mousePressEvent(QMouseEvent* E) {
    if (E->button() == Qt::LeftButton && grid_->laatsteKlik_ != 0 &&
        QDateTime::currentMSecsSinceEpoch() - grid_->laatsteKlik_ < QApplication::doubleClickInterval()) {
        grid_->laatsteKlik_ = 0;
        grid_->DblClick();
        return;
    }
    const bool Binnenkomst = std::exchange(klikBinnenkomst_, false);
    QLineEdit::mousePressEvent(E);
    // A click that enters the cell selects what Tab selects: a whole date typed over is replaced, where
    // the caret the click placed would refuse every digit without a sound.
    const auto Cel = grid_->EditorCel();
    if (Binnenkomst && E->button() == Qt::LeftButton && !isModified() && !text().isEmpty() &&
        grid_->SelecteerBijBinnenkomst(Cel.X, Cel.Y))
        selectAll();
}

void TVitInplaceEdit::mouseDoubleClickEvent(QMouseEvent* E) {
    QLineEdit::mouseDoubleClickEvent(E);
    grid_->DblClick();
}

void TVitInplaceEdit::wheelEvent(QWheelEvent* E) {
    const int Delta = E->angleDelta().y();
    if (Delta != 0) grid_->WielStap(Delta < 0 ? 1 : -1);
    E->accept();
}

void TVitInplaceEdit::focusInEvent(QFocusEvent* E) {
    // Refused while the grid takes no input; otherwise the grid becomes the form's focused control (the
    // focus protocol does that through the host control).
    if (!grid_->Actief() || grid_->Geblokkeerd()) return;
    QLineEdit::focusInEvent(E);
    klikBinnenkomst_ = E->reason() == Qt::MouseFocusReason;
    // Losing the focus took the selection of the fill away: the text nobody typed in yet is selected again.
    const auto Cel = grid_->EditorCel();
    if (!isModified() && !hasSelectedText() && !text().isEmpty() && grid_->SelecteerBijBinnenkomst(Cel.X, Cel.Y))
        selectAll();
}
