// The paint pass of the base grid: lines in the colour of their column (continued on the frame control),
// fixed cells in their own colour and font, read-only columns, closed cells and inactive or disabled grids
// pale with grey text, light text on dark cells, no highlight for selected cells, and the form's colour
// beside and below the cells.
#include <QPaintEvent>
#include <QPainter>

#include "foundation/VitUtils.h"
#include "foundation/ui/VitScherm.h"
#include "framework/KolBGrid32.h"
#include "platform/qt/Form.h"

namespace {

bool Donker(TColor C) { return IsDonkereKleur(vq::resolveColor(C)); }

}  // namespace

TColor TVitCustomGrid::FormKleur() const {
    const QWidget* Bron = vq::parentForm(this);
    if (!Bron) Bron = parentWidget() ? parentWidget() : this;
    return vq::fromQColor(Bron->palette().color(QPalette::Window));
}

TColor TVitCustomGrid::LijnKleur() const {
    if (borderVisible_) return borderColor_;
    return borderStyle_ == bsSingle ? vq::cl::WindowText : FormKleur();
}

void TVitCustomGrid::InvalidateCell(Int32 K, Int32 R) {
    const QRect Rect = CellRect(K, R);
    if (!Rect.isEmpty()) viewport()->update(Rect);
}

void TVitCustomGrid::paintEvent(QPaintEvent* E) {
    QPainter P(viewport());
    PaintGrid(P, E->rect());
}

