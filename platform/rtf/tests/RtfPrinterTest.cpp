#include "platform/rtf/RtfPrinter.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <vector>

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfEditor.h"

namespace {

using rtf::RtfDocument;
using rtf::RtfPrinter;

QString printerRun(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int printerPdfPages(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression("Pages:\\s+(\\d+)").match(printerRun("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString printerPdfPage(const QString& pdf, int page) {
    return printerRun("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
}

// A4 with the engine's page: 12 pt lines, so that 40 paragraphs fill more than one page.
std::string printerFixture(int paragraphs, bool titlePage) {
    std::string rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fmodern Courier New;}}\paperw11909\paperh16834\margl1200\margr1200\margt1440\margb1440)";
    if (titlePage) rtf += "\\titlepg";
    rtf += R"({\header\f0\fs20 {\tqr\tx9000 Kop\tab Blad: {\field{\*\fldinst {\cgrid0  PAGE }}{\fldrslt {\lang1024\cgrid0 1}}} van {\field{\*\fldinst NUMPAGES}{\fldrslt 1}}\par}})";
    rtf += "\\pard\\plain\\f0\\fs24\\sl-480\\slmult0 ";
    for (int i = 1; i <= paragraphs; ++i) rtf += "Regel " + std::to_string(i) + "\\par\n";
    return rtf + "}";
}

struct PrinterPdf {
    QTemporaryDir dir;
    QString path = dir.path() + "/uit.pdf";
    void print(const RtfDocument& d, int from = 1, int to = 0) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        RtfPrinter p(d);
        p.print(printer, from, to, "Proef");
    }
};

TEST(RtfPrinter, HeaderFromPageTwoUnderTitlePageWithPageNumbers) {
    RtfDocument d;
    // 24 pt lines (\sl-480) on 842 - 144 = 698 pt of body: 29 lines a page, so 70 lines are 3 pages.
    d.load(printerFixture(70, true));
    PrinterPdf pdf;
    pdf.print(d);
    ASSERT_EQ(printerPdfPages(pdf.path), 3);
    const QString page1 = printerPdfPage(pdf.path, 1), page2 = printerPdfPage(pdf.path, 2),
                  page3 = printerPdfPage(pdf.path, 3);
    EXPECT_FALSE(page1.contains("Blad:")) << page1.toStdString();
    EXPECT_TRUE(page1.contains("Regel 1\n")) << page1.toStdString();
    EXPECT_TRUE(page2.contains(QRegularExpression("Blad: 2 van 3"))) << page2.toStdString();
    EXPECT_TRUE(page3.contains(QRegularExpression("Blad: 3 van 3"))) << page3.toStdString();
    EXPECT_TRUE(page3.contains("Regel 70")) << page3.toStdString();
    EXPECT_FALSE(page2.contains("Regel 70")) << page2.toStdString();
}

TEST(RtfPrinter, WithoutTitlePageEveryPageHasItsNumber) {
    RtfDocument d;
    d.load(printerFixture(70, false));
    PrinterPdf pdf;
    pdf.print(d);
    const int pages = printerPdfPages(pdf.path);
    ASSERT_GE(pages, 3);
    for (int p = 1; p <= pages; ++p)
        EXPECT_TRUE(printerPdfPage(pdf.path, p).contains(QStringLiteral("Blad: %1 van %2").arg(p).arg(pages))) << p;
}

TEST(RtfPrinter, ARangeOfOnePageGivesOnePage) {
    RtfDocument d;
    d.load(printerFixture(70, true));
    PrinterPdf pdf;
    pdf.print(d, 2, 2);
    ASSERT_EQ(printerPdfPages(pdf.path), 1);
    EXPECT_TRUE(printerPdfPage(pdf.path, 1).contains("Blad: 2 van 3"));
}

TEST(RtfPrinter, PageBreaksAndPageOfAPosition) {
    RtfDocument d;
    d.load(std::string(R"({\rtf1 een\par\page twee\par\sect drie\par})"));
    QImage image(600, 800, QImage::Format_RGB32);
    RtfPrinter p(d);
    p.layout(image);
    EXPECT_EQ(p.pageCount(), 3);
    EXPECT_EQ(p.pageOfPosition(0), 1);
    EXPECT_EQ(p.pageOfPosition(d.body().toPlainText().indexOf("twee")), 2);
    EXPECT_EQ(p.pageOfPosition(d.body().toPlainText().indexOf("drie") + 2), 3);
}

TEST(RtfPrinter, EditsOfTheBodyAreFollowed) {
    RtfDocument d;
    d.load(printerFixture(29, false));
    QImage image(600, 800, QImage::Format_RGB32);
    RtfPrinter p(d);
    p.layout(image);
    const int before = p.pageCount();
    // A paragraph more at the end, one with a page break in the middle, and a changed first line.
    QTextCursor c(&d.body());
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    c.insertText("Nieuw");
    QTextBlockFormat breuk = d.body().findBlockByNumber(10).blockFormat();
    breuk.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(d.body().findBlockByNumber(10)).setBlockFormat(breuk);
    QTextCursor eerste(d.body().begin());
    eerste.insertText("Eerste ");
    p.layout(image);
    RtfPrinter fresh(d);
    fresh.layout(image);
    EXPECT_GT(p.pageCount(), before);
    EXPECT_EQ(p.pageCount(), fresh.pageCount());
    EXPECT_EQ(p.pageOfPosition(d.body().characterCount() - 1), fresh.pageCount());
    EXPECT_EQ(p.pageOfPosition(d.body().findBlockByNumber(10).position()), 2);
    EXPECT_EQ(p.pageOfPosition(d.body().findBlockByNumber(9).position()), 1);
}

// Page breaks, read or pasted, start pages of the printout and nothing else: the copy that is laid out
// keeps them from Qt's layout, whose own pages are 2^22 pixels high (seven of those ended its layout for
// good). Ten paragraphs each after a page break take a page each, after page 1 of the twenty before them:
// 11 pages; ten more pasted the same way make 21.
TEST(RtfPrinter, PageBreaksReadOrPastedStartPagesOfTheirOwn) {
    std::string rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\paperw11906\paperh16838 )";
    for (int i = 1; i <= 20; ++i) rtf += "Regel " + std::to_string(i) + "\\par ";
    for (int i = 1; i <= 10; ++i) rtf += "\\page Blad " + std::to_string(i + 1) + "\\par ";
    RtfDocument d;
    d.load(rtf + "}");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    RtfPrinter p(d);
    p.setUpPage(printer);
    p.layout(printer);
    EXPECT_EQ(p.pageCount(), 11);
    QTextCursor c(&d.body());
    c.movePosition(QTextCursor::End);
    c.beginEditBlock();
    QTextBlockFormat breuk = d.body().lastBlock().blockFormat();
    breuk.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    for (int i = 1; i <= 10; ++i) {
        c.insertBlock(breuk);
        c.insertText(QStringLiteral("Geplakt %1").arg(i));
    }
    c.endEditBlock();
    p.layout(printer);
    EXPECT_EQ(p.pageCount(), 21);
    EXPECT_EQ(p.pageOfPosition(d.body().lastBlock().position()), 21);
}

