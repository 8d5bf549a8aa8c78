/*
 * Sends made-up key events to a shown form and checks which handlers see them, and in what order.
 * The fixture's form and its first edit write to one shared log, so comparing that vector proves
 * the order of the steps as well as the absence of others. The form is activated before the edit
 * gets the focus, and the log is cleared last, so a test body starts with an empty log and the
 * first edit focused. Tests then replace hooks on the controls to swallow, divert or change a key.
 * The mapping test at the end needs no window: it turns bare key events into key number, shift
 * state and character.
 */
#include "platform/qt/Keys.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"

namespace {

using namespace vq;
using Log = std::vector<std::string>;

// A form that logs its key preview; the control logs its own handlers.
class KeyForm : public Form {
public:
    Log log;
    // Left at 0 it swallows nothing: a key equal to 0 would only be set to 0 again.
    int swallowPreview = 0;  // a key the preview swallows
    void keyDown(KeyInfo& k) override {
        // QTest presses a modifier as a key of its own before the letter, so without this Ctrl+S
        // would also log a line for the Control key.
        if (k.key == vk::ShiftKey || k.key == vk::Control) return;
        log.push_back("form down " + std::to_string(k.key));
        // Zeroing the key through the reference is how a handler ends it. The log line is written
        // first, so the swallowed key still shows with its number.
        if (k.key == swallowPreview) k.key = 0;
    }
    void keyPress(char& c) override { log.push_back("form press " + std::to_string(static_cast<int>(c))); }
};

// Members are built in the order they stand in: the form has to come first, as the widgets take it
// as parent, which also owns and deletes them, and the log reference binds to the form's own log.
struct Keys : ::testing::Test {
    KeyForm form;
    QLineEdit* edit = new QLineEdit(&form);
    QLineEdit* other = new QLineEdit(&form);
    QPushButton* button = new QPushButton("Knop", &form);
    Log& log = form.log;
    void SetUp() override {
        other->move(0, 30);
        button->move(0, 60);
        // The "form ..." lines of the expected logs depend on this: it puts the form's handlers
        // ahead of those of the focused control.
        form.setKeyPreview(true);
        auto& h = component(edit).hooks;
        h.onKeyDown = [this](KeyInfo& k) {
            if (k.key == vk::ShiftKey || k.key == vk::Control) return;
            log.push_back("edit down " + std::to_string(k.key) + (k.shift & shift::Ctrl ? " ctrl" : "") +
                          (k.autoRepeat ? " repeat" : ""));
        };
        h.onKeyPress = [this](char& c) { log.push_back("edit press " + std::to_string(static_cast<int>(c))); };
        form.show();
        form.activateWindow();
        // QApplication::focusWidget() names a widget of the active window only, so the form must
        // be active before the focus means anything. A failure here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        edit->setFocus();
        // Has to stay last, so that nothing logged while showing and focusing reaches a test's
        // comparison.
        log.clear();
    }
};

TEST_F(Keys, PreviewRunsBeforeTheControlForKeyDownAndKeyPress) {
    QTest::keyClick(edit, Qt::Key_A);
    // The key number stands for the key and is 65 with or without Shift; the character is that of
    // the lower case letter, 97.
    EXPECT_EQ(log, (Log{"form down 65", "edit down 65", "form press 97", "edit press 97"}));
    EXPECT_EQ(edit->text(), "a");
}

TEST_F(Keys, PunctuationIsTypedWithItsWindowsKeyNumbers) {
    QTest::keyClicks(edit, "-/.,");
    EXPECT_EQ(edit->text(), "-/.,");
    // Key number and character differ for these keys: "-" goes down as key 189 and is typed as
    // character 45, "/" as 191 and 47.
    EXPECT_EQ(log, (Log{"form down 189", "edit down 189", "form press 45", "edit press 45",  //
                        "form down 191", "edit down 191", "form press 47", "edit press 47",  //
                        "form down 190", "edit down 190", "form press 46", "edit press 46",  //
                        "form down 188", "edit down 188", "form press 44", "edit press 44"}));
    log.clear();
    // No Windows key number: typed, without a key-down step.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Eacute, QString(QChar(0xE9)), Qt::NoModifier);
    EXPECT_EQ(edit->text(), QString("-/.,") + QChar(0xE9));
    // The character travels as one signed byte: 0xE9 is 233, which is logged as 233 - 256 = -23.
    EXPECT_EQ(log, (Log{"form press -23", "edit press -23"}));
}

TEST_F(Keys, PreviewThatSwallowsAKeyKeepsItFromTheControl) {
    form.swallowPreview = vk::F5;
    QTest::keyClick(edit, Qt::Key_F5);
    // One line in all: after the form zeroed the key, the edit's own handler did not run.
    EXPECT_EQ(log, (Log{"form down 116"}));
}

TEST_F(Keys, FormShortcutsComeFirst) {
    // The action only has the form as its parent and is never added to a menu or toolbar; that is
    // enough for its shortcut to fire.
    auto* action = new QAction(&form);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    int fired = 0;
    QObject::connect(action, &QAction::triggered, [&] { ++fired; });
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fired, 1);
    // A key taken by a shortcut reaches neither the form's preview nor the edit.
    EXPECT_TRUE(log.empty());
    action->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fired, 1);
    // With the action disabled the same key takes the ordinary route. Ctrl with a letter types the
    // letter's number less 64: 83 - 64 = 19.
    EXPECT_EQ(log, (Log{"form down 83", "edit down 83 ctrl", "form press 19", "edit press 19"}));
}

