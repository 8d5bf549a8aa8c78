// The main form's entry screens: registration and names, the switch with its step errors and its OK/Abort
// error, next and previous screen, the page of the active screen, the screens' place in the window, the
// header's tabs, and the reading and writing of the screens' parts.
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "foundation/JaarCodes.h"
#include "foundation/ui/VitControlBoom.h"
#include "framework/KolSGrid32.h"
#include "framework/VitEtiket.h"
#include "framework/VitLabel.h"
#include "framework/tests/SchermHulp.h"
#include "platform/qt/Application.h"

namespace {

// The year codes of the screens' captions take the years the program's fiscal data give at start-up.
struct Schermen : SchermTest {
    void SetUp() override {
        SchermTest::SetUp();
        ZetJaarTekstenBron([] { return TJaarTeksten{"2020", "2021", "2019", "2022"}; });
    }
    void TearDown() override {
        ZetJaarTekstenBron({});
        SchermTest::TearDown();
    }
};

// ---- registration and creation

TEST_F(Schermen, NamesReadUnderscoresAsBlanksAndLookupsIgnoreCase) {
    TTestHoofdForm& H = StartSchermen();
    ASSERT_EQ(H.SubFormRegister.count(), 3);
    EXPECT_EQ(H.SubFormRegister[0], "Mijn Scherm");
    EXPECT_EQ(H.SubForms[2], "Open Fout");
    EXPECT_EQ(Boek().objectName(), "Mijn_Scherm");
    EXPECT_EQ(Boek().GeefNaam(), "Mijn Scherm");
    EXPECT_EQ(H.ZoekSubForm("mijn SCHERM"), &Boek());
    EXPECT_EQ(H.ZoekSubForm("Mijn_Scherm"), nullptr);  // the registered name has blanks
    EXPECT_EQ(H.ZoekSubForm("Onbekend"), nullptr);
    for (Int32 I = 0; I < 3; ++I) EXPECT_EQ(H.GeefSubForm(I)->SubFormNr, I);
    // The header's tabs: every created screen, in creation order; a disabled one with "#".
    EXPECT_EQ(Kop->Tabs.toVector(), (std::vector<AnsiString>{"Mijn Scherm", "Los", "Open Fout"}));
    EXPECT_EQ(H.Header, Kop);
    Los().setEnabled(false);
    H.CreateTabSet();
    EXPECT_EQ(Kop->Tabs[1], "#Los");
}

TEST_F(Schermen, APageNameOfUnderscoresOnlyGetsNoContentsRecordAndNoCrash) {
    class Streepjes : public TProefScherm {
    public:
        explicit Streepjes(QWidget* O) : TProefScherm(O) {
            auto* Boek = vq::create<TVitNb>(this, this);
            Boek->VoegPaginaToe("Eerste");
            Boek->VoegPaginaToe("___");
        }
    };
    TTestHoofdForm& H = StartSchermen({}, {{"Streep", SchermKlasse<Streepjes>()}});
    TVitSubForm& S = *H.GeefSubForm(0);
    EXPECT_EQ(S.PaginaAantal(), 2);
    EXPECT_EQ(S.TocLijst.Count(), 2);  // the screen and "Eerste"
    EXPECT_TRUE(H.ActiveerSubForm("Streep", "___", 0));
    EXPECT_EQ(S.HuidigePagina, 1);
    EXPECT_TRUE(Spoor("TocNr (2) niet gevonden"));
    EXPECT_TRUE(Meldingen.empty());
}

// A page whose controls are made when it is first shown: nothing of it exists before, it is made once, and
// its controls get what the screen's other controls got (year codes, read-only state) and show.
TEST_F(Schermen, APageMadeWhenFirstShownGetsWhatTheScreensOtherControlsGotAndShows) {
    class Laat : public TProefScherm {
    public:
        int Gebouwd = 0;
        explicit Laat(QWidget* O) : TProefScherm(O) {
            auto* Boek = vq::create<TVitNb>(this, this);
            QWidget* Eerste = Boek->VoegPaginaToe("Eerste");
            auto* Kop = vq::create<TNewLabel>(this, Eerste);
            Kop->setObjectName("KopEerste");
            Kop->SetCaption("Jaar ####");
            vq::create<TKolomGrid>(this, Eerste)->setObjectName("GridEerste");
            QWidget* Tweede = Boek->VoegScrollPaginaToe("Tweede");
            Boek->ZetPaginaBouwer(1, [this, Tweede] {
                ++Gebouwd;
                auto* Laat = vq::create<TNewLabel>(this, Tweede);
                Laat->setObjectName("KopTweede");
                Laat->SetCaption("Jaar ####");
                vq::create<TKolomGrid>(this, Tweede)->setObjectName("GridTweede");
            });
        }
    };
    TTestHoofdForm& H = StartSchermen({}, {{"Laat", SchermKlasse<Laat>()}});
    auto& S = dynamic_cast<Laat&>(*H.GeefSubForm(0));
    EXPECT_EQ(S.Gebouwd, 0);
    EXPECT_EQ(S.findChild<TKolomGrid*>("GridTweede"), nullptr);
    EXPECT_EQ(S.PaginaAantal(), 2);
    S.ZetAlleenLezen(true);
    ASSERT_TRUE(H.ActiveerSubForm("Laat", "Tweede", 1));
    EXPECT_EQ(S.Gebouwd, 1);
    auto* Grid = S.findChild<TKolomGrid*>("GridTweede");
    ASSERT_NE(Grid, nullptr);
    EXPECT_TRUE(Grid->isVisible());
    EXPECT_TRUE(Grid->AlleenLezen());
    EXPECT_TRUE(S.findChild<TKolomGrid*>("GridEerste")->AlleenLezen());
    const AnsiString Jaar = S.findChild<TNewLabel*>("KopEerste")->Caption();
    EXPECT_EQ(Jaar.find('#'), AnsiString::npos) << Jaar;
    EXPECT_EQ(S.findChild<TNewLabel*>("KopTweede")->Caption(), Jaar);
    // Shown again: made once.
    ASSERT_TRUE(H.ActiveerSubForm("Laat", "Eerste", 0));
    ASSERT_TRUE(H.ActiveerSubForm("Laat", "Tweede", 1));
    EXPECT_EQ(S.Gebouwd, 1);
    // Back to editable: the late page's grid follows the screen.
    S.ZetAlleenLezen(false);
    EXPECT_FALSE(Grid->AlleenLezen());
}

// A screen whose pages are made together when it is first used: nothing exists before, one ask makes every
// page once, each page gets the screen's state, and the page in view shows its controls.
TEST_F(Schermen, AScreenMadeWholeWhenFirstUsedMakesEveryPageOnceWithTheScreensState) {
    class Boek : public TProefScherm {
    public:
        int Gebouwd = 0;
        explicit Boek(QWidget* O) : TProefScherm(O) {
            auto* Nb = vq::create<TVitNb>(this, this);
            QWidget* Eerste = Nb->VoegPaginaToe("Eerste");
            QWidget* Tweede = Nb->VoegScrollPaginaToe("Tweede");
            Nb->ZetBoekBouwer([this, Eerste, Tweede] {
                ++Gebouwd;
                vq::create<TKolomGrid>(this, Eerste)->setObjectName("GridEerste");
                auto* Kop = vq::create<TNewLabel>(this, Tweede);
                Kop->setObjectName("KopTweede");
                Kop->SetCaption("Jaar ####");
                vq::create<TKolomGrid>(this, Tweede)->setObjectName("GridTweede");
            });
        }
    };
    TTestHoofdForm& H = StartSchermen({}, {{"Boek", SchermKlasse<Boek>()}});
    auto& S = dynamic_cast<Boek&>(*H.GeefSubForm(0));
    ASSERT_NE(S.PaginaBoek, nullptr);
    EXPECT_EQ(S.PaginaAantal(), 2);
    // The start showed the first page: the screen was used, so made, once.
    EXPECT_EQ(S.Gebouwd, 1);
    for (Int32 P = 0; P < 2; ++P) EXPECT_TRUE(S.PaginaBoek->PaginaGebouwd(P)) << P;
    auto* GridEerste = S.findChild<TKolomGrid*>("GridEerste");
    ASSERT_NE(GridEerste, nullptr);
    EXPECT_TRUE(GridEerste->isVisible());
    EXPECT_EQ(S.findChild<TNewLabel*>("KopTweede")->Caption().find('#'), AnsiString::npos);
    S.ZetAlleenLezen(true);
    ASSERT_TRUE(H.ActiveerSubForm("Boek", "Tweede", 1));
    EXPECT_EQ(S.Gebouwd, 1);
    EXPECT_TRUE(S.findChild<TKolomGrid*>("GridTweede")->isVisible());
    EXPECT_TRUE(S.findChild<TKolomGrid*>("GridTweede")->AlleenLezen());
}

// Before any page is asked for nothing is made; the first ask, for any page, makes them all.
TEST(LaatGebouwdBoek, NothingIsMadeBeforeAPageIsAskedForAndOneAskMakesEveryPage) {
    QWidget Venster;
    auto* Boek = new TVitNb(&Venster);
    QWidget* Eerste = Boek->VoegPaginaToe("Eerste");
    Boek->VoegPaginaToe("Tweede");
    int Gebouwd = 0;
    QLineEdit* Veld = nullptr;
    Boek->ZetBoekBouwer([&] {
        ++Gebouwd;
        Veld = new QLineEdit(Eerste);
    });
    Venster.show();
    vq::processMessages();
    EXPECT_EQ(Gebouwd, 0);
    EXPECT_FALSE(Boek->PaginaGebouwd(0));
    EXPECT_FALSE(Boek->PaginaGebouwd(1));
    // Asked for the second page while the first is in view: the first page's controls show all the same.
    EXPECT_EQ(Boek->ZorgVoorPagina(1), Boek->widget(1));
    EXPECT_EQ(Gebouwd, 1);
    EXPECT_TRUE(Boek->PaginaGebouwd(0));
    ASSERT_NE(Veld, nullptr);
    EXPECT_TRUE(Veld->isVisible());
    Boek->ZorgVoorPagina(0);
    Boek->BouwAllePaginas();
    EXPECT_EQ(Gebouwd, 1);
}

TEST_F(Schermen, TheStartShowsTheFirstScreenDockedInTheContainer) {
    TTestHoofdForm& H = StartSchermen();
    EXPECT_EQ(H.HuidigeSubForm, &Boek());
    EXPECT_EQ(H.HuidigePagina(), 0);
    EXPECT_TRUE(Boek().isVisible());
    EXPECT_FALSE(Los().isVisible());
    EXPECT_FALSE(Fout().isVisible());
    EXPECT_EQ(Boek().Houder, H.Scherm);
    EXPECT_EQ(Boek().geometry(), QRect(QPoint(0, 0), H.Scherm->size()));
    EXPECT_EQ(Kop->ActiveTab, "Mijn Scherm");
    EXPECT_EQ(Kop->Kruimelpad(), "\\Mijn Scherm\\Algemeen");
    EXPECT_EQ(H.GeefFormulierParent(), H.Scherm);
    EXPECT_EQ(Boek().Starts, 1);
    EXPECT_EQ(H.Berekend, 0);  // nothing was active before: no recalculation
    EXPECT_EQ(HuidigForm, &H);  // the screen's bindings belong to the main form
}

TEST_F(Schermen, EveryScreenKeepsTheContainersRectangle) {
    TTestHoofdForm& H = StartSchermen();
    H.Scherm->setGeometry(200, 10, 650, 600);
    H.resize(880, 660);
    vq::processMessages();
    for (Int32 I = 0; I < 3; ++I) EXPECT_EQ(H.GeefSubForm(I)->geometry(), QRect(0, 0, 650, 600)) << I;
}

TEST_F(Schermen, WithoutScreensTheFirstScreenIsNothing) {
    TTestHoofdForm& H = Start();
    H.ToonEersteSubForm();
    EXPECT_EQ(H.HuidigeSubForm, nullptr);
    EXPECT_EQ(H.HuidigePagina(), -1);
    EXPECT_EQ(H.GeefFormulierParent(), &H);
    H.VolgendeSubForm();
    H.VorigeSubForm();
    H.ZetPagina(3);
    EXPECT_FALSE(H.KanNaarVolgende());
    EXPECT_FALSE(H.KanNaarVorige());
    EXPECT_TRUE(Meldingen.empty());
}

// ---- the switch

TEST_F(Schermen, ASwitchLeavesTheOldScreenRecalculatesAndStartsTheNew) {
    TTestHoofdForm& H = StartSchermen();
    EXPECT_TRUE(H.ActiveerSubForm("Los", "", -1));
    EXPECT_EQ(H.HuidigeSubForm, &Los());
    EXPECT_EQ(Boek().Verlaten, 1);
    EXPECT_EQ(H.Berekend, 1);
    EXPECT_FALSE(Boek().isVisible());
    EXPECT_TRUE(Los().isVisible());
    EXPECT_EQ(Kop->ActiveTab, "Los");
    EXPECT_EQ(Kop->Kruimelpad(), "\\Los\\Los");
    // To the active screen itself: started again, not left and no recalculation.
    EXPECT_TRUE(H.ActiveerSubForm("los", "", -1));
    EXPECT_EQ(Los().Verlaten, 0);
    EXPECT_EQ(H.Berekend, 1);
    EXPECT_EQ(Los().Starts, 2);
}

TEST_F(Schermen, APageThatMayNotBeLeftStopsTheSwitch) {
    TTestHoofdForm& H = StartSchermen();
    Boek().Weiger = true;
    EXPECT_FALSE(H.ActiveerSubForm("Los", "", -1));
    EXPECT_EQ(H.HuidigeSubForm, &Boek());
    EXPECT_EQ(Boek().Geweigerd, 1);
    EXPECT_EQ(Boek().Verlaten, 0);
    EXPECT_EQ(H.Berekend, 0);
    EXPECT_EQ(Los().Starts, 0);
    EXPECT_EQ(Boek().UpdateStatus, 0);
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Schermen, AnErrorOfALeaveOrRecalculationStepIsShownWithItsPrefixAndTheSwitchCompletes) {
    struct Geval {
        const char* Stap;
        const char* Melding;
    };
    for (const Geval& G : {Geval{"Verlaatsubform", "Verlaatsubform: weg kapot"}, Geval{"Calchoofdform", "Calchoofdform: reken kapot"}}) {
        TTestHoofdForm& H = StartSchermen();
        if (std::string(G.Stap) == "Verlaatsubform") Boek().BijVerlaten = [] { throw EVitFouten("weg kapot"); };
        else H.BijCalchoofdform = [] { throw EVitFouten("reken kapot"); };
        EXPECT_TRUE(H.ActiveerSubForm("Los", "", -1)) << G.Stap;
        ASSERT_EQ(Meldingen.size(), 1u) << G.Stap;
        EXPECT_EQ(Meldingen[0].Tekst, G.Melding);
        EXPECT_EQ(Meldingen[0].Soort, mtError);
        EXPECT_EQ(H.HuidigeSubForm, &Los());
        EXPECT_TRUE(Los().isVisible());
        EXPECT_EQ(H.Berekend, 1);  // the recalculation ran after a failed leave too
        Meldingen.clear();
        Stop();
    }
}

TEST_F(Schermen, AStartThatRaisesIsShownWithItsPrefix) {
    TTestHoofdForm& H = StartSchermen();
    Los().BijStart = [] { throw EVitFouten("start kapot"); };
    EXPECT_TRUE(H.ActiveerSubForm("Los", "", -1));
    EXPECT_TRUE(Getoond("StartSubForm: start kapot"));
    EXPECT_EQ(H.HuidigeSubForm, &Los());
}

TEST_F(Schermen, AnUnknownScreenOffersOkForTheFirstScreenAndAbortForNothing) {
    struct Geval {
        Int32 Knop;
        bool EersteGetoond;
    };
    for (const Geval& G : {Geval{mrOk, true}, Geval{mrAbort, false}}) {
        TTestHoofdForm& H = StartSchermen();
        ASSERT_TRUE(H.ActiveerSubForm("Los", "", -1));
        Antwoorden = {G.Knop};
        EXPECT_FALSE(H.ActiveerSubForm("Onbekend", "", -1));
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, "Fout bij aktiveren subform:\r\rSubform is niet aanwezig: Onbekend");
        EXPECT_EQ(Meldingen[0].Soort, mtError);
        EXPECT_EQ(Meldingen[0].Knoppen, mbOK | mbAbort);
        EXPECT_EQ(H.HuidigeSubForm, G.EersteGetoond ? static_cast<TVitSubForm*>(&Boek()) : &Los()) << G.Knop;
        Meldingen.clear();
        Stop();
    }
}