TEST(RtfPrinter, AParagraphOverTwoPagesShowsEachLineOnce) {
    std::string rtf = R"({\rtf1\paperw11909\paperh8000\margl1440\margr1440\margt1440\margb1440\pard\fs24 )";
    for (int i = 1; i <= 300; ++i) rtf += "w" + std::to_string(i) + " ";
    RtfDocument d;
    d.load(rtf + "\\par}");
    PrinterPdf pdf;
    pdf.print(d);
    const int pages = printerPdfPages(pdf.path);
    ASSERT_GE(pages, 2);
    QString all;
    for (int p = 1; p <= pages; ++p) all += printerPdfPage(pdf.path, p);
    for (int i = 1; i <= 300; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("\\bw%1\\b").arg(i))), 1) << i;
}

TEST(RtfPrinter, ADocumentLoadedAgainIsLaidOutAnew) {
    RtfDocument d;
    d.load(std::string(R"({\rtf1 een\par})"));
    QImage image(600, 800, QImage::Format_RGB32);
    RtfPrinter p(d);
    p.layout(image);
    EXPECT_EQ(p.pageCount(), 1);
    d.load(std::string(R"({\rtf1 een\par\page twee\par})"));
    p.layout(image);
    EXPECT_EQ(p.pageCount(), 2);
}

