#pragma once
// "Annuïteitenberekening": the monthly annuity of a 30-year mortgage and, for a calculation year, the
// repayment required in that year, up to its end and the highest debt allowed then
// (tools/Annuiteitberekening.h). The values live for the whole run; the open return's modified flag is kept
// as it was.
#include "framework/VitForms.h"

class QPushButton;
class TCalcLabel;
class TKolomGrid;
class TNewLabel;

class TfAnnuiteit : public TVitDlgForm {
public:
    explicit TfAnnuiteit(QWidget* Parent = nullptr);

    TKolomGrid* kgStartDatum = nullptr;
    TKolomGrid* kgLening = nullptr;
    TKolomGrid* kgRentepercentage = nullptr;
    TKolomGrid* kgBerekeningsjaar = nullptr;
    TCalcLabel* clAnnuiteit = nullptr;
    TCalcLabel* clAflossingInJaar = nullptr;
    TCalcLabel* clAflossingTmJaar = nullptr;
    TCalcLabel* clMaxHypotheekschuld = nullptr;
    TNewLabel* lblAflossingInJaar = nullptr;
    TNewLabel* lblAflossingTmJaar = nullptr;
    TNewLabel* lblMaxHypotheekschuld = nullptr;
    QPushButton* bbSluiten = nullptr;

    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;

protected:
    void doShow() override;
    void hideEvent(QHideEvent* E) override;

private:
    bool gewijzigdBijTonen_ = false;
};
