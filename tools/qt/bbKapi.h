#pragma once
// "Vruchtgebruik": values a usufruct of a capital or a periodic benefit, for one life, for two lives or
// independent of any life, for ever or for a number of years (tools/FiscVrgt.h). Every showing starts from
// the reset state, and the open return's modified flag is kept as it was.
#include "framework/VitForms.h"

class QPushButton;
class TCalcLabel;
class TKolomGrid;
class TNewLabel;
class TVitRadioGroup;

class TFrmKapitalisatie : public TVitDlgForm {
public:
    explicit TFrmKapitalisatie(QWidget* Parent = nullptr);

    TVitRadioGroup* rgVruchtOfUitk = nullptr;
    TNewLabel* lbUitkering = nullptr;
    TKolomGrid* kgUitkering = nullptr;
    TVitRadioGroup* ergAfhang = nullptr;
    TKolomGrid* kgLeeftijd1 = nullptr;
    TVitRadioGroup* rgGeslag = nullptr;
    TNewLabel* lbLeeftijdAnder = nullptr;
    TKolomGrid* kgLeeftijd2 = nullptr;
    TKolomGrid* kgVervaltNa = nullptr;
    TCalcLabel* clKapitTotaal = nullptr;
    QPushButton* bbOK = nullptr;

    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;

protected:
    void doShow() override;
    void activate() override;
    void hideEvent(QHideEvent* E) override;

private:
    bool gewijzigdBijTonen_ = false;
};
