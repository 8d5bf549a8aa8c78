/*
 * Checks how office data travels between the global Kantoorgegevens and the file Kant2021, and
 * tests the number checks that go with it. The file tests put lines on disk or fill the global,
 * call LeesKantoor or SchrijfKantoor, and compare the fields, the file's bytes and the messages
 * gathered in getoond. Data, storage folder and the memory of a failed read are global, so the
 * fixture resets them around each test.
 */
#include "returndata/Kantoor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "foundation/tests/Omgeving.h"

namespace fs = std::filesystem;

namespace {

class KantoorBestandTest : public omgeving::Omgeving {
protected:
    void SetUp() override {
        Omgeving::SetUp();
        map_ = root / "kantoor";
        fs::create_directories(map_);
        OpslaggebiedKantoor = pad(map_);
        WisKantoorgegevens();
        // Lifts the ban on writing that a failed read in an earlier test can leave behind; several
        // tests call SchrijfKantoor without a successful read first.
        KantoorgegevensIngevoerd();
    }
    void TearDown() override {
        OpslaggebiedKantoor.clear();
        WisKantoorgegevens();
        KantoorgegevensIngevoerd();
        Omgeving::TearDown();
    }
    fs::path Bestand() const { return map_ / "Kant2021"; }
    // Binary mode keeps each CR LF as written on every platform. The stream closes when the method
    // returns, so the file is complete before LeesKantoor opens it.
    void SchrijfRegels(const std::vector<std::string>& regels) {
        std::ofstream uit(Bestand(), std::ios::binary);
        for (const auto& r : regels) uit << r << "\r\n";
    }
    std::string Inhoud() const {
        std::ifstream in(Bestand(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The first 19 of the file's 39 lines. Tests alter them by zero-based index: 0 is the office
    // name, 17 and 18 are the two codes.
    static std::vector<std::string> VasteRegels() {
        return {"Kantoor & Co", "Belastingadvies", "Dorpsstraat", "", "1234 AB", "Ergens", "Postbus", "", "1230 AA",
                "Ergens", "123456", "010-1234567", "010-7654321", "J.A. van der Berg", "06-12345678", "130 Hoorn",
                "121 Zwolle", "156", "121"};
    }

    fs::path map_;
};

}  // namespace

TEST_F(KantoorBestandTest, ShortFileOfTheFixedLines) {
    SchrijfRegels(VasteRegels());
    ASSERT_TRUE(LeesKantoor());
    const TKantoorgegevens& k = Kantoorgegevens;
    EXPECT_EQ(k.KantoorNaam1, "Kantoor & Co");
    EXPECT_EQ(k.KantoorBecon, "123456");
    EXPECT_EQ(k.BelastingkantoorOndernemingen, "121 Zwolle");
    EXPECT_EQ(k.KantoorcodeParticulieren, 156);
    EXPECT_EQ(k.KantoorcodeOndernemingen, 121);
    for (const AnsiString* leeg : {&k.KantoorEmail, &k.HuisNr, &k.HuisNr2, &k.LandBezoek, &k.LandPost, &k.VerzendBecon,
                                   &k.BsnOfFiVoorUitstel, &k.NotarisProtocolnummer, &k.KoepelOrganisatie,
                                   &k.AccordantVoorletters, &k.AccordantAchternaam})
        EXPECT_TRUE(leeg->empty());
    // The contact person's name is split from line 14.
    EXPECT_EQ(k.VerzendVoorletters, "J.A.");
    EXPECT_EQ(k.VerzendTussenvoegsels, "van der");
    EXPECT_EQ(k.VerzendAchternaam, "Berg");
    EXPECT_TRUE(getoond.empty());
}

TEST_F(KantoorBestandTest, FilledContactNameIsKept) {
    auto regels = VasteRegels();
    regels.resize(35);
    regels[32] = "P.";
    regels[33] = "";
    regels[34] = "Jansen";
    SchrijfRegels(regels);
    ASSERT_TRUE(LeesKantoor());
    EXPECT_EQ(Kantoorgegevens.VerzendVoorletters, "P.");
    EXPECT_EQ(Kantoorgegevens.VerzendTussenvoegsels, "");
    EXPECT_EQ(Kantoorgegevens.VerzendAchternaam, "Jansen");
    EXPECT_TRUE(Kantoorgegevens.KoepelOrganisatie.empty());
}

// The first line has 60 characters for a width of 50: the ten b's must be skipped, or they would
// turn up in KantoorNaam2. The last line has 80 for a width of 79, so only the x is lost.
TEST_F(KantoorBestandTest, LongLineIsCutAndTheNextLineReadFromItsOwnLine) {
    auto regels = VasteRegels();
    regels[0] = std::string(50, 'a') + std::string(10, 'b');
    regels.push_back("info@kantoor.nl");
    regels.push_back(std::string(79, 'n') + "x");
    SchrijfRegels(regels);
    ASSERT_TRUE(LeesKantoor());
    EXPECT_EQ(Kantoorgegevens.KantoorNaam1, std::string(50, 'a'));
    EXPECT_EQ(Kantoorgegevens.KantoorNaam2, "Belastingadvies");
    EXPECT_EQ(Kantoorgegevens.KantoorEmail, "info@kantoor.nl");
    EXPECT_EQ(Kantoorgegevens.NotarisProtocolnummer, std::string(79, 'n'));
}

// "1561" gives 156, and an empty line gives 0 rather than a failed read.
TEST_F(KantoorBestandTest, CodeLinesTakeThreeCharacters) {
    auto regels = VasteRegels();
    regels[17] = "1561";
    regels[18] = "";
    SchrijfRegels(regels);
    ASSERT_TRUE(LeesKantoor());
    EXPECT_EQ(Kantoorgegevens.KantoorcodeParticulieren, 156);
    EXPECT_EQ(Kantoorgegevens.KantoorcodeOndernemingen, 0);
}

TEST_F(KantoorBestandTest, RoundTripOfAFullDataSet) {
    TKantoorgegevens& k = Kantoorgegevens;
    int n = 0;
    // Numbers the texts "waarde 1" to "waarde 35", so fields swapped on only one side, writing or
    // reading, show in the final comparison.
    auto tekst = [&] { return "waarde " + std::to_string(++n); };
    for (AnsiString* veld :
         {&k.KantoorNaam2, &k.Straat, &k.HuisNr, &k.HuisNrExt, &k.LocatieBezoek, &k.PostCode, &k.Plaats,
          &k.LandBezoek, &k.Straat2, &k.HuisNr2, &k.HuisNrExt2, &k.LocatiePost, &k.Postcode2, &k.Plaats2, &k.LandPost,
          &k.Reserve, &k.KantoorBecon, &k.KantoorTelefoon, &k.KantoorFax, &k.KantoorEmail, &k.KoepelOrganisatie,
          &k.Contactpersoon, &k.VerzendVoorletters, &k.VerzendTussenvoegsels, &k.VerzendAchternaam,
          &k.VerzendTelefoon, &k.VerzendBecon, &k.BsnOfFiVoorUitstel, &k.Accordant, &k.AccordantTelefoon,
          &k.AccordantVoorletters, &k.AccordantTussenvoegsels, &k.AccordantAchternaam,
          &k.BelastingkantoorParticulieren, &k.BelastingkantoorOndernemingen})
        *veld = tekst();
    k.KantoorNaam1 = "Caf\xE9 \x80 Advies";  // Windows-1252: e acute and the euro sign
    k.NotarisProtocolnummer = std::string(79, '9');
    k.KantoorcodeParticulieren = 4;
    k.KantoorcodeOndernemingen = 166;
    const TKantoorgegevens geschreven = k;

    SchrijfKantoor();
    // SchrijfKantoor reports failure through a message. The call to front() is evaluated only when
    // the assertion fails, thus not on an empty list.
    ASSERT_TRUE(getoond.empty()) << getoond.front();
    const std::string inhoud = Inhoud();
    // One line per field: 35 numbered texts, two texts set by hand and two codes make 39.
    EXPECT_EQ(std::count(inhoud.begin(), inhoud.end(), '\n'), 39);
    EXPECT_EQ(inhoud.rfind("Caf\xE9 \x80 Advies\r\n", 0), 0u);  // the bytes as the program keeps them
    EXPECT_NE(inhoud.find("\r\n4\r\n166\r\n"), std::string::npos);

    WisKantoorgegevens();
    ASSERT_TRUE(LeesKantoor());
    EXPECT_EQ(Kantoorgegevens, geschreven);
}

TEST_F(KantoorBestandTest, WritingCutsEachLineToItsWidth) {
    Kantoorgegevens.KantoorNaam1 = std::string(60, 'x');
    SchrijfKantoor();
    EXPECT_EQ(Inhoud().substr(0, 52), std::string(50, 'x') + "\r\n");
}

// A folder without the file is no error: the old values are cleared and LeesKantoor returns false,
// but without a message or failure mark, so writing stays allowed. A missing folder does count as
// a failure.
TEST_F(KantoorBestandTest, MissingFileIsNoFailure) {
    Kantoorgegevens.KantoorNaam1 = "oud";
    EXPECT_FALSE(LeesKantoor());
    EXPECT_TRUE(Kantoorgegevens.KantoorNaam1.empty());
    EXPECT_TRUE(getoond.empty());
    EXPECT_FALSE(KantoorLezenMislukt());
    SchrijfKantoor();  // a new office writes its file
    EXPECT_TRUE(fs::exists(Bestand()));
}

TEST_F(KantoorBestandTest, FileNameNeedsAnExistingFolder) {
    EXPECT_EQ(KantoorBestandsnaam(), (map_ / "Kant2021").string());
    OpslaggebiedKantoor = (map_ / "bestaat-niet").string();
    try {
        KantoorBestandsnaam();
        FAIL() << "no exception";
    } catch (const rt::Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Opslaggebied kantoorgegevens:\r\n", 0), 0u);
    }
    EXPECT_FALSE(fs::exists(map_ / "bestaat-niet"));  // only tested, never created
}

// A read that fails on the share must not lead to the shared file being overwritten with blanks when
// the office dialog closes.
TEST_F(KantoorBestandTest, FailedReadRefusesToOverwriteTheSharedFile) {
    SchrijfRegels(VasteRegels());
    const std::string origineel = Inhoud();
    const fs::path weg = map_.string() + "-weg";
    fs::rename(map_, weg);  // the share is gone for a moment
    EXPECT_FALSE(LeesKantoor());
    EXPECT_TRUE(KantoorLezenMislukt());
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].rfind("fout in LeesKantoor: \n\r", 0), 0u);
    fs::rename(weg, map_);

