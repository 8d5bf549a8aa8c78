#pragma once
// A storage area of the return-management tests: a temporary folder (with the trash and every special
// folder inside the test's own folder, so that nothing outside it changes), return files written with their
// header records by hand, and the message box recording what it was asked to show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/Meldingen.h"
#include "foundation/tests/Omgeving.h"
#include "platform/rt/Cp1252.h"

namespace beheertest {

namespace fs = std::filesystem;

// The six header texts of a return file as tagged text records (tag 1, size, text and its zero),
// written independently of the program's stream, followed by Opvulling bytes of other records.
inline std::string KopBytes(const std::vector<std::string>& Teksten, std::size_t Opvulling = 64) {
    std::string Uit;
    auto Getal = [&](uint32_t V) {
        for (int I = 0; I < 4; ++I) Uit += static_cast<char>((V >> (8 * I)) & 0xFF);
    };
    for (const std::string& T : Teksten) {
        Getal(1);
        Getal(static_cast<uint32_t>(T.size() + 1));
        Uit += T;
        Uit += '\0';
    }
    // A few integer records, as the rest of a return begins.
    for (std::size_t I = 0; I + 12 <= Opvulling; I += 12) {
        Getal(3);
        Getal(4);
        Getal(static_cast<uint32_t>(I));
    }
    return Uit;
}

struct BeheerMap : ::testing::Test {
    std::unique_ptr<omgeving::TijdelijkeOmgeving> Omgeving;
    fs::path Map;
    std::vector<std::string> Meldingen;

    void SetUp() override {
        Omgeving = std::make_unique<omgeving::TijdelijkeOmgeving>();
        Map = Omgeving->root / "aangiften";
        fs::create_directories(Map);
        const char* Oud = std::getenv("XDG_DATA_HOME");
        if (Oud) oudeData_ = Oud;
        heeftOudeData_ = Oud != nullptr;
        ::setenv("XDG_DATA_HOME", (Omgeving->root / "data").c_str(), 1);
        fs::create_directories(Omgeving->root / "data");
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
            Meldingen.push_back(T);
            return mrOk;
        });
    }
    void TearDown() override {
        ZetMeldingPresenter(nullptr);
        if (heeftOudeData_) ::setenv("XDG_DATA_HOME", oudeData_.c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
        Omgeving.reset();
    }

    AnsiString MapTekst() const { return rt::cp1252::fromUtf8(Map.string()); }
    void Schrijf(const fs::path& Pad, const std::string& Inhoud) const {
        fs::create_directories(Pad.parent_path());
        std::ofstream(Pad, std::ios::binary) << Inhoud;
    }
    void Bestand(const std::string& Naam, const std::string& Inhoud = "x") const { Schrijf(Map / Naam, Inhoud); }
    // A return with filer name, BSN, sent date, partner state, partner name, partner BSN.
    void Aangifte(const std::string& Naam, const std::vector<std::string>& Kop, std::size_t Opvulling = 64) const {
        Schrijf(Map / Naam, KopBytes(Kop, Opvulling));
    }
    bool Er(const std::string& Naam) const { return fs::exists(Map / Naam); }
    std::vector<std::string> Inhoud(const fs::path& M) const {
        std::vector<std::string> Uit;
        for (const auto& E : fs::directory_iterator(M)) Uit.push_back(E.path().filename().string());
        std::sort(Uit.begin(), Uit.end());
        return Uit;
    }
    std::vector<std::string> Inhoud() const { return Inhoud(Map); }

private:
    std::string oudeData_;
    bool heeftOudeData_ = false;
};

}  // namespace beheertest
