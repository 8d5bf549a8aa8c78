/*
 * Opens real message boxes and answers them from the inside. showMessageBox does not return until
 * its box closes, so a test first queues an action for the next modal window and only then makes
 * the call; the other way round nothing would answer the box. The actions click, type or close,
 * and copy what they read from the window into locals, which are compared once the call has
 * returned. The last test shows no box: it installs the toolkit's Dutch translation, looks texts
 * up and removes it again.
 */
#include "platform/qt/MessageBox.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScreen>
#include <QTest>

#include "platform/qt/Application.h"
#include "platform/qt/tests/ModalDriver.h"

using namespace vq;

namespace {

// The order is that in which findChildren finds the buttons, not their place on the screen. text()
// returns a copy, so taking out the "&" leaves the button as it is.
QStringList buttonTexts(QWidget* w) {
    QStringList out;
    for (auto* b : w->findChildren<QAbstractButton*>()) out << b->text().remove('&');
    return out;
}

TEST(MessageBox, EachButtonAnswersItsResult) {
    struct Case {
        unsigned set;
        const char* press;
        int result;
    } cases[] = {
        {buttons::Yes | buttons::No, "Ja", id::Yes},
        {buttons::Yes | buttons::No, "Nee", id::No},
        {buttons::Ok, "OK", id::Ok},
        {buttons::Ok | buttons::Cancel, "Annuleren", id::Cancel},
        {buttons::Abort | buttons::Retry | buttons::Ignore, "Afbreken", id::Abort},
        {buttons::Abort | buttons::Retry | buttons::Ignore, "Opnieuw", id::Retry},
        {buttons::Abort | buttons::Retry | buttons::Ignore, "Negeren", id::Ignore},
        {buttons::Yes | buttons::No | buttons::All, "Alle", id::All},
        {buttons::Yes | buttons::NoToAll, "Nee op alles", id::NoToAll},
        {buttons::No | buttons::YesToAll, "Ja op alles", id::YesToAll},
    };
    for (const auto& c : cases) {
        // If no visible button has this caption the driver closes the box, so a wrong caption ends
        // the call instead of hanging the test.
        vqtest::clickNextModal(c.press);
        EXPECT_EQ(showMessageBox("Vraag", MessageKind::Confirmation, c.set), c.result) << c.press;
    }
}

TEST(MessageBox, OnlyTheButtonsOfTheSetInTheirOrder) {
    QStringList seen;
    vqtest::onNextModal([&](QWidget* w) {
        seen = buttonTexts(w);
        w->close();
    });
    showMessageBox("x", MessageKind::Information, buttons::Ok);
    EXPECT_EQ(seen, QStringList{"OK"});
    // A queued action serves one window only, so the second box needs its own.
    vqtest::onNextModal([&](QWidget* w) {
        seen = buttonTexts(w);
        w->close();
    });
    // The flags are merged into one number, which keeps no order: whatever way they are written
    // here, the box shows Yes, No, Cancel, Help.
    showMessageBox("x", MessageKind::Information, buttons::Help | buttons::Cancel | buttons::Yes | buttons::No);
    EXPECT_EQ(seen, (QStringList{"Ja", "Nee", "Annuleren", "Help"}));
}

TEST(MessageBox, EscapeAnswersCancelElseNoElseOk) {
    struct Case {
        unsigned set;
        int result;
    } cases[] = {
        {buttons::Yes | buttons::No | buttons::Cancel, id::Cancel},
        {buttons::Yes | buttons::No, id::No},
        {buttons::Ok, id::Ok},
        {buttons::Ok | buttons::Cancel, id::Cancel},
    };
    // Sets with both No and Cancel show that Cancel goes first; a set with only OK shows that
    // closing still gives a valid answer.
    for (const auto& c : cases) {
        vqtest::keyNextModal(Qt::Key_Escape);
        EXPECT_EQ(showMessageBox("Vraag", MessageKind::Confirmation, c.set), c.result) << c.set;
        // Closing by the frame answers the same.
        vqtest::onNextModal([](QWidget* w) { w->close(); });
        EXPECT_EQ(showMessageBox("Vraag", MessageKind::Confirmation, c.set), c.result) << c.set;
    }
}

TEST(MessageBox, EnterPressesOkElseYes) {
    // Neither call names a default button, so Return shows the box's own choice.
    vqtest::keyNextModal(Qt::Key_Return);
    EXPECT_EQ(showMessageBox("x", MessageKind::Warning, buttons::Ok | buttons::Cancel), id::Ok);
    vqtest::keyNextModal(Qt::Key_Return);
    EXPECT_EQ(showMessageBox("x", MessageKind::Warning, buttons::Yes | buttons::No), id::Yes);
}

TEST(MessageBox, EnterPressesTheChosenDefaultWithItsCaption) {
    QString title;
    vqtest::onNextModal([&](QWidget* w) {
        title = w->windowTitle();
        // The key goes to the widget with the focus, as a typed one would, and to the window
        // itself if nothing has it.
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    });
    // The default is given as a result id, not as a button flag. Here it turns the answer to
    // Return from Yes into No.
    EXPECT_EQ(showMessageBox("x", MessageKind::Confirmation, buttons::Yes | buttons::No, "Helpdesk e-mailen", 0, id::No),
              id::No);
    EXPECT_EQ(title, "Helpdesk e-mailen");
    // A default that is not among the buttons keeps the usual one.
    vqtest::keyNextModal(Qt::Key_Return);
    EXPECT_EQ(showMessageBox("x", MessageKind::Confirmation, buttons::Yes | buttons::No, {}, 0, id::Cancel), id::Yes);
}

TEST(MessageBox, HelpShowsTheContextAndKeepsTheBoxOpen) {
    std::vector<int> asked;
    auto old = setHelpViewer([&](const HelpRequest& r) { asked.push_back(r.context); });
    vqtest::onNextModal([](QWidget* w) {
        // Help has to come first: the lookup of OK finds visible buttons only, so it succeeds only
        // while the box is still open.
        vqtest::button(w, "Help")->click();
        vqtest::button(w, "OK")->click();
    });
    EXPECT_EQ(showMessageBox("x", MessageKind::Information, buttons::Ok | buttons::Help, {}, 77), id::Ok);
    EXPECT_EQ(asked, std::vector<int>{77});
    // The viewer refers to the local list and must not stay behind after this test.
    setHelpViewer(old);
}

TEST(MessageBox, CaptionOfTheKindAndCentredOnTheScreen) {
    // Indexed by the numeric value of the kind, so the captions must stand in the order of the
    // enumeration, 0 to 3.
    const char* captions[] = {"Waarschuwing", "Fout", "Informatie", "Bevestigen"};
    for (int k = 0; k < 4; ++k) {
        QString title;
        QPoint centre;
        vqtest::onNextModal([&](QWidget* w) {
            title = w->windowTitle();
            centre = w->geometry().center();
            w->close();
        });
        showMessageBox("x", static_cast<MessageKind>(k), buttons::Ok);
        EXPECT_EQ(title, captions[k]);
        const QPoint screen = QGuiApplication::primaryScreen()->geometry().center();
        // Centres are whole pixels and get rounded; being one off both across and down adds up to
        // 2.
        EXPECT_LE((centre - screen).manhattanLength(), 2);
    }
}

// A message box has the size of its text and cannot be resized: a window manager then draws no resize
// handle under the buttons and no maximise button in the title.
TEST(MessageBox, KeepsTheSizeOfItsTextFixed) {
    for (const char* text : {"x", "Een langere melding\r\nover twee regels"}) {
        QSize min, max, size;
        Qt::WindowFlags flags;
        vqtest::onNextModal([&](QWidget* w) {
            min = w->minimumSize();
            max = w->maximumSize();
            size = w->size();
            flags = w->windowFlags();
            w->close();
        });
        showMessageBox(text, MessageKind::Warning, buttons::Yes | buttons::No | buttons::Help);
        // Smallest and largest size both equal the actual one, which leaves no room to resize.
        EXPECT_EQ(min, size) << text;
        EXPECT_EQ(max, size) << text;
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << text;
    }
}

// A long line wraps at its blanks, and a text higher than half the screen scrolls: the box always fits on the
// screen, however long the message.
TEST(MessageBox, ALongMessageWrapsAndFitsTheScreen) {
    // The available geometry leaves out panels and task bars, so it can be smaller than the
    // screen.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    std::string line, many;
    // 200 times 6 characters gives one line of 1200 with blanks to break at; the other text is
    // 20000 times 8, or 160000 characters.
    for (int i = 0; i < 200; ++i) line += "woord ";
    for (int i = 0; i < 20000; ++i) many += "U+4E00, ";
    // Pointers, so that the check on scrolling can tell by address which of the texts is shown.
    for (const std::string* text : {&line, &many}) {
        QSize box;
        QLabel* label = nullptr;
        int labelHeight = 0, lineHeight = 0;
        bool scrolls = false;
        vqtest::onNextModal([&](QWidget* w) {
            box = w->frameGeometry().size();
            // Found by object name. Its measures are copied while the box is open; after the call
            // the pointer is only compared with null, never followed.
            label = w->findChild<QLabel*>("Message");
            if (label) {
                labelHeight = label->height();
                lineHeight = label->fontMetrics().height();
            }
            scrolls = w->findChild<QScrollArea*>("MessageArea") != nullptr;
            w->close();
        });
        showMessageBox(*text, MessageKind::Warning, buttons::Ok);
        ASSERT_NE(label, nullptr);
        // At most three quarters of the room: on 1920 pixels that is 1440.
        EXPECT_LE(box.width(), room.width() * 3 / 4) << text->size();
        EXPECT_LE(box.height(), room.height()) << text->size();
        // Three line heights or more can only come from wrapping, as neither text holds a line
        // break.
        EXPECT_GE(labelHeight, 3 * lineHeight) << text->size();  // wrapped
        EXPECT_EQ(scrolls, text == &many);
    }
}

}  // namespace

namespace {

// The toolkit's own dialogs speak Dutch once its translation is installed (the set-up installs it).
TEST(Vertaling, TheToolkitsDialogsSpeakDutch) {
    ASSERT_TRUE(installDutchTranslation());
    EXPECT_TRUE(installDutchTranslation());  // once is enough
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Zoeken in:");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuleren");
    // One removal undoes both installs: the lookup after it gives the English source text again.
    removeDutchTranslation();
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
}

}  // namespace
