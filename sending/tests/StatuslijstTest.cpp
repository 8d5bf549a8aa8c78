#include "sending/Statuslijst.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <thread>

#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "platform/rt/PathLock.h"
#include "platform/rt/tests/TestFolder.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/tests/QtrGolden.h"

namespace {

namespace qg = qtrgolden;

std::string lijstBytes(const std::string& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

TStatusRec lijstRecUit(const std::string& Bytes) {
    TStatusRec R;
    std::copy_n(Bytes.begin(), StatusRecGrootte, R.Bytes.begin());
    return R;
}

std::string lijstBytesVan(const TStatusRec& R) { return std::string(R.Bytes.begin(), R.Bytes.end()); }

// A record of another program: every reserved byte patterned, so that a byte this program loses shows.
std::string lijstPatroonRecord(int Nr) {
    std::string R(StatusRecGrootte, '\0');
    for (int i = 0; i < StatusRecGrootte; ++i) R[static_cast<size_t>(i)] = static_cast<char>((i * 7 + Nr * 13 + 1) & 0xff);
    // ProgramID 196 ("OB 2021") with a medium filled in, so that reading changes nothing.
    R.replace(541, 4, qg::UitHex("C4 00 00 00"));
    R.replace(687, 2, qg::UitHex("01 65"));
    return R;
}

// A record of this program's return of 100000009 for the run, as the hand-over places it.
TStatusRec lijstRunRecord(const std::string& BerichtID, Int32 Run) {
    TStatusRec R;
    R.ZetTekst(TStatusIndeling::FiNummer, "100000009");
    R.ZetGetal(TStatusIndeling::ProgramID, 192);
    R.ZetGetal(TStatusIndeling::Jaar, 2020);
    R.ZetGetal(TStatusIndeling::Periode, 40);
    R.ZetGetal(TStatusIndeling::NummerVorm, 1);
    R.ZetGetal(TStatusIndeling::Runnummer, Run);
    R.ZetTekst(TStatusIndeling::BerichtID, BerichtID);
    R.ZetStatus(1);
    return R;
}

class StatuslijstTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* V : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) ::setenv(V, Thuis.path().c_str(), 1);
        Bapi_DIR = Map.path();
        Uit_dir.clear();
        Web_dir.clear();
        Dir_VerzendverslagQTR.clear();
        std::filesystem::create_directories(Map / "Status");
        ZetWachtFunctie([this](Int32 Ms) { Wachttijden.push_back(Ms); });
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
            Meldingen.push_back(T);
            return Antwoord;
        });
    }
    void TearDown() override {
        ZetWachtFunctie(nullptr);
        ZetMeldingPresenter(nullptr);
        rt::files::setAtomicSaveFaultForTesting(0);
        rt::files::setPathLockLimitForTesting(rt::files::kPathLockLimit);
        Bapi_DIR.clear();
    }
    std::string Lijst() const { return Map / "Status/Waiting.bpi"; }
    std::string Lock() const { return Map / "Status/Waiting.inf"; }

    rt::testing::TempFolder Thuis, Map;
    std::vector<Int32> Wachttijden;
    std::vector<AnsiString> Meldingen;
    Int32 Antwoord = mrOk;
};

TEST_F(StatuslijstTest, GoldenRecordReadsAndWritesFieldByField) {
    const TStatusRec R = lijstRecUit(qg::VerwerktIB2020());
    using S = TStatusIndeling;
    EXPECT_EQ(R.Tekst(S::Naam), "K. Klant0");
    EXPECT_EQ(R.Tekst(S::FiNummer), "100000009");
    EXPECT_EQ(R.Status(), 8);
    EXPECT_EQ(R.Getal(S::Runnummer), 3);
    EXPECT_EQ(R.ProgramID(), 192);
    EXPECT_EQ(R.Getal(S::Jaar), 2020);
    EXPECT_EQ(R.Getal(S::Periode), 40);
    EXPECT_EQ(R.Tekst(S::BerichtID), "100000009I03-20");
    EXPECT_EQ(R.Tekst(S::VerwerkDatum), "16032021 1102");

    // The same record built through the fields gives the typed bytes.
    TStatusRec B;
    B.ZetTekst(S::Naam, "K. Klant0");
    B.ZetTekst(S::Achternaam, "Klant0");
    B.ZetTekst(S::FiNummer, "100000009");
    B.ZetTekst(S::Bestandsnaam, "Klant0.z20");
    B.ZetTekst(S::StatusDatum, "16032021");
    B.ZetTekst(S::StatusTijd, "1102");
    B.ZetStatus(8);
    B.ZetGetal(S::Runnummer, 3);
    B.ZetGetal(S::ProgramID, 192);
    B.ZetTekst(S::BelastingNummer, "100000009");
    B.ZetTekst(S::AanmaakTijd, "0930");
    B.ZetGetal(S::Jaar, 2020);
    B.ZetGetal(S::Periode, 40);
    B.ZetGetal(S::NummerVorm, 1);
    B.ZetTekst(S::AanmaakDatum, "01032021");
    B.ZetTekst(S::BerichtID, "100000009I03-20");
    B.ZetTekst(S::VerzendMedium, "d");
    B.ZetTekst(S::VerwerkDatum, "16032021 1102");
    EXPECT_EQ(lijstBytesVan(B), qg::VerwerktIB2020());
}

