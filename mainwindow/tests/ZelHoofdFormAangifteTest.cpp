// The open return: crash recovery, the lock kept while a return stays open, new returns, the placeholder
// screens' rules and the caption.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <regex>

#include "calculation/Herberekening.h"
#include "calculation/Lijfrente.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/tests/MigratieAangiften.h"
#include "calculation/tests/Proefaangiften.h"
#include "calculation/VolgendJaar.h"
#include "mainwindow/SubfrmInd2003.h"
#include "print/capture/AfdrukOpvang.h"
#include "print/tests/AfdrukGolden.h"
#include "sending/Verzendcontrole.h"
#include "sending/qt/MaakVerzending.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/ZelSchermen.h"
#include "print/Rapportageinstellingen.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitDbForms.h"
#include "print/qt/Afdruk.h"
#include "print/qt/DlgVerzendverslag.h"
#include "print/qt/SchermPrtStrList.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Paginakop.h"
#include "print/Uitvoernamen.h"
#include "platform/rt/Process.h"
#include "sending/Verzendinstellingen.h"
#include "mainwindow/tests/SubFrmWinstHulp.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/Process.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/UitstelClient.h"
#include "sending/tests/UitstelTestHulp.h"

namespace fs = std::filesystem;

namespace {

// The deferment register as a test sees it: what was released and unlocked, and whether a release works.
struct TestUitstel : TUitstelClient {
    bool Aan = false;
    int Vrijgaven = 0;
    int Weigeringen = 0;  // releases still to refuse
    int Geclaimd = 0;
    int Losgelaten = 0;
    std::vector<AnsiString> Ontgrendeld;
    bool LinkAan() const override { return Aan; }
    void LaatUitstelRecordsLos() override { ++Losgelaten; }
    bool GeefUitstelRecordsVrij() override {
        ++Vrijgaven;
        if (Weigeringen > 0) {
            --Weigeringen;
            return false;
        }
        return true;
    }
    void OntgrendelUitstelRecord(const AnsiString& Bsn) override { Ontgrendeld.push_back(Bsn); }
    void ClaimUitstelRecords() override { ++Geclaimd; }
};

}  // namespace

// A screen that refuses to close.
struct TWeigeraar : TZelPlaatshouder {
    explicit TWeigeraar(QWidget* P) : TZelPlaatshouder(P, "Aanslagen", {"Aanslagen"}) {}

protected:
    bool closeQuery() override { return false; }
};

struct AangifteTest : ZelHoofdFormTest {
    TestUitstel Uitstel;
    // The register present: the sibling program's deferment folder holds its file.
    void MetUitstelregister(std::string Extra = {}) {
        schrijf(root / "uitstel" / "UitSchat.20", "");
        RegistreerUitstelClient(&Uitstel);
        SchrijfLokaal("[PumWin2021Classic]\r\nDir_Uitstel=" + pad(root / "uitstel") + "\r\n" + Extra);
    }
    bool Lock(const AnsiString& Naam) const { return fs::exists(Lockbestand(Naam)); }
};

// ---- crash recovery

TEST_F(AangifteTest, RecoveryYesReplacesTheCrashLockReadsTheReturnAndReleasesTheBsns) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen", "123456782");
    // The crashed run: a copy of the program on this machine, which has ended.
    const pid_t Pid = ::fork();
    if (Pid == 0) {
        for (;;) ::pause();
    }
    ASSERT_GT(Pid, 0);
    const AnsiString Houder = rt::process::instanceTag(Pid);
    ::kill(Pid, SIGKILL);
    ::waitpid(Pid, nullptr, 0);
    // The lock it left: the return's line and its claim; the claim and its taker in the settings.
    const AnsiString Crash = Houder + " 1797000000000000000 1";
    schrijf(Lockbestand(Naam), Naam + "\r\n" + Crash + "\r\n");
    ASSERT_EQ(LockIdentiteit(Lockbestand(Naam)), Crash);
    MetUitstelregister("[ZelWin2021Classic]\r\nCorrect_afgesloten=0\r\nHuidige_Bestand=" + Naam +
                       "\r\nHuidig_Lockbestand=" + Crash + "\r\nHuidig_Lockhouder=" + Houder + "\r\n");
    Antwoorden = {mrOk, mrYes};
    TZelHoofdForm& H = StartZel();
    EXPECT_NE(LockIdentiteit(Lockbestand(Naam)), Crash);
    EXPECT_TRUE(Getoond("ZEL is bij het vorige gebruik niet goed afgesloten."));
    EXPECT_TRUE(Getoond("De gekoppelde records in het uitstelbestand worden vrijgegeven"));
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
    // Claimed anew: the return's line and this run's claim.
    EXPECT_EQ(lees(Lockbestand(Naam)), Naam + "\r\n" + LockIdentiteit(Lockbestand(Naam)) + "\r\n");
    EXPECT_EQ(LockIdentiteit(Lockbestand(Naam)).rfind(rt::process::instanceTag() + " ", 0), 0u);
    EXPECT_TRUE(H.LockGehouden());
    ASSERT_EQ(Uitstel.Ontgrendeld.size(), 1u);  // the partner's BSN is empty
    EXPECT_EQ(Uitstel.Ontgrendeld[0], "123456782");
    EXPECT_FALSE(vq::isTerminated());
}

TEST_F(AangifteTest, RecoveryNoLeavesTheLockReadsNothingAndRecordsACorrectClose) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen", "123456782");
    schrijf(Lockbestand(Naam), "van een collega\r\n");
    MetUitstelregister("[ZelWin2021Classic]\r\nCorrect_afgesloten=0\r\nHuidige_Bestand=" + Naam + "\r\n");
    Antwoorden = {mrOk, mrNo};
    StartZel();
    EXPECT_TRUE(vq::isTerminated());
    EXPECT_EQ(lees(Lockbestand(Naam)), "van een collega\r\n");
    EXPECT_TRUE(HuidigBestand.empty());
    EXPECT_TRUE(Uitstel.Ontgrendeld.empty());
    EXPECT_EQ(Lees("Correct_afgesloten"), "1");
}

TEST_F(AangifteTest, RecoveryOfAReturnHeldReadOnlyAsksNothingLeavesTheOtherLockAndOpensReadOnly) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen", "123456782");
    schrijf(Lockbestand(Naam), "van een collega\r\n");
    MetUitstelregister("[ZelWin2021Classic]\r\nCorrect_afgesloten=0\r\nHuidige_Bestand=" + Naam +
                       "\r\nHuidig_AlleenLezen=1\r\n");
    Antwoorden = {mrOk};
    TZelHoofdForm& H = StartZel();
    EXPECT_TRUE(Getoond("werd niet correct afgesloten."));
    EXPECT_FALSE(Getoond("ZEL is bij het vorige gebruik niet goed afgesloten."));
    EXPECT_FALSE(vq::isTerminated());
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
    EXPECT_TRUE(H.AlleenLezen);
    EXPECT_FALSE(H.LockGehouden());
    EXPECT_EQ(lees(Lockbestand(Naam)), "van een collega\r\n");
    EXPECT_TRUE(Uitstel.Ontgrendeld.empty());
}

