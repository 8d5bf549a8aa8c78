#pragma once
// A plain coloured surface behind a group of controls. Painted on its parent without a window of its own:
// it lies behind every other control of its parent (also the labels and lines made before it) and lets the
// mouse through.
#include <QWidget>

#include "foundation/VitUtils.h"

class TVitVlak : public QWidget {
public:
    explicit TVitVlak(QWidget* Parent = nullptr);

    // The surface takes the colour scheme's surface colour.
    bool AutoColor() const { return autoColor_; }
    void SetAutoColor(bool Aan);
    TColor Color() const { return color_; }
    void SetColor(TColor C);

protected:
    bool event(QEvent* E) override;
    void paintEvent(QPaintEvent* E) override;

private:
    bool autoColor_ = true;
    TColor color_ = 0xE0E0E0;
};
