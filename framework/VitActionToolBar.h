#pragma once
// The main window's action tool bar, with an optional vertical colour gradient behind its buttons. Its
// own colour is the average of the gradient's two colours; its buttons are transparent.
#include <QToolBar>

#include "foundation/VitUtils.h"

class TVitActionToolBar : public QToolBar {
public:
    explicit TVitActionToolBar(QWidget* Parent = nullptr);

    bool Gradient() const { return gradient_; }
    void SetGradient(bool Aan);
    TColor ColorHigh() const { return colorHigh_; }
    void SetColorHigh(TColor K);
    TColor ColorLow() const { return colorLow_; }
    void SetColorLow(TColor K);
    TColor Color() const;

protected:
    void actionEvent(QActionEvent* E) override;
    void paintEvent(QPaintEvent* E) override;

private:
    void ZetEigenKleur();
    bool gradient_ = false;
    TColor colorHigh_ = 0xC0C0C0;
    TColor colorLow_ = 0x808080;
};
