#pragma once
// A machine-independent environment for the tests that touch settings files and folders: every
// special folder, the Windows folder and the program path point into a fresh temporary folder, the
// settings state starts over, and the message box records instead of showing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/KorvalinIni.h"
#include "foundation/Meldingen.h"
#include "platform/rt/tests/TestMapNaam.h"

namespace omgeving {

namespace fs = std::filesystem;

inline const char* const kVariabelen[] = {"VIT_DIR_DOCUMENTS",     "VIT_DIR_DESKTOP",        "VIT_DIR_APPDATA",
                                          "VIT_DIR_LOCAL_APPDATA", "VIT_DIR_COMMON_APPDATA", "VIT_WINDOWS_DIR",
                                          "VIT_PROGRAM_PATH"};

// The folders and the settings state of a test, for as long as the object lives: every special folder,
// the Windows folder and the program path in a fresh temporary folder named after the test. Fixtures
// that derive from another test class hold one of these.
class TijdelijkeOmgeving {
public:
    TijdelijkeOmgeving()
        : root(fs::temp_directory_path() /
               ("vitfound-" + std::to_string(::getpid()) + "-" +
                TestMapNaam())) {
        fs::remove_all(root);
        for (const char* d : {"docs", "desktop", "roaming", "local", "common", "windows", "bin"})
            fs::create_directories(root / d);
        zet("VIT_DIR_DOCUMENTS", root / "docs");
        zet("VIT_DIR_DESKTOP", root / "desktop");
        zet("VIT_DIR_APPDATA", root / "roaming");
        zet("VIT_DIR_LOCAL_APPDATA", root / "local");
        zet("VIT_DIR_COMMON_APPDATA", root / "common");
        zet("VIT_WINDOWS_DIR", root / "windows");
        zet("VIT_PROGRAM_PATH", root / "bin" / "zelwin");
        VergeetNetwerkIni();
    }
    ~TijdelijkeOmgeving() {
        VergeetNetwerkIni();
        for (const char* v : kVariabelen) ::unsetenv(v);
        std::error_code fout;
        fs::remove_all(root, fout);
    }
    TijdelijkeOmgeving(const TijdelijkeOmgeving&) = delete;
    TijdelijkeOmgeving& operator=(const TijdelijkeOmgeving&) = delete;

    const fs::path root;

    static void zet(const char* var, const fs::path& p) { ::setenv(var, p.c_str(), 1); }
};

struct Omgeving : ::testing::Test {
    fs::path root;
    std::vector<AnsiString> getoond;

    void SetUp() override {
        mappen_ = std::make_unique<TijdelijkeOmgeving>();
        root = mappen_->root;
        ZetMeldingPresenter([this](const AnsiString& t, TMsgDlgType, TMsgDlgButtons, Int32) {
            getoond.push_back(t);
            return mrOk;
        });
    }
    void TearDown() override {
        ZetMeldingPresenter(nullptr);
        mappen_.reset();
    }

    static void zet(const char* var, const fs::path& p) { TijdelijkeOmgeving::zet(var, p); }
    AnsiString pad(const fs::path& p) const { return rt::cp1252::fromUtf8(p.string()); }
    AnsiString pad(const char* rel) const { return pad(root / rel); }
    void schrijf(const fs::path& p, const std::string& inhoud) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << inhoud;
    }
    static std::string lees(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path lokaal() const { return root / "local" / "Korvalin" / "Instellingen" / "KorvalinLokaal.ini"; }
    fs::path admin() const { return root / "common" / "Korvalin" / "Korvalin.ini"; }
    fs::path windows() const { return root / "windows" / "Korvalin.ini"; }

private:
    std::unique_ptr<TijdelijkeOmgeving> mappen_;
};

}  // namespace omgeving
