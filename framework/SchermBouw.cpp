/*
 * Helps to lay out screens around grids and records which control shows which variable. Two kinds
 * of helper object do the lasting work: one keeps controls level with grid rows by watching
 * events, the other holds definition rows. Both are Qt children of the widget they serve, are
 * found again among its children and disappear with it. The Koppel functions bind a variable and
 * record it in one step, and Definitie later collects the records below a page in the order in
 * which they were first made.
 */
#include "framework/SchermBouw.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <cstdint>

#include "framework/VitRBgrp.h"

namespace schermbouw {

namespace {

// Places the controls beside a grid's rows level with those rows; a child of the grid, so it goes with it.
class TLevelHouder : public QObject {
public:
    explicit TLevelHouder(TKolomGrid& G) : QObject(&G), grid_(&G) { G.installEventFilter(this); }

    // A caption of a row (Volgt) is shown and hidden with its grid: without the grid it names nothing.
    void Voeg(QWidget* W, Int32 Rij, bool Volgt = false) {
        if (!W) return;
        naast_.push_back({W, Rij, Volgt});
        // A control that changes height has to be centred on its row again.
        W->installEventFilter(this);
        Plaats(*W, Rij);
        // A grid that is already hidden sends no new hide event, so the caption has to be matched
        // here. isHidden is used because a grid on a page not yet shown is invisible without being
        // hidden.
        if (Volgt && grid_ && grid_->isHidden()) W->hide();
    }

    void PlaatsAlle() {
        for (const TNaast& N : naast_)
            if (N.W) Plaats(*N.W, N.Rij);
    }

protected:
    bool eventFilter(QObject* O, QEvent* E) override {
        switch (E->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
                if (O == grid_) {
                    PlaatsAlle();
                } else {
                    // Only a resize counts for the controls themselves; reacting to a move would
                    // answer the moves that Plaats makes.
                    for (const TNaast& N : naast_)
                        if (N.W == O && E->type() == QEvent::Resize) Plaats(*N.W, N.Rij);
                }
                break;
            // These events follow the grid's own showing and hiding, even while its parent is not
            // visible.
            case QEvent::ShowToParent:
            case QEvent::HideToParent:
                if (O == grid_)
                    for (const TNaast& N : naast_)
                        if (N.W && N.Volgt) N.W->setVisible(E->type() == QEvent::ShowToParent);
                break;
            default: break;
        }
        // The events are only observed, and the widgets still handle them.
        return false;
    }

private:
    void Plaats(QWidget& W, Int32 Rij) {
        // Both positions are relative to the parent, so they can be compared only when the parent
        // is the same.
        if (!grid_ || W.parentWidget() != grid_->parentWidget()) return;
        // Rij counts from the first row below the fixed ones. A row without a visible area leaves
        // the control where it is.
        const QRect Vak = grid_->RijVak(Rij + grid_->FixedRows());
        if (Vak.isEmpty()) return;
        // For a grid at 50 with a row at 20 of height 18, a control of height 24 comes at 50 + 20
        // - 3 = 67.
        const int Y = grid_->y() + Vak.y() + (Vak.height() - W.height()) / 2;
        if (W.y() != Y) W.move(W.x(), Y);
    }

