#pragma once
// The print settings dialog "Afdrukinstellingen": the controls bound to the fields of the settings record,
// font samples, the storage area of the settings file, and loading settings from another file. The record
// is written when the dialog closes and when the storage area changes.
#include "framework/VitForms.h"

class QWidget;
class TKolomGrid;
class TNewLabel;
class TVitBitBtn;
class TVitCheckBox;
class TVitComboBox;
class TVitRadioGroup;

class TfrmPrIns : public TVitDlgForm {
public:
    explicit TfrmPrIns(QWidget* Parent = nullptr);

    TVitCheckBox* cbWysiwyg = nullptr;
    TVitCheckBox* cbOpslaanInDb = nullptr;
    TVitComboBox* cmBxLettertype = nullptr;
    TKolomGrid* kgLinkerM = nullptr;
    TKolomGrid* kgBovenM = nullptr;
    TKolomGrid* kgOnderM = nullptr;
    TVitRadioGroup* ergLijnen = nullptr;
    TVitRadioGroup* ErgAfln = nullptr;
    TVitRadioGroup* ergRaster = nullptr;
    TVitRadioGroup* ergValuta = nullptr;
    TKolomGrid* kgStandaardGrootte = nullptr;
    TKolomGrid* kgKop1Grootte = nullptr;
    TKolomGrid* kgKop2Grootte = nullptr;
    TKolomGrid* kgSubKopGrootte = nullptr;
    TKolomGrid* kgPaginaKopGrootte = nullptr;
    TVitCheckBox *cbKop1Vet = nullptr, *cbKop2vet = nullptr, *cbSubKopVet = nullptr, *cbPaginaKopVet = nullptr;
    TVitCheckBox *cbKop1Cursief = nullptr, *cbKop2Cursief = nullptr, *cbSubKopCursief = nullptr,
                 *cbPaginaKopCursief = nullptr;
    TVitCheckBox *cbKop1Onderstreept = nullptr, *cbKop2Onderstreept = nullptr, *cbSubKopOnderstreept = nullptr,
                 *cbPaginakopOnderstreept = nullptr;
    TVitCheckBox* cbSubKopRechts = nullptr;
    TVitCheckBox* cbSubKopKapitaal = nullptr;
    TVitCheckBox* cbNulAfdruk = nullptr;
    TVitCheckBox* cbNihilPrint = nullptr;
    TVitCheckBox* cbKantNaam = nullptr;
    TKolomGrid* kgKopjeRappIB = nullptr;
    // The samples of the four heading fonts ("voorbeeld").
    TNewLabel *LVoorbeeldKop1 = nullptr, *LVoorbeeldKop2 = nullptr, *LVoorbeeldSubKop = nullptr,
              *LVoorbeeldPaginaKop = nullptr;
    TNewLabel* LKopOpslaggebied = nullptr;
    TNewLabel* LOpslaggebied = nullptr;
    TVitBitBtn* bbOpen = nullptr;
    TVitBitBtn* bbWijzigAanmaakdir = nullptr;
    TVitBitBtn* bbHelp = nullptr;
    TVitBitBtn* bbSluiten = nullptr;

    // The panel of each group of settings, shown by its section switch.
    struct TGroepen {
        QWidget *Lettertype, *LinkerM, *BovenM, *OnderM, *Valuta, *NulAfdruk, *KantNaamErboven, *Nihilprint,
            *Raster, *Lijnen, *LijnOnderGetal, *RapportKoppen, *StandaardGr, *Kop1, *Kop2, *SubKop, *PaginaKop;
    } Groepen{};

    bool Initialiseren() const { return initialiseren_; }

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void ToonToestand() override;
    void ZetHelpOnderwerp() override;

    void ergValutaClick();
    void bbOpenClick();
    void bbWijzigAanmaakdirClick();

protected:
    bool closeQuery() override;

private:
    void VulLettertypen();
    bool initialiseren_ = true;
};

// The dialog through the main form's runner; the settings are located and read first.
void ToonAfdrukinstellingenDialoog(TVitHoofdForm& Hoofdform);
// Makes the main form's print-settings command show this dialog.
void RegistreerAfdrukinstellingenDialoog();