TEST_F(StatuslijstTest, TextsAreCutZeroFilledAndClamped) {
    TStatusRec R;
    R.ZetTekst(TStatusIndeling::Naam, std::string(40, 'x'));
    R.ZetTekst(TStatusIndeling::Naam, "ab");
    // Length 2, then "ab", then zeros to the end of the 41 bytes; byte 41 (the next field) untouched.
    EXPECT_EQ(R.Bytes[0], 2);
    for (int i = 3; i < 41; ++i) EXPECT_EQ(R.Bytes[static_cast<size_t>(i)], 0) << i;
    R.ZetTekst(TStatusIndeling::FiNummer, "1234567890123");
    EXPECT_EQ(R.Tekst(TStatusIndeling::FiNummer), "123456789");
    EXPECT_EQ(R.Bytes[92], 0);  // the cut text stops at the field's end
    // A length byte of 255 in a 9-character field reads as the whole field.
    R.Bytes[82] = 255;
    EXPECT_EQ(R.Tekst(TStatusIndeling::FiNummer), "123456789");
}

TEST_F(StatuslijstTest, LockAndListRoundTripTheGoldenBytes) {
    std::ofstream(Lock(), std::ios::binary) << qg::LockVrij42();
    TStatuslijst L;
    L.SetFileNaam(Lijst());
    ASSERT_TRUE(L.ReadLijst(1, true));
    EXPECT_EQ(lijstBytes(Lock()), qg::LockBezet42());
    EXPECT_EQ(L.Schrijfteller, 42);
    L.VoegToe(lijstRecUit(qg::VerwerktIB2020()));
    L.WriteLijst();
    // Written once more: 43 writes, free.
    EXPECT_EQ(lijstBytes(Lock()), qg::UitHex("00 2B 00 00 00"));
    EXPECT_EQ(lijstBytes(Lijst()), qg::VerwerktIB2020());

    TStatuslijst Terug;
    Terug.SetFileNaam(Lijst());
    ASSERT_TRUE(Terug.ReadLijst(2, true));
    ASSERT_EQ(Terug.Aantal(), 1);
    EXPECT_EQ(lijstBytesVan(Terug.GeefRecord(0)), qg::VerwerktIB2020());
    EXPECT_TRUE(Wachttijden.empty());
}

TEST_F(StatuslijstTest, OtherProgramsRecordsKeepEveryByte) {
    const std::string Oud = lijstPatroonRecord(1) + lijstPatroonRecord(2);
    std::ofstream(Lijst(), std::ios::binary) << Oud;
    TStatuslijst L;
    L.SetFileNaam(Lijst());
    ASSERT_TRUE(L.ReadLijst(1, true));
    ASSERT_EQ(L.Aantal(), 2);
    const TStatusRec Nieuw = lijstRecUit(qg::VerwerktIB2020());
    std::vector<AnsiString> Koppelingen;
    EXPECT_FALSE(L.VerwijderOudere(Nieuw, Koppelingen));
    EXPECT_TRUE(Koppelingen.empty());
    L.VoegToe(Nieuw);
    L.WriteLijst();
    EXPECT_EQ(lijstBytes(Lijst()), Oud + qg::VerwerktIB2020());
}

TEST_F(StatuslijstTest, ReadingKeepsWholeRecordsThatCarryData) {
    struct Geval {
        const char* Naam;
        std::string Inhoud;
        int Aantal;
    } const Gevallen[] = {
        // 1,000 bytes: one record, the other 247 bytes are ignored.
        {"partial", qg::VerwerktIB2020() + std::string(247, 'x'), 1},
        {"empty record dropped", std::string(753, '\0') + qg::VerwerktIB2020(), 1},
        // ProgramID -1 with Status 0: dropped; ProgramID 0 with Status 1: kept.
        {"kind -1 status 0", qg::MaakRecord({{541, "FF FF FF FF"}}), 0},
        {"kind 0 status 1", qg::MaakRecord({{276, "01"}}), 1},
        {"less than a record", std::string(100, 'x'), 0},
    };
    for (const Geval& G : Gevallen) {
        std::ofstream(Lijst(), std::ios::binary | std::ios::trunc) << G.Inhoud;
        TStatuslijst L;
        L.SetFileNaam(Lijst());
        ASSERT_TRUE(L.ReadLijst(2, true)) << G.Naam;
        EXPECT_EQ(L.Aantal(), G.Aantal) << G.Naam;
    }
}

TEST_F(StatuslijstTest, AnOldEmptyListReadsAtOnce) {
    std::ofstream(Lijst(), std::ios::binary);
    ASSERT_TRUE(rt::files::setFileAgeSeconds(Lijst(), std::time(nullptr) - 60));
    TStatuslijst L;
    L.SetFileNaam(Lijst());
    ASSERT_TRUE(L.ReadLijst(2, true));
    EXPECT_EQ(L.Aantal(), 0);
    EXPECT_TRUE(Wachttijden.empty());
}

