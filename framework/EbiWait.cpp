/*
 * Draws the program's hourglass pointer in memory and registers it under the name in EbiWaitBron.
 * RegistreerProgrammaCursors does this once per process; HerstelProgrammaCursors does it again at
 * every call.
 */
#include "framework/EbiWait.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <mutex>

#include "platform/qt/Application.h"

namespace {

// The program's wait cursor: an hourglass of 32 x 32 pixels, black outline, sand in dark blue.
QImage ZandLoper() {
    QImage Beeld(32, 32, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is cleared before painting.
    Beeld.fill(Qt::transparent);
    QPainter P(&Beeld);
    P.setRenderHint(QPainter::Antialiasing, false);
    P.setPen(QPen(Qt::black, 1));
    P.setBrush(Qt::white);
    P.drawRect(8, 2, 16, 2);
    P.drawRect(8, 28, 16, 2);
    const QPolygon Glas({QPoint(10, 4), QPoint(22, 4), QPoint(17, 16), QPoint(22, 28), QPoint(10, 28), QPoint(15, 16)});
    P.drawPolygon(Glas);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0, 0, 128));
    P.drawPolygon(QPolygon({QPoint(12, 7), QPoint(20, 7), QPoint(16, 15)}));
    P.drawPolygon(QPolygon({QPoint(16, 20), QPoint(21, 27), QPoint(11, 27)}));
    return Beeld;
}

}  // namespace

void RegistreerProgrammaCursors() {
    static std::once_flag Eenmaal;
    std::call_once(Eenmaal, [] { HerstelProgrammaCursors(); });
}

// The hot spot (16, 16) is the middle of the 32 x 32 image, in the neck of the glass.
void HerstelProgrammaCursors() { vq::registerCursorResource(EbiWaitBron, ZandLoper(), QPoint(16, 16)); }
