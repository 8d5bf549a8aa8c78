// Letter templates from office word processors: what the reader shows of them, and what the writer gives
// back as it stood.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/tests/RtfKantoorFixture.h"
#include "platform/rtf/tests/RtfStructure.h"

namespace {

using rtf::RtfDocument;

// The fragments of a document with a format that passes the test.
template <typename Test>
QList<QTextFragment> kantoorFragments(const QTextDocument& d, Test test) {
    // Walking the blocks also reaches the text in table cells, since Qt keeps cell blocks in the
    // same chain. Fragments come out in document order, so a test can compare them by index.
    QList<QTextFragment> out;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (test(it.fragment().charFormat())) out << it.fragment();
    return out;
}

// The block whose shown text (without the objects, which show nothing or a picture) holds the text.
QTextBlock kantoorBlock(const QTextDocument& d, const QString& text) {
    // The first block that contains the text wins, so a search text has to be unique in the
    // document. Without a match the result is an invalid block, whose format is empty and whose
    // textList() is null.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        if (b.text().remove(QChar::ObjectReplacementCharacter).contains(text)) return b;
    return {};
}

TEST(RtfKantoor, WhatShowsOfTheKeptGroups) {
    RtfDocument d;
    d.load(rtf::test::kantoorFixture());
    const QTextDocument& body = d.body();
    // The field shows its result, the footnote its number, the bookmarks nothing.
    EXPECT_TRUE(kantoorBlock(body, QString::fromUtf8("Geachte «Aanhef»,")).isValid());
    // The 1 comes from the \chftn before the footnote group and the full stop from the text after
    // it, so the group itself adds nothing between them.
    EXPECT_TRUE(kantoorBlock(body, "Zie de noot1.").isValid()) << body.toPlainText().toStdString();
    // The footnote's own words and the left-page header are kept for the writer but must not leak
    // into the body text.
    EXPECT_FALSE(body.toPlainText().contains("voetnoot"));
    EXPECT_FALSE(body.toPlainText().contains("Linkerkop"));
    // The border and shading: the shading as the paragraph's background, the rest as words of its own.
    const QTextBlockFormat rand = kantoorBlock(body, "Onderrand").blockFormat();
    // The words stay in the order of the template, as one string without spaces.
    EXPECT_EQ(rand.stringProperty(rtf::ParagraphWords), "\\keepn\\brdrb\\brdrs\\brdrw10\\brsp20");
    const QTextBlockFormat grijs = kantoorBlock(body, "Gearceerd").blockFormat();
    // \cbpat3 counts from the empty entry that opens the colour table: 0 is automatic, 1 black, 2
    // red, 3 the grey 221, 221, 221.
    EXPECT_EQ(grijs.background().color(), QColor(221, 221, 221));
    // \cbpat3 is missing here because the background already holds it; a second copy among the
    // words would outlive a change of colour.
    EXPECT_EQ(grijs.stringProperty(rtf::ParagraphWords), "\\shading10000");
    // Pictures: the PNG of \shppict (not its fallback), the PNG of the shape, the metafile as a frame.
    const QList<QTextFragment> images = kantoorFragments(body, [](const QTextCharFormat& f) { return f.isImageFormat(); });
    // The loop below indexes three images, so a different number has to stop the test here.
    ASSERT_EQ(images.size(), 3);
    struct KantoorBeeld {
        double width, height;
        bool png;
    };
    // Shown sizes are in points and the goals in twips, 20 to a point: \picwgoal600 gives 30,
    // \pichgoal450 gives 22.5 and \picwgoal1440 gives 72.
    const KantoorBeeld expected[] = {{30, 15, true}, {45, 22.5, true}, {72, 36, false}};
    for (int i = 0; i < 3; ++i) {
        const QTextImageFormat f = images[i].charFormat().toImageFormat();
        EXPECT_DOUBLE_EQ(f.width(), expected[i].width) << i;
        EXPECT_DOUBLE_EQ(f.height(), expected[i].height) << i;
        // The metafile needs an image under its name as well, or the editor would have nothing to
        // draw; its pixels are not compared.
        const QImage image = body.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
        ASSERT_FALSE(image.isNull()) << i;
        if (expected[i].png) {
            EXPECT_EQ(image.size(), QSize(4, 2)) << i;
            // One pixel from the red left half and one from the blue right half show that the PNG
            // was decoded and not mirrored.
            EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000u) << i;
            EXPECT_EQ(image.pixel(3, 1), 0xFF0000FFu) << i;
        }
    }
    // The kept source covers both groups, \shppict and the \nonshppict after it, although one
    // picture shows.
    EXPECT_EQ(images[0].charFormat().stringProperty(rtf::RawObject).toStdString(), rtf::test::kantoorPicture());
    // The first section's page, the header kinds; each bullet once.
    EXPECT_EQ(d.page, (rtf::PageSetup{11906, 16838, false, 1418, 1134, 851, 851, 709, 567, true}));
    EXPECT_EQ(d.header().toPlainText(), "Kop alle pagina's");
    EXPECT_EQ(d.firstHeader().toPlainText(), "Kop eerste pagina");
    // The 1 is the stored result of the PAGE field, read from \fldrslt.
    EXPECT_EQ(d.footer().toPlainText(), "Blad 1");
    EXPECT_EQ(d.firstFooter().toPlainText(), "Eerste voet");
    const QTextBlock nieuw = kantoorBlock(body, "Nieuw punt"), oud = kantoorBlock(body, "Oud punt");
    // Both lists are dereferenced below, so a missing one must end the test first.
    ASSERT_TRUE(nieuw.textList() && oud.textList());
    // An exact match, because the bullet in \listtext or \pntext is a fallback for readers without
    // lists; read as text it would stand next to the list's own bullet.
    EXPECT_EQ(nieuw.text(), "Nieuw punt");
    EXPECT_EQ(oud.text(), "Oud punt");
    EXPECT_EQ(nieuw.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(oud.textList()->format().style(), QTextListFormat::ListDisc);
    // What stays out is named.
    for (const char* name : {"generator", "info", "rsidtbl", "stylesheet"})
        EXPECT_NE(std::find(d.dropped.begin(), d.dropped.end(), name), d.dropped.end()) << name;
}

TEST(RtfKantoor, AnEditedTemplateKeepsEveryGroupByteForByte) {
    RtfDocument d;
    d.load(rtf::test::kantoorFixture());
    QTextCursor c = d.body().find("Geachte");
    ASSERT_FALSE(c.isNull());
    // find() returns the cursor with the word selected, so the insertion replaces it. The edit
    // sits right before the merge field, in the same paragraph.
    c.insertText("Beste");
    const std::string out = d.save();
    // The expected strings come from the functions that built the template, so input and output
    // are held to the same bytes.
    for (const std::string& group : {rtf::test::kantoorField(), rtf::test::kantoorFootnote(), rtf::test::kantoorPicture(),
                                     rtf::test::kantoorShape(), rtf::test::kantoorMetafile(),
                                     std::string("{\\headerl \\pard\\plain Linkerkop\\par}"),
                                     std::string("\\keepn\\brdrb\\brdrs\\brdrw10\\brsp20"),
                                     std::string("\\cbpat3\\shading10000"), std::string("{\\super \\chftn }")})
        EXPECT_NE(out.find(group), std::string::npos) << group << "\n" << out;
    EXPECT_NE(out.find("Beste "), std::string::npos);
    EXPECT_EQ(out.find("Geachte"), std::string::npos);
    RtfDocument again;
    again.load(out);
    EXPECT_EQ(rtf::test::describeRtfDocument(again), rtf::test::describeRtfDocument(d));
    // Saving what was read back gives the same bytes, so repeated saves do not make the file
    // drift.
    EXPECT_EQ(again.save(), out);
}

TEST(RtfKantoor, TextTypedAfterAFieldIsKept) {
    RtfDocument d;
    d.load(std::string(R"({\rtf1 Aan {\field{\*\fldinst MERGEFIELD Naam}{\fldrslt Naam}}\par})"));
    // A new cursor stands at the start of the document; the move puts it right behind the field's
    // result. Text inserted there takes over the character format before it, so the writer has to
    // tell it apart from the field.
    QTextCursor c(&d.body());
    c.movePosition(QTextCursor::EndOfBlock);
    c.insertText(" en partner");
    const std::string out = d.save();
    EXPECT_NE(out.find(R"({\field{\*\fldinst MERGEFIELD Naam}{\fldrslt Naam}} en partner\par)"), std::string::npos) << out;
}

TEST(RtfKantoor, KeptGroupsAreSevenBitAndBalanced) {
    // 8-bit bytes as \'hh, \bin data as hexadecimal, a group open at the end closed.
    RtfDocument d;
    // The three bytes after \bin3 and its space are {}}, which must be taken as data: counted as
    // braces they would close the picture too early. The last group and the document itself are
    // left open on purpose.
    d.load(std::string("{\\rtf1 a{\\*\\x caf\xE9}b{\\pict\\pngblip\\bin3 {}}}c\\par{\\*\\open \\b x"));
    const std::string out = d.save();
    EXPECT_NE(out.find("{\\*\\x caf\\'e9}"), std::string::npos) << out;
    EXPECT_NE(out.find("{\\pict\\pngblip 7b7d7d}"), std::string::npos) << out;
    EXPECT_NE(out.find("{\\*\\open \\b x}"), std::string::npos) << out;
    int depth = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // Without the cast a byte such as 0xE9 would be negative where char is signed, and would
        // pass.
        EXPECT_LT(static_cast<unsigned char>(out[i]), 0x80);
        // The character after a backslash is skipped, so an escaped brace does not count towards
        // the depth.
        if (out[i] == '\\') ++i;
        else if (out[i] == '{') ++depth;
        else if (out[i] == '}') --depth;
    }
    EXPECT_EQ(depth, 0);
}

