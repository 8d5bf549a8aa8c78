#pragma once
// A horizontal rule with an arithmetic sign at its left, drawn under a grid column to show that the values
// above are added, subtracted, multiplied or divided. Painted on its parent without a window of its own: it
// stays behind the windowed controls and lets the mouse through.
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "framework/KolSGrid32.h"

enum TStreepStyle : std::uint8_t { ssGeen, ssPlus, ssMin, ssMaal, ssDeel };

class TVitLijn : public QWidget, public IKolomUitgelijnd {
public:
    explicit TVitLijn(QWidget* Parent = nullptr);

    TKolomGrid* KolomGrid() const { return kolomGrid_; }
    // None: column -1.
    void SetKolomGrid(TKolomGrid* Grid);
    Int32 KolomNr() const { return kolomNr_; }
    void SetKolomNr(Int32 Nr) { kolomNr_ = Nr; }
    TStreepStyle Style() const { return style_; }
    void SetStyle(TStreepStyle S);
    // Double thickness: 8 pixels high instead of 7.
    bool Vet() const { return vet_; }
    void SetVet(bool Aan);
    TColor Color() const { return color_; }
    void SetColor(TColor C);
    bool Adjust() const { return false; }
    // Writing aligns the line under its column: a line within 5 pixels above or 20 below the grid's bottom
    // snaps to it, and the grid re-lays out; a failure unbinds the line.
    void SetAdjust(bool);

    // The side of the sign's square and the rule's start.
    Int32 Maat() const { return vet_ ? 8 : 7; }
    Int32 LijnBegin() const { return Maat() + 5; }

    TKolomGrid* UitlijnGrid() const override { return kolomGrid_; }
    Int32 UitlijnKolom() const override { return kolomNr_; }
    void LijnUit(TKolomGrid& Grid, const TColObject& Kolom, Int32 Links, Int32 Maat) override;
    void Ontkoppel() override;

protected:
    bool event(QEvent* E) override;
    void paintEvent(QPaintEvent* E) override;

private:
    QPointer<TKolomGrid> kolomGrid_;
    Int32 kolomNr_ = -1;
    TStreepStyle style_ = ssPlus;
    bool vet_ = false;
    TColor color_;
};
