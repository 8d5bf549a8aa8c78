#pragma once
// The pick dialog: one of a list of texts, chosen with radio buttons.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class TfrmMaakKeuze : public vq::Form {
public:
    explicit TfrmMaakKeuze(QWidget* Eigenaar = nullptr);
    QLabel* VitEtiket1;
    QGroupBox* RadioGroup1;
    QButtonGroup* Knoppen;
    QPushButton* bbOk;
    QPushButton* bbAnnuleren;
    // The checked item, -1 when none.
    int ItemIndex() const;
    void ZetItems(const rt::StringList& Items, const QString& Titel);
};

// The running dialog, nullptr when none runs.
TfrmMaakKeuze* frmMaakKeuze();

// Keuzes: the items separated by carriage returns. The chosen index, -1 when nothing was chosen.
int MaakKeuze(const rt::AnsiString& Toelichting, const rt::AnsiString& Titel, const rt::AnsiString& Keuzes,
              bool ZonderAnnuleren);
// The chosen index with Gekozen its text; -1 leaves Gekozen alone. Voorkeuze -1 preselects nothing.
int KiesUitLijst(const rt::AnsiString& Toelichting, const rt::AnsiString& Titel, const rt::StringList& Lijst,
                 bool ZonderAnnuleren, int Voorkeuze, rt::AnsiString& Gekozen);

// Registers KiesUitLijst as the foundation's pick dialog.
void RegistreerKiesUitLijst();
