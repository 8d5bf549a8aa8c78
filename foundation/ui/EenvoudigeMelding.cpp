/*
 * Installs a presenter that translates a message's type and buttons into those of the platform's
 * message box and returns the box's answer as the result.
 */
#include "foundation/ui/EenvoudigeMelding.h"

#include "foundation/Meldingen.h"
#include "platform/qt/MessageBox.h"

void RegistreerEenvoudigeMelding() {
    ZetMeldingPresenter([](const AnsiString& Tekst, TMsgDlgType DlgType, TMsgDlgButtons Knoppen, Int32) -> Int32 {
        // A type outside the four below keeps this plain kind.
        vq::MessageKind Soort = vq::MessageKind::Custom;
        switch (DlgType) {
            case mtWarning: Soort = vq::MessageKind::Warning; break;
            case mtError: Soort = vq::MessageKind::Error; break;
            case mtInformation: Soort = vq::MessageKind::Information; break;
            case mtConfirmation: Soort = vq::MessageKind::Confirmation; break;
            default: break;
        }
        // The two button sets are separate types, so each flag is carried over by itself: mbYes
        // with mbNo becomes Yes with No. A flag not listed here is dropped.
        unsigned Set = 0;
        if (Knoppen & mbYes) Set |= vq::buttons::Yes;
        if (Knoppen & mbNo) Set |= vq::buttons::No;
        if (Knoppen & mbOK) Set |= vq::buttons::Ok;
        if (Knoppen & mbCancel) Set |= vq::buttons::Cancel;
        if (Knoppen & mbAbort) Set |= vq::buttons::Abort;
        if (Knoppen & mbRetry) Set |= vq::buttons::Retry;
        if (Knoppen & mbIgnore) Set |= vq::buttons::Ignore;
        return vq::showMessageBox(Tekst, Soort, Set);
    });
}
