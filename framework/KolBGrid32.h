#pragma once
// The base grid under every entry grid: cells addressed by column and row from 0, fixed columns and rows,
// widths, heights and tab stops, a current cell with the keyboard and mouse rules that carry the cursor
// from grid to grid as through one long form, the in-place cell editor, the program's own painting with
// lines in the colour of their column, the thin frame control behind the grid, and the one-time fitting of
// widths and heights to a screen resolution other than 96 pixels per inch.
//
// The grid paints itself (a QAbstractScrollArea, not a table view, whose selection and editor model would
// fight these rules). Left out because no caller uses them: mouse sizing and moving of rows and columns,
// range selection, row selection, the timed drag scroll, right-to-left mirroring and the draw-grid events.
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/UsrData.h"
#include "framework/Randstijl.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Keys.h"
#include "platform/qt/Messages.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"

using rt::AnsiString;
using rt::Int32;
using vq::TColor;

class TVitCustomGrid;

// Errors of grid operations.
class EInvalidGridOperation : public rt::Exception {
    using rt::Exception::Exception;
};

// Behaviour switches (a 16-bit set).
using TGridOptions = std::uint16_t;
inline constexpr TGridOptions goFixedVertLine = 1 << 0, goFixedHorzLine = 1 << 1, goVertLine = 1 << 2,
                              goHorzLine = 1 << 3, goRangeSelect = 1 << 4, goDrawFocusSelected = 1 << 5,
                              goRowSizing = 1 << 6, goColSizing = 1 << 7, goRowMoving = 1 << 8,
                              goColMoving = 1 << 9, goEditing = 1 << 10, goTabs = 1 << 11, goRowSelect = 1 << 12,
                              goAlwaysShowEditor = 1 << 13, goThumbTracking = 1 << 14;

// The state of a cell handed to DrawCell.
using TGridDrawState = std::uint8_t;
inline constexpr TGridDrawState gdSelected = 1, gdFocused = 2, gdFixed = 4;

enum TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

struct TGridCoord {
    Int32 X = 0;  // column
    Int32 Y = 0;  // row (fixed rows included)
    bool operator==(const TGridCoord&) const = default;
};

// Component index of the grid on which the mouse last went down; raised by one whenever a grid loses the
// focus, so that it no longer names that grid.
inline Int32 MuisGridIndex = 0;

// The in-place cell editor: a borderless edit over the current cell, without input mask (no column gives
// one). Keys it does not keep go to the grid; its text goes back to the grid on every change.
class TVitInplaceEdit : public QLineEdit, public vq::MessageTarget {
public:
    explicit TVitInplaceEdit(TVitCustomGrid* Grid);
    TVitCustomGrid* Grid() const { return grid_; }

    // The editor's key-down and key-press handling (the router calls them; a test may too).
    void KeyDown(vq::KeyInfo& K);
    void KeyPress(char& Key);
    bool wndProc(vq::Message& M) override;

