#pragma once
// "Afdrukken van": what the series print of the file window prints for every selected return: up to four
// standard print parts, letter texts merged with each return, and the date and place that sign the concept
// return form. It prints nothing itself; the caller reads the choices after "Start printen".
#include <set>
#include <vector>

#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TNewLabel;

class TdlgSerieAfdruk : public vq::Form {
public:
    explicit TdlgSerieAfdruk(QWidget* Parent = nullptr);

    QCheckBox* cbConceptAangifte = nullptr;
    QCheckBox* cbSpecificaties = nullptr;
    QCheckBox* cbRapport = nullptr;
    QCheckBox* cbAanslagen = nullptr;
    TNewLabel* LOndertekening = nullptr;
    TNewLabel* LDatum = nullptr;
    TNewLabel* LPlaats = nullptr;
    QLineEdit* eDatum = nullptr;
    QLineEdit* ePlaats = nullptr;
    TNewLabel* LTeksten = nullptr;
    QListWidget* lbTeksten = nullptr;
    QPushButton* bbSelecteerTeksten = nullptr;
    QPushButton* bbStartPrinten = nullptr;
    QPushButton* bbAnnuleren = nullptr;
    QPushButton* bbHelp = nullptr;

    // What the caller reads after OK: the print parts (4, 5, 8, 9) and the letter files, full paths.
    std::set<int> Afdrukonderdelen;
    std::vector<rt::AnsiString> Teksten;
    // The signing date and place as the edits hold them.
    rt::AnsiString Datum() const;
    rt::AnsiString Plaats() const;

    // The dialog's steps when it becomes active: the print settings read, the parts emptied, today's date
    // and the stored place.
    void Activeer();
    void SelecteerTeksten();
    void StartPrinten();

protected:
    void doShow() override;

private:
    void ConceptGewijzigd();
};