TEST_F(Schermen, TheTargetPageByNameOrNumber) {
    struct Geval {
        const char* PaginaNaam;
        Int32 Getal;
        Int32 Pagina;
        Int32 Kenmerk;
    };
    const Geval Gevallen[] = {
        {"Pagina_2", 42, 1, 42},      // by name: the number is the screen's mark
        {"pagina_2", 5, 1, 5},        // names compare without regard to case
        {"Bestaat niet", 9, 0, 9},    // an unknown name: the first valid page
        {"", 3, 3, 9},                // by number: the mark is kept
        {"", 2, 0, 9},                // a hidden page: the first valid one
        {"", 2147483647, 3, 9},       // the last valid page
        {"", -1, 0, 9},               // the first valid page
    };
    TTestHoofdForm& H = StartSchermen();
    for (const Geval& G : Gevallen) {
        ASSERT_TRUE(H.ActiveerSubForm("Los", "", -1));
        EXPECT_TRUE(H.ActiveerSubForm("Mijn Scherm", G.PaginaNaam, G.Getal)) << G.PaginaNaam << G.Getal;
        EXPECT_EQ(Boek().HuidigePagina, G.Pagina) << G.PaginaNaam << G.Getal;
        EXPECT_EQ(Boek().GeefActivatieWaarde(), G.Kenmerk) << G.PaginaNaam << G.Getal;
        EXPECT_EQ(Boek().Boek->currentIndex(), G.Pagina);
    }
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Schermen, AScreenThatRefusesEveryPageIsNeverStarted) {
    TTestHoofdForm& H = StartSchermen();
    Los().GeenEnkelePagina = true;
    EXPECT_EQ(Los().GeldigePagina(-1), -1);
    EXPECT_EQ(Los().GeldigePagina(2147483647), -1);
    EXPECT_FALSE(H.ActiveerSubForm("Los", "", -1));
    EXPECT_EQ(Los().Starts, 0);
    EXPECT_EQ(H.HuidigeSubForm, &Boek());
    EXPECT_EQ(Boek().Verlaten, 0);
    EXPECT_TRUE(Meldingen.empty());
}

