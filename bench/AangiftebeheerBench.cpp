// The return list of a storage area of 2,000 returns of 200 KB each: the scan (which reads only the front of
// each file) with the sort, against the same scan loading every file whole.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/rt/Files.h"
#include "returns/Aangiftebeheer.h"

namespace {

namespace fs = std::filesystem;

constexpr int BeheerBenchAantal = 2000;
constexpr std::size_t BeheerBenchGrootte = 200 * 1024;

// The folder, made once for the run and removed at its end.
struct BeheerBenchMap {
    fs::path Map;
    BeheerBenchMap() {
        std::string Patroon = (fs::temp_directory_path() / "vitbeheer-XXXXXX").string();
        Map = ::mkdtemp(Patroon.data()) ? Patroon : std::string();
        for (int I = 0; I < BeheerBenchAantal; ++I) {
            std::string Bytes;
            auto Getal = [&](uint32_t V) {
                for (int B = 0; B < 4; ++B) Bytes += static_cast<char>((V >> (8 * B)) & 0xFF);
            };
            const std::string Kop[] = {"J. Klant" + std::to_string(I % 97), std::to_string(100000000 + I * 7), "15032021",
                                       std::to_string(I % 3), "P. Partner", "123456782"};
            for (const std::string& T : Kop) {
                Getal(1);
                Getal(static_cast<uint32_t>(T.size() + 1));
                Bytes += T;
                Bytes += '\0';
            }
            Bytes.resize(BeheerBenchGrootte, '\x01');
            std::ofstream(Map / ("klant" + std::to_string(I) + ".A21a"), std::ios::binary) << Bytes;
        }
    }
    ~BeheerBenchMap() {
        std::error_code Fout;
        fs::remove_all(Map, Fout);
    }
};

BeheerBenchMap& BeheerMap() {
    static BeheerBenchMap M;
    return M;
}

void BM_BeheerScanEnSorteer(benchmark::State& State) {
    TAangifteOverzicht O;
    O.Map = BeheerMap().Map.string();
    O.Soorten = SoortBit(SoortDitJaar);
    for (auto _ : State) {
        O.MaakBestandsoverzicht();
        O.Sleutel = 4;
        O.Sorteer();
        benchmark::DoNotOptimize(O.Lijst.Count());
    }
    State.counters["rijen"] = O.Lijst.Count();
}
BENCHMARK(BM_BeheerScanEnSorteer)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the scan would cost if it loaded each file whole, as the list once did.
void BM_BeheerHeleBestandenLezen(benchmark::State& State) {
    for (auto _ : State) {
        std::size_t Totaal = 0;
        for (int I = 0; I < BeheerBenchAantal; ++I) {
            auto Bytes = rt::files::readFileBytes((BeheerMap().Map / ("klant" + std::to_string(I) + ".A21a")).string());
            Totaal += Bytes ? Bytes->size() : 0;
        }
        benchmark::DoNotOptimize(Totaal);
    }
}
BENCHMARK(BM_BeheerHeleBestandenLezen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
