// The RTF output: a part of 100 pages into a document in memory (the aim: under 200 ms on one core).
#include <benchmark/benchmark.h>

#include "print/AfdrukEngine.h"
#include "print/Afdrukinstellingen.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "print/WinRtf.h"

namespace {

void BM_Rtf100Paginas(benchmark::State& state) {
    int paginas = 0, regels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TAfdrukEngine& e = NieuweAfdrukEngine();
        e.Uitvoersoort = usRtf;
        WinRtf().SetNaarBestand(false);
        WinPrinterCalc();
        e.WisKoppen();
        ZetPaginaLabel("Blad: ");
        e.VoegKopRegelToe(LinksUitlijnen("J. de Vries", e.PaginaKolommen - PaginaLabelLengte) + PaginaLabel);
        e.VoegKopRegelToe(PaginaStreepVeld());
        state.ResumeTiming();
        VoerAfdrukUit([&] {
            for (int p = 0; p < 100; ++p) {
                SchrijfKop1("Inkomsten uit werk en woning");
                for (int i = 0; i < 40; ++i) {
                    SchrijfLabelBedrag("Loon {werkgever} \x80", 31, 1234567 + i);
                    if (i % 8 == 7) {
                        SchrijfPlusStreep(31);
                        SchrijfLabelBedragGearceerd("Totaal", 31, 9876543);
                    }
                }
                EindeBlok();
                EindePagina();
            }
        });
        state.PauseTiming();
        const rt::StringList& r = WinRtf().HuidigDocument().Regels;
        regels = r.count();
        paginas = 0;
        for (int i = 0; i < r.count(); ++i) paginas += r[i] == "\\page";
        state.ResumeTiming();
    }
    state.counters["regels"] = regels;
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_Rtf100Paginas)->Unit(benchmark::kMillisecond);

}  // namespace
