/*
 * Keeps opaque copies of equal size and applies the transparent colour only when a pixmap is asked
 * for, so changing that colour also affects images added earlier.
 */
#include "platform/qt/ImageList.h"


namespace vq {

int ImageList::add(const QImage& image) {
    // Fast scaling takes over existing pixels without blending, so the transparent colour stays
    // exact and pixmap can still match it.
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
    if (!hasTransparent_) return QPixmap::fromImage(img);
    // The transparent colour becomes fully transparent; every other pixel stays as it is.
    QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off on both sides, because the stored pixels are opaque: 0xFFFF00FF compares
    // as 0xFF00FF.
    const QRgb leftOut = toQColor(transparent_).rgb() & 0xFFFFFF;
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if ((line[x] & 0xFFFFFF) == leftOut) line[x] = 0;
    }
    return QPixmap::fromImage(argb);
}

void ImageList::draw(Canvas& canvas, int x, int y, int index) const {
    const QPixmap pm = pixmap(index);
    if (!pm.isNull()) canvas.painter().drawPixmap(x, y, pm);
}

}  // namespace vq
