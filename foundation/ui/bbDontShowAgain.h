#pragma once
// A message with a box to stop showing it: a checked box stores 1 under the caller's section and key in
// the local settings when the dialog closes by either button.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class TfrmNietMeerTonen : public vq::Form {
public:
    explicit TfrmNietMeerTonen(QWidget* Eigenaar = nullptr);
    QLabel* VitEtiket1;
    QCheckBox* cbxMeldingWeergeven;
    QPushButton* btnOK;
    QPushButton* btnAnnuleren;
    rt::AnsiString IniSectie;
    rt::AnsiString IniSleutel;
    rt::StringList Melding;

protected:
    void doShow() override;
    bool closeQuery() override;
};

// The running dialog while showModal runs, nullptr otherwise.
TfrmNietMeerTonen* frmNietMeerTonen();
