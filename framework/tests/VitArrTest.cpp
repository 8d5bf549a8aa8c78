#include "framework/VitArr.h"

#include <QImage>
#include <gtest/gtest.h>

#include "framework/tests/GridHulp.h"
#include "platform/qt/Component.h"

namespace {

struct Pijlen : GridTest {};

TEST_F(Pijlen, SizesAreHeldToTheirMinimums) {
    TVitArrow A;
    EXPECT_EQ(A.width(), 50);
    EXPECT_EQ(A.height(), 25);
    A.SetLineSize(1);
    EXPECT_EQ(A.LineSize(), 2);
    A.SetHeadSize(3);
    EXPECT_EQ(A.HeadSize(), 4);  // at least twice the line size
    A.SetHeadSize(0);
    EXPECT_EQ(A.HeadSize(), 4);  // ignored
    A.SetLineSize(3);
    EXPECT_EQ(A.HeadSize(), 6);
}

TEST_F(Pijlen, FittingByStyle) {
    struct Geval {
        TArrowStyle stijl;
        int breedte, hoogte;
    };
    // HeadSize 4: the head square is 8 wide; straight arrows are exactly that across.
    for (const Geval& G : {Geval{arLeft, 50, 8}, Geval{arRight, 50, 8}, Geval{arUp, 8, 25}, Geval{arDown, 8, 25},
                           Geval{arDownRight, 50, 25}}) {
        TVitArrow A;
        A.resize(50, 25);
        A.SetArrowStyle(G.stijl);
        EXPECT_EQ(A.width(), G.breedte) << int(G.stijl);
        EXPECT_EQ(A.height(), G.hoogte) << int(G.stijl);
    }
    TVitArrow Klein;
    Klein.resize(3, 3);
    Klein.SetBestFit(true);
    EXPECT_EQ(Klein.width(), 8);
    EXPECT_EQ(Klein.height(), 8);
}

TEST_F(Pijlen, EindKeepsTheRightEdge) {
    QWidget Ouder;
    TVitArrow A(&Ouder);
    A.move(10, 0);
    EXPECT_EQ(A.Eind(), 60);
    A.SetEind(100);
    EXPECT_EQ(A.x(), 50);
    EXPECT_FALSE(vq::isWindowed(&A));
    EXPECT_TRUE(A.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(Pijlen, TheHeadPointsTheWayOfTheStyle) {
    // arRight 50 x 8, head square at (42, 0): the tip in the middle of its right side, the base at its left.
    TVitArrow A;
    A.SetArrowStyle(arRight);
    A.SetLineColor(0x000000);
    const QImage B = A.grab().toImage();
    auto Donker = [&](int X, int Y) { return qGray(B.pixel(X, Y)) < 128; };
    EXPECT_TRUE(Donker(43, 1));   // base, top corner
    EXPECT_TRUE(Donker(43, 6));   // base, bottom corner
    EXPECT_TRUE(Donker(48, 4));   // near the tip
    EXPECT_FALSE(Donker(48, 1));  // beside the tip
    EXPECT_TRUE(Donker(20, 4));   // the shaft at y = HeadSize
    TVitArrow Leeg;
    Leeg.resize(0, 0);
    EXPECT_NO_THROW(Leeg.grab());
}

}  // namespace