void TVitCustomGrid::PaintGrid(QPainter& P, const QRect& Clip) {
    BerekenLayout();
    vq::Canvas C(P);
    const Int32 Lw = gridLineWidth_;
    const Int32 Breedte = viewport()->width(), Hoogte = viewport()->height();
    const TColor L = LijnKleur();
    C.setPenWidth(Lw);

    // B. Lines, at positions counted from column 0 and row 0.
    Int32 VastOnder = 0;  // top of the first non-fixed row
    for (Int32 R = 0; R < fixedRows_; ++R) VastOnder += RowHeight(R) + Lw;
    Int32 Onderkant = VastOnder;  // bottom of the last row, its line included
    for (Int32 R = fixedRows_; R < rowCount_ && Onderkant <= Hoogte; ++R) Onderkant += RowHeight(R) + Lw;
    Int32 X0 = 0;
    for (Int32 K = 0; K < colCount_ && X0 <= Breedte; ++K) {
        const Int32 X1 = X0 + ColWidth(K);
        const bool VasteKolom = K < fixedCols_;
        const TColor Ci = VasteKolom ? fixedColor_ : KolomAlleenLezen(K) ? readOnlyColor_ : L;
        Int32 Y = 0;
        for (Int32 R = 0; R < fixedRows_; ++R) {
            Y += RowHeight(R);
            C.setPenColor(R == fixedRows_ - 1 ? Ci : fixedColor_);
            TekenLijn(C, {X0, Y}, {X1, Y});
            Y += Lw;
        }
        if (fixedRows_ > 0) {
            C.setPenColor(fixedColor_);
            TekenLijn(C, {X1, 0}, {X1, VastOnder});
        }
        // A closed cell looks as a read-only one: pale lines where no cell beside it takes input.
        const bool Volgende = K + 1 < colCount_;
        for (Int32 R = fixedRows_; R < rowCount_ && Y <= Hoogte; ++R) {
            Y += RowHeight(R);
            const bool Dicht = CelGesloten(K, R) && (R + 1 >= rowCount_ || CelGesloten(K, R + 1));
            C.setPenColor(Dicht ? readOnlyColor_ : Ci);
            TekenLijn(C, {X0, Y}, {X1, Y});
            Y += Lw;
        }
        const bool VolgendeGewoon = Volgende && K + 1 >= fixedCols_ && !KolomAlleenLezen(K + 1);
        C.setPenColor(VolgendeGewoon ? L : Ci);
        TekenLijn(C, {X1, VastOnder - Lw}, {X1, Onderkant});
        // The edge beside a row: in the line colour where a cell on either side takes input.
        const auto Bleek = [&](Int32 R) {
            const bool VolgendeOpen = Volgende && K + 1 >= fixedCols_ && !CelAlleenLezen(K + 1, R);
            return (VasteKolom || CelAlleenLezen(K, R)) && !VolgendeOpen;
        };
        Int32 Boven = VastOnder;
        for (Int32 R = fixedRows_; R < rowCount_ && Boven <= Hoogte; Boven += RowHeight(R) + Lw, ++R) {
            if (!CelGesloten(K, R) && !(Volgende && CelGesloten(K + 1, R))) continue;
            const bool Dicht = Bleek(R);
            C.setPenColor(!Dicht ? L : VasteKolom ? fixedColor_ : readOnlyColor_);
            // A pale edge takes the corner below it along where the edge goes on pale there.
            const bool Hoek = Dicht && (R + 1 >= rowCount_ || Bleek(R + 1));
            TekenLijn(C, {X1, Boven}, {X1, Boven + RowHeight(R) + (Hoek ? Lw : 0)});
        }
        X0 = X1 + Lw;
    }

    // C. Cells: fixed-fixed, fixed rows over the scrolled columns, fixed columns beside the scrolled rows, body.
    Int32 VastRechts = 0;
    for (Int32 K = 0; K < fixedCols_; ++K) VastRechts += ColWidth(K) + Lw;
    const bool Actieve = IsActieveControl();
    // A disabled grid takes no input either: it looks as an inactive one, not as an open field.
    const bool Open = actief_ && isEnabled();
    const QFont& Lettertype = font();
    auto Gebied = [&](Int32 EersteK, Int32 StartX, Int32 GrensX, Int32 EersteR, Int32 StartY, Int32 GrensY,
                      TColor Kleur, const QFont& F, TGridDrawState Staat) {
        for (Int32 K = EersteK, X = StartX; K < colCount_ && X < GrensX; X += ColWidth(K) + Lw, ++K) {
            for (Int32 R = EersteR, Y = StartY; R < rowCount_ && Y < GrensY; Y += RowHeight(R) + Lw, ++R) {
                const QRect Q(X, Y, ColWidth(K), RowHeight(R));
                if (Q.width() <= 0 || !Q.intersects(Clip)) continue;
                TGridDrawState S = Staat;
                const bool Huidig = K == current_.X && R == current_.Y;
                if (Huidig && Actieve) S |= gdFocused;
                if (Huidig) S |= gdSelected;  // the selection is the current cell only
                // The editor covers it, when it shows: a grid that turned read-only hid it.
                if ((S & gdFocused) && (options_ & goEditing) && editorMode_ && editor_ && editor_->isVisible()) continue;
                TColor Achter = Kleur;
                if (K < fixedCols_ || R < fixedRows_) Achter = fixedColor_;
                else if (!Open || CelAlleenLezen(K, R)) Achter = readOnlyColor_;
                if (OnCelKleur) OnCelKleur(*this, K, R, Achter);
                C.setFont(F);
                if (!Open) C.setFontColor(vq::cl::GrayText);
                else C.setFontColor(Donker(Achter) && Donker(vq::cl::WindowText) ? vq::cl::White : vq::cl::WindowText);
                C.setBrushColor(Achter);
                const vq::Rect R4 = vq::Rect::fromQRect(Q);
                C.fillRect(R4);
                DrawCell(K, R, R4, C, S);
                if ((S & gdFixed) && Ctl3D && (options_ & (goFixedVertLine | goFixedHorzLine))) {
                    const TColor Licht = vq::cl::BtnHighlight, Schaduw = vq::cl::BtnShadow;
                    C.setPenWidth(1);
                    if (options_ & goFixedHorzLine) {
                        C.setPenColor(Licht);
                        TekenLijn(C, {Q.left(), Q.top()}, {Q.right() + 1, Q.top()});
                        C.setPenColor(Schaduw);
                        TekenLijn(C, {Q.left(), Q.bottom()}, {Q.right() + 1, Q.bottom()});
                    }
                    if (options_ & goFixedVertLine) {
                        C.setPenColor(Licht);
                        TekenLijn(C, {Q.left(), Q.top()}, {Q.left(), Q.bottom() + 1});
                        C.setPenColor(Schaduw);
                        TekenLijn(C, {Q.right(), Q.top()}, {Q.right(), Q.bottom() + 1});
                    }
                    C.setPenWidth(Lw);
                }
                if ((S & gdFocused) && !((options_ & goEditing) && (options_ & goAlwaysShowEditor)) &&
                    !(options_ & goRowSelect))
                    C.drawFocusRect(R4);
            }
        }
    };
    Gebied(0, 0, VastRechts, 0, 0, VastOnder, fixedColor_, fixedFont_, gdFixed);
    Gebied(topLeft_.X, VastRechts, Breedte, 0, 0, VastOnder, fixedColor_, fixedFont_, gdFixed);
    Gebied(0, 0, VastRechts, topLeft_.Y, VastOnder, Hoogte, fixedColor_, fixedFont_, gdFixed);
    Gebied(topLeft_.X, VastRechts, Breedte, topLeft_.Y, VastOnder, Hoogte, color_, Lettertype, 0);

    // 6. Beside and below the cells: the form's colour.
    Int32 Rechts = VastRechts, Onder = VastOnder;
    for (Int32 K = topLeft_.X; K < colCount_ && Rechts <= Breedte; ++K) Rechts += ColWidth(K) + Lw;
    for (Int32 R = topLeft_.Y; R < rowCount_ && Onder <= Hoogte; ++R) Onder += RowHeight(R) + Lw;
    C.setBrushColor(FormKleur());
    if (Rechts < Breedte) C.fillRect({Rechts, 0, Breedte, Hoogte});
    if (Onder < Hoogte) C.fillRect({0, Onder, std::min(Rechts, Breedte), Hoogte});
}

