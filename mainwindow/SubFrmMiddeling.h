#pragma once
// "Middeling IB": income averaging of the current person over three consecutive years of 2015-2021. The
// box-1 income, the tax levied and the foreign deduction of each year are entered or taken over from the
// return; the averaging computation gives the tax after averaging, the threshold and the refund. The
// screen also owns the return's second file (".a21v"), which holds the averaging years and the next-year
// indication.
#include <array>

#include "mainwindow/ZelSubForm.h"

class QGroupBox;
class QPushButton;
class TCalcLabel;
class TKolomGrid;
class TNewLabel;
class TVitCheckBox;
class TVitRadioGroup;

class TSubFrmMiddeling : public TZelSubForm {
public:
    explicit TSubFrmMiddeling(QWidget* Parent = nullptr);

    // ---- controls
    TVitNb* VitNb1 = nullptr;
    TNewLabel* LMidTitel = nullptr;
    TVitRadioGroup* ergPeriodeMiddeling = nullptr;
    std::array<TCalcLabel*, 3> clJaar{}, clJaarNM{};
    std::array<TKolomGrid*, 3> kgBel_InkomenBox1Jaar{}, kgBel_GehevenBox1Jaar{}, kgAftrekBuitInk_jaar{};
    std::array<QPushButton*, 3> sbGehevenBelasting{};
    std::array<TCalcLabel*, 3> clE_InkomBelJaar{}, clE_PremieJaar{}, clE_HerrekendJaar{}, ClHerrekend{};
    QGroupBox* gbOvernemen = nullptr;
    std::array<QPushButton*, 3> sbJaar{};
    TVitCheckBox* cbxMiddelingUitgevoerd = nullptr;
    TKolomGrid* KgMidOmsch = nullptr;
    // The captions of the year rows that take a value, and of the own description.
    TNewLabel *LInkomen = nullptr, *LGeheven = nullptr, *LAftrek = nullptr, *LEigenOmschrijving = nullptr;
    TNewLabel* Loverleden = nullptr;
    TNewLabel* NLWOrdt65 = nullptr;
    TNewLabel* LMiddelingUitgevoerd = nullptr;
    TNewLabel* LTerugNaarElders = nullptr;
    TNewLabel* NlZieF1Help = nullptr;
    TNewLabel* VitEtiket2 = nullptr;
    TCalcLabel *clDrempel = nullptr, *clE_GemBelSom = nullptr, *clE_Teruggaaf = nullptr;
    TCalcLabel *clBel_InkomenBox1Tot = nullptr, *clBel_GehevenBox1Tot = nullptr, *clGeheven = nullptr;
    TCalcLabel *clAftrekBuitInk_totaal = nullptr, *clE_InkomBelTot = nullptr, *clE_PremieTot = nullptr;
    TCalcLabel *clE_HerrekendTot = nullptr, *clHerrekend = nullptr, *clTerugNaElders = nullptr;

    // ---- state: the three years of the current period, renewed at every registration and start
    std::array<Int32, 3> Jaar{2018, 2019, 2020};
    bool PeriodeKlikAan = true;

    // ---- inherited operations it overrides
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    void ZetHelpOnderwerp() override;
    void ZetInfoOnderwerp() override;
    void HerstelStatus() override;
    void ZetAlleenLezen(bool Waarde) override;
    void ToonPagina() override;
    void VerversKop() override;
    void LeesBestand() override;
    void SchrijfBestand() override;
    void StartSubForm(Int32 Pagina) override;
    // Makes the page's controls when they are not made yet: code that reaches a control of this screen
    // before it was ever shown asks for them first.
    void ZorgVoorControls();

    // ---- event handlers
    void ergPeriodeMiddelingClick();
    // The three "Berekening" buttons and the three take-over buttons; another sender is an error.
    void sbIBPH1Click(QObject* Sender);
    void sbHaalUitAangifte1Click(QObject* Sender);

protected:
    void resizeEvent(QResizeEvent* E) override;

private:
    // The page's controls, made when the screen is first shown.
    void Bouw();
    QWidget* blad_ = nullptr;
    Int32 Persoon() const;
    // The averaging status of year N (0..2) of the period: its position in a chosen period, or 0.
    Int32 Status(int N) const;
    void ZetJaren();
    void PensioenleeftijdRegel();
    bool Overleden() const;
    // The index of Sender in Knoppen; -1 when it is none of them.
    static int KnopJaar(const std::array<QPushButton*, 3>& Knoppen, QObject* Sender);
};
