#pragma once
// The preview image: a picture of one page at the screen's resolution, placed inside the preview
// window at the page's offsets. The preview form shows Beeld(); the engine draws on Canvas().
#include <QImage>
#include <memory>

#include "print/AfdrukApparaten.h"

class QPainter;
class TQtAfdrukCanvas;

class TQtSchermBeeld : public TSchermBeeld {
public:
    TQtSchermBeeld();
    ~TQtSchermBeeld() override;

    void Plaats(int X, int Y, int Breedte, int Hoogte) override;
    TAfdrukCanvas& Canvas() override;

    // The picture as drawn so far (drawing resumes at the next Canvas()).
    const QImage& Beeld();
    int X() const { return x_; }
    int Y() const { return y_; }

private:
    void StopTekenen();
    QImage beeld_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TQtAfdrukCanvas> canvas_;
    int x_ = 0, y_ = 0;
};
