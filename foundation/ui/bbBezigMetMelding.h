#pragma once
// The busy window: a one-line message shown while a long operation runs.
#include <QLabel>

#include "platform/qt/Form.h"

class TfrmBezigMet : public vq::Form {
public:
    explicit TfrmBezigMet(QWidget* Eigenaar = nullptr);
    QLabel* LMelding;
    // Sets the message and widens (or narrows) the window by the label's growth.
    void ZetMelding(const QString& Tekst);
};

// The window while it exists, nullptr otherwise.
TfrmBezigMet* frmBezigMet();
// The Qt side of ToonBezigMet and SluitBezigMet.
void ToonBezigMetVenster(const QString& Tekst);
void SluitBezigMetVenster();
