// The annual-accounts printouts: parts 19 to 23 of one enterprise with a full card table (1599 cards
// over every card-box rubric, added up into the items and posts) as one text job to a file (the aim:
// together under 50 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "documents/WBprint.h"
#include "foundation/Meldingen.h"
#include "mainwindow/jaarstukken/JaarstukBerekening.h"
#include "mainwindow/jaarstukken/JaarstukCodes.h"
#include "print/AfdrukEngine.h"
#include "print/Rapportageinstellingen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace {

void JaarstukafdrukKaarten() {
    RegistreerJaarstukBerekening();
    Ondernemingen.WisAlles();
    if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
    LeegWbKaartenbak();
    WisJaarstukken();
    Ondernemingen.NieuweOnderneming();
    std::vector<const TCode*> rubrieken;
    for (Int32 n = 1; n <= AantalJaarstukCodes; ++n)
        if (JaarstukCodeOp(n).Paginasoort == 100) rubrieken.push_back(&JaarstukCodeOp(n));
    const Int32 aantal = JaarstukKaartAantal - 1;
    for (Int32 n = 1; n <= aantal; ++n) {
        const TCode& c = *rubrieken[static_cast<std::size_t>((n - 1) * static_cast<Int32>(rubrieken.size()) / aantal)];
        TKaartPositie& k = JaarstukKaartOp(n);
        k.Status = KaartInGebruik;
        k.Kaart.KaartCode = c.Code;
        k.Kaart.Persoonsletter = "A";
        k.Kaart.Omschrijving = "Regel " + std::to_string(n);
        for (int kolom = 1; kolom <= 15; ++kolom) k.Kaart.Bedrag[static_cast<std::size_t>(kolom)] = (n * 7 + kolom * 13) % 1000;
    }
    JaarstukKaartVulteller = aantal + 1;
    TelWbKaartenOp();
    JaarstukTekst(wbtekst::Rechtsvorm) = "1";
    JaarstukTekst(wbtekst::Naam) = "Jansen Advies";
    RapportageInstellingen = {1, 0, 1, 1, 0};
}

void BM_JaarstukafdrukDelen19Tot23(benchmark::State& state) {
    const auto bestand = std::filesystem::temp_directory_path() / "vitbench-jaarstukken.txt";
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrYes; });
    NieuweAfdrukEngine();
    JaarstukafdrukKaarten();
    for (auto _ : state) {
        TAfdrukEngine& e = AfdrukEngine();
        e.Uitvoersoort = usTekst;
        e.Uitvoerbestand = bestand.string();
        VoerAfdrukUit([] {
            JaarstukkenBijAangifteInhoud();
            InvoerJaarstukkenInhoud();
            BtwBerekeningInhoud();
            JaarstukkenInhoud();
            JaarrapportInhoud();
        });
    }
    state.counters["kaarten"] = JaarstukKaartVulteller - 1;
    std::filesystem::remove(bestand);
    RapportageInstellingen = {};
    Ondernemingen.WisAlles();
    RegistreerJaarstukHooks(nullptr);
    ZetMeldingPresenter(nullptr);
}
BENCHMARK(BM_JaarstukafdrukDelen19Tot23)->Unit(benchmark::kMillisecond);

}  // namespace
