// Lists: RTF's list table and old paragraph numbering as text lists with levels, each bullet shown once,
// and written in the list table's form.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/tests/RtfStructure.h"

namespace {

using rtf::RtfDocument;

// "text: marker/level" per paragraph, "-" for a paragraph outside a list.
QStringList lijstItems(const QTextDocument& d) {
    QStringList out;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const QTextList* l = b.textList();
        // A block outside a list has a null textList(), so this test must come before the format
        // is read.
        if (!l) {
            out << b.text() + ": -";
            continue;
        }
        const QTextListFormat::Style style = l->format().style();
        // Disc, circle and square are drawn shapes, so they are named here. Numbered styles take
        // itemText(), which depends on the block's place in its list and includes the prefix and
        // suffix, as in "(a)".
        const QString marker = style == QTextListFormat::ListDisc     ? QStringLiteral("disc")
                               : style == QTextListFormat::ListCircle ? QStringLiteral("circle")
                               : style == QTextListFormat::ListSquare ? QStringLiteral("square")
                                                                      : l->itemText(b);
        // The list's indent counts from 1 and \ilvl from 0, so Elstar with indent 2 is reported as
        // level 1.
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
    // Twee has to be "2." although Onder stands in between: both level 0 paragraphs must belong to
    // one list, or the count would start again. Exact texts also show that nothing of \listtext
    // stayed behind in a paragraph.
    EXPECT_EQ(lijstItems(d.body()), (QStringList{"Voor: -", "Appel: disc/0", "Elstar: circle/1", "Peer: disc/0", "Tussen: -", "Een: 1./0", "Onder: (a)/1",
                                                 "Twee: 2./0"}));
    // The paragraph's margin beyond its level's own indent.
    const QTextBlock appel = d.body().findBlockByNumber(1);
    // \li720 is 720 / 20 = 36 points. The list's indent already moves the paragraph in, so only
    // the sum of both can be compared; 0.75 turns pixels at 96 dpi into points.
    EXPECT_DOUBLE_EQ(appel.blockFormat().leftMargin() + appel.textList()->format().indent() * d.body().indentWidth() * 0.75, 36);
    EXPECT_DOUBLE_EQ(appel.blockFormat().textIndent(), -18);
    RtfDocument again;
    // What is saved must load to the same structure, and saving that once more must give the same
    // text, so repeated round trips change nothing.
    again.load(d.save());
    EXPECT_EQ(rtf::test::describeRtfDocument(again), rtf::test::describeRtfDocument(d));
    EXPECT_EQ(again.save(), d.save());
}

TEST(RtfLijst, WrittenAsAListTable) {
    RtfDocument d;
    d.load(std::string(kLijstWoord));
    const std::string out = d.save();
    EXPECT_NE(out.find("{\\*\\listtable{\\list\\listtemplateid1"), std::string::npos) << out;
    // \'02 is the length of the level text: the placeholder \'00 for level 0 and the full stop.
    // \levelnumbers gives the placeholder's position, 1.
    EXPECT_NE(out.find("{\\listlevel\\levelnfc0\\levelnfcn0\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1\\levelspace0"
                       "\\levelindent0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}"),
              std::string::npos)
        << out;
    // Three characters here: the bracket, the placeholder \'01 for level 1 and the closing
    // bracket, so the placeholder is at position 2.
    EXPECT_NE(out.find("{\\leveltext\\'03(\\'01);}{\\levelnumbers\\'02;}"), std::string::npos) << out;
    // The list was read with \listid200 and is expected back as 2, so ids are not kept over a
    // save.
    EXPECT_NE(out.find("{\\listoverride\\listid2\\listoverridecount0\\ls2}"), std::string::npos) << out;
    // The full \li1440 must come back, although in the document part of it is held by the list's
    // indent.
    EXPECT_NE(out.find("\\pard\\plain\\li1440\\fi-360\\ls1\\ilvl1 Elstar\\par"), std::string::npos) << out;
    EXPECT_EQ(out.find("listtext"), std::string::npos) << out;
}

TEST(RtfLijst, OldStyleNumberingIsAListToo) {
    RtfDocument d;
    d.load(std::string(R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}}
{\pntext\f1 \'b7\tab}\pard\fi-360\li720{\*\pn\pnlvlblt\pnf1\pnindent360{\pntxtb\'b7}}Eerste\par
{\pntext\f1 \'b7\tab}\pard\fi-360\li720{\*\pn\pnlvlblt\pnf1\pnindent360{\pntxtb\'b7}}Tweede\par
{\pntext 1.\tab}\pard\fi-360\li720{\*\pn\pnlvlbody\pndec\pnstart1\pnindent360{\pntxta .}}Genummerd\par
\pard Gewoon\par})"));
    // Each paragraph carries its own \pn group, without a list table. The numbered one starts at
    // "1." because it does not count on from the bullets before it.
    EXPECT_EQ(lijstItems(d.body()), (QStringList{"Eerste: disc/0", "Tweede: disc/0", "Genummerd: 1./0", "Gewoon: -"}));
    EXPECT_FALSE(d.body().toPlainText().contains(QChar(0x2022)));
}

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
    // The new block comes first, since createList() takes the cursor's current block as its first
    // item and would otherwise pull Stappen into the list.
    c.insertBlock();
    QTextList* een = c.createList(top);
    c.insertText("Een");
    c.insertBlock();
    // The inserted block continues the list of the one before it; createList() moves it into a new
    // list of its own.
    c.createList(sub);
    c.insertText("Een a");
    c.insertBlock();
    // Without this the block would stay in the lettered list as "b."; added to the first list it
    // becomes its second item, "2.".
    een->add(c.block());
    c.insertText("Twee");
    RtfDocument again;
    again.load(d.save());
    EXPECT_EQ(lijstItems(again.body()), (QStringList{"Stappen: -", "Een: 1./0", "Een a: a./1", "Twee: 2./0"}));
    EXPECT_EQ(rtf::test::describeTextDocument(again.body()), rtf::test::describeTextDocument(d.body()));
}

}  // namespace
