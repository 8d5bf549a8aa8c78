// The file window on the product's main form: its modes, opening a return, the operations through the
// window's own dialogs, the storage-area question on closing, and the series print with a stand-in dialog.
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "calculation/RekenAllesDoor.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ui/DirDialg.h"
#include "framework/VitComps.h"
#include "framework/VitForms.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubFrmPersoon.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/Persoonsgegevens.h"
#include "returns/qt/Bestandsvenster.h"
#include "returns/qt/Conversie.h"
#include "returns/qt/Rename.h"
#include "returns/tests/BeheerTestHulp.h"
#include "sending/UitstelClient.h"
#include "sending/qt/SeriePrint.h"
#include "sending/tests/UitstelTestHulp.h"

namespace fs = std::filesystem;

namespace {

struct BestandsvensterTest : ZelHoofdFormTest {
    void SetUp() override {
        ZelHoofdFormTest::SetUp();
        RegistreerHoofdActies();
        bewaard_ = BestandsvensterHooks();
    }
    void TearDown() override {
        // The registry stays as the program's start-up makes it: later tests of this binary use it.
        RegistreerBestandsvensterHooks(bewaard_);
        ZelHoofdFormTest::TearDown();
    }
    // Runs Stap inside the file window of the mode, reached as the main form's commands reach it, once it shows.
    void InVenster(int Modus, std::function<void(TfrmFile&)> Stap) {
        // The window becomes the top modal window again after each dialog of its own: the step runs once.
        auto Gedaan = std::make_shared<bool>(false);
        BijModaal([Stap, Gedaan](QWidget* W) {
            auto* F = dynamic_cast<TfrmFile*>(W);
            if (!F || *Gedaan) return false;
            *Gedaan = true;
            QTimer::singleShot(0, F, [F, Stap] {
                Stap(*F);
                if (F->inModalRun()) F->setModalResult(vq::mr::Ok);
            });
            return true;
        });
        Zel->BestandsbeheerClassic(0, Modus);
        vq::processMessages();
    }
    std::vector<AnsiString> Rijen(TfrmFile& F) {
        std::vector<AnsiString> Uit;
        for (int I = 0; I < F.Overzicht.Lijst.Count(); ++I) Uit.push_back(F.Overzicht.Lijst.GetdataList(I).Bestand);
        return Uit;
    }
    std::vector<std::string> Inhoud(const std::string& Map) {
        std::vector<std::string> Uit;
        for (const auto& E : fs::directory_iterator(root / Map)) Uit.push_back(E.path().filename().string());
        std::sort(Uit.begin(), Uit.end());
        return Uit;
    }
    // Every list of returns to delete is recorded (its caption, then its lines) and confirmed with OK.
    void BevestigMemo(std::vector<AnsiString>& Memo) {
        BijModaal([&Memo](QWidget* W) {
            auto* M = dynamic_cast<TfrmMemo*>(W);
            if (!M) return false;
            QTimer::singleShot(0, M, [&Memo, M] {
                Memo.push_back(vq::ansi(M->windowTitle()));
                for (int I = 0; I < M->Regels().count(); ++I) Memo.push_back(M->Regels()[I]);
                M->bbOk->click();
            });
            return true;
        });
    }
    void Schrijf(const fs::path& P, const std::string& Inhoud = "x") {
        fs::create_directories(P.parent_path());
        std::ofstream(P, std::ios::binary) << Inhoud;
    }

private:
    TBestandsvensterHooks bewaard_;
};

TEST_F(BestandsvensterTest, TheModesTitlesButtonsAndKinds) {
    ZetDitJaar("IB2020");
    SchrijfAangifte("IB2020", "Jansen", "Jansen");
    Schrijf(root / "IB2019" / "oud.A20a", beheertest::KopBytes({"O. Oud", "1", "", "0", "", ""}));
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / "IB2020") + "\r\nDir_ZelVrgJaar=" +
                  pad(root / "IB2019") + "\r\n");
    StartZel();
    struct Geval {
        int Modus;
        const char* Titel;
        std::vector<const char*> Knoppen;
        const char* Map;
        int Help;
        bool Verzonden;
    } Gevallen[] = {
        {0, "Bestandsbeheer",
         {"sbKopieer", "sbVerwijder", "sbRename", "sbOpenen", "sbUitschakelen", "sbZoek", "sbPrint", "sbHelp"}, "IB2020",
         2021, true},
        {1, "Converteren uit ZelWin2020", {"sbConverteer", "sbUitschakelen", "sbZoek", "sbPrint", "sbHelp"}, "IB2019", 2004,
         false},
        {3, "Serie afdrukken", {"sbAfdrukken", "sbUitschakelen", "sbZoek", "sbPrint", "sbHelp"}, "IB2020", 2005, true},
    };
    for (const Geval& G : Gevallen) {
        bool Gezien = false;
        InVenster(G.Modus, [&](TfrmFile& F) {
            Gezien = true;
            EXPECT_EQ(vq::ansi(F.windowTitle()), G.Titel + AnsiString(" - ") + pad(root / G.Map)) << G.Modus;
            // The buttons shown, top to bottom.
            std::vector<std::pair<int, std::string>> Zichtbaar;
            for (QPushButton* K : F.pnlLinks->findChildren<QPushButton*>())
                if (!K->isHidden() && K != F.bbSluiten) Zichtbaar.emplace_back(K->y(), K->objectName().toStdString());
            std::sort(Zichtbaar.begin(), Zichtbaar.end());
            std::vector<std::string> Namen;
            for (const auto& Z : Zichtbaar) Namen.push_back(Z.second);
            EXPECT_EQ(Namen, std::vector<std::string>(G.Knoppen.begin(), G.Knoppen.end())) << G.Modus;
            EXPECT_EQ(F.HelpContext, G.Help);
            EXPECT_EQ(F.sgLijstOverzicht->horizontalHeader()->isSectionHidden(5), !G.Verzonden) << G.Modus;
            EXPECT_EQ(vq::ansi(F.Model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString()), "BSN/sofi");
            EXPECT_EQ(vq::ansi(F.Model->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString()), "Partner");
            EXPECT_EQ(Rijen(F), std::vector<AnsiString>{G.Modus == 1 ? "oud" : "jansen"}) << G.Modus;
            EXPECT_EQ(vq::ansi(F.Panelen[1]->text()),
                      G.Modus == 1 ? "  1 aangiften ZelWin2020" : "  1 aangiften ZelWin2021");
        });
        EXPECT_TRUE(Gezien) << G.Modus;
    }
    // Mode 1 keeps its folder.
    EXPECT_EQ(Lees("Dir_ZelVrgJaar"), pad(root / "IB2019"));
}

