// The main form over seven entry screens of a few hundred controls each: the whole start-up (BouwVit,
// with the screens' creation and the settings in a temporary folder), a change of colour scheme (the walk
// over every control of the window and the screens), and the whole window's scaling from 9 to 12 points
// and back. Over a table of contents of 1 500 records with 300 warnings: the collection of the warnings
// and statuses that every update cycle of a screen runs, and the following of the active page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "bench/BenchApplicatie.h"
#include "bench/BenchHoofdForm.h"
#include "foundation/KorvalinIni.h"
#include "framework/KolSGrid32.h"
#include "framework/VitDbForms.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"

namespace {

// A screen of 300 controls: 8 panels each holding 4 rows of a label, an edit, a combo box and a check box,
// a group box with 8 more, and 4 grids.
class BenchScherm : public TVitSubForm {
public:
    explicit BenchScherm(QWidget* Ouder) : TVitSubForm(Ouder) {
        resize(700, 600);
        for (int P = 0; P < 8; ++P) {
            auto* Paneel = vq::create<QWidget>(this, this);
            Paneel->setGeometry(4 + (P % 2) * 340, 4 + (P / 2) * 110, 330, 104);
            for (int R = 0; R < 8; ++R) {
                auto* Label = vq::create<QLabel>(this, Paneel);
                Label->setText("Omschrijving");
                Label->setGeometry(2, 2 + R * 12, 80, 11);
                auto* Veld = vq::create<QLineEdit>(this, Paneel);
                Veld->setGeometry(84, 2 + R * 12, 80, 11);
                auto* Keuze = vq::create<QComboBox>(this, Paneel);
                Keuze->setGeometry(166, 2 + R * 12, 80, 11);
                auto* Vink = vq::create<QCheckBox>(this, Paneel);
                Vink->setGeometry(248, 2 + R * 12, 80, 11);
            }
        }
        auto* Groep = vq::create<QGroupBox>(this, this);
        Groep->setGeometry(4, 450, 600, 60);
        for (int I = 0; I < 8; ++I) vq::create<QComboBox>(this, Groep)->setGeometry(4 + I * 70, 16, 66, 20);
        for (int G = 0; G < 4; ++G) {
            auto* Grid = vq::create<TKolomGrid>(this, this);
            Grid->setGeometry(4 + G * 170, 520, 160, 60);
            Grid->ZetAfmetingen(4, 8, 4, 4);
        }
    }
};

class BenchHoofdForm : public TBenchHoofdFormBasis {
public:
    BenchHoofdForm() {
        resize(1000, 700);
        auto* Scherm = vq::create<QWidget>(this, this);
        Scherm->setGeometry(200, 0, 800, 700);
        FormulierContainer = Scherm;
    }
    void InitIniConst() override {
        TBenchHoofdFormBasis::InitIniConst();
        Inibestand().ProductTitel = "Korvalin ZelWin2021 Classic";
    }
    void RegistreerSubForms() override { RegistreerSchermen<BenchScherm>(ZevenSchermen); }
};

bool Klaar(benchmark::State& State) {
    if (!HeeftWidgetApplicatie()) {
        State.SkipWithError("another kind of application object runs");
        return false;
    }
    ZorgVoorInstellingen();
    return true;
}

void BM_BouwVit(benchmark::State& State) {
    if (!Klaar(State)) return;
    for (auto _ : State) {
        auto Hoofdform = CreeerForm<BenchHoofdForm>();
        benchmark::DoNotOptimize(Hoofdform.get());
        State.PauseTiming();
        Hoofdform.reset();
        vq::processMessages();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_BouwVit)->Unit(benchmark::kMillisecond);

void BM_ZetKleurSchema(benchmark::State& State) {
    if (!Klaar(State)) return;
    auto Hoofdform = CreeerForm<BenchHoofdForm>();
    bool Donker = false;
    for (auto _ : State) {
        Donker = !Donker;
        Hoofdform->ZetKleurSchema(Donker ? 'Z' : 'G');
    }
}
BENCHMARK(BM_ZetKleurSchema)->Unit(benchmark::kMillisecond);

// One scale from 9 to 12 points and one back, over the window and its seven screens.
void BM_ScaleBy(benchmark::State& State) {
    if (!Klaar(State)) return;
    auto Hoofdform = CreeerForm<BenchHoofdForm>();
    for (auto _ : State) {
        vq::scaleBy(Hoofdform.get(), 12, 9);
        vq::scaleBy(Hoofdform.get(), 9, 12);
    }
}
BENCHMARK(BM_ScaleBy)->Unit(benchmark::kMillisecond);

// A screen with 1 500 contents records: itself, its page, and 1 498 cards of that page.
class BenchInhoudScherm : public TVitSubForm {
public:
    using TVitSubForm::TVitSubForm;
    static constexpr Int32 Records = 1500;
    void BouwToc() override {
        TVitSubForm::BouwToc();
        for (Int32 I = 1; TocLijst.Count() < Records; ++I) {
            TTocRec Kaart;
            Kaart.Naam = "Kaart " + std::to_string(I);
            Kaart.Omschrijving = "1000.00  Kaart " + std::to_string(I);
            Kaart.Niveau = 3;
            Kaart.Pagina = 0;
            Kaart.Onderdeel = I;
            TocLijst.VoegToe(Kaart);
        }
    }
};

// 300 product warnings spread over the contents, both columns, every level.
class BenchInhoudForm : public BenchHoofdForm {
public:
    static constexpr Int32 AantalWaarschuwingen = 300;
    void RegistreerSubForms() override {
        RegistreerSubForm("Aangifte", [](TVitHoofdForm& E) -> TVitSubForm* {
            return CreeerForm<BenchInhoudScherm>(&E).release();  // the window holds it from here on
        });
    }
    void VerzamelProductWaarschuwingen() override {
        for (Int32 I = 0; I < AantalWaarschuwingen; ++I)
            Waarschuwingen.Toevoegen(1 + I % 9, "Controleer rubriek", "", false, I % 2, "", I * 5);
    }
};

void BM_BepaalWaarschuwingen(benchmark::State& State) {
    if (!Klaar(State)) return;
    auto Hoofdform = CreeerForm<BenchInhoudForm>();
    if (Hoofdform->TocList.Count() != BenchInhoudScherm::Records || !Hoofdform->HuidigeSubForm) {
        State.SkipWithError("the contents were not built");
        return;
    }
    for (auto _ : State) Hoofdform->BepaalWaarschuwingen();
    benchmark::DoNotOptimize(Hoofdform->TocList[5]->StatusAangever);
}
BENCHMARK(BM_BepaalWaarschuwingen)->Unit(benchmark::kMicrosecond);

// The part of the active page alternates between the last two records: each call searches the whole list
// and moves the history.
void BM_VolgToc(benchmark::State& State) {
    if (!Klaar(State)) return;
    auto Hoofdform = CreeerForm<BenchInhoudForm>();
    TVitSubForm* Scherm = Hoofdform->HuidigeSubForm;
    if (!Scherm) {
        State.SkipWithError("no active screen");
        return;
    }
    Hoofdform->GeenTocMelding = true;
    Int32 Deel = 0;
    for (auto _ : State) {
        Deel = Deel == BenchInhoudScherm::Records - 3 ? BenchInhoudScherm::Records - 2 : BenchInhoudScherm::Records - 3;
        Scherm->SubItem = Deel;
        Hoofdform->VolgToc();
    }
    if (Hoofdform->HuidigeToc != BenchInhoudScherm::Records - 1 && Hoofdform->HuidigeToc != BenchInhoudScherm::Records - 2)
        State.SkipWithError("the record was not found");
}
BENCHMARK(BM_VolgToc)->Unit(benchmark::kMicrosecond);

}  // namespace
