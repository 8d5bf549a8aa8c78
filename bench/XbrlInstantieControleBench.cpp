// The check of a message before it is saved or placed: the entrepreneurs' return (a couple on W forms with
// three enterprises) as the builder makes it, and the same message with 20,000 namespace declarations on its
// root ahead of its own, each padded so that the text stays just under the 8 MiB the check reads. Every
// declaration in scope costs the parser a comparison at every name it resolves; the flood is refused
// before the parser reads it.
// Aim: the message under 30 ms; the flood refused in under 50 ms (a pass or two over its 8 MiB).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "xbrl/XbrlInstantieControle.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlAangifteBouw.h"

namespace {

// The filer's message of the entrepreneurs' return, built once in a folder of its own; the folder and the
// return's state go again before the timing starts.
std::string OndernemersBerichtControleBench() {
    const std::filesystem::path map =
        std::filesystem::temp_directory_path() / ("xbrlcontrolebench-" + std::to_string(::getpid()));
    xbrlfixtures::XbrlJaarstukStub stub;
    std::vector<AnsiString> meldingen;
    xbrlfixtures::XbrlBeginAangifte(map, stub, meldingen);
    xbrlfixtures::XbrlBouwOndernemers(map);
    TXbrl_Zel z;
    const bool ok = MaakXbrlAangifte(z, 0, nullptr) && meldingen.empty();
    xbrlfixtures::XbrlRuimAangifteEnMapOp(map);
    return ok ? z.Tekst : std::string();
}

void BM_XbrlInstantieControleBericht(benchmark::State& state) {
    const std::string bericht = OndernemersBerichtControleBench();
    if (bericht.empty() || !XbrlBerichtAfkeuring(bericht).empty()) {
        state.SkipWithError("the message was not built or does not pass");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ControleerInstantie(bericht, InstantieInstellingen{XbrlBouwInstellingen()}));
}
BENCHMARK(BM_XbrlInstantieControleBericht)->Unit(benchmark::kMillisecond);

// Arg 0: the declarations padded to fill the text; arg 1: short declarations, and the message's facts
// repeated to fill it, so that the parser resolves some 100,000 names with 20,000 declarations in scope.
void BM_XbrlInstantieControleNamespaceVloed(benchmark::State& state) {
    std::string bericht = OndernemersBerichtControleBench();
    const std::string root = "<xbrli:xbrl", laatsteUnit = "</xbrli:unit>\r\n", einde = "</xbrli:xbrl>";
    const size_t plaats = bericht.find(root), feiten = bericht.rfind(laatsteUnit), slot = bericht.rfind(einde);
    if (bericht.empty() || plaats == std::string::npos || feiten == std::string::npos || slot == std::string::npos) {
        state.SkipWithError("the message was not built");
        return;
    }
    const bool metFeiten = state.range(0) == 1;
    const std::size_t aantal = 20000;
    const std::size_t lengte = metFeiten ? 40 : (XbrlBerichtMaxBytes - bericht.size()) / aantal;
    std::string vloed;
    for (std::size_t i = 0; i < aantal; ++i) {
        std::string d = " xmlns:v" + std::to_string(i) + "=\"http://vulling.test/";
        d += std::string(lengte - d.size() - 1, 'a') + "\"";
        vloed += d;
    }
    if (metFeiten) {
        const std::string blok = bericht.substr(feiten + laatsteUnit.size(), slot - feiten - laatsteUnit.size());
        std::string herhaald;
        while (bericht.size() + vloed.size() + herhaald.size() + blok.size() <= XbrlBerichtMaxBytes) herhaald += blok;
        bericht.insert(slot, herhaald);
    }
    bericht.insert(plaats + root.size(), vloed);
    if (bericht.size() > XbrlBerichtMaxBytes) {
        state.SkipWithError("the message is larger than the check reads");
        return;
    }
    const InstantieInstellingen instellingen{XbrlBouwInstellingen()};
    bool geweigerd = true;
    for (auto _ : state) {
        const InstantieUitslag u = ControleerInstantie(bericht, instellingen);
        benchmark::DoNotOptimize(u);
        geweigerd = geweigerd && !u.goed();
    }
    state.counters["bytes"] = static_cast<double>(bericht.size());
    // 1 when every run refused the message.
    state.counters["geweigerd"] = geweigerd ? 1 : 0;
}
BENCHMARK(BM_XbrlInstantieControleNamespaceVloed)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
