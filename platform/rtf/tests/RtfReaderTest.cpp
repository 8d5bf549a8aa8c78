#include "platform/rtf/RtfReader.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfPrinter.h"
#include "platform/rtf/tests/RtfTestPictures.h"

namespace {

using rtf::RtfDocument;

QStringList readerBlockTexts(const QTextDocument& d) {
    QStringList out;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
}

QString readerBodyText(const std::string& rtf) {
    RtfDocument d;
    d.load(rtf);
    return readerBlockTexts(d.body()).join('|');
}

QTextCharFormat readerFormatAt(const RtfDocument& d, const QString& text) {
    const int at = d.body().toPlainText().indexOf(text);
    QTextCursor c(const_cast<QTextDocument*>(&d.body()));
    c.setPosition(at + 1);
    return c.charFormat();
}

// Hand-made RTF and the body text it reads as (paragraphs joined by "|").
struct ReaderTextCase {
    const char* name;
    std::string rtf;
    QString text;
};

TEST(RtfReader, TokensAndEscapesReadAsText) {
    const ReaderTextCase cases[] = {
        {"hex byte", R"({\rtf1\ansi caf\'e9\par})", QString::fromUtf8("café")},
        {"unicode under uc0", R"({\rtf1{\uc0\u322 x}\par})", QString::fromUtf8("łx")},
        {"unicode under uc1", R"({\rtf1\uc1\u322?x\par})", QString::fromUtf8("łx")},
        {"unicode under uc2", R"({\rtf1\uc2\u322\'3f\'3fx\par})", QString::fromUtf8("łx")},
        {"uc1 skips a hex byte", R"({\rtf1\uc1\u8364\'80x\par})", QString::fromUtf8("€x")},
        {"negative unicode", R"({\rtf1\uc1\u-3913?\par})", QString(QChar(0xF0B7))},
        {"bin over braces", "{\\rtf1 a\\bin3 {}}b\\par}", "ab"},
        {"bin longer than the data", "{\\rtf1 a\\bin99999 xyz", "a"},
        // Kept whole as one object in the text, shown as nothing.
        {"nested star destinations", R"({\rtf1 {\*\unknown {\*\deeper x} y}z\par})", QString(QChar(0xFFFC)) + "z"},
        {"info skipped", R"({\rtf1{\info{\title Titel}{\author Jan}}Tekst\par})", "Tekst"},
        {"text with its Unicode twin once", R"({\rtf1 {\upr{caf\'e9}{\*\ud{caf\u233?}}}\par})", QString::fromUtf8("café")},
        {"unknown words ignored", R"({\rtf1\foo\bar12 a\baz-3 b\par})", "ab"},
        {"escaped braces and backslash", R"({\rtf1 \{a\}\\b\par})", "{a}\\b"},
        {"symbols", R"({\rtf1 a\endash b\emdash c\bullet\tab d\line e\~f\par})",
         QString::fromUtf8("a–b—c•\td\u2028e\u00A0f")},
        {"a brace too many", "{\\rtf1 a\\par}}b", "a|b"},
        {"no brace at the end", "{\\rtf1 a\\par b", "a|b"},
        {"page and sect break", R"({\rtf1 a\par\page b\par\sect c\par})", "a|b|c"},
        {"parameter above 32 bits", R"({\rtf1\fs99999999999999 a\li-99999999999999 b\par})", "ab"},
        {"fields show their result", R"({\rtf1 {\field{\*\fldinst { PAGE }}{\fldrslt {3}}}\par})", "3"},
        {"other code pages read as 1252", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset204 Arial;}}\f0 \'e9\par})",
         QString::fromUtf8("é")},
    };
    for (const ReaderTextCase& c : cases) EXPECT_EQ(readerBodyText(c.rtf), c.text) << c.name;
}

TEST(RtfReader, DeepGroupsAreCapped) {
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 5000; ++i) rtf += "{\\b ";
    rtf += "diep";
    for (int i = 0; i < 5000; ++i) rtf += "}";
    rtf += " vlak\\par}";
    EXPECT_EQ(readerBodyText(rtf), "diep vlak");
}

