#include "platform/qt/ImageList.h"

#include <QBitmap>

namespace vq {

int ImageList::add(const QImage& image) {
    QImage copy = image.size() == QSize(width_, height_)
                      ? image
                      : image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    images_.push_back(copy.convertToFormat(QImage::Format_RGB32));
    return count() - 1;
}

void ImageList::truncate(int n) {
    if (n >= 0 && n < count()) images_.resize(static_cast<std::size_t>(n));
}

QImage ImageList::image(int index) const {
    if (index < 0 || index >= count()) return {};
    return images_[static_cast<std::size_t>(index)];
}

QPixmap ImageList::pixmap(int index) const {
    const QImage img = image(index);
    if (img.isNull()) return {};
    QPixmap pm = QPixmap::fromImage(img);
    if (hasTransparent_) pm.setMask(QBitmap::fromImage(img.createMaskFromColor(toQColor(transparent_).rgb(), Qt::MaskOutColor)));
    return pm;
}

void ImageList::draw(Canvas& canvas, int x, int y, int index) const {
    const QPixmap pm = pixmap(index);
    if (!pm.isNull()) canvas.painter().drawPixmap(x, y, pm);
}

}  // namespace vq