// A second copy of the program on the same settings (a second log-on of the user, a home folder shared by two
// machines) while the first still runs with a return open: the flag the first cleared is no crash. The second
// shows neither the notice nor the recovery question and releases nothing; the return on its command line meets
// the first's lock with the three choices, and "Bestand niet openen" leaves that lock as it was. Its own proper
// end leaves the flag cleared for the first; once the first has gone, it no longer counts.
TEST_F(AangifteTest, ASecondCopyOnTheSameSettingsIsNoCrashAndReleasesNothing) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen", "123456782");
    // The first copy: a process that runs until it is killed.
    struct TEersteKopie {
        pid_t Pid = ::fork();
        ~TEersteKopie() { Stop(); }
        void Stop() {
            if (Pid <= 0) return;
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
            Pid = 0;
        }
    } Eerste;
    if (Eerste.Pid == 0) {
        for (;;) ::pause();
    }
    ASSERT_GT(Eerste.Pid, 0);
    const AnsiString Tag = rt::process::instanceTag(Eerste.Pid);
    // The first copy's lock: the return's line and its claim.
    const AnsiString Id = Tag + " 1797000000000000000 1";
    schrijf(Lockbestand(Naam), Naam + "\r\n" + Id + "\r\n");
    MetUitstelregister("[ZelWin2021Classic]\r\nCorrect_afgesloten=0\r\nHuidige_Bestand=" + Naam +
                       "\r\nHuidig_Lockbestand=" + Id + "\r\nHuidig_Lockhouder=" + Tag +
                       "\r\nLopende_exemplaren=" + Tag + "\r\n");
    Parameters({Naam + ".A21a"});
    Keuzes = {0};
    {
        TZelHoofdForm& H = StartZel();
        EXPECT_FALSE(Getoond("werd niet correct afgesloten."));
        EXPECT_FALSE(Getoond("ZEL is bij het vorige gebruik niet goed afgesloten."));
        ASSERT_EQ(Keuzevensters.size(), 1u);
        EXPECT_EQ(Keuzevensters[0].Titel, "Wat wilt u doen");
        EXPECT_TRUE(HuidigBestand.empty());
        EXPECT_FALSE(H.LockGehouden());
        EXPECT_EQ(LockIdentiteit(Lockbestand(Naam)), Id);
        EXPECT_EQ(lees(Lockbestand(Naam)), Naam + "\r\n" + Id + "\r\n");
        EXPECT_TRUE(Uitstel.Ontgrendeld.empty());
        EXPECT_FALSE(vq::isTerminated());
        H.SluitAf();
        StopZel();
    }
    EXPECT_EQ(Lees("Correct_afgesloten"), "0");
    EXPECT_EQ(Lees("Lopende_exemplaren"), Tag);
    // The first copy goes without ending properly: the next start finds it gone and no longer counts it, and
    // its own proper end is the last, which sets the flag again.
    Eerste.Stop();
    Parameters({});
    TZelHoofdForm& H = StartZel();
    EXPECT_EQ(Lees("Lopende_exemplaren"), rt::process::instanceTag());
    H.SluitAf();
    EXPECT_EQ(Lees("Correct_afgesloten"), "1");
    EXPECT_EQ(Lees("Lopende_exemplaren"), "");
}

TEST_F(AangifteTest, RecoveryOfAReturnThatVanishedOrIsAFolderStartsEmpty) {
    for (const char* Geval : {"weg", "map"}) {
        const AnsiString Naam = pad(root / "IB2020" / Geval);
        if (std::string(Geval) == "map") fs::create_directories(root / "IB2020" / "map.A21a");
        SchrijfLokaal("[ZelWin2021Classic]\r\nCorrect_afgesloten=0\r\nHuidige_Bestand=" + Naam + "\r\n");
        Antwoorden = {mrOk, mrYes};
        TZelHoofdForm& H = StartZel();
        EXPECT_TRUE(HuidigBestand.empty()) << Geval;
        EXPECT_TRUE(H.HuidigeSubForm) << Geval;
        StopZel();
    }
}

// ---- the lock kept while the return stays open

TEST_F(AangifteTest, NewCancelledReadsTheOpenReturnAgainWithItsLock) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    Parameters({Naam + ".A21a"});
    TZelHoofdForm& H = StartZel();
    ASSERT_EQ(HuidigBestand, Naam);
    ASSERT_TRUE(Lock(Naam));
    EXPECT_FALSE(H.NieuwBestand());
    EXPECT_EQ(NieuwGetoond, 1);
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_TRUE(Lock(Naam));
    EXPECT_TRUE(H.LockGehouden());
}

TEST_F(AangifteTest, NoThenCancelDiscardsTheEdits) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    Parameters({Naam + ".A21a"});
    TZelHoofdForm& H = StartZel();
    PersoonsTekst(0, 10021) = "Pietersen";
    Gewijzigd = true;
    Antwoorden = {mrNo};
    EXPECT_FALSE(H.NieuwBestand());
    EXPECT_TRUE(Getoond("U heeft gegevens gewijzigd"));
    EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
    EXPECT_TRUE(Lock(Naam));
}

TEST_F(AangifteTest, AbortAtTheDefermentReleaseKeepsTheReturnWithItsLock) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    MetUitstelregister();
    Parameters({Naam + ".A21a"});
    TZelHoofdForm& H = StartZel();
    ASSERT_TRUE(H.UitstelregisterAanwezig);
    Uitstel.Weigeringen = 2;
    Antwoorden = {mrRetry, mrAbort};
    EXPECT_FALSE(H.VraagOpslaan());
    EXPECT_EQ(Aantal("Kan ESD-record niet wegschrijven"), 2);
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_TRUE(Lock(Naam));
}

TEST_F(AangifteTest, IgnoreAtTheDefermentReleaseGoesOn) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    MetUitstelregister();
    Parameters({Naam + ".A21a"});
    TZelHoofdForm& H = StartZel();
    Uitstel.Weigeringen = 5;
    Antwoorden = {mrIgnore};
    EXPECT_TRUE(H.VraagOpslaan());
    EXPECT_EQ(Uitstel.Vrijgaven, 1);
    // The claims are given up unwritten: none is carried into the next return.
    EXPECT_EQ(Uitstel.Losgelaten, 1);
}

TEST_F(AangifteTest, AnotherUsersLockMadeMeanwhileOffersTheThreeChoices) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    Parameters({Naam + ".A21a"});
    TZelHoofdForm& H = StartZel();
    Nieuw.push_back([&](TfrmNieuw& D) {
        schrijf(Lockbestand(Naam), "collega\r\n");
        D.bbAnnuleren->click();
    });
    Keuzes = {1};  // open read-only
    EXPECT_FALSE(H.NieuwBestand());
    ASSERT_EQ(Keuzevensters.size(), 1u);
    EXPECT_EQ(Keuzevensters[0].Items.size(), 3u);
    EXPECT_TRUE(H.AlleenLezen);
    EXPECT_EQ(lees(Lockbestand(Naam)), "collega\r\n");
}

TEST_F(AangifteTest, AReadOnlyReturnIsNeverLocked) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    rt::files::setReadOnly(Naam + ".A21a", true);
    Parameters({Naam + ".A21a"});
    TZelHoofdForm& H = StartZel();
    ASSERT_TRUE(H.AlleenLezen);
    EXPECT_FALSE(Lock(Naam));
    H.NieuwBestand();
    EXPECT_FALSE(Lock(Naam));
    rt::files::setReadOnly(Naam + ".A21a", false);
}

TEST_F(AangifteTest, AScreenThatRefusesTheCloseLeavesTheReturnLocked) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    Parameters({Naam + ".A21a"});
    const TSubFormKlasse Oud = ZelSchermKlassen()[4].second;
    VervangSchermKlasse("Aanslagen", [](TVitHoofdForm& E) -> TVitSubForm* {
        return CreeerForm<TWeigeraar>(&E).release();
    });
    TZelHoofdForm& H = StartZel();
    EXPECT_FALSE(H.close());
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_TRUE(Lock(Naam));
    VervangSchermKlasse("Aanslagen", Oud);
}

