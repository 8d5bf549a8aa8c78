// Reading an almanac's link file of 10,000 links: it runs while the main window's frame is built.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tools/VitAlmanak.h"
#include "tools/tests/EalSchrijver.h"

namespace {

void BM_LinkbestandLezen(benchmark::State& state) {
    const std::filesystem::path map =
        std::filesystem::temp_directory_path() / ("vitbench-eal-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    std::vector<std::pair<std::string, std::string>> links;
    for (int i = 0; i < 10000; ++i) links.emplace_back("Onderwerp " + std::to_string(i), "L" + std::to_string(i));
    std::ofstream((map / "ib2021.eal").string(), std::ios::binary) << LinkBestand("ib2021", "IB_", links);
    TVitAlmanak almanak(nullptr, (map / "geen" / "zelwin.exe").string());
    TEALInfo info(almanak);
    info.EalBestand = (map / "ib2021.eal").string();
    for (auto _ : state) {
        if (!info.LeesLinkBestand() || info.Links.size() != 10000) state.SkipWithError("link file not read");
        benchmark::DoNotOptimize(info.Links.data());
    }
    std::filesystem::remove_all(map);
}
BENCHMARK(BM_LinkbestandLezen)->Unit(benchmark::kMillisecond);

}  // namespace
