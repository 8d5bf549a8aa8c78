// The rounded owner-drawn button: its strip of five looks, painting by state, the mouse, and groups that
// latch through the button-pressed notification.
#include "framework/GraphBtn.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/qt/Canvas.h"

namespace {

struct Knop : ::testing::Test {
    std::unique_ptr<QWidget> venster;

    void SetUp() override {
        venster = std::make_unique<QWidget>();
        venster->resize(400, 100);
        QPalette P = venster->palette();
        P.setColor(QPalette::Window, Qt::white);
        venster->setPalette(P);
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        // A button an earlier window kept down would make every move a drag.
        for (Qt::MouseButton Knop : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (QApplication::mouseButtons() & Knop) QTest::mouseRelease(venster.get(), Knop);
    }
    void TearDown() override { venster.reset(); }

    TSpecBtn* Nieuw(int X, int Breedte = 100, int Hoogte = 25) {
        auto* K = new TSpecBtn(venster.get());  // a Qt child of the window
        K->setGeometry(X, 10, Breedte, Hoogte);
        K->SetButtoncolor(0xC0C0C0);
        K->SetButtonDownColor(0xFFFFFF);
        K->SetTextColor(0x000000);
        K->SetGrayTextColor(0x808080);
        K->SetMoveOverTextColor(0xFF0000);
        K->show();
        return K;
    }
    static std::set<QRgb> Kleuren(const QImage& B) {
        std::set<QRgb> S;
        for (int Y = 0; Y < B.height(); ++Y)
            for (int X = 0; X < B.width(); ++X) S.insert(B.pixel(X, Y) & 0xFFFFFF);
        return S;
    }
    static QRgb Rgb(TColor K) { return vq::toQColor(K).rgb() & 0xFFFFFF; }
};

TEST_F(Knop, TheStripHoldsFiveLooksInTheirColours) {
    TSpecBtn* K = Nieuw(10);
    K->SetCaption("Opslaan");
    const QImage& S = K->Strip();
    ASSERT_EQ(S.size(), QSize(100, 125));  // vertical: W x 5H
    // Fill colour in the middle of each image, left of the caption; the outline in the text colour.
    struct Look {
        int State;
        TColor Vlak, Tekst;
    } Looks[] = {{0, 0xC0C0C0, 0x000000}, {1, 0xC0C0C0, 0x808080}, {2, 0xFFFFFF, 0xFF0000},
                 {3, 0xFFFFFF, 0x000000}, {4, 0xC0C0C0, 0xFF0000}};
    for (const Look& L : Looks) {
        const QImage B = K->Beeld(static_cast<std::uint8_t>(L.State));
        ASSERT_EQ(B.size(), QSize(100, 25));
        EXPECT_EQ(B.pixel(6, 12) & 0xFFFFFF, Rgb(L.Vlak)) << L.State;
        EXPECT_TRUE(Kleuren(B).count(Rgb(L.Tekst))) << L.State;  // outline and caption
        EXPECT_EQ(B, S.copy(0, L.State * 25, 100, 25));
    }
    // A strip set on the base without a fixed orientation: wider than high lies side by side, and the
    // button takes the size of one image.
    TCustomGraphBtn Basis(venster.get());
    QImage Naast(150, 20, QImage::Format_RGB32);
    Naast.fill(Qt::red);
    Basis.SetStrip(Naast);
    EXPECT_EQ(Basis.size(), QSize(30, 20));
    EXPECT_EQ(Basis.Beeld(2).size(), QSize(30, 20));
}

TEST_F(Knop, BorderSizeZeroDrawsNoOutline) {
    TSpecBtn* K = Nieuw(10);
    K->SetCaption("");
    K->SetRoundNess(6);
    for (int Rand : {1, 0, -2}) {
        K->SetBorderSize(Rand);
        const std::set<QRgb> C = Kleuren(K->Beeld(0));
        // Without a caption only the button's own colour (the parent's), the fill and the outline remain.
        EXPECT_EQ(C.count(Rgb(0x000000)) > 0, Rand > 0) << Rand;
        EXPECT_TRUE(C.count(Rgb(0xC0C0C0)));
    }
}

TEST_F(Knop, ADisabledButtonShowsTheGreyLookAndEnablingBringsTheNormalOneBack) {
    TSpecBtn* K = Nieuw(10);
    K->SetCaption("Afdrukken");
    K->setEnabled(false);
    QImage B = K->grab().toImage();
    EXPECT_EQ(K->State(), TCustomGraphBtn::stUit);
    EXPECT_EQ(B.convertToFormat(QImage::Format_RGB32), K->Beeld(1));
    K->setEnabled(true);
    B = K->grab().toImage();
    EXPECT_EQ(K->State(), TCustomGraphBtn::stNormaal);
    EXPECT_EQ(B.convertToFormat(QImage::Format_RGB32), K->Beeld(0));
    // A press paints the pressed look.
    QTest::mousePress(K, Qt::LeftButton, {}, {50, 12});
    EXPECT_EQ(K->State(), TCustomGraphBtn::stIngedrukt);
    EXPECT_EQ(K->grab().toImage().convertToFormat(QImage::Format_RGB32), K->Beeld(2));
    QTest::mouseRelease(K, Qt::LeftButton, {}, {50, 12});
    EXPECT_EQ(K->State(), TCustomGraphBtn::stMuisErop);  // inside, with Highlight
}

// The release counts as inside when 0 <= x < width and 0 <= y <= height.
TEST_F(Knop, AReleaseOutsideTheButtonDoesNotClick) {
    TSpecBtn* K = Nieuw(10);
    int Klikken = 0;
    K->OnClick = [&] { ++Klikken; };
    struct Geval {
        QPoint Los;
        bool Klik;
    } Gevallen[] = {{{50, 12}, true}, {{50, 25}, true}, {{50, 30}, false}, {{99, 0}, true},
                    {{100, 12}, false}, {{-1, 12}, false}, {{50, -1}, false}};
    for (const Geval& G : Gevallen) {
        Klikken = 0;
        QTest::mousePress(K, Qt::LeftButton, {}, {50, 12});
        QTest::mouseRelease(K, Qt::LeftButton, {}, G.Los);
        EXPECT_EQ(Klikken, G.Klik ? 1 : 0) << G.Los.x() << "," << G.Los.y();
        EXPECT_EQ(K->State(), G.Klik ? TCustomGraphBtn::stMuisErop : TCustomGraphBtn::stNormaal);
    }
    // A disabled button ignores the press.
    K->setEnabled(false);
    QTest::mouseClick(K, Qt::LeftButton, {}, {50, 12});
    EXPECT_EQ(Klikken, 0);
}

TEST_F(Knop, AGroupLatchesOneButton) {
    TSpecBtn* A = Nieuw(10);
    TSpecBtn* B = Nieuw(120);
    TSpecBtn* C = Nieuw(230);
    for (TSpecBtn* K : {A, B, C}) K->SetGroupIndex(1);
    int Klikken = 0;
    B->OnClick = [&] { ++Klikken; };
    QTest::mouseClick(A, Qt::LeftButton, {}, {50, 12});
    EXPECT_TRUE(A->Down());
    EXPECT_EQ(A->State(), TCustomGraphBtn::stOmlaag);
    // Clicking the down button: without AllowAllUp it stays down.
    QTest::mouseClick(A, Qt::LeftButton, {}, {50, 12});
    EXPECT_TRUE(A->Down());
    // Clicking another moves the latch.
    QTest::mouseClick(B, Qt::LeftButton, {}, {50, 12});
    EXPECT_EQ(Klikken, 1);
    EXPECT_FALSE(A->Down());
    EXPECT_EQ(A->State(), TCustomGraphBtn::stNormaal);
    EXPECT_TRUE(B->Down());
    EXPECT_FALSE(C->Down());
    // AllowAllUp, announced to the group: every button takes it over, and the down button may go up.
    EXPECT_FALSE(B->AllowAllUp());
    B->SetDown(false);
    EXPECT_TRUE(B->Down());
    C->SetAllowAllUp(true);
    EXPECT_TRUE(A->AllowAllUp());
    EXPECT_TRUE(B->AllowAllUp());
    B->SetDown(false);
    EXPECT_FALSE(B->Down());
    EXPECT_EQ(B->State(), TCustomGraphBtn::stNormaal);
    // Down in code: another group is not touched; without a group it is always up.
    TSpecBtn* D = Nieuw(10, 50, 20);
    D->SetGroupIndex(2);
    D->SetDown(true);
    A->SetDown(true);
    EXPECT_TRUE(D->Down());
    EXPECT_TRUE(A->Down());
    TSpecBtn* Los = Nieuw(60, 50, 20);
    Los->SetDown(true);
    EXPECT_FALSE(Los->Down());
    // Down enables a disabled button.
    C->setEnabled(false);
    C->SetDown(true);
    EXPECT_TRUE(C->isEnabled());
    EXPECT_TRUE(C->Down());
    EXPECT_FALSE(A->Down());
}

TEST_F(Knop, TheMouseOverLookFollowsHighlight) {
    TSpecBtn* K = Nieuw(10);
    K->SetCaption("Help");
    QTest::mouseMove(venster.get(), {300, 80});
    QTest::mouseMove(K, {50, 12});
    EXPECT_EQ(K->State(), TCustomGraphBtn::stMuisErop);
    EXPECT_EQ(K->grab().toImage().convertToFormat(QImage::Format_RGB32), K->Beeld(4));
    QTest::mouseMove(venster.get(), {300, 80});
    EXPECT_EQ(K->State(), TCustomGraphBtn::stNormaal);
    K->SetHighlight(false);
    QTest::mouseMove(K, {50, 12});
    EXPECT_EQ(K->State(), TCustomGraphBtn::stNormaal);
}

TEST_F(Knop, ChangesRebuildTheStrip) {
    TSpecBtn* K = Nieuw(10);
    K->SetCaption("Een");
    const QImage Voor = K->Strip();
    K->SetCaption("Twee");
    EXPECT_NE(K->Strip(), Voor);
    K->resize(120, 30);
    EXPECT_EQ(K->Strip().size(), QSize(120, 150));
    const QImage Groot = K->Strip();
    K->SetButtoncolor(0x00FFFF);
    EXPECT_NE(K->Strip(), Groot);
    EXPECT_EQ(K->Beeld(0).pixel(9, 15) & 0xFFFFFF, Rgb(0x00FFFF));
}

}  // namespace
