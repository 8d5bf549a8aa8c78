// The card box in the update cycle of the Aangifte screen, with a full card table (1599 cards, 300 of them
// in the shown rubric, 8 amount columns): installing the definition (compaction, columns, list, bindings
// and one ToonWaarden), with the box's grid as the screen's active control (the user typing in it) and
// with another control active, and the per-card recalculation with the totals. The aim: under 10 ms each.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <map>

#include "bench/BenchApplicatie.h"
#include "foundation/VarList.h"
#include "foundation/ui/VitForm.h"
#include "framework/DoosBase.h"
#include "framework/LabelKoppeling.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/RekenKaart.h"

namespace {

constexpr int InRubriek = 300;

TCode BoxDefinitie() {
    ZorgVoorCodeTabel();
    TCode C;
    GeefCode("0111.00", C);
    for (std::size_t K = 1; K <= 8; ++K) {
        C.Kolomwijdtes[K] = 9;
        C.Items[K] = static_cast<std::uint16_t>(1000 + K);
    }
    return C;
}

void VulKaartenbak(const TCode& Def) {
    MaakKaartenbak();
    LeegKaartenbak();
    const char* Anderen[] = {"0110.00", "0116.00", "0220.00", "3150.00", "0111.00"};
    for (int I = 0; I < KaartenbakCapaciteit - 1; ++I) {
        TKaartPositie& P = KaartOp(KaartVulteller++);
        P.Status = KaartInGebruik;
        const bool Eigen = I % 5 == 0 && I / 5 < InRubriek;
        P.Kaart.KaartCode = Eigen ? Def.Code : Anderen[I % 4];
        P.Kaart.Persoonsletter = Eigen ? "A" : (I % 2 ? "A" : "E");
        P.Kaart.Omschrijving = "Kaart " + std::to_string(I);
        for (std::size_t K = 1; K <= 8; ++K) P.Kaart.Bedrag[K] = static_cast<Int32>(I * 10 + K);
    }
}

// The Aangifte screen as the box sees it: it installs the definition when it registers its controls and
// binds the totals to the items it is asked for.
class Scherm : public TVitBasisForm {
public:
    TDoos* Doos = vq::create<TDoos>(this, this);
    QWidget* Ander = vq::create<QLineEdit>(this, this);
    TCode Definitie;
    std::map<std::uint16_t, Int32> Items;
    Scherm() {
        resize(1000, 700);
        Doos->KoppelGegevens(Kaartenbak, KaartVulteller, [](const AnsiString& Code, TCode& D) { GeefCode(Code, D); });
    }
    void RegistreerControls() override {
        TVitBasisForm::RegistreerControls();
        if (!Definitie.Code.empty()) Doos->ZetCode(Definitie, "A");
    }
    bool wndProc(vq::Message& M) override {
        if (M.msg != vq::msg::BindCardLabel) return TVitBasisForm::wndProc(M);
        if (const auto* K = reinterpret_cast<const TLabelKoppeling*>(M.lParam)) {
            Int32& V = Items[K->ItemNr];
            if (auto* B = dynamic_cast<IBoundControl*>(K->Label)) KoppelCalcLabelGetal(*B, V);
            M.result = reinterpret_cast<std::intptr_t>(&V);
        }
        return true;
    }
};

FormPtr<Scherm> MaakScherm() {
    ZorgVoorApplicatie();
    auto Form = CreeerForm<Scherm>();
    Form->Definitie = BoxDefinitie();
    VulKaartenbak(Form->Definitie);
    Form->show();
    vq::processMessages();
    Form->Herbouw();
    vq::processMessages();
    return Form;
}

void BM_DoosZetCode(benchmark::State& State, bool Actief) {
    auto Form = MaakScherm();
    if (Actief) Form->Doos->SetFocus();
    else Form->Ander->setFocus();
    vq::processMessages();
    for (auto _ : State) {
        Form->Doos->ZetCode(Form->Definitie, "A");
        ToonWaarden();
        vq::processMessages();  // the grid's own posted messages belong to the cost
    }
    State.counters["rijen"] = Form->Doos->Grid->RijCount();
    State.counters["actief"] = Form->activeControl() == Form->Doos->Grid ? 1 : 0;
    HuidigForm = nullptr;
}

void BM_DoosZetCodeActief(benchmark::State& State) { BM_DoosZetCode(State, true); }
void BM_DoosZetCodeNietActief(benchmark::State& State) { BM_DoosZetCode(State, false); }

void BM_DoosCalcDoosLokaal(benchmark::State& State) {
    auto Form = MaakScherm();
    const auto PerKaart = [] { RekenKaartDoor(HuidigeCode.Rekensoort); };
    for (auto _ : State) Form->Doos->CalcDoosLokaal(PerKaart);
    State.counters["kaarten"] = static_cast<double>(Form->Doos->Lijst().size());
    HuidigForm = nullptr;
}

}  // namespace

BENCHMARK(BM_DoosZetCodeActief)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoosZetCodeNietActief)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoosCalcDoosLokaal)->Unit(benchmark::kMillisecond);
