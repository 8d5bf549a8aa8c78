#pragma once
// The results window: lines of text with print and copy, sized to its lines within the monitor; with column
// heads the lines stand in columns under them.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class TfrmResults : public vq::Form {
public:
    explicit TfrmResults(QWidget* Eigenaar = nullptr);
    QPlainTextEdit* mResults;
    // The lines in columns under the caller's column heads, in place of the memo when heads are given.
    QTreeWidget* lvResults;
    QWidget* pOnder;
    QPushButton* bbOk;
    QPushButton* bbPrinten;
    QPushButton* bbKopieeren;
    // The lines shown (Windows-1252), as printed and copied: the column heads first, when given, with the
    // columns lined up by spaces.
    rt::StringList Regels;
    // Fills the window and sizes it on the monitor with this work area. Under column heads a tab in an item
    // starts its next column (a head left empty is no column).
    void Vul(const rt::StringList& Lijst, const rt::AnsiString& Kop1, const rt::AnsiString& Kop2, QRect Monitor);
};

// The running window, nullptr when none runs.
TfrmResults* frmResults();

void ToonResultaten(const rt::StringList& Lijst, const rt::AnsiString& Titel, const rt::AnsiString& Kop1,
                    const rt::AnsiString& Kop2);
void ToonResultaat(const rt::StringList& Lijst, const rt::AnsiString& Titel);
void ToonBestandResultaat(const rt::AnsiString& Bestand, const rt::AnsiString& Titel);
