// The storage-areas dialog on the framework's test main form: without a network settings file, with a
// read-only one that sets an area for all users, with a writable one from which a per-user area takes its
// key away, and in database mode. Driven through its buttons, the folder chooser included.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <map>

#include "foundation/Afdrukinstellingen.h"
#include "foundation/ui/DirDialg.h"
#include "framework/VitLabel.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Help.h"
#include "platform/rt/Files.h"
#include "print/Uitvoernamen.h"
#include "print/qt/DlgOpslaggebieden.h"
#include "print/qt/DlgVerzendverslag.h"
#include "print/qt/VerslagDialogen.h"
#include "print/qt/tests/ModaalHulp.h"

namespace {

using G = TdlgOpslaggebieden;

// Fixture that works on real ini files below the test's root folder, so a test checks what the
// dialog wrote by reading the files back. The files have to be in place before StartHoofdform, the
// order each test here keeps.
struct Opslaggebieden : HoofdFormTest {
    omgeving::fs::path Netwerk() const { return root / "kantoor" / "KorvalinNetwerk.ini"; }
    // Writes two files: the network file itself and a zelwin.ini in the bin folder whose
    // KorvalinNetwerk.ini key gives the path to it. A test that doesn't call this runs without a
    // network file.
    void MaakNetwerk(const std::string& Inhoud) {
        schrijf(Netwerk(), Inhoud);
        schrijf(root / "bin" / "zelwin.ini", "[Algemeen]\r\nKorvalinNetwerk.ini=" + Netwerk().string() + "\r\n");
    }
    // Opens the ini anew on each call, so it sees what the dialog left on disk. A missing key
    // reads as an empty string, which is how a removed key is recognised.
    AnsiString LeesNetwerk(const char* Sleutel) {
        const rt::IniFile Ini(pad(Netwerk()));
        return Ini.readString(Sectie(), Sleutel, "");
    }
    // The six areas, each a folder of its own, in the user's settings.
    void Mappen() {
        std::string ini = "[ZelWin2021Classic]\r\n";
        // Each folder carries the name of its own settings key, so two areas that got mixed up
        // give different paths and fail the comparison.
        for (int g = 0; g < G::AantalGebieden; ++g) {
            const char* s = G::Sleutel(static_cast<G::Gebied>(g));
            omgeving::fs::create_directories(root / "mappen" / s);
            ini += std::string(s) + "=" + (root / "mappen" / s).string() + "\r\n";
        }
        SchrijfLokaal(ini);
    }
    // The ini holds the folders without a closing slash, while the dialog shows and stores them
    // with one. Compare with Map for the dialog's form and with pad alone for a key that was left
    // untouched.
    AnsiString Map(const char* Naam) { return pad(root / "mappen" / Naam) + "/"; }
    int Toon(std::function<void(TdlgOpslaggebieden&)> Actie) {
        // The step has to be queued before the dialog opens, because DoeModaleDialoog only returns
        // after the dialog has closed. Its result is the button that closed it, such as
        // vq::mr::Ok.
        modaaltest::Tijdens<TdlgOpslaggebieden>(std::move(Actie));
        TVitDlgForm* d = nullptr;
        return Hoofdform->DoeModaleDialoog(d, DlgKlasse<TdlgOpslaggebieden>());
    }
    // The storage areas are globals that outlive a test. A folder left in Dir_Teksten would break
    // the test that expects it to be still empty after a cancel.
    void TearDown() override {
        ++modaaltest::Ronde;
        Dir_Teksten.clear();
        Dir_Brieven.clear();
        Dir_Verzendverslag.clear();
        EasyFileDir.clear();
        Dir_Kantoor.clear();
        Dir_Afdrukinstellingen.clear();
        PrsMap.clear();
        // A hook may hold references to a test's local variables, as the one that fills gezet
        // does, so it must not stay registered after that test.
        RegistreerOpslaggebiedenHooks({});
        HoofdFormTest::TearDown();
    }
};

TEST_F(Opslaggebieden, WithoutANetworkFileEveryAreaIsStoredPerUser) {
    Mappen();
    StartHoofdform();
    std::vector<std::pair<AnsiString, AnsiString>> gezet;
    // Collects the key and folder pairs that OK hands out, in the order of the calls. The checks
    // on gezet below rely on that order.
    RegistreerOpslaggebiedenHooks({[&](const AnsiString& S, const AnsiString& M) { gezet.emplace_back(S, M); }});
    const int r = Toon([&](TdlgOpslaggebieden& D) {
        EXPECT_EQ(D.windowTitle(), "Opslaggebieden");
        EXPECT_FALSE(D.NetwerkBestaat);
        EXPECT_FALSE(D.LGeenRechten->isVisible());
        for (const auto& rij : D.Rijen) {
            EXPECT_FALSE(rij.AlleGebruikers->isVisible());
            EXPECT_TRUE(rij.Wijzigen->isEnabled());
        }
        EXPECT_EQ(D.Rijen[G::gTeksten].Map->Caption(), Map("Dir_Teksten"));
        EXPECT_EQ(D.Rijen[G::gKantoor].Kop->Caption(), "Opslaggebied kantoorgegevens");
        D.bbOK->click();
    });
    EXPECT_EQ(r, vq::mr::Ok);
    ASSERT_EQ(gezet.size(), 6u);
    // In the order office data, former DigiD, print settings, letters, texts, send reports.
    EXPECT_EQ(gezet[0], std::make_pair(AnsiString("Dir_Kantoor"), Map("Dir_Kantoor")));
    EXPECT_EQ(gezet[2].first, "Afdrukinstellingen");
    EXPECT_EQ(gezet[5], std::make_pair(AnsiString("Dir_Verzendverslag"), Map("Dir_Verzendverslag")));
    // Storing per user must not create the network file as a side effect.
    EXPECT_FALSE(omgeving::fs::exists(Netwerk()));
}

TEST_F(Opslaggebieden, AChosenFolderIsShownAndStoredAndCancelChangesNothing) {
    Mappen();
    omgeving::fs::create_directories(root / "nieuw");
    StartHoofdform();
    Toon([&](TdlgOpslaggebieden& D) {
        // The click on Wijzigen doesn't return until the folder chooser closes. The timer is
        // therefore set first and fires inside the chooser's own event loop; set after the click,
        // it would come too late to operate it.
        QTimer::singleShot(0, [&] {
            ASSERT_NE(DirDlg(), nullptr);
            EXPECT_EQ(DirDlg()->windowTitle(), "Opslaggebied tekstbestanden");
            DirDlg()->ZetMap(pad("nieuw"));
            DirDlg()->bbOK->click();
        });
        D.Rijen[G::gTeksten].Wijzigen->click();
        // The chosen folder is kept as it was given, without a closing slash, in the row's working
        // copy. Nothing is stored until OK.
        EXPECT_EQ(D.Rijen[G::gTeksten].Werkkopie, pad("nieuw"));
        EXPECT_EQ(D.Rijen[G::gTeksten].Map->Caption(), pad("nieuw"));
        D.bbAnnuleren->click();
    });
    // After the cancel the key still has the value Mappen wrote, without a closing slash, so it
    // wasn't even rewritten with the same folder.
    EXPECT_EQ(Lees("Dir_Teksten"), pad(root / "mappen" / "Dir_Teksten"));
    EXPECT_EQ(Dir_Teksten, "");
    Toon([&](TdlgOpslaggebieden& D) {
        QTimer::singleShot(0, [&] {
            DirDlg()->ZetMap(pad("nieuw"));
            DirDlg()->bbOK->click();
        });
        D.Rijen[G::gTeksten].Wijzigen->click();
        D.bbOK->click();
    });
    EXPECT_EQ(Lees("Dir_Teksten"), pad("nieuw"));
    // Without a hook the program's own storage areas take the folders at once.
    EXPECT_EQ(Dir_Teksten, pad("nieuw"));
    // OK passes on every area, not just the changed one. The untouched ones arrive in the form
    // with the closing slash, and the print settings folder goes to two globals, PrsMap and
    // Dir_Afdrukinstellingen.
    EXPECT_EQ(Dir_Brieven, Map("Dir_Brieven"));
    EXPECT_EQ(PrsMap, Map("Afdrukinstellingen"));
    EXPECT_EQ(Dir_Afdrukinstellingen, Map("Afdrukinstellingen"));
    EXPECT_EQ(Dir_Verzendverslag, Map("Dir_Verzendverslag"));
    EXPECT_EQ(EasyFileDir, Map("EasyFileDir"));
    EXPECT_EQ(Dir_Kantoor, Map("Dir_Kantoor"));
}

TEST_F(Opslaggebieden, AReadOnlyNetworkFileKeepsTheAreaSetForAllUsers) {
    Mappen();
    omgeving::fs::create_directories(root / "kantoor" / "prs");
    MaakNetwerk("[ZelWin2021Classic]\r\nAfdrukinstellingen=" + (root / "kantoor" / "prs").string() + "\r\n");
    // The file is made read-only after it has been written and before the dialog opens, since the
    // dialog shows the missing rights from the start.
    rt::files::setReadOnly(pad(Netwerk()), true);
    StartHoofdform();
    // A marker value that is no folder: if OK passed on the locked area after all, it would be
    // overwritten.
    PrsMap = "ongewijzigd";
    Toon([&](TdlgOpslaggebieden& D) {
        EXPECT_TRUE(D.NetwerkBestaat);
        EXPECT_FALSE(D.NetwerkSchrijfbaar);
        EXPECT_TRUE(D.LGeenRechten->isVisible());
        EXPECT_EQ(D.LGeenRechten->Caption(), "Geen schrijfrechten op KorvalinNetwerk.ini");
        const auto& prs = D.Rijen[G::gAfdrukinstellingen];
        EXPECT_TRUE(prs.AlleGebruikers->isVisible());
        EXPECT_TRUE(prs.AlleGebruikers->isChecked());
        EXPECT_FALSE(prs.AlleGebruikers->isEnabled());
        EXPECT_FALSE(prs.Wijzigen->isEnabled());
        // The folder of the network file wins over the one in the user's own settings, which
        // Mappen set to mappen/Afdrukinstellingen.
        EXPECT_EQ(prs.Map->Caption(), pad(root / "kantoor" / "prs") + "/");
        // An area of this user only stays changeable.
        EXPECT_FALSE(D.Rijen[G::gBrieven].AlleGebruikers->isChecked());
        EXPECT_TRUE(D.Rijen[G::gBrieven].Wijzigen->isEnabled());
        D.bbOK->click();
    });
    // OK skips the locked area entirely: the global keeps its marker and the user's own key stays
    // as it was, while the letters area below is still passed on.
    EXPECT_EQ(PrsMap, "ongewijzigd");
    EXPECT_EQ(Lees("Afdrukinstellingen"), pad(root / "mappen" / "Afdrukinstellingen"));
    EXPECT_EQ(Dir_Brieven, Map("Dir_Brieven"));
    // The flag sits on the file on disk and this fixture's TearDown has no step for it, so it is
    // taken off here.
    rt::files::setReadOnly(pad(Netwerk()), false);
}

TEST_F(Opslaggebieden, StoringPerUserTakesTheNetworkKeyAwayAndTickingStoresForAll) {
    Mappen();
    omgeving::fs::create_directories(root / "kantoor" / "teksten");
    MaakNetwerk("[ZelWin2021Classic]\r\nDir_Teksten=" + (root / "kantoor" / "teksten").string() + "\r\n");
    StartHoofdform();
    Toon([&](TdlgOpslaggebieden& D) {
        EXPECT_TRUE(D.NetwerkSchrijfbaar);
        EXPECT_FALSE(D.LGeenRechten->isVisible());
        auto& teksten = D.Rijen[G::gTeksten];
        EXPECT_TRUE(teksten.AlleGebruikers->isChecked());
        EXPECT_TRUE(teksten.AlleGebruikers->isEnabled());
        EXPECT_EQ(teksten.Werkkopie, pad(root / "kantoor" / "teksten") + "/");
        // Two opposite moves in one run: the texts go from all users to this user, the letters
        // from this user to all users. Both take effect at OK.
        teksten.AlleGebruikers->click();
        D.Rijen[G::gBrieven].AlleGebruikers->click();
        D.bbOK->click();
    });
    EXPECT_EQ(LeesNetwerk("Dir_Teksten"), "");
    // The office's folder moves along to the user's settings and replaces the user's former
    // mappen/Dir_Teksten. It gains the closing slash that the network file's value didn't have.
    EXPECT_EQ(Lees("Dir_Teksten"), pad(root / "kantoor" / "teksten") + "/");
    EXPECT_EQ(LeesNetwerk("Dir_Brieven"), Map("Dir_Brieven"));
}

TEST_F(Opslaggebieden, DatabaseModeHidesTheOfficeRow) {
    Mappen();
    // The office key is put in the network file so that there is something to lose when the hidden
    // row is handled wrongly.
    MaakNetwerk("[ZelWin2021Classic]\r\nDir_Kantoor=" + (root / "mappen" / "Dir_Kantoor").string() + "\r\n");
    TTestHoofdForm& H = StartHoofdform();
    // The mode is set on the main form before the dialog opens, so the row is already hidden when
    // the step looks at it.
    H.SetDatabaseMode(true);
    Toon([&](TdlgOpslaggebieden& D) {
        const auto& kantoor = D.Rijen[G::gKantoor];
        EXPECT_FALSE(kantoor.Kop->isVisible());
        EXPECT_FALSE(kantoor.Map->isVisible());
        EXPECT_FALSE(kantoor.Wijzigen->isVisible());
        EXPECT_FALSE(kantoor.AlleGebruikers->isVisible());
        // The network file exists, so the other rows do show their tick box; only the office row
        // is hidden.
        EXPECT_TRUE(D.Rijen[G::gEasyFile].AlleGebruikers->isVisible());
        D.bbOK->click();
    });
    // The hidden row is left alone: the office's key stays in the network file.
    EXPECT_EQ(LeesNetwerk("Dir_Kantoor"), pad(root / "mappen" / "Dir_Kantoor"));
}

TEST_F(Opslaggebieden, F1AndTheHelpButtonShowTheTopicAndF12AloneDoesNothing) {
    Mappen();
    StartHoofdform();
    std::vector<vq::HelpRequest> hulp;
    // The viewer refers to the local list hulp, so the previous one is put back as soon as the
    // dialog has closed.
    auto vorige = vq::setHelpViewer([&](const vq::HelpRequest& R) { hulp.push_back(R); });
    const int r = Toon([&](TdlgOpslaggebieden& D) {
        D.Rijen[G::gBrieven].Wijzigen->setFocus();
        // Lets the focus change take effect first, because the key press goes to whichever widget
        // has the focus at that moment.
        vq::processMessages();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        vq::processMessages();
        D.bbHelp->click();
        // F12 must neither close the dialog nor ask for help: the run is still modal afterwards,
        // and the list holds two requests, one from F1 and one from the button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        vq::processMessages();
        EXPECT_TRUE(D.inModalRun());
        D.bbAnnuleren->click();
    });
    vq::setHelpViewer(vorige);
    HelpOnderwerp.clear();
    EXPECT_EQ(r, vq::mr::Cancel);
    ASSERT_EQ(hulp.size(), 2u);
    EXPECT_EQ(hulp[0].topic, "Opslaggebieden");
    EXPECT_EQ(hulp[1].topic, "Opslaggebieden");
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Opslaggebieden, BothDialogsAreRegisteredUnderTheirClassNames) {
    StartHoofdform();
    std::map<AnsiString, TDlgKlasse> klassen;
    // The registration hands over a factory for each class name. The map keeps them by name, so a
    // size of two means two different names.
    RegistreerVerslagDialogen([&](const AnsiString& Naam, const TDlgKlasse& Klasse) { klassen[Naam] = Klasse; });
    ASSERT_EQ(klassen.size(), 2u);
    for (const auto& [naam, klasse] : klassen) {
        TVitDlgForm* d = klasse(Hoofdform.get());
        // Compares two yes/no answers, so it checks both ways: the factory must give this class
        // under its own name and must not give it under the other. A null result fails too,
        // because the cast for its own name then yields nothing.
        EXPECT_EQ(naam == "TdlgOpslaggebieden", dynamic_cast<TdlgOpslaggebieden*>(d) != nullptr) << naam;
        EXPECT_EQ(naam == "Tdlgverzendverslag", dynamic_cast<Tdlgverzendverslag*>(d) != nullptr) << naam;
        // The dialogs are created but never shown, and are deleted here while the main form they
        // were given still exists.
        delete d;
    }
}

}  // namespace
