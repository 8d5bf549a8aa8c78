#pragma once
// Small helpers shared by the main form's units (not part of its interface).
#include <QPointer>
#include <QTimer>

#include "platform/rt/Cp1252.h"

namespace vitforms {

// The autosave timer is off while an operation shows a dialog or writes; every way out gives it its
// previous state back.
class TOpslaanTimerUit {
public:
    explicit TOpslaanTimerUit(QTimer* Timer) : timer_(Timer), aan_(Timer && Timer->isActive()) {
        if (timer_) timer_->stop();
    }
    ~TOpslaanTimerUit() {
        if (timer_ && aan_) timer_->start();
    }
    TOpslaanTimerUit(const TOpslaanTimerUit&) = delete;
    TOpslaanTimerUit& operator=(const TOpslaanTimerUit&) = delete;

private:
    QPointer<QTimer> timer_;
    bool aan_;
};

// Screen names, page names and marks are short texts of at most 255 characters.
inline rt::AnsiString Kort(const rt::AnsiString& Tekst) { return Tekst.size() > 255 ? Tekst.substr(0, 255) : Tekst; }

// A switch of the command line is a whole parameter, in either case: a path such as "/home/sjaak/x" is
// never one.
inline bool IsSchakelaar(const rt::AnsiString& Parameter, const char* Schakelaar) {
    return rt::sameText(rt::trim(Parameter), Schakelaar);
}

}  // namespace vitforms