    // Moves over Rect (viewport coordinates) and shows; an empty rectangle hides.
    void Plaats(const QRect& Rect, bool Hertekenen);
    // Hides; gives the focus back to the grid when the editor had it.
    void Verberg();
    // Fills from the grid's current cell.
    void Vul();
    // The caret lies at the left, respectively right, end of the text (with the selection rule of the keys).
    bool CaretLinks() const;
    bool CaretRechts() const;
    bool HeleTekstGeselecteerd() const;
    // Inserts the character typed (a replayed WM_CHAR): Backspace deletes.
    void Typ(char Teken);
    // Opens the calculator for the grid's current cell, started with an operator key (0 for none) and
    // the editor's trimmed text. Only a calculation started from an operator key empties the editor when
    // the calculator closes with OK: its result replaces the cell; otherwise the result message alone
    // acts (a text cell appends the result, a date cell keeps its date). Returns the modal result.
    int Rekenmachine(char Operator);

protected:
    void keyPressEvent(QKeyEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;
    void mouseDoubleClickEvent(QMouseEvent* E) override;
    void wheelEvent(QWheelEvent* E) override;
    void focusInEvent(QFocusEvent* E) override;

private:
    // A typed character without a Windows-1252 form, typed as the one it reads as or refused; false for any
    // other key.
    bool TypZonderVorm(QKeyEvent* E);
    TVitCustomGrid* grid_;
    bool vullen_ = false;  // filling: the text change is not written back
    bool klikBinnenkomst_ = false;  // the focus came with a click: its press keeps the entry's selection
};

// The frame control: one grid-line width up and left of the grid, behind it, on whose canvas the grid paints
// its outer top and left lines. Windowless in the class library, so it lets the mouse through and stays
// below every windowed sibling.
class TGridBorder : public QWidget {
public:
    explicit TGridBorder(TVitCustomGrid* Grid, QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* E) override;

private:
    QPointer<TVitCustomGrid> grid_;
};

class TVitCustomGrid : public QAbstractScrollArea, public vq::MessageTarget {
public:
    explicit TVitCustomGrid(QWidget* Parent = nullptr);
    ~TVitCustomGrid() override;

    // The grid's own messages: go to a cell (0x592) and re-enter (0x59C).
    bool wndProc(vq::Message& M) override { return GridBericht(M); }