// The conversion's window opens at last year's storage area: "Dir_ZelVrgJaar" of the program's section, else
// "Dir_DitJaar" of last year's edition's section, else the previous year's folder the program keeps, else this
// year's storage area; never at the root of the machine. Each case takes the first source away.
TEST_F(BestandsvensterTest, TheConversionOpensAtLastYearsStorageArea) {
    for (const char* M : {"IB2020", "vrgjaar", "zel2020", "vorig"}) fs::create_directories(root / M);
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / "IB2020") + "\r\nDir_VorigJaar=" + pad(root / "vorig") +
                  "\r\nDir_ZelVrgJaar=" + pad(root / "vrgjaar") + "\r\n[ZelWin2020Classic]\r\nDir_DitJaar=" +
                  pad(root / "zel2020") + "\r\n");
    StartZel();
    const AnsiString Sectie = Zel->Sectie();
    struct Geval {
        const char* Map;
        std::function<void()> Daarna;  // takes the next source away
    } Gevallen[] = {
        {"vrgjaar", [] {}},
        {"zel2020", [this] { Zel->Inibestand().deleteKey("ZelWin2020Classic", "Dir_DitJaar"); }},
        {"vorig", [this] { fs::remove(root / "vorig"); }},
        {"IB2020", [] {}},
    };
    for (const Geval& G : Gevallen) {
        AnsiString Getoond;
        InVenster(1, [&](TfrmFile& F) { Getoond = F.Map(); });
        EXPECT_EQ(Getoond, pad(root / G.Map));
        // The program's setting goes first.
        Zel->Inibestand().deleteKey(Sectie, "Dir_ZelVrgJaar");
        G.Daarna();
    }
}

// The closing conversion window writes "Dir_ZelVrgJaar" only for a folder the user chose: the program's own
// setting that it opened at, or a folder chosen in the window. A start folder found elsewhere (last year's
// edition's setting, the previous year's folder, this year's storage area) stays unwritten, so that it is
// found there again when that source changes.
TEST_F(BestandsvensterTest, TheConversionWritesOnlyAFolderTheUserChose) {
    for (const char* M : {"IB2020", "vrgjaar", "zel2020", "vorig", "elders"}) fs::create_directories(root / M);
    struct Geval {
        const char* Instellingen;  // beside "Dir_DitJaar"
        const char* Gekozen;       // the folder chosen in the window, if any
        const char* Geschreven;    // "Dir_ZelVrgJaar" afterwards
    } Gevallen[] = {
        {"Dir_ZelVrgJaar=vrgjaar", nullptr, "vrgjaar"},
        {"Dir_ZelVrgJaar=vrgjaar", "elders", "elders"},
        {"[ZelWin2020Classic]\r\nDir_DitJaar=zel2020", nullptr, nullptr},
        {"Dir_VorigJaar=vorig", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"[ZelWin2020Classic]\r\nDir_DitJaar=zel2020", "elders", "elders"},
        {"Dir_VorigJaar=vorig", "IB2020", "IB2020"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.Instellingen) + " / " + (G.Gekozen ? G.Gekozen : "-"));
        StopZel();
        // The settings name the folders under the test's root.
        std::string Regels = G.Instellingen;
        if (const auto Is = Regels.rfind('='); Is != std::string::npos)
            Regels = Regels.substr(0, Is + 1) + pad(root / Regels.substr(Is + 1));
        SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / "IB2020") + "\r\n" + Regels + "\r\n");
        StartZel();
        InVenster(1, [&](TfrmFile& F) {
            if (G.Gekozen) F.SetDirectory(pad(root / G.Gekozen));
        });
        EXPECT_EQ(Lees("Dir_ZelVrgJaar"), G.Geschreven ? pad(root / G.Geschreven) : AnsiString());
    }
}