// ---- next and previous

TEST_F(Schermen, NextAndPreviousScreenWrapAround) {
    TTestHoofdForm& H = StartSchermen();
    struct Stap {
        bool Volgende;
        const TVitSubForm* Scherm;
        Int32 Pagina;
    };
    const Stap Stappen[] = {
        {true, &Los(), 0},
        {true, &Fout(), 0},
        {true, &Boek(), 0},   // from the last: the first, at its first valid page
        {false, &Fout(), 0},  // from the first: the last
        {false, &Los(), 0},
        {false, &Boek(), 3},  // at its last valid page
    };
    for (const Stap& S : Stappen) {
        S.Volgende ? H.VolgendeSubForm() : H.VorigeSubForm();
        EXPECT_EQ(H.HuidigeSubForm, S.Scherm) << S.Scherm->objectName().toStdString();
        EXPECT_EQ(H.HuidigePagina(), S.Pagina);
    }
}

TEST_F(Schermen, WhetherThereIsANextOrPreviousScreenOrPage) {
    TTestHoofdForm& H = StartSchermen();
    struct Geval {
        const char* Scherm;
        Int32 Pagina;
        bool Volgende, Vorige, KanVolgende, KanVorige;
    };
    const Geval Gevallen[] = {
        {"Mijn Scherm", 0, true, false, true, false},
        {"Mijn Scherm", 3, true, false, true, true},  // a valid page lies before it
        {"Los", 0, true, true, true, true},
        {"Open Fout", 0, false, true, false, true},
    };
    for (const Geval& G : Gevallen) {
        ASSERT_TRUE(H.ActiveerSubForm(G.Scherm, "", G.Pagina));
        EXPECT_EQ(H.HeeftVolgendeSubForm(), G.Volgende) << G.Scherm << G.Pagina;
        EXPECT_EQ(H.HeeftVorigeSubForm(), G.Vorige) << G.Scherm << G.Pagina;
        EXPECT_EQ(H.KanNaarVolgende(), G.KanVolgende) << G.Scherm << G.Pagina;
        EXPECT_EQ(H.KanNaarVorige(), G.KanVorige) << G.Scherm << G.Pagina;
    }
}

