#pragma once
// "Belastingplan 2019 / 2020": the box-1 tax and premiums of one income for 2019 to 2023 under the tax plan,
// the rate adjustment of the deductions and the tax after it (tools/Belastingplanberekening.h). The first
// showing takes its figures from the next-year indication; the open return's modified flag is kept.
#include <array>

#include "framework/VitForms.h"
#include "tools/Belastingplanberekening.h"

class QPushButton;
class TCalcLabel;
class TKolomGrid;

class TfBelastingPlan2019 : public TVitDlgForm {
public:
    explicit TfBelastingPlan2019(QWidget* Parent = nullptr);

    TKolomGrid* kgInkomenbox1 = nullptr;
    TKolomGrid* kgWOZwaarde = nullptr;
    TKolomGrid* kgEwf = nullptr;
    TKolomGrid* kgHypotheekrente = nullptr;
    TKolomGrid* kgPersoonsgebondenAftrek = nullptr;
    // Per year 2019-2023.
    std::array<TCalcLabel*, AantalPlanjaren> clInkomenBox1{};
    std::array<TCalcLabel*, AantalPlanjaren> clBelastingBox1Puur{};
    std::array<TCalcLabel*, AantalPlanjaren> clTariefsaanpassing{};
    std::array<TCalcLabel*, AantalPlanjaren> clBelastingNaAanpassing{};
    QWidget* pnlKnop = nullptr;
    QPushButton* spbTerug = nullptr;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void Bereken() override;

protected:
    void doShow() override;
    void activate() override;
    void hideEvent(QHideEvent* E) override;

private:
    bool gewijzigdBijTonen_ = false;
};