TEST_F(BestandsvensterTest, OpeningARowReadsItAfterTheWindowCloses) {
    ZetDitJaar("IB2020");
    SchrijfAangifte("IB2020", "Jansen", "Jansen");
    const AnsiString Pietersen = SchrijfAangifte("IB2020", "Pietersen", "Pietersen");
    StartZel();
    InVenster(0, [&](TfrmFile& F) {
        ASSERT_EQ(Rijen(F), (std::vector<AnsiString>{"jansen", "pietersen"}));
        F.SelecteerRijen(1, 1);
        F.sbOpenen->click();
        EXPECT_EQ(F.modalResult(), vq::mr::Ok);
        EXPECT_EQ(F.GekozenAangifte, Pietersen + ".A21a");
    });
    EXPECT_EQ(HuidigBestand, Pietersen);
    EXPECT_TRUE(fs::exists(root / "IB2020" / "Pietersen.A21$"));
    EXPECT_TRUE(Zel->LockGehouden());
}

TEST_F(BestandsvensterTest, ClosingWithoutChoosingLeavesNoReturnOrTheOneBefore) {
    ZetDitJaar("IB2020");
    const AnsiString Jansen = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    StartZel();
    InVenster(0, [](TfrmFile& F) { F.bbSluiten->click(); });
    EXPECT_EQ(HuidigBestand, "");
    ASSERT_TRUE(Zel->Leesgegevens(Jansen));
    InVenster(0, [](TfrmFile&) {});
    EXPECT_EQ(HuidigBestand, Jansen);
}

TEST_F(BestandsvensterTest, ADifferentFolderAsksToChangeTheStorageArea) {
    ZetDitJaar("IB2020");
    SchrijfAangifte("IB2020", "Jansen", "Jansen");
    fs::create_directories(root / "Elders");
    StartZel();
    const AnsiString Voor = Opslaggebied;
    for (int Antwoord : {mrNo, mrYes}) {
        Meldingen.clear();
        Antwoorden = {Antwoord};
        InVenster(0, [&](TfrmFile& F) { F.SetDirectory(pad(root / "Elders")); });
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, "Opslaggebied aangiften dit jaar wijzigen van \r\n" + Voor +
                                          "\r\nnaar\r\n" + pad(root / "Elders") + " ?");
        EXPECT_EQ(Meldingen[0].Soort, mtConfirmation);
        EXPECT_EQ(Lees("Dir_DitJaar"), pad(root / (Antwoord == mrYes ? "Elders" : "IB2020")));
        EXPECT_EQ(Opslaggebied, Antwoord == mrYes ? pad(root / "Elders") : Voor);
    }
}

TEST_F(BestandsvensterTest, TheTreeShowsItsRootOnlyAtTheDesktop) {
    ZetDitJaar("IB2020");
    StartZel();
    InVenster(0, [&](TfrmFile& F) {
        EXPECT_FALSE(F.BoomToontWortel());
        F.SetDirectory(GetDesktopDir());
        EXPECT_EQ(F.Map(), ZonderBackslash(GetDesktopDir()));
        EXPECT_TRUE(F.BoomToontWortel());
        // A folder that does not exist leaves the folder shown.
        F.SetDirectory(pad(root / "bestaat-niet"));
        EXPECT_EQ(F.Map(), ZonderBackslash(GetDesktopDir()));
        F.SetDirectory(pad(root / "IB2020"));
        EXPECT_FALSE(F.BoomToontWortel());
        EXPECT_EQ(vq::ansi(F.windowTitle()), "Bestandsbeheer - " + pad(root / "IB2020"));
    });
}

TEST_F(BestandsvensterTest, DeleteConfirmsInTheMemoAndTakesEveryFile) {
    ZetDitJaar("IB2020");
    SchrijfAangifte("IB2020", "jansen", "Jansen");
    Schrijf(root / "IB2020" / "jansen.A21v");
    SchrijfAangifte("IB2020", "jansen.oud", "Jansen");
    StartZel();
    std::vector<AnsiString> Memo;
    BevestigMemo(Memo);
    InVenster(0, [&](TfrmFile& F) {
        ASSERT_EQ(Rijen(F), (std::vector<AnsiString>{"jansen", "jansen.oud"}));
        F.SelecteerRijen(0, 0);
        F.sbVerwijder->click();
        EXPECT_EQ(Rijen(F), std::vector<AnsiString>{"jansen.oud"});
    });
    EXPECT_EQ(Memo, (std::vector<AnsiString>{"Te verwijderen bestanden", "jansen              Jansen"}));
    EXPECT_EQ(Inhoud("IB2020"), (std::vector<std::string>{"jansen.oud.A21a"}));
}

// The return open in the program is named as such among the returns to delete, and goes from the screens
// with its files: nothing of it stays, and no new return is asked for.
TEST_F(BestandsvensterTest, DeletingTheOpenReturnSaysSoAndClosesIt) {
    ZetDitJaar("IB2020");
    const AnsiString Jansen = SchrijfAangifte("IB2020", "jansen", "Jansen");
    SchrijfAangifte("IB2020", "pietersen", "Pietersen");
    StartZel();
    ASSERT_TRUE(Zel->Leesgegevens(Jansen));
    std::vector<AnsiString> Memo;
    BevestigMemo(Memo);
    InVenster(0, [&](TfrmFile& F) {
        ASSERT_EQ(Rijen(F), (std::vector<AnsiString>{"jansen", "pietersen"}));
        F.SelecteerRijen(0, 1);
        F.sbVerwijder->click();
        EXPECT_TRUE(Rijen(F).empty());
        // Closed at once, while the window still shows.
        EXPECT_EQ(HuidigBestand, "");
    });
    EXPECT_EQ(Memo, (std::vector<AnsiString>{"Te verwijderen bestanden",
                                             "jansen              Jansen  (geopende aangifte, wordt gesloten)",
                                             "pietersen           Pietersen"}));
    EXPECT_EQ(HuidigBestand, "");
    EXPECT_EQ(NieuwGetoond, 0);
    EXPECT_TRUE(Inhoud("IB2020").empty());
}

