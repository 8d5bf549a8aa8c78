// The start-up: the screens, the hook order, the storage areas, the sibling program's settings, the
// requests of message 0x5A1 and the program block's splash.
#include <QApplication>
#include <QDialog>

#include "foundation/ui/DirDialg.h"
#include "mainwindow/About.h"
#include "mainwindow/Programma.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/DateTime.h"
#include "platform/rt/IniFile.h"
#include "platform/rt/SpecialFolders.h"
#include "platform/rt/tests/TestFolder.h"
#include "returndata/Opslaggebieden.h"
#include "sending/UitstelClient.h"

using OpstartTest = ZelHoofdFormTest;
namespace fs = std::filesystem;

TEST_F(OpstartTest, RegistersTheSevenScreensInOrderAndShowsPersoon) {
    TZelHoofdForm& H = StartZel();
    ASSERT_EQ(H.SubFormRegister.count(), 7);
    const char* Namen[] = {"Persoon", "Aangifte", "Jaarstukken", "Investeringen", "Aanslagen", "Volgend jaar 2021",
                           "Middeling IB"};
    for (int I = 0; I < 7; ++I) EXPECT_EQ(H.SubFormRegister[I], Namen[I]);
    ASSERT_TRUE(H.HuidigeSubForm);
    EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), "Persoon");
    EXPECT_EQ(H.HuidigePersoon, 0);
    EXPECT_EQ(H.HuidigeVariant, 0);
    EXPECT_EQ(H.Toepassing, "ZelWin2021");
    EXPECT_EQ(H.GeefExtensie(), "A21a");
    EXPECT_TRUE(H.NotitiesInAangifte);
}

TEST_F(OpstartTest, TheTraceShowsTheHooksInStartUpOrder) {
    SchrijfLokaal("[ZelWin2021Classic]\r\nLogTime=1\r\n");
    StartZel();
    ASSERT_FALSE(Resultaten.empty());
    const auto& Regels = Resultaten.back().second;
    auto Plaats = [&](const char* Stap) {
        for (std::size_t I = 0; I < Regels.size(); ++I)
            if (Regels[I].find(Stap) != AnsiString::npos) return static_cast<int>(I);
        return -1;
    };
    const int Registreer = Plaats("TZelHoofdForm.RegistreerSubForms");
    const int Constanten = Plaats("TZelHoofdForm.InitIniConst");
    const int Instellingen = Plaats("TZelHoofdForm.VerwerkIniBestand");
    const int Start = Plaats("TZelHoofdForm.StartHetProgramma");
    ASSERT_GE(Registreer, 0);
    EXPECT_LT(Registreer, Constanten);
    EXPECT_LT(Constanten, Instellingen);
    EXPECT_LT(Instellingen, Start);
}

namespace {

// Counts the folder questions while the test runs, cancelling each.
void TelMapvragen(ZelHoofdFormTest& T, int& Aantal) {
    T.BijModaal([&Aantal](QWidget* M) {
        auto* D = dynamic_cast<TDirDlg*>(M);
        if (!D) return false;
        ++Aantal;
        D->bbAnnuleren->click();
        return true;
    });
}

}  // namespace

TEST_F(OpstartTest, FreshHomeGetsSevenKeysAndSixFoldersWithoutAQuestion) {
    int Mapvragen = 0;
    TelMapvragen(*this, Mapvragen);
    StartZel();
    const fs::path Basis = root / "docs" / "Korvalin" / "2021";
    const std::pair<const char*, const char*> Sleutels[] = {
        {"Dir_Brieven", "Brieven"},   {"Dir_Teksten", "Teksten"}, {"Dir_Verzendverslag", "Verzendverslagen"},
        {"EasyFileDir", "DigiD XML"}, {"Dir_Kantoor", "Kantoor"}, {"Afdrukinstellingen", "Kantoor"},
        {"Dir_DitJaar", "IB2020"}};
    for (const auto& [Sleutel, Map] : Sleutels) {
        EXPECT_EQ(Lees(Sleutel), pad(Basis / Map) + "/") << Sleutel;
        EXPECT_TRUE(fs::is_directory(Basis / Map)) << Map;
    }
    EXPECT_EQ(Mapvragen, 0);
    EXPECT_EQ(Dir_Brieven, pad(Basis / "Brieven") + "/");
    EXPECT_EQ(Dir_Kantoor, pad(Basis / "Kantoor") + "/");
    EXPECT_EQ(Opslaggebied, pad(Basis / "IB2020") + "/");
}

