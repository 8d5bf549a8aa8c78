#include "platform/rt/Files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "TestFolder.h"
#include "WriteCounter.h"
#include "platform/rt/Folder.h"
#include "platform/rt/SharedFile.h"
#include "platform/rt/WinError.h"

using namespace rt;
using namespace rt::files;
using rt::testing::EnvOverride;
using rt::testing::slurp;
using rt::testing::TempFolder;
namespace fs = std::filesystem;

namespace {
mode_t modeOf(const std::string& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// The group of the tests' group folders: as root any number; otherwise one of the user's own.
gid_t groupFolderGroup() { return ::geteuid() == 0 ? 4242 : ::getegid(); }

// A folder of the group that its group may write into, not setgid: the group is the maker's to give.
bool makeGroupFolder(const std::string& path, gid_t group) {
    return fs::create_directory(path) && ::chown(path.c_str(), static_cast<uid_t>(-1), group) == 0 &&
           ::chmod(path.c_str(), 0775) == 0;
}

// Runs work in a child process that is stopped at the entry and the exit of every system call it makes, and
// calls look at each stop: whatever the work makes on disk is seen in every state that another process could
// find it in, whatever the timing. The child's exit status (0 when work returned true), or -1 when this
// system refuses tracing.
int atEverySystemCall(const std::function<bool()>& work, const std::function<void()>& look) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(99);
        ::raise(SIGSTOP);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    if (!WIFSTOPPED(status)) return -1;
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int signal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, pid, nullptr, signal) != 0 || ::waitpid(pid, &status, 0) != pid) return -1;
        if (WIFEXITED(status)) return WEXITSTATUS(status) == 99 ? -1 : WEXITSTATUS(status);
        if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
        signal = 0;
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) look();
        else if (WSTOPSIG(status) != SIGSTOP) signal = WSTOPSIG(status);
    }
}
}  // namespace

TEST(Files, MaskMatching) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    } cases[] = {
        {"x.A21A", "*.a21a", true},
        {"x.a21", "*.a21a", false},
        {"x.a21a.bak", "*.a21a", false},
        {"x.a21ab", "*.a21a", false},  // no short-name quirk
        {"abc", "*.*", true},
        {"abc", "*", true},
        {".hidden", "*.*", true},
        {"a", "a.*", true},  // ".*" takes a name without extension
        {"a.b", "a.*", true},
        {"ab", "a.*", false},
        {"abc", "*.", true},  // "." at the end: only names without extension
        {"abc.d", "*.", false},
        {"ab1.txt", "ab?.txt", true},
        {"ab.txt", "ab?.txt", false},
        {"ab12.txt", "ab?.txt", false},
        {"AANGIFTE.A21", "aangifte.a2?", true},
        {"R\xC9SUM\xC9.TXT", "r\xE9sum\xE9.*", true},  // accented letters fold too
        {"a.b.c", "*.c", true},
        {"xa.b.c", "*a.b*", true},
        {"lock.A21$", "*.A21$", true},
        {"file", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(matchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
}

TEST(Files, FindEntriesFiltersByMaskAndSkipsNamesWithoutWindows1252Form) {
    TempFolder t;
    t.write("x.A21A", "12345");
    t.write("b.a21a", "");
    t.write("r\xC3\xA9sum\xC3\xA9.a21a", "1");  // UTF-8 e acute: has a Windows-1252 form
    t.write("\xE4\xB8\xAD.a21a", "1");          // CJK: has none
    t.write("bad\xFF.a21a", "1");               // not even UTF-8
    t.write(".h.a21a", "1");
    t.write("other.txt", "1");
    fs::create_directory(t / "sub.a21a");
    fs::create_directory(t / "plain");

    const auto found = findEntries(t.path(), "*.a21a");
    std::vector<std::string> names;
    for (const auto& e : found) names.push_back(e.name);
    const std::vector<std::string> expected = {".h.a21a", "b.a21a", "r\xE9sum\xE9.a21a", "sub.a21a", "x.A21A"};
    EXPECT_EQ(names, expected);
    for (const auto& e : found) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.isFolder, e.name == "sub.a21a");
        EXPECT_EQ((e.attributes & kAttrDirectory) != 0, e.isFolder);
        EXPECT_EQ((e.attributes & kAttrHidden) != 0, e.name[0] == '.');
        if (e.name == "x.A21A") {
            EXPECT_EQ(e.size, 5);
        }
        // Every name found opens again.
        EXPECT_TRUE(e.isFolder ? directoryExists(t.path() + "/" + e.name) : fileExists(t.path() + "/" + e.name));
    }
    EXPECT_EQ(findEntries(t / "*.*").size(), 7u);  // ".", ".." and the two names without a form left out
    EXPECT_TRUE(findEntries(t.path(), "*.none").empty());
    EXPECT_EQ(lastError(), winerr::kFileNotFound);
    EXPECT_TRUE(findEntries(t / "missing", "*").empty());
    EXPECT_EQ(lastError(), winerr::kPathNotFound);
}

