// The stand-in sending program's pass over 100 send files of 200 KB each: every file read and checked,
// the processed records appended, the files moved and the waiting list emptied. The lists' locks are held
// only for the two list updates, never while files are checked (the aim: each lock well under 1 s, the
// hand-over asks its "in gebruik" question after about 1.5 s).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "sending/QtrOpslaggebieden.h"
#include "sending/Statuslijst.h"
#include "sendprogram/QtrSimVerwerking.h"

namespace {

std::string qtrSimBenchInstantie() {
    std::string X = "<?xml version=\"1.0\"?>\n<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\">\n";
    while (X.size() < 200 * 1024)
        X += "  <xbrli:unit id=\"U" + std::to_string(X.size()) +
             "\"><xbrli:measure>iso4217:EUR</xbrli:measure></xbrli:unit>\n";
    return X + "</xbrli:xbrl>\n";
}

void qtrSimBenchLeg(const std::string& Map, const std::string& Inhoud) {
    std::filesystem::remove_all(Map + "/Afgeleverd");
    std::filesystem::remove_all(Map + "/Status");
    std::filesystem::create_directories(Map + "/Status");
    std::filesystem::create_directories(Map + "/Verzenden/EDIfact");
    std::ofstream Lijst(Map + "/Status/Waiting.bpi", std::ios::binary);
    for (int K = 0; K < 100; ++K) {
        TStatusRec R;
        const std::string Id = std::to_string(100000000 + K) + "I01-20";
        R.ZetTekst(TStatusIndeling::FiNummer, std::to_string(100000000 + K));
        R.ZetTekst(TStatusIndeling::BerichtID, Id);
        R.ZetGetal(TStatusIndeling::ProgramID, 192);
        R.ZetGetal(TStatusIndeling::Runnummer, 1);
        R.ZetStatus(1);
        Lijst.write(reinterpret_cast<const char*>(R.Bytes.data()), StatusRecGrootte);
        std::ofstream(Map + "/Verzenden/EDIfact/" + Id + ".xbrl", std::ios::binary) << Inhoud;
    }
}

void qtrSimRondeOver100Bestanden(benchmark::State& State) {
    std::string Map = (std::filesystem::temp_directory_path() / "vitbench-qtrsim-XXXXXX").string();
    if (!::mkdtemp(Map.data())) return;
    Bapi_DIR = Map;
    Uit_dir.clear();
    const std::string Inhoud = qtrSimBenchInstantie();
    for (auto _ : State) {
        State.PauseTiming();
        qtrSimBenchLeg(Map, Inhoud);
        State.ResumeTiming();
        benchmark::DoNotOptimize(QtrSimVerwerkingsronde(std::time(nullptr)));
    }
    Bapi_DIR.clear();
    std::filesystem::remove_all(Map);
}
BENCHMARK(qtrSimRondeOver100Bestanden)->Unit(benchmark::kMillisecond);

}  // namespace