TEST_F(OpstartTest, TheLaterDefaultsLieBesideTheLettersFolder) {
    fs::create_directories(root / "kantoorschijf" / "Brieven");
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_Brieven=" + pad(root / "kantoorschijf" / "Brieven") + "\r\n");
    StartZel();
    EXPECT_EQ(Dir_Teksten, pad(root / "kantoorschijf" / "Teksten") + "/");
    EXPECT_EQ(Opslaggebied, pad(root / "kantoorschijf" / "IB2020") + "/");
    EXPECT_EQ(Lees("Dir_Verzendverslag"), pad(root / "kantoorschijf" / "Verzendverslagen") + "/");
}

TEST_F(OpstartTest, NothingValidProposesTheHomeFolderAndCancelWritesNothing) {
    // The documents folder is a file: neither the settings folder nor a sub-folder can be made.
    schrijf(root / "geenmap", "x");
    zet("VIT_DIR_DOCUMENTS", root / "geenmap" / "docs");
    const std::string EchtThuis = qEnvironmentVariable("HOME").toStdString();
    zet("HOME", root / "thuis");
    struct Terug {
        std::string Thuis;
        ~Terug() { ::setenv("HOME", Thuis.c_str(), 1); }
    } Herstel{EchtThuis};
    std::vector<AnsiString> Voorstellen, Redenen;
    BijModaal([&](QWidget* M) {
        auto* D = dynamic_cast<TDirDlg*>(M);
        if (!D) return false;
        Voorstellen.push_back(vq::ansi(D->windowTitle()));
        Redenen.push_back(D->LToelichting->isHidden() ? AnsiString() : vq::ansi(D->LToelichting->text()));
        QTimer::singleShot(0, D, [D] { D->bbAnnuleren->click(); });
        return true;
    });
    StartZel();
    const AnsiString Thuis = rt::cp1252::fromUtf8(rt::folders::homeFolderUtf8());
    // One question per storage area, each naming the area's sub-folder.
    const std::vector<AnsiString> Vragen = {"Opslaggebied Brieven",   "Opslaggebied Teksten",
                                            "Opslaggebied Verzendverslagen", "Opslaggebied DigiD XML",
                                            "Opslaggebied Kantoor",   "Opslaggebied ",
                                            "Opslaggebied IB2020"};
    EXPECT_EQ(Voorstellen, Vragen);
    // Each question says why it is asked: the folder the program would have made, and what stopped it.
    ASSERT_EQ(Redenen.size(), Vragen.size());
    const AnsiString Docs = pad(root / "geenmap" / "docs");
    const AnsiString Begin = "Het opslaggebied (" + Docs + "/Korvalin/2021/Brieven) kon niet worden aangemaakt: ";
    const AnsiString Eind = "\nKies waar het opslaggebied Brieven op deze computer moet staan.";
    ASSERT_GT(Redenen[0].size(), Begin.size() + Eind.size());
    EXPECT_EQ(Redenen[0].substr(0, Begin.size()), Begin);
    EXPECT_EQ(Redenen[0].substr(Redenen[0].size() - Eind.size()), Eind);
    EXPECT_NE(Redenen[5].find("Kies waar het opslaggebied Afdrukinstellingen op deze computer moet staan."),
              AnsiString::npos);
    for (const char* Sleutel : {"Dir_Teksten", "Dir_Kantoor", "Afdrukinstellingen"}) EXPECT_EQ(Lees(Sleutel), "");
    // The declined office folder is not made for the print settings either.
    EXPECT_FALSE(fs::exists(root / "thuis" / "HalvertDesktop" / "2021" / "Kantoor"));
    EXPECT_EQ(Dir_Teksten, MetBackslash(Thuis) + "HalvertDesktop/2021/Teksten/");
    EXPECT_EQ(Dir_Brieven, MetBackslash(Thuis) + "HalvertDesktop/2021/Brieven/");
    EXPECT_EQ(Lees("Dir_Brieven"), "");
    EXPECT_EQ(Lees("Dir_DitJaar"), "");
}

