// The whole return message of the entrepreneurs' return: a couple on W forms with three enterprises whose
// annual accounts were written to their files and loaded (the filer's, the partner's and one of both),
// built once; timed is the message of the filer (0) and of the partner (1), from the builder's start to
// the instance text.
// Aim: under 30 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "calculation/AangeverPartner.h"
#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "foundation/Meldingen.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlAangifteBouw.h"

namespace {

// The entrepreneurs' return in a folder of its own, entered into a new return; the folder and the
// return's state go again when it ends, so that the benchmarks after it start from an empty return.
class OndernemersZelBench {
public:
    OndernemersZelBench()
        : map_(std::filesystem::temp_directory_path() / ("xbrlzelbench-" + std::to_string(::getpid()))) {
        xbrlfixtures::XbrlBeginAangifte(map_, stub_, meldingen);
        xbrlfixtures::XbrlBouwOndernemers(map_);
    }
    OndernemersZelBench(const OndernemersZelBench&) = delete;
    OndernemersZelBench& operator=(const OndernemersZelBench&) = delete;
    ~OndernemersZelBench() { xbrlfixtures::XbrlRuimAangifteEnMapOp(map_); }

    // The message boxes the entry raised (none is expected).
    std::vector<AnsiString> meldingen;

private:
    std::filesystem::path map_;
    xbrlfixtures::XbrlJaarstukStub stub_;
};

void BM_Xbrl_ZelOndernemers(benchmark::State& state) {
    const OndernemersZelBench aangifte;
    if (!aangifte.meldingen.empty()) {
        state.SkipWithError("the entry raised a message");
        return;
    }
    const auto persoon = static_cast<std::uint8_t>(state.range(0));
    // Once untimed: the message must hold the enterprises' sets, or the return measured is not this one.
    TXbrl_Zel proef;
    if (!MaakXbrlAangifte(proef, persoon, nullptr) ||
        proef.Tekst.find("<xbrli:context id=\"IComp") == std::string::npos) {
        state.SkipWithError("the message holds no enterprise set");
        return;
    }
    for (auto _ : state) {
        TXbrl_Zel z;
        std::vector<TXbrlMelding> meldingen;
        const bool ok = MaakXbrlAangifte(z, persoon, &meldingen);
        benchmark::DoNotOptimize(z.Tekst);
        if (!ok || z.Tekst.empty()) {
            state.SkipWithError("the return message was not built");
            break;
        }
    }
}
BENCHMARK(BM_Xbrl_ZelOndernemers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
