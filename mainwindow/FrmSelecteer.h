#pragma once
// The generic choice dialog "Selecteer": a radio group of choices with an optional explanation above it,
// OK, Help (only with a help topic) and Cancel (only when allowed). Started through the main form's
// DoeModaleDialoog with a TfrmSelecteerRec, which carries the choice back.
#include "framework/VitForms.h"

class QPushButton;
class TNewLabel;
class TVitRadioGroup;

struct TfrmSelecteerRec {
    AnsiString Items;         // the choices, one per line
    Int32 ItemIndex = 0;      // in: preselected; out: the choice made
    AnsiString Caption;       // empty keeps "Selecteer"
    AnsiString GroepCaption;
    AnsiString Toelichting;   // empty hides it
    AnsiString HelpOnderwerp; // empty hides Help
    bool CancelToegestaan = false;
    Int32 Breedte = 0;        // 0 keeps the design width
};

class TfrmSelecteer : public TVitDlgForm {
public:
    explicit TfrmSelecteer(QWidget* Parent = nullptr);

    TNewLabel* eeToelichting = nullptr;
    TVitRadioGroup* radioGroup = nullptr;
    TNewLabel* lbGroep = nullptr;  // the group's caption
    QPushButton* bbOk = nullptr;
    QPushButton* bbHelp = nullptr;
    QPushButton* bbCancel = nullptr;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void ZetHelpOnderwerp() override;
    void VerwerkWijziging() override {}
    void bbOkClick();

protected:
    bool closeQuery() override;

private:
    TfrmSelecteerRec* rec_ = nullptr;
};

// Runs the dialog on the record through the main form (without one, owned by the active window); the
// modal result.
int KiesMetSelecteer(TfrmSelecteerRec& Rec);
