// The check list measured again after a width change: 256 items of 300 characters each, every one wrapped
// anew for the new width. The aim: under 30 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchApplicatie.h"
#include "framework/VitCheckList.h"

namespace {

void BM_CheckListHermetenNaBreedte(benchmark::State& State) {
    ZorgVoorApplicatie();
    TVitCheckList Lijst;
    Lijst.resize(600, 400);
    Lijst.show();
    std::string Tekst;
    while (Tekst.size() < 300) Tekst += "Het bedrag van de aftrekpost wijkt af van vorig jaar ";
    Tekst.resize(300);
    for (int I = 0; I < TVitCheckList::MaxItems; ++I) Lijst.VoegItemToe(Tekst, I, 8, false, "");
    bool Smal = false;
    for (auto _ : State) {
        Smal = !Smal;
        Lijst.resize(Smal ? 420 : 600, 400);  // a new width: every item is measured again
        benchmark::DoNotOptimize(Lijst.TotaleHoogte());
    }
}
BENCHMARK(BM_CheckListHermetenNaBreedte)->Unit(benchmark::kMillisecond);

}  // namespace
