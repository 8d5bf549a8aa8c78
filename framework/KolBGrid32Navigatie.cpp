// The base grid's keyboard and mouse: the tab-stop walk, leaving the grid forwards or backwards, the key
// table, presses, releases, the wheel and the mouse cursor.
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

#include "framework/KolBGrid32.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"

bool TVitCustomGrid::ZoekTabStop(Int32 Richting, Int32& Kolom, Int32& Rij) {
    if (Richting == 1) {
        if (Rij >= rowCount_) Kolom = colCount_;
        for (;;) {
            ++Kolom;
            if (Kolom >= colCount_) {
                Kolom = fixedCols_;
                ++Rij;
                if (Rij >= rowCount_) {
                    if (VerlaatGrid(1)) return false;
                    if (Rij >= rowCount_) return false;  // a derived grid that made no room: nowhere to go
                }
            }
            if (CelTabStop(Kolom, Rij)) return true;
            if (Kolom >= colCount_ - 1 && Rij >= rowCount_ - 1) break;
        }
        if (CelTabStop(Kolom, Rij) || Kolom != colCount_ - 1 || Rij != rowCount_ - 1) return true;
        return !VerlaatGrid(1);
    }
    if (Richting == 2) {
        if (Rij < fixedRows_) Kolom = fixedCols_;
        for (;;) {
            --Kolom;
            if (Kolom < fixedCols_) {
                Kolom = colCount_ - 1;
                --Rij;
                if (Rij < fixedRows_) {
                    if (VerlaatGrid(2)) return false;
                    if (Rij < fixedRows_) return false;
                }
            }
            if (CelTabStop(Kolom, Rij)) return true;
            if (Kolom <= fixedCols_ && Rij <= fixedRows_) break;
        }
        if (CelTabStop(Kolom, Rij) || Kolom != fixedCols_ || Rij != fixedRows_) return true;
        return !VerlaatGrid(2);
    }
    return true;
}

bool TVitCustomGrid::VerlaatGrid(Int32 Richting) {
    if (CelVerlaten(-1, -1) != 0) {
        LaatsteVerlaatRichting = 0;  // the value was refused: the grid keeps the focus
        return true;
    }
    GaNaarCel(0, 0);
    QWidget* Form = vq::parentForm(this) ? static_cast<QWidget*>(vq::parentForm(this)) : window();
    vq::postMessage(Form, vq::msg::WM_NEXTDLGCTL, Richting == 1 ? 0 : 1, 0);
    LaatsteVerlaatRichting = static_cast<std::uint8_t>(Richting);
    return true;
}

