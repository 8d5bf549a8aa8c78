#include "platform/rtf/RtfEditor.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <sstream>

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfReader.h"

namespace {

using rtf::RtfEditor;

// An engine printout: A4, amounts on a right tab at 9000 twips, 24-point lines (29 to a page).
std::string editorEngineRtf(int paragraphs) {
    std::string rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fmodern Courier New;}}\paperw11909\paperh16834\margl1200\margr1200\margt1440\margb1200)";
    rtf += "\\pard\\plain\\tqr\\tx9000\\f0\\fs24\\sl-480\\slmult0 ";
    for (int i = 1; i <= paragraphs; ++i) rtf += "Regel " + std::to_string(i) + "\\tab 12.345\\par\n";
    return rtf + "}";
}

// Ten paragraphs a page by page breaks, then the rest on the last page.
std::string editorPagedRtf(int paragraphs) {
    std::string rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fmodern Courier New;}}\paperw11909\paperh16834\margl1200\margr1200)";
    rtf += "\\pard\\plain\\f0\\fs24 ";
    for (int i = 1; i <= paragraphs; ++i) {
        if (i > 1 && i % 10 == 1) rtf += "\\page ";
        rtf += "Regel " + std::to_string(i) + "\\par\n";
    }
    return rtf + "}";
}

int editorPdfPages(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(-1);
    const QRegularExpressionMatch m =
        QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

void editorCursorTo(RtfEditor& e, int paragraph, int column) {
    QTextCursor c(e.document()->findBlockByNumber(paragraph - 1));
    c.setPosition(c.position() + column - 1);
    e.setTextCursor(c);
}

TEST(RtfEditor, LoadsSavesAndKeepsTheTabStops) {
    RtfEditor e;
    e.loadRtf(editorEngineRtf(2));
    EXPECT_EQ(e.document()->blockCount(), 2);
    EXPECT_EQ(e.document()->findBlockByNumber(0).text(), "Regel 1\t12.345");
    EXPECT_FALSE(e.isModified());
    const std::string saved = e.saveRtf();
    EXPECT_NE(saved.find("\\tqr\\tx9000"), std::string::npos);
    EXPECT_NE(saved.find("\\paperw11909"), std::string::npos);

    // Through streams, and back into a second editor.
    std::ostringstream out;
    e.saveRtf(out);
    std::istringstream in(out.str());
    RtfEditor f;
    f.loadRtf(in);
    EXPECT_EQ(f.toPlainText(), e.toPlainText());
    EXPECT_EQ(f.saveLines().count(), e.saveLines().count());
}

// On screen a tab stop stands as far from the margin as RTF puts it: one layout unit a point, from the
// margin also in an indented paragraph and at a hanging indent; the saved RTF keeps the stops as read.
TEST(RtfEditor, TabStopsStandOnScreenWhereTheRtfPutsThem) {
    RtfEditor e;
    e.loadRtf(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\paperw11909\margl1200\margr1200\pard\plain\f0\fs20 Kantlijn\par)"
              R"(\pard\li1440\tx2880 A\tab B\par)"
              R"(\pard\tqr\tx9000 Regel\tab 12.345\par)"
              R"(\pard\fi-720\li720 1.\tab Tekst\par})");
    e.resize(800, 300);
    e.show();
    QCoreApplication::processEvents();
    auto x = [&](int paragraph, int column) {
        QTextCursor c(e.document()->findBlockByNumber(paragraph - 1));
        c.setPosition(c.position() + column - 1);
        return e.cursorRect(c).x();
    };
    const int margin = x(1, 1);
    struct Geval {
        int paragraph, column, points;
    } gevallen[] = {
        {2, 1, 72},   // \li1440
        {2, 3, 144},  // \tx2880, after "A" and the tab
        {3, 13, 450}, // the amount's end on the right tab \tx9000
        {4, 1, 0},    // \fi-720 from \li720
        {4, 4, 36},   // the hanging indent's own stop
    };
    for (const Geval& g : gevallen) EXPECT_NEAR(x(g.paragraph, g.column) - margin, g.points, 1) << g.paragraph << ":" << g.column;
    const std::string saved = e.saveRtf();
    EXPECT_NE(saved.find("\\li1440\\tx2880 "), std::string::npos) << saved;
    EXPECT_NE(saved.find("\\tqr\\tx9000 "), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\\tx720"), std::string::npos) << saved;
    e.undo();
    EXPECT_EQ(e.toPlainText().count('\t'), 3);  // the screen's stops are nothing to undo
}

// A copy gives RTF beside the plain text; a paste takes the RTF, so the tab stops come along, from this
// editor or from a word processor; plain text alone comes in as text.
TEST(RtfEditor, CopyAndPasteCarryRtfWithItsTabStops) {
    RtfEditor e;
    e.loadRtf(editorEngineRtf(2));
    e.selectAll();
    e.copy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), "Regel 1\t12.345\nRegel 2\t12.345");
    ASSERT_TRUE(data->hasFormat("text/rtf"));
    EXPECT_TRUE(data->data("text/rtf").contains("\\tqr\\tx9000"));

    struct Geval {
        const char* naam;
        QByteArray rtf;
        QString tekst, tab;
    } gevallen[] = {
        {"eigen", data->data("text/rtf"), "Regel 1\t12.345\nRegel 2\t12.345", "\\tqr\\tx9000"},
        {"tekstverwerker",
         R"({\rtf1\ansi{\fonttbl{\f0\froman Liberation Serif;}}\pard\plain\tqc\tx4000\f0\fs24 Naam\tab Bedrag\par})",
         "Naam\tBedrag", "\\tqc\\tx4000"},
    };
    for (const Geval& g : gevallen) {
        auto* mime = new QMimeData;
        mime->setData("text/rtf", g.rtf);
        mime->setText("zonder opmaak");
        QGuiApplication::clipboard()->setMimeData(mime);
        RtfEditor f;
        f.loadRtf(editorEngineRtf(0));
        f.paste();
        EXPECT_EQ(f.toPlainText(), g.tekst) << g.naam;
        EXPECT_NE(f.saveRtf().find(g.tab.toStdString()), std::string::npos) << g.naam << "\n" << f.saveRtf();
    }

    QGuiApplication::clipboard()->setText("Alfa\tBeta");
    RtfEditor f;
    f.loadRtf(editorEngineRtf(0));
    f.paste();
    EXPECT_EQ(f.toPlainText(), "Alfa\tBeta");
}

