// Opening, saving and closing a return on the test main form, with the real lock file, the real open and
// save dialogs and a screen that writes and reads one bound value in the return file.
#include <QTimer>

#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/ExtFunc.h"
#include "framework/HoofdFormHooks.h"
#include "framework/MigrationSlave.h"
#include "framework/VitDbForms.h"
#include "framework/tests/SchermHulp.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/Process.h"
#include "platform/rt/tests/TestFolder.h"
#include "returndata/RecordHulp.h"
#include "returndata/ZelStream.h"

namespace {

namespace fs = std::filesystem;

// The return file of the test screen: one record with its value.
class TWaardeStroom : public TGegevensStream {
public:
    explicit TWaardeStroom(Int32& Waarde) : waarde_(Waarde) {}

protected:
    void Schrijf() override {
        Clear();
        if (!WriteInteger(waarde_)) throw std::runtime_error("waarde niet geschreven");
    }
    void Lees() override {
        BeginRead();
        if (!ReadInteger(waarde_)) throw std::runtime_error("waarde niet gelezen");
    }

private:
    Int32& waarde_;
};

// The return's screen: a grid of one cell bound to its value, which it writes into the return file (through
// the atomic save of the return files) and reads back.
class TAangifteScherm : public TProefScherm {
public:
    explicit TAangifteScherm(QWidget* Ouder) : TProefScherm(Ouder) {
        Grid = vq::create<ProefGrid>(this, this);
        Grid->setObjectName("Grid");
        Grid->setGeometry(10, 10, 200, 60);
        Kolommen(*Grid, 1, 1);
    }
    ProefGrid* Grid = nullptr;
    bool SchrijfFout = false;  // the write fails
    bool Weiger = false;       // the page may not be left

    bool PaginaMagVerlaten() override { return !Weiger; }

    void RegistreerControls() override {
        TProefScherm::RegistreerControls();
        KoppelGridCelGetal(0, 0, *Grid, Waarde);
    }
    void LeesBestand() override {
        TWaardeStroom Stroom(Waarde);
        if (!::LeesBestand(Stroom, HoofdForm()->AangifteBestand())) throw EOpenFout("Aangifte niet leesbaar");
    }
    void SchrijfBestand() override {
        if (SchrijfFout) throw EVitFouten("Schijf vol");
        TWaardeStroom Stroom(Waarde);
        if (!::SchrijfBestand(Stroom, HoofdForm()->AangifteBestand())) throw EVitFouten("Niet geschreven");
    }
};

struct Bestanden : SchermTest {
    void TearDown() override {
        ZetNaLockControleVoorTest({});
        rt::files::setFileIdentityForTesting({});
        rt::files::setHeldMountsDetachedForTesting(false);
        ZetNaOpslagControleVoorTest({});
        rt::files::setAtomicSaveFaultForTesting(0);
        SchermTest::TearDown();
    }
    TTestHoofdForm& StartEcht(std::function<void(TTestHoofdForm&)> Extra = {}) {
        // Every start of a test follows a proper end: nothing is reopened.
        SchrijfLokaal("[ZelWin2021Classic]\r\nCorrect_afgesloten=1\r\n");
        return StartNaVorigeRun(std::move(Extra));
    }
    // A start on the settings the previous run left.
    TTestHoofdForm& StartNaVorigeRun(std::function<void(TTestHoofdForm&)> Extra = {}) {
        return StartSchermen(
            [Extra](TTestHoofdForm& H) {
                H.Instellingen.Echt = true;
                if (Extra) Extra(H);
            },
            {{"Aangifte", SchermKlasse<TAangifteScherm>()},
             {"Los", SchermKlasse<TLosScherm>()},
             {"Open_Fout", SchermKlasse<TOpenFoutScherm>()}});
    }
    TAangifteScherm& Scherm() const { return *dynamic_cast<TAangifteScherm*>(Hoofdform->GeefSubForm(0)); }

    // A return of the test screen with this value, its name without extension.
    AnsiString Aangifte(const std::string& Naam, Int32 Waarde, const std::string& Map = "d") {
        fs::create_directories(root / Map);
        const AnsiString Bestand = pad(root / Map / Naam);
        TWaardeStroom Stroom(Waarde);
        EXPECT_TRUE(SchrijfBestand(Stroom, Bestand + ".A21a"));
        return Bestand;
    }
    Int32 WaardeIn(const AnsiString& Bestand) {
        Int32 W = -1;
        TWaardeStroom Stroom(W);
        EXPECT_TRUE(LeesBestand(Stroom, Bestand + ".A21a"));
        return W;
    }
    static AnsiString Lock(const AnsiString& Naam) { return Naam + ".A21$"; }
    static bool Bestaat(const AnsiString& Bestand) { return rt::files::fileExists(Bestand); }
    static AnsiString Inhoud(const AnsiString& Bestand) { return rt::files::readFile(Bestand).value_or("(geen)"); }
    // What a lock of this program for the return holds: the return's full path without extension, and the line
    // of the claim (this copy of the program, the moment, a count), read back from the lock itself; "(geen
    // eigen claim)" when the lock's second line names no claim of this copy.
    static AnsiString EigenLock(const AnsiString& Naam) {
        const AnsiString Claim = LockIdentiteit(Lock(Naam));
        const AnsiString Tag = rt::process::instanceTag() + " ";
        if (Claim.size() <= Tag.size() || Claim.compare(0, Tag.size(), Tag) != 0) return "(geen eigen claim)";
        return Naam + "\r\n" + Claim + "\r\n";
    }
    // Types the value into the screen's cell and leaves it.
    void TypWaarde(const char* Tekst) {
        TAangifteScherm& S = Scherm();
        Hoofdform->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Hoofdform.get()));
        S.Grid->setFocus();
        S.Grid->GaNaarCel(0, 0);
        vq::processMessages();
        GridTest::Typ(Tekst);
        Toets(Qt::Key_Tab);
    }
    // In daily use: the return "klant" (5) open here with 8 typed, then a colleague takes it over ("Bestand
    // vrijgeven en openen": their own lock replaces ours) and saves 77. Its name without extension.
    AnsiString OvergenomenDoorCollega() {
        const AnsiString Klant = Aangifte("klant", 5);
        TTestHoofdForm& H = StartEcht();
        EXPECT_TRUE(H.Leesgegevens(Klant));
        TypWaarde("8");
        fs::remove(rt::cp1252::toUtf8(Lock(Klant)));
        EXPECT_TRUE(rt::files::createExclusive(Lock(Klant), "//collega/d/klant\r\n"));
        Aangifte("klant", 77);
        return Klant;
    }
    const Melding* Laatste(const AnsiString& Deel) const {
        for (auto It = Meldingen.rbegin(); It != Meldingen.rend(); ++It)
            if (It->Tekst.find(Deel) != AnsiString::npos) return &*It;
        return nullptr;
    }
};

const char* const Vraag =
    "Korvalin ZelWin ####Classic : U heeft gegevens gewijzigd\n\rmaar het bestand nog niet opgeslagen.\n\rWilt u het "
    "bestand opslaan?";

// ---- the lock file

TEST_F(Bestanden, RoundTripTheValueComesBackAndTheLockLivesOnlyWhileTheReturnIsOpen) {
    const AnsiString Klant = Aangifte("klant", 7);
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant + ".A21a"));
    EXPECT_EQ(HuidigBestand, Klant);
    EXPECT_EQ(Scherm().Waarde, 7);
    // The lock holds the return's full path without extension, and the line of our claim.
    EXPECT_EQ(Inhoud(Lock(Klant)), EigenLock(Klant));
    TypWaarde("42");
    EXPECT_EQ(Scherm().Waarde, 42);
    EXPECT_TRUE(Gewijzigd);
    // Shift+F12 saves.
    Scherm().Grid->setFocus();
    Toets(Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_FALSE(Gewijzigd);
    EXPECT_EQ(WaardeIn(Klant), 42);
    EXPECT_TRUE(Bestaat(Lock(Klant)));
    ASSERT_TRUE(H.SluitBestand());
    EXPECT_FALSE(Bestaat(Lock(Klant)));
    EXPECT_EQ(HuidigBestand, "");
    EXPECT_EQ(Scherm().Waarde, 0);
    ASSERT_TRUE(H.OpenBestand(Klant));
    EXPECT_EQ(Scherm().Waarde, 42);
    EXPECT_TRUE(Bestaat(Lock(Klant)));
    ASSERT_TRUE(H.SluitBestand());
    EXPECT_FALSE(Bestaat(Lock(Klant)));
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Bestanden, TheLimitCountsTheSingleByteCharactersOfTheFullPath) {
    TTestHoofdForm& H = StartEcht();
    // A folder with "é" (one character here, two bytes on the disk) and a return name that make the full lock
    // name exactly N characters long.
    auto NaamVan = [&](std::size_t N) {
        const AnsiString Map = pad(root) + "/\xE9t\xE9";  // "été"
        const std::size_t Vast = Map.size() + 1 + std::string(".A21$").size();
        AnsiString Naam = Map + "/" + AnsiString(N - Vast, 'k');
        fs::create_directories(root / fs::u8path(rt::cp1252::toUtf8("\xE9t\xE9")));
        return Naam;
    };
    const AnsiString Toegestaan = NaamVan(260);
    ASSERT_EQ(Lock(Toegestaan).size(), 260u);
    ASSERT_EQ(rt::cp1252::toUtf8(Lock(Toegestaan)).size(), 262u);
    EXPECT_TRUE(H.BestandsToegang(Toegestaan));
    EXPECT_TRUE(Bestaat(Lock(Toegestaan)));
    EXPECT_TRUE(Meldingen.empty());
    const AnsiString TeLang = NaamVan(261);
    EXPECT_FALSE(H.BestandsToegang(TeLang));
    EXPECT_FALSE(Bestaat(Lock(TeLang)));
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "De bestandsnaam inclusief het pad is langer dan toegestaan:\r\n" + Lock(TeLang) +
                                      "\r\nVerplaats de bestanden naar een opslaggebied met een korter pad");
    EXPECT_EQ(Meldingen[0].Soort, mtWarning);
    // A name without a folder part is no return.
    EXPECT_FALSE(H.BestandsToegang("klant"));
}

TEST_F(Bestanden, AnotherUsersLockOffersThreeChoicesAndIsNeverWrittenOver) {
    struct Geval {
        int Keuze;
        bool Open;
        bool AlleenLezen;
    };
    for (const Geval G : {Geval{0, false, false}, Geval{1, true, true}, Geval{2, true, false}}) {
        SCOPED_TRACE(G.Keuze);
        const AnsiString Klant = Aangifte("klant" + std::to_string(G.Keuze), 5);
        // The other user's line.
        std::ofstream(rt::cp1252::toUtf8(Lock(Klant))) << "//collega/d/klant\r\n";
        TTestHoofdForm& H = StartEcht();
        Keuzes = {G.Keuze};
        Keuzevensters.clear();
        EXPECT_EQ(H.Leesgegevens(Klant), G.Open);
        ASSERT_EQ(Keuzevensters.size(), 1u);
        EXPECT_EQ(Keuzevensters[0].Toelichting,
                  "Dit bestand wordt momenteel bewerkt door een andere gebruiker\r\nof is (door een storing) niet "
                  "op de juiste manier afgesloten.");
        EXPECT_EQ(Keuzevensters[0].Titel, "Wat wilt u doen");
        EXPECT_EQ(Keuzevensters[0].Items, (std::vector<AnsiString>{"Bestand niet openen", "Bestand als Alleen-lezen openen",
                                                                    "Bestand vrijgeven en openen"}));
        EXPECT_FALSE(Keuzevensters[0].Annuleren);
        // Taken over, the other's lock is replaced by ours, so that the other program can tell; otherwise it stays.
        EXPECT_EQ(Inhoud(Lock(Klant)), G.Keuze == 2 ? EigenLock(Klant) : AnsiString("//collega/d/klant\r\n"));
        EXPECT_EQ(H.AlleenLezen, G.AlleenLezen);
        if (G.AlleenLezen) {
            EXPECT_EQ(H.BestandsStatus, 2);
        }
        // Only a lock taken over is ours.
        EXPECT_EQ(H.LockGehouden(), G.Keuze == 2);
        // Closing: a read-only return leaves the other lock; one that was taken over deletes it.
        EXPECT_TRUE(H.SluitBestand());
        EXPECT_EQ(Bestaat(Lock(Klant)), G.Keuze != 2);
        Stop();
    }
}

// This program as another user for a while: the effective ids only, so that root takes its own back after.
struct TAlsGebruiker {
    explicit TAlsGebruiker(uid_t Gebruiker) {
        Gelukt = ::setresgid(static_cast<gid_t>(-1), Gebruiker, static_cast<gid_t>(-1)) == 0 &&
                 ::setresuid(static_cast<uid_t>(-1), Gebruiker, static_cast<uid_t>(-1)) == 0;
    }
    ~TAlsGebruiker() {
        (void)::setresuid(static_cast<uid_t>(-1), 0, static_cast<uid_t>(-1));
        (void)::setresgid(static_cast<gid_t>(-1), 0, static_cast<gid_t>(-1));
    }
    bool Gelukt = false;
};

// A colleague (uid 1001) holds the return in a share whose sticky bit lets only a file's owner delete it. Our
// user (uid 1002) chooses "Bestand vrijgeven en openen": the colleague's lock cannot be deleted, so the return
// is not ours. That is said, and the return opens read-only; the colleague's lock stays as it was, also after
// closing, and nothing of ours is recorded as held.
TEST_F(Bestanden, ATakeOverThatCannotDeleteTheColleaguesLockSaysSoAndOpensReadOnly) {
    if (::geteuid() != 0) GTEST_SKIP() << "a colleague's lock in a sticky share needs two uids, which only root can take";
    const AnsiString Klant = Aangifte("klant", 5);
    const std::string L = rt::cp1252::toUtf8(Lock(Klant));
    std::ofstream(L) << "//collega/d/klant\r\n";
    ASSERT_EQ(::chown(L.c_str(), 1001, 1001), 0);
    TTestHoofdForm& H = StartEcht();
    // Everything of the test open to the second user (the settings too), the returns' folder a sticky share.
    for (const auto& E : fs::recursive_directory_iterator(root))
        if (!E.is_symlink()) fs::permissions(E.path(), fs::perms::all, fs::perm_options::add);
    fs::permissions(root, fs::perms::all, fs::perm_options::add);
    ASSERT_EQ(::chmod((root / "d").c_str(), 01777), 0);
    Meldingen.clear();
    {
        TAlsGebruiker Collega2(1002);
        ASSERT_TRUE(Collega2.Gelukt);
        Keuzes = {2};
        EXPECT_TRUE(H.Leesgegevens(Klant));
        EXPECT_TRUE(H.AlleenLezen);
        EXPECT_EQ(H.BestandsStatus, 2);
        EXPECT_FALSE(H.HoudtLock(Klant));
        ASSERT_EQ(Meldingen.size(), 1u);
        const AnsiString& T = Meldingen[0].Tekst;
        EXPECT_EQ(T.rfind("Bestand klant kon niet worden vrijgegeven:\r\n", 0), 0u) << T;
        EXPECT_NE(T.find("\r\n" + Lock(Klant) + "\r\nHet bestand wordt als Alleen-lezen geopend."), AnsiString::npos) << T;
        EXPECT_EQ(Meldingen[0].Soort, mtWarning);
        EXPECT_TRUE(H.SluitBestand());
    }
    EXPECT_EQ(Inhoud(Lock(Klant)), "//collega/d/klant\r\n");
    struct stat St {};
    ASSERT_EQ(::stat(L.c_str(), &St), 0);
    EXPECT_EQ(St.st_uid, 1001u);
    Stop();
}