TEST_F(OpstartTest, BadStorageKeysDoNotBlockTheStart) {
    schrijf(root / "eenbestand", "x");
    const std::string Lang(300, 'p');
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_Brieven=" + pad(root / "eenbestand") +
                  "\r\nDir_Teksten=/proc/niet/bereikbaar\r\nDir_Kantoor=\xE9\xE8\xFF\r\n"
                  "[PumWin2021Classic]\r\nProgramma_naam=" + Lang + "\r\nDir_Uitstel=" + Lang + "\r\n");
    TZelHoofdForm& H = StartZel();
    EXPECT_EQ(Dir_Brieven, pad(root / "docs" / "Korvalin" / "2021" / "Brieven") + "/");
    EXPECT_NE(Dir_Teksten.find("Teksten"), AnsiString::npos);
    EXPECT_FALSE(H.ZusterprogrammaAanwezig);
    EXPECT_FALSE(H.UitstelregisterAanwezig);
    EXPECT_EQ(Dir_Uitstel.size(), 255u);
}

// A settings file shared with Windows machines names this year's returns folder as Windows does ("K:\Klanten\IB2020",
// no folder here). The start says so and asks where it is here, proposing the local default; the setting is not
// replaced by that default. Cancelled: the returns go to the proposal for this run and every file keeps what it held.
// Chosen: the folder becomes this machine's own setting, and a return opened there leaves the shared network file's
// folder for the Windows machines as it was.
TEST_F(OpstartTest, AWindowsFolderInTheSettingsIsSaidAndAskedForAndNotReplacedByTheDefault) {
    const std::string Windows = "K:\\Klanten\\IB2020";
    const AnsiString Melding = "Het opslaggebied (" + Windows + ") is ongeldig\r\nZo heet de map op een Windows-computer. "
                               "Kies in het volgende scherm waar deze map op deze computer staat.";
    const AnsiString Voorstel = pad(root / "docs" / "Korvalin" / "2021" / "IB2020") + "/";
    const AnsiString Gekozen = pad(root / "klanten" / "IB2020");
    fs::create_directories(root / "klanten" / "IB2020");
    const fs::path Netwerk = root / "kantoor" / "KorvalinNetwerk.ini";
    struct Geval {
        const char* naam;
        bool InNetwerk;  // else in the user's own settings
        bool Kiezen;
    } const Gevallen[] = {{"own settings, cancelled", false, false}, {"network file, chosen", true, true}};
    std::vector<AnsiString> Vragen;
    bool Kies = false;
    BijModaal([&](QWidget* M) {
        auto* D = dynamic_cast<TDirDlg*>(M);
        if (!D) return false;
        Vragen.push_back(vq::ansi(D->windowTitle()) + ": " + D->GeselecteerdeMap);
        QTimer::singleShot(0, D, [&, D] {
            if (!Kies) return D->bbAnnuleren->click();
            D->ZetMap(Gekozen);
            D->bbOK->click();
        });
        return true;
    });
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.naam);
        Kies = G.Kiezen;
        Vragen.clear();
        const std::string Netwerkinhoud = "[ZelWin2021Classic]\r\nDir_DitJaar=" + Windows + "\r\n";
        // The office's network file, found through the program's own settings file; the setting in it or in the
        // user's own settings.
        schrijf(root / "bin" / "zelwin.ini", "[Algemeen]\r\nKorvalinNetwerk.ini=" + Netwerk.string() + "\r\n");
        schrijf(Netwerk, G.InNetwerk ? Netwerkinhoud : "");
        SchrijfLokaal(G.InNetwerk ? "" : Netwerkinhoud);
        Meldingen.clear();
        TZelHoofdForm& H = StartZel();
        EXPECT_EQ(Aantal(Melding), 1);
        EXPECT_EQ(Vragen, std::vector<AnsiString>{"Opslaggebied IB2020: " + ZonderBackslash(Voorstel)});
        if (!G.Kiezen) {
            EXPECT_EQ(Opslaggebied, Voorstel);
            EXPECT_EQ(Lees("Dir_DitJaar"), Windows);
            StopZel();
            continue;
        }
        EXPECT_EQ(Opslaggebied, Gekozen + "/");
        EXPECT_EQ(Lees("Dir_DitJaar"), Gekozen + "/");
        H.show();
        QApplication::setActiveWindow(&H);
        vq::processMessages();
        Nieuw.push_back([](TfrmNieuw& D) { TypNaam(D, "Jansen"); });
        EXPECT_TRUE(H.NieuwBestand());
        EXPECT_EQ(lees(Netwerk), Netwerkinhoud);
        EXPECT_EQ(Lees("Dir_DitJaar"), Gekozen + "/");
        StopZel();
    }
}

