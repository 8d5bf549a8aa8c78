/*
 * Implements a scrollable cell grid with fixed leading columns and rows, a current cell, an
 * in-place editor and a sibling widget that draws the frame. Positions follow from topLeft_, the
 * first scrolled cell, by adding up cell sizes and line widths; the scroll bars count cells, not
 * pixels, and UpdateScrollRange rewrites them from topLeft_. Ordinary moves of the current cell
 * pass through MoveCurrent, where SelectCell can refuse them. Inside the grid row numbers include
 * the fixed rows, whereas SetRijCount, GaNaarCel and GeefCel leave them out; column numbers
 * include the fixed columns everywhere.
 */
#include "framework/KolBGrid32.h"

#include <QApplication>
#include <QEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "foundation/Getallen.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"

namespace {

constexpr rt::Int64 MaxExtent = 134217725;  // entries of an extent array

[[noreturn]] void IndexBuitenBereik() { throw EInvalidGridOperation("Grid index out of range"); }

}  // namespace

// ---- TGridBorder

TGridBorder::TGridBorder(TVitCustomGrid* Grid, QWidget* Parent) : QWidget(Parent), grid_(Grid) {
    // The frame overlaps the grid, so clicks have to fall through it to reach the cells.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    vq::setWindowed(this, false);
}

void TGridBorder::paintEvent(QPaintEvent*) {
    if (!grid_) return;
    QPainter P(this);
    grid_->PaintFrame(P);
}

// ---- TVitCustomGrid: creation and properties

TVitCustomGrid::TVitCustomGrid(QWidget* Parent) : QAbstractScrollArea(Parent) {
    setFrameShape(QFrame::NoFrame);
    // Tab focus only: a click focuses the grid in mousePressEvent, after the press was not refused.
    setFocusPolicy(Qt::TabFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    for (QScrollBar* B : {horizontalScrollBar(), verticalScrollBar()}) {
        B->setFocusPolicy(Qt::NoFocus);
        B->setTracking(false);  // the thumb acts on release
        B->installEventFilter(this);
    }
    fixedFont_ = vq::makeFont("Arial", 9, true);
    // The form's change of scale reaches the grid after its bounds and font were scaled.
    vq::component(this).hooks.onChangeScale = [this](int M, int D) { ChangeScale(M, D); };
    auto& Hooks = vq::component(this).hooks;
    Hooks.onEnter = [this] {
        if (!actief_ || geblokkeerd_) return;  // an inactive grid passes the focus on without entering
        binnen_ = true;
        DoEnter();
    };
    Hooks.onExit = [this] {
        // An exit counts only after a real entry: the exchange clears binnen_ before DoExit runs,
        // so a grid that was merely passed over, or a second exit, reports nothing.
        if (!std::exchange(binnen_, false)) return;
        DoExit();
    };
    Hooks.onKeyDown = [this](vq::KeyInfo& K) { KeyDown(K); };
    Hooks.onKeyPress = [this](char& C) {
        // Backspace (8) and characters from 32 up go to the editor, and zeroing C marks them as
        // used. The cast matters where char is signed: a byte such as 0xE9 would be negative there
        // and fail the test against 32.
        if ((options_ & goEditing) && (C == 8 || static_cast<unsigned char>(C) >= 32)) {
            ShowEditorChar(C);
            C = 0;
        } else {
            KeyPress(C);
        }
    };
    // Arrows always; Tab with goTabs; characters and Enter with goEditing.
    Hooks.dialogCode = [this] {
        unsigned Code = vq::dlgc::WantArrows;
        // goRowSelect goes before goTabs and goEditing: such a grid asks for the arrows and
        // nothing else.
        if (options_ & goRowSelect) return Code;
        if (options_ & goTabs) Code |= vq::dlgc::WantTab;
        if (options_ & goEditing) Code |= vq::dlgc::WantChars | vq::dlgc::WantEnter;
        return Code;
    };
    Hooks.onLoaded = [this] { Loaded(); };
    PlaatsFrame();
}

TVitCustomGrid::~TVitCustomGrid() {
    // No focus or key handling reaches a grid that is half gone.
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
    if (editor_)
        if (auto* D = vq::findComponentData(editor_)) D->hooks = {};
    // The frame is a child of the grid's parent, not of the grid, so Qt would leave it behind when
    // the grid goes.
    if (frame_) delete frame_.data();
}

void TVitCustomGrid::SetActief(bool Waarde) {
    if (Waarde == actief_) return;
    if (!Waarde && editor_) editor_->Verberg();
    const bool Focus = hasFocus() || (editor_ && editor_->hasFocus());
    // The step to the next control is posted, not made here, so that it takes place after actief_
    // and the focus policy have changed below.
    if (Focus && !Waarde) vq::postMessage(vq::parentForm(this) ? static_cast<QWidget*>(vq::parentForm(this)) : window(),
                                          vq::msg::WM_NEXTDLGCTL, 0, 0);
    actief_ = Waarde;
    PasFocusbeleidAan();
    viewport()->update();
}

void TVitCustomGrid::ZetGeblokkeerd(bool Waarde) {
    if (Waarde == geblokkeerd_) return;
    geblokkeerd_ = Waarde;
    if (Waarde && editor_) editor_->Verberg();
    // Taking input again: the editor comes back filled with what the cell holds now.
    if (!Waarde && editor_ && editorMode_) InvalidateEditor();
    PasFocusbeleidAan();
}

void TVitCustomGrid::PasFocusbeleidAan() {
    // A grid that takes no input is skipped by every focus walk; a click focuses only in mousePressEvent.
    setFocusPolicy(actief_ && !geblokkeerd_ ? Qt::TabFocus : Qt::NoFocus);
}

void TVitCustomGrid::SetBorderStyle(TBorderStyle S) {
    if (S == borderStyle_) return;
    borderStyle_ = S;
    if (S == bsSingle) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameShape(QFrame::NoFrame);
    }
    viewport()->update();
}

