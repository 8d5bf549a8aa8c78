#pragma once
// The small choice dialog: one text picked from a drop-down list. The caller sets the caption, the title and
// the explanation, adds the choices to Keuzes, may preselect one (ZetKeuze), runs it modally and reads the
// selected index after OK: below 0 nothing was chosen.
#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class QComboBox;
class QPushButton;
class TNewLabel;

class TdlgComboKeuze : public vq::Form {
public:
    explicit TdlgComboKeuze(QWidget* Parent = nullptr);

    TNewLabel* eeToelichting = nullptr;
    TNewLabel* LTitel = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* bbAnnuleren = nullptr;
    QPushButton* bbOK = nullptr;
    // The choices; compared without regard to case.
    rt::StringList Keuzes;

    void SetTitel(const rt::AnsiString& Tekst);
    // The label sizes itself to the text; the dialog grows or shrinks by as much.
    void SetToelichting(const rt::AnsiString& Tekst);
    // Fills the list from the choices and selects the one equal to Tekst ignoring case (none when none is).
    void ZetKeuze(const rt::AnsiString& Tekst);
    // The choice at the selected index; Tekst stays as it is when nothing is selected.
    void GeefKeuze(rt::AnsiString& Tekst) const;
    int GekozenIndex() const;

protected:
    void doShow() override;

private:
    void VulLijst();
    bool LijstGevuld = false;
};
