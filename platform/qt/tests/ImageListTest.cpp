#include "platform/qt/ImageList.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

using namespace vq;

TEST(ImageList, ImagesOfOneSizeWithTheTransparentColourLeftOut) {
    ImageList list(16, 16);
    EXPECT_EQ(list.count(), 0);
    QImage a(16, 16, QImage::Format_RGB32);
    a.fill(QColor(255, 0, 255));
    a.setPixel(3, 4, qRgb(10, 20, 30));
    QImage big(32, 8, QImage::Format_ARGB32);
    big.fill(Qt::green);
    EXPECT_EQ(list.add(a), 0);
    EXPECT_EQ(list.add(big), 1);  // scaled to the list's size
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.image(1).size(), QSize(16, 16));
    EXPECT_TRUE(list.image(2).isNull());
    EXPECT_TRUE(list.image(-1).isNull());
    EXPECT_TRUE(list.pixmap(5).isNull());
    // Without a transparent colour the fuchsia is drawn; with it, it is left out.
    EXPECT_EQ(list.pixmap(0).toImage().pixelColor(0, 0), QColor(255, 0, 255));
    list.setTransparentColor(0xFF00FF);
    const QImage shown = list.pixmap(0).toImage();
    EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(3, 4), QColor(10, 20, 30));
    // Drawn on a canvas at a place; an index outside draws nothing.
    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter p(&target);
        Canvas c(p);
        list.draw(c, 2, 2, 0);
        list.draw(c, 0, 0, 9);
    }
    EXPECT_EQ(target.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(5, 6), QColor(10, 20, 30));
    list.truncate(1);
    EXPECT_EQ(list.count(), 1);
    list.truncate(5);  // more than there are: nothing
    EXPECT_EQ(list.count(), 1);
}

}  // namespace
