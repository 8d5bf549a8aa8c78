// The save round of the return: every file renamed before any folder is flushed, each folder flushed and
// searched for leftovers once.
#include "returndata/RecordHulp.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"

namespace {

namespace fs = std::filesystem;

std::string LeesOpslagBestand(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two folders, "een" with two files and "twee" with one, each file with its old contents.
struct OpslagRonde : ::testing::Test {
    fs::path map;
    std::vector<fs::path> bestanden;
    int naOpslag = 0, terug = 0;

    void SetUp() override {
        map = fs::temp_directory_path() / ("opslagronde-" + std::to_string(::getpid()));
        fs::remove_all(map);
        fs::create_directories(map / "een");
        fs::create_directories(map / "twee");
        bestanden = {map / "een" / "A.a21w", map / "twee" / "B.a21w", map / "een" / "Klant.A21a"};
        for (const fs::path& p : bestanden) std::ofstream(p, std::ios::binary) << "oud";
    }
    void TearDown() override {
        rt::files::setFolderSyncFaultForTesting(0);
        rt::files::setAtomicSaveFaultForTesting(0);
        fs::remove_all(map);
    }
    // Every file prepared with "nieuw" and added to the round, in order.
    void VoegAllesToe(TOpslagRonde& ronde) {
        for (const fs::path& p : bestanden) {
            auto bestand = std::make_unique<rt::files::AtomicFile>(p.string());
            bestand->write("nieuw");
            ASSERT_TRUE(bestand->prepare());
            ronde.VoegToe(p.string(), std::move(bestand), [this] { ++naOpslag; }, [this] { ++terug; });
        }
    }
    int Nieuw() const {
        int n = 0;
        for (const fs::path& p : bestanden) n += LeesOpslagBestand(p) == "nieuw";
        return n;
    }
    std::size_t Tijdelijk() const {
        std::size_t n = 0;
        for (const char* m : {"een", "twee"})
            for (const auto& e : fs::directory_iterator(map / m)) n += e.path().extension() == ".tmp";
        return n;
    }
};

TEST_F(OpslagRonde, AllFilesGoInPlaceAndWhatFollowsASaveRunsOnce) {
    {
        TOpslagRonde ronde;
        VoegAllesToe(ronde);
        EXPECT_TRUE(ronde.Voltooi());
    }
    EXPECT_EQ(Nieuw(), 3);
    EXPECT_EQ(naOpslag, 3);
    EXPECT_EQ(terug, 0);
    EXPECT_EQ(Tijdelijk(), 0u);
}

// A folder flush that fails comes only after every rename: all files are new, the save is reported as
// failed, and neither what follows a save nor the undo runs.
TEST_F(OpslagRonde, EveryFileIsRenamedBeforeAnyFolderIsFlushed) {
    rt::files::setFolderSyncFaultForTesting(EIO);
    {
        TOpslagRonde ronde;
        VoegAllesToe(ronde);
        EXPECT_FALSE(ronde.Voltooi());
        EXPECT_EQ(rt::lastError(), rt::winerr::kGenFailure);
        EXPECT_EQ(ronde.MisluktBestand(), bestanden[0].string());
    }
    EXPECT_EQ(Nieuw(), 3);
    EXPECT_EQ(naOpslag, 0);
    EXPECT_EQ(terug, 0);
    EXPECT_EQ(Tijdelijk(), 0u);
}

TEST_F(OpslagRonde, AFailedRenameKeepsTheFilesBeforeItAndUndoesTheRest) {
    rt::files::setAtomicSaveFaultForTesting(ENOSPC, 1);
    {
        TOpslagRonde ronde;
        VoegAllesToe(ronde);
        EXPECT_FALSE(ronde.Voltooi());
        EXPECT_EQ(rt::lastError(), rt::winerr::kDiskFull);
        EXPECT_EQ(ronde.MisluktBestand(), bestanden[1].string());
    }
    EXPECT_EQ(LeesOpslagBestand(bestanden[0]), "nieuw");
    EXPECT_EQ(LeesOpslagBestand(bestanden[1]), "oud");
    EXPECT_EQ(LeesOpslagBestand(bestanden[2]), "oud");
    EXPECT_EQ(naOpslag, 0);
    EXPECT_EQ(terug, 2);
    EXPECT_EQ(Tijdelijk(), 0u);
}

// A save that was killed left its temporary file; the next save of that file removes it at once (no
// process holds it), and within one round each folder is searched only once, at its first file.
TEST_F(OpslagRonde, LeftoversOfAKilledSaveGoAtTheNextSaveAndEachFolderIsSearchedOnce) {
    const fs::path vanA = map / "een" / ".A.a21w.0000000a.tmp";
    const fs::path vanKlant = map / "een" / ".Klant.A21a.0000000b.tmp";
    std::ofstream(vanA, std::ios::binary) << "half";
    {
        TOpslagRonde ronde;
        rt::files::AtomicFile a(bestanden[0].string());
        EXPECT_FALSE(fs::exists(vanA));
        // Left after the folder was searched: this round does not search it again, nor does one inside it.
        std::ofstream(vanKlant, std::ios::binary) << "half";
        rt::files::AtomicFile klant(bestanden[2].string());
        TOpslagRonde binnen;
        rt::files::AtomicFile opnieuw(bestanden[2].string());
        EXPECT_TRUE(fs::exists(vanKlant));
    }
    {
        TOpslagRonde volgende;
        rt::files::AtomicFile klant(bestanden[2].string());
        EXPECT_FALSE(fs::exists(vanKlant));
    }
    EXPECT_EQ(Tijdelijk(), 0u);
}

}  // namespace