// The dark runs down the column x of the image between rows top and bottom.
int printerDarkRuns(const QImage& image, int x, int top, int bottom) {
    int runs = 0;
    bool dark = false;
    for (int y = top; y < bottom; ++y) {
        const bool d = qGray(image.pixel(x, y)) < 128;
        if (d && !dark) ++runs;
        dark = d;
    }
    return runs;
}

// The left edge of a word in the PDF, in points; -1 when it is not there.
double printerWordLeft(const QString& pdf, const QString& word) {
    const QRegularExpressionMatch m = QRegularExpression("<word xMin=\"([0-9.]+)\"[^>]*>" + word + "</word>")
                                          .match(printerRun("pdftotext", {"-bbox", pdf, "-"}));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

TEST(RtfPrinter, TabStopsCountFromTheMarginAndAHangingIndentHasItsOwnStop) {
    RtfDocument d;
    // Margin 1440 twips (72 pt). A bullet paragraph: li720 fi-720, the text at the indent (36 pt in); a
    // right tab at 4320 twips (216 pt) in a paragraph indented by 1440.
    d.load(std::string(R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1\fcharset2 Symbol;}}\margl1440\margr1440\margt1440\f0\fs24
\pard\li720\fi-720{\f1\'b7}\tab Opsomming\par
\pard\li1440\tqr\tx4320 Links\tab Rechts\par})"));
    PrinterPdf pdf;
    pdf.print(d);
    EXPECT_NEAR(printerWordLeft(pdf.path, "Opsomming"), 72 + 36, 1);
    EXPECT_NEAR(printerWordLeft(pdf.path, "Links"), 72 + 72, 1);
    const double rechts = printerWordLeft(pdf.path, "Rechts");
    EXPECT_GT(rechts, 72 + 150);
    EXPECT_LT(rechts, 72 + 216);
}

// The words of a PDF with their boxes, as pdftotext finds them; a box is as high as its font's size.
struct PrinterWord {
    QString text;
    double left, top, right, bottom;
    double height() const { return bottom - top; }
};

std::vector<PrinterWord> printerWords(const QString& pdf) {
    std::vector<PrinterWord> words;
    QRegularExpressionMatchIterator it =
        QRegularExpression("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>")
            .globalMatch(printerRun("pdftotext", {"-bbox", pdf, "-"}));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

const PrinterWord* printerWord(const std::vector<PrinterWord>& words, const QString& text) {
    for (const PrinterWord& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

// What prints of small capitals, capitals, hidden text and superscript, all in 20 pt: the text of the
// PDF and the height of each word's type against that of the plain line's capitals. Printed as a merged
// letter is (nothing shows the document) and from the editor (which shows it on the screen first):
// small capitals printed at a tenth of their size, "K" and specks, once the screen had shown them.
void printerCheckForms(const QString& pdf, const char* how) {
    const QString text = printerPdfPage(pdf, 1);
    EXPECT_TRUE(text.contains("Gewoon Kantoor")) << how << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains("KANTOOR VAN DIJK")) << how << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains("HOOFDLETTERS")) << how << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("hoofdletters")) << how << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains("Zichtbaar blijft")) << how << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("verborgen")) << how << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains("Macht2")) << how << "\n" << text.toStdString();

    const std::vector<PrinterWord> words = printerWords(pdf);
    const PrinterWord* plain = printerWord(words, "Kantoor");
    ASSERT_NE(plain, nullptr) << how;
    const double h = plain->height();
    ASSERT_GT(h, 15) << how;
    struct Case {
        const char* word;
        double low, high;  // its height against the plain word's
    };
    // Small capitals: the capitals at the size of the type, the other letters as capitals of 70 %.
    for (const Case& c : {Case{"K", 0.95, 1.05}, Case{"ANTOOR", 0.6, 0.8}, Case{"V", 0.95, 1.05}, Case{"AN", 0.6, 0.8},
                          Case{"D", 0.95, 1.05}, Case{"IJK", 0.6, 0.8}, Case{"HOOFDLETTERS", 0.95, 1.05},
                          Case{"Zichtbaar", 0.95, 1.05}, Case{"blijft", 0.95, 1.05}, Case{"2", 0.45, 0.85}}) {
        const PrinterWord* w = printerWord(words, c.word);
        ASSERT_NE(w, nullptr) << how << " " << c.word << "\n" << text.toStdString();
        EXPECT_GE(w->height() / h, c.low) << how << " " << c.word;
        EXPECT_LE(w->height() / h, c.high) << how << " " << c.word;
    }
    // The small capitals stand on the line of their capitals; the superscript above that of its word.
    EXPECT_NEAR(printerWord(words, "ANTOOR")->bottom, printerWord(words, "K")->bottom, 0.2 * h) << how;
    EXPECT_LT(printerWord(words, "2")->bottom, printerWord(words, "Macht")->bottom - 0.1 * h) << how;
}

