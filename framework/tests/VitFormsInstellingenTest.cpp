// Settings access (the office's network file first), the settings objects without a main form, folders,
// file names, the caption and read-only state, the preferences with side effects, the hooks the lower
// layers reach the main form through, and the small print routines.
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include "foundation/Hooks.h"
#include "foundation/JaarCodes.h"
#include "foundation/KorvalinIni.h"
#include "foundation/Starten.h"
#include "foundation/UsrData.h"
#include "foundation/ui/DirDialg.h"
#include "framework/KolSGrid32.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Component.h"
#include "platform/rt/Files.h"
#include "returndata/AangifteHooks.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// Adds an office network settings file to HoofdFormTest. Tests that need the file call MaakNetwerk
// before Start. The other tests run on the local file alone.
struct Instellingen : HoofdFormTest {
    omgeving::fs::path Netwerk() const { return root / "kantoor" / "KorvalinNetwerk.ini"; }
    // The office's network settings file, found through the program's own settings file.
    void MaakNetwerk(const std::string& Inhoud) {
        // Two files are needed: the network file itself and bin/zelwin.ini, whose key
        // KorvalinNetwerk.ini holds the full path to it. Without the second, the program has
        // nothing that leads it to the first.
        schrijf(Netwerk(), Inhoud);
        schrijf(root / "bin" / "zelwin.ini", "[Algemeen]\r\nKorvalinNetwerk.ini=" + Netwerk().string() + "\r\n");
    }
    // Opens a new IniFile on each call, so a test reads what was written to the file and not what
    // the form holds in memory. A missing key and an empty value both come back as an empty
    // string.
    AnsiString LeesNetwerk(const char* Sleutel) {
        const rt::IniFile Ini(pad(Netwerk()));
        return Ini.readString(Sectie(), Sleutel, "");
    }
};

TEST_F(Instellingen, AWritableNetworkFileGetsTheValueAndSoDoesTheLocalFile) {
    // The network file starts without the section that Sectie() names, so the write below has to
    // add both the section and the key.
    MaakNetwerk("[Algemeen]\r\nCSIDL=28\r\n");
    TTestHoofdForm& H = Start();
    // Stops the test if the network file was not found, because the remaining checks would then
    // say nothing about writing to two places.
    ASSERT_NE(H.NetwerkIni(), nullptr);
    EXPECT_TRUE(H.NetwerkIniSchrijfbaar);
    EXPECT_TRUE(H.SchrijfInstelling(Sectie(), "Proef", "1"));
    EXPECT_EQ(LeesNetwerk("Proef"), "1");
    EXPECT_EQ(Lees("Proef"), "1");
}

TEST_F(Instellingen, AReadOnlyNetworkFileKeepsTheOfficesValue) {
    MaakNetwerk("[ZelWin2021Classic]\r\nProef=kantoor\r\n");
    // Set after the file has been written and before Start, so the form meets a read-only file
    // from the beginning.
    rt::files::setReadOnly(pad(Netwerk()), true);
    SchrijfLokaal("[ZelWin2021Classic]\r\nProef=eigen\r\n");
    TTestHoofdForm& H = Start();
    EXPECT_FALSE(H.NetwerkIniSchrijfbaar);
    // True does not mean stored. The new value reaches neither file here, so a caller cannot use
    // the result as proof that a later read will return it.
    EXPECT_TRUE(H.SchrijfInstelling(Sectie(), "Proef", "nieuw"));
    EXPECT_EQ(Lees("Proef"), "eigen");  // nothing written: the office's value stays in force
    EXPECT_EQ(H.LeesInstelling(Sectie(), "Proef", "x"), "kantoor");
    // A key the office does not hold goes to the local file.
    EXPECT_TRUE(H.SchrijfInstelling(Sectie(), "Ander", "lokaal"));
    EXPECT_EQ(Lees("Ander"), "lokaal");
    EXPECT_EQ(LeesNetwerk("Ander"), "");
    // Some platforms refuse to delete a read-only file, so the attribute comes off again. The
    // checks above are EXPECTs, so this line is reached even when one of them fails.
    rt::files::setReadOnly(pad(Netwerk()), false);
}

