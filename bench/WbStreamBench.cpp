// Writing and reading a full return with two enterprises: the return's tables, two annual accounts
// with every card, list and investment card in use, and their files beside the return (on a memory
// file system where there is one, so that the disk's flush is not what is measured). And the largest
// return a file may hold: a hundred such enterprises, saved to its files and read from them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/Meldingen.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/ZelStream.h"

namespace {

struct BenchHooks : TJaarstukHooks {
    AnsiString aangifte;
    AnsiString AangifteBestand() override { return aangifte; }
};

std::string BenchMap() {
    const std::filesystem::path basis =
        std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    const auto map = basis / ("vitbench-wb-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    return map.string();
}

void VulJaarstukken(int seed) {
    for (int i = 0; i < AantalJaarstukteksten; ++i) JaarstukTekst(i) = "Tekst " + std::to_string(seed * 100 + i);
    JaarstukTekst(0) = "2";
    JaarstukTekst(1) = "01012020";
    JaarstukTekst(2) = "31122020";
    for (auto& rij : Specificatieposten)
        for (auto& v : rij) v = seed;
    for (Int32 n = 1; n < JaarstukKaartAantal; ++n) {
        TKaartPositie& k = JaarstukKaartOp(n);
        k.Kaart.KaartCode = "1301.00";
        k.Kaart.Persoonsletter = "A";
        for (int i = 1; i <= 18; ++i) k.Kaart.Bedrag[i] = n + i;
        k.Kaart.Omschrijving = "Post " + std::to_string(n);
        k.Status = KaartInGebruik;
    }
    JaarstukKaartVulteller = JaarstukKaartAantal;
    for (auto* lijst : {&JaarstuklijstB, &JaarstuklijstC})
        for (auto& s : *lijst) s.ZetGevuld(true);
    for (auto& s : JaarstuklijstA) s.ZetGevuld(true);
    for (int i = 1; i <= 100; ++i) {
        TOndernemingsKaart& k = OndernemingsKaart(i);
        k.ZetOmschrijving("Bedrijfsmiddel " + std::to_string(i));
        k.ZetTekst(TOndernemingsKaart::DatInvest, "01032020");
        k.ZetTekst(TOndernemingsKaart::DatIngebruik, "01032020");
        k.ZetGetal(TOndernemingsKaart::Bedrag, 2, 500 + i);
        k.ZetTekst(TOndernemingsKaart::KiaVlag, "j");
    }
    TWbStream& o = Ondernemingen.HuidigeOnderneming();
    for (auto& persoon : o.Bijzondere)
        for (auto& k : persoon) {
            k.ZetOmschrijving("Bijzonder");
            k.ZetGetal(TPriveKaart::Bedrag, 1000);
        }
}

struct Opzet {
    BenchHooks hooks;
    std::string map;
    explicit Opzet(int ondernemingen = 2) {
        map = BenchMap();
        hooks.aangifte = map + "/Klant.A21a";
        RegistreerJaarstukHooks(&hooks);
        RegistreerOndernemingenHooks(&OndernemingenRecords());
        ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrNo; });
        if (KaartAantal == 0) MaakKaartenbak();
        LeegKaartenbak();
        NieuweAangifte();
        if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
        InitPriveInvesteringen();
        PartnerAanwezig = 2;
        for (int p = 0; p < 2; ++p)
            for (auto& veld : Persoonsgegevens[p]) veld = "Gegevens van de aangever";
        for (Int32 n = 1; n < KaartAantal; ++n) {
            KaartOp(n).Kaart.KaartCode = "0110.00";
            KaartOp(n).Kaart.Bedrag[1] = n;
            KaartOp(n).Status = KaartInGebruik;
        }
        KaartVulteller = KaartAantal;
        Ondernemingen.WisAlles();
        for (int e = 0; e < ondernemingen; ++e) {
            const Int32 i = Ondernemingen.NieuweOnderneming();
            TWbStream& o = Ondernemingen.GetOnderneming(i);
            o.Ondernemingsrecord.ZetEigenaar(e == 0 ? 0 : 2);
            const std::string naam = e == 0 ? "/Klant.a21w" : e == 1 ? "/Winkel.a21w" : "/Winkel" + std::to_string(e) + ".a21w";
            ZetJaarstukkenbestand(map + naam, o.Ondernemingsrecord);
            o.Bestandsstatus = BestandGeladen;
            VulJaarstukken(e + 1);
        }
    }
    ~Opzet() {
        std::error_code ec;
        std::filesystem::remove_all(map, ec);
        RegistreerOndernemingenHooks(nullptr);
        RegistreerJaarstukHooks(nullptr);
        ZetMeldingPresenter(nullptr);
    }
};

void BM_SchrijfAangifteMetOndernemingen(benchmark::State& state) {
    Opzet opzet;
    for (auto _ : state) {
        TZelStream s;
        benchmark::DoNotOptimize(s.SchrijfStream());
        benchmark::DoNotOptimize(s.size());
    }
}
BENCHMARK(BM_SchrijfAangifteMetOndernemingen)->Unit(benchmark::kMicrosecond);

void BM_LeesAangifteMetOndernemingen(benchmark::State& state) {
    Opzet opzet;
    TZelStream geschreven;
    geschreven.SchrijfStream();
    const std::vector<uint8_t> data = geschreven.bytes();
    for (auto _ : state) {
        TZelStream s;
        s.assign(data);
        benchmark::DoNotOptimize(s.LeesStream());
    }
}
BENCHMARK(BM_LeesAangifteMetOndernemingen)->Unit(benchmark::kMicrosecond);

// The largest return the reader takes, saved whole: the return file and a hundred annual-accounts files of
// half a megabyte each, every one written once.
void BM_SlaGrootsteAangifteOp(benchmark::State& state) {
    Opzet opzet(MaxOndernemingen);
    const AnsiString aangifte = opzet.hooks.aangifte;
    for (auto _ : state) benchmark::DoNotOptimize(SlaAangifteOp(aangifte));
}
BENCHMARK(BM_SlaGrootsteAangifteOp)->Unit(benchmark::kMillisecond);

// The same return read from its files: every annual-accounts file linked, checked and loaded.
void BM_LeesGrootsteAangifte(benchmark::State& state) {
    Opzet opzet(MaxOndernemingen);
    const AnsiString aangifte = opzet.hooks.aangifte;
    if (!SlaAangifteOp(aangifte)) state.SkipWithError("niet opgeslagen");
    for (auto _ : state) {
        benchmark::DoNotOptimize(LeesAangifte(aangifte));
        if (Ondernemingen.Count() != MaxOndernemingen) state.SkipWithError("niet alle ondernemingen gelezen");
    }
}
BENCHMARK(BM_LeesGrootsteAangifte)->Unit(benchmark::kMillisecond);

}  // namespace
