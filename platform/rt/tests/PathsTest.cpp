#include "platform/rt/Paths.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestFolder.h"
#include "platform/rt/WinError.h"

using namespace rt;
using namespace rt::paths;
using rt::testing::TempFolder;

TEST(Paths, LexicalHelpers) {
    struct Case {
        const char* path;
        const char* parent;
        const char* parentSep;
        const char* name;
        const char* ext;
    } cases[] = {
        {"/a/b.txt", "/a", "/a/", "b.txt", ".txt"},
        {"/b.txt", "/", "/", "b.txt", ".txt"},
        {"b.txt", "", "", "b.txt", ".txt"},
        {"/a.d/b", "/a.d", "/a.d/", "b", ""},
        {"/a/b.tar.gz", "/a", "/a/", "b.tar.gz", ".gz"},
        {"/a/.profile", "/a", "/a/", ".profile", ".profile"},
        {"/a/dir/", "/a/dir", "/a/dir/", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(parent(c.path), c.parent);
        EXPECT_EQ(parentWithSeparator(c.path), c.parentSep);
        EXPECT_EQ(fileName(c.path), c.name);
        EXPECT_EQ(extension(c.path), c.ext);
    }
    EXPECT_EQ(changeExtension("/a/b.txt", ".a21"), "/a/b.a21");
    EXPECT_EQ(changeExtension("/a.d/b", ".a21"), "/a.d/b.a21");
    EXPECT_EQ(changeExtension("/a/b.txt", ""), "/a/b");
    EXPECT_EQ(includeTrailingSeparator("/a"), "/a/");
    EXPECT_EQ(includeTrailingSeparator("/a/"), "/a/");
    EXPECT_EQ(includeTrailingSeparator(""), "");
    EXPECT_EQ(excludeTrailingSeparator("/a/"), "/a");
    EXPECT_EQ(excludeTrailingSeparator("/"), "/");
    EXPECT_EQ(join("/a", "b"), "/a/b");
    EXPECT_EQ(join("/a/", "b"), "/a/b");
    EXPECT_EQ(join("/a", "/c"), "/c");
    EXPECT_EQ(join("", "b"), "b");
}

TEST(Paths, NormalFormIsLexical) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"/a/./b//c", "/a/b/c"}, {"/a/b/../c", "/a/c"},  {"/../a", "/a"},        {"/a/b/", "/a/b/"},
        {"a/../../b", "../b"},   {"a/..", "."},          {"//a///b", "/a/b"},    {"/", "/"},
        {"/a/b/..", "/a"},       {"/r\xE9sum\xE9/./x", "/r\xE9sum\xE9/x"},
    };
    for (const auto& c : cases) EXPECT_EQ(normalize(c.in), c.out) << c.in;
}

TEST(Paths, AbsolutePathUsesTheCurrentFolder) {
    TempFolder t;
    const auto old = std::filesystem::current_path();
    std::filesystem::current_path(t.path());
    EXPECT_EQ(absolutePath("x/../y.txt"), t.path() + "/y.txt");
    EXPECT_EQ(absolutePath("/q/./r"), "/q/r");
    std::filesystem::current_path(old);
}

TEST(Paths, SameFolderThroughASymlinkButNotInAnotherCase) {
    TempFolder t;
    std::filesystem::create_directory(t / "Data");
    std::filesystem::create_directory_symlink(t / "Data", t / "link");
    EXPECT_TRUE(sameFolder(t / "Data", t / "link/"));
    EXPECT_TRUE(sameFolder(t / "Data/", t / "Data/sub/.."));
    EXPECT_FALSE(sameFolder(t / "Data", t / "data"));  // the file system tells them apart
    EXPECT_FALSE(sameFolder(t / "Data", t.path()));
}

TEST(Paths, DriveKinds) {
    TempFolder t;
    EXPECT_EQ(driveKind(t / "missing/folder"), DriveKind::NotReachable);
    EXPECT_EQ(lastError(), winerr::kPathNotFound);
    const DriveKind here = driveKind(t.path());
    EXPECT_TRUE(here == DriveKind::Fixed || here == DriveKind::Network);
    EXPECT_TRUE(isReachable(t.path()));
    EXPECT_TRUE(isReachable(t / "missing"));  // the mount is there even when the path is not
    EXPECT_TRUE(isNetworkFileSystem("nfs4"));
    EXPECT_TRUE(isNetworkFileSystem("cifs"));
    EXPECT_TRUE(isNetworkFileSystem("fuse.sshfs"));
    EXPECT_FALSE(isNetworkFileSystem("ext4"));
    EXPECT_FALSE(isNetworkFileSystem("fuse"));
}

