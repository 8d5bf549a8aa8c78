#include "mainwindow/dialogen/InstellingenDialogen.h"

#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/dialogen/DlgIniInstellingen.h"
#include "mainwindow/dialogen/DlgKantoor.h"
#include "mainwindow/dialogen/DlgWaarschuwingen.h"
#include "framework/VitCheckList.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/tests/ModalDriver.h"

namespace {

struct Registratie : HoofdFormTest {};

TEST_F(Registratie, TheRunnerDialogsAreRegisteredUnderTheirClassNames) {
    Start();
    std::map<AnsiString, TDlgKlasse> Klassen;
    RegistreerInstellingenDialogen([&](const AnsiString& Naam, const TDlgKlasse& Klasse) { Klassen[Naam] = Klasse; });
    ASSERT_EQ(Klassen.size(), 2u);
    // The warnings dialog with its list, through the runner, as the warnings action starts it.
    TWarningList Lijst;
    Lijst.Modus = 1;
    Lijst.Toevoegen(8, "let op", "", false, 0, "", -1);
    bool Gezien = false;
    vqtest::onNextModal([&](QWidget* W) {
        auto* D = dynamic_cast<TdlgWaarschuwingen*>(W);
        ASSERT_NE(D, nullptr);
        Gezien = D->VitCheckList1->Count() == 1;
        vqtest::button(D, "Sluiten")->click();
    });
    TVitDlgForm* D = nullptr;
    EXPECT_EQ(Hoofdform->DoeModaleDialoog(D, Klassen.at("TdlgWaarschuwingen"), reinterpret_cast<std::intptr_t>(&Lijst)),
              vq::mr::Cancel);
    EXPECT_TRUE(Gezien);
    auto Kantoor = std::unique_ptr<TVitDlgForm>(Klassen.at("TdlgKantoor")(nullptr));
    EXPECT_NE(dynamic_cast<TdlgKantoor*>(Kantoor.get()), nullptr);
}

TEST_F(Registratie, ThePreferencesGiveTheirValuesOnlyAfterOk) {
    Start();
    TVoorkeurKeuzes Keuzes;
    Keuzes.Kleur = '?';
    vqtest::onNextModal([](QWidget* W) {
        auto* D = dynamic_cast<TfrmInstellingen*>(W);
        ASSERT_NE(D, nullptr);
        D->rgAfdrukken->Knop(2)->click();
        vqtest::button(D, "Annuleren")->click();
    });
    EXPECT_FALSE(ToonVoorkeuren(Hoofdform.get(), Keuzes));
    EXPECT_EQ(Keuzes.Kleur, '?');
    vqtest::onNextModal([](QWidget* W) {
        auto* D = dynamic_cast<TfrmInstellingen*>(W);
        ASSERT_NE(D, nullptr);
        D->rgAfdrukken->Knop(2)->click();
        vqtest::button(D, "OK")->click();
    });
    EXPECT_TRUE(ToonVoorkeuren(Hoofdform.get(), Keuzes));
    EXPECT_EQ(Keuzes.Afdrukwijze, 2);
}

TEST_F(Registratie, TheSettingsFilesDialogRunsModally) {
    vqtest::onNextModal([](QWidget* W) {
        ASSERT_NE(dynamic_cast<TdlgIniInstellingen*>(W), nullptr);
        vqtest::button(W, "Annuleren")->click();
    });
    EXPECT_EQ(ToonInstellingenbestanden(nullptr), vq::mr::Cancel);
    EXPECT_FALSE(vq::isTerminated());
}

}  // namespace
