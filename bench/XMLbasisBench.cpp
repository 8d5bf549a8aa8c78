// The XML text writer on a large migration export (50,000 typed elements) and on one value of 65,535
// "&" (each becomes "&amp;"): both should be linear in the length written.
#include <benchmark/benchmark.h>

#include <string>

#include "xbrl/XMLbasis.h"

namespace {

void veelElementen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TXMLstrings x;
        x.Inspringen = true;
        x.BeginTag("export");
        for (int i = 0; i < n; ++i) {
            switch (i % 5) {
                case 0: x.SchrijfTekst("naam", "Jansen & Zn", XmlString, false); break;
                case 1: x.SchrijfInteger("bedrag", i, XmlInteger, false, false); break;
                case 2: x.SchrijfTekst("datum", "01012020", XmlDatum, false); break;
                case 3: x.SchrijfBoolean("vlag", (i & 1) != 0, XmlBoolean, true, false); break;
                default: x.SchrijfReal("getal", XmlDecimal, i / 8.0L, false, false); break;
            }
        }
        x.EindeTag("export");
        benchmark::DoNotOptimize(x.count());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(veelElementen)->Arg(12500)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

void langeWaarde(benchmark::State& state) {
    const std::string waarde(static_cast<size_t>(state.range(0)), '&');
    for (auto _ : state) {
        TXMLstrings x;
        x.SchrijfTekst("tekst", waarde, XmlString, false);
        benchmark::DoNotOptimize(x.count());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(langeWaarde)->Arg(16383)->Arg(32767)->Arg(65535)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
