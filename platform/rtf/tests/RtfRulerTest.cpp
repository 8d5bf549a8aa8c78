#include "platform/rtf/RtfRuler.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

#include "platform/rtf/RtfEditor.h"

namespace {

struct RulerVenster {
    QWidget venster;
    rtf::RtfRuler* ruler = new rtf::RtfRuler(&venster);
    rtf::RtfEditor* editor = new rtf::RtfEditor(&venster);
    RulerVenster() {
        auto* l = new QVBoxLayout(&venster);
        l->addWidget(ruler);
        l->addWidget(editor);
        ruler->setEditor(editor);
        editor->loadRtf(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\paperw11909\margl1200\margr1200)"
                        R"(\pard\plain\f0\fs20 Omschrijving\tab 1.234\par})");
        venster.resize(800, 300);
        venster.show();
        QCoreApplication::processEvents();
    }
    QPoint op(double cm, int y = -1) const {
        return {ruler->xOfPoints(cm * 72 / 2.54), y < 0 ? ruler->height() - 3 : y};
    }
    void sleep(double vanCm, double naarCm, int naarY = -1) {
        QTest::mousePress(ruler, Qt::LeftButton, {}, op(vanCm));
        QTest::mouseMove(ruler, op(naarCm, naarY));
        QTest::mouseRelease(ruler, Qt::LeftButton, {}, op(naarCm, naarY));
    }
};

// A click adds a stop of the selector's kind, a drag moves it, a drag off the ruler removes it; the saved
// RTF holds the stop where it was put (10 cm is 5669 twips, 12 cm 6803).
TEST(RtfRuler, AddsMovesAndRemovesARightTabStop) {
    RulerVenster v;
    ASSERT_EQ(v.ruler->tabType(), QTextOption::LeftTab);
    QTest::mouseClick(v.ruler, Qt::LeftButton, {}, QPoint(rtf::RtfRuler::kSelectorWidth / 2, 5));
    ASSERT_EQ(v.ruler->tabType(), QTextOption::RightTab);
    QTest::mouseClick(v.ruler, Qt::LeftButton, {}, v.op(10));
    ASSERT_EQ(v.editor->paragraphTabs().size(), 1);
    EXPECT_EQ(v.editor->paragraphTabs()[0].type, QTextOption::RightTab);
    EXPECT_NE(v.editor->saveRtf().find("\\tqr\\tx5669 "), std::string::npos) << v.editor->saveRtf();
    EXPECT_TRUE(v.editor->isModified());

    v.sleep(10, 12);
    ASSERT_EQ(v.editor->paragraphTabs().size(), 1);
    const std::string verplaatst = v.editor->saveRtf();
    EXPECT_NE(verplaatst.find("\\tqr\\tx6803 "), std::string::npos) << verplaatst;
    EXPECT_EQ(verplaatst.find("\\tx5669"), std::string::npos) << verplaatst;

    v.sleep(12, 12, v.ruler->height() + 30);
    EXPECT_TRUE(v.editor->paragraphTabs().isEmpty());
    EXPECT_EQ(v.editor->saveRtf().find("\\tqr"), std::string::npos);
}

// The left indent's mark moves the paragraph's left edge; its first line keeps its place.
TEST(RtfRuler, DraggingTheLeftIndentKeepsTheFirstLine) {
    RulerVenster v;
    v.sleep(0, 2);
    const std::string rtf = v.editor->saveRtf();
    EXPECT_NE(rtf.find("\\li1134"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\fi-1134"), std::string::npos) << rtf;
    QTest::mousePress(v.ruler, Qt::LeftButton, {}, v.op(0, 2));
    QTest::mouseRelease(v.ruler, Qt::LeftButton, {}, v.op(1, 2));
    EXPECT_NE(v.editor->saveRtf().find("\\li1134\\fi-567 "), std::string::npos) << v.editor->saveRtf();
}

}  // namespace

namespace {

// The ruler's centimetres follow the editor's scale, and a click on it still means the same place.
TEST(RtfRuler, TheScaleFollowsTheEditorsZoom) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* ruler = new rtf::RtfRuler;
    auto* editor = new rtf::RtfEditor;
    layout->addWidget(ruler);
    layout->addWidget(editor);
    ruler->setEditor(editor);
    window.resize(900, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const int percent : {50, 100, 200}) {
        editor->setZoom(percent);
        // 2 cm is 56.69 points.
        EXPECT_NEAR(ruler->xOfPoints(72 / 2.54 * 2) - ruler->xOfPoints(0), 72 / 2.54 * 2 * percent / 100, 1) << percent;
        EXPECT_NEAR(ruler->pointsOfX(ruler->xOfPoints(72 / 2.54 * 3)), 72 / 2.54 * 3, 0.01) << percent;
    }
    editor->setZoom(200);
    QTest::mouseClick(ruler, Qt::LeftButton, {}, QPoint(ruler->xOfPoints(72 / 2.54 * 4), ruler->height() - 3));
    // 4 cm: 2268 twips.
    EXPECT_NE(editor->saveRtf().find("\\tx2268 "), std::string::npos) << editor->saveRtf();
}

}  // namespace
