#include "framework/VitVlak.h"

#include <QEvent>
#include <QPainter>

#include "framework/Kleurtabel.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"

TVitVlak::TVitVlak(QWidget* Parent) : QWidget(Parent) {
    vq::setWindowed(this, false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    if (autoColor_) color_ = KleurVlak;
    lower();
}

void TVitVlak::SetAutoColor(bool Aan) {
    autoColor_ = Aan;
    if (Aan) SetColor(KleurVlak);
}

void TVitVlak::SetColor(TColor C) {
    color_ = C;
    update();
}

bool TVitVlak::event(QEvent* E) {
    const bool R = QWidget::event(E);
    // Lowering alone at creation is not enough: a surface moved or resized later must not come over
    // the labels made after it.
    switch (E->type()) {
        case QEvent::ParentChange:
        case QEvent::Move:
        case QEvent::Resize: lower(); break;
        default: break;
    }
    return R;
}

void TVitVlak::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.fillRect(rect(), vq::toQColor(color_));
}