TEST(RtfPrinter, CapitalsHiddenTextAndSuperscriptPrintAtTheirSize) {
    const std::string rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\paperw11906\paperh16838\margl1440\margr1440\margt1440\f0\fs40
\pard Gewoon Kantoor\par
\pard {\scaps Kantoor Van Dijk}\par
\pard {\caps hoofdletters}\par
\pard Zichtbaar{\v  verborgen} blijft\par
\pard Macht{\super 2}\par})";
    RtfDocument d;
    d.load(rtf);
    PrinterPdf pdf;
    pdf.print(d);
    printerCheckForms(pdf.path, "brief");

    rtf::RtfEditor editor;
    editor.resize(600, 400);
    editor.loadRtf(rtf);
    editor.show();
    editor.document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf.dir.path() + "/editor.pdf");
    EXPECT_EQ(editor.print(printer, 1, 0, "Proef"), 0);
    printerCheckForms(printer.outputFileName(), "editor");
}

TEST(RtfPrinter, ShadedRunsShowTheirBackground) {
    RtfDocument d;
    d.load(std::string(R"({\rtf1{\colortbl;\red192\green192\blue192;}\paperw11906\paperh5000\margl720\margr720\margt720\margb720\pard\fs24 {\highlight1 grijs vak}\par})"));
    QImage image(600, 251, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    RtfPrinter p(d);
    p.layout(image);
    QPainter painter(&image);
    p.paintPage(painter, 1);
    painter.end();
    int grey = 0;
    for (int y = 40; y < 80; ++y)
        for (int x = 40; x < 200; ++x) grey += image.pixel(x, y) == qRgb(192, 192, 192);
    EXPECT_GT(grey, 200);
}

TEST(RtfPrinter, StruckTabRunsShowOneOrTwoLines) {
    struct Case {
        const char* word;
        int lines;
    };
    for (const Case c : {Case{"\\strike", 1}, Case{"\\striked1", 2}}) {
        RtfDocument d;
        d.load("{\\rtf1\\paperw11906\\paperh5000\\margl720\\margr720\\margt720\\margb720\\pard\\fs24\\tqr\\tx7200 " +
               std::string(c.word) + " \\tab \\strike0\\striked0\\par}");
        QImage image(600, 251, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);  // 96 dpi
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        RtfPrinter p(d);
        p.layout(image);
        QPainter painter(&image);
        p.paintPage(painter, 1);
        painter.end();
        // The run spans from the left margin (48 px) to the tab at 360 pt (48 + 480 px); its line is the
        // first line of the body, 48 px from the top, 12 pt (16 px) and some high.
        EXPECT_EQ(printerDarkRuns(image, 48 + 240, 48, 48 + 24), c.lines) << c.word;
        EXPECT_EQ(printerDarkRuns(image, 48 + 480 + 20, 48, 48 + 24), 0) << c.word;
    }
}

// ---- tables, pictures and shading

TEST(RtfPrinter, ATableShowsItsWordsInOrderRowByRow) {
    RtfDocument d;
    d.load(std::string(R"({\rtf1\paperw11909\paperh16834\margl1200\margr1200\margt1440\margb1440\fs24 Voor\par
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx2500\clbrdrb\brdrs\brdrw10\cellx5000\cellx7500
\pard\intbl Naam\cell Bedrag\cell Toelichting\cell\row
\trowd\trgaph108\cellx2500\cellx5000\cellx7500
\pard\intbl Jansen\cell 1.234\cell Over twee\par regels\cell\row
\pard Na\par})"));
    PrinterPdf pdf;
    pdf.print(d);
    ASSERT_EQ(printerPdfPages(pdf.path), 1);
    const QString page = printerPdfPage(pdf.path, 1);
    EXPECT_TRUE(page.contains(QRegularExpression("Voor\\s*\\n(.*\\n)*\\s*Naam\\s+Bedrag\\s+Toelichting\\s*\\n(.*\\n)*"
                                                 "\\s*Jansen\\s+1\\.234\\s+Over twee\\s*\\n(.*\\n)*\\s+regels\\s*\\n(.*\\n)*\\s*Na\\s*\\n")))
        << page.toStdString();
}

TEST(RtfPrinter, ALongTableGoesOnByWholeRows) {
    std::string rtf = R"({\rtf1\paperw11909\paperh8000\margl1200\margr1200\margt1440\margb1440\fs24 )";
    for (int i = 1; i <= 60; ++i)
        rtf += "\\trowd\\cellx3000\\cellx6000\\pard\\intbl Rij " + std::to_string(i) + "\\cell Waarde " +
               std::to_string(i) + "\\cell\\row\n";
    RtfDocument d;
    d.load(rtf + "}");
    PrinterPdf pdf;
    pdf.print(d);
    const int pages = printerPdfPages(pdf.path);
    ASSERT_GE(pages, 2);
    QString all;
    for (int p = 1; p <= pages; ++p) all += printerPdfPage(pdf.path, p);
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Rij %1\\s+Waarde %1\\n").arg(i))), 1) << i << all.toStdString();
}

TEST(RtfPrinter, PicturesAndParagraphShadingShow) {
    // A red PNG of 40 x 20 pixels shown 1 x 0.5 inch, and a grey paragraph.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    RtfDocument d;
    d.load("{\\rtf1{\\colortbl;\\red128\\green128\\blue128;}\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440"
           "\\margb1440 {\\pict\\pngblip\\picwgoal1440\\pichgoal720 " + png.toHex().toStdString() +
           "}\\par\\pard\\cbpat1\\shading10000 grijs\\par}");
    // 72 dpi: a point a pixel.
    QImage page(612, 792, QImage::Format_RGB32);
    page.setDotsPerMeterX(2835);
    page.setDotsPerMeterY(2835);
    page.fill(Qt::white);
    RtfPrinter p(d);
    p.layout(page);
    QPainter painter(&page);
    p.paintPage(painter, 1);
    painter.end();
    // The picture from the margin (72, 72), 72 x 36 points.
    EXPECT_EQ(page.pixelColor(74, 74), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(142, 100), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(150, 90), QColor(Qt::white));
    // The shaded paragraph under it, over the text width.
    int grey = 0;
    for (int y = 108; y < 140; ++y)
        if (page.pixelColor(500, y) == QColor(128, 128, 128)) ++grey;
    EXPECT_GT(grey, 5);
}

TEST(RtfPrinter, NumberedListsShowTheirNumbers) {
    RtfDocument d;
    d.load(std::string(R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'02\'00.;}}\listid7}}
{\*\listoverridetable{\listoverride\listid7\ls1}}\fs24
\pard\fi-360\li720\ls1 Aangifte\par\pard\fi-360\li720\ls1 Aanslag\par})"));
    PrinterPdf pdf;
    pdf.print(d);
    const QString page = printerPdfPage(pdf.path, 1);
    EXPECT_TRUE(page.contains(QRegularExpression("1\\.\\s+Aangifte\\s*\\n(.*\\n)*\\s*2\\.\\s+Aanslag"))) << page.toStdString();
}

}  // namespace

