/*
 * Checks how the special folders, the temporary folder and the program's path are found: a VIT_
 * variable wins, then come the XDG variables and the desktop's user-dirs.dirs, then defaults below
 * HOME. Results are Windows-1252 text, so a path without such a form comes back empty, unless the
 * part that cannot be written is the home, which is then shortened to "~". The environment and the
 * current folder belong to the whole process, so the tests change them through EnvOverride objects
 * or put them back by hand.
 */
#include "platform/rt/SpecialFolders.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestFolder.h"
#include "platform/rt/Paths.h"

using namespace rt;
using namespace rt::folders;
using rt::testing::EnvOverride;
using rt::testing::TempFolder;

TEST(SpecialFolders, EnvironmentOverridesWin) {
    TempFolder t;
    struct Case {
        const char* variable;
        SpecialFolder folder;
    } cases[] = {
        {"VIT_DIR_DOCUMENTS", SpecialFolder::Documents},
        {"VIT_DIR_DESKTOP", SpecialFolder::Desktop},
        {"VIT_DIR_APPDATA", SpecialFolder::AppData},
        {"VIT_DIR_LOCAL_APPDATA", SpecialFolder::LocalAppData},
        {"VIT_DIR_COMMON_APPDATA", SpecialFolder::CommonAppData},
        {"VIT_WINDOWS_DIR", SpecialFolder::Windows},
    };
    for (const auto& c : cases) {
        const std::string value = t / c.variable;
        // The slash at the end is dropped from the result, and asking by the enum or by its
        // integer value gives the same folder.
        EnvOverride e(c.variable, value + "/");
        EXPECT_EQ(specialFolder(c.folder), value) << c.variable;
        EXPECT_EQ(specialFolder(static_cast<int>(c.folder)), value) << c.variable;
    }
    EnvOverride temp("VIT_DIR_TEMP", t.path());
    // The temporary folder works the other way round: it ends in a slash, which is added here
    // because t.path() has none.
    EXPECT_EQ(tempFolder(), t.path() + "/");
    EnvOverride program("VIT_PROGRAM_PATH", t / "zelwin");
    EXPECT_EQ(programPath(), t / "zelwin");
    EXPECT_EQ(programFileUtf8(), t / "zelwin");
    {
        // In a folder whose name has no Windows-1252 form ("\xCE\xA9" is "Ω"): no text, but a file name.
        EnvOverride omega("VIT_PROGRAM_PATH", t / "\xCE\xA9/zelwin");
        EXPECT_EQ(programPath(), "");
        EXPECT_EQ(programFileUtf8(), t / "\xCE\xA9/zelwin");
    }
    EnvOverride empty("VIT_DIR_DOCUMENTS", "");
    EXPECT_EQ(specialFolder(SpecialFolder::Documents), "");  // set but empty: not available
}

