#pragma once
// The merge-print choice "Afdruk samenvoegen": whose return's data the letter templates are merged with.
// Started by class name with a TSamenvoegKeuze, which carries the choice back before the dialog closes (the
// runner destroys the dialog before its caller reads the choice).
#include "framework/VitForms.h"

class QPushButton;
class TVitRadioGroup;
struct TSamenvoegKeuze;

class TfrmAfdrukSamenvoegen : public TVitDlgForm {
public:
    explicit TfrmAfdrukSamenvoegen(QWidget* Parent = nullptr);

    // 0 the filer, 1 the partner.
    TVitRadioGroup* rgAangOfEcht = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbAnnuleren = nullptr;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void VerwerkWijziging() override {}

private:
    void bbOKClick();
    TSamenvoegKeuze* keuze_ = nullptr;
};