// ---- new returns

TEST_F(AangifteTest, JansenIsCreatedSavedAndReopenedFromTheCommandLine) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = StartZel();
    Nieuw.push_back([](TfrmNieuw& D) { TypNaam(D, "Jansen"); });
    ASSERT_TRUE(H.NieuwBestand());
    const AnsiString Naam = pad(root / "IB2020" / "Jansen");
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_TRUE(fs::exists(Naam + ".A21a"));
    EXPECT_TRUE(fs::exists(Naam + ".a21v"));
    EXPECT_TRUE(Lock(Naam));
    EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), "Persoon");
    PersoonsTekst(0, 10021) = "Jansen";
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    ASSERT_TRUE(H.close());
    StopZel();
    EXPECT_FALSE(Lock(Naam));
    WisAangifteGegevens();

    Parameters({Naam + ".A21a"});
    TZelHoofdForm& Opnieuw = StartZel();
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
    EXPECT_EQ(Opnieuw.MiddelingBestandsnaam(), Naam + ".a21v");
    EXPECT_NE(Opnieuw.windowTitle().toStdString().find("Jansen"), std::string::npos);
}

TEST_F(AangifteTest, ANewReturnInAnotherFolderAsksAndNoKeepsTheDefault) {
    ZetDitJaar("IB2020");
    fs::create_directories(root / "elders");
    TZelHoofdForm& H = StartZel();
    const AnsiString Elders = pad(root / "elders") + "/";
    Nieuw.push_back([&](TfrmNieuw& D) {
        D.SetMap(Elders);
        TypNaam(D, "Klaassen");
    });
    Antwoorden = {mrNo};
    ASSERT_TRUE(H.NieuwBestand());
    EXPECT_TRUE(Getoond("Opslaggebied wijzigen van\r\n" + pad(root / "IB2020") + "/\r\nnaar\r\n" + Elders));
    EXPECT_EQ(Opslaggebied, pad(root / "IB2020") + "/");
    EXPECT_TRUE(fs::exists(root / "elders" / "Klaassen.A21a"));
}

TEST_F(AangifteTest, ANewReturnAfterTheResetHasOneEmptyCurrentEnterprise) {
    StartZel();
    WisAangifteGegevens();
    EXPECT_EQ(Ondernemingen.Count(), 1);
    EXPECT_TRUE(Ondernemingen.HeeftHuidige());
    EXPECT_EQ(PartnerAanwezig, 0);
}

TEST_F(AangifteTest, ATruncatedReturnIsReportedAndNothingStaysOpen) {
    fs::create_directories(root / "IB2020");
    schrijf(root / "IB2020" / "Kapot.A21a", "ZEL");
    Parameters({pad(root / "IB2020" / "Kapot.A21a")});
    StartZel();
    EXPECT_TRUE(HuidigBestand.empty());
    EXPECT_TRUE(Getoond("Fout bij openen van "));
    EXPECT_FALSE(fs::exists(root / "IB2020" / "Kapot.A21$"));
}

TEST_F(AangifteTest, ATruncatedPreviousYearReturnRaisesAndRestoresTheFlags) {
    TZelHoofdForm& H = StartZel();
    schrijf(root / "vorig" / "Oud.A20A", "Z");
    const bool Modus = H.DocumentModus;
    EXPECT_THROW(H.LeesVorigJaar(pad(root / "vorig" / "Oud")), EVitFouten);
    EXPECT_FALSE(H.BezigMetConversie());
    EXPECT_EQ(H.DocumentModus, Modus);
}

// ---- the placeholders' rules

TEST_F(AangifteTest, Code47MovesFromUToJAndBackToEmpty) {
    TZelHoofdForm& H = StartZel();
    struct Geval {
        const char* Voor;
        bool Gewijzigd;
        Int32 VerschilTotaal;
        const char* Na;
    };
    const Geval Gevallen[] = {{"u", true, 0, "j"},  {"u", false, 0, "u"}, {"j", true, 100, ""},
                              {"j", true, 0, "j"},  {"x", true, 100, "x"}};
    for (const Geval& G : Gevallen) {
        Gewijzigd = false;
        H.VerwerkOndernemingen();
        H.AanslagTotaalBijControle = H.AanslagTotaal() + G.VerschilTotaal;
        AlgemeneCode(11047) = G.Voor;
        Gewijzigd = G.Gewijzigd;
        H.VerwerkOndernemingen();
        EXPECT_EQ(AlgemeneCode(11047), G.Na) << G.Voor << " " << G.Gewijzigd << " " << G.VerschilTotaal;
    }
}

TEST_F(AangifteTest, TheTaxScreensAreRefusedWhileThePersonalDataAreIncomplete) {
    // The main form's rule alone: the Persoon screen's recalculation would judge the data itself.
    const auto Oud = ZelSchermKlassen().front().second;
    VervangSchermKlasse(SchermPersoon, [](TVitHoofdForm& Eigenaar) -> TVitSubForm* {
        return CreeerForm<TPersoonPlaatshouder>(&Eigenaar).release();
    });
    TZelHoofdForm& H = StartZel();
    VervangSchermKlasse(SchermPersoon, Oud);
    PersoonsgegevensCompleet = false;
    for (const char* Scherm : {"Aangifte", "Aanslagen", "Volgend jaar 2021"}) {
        EXPECT_FALSE(H.ActiveerSubForm(Scherm, "", 0)) << Scherm;
        EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), "Persoon");
    }
    EXPECT_TRUE(H.ActiveerSubForm("Jaarstukken", "", 0));
    PersoonsgegevensCompleet = true;
    EXPECT_TRUE(H.ActiveerSubForm("Aangifte", "", 0));
    EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), "Aangifte");
}

TEST_F(AangifteTest, TheReturnsEmptyChoicesTakeTheOfficeDefaults) {
    SchrijfLokaal("[RapportageInstellingen]\r\ninvestoprapport=j\r\nNultoerekening=n\r\nafdrukkenverschilZVW=a\r\n"
                  "MetVoorblad=1\r\nWelkeVorm=2\r\n");
    TZelHoofdForm& H = StartZel();
    struct Geval {
        const char* Filer104;
        const char* Partner104;
        const char* Filer104Na;
        const char* Partner104Na;
    };
    for (const Geval& G : {Geval{"", "", "j", "j"}, Geval{"n", "", "n", "n"}, Geval{"j", "n", "j", "n"},
                           Geval{"x", "j", "j", "j"}}) {
        PersoonsCode(0, 12104) = G.Filer104;
        PersoonsCode(1, 12104) = G.Partner104;
        PersoonsCode(0, 12044).clear();
        PersoonsCode(0, 12048) = "n";
        H.ZetStandaardKeuzes();
        EXPECT_EQ(PersoonsCode(0, 12104), G.Filer104Na) << G.Filer104 << "/" << G.Partner104;
        EXPECT_EQ(PersoonsCode(1, 12104), G.Partner104Na) << G.Filer104 << "/" << G.Partner104;
        EXPECT_EQ(PersoonsCode(0, 12044), "a");
        EXPECT_EQ(PersoonsCode(1, 12044), "a");
        EXPECT_EQ(PersoonsCode(0, 12048), "n");
    }
    // The five report settings were read with them.
    EXPECT_EQ(RapportageInstellingen.MetVoorblad, 1);
    EXPECT_EQ(RapportageInstellingen.WelkeVorm, 2);
    EXPECT_EQ(RapportageInstellingen.MetSpecs, 0);
}

