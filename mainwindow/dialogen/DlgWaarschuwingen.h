#pragma once
// The dialog "Waarschuwingen": the warnings of the open return, those of the page shown now first, each
// with a link to the page it concerns. The list decides the buttons: a list that asks whether to go on
// offers "Doorgaan" (only while the list allows it) and "Annuleren", a list that only informs "&Sluiten".
// The start parameter is the warning list (TWarningList*), which the dialog only reads.
#include "foundation/Waarschuwingen.h"
#include "framework/VitForms.h"

class QPushButton;
class TVitCheckList;

class TdlgWaarschuwingen : public TVitDlgForm {
public:
    explicit TdlgWaarschuwingen(QWidget* Parent = nullptr);

    TVitCheckList* VitCheckList1 = nullptr;
    QWidget* pOnder = nullptr;
    QPushButton* sbPrint = nullptr;
    QPushButton* bbDoorgaan = nullptr;
    QPushButton* bbAnnuleren = nullptr;
    QPushButton* bbSluiten = nullptr;

    static constexpr int MinimumHoogte = 100;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void VitCheckList1HyperLinkCall(Int32 Index, const AnsiString& Hyperlink);
    void sbPrintClick();

protected:
    void doShow() override;
    void resizeEvent(QResizeEvent* E) override;

private:
    // The window as high as its list needs, within the work area, centred vertically there.
    void PasHoogteAan();
    // The list above the button panel, for a window of this height.
    void PlaatsDelen(int Hoogte);
    void Sluit(int Resultaat);
    const TWarningList* lijst_ = nullptr;
    bool aanpassen_ = false;
};
