#pragma once
// Pictures for the RTF reader's tests and benchmarks, made on the spot: PNG and JPEG of any size, whole or
// damaged, in the \pict groups a template holds them in.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <string>
#include <string_view>

namespace rtf::test {

// A picture of that size whose colours run across and down: every row differs, so that decoding it takes
// the time a scan's does, while its PNG stays small (some 30 KB at 2,816 x 2,816). Three bytes a pixel, so
// that making a large one takes less than what is measured of reading it.
inline QImage gradientPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            line[3 * x] = static_cast<uchar>(x);
            line[3 * x + 1] = static_cast<uchar>(y);
            line[3 * x + 2] = static_cast<uchar>(x + y);
        }
    }
    return image;
}

// The picture as a file of that format ("PNG", "JPEG"); a progressive JPEG comes in scans that each refine
// the whole picture.
inline QByteArray encodedPicture(const QImage& image, const char* format, bool progressive = false) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return data;
}

// A PNG without its last chunk (IEND): its header and all its rows hold, so a decoder decodes every row
// before it finds the file cut short and fails.
inline QByteArray cutShortPng(QByteArray png) {
    png.chop(12);
    return png;
}

// The \pict group of a template that holds the file: kind "pngblip" or "jpegblip", the size in pixels.
inline std::string pictGroup(std::string_view kind, const QByteArray& data, int width, int height) {
    return "{\\pict\\" + std::string(kind) + "\\picw" + std::to_string(width) + "\\pich" + std::to_string(height) + " " +
           data.toHex().toStdString() + "}";
}

}  // namespace rtf::test
