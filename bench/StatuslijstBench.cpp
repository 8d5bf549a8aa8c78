// The waiting list of the sending program: one status record put into a list of 1,000 records (lock taken,
// list read, the return's earlier record replaced, list written atomically, lock given up). The record
// replaces one of its own return from the same run, so that the list keeps its size from round to round.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sending/QtrOpslaggebieden.h"
#include "sending/Statuslijst.h"

namespace {

TStatusRec statuslijstBenchRecord(int K) {
    TStatusRec R;
    R.ZetTekst(TStatusIndeling::Naam, "Klant " + std::to_string(K));
    R.ZetTekst(TStatusIndeling::FiNummer, std::to_string(100000000 + K));
    R.ZetTekst(TStatusIndeling::BerichtID, std::to_string(100000000 + K) + "I01-20");
    R.ZetGetal(TStatusIndeling::ProgramID, 192);
    R.ZetGetal(TStatusIndeling::Jaar, 2020);
    R.ZetGetal(TStatusIndeling::Periode, 40);
    R.ZetGetal(TStatusIndeling::NummerVorm, 1);
    R.ZetGetal(TStatusIndeling::Runnummer, 1);
    R.ZetTekst(TStatusIndeling::VerzendMedium, "d");
    R.ZetStatus(1);
    return R;
}

void statusRecInLijstVan1000(benchmark::State& State) {
    std::string Map = (std::filesystem::temp_directory_path() / "vitbench-statuslijst-XXXXXX").string();
    if (!::mkdtemp(Map.data())) return;
    std::filesystem::create_directories(Map + "/Status");
    {
        std::ofstream Uit(Map + "/Status/Waiting.bpi", std::ios::binary);
        for (int K = 0; K < 1000; ++K) {
            const TStatusRec R = statuslijstBenchRecord(K);
            Uit.write(reinterpret_cast<const char*>(R.Bytes.data()), StatusRecGrootte);
        }
    }
    Bapi_DIR = Map;
    Uit_dir.clear();
    const TStatusRec Nieuw = statuslijstBenchRecord(500);
    for (auto _ : State) benchmark::DoNotOptimize(StatusRecInStatusLijstZetten(Nieuw));
    Bapi_DIR.clear();
    std::filesystem::remove_all(Map);
}
BENCHMARK(statusRecInLijstVan1000)->Unit(benchmark::kMillisecond);

}  // namespace