void TVitCustomGrid::KeyDown(vq::KeyInfo& K) {
    if (OnKeyDown) OnKeyDown(*this, K);
    if (!K.key) return;
    if (!CanGridAcceptKey(K.key, K.shift)) {
        K.key = 0;
        return;
    }
    const bool Ctrl = K.shift & vq::shift::Ctrl, Shift = K.shift & vq::shift::Shift, Alt = K.shift & vq::shift::Alt;
    TGridCoord Nieuw = current_, NieuwTop = topLeft_;
    const Int32 PaginaBreedte = VisibleColCount();
    bool Omlaag = false;
    // Left or Up: a column that is no tab stop is searched backwards.
    const bool Links = K.key == vq::vk::Left || K.key == vq::vk::Up;
    const Int32 Laatste = colCount_ - 1, LaatsteRij = rowCount_ - 1;

    switch (K.key) {
        case vq::vk::Tab:
        case vq::vk::Return:
            if (!Alt && !ZoekTabStop(Shift ? 2 : 1, Nieuw.X, Nieuw.Y)) return;
            break;
        default:
            if (Ctrl) {
                switch (K.key) {
                    case vq::vk::Up: --NieuwTop.Y; break;
                    case vq::vk::Down: ++NieuwTop.Y; break;
                    case vq::vk::Left:
                        Nieuw.X -= PaginaBreedte;
                        NieuwTop.X -= PaginaBreedte;
                        break;
                    case vq::vk::Right:
                        Nieuw.X += PaginaBreedte;
                        NieuwTop.X += PaginaBreedte;
                        break;
                    case vq::vk::Home: Nieuw = {fixedCols_, fixedRows_}; break;
                    case vq::vk::End: Nieuw = {Laatste, LaatsteRij}; break;
                    default: break;
                }
            } else if (Shift && (K.key == vq::vk::Up || K.key == vq::vk::Down)) {
                ShiftPijlToets();
                return;
            } else {
                switch (K.key) {
                    case vq::vk::Home: Nieuw.X = fixedCols_; break;
                    case vq::vk::End: Nieuw.X = Laatste; break;
                    case vq::vk::Left:
                        if (DoorgaandeCursor || current_.X >= fixedCols_ + 1) Nieuw.X -= 1;
                        break;
                    case vq::vk::Right:
                        if (DoorgaandeCursor || current_.X < Laatste) Nieuw.X += 1;
                        break;
                    case vq::vk::Up: --Nieuw.Y; break;
                    case vq::vk::Down:
                        ++Nieuw.Y;
                        Omlaag = true;
                        break;
                    case vq::vk::Delete: BijDeleteToets(); break;
                    default: break;
                }
            }
            break;
    }

    // Up and Down pass a closed cell in their column.
    const Int32 Stap = Ctrl ? 0 : K.key == vq::vk::Down ? 1 : K.key == vq::vk::Up ? -1 : 0;
    while (Stap != 0 && Nieuw.Y >= fixedRows_ && Nieuw.Y < rowCount_ && Nieuw.X >= 0 && Nieuw.X < colCount_ &&
           CelGesloten(Nieuw.X, Nieuw.Y))
        Nieuw.Y += Stap;
    // 1.-3. Past the edges or onto a column that is no tab stop or a closed cell: the walk decides. The edges
    // are taken anew: a derived grid may have added a row while the walk left the last one.
    if (Nieuw.X < fixedCols_ || Nieuw.Y < fixedRows_) {
        if (!ZoekTabStop(2, Nieuw.X, Nieuw.Y)) return;
    }
    if (Nieuw.X > colCount_ - 1 || Nieuw.Y > rowCount_ - 1) {
        if (!ZoekTabStop(1, Nieuw.X, Nieuw.Y)) return;
    }
    if (Nieuw.X >= 0 && Nieuw.X < colCount_ && !CelTabStop(Nieuw.X, Nieuw.Y)) {
        if (!ZoekTabStop(Links ? 2 : 1, Nieuw.X, Nieuw.Y)) return;
    }
    // 4. The view.
    const TGridCoord Max = MaxTopLeft();
    NieuwTop.X = std::clamp(NieuwTop.X, fixedCols_, std::max(fixedCols_, Max.X));
    NieuwTop.Y = std::clamp(NieuwTop.Y, fixedRows_, std::max(fixedRows_, Max.Y));
    if (NieuwTop != topLeft_) MoveTopLeft(NieuwTop.X, NieuwTop.Y);
    // 5.-6. The new cell.
    Nieuw.X = std::clamp(Nieuw.X, fixedCols_, std::max(fixedCols_, colCount_ - 1));
    Nieuw.Y = std::clamp(Nieuw.Y, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
    if (Nieuw != current_) {
        CelVerlaten(Nieuw.X, Nieuw.Y);
        if (Omlaag) Nieuw.Y = std::min(Nieuw.Y, rowCount_ - 1);  // the hook may have removed rows
        FocusCell(Nieuw.X, Nieuw.Y);
    }
}

void TVitCustomGrid::KeyPress(char&) {}

void TVitCustomGrid::keyPressEvent(QKeyEvent* E) { E->accept(); }

// ---- mouse

void TVitCustomGrid::mousePressEvent(QMouseEvent* E) {
    const QPoint P = E->position().toPoint();
    if (MuisKlikGeweigerd(P.x(), P.y())) return;
    LaatsteVerlaatRichting = 0;
    MuisGridIndex = vq::componentIndex(this);
    VorigeCel = current_;
    HideEdit();
    if (KanFocus() || !vq::parentForm(this)) {
        setFocus(Qt::MouseFocusReason);
        if (!(hasFocus() || (editor_ && editor_->hasFocus()))) return;
    }
    if (E->button() == Qt::LeftButton || E->button() == Qt::RightButton) {
        if (E->button() == Qt::LeftButton) laatsteKlik_ = QDateTime::currentMSecsSinceEpoch();
        const TGridCoord Cel = MouseCoord(P.x(), P.y());
        if (Cel.X >= fixedCols_ && Cel.Y >= fixedRows_ && (options_ & goEditing)) {
            if (Cel == current_) {
                ShowEditor();
            } else {
                MoveCurrent(Cel.X, Cel.Y, true);
                UpdateEdit();
            }
            Click();
        }
    }
    if (E->button() == Qt::RightButton) {
        vq::processMessages();  // the menu comes after the cursor moved
        // The menu takes the button's release; the cell left is checked and stored here, as the release
        // would do, so that a value typed there is not left unstored.
        if (MuisGridIndex == vq::componentIndex(this)) {
            CelVerlaten(current_.X, current_.Y);
            UpdateEdit();
        }
    }
}

void TVitCustomGrid::mouseDoubleClickEvent(QMouseEvent* E) {
    mousePressEvent(E);
    if (E->button() == Qt::LeftButton) DblClick();
}

void TVitCustomGrid::mouseReleaseEvent(QMouseEvent* E) {
    if (E->button() != Qt::LeftButton) return;
    if (MuisGridIndex == vq::componentIndex(this)) {
        CelVerlaten(current_.X, current_.Y);
        UpdateEdit();
    }
}

void TVitCustomGrid::mouseMoveEvent(QMouseEvent* E) {
    const QPoint P = E->position().toPoint();
    const TGridCoord Cel = MouseCoord(std::max(0, P.x()), std::max(0, P.y()));
    const bool Nee =
        !actief_ || (Cel.X >= 0 && (Cel.X < fixedCols_ || Cel.Y < fixedRows_ || CelAlleenLezen(Cel.X, Cel.Y)));
    viewport()->setCursor(Nee ? Qt::ForbiddenCursor : Qt::ArrowCursor);
}

void TVitCustomGrid::wheelEvent(QWheelEvent* E) {
    const int Delta = E->angleDelta().y();
    if (Delta != 0) WielStap(Delta < 0 ? 1 : -1);
    E->accept();  // always consumed
}

void TVitCustomGrid::WielStap(int Richting) {
    Int32 Doel = current_.Y;
    if (Richting > 0 && current_.Y < rowCount_ - 1) Doel = current_.Y + 1;
    else if (Richting < 0 && current_.Y > fixedRows_) Doel = current_.Y - 1;
    // A closed cell is passed; with none open beyond it the cursor stays.
    while (Doel != current_.Y && CelGesloten(current_.X, Doel)) {
        const Int32 Verder = Doel + (Richting > 0 ? 1 : -1);
        Doel = Verder < fixedRows_ || Verder >= rowCount_ ? current_.Y : Verder;
    }
    if (Doel == current_.Y) return;
    // A cell left by the wheel is checked and stored as one left by the arrow keys, so that a typed value is
    // never dropped; a refusal brings the cursor back.
    VorigeCel = current_;
    CelVerlaten(current_.X, Doel);
    SetRow(Doel);
}