    // ---- properties
    bool Actief() const { return actief_; }
    void SetActief(bool Waarde);
    bool Geblokkeerd() const { return geblokkeerd_; }
    void ZetGeblokkeerd(bool Waarde);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle S);
    bool DoorgaandeCursor = false;
    bool OverwriteMode = false;
    // The right edge in the parent: Left + Width.
    Int32 Eind() const { return x() + width(); }
    void SetEind(Int32 X);
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions O);

    Int32 KolomCount() const { return colCount_; }
    void SetKolomCount(Int32 N);
    Int32 KolomCountShow() const { return kolomCountShow_; }
    void SetKolomCountShow(Int32 N);
    Int32 RijCount() const { return rowCount_ - fixedRows_; }
    void SetRijCount(Int32 N);
    Int32 RijCountShow() const { return rowsToShow_ - fixedRows_; }
    void SetRijCountShow(Int32 N);
    // All rows, the fixed ones included.
    Int32 RowCount() const { return rowCount_; }
    // The current row (fixed rows included) and column.
    Int32 Rij() const { return current_.Y; }
    Int32 Kolom() const { return current_.X; }
    TGridCoord Current() const { return current_; }
    Int32 FixedCols() const { return fixedCols_; }
    void SetFixedCols(Int32 N);
    Int32 FixedRows() const { return fixedRows_; }
    void SetFixedRows(Int32 N);
    TGridCoord TopLeft() const { return topLeft_; }

    Int32 DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(Int32 W);
    Int32 DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(Int32 H);
    Int32 GridLineWidth() const { return gridLineWidth_; }
    Int32 ColWidth(Int32 Kolom) const;
    void SetColWidth(Int32 Kolom, Int32 W);
    Int32 RowHeight(Int32 Rij) const;
    void SetRowHeight(Int32 Rij, Int32 H);
    bool TabStops(Int32 Kolom) const;
    void SetTabStops(Int32 Kolom, bool Stop);
    // The walk stops at the cell: its column is a tab stop and the cell is not closed.
    bool CelTabStop(Int32 Kolom, Int32 Rij) { return TabStops(Kolom) && !CelGesloten(Kolom, Rij); }

    TColor Color() const { return color_; }
    void SetColor(TColor C);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor C);
    TColor ReadOnlyColor() const { return readOnlyColor_; }
    void SetReadOnlyColor(TColor C);
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor C);
    bool BorderVisible() const { return borderVisible_; }
    void SetBorderVisible(bool B);
    const QFont& FixedFont() const { return fixedFont_; }
    void SetFixedFont(const QFont& F);
    bool Ctl3D = true;
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle S);

    // The cell being left: current when the grid was entered, clicked or left, or when the editor last
    // handled a key.
    TGridCoord VorigeCel{-1, -1};
    // May change the background colour of a cell.
    std::function<void(TVitCustomGrid& Sender, Int32 Kolom, Int32 Rij, TColor& Kleur)> OnCelKleur;
    std::function<void(TVitCustomGrid& Sender)> OnEnter, OnExit;
    std::function<void(TVitCustomGrid& Sender, vq::KeyInfo& Key)> OnKeyDown;

    // ---- operations
    void ZetAfmetingen(Int32 KolomCount, Int32 RijCount, Int32 KolomCountShow, Int32 RijCountShow);
    void ZetRijen(Int32 RijCount, Int32 RijCountShow);
    void GeefCel(Int32& Kolom, Int32& Rij) const;
    // Sends the go-to-cell message to the grid itself (Rij a data row).
    void GaNaarCel(Int32 Kolom, Int32 Rij);
    // The current column or row through their rules (tab-stop walk for a column that is no tab stop).
    void SetCol(Int32 Kolom);
    void SetRow(Int32 Rij);
    // The window can take the focus and the grid is Actief and not Geblokkeerd.
    bool KanFocus() const;
    // Focuses the grid and posts the re-enter message to itself.
    void SetFocus();
    // The tab-stop walk from (Kolom, Rij): Richting 1 forwards, 2 backwards. False when the grid was left.
    bool ZoekTabStop(Int32 Richting, Int32& Kolom, Int32& Rij);
    // The cell at a point of the viewport (-1, -1 outside the cells).
    TGridCoord MouseCoord(Int32 X, Int32 Y);
    // The band of a row (fixed rows included) in the grid's own coordinates: the viewport's width, the row's top
    // and height, also where the view is too small to show it yet; empty for a row scrolled out above the view.
    // What stands level with a row takes its place from here.
    QRect RijVak(Int32 Rij);
    // The number of the page width and height: fully visible non-fixed columns and rows (at least 1).
    Int32 VisibleColCount();
    Int32 VisibleRowCount();
    // The scroll bars from the shown counts.
    void KiesScrollBars();
    // Scrolls the page the grid lies on (the nearest scroll area around it) until the current cell shows.
    void ToonCelInOmgeving();
    // The form's change of scale by M/D.
    virtual void ChangeScale(Int32 M, Int32 D);

    // ---- editor
    TVitInplaceEdit* InplaceEditor() const { return editor_; }
    bool EditorMode() const { return editorMode_; }
    void ShowEditor();
    void HideEditor();
    // Forgets the editor cell and refreshes the editor (a new text for the current cell).
    void InvalidateEditor();
    // The editor refresh: fill for a new cell, then move over the current cell.
    void UpdateEdit();
    // Writes the editor's text back and hides it (also when the write-back raises).
    void HideEdit();
    // Writes the editor's text into the editor cell (on every change of the text).
    void UpdateText();
    // Shows the editor and replays the character in it.
    void ShowEditorChar(char Teken);
    TGridCoord EditorCel() const { return inplaceCel_; }
    bool IsActieveControl() const;

    // ---- the grid's own handlers (keys and focus reach them through the router and Qt)
    virtual void KeyDown(vq::KeyInfo& K);
    virtual void KeyPress(char& Key);
    virtual void DoEnter();
    virtual void DoExit();
    // The after-loading step.
    virtual void Loaded() {}
    // Wheel step: 1 down, -1 up.
    void WielStap(int Richting);

    // ---- hooks (virtual operations the column grid fills in)
    virtual TVitInplaceEdit* CreateEditor();
    virtual bool MuisKlikGeweigerd(Int32 /*X*/, Int32 /*Y*/) { return false; }
    // The cell's rectangle in the viewport; empty when it is not visible.
    virtual QRect CellRect(Int32 Kolom, Int32 Rij);
    virtual bool CanEditShow();
    // After a change of the layout: the editor follows its cell, or goes when the grid takes no input.
    void HerplaatsEditor();
    virtual void DrawCell(Int32 /*Kolom*/, Int32 /*Rij*/, const vq::Rect& /*Rect*/, vq::Canvas& /*Canvas*/,
                          TGridDrawState /*State*/) {}
    virtual bool SelectCell(Int32 /*Kolom*/, Int32 /*Rij*/) { return true; }
    virtual bool VerlaatGrid(Int32 Richting);
    virtual void ShiftPijlToets() {}
    virtual bool BijWissen() { return false; }
    virtual bool BijKopieren() { return false; }
    virtual bool BijKnippen() { return false; }
    virtual bool BijPlakken() { return false; }
    // The middle button pastes the desktop's selection: true when the grid did (the editor then does not).
    virtual bool BijPlakkenSelectie() { return false; }
    virtual bool BijHerstellen() { return false; }
    virtual bool BijOpnieuw() { return false; }
    virtual bool BijRijInvoegen() { return false; }
    // The cell in VorigeCel is left for (Kolom, Rij), or the grid is left (-1, -1); non-zero refuses.
    virtual Int32 CelVerlaten(Int32 /*Kolom*/, Int32 /*Rij*/) { return 0; }
    virtual Int32 BeeindigCel() { return 0; }
    virtual void KolomAantalGewijzigd() {}
    virtual void Herschik() {}
    virtual void BijDeleteToets() {}
    virtual bool RekenToetsToegestaan(TvalType& /*Soort*/) { return false; }
    virtual bool KolomAlleenLezen(Int32 /*Kolom*/) { return false; }
    // A cell of an open column that takes no input all the same (Rij counts the fixed rows): the walk, the
    // arrows and the wheel pass it, the mouse shows "no" over it and it paints as a read-only column does; the
    // column grid refuses the cursor and every input there.
    virtual bool CelGesloten(Int32 /*Kolom*/, Int32 /*Rij*/) { return false; }
    // The cell takes no input: its column is read-only or the cell is closed.
    bool CelAlleenLezen(Int32 Kolom, Int32 Rij) { return KolomAlleenLezen(Kolom) || CelGesloten(Kolom, Rij); }

    virtual AnsiString GetEditText(Int32 /*Kolom*/, Int32 /*Rij*/) { return {}; }
    virtual void SetEditText(Int32 /*Kolom*/, Int32 /*Rij*/, const AnsiString& /*Tekst*/) {}
    virtual Int32 GetEditLimit() { return 0; }
    // Whether the editor opens on the cell with its whole text selected, so that typing replaces it.
    virtual bool SelecteerBijBinnenkomst(Int32 /*Kolom*/, Int32 /*Rij*/) { return OverwriteMode; }
    virtual bool CanEditAcceptKey(char /*Key*/) { return true; }
    // A character typed that the cell cannot take, with the message why.
    virtual void TekenGeweigerd(const AnsiString& Melding);
    virtual bool CanGridAcceptKey(int /*Key*/, vq::ShiftState /*Shift*/) { return true; }
    virtual bool CanEditModify() { return canModify_; }
    virtual void TopLeftChanged();
    virtual void SizeChanged(Int32 /*OudeKolommen*/, Int32 /*OudeRijen*/) {}
    virtual void Click() {}
    virtual void DblClick() {}

    // ---- painting (also used by the frame control and the benchmarks)
    void PaintGrid(QPainter& P, const QRect& Clip);
    void PaintFrame(QPainter& P);
    // The line colour of a paint pass.
    TColor LijnKleur() const;
    // The colour of the form the grid lies on.
    TColor FormKleur() const;
    TGridBorder* Frame() const { return frame_; }
    // Repaints one cell.
    void InvalidateCell(Int32 Kolom, Int32 Rij);
    // The one-time fitting is still due (per axis).
    bool FitKolommenNodig() const { return fitCols_; }
    bool FitRijenNodig() const { return fitRows_; }
    // Computes the layout (the first time at a resolution other than 96 pixels per inch it fits once).
    void BerekenLayout();