// Asked for, the names the program cannot open are listed too, as such: their nearest form (an accent written as
// a mark of its own composed, a letter outside Windows-1252 as its base letter), matched against the mask, and
// the name on disk.
TEST(Files, FindEntriesListsNamesWithoutWindows1252FormWhenAsked) {
    TempFolder t;
    t.write("\xC5\x81ukasz Nowak.A21a", "1");     // L with stroke
    t.write("e\xCC\x81mile.A21a", "1");           // e and a separate acute accent
    t.write("\xC3\xA9mile.A21a", "1");            // the same name composed: the program opens it
    t.write("\xE4\xB8\xAD.A21a", "1");             // CJK
    t.write("\xC5\x81ukasz.txt", "1");             // another mask
    struct Gevonden {
        std::string name;
        bool usable;
        std::string diskName;
        bool operator==(const Gevonden&) const = default;
    };
    std::vector<Gevonden> found;
    for (const auto& e : findEntries(t.path(), "*.A21a", UnusableNames::List))
        found.push_back({e.name, e.usable, e.diskName});
    // In the order of the upper-cased nearest names: "?", "\xC9MILE" twice (0xC9), "LUKASZ NOWAK"; the two of
    // one name by their bytes.
    const std::vector<Gevonden> expected = {
        {"?.A21a", false, "\xE4\xB8\xAD.A21a"},
        {"Lukasz Nowak.A21a", false, "\xC5\x81ukasz Nowak.A21a"},
        {"\xE9mile.A21a", false, "e\xCC\x81mile.A21a"},
        {"\xE9mile.A21a", true, "\xC3\xA9mile.A21a"},
    };
    EXPECT_EQ(found, expected);
    const auto plain = findEntries(t.path(), "*.A21a");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_TRUE(plain[0].usable);
}

TEST(Files, CopyKeepsTheTimeAndRefusesWhatWindowsRefuses) {
    TempFolder t;
    const std::string src = t.write("src.a21", "contents");
    ::chmod(src.c_str(), 0640);
    const long long when = 1577934245;  // 2-1-2020 03:04:05 UTC
    ASSERT_TRUE(setFileAgeSeconds(src, when));

    ASSERT_TRUE(copyFile(src, t / "dst.a21", true));
    EXPECT_EQ(slurp(t / "dst.a21"), "contents");
    EXPECT_EQ(fileAgeSeconds(t / "dst.a21"), when);
    EXPECT_EQ(fileAge(t / "dst.a21"), fromUnixTime(when));
    EXPECT_EQ(modeOf(t / "dst.a21"), 0640u);

    t.write("dst.a21", "other");
    EXPECT_FALSE(copyFile(src, t / "dst.a21", true));
    EXPECT_EQ(lastError(), winerr::kFileExists);
    EXPECT_EQ(slurp(t / "dst.a21"), "other");

    ASSERT_TRUE(setReadOnly(t / "dst.a21", true));
    EXPECT_FALSE(copyFile(src, t / "dst.a21", false));  // refused even for root
    EXPECT_EQ(lastError(), winerr::kAccessDenied);
    EXPECT_EQ(slurp(t / "dst.a21"), "other");
    ASSERT_TRUE(setReadOnly(t / "dst.a21", false));
    EXPECT_TRUE(copyFile(src, t / "dst.a21", false));
    EXPECT_EQ(slurp(t / "dst.a21"), "contents");

    EXPECT_FALSE(copyFile(src, src, false));  // onto itself: must not empty it
    EXPECT_EQ(lastError(), winerr::kSharingViolation);
    EXPECT_EQ(slurp(src), "contents");

    EXPECT_FALSE(copyFile(t / "nothing", t / "x", false));
    EXPECT_EQ(lastError(), winerr::kFileNotFound);
    EXPECT_FALSE(copyFile(src, t / "no/folder/x", false));
    EXPECT_EQ(lastError(), winerr::kPathNotFound);
}

TEST(Files, ReadOnlyIsTheWriteBitsAndIsHonouredByTheRoutines) {
    TempFolder t;
    const std::string f = t.write("a.a21", "x");
    ::chmod(f.c_str(), 0664);
    EXPECT_FALSE(isReadOnly(f));
    ASSERT_TRUE(setReadOnly(f, true));
    EXPECT_EQ(modeOf(f), 0444u);
    EXPECT_TRUE(isReadOnly(f));
    EXPECT_EQ(fileAttributes(f), kAttrReadOnly | kAttrArchive);
    EXPECT_FALSE(atomicSave(f, "new"));
    EXPECT_EQ(lastError(), winerr::kAccessDenied);
    EXPECT_FALSE(deleteFile(f));
    EXPECT_EQ(lastError(), winerr::kAccessDenied);
    EXPECT_EQ(slurp(f), "x");

    // Hidden, system and archive cannot be set; that is no failure.
    EXPECT_TRUE(setFileAttributes(f, kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive));
    EXPECT_EQ(modeOf(f), 0444u);
    EXPECT_TRUE(setFileAttributes(f, 0));
    EXPECT_EQ(modeOf(f), 0644u);  // clearing read-only gives the owner write
    ASSERT_TRUE(setReadOnly(f, true));
    EXPECT_TRUE(deleteFile(f, true));
    EXPECT_FALSE(fileExists(f));
    EXPECT_EQ(lastError(), winerr::kFileNotFound);
    EXPECT_EQ(fileAttributes(f), -1);
}

TEST(Files, ExclusiveCreateFailsOnAnExistingFile) {
    TempFolder t;
    ASSERT_TRUE(createExclusive(t / "return.A21$", "lock1"));
    EXPECT_FALSE(createExclusive(t / "return.A21$", "lock2"));
    EXPECT_EQ(lastError(), winerr::kFileExists);
    EXPECT_EQ(slurp(t / "return.A21$"), "lock1");
    FileHandle h = createExclusive(t / "second");
    ASSERT_TRUE(h.isOpen());
    EXPECT_TRUE(h.write("abc"));
    EXPECT_TRUE(h.close());
    EXPECT_EQ(slurp(t / "second"), "abc");
    EXPECT_FALSE(createExclusive(t / "no/folder", "x"));
    EXPECT_EQ(lastError(), winerr::kPathNotFound);
}

