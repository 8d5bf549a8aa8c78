/*
 * Runs the storage area code against real settings files under the fixture's root folder and
 * compares the folder and file names it gives. A reading fills global variables such as Bapi_DIR
 * and Uit_dir, and the name functions work from those globals, so a test either calls
 * HaalQTRdirsUitINI first or sets the globals itself. The fixture writes the local file, the
 * network file and "QTR.INI", and can register hooks that stand for the main window. The later
 * tests take the smaller parts one by one: version numbers, instance lists, changing a folder and
 * looking up send files.
 */
#include "sending/QtrOpslaggebieden.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/Hooks.h"
#include "foundation/tests/Omgeving.h"
#include "platform/rt/Files.h"

namespace {

// A data area and a program-files area made by hand, as an office installs the sending program.
struct QtrOpslagTest : omgeving::Omgeving {
    void SetUp() override {
        Omgeving::SetUp();
        // The settings are globals that outlive a test, so a folder or mode left by an earlier one
        // would otherwise count as set here.
        Bapi_DIR.clear();
        Bapi_DIR_PROG.clear();
        In_Dir.clear();
        Uit_dir.clear();
        Web_dir.clear();
        Dir_VerzendverslagQTR.clear();
        QtrMode.clear();
        QTRVersie.clear();
        QTRDatabaseModus = false;
        omgeving::fs::create_directories(root / "qtr" / "data" / "Status");
        omgeving::fs::create_directories(root / "qtr" / "prog");
    }
    void TearDown() override {
        // The hooks capture this fixture and hand out its Ini, so they have to be gone before the
        // fixture is destroyed.
        VerwijderHoofdvenster();
        Omgeving::TearDown();
    }
    // The closing slash matters: the name functions return folders with one, and the tests append
    // file names directly to this value.
    AnsiString Data() const { return pad("qtr/data") + "/"; }
    AnsiString Prog() const { return pad("qtr/prog") + "/"; }
    // The program file may be empty, since the reading succeeds with it. A second call overwrites
    // both files, which is how a test plays an update to another version.
    void Installeer(const std::string& Versie = "13.0", const std::string& Modus = "Classic") {
        schrijf(root / "qtr/prog/QtrClassic.exe", "");
        schrijf(root / "qtr/prog/QTR.INI", "[QTR]\r\nVersie=" + Versie + "\r\nQtrMode=" + Modus + "\r\n");
    }
    // The file is written anew, so a key left out of Regels is absent afterwards.
    void Lokaal(const std::string& Regels) { schrijf(lokaal(), "[Bapi]\r\n" + Regels); }
    // The network settings file, with the given lines.
    omgeving::fs::path Netwerk(const std::string& Inhoud) {
        const omgeving::fs::path P = root / "net" / "KorvalinNetwerk.ini";
        schrijf(P, Inhoud);
        SetKorvalinNetwerkIniNaam(pad(P));
        return P;
    }
    // A main window whose program section says "StartQTR".
    void Hoofdvenster(const char* StartWaarde, std::map<std::string, std::string> Instanties = {}) {
        // The hook below returns a bare pointer, so the fixture owns the object. The hook looks up
        // the member at each call and therefore also finds the new object after a second
        // Hoofdvenster.
        Ini = std::make_unique<TKorvalinINI>();
        Ini->ProgrammaSectie = "ZelWin2021Classic";
        HoofdvensterHooks H;
        H.Inibestand = [this] { return Ini.get(); };
        H.LeesInstelling = [StartWaarde](const AnsiString& S, const AnsiString& K, const AnsiString& D) {
            return S == "ZelWin2021Classic" && K == "StartQTR" ? AnsiString(StartWaarde) : D;
        };
        // Existence is answered apart from the value, so that a key with an empty folder differs
        // from a key that is missing.
        H.InstellingBestaat = [Instanties](const AnsiString& S, const AnsiString& K) {
            return S == "QtrInstanties" && Instanties.count(K) == 1;
        };
        H.LeesDirectory = [Instanties](const AnsiString&, const AnsiString& K, const AnsiString& D) {
            const auto I = Instanties.find(K);
            return I == Instanties.end() ? D : AnsiString(I->second);
        };
        H.LogOpstartStap = [this](const AnsiString& Stap) { Stappen.push_back(Stap); };
        RegistreerHoofdvenster(std::move(H));
    }
    std::unique_ptr<TKorvalinINI> Ini;
    std::vector<AnsiString> Stappen;
};

TEST_F(QtrOpslagTest, AreasFromTheLocalSettings) {
    Installeer();
    Lokaal("Bapi_DIR=" + pad("qtr/data") + "\r\nBapi_DIR_PROG=" + pad("qtr/prog") + "\r\n");
    Hoofdvenster("1");
    AnsiString Fout;
    ASSERT_TRUE(HaalQTRdirsUitINI(Fout)) << Fout;
    EXPECT_EQ(Stappen, std::vector<AnsiString>{"HaalQTRdirsUitINI"});
    EXPECT_EQ(QTRVersie, "13.0");
    // "13.0" becomes 130: the part before the point times ten, plus the first digit after it.
    EXPECT_EQ(QTRVersieNummer, 130);
    EXPECT_FALSE(QTRDatabaseModus);
    EXPECT_EQ(GeefQTRGegevensMap(), Data());
    EXPECT_EQ(GeefStandaardVerzendMap(), Data() + "Verzenden/EDIfact/");
    EXPECT_EQ(GeefVerzendMap(), Data() + "Verzenden/EDIfact/");
    EXPECT_EQ(GeefVerzendMapWeb(), Data() + "Verzenden/EDIfact/");
    EXPECT_EQ(GeefVerzendverslagMap(), Data() + "Verzendverslagen/");
    EXPECT_EQ(GeefWachtlijstNaam(), Data() + "Status/Waiting.bpi");
    EXPECT_EQ(GeefStatuslijstNaam(), Data() + "Status/Processing.bpi");
    EXPECT_EQ(GeefQTRIniNaam(), Prog() + "QTR.INI");
    EXPECT_EQ(GeefQTRProgrammaNaam(), "QtrClassic.exe");
    // In_Dir was not set: the EKA folder of the data area.
    EXPECT_EQ(GeefInMap(), Data() + "EKA/");
    // The data area is written into "QTR.INI".
    EXPECT_NE(lees(root / "qtr/prog/QTR.INI").find("[Bapi]\r\nBapi_DIR=" + std::string(Data())), std::string::npos);
    // An alternative outgoing folder takes the send files and both lists.
    Uit_dir = pad("uit");
    // No new reading is needed, because the names are formed from Uit_dir at each call. Only the
    // waiting list gets another file name here; the status list keeps its own.
    EXPECT_EQ(GeefVerzendMap(), pad("uit") + "/");
    EXPECT_EQ(GeefWachtlijstNaam(), pad("uit") + "/Waiting2.bpi");
    EXPECT_EQ(GeefStatuslijstNaam(), pad("uit") + "/Processing.bpi");
}

// With "StartQTR" at "0" neither the program file nor "QTR.INI" is required, but a data area still
// is.
TEST_F(QtrOpslagTest, WhatFailsTheReading) {
    struct Geval {
        const char* Naam;
        bool ProgrammaBestand, QtrIni;
        const char* Start;
        bool DataArea;
        bool Verwacht;
        std::string Fout;
    } const Gevallen[] = {
        {"no program file", false, true, "1", true, false,
         "Quatrellon is niet gevonden op uw systeem.\r\nDownload en installeer Quatrellon vanaf:\r\n" +
             std::string(QtrDownloadAdres)},
        {"no QTR.INI", true, false, "1", true, false, ""},
        {"start off, nothing installed", false, false, "0", true, true, ""},
        {"start off, no data area", false, false, "0", false, false, "Opslaggebied gegevens Quatrellon:\r\n\r\n"},
    };
    for (const Geval& G : Gevallen) {
        // The cases share one folder, so each starts without both files and puts back only what
        // its row asks for.
        omgeving::fs::remove(root / "qtr/prog/QtrClassic.exe");
        omgeving::fs::remove(root / "qtr/prog/QTR.INI");
        if (G.ProgrammaBestand) schrijf(root / "qtr/prog/QtrClassic.exe", "");
        if (G.QtrIni) schrijf(root / "qtr/prog/QTR.INI", "[QTR]\r\nVersie=13.0\r\nQtrMode=Classic\r\n");
        Lokaal(G.DataArea ? "Bapi_DIR=" + pad("qtr/data") + "\r\nBapi_DIR_PROG=" + pad("qtr/prog") + "\r\n" : "");
        Hoofdvenster(G.Start);
        AnsiString Fout;
        EXPECT_EQ(HaalQTRdirsUitINI(Fout), G.Verwacht) << G.Naam;
        // This message is compared in full. The other rows give only the beginning of theirs, so
        // an empty text in a row compares nothing.
        if (std::string(G.Naam) == "no QTR.INI")
            EXPECT_EQ(Fout, "Bestand niet gevonden:\r\n" + Prog() + "QTR.INI\r\nDe installatie is niet correct "
                            "uitgevoerd en/of \r\nhet opslaggebied programmabestanden is onjuist. ");
        else
            EXPECT_EQ(Fout.substr(0, G.Fout.size()), G.Fout) << G.Naam;
    }
}

TEST_F(QtrOpslagTest, ProgramAreaDefaultsToTheDllFolder) {
    omgeving::fs::create_directories(root / "qtr/data/DLL");
    // Only "QtrClassic.exe" is placed, although the mode "db" makes the program name "QtrDb.exe".
    // The reading still succeeds, also with no main window registered.
    schrijf(root / "qtr/data/DLL/QtrClassic.exe", "");
    schrijf(root / "qtr/data/DLL/QTR.INI", "[QTR]\r\nVersie=12.7\r\nQtrMode=db\r\n");
    Lokaal("Bapi_DIR=" + pad("qtr/data") + "\r\n");
    AnsiString Fout;
    ASSERT_TRUE(HaalQTRdirsUitINI(Fout)) << Fout;
    EXPECT_EQ(GeefQTRProgrammaMap(), Data() + "DLL/");
    EXPECT_TRUE(QTRDatabaseModus);
    EXPECT_EQ(GeefQTRProgrammaNaam(), "QtrDb.exe");
    EXPECT_EQ(QTRVersieNummer, 127);
}

TEST_F(QtrOpslagTest, TheNetworkFile) {
    Installeer("12.7");
    omgeving::fs::create_directories(root / "qtr/netdata");
    // Both files name a data area. LocalSettingsBapiDir=1 lets the local one win, while Uit_dir,
    // absent locally, comes from the network file.
    Lokaal("Bapi_DIR=" + pad("qtr/data") + "\r\nBapi_DIR_PROG=" + pad("qtr/prog") + "\r\nLocalSettingsBapiDir=1\r\n");
    // The same version with its leading 9: nothing is written.
    const std::string Inhoud = "[Bapi]\r\nBapi_DIR=" + std::string(pad("qtr/netdata")) + "\r\nUit_dir=" +
                               std::string(pad("qtr/netdata")) + "\r\n[QTR]\r\nQtrMode=Classic\r\nVersie=912.7\r\n";
    const auto Net = Netwerk(Inhoud);
    AnsiString Fout;
    ASSERT_TRUE(HaalQTRdirsUitINI(Fout)) << Fout;
    EXPECT_TRUE(NetwerkIniGevonden);
    EXPECT_EQ(GeefQTRGegevensMap(), Data());  // the local choice holds
    // UitNetwerk tells for each setting apart whether its value came from the network file.
    EXPECT_FALSE(UitNetwerk.Bapi_DIR);
    EXPECT_TRUE(UitNetwerk.Uit_dir);
    EXPECT_EQ(GeefUitMap(), pad("qtr/netdata") + "/");
    EXPECT_EQ(lees(Net), Inhoud);
    // A newer version in "QTR.INI" goes to the network file with its 9.
    Installeer("12.8");
    // "12.8" is stored there as "912.8", the 9 placed directly before the version.
    ASSERT_TRUE(HaalQTRdirsUitINI(Fout)) << Fout;
    EXPECT_NE(lees(Net).find("Versie=912.8"), std::string::npos);
}

TEST_F(QtrOpslagTest, VersionNumbers) {
    struct Geval {
        const char* Tekst;
        // Only one digit after the point counts, so "12.10" gives 12 * 10 + 1 = 121. Text without
        // a point gives 0, and an empty part before the point counts as 0, so ".5" gives 5.
        rt::Int32 Getal;
    } const Gevallen[] = {{"12.7", 127}, {"12.10", 121}, {"13.0", 130}, {"13", 0}, {"abc", 0}, {"", 0}, {"a.b", 0},
                          {".5", 5}};
    for (const Geval& G : Gevallen) EXPECT_EQ(QTRVersieAlsGetal(G.Tekst), G.Getal) << G.Tekst;
    EXPECT_EQ(InstantieSleutel(0), "inst00");
    EXPECT_EQ(InstantieSleutel(7), "inst07");
    EXPECT_EQ(InstantieSleutel(123), "inst123");
}

TEST_F(QtrOpslagTest, InstancesAreReadUntilTheFirstMissingKey) {
    // "inst01" exists but is empty and is skipped; "inst03" is missing and ends the reading, so
    // "/c/" under "inst04" is not reached.
    Hoofdvenster("1", {{"inst00", "/a/"}, {"inst01", ""}, {"inst02", "/b/"}, {"inst04", "/c/"}});
    rt::StringList Lijst;
    ASSERT_TRUE(IniReadQTRinstanties(Lijst));
    ASSERT_EQ(Lijst.count(), 2);
    EXPECT_EQ(Lijst[0], "/a/");
    EXPECT_EQ(Lijst[1], "/b/");
    VerwijderHoofdvenster();
    // Without a main window there is nothing to ask, and the reading reports failure.
    EXPECT_FALSE(IniReadQTRinstanties(Lijst));
}

TEST_F(QtrOpslagTest, TheStandardSendFolderAsOutgoingFolderIsDeleted) {
    Bapi_DIR = pad("qtr/data");
    // The key is put in the file first, so that its absence afterwards shows it was deleted.
    Lokaal("Uit_dir=" + pad("qtr/data") + "\r\n");
    // The folder is given without its closing slash and must still be recognised as the standard
    // one.
    ZetUitMap(Data() + "Verzenden/EDIfact", false);
    EXPECT_EQ(Uit_dir, "");
    EXPECT_EQ(lees(lokaal()).find("Uit_dir"), std::string::npos);
    // A relative folder has no drive part.
    ZetInMap("relatief/map", false);
    // Calling back() on an empty vector is undefined, so the test stops here if no message was
    // shown.
    ASSERT_FALSE(getoond.empty());
    EXPECT_EQ(getoond.back(), "Fout bij het wijzigen of aanmaken van het opslaggebied\r\nrelatief/map\r\nAanduiding "
                              "schijf of netwerk ontbreekt of is onjuist");
}

TEST_F(QtrOpslagTest, SendFilesAreLookedForInOrder) {
    Bapi_DIR = pad("qtr/data");
    Uit_dir = pad("uit");
    // B1 has a file in both send folders, and the one in the outgoing folder must be found. Of the
    // two reports the ".txt" goes before the ".htm".
    schrijf(root / "uit/B1.edi", "x");
    schrijf(root / "qtr/data/Verzenden/EDIfact/B1.xbrl", "x");
    schrijf(root / "qtr/data/Verzendverslagen/B1.txt", "x");
    schrijf(root / "qtr/data/Verzendverslagen/B1.htm", "x");
    AnsiString Pad;
    ASSERT_TRUE(ZoekVerzendbestand("B1", Pad));
    EXPECT_EQ(Pad, pad("uit") + "/B1.edi");
    ASSERT_TRUE(ZoekVerzendverslag("B1", Pad));
    EXPECT_EQ(Pad, Data() + "Verzendverslagen/B1.txt");
    EXPECT_FALSE(ZoekVerzendbestand("B2", Pad));
    // Pad still held the report's path from the search before, so this shows that a failed search
    // empties it.
    EXPECT_EQ(Pad, "");
}

}  // namespace
