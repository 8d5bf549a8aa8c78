#pragma once
// Times a printout to a text file: a new engine for every run, every question answered "Ja"; the size of
// the file it wrote is the benchmark's counter "bytes".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"

inline void TijdAfdrukNaarTekstbestand(benchmark::State& state, const std::string& Bestandsnaam,
                                       const std::function<void()>& Inhoud,
                                       const std::function<void()>& VoorElkeAfdruk = {}) {
    const auto bestand = std::filesystem::temp_directory_path() / Bestandsnaam;
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrYes; });
    for (auto _ : state) {
        TAfdrukEngine& e = NieuweAfdrukEngine();
        e.Uitvoersoort = usTekst;
        e.Uitvoerbestand = bestand.string();
        if (VoorElkeAfdruk) VoorElkeAfdruk();
        VoerAfdrukUit(Inhoud);
    }
    ZetMeldingPresenter(nullptr);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(bestand));
    std::filesystem::remove(bestand);
}
