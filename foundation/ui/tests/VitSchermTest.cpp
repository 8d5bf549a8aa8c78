/*
 * Checks the screen helpers against real widgets: the nested repaint lock, sizes that follow the
 * pixel density and the screen size, naming and finding components, and the growth of a text.
 * Density and screen size are set by free functions and hold until the next call, so the order of
 * steps in the scaling test counts.
 */
#include "foundation/ui/VitScherm.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "platform/qt/Application.h"
#include "platform/qt/Component.h"

namespace {

TEST(Scherm, LockNestsForOneWindowOnly) {
    QWidget a, b;
    // Two locks need two unlocks: after the first one, updates of a are still off.
    LockScherm(&a);
    LockScherm(&a);
    UnlockScherm(&a);
    EXPECT_FALSE(a.updatesEnabled());
    LockScherm(&b);  // another window cannot take the lock
    EXPECT_TRUE(b.updatesEnabled());
    // An unlock by b, which never got the lock, must not end the hold of a.
    UnlockScherm(&b);
    EXPECT_FALSE(a.updatesEnabled());
    UnlockScherm(&a);
    EXPECT_TRUE(a.updatesEnabled());
    UnlockScherm(&a);  // unmatched: nothing
    LockScherm(&b);
    EXPECT_FALSE(b.updatesEnabled());
    UnlockScherm(&b);
}

TEST(Scherm, SizesScaleWithThePixelDensity) {
    EXPECT_EQ(BasisFontGrootte(), 8);
    EXPECT_EQ(SchaalDPI(100), 100);
    // 100 * 144 / 96 = 150: 96 pixels per inch is the unscaled density.
    vq::setPixelsPerInch(144);
    EXPECT_EQ(SchaalDPI(100), 150);
    vq::setPixelsPerInch(120);
    EXPECT_EQ(BasisFontGrootte(), 6);
    vq::setPixelsPerInch(96);
    vq::setScreenSize({1920, 1080});
    EXPECT_EQ(SchermResolutie(), "1920x1080");
    EXPECT_EQ(SchermEenheid(), 15);  // min(1920 div 95, 1080 div 71)
    vq::setScreenSize({});
    EXPECT_TRUE(MeerDan256Kleuren());
}

TEST(Scherm, ComponentNamesAndSearches) {
    QWidget form;
    auto* panel = vq::create<QWidget>(&form, &form);
    auto* e1 = vq::create<QLineEdit>(&form, panel);
    auto* e2 = vq::create<QLineEdit>(&form, &form);
    e1->setObjectName("Edit1");
    e2->setObjectName("Edit2");
    // Edit1 lies inside the panel and still counts, so the first free number is 3.
    EXPECT_EQ(UniekeComponentNaam("Edit", &form), "Edit3");
    EXPECT_EQ(UniekeComponentNaam("Label", &form), "Label1");
    EXPECT_EQ(ZoekControlVanKlasse<QLineEdit>(&form), e1);  // depth first: the panel comes first
    EXPECT_EQ(ZoekControlVanKlasse<QLabel>(&form), nullptr);
    panel->move(10, 20);
    e1->move(3, 4);
    Int32 x = -1, y = -1;
    // The offsets of the parents add up: 10 + 3 = 13 and 20 + 4 = 24.
    PositieOpForm(e1, x, y);
    EXPECT_EQ(x, 13);
    EXPECT_EQ(y, 24);
}

TEST(Scherm, TextGrowth) {
    rt::StringList oud, nieuw;
    oud.add("kort");
    nieuw.add("kort");
    nieuw.add("een veel langere regel");
    QFont font;
    Int32 vert = 0, hor = 0;
    // One line more at a line height of 13 gives 13.
    TekstMaatVerschil(vert, hor, oud, 13, font, nieuw);
    EXPECT_EQ(vert, 13);
    EXPECT_EQ(hor, MaxTextWidth(nieuw, font) - MaxTextWidth(oud, font));
    EXPECT_GT(hor, 0);
    QFont italic = font;
    italic.setItalic(true);
    EXPECT_GT(MaxTextWidth(oud, italic), 0);
}

}  // namespace
