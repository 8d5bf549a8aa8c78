#include "framework/SchermBouw.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>

namespace schermbouw {

namespace {

// Places the controls beside a grid's rows level with those rows; a child of the grid, so it goes with it.
class TLevelHouder : public QObject {
public:
    explicit TLevelHouder(TKolomGrid& G) : QObject(&G), grid_(&G) { G.installEventFilter(this); }

    void Voeg(QWidget* W, Int32 Rij) {
        if (!W) return;
        naast_.emplace_back(W, Rij);
        W->installEventFilter(this);
        Plaats(*W, Rij);
    }

    void PlaatsAlle() {
        for (const auto& [W, Rij] : naast_)
            if (W) Plaats(*W, Rij);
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
                    for (const auto& [W, Rij] : naast_)
                        if (W == O && E->type() == QEvent::Resize) Plaats(*W, Rij);
                }
                break;
            default: break;
        }
        return false;
    }

private:
    void Plaats(QWidget& W, Int32 Rij) {
        if (!grid_ || W.parentWidget() != grid_->parentWidget()) return;
        const QRect Vak = grid_->RijVak(Rij + grid_->FixedRows());
        if (Vak.isEmpty()) return;
        const int Y = grid_->y() + Vak.y() + (Vak.height() - W.height()) / 2;
        if (W.y() != Y) W.move(W.x(), Y);
    }

    QPointer<TKolomGrid> grid_;
    std::vector<std::pair<QPointer<QWidget>, Int32>> naast_;
};

TLevelHouder& Houder(TKolomGrid& G) {
    for (QObject* O : G.children())
        if (auto* H = dynamic_cast<TLevelHouder*>(O)) return *H;
    return *new TLevelHouder(G);  // a Qt child of the grid
}

}  // namespace

void Koppen(TKolomGrid& G, std::span<const AnsiString> Koppen) {
    G.ZetKoppen(Koppen);
    G.SetSizeGridGoed();
}

TNewLabel* KopBoven(QWidget* Eigenaar, const AnsiString& Naam, const AnsiString& Tekst, const QWidget& Kolom,
                    int Afstand) {
    TNewLabel* L = Label(Eigenaar, Kolom.parentWidget(), Naam, Tekst, Kolom.x(), Kolom.y());
    L->move(Kolom.x() + Kolom.width() - L->width(), Kolom.y() - Afstand - L->height());
    return L;
}

int Vraag(TNewLabel& Kop, std::initializer_list<QWidget*> Controls) {
    QWidget* Eerste = nullptr;
    for (QWidget* C : Controls)
        if (C && (!Eerste || C->x() < Eerste->x())) Eerste = C;
    if (!Eerste) return Onder(Kop);
    constexpr int Marge = 6;
    if (Kop.x() + Kop.width() + Marge <= Eerste->x()) {
        Kop.move(Kop.x(), Eerste->y() + (Eerste->height() - Kop.height()) / 2);
    } else {
        const int Boven = Eerste->y();
        Kop.move(Kop.x(), Boven);
        for (QWidget* C : Controls)
            if (C) C->move(C->x(), C->y() - Boven + Onder(Kop, 2));
    }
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
    std::vector<std::pair<QWidget*, Int32>> Naast;
    for (std::size_t R = 0; R < Koppen.size(); ++R) {
        if (!Koppen[R].Naam || !*Koppen[R].Naam) continue;
        TNewLabel* L = Label(Eigenaar, G.parentWidget(), Koppen[R].Naam, Koppen[R].Tekst, X, G.y());
        Labels.push_back(L);
        Naast.emplace_back(L, static_cast<Int32>(R));
    }
    HoudLevel(G, std::move(Naast));
    return Labels;
}

}  // namespace schermbouw
