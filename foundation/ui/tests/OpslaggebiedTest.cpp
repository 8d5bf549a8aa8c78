/*
 * Runs the search dialog and the folder chooser against real folders on disk. The search walks
 * down from the chosen station, handles window messages on the way and fills a list that a later
 * dialog takes over, which is why the fixture empties that list. The chooser blocks in a modal
 * loop, so a test registers what must happen in the dialog first and then calls VraagDir. Messages
 * shown on the way end up in getoond, and accepted folders are also checked in the ini file.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>
#include <fstream>

#include "foundation/tests/Omgeving.h"
#include "foundation/ui/DirDialg.h"
#include "foundation/ui/bbZoekDirs.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/tests/ModalDriver.h"
#include "platform/rt/tests/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// One folder matches vit (a/b/aangiften) and one matches txt (c). Tests that need an early hit add
// a top.vit in the tree's own root.
struct Opslaggebied : omgeving::Omgeving {
    fs::path boom;
    void SetUp() override {
        Omgeving::SetUp();
        boom = root / "boom";
        fs::create_directories(boom / "a" / "b" / "aangiften");
        fs::create_directories(boom / "c");
        std::ofstream(boom / "a" / "b" / "aangiften" / "jansen.vit") << "x";
        std::ofstream(boom / "c" / "notitie.txt") << "x";
        // A loop back to the top and a link to a folder with matches: neither is followed.
        fs::create_directory_symlink(boom, boom / "a" / "lus");
        fs::create_directory_symlink(boom / "a" / "b" / "aangiften", boom / "c" / "snelkoppeling");
        // This list outlives the dialogs, so finds of an earlier test would otherwise show up in
        // the next one.
        LaatstGevondenOpslaggebieden().clear();
    }
    // Puts the test tree in front of the stations the dialog listed itself, so that the search
    // stays inside the temporary folder.
    void zoekIn(TfrmZoekDirs& f) {
        f.cbStation->insertItem(0, QString::fromStdString(boom.string()));
        f.cbStation->setCurrentIndex(0);
    }
};

TEST_F(Opslaggebied, TheWalkFindsTheFolderAndNeverFollowsLinks) {
    TfrmZoekDirs f;
    f.VoegProgrammaToe("Aangiften", "vit");
    zoekIn(f);
    f.show();
    EXPECT_FALSE(f.rgProgramma->isVisible());  // one program: no choice to make
    f.StartZoeken();
    // Following c/snelkoppeling would reach the same folder by a second path, and following a/lus
    // would lead back to the top, so a count of exactly one shows that both links were passed
    // over.
    ASSERT_EQ(f.lbGevonden->count(), 1);
    EXPECT_EQ(f.lbGevonden->item(0)->text().toStdString(), (boom / "a" / "b" / "aangiften").string());
    EXPECT_EQ(f.lStatus->text().toStdString(), "Gevonden opslaggebieden Aangiften in " + boom.string() + ":");
    EXPECT_TRUE(f.bbKies->isEnabled());
    rt::AnsiString map;
    f.GekozenOpslaggebied(map);
    EXPECT_EQ(map, (boom / "a" / "b" / "aangiften").string());
    const auto regels = f.PrintRegels();
    ASSERT_EQ(regels.size(), 3u);
    EXPECT_EQ(regels[0], "     Gevonden opslaggebieden van Aangiften op station " + boom.string() + ":");
    EXPECT_EQ(regels[2], "     " + (boom / "a" / "b" / "aangiften").string());
}

TEST_F(Opslaggebied, NothingFoundDisablesChoosing) {
    TfrmZoekDirs f;
    // A fixed pattern comes without a program name. The name's place in the status text stays
    // empty, which gives the two spaces expected below.
    f.ZetVastProgramma("*.xyz");
    zoekIn(f);
    f.show();
    f.StartZoeken();
    EXPECT_EQ(f.lbGevonden->count(), 0);
    EXPECT_EQ(f.lStatus->text().toStdString(), "Geen opslaggebieden  in " + boom.string() + ": gevonden.");
    EXPECT_FALSE(f.bbKies->isEnabled());
}

TEST_F(Opslaggebied, StoppingKeepsWhatWasFoundForTheNextSearchDialog) {
    std::ofstream(boom / "top.vit") << "x";
    {
        TfrmZoekDirs f;
        f.VoegProgrammaToe("Aangiften", "vit");
        f.VoegProgrammaToe("Notities", "txt");
        zoekIn(f);
        f.show();
        EXPECT_TRUE(f.rgProgramma->isVisible());
        // The stop comes while the first folder's messages are handled.
        QTimer::singleShot(0, &f, [&] { f.bbStop->click(); });
        // StartZoeken handles messages while it walks, so the click posted above arrives inside
        // this call. Only the root has been looked at by then: top.vit is found, a/b/aangiften is
        // not.
        f.StartZoeken();
        ASSERT_EQ(f.lbGevonden->count(), 1);
        EXPECT_EQ(f.lbGevonden->item(0)->text().toStdString(), boom.string());
        EXPECT_TRUE(f.bbStart->isVisibleTo(&f));
        EXPECT_FALSE(f.bbStop->isVisibleTo(&f));
    }
    // The first dialog is destroyed at the end of the block above, so what this one shows can only
    // come from the shared list.
    TfrmZoekDirs volgende;
    volgende.show();
    ASSERT_EQ(volgende.lbGevonden->count(), 1);
    EXPECT_EQ(volgende.lbGevonden->item(0)->text().toStdString(), boom.string());
}

TEST_F(Opslaggebied, ClosingTheWindowByItsFrameStopsTheWalkAndKeepsWhatWasFound) {
    std::ofstream(boom / "top.vit") << "x";
    TfrmZoekDirs f;
    f.VoegProgrammaToe("Aangiften", "vit");
    zoekIn(f);
    // The handler has to be registered before showModal, because that call does not return until
    // the dialog has closed.
    vqtest::onNextModal([&](QWidget*) {
        // The frame's close comes while the first folder's messages are handled.
        QTimer::singleShot(0, &f, [&] { f.close(); });
        f.bbStart->click();
        // The click runs the whole search, so once it returns the walk has already ended because
        // of the close.
        EXPECT_FALSE(f.Zoekt());
    });
    EXPECT_EQ(f.showModal(), vq::mr::Cancel);
    ASSERT_EQ(f.lbGevonden->count(), 1);
    EXPECT_EQ(f.lbGevonden->item(0)->text().toStdString(), boom.string());
    ASSERT_EQ(LaatstGevondenOpslaggebieden().count(), 1);
    EXPECT_EQ(LaatstGevondenOpslaggebieden()[0], boom.string());
}

TEST_F(Opslaggebied, TheSearchRootsAreTheHomeFolderAndTheMountPoints) {
    TfrmZoekDirs f;
    ASSERT_GE(f.cbStation->count(), 1);
    // The mount points of a Linux system include kernel file systems such as /proc, which hold no
    // user folders and must not be offered.
    for (int i = 0; i < f.cbStation->count(); ++i) {
        const QString s = f.cbStation->itemText(i);
        EXPECT_FALSE(s.startsWith("/proc") || s.startsWith("/sys") || s.startsWith("/dev")) << s.toStdString();
    }
}

TEST_F(Opslaggebied, TheChooserOffersToCreateAMissingFolder) {
    const fs::path nieuw = root / "docs" / "nieuw" / "map";
    rt::AnsiString map = pad("docs");
    std::vector<TMsgDlgType> soorten;
    // The presenter reads this variable by reference. The first question is therefore answered
    // with Cancel and the second with OK, without installing another presenter.
    int antwoord = mrCancel;
    ZetMeldingPresenter([&](const AnsiString& t, TMsgDlgType s, TMsgDlgButtons, Int32) {
        getoond.push_back(t);
        soorten.push_back(s);
        return antwoord;
    });
    vqtest::onNextModal([&](QWidget* w) {
        auto* d = static_cast<TDirDlg*>(w);
        d->ESelectedDir->setText(QString::fromStdString(nieuw.string()));
        d->bbOK->click();  // refused: the dialog stays
        // Registered from within the first handler: the refused dialog is still modal, so the next
        // modal window has to be the same one.
        vqtest::onNextModal([&, d](QWidget* w2) {
            EXPECT_EQ(w2, d);
            antwoord = mrOk;
            d->bbOK->click();
        });
    });
    EXPECT_TRUE(VraagDir("Kies", map, ""));
    ASSERT_EQ(getoond.size(), 2u);
    EXPECT_EQ(getoond[0], "Map " + pad(nieuw) + " bestaat niet. Map aanmaken?");
    EXPECT_EQ(soorten[0], mtConfirmation);
    // Neither docs/nieuw nor the map below it is created by the test, so agreeing to the question
    // has to make both levels.
    EXPECT_TRUE(fs::is_directory(nieuw));
    EXPECT_EQ(map, pad(nieuw));
    EXPECT_EQ(GeefKorvalinINI()->readString("Directories", "PrevDir0", ""), pad(nieuw));
}

TEST_F(Opslaggebied, TheRecentListKeepsTenTheLastChosenFirst) {
    // Twelve choices leave m11 down to m2 in the list; m0 and m1 have dropped off the end.
    for (int i = 0; i < 12; ++i) {
        const fs::path m = root / "docs" / ("m" + std::to_string(i));
        fs::create_directories(m);
        rt::AnsiString map = pad(m);
        vqtest::clickNextModal("OK");
        ASSERT_TRUE(VraagDir("Kies", map, ""));
    }
    // Choosing m5 again moves it to the front instead of adding it twice. The list becomes m5,
    // m11, m10, m9, m8, m7, m6, m4, m3, m2, so m4 stands at 7 and m2 is still the last at 9.
    rt::AnsiString map = pad(root / "docs" / "m5");
    vqtest::clickNextModal("OK");
    ASSERT_TRUE(VraagDir("Kies", map, ""));
    auto ini = GeefKorvalinINI();
    EXPECT_EQ(ini->readString("Directories", "PrevDir0", ""), pad(root / "docs" / "m5"));
    EXPECT_EQ(ini->readString("Directories", "PrevDir1", ""), pad(root / "docs" / "m11"));
    EXPECT_EQ(ini->readString("Directories", "PrevDir7", ""), pad(root / "docs" / "m4"));
    EXPECT_EQ(ini->readString("Directories", "PrevDir9", ""), pad(root / "docs" / "m2"));
    EXPECT_EQ(ini->readString("Directories", "PrevDir10", ""), "");
}

TEST_F(Opslaggebied, AnEmptyFolderIsNoChoice) {
    rt::AnsiString map = pad("docs");
    vqtest::onNextModal([&](QWidget* w) {
        auto* d = static_cast<TDirDlg*>(w);
        d->ESelectedDir->clear();
        d->bbOK->click();
        // The empty text is refused with a message and the dialog stays open, so it has to be
        // cancelled to let VraagDir return.
        vqtest::onNextModal([d](QWidget* w2) {
            EXPECT_EQ(w2, d);
            d->bbAnnuleren->click();
        });
    });
    EXPECT_FALSE(VraagDir("Kies", map, ""));
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0], "Geen geldig opslaggebied gekozen");
}

// The question says why it is asked, above the folders. A folder in a home whose name has no Windows-1252 form
// ("\xC5\x81ukasz") is chosen as the program names it, from the home's "~"; one elsewhere whose name has no such
// form is refused with a message, as the program could not name it again.
TEST_F(Opslaggebied, TheQuestionSaysWhyAndAFolderTheProgramCannotNameIsRefused) {
    const fs::path thuis = root / "\xC5\x81ukasz";
    // The literal is split before the d because a hex escape takes in every hex digit that
    // follows, and d is one.
    const fs::path vreemd = root / "\xC5\x81\xC3\xB3" "d\xC5\xBA";
    fs::create_directories(thuis / "Klanten");
    fs::create_directories(vreemd);
    // HOME points to thuis for this test, which lets the same kind of name be accepted there and
    // refused in vreemd.
    rt::testing::EnvOverride home("HOME", thuis.string());
    rt::AnsiString map = pad("docs");
    vqtest::onNextModal([&](QWidget* w) {
        auto* d = static_cast<TDirDlg*>(w);
        EXPECT_TRUE(d->LToelichting->isVisible());
        // The reason is passed with a CR LF line break and the label holds a plain LF.
        EXPECT_EQ(vq::ansi(d->LToelichting->text()), "De map kon niet worden gemaakt.\nKies een andere.");
        d->ESelectedDir->setText(QString::fromStdString(vreemd.string()));
        d->bbOK->click();  // refused: the dialog stays
        vqtest::onNextModal([&, d](QWidget* w2) {
            EXPECT_EQ(w2, d);
            d->ESelectedDir->setText(QString::fromStdString((thuis / "Klanten").string()));
            d->bbOK->click();
        });
    });
    EXPECT_TRUE(VraagDir("Kies", map, "", "De map kon niet worden gemaakt.\r\nKies een andere."));
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0], "De naam van de map " + rt::cp1252::fromUtf8(vreemd.string()) +
                              " bevat tekens die het programma niet kan lezen.\r\nKies een andere map.");
    // The part of the path with the unreadable name is replaced by the tilde, so the result has a
    // form in Windows-1252.
    EXPECT_EQ(map, "~/Klanten");
    // Without a reason nothing stands above the folders.
    vqtest::onNextModal([](QWidget* w) {
        auto* d = static_cast<TDirDlg*>(w);
        EXPECT_FALSE(d->LToelichting->isVisible());
        d->bbAnnuleren->click();
    });
    EXPECT_FALSE(VraagDir("Kies", map, ""));
}

}  // namespace