    // The folder is back, so only the mark of the failed read holds this write off; it shows a
    // second message and leaves the bytes alone.
    SchrijfKantoor();  // the dialog closes
    EXPECT_EQ(Inhoud(), origineel);
    ASSERT_EQ(getoond.size(), 2u);
    EXPECT_EQ(getoond[1].rfind("fout in SchrijfKantoor: \n\r", 0), 0u);

    // A successful read allows writing again.
    ASSERT_TRUE(LeesKantoor());
    Kantoorgegevens.KantoorNaam2 = "Nieuw";
    SchrijfKantoor();
    EXPECT_NE(Inhoud().find("\r\nNieuw\r\n"), std::string::npos);
}

TEST_F(KantoorBestandTest, DataEnteredAnewMayBeWrittenAfterAFailedRead) {
    const std::string vorige = OpslaggebiedKantoor;
    OpslaggebiedKantoor = (map_ / "bestaat-niet").string();
    EXPECT_FALSE(LeesKantoor());
    OpslaggebiedKantoor = vorige;
    // Has to follow the failed read, which sets the mark this call withdraws. SchrijfKantoor then
    // needs no successful read.
    KantoorgegevensIngevoerd();
    Kantoorgegevens.KantoorNaam1 = "Opnieuw ingevoerd";
    SchrijfKantoor();
    EXPECT_EQ(Inhoud().rfind("Opnieuw ingevoerd\r\n", 0), 0u);
}

// The first five digits weigh 6, 5, 4, 3 and 2; their sum modulo 11 must equal the sixth. Only
// decimal digits are accepted: "$1E240" is 123456 in Pascal hexadecimal notation and is still
// refused.
TEST(Kantoor, BeconNummerCorrect) {
    struct Case { const char* nummer; bool correct; } cases[] = {
        {"123456", true},    // 6+10+12+12+10 = 50, 50 mod 11 = 6
        {"123458", false},
        {"012345", false},   // below 100000
        {"12345", false},    {"1234567", false}, {"", false},
        {"100010", false},   // 6 mod 11 = 6
        {"100006", true},
        {"500000", false},   // 30 mod 11 = 8
        {"500008", true},
        {"110000", true},    // 11 mod 11 = 0
        {"12345a", false},   {" 23456", false},   {"$1E240", false},
    };
    for (const auto& c : cases) EXPECT_EQ(BeconNummerCorrect(c.nummer), c.correct) << c.nummer;
    // A remainder of 10 can never equal a digit: 6 x 1 + 4 x 1 = 10.
    for (char d = '0'; d <= '9'; ++d) EXPECT_FALSE(BeconNummerCorrect(std::string("10100") + d));
}

// With the usual BSN weights, 9 down to 2 and then -1, 111222333 gives 66, a multiple of 11, while
// 111222334 gives 65.
TEST(Kantoor, BsnOfFiNummerCorrect) {
    EXPECT_TRUE(BsnOfFiNummerCorrect("111222333"));
    EXPECT_FALSE(BsnOfFiNummerCorrect("111222334"));
    EXPECT_FALSE(BsnOfFiNummerCorrect(""));
}

// Valid numbers come out without gaps or doubles: when the office's number fails, as 123458 does,
// the sender's moves up to first place. Separators are dropped, so "12-34-56" counts as 123456.
TEST(Kantoor, GeldigeBeconNummers) {
    struct Case { const char* kantoor; const char* verzender; const char* eerste; const char* tweede; } cases[] = {
        {"123456", "123456", "123456", ""},
        {"123458", "123456", "123456", ""},
        {"12-34-56", "500008", "123456", "500008"},
        {"123456", "", "123456", ""},
        {"", "", "", ""},
        {"999999", "x", "", ""},
    };
    for (const auto& c : cases) {
        // The question marks show that both outputs are assigned, also where an empty text is
        // expected.
        AnsiString eerste = "?", tweede = "?";
        GeldigeBeconNummers(c.kantoor, c.verzender, eerste, tweede);
        EXPECT_EQ(eerste, c.eerste) << c.kantoor << " / " << c.verzender;
        EXPECT_EQ(tweede, c.tweede) << c.kantoor << " / " << c.verzender;
    }
}
