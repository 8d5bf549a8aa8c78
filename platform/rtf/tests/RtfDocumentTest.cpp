// RTF from office word processors through the document: letter templates with what the layer cannot
// show (kept and written back as it stood), tables, lists, and, with a word processor at hand, a letter
// it made and documents it prints after us.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <cmath>
#include <cstdlib>

#include "platform/rt/tests/TestLibreOffice.h"
#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/tests/RtfKantoorFixture.h"
#include "platform/rtf/tests/RtfStructure.h"

namespace {

using rtf::RtfDocument;

// The fragments of a document with a format that passes the test.
template <typename Test>
QList<QTextFragment> kantoorFragments(const QTextDocument& d, Test test) {
    // Qt splits a block into fragments where the character format changes, so each hit is a run of
    // one format. The list keeps document order, which lets the tests compare hits by index.
    QList<QTextFragment> out;
    // Walking from block to block also enters table cells, since their paragraphs are blocks of
    // the same document.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (test(it.fragment().charFormat())) out << it.fragment();
    return out;
}

// The block whose shown text (without the objects, which show nothing or a picture) holds the text.
QTextBlock kantoorBlock(const QTextDocument& d, const QString& text) {
    // text() returns a copy, so removing the object characters leaves the document as it is. The
    // first block that contains the text wins, so a test has to search for words that occur
    // nowhere earlier.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        if (b.text().remove(QChar::ObjectReplacementCharacter).contains(text)) return b;
    // An invalid block has a default format, no list and an empty text, so a caller that compares
    // these fails its check instead of crashing.
    return {};
}

// Loads the fixture once and checks from the outside what each construct leaves visible, then
// which properties carry the parts that are not shown. The next test checks that the same parts
// survive a save.
TEST(RtfKantoor, WhatShowsOfTheKeptGroups) {
    RtfDocument d;
    d.load(rtf::test::kantoorFixture());
    const QTextDocument& body = d.body();
    // The field shows its result, the footnote its number, the bookmarks nothing.
    EXPECT_TRUE(kantoorBlock(body, QString::fromUtf8("Geachte «Aanhef»,")).isValid());
    // The note's object sits between the word and the full stop. With the object character
    // removed, the number reads on directly from "noot", hence "noot1.".
    EXPECT_TRUE(kantoorBlock(body, "Zie de noot1.").isValid()) << body.toPlainText().toStdString();
    // The note's own text and the left-page header are kept for writing but must not leak into the
    // running text. Leaked text would count as content of the letter.
    EXPECT_FALSE(body.toPlainText().contains("voetnoot"));
    EXPECT_FALSE(body.toPlainText().contains("Linkerkop"));
    // The border and shading: the shading as the paragraph's background, the rest as words of its own.
    const QTextBlockFormat rand = kantoorBlock(body, "Onderrand").blockFormat();
    // The comparison is exact, so the words must keep the order they had in the source as well as
    // their values.
    EXPECT_EQ(rand.stringProperty(rtf::ParagraphWords), "\\keepn\\brdrb\\brdrs\\brdrw10\\brsp20");
    const QTextBlockFormat grijs = kantoorBlock(body, "Gearceerd").blockFormat();
    // The shading's colour becomes an ordinary Qt background, so the remaining words below hold no
    // \cbpat. On saving, the colour is looked up again and written in front of them, as the next
    // test expects with \cbpat3\shading10000.
    EXPECT_EQ(grijs.background().color(), QColor(221, 221, 221));
    EXPECT_EQ(grijs.stringProperty(rtf::ParagraphWords), "\\shading10000");
    // Pictures: the PNG of \shppict (not its fallback), the PNG of the shape, the metafile as a frame.
    const QList<QTextFragment> images = kantoorFragments(body, [](const QTextCharFormat& f) { return f.isImageFormat(); });
    // The loop below indexes three images, so another count has to stop the test here.
    ASSERT_EQ(images.size(), 3);
    struct KantoorBeeld {
        double width, height;
        bool png;
    };
    // Sizes are in points, at 20 twips to a point: 72 by 36 stands for 1440 by 720 twips. They are
    // the shown sizes and differ from the pixel sizes checked below.
    const KantoorBeeld expected[] = {{30, 15, true}, {45, 22.5, true}, {72, 36, false}};
    for (int i = 0; i < 3; ++i) {
        const QTextImageFormat f = images[i].charFormat().toImageFormat();
        EXPECT_DOUBLE_EQ(f.width(), expected[i].width) << i;
        EXPECT_DOUBLE_EQ(f.height(), expected[i].height) << i;
        // The picture is found through the name in its format, so name and resource must have been
        // registered together. The metafile needs an image too, because its frame is drawn as one.
        const QImage image = body.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
        ASSERT_FALSE(image.isNull()) << i;
        // The metafile is shown as a frame, so there are no source pixels to compare and its size
        // in points and its being non-null are all that is asked.
        if (expected[i].png) {
            EXPECT_EQ(image.size(), QSize(4, 2)) << i;
            // Opposite corners are compared: red at the top left, blue at the bottom right. A
            // mirrored picture or swapped colour channels would fail one of the two.
            EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000u) << i;
            EXPECT_EQ(image.pixel(3, 1), 0xFF0000FFu) << i;
        }
    }
    // The image's format also carries the source bytes of its group. The writer can put those back
    // as they were instead of encoding the decoded picture anew.
    EXPECT_EQ(images[0].charFormat().stringProperty(rtf::RawObject).toStdString(), rtf::test::kantoorPicture());
    // The first section's page, the header kinds; each bullet once.
    EXPECT_EQ(d.page, (rtf::PageSetup{11906, 16838, false, 1418, 1134, 851, 851, 709, 567, true}));
    // The four header and footer kinds are documents of their own, so a text that ends up in the
    // wrong kind shows as a mismatch in two of these checks.
    EXPECT_EQ(d.header().toPlainText(), "Kop alle pagina's");
    EXPECT_EQ(d.firstHeader().toPlainText(), "Kop eerste pagina");
    EXPECT_EQ(d.footer().toPlainText(), "Blad 1");
    EXPECT_EQ(d.firstFooter().toPlainText(), "Eerste voet");
    // The blocks are found by containing the words, so one with a stray bullet in front would
    // still be found here. The exact comparison of the text below is what catches a bullet read
    // twice.
    const QTextBlock nieuw = kantoorBlock(body, "Nieuw punt"), oud = kantoorBlock(body, "Oud punt");
    // Both list pointers are dereferenced below, so a missing list ends the test here.
    ASSERT_TRUE(nieuw.textList() && oud.textList());
    EXPECT_EQ(nieuw.text(), "Nieuw punt");
    EXPECT_EQ(oud.text(), "Oud punt");
    EXPECT_EQ(nieuw.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(oud.textList()->format().style(), QTextListFormat::ListDisc);
    // What stays out is named.
    for (const char* name : {"generator", "info", "rsidtbl", "stylesheet", "facingp"})
        EXPECT_NE(std::find(d.dropped.begin(), d.dropped.end(), name), d.dropped.end()) << name;
}

// One word is changed so that the document is really written from its edited state, and then the
// kept groups are looked for in the output as exact byte strings.
TEST(RtfKantoor, AnEditedTemplateKeepsEveryGroupByteForByte) {
    RtfDocument d;
    d.load(rtf::test::kantoorFixture());
    // find() returns a cursor with the word selected, so inserting text replaces it. The field
    // right after it stays untouched.
    QTextCursor c = d.body().find("Geachte");
    ASSERT_FALSE(c.isNull());
    c.insertText("Beste");
    const std::string out = d.save();
    // Besides whole groups the list holds loose word sequences, such as \cbpat3\shading10000.
    // There the colour comes from the paragraph's background and the rest from its kept words, so
    // the check also fixes the order in which the two are joined.
    for (const std::string& group : {rtf::test::kantoorField(), rtf::test::kantoorFootnote(), rtf::test::kantoorPicture(),
                                     rtf::test::kantoorShape(), rtf::test::kantoorMetafile(),
                                     std::string("{\\headerl \\pard\\plain Linkerkop\\par}"),
                                     std::string("\\keepn\\brdrb\\brdrs\\brdrw10\\brsp20"),
                                     std::string("\\cbpat3\\shading10000"), std::string("{\\super \\chftn }")})
        EXPECT_NE(out.find(group), std::string::npos) << group << "\n" << out;
    // The space after "Beste" belongs to the old text between the word and the field, so finding
    // it shows that the edit replaced the word and nothing more.
    EXPECT_NE(out.find("Beste "), std::string::npos);
    EXPECT_EQ(out.find("Geachte"), std::string::npos);
    // A second reading must give an equal document, and saving that one must give the same bytes.
    // Without this, each cycle of opening and saving could change a template a little further.
    RtfDocument again;
    again.load(out);
    EXPECT_EQ(rtf::test::describeRtfDocument(again), rtf::test::describeRtfDocument(d));
    EXPECT_EQ(again.save(), out);
}

// Text inserted without a format of its own takes the format of the character before the cursor,
// here the last one of the field. The writer must still put the new words behind the field's
// group, or they would vanish into the field or be dropped.
TEST(RtfKantoor, TextTypedAfterAFieldIsKept) {
    RtfDocument d;
    d.load(std::string(R"({\rtf1 Aan {\field{\*\fldinst MERGEFIELD Naam}{\fldrslt Naam}}\par})"));
    QTextCursor c(&d.body());
    // The cursor starts at position 0, so this moves it past the field, to the end of the only
    // line.
    c.movePosition(QTextCursor::EndOfBlock);
    c.insertText(" en partner");
    const std::string out = d.save();
    // The closing brace already ends the group, so the space in front of "en" is text and must
    // appear exactly once.
    EXPECT_NE(out.find(R"({\field{\*\fldinst MERGEFIELD Naam}{\fldrslt Naam}} en partner\par)"), std::string::npos) << out;
}

TEST(RtfKantoor, KeptGroupsAreSevenBitAndBalanced) {
    // 8-bit bytes as \'hh, \bin data as hexadecimal, a group open at the end closed.
    RtfDocument d;
    // The three bytes after "\bin3 " are the data "{}}", and the brace that follows closes the
    // picture. A reader that counted braces inside the data would end the group too early and lose
    // the "c". Neither the last group nor the document itself is closed in the input.
    d.load(std::string("{\\rtf1 a{\\*\\x caf\xE9}b{\\pict\\pngblip\\bin3 {}}}c\\par{\\*\\open \\b x"));
    const std::string out = d.save();
    EXPECT_NE(out.find("{\\*\\x caf\\'e9}"), std::string::npos) << out;
    // The bytes 7b 7d 7d are the characters "{", "}" and "}" in hexadecimal, so the data can no
    // longer be mistaken for group marks.
    EXPECT_NE(out.find("{\\pict\\pngblip 7b7d7d}"), std::string::npos) << out;
    EXPECT_NE(out.find("{\\*\\open \\b x}"), std::string::npos) << out;
    int depth = 0;
    // Walks the output as a reader would, counting group braces, to show that the file as a whole
    // is 7-bit and that each opened group is closed.
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_LT(static_cast<unsigned char>(out[i]), 0x80);
        if (out[i] == '\\') ++i;
        else if (out[i] == '{') ++depth;
        else if (out[i] == '}') --depth;
    }
    EXPECT_EQ(depth, 0);
}

