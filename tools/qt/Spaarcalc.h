#pragma once
// "Halvert Spaarcalculator": of start capital, monthly deposit, yearly interest, duration and end capital
// the user picks one with its button, and the dialog computes it from the other four at every change. The
// values live for the whole run (tools/Spaarcalc.h); each activation picks the end capital again.
#include <array>

#include "framework/VitForms.h"

class TCalcLabel;
class TKolomGrid;
class TNewLabel;
class TSpecBtn;

class TfrmSparen : public TVitDlgForm {
public:
    explicit TfrmSparen(QWidget* Parent = nullptr);

    // Rows in screen order: start capital, deposit, interest, duration, end capital.
    static constexpr int AantalRijen = 5;
    std::array<TNewLabel*, AantalRijen> Opschriften{};
    std::array<TKolomGrid*, AantalRijen> Grids{};
    std::array<TSpecBtn*, AantalRijen> Knoppen{};
    TKolomGrid* kgBeginkapitaal = nullptr;
    TKolomGrid* kgSpaarbedrag = nullptr;
    TKolomGrid* kgRente = nullptr;
    TKolomGrid* kgLooptijd = nullptr;
    TKolomGrid* kgEindkapitaal = nullptr;
    TKolomGrid* kgInflatie = nullptr;
    TCalcLabel* clEindKapCorr = nullptr;
    TSpecBtn* spbbeginkapitaal = nullptr;
    TSpecBtn* spbSpaarbedrag = nullptr;
    TSpecBtn* spbRente = nullptr;
    TSpecBtn* spbLooptijd = nullptr;
    TSpecBtn* spbEindkapitaal = nullptr;
    TNewLabel* LKAnNiet = nullptr;
    TNewLabel* LKlikOpHet = nullptr;
    TNewLabel* LProcent = nullptr;
    TNewLabel* LMaanden = nullptr;

    // The screen row of an item (0 start, 1 end, 2 deposit, 3 interest, 4 duration).
    static int RijVanItem(int Item);

    void RegistreerControls() override;
    void Bereken() override;
    // The five buttons' click: Sender picks the item computed.
    void sbBeginkapitaalClick(TSpecBtn* Sender);

protected:
    void activate() override;

private:
    void PlaatsRijen();
};
