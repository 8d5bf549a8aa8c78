// The main form over seven entry screens of a few hundred controls each: the whole start-up (BouwVit,
// with the screens' creation and the settings in a temporary folder), a change of colour scheme (the walk
// over every control of the window and the screens), and the whole window's scaling from 9 to 12 points
// and back.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "foundation/KorvalinIni.h"
#include "framework/KolSGrid32.h"
#include "framework/VitDbForms.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"

namespace {

bool ZorgVoorApplicatie() {
    if (QCoreApplication::instance()) return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VIT_TESTING", "1");
    static int Argc = 1;
    static char Naam[] = "vit_bench";
    static char* Argv[] = {Naam, nullptr};
    new vq::Application(Argc, Argv);  // lives until the process ends
    return true;
}

// Every settings file and folder in a temporary folder that lives as long as the process.
void ZorgVoorInstellingen() {
    static QTemporaryDir Map;
    static bool Gedaan = false;
    if (Gedaan) return;
    Gedaan = true;
    const QByteArray Basis = Map.path().toLocal8Bit();
    for (const char* Naam : {"VIT_DIR_DOCUMENTS", "VIT_DIR_DESKTOP", "VIT_DIR_APPDATA", "VIT_DIR_LOCAL_APPDATA",
                             "VIT_DIR_COMMON_APPDATA", "VIT_WINDOWS_DIR"})
        qputenv(Naam, Basis + "/" + Naam);
    qputenv("VIT_PROGRAM_PATH", Basis + "/bin/zelwin");
    VergeetNetwerkIni();
}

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

class BenchHoofdForm : public TVitDbHoofdForm {
public:
    BenchHoofdForm() {
        resize(1000, 700);
        auto* Scherm = vq::create<QWidget>(this, this);
        Scherm->setGeometry(200, 0, 800, 700);
        FormulierContainer = Scherm;
    }
    void InitIniConst() override {
        TVitDbHoofdForm::InitIniConst();
        Toepassing = "ZelWin2021";
        Inibestand().ProgrammaSectie = "ZelWin2021Classic";
        Inibestand().Extensie = "A21a";
        Inibestand().ProductTitel = "Korvalin ZelWin2021 Classic";
    }
    void RegistreerSubForms() override {
        for (const char* Naam : {"Persoon", "Aangifte", "Jaarstukken", "Investeringen", "Aanslagen", "Volgend jaar 2021",
                                 "Middeling IB"})
            RegistreerSubForm(Naam, [](TVitHoofdForm& E) -> TVitSubForm* {
                return CreeerForm<BenchScherm>(&E).release();  // the window holds it from here on
            });
    }
    Int32 SchrijfDocument(Int32) override { return 0; }
    void VertaalVerwijzing(AnsiString&, AnsiString&) override {}
    bool SchrijfMigratieXML(const AnsiString&, const AnsiString&, AnsiString&, const AnsiString&) override {
        return false;
    }
    bool LeesDocument(Int32) override { return false; }
    void KiesConversie() override {}
    void Bestandsbeheer() override {}
    bool ImporteerBestand() override { return false; }
    bool ControleerDocument(Int32) override { return false; }
};

bool Klaar(benchmark::State& State) {
    if (!ZorgVoorApplicatie()) {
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

}  // namespace
