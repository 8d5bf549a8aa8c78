#include "platform/rt/SharedFile.h"

#include <gtest/gtest.h>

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
