// The text fields of the dialogs: every paste road brings the text in through the one conversion.
#include "platform/qt/TextFields.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/Messages.h"

namespace {

struct Tekstvelden : ::testing::Test {
    std::vector<std::u32string> gemeld;
    void SetUp() override {
        vq::setUnkeptReport([this](const std::u32string& T) { gemeld.push_back(T); });
    }
    void TearDown() override { vq::setUnkeptReport({}); }
};

// A field that a drop reaches as the desktop's drag delivers it.
struct Veld : vq::LineEdit {
    void Laat(QDropEvent* E) { dropEvent(E); }
};

// What another program copies: a minus sign, a letter and its mark as two characters, two lines and an emoji.
const char16_t* const Klembord = u"\u2212" "5 Mu\u0308ller\nJansen \U0001F600\n";

// A field of one line takes it by every road as one line of the program's characters: the paste keys, its own
// menu's paste, the paste message of the main window's menu and a drop; the emoji is named, once per paste.
TEST_F(Tekstvelden, EveryPasteRoadOfAFieldOfOneLineConverts) {
    const std::pair<const char*, std::function<void(vq::LineEdit&)>> Wegen[] = {
        {"Ctrl+V", [](vq::LineEdit& V) { QTest::keyClick(&V, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Ins", [](vq::LineEdit& V) { QTest::keyClick(&V, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"its menu", [](vq::LineEdit& V) {
             const std::unique_ptr<QMenu> Menu(V.createPasteMenu());
             auto* Plak = Menu->findChild<QAction*>(QStringLiteral("edit-paste"));
             ASSERT_NE(Plak, nullptr);
             Plak->trigger();
         }},
        {"the paste message", [](vq::LineEdit& V) { vq::sendMessage(&V, vq::msg::WM_PASTE); }},
        {"a drop", [](vq::LineEdit& V) {
             QMimeData Data;
             Data.setText(QString::fromUtf16(Klembord));
             QDropEvent Drop(QPointF(V.width() - 2, V.height() / 2), Qt::CopyAction, &Data, Qt::LeftButton,
                             Qt::NoModifier);
             static_cast<Veld&>(V).Laat(&Drop);
         }},
    };
    for (const auto& [Weg, Doe] : Wegen) {
        SCOPED_TRACE(Weg);
        gemeld.clear();
        Veld V;
        V.resize(200, 20);
        V.setText("Naam: ");
        V.setCursorPosition(6);
        QApplication::clipboard()->setText(QString::fromUtf16(Klembord));
        Doe(V);
        EXPECT_EQ(V.text(), QString::fromUtf16(u"Naam: -5 M\u00FCller Jansen "));
        EXPECT_EQ(gemeld, std::vector<std::u32string>{U"\U0001F600"});
    }
    // A field that takes no input takes no paste.
    vq::LineEdit Dicht;
    Dicht.setReadOnly(true);
    EXPECT_FALSE(vq::pasteInto(&Dicht));
    EXPECT_EQ(Dicht.text(), "");
}

// A field of several lines keeps the lines of what it pastes.
TEST_F(Tekstvelden, AFieldOfSeveralLinesKeepsTheLines) {
    vq::PlainTextEdit Memo;
    QApplication::clipboard()->setText(QString::fromUtf16(Klembord));
    Memo.paste();
    EXPECT_EQ(Memo.toPlainText(), QString::fromUtf16(u"-5 M\u00FCller\nJansen \n"));
    EXPECT_EQ(gemeld, std::vector<std::u32string>{U"\U0001F600"});
}

}  // namespace
