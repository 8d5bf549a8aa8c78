// The check of a message before it is saved or placed: the entrepreneurs' return (a couple on W forms with
// three enterprises) as the builder makes it, and the same message with 20,000 namespace declarations on its
// root ahead of its own, each padded so that the text stays just under the 8 MiB the check reads. Every
// declaration in scope costs the parser a comparison at every name it resolves; the flood is refused
// before the parser reads it.
// The message with a DTD of its own in the three sizes a kept send file was found in (134 KB, 1.9 MB and
// 7.5 MB): an attribute list that gives every element of a name thousands of namespace declarations, and
// thousands of such elements. Read, the smallest took seconds and hundreds of megabytes and the largest
// could not be read at all; it is refused before the parser reads it.
// And what the check reads at its other bounds: markup up to the count it reads, start tags with as many
// attributes as it reads, one context named by a hundred thousand facts, and the message's facts repeated
// to just under 8 MiB.
// Aim: the message under 30 ms; the flood refused in under 50 ms (a pass or two over its bytes), the DTD
// messages at their first declaration; what is read at the bounds under a second and 200 MB (measured: 0.3
// to 0.6 s, and under 150 MB for the whole process, of which 35 MB is the process with the message).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "xbrl/XbrlInstantieControle.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlAangifteBouw.h"
#include "xbrl/tests/XbrlInstantieControle.h"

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

// Arg: the size of the text in bytes.
void BM_XbrlInstantieControleEigenDtd(benchmark::State& state) {
    const std::string bericht = OndernemersBerichtControleBench();
    if (bericht.empty()) {
        state.SkipWithError("the message was not built");
        return;
    }
    const std::string metDtd = xbrltest::MetEigenDtd(bericht, static_cast<std::size_t>(state.range(0)));
    const InstantieInstellingen instellingen{XbrlBouwInstellingen()};
    bool geweigerd = true;
    for (auto _ : state) {
        const InstantieUitslag u = ControleerInstantie(metDtd, instellingen);
        benchmark::DoNotOptimize(u);
        geweigerd = geweigerd && u.breektAlleen(InstantieRegel::Bytes);
    }
    state.counters["bytes"] = static_cast<double>(metDtd.size());
    // 1 when every run refused the message.
    state.counters["geweigerd"] = geweigerd ? 1 : 0;
}
BENCHMARK(BM_XbrlInstantieControleEigenDtd)->Arg(134000)->Arg(1900000)->Arg(7500000)->Unit(benchmark::kMillisecond);

// What the check reads at its bounds, in the message before its root's end. Arg 0: empty elements with a
// letter between, up to the count of markup; arg 1: elements of 200 attributes each, up to that count; arg 2:
// a context of 100,000 elements and 140,000 facts that name it; arg 3: the message's facts repeated to just
// under 8 MiB. Each is read (none goes beyond a bound) and refused for what it holds.
void BM_XbrlInstantieControleOpDeGrenzen(benchmark::State& state) {
    std::string bericht = OndernemersBerichtControleBench();
    const std::string laatsteUnit = "</xbrli:unit>\r\n", einde = "</xbrli:xbrl>";
    const size_t feiten = bericht.rfind(laatsteUnit), slot = bericht.rfind(einde);
    if (bericht.empty() || feiten == std::string::npos || slot == std::string::npos) {
        state.SkipWithError("the message was not built");
        return;
    }
    // The message's own markup is well under a thousand pieces.
    const std::size_t ruimte = XbrlBerichtMaxOpmaak - 1000;
    std::string erbij;
    switch (state.range(0)) {
        case 0:
            for (std::size_t i = 0; i < ruimte; ++i) erbij += "<a/>x";
            break;
        case 1: {
            std::string e = "<a";
            for (std::size_t i = 1; i < XbrlBerichtMaxAttributen; ++i) e += " b" + std::to_string(i) + "=\"\"";
            e += "/>";
            for (std::size_t i = 0; i < ruimte / XbrlBerichtMaxAttributen; ++i) erbij += e;
            break;
        }
        case 2:
            erbij = "<xbrli:context id=\"vol\">";
            for (int i = 0; i < 100000; ++i) erbij += "<a/>";
            erbij += "</xbrli:context>";
            for (int i = 0; i < 140000; ++i) erbij += "<bd-i:Prefix contextRef=\"vol\">x</bd-i:Prefix>";
            break;
        default: {
            const std::string blok = bericht.substr(feiten + laatsteUnit.size(), slot - feiten - laatsteUnit.size());
            while (bericht.size() + erbij.size() + blok.size() <= XbrlBerichtMaxBytes) erbij += blok;
            break;
        }
    }
    bericht.insert(slot, erbij);
    const InstantieInstellingen instellingen{XbrlBouwInstellingen()};
    bool gelezen = true;
    for (auto _ : state) {
        const InstantieUitslag u = ControleerInstantie(bericht, instellingen);
        benchmark::DoNotOptimize(u);
        // The bounds' refusals speak of the "bericht" as a whole.
        gelezen = gelezen && !u.goed() &&
                  std::none_of(u.bevindingen.begin(), u.bevindingen.end(),
                               [](const InstantieBevinding& b) { return b.tekst.starts_with("bericht "); });
    }
    state.counters["bytes"] = static_cast<double>(bericht.size());
    // 1 when every run read the text and refused it for what it holds.
    state.counters["gelezen"] = gelezen ? 1 : 0;
}
BENCHMARK(BM_XbrlInstantieControleOpDeGrenzen)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The message checked with a local copy of the taxonomy: the tests' copy, its catalog, entry point and two
// schemas, against which the message is valid. What the schema step adds to the check is the validation of
// four small files, in the validating program as the program starts it. Measured on the 8-core test machine
// under the load of other builds: 25 to 45 ms on the clock and 2 ms of this process's processor time, where the
// step on a thread of this process took 5 ms and 1.3 ms; the difference is the start of a process that loads
// libxml2 (the same program doing nothing takes as long), paid once per send file.
void BM_XbrlInstantieControleSchemaStap(benchmark::State& state) {
    const std::string bericht = OndernemersBerichtControleBench();
    const xbrltest::TestTaxonomie taxonomie(XbrlBouwInstellingen().SchemaRef);
    const xbrltest::TaxonomieInOmgeving omgeving(taxonomie.map());
    const InstantieInstellingen instellingen{XbrlBouwInstellingen()};
    if (bericht.empty() || !ControleerInstantie(bericht, instellingen).goed()) {
        state.SkipWithError("the message was not built or does not pass");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ControleerInstantie(bericht, instellingen));
}
BENCHMARK(BM_XbrlInstantieControleSchemaStap)->Unit(benchmark::kMillisecond);

}  // namespace