namespace {

// A row taller than a page goes on over the pages: its first cell's 200 lines of 24 points (29 to a page
// of 697.7 points: A4's 16834 twips less 2 x 1440) all print, once each and in order, over at least
// 200 / 29 = 6.9, so 7 pages; the second cell's three lines stand beside the first ones on page 1.
TEST(RtfPrinter, ARowTallerThanAPageGoesOnOverThePages) {
    std::string rtf = R"({\rtf1\paperw11909\paperh16834\margl1200\margr1200\margt1440\margb1440\pard\plain\fs24\sl-480\slmult0 Voor\par
\trowd\trgaph108\clbrdrl\brdrs\brdrw10\clbrdrr\brdrs\brdrw10\cellx4000\cellx8000
\pard\intbl\plain\fs24\sl-480\slmult0 )";
    for (int i = 1; i <= 200; ++i) rtf += "Regel " + std::to_string(i) + (i < 200 ? "\\par\n" : "\\cell ");
    rtf += "Rechts 1\\par Rechts 2\\par Rechts 3\\cell\\row\n\\pard\\plain\\fs24 Na\\par}";
    RtfDocument d;
    d.load(rtf);
    PrinterPdf pdf;
    pdf.print(d);
    const int pages = printerPdfPages(pdf.path);
    ASSERT_GE(pages, 7);
    std::vector<int> order;
    for (int p = 1; p <= pages; ++p) {
        const QString text = printerPdfPage(pdf.path, p);
        if (p == 1) {
            EXPECT_TRUE(text.contains(QRegularExpression("Regel 1\\s+Rechts 1\\s*\\n"))) << text.toStdString();
            EXPECT_TRUE(text.contains("Rechts 3")) << text.toStdString();
        }
        QRegularExpressionMatchIterator it = QRegularExpression("Regel (\\d+)").globalMatch(text);
        while (it.hasNext()) order.push_back(it.next().captured(1).toInt());
    }
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i + 1);
    EXPECT_TRUE(printerPdfPage(pdf.path, pages).contains("Na"));
}


