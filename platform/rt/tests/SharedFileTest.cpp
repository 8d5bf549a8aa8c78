#include "platform/rt/SharedFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/rt/WinError.h"
#include "platform/rt/tests/TestFolder.h"

namespace {

using rt::files::SharedFile;
using Access = SharedFile::Access;
using LockKind = SharedFile::LockKind;

TEST(SharedFileTest, OpenFailuresGiveTheSystemNumbers) {
    rt::testing::TempFolder dir;
    std::filesystem::create_directory(dir / "map");
    struct Geval {
        std::string pad;
        int code;
    } const gevallen[] = {
        {dir / "ontbreekt.dat", rt::winerr::kFileNotFound},
        {dir / "geenmap/ontbreekt.dat", rt::winerr::kPathNotFound},
        {dir / "map", rt::winerr::kAccessDenied},  // a folder is not a file
    };
    for (const Geval& g : gevallen) {
        SharedFile f;
        EXPECT_FALSE(f.open(g.pad, Access::ReadWrite)) << g.pad;
        EXPECT_EQ(rt::lastError(), g.code) << g.pad;
        EXPECT_FALSE(f.isOpen());
    }
}

// A lock or list of a share that is a link, or a pipe, is refused without blocking and without touching what
// the link names; a dangling link does not make the file it names.
TEST(SharedFileTest, LinksAndPipesAreRefused) {
    rt::testing::TempFolder dir;
    const std::string doel = dir.write("Doc", "van een ander");
    std::filesystem::create_symlink(doel, dir / "Waiting.inf");
    std::filesystem::create_symlink(dir / "Nieuw", dir / "Los.inf");
    ASSERT_EQ(::mkfifo((dir / "Pijp.inf").c_str(), 0666), 0);
    for (const char* naam : {"Waiting.inf", "Los.inf", "Pijp.inf"}) {
        SharedFile f;
        EXPECT_FALSE(f.openOrCreate(dir / naam)) << naam;
        EXPECT_EQ(rt::lastError(), rt::winerr::kAccessDenied) << naam;
        EXPECT_FALSE(f.open(dir / naam, Access::Read)) << naam;
        EXPECT_FALSE(f.open(dir / naam, Access::ReadWrite)) << naam;
    }
    EXPECT_EQ(rt::testing::slurp(doel), "van een ander");
    EXPECT_FALSE(std::filesystem::exists(dir / "Nieuw"));
}

TEST(SharedFileTest, AReadOnlyFileIsOpenedForReadingOnly) {
    rt::testing::TempFolder dir;
    const std::string pad = dir.write("alleenlezen.dat", "abc");
    std::filesystem::permissions(pad, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    SharedFile f;
    // Refused for writing also to root, whom the system would let through.
    EXPECT_FALSE(f.open(pad, Access::ReadWrite));
    EXPECT_EQ(rt::lastError(), rt::winerr::kAccessDenied);
    EXPECT_TRUE(f.open(pad, Access::Read));
    char buf[3];
    ASSERT_TRUE(f.readAt(0, buf, 3));
    EXPECT_EQ(std::string(buf, 3), "abc");
}

TEST(SharedFileTest, RecordsAreReadAndWrittenWholeAtTheirPosition) {
    rt::testing::TempFolder dir;
    SharedFile f;
    ASSERT_TRUE(f.openOrCreate(dir / "r.dat"));
    EXPECT_EQ(f.size(), 0);
    ASSERT_TRUE(f.writeAt(4, "wxyz", 4));  // a hole of four zero bytes before it
    EXPECT_EQ(f.size(), 8);
    char buf[8] = {};
    ASSERT_TRUE(f.readAt(0, buf, 8));
    EXPECT_EQ(std::string(buf, 8), std::string("\0\0\0\0wxyz", 8));
    // Two bytes are there of the four asked: a read past the end.
    EXPECT_FALSE(f.readAt(6, buf, 4));
    EXPECT_EQ(rt::lastError(), 38);
    ASSERT_TRUE(f.truncate(2));
    EXPECT_EQ(f.size(), 2);
    // Opening again keeps what another program made in the meantime.
    SharedFile g;
    ASSERT_TRUE(g.openOrCreate(dir / "r.dat"));
    EXPECT_EQ(g.size(), 2);
}

// The holes of a sparse file are passed over: from the start of a file of 64 MiB whose last 4 bytes alone were
// written, the data lies in its last block (at most 4 KiB before the end, at the latest the last 4 bytes); from
// within the data, the position itself; past the last data, the size. A file without holes has data everywhere.
TEST(SharedFileTest, DataIsFoundPastTheHolesOfASparseFile) {
    rt::testing::TempFolder dir;
    constexpr int64_t grootte = int64_t{64} << 20;
    {
        SharedFile f;
        ASSERT_TRUE(f.openOrCreate(dir / "los.dat"));
        ASSERT_TRUE(f.truncate(grootte));
        ASSERT_TRUE(f.writeAt(grootte - 4, "\x09\x00\x00\x00", 4));
    }
    SharedFile f;
    ASSERT_TRUE(f.open(dir / "los.dat", Access::Read));
    const int64_t data = f.dataFrom(0);
    // A file system that knows no holes gives the position itself.
    if (data != 0) {
        EXPECT_GE(data, grootte - 4096);
        EXPECT_LE(data, grootte - 4);
    }
    EXPECT_EQ(f.dataFrom(grootte - 2), grootte - 2);
    EXPECT_EQ(f.dataFrom(grootte), grootte);
    SharedFile vol;
    ASSERT_TRUE(vol.openOrCreate(dir / "vol.dat"));
    ASSERT_TRUE(vol.writeAt(0, "12345678", 8));
    EXPECT_EQ(vol.dataFrom(3), 3);
    EXPECT_EQ(vol.dataFrom(8), 8);
    SharedFile dicht;
    EXPECT_EQ(dicht.dataFrom(0), -1);
    EXPECT_EQ(rt::lastError(), rt::winerr::kInvalidHandle);
}

TEST(SharedFileTest, TwoOpensOfOneFileMeetAtTheLock) {
    rt::testing::TempFolder dir;
    const std::string pad = dir.write("guard", "");
    SharedFile a, b;
    ASSERT_TRUE(a.open(pad, Access::Read));
    ASSERT_TRUE(b.open(pad, Access::Read));
    // Shared beside shared is fine; exclusive beside shared is refused without waiting.
    ASSERT_TRUE(a.tryLock(LockKind::Shared));
    EXPECT_TRUE(b.tryLock(LockKind::Shared));
    ASSERT_TRUE(b.unlock());
    ASSERT_TRUE(a.unlock());
    ASSERT_TRUE(a.tryLock(LockKind::Exclusive));
    EXPECT_FALSE(b.tryLock(LockKind::Shared));
    EXPECT_EQ(rt::lastError(), rt::winerr::kAccessDenied);
    EXPECT_FALSE(b.tryLock(LockKind::Exclusive));
    // Closing gives the lock up.
    ASSERT_TRUE(a.close());
    EXPECT_TRUE(b.tryLock(LockKind::Exclusive));
}

}  // namespace