TEST(Files, AtomicSaveInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
    TempFolder t;
    const std::string f = t.write("data.a21", "old contents");
    ::chmod(f.c_str(), 0640);
    setAtomicSaveFaultForTesting(ENOSPC);
    EXPECT_FALSE(atomicSave(f, "new contents"));
    setAtomicSaveFaultForTesting(0);
    EXPECT_EQ(lastError(), winerr::kDiskFull);
    EXPECT_EQ(slurp(f), "old contents");
    EXPECT_EQ(findEntries(t.path(), "*").size(), 1u);  // no temporary file left behind

    EXPECT_TRUE(atomicSave(f, "new contents"));
    EXPECT_EQ(slurp(f), "new contents");
    EXPECT_EQ(modeOf(f), 0640u);
    EXPECT_EQ(findEntries(t.path(), "*").size(), 1u);
}

// The counter with which tests and benchmarks see how often a file is written: each save is one write, whether
// it replaces the file or writes it in place; a read, or a save of another file of the folder, is none.
TEST(Files, TheWriteCounterCountsEachSaveOfItsFileOnce) {
    TempFolder t;
    const std::string f = t.write("settings.ini", "old");
    rt::testing::WriteCounter counter(f);
    EXPECT_TRUE(atomicSave(f, "one"));
    EXPECT_TRUE(atomicSave(f, "two"));
    { std::ofstream(f, std::ios::binary | std::ios::app) << " and three"; }
    EXPECT_EQ(slurp(f), "two and three");
    EXPECT_TRUE(atomicSave(t / "other.ini", "x"));
    EXPECT_TRUE(counter.ok());
    EXPECT_EQ(counter.count(), 3);
}

TEST(Files, AFailedFolderFlushAfterTheRenameFailsTheSave) {
    TempFolder t;
    const std::string f = t.write("data.a21", "old contents");
    setFolderSyncFaultForTesting(EIO);
    EXPECT_FALSE(atomicSave(f, "new contents"));
    EXPECT_EQ(lastError(), winerr::kGenFailure);
    // Renamed, but not known to be on disk: reported as failed, no temporary file left behind.
    EXPECT_EQ(slurp(f), "new contents");
    EXPECT_EQ(findEntries(t.path(), "*").size(), 1u);
    // A file system that cannot flush a folder at all says EINVAL: the save stands.
    setFolderSyncFaultForTesting(EINVAL);
    EXPECT_TRUE(atomicSave(f, "newer contents"));
    setFolderSyncFaultForTesting(0);
    EXPECT_EQ(slurp(f), "newer contents");
}

// Every save holds its temporary file locked from its creation until its rename: one that nobody holds is
// the leftover of a save that was cut off, however young, and goes at the next save of that file.
TEST(Files, StaleTemporaryFilesGoAtTheNextSaveButNeverOnesStillInUse) {
    TempFolder t;
    const long long uurGeleden = static_cast<long long>(::time(nullptr)) - 2 * 60 * 60;
    auto oud = [&](const std::string& naam) {
        const std::string p = t.write(naam, "half");
        setFileAgeSeconds(p, uurGeleden);
        return p;
    };
    const std::string f = t.write("data.a21", "old");
    const std::string achtergelaten = oud(".data.a21.0123abcd.tmp");
    const std::string vers = t.write(".data.a21.89abcdef.tmp", "cut off just now");
    const std::string vergrendeld = oud(".data.a21.00000001.tmp");
    const std::string ander = oud(".other.a21.0123abcd.tmp");
    const std::string anderVers = t.write(".other.a21.00000002.tmp", "cut off just now");
    const std::string geenTemp = oud(".data.a21.0123ABCD.tmp");  // not a name a save gives
    fs::create_directory(t / ".data.a21.fedcba98.tmp");
    // Another process writing it holds it locked (a second open file description stands in for it).
    FileHandle schrijver(::open(vergrendeld.c_str(), O_WRONLY | O_CLOEXEC));
    ASSERT_TRUE(schrijver.isOpen());
    ASSERT_EQ(::flock(schrijver.fd(), LOCK_EX | LOCK_NB), 0);

    EXPECT_TRUE(atomicSave(f, "new"));
    EXPECT_FALSE(fs::exists(achtergelaten));
    EXPECT_FALSE(fs::exists(vers));
    for (const std::string& blijft : {vergrendeld, ander, geenTemp}) EXPECT_TRUE(fs::exists(blijft)) << blijft;
    EXPECT_TRUE(fs::is_directory(t / ".data.a21.fedcba98.tmp"));
    EXPECT_EQ(slurp(f), "new");

    // At start-up every file's leftovers go, still only those not in use, and only when an hour old: a
    // save on another machine may not show its lock here.
    EXPECT_EQ(removeStaleTempFiles(t.path()), 1);
    EXPECT_FALSE(fs::exists(ander));
    EXPECT_TRUE(fs::exists(anderVers));
    EXPECT_TRUE(fs::exists(vergrendeld));
    schrijver.close();
    EXPECT_EQ(removeStaleTempFiles(t.path(), "data.a21"), 1);
    EXPECT_FALSE(fs::exists(vergrendeld));
    EXPECT_TRUE(fs::exists(geenTemp));
}