// ---- the page of the active screen

TEST_F(Schermen, ZetPaginaShowsAValidPageAndIgnoresOthers) {
    TTestHoofdForm& H = StartSchermen();
    struct Geval {
        Int32 Gevraagd;
        Int32 Pagina;
    };
    const Geval Gevallen[] = {{3, 3}, {-5, 3}, {2147483646, 3}, {2, 3}, {1, 1}, {4, 1}};
    for (const Geval& G : Gevallen) {
        H.ZetPagina(G.Gevraagd);
        EXPECT_EQ(H.HuidigePagina(), G.Pagina) << G.Gevraagd;
        EXPECT_EQ(Boek().UpdateStatus, 0) << G.Gevraagd;
        EXPECT_EQ(H.WachtendePagina, -1);
    }
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Schermen, ZetPaginaWaitsWhileADialogOfTheRunnerIsUp) {
    TTestHoofdForm& H = StartSchermen();
    auto Dialoog = CreeerForm<TVitDlgForm>();
    H.HuidigeDialoog = Dialoog.get();
    H.ZetPagina(3);
    EXPECT_EQ(H.WachtendePagina, 3);
    EXPECT_EQ(H.HuidigePagina(), 0);
    H.HuidigeDialoog = nullptr;
}

TEST_F(Schermen, AStartAtAnInvalidPageRaisesTheScreensError) {
    StartSchermen();
    try {
        Boek().StartSubForm(2);
        FAIL();
    } catch (const EOngeldigePagina& E) {
        EXPECT_STREQ(E.what(), "Kon SubForm niet starten.. geen geldige pagina (PagNr = 2) gevonden");
    }
}