TEST_F(BestandsvensterTest, CopyIntoTheSameFolderAndRename) {
    ZetDitJaar("IB2020");
    SchrijfAangifte("IB2020", "Jansen", "Jansen");
    Schrijf(root / "IB2020" / "Jansen.a21v");
    StartZel();
    BijModaal([&](QWidget* W) {
        auto* D = dynamic_cast<TDirDlg*>(W);
        if (!D) return false;
        QTimer::singleShot(0, D, [this, D] {
            EXPECT_EQ(vq::ansi(D->windowTitle()), "Kopi\xEBren naar:");
            D->ZetMap(pad(root / "IB2020"));
            D->bbOK->click();
        });
        return true;
    });
    std::vector<AnsiString> Hernoemd;
    BijModaal([&](QWidget* W) {
        auto* R = dynamic_cast<TfrmRename*>(W);
        if (!R) return false;
        QTimer::singleShot(0, R, [&, R] {
            Hernoemd.push_back(vq::ansi(R->windowTitle()));
            R->ZetNaam(" Klaassen ");
            R->sbDoRename->click();
        });
        return true;
    });
    InVenster(0, [&](TfrmFile& F) {
        F.SelecteerRijen(0, 0);
        F.sbKopieer->click();
        EXPECT_EQ(Rijen(F), (std::vector<AnsiString>{"jansen", "jansen (2)"}));
        F.SelecteerRijen(0, 0);
        F.sbRename->click();
        EXPECT_EQ(Rijen(F), (std::vector<AnsiString>{"jansen (2)", "klaassen"}));
    });
    EXPECT_EQ(Hernoemd, std::vector<AnsiString>{"Wijzigen naam jansen"});
    EXPECT_EQ(Inhoud("IB2020"), (std::vector<std::string>{"Jansen (2).A21a", "Jansen (2).a21v", "Klaassen.A21a",
                                                          "Klaassen.a21v"}));
}

TEST_F(BestandsvensterTest, ReturnsInUseAreLeftAloneInSeriesPrintMode) {
    ZetDitJaar("IB2020");
    SchrijfAangifte("IB2020", "Jansen", "Jansen");
    Schrijf(root / "IB2020" / "Jansen.A21$", "collega");
    StartZel();
    InVenster(3, [&](TfrmFile& F) {
        ASSERT_EQ(Rijen(F), std::vector<AnsiString>{"jansen"});
        EXPECT_FALSE(F.Overzicht.Lijst.GetdataList(0).Uitgeschakeld);
        F.SelecteerRijen(0, 0);
        Meldingen.clear();
        F.Verwijderen1->trigger();
        F.sbRenameClick();
        ASSERT_EQ(Meldingen.size(), 2u);
        EXPECT_EQ(Meldingen[0].Tekst, "Er zijn geen bestanden geselecteerd");
        EXPECT_EQ(Meldingen[1].Tekst, "Er zijn geen bestanden geselecteerd");
    });
    EXPECT_TRUE(fs::exists(root / "IB2020" / "Jansen.A21a"));
    EXPECT_TRUE(fs::exists(root / "IB2020" / "Jansen.A21$"));
}

TEST_F(BestandsvensterTest, SeriesPrintOpensEachRowAndReleasesIt) {
    ZetDitJaar("IB2020");
    SchrijfAangifte("IB2020", "a", "Aa");
    Schrijf(root / "IB2020" / "b.A21a", "stuk");
    SchrijfAangifte("IB2020", "c", "Cee");
    Schrijf(root / "IB2020" / "c.A21$", "collega");
    StartZel();
    TBestandsvensterHooks Hooks = BestandsvensterHooks();
    std::vector<AnsiString> Geopend;
    int Vensters = 0;
    // Part 5 (the specifications) into editor documents: nothing goes to a printer.
    Zel->Afdrukwijze = 1;
    Hooks.SerieAfdrukDialoog = [&](QWidget*, TSerieAfdrukKeuze& K) {
        ++Vensters;
        K.Onderdelen = {5};
        return true;
    };
    Hooks.SetHuidigePersoon = [&](std::uint8_t) {
        Geopend.push_back(HuidigBestand);
        EXPECT_TRUE(SerieAfdrukBezig);
        EXPECT_TRUE(Zel->Onbewaakt);
        EXPECT_TRUE(Zel->SerieBezig);
    };
    int Getoond = 0;
    Hooks.ToonRtfDocumenten = [&](int Modus, bool) { Getoond += Modus == 2; };
    RegistreerBestandsvensterHooks(Hooks);
    InVenster(3, [&](TfrmFile& F) {
        ASSERT_EQ(Rijen(F), (std::vector<AnsiString>{"a", "b", "c"}));
        F.SelecteerRijen(0, 2);
        Meldingen.clear();
        F.sbAfdrukken->click();
    });
    EXPECT_EQ(Vensters, 1);
    EXPECT_EQ(Geopend, (std::vector<AnsiString>{pad(root / "IB2020" / "a"), pad(root / "IB2020" / "c")}));
    EXPECT_EQ(Aantal("Fout bij afdrukken\r\nKon document " + pad(root / "IB2020" / "b") + " niet inlezen"), 1);
    EXPECT_FALSE(SerieAfdrukBezig);
    EXPECT_FALSE(Zel->Onbewaakt);
    EXPECT_FALSE(Zel->SerieBezig);
    EXPECT_EQ(Getoond, 1);
    // No lock of ours is left; the colleague's stays.
    EXPECT_EQ(Inhoud("IB2020"), (std::vector<std::string>{"a.A21a", "b.A21a", "c.A21$", "c.A21a"}));
}

