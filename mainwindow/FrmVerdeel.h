#pragma once
// "Verdeling fiscale posten": divides six joint items of two fiscal partners so that the couple pays as
// little as possible. The user allows items to be changed; "Optimaliseer" tries a grid of partner shares
// (per mille) over the allowed items, more steps to the items with more tax at stake, then every share of
// each allowed item on its own, and keeps the cheapest. The best split found is kept in the partner's
// person block (items 6334-6339), so that it is saved with the return.
#include <array>
#include <chrono>
#include <functional>

#include "framework/VitForms.h"

class QProgressBar;
class QPushButton;
class QSlider;
class TCalcLabel;
class TKolomGrid;
class TNewLabel;
class TVitCheckBox;
class TVitRadioGroup;

// The recalculation that the evaluation runs (HerberekenAanslagNaVerdeling); a test may replace it.
std::function<void()>& VerdeelHerberekening();

class TfrmVerdeel : public TVitDlgForm {
public:
    explicit TfrmVerdeel(QWidget* Parent = nullptr);

    static constexpr int AantalPosten = 6;
    static constexpr Int32 Onbekend = 2147483647;

    // ---- controls, per split item in the fixed order
    std::array<TNewLabel*, AantalPosten> Kopjes{};
    std::array<TKolomGrid*, AantalPosten> Grids{};
    std::array<TVitCheckBox*, AantalPosten> Boxen{};
    TVitRadioGroup* Afronding = nullptr;
    TKolomGrid* KgWekenBelrente = nullptr;
    TCalcLabel* clTotBelasting1 = nullptr;
    TCalcLabel* ClBelrente = nullptr;
    QSlider* TrackBar1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnVerdeel = nullptr;
    QPushButton* bbStop = nullptr;
    QPushButton* bbTerug = nullptr;
    QPushButton* bbHelp = nullptr;
    TNewLabel* LGering = nullptr;

    // ---- state
    Int32 BesteTotaal = Onbekend;
    Int32 LaatsteTotaal = 0;
    bool StopVlag = false;
    // A run is on the stack: a close request waits for its end.
    bool Zoekt = false;
    bool SluitenNaZoeken = false;
    std::array<Int32, AantalPosten> Teller{};
    std::array<Int32, AantalPosten> Stappen{};
    std::array<long double, AantalPosten> Stapgrootte{};
    std::array<std::array<Int32, 1001>, AantalPosten> Kandidaat{};
    // The number of combinations of the exhaustive phase (0: no such phase).
    long double ProductA = 0;
    // The evaluations done in the last run (what the progress bar counts).
    Int32 Evaluaties = 0;
    // When pending messages were last processed after a try.
    std::chrono::steady_clock::time_point LaatsteVerwerking{};

    // ---- inherited operations it overrides, in slot order
    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    void ZetHelpOnderwerp() override;

    // ---- events
    void FormShow();
    void btnVerdeelClick();
    void bbStopClick() { StopVlag = true; }

    // ---- the search
    // Whether item i (0-5) may be changed: its general code 41 + i is "j".
    static bool Toegestaan(int i);
    // The tax at stake per item (long double, rounded halves to even).
    static std::array<long double, AantalPosten> Gewichten();
    // The budget of the track bar's position (0..10).
    static Int32 Budget(int Positie);
    // The candidate shares of the allowed items for the track bar's position and these weights.
    void BouwKandidaten(int Positie, const std::array<long double, AantalPosten>& G);
    // Item 659 plus item 593 of the couple after the recalculation, in the variant the split is computed in.
    Int32 Evalueer();
    void Probeer();
    void Vereffen();
    void Zoek();

protected:
    void doShow() override;
    bool closeQuery() override;

private:
    // The filer's shares (items 6334-6339) to the partner's block and back.
    static void BewaarBeste();
    static void HaalBesteTerug();
    void VolgendeVoortgang();
};
