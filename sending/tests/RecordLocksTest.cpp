#include "sending/RecordLocks.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "platform/rt/Exceptions.h"
#include "platform/rt/SharedFile.h"
#include "platform/rt/WinError.h"
#include "platform/rt/tests/TestFolder.h"

namespace {

using rt::files::SharedFile;

// Entries as hex, four bytes an entry, little-endian: 7 is "07000000".
std::string hexVan(const std::string& Bytes) {
    static const char* Cijfers = "0123456789abcdef";
    std::string Hex;
    for (size_t i = 0; i < Bytes.size(); ++i) {
        if (i > 0 && i % 4 == 0) Hex += ' ';
        Hex += Cijfers[static_cast<uint8_t>(Bytes[i]) >> 4];
        Hex += Cijfers[static_cast<uint8_t>(Bytes[i]) & 15];
    }
    return Hex;
}

// The list file as hex.
std::string lijstHex(const std::string& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    return hexVan(std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>()));
}

std::string lijstBytes(std::initializer_list<Int32> Regels) {
    std::string Bytes;
    for (Int32 R : Regels)
        for (int i = 0; i < 4; ++i) Bytes += static_cast<char>(static_cast<uint32_t>(R) >> (8 * i));
    return Bytes;
}

class RecordLocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZetLockWachtVoorTest([this](Int32 Ms) { Wachten.push_back(Ms); });
    }
    void TearDown() override {
        ZetLockWachtVoorTest(nullptr);
        ZetLocklijstTermijnVoorTest(MaxLocklijstWacht);
    }
    // The register itself need not exist: only its companions are touched.
    std::string Register() const { return Map / "UitSchat.20"; }
    void ZetLijst(const std::string& Bytes) { Map.write("UitSchat.20#", Bytes); }
    std::string Lijst() const { return lijstHex(Map / "UitSchat.20#"); }

    rt::testing::TempFolder Map;
    std::vector<Int32> Wachten;
};

enum class LockOp { LockRecord, UnlockRecord, LockBestand, UnlockBestand };

struct LockGeval {
    const char* naam;
    bool metLijst;  // false: no list file at all
    std::string voor;
    LockOp op;
    Int32 record;
    uint16_t resultaat;
    const char* na;  // hex
};

TEST_F(RecordLocksTest, ScansOfTheListAsTheTableSays) {
    const LockGeval Gevallen[] = {
        {"missing list is made", false, "", LockOp::LockRecord, 7, 0, "07000000"},
        {"first free slot reused", true, lijstBytes({0, 7, 0}), LockOp::LockRecord, 9, 0, "09000000 07000000 00000000"},
        {"taken number refused", true, lijstBytes({0, 7, 0}), LockOp::LockRecord, 7, 5, "00000000 07000000 00000000"},
        {"appended without a free slot", true, lijstBytes({3}), LockOp::LockRecord, 4, 0, "03000000 04000000"},
        {"every occurrence freed", true, lijstBytes({7, 7}), LockOp::UnlockRecord, 7, 0, "00000000 00000000"},
        {"unlock of an absent number", true, lijstBytes({3}), LockOp::UnlockRecord, 9, 0, "03000000"},
        {"whole file over free slots", true, lijstBytes({0, 0}), LockOp::LockBestand, 0, 0, "ffffffff"},
        {"whole file refused beside a record", true, lijstBytes({0, 3}), LockOp::LockBestand, 0, 5, "00000000 03000000"},
        {"whole file keeps out records", true, lijstBytes({-1}), LockOp::LockRecord, 12, 5, "ffffffff"},
        {"whole-file unlock empties", true, lijstBytes({0, -1}), LockOp::UnlockBestand, 0, 0, ""},
        {"whole-file unlock leaves records", true, lijstBytes({3}), LockOp::UnlockBestand, 0, 0, "03000000"},
        // Bad lists: a stray fifth byte is no entry and the append covers it; odd values conflict with nothing.
        {"stray byte", true, lijstBytes({7}) + "\x55", LockOp::LockRecord, 9, 0, "07000000 09000000"},
        {"negative and huge entries", true, lijstBytes({-7, 1000000000}), LockOp::LockRecord, 3, 0,
         "f9ffffff 00ca9a3b 03000000"},
        {"odd entries still block the whole file", true, lijstBytes({-7}), LockOp::LockBestand, 0, 5, "f9ffffff"},
    };
    for (const LockGeval& G : Gevallen) {
        std::filesystem::remove(Map / "UitSchat.20#");
        if (G.metLijst) ZetLijst(G.voor);
        uint16_t R = 0;
        switch (G.op) {
            case LockOp::LockRecord: R = LockRecord(Register(), G.record); break;
            case LockOp::UnlockRecord: R = UnlockRecord(Register(), G.record); break;
            case LockOp::LockBestand: R = LockBestand(Register()); break;
            case LockOp::UnlockBestand: R = UnlockBestand(Register()); break;
        }
        EXPECT_EQ(R, G.resultaat) << G.naam;
        EXPECT_EQ(Lijst(), G.na) << G.naam;
    }
    // The guard was made once and is left empty.
    EXPECT_TRUE(std::filesystem::exists(Map / "UitSchat.20!"));
    EXPECT_EQ(std::filesystem::file_size(Map / "UitSchat.20!"), 0u);
    EXPECT_TRUE(Wachten.empty());
}

