#include "platform/rt/Library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/rt/PathLock.h"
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
    EXPECT_EQ(lib.symbol("strlen"), nullptr);
}

TEST(LibraryTest, WhatIsNoLibrary) {
    rt::testing::TempFolder dir;
    const std::string tekst = dir.write("QTR2002.dll", "MZ geen bibliotheek");
    struct Geval {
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
    dir.write("lijst.inf", "y");
    EXPECT_FALSE(slot.stillNames(pad));
    slot.release();
    EXPECT_FALSE(slot.isHeld());
    // A folder can be locked as well; a missing path cannot.
    EXPECT_TRUE(slot.lock(dir.path()));
    EXPECT_FALSE(slot.lock(dir / "ontbreekt"));
    EXPECT_FALSE(slot.isHeld());
}

}  // namespace
