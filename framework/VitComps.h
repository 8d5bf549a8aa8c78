#pragma once
// Small own controls bound to program variables: the check box (a yes/no question stored as "j" or as 1/0)
// and the memo (a longer text). Both show and give their value through the binding list, report a change
// with WaardeGewijzigd and tell the current form when they get the focus. The check box honours the
// screens' read-only state; the memo has none.
#include <QCheckBox>
#include <QPlainTextEdit>

#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "foundation/ui/VitControlBoom.h"
#include "foundation/ui/VitForm.h"
#include "framework/AlleenLezenStaat.h"
#include "platform/qt/Keys.h"

class TVitCheckBox : public QCheckBox, public IBoundControl, public IVitControlBoom {
public:
    explicit TVitCheckBox(QWidget* Parent = nullptr);
    ~TVitCheckBox() override;

    Int32 ItemNr() const { return itemNr_; }
    bool StaatOpVitVlak() const { return staatOpVitVlak_; }
    void SetStaatOpVitVlak(bool Waarde);
    bool NegeerAlleenLezen() const { return staat_.NegeerAlleenLezen(); }
    void SetNegeerAlleenLezen(bool Waarde) { staat_.SetNegeerAlleenLezen(Waarde); }
    bool AlleenLezen() const { return staat_.AlleenLezen(); }

    // The virtual operations, in slot order.
    void SetWaarde(const TVeldWaarde& Waarde) override;
    TVeldWaarde GetWaarde() override;

    // Keys (the key router calls them through the control's hooks).
    void KeyDown(vq::KeyInfo& K);
    void KeyPress(char& Teken);

    // The binding list's view.
    Soort ControlSoort() const override { return Soort::CheckBox; }
    bool Enabled() const override { return isEnabled(); }
    // The program's Enabled: ignored while read-only.
    void SetEnabled(bool Aan) override { staat_.SetEnabled(Aan); }
    bool KanFocus() const override;
    bool IsWindowed() const override { return true; }
    void SetTabPositie(Int32 Positie) override;
    void ZetFocus() override { setFocus(Qt::OtherFocusReason); }
    void SetItemNr(Int32 Nr) override { itemNr_ = Nr; }

    // The control-tree walks.
    bool HeeftAlleenLezen() const override { return true; }
    void ZetAlleenLezen(bool Staat) override { staat_.ZetAlleenLezen(Staat); }
    void VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) override;

protected:
    // The class library's toggle (a click, the space bar), followed by the change report.
    void nextCheckState() override;
    void changeEvent(QEvent* E) override;

private:
    // Sets the state; a change is reported at once, so that the variable never disagrees with the screen.
    void ZetGecheckt(bool Aan);
    Int32 itemNr_ = 0;
    TvalType waardeSoort_ = val1KarStr;
    TAlleenLezenStaat staat_;
    bool staatOpVitVlak_ = false;
};

class TVitMemo : public QPlainTextEdit, public IBoundControl, public IInvoerAfsluiter {
public:
    explicit TVitMemo(QWidget* Parent = nullptr);
    ~TVitMemo() override;

    Int32 ItemNr() const { return itemNr_; }
    // The text with the program's line breaks (CR LF).
    AnsiString Tekst() const;
    void ZetTekst(const AnsiString& Tekst);

    // The virtual operations, in slot order.
    void SetWaarde(const TVeldWaarde& Waarde) override;
    TVeldWaarde GetWaarde() override;

    // The leaving step: a text that differs from the one the variable is known to hold is reported.
    void VerlaatMemo();
    // A form commits the field in use: the leaving step, without a focus move.
    void BeeindigInvoer() override { VerlaatMemo(); }

    // The binding list's view.
    Soort ControlSoort() const override { return Soort::Memo; }
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool Aan) override { setEnabled(Aan); }
    bool KanFocus() const override;
    bool IsWindowed() const override { return true; }
    void SetTabPositie(Int32 Positie) override;
    void ZetFocus() override { setFocus(Qt::OtherFocusReason); }
    void SetItemNr(Int32 Nr) override { itemNr_ = Nr; }

protected:
    // Reports a changed text: WaardeGewijzigd (ItemNr, memo).
    virtual void DataGewijzigd();

private:
    Int32 itemNr_ = 0;
    AnsiString opgeslagen_;  // the text the variable is known to hold
};