// A prepared file waits for its rename with its lock held: another save of the same file meanwhile leaves
// it alone, and both renames succeed in turn.
TEST(Files, APreparedFileKeepsItsLockUntilItsRename) {
    TempFolder t;
    const std::string f = t.write("data.a21", "old");
    AtomicFile eerste(f);
    eerste.write("first");
    ASSERT_TRUE(eerste.prepare());
    EXPECT_EQ(removeStaleTempFiles(t.path(), "data.a21"), 0);
    AtomicFile tweede(f);
    tweede.write("second");
    ASSERT_TRUE(tweede.prepare());
    EXPECT_EQ(findEntries(t.path(), "*").size(), 3u);
    // Split as a round of several files does it: the rename, then the folder once.
    EXPECT_TRUE(eerste.rename());
    EXPECT_EQ(slurp(f), "first");
    EXPECT_TRUE(syncFolder(eerste.folder()));
    EXPECT_EQ(eerste.folder(), t.path());
    EXPECT_TRUE(tweede.commit());
    EXPECT_EQ(slurp(f), "second");
    EXPECT_EQ(findEntries(t.path(), "*").size(), 1u);
}

// Names looked at as they are: a symbolic link is never followed.
TEST(Files, EntriesAreSeenWithoutFollowingLinks) {
    TempFolder t;
    const std::string doel = t.write("doel.ini", "x");
    fs::create_symlink(doel, t / "link.A21$");
    fs::create_symlink(t / "weg", t / "los.A21$");
    fs::create_directory(t / "map.A21$");
    struct Geval {
        std::string pad;
        bool bestaat, regulier;
    } gevallen[] = {
        {doel, true, true},           {t / "link.A21$", true, false}, {t / "los.A21$", true, false},
        {t / "map.A21$", true, false}, {t / "geen.A21$", false, false},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(entryExists(g.pad), g.bestaat) << g.pad;
        EXPECT_EQ(isRegularFile(g.pad), g.regulier) << g.pad;
    }
    // A lock is never made through a link, dangling or not.
    for (const char* naam : {"link.A21$", "los.A21$"}) {
        EXPECT_FALSE(createExclusive(t / naam, "lock"));
        EXPECT_EQ(lastError(), winerr::kFileExists) << naam;
    }
    EXPECT_FALSE(fs::exists(t / "weg"));
    EXPECT_EQ(slurp(doel), "x");
}

TEST(Files, APreparedFileChangesNothingUntilItIsCommitted) {
    TempFolder t;
    const std::string f = t.write("data.a21", "old");
    AtomicFile a(f);
    a.write("new");
    EXPECT_TRUE(a.prepare());
    EXPECT_FALSE(a.write("more"));
    EXPECT_EQ(slurp(f), "old");
    EXPECT_EQ(findEntries(t.path(), "*").size(), 2u);  // the prepared temporary file beside it
    EXPECT_TRUE(a.commit());
    EXPECT_EQ(slurp(f), "new");
    EXPECT_EQ(findEntries(t.path(), "*").size(), 1u);
    {
        AtomicFile b(f);
        b.write("discarded");
        EXPECT_TRUE(b.prepare());
    }
    EXPECT_EQ(slurp(f), "new");
    EXPECT_EQ(findEntries(t.path(), "*").size(), 1u);
}

TEST(Files, AtomicFileCommitsOrDiscards) {
    TempFolder t;
    const std::string f = t.write("data.a21", "old");
    {
        AtomicFile a(f);
        EXPECT_TRUE(a.write("part one, "));
        EXPECT_TRUE(a.write(std::string(200000, 'x')));
        EXPECT_EQ(slurp(f), "old");
        // destroyed without commit
    }
    EXPECT_EQ(slurp(f), "old");
    {
        AtomicFile a(f);
        a.write("one ");
        a.write("two");
        EXPECT_TRUE(a.commit());
        EXPECT_FALSE(a.commit());
    }
    EXPECT_EQ(slurp(f), "one two");
    // A symbolic link is refused: neither it nor the file it names changes.
    fs::create_symlink(f, t / "link.a21");
    EXPECT_FALSE(atomicSave(t / "link.a21", "via link"));
    EXPECT_EQ(lastError(), winerr::kAccessDenied);
    EXPECT_TRUE(fs::is_symlink(t / "link.a21"));
    EXPECT_EQ(slurp(f), "one two");
    // A new file in a missing folder fails at the start.
    AtomicFile missing(t / "no/folder/x");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.errorCode(), winerr::kPathNotFound);
    EXPECT_FALSE(missing.commit());
    EXPECT_EQ(findEntries(t.path(), "*").size(), 2u);
}

// A file of a share may be a link to any file of the user's, or a pipe: changing, saving or removing it
// acts on the name itself, and what a link names keeps its bytes and bits.
TEST(Files, ChangesNeverGoThroughLinks) {
    TempFolder t;
    fs::create_directory(t / "buiten");
    const std::string doel = t.write("buiten/Doc", "van een ander");
    ASSERT_TRUE(setReadOnly(doel, true));
    fs::create_directory(t / "deel");
    fs::create_symlink(doel, t / "deel/Waiting.bpi");
    ASSERT_EQ(::mkfifo((t / "deel/Pijp.bpi").c_str(), 0666), 0);
    const mode_t doelBits = modeOf(doel);
    struct Geval {
        const char* wat;
        std::function<bool()> doe;
        bool lukt;
    } const gevallen[] = {
        {"setReadOnly", [&] { return setReadOnly(t / "deel/Waiting.bpi", false); }, false},
        {"setFileAttributes", [&] { return setFileAttributes(t / "deel/Waiting.bpi", kAttrArchive); }, false},
        {"atomicSave", [&] { return atomicSave(t / "deel/Waiting.bpi", ""); }, false},
        {"readFileBytes refusing links", [&] { return readFileBytes(t / "deel/Waiting.bpi", -1, Links::Refuse).has_value(); }, false},
        {"copyFile", [&] { return copyFile(t.write("Bron", "nieuw"), t / "deel/Waiting.bpi", false); }, false},
        {"deleteFile", [&] { return deleteFile(t / "deel/Waiting.bpi", true); }, true},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(g.doe(), g.lukt) << g.wat;
        if (!g.lukt) { EXPECT_EQ(lastError(), winerr::kAccessDenied) << g.wat; }
        EXPECT_EQ(slurp(doel), "van een ander") << g.wat;
        EXPECT_EQ(modeOf(doel), doelBits) << g.wat;
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(t / "deel/Waiting.bpi")));
    EXPECT_TRUE(fs::is_fifo(t / "deel/Pijp.bpi"));
    EXPECT_EQ(findEntries(t / "deel", "*").size(), 1u);  // the pipe; no temporary file left
}

