// Every printout a test captures is checked against its page: a line wider than the page fails the test
// that made it. Every page a test draws (a PDF, the printer, the drawn preview) is checked field by field:
// a text drawn beyond its column into the next text of its line, or past the page, fails it too
// (VIT_VELDEN_LOG=<file> lists them in the file instead). Linked as an object into the test binaries
// that capture printouts.
//
// The lines of bekend.txt are overruns known and not yet mended (each as its captured line with the codes
// visible, without leading blanks), under a line beginning with "#" that says why each group stays; they
// are let through so that any new overrun fails. Mending one means taking its line out of the list.
// VIT_BREEDTE_LOG=<file> appends every overrun, known or not, with its test to the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/rt/Cp1252.h"
#include "platform/rt/TestPaths.h"
#include "print/AfdrukEngine.h"
#include "print/capture/AfdrukOpvang.h"

namespace {

std::string ZonderRandBlanks(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
    return s;
}

const std::set<std::string>& Bekend() {
    static const std::set<std::string> bekend = [] {
        std::set<std::string> regels;
        std::ifstream in(std::filesystem::path(rt::testpaths::SourceDir()) / "print" / "capture" / "breedte" /
                         "bekend.txt");
        for (std::string r; std::getline(in, r);)
            if (!r.empty() && r[0] != '#') regels.insert(ZonderRandBlanks(r));
        return regels;
    }();
    return bekend;
}

const bool breedteControle = [] {
    ZetBreedteMelder([](int Breedte, int Kolommen, const std::string& Regel) {
        // Outside a test (a global set-up) there is no test to fail.
        if (!::testing::UnitTest::GetInstance()->current_test_info()) return;
        if (const char* log = std::getenv("VIT_BREEDTE_LOG"))
            std::ofstream(log, std::ios::app) << ZonderRandBlanks(Regel) << "\t"
                                              << ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()
                                              << "." << ::testing::UnitTest::GetInstance()->current_test_info()->name()
                                              << "\n";
        if (Bekend().count(ZonderRandBlanks(Regel))) return;
        ADD_FAILURE() << "regel van " << Breedte << " kolommen op een blad van " << Kolommen << ":\n"
                      << ZonderRandBlanks(Regel);
    });
    // A text drawn on a page (a PDF, the printer, the drawn preview) beyond its column into the next text
    // of its line or past the page's columns.
    ZetVeldMelder([](const TVeldBuitenKolom& V) {
        if (!::testing::UnitTest::GetInstance()->current_test_info()) return;
        if (const char* log = std::getenv("VIT_VELDEN_LOG")) {
            std::ofstream(log, std::ios::app) << rt::cp1252::toUtf8(V.Tekst) << " | " << rt::cp1252::toUtf8(V.Buur)
                                              << " | " << V.EersteKolom << "-" << V.LaatsteKolom << " " << V.Links << "-"
                                              << V.Rechts << " tekst " << V.TekstLinks << "-" << V.TekstRechts << " | "
                                              << ::testing::UnitTest::GetInstance()->current_test_info()->name() << "\n";
            return;
        }
        ADD_FAILURE() << "veld buiten zijn kolom getekend: \"" << rt::cp1252::toUtf8(V.Tekst) << "\" (kolom "
                      << V.EersteKolom << " tot " << V.LaatsteKolom << ", beeldpunten " << V.Links << " tot "
                      << V.Rechts + 1 << ", getekend van " << V.TekstLinks << " tot " << V.TekstRechts << ")"
                      << (V.Buur.empty() ? " voorbij het blad" : " in \"" + rt::cp1252::toUtf8(V.Buur) + "\"");
    });
    return true;
}();

}  // namespace