TEST_F(AangifteTest, TheSendingDefaultsFillOnlyEmptyOrInvalidCodes) {
    TZelHoofdForm& H = StartZel();
    TVerzendInstellingen I;
    I.MetVerzendVerslag = 1;
    I.MetAanslagDE = 1;
    I.MetAanslag = 1;
    I.HoeBiljetPrint = "e";
    I.HoeSpecPrint = "r";
    I.HoeJaarstukkenprint = "f";
    I.VVbestandsformaat = "p";
    for (int C : {11014, 11015, 11020, 11026, 11027, 11034}) AlgemeneCode(C).clear();
    AlgemeneCode(11015) = "g";
    H.ZetStandaardVerzendKeuzes(I);
    EXPECT_EQ(AlgemeneCode(11034), "j");
    EXPECT_EQ(AlgemeneCode(11026), "n");  // the last that applies wins
    EXPECT_EQ(AlgemeneCode(11014), "e");
    EXPECT_EQ(AlgemeneCode(11015), "g");
    EXPECT_EQ(AlgemeneCode(11027), "f");
    EXPECT_EQ(AlgemeneCode(11020), "p");
}

TEST_F(AangifteTest, OldReferencesAreTranslatedByTheFirstMatchingRule) {
    TZelHoofdForm& H = StartZel();
    struct Geval {
        const char *S, *P, *SNa, *PNa;
    };
    for (const Geval& G : {Geval{"Aangifte", "1451.00", "Aangifte", "1450.00"},
                           Geval{"aanslagen", "_Verdeling bezittingen (vervolg)", "aanslagen", "_Verdeling bezittingen"},
                           Geval{"Persoon", "_situatie partner", "Persoon", "Bijzondere partnersituatie"},
                           Geval{"Volgend jaar 2019", "1451.00", "Volgend jaar 2021", "1451.00"},
                           Geval{"Persoon", "1451.00", "Persoon", "1451.00"}}) {
        AnsiString S = G.S, P = G.P;
        H.VertaalVerwijzing(S, P);
        EXPECT_EQ(S, G.SNa) << G.S << " " << G.P;
        EXPECT_EQ(P, G.PNa) << G.S << " " << G.P;
    }
}

TEST_F(AangifteTest, TheCaptionShowsTheEnterpriseOnTheInvestmentPagesOfAnEnterprise) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    Parameters({Naam + ".A21a"});
    TZelHoofdForm& H = StartZel();
    ASSERT_TRUE(Ondernemingen.HeeftHuidige());
    // The enterprise's investment pages are there for an enterprise with annual accounts: a file beside the
    // return, linked.
    Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.ZetBestandsnaam("*");
    Ondernemingen.HuidigeOnderneming().Bestandsstatus = BestandGeladen;
    ASSERT_TRUE(H.ActiveerSubForm("Investeringen", "", 1));
    ASSERT_EQ(H.HuidigePagina(), 1);
    Ondernemingen.HuidigeOnderneming().Bestandsstatus = 2;
    H.VulCaption();
    const std::string Titel = H.windowTitle().toStdString();
    EXPECT_NE(Titel.find(" (in gebruik)"), std::string::npos) << Titel;
    EXPECT_EQ(Titel.find("Halvert Desktop ZEL Programma 2021 Classic"), 0u) << Titel;
    ASSERT_TRUE(H.ActiveerSubForm("Investeringen", "", 0));
    H.VulCaption();
    EXPECT_NE(H.windowTitle().toStdString().find(Naam), std::string::npos);
}

TEST_F(AangifteTest, TheHeaderShowsClientNumberAndNameOrTwoLinesForBoth) {
    TZelHoofdForm& H = StartZel();
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(0, 10055) = " 42 ";
    PersoonsTekst(1, 10021) = "Pietersen";
    AnsiString Aangever, Partner;
    VolledigeNaam(0, Aangever);
    VolledigeNaam(1, Partner);
    EXPECT_EQ(H.HeaderTekst(0), "42 - " + rt::trim(Aangever));
    EXPECT_EQ(H.HeaderTekst(1), rt::trim(Partner));
    EXPECT_EQ(H.HeaderTekst(2), "42 - " + rt::trim(Aangever) + "\r\n" + rt::trim(Partner));
}

TEST_F(AangifteTest, SetHuidigePersoonChangesOnlyOnADifferentPerson) {
    TZelHoofdForm& H = StartZel();
    H.SetHuidigePersoon(1);
    EXPECT_EQ(H.HuidigePersoon, 1);
    H.SetHuidigeVariant(4);
    EXPECT_EQ(H.HuidigeVariant, 4);
    H.SetHuidigePersoon(1);
    EXPECT_EQ(H.HuidigePersoon, 1);
}

TEST_F(AangifteTest, AReturnReadIsRecalculated) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    Parameters({Naam + ".A21a"});
    // A figure the calculation derives: the filer's full name is built from the surname.
    TZelHoofdForm& H = StartZel();
    ASSERT_EQ(HuidigBestand, Naam);
    AnsiString Volledig;
    VolledigeNaam(0, Volledig);
    EXPECT_NE(Volledig.find("Jansen"), AnsiString::npos);
    EXPECT_EQ(H.AanslagTotaalBijControle, H.AanslagTotaal());
}

// A single filer's return file with figures no screen types: this year's pension accrual below zero (-50,000, and the
// deepest 32 bits hold) and the records of a partner the return no longer has at the upper limit (the premium record,
// the partner's accrual, a wage card of the partner's letter of 2,000,000,000). It opens, recalculated; "Controle"
// names the accrual at its rubric and refuses the send; the indication's "Kopieer aangifte" and "Overnemen" copy the
// accrual as none and its printout prints. The wage of 40,000 (premium income 40,000, no old-age reserve) gives the
// room of 2021 by hand: base 40,000 - 12,672 = 27,328; 13.3 % = 3,634.62, rounded 3,635. "Controle" names the
// absent partner's figures too, with their rubrics, as a warning.
TEST_F(AangifteTest, AReturnWithFiguresNoScreenTypesOpensAndItsIndicationIsCopiedAndPrinted) {
    std::filesystem::create_directories(root / "IB2020");
    const AnsiString Naam = pad(root / "IB2020" / "Jansen");
    for (const Int32 Aangroei : {-50000, std::numeric_limits<Int32>::min()}) {
        SCOPED_TRACE(Aangroei);
        InitAangifteGegevens();
        WisAangifteGegevens();
        WisIndicatieVolgendJaar();
        proefaangiften::NieuweAangifteIngezetene("01021970");
        VulCompletePersoon("J.", "Jansen", "123456782");
        proefaangiften::ProefKaart("0110.00", "A", {{3, 40000}}, "Werkgever");
        PersoonsCode(0, 12053) = "j";
        PersoonsItem(0, 6385) = Aangroei;
        constexpr Int32 Grens = std::numeric_limits<Int32>::max();
        for (std::size_t n : {0u, 1u, 2u, 17u}) LijfrentePremieRecord[1][n] = Grens;
        PersoonsItem(1, 6385) = Grens;
        proefaangiften::ProefKaart("0110.00", "E", {{3, 2000000000}}, "Werkgever partner");
        SchrijfAangifteBestand(Naam + ".A21a");
        WisAangifteGegevens();
        Parameters({Naam + ".A21a"});
        TZelHoofdForm& H = StartZel();
        ASSERT_EQ(HuidigBestand, Naam);
        ASSERT_EQ(PersoonsItem(0, 6385), Aangroei);
        EXPECT_EQ(PersoonsItem(0, 6315), 3635);

        TWarningList Lijst;
        const THoofdformToc Toc(H);
        ControleerVoorVerzending(Lijst, false, StandaardVerzendControleBron("Jansen", &Toc));
        std::vector<std::string> Meldingen;
        for (int I = 0; I < Lijst.Count(); ++I) Meldingen.push_back(Lijst.GetWaarschuwing(I).Melding);
        const std::string Melding = "Pensioenaangroei (factor A) mag niet negatief zijn";
        EXPECT_EQ(std::count(Meldingen.begin(), Meldingen.end(), Melding), 1);
        const std::string Partner = "Gegevens partner tellen niet mee zonder fiscale partner: 0110.00, 0601.00";
        EXPECT_EQ(std::count(Meldingen.begin(), Meldingen.end(), Partner), 1);
        EXPECT_FALSE(Lijst.MagDoorgaan);

        ASSERT_TRUE(H.ActiveerSubForm(SchermVolgendJaar, "", 0));
        vq::processMessages();
        auto* S = dynamic_cast<TsubfrmInd2003*>(H.ZoekSubForm(SchermVolgendJaar));
        ASSERT_NE(S, nullptr);
        for (QPushButton* Knop : {S->SBKopieerAangifte, S->sbOvernemen}) {
            Antwoorden.assign(1, mrYes);
            Knop->click();
            vq::processMessages();
            EXPECT_EQ(IndPersoon[0][73], 0);
            EXPECT_EQ(IndPersoon[0][77], 40000);
            EXPECT_EQ(IndPersoon[0][76], 3635);
        }
        const std::vector<std::string> Afdruk = afdrukgolden::Lijst(VangTaak([] { DrukAfdrukOnderdeel(0, 18); }));
        EXPECT_NE(std::find(Afdruk.begin(), Afdruk.end(), "Inkomsten uit tegenwoordige arbeid 40.000"), Afdruk.end());
        Antwoorden.clear();
        EXPECT_TRUE(H.close());
        StopZel();
    }
}

