#pragma once
// "Rechtsherstel box 3 n.a.v. uitspraak HR 24 december 2021": the box-3 tax of a year 2017-2021 under the
// fixed asset mix and under the savings variant, the refund and the tax that remains, for one person or a
// filer and partner (tools/Box3Rechtsherstel.h). The inputs can be fetched from the open return, and with a
// partner the division with the lowest tax can be searched. The open return's modified flag is kept.
#include <vector>

#include "framework/VitForms.h"

class QPushButton;
class TKolomGrid;
class TNewLabel;

class TfPlanBox3 : public TVitDlgForm {
public:
    explicit TfPlanBox3(QWidget* Parent = nullptr);

    // Inputs.
    TKolomGrid* kgJaar = nullptr;
    TKolomGrid* kgSpaargeld = nullptr;
    TKolomGrid* kgOverigBezit = nullptr;
    TKolomGrid* kgSchulden = nullptr;
    TKolomGrid* kgMetPartner = nullptr;
    TKolomGrid* kgPercNaarPartner = nullptr;
    TKolomGrid* kgBedragNaarPartner = nullptr;
    TKolomGrid* kgEindBelasting = nullptr;
    // Results of the chosen year.
    TKolomGrid* kgHuidig = nullptr;
    TKolomGrid* kgHuidigAangever = nullptr;
    TKolomGrid* kgHuidigPartner = nullptr;
    TKolomGrid* kgSpaarvariant = nullptr;
    TKolomGrid* kgRendementsPerc = nullptr;
    TKolomGrid* kgSpaarvariantResult = nullptr;
    TKolomGrid* kgSpaarvariantAangever = nullptr;
    TKolomGrid* kgSpaarvariantPartner = nullptr;
    TKolomGrid* kgResultaat = nullptr;
    TKolomGrid* kgResultaatA = nullptr;
    TKolomGrid* kgResultaatP = nullptr;
    TKolomGrid* kgRechtsherstel = nullptr;
    TKolomGrid* kgRechtsherstelA = nullptr;
    TKolomGrid* kgRechtsherstelP = nullptr;
    TNewLabel* NewLabel3 = nullptr;
    TNewLabel* NewLabel4 = nullptr;
    TNewLabel* NewLabel6 = nullptr;
    TNewLabel* NewLabel8 = nullptr;
    TNewLabel* NewLabel11 = nullptr;
    TNewLabel* NewLabel15 = nullptr;
    TNewLabel* NewLabel18 = nullptr;
    TNewLabel* NewLabel19 = nullptr;
    TNewLabel* LAangever = nullptr;
    TNewLabel* LPartner = nullptr;
    QWidget* LijnRechtsherstel = nullptr;
    QWidget* LijnRechtsherstelA = nullptr;
    QWidget* LijnRechtsherstelP = nullptr;
    QWidget* pnlKnop = nullptr;
    QPushButton* ebOphalenAangever = nullptr;
    QPushButton* ebOptimaliseer = nullptr;
    QPushButton* spbTerug = nullptr;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    void ebOphalenAangeverClick();
    void ebOptimaliseerClick();

    // What shows with a partner (the rest shows without one).
    std::vector<QWidget*> MetPartnerZichtbaar() const;
    std::vector<QWidget*> ZonderPartnerZichtbaar() const;

protected:
    void doShow() override;
    void activate() override;
    void hideEvent(QHideEvent* E) override;

private:
    Int32 gebondenJaar_ = 0;
    bool gewijzigdBijTonen_ = false;
};
