#pragma once
// An arrow, straight or bent, pointing from one field to another. Painted on its parent without a window of
// its own: it stays behind the windowed controls and lets the mouse through.
#include <QWidget>
#include <cstdint>

#include "foundation/VitUtils.h"
#include "platform/rt/Checked.h"

using rt::Int32;

enum TArrowStyle : std::uint8_t {
    arDownRight,
    arDownLeft,
    arLeft,
    arRight,
    arUp,
    arDown,
    arUpRight,
    arUpLeft,
    arLeftDown,
    arRightDown,
    arLeftUp,
    arRightUp
};

class TVitArrow : public QWidget {
public:
    explicit TVitArrow(QWidget* Parent = nullptr);

    TArrowStyle ArrowStyle() const { return style_; }
    void SetArrowStyle(TArrowStyle S);
    // The pen width of the shaft, at least 2.
    Int32 LineSize() const { return lineSize_; }
    void SetLineSize(Int32 N);
    // Half the side of the square that holds the head, at least twice the line size; 0 or less is ignored.
    Int32 HeadSize() const { return headSize_; }
    void SetHeadSize(Int32 N);
    TColor LineColor() const { return lineColor_; }
    void SetLineColor(TColor C);
    Int32 Eind() const { return x() + width(); }
    void SetEind(Int32 X) { move(X - width(), y()); }
    bool BestFit() const { return false; }
    // Writing fits the size to the style: at least twice the head size each way, a straight arrow exactly
    // that across.
    void SetBestFit(bool) { Pas(); }

protected:
    bool event(QEvent* E) override;
    void paintEvent(QPaintEvent* E) override;

private:
    void Pas();
    TArrowStyle style_ = arRight;
    Int32 lineSize_ = 2;
    Int32 headSize_ = 4;
    TColor lineColor_ = 0;
};
