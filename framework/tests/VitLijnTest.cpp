/*
 * Checks a horizontal rule that can carry a sign at its left and can line itself up with a grid
 * column. What is drawn is tested by grabbing the widget and listing the dark columns of one pixel
 * row. Placement is tested against positions computed from the grid's own geometry.
 */
#include "framework/VitLijn.h"

#include <QImage>
#include <gtest/gtest.h>

#include "framework/Kleurtabel.h"
#include "framework/tests/GridHulp.h"
#include "platform/qt/Component.h"

namespace {

struct Lijnen : GridTest {};

// The columns of the line's image that hold ink on row Y.
std::vector<int> Inkt(QWidget& W, int Y) {
    const QImage Beeld = W.grab().toImage();
    std::vector<int> X;
    for (int I = 0; I < Beeld.width(); ++I)
        if (qGray(Beeld.pixel(I, Y)) < 128) X.push_back(I);
    return X;
}

TEST_F(Lijnen, HeightAndTheStartOfTheRule) {
    struct Geval {
        bool vet;
        int hoogte, begin;
    };
    for (const Geval& G : {Geval{false, 7, 12}, Geval{true, 8, 13}}) {
        QWidget Ouder;
        Ouder.resize(100, 20);
        TVitLijn L(&Ouder);
        L.SetStyle(ssGeen);
        L.SetVet(G.vet);
        L.resize(60, 30);
        // The same value is set again on purpose: the setter must restore the height after the
        // resize to 30, even though the thickness doesn't change.
        L.SetVet(G.vet);  // the height follows the thickness
        EXPECT_EQ(L.height(), G.hoogte);
        EXPECT_EQ(L.LijnBegin(), G.begin);
        const std::vector<int> X = Inkt(L, 3);
        ASSERT_FALSE(X.empty());
        EXPECT_EQ(X.front(), G.begin);
        // The rule runs to the last pixel of the 60 wide widget. Row 3 holds ink in both cases,
        // row 4 only when the line is thick.
        EXPECT_EQ(X.back(), 59);
        EXPECT_EQ(Inkt(L, 4).empty(), !G.vet);
    }
}

TEST_F(Lijnen, TheSignsAtTheLeft) {
    QWidget Ouder;
    TVitLijn L(&Ouder);
    L.resize(40, 7);
    L.SetStyle(ssPlus);
    EXPECT_FALSE(Inkt(L, 0).empty());  // the vertical stroke reaches the top
    EXPECT_EQ(Inkt(L, 0).front(), 3);
    L.SetStyle(ssMin);
    EXPECT_TRUE(Inkt(L, 0).empty());
    EXPECT_EQ(Inkt(L, 3).front(), 0);
    L.SetStyle(ssDeel);
    // The dot stands in column 3, the same column as the plus sign's vertical stroke, and nothing
    // else is on this row.
    EXPECT_EQ(Inkt(L, 1), std::vector<int>{3});  // the upper dot
    L.SetStyle(ssMaal);
    EXPECT_EQ(Inkt(L, 0).front(), 0);
    L.SetStyle(ssGeen);
    EXPECT_EQ(Inkt(L, 3).front(), 12);
}

TEST_F(Lijnen, ALineWindowlessAndTransparentForTheMouse) {
    QWidget Ouder;
    TVitLijn L(&Ouder);
    EXPECT_FALSE(vq::isWindowed(&L));
    EXPECT_TRUE(L.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(L.Color(), KleurTekst);
}

TEST_F(Lijnen, ALineSnapsToTheGridsBottomAndLinesUpUnderItsColumn) {
    FormMetGrid F;
    F.Bouw(2, 2);
    const Int32 Bodem = F.g->y() + F.g->height();
    struct Geval {
        int afstand;  // the line's top relative to the grid's bottom
        bool snapt;
    };
    // Snapping reaches further below the grid's bottom than above it: 19 below still snaps, while
    // 5 above doesn't.
    for (const Geval& G : {Geval{-3, true}, Geval{-5, false}, Geval{19, true}, Geval{25, false}}) {
        TVitLijn* L = F.form->Nieuw<TVitLijn>();
        L->move(0, Bodem + G.afstand);
        L->SetKolomGrid(F.g);
        // Beyond the last column; SetAdjust brings it back to 1.
        L->SetKolomNr(7);
        L->SetAdjust(true);
        EXPECT_EQ(L->y(), G.snapt ? Bodem : Bodem + G.afstand) << G.afstand;
        EXPECT_EQ(L->KolomNr(), 1);
        const Int32 Links = F.g->x() + F.g->GridLineWidth() + F.g->ColWidth(0) + F.g->GridLineWidth();
        EXPECT_EQ(L->x(), Links + F.g->TextMarge);
        // The line stays a text margin inside the column on both sides.
        EXPECT_EQ(L->width(), F.g->ColWidth(1) - 2 * F.g->TextMarge);
        delete L;
    }
    TVitLijn L;
    L.SetKolomGrid(F.g);
    L.SetKolomGrid(nullptr);
    EXPECT_EQ(L.KolomNr(), -1);
}

}  // namespace