TEST_F(StatuslijstTest, AddedRecordGetsItsMedium) {
    struct Geval {
        const char* Pin;
        const char* Medium;
        const char* Verwacht;
    } const Gevallen[] = {{"j", "", "n"}, {"", "", "e"}, {"j", "d", "d"}};
    for (const Geval& G : Gevallen) {
        TStatuslijst L;
        TStatusRec R;
        R.ZetTekst(TStatusIndeling::GebruikPin, G.Pin);
        R.ZetTekst(TStatusIndeling::VerzendMedium, G.Medium);
        EXPECT_EQ(L.GeefRecord(L.VoegToe(R)).Tekst(TStatusIndeling::VerzendMedium), G.Verwacht) << G.Pin << G.Medium;
    }
}

TEST_F(StatuslijstTest, NamesAndRightsAreAskedInOrder) {
    TStatuslijst L;
    EXPECT_THROW(L.GetHeeftRechten(), rt::Exception);
    EXPECT_THROW(L.SetFileNaam(""), rt::Exception);
    L.SetFileNaam(Lijst());
    EXPECT_TRUE(L.GetHeeftRechten());
    EXPECT_EQ(L.LockNaam(), Lock());
}

// ---- the lock

TEST_F(StatuslijstTest, AHeldLockOnAMissingListIsRespected) {
    std::ofstream(Lock(), std::ios::binary) << qg::LockBezet42();
    TStatuslijst L;
    L.SetFileNaam(Lijst());
    EXPECT_FALSE(L.ReadLijst(1, true));
    // Four attempts with three waits of 500 ms between them, no question.
    EXPECT_EQ(Wachttijden, (std::vector<Int32>{500, 500, 500}));
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_EQ(lijstBytes(Lock()), qg::LockBezet42());
    EXPECT_FALSE(rt::files::fileExists(Lijst()));
}

TEST_F(StatuslijstTest, LockFilesThatCountAsFree) {
    struct Geval {
        const char* Naam;
        std::string Inhoud;
        long long Leeftijd;  // seconds
        std::vector<Int32> Wachten;
    } const Gevallen[] = {
        {"held three hours ago", qg::LockBezet42(), 3 * 3600, {}},
        {"3 bytes", qg::UitHex("01 00 00"), 0, {}},
        {"9 bytes", qg::UitHex("01 00 00 00 00 00 00 00 00"), 0, {}},
        // Being written by another program: five waits of 200 ms, then free.
        {"0 bytes", "", 0, {200, 200, 200, 200, 200}},
    };
    for (const Geval& G : Gevallen) {
        Wachttijden.clear();
        std::filesystem::remove(Lijst());
        std::ofstream(Lock(), std::ios::binary | std::ios::trunc) << G.Inhoud;
        ASSERT_TRUE(rt::files::setFileAgeSeconds(Lock(), std::time(nullptr) - G.Leeftijd));
        TStatuslijst L;
        L.SetFileNaam(Lijst());
        ASSERT_TRUE(L.ReadLijst(1, true)) << G.Naam;
        EXPECT_EQ(Wachttijden, G.Wachten) << G.Naam;
        EXPECT_EQ(lijstBytes(Lock())[0], 1) << G.Naam;
        L.WriteLijst();
        EXPECT_EQ(lijstBytes(Lock())[0], 0) << G.Naam;
    }
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(StatuslijstTest, TheInUseQuestionAnswers) {
    struct Geval {
        Int32 Antwoord;
        bool Gelezen;
        std::vector<Int32> Wachten;
    } const Gevallen[] = {
        {mrAbort, false, {500, 500, 500}},
        // Ignore forces the lock free and takes it, although the other program still works.
        {mrIgnore, true, {500, 500, 500}},
    };
    for (const Geval& G : Gevallen) {
        Wachttijden.clear();
        Meldingen.clear();
        std::ofstream(Lock(), std::ios::binary | std::ios::trunc) << qg::LockBezet42();
        Antwoord = G.Antwoord;
        TStatuslijst L;
        L.SetFileNaam(Lijst());
        EXPECT_EQ(L.ReadLijst(1, false), G.Gelezen);
        EXPECT_EQ(Wachttijden, G.Wachten);
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0], "Het bestand (" + Lijst() +
                                    ")\r\nis momenteel in gebruik door een andere applicatie.\r\n\r\nAfbreken \t "
                                    "Verwerken van dit bestand overslaan\r\nOpnieuw \t Nogmaals proberen dit bestand "
                                    "te verwerken\r\nNegeren \t Geeft het bestand vrij");
        if (G.Gelezen) {
            // Freed with this object's count, which is 0 before it ever held the lock.
            EXPECT_EQ(lijstBytes(Lock()), qg::UitHex("01 00 00 00 00"));
            L.WriteLijst();
        }
    }
}