TEST_F(Instellingen, ADatabaseSignInMakesTheNetworkFileNotWritable) {
    // Both keys must agree before the file counts as not writable: ProviderType is SQL and
    // dbAuthentication is 3 or 4. SQL with 2 stays writable, and so does 3 with an empty or absent
    // ProviderType. No row sets the read-only attribute, so a false can come only from these keys.
    struct Geval {
        const char* Algemeen;
        bool Schrijfbaar;
    } Gevallen[] = {
        {"ProviderType=SQL\r\ndbAuthentication=3\r\n", false},
        {"ProviderType=SQL\r\ndbAuthentication=4\r\n", false},
        {"ProviderType=SQL\r\ndbAuthentication=2\r\n", true},
        {"ProviderType=\r\ndbAuthentication=3\r\n", true},
        {"dbAuthentication=3\r\n", true},
    };
    for (const auto& G : Gevallen) {
        MaakNetwerk(std::string("[Algemeen]\r\n") + G.Algemeen);
        // Called between rewriting the file and starting the next form, so that the round works
        // with its own row and not with a network file kept from the round before.
        VergeetNetwerkIni();
        TTestHoofdForm& H = Start();
        EXPECT_EQ(H.NetwerkIniSchrijfbaar, G.Schrijfbaar) << G.Algemeen;
        Stop();
        // Removes the local settings, so that nothing stored during one round carries over into
        // the next.
        omgeving::fs::remove(lokaal());
    }
}

// The order of reading is the network file, the local file, then the caller's default. An empty
// network value counts as absent: B is empty at the office, so the local eigen-b is returned,
// while A is filled in both files and the office wins.
TEST_F(Instellingen, ReadingTakesTheNetworkValueUnlessItIsEmpty) {
    MaakNetwerk("[ZelWin2021Classic]\r\nA=kantoor\r\nB=\r\n");
    SchrijfLokaal("[ZelWin2021Classic]\r\nA=eigen\r\nB=eigen-b\r\nGetal=x1\r\nGoed= 12 \r\n");
    TTestHoofdForm& H = Start();
    EXPECT_EQ(H.LeesInstelling(Sectie(), "A", ""), "kantoor");
    EXPECT_EQ(H.LeesInstelling(Sectie(), "B", ""), "eigen-b");
    EXPECT_EQ(H.LeesInstelling(Sectie(), "C", "standaard"), "standaard");
    // A key exists when either file holds it: A is in both, Getal only in the local file, C in
    // neither.
    EXPECT_TRUE(H.InstellingBestaat(Sectie(), "A"));
    EXPECT_TRUE(H.InstellingBestaat(Sectie(), "Getal"));
    EXPECT_FALSE(H.InstellingBestaat(Sectie(), "C"));
    // Text that is not a number gives the caller's default instead of an error, so x1 yields 7.
    // Blanks around a number are accepted, so " 12 " yields 12.
    EXPECT_EQ(H.LeesInstellingInt(Sectie(), "Getal", 7), 7);
    EXPECT_EQ(H.LeesInstellingInt(Sectie(), "Goed", 7), 12);
    EXPECT_EQ(H.LeesInstellingInt(Sectie(), "Ontbreekt", -3), -3);
    // Numbers and booleans are kept as plain text: -45 is stored as "-45" and true as "1".
    EXPECT_TRUE(H.SchrijfInstellingInt(Sectie(), "Int", -45));
    EXPECT_TRUE(H.SchrijfInstellingBool(Sectie(), "Bool", true));
    EXPECT_EQ(Lees("Int"), "-45");
    EXPECT_EQ(Lees("Bool"), "1");
}

// An office folder counts only if it exists on disk. Dir_A exists and is used. Dir_B points to
// weg, which is not created, so the local value eigen takes its place.
TEST_F(Instellingen, FoldersComeFromTheNetworkWhenItNamesAnExistingOne) {
    omgeving::fs::create_directories(root / "kantoor" / "aangiften");
    omgeving::fs::create_directories(root / "eigen");
    MaakNetwerk("[ZelWin2021Classic]\r\nDir_A=" + (root / "kantoor" / "aangiften").string() + "\r\nDir_B=" +
                (root / "weg").string() + "\r\n");
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_B=" + (root / "eigen").string() + "\r\n");
    TTestHoofdForm& H = Start();
    // The stored path has no slash at the end but the result does, so a file name can be appended
    // directly.
    EXPECT_EQ(H.LeesDirectory(Sectie(), "Dir_A", "std"), pad("kantoor/aangiften") + "/");
    EXPECT_EQ(H.LeesDirectory(Sectie(), "Dir_B", "std"), pad("eigen") + "/");
    // Neither file has Dir_C, so the default comes back exactly as given, without a slash added.
    EXPECT_EQ(H.LeesDirectory(Sectie(), "Dir_C", "std"), "std");
    EXPECT_TRUE(H.SchrijfDirectory(Sectie(), "Dir_D", pad("eigen") + "/../eigen"));
    EXPECT_EQ(Lees("Dir_D"), pad("eigen"));  // its absolute, normal form
}