TEST(RtfEditor, TypingMarksModifiedAndReadOnlyRefusesIt) {
    RtfEditor e;
    e.loadRtf(editorEngineRtf(1));
    e.show();
    e.setFocus();
    e.moveCursor(QTextCursor::End);
    QTest::keyClicks(&e, "ab");
    EXPECT_TRUE(e.isModified());
    EXPECT_NE(e.toPlainText().indexOf("ab"), -1);
    e.setModified(false);
    EXPECT_FALSE(e.isModified());

    e.setReadOnly(true);
    const QString before = e.toPlainText();
    QTest::keyClicks(&e, "cd");
    EXPECT_EQ(e.toPlainText(), before);
    EXPECT_FALSE(e.isModified());

    // A new load starts unmodified again.
    e.setReadOnly(false);
    QTest::keyClicks(&e, "x");
    e.loadRtf(editorEngineRtf(1));
    EXPECT_FALSE(e.isModified());
}

TEST(RtfEditor, CursorPageLineAndColumnCountFromOne) {
    RtfEditor e;
    e.loadRtf(editorPagedRtf(25));  // pages of 10, 10 and 5 lines
    EXPECT_EQ(e.pageCount(), 3);
    struct Case {
        int paragraph, column, page, line;
    } cases[] = {{1, 1, 1, 1}, {5, 3, 1, 5}, {10, 1, 1, 10}, {11, 2, 2, 1}, {21, 1, 3, 1}, {25, 8, 3, 5}};
    for (const Case& c : cases) {
        editorCursorTo(e, c.paragraph, c.column);
        EXPECT_EQ(e.cursorPage(), c.page) << c.paragraph;
        EXPECT_EQ(e.cursorLine(), c.line) << c.paragraph;
        EXPECT_EQ(e.cursorColumn(), c.column) << c.paragraph;
    }
    // An edit adds a page; the pagination follows it.
    e.moveCursor(QTextCursor::End);
    for (int i = 0; i < 60; ++i) e.textCursor().insertBlock();
    EXPECT_EQ(e.pageCount(), 4);
    EXPECT_EQ(e.cursorPage(), 4);
}

