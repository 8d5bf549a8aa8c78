/*
 * Draws the print engine's text, grey areas and lines with a Qt painter, and measures text for it.
 * ZetLettertype sets the font on the canvas and the painter and renews the metrics that the text
 * methods rely on. The measuring variant paints on a one-pixel image that merely supplies a
 * resolution.
 */
#include "print/qt/QtAfdrukCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/qt/Printer.h"
#include "platform/qt/Tekst.h"

namespace {

// Equal channels make the byte order irrelevant: 200 gives 0xC8C8C8, and 300 is first limited to
// 255.
vq::TColor Grijs(int g) {
    const auto c = static_cast<vq::TColor>(std::clamp(g, 0, 255));
    return c | c << 8 | c << 16;
}

QImage MeetBeeld(int Ppi) {
    QImage beeld(1, 1, QImage::Format_RGB32);
    // Qt wants dots per metre: 96 / 0.0254 is 3779.5, rounded to 3780.
    const int dpm = static_cast<int>(Ppi / 0.0254 + 0.5);
    beeld.setDotsPerMeterX(dpm);
    beeld.setDotsPerMeterY(dpm);
    return beeld;
}

// The image is a member that is made before the canvas painting on it.
struct Meetbeeld {
    QImage beeld;
};

class TQtMeetCanvas : private Meetbeeld, public TQtAfdrukCanvas {
public:
    explicit TQtMeetCanvas(int Ppi) : Meetbeeld{MeetBeeld(Ppi)}, TQtAfdrukCanvas(&beeld) {}
};

}  // namespace

TQtAfdrukCanvas::TQtAfdrukCanvas(QPainter& Painter) : canvas_(Painter) { Begin(); }
TQtAfdrukCanvas::TQtAfdrukCanvas(QPaintDevice* Apparaat) : canvas_(Apparaat) { Begin(); }

// Sets a default font at once, so that maten_ has a value before the first measurement.
void TQtAfdrukCanvas::Begin() {
    canvas_.painter().setPen(QColor(Qt::black));
    ZetLettertype(TLettertype{});
}

void TQtAfdrukCanvas::ZetLettertype(const TLettertype& L) {
    font_ = vq::printer::font(L.Naam, L.Grootte, L.Vet, L.Cursief, L.Onderstreept);
    canvas_.setFont(font_);
    canvas_.painter().setFont(font_);
    // Measured against the painter's device, so widths come out in its pixels.
    maten_.emplace(font_, canvas_.painter().device());
}

int TQtAfdrukCanvas::TekstBreedte(const rt::AnsiString& Tekst) { return maten_->horizontalAdvance(vq::qs(Tekst)); }

int TQtAfdrukCanvas::TekstHoogte(const rt::AnsiString&) { return maten_->height(); }

bool TQtAfdrukCanvas::TekstMaten(int& Hoogte, int& Leading) {
    Hoogte = maten_->height();
    Leading = std::max(0, maten_->leading());
    return true;
}

void TQtAfdrukCanvas::TekstUit(int X, int Y, const rt::AnsiString& Tekst, int G) {
    const QString tekst = vq::qs(Tekst);
    // The page is white: only a grey background is painted behind the text.
    if (G < 255) canvas_.painter().fillRect(QRect(X, Y, maten_->horizontalAdvance(tekst), maten_->height()), QColor(G, G, G));
    // Y is the top of the text, while drawText expects the baseline; the ascent bridges the two.
    canvas_.painter().drawText(QPoint(X, Y + maten_->ascent()), tekst);
}

void TQtAfdrukCanvas::VulRechthoek(int Links, int Boven, int Rechts, int Onder, int G) {
    canvas_.setBrushColor(Grijs(G));
    canvas_.fillRect({Links, Boven, Rechts, Onder});
}

void TQtAfdrukCanvas::Lijn(int X1, int Y, int X2, int Breedte) {
    canvas_.setPenColor(vq::cl::Black);
    canvas_.setPenStyle(vq::PenStyle::Solid);
    canvas_.setPenWidth(Breedte);
    canvas_.moveTo(X1, Y);
    canvas_.lineTo(X2, Y);
}

void TQtAfdrukCanvas::Wis() {
    QPaintDevice* apparaat = canvas_.painter().device();
    if (!apparaat) return;
    canvas_.setBrushColor(vq::cl::White);
    canvas_.fillRect({0, 0, apparaat->width(), apparaat->height()});
}

// A resolution of zero or less falls back to 96.
std::unique_ptr<TAfdrukCanvas> MaakQtMeetCanvas(int Ppi) { return std::make_unique<TQtMeetCanvas>(Ppi > 0 ? Ppi : 96); }