// A migrant couple's return stored before the personal deductions reached the Dutch period: its file holds
// the figures of then (no deduction over the Dutch period, the partner codes of one Dutch period unset).
// Opening it recalculates it, which rebuilds every figure and code from what was entered: the pair's one
// Dutch period is confirmed, and the gifts of 1.000 and 400 over it, against the pair's threshold income of
// 45.000 + 25.000 = 70.000 (threshold 700), give 700, all the filer's as no part is moved to the partner.
TEST_F(AangifteTest, AMigrantCouplesReturnStoredWithTheOldFiguresOpensWithTheDeductionsOfTheDutchPeriod) {
    std::filesystem::create_directories(root / "IB2020");
    const AnsiString Naam = pad(root / "IB2020" / "Jansen");
    InitAangifteGegevens();
    WisAangifteGegevens();
    migratieaangiften::BouwEchtpaarBeideGeemigreerd();
    for (int p = 0; p <= 1; ++p) {
        for (int e : {p, p + 4}) {
            T(2, e, 392) = 0;
            T(2, e, 424) = 0;
            T(2, e, 427) = T(2, e, 418);
        }
        PersoonsCode(p, 12001) = "n";
        PersoonsCode(p, 12003).clear();
    }
    AlgemeneCode(11016).clear();
    SchrijfAangifteBestand(Naam + ".A21a");
    WisAangifteGegevens();
    Parameters({Naam + ".A21a"});
    StartZel();
    ASSERT_EQ(HuidigBestand, Naam);
    EXPECT_EQ(T(2, 4, 392), 700);
    EXPECT_EQ(T(2, 5, 392), 0);
    EXPECT_EQ(T(2, 4, 427), 44300);
    EXPECT_EQ(T(2, 5, 427), 25000);
    for (int p = 0; p <= 1; ++p) EXPECT_EQ(PersoonsCode(p, 12003), "j") << p;
    EXPECT_EQ(AlgemeneCode(11016), "j");
    EXPECT_TRUE(ZelfdeNLDPeriode);
}

TEST_F(AangifteTest, TheRubricTableRaisesTheContentsStatusesAndNeverLowersThem) {
    std::vector<TRubriekStatus> Tabel;
    ZelHoofdFormHooks().RubriekTabel = [&](const AnsiString& Scherm) {
        return Scherm == "Aangifte" ? &Tabel : nullptr;
    };
    TZelHoofdForm& H = StartZel();
    ASSERT_GE(H.TocList.Count(), 3);
    Tabel = {{0, 5, 0}, {1, 0, 6}, {-1, 6, 6}, {2, 0, 0}};
    PersoonsgegevensCompleet = true;
    ASSERT_TRUE(H.ActiveerSubForm("Aangifte", "", 0));
    H.TocList[0]->StatusAangever = 2;
    H.TocList[1]->StatusPartner = 9;
    H.TocList[2]->StatusAangever = 6;
    H.ZetTocStatus();
    EXPECT_EQ(H.TocList[0]->StatusAangever, 5);
    EXPECT_EQ(H.TocList[1]->StatusPartner, 9);
    EXPECT_EQ(H.TocList[2]->StatusAangever, 6);
}

TEST_F(AangifteTest, ShowingAScreenAsksForItsLastPageAndThereIsNoPreviousScreenWithoutAReturn) {
    TZelHoofdForm& H = StartZel();
    H.TerugNaarLaatstePagina = false;
    H.ToonSubForm("Jaarstukken");
    // The screen's start reads the request and clears it.
    EXPECT_FALSE(H.TerugNaarLaatstePagina);
    EXPECT_FALSE(H.HeeftVorigeSubForm());
}

TEST_F(AangifteTest, TheDefermentRecordsAreClaimedReReadOrUnlinkedAsTheReturnIsOpened) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    // The partner was linked when the return was saved: the link flag is in the file.
    InitAangifteGegevens();
    WisAangifteGegevens();
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsItem(1, 6042) = 1;
    SchrijfAangifteBestand(Naam + ".A21a");
    struct Geval {
        bool Link;
        bool AlleenLezen;
        int Geclaimd;
    };
    for (const Geval& G : {Geval{true, false, 1}, Geval{true, true, 0}, Geval{false, false, 0}}) {
        Uitstel = {};
        Uitstel.Aan = G.Link;
        RegistreerUitstelClient(&Uitstel);
        InitAangifteGegevens();
        PersoonsCode(1, 12042) = "j";
        Uitstelvlag2 = 2;
        LeesAangifteBestand(Naam + ".A21a", false, G.AlleenLezen);
        EXPECT_EQ(Uitstel.Geclaimd, G.Geclaimd) << G.Link << G.AlleenLezen;
        if (!G.Link) {
            EXPECT_EQ(PersoonsItem(1, 6042), 0);
            EXPECT_EQ(PersoonsCode(1, 12042), "");
            EXPECT_EQ(Uitstelvlag2, 0);
        }
    }
}

TEST_F(AangifteTest, OnlySaveAndReleaseReleasesTheDefermentRecordsWithTheLock) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    MetUitstelregister();
    Parameters({Naam + ".A21a"});
    TZelHoofdForm& H = StartZel();
    Uitstel.Vrijgaven = 0;
    H.BestandVrijgeven(Naam);
    EXPECT_EQ(Uitstel.Vrijgaven, 0);
    ASSERT_TRUE(H.BestandsToegang(Naam));
    H.OpslaanEnVrijgeven();
    EXPECT_EQ(Uitstel.Vrijgaven, 1);
    EXPECT_FALSE(Lock(Naam));
}