TEST(RtfEditor, ANarrowWindowScrollsInsteadOfWrappingAmounts) {
    RtfEditor e;
    e.loadRtf(editorEngineRtf(3));
    e.resize(250, 200);
    e.show();
    QCoreApplication::processEvents();
    for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next()) {
        if (!b.text().isEmpty()) { EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString(); }
    }
    EXPECT_GT(e.horizontalScrollBar()->maximum(), 0);
}

TEST(RtfEditor, PrintsAPageRangeOrTheWholeDocument) {
    RtfEditor e;
    e.loadRtf(editorPagedRtf(25));
    QTemporaryDir dir;
    struct Case {
        int from, to, pages;
    } cases[] = {{2, 2, 1}, {1, 0, 3}, {2, 3, 2}};
    for (const Case& c : cases) {
        const QString path = dir.path() + QString("/uit%1-%2.pdf").arg(c.from).arg(c.to);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        e.print(printer, c.from, c.to, "Proef");
        EXPECT_EQ(editorPdfPages(path), c.pages) << c.from << "-" << c.to;
    }
    // The status bar's pagination is made again afterwards.
    editorCursorTo(e, 25, 1);
    EXPECT_EQ(e.cursorPage(), 3);
}

TEST(RtfEditor, HeaderOnEveryPageAndHiddenCharacters) {
    RtfEditor e;
    e.loadRtf(editorEngineRtf(1));
    EXPECT_TRUE(e.headerOnEveryPage());
    e.setHeaderOnEveryPage(false);
    EXPECT_NE(e.saveRtf().find("\\titlepg"), std::string::npos);
    e.setHeaderOnEveryPage(true);
    EXPECT_EQ(e.saveRtf().find("\\titlepg"), std::string::npos);

    e.setShowHiddenCharacters(true);
    EXPECT_TRUE(e.document()->defaultTextOption().flags().testFlag(QTextOption::ShowTabsAndSpaces));
    // It stays on for a document loaded next.
    e.loadRtf(editorEngineRtf(2));
    EXPECT_TRUE(e.document()->defaultTextOption().flags().testFlag(QTextOption::ShowTabsAndSpaces));
    e.setShowHiddenCharacters(false);
    EXPECT_FALSE(e.document()->defaultTextOption().flags().testFlag(QTextOption::ShowLineAndParagraphSeparators));
}

}  // namespace

namespace {

// How many pixels of the editor's viewport show the highlight's colour.
int editorHighlightPixels(RtfEditor& e) {
    const QImage shot = e.viewport()->grab().toImage();
    const QRgb highlight = e.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) n += shot.pixel(x, y) == highlight;
    return n;
}

// Hidden, the selection stays what it was but shows as plain text; shown again, it is highlighted again.
TEST(RtfEditor, AHiddenSelectionStaysButIsNotDrawn) {
    RtfEditor e;
    e.resize(500, 300);
    e.loadRtf(editorEngineRtf(3));
    const QColor shownColour = e.palette().color(QPalette::Active, QPalette::Highlight);
    ASSERT_NE(shownColour, e.palette().color(QPalette::Active, QPalette::Base));
    QTextCursor c(e.document());
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    e.setTextCursor(c);
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    EXPECT_GT(editorHighlightPixels(e), 100);

    e.setHideSelection(true);
    EXPECT_TRUE(e.hidesSelection());
    EXPECT_EQ(e.textCursor().selectedText(), QString("Regel 1\t12.345"));
    EXPECT_EQ(e.palette().color(QPalette::Inactive, QPalette::Highlight), e.palette().color(QPalette::Inactive, QPalette::Base));
    const QImage hidden = e.viewport()->grab().toImage();
    // The first line's text is drawn as in the lines below it: no highlight colour anywhere.
    const QRgb shown = shownColour.rgb();
    int highlighted = 0;
    for (int y = 0; y < hidden.height(); ++y)
        for (int x = 0; x < hidden.width(); ++x) highlighted += hidden.pixel(x, y) == shown;
    EXPECT_EQ(highlighted, 0);
    e.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("Regel 1\t12.345"));

    e.setHideSelection(false);
    EXPECT_FALSE(e.hidesSelection());
    EXPECT_EQ(e.palette().color(QPalette::Active, QPalette::Highlight), shownColour);
    EXPECT_GT(editorHighlightPixels(e), 100);
}

}  // namespace

