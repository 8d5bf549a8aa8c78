#pragma once
// A multi-line label whose text scrolls upwards in a loop (the credits of the about box).
#include <QPointer>

#include "framework/VitEtiket.h"

class QTimer;

class TVitKrediet : public TVitCustomEtiket {
public:
    explicit TVitKrediet(QWidget* Parent = nullptr);
    ~TVitKrediet() override;

    // 1..500; the timer ticks every 500 div ScrollSpeed milliseconds.
    Int32 ScrollSpeed() const { return scrollSpeed_; }
    void SetScrollSpeed(Int32 N);
    bool Scrolling() const { return scrolling_; }
    // On: the text enters from below the label; off: the timer goes.
    void SetScrolling(bool Aan);

    Int32 ScrollOffset() const { return offset_; }
    Int32 ScrollLengte() const { return lengte_; }
    Int32 Interval() const;
    // One step of the timer: one pixel further, back below the label after the last line.
    void Stap();

protected:
    Int32 Verschuiving() const override { return offset_; }

private:
    QPointer<QTimer> timer_;
    Int32 lengte_ = 0;
    Int32 offset_ = 0;
    Int32 scrollSpeed_ = 10;
    bool scrolling_ = false;
};
