#pragma once
// An image list as the class library has it: images of one size, added in order and reached by index,
// drawn with one colour (the transparent colour) left out.
#include <QImage>
#include <QPixmap>
#include <vector>

#include "platform/qt/Canvas.h"

namespace vq {

class ImageList {
public:
    ImageList(int width = 16, int height = 16) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    int count() const { return static_cast<int>(images_.size()); }
    // The colour that is not drawn; none unless set.
    void setTransparentColor(TColor c) {
        transparent_ = c;
        hasTransparent_ = true;
    }
    bool hasTransparentColor() const { return hasTransparent_; }
    TColor transparentColor() const { return transparent_; }

    // Appends an image, scaled to the list's size when it has another; returns its index.
    int add(const QImage& image);
    void clear() { images_.clear(); }
    // Keeps the first n images.
    void truncate(int n);

    // The image as stored (RGB, the transparent colour still in it); a null image for an index outside.
    QImage image(int index) const;
    // The image with the transparent colour left out, for drawing.
    QPixmap pixmap(int index) const;
    // Draws the image at (x, y); nothing for an index outside the list.
    void draw(Canvas& canvas, int x, int y, int index) const;

private:
    int width_, height_;
    TColor transparent_ = 0;
    bool hasTransparent_ = false;
    std::vector<QImage> images_;
};

}  // namespace vq
