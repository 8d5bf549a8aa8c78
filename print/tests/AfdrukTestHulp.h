#pragma once
// A fresh print engine per test with a fake printer (600 dpi, fixed font metrics) and no PDF device, a
// recording notifier, the messages recorded instead of shown (answered by `antwoord`), and the log
// written into a temporary folder of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Meldingen.h"
#include "platform/rt/Cp1252.h"
#include "print/AfdrukEngine.h"
#include "print/Printregelcodes.h"
#include "print/capture/AfdrukOpvang.h"
#include "print/capture/NepApparaten.h"
#include "platform/rt/tests/TestMapNaam.h"

namespace afdruktest {

namespace fs = std::filesystem;

struct Melding {
    AnsiString Tekst;
    TMsgDlgType Soort;
    TMsgDlgButtons Knoppen;
};

class AfdrukTest : public ::testing::Test {
protected:
    void SetUp() override {
        map = fs::temp_directory_path() / ("vitprint-" + std::to_string(::getpid()) + "-" +
                                           TestMapNaam());
        fs::remove_all(map);
        for (const char* d : {"local", "roaming"}) fs::create_directories(map / d / "Korvalin" / "Instellingen");
        ::setenv("VIT_DIR_LOCAL_APPDATA", (map / "local").c_str(), 1);
        ::setenv("VIT_DIR_APPDATA", (map / "roaming").c_str(), 1);
        e = &NieuweAfdrukEngine();
        auto p = std::make_unique<TNepPrinter>();
        printer = p.get();
        e->Printer = std::move(p);
        auto m = std::make_unique<TOpnameMelder>();
        melder = m.get();
        e->Melder = std::move(m);
        ZetMeldingPresenter([this](const AnsiString& t, TMsgDlgType s, TMsgDlgButtons k, Int32) {
            meldingen.push_back({t, s, k});
            return antwoord;
        });
    }
    void TearDown() override {
        ZetMeldingPresenter(nullptr);
        NieuweAfdrukEngine();
        ::unsetenv("VIT_DIR_LOCAL_APPDATA");
        ::unsetenv("VIT_DIR_APPDATA");
        fs::remove_all(map);
    }

    // A preview job that collects its pages, on the fake screen image.
    void ZetSchermLijst() {
        e->SchermBeeld = &beeld;
        e->SchermVenster = &beeld;
        e->Uitvoersoort = usScherm;
        e->NaarSchermLijst = true;
        e->NieuwScherm = true;
    }
    // The collected lines of every page, codes visible, the padding left on.
    std::vector<std::vector<AnsiString>> Paginas() const {
        std::vector<std::vector<AnsiString>> uit;
        for (size_t p = 1; p < e->SchermPaginas.size(); ++p) {
            const size_t van = static_cast<size_t>(e->SchermPaginas[p].Props->EersteRegel);
            const size_t tot = p + 1 < e->SchermPaginas.size()
                                   ? static_cast<size_t>(e->SchermPaginas[p + 1].Props->EersteRegel)
                                   : e->SchermRegels.size();
            std::vector<AnsiString> regels;
            for (size_t r = van; r < tot; ++r) regels.push_back(ZichtbareCodes(e->SchermRegels[r]));
            uit.push_back(regels);
        }
        return uit;
    }
    std::vector<AnsiString> Teksten() const {
        std::vector<AnsiString> t;
        for (const auto& m : meldingen) t.push_back(m.Tekst);
        return t;
    }
    std::string Lees(const fs::path& p) const {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    AnsiString Pad(const char* naam) const { return rt::cp1252::fromUtf8((map / naam).string()); }

    fs::path map;
    TAfdrukEngine* e = nullptr;
    TNepPrinter* printer = nullptr;
    TOpnameMelder* melder = nullptr;
    TNepSchermBeeld beeld;
    std::vector<Melding> meldingen;
    Int32 antwoord = mrOk;
};

// "#2#14abc#15" written with # and a number for each control byte, and "·" (or "\xB7") for a blank.
inline AnsiString Codes(std::string_view Tekst) {
    AnsiString s;
    for (size_t i = 0; i < Tekst.size(); ++i) {
        if (Tekst[i] == '#' && i + 1 < Tekst.size() && rt::isDigit(Tekst[i + 1])) {
            int n = 0;
            while (i + 1 < Tekst.size() && rt::isDigit(Tekst[i + 1]) && n * 10 < 32)
                n = n * 10 + (Tekst[++i] - '0');
            s += static_cast<char>(n);
        } else if (Tekst.substr(i, 2) == "\xC2\xB7") {
            s += ' ';
            ++i;
        } else {
            s += Tekst[i];
        }
    }
    return s;
}

}  // namespace afdruktest