    struct TNaast {
        QPointer<QWidget> W;
        Int32 Rij;
        bool Volgt;
    };
    QPointer<TKolomGrid> grid_;
    std::vector<TNaast> naast_;
};

// The rows of the page's definition recorded for one control; a child of the control, so it goes with it.
class TDefinitieHouder : public QObject {
public:
    explicit TDefinitieHouder(QWidget& Control) : QObject(&Control) {}
    // Each row with the number of its first recording, which orders the rows of a page.
    std::vector<std::pair<std::uint64_t, TDefinitieRij>> Rijen;
};

// Gives the grid's one holder and makes it at the first request. The class has no Q_OBJECT macro,
// hence the dynamic_cast.
TLevelHouder& Houder(TKolomGrid& G) {
    for (QObject* O : G.children())
        if (auto* H = dynamic_cast<TLevelHouder*>(O)) return *H;
    return *new TLevelHouder(G);  // a Qt child of the grid
}

std::uint64_t VolgendeDefinitie() {
    static std::uint64_t Teller = 0;
    return ++Teller;
}

}  // namespace

void Koppen(TKolomGrid& G, std::span<const AnsiString> Koppen) {
    G.ZetKoppen(Koppen);
    G.SetSizeGridGoed();
}

TNewLabel* KopBoven(QWidget* Eigenaar, const AnsiString& Naam, const AnsiString& Tekst, const QWidget& Kolom,
                    int Afstand) {
    TNewLabel* L = Label(Eigenaar, Kolom.parentWidget(), Naam, Tekst, Kolom.x(), Kolom.y());
    // The label must exist before its width is known. Its right edge meets that of the column: at
    // x 100 and width 80, a label of 50 starts at 130.
    L->move(Kolom.x() + Kolom.width() - L->width(), Kolom.y() - Afstand - L->height());
    return L;
}

int Vraag(TNewLabel& Kop, std::initializer_list<QWidget*> Controls) {
    QWidget* Eerste = nullptr;
    for (QWidget* C : Controls)
        if (C && (!Eerste || C->x() < Eerste->x())) Eerste = C;
    if (!Eerste) return Onder(Kop);
    constexpr int Marge = 6;
    // A heading at 10 with width 100 and a leftmost control at 90 gives 26, and all controls move
    // by that amount so that their spacing stays. They are not moved to the left.
    const int Opschuiven = Kop.x() + Kop.width() + Marge - Eerste->x();
    if (Opschuiven > 0)
        for (QWidget* C : Controls)
            if (C) C->move(C->x() + Opschuiven, C->y());
    Kop.move(Kop.x(), Eerste->y() + (Eerste->height() - Kop.height()) / 2);
    int Bodem = Onder(Kop);
    for (QWidget* C : Controls)
        if (C) Bodem = std::max(Bodem, Onder(*C));
    return Bodem;
}

void HoudLevel(TKolomGrid& G, std::vector<std::pair<QWidget*, Int32>> Naast) {
    TLevelHouder& H = Houder(G);
    for (const auto& [W, Rij] : Naast) H.Voeg(W, Rij);
}

std::vector<TNewLabel*> RijKoppen(QWidget* Eigenaar, TKolomGrid& G, int X, std::span<const TRijKop> Koppen) {
    std::vector<TNewLabel*> Labels;
    TLevelHouder& H = Houder(G);
    for (std::size_t R = 0; R < Koppen.size(); ++R) {
        // A row without a name gets no label but still counts, so later captions keep their row.
        // The returned list can therefore be shorter than Koppen.
        if (!Koppen[R].Naam || !*Koppen[R].Naam) continue;
        TNewLabel* L = Label(Eigenaar, G.parentWidget(), Koppen[R].Naam, Koppen[R].Tekst, X, G.y());
        Labels.push_back(L);
        H.Voeg(L, static_cast<Int32>(R), true);
    }
    return Labels;
}

void Definieer(QWidget* Kop, QWidget* Control, Int32 Kol, Int32 Rij, TVariabele Variabele, bool OokBerekend) {
    if (!Control) return;
    TDefinitieHouder* H = nullptr;
    for (QObject* O : Control->children())
        if ((H = dynamic_cast<TDefinitieHouder*>(O))) break;
    // When no child matched, the last cast has left H null.
    if (!H) H = new TDefinitieHouder(*Control);  // a Qt child of the control
    TDefinitieRij Nieuw{Kop, Control, Kol, Rij, std::move(Variabele), OokBerekend};
    for (auto& [Nr, R] : H->Rijen)
        if (R.Kol == Kol && R.Rij == Rij) {
            // The same cell recorded again replaces the data but keeps its first number, and so
            // its place in the order.
            R = std::move(Nieuw);
            return;
        }
    H->Rijen.emplace_back(VolgendeDefinitie(), std::move(Nieuw));
}

std::vector<TDefinitieRij> Definitie(const QWidget* Blad) {
    std::vector<std::pair<std::uint64_t, TDefinitieRij>> Alle;
    if (!Blad) return {};
    for (QObject* O : Blad->findChildren<QObject*>())
        if (auto* H = dynamic_cast<TDefinitieHouder*>(O))
            Alle.insert(Alle.end(), H->Rijen.begin(), H->Rijen.end());
    // The search follows the widget tree, so the numbers are needed to restore the order of
    // recording.
    std::sort(Alle.begin(), Alle.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    std::vector<TDefinitieRij> Rijen;
    Rijen.reserve(Alle.size());
    for (auto& [Nr, R] : Alle) Rijen.push_back(std::move(R));
    return Rijen;
}

void KoppelGetal(QWidget* Kop, TKolomGrid& G, Int32 Kol, Int32 Rij, Int32& Getal, bool OokBerekend) {
    KoppelGridCelGetal(Kol, Rij, G, Getal);
    // The address is stored, so the variable has to outlive the recorded definition.
    Definieer(Kop, &G, Kol, Rij, &Getal, OokBerekend);
}

void KoppelTekst(QWidget* Kop, TKolomGrid& G, Int32 Kol, Int32 Rij, Int32 Lengte, AnsiString& Tekst) {
    KoppelGridCelTekst(Kol, Rij, G, Lengte, Tekst);
    Definieer(Kop, &G, Kol, Rij, TekstVariabele{&Tekst, Lengte});
}

void KoppelKeuze(QWidget* Kop, TVitCustomRadioGroup& Keuze, AnsiString& Tekst) {
    KoppelRadioGroupTekst(Keuze, Tekst);
    // A radio group has no cell, so column and row are both -1.
    Definieer(Kop, &Keuze, -1, -1, TekstVariabele{&Tekst, 1});
}

}  // namespace schermbouw
