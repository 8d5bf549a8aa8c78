#pragma once
// The almanac's topic dialog: the links of all almanacs that belong to the current entry screen's topic for
// this program, one row per display text and explanation, opened in the local edition ("op cd-rom") or on
// the knowledge service. Started non-modally; hidden, not destroyed, between uses.
#include <memory>
#include <vector>

#include "framework/VitForms.h"
#include "tools/VitAlmanak.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// One row of the dialog.
struct TDispInfo {
    AnsiString Tekst;  // display text, trimmed
    TEALInfo* Info = nullptr;
    TEalRecord* Link = nullptr;
};

class TAlmanakSelectDlg : public TVitDlgForm {
public:
    explicit TAlmanakSelectDlg(QWidget* Parent = nullptr);

    TVitAlmanak* Almanak = nullptr;
    AnsiString Onderwerp;
    AnsiString VorigOnderwerp, VorigProgramma;
    // Display text followed by the explanation, in the order added until the list is filled, then sorted.
    std::vector<std::pair<AnsiString, TDispInfo*>> Rijen;
    std::vector<std::unique_ptr<TDispInfo>> RijObjecten;

    QWidget* VitPanel1 = nullptr;
    QCheckBox* cbAlles = nullptr;
    QCheckBox* cbKleuren = nullptr;
    QLabel* lbKeyString = nullptr;
    QListWidget* lbEla = nullptr;
    QWidget* VitPanel2 = nullptr;
    QLabel* lbAlmanakName = nullptr;
    QPushButton* bbElaOk = nullptr;
    QCheckBox* cbOpCdRom = nullptr;
    QPushButton* bbTerug = nullptr;

    void Vul();
    // The row selected, none when no row is.
    TDispInfo* GekozenRij() const;
    void ZetTonenStatus();
    void lbElaClick();
    void bbElaOkClick();
    void cbKleurenClick();

protected:
    void doShow() override;
    void keyUp(vq::KeyInfo& K) override;
    void hideEvent(QHideEvent* e) override;

private:
    void FormShow();
};
