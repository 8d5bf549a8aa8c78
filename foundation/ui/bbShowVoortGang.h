#pragma once
// The progress window: a message, a progress bar and an optional stop button; registered as the
// foundation's busy and progress windows.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

#include "foundation/VoortgangVensters.h"
#include "platform/qt/Form.h"

class TfrmShowVoortGang : public vq::Form {
public:
    explicit TfrmShowVoortGang(QWidget* Eigenaar = nullptr);
    QLabel* LMelding;
    QProgressBar* ProgressBar1;
    QPushButton* bbStop;
    std::function<void()> StopHandler;
    // Work waits on the window (InitWachtVoortgang): closing it asks the work to stop, as the stop button does,
    // and the work closes it when it ends.
    bool Wacht = false;
    bool closeQuery() override;
};

// The window while it exists, nullptr otherwise.
TfrmShowVoortGang* frmShowVoortGang();

// Registers the Qt windows with the foundation's ToonBezigMet, InitVoortgang and the others.
void RegistreerQtVoortgangVensters();