TEST_F(Bestanden, ALockCreatedBetweenTheCheckAndTheCreateLeadsToTheChoices) {
    for (int Keuze : {0, 1, 2}) {
        SCOPED_TRACE(Keuze);
        const AnsiString Klant = Aangifte("klant" + std::to_string(Keuze), 5);
        TTestHoofdForm& H = StartEcht();
        // The other user claims the return just after this program looked.
        ZetNaLockControleVoorTest([](const AnsiString& L) { std::ofstream(rt::cp1252::toUtf8(L)) << "ander\r\n"; });
        Keuzes = {Keuze};
        Keuzevensters.clear();
        EXPECT_EQ(H.Leesgegevens(Klant), Keuze != 0);
        EXPECT_EQ(Keuzevensters.size(), 1u);
        EXPECT_EQ(Inhoud(Lock(Klant)), Keuze == 2 ? EigenLock(Klant) : AnsiString("ander\r\n"));
        EXPECT_EQ(H.AlleenLezen, Keuze == 1);
        ZetNaLockControleVoorTest({});
        Stop();
    }
}

TEST_F(Bestanden, ALockThatCannotBeMadeOffersCancelAndIgnore) {
    struct Geval {
        const char* Soort;
        Int32 Antwoord;
    };
    for (const Geval G : {Geval{"sys", mrCancel}, Geval{"sys", mrIgnore}}) {
        SCOPED_TRACE(std::string(G.Soort) + std::to_string(G.Antwoord));
        // A file system that refuses new files.
        const AnsiString Naam("/sys/klant");
        TTestHoofdForm& H = StartEcht();
        Meldingen.clear();
        Antwoorden = {G.Antwoord};
        EXPECT_EQ(H.BestandsToegang(Naam), G.Antwoord == mrIgnore);
        EXPECT_FALSE(H.HoudtLock(Naam));  // Ignore opens without a lock of our own
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst.rfind("TVitDbHoofdForm.BestandsToegang(" + Naam + ")\r\n" +
                                               "Fout bij het maken van het Lockbestand:\r\n",
                                           0),
                  0u)
            << Meldingen[0].Tekst;
        EXPECT_EQ(Meldingen[0].Knoppen, mbCancel | mbIgnore);
        EXPECT_EQ(Meldingen[0].Soort, mtError);
        EXPECT_FALSE(Bestaat(Lock(Naam)));
        Stop();
    }
}

// Anything in the lock file's place that is no regular file is another's lock: the three choices, never the
// offer to open without a lock. A symbolic link is never followed: releasing it removes the link, and the
// file it names keeps its bytes and its read-only bits.
TEST_F(Bestanden, ALockThatIsNoRegularFileIsAnothersAndWhatItNamesStaysUntouched) {
    struct Geval {
        const char* Soort;
        int Keuze;
        bool Weg;  // gone after the release of a lock taken over
    };
    const fs::path Slachtoffer = root / "elders" / "instellingen.ini";
    fs::create_directories(Slachtoffer.parent_path());
    std::ofstream(Slachtoffer) << "[Algemeen]\r\nGeheim=1\r\n";
    fs::permissions(Slachtoffer, fs::perms::owner_read | fs::perms::group_read);
    const fs::perms Bits = fs::status(Slachtoffer).permissions();
    for (const Geval G : {Geval{"link", 0, true}, Geval{"link", 1, true}, Geval{"link", 2, true},
                          Geval{"linkmap", 2, true}, Geval{"los", 2, true}, Geval{"map", 0, false},
                          Geval{"map", 2, false}, Geval{"fifo", 2, true}}) {
        SCOPED_TRACE(std::string(G.Soort) + std::to_string(G.Keuze));
        const AnsiString Klant = Aangifte(std::string("klant") + G.Soort + std::to_string(G.Keuze), 5);
        const fs::path L(rt::cp1252::toUtf8(Lock(Klant)));
        const std::string Soort = G.Soort;
        if (Soort == "link") fs::create_symlink(Slachtoffer, L);
        if (Soort == "linkmap") fs::create_directory_symlink(Slachtoffer.parent_path(), L);
        if (Soort == "los") fs::create_symlink(root / "elders" / "bestaat-niet", L);
        if (Soort == "map") fs::create_directory(L);
        if (Soort == "fifo") { ASSERT_EQ(::mkfifo(L.c_str(), 0666), 0); }
        TTestHoofdForm& H = StartEcht();
        Keuzes = {G.Keuze};
        Keuzevensters.clear();
        Meldingen.clear();
        EXPECT_EQ(H.Leesgegevens(Klant), G.Keuze != 0);
        ASSERT_EQ(Keuzevensters.size(), 1u);
        EXPECT_EQ(Keuzevensters[0].Titel, "Wat wilt u doen");
        // A folder cannot be taken over: that is said at once, and the return opens read-only.
        const bool Geweigerd = G.Keuze == 2 && !G.Weg;
        EXPECT_EQ(H.AlleenLezen, G.Keuze == 1 || Geweigerd);
        ASSERT_EQ(Meldingen.size(), Geweigerd ? 1u : 0u);
        if (Geweigerd) {
            EXPECT_EQ(Meldingen[0].Tekst.rfind("Bestand klantmap2 kon niet worden vrijgegeven:\r\n", 0), 0u)
                << Meldingen[0].Tekst;
        }
        EXPECT_TRUE(H.SluitBestand());
        // Only a lock taken over is released.
        const bool Vrijgegeven = G.Keuze == 2 && !Geweigerd;
        EXPECT_EQ(fs::symlink_status(L).type() == fs::file_type::not_found, Vrijgegeven);
        EXPECT_EQ(Laatste("Fout in TVitDbHoofdForm.BestandVrijgeven(): \r\n"), nullptr);
        EXPECT_EQ(Inhoud(pad(Slachtoffer)), "[Algemeen]\r\nGeheim=1\r\n");
        EXPECT_EQ(fs::status(Slachtoffer).permissions(), Bits);
        EXPECT_TRUE(fs::is_directory(Slachtoffer.parent_path()));
        Stop();
    }
}

TEST_F(Bestanden, ReleasingASymlinkedLockRemovesTheLinkAndLeavesTheReadOnlyTargetAsItWas) {
    const AnsiString Klant = Aangifte("klant", 1);
    const fs::path Slachtoffer = root / "elders" / "Jansen.A21a";
    fs::create_directories(Slachtoffer.parent_path());
    std::ofstream(Slachtoffer) << "van een ander";
    ASSERT_TRUE(rt::files::setReadOnly(pad(Slachtoffer), true));
    fs::create_symlink(Slachtoffer, rt::cp1252::toUtf8(Lock(Klant)));
    TTestHoofdForm& H = StartEcht();
    // Taken over ("Bestand vrijgeven en openen"), so the program holds it and releases it.
    Keuzes = {2};
    ASSERT_TRUE(H.Leesgegevens(Klant));
    H.BestandVrijgeven(Klant);
    EXPECT_FALSE(rt::files::entryExists(Lock(Klant)));
    EXPECT_TRUE(rt::files::isReadOnly(pad(Slachtoffer)));
    EXPECT_EQ(Inhoud(pad(Slachtoffer)), "van een ander");
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Bestanden, AReleaseDeletesOnlyALockThisProgramHolds) {
    const AnsiString Klant = Aangifte("klant", 1);
    TTestHoofdForm& H = StartEcht();
    // Another user's lock is never deleted, whatever state the screens are in.
    std::ofstream(rt::cp1252::toUtf8(Lock(Klant))) << "x\r\n";
    for (bool AlleenLezen : {true, false}) {
        H.AlleenLezen = AlleenLezen;
        H.BestandVrijgeven(Klant);
        EXPECT_EQ(Inhoud(Lock(Klant)), "x\r\n") << AlleenLezen;
    }
    EXPECT_FALSE(H.HoudtLock(Klant));
    fs::remove(rt::cp1252::toUtf8(Lock(Klant)));
    // Our own lock: kept in join mode and for an empty name.
    ASSERT_TRUE(H.BestandsToegang(Klant));
    EXPECT_TRUE(H.HoudtLock(Klant));
    EXPECT_TRUE(H.HoudtLock(Klant + ".A21a"));
    H.ZetJoinModus(true);
    H.BestandVrijgeven(Klant);
    EXPECT_TRUE(Bestaat(Lock(Klant)));
    H.ZetJoinModus(false);
    H.BestandVrijgeven("");
    EXPECT_TRUE(Bestaat(Lock(Klant)));
    // A lock whose bits someone changed since it was taken (its read-only flag set) still holds what this program
    // wrote: it is ours, and its read-only flag is cleared to delete it.
    rt::files::setReadOnly(Lock(Klant), true);
    H.BestandVrijgeven(Klant);
    EXPECT_FALSE(Bestaat(Lock(Klant)));
    EXPECT_FALSE(H.HoudtLock(Klant));
    // One that holds another's claim is no longer ours: it stays.
    ASSERT_TRUE(H.BestandsToegang(Klant));
    fs::remove(rt::cp1252::toUtf8(Lock(Klant)));
    std::ofstream(rt::cp1252::toUtf8(Lock(Klant))) << Klant + "\r\nvan een collega\r\n";
    H.BestandVrijgeven(Klant);
    EXPECT_EQ(Inhoud(Lock(Klant)), Klant + "\r\nvan een collega\r\n");
    EXPECT_FALSE(H.HoudtLock(Klant));
    fs::remove(rt::cp1252::toUtf8(Lock(Klant)));
    // Released, it is no longer ours: a lock another user made since stays.
    std::ofstream(rt::cp1252::toUtf8(Lock(Klant))) << "y\r\n";
    H.BestandVrijgeven(Klant);
    EXPECT_EQ(Inhoud(Lock(Klant)), "y\r\n");
    EXPECT_TRUE(Meldingen.empty());
}

// ---- opening

TEST_F(Bestanden, AFileWithoutWriteBitsIsReadOnlyAlsoForRootAndIsNeitherLockedNorWritten) {
    const AnsiString Klant = Aangifte("klant", 9);
    rt::files::setReadOnly(Klant + ".A21a", true);
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    EXPECT_TRUE(H.AlleenLezen);
    EXPECT_EQ(H.BestandsStatus, 0);
    EXPECT_TRUE(Getoond(Klant + ".A21a\r\nDit is een alleen-lezen bestand.\r\nVeranderingen die u maakt kunnen niet "
                                "worden opgeslagen. "));
    EXPECT_FALSE(Bestaat(Lock(Klant)));
    Meldingen.clear();
    EXPECT_FALSE(H.Opslaan());
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Dit is een alleen-lezen bestand en kan niet worden opgeslagen");
    EXPECT_EQ(WaardeIn(Klant), 9);
    EXPECT_TRUE(H.VraagOpslaan());
    EXPECT_TRUE(H.Vrijgegeven.empty());
    rt::files::setReadOnly(Klant + ".A21a", false);
}

TEST_F(Bestanden, OpenErrorsReleaseTheLockAndLeaveNothingOpen) {
    struct Geval {
        const char* Naam;
        std::function<void(const AnsiString& Klant)> Voor;
        const char* Tekst;
    };
    const Geval Gevallen[] = {
        // The return file goes between the check and the read.
        {"verdwenen",
         [](const AnsiString& Klant) {
             ZetNaLockControleVoorTest([Klant](const AnsiString&) { fs::remove(rt::cp1252::toUtf8(Klant + ".A21a")); });
         },
         "Aangifte niet leesbaar"},
        // A screen that raises another error than the open error.
        {"andere fout", [](const AnsiString&) { AndereFoutBijLezen = true; }, "Iets anders"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        const AnsiString Klant = Aangifte("klant", 3);
        TTestHoofdForm& H = StartEcht();
        G.Voor(Klant);
        Meldingen.clear();
        EXPECT_FALSE(H.Leesgegevens(Klant));
        const Melding* M = Laatste("Fout bij openen van ");
        ASSERT_NE(M, nullptr);
        EXPECT_EQ(M->Tekst, "Fout bij openen van " + Klant + "\n\r" + G.Tekst + "\n\rLet op: Gegevens kunnen onjuist zijn.");
        EXPECT_EQ(M->Soort, mtError);
        EXPECT_FALSE(Bestaat(Lock(Klant)));
        EXPECT_EQ(HuidigBestand, "");
        EXPECT_EQ(Scherm().Waarde, 0);
        ZetNaLockControleVoorTest({});
        AndereFoutBijLezen = false;
        Stop();
        fs::remove_all(root / "d");
    }
}

TEST_F(Bestanden, AReturnNamedRelativeToTheWorkingFolderOnTheCommandLineOpensWithItsFullPath) {
    struct Geval {
        const char* Map;  // the working folder, under the test folder
        const char* Naam;
    };
    const AnsiString Klant = Aangifte("klant", 3);
    fs::create_directories(root / "ander");
    const fs::path Was = fs::current_path();
    for (const Geval G : {Geval{"d", "klant.A21a"}, Geval{".", "d/klant.A21a"}, Geval{"ander", "../d/klant"}}) {
        SCOPED_TRACE(G.Naam);
        fs::current_path(root / G.Map);
        Parameters({G.Naam});
        TTestHoofdForm& H = StartEcht();
        fs::current_path(Was);
        EXPECT_EQ(HuidigBestand, Klant);
        EXPECT_EQ(Opslaggebied, pad(root / "d") + "/");
        EXPECT_EQ(Scherm().Waarde, 3);
        EXPECT_EQ(Inhoud(Lock(Klant)), EigenLock(Klant));
        EXPECT_TRUE(Meldingen.empty());
        EXPECT_TRUE(H.SluitBestand());
        EXPECT_FALSE(Bestaat(Lock(Klant)));
        Parameters({});
        Stop();
    }
}

TEST_F(Bestanden, ANameWithoutASingleByteFormIsAnOpenErrorAndOpensNothing) {
    const AnsiString Oud = Aangifte("oud", 4);
    fs::create_directories(root / "d");
    const QString Vreemd = QString::fromStdString((root / "d").string()) + "/\u03A9mega.A21a";
    std::ofstream(Vreemd.toStdString()) << "x";
    // "?mega.A21a" exists too: the program must not take it for the chosen file.
    const AnsiString Vraagteken = Aangifte("?mega", 8);
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Oud));
    Bestandskeuzes = {Vreemd};
    Meldingen.clear();
    EXPECT_FALSE(H.KiesBestand());
    const Melding* M = Laatste("Fout bij openen van ");
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(M->Tekst, "Fout bij openen van " + pad(root / "d") + "/?mega.A21a\n\rDe bestandsnaam bevat tekens die het "
                                                                    "programma niet kan lezen.\n\rLet op: Gegevens kunnen onjuist zijn.");
    EXPECT_EQ(HuidigBestand, "");
    EXPECT_FALSE(Bestaat(Lock(Oud)));
    EXPECT_FALSE(Bestaat(Lock(Vraagteken)));
    EXPECT_EQ(Scherm().Waarde, 0);
}