TEST(SpecialFolders, DefaultsFollowTheDesktopConventions) {
    TempFolder t;
    const std::string home = t / "home";
    EnvOverride h("HOME", home);
    // Unset for the test, so that the defaults below HOME are reached whatever the desktop running
    // the tests has set.
    EnvOverride a("XDG_CONFIG_HOME", std::nullopt), b("XDG_DATA_HOME", std::nullopt),
        c("XDG_CONFIG_DIRS", std::nullopt), d("TMPDIR", std::nullopt);
    const char* overrides[] = {"VIT_DIR_DOCUMENTS",      "VIT_DIR_DESKTOP", "VIT_DIR_APPDATA", "VIT_DIR_LOCAL_APPDATA",
                               "VIT_DIR_COMMON_APPDATA", "VIT_WINDOWS_DIR", "VIT_DIR_TEMP",    "VIT_PROGRAM_PATH"};
    // EnvOverride can be neither copied nor moved, so the vector holds pointers. It has to live to
    // the end of the test, since destroying an element puts the old variable back.
    std::vector<std::unique_ptr<EnvOverride>> cleared;
    for (const char* o : overrides) cleared.push_back(std::make_unique<EnvOverride>(o, std::nullopt));

    EXPECT_EQ(specialFolder(SpecialFolder::Documents), home + "/Documents");
    EXPECT_EQ(specialFolder(SpecialFolder::Desktop), home + "/Desktop");
    EXPECT_EQ(specialFolder(SpecialFolder::AppData), home + "/.config");
    EXPECT_EQ(specialFolder(SpecialFolder::LocalAppData), home + "/.local/share");
    EXPECT_EQ(specialFolder(SpecialFolder::CommonAppData), "/etc/xdg");
    EXPECT_EQ(windowsFolder(), "");
    // A number that stands for no folder gives an empty string, not an error.
    EXPECT_EQ(specialFolder(99), "");
    EXPECT_EQ(tempFolder(), "/tmp/");
    const AnsiString program = programPath();
    // Without the override the path is that of the running test program. The folder it was built
    // in differs by machine, so the part after the last slash is compared: rfind gives the slash,
    // and 1 steps past it.
    EXPECT_EQ(program.substr(program.rfind('/') + 1), "vitrt_tests");

    // The user's own folder names, as the desktop wrote them.
    std::filesystem::create_directories(home + "/.config");
    t.write("home/.config/user-dirs.dirs",
            "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Bureaublad\"\n"
            "XDG_DOCUMENTS_DIR=\"$HOME/Documenten\"\n");
    // The same question gave home + "/Documents" before the file was written, so an earlier answer
    // must not be kept for the rest of the run.
    EXPECT_EQ(specialFolder(SpecialFolder::Documents), home + "/Documenten");
    EXPECT_EQ(specialFolder(SpecialFolder::Desktop), home + "/Bureaublad");

    // These variables were already overridden above. The new objects remember that unset state and
    // are destroyed first, so the older ones restore the original values last.
    EnvOverride x("XDG_CONFIG_HOME", t / "cfg"), y("XDG_DATA_HOME", t / "data"), z("XDG_CONFIG_DIRS", "/opt/xdg:/etc/xdg"),
        tmp("TMPDIR", t / "tmp/");
    EXPECT_EQ(specialFolder(SpecialFolder::AppData), t / "cfg");
    EXPECT_EQ(specialFolder(SpecialFolder::LocalAppData), t / "data");
    // XDG_CONFIG_DIRS is a list divided by colons; its first entry is taken.
    EXPECT_EQ(specialFolder(SpecialFolder::CommonAppData), "/opt/xdg");
    EXPECT_EQ(specialFolder(SpecialFolder::Documents), home + "/Documents");  // no user-dirs.dirs in cfg
    // The value already ends in a slash, so no second one is added.
    EXPECT_EQ(tempFolder(), t / "tmp/");
}

TEST(SpecialFolders, UserDirsText) {
    const char* text =
        "  # comment\n"
        "XDG_DOCUMENTS_DIR=\"$HOME/Mijn documenten/\"\n"
        "XDG_DESKTOP_DIR=\"/srv/desk\"\n"
        "XDG_MUSIC_DIR=\"relative\"\n"
        "XDG_PICTURES_DIR=\"$HOMEx/p\"\n";
    // The home given as third argument takes the place of $HOME, the blank is kept and the slash
    // at the end goes: "$HOME/Mijn documenten/" becomes "/home/a/Mijn documenten".
    EXPECT_EQ(userDirFromText(text, "XDG_DOCUMENTS_DIR", "/home/a"), "/home/a/Mijn documenten");
    EXPECT_EQ(userDirFromText(text, "XDG_DESKTOP_DIR", "/home/a"), "/srv/desk");
    // A path that starts with neither "/" nor $HOME is not accepted.
    EXPECT_EQ(userDirFromText(text, "XDG_MUSIC_DIR", "/home/a"), "");
    // $HOMEx is a different name, not $HOME with an "x" behind it, so this must not turn into
    // "/home/ax/p".
    EXPECT_EQ(userDirFromText(text, "XDG_PICTURES_DIR", "/home/a"), "");
    EXPECT_EQ(userDirFromText(text, "XDG_VIDEOS_DIR", "/home/a"), "");
}

