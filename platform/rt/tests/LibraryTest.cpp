/*
 * Checks loading a shared library at run time and locking a path against other holders. The first
 * two tests take a library through load, symbol lookup and unload, then give load paths that must
 * fail. The last two lock files and folders: one deletes a locked file and makes it again, the
 * other lets two lock objects compete for one folder.
 */
#include "platform/rt/Library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/rt/Folder.h"
#include "platform/rt/PathLock.h"
#include "platform/rt/WinError.h"
#include "platform/rt/tests/TestFolder.h"

namespace {

TEST(LibraryTest, ALibraryIsLoadedByItsPathAndBoundByName) {
    // The C library this test runs with, wherever the system keeps it.
    Dl_info info{};
    ASSERT_NE(::dladdr(reinterpret_cast<void*>(&std::strlen), &info), 0);
    ASSERT_NE(info.dli_fname, nullptr);
    rt::Library lib;
    ASSERT_TRUE(lib.load(info.dli_fname)) << lib.errorText();
    EXPECT_NE(lib.symbol("strlen"), nullptr);
    EXPECT_EQ(lib.symbol("GeenExportVanDezeNaam"), nullptr);
    EXPECT_TRUE(lib.unload());
    EXPECT_FALSE(lib.isLoaded());
    // The name was found before the unload, so a lookup must not answer from an earlier result.
    EXPECT_EQ(lib.symbol("strlen"), nullptr);
}

TEST(LibraryTest, WhatIsNoLibrary) {
    rt::testing::TempFolder dir;
    const std::string tekst = dir.write("QTR2002.dll", "MZ geen bibliotheek");
    struct Geval {
        // The last case has no slash: dlopen would search the system folders for such a name, but
        // load must refuse it.
        std::string pad;
    } const gevallen[] = {{tekst}, {dir / "ontbreekt.so"}, {"libm.so.6"}};
    for (const Geval& g : gevallen) {
        rt::Library lib;
        EXPECT_FALSE(lib.load(g.pad)) << g.pad;
        EXPECT_FALSE(lib.errorText().empty()) << g.pad;
        EXPECT_FALSE(lib.isLoaded()) << g.pad;
    }
}

TEST(PathLockTest, AFileMadeAgainIsNoLongerTheLockedOne) {
    rt::testing::TempFolder dir;
    const std::string pad = dir.write("lijst.inf", "x");
    rt::files::PathLock slot;
    ASSERT_TRUE(slot.lock(pad));
    EXPECT_TRUE(slot.stillNames(pad));
    std::filesystem::remove(pad);
    EXPECT_FALSE(slot.stillNames(pad));
    // The name exists again but belongs to a new file, so comparing paths alone would wrongly pass
    // here.
    dir.write("lijst.inf", "y");
    EXPECT_FALSE(slot.stillNames(pad));
    slot.release();
    EXPECT_FALSE(slot.isHeld());
    // A folder can be locked as well; a missing path cannot.
    EXPECT_TRUE(slot.lock(dir.path()));
    // The slot still holds the folder here; the failed lock must leave it holding nothing.
    EXPECT_FALSE(slot.lock(dir / "ontbreekt"));
    EXPECT_FALSE(slot.isHeld());
}

// A folder locked elsewhere for good: the lock is refused (33) after the wait given; a wait of 0 is one try.
TEST(PathLockTest, AShorterWaitRefusesAFolderLockedElsewhere) {
    rt::testing::TempFolder dir;
    rt::files::Folder map;
    ASSERT_TRUE(map.open(dir.path()));
    rt::files::PathLock elders;
    ASSERT_TRUE(elders.lock(map));
    // The limit outlasts this test's objects and is put back below. Only EXPECTs stand in between,
    // since a failing ASSERT would return early and skip that.
    rt::files::setPathLockLimitForTesting(std::chrono::milliseconds(20));
    EXPECT_EQ(rt::files::pathLockLimit(), std::chrono::milliseconds(20));
    for (const auto wacht : {std::chrono::milliseconds(0), std::chrono::milliseconds(5)}) {
        rt::files::PathLock slot;
        EXPECT_FALSE(slot.lock(map, wacht)) << wacht.count();
        EXPECT_EQ(rt::lastError(), rt::winerr::kLockViolation) << wacht.count();
        EXPECT_FALSE(slot.isHeld());
    }
    rt::files::setPathLockLimitForTesting(rt::files::kPathLockLimit);
    EXPECT_EQ(rt::files::pathLockLimit(), rt::files::kPathLockLimit);
    // Given up, it is taken at once.
    elders.release();
    rt::files::PathLock slot;
    EXPECT_TRUE(slot.lock(map, std::chrono::milliseconds(0)));
}

}  // namespace
