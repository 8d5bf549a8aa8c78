/*
 * Turns a widget's own background filling on or off, copying the surface colour as it stands at
 * the call.
 */
#include "framework/Kleurtabel.h"

#include <QPalette>
#include <QWidget>

#include "platform/qt/Canvas.h"

void ZetOpVitVlak(QWidget* Control, bool OpVlak) {
    Control->setAutoFillBackground(OpVlak);
    if (!OpVlak) return;
    QPalette P = Control->palette();
    P.setColor(QPalette::Window, vq::toQColor(KleurVlak));
    Control->setPalette(P);
}
