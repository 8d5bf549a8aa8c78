// The almanac reader's settings and data file: which almanacs the reader can show, and the reading of a
// data file, plain or scrambled.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "foundation/Meldingen.h"
#include "tools/VitPdfReader.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a folder with sample data files and a Korvalin.ini with one section per case.
// Two environment variables point the reader to the shared and the Windows folder inside it, so
// they must be set before the reader is called.
struct VitPdfReaderTest : ::testing::Test {
    fs::path map;
    // Messages the reader raised, in order; an empty list means that it stayed silent.
    std::vector<rt::AnsiString> meldingen;

    void SetUp() override {
        map = fs::temp_directory_path() / ("pdflezer-" + std::to_string(::getpid()));
        fs::create_directories(map / "gedeeld" / "Korvalin");
        ::setenv("VIT_DIR_COMMON_APPDATA", (map / "gedeeld").c_str(), 1);
        ::setenv("VIT_WINDOWS_DIR", (map / "windows").c_str(), 1);
        ZetMeldingPresenter([this](const rt::AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
            meldingen.push_back(T);
            return mrOk;
        });
        std::ofstream(map / "plat.pdf", std::ios::binary) << "%PDF-1.4\n%%EOF\n";
        std::ofstream(map / "versleuteld.dat", std::ios::binary) << "\x13\x37scrambled";
        // Three bytes, one short of even the "%PDF" a plain file begins with.
        std::ofstream(map / "kort.pdf", std::ios::binary) << "%PD";
        // A folder with the name of a PDF: the path exists, but there is no file to read.
        fs::create_directories(map / "map.pdf");
        std::ofstream(map / "gedeeld" / "Korvalin" / "Korvalin.ini")
            << "[plat2021]\nTitel=Almanak Plat\nDatabestand=" << (map / "plat.pdf").string() << "\n"
            << "[versleuteld2021]\nDatabestand=" << (map / "versleuteld.dat").string() << "\n"
            << "[kort2021]\nDatabestand=" << (map / "kort.pdf").string() << "\n"
            << "[weg2021]\nDatabestand=" << (map / "weg.pdf").string() << "\n"
            << "[map2021]\nDatabestand=" << (map / "map.pdf").string() << "\n"
            << "[leeg2021]\nTitel=Leeg\n";
    }
    void TearDown() override {
        // The presenter holds a pointer to this fixture, so it has to go before the fixture does.
        ZetMeldingPresenter(nullptr);
        ::unsetenv("VIT_DIR_COMMON_APPDATA");
        ::unsetenv("VIT_WINDOWS_DIR");
        fs::remove_all(map);
    }
};

}  // namespace

TEST_F(VitPdfReaderTest, OnlyAnExistingPlainPdfNamedInTheSettingsCanBeShown) {
    // Blanks around a name are ignored, and a name of blanks alone counts as empty. The section
    // weg2021 names a file that is not there, and leeg2021 names none.
    const std::pair<const char*, bool> Gevallen[] = {
        {"plat2021", true},   {" plat2021 ", true},     {"versleuteld2021", false}, {"kort2021", false},
        {"weg2021", false},   {"map2021", false},       {"leeg2021", false},        {"onbekend", false},
        {"", false},          {"   ", false},
    };
    for (const auto& [Naam, Kan] : Gevallen) EXPECT_EQ(KanAlmanakTonen(Naam), Kan) << Naam;
}

TEST_F(VitPdfReaderTest, WithoutTheSharedSettingsTheWindowsFolderIsTriedAndElseNothingShows) {
    // SetUp does not create the Windows folder, so from here on neither place has a settings file.
    fs::remove(map / "gedeeld" / "Korvalin" / "Korvalin.ini");
    EXPECT_FALSE(KanAlmanakTonen("plat2021"));
    TAlmanakInstellingen I;
    EXPECT_FALSE(LeesAlmanakInstellingen("plat2021", I));
    fs::create_directories(map / "windows");
    std::ofstream(map / "windows" / "Korvalin.ini") << "[plat2021]\nTitel=Uit Windows\nDatabestand=" << (map / "plat.pdf").string() << "\n";
    // The file was made after the failed calls above, so its place is looked up anew and not
    // remembered.
    EXPECT_EQ(AlmanakInstellingenBestand(), (map / "windows" / "Korvalin.ini").string());
    ASSERT_TRUE(LeesAlmanakInstellingen("plat2021", I));
    EXPECT_EQ(I.Titel, "Uit Windows");
    EXPECT_TRUE(KanAlmanakTonen("plat2021"));
}

TEST_F(VitPdfReaderTest, TheScramblerPassesAPlainPdfAndRefusesTheRest) {
    TVitScrambler S;
    std::vector<std::uint8_t> Stroom;
    ASSERT_TRUE(S.LeesBestand((map / "plat.pdf").string(), Stroom));
    // A plain PDF comes through byte for byte.
    EXPECT_EQ(std::string(Stroom.begin(), Stroom.end()), "%PDF-1.4\n%%EOF\n");
    EXPECT_TRUE(meldingen.empty());
    // Scrambled data is refused by the return value alone, without a message; a missing file,
    // further down, also raises one with its full path.
    EXPECT_FALSE(S.LeesBestand((map / "versleuteld.dat").string(), Stroom));
    EXPECT_TRUE(meldingen.empty());
    const std::string Weg = (map / "weg.pdf").string();
    EXPECT_FALSE(S.LeesBestand(Weg, Stroom));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], "Kan bestand " + Weg + " niet vinden");
}