TEST_F(Keys, PopupShortcutsOfTheControlAndItsParentsComeBeforeTheForms) {
    auto* action = new QAction(&form);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    int fired = 0;
    QObject::connect(action, &QAction::triggered, [&] { ++fired; });
    Log seen;
    // The form's own popup menu: a parent of the edit. It takes Ctrl+S only while it says so.
    bool neemt = true;
    // True means that the popup menu has taken the key. The press of Control itself asks this hook
    // too, hence the early false, which also keeps it out of the list.
    component(&form).hooks.onPopupShortCut = [&](const KeyInfo& k) {
        if (k.key == vk::Control) return false;
        seen.push_back("popup " + std::to_string(k.key));
        return neemt && k.key == 'S' && (k.shift & shift::Ctrl);
    };
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(seen, (Log{"popup 83"}));
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(log.empty());
    neemt = false;  // the item would not be shown: the key goes on as usual
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fired, 1);
    // The hook refers to locals of this test, while the form belongs to the fixture and outlives
    // them.
    component(&form).hooks.onPopupShortCut = {};
}

TEST_F(Keys, ChildKeyNotificationGoesUpTheParentsBeforeTheDialogKeys) {
    Log seen;
    // The sender is the control the key was meant for, not the parent that is being asked.
    // Returning true ends the key, here for Escape only.
    component(&form).hooks.onChildKey = [&](const KeyInfo& k, QWidget* sender) {
        seen.push_back(std::to_string(k.key) + (sender == edit ? " from edit" : ""));
        return k.key == vk::Escape;
    };
    int cancelled = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++cancelled; });
    form.setCancelButton(button);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(seen, (Log{"27 from edit"}));
    // Escape would otherwise click the cancel button; the parent's answer came first.
    EXPECT_EQ(cancelled, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(Keys, TabIsADialogKeyUnlessTheControlWantsIt) {
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_TRUE(log.empty());
    // Qt reports Shift+Tab as a key of its own, Key_Backtab.
    QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // The control now asks for Tab itself, so the key no longer moves the focus but runs through
    // both handlers, as key 9 and character 9.
    component(edit).hooks.dialogCode = [] { return dlgc::WantTab; };
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(log, (Log{"form down 9", "edit down 9", "form press 9", "edit press 9"}));
}

TEST_F(Keys, EnterClicksOnlyTheNamedDefaultButtonOrTheFocusedOne) {
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    button->setDefault(true);  // Qt's own default flag means nothing here
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    // No button claimed the key, so Return went on to the handlers like any other key.
    EXPECT_EQ(log, (Log{"form down 13", "edit down 13", "form press 13", "edit press 13"}));
    form.setDefaultButton(button);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    // Cleared so that the next click can only come from the button having the focus.
    form.setDefaultButton(nullptr);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Keys, EditingShortcutsReachTheControlsOwnHandlers) {
    edit->setText("abc");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    // The edit would use these keys for copy, cut, paste and undo, yet its hooks see them first.
    // The characters are the letters less 64: C is 67 and gives 3, X 88 gives 24, V 86 gives 22, Z
    // 90 gives 26.
    EXPECT_EQ(log, (Log{"form down 67", "edit down 67 ctrl", "form press 3", "edit press 3",
                        "form down 88", "edit down 88 ctrl", "form press 24", "edit press 24",
                        "form down 86", "edit down 86 ctrl", "form press 22", "edit press 22",
                        "form down 90", "edit down 90 ctrl", "form press 26", "edit press 26"}));
}

TEST_F(Keys, AutoRepeatIsVisibleToTheHandlers) {
    // Built by hand because keyClick makes no repeats; the last argument marks the event as one.
    // F2 types no character, so only key-down lines follow.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(edit, &held);
    EXPECT_EQ(log, (Log{"form down 113", "edit down 113 repeat"}));
}

TEST_F(Keys, AKeyPressHandlerCanChangeTheTypedCharacter) {
    component(edit).hooks.onKeyPress = [](char& c) {
        // Upper case lies 32 below lower case: 'a' is 97 and becomes 65, 'A'. The edit inserts
        // what the reference holds afterwards.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    };
    QTest::keyClicks(edit, "ab");
    EXPECT_EQ(edit->text(), "AB");
}

TEST_F(Keys, AnExceptionInAKeyHandlerGoesToTheApplicationHandler) {
    component(edit).hooks.onKeyDown = [](KeyInfo&) { throw std::runtime_error("toets"); };
    std::string seen;
    auto previous = setExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            seen = x.what();
        }
    });
    QTest::keyClick(edit, Qt::Key_A);
    // The handler writes to a local of this test, so the previous one goes back before that local
    // is gone.
    setExceptionHandler(previous);
    EXPECT_EQ(seen, "toets");
    // The exception also ended the key: the "a" was not typed.
    EXPECT_EQ(edit->text(), "");
}