TEST_F(Instellingen, TheStandAloneRoutinesWorkWithAndWithoutAMainForm) {
    MaakNetwerk("[Algemeen]\r\nX=1\r\n");
    {
        // No main form exists inside this block, so the routines have to supply settings objects
        // of their own. IsEigen tells that the network object belongs to the reference and not to
        // a form.
        KorvalinIniRef Los = GeefKorvalinINI();
        ASSERT_TRUE(Los);
        NetwerkIniRef Net = GeefNetwerkIni();
        ASSERT_TRUE(Net);
        EXPECT_TRUE(Net.IsEigen());
        EXPECT_EQ(Net->readString("Algemeen", "X", ""), "1");
        VrijgevenNetwerkIni(Net);
        VrijgevenKorvalinINI(Los);
        bool Bestaat = false, Schrijfbaar = false;
        ControleerKorvalinNetWerkINI(pad(Netwerk()), Bestaat, Schrijfbaar);
        EXPECT_TRUE(Bestaat);
        EXPECT_TRUE(Schrijfbaar);
        // Both variables are still true from the call before, so this also proves that the routine
        // overwrites them for a missing file instead of leaving them as they were.
        ControleerKorvalinNetWerkINI(pad("weg.ini"), Bestaat, Schrijfbaar);
        EXPECT_FALSE(Bestaat);
        EXPECT_FALSE(Schrijfbaar);
        // Without a form the version comes from the program file, cut to 20 characters. With a
        // form running, the same routine gives the form's own 21.1.0, as checked further down.
        EXPECT_EQ(GeefProgrammaVersie(), GetBestandsVersie().substr(0, 20));
    }
    TTestHoofdForm& H = Start();
    KorvalinIniRef Ini = GeefKorvalinINI();
    // With a form running, the reference points at the form's own object, so no second settings
    // object exists beside it.
    EXPECT_EQ(Ini.get(), &H.Inibestand());
    // Releasing a borrowed reference must leave the object alone. The form still owns it and goes
    // on using it, which the next line checks.
    VrijgevenKorvalinINI(Ini);
    EXPECT_TRUE(H.HeeftInibestand());
    NetwerkIniRef Net = GeefNetwerkIni();
    EXPECT_EQ(Net.get(), H.NetwerkIni());
    EXPECT_FALSE(Net.IsEigen());
    H.NetwerkIniSchrijfbaar = false;  // the main form's answer counts for its own file
    // Both variables start with the opposite of the expected answer, so a routine that left either
    // one untouched would fail the test.
    bool Bestaat = false, Schrijfbaar = true;
    ControleerKorvalinNetWerkINI(pad(Netwerk()), Bestaat, Schrijfbaar);
    EXPECT_TRUE(Bestaat);
    EXPECT_FALSE(Schrijfbaar);
    EXPECT_EQ(GeefProgrammaVersie(), "21.1.0");
    EXPECT_EQ(Hoofdvenster().LeesDirectory(Sectie(), "Dir_Q", "s"), "s");
}

TEST_F(Instellingen, SettingsFolderAndNames) {
    TTestHoofdForm& H = Start();
    EXPECT_EQ(StandaardInstellingenDir(), pad("docs") + "/Korvalin/2021/");
    EXPECT_EQ(H.GeefInstellingenNaam(), pad("docs") + "/Korvalin/2021/ZelWin2021");
    omgeving::fs::create_directories(root / "elders");
    // The slash at the end is removed when the folder is stored, and GeefInstellingenNaam puts one
    // in when it joins the name, so no double slash arises.
    H.ZetInstellingenDir(pad("elders") + "/");
    EXPECT_EQ(H.InstellingenDirectory, pad("elders"));
    EXPECT_EQ(H.GeefInstellingenNaam(), pad("elders") + "/ZelWin2021");
    // A folder that does not exist clears the setting. It does not fall back to elders, which was
    // valid a moment ago.
    H.ZetInstellingenDir(pad("bestaat-niet"));
    EXPECT_EQ(H.InstellingenDirectory, "");
    EXPECT_EQ(H.GeefExtensie(), "A21a");
    EXPECT_EQ(H.LockExtensie(), "A21$");
    // Start-up: this year's folder defaults to the settings name.
    EXPECT_EQ(Opslaggebied, pad("docs") + "/Korvalin/2021/ZelWin2021");
}

