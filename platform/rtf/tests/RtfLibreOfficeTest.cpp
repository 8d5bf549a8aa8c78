// With a word processor at hand: a letter it made (from a flat ODT the test writes) read, checked and
// written; our file printed by it; and a document built the way the editor's tools build one, printed by
// it too. Skipped without LibreOffice and the PDF tools.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <cstdlib>

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/tests/RtfStructure.h"

namespace {

using rtf::RtfDocument;

bool libreOfficeAanwezig() {
    // The shell's && chain yields 0 only when all three programs are on the path; one that is
    // missing is enough to skip the printing.
    return std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1 && "
                       "command -v pdfinfo >/dev/null 2>&1") == 0;
}

QString libreOfficeRun(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // Waits without a time limit, because the callers read the output or the converted file
    // straight after. A program that cannot start gives an empty string.
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The converter into the folder: the path of the file it made.
QString libreOfficeConvert(const QTemporaryDir& dir, const QString& file, const QString& to) {
    libreOfficeRun("soffice", {"-env:UserInstallation=file://" + dir.path() + "/profiel", "--headless", "--convert-to",
                               to, "--outdir", dir.path(), file});
    // The converter names its output after the input, so kantoor.fodt with "rtf" becomes
    // kantoor.rtf in the same folder. The path is put together without a look at the disk; a
    // failed conversion shows when the caller opens the file or counts its pages.
    return dir.path() + "/" + QFileInfo(file).completeBaseName() + "." + to;
}

int libreOfficePages(const QString& pdf) {
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(libreOfficeRun("pdfinfo", {pdf}));
    // Without a "Pages:" line, as when there is no PDF, the count is -1, which no expected number
    // of pages can equal.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString libreOfficePage(const QString& pdf, int page) {
    // The same number as first and last page limits the output to that page, and "-" sends it to
    // standard output. With -layout the cells of a table row stay on one line, which the row
    // patterns in the tests rely on.
    return libreOfficeRun("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
}

QString libreOfficePngBase64() {
    // Eight by four pixels, while the letter shows it at 2 by 1 cm, so the pixel size and the
    // shown size can be checked apart from each other.
    QImage image(8, 4, QImage::Format_RGB32);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y) image.setPixel(x, y, x < 4 ? 0xFFFF0000 : 0xFF0000FF);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // A flat ODT is a single XML file, so the picture has to be embedded as base64 text.
    return QString::fromLatin1(png.toBase64());
}

// A letter as an office user makes one: a heading; bold, italic, underlined and red text; three
// alignments and an indent; a 2 x 3 table; bullets and numbers on two levels; a PNG; a header and a
// footer with the page number; a page break; "é", "€" and "ł".
QString libreOfficeFodt() {
    // arg() replaces both %1 marks at once, so the tab stop and the left margin of a level stay
    // equal: 0.5in for the first level and 1in for the second, with the label 0.25in to the left
    // of it.
    const QString listLevel = R"(<style:list-level-properties text:list-level-position-and-space-mode="label-alignment"><style:list-level-label-alignment text:label-followed-by="listtab" text:list-tab-stop-position="%1in" fo:text-indent="-0.25in" fo:margin-left="%1in"/></style:list-level-properties>)";
    // The raw string is interrupted where the list levels and the picture are put in. Words, sizes
    // and colours in it are repeated as expectations in the test below, so a change here needs one
    // there.
    QString s = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles>
<style:style style:name="B" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
<style:style style:name="I" style:family="text"><style:text-properties fo:font-style="italic"/></style:style>
<style:style style:name="U" style:family="text"><style:text-properties style:text-underline-style="solid" style:text-underline-width="auto" style:text-underline-color="font-color"/></style:style>
<style:style style:name="Rood" style:family="text"><style:text-properties fo:color="#ff0000"/></style:style>
<style:style style:name="Kop" style:family="paragraph"><style:text-properties fo:font-size="16pt" fo:font-weight="bold"/></style:style>
<style:style style:name="Midden" style:family="paragraph"><style:paragraph-properties fo:text-align="center"/></style:style>
<style:style style:name="Rechts" style:family="paragraph"><style:paragraph-properties fo:text-align="end"/></style:style>
<style:style style:name="Inspring" style:family="paragraph"><style:paragraph-properties fo:margin-left="1in" fo:margin-right="0in" fo:text-indent="0in"/></style:style>
<style:style style:name="Breuk" style:family="paragraph"><style:paragraph-properties fo:break-before="page"/></style:style>
<style:page-layout style:name="PL"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-left="2cm" fo:margin-right="2cm" fo:margin-top="1.5cm" fo:margin-bottom="1.5cm"/><style:header-style/><style:footer-style/></style:page-layout>
<text:list-style style:name="Bul"><text:list-level-style-bullet text:level="1" text:bullet-char="•">)" + listLevel.arg("0.5") + R"(</text:list-level-style-bullet><text:list-level-style-bullet text:level="2" text:bullet-char="◦">)" + listLevel.arg("1") + R"(</text:list-level-style-bullet></text:list-style>
<text:list-style style:name="Num"><text:list-level-style-number text:level="1" style:num-format="1" style:num-suffix=".">)" + listLevel.arg("0.5") + R"(</text:list-level-style-number><text:list-level-style-number text:level="2" style:num-format="a" style:num-suffix=".">)" + listLevel.arg("1") + R"(</text:list-level-style-number></text:list-style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="PL"><style:header><text:p>Kantoorkop</text:p></style:header><style:footer><text:p>Blad <text:page-number text:select-page="current">1</text:page-number></text:p></style:footer></style:master-page></office:master-styles>
<office:body><office:text>
<text:h text:style-name="Kop" text:outline-level="1">Aanbiedingsbrief</text:h>
<text:p>Gewoon <text:span text:style-name="B">vet</text:span> <text:span text:style-name="I">schuin</text:span> <text:span text:style-name="U">onderstreept</text:span> <text:span text:style-name="Rood">rood</text:span></text:p>
<text:p text:style-name="Midden">Gecentreerd</text:p>
<text:p text:style-name="Rechts">Rechts</text:p>
<text:p text:style-name="Inspring">Ingesprongen</text:p>
<text:p>Café € 5 złoty</text:p>
<table:table table:name="T"><table:table-column table:number-columns-repeated="3"/>
<table:table-row><table:table-cell office:value-type="string"><text:p>Naam</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Bedrag</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Toelichting</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>Jansen</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>1.234</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Voorschot</text:p></table:table-cell></table:table-row>
</table:table>
<text:list text:style-name="Bul"><text:list-item><text:p>Appel</text:p><text:list><text:list-item><text:p>Elstar</text:p></text:list-item></text:list></text:list-item><text:list-item><text:p>Peer</text:p></text:list-item></text:list>
<text:list text:style-name="Num"><text:list-item><text:p>Een</text:p><text:list><text:list-item><text:p>Een a</text:p></text:list-item></text:list></text:list-item><text:list-item><text:p>Twee</text:p></text:list-item></text:list>
<text:p>Logo <draw:frame draw:name="Logo" text:anchor-type="as-char" svg:width="2cm" svg:height="1cm"><draw:image><office:binary-data>)" + libreOfficePngBase64() + R"(</office:binary-data></draw:image></draw:frame></text:p>
<text:p text:style-name="Breuk">Tweede pagina</text:p>
</office:text></office:body></office:document>
)";
    return s;
}