// The list's folder held elsewhere for good (a program stopped while it held it): each attempt at the lock waits
// the folder lock's limit for it. The attempts and the waits between them share that one limit, so that the user
// is asked once it has passed (not after four of it), and each retry costs it once more. The limit is made short
// here; the attempts are counted by the waits of 500 ms between them (the retry's 2 s wait comes first).
TEST_F(StatuslijstTest, AFolderHeldElsewhereCostsTheLockLimitOnceBeforeTheQuestion) {
    std::ofstream(Lijst(), std::ios::binary) << lijstBytesVan(lijstRecUit(lijstPatroonRecord(1)));
    rt::files::PathLock Elders;
    ASSERT_TRUE(Elders.lock(Map / "Status/"));
    rt::files::setPathLockLimitForTesting(std::chrono::milliseconds(20));
    struct Geval {
        const char* Naam;
        bool NietVragen;
        std::deque<Int32> Antwoorden;
        std::vector<Int32> Wachten;
    } const Gevallen[] = {
        {"without the question", true, {}, {}},
        {"asked, retried twice, then given up", false, {mrRetry, mrRetry, mrAbort}, {2000, 2000}},
    };
    std::deque<Int32> Antwoorden;
    ZetMeldingPresenter([&](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
        Meldingen.push_back(T);
        const Int32 A = Antwoorden.empty() ? mrAbort : Antwoorden.front();
        if (!Antwoorden.empty()) Antwoorden.pop_front();
        return A;
    });
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        Wachttijden.clear();
        Meldingen.clear();
        Antwoorden = G.Antwoorden;
        TStatuslijst L;
        L.SetFileNaam(Lijst());
        EXPECT_FALSE(L.ReadLijst(1, G.NietVragen));
        EXPECT_EQ(Wachttijden, G.Wachten);
        EXPECT_EQ(Meldingen.size(), G.Antwoorden.size());
        for (const AnsiString& M : Meldingen) EXPECT_NE(M.find("is momenteel in gebruik door een andere applicatie."), AnsiString::npos) << M;
        EXPECT_FALSE(rt::files::fileExists(Lock()));
    }
}

TEST_F(StatuslijstTest, AnInterruptedWriteLeavesTheOldListWhole) {
    const std::string Oud = lijstPatroonRecord(1);
    std::ofstream(Lijst(), std::ios::binary) << Oud;
    TStatuslijst L;
    L.SetFileNaam(Lijst());
    ASSERT_TRUE(L.ReadLijst(1, true));
    L.VoegToe(lijstRecUit(qg::VerwerktIB2020()));
    rt::files::setAtomicSaveFaultForTesting(EIO);
    L.WriteLijst();
    rt::files::setAtomicSaveFaultForTesting(0);
    EXPECT_EQ(lijstBytes(Lijst()), Oud);
    // The lock is given up all the same, its count unchanged.
    EXPECT_EQ(lijstBytes(Lock()), qg::UitHex("00 00 00 00 00"));
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].substr(0, 12), "WriteLijst: ");
}

TEST_F(StatuslijstTest, ALockFileMadeAgainStillExcludesTheSecondTaker) {
    // The first taker is inside its read-test-write (it holds the folder); meanwhile the lock file is deleted
    // and made again, held. The second taker, waiting on the folder, reads the new file and stays out.
    std::ofstream(Lock(), std::ios::binary) << qg::LockVrij42();
    rt::files::PathLock Eerste;
    ASSERT_TRUE(Eerste.lock(Map / "Status/"));
    bool Tweede = true;
    std::thread Taker([&] {
        TStatuslijst L;
        L.SetFileNaam(Lijst());
        Tweede = L.BestandsToegang();
    });
    std::filesystem::remove(Lock());
    std::ofstream(Lock(), std::ios::binary) << qg::LockBezet42();
    Eerste.release();
    Taker.join();
    EXPECT_FALSE(Tweede);
    EXPECT_EQ(lijstBytes(Lock()), qg::LockBezet42());
}

TEST_F(StatuslijstTest, AnEarlierRunsRecordGoesWithItsFiles) {
    std::filesystem::create_directories(Map / "Verzenden/EDIfact");
    std::filesystem::create_directories(Map / "Verzendverslagen");
    for (const char* N : {"Verzenden/EDIfact/100000009I01-20.xbrl", "Verzendverslagen/100000009I01-20.pdf",
                          "Verzenden/EDIfact/100000009I02-20.xbrl", "Verzendverslagen/100000009I02-20.pdf"})
        Map.write(N, "x");
    TStatuslijst L;
    L.VoegToe(lijstRunRecord("100000009I01-20", 1));
    L.VoegToe(lijstRunRecord("100000009I02-20", 2));
    TStatusRec Ander = lijstRunRecord("100000017I02-20", 2);
    Ander.ZetTekst(TStatusIndeling::FiNummer, "100000017");
    L.VoegToe(Ander);
    std::vector<AnsiString> Koppelingen;
    EXPECT_TRUE(L.VerwijderOudere(lijstRunRecord("100000009I02-20", 2), Koppelingen));
    EXPECT_TRUE(Koppelingen.empty());
    ASSERT_EQ(L.Aantal(), 1);
    EXPECT_EQ(L.GeefRecord(0).Tekst(TStatusIndeling::FiNummer), "100000017");
    // Run 1's files went, run 2's (the same run) stay.
    EXPECT_FALSE(rt::files::fileExists(Map / "Verzenden/EDIfact/100000009I01-20.xbrl"));
    EXPECT_FALSE(rt::files::fileExists(Map / "Verzendverslagen/100000009I01-20.pdf"));
    EXPECT_TRUE(rt::files::fileExists(Map / "Verzenden/EDIfact/100000009I02-20.xbrl"));
    EXPECT_TRUE(rt::files::fileExists(Map / "Verzendverslagen/100000009I02-20.pdf"));
}

