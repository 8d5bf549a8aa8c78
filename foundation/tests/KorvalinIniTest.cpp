/*
 * Exercises settings that are spread over several ini files, using real files in a test folder. A
 * read goes through the per-user file, the all-users file and the Windows file in turn, and ends
 * at the caller's default; a write goes to the per-user file only. Which folder holds the per-user
 * file depends on a CSIDL number, which can come from a network file that is itself found through
 * pointers in the other ini files. The found network file is remembered between calls, so tests
 * that change the set-up midway call VergeetNetwerkIni first.
 */
#include "foundation/KorvalinIni.h"

#include "Omgeving.h"
#include "foundation/Hooks.h"
#include "platform/rt/Files.h"

namespace {

using omgeving::fs::path;
struct Instellingen : omgeving::Omgeving {};

TEST_F(Instellingen, FoldersFollowTheLocalApplicationData) {
    // 28 is the number used when no network file says otherwise; it stands for the local
    // application data folder.
    EXPECT_EQ(HuidigeCSIDL(), 28);
    EXPECT_EQ(GetKorvalinDataDir(), pad("local") + "/Korvalin/");
    EXPECT_EQ(GetInstellingenDir(), pad("local") + "/Korvalin/Instellingen/");
    EXPECT_EQ(GetHelpDir(), pad("local") + "/Korvalin/Help/");
    EXPECT_EQ(GetLokaalIniNaam(), pad(lokaal()));
    EXPECT_EQ(GetAdminIniNaam(), pad(admin()));
    EXPECT_EQ(GetProgrammaIniNaam(), pad("bin/zelwin.ini"));
    EXPECT_EQ(GetKorvalinNetwerkIniNaam(), "");
    // Constructing the object creates the settings folder, which later writes rely on.
    TKorvalinINI ini;
    EXPECT_TRUE(omgeving::fs::is_directory(root / "local" / "Korvalin" / "Instellingen"));
}

// Each key is missing, or empty, one step further down the chain. B is present but empty in the
// local file, and an empty value counts as absent, so the all-users value comes through.
TEST_F(Instellingen, ReadPrecedence) {
    schrijf(lokaal(), "[S]\r\nA=lokaal\r\nB=\r\n");
    schrijf(admin(), "[S]\r\nA=admin\r\nB=admin-b\r\nC=admin-c\r\n");
    schrijf(windows(), "[S]\r\nA=win\r\nC=win-c\r\nD=win-d\r\n");
    TKorvalinINI ini;
    struct Case {
        const char* key;
        const char* expected;
    } cases[] = {{"A", "lokaal"}, {"B", "admin-b"}, {"C", "admin-c"}, {"D", "win-d"}, {"E", "standaard"}};
    for (const auto& c : cases) EXPECT_EQ(ini.readString("S", c.key, "standaard"), c.expected) << c.key;
    EXPECT_EQ(ini.readInteger("S", "E", 7), 7);
}

TEST_F(Instellingen, WindowsFileWithoutSectionIsIgnored) {
    schrijf(windows(), "; alleen commentaar\r\nA=los\r\n");
    TKorvalinINI ini;
    // A file without a section header is treated as not there, even though it has a key line.
    EXPECT_EQ(ini.WindowsIni(), nullptr);
    AnsiString w, a;
    bool inGebruik = true;
    // The last argument asks for an explanation when a file is not in use; with false the two
    // texts stay empty.
    ini.GetIniLocaties(w, a, inGebruik, true);
    EXPECT_FALSE(inGebruik);
    EXPECT_EQ(w, "Geen gegevens bekend over Korvalin.Ini zonder pad (dus in de Windows-map)");
    EXPECT_EQ(a, pad(admin()) + " bestaat niet");
    ini.GetIniLocaties(w, a, inGebruik, false);
    EXPECT_EQ(w, "");
    EXPECT_EQ(a, "");

    schrijf(windows(), "[S]\r\nA=win\r\n");
    TKorvalinINI met;
    met.GetIniLocaties(w, a, inGebruik, false);
    EXPECT_TRUE(inGebruik);
    // For a file that is in use the text is its path, also without asking for explanations.
    EXPECT_EQ(w, pad(windows()));
}

// A value equal to the all-users value is not stored twice: the local key is removed, and the
// all-users value shows through again. The comparison ignores case, so writing WAARDE reads back
// as Waarde.
TEST_F(Instellingen, WriteRuleDropsTheAllUsersValue) {
    schrijf(admin(), "[S]\r\nA=Waarde\r\n");
    TKorvalinINI ini;
    EXPECT_TRUE(ini.writeString("S", "A", "eigen"));
    EXPECT_EQ(ini.readString("S", "A", ""), "eigen");
    EXPECT_TRUE(ini.writeString("S", "A", "WAARDE"));
    EXPECT_EQ(lees(lokaal()).find("A="), std::string::npos);
    EXPECT_EQ(ini.readString("S", "A", ""), "Waarde");
    EXPECT_TRUE(ini.writeBool("S", "B", true));
    EXPECT_NE(lees(lokaal()).find("B=1"), std::string::npos);
    // The all-users file keeps its exact bytes, because ordinary writes never touch it.
    EXPECT_EQ(lees(admin()), "[S]\r\nA=Waarde\r\n");
}

TEST_F(Instellingen, WithoutAllUsersFileEveryWriteGoesLocal) {
    TKorvalinINI ini;
    EXPECT_EQ(ini.AdminIni(), nullptr);
    EXPECT_TRUE(ini.writeString("S", "A", "x"));
    // The qualified call goes past the lookup chain and reads the local file alone, which proves
    // where the value went.
    EXPECT_EQ(ini.rt::IniFile::readString("S", "A", ""), "x");
}

TEST_F(Instellingen, UnwritableLocalFileReportsTheWrite) {
    schrijf(lokaal(), "[S]\r\nA=oud\r\n");
    rt::files::setReadOnly(pad(lokaal()), true);
    TKorvalinINI ini;
    EXPECT_FALSE(ini.writeString("S", "A", "nieuw"));
    ASSERT_EQ(getoond.size(), 1u);
    // A position of 0 means the message starts with this text; the rest is not compared here.
    EXPECT_EQ(getoond[0].rfind("voVoz32 - WriteString()\r\nKon \"nieuw\" niet schrijven naar instellingenbestand:\r\n", 0), 0u);
    EXPECT_EQ(ini.readString("S", "A", ""), "oud");
}

// Sections and keys of both files are joined without regard to case and sorted. For a name in
// both, the local spelling is kept: alpha and not Alpha, x and not X. What was in the list before,
// here "oud", is cleared.
TEST_F(Instellingen, SectionListsAreMerged) {
    schrijf(lokaal(), "[Beta]\r\nk=1\r\n[alpha]\r\nx=1\r\n");
    schrijf(admin(), "[Alpha]\r\ny=1\r\nX=2\r\n[Gamma]\r\nz=1\r\n");
    TKorvalinINI ini;
    rt::StringList l;
    l.add("oud");
    ini.readSections(l);
    ASSERT_EQ(l.count(), 3);
    EXPECT_EQ(l[0], "alpha");
    EXPECT_EQ(l[1], "Beta");
    EXPECT_EQ(l[2], "Gamma");
    ini.readSection("alpha", l);
    ASSERT_EQ(l.count(), 2);
    EXPECT_EQ(l[0], "x");
    EXPECT_EQ(l[1], "y");
}

TEST_F(Instellingen, Directories) {
    omgeving::fs::create_directories(root / "gedeeld" / "aangiften");
    // The local folder does not exist, so ReadDirectory passes over it and takes the existing
    // all-users folder. The result ends in a slash, although the file has none.
    schrijf(lokaal(), "[D]\r\nMap=" + (root / "weg").string() + "\r\nLeeg=\r\n");
    schrijf(admin(), "[D]\r\nMap=" + (root / "gedeeld" / "aangiften").string() + "\r\n");
    TKorvalinINI ini;
    EXPECT_EQ(ini.ReadDirectory("D", "Map"), pad("gedeeld/aangiften") + "/");
    EXPECT_EQ(ini.ReadDirectory("D", "Leeg"), "");

    // The same folder through a symbolic link counts as the same: the local key goes.
    omgeving::fs::create_directory_symlink(root / "gedeeld", root / "link");
    ini.WriteDirectory("D", "Map", pad("link/aangiften/"));
    EXPECT_EQ(lees(lokaal()).find("Map="), std::string::npos);
    omgeving::fs::create_directories(root / "eigen");
    // The path is stored in its shortest form, without the detour through the parent and without a
    // closing slash.
    ini.WriteDirectory("D", "Map", pad("eigen/../eigen"));
    EXPECT_NE(lees(lokaal()).find("Map=" + (root / "eigen").string() + "\r\n"), std::string::npos);
    // An empty name removes the local key instead of storing an empty value.
    ini.WriteDirectory("D", "Map", "");
    EXPECT_EQ(lees(lokaal()).find("Map="), std::string::npos);
}

// The local file edited with a Linux editor, saved as UTF-8 with a byte-order mark: the program's own section
// comes first and keeps its keys, and its folder of this year's returns, on the office share under a name with
// an accent ("Müller"), is that folder, not the default.
TEST_F(Instellingen, AUtf8FileWithAMarkKeepsItsFirstSectionAndItsFolderWithAnAccent) {
    // The accent is two bytes here, C3 BC, since the file system and the ini file both use UTF-8.
    const path Kantoor = root / "kantoor" / "M\xC3\xBCller";
    omgeving::fs::create_directories(Kantoor);
    schrijf(lokaal(), "\xEF\xBB\xBF[ZelWin2021Classic]\r\nDir_DitJaar=" + Kantoor.string() + "\r\nStartQTR=0\r\n");
    TKorvalinINI ini;
    EXPECT_EQ(ini.ReadDirectory("ZelWin2021Classic", "Dir_DitJaar"), pad("kantoor/M\xC3\xBCller") + "/");
    // The default differs from the stored value, so a lost first section would show up as "1".
    EXPECT_EQ(ini.readString("ZelWin2021Classic", "StartQTR", "1"), "0");
    // Inside the program the same letter is the single byte FC of code page 1252.
    EXPECT_EQ(pad("kantoor/M\xC3\xBCller"), pad("kantoor") + "/M\xFCller");
}

TEST_F(Instellingen, NetworkFileChoosesTheDataFolder) {
    // The number from the network file selects the base folder. 35 is not used as such: it is
    // replaced by 28, so its data folder is the local one.
    struct Case {
        int csidl;
        const char* base;
    } cases[] = {{35, "local"}, {26, "roaming"}, {5, "docs"}, {28, "local"}};
    for (const auto& c : cases) {
        // Without this the name found in the previous round would still be in use, and the lookup
        // would not run again.
        VergeetNetwerkIni();
        schrijf(root / "net" / "Netwerk.ini", "[Algemeen]\r\nCSIDL=" + std::to_string(c.csidl) + "\r\n");
        schrijf(root / "bin" / "zelwin.ini", "[Algemeen]\r\nKorvalinNetwerk.ini=" + (root / "net" / "Netwerk.ini").string() + "\r\n");
        EXPECT_EQ(GetKorvalinNetwerkIniNaam(), pad("net/Netwerk.ini"));
        EXPECT_EQ(HuidigeCSIDL(), c.csidl == 35 ? 28 : c.csidl);
        EXPECT_EQ(GetKorvalinDataDir(), pad(c.base) + "/Korvalin/") << c.csidl;
    }
    // Found through the program's own file, the pointer is written back where folders exist.
    omgeving::fs::create_directories(admin().parent_path());
    VergeetNetwerkIni();
    GetKorvalinNetwerkIniNaam();
    EXPECT_NE(lees(admin()).find("KorvalinNetwerk.ini=" + (root / "net" / "Netwerk.ini").string()), std::string::npos);
}

TEST_F(Instellingen, PointerToAMissingNetworkFile) {
    schrijf(lokaal(), "[Algemeen]\r\nKorvalinNetwerk.ini=" + (root / "nergens" / "Net.ini").string() + "\r\n");
    // The name is returned although the file is missing, but the folder number stays at its
    // default and the pointer is not copied to the program's own file.
    EXPECT_EQ(GetKorvalinNetwerkIniNaam(), pad("nergens/Net.ini"));
    EXPECT_EQ(HuidigeCSIDL(), 28);
    EXPECT_FALSE(omgeving::fs::exists(root / "bin" / "zelwin.ini"));
}

// The copy beside the program lets a later lookup succeed from there as well.
TEST_F(Instellingen, PointerInTheAllUsersFileIsWrittenToTheProgramFile) {
    schrijf(root / "net" / "N.ini", "[Algemeen]\r\nCSIDL=26\r\n");
    schrijf(admin(), "[Algemeen]\r\nKorvalinNetwerk.ini=" + (root / "net" / "N.ini").string() + "\r\n");
    EXPECT_EQ(GetKorvalinNetwerkIniNaam(), pad("net/N.ini"));
    EXPECT_EQ(HuidigeCSIDL(), 26);
    EXPECT_NE(lees(root / "bin" / "zelwin.ini").find("KorvalinNetwerk.ini="), std::string::npos);
}

// The longest route: the all-users file names the other program under Programma_naam, the ini file
// next to that program holds the pointer, and the pointer leads to the network file.
TEST_F(Instellingen, PointerThroughTheSiblingProgram) {
    schrijf(root / "net" / "N.ini", "[Algemeen]\r\n");
    schrijf(root / "ander" / "rukwin", "x");
    schrijf(root / "ander" / "rukwin.ini", "[Algemeen]\r\nKorvalinNetwerk.ini=" + (root / "net" / "N.ini").string() + "\r\n");
    schrijf(admin(), "[RukWin]\r\nProgramma_naam=" + (root / "ander" / "rukwin").string() + "\r\nVersie=1\r\n");
    EXPECT_EQ(GetKorvalinNetwerkIniNaam(), pad("net/N.ini"));
}

TEST_F(Instellingen, ChoosingAnotherNetworkFile) {
    TKorvalinINI ini;  // makes the settings folder, so the pointer can be written there
    // The choice is written to two places, the per-user file and the file beside the program.
    SetKorvalinNetwerkIniNaam(pad("net/Kantoor.ini"));
    EXPECT_EQ(GetKorvalinNetwerkIniNaam(), pad("net/Kantoor.ini"));
    EXPECT_NE(lees(lokaal()).find("KorvalinNetwerk.ini=" + (root / "net" / "Kantoor.ini").string()), std::string::npos);
    EXPECT_NE(lees(root / "bin" / "zelwin.ini").find("Kantoor.ini"), std::string::npos);

    // A folder that cannot be made (below a file) changes nothing; neither does an empty name.
    schrijf(root / "bestand", "x");
    SetKorvalinNetwerkIniNaam(pad("bestand/sub/Ander.ini"));
    SetKorvalinNetwerkIniNaam("");
    EXPECT_EQ(GetKorvalinNetwerkIniNaam(), pad("net/Kantoor.ini"));
    EXPECT_TRUE(getoond.empty());
}

TEST_F(Instellingen, CanWriteToIniFile) {
    EXPECT_TRUE(CanWriteToIniFile(pad("nieuw.ini")));
    // Testing a name that does not exist yet leaves no file behind.
    EXPECT_FALSE(omgeving::fs::exists(root / "nieuw.ini"));
    schrijf(root / "bestaand.ini", "[A]\r\nb=c\r\n");
    EXPECT_TRUE(CanWriteToIniFile(pad("bestaand.ini")));
    EXPECT_EQ(lees(root / "bestaand.ini"), "[A]\r\nb=c\r\n");
    rt::files::setReadOnly(pad("bestaand.ini"), true);
    EXPECT_FALSE(CanWriteToIniFile(pad("bestaand.ini")));
    // The folder has to exist; it is not created for the test.
    EXPECT_FALSE(CanWriteToIniFile(pad("geen/map/x.ini")));
}

TEST_F(Instellingen, ZetInIniAdminAndTheSettingsObjectWithoutMainWindow) {
    // Without an all-users file nothing is written, and the caller gets false.
    EXPECT_FALSE(ZetInIniAdmin("S", "A", "x"));
    schrijf(admin(), "[S]\r\n");
    EXPECT_TRUE(ZetInIniAdmin("S", "A", "x"));
    EXPECT_NE(lees(admin()).find("A=x"), std::string::npos);

    // With no main window registered the reference holds a settings object of its own; giving it
    // back also empties the reference.
    KorvalinIniRef ref = GeefKorvalinINI();
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->readString("S", "A", ""), "x");
    VrijgevenKorvalinINI(ref);
    EXPECT_FALSE(ref);

