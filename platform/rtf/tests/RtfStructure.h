/*
 * Turns a document into plain text with lengths in whole twips, so that two loads can be checked
 * with one string comparison. describeRtfDocument writes the page setup and defaults, then hands
 * the body and the headers and footers flagged as present to describeTextDocument, which walks the
 * blocks and their runs. Both only read, and keep no state between calls. A property that is not
 * written here can change in a round trip without a comparison of the descriptions noticing.
 */
#pragma once
// The structure of an RtfDocument as text, one line per block and per run: what a round trip must keep.
// Tests compare two documents by their structures, so that a failure shows the first difference.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QTextFragment>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/rtf/RtfDocument.h"

namespace rtf::test {

inline std::string describeTextDocument(const QTextDocument& d) {
    std::ostringstream o;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        // Margins are in points and 20 twips make a point, so 5.4 prints as 108; rounding hides
        // floating-point noise. A background that isn't set prints as nothing, which keeps it
        // apart from one set to black.
        o << "block align=" << int(f.alignment() & Qt::AlignHorizontal_Mask) << " li=" << std::lround(f.leftMargin() * 20)
          << " ri=" << std::lround(f.rightMargin() * 20) << " fi=" << std::lround(f.textIndent() * 20)
          << " sb=" << std::lround(f.topMargin() * 20) << " sa=" << std::lround(f.bottomMargin() * 20)
          << " sl=" << f.lineHeightType() << "/" << std::lround(f.lineHeight() * 20)
          << " break=" << int(f.pageBreakPolicy())
          << " bg=" << (f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color().name().toStdString() : "")
          << " words=" << f.stringProperty(ParagraphWords).toStdString() << " tabs=";
        for (const QTextOption::Tab& t : f.tabPositions()) o << t.type << ":" << std::lround(t.position * 20) << ",";
        // The item number and marker stand beside the style, so a list that comes back split in
        // two, and starts counting again, differs even when its text is the same.
        if (const QTextList* l = b.textList())
            o << " list=" << l->format().style() << "/" << l->format().indent() << " item=" << l->itemNumber(b)
              << " marker=" << l->itemText(b).toStdString();
        // Blocks inside cells come up in the same walk, so a table appears only as these fields on
        // its blocks. A merged cell reports its top-left row and column, and a cell of two
        // paragraphs repeats its fields on both.
        if (const QTextTable* t = QTextCursor(b).currentTable()) {
            const QTextTableCell cell = t->cellAt(b.position());
            const QTextTableCellFormat cf = cell.format().toTableCellFormat();
            o << " cell=" << cell.row() << "," << cell.column() << " span=" << cell.rowSpan() << "x" << cell.columnSpan()
              << " of " << t->rows() << "x" << t->columns() << " right=" << cf.intProperty(CellRight)
              << " borders=" << std::lround(cf.topBorder() * 20) << "," << std::lround(cf.leftBorder() * 20) << ","
              << std::lround(cf.bottomBorder() * 20) << "," << std::lround(cf.rightBorder() * 20)
              << " pad=" << std::lround(t->format().cellPadding() * 20) << " widths=";
            for (const QTextLength& l : t->format().columnWidthConstraints()) o << std::lround(l.rawValue() * 20) << ",";
        }
        o << "\n";
        // A run ends where the character format changes; an empty block prints no run lines.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat c = fr.charFormat();
            // Sizes print in half-points, as \fs counts them: 10 points is 20, and 0 means no size
            // is set.
            o << "  run \"" << fr.text().toStdString() << "\" font=" << c.stringProperty(FontName).toStdString()
              << " fs=" << (c.hasProperty(QTextFormat::FontPointSize) ? std::lround(c.fontPointSize() * 2) : 0)
              << " b=" << (c.fontWeight() >= QFont::DemiBold) << " i=" << c.fontItalic() << " ul=" << c.fontUnderline()
              << " strike=" << c.fontStrikeOut() << " striked=" << c.boolProperty(DoubleStrike)
              << " v=" << c.verticalAlignment()
              << " fg=" << (c.hasProperty(QTextFormat::ForegroundBrush) ? c.foreground().color().name().toStdString() : "")
              << " bg=" << (c.hasProperty(QTextFormat::BackgroundBrush) ? c.background().color().name().toStdString() : "")
              << " field=" << c.stringProperty(FieldInstruction).toStdString();
            if (c.hasProperty(RawObject)) o << " kept=" << c.stringProperty(RawObject).toStdString();
            if (c.objectType() == RawObjectType) o << " object";
            if (c.isImageFormat())
                o << " image=" << std::lround(c.toImageFormat().width() * 20) << "x"
                  << std::lround(c.toImageFormat().height() * 20);
            o << "\n";
        }
    }
    return o.str();
}

inline std::string describeRtfDocument(const RtfDocument& d) {
    std::ostringstream o;
    const PageSetup& p = d.page;
    o << "page " << p.paperWidth << "x" << p.paperHeight << " landscape=" << p.landscape << " margins=" << p.marginLeft
      << "," << p.marginRight << "," << p.marginTop << "," << p.marginBottom << " header=" << p.headerY
      << " footer=" << p.footerY << " titlepg=" << p.titlePage << "\n";
    o << "default font=" << d.defaultFace() << " deftab=" << d.defaultTab << "\n";
    o << "body\n" << describeTextDocument(d.body());
    // An empty header that is present still prints its title and a block line, so it differs from
    // a missing one.
    if (d.hasHeader) o << "header\n" << describeTextDocument(d.header());
    if (d.hasFirstHeader) o << "first header\n" << describeTextDocument(d.firstHeader());
    if (d.hasFooter) o << "footer\n" << describeTextDocument(d.footer());
    if (d.hasFirstFooter) o << "first footer\n" << describeTextDocument(d.firstFooter());
    return o.str();
}

}  // namespace rtf::test