// A return whose extension differs from the return extension in case only ("ander.a21a", as a folder copied
// from Windows may hold it) is chosen in the open dialog, read and saved under its own name: no second file
// "ander.A21a" beside it. Its lock is the return's own. Another extension is refused, naming the extension.
TEST_F(Bestanden, TheOpenDialogTakesTheExtensionInAnyCaseAndTheReturnIsSavedUnderItsOwnName) {
    const AnsiString Klant = Aangifte("klant", 6);
    // "ander" holds 0 (an empty cell), under the extension in small letters and as a text.
    const AnsiString Ander = Aangifte("ander", 0);
    fs::copy_file(rt::cp1252::toUtf8(Ander + ".A21a"), rt::cp1252::toUtf8(Ander + ".txt"));
    fs::rename(rt::cp1252::toUtf8(Ander + ".A21a"), rt::cp1252::toUtf8(Ander + ".a21a"));
    TTestHoofdForm& H = StartEcht();
    Opslaggebied = pad(root / "d");
    Bestandskeuzes = {QString::fromStdString(rt::cp1252::toUtf8(Ander + ".txt")),
                      QString::fromStdString(rt::cp1252::toUtf8(Ander + ".a21a"))};
    // Ctrl+F12 on the screen opens the dialog.
    Scherm().Grid->setFocus();
    Toets(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(H.Aanroepen, std::vector<std::string>{"KiesBestand"});
    EXPECT_TRUE(Getoond("Bestandsnaam moet eindigen op '.A21a'"));
    ASSERT_EQ(Bestandsdialogen.size(), 2u);
    EXPECT_FALSE(Bestandsdialogen[0].Opslaan);
    EXPECT_EQ(Bestandsdialogen[0].Filters, QStringList{"ZelWin 2021 Classic bestanden (*.A21a) (*.A21a)"});
    EXPECT_EQ(Bestandsdialogen[0].Extensie, "A21a");
    EXPECT_TRUE(Bestandsdialogen[0].Help);
    EXPECT_EQ(Bestandsdialogen[0].Map, pad(root / "d"));
    EXPECT_EQ(HuidigBestand, Ander);
    EXPECT_EQ(H.AangifteBestand(), Ander + ".a21a");
    EXPECT_EQ(Scherm().Waarde, 0);
    EXPECT_EQ(Inhoud(Lock(Ander)), EigenLock(Ander));
    // Closed and opened again by its name without extension, as the list of recent returns keeps it; typed and
    // saved: into "ander.a21a", which the next open reads.
    ASSERT_TRUE(H.SluitBestand());
    EXPECT_FALSE(Bestaat(Lock(Ander)));
    ASSERT_TRUE(H.OpenBestand(Ander));
    EXPECT_EQ(H.AangifteBestand(), Ander + ".a21a");
    EXPECT_EQ(Scherm().Waarde, 0);
    TypWaarde("9");
    EXPECT_EQ(Scherm().Waarde, 9);
    Scherm().Grid->setFocus();
    Toets(Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_FALSE(Gewijzigd);
    EXPECT_FALSE(Bestaat(Ander + ".A21a"));
    Int32 Bewaard = -1;
    TWaardeStroom Stroom(Bewaard);
    EXPECT_TRUE(LeesBestand(Stroom, Ander + ".a21a"));
    EXPECT_EQ(Bewaard, 9);
    // The open dialog cancelled: that file is read again and claimed anew.
    Bestandskeuzes = {""};
    Meldingen.clear();
    EXPECT_FALSE(H.KiesBestand());
    EXPECT_EQ(H.AangifteBestand(), Ander + ".a21a");
    EXPECT_EQ(Scherm().Waarde, 9);
    EXPECT_EQ(Inhoud(Lock(Ander)), EigenLock(Ander));
    EXPECT_TRUE(Meldingen.empty());
    // Another return opened after it has the return extension itself.
    ASSERT_TRUE(H.OpenBestand(Klant));
    EXPECT_EQ(H.AangifteBestand(), Klant + ".A21a");
    EXPECT_EQ(Scherm().Waarde, 6);
    // A name whose file is in neither case is not found, by the name with the return extension.
    Meldingen.clear();
    EXPECT_FALSE(H.Leesgegevens(pad(root / "d" / "geen.a21a")));
    EXPECT_TRUE(Getoond("Bestand " + pad(root / "d" / "geen.A21a") + " niet gevonden"));
}

// On a share that ignores case (a FAT stick, a Windows share) the return "jansen.a21a" is also found as
// "jansen.A21a": opened by its name without extension, as the list of recent returns keeps it, it keeps the spelling
// the folder lists, and its save leaves it so instead of respelling it.
TEST_F(Bestanden, OnAShareThatIgnoresCaseAReturnKeepsItsSpelling) {
    const AnsiString Jansen = Aangifte("jansen", 0);
    fs::rename(rt::cp1252::toUtf8(Jansen + ".A21a"), rt::cp1252::toUtf8(Jansen + ".a21a"));
    rt::files::setCaseBlindFolderForTesting(pad(root / "d"));
    struct Terug {
        ~Terug() { rt::files::setCaseBlindFolderForTesting(""); }
    } Herstel;
    ASSERT_TRUE(rt::files::fileExists(Jansen + ".A21a"));  // the share's own answer
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.OpenBestand(Jansen));
    EXPECT_EQ(H.AangifteBestand(), Jansen + ".a21a");
    TypWaarde("7");
    Scherm().Grid->setFocus();
    Toets(Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_FALSE(Gewijzigd);
    EXPECT_FALSE(fs::exists(rt::cp1252::toUtf8(Jansen + ".A21a")));
    Int32 Bewaard = -1;
    TWaardeStroom Stroom(Bewaard);
    EXPECT_TRUE(LeesBestand(Stroom, Jansen + ".a21a"));
    EXPECT_EQ(Bewaard, 7);
}

// A return's name may take nearly all of the 255 bytes a file system allows a name (242 to 255 with its extension, an
// accented letter taking two of them on disk), where the full path stays within the program's limit: a folder of a
// home named from its "~". It opens, is saved and reads back as typed, and no temporary file is left beside it.
TEST_F(Bestanden, AReturnWhoseNameNearlyFillsTheFileSystemsLimitIsSaved) {
    const fs::path Thuis = root / "\xC5\x81ukasz";
    fs::create_directories(Thuis / "d");
    const rt::testing::EnvOverride Home("HOME", Thuis.string());
    std::string Accenten;
    for (int I = 0; I < 125; ++I) Accenten += "\xC3\xA9";  // e with acute
    TTestHoofdForm& H = StartEcht();
    for (const std::string& Naam : {std::string(237, 'a'), std::string(250, 'b'), Accenten}) {
        SCOPED_TRACE(Naam.size() + 5);
        ASSERT_LE(Naam.size() + 5, 255u);
        const AnsiString Klant = "~/d/" + rt::cp1252::fromUtf8(Naam);
        {
            Int32 Waarde = 0;
            TWaardeStroom Stroom(Waarde);
            ASSERT_TRUE(SchrijfBestand(Stroom, Klant + ".A21a"));
        }
        Meldingen.clear();
        ASSERT_TRUE(H.OpenBestand(Klant));
        TypWaarde("9");
        Scherm().Grid->setFocus();
        Toets(Qt::Key_F12, Qt::ShiftModifier);
        EXPECT_FALSE(Gewijzigd);
        for (const Melding& M : Meldingen) ADD_FAILURE() << M.Tekst;
        EXPECT_EQ(WaardeIn(Klant), 9);
        ASSERT_TRUE(H.SluitBestand());
        for (const auto& E : fs::directory_iterator(Thuis / "d")) {
            const std::string Bestand = E.path().filename().string();
            EXPECT_EQ(Bestand.substr(0, Naam.size() + 1), Naam + ".") << "left beside it: " << Bestand;
            fs::remove(E.path());
        }
    }
}

TEST_F(Bestanden, ACancelledOpenClaimsThePreviousReturnAgainOrClearsWhenItVanished) {
    const AnsiString Klant = Aangifte("klant", 2);
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    Bestandskeuzes = {""};
    EXPECT_FALSE(H.KiesBestand());
    EXPECT_EQ(HuidigBestand, Klant);
    EXPECT_EQ(Scherm().Waarde, 2);
    EXPECT_EQ(Inhoud(Lock(Klant)), EigenLock(Klant));
    EXPECT_EQ(H.Vrijgegeven.size(), 1u);  // released by the save question, claimed again
    // The return vanished meanwhile: everything is cleared.
    fs::remove(rt::cp1252::toUtf8(Klant + ".A21a"));
    Bestandskeuzes = {""};
    Meldingen.clear();
    EXPECT_FALSE(H.KiesBestand());
    EXPECT_TRUE(Getoond("Bestand " + Klant + ".A21a niet gevonden"));
    EXPECT_EQ(HuidigBestand, "");
    EXPECT_EQ(Scherm().Waarde, 0);
    EXPECT_FALSE(Bestaat(Lock(Klant)));
}

TEST_F(Bestanden, ACancelledOpenAfterNoReadsTheReturnAgainAndLeavesAReadOnlyOneAsItIs) {
    struct Geval {
        const char* Naam;
        bool AlleenLezen;  // opened read-only: another user holds it
    };
    for (const Geval G : {Geval{"nee", false}, Geval{"alleen-lezen", true}}) {
        SCOPED_TRACE(G.Naam);
        const AnsiString Klant = Aangifte("klant", 2);
        if (G.AlleenLezen) std::ofstream(rt::cp1252::toUtf8(Lock(Klant))) << "collega\r\n";
        TTestHoofdForm& H = StartEcht();
        Keuzes = {1};
        ASSERT_TRUE(H.Leesgegevens(Klant));
        ASSERT_EQ(H.AlleenLezen, G.AlleenLezen);
        if (!G.AlleenLezen) TypWaarde("9");
        Keuzevensters.clear();
        Meldingen.clear();
        Antwoorden = {mrNo};
        Bestandskeuzes = {""};
        EXPECT_FALSE(H.KiesBestand());
        // "Nee" dropped the change: the screen shows the saved return again, which is not modified.
        EXPECT_EQ(Meldingen.size(), G.AlleenLezen ? 0u : 1u);
        EXPECT_EQ(HuidigBestand, Klant);
        EXPECT_EQ(Scherm().Waarde, 2);
        EXPECT_FALSE(Gewijzigd);
        EXPECT_EQ(H.AlleenLezen, G.AlleenLezen);
        EXPECT_TRUE(Keuzevensters.empty());
        EXPECT_EQ(Inhoud(Lock(Klant)), G.AlleenLezen ? AnsiString("collega\r\n") : EigenLock(Klant));
        // Closing asks nothing and stores nothing.
        Meldingen.clear();
        EXPECT_TRUE(H.SluitBestand());
        EXPECT_TRUE(Meldingen.empty());
        EXPECT_EQ(WaardeIn(Klant), 2);
        EXPECT_EQ(Bestaat(Lock(Klant)), G.AlleenLezen);
        Stop();
        fs::remove_all(root / "d");
    }
}

TEST_F(Bestanden, TheAutosaveTimerIsOffDuringTheDialogsAndBackAsItWasAfterAnError) {
    for (bool Aan : {true, false}) {
        SCOPED_TRACE(Aan);
        const AnsiString Klant = Aangifte(Aan ? "aan" : "uit", 2);
        TTestHoofdForm& H = StartEcht();
        ASSERT_TRUE(H.Leesgegevens(Klant));
        Aan ? H.OpslaanTimer->start() : H.OpslaanTimer->stop();
        // During the save question the timer is off.
        std::vector<bool> TimerTijdens;
        ZetMeldingPresenter([&](const AnsiString& T, TMsgDlgType S, TMsgDlgButtons K, Int32) {
            TimerTijdens.push_back(H.OpslaanTimer->isActive());
            Meldingen.push_back({T, S, K});
            return (K & mbYes) ? mrYes : mrOk;
        });
        TypWaarde("5");
        Scherm().SchrijfFout = true;
        EXPECT_FALSE(H.VraagOpslaan());  // Yes, and the save fails
        ASSERT_FALSE(TimerTijdens.empty());
        for (bool T : TimerTijdens) EXPECT_FALSE(T);
        EXPECT_EQ(H.OpslaanTimer->isActive(), Aan);
        EXPECT_TRUE(Gewijzigd);
        // A failed open too.
        AndereFoutBijLezen = true;
        EXPECT_FALSE(H.Leesgegevens(Klant));
        EXPECT_EQ(H.OpslaanTimer->isActive(), Aan);
        AndereFoutBijLezen = false;
        Scherm().SchrijfFout = false;
        Stop();
    }
}

TEST_F(Bestanden, TheAutosaveCountdownRunsOnAcrossGuardedOperationsAndWaitsForADialogOfTheRunner) {
    const AnsiString Klant = Aangifte("klant", 1);
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    TypWaarde("8");
    // A guarded operation that takes its time: the save question, answered Cancel.
    ZetMeldingPresenter([&](const AnsiString& T, TMsgDlgType S, TMsgDlgButtons K, Int32) {
        Meldingen.push_back({T, S, K});
        QTest::qSleep(60);
        return mrCancel;
    });
    H.OpslaanTimer->start();
    const int Voor = H.OpslaanTimer->remainingTime();
    EXPECT_FALSE(H.VraagOpslaan());
    EXPECT_TRUE(H.OpslaanTimer->isActive());
    // Not five minutes again: the operation's time is gone from the countdown.
    EXPECT_LE(H.OpslaanTimer->remainingTime(), Voor - 60);
    // A save that fell due during the operation follows at once; then the countdown is five minutes again.
    H.OpslaanTimer->start(1);
    EXPECT_FALSE(H.VraagOpslaan());
    H.SetAutomatischOpslaan(true);
    QTRY_COMPARE(WaardeIn(Klant), 8);
    EXPECT_FALSE(Gewijzigd);
    EXPECT_GT(H.OpslaanTimer->remainingTime(), 200000);
    // While a dialog of the runner is open the autosave waits, and it saves when the dialog closes.
    TypWaarde("9");
    const Int32 Nieuw = Scherm().Waarde;
    ASSERT_NE(Nieuw, 8);
    H.OpslaanTimer->stop();
    Int32 Tijdens = -1;
    std::function<void()> Wacht = [&] {
        auto* D = dynamic_cast<TVitDlgForm*>(QApplication::activeModalWidget());
        if (!D || !D->inModalRun()) {
            QTimer::singleShot(5, Wacht);
            return;
        }
        vq::postMessage(&H, vq::msg::Autosave);
        vq::processMessages();
        Tijdens = WaardeIn(Klant);
        D->setModalResult(vq::mr::Ok);
    };
    QTimer::singleShot(0, Wacht);
    TVitDlgForm* Dialoog = nullptr;
    H.DoeModaleDialoog(Dialoog, [](QWidget* E) -> TVitDlgForm* { return CreeerForm<TVitDlgForm>(E).release(); });
    EXPECT_EQ(Tijdens, 8);
    vq::processMessages();
    EXPECT_EQ(WaardeIn(Klant), Nieuw);
    EXPECT_FALSE(Gewijzigd);
}

TEST_F(Bestanden, AnImportAsksFirstAndStartsFromNothing) {
    const AnsiString Klant = Aangifte("klant", 4);
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    TypWaarde("6");
    Antwoorden = {mrCancel};
    H.Importeren(nullptr);
    EXPECT_EQ(H.Geimporteerd, 0);
    EXPECT_EQ(HuidigBestand, Klant);
    Antwoorden = {mrNo};
    H.Importeren(nullptr);
    EXPECT_EQ(H.Geimporteerd, 1);
    EXPECT_EQ(HuidigBestand, "");
    EXPECT_FALSE(Gewijzigd);
    EXPECT_EQ(Scherm().Waarde, 0);
    EXPECT_FALSE(Bestaat(Lock(Klant)));
    EXPECT_EQ(WaardeIn(Klant), 4);
}

// ---- the save question and the save

TEST_F(Bestanden, TheSaveQuestionAndItsAnswers) {
    struct Geval {
        const char* Naam;
        Int32 Antwoord;
        bool Uitkomst;
        bool Vrij;          // the lock was released
        bool NogGewijzigd;
        Int32 OpSchijf;
    };
    const Geval Gevallen[] = {
        {"ja", mrYes, true, true, false, 11},
        {"nee", mrNo, true, true, false, 1},
        {"annuleren", mrCancel, false, false, true, 1},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        const AnsiString Klant = Aangifte("klant", 1);
        TTestHoofdForm& H = StartEcht();
        ASSERT_TRUE(H.Leesgegevens(Klant)) << (Meldingen.empty() ? AnsiString() : Meldingen.back().Tekst);
        TypWaarde("11");
        Meldingen.clear();
        Antwoorden = {G.Antwoord};
        EXPECT_EQ(H.VraagOpslaan(), G.Uitkomst);
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, Vraag);
        EXPECT_EQ(Meldingen[0].Soort, mtConfirmation);
        EXPECT_EQ(Meldingen[0].Knoppen, mbYes | mbNo | mbCancel);
        EXPECT_EQ(Bestaat(Lock(Klant)), !G.Vrij);
        EXPECT_EQ(Gewijzigd, G.NogGewijzigd);
        EXPECT_EQ(WaardeIn(Klant), G.OpSchijf);
        Stop();
        fs::remove_all(root / "d");
    }
}

TEST_F(Bestanden, TheSaveQuestionIsNotAskedWhereItNeedNotBe) {
    const AnsiString Klant = Aangifte("klant", 1);
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    // Unchanged: no question, the lock is released.
    EXPECT_TRUE(H.VraagOpslaan());
    EXPECT_FALSE(Bestaat(Lock(Klant)));
    ASSERT_TRUE(H.Leesgegevens(Klant));
    TypWaarde("3");
    // Join mode: no question, nothing released.
    H.ZetJoinModus(true);
    EXPECT_TRUE(H.VraagOpslaan());
    EXPECT_TRUE(Bestaat(Lock(Klant)));
    H.ZetJoinModus(false);
    // A dialog of the runner is open: a beep and no.
    auto Dialoog = CreeerForm<TVitDlgForm>();
    H.HuidigeDialoog = Dialoog.get();
    const int Beeps = vq::beepCount();
    EXPECT_FALSE(H.VraagOpslaan());
    EXPECT_EQ(vq::beepCount(), Beeps + 1);
    H.HuidigeDialoog = nullptr;
    // Autosave on and a named return: saved without asking.
    H.SetAutomatischOpslaan(true);
    int Geteld = 0;
    H.MeetGebruikHook = [&] { ++Geteld; };
    EXPECT_TRUE(H.VraagOpslaan());
    EXPECT_EQ(Geteld, 1);  // the working time is booked
    EXPECT_EQ(WaardeIn(Klant), 3);
    EXPECT_FALSE(Gewijzigd);
    EXPECT_FALSE(Bestaat(Lock(Klant)));
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Bestanden, AnUnnamedReturnIsNeverGivenUpByACancelledSaveAs) {
    // F12 on a new return, Cancel, then close: the question still comes.
    {
        TTestHoofdForm& H = StartEcht();
        TypWaarde("8");
        Bestandskeuzes = {""};
        Scherm().Grid->setFocus();
        Toets(Qt::Key_F12);
        ASSERT_EQ(Bestandsdialogen.size(), 1u);
        EXPECT_TRUE(Bestandsdialogen[0].Opslaan);
        EXPECT_EQ(Bestandsdialogen[0].Naam, "Naamloos.A21a");
        EXPECT_TRUE(Bestandsdialogen[0].Overschrijfvraag);
        EXPECT_TRUE(Gewijzigd);
        Meldingen.clear();
        Antwoorden = {mrCancel};
        EXPECT_FALSE(H.SluitBestand());
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, Vraag);
        EXPECT_EQ(Scherm().Waarde, 8);
        Stop();
    }
    // With autosave on: the question comes, Yes opens save-as, and its Cancel keeps the return and the window.
    {
        TTestHoofdForm& H = StartEcht();
        H.SetAutomatischOpslaan(true);
        TypWaarde("9");
        Bestandsdialogen.clear();
        Bestandskeuzes = {""};
        Meldingen.clear();
        Antwoorden = {mrYes};
        EXPECT_FALSE(H.VraagOpslaan());
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, Vraag);
        EXPECT_EQ(Bestandsdialogen.size(), 1u);
        EXPECT_TRUE(Gewijzigd);
        EXPECT_EQ(Scherm().Waarde, 9);
        // "Nee" is how the return is given up.
        Antwoorden = {mrNo};
        EXPECT_TRUE(H.VraagOpslaan());
        EXPECT_FALSE(Gewijzigd);
    }
}

