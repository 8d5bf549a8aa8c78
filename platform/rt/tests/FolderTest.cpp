#include "platform/rt/Folder.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "platform/rt/Files.h"
#include "platform/rt/PathLock.h"
#include "platform/rt/SharedFile.h"
#include "platform/rt/WinError.h"

using namespace rt;
using namespace rt::files;
using rt::testing::slurp;
using rt::testing::TempFolder;
namespace fs = std::filesystem;

// A data area whose folders a colleague may replace by links: every part below the base is opened without
// following one, whatever it names (a folder elsewhere, a dangling name, a file), and the open says which
// folder stopped it. The base itself is taken as named, a link included: it is the folder that was chosen.
TEST(Folder, PartsBelowTheBaseAreNeverLinks) {
    TempFolder t;
    fs::create_directories(t / "data/Verzenden/EDIfact");
    fs::create_directories(t / "data/Status");
    fs::create_directories(t / "elders/EDIfact");
    fs::create_directory_symlink(t / "elders", t / "data/Verslagen");
    fs::create_directory_symlink(t / "elders/EDIfact", t / "data/Status/EDIfact");
    fs::create_directory_symlink(t / "weg", t / "data/Los");
    t.write("data/Bestand", "x");
    fs::create_directory_symlink(t / "data", t / "snelkoppeling");
    struct Geval {
        std::string basis, binnen;
        bool gelukt;
        int fout;
        std::string gestopt;  // the folder named as stopping it
        bool link;
    } const gevallen[] = {
        {t / "data", "Verzenden/EDIfact", true, 0, "", false},
        {t / "data/", "/Verzenden/EDIfact/", true, 0, "", false},
        {t / "snelkoppeling", "Verzenden/EDIfact", true, 0, "", false},
        {t / "data", "Verslagen", false, winerr::kAccessDenied, t / "data/Verslagen", true},
        {t / "data", "Verslagen/EDIfact", false, winerr::kAccessDenied, t / "data/Verslagen", true},
        {t / "data", "Status/EDIfact", false, winerr::kAccessDenied, t / "data/Status/EDIfact", true},
        {t / "data", "Los", false, winerr::kAccessDenied, t / "data/Los", true},
        {t / "data", "Bestand", false, winerr::kAccessDenied, t / "data/Bestand", false},
        {t / "data", "Geen/EDIfact", false, winerr::kPathNotFound, t / "data/Geen", false},
        {t / "data", "Status/../../elders", false, winerr::kInvalidName, t / "data/Status/..", false},
        {t / "geen", "", false, winerr::kPathNotFound, t / "geen", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.basis + " + " + g.binnen);
        Folder f;
        EXPECT_EQ(f.open(g.basis, g.binnen), g.gelukt);
        EXPECT_EQ(f.isOpen(), g.gelukt);
        if (g.gelukt) {
            EXPECT_EQ(f.path(), AnsiString(fs::path(g.basis).string() + (g.basis.back() == '/' ? "" : "/")) +
                                    "Verzenden/EDIfact/");
            continue;
        }
        EXPECT_EQ(lastError(), g.fout);
        EXPECT_EQ(f.failedFolder(), g.gestopt);
        EXPECT_EQ(f.failedOnLink(), g.link);
    }
    // Made where missing, never through a link.
    Folder f;
    ASSERT_TRUE(f.open(t / "data", "Afgeleverd/2021", true));
    EXPECT_TRUE(fs::is_directory(t / "data/Afgeleverd/2021"));
    EXPECT_FALSE(f.open(t / "data", "Verslagen/Nieuw", true));
    EXPECT_TRUE(f.failedOnLink());
    EXPECT_FALSE(fs::exists(t / "elders/Nieuw"));
    EXPECT_FALSE(f.open(t / "data", "Los/Nieuw", true));
    EXPECT_FALSE(fs::exists(t / "weg"));
}

