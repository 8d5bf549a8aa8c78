// The duplicate-tuple check over an instance with 99 rows in each of 20 repeatable tuple elements, the
// last row of each a copy of the first: parse and scan.
// Aim: under 50 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "xbrl/XbrlDefs_Burg.h"
#include "xbrl/XbrlDubbel.h"

namespace {

std::string instantieDubbelBench() {
    // Twenty report-level row tuples with one item member each.
    std::vector<const TXbrlRecord*> tuples;
    for (const TXbrlRecord& e : XbrlElementen) {
        if (tuples.size() == 20) break;
        if (e.DataType != 0 || e.Ouder != 0 || e.MaxOccurs <= 1) continue;
        tuples.push_back(&e);
    }
    std::string doc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\">\r\n";
    for (const TXbrlRecord* t : tuples) {
        const TXbrlRecord* lid = nullptr;
        for (const TXbrlRecord& e : XbrlElementen)
            if (e.Ouder == t->Nummer && e.DataType != 0) {
                lid = &e;
                break;
            }
        for (int i = 1; i <= 99; ++i) {
            const std::string waarde = "Regel " + std::to_string(i == 99 ? 1 : i);
            doc += std::string("<") + t->Naam + "><" + lid->Naam + " contextRef=\"IDecl\">" + waarde + "</" + lid->Naam +
                   "></" + t->Naam + ">\r\n";
        }
    }
    return doc + "</xbrli:xbrl>";
}

void BM_XbrlDubbelControle(benchmark::State& state) {
    const std::string doc = instantieDubbelBench();
    for (auto _ : state) {
        TXbrlDubbelCust c;
        const bool geladen = c.LaadXml(doc);
        const bool ok = geladen && c.ControleerDubbel();
        benchmark::DoNotOptimize(ok);
        if (c.Meldingen.size() != 20) state.SkipWithError("twenty duplicate lines expected");
    }
}
BENCHMARK(BM_XbrlDubbelControle)->Unit(benchmark::kMillisecond);

}  // namespace