// The records of a list are input: a name that leads out of the send folders (a message ID of
// "../../../<elsewhere>/Doc"), or a send file that is a link to a file elsewhere, never costs a file outside
// the data area its bytes or its read-only flag. The record is left as it stands and the name logged.
TEST_F(StatuslijstTest, NamesFromTheListStayInTheSendFolders) {
    // The data area one level down, so that "elsewhere" is a folder beside it in the test's tree.
    Bapi_DIR = Map / "data";
    std::filesystem::create_directories(Map / "data/Status");
    std::filesystem::create_directories(Map / "data/Verzenden/EDIfact");
    std::filesystem::create_directories(Map / "v");
    const std::string Doc = Map.write("v/Doc.xbrl", "van een ander");
    const std::string Ander = Map.write("v/Ander.xbrl", "ook van een ander");
    for (const std::string& P : {Doc, Ander}) ASSERT_TRUE(rt::files::setReadOnly(P, true));
    std::filesystem::create_symlink(Ander, Map / "data/Verzenden/EDIfact/100000009I02-20.xbrl");
    // From data/Verzenden/EDIfact/ three levels up is the top of the test's tree.
    const std::string Uit = "../../../v/Doc";
    const std::string Wachtlijst = Map / "data/Status/Waiting.bpi";
    const std::string Log = rt::cp1252::toUtf8(LogBestandsNaam());
    std::filesystem::create_directories(std::filesystem::path(Log).parent_path());
    std::ofstream(Wachtlijst, std::ios::binary) << lijstBytesVan(lijstRunRecord(Uit, 1))
                                                << lijstBytesVan(lijstRunRecord("100000009I02-20", 2));
    ASSERT_TRUE(StatusRecInStatusLijstZetten(lijstRunRecord("100000009I03-20", 3)));
    for (const std::string& P : {Doc, Ander}) EXPECT_TRUE(rt::files::isReadOnly(P)) << P;
    EXPECT_EQ(lijstBytes(Doc), "van een ander");
    EXPECT_EQ(lijstBytes(Ander), "ook van een ander");
    // The record with the bad name stays; the one whose file was a link goes, the link with it untouched.
    const std::string Na = lijstBytes(Wachtlijst);
    ASSERT_EQ(Na.size(), 2u * StatusRecGrootte);
    EXPECT_EQ(lijstRecUit(Na).Tekst(TStatusIndeling::BerichtID), Uit);
    EXPECT_EQ(lijstRecUit(Na.substr(StatusRecGrootte)).Tekst(TStatusIndeling::BerichtID), "100000009I03-20");
    EXPECT_TRUE(std::filesystem::is_symlink(Map / "data/Verzenden/EDIfact/100000009I02-20.xbrl"));
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_NE(lijstBytes(Log).find("ongeldige bestandsnaam overgeslagen: " + Uit), std::string::npos) << lijstBytes(Log);
}

// The list's folder is locked for a moment at every look at the lock file; anyone who can read the folder can
// hold that lock for good (a program of this user stopped there, or another user). The list then counts as in
// use: the question is asked (Abort here), or with NietVragen false is answered, and nothing waits without end.
// Run in a child with an alarm, so that a wait without end fails the test instead of holding it up.
TEST_F(StatuslijstTest, AFolderLockHeldElsewhereMakesTheListInUseInsteadOfAWaitWithoutEnd) {
    struct Geval {
        const char* naam;
        uid_t houder;  // 0: this user
    } const Gevallen[] = {{"a program of this user", 0}, {"another user who may only read the folder", 1001}};
    std::ofstream(Lijst(), std::ios::binary) << lijstBytesVan(lijstRecUit(lijstPatroonRecord(1)));
    ASSERT_EQ(::chmod(Map.path().c_str(), 0755), 0);
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.naam);
        if (G.houder != 0 && ::geteuid() != 0) {
            std::cout << "[ SKIPPED  ] " << G.naam << ": taking another uid needs root\n";
            continue;
        }
        int Pijp[2];
        ASSERT_EQ(::pipe(Pijp), 0);
        const pid_t Houder = ::fork();
        if (Houder == 0) {
            ::close(Pijp[0]);
            ::alarm(60);
            if (G.houder != 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(G.houder, G.houder, G.houder) != 0 ||
                                  ::setresuid(G.houder, G.houder, G.houder) != 0))
                ::_exit(90);
            const int Fd = ::open((Map / "Status").c_str(), O_RDONLY | O_DIRECTORY);
            if (Fd < 0 || ::flock(Fd, LOCK_EX) != 0) ::_exit(91);
            (void)!::write(Pijp[1], "x", 1);
            for (;;) ::pause();
        }
        ::close(Pijp[1]);
        char C = 0;
        const bool Vast = ::read(Pijp[0], &C, 1) == 1;
        ::close(Pijp[0]);
        const pid_t Proef = Vast ? ::fork() : -1;
        if (Proef == 0) {
            ::alarm(20);
            rt::files::setPathLockLimitForTesting(std::chrono::milliseconds(50));
            int Fout = 0;
            TStatuslijst Stil;
            Stil.SetFileNaam(Lijst());
            if (Stil.ReadLijst(1, true)) Fout |= 1;
            Antwoord = mrAbort;
            Meldingen.clear();
            TStatuslijst Vragend;
            Vragend.SetFileNaam(Lijst());
            if (Vragend.ReadLijst(1, false)) Fout |= 2;
            if (Meldingen.size() != 1 || Meldingen[0].find("is momenteel in gebruik door een andere applicatie.") ==
                                             AnsiString::npos)
                Fout |= 4;
            ::_exit(Fout);
        }
        int Status = 0;
        if (Proef > 0) ::waitpid(Proef, &Status, 0);
        ::kill(Houder, SIGKILL);
        ::waitpid(Houder, nullptr, 0);
        ASSERT_TRUE(Vast) << "the folder was not locked";
        ASSERT_TRUE(WIFEXITED(Status)) << "the list waited until its alarm";
        EXPECT_EQ(WEXITSTATUS(Status), 0) << "1, 2: the list was taken; 4: no question";
        EXPECT_FALSE(rt::files::fileExists(Lock()));
        // Given up, the list is taken at once.
        TStatuslijst L;
        L.SetFileNaam(Lijst());
        ASSERT_TRUE(L.ReadLijst(1, true));
        EXPECT_EQ(L.Aantal(), 1);
        EXPECT_TRUE(L.WriteLijst());
        std::filesystem::remove(Lock());
    }
}