// The return extension goes in any letter case; another extension only while returns of another extension are
// read.
TEST_F(Instellingen, TheReturnExtensionIsRemovedInAnyCase) {
    TTestHoofdForm& H = Start();
    // In /m.x/a the only point belongs to the folder, so the path comes back whole even while
    // other extensions are removed. A name that is nothing but the extension leaves an empty
    // string.
    struct Geval {
        const char* Naam;
        bool Ander;
        const char* Verwacht;
    } Gevallen[] = {
        {"a.A21a", false, "a"},          {"a.a21a", false, "a"},          {"a.A21A", false, "a"},
        {"/m.x/a.A21a", false, "/m.x/a"}, {"a.txt", false, "a.txt"},       {"a", false, "a"},
        {".A21a", false, ""},            {"a.a21a", true, "a"},           {"a.txt", true, "a"},
        {"/m.x/a", true, "/m.x/a"},
    };
    for (const auto& G : Gevallen) {
        // The form remembers this mode, so it is set again for each row. The last row leaves it
        // switched on, which is what the check after the loop relies on.
        H.SetAndereExtensie(G.Ander);
        EXPECT_EQ(H.ZonderAangifteExtensie(G.Naam), G.Verwacht) << G.Naam << " " << G.Ander;
    }
    EXPECT_TRUE(H.GetAndereExtensie());
}

TEST_F(Instellingen, FileNameCheck) {
    // Only points in the file name itself are refused. In a.b:c the point stands before the colon,
    // and that part is treated like a folder, so the name checked is just c.
    struct Geval {
        const char* Naam;
        bool Goed;
        const char* Melding;
    } Gevallen[] = {
        {"", false, "U heeft geen bestandsnaam opgegeven"},
        {"klant.12", false, "U kunt geen punten in de bestandsnaam gebruiken"},
        {"/data/klant.", false, "U kunt geen punten in de bestandsnaam gebruiken"},
        {"/map.2020/klant", true, nullptr},  // a point only in the folder part
        {"klant", true, nullptr},
        {"a.b:c", true, nullptr},
    };
    for (const auto& G : Gevallen) {
        // Emptied for each row, so that the expected count of one covers only the message of this
        // row.
        Meldingen.clear();
        EXPECT_EQ(ControleerBestandsnaam(G.Naam), G.Goed) << G.Naam;
        if (G.Melding) {
            // An ASSERT, because the lines below read Meldingen[0], which does not exist in an
            // empty list.
            ASSERT_EQ(Meldingen.size(), 1u) << G.Naam;
            EXPECT_EQ(Meldingen[0].Tekst, G.Melding);
            EXPECT_EQ(Meldingen[0].Soort, mtWarning);
            EXPECT_EQ(Meldingen[0].Knoppen, mbOK);
        } else {
            EXPECT_TRUE(Meldingen.empty()) << G.Naam;
        }
    }
    EXPECT_FALSE(BevatTekens("   \t"));
    EXPECT_TRUE(BevatTekens("  !"));
    EXPECT_FALSE(BevatTekens(""));
}

TEST_F(Instellingen, TheNumberOfReturnsCountsTheExactExtension) {
    TTestHoofdForm& H = Start();
    // Two of these five count: a.A21a and b.A21a. The others differ in letter case or have another
    // extension, among them the lock extension A21$. The folder map.A21a made below has the right
    // ending but is not a file.
    for (const char* B : {"a.A21a", "b.A21a", "c.a21a", "d.txt", "e.A21$"}) schrijf(root / "area" / B, "x");
    omgeving::fs::create_directories(root / "area" / "map.A21a");
    Opslaggebied = pad("area") + "/";
    EXPECT_EQ(H.AantalBestanden(), 2);
    // This folder is not created by the test, and a missing folder counts as zero returns instead
    // of raising an error.
    Opslaggebied = pad("leeg");
    EXPECT_EQ(H.AantalBestanden(), 0);
}

