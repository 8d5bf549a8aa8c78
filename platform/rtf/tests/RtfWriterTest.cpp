/*
 * Checks the RTF writer from both sides: documents loaded from RTF text or built with a
 * QTextCursor are saved, and the tests then look for exact pieces of the output or load it again.
 * The round-trip tests compare descriptions of the two documents rather than their text, so the
 * writer may spell things differently from its source. A failed search prints the whole output,
 * since the expected piece alone does not show what was written instead.
 */
#include "platform/rtf/RtfWriter.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <sstream>

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/tests/RtfStructure.h"

namespace {

using rtf::RtfDocument;

std::string writerAll(const RtfDocument& d) { return d.save(); }

// Every format of the table the reader keeps, in one document.
const char* const kWriterFixture = R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\ Courier New;}{\f1\fswiss MS Sans Serif;}
{\f2\fmodern\fcharset0 Courier New;}{\f3\froman\fcharset0\fprq2 Times New Roman;}{\f4\fcharset2 Symbol;}}
{\colortbl;\red0\green0\blue0;\red240\green240\blue240;\red224\green224\blue224;\red192\green192\blue192;}
\paperw11909\paperh16834\margl810\margr810\margt1370\margb220\deflang1033\pard\plain\f0\fs18
{\fs18 \tqr\tx4800 Inkomen uit werk\tab 1.234.567\par}
{\fs18 \tx3600\tqr\tx4800 \tab {\highlight3\cb3 \tab 4.321\cb0}\par}
{\fs18 \tqr\tx9240 \strike \tab \strike0 \par}
{\fs18 \tqr\tx9240 \striked1 \tab \striked0 \par}
{\fs28\b\i\ul Kop\par}
\fs6  \par\fs18
\page
{\qc\li720\ri360\fi-360\sb120\sa240\sl300\slmult0 Naam \{Jan\} \\ \'80 \u322?{\super 2}{\sub 3}{\f4\'b7}\par}
\titlepg
{\header\f0\fs18\b {\fs18 \tqr\tx9240 \tab Blad: {\field{\*\fldinst {\cgrid0  PAGE }}{\fldrslt {\lang1024\cgrid0 1}}}\par}}
{\footer Voet {\field{\*\fldinst NUMPAGES}{\fldrslt 2}}\par}
})";

// The comparison alone would also pass if both loads lost the same content, so the block count
// pins the first reading down. The fixture has seven \par in its body; those in the header and
// footer do not count, \page adds no block, and the last \par opens no empty eighth one.
TEST(RtfWriter, WhatIsWrittenReadsBackTheSame) {
    RtfDocument first;
    first.load(std::string(kWriterFixture));
    RtfDocument second;
    second.load(first.saveLines());
    EXPECT_EQ(rtf::test::describeRtfDocument(second), rtf::test::describeRtfDocument(first));
    // And once more: the writer's own output is stable.
    EXPECT_EQ(writerAll(second), writerAll(first));
    EXPECT_EQ(first.body().blockCount(), 7);
}

TEST(RtfWriter, EscapesAndCharacterCodes) {
    RtfDocument d;
    QTextCursor c(&d.body());
    c.insertText(QString::fromUtf8("a{b}c\\ € ł\tx"));
    const std::string out = writerAll(d);
    EXPECT_NE(out.find(R"(a\{b\}c\\ \'80 \u322?\tab x\par)"), std::string::npos) << out;
    // Bytes from 0x80 up would be read according to the reader's code page, so the output must be
    // plain ASCII.
    for (unsigned char ch : out) EXPECT_LT(ch, 0x80);
    EXPECT_NE(out.find("\\uc1"), std::string::npos);
}

