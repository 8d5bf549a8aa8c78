/*
 * Builds and runs a modal message box whose size follows its text. showMessageBox creates the
 * dialog on the stack; its constructor picks the icon, lays out the text, makes the requested
 * buttons and settles which of them answer Enter and Escape. A click sets the form's modal result,
 * which ends the run. Closing the frame is recorded separately, so that it can give the same
 * answer as Escape instead of the form's fixed result.
 */
#include "platform/qt/MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "platform/qt/Application.h"
#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"
#include "platform/qt/Tekst.h"

namespace vq {

namespace {

// The table order is the order on screen, whatever the flag values are. Help has result 0 because
// it doesn't end the box.
struct ButtonDef {
    unsigned flag;
    int result;
    const char* text;
};
// In the order the buttons stand in the box; the office works in Dutch, so the captions are Dutch as the
// system's own message boxes show them there.
const ButtonDef buttonDefs[] = {
    {buttons::Yes, id::Yes, "&Ja"},              {buttons::No, id::No, "&Nee"},
    {buttons::Ok, id::Ok, "OK"},                 {buttons::Cancel, id::Cancel, "Annuleren"},
    {buttons::Abort, id::Abort, "&Afbreken"},    {buttons::Retry, id::Retry, "&Opnieuw"},
    {buttons::Ignore, id::Ignore, "Ne&geren"},   {buttons::All, id::All, "A&lle"},
    {buttons::NoToAll, id::NoToAll, "Nee op a&lles"}, {buttons::YesToAll, id::YesToAll, "Ja op &alles"},
    {buttons::Help, 0, "&Help"},
};

class MessageDialog : public Form {
public:
    MessageDialog(const std::string& text, MessageKind kind, unsigned set, const std::string& caption, int help,
                  int defaultResult)
        : helpContext_(help) {
        setWindowTitle(QString::fromStdString(rt::cp1252::toUtf8(caption.empty() ? messageCaption(kind) : caption)));
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        auto* outer = new QVBoxLayout(this);
        auto* top = new QHBoxLayout;
        outer->addLayout(top);
        // SP_CustomBase stands for no icon here; a Custom box keeps it and gets no image label.
        QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
        switch (kind) {
            case MessageKind::Warning: icon = QStyle::SP_MessageBoxWarning; break;
            case MessageKind::Error: icon = QStyle::SP_MessageBoxCritical; break;
            case MessageKind::Information: icon = QStyle::SP_MessageBoxInformation; break;
            case MessageKind::Confirmation: icon = QStyle::SP_MessageBoxQuestion; break;
            case MessageKind::Custom: break;
        }
        if (icon != QStyle::SP_CustomBase) {
            auto* l = new QLabel(this);
            l->setObjectName("Image");
            l->setPixmap(style()->standardIcon(icon).pixmap(32, 32));
            l->setAlignment(Qt::AlignTop);
            top->addWidget(l);
        }
        top->addWidget(messageText(text), 1);
        auto* row = new QHBoxLayout;
        row->addStretch();
        outer->addLayout(row);
        // With no buttons, or Help alone, the box would have no button that ends it, so OK is
        // added.
        if ((set & ~buttons::Help) == 0) set |= buttons::Ok;
        QAbstractButton *ok = nullptr, *yes = nullptr, *retry = nullptr, *cancel = nullptr, *no = nullptr;
        QAbstractButton* chosenDefault = nullptr;
        for (const auto& d : buttonDefs) {
            if (!(set & d.flag)) continue;
            auto* b = new QPushButton(QString::fromLatin1(d.text), this);
            // Enter is handled by the form's own default button, so Qt's automatic default must
            // stay off.
            b->setAutoDefault(false);
            row->addWidget(b);
            const int result = d.result;
            // Help sets no modal result, so the box stays open after the click; with context 0 the
            // click does nothing.
            if (d.flag == buttons::Help)
                connect(b, &QPushButton::clicked, this, [this] { if (helpContext_) helpContext(helpContext_); });
            else
                connect(b, &QPushButton::clicked, this, [this, result] { setModalResult(result); });
            if (d.flag == buttons::Ok) ok = b;
            if (d.flag == buttons::Yes) yes = b;
            if (d.flag == buttons::Retry) retry = b;
            if (d.flag == buttons::Cancel) cancel = b;
            if (d.flag == buttons::No) no = b;
            // The test for 0 keeps "no preference" from matching the Help button, whose result is
            // also 0.
            if (defaultResult != 0 && d.result == defaultResult) chosenDefault = b;
        }
        row->addStretch();
        // A requested default counts only if its button is in the box. Otherwise OK goes before
        // Yes and Yes before Retry, so Abort, Retry and Ignore together start on Retry.
        QAbstractButton* def = chosenDefault ? chosenDefault : ok ? ok : yes ? yes : retry;
        QAbstractButton* esc = cancel ? cancel : no ? no : ok;
        if (def) {
            setDefaultButton(def);
            def->setFocus();
        }
        setCancelButton(esc);
        // Without Cancel, No and OK, both esc and cancel are null, so the first comparison already
        // gives Cancel. A box with only OK gives Ok, and one with Yes and No gives No.
        escapeResult_ = esc == cancel ? id::Cancel : esc == no ? id::No : esc ? id::Ok : id::Cancel;
        // The size has to be settled first, because setFixedSize freezes it and the centring below
        // uses it.
        adjustSize();
        // A message box keeps the size of its text: fixed, so that a window manager draws no resize handle
        // (a stray bar under the buttons) and offers no maximise button.
        setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        setFixedSize(size());
        const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
        move(screen.center() - QPoint(width() / 2, height() / 2));
    }
    int escapeResult() const { return escapeResult_; }