TEST_F(Bestanden, SaveAsClaimsTheNewNameAndReleasesTheOldExactly) {
    struct Geval {
        const char* Nieuw;
        bool Geclaimd;
    };
    // Another case is another file here: it claims its own lock and releases the old one.
    for (const Geval G : {Geval{"nieuw", true}, Geval{"Klant", true}, Geval{"klant", false}}) {
        SCOPED_TRACE(G.Nieuw);
        const AnsiString Klant = Aangifte("klant", 1);
        const AnsiString Nieuw = pad(root / "d" / G.Nieuw);
        TTestHoofdForm& H = StartEcht();
        ASSERT_TRUE(H.Leesgegevens(Klant));
        TypWaarde("12");
        Bestandsdialogen.clear();
        Bestandskeuzes = {QString::fromStdString(rt::cp1252::toUtf8(Nieuw + ".A21a"))};
        EXPECT_TRUE(H.OpslaanAls());
        ASSERT_EQ(Bestandsdialogen.size(), 1u);
        EXPECT_EQ(Bestandsdialogen[0].Naam, "klant.A21a");
        EXPECT_EQ(Bestandsdialogen[0].Filters, QStringList{"ZelWin 2021 Classic bestanden (*.A21a) (*.A21a)"});
        EXPECT_EQ(HuidigBestand, Nieuw);
        EXPECT_EQ(WaardeIn(Nieuw), 12);
        EXPECT_FALSE(Gewijzigd);
        EXPECT_TRUE(Bestaat(Lock(Nieuw)));
        EXPECT_EQ(Bestaat(Lock(Klant)), !G.Geclaimd);
        EXPECT_EQ(H.RecenteBestanden[0], Nieuw + ".A21a");
        Stop();
        fs::remove_all(root / "d");
    }
}

TEST_F(Bestanden, SaveAsNeverWritesOverAReturnAnotherUserHolds) {
    const AnsiString Klant = Aangifte("klant", 1);
    const AnsiString Ander = Aangifte("ander", 50);
    std::ofstream(rt::cp1252::toUtf8(Lock(Ander))) << "collega\r\n";
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    TypWaarde("13");
    // "Bestand als Alleen-lezen openen" for the held name, then Cancel.
    Keuzes = {1};
    Bestandskeuzes = {QString::fromStdString(rt::cp1252::toUtf8(Ander + ".A21a")), ""};
    EXPECT_FALSE(H.OpslaanAls());
    EXPECT_EQ(Keuzevensters.size(), 1u);
    EXPECT_EQ(Bestandsdialogen.size(), 2u);
    EXPECT_EQ(WaardeIn(Ander), 50);
    EXPECT_EQ(Inhoud(Lock(Ander)), "collega\r\n");
    // The return it was: its name, its lock, editable and modified.
    EXPECT_EQ(HuidigBestand, Klant);
    EXPECT_TRUE(Bestaat(Lock(Klant)));
    EXPECT_FALSE(H.AlleenLezen);
    EXPECT_TRUE(Gewijzigd);
}

TEST_F(Bestanden, SaveAsOfAReturnOpenedReadOnlyNeverWritesOverTheOtherUsersReturnOrLock) {
    struct Geval {
        const char* Naam;
        bool Attribuut;   // read-only by the file attribute, which the other user then took away
        bool ZelfdeNaam;  // saved under its own name, else as "kopie"
        int Keuze;        // the answer to the choices of the save; -1: none are asked
        bool Geschreven;
    };
    const Geval Gevallen[] = {
        {"zelfde naam, niet openen", false, true, 0, false},
        {"zelfde naam, alleen-lezen", false, true, 1, false},
        {"zelfde naam, vrijgeven", false, true, 2, true},
        {"nieuwe naam", false, false, -1, true},
        {"attribuut, zelfde naam, alleen-lezen", true, true, 1, false},
        {"attribuut, nieuwe naam", true, false, -1, true},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        const AnsiString Klant = Aangifte("klant", 5);
        const AnsiString Kopie = pad(root / "d" / "kopie");
        if (G.Attribuut) rt::files::setReadOnly(Klant + ".A21a", true);
        else std::ofstream(rt::cp1252::toUtf8(Lock(Klant))) << "collega\r\n";
        TTestHoofdForm& H = StartEcht();
        Keuzes = {1};  // "Bestand als Alleen-lezen openen" where the lock dialog comes
        ASSERT_TRUE(H.Leesgegevens(Klant));
        ASSERT_TRUE(H.AlleenLezen);
        // Meanwhile the other user holds the return and saves 77 into it.
        if (G.Attribuut) {
            rt::files::setReadOnly(Klant + ".A21a", false);
            std::ofstream(rt::cp1252::toUtf8(Lock(Klant))) << "collega\r\n";
        }
        Aangifte("klant", 77);
        Keuzevensters.clear();
        Keuzes.clear();
        if (G.Keuze >= 0) Keuzes = {G.Keuze};
        const AnsiString Doel = G.ZelfdeNaam ? Klant : Kopie;
        Bestandskeuzes = {QString::fromStdString(rt::cp1252::toUtf8(Doel + ".A21a")), ""};
        EXPECT_EQ(H.OpslaanAls(), G.Geschreven);
        // The choices are asked exactly when the name is another user's.
        EXPECT_EQ(Keuzevensters.size(), G.Keuze >= 0 ? 1u : 0u);
        // The other user's lock stays as it was; only "Bestand vrijgeven en openen" makes it ours (then replaced by
        // our own).
        EXPECT_EQ(Inhoud(Lock(Klant)), G.Keuze == 2 ? EigenLock(Klant) : AnsiString("collega\r\n"));
        EXPECT_EQ(H.HoudtLock(Klant), G.ZelfdeNaam && G.Geschreven);
        EXPECT_EQ(WaardeIn(Klant), G.ZelfdeNaam && G.Geschreven ? 5 : 77);
        if (!G.ZelfdeNaam) {
            EXPECT_EQ(WaardeIn(Kopie), 5);
            EXPECT_EQ(Inhoud(Lock(Kopie)), EigenLock(Kopie));
        }
        EXPECT_EQ(HuidigBestand, Doel);
        EXPECT_EQ(H.AlleenLezen, !G.Geschreven);
        // Closing releases only what is ours.
        Meldingen.clear();
        Antwoorden = {mrNo};
        EXPECT_TRUE(H.SluitBestand());
        EXPECT_EQ(Bestaat(Lock(Klant)), !(G.ZelfdeNaam && G.Geschreven));
        EXPECT_FALSE(Bestaat(Lock(Kopie)));
        Stop();
        fs::remove_all(root / "d");
    }
}

TEST_F(Bestanden, SaveAsOfAReadOnlyReturnClaimsTheCopy) {
    const AnsiString Klant = Aangifte("klant", 1);
    rt::files::setReadOnly(Klant + ".A21a", true);
    const AnsiString Kopie = pad(root / "d" / "kopie");
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    ASSERT_TRUE(H.AlleenLezen);
    Bestandskeuzes = {QString::fromStdString(rt::cp1252::toUtf8(Kopie + ".A21a"))};
    EXPECT_TRUE(H.OpslaanAls());
    EXPECT_FALSE(H.AlleenLezen);
    EXPECT_EQ(HuidigBestand, Kopie);
    EXPECT_EQ(WaardeIn(Kopie), 1);
    EXPECT_EQ(Inhoud(Lock(Kopie)), EigenLock(Kopie));
    rt::files::setReadOnly(Klant + ".A21a", false);
}

TEST_F(Bestanden, AWriteErrorKeepsTheReturnModifiedAndSaveAsGoesBackToTheOldName) {
    const AnsiString Klant = Aangifte("klant", 1);
    const AnsiString Nieuw = pad(root / "d" / "nieuw");
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    TypWaarde("14");
    Scherm().SchrijfFout = true;
    Meldingen.clear();
    EXPECT_FALSE(H.Opslaan());
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Fout bij het opslaan van " + Klant + "\n\rSchijf vol");
    EXPECT_EQ(Meldingen[0].Knoppen, mbOK | mbHelp);
    EXPECT_TRUE(Gewijzigd);
    EXPECT_EQ(WaardeIn(Klant), 1);
    // Save-as to a new name that cannot be written: its lock goes, the old name comes back, the dialog again.
    Meldingen.clear();
    Bestandskeuzes = {QString::fromStdString(rt::cp1252::toUtf8(Nieuw + ".A21a")), ""};
    EXPECT_FALSE(H.OpslaanAls());
    EXPECT_EQ(Bestandsdialogen.size(), 2u);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Fout bij het opslaan van " + Nieuw + "\n\rSchijf vol");
    EXPECT_FALSE(Bestaat(Lock(Nieuw)));
    EXPECT_EQ(HuidigBestand, Klant);
    EXPECT_TRUE(Bestaat(Lock(Klant)));
    EXPECT_TRUE(Gewijzigd);
}

// ---- save and release, closing

TEST_F(Bestanden, SaveAndReleaseTakesTheReturnOutAndSaveAndRereadTakesItBack) {
    const AnsiString Klant = Aangifte("klant", 1);
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    TypWaarde("21");
    H.OpslaanEnVrijgeven();
    EXPECT_EQ(WaardeIn(Klant), 21);
    EXPECT_TRUE(rt::files::isReadOnly(Klant + ".A21a"));
    EXPECT_FALSE(Bestaat(Lock(Klant)));
    EXPECT_TRUE(H.AlleenLezen);
    EXPECT_FALSE(H.BezigMetVrijgeven);
    // Taken back: the attribute is removed during the re-claim, which claims the lock again.
    EXPECT_TRUE(H.OpslaanEnHerlezen());
    EXPECT_FALSE(rt::files::isReadOnly(Klant + ".A21a"));
    EXPECT_FALSE(H.AlleenLezen);
    EXPECT_EQ(Inhoud(Lock(Klant)), EigenLock(Klant));
    EXPECT_EQ(Scherm().Waarde, 21);
    EXPECT_FALSE(Getoond("Dit is een alleen-lezen bestand."));
}