// A run's background as word processors read it (\chcbpat) and in the editor's own form (\cb), which
// files get as \highlight.
TEST(RtfWriter, BackgroundIsWrittenAsShadingAndCb) {
    RtfDocument d;
    d.load(std::string(R"({\rtf1{\colortbl;\red224\green224\blue224;}{\highlight1 grijs}\par})"));
    const std::string out = writerAll(d);
    EXPECT_NE(out.find("{\\chcbpat1\\cb1 grijs}"), std::string::npos) << out;
    EXPECT_EQ(out.find("\\highlight"), std::string::npos) << out;
}

// An empty document has no Arial and no red yet, so the font gets number 0. The colour gets 1,
// because entry 0 of a colour table is the automatic colour. Sizes are in half points: 11 points
// gives \fs22.
TEST(RtfWriter, NewFontsAndColoursJoinTheTables) {
    RtfDocument d;
    QTextCursor c(&d.body());
    QTextCharFormat f;
    f.setProperty(rtf::FontName, "Arial");
    f.setFontPointSize(11);
    f.setForeground(QColor(255, 0, 0));
    c.insertText("rood", f);
    const std::string out = writerAll(d);
    EXPECT_NE(out.find("{\\f0\\fnil\\fcharset0 Arial;}"), std::string::npos) << out;
    EXPECT_NE(out.find("\\red255\\green0\\blue0;"), std::string::npos) << out;
    EXPECT_NE(out.find("{\\f0\\fs22\\cf1 rood}"), std::string::npos) << out;
}

TEST(RtfWriter, RawParagraphsAndObjectsAreWrittenAsTheyStand) {
    RtfDocument d;
    QTextCursor c(&d.body());
    QTextBlockFormat raw;
    raw.setProperty(rtf::RawParagraph, QStringLiteral("\\pard\\intbl tabelcel\\cell\\row"));
    c.setBlockFormat(raw);
    // Opens a second paragraph with a clean format; without it the object would land in the raw
    // paragraph.
    c.insertBlock(QTextBlockFormat());
    QTextCharFormat object;
    object.setObjectType(rtf::RawObjectType);
    object.setProperty(rtf::RawObject, QStringLiteral("{\\pict\\pngblip 00}"));
    // The character only marks the place of the object; the RTF to write is in the property of its
    // format.
    c.insertText(QString(QChar::ObjectReplacementCharacter), object);
    const std::string out = writerAll(d);
    // The line break straight after \row shows that the writer adds no \par of its own to a raw
    // paragraph.
    EXPECT_NE(out.find("\r\n\\pard\\intbl tabelcel\\cell\\row\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("{\\pict\\pngblip 00}\\par"), std::string::npos) << out;
}

TEST(RtfDocument, StreamsRoundTrip) {
    RtfDocument d;
    d.load(std::string(kWriterFixture));
    std::stringstream s;
    d.save(s);
    RtfDocument e;
    // A string stream keeps separate read and write positions, so loading starts at the beginning
    // without a rewind.
    e.load(s);
    EXPECT_EQ(rtf::test::describeRtfDocument(e), rtf::test::describeRtfDocument(d));
}

}  // namespace

namespace {

// A font table that holds the largest number there is: a new font takes the lowest free number instead
// of one past it (which does not exist).
TEST(RtfWriter, ANewFontBesideTheLargestFontNumber) {
    // Numbers 0 and 2147483647 are taken, so Courier New must get 1. Adding one to the largest
    // would overflow a 32-bit int.
    RtfDocument d;
    d.load(std::string(R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f2147483647\froman Times New Roman;}}\f0 a\par})"));
    QTextCursor c(&d.body());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setProperty(rtf::FontName, "Courier New");
    c.insertText("b", f);
    const std::string out = writerAll(d);
    EXPECT_NE(out.find("{\\f1\\fnil\\fcharset0 Courier New;}"), std::string::npos) << out;
    EXPECT_NE(out.find("{\\f1 b}"), std::string::npos) << out;
    // The font already in the table keeps its number, so text that refers to it stays right; only
    // the character set is added.
    EXPECT_NE(out.find("{\\f2147483647\\froman\\fcharset0 Times New Roman;}"), std::string::npos) << out;
}

}  // namespace
