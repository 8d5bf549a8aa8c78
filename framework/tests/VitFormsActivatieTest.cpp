// The main form's background duties on the test main form: the application's activation with the
// automatic open, the autosave and the working time on a fake clock, and the news from a fake reader that
// reports from a thread of its own.
#include <fstream>
#include <iterator>

#include "foundation/LogFile.h"
#include "foundation/VitUtils.h"
#include "framework/tests/AchtergrondHulp.h"

// ---- the activation and the automatic open

TEST_F(Achtergrond, TheOldHandlerRaisesItsMessageAppearsAndTheCheckStillRuns) {
    const AnsiString X = MaakAangifte("data", "x");
    TTestHoofdForm& H = StartAchtergrond();
    // Taken out so that a failing handler can stand in for it during the activation, and moved
    // back afterwards.
    auto Gevonden = std::move(H.OudeOnActivate);
    H.OudeOnActivate = [] { throw EVitFouten("oud kapot"); };
    Parameters({"/s", X + ".A21a"});
    // Moves the fake clock past the ten seconds that must lie between two checks; with less, the
    // activation would open nothing.
    Wacht(11);
    Activeer();
    H.OudeOnActivate = std::move(Gevonden);  // the handler found at construction goes back in force at the end
    EXPECT_TRUE(Getoond("Fout in OldApplicationActivate: \r\noud kapot"));
    EXPECT_EQ(H.Geopend, std::vector<AnsiString>{X});
}

TEST_F(Achtergrond, SlashSWithAFileOpensItAtItsFirstScreenInEitherCase) {
    const AnsiString X = MaakAangifte("data", "x");
    for (const char* Schakelaar : {"/s", "/S", " /s "}) {
        TTestHoofdForm& H = StartAchtergrond();
        // Another screen is made current first, so that ending on screen 0 shows that the open
        // switched to it.
        ASSERT_TRUE(H.ActiveerSubForm("Los", "", 0));
        // Starting and switching screens may have raised this count already, so only the
        // difference is compared.
        const int Eerste = H.EersteSchermGetoond;
        Parameters({Schakelaar, X + ".A21a"});
        Wacht(11);
        Activeer();
        EXPECT_EQ(H.Geopend, std::vector<AnsiString>{X}) << Schakelaar;
        EXPECT_EQ(H.EersteSchermGetoond, Eerste + 1) << Schakelaar;
        EXPECT_EQ(H.HuidigeSubForm, H.GeefSubForm(0)) << Schakelaar;
        EXPECT_EQ(Actief().Geactiveerd, 0) << Schakelaar;  // handled: the screen is not told
        Stop();
        // The current return and the parameters are not part of the form that was stopped; left as
        // they are, they would reach the next round's start.
        HuidigBestand.clear();
        Parameters({});
        omgeving::fs::remove(lokaal());  // the next start is not a crash recovery
    }
}

TEST_F(Achtergrond, TheSwitchNeverMatchesAPathOrAnotherWord) {
    const AnsiString X = MaakAangifte("data", "x");
    TTestHoofdForm& H = StartAchtergrond();
    // The switch must be the whole parameter: neither a path that begins with /s, a longer word, a
    // text that ends in /s, a dash nor an empty list asks for the return.
    for (const std::vector<AnsiString>& P : {std::vector<AnsiString>{"/home/sjaak/x", X}, {"/sjaak", X}, {"x/s", X},
                                              {"-s", X}, {}}) {
        Parameters(P);
        EXPECT_FALSE(H.CheckAutoOpenBestand()) << (P.empty() ? "" : P[0]);
    }
    EXPECT_TRUE(H.Geopend.empty());
    // Without a request the screen is told of the activation.
    Wacht(11);
    ASSERT_TRUE(H.ActiveerSubForm("Los", "", 0));
    // The last round of the loop left the parameters empty, so this activation finds nothing to
    // open and goes on to the screen.
    Activeer();
    EXPECT_EQ(Actief().Geactiveerd, 1);
    // The deactivation reaches the screen, then the handler found at construction.
    int Oud = 0;
    auto Gevonden = std::move(H.OudeOnDeactivate);
    H.OudeOnDeactivate = [&] { ++Oud; };
    // Qt's signal is emitted by hand, so the test does not depend on a window manager taking the
    // focus away.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    H.OudeOnDeactivate = std::move(Gevonden);
    EXPECT_EQ(Actief().Gedeactiveerd, 1);
    EXPECT_EQ(Oud, 1);
}