// The return "klant" (5) open here with 8 typed, and then either a colleague takes it over ("Bestand vrijgeven en
// openen": their lock in place of ours) and saves 77 with notes of their own, or a colleague moves its folder aside
// and puts a copy of it in its place, with notes of their own. Saving and reading again (OpslaanEnHerlezen, behind
// "Ontgrendelen aangifte" and the send actions) saves as every save does: it says that the return was taken over, or
// that its folder was replaced, and offers another name or folder ("Nee" here). Nothing is written: the folder the
// name reaches, the colleague's return, lock and notes, stays byte for byte. Nothing is read again either: the return
// stays open here, editable and changed, with the 8 typed.
TEST_F(Bestanden, SaveAndRereadAfterATakeOverLeavesTheColleaguesReturnAndNotesAndSaysSo) {
    enum class Geval { Overgenomen, MapVervangen };
    const std::pair<Geval, const char*> Gevallen[] = {{Geval::Overgenomen, "taken over by a colleague"},
                                                      {Geval::MapVervangen, "the folder replaced by a copy"}};
    const std::string NotitiesCollega = "Aangifte\r\nAlgemeen\r\nnotitie van de collega\r\n\f\r\n";
    for (const auto& [G, Naam] : Gevallen) {
        SCOPED_TRACE(Naam);
        const AnsiString Klant = Aangifte("klant", 5);
        TTestHoofdForm& H = StartEcht();
        ASSERT_TRUE(H.Leesgegevens(Klant));
        TypWaarde("8");
        AnsiString Vraag;
        if (G == Geval::Overgenomen) {
            fs::remove(rt::cp1252::toUtf8(Lock(Klant)));
            ASSERT_TRUE(rt::files::createExclusive(Lock(Klant), "//collega/d/klant\r\n"));
            Aangifte("klant", 77);
            Vraag = "Dit bestand is overgenomen door een andere gebruiker.\r\nUw wijzigingen kunnen niet in dit "
                    "bestand worden opgeslagen.\r\n\r\nWilt u uw wijzigingen onder een andere naam opslaan?";
        } else {
            fs::rename(root / "d", root / "d.oud");
            KopieerMapAlsCollega(root / "d.oud", root / "d", "-a");
            Vraag = "De map van dit bestand (" + pad(root / "d") +
                    "/) is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend.\r\nUw wijzigingen kunnen "
                    "niet in dit bestand worden opgeslagen.\r\n\r\nWilt u uw wijzigingen in een andere map opslaan?";
        }
        std::ofstream(rt::cp1252::toUtf8(Klant + ".A21Q"), std::ios::binary) << NotitiesCollega;
        const auto Voor = MapStand(root / "d");
        const std::size_t Geopend = H.Geopend.size();
        Meldingen.clear();
        Antwoorden = {mrNo};
        EXPECT_FALSE(H.OpslaanEnHerlezen());
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, Vraag);
        EXPECT_EQ(Meldingen[0].Knoppen, mbYes | mbNo);
        EXPECT_EQ(MapStand(root / "d"), Voor);
        EXPECT_EQ(Inhoud(Klant + ".A21Q"), NotitiesCollega);
        EXPECT_EQ(H.Geopend.size(), Geopend);
        EXPECT_EQ(HuidigBestand, Klant);
        EXPECT_FALSE(H.AlleenLezen);
        EXPECT_TRUE(Gewijzigd);
        EXPECT_EQ(Scherm().Waarde, 8);
        Antwoorden = {mrNo};
        EXPECT_TRUE(H.SluitBestand());
        EXPECT_EQ(MapStand(root / "d"), Voor);
        Stop();
        fs::remove_all(root / "d");
        fs::remove_all(root / "d.oud");
    }
}

// The return "klant" (5) open here, 6 typed, saved and locked ("Vergrendelen aangifte": the read-only attribute, our
// lock released); then a colleague holds its lock and keeps notes beside it, and the client's answer marks a change
// here, as the approval does before it reads the return again. Saving and reading again writes nothing of a return
// held read-only, whatever the user then chooses at the colleague's lock: the return keeps its attribute (0444) and
// bytes, the notes and the colleague's lock stay byte for byte. "Bestand niet openen" says that it could not be read
// again, and the return stays as it stood, read-only and with its change; "Bestand als Alleen-lezen openen" reads it
// again read-only, without a lock of ours, and it stays read-only (the answer: not editable); "Bestand vrijgeven en
// openen" takes it over, and only then is the attribute lifted.
TEST_F(Bestanden, SaveAndRereadOfALockedReturnKeepsItsAttributeAndTheNotesWhereAColleagueHoldsTheLock) {
    const std::string NotitiesCollega = "Aangifte\r\nAlgemeen\r\nnotitie van de collega\r\n\f\r\n";
    const AnsiString Collega = "//collega/d/klant\r\n";
    for (int Keuze : {0, 1, 2}) {
        SCOPED_TRACE(Keuze);
        const AnsiString Klant = Aangifte("klant", 5);
        TTestHoofdForm& H = StartEcht();
        ASSERT_TRUE(H.Leesgegevens(Klant));
        TypWaarde("6");
        ASSERT_TRUE(H.OpslaanEnVrijgeven());
        ASSERT_TRUE(H.AlleenLezen);
        ASSERT_TRUE(rt::files::isReadOnly(Klant + ".A21a"));
        ASSERT_TRUE(rt::files::createExclusive(Lock(Klant), Collega));
        std::ofstream(rt::cp1252::toUtf8(Klant + ".A21Q"), std::ios::binary) << NotitiesCollega;
        const AnsiString Bytes = Inhoud(Klant + ".A21a");
        Gewijzigd = true;
        Meldingen.clear();
        Keuzes = {Keuze};
        const bool Gelukt = H.OpslaanEnHerlezen();
        EXPECT_EQ(Gelukt, Keuze == 2);
        EXPECT_EQ(Inhoud(Klant + ".A21a"), Bytes);
        EXPECT_EQ(Inhoud(Klant + ".A21Q"), NotitiesCollega);
        EXPECT_EQ(rt::files::isReadOnly(Klant + ".A21a"), Keuze != 2);
        switch (Keuze) {
            case 0:
                // Not claimed: the return stays as it stood, read-only, with its change.
                ASSERT_EQ(Meldingen.size(), 1u);
                EXPECT_EQ(Meldingen[0].Tekst, "Het bestand " + Klant +
                                                  ".A21a kon niet opnieuw worden geopend.\r\nDe aangifte blijft "
                                                  "alleen-lezen geopend.");
                EXPECT_EQ(HuidigBestand, Klant);
                EXPECT_TRUE(H.AlleenLezen);
                EXPECT_EQ(H.BestandsStatus, 0);
                EXPECT_EQ(Scherm().Waarde, 6);
                EXPECT_EQ(Inhoud(Lock(Klant)), Collega);
                break;
            case 1:
                EXPECT_TRUE(Meldingen.empty());
                EXPECT_EQ(HuidigBestand, Klant);
                EXPECT_TRUE(H.AlleenLezen);
                EXPECT_EQ(H.BestandsStatus, 2);
                EXPECT_FALSE(H.HoudtLock(Klant));
                EXPECT_EQ(Inhoud(Lock(Klant)), Collega);
                break;
            case 2:
                EXPECT_TRUE(Meldingen.empty());
                EXPECT_FALSE(H.AlleenLezen);
                EXPECT_EQ(Inhoud(Lock(Klant)), EigenLock(Klant));
                EXPECT_EQ(Scherm().Waarde, 6);
                break;
        }
        EXPECT_EQ(Gewijzigd, Keuze == 0);
        Antwoorden = {mrNo};
        EXPECT_TRUE(H.SluitBestand());
        Stop();
        rt::files::setReadOnly(Klant + ".A21a", false);
        fs::remove_all(root / "d");
    }
}

// The return "klant" (5) open here, 6 typed, and then what reading it again to edit it must not pass by: its folder
// moved aside and a copy of it put in its place (as it stands, so a locked return's copy holds its read-only file, and
// the copy of a return open with our lock holds our lock), or its file gone. Nothing is read, claimed or lifted: the
// folder the name reaches stays as it was, no lock is made there, a read-only file keeps its flag. The reading says
// why, and the return stays open as it stood, with the 6 typed; a locked one stays read-only.
TEST_F(Bestanden, SaveAndRereadMeetsAFolderReplacedOrAFileGoneAndKeepsTheReturnAsItStood) {
    enum class Geval { VergrendeldMapVervangen, MetLockMapVervangen, VergrendeldWeg };
    const struct {
        Geval G;
        const char* Naam;
    } Gevallen[] = {{Geval::VergrendeldMapVervangen, "locked, its folder replaced by a copy"},
                    {Geval::MetLockMapVervangen, "open with our lock, its folder replaced by a copy"},
                    {Geval::VergrendeldWeg, "locked, its file gone"}};
    for (const auto& [G, Naam] : Gevallen) {
        SCOPED_TRACE(Naam);
        const AnsiString Klant = Aangifte("klant", 5);
        TTestHoofdForm& H = StartEcht();
        ASSERT_TRUE(H.Leesgegevens(Klant));
        TypWaarde("6");
        const bool Vergrendeld = G != Geval::MetLockMapVervangen;
        if (Vergrendeld) {
            ASSERT_TRUE(H.OpslaanEnVrijgeven());
            ASSERT_TRUE(H.AlleenLezen);
        } else {
            ASSERT_TRUE(H.Opslaan());
        }
        ASSERT_FALSE(Gewijzigd);
        AnsiString Reden;
        if (G == Geval::VergrendeldWeg) {
            fs::remove(rt::cp1252::toUtf8(Klant + ".A21a"));
            Reden = "Bestand " + Klant + ".A21a niet gevonden";
        } else {
            fs::rename(root / "d", root / "d.oud");
            KopieerMapAlsCollega(root / "d.oud", root / "d", "-a");
            ASSERT_EQ(rt::files::isReadOnly(Klant + ".A21a"), Vergrendeld);
            ASSERT_EQ(Bestaat(Lock(Klant)), !Vergrendeld);
            Reden = "De map van dit bestand (" + pad(root / "d") +
                    "/) is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend.";
        }
        rt::files::Folder Vervangend;
        ASSERT_TRUE(Vervangend.open(pad(root / "d")));
        const auto Voor = MapStand(Vervangend);
        Meldingen.clear();
        EXPECT_FALSE(H.OpslaanEnHerlezen());
        const AnsiString Blijft = "Het bestand " + Klant + ".A21a kon niet opnieuw worden geopend.\r\n" +
                                  (Vergrendeld ? "De aangifte blijft alleen-lezen geopend." : "De aangifte blijft geopend.");
        std::vector<AnsiString> Teksten;
        for (const auto& M : Meldingen) Teksten.push_back(M.Tekst);
        const std::vector<AnsiString> Verwacht = G == Geval::VergrendeldWeg
                                                     ? std::vector<AnsiString>{Reden, Blijft}
                                                     : std::vector<AnsiString>{Reden + "\r\n" + Blijft};
        EXPECT_EQ(Teksten, Verwacht);
        EXPECT_EQ(MapStand(Vervangend), Voor);
        EXPECT_EQ(HuidigBestand, Klant);
        EXPECT_EQ(H.AlleenLezen, Vergrendeld);
        EXPECT_EQ(H.BestandsStatus, 0);
        EXPECT_EQ(Scherm().Waarde, 6);
        EXPECT_FALSE(Gewijzigd);
        EXPECT_TRUE(H.SluitBestand());
        EXPECT_EQ(MapStand(Vervangend), Voor);
        Stop();
        for (const char* Map : {"d", "d.oud"}) {
            if (!fs::exists(root / Map)) continue;
            for (const auto& E : fs::recursive_directory_iterator(root / Map))
                if (!E.is_symlink()) fs::permissions(E.path(), fs::perms::owner_write, fs::perm_options::add);
            fs::remove_all(root / Map);
        }
    }
}

// The return "klant" (5) open here, 6 typed, saved and locked; then its file is made immutable (its flag and bytes
// cannot change, nothing is renamed over it; its folder stays writable). Reading it again to edit it claims it and
// says that its read-only flag stays; the return is ours and editable all the same, so that what is typed next is not
// lost: 8 typed, the save says that the file cannot be written, and the return stays open with the 8, changed. The
// file keeps its bytes and its flag.
TEST_F(Bestanden, SaveAndRereadOfAnImmutableReturnKeepsItOpenAndItsSaveFailsWithoutLosingTheChanges) {
    const AnsiString Klant = Aangifte("klant", 5);
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    TypWaarde("6");
    ASSERT_TRUE(H.OpslaanEnVrijgeven());
    const AnsiString Bestand = Klant + ".A21a";
    const AnsiString Bytes = Inhoud(Bestand);
    struct Onveranderlijk {
        AnsiString Pad;
        ~Onveranderlijk() { rt::files::setUnchangeableForTesting(Pad, false); }
    } Vast{Bestand};
    rt::files::setUnchangeableForTesting(Bestand);
    Meldingen.clear();
    EXPECT_TRUE(H.OpslaanEnHerlezen());
    ASSERT_EQ(Meldingen.size(), 1u);
    // EPERM is error 5.
    EXPECT_EQ(Meldingen[0].Tekst, "Fout bij controle bestand:\r\n" + Bestand + "\r\nToegang geweigerd.");
    EXPECT_EQ(Meldingen[0].Soort, mtError);
    EXPECT_FALSE(H.AlleenLezen);
    EXPECT_EQ(Inhoud(Lock(Klant)), EigenLock(Klant));
    EXPECT_EQ(Scherm().Waarde, 6);
    TypWaarde("8");
    Meldingen.clear();
    EXPECT_FALSE(H.Opslaan());
    // The test screen's own write says which file failed first; the save's message follows.
    ASSERT_FALSE(Meldingen.empty());
    EXPECT_EQ(Meldingen.back().Tekst, "Fout bij het opslaan van " + Klant + "\n\rNiet geschreven");
    EXPECT_EQ(HuidigBestand, Klant);
    EXPECT_TRUE(Gewijzigd);
    EXPECT_EQ(Scherm().Waarde, 8);
    EXPECT_EQ(Inhoud(Bestand), Bytes);
    EXPECT_TRUE(rt::files::isReadOnly(Bestand));
    Antwoorden = {mrNo};
    EXPECT_TRUE(H.SluitBestand());
    Stop();
}

// A colleague (uid 1001) saved and locked the return "klant" (5) in the office's shared folder: the file is theirs,
// read-only, and only they may change its bits. Our user (uid 1002) opens it (read-only, as a locked return opens) and
// reads it again to edit it ("Ontgrendelen aangifte"): it is claimed, its read-only flag lifted by a writable copy of
// its bytes in its place, and it is editable; 9 typed is saved there.
TEST_F(Bestanden, ALockedReturnOfAColleagueIsReadAgainEditableInTheSharedFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "a colleague's file needs two uids, which only root can take";
    const AnsiString Klant = Aangifte("klant", 5);
    const std::string Bestand = rt::cp1252::toUtf8(Klant + ".A21a");
    ASSERT_EQ(::chown(Bestand.c_str(), 1001, 1001), 0);
    ASSERT_EQ(::chmod(Bestand.c_str(), 0444), 0);
    const AnsiString Bytes = Inhoud(Klant + ".A21a");
    TTestHoofdForm& H = StartEcht();
    for (const auto& E : fs::recursive_directory_iterator(root))
        if (!E.is_symlink() && E.path() != Bestand) fs::permissions(E.path(), fs::perms::all, fs::perm_options::add);
    fs::permissions(root, fs::perms::all, fs::perm_options::add);
    {
        TAlsGebruiker Collega2(1002);
        ASSERT_TRUE(Collega2.Gelukt);
        ASSERT_TRUE(H.Leesgegevens(Klant));
        ASSERT_TRUE(H.AlleenLezen);
        Meldingen.clear();
        EXPECT_TRUE(H.OpslaanEnHerlezen());
        EXPECT_TRUE(Meldingen.empty());
        EXPECT_FALSE(H.AlleenLezen);
        EXPECT_FALSE(rt::files::isReadOnly(Klant + ".A21a"));
        EXPECT_EQ(Inhoud(Klant + ".A21a"), Bytes);
        EXPECT_EQ(Inhoud(Lock(Klant)), EigenLock(Klant));
        TypWaarde("9");
        EXPECT_TRUE(H.Opslaan());
        EXPECT_EQ(WaardeIn(Klant), 9);
        EXPECT_TRUE(H.SluitBestand());
    }
    EXPECT_FALSE(Bestaat(Lock(Klant)));
    Stop();
}

