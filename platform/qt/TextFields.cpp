/*
 * Brings text from the clipboard, the desktop's selection or a drop into a Qt field by way of
 * Windows-1252 and back, so that what lands in the field has a form in that set. Each road
 * converts, inserts at the caret, and only then hands on the characters that were left out. They
 * go to the field's own report, else to the one registered for the program, else to a message box.
 */
#include "platform/qt/TextFields.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>

#include "platform/qt/MessageBox.h"
#include "platform/qt/Tekst.h"

namespace vq {

namespace {

// A static inside the function exists from its first use, so a report can be registered at any
// point of start-up. The reference lets setUnkeptReport assign to it.
std::function<void(const std::u32string&)>& unkeptReport() {
    static std::function<void(const std::u32string&)> report;
    return report;
}

// An empty text alone cannot tell an empty clipboard from a desktop that keeps no selection;
// available does. An empty clipboard still counts as available.
QString clipboardQText(QClipboard::Mode mode, bool* available) {
    auto* c = QGuiApplication::clipboard();
    *available = c && (mode != QClipboard::Selection || c->supportsSelection());
    return *available ? c->text(mode) : QString();
}

// The mask drops the keypad modifier, so Shift+Ins on the numeric keypad counts too.
// Ctrl+Shift+Ins fails the second test, which wants Shift alone.
bool isPasteKey(const QKeyEvent& e) {
    const auto m = e.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    return e.matches(QKeySequence::Paste) || (m == Qt::ShiftModifier && e.key() == Qt::Key_Insert);
}

// The clipboard's text (or the desktop's selection) brought in at the field's caret, and the characters it could
// not keep named by the field's own report or the program's.
template <class Field, class BringIn>
bool pasteWith(Field* field, QClipboard::Mode mode, BringIn bringIn) {
    bool available = false;
    const QString text = clipboardQText(mode, &available);
    if (!field || field->isReadOnly() || !available) return false;
    std::u32string missing;
    bringIn(*field, text, missing);
    // A plain Qt field is no UnkeptReporter, so the cast gives null and the program's report is
    // used.
    if (const auto* own = dynamic_cast<const UnkeptReporter*>(field)) own->reportUnkept(missing);
    else reportUnkept(missing);
    return true;
}

// Line ends become single breaks here: "a", CR, LF, "b" goes in as two lines, with no empty one
// between.
void insertLines(QPlainTextEdit& field, const QString& text, std::u32string& missing) {
    field.insertPlainText(qsLines(ansiInput(text, &missing)));
    field.ensureCursorVisible();
}

}  // namespace

void setUnkeptReport(std::function<void(const std::u32string&)> report) { unkeptReport() = std::move(report); }

// codePoints names 24 characters by default: of 30, the last 6 appear only as " en 6 andere".
std::string unkeptMessage(const std::u32string& characters) {
    return "Deze tekens kent het programma niet; ze zijn niet geplakt: " + codePoints(characters);
}

void reportUnkept(const std::u32string& characters) {
    if (characters.empty()) return;
    if (unkeptReport()) unkeptReport()(characters);
    else showMessageBox(unkeptMessage(characters), MessageKind::Warning, buttons::Ok);
}

bool pasteInto(QLineEdit* field, QClipboard::Mode mode) {
    return pasteWith(field, mode, [](QLineEdit& f, const QString& text, std::u32string& missing) {
        f.insert(qs(ansiInputLine(text, &missing)));
    });
}

bool pasteInto(QPlainTextEdit* field, QClipboard::Mode mode) { return pasteWith(field, mode, insertLines); }

void UnkeptReporter::reportUnkept(const std::u32string& characters) const {
    if (characters.empty()) return;
    // The vq:: below is needed: the bare name would find this method again and recurse without
    // end.
    if (report_) report_(characters);
    else vq::reportUnkept(characters);
}

void LineEdit::keyPressEvent(QKeyEvent* e) {
    if (!isPasteKey(*e)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // The key is accepted even when pasteInto returns false, as in a read-only field, so it does
    // not travel on to the parent.
    pasteInto(this);
    e->accept();
}

void LineEdit::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button pastes the desktop's selection at the caret its press placed.
    if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        // insert replaces a selection, so it is cleared first. The base class is not called on
        // this road, as it would paste the selection a second time, unconverted.
        deselect();
        pasteInto(this, QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

QMenu* LineEdit::createPasteMenu() {
    QMenu* menu = createStandardContextMenu();
    for (QAction* paste : menu->actions()) {
        // An entry's text may carry its shortcut after a TAB, as in "&Paste", TAB, "Ctrl+V"; only
        // the part before it is compared, with Qt's own translation of the word.
        if (paste->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste")) continue;
        paste->setObjectName(QStringLiteral("edit-paste"));
        // Qt's own paste must be cut loose first, or one click would insert the text twice.
        QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteInto(this); });
    }
    return menu;
}

void LineEdit::contextMenuEvent(QContextMenuEvent* e) {
    const std::unique_ptr<QMenu> menu(createPasteMenu());
    menu->exec(e->globalPos());
    e->accept();
}

void LineEdit::dropEvent(QDropEvent* e) {
    // Text moved within the field is the field's own already.
    if (e->source() == this || !e->mimeData() || !e->mimeData()->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(e);
        return;
    }
    std::u32string missing;
    // The drop goes in at the pointer, and text selected elsewhere in the field stays.
    deselect();
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    insert(qs(ansiInputLine(e->mimeData()->text(), &missing)));
    e->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
    UnkeptReporter::reportUnkept(missing);
}

// Qt sends both pastes and drops of this field through here, so one override covers them.
void PlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    std::u32string missing;
    insertLines(*this, source->text(), missing);
    UnkeptReporter::reportUnkept(missing);
}

}  // namespace vq