// The save writes every file of the return into the folder it checked. The return "Klant" in IB2020 open here with the
// annual accounts of "Bakkerij" (the file Bakkerij.a21w beside it) and its averaging and next-year file (which carries
// the notes), all saved once; a colleague's copy of the folder (cp -a, our lock included) is exchanged with it in one
// step (renameat2 RENAME_EXCHANGE) at the moment the save has checked the folder. The save ("Opslaan") writes the
// return file, the averaging file and the annual-accounts file anew into the folder it checked, by then under the
// copy's name, and the copy, by then "IB2020", gets nothing. The same for "Opslaan en vrijgeven": the read-only flags
// of the return and its annual accounts, and the release of our lock, are the checked folder's; the copy keeps its copy
// of our lock, writable files and all.
TEST_F(WinstTest, TheSaveWritesEveryFileOfTheReturnIntoTheFolderItChecked) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    ASSERT_TRUE(Ondernemingen.HeeftJaarstukken());
    ASSERT_TRUE(Zel->Opslaan());
    const fs::path Map = root / "IB2020", KopieMap = root / "IB2020.kopie";
    KopieerMapAlsCollega(Map, KopieMap, "-a");
    rt::files::Folder Eigen, Kopie;
    ASSERT_TRUE(Eigen.open(pad(Map)));
    ASSERT_TRUE(Kopie.open(pad(KopieMap)));
    const auto KopieVoor = MapStand(Kopie);
    const std::vector<std::string> Bestanden = {"Klant.A21a", "Klant.a21v", "Bakkerij.a21w"};
    for (const std::string& B : Bestanden) ASSERT_EQ(KopieVoor.count(B), 1u) << B;
    ASSERT_EQ(KopieVoor.count("Klant.A21$"), 1u);
    int Verwisseld = 0;
    ZetNaOpslagControleVoorTest([&] {
        VerwisselMappen(Map, KopieMap);
        ++Verwisseld;
    });
    for (const bool Vrijgeven : {false, true}) {
        SCOPED_TRACE(Vrijgeven ? "Opslaan en vrijgeven" : "Opslaan");
        const auto EigenVoor = MapStand(Eigen);
        Meldingen.clear();
        Gewijzigd = true;
        ASSERT_TRUE(Vrijgeven ? Zel->OpslaanEnVrijgeven() : Zel->Opslaan());
        EXPECT_EQ(Verwisseld, Vrijgeven ? 2 : 1);
        EXPECT_TRUE(Meldingen.empty());
        EXPECT_EQ(MapStand(Kopie), KopieVoor);
        const auto EigenNa = MapStand(Eigen);
        for (const std::string& B : Bestanden) {
            SCOPED_TRACE(B);
            ASSERT_EQ(EigenNa.count(B), 1u);
            EXPECT_NE(EigenNa.at(B), EigenVoor.at(B));
        }
        EXPECT_EQ(EigenNa.count("Klant.A21$"), Vrijgeven ? 0u : 1u);
        VerwisselMappen(Map, KopieMap);
    }
    ZetNaOpslagControleVoorTest({});
    // Taken out: the return and its annual accounts read-only in the folder checked, writable in the copy.
    EXPECT_TRUE(rt::files::isReadOnly(pad(Map / "Klant.A21a")));
    EXPECT_TRUE(rt::files::isReadOnly(pad(Map / "Bakkerij.a21w")));
    EXPECT_FALSE(rt::files::isReadOnly(pad(KopieMap / "Klant.A21a")));
    EXPECT_FALSE(rt::files::isReadOnly(pad(KopieMap / "Bakkerij.a21w")));
    EXPECT_EQ(MapStand(Kopie), KopieVoor);
}

// An enterprise unlinked from the return ("Ontkoppelen" on the annual-accounts screen) saves its annual accounts on
// its way out, outside a save of the return: into the return's folder held since the open too. The return "Klant"
// with the annual accounts of "Bakkerij", saved; a colleague's copy of the folder is swapped with it; the unlink
// writes Bakkerij.a21w anew in the folder held, by then under the copy's name, and the copy gets nothing.
TEST_F(WinstTest, AnEnterpriseUnlinkedSavesItsAnnualAccountsIntoTheReturnsFolderHeld) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    ASSERT_TRUE(Ondernemingen.HeeftJaarstukken());
    ASSERT_TRUE(Zel->Opslaan());
    const fs::path Map = root / "IB2020", KopieMap = root / "IB2020.kopie";
    KopieerMapAlsCollega(Map, KopieMap, "-a");
    rt::files::Folder Eigen, Kopie;
    ASSERT_TRUE(Eigen.open(pad(Map)));
    ASSERT_TRUE(Kopie.open(pad(KopieMap)));
    const auto KopieVoor = MapStand(Kopie);
    ASSERT_EQ(KopieVoor.count("Bakkerij.a21w"), 1u);
    const auto EigenVoor = MapStand(Eigen);
    VerwisselMappen(Map, KopieMap);
    Antwoorden.push_back(mrOk);
    S->bbOntkoppel->click();
    vq::processMessages();
    EXPECT_FALSE(Ondernemingen.HeeftJaarstukken());
    // Compared whole, without the binary files in the failure.
    EXPECT_TRUE(MapStand(Kopie) == KopieVoor) << "written into the copy";
    const auto EigenNa = MapStand(Eigen);
    ASSERT_EQ(EigenNa.count("Bakkerij.a21w"), 1u);
    EXPECT_TRUE(EigenNa.at("Bakkerij.a21w") != EigenVoor.at("Bakkerij.a21w")) << "not written into the folder held";
    VerwisselMappen(Map, KopieMap);
}

// The program's own deferment client on a register of two clients: a linked filer's record is claimed when the
// return opens and written back, freed, when it closes.
TEST_F(AangifteTest, TheLinkedFilersRecordIsClaimedOnOpeningAndWrittenBackOnClosing) {
    namespace ut = uitsteltest;
    fs::create_directories(root / "uitstel");
    const std::string Register = (root / "uitstel" / "UitSchat.20").string();
    ASSERT_TRUE(ut::SchrijfRegister(Register, {ut::PeerRecord(0), ut::PeerRecord(1)}));
    SchrijfLokaal("[PumWin2021Classic]\r\nDir_Uitstel=" + pad(root / "uitstel") + "\r\n");
    fs::create_directories(root / "IB2020");
    const AnsiString Naam = pad(root / "IB2020" / "Jansen");
    InitAangifteGegevens();
    WisAangifteGegevens();
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(0, 10028) = ut::GeldigeBsn(1);
    PersoonsCode(0, 12042) = "j";  // saved linked
    SchrijfAangifteBestand(Naam + ".A21a");
    WisAangifteGegevens();
    Parameters({Naam + ".A21a"});
    TZelHoofdForm& H = StartZel();
    ASSERT_TRUE(H.UitstelregisterAanwezig);
    ASSERT_TRUE(UitstelClient().LinkAan());
    EXPECT_EQ(PersoonsTekst(0, 10021), "Klant1");  // the register's data
    EXPECT_EQ(Uitstelvlag1, 1);
    EXPECT_EQ(lees(Register + "#"), std::string("\x02\0\0\0", 4));

    PersoonsTekst(0, 10021) = "Pietersen";
    Gewijzigd = true;
    Antwoorden = {mrYes};  // save
    EXPECT_TRUE(H.VraagOpslaan());
    EXPECT_EQ(Uitstelvlag1, 0);
    EXPECT_EQ(lees(Register + "#"), std::string(4, '\0'));
    const auto Record = ut::LeesRecord(Register, 2);
    EXPECT_EQ(ut::TekstOp(Record, ut::AchternaamOffset), "Pietersen");
    EXPECT_EQ(ut::TekstOp(Record, 1981), Naam);
    EXPECT_TRUE(ut::LeesRecord(Register, 1) == ut::PeerRecord(0));
}

