#pragma once
// The print engine's canvas over the platform canvas: black text on a solid grey or white background,
// filled rectangles and horizontal lines, in the device's pixels.
#include <QFont>
#include <QFontMetrics>
#include <memory>
#include <optional>

#include "platform/qt/Canvas.h"
#include "print/AfdrukApparaten.h"

class QPainter;
class QPaintDevice;

class TQtAfdrukCanvas : public TAfdrukCanvas {
public:
    // Paints through the device's painter, which the caller keeps.
    explicit TQtAfdrukCanvas(QPainter& Painter);
    // Paints on the device with a painter of its own.
    explicit TQtAfdrukCanvas(QPaintDevice* Apparaat);

    void ZetLettertype(const TLettertype& Lettertype) override;
    int TekstBreedte(const rt::AnsiString& Tekst) override;
    int TekstHoogte(const rt::AnsiString& Tekst) override;
    bool TekstMaten(int& Hoogte, int& Leading) override;
    void TekstUit(int X, int Y, const rt::AnsiString& Tekst, int Grijs) override;
    void VulRechthoek(int Links, int Boven, int Rechts, int Onder, int Grijs) override;
    void Lijn(int X1, int Y, int X2, int Breedte) override;
    void Wis() override;

private:
    void Begin();
    vq::Canvas canvas_;
    // The engine is the only one drawing on this painter: the font and the black pen stay set on it,
    // and the metrics are measured once per font.
    QFont font_;
    std::optional<QFontMetrics> maten_;
};

// A canvas that only measures, at the resolution given.
std::unique_ptr<TAfdrukCanvas> MaakQtMeetCanvas(int Ppi);
