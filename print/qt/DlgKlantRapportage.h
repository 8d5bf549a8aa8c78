#pragma once
// The client report: the user ticks parts of the combined client document (part type 24) in a list,
// orders them with Omhoog and Omlaag, and previews the result, saves it as one PDF file or opens it in the
// editor. Opened from the print dialog's client-report button.
#include "framework/VitForms.h"

class QListWidget;
class TVitSpeedButton;
class TVitBitBtn;

class TdlgKlantRapportage : public TVitDlgForm {
public:
    explicit TdlgKlantRapportage(QWidget* Parent = nullptr);

    // One item per part: its name, a tick, and its type in the item's user data.
    QListWidget* cxclbAfdrukKeuzes = nullptr;
    TVitSpeedButton *sbUp = nullptr, *sbDown = nullptr, *sbVoorbeeld = nullptr, *sbBestand = nullptr,
                    *sbEditor = nullptr;
    TVitBitBtn* bbTerug = nullptr;

    // The type of a list item.
    Int32 Soort(int Rij) const;
    // Rapportkeuze := the ticked items in list order (name, type).
    void VulRapportkeuze();
    void sbUpClick() { Verschuif(-1); }
    void sbDownClick() { Verschuif(+1); }
    void sbVoorbeeldClick();
    void sbBestandClick();
    void sbEditorClick();

    void EersteKeerTonen(std::intptr_t Parameter) override;

private:
    void Verschuif(int Richting);
};