// A return on screen during a series print: a filled return of its own client, linked to the deferment
// register, opened as the user opens it. The run prints a selection with it or without it, with the focus
// in a cell of the Persoon screen or not. Afterwards the return is back as it was before the run, on
// screen and on disk, no return was made unasked, and nothing the run claimed stays claimed.
struct TSerieMetOpenAangifte {
    bool Mee;    // the open return is one of the rows printed
    bool Focus;  // the focus stands in the initials cell of the Persoon screen
};

struct SeriesPrintWithAnOpenReturn : BestandsvensterTest, testing::WithParamInterface<TSerieMetOpenAangifte> {
    // A return in IB2020 with the filer's personal data as the Persoon screen enters them and a wage card in
    // the rubric's columns, recalculated; linked to the register when Gekoppeld.
    AnsiString SchrijfGevuld(const std::string& Naam, const char* Voorletters, const char* Achternaam,
                             const std::string& Bsn, bool Gekoppeld) {
        const AnsiString Bestand = pad(root / "IB2020" / Naam);
        InitAangifteGegevens();
        WisAangifteGegevens();
        VulCompletePersoon(Voorletters, Achternaam, Bsn.c_str());
        if (Gekoppeld) PersoonsCode(0, 12042) = "j";
        TKaartPositie& Pos = KaartOp(KaartVulteller++);
        Pos.Status = KaartInGebruik;
        Pos.Kaart.KaartCode = "0110.00";
        Pos.Kaart.Persoonsletter = "A";
        Pos.Kaart.Omschrijving = AnsiString("Werkgever van ") + Achternaam;
        Pos.Kaart.Bedrag[3] = 30000;
        Pos.Kaart.Bedrag[2] = 9000;
        RekenAllesDoor();
        SchrijfAangifteBestand(Bestand + ".A21a");
        WisAangifteGegevens();
        return Bestand;
    }
    static std::string Bytes(const AnsiString& Pad) { return lees(fs::path(Pad)); }
    TKolomGrid* Voorletters() {
        auto* S = dynamic_cast<TsubFrmPersoon*>(Zel->ZoekSubForm(SchermPersoon));
        return S ? S->Grid("kgVoorletters") : nullptr;
    }
};