protected:
    bool event(QEvent* E) override;
    void paintEvent(QPaintEvent* E) override;
    void focusInEvent(QFocusEvent* E) override;
    void focusOutEvent(QFocusEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;
    void mouseDoubleClickEvent(QMouseEvent* E) override;
    void mouseMoveEvent(QMouseEvent* E) override;
    void wheelEvent(QWheelEvent* E) override;
    // Keys reach the grid through the key router only; the scroll area's own arrow and page keys would
    // move the view a second time.
    void keyPressEvent(QKeyEvent* E) override;
    void moveEvent(QMoveEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;
    void scrollContentsBy(int Dx, int Dy) override;
    bool eventFilter(QObject* O, QEvent* E) override;

    // Moves the current cell (anchor along), optionally into view; SelectCell may refuse.
    void MoveCurrent(Int32 Kolom, Int32 Rij, bool Tonen);
    // MoveCurrent, refresh of the editor and Click.
    void FocusCell(Int32 Kolom, Int32 Rij);
    void MoveTopLeft(Int32 Kolom, Int32 Rij);
    void ClampInView(TGridCoord Cel);
    void UpdateScrollRange();
    TGridCoord MaxTopLeft();
    // The grid's own go-to-cell and re-enter messages.
    bool GridBericht(vq::Message& M);
    // Resets current cell, anchor and top-left to the first non-fixed cell.
    void ResetNaarEersteCel();

private:
    friend class TVitInplaceEdit;
    void ChangeSize(Int32 NieuweKolommen, Int32 NieuweRijen);
    void PasAanNaGrootte(Int32 OudeKolommen, Int32 OudeRijen);
    void PlaatsFrame();
    void VolgFrameZichtbaarheid();
    void FitEenmaal();
    void ControleerArray(rt::Int64 Aantal) const;
    void PasFocusbeleidAan();
    Int32 KolomLinks(Int32 Kolom);  // x of the column's left edge in the viewport (scrolled)
    Int32 RijBoven(Int32 Rij);
    // The editor's background: Kleur while the grid is enabled, the read-only colour while it is not.
    void KleurEditor(TColor Kleur);

    bool actief_ = true, geblokkeerd_ = false;
    TBorderStyle borderStyle_ = bsNone;
    TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    Int32 colCount_ = 1, rowCount_ = 1, fixedCols_ = 0, fixedRows_ = 0;
    Int32 kolomCountShow_ = 1, rowsToShow_ = 1;
    Int32 defaultColWidth_ = 92, defaultRowHeight_ = 17, gridLineWidth_ = 1;
    std::vector<Int32> colWidths_, rowHeights_;  // empty: every column (row) has the default
    std::vector<bool> tabStops_;                  // empty: every column is a tab stop
    TGridCoord current_, anchor_, topLeft_;
    TGridCoord inplaceCel_{-1, -1};
    bool editorMode_ = false;
    bool canModify_ = true;
    TColor color_ = vq::cl::Window, fixedColor_ = 0xE0E0E0, readOnlyColor_ = 0xF6F6F6, borderColor_ = 0xC0C0C0;
    bool borderVisible_ = true;
    QFont fixedFont_;
    TScrollStyle scrollBars_ = ssNone;
    bool fitCols_ = true, fitRows_ = true;
    TVitInplaceEdit* editor_ = nullptr;  // a Qt child of the viewport
    QPointer<TGridBorder> frame_;
    qint64 laatsteKlik_ = 0;  // time of the last left press, for the editor's double click
    bool focusVanEditor_ = false;
    bool binnen_ = false;  // entered (an inactive grid that got the focus never enters)
    bool scrollenIntern_ = false;
};

// The draw grid: the base with the choice of scroll bars from the shown counts (KiesScrollBars). Its
// events are left out: no caller assigns them.
class TVitDrawGrid : public TVitCustomGrid {
public:
    using TVitCustomGrid::TVitCustomGrid;
};
