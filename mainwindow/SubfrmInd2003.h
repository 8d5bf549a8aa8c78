#pragma once
// "Volgend jaar 2021": a simplified indication of next year's income tax of the filer and the partner.
// Its figures live in the indication's own block, not in the return's value table: entered by hand or
// copied from this year's return, recalculated after every change, and optimised by searching the
// cheapest split of the joint items. Every control is bound to a position of the block through the
// block's position table, whose captions the rows show.
#include <array>
#include <functional>
#include <vector>

#include "mainwindow/ZelSubForm.h"

class QPushButton;
class TCalcLabel;
class TKolomGrid;
class TNewLabel;
class TVitPanel;
class TVitRadioGroup;
struct TIndBouwer;

class TsubfrmInd2003 : public TZelSubForm {
public:
    explicit TsubfrmInd2003(QWidget* Parent = nullptr);

    // The copy from the return (false: start figures of box 3 and year figures; true: year-end figures,
    // postponed items and year figures) and the indication's calculation; tests put fakes here.
    static std::function<void(bool Overnemen)>& KopieerHook();
    static std::function<void()>& BerekenHook();

    // ---- controls named by the screen's rules
    TVitNb* nbSchatting = nullptr;
    // Page 0
    TKolomGrid *kgDatGebaang = nullptr, *kgDatGebEcht = nullptr, *kgDatGebKind = nullptr;
    TNewLabel* LdatGebEcht = nullptr;
    TVitRadioGroup* ergGehuwd = nullptr;
    TNewLabel *LLeeftijdAang = nullptr, *LLeeftijdEcht = nullptr, *LLeeftijdKind = nullptr;
    TNewLabel* NlPensioenmaand = nullptr;
    QPushButton *sbOvernemen = nullptr, *SBKopieerAangifte = nullptr;
    // Page 3
    TKolomGrid *kgPercWon = nullptr, *kgPercAf = nullptr;
    TCalcLabel *clGezAang = nullptr, *clGezEcht = nullptr, *clTot = nullptr;
    // Page 4
    TKolomGrid *kgAB = nullptr, *kgPercAB = nullptr, *kgPErcBox3 = nullptr;
    TCalcLabel* clSaldoGrond = nullptr;
    TNewLabel* lblGeenInkbox3WelAangifte = nullptr;
    // Page 5
    TVitPanel* epEcht = nullptr;
    TVitRadioGroup *rg_jongehandjanee = nullptr, *rg_jongehandjaneeE = nullptr;
    QPushButton* esbLevensloop = nullptr;
    // Page 6
    TCalcLabel *clInkWerk = nullptr, *clAf = nullptr, *clVerlies = nullptr, *clAB = nullptr, *clSpaar = nullptr;
    TCalcLabel *clInkWerkEcht = nullptr, *clAfEcht = nullptr, *clVerliesEcht = nullptr, *clABEcht = nullptr,
               *clSpaarEcht = nullptr;
    TNewLabel* lbltariefBox2 = nullptr;
    QPushButton *sbOptimalizeer = nullptr, *sbLoonheffing = nullptr;
    // The calculators of the box-3 redress and of the 2019/2020 tax plan.
    QPushButton *sbPlanBox3 = nullptr, *sbBelastingplan = nullptr;

    // Per page the partner's controls, which show only with the indication's partner.
    std::array<std::vector<QWidget*>, 8> PartnerControls;
    // The total of the joint items of both persons (clTot).
    Int32 TotaalGezamenlijk = 0;

    // ---- inherited operations it overrides
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    void ZetHelpOnderwerp() override;
    void ZetInfoOnderwerp() override;
    void HerberekenScherm() override;
    void ZetAlleenLezen(bool Waarde) override;

    // ---- event handlers
    void SBKopieerAangifteClick();
    void sbOvernemenGegevensClick();
    void sbOptimalizeerClick();
    // Runs the calculator of that class through the main form's dialog runner.
    void CalculatorClick(const AnsiString& Klasse);
    void sbLoonheffingClick();
    void esbLevensloopClick() {}

    // Whether the indication already holds figures: the five results of both persons are not all 0.
    static bool HeeftResultaten();

protected:
    void resizeEvent(QResizeEvent* E) override;

private:
    void Kopieer(bool Overnemen);
    void Herbereken();
    void ToonLeeftijd(TNewLabel* Label, const AnsiString& Datum);
    // The box-3 warning after a calculation, when its page has been made.
    void ToonBox3Melding();
    // The pages after the first, made when first shown.
    void BouwPersoonlijk(TIndBouwer& B);
    void BouwWinst(TIndBouwer& B);
    void BouwGezamenlijk(TIndBouwer& B);
    void BouwBox23(TIndBouwer& B);
    void BouwKortingen(TIndBouwer& B);
    void BouwBelasting(TIndBouwer& B);
    void BouwToeslagen(TIndBouwer& B);
    // Per page the bindings, run for the current page.
    std::array<std::vector<std::function<void()>>, 8> koppelingen_;
    friend struct TIndBouwer;
};