TEST_F(OpstartTest, TheSiblingProgramMayStandInThePreliminarySectionOnly) {
    schrijf(root / "pum" / "PumWin2021", "programma");
    schrijf(root / "uitstel" / "UitSchat.20", "");
    SchrijfLokaal("[PumWin2021 Voorlopige versie]\r\nProgramma_naam=" + pad(root / "pum" / "PumWin2021") +
                  "\r\nDir_Uitstel=" + pad(root / "uitstel") + "\r\n");
    TZelHoofdForm& H = StartZel();
    EXPECT_EQ(H.Zusterprogramma, pad(root / "pum" / "PumWin2021"));
    EXPECT_TRUE(H.ZusterprogrammaAanwezig);
    EXPECT_TRUE(H.UitstelregisterAanwezig);
}

TEST_F(OpstartTest, TheStartUpTailSetsTheTemporaryFolderAndTheSoftwarePackage) {
    StartZel();
    EXPECT_TRUE(fs::is_directory(root / "docs" / "Korvalin" / "2021" / "Teksten" / "tijdelijke bestanden"));
    EXPECT_TRUE(HooksSpoor().indexOf("BouwVit: verborgen acties") >= 0);
    EXPECT_TRUE(HooksSpoor().indexOf("BouwVit: updatechecker") >= 0);
}

TEST_F(OpstartTest, Request5ActivatesJaarstukkenAfterTheCurrentEvent) {
    TZelHoofdForm& H = StartZel();
    vq::postMessage(&H, vq::msg::MainFormRequest, 0, VerzoekJaarstukken);
    EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), "Persoon");
    QApplication::processEvents();
    EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), "Jaarstukken");
}

TEST_F(OpstartTest, Requests4DoesNothingAnd1And2ReachTheirHooks) {
    int Afgedrukt = 0, Conversie = 0;
    ZelHoofdFormHooks().Afdrukken = [&](TZelHoofdForm&) { ++Afgedrukt; };
    ZelHoofdFormHooks().KiesConversie = [&](TZelHoofdForm&) { ++Conversie; };
    TZelHoofdForm& H = StartZel();
    for (std::intptr_t Verzoek : {VerzoekNiets, VerzoekAfdrukken, VerzoekConversie})
        vq::postMessage(&H, vq::msg::MainFormRequest, 0, Verzoek);
    QApplication::processEvents();
    EXPECT_EQ(Afgedrukt, 1);
    EXPECT_EQ(Conversie, 1);
    EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), "Persoon");
}

TEST_F(OpstartTest, SendFilesPlacedShowsTheReturnsReadyToSendWithoutALink) {
    struct Client : TUitstelClient {
        int Getoond = 0;
        rt::StringList KlaarstaandeAangiften() override {
            ++Getoond;
            return {};
        }
    } C;
    RegistreerUitstelClient(&C);
    TZelHoofdForm& H = StartZel();
    vq::postMessage(&H, vq::msg::SendFilesPlaced);
    // The request is handled in one turn of the loop, the list shown in the next, after what input came with it.
    QApplication::processEvents();
    EXPECT_EQ(C.Getoond, 0);
    QApplication::processEvents();
    EXPECT_EQ(C.Getoond, 1);
}

