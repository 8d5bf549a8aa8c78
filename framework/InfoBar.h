#pragma once
// The white information strip at the bottom of the main window. It shows an ordinary message (Melding)
// and a special one (Speciaal), each on an inner panel that fills the bar while it has text, and
// optionally a row of evenly spaced labels.
#include <QWidget>
#include <functional>
#include <vector>

#include "framework/VitLabel.h"

class TVitPanel;

// A white panel without bevels or caption that keeps itself along the bottom of its parent.
class TInfoPanel : public QWidget {
public:
    explicit TInfoPanel(QWidget* Parent = nullptr);
    TColor Color() const { return color_; }
    void SetColor(TColor K);

protected:
    bool event(QEvent* E) override;
    bool eventFilter(QObject* O, QEvent* E) override;
    void paintEvent(QPaintEvent* E) override;

private:
    void LijnUit();
    TColor color_ = 0xFFFFFF;
};

class TInfoBar;

// A label whose parent is the information bar that owns it.
class TInfoLabel : public TNewLabel {
public:
    explicit TInfoLabel(TInfoBar* Bar);
};

class TInfoBar : public TInfoPanel {
public:
    explicit TInfoBar(QWidget* Parent = nullptr);
    ~TInfoBar() override;

    Int32 Aantal() const { return aantal_; }
    // A new count makes that many labels "List0".."List<n-1>" with empty captions; the previous labels go.
    void SetAantal(Int32 N);
    Int32 LabelLeft() const { return labelLeft_; }
    void SetLabelLeft(Int32 X);
    Int32 LabelTop() const { return labelTop_; }
    void SetLabelTop(Int32 Y);
    const AnsiString& Melding() const { return melding_; }
    void SetMelding(const AnsiString& Tekst);
    TColor MeldingKleur() const { return meldingKleur_; }
    void SetMeldingKleur(TColor K);
    const AnsiString& Speciaal() const { return speciaal_; }
    void SetSpeciaal(const AnsiString& Tekst);
    TColor SpeciaalKleur() const { return speciaalKleur_; }
    void SetSpeciaalKleur(TColor K);

    // The spread labels, in order.
    TInfoLabel* Label(Int32 I) const { return labels_.at(static_cast<std::size_t>(I)); }
    TVitPanel* SpeciaalPaneel() const { return speciaalPaneel_; }
    TVitPanel* MeldingPaneel() const { return meldingPaneel_; }
    // A click on the ordinary message.
    std::function<void()> OnMeldingKlik;
    // The width at which every label still fits its share of the bar: LabelLeft plus the count times the
    // widest caption. Below it the labels would overlap; the main window keeps itself at least this wide.
    Int32 NodigeBreedte() const { return nodigeBreedte_; }
    // Runs when that width changed (a caption, the count or LabelLeft changed).
    std::function<void()> OnNodigeBreedte;

protected:
    void resizeEvent(QResizeEvent* E) override;
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    // An inner panel shows its text filling the bar; without text it is zero wide and unaligned.
    void ZetPaneel(TVitPanel* Paneel, bool& Vult, const AnsiString& Tekst);
    void LegLabelsNeer();
    void BepaalNodigeBreedte();
    Int32 aantal_ = 0;
    Int32 labelLeft_ = 5;
    Int32 labelTop_ = -2;
    AnsiString melding_, speciaal_;
    TColor meldingKleur_ = 0xFFFFFF, speciaalKleur_ = 0xFFFFFF;
    std::vector<TInfoLabel*> labels_;  // Qt children of the bar
    TVitPanel* speciaalPaneel_ = nullptr;
    TVitPanel* meldingPaneel_ = nullptr;
    bool speciaalVult_ = false, meldingVult_ = false;
    Int32 nodigeBreedte_ = 0;
};
