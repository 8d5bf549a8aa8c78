/*
 * Checks saving a file by replacing it as a whole, and the small helpers for file state, folder
 * names and reading. The saves are judged by what is left on disk: the bytes, the permission bits,
 * the links and the number of folder entries. Refused saves are judged by errno, translated to a
 * Windows error code.
 */
#include "platform/rt/LocalFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/rt/tests/TempFolder.h"

using namespace rt;
using rt::testing::readBytes;
using rt::testing::writeBytes;
namespace fs = std::filesystem;

TEST(LocalFile, AtomicSaveReplacesTheFileAndLeavesNoTemporaryFile) {
    rt::testing::TempFolder dir;
    const std::string path = dir.file("data.bin");
    // The length is given because a plain literal would end at the zero byte; all 3 bytes must
    // arrive.
    ASSERT_TRUE(detail::saveFileAtomically(path, std::string("a\0b", 3)));
    EXPECT_EQ(readBytes(path), std::string("a\0b", 3));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(detail::saveFileAtomically(path, "second"));
    EXPECT_EQ(readBytes(path), "second");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);  // bits kept
    // One entry means that only data.bin is left after two saves.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(LocalFile, AtomicSaveFollowsLinksAndRefusesWhatItMustNotReplace) {
    rt::testing::TempFolder dir;
    writeBytes(dir.file("target.ini"), "old");
    // The link's target is relative, so it counts from the link's own folder, not from the working
    // directory.
    fs::create_symlink("target.ini", dir.file("link.ini"));
    ASSERT_TRUE(detail::saveFileAtomically(dir.file("link.ini"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.ini")));
    EXPECT_EQ(readBytes(dir.file("target.ini")), "new");

    struct Case {
        std::string path;
        // 5 is access denied and 2 is file not found; a missing parent folder also gives 2.
        int windowsCode;
    } cases[] = {
        {dir.file("readonly.ini"), 5},
        {dir.file("folder"), 5},
        {dir.file("missing/x.ini"), 2},
        {"", 2},
    };
    writeBytes(dir.file("readonly.ini"), "keep");
    // On POSIX a rename over a file needs write access to the folder only, so the file's own
    // read-only bits must be checked for this save to fail.
    fs::permissions(dir.file("readonly.ini"), fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(dir.file("folder"));
    for (const auto& c : cases) {
        // Cleared so that a code left by the previous case cannot pass for this one.
        errno = 0;
        EXPECT_FALSE(detail::saveFileAtomically(c.path, "x")) << c.path;
        EXPECT_EQ(detail::windowsErrorCode(errno), c.windowsCode) << c.path;
    }
    EXPECT_EQ(readBytes(dir.file("readonly.ini")), "keep");
    EXPECT_TRUE(detail::statFile(dir.file("readonly.ini")).readOnly);
}

TEST(LocalFile, StampsAndFolders) {
    rt::testing::TempFolder dir;
    EXPECT_FALSE(detail::statFile(dir.file("none")).exists);
    writeBytes(dir.file("f"), "12345");
    const auto s = detail::statFile(dir.file("f"));
    EXPECT_TRUE(s.exists && s.regular && !s.readOnly);
    EXPECT_EQ(s.size, 5);
    EXPECT_FALSE(detail::statFile(dir.path()).regular);
    EXPECT_EQ(detail::folderOf("/a/b.ini"), "/a");
    // The root keeps its slash, while a bare name gives an empty folder.
    EXPECT_EQ(detail::folderOf("/b.ini"), "/");
    EXPECT_EQ(detail::folderOf("b.ini"), "");
    EXPECT_TRUE(detail::isFolder(dir.path()));
    EXPECT_FALSE(detail::isFolder(dir.file("f")));
    // Filled beforehand to show that a failed read empties the buffer.
    std::string bytes = "stale";
    EXPECT_FALSE(detail::readFileBytes(dir.path(), bytes));
    EXPECT_TRUE(bytes.empty());
}