// In a folder its group may write into, what the program makes is the group's: with the umask of 022 the
// colleagues could otherwise not write a new list, lock or return. In a private folder nothing changes.
TEST(Files, NewFilesInAGroupFolderAreTheGroups) {
    TempFolder t;
    const mode_t oud = ::umask(022);
    const gid_t groep = groupFolderGroup();
    ASSERT_TRUE(makeGroupFolder(t / "kantoor", groep));
    fs::create_directory(t / "eigen");
    ASSERT_EQ(::chmod((t / "eigen").c_str(), 0755), 0);
    for (const std::string map : {"kantoor", "eigen"}) {
        const bool gedeeld = map == "kantoor";
        const std::string m = t / map;
        ASSERT_TRUE(createExclusive(m + "/Jansen.A21$", "x"));
        ASSERT_TRUE(atomicSave(m + "/Jansen.A21a", "aangifte"));
        SharedFile lijst;
        ASSERT_TRUE(lijst.openOrCreate(m + "/Waiting.inf"));
        lijst.close();
        ASSERT_TRUE(forceDirectories(m + "/Status/Sub"));
        for (const char* naam : {"/Jansen.A21$", "/Jansen.A21a", "/Waiting.inf"}) {
            struct stat st {};
            ASSERT_EQ(::stat((m + naam).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, gedeeld ? 0664u : 0644u) << m << naam;
            if (gedeeld) { EXPECT_EQ(st.st_gid, groep) << naam; }
        }
        for (const char* naam : {"/Status", "/Status/Sub"}) {
            struct stat st {};
            ASSERT_EQ(::stat((m + naam).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, gedeeld ? 0775u : 0755u) << m << naam;
            if (gedeeld) { EXPECT_EQ(st.st_gid, groep) << naam; }
        }
    }
    // A file saved again keeps its group and bits, also when they are not what a new one would get.
    ASSERT_EQ(::chmod((t / "kantoor/Jansen.A21a").c_str(), 0660), 0);
    ASSERT_TRUE(atomicSave(t / "kantoor/Jansen.A21a", "opnieuw"));
    struct stat st {};
    ASSERT_EQ(::stat((t / "kantoor/Jansen.A21a").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0660u);
    EXPECT_EQ(st.st_gid, groep);
    ::umask(oud);
}

// A colleague's program may look at any moment: what is made in a group folder is the group's to write from
// the moment it has its name. Made under its name and shared a moment later, a new folder turned the
// colleague who found it in between away ("Geen rechten op opslaggebied"), and so would a new list.
TEST(Files, WhatIsMadeInAGroupFolderIsTheGroupsFromItsFirstMoment) {
    TempFolder t;
    const mode_t oud = ::umask(022);
    const gid_t groep = groupFolderGroup();
    ASSERT_TRUE(makeGroupFolder(t / "kantoor", groep));
    const std::vector<std::string> namen = {t / "kantoor/Status", t / "kantoor/Status/Sub", t / "kantoor/Waiting.inf",
                                            t / "kantoor/Status/Waiting.inf", t / "kantoor/Status/Leeg",
                                            t / "kantoor/Jansen.A21$", t / "kantoor/Verzenden",
                                            t / "kantoor/Verzenden/EDIfact", t / "kantoor/Verzenden/EDIfact/Nieuw.xbrl"};
    int stops = 0;
    std::map<std::string, std::string> gezien;  // each name seen only the maker's: its first such state
    const int uitkomst = atEverySystemCall(
        [&] {
            SharedFile lijst, lock;
            Folder gebied;  // a data area's folders, made as they are opened, and a file made in one held open
            return forceDirectories(t / "kantoor/Status/Sub") && lijst.openOrCreate(t / "kantoor/Waiting.inf") &&
                   createDirectory(t / "kantoor/Status/Leeg") && lock.openOrCreate(t / "kantoor/Status/Waiting.inf") &&
                   createExclusive(t / "kantoor/Jansen.A21$", "x") &&
                   gebied.open(t / "kantoor", "Verzenden/EDIfact", true) &&
                   FileHandle(gebied.openFile("Nieuw.xbrl", O_WRONLY | O_CREAT)).isOpen();
        },
        [&] {
            ++stops;
            for (const std::string& naam : namen) {
                struct stat st {};
                if (::lstat(naam.c_str(), &st) == 0 && ((st.st_mode & S_IWGRP) == 0 || st.st_gid != groep)) {
                    char staat[64];
                    std::snprintf(staat, sizeof staat, "mode %04o, group %u", st.st_mode & 07777, st.st_gid);
                    gezien.try_emplace(naam, staat);
                }
            }
        });
    ::umask(oud);
    if (uitkomst < 0) GTEST_SKIP() << "this system does not let a process trace its child";
    ASSERT_EQ(uitkomst, 0);
    EXPECT_GT(stops, 20);
    for (const auto& [naam, staat] : gezien) ADD_FAILURE() << naam << " was seen with " << staat;
    for (const std::string& naam : namen) EXPECT_EQ(modeOf(naam) & 0060, 0060u) << naam;
    // Nothing beside them: the hidden names they were made under are gone.
    EXPECT_EQ(findEntries(t / "kantoor", "*").size(), 4u);
    EXPECT_EQ(findEntries(t / "kantoor/Status", "*").size(), 3u);
    EXPECT_EQ(findEntries(t / "kantoor/Verzenden/EDIfact", "*").size(), 1u);
}

TEST(Files, RenameNeverReplaces) {
    TempFolder t;
    const std::string a = t.write("a", "A"), b = t.write("b", "B");
    EXPECT_FALSE(renameFile(a, b));
    EXPECT_EQ(lastError(), winerr::kAlreadyExists);
    EXPECT_EQ(slurp(b), "B");
    EXPECT_FALSE(renameFile(a, t / "no/folder/c"));
    EXPECT_EQ(lastError(), winerr::kPathNotFound);
    EXPECT_TRUE(renameFile(a, t / "c"));
    EXPECT_EQ(slurp(t / "c"), "A");
    EXPECT_FALSE(fileExists(a));
}

TEST(Files, FoldersCreatedAndDeleted) {
    TempFolder t;
    EXPECT_TRUE(createDirectory(t / "one"));
    EXPECT_FALSE(createDirectory(t / "one"));
    EXPECT_EQ(lastError(), winerr::kAlreadyExists);
    EXPECT_FALSE(createDirectory(t / "two/three"));
    EXPECT_EQ(lastError(), winerr::kPathNotFound);
    EXPECT_TRUE(forceDirectories(t / "two/three/four/"));
    EXPECT_TRUE(directoryExists(t / "two/three/four"));
    EXPECT_TRUE(forceDirectories(t / "two/three"));
    t.write("two/three/file", "x");
    EXPECT_FALSE(forceDirectories(t / "two/three/file/x"));
    const std::string ro = t.write("two/three/four/ro", "x");
    setReadOnly(ro, true);
    EXPECT_FALSE(deleteFile(t / "two"));  // a folder
    EXPECT_EQ(lastError(), winerr::kAccessDenied);
    EXPECT_TRUE(deleteTree(t / "two"));
    EXPECT_FALSE(directoryExists(t / "two"));
    EXPECT_FALSE(deleteTree(t / "two"));
    EXPECT_EQ(lastError(), winerr::kPathNotFound);
}

TEST(Files, MoveToTrashFollowsTheDesktopLayout) {
    TempFolder t;
    EnvOverride data("XDG_DATA_HOME", t / "data");
    const std::string f = t.write("aangifte.a21", "x");
    ASSERT_TRUE(moveToTrash(f));
    EXPECT_FALSE(fs::exists(f));
    EXPECT_EQ(slurp(t / "data/Trash/files/aangifte.a21"), "x");
    const std::string info = slurp(t / "data/Trash/info/aangifte.a21.trashinfo");
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + f + "\nDeletionDate=", 0), 0u) << info;

    t.write("aangifte.a21", "y");  // the same name again
    fs::create_directory(t / "my folder");
    ASSERT_TRUE(moveToTrash(f));
    ASSERT_TRUE(moveToTrash(t / "my folder"));
    EXPECT_EQ(slurp(t / "data/Trash/files/aangifte.2.a21"), "y");
    EXPECT_TRUE(fs::is_directory(t / "data/Trash/files/my folder"));
    EXPECT_NE(slurp(t / "data/Trash/info/my folder.trashinfo").find("Path=" + t.path() + "/my%20folder\n"),
              std::string::npos);
    EXPECT_FALSE(moveToTrash(t / "gone"));
    EXPECT_EQ(lastError(), winerr::kFileNotFound);
}

TEST(Files, FileLooksCompleteWhenItHasDataAndStaysTheSame) {
    TempFolder t;
    const std::string f = t.write("incoming.xml", "<a/>");
    const std::string empty = t.write("empty.xml", "");
    const auto poll = std::chrono::milliseconds(300);
    std::chrono::milliseconds asked{0};
    setPollWaitForTesting([&](std::chrono::milliseconds ms) { asked = ms; });
    EXPECT_TRUE(fileLooksComplete(f));
    EXPECT_EQ(asked, poll);
    EXPECT_FALSE(isBeingWritten(f));
    EXPECT_FALSE(fileLooksComplete(empty));
    EXPECT_TRUE(isBeingWritten(empty));
    EXPECT_FALSE(fileLooksComplete(t / "missing"));
    EXPECT_EQ(lastError(), winerr::kFileNotFound);
    EXPECT_FALSE(isBeingWritten(t / "missing"));
    // The writer adds data while we wait.
    setPollWaitForTesting([&](std::chrono::milliseconds) { std::ofstream(f, std::ios::app) << "<b/>"; });
    EXPECT_FALSE(fileLooksComplete(f, std::chrono::milliseconds(5)));
    EXPECT_EQ(lastError(), winerr::kSharingViolation);
    setPollWaitForTesting(nullptr);
    EXPECT_TRUE(fileLooksComplete(f, std::chrono::milliseconds(1)));
}

TEST(Files, TempNamesFollowTheSeed) {
    TempFolder t;
    setRandomSeed(42);
    const AnsiString a = createTempFile(t.path(), "vit");
    const uint32_t r1 = randomNumber(1000);
    setRandomSeed(42);
    const AnsiString b = createTempFile(t.path(), "vit");  // same first name exists: a second one
    EXPECT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(fileExists(a));
    EXPECT_TRUE(fileExists(b));
    EXPECT_EQ(a.substr(a.size() - 4), ".tmp");
    setRandomSeed(42);
    randomNumber(0xFFFFFFFFu);
    EXPECT_EQ(randomNumber(1000), r1);
    EXPECT_TRUE(createTempFile(t / "missing", "vit").empty());
    EXPECT_EQ(lastError(), winerr::kPathNotFound);
}

TEST(Files, SizesAndTimes) {
    TempFolder t;
    const std::string f = t.write("f", "12345678");
    EXPECT_EQ(fileSize(f), 8);
    EXPECT_EQ(fileSize(t / "nope"), -1);
    ASSERT_TRUE(setFileAgeSeconds(f, 1600000000));
    EXPECT_EQ(fileAgeSeconds(f), 1600000000);
    EXPECT_FALSE(fileAge(t / "nope").has_value());
    EXPECT_TRUE(directoryExists(t.path()));
    EXPECT_FALSE(directoryExists(f));
    EXPECT_FALSE(fileExists(t.path()));
    EXPECT_EQ(readFile(f), "12345678");
    EXPECT_FALSE(readFile(t / "nope").has_value());
}

TEST(Files, ReadingWithALimitRefusesALargerFileWithoutReadingIt) {
    TempFolder t;
    const std::string f = t.write("f", "12345678");
    EXPECT_EQ(readFile(f, 8), "12345678");
    EXPECT_EQ(readFileBytes(f, 8), (std::vector<uint8_t>{'1', '2', '3', '4', '5', '6', '7', '8'}));
    EXPECT_FALSE(readFile(f, 7).has_value());
    EXPECT_EQ(lastError(), winerr::kFileTooLarge);
    EXPECT_FALSE(readFileBytes(f, 0).has_value());
    EXPECT_EQ(lastError(), winerr::kFileTooLarge);
    EXPECT_EQ(readFileBytes(t.write("leeg", ""), 0), std::vector<uint8_t>{});
    EXPECT_FALSE(readFileBytes(t / "nope", 8).has_value());
    EXPECT_EQ(lastError(), winerr::kFileNotFound);
    // A file whose size the system cannot tell beforehand is still limited while it is read.
    EXPECT_FALSE(readFileBytes("/proc/self/status", 4).has_value());
    EXPECT_EQ(lastError(), winerr::kFileTooLarge);
    const auto status = readFileBytes("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_GT(status->size(), 4u);
}

TEST(Files, OnlyARegularFileIsRead) {
    TempFolder t;
    // A pipe without a writer would block the open, a device would never end.
    ASSERT_EQ(::mkfifo((t / "pijp").c_str(), 0600), 0);
    EXPECT_TRUE(fileExists(t / "pijp"));
    EXPECT_FALSE(readFile(t / "pijp").has_value());
    EXPECT_EQ(lastError(), winerr::kAccessDenied);
    EXPECT_FALSE(readFileBytes("/dev/zero").has_value());
    EXPECT_EQ(lastError(), winerr::kAccessDenied);
    EXPECT_FALSE(readFile(t.path()).has_value());
    EXPECT_EQ(lastError(), winerr::kAccessDenied);
}

// A lock's identity must change when anyone writes it, even one who sets its time back afterwards: the
// modification time can be set to anything by whoever may write the file, the change time cannot.
TEST(Files, AFilesIdentityChangesWhenItIsWrittenWhateverItsTimeSays) {
    TempFolder t;
    const std::string f = t.write("jansen.A21$", "/map/jansen\r\n");
    struct stat voor {};
    ASSERT_EQ(::stat(f.c_str(), &voor), 0);
    const auto eerst = fileIdentity(f);
    ASSERT_TRUE(eerst.has_value());
    // Past the file system's clock tick, so that "now" differs from the time the file was made.
    ::usleep(50000);
    {
        // The same bytes written in place, then the old modification time put back.
        const int fd = ::open(f.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "/map/jansen\r\n", 13), 13);
        const timespec tijden[2] = {voor.st_atim, voor.st_mtim};
        ASSERT_EQ(::futimens(fd, tijden), 0);
        ::close(fd);
    }
    struct stat na {};
    ASSERT_EQ(::stat(f.c_str(), &na), 0);
    ASSERT_EQ(na.st_mtim.tv_sec, voor.st_mtim.tv_sec);
    ASSERT_EQ(na.st_mtim.tv_nsec, voor.st_mtim.tv_nsec);
    ASSERT_EQ(na.st_ino, voor.st_ino);
    EXPECT_NE(fileIdentity(f), eerst);
    // Reading it changes nothing.
    const auto nu = fileIdentity(f);
    EXPECT_EQ(readFile(f), "/map/jansen\r\n");
    EXPECT_EQ(fileIdentity(f), nu);
}

// Every routine reaches the files of a home whose name has no Windows-1252 form through its "~".
TEST(Files, TheRoutinesReachAHomeWithoutAWindows1252NameThroughTilde) {
    TempFolder t;
    const std::string home = t / "\xC5\x81ukasz";
    fs::create_directory(home);
    EnvOverride h("HOME", home);
    ASSERT_TRUE(forceDirectories("~/Documents/Korvalin/2021/IB2020"));
    EXPECT_TRUE(fs::is_directory(home + "/Documents/Korvalin/2021/IB2020"));
    EXPECT_FALSE(fs::exists("~"));  // nothing made in the current folder under the name "~"
    const AnsiString map = "~/Documents/Korvalin/2021/IB2020/";
    ASSERT_TRUE(atomicSave(map + "Jansen.A21a", "aangifte"));
    EXPECT_EQ(slurp(home + "/Documents/Korvalin/2021/IB2020/Jansen.A21a"), "aangifte");
    EXPECT_TRUE(fileExists(map + "Jansen.A21a"));
    EXPECT_TRUE(directoryExists("~/Documents"));
    EXPECT_EQ(readFile(map + "Jansen.A21a"), "aangifte");
    const auto found = findEntries(map, "*.A21a");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "Jansen.A21a");
    ASSERT_TRUE(copyFile(map + "Jansen.A21a", map + "Kopie.A21a", true, Links::Refuse));
    ASSERT_TRUE(renameFile(map + "Kopie.A21a", map + "Bakker.A21a"));
    EXPECT_TRUE(createExclusive(map + "Jansen.A21$", "slot"));
    EXPECT_TRUE(deleteFile(map + "Jansen.A21$"));
    EXPECT_EQ(slurp(home + "/Documents/Korvalin/2021/IB2020/Bakker.A21a"), "aangifte");
    Folder f;
    ASSERT_TRUE(f.open("~/Documents", "Korvalin/2021"));
    EXPECT_TRUE(f.info("IB2020").has_value());
}