TEST_F(OpstartTest, AConstructionErrorFreesTheSplashAndIsReported) {
    int Splashes = 0;
    auto Hoofdform = StartHoofdvenster([&]() -> std::unique_ptr<TZelHoofdForm> {
        for (QWidget* W : QApplication::topLevelWidgets()) Splashes += dynamic_cast<TfrmAbout*>(W) != nullptr;
        throw EVitFouten("kapot");
    });
    EXPECT_EQ(Hoofdform, nullptr);
    EXPECT_EQ(Splashes, 1);
    QApplication::processEvents();
    for (QWidget* W : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<TfrmAbout*>(W), nullptr);
    EXPECT_TRUE(Getoond("kapot"));
}

// The centred splash and a start-up question stand in one place: a question asked while the main window is
// built (the sending program's storage area) must not stand behind it.
TEST_F(OpstartTest, AQuestionAskedDuringTheBuildIsNotHiddenByTheSplash) {
    bool SplashVoor = false, SplashTijdensVraag = true;
    auto Hoofdform = StartHoofdvenster([&]() -> std::unique_ptr<TZelHoofdForm> {
        const auto SplashZichtbaar = [] {
            for (QWidget* W : QApplication::topLevelWidgets())
                if (dynamic_cast<TfrmAbout*>(W) && W->isVisible()) return true;
            return false;
        };
        SplashVoor = SplashZichtbaar();
        QDialog Vraag;
        Vraag.setModal(true);
        Vraag.show();
        SplashTijdensVraag = SplashZichtbaar();
        return nullptr;
    });
    EXPECT_EQ(Hoofdform, nullptr);
    EXPECT_TRUE(SplashVoor);
    EXPECT_FALSE(SplashTijdensVraag);
}

TEST_F(OpstartTest, TheGuardAsksOnceInAProcess) {
    StartZel();
    StopZel();
    StartZel();
    EXPECT_EQ(Gestopt, 0);
}

TEST_F(OpstartTest, TheNewsFilterNamesTheProductAndTheNextProgramUntilMarch2022) {
    TZelHoofdForm& H = StartZel();
    Nu = rt::encodeDate(2022, 2, 28) + 0.5;
    const AnsiString Voor = H.RSSProducten();
    EXPECT_NE(Voor.find(";inkomstenbelasting;IB2020; ZEL; SBA; VIA; IB"), AnsiString::npos) << Voor;
    EXPECT_NE(Voor.find("; ZEL programma 2022"), AnsiString::npos) << Voor;
    Nu = rt::encodeDate(2022, 3, 1) + 0.5;
    EXPECT_EQ(H.RSSProducten().find("; ZEL programma 2022"), AnsiString::npos);
}

// The program block gives the print engine its devices and the print dialogs their settings dialog, so the
// running program prints and "afdrukinstellingen" opens a window instead of only reading the settings.
TEST_F(OpstartTest, TheServicesIncludeThePrintSettingsDialog) {
    StartZel();
    EXPECT_TRUE(static_cast<bool>(AfdrukInstellingenHooks().ToonAfdrukinstellingen));
}

