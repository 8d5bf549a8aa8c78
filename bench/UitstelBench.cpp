// The deferment register: finding the last BSN of a register of 10,000 records (430 MB, read only each
// record's BSN field), and claiming and releasing a linked couple (open, search, lock, read, write back,
// unlock). The register is sparse: only the BSN fields are written, as a share would serve them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "foundation/UsrData.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/UitstelKoppeling.h"

namespace {

std::string uitstelBenchMap() {
    std::string Pad = (std::filesystem::temp_directory_path() / "vitbench-uitstel-XXXXXX").string();
    return ::mkdtemp(Pad.data()) ? Pad : std::string();
}

// BSN k: 100000000 + k (not eleven-tested: the search does not ask).
std::string uitstelBenchBsn(int K) { return std::to_string(100000000 + K); }

void maakUitstelBenchRegister(const std::string& Register, int Aantal) {
    const int Fd = ::open(Register.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666);
    if (Fd < 0) return;
    if (::ftruncate(Fd, static_cast<off_t>(Aantal) * UitstelRecordGrootte) != 0) return;
    for (int K = 0; K < Aantal; ++K) {
        uint8_t Veld[10] = {9};
        const std::string Bsn = uitstelBenchBsn(K);
        std::copy(Bsn.begin(), Bsn.end(), Veld + 1);
        if (::pwrite(Fd, Veld, sizeof Veld, static_cast<off_t>(K) * UitstelRecordGrootte + TUitstelIndeling::BSN.Plaats) !=
            10)
            break;
    }
    ::close(Fd);
}

void zoekLaatsteBsn(benchmark::State& State) {
    const std::string Map = uitstelBenchMap();
    Dir_Uitstel = Map;
    maakUitstelBenchRegister(Map + "/UitSchat.20", 10000);
    TUitstelbestand Register;
    const std::string Laatste = uitstelBenchBsn(9999);
    for (auto _ : State) {
        Register.OpenUitstelbestand(0);
        benchmark::DoNotOptimize(Register.ZoekRecordOpBSN(Laatste));
        Register.SluitUitstelbestand(0);
    }
    std::filesystem::remove_all(Map);
}
BENCHMARK(zoekLaatsteBsn)->Unit(benchmark::kMillisecond);

void claimEnGeefVrijEenPaar(benchmark::State& State) {
    const std::string Map = uitstelBenchMap();
    Dir_Uitstel = Map;
    maakUitstelBenchRegister(Map + "/UitSchat.20", 20);
    WisPersoonsgegevens();
    PartnerAanwezig = 1;
    for (int P = 0; P < 2; ++P) {
        PersoonsTekst(P, 10028) = uitstelBenchBsn(10 + P);
        PersoonsCode(P, 12042) = "j";
    }
    TUitstelKoppeling K;
    K.ZetRegisterAanwezig(true);
    for (auto _ : State) {
        K.ClaimUitstelRecords();
        benchmark::DoNotOptimize(K.GeefUitstelRecordsVrij());
    }
    Gewijzigd = false;
    std::filesystem::remove_all(Map);
}
BENCHMARK(claimEnGeefVrijEenPaar)->Unit(benchmark::kMillisecond);

}  // namespace