TEST_F(Instellingen, CaptionShowsTheReturnAndWhyItIsReadOnly) {
    // The caption takes its year from this source, which is why it shows 2020Classic while file
    // names and settings in these tests use 2021.
    ZetJaarTekstenBron([] { return TJaarTeksten{"2020", "2021", "2019", "2022"}; });
    TTestInstellingen I;
    I.Schermen = {"Een", "Twee"};
    TTestHoofdForm& H = Start(I);
    EXPECT_EQ(vq::ansi(H.windowTitle()), "Korvalin ZelWin 2020Classic 21.1.0  (naamloos)");
    HuidigBestand = "/data/klant";
    std::vector<bool> Gemeld;
    H.OnAlleenLezen = [&](bool W) { Gemeld.push_back(W); };
    // Set before ZetAlleenLezen, because that call rebuilds the caption and takes the reason from
    // this status: 2 reads as "In gebruik", 0 as "Vergrendeld".
    H.BestandsStatus = 2;
    H.ZetAlleenLezen(true);
    EXPECT_EQ(vq::ansi(H.windowTitle()), "Korvalin ZelWin 2020Classic 21.1.0  /data/klant (In gebruik)");
    H.ZetAlleenLezen(true);  // unchanged: nothing
    EXPECT_EQ(Gemeld, std::vector<bool>{true});
    EXPECT_EQ(H.TestScherm(0)->AlleenLezenAanroepen, std::vector<bool>{true});
    EXPECT_EQ(H.TestScherm(1)->AlleenLezenAanroepen, std::vector<bool>{true});
    H.BestandsStatus = 0;
    // The read-only state does not change here, so the caption is rebuilt by an explicit call
    // after the status has been altered.
    H.VulCaption();
    EXPECT_EQ(vq::ansi(H.windowTitle()), "Korvalin ZelWin 2020Classic 21.1.0  /data/klant (Vergrendeld)");
    H.ZetAlleenLezen(false);
    EXPECT_EQ(vq::ansi(H.windowTitle()), "Korvalin ZelWin 2020Classic 21.1.0  /data/klant");
    EXPECT_EQ(Gemeld, (std::vector<bool>{true, false}));
    // The source is set through a free function and not on the form, so it is emptied here to keep
    // the 2020 texts out of later tests.
    ZetJaarTekstenBron({});
}

TEST_F(Instellingen, TheLowerLayersSeeTheMainFormsFlagsAndName) {
    TTestHoofdForm& H = Start();
    // With no return open the hook gives an empty string and not a bare ".A21a". The name is
    // looked up on each call, so the assignment below is seen at once.
    EXPECT_EQ(JaarstukHooks().AangifteBestand(), "");
    HuidigBestand = "/data/klant";
    EXPECT_EQ(JaarstukHooks().AangifteBestand(), "/data/klant.A21a");
    EXPECT_FALSE(JaarstukHooks().DocumentIdVlag());
    H.SetDatabaseMode(true);  // the document-id flag is DatabaseMode
    EXPECT_TRUE(JaarstukHooks().DocumentIdVlag());
    H.SetDatabaseMode(false);
    EXPECT_FALSE(JaarstukHooks().DocumentIdVlag());
    H.BezigMetHerlezen = true;
    EXPECT_TRUE(JaarstukHooks().AlleenLezenOpheffen());
    EXPECT_TRUE(H.AlleenLezenOpheffen);
    H.BezigMetHerlezen = false;
    EXPECT_FALSE(JaarstukHooks().AlleenLezenOpheffen());
    H.BezigMetVrijgeven = true;
    EXPECT_TRUE(JaarstukHooks().JaarstukkenAlleenLezen());
    H.BezigMetVrijgeven = false;
    EXPECT_FALSE(NotitieHooks().BezigMetConversie());
    // This hook works in both directions: a value set through it shows on the form, and a value
    // set on the form shows through it.
    NotitieHooks().ZetBezigMetConversie(true);
    EXPECT_TRUE(H.BezigMetConversie());
    H.ZetBezigMetConversie(false);
    EXPECT_FALSE(NotitieHooks().BezigMetConversie());
}

