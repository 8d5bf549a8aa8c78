#pragma once
// A windowless button drawn by the program: a rounded rectangle with a centred caption in colours that
// follow the colour scheme. Its five looks (normal, disabled, pressed, down, mouse over) are kept in one
// image strip, rebuilt whenever a colour, the size or the caption changes; painting copies the image of
// the current state. Like the class library's speed button it can latch down in a group.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "foundation/VitUtils.h"

class TCustomGraphBtn : public QWidget {
public:
    explicit TCustomGraphBtn(QWidget* Parent = nullptr);

    enum : std::uint8_t { stNormaal = 0, stUit = 1, stIngedrukt = 2, stOmlaag = 3, stMuisErop = 4 };

    Int32 GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(Int32 Groep);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool Aan);
    bool Highlight() const { return highlight_; }
    void SetHighlight(bool Aan);
    bool Down() const { return down_; }
    void SetDown(bool Aan);
    std::uint8_t State() const { return state_; }

    // The five state images. Unless the orientation is fixed, a strip wider than high lies side by side;
    // the button takes the size of one image.
    const QImage& Strip() const { return strip_; }
    void SetStrip(const QImage& Strip);
    // The image of a state (0..4), cut from the strip.
    QImage Beeld(std::uint8_t State) const;

    std::function<void()> OnClick;

    // The button-pressed notification of a group: Zender changed its Down, GroupIndex or AllowAllUp.
    void ButtonPressed(Int32 Groep, QWidget* Zender);

protected:
    void paintEvent(QPaintEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;
    void mouseMoveEvent(QMouseEvent* E) override;
    void enterEvent(QEnterEvent* E) override;
    void leaveEvent(QEvent* E) override;

    // The strip built by the subclass: vertical and fixed.
    void ZetVasteStrip(const QImage& Strip);
    // The strip is missing or was built for another size.
    virtual void StripNodig() {}

private:
    // Tells every control of the parent (the button-pressed notification).
    void MeldGroep();
    void ZetState(std::uint8_t S);

    std::uint8_t orientatie_ = 0;  // 0 stacked, 1 side by side
    bool orientatieVast_ = false;
    bool muisIngedrukt_ = false;
    Int32 groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool highlight_ = true;
    bool down_ = false;
    QImage strip_;
    std::uint8_t state_ = stNormaal;
};

class TCustomSpecBtn : public TCustomGraphBtn {
public:
    explicit TCustomSpecBtn(QWidget* Parent = nullptr);
    ~TCustomSpecBtn() override;

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& Tekst);
    TColor Buttoncolor() const { return buttonColor_; }
    void SetButtoncolor(TColor K) { Zet(buttonColor_, K); }
    TColor ButtonDownColor() const { return buttonDownColor_; }
    void SetButtonDownColor(TColor K) { Zet(buttonDownColor_, K); }
    TColor TextColor() const { return textColor_; }
    void SetTextColor(TColor K) { Zet(textColor_, K); }
    TColor GrayTextColor() const { return grayTextColor_; }
    void SetGrayTextColor(TColor K) { Zet(grayTextColor_, K); }
    TColor MoveOverTextColor() const { return moveOverTextColor_; }
    void SetMoveOverTextColor(TColor K) { Zet(moveOverTextColor_, K); }
    Int32 BorderSize() const { return borderSize_; }
    void SetBorderSize(Int32 N) { Zet(borderSize_, N); }
    Int32 RoundNess() const { return roundNess_; }
    void SetRoundNess(Int32 N) { Zet(roundNess_, N); }
    Int32 Tightness() const { return tightness_; }
    void SetTightness(Int32 N) { Zet(tightness_, N); }
    bool CanChangeColors = true;
    // The button's own colour around the rounded rectangle; the parent's while ParentColor is set.
    TColor Color() const;
    void SetColor(TColor K);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool Aan);

    // Builds the strip of the five looks.
    virtual QImage BouwBeelden(const QImage& Bitmap);
    // Rebuilds the strip now.
    void Herbouw();

protected:
    void changeEvent(QEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;
    void StripNodig() override;

private:
    template <class T>
    void Zet(T& Veld, T Waarde) {
        if (Veld == Waarde) return;
        Veld = Waarde;
        Herbouw();
    }
    AnsiString caption_;
    TColor buttonColor_, buttonDownColor_, textColor_, grayTextColor_, moveOverTextColor_;
    Int32 borderSize_ = 1;
    Int32 roundNess_ = 0;
    Int32 tightness_ = 1;
    TColor color_ = 0;
    bool parentColor_ = true;
    QSize gebouwd_;  // the size the strip was last built for
    bool bouwt_ = false;
};

class TSpecBtn : public TCustomSpecBtn {
public:
    using TCustomSpecBtn::TCustomSpecBtn;
};