// Pictures and objects are kept up to 16 MB in all, which no letter's logo comes near: a picture of
// 10 MB is kept, one of 50 MB after it is left out and said so; the text around them stays.
TEST(RtfKantoor, PicturesAreKeptUpToTheirBound) {
    // Both pictures are given as hexadecimal digits, 10,485,760 and 52,428,800 of them. They fall
    // on either side of 16 MB however one counts: 10 and 50 MB as digits, or 5 and 25 MB as
    // decoded bytes.
    std::string rtf = "{\\rtf1 Voor{\\pict\\wmetafile8\\picwgoal1440\\pichgoal720 ";
    rtf.append(10u << 20, 'a');
    rtf += "}\\par{\\pict\\wmetafile8\\picwgoal1440\\pichgoal720 ";
    rtf.append(50u << 20, 'b');
    rtf += "}Na\\par}";
    RtfDocument d;
    d.load(rtf);
    // The line break and the "Na" behind the second picture must survive, so leaving a group out
    // may not swallow the text that follows it.
    EXPECT_EQ(d.body().toPlainText().remove(QChar::ObjectReplacementCharacter), "Voor\nNa");
    // The whole list is compared, so the limit must be reported exactly once and the kept picture
    // must cause no message.
    EXPECT_EQ(d.limited, std::vector<std::string>{"afbeeldingen en objecten van meer dan 16 MB: weggelaten"});
    const std::string out = d.save();
    // More than 10 MiB of output means that the first picture was written with its digits, and
    // less than 11 MiB that the second is really gone.
    EXPECT_GT(out.size(), 10u << 20);
    EXPECT_LT(out.size(), 11u << 20);
}

// This picture was never read from RTF, so there are no kept bytes to write back and the writer
// has to encode the image resource itself.
TEST(RtfKantoor, APictureTheEditorInsertedIsWrittenAsPng) {
    RtfDocument d;
    QImage image(6, 3, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    // The resource is stored under the same name that the image format uses below. That name is
    // the one link between the character in the text and the pixels.
    d.body().addResource(QTextDocument::ImageResource, QUrl("ingevoegd.png"), image);
    QTextImageFormat f;
    f.setName("ingevoegd.png");
    // The shown size differs from the 6 by 3 pixels on purpose: 45 and 22.5 points times 20 give
    // \picwgoal900 and \pichgoal450, while \picw6 and \pich3 must hold the pixels.
    f.setWidth(45);
    f.setHeight(22.5);
    QTextCursor c(&d.body());
    c.insertText("Logo ");
    c.insertImage(f);
    const std::string out = d.save();
    // 89504e47 are the first four bytes of the PNG signature in hexadecimal, so this checks the
    // size words and that real PNG data starts on the next line.
    EXPECT_NE(out.find("Logo {\\pict\\pngblip\\picw6\\pich3\\picwgoal900\\pichgoal450\r\n89504e47"), std::string::npos) << out;
    RtfDocument again;
    again.load(out);
    const QList<QTextFragment> images =
        kantoorFragments(again.body(), [](const QTextCharFormat& g) { return g.isImageFormat(); });
    // Guards the access to images[0] below.
    ASSERT_EQ(images.size(), 1);
    const QTextImageFormat g = images[0].charFormat().toImageFormat();
    EXPECT_DOUBLE_EQ(g.width(), 45);
    const QImage back = again.body().resource(QTextDocument::ImageResource, QUrl(g.name())).value<QImage>();
    EXPECT_EQ(back.size(), QSize(6, 3));
    // The last pixel of the last row is read, so the data must have come through to its end. PNG
    // is lossless, which allows an exact comparison of the colour.
    EXPECT_EQ(back.pixelColor(5, 2), QColor(0, 128, 0));
}

// A nested table cannot be shown as part of the outer cell's text here, so the test asks for two
// things at once: the outer table stays readable, and the inner one returns byte for byte.
TEST(RtfKantoor, ATableInsideACellIsKeptWhole) {
    // The inner row lists its cells first, each ended by \nestcell, and gives the row definition
    // afterwards in \nesttableprops. The text is a separate string so that the output can be
    // searched for precisely these bytes.
    const std::string binnen = R"(\pard\intbl\itap2 binnen a\nestcell{\b binnen b}\nestcell{\*\nesttableprops\trowd)"
                               R"(\cellx2000\cellx4000\nestrow}{\nonesttables\par})";
    RtfDocument d;
    d.load(R"({\rtf1\trowd\cellx4000\cellx8000
\pard\intbl buiten\cell\pard\intbl voor\par)" + binnen + R"(\pard\intbl\itap1 rest\cell\row
\pard na\par})");
    // The outer table as read, the inner one an object of the second cell that shows nothing.
    EXPECT_EQ(d.body().toPlainText().remove(QChar::ObjectReplacementCharacter), QString("\nbuiten\nvoor\nrest\nna"));
    const std::string out = d.save();
    // The search string runs on into the paragraph after the inner table, so that paragraph must
    // follow directly, with its \itap1 that returns to the outer level.
    EXPECT_NE(out.find(binnen + "\\pard\\intbl\\itap1 rest\\cell"), std::string::npos) << out;
    RtfDocument again;
    again.load(out);
    EXPECT_EQ(rtf::test::describeRtfDocument(again), rtf::test::describeRtfDocument(d));
    EXPECT_EQ(again.save(), out);
    // Since the inner table is written back whole, it must not be reported among the parts left
    // out.
    EXPECT_TRUE(d.dropped.empty());
}