// Shifts the grid and keeps its width: X 300 with a width of 120 puts the left edge at 180.
void TVitCustomGrid::SetEind(Int32 X) { move(X - width(), y()); }

void TVitCustomGrid::SetOptions(TGridOptions O) {
    // Row selection excludes a permanently shown editor, so that flag is dropped before the
    // comparison with the old options.
    if (O & goRowSelect) O &= static_cast<TGridOptions>(~goAlwaysShowEditor);
    const TGridOptions Oud = options_;
    if (O == Oud) return;
    options_ = O;
    for (QScrollBar* B : {horizontalScrollBar(), verticalScrollBar()}) B->setTracking(O & goThumbTracking);
    if (!editorMode_) {
        if (O & goAlwaysShowEditor) ShowEditor();
        else HideEditor();
    }
    viewport()->update();
}

void TVitCustomGrid::SetColor(TColor C) {
    color_ = C;
    KleurEditor(C);
    viewport()->update();
}

void TVitCustomGrid::SetFixedColor(TColor C) {
    if (C == fixedColor_) return;
    fixedColor_ = C;
    viewport()->update();
    if (frame_) frame_->update();
}

void TVitCustomGrid::SetReadOnlyColor(TColor C) {
    if (C == readOnlyColor_) return;
    readOnlyColor_ = C;
    KleurEditor(color_);
    viewport()->update();
    if (frame_) frame_->update();
}

void TVitCustomGrid::SetBorderColor(TColor C) {
    if (C == borderColor_) return;
    borderColor_ = C;
    if (borderVisible_) {
        viewport()->update();
        if (frame_) frame_->update();
    }
}

void TVitCustomGrid::SetBorderVisible(bool B) {
    borderVisible_ = B;
    VolgFrameZichtbaarheid();
    PlaatsFrame();
    viewport()->update();
}

void TVitCustomGrid::SetFixedFont(const QFont& F) {
    fixedFont_ = F;
    viewport()->update();
}

