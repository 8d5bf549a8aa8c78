/*
 * Scrolls a label's lines by moving one offset: SetScrolling measures the text and starts a timer,
 * and each tick has Stap raise the offset and repaint.
 */
#include "framework/Vitkrediet.h"

#include <QTimer>
#include <algorithm>

#include "platform/qt/Application.h"

TVitKrediet::TVitKrediet(QWidget* Parent) : TVitCustomEtiket(Parent) {
    SetTransparent(false);
    SetAutoSize(false);
}

TVitKrediet::~TVitKrediet() { delete timer_; }

Int32 TVitKrediet::Interval() const { return 500 / scrollSpeed_; }

void TVitKrediet::SetScrollSpeed(Int32 N) {
    // The clamp keeps the divisor in Interval above zero and its result at 1 ms or more: speed 10
    // gives 50 ms, 300 gives 1 ms.
    scrollSpeed_ = std::clamp<Int32>(N, 1, 500);
    if (timer_) timer_->setInterval(Interval());
}

void TVitKrediet::SetScrolling(bool Aan) {
    scrolling_ = Aan;
    if (Aan) {
        if (!timer_) {
            timer_ = new QTimer(this);  // the label holds it
            QObject::connect(timer_, &QTimer::timeout, this, [this] { Stap(); });
        }
        const Int32 N = Lines().count();
        lengte_ = N * RegelHoogte() + std::max<Int32>(N - 1, 0) * LineSpacing();
        offset_ = -height();
        timer_->start(Interval());
    } else {
        delete timer_;
        update();
    }
}

void TVitKrediet::Stap() {
    const bool Liep = timer_ && timer_->isActive();
    if (Liep) timer_->stop();
    vq::guarded([this] {
        ++offset_;
        if (offset_ > lengte_) offset_ = -height();
        update();
    });
    // The QPointer reads null once the timer is deleted, so a step that ended the scrolling does
    // not restart it.
    if (Liep && timer_) timer_->start(Interval());
}