// A Polish user's home ("\xC5\x81ukasz", with its L-stroke) whose desktop names the documents folder in Cyrillic or
// in Polish: the settings file and every storage area lie in that home, made without a question, and a new return is
// saved there. The program names them from the home's "~", which its Windows-1252 texts can hold; a documents folder
// that has no such name even so gives way to the home itself, said once. Nothing goes to the top of the file system.
TEST_F(OpstartTest, AHomeAndDocumentsFolderNamedInOtherScriptsHoldTheSettingsAndTheStorageAreas) {
    const std::string Cyrillisch = "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B";
    struct Geval {
        const char* naam;
        std::string Documenten;  // the documents folder's name in the home (UTF-8)
        const char* Basis;       // where the storage areas go, as the program names it
        bool Gemeld;
    } const Gevallen[] = {
        {"documents in Cyrillic", Cyrillisch, "~/Korvalin/2021", true},
        {"documents in Polish", "Dokumenty", "~/Dokumenty/Korvalin/2021", false},
    };
    const bool WortelVoor = fs::exists("/Korvalin");
    int Mapvragen = 0;
    TelMapvragen(*this, Mapvragen);
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.naam);
        const fs::path Thuis = root / G.naam / "\xC5\x81ukasz";
        fs::create_directories(Thuis / G.Documenten);
        schrijf(Thuis / ".config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/" + G.Documenten + "\"\n");
        rt::testing::EnvOverride Home("HOME", Thuis.string());
        std::vector<std::unique_ptr<rt::testing::EnvOverride>> Weg;
        for (const char* V : {"VIT_DIR_DOCUMENTS", "VIT_DIR_LOCAL_APPDATA", "VIT_DIR_APPDATA", "XDG_CONFIG_HOME",
                              "XDG_DATA_HOME"})
            Weg.push_back(std::make_unique<rt::testing::EnvOverride>(V, std::nullopt));
        VergeetNetwerkIni();
        Meldingen.clear();
        TZelHoofdForm& H = StartZel();
        EXPECT_EQ(Mapvragen, 0);
        const fs::path Instellingen = Thuis / ".local" / "share" / "Korvalin" / "Instellingen" / "KorvalinLokaal.ini";
        ASSERT_TRUE(fs::is_regular_file(Instellingen));
        const rt::IniFile Ini("~/.local/share/Korvalin/Instellingen/KorvalinLokaal.ini");
        const fs::path Basis = Thuis / (std::string(G.Basis).substr(2));
        const std::pair<const char*, const char*> Sleutels[] = {
            {"Dir_Brieven", "Brieven"},   {"Dir_Teksten", "Teksten"}, {"Dir_Verzendverslag", "Verzendverslagen"},
            {"EasyFileDir", "DigiD XML"}, {"Dir_Kantoor", "Kantoor"}, {"Dir_DitJaar", "IB2020"}};
        for (const auto& [Sleutel, Map] : Sleutels) {
            EXPECT_EQ(Ini.readString("ZelWin2021Classic", Sleutel, ""), AnsiString(G.Basis) + "/" + Map + "/") << Sleutel;
            EXPECT_TRUE(fs::is_directory(Basis / Map)) << Map;
        }
        EXPECT_EQ(Opslaggebied, AnsiString(G.Basis) + "/IB2020/");
        EXPECT_EQ(Aantal("De naam van uw map voor documenten bevat tekens die het programma niet kan lezen."),
                  G.Gemeld ? 1 : 0);
        // A new return is made and saved in this year's folder there.
        H.show();
        QApplication::setActiveWindow(&H);
        vq::processMessages();
        Nieuw.push_back([](TfrmNieuw& D) { TypNaam(D, "Jansen"); });
        ASSERT_TRUE(H.NieuwBestand());
        EXPECT_TRUE(H.Opslaan());
        EXPECT_TRUE(fs::is_regular_file(Basis / "IB2020" / "Jansen.A21a"));
        EXPECT_TRUE(H.close());
        StopZel();
        // The next start (a new process: no return of the last one open) finds them in the settings and says
        // nothing again.
        Meldingen.clear();
        Opslaggebied.clear();
        HuidigBestand.clear();
        TZelHoofdForm& Weer = StartZel();
        EXPECT_FALSE(vq::isTerminated());
        EXPECT_EQ(Opslaggebied, AnsiString(G.Basis) + "/IB2020/");
        EXPECT_TRUE(Meldingen.empty());
        EXPECT_EQ(Mapvragen, 0);
        EXPECT_TRUE(Weer.close());
        StopZel();
    }
    EXPECT_EQ(fs::exists("/Korvalin"), WortelVoor);
}
