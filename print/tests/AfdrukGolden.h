#pragma once
// Golden texts of printouts: the captured pages (codes visible) compared line by line with a file in
// print/tests/golden/, written in UTF-8. A golden is written only on request: run the test with
// VIT_GOLDEN_BIJWERKEN=1, then read the new file against the printout's description before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "print/capture/AfdrukOpvang.h"

namespace afdrukgolden {

// A captured line as plain text: the visible codes ("<K1>", "<R>", ...) and the field brackets left out, so
// that every column stands where it is printed.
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

// Every page as a heading line and its lines; the lines left in the block buffer at the end follow.
inline std::string GoldenTekst(const TAfdrukOpname& Opname) {
    std::string t;
    for (size_t p = 0; p < Opname.Paginas.size(); ++p) {
        t += "=== blad " + std::to_string(p + 1) + "\n";
        for (const rt::AnsiString& r : Opname.Paginas[p].Regels) t += rt::cp1252::toUtf8(r) + "\n";
    }
    if (!Opname.Achtergebleven.empty()) {
        t += "=== achtergebleven\n";
        for (const rt::AnsiString& r : Opname.Achtergebleven) t += rt::cp1252::toUtf8(r) + "\n";
    }
    return t;
}

inline std::filesystem::path GoldenPad(const std::string& Naam) {
    return std::filesystem::path(VIT_TEST_DATA).parent_path() / "golden" / (Naam + ".txt");
}

inline std::vector<std::string> Regels(const std::string& T) {
    std::vector<std::string> r;
    std::istringstream in(T);
    for (std::string s; std::getline(in, s);) r.push_back(s);
    return r;
}

// Compares the printout with its golden; names the first line that differs.
inline void VergelijkGolden(const TAfdrukOpname& Opname, const std::string& Naam) {
    const std::string nieuw = GoldenTekst(Opname);
    const std::filesystem::path pad = GoldenPad(Naam);
    if (const char* b = std::getenv("VIT_GOLDEN_BIJWERKEN"); b && std::string(b) == "1") {
        std::ofstream(pad, std::ios::binary) << nieuw;
        return;
    }
    std::ifstream in(pad, std::ios::binary);
    ASSERT_TRUE(in) << "no golden " << pad << " (write it with VIT_GOLDEN_BIJWERKEN=1)";
    std::stringstream ss;
    ss << in.rdbuf();
    const std::vector<std::string> verwacht = Regels(ss.str()), gekregen = Regels(nieuw);
    for (size_t i = 0; i < std::max(verwacht.size(), gekregen.size()); ++i) {
        const std::string v = i < verwacht.size() ? verwacht[i] : "<none>";
        const std::string g = i < gekregen.size() ? gekregen[i] : "<none>";
        ASSERT_EQ(g, v) << Naam << ", line " << i + 1;
    }
}

}  // namespace afdrukgolden
