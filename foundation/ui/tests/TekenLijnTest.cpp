/*
 * Checks that TekenLijn paints up to but not including its end point, and that PasKleurenToe
 * passes its font size and name on to the scheme set with ZetSchermStijl.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "foundation/ui/VitScherm.h"
#include "platform/qt/Canvas.h"

namespace {

TEST(TekenLijn, DrawsWithThePenAndLeavesOutTheEndPoint) {
    QImage beeld(20, 20, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        vq::Canvas c(&beeld);
        c.setPenColor(vq::cl::Red);
        TekenLijn(c, {1, 1}, {1, 10});
    }
    EXPECT_EQ(beeld.pixelColor(1, 1), QColor(255, 0, 0));
    // A line from row 1 to row 10 covers rows 1 to 9.
    EXPECT_EQ(beeld.pixelColor(1, 9), QColor(255, 0, 0));
    EXPECT_EQ(beeld.pixelColor(1, 10), Qt::white);
}

TEST(SchermStijl, PasKleurenToeReachesTheRegisteredSchemeOnly) {
    QWidget w;
    PasKleurenToe(&w, 9, "Arial");  // nothing registered: nothing happens
    std::vector<std::pair<int, rt::AnsiString>> gezien;
    ZetSchermStijl({10, "Tahoma", [&](QWidget*, Int32 g, const AnsiString& n) { gezien.emplace_back(g, n); }});
    EXPECT_EQ(SchermStijl().FontGrootte, 10);
    PasKleurenToe(&w, 11, "Verdana");
    ASSERT_EQ(gezien.size(), 1u);
    EXPECT_EQ(gezien[0].first, 11);
    EXPECT_EQ(gezien[0].second, "Verdana");
    // The style is global and its function refers to the local gezien, so it must be cleared
    // before the test returns.
    ZetSchermStijl({});
}

}  // namespace