TEST_F(Achtergrond, TwoActivationsWithinTenSecondsRunTheCheckOnce) {
    const AnsiString X = MaakAangifte("data", "x");
    TTestHoofdForm& H = StartAchtergrond();
    Parameters({"/s", X});
    // Waits in seconds with the total of opens expected after each. 9.9 after the start is too
    // early and 10.1 runs the first check. From there 9.9 is too early again and exactly 10 is
    // enough. The refused activation at 9.9 does not restart the count, or the next one would be
    // refused too.
    const std::vector<std::pair<double, size_t>> Stappen{{9.9, 0}, {0.2, 1}, {9.9, 1}, {0.1, 2}};
    for (auto [Seconden, Geopend] : Stappen) {
        Wacht(Seconden);
        Activeer();
        EXPECT_EQ(H.Geopend.size(), Geopend) << Seconden;
    }
}

TEST_F(Achtergrond, WhileAModalWindowIsOpenTheActivationDoesNothing) {
    const AnsiString X = MaakAangifte("data", "x");
    TTestHoofdForm& H = StartAchtergrond();
    ASSERT_TRUE(H.ActiveerSubForm("Los", "", 0));
    Parameters({"/s", X});
    Wacht(11);
    auto Modaal = std::make_unique<vq::Form>();
    // showModal does not return until the window closes, so the activation has to come from a
    // timer that fires inside its event loop. The same callback then closes the window, without
    // which the test would hang.
    QTimer::singleShot(20, [&] {
        Activeer();
        Modaal->setModalResult(vq::mr::Ok);
    });
    Modaal->showModal();
    EXPECT_TRUE(H.Geopend.empty());
    EXPECT_EQ(Actief().Geactiveerd, 0);
}

TEST_F(Achtergrond, SlashGOnlyBringsTheWindowToTheFront) {
    TTestHoofdForm& H = StartAchtergrond();
    H.showMinimized();
    vq::processMessages();
    // /s names no file here, and /G is given in capitals. The check answers true, handled,
    // although no return is opened.
    Parameters({"/s", "/G"});
    EXPECT_TRUE(H.CheckAutoOpenBestand());
    vq::processMessages();
    EXPECT_TRUE(H.Geopend.empty());
    EXPECT_FALSE(H.isMinimized());
    EXPECT_TRUE(H.isVisible());
}

TEST_F(Achtergrond, ARequestInTheSettingsOpensWithinSixtySecondsAndIsAlwaysRemoved) {
    const AnsiString X = MaakAangifte("data", "x");
    TTestHoofdForm& H = StartAchtergrond();
    // With /s alone the file name is looked for in the settings.
    Parameters({"/s"});
    struct Geval {
        double Leeftijd;
        const char* Tijd;
        bool Opent;
    };
    // The limit itself is too late: 59 seconds opens, 60 does not. The other three replace the
    // moment by a text that is no date, a day that does not exist and an empty text, and each
    // counts as no valid request.
    for (const Geval& G : {Geval{59, nullptr, true}, Geval{60, nullptr, false}, Geval{0, "gisteren", false},
                           Geval{0, "31-02-2026 10:00:00", false}, Geval{0, "", false}}) {
        H.Geopend.clear();
        SchrijfVerzoek(X + ".A21a", G.Leeftijd, "Los", "", G.Tijd);
        EXPECT_EQ(H.CheckAutoOpenBestand(), G.Opent) << G.Leeftijd << " " << (G.Tijd ? G.Tijd : "");
        EXPECT_EQ(H.Geopend.size(), G.Opent ? 1u : 0u) << G.Leeftijd;
        // Checked for the refused requests as well: one that stayed behind would be met again at
        // the next activation.
        EXPECT_TRUE(VerzoekWeg());
        // The request names "Los", the second screen, so the open ends at index 1 and not at the
        // first screen.
        if (G.Opent) { EXPECT_EQ(H.HuidigeSubForm, H.GeefSubForm(1)); }
    }
    // A request that is too old or unreadable is dropped without a word to the user.
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Achtergrond, ARequestForAMissingFileOrAnUnknownScreenGivesTheirMessages) {
    const AnsiString X = MaakAangifte("data", "x");
    TTestHoofdForm& H = StartAchtergrond();
    Parameters({"/s"});
    // One second old, so it is the missing file and not the age that stops this request.
    SchrijfVerzoek(pad(root / "data" / "weg.A21a"), 1);
    EXPECT_FALSE(H.CheckAutoOpenBestand());
    EXPECT_TRUE(Getoond("niet gevonden"));
    Meldingen.clear();
    SchrijfVerzoek(X + ".A21a", 1, "Onbekend scherm");
    EXPECT_TRUE(H.CheckAutoOpenBestand());  // the return is open; only the screen is missing
    EXPECT_EQ(HuidigBestand, X);
    EXPECT_TRUE(Getoond("Subform is niet aanwezig: Onbekend scherm"));
}