QTextBlock libreOfficeBlock(const QTextDocument& d, const QString& text) {
    // The whole trimmed text has to match, not a part of it: "Een" must not find "Een a", nor
    // "Twee" the paragraph "Tweede pagina".
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        if (b.text().remove(QChar::ObjectReplacementCharacter).trimmed() == text) return b;
    return {};
}

QTextCharFormat libreOfficeFormat(const QTextDocument& d, const QString& text) {
    // A part of a fragment is enough here, and the first one found counts. Without a match the
    // format is empty, so checks for bold, colour or a field instruction fail instead of passing
    // by accident.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text)) return it.fragment().charFormat();
    return {};
}

TEST(RtfLibreOffice, AnOfficeLetterReadsWritesAndPrints) {
    if (!libreOfficeAanwezig()) GTEST_SKIP() << "no libreoffice or the PDF tools";
    QTemporaryDir dir;
    QFile fodt(dir.path() + "/kantoor.fodt");
    ASSERT_TRUE(fodt.open(QIODevice::WriteOnly));
    // The bytes have to be UTF-8, as the XML declaration says; the letter holds "é", "€" and "ł".
    fodt.write(libreOfficeFodt().toUtf8());
    // Closing flushes the text to disk before the converter opens the file.
    fodt.close();
    QFile rtfFile(libreOfficeConvert(dir, fodt.fileName(), "rtf"));
    // This is also the check that the conversion made a file at all.
    ASSERT_TRUE(rtfFile.open(QIODevice::ReadOnly));
    RtfDocument d;
    d.load(rtfFile.readAll().toStdString());
    const QTextDocument& body = d.body();

    const QTextCharFormat kop = libreOfficeFormat(body, "Aanbiedingsbrief");
    EXPECT_EQ(kop.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(kop.fontPointSize(), 16);
    EXPECT_EQ(libreOfficeFormat(body, "vet").fontWeight(), QFont::Bold);
    EXPECT_TRUE(libreOfficeFormat(body, "schuin").fontItalic());
    EXPECT_TRUE(libreOfficeFormat(body, "onderstreept").fontUnderline());
    EXPECT_EQ(libreOfficeFormat(body, "rood").foreground().color(), QColor(255, 0, 0));
    // The mask removes vertical and other flags, so the comparison sees the horizontal alignment
    // alone.
    EXPECT_EQ(libreOfficeBlock(body, "Gecentreerd").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(libreOfficeBlock(body, "Rechts").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The indent of 1in in the letter is 72 points.
    EXPECT_DOUBLE_EQ(libreOfficeBlock(body, "Ingesprongen").blockFormat().leftMargin(), 72);
    // "ł" is not in the Western code page that holds "é" and "€", so this line also covers
    // characters beyond a single 8-bit code page.
    EXPECT_TRUE(libreOfficeBlock(body, QString::fromUtf8("Café € 5 złoty")).isValid()) << body.toPlainText().toStdString();

    const QTextTable* table = nullptr;
    // Looks at the direct children of the root frame, which is enough for a table that stands in
    // the body itself.
    for (QTextFrame* f : body.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) table = t;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    QStringList cells;
    // Row by row, and of each cell the first block, which holds all its text in this letter.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) cells << body.findBlock(table->cellAt(r, c).firstPosition()).text();
    EXPECT_EQ(cells, (QStringList{"Naam", "Bedrag", "Toelichting", "Jansen", "1.234", "Voorschot"}));

    struct LibreOfficeItem {
        const char* text;
        QTextListFormat::Style style;
        int level;
    };
    const LibreOfficeItem items[] = {{"Appel", QTextListFormat::ListDisc, 0},    {"Elstar", QTextListFormat::ListCircle, 1},
                                     {"Peer", QTextListFormat::ListDisc, 0},     {"Een", QTextListFormat::ListDecimal, 0},
                                     {"Een a", QTextListFormat::ListLowerAlpha, 1}, {"Twee", QTextListFormat::ListDecimal, 0}};
    for (const LibreOfficeItem& i : items) {
        const QTextBlock b = libreOfficeBlock(body, i.text);
        // Stops before the list is dereferenced, and names the item that has none.
        ASSERT_TRUE(b.isValid() && b.textList()) << i.text;
        EXPECT_EQ(b.text(), i.text);  // the visible fallback is not read as well
        EXPECT_EQ(b.textList()->format().style(), i.style) << i.text;
        // Qt counts list indents from 1 and the table above counts levels from 0, so "Elstar" at
        // level 1 has indent 2.
        EXPECT_EQ(b.textList()->format().indent(), i.level + 1) << i.text;
    }
    // The sub-item "Een a" stands between "Een" and "Twee". The number 2 shows that both belong to
    // one list, which the inner list neither split nor counted along in.
    EXPECT_EQ(libreOfficeBlock(body, "Twee").textList()->itemText(libreOfficeBlock(body, "Twee")), "2.");

    QImage logo;
    for (QTextBlock b = body.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                // 2 cm is 2 / 2.54 * 72, about 56.7 points; half a point is left for rounding on
                // the way through RTF.
                EXPECT_NEAR(f.width(), 2 / 2.54 * 72, 0.5);
                logo = body.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
            }
    // Checked after the loop, so a letter without any picture fails too: the image is then null
    // and its size 0 by 0.
    EXPECT_EQ(logo.size(), QSize(8, 4));

    EXPECT_TRUE(d.hasHeader);
    EXPECT_EQ(d.header().toPlainText(), "Kantoorkop");
    // The number is looked up as "2", although the ODT text holds 1, because the stored result is
    // whatever the converter wrote. What matters is that it carries its field instruction and has
    // not become plain text.
    EXPECT_TRUE(libreOfficeFormat(d.footer(), "2").hasProperty(rtf::FieldInstruction));
    EXPECT_TRUE(libreOfficeBlock(body, "Tweede pagina").blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    // Page sizes are in twips, 1440 to an inch: 21 cm gives 11905.5, rounded to 11906, and the
    // margin of 2 cm gives 1133.9, rounded to 1134.
    EXPECT_EQ(d.page.paperWidth, 11906);
    EXPECT_EQ(d.page.marginLeft, 1134);

    // Ours, printed by the word processor: two pages, the same words, the header on both.
    QFile ours(dir.path() + "/ons.rtf");
    ASSERT_TRUE(ours.open(QIODevice::WriteOnly));
    ours.write(QByteArray::fromStdString(d.save()));
    ours.close();
    RtfDocument again;
    again.load(d.save());
    // Compares our own round trip before printing, so a loss in the writer shows up apart from
    // what the word processor makes of the file.
    EXPECT_EQ(rtf::test::describeRtfDocument(again), rtf::test::describeRtfDocument(d));
    const QString pdf = libreOfficeConvert(dir, ours.fileName(), "pdf");
    // Both pages are fetched next, so any other count, including the -1 of a failed conversion,
    // ends the test.
    ASSERT_EQ(libreOfficePages(pdf), 2);
    const QString page1 = libreOfficePage(pdf, 1), page2 = libreOfficePage(pdf, 2);
    EXPECT_TRUE(page1.contains("Kantoorkop")) << page1.toStdString();
    EXPECT_TRUE(page2.contains("Kantoorkop")) << page2.toStdString();
    // The spaces between columns depend on the layout, so the pattern accepts any number of them
    // but keeps the order of the cells.
    EXPECT_TRUE(page1.contains(QRegularExpression("Naam\\s+Bedrag\\s+Toelichting"))) << page1.toStdString();
    EXPECT_TRUE(page1.contains(QRegularExpression("Jansen\\s+1\\.234\\s+Voorschot"))) << page1.toStdString();
    EXPECT_TRUE(page1.contains(QRegularExpression("1\\.\\s+Een"))) << page1.toStdString();
    EXPECT_TRUE(page1.contains(QRegularExpression("a\\.\\s+Een a"))) << page1.toStdString();
    // The formatted line is searched as one string, so the spaces between the bold, italic,
    // underlined and red words have to survive as well.
    for (const char* word : {"Aanbiedingsbrief", "Gewoon vet schuin onderstreept rood", "Gecentreerd", "Rechts",
                             "Ingesprongen", "Café € 5 złoty", "Appel", "Elstar", "Peer", "Twee", "Logo", "Blad 1"})
        EXPECT_TRUE(page1.contains(QString::fromUtf8(word))) << word << "\n" << page1.toStdString();
    EXPECT_TRUE(page2.contains("Tweede pagina")) << page2.toStdString();
    // Page 1 shows "Blad 1" and page 2 "Blad 2", which is possible only if the number was written
    // as a field and not as its stored result.
    EXPECT_TRUE(page2.contains("Blad 2")) << page2.toStdString();
}

TEST(RtfLibreOffice, AnEditorMadeDocumentPrintsItsTableInOrder) {
    RtfDocument d;
    QTextCursor c(&d.body());
    c.insertText("Overzicht");
    // The table goes into this new, empty paragraph, so the heading stays in front of it.
    c.insertBlock();
    // The arguments are rows first, then columns, which matches words[3][2].
    QTextTable* t = c.insertTable(3, 2, QTextTableFormat());
    const char* const words[3][2] = {{"Omschrijving", "Bedrag"}, {"Huur", "9.600"}, {"Energie", "1.850"}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k) t->cellAt(r, k).firstCursorPosition().insertText(words[r][k]);
    // insertTable() leaves the cursor in the first cell. The end of the document is the paragraph
    // Qt keeps after a table, so the lists do not land inside it.
    c.movePosition(QTextCursor::End);
    QTextListFormat top;
    top.setStyle(QTextListFormat::ListDecimal);
    top.setIndent(1);
    QTextListFormat sub;
    sub.setStyle(QTextListFormat::ListLowerAlpha);
    sub.setIndent(2);
    c.insertText("Stap een");
    // Makes the current paragraph the first item; the pointer is kept to add "Stap twee" to the
    // same list later.
    QTextList* een = c.createList(top);
    c.insertBlock();
    c.insertText("Stap een a");
    // The new paragraph took over the outer list from the one before it, and this moves it into a
    // list of its own at indent 2.
    c.createList(sub);
    c.insertBlock();
    // The paragraph inherited the inner list. Adding it to the outer one again makes it number 2
    // there, with the inner item in between.
    een->add(c.block());
    c.insertText("Stap twee");
    // An empty block format carries no list, so the coloured paragraph does not become a third
    // item.
    c.insertBlock(QTextBlockFormat());
    QTextBlockFormat kleur;
    kleur.setBackground(QColor(255, 255, 0));
    c.setBlockFormat(kleur);
    c.insertText("Gemarkeerd");
    // Read again, the same text, lists and colour; the table has the widths the writer gave it, and
    // keeps them from then on.
    RtfDocument again;
    again.load(d.save());
    EXPECT_EQ(again.body().toPlainText(), d.body().toPlainText());
    RtfDocument third;
    third.load(again.save());
    // The second reading is compared with the third and not with the editor's document, because
    // the widths appear with the first save.
    EXPECT_EQ(rtf::test::describeRtfDocument(third), rtf::test::describeRtfDocument(again));
    std::string zonderTabel = rtf::test::describeTextDocument(d.body());
    std::string weerZonderTabel = rtf::test::describeTextDocument(again.body());
    // Cuts from " right=" to the end of the line in both descriptions, so the widths the writer
    // added do not count as a difference. On a last line without a line break the cut runs to the
    // end of the string.
    for (std::string* s : {&zonderTabel, &weerZonderTabel})
        for (size_t at = s->find(" right="); at != std::string::npos; at = s->find(" right=", at + 1))
            s->erase(at, s->find('\n', at) - at);
    EXPECT_EQ(weerZonderTabel, zonderTabel);
    // The colour has to be written as paragraph shading, the form in which the reader turns it
    // into a background.
    EXPECT_NE(d.save().find("\\cbpat"), std::string::npos);

    // The skip comes after the round trip, so those checks also run on a machine without
    // LibreOffice.
    if (!libreOfficeAanwezig()) GTEST_SKIP() << "no libreoffice or the PDF tools";
    QTemporaryDir dir;
    QFile ours(dir.path() + "/editor.rtf");
    ASSERT_TRUE(ours.open(QIODevice::WriteOnly));
    ours.write(QByteArray::fromStdString(d.save()));
    ours.close();
    const QString pdf = libreOfficeConvert(dir, ours.fileName(), "pdf");
    const QString page = libreOfficePage(pdf, 1);
    // The groups (.*\n)* let other lines stand in between, but heading and rows must follow in the
    // order the cells were filled.
    EXPECT_TRUE(page.contains(QRegularExpression("Overzicht\\s*\\n(.*\\n)*\\s*Omschrijving\\s+Bedrag\\s*\\n(.*\\n)*\\s*Huur\\s+9\\.600\\s*\\n"
                                                 "(.*\\n)*\\s*Energie\\s+1\\.850")))
        << page.toStdString();
    // The order 1., a., 2. shows that the word processor also sees one outer list that goes on
    // after the inner one.
    EXPECT_TRUE(page.contains(QRegularExpression("1\\.\\s+Stap een\\s*\\n(.*\\n)*\\s*a\\.\\s*Stap een a\\s*\\n(.*\\n)*\\s*2\\.\\s+Stap twee")))
        << page.toStdString();
    EXPECT_TRUE(page.contains("Gemarkeerd")) << page.toStdString();
}

}  // namespace
