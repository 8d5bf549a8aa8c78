#include "foundation/Compressie.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "foundation/VitUtils.h"
#include "foundation/VoortgangVensters.h"

namespace fs = std::filesystem;

namespace {

// Returns the first of the three names that the shell can find, or an empty string when none is
// there; the tests assert on that before they build a command with it.
std::string sevenZip() {
    for (const char* naam : {"7z", "7zz", "7za"}) {
        const std::string cmd = std::string("command -v ") + naam + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) return naam;
    }
    return {};
}

// Gives the command's output with stderr merged in, so that a failed assertion can show the error
// text. rc is the status as pclose returns it, not the bare exit code: compare it with zero only.
std::string run(const std::string& cmd, int& rc) {
    std::string out;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    rc = pclose(p);
    return out;
}

void schrijf(const fs::path& p, const std::string& inhoud) {
    fs::create_directories(p.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be packed right away.
    std::ofstream(p, std::ios::binary) << inhoud;
}

// A file that cannot be opened reads as an empty string, so comparing with non-empty contents also
// proves that the file exists.
std::string lees(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct CompressieTest : ::testing::Test {
    fs::path tmp;
    void SetUp() override {
        // The random number keeps runs at the same time out of each other's folder.
        tmp = fs::temp_directory_path() / ("compressie-" + std::to_string(std::random_device{}()));
        fs::create_directories(tmp);
        schrijf(tmp / "bron" / "los.txt", "los bestand\n");
        schrijf(tmp / "bron" / "map" / "a.xml", "<a/>");
        schrijf(tmp / "bron" / "map" / "sub" / "b.txt", std::string(5000, 'b'));
        // No file implies this folder, so it survives a round trip only if the zip holds an entry
        // for the folder itself.
        fs::create_directories(tmp / "bron" / "map" / "leeg");
        schrijf(tmp / "bron" / "caf\xC3\xA9.txt", "koffie");  // the name on disk is UTF-8
    }
    void TearDown() override { fs::remove_all(tmp); }
    // Three entries: a file, a folder with a trailing slash, and a file whose name has the single
    // byte E9 where the disk has the two bytes C3 A9. The last one is found only if the name is
    // converted on the way to the disk.
    std::vector<rt::AnsiString> invoer() const {
        return {(tmp / "bron" / "los.txt").string(), (tmp / "bron" / "map").string() + "/",
                (tmp / "bron").string() + "/caf\xE9.txt"};  // the program's texts are Windows-1252
    }
};

}  // namespace

TEST_F(CompressieTest, EncryptedRoundTripThrough7z) {
    const std::string z7 = sevenZip();
    ASSERT_FALSE(z7.empty()) << "7-Zip (7z, 7zz or 7za) is not on PATH; scripts/setup installs it";
    TCompressie c;
    rt::AnsiString fout;
    // The folder "uit" does not exist yet; the call has to create it.
    ASSERT_TRUE(c.AppendFiles("export.zip", (tmp / "uit").string(), fout, "Geheim-42", invoer())) << fout;
    EXPECT_EQ(fout, "");
    const fs::path zip = tmp / "uit" / "export.zip";
    ASSERT_TRUE(fs::exists(zip));

    int rc = 0;
    // The password goes along with the listing too, so that 7-Zip has no reason to ask for one.
    std::string lijst = run(z7 + " l -slt -pGeheim-42 '" + zip.string() + "'", rc);
    ASSERT_EQ(rc, 0) << lijst;
    // Those first lines give the full path of the zip itself, which would trip the check on
    // absolute paths below.
    lijst = lijst.substr(lijst.find("----------"));  // the entries, after the archive's own lines
    // The line end after "Path = map" makes it match the folder's own entry; without it "Path =
    // map/a.xml" would do as well.
    for (const char* pad : {"Path = los.txt", "Path = map\n", "Path = map/a.xml", "Path = map/sub/b.txt",
                            "Path = map/leeg"})
        EXPECT_NE(lijst.find(pad), std::string::npos) << pad << "\n" << lijst;
    EXPECT_EQ(lijst.find("Path = /"), std::string::npos) << "no absolute paths";
    EXPECT_EQ(lijst.find("bron"), std::string::npos) << "the source folder is not stored";
    EXPECT_NE(lijst.find("AES-256"), std::string::npos) << lijst;

    // The wrong password extracts into a folder of its own, so that nothing it leaves can be taken
    // for the result of the good extraction.
    run(z7 + " x -pfout -o'" + (tmp / "mis").string() + "' '" + zip.string() + "'", rc);
    EXPECT_NE(rc, 0) << "a wrong password must fail";

    const std::string uit = run(z7 + " x -pGeheim-42 -o'" + (tmp / "terug").string() + "' '" + zip.string() + "'", rc);
    ASSERT_EQ(rc, 0) << uit;
    EXPECT_EQ(lees(tmp / "terug" / "los.txt"), "los bestand\n");
    EXPECT_EQ(lees(tmp / "terug" / "map" / "a.xml"), "<a/>");
    EXPECT_EQ(lees(tmp / "terug" / "map" / "sub" / "b.txt"), std::string(5000, 'b'));
    EXPECT_TRUE(fs::is_directory(tmp / "terug" / "map" / "leeg"));
    EXPECT_EQ(lees(tmp / "terug" / "caf\xC3\xA9.txt"), "koffie");
}

TEST_F(CompressieTest, WithoutPasswordThePlainZipOpens) {
    const std::string z7 = sevenZip();
    ASSERT_FALSE(z7.empty()) << "7-Zip (7z, 7zz or 7za) is not on PATH; scripts/setup installs it";
    TCompressie c;
    rt::AnsiString fout;
    ASSERT_TRUE(c.AppendFiles("plat.zip", tmp.string(), fout, "", {(tmp / "bron" / "los.txt").string()})) << fout;
    int rc = 0;
    const std::string lijst = run(z7 + " l -slt '" + (tmp / "plat.zip").string() + "'", rc);
    ASSERT_EQ(rc, 0) << lijst;
    // The zip holds one file, so this field can only be about los.txt.
    EXPECT_NE(lijst.find("Encrypted = -"), std::string::npos) << lijst;
}

TEST_F(CompressieTest, NothingToPackIsRefusedWithoutCreatingTheFolder) {
    TCompressie c;
    // Starts with an old text to show that the call replaces it.
    rt::AnsiString fout = "oud";
    EXPECT_FALSE(c.AppendFiles("x.zip", (tmp / "nieuw").string(), fout, "pw", {}));
    EXPECT_EQ(fout, "Geen bestanden aanwezig om in te pakken");
    EXPECT_FALSE(fs::exists(tmp / "nieuw"));
}

TEST_F(CompressieTest, MissingNameOrFileLeavesNoZip) {
    TCompressie c;
    rt::AnsiString fout;
    EXPECT_FALSE(c.AppendFiles("", tmp.string(), fout, "", invoer()));
    EXPECT_EQ(fout, "Naam ZipFile niet opgegeven");

    const std::string weg = (tmp / "bron" / "weg.txt").string();
    auto lijst = invoer();
    // The missing file comes last, after three good entries, so a zip begun for those must not
    // stay behind either.
    lijst.push_back(weg);
    EXPECT_FALSE(c.AppendFiles("x.zip", tmp.string(), fout, "", lijst));
    const std::string begin = "TCompressie.AppendFiles()AppendOneFileOrDir: \r\n" + weg + "\r\n";
    // Only the fixed start is compared, since the reason after it comes from the system and may
    // differ.
    EXPECT_EQ(fout.substr(0, begin.size()), begin);
    EXPECT_GT(fout.size(), begin.size());  // followed by the reason
    EXPECT_FALSE(fs::exists(tmp / "x.zip"));
}

namespace {
// Stands in for the progress windows and plays a user who presses stop at the first step.
// ZetStopHandler keeps the handler, ZetVoortgang calls it, and the counters let the test see how
// often each window call came.
struct StopNaEerste : TVoortgangVensters {
    std::function<void()> stop;
    int init = 0, stappen = 0, gesloten = 0;
    int maximum = -1;
    bool metStop = false;
    void ToonBezigMet(const rt::AnsiString&) override {}
    void SluitBezigMet() override {}
    void InitVoortgang(const rt::AnsiString& t, int m, bool s) override {
        EXPECT_EQ(t, "Inpakken bestanden");
        ++init;
        maximum = m;
        metStop = s;
    }
    void ZetVoortgang(int p) override {
        EXPECT_EQ(p, 0);
        // Later steps would still be counted but not stop again, so a final count of 1 shows that
        // the packing ended at once.
        if (++stappen == 1 && stop) stop();
    }
    void ZetStopHandler(std::function<void()> h) override { stop = std::move(h); }
    void SluitVoortgang() override { ++gesloten; }
};
}  // namespace

TEST_F(CompressieTest, StopByUserWritesNothing) {
    StopNaEerste vensters;
    RegistreerVoortgangVensters(&vensters);
    int verwerkt = 0;  // the stop handler lets pending window messages run
    ZetBerichtVerwerker([&] { ++verwerkt; });
    TCompressie c;
    c.ToonStop = true;
    rt::AnsiString fout;
    const bool ok = c.AppendFiles("stop.zip", tmp.string(), fout, "", invoer());
    // Both registrations refer to locals of this test, so they are undone before the checks and
    // before those locals go.
    RegistreerVoortgangVensters(nullptr);
    ZetBerichtVerwerker(nullptr);
    EXPECT_EQ(verwerkt, 1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(fout, "Gestopt door gebruiker");
    EXPECT_FALSE(fs::exists(tmp / "stop.zip"));
    EXPECT_EQ(vensters.init, 1);
    // The maximum counts the entries passed in, not the files below them: the tree holds four
    // files, but invoer() has three paths.
    EXPECT_EQ(vensters.maximum, 3);
    EXPECT_TRUE(vensters.metStop);
    EXPECT_EQ(vensters.stappen, 1);
    EXPECT_EQ(vensters.gesloten, 1);
}

TEST_F(CompressieTest, AFileSystemErrorWhileWalkingAFolderNamesTheEntry) {
    // A link that points at itself cannot be followed, not even by root.
    fs::create_symlink(tmp / "bron" / "map" / "sub" / "lus", tmp / "bron" / "map" / "sub" / "lus");
    TCompressie c;
    rt::AnsiString fout;
    // Given without a trailing slash this time; the message must repeat the path just as it was
    // passed.
    const rt::AnsiString map = (tmp / "bron" / "map").string();
    EXPECT_FALSE(c.AppendFiles("lus.zip", tmp.string(), fout, "", {map}));
    const std::string begin = "TCompressie.AppendFiles()AppendOneFileOrDir: \r\n" + map + "\r\n";
    EXPECT_EQ(fout.substr(0, begin.size()), begin) << fout;
    EXPECT_NE(fout.find("lus"), std::string::npos) << fout;  // the system's reason names the link
    EXPECT_FALSE(fs::exists(tmp / "lus.zip"));
}