// A body taller than 2^23 pixels at a printer's resolution (a template's text the reader cut to its
// height, but pasted or typed again in the editor): Qt's layout of it never ended. It ends, both laid out
// anew and followed from the edit that made it so: 45,000 lines of Arial 12 (13.8 points: 230 pixels at
// 1,200 dpi) on A4 with margins of an inch (697.9 points, 11,631 pixels: 50 lines a page) take 900
// pages, 10.35 million pixels; a line that would cross one of the layout's own pages of 2^22 pixels
// starts below it, and may make one page hold a line less.
TEST(RtfPrinter, ABodyTallerThanTheLayoutsLimitIsLaidOut) {
    QString text;
    for (int p = 0; p < 750; ++p) {
        if (p > 0) text += '\n';
        for (int r = 0; r < 60; ++r) text += (r > 0 ? QString(QChar::LineSeparator) : QString()) + QStringLiteral("Regel %1").arg(r);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    for (const bool followed : {false, true}) {
        RtfDocument d;
        d.load(std::string(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\paperw11906\paperh16838\margl1440\margr1440\margt1440\margb1440 \par})"));
        RtfPrinter p(d);
        p.setUpPage(printer);
        if (followed) {
            // As an editor shows it: with a layout of its own, whose edits the printer's copy follows.
            d.body().documentLayout();
            p.layout(printer);
            EXPECT_EQ(p.pageCount(), 1);
        }
        QTextCursor(&d.body()).insertText(text);
        p.layout(printer);
        EXPECT_GE(p.pageCount(), 900) << followed;
        EXPECT_LE(p.pageCount(), 902) << followed;
        EXPECT_EQ(p.pageOfPosition(d.body().characterCount() - 1), p.pageCount()) << followed;
    }
}

}  // namespace