namespace {

// Runs one copy in a child that cannot wait or write for long: an alarm ends a copy that waits on a pipe, and a
// file size limit one that reads a device without end. The child's exit code is the copy's last error (0 when it
// succeeded), or 128 + the signal that ended it.
int copyInAChild(const std::string& from, const std::string& to, Links links) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1 << 20, 1 << 20};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::alarm(5);
        ::_exit(copyFile(from, to, true, links) ? 0 : std::min(lastError(), 127));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

// A copy takes a file's bytes only: a pipe never holds it up, a device (a link to /dev/zero) never fills the disk,
// and with links refused a link to another client's return elsewhere is not copied as a file of this folder.
TEST(Files, CopyTakesOnlyARegularFile) {
    TempFolder t;
    fs::create_directory(t / "map");
    fs::create_directory(t / "doel");
    const std::string elders = t.write("Elders.A21a", "een andere klant");
    ASSERT_EQ(::mkfifo((t / "map/Pijp.A21a").c_str(), 0600), 0);
    fs::create_symlink(elders, t / "map/Koppeling.A21a");
    fs::create_symlink("/dev/zero", t / "map/Nullen.A21a");
    fs::create_symlink(t / "map/Pijp.A21a", t / "map/NaarPijp.A21a");
    t.write("map/Gewoon.A21a", "aangifte");
    struct Case {
        const char* name;
        Links links;
        int result;  // 0 copied, else the last error
    } const cases[] = {
        {"Gewoon.A21a", Links::Refuse, 0},
        {"Koppeling.A21a", Links::Refuse, winerr::kAccessDenied},
        {"Koppeling.A21a", Links::Follow, 0},
        {"Pijp.A21a", Links::Refuse, winerr::kAccessDenied},
        {"Pijp.A21a", Links::Follow, winerr::kAccessDenied},
        {"NaarPijp.A21a", Links::Follow, winerr::kAccessDenied},
        {"Nullen.A21a", Links::Refuse, winerr::kAccessDenied},
        {"Nullen.A21a", Links::Follow, winerr::kAccessDenied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.links == Links::Refuse ? " refusing links" : " following links"));
        const std::string target = t / ("doel/" + std::string(c.name));
        fs::remove(target);
        EXPECT_EQ(copyInAChild(t / ("map/" + std::string(c.name)), target, c.links), c.result);
        EXPECT_EQ(fs::exists(target), c.result == 0);
        if (c.result == 0) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        }
    }
}

