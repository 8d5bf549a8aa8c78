/*
 * Paints a two-colour background under the buttons of a QToolBar and keeps the palette's Window
 * colour at the mix of both colours. The colour setters rewrite that palette entry and Color reads
 * it back, so the mix is not stored separately. Switching the gradient changes only what
 * paintEvent draws.
 */
#include "framework/VitActionToolBar.h"

#include <QActionEvent>
#include <QPainter>
#include <QToolButton>

#include "framework/VitComps.h"
#include "platform/qt/Canvas.h"

TVitActionToolBar::TVitActionToolBar(QWidget* Parent) : QToolBar(Parent) {
    // The parent's background shows through.
    setAutoFillBackground(false);
}

void TVitActionToolBar::SetGradient(bool Aan) {
    gradient_ = Aan;
    update();
}

void TVitActionToolBar::SetColorHigh(TColor K) {
    colorHigh_ = K;
    ZetEigenKleur();
}

void TVitActionToolBar::SetColorLow(TColor K) {
    colorLow_ = K;
    ZetEigenKleur();
}

void TVitActionToolBar::ZetEigenKleur() {
    QPalette P = palette();
    P.setColor(QPalette::Window, vq::toQColor(MengKleuren(vq::resolveColor(colorHigh_), vq::resolveColor(colorLow_))));
    setPalette(P);
    update();
}

TColor TVitActionToolBar::Color() const { return vq::fromQColor(palette().color(QPalette::Window)); }

void TVitActionToolBar::actionEvent(QActionEvent* E) {
    // The base call comes first: widgetForAction finds the button only once QToolBar has made it
    // for the added action.
    QToolBar::actionEvent(E);
    if (E->type() != QEvent::ActionAdded) return;
    // Every action control on the bar is transparent: the bar's background shows behind it.
    if (auto* Knop = qobject_cast<QToolButton*>(widgetForAction(E->action()))) {
        Knop->setAutoRaise(true);
        Knop->setAutoFillBackground(false);
    }
}

void TVitActionToolBar::paintEvent(QPaintEvent* E) {
    QToolBar::paintEvent(E);
    if (!gradient_) return;
    QPainter P(this);
    vq::Canvas C(P);
    TekenVerticaleGradient(C, vq::Rect::fromQRect(rect()), colorHigh_, colorLow_);
}
