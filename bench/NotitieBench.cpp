// The page notes and page marks of a full return, as every save writes them and every open reads them:
// seven screens of 40 pages, every page with a note of 20 lines and a mark. Writing: the note blocks as
// text records and the mark records. Reading: the text records, their binding to the screens and the marks
// onto their contents records.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <memory>

#include "bench/BenchApplicatie.h"
#include "bench/BenchHoofdForm.h"
#include "foundation/VitIOStream.h"
#include "framework/VitDbForms.h"
#include "platform/qt/Component.h"

namespace {

class NotitieStroom : public TVitIOStream {
public:
    bool SchrijfStream() override { return true; }
    bool LeesStream() override { return true; }
};

constexpr int AantalPaginas = 40;
constexpr int Regels = 20;

class NotitieScherm : public TVitSubForm {
public:
    explicit NotitieScherm(QWidget* Ouder) : TVitSubForm(Ouder) {
        auto* Boek = vq::create<TVitNb>(this, this);
        for (int P = 0; P < AantalPaginas; ++P) Boek->VoegPaginaToe("Pagina_" + std::to_string(P));
    }
};

class NotitieHoofdForm : public TBenchHoofdFormBasis {
public:
    NotitieHoofdForm() {
        resize(1000, 700);
        FormulierContainer = vq::create<QWidget>(this, this);
        NotitieControl = vq::create<QWidget>(this, this);
    }
    void RegistreerSubForms() override { RegistreerSchermen<NotitieScherm>(ZevenSchermen); }
};

// Every page of every screen gets its note and its mark.
std::unique_ptr<NotitieHoofdForm> MaakVol() {
    auto H = std::unique_ptr<NotitieHoofdForm>(CreeerForm<NotitieHoofdForm>().release());
    H->NotitiesInAangifte = true;
    for (Int32 S = 0; S < H->SubForms.count(); ++S) {
        TVitSubForm* Scherm = H->GeefSubForm(S);
        for (Int32 P = 0; P < Scherm->PaginaAantal(); ++P) {
            auto Notitie = std::make_unique<rt::StringList>();
            for (int R = 0; R < Regels; ++R)
                Notitie->add("Regel " + std::to_string(R) + " van de notitie bij deze pagina, met wat tekst erbij");
            Scherm->ZetNotitieVanPagina(P, std::move(Notitie));
            const Int32 Toc = H->TocIndexVanPagina(H->SubForms[S], Scherm->Paginas[P]);
            H->Notities.Toevoegen(7, "Eigen markering via notitie bij deze pagina", "", true, 0, "", Toc);
        }
    }
    return H;
}

bool NotitieKlaar(benchmark::State& State) {
    if (!HeeftWidgetApplicatie()) {
        State.SkipWithError("another kind of application object runs");
        return false;
    }
    ZorgVoorInstellingen();
    return true;
}

void BM_SchrijfNotitiesEnMarkeringen(benchmark::State& State) {
    if (!NotitieKlaar(State)) return;
    auto H = MaakVol();
    if (H->Notities.Count() != 7 * AantalPaginas) {
        State.SkipWithError("the pages were not built");
        return;
    }
    NotitieStroom Stroom;
    for (auto _ : State) {
        Stroom.Clear();
        H->SchrijfNotitieSleutels(Stroom);
        H->SchrijfNotities(Stroom);
    }
    State.counters["bytes"] = static_cast<double>(Stroom.size());
}
BENCHMARK(BM_SchrijfNotitiesEnMarkeringen)->Unit(benchmark::kMillisecond);

void BM_LeesNotitiesEnMarkeringen(benchmark::State& State) {
    if (!NotitieKlaar(State)) return;
    auto H = MaakVol();
    NotitieStroom Stroom;
    H->SchrijfNotitieSleutels(Stroom);
    H->SchrijfNotities(Stroom);
    for (auto _ : State) {
        State.PauseTiming();
        H->WisPaginaNotities();
        State.ResumeTiming();
        Stroom.BeginRead();
        H->LeesNotitieSleutels(Stroom);
        H->VoorzieVanNotities("");
        H->LeesNotities(Stroom);
    }
    if (H->Notities.Count() != 7 * AantalPaginas || !H->HeeftPaginaNotities()) State.SkipWithError("not everything was read");
}
BENCHMARK(BM_LeesNotitiesEnMarkeringen)->Unit(benchmark::kMillisecond);

}  // namespace
