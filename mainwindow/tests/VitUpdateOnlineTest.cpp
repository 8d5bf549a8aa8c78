#include "mainwindow/VitUpdateOnline.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "mainwindow/tests/HoofdActiesTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/Help.h"
#include "tools/VitUpdate.h"
#include "tools/qt/DlgUpdate.h"
#include "tools/qt/KwoRSSReader.h"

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

TEST_F(UpdateOnlineTest, HelpMenuShowsTheUpdateCheckWhoseButtonOpensTheMakersPage) {
    // A desktop opener that notes the link it was given.
    const std::filesystem::path Bin = root / "opener-bin", Geopend = root / "geopend";
    std::filesystem::create_directories(Bin);
    {
        std::ofstream(Bin / "xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > '" << Geopend.string() << "'\n";
    }
    std::filesystem::permissions(Bin / "xdg-open", std::filesystem::perms::owner_all);
    const std::string OudPad = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (Bin.string() + ":" + OudPad).c_str(), 1);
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
    ::setenv("PATH", OudPad.c_str(), 1);
    EXPECT_TRUE(Meldingen.empty());
    std::ifstream In(Geopend);
    const std::string Link((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Link.rfind(VitWebsiteAdres + "/", 0), 0u) << Link;
}

// With no browser and no network (no desktop opener, a download program that cannot reach the host), each
// help item that would go outside the program still answers with a message.
TEST_F(UpdateOnlineTest, HelpItemsWithoutBrowserOrNetworkSayWhy) {
    RegistreerNieuws();
    {
        std::ofstream Script(root / "bin" / "KwoRssReader.exe", std::ios::binary);
        Script << "#!/bin/sh\nexit 6\n";  // as the shipped program ends when the host is not found
    }
    std::filesystem::permissions(root / "bin" / "KwoRssReader.exe", std::filesystem::perms::owner_all);
    const std::filesystem::path Leeg = root / "leeg-bin";
    std::filesystem::create_directories(Leeg);
    const std::string OudPad = std::getenv("PATH") ? std::getenv("PATH") : "";
    TZelHoofdForm& H = Start();
    ASSERT_FALSE(vq::helpFile().empty());
    const vq::UrlOpener VorigeOpener = vq::setUrlOpener([](const QUrl&) { return false; });
    const AnsiString GeenOpener = "Er is geen programmma verbonden met bestand";
    struct Geval {
        const char* Actie;
        std::vector<AnsiString> Teksten;
    };
    const Geval Gevallen[] = {
        {"axHelp", {"Geen help beschikbaar"}},
        {"axWWWkorvalinFiscaal", {GeenOpener}},
        {"axWWWRombelnet", {GeenOpener}},
        {"axProductservice",
         {"Kan geen verbinding leggen met " + NieuwsFeedAdres + " tbv de RSS-berichten.", GeenOpener}},
    };
    for (const Geval& G : Gevallen) {
        Meldingen.clear();
        ::setenv("PATH", Leeg.string().c_str(), 1);
        H.Actie(G.Actie)->setEnabled(true);
        H.Actie(G.Actie)->trigger();
        // The news is fetched by a helper program and reported a little later.
        // Only waited for: the texts compared below show what is missing.
        (void)QTest::qWaitFor([&] { return Meldingen.size() >= G.Teksten.size(); }, 5000);
        vq::processMessages();
        ::setenv("PATH", OudPad.c_str(), 1);
        std::vector<AnsiString> Teksten;
        for (const auto& M : Meldingen) Teksten.push_back(M.Tekst);
        EXPECT_EQ(Teksten, G.Teksten) << G.Actie;
    }
    vq::setUrlOpener(VorigeOpener);
    NieuwsServer.clear();
}

// The addresses the two links open: the maker's site over a secure scheme, without a trailing "/".
TEST_F(UpdateOnlineTest, WebsiteLinksHaveTheMakersAddresses) {
    for (const AnsiString& Adres : {VitWebsiteAdres, RombelnetProfessionalAdres}) {
        EXPECT_EQ(Adres.rfind("https://", 0), 0u) << Adres;
        EXPECT_NE(Adres.back(), '/') << Adres;
        EXPECT_NE(Adres.find(".korvalin."), AnsiString::npos) << Adres;
    }
    EXPECT_EQ(ZetWebsite(""), VitWebsiteAdres);
}

}  // namespace
