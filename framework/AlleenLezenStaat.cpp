/*
 * Derives the control's enabled state from two flags: the setters change a flag and PasToe writes
 * the outcome.
 */
#include "framework/AlleenLezenStaat.h"

#include <QWidget>

void TAlleenLezenStaat::PasToe() {
    // setEnabled can call back into EnabledGewijzigd, which must not take this change for a new
    // wish.
    bezig_ = true;
    control_->setEnabled(!alleenLezen_ && gewenst_);
    bezig_ = false;
}

void TAlleenLezenStaat::ZetAlleenLezen(bool Staat) {
    if (negeer_) return;
    alleenLezen_ = Staat;
    PasToe();
}

void TAlleenLezenStaat::SetNegeerAlleenLezen(bool Waarde) {
    // Comes before negeer_ is set, or ZetAlleenLezen would return at once.
    if (Waarde) ZetAlleenLezen(false);
    negeer_ = Waarde;
}

void TAlleenLezenStaat::SetEnabled(bool Aan) {
    if (alleenLezen_) return;
    gewenst_ = Aan;
    PasToe();
}

void TAlleenLezenStaat::EnabledGewijzigd() {
    if (bezig_) return;
    // Only the control's own switch counts; a disabled parent leaves the wanted state alone.
    const bool EigenAan = !control_->testAttribute(Qt::WA_ForceDisabled);
    if (alleenLezen_) {
        if (EigenAan) PasToe();
        return;
    }
    gewenst_ = EigenAan;
}
