#pragma once
// What the main form tells the information bar: its ordinary message and its special text. The
// information bar control implements this; the main form keeps the bar it found in BouwVit and reaches it
// only through these calls.
#include <QWidget>

#include "platform/rt/Cp1252.h"

class IInfoBalk {
public:
    virtual ~IInfoBalk() = default;
    virtual void ZetMelding(const rt::AnsiString& Tekst) = 0;
    virtual void ZetSpeciaal(const rt::AnsiString& Tekst) = 0;
};

// The main form's information bar as the interface above; none while the window has no bar.
inline IInfoBalk* AlsInfoBalk(QWidget* InfoBalk) { return dynamic_cast<IInfoBalk*>(InfoBalk); }