TEST_F(Instellingen, SaveAndReleaseAndSaveAndRereadSetTheirFlagsForTheirDuration) {
    const AnsiString Klant = MaakAangifte("d", "klant");
    TTestHoofdForm& H = Start();
    ASSERT_TRUE(H.Leesgegevens(Klant + ".A21a"));
    bool Tijdens = false;
    // The handler runs in the middle of the save, the only moment at which the flag can be seen
    // raised. Returning false makes the save fail.
    H.OpslaanAntwoord = [&] {
        Tijdens = JaarstukHooks().JaarstukkenAlleenLezen();
        return false;
    };
    H.OpslaanEnVrijgeven();  // the save fails: nothing released
    EXPECT_TRUE(Tijdens);
    EXPECT_FALSE(H.BezigMetVrijgeven);
    EXPECT_TRUE(H.Vrijgegeven.empty());
    EXPECT_FALSE(H.AlleenLezen);
    H.OpslaanAntwoord = [] { return true; };
    H.OpslaanEnVrijgeven();
    // The return was opened with its extension, but it is released under the name without it.
    EXPECT_EQ(H.Vrijgegeven, std::vector<AnsiString>{Klant});
    EXPECT_TRUE(H.AlleenLezen);
    H.OpslaanEnVrijgeven();  // not while read-only
    EXPECT_EQ(H.Vrijgegeven.size(), 1u);
    // Save and reread: the file that was taken out (read-only attribute) is claimed again.
    rt::files::setReadOnly(Klant + ".A21a", true);
    H.OpslaanAntwoord = nullptr;
    // Remembers how often a return has been opened so far, so that the checks below measure only
    // what the rereads add.
    const std::size_t Voor = H.Geopend.size();
    // The return is still read-only from the release above. A successful reread has to lift that
    // state as well as the attribute on the file.
    EXPECT_TRUE(H.OpslaanEnHerlezen());
    EXPECT_EQ(H.Geopend.size(), Voor + 1);
    EXPECT_FALSE(H.BezigMetHerlezen);
    EXPECT_FALSE(H.AlleenLezen);
    EXPECT_FALSE(rt::files::isReadOnly(Klant + ".A21a"));
    // A file gone is said, and the return stays open as it stood, editable.
    omgeving::fs::remove(root / "d" / "klant.A21a");
    EXPECT_FALSE(H.OpslaanEnHerlezen());
    EXPECT_FALSE(H.BezigMetHerlezen);
    EXPECT_FALSE(H.AlleenLezen);
    EXPECT_EQ(HuidigBestand, Klant);
    EXPECT_EQ(H.Geopend.size(), Voor + 1);
    EXPECT_TRUE(Getoond("kon niet opnieuw worden geopend.\r\nDe aangifte blijft geopend."));
}

TEST_F(Instellingen, AReadOnlyReturnIsOpenedReadOnlyWithItsWarning) {
    const AnsiString Klant = MaakAangifte("d", "klant");
    rt::files::setReadOnly(Klant + ".A21a", true);
    TTestHoofdForm& H = Start();
    // Being read-only is not a failure: the open returns true and the user gets a warning. The
    // name is passed without extension, while the message shows it with one.
    EXPECT_TRUE(H.Leesgegevens(Klant));
    EXPECT_TRUE(H.AlleenLezen);
    EXPECT_EQ(H.BestandsStatus, 0);
    EXPECT_TRUE(Getoond(Klant + ".A21a\r\nDit is een alleen-lezen bestand.\r\nVeranderingen die u maakt kunnen niet "
                                "worden opgeslagen. "));
    rt::files::setReadOnly(Klant + ".A21a", false);
}

TEST_F(Instellingen, AFailedOpenIsReportedReleasedAndCleared) {
    const AnsiString Klant = MaakAangifte("d", "klant");
    // Throws while the return is being opened, to follow the clean-up of a half-finished open. The
    // file must be released and HuidigBestand emptied, or the form would go on as if the return
    // were open.
    struct Falend : TTestHoofdForm {
        using TTestHoofdForm::TTestHoofdForm;
        void OpenAllesEnRekenDoor() override { throw EVitFouten("stuk"); }
    };
    auto H = CreeerForm<Falend>();
    EXPECT_FALSE(H->Leesgegevens(Klant));
    EXPECT_TRUE(Getoond("Fout bij openen van " + Klant + "\n\rstuk\n\rLet op: Gegevens kunnen onjuist zijn."));
    EXPECT_EQ(H->Vrijgegeven, std::vector<AnsiString>{Klant});
    EXPECT_EQ(HuidigBestand, "");
    // With this flag on, the exception travels on to the caller. With it off, as above, it becomes
    // a message and the result false.
    H->FoutenDoorgeven = true;
    EXPECT_THROW(H->Leesgegevens(Klant), EVitFouten);
}

TEST_F(Instellingen, ThePlainCurrencySymbolFollowsThePreference) {
    TTestHoofdForm& H = Start();
    AnsiString Teken;
    ValutaTeken(Teken);
    EXPECT_EQ(Teken, "\x80 ");  // loaded with the preference off: the euro sign
    H.ZetEenvoudigValutaSymbool(true);
    EXPECT_EQ(Valutasymbool, " ");
    ValutaTeken(Teken);
    // The symbol is now a blank followed by the usual blank, so the text before an amount stays
    // two characters long.
    EXPECT_EQ(Teken, "  ");
    H.ZetEenvoudigValutaSymbool(false);
    ValutaTeken(Teken);
    EXPECT_EQ(Teken, "\x80 ");
}

