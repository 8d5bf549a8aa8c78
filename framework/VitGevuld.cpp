/*
 * Paints one of two pictures depending on a flag and reports a completed left click through
 * OnClick. LaadPlaatjes keeps both pictures of the current mode, so paintEvent only picks one; a
 * change of the flag needs no reload, while SetMode fetches a new pair before it repaints.
 */
#include "framework/VitGevuld.h"

#include <QMouseEvent>
#include <QPainter>

#include "framework/VitImages.h"

namespace {

struct Namen {
    const char* Gevuld;
    const char* Leeg;
};
// Indexed directly by TGevuldMode, so the rows must stay in the enum's order: gmLED is 1 and gives
// LED_ON and LED_OFF.
constexpr Namen PlaatjesVan[] = {{"FILLED", "EMPTY"}, {"LED_ON", "LED_OFF"}, {"BALLGREEN", "BALLRED"}};

}  // namespace

TVitGevuld::TVitGevuld(QWidget* Parent) : QWidget(Parent) {
    // Fixed: neither a layout nor a size asked for by a screen's table changes it.
    setFixedSize(16, 16);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // No background of its own: the picture's transparent parts show the page behind it.
    setAutoFillBackground(false);
    LaadPlaatjes();
}

const char* TVitGevuld::GevuldNaam(TGevuldMode M) { return PlaatjesVan[M].Gevuld; }
const char* TVitGevuld::LeegNaam(TGevuldMode M) { return PlaatjesVan[M].Leeg; }

void TVitGevuld::SetGevuld(bool Waarde) {
    if (Waarde == gevuld_) return;
    gevuld_ = Waarde;
    update();
}

void TVitGevuld::SetMode(TGevuldMode Waarde) {
    mode_ = Waarde;
    LaadPlaatjes();
    update();
}

void TVitGevuld::LaadPlaatjes() {
    MaakVitImages();
    gevuldBeeld_ = dmVitImages->Bitmap(GevuldNaam(mode_));
    leegBeeld_ = dmVitImages->Bitmap(LeegNaam(mode_));
}

void TVitGevuld::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.drawPixmap(0, 0, Plaatje(gevuld_));
}

void TVitGevuld::mousePressEvent(QMouseEvent* E) {
    if (E->button() == Qt::LeftButton) ingedrukt_ = true;
    E->accept();
}

void TVitGevuld::mouseReleaseEvent(QMouseEvent* E) {
    if (E->button() != Qt::LeftButton) return;
    // Dragging off before letting go cancels the click.
    const bool Klik = ingedrukt_ && rect().contains(E->position().toPoint());
    ingedrukt_ = false;
    if (Klik && OnClick) OnClick(*this);
}