void TVitCustomGrid::SetScrollBars(TScrollStyle S) {
    scrollBars_ = S;
    setVerticalScrollBarPolicy(S == ssVertical || S == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(S == ssHorizontal || S == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    UpdateScrollRange();
}

// A bar appears only in a direction where fewer cells are to be shown than exist: 5 shown of 8
// columns, with all rows shown, gives ssHorizontal.
void TVitCustomGrid::KiesScrollBars() {
    const bool Kolommen = kolomCountShow_ < colCount_;
    const bool Rijen = RijCountShow() < RijCount();
    SetScrollBars(Kolommen && Rijen ? ssBoth : Kolommen ? ssHorizontal : Rijen ? ssVertical : ssNone);
}

// ---- counts

void TVitCustomGrid::ControleerArray(rt::Int64 Aantal) const {
    if (Aantal > MaxExtent) throw EInvalidGridOperation("Grid too large for operation");
}

// Both counts are checked before anything changes. If adapting the dependent state fails, the old
// counts return, the same two steps run again with the roles of old and new swapped, and the first
// exception goes on to the caller; a second one raised during that recovery is swallowed so that
// it does not replace the first.
void TVitCustomGrid::ChangeSize(Int32 NieuweKolommen, Int32 NieuweRijen) {
    ControleerArray(NieuweKolommen);
    ControleerArray(NieuweRijen);
    const Int32 OudeKolommen = colCount_, OudeRijen = rowCount_;
    try {
        colCount_ = NieuweKolommen;
        rowCount_ = NieuweRijen;
        // The column objects follow the new count before anything reads them.
        KolomAantalGewijzigd();
        PasAanNaGrootte(OudeKolommen, OudeRijen);
    } catch (...) {
        colCount_ = OudeKolommen;
        rowCount_ = OudeRijen;
        try {
            KolomAantalGewijzigd();
            PasAanNaGrootte(NieuweKolommen, NieuweRijen);
        } catch (...) {
        }
        viewport()->update();
        throw;
    }
}

void TVitCustomGrid::PasAanNaGrootte(Int32 OudeKolommen, Int32 OudeRijen) {
    // An empty array means that every cell has the default, so only filled arrays follow the
    // count. Added cells get the default, and sizes that were cut off are gone: from 5 columns to
    // 3 and back to 5 leaves columns 3 and 4 at the default width.
    if (!colWidths_.empty()) colWidths_.resize(static_cast<std::size_t>(colCount_), defaultColWidth_);
    if (!tabStops_.empty()) tabStops_.resize(static_cast<std::size_t>(colCount_), true);
    if (!rowHeights_.empty()) rowHeights_.resize(static_cast<std::size_t>(rowCount_), defaultRowHeight_);
    TGridCoord Nieuw = current_;
    Nieuw.X = std::min(Nieuw.X, colCount_ - 1);
    Nieuw.Y = std::min(Nieuw.Y, rowCount_ - 1);
    // With a count of zero the limit becomes -1, and MoveCurrent throws on a negative index; the
    // test keeps such a grid from getting there.
    if (Nieuw != current_ && Nieuw.X >= 0 && Nieuw.Y >= 0) MoveCurrent(Nieuw.X, Nieuw.Y, true);
    anchor_.X = std::min(anchor_.X, colCount_ - 1);
    anchor_.Y = std::min(anchor_.Y, rowCount_ - 1);
    const TGridCoord Max = MaxTopLeft();
    // std::clamp requires a lower bound that does not exceed the upper one; the inner max
    // guarantees that.
    topLeft_.X = std::clamp(topLeft_.X, fixedCols_, std::max(fixedCols_, Max.X));
    topLeft_.Y = std::clamp(topLeft_.Y, fixedRows_, std::max(fixedRows_, Max.Y));
    viewport()->update();
    UpdateScrollRange();
    SizeChanged(OudeKolommen, OudeRijen);
}

// Keeps at least one column, and at least one that is not fixed: N = 2 with two fixed columns
// lowers fixedCols_ to 1. The shown count is reset to all columns, so SetKolomCountShow has to be
// called after this, not before.
void TVitCustomGrid::SetKolomCount(Int32 N) {
    if (N < 1) N = 1;
    if (N <= fixedCols_) fixedCols_ = N - 1;
    ChangeSize(N, rowCount_);
    kolomCountShow_ = colCount_;
}

void TVitCustomGrid::SetKolomCountShow(Int32 N) { kolomCountShow_ = std::min(N, colCount_); }

// N counts the rows below the fixed ones: 10 with one fixed row gives a rowCount_ of 11. N = 0
// with one fixed row gives a total of 1, and fixedRows_ then drops to 0 so that an ordinary row
// remains. The shown count is reset to all rows.
void TVitCustomGrid::SetRijCount(Int32 N) {
    Int32 Totaal = rt::checked::add(N, fixedRows_);
    if (Totaal < 1) Totaal = 1;
    if (Totaal <= fixedRows_) fixedRows_ = Totaal - 1;
    ChangeSize(colCount_, Totaal);
    rowsToShow_ = rowCount_;
}

void TVitCustomGrid::SetRijCountShow(Int32 N) {
    // rowsToShow_ includes the fixed rows, unlike N. The inner max keeps the bounds of the clamp
    // in order when rowCount_ is below 1.
    rowsToShow_ = std::clamp(rt::checked::add(N, fixedRows_), 1, std::max(1, rowCount_));
}

// Where SetKolomCount and SetRijCount lower the fixed counts to make a size fit, this refuses a
// size that leaves no ordinary column or row, before anything has changed. R and RS leave out the
// fixed rows; K and KS include the fixed columns.
void TVitCustomGrid::ZetAfmetingen(Int32 K, Int32 R, Int32 KS, Int32 RS) {
    if (K < 1) throw EInvalidGridOperation("Aantal kolommen moet minstens 1 zijn");
    if (K <= fixedCols_) throw EInvalidGridOperation("Aantal fixed kolommen moet kleiner zijn dan het aantal kolommen");
    const Int32 Totaal = rt::checked::add(R, fixedRows_);
    if (Totaal < 1) throw EInvalidGridOperation("Aantal rijen moet minstens 1 zijn");
    if (Totaal <= fixedRows_) throw EInvalidGridOperation("Aantal fixed rijen moet kleiner zijn dan het aantal rijen");
    ChangeSize(K, Totaal);
    kolomCountShow_ = KS;
    rowsToShow_ = rt::checked::add(RS, fixedRows_);
    // A shown count out of range becomes the full count, not the nearest limit: 0 shows
    // everything.
    if (kolomCountShow_ > colCount_ || kolomCountShow_ < 1) kolomCountShow_ = colCount_;
    if (rowsToShow_ > rowCount_ || rowsToShow_ < 1) rowsToShow_ = rowCount_;
}

void TVitCustomGrid::ZetRijen(Int32 R, Int32 RS) {
    // The order matters: SetRijCount resets the shown count, so RS has to be applied after it.
    SetRijCount(std::max(R, 1));
    SetRijCountShow(std::max(RS, 1));
}

void TVitCustomGrid::SetFixedRows(Int32 N) {
    // Both counts are read before fixedRows_ changes and set again afterwards, which adds the new
    // fixed rows on top of them: a RijCount of 10 with N = 2 gives a rowCount_ of 12. The ordinary
    // rows thus keep their number.
    const Int32 Rijen = RijCount(), Getoond = RijCountShow();
    fixedRows_ = std::max(N, 0);
    SetRijCount(Rijen);
    SetRijCountShow(Getoond);
    ResetNaarEersteCel();
}

void TVitCustomGrid::SetFixedCols(Int32 N) {
    // colCount_ includes the fixed columns and stays as it is, so a larger N turns ordinary
    // columns into fixed ones.
    fixedCols_ = std::max(N, 0);
    ResetNaarEersteCel();
}

void TVitCustomGrid::ResetNaarEersteCel() {
    // The first ordinary cell is set directly, not through MoveCurrent, so SelectCell is not asked
    // and cannot refuse.
    current_ = anchor_ = topLeft_ = {fixedCols_, fixedRows_};
    InvalidateEditor();
    viewport()->update();
    UpdateScrollRange();
}

// ---- sizes and tab stops

void TVitCustomGrid::SetDefaultColWidth(Int32 W) {
    // Without the array ColWidth falls back on the default for each column, so widths set one by
    // one are given up here as well.
    colWidths_.clear();
    defaultColWidth_ = W;
    UpdateScrollRange();
    viewport()->update();
}

void TVitCustomGrid::SetDefaultRowHeight(Int32 H) {
    rowHeights_.clear();
    defaultRowHeight_ = H;
    UpdateScrollRange();
    viewport()->update();
}

Int32 TVitCustomGrid::ColWidth(Int32 K) const {
    // Reading is lenient, writing is not: an index outside the array gives the default here,
    // whereas SetColWidth throws for a column that does not exist.
    if (K < 0 || K >= static_cast<Int32>(colWidths_.size())) return defaultColWidth_;
    return colWidths_[static_cast<std::size_t>(K)];
}

void TVitCustomGrid::SetColWidth(Int32 K, Int32 W) {
    if (K < 0 || K >= colCount_) IndexBuitenBereik();
    // The first width that is set fills the array for all columns at once, so that it is either
    // empty or colCount_ long; PasAanNaGrootte relies on this.
    if (colWidths_.empty()) colWidths_.assign(static_cast<std::size_t>(colCount_), defaultColWidth_);
    colWidths_[static_cast<std::size_t>(K)] = W;
    UpdateScrollRange();
    HerplaatsEditor();
    viewport()->update();
    if (frame_) frame_->update();
}

Int32 TVitCustomGrid::RowHeight(Int32 R) const {
    if (R < 0 || R >= static_cast<Int32>(rowHeights_.size())) return defaultRowHeight_;
    return rowHeights_[static_cast<std::size_t>(R)];
}

void TVitCustomGrid::SetRowHeight(Int32 R, Int32 H) {
    if (R < 0 || R >= rowCount_) IndexBuitenBereik();
    if (rowHeights_.empty()) rowHeights_.assign(static_cast<std::size_t>(rowCount_), defaultRowHeight_);
    rowHeights_[static_cast<std::size_t>(R)] = H;
    UpdateScrollRange();
    HerplaatsEditor();
    viewport()->update();
}

bool TVitCustomGrid::TabStops(Int32 K) const {
    if (K < 0 || K >= static_cast<Int32>(tabStops_.size())) return true;
    return tabStops_[static_cast<std::size_t>(K)];
}

void TVitCustomGrid::SetTabStops(Int32 K, bool Stop) {
    if (K < 0 || K >= colCount_) IndexBuitenBereik();
    if (tabStops_.empty()) tabStops_.assign(static_cast<std::size_t>(colCount_), true);
    tabStops_[static_cast<std::size_t>(K)] = Stop;
}

// ---- change of scale

void TVitCustomGrid::ChangeScale(Int32 M, Int32 D) {
    if (M == D) return;
    // The height is scaled together with one extra pixel, which is taken off again: 15 with M 120
    // and D 96 becomes 16 * 120 / 96 - 1 = 19.
    defaultRowHeight_ = rt::mulDiv(defaultRowHeight_ + 1, M, D) - 1;
    // Heights set row by row are not scaled but dropped; the rows all take the new default.
    rowHeights_.clear();
    QFont F = font();
    // The family depends on the height after scaling: exactly 15 selects the first name, any other
    // height the second.
    F.setFamily(vq::mappedFamily(defaultRowHeight_ == 15 ? "MS Sans Serif" : "Courier New"));
    setFont(F);
    Herschik();
    UpdateScrollRange();
    viewport()->update();
}

// ---- placement and the frame control

void TVitCustomGrid::moveEvent(QMoveEvent* E) {
    QAbstractScrollArea::moveEvent(E);
    // The frame is a sibling of the grid, so Qt does not move it along.
    PlaatsFrame();
}

void TVitCustomGrid::resizeEvent(QResizeEvent* E) {
    QAbstractScrollArea::resizeEvent(E);
    PlaatsFrame();
    // A grid that grew no longer needs the columns or rows it was scrolled past while it was small (a cell
    // chosen before it had its width): the first ones come back into view as far as they now fit.
    MoveTopLeft(topLeft_.X, topLeft_.Y);
    // MoveTopLeft returns early when the position stays the same, while the range and the editor's
    // place also depend on the new size; hence both are refreshed here regardless.
    UpdateScrollRange();
    HerplaatsEditor();
}

void TVitCustomGrid::PlaatsFrame() {
    QWidget* Ouder = parentWidget();
    // A grid without a parent, or one that is a window itself, has no surface around it on which a
    // frame could lie.
    if (!Ouder || isWindow()) return;
    if (!frame_) {
        frame_ = new TGridBorder(this, Ouder);  // the parent holds it; the grid deletes it with itself
        frame_->setObjectName(QStringLiteral("BorderOf") + objectName());
        VolgFrameZichtbaarheid();
    }
    const int W = gridLineWidth_;
    // The frame starts one line width above and to the left of the grid: a grid at (10, 10) of 200
    // by 100 with a line of 1 gets a frame at (9, 9) of 199 by 99.
    frame_->setGeometry(x() - W, y() - W, std::max(0, width() - W), std::max(0, height() - W));
    if (frame_->isVisibleTo(Ouder)) vq::stackWindowless(frame_);
    frame_->update();
}

void TVitCustomGrid::VolgFrameZichtbaarheid() {
    // isHidden() gives the grid's own state even while its parent is not on screen yet. With
    // isVisible() the frame would be hidden explicitly in that case and would not appear together
    // with the parent.
    if (frame_) frame_->setVisible(!isHidden() && borderVisible_);
}

bool TVitCustomGrid::event(QEvent* E) {
    switch (E->type()) {
        case QEvent::ParentChange:
            if (frame_) {
                // Qt hides a widget when its parent changes, so the frame's visibility has to be
                // set again after this.
                if (parentWidget()) frame_->setParent(parentWidget());
                VolgFrameZichtbaarheid();
            }
            PlaatsFrame();
            break;
        case QEvent::FontChange:
            if (editor_) editor_->setFont(font());
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            VolgFrameZichtbaarheid();
            if (E->type() == QEvent::ShowToParent) PlaatsFrame();
            break;
        default: break;
    }
    return QAbstractScrollArea::event(E);
}

// ---- layout

Int32 TVitCustomGrid::KolomLinks(Int32 K) {
    // Adds up the fixed columns and then those from topLeft_.X on; -1 means scrolled away behind
    // the fixed ones. With widths of 50, a line of 1, one fixed column and topLeft_.X 3, column 4
    // starts at 51 + 51 = 102 and column 2 gives -1. Beyond the right edge the sum stops, so the
    // result for a far column only says that it lies outside. RijBoven does the same for rows.
    Int32 X = 0;
    for (Int32 I = 0; I < std::min(K, fixedCols_); ++I) X += ColWidth(I) + gridLineWidth_;
    if (K < fixedCols_) return X;
    if (K < topLeft_.X) return -1;
    for (Int32 I = topLeft_.X; I < K; ++I) {
        X += ColWidth(I) + gridLineWidth_;
        if (X > viewport()->width()) return X;
    }
    return X;
}

Int32 TVitCustomGrid::RijBoven(Int32 R) {
    Int32 Y = 0;
    for (Int32 I = 0; I < std::min(R, fixedRows_); ++I) Y += RowHeight(I) + gridLineWidth_;
    if (R < fixedRows_) return Y;
    if (R < topLeft_.Y) return -1;
    for (Int32 I = topLeft_.Y; I < R; ++I) {
        Y += RowHeight(I) + gridLineWidth_;
        if (Y > viewport()->height()) return Y;
    }
    return Y;
}

QRect TVitCustomGrid::CellRect(Int32 K, Int32 R) {
    // The one-time fitting can change the sizes, so it has to come before anything is measured.
    BerekenLayout();
    if (K < 0 || R < 0 || K >= colCount_ || R >= rowCount_) return {};
    // Every cell takes at least its line: a cell further from the first shown one than the view is wide or
    // high lies outside it.
    if (gridLineWidth_ > 0 && ((K >= fixedCols_ && K - topLeft_.X > viewport()->width()) ||
                               (R >= fixedRows_ && R - topLeft_.Y > viewport()->height())))
        return {};
    const Int32 X = KolomLinks(K), Y = RijBoven(R);
    if (X < 0 || Y < 0 || X >= viewport()->width() || Y >= viewport()->height()) return {};
    // A cell cut off by the right or bottom edge still gets its full size. The rectangle is in
    // viewport coordinates.
    return QRect(X, Y, ColWidth(K), RowHeight(R));
}

// Differs from CellRect in three ways: the strip spans the whole viewport width, it is in the
// grid's own coordinates because the viewport's offset is added, and a row below the bottom edge
// still gets a rectangle instead of an empty one.
QRect TVitCustomGrid::RijVak(Int32 R) {
    BerekenLayout();
    if (R < 0 || R >= rowCount_ || (R >= fixedRows_ && R < topLeft_.Y)) return {};
    Int32 Y = 0;
    for (Int32 I = 0; I < std::min(R, fixedRows_); ++I) Y += RowHeight(I) + gridLineWidth_;
    for (Int32 I = topLeft_.Y; I < R; ++I) Y += RowHeight(I) + gridLineWidth_;
    const QRect V = viewport()->geometry();
    return QRect(V.x(), V.y() + Y, V.width(), RowHeight(R));
}

TGridCoord TVitCustomGrid::MouseCoord(Int32 PX, Int32 PY) {
    BerekenLayout();
    // Walks along one direction, first the fixed cells and then those from the first scrolled one.
    // A line belongs to the cell before it: with widths of 50 and a line of 1, pixels 0 to 50 give
    // column 0 and pixel 51 the next one shown. A miss in either direction makes the whole result
    // {-1, -1}.
    auto Zoek = [this](Int32 P, Int32 Vast, Int32 Eerste, Int32 Aantal, bool Kolommen) -> Int32 {
        if (P < 0) return -1;
        Int32 Pos = 0;
        for (Int32 I = 0; I < Vast; ++I) {
            const Int32 Maat = Kolommen ? ColWidth(I) : RowHeight(I);
            if (P < Pos + Maat + gridLineWidth_) return I;
            Pos += Maat + gridLineWidth_;
        }
        for (Int32 I = Eerste; I < Aantal; ++I) {
            const Int32 Maat = Kolommen ? ColWidth(I) : RowHeight(I);
            if (P < Pos + Maat + gridLineWidth_) return I;
            Pos += Maat + gridLineWidth_;
            if (Pos > (Kolommen ? viewport()->width() : viewport()->height())) break;
        }
        return -1;
    };
    const Int32 K = Zoek(PX, fixedCols_, topLeft_.X, colCount_, true);
    const Int32 R = Zoek(PY, fixedRows_, topLeft_.Y, rowCount_, false);
    if (K < 0 || R < 0) return {-1, -1};
    return {K, R};
}

namespace {

// The number of cells from Eerste on that fit completely in Ruimte pixels (at least 1).
template <class Maat>
Int32 PassendAantal(Int32 Eerste, Int32 Aantal, Int32 Ruimte, Int32 Lijn, Maat M) {
    Int32 N = 0, Pos = 0;
    for (Int32 I = Eerste; I < Aantal; ++I) {
        // The line is added after the test, so the last cell fits without its line: cells of 50
        // with a line of 1 in 101 pixels end at 50 and at 101, which makes 2.
        Pos += M(I);
        if (Pos > Ruimte) break;
        Pos += Lijn;
        ++N;
    }
    return std::max<Int32>(N, 1);
}

}  // namespace

Int32 TVitCustomGrid::VisibleColCount() {
    BerekenLayout();
    Int32 Vast = 0;
    for (Int32 I = 0; I < fixedCols_; ++I) Vast += ColWidth(I) + gridLineWidth_;
    return PassendAantal(topLeft_.X, colCount_, viewport()->width() - Vast, gridLineWidth_,
                         [this](Int32 I) { return ColWidth(I); });
}

Int32 TVitCustomGrid::VisibleRowCount() {
    BerekenLayout();
    Int32 Vast = 0;
    for (Int32 I = 0; I < fixedRows_; ++I) Vast += RowHeight(I) + gridLineWidth_;
    return PassendAantal(topLeft_.Y, rowCount_, viewport()->height() - Vast, gridLineWidth_,
                         [this](Int32 I) { return RowHeight(I); });
}

// Finds the furthest useful scroll position by walking back from the last cell while there is
// room. With 10 columns of 50, a line of 1, one fixed column and a width of 204, 153 pixels
// remain; columns 9, 8 and 7 use them up exactly, so X becomes 7. Scrolling further would only add
// empty space behind the last column.
TGridCoord TVitCustomGrid::MaxTopLeft() {
    auto Terug = [this](Int32 Vast, Int32 Aantal, Int32 Ruimte, bool Kolommen) {
        Int32 Pos = 0;
        for (Int32 I = 0; I < Vast; ++I) Pos += (Kolommen ? ColWidth(I) : RowHeight(I)) + gridLineWidth_;
        Int32 Beschikbaar = Ruimte - Pos, Eerste = Aantal;
        for (Int32 I = Aantal - 1; I >= Vast; --I) {
            Beschikbaar -= Kolommen ? ColWidth(I) : RowHeight(I);
            if (Beschikbaar < 0) break;
            Beschikbaar -= gridLineWidth_;
            Eerste = I;
        }
        // When not even the last cell fits, Eerste still equals Aantal; the result is then the
        // last cell, but not one before the first ordinary cell.
        return std::max(Vast, std::min(Eerste, Aantal - 1));
    };
    return {Terug(fixedCols_, colCount_, viewport()->width(), true),
            Terug(fixedRows_, rowCount_, viewport()->height(), false)};
}

// Scrolls no further than needed. A fixed cell is always in view and changes nothing, and a cell
// before the first shown one becomes the first.
void TVitCustomGrid::ClampInView(TGridCoord Cel) {
    TGridCoord Nieuw = topLeft_;
    if (Cel.X >= fixedCols_) {
        if (Cel.X < topLeft_.X) Nieuw.X = Cel.X;
        else if (Cel.X >= topLeft_.X + VisibleColCount()) {
            // The cell becomes the last fully visible column.
            Int32 Vast = 0;
            for (Int32 I = 0; I < fixedCols_; ++I) Vast += ColWidth(I) + gridLineWidth_;
            Int32 Ruimte = viewport()->width() - Vast - ColWidth(Cel.X);
            Nieuw.X = Cel.X;
            // Takes in preceding columns while at least one line width of room remains. With
            // columns of 50, a line of 1, one fixed column and a width of 204, column 7 leaves 103
            // pixels; columns 6 and 5 bring that to 52 and 1, so column 5 becomes the first.
            while (Nieuw.X > fixedCols_ && Ruimte - (ColWidth(Nieuw.X - 1) + gridLineWidth_) >= gridLineWidth_) {
                Ruimte -= ColWidth(Nieuw.X - 1) + gridLineWidth_;
                --Nieuw.X;
            }
        }
    }
    if (Cel.Y >= fixedRows_) {
        if (Cel.Y < topLeft_.Y) Nieuw.Y = Cel.Y;
        else if (Cel.Y >= topLeft_.Y + VisibleRowCount()) {
            Int32 Vast = 0;
            for (Int32 I = 0; I < fixedRows_; ++I) Vast += RowHeight(I) + gridLineWidth_;
            Int32 Ruimte = viewport()->height() - Vast - RowHeight(Cel.Y);
            Nieuw.Y = Cel.Y;
            while (Nieuw.Y > fixedRows_ && Ruimte - (RowHeight(Nieuw.Y - 1) + gridLineWidth_) >= gridLineWidth_) {
                Ruimte -= RowHeight(Nieuw.Y - 1) + gridLineWidth_;
                --Nieuw.Y;
            }
        }
    }
    if (Nieuw != topLeft_) MoveTopLeft(Nieuw.X, Nieuw.Y);
}

// Callers may ask for any position, since it is clamped between the first ordinary cell and
// MaxTopLeft. topLeft_ has to be set before UpdateScrollRange, which copies it to the bars, and
// before TopLeftChanged, which places the editor by it.
void TVitCustomGrid::MoveTopLeft(Int32 K, Int32 R) {
    const TGridCoord Max = MaxTopLeft();
    K = std::clamp(K, fixedCols_, std::max(fixedCols_, Max.X));
    R = std::clamp(R, fixedRows_, std::max(fixedRows_, Max.Y));
    if (TGridCoord{K, R} == topLeft_) return;
    topLeft_ = {K, R};
    UpdateScrollRange();
    viewport()->update();
    if (frame_) frame_->update();
    TopLeftChanged();
}

void TVitCustomGrid::TopLeftChanged() { HerplaatsEditor(); }

void TVitCustomGrid::HerplaatsEditor() {
    if (!editor_ || !editorMode_) return;
    // A grid that takes no input shows its cells: an editor placed over the current cell would hide its value.
    if (geblokkeerd_ || !actief_) {
        editor_->Verberg();
        return;
    }
    // Once the current cell is scrolled out of view, CellRect is empty and the editor is handed
    // that empty rectangle.
    editor_->Plaats(CellRect(current_.X, current_.Y), false);
}

void TVitCustomGrid::UpdateScrollRange() {
    // Changing a range or value makes Qt call scrollContentsBy. Without the flag that call would
    // read one bar already updated and the other still old, and scroll the grid to that mixture.
    scrollenIntern_ = true;
    const TGridCoord Max = MaxTopLeft();
    QScrollBar* V = verticalScrollBar();
    V->setRange(0, std::max(0, Max.Y - fixedRows_));
    V->setPageStep(std::max(1, RijCountShow()));
    // Value 0 stands for the first ordinary row: topLeft_.Y 5 with one fixed row gives 4.
    // scrollContentsBy adds the fixed count again.
    V->setValue(topLeft_.Y - fixedRows_);
    QScrollBar* H = horizontalScrollBar();
    H->setRange(0, std::max(0, Max.X - fixedCols_));
    H->setPageStep(std::max(1, kolomCountShow_ - fixedCols_));
    H->setValue(topLeft_.X - fixedCols_);
    scrollenIntern_ = false;
}

void TVitCustomGrid::scrollContentsBy(int, int) {
    if (scrollenIntern_) return;
    vq::guarded([this] {
        MoveTopLeft(horizontalScrollBar()->value() + fixedCols_, verticalScrollBar()->value() + fixedRows_);
    });
}

bool TVitCustomGrid::eventFilter(QObject* O, QEvent* E) {
    if (E->type() == QEvent::MouseButtonPress && (O == verticalScrollBar() || O == horizontalScrollBar())) {
        // Using a scroll bar first gives the grid the focus.
        if (isVisible() && KanFocus() && vq::tabStop(this)) setFocus(Qt::MouseFocusReason);
    }
    return QAbstractScrollArea::eventFilter(O, E);
}

// ---- the one-time fitting to the screen resolution

void TVitCustomGrid::BerekenLayout() {
    // A hidden scroll area has not laid out its viewport yet: its client size is not the real one.
    if (vq::pixelsPerInch() != 96 && (fitCols_ || fitRows_) && isVisible()) FitEenmaal();
}

// Scales the columns so that the shown ones fill the viewport. For the rows it works the other way
// round at the end: after scaling, the grid's own height is set to what the rows need.
void TVitCustomGrid::FitEenmaal() {
    const Int32 Lw = gridLineWidth_;
    const Int32 SbBreedte = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (fitCols_) {
        fitCols_ = false;
        const Int32 Client = viewport()->width();
        const bool MetBalk = rowCount_ > rowsToShow_;
        auto Som = [&] {
            Int32 S = 0;
            for (Int32 I = 0; I < fixedCols_; ++I) S += ColWidth(I) + Lw;
            for (Int32 I = topLeft_.X; I <= kolomCountShow_ - 1 && I < colCount_; ++I) S += ColWidth(I) + Lw;
            if (MetBalk) S += SbBreedte;
            return S;
        };
        const Int32 S = Som();
        // A sum of zero would be a division by zero, so the factor is then 1. It is derived from
        // the shown columns but applied to all of them, those outside the view included.
        const long double F = S == 0 ? 1.0L : static_cast<long double>(Client) / S;
        if (colWidths_.empty()) colWidths_.assign(static_cast<std::size_t>(colCount_), defaultColWidth_);
        for (auto& W : colWidths_) W = KapAfInt(F * W);
        // What scaling and rounding leave over is shared out: one pixel to each of the two columns
        // before the last shown one, the rest to that last one. A D of 5 becomes 1, 1 and 3; a D
        // of -5 becomes -1, -1 and -3. Up to 2 pixels go to the last shown column as a whole.
        Int32 D = Client - Som();
        if (std::abs(D) > 2 && kolomCountShow_ > 2) {
            const Int32 Stap = D > 0 ? 1 : -1;
            for (Int32 K : {kolomCountShow_ - 2, kolomCountShow_ - 3})
                if (K >= 0 && K < colCount_) colWidths_[static_cast<std::size_t>(K)] += Stap;
            D -= 2 * Stap;
        }
        if (kolomCountShow_ - 1 >= 0 && kolomCountShow_ - 1 < colCount_)
            colWidths_[static_cast<std::size_t>(kolomCountShow_ - 1)] += D;
    }
    if (fitRows_) {
        // Cleared before the work starts: the resize below can lead through resizeEvent and
        // HerplaatsEditor to CellRect, and so back to BerekenLayout, which would otherwise fit the
        // rows again.
        fitRows_ = false;
        const Int32 Client = viewport()->height();
        auto Som = [&] {
            Int32 S = 0;
            for (Int32 I = 0; I < fixedRows_; ++I) S += RowHeight(I) + Lw;
            for (Int32 I = topLeft_.Y; I <= rowsToShow_ - 1 && I < rowCount_; ++I) S += RowHeight(I) + Lw;
            return S;
        };
        const Int32 S = Som();
        const long double F = S == 0 ? 1.0L : static_cast<long double>(Client) / S;
        if (rowHeights_.empty()) rowHeights_.assign(static_cast<std::size_t>(rowCount_), defaultRowHeight_);
        for (auto& H : rowHeights_) H = RondAfInt(F * H);
        Int32 Hoogte = Som() + 2 * Lw;
        // Not all columns are shown, so the height also needs room for the horizontal scroll bar.
        if (kolomCountShow_ < colCount_) Hoogte += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        resize(width(), Hoogte);
    }
}

// ---- current cell

void TVitCustomGrid::GeefCel(Int32& K, Int32& R) const {
    K = current_.X;
    // The same numbering that GaNaarCel takes: current_.Y 3 with one fixed row gives R = 2.
    R = current_.Y - fixedRows_;
}

void TVitCustomGrid::GaNaarCel(Int32 K, Int32 R) {
    // The move goes by message: GridBericht compares the index sent here with the grid's own and
    // adds the fixed rows to R.
    vq::sendMessage(this, vq::msg::GoToCell, static_cast<std::uintptr_t>(vq::componentIndex(this)),
                    vq::packCell(K, R, 0));
}

void TVitCustomGrid::MoveCurrent(Int32 K, Int32 R, bool Tonen) {
    if (K < 0 || R < 0 || K >= colCount_ || R >= rowCount_) IndexBuitenBereik();
    // A refusal leaves everything as it was and raises no error; a caller that needs to know has
    // to look at current_ afterwards.
    if (!SelectCell(K, R)) return;
    current_ = {K, R};
    if (!(options_ & goAlwaysShowEditor)) HideEditor();
    anchor_ = current_;
    if (Tonen) {
        // The grid scrolls first: for a cell outside its own view CellRect is empty, and
        // ToonCelInOmgeving would then leave the page where it is.
        ClampInView(current_);
        ToonCelInOmgeving();
    }
    viewport()->update();
}

void TVitCustomGrid::ToonCelInOmgeving() {
    if (!isVisible()) return;
    // A grid wider than the page that holds it: the page scrolls, so that the cell the cursor went to is
    // seen (a Tab into a column beyond the page's edge).
    for (QWidget* O = parentWidget(); O; O = O->parentWidget()) {
        auto* Gebied = qobject_cast<QScrollArea*>(O);
        if (!Gebied || !Gebied->widget() || !Gebied->widget()->isAncestorOf(this)) continue;
        const QRect Cel = CellRect(current_.X, current_.Y);
        if (Cel.isEmpty()) return;
        const QPoint Midden = viewport()->mapTo(Gebied->widget(), Cel.center());
        // Half the cell plus 10 pixels around its centre brings the whole cell into view with some
        // space to spare: a cell of 80 by 20 gives margins of 50 and 20. Only the nearest scroll
        // area that holds the grid is scrolled.
        Gebied->ensureVisible(Midden.x(), Midden.y(), Cel.width() / 2 + 10, Cel.height() / 2 + 10);
        return;
    }
}

void TVitCustomGrid::FocusCell(Int32 K, Int32 R) {
    // MoveCurrent does not report a refusal, so UpdateEdit and Click follow in that case too.
    MoveCurrent(K, R, true);
    UpdateEdit();
    Click();
}

void TVitCustomGrid::SetCol(Int32 K) {
    if (K == current_.X) return;
    // A column without a tab stop is not entered itself; ZoekTabStop looks for another, and if it
    // finds none the current cell stays. An inactive or blocked grid takes the column as asked.
    if (actief_ && !geblokkeerd_ && !TabStops(K)) {
        Int32 Rij = current_.Y;
        if (!ZoekTabStop(1, K, Rij)) return;  // the walk left the grid
    }
    InvalidateEditor();
    FocusCell(K, current_.Y);
}

void TVitCustomGrid::SetRow(Int32 R) {
    if (R == current_.Y) return;
    // Only the upper end is limited: a row past the end becomes the last one, while a negative row
    // reaches MoveCurrent and throws there.
    R = std::min(R, rowCount_ - 1);
    FocusCell(current_.X, R);
}

bool TVitCustomGrid::KanFocus() const {
    const QWidget* Top = window();
    // isEnabledTo(Top) leaves Top itself out of account, so Top is tested separately.
    // isVisibleTo(Top) also holds while the window is not on screen yet.
    return actief_ && !geblokkeerd_ && isEnabledTo(Top) && Top->isEnabled() && (this == Top || isVisibleTo(Top));
}

void TVitCustomGrid::SetFocus() {
    setFocus(Qt::OtherFocusReason);
    // Posted so that GridBericht handles it after the focus change; it calls DoEnter there only if
    // the grid itself, and not its editor, has the focus by then.
    vq::postMessage(this, vq::msg::Refocus);
}

bool TVitCustomGrid::GridBericht(vq::Message& M) {
    switch (M.msg) {
        case vq::msg::GoToCell:
            if (M.wParam == static_cast<std::uintptr_t>(vq::componentIndex(this))) {
                // Column and row are changed one after the other, each through FocusCell, so
                // SelectCell is asked twice: from (1, 1) to (3, 4) the move passes through (3, 1).
                // The max keeps the target out of the fixed columns.
                SetCol(std::max(vq::cellColumn(M.lParam), fixedCols_));
                SetRow(vq::cellRow(M.lParam) + fixedRows_);
            }
            return true;
        case vq::msg::Refocus:
            if (hasFocus() && !(editor_ && editor_->hasFocus())) DoEnter();
            // With the direction forgotten, focusInEvent passes the focus forward again.
            LaatsteVerlaatRichting = 0;
            return true;
        default: return false;
    }
}

bool TVitCustomGrid::IsActieveControl() const {
    // If the window has an active control, that alone decides. A form without one means no; the
    // focus widget is consulted only when there is no form.
    if (QWidget* A = vq::activeControl(window())) return A == this;
    if (vq::parentForm(this)) return false;
    QWidget* F = QApplication::focusWidget();  // without a form: the focus lies in the grid
    return F && (F == this || isAncestorOf(F));
}

// ---- enter and exit

void TVitCustomGrid::DoEnter() {
    if (OnEnter) OnEnter(*this);
}

void TVitCustomGrid::DoExit() {
    ++MuisGridIndex;
    VorigeCel = current_;
    CelVerlaten(-1, -1);
    if (OnExit) OnExit(*this);
    // Comes after OnExit, so the handler runs before this call closes the editor; with
    // goAlwaysShowEditor it stays.
    if (!(options_ & goAlwaysShowEditor)) HideEditor();
}

void TVitCustomGrid::focusInEvent(QFocusEvent* E) {
    if (!actief_ || geblokkeerd_) {
        // Passes the focus on in the direction of travel.
        QWidget* Form = vq::parentForm(this) ? static_cast<QWidget*>(vq::parentForm(this)) : window();
        // For WM_NEXTDLGCTL with lParam 0, a wParam of 1 means the previous control and 0 the
        // next. Direction 2 therefore travels backwards and any other value forwards.
        vq::postMessage(Form, vq::msg::WM_NEXTDLGCTL, LaatsteVerlaatRichting == 2 ? 1 : 0, 0);
        return;
    }
    QAbstractScrollArea::focusInEvent(E);
    viewport()->update();
    if (!focusVanEditor_) UpdateEdit();
    VorigeCel = current_;
}

void TVitCustomGrid::focusOutEvent(QFocusEvent* E) {
    QAbstractScrollArea::focusOutEvent(E);
    viewport()->update();
    // Focus that moves into the grid's own editor is no departure: HideEdit would then take away
    // the editor that has just received it.
    if (!(editor_ && QApplication::focusWidget() == editor_)) HideEdit();
}