TEST_F(Instellingen, OverwriteModeReachesTheGridsOfEveryScreen) {
    TTestInstellingen I;
    I.Schermen = {"Een", "Twee"};
    TTestHoofdForm& H = Start(I);
    // The grids are added after Start, each on a different screen, so a single call on the form
    // has to find them both.
    auto* G1 = vq::create<TKolomGrid>(&H, H.TestScherm(0));
    auto* G2 = vq::create<TKolomGrid>(&H, H.TestScherm(1));
    H.SetOverwriteMode(true);
    EXPECT_TRUE(G1->OverwriteMode);
    EXPECT_TRUE(G2->OverwriteMode);
    H.SetOverwriteMode(false);
    EXPECT_FALSE(G2->OverwriteMode);
}

TEST_F(Instellingen, HintsOffSwallowTheToolTipsOfTheWindow) {
    TTestHoofdForm& H = Start();
    auto* Veld = vq::create<QLineEdit>(&H, H.Frame);
    // A filter on the control itself sees what the application's filters let through.
    struct Teller : QObject {
        int Tips = 0;
        bool eventFilter(QObject*, QEvent* E) override {
            Tips += E->type() == QEvent::ToolTip;
            return false;
        }
    } T;
    // T can be a local object because Qt drops a destroyed filter from a widget's list by itself.
    Veld->installEventFilter(&T);
    H.SetHints(false);
    EXPECT_FALSE(H.GetHints());
    QHelpEvent Tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    // Qt runs the filters on the application before those on the receiving object, and sendEvent
    // delivers at once. A tip stopped by the form therefore never reaches T, and the count can be
    // read on the next line.
    QApplication::sendEvent(Veld, &Tip);
    EXPECT_EQ(T.Tips, 0);
    H.SetHints(true);
    QApplication::sendEvent(Veld, &Tip);
    EXPECT_EQ(T.Tips, 1);
}

TEST_F(Instellingen, EventsAndSmallCommands) {
    TTestHoofdForm& H = Start();
    std::vector<std::pair<Int32, Int32>> Gebeurd;
    H.OnGebeurtenis = [&](Int32 A, Int32 B) { Gebeurd.emplace_back(A, B); };
    H.MeldGebeurtenis(3, -4);
    EXPECT_EQ(Gebeurd, (std::vector<std::pair<Int32, Int32>>{{3, -4}}));
    int Status = 0;
    H.OnTocStatus = [&] { ++Status; };
    H.MeldTocStatus();
    EXPECT_EQ(Status, 1);
    H.Converteren();
    H.BestandenlijstClick();
    EXPECT_EQ(H.Conversies, 1);
    EXPECT_EQ(H.Beheer, 1);
    EXPECT_EQ(H.GeefNotitieSoort(), 0);
    EXPECT_EQ(H.GeefHuidigBestand(), "");
    H.ZetDocumentID(7);
    EXPECT_EQ(H.DocumentID, 7);
    EXPECT_EQ(H.GeefPumCode(), "n");
    // The local file is rewritten while the form is running and the answer follows, so the code is
    // worked out anew on each call. A section for 2021 gives j, with or without Classic, and one
    // for 2020 gives n.
    SchrijfLokaal("[PumWin2021]\r\nVersie=1\r\n");
    EXPECT_EQ(H.GeefPumCode(), "j");
    SchrijfLokaal("[PumWin2021Classic]\r\nVersie=1\r\n");
    EXPECT_EQ(H.GeefPumCode(), "j");
    SchrijfLokaal("[PumWin2020]\r\nVersie=1\r\n");
    EXPECT_EQ(H.GeefPumCode(), "n");
}