TEST(RtfReader, FirstLineIndentAndParagraphFormats) {
    RtfDocument d;
    d.load(R"({\rtf1\pard\qr\li720\ri360\fi-360\sb120\sa240\sl-300\slmult0\tqr\tx4800\tqc\tx2400\tqdec\tx6000\tx1200 a\par})");
    const QTextBlockFormat f = d.body().begin().blockFormat();
    EXPECT_EQ(f.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_DOUBLE_EQ(f.leftMargin(), 36);
    EXPECT_DOUBLE_EQ(f.rightMargin(), 18);
    EXPECT_DOUBLE_EQ(f.textIndent(), -18);
    EXPECT_DOUBLE_EQ(f.topMargin(), 6);
    EXPECT_DOUBLE_EQ(f.bottomMargin(), 12);
    EXPECT_EQ(f.lineHeightType(), QTextBlockFormat::FixedHeight);
    EXPECT_DOUBLE_EQ(f.lineHeight(), 15);
    const QList<QTextOption::Tab> tabs = f.tabPositions();
    ASSERT_EQ(tabs.size(), 4);
    EXPECT_EQ(tabs[0].type, QTextOption::RightTab);
    EXPECT_DOUBLE_EQ(tabs[0].position, 240);
    EXPECT_EQ(tabs[1].type, QTextOption::CenterTab);
    EXPECT_EQ(tabs[2].type, QTextOption::DelimiterTab);
    EXPECT_EQ(tabs[3].type, QTextOption::LeftTab);
    EXPECT_DOUBLE_EQ(tabs[3].position, 60);
}

TEST(RtfReader, GroupsRestoreFormatsAndPardResetsTheParagraph) {
    RtfDocument d;
    d.load(R"({\rtf1\qc a\par{\b\i vet}gewoon\par\pard b\par})");
    EXPECT_EQ(d.body().findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(d.body().findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(d.body().findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(readerFormatAt(d, "vet").fontWeight(), QFont::Bold);
    EXPECT_TRUE(readerFormatAt(d, "vet").fontItalic());
    EXPECT_NE(readerFormatAt(d, "gewoon").fontWeight(), QFont::Bold);
}

TEST(RtfReader, BackgroundFromCbAndHighlightAlike) {
    const std::string table = R"({\colortbl;\red0\green0\blue0;\red240\green240\blue240;\red224\green224\blue224;})";
    RtfDocument cb, highlight;
    cb.load("{\\rtf1" + table + "{\\cb3 x}\\par}");
    highlight.load("{\\rtf1" + table + "{\\highlight3 x}\\par}");
    EXPECT_EQ(readerFormatAt(cb, "x").background().color(), QColor(224, 224, 224));
    EXPECT_EQ(readerFormatAt(highlight, "x").background().color(), QColor(224, 224, 224));
}

TEST(RtfReader, SymbolFaceBytesBecomeUnicode) {
    RtfDocument d;
    d.load(R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset2 Symbol;}}\f1\'b7\f0\tab Punt \'b7\par})");
    EXPECT_EQ(d.body().begin().text(), QString::fromUtf8("•\tPunt ·"));
    EXPECT_EQ(readerFormatAt(d, QString::fromUtf8("•")).stringProperty(rtf::FontName), "Symbol");
}

TEST(RtfReader, FontTableKeepsNamesAndLayoutUsesStandIns) {
    RtfDocument d;
    d.load(R"({\rtf1\deff0{\fonttbl{\f0\ Courier New;}{\f1\fswiss MS Sans Serif;}{\f3\froman\fcharset0\fprq2 Times New Roman;}}\f1\fs18 a\f3 b\par})");
    ASSERT_EQ(d.fonts.size(), 3u);
    EXPECT_EQ(d.fonts[0].name, "Courier New");
    EXPECT_EQ(d.fonts[1].name, "MS Sans Serif");
    EXPECT_EQ(d.fonts[2].name, "Times New Roman");
    EXPECT_EQ(d.fonts[2].pitch, 2);
    const QTextCharFormat a = readerFormatAt(d, "a");
    EXPECT_EQ(a.stringProperty(rtf::FontName), "MS Sans Serif");
    EXPECT_EQ(a.fontFamilies().toStringList(), QStringList{"DejaVu Sans"});
    EXPECT_DOUBLE_EQ(a.fontPointSize(), 9);
    EXPECT_EQ(readerFormatAt(d, "b").fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(d.defaultFace(), "Courier New");
}

TEST(RtfReader, PageSetUpHeadersAndFields) {
    RtfDocument d;
    d.load(R"({\rtf1\paperw16834\paperh11909\landscape\margl900\margr800\margt1000\margb220\headery500\footery400
\titlepg a\par\sect\paperw100\margl5 b\par
{\header\f0 Blad: {\field{\*\fldinst {\cgrid0  PAGE }}{\fldrslt {\lang1024\cgrid0 1}}} van {\field{\*\fldinst NUMPAGES}{\fldrslt}}\par}
{\footerf Eerste voet\par}})");
    const rtf::PageSetup& p = d.page;
    EXPECT_EQ(p.paperWidth, 16834);
    EXPECT_EQ(p.paperHeight, 11909);
    EXPECT_TRUE(p.landscape);
    EXPECT_EQ(p.marginLeft, 900);
    EXPECT_EQ(p.marginRight, 800);
    EXPECT_EQ(p.marginTop, 1000);
    EXPECT_EQ(p.marginBottom, 220);
    EXPECT_EQ(p.headerY, 500);
    EXPECT_EQ(p.footerY, 400);
    EXPECT_TRUE(p.titlePage);
    EXPECT_TRUE(d.hasHeader);
    EXPECT_FALSE(d.hasFirstHeader);
    EXPECT_FALSE(d.hasFooter);
    EXPECT_TRUE(d.hasFirstFooter);
    EXPECT_EQ(readerBlockTexts(d.body()), (QStringList{"a", "b"}));
    EXPECT_TRUE(d.body().findBlockByNumber(1).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(d.header().begin().text(), "Blad: 1 van 1");
    EXPECT_EQ(d.firstFooter().begin().text(), "Eerste voet");
    QStringList fields;
    for (auto it = d.header().begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().hasProperty(rtf::FieldInstruction))
            fields << it.fragment().charFormat().stringProperty(rtf::FieldInstruction);
    EXPECT_EQ(fields, (QStringList{"PAGE", "NUMPAGES"}));
}

TEST(RtfReader, CharacterFormats) {
    RtfDocument d;
    d.load(R"({\rtf1{\colortbl;\red255\green0\blue0;}{\ul u\ulnone n}{\strike s}{\striked1 d}{\super p}{\sub o}{\cf1 r}\par})");
    EXPECT_TRUE(readerFormatAt(d, "u").fontUnderline());
    EXPECT_FALSE(readerFormatAt(d, "n").fontUnderline());
    EXPECT_TRUE(readerFormatAt(d, "s").fontStrikeOut());
    EXPECT_TRUE(readerFormatAt(d, "d").boolProperty(rtf::DoubleStrike));
    EXPECT_FALSE(readerFormatAt(d, "d").fontStrikeOut());
    EXPECT_EQ(readerFormatAt(d, "p").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(readerFormatAt(d, "o").verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(readerFormatAt(d, "r").foreground().color(), QColor(255, 0, 0));
}

}  // namespace

namespace {

// Capitals, small capitals and character shading are formats of their own; hidden text is not shown
// but written back as it was read, with its formats; written and read again, all stay as they were.
TEST(RtfReader, CapitalsShadingAndHiddenTextAreKept) {
    const std::string rtf = R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}}{\colortbl;\red255\green255\blue0;}\pard\plain )"
                            R"(A {\caps hoofd} {\scaps klein} {\chcbpat1 geel} {\v\f1\b verborgen \'e9\u322?}Z\par})";
    RtfDocument d;
    d.load(rtf);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(readerBlockTexts(d.body()).front().remove(QChar::ObjectReplacementCharacter), "A hoofd klein geel Z");
        EXPECT_EQ(readerFormatAt(d, "hoofd").fontCapitalization(), QFont::AllUppercase);
        EXPECT_EQ(readerFormatAt(d, "klein").fontCapitalization(), QFont::SmallCaps);
        EXPECT_EQ(readerFormatAt(d, "geel").background().color(), QColor(255, 255, 0));
        EXPECT_EQ(readerFormatAt(d, "A").fontCapitalization(), QFont::MixedCase);
        const std::string saved = d.save();
        EXPECT_NE(saved.find("{\\v\\f1\\b verborgen \\'e9\\u322?}"), std::string::npos) << saved;
        d.load(saved);
    }
}

// A list level with no number (kind 255, as headings in an outline list have) makes no list item: the
// paragraph keeps its own indent and shows no bullet.
TEST(RtfReader, AListLevelWithoutNumberIsNoListItem) {
    RtfDocument d;
    d.load(R"({\rtf1{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc255\levelnfcn255{\leveltext\'00;}{\levelnumbers;}}{\listlevel\levelnfc0{\leveltext\'02\'01.;}{\levelnumbers\'01;}}\listid1}})"
           R"({\*\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}})"
           R"(\pard\ls1\ilvl0\li360 Kopje\par\pard\ls1\ilvl1\li720 Punt\par})");
    const QTextBlock kop = d.body().begin();
    EXPECT_EQ(kop.text(), "Kopje");
    EXPECT_EQ(kop.textList(), nullptr);
    EXPECT_DOUBLE_EQ(kop.blockFormat().leftMargin(), 18);  // 360 twips
    ASSERT_NE(kop.next().textList(), nullptr);
    EXPECT_EQ(kop.next().textList()->format().style(), QTextListFormat::ListDecimal);
}

}  // namespace

namespace {

std::string readerRepeat(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

bool readerCut(const RtfDocument& d, const std::string& text) {
    return std::find(d.limited.begin(), d.limited.end(), text) != d.limited.end();
}

// Crafted documents, as a damaged share or an attacker gives them, are cut to the bounds of a letter and
// say what was cut; a real letter is not cut at all.
TEST(RtfReader, CraftedDocumentsAreCutToTheBoundsOfALetter) {
    RtfDocument d;
    // 2,000,000 paragraphs (10 MB): the first 10,000 are read.
    d.load("{\\rtf1 " + readerRepeat("\\par ", 2'000'000) + "}");
    EXPECT_EQ(d.body().blockCount(), rtf::RtfReader::maxParagraphs);
    EXPECT_EQ(d.limited, std::vector<std::string>{"meer dan 10.000 alinea's: de rest is weggelaten"});

    // One line of 50 MB of words of four letters: its first 50,000 characters are read, as its paragraph.
    d.load("{\\rtf1 " + readerRepeat("xxxx ", 10'000'000) + "\\par}");
    EXPECT_EQ(d.body().characterCount(), rtf::RtfReader::maxParagraphCharacters + 1);  // and the paragraph's end
    EXPECT_EQ(d.limited, std::vector<std::string>{"een alinea van meer dan 50.000 tekens: de rest is weggelaten"});

    // One word of 50 MB: its first 5,000 characters are read, as its paragraph.
    d.load("{\\rtf1 " + std::string(50'000'000, 'x') + "\\par}");
    EXPECT_EQ(d.body().characterCount(), rtf::RtfReader::maxWordCharacters + 1);
    EXPECT_EQ(d.limited, std::vector<std::string>{"een woord van meer dan 5.000 tekens: de rest van het woord is weggelaten"});
    // Blanks, tabs and line breaks end a word; a word of 5,000 characters is read whole.
    d.load("{\\rtf1 " + std::string(5'000, 'x') + " " + std::string(5'000, 'y') + "\\tab " + std::string(5'000, 'z') +
           "\\line " + std::string(5'000, 'w') + "\\par}");
    EXPECT_TRUE(d.limited.empty());
    EXPECT_EQ(d.body().characterCount(), 4 * 5'000 + 3 + 1);

    // 30 MB in 1,000 paragraphs of 30,000 characters: the first 500,000 characters, 16 paragraphs and
    // 20,000 characters of the 17th (16 x 30,000 = 480,000).
    d.load("{\\rtf1 " + readerRepeat(readerRepeat("xxxx ", 6'000) + "\\par ", 1000) + "}");
    EXPECT_EQ(d.body().blockCount(), 17);
    EXPECT_EQ(d.body().lastBlock().length(), 20'000 + 1);
    EXPECT_EQ(d.limited, std::vector<std::string>{"meer dan 500.000 tekens: de rest is weggelaten"});

    // 10,000 paragraphs of 40 runs of alternating bold and italic: runs 1 to 25,000 fill 625 paragraphs;
    // the run that passes the bound stays as the last paragraph.
    d.load("{\\rtf1 " + readerRepeat(readerRepeat("{\\b x}{\\i y}", 20) + "\\par ", 10'000) + "}");
    EXPECT_EQ(d.body().blockCount(), 626);
    EXPECT_EQ(d.body().lastBlock().text(), "x");
    EXPECT_EQ(d.limited, std::vector<std::string>{"meer dan 25.000 opmaakwisselingen: de rest is weggelaten"});

    // One paragraph of 5,000 runs: its first 4,096 and the one that passed the bound.
    d.load("{\\rtf1 " + readerRepeat("{\\b x}{\\i y}", 2'500) + "\\par}");
    EXPECT_EQ(d.body().characterCount(), 4'096 + 1 + 1);
    EXPECT_EQ(d.limited, std::vector<std::string>{"een alinea met meer dan 4.096 opmaakwisselingen: de rest is weggelaten"});

    // 3,000 table rows of a cell each: the first 2,000 make the table; the paragraph after it goes too.
    d.load("{\\rtf1 " + readerRepeat("\\trowd\\cellx2000\\pard\\intbl rij\\cell\\row ", 3'000) + "\\pard na\\par}");
    const QTextTable* rijen = qobject_cast<const QTextTable*>(d.body().rootFrame()->childFrames().value(0));
    ASSERT_NE(rijen, nullptr);
    EXPECT_EQ(rijen->rows(), rtf::RtfReader::maxTableRows);
    EXPECT_FALSE(d.body().toPlainText().contains("na"));
    EXPECT_EQ(d.limited, std::vector<std::string>{"meer dan 2.000 tabelrijen: de rest is weggelaten"});

    // 100,000 fonts and 100,000 colours: the first 250 of each.
    std::string fonts = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < 100'000; ++i) fonts += "{\\f" + std::to_string(i) + "\\fswiss Letter" + std::to_string(i) + ";}";
    d.load(fonts + "}{\\colortbl;" + readerRepeat("\\red1\\green2\\blue3;", 100'000) + "}\\f99999 tekst\\par}");
    EXPECT_EQ(d.fonts.size(), rtf::RtfReader::maxFonts);
    EXPECT_EQ(d.colors.size(), rtf::RtfReader::maxColors);
    EXPECT_TRUE(readerCut(d, "meer dan 250 lettertypen: de overige zijn weggelaten"));
    EXPECT_TRUE(readerCut(d, "meer dan 250 kleuren: de overige zijn weggelaten"));
    EXPECT_EQ(readerBlockTexts(d.body()), QStringList{"tekst"});

    // A letter as the program writes one is read whole.
    d.load(R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}\paperw11906\paperh16838\margl1134\margr1134 Geachte heer,\par})");
    EXPECT_TRUE(d.limited.empty());
}

// A page shorter than a line made a page for every line: the paper is at least 2 inches (2880 twips)
// each way and the body within the margins at least 2 inches as well. \paperh20 gives 2880 high, in
// which the default margins of 1440 leave no body: both become (2880 - 2880) / 2 = 0. Lines of exactly
// 24 points make six a page of 144 points, so 1,000 lines print on 1000 / 6 = 166.7, so 167 pages.
TEST(RtfReader, APageTooSmallIsEnlarged) {
    RtfDocument d;
    d.load("{\\rtf1\\paperh20\\margr20000 " + readerRepeat("\\pard\\sl-480\\slmult0 Regel\\par ", 1000) + "}");
    EXPECT_EQ(d.page.paperHeight, 2880);
    EXPECT_EQ(d.page.marginTop, 0);
    EXPECT_EQ(d.page.marginBottom, 0);
    // 12240 wide: the right margin of 20000 is more than the paper, so both become (12240 - 2880) / 2.
    EXPECT_EQ(d.page.marginLeft, 4680);
    EXPECT_EQ(d.page.marginRight, 4680);
    EXPECT_EQ(d.limited, std::vector<std::string>{"papierformaat of marges buiten de grenzen: aangepast"});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    rtf::RtfPrinter p(d);
    p.setUpPage(printer);
    p.layout(printer);
    EXPECT_EQ(p.pageCount(), 167);
}

}  // namespace

namespace {

// A cell border of a side that does not exist ("\clbrdrx") is read as the top's, never outside the sides.
TEST(RtfReader, ACellBorderOfAnUnknownSide) {
    RtfDocument d;
    d.load(R"({\rtf1\trowd\clbrdrx\brdrs\brdrw30\cellx2000\pard\intbl Naam\cell\row})");
    const QTextTable* table = qobject_cast<const QTextTable*>(d.body().rootFrame()->childFrames().value(0));
    ASSERT_NE(table, nullptr);
    const QTextTableCellFormat cf = table->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_DOUBLE_EQ(cf.topBorder(), 1.5);  // 30 twips
    EXPECT_DOUBLE_EQ(cf.bottomBorder(), 0);
}

}  // namespace

namespace {

std::string readerWord(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// A word longer than a word may be loses only its own rest, however it is written: the text after it,
// the letter's closing and signature, stays. Each case writes a word of 6,000 characters, of which the
// first 5,000 are kept.
TEST(RtfReader, AWordTooLongLosesOnlyItsOwnRest) {
    const struct {
        const char* name;
        std::string word;
        QString kept;
    } cases[] = {
        {"letters", std::string(6'000, 'x'), QString(5'000, 'x')},
        {"escaped bytes", readerWord("\\'e9", 6'000), QString(5'000, QChar(0xE9))},
        {"unicode", readerWord("\\u8364?", 6'000), QString(5'000, QChar(0x20AC))},
        {"runs", readerWord("{\\b xxxxxxxxxx}{\\i yyyyyyyyyy}", 300), QString("xxxxxxxxxxyyyyyyyyyy").repeated(250)},
    };
    for (const auto& c : cases) {
        RtfDocument d;
        d.load("{\\rtf1 Zie " + c.word + " hierboven.\\par Met vriendelijke groet,\\par J. de Vries\\par}");
        EXPECT_EQ(readerBlockTexts(d.body()), (QStringList{"Zie " + c.kept + " hierboven.", "Met vriendelijke groet,", "J. de Vries"}))
            << c.name;
        EXPECT_EQ(d.limited, std::vector<std::string>{"een woord van meer dan 5.000 tekens: de rest van het woord is weggelaten"})
            << c.name;
    }
}

// Spacing, indents and tab stops beyond what a word processor offers (a crafted \sb of 2,000,000,000
// twips made one paragraph a hundred million points tall) are held at 22 inches, 31,680 twips or 1,584
// points, and the user is told; spacing before and after is never below 0.
TEST(RtfReader, SpacingIsHeldWithinWhatAWordProcessorOffers) {
    RtfDocument d;
    d.load("{\\rtf1\\pard\\sb2000000000\\sa-50\\li-99999\\ri99999\\fi40000\\sl-2000000000\\slmult0\\tx2000000000 A\\par}");
    const QTextBlockFormat f = d.body().begin().blockFormat();
    EXPECT_DOUBLE_EQ(f.topMargin(), 1584);
    EXPECT_DOUBLE_EQ(f.bottomMargin(), 0);
    EXPECT_DOUBLE_EQ(f.leftMargin(), -1584);
    EXPECT_DOUBLE_EQ(f.rightMargin(), 1584);
    EXPECT_DOUBLE_EQ(f.textIndent(), 1584);
    EXPECT_EQ(f.lineHeightType(), QTextBlockFormat::FixedHeight);
    EXPECT_DOUBLE_EQ(f.lineHeight(), 1584);
    ASSERT_EQ(rtf::rtfTabPositions(f).size(), 1);
    EXPECT_DOUBLE_EQ(rtf::rtfTabPositions(f).front().position, 1584);
    EXPECT_EQ(d.limited, std::vector<std::string>{"afstand of inspringing buiten de grenzen: aangepast"});
    // What a letter has stays as it is: 12 and 6 points, half an inch, 1.5 lines.
    d.load("{\\rtf1\\pard\\sb240\\sa120\\li720\\fi-360\\sl360\\slmult1\\tx4320 A\\par}");
    EXPECT_DOUBLE_EQ(d.body().begin().blockFormat().topMargin(), 12);
    EXPECT_DOUBLE_EQ(d.body().begin().blockFormat().bottomMargin(), 6);
    EXPECT_TRUE(d.limited.empty());
}

// A text's height as a 72-dpi device lays it out (a pixel a point) at the width of its paper.
double readerLaidOutHeight(const QTextDocument& text, const rtf::PageSetup& page) {
    std::unique_ptr<QTextDocument> copy(text.clone());
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(72 / 0.0254));
    device.setDotsPerMeterY(qRound(72 / 0.0254));
    copy->setDocumentMargin(0);
    copy->documentLayout()->setPaintDevice(&device);
    copy->setTextWidth((page.paperWidth - page.marginLeft - page.marginRight) / 20.0);
    return copy->documentLayout()->documentSize().height();
}

// Templates within every other bound whose layout at a printer's 1,200 dpi passed 2^23 pixels (503,000
// points), where Qt's text layout never ends: printing one hung for good. The body is cut where it passes
// 800,000 points; on A4 with margins of an inch the body is 16,838 - 2 x 1,440 = 13,958 twips or 697.9
// points high, so that is 800,000 / 697.9 = 1,146.3, "meer dan 1.146 pagina's". What is kept lays out
// within that height, and the start of the text stays. The height is measured never less than the layout
// takes, and less than three times it (a word wider than the line is measured a letter a line).
TEST(RtfReader, ABodyTallerThanTheLayoutTakesIsCut) {
    const std::string a4 = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11906\\paperh16838\\margl1440\\margr1440\\margt1440\\margb1440\n";
    auto paragraphs = [](int n, const std::string& words, const std::string& text) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "\\pard" + words + " " + text + std::to_string(i) + "\\par\n";
        return s;
    };
    const std::string lines = readerWord("x\\line ", 60);
    std::string cell;
    for (int i = 0; i < 20'000; ++i) cell += "x ";
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        // 90,000 lines of some 13.8 points: 1,242,000 points.
        {"line breaks", paragraphs(1'500, "", lines)},
        // 600 x 1,584 points of spacing between them (the larger of after and before): 950,400.
        {"spacing", paragraphs(600, "\\sb31680\\sa31680", "Alinea ")},
        // 600 lines of exactly 1,584 points: 950,400.
        {"line spacing", paragraphs(600, "\\sl-31680\\slmult0", "Alinea ")},
        // 300 paragraphs of two lines of 1,638 points and more: 982,800.
        {"largest font", paragraphs(300, "\\fs3276", "Alinea ")},
        // Four rows of a column a twip wide, each of 20,000 words of a line each: 4 x 20,000 x 13.8.
        {"narrow column", readerWord("\\trowd\\cellx1\\pard\\intbl " + cell + "\\cell\\row\n", 4)},
    };
    for (const auto& c : cases) {
        RtfDocument d;
        d.load(a4 + "\\pard Geachte heer,\\par\n" + c.body + "}");
        EXPECT_EQ(d.limited, std::vector<std::string>{"meer dan 1.146 pagina's: de rest is weggelaten"}) << c.name;
        EXPECT_EQ(d.body().begin().text(), "Geachte heer,") << c.name;
        EXPECT_FALSE(d.body().isUndoAvailable()) << c.name;
        const double height = readerLaidOutHeight(d.body(), d.page);
        EXPECT_LE(height, rtf::RtfReader::maxHeight) << c.name;
        EXPECT_GT(height, rtf::RtfReader::maxHeight / 3) << c.name;
    }
    // A printout of 10,000 paragraphs, the most the reader takes, is far from it: 10,000 x 13.8 points.
    RtfDocument d;
    d.load(a4 + paragraphs(10'000, "", "Alinea ") + "}");
    EXPECT_TRUE(d.limited.empty());
    EXPECT_EQ(d.body().blockCount(), 10'000);
}

// A header taller than the paper (it is laid out again for every page) is cut where it passes the paper's
// height: 1,000 lines of 13.8 points in a header on A4, 842 points high, keep some 60.
TEST(RtfReader, AHeaderTallerThanThePaperIsCut) {
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11906\\paperh16838{\\header ";
    for (int i = 0; i < 1'000; ++i) rtf += "Kopregel " + std::to_string(i) + "\\par ";
    RtfDocument d;
    d.load(rtf + "}Geachte heer,\\par}");
    EXPECT_EQ(d.limited, std::vector<std::string>{"een kop- of voettekst hoger dan het papier: de rest is weggelaten"});
    EXPECT_EQ(d.header().begin().text(), "Kopregel 0");
    const double height = readerLaidOutHeight(d.header(), d.page);
    EXPECT_LE(height, 16'838 / 20.0);
    EXPECT_GT(height, 16'838 / 20.0 / 2);
    EXPECT_EQ(readerBlockTexts(d.body()), QStringList{"Geachte heer,"});
}

// Such a template prints: the first 150 pages of what is kept, and the user is told that more was left
// out.
TEST(RtfReader, ABodyCutToItsHeightPrints) {
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11906\\paperh16838\n";
    for (int i = 0; i < 1'500; ++i) rtf += "\\pard " + readerWord("x\\line ", 60) + "\\par\n";
    RtfDocument d;
    d.load(rtf + "}");
    ASSERT_EQ(d.limited.size(), 1u);
    QTemporaryDir map;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(map.path() + "/brief.pdf");
    rtf::RtfPrinter p(d);
    EXPECT_GT(p.print(printer), 0);
    EXPECT_GT(p.pageCount(), rtf::RtfPrinter::maxPages);
}

// A PNG of that size in one colour, and the RTF picture that holds it.
std::string readerPicture(int width, int height) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorCount(1);
    image.setColor(0, qRgb(0, 0, 128));
    image.fill(0);
    return rtf::test::pictGroup("pngblip", rtf::test::encodedPicture(image, "PNG"), width, height);
}

// The sizes of the pictures of a text in order, as the document holds them (frames as 0 x 0).
std::vector<QSize> readerPictureSizes(const QTextDocument& text) {
    std::vector<QSize> sizes;
    for (QTextBlock b = text.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().isImageFormat()) continue;
            const QString name = it.fragment().charFormat().toImageFormat().name();
            sizes.push_back(name.startsWith("rtfpict:kader:")
                                ? QSize(0, 0)
                                : text.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>().size());
        }
    return sizes;
}
std::vector<QSize> readerPictureSizes(const RtfDocument& d) { return readerPictureSizes(d.body()); }

// Pictures are decoded within bounds read from their headers. A PNG of 5,600 x 5,600 pixels (30 KB) would
// take 5,600 x 5,600 x 4 = 125 MB decoded, over the 32 MB (33,554,432 bytes) a picture may: a frame stands
// for it. One of 2,000 x 1,500 (3 million pixels, 12 MB) shown 1 inch wide (goal 1,440 x 1,080 twips, 72 x
// 54 points) is shown at most 2 million pixels large: f = sqrt(2,000,000 / 3,000,000) = 0.81650, 2,000 x f
// = 1,632.99 and 1,500 x f = 1,224.74, so 1,632 x 1,224 (more than the 144 x 108 the screen gives it at 2
// pixels a point). The text around them stays.
TEST(RtfReader, PicturesAreDecodedWithinTheirBounds) {
    RtfDocument d;
    std::string klein = readerPicture(2'000, 1'500);
    klein.insert(klein.find("\\pich1500") + 9, "\\picwgoal1440\\pichgoal1080");
    d.load("{\\rtf1 Voor " + readerPicture(5'600, 5'600) + " midden " + klein + " na\\par}");
    EXPECT_EQ(d.body().toPlainText().remove(QChar::ObjectReplacementCharacter), "Voor  midden  na");
    EXPECT_EQ(readerPictureSizes(d), (std::vector<QSize>{QSize(0, 0), QSize(1'632, 1'224)}));
    EXPECT_EQ(d.limited, (std::vector<std::string>{"een afbeelding die uitgepakt meer dan 32 MB beslaat: weggelaten"}));
    // Both are written back as they were read.
    RtfDocument again;
    again.load(d.save());
    EXPECT_EQ(readerPictureSizes(again), readerPictureSizes(d));
}

// Together the pictures of a document take at most 8 million pixels: of five logos of 1,000 x 1,800
// (1.8 million each) four are decoded (7.2 million); the fifth would make 9.0 million and is left out.
TEST(RtfReader, ThePicturesOfADocumentTogetherAreBounded) {
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 5; ++i) rtf += readerPicture(1'000, 1'800) + "\\par ";
    RtfDocument d;
    d.load(rtf + "}");
    EXPECT_EQ(readerPictureSizes(d), (std::vector<QSize>{QSize(1'000, 1'800), QSize(1'000, 1'800), QSize(1'000, 1'800),
                                                         QSize(1'000, 1'800), QSize(0, 0)}));
    EXPECT_EQ(d.limited, std::vector<std::string>{"afbeeldingen van samen meer dan 8.000.000 beeldpunten: de overige zijn weggelaten"});
    EXPECT_EQ(d.body().blockCount(), 5);
}

// A picture that is not shown (a metafile) stands as a frame of at most 256 x 256 pixels, one of each
// size per document, and those count with the pictures: 255 metafiles of 2 to 256 pixels wide and 256
// high (goal sizes of 15 twips a pixel: 20 twips a point, 4/3 pixel a point). Frames of 2 to k pixels
// wide take 256 x (k (k + 1) / 2 - 1) pixels, within 8,000,000 while k (k + 1) / 2 - 1 <= 31,250: up to
// k = 249 (31,124; 250 gives 31,374). So 248 frames show, the other 7 are left out (and kept); 255 more
// metafiles of the same sizes take no more.
TEST(RtfReader, FramesOfPicturesNotShownAreBounded) {
    std::string rtf = "{\\rtf1 ";
    for (int round = 0; round < 2; ++round)
        for (int w = 2; w <= 256; ++w)
            rtf += "{\\pict\\wmetafile8\\picwgoal" + std::to_string(w * 15) + "\\pichgoal3840 0100}";
    RtfDocument d;
    d.load(rtf + "\\par}");
    std::vector<QSize> expected;
    for (int round = 0; round < 2; ++round) expected.insert(expected.end(), 248, QSize(0, 0));
    EXPECT_EQ(readerPictureSizes(d), expected);
    EXPECT_EQ(d.limited, std::vector<std::string>{"afbeeldingen van samen meer dan 8.000.000 beeldpunten: de overige zijn weggelaten"});
    // All 510 are written back.
    size_t kept = 0;
    const std::string out = d.save();
    for (size_t at = out.find("\\wmetafile8"); at != std::string::npos; at = out.find("\\wmetafile8", at + 1)) ++kept;
    EXPECT_EQ(kept, 510u);
}

// A picture whose decoding fails still took the decoding's time: its pixels count against the document's
// 8,000,000 as soon as the decoding starts. Five PNGs of 2,816 x 2,816 (7,929,856 pixels) cut short after
// their last row: the first is tried and takes 7,929,856, and the frame that stands for it 65,536 more
// (the picture is 2,112 points wide, 2,000 at most, 2,666 pixels, a frame 256 at most): 7,995,392. The
// other four are not tried (7,929,856 more would make 15,925,248) and the same frame stands for them. A
// logo of 40 x 40 after them fits what is left (7,995,392 + 1,600 = 7,996,992) and shows. Nothing was
// reduced and shown, so nothing is said of that. All six are written back.
TEST(RtfReader, APictureThatFailsToDecodeCountsWithThePictures) {
    const std::string kapot = rtf::test::pictGroup(
        "pngblip", rtf::test::cutShortPng(rtf::test::encodedPicture(rtf::test::gradientPicture(2'816, 2'816), "PNG")),
        2'816, 2'816);
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 5; ++i) rtf += kapot + "\\par ";
    RtfDocument d;
    d.load(rtf + readerPicture(40, 40) + "\\par}");
    EXPECT_EQ(readerPictureSizes(d), (std::vector<QSize>{QSize(0, 0), QSize(0, 0), QSize(0, 0), QSize(0, 0), QSize(0, 0), QSize(40, 40)}));
    EXPECT_EQ(d.limited, std::vector<std::string>{"afbeeldingen van samen meer dan 8.000.000 beeldpunten: de overige zijn weggelaten"});
    const std::string out = d.save();
    size_t kept = 0;
    for (size_t at = out.find("\\pngblip"); at != std::string::npos; at = out.find("\\pngblip", at + 1)) ++kept;
    EXPECT_EQ(kept, 6u);
}

// A template's common pictures print: the 32 MB a picture's decoding may take are judged on the size it is
// decoded at, and so are the document's 8,000,000 pixels; a JPEG is decoded at a half, a quarter or an
// eighth of its size where it is shown that much smaller. A picture without a goal size stands on the page
// at its own pixels, 96 an inch, and keeps as many pixels as the screen gives it there at 2 pixels a point
// (1.5 times its own), as far as its decoding holds them: all that were decoded. Shown smaller than it is,
// it is no bound of the document.
TEST(RtfReader, APictureIsJudgedAtTheSizeItIsDecodedAt) {
    const auto jpeg = [](int width, int height) {
        return rtf::test::pictGroup("jpegblip", rtf::test::encodedPicture(rtf::test::gradientPicture(width, height), "JPEG"),
                                    width, height);
    };
    QImage grijs(6'000, 6'000, QImage::Format_Grayscale8);
    grijs.fill(128);
    const std::string coefficientenTeGroot = "een afbeelding die tijdens het uitpakken meer dan 64 MB beslaat: weggelaten";
    struct Geval {
        const char* naam;
        std::string kop, romp, voet;
        std::vector<QSize> kopBeelden, rompBeelden, voetBeelden;
        std::vector<std::string> ingekort;
    } const gevallen[] = {
        // A letterhead scanned at 300 dpi: 2,480 x 3,508 = 8,699,840 pixels, 34,799,360 bytes whole (over
        // 33,554,432). At most 2,000,000 pixels: f = sqrt(2,000,000 / 8,699,840) = 0.479468, 1,189.08 x
        // 1,681.97, so 1,189 x 1,681; 2,480 / 1,189 = 2.086 and 3,508 / 1,681 = 2.087, so decoded at a half:
        // 1,240 x 1,754 = 2,174,960 pixels, 8,699,840 bytes. Its coefficients (4:2:0): 310 x 440 blocks of
        // brightness and twice 155 x 220 of colour, 204,600 blocks of 128 bytes = 26,188,800 (within
        // 67,108,864). Without a goal it stands 1,860 x 2,631 points on the page: the screen gives it 3,720 x
        // 5,262 pixels, so it keeps all 1,240 x 1,754 decoded.
        {"a full-page letterhead", "", jpeg(2'480, 3'508), "", {}, {QSize(1'240, 1'754)}, {}, {}},
        // A header logo of 2,000 x 1,000 (2,000,000 pixels: shown as it is) and a footer of 4,000 x 2,000
        // (8,000,000) across the page (goal 9,000 x 4,500 twips, 450 x 225 points, which the screen gives 900
        // x 450 pixels): at most 2,000,000 pixels f = sqrt(2,000,000 / 8,000,000) = 0.5, 2,000 x 1,000, decoded
        // at a half, 2,000 x 1,000. Together 4,000,000 pixels decoded, within 8,000,000 (whole: 10,000,000).
        {"a header logo and a large footer", readerPicture(2'000, 1'000), "Brief",
         std::string(jpeg(4'000, 2'000)).insert(33, "\\picwgoal9000\\pichgoal4500"), {QSize(2'000, 1'000)}, {},
         {QSize(2'000, 1'000)}, {}},
        // A PNG of 2,000 x 1,500 (3,000,000 pixels) that fails to decode: a frame stands for it, and it
        // was not reduced.
        {"a picture to reduce that fails", "", rtf::test::pictGroup("pngblip", rtf::test::cutShortPng(rtf::test::encodedPicture(rtf::test::gradientPicture(2'000, 1'500), "PNG")), 2'000, 1'500),
         "", {}, {QSize(0, 0)}, {}, {}},
        // A grey progressive JPEG of 6,000 x 6,000 would be decoded at a quarter (f = 0.235702, 1,414 x
        // 1,414; 6,000 / 1,414 = 4.24): 1,500 x 1,500, 9,000,000 bytes, within 33,554,432. But its
        // coefficients, 750 x 750 blocks of 128 bytes, take 72,000,000, over 67,108,864 (64 MB): a frame
        // stands for it, and the bound named is that of the coefficients.
        {"a JPEG whose coefficients take too much", "",
         rtf::test::pictGroup("jpegblip", rtf::test::encodedPicture(grijs, "JPEG", true), 6'000, 6'000), "", {}, {QSize(0, 0)}, {},
         {coefficientenTeGroot}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        RtfDocument d;
        d.load("{\\rtf1 " + (g.kop.empty() ? "" : "{\\header " + g.kop + "\\par}") +
               (g.voet.empty() ? "" : "{\\footer " + g.voet + "\\par}") + g.romp + "\\par}");
        EXPECT_EQ(readerPictureSizes(d.header()), g.kopBeelden);
        EXPECT_EQ(readerPictureSizes(d.body()), g.rompBeelden);
        EXPECT_EQ(readerPictureSizes(d.footer()), g.voetBeelden);
        EXPECT_EQ(d.limited, g.ingekort);
    }
}

// A picture shown with fewer pixels than it has is no bound of the document where the page shows no more of
// it: the reduction loses something only on a page that gives the picture more device pixels than it kept.
// A letterhead scanned at 300 dpi for the whole of an A4 page (goal 11,906 x 16,838 twips, 595.3 x 841.9
// points) is decoded at a half, 1,240 x 1,754, and kept at the screen's 2 pixels a point: 1,190.6 and 1,683.8
// make 1,191 and 1,684 at least, f = max(1,191 / 2,480, 1,684 / 3,508) = 0.480242, 2,480 x f = 1,191 and 3,508
// x f = 1,684.69, so 1,191 x 1,685. The screen (2 pixels a point, or the preview's 96 dpi) shows nothing
// more; a printer at 600 dpi would give it 4,961 x 7,016. A logo of 3,000 x 3,000 shown an inch wide (goal
// 1,440 twips) is decoded at a half (1,500 x 1,500) and kept at 2,000,000 pixels, 1,414 x 1,414: a PDF at
// 1,200 dpi gives it 1,200 x 1,200, one at 2,400 dpi 2,400 x 2,400. The file keeps both whole.
TEST(RtfReader, AReducedPictureIsNoBoundWhereThePageShowsNoMoreOfIt) {
    const auto jpeg = [](int width, int height, const std::string& goal) {
        std::string p = rtf::test::pictGroup("jpegblip", rtf::test::encodedPicture(rtf::test::gradientPicture(width, height), "JPEG"),
                                             width, height);
        return p.insert(p.find(' '), goal);
    };
    const std::string verkleind = "een afbeelding van meer dan 2.000.000 beeldpunten: verkleind";
    const std::string briefpapier = jpeg(2'480, 3'508, "\\picwgoal11906\\pichgoal16838");
    const std::string logo = jpeg(3'000, 3'000, "\\picwgoal1440\\pichgoal1440");
    struct Geval {
        const char* naam;
        std::string rtf;
        QSize pixels;
        double scherm, printer, fijner;  // device pixels a point where the reduction loses nothing, and more
    } const gevallen[] = {
        {"a full-page letterhead", "{\\rtf1 " + briefpapier + "\\par Geachte heer,\\par}", QSize(1'191, 1'685),
         RtfDocument::maxScreenPixelsPerPoint, 96.0 / 72.0, 600.0 / 72.0},
        {"a logo an inch wide", "{\\rtf1 " + logo + "\\par Geachte heer,\\par}", QSize(1'414, 1'414), RtfDocument::maxScreenPixelsPerPoint,
         1'200.0 / 72.0, 2'400.0 / 72.0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        RtfDocument d;
        d.load(g.rtf);
        const std::vector<QSize> beelden = readerPictureSizes(d);
        EXPECT_EQ(beelden, std::vector<QSize>{g.pixels});
        EXPECT_TRUE(d.limited.empty()) << d.limited.front();
        EXPECT_EQ(d.reductionNote(g.scherm), "");
        EXPECT_EQ(d.reductionNote(g.printer), "");
        EXPECT_EQ(d.reductionNote(g.fijner), verkleind);
        // Written back as it was read: read again, it is the same picture.
        RtfDocument weer;
        weer.load(d.save());
        EXPECT_EQ(readerPictureSizes(weer), beelden);
        EXPECT_EQ(weer.reductionNote(g.fijner), verkleind);
    }
    // A picture without a goal size takes the place of its own pixels (96 an inch), however few it keeps:
    // the letterhead of 2,480 x 3,508 pixels stands 1,860 points wide on the page, and 2,000 high (2,631, held
    // to the 2,000 a picture may stand).
    RtfDocument d;
    d.load("{\\rtf1 " + rtf::test::pictGroup("jpegblip", rtf::test::encodedPicture(rtf::test::gradientPicture(2'480, 3'508), "JPEG"),
                                              2'480, 3'508) + "\\par}");
    for (auto it = d.body().begin().begin(); !it.atEnd(); ++it) {
        if (!it.fragment().charFormat().isImageFormat()) continue;
        EXPECT_DOUBLE_EQ(it.fragment().charFormat().toImageFormat().width(), 1'860.0);
        EXPECT_DOUBLE_EQ(it.fragment().charFormat().toImageFormat().height(), 2'000.0);
    }
}

}  // namespace