TEST_P(SeriesPrintWithAnOpenReturn, LeavesTheOpenReturnAsItWas) {
    namespace ut = uitsteltest;
    const TSerieMetOpenAangifte G = GetParam();
    fs::create_directories(root / "IB2020");
    fs::create_directories(root / "uitstel");
    const std::string Register = (root / "uitstel" / "UitSchat.20").string();
    // Evers' record; Aalders is added when his link is made.
    ASSERT_TRUE(ut::SchrijfRegister(Register, {ut::PeerRecord(0)}));
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / "IB2020") + "\r\n[PumWin2021Classic]\r\nDir_Uitstel=" +
                  pad(root / "uitstel") + "\r\n");
    const AnsiString Aalders = SchrijfGevuld("aalders", "A.B.", "Aalders", ut::GeldigeBsn(1), false);
    const AnsiString Cee = SchrijfGevuld("cee", "C.", "Cee", "", false);
    const AnsiString Evers = SchrijfGevuld("evers", "E.", "Evers", ut::GeldigeBsn(0), true);
    StartZel();
    Zel->show();
    QApplication::setActiveWindow(Zel.get());
    vq::processMessages();
    ASSERT_TRUE(UitstelClient().LinkAan());

    // Aalders opened, linked to the register with the filer's check box (his record is added), saved, and
    // opened again the next day: his record is claimed by this program.
    ASSERT_TRUE(Zel->OpenBestand(Aalders + ".A21a"));
    auto* Persoon = dynamic_cast<TsubFrmPersoon*>(Zel->ZoekSubForm(SchermPersoon));
    ASSERT_NE(Persoon, nullptr);
    ASSERT_NE(Persoon->cbxKoppelAang, nullptr);
    Antwoorden = {mrYes};  // "BSN niet gevonden in uitstelbestand. Toevoegen?"
    Persoon->cbxKoppelAang->click();
    vq::processMessages();
    ASSERT_EQ(Uitstelvlag1, 1);
    ASSERT_TRUE(Zel->Opslaan());
    ASSERT_TRUE(Zel->OpenBestand(Aalders + ".A21a"));
    ASSERT_EQ(HuidigBestand, Aalders);
    ASSERT_EQ(Uitstelvlag1, 1);
    ASSERT_EQ(PersoonsTekst(0, 10114), "A.B.");
    if (G.Focus) {
        TKolomGrid* Cel = Voorletters();
        ASSERT_NE(Cel, nullptr);
        Cel->setFocus(Qt::OtherFocusReason);
        Cel->GaNaarCel(0, 0);
        vq::processMessages();
    }

    // What the return is before the run.
    const std::string Bestand = Bytes(Aalders + ".A21a");
    const auto Waarden = Waardetabel->w;
    const TPersoonsgegevens Personen = Persoonsgegevens;
    const TPersoonsblok Blok = Persoonsblok;
    const auto Codes = Persoonscodes;
    const std::vector<TKaartPositie> Kaarten = Kaartenbak;
    const std::vector<std::string> Map = Inhoud("IB2020");
    const std::string Locklijst = lees(Register + "#");
    const QString Titel = Zel->windowTitle();
    ASSERT_EQ(Map, (std::vector<std::string>{"aalders.A21$", "aalders.A21a", "aalders.a21v", "cee.A21a", "evers.A21a"}));
    // Record 2, Aalders', is claimed.
    ASSERT_EQ(Locklijst, std::string("\x02\0\0\0", 4));

    TBestandsvensterHooks Hooks = BestandsvensterHooks();
    Zel->Afdrukwijze = 1;  // into editor documents: nothing goes to a printer
    Hooks.SerieAfdrukDialoog = [](QWidget*, TSerieAfdrukKeuze& K) {
        K.Onderdelen = {5};
        return true;
    };
    std::vector<AnsiString> Geopend;
    Hooks.SetHuidigePersoon = [&](std::uint8_t) { Geopend.push_back(HuidigBestand); };
    Hooks.ToonRtfDocumenten = [](int, bool) {};
    RegistreerBestandsvensterHooks(Hooks);
    Meldingen.clear();
    NieuwGetoond = 0;
    InVenster(3, [&](TfrmFile& F) {
        ASSERT_EQ(Rijen(F), (std::vector<AnsiString>{"aalders", "cee", "evers"}));
        F.SelecteerRijen(G.Mee ? 0 : 1, 2);
        F.sbAfdrukken->click();
    });
    vq::processMessages();

    EXPECT_EQ(Geopend, G.Mee ? (std::vector<AnsiString>{Aalders, Cee, Evers}) : (std::vector<AnsiString>{Cee, Evers}));
    // No return made unasked, and no word about a claim of its own.
    EXPECT_EQ(NieuwGetoond, 0);
    EXPECT_FALSE(Getoond("verwerkt door iemand anders"));
    EXPECT_FALSE(Getoond("Nieuwe aangifte"));
    // The open return is back: its file untouched, its tables as they were, the screens and the caption on it.
    EXPECT_EQ(HuidigBestand, Aalders);
    EXPECT_EQ(Bytes(Aalders + ".A21a"), Bestand);
    EXPECT_TRUE(Waardetabel->w == Waarden);
    EXPECT_TRUE(Persoonsgegevens == Personen);
    EXPECT_TRUE(Persoonsblok == Blok);
    EXPECT_TRUE(Persoonscodes == Codes);
    EXPECT_TRUE(Kaartenbak == Kaarten);
    EXPECT_EQ(PersoonsTekst(0, 10114), "A.B.");
    EXPECT_EQ(PersoonsTekst(0, 10021), "Aalders");
    EXPECT_FALSE(Gewijzigd);
    EXPECT_EQ(Zel->windowTitle(), Titel);
    ASSERT_NE(Voorletters(), nullptr);
    EXPECT_EQ(Voorletters()->GetCel(0, 0), "A.B.");
    // Its own lock and its record claimed again, as before the run; nothing else is claimed.
    EXPECT_EQ(Inhoud("IB2020"), Map);
    EXPECT_EQ(Uitstelvlag1, 1);
    EXPECT_EQ(lees(Register + "#"), Locklijst);

    // Closing it releases both: no lock file and no record left claimed.
    EXPECT_TRUE(Zel->SluitBestand());
    EXPECT_FALSE(fs::exists(root / "IB2020" / "aalders.A21$"));
    EXPECT_EQ(lees(Register + "#"), std::string(4, '\0'));
    EXPECT_EQ(Bytes(Aalders + ".A21a"), Bestand);
}

INSTANTIATE_TEST_SUITE_P(Rows, SeriesPrintWithAnOpenReturn,
                         testing::Values(TSerieMetOpenAangifte{true, false}, TSerieMetOpenAangifte{true, true},
                                         TSerieMetOpenAangifte{false, false}, TSerieMetOpenAangifte{false, true}),
                         [](const testing::TestParamInfo<TSerieMetOpenAangifte>& I) {
                             return std::string(I.param.Mee ? "AmongTheRows" : "NotAmongTheRows") +
                                    (I.param.Focus ? "FocusInACell" : "");
                         });

