#pragma once
// "Opslaggebieden Quatrellon": the six storage areas through which this program and the sending program
// exchange files, each for this user or for all users (the office's network settings file), and whether
// the sending program may be started from here. The dialog works on its own copies of the areas; OK checks
// them all before it writes any. The start parameter is a bool*: the start box shows it when the dialog
// opens and receives the box's state after a successful OK.
#include <array>

#include "framework/VitForms.h"

class QCheckBox;
class QPushButton;
class TNewLabel;

class TfrmBapiOpslaggebieden : public TVitDlgForm {
public:
    // The areas in the order they are shown.
    enum Gebied { gGegevens, gUit, gIn, gProgramma, gWeb, gVerslag, AantalGebieden };

    explicit TfrmBapiOpslaggebieden(QWidget* Parent = nullptr);

    struct Rij {
        TNewLabel* Kop = nullptr;
        TNewLabel* Map = nullptr;
        QPushButton* Wijzigen = nullptr;
        QCheckBox* AlleGebruikers = nullptr;
        TNewLabel* NietToegankelijk = nullptr;
        // The folder with a trailing separator in its absolute form, or empty.
        AnsiString Waarde;
    };
    std::array<Rij, AantalGebieden> Rijen;
    QCheckBox* cbxAlleenHuidigeGebruiker = nullptr;
    QCheckBox* cbxApartUit = nullptr;
    QCheckBox* cbxApartWeb = nullptr;
    QPushButton* btnZoekGegevens = nullptr;
    QPushButton* btnZoekProgramma = nullptr;
    QCheckBox* cbxStartQTR = nullptr;
    TNewLabel* LUitleg = nullptr;
    TNewLabel* LGeenRechten = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbAnnuleren = nullptr;
    QPushButton* bbHelp = nullptr;

    bool NetwerkBestaat = false;
    bool NetwerkSchrijfbaar = false;
    // A folder was changed through a folder dialog: Annuleren asks first.
    bool MapGewijzigd = false;

    void SetStartQTR(bool Start);
    bool GetStartQTR() const;

    // Sets an area's folder: tested, shown, and for the data area the areas left at their default places
    // follow it.
    void ZetGebied(Gebied G, const AnsiString& Map);
    // The "wijzigen..." button of an area.
    void WijzigMap(Gebied G);
    // The data area's choice among the sending program's instances (its database edition).
    void KiesQtrInstantie();
    void ZoekGegevens();
    void ZoekProgramma();

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void ZetHelpOnderwerp() override;

private:
    void ZetEenGebied(Gebied G, const AnsiString& Map);
    void ToonNietToegankelijk(Gebied G);
    void Ververs();
    void PasBreedteAan();
    void BoxGewijzigd(QCheckBox* Box);
    void bbOKClick();
    void bbAnnulerenClick();
    bool* start_ = nullptr;
    bool geopend_ = false;
};
