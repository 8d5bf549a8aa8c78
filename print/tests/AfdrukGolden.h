#pragma once
// Golden texts of printouts: the captured pages, their codes visible, compared line by line with a file in
// print/tests/golden/, written in UTF-8. A golden is written only on request: run the test with VIT_GOLDEN_SCHRIJVEN=1, then read
// the new file against the printout's description (and the diff) before committing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "platform/rt/TestPaths.h"
#include "print/capture/AfdrukOpvang.h"

namespace afdrukgolden {

// The captured pages as lines: a line per page break, then the page's lines with their codes visible;
// lines left in the block buffer at the end follow under a line of their own.
inline std::vector<rt::AnsiString> OpnameRegels(const TAfdrukOpname& Opname) {
    std::vector<rt::AnsiString> regels;
    for (size_t p = 0; p < Opname.Paginas.size(); ++p) {
        const TOpgevangenPagina& pagina = Opname.Paginas[p];
        regels.push_back("=== blad " + std::to_string(p + 1) + (pagina.KleinLettertype ? " (klein)" : "") + " ===");
        for (const rt::AnsiString& r : pagina.Regels) regels.push_back(r);
    }
    if (!Opname.Achtergebleven.empty()) {
        regels.push_back("=== achtergebleven ===");
        for (const rt::AnsiString& r : Opname.Achtergebleven) regels.push_back(r);
    }
    return regels;
}

// A captured line as plain text: the visible codes ("<K1>", "<R>", ...) and the field brackets left out, so
// that every column stands where it is printed (for the tests' own checks of columns and widths).
inline std::string ZonderCodes(std::string_view Regel) {
    std::string t;
    for (size_t i = 0; i < Regel.size(); ++i) {
        const char c = Regel[i];
        if (c == '[' || c == ']') continue;
        if (c == '<') {
            const size_t sluit = Regel.find('>', i);
            if (sluit != std::string_view::npos && sluit - i <= 4) {
                i = sluit;
                continue;
            }
        }
        t += c;
    }
    return t;
}

inline std::filesystem::path GoldenMap() {
    return std::filesystem::path(rt::testpaths::SourceDir()) / "print" / "tests" / "golden";
}

// Compares the lines with the golden file (one line per line), or writes it when asked to; names up to ten
// lines that differ.
// Another subsystem passes its own folder of goldens.
inline void VergelijkGolden(const std::string& Naam, const std::vector<rt::AnsiString>& Regels,
                            const std::filesystem::path& Map = GoldenMap()) {
    const std::filesystem::path bestand = Map / (Naam + ".txt");
    const char* schrijven = std::getenv("VIT_GOLDEN_SCHRIJVEN");
    if (schrijven && std::string(schrijven) == "1") {
        std::filesystem::create_directories(bestand.parent_path());
        std::ofstream uit(bestand, std::ios::binary);
        for (const rt::AnsiString& r : Regels) uit << rt::cp1252::toUtf8(r) << '\n';
        return;
    }
    std::ifstream in(bestand, std::ios::binary);
    ASSERT_TRUE(in.good()) << "golden ontbreekt: " << bestand << " (VIT_GOLDEN_SCHRIJVEN=1 maakt hem)";
    std::vector<std::string> verwacht;
    for (std::string r; std::getline(in, r);) verwacht.push_back(r);
    const size_t n = std::max(verwacht.size(), Regels.size());
    int verschillen = 0;
    for (size_t i = 0; i < n && verschillen < 10; ++i) {
        const std::string gekregen = i < Regels.size() ? rt::cp1252::toUtf8(Regels[i]) : "<geen regel>";
        const std::string golden = i < verwacht.size() ? verwacht[i] : "<geen regel>";
        if (gekregen != golden) {
            ADD_FAILURE() << Naam << " regel " << i + 1 << ":\n  golden:   " << golden << "\n  gekregen: " << gekregen;
            ++verschillen;
        }
    }
}

// A printout against its golden, its codes visible.
inline void VergelijkGolden(const TAfdrukOpname& Opname, const std::string& Naam) {
    VergelijkGolden(Naam, OpnameRegels(Opname));
}

// The printout as it stands on paper, for goldens: every visible line of the pages and then those left in
// the block buffer, codes and the margin taken out and trailing blanks cut, every other blank in place, so
// that a field shifted out of its column or a line past the page fails the comparison. Empty lines are left
// out.
inline std::vector<rt::AnsiString> Kolomregels(const TAfdrukOpname& Op) {
    const std::string_view Marge = Op.Marge;
    std::vector<rt::AnsiString> uit;
    auto voegToe = [&](const rt::AnsiString& Regel) {
        std::string t = ZonderCodes(Regel);
        if (t.compare(0, Marge.size(), Marge) == 0) t.erase(0, Marge.size());
        while (!t.empty() && t.back() == ' ') t.pop_back();
        if (!t.empty()) uit.push_back(t);
    };
    for (const auto& p : Op.Paginas)
        for (const rt::AnsiString& l : p.Regels) voegToe(l);
    for (const rt::AnsiString& l : Op.Achtergebleven) voegToe(l);
    return uit;
}

// The printout as its visible lines, blanks run together and euro signs left out; empty lines left out and
// each rule written as [+], [-] or [=].
inline std::vector<std::string> Lijst(const TAfdrukOpname& Op) {
    std::vector<std::string> uit;
    for (const auto& p : Op.Paginas)
        for (const rt::AnsiString& l : p.Regels) {
            std::istringstream in(ZonderCodes(l));
            std::string t;
            for (std::string w; in >> w;)
                if (w != "\x80") t += (t.empty() ? "" : " ") + w;
            if (t.empty()) continue;
            if (t.rfind("+ -", 0) == 0)
                t = "[+]";
            else if (t.rfind("- -", 0) == 0)
                t = "[-]";
            else if (t.find_first_not_of("~ ") == std::string::npos)
                t = "[=]";
            uit.push_back(t);
        }
    return uit;
}

inline bool Heeft(const std::vector<std::string>& L, const std::string& Begin) {
    return std::any_of(L.begin(), L.end(), [&](const std::string& s) { return s.rfind(Begin, 0) == 0; });
}

// The lines from the one that starts with Begin, as many as Aantal.
inline std::vector<std::string> Vanaf(const std::vector<std::string>& L, const std::string& Begin, size_t Aantal) {
    const auto it = std::find_if(L.begin(), L.end(), [&](const std::string& s) { return s.rfind(Begin, 0) == 0; });
    if (it == L.end()) return {"<no line " + Begin + ">"};
    return std::vector<std::string>(it,
                                    it + static_cast<long>(std::min<size_t>(Aantal, static_cast<size_t>(L.end() - it))));
}

}  // namespace afdrukgolden