// The message of a register whose guard or list another program holds.
std::string inGebruik(const std::string& Register) {
    return "Uitstel-/schattingsbestand -->> In gebruik\r\nHet bestand " + Register +
           " wordt gebruikt door iemand anders.\r\nProbeer het later opnieuw.";
}

using LockOperatie = uint16_t (*)(const std::string&);
const LockOperatie ElkeOperatie[] = {+[](const std::string& R) { return LockRecord(R, 9); },
                                     +[](const std::string& R) { return UnlockRecord(R, 7); },
                                     +[](const std::string& R) { return LockBestand(R); },
                                     +[](const std::string& R) { return UnlockBestand(R); }};

// The guard held exclusively by another program (here a second open of it). Each operation backs off as the
// guard's protocol says: the first refusal tries again at once, the n-th waits n - 1 times 0..499 ms, none waits
// after the tenth. Ten refusals could so take 0.5 * (1 + ... + 8) * 499 ms, some 18 s; all the waits together stay
// within the operation's time limit (10 s; 0.7 s and nothing when set so), and then the operation says that the
// register is in use by someone else, naming it. Nothing is written.
TEST_F(RecordLocksTest, AGuardHeldElsewhereIsSaidToBeInUseWithinTheTimeLimit) {
    const std::string Guard = Map.write("UitSchat.20!", "");
    ZetLijst(lijstBytes({0, 7}));
    SharedFile Ander;  // another program's open of the guard, exclusively locked
    ASSERT_TRUE(Ander.open(Guard, SharedFile::Access::Read));
    ASSERT_TRUE(Ander.tryLock(SharedFile::LockKind::Exclusive));

    for (const auto Termijn : {MaxLocklijstWacht, std::chrono::milliseconds(700), std::chrono::milliseconds(0)}) {
        ZetLocklijstTermijnVoorTest(Termijn);
        for (size_t Op = 0; Op < std::size(ElkeOperatie); ++Op) {
            SCOPED_TRACE("limit " + std::to_string(Termijn.count()) + " ms, operation " + std::to_string(Op));
            Wachten.clear();
            try {
                ElkeOperatie[Op](Register());
                ADD_FAILURE() << "not said to be in use";
            } catch (const rt::EInOutError& E) {
                EXPECT_EQ(std::string(E.what()), inGebruik(Register()));
                EXPECT_EQ(E.code(), rt::winerr::kSharingViolation);
            }
            EXPECT_LE(Wachten.size(), 9u);
            Int32 Samen = 0;
            for (size_t i = 0; i < Wachten.size(); ++i) {
                EXPECT_GE(Wachten[i], 0);
                EXPECT_LE(Wachten[i], static_cast<Int32>(i) * 499) << i;
                Samen += Wachten[i];
            }
            if (!Wachten.empty()) {
                EXPECT_EQ(Wachten[0], 0);
            }
            EXPECT_LE(Samen, Termijn.count());
            EXPECT_EQ(Lijst(), "00000000 07000000");
        }
    }
    ZetLocklijstTermijnVoorTest(MaxLocklijstWacht);

    // Given up, the guard lets the next lock through at once.
    Wachten.clear();
    ASSERT_TRUE(Ander.close());
    EXPECT_EQ(LockRecord(Register(), 4), 0);
    EXPECT_TRUE(Wachten.empty());
    EXPECT_EQ(Lijst(), "04000000 07000000");
}

