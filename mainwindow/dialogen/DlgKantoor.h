#pragma once
// The dialog "Kantoorgegevens": the tax adviser's office data, kept in the office file of the office
// storage area and shared by every return of the office, and the place of that storage area. Editing the
// office data never marks the open return as changed; closing the dialog saves the office data, except
// when nothing was read (no valid storage area) or the last read failed and the user changed nothing.
#include <functional>
#include <vector>

#include "framework/VitForms.h"
#include "returndata/Kantoor.h"

class QLabel;
class QPushButton;
class TKolomGrid;

class TdlgKantoor : public TVitDlgForm {
public:
    explicit TdlgKantoor(QWidget* Parent = nullptr);

    // ---- the entry fields: one text column each, one row unless stated
    TKolomGrid* kgKantoorNaam = nullptr;  // rows 0, 1
    TKolomGrid* kgKantoorBecon = nullptr;
    TKolomGrid* kgTelFax = nullptr;
    TKolomGrid* Kgfax = nullptr;
    TKolomGrid* kgEmail = nullptr;
    TKolomGrid* kgKoepelOrganisatie = nullptr;
    TKolomGrid* kgStraat = nullptr;
    TKolomGrid* kgHuisNr = nullptr;
    TKolomGrid* kgHuisNrExt = nullptr;
    TKolomGrid* kgPostCode = nullptr;
    TKolomGrid* kgPlaats = nullptr;
    TKolomGrid* kgLocBezoek = nullptr;  // rows 0, 1
    TKolomGrid* kgStraat2 = nullptr;
    TKolomGrid* kgHuisNr2 = nullptr;
    TKolomGrid* kgHuisNrExt2 = nullptr;
    TKolomGrid* kgPostcode2 = nullptr;
    TKolomGrid* kgPlaats2 = nullptr;
    TKolomGrid* kgLocPost = nullptr;  // rows 0, 1
    TKolomGrid* kgVerzend_VoorVoegsels = nullptr;
    TKolomGrid* kgVerzend_Tussenvoegsels = nullptr;
    TKolomGrid* kgVerzend_Achternaam = nullptr;
    TKolomGrid* KgVerzend_Telefoon = nullptr;
    TKolomGrid* KgVerzend_Becon = nullptr;
    TKolomGrid* kgBSNofFIvoorUitstel = nullptr;
    TKolomGrid* KgNotarisnummer = nullptr;

    QLabel* lblBeconKantoorFout = nullptr;
    QLabel* lblBeconVerzendFout = nullptr;
    QLabel* lblBsnFiUit_notOK = nullptr;
    QLabel* NlBsnFiUit = nullptr;
    QLabel* NlNotarisProtocol = nullptr;
    QLabel* lbldir_Kantoor = nullptr;
    QPushButton* sbDir_kantoor = nullptr;
    QPushButton* bbSluiten = nullptr;
    QPushButton* bbHelp = nullptr;

    static constexpr int HelpContextKantoor = 2030;

    // The folder dialog; empty uses the program's own. True with Map the folder chosen.
    std::function<bool(const AnsiString& Titel, AnsiString& Map, const AnsiString& Standaard)> KiesMap;

    // Closed at once because the office storage area was not valid: nothing read, nothing written.
    bool Afgebroken() const { return afgebroken_; }

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void VerwerkWijziging() override;
    void ZetHelpOnderwerp() override;
    void sbDir_kantoorClick();
    void bbHelpClick();

protected:
    void doShow() override;
    bool closeQuery() override;

private:
    // Reads the office file and shows the storage area and the checks.
    void LeesEnToon();
    // The three number checks and the two tax-office texts.
    void Controleer();
    struct TVeld {
        TKolomGrid* Grid;
        Int32 Rij;
        Int32 Lengte;
        AnsiString TKantoorgegevens::*Waarde;
    };
    std::vector<TVeld> velden_;
    TKantoorgegevens gelezen_;  // as read: a difference at closing is an edit
    bool afgebroken_ = false;
    bool gewijzigdVoor_ = false;
    bool gesloten_ = false;
};