TEST_F(AangifteTest, LastYearsReturnIsFoundInAnyCaseAndABrokenAveragingFileOnlyGivesItsMessage) {
    const AnsiString Naam = SchrijfAangifte("vorig", "Oud", "Oudeman");
    fs::rename(Naam + ".A21a", Naam + ".a20a");
    TZelHoofdForm& H = StartZel();
    Meldingen.clear();
    EXPECT_NO_THROW(H.LeesVorigJaar(Naam));
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_FALSE(H.AlleenLezen);
    EXPECT_FALSE(H.BezigMetConversie());

    schrijf(Naam + ".a20V", "kapot");
    EXPECT_NO_THROW(H.LeesVorigJaar(Naam));
    EXPECT_TRUE(Getoond("Fout bij lezen middelingsbestand: \r\n"));
}

TEST_F(AangifteTest, ThePrintDialogReachesTheCurrentPersonAndThePrintSelection) {
    SchrijfLokaal("[ZelWin2021Classic]\r\nAfdrukken=jjn\r\n");
    TZelHoofdForm& H = StartZel();
    EXPECT_EQ(H.Afdrukselectie, "jjn");
    ASSERT_TRUE(AfdrukDialoogHooks().Afdrukken);
    EXPECT_EQ(&AfdrukDialoogHooks().Afdrukken(), &H.Afdrukselectie);
    AfdrukDialoogHooks().SetHuidigePersoon(1);
    EXPECT_EQ(H.HuidigePersoon, 1);
    EXPECT_EQ(AfdrukDialoogHooks().HuidigePersoon(), 1);
}

// The print dialog's report-settings button opens the report-settings dialog over it.
TEST_F(AangifteTest, ThePrintDialogOpensTheReportSettingsDialog) {
    TZelHoofdForm& H = StartZel();
    bool Getoond = false;
    BijModaal([&](QWidget* W) {
        if (auto* A = dynamic_cast<TfrmAfdruk*>(W)) {
            QTimer::singleShot(0, A, [A] {
                A->sbVerzendverslag->click();
                A->bbTerug->click();
            });
            return true;
        }
        if (auto* V = dynamic_cast<Tdlgverzendverslag*>(W)) {
            Getoond = true;
            QTimer::singleShot(0, V, [V] { V->bbTerug->click(); });
            return true;
        }
        return false;
    });
    TVitDlgForm* Dialoog = nullptr;
    H.DoeModaleDialoog(Dialoog, DlgKlasse<TfrmAfdruk>());
    EXPECT_TRUE(Getoond);
}


namespace {

// The print dialog with the return form ticked for the filer previews the form: the title page and the
// wage question with the employer.
TEST_F(AangifteTest, ThePrintDialogPreviewsTheReturnForm) {
    TZelHoofdForm& H = StartZel();
    PersoonsTekst(0, 10114) = "J.";
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(0, 10027) = "01021970";
    PersoonsTekst(0, 10028) = "123456782";
    TKaartPositie& Pos = KaartOp(KaartVulteller++);
    Pos.Status = KaartInGebruik;
    Pos.Kaart = {};
    Pos.Kaart.KaartCode = "0110.00";
    Pos.Kaart.Persoonsletter = "A";
    Pos.Kaart.Omschrijving = "Bouwbedrijf De Vries";
    Pos.Kaart.Bedrag[3] = 30000;
    Pos.Kaart.Bedrag[2] = 9000;
    RekenAllesDoor();
    std::vector<std::string> Regels;
    BijModaal([&](QWidget* W) {
        if (auto* A = dynamic_cast<TfrmAfdruk*>(W)) {
            QTimer::singleShot(0, A, [A] {
                QWidget* V = A->Vakken[0][4];
                QTest::mouseClick(V, Qt::LeftButton, {}, QPoint(4, V->height() / 2));
                A->sbVoorbeeld->click();
                A->bbTerug->click();
            });
            return true;
        }
        if (auto* V = dynamic_cast<TfrmZelSchermAf*>(W)) {
            QTimer::singleShot(0, V, [V, &Regels] {
                for (const AnsiString& R : AfdrukEngine().SchermRegels) {
                    std::string T;
                    for (char C : R)
                        if (static_cast<unsigned char>(C) >= 32) T += C;
                    Regels.push_back(T);
                }
                V->bbSluiten->click();
            });
            return true;
        }
        return false;
    });
    TVitDlgForm* Dialoog = nullptr;
    H.DoeModaleDialoog(Dialoog, DlgKlasse<TfrmAfdruk>());
    auto Bevat = [&](const std::string& Deel) {
        return std::any_of(Regels.begin(), Regels.end(), [&](const std::string& R) { return R.find(Deel) != std::string::npos; });
    };
    EXPECT_TRUE(Bevat("Aangifte"));
    EXPECT_TRUE(Bevat("P (particulier)"));
    EXPECT_TRUE(Bevat("Loon en ziektewetuitkeringen"));
    EXPECT_TRUE(Bevat("Bouwbedrijf De Vries"));
}

}  // namespace

namespace {

// The English return form of a W return with a partner to a PDF file through the dispatch: the file
// lands in the texts storage area and its text carries the English yes word.
TEST_F(AangifteTest, TheEnglishReturnFormGoesToAPdfFile) {
    StartZel();
    const char* Namen[] = {"Jansen", "de Vries"};
    for (int P = 0; P <= 1; ++P) {
        PersoonsTekst(P, 10114) = "J.";
        PersoonsTekst(P, 10021) = Namen[P];
        PersoonsTekst(P, 10027) = P == 0 ? "01021970" : "05051972";
        PersoonsCode(P, 12010) = P == 0 ? "w" : "p";
    }
    AlgemeneCode(11036) = "1";
    RekenAllesDoor();
    fs::create_directories(root / "teksten");
    Dir_Teksten = pad(root / "teksten");
    AfdrukEngine().Uitvoersoort = usPdf;
    DrukAfdrukOnderdeel(0, 6);
    AfdrukEngine().Uitvoersoort = usPrinter;
    Dir_Teksten.clear();
    std::vector<fs::path> Pdfs;
    for (const auto& B : fs::directory_iterator(root / "teksten"))
        if (B.path().extension() == ".pdf") Pdfs.push_back(B.path());
    ASSERT_EQ(Pdfs.size(), 1u);
    EXPECT_NE(Pdfs[0].filename().string().find("Aangifte Engels"), std::string::npos);
    const std::string Tekst =
        rt::process::runAndCapture(rt::process::CommandLine{"pdftotext", {"-layout", Pdfs[0].string(), "-"}}).output;
    EXPECT_NE(Tekst.find("Yes"), std::string::npos);
    EXPECT_NE(Tekst.find("Personal situation: tax partnership"), std::string::npos);
    EXPECT_FALSE(TaalEngels);
}

}  // namespace

