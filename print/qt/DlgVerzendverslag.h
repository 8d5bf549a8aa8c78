#pragma once
// The report-settings dialog "Rapportageinstellingen": which parts make up the open return's send report,
// its file format, the client's address in its header, the detail the report and the tax computation
// print per person, and the office's layout of the commercial annual report. The return's still-empty
// choices are filled from the office's defaults when it opens; two buttons copy between the return and the
// office's defaults.
#include "framework/VitForms.h"

class QPushButton;
class TNewLabel;
class TVitCheckBox;
class TVitRadioGroup;

class Tdlgverzendverslag : public TVitDlgForm {
public:
    explicit Tdlgverzendverslag(QWidget* Parent = nullptr);

    TVitRadioGroup* ergBiljet = nullptr;
    TVitRadioGroup* ergRapport = nullptr;
    TVitRadioGroup* ergJaarstukken = nullptr;
    TVitRadioGroup* ergAanslagBerekening = nullptr;
    TVitRadioGroup* ergBestandsformaat = nullptr;
    TNewLabel* LBestandsformaat = nullptr;
    TNewLabel* LnoPdf = nullptr;
    TVitRadioGroup* ErgAdresInHeader = nullptr;
    TNewLabel* LGeenBiljet = nullptr;
    TNewLabel* LAangever = nullptr;
    TNewLabel* LPartner = nullptr;
    TVitRadioGroup* ERGPrintJR = nullptr;
    TVitRadioGroup* ergPRintJRE = nullptr;
    TVitRadioGroup* ERgPrintRR = nullptr;
    TVitRadioGroup* ergPrintrrE = nullptr;
    TVitRadioGroup* ErgAfdrukInvest = nullptr;
    TVitRadioGroup* ergAfdrukInvestE = nullptr;
    TVitRadioGroup* ErgNultoerekening = nullptr;
    TVitRadioGroup* ERgAfdrukzvw = nullptr;
    TVitRadioGroup* ERgAfdrukZvwE = nullptr;
    TVitRadioGroup* ERgAfdrukzorg = nullptr;
    TVitCheckBox* CbxMetvoorblad = nullptr;
    TVitCheckBox* CbxMetFor = nullptr;
    TVitCheckBox* CbxMetSpecs = nullptr;
    TVitCheckBox* CkBxBtw = nullptr;
    TVitRadioGroup* ErgTypeAfdruk = nullptr;
    QPushButton* btnInstellen = nullptr;
    QPushButton* btnStandaardwaarden = nullptr;
    QPushButton* bbTerug = nullptr;
    QPushButton* bbHelp = nullptr;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void ToonToestand() override;
    void ZetHelpOnderwerp() override;

private:
    void GebruikAlsStandaard();
    void VervangDoorStandaard();
};