TEST_F(Bestanden, AfterAnImproperEndOnlyOurOwnLockIsReleasedAndAReadOnlyReturnReopensReadOnly) {
    for (bool AlleenLezen : {true, false}) {
        SCOPED_TRACE(AlleenLezen);
        const AnsiString Klant = Aangifte("klant", 5);
        // Read-only: another user holds the return and "Bestand als Alleen-lezen openen" is chosen.
        if (AlleenLezen) std::ofstream(rt::cp1252::toUtf8(Lock(Klant))) << "collega\r\n";
        {
            TTestHoofdForm& H = StartEcht();
            Keuzes = {1};
            ASSERT_TRUE(H.Leesgegevens(Klant));
            ASSERT_EQ(H.AlleenLezen, AlleenLezen);
            Keuzes.clear();
            EXPECT_EQ(Lees("Huidig_AlleenLezen"), AlleenLezen ? "1" : "0");
            Stop();  // without SluitAf: the program did not end properly
        }
        ASSERT_EQ(Lees("Correct_afgesloten"), "0");
        ASSERT_EQ(Lees("Huidige_Bestand"), Klant);
        // The lock that was left: the other user's, or our own.
        const AnsiString Achtergelaten = AlleenLezen ? AnsiString("collega\r\n") : EigenLock(Klant);
        ASSERT_EQ(Inhoud(Lock(Klant)), Achtergelaten);
        Keuzevensters.clear();
        Meldingen.clear();
        TTestHoofdForm& H = StartNaVorigeRun();
        EXPECT_TRUE(Getoond("werd niet correct afgesloten."));
        EXPECT_TRUE(Keuzevensters.empty());  // the choices are not asked for either
        EXPECT_EQ(HuidigBestand, Klant);
        EXPECT_EQ(Scherm().Waarde, 5);
        EXPECT_EQ(H.AlleenLezen, AlleenLezen);
        if (AlleenLezen) {
            EXPECT_EQ(H.BestandsStatus, 2);
        }
        // The other user's lock stays; our own was released and claimed anew.
        EXPECT_EQ(Inhoud(Lock(Klant)), AlleenLezen ? AnsiString("collega\r\n") : EigenLock(Klant));
        EXPECT_EQ(Inhoud(Lock(Klant)) == Achtergelaten, AlleenLezen);
        EXPECT_EQ(H.LockGehouden(), !AlleenLezen);
        EXPECT_TRUE(H.SluitBestand());
        EXPECT_EQ(Bestaat(Lock(Klant)), AlleenLezen);
        Stop();
        fs::remove_all(root / "d");
    }
}

// After an improper end the last run's lock is released only while it still holds that run's claim. A colleague
// who took the return over meanwhile made a lock of their own: another program's of the one line the return's
// path, or a copy of this program's with a claim of its own. The restart then shows the three choices, and
// "Bestand niet openen" leaves the colleague's lock.
TEST_F(Bestanden, AfterAnImproperEndALockTakenOverSinceOffersTheChoices) {
    const AnsiString Klant = Aangifte("klant", 5);
    for (const AnsiString& Claim : {AnsiString(), AnsiString("een-andere-machine:pc-balie:opstart-1:12:34 1 1")}) {
        SCOPED_TRACE(Claim);
        {
            TTestHoofdForm& H = StartEcht();
            ASSERT_TRUE(H.Leesgegevens(Klant));
            Stop();  // without SluitAf: the program did not end properly
        }
        ASSERT_EQ(Lees(LockIdentiteitSleutel), LockIdentiteit(Lock(Klant)));
        // The colleague's program: "Bestand vrijgeven en openen" replaced our lock by its own.
        fs::remove(rt::cp1252::toUtf8(Lock(Klant)));
        const AnsiString Collega = Klant + "\r\n" + (Claim.empty() ? AnsiString() : Claim + "\r\n");
        ASSERT_TRUE(rt::files::createExclusive(Lock(Klant), Collega));
        ASSERT_NE(LockIdentiteit(Lock(Klant)), Lees(LockIdentiteitSleutel));
        Keuzevensters.clear();
        Keuzes = {0};
        TTestHoofdForm& H = StartNaVorigeRun();
        EXPECT_TRUE(Getoond("werd niet correct afgesloten."));
        ASSERT_EQ(Keuzevensters.size(), 1u);
        EXPECT_EQ(Keuzevensters[0].Titel, "Wat wilt u doen");
        EXPECT_FALSE(H.LockGehouden());
        EXPECT_EQ(Inhoud(Lock(Klant)), Collega);
        Stop();
        fs::remove(rt::cp1252::toUtf8(Lock(Klant)));
    }
}

// After an improper end the lock the settings name is released only when the copy that took it has ended. A
// copy that still runs (here a process of this machine; a copy of another machine counts the same, since this one
// cannot look) keeps it, even where the list of running copies was lost: the return meets the choices, and
// "Bestand niet openen" leaves the lock as it was. So does a copy of another start of this machine, which may be a
// clone of it that runs now under the image's name; unless it is listed as running and the user, asked at the
// start, says it is no longer open ("Ja").
TEST_F(Bestanden, AfterAnImproperEndALockWhoseTakerStillRunsIsNotReleased) {
    const AnsiString Klant = Aangifte("klant", 5);
    struct TKopie {
        pid_t Pid = ::fork();
        ~TKopie() {
            if (Pid <= 0) return;
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
        }
    } Ander;
    if (Ander.Pid == 0) {
        for (;;) ::pause();
    }
    ASSERT_GT(Ander.Pid, 0);
    const TDezeMachine Machine;
    const std::string Id = TDezeMachine::Id;
    const AnsiString EerdereStart = Id + ":pc-balie:opstart-1:12:34";
    struct Geval {
        const char* naam;
        AnsiString houder;
        AnsiString lopend;  // the list of running copies
        Int32 antwoord;     // to the question whether it is no longer open (0: not asked)
        bool vrijgegeven;
    } const Gevallen[] = {
        {"a copy that runs", rt::process::instanceTag(Ander.Pid), "", 0, false},
        {"a copy of another machine", "een-andere-machine:1:2:3", "", 0, false},
        {"this copy's own", rt::process::instanceTag(), "", 0, true},
        {"a copy of another start of this machine", EerdereStart, "", 0, false},
        {"the same, listed, which the user says is no longer open", EerdereStart, EerdereStart, mrYes, true},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.naam);
        // The lock as the copy of the program that took it wrote it: the return's line and its claim.
        fs::remove(rt::cp1252::toUtf8(Lock(Klant)));
        ASSERT_TRUE(rt::files::createExclusive(Lock(Klant), Klant + "\r\n" + G.houder + " 1797000000000000000 1\r\n"));
        const AnsiString Id = LockIdentiteit(Lock(Klant));
        ASSERT_EQ(Id, G.houder + " 1797000000000000000 1");
        SchrijfLokaal("[ZelWin2021Classic]\r\nCorrect_afgesloten=0\r\nHuidige_Bestand=" + Klant +
                      "\r\nHuidig_Lockbestand=" + Id + "\r\nHuidig_Lockhouder=" + G.houder +
                      "\r\nLopende_exemplaren=" + G.lopend + "\r\n");
        Keuzes = {0};
        Keuzevensters.clear();
        Meldingen.clear();
        if (G.antwoord) Antwoorden = {G.antwoord};
        TTestHoofdForm& H = StartNaVorigeRun();
        EXPECT_EQ(Getoond("ook geopend op:"), G.antwoord != 0);
        EXPECT_TRUE(Getoond("werd niet correct afgesloten."));
        EXPECT_EQ(Keuzevensters.size(), G.vrijgegeven ? 0u : 1u);
        EXPECT_EQ(H.LockGehouden(), G.vrijgegeven);
        EXPECT_EQ(LockIdentiteit(Lock(Klant)) == Id, !G.vrijgegeven);
        Stop();
    }
}

// Settings of an improper end that name the lock's claim but no taker: every version that records a claim
// records its taker with it, so a claim copied into them (a colleague's, or one of this very copy) is no sign that
// the last run here left the lock. The return meets the three choices, as any other lock, and "Bestand niet
// openen" leaves the lock as it was.
TEST_F(Bestanden, AfterAnImproperEndSettingsThatNameNoTakerAskAsAnyOtherLock) {
    const AnsiString Klant = Aangifte("klant", 5);
    for (const AnsiString& Tag : {rt::process::instanceTag(), AndereMachineTag}) {
        SCOPED_TRACE(Tag);
        fs::remove(rt::cp1252::toUtf8(Lock(Klant)));
        const AnsiString Id = Tag + " 1797000000000000000 1";
        ASSERT_TRUE(rt::files::createExclusive(Lock(Klant), Klant + "\r\n" + Id + "\r\n"));
        ASSERT_EQ(LockIdentiteit(Lock(Klant)), Id);
        SchrijfLokaal("[ZelWin2021Classic]\r\nCorrect_afgesloten=0\r\nHuidige_Bestand=" + Klant +
                      "\r\nHuidig_Lockbestand=" + Id + "\r\n");
        Keuzes = {0};
        Keuzevensters.clear();
        Meldingen.clear();
        TTestHoofdForm& H = StartNaVorigeRun();
        EXPECT_TRUE(Getoond("werd niet correct afgesloten."));
        ASSERT_EQ(Keuzevensters.size(), 1u);
        EXPECT_EQ(Keuzevensters[0].Titel, "Wat wilt u doen");
        EXPECT_FALSE(H.LockGehouden());
        EXPECT_TRUE(HuidigBestand.empty());
        EXPECT_EQ(Inhoud(Lock(Klant)), Klant + "\r\n" + Id + "\r\n");
        Stop();
    }
}

// In daily use: a colleague takes the return over and saves 77. Our later save refuses with the message that
// the return was taken over and offers save-as (declined here), so the colleague's change stays; closing leaves
// the colleague's lock.
TEST_F(Bestanden, ASaveAfterATakeOverRefusesAndTheReleaseLeavesTheColleaguesLock) {
    const AnsiString Klant = OvergenomenDoorCollega();
    TTestHoofdForm& H = *Hoofdform;
    EXPECT_TRUE(H.LockOvergenomen(Klant));
    Meldingen.clear();
    Antwoorden = {mrNo};
    EXPECT_FALSE(H.Opslaan());
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Dit bestand is overgenomen door een andere gebruiker.\r\nUw wijzigingen kunnen niet "
                                  "in dit bestand worden opgeslagen.\r\n\r\nWilt u uw wijzigingen onder een andere "
                                  "naam opslaan?");
    EXPECT_EQ(WaardeIn(Klant), 77);
    // Every other road that writes the return refuses as well.
    EXPECT_THROW(H.SchrijfGegevens(), rt::Exception);
    EXPECT_EQ(WaardeIn(Klant), 77);
    H.BestandVrijgeven(Klant);
    EXPECT_EQ(Inhoud(Lock(Klant)), "//collega/d/klant\r\n");
    EXPECT_FALSE(H.HoudtLock(Klant));
}