// ---- tables: RTF's rows and cells as a text table, and back in the same form

const QTextTable* tabelIn(const RtfDocument& d, int n = 0) {
    // Counts tables from 0 among the direct children of the root frame, so a table inside a cell
    // is not found.
    int i = 0;
    // The order of the condition matters: i++ runs only when the frame is a table, so other frames
    // do not shift the count.
    for (QTextFrame* f : d.body().rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f); t && i++ == n) return t;
    // Fewer than n + 1 tables gives null, which the callers that dereference the result check
    // first.
    return nullptr;
}

// Selects from the cell's first to its last position and returns the selected text, in which Qt
// marks a paragraph break as U+2029. For a position covered by a merged cell, cellAt gives the
// spanning cell, so its text comes back for each covered column.
QString tabelCell(const QTextTable& t, int r, int c) {
    const QTextTableCell cell = t.cellAt(r, c);
    QTextCursor cur(cell.firstCursorPosition());
    cur.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cur.selectedText();
}

// Reading, writing and reading again gives the same document; the second write is the first.
void tabelRoundTrip(const RtfDocument& d) {
    // Starts from a document in memory, not from RTF text, so it also fits documents changed after
    // loading. The descriptions compare the contents and the saved bytes compare the written form,
    // and each can differ while the other is equal.
    RtfDocument again;
    again.load(d.save());
    EXPECT_EQ(rtf::test::describeRtfDocument(again), rtf::test::describeRtfDocument(d));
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

// Traces the units from file to text table: twips become points by dividing by 20, and cell edges
// become widths by subtracting neighbouring edges.
TEST(RtfTabel, RowsAndCellsWithWidthsAndBorders) {
    RtfDocument d;
    d.load(std::string(kTabelTwoByThree));
    const QTextTable* t = tabelIn(d);
    // The checks below dereference the table, so a missing one ends the test here.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->columns(), 3);
    EXPECT_EQ(tabelCell(*t, 0, 0), "Naam");
    EXPECT_EQ(tabelCell(*t, 0, 1), "Bedrag");
    // A \par inside a cell starts a second paragraph in the same cell, and selectedText shows that
    // break as U+2029.
    EXPECT_EQ(tabelCell(*t, 0, 2), QString("Toelichting") + QChar(0x2029) + "tweede regel");
    EXPECT_EQ(tabelCell(*t, 1, 0), "Jansen");
    EXPECT_EQ(tabelCell(*t, 1, 1), "1.234");
    // The row ends in \cell\cell, so its third cell is present but empty. It must neither
    // disappear nor take text from a neighbour.
    EXPECT_EQ(tabelCell(*t, 1, 2), "");
    // Widths from the first row's edges, less the row's left edge; the gap as the cells' padding.
    const QTextTableFormat tf = t->format();
    ASSERT_EQ(tf.columnWidthConstraints().size(), 3);
    // The first edge is at 2000 and the row starts at -108, so the column is 2108 twips or 105.4
    // points. The others are 5000 - 2000 = 3000 twips, which is 150 points, and 9000 - 5000 = 4000
    // twips, which is 200 points.
    EXPECT_DOUBLE_EQ(tf.columnWidthConstraints()[0].rawValue(), 105.4);
    EXPECT_DOUBLE_EQ(tf.columnWidthConstraints()[1].rawValue(), 150);
    EXPECT_DOUBLE_EQ(tf.columnWidthConstraints()[2].rawValue(), 200);
    // \trgaph108 divided by 20 gives 5.4 points. The row's left edge is moved out by the same
    // amount, which keeps the text of the first column in line with the paragraphs around the
    // table.
    EXPECT_DOUBLE_EQ(tf.cellPadding(), 5.4);
    EXPECT_DOUBLE_EQ(tf.leftMargin(), -5.4);
    const QTextTableCellFormat a = t->cellAt(0, 0).format().toTableCellFormat();
    // \brdrw10 is 10 twips, so half a point.
    EXPECT_DOUBLE_EQ(a.topBorder(), 0.5);
    EXPECT_DOUBLE_EQ(a.leftBorder(), 0.5);
    const QTextTableCellFormat b = t->cellAt(0, 1).format().toTableCellFormat();
    // A border belongs to the cell that defines it. The first cell has a right border at this
    // edge, but the second defines no left one, so its own value stays 0.
    EXPECT_DOUBLE_EQ(b.leftBorder(), 0);
    EXPECT_DOUBLE_EQ(b.bottomBorder(), 0.5);
    EXPECT_EQ(b.background().color(), QColor(200, 200, 200));
    // An explicit \brdrnone reads the same as a border that is not mentioned.
    EXPECT_DOUBLE_EQ(t->cellAt(0, 2).format().toTableCellFormat().bottomBorder(), 0);
    // The second row has a definition without borders, so nothing may be carried over from the
    // first row.
    EXPECT_DOUBLE_EQ(t->cellAt(1, 0).format().toTableCellFormat().topBorder(), 0);
    // The text around it.
    EXPECT_EQ(d.body().begin().text(), "Voor");
    EXPECT_EQ(d.body().lastBlock().text(), "Na");
    tabelRoundTrip(d);
}

// Checks the text of the output itself, because the round trip alone would also pass with a form
// that only this reader understands.
TEST(RtfTabel, WrittenInRtfsOwnForm) {
    RtfDocument d;
    d.load(std::string(kTabelTwoByThree));
    const std::string out = d.save();
    // The padding on all four sides, in twips (\\trpaddf*3), as the cells show it.
    EXPECT_NE(out.find("\\trowd\\trgaph108\\trleft-108\\trpaddl108\\trpaddr108\\trpaddt108\\trpaddb108\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs"
                       "\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx2000\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                       "\\clcbpat2\\cellx5000\\cellx9000\r\n\\pard\\plain\\intbl Naam\\cell\r\n"),
              std::string::npos)
        << out;
    // Paragraphs inside a cell are separated by \par, but the last one ends in \cell alone. A \par
    // in front of \cell would add an empty paragraph to the cell on each reading.
    EXPECT_NE(out.find("\\pard\\plain\\intbl Toelichting\\par\r\n\\pard\\plain\\intbl tweede regel\\cell\r\n\\row\r\n"),
              std::string::npos)
        << out;
}

// A Qt text document has a block before a table even when the table comes first. That empty block
// must not be written as a paragraph, or the document would grow by a line with each save.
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

// Merging is described per cell: a first cell starts the span and the covered ones still have an
// edge and a \cell of their own. The test maps this to Qt's row and column spans and back.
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
    // \clmgf opens a span and \clmrg joins the next cell to it, so columns 0 and 1 form one cell.
    // In the same way \clvmgf and \clvmrg join the third column of the first two rows.
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(tabelCell(*t, 0, 0), "breed");
    EXPECT_EQ(t->cellAt(0, 2).rowSpan(), 2);
    EXPECT_EQ(tabelCell(*t, 0, 2), "hoog");
    EXPECT_EQ(tabelCell(*t, 1, 1), "b");
    // A row of fewer cells: its last one spans the rest, to its own edge.
    EXPECT_EQ(t->cellAt(2, 1).columnSpan(), 2);
    EXPECT_EQ(tabelCell(*t, 2, 1), "lang");
    // The row's own edge is stored with the cell, so that writing can return 6000 without deriving
    // it from the columns of other rows.
    EXPECT_EQ(t->cellAt(2, 1).format().intProperty(rtf::CellRight), 6000);
    const std::string out = d.save();
    // The covered cell is written with its own edge, \clmrg\cellx4000, because the reader needs it
    // to count three columns again.
    EXPECT_NE(out.find("\\trowd\\trgaph0\\trleft0\\trpaddl0\\trpaddr0\\trpaddt0\\trpaddb0\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3\\clmgf\\cellx2000\\clmrg\\cellx4000\\clvmgf\\cellx6000"), std::string::npos) << out;
    EXPECT_NE(out.find("\\trowd\\trgaph0\\trleft0\\trpaddl0\\trpaddr0\\trpaddt0\\trpaddb0\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3\\cellx2000\\cellx4000\\clvmrg\\cellx6000"), std::string::npos) << out;
    tabelRoundTrip(d);
}

// Feeds a row of 100 cells and then one that is cut off, to show that the table is limited in
// width and that the end of the input finishes an open row.
TEST(RtfTabel, WideAndUnclosedTablesAreCapped) {
    std::string rtf = "{\\rtf1\\trowd";
    // The edges run from 100 to 10,000 twips in steps of 100, so each cell is 5 points wide.
    for (int i = 1; i <= 100; ++i) rtf += "\\cellx" + std::to_string(100 * i);
    for (int i = 1; i <= 100; ++i) rtf += "\\intbl c" + std::to_string(i) + "\\cell";
    // This row has no \trowd of its own, no \row, and the document's closing brace is absent as
    // well.
    rtf += "\\row\\intbl open\\cell";  // a row without its end
    RtfDocument d;
    d.load(rtf);
    const QTextTable* t = tabelIn(d);
    ASSERT_NE(t, nullptr);
    // Of the 100 defined columns 63 remain. The round trip below also shows that the limited table
    // reads back without being cut again.
    EXPECT_EQ(t->columns(), 63);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(tabelCell(*t, 1, 0), "open");
    tabelRoundTrip(d);
}

// A table made through Qt's cursor has no cell edges from a file, so the writer has to find widths
// itself. This checks the values it chooses and that they can be read back.
TEST(RtfTabel, AnEditorMadeTableIsWrittenAndReadBack) {
    RtfDocument d;
    QTextCursor c(&d.body());
    c.insertText("Overzicht");
    c.insertBlock();
    QTextTableFormat tf;
    // 5.4 points times 20 gives the 108 twips expected below in both \trgaph and the four \trpadd
    // words.
    tf.setCellPadding(5.4);
    QTextTable* t = c.insertTable(2, 3, tf);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k) t->cellAt(r, k).firstCursorPosition().insertText(QString("r%1k%2").arg(r).arg(k));
    const std::string out = d.save();
    // The text width (12240 - 2 x 1800 twips) shared out over three columns.
    EXPECT_NE(out.find("\\trowd\\trgaph108\\trleft0\\trpaddl108\\trpaddr108\\trpaddt108\\trpaddb108\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3\\cellx2880\\cellx5760\\cellx8640\r\n\\pard\\plain\\intbl r0k0\\cell"),
              std::string::npos)
        << out;
    RtfDocument again;
    again.load(out);
    const QTextTable* u = tabelIn(again);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->rows(), 2);
    EXPECT_EQ(u->columns(), 3);
    EXPECT_EQ(tabelCell(*u, 1, 2), "r1k2");
    // The round trip starts from the document that was read back, not from the one made here. The
    // first save adds widths that the editor's table did not have, so from this point on the
    // contents can stay equal.
    tabelRoundTrip(again);
}

