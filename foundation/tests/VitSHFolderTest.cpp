/*
 * Exercises the lookup of special folders, the comparison and display of paths, drive checks and
 * the validation of storage areas. The tests work on real folders and symlinks made below the
 * fixture's root, and pad() gives the expected path text below that same root. Environment
 * variables, the registered main window and MapWeergaveModus are shared by the whole process, so a
 * test that depends on one sets it itself or relies on the state the fixture gives it.
 */
#include "foundation/VitSHFolder.h"

#include "Omgeving.h"
#include "foundation/Hooks.h"

namespace {

namespace fs = omgeving::fs;
struct Mappen : omgeving::Omgeving {};

TEST_F(Mappen, SpecialFolders) {
    EXPECT_EQ(GeefSpecialeMap(5), pad("docs"));
    EXPECT_EQ(GetMyDocumentsDir(), pad("docs"));
    EXPECT_EQ(GetDesktopDir(), pad("desktop"));
    EXPECT_EQ(GetWindowsDir(), pad("windows"));
    // An unknown folder number gives an empty text, not an exception.
    EXPECT_EQ(GeefSpecialeMap(99), "");
    ::setenv("VIT_DIR_DESKTOP", "", 1);
    ::setenv("VIT_WINDOWS_DIR", "", 1);
    EXPECT_EQ(GetDesktopDir(), "");  // no fallback folder: absent stays absent
    EXPECT_EQ(GetWindowsDir(), "");
    EXPECT_FALSE(GetTempDir().empty());
    EXPECT_NE(GetTempDir().back(), '/');
    EXPECT_FALSE(GetHuidigeMap().empty());
}

// The lookup goes through a hook of the main window. Without a registered window it throws; with
// one it returns what the hook answers.
TEST_F(Mappen, SendReportFolderNeedsTheMainWindow) {
    try {
        GetVerzendVerslagDir();
        FAIL();
    } catch (const rt::Exception& e) {
        EXPECT_EQ(e.message(), "GetVerzendVerslagDir: VitHoofdform is NIL");
    }
    HoofdvensterHooks h;
    // The stub echoes the key it is asked for, so the expected result also proves which key was
    // used.
    h.LeesDirectory = [](const AnsiString&, const AnsiString& sleutel, const AnsiString&) { return sleutel + "/"; };
    RegistreerHoofdvenster(h);
    EXPECT_EQ(GetVerzendVerslagDir(), "Dir_Verzendverslag/");
    // The registration outlives the local h, so it is withdrawn here; a test that expects no main
    // window would otherwise find one.
    VerwijderHoofdvenster();
}

TEST_F(Mappen, SameFolder) {
    fs::create_directories(root / "a" / "b");
    // With l linking to a, the texts a/b and l/b name one folder, which a plain text comparison
    // would miss.
    fs::create_directory_symlink(root / "a", root / "l");
    struct Case {
        AnsiString a, b;
        bool zelfde;
    } cases[] = {
        {pad("a/b"), pad("l/b/"), true},
        {pad("a/b"), pad("a/./b"), true},
        {pad("a/b"), pad("A/b"), false},
        {"", "", false},
        {pad("a"), "", false},
        {pad("a/b"), pad("a"), false},
    };
    // Links, "." and a trailing slash make no difference, but letter case does. Two empty paths
    // are not the same folder, so "no folder" never matches.
    for (const auto& c : cases) EXPECT_EQ(ZelfdePad(c.a, c.b), c.zelfde) << c.a << " " << c.b;
    EXPECT_TRUE(ZelfdeMap(pad("a/b"), pad("l/b")));
}

TEST_F(Mappen, PathForms) {
    // The outer spaces go, "." disappears and "b/.." cancels out, so a/./b/../c becomes a/c. The
    // folders need not exist for this.
    EXPECT_EQ(NaarUNCPad("  " + pad("a/./b/../c") + " "), pad("a/c"));
    EXPECT_EQ(NaarUNCPad(""), "");
    EXPECT_EQ(NaarUNCPad("/a?b"), "/a?b");
    EXPECT_EQ(UNCPadZonderSlash(pad("x/")), pad("x"));
    EXPECT_EQ(UNCNaarDriveLetter(pad("x")), pad("x"));
    // A folder that does not exist is shown as given.
    MapWeergaveModus = 2;
    EXPECT_EQ(DisplayPath(pad("weg/./x")), pad("weg/./x"));
    fs::create_directories(root / "er");
    // In mode 2 an existing folder is shown tidied, with its trailing slash kept; mode 1 below
    // leaves the text as given.
    EXPECT_EQ(DisplayPath(pad("er/./")), pad("er/"));
    MapWeergaveModus = 1;
    EXPECT_EQ(DisplayPath(pad("er/./")), pad("er/./"));
}

TEST_F(Mappen, Drives) {
    // Text that is not an absolute path gives 1: empty, relative or a single letter.
    EXPECT_EQ(GetDriveSoort(""), 1);
    EXPECT_EQ(GetDriveSoort("relatief/pad"), 1);
    EXPECT_EQ(GetDriveSoort("C"), 1);
    const Int32 soort = GetDriveSoort(pad("docs"));
    // Either value is right, as it depends on the mount that holds the test folder on this
    // machine.
    EXPECT_TRUE(soort == 3 || soort == 4) << soort;
    // A folder still to be made lies on the mount of its parent.
    EXPECT_EQ(GetDriveSoort(pad("nog/niet/gemaakt")), soort);
    EXPECT_TRUE(IsStationBereikbaar(pad("nog/niet")));
    EXPECT_FALSE(IsStationBereikbaar("x"));
    EXPECT_FALSE(LogischeStations().empty());
}

TEST_F(Mappen, PrivateStorageAreas) {
    fs::create_directories(root / "docs" / "aangiften");
    fs::create_directories(root / "docsextra");
    fs::create_directory_symlink(root / "docs", root / "mijn");
    EXPECT_TRUE(IsPriveOpslaggebied(pad("docs/aangiften")));
    EXPECT_TRUE(IsPriveOpslaggebied(pad("mijn/aangiften")));
    EXPECT_TRUE(IsPriveOpslaggebied(pad("desktop")));
    // The name docsextra begins with the letters of docs but is a sibling, so the test must
    // compare whole path parts and not a text prefix.
    EXPECT_FALSE(IsPriveOpslaggebied(pad("docsextra")));
    EXPECT_FALSE(IsPriveOpslaggebied(pad("common")));
    EXPECT_FALSE(IsPriveOpslaggebied(""));
    fs::create_directories(root / "bin");
    EXPECT_FALSE(ProgrammaOpBureaublad());
    omgeving::Omgeving::zet("VIT_PROGRAM_PATH", root / "desktop" / "zelwin");
    EXPECT_TRUE(ProgrammaOpBureaublad());
}

TEST_F(Mappen, StorageAreaTests) {
    AnsiString melding;
    struct Case {
        AnsiString map;
        bool bestaan;
        bool ok;
        AnsiString melding;
    } cases[] = {
        {"", false, false, "Het opslaggebied is niet opgegeven"},
        {"/a|b", false, false, "Het opslaggebied (/a|b) is ongeldig"},
        {"relatief", false, false, "Station relatief kon niet worden benaderd: "},
        {pad("weg"), true, false, "Het opslaggebied (" + pad("weg") + ") bestaat niet"},
    };
    // melding is reused for all cases, so each failing call has to set its own text; a leftover
    // from the previous case would fail the comparison.
    for (const auto& c : cases) {
        EXPECT_EQ(OKdir(c.map, melding, c.bestaan, false), c.ok) << c.map;
        EXPECT_EQ(melding, c.melding);
    }
    // Neither existence nor writing asked: a missing folder is made.
    EXPECT_TRUE(OKdir(pad("nieuw/diep"), melding, false, false));
    EXPECT_TRUE(fs::is_directory(root / "nieuw" / "diep"));
    EXPECT_TRUE(OKdir(pad("nieuw2"), melding, false, true));
    EXPECT_TRUE(fs::is_directory(root / "nieuw2"));

    // The order matters: the first call must refuse the missing folder without making it, and the
    // second, with true, makes it.
    EXPECT_FALSE(IsGeldigOpslaggebied(pad("schrijf"), false));
    EXPECT_TRUE(IsGeldigOpslaggebied(pad("schrijf"), true));
    EXPECT_TRUE(fs::is_directory(root / "schrijf"));
    EXPECT_TRUE(fs::is_empty(root / "schrijf"));  // the test file is gone again
    EXPECT_EQ(OpslaggebiedMetSlash(pad("schrijf")), pad("schrijf") + "/");
    EXPECT_EQ(OpslaggebiedMetSlash(pad("weg")), "");
}

// A folder cannot be made below a regular file, which gives a dependable failure. An empty path
// fails too, but leaves the message untouched.
TEST_F(Mappen, EnsureDirBelowAFile) {
    schrijf(root / "bestand", "x");
    AnsiString melding = "onaangeroerd";
    EXPECT_FALSE(EnsureDir("", melding));
    EXPECT_EQ(melding, "onaangeroerd");
    EXPECT_FALSE(EnsureDir(pad("bestand/map"), melding));
    // rfind from position 0 tests that the message starts with this text. The reason that follows
    // comes in varying words, so only its presence is checked, by length.
    EXPECT_EQ(melding.rfind("Kon opslaggebied niet maken:\r\n" + pad("bestand/map") + "\r\n", 0), 0u);
    EXPECT_GT(melding.size(), ("Kon opslaggebied niet maken:\r\n" + pad("bestand/map") + "\r\n").size());
    EXPECT_FALSE(IsSchrijfbareMap(pad("bestand/map")));
}

}  // namespace