// The return's own lock is told by what it holds, not by what the file system says of the file. In daily use:
// the return "klant" (5) open here, 8 typed, and then
//  - the office share mounted again (after a reconnect, or an automounter's expiry), which reports its files
//    under another device number;
//  - a tool that touches the lock's bits (a permission fix-up, a sync or backup tool: chmod to the mode it has),
//    which moves its change time;
//  - a tool that sets the lock's read-only flag;
//  - a tool that writes the lock again with its own bytes, as a new file put in its place (a sync tool);
// and each road still saves: Shift+F12 saves 8 into "klant", F12 ("Opslaan als") saves it as "nieuw" in the same
// folder (never refused as a folder replaced), the close answered "Ja" saves it. No message is shown, and no
// lock is left once the return is closed.
//  - A copy of the program on another machine that really took the return over (its own lock, with the same
//    line and a claim of its own) and saved 77 is still refused: Shift+F12 says the return was taken over and
//    offers another name (declined), and "klant" keeps 77 and the colleague's lock; F12 as "nieuw" saves 8
//    there.
TEST_F(Bestanden, TheOwnLockIsToldByWhatItHoldsAfterARemountOrATouchAndATakeOverStillRefuses) {
    enum class Gebeurtenis { Aangekoppeld, Chmod, AlleenLezen, Herschreven, Overgenomen };
    enum class Weg { Opslaan, OpslaanAls, SluitenJa };
    const std::pair<Gebeurtenis, const char*> Gebeurtenissen[] = {{Gebeurtenis::Aangekoppeld, "opnieuw aangekoppeld"},
                                                                  {Gebeurtenis::Chmod, "chmod"},
                                                                  {Gebeurtenis::AlleenLezen, "alleen-lezen"},
                                                                  {Gebeurtenis::Herschreven, "herschreven"},
                                                                  {Gebeurtenis::Overgenomen, "overgenomen"}};
    const std::pair<Weg, const char*> Wegen[] = {
        {Weg::Opslaan, "Shift+F12"}, {Weg::OpslaanAls, "F12"}, {Weg::SluitenJa, "sluiten, Ja"}};
    for (const auto& [G, GNaam] : Gebeurtenissen)
        for (const auto& [W, WNaam] : Wegen) {
            if (G == Gebeurtenis::Overgenomen && W == Weg::SluitenJa) continue;  // the save refuses, as Shift+F12
            SCOPED_TRACE(std::string(GNaam) + " / " + WNaam);
            const AnsiString Klant = Aangifte("klant", 5);
            const AnsiString Nieuw = pad(root / "d" / "nieuw");
            TTestHoofdForm& H = StartEcht();
            ASSERT_TRUE(H.Leesgegevens(Klant));
            TypWaarde("8");
            const std::string L = rt::cp1252::toUtf8(Lock(Klant));
            const AnsiString Collega = Klant + "\r\n" + "een-andere-machine:pc-balie:opstart-1:12:34 1 1\r\n";
            switch (G) {
                case Gebeurtenis::Aangekoppeld:
                    rt::files::setFileIdentityForTesting(
                        [](std::string_view, rt::files::FileIdentity& Id) { Id.device += 1; });
                    rt::files::setHeldMountsDetachedForTesting(true);
                    break;
                case Gebeurtenis::Chmod: {
                    // The same mode again; the change time moves on by the clock's next tick at the latest.
                    struct stat St {};
                    ASSERT_EQ(::stat(L.c_str(), &St), 0);
                    const auto Voor = rt::files::fileIdentity(Lock(Klant));
                    for (int I = 0; I < 1000 && rt::files::fileIdentity(Lock(Klant)) == Voor; ++I) {
                        ASSERT_EQ(::chmod(L.c_str(), St.st_mode & 07777), 0);
                        if (rt::files::fileIdentity(Lock(Klant)) == Voor) ::usleep(1000);
                    }
                    ASSERT_NE(rt::files::fileIdentity(Lock(Klant)), Voor);
                    break;
                }
                case Gebeurtenis::AlleenLezen:
                    ASSERT_TRUE(rt::files::setReadOnly(Lock(Klant), true));
                    break;
                case Gebeurtenis::Herschreven: {
                    const AnsiString Eigen = Inhoud(Lock(Klant));
                    std::ofstream(L + ".tmp", std::ios::binary) << Eigen;
                    fs::rename(L + ".tmp", L);
                    ASSERT_EQ(Inhoud(Lock(Klant)), Eigen);
                    break;
                }
                case Gebeurtenis::Overgenomen:
                    fs::remove(L);
                    ASSERT_TRUE(rt::files::createExclusive(Lock(Klant), Collega));
                    Aangifte("klant", 77);
                    break;
            }
            Meldingen.clear();
            Bestandskeuzes = {QString::fromStdString(rt::cp1252::toUtf8(Nieuw + ".A21a"))};
            switch (W) {
                case Weg::Opslaan:
                    Antwoorden = {mrNo};
                    Scherm().Grid->setFocus();
                    Toets(Qt::Key_F12, Qt::ShiftModifier);
                    break;
                case Weg::OpslaanAls:
                    Scherm().Grid->setFocus();
                    Toets(Qt::Key_F12);
                    break;
                case Weg::SluitenJa:
                    Antwoorden = {mrYes};
                    EXPECT_TRUE(H.SluitBestand());
                    break;
            }
            if (G == Gebeurtenis::Overgenomen) {
                EXPECT_EQ(WaardeIn(Klant), 77);
                EXPECT_EQ(Inhoud(Lock(Klant)), Collega);
                if (W == Weg::Opslaan) {
                    ASSERT_EQ(Meldingen.size(), 1u);
                    EXPECT_EQ(Meldingen[0].Tekst.substr(0, 53), "Dit bestand is overgenomen door een andere gebruiker.");
                    EXPECT_TRUE(Gewijzigd);
                } else {
                    EXPECT_TRUE(Meldingen.empty());
                    EXPECT_EQ(WaardeIn(Nieuw), 8);
                    EXPECT_EQ(Inhoud(Lock(Nieuw)), EigenLock(Nieuw));
                }
            } else {
                // Only the close asks its question.
                EXPECT_EQ(Meldingen.size(), W == Weg::SluitenJa ? 1u : 0u);
                if (W == Weg::SluitenJa && !Meldingen.empty()) {
                    EXPECT_EQ(Meldingen[0].Tekst, Vraag);
                }
                EXPECT_FALSE(Getoond("overgenomen"));
                EXPECT_FALSE(Getoond("is vervangen of opnieuw aangekoppeld"));
                EXPECT_FALSE(Gewijzigd);
                EXPECT_EQ(WaardeIn(W == Weg::OpslaanAls ? Nieuw : Klant), 8);
                if (W == Weg::OpslaanAls) {
                    EXPECT_EQ(HuidigBestand, Nieuw);
                    EXPECT_EQ(WaardeIn(Klant), 5);
                    EXPECT_FALSE(fs::exists(L));
                    EXPECT_EQ(Inhoud(Lock(Nieuw)), EigenLock(Nieuw));
                }
            }
            if (W != Weg::SluitenJa) {
                Antwoorden = {mrNo};
                EXPECT_TRUE(H.SluitBestand());
            }
            // Closed: no lock of ours is left; the colleague's stays.
            EXPECT_EQ(fs::exists(L), G == Gebeurtenis::Overgenomen);
            EXPECT_FALSE(fs::exists(rt::cp1252::toUtf8(Lock(Nieuw))));
            rt::files::setFileIdentityForTesting({});
            rt::files::setHeldMountsDetachedForTesting(false);
            Stop();
            fs::remove_all(root / "d");
        }
}

// The office share mounted again on another device while the return "klant" (5) is open here with 8 typed: the
// client reconnected, and the old mount was detached lazily (the folder held open keeps it busy). Played with an ext4
// image mounted through one loop device and then through a second, in a mount namespace of the test's own (a process of
// its own, below). The save (Shift+F12) lands at the return's name, where the share is now, without a message: read
// through its name "klant" holds 8. Written into the detached mount, it would say nothing and the file at the name
// would keep 5. The close then releases our lock at the name too.
TEST_F(Bestanden, ASaveAfterTheShareWasMountedAgainOnAnotherDeviceLandsAtTheName) {
    if (::geteuid() != 0) GTEST_SKIP() << "loop devices and a mount namespace of its own need root";
    if (std::system("unshare -m --propagation private true") != 0) GTEST_SKIP() << "no mount namespace here";
    ::setenv("VIT_EIGEN_AANKOPPELING", "1", 1);
    const rt::process::CaptureResult R = rt::process::runAndCapture(
        {"unshare",
         {"-m", "--propagation", "private", fs::read_symlink("/proc/self/exe").string(),
          "--gtest_filter=Bestanden.DISABLED_ASaveAfterTheShareWasMountedAgainInANamespaceOfItsOwn",
          "--gtest_also_run_disabled_tests"}});
    ::unsetenv("VIT_EIGEN_AANKOPPELING");
    if (R.output.find("[  SKIPPED ] 1 test") != std::string::npos) GTEST_SKIP() << R.output;
    EXPECT_EQ(R.exitCode, 0) << R.output;
    EXPECT_NE(R.output.find("[  PASSED  ] 1 test"), std::string::npos) << R.output;
}

