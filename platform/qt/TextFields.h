#pragma once
// Text fields whose every paste road brings the text in through the one conversion (ansiInput): the paste keys
// (Ctrl+V, Shift+Ins), the middle button (the desktop's selection), the field's own menu, the main window's
// paste and a drop. Qt's own fields insert the desktop's text as it stands, which the program's texts then read
// with a "?" for every character they have no form for.
#include <QClipboard>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <string>

namespace vq {

// How the characters a paste could not keep are named to the user: the program registers its message at
// start-up; without one the message box names them.
void setUnkeptReport(std::function<void(const std::u32string&)> report);
void reportUnkept(const std::u32string& characters);
// The message that names them: "Deze tekens kent het programma niet; ze zijn niet geplakt: U+0141".
std::string unkeptMessage(const std::u32string& characters);

// The clipboard (or the desktop's selection) at the caret of a field, replacing its selection: through
// ansiInputLine into a field of one line, through ansiInput into one of several. False when the field takes
// no input or the desktop keeps no selection.
bool pasteInto(QLineEdit* field, QClipboard::Mode mode = QClipboard::Clipboard);
bool pasteInto(QPlainTextEdit* field, QClipboard::Mode mode = QClipboard::Clipboard);

// A field's own way of naming the characters a paste could not keep (the program's, reportUnkept, when none).
class UnkeptReporter {
public:
    void setUnkeptReport(std::function<void(const std::u32string&)> report) { report_ = std::move(report); }
    void reportUnkept(const std::u32string& characters) const;

private:
    std::function<void(const std::u32string&)> report_;
};

// A field of one line with every paste road through pasteInto.
class LineEdit : public QLineEdit, public UnkeptReporter {
public:
    using QLineEdit::QLineEdit;
    // The field's own menu, its "Plakken" through pasteInto.
    QMenu* createPasteMenu();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

// A field of several lines whose pastes and drops come in through ansiInput.
class PlainTextEdit : public QPlainTextEdit, public UnkeptReporter {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace vq
