// The letter merge of a template of 1 MB, through files and in memory (the aim: under 50 ms on one core).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "documents/Toeslagvergelijking.h"
#include "print/Briefveldcodes.h"
#include "returndata/Persoonsgegevens.h"

namespace {

namespace fs = std::filesystem;

// Paragraphs of running text with fields (some with formatting inside), unknown codes left out so that
// no warning is counted, and conditional parts.
std::string Sjabloon1MB() {
    const std::string alinea =
        "{\\pard\\plain\\f0\\fs20 Geachte [heer/mevr] [naam],\\par Hierbij ontvangt u de aangifte over [ditjaar]. "
        "Uw adres is [adres], [pc-{\\b plaats}]. [indien Zvw]De bijdrage Zvw is [E][bedzvw].[einde indien] "
        "Te betalen: [E][bedib]. {\\i Met vriendelijke groet,}\\par [Kantoornaam1]\\par}\r\n";
    std::string s = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n";
    while (s.size() < 1024 * 1024) s += alinea;
    return s + "}";
}

class BriefOpzet {
public:
    BriefOpzet() {
        map_ = fs::temp_directory_path() / ("vitbriefbench-" + std::to_string(::getpid()));
        fs::create_directories(map_);
        std::ofstream(map_ / "sjabloon.rtf", std::ios::binary) << Sjabloon1MB();
        RegistreerBriefToetsen();
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10022) = "Kerkstraat";
    }
    ~BriefOpzet() {
        RegistreerBriefToetsHooks({});
        WisPersoonsgegevens();
        fs::remove_all(map_);
    }
    AnsiString Pad(const char* naam) const { return (map_ / naam).string(); }

private:
    fs::path map_;
};

void BM_BriefSamenvoegen1MB(benchmark::State& state) {
    BriefOpzet opzet;
    const AnsiString sjabloon = opzet.Pad("sjabloon.rtf"), brief = opzet.Pad("brief.rtf");
    int code = -1;
    for (auto _ : state) code = VoegBriefSamen(0, sjabloon, brief);
    state.counters["resultaat"] = code;
    state.counters["bytes"] = static_cast<double>(fs::file_size(brief));
}
BENCHMARK(BM_BriefSamenvoegen1MB)->Unit(benchmark::kMillisecond);

void BM_BriefSamenvoegen1MBInGeheugen(benchmark::State& state) {
    BriefOpzet opzet;
    const std::string sjabloon = Sjabloon1MB();
    TBriefveldcodes tabellen;
    tabellen.VulWaarden(0);
    tabellen.VulCodes();
    size_t lengte = 0;
    for (auto _ : state) {
        const AnsiString brief = VerwerkSjabloon(sjabloon, [&](std::string_view c) { return tabellen.ZoekOp(c); });
        lengte = brief.size();
    }
    state.counters["bytes"] = static_cast<double>(lengte);
}
BENCHMARK(BM_BriefSamenvoegen1MBInGeheugen)->Unit(benchmark::kMillisecond);

}  // namespace