    // The text keeps its lines up to about 80 characters and never takes more than two thirds of the screen's
    // width: a longer line wraps at its blanks. A text higher than half the screen scrolls within that height.
    QWidget* messageText(const std::string& text) {
        auto* message = new QLabel(vq::qs(text), this);
        message->setObjectName("Message");
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const QFontMetrics metrics(message->font());
        // With an average character width of 7 the limit is 560 pixels on a screen 1920 wide, but
        // 512 on one 768 wide.
        const int most = std::min(metrics.averageCharWidth() * 80, room.width() * 2 / 3);
        // The very tall rectangle leaves only the width as a limit, so the measurement shows how
        // wide the wrapped text really is and short texts get a narrow box.
        const QRect lines =
            metrics.boundingRect(QRect(0, 0, most, room.height() * 1000), Qt::TextWordWrap, message->text());
        const int width = std::min(lines.width() + 1, most);
        // Asked for the final width, since a narrower label may need more lines.
        const int height = message->heightForWidth(width);
        message->setFixedWidth(width);
        if (height <= room.height() / 2) return message;
        // Inside the scroll area the label must keep its full height; the area shows half a screen
        // of it at a time.
        message->setFixedHeight(height);
        auto* area = new QScrollArea(this);
        area->setObjectName("MessageArea");
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidget(message);
        // The scroll bar's width is added so that it doesn't cover the ends of the lines, which
        // can't be scrolled sideways.
        area->setFixedSize(width + area->verticalScrollBar()->sizeHint().width(), room.height() / 2);
        return area;
    }
    bool frameClosed() const { return frameClosed_; }

protected:
    void closeEvent(QCloseEvent* e) override {
        // A button sets a non-zero result before the form closes, so a result still 0 during the
        // modal run means the frame was closed. This must be noted before the base class handles
        // the event and the result can change.
        if (inModalRun() && modalResult() == 0) frameClosed_ = true;
        Form::closeEvent(e);
    }

private:
    int helpContext_;
    int escapeResult_ = id::Cancel;
    bool frameClosed_ = false;
};

}  // namespace

std::string messageCaption(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning: return "Waarschuwing";
        case MessageKind::Error: return "Fout";
        case MessageKind::Information: return "Informatie";
        case MessageKind::Confirmation: return "Bevestigen";
        case MessageKind::Custom: break;
    }
    // A Custom box is titled with the application's name, converted because captions are passed
    // around in Windows-1252.
    return rt::cp1252::fromUtf8(QApplication::applicationName().toStdString());
}

int showMessageBox(const std::string& text, MessageKind kind, unsigned buttonSet, const std::string& caption,
                   int helpContext, int defaultResult) {
    MessageDialog box(text, kind, buttonSet, caption, helpContext, defaultResult);
    const int result = box.showModal();
    // showModal gives 2 for a closed frame even when the box has no Cancel button; the escape
    // result replaces it, so closing a Yes and No box answers No.
    if (box.frameClosed()) return box.escapeResult();
    return result;
}

}  // namespace vq