TEST(SpecialFolders, PathsWithoutAWindows1252FormAreUnavailable) {
    EnvOverride e("VIT_DIR_DOCUMENTS", "/home/a/\xE4\xB8\xAD");  // a CJK character
    EXPECT_EQ(specialFolder(SpecialFolder::Documents), "");
    EnvOverride f("VIT_DIR_DESKTOP", "/home/a/r\xC3\xA9sum\xC3\xA9");  // accented letters convert
    // Each accented letter shrinks from two UTF-8 bytes, C3 A9, to the single Windows-1252 byte
    // E9.
    EXPECT_EQ(specialFolder(SpecialFolder::Desktop), "/home/a/r\xE9sum\xE9");
}

// A Polish user's home ("\xC5\x81ukasz") on a Russian desktop, whose documents folder is "\xD0\x94\xD0\xBE..."
// ("Dokumenty" in Cyrillic): the folders in the home are named from its "~"; the documents folder has no form even
// so, and is unavailable rather than mangled. The current folder in the home is named the same way.
TEST(SpecialFolders, TheFoldersOfAHomeWithoutAWindows1252NameAreNamedFromTilde) {
    TempFolder t;
    const std::string home = t / "\xC5\x81ukasz";
    const std::string documenten = "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B";
    std::filesystem::create_directories(home + "/.config");
    std::filesystem::create_directories(home + "/Bureaublad");
    t.write("\xC5\x81ukasz/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/" + documenten +
                                                        "\"\nXDG_DESKTOP_DIR=\"$HOME/Bureaublad\"\n");
    EnvOverride h("HOME", home);
    EnvOverride a("XDG_CONFIG_HOME", std::nullopt), b("XDG_DATA_HOME", std::nullopt);
    std::vector<std::unique_ptr<EnvOverride>> cleared;
    for (const char* o : {"VIT_DIR_DOCUMENTS", "VIT_DIR_DESKTOP", "VIT_DIR_APPDATA", "VIT_DIR_LOCAL_APPDATA"})
        cleared.push_back(std::make_unique<EnvOverride>(o, std::nullopt));

    EXPECT_EQ(specialFolder(SpecialFolder::Documents), "");
    EXPECT_EQ(specialFolder(SpecialFolder::Desktop), "~/Bureaublad");
    EXPECT_EQ(specialFolder(SpecialFolder::AppData), "~/.config");
    EXPECT_EQ(specialFolder(SpecialFolder::LocalAppData), "~/.local/share");
    // Set by the desktop to the home's full name, the same.
    EnvOverride x("XDG_DATA_HOME", home + "/.local/share");
    // The path now comes whole from the variable instead of being built from HOME, so the home has
    // to be recognised at its beginning before it can be shortened.
    EXPECT_EQ(specialFolder(SpecialFolder::LocalAppData), "~/.local/share");

    // Kept to go back to at the end: the current folder is shared with the tests that run later,
    // and this one is removed with t. The checks in between are EXPECTs, so a failing one still
    // reaches the way back.
    const AnsiString before = currentFolder();
    ASSERT_TRUE(setCurrentFolder("~/Bureaublad"));
    EXPECT_EQ(currentFolder(), "~/Bureaublad");
    // A relative name is joined to the current folder in its "~" form, so the result stays
    // writable in Windows-1252.
    EXPECT_EQ(rt::paths::absolutePath("Jansen.A21a"), "~/Bureaublad/Jansen.A21a");
    ASSERT_TRUE(setCurrentFolder(before));
}
