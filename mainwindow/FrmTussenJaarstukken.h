#pragma once
// "Overzicht": the interim totals of the current enterprise's balance sheet and profit-and-loss account
// (commercial and fiscal, this year and last year), the steps through the enterprises, the print of the
// overview and the jumps to the page of a section (the row labels, their amounts and the letter buttons A
// to S).
#include <array>
#include <vector>

#include "framework/VitForms.h"
#include "returndata/Jaarstukken.h"
#include "platform/qt/Canvas.h"

class QComboBox;
class QPushButton;
class TCalcLabel;
class TNewLabel;

// The page code of a section number 101-121; empty for another number.
AnsiString TussenSectiePagina(Int32 Sectie);
// The window colour of a file state (0x00BBGGRR); states 0 and 1 the normal window colour; 6 and up: none.
bool TussenKleur(Int32 Staat, TColor& Kleur);

// The page the last run of the window asked for ("" for none); the starter activates it once the window
// is closed, since the main form shows no screen page while a dialog is open.
AnsiString& TussenGekozenPagina();
// Runs the window for the main form and then shows the page chosen in it; the modal result.
int ToonTussenJaarstukken(TVitHoofdForm& Hoofdform);

class TFrmTussenJaarstukken : public TVitDlgForm {
public:
    explicit TFrmTussenJaarstukken(QWidget* Parent = nullptr);

    TNewLabel* LNaamOnderneming = nullptr;
    QComboBox* cmbOndernemingen = nullptr;
    QPushButton* spbVorige = nullptr;
    QPushButton* spbVolgende = nullptr;
    QPushButton* esbPrinten = nullptr;
    QPushButton* bbTerug = nullptr;
    std::array<QPushButton*, 19> Letters{};
    struct TRij {
        TNewLabel* Kop = nullptr;
        std::array<TCalcLabel*, 4> Bedrag{};  // commercial and fiscal this year, commercial and fiscal last year
    };
    std::vector<TRij> Rijen;

    // ---- state
    Int32 HuidigeIndex = 0;
    Int32 GekozenSectie = 0;
    TColor Kleur = 0;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void ToonToestand() override;
    void spbVolgendeClick();
    void spbVorigeClick();
    void cmbOndernemingenCloseUp();
    void GaNaarDoosClick(Int32 Sectie);
    void esbPrintenClick();

protected:
    void activate() override;
    void keyDown(vq::KeyInfo& K) override;

private:
    void Wissel(Int32 Index);
};