TEST(Paths, FoldersThatCanBeEntered) {
    TempFolder t;
    EXPECT_TRUE(canEnterFolder(t.path()));
    EXPECT_TRUE(canEnterFolder("/"));
    EXPECT_FALSE(canEnterFolder(t / "missing"));
    EXPECT_EQ(lastError(), winerr::kFileNotFound);
    EXPECT_FALSE(canEnterFolder(""));
    EXPECT_FALSE(canEnterFolder("/proc/self/status"));  // a file
    EXPECT_EQ(lastError(), winerr::kPathNotFound);
}

namespace {
const char* kMountInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "23 22 0:5 / /proc rw,nosuid - proc proc rw\n"
    "24 22 0:6 / /sys rw - sysfs sysfs rw\n"
    "25 22 0:7 / /dev rw - devtmpfs udev rw\n"
    "26 25 0:8 / /dev/pts rw - devpts devpts rw\n"
    "27 22 0:9 / /run rw - tmpfs tmpfs rw\n"
    "28 24 0:10 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
    "29 22 8:2 / /home rw shared:2 - ext4 /dev/sda2 rw\n"
    "30 22 0:40 / /mnt/office\\040share rw - cifs //server/share rw\n"
    "31 27 8:17 / /run/media/anna/STICK rw - vfat /dev/sdb1 rw\n"
    "32 22 0:41 / /mnt/nfs rw - nfs4 server:/export rw\n"
    "33 22 0:42 / /tmp rw - tmpfs tmpfs rw\n"
    "34 22 0:43 / /dev/mqueue rw - mqueue mqueue rw\n"
    "35 29 0:44 / /home/anna/remote rw - fuse.sshfs anna@host: rw\n"
    "36 22 8:3 / /home rw shared:3 - ext4 /dev/sda3 rw\n"
    "garbage line\n";
}

TEST(Paths, MountInfoIsParsedWithEscapes) {
    const auto mounts = parseMountInfo(kMountInfo);
    ASSERT_EQ(mounts.size(), 15u);
    EXPECT_EQ(mounts[8].mountPoint, "/mnt/office share");
    EXPECT_EQ(mounts[8].fsType, "cifs");
    EXPECT_EQ(mounts[8].source, "//server/share");

    struct Case {
        const char* path;
        const char* mount;
    } cases[] = {
        {"/etc/passwd", "/"},
        {"/home/anna/x", "/home"},
        {"/homework", "/"},  // a prefix of the text, not of the path
        {"/home/anna/remote/a", "/home/anna/remote"},
        {"/mnt/office share/a21", "/mnt/office share"},
    };
    for (const auto& c : cases) {
        const MountEntry* m = mountOf(mounts, c.path);
        ASSERT_NE(m, nullptr) << c.path;
        EXPECT_EQ(m->mountPoint, c.mount) << c.path;
    }
    EXPECT_EQ(mountOf(mounts, "/home/x")->source, "/dev/sda3");  // the later mount hides the earlier
}

// The table kept between calls is the table the kernel gives now, call after call.
TEST(Paths, CurrentMountsMatchTheKernelsTable) {
    std::ifstream in("/proc/self/mountinfo");
    if (!in) GTEST_SKIP() << "no /proc";
    std::stringstream text;
    text << in.rdbuf();
    const auto vers = parseMountInfo(text.str());
    ASSERT_FALSE(vers.empty());
    for (int i = 0; i < 3; ++i) {
        const auto mounts = currentMounts();
        ASSERT_EQ(mounts.size(), vers.size());
        for (std::size_t k = 0; k < vers.size(); ++k) {
            EXPECT_EQ(mounts[k].mountPoint, vers[k].mountPoint);
            EXPECT_EQ(mounts[k].fsType, vers[k].fsType);
            EXPECT_EQ(mounts[k].source, vers[k].source);
        }
    }
}

TEST(Paths, BrowsableDrivesLeaveOutTheSystemsOwn) {
    const std::vector<AnsiString> expected = {
        "/", "/home", "/home/anna/remote", "/mnt/nfs", "/mnt/office share", "/run/media/anna/STICK", "/tmp",
    };
    EXPECT_EQ(browsableDrives(parseMountInfo(kMountInfo)), expected);
    // A mount point without a Windows-1252 name is left out.
    EXPECT_EQ(browsableDrives(parseMountInfo("1 0 8:1 / /mnt/\xE4\xB8\xAD rw - ext4 /dev/x rw\n")).size(), 0u);
    EXPECT_EQ(drives().front(), "/");
}