// ---- reading and writing the screens' parts

TEST_F(Schermen, ScreensWriteAndReadTheirPartsInCreationOrderAndAReadOnlyScreenIsNotWritten) {
    TTestHoofdForm& H = StartSchermen();
    TSchermStroom Stroom;
    SchermStroom = &Stroom;
    Boek().Waarde = 1;
    Los().Waarde = 2;
    Fout().Waarde = 3;
    H.SchrijfSubForms();
    Boek().Waarde = Los().Waarde = Fout().Waarde = 0;
    Stroom.BeginRead();
    H.LeesSubForms();
    EXPECT_EQ(SchermVolgorde, (std::vector<std::string>{"schrijf Mijn Scherm", "schrijf Los", "schrijf Open Fout",
                                                         "lees Mijn Scherm", "lees Los", "lees Open Fout"}));
    EXPECT_EQ(Boek().Waarde, 1);
    EXPECT_EQ(Los().Waarde, 2);
    EXPECT_EQ(Fout().Waarde, 3);
    // A read-only screen keeps its part out of the save.
    Stroom.Clear();
    SchermVolgorde.clear();
    Los().ZetAlleenLezen(true);
    H.SchrijfSubForms();
    EXPECT_EQ(SchermVolgorde, (std::vector<std::string>{"schrijf Mijn Scherm", "schrijf Open Fout"}));
    Stroom.BeginRead();
    AnsiString Naam;
    Int32 Getal = 0;
    ASSERT_TRUE(Stroom.ReadString(Naam));
    ASSERT_TRUE(Stroom.ReadInteger(Getal));
    ASSERT_TRUE(Stroom.ReadString(Naam));
    EXPECT_EQ(Naam, "Open Fout");
}

