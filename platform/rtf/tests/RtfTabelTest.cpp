// Tables: RTF's rows and cells as a QTextTable, and back in the same form.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextTable>

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/tests/RtfStructure.h"

namespace {

using rtf::RtfDocument;

// Finds the nth table, from 0, among the root frame's direct children; other frames don't advance
// the count, because i++ runs only once the cast has succeeded. A table nested in a cell isn't
// found. The pointer belongs to the document, and null means there are too few tables, hence the
// ASSERT_NE after each call.
const QTextTable* tabelIn(const RtfDocument& d, int n = 0) {
    int i = 0;
    for (QTextFrame* f : d.body().rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f); t && i++ == n) return t;
    return nullptr;
}

// Selects from the cell's first to its last cursor position. selectedText gives U+2029 between
// paragraphs rather than a newline, and an empty cell gives an empty string.
QString tabelCell(const QTextTable& t, int r, int c) {
    const QTextTableCell cell = t.cellAt(r, c);
    QTextCursor cur(cell.firstCursorPosition());
    cur.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cur.selectedText();
}

// Reading, writing and reading again gives the same document; the second write is the first.
void tabelRoundTrip(const RtfDocument& d) {
    RtfDocument again;
    again.load(d.save());
    EXPECT_EQ(rtf::test::describeRtfDocument(again), rtf::test::describeRtfDocument(d));
    // Comparing the bytes as well catches a difference in output that the structure's description
    // leaves out.
    EXPECT_EQ(again.save(), d.save());
}

// Two rows of three in the form word processors write: the row definition, then the cells.
const char* const kTabelTwoByThree = R"({\rtf1\ansi{\colortbl;\red0\green0\blue0;\red200\green200\blue200;}
\pard\plain Voor\par
\trowd\trgaph108\trleft-108\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clbrdrr\brdrs\brdrw10\cellx2000
\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clcbpat2\cellx5000\clbrdrb\brdrnone\cellx9000
\pard\plain\intbl Naam\cell\pard\plain\intbl {\b Bedrag}\cell\pard\plain\intbl Toelichting\par tweede regel\cell\row
\trowd\trgaph108\trleft-108\cellx2000\cellx5000\cellx9000
\pard\plain\intbl Jansen\cell 1.234\cell\cell\row
\pard\plain Na\par})";

TEST(RtfTabel, RowsAndCellsWithWidthsAndBorders) {
    RtfDocument d;
    d.load(std::string(kTabelTwoByThree));
    const QTextTable* t = tabelIn(d);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->columns(), 3);
    EXPECT_EQ(tabelCell(*t, 0, 0), "Naam");
    EXPECT_EQ(tabelCell(*t, 0, 1), "Bedrag");
    EXPECT_EQ(tabelCell(*t, 0, 2), QString("Toelichting") + QChar(0x2029) + "tweede regel");
    EXPECT_EQ(tabelCell(*t, 1, 0), "Jansen");
    EXPECT_EQ(tabelCell(*t, 1, 1), "1.234");
    EXPECT_EQ(tabelCell(*t, 1, 2), "");
    // Widths from the first row's edges, less the row's left edge; the gap as the cells' padding.
    const QTextTableFormat tf = t->format();
    ASSERT_EQ(tf.columnWidthConstraints().size(), 3);
    // Edges are in twips: 2000 - (-108) = 2108, or 105.4 points; then 5000 - 2000 = 3000 gives 150
    // and 9000 - 5000 = 4000 gives 200.
    EXPECT_DOUBLE_EQ(tf.columnWidthConstraints()[0].rawValue(), 105.4);
    EXPECT_DOUBLE_EQ(tf.columnWidthConstraints()[1].rawValue(), 150);
    EXPECT_DOUBLE_EQ(tf.columnWidthConstraints()[2].rawValue(), 200);
    EXPECT_DOUBLE_EQ(tf.cellPadding(), 5.4);
    EXPECT_DOUBLE_EQ(tf.leftMargin(), -5.4);
    const QTextTableCellFormat a = t->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_DOUBLE_EQ(a.topBorder(), 0.5);
    EXPECT_DOUBLE_EQ(a.leftBorder(), 0.5);
    const QTextTableCellFormat b = t->cellAt(0, 1).format().toTableCellFormat();
    // The second cell names no left border, so it has none, though its neighbour declares a right
    // one: a border stays with the cell that declares it.
    EXPECT_DOUBLE_EQ(b.leftBorder(), 0);
    EXPECT_DOUBLE_EQ(b.bottomBorder(), 0.5);
    // The colour table's empty first entry counts as 0, so \clcbpat2 picks the grey one.
    EXPECT_EQ(b.background().color(), QColor(200, 200, 200));
    EXPECT_DOUBLE_EQ(t->cellAt(0, 2).format().toTableCellFormat().bottomBorder(), 0);
    EXPECT_DOUBLE_EQ(t->cellAt(1, 0).format().toTableCellFormat().topBorder(), 0);
    // The text around it.
    EXPECT_EQ(d.body().begin().text(), "Voor");
    EXPECT_EQ(d.body().lastBlock().text(), "Na");
    tabelRoundTrip(d);
}

