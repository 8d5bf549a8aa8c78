#pragma once
// Small helpers shared by the main form's units (not part of its interface).
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/rt/Cp1252.h"

namespace vitforms {

// The autosave's interval: five minutes.
inline constexpr int OpslaanInterval = 300000;

// The autosave timer is off while an operation shows a dialog or writes; every way out gives it its
// previous state back. The countdown goes on from where it stood, so that a user who keeps saving or
// opening dialogs still gets the autosave: one that fell due meanwhile follows at once. The timer's
// handler sets the interval back to five minutes at the next tick.
class TOpslaanTimerUit {
public:
    explicit TOpslaanTimerUit(QTimer* Timer) : timer_(Timer), aan_(Timer && Timer->isActive()) {
        if (!timer_) return;
        if (aan_) tijd_ = QDeadlineTimer(std::max(0, timer_->remainingTime()));
        timer_->stop();
    }
    ~TOpslaanTimerUit() {
        if (timer_ && aan_) timer_->start(static_cast<int>(std::max<qint64>(0, tijd_.remainingTime())));
    }
    TOpslaanTimerUit(const TOpslaanTimerUit&) = delete;
    TOpslaanTimerUit& operator=(const TOpslaanTimerUit&) = delete;

private:
    QPointer<QTimer> timer_;
    bool aan_;
    QDeadlineTimer tijd_;
};

// Screen names, page names and marks are short texts of at most 255 characters.
inline rt::AnsiString Kort(const rt::AnsiString& Tekst) { return Tekst.size() > 255 ? Tekst.substr(0, 255) : Tekst; }

// A switch of the command line is a whole parameter, in either case: a path such as "/home/sjaak/x" is
// never one.
inline bool IsSchakelaar(const rt::AnsiString& Parameter, const char* Schakelaar) {
    return rt::sameText(rt::trim(Parameter), Schakelaar);
}

}  // namespace vitforms
