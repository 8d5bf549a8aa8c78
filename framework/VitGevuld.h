#pragma once
// The filled indicator: a 16 x 16 picture that marks a rubric as filled or empty. Its click only hands the
// indicator to OnClick; the screen's handler follows the Hyperlink (an indicator never navigates itself).
// A handler shared with the labels tells the sender's kind with dynamic_cast<TVitGevuld*>.
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/rt/Cp1252.h"

using rt::AnsiString;

enum TGevuldMode : std::uint8_t { gmPaper, gmLED, gmBall };

class TVitGevuld : public QWidget {
public:
    // A fixed 16 x 16 control that shows the empty paper picture; the shared image module is made when it
    // is not there yet.
    explicit TVitGevuld(QWidget* Parent = nullptr);

    bool Gevuld() const { return gevuld_; }
    // A change repaints the indicator; the same state again changes nothing.
    void SetGevuld(bool Waarde);
    TGevuldMode Mode() const { return mode_; }
    // Loads the mode's two pictures from the image module and repaints.
    void SetMode(TGevuldMode Waarde);
    // The program's Visible: the control's own flag, whether or not its parent is shown.
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool Aan) { setVisible(Aan); }

    // A rubric code ("0110.00") or a table-of-contents entry name, Windows-1252 like every program text.
    AnsiString Hyperlink;
    // A left click on the shown indicator.
    std::function<void(TVitGevuld& Sender)> OnClick;

    // The picture of a state, as the indicator paints it (fuchsia left out).
    const QPixmap& Plaatje(bool VoorGevuld) const { return VoorGevuld ? gevuldBeeld_ : leegBeeld_; }

    // The picture names of a mode (filled, empty), as the image module holds them.
    static const char* GevuldNaam(TGevuldMode M);
    static const char* LeegNaam(TGevuldMode M);

protected:
    void paintEvent(QPaintEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;

private:
    void LaadPlaatjes();
    bool gevuld_ = false;
    TGevuldMode mode_ = gmPaper;
    QPixmap gevuldBeeld_, leegBeeld_;
    bool ingedrukt_ = false;  // the left button went down on the indicator
};
