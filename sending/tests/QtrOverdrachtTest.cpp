#include "sending/QtrOverdracht.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "foundation/Datums.h"
#include "foundation/tests/Omgeving.h"
#include "platform/rt/Files.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/Statuslijst.h"
#include "sending/tests/QtrGolden.h"

namespace {

struct QtrOverdrachtTest : omgeving::Omgeving {
    void SetUp() override {
        Omgeving::SetUp();
        Uit_dir.clear();
        Web_dir.clear();
        Dir_VerzendverslagQTR.clear();
        schrijf(root / "qtr/prog/QtrClassic.exe", "");
        QtrIni("Classic");
        schrijf(lokaal(), "[Bapi]\r\nBapi_DIR=" + std::string(pad("qtr/data")) + "\r\nBapi_DIR_PROG=" +
                              std::string(pad("qtr/prog")) + "\r\n");
        omgeving::fs::create_directories(root / "qtr/data/Status");
        Bestand.add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        Bestand.add("<xbrl xmlns=\"http://www.xbrl.org/2003/instance\">");
        Bestand.add("</xbrl>");
        O.BerichtID = "100000009I03-20";
        O.FiNummer = "100000009";
        O.Jaar = 2020;
        O.NummerVorm = 1;
        O.Periode = 40;
        O.Runnummer = 3;
        O.VerzendMedium = "d";
        O.Achternaam = "Klant0";
        O.Naam = "K. Klant0";
        O.Bestandsnaam = "Klant0.z20";
        O.ProgramID = 192;
        O.VerzendStatus = 100;
    }
    void QtrIni(const std::string& Modus) {
        schrijf(root / "qtr/prog/QTR.INI", "[QTR]\r\nVersie=13.0\r\nQtrMode=" + Modus + "\r\n");
    }
    std::string Wachtlijst() { return lees(root / "qtr/data/Status/Waiting.bpi"); }
    TStatusRec Record(int Nr = 0) {
        TStatusRec R;
        const std::string B = Wachtlijst();
        std::copy_n(B.begin() + Nr * 753, 753, R.Bytes.begin());
        return R;
    }
    rt::StringList Bestand;
    TVerzendOpdracht O;
};

TEST_F(QtrOverdrachtTest, TheSendFileAndItsRecordArePlaced) {
    rt::MemoryStream Verslag;
    Verslag.write("%PDF-1.4\n", 9);
    AnsiString Melding;
    ASSERT_TRUE(ZetInQTR(O, Bestand, &Verslag, Melding)) << Melding;
    EXPECT_EQ(lees(root / "qtr/data/Verzenden/EDIfact/100000009I03-20.xbrl"), std::string(Bestand.text()));
    EXPECT_TRUE(rt::files::fileExists(pad("qtr/data/Verzendverslagen/100000009I03-20.pdf")));
    ASSERT_EQ(Wachtlijst().size(), 753u);
    // The golden record with the hand-over's own values: Status 1, today's date and time, no processing date.
    TStatusRec Verwacht;
    std::string G = qtrgolden::VerwerktIB2020();
    std::copy(G.begin(), G.end(), Verwacht.Bytes.begin());
    Verwacht.ZetStatus(1);
    Verwacht.ZetTekst(TStatusIndeling::VerwerkDatum, "");
    const TStatusRec R = Record();
    Verwacht.ZetTekst(TStatusIndeling::StatusDatum, R.Tekst(TStatusIndeling::StatusDatum));
    Verwacht.ZetTekst(TStatusIndeling::StatusTijd, R.Tekst(TStatusIndeling::StatusTijd));
    Verwacht.ZetTekst(TStatusIndeling::AanmaakDatum, R.Tekst(TStatusIndeling::AanmaakDatum));
    Verwacht.ZetTekst(TStatusIndeling::AanmaakTijd, R.Tekst(TStatusIndeling::AanmaakTijd));
    EXPECT_EQ(R.Bytes, Verwacht.Bytes);
    EXPECT_EQ(R.Tekst(TStatusIndeling::AanmaakDatum), Vandaag());
    EXPECT_EQ(R.Tekst(TStatusIndeling::AanmaakTijd).size(), 4u);
}

TEST_F(QtrOverdrachtTest, RequestsAndWhatBecomesOfThem) {
    struct Geval {
        const char* Naam;
        std::function<void(TVerzendOpdracht&)> Wijzig;
        const char* Modus;
        bool Verwacht;
        const char* Melding;
        int Records;  // in the waiting list
        const char* Belastingnummer;
    } const Gevallen[] = {
        {"send status 7", [](TVerzendOpdracht& O) { O.VerzendStatus = 7; }, "Classic", true, "", 1, "100000009"},
        {"awaiting approval, classic", [](TVerzendOpdracht& O) { O.VerzendStatus = 10; }, "Classic", true, "", 1,
         "100000009"},
        {"awaiting approval, database", [](TVerzendOpdracht& O) { O.VerzendStatus = 10; }, "db", true, "", 0, ""},
        {"payroll kind", [](TVerzendOpdracht& O) {
             O.NummerVorm = 0;
             O.ProgramID = 198;
             O.Volgnummer = 1;
         }, "Classic", true, "", 1, "100000009L01"},
        {"identifier with a folder", [](TVerzendOpdracht& O) { O.BerichtID = "../x"; }, "Classic", false,
         "Bericht identificatie niet Ok (../x)", 0, ""},
        {"identifier of slashes", [](TVerzendOpdracht& O) { O.BerichtID = std::string(22, '/'); }, "Classic", false,
         "Bericht identificatie niet Ok (//////////////////////)", 0, ""},
    };
    for (const Geval& G : Gevallen) {
        omgeving::fs::remove_all(root / "qtr/data");
        omgeving::fs::create_directories(root / "qtr/data/Status");
        QtrIni(G.Modus);
        TVerzendOpdracht Opdracht = O;
        G.Wijzig(Opdracht);
        AnsiString Melding;
        EXPECT_EQ(ZetInQTR(Opdracht, Bestand, nullptr, Melding), G.Verwacht) << G.Naam;
        if (!G.Verwacht) { EXPECT_EQ(Melding, G.Melding) << G.Naam; }
        EXPECT_EQ(Wachtlijst().size(), 753u * G.Records) << G.Naam;
        if (G.Records) { EXPECT_EQ(Record().Tekst(TStatusIndeling::BelastingNummer), G.Belastingnummer) << G.Naam; }
        // A refused identifier leaves nothing anywhere.
        if (!G.Verwacht) { EXPECT_FALSE(omgeving::fs::exists(root / "qtr/data/Verzenden")) << G.Naam; }
        // The database edition's status file, in the waiting list's place.
        EXPECT_EQ(omgeving::fs::exists(root / "qtr/data/Verzenden/EDIfact/100000009I03-20.sts"),
                  std::string(G.Modus) == "db")
            << G.Naam;
    }
}

TEST_F(QtrOverdrachtTest, BlankSendFileAndEmptyReport) {
    rt::StringList Leeg;
    Leeg.add("   ");
    Leeg.add("");
    AnsiString Melding;
    EXPECT_FALSE(ZetInQTR(O, Leeg, nullptr, Melding));
    EXPECT_EQ(Melding, "Fout bij plaatsen in QTR:\r\nVerzendbestand niet gevuld");
    rt::MemoryStream Verslag;
    ASSERT_TRUE(ZetInQTR(O, Bestand, &Verslag, Melding)) << Melding;
    EXPECT_FALSE(omgeving::fs::exists(root / "qtr/data/Verzendverslagen"));
}

TEST_F(QtrOverdrachtTest, UnreadableAreasButAWritableSendFolder) {
    // No program file: the areas fail, but the data area is known and the send folder can be made.
    omgeving::fs::remove(root / "qtr/prog/QtrClassic.exe");
    AnsiString Melding;
    EXPECT_TRUE(CheckQTR(Melding));
    EXPECT_TRUE(ZetInQTR(O, Bestand, nullptr, Melding));
    EXPECT_EQ(Wachtlijst().size(), 753u);
    // Without any data area there is no send folder.
    schrijf(lokaal(), "");
    EXPECT_FALSE(CheckQTR(Melding));
    EXPECT_FALSE(ZetInQTR(O, Bestand, nullptr, Melding));
    EXPECT_EQ(Melding.substr(0, 26), "Quatrellon is niet gevonde");
}

// With the storage areas unreadable the send folder's write test decides; a send folder that is a link (or whose
// folder above is) fails it, named, instead of passing with a test file made through the link.
TEST_F(QtrOverdrachtTest, UnreadableAreasAndASendFolderThatIsALink) {
    namespace fs = omgeving::fs;
    omgeving::fs::remove(root / "qtr/prog/QtrClassic.exe");
    for (const char* Link : {"Verzenden/EDIfact", "Verzenden"}) {
        SCOPED_TRACE(Link);
        const fs::path Data = root / "qtr/data";
        fs::remove_all(Data / "Verzenden");
        fs::remove_all(root / "buiten");
        fs::create_directories(root / "buiten/EDIfact");
        fs::create_directories((Data / Link).parent_path());
        fs::create_directory_symlink(root / "buiten", Data / Link);
        AnsiString Melding;
        EXPECT_FALSE(CheckQTR(Melding));
        EXPECT_EQ(Melding, "Het opslaggebied (" + pad(Data / Link) +
                               ") is een koppeling naar een andere map en wordt niet gebruikt");
        EXPECT_TRUE(fs::is_symlink(Data / Link));
    }
}

// A waiting list that cannot be written (a full disk at its save) is the hand-over's failure: the send file and
// report placed before it go again, and the list keeps what it had.
TEST_F(QtrOverdrachtTest, AListThatCannotBeWrittenUndoesThePlacing) {
    rt::MemoryStream Verslag;
    Verslag.write("%PDF-1.4\n", 9);
    AnsiString Melding;
    // The send file's save and the report's succeed, the list's fails with "disk full".
    rt::files::setAtomicSaveFaultForTesting(ENOSPC, 2);
    const bool Geplaatst = ZetInQTR(O, Bestand, &Verslag, Melding);
    rt::files::setAtomicSaveFaultForTesting(0);
    EXPECT_FALSE(Geplaatst);
    EXPECT_EQ(Melding, "Kon Statusrec niet in Statuslijst zetten");
    EXPECT_FALSE(omgeving::fs::exists(root / "qtr/data/Verzenden/EDIfact/100000009I03-20.xbrl"));
    EXPECT_FALSE(omgeving::fs::exists(root / "qtr/data/Verzendverslagen/100000009I03-20.pdf"));
    EXPECT_FALSE(omgeving::fs::exists(root / "qtr/data/Status/Waiting.bpi"));
}

// A folder of the data area that a colleague replaced by a link is never written through: a send folder that is
// a link (or whose folder above is) refuses the hand-over, saying which folder it is; a report folder that is a
// link keeps the report out and says so, and the hand-over goes on, as a report that cannot be saved does. The
// folder the link names receives nothing.
TEST_F(QtrOverdrachtTest, AFolderOfTheDataAreaThatIsALinkIsNeverWrittenThrough) {
    namespace fs = omgeving::fs;
    struct Geval {
        const char* link;
        bool geplaatst;
    } const Gevallen[] = {{"Verzenden/EDIfact", false}, {"Verzenden", false}, {"Verzendverslagen", true}};
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.link);
        const fs::path Data = root / "qtr/data";
        fs::remove_all(Data);
        fs::remove_all(root / "buiten");
        fs::create_directories(Data / "Status");
        fs::create_directories(root / "buiten/EDIfact");
        fs::create_directories(Data / G.link);
        fs::remove(Data / G.link);
        fs::create_directory_symlink(root / "buiten", Data / G.link);
        getoond.clear();
        rt::MemoryStream Verslag;
        Verslag.write("%PDF-1.4\n", 9);
        AnsiString Melding;
        EXPECT_EQ(ZetInQTR(O, Bestand, &Verslag, Melding), G.geplaatst);
        const AnsiString Gemeld = "Het opslaggebied (" + pad(Data / G.link) +
                                  ") is een koppeling naar een andere map en wordt niet gebruikt";
        ASSERT_EQ(getoond.size(), 1u);
        EXPECT_EQ(getoond[0].rfind("Fout bij opslaan document:\r\n" + Gemeld + "\r\n", 0), 0u) << getoond[0];
        if (G.geplaatst) {
            EXPECT_EQ(Wachtlijst().size(), 753u);
            EXPECT_TRUE(fs::exists(Data / "Verzenden/EDIfact/100000009I03-20.xbrl"));
        } else {
            EXPECT_EQ(Melding, "Kon verzendbestand 100000009I03-20 niet opslaan in: " + GeefVerzendMap());
            EXPECT_FALSE(fs::exists(Data / "Status/Waiting.bpi"));
        }
        // Nothing beside the data area, not even a folder.
        std::vector<std::string> Buiten;
        for (const auto& E : fs::recursive_directory_iterator(root / "buiten")) Buiten.push_back(E.path().string());
        EXPECT_EQ(Buiten, std::vector<std::string>{(root / "buiten/EDIfact").string()});
        EXPECT_TRUE(fs::is_symlink(Data / G.link));
    }
}

TEST_F(QtrOverdrachtTest, ValidIdentifiers) {
    struct Geval {
        const char* Tekst;
        bool Goed;
    } const Gevallen[] = {{"", true}, {"100000009I03-20", true}, {"a_B-9", true}, {"a b", false}, {"a/b", false},
                          {"a.b", false}, {"\xe9", false}};
    for (const Geval& G : Gevallen) EXPECT_EQ(IsGeldigBerichtID(G.Tekst), G.Goed) << G.Tekst;
}

}  // namespace