void TVitCustomGrid::PaintFrame(QPainter& P) {
    vq::Canvas C(P);
    const Int32 Lw = gridLineWidth_;
    C.setPenWidth(Lw);
    const TColor L = LijnKleur();
    const Int32 FrameBreedte = frame_ ? frame_->width() : width();
    Int32 X0 = 0;
    for (Int32 K = 0; K < colCount_ && X0 <= FrameBreedte; ++K) {
        const Int32 X1 = X0 + ColWidth(K);
        const TColor Ci = K < fixedCols_ ? fixedColor_ : KolomAlleenLezen(K) ? readOnlyColor_ : L;
        C.setPenColor(fixedRows_ > 0 ? fixedColor_ : Ci);
        TekenLijn(C, {X0, 0}, {K == colCount_ - 1 ? FrameBreedte : X1 + Lw, 0});
        X0 = X1 + Lw;
    }
    Int32 VastOnder = 0, Onderkant = 0;
    for (Int32 R = 0; R < fixedRows_; ++R) VastOnder += RowHeight(R) + Lw;
    Onderkant = VastOnder;
    const Int32 FrameHoogte = frame_ ? frame_->height() : height();
    for (Int32 R = fixedRows_; R < rowCount_ && Onderkant <= FrameHoogte; ++R) Onderkant += RowHeight(R) + Lw;
    if (fixedRows_ > 0) {
        C.setPenColor(fixedColor_);
        TekenLijn(C, {0, 0}, {0, VastOnder + Lw});
    }
    C.setPenColor(fixedCols_ > 0 ? fixedColor_ : KolomAlleenLezen(0) ? readOnlyColor_ : L);
    TekenLijn(C, {0, fixedRows_ > 0 ? VastOnder + Lw : 0}, {0, Onderkant + Lw});
}