// A folder of the data area that a colleague replaced by a link (the send folder, the folder above it, the report
// folder) is never followed: placing a new run costs the files in the folder the link names neither their bytes
// nor their read-only flag, and the refusal is shown once, naming the folder, after the list is given up (two
// earlier runs are looked for there). The earlier runs' records go as they would with their files missing. A
// list folder that is a link is refused with a message naming it, and the list the link names stays as it was.
TEST_F(StatuslijstTest, FoldersOfTheDataAreaThatAreLinksAreNeverFollowed) {
    namespace fs = std::filesystem;
    struct Geval {
        const char* naam;
        const char* link;   // in the data area
        const char* doel;   // in the folder beside it
        bool geplaatst;     // the new record is placed
    } const Gevallen[] = {
        {"the send folder", "Verzenden/EDIfact", "EDIfact", true},
        {"the folder above the send folder", "Verzenden", "", true},
        {"the report folder", "Verzendverslagen", "verslagen", true},
        {"the list folder", "Status", "Status", false},
    };
    const std::string Log = rt::cp1252::toUtf8(LogBestandsNaam());
    fs::create_directories(fs::path(Log).parent_path());
    // The list's lock as the first message is shown: given up already.
    std::string LockBijMelding, LockNaam;
    ZetMeldingPresenter([&](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
        if (Meldingen.empty()) LockBijMelding = lijstBytes(LockNaam);
        Meldingen.push_back(T);
        return Antwoord;
    });
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.naam);
        rt::testing::TempFolder Boom;
        LockNaam = Boom / "data/Status/Waiting.inf";
        LockBijMelding = "geen melding";
        Bapi_DIR = Boom / "data";
        for (const char* M : {"data/Status", "data/Verzenden/EDIfact", "data/Verzendverslagen", "buiten/EDIfact",
                              "buiten/verslagen", "buiten/Status"})
            fs::create_directories(Boom / M);
        const std::string Wachtend =
            lijstBytesVan(lijstRunRecord("100000009I01-20", 1)) + lijstBytesVan(lijstRunRecord("100000009I02-20", 2));
        std::ofstream(Boom / "data/Status/Waiting.bpi", std::ios::binary) << Wachtend;
        // What the folder beside the data area holds: an earlier run's files under the names the list gives,
        // read-only, and a list.
        const std::vector<std::string> Buiten = {Boom.write("buiten/EDIfact/100000009I01-20.xbrl", "ander bestand"),
                                                 Boom.write("buiten/verslagen/100000009I01-20.pdf", "ander verslag"),
                                                 Boom.write("buiten/Status/Waiting.bpi", Wachtend)};
        for (const std::string& P : Buiten) ASSERT_TRUE(rt::files::setReadOnly(P, true));
        const std::string Link = Boom / (std::string("data/") + G.link);
        fs::remove_all(Link);
        fs::create_directory_symlink(Boom / (std::string("buiten/") + G.doel), Link);
        Meldingen.clear();
        std::ofstream(Log, std::ios::trunc).close();

        EXPECT_EQ(StatusRecInStatusLijstZetten(lijstRunRecord("100000009I03-20", 3)), G.geplaatst);
        EXPECT_EQ(lijstBytes(Buiten[0]), "ander bestand");
        EXPECT_EQ(lijstBytes(Buiten[1]), "ander verslag");
        EXPECT_EQ(lijstBytes(Buiten[2]), Wachtend);
        for (const std::string& P : Buiten) EXPECT_TRUE(rt::files::isReadOnly(P)) << P;
        EXPECT_TRUE(fs::is_symlink(Link));
        const std::string Gemeld = "Het opslaggebied (" + Link + ") is een koppeling naar een andere map en wordt niet gebruikt";
        // The database edition's status file goes beside the send file, never through the link either.
        if (std::string(G.link).starts_with("Verzenden")) {
            EXPECT_THROW(SchrijfStatusbestand(lijstRunRecord("100000009I03-20", 3), ""), rt::EInOutError);
            EXPECT_FALSE(fs::exists(Boom / "buiten/EDIfact/100000009I03-20.sts"));
        }
        if (G.geplaatst) {
            const std::string Na = lijstBytes(Boom / "data/Status/Waiting.bpi");
            ASSERT_EQ(Na.size(), static_cast<size_t>(StatusRecGrootte));
            EXPECT_EQ(lijstRecUit(Na).Tekst(TStatusIndeling::BerichtID), "100000009I03-20");
            ASSERT_EQ(Meldingen.size(), 1u);
            EXPECT_EQ(Meldingen[0], Gemeld);
            EXPECT_EQ(LockBijMelding, qg::UitHex("00 01 00 00 00"));
            EXPECT_NE(lijstBytes(Log).find(Gemeld), std::string::npos) << lijstBytes(Log);
        } else {
            ASSERT_FALSE(Meldingen.empty());
            EXPECT_NE(Meldingen[0].find(Gemeld), AnsiString::npos) << Meldingen[0];
            EXPECT_FALSE(fs::exists(Boom / "buiten/Status/Waiting.inf"));
        }
    }
}