TEST_F(RecordLocksTest, AMissingFolderEndsTheGuardLoopAtOnce) {
    const std::string Weg = Map / "verdwenen/UitSchat.20";
    EXPECT_EQ(LockRecord(Weg, 1), rt::winerr::kPathNotFound);
    EXPECT_EQ(UnlockBestand(Weg), rt::winerr::kPathNotFound);
    EXPECT_TRUE(Wachten.empty());
}

// A guard that is a folder cannot be opened: tried ten times as a refused guard is, then refused. No program
// holds it, so it is not said to be in use.
// The waits between the tries grow by a random step, so within the time limit there may be fewer than ten:
// with the limit out of reach the ten tries end it, with the program's own limit whichever comes first.
TEST_F(RecordLocksTest, AGuardThatIsAFolderIsRefusedAfterTenTries) {
    std::filesystem::create_directory(Map / "UitSchat.20!");
    ZetLocklijstTermijnVoorTest(std::chrono::hours(1));
    EXPECT_EQ(LockRecord(Register(), 1), rt::winerr::kAccessDenied);
    ZetLocklijstTermijnVoorTest(MaxLocklijstWacht);
    EXPECT_EQ(Wachten.size(), 9u);  // between the ten tries
    Wachten.clear();
    EXPECT_EQ(LockRecord(Register(), 1), rt::winerr::kAccessDenied);
    EXPECT_LE(Wachten.size(), 9u);
    EXPECT_LE(std::accumulate(Wachten.begin(), Wachten.end(), 0), MaxLocklijstWacht.count());
    EXPECT_FALSE(std::filesystem::exists(Map / "UitSchat.20#"));
}

TEST_F(RecordLocksTest, AListThatIsAFolderGivesItsOpenError) {
    std::filesystem::create_directory(Map / "UitSchat.20#");
    EXPECT_EQ(LockRecord(Register(), 1), rt::winerr::kAccessDenied);
    EXPECT_EQ(LockBestand(Register()), rt::winerr::kAccessDenied);
    EXPECT_TRUE(Wachten.empty());  // the guard was free
}


// Another process holds the lock list's lock and keeps it: a program of the same user stopped in its scan, or
// any process of another user that may only read the list. Started as that user (0: this one), it opens the
// list for reading, takes the lock and says so on the pipe; it ends when killed.
pid_t houdLijstVast(const std::string& Lijst, uid_t Gebruiker) {
    int Pijp[2];
    if (::pipe(Pijp) != 0) return -1;
    const pid_t Pid = ::fork();
    if (Pid == 0) {
        ::close(Pijp[0]);
        ::alarm(120);
        if (Gebruiker != 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(Gebruiker, Gebruiker, Gebruiker) != 0 ||
                               ::setresuid(Gebruiker, Gebruiker, Gebruiker) != 0))
            ::_exit(90);
        const int Fd = ::open(Lijst.c_str(), O_RDONLY);
        if (Fd < 0 || ::flock(Fd, LOCK_EX) != 0) ::_exit(91);
        (void)!::write(Pijp[1], "x", 1);
        for (;;) ::pause();
    }
    ::close(Pijp[1]);
    char C = 0;
    const bool Vast = Pid > 0 && ::read(Pijp[0], &C, 1) == 1;
    ::close(Pijp[0]);
    if (!Vast && Pid > 0) {
        ::kill(Pid, SIGKILL);
        ::waitpid(Pid, nullptr, 0);
        return -1;
    }
    return Pid;
}

