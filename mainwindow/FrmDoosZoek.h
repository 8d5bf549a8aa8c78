#pragma once
// The dialog "Inhoud aangifte": the rubrics of the return, one line each, with markers for the filer's and
// the partner's cards ("c") and amounts ("*"). OK (or a double-click) goes to the chosen rubric, "Zoek"
// (F3) asks for the search, "Overzicht" (Alt+F1) for the rubric overview: the caller acts on the results
// DoosZoekZoeken and DoosZoekOverzicht.
#include "framework/VitForms.h"

class QPushButton;
class TVitListBox;

inline constexpr int DoosZoekZoeken = 4;
inline constexpr int DoosZoekOverzicht = 6;

class TFrmDoosZoek : public TVitDlgForm {
public:
    explicit TFrmDoosZoek(QWidget* Parent = nullptr);

    TVitListBox* lbDoosZoek = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbAnnuleer = nullptr;
    QPushButton* bbZoek = nullptr;
    QPushButton* bbOverzicht = nullptr;
    QPushButton* bbPrinten = nullptr;
    QPushButton* bbHelp = nullptr;

    // The list from the main form's contents list, the current page selected, the focus in the list.
    void FormActivate();
    void bbPrintenClick();
    void bbHelpClick();
    // The chosen line (the rubric's index), -1 for none.
    int Keuze() const;

protected:
    void activate() override;
    void keyDown(vq::KeyInfo& K) override;
    void resizeEvent(QResizeEvent* E) override;

private:
    void Sluit(int Resultaat);
};