TEST_F(Instellingen, ClipboardAndUndoGoToTheFocusedControl) {
    TTestHoofdForm& H = Start();
    auto* Veld = vq::create<QLineEdit>(&H, H.Frame);
    H.show();
    H.activateWindow();
    Veld->setFocus();
    // Lets the pending activation and focus events through. The commands below act on the focused
    // control, so the test stops if the field did not get the focus.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), Veld);
    Veld->setText("knip");
    Veld->selectAll();
    H.Kopieren();
    EXPECT_EQ(QApplication::clipboard()->text(), "knip");
    H.Knippen();
    EXPECT_EQ(Veld->text(), "");
    EXPECT_TRUE(H.KanOngedaanMaken());
    H.OngedaanMaken();
    EXPECT_EQ(Veld->text(), "knip");
    // Empties the field, so that the text after Plakken can only have come from the clipboard,
    // where Knippen left it.
    Veld->clear();
    H.Plakken();
    EXPECT_EQ(Veld->text(), "knip");
}

TEST_F(Instellingen, KiesDirectoryWritesTheChosenFolder) {
    omgeving::fs::create_directories(root / "gekozen");
    TTestHoofdForm& H = Start();
    // KiesDirectory does not return until its dialog closes. The timer is therefore set beforehand
    // and fires inside the dialog's own event loop, where it can fill in the folder and press the
    // button.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(DirDlg(), nullptr);
        DirDlg()->ZetMap(pad("gekozen"));
        DirDlg()->bbOK->click();
    });
    AnsiString Map = pad("docs");
    EXPECT_TRUE(H.KiesDirectory(Map, "Dir_Proef", "Kies een map"));
    // The caller receives the folder with a slash at the end, while the settings file keeps it
    // without one.
    EXPECT_EQ(Map, pad("gekozen") + "/");
    EXPECT_EQ(Lees("Dir_Proef"), pad("gekozen"));
    QTimer::singleShot(0, [&] { DirDlg()->bbAnnuleren->click(); });
    AnsiString Ander = pad("docs");
    // Cancelling leaves the caller's variable as it was and writes no setting.
    EXPECT_FALSE(H.KiesDirectory(Ander, "Dir_Ander", "Kies"));
    EXPECT_EQ(Ander, pad("docs"));
    EXPECT_EQ(Lees("Dir_Ander"), "");
}

TEST_F(Instellingen, PrintScaleAndBitmap) {
    // min(0.8 x 1000 / 500, 0.8 x 800 / 400) = 1.6; times sqrt(25 / 100) = 0.5.
    EXPECT_DOUBLE_EQ(double(PrintSchaal(1000, 800, 500, 100, 400)), 1.6);
    EXPECT_DOUBLE_EQ(double(PrintSchaal(1000, 800, 500, 25, 400)), 0.8);
    // min(0.8 x 1000 / 100 = 8, 0.8 x 800 / 400 = 1.6)
    EXPECT_DOUBLE_EQ(double(PrintSchaal(1000, 800, 100, 100, 400)), 1.6);
    // A width of zero gives scale 0 instead of a division by zero.
    EXPECT_EQ(PrintSchaal(1000, 800, 0, 100, 400), 0);
    QImage Pagina(200, 100, QImage::Format_RGB32);
    Pagina.fill(Qt::white);
    QImage Beeld(10, 10, QImage::Format_RGB32);
    Beeld.fill(Qt::red);
    {
        // The painter lives in a block of its own, so that it has finished with the image before
        // the pixels are read.
        QPainter P(&Pagina);
        // 10 x 2.59 = 25.9 -> 25; centred: (200 - 25) / 2 = 87, (100 - 25) / 2 = 37.
        PrintBitmap(P, Beeld, -1, -1, 2.59L);
        PrintBitmap(P, Beeld, 0, 0, 1.0L);
    }
    // The centred picture covers 25 pixels from 87 and from 37, so its last pixel is at 111, 61
    // and 112, 62 is white again. The unscaled one covers 0 to 9.
    EXPECT_EQ(Pagina.pixelColor(87, 37), QColor(Qt::red));
    EXPECT_EQ(Pagina.pixelColor(111, 61), QColor(Qt::red));
    EXPECT_EQ(Pagina.pixelColor(112, 62), QColor(Qt::white));
    EXPECT_EQ(Pagina.pixelColor(86, 36), QColor(Qt::white));
    EXPECT_EQ(Pagina.pixelColor(9, 9), QColor(Qt::red));
    EXPECT_EQ(Pagina.pixelColor(10, 10), QColor(Qt::white));
    // A painter that was never opened on a device cannot draw. PrintBitmap must report that as
    // EVitFouten and not return quietly.
    QPainter Dicht;
    try {
        PrintBitmap(Dicht, Beeld, 0, 0, 1.0L);
        FAIL();
    } catch (const EVitFouten& E) {
        EXPECT_STREQ(E.what(), "Fout bij Afdrukken");
    }
}

}  // namespace