// A list or lock that is a link (to another user's file, or dangling) is refused: the file it names keeps its
// bytes and bits, and no file is made where a dangling one points.
TEST_F(StatuslijstTest, AListOrLockThatIsALinkIsRefused) {
    rt::testing::TempFolder Buiten;
    struct Geval {
        const char* Naam;
        bool Lijst;      // the link stands under the list's name, else under the lock's
        bool Hangend;    // it names nothing
    } const Gevallen[] = {
        {"list", true, false},
        {"lock", false, false},
        {"dangling list", true, true},
        {"dangling lock", false, true},
    };
    Antwoord = mrAbort;
    for (const Geval& G : Gevallen) {
        std::filesystem::remove(Lijst());
        std::filesystem::remove(Lock());
        const std::string Doel = Buiten / "Doel";
        std::filesystem::remove(Doel);
        if (!G.Hangend) {
            Buiten.write("Doel", "van een ander");
            ASSERT_TRUE(rt::files::setReadOnly(Doel, true));
        }
        std::filesystem::create_symlink(Doel, G.Lijst ? Lijst() : Lock());
        TStatusRec R = lijstRecUit(qg::VerwerktIB2020());
        EXPECT_FALSE(StatusRecInStatusLijstZetten(R)) << G.Naam;
        if (G.Hangend) {
            EXPECT_FALSE(std::filesystem::exists(Doel)) << G.Naam;
        } else {
            EXPECT_EQ(lijstBytes(Doel), "van een ander") << G.Naam;
            EXPECT_TRUE(rt::files::isReadOnly(Doel)) << G.Naam;
        }
        EXPECT_TRUE(std::filesystem::is_symlink(G.Lijst ? Lijst() : Lock())) << G.Naam;
        Meldingen.clear();
    }
}

TEST_F(StatuslijstTest, SameReturnRule) {
    TStatusRec A;
    A.ZetTekst(TStatusIndeling::FiNummer, "100000009");
    A.ZetGetal(TStatusIndeling::ProgramID, 192);
    A.ZetGetal(TStatusIndeling::Jaar, 2020);
    A.ZetGetal(TStatusIndeling::Periode, 40);
    A.ZetTekst(TStatusIndeling::BerichtID, "AAAAAAAAAAAA-1");
    struct Geval {
        const char* Naam;
        std::function<void(TStatusRec& A, TStatusRec& B)> Wijzig;
        bool Verwacht;
    } const Gevallen[] = {
        {"equal", [](TStatusRec&, TStatusRec&) {}, true},
        {"other run and message", [](TStatusRec&, TStatusRec& B) {
             B.ZetGetal(TStatusIndeling::Runnummer, 9);
             B.ZetTekst(TStatusIndeling::BerichtID, "x");
         }, true},
        {"other BSN", [](TStatusRec&, TStatusRec& B) { B.ZetTekst(TStatusIndeling::FiNummer, "100000017"); }, false},
        {"other kind", [](TStatusRec&, TStatusRec& B) { B.ZetGetal(TStatusIndeling::ProgramID, 180); }, false},
        {"other period", [](TStatusRec&, TStatusRec& B) { B.ZetGetal(TStatusIndeling::Periode, 41); }, false},
        {"other year", [](TStatusRec&, TStatusRec& B) { B.ZetGetal(TStatusIndeling::Jaar, 2019); }, false},
        {"A sub-number 0", [](TStatusRec&, TStatusRec& B) { B.ZetGetal(TStatusIndeling::Volgnummer, 3); }, true},
        {"sub-numbers differ", [](TStatusRec& A, TStatusRec& B) {
             A.ZetGetal(TStatusIndeling::Volgnummer, 2);
             B.ZetGetal(TStatusIndeling::Volgnummer, 3);
         }, false},
        // ICP: the first twelve characters of the message identifier count as well.
        {"ICP same 12", [](TStatusRec& A, TStatusRec& B) {
             A.ZetGetal(TStatusIndeling::ProgramID, 197);
             B.ZetGetal(TStatusIndeling::ProgramID, 197);
             B.ZetTekst(TStatusIndeling::BerichtID, "AAAAAAAAAAAA-2");
         }, true},
        {"ICP other 12", [](TStatusRec& A, TStatusRec& B) {
             A.ZetGetal(TStatusIndeling::ProgramID, 197);
             B.ZetGetal(TStatusIndeling::ProgramID, 197);
             B.ZetTekst(TStatusIndeling::BerichtID, "AAAAAAAAAAAB-1");
         }, false},
    };
    for (const Geval& G : Gevallen) {
        TStatusRec X = A, Y = A;
        G.Wijzig(X, Y);
        EXPECT_EQ(ZelfdeAangifte(X, Y), G.Verwacht) << G.Naam;
    }
}

