#pragma once
// The results window: lines of text with print and copy, sized to its lines within the monitor.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class TfrmResults : public vq::Form {
public:
    explicit TfrmResults(QWidget* Eigenaar = nullptr);
    QPlainTextEdit* mResults;
    QWidget* pOnder;
    QPushButton* bbOk;
    QPushButton* bbPrinten;
    QPushButton* bbKopieeren;
    // The lines shown (Windows-1252).
    rt::StringList Regels;
    // Fills the memo and sizes the window on the monitor with this work area.
    void Vul(const rt::StringList& Lijst, const rt::AnsiString& Kop1, const rt::AnsiString& Kop2, QRect Monitor);
};

// The running window, nullptr when none runs.
TfrmResults* frmResults();

void ToonResultaten(const rt::StringList& Lijst, const rt::AnsiString& Titel, const rt::AnsiString& Kop1,
                    const rt::AnsiString& Kop2);
void ToonResultaat(const rt::StringList& Lijst, const rt::AnsiString& Titel);
void ToonBestandResultaat(const rt::AnsiString& Bestand, const rt::AnsiString& Titel);
