/*
 * Keeps one page picture in memory, used either for drawing or for viewing. Canvas opens a painter
 * on it when none is open; Beeld and a change of size close that painter, so a canvas reference
 * from before such a call is dead.
 */
#include "print/qt/QtSchermBeeld.h"

#include <QPainter>
#include <algorithm>

#include "platform/qt/Application.h"
#include "print/qt/QtAfdrukCanvas.h"

namespace {

QImage NieuwBeeld(int Breedte, int Hoogte) {
    QImage beeld(std::max(1, Breedte), std::max(1, Hoogte), QImage::Format_RGB32);
    // At 96 pixels per inch: 3779.53 + 0.5, cut to 3780.
    const int dpm = static_cast<int>(vq::pixelsPerInch() / 0.0254 + 0.5);
    beeld.setDotsPerMeterX(dpm);
    beeld.setDotsPerMeterY(dpm);
    beeld.fill(Qt::white);
    return beeld;
}

}  // namespace

TQtSchermBeeld::TQtSchermBeeld() : beeld_(NieuwBeeld(1, 1)) {}
TQtSchermBeeld::~TQtSchermBeeld() { StopTekenen(); }

void TQtSchermBeeld::Plaats(int X, int Y, int Breedte, int Hoogte) {
    x_ = X;
    y_ = Y;
    // The same size keeps the drawing and an open canvas; 0 counts as 1, as in NieuwBeeld.
    if (beeld_.width() == std::max(1, Breedte) && beeld_.height() == std::max(1, Hoogte)) return;
    StopTekenen();
    beeld_ = NieuwBeeld(Breedte, Hoogte);
}

TAfdrukCanvas& TQtSchermBeeld::Canvas() {
    if (!canvas_) {
        painter_ = std::make_unique<QPainter>(&beeld_);
        canvas_ = std::make_unique<TQtAfdrukCanvas>(*painter_);
    }
    return *canvas_;
}

const QImage& TQtSchermBeeld::Beeld() {
    StopTekenen();
    return beeld_;
}

void TQtSchermBeeld::StopTekenen() {
    // Canvas first: it was built on the painter.
    canvas_.reset();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
}