// Once open, the folder is the one that was opened: a colleague who renames it and puts a link to a folder of
// ours in its place reaches nothing of ours. Reading, saving, deleting, moving, locking and opening a shared
// file all happen in the folder that was opened.
TEST(Folder, WhatIsDoneHappensInTheFolderThatWasOpenedWhateverItsNameNamesLater) {
    TempFolder t;
    fs::create_directories(t / "data/Verzenden");
    fs::create_directories(t / "eigen");
    t.write("data/Verzenden/a.xbrl", "verzendbestand");
    t.write("data/Verzenden/weg.xbrl", "oud");
    const std::string eigen = t.write("eigen/weg.xbrl", "van mij");
    t.write("eigen/a.xbrl", "ook van mij");
    Folder f;
    ASSERT_TRUE(f.open(t / "data", "Verzenden"));
    fs::rename(t / "data/Verzenden", t / "data/Oud");
    fs::create_directory_symlink(t / "eigen", t / "data/Verzenden");

    EXPECT_EQ(readFileBytes(f, "a.xbrl"), (std::vector<uint8_t>{'v', 'e', 'r', 'z', 'e', 'n', 'd', 'b', 'e', 's', 't',
                                                                'a', 'n', 'd'}));
    EXPECT_TRUE(f.deleteFile("weg.xbrl"));
    EXPECT_FALSE(fs::exists(t / "data/Oud/weg.xbrl"));
    EXPECT_EQ(slurp(eigen), "van mij");
    EXPECT_TRUE(atomicSave(f, "nieuw.xbrl", "nieuw"));
    EXPECT_EQ(slurp(t / "data/Oud/nieuw.xbrl"), "nieuw");
    EXPECT_FALSE(fs::exists(t / "eigen/nieuw.xbrl"));
    // A lock made by one exclusive create, there too; a second never takes the name.
    EXPECT_TRUE(createExclusive(f, "klant.A21$", "van mij"));
    EXPECT_EQ(slurp(t / "data/Oud/klant.A21$"), "van mij");
    EXPECT_FALSE(fs::exists(t / "eigen/klant.A21$"));
    EXPECT_FALSE(createExclusive(f, "klant.A21$", "van een ander"));
    EXPECT_EQ(lastError(), winerr::kFileExists);
    EXPECT_EQ(slurp(t / "data/Oud/klant.A21$"), "van mij");
    SharedFile lijst;
    ASSERT_TRUE(lijst.openOrCreate(f, "Waiting.bpi"));
    EXPECT_TRUE(lijst.writeAt(0, "x", 1));
    lijst.close();
    EXPECT_TRUE(fs::exists(t / "data/Oud/Waiting.bpi"));
    EXPECT_FALSE(fs::exists(t / "eigen/Waiting.bpi"));
    Folder doel;
    ASSERT_TRUE(doel.open(t / "data", "Afgeleverd", true));
    EXPECT_TRUE(f.moveFile("a.xbrl", doel, "a.xbrl"));
    EXPECT_EQ(slurp(t / "data/Afgeleverd/a.xbrl"), "verzendbestand");
    EXPECT_EQ(slurp(t / "eigen/a.xbrl"), "ook van mij");
    // The lock is the opened folder's: another lock of it by its old name's new place is refused.
    PathLock slot;
    ASSERT_TRUE(slot.lock(f));
    const int oud = ::open((t / "data/Oud").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(oud, 0);
    EXPECT_NE(::flock(oud, LOCK_EX | LOCK_NB), 0);
    ::close(oud);
}

// The folder a path names now is the folder held open only when it is that very folder: its inode, and its device or,
// for a share mounted again (played here: every name reports another device number, and the mount the folder was opened
// on is gone), the lock in it seen through both. A mount put over a folder above it (played: the same inodes under
// another device, while the folder's own mount still stands) is another folder. A colleague who moves the folder aside
// and puts a copy in its place (cp -a, a copy of hard links, a link to a copy, a new folder holding only the lock's
// bytes) puts another folder there, whatever it holds, and so does a copy on another file system whose folder happens
// to get the same inode number.
TEST(Folder, ThePathNamesThisFolderOnlyWhenItIsThatVeryFolder) {
    enum class Na { Niets, Chmod, HerschrevenEigenBytes, KoppelingNaarZelf, Kopie, KoppelingNaarKopie, HardeLinks,
                    NieuweMapMetLock, Weg, Aangekoppeld, EropGekoppeld, KopieEldersMetZelfdeInode };
    const struct Geval {
        const char* naam;
        Na na;
        bool zelfde;
    } gevallen[] = {
        {"unchanged", Na::Niets, true},
        {"the lock's bits touched", Na::Chmod, true},
        {"the lock written again with its own bytes, as a new file", Na::HerschrevenEigenBytes, true},
        {"moved aside, a link to it in its place", Na::KoppelingNaarZelf, true},
        {"moved aside, a cp -a copy in its place", Na::Kopie, false},
        {"moved aside, a link to a cp -a copy in its place", Na::KoppelingNaarKopie, false},
        {"moved aside, a copy of hard links in its place", Na::HardeLinks, false},
        {"moved aside, a new folder with only the lock's bytes", Na::NieuweMapMetLock, false},
        {"moved aside, nothing in its place", Na::Weg, false},
        {"mounted again", Na::Aangekoppeld, true},
        {"an overlay mounted over the folder above it", Na::EropGekoppeld, false},
        {"a copy on another file system with the folder's inode number", Na::KopieEldersMetZelfdeInode, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TempFolder t;
        fs::create_directory(t / "d");
        const std::string lock = t.write("d/klant.A21$", "/d/klant\r\nclaim 1\r\n");
        t.write("d/klant.A21a", "aangifte");
        Folder f;
        ASSERT_TRUE(f.open(t / "d"));
        struct stat eigen {};
        ASSERT_EQ(::stat((t / "d").c_str(), &eigen), 0);
        const auto sh = [](const std::string& opdracht) { ASSERT_EQ(std::system(opdracht.c_str()), 0) << opdracht; };
        const auto opzij = [&] { fs::rename(t / "d", t / "d.oud"); };
        switch (g.na) {
            case Na::Niets: break;
            case Na::Chmod: ASSERT_EQ(::chmod(lock.c_str(), 0444), 0); break;
            case Na::HerschrevenEigenBytes:
                t.write("d/klant.A21$.tmp", "/d/klant\r\nclaim 1\r\n");
                fs::rename(t / "d/klant.A21$.tmp", lock);
                break;
            case Na::KoppelingNaarZelf:
                opzij();
                fs::create_directory_symlink(t / "d.oud", t / "d");
                break;
            case Na::Kopie:
            case Na::KopieEldersMetZelfdeInode:
                opzij();
                sh("cp -a '" + t / "d.oud" + "' '" + t / "d" + "'");
                break;
            case Na::KoppelingNaarKopie:
                opzij();
                sh("cp -a '" + t / "d.oud" + "' '" + t / "kopie" + "'");
                fs::create_directory_symlink(t / "kopie", t / "d");
                break;
            case Na::HardeLinks:
                opzij();
                sh("cp -al '" + t / "d.oud" + "' '" + t / "d" + "'");
                ASSERT_TRUE(fs::equivalent(t / "d/klant.A21$", t / "d.oud/klant.A21$"));
                break;
            case Na::NieuweMapMetLock:
                opzij();
                fs::create_directory(t / "d");
                t.write("d/klant.A21$", slurp(t / "d.oud/klant.A21$"));
                break;
            case Na::Weg: opzij(); break;
            case Na::Aangekoppeld:
                setFileIdentityForTesting([](std::string_view, FileIdentity& id) { id.device += 1; });
                setHeldMountsDetachedForTesting(true);
                break;
            case Na::EropGekoppeld:
                setFileIdentityForTesting([](std::string_view, FileIdentity& id) { id.device += 1; });
                break;
        }
        if (g.na == Na::KopieEldersMetZelfdeInode) {
            setHeldMountsDetachedForTesting(true);
            const std::string map = t / "d/.";
            setFileIdentityForTesting([&](std::string_view p, FileIdentity& id) {
                id.device += 1;
                if (p == map) id.inode = static_cast<uint64_t>(eigen.st_ino);
            });
        }
        EXPECT_EQ(f.isAt(t / "d", "klant.A21$"), g.zelfde);
        EXPECT_EQ(f.isAt(t / "d/", "klant.A21$"), g.zelfde);
        setFileIdentityForTesting({});
        setHeldMountsDetachedForTesting(false);
    }
}

// The decision on what the system reports, case by case: the held folder is device 7, inode 100, its witness (the
// lock) inode 200.
TEST(Folder, TheSameFolderIsItsInodeOnItsDeviceOrOnAShareMountedAgainWhoseOwnMountIsGone) {
    const struct Geval {
        const char* naam;
        std::optional<FileIdentity> daar;
        bool aangekoppeld;  // the held folder's mount still stands
        uint64_t getuigeHier, getuigeDaar;
        bool zelfde;
    } gevallen[] = {
        {"the very folder", FileIdentity{7, 100}, true, 200, 200, true},
        {"the very folder, its mount no longer listed", FileIdentity{7, 100}, false, 0, 0, true},
        {"another folder on the same file system", FileIdentity{7, 101}, true, 200, 200, false},
        {"nothing there", std::nullopt, false, 200, 200, false},
        {"an overlay over a folder above it: the same inodes under its own device", FileIdentity{9, 100}, true, 200,
         200, false},
        {"a share mounted again, the old mount unmounted", FileIdentity{9, 100}, false, 200, 200, true},
        {"mounted again, but the lock there is another file", FileIdentity{9, 100}, false, 200, 201, false},
        {"mounted again, but no lock here", FileIdentity{9, 100}, false, 0, 0, false},
        {"mounted again, but no lock there", FileIdentity{9, 100}, false, 200, 0, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        FolderSight seen;
        seen.heldDevice = 7;
        seen.heldInode = 100;
        seen.there = g.daar;
        seen.heldMountAttached = g.aangekoppeld;
        seen.witnessHeld = g.getuigeHier;
        seen.witnessThere = g.getuigeDaar;
        EXPECT_EQ(sameFolderSeen(seen), g.zelfde);
    }
}

// The same on real mounts, in a user and mount namespace of a child of its own (where the system allows one to
// a user): an overlay mounted over the share above the held folder reports that folder's inode and its lock's under
// its own device, and is not the folder; a share (an overlay here) unmounted lazily and mounted again is, and is held
// through its new mount from then on.
TEST(Folder, AnOverlayMountedOverTheFolderAboveIsNoShareMountedAgain) {
    TempFolder t;
    for (const char* map : {"share/d", "boven1", "werk1", "boven2", "werk2"})
        fs::create_directories(t / map);
    t.write("share/d/klant.A21$", "/share/d/klant\r\nclaim 1\r\n");
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::alarm(30);
        const auto schrijf = [](const char* bestand, const std::string& tekst) {
            const int fd = ::open(bestand, O_WRONLY | O_CLOEXEC);
            const bool ok = fd >= 0 && ::write(fd, tekst.data(), tekst.size()) == static_cast<ssize_t>(tekst.size());
            if (fd >= 0) ::close(fd);
            return ok;
        };
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !schrijf("/proc/self/setgroups", "deny") ||
            !schrijf("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !schrijf("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1") ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(77);
        const std::string share = t / "share";
        const auto overlay = [&](const std::string& onder, int n) {
            const std::string opties = "lowerdir=" + onder + ",upperdir=" + t / ("boven" + std::to_string(n)) +
                                       ",workdir=" + t / ("werk" + std::to_string(n));
            return ::mount("overlay", share.c_str(), "overlay", 0, opties.c_str()) == 0;
        };
        // The folder held on the share itself, then an overlay put over the share.
        Folder eigen;
        if (!eigen.open(share, "d")) ::_exit(1);
        struct stat voor {};
        if (::fstat(eigen.fd(), &voor) != 0 || !overlay(share, 1)) ::_exit(77);
        struct stat na {};
        if (::stat((share + "/d").c_str(), &na) != 0 || na.st_ino != voor.st_ino || na.st_dev == voor.st_dev)
            ::_exit(77);  // an overlay here reports other inodes: nothing to play
        if (eigen.isAt(share + "/d", "klant.A21$") || eigen.holdAt(share + "/d", "klant.A21$")) ::_exit(2);
        // The folder held on that overlay; the overlay unmounted lazily and another mounted in its place. Held from
        // then on through the new one, what is written through the folder is found at the name; written into the
        // overlay that was detached, it would not be.
        Folder opOverlay;
        if (!opOverlay.open(share, "d")) ::_exit(1);
        if (::umount2(share.c_str(), MNT_DETACH) != 0 || !overlay(share, 2)) ::_exit(77);
        if (!opOverlay.isAt(share + "/d", "klant.A21$") || !opOverlay.holdAt(share + "/d", "klant.A21$")) ::_exit(3);
        const int nieuw = opOverlay.openFile("nieuw", O_CREAT | O_EXCL | O_WRONLY);
        if (nieuw < 0) ::_exit(1);
        ::close(nieuw);
        if (::access((share + "/d/nieuw").c_str(), F_OK) != 0) ::_exit(4);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no user namespace with overlay mounts here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not opened; 2: the overlay over the share taken for the folder; 3: the "
                                         "share mounted again refused; 4: written into the overlay detached";
}

// Entries are named by one plain name; a link under the name is the link, never what it names.
TEST(Folder, EntriesAreOnePlainNameAndLinksAreNeverFollowed) {
    TempFolder t;
    fs::create_directories(t / "map");
    fs::create_directories(t / "buiten");
    const std::string buiten = t.write("buiten/geheim", "geheim");
    ASSERT_TRUE(setReadOnly(buiten, true));
    fs::create_symlink(buiten, t / "map/link");
    t.write("map/alleen", "alleen-lezen");
    ASSERT_TRUE(setReadOnly(t / "map/alleen", true));
    fs::create_directory(t / "map/sub");
    Folder f;
    ASSERT_TRUE(f.open(t / "map"));
    for (const char* naam : {"", ".", "..", "../buiten/geheim", "sub/x"}) {
        SCOPED_TRACE(naam);
        EXPECT_FALSE(f.info(naam).has_value());
        EXPECT_EQ(lastError(), winerr::kInvalidName);
        EXPECT_FALSE(f.deleteFile(naam, true));
        EXPECT_LT(f.openFile(naam, O_RDONLY), 0);
    }
    EXPECT_TRUE(f.info("link")->isLink);
    EXPECT_FALSE(f.isRegularFile("link"));
    EXPECT_FALSE(readFileBytes(f, "link").has_value());
    EXPECT_EQ(lastError(), winerr::kAccessDenied);
    EXPECT_FALSE(atomicSave(f, "link", "over"));
    EXPECT_FALSE(f.setReadOnly("link", false));
    EXPECT_EQ(slurp(buiten), "geheim");
    EXPECT_TRUE(isReadOnly(buiten));
    // Deleting a link removes the link; a read-only file goes only when asked; a folder never.
    EXPECT_TRUE(f.deleteFile("link"));
    EXPECT_TRUE(fs::exists(buiten));
    EXPECT_FALSE(f.deleteFile("alleen"));
    EXPECT_EQ(lastError(), winerr::kAccessDenied);
    EXPECT_TRUE(f.info("alleen")->readOnly);
    EXPECT_TRUE(f.deleteFile("alleen", true));
    EXPECT_FALSE(f.deleteFile("sub", true));
    EXPECT_FALSE(f.deleteFile("geen"));
    EXPECT_EQ(lastError(), winerr::kFileNotFound);
    // A move never replaces.
    t.write("map/a", "a");
    t.write("map/b", "b");
    EXPECT_FALSE(f.moveFile("a", f, "b"));
    EXPECT_EQ(lastError(), winerr::kAlreadyExists);
    EXPECT_EQ(slurp(t / "map/b"), "b");
}

// A read-only file lifted by a user of the office's group: its own file by its bits; a colleague's (uid 1001), which
// the system lets only its owner change, by a writable copy of its bytes in its place, made as the group's (uid 1002
// here); nothing left beside it. A link is refused, whatever it names.
TEST(Folder, AReadOnlyFileIsMadeWritableAlsoWhenAColleagueOwnsIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "two users need root to take their uids";
    TempFolder t;
    fs::permissions(t.path(), fs::perms::all, fs::perm_options::add);
    fs::create_directory(t / "d");
    ASSERT_EQ(::chmod((t / "d").c_str(), 0777), 0);
    const std::string eigen = t.write("d/eigen", "van mij"), collega = t.write("d/collega", "van de collega");
    fs::create_symlink(collega, t / "d/link");
    ASSERT_EQ(::chown(eigen.c_str(), 1002, 1002), 0);
    ASSERT_EQ(::chown(collega.c_str(), 1001, 1001), 0);
    ASSERT_EQ(::chmod(eigen.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(collega.c_str(), 0444), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        if (::setgid(1002) != 0 || ::setuid(1002) != 0) ::_exit(77);
        Folder f;
        if (!f.open(t / "d")) ::_exit(1);
        if (!f.makeWritable("eigen") || !f.makeWritable("collega")) ::_exit(2);
        if (f.makeWritable("link") || lastError() != winerr::kAccessDenied) ::_exit(3);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "uid 1002 not taken";
    ASSERT_EQ(WEXITSTATUS(status), 0) << "1: not opened; 2: not made writable; 3: a link made writable";
    struct stat e {}, c {};
    ASSERT_EQ(::stat(eigen.c_str(), &e), 0);
    ASSERT_EQ(::stat(collega.c_str(), &c), 0);
    EXPECT_NE(e.st_mode & S_IWUSR, 0u);
    EXPECT_NE(c.st_mode & S_IWUSR, 0u);
    EXPECT_EQ(c.st_uid, 1002u);
    EXPECT_EQ(slurp(eigen), "van mij");
    EXPECT_EQ(slurp(collega), "van de collega");
    std::vector<std::string> namen;
    for (const auto& entry : fs::directory_iterator(t / "d")) namen.push_back(entry.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"collega", "eigen", "link"}));
}

// What is made in a folder held open never takes a name that stands, a link included (whatever it names), in a
// folder of one's own as in one the group may write into, where it is made under a hidden name first: none is
// left behind.
TEST(Folder, WhatIsMadeNeverTakesANameThatStands) {
    TempFolder t;
    for (const bool groep : {false, true}) {
        const std::string m = t / (groep ? "kantoor" : "eigen");
        SCOPED_TRACE(m);
        fs::create_directory(m);
        ASSERT_EQ(::chmod(m.c_str(), groep ? 0775 : 0755), 0);
        t.write((groep ? "kantoor" : "eigen") + std::string("/bestand"), "oud");
        fs::create_directory(m + "/map");
        fs::create_symlink(t / "buiten", m + "/link");  // dangling: what follows it would make t/buiten
        Folder f;
        ASSERT_TRUE(f.open(m));
        for (const char* naam : {"bestand", "map", "link"}) {
            SCOPED_TRACE(naam);
            EXPECT_FALSE(f.createFolder(naam));
            EXPECT_EQ(lastError(), winerr::kAlreadyExists);
            EXPECT_LT(f.openFile(naam, O_WRONLY | O_CREAT | O_EXCL), 0);
            EXPECT_EQ(lastError(), winerr::kFileExists);
        }
        // Without O_EXCL the file that stands is opened as it is, and a link is refused.
        EXPECT_LT(f.openFile("link", O_RDWR | O_CREAT), 0);
        EXPECT_EQ(lastError(), winerr::kAccessDenied);
        {
            FileHandle h(f.openFile("bestand", O_RDWR | O_CREAT));
            EXPECT_TRUE(h.isOpen());
        }
        EXPECT_EQ(slurp(m + "/bestand"), "oud");
        EXPECT_FALSE(fs::exists(fs::symlink_status(t / "buiten")));
        EXPECT_TRUE(f.createFolder("nieuw"));
        EXPECT_TRUE(FileHandle(f.openFile("nieuw.txt", O_WRONLY | O_CREAT)).isOpen());
        EXPECT_TRUE(FileHandle(f.openFile("nieuw.lck", O_WRONLY | O_CREAT | O_EXCL)).isOpen());
        EXPECT_TRUE(fs::is_directory(m + "/nieuw"));
        EXPECT_EQ(std::distance(fs::directory_iterator(m), fs::directory_iterator()), 6);
    }
}
