#include "framework/VitVlak.h"

#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "framework/Kleurtabel.h"
#include "framework/VitLabel.h"
#include "framework/tests/GridHulp.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"

namespace {

struct Vlakken : GridTest {};

// A panel that counts the presses that reach it.
class Paneel : public QWidget {
public:
    using QWidget::QWidget;
    int Drukken = 0;

protected:
    void mousePressEvent(QMouseEvent* E) override {
        ++Drukken;
        E->accept();
    }
};

TEST_F(Vlakken, ASurfaceMadeAfterALabelIsPaintedBeneathItAndLetsClicksThrough) {
    Paneel Ouder;
    Ouder.resize(200, 100);
    Ouder.setAutoFillBackground(true);
    TNewLabel L(&Ouder);
    L.SetCaption("MMMMMMMM");
    L.move(10, 10);
    TVitVlak V(&Ouder);
    V.setGeometry(0, 0, 200, 60);
    V.SetAutoColor(false);
    V.SetColor(0x00FF00);  // green
    const auto Kinderen = Ouder.children();
    EXPECT_LT(Kinderen.indexOf(&V), Kinderen.indexOf(&L));
    Ouder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Ouder));
    const QImage Beeld = Ouder.grab().toImage();
    // The label's text lies on the green surface: dark pixels inside the label, green around it.
    bool Tekst = false;
    for (int X = L.x(); X < L.x() + L.width(); ++X)
        for (int Y = L.y(); Y < L.y() + L.height(); ++Y)
            if (qGray(Beeld.pixel(X, Y)) < 80) Tekst = true;
    EXPECT_TRUE(Tekst);
    EXPECT_EQ(QColor(Beeld.pixel(150, 50)), QColor(0, 255, 0));
    // A click on the surface reaches the control below it.
    QTest::mouseClick(&Ouder, Qt::LeftButton, Qt::NoModifier, QPoint(150, 50));
    EXPECT_EQ(Ouder.Drukken, 1);
    EXPECT_FALSE(vq::isWindowed(&V));
    // Moved or resized later, it stays at the back.
    L.raise();
    V.setGeometry(0, 0, 210, 60);
    EXPECT_LT(Ouder.children().indexOf(&V), Ouder.children().indexOf(&L));
}

TEST_F(Vlakken, AutomaticColourIsTheSchemesSurfaceColour) {
    TVitVlak V;
    EXPECT_TRUE(V.AutoColor());
    EXPECT_EQ(V.Color(), KleurVlak);
    V.SetAutoColor(false);
    V.SetColor(0x123456);
    EXPECT_EQ(V.Color(), 0x123456u);
}

}  // namespace