TEST_F(Bestanden, DISABLED_ASaveAfterTheShareWasMountedAgainInANamespaceOfItsOwn) {
    if (!std::getenv("VIT_EIGEN_AANKOPPELING"))
        GTEST_SKIP() << "run by ASaveAfterTheShareWasMountedAgainOnAnotherDeviceLandsAtTheName";
    const fs::path Share = root / "share";
    const std::string Beeld = (root / "share.img").string();
    fs::create_directories(Share);
    if (std::system(("truncate -s 16M '" + Beeld + "' && mkfs.ext4 -q '" + Beeld + "'").c_str()) != 0)
        GTEST_SKIP() << "no mkfs.ext4 here";
    // The image mounted at the share through a loop device of its own, which goes once the mount is gone.
    const auto Koppel = [&] {
        const rt::process::CaptureResult L = rt::process::runAndCapture({"losetup", {"-f", "--show", Beeld}});
        if (L.exitCode != 0) return false;
        const std::string Apparaat = L.output.substr(0, L.output.find('\n'));
        const bool Gelukt = ::mount(Apparaat.c_str(), Share.c_str(), "ext4", 0, nullptr) == 0;
        rt::process::runAndCapture({"losetup", {"-d", Apparaat}});
        return Gelukt;
    };
    struct Afkoppelen {
        std::string Map;
        ~Afkoppelen() { ::umount2(Map.c_str(), MNT_DETACH); }
    } Opruimen{Share.string()};
    if (!Koppel()) GTEST_SKIP() << "no loop device here";
    const AnsiString Klant = Aangifte("klant", 5, "share/d");
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    TypWaarde("8");
    struct stat Voor {}, Na {};
    ASSERT_EQ(::stat((Share / "d").c_str(), &Voor), 0);
    // What was written so far on the share (the return, our lock) is on the server's disk, the image.
    ::sync();
    ASSERT_EQ(::umount2(Share.c_str(), MNT_DETACH), 0);
    ASSERT_TRUE(Koppel());
    ASSERT_EQ(::stat((Share / "d").c_str(), &Na), 0);
    ASSERT_NE(Na.st_dev, Voor.st_dev);
    ASSERT_EQ(Na.st_ino, Voor.st_ino);
    Meldingen.clear();
    Scherm().Grid->setFocus();
    Toets(Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_TRUE(Meldingen.empty()) << (Meldingen.empty() ? AnsiString() : Meldingen[0].Tekst);
    EXPECT_FALSE(Gewijzigd);
    EXPECT_EQ(WaardeIn(Klant), 8);
    EXPECT_EQ(Inhoud(Lock(Klant)), EigenLock(Klant));
    EXPECT_TRUE(H.SluitBestand());
    EXPECT_FALSE(Bestaat(Lock(Klant)));
    Stop();
}

// The return's folder moved aside while the return is open here ("d" renamed "d.oud") and a link to another folder put
// in its place, where a return of the same name holds 77. Nothing of ours goes through the link: Shift+F12 says the
// return's folder was replaced and offers another folder; "Ja", and F12's name in "d" is refused as a folder replaced;
// the dialog is then cancelled. The close ("Nee") releases our own lock in the folder that was moved aside, which would
// otherwise keep the return in use once the folder is put back, and leaves the other folder without a lock.
TEST_F(Bestanden, AFolderMovedAsideIsNeverWrittenThroughItsNameAndOurLockThereIsReleased) {
    const AnsiString Klant = Aangifte("klant", 5);
    Aangifte("klant", 77, "elders");
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    TypWaarde("8");
    fs::rename(root / "d", root / "d.oud");
    fs::create_directory_symlink(root / "elders", root / "d");
    EXPECT_TRUE(H.MapVervangen(Klant));
    Meldingen.clear();
    Antwoorden = {mrYes};
    Bestandskeuzes = {QString::fromStdString((root / "d" / "nieuw.A21a").string()), ""};
    Scherm().Grid->setFocus();
    Toets(Qt::Key_F12, Qt::ShiftModifier);
    ASSERT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(Meldingen[0].Tekst, "De map van dit bestand (" + pad(root / "d") +
                                      "/) is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend.\r\nUw "
                                      "wijzigingen kunnen niet in dit bestand worden opgeslagen.\r\n\r\nWilt u uw "
                                      "wijzigingen in een andere map opslaan?");
    EXPECT_EQ(Meldingen[1].Tekst, "Het opslaggebied (" + pad(root / "d") +
                                      "/) is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend en wordt "
                                      "niet gebruikt.\r\nKies een andere map.");
    EXPECT_TRUE(Gewijzigd);
    EXPECT_EQ(WaardeIn(pad(root / "elders" / "klant")), 77);
    EXPECT_FALSE(fs::exists(root / "elders" / "nieuw.A21a"));
    EXPECT_EQ(WaardeIn(pad(root / "d.oud" / "klant")), 5);
    EXPECT_TRUE(fs::exists(root / "d.oud" / "klant.A21$"));
    Antwoorden = {mrNo};
    EXPECT_TRUE(H.SluitBestand());
    EXPECT_FALSE(fs::exists(root / "d.oud" / "klant.A21$"));
    EXPECT_FALSE(fs::exists(root / "elders" / "klant.A21$"));
    EXPECT_FALSE(H.HoudtLock(Klant));
}

// The return's folder moved aside while the return is open here ("d" renamed "d.oud", 8 typed), and a copy put in
// its place that holds our lock as well, as a colleague's copy of the folder does: a cp -a copy, a link to such a
// copy, a copy of hard links, or a new folder holding only our lock's bytes. The name then reaches another folder,
// whatever it holds, and nothing goes into it on any road: Shift+F12 says the return's folder was replaced (nobody
// took the return over) and offers another folder ("Nee"); F12 refuses the return's own name and a sibling in it as
// a folder replaced (and is then cancelled); the five-minute save fails with that message and says where the
// changes can go; the close answered "Ja" refuses as Shift+F12 does. The return stays changed. The close answered
// "Nee" releases our lock in the folder moved aside, which keeps the return as it was read; the folder in its place
// stays byte for byte as it was put there, the copy of our lock included.
TEST_F(Bestanden, AFolderReplacedByACopyThatHoldsOurLockIsNeverWrittenThroughItsName) {
    enum class Vervanging { Kopie, KoppelingNaarKopie, HardeLinks, AlleenOnzeLock };
    enum class Weg { Opslaan, OpslaanAls, Automatisch, SluitenJa };
    const std::pair<Vervanging, const char*> Vervangingen[] = {
        {Vervanging::Kopie, "cp -a"},
        {Vervanging::KoppelingNaarKopie, "a link to a cp -a copy"},
        {Vervanging::HardeLinks, "cp -al"},
        {Vervanging::AlleenOnzeLock, "a new folder with our lock's bytes"}};
    const std::pair<Weg, const char*> Wegen[] = {{Weg::Opslaan, "Shift+F12"},
                                                 {Weg::OpslaanAls, "F12"},
                                                 {Weg::Automatisch, "the five-minute save"},
                                                 {Weg::SluitenJa, "closing, Ja"}};
    const AnsiString MapGewijzigd = "De map van dit bestand (" + pad(root / "d") +
                                    "/) is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend.\r\nUw "
                                    "wijzigingen kunnen niet in dit bestand worden opgeslagen.";
    for (const auto& [V, VNaam] : Vervangingen)
        for (const auto& [W, WNaam] : Wegen) {
            SCOPED_TRACE(std::string(VNaam) + " / " + WNaam);
            const AnsiString Klant = Aangifte("klant", 5);
            TTestHoofdForm& H = StartEcht();
            ASSERT_TRUE(H.Leesgegevens(Klant));
            TypWaarde("8");
            const AnsiString Claim = Inhoud(Lock(Klant));
            ASSERT_EQ(Claim, EigenLock(Klant));
            fs::rename(root / "d", root / "d.oud");
            switch (V) {
                case Vervanging::Kopie:
                    KopieerMapAlsCollega(root / "d.oud", root / "d", "-a");
                    break;
                case Vervanging::KoppelingNaarKopie:
                    KopieerMapAlsCollega(root / "d.oud", root / "kopie", "-a");
                    fs::create_directory_symlink(root / "kopie", root / "d");
                    break;
                case Vervanging::HardeLinks:
                    KopieerMapAlsCollega(root / "d.oud", root / "d", "-al");
                    break;
                case Vervanging::AlleenOnzeLock:
                    fs::create_directory(root / "d");
                    ASSERT_TRUE(rt::files::createExclusive(Lock(Klant), Claim));
                    break;
            }
            ASSERT_EQ(Inhoud(Lock(Klant)), Claim);
            const auto Ervoor = MapStand(root / "d");
            EXPECT_TRUE(H.LockOvergenomen(Klant));
            EXPECT_TRUE(H.MapVervangen(Klant));
            Meldingen.clear();
            std::vector<AnsiString> Verwacht;
            const AnsiString Vervangen = "Het opslaggebied (" + pad(root / "d") +
                                         "/) is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend en "
                                         "wordt niet gebruikt.\r\nKies een andere map.";
            switch (W) {
                case Weg::Opslaan:
                    Antwoorden = {mrNo};
                    Scherm().Grid->setFocus();
                    Toets(Qt::Key_F12, Qt::ShiftModifier);
                    Verwacht = {MapGewijzigd + "\r\n\r\nWilt u uw wijzigingen in een andere map opslaan?"};
                    break;
                case Weg::OpslaanAls:
                    Bestandskeuzes = {QString::fromStdString((root / "d" / "klant.A21a").string()),
                                      QString::fromStdString((root / "d" / "nieuw.A21a").string()), ""};
                    Scherm().Grid->setFocus();
                    Toets(Qt::Key_F12);
                    Verwacht = {Vervangen, Vervangen};
                    break;
                case Weg::Automatisch:
                    H.SetAutomatischOpslaan(true);
                    EXPECT_FALSE(H.AutomatischOpslaan());
                    H.SetAutomatischOpslaan(false);
                    Verwacht = {"Fout bij het opslaan van " + Klant + "\n\r" + MapGewijzigd +
                                "\r\nKies \"Opslaan als...\" om ze in een andere map op te slaan."};
                    break;
                case Weg::SluitenJa:
                    Antwoorden = {mrYes, mrNo};
                    EXPECT_FALSE(H.SluitBestand());
                    Verwacht = {Vraag, MapGewijzigd + "\r\n\r\nWilt u uw wijzigingen in een andere map opslaan?"};
                    break;
            }
            std::vector<AnsiString> Teksten;
            for (const auto& M : Meldingen) Teksten.push_back(M.Tekst);
            EXPECT_EQ(Teksten, Verwacht);
            EXPECT_TRUE(Gewijzigd);
            EXPECT_EQ(HuidigBestand, Klant);
            EXPECT_EQ(MapStand(root / "d"), Ervoor);
            // Closed without saving: our lock goes from the folder moved aside; the copy of it stays.
            Antwoorden = {mrNo};
            EXPECT_TRUE(H.SluitBestand());
            EXPECT_FALSE(H.HoudtLock(Klant));
            EXPECT_EQ(MapStand(root / "d"), Ervoor);
            EXPECT_FALSE(fs::exists(root / "d.oud" / "klant.A21$"));
            EXPECT_EQ(WaardeIn(pad(root / "d.oud" / "klant")), 5);
            Stop();
            fs::remove_all(root / "d");
            fs::remove_all(root / "d.oud");
            fs::remove_all(root / "kopie");
        }
}

// The return "klant" (5) open here, and a colleague's copy of its folder ("kopie", cp -a: our lock included) that a
// tool exchanges with it in one step (renameat2 RENAME_EXCHANGE) at the moment the save has checked the folder and
// is about to write. Every save goes into the folder it checked, which then stands under the name "kopie", and the
// copy, which then has the name "d", gets nothing: no file (the return, its notes file), no file saved again.
// Twenty saves, by Shift+F12 and by the five-minute save in turn, each of a value typed; the folders are exchanged
// back after each, so that the next check finds the return's own folder again. The close releases our lock there
// and leaves the copy's.
TEST_F(Bestanden, AFolderExchangedWithACopyBetweenTheCheckAndTheWriteGetsNothingOfTheSave) {
    const AnsiString Klant = Aangifte("klant", 5);
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    KopieerMapAlsCollega(root / "d", root / "kopie", "-a");
    rt::files::Folder Eigen, Kopie;
    ASSERT_TRUE(Eigen.open(pad(root / "d")));
    ASSERT_TRUE(Kopie.open(pad(root / "kopie")));
    const auto KopieVoor = MapStand(Kopie);
    ASSERT_EQ(KopieVoor.size(), 2u);  // klant.A21a and our lock
    int Verwisseld = 0;
    ZetNaOpslagControleVoorTest([&] {
        VerwisselMappen(root / "d", root / "kopie");
        ++Verwisseld;
    });
    H.SetAutomatischOpslaan(true);
    for (int I = 1; I <= 20; ++I) {
        SCOPED_TRACE(I);
        Meldingen.clear();
        // The cell's editor keeps what was typed before: cleared first.
        TypWaarde(("\b\b\b" + std::to_string(100 + I)).c_str());
        ASSERT_EQ(Scherm().Waarde, 100 + I);
        ASSERT_TRUE(Gewijzigd);
        if (I % 2 == 1) {
            Scherm().Grid->setFocus();
            Toets(Qt::Key_F12, Qt::ShiftModifier);
        } else {
            vq::postMessage(&H, vq::msg::Autosave);
            vq::processMessages();
        }
        EXPECT_EQ(Verwisseld, I);
        EXPECT_TRUE(Meldingen.empty());
        EXPECT_FALSE(Gewijzigd);
        EXPECT_EQ(MapStand(Kopie), KopieVoor);
        // The folder checked, under the copy's name by now, with the notes file beside the return.
        EXPECT_EQ(WaardeIn(pad(root / "kopie" / "klant")), 100 + I);
        EXPECT_TRUE(Eigen.info("klant.A21Q"));
        VerwisselMappen(root / "d", root / "kopie");
    }
    ZetNaOpslagControleVoorTest({});
    H.SetAutomatischOpslaan(false);
    EXPECT_TRUE(H.SluitBestand());
    EXPECT_EQ(MapStand(Kopie), KopieVoor);
    EXPECT_FALSE(Eigen.info("klant.A21$"));
    EXPECT_EQ(WaardeIn(Klant), 120);
}

// The same with the folders exchanged again and again by a tool on another thread while the return is saved a
// hundred times: whichever folder the name reaches at the check, the copy never gets anything. A save whose check
// finds the copy is refused, saying the folder was replaced; one whose check finds the return's own folder writes
// there, wherever it stands by then.
TEST_F(Bestanden, AFolderExchangedWithACopyInALoopDuringManySavesGetsNothing) {
    const AnsiString Klant = Aangifte("klant", 5);
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    TypWaarde("8");
    KopieerMapAlsCollega(root / "d", root / "kopie", "-a");
    rt::files::Folder Eigen, Kopie;
    ASSERT_TRUE(Eigen.open(pad(root / "d")));
    ASSERT_TRUE(Kopie.open(pad(root / "kopie")));
    const auto KopieVoor = MapStand(Kopie);
    std::atomic<bool> Stop{false};
    std::atomic<int> Wissels{0};
    std::thread Gereedschap([&] {
        const std::string A = root / "d", B = root / "kopie";
        while (!Stop.load())
            if (::renameat2(AT_FDCWD, A.c_str(), AT_FDCWD, B.c_str(), RENAME_EXCHANGE) == 0) ++Wissels;
    });
    int Opgeslagen = 0, Geweigerd = 0;
    for (int I = 0; I < 100; ++I) {
        Gewijzigd = true;
        try {
            H.SchrijfGegevens();
            ++Opgeslagen;
        } catch (const EOpslagGeweigerd& E) {
            ++Geweigerd;
            EXPECT_NE(std::string(E.what()).find("is vervangen of opnieuw aangekoppeld"), std::string::npos)
                << E.what();
        }
        EXPECT_EQ(MapStand(Kopie), KopieVoor) << "save " << I;
    }
    Stop = true;
    Gereedschap.join();
    EXPECT_EQ(Opgeslagen + Geweigerd, 100);
    EXPECT_GT(Wissels.load(), 0);
    const auto Inhoud = rt::files::readFileBytes(Eigen, "klant.A21a");
    ASSERT_TRUE(Inhoud);
    if (Opgeslagen > 0) {
        Int32 W = -1;
        TWaardeStroom Stroom(W);
        Stroom.assign(std::vector<uint8_t>(*Inhoud));
        ASSERT_TRUE(Stroom.LeesStream());
        EXPECT_EQ(W, 8);
    }
    Antwoorden = {mrNo};
    EXPECT_TRUE(H.SluitBestand());
    EXPECT_EQ(MapStand(Kopie), KopieVoor);
    EXPECT_FALSE(Eigen.info("klant.A21$"));
}

// A save refused because the return's folder changed says so, not that somebody took the return over: a share mounted
// again whose client numbers its files anew (a CIFS mount with noserverino: other inodes, the old mount gone), and an
// overlay mounted over the folder above it (the same inodes under another device, the folder's own mount still in
// place: no share mounted again). The five-minute save (the timer's handler) says it once and then only logs it;
// Shift+F12 says it each time and offers another folder ("Nee" here). A colleague's take-over is still said as one, and
// the five-minute save says that once too. Nothing is written: "klant" keeps 5.
TEST_F(Bestanden, ASaveRefusedBecauseTheFolderChangedSaysSoAndTheFiveMinuteSaveSaysItOnce) {
    enum class Geval { NoServerIno, OverlayErboven, Overgenomen };
    const std::pair<Geval, const char*> Gevallen[] = {
        {Geval::NoServerIno, "a CIFS share mounted again, noserverino"},
        {Geval::OverlayErboven, "an overlay over the folder above"},
        {Geval::Overgenomen, "taken over by a colleague"}};
    for (const auto& [G, Naam] : Gevallen) {
        SCOPED_TRACE(Naam);
        const AnsiString Klant = Aangifte("klant", 5);
        TTestHoofdForm& H = StartEcht();
        ASSERT_TRUE(H.Leesgegevens(Klant));
        TypWaarde("8");
        AnsiString Reden;
        switch (G) {
            case Geval::NoServerIno:
                rt::files::setFileIdentityForTesting([](std::string_view, rt::files::FileIdentity& Id) {
                    Id.device += 1;
                    Id.inode += 1000000;
                });
                rt::files::setHeldMountsDetachedForTesting(true);
                Reden = "De map van dit bestand (" + pad(root / "d") +
                        "/) is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend.\r\nUw wijzigingen "
                        "kunnen niet in dit bestand worden opgeslagen.";
                break;
            case Geval::OverlayErboven:
                rt::files::setFileIdentityForTesting(
                    [](std::string_view, rt::files::FileIdentity& Id) { Id.device += 1; });
                Reden = "De map van dit bestand (" + pad(root / "d") +
                        "/) is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend.\r\nUw wijzigingen "
                        "kunnen niet in dit bestand worden opgeslagen.";
                break;
            case Geval::Overgenomen:
                fs::remove(rt::cp1252::toUtf8(Lock(Klant)));
                ASSERT_TRUE(rt::files::createExclusive(Lock(Klant), "//collega/d/klant\r\n"));
                Reden = "Dit bestand is overgenomen door een andere gebruiker.\r\nUw wijzigingen kunnen niet in dit "
                        "bestand worden opgeslagen.";
                break;
        }
        const bool Map = G != Geval::Overgenomen;
        const AnsiString Automatisch =
            "Fout bij het opslaan van " + Klant + "\n\r" + Reden +
            (Map ? "\r\nKies \"Opslaan als...\" om ze in een andere map op te slaan." : "");
        const AnsiString Vraag = Reden + "\r\n\r\n" +
                                 (Map ? "Wilt u uw wijzigingen in een andere map opslaan?"
                                      : "Wilt u uw wijzigingen onder een andere naam opslaan?");
        H.SetAutomatischOpslaan(true);
        Meldingen.clear();
        const auto Autosave = [&] {
            vq::postMessage(&H, vq::msg::Autosave);
            vq::processMessages();
        };
        const auto ShiftF12 = [&] {
            Antwoorden = {mrNo};
            Scherm().Grid->setFocus();
            Toets(Qt::Key_F12, Qt::ShiftModifier);
        };
        Autosave();
        Autosave();
        ShiftF12();
        Autosave();
        ShiftF12();
        Autosave();
        std::vector<AnsiString> Teksten;
        for (const auto& M : Meldingen) Teksten.push_back(M.Tekst);
        EXPECT_EQ(Teksten, (std::vector<AnsiString>{Automatisch, Vraag, Vraag}));
        EXPECT_TRUE(Gewijzigd);
        rt::files::setFileIdentityForTesting({});
        rt::files::setHeldMountsDetachedForTesting(false);
        EXPECT_EQ(WaardeIn(Klant), 5);
        H.SetAutomatischOpslaan(false);
        Antwoorden = {mrNo};
        EXPECT_TRUE(H.SluitBestand());
        Stop();
        fs::remove_all(root / "d");
    }
}

// A save whose caller says what its failure leaves undone (a record of work done elsewhere for this return)
// belongs to this return's file: after a take-over it fails as any failed save does, in one message with the
// reason and then that consequence, and offers no other name (a Yes and a name would be given here). The
// colleague's file and lock stay as they are; the return stays open and changed.
TEST_F(Bestanden, ASaveThatSaysWhatItsFailureLeavesUndoneOffersNoOtherNameAfterATakeOver) {
    const AnsiString Klant = OvergenomenDoorCollega();
    const AnsiString Anders = pad(root / "d" / "anders");
    TTestHoofdForm& H = *Hoofdform;
    Meldingen.clear();
    Bestandsdialogen.clear();
    Antwoorden = {mrYes};
    Bestandskeuzes = {QString::fromStdString(rt::cp1252::toUtf8(Anders + ".A21a"))};
    EXPECT_FALSE(H.OpslaanEnVrijgeven("Het gevolg van de mislukte opslag."));
    Bestandskeuzes.clear();
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Fout bij het opslaan van " + Klant +
                                      "\n\rDit bestand is overgenomen door een andere gebruiker.\r\nUw wijzigingen "
                                      "kunnen niet in dit bestand worden opgeslagen.\r\n\r\nHet gevolg van de mislukte opslag.");
    EXPECT_EQ(Meldingen[0].Soort, mtError);
    EXPECT_EQ(Meldingen[0].Knoppen, mbOK | mbHelp);
    EXPECT_TRUE(Bestandsdialogen.empty());
    EXPECT_FALSE(Bestaat(Anders + ".A21a"));
    EXPECT_EQ(WaardeIn(Klant), 77);
    EXPECT_EQ(Inhoud(Lock(Klant)), "//collega/d/klant\r\n");
    EXPECT_FALSE(H.AlleenLezen);
    EXPECT_TRUE(Gewijzigd);
}

TEST_F(Bestanden, SluitAfWritesTheProperEndAndTheWindowSizeOnlyOutsideSlaveMode) {
    for (bool Slaaf : {false, true}) {
        SCOPED_TRACE(Slaaf);
        // The migration tool's command line makes the program its slave.
        if (Slaaf) Parameters({AnsiString(MigratieSignatuur) + ";002;" + pad(root / "zip" / "m.zip") + ";a;b;"});
        TTestHoofdForm& H = StartEcht();
        ASSERT_EQ(H.IsMigrationSlave(), Slaaf);
        H.OpslaanTimer->start();
        EXPECT_EQ(Lees("Correct_afgesloten"), "0");
        H.SluitAf();
        EXPECT_EQ(Lees("Correct_afgesloten"), "1");
        EXPECT_TRUE(H.CorrectAfgesloten);
        EXPECT_FALSE(H.OpslaanTimer->isActive());
        EXPECT_EQ(Lees("WindowsState"), Slaaf ? "" : "Normaal");
        Parameters({});
        Stop();
    }
}

TEST_F(Bestanden, TheAnnualAccountsSaveTheReturnThroughTheMainForm) {
    const AnsiString Klant = Aangifte("klant", 1);
    TTestHoofdForm& H = StartEcht();
    ASSERT_TRUE(H.Leesgegevens(Klant));
    TypWaarde("31");
    EXPECT_TRUE(JaarstukHooks().MagNieuweJaarstukken());
    JaarstukHooks().SlaAangifteOp();
    EXPECT_EQ(WaardeIn(Klant), 31);
    EXPECT_FALSE(Gewijzigd);
    // Not while a dialog of the runner is open, nor while the page may not be left.
    auto Dialoog = CreeerForm<TVitDlgForm>();
    H.HuidigeDialoog = Dialoog.get();
    EXPECT_FALSE(JaarstukHooks().MagNieuweJaarstukken());
    H.HuidigeDialoog = nullptr;
    Scherm().Weiger = true;
    EXPECT_FALSE(JaarstukHooks().MagNieuweJaarstukken());
    Scherm().Weiger = false;
    EXPECT_TRUE(JaarstukHooks().MagNieuweJaarstukken());
}

}  // namespace