TEST_F(Keys, AltWithALetterClicksTheButtonOfThatMnemonic) {
    int clicks = 0;
    button->setText("&Opslaan");
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    // The key goes to the edit, which has the focus; the "&" before the O is what leads it to the
    // button.
    QTest::keyClick(edit, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
}

// A menu opened with Alt and its letter has its first usable item active, so that Return chooses it
// and the arrows start from it, as when the menu is opened with the mouse and walked with Down.
TEST_F(Keys, AltWithAMenusLetterOpensItWithTheFirstUsableItemActive) {
    auto* bar = new QMenuBar(&form);
    QMenu* menu = bar->addMenu("&Bestand");
    QAction* uit = menu->addAction("&Uit");
    // A disabled item and a separator come first, so the first usable item is not simply the first
    // entry.
    uit->setEnabled(false);
    menu->addSeparator();
    QAction* openen = menu->addAction("&Openen");
    QAction* sluiten = menu->addAction("&Sluiten");
    int geopend = 0, gesloten = 0;
    QObject::connect(openen, &QAction::triggered, [&] { ++geopend; });
    QObject::connect(sluiten, &QAction::triggered, [&] { ++gesloten; });
    bar->show();
    QTest::keyClick(edit, Qt::Key_B, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->activeAction(), openen);
    QTest::keyClick(menu, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(geopend, 1);
    EXPECT_FALSE(menu->isVisible());
    // Down walks on from the first item.
    QTest::keyClick(edit, Qt::Key_B, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_TRUE(menu->isVisible());
    // Down moves from the first usable item to the next one. Had no item been active, it would
    // have stopped at the first, and the earlier count would have become 2.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(gesloten, 1);
    EXPECT_EQ(geopend, 1);
}

TEST_F(Keys, F1ShowsHelpOnlyForAHelpContextOnTheControlOrItsParents) {
    std::vector<int> contexts;
    setHelpViewer([&](const HelpRequest& r) { contexts.push_back(r.context); });
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_TRUE(contexts.empty());
    // The edit has no context of its own, so the search goes up to the form and finds 77. Once the
    // edit has 12, that nearer one wins.
    component(&form).helpContext = 77;
    QTest::keyClick(edit, Qt::Key_F1);
    component(edit).helpContext = 12;
    QTest::keyClick(edit, Qt::Key_F1);
    // The viewer refers to the local list, so it is taken away before the test ends.
    setHelpViewer({});
    EXPECT_EQ(contexts, (std::vector<int>{77, 12}));
}

TEST(KeyMapping, VirtualKeysAndCharacters) {
    struct Case { int qtKey; Qt::KeyboardModifiers mods; QString text; int vk; ShiftState shift; int ch; };
    // Rows with Ctrl have an empty text, so the character must follow from the key: J is 74, less
    // 64 gives 10. Ctrl+Return gives 10 where the keypad's Enter gives 13. Backtab comes out as
    // Tab with Shift. A letter without a key number gives key 0 but keeps its character, and a
    // keypad digit has another number than the same digit above the letters.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", 'A', 0, 'a'},
        {Qt::Key_A, Qt::ShiftModifier, "A", 'A', shift::Shift, 'A'},
        {Qt::Key_J, Qt::ControlModifier, "", 'J', shift::Ctrl, 10},
        {Qt::Key_Return, Qt::ControlModifier, "", vk::Return, shift::Ctrl, 10},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", vk::Return, 0, 13},
        {Qt::Key_F12, Qt::AltModifier, "", vk::F12, shift::Alt, 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", vk::Tab, shift::Shift, 9},
        {Qt::Key_Delete, Qt::NoModifier, "", vk::Delete, 0, 0},
        {Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"), 0, 0, 0xE9},
        {Qt::Key_5, Qt::KeypadModifier, "5", vk::Numpad0 + 5, 0, '5'},
    };
    for (const auto& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.qtKey, c.mods, c.text);
        const KeyInfo k = keyInfoOf(e);
        EXPECT_EQ(k.key, c.vk) << c.qtKey;
        EXPECT_EQ(k.shift, c.shift) << c.qtKey;
        // Compared as unsigned: a signed char holding 0xE9 would be -23 and never equal the 233 of
        // the table.
        EXPECT_EQ(static_cast<unsigned char>(keyCharOf(e)), c.ch) << c.qtKey;
    }
}

}  // namespace
