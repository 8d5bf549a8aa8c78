// The declarant's tuple set of the partners' return (wages, own home, savings of both) with 99 cards in
// each of its large rubrics, those of box 1 and the own-home loans, stocks and maintenance of the later
// stretches: the fill alone, from the message type to its last fact.
// Aim: under 20 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "bench/BenchLegeAangifte.h"

#include "calculation/RekenAllesDoor.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "xbrl/IDeclDJ.h"
#include "xbrl/XBuilder2021.h"
#include "xbrl/tests/XbrlProefParams.h"

namespace {

void vulPartnersIDeclBench() {
    NieuweLegeAangifte();
    KaartVulteller = 1;
    for (int p = 0; p < 2; ++p) {
        PersoonsTekst(p, 10114) = p == 0 ? "J." : "A.";
        PersoonsTekst(p, 10021) = p == 0 ? "Jansen" : "\xC7" "elik";
        PersoonsTekst(p, 10027) = p == 0 ? "01011970" : "01011972";
        PersoonsTekst(p, 10028) = p == 0 ? "123456782" : "111222333";
        PersoonsCode(p, 12010) = "p";
    }
    AlgemeneCode(11036) = "1";
    TKaart& woning = BenchKaart("1110.00", "A", {{1, 250000}}, "Dorpsstraat 12");
    woning.VeldA = "0101-3112";
    BenchKaart("1150.00", "A", {{3, 9000}}, "Bank");
    BenchKaart("3010.00", "A", {{2, 80000}}, "Spaarrekening");
    BenchKaart("3010.00", "E", {{2, 40000}}, "Spaarrekening partner");
    // The filer's large rubrics, 99 cards each: wages, earlier work, alimony, other work and its costs.
    constexpr std::array<std::pair<const char*, int>, 5> rubrieken = {
        {{"0110.00", 3}, {"0111.00", 2}, {"0410.00", 3}, {"0310.00", 3}, {"0430.00", 3}}};
    // The later stretches: own-home loans, stocks and maintenance payments, 98 cards each (with the
    // home's loan above, 99 loans: the most a rubric takes).
    constexpr std::array<std::pair<const char*, int>, 3> latere = {{{"1150.00", 3}, {"3022.00", 2}, {"1410.00", 2}}};
    for (const auto& [code, kolom] : latere)
        for (int i = 1; i <= 98; ++i)
            BenchKaart(code, "A", {{kolom, 100 + i}}, std::string(code) + " regel " + std::to_string(i));
    for (const auto& [code, kolom] : rubrieken)
        for (int i = 1; i <= 99; ++i)
            BenchKaart(code, "A", {{kolom, 100 + i}}, std::string(code) + " regel " + std::to_string(i));
    RekenAllesDoor();
}

void BM_IDeclDJVulling(benchmark::State& state) {
    vulPartnersIDeclBench();
    const TXParams p = XbrlProefParams(true);
    std::size_t knopen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TZelXBuilder b(0, TXbrlInstellingen{});
        rt::StringList regels;
        b.Start(regels, p);
        auto set = std::make_unique<TIDeclDJ>();
        TIDeclDJ& s = *set;
        b.AddTuple(std::move(set), "", -1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.Fill());
        knopen = s.TaxData()->Root->Kinderen.size();
    }
    // The facts and row tuples directly in the set: a check that the rows were written.
    state.counters["knopen"] = static_cast<double>(knopen);
    LeegKaartenbak();
    KaartVulteller = 1;
}
BENCHMARK(BM_IDeclDJVulling)->Unit(benchmark::kMillisecond);

}  // namespace