TEST_F(BestandsvensterTest, WithoutItsDialogSeriesPrintSaysItIsNotAvailable) {
    ZetDitJaar("IB2020");
    SchrijfAangifte("IB2020", "a", "Aa");
    StartZel();
    TBestandsvensterHooks Hooks = BestandsvensterHooks();
    Hooks.SerieAfdrukDialoog = nullptr;
    RegistreerBestandsvensterHooks(Hooks);
    InVenster(3, [&](TfrmFile& F) {
        F.SelecteerRijen(0, 0);
        Meldingen.clear();
        F.sbAfdrukken->click();
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, "Serie afdrukken is nog niet beschikbaar.");
    });
}

// The program's own series-print dialog: "Annuleren" prints nothing and opens no return.
TEST_F(BestandsvensterTest, SeriesPrintAsksItsChoicesInItsDialog) {
    ZetDitJaar("IB2020");
    SchrijfAangifte("IB2020", "a", "Aa");
    StartZel();
    AnsiString Titel;
    BijModaal([&](QWidget* M) {
        auto* D = dynamic_cast<TdlgSerieAfdruk*>(M);
        if (!D) return false;
        QTimer::singleShot(0, D, [&, D] {
            Titel = vq::ansi(D->windowTitle());
            D->bbAnnuleren->click();
        });
        return true;
    });
    InVenster(3, [&](TfrmFile& F) {
        F.SelecteerRijen(0, 0);
        Meldingen.clear();
        F.sbAfdrukken->click();
        EXPECT_TRUE(Meldingen.empty());
    });
    EXPECT_EQ(Titel, "Afdrukken van");
    EXPECT_FALSE(SerieAfdrukBezig);
    EXPECT_EQ(Inhoud("IB2020"), (std::vector<std::string>{"a.A21a"}));
}

TEST_F(BestandsvensterTest, HeaderClicksSortAndEscapeClosesWithItsOwnResult) {
    ZetDitJaar("IB2020");
    // File names against surnames: b Aa, a Zee, c Zee.
    SchrijfAangifte("IB2020", "b", "Aa");
    SchrijfAangifte("IB2020", "a", "Zee");
    SchrijfAangifte("IB2020", "c", "Zee");
    StartZel();
    int Resultaat = -1;
    InVenster(0, [&](TfrmFile& F) {
        ASSERT_EQ(Rijen(F), (std::vector<AnsiString>{"a", "b", "c"}));
        QHeaderView* Kop = F.sgLijstOverzicht->horizontalHeader();
        Kop->sectionClicked(1);
        EXPECT_EQ(F.Overzicht.Sleutel, 4);  // "Achteraan": the surname
        EXPECT_EQ(Rijen(F), (std::vector<AnsiString>{"b", "a", "c"}));
        Kop->sectionClicked(1);
        // The same key again: descending, the equal surnames as the passes leave them (a and b change places,
        // then b and c).
        EXPECT_EQ(F.Overzicht.Richting, 1);
        EXPECT_EQ(Rijen(F), (std::vector<AnsiString>{"a", "c", "b"}));
        Kop->sectionClicked(0);
        EXPECT_EQ(F.Overzicht.Richting, 0);
        EXPECT_EQ(Rijen(F), (std::vector<AnsiString>{"a", "b", "c"}));
        F.rbVooraan->click();
        EXPECT_EQ(F.Overzicht.Sleutel, 3);
        QTest::keyClick(F.sgLijstOverzicht, Qt::Key_Escape);
        Resultaat = F.modalResult();
    });
    EXPECT_EQ(Resultaat, vq::mr::Cancel);
}

namespace {

// The conversion window's stand-in: records what it converts and answers with the overwrite state given.
class TNepConversie : public TConversieVenster {
public:
    TNepConversie(std::vector<AnsiString>& Gedaan, bool Start, int StopNa) : gedaan_(Gedaan), start_(Start), stopNa_(StopNa) {}
    bool Toon(QWidget*) override { return start_; }
    AnsiString ConverteerAangifte(const AnsiString& Van, const AnsiString&, int& Overschrijven, int Soort,
                                  const AnsiString& Bestand) override {
        EXPECT_EQ(Soort, 0);
        EXPECT_FALSE(Van.empty());
        gedaan_.push_back(Bestand);
        if (static_cast<int>(gedaan_.size()) == stopNa_) Overschrijven = 1;
        return ConversieGelukt;
    }

private:
    std::vector<AnsiString>& gedaan_;
    bool start_;
    int stopNa_;
};

}  // namespace