TEST(RtfKantoor, AFiftyMegabytePictureIsKept) {
    std::string rtf = "{\\rtf1 {\\pict\\wmetafile8\\picwgoal1440\\pichgoal720 ";
    // 50 << 20 is 52,428,800 hexadecimal digits, two to a byte of picture data.
    rtf.append(50u << 20, 'a');
    rtf += "}\\par}";
    RtfDocument d;
    d.load(rtf);
    const std::string out = d.save();
    // The digits alone fill this length, so the output can only be longer if they were not cut
    // off.
    EXPECT_GT(out.size(), 50u << 20);
}

TEST(RtfKantoor, APictureTheEditorInsertedIsWrittenAsPng) {
    RtfDocument d;
    QImage image(6, 3, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    d.body().addResource(QTextDocument::ImageResource, QUrl("ingevoegd.png"), image);
    QTextImageFormat f;
    f.setName("ingevoegd.png");
    // The shown size differs from the 6 by 3 pixels: 45 points become \picwgoal900 and 22.5 points
    // \pichgoal450, while \picw and \pich carry the pixels.
    f.setWidth(45);
    f.setHeight(22.5);
    QTextCursor c(&d.body());
    c.insertText("Logo ");
    c.insertImage(f);
    const std::string out = d.save();
    // The hexadecimal starts with the PNG signature, so the data really is a PNG and not raw
    // pixels.
    EXPECT_NE(out.find("Logo {\\pict\\pngblip\\picw6\\pich3\\picwgoal900\\pichgoal450\r\n89504e47"), std::string::npos) << out;
    RtfDocument again;
    again.load(out);
    const QList<QTextFragment> images =
        kantoorFragments(again.body(), [](const QTextCharFormat& g) { return g.isImageFormat(); });
    ASSERT_EQ(images.size(), 1);
    const QTextImageFormat g = images[0].charFormat().toImageFormat();
    EXPECT_DOUBLE_EQ(g.width(), 45);
    const QImage back = again.body().resource(QTextDocument::ImageResource, QUrl(g.name())).value<QImage>();
    EXPECT_EQ(back.size(), QSize(6, 3));
    EXPECT_EQ(back.pixelColor(5, 2), QColor(0, 128, 0));
}

TEST(RtfKantoor, ATableInsideACellIsKeptWhole) {
    // The inner row ends with \nestrow inside \nesttableprops, and \nonesttables holds the
    // fallback for readers without nested tables. All of it has to come back as one piece.
    const std::string binnen = R"(\pard\intbl\itap2 binnen a\nestcell{\b binnen b}\nestcell{\*\nesttableprops\trowd)"
                               R"(\cellx2000\cellx4000\nestrow}{\nonesttables\par})";
    RtfDocument d;
    d.load(R"({\rtf1\trowd\cellx4000\cellx8000
\pard\intbl buiten\cell\pard\intbl voor\par)" + binnen + R"(\pard\intbl\itap1 rest\cell\row
\pard na\par})");
    // The outer table as read, the inner one an object of the second cell that shows nothing.
    EXPECT_EQ(d.body().toPlainText().remove(QChar::ObjectReplacementCharacter), QString("\nbuiten\nvoor\nrest\nna"));
    const std::string out = d.save();
    // The object must end exactly where \itap1 returns to the outer cell, so that "rest" is still
    // editable text of that cell.
    EXPECT_NE(out.find(binnen + "\\pard\\intbl\\itap1 rest\\cell"), std::string::npos) << out;
    RtfDocument again;
    again.load(out);
    EXPECT_EQ(rtf::test::describeRtfDocument(again), rtf::test::describeRtfDocument(d));
    EXPECT_EQ(again.save(), out);
    // Keeping the inner table whole also means that none of its groups is reported as left out.
    EXPECT_TRUE(d.dropped.empty());
}

}  // namespace