// A child made by fork shares the parent's open files: one that looks at the mount table first must not take
// the parent's news of a mount away, leaving it a stale table. Needs root for a mount namespace of its own,
// in which a process of the test mounts a folder, lets a child look, and looks again itself.
TEST(Paths, AChildThatLooksFirstLeavesTheParentAFreshMountTable) {
    if (::geteuid() != 0) GTEST_SKIP() << "a mount namespace of its own needs root";
    TempFolder t;
    std::filesystem::create_directory(t / "aangekoppeld");
    (void)currentMounts();  // the test program's own table, held open before the fork
    const pid_t ouder = ::fork();
    ASSERT_GE(ouder, 0);
    if (ouder == 0) {
        ::alarm(30);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(77);
        (void)currentMounts();
        if (::mount("vit-test", (t / "aangekoppeld").c_str(), "tmpfs", 0, "size=64k") != 0) ::_exit(78);
        const pid_t kind = ::fork();
        if (kind == 0) {
            (void)currentMounts();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        const auto mounts = currentMounts();
        const bool gezien = std::any_of(mounts.begin(), mounts.end(),
                                        [&](const MountEntry& m) { return m.mountPoint == t / "aangekoppeld"; });
        ::umount((t / "aangekoppeld").c_str());
        ::_exit(gezien ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(ouder, &status, 0), ouder);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77 || WEXITSTATUS(status) == 78) GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the parent's table lacks the new mount";
}

// A home whose name has no Windows-1252 form ("\xC5\x81ukasz" is a Polish first name with its L-stroke) is named
// "~" in the program's texts, so that everything below it can be named; every other path keeps its full name, and
// "~" always leads to the home at the system's boundary.
TEST(Paths, AHomeWithoutAWindows1252NameIsNamedFromTilde) {
    TempFolder t;
    const std::string lukasz = t / "\xC5\x81ukasz";
    std::filesystem::create_directories(lukasz + "/Documenten");
    rt::testing::EnvOverride home("HOME", lukasz + "/");
    struct Case {
        std::string system;  // UTF-8
        const char* program;
        bool ok;
    } const cases[] = {
        {lukasz, "~", true},
        {lukasz + "/", "~/", true},
        {lukasz + "/Documenten/Jansen.A21a", "~/Documenten/Jansen.A21a", true},
        {lukasz + "/r\xC3\xA9sum\xC3\xA9", "~/r\xE9sum\xE9", true},
        // A name that has no form even from there: as before, '?' and not ok.
        {lukasz + "/\xD0\x94", "", false},
        // Beside the home, not in it: its own name, as far as it has one.
        {lukasz + "x/a", "", false},
        {t / "anna/a", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        bool ok = !c.ok;
        const AnsiString program = fromSystem(c.system, &ok);
        EXPECT_EQ(program, *c.program ? AnsiString(c.program) : cp1252::fromUtf8(c.system));
        EXPECT_EQ(ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(toSystem(program), c.system);
        }
    }
    EXPECT_EQ(toSystem("~"), lukasz);
    EXPECT_EQ(toSystem("~x/a"), "~x/a");  // another user's home is no path here
    EXPECT_TRUE(isAbsolute("~/a"));
    EXPECT_FALSE(isAbsolute("~x"));
    EXPECT_EQ(absolutePath("~/a/./b/../c/"), "~/a/c/");
    EXPECT_EQ(normalize("~//a"), "~/a");
    EXPECT_EQ(normalize("~/"), "~/");
    EXPECT_EQ(join("/a", "~"), "/a/~");  // a file named "~" in a folder
    EXPECT_EQ(join("~", "Documenten"), "~/Documenten");
    EXPECT_TRUE(sameFolder("~/Documenten", "~/Documenten/../Documenten/"));

    // Reached through a link of a plain name, the home's real name is named from "~" as well.
    std::filesystem::create_directory_symlink(lukasz, t / "thuis");
    rt::testing::EnvOverride link("HOME", t / "thuis");
    EXPECT_EQ(fromSystem(lukasz + "/Documenten"), "~/Documenten");
    EXPECT_EQ(fromSystem(t / "thuis/Documenten"), t / "thuis/Documenten");
    EXPECT_EQ(toSystem("~/Documenten"), t / "thuis/Documenten");

    // A home the program can name keeps its full name below it.
    rt::testing::EnvOverride anna("HOME", t / "anna");
    EXPECT_EQ(fromSystem(t / "anna/Documenten"), t / "anna/Documenten");
    EXPECT_EQ(toSystem("~/Documenten"), t / "anna/Documenten");
}