TEST_F(BestandsvensterTest, BulkConversionPassesTheNamesAsOnDisk) {
    ZetDitJaar("IB2020");
    for (const char* N : {"Jansen.A20a", "Pietersen.a20a", "Vos.A20A"})
        Schrijf(root / "IB2019" / N, beheertest::KopBytes({"X", "1", "", "0", "", ""}));
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / "IB2020") + "\r\nDir_ZelVrgJaar=" +
                  pad(root / "IB2019") + "\r\n");
    StartZel();
    std::vector<AnsiString> Gedaan;
    TBestandsvensterHooks Hooks = BestandsvensterHooks();
    Hooks.MaakConversieVenster = [&] { return std::make_unique<TNepConversie>(Gedaan, true, 2); };
    RegistreerBestandsvensterHooks(Hooks);
    Resultaten.clear();
    InVenster(1, [&](TfrmFile& F) {
        ASSERT_EQ(Rijen(F), (std::vector<AnsiString>{"jansen", "pietersen", "vos"}));
        // Double-clicking a row converts nothing in this mode.
        F.SelecteerRijen(0, 0);
        F.sgLijstOverzichtDblClick();
        EXPECT_EQ(F.modalResult(), 0);
        F.SelecteerRijen(0, 2);
        F.sbConverteer->click();
    });
    // Overwrite state 1 after the second ends the run.
    EXPECT_EQ(Gedaan, (std::vector<AnsiString>{"Jansen", "Pietersen"}));
    // The result list: a name and a result per return under the heads "Naam" and "Resultaat", printed and
    // copied with the names lined up (the widest, "pietersen", and two spaces).
    ASSERT_EQ(Resultaten.size(), 1u);
    EXPECT_EQ(Resultaten[0].first, "Resultaten conversie");
    EXPECT_EQ(Resultaten[0].second, (std::vector<AnsiString>{"Naam       Resultaat", "jansen     geconverteerd",
                                                             "pietersen  geconverteerd"}));
    EXPECT_FALSE(Zel->Onbewaakt);
    EXPECT_FALSE(Zel->SerieBezig);
}

TEST_F(BestandsvensterTest, ConversionWithoutItsWindowOrSelection) {
    ZetDitJaar("IB2020");
    Schrijf(root / "IB2019" / "Jansen.A20a", beheertest::KopBytes({"X", "1", "", "0", "", ""}));
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / "IB2020") + "\r\nDir_ZelVrgJaar=" +
                  pad(root / "IB2019") + "\r\n");
    StartZel();
    // Without the conversion window registered.
    TBestandsvensterHooks Hooks = BestandsvensterHooks();
    Hooks.MaakConversieVenster = nullptr;
    RegistreerBestandsvensterHooks(Hooks);
    InVenster(1, [&](TfrmFile& F) {
        F.SelecteerRijen(0, 0);
        Meldingen.clear();
        F.sbConverteer->click();
        F.sbUitschakelen->click();
        F.sbConverteer->click();
        ASSERT_EQ(Meldingen.size(), 2u);
        EXPECT_EQ(Meldingen[0].Tekst, "Converteren is nog niet beschikbaar.");
        EXPECT_EQ(Meldingen[1].Tekst, "Er zijn geen converteerbare aangiften geselecteerd");
    });
}

TEST_F(BestandsvensterTest, SeriesPrintStopsAfterTheRow) {
    ZetDitJaar("IB2020");
    SchrijfAangifte("IB2020", "a", "Aa");
    SchrijfAangifte("IB2020", "b", "Bee");
    StartZel();
    Zel->Afdrukwijze = 1;
    TBestandsvensterHooks Hooks = BestandsvensterHooks();
    Hooks.SerieAfdrukDialoog = [&](QWidget*, TSerieAfdrukKeuze& K) {
        K.Onderdelen = {5};
        return true;
    };
    TfrmFile* Venster = nullptr;
    std::vector<AnsiString> Geopend;
    Hooks.SetHuidigePersoon = [&](std::uint8_t) {
        Geopend.push_back(HuidigBestand);
        // "Stop" during the first row ends the run after it.
        Venster->bbStop->click();
    };
    RegistreerBestandsvensterHooks(Hooks);
    InVenster(3, [&](TfrmFile& F) {
        Venster = &F;
        F.SelecteerRijen(0, 1);
        F.sbAfdrukken->click();
        EXPECT_TRUE(F.bbStop->isHidden());
        EXPECT_FALSE(F.Stoppen);
    });
    EXPECT_EQ(Geopend, std::vector<AnsiString>{pad(root / "IB2020" / "a")});
    EXPECT_FALSE(fs::exists(root / "IB2020" / "a.A21$"));
}

TEST_F(BestandsvensterTest, SeriesPrintPrintsTheFilersAndThenThePartnersRow) {
    ZetDitJaar("IB2020");
    // A return with a partner: the list's series mode gives it a row per person.
    InitAangifteGegevens();
    WisAangifteGegevens();
    PersoonsTekst(0, 10021) = "Aa";
    PersoonsTekst(1, 10021) = "Bee";
    PartnerAanwezig = 1;
    SchrijfAangifteBestand(pad(root / "IB2020" / "a") + ".A21a");
    WisAangifteGegevens();
    PartnerAanwezig = 0;
    StartZel();
    Zel->Afdrukwijze = 1;
    TBestandsvensterHooks Hooks = BestandsvensterHooks();
    Hooks.SerieAfdrukDialoog = [&](QWidget*, TSerieAfdrukKeuze& K) {
        K.Onderdelen = {5};
        return true;
    };
    std::vector<int> Personen;
    Hooks.SetHuidigePersoon = [&](std::uint8_t P) { Personen.push_back(P); };
    RegistreerBestandsvensterHooks(Hooks);
    InVenster(3, [&](TfrmFile& F) {
        ASSERT_EQ(Rijen(F), (std::vector<AnsiString>{"a", "a"}));
        EXPECT_EQ(F.Overzicht.Lijst.GetdataList(1).Opmerking, "Echtgenoot");
        F.Allesselecteren1->trigger();
        F.sbAfdrukken->click();
    });
    EXPECT_EQ(Personen, (std::vector<int>{0, 1}));
    EXPECT_FALSE(fs::exists(root / "IB2020" / "a.A21$"));
}

}  // namespace