TEST_F(StatuslijstTest, SendFileBaseNames) {
    struct Geval {
        Int32 Id;
        const char* Fi;
        Int32 Run, Jaar;
        const char* Datum;
        const char* Verwacht;
    } const Gevallen[] = {
        {192, "100000009", 3, 2020, "01032021", "BERICHT"},
        {8, "1", 3, 0, "", "BERICHT"},
        {-1, "1", 3, 0, "", "BERICHT"},
        // 4 ("IB 2002") is filed in 2003 by the general rule: year digit 3.
        {4, "12345678", 3, 2002, "", "012345678-03-3"},
        {3, "1234", 7, 0, "", "001234-00007-3"},
        {14, "123456789", 4, 4, "01032005", "123456789B0401032005R04"},
        {16, "123456789", 12, 2004, "01032005", "123456789L200401R12"},
    };
    for (const Geval& G : Gevallen) {
        TStatusRec R;
        R.ZetGetal(TStatusIndeling::ProgramID, G.Id);
        R.ZetTekst(TStatusIndeling::FiNummer, G.Fi);
        R.ZetGetal(TStatusIndeling::Runnummer, G.Run);
        R.ZetGetal(TStatusIndeling::Jaar, G.Jaar);
        R.ZetTekst(TStatusIndeling::AanmaakDatum, G.Datum);
        R.ZetTekst(TStatusIndeling::BerichtID, "BERICHT");
        EXPECT_EQ(VerzendbestandBasisnaam(R), G.Verwacht) << G.Id;
    }
}

TEST_F(StatuslijstTest, TheWaitingListTakesTheRecord) {
    // An earlier record of the same return from run 1 is replaced.
    TStatusRec R = lijstRecUit(qg::VerwerktIB2020());
    R.ZetStatus(1);
    R.ZetGetal(TStatusIndeling::Runnummer, 1);
    std::ofstream(Lijst(), std::ios::binary) << lijstPatroonRecord(5) + lijstBytesVan(R);
    TStatusRec Nieuw = lijstRecUit(qg::VerwerktIB2020());
    Nieuw.ZetStatus(1);
    ASSERT_TRUE(StatusRecInStatusLijstZetten(Nieuw));
    EXPECT_EQ(lijstBytes(Lijst()), lijstPatroonRecord(5) + lijstBytesVan(Nieuw));
    EXPECT_EQ(lijstBytes(Lock()), qg::UitHex("00 01 00 00 00"));
}

TEST_F(StatuslijstTest, StatusFileKeysInOrder) {
    std::filesystem::create_directories(Map / "Verzenden/EDIfact");
    SchrijfStatusbestand(lijstRecUit(qg::VerwerktIB2020()), "100000017I03-20");
    EXPECT_EQ(lijstBytes(Map / "Verzenden/EDIfact/100000009I03-20.sts"),
              "[QtrStatus]\r\nBerichtID=100000009I03-20\r\nNaam=K. Klant0\r\nAchternaam=Klant0\r\nFiNummer=100000009\r\n"
              "Bestandsnaam=Klant0.z20\r\nAanmaakDatum=01032021\r\nAanmaakTijd=0930\r\nJaar=2020\r\nPeriode=40\r\n"
              "BelastingNummer=100000009\r\nProgramID=192\r\nRunnummer=3\r\nGebruikPin=\r\nVerzendMedium=d\r\n"
              "KlantAkkoordVia=0\r\nBerichtIDPartner=100000017I03-20\r\n");
}

TEST_F(StatuslijstTest, RandomListsReadWithoutHarm) {
    std::mt19937 Gen(66);
    for (int Ronde = 0; Ronde < 40; ++Ronde) {
        std::string Inhoud(static_cast<size_t>(Gen() % 5000), '\0');
        for (char& C : Inhoud) C = static_cast<char>(Ronde % 2 ? 0xFF : Gen() & 0xFF);
        std::ofstream(Lijst(), std::ios::binary | std::ios::trunc) << Inhoud;
        TStatuslijst L;
        L.SetFileNaam(Lijst());
        ASSERT_TRUE(L.ReadLijst(1, true));
        for (Int32 i = 0; i < L.Aantal(); ++i) {
            EXPECT_LE(L.GeefRecord(i).Tekst(TStatusIndeling::Foutmelding).size(), 255u);
            EXPECT_LE(L.GeefRecord(i).Tekst(TStatusIndeling::Naam).size(), 40u);
            VerzendbestandBasisnaam(L.GeefRecord(i));
        }
        L.WriteLijst();
        EXPECT_EQ(lijstBytes(Lijst()).size(), static_cast<size_t>(L.Aantal()) * 753u);
    }
}

}  // namespace