// A lock list that another process keeps locked makes no operation wait for ever: each tries within its time
// limit, then says that the register is in use, as for a busy guard, and writes nothing. Run in a child with an
// alarm, so that a wait without end fails the test instead of holding it up.
TEST_F(RecordLocksTest, AListLockedElsewhereIsRefusedWithinTheTimeLimit) {
    struct Geval {
        const char* naam;
        uid_t houder;  // 0: a program of this user
    } const Gevallen[] = {{"a program of this user stopped in its scan", 0}, {"another user who may only read it", 1001}};
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.naam);
        if (G.houder != 0 && ::geteuid() != 0) {
            std::cout << "[ SKIPPED  ] " << G.naam << ": taking another uid needs root\n";
            continue;
        }
        ZetLijst(lijstBytes({0, 7}));
        ASSERT_EQ(::chmod(Map.path().c_str(), 0755), 0);
        ASSERT_EQ(::chmod((Map / "UitSchat.20#").c_str(), 0644), 0);
        const pid_t Houder = houdLijstVast(Map / "UitSchat.20#", G.houder);
        ASSERT_GT(Houder, 0);
        const pid_t Proef = ::fork();
        if (Proef == 0) {
            ::alarm(20);
            ZetLocklijstTermijnVoorTest(std::chrono::milliseconds(100));
            int Fout = 0;
            for (LockOperatie Op : ElkeOperatie) {
                try {
                    Op(Register());
                    Fout = 1;
                } catch (const rt::EInOutError& E) {
                    if (E.what() != inGebruik(Register()) || E.code() != rt::winerr::kSharingViolation) Fout = 1;
                }
            }
            ::_exit(Fout);
        }
        int Status = 0;
        ASSERT_EQ(::waitpid(Proef, &Status, 0), Proef);
        ::kill(Houder, SIGKILL);
        ::waitpid(Houder, nullptr, 0);
        ASSERT_TRUE(WIFEXITED(Status)) << "a lock operation waited until its alarm";
        EXPECT_EQ(WEXITSTATUS(Status), 0) << "an operation was not said to be in use";
        EXPECT_EQ(Lijst(), "00000000 07000000");
        // Given up, the list is taken at once.
        EXPECT_EQ(LockRecord(Register(), 9), 0);
        EXPECT_TRUE(Wachten.empty());
        EXPECT_EQ(Lijst(), "09000000 07000000");
    }
}