    TKorvalinINI hoofd;
    HoofdvensterHooks h;
    // The main window lends its object. It lives on the stack here, so giving the reference back
    // must not destroy it.
    h.Inibestand = [&] { return &hoofd; };
    RegistreerHoofdvenster(h);
    KorvalinIniRef van = GeefKorvalinINI();
    EXPECT_EQ(van.get(), &hoofd);
    VrijgevenKorvalinINI(van);
    // The hook refers to a local variable and has to be gone before the test returns.
    VerwijderHoofdvenster();
}

}  // namespace

namespace {

struct InstellingenFouten : omgeving::Omgeving {};

TEST_F(InstellingenFouten, UnreadableLocalFileReadsAsEmpty) {
    omgeving::fs::create_directories(lokaal());  // a folder where the file should be
    schrijf(admin(), "[S]\r\nA=admin\r\n");
    TKorvalinINI ini;
    EXPECT_EQ(ini.readString("S", "A", "d"), "admin");
    EXPECT_EQ(ini.readString("S", "B", "d"), "d");
    // The value "admin" names no existing folder, so the answer is empty and not the raw text.
    EXPECT_EQ(ini.ReadDirectory("S", "A"), "");
    EXPECT_FALSE(ini.writeString("S", "B", "x"));
    EXPECT_EQ(getoond.size(), 1u);
}

// A settings file beyond the limits (100,000 lines, 16 MB) is read as empty with the reader's own message,
// once per reader, and is never written. The first use also looks for the network file's pointer in the
// same files, and says so in its own words.
TEST_F(InstellingenFouten, AFileBeyondTheLimitsGivesTheReadMessageOnceAndStaysUntouched) {
    // 100,001 lines: the section, the key and 99,999 more.
    const std::string teVeel = "[S]\r\nA=groot\r\n" + std::string(99999, '\n');
    for (const bool lokaalTeGroot : {true, false}) {
        SCOPED_TRACE(lokaalTeGroot);
        VergeetNetwerkIni();
        getoond.clear();
        const path bestand = lokaalTeGroot ? lokaal() : admin();
        // Both files first get harmless content, then the one under test is overwritten, so each
        // round has exactly one file that is too big.
        schrijf(lokaal(), "");
        schrijf(admin(), "[S]\r\nB=admin\r\n");
        schrijf(bestand, teVeel);
        const AnsiString reden = "Het bestand is te groot. (" + pad(bestand) + ")";
        TKorvalinINI ini;
        EXPECT_EQ(ini.readString("S", "A", "d"), "d");
        // The network lookup runs before the value is read, which fixes the order of the two
        // messages.
        const std::vector<AnsiString> verwacht{"ReadIniNetwerk: " + reden, "ReadString(S, A, d): \r\n" + reden};
        EXPECT_EQ(getoond, verwacht);
        // Said once: the next reads are quiet.
        EXPECT_EQ(ini.readString("S", "A", "d"), "d");
        rt::StringList secties;
        ini.readSections(secties);
        EXPECT_EQ(getoond.size(), verwacht.size());
        if (lokaalTeGroot) {
            // The write is refused with its own message; the file keeps its bytes.
            EXPECT_FALSE(ini.writeString("S", "A", "nieuw"));
            ASSERT_EQ(getoond.size(), verwacht.size() + 1);
            EXPECT_EQ(getoond.back().rfind("voVoz32 - WriteString()\r\n", 0), 0u);
        }
        // Compared byte for byte, after the refused write in the local round.
        EXPECT_EQ(*rt::files::readFile(pad(bestand)), teVeel);
    }
    // A section list says it in its own words.
    getoond.clear();
    schrijf(admin(), "[S]\r\nB=admin\r\n");
    schrijf(lokaal(), teVeel + "x");
    TKorvalinINI ini;
    rt::StringList secties;
    ini.readSections(secties);
    ASSERT_FALSE(getoond.empty());
    // Only the last message counts here.
    EXPECT_EQ(getoond.back(), "ReadSections: \r\nHet bestand is te groot. (" + pad(lokaal()) + ")");
}

// A write that would take the local file past its limit of 100,000 lines is refused, and says why; the file
// stays as it was, every setting in it still read.
TEST_F(InstellingenFouten, AWritePastTheLimitIsRefusedWithAMessageAndTheFileKept) {
    // 100,000 lines: the section, the key and 99,998 empty lines.
    const std::string vol = "[S]\r\nA=oud\r\n" + std::string(99998, '\n');
    schrijf(lokaal(), vol);
    TKorvalinINI ini;
    EXPECT_FALSE(ini.writeString("S", "B", "nieuw"));
    const std::vector<AnsiString> verwacht{"voVoz32 - WriteString()\r\nKon \"nieuw\" niet schrijven naar "
                                           "instellingenbestand:\r\n" + pad(lokaal()) + "\r\nHet bestand is te groot."};
    EXPECT_EQ(getoond, verwacht);
    EXPECT_EQ(*rt::files::readFile(pad(lokaal())), vol);
    EXPECT_EQ(ini.readString("S", "A", "d"), "oud");
    EXPECT_TRUE(ini.writeString("S", "A", "ander"));  // a line changed, none added
    EXPECT_EQ(ini.readString("S", "A", "d"), "ander");
}

TEST_F(InstellingenFouten, DamagedFilesGiveValuesOrDefaults) {
    // The length of 36 is needed because the text starts with a zero byte, which would otherwise
    // end it at once. Broken lines are skipped, and blanks and quotes around the value are
    // removed.
    schrijf(lokaal(), std::string("\0\xff[S\r\nA\r\n=x\r\n[S]\r\nA=  \"lokaal\"  \r\n\x01\x02", 36));
    TKorvalinINI ini;
    EXPECT_EQ(ini.readString("S", "A", "d"), "lokaal");
    // The text is not a number, so the caller's default comes back.
    EXPECT_EQ(ini.readInteger("S", "A", 5), 5);
}

TEST_F(InstellingenFouten, WithoutTheSpecialFolderTheDataFolderIsAtTheTop) {
    ::setenv("VIT_DIR_LOCAL_APPDATA", "", 1);
    EXPECT_EQ(GetKorvalinDataDir(), "/Korvalin/");
    ::setenv("VIT_DIR_COMMON_APPDATA", "", 1);
    // Without the common folder there is no all-users file name at all, unlike the data folder,
    // which falls back to the top.
    EXPECT_EQ(GetAdminIniNaam(), "");
}

}  // namespace

// The settings-files dialog moves the per-user file by switching the current system folder.
TEST_F(Instellingen, SwitchingTheCurrentFolderMovesThePerUserFile) {
    // Unsupported numbers such as 35 and -1 end up as 28, so the per-user file always has a
    // folder.
    const struct {
        Int32 csidl, verwacht;
        const char* map;
    } gevallen[] = {{26, 26, "roaming"}, {5, 5, "docs"}, {28, 28, "local"}, {35, 28, "local"}, {-1, 28, "local"}};
    for (const auto& g : gevallen) {
        ZetHuidigeCSIDL(g.csidl);
        EXPECT_EQ(HuidigeCSIDL(), g.verwacht) << g.csidl;
        EXPECT_EQ(GetLokaalIniNaam(), pad(root / g.map / "Korvalin" / "Instellingen" / "KorvalinLokaal.ini")) << g.csidl;
    }
}
