// The entry grid: a full card box's 1600 rows of 10 columns filled through the binding list (as the
// screens' ToonWaarden does after every recalculation), with the grid not active and as the form's active
// control; one paint of a view of 20 x 24 cells; a paste of 300 rows of 3 columns into a grid that appends its
// rows, with its undo; and a paste of a great many characters the program has no form for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <array>
#include <memory>
#include <vector>

#include "bench/BenchApplicatie.h"
#include "foundation/Meldingen.h"
#include "foundation/VarList.h"
#include "foundation/ui/VitForm.h"
#include "framework/KolSGrid32.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"

namespace {

constexpr Int32 Kolommen = 10, Rijen = 1600;

// A screen with one card-box-sized grid whose cells are all bound.
class GridScherm : public TVitBasisForm {
public:
    TKolomGrid* Grid = vq::create<TKolomGrid>(this, this);
    QWidget* Ander = vq::create<QLineEdit>(this, this);
    std::vector<Int32> Waarden = std::vector<Int32>(static_cast<std::size_t>(Kolommen * Rijen));
    GridScherm() {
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
    auto Form = CreeerForm<GridScherm>();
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

// A grid of 3 columns that appends a row whenever a paste reaches past its last one, as the card box does.
class GroeiGrid : public TKolomGrid {
public:
    using TKolomGrid::TKolomGrid;
    void RijToevoegen() override { SetRijCount(RijCount() + 1); }
};

// A screen with that grid, its first row bound; its recalculation is a stub that counts.
class PlakScherm : public TVitBasisForm {
public:
    GroeiGrid* Grid = vq::create<GroeiGrid>(this, this);
    std::array<Int32, 3> Waarden{};
    int Berekeningen = 0;
    PlakScherm() {
        resize(600, 400);
        Grid->ZetAfmetingen(3, 1, 3, 1);
    }
    void RegistreerControls() override {
        TVitBasisForm::RegistreerControls();
        for (Int32 K = 0; K < 3; ++K) KoppelGridCelGetal(K, 0, *Grid, Waarden[static_cast<std::size_t>(K)]);
    }
    void Bereken() override { ++Berekeningen; }
};

AnsiString PlakTekst300x3() {
    AnsiString T;
    for (Int32 R = 0; R < 300; ++R) T += std::to_string(R) + "\t" + std::to_string(R * 2) + "\t" + std::to_string(R * 3) + "\r\n";
    return T;
}

// Mode 0 times the paste into one row, mode 1 the undo that follows it (its record holds the one row that
// was there), mode 2 the undo of the same paste over 300 rows that were there already.
void BM_Plakken(benchmark::State& State, int Mode) {
    ZorgVoorApplicatie();
    auto Form = CreeerForm<PlakScherm>();
    Form->show();
    Form->activateWindow();
    Form->Grid->setFocus();
    vq::processMessages();
    const AnsiString Tekst = PlakTekst300x3();
    for (auto _ : State) {
        State.PauseTiming();
        Form->Grid->SetRijCount(Mode == 2 ? 300 : 1);
        if (TUndoList* L = UndoLijst()) L->Leegmaken();
        if (Mode != 0) {
            Form->Grid->PlakTekst(Tekst, true);
            vq::processMessages();
        }
        State.ResumeTiming();
        if (Mode == 0) Form->Grid->PlakTekst(Tekst, true);
        else Form->Grid->BijHerstellen();  // the undo of the paste
        vq::processMessages();
    }
    State.counters["rijen"] = Form->Grid->RijCount();
    State.counters["berekeningen per plak"] =
        static_cast<double>(Form->Berekeningen) / static_cast<double>(State.iterations() * (Mode == 0 ? 1 : 2));
    HuidigForm = nullptr;
}

// A paste by Ctrl+V into a text cell of a clipboard without one character the program has a form for: mode 0
// one million replacement characters (U+FFFD), mode 1 twenty thousand distinct Chinese characters. The paste,
// its conversion and the message that names the characters; the message's length is a counter.
void BM_PlakOnbekend(benchmark::State& State, int Mode) {
    ZorgVoorApplicatie();
    auto Form = CreeerForm<PlakScherm>();
    Form->Grid->ZetValidatie(0, valTekstMetAcc);
    Form->show();
    Form->activateWindow();
    Form->Grid->setFocus();
    vq::processMessages();
    QString Tekst;
    if (Mode == 0) Tekst = QString(1000000, QChar(0xFFFD));
    else
        for (char32_t U = 0x4E00; U < 0x4E00 + 20000; ++U) Tekst += QChar(static_cast<char16_t>(U));
    QApplication::clipboard()->setText(Tekst);
    std::size_t Lengte = 0;
    ZetMeldingPresenter([&Lengte](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
        Lengte = T.size();
        return mrOk;
    });
    for (auto _ : State) {
        Form->Grid->BijPlakken();
        vq::processMessages();
    }
    ZetMeldingPresenter({});
    State.counters["tekens in de melding"] = static_cast<double>(Lengte);
    HuidigForm = nullptr;
}

void BM_PlakMiljoenVervangtekens(benchmark::State& State) { BM_PlakOnbekend(State, 0); }
void BM_Plak20000VerschillendeTekens(benchmark::State& State) { BM_PlakOnbekend(State, 1); }

void BM_Plak300x3(benchmark::State& State) { BM_Plakken(State, 0); }
void BM_Plak300x3Herstellen(benchmark::State& State) { BM_Plakken(State, 1); }
void BM_Plak300x3Over300RijenHerstellen(benchmark::State& State) { BM_Plakken(State, 2); }

}  // namespace

BENCHMARK(BM_PlakMiljoenVervangtekens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plak20000VerschillendeTekens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plak300x3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plak300x3Herstellen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plak300x3Over300RijenHerstellen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToonWaardenNietActief)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToonWaardenActief)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tekenen)->Unit(benchmark::kMillisecond);