TEST(RtfTabel, WrittenInRtfsOwnForm) {
    RtfDocument d;
    d.load(std::string(kTabelTwoByThree));
    const std::string out = d.save();
    // The third cell's \brdrnone is read as width 0 and isn't written back, so a bare \cellx9000
    // follows the shaded cell.
    EXPECT_NE(out.find("\\trowd\\trgaph108\\trleft-108\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs"
                       "\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx2000\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                       "\\clcbpat2\\cellx5000\\cellx9000\r\n\\pard\\plain\\intbl Naam\\cell\r\n"),
              std::string::npos)
        << out;
    // Inside a cell \par separates paragraphs and \cell ends the last one, so no \par may come
    // between the last text and \cell.
    EXPECT_NE(out.find("\\pard\\plain\\intbl Toelichting\\par\r\n\\pard\\plain\\intbl tweede regel\\cell\r\n\\row\r\n"),
              std::string::npos)
        << out;
}

// Qt keeps an empty block ahead of a table at the start of a document. Were it saved as a
// paragraph, the file would gain one that its source never had.
TEST(RtfTabel, ADocumentThatBeginsWithATableGainsNoParagraph) {
    RtfDocument d;
    d.load(std::string(R"({\rtf1\trowd\cellx3000\cellx6000\intbl a\cell b\cell\row})"));
    const QTextTable* t = tabelIn(d);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(tabelCell(*t, 0, 1), "b");
    const std::string out = d.save();
    EXPECT_EQ(out.find("\\pard\\plain \\par\r\n\\trowd"), std::string::npos) << out;
    tabelRoundTrip(d);
}

TEST(RtfTabel, MergedCellsBestEffort) {
    RtfDocument d;
    d.load(std::string(R"({\rtf1
\trowd\clmgf\cellx2000\clmrg\cellx4000\clvmgf\cellx6000\intbl breed\cell\cell hoog\cell\row
\trowd\cellx2000\cellx4000\clvmrg\cellx6000\intbl a\cell b\cell\cell\row
\trowd\cellx2000\cellx6000\intbl kort\cell lang\cell\row
\pard na\par})"));
    const QTextTable* t = tabelIn(d);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 3);
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(tabelCell(*t, 0, 0), "breed");
    EXPECT_EQ(t->cellAt(0, 2).rowSpan(), 2);
    EXPECT_EQ(tabelCell(*t, 0, 2), "hoog");
    EXPECT_EQ(tabelCell(*t, 1, 1), "b");
    // A row of fewer cells: its last one spans the rest, to its own edge.
    EXPECT_EQ(t->cellAt(2, 1).columnSpan(), 2);
    EXPECT_EQ(tabelCell(*t, 2, 1), "lang");
    // CellRight keeps the edge in twips as \cellx gave it, here 6000 for a cell that covers the
    // last two columns.
    EXPECT_EQ(t->cellAt(2, 1).format().intProperty(rtf::CellRight), 6000);
    const std::string out = d.save();
    // On writing, a span is split into its cells again: the covered one gets \clmrg and its own
    // edge, 4000. The gap and left edge are written as 0 though the input names neither.
    EXPECT_NE(out.find("\\trowd\\trgaph0\\trleft0\\clmgf\\cellx2000\\clmrg\\cellx4000\\clvmgf\\cellx6000"), std::string::npos) << out;
    EXPECT_NE(out.find("\\trowd\\trgaph0\\trleft0\\cellx2000\\cellx4000\\clvmrg\\cellx6000"), std::string::npos) << out;
    tabelRoundTrip(d);
}

TEST(RtfTabel, WideAndUnclosedTablesAreCapped) {
    // The group's closing brace is left off too, so loading must finish both the open row and the
    // document at the end of the input.
    std::string rtf = "{\\rtf1\\trowd";
    for (int i = 1; i <= 100; ++i) rtf += "\\cellx" + std::to_string(100 * i);
    for (int i = 1; i <= 100; ++i) rtf += "\\intbl c" + std::to_string(i) + "\\cell";
    rtf += "\\row\\intbl open\\cell";  // a row without its end
    RtfDocument d;
    d.load(rtf);
    const QTextTable* t = tabelIn(d);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->columns(), 63);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(tabelCell(*t, 1, 0), "open");
    tabelRoundTrip(d);
}

// A table built through the cursor carries no column widths or cell edges, so saving has to work
// them out.
TEST(RtfTabel, AnEditorMadeTableIsWrittenAndReadBack) {
    RtfDocument d;
    QTextCursor c(&d.body());
    c.insertText("Overzicht");
    c.insertBlock();
    QTextTableFormat tf;
    tf.setCellPadding(5.4);
    QTextTable* t = c.insertTable(2, 3, tf);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k) t->cellAt(r, k).firstCursorPosition().insertText(QString("r%1k%2").arg(r).arg(k));
    const std::string out = d.save();
    // The text width (12240 - 2 x 1800 twips) shared out over three columns.
    EXPECT_NE(out.find("\\trowd\\trgaph108\\trleft0\\cellx2880\\cellx5760\\cellx8640\r\n\\pard\\plain\\intbl r0k0\\cell"),
              std::string::npos)
        << out;
    RtfDocument again;
    again.load(out);
    const QTextTable* u = tabelIn(again);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->rows(), 2);
    EXPECT_EQ(u->columns(), 3);
    EXPECT_EQ(tabelCell(*u, 1, 2), "r1k2");
    // The reloaded document is the one compared: it has the widths worked out on saving, which the
    // one built by hand lacks, so their descriptions would differ.
    tabelRoundTrip(again);
}

}  // namespace