// ---- the autosave and the working time

TEST_F(Achtergrond, TheSaveRunsFromThePostedMessageNeverInsideTheTimerEvent) {
    TTestHoofdForm& H = StartAchtergrond();
    HuidigBestand = pad(root / "data" / "x");
    H.SetAutomatischOpslaan(true);
    Gewijzigd = true;
    // Leaves out what the screens noted during the start.
    SchermVolgorde.clear();
    // Runs the timer's handlers directly, before this call returns. Nothing is written yet and the
    // return is still modified, so the handler has only posted its message; processMessages below
    // delivers it.
    QMetaObject::invokeMethod(H.OpslaanTimer, "timeout", Qt::DirectConnection);
    EXPECT_TRUE(SchermVolgorde.empty());
    EXPECT_TRUE(Gewijzigd);
    vq::processMessages();
    // One save writes both screens, in the order in which the form holds them.
    EXPECT_EQ(SchermVolgorde, (std::vector<std::string>{"schrijf Mijn Scherm", "schrijf Los"}));
    EXPECT_FALSE(Gewijzigd);
    EXPECT_TRUE(H.OpslaanTimer->isActive());
}

TEST_F(Achtergrond, NothingIsSavedWhileReadOnlyUnattendedPassingErrorsOnClosingOrUnchanged) {
    TTestHoofdForm& H = StartAchtergrond();
    H.SetAutomatischOpslaan(true);
    struct Geval {
        const char* Naam;
        // Called with true to bring about the state that forbids saving and with false to lift it.
        // For the cases "autosave off" and "unchanged" the flag is turned round, because there the
        // absence of something forbids the save.
        std::function<void(TTestHoofdForm&, bool)> Zet;
    };
    const std::vector<Geval> Gevallen{
        {"read-only", [](TTestHoofdForm& F, bool B) { F.AlleenLezen = B; }},
        {"unattended", [](TTestHoofdForm& F, bool B) { F.Onbewaakt = B; }},
        {"errors passed on", [](TTestHoofdForm& F, bool B) { F.FoutenDoorgeven = B; }},
        {"closing", [](TTestHoofdForm& F, bool B) { F.Afsluiten = B; }},
        {"autosave off", [](TTestHoofdForm& F, bool B) { F.SetAutomatischOpslaan(!B); }},
        {"no return", [&](TTestHoofdForm&, bool B) { HuidigBestand = B ? "" : pad(root / "x"); }},
        {"unchanged", [](TTestHoofdForm&, bool B) { Gewijzigd = !B; }},
    };
    for (const Geval& G : Gevallen) {
        // Each round starts from a named, modified return, so that the one state set by Zet is the
        // only reason not to save. Two of the cases change these very variables.
        HuidigBestand = pad(root / "x");
        Gewijzigd = true;
        G.Zet(H, true);
        SchermVolgorde.clear();
        EXPECT_FALSE(H.AutomatischOpslaan()) << G.Naam;
        EXPECT_TRUE(SchermVolgorde.empty()) << G.Naam;
        G.Zet(H, false);
    }
}

TEST_F(Achtergrond, AfterASaveErrorTheTimerIsAsBefore) {
    TTestHoofdForm& H = StartAchtergrond();
    H.SetAutomatischOpslaan(true);
    HuidigBestand = pad(root / "x");
    // Raised during the save, it stands for a disk that is full.
    H.BijCalchoofdform = [] { throw EVitFouten("schijf vol"); };
    // Both states are tried, since a save that simply restarted or stopped the timer at its end
    // would pass one of them.
    for (bool Aan : {true, false}) {
        Gewijzigd = true;
        if (Aan) H.OpslaanTimer->start();
        else H.OpslaanTimer->stop();
        Meldingen.clear();
        EXPECT_FALSE(H.AutomatischOpslaan());
        EXPECT_EQ(H.OpslaanTimer->isActive(), Aan);
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, "Fout bij het opslaan van " + HuidigBestand + "\n\rschijf vol");
        // Still modified, so the next save tries again instead of taking the changes as stored.
        EXPECT_TRUE(Gewijzigd);
    }
}