// The list is bounded as the register is: one longer than every record of the largest register could need is
// refused unread, with its name, by every claim (a sparse one of a gigabyte took half a minute and more than a
// gigabyte of memory per claim). One of the largest size that can be needed is still read. An unlock reads a list
// of any length a piece at a time, passing over a sparse list's holes, so that a lock once taken can always be
// given up: here the last entry of each list is 9, which the unlock frees.
TEST_F(RecordLocksTest, AListLongerThanAnyRegisterNeedsRefusesClaimsButNotUnlocks) {
    struct Geval {
        const char* naam;
        int64_t grootte;
        bool geweigerd;
    } const Gevallen[] = {
        {"the largest list", int64_t{MaxLockRegels} * 4, false},
        {"one entry more", int64_t{MaxLockRegels} * 4 + 4, true},
        {"a sparse gigabyte", int64_t{1} << 30, true},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.naam);
        const auto Laatste = [&] {
            SharedFile L;
            uint8_t B[4] = {};
            EXPECT_TRUE(L.open(Map / "UitSchat.20#", SharedFile::Access::Read));
            EXPECT_TRUE(L.readAt(G.grootte - 4, B, 4));
            return hexVan(std::string(reinterpret_cast<char*>(B), 4));
        };
        ZetLijst("");
        std::filesystem::resize_file(Map / "UitSchat.20#", static_cast<uintmax_t>(G.grootte - 4));
        std::ofstream(Map / "UitSchat.20#", std::ios::binary | std::ios::app) << lijstBytes({9});
        for (auto Op : {+[](const std::string& R) { return LockRecord(R, 10); },
                        +[](const std::string& R) { return LockBestand(R); }}) {
            if (!G.geweigerd) {
                EXPECT_NO_THROW(Op(Register()));
                continue;
            }
            try {
                Op(Register());
                ADD_FAILURE() << "not refused";
            } catch (const rt::EInOutError& E) {
                EXPECT_EQ(std::string(E.what()), "Locklijst " + Map / "UitSchat.20#" + " is te groot");
            }
        }
        EXPECT_EQ(Laatste(), "09000000");
        EXPECT_EQ(UnlockBestand(Register()), 0);  // its first entry in use is no whole-file lock: left as it is
        EXPECT_EQ(Laatste(), "09000000");
        EXPECT_EQ(UnlockRecord(Register(), 9), 0);
        EXPECT_EQ(Laatste(), "00000000");
        EXPECT_EQ(std::filesystem::file_size(Map / "UitSchat.20#"), static_cast<uintmax_t>(G.grootte));
    }
}

// A list at its cap without a free slot (16,384 records in use at once: a damaged list) refuses a claim rather
// than grow past the cap, where no operation read it any more, that claim's own unlock included. An unlock frees
// a slot, which the next claim takes. A list that went one past the cap (as an earlier version left it) still
// gives its last claim up.
TEST_F(RecordLocksTest, AListAtItsCapRefusesAClaimAndAnUnlockAlwaysWorks) {
    std::string Vol;
    for (Int32 Nr = 1; Nr <= MaxLockRegels; ++Nr) Vol += lijstBytes({Nr});
    ZetLijst(Vol);
    try {
        LockRecord(Register(), 20000);
        ADD_FAILURE() << "the claim was taken";
    } catch (const rt::EInOutError& E) {
        EXPECT_EQ(std::string(E.what()), "Locklijst " + Map / "UitSchat.20#" + " is vol");
    }
    EXPECT_EQ(std::filesystem::file_size(Map / "UitSchat.20#"), uintmax_t{MaxLockRegels} * 4);
    EXPECT_EQ(LockRecord(Register(), 5), 5);  // taken already: refused as ever
    EXPECT_EQ(UnlockRecord(Register(), 5), 0);
    EXPECT_EQ(Lijst().substr(0, 44), "01000000 02000000 03000000 04000000 00000000");
    EXPECT_EQ(LockRecord(Register(), 20000), 0);
    EXPECT_EQ(Lijst().substr(0, 44), "01000000 02000000 03000000 04000000 204e0000");  // 20000 = 0x4e20
    EXPECT_EQ(std::filesystem::file_size(Map / "UitSchat.20#"), uintmax_t{MaxLockRegels} * 4);

    ZetLijst(Vol + lijstBytes({20001}));
    EXPECT_EQ(UnlockRecord(Register(), 20001), 0);
    EXPECT_EQ(Lijst().substr(Lijst().size() - 17), "00400000 00000000");  // 16384 = 0x4000, then the freed slot
    EXPECT_EQ(UnlockRecord(Register(), 1), 0);
    EXPECT_EQ(Lijst().substr(0, 17), "00000000 02000000");
}

}  // namespace