// ---- lists: the list table and old numbering as text lists with levels, each bullet shown once

// "text: marker/level" per paragraph, "-" for a paragraph outside a list.
QStringList lijstItems(const QTextDocument& d) {
    // Turns list membership, marker and level into plain strings, so that a test can compare a
    // whole document with one list and a failure shows every paragraph at once.
    QStringList out;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const QTextList* l = b.textList();
        if (!l) {
            out << b.text() + ": -";
            continue;
        }
        // The three bullet styles are reported by name. For the others itemText gives the marker
        // as Qt counts it, such as "2.", so the paragraph's place in its list is tested along with
        // the style.
        const QTextListFormat::Style style = l->format().style();
        const QString marker = style == QTextListFormat::ListDisc     ? QStringLiteral("disc")
                               : style == QTextListFormat::ListCircle ? QStringLiteral("circle")
                               : style == QTextListFormat::ListSquare ? QStringLiteral("square")
                                                                      : l->itemText(b);
        // Qt's first list indent is 1 and RTF's first level is 0, hence the subtraction.
        out << QStringLiteral("%1: %2/%3").arg(b.text(), marker).arg(l->format().indent() - 1);
    }
    return out;
}

// A bullet list over two levels and a numbered list in the form word processors write, each paragraph
// with its visible fallback in \listtext.
const char* const kLijstWoord = R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}{\f2 Courier New;}}
{\*\listtable
{\list\listtemplateid1\listhybrid{\listlevel\levelnfc23\levelnfcn23\levelstartat1{\leveltext\'01\u-3913 ?;}{\levelnumbers;}\f1\fi-360\li720}
{\listlevel\levelnfc23\levelnfcn23\levelstartat1{\leveltext\'01o;}{\levelnumbers;}\f2\fi-360\li1440}{\listname ;}\listid100}
{\list\listtemplateid2{\listlevel\levelnfc0\levelnfcn0\levelstartat1{\leveltext\'02\'00.;}{\levelnumbers\'01;}\fi-360\li720}
{\listlevel\levelnfc4\levelnfcn4\levelstartat1{\leveltext\'03(\'01);}{\levelnumbers\'02;}\fi-360\li1440}\listid200}}
{\*\listoverridetable{\listoverride\listid100\listoverridecount0\ls1}{\listoverride\listid200\listoverridecount0\ls2}}
\pard\plain Voor\par
{\listtext\pard\plain\f1 \'b7\tab}\pard\plain\fi-360\li720\ls1 Appel\par
{\listtext\pard\plain\f2 o\tab}\pard\plain\fi-360\li1440\ls1\ilvl1 Elstar\par
{\listtext\pard\plain\f1 \'b7\tab}\pard\plain\fi-360\li720\ls1 Peer\par
\pard\plain Tussen\par
{\listtext\pard\plain 1.\tab}\pard\plain\fi-360\li720\ls2 Een\par
{\listtext\pard\plain (a)\tab}\pard\plain\fi-360\li1440\ls2\ilvl1 Onder\par
{\listtext\pard\plain 2.\tab}\pard\plain\fi-360\li720\ls2 Twee\par
})";

TEST(RtfLijst, ListTableListsWithLevelsAndEachBulletOnce) {
    RtfDocument d;
    d.load(std::string(kLijstWoord));
    // "Twee" must count as 2 even though "Onder" on the second level stands in between, so the two
    // paragraphs have to land in the same Qt list.
    EXPECT_EQ(lijstItems(d.body()), (QStringList{"Voor: -", "Appel: disc/0", "Elstar: circle/1", "Peer: disc/0", "Tussen: -", "Een: 1./0", "Onder: (a)/1",
                                                 "Twee: 2./0"}));
    // The paragraph's margin beyond its level's own indent.
    const QTextBlock appel = d.body().findBlockByNumber(1);
    // The file gives \li720, which is 36 points, and the list's indent already supplies a part of
    // it. At Qt's default indent width of 40 that part is 1 x 40 x 0.75 = 30 points, so the block
    // itself keeps a margin of 6. Storing the full 36 would indent the paragraph twice.
    EXPECT_DOUBLE_EQ(appel.blockFormat().leftMargin() + appel.textList()->format().indent() * d.body().indentWidth() * 0.75, 36);
    // \fi-360 is -18 points, the hanging indent in which the marker stands.
    EXPECT_DOUBLE_EQ(appel.blockFormat().textIndent(), -18);
    RtfDocument again;
    again.load(d.save());
    EXPECT_EQ(rtf::test::describeRtfDocument(again), rtf::test::describeRtfDocument(d));
    EXPECT_EQ(again.save(), d.save());
}

// Reads the same fixture as the test above, but looks at the written form, so that other programs
// find the levels, their templates and the overrides.
TEST(RtfLijst, WrittenAsAListTable) {
    RtfDocument d;
    d.load(std::string(kLijstWoord));
    const std::string out = d.save();
    EXPECT_NE(out.find("{\\*\\listtable{\\list\\listtemplateid1"), std::string::npos) << out;
    // In \leveltext the first byte is a length: \'02 announces two characters, the placeholder
    // \'00 for the number of level 0 and the full stop. \levelnumbers\'01 says that the
    // placeholder is the first of them.
    EXPECT_NE(out.find("{\\listlevel\\levelnfc0\\levelnfcn0\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1\\levelspace0"
                       "\\levelindent0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}"),
              std::string::npos)
        << out;
    // Here the length is 3 for "(", the placeholder of level 1 and ")", and the placeholder is the
    // second character, hence \'02.
    EXPECT_NE(out.find("{\\leveltext\\'03(\\'01);}{\\levelnumbers\\'02;}"), std::string::npos) << out;
    // The source had \listid200 for this list. The writer numbers its lists itself, so \listid2
    // and \ls2 have to agree with each other, not with the old file.
    EXPECT_NE(out.find("{\\listoverride\\listid2\\listoverridecount0\\ls2}"), std::string::npos) << out;
    EXPECT_NE(out.find("\\pard\\plain\\li1440\\fi-360\\ls1\\ilvl1 Elstar\\par"), std::string::npos) << out;
    // The marker follows from the list table, so the visible fallback from the source is not
    // written along.
    EXPECT_EQ(out.find("listtext"), std::string::npos) << out;
}

// In the older form each paragraph carries its whole numbering in a \pn group, with no table
// behind it. The reader must turn these into text lists as well and skip the \pntext fallback.
TEST(RtfLijst, OldStyleNumberingIsAListToo) {
    RtfDocument d;
    d.load(std::string(R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}}
{\pntext\f1 \'b7\tab}\pard\fi-360\li720{\*\pn\pnlvlblt\pnf1\pnindent360{\pntxtb\'b7}}Eerste\par
{\pntext\f1 \'b7\tab}\pard\fi-360\li720{\*\pn\pnlvlblt\pnf1\pnindent360{\pntxtb\'b7}}Tweede\par
{\pntext 1.\tab}\pard\fi-360\li720{\*\pn\pnlvlbody\pndec\pnstart1\pnindent360{\pntxta .}}Genummerd\par
\pard Gewoon\par})"));
    // "Genummerd" gets its "1." from \pndec, \pnstart1 and the full stop in \pntxta. The \pard of
    // the last paragraph ends the numbering, so that one is outside a list.
    EXPECT_EQ(lijstItems(d.body()), (QStringList{"Eerste: disc/0", "Tweede: disc/0", "Genummerd: 1./0", "Gewoon: -"}));
    // The bullet may show as a list marker but not also as a character in the text.
    EXPECT_FALSE(d.body().toPlainText().contains(QChar(0x2022)));
}

// Builds the lists through the cursor as an editor does, so nothing comes from a list table that
// was read before.
TEST(RtfLijst, AnEditorMadeNumberedListOverTwoLevels) {
    RtfDocument d;
    QTextCursor c(&d.body());
    c.insertText("Stappen");
    QTextListFormat top;
    top.setStyle(QTextListFormat::ListDecimal);
    top.setIndent(1);
    QTextListFormat sub;
    sub.setStyle(QTextListFormat::ListLowerAlpha);
    sub.setIndent(2);
    c.insertBlock();
    // createList makes the current, still empty paragraph the first item, and the pointer is kept
    // so that a later paragraph can rejoin this list.
    QTextList* een = c.createList(top);
    c.insertText("Een");
    c.insertBlock();
    // The new paragraph starts out in the first list, because insertBlock copies the format.
    // Creating the second list moves it there.
    c.createList(sub);
    c.insertText("Een a");
    c.insertBlock();
    // Puts the third paragraph back into the first list. Without it the paragraph would continue
    // the list of letters instead of becoming "2.".
    een->add(c.block());
    c.insertText("Twee");
    RtfDocument again;
    again.load(d.save());
    EXPECT_EQ(lijstItems(again.body()), (QStringList{"Stappen: -", "Een: 1./0", "Een a: a./1", "Twee: 2./0"}));
    // Compares directly with the document made here, which works because these lists gain no
    // properties by being written.
    EXPECT_EQ(rtf::test::describeTextDocument(again.body()), rtf::test::describeTextDocument(d.body()));
}

// ---- with a word processor at hand (skipped without LibreOffice and the PDF tools)

bool libreOfficeAanwezig() {
    // Asks the shell for the three programs in turn. The chain gives 0 only when each is found,
    // and its output is discarded so that the test log stays readable.
    return std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1 && "
                       "command -v pdfinfo >/dev/null 2>&1") == 0;
}

// A helper program's run: its standard output, and how it ended with all it wrote, for a failure message.
struct LibreOfficeRun {
    // Stays empty when the program did not start, so a parser of the output finds no match and
    // needs no separate error path.
    QString output;
    std::string report;
};

LibreOfficeRun libreOfficeRun(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    LibreOfficeRun run;
    // -1 means no time limit: a slow conversion is waited for, and the run ends when the program
    // does.
    if (!p.waitForStarted(-1) || !p.waitForFinished(-1)) {
        run.report = (program + " did not run: " + p.errorString()).toStdString();
        return run;
    }
    // Reading empties the process's buffer, so the text is stored once and used again in the
    // report below.
    run.output = QString::fromUtf8(p.readAllStandardOutput());
    const QString errors = QString::fromUtf8(p.readAllStandardError());
    // The report is made for a normal end too, since the caller decides by other means, such as a
    // missing file, whether the run had failed.
    run.report = (program + " " + args.join(' ') + "\n" +
                  (p.exitStatus() == QProcess::CrashExit ? QString("ended by a signal")
                                                         : "ended with exit code " + QString::number(p.exitCode())) +
                  "; its output:\n" + run.output + "its errors:\n" + errors)
                     .toStdString();
    return run;
}

// The converter into the folder: the path of the file it made, empty when it made none, with why.
struct LibreOfficeFile {
    QString path;
    std::string why;
};

// Runs the converter without a window and tells success by the file it leaves behind. The "to"
// argument serves both as the target format and as the expected extension, so it has to be a bare
// extension such as "pdf".
LibreOfficeFile libreOfficeConvert(const QTemporaryDir& dir, const QString& file, const QString& to) {
    QStringList args;
    // These arguments are derived from the test's temporary folder and go in front of those for
    // the conversion.
    for (const std::string& a : rt::testing::libreOfficeOwnState(dir.path().toStdString()))
        args << QString::fromStdString(a);
    args << "--headless" << "--convert-to" << to << "--outdir" << dir.path() << file;
    const LibreOfficeRun run = libreOfficeRun("soffice", args);
    // The converter names its result after the input, so "kantoor.fodt" to "rtf" gives
    // "kantoor.rtf" in the folder. An older file of that name would be taken for the result, so
    // each conversion in a folder needs a name of its own.
    const QString made = dir.path() + "/" + QFileInfo(file).completeBaseName() + "." + to;
    if (QFileInfo::exists(made)) return {made, {}};
    return {{}, "the converter made no " + QFileInfo(made).fileName().toStdString() + ": " + run.report};
}

// Reads the number after "Pages:" in the output of pdfinfo. Without a match it gives -1, which
// fails a comparison and makes a loop over the pages run zero times.
int libreOfficePages(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression("Pages:\\s+(\\d+)").match(libreOfficeRun("pdfinfo", {pdf}).output);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Pages count from 1, and first and last are the same page. -layout keeps text that stands side by
// side on one line, which the checks on table rows depend on, and "-" sends the text to standard
// output.
QString libreOfficePage(const QString& pdf, int page) {
    const QString p = QString::number(page);
    return libreOfficeRun("pdftotext", {"-f", p, "-l", p, "-layout", pdf, "-"}).output;
}

// Makes a picture of 8 by 4 pixels, its left half red and its right half blue, as base64 text that
// can stand inside the XML of a flat document.
QString libreOfficePngBase64() {
    QImage image(8, 4, QImage::Format_RGB32);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y) image.setPixel(x, y, x < 4 ? 0xFFFF0000 : 0xFF0000FF);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// A letter as an office user makes one: a heading; bold, italic, underlined and red text; three
// alignments and an indent; a 2 x 3 table; bullets and numbers on two levels; a PNG; a header and a
// footer with the page number; a page break; "é", "€" and "ł".
QString libreOfficeFodt() {
    // One argument fills both places marked %1, so the tab stop and the left margin of a level
    // stay equal: 0.5in for the first level and 1in for the second, each with a hanging indent of
    // a quarter inch.
    const QString listLevel = R"(<style:list-level-properties text:list-level-position-and-space-mode="label-alignment"><style:list-level-label-alignment text:label-followed-by="listtab" text:list-tab-stop-position="%1in" fo:text-indent="-0.25in" fo:margin-left="%1in"/></style:list-level-properties>)";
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

// Unlike kantoorBlock, this asks for the whole text of the block, apart from objects and outer
// spaces. That is what keeps "Een" from matching "Een a" and "Rechts" from matching a longer line.
QTextBlock libreOfficeBlock(const QTextDocument& d, const QString& text) {
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        if (b.text().remove(QChar::ObjectReplacementCharacter).trimmed() == text) return b;
    return {};
}

// Takes the first fragment that contains the text. The words must lie within one run of equal
// format, and text that is not found gives a default format, so a check on a set property fails.
QTextCharFormat libreOfficeFormat(const QTextDocument& d, const QString& text) {
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text)) return it.fragment().charFormat();
    return {};
}

// Goes both ways with a real word processor: its RTF is read here and compared with the source
// letter, then our RTF is turned into a PDF by it and the pages are compared as text.
TEST(RtfLibreOffice, AnOfficeLetterReadsWritesAndPrints) {
    // The converter and the PDF tools are needed from the first step on, so without them the whole
    // test is skipped.
    if (!libreOfficeAanwezig()) GTEST_SKIP() << "no libreoffice or the PDF tools";
    QTemporaryDir dir;
    QFile fodt(dir.path() + "/kantoor.fodt");
    ASSERT_TRUE(fodt.open(QIODevice::WriteOnly));
    fodt.write(libreOfficeFodt().toUtf8());
    // Closing writes out what is still buffered, so the converter finds a complete file.
    fodt.close();
    const LibreOfficeFile rtf = libreOfficeConvert(dir, fodt.fileName(), "rtf");
    ASSERT_FALSE(rtf.path.isEmpty()) << rtf.why;
    QFile rtfFile(rtf.path);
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
    // The mask takes out the vertical alignment bits, so that just the horizontal choice is
    // compared.
    EXPECT_EQ(libreOfficeBlock(body, "Gecentreerd").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(libreOfficeBlock(body, "Rechts").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The margin of 1in in the source is 72 points.
    EXPECT_DOUBLE_EQ(libreOfficeBlock(body, "Ingesprongen").blockFormat().leftMargin(), 72);
    EXPECT_TRUE(libreOfficeBlock(body, QString::fromUtf8("Café € 5 złoty")).isValid()) << body.toPlainText().toStdString();

    const QTextTable* table = nullptr;
    // Keeps the last table found, which is enough because the letter has one. Its cells are read
    // below through their first block.
    for (QTextFrame* f : body.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) table = t;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    QStringList cells;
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
        // Both parts are needed before the list is dereferenced, and the message names the item
        // that was missing.
        ASSERT_TRUE(b.isValid() && b.textList()) << i.text;
        EXPECT_EQ(b.text(), i.text);  // the visible fallback is not read as well
        EXPECT_EQ(b.textList()->format().style(), i.style) << i.text;
        EXPECT_EQ(b.textList()->format().indent(), i.level + 1) << i.text;
    }
    // The number must go on after the nested "Een a", so "Een" and "Twee" have to be in the same
    // list.
    EXPECT_EQ(libreOfficeBlock(body, "Twee").textList()->itemText(libreOfficeBlock(body, "Twee")), "2.");

    QImage logo;
    for (QTextBlock b = body.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                // 2 cm is 2 / 2.54 x 72 = 56.69 points. The margin of half a point leaves room for
                // rounding to whole units in the file.
                EXPECT_NEAR(f.width(), 2 / 2.54 * 72, 0.5);
                logo = body.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
            }
    // The pixels must be unchanged by the shown size. If no picture was found, the image is null
    // with size 0 by 0 and this check fails.
    EXPECT_EQ(logo.size(), QSize(8, 4));

    EXPECT_TRUE(d.hasHeader);
    EXPECT_EQ(d.header().toPlainText(), "Kantoorkop");
    // The page number is found by the result stored in the file, and its format must carry the
    // field's instruction. As plain text it would print the same number on each page, which the
    // checks for "Blad 1" and "Blad 2" below would notice.
    EXPECT_TRUE(libreOfficeFormat(d.footer(), "2").hasProperty(rtf::FieldInstruction));
    EXPECT_TRUE(libreOfficeBlock(body, "Tweede pagina").blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    // 21 cm is 21 / 2.54 x 1440 = 11905.5 twips, rounded to 11906. The margin of 2 cm is 1133.9
    // and gives 1134.
    EXPECT_EQ(d.page.paperWidth, 11906);
    EXPECT_EQ(d.page.marginLeft, 1134);

    // Ours, printed by the word processor: two pages, the same words, the header on both.
    QFile ours(dir.path() + "/ons.rtf");
    // The name differs from that of the first file, so the converter's RTF stays as it was and the
    // PDF gets a name of its own.
    ASSERT_TRUE(ours.open(QIODevice::WriteOnly));
    ours.write(QByteArray::fromStdString(d.save()));
    ours.close();
    RtfDocument again;
    again.load(d.save());
    EXPECT_EQ(rtf::test::describeRtfDocument(again), rtf::test::describeRtfDocument(d));
    const LibreOfficeFile printed = libreOfficeConvert(dir, ours.fileName(), "pdf");
    ASSERT_FALSE(printed.path.isEmpty()) << printed.why;
    const QString pdf = printed.path;
    // Both pages are read below, so the count is required first. It also shows that the page break
    // was written and that no text ran over onto an extra page.
    ASSERT_EQ(libreOfficePages(pdf), 2);
    const QString page1 = libreOfficePage(pdf, 1), page2 = libreOfficePage(pdf, 2);
    EXPECT_TRUE(page1.contains("Kantoorkop")) << page1.toStdString();
    EXPECT_TRUE(page2.contains("Kantoorkop")) << page2.toStdString();
    // The number of spaces between columns depends on the page layout, so any amount of white
    // space is accepted, but the three words must stand in order.
    EXPECT_TRUE(page1.contains(QRegularExpression("Naam\\s+Bedrag\\s+Toelichting"))) << page1.toStdString();
    EXPECT_TRUE(page1.contains(QRegularExpression("Jansen\\s+1\\.234\\s+Voorschot"))) << page1.toStdString();
    EXPECT_TRUE(page1.contains(QRegularExpression("1\\.\\s+Een"))) << page1.toStdString();
    EXPECT_TRUE(page1.contains(QRegularExpression("a\\.\\s+Een a"))) << page1.toStdString();
    // The first line of text is looked for as a whole, so the changes between bold, italic,
    // underlined and red may not add or lose a space. "Blad 1" shows the footer's field worked out
    // for this page.
    for (const char* word : {"Aanbiedingsbrief", "Gewoon vet schuin onderstreept rood", "Gecentreerd", "Rechts",
                             "Ingesprongen", "Café € 5 złoty", "Appel", "Elstar", "Peer", "Twee", "Logo", "Blad 1"})
        EXPECT_TRUE(page1.contains(QString::fromUtf8(word))) << word << "\n" << page1.toStdString();
    EXPECT_TRUE(page2.contains("Tweede pagina")) << page2.toStdString();
    EXPECT_TRUE(page2.contains("Blad 2")) << page2.toStdString();
}

// Combines a table, a list on two levels and a coloured paragraph, to see that they keep their
// order when the editor made them and no RTF was read first.
TEST(RtfLibreOffice, AnEditorMadeDocumentPrintsItsTableInOrder) {
    RtfDocument d;
    QTextCursor c(&d.body());
    c.insertText("Overzicht");
    c.insertBlock();
    QTextTable* t = c.insertTable(3, 2, QTextTableFormat());
    const char* const words[3][2] = {{"Omschrijving", "Bedrag"}, {"Huur", "9.600"}, {"Energie", "1.850"}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k) t->cellAt(r, k).firstCursorPosition().insertText(words[r][k]);
    // The cursor still stands in the table, so it is moved to the block after it. Otherwise the
    // list would end up inside a cell.
    c.movePosition(QTextCursor::End);
    QTextListFormat top;
    top.setStyle(QTextListFormat::ListDecimal);
    top.setIndent(1);
    QTextListFormat sub;
    sub.setStyle(QTextListFormat::ListLowerAlpha);
    sub.setIndent(2);
    c.insertText("Stap een");
    // The text is already there, and createList turns the current paragraph into the first item.
    QTextList* een = c.createList(top);
    c.insertBlock();
    c.insertText("Stap een a");
    c.createList(sub);
    c.insertBlock();
    // The block copied its place in the list of letters from the one before, so it is put back
    // into the first list, where it becomes number 2.
    een->add(c.block());
    c.insertText("Stap twee");
    // An explicit empty format leaves the list. A plain insertBlock would copy the previous format
    // and make "Gemarkeerd" item 3.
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
    // Compares the second and third reading, since the first save gives the table widths that the
    // original did not have.
    RtfDocument third;
    third.load(again.save());
    EXPECT_EQ(rtf::test::describeRtfDocument(third), rtf::test::describeRtfDocument(again));
    std::string zonderTabel = rtf::test::describeTextDocument(d.body());
    std::string weerZonderTabel = rtf::test::describeTextDocument(again.body());
    // Takes the cell edges out of both descriptions, because the original has none. Each hit is
    // erased up to its line break, so a line ending in " right=4320" loses those words and keeps
    // its break. What remains must be equal.
    for (std::string* s : {&zonderTabel, &weerZonderTabel})
        for (size_t at = s->find(" right="); at != std::string::npos; at = s->find(" right=", at + 1))
            s->erase(at, s->find('\n', at) - at);
    EXPECT_EQ(weerZonderTabel, zonderTabel);
    EXPECT_NE(d.save().find("\\cbpat"), std::string::npos);

    // The skip comes after the checks on the document itself, so these also run on a machine
    // without LibreOffice.
    if (!libreOfficeAanwezig()) GTEST_SKIP() << "no libreoffice or the PDF tools";
    QTemporaryDir dir;
    QFile ours(dir.path() + "/editor.rtf");
    ASSERT_TRUE(ours.open(QIODevice::WriteOnly));
    ours.write(QByteArray::fromStdString(d.save()));
    ours.close();
    const LibreOfficeFile pdf = libreOfficeConvert(dir, ours.fileName(), "pdf");
    ASSERT_FALSE(pdf.path.isEmpty()) << pdf.why;
    const QString page = libreOfficePage(pdf.path, 1);
    // The pattern allows other lines in between but fixes the order: the title, the heading row,
    // then the two rows, each with its amount on the same line.
    EXPECT_TRUE(page.contains(QRegularExpression("Overzicht\\s*\\n(.*\\n)*\\s*Omschrijving\\s+Bedrag\\s*\\n(.*\\n)*\\s*Huur\\s+9\\.600\\s*\\n"
                                                 "(.*\\n)*\\s*Energie\\s+1\\.850")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QRegularExpression("1\\.\\s+Stap een\\s*\\n(.*\\n)*\\s*a\\.\\s*Stap een a\\s*\\n(.*\\n)*\\s*2\\.\\s+Stap twee")))
        << page.toStdString();
    EXPECT_TRUE(page.contains("Gemarkeerd")) << page.toStdString();
}

}  // namespace

namespace {

// A template as the word processor saves one: its own "Heading 1" (in its outline list, a level with no
// number), small capitals, capitals, hidden text, yellow character shading, and a table row of 200
// lines with a second cell beside it.
QString libreOfficeTemplateFodt() {
    // The 200 paragraphs all go into one cell, which makes a single table row taller than a page.
    // The numbers let the print test recognise a line that is lost, repeated or out of place.
    QString rows;
    for (int i = 1; i <= 200; ++i) rows += QString("<text:p>Regel %1</text:p>").arg(i);
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:styles><style:style style:name="Heading_20_1" style:display-name="Heading 1" style:family="paragraph" style:default-outline-level="1"/></office:styles>
<office:automatic-styles>
<style:style style:name="KK" style:family="text"><style:text-properties fo:font-variant="small-caps"/></style:style>
<style:style style:name="HL" style:family="text"><style:text-properties fo:text-transform="uppercase"/></style:style>
<style:style style:name="Weg" style:family="text"><style:text-properties text:display="none"/></style:style>
<style:style style:name="Geel" style:family="text"><style:text-properties fo:background-color="#ffff00"/></style:style>
</office:automatic-styles>
<office:body><office:text>
<text:h text:style-name="Heading_20_1" text:outline-level="1">Kopje</text:h>
<text:p>Gewone tekst <text:span text:style-name="KK">kleine kapitalen</text:span> <text:span text:style-name="HL">hoofdletters</text:span> <text:span text:style-name="Weg">verborgen</text:span><text:span text:style-name="Geel">gearceerd</text:span>.</text:p>
<table:table table:name="T"><table:table-column table:number-columns-repeated="2"/>
<table:table-row><table:table-cell office:value-type="string">)" + rows + R"(</table:table-cell><table:table-cell office:value-type="string"><text:p>Rechts</text:p></table:table-cell></table:table-row>
</table:table>
<text:p>Na</text:p>
</office:text></office:body></office:document>
)";
}

// What the template shows, in our reading and after our writing.
void libreOfficeTemplateRead(const RtfDocument& d, const char* when) {
    // Called once for the converter's file and once for ours, with "when" telling them apart in a
    // message. The ASSERT ends this function but not the test that called it.
    const QTextDocument& body = d.body();
    const QTextBlock kop = libreOfficeBlock(body, "Kopje");
    ASSERT_TRUE(kop.isValid()) << when;
    EXPECT_EQ(kop.textList(), nullptr) << when;  // a level without a number shows no bullet either
    // The body must not hold the hidden words at all. The test itself checks that they are still
    // in the saved file.
    EXPECT_FALSE(body.toPlainText().contains("verborgen")) << when;
    EXPECT_EQ(libreOfficeFormat(body, "kleine kapitalen").fontCapitalization(), QFont::SmallCaps) << when;
    EXPECT_EQ(libreOfficeFormat(body, "hoofdletters").fontCapitalization(), QFont::AllUppercase) << when;
    EXPECT_EQ(libreOfficeFormat(body, "gearceerd").background().color(), QColor(255, 255, 0)) << when;
    int regels = 0;
    // startsWith gives a bool that adds as 0 or 1. The block walk includes the cell's paragraphs,
    // so this counts the lines inside the table row.
    for (QTextBlock b = body.begin(); b.isValid(); b = b.next()) regels += b.text().startsWith("Regel ");
    EXPECT_EQ(regels, 200) << when;
}

// The "Regel n" lines of the pages, in order; and the pages' text.
std::vector<int> libreOfficeRegels(const QString& pdf, QString& all) {
    // Collects the numbers page by page, so the result shows the order across page breaks. The
    // page text is appended to "all" without clearing it, so the caller passes an empty string.
    std::vector<int> order;
    // The page count is asked for once, before the loop. If it cannot be read it is -1 and no page
    // is visited, which the caller sees as an empty list.
    for (int p = 1, pages = libreOfficePages(pdf); p <= pages; ++p) {
        const QString text = libreOfficePage(pdf, p);
        all += text;
        QRegularExpressionMatchIterator it = QRegularExpression("Regel (\\d+)").globalMatch(text);
        while (it.hasNext()) order.push_back(it.next().captured(1).toInt());
    }
    return order;
}

// The same helper checks the template as read and as written back, and then the PDF shows whether
// the word processor draws the same things from our file.
TEST(RtfLibreOffice, ATemplateKeepsItsHeadingCapitalsHiddenTextAndTallRow) {
    if (!libreOfficeAanwezig()) GTEST_SKIP() << "no libreoffice or the PDF tools";
    QTemporaryDir dir;
    QFile fodt(dir.path() + "/sjabloon.fodt");
    ASSERT_TRUE(fodt.open(QIODevice::WriteOnly));
    fodt.write(libreOfficeTemplateFodt().toUtf8());
    fodt.close();
    const LibreOfficeFile rtf = libreOfficeConvert(dir, fodt.fileName(), "rtf");
    ASSERT_FALSE(rtf.path.isEmpty()) << rtf.why;
    QFile rtfFile(rtf.path);
    ASSERT_TRUE(rtfFile.open(QIODevice::ReadOnly));
    const std::string theirs = rtfFile.readAll().toStdString();
    // Makes sure that the converter's file really has the case under test. Without such a level,
    // the later checks for a missing bullet would pass without proving anything.
    ASSERT_NE(theirs.find("\\levelnfc255"), std::string::npos);  // the heading's outline level, as made
    RtfDocument d;
    d.load(theirs);
    libreOfficeTemplateRead(d, "read");

    // Ours, written, read again and printed by the word processor: no bullet, nothing hidden shown, the
    // capitals as capitals, all 200 lines once and in order.
    const std::string saved = d.save();
    // Hidden text is not shown but must stay in the file, or saving a template would delete it.
    EXPECT_NE(saved.find("verborgen"), std::string::npos);
    RtfDocument again;
    again.load(saved);
    libreOfficeTemplateRead(again, "written");
    QFile ours(dir.path() + "/ons.rtf");
    ASSERT_TRUE(ours.open(QIODevice::WriteOnly));
    ours.write(QByteArray::fromStdString(saved));
    ours.close();
    QString all;
    const LibreOfficeFile pdf = libreOfficeConvert(dir, ours.fileName(), "pdf");
    ASSERT_FALSE(pdf.path.isEmpty()) << pdf.why;
    const std::vector<int> order = libreOfficeRegels(pdf.path, all);
    // The count must be right before the numbers are compared by index. Together they show that no
    // line was lost or printed twice where the tall row is split over pages.
    ASSERT_EQ(order.size(), 200u) << all.toStdString();
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i + 1);
    // With the multiline option ^ matches at the start of each line, so only white space may stand
    // in front of the heading, and a bullet or number there would fail.
    EXPECT_TRUE(all.contains(QRegularExpression("^\\s*Kopje", QRegularExpression::MultilineOption))) << all.toStdString();
    EXPECT_FALSE(all.contains(QChar(0x2022))) << all.toStdString();
    EXPECT_FALSE(all.contains("verborgen")) << all.toStdString();
    // The text itself is stored in lower case, as the checks on the reading show, so capitals in
    // the PDF mean that the capitalisation was written as a property and applied when printing.
    EXPECT_TRUE(all.contains("HOOFDLETTERS")) << all.toStdString();
    EXPECT_TRUE(all.contains("Rechts")) << all.toStdString();
}

}  // namespace

namespace {

// The style that LibreOffice gives the element (a span, a cell) around the text, in its flat file; and
// that style's definition.
QString libreOfficeStyleOf(const QString& fodt, const QString& element, const QString& text) {
    // Matches the element's start tag with its style name, then any tags in between, then the
    // text. This way a cell is found although its text stands in a paragraph inside it. The text
    // is escaped and the element name is put into the pattern as it is.
    const QRegularExpressionMatch m =
        QRegularExpression("<" + element + " [^>]*style-name=\"([^\"]+)\"[^>]*>(\\s*<[^>]*>)*\\s*" + QRegularExpression::escape(text))
            .match(fodt);
    // An empty string tells that there is no such element, or that it has no style of its own.
    return m.hasMatch() ? m.captured(1) : QString();
}

QString libreOfficeStyleProperties(const QString& fodt, const QString& style) {
    // Takes the text from the style's start tag up to the nearest closing tag. [\s\S] is used
    // because a plain dot does not match line breaks.
    const QRegularExpressionMatch m =
        QRegularExpression("<style:style style:name=\"" + QRegularExpression::escape(style) + "\"[\\s\\S]*?</style:style>").match(fodt);
    return m.hasMatch() ? m.captured(0) : QString();
}

// A letter made in the editor, with a yellow highlight and a table with the editor's padding (5.4 pt,
// 108 twips, 0.075 inch), as LibreOffice reads what we save: the highlight as the text's background and
// the padding on all four sides of the cells, as the editor and our printer show them.
TEST(RtfLibreOffice, ItReadsTheHighlightAndTheCellPaddingWeWrite) {
    RtfDocument d;
    QTextCursor c(&d.body());
    c.insertText("Gewoon ");
    QTextCharFormat geel;
    geel.setBackground(QColor(255, 255, 0));
    c.insertText("gemarkeerd", geel);
    // The empty format is needed here, as text inserted without one would take over the yellow of
    // the word before it.
    c.insertText(" en verder", QTextCharFormat());
    c.insertBlock();
    QTextTableFormat tf;
    // 5.4 points is 108 twips and 0.075 inch, the values looked for in our RTF and in
    // LibreOffice's file.
    tf.setCellPadding(5.4);
    tf.setBorder(0);
    QTextTable* t = c.insertTable(1, 2, tf);
    t->cellAt(0, 0).firstCursorPosition().insertText("Links");
    t->cellAt(0, 1).firstCursorPosition().insertText("Rechts");
    const std::string saved = d.save();
    // These two checks need no other program, so the written words are tested even where the rest
    // is skipped.
    EXPECT_NE(saved.find("\\chcbpat"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\\trpaddt108"), std::string::npos) << saved;

    if (!libreOfficeAanwezig()) GTEST_SKIP() << "no libreoffice or the PDF tools";
    QTemporaryDir dir;
    QFile ours(dir.path() + "/brief.rtf");
    ASSERT_TRUE(ours.open(QIODevice::WriteOnly));
    ours.write(QByteArray::fromStdString(saved));
    ours.close();
    const LibreOfficeFile flat = libreOfficeConvert(dir, ours.fileName(), "fodt");
    ASSERT_FALSE(flat.path.isEmpty()) << flat.why;
    QFile read(flat.path);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QString fodt = QString::fromUtf8(read.readAll());
    const QString span = libreOfficeStyleOf(fodt, "text:span", "gemarkeerd");
    ASSERT_FALSE(span.isEmpty()) << fodt.toStdString();
    EXPECT_TRUE(libreOfficeStyleProperties(fodt, span).contains("fo:background-color=\"#ffff00\""))
        << libreOfficeStyleProperties(fodt, span).toStdString();
    const QString cell = libreOfficeStyleOf(fodt, "table:table-cell", "Links");
    const QString cellProperties = libreOfficeStyleProperties(fodt, cell);
    // An empty style name would mean that the cell was not found, and the padding checks would
    // then fail without showing why, so the whole file is put in the message.
    ASSERT_FALSE(cell.isEmpty()) << fodt.toStdString();
    // The padding in inches, in whatever unit LibreOffice writes it (inches, or centimetres under a metric
    // locale such as nl_NL: 0.075 in = 0.1905 cm, written to three decimals); -1 when absent.
    const auto inches = [&cellProperties](const QString& attribute) {
        // The equals sign has to follow the name directly, so "fo:padding" does not match
        // "fo:padding-top".
        const QRegularExpressionMatch m =
            QRegularExpression(attribute + "=\"([0-9.]+)(in|cm|mm|pt)\"").match(cellProperties);
        if (!m.hasMatch()) return -1.0;
        // The number of units in an inch. Three decimals in centimetres give 0.191, and 0.191 /
        // 2.54 = 0.0752 inch.
        const double per = m.captured(2) == "in" ? 1.0 : m.captured(2) == "cm" ? 2.54 : m.captured(2) == "mm" ? 25.4 : 72.0;
        return m.captured(1).toDouble() / per;
    };
    // The tolerance of 0.0005 covers that rounding, since 0.0752 is 0.0002 off, while the -1 for
    // an absent attribute is far outside it.
    const auto is0075 = [&inches](const char* attribute) { return std::abs(inches(attribute) - 0.075) < 0.0005; };
    // The padding may be written as one value for the whole cell or as four separate ones, and
    // either form counts when each side has the expected width.
    const bool allSides = is0075("fo:padding") || (is0075("fo:padding-top") && is0075("fo:padding-bottom") &&
                                                   is0075("fo:padding-left") && is0075("fo:padding-right"));
    EXPECT_TRUE(allSides) << cellProperties.toStdString();
}

}  // namespace
