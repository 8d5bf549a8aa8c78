/*
 * Paints a thin rule with a plus, minus, times or divide sign before it and keeps it in line with
 * a grid column. SetAdjust settles the column number and the height on the form and asks the grid
 * for a new layout, while LijnUit takes over only the column's left edge and width. A column
 * number of -1 goes with having no grid.
 */
#include "framework/VitLijn.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "framework/Kleurtabel.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"

TVitLijn::TVitLijn(QWidget* Parent) : QWidget(Parent), color_(KleurTekst) {
    vq::setWindowed(this, false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(width(), Maat());
    vq::stackWindowless(this);
}

void TVitLijn::SetKolomGrid(TKolomGrid* Grid) {
    kolomGrid_ = Grid;
    if (!Grid) kolomNr_ = -1;
}

void TVitLijn::SetStyle(TStreepStyle S) {
    style_ = S;
    update();
}

void TVitLijn::SetVet(bool Aan) {
    vet_ = Aan;
    resize(width(), Maat());
    update();
}

void TVitLijn::SetColor(TColor C) {
    color_ = C;
    update();
}

void TVitLijn::SetAdjust(bool) {
    if (!kolomGrid_) return;
    try {
        kolomNr_ = std::clamp<Int32>(kolomNr_, 0, std::max<Int32>(kolomGrid_->KolomCount() - 1, 0));
        const Int32 Bodem = kolomGrid_->y() + kolomGrid_->height();
        // With the grid's bottom at 200, a line at y 196 to 219 moves to 200. It is done here
        // because LijnUit leaves y alone.
        if (y() > Bodem - 5 && y() < Bodem + 20) move(x(), Bodem);
        kolomGrid_->Herschik();
    } catch (const std::exception&) {
        Ontkoppel();
    }
}

void TVitLijn::LijnUit(TKolomGrid& Grid, const TColObject&, Int32 Links, Int32 Breedte) {
    // At Links 100, a width of 60 and a margin of 3 the line starts at 103 and is 54 wide; a
    // column narrower than both margins together gives 0.
    setGeometry(Links + Grid.TextMarge, y(), std::max<Int32>(Breedte - 2 * Grid.TextMarge, 0), height());
}

void TVitLijn::Ontkoppel() {
    kolomGrid_ = nullptr;
    kolomNr_ = -1;
}

bool TVitLijn::event(QEvent* E) {
    const bool R = QWidget::event(E);
    if (E->type() == QEvent::ParentChange) vq::stackWindowless(this);
    return R;
}

void TVitLijn::paintEvent(QPaintEvent*) {
    QPainter P(this);
    vq::Canvas C(P);
    C.setPenColor(color_);
    C.setBrushStyle(vq::BrushStyle::Clear);
    const int A = Maat();
    auto Lijn = [&C](int X1, int Y1, int X2, int Y2) {
        C.moveTo(X1, Y1);
        C.lineTo(X2, Y2);
    };
    // The rule starts 5 pixels past the sign's square, at 12 or, when thick, 13, also with ssGeen.
    Lijn(A + 5, 3, width(), 3);
    if (vet_) Lijn(A + 5, 4, width(), 4);
    auto Streep = [&] {
        Lijn(0, 3, A, 3);
        if (vet_) Lijn(0, 4, A, 4);
    };
    switch (style_) {
        case ssPlus:
            Streep();
            Lijn(3, 0, 3, A);
            if (vet_) Lijn(4, 0, 4, A);
            break;
        case ssMin: Streep(); break;
        case ssMaal:
            Lijn(0, 0, A, A);
            Lijn(0, A, A, 0);
            break;
        case ssDeel:
            Lijn(3, 1, 4, 1);
            Lijn(3, A - 2, 4, A - 2);
            Streep();
            break;
        case ssGeen: break;
    }
}