// A return's name may take nearly all of the 255 bytes a file system allows a name: its save's temporary file takes
// as much of the name as fits (cut between characters), and the clean-up of interrupted saves finds it by that.
TEST(Files, ASaveOfANameNearTheLimitKeepsItsTemporaryNameWithinIt) {
    TempFolder t;
    const std::string eAcute = "\xC3\xA9";
    std::string multi;
    for (int i = 0; i < 122; ++i) multi += eAcute;
    for (const std::string& name : {std::string(250, 'a') + ".A21a", multi + ".A21a"}) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), 255u);
        const AnsiString path = cp1252::fromUtf8(t / name);
        ASSERT_TRUE(atomicSave(path, "eerste"));
        ASSERT_TRUE(atomicSave(path, "tweede"));
        EXPECT_EQ(slurp(t / name), "tweede");
        // What an interrupted save of it left, an hour old and held by nobody.
        const std::string temp = hiddenTempName(name);
        EXPECT_LE(temp.size(), 255u);
        EXPECT_EQ(cp1252::fromUtf8(temp).find('?'), std::string::npos) << "cut inside a character";
        t.write(temp, "half");
        EXPECT_EQ(removeStaleTempFiles(t.path(), cp1252::fromUtf8(name)), 1);
        EXPECT_EQ(fs::directory_iterator(t.path())->path().filename().string(), name);
        fs::remove(t / name);
    }
}
