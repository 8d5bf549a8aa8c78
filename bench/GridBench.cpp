// The entry grid: a full card box's 1600 rows of 10 columns filled through the binding list (as the
// screens' ToonWaarden does after every recalculation), with the grid not active and as the form's active
// control; and one paint of a view of 20 x 24 cells.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <memory>
#include <vector>

#include "foundation/VarList.h"
#include "foundation/ui/VitForm.h"
#include "framework/KolSGrid32.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"

namespace {

void ZorgVoorApplicatie() {
    static vq::Application* App = nullptr;  // lives until the process ends
    if (App) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VIT_TESTING", "1");
    static int Argc = 1;
    static char Naam[] = "vit_bench";
    static char* Argv[] = {Naam, nullptr};
    App = new vq::Application(Argc, Argv);
}

constexpr Int32 Kolommen = 10, Rijen = 1600;

// A screen with one card-box-sized grid whose cells are all bound.
class Scherm : public TVitBasisForm {
public:
    TKolomGrid* Grid = vq::create<TKolomGrid>(this, this);
    QWidget* Ander = vq::create<QLineEdit>(this, this);
    std::vector<Int32> Waarden = std::vector<Int32>(static_cast<std::size_t>(Kolommen * Rijen));
    Scherm() {
        resize(1000, 600);
        Ander->move(10, 560);
        Grid->ZetAfmetingen(Kolommen, Rijen, Kolommen, 24);
        for (Int32 R = 0; R < Rijen; ++R)
            for (Int32 K = 0; K < Kolommen; ++K) Waarden[static_cast<std::size_t>(R * Kolommen + K)] = R * 1000 + K;
    }
    void RegistreerControls() override {
        TVitBasisForm::RegistreerControls();
        for (Int32 R = 0; R < Rijen; ++R)
            for (Int32 K = 0; K < Kolommen; ++K)
                KoppelGridCelGetal(K, R, *Grid, Waarden[static_cast<std::size_t>(R * Kolommen + K)]);
    }
};

void BM_ToonWaarden(benchmark::State& State, bool Actief) {
    ZorgVoorApplicatie();
    auto Form = CreeerForm<Scherm>();
    Form->show();
    Form->activateWindow();
    vq::processMessages();
    if (Actief) Form->Grid->setFocus();
    else Form->Ander->setFocus();
    vq::processMessages();
    State.counters["actief"] = Form->activeControl() == Form->Grid ? 1 : 0;
    for (auto _ : State) {
        ToonWaarden();
        vq::processMessages();  // the grid's own posted messages belong to the cost
    }
    State.SetItemsProcessed(State.iterations() * Kolommen * Rijen);
    HuidigForm = nullptr;
}

void BM_ToonWaardenNietActief(benchmark::State& State) { BM_ToonWaarden(State, false); }
void BM_ToonWaardenActief(benchmark::State& State) { BM_ToonWaarden(State, true); }

void BM_Tekenen(benchmark::State& State) {
    ZorgVoorApplicatie();
    TKolomGrid Grid;
    Grid.ZetAfmetingen(20, 1600, 20, 24);
    for (Int32 K = 0; K < 20; ++K) Grid.SetColWidth(K, 60);
    for (Int32 R = 0; R < 24; ++R)
        for (Int32 K = 0; K < 20; ++K) Grid.ZetWaardeGetal(K, R, R * 100000 + K);
    Grid.resize(20 * 61 + 1, 24 * 18 + 1);
    Grid.show();
    QImage Beeld(Grid.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : State) {
        QPainter P(&Beeld);
        Grid.PaintGrid(P, Beeld.rect());
    }
    State.SetItemsProcessed(State.iterations() * 20 * 24);
}

}  // namespace

BENCHMARK(BM_ToonWaardenNietActief)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToonWaardenActief)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tekenen)->Unit(benchmark::kMillisecond);
