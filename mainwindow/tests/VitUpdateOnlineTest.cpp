#include "mainwindow/VitUpdateOnline.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>

#include "mainwindow/tests/HoofdActiesTest.h"
#include "tools/qt/DlgUpdate.h"

namespace {

// The frame with the program's own update component, as the program registers it.
struct UpdateOnlineTest : HoofdActiesTest {
    void SetUp() override {
        HoofdActiesTest::SetUp();
        FrameOnderdelen().MaakVitUpdate = [] { return std::make_unique<TVitUpdateOnline>(); };
    }
    void TearDown() override {
        FrameOnderdelen() = {};
        HoofdActiesTest::TearDown();
    }
};

TEST_F(UpdateOnlineTest, HelpMenuShowsTheUpdateCheckWhoseButtonOpensNothingWithoutAnAddress) {
    TZelHoofdForm& H = Start();
    ASSERT_TRUE(H.VitHoofdFrame1);
    ASSERT_TRUE(dynamic_cast<TVitUpdateOnline*>(H.VitHoofdFrame1->Update.get()));
    // The main window's configuration: the text id and the module.
    EXPECT_EQ(H.VitHoofdFrame1->Update->ProductCode, "DI21");
    EXPECT_EQ(H.VitHoofdFrame1->Update->ModuleID, 1);
    QString Titel, Tekst;
    bool Getoond = false;
    BijModaal([&](QWidget* M) {
        auto* D = dynamic_cast<TDlgUpdate*>(M);
        if (!D) return false;
        Getoond = true;
        Titel = D->windowTitle();
        Tekst = D->REUpdate->toPlainText();
        QTimer::singleShot(0, D, [D] {
            D->sbCheckUpdate->click();
            D->sbTerug2->click();
        });
        return true;
    });
    Meldingen.clear();
    H.Actie("axOnlineUpdateCheck")->setEnabled(true);
    H.Actie("axOnlineUpdateCheck")->trigger();
    vq::processMessages();
    EXPECT_TRUE(Getoond);
    EXPECT_EQ(Titel, "Online updatecheck");
    EXPECT_EQ(Tekst.count(QChar(0x2022)), 2);
    EXPECT_TRUE(Meldingen.empty());
    // The website and the knowledge service's site: no address, nothing opens and nothing is said.
    H.Actie("axWWWkorvalinFiscaal")->setEnabled(true);
    H.Actie("axWWWkorvalinFiscaal")->trigger();
    H.Actie("axWWWRombelnet")->setEnabled(true);
    H.Actie("axWWWRombelnet")->trigger();
    EXPECT_TRUE(Meldingen.empty());
}

}  // namespace