TEST_F(Schermen, AnOpenErrorWhileAScreenReadsLeavesNoFileNameAndClearedData) {
    OpenFoutBijLezen = true;
    StartSchermen([](TTestHoofdForm&) { HuidigBestand = "/tmp/klant"; });
    EXPECT_TRUE(HuidigBestand.empty());
    EXPECT_EQ(Fout().Waarde, 0);
    EXPECT_EQ(Fout().Gewist, 2);  // once when docked, once after the failed read
    // The screens created before it read their parts while the name was there.
    EXPECT_EQ(SchermVolgorde, (std::vector<std::string>{"lees Mijn Scherm", "lees Los"}));
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Schermen, AnotherErrorWhileAScreenReadsEndsTheConstruction) {
    AndereFoutBijLezen = true;
    try {
        StartSchermen([](TTestHoofdForm&) { HuidigBestand = "/tmp/klant"; });
        FAIL();
    } catch (const EVitFouten& E) {
        EXPECT_STREQ(E.what(), "Iets anders");
    }
    HuidigBestand.clear();
}

}  // namespace

namespace {

// A page made current by the notebook's own call, already in view, is made there and its controls show.
TEST(LaatGebouwdePagina, APageMadeCurrentDirectlyIsMadeAndItsControlsShow) {
    QWidget Venster;
    auto* Boek = new TVitNb(&Venster);
    Boek->setGeometry(0, 0, 300, 200);
    Boek->VoegPaginaToe("Eerste");
    QWidget* Tweede = Boek->VoegPaginaToe("Tweede");
    QLineEdit* Veld = nullptr;
    Boek->ZetPaginaBouwer(1, [&] { Veld = new QLineEdit(Tweede); });
    Venster.show();
    vq::processMessages();
    EXPECT_FALSE(Boek->PaginaGebouwd(1));
    Boek->setCurrentIndex(1);
    ASSERT_NE(Veld, nullptr);
    EXPECT_TRUE(Boek->PaginaGebouwd(1));
    EXPECT_TRUE(Veld->isVisible());
}

// A page taller than its panel: the fields stand on a surface of their own size, the page scrolls, and the
// cursor moving to a field out of view brings it into view; the walks that replace year codes reach it.
TEST(ScrollPagina, ATallPageScrollsToTheFieldThatGetsTheCursor) {
    QWidget Venster;
    auto* Boek = new TVitNb(&Venster);
    Boek->setGeometry(0, 0, 300, 200);
    QWidget* Vlak = Boek->VoegScrollPaginaToe("Lang");
    ASSERT_NE(Vlak, nullptr);
    EXPECT_EQ(Boek->PaginaNaam(0), "Lang");
    auto* Boven = new QLineEdit(Vlak);
    Boven->setGeometry(10, 10, 100, 20);
    auto* Onder = new QLineEdit(Vlak);
    Onder->setGeometry(10, 600, 100, 20);
    auto* Kop = new TNewLabel(Vlak);
    Kop->SetCaption("Heel #### getrouwd");
    Kop->move(10, 580);
    Boek->PasVlakkenAan();
    EXPECT_EQ(Vlak->minimumHeight(), 632);
    Venster.resize(300, 200);
    Venster.show();
    QApplication::setActiveWindow(&Venster);
    Boven->setFocus();
    vq::processMessages();
    auto* Scroller = Boek->widget(0)->findChild<QScrollArea*>();
    ASSERT_NE(Scroller, nullptr);
    EXPECT_GT(Scroller->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(Scroller->verticalScrollBar()->value(), 0);
    Onder->setFocus();
    vq::processMessages();
    EXPECT_GT(Scroller->verticalScrollBar()->value(), 0);
    const QPoint Plek = Onder->mapTo(Scroller->viewport(), QPoint(0, 0));
    EXPECT_GE(Plek.y(), 0);
    EXPECT_LE(Plek.y() + Onder->height(), Scroller->viewport()->height());
    // The year codes of a caption on the surface are replaced like those on a plain page.
    ZetJaarTekstenBron([] { return TJaarTeksten{"2020", "2021", "2019", "2022"}; });
    VervangJaarCodesInControls(Boek);
    EXPECT_EQ(Kop->Caption(), "Heel 2020 getrouwd");
}

}  // namespace

namespace {

// Captions, label lines and column headers of a page get the years for their year codes.
TEST(Jaarcodes, LabelsLabelLinesAndColumnHeadersGetTheYears) {
    ZetJaarTekstenBron([] { return TJaarTeksten{"2020", "2021", "2019", "2022"}; });
    QWidget Pagina;
    auto* Kop = new TNewLabel(&Pagina);
    Kop->SetCaption("Zorgtoeslag ontvangen over ####");
    auto* Etiket = new TVitEtiket(&Pagina);
    rt::StringList Regels;
    Regels.add("Indicatie ###+");
    Regels.add("zonder code");
    Etiket->SetLines(Regels);
    auto* Grid = new TKolomGrid(&Pagina);
    Grid->ZetKopRegel(0, "Stand 31-12-###-");
    VervangJaarCodesInControls(&Pagina);
    EXPECT_EQ(Kop->Caption(), "Zorgtoeslag ontvangen over 2020");
    ASSERT_EQ(Etiket->Lines().count(), 2);
    EXPECT_EQ(Etiket->Lines()[0], "Indicatie 2021");
    EXPECT_EQ(Etiket->Lines()[1], "zonder code");
    EXPECT_EQ(Grid->Kol(0).KopRegel(), "Stand 31-12-2019");
    ZetJaarTekstenBron({});
}

}  // namespace