namespace {

// The rightmost pixel of the first line that is not the background: where the amount on the right tab ends.
int editorZoomAmountEnd(RtfEditor& e, int rows) {
    const QImage shot = e.viewport()->grab().toImage();
    const QRgb base = e.palette().color(QPalette::Active, QPalette::Base).rgb();
    int end = -1;
    for (int y = 0; y < std::min(rows, shot.height()); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < qGray(base) - 60) end = std::max(end, x);
    return end;
}

// The text is laid out alike at every scale and drawn scaled: the amount on the right tab at 450 points
// ends at 450 points (the body has no document margin) times the scale; no amount line wraps; the scroll bar spans
// the scaled width; the RTF stays byte for byte what it was.
TEST(RtfEditor, ZoomingScalesTheDrawingOnlyWithinItsBounds) {
    RtfEditor e;
    e.loadRtf(editorEngineRtf(40));
    const std::string voor = e.saveRtf();
    const int pages = e.pageCount();
    ASSERT_EQ(pages, 2);  // 29 lines of 24 points a page
    e.resize(1100, 300);
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    const double margin = e.document()->documentMargin();
    ASSERT_EQ(margin, 0);
    const double width = e.document()->documentLayout()->documentSize().width();  // 475.45 points of body + margins
    for (const int percent : {100, 50, 150, 200}) {
        e.setZoom(percent);
        EXPECT_EQ(e.zoom(), percent);
        const double scale = percent / 100.0;
        QCoreApplication::processEvents();
        EXPECT_NEAR(editorZoomAmountEnd(e, qRound(20 * scale)), (margin + 450) * scale, 3) << percent;
        for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next())
            if (!b.text().isEmpty()) { EXPECT_EQ(b.layout()->lineCount(), 1) << percent; }
        e.resize(300, 300);
        QCoreApplication::processEvents();
        EXPECT_EQ(e.horizontalScrollBar()->maximum(), std::max(0, qCeil(width * scale) - e.viewport()->width())) << percent;
        e.resize(1100, 300);
        QCoreApplication::processEvents();
    }
    e.setZoom(300);
    EXPECT_EQ(e.zoom(), RtfEditor::kZoomMax);
    EXPECT_EQ(RtfEditor::kZoomMax, 200);
    e.setZoom(10);
    EXPECT_EQ(e.zoom(), RtfEditor::kZoomMin);
    EXPECT_EQ(RtfEditor::kZoomMin, 50);
    EXPECT_EQ(e.saveRtf(), voor);
    EXPECT_FALSE(e.isModified());
    EXPECT_EQ(e.pageCount(), pages);
}

// Keys move the view along at the scale: the cursor sent to the end of a long document is drawn inside.
TEST(RtfEditor, AtAScaleTheCursorStaysInView) {
    RtfEditor e;
    e.loadRtf(editorEngineRtf(40));
    e.resize(400, 150);
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    e.setZoom(200);
    e.setFocus();
    QTest::keyClick(&e, Qt::Key_End, Qt::ControlModifier);
    auto inView = [&e] {
        const QPoint scrolled(e.horizontalScrollBar()->value(), e.verticalScrollBar()->value());
        const QRect unscaled = e.cursorRect().translated(scrolled);
        return unscaled.top() * 2 - scrolled.y() >= 0 && unscaled.bottom() * 2 - scrolled.y() <= e.viewport()->height();
    };
    EXPECT_GT(e.verticalScrollBar()->value(), 40 * 14);  // past most of the lines, each at least 14 pixels
    EXPECT_TRUE(inView());
    QTest::keyClick(&e, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_LT(e.verticalScrollBar()->value(), 24);
    EXPECT_TRUE(inView());
}

// A click lands on the text drawn under it: at 200 % the amount of the second line, drawn at twice its place.
TEST(RtfEditor, AClickAtAScaleFindsTheTextDrawnThere) {
    RtfEditor e;
    e.loadRtf(editorEngineRtf(3));
    e.resize(1100, 300);
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    e.setZoom(200);
    // The lines' middles where the unscaled layout has them, drawn at twice their place.
    auto middle = [&](int block) {
        return e.document()->documentLayout()->blockBoundingRect(e.document()->findBlockByNumber(block)).center().y() * 2;
    };
    QTest::mouseClick(e.viewport(), Qt::LeftButton, {}, QPoint(1, qRound(middle(2))));
    EXPECT_EQ(e.textCursor().blockNumber(), 2);
    EXPECT_EQ(e.cursorColumn(), 1);
    QTest::mouseClick(e.viewport(), Qt::LeftButton, {}, QPoint(qRound(449 * 2.0), qRound(middle(1))));
    EXPECT_EQ(e.textCursor().blockNumber(), 1);
    EXPECT_GE(e.cursorColumn(), static_cast<int>(QString("Regel 2\t12.34").size()));
}

}  // namespace

