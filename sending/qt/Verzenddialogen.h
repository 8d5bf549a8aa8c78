#pragma once
// The dialogs of sending. TdlgVerzendInstellingen ("Instellingen voor verzenden") edits the office's sending
// defaults on its own copy: what the send report holds and in which format and language, the client's
// approval, the lock after making the send files and how returns are filed. The send-report folder it
// changes is written at once; the rest only by OK, and only when the dialog may close.
#include "framework/VitForms.h"
#include "sending/Verzendinstellingen.h"

class QPushButton;
class TNewLabel;
class TVitCheckBox;
class TVitRadioGroup;

class TdlgVerzendInstellingen : public TVitDlgForm {
public:
    explicit TdlgVerzendInstellingen(QWidget* Parent = nullptr);

    TNewLabel* LKop = nullptr;
    TNewLabel* LVerzendverslagMap = nullptr;
    QPushButton* btnVerzendverslagMap = nullptr;
    TVitRadioGroup* ergAanslag = nullptr;
    TVitRadioGroup* ergBestandsformaat = nullptr;
    TVitCheckBox* cbxMaakVerzendverslag = nullptr;
    TVitCheckBox* cbxAlleenDatabase = nullptr;
    TVitRadioGroup* ergWachtOpAkkoord = nullptr;
    TVitRadioGroup* ergHoeAkkoordKlant = nullptr;
    TVitCheckBox* cbxVergrendelen = nullptr;
    TVitRadioGroup* ergHoeInzenden = nullptr;
    TVitRadioGroup* ergHoeElektronisch = nullptr;
    TNewLabel* LWebKop = nullptr;
    TNewLabel* LWebMap = nullptr;
    QPushButton* btnWebMap = nullptr;
    TVitCheckBox* cbxStatusWaarschuwingen = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbAnnuleren = nullptr;
    QPushButton* bbHelp = nullptr;

    // The dialog's copy, the assessment language letter ("n", "e", "d", "g") and the send-report folder.
    TVerzendInstellingen Instellingen;
    AnsiString Aanslagtaal = "g";
    AnsiString VerzendverslagMap;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void ToonToestand() override;
    void ZetHelpOnderwerp() override;
    void VerwerkWijziging() override;

protected:
    bool closeQuery() override;

private:
    // Whether the combination "Altijd" without a send report stands; warns when it does.
    bool MagSluiten();
    void bbOKClick();
    void WijzigVerzendverslagMap();
    void WijzigWebMap();
    bool geopend_ = false;
};