// A save whose failure leaves work done for the return undone (the client's approval placed in the sending
// program, which the return file does not hold yet): the 5-minute save says so with its failure, once. The timer
// comes back every 5 minutes, and such a save may never succeed again (a return taken over): every failure is
// logged, none shown again. Once a save succeeds, a new consequence is said again. Plain failures are shown each
// time (above).
TEST_F(Achtergrond, AFailureThatLeavesWorkUndoneIsSaidOnceWithWhatStaysUndone) {
    TTestHoofdForm& H = StartAchtergrond();
    H.SetAutomatischOpslaan(true);
    HuidigBestand = pad(root / "x");
    const AnsiString Gevolg = "Het akkoord van de klant is niet opgeslagen.";
    const AnsiString Fout = "Fout bij het opslaan van " + HuidigBestand + "\n\rschijf vol\r\n\r\n" + Gevolg;
    // Counts how often the consequence stands in the log file. The search goes on one character
    // past each find, and npos ends it; a log that cannot be opened reads as empty and gives 0.
    const auto InLog = [&] {
        std::ifstream In(rt::cp1252::toUtf8(LogBestandsNaam()), std::ios::binary);
        const std::string Log((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        int N = 0;
        for (std::size_t K = Log.find(Gevolg); K != std::string::npos; K = Log.find(Gevolg, K + 1)) ++N;
        return N;
    };
    // The second round repeats the first after a successful save, and must show its message again.
    for (int Ronde = 0; Ronde < 2; ++Ronde) {
        SCOPED_TRACE(Ronde);
        H.BijCalchoofdform = [] { throw EVitFouten("schijf vol"); };
        Gewijzigd = true;
        H.OpslagGevolg = Gevolg;
        // The log keeps the lines of the earlier round, so only the increase is compared.
        const int Eerder = InLog();
        Meldingen.clear();
        // Three failures in a row give one message on the screen but three entries in the log.
        for (int I = 0; I < 3; ++I) EXPECT_FALSE(H.AutomatischOpslaan());
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, Fout);
        EXPECT_EQ(Meldingen[0].Soort, mtError);
        EXPECT_EQ(InLog() - Eerder, 3);
        EXPECT_TRUE(Gewijzigd);
        // Saved at last: what it said is forgotten.
        H.BijCalchoofdform = {};
        EXPECT_TRUE(H.AutomatischOpslaan());
        // The successful save emptied it, which is why each round sets the consequence anew.
        EXPECT_TRUE(H.OpslagGevolg.empty());
        EXPECT_FALSE(Gewijzigd);
    }
}

TEST_F(Achtergrond, TheWorkingTimeCountsPeriodsWithAKeyPressAndNothingAcrossAMonth) {
    TTestHoofdForm& H = StartAchtergrond();
    Int32 Teller = 1000;
    // Points at a local variable, so it is set back to null before the test ends; a later
    // measurement would otherwise write into a variable that is gone.
    GebruiksTeller = &Teller;
    struct Stap {
        const char* Naam;
        double Datum;  // the clock after the step
        bool Toets;
        Int32 Teller;
    };
    const double Dag = rt::encodeDate(2026, 3, 10);
    Nu = Dag + rt::encodeTime(9, 0, 0);
    // Start of the first period. Each tick measures from the tick before it, idle ones included,
    // so the idle hour is not added afterwards: 10:05:00 to 10:10:00.250 gives 300 250 ms, and 301
    // 000 becomes 601 250.
    H.VorigeMeting = Nu;
    const double Maart31 = rt::encodeDate(2026, 3, 31), April1 = rt::encodeDate(2026, 4, 1);
    const std::vector<Stap> Stappen{
        // 5 minutes with a key: 300 000 ms
        {"a period with a key", Dag + rt::encodeTime(9, 5, 0), true, 301000},
        // an hour without keys, then 5 minutes and 250 ms with one: only those
        {"idle", Dag + rt::encodeTime(10, 5, 0), false, 301000},
        {"after idle", Dag + rt::encodeTime(10, 10, 0, 250), true, 601250},
        // from 31 March 23:53 to 1 April 00:03: another month adds nothing
        {"idle to the end of the month", Maart31 + rt::encodeTime(23, 53, 0), false, 601250},
        {"across the month", April1 + rt::encodeTime(0, 3, 0), true, 601250},
        {"in the new month", April1 + rt::encodeTime(0, 8, 0), true, 901250},
        {"a clock set back", April1 + rt::encodeTime(0, 6, 0), true, 901250},
    };
    for (const Stap& S : Stappen) {
        Nu = S.Datum;
        H.ToetsGebruikt = S.Toets;
        // The unchanged return: the tick saves nothing but measures.
        Gewijzigd = false;
        // The measuring is part of handling this message, so it goes on when there is nothing to
        // save.
        vq::postMessage(&H, vq::msg::Autosave);
        vq::processMessages();
        EXPECT_EQ(Teller, S.Teller) << S.Naam;
        // Cleared by each tick, so a key press counts for one period only.
        EXPECT_FALSE(H.ToetsGebruikt) << S.Naam;
    }
    GebruiksTeller = nullptr;
}

TEST_F(Achtergrond, TheSaveQuestionBooksTheWorkingTime) {
    TTestHoofdForm& H = StartAchtergrond();
    Int32 Teller = 0;
    GebruiksTeller = &Teller;
    H.VorigeMeting = Nu;
    Wacht(60);
    H.ToetsGebruikt = true;
    EXPECT_TRUE(H.VraagOpslaan());
    // The 60 seconds since the last measurement in milliseconds, booked by the question itself
    // without waiting for a tick.
    EXPECT_EQ(Teller, 60000);
    GebruiksTeller = nullptr;
}

// ---- the news

TEST_F(Achtergrond, TheReaderReportsFromItsThreadAndTheReportIsHandledOnTheWindowsThread) {
    TTestHoofdForm& H = StartAchtergrond();
    for (bool Direct : {false, true}) {
        Nieuws.Direct = Direct;
        // Each round has a title of its own; with the same one, the second check would pass on
        // what the first round wrote.
        Nieuws.Meldingen = {{Direct ? "Tweede" : "Eerste", 3}};
        Nieuws.Vensters.clear();
        // Read before the fetch starts: the wait below is for one more completion than this, so a
        // quick reader cannot be missed.
        const int Voor = Nieuws.Klaar.load();
        H.ShowRSSProductService(0, false);
        WachtOpNieuws(Voor + 1);
        EXPECT_NE(Nieuws.Werker, std::this_thread::get_id());
        // Written and started on this thread: a timer started elsewhere would not run.
        EXPECT_EQ(Lees("RSS Titel"), Direct ? "Tweede" : "Eerste");
        // The window comes from a timer after the report, so it may not be there yet when the
        // reader is done.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Nieuws.Vensters.empty(); }, 2000)) << Direct;
        EXPECT_EQ(Nieuws.Vensters, std::vector<AnsiString>{"RSS Productservice"}) << Direct;
    }
    // The trace shows that a report did come in on another thread than the window's; title and
    // window came out right in both rounds all the same.
    EXPECT_TRUE(Spoor("TVitHoofdForm.NieuwsOntvangen: niet op de thread van het venster"));
}

TEST_F(Achtergrond, ModesTwoAndThreeShowTheNewsWindowModeZeroNothing) {
    TTestHoofdForm& H = StartAchtergrond();
    struct Geval {
        int Modus;
        std::vector<AnsiString> Vensters;
        AnsiString Titel;
    };
    // Mode 0 comes last on purpose: the title left by mode 3 must still be there, which shows that
    // mode 0 wrote nothing over it.
    for (const Geval& G : {Geval{2, {"RSS Productservice"}, "bericht 2"}, Geval{3, {"RSS Productservice"}, "bericht 3"},
                           Geval{0, {}, "bericht 3"}}) {
        Nieuws.Vensters.clear();
        Nieuws.Meldingen = {{"bericht " + std::to_string(G.Modus), G.Modus}};
        const int Voor = Nieuws.Klaar.load();
        H.ShowRSSProductService(0, false);
        WachtOpNieuws(Voor + 1);
        // Gives the timer time to fire, without which the missing window of mode 0 would mean
        // nothing.
        QTest::qWait(250);
        EXPECT_EQ(Nieuws.Vensters, G.Vensters) << G.Modus;
        EXPECT_EQ(Lees("RSS Titel"), G.Titel) << G.Modus;  // mode 0 writes no title
        EXPECT_FALSE(H.RSSTimer->isActive()) << G.Modus;
    }
}

TEST_F(Achtergrond, ATickWhileAModalWindowIsOpenWaits) {
    TTestHoofdForm& H = StartAchtergrond();
    auto Modaal = std::make_unique<vq::Form>();
    // A value the count cannot have by itself, so the check for 0 fails if the callback never ran.
    size_t TijdensModaal = 99;
    QTimer::singleShot(10, [&] {
        H.NieuwsOntvangen("bericht", 2);
        QTest::qWait(350);  // three ticks and more
        // Counted while the modal window is still open; the news window may come as soon as it
        // closes.
        TijdensModaal = Nieuws.Vensters.size();
        Modaal->setModalResult(vq::mr::Ok);
    });
    Modaal->showModal();
    EXPECT_EQ(TijdensModaal, 0u);
    // The ticks went by without showing anything, and the timer kept running so that the news is
    // not lost.
    EXPECT_TRUE(H.RSSTimer->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Nieuws.Vensters.empty(); }, 2000));
    EXPECT_EQ(Nieuws.Vensters.size(), 1u);
    // It stops once the window has been shown, so the same news does not come back at each tick.
    EXPECT_FALSE(H.RSSTimer->isActive());
}