namespace {

// Pixels of the page-break line's colour on the row at that height of the viewport (unscaled, no scrolling).
int editorBreakPixels(RtfEditor& e, int y) {
    const QImage shot = e.viewport()->grab().toImage();
    int n = 0;
    for (int x = 0; x < shot.width() && y >= 0 && y < shot.height(); ++x)
        n += shot.pixel(x, y) == RtfEditor::kPageBreakColour.rgb();
    return n;
}

// Three pages of ten lines by page breaks: Enter at the end of page 2's first line, and at the start of
// page 3's first line, then two typed lines. Only what was there begins a page: the saved file and its
// printout still have 3 pages (lines 11 and 21 begin pages 2 and 3; the new lines stand within them).
TEST(RtfEditor, EnterAfterAPageBreakMakesNoNewPage) {
    RtfEditor e;
    e.resize(600, 400);
    e.loadRtf(editorPagedRtf(30));
    e.show();
    e.setFocus();
    ASSERT_EQ(e.pageCount(), 3);
    editorCursorTo(e, 11, 9);  // after "Regel 11"
    QTest::keyClick(&e, Qt::Key_Return);
    QTest::keyClicks(&e, "eerste");
    QTest::keyClick(&e, Qt::Key_Enter);
    QTest::keyClicks(&e, "tweede");
    editorCursorTo(e, 23, 1);  // "Regel 21", the first line of page 3
    QTest::keyClick(&e, Qt::Key_Return);
    EXPECT_EQ(e.document()->findBlockByNumber(22).text(), QString());
    EXPECT_EQ(e.cursorPage(), 3);
    EXPECT_EQ(e.pageCount(), 3);

    const std::string saved = e.saveRtf();
    size_t breaks = 0;
    for (size_t at = saved.find("\\page"); at != std::string::npos; at = saved.find("\\page", at + 1)) ++breaks;
    EXPECT_EQ(breaks, 2u);
    RtfEditor reopened;
    reopened.loadRtf(saved);
    EXPECT_EQ(reopened.pageCount(), 3);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.path() + "/drie.pdf");
    reopened.print(printer);
    EXPECT_EQ(editorPdfPages(dir.path() + "/drie.pdf"), 3);
    // Undo takes the last Enter back as one step, with the break where it was.
    const int blocks = e.document()->blockCount();
    e.undo();
    EXPECT_EQ(e.document()->blockCount(), blocks - 1);
    const QTextBlock kept = e.document()->findBlockByNumber(22);
    EXPECT_EQ(kept.text(), QString("Regel 21"));
    EXPECT_TRUE(kept.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

// Tab in a table cell moves to the next cell, as in word processors: across the row, to the next row's
// first cell, and at the last cell into a new row whose cells keep the borders of those above; Shift+Tab
// goes back. Outside a table Tab types a tab, and a read-only table gains no row.
TEST(RtfEditor, TabInATableCellGoesToTheNextCell) {
    RtfEditor e;
    e.resize(600, 400);
    e.loadRtf(R"({\rtf1\trowd\clbrdrb\brdrs\brdrw10\cellx2000\clbrdrb\brdrs\brdrw10\cellx4000\pard\intbl a\cell b\cell\row
\trowd\clbrdrb\brdrs\brdrw10\cellx2000\clbrdrb\brdrs\brdrw10\cellx4000\pard\intbl c\cell d\cell\row\pard na\par})");
    e.show();
    e.setFocus();
    QTextTable* t = nullptr;
    for (QTextFrame* f : e.document()->rootFrame()->childFrames())
        if (auto* tabel = qobject_cast<QTextTable*>(f)) t = tabel;
    ASSERT_NE(t, nullptr);
    auto cel = [&] {
        const QTextTableCell c = t->cellAt(e.textCursor());
        return std::make_pair(c.row(), c.column());
    };
    e.setTextCursor(t->cellAt(0, 0).lastCursorPosition());
    QTest::keyClick(&e, Qt::Key_Tab);
    EXPECT_EQ(cel(), std::make_pair(0, 1));
    QTest::keyClick(&e, Qt::Key_Tab);
    EXPECT_EQ(cel(), std::make_pair(1, 0));
    QTest::keyClick(&e, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(cel(), std::make_pair(0, 1));
    QTest::keyClick(&e, Qt::Key_Tab);
    QTest::keyClick(&e, Qt::Key_Tab);
    EXPECT_EQ(cel(), std::make_pair(1, 1));
    QTest::keyClick(&e, Qt::Key_Tab);
    ASSERT_EQ(t->rows(), 3);
    EXPECT_EQ(cel(), std::make_pair(2, 0));
    EXPECT_DOUBLE_EQ(t->cellAt(2, 1).format().toTableCellFormat().bottomBorder(), 0.5);
    QTest::keyClicks(&e, "e");
    EXPECT_EQ(e.document()->findBlock(t->cellAt(2, 0).firstPosition()).text(), "e");
    // No tab went into a cell.
    EXPECT_FALSE(e.document()->toPlainText().contains('\t'));
    // Outside the table Tab types a tab.
    QTextCursor na(e.document());
    na.movePosition(QTextCursor::End);
    e.setTextCursor(na);
    QTest::keyClick(&e, Qt::Key_Tab);
    EXPECT_EQ(e.document()->lastBlock().text(), "na\t");
    // Read-only: the last cell's Tab adds no row.
    e.setReadOnly(true);
    e.setTextCursor(t->cellAt(2, 1).firstCursorPosition());
    QTest::keyClick(&e, Qt::Key_Tab);
    EXPECT_EQ(t->rows(), 3);
}

// The paragraph that begins a page has a dashed line above it on the screen, at every scale; the others
// have none.
TEST(RtfEditor, APageBreakIsShownAsALine) {
    RtfEditor e;
    e.resize(600, 800);
    e.loadRtf(editorPagedRtf(12));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    QAbstractTextDocumentLayout* layout = e.document()->documentLayout();
    const int breakAt = qRound(layout->blockBoundingRect(e.document()->findBlockByNumber(10)).top());
    const int plainAt = qRound(layout->blockBoundingRect(e.document()->findBlockByNumber(5)).top());
    EXPECT_GT(editorBreakPixels(e, breakAt), 100);
    EXPECT_EQ(editorBreakPixels(e, plainAt), 0);
    e.setZoom(150);
    QCoreApplication::processEvents();
    EXPECT_GT(editorBreakPixels(e, qRound(breakAt * 1.5)), 100);
}

}  // namespace

namespace {

// Plain text of three lines pasted into the paragraph that begins page 2 splits it into three: only the
// first begins the page, so the document keeps its 3 pages and its 2 breaks.
TEST(RtfEditor, PastedLinesAfterAPageBreakMakeNoNewPages) {
    RtfEditor e;
    e.loadRtf(editorPagedRtf(30));
    editorCursorTo(e, 11, 9);
    QGuiApplication::clipboard()->setText("een\ntwee\ndrie");
    e.paste();
    EXPECT_EQ(e.document()->findBlockByNumber(12).text(), QString("drie"));
    EXPECT_EQ(e.pageCount(), 3);
    const std::string saved = e.saveRtf();
    size_t breaks = 0;
    for (size_t at = saved.find("\\page"); at != std::string::npos; at = saved.find("\\page", at + 1)) ++breaks;
    EXPECT_EQ(breaks, 2u) << saved;
}

}  // namespace

namespace {

// Crafted documents open in the editor cut to their bounds and are counted into pages: 2,000,000
// paragraphs (the printer's layout of 40,000 of them stalled), and one line of 50 MB.
TEST(RtfEditor, CraftedDocumentsOpenCutToTheirBounds) {
    RtfEditor e;
    std::string paragraphs = "{\\rtf1 ";
    for (int i = 0; i < 2'000'000; ++i) paragraphs += "\\par ";
    e.loadRtf(paragraphs + "}");
    EXPECT_EQ(e.document()->blockCount(), rtf::RtfReader::maxParagraphs);
    EXPECT_GT(e.pageCount(), 1);
    e.loadRtf("{\\rtf1 " + std::string(50'000'000, 'x') + "\\par}");
    EXPECT_EQ(e.document()->characterCount(), rtf::RtfReader::maxWordCharacters + 1);
    EXPECT_GT(e.pageCount(), 1);
    EXPECT_FALSE(e.rtfDocument().limited.empty());
}

}  // namespace
