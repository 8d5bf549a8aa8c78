/*
 * Checks the canvas's drawing rules by painting on small in-memory images and reading single
 * pixels back, next to checks of colour numbers, font names and text measures. The pixel tests
 * draw inside an inner block, so the canvas is gone before the image is read. Text measures are
 * only compared with each other, as their exact values depend on the fonts installed.
 */
#include "platform/qt/Canvas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

using namespace vq;

namespace {

// A new QImage holds undefined pixels, so it is filled; white then means that nothing was painted
// there.
QImage blank(int w = 40, int h = 20) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Red sits in the lowest byte: red 1, green 2, blue 3 gives 0x030201. cl::Window is compared with
// the palette's Base colour, not its Window colour, and with the live palette, so the check holds
// under any theme.
TEST(Canvas, ColoursAreWindowsBgrIntegers) {
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(fromQColor(QColor(1, 2, 3)), 0x030201u);
    EXPECT_EQ(resolveColor(cl::Window), fromQColor(QApplication::palette().color(QPalette::Active, QPalette::Base)));
}

// Only names are compared here, so the faces need not be installed.
TEST(Canvas, WindowsFacesMapToMetricCompatibleFaces) {
    EXPECT_EQ(mappedFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(mappedFamily("Courier New"), "Liberation Mono");
    EXPECT_EQ(mappedFamily("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(mappedFamily("Tahoma"), "DejaVu Sans");
    EXPECT_EQ(makeFont("Arial", 9).pointSize(), 9);
}

TEST(Canvas, ALineLeavesOutItsEndPointAndMovesThePen) {
    QImage img = blank();
    {
        Canvas c(&img);
        c.setPenColor(cl::Black);
        c.moveTo(2, 5);
        c.lineTo(10, 5);
        // The pen stands on the end point although that pixel is unpainted, so a next lineTo would
        // start there and fill it.
        EXPECT_EQ(c.penPos(), QPoint(10, 5));
        c.moveTo(3, 1);
        c.lineTo(8, 6);  // a diagonal too
    }
    EXPECT_EQ(img.pixelColor(2, 5), Qt::black);
    EXPECT_EQ(img.pixelColor(9, 5), Qt::black);
    EXPECT_EQ(img.pixelColor(10, 5), Qt::white);
    EXPECT_EQ(img.pixelColor(3, 1), Qt::black);
    EXPECT_EQ(img.pixelColor(7, 5), Qt::black);
    EXPECT_EQ(img.pixelColor(8, 6), Qt::white);
}

// The end point is left out by direction, not by size: going left from 10 to 4 it is the smallest
// x that stays white, going down from 1 to 8 the largest y.
TEST(Canvas, StraightLinesBackwardsAndDownLeaveOutTheirEndPointToo) {
    QImage img = blank();
    {
        Canvas c(&img);
        c.setPenColor(cl::Black);
        c.moveTo(10, 3);
        c.lineTo(4, 3);  // right to left: 10 down to 5
        c.moveTo(2, 1);
        c.lineTo(2, 8);  // downwards: 1 to 7
        c.moveTo(12, 9);
        c.lineTo(12, 6);  // upwards: 9 down to 7
    }
    for (int x = 5; x <= 10; ++x) EXPECT_EQ(img.pixelColor(x, 3), Qt::black) << x;
    EXPECT_EQ(img.pixelColor(4, 3), Qt::white);
    for (int y = 1; y <= 7; ++y) EXPECT_EQ(img.pixelColor(2, y), Qt::black) << y;
    EXPECT_EQ(img.pixelColor(2, 8), Qt::white);
    EXPECT_EQ(img.pixelColor(12, 7), Qt::black);
    EXPECT_EQ(img.pixelColor(12, 9), Qt::black);
    EXPECT_EQ(img.pixelColor(12, 6), Qt::white);
    // The pixel beside the downward line stays white: the line is one pixel wide.
    EXPECT_EQ(img.pixelColor(3, 2), Qt::white);
}

TEST(Canvas, RectanglesExcludeTheirRightAndBottomEdges) {
    QImage img = blank();
    {
        Canvas c(&img);
        c.setBrushColor(cl::Red);
        // The numbers are left, top, right and bottom, so columns 2 to 5 and rows 2 to 4 are
        // filled, 4 by 3 pixels.
        c.fillRect({2, 2, 6, 5});
    }
    EXPECT_EQ(img.pixelColor(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(5, 4), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(6, 4), Qt::white);
    EXPECT_EQ(img.pixelColor(5, 5), Qt::white);
}

TEST(Canvas, TheBrushIsTheTextBackgroundUnlessClear) {
    QImage img = blank(60, 30);
    {
        Canvas c(&img);
        c.setFont(makeFont("Arial", 10));
        c.setBrushColor(0x00FF00);
        c.textOut(0, 0, "i");
        c.setBrushStyle(BrushStyle::Clear);
        c.textOut(30, 0, "i");
    }
    // The corner pixel lies in the text's box but outside the letter, so it shows the background:
    // green under the first "i", untouched white under the second.
    EXPECT_EQ(img.pixelColor(0, 0), QColor(0, 255, 0));
    EXPECT_EQ(img.pixelColor(30, 0), Qt::white);
}

TEST(Canvas, LineHeightAddsTheExternalLeading) {
    QImage img = blank();
    Canvas c(&img);
    c.setFont(makeFont("Courier New", 8));
    EXPECT_GT(c.textHeight("X"), 0);
    // Equality is allowed because a font may have no external leading.
    EXPECT_GE(c.lineHeight(), c.textHeight("X"));
    EXPECT_GT(c.textWidth("WW"), c.textWidth("W"));
}

TEST(Canvas, GradientRunsLineByLine) {
    QImage img = blank(4, 3);
    {
        Canvas c(&img);
        c.gradient({0, 0, 4, 3}, cl::Black, cl::White, true);
    }
    EXPECT_EQ(img.pixelColor(0, 0), QColor(0, 0, 0));
    // Three rows make two steps from 0 to 255, so the middle one is 127.5, cut to 127. The last
    // row reaches the end colour exactly.
    EXPECT_EQ(img.pixelColor(3, 1), QColor(127, 127, 127));
    EXPECT_EQ(img.pixelColor(0, 2), QColor(255, 255, 255));
}

TEST(Canvas, RaisedEdgeIsLightTopLeftAndDarkBottomRight) {
    QImage img = blank(10, 10);
    Rect r{0, 0, 10, 10};
    {
        Canvas c(&img);
        // frame3D changes r itself: it comes back smaller by the edge's width, left from 0 to 1
        // and right from 10 to 9, ready for drawing inside the edge. As right is exclusive, the
        // dark edge is column 9.
        c.frame3D(r, cl::Red, cl::Blue, 1);
    }
    EXPECT_EQ(img.pixelColor(0, 5), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(5, 0), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(9, 5), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(5, 9), QColor(0, 0, 255));
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.right, 9);
}

}  // namespace

namespace {

// Qt's substitution table belongs to the whole process, so the entries stay for tests that run
// later. Lower case on both sides keeps the comparison free of how Qt stores the names.
TEST(Canvas, WindowsFacesNamedByWidgetsUseTheirStandIns) {
    installFontSubstitutions();
    EXPECT_EQ(QFont::substitute("Courier New").toLower(), "liberation mono");
    EXPECT_EQ(QFont::substitute("Tahoma").toLower(), "dejavu sans");
}

}  // namespace
