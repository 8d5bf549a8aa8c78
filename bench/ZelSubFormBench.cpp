// The rubric overview over a contents list of 200 records of levels 2 to 4: the rebuild that every start of
// a screen runs, and the copy of the statuses that every update cycle runs. The screen base's page rules
// (ToonToestand) with the header refresh (VerversKop), which also run in every update cycle, on a screen of
// 300 controls in a main form with 60 named actions.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "bench/BenchApplicatie.h"
#include "bench/BenchHoofdForm.h"
#include "framework/VitDbForms.h"
#include "mainwindow/VitTreeView.h"
#include "mainwindow/ZelSubForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"

namespace {

bool SubFormKlaar(benchmark::State& State) {
    if (!HeeftWidgetApplicatie()) {
        State.SkipWithError("another kind of application object runs");
        return false;
    }
    ZorgVoorInstellingen();
    return true;
}

// 200 records of one screen: its own record, then pages (level 2) with rubrics (3) and cards (4).
std::unique_ptr<TTocList> Inhoud() {
    auto Lijst = std::make_unique<TTocList>(true);
    TTocRec Scherm;
    Scherm.Naam = "Aangifte";
    Scherm.Niveau = 1;
    Scherm.SubForm = 1;
    Lijst->VoegToe(Scherm);
    const Int32 Niveaus[] = {2, 3, 4, 4, 3, 4, 4, 4};
    for (Int32 I = 1; Lijst->Count() < 200; ++I) {
        TTocRec R;
        R.Naam = "Rubriek " + std::to_string(I);
        R.Omschrijving = "1000.00  Rubriek " + std::to_string(I);
        R.Niveau = Niveaus[I % 8];
        R.SubForm = 1;
        R.Pagina = I / 8;
        R.StatusAangever = I % 11;
        Lijst->VoegToe(R);
    }
    return Lijst;
}

void BM_BouwBoom(benchmark::State& State) {
    if (!SubFormKlaar(State)) return;
    auto Boom = CreeerForm<TfrmVitTreeView>();
    Boom->resize(200, 600);
    Boom->show();
    auto Lijst = Inhoud();
    for (auto _ : State) Boom->BouwBoom(*Lijst, 1);
    if (Boom->AlleNodes().size() != 199u) State.SkipWithError("the nodes are wrong");
}
BENCHMARK(BM_BouwBoom)->Unit(benchmark::kMillisecond);

void BM_VerversStatussen(benchmark::State& State) {
    if (!SubFormKlaar(State)) return;
    auto Boom = CreeerForm<TfrmVitTreeView>();
    Boom->resize(200, 600);
    Boom->show();
    auto Lijst = Inhoud();
    Boom->BouwBoom(*Lijst, 1);
    Int32 Ronde = 0;
    for (auto _ : State) {
        (*Lijst)[5]->StatusAangever = ++Ronde % 10;
        Boom->VerversStatussen();
    }
}
BENCHMARK(BM_VerversStatussen)->Unit(benchmark::kMicrosecond);

// A screen of 300 controls on the screen base: 8 panels of 8 rows of a label, an edit, a combo box and a
// check box, some of the partner part (Tag 1).
class BenchZelScherm : public TZelSubForm {
public:
    explicit BenchZelScherm(QWidget* Ouder) : TZelSubForm(Ouder) {
        resize(700, 600);
        for (int P = 0; P < 8; ++P) {
            auto* Paneel = vq::create<QWidget>(this, this);
            Paneel->setGeometry(4 + (P % 2) * 340, 60 + (P / 2) * 110, 330, 104);
            for (int R = 0; R < 8; ++R) {
                auto* Label = vq::create<QLabel>(this, Paneel);
                Label->setText("Omschrijving");
                Label->setGeometry(2, 2 + R * 12, 80, 11);
                auto* Veld = vq::create<QLineEdit>(this, Paneel);
                Veld->setGeometry(84, 2 + R * 12, 80, 11);
                if (R % 4 == 0) vq::setTag(Veld, 1);
                vq::create<QComboBox>(this, Paneel)->setGeometry(166, 2 + R * 12, 80, 11);
                vq::create<QCheckBox>(this, Paneel)->setGeometry(248, 2 + R * 12, 80, 11);
            }
        }
    }
};

class BenchZelHoofdForm : public TBenchHoofdFormBasis {
public:
    BenchZelHoofdForm() {
        resize(1000, 700);
        auto* Scherm = vq::create<QWidget>(this, this);
        Scherm->setGeometry(200, 0, 800, 700);
        FormulierContainer = Scherm;
        for (int I = 0; I < 60; ++I) {
            auto* A = new QAction(this);  // a Qt child of the window
            A->setObjectName(QString("axActie%1").arg(I));
        }
        for (const char* Naam : {"axVerzendbestandMaken", "axTerugkoppelingKlant", "axAfmeldenUitstelAang",
                                 "axAfmeldenUitstelPart", "axSplitsAangifte", "axJoinAangifte",
                                 "axWisselAangeverPartner", "axVergrendel", "axOntgrendel", "axAanslagenImporteren",
                                 "axViadigipoort", "axAfdrukkenJaarstukken", "axAfdrukSamenvoegenAangever",
                                 "axEigenTekst", "axAfdrukSamenvoegenPartner", "axInhoudAangifte"})
            (new QAction(this))->setObjectName(Naam);  // Qt children of the window
    }
    void RegistreerSubForms() override {
        RegistreerSchermen<BenchZelScherm>(std::array<const char*, 1>{"Aangifte"});
    }
};

void BM_ToonToestandMetVerversKop(benchmark::State& State) {
    if (!SubFormKlaar(State)) return;
    auto Hoofdform = CreeerForm<BenchZelHoofdForm>();
    auto* Scherm = dynamic_cast<TZelSubForm*>(Hoofdform->ZoekSubForm("Aangifte"));
    if (!Scherm) {
        State.SkipWithError("no screen");
        return;
    }
    for (auto _ : State) {
        Scherm->ToonToestand();
        Scherm->VerversKop();
    }
}
BENCHMARK(BM_ToonToestandMetVerversKop)->Unit(benchmark::kMicrosecond);

}  // namespace