TEST_F(Achtergrond, AfterNieuwsUitNothingIsFetchedOrShown) {
    TTestHoofdForm& H = StartAchtergrond();
    // Drops what the start itself fetched, so that only downloads asked for after NieuwsUit would
    // be found.
    Nieuws.Downloads.clear();
    H.NieuwsUit();
    H.ShowRSSProductService(0, false);
    H.ShowRSSProductServicePlus(1, true, "ZelWin");
    // A report that was still under way when the news was switched off is dropped as well: no
    // title is written and no window follows.
    H.NieuwsOntvangen("laat", 2);
    QTest::qWait(250);
    EXPECT_TRUE(Nieuws.Downloads.empty());
    EXPECT_TRUE(Nieuws.Vensters.empty());
    EXPECT_EQ(Lees("RSS Titel"), "");
}

TEST_F(Achtergrond, TheStartUpNewsFollowsThePreference) {
    struct Geval {
        int Modus;
        std::vector<std::string> Soorten;
        AnsiString Filter;
    };
    const AnsiString Producten = "ZelWin ####;ZelWin2021;QTR;Korvalin Quatrellon";
    // Mode 0 fetches nothing, mode 1 the product news without a filter, and mode 2 the same news
    // limited to the product list.
    for (const Geval& G : {Geval{0, {}, ""}, Geval{1, {"product"}, ""}, Geval{2, {"product"}, Producten}}) {
        Nieuws.Downloads.clear();
        // Written before the start, because the fetch is made while the program starts and reads
        // the mode and the last title from here.
        SchrijfLokaal("[ZelWin2021Classic]\r\nRSS Productservice mode=" + std::to_string(G.Modus) +
                      "\r\nRSS Titel=Gezien\r\n");
        TTestHoofdForm& H = StartAchtergrond();
        std::vector<std::string> Soorten;
        for (const Download& D : Nieuws.Downloads) Soorten.push_back(D.Soort);
        EXPECT_EQ(Soorten, G.Soorten) << G.Modus;
        if (!Nieuws.Downloads.empty()) {
            EXPECT_EQ(Nieuws.Downloads[0].Product, "ZelWin ####Classic") << G.Modus;
            EXPECT_EQ(Nieuws.Downloads[0].Filter, G.Filter) << G.Modus;
            EXPECT_EQ(Nieuws.Downloads[0].LaatsteTitel, "Gezien") << G.Modus;
        }
        EXPECT_EQ(H.RSSProducten(), Producten);
        WachtOpNieuws(0);
        Stop();
        omgeving::fs::remove(lokaal());
    }
}

TEST_F(Achtergrond, ModeFourTellsOfTheMissingConnectionAndOpensTheFeed) {
    TTestHoofdForm& H = StartAchtergrond();
    NieuwsServer = "nieuws.example";
    H.NieuwsOntvangen("", 4);
    // The message and the feed both follow the report with a delay, so the wait is for the two
    // together.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Getoond("Kan geen verbinding leggen met nieuws.example") && Geopend() == NieuwsFeedAdres; }, 2000));
    NieuwsServer.clear();
    EXPECT_TRUE(Getoond("Kan geen verbinding leggen met nieuws.example tbv de RSS-berichten."));
    EXPECT_EQ(Geopend(), NieuwsFeedAdres);
    // Without a connection there is no news to show, so its window stays away.
    EXPECT_TRUE(Nieuws.Vensters.empty());
}