// Last in this file: a test run after it found its print dialog not opened; what it leaves behind is not found yet.
// A user's road to a PDF cover letter: a saved return opened, 1 typed under "Aanbiedingsbrief" in
// "Bestand > Afdrukken...", the letter ticked and "maak .pdf-&bestanden" pressed: the merged letter lies
// in the texts folder as a PDF with the filer's name, and no message box appeared.
TEST_F(AangifteTest, ACoverLetterBecomesAPdfThroughThePrintDialog) {
    // The program's registrations, as at start-up: the fixture empties the main form's print hook.
    RegistreerHoofdActies();
    const AnsiString Naam = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    TZelHoofdForm& H = StartZel();
    ASSERT_TRUE(H.OpenBestand(Naam + ".A21a"));
    ASSERT_FALSE(Dir_Brieven.empty());
    ASSERT_FALSE(Dir_Teksten.empty());
    fs::create_directories(vq::qs(Dir_Brieven).toStdString());
    // The template as an office word processor writes one: a header, a PNG logo (with its metafile
    // fallback) and a 2 x 3 table.
    QImage Logo(48, 24, QImage::Format_RGB32);
    Logo.fill(QColor(0, 0, 160));
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    Logo.save(&Buffer, "PNG");
    schrijf(fs::path(vq::qs(Dir_Brieven).toStdString()) / "Aanbiedingsbrief1.rtf",
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\*\\generator Tekstverwerker;}\\paperw11906\\paperh16838"
            "\\sectd\\marglsxn1134\\margtsxn1400\\headery500\r\n{\\header\\pard\\plain\\f0\\fs18 Kantoor De Boer\\par}\r\n"
            "\\pard\\plain {\\*\\shppict{\\pict\\pngblip\\picw48\\pich24\\picwgoal1440\\pichgoal720 " +
                Png.toHex().toStdString() +
                "}}{\\nonshppict{\\pict\\wmetafile8\\picw1270\\pich635 0100090000030000}}\\par\r\n"
                "\\pard\\plain\\f0\\fs20 Geachte [naam],\\par\r\n"
                "\\trowd\\trgaph70\\clbrdrb\\brdrs\\brdrw10\\cellx3000\\clbrdrb\\brdrs\\brdrw10\\cellx6000\\clbrdrb\\brdrs"
                "\\brdrw10\\cellx9000\r\n\\pard\\plain\\intbl\\f0\\fs20 Onderdeel\\cell Bedrag\\cell Termijn\\cell\\row\r\n"
                "\\trowd\\trgaph70\\cellx3000\\cellx6000\\cellx9000\r\n"
                "\\pard\\plain\\intbl\\f0\\fs20 Aangifte\\cell 350\\cell Mei\\cell\\row\r\n}");
    Meldingen.clear();
    BijModaal([](QWidget* W) {
        auto* A = dynamic_cast<TfrmAfdruk*>(W);
        if (!A) return false;
        if (A->property("stapGedaan").toBool()) return true;
        A->setProperty("stapGedaan", true);
        QTimer::singleShot(0, A, [A] {
            vq::processMessages();
            A->KgNummerBriefa->setFocus();
            vq::processMessages();
            QWidget* F = QApplication::focusWidget();
            QTest::keyClick(F, Qt::Key_Home);
            QTest::keyClick(F, Qt::Key_End, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), '1');
            vq::processMessages();
            QWidget* V = A->Vakken[0][12];
            QTest::mouseClick(V, Qt::LeftButton, {}, QPoint(4, V->height() / 2));
            QTest::mouseClick(A->sbPdf, Qt::LeftButton);
            vq::processMessages();
            A->bbTerug->click();
        });
        return true;
    });
    QAction* Afdrukken = H.Actie("axAfdrukken");
    ASSERT_NE(Afdrukken, nullptr);
    ASSERT_TRUE(Afdrukken->isEnabled());
    Afdrukken->trigger();
    vq::processMessages();
    EXPECT_TRUE(Meldingen.empty()) << (Meldingen.empty() ? "" : Meldingen[0].Tekst);
    const fs::path Map(vq::qs(Dir_Teksten).toStdString());
    fs::path Pdf;
    for (const auto& E : fs::directory_iterator(Map))
        if (E.path().extension() == ".pdf") Pdf = E.path();
    ASSERT_FALSE(Pdf.empty());
    EXPECT_EQ(Pdf.filename().string(), "Jansen 2020 Aanbiedingsbrief1.pdf");
    const std::string Tekst =
        rt::process::runAndCapture(rt::process::CommandLine{"pdftotext", {Pdf.string(), "-"}}).output;
    EXPECT_NE(Tekst.find("Jansen"), std::string::npos) << Tekst;
    // The header, the table's words in order row by row, and the logo.
    const std::string Opgemaakt =
        rt::process::runAndCapture(rt::process::CommandLine{"pdftotext", {"-layout", Pdf.string(), "-"}}).output;
    EXPECT_TRUE(std::regex_search(Opgemaakt, std::regex("Kantoor De Boer[\\s\\S]*Geachte[^\\n]*Jansen,[\\s\\S]*"
                                                        "Onderdeel +Bedrag +Termijn *\n[\\s\\S]*Aangifte +350 +Mei")))
        << Opgemaakt;
    const std::string Beelden =
        rt::process::runAndCapture(rt::process::CommandLine{"pdfimages", {"-list", Pdf.string()}}).output;
    EXPECT_TRUE(std::regex_search(Beelden, std::regex("\\n +1 +[0-9]+ +image +48 +24 "))) << Beelden;
}

TEST_F(AangifteTest, TheOfficeSendingSettingsReachANewReturnAndTheReportDialogKeepsTheOthers) {
    SchrijfLokaal("[VerzendInstellingen]\r\nVVbestandsformaat=p\r\nWachtOpAkkoord=a\r\nMetVerzendVerslag=0\r\n");
    TZelHoofdForm& H = StartZel();
    RegistreerZelRapportageHooks();
    for (int C : {11014, 11015, 11020, 11026, 11027, 11034}) AlgemeneCode(C).clear();
    H.ZetStandaardKeuzes();
    EXPECT_EQ(AlgemeneCode(11020), "p");
    EXPECT_EQ(AlgemeneCode(11034), "n");
    EXPECT_EQ(AlgemeneCode(11026), "g");
    EXPECT_EQ(AlgemeneCode(11014), "n");
    // "Gebruiken als standaardwaarden": the seven fields the report dialog carries change, the rest stays.
    TVerzendStandaarden S;
    S.MetAanslagGB = 1;
    S.VVbestandsformaat = "r";
    S.HoeBiljetPrint = "e";
    S.HoeSpecPrint = "g";
    S.HoeJaarstukkenprint = "c";
    SchrijfVerzendStandaarden(S);
    struct Geval {
        const char* Sleutel;
        const char* Waarde;
    } Gevallen[] = {{"MetAanslag", "0"},         {"MetAanslagGB", "1"},      {"MetAanslagDE", "0"},
                    {"VVbestandsformaat", "r"},  {"HoeBiljetPrint", "e"},    {"HoeSpecPrint", "g"},
                    {"HoeJaarstukkenprint", "c"}, {"WachtOpAkkoord", "a"},   {"MetVerzendVerslag", "0"},
                    {"Vergrendelen", "1"},        {"HoeElektronisch", "r"}};
    for (const Geval& G : Gevallen)
        EXPECT_EQ(H.LeesInstelling("VerzendInstellingen", G.Sleutel, "?"), G.Waarde) << G.Sleutel;
    TVerzendStandaarden Terug;
    ASSERT_TRUE(LeesVerzendStandaarden(Terug));
    EXPECT_EQ(Terug.HoeSpecPrint, "g");
    RegistreerRapportageHooks({});
}
