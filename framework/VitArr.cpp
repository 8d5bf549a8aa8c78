/*
 * Draws an arrow as an open polyline for the shaft and a filled triangle for the head, both in one
 * colour. The setters of style and sizes store their value and go through Pas, which makes the
 * widget fit the head. paintEvent works out its points from the current width, height and head
 * size, so a plain resize also redraws the arrow to fit.
 */
#include "framework/VitArr.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"

TVitArrow::TVitArrow(QWidget* Parent) : QWidget(Parent) {
    vq::setWindowed(this, false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(50, 25);
    vq::stackWindowless(this);
}

void TVitArrow::SetArrowStyle(TArrowStyle S) {
    style_ = S;
    Pas();
}

void TVitArrow::SetLineSize(Int32 N) {
    lineSize_ = std::max<Int32>(N, 2);
    // A thicker line pushes the head up with it: with a head size of 4, a line of 5 gives 10. A
    // thinner line afterwards leaves the head at 10.
    headSize_ = std::max(headSize_, 2 * lineSize_);
    Pas();
}

void TVitArrow::SetHeadSize(Int32 N) {
    if (N <= 0) return;
    headSize_ = std::max(N, 2 * lineSize_);
    Pas();
}

void TVitArrow::SetLineColor(TColor C) {
    lineColor_ = C;
    update();
}

// Grows a side that is too small for the head and sets the cross side of a straight arrow exactly.
// With a head size of 4, arRight at 50 by 25 becomes 50 by 8, while a bent arrow stays 50 by 25.
void TVitArrow::Pas() {
    const Int32 Kop = 2 * headSize_;
    Int32 W = std::max<Int32>(width(), Kop), H = std::max<Int32>(height(), Kop);
    if (style_ == arLeft || style_ == arRight) H = Kop;
    if (style_ == arUp || style_ == arDown) W = Kop;
    resize(W, H);
    update();
}

bool TVitArrow::event(QEvent* E) {
    const bool R = QWidget::event(E);
    // Stacking order belongs to one parent, so it is set again under the new one.
    if (E->type() == QEvent::ParentChange) vq::stackWindowless(this);
    return R;
}

void TVitArrow::paintEvent(QPaintEvent*) {
    const int W = width(), H = height(), h = headSize_;
    if (W <= 0 || H <= 0) return;
    QPainter P(this);
    vq::Canvas C(P);
    C.setPenColor(lineColor_);
    C.setPenWidth(lineSize_);
    C.setBrushColor(lineColor_);
    enum Richting { Rechts, Links, Omhoog, Omlaag };
    std::vector<QPoint> Schacht;
    QPoint Kop;
    Richting R = Rechts;
    switch (style_) {
        // At 50 by 25 with h = 4 the shaft runs (4,0), (4,21), (42,21) and the head square starts
        // at (42,17): the shaft ends in the middle of the head's base.
        case arDownRight: Schacht = {{h, 0}, {h, H - h}, {W - 2 * h, H - h}}; Kop = {W - 2 * h, H - 2 * h}; R = Rechts; break;
        case arDownLeft: Schacht = {{W - h, 0}, {W - h, H - h}, {2 * h, H - h}}; Kop = {0, H - 2 * h}; R = Links; break;
        case arLeft: Schacht = {{W, h}, {2 * h, h}}; Kop = {0, 0}; R = Links; break;
        case arRight: Schacht = {{0, h}, {W - 2 * h, h}}; Kop = {W - 2 * h, 0}; R = Rechts; break;
        case arUp: Schacht = {{h, H}, {h, 2 * h}}; Kop = {0, 0}; R = Omhoog; break;
        case arDown: Schacht = {{h, 0}, {h, H - 2 * h}}; Kop = {0, H - 2 * h}; R = Omlaag; break;
        case arUpRight: Schacht = {{h, H}, {h, h}, {W - 2 * h, h}}; Kop = {W - 2 * h, 0}; R = Rechts; break;
        case arUpLeft: Schacht = {{W - h, H}, {W - h, h}, {2 * h, h}}; Kop = {0, 0}; R = Links; break;
        case arLeftDown: Schacht = {{W, h}, {h, h}, {h, H - 2 * h}}; Kop = {0, H - 2 * h}; R = Omlaag; break;
        case arRightDown: Schacht = {{0, h}, {W - h, h}, {W - h, H - 2 * h}}; Kop = {W - 2 * h, H - 2 * h}; R = Omlaag; break;
        case arLeftUp: Schacht = {{W, H - h}, {h, H - h}, {h, 2 * h}}; Kop = {0, 0}; R = Omhoog; break;
        case arRightUp: Schacht = {{0, H - h}, {W - h, H - h}, {W - h, 2 * h}}; Kop = {W - 2 * h, 0}; R = Omhoog; break;
    }
    C.polyline(Schacht);
    // The head: a filled triangle in the head square shrunk by one pixel on each side, its base on the side
    // away from the direction and its tip in the middle of the side it points to.
    const int L = Kop.x() + 1, T = Kop.y() + 1, Rt = Kop.x() + 2 * h - 1, B = Kop.y() + 2 * h - 1;
    const int MidX = Kop.x() + h, MidY = Kop.y() + h;
    std::vector<QPoint> Punt;
    switch (R) {
        case Rechts: Punt = {{L, T}, {L, B}, {Rt, MidY}}; break;
        case Links: Punt = {{Rt, T}, {Rt, B}, {L, MidY}}; break;
        case Omhoog: Punt = {{L, B}, {Rt, B}, {MidX, T}}; break;
        case Omlaag: Punt = {{L, T}, {Rt, T}, {MidX, B}}; break;
    }
    C.setPenWidth(1);
    C.polygon(Punt);
}
