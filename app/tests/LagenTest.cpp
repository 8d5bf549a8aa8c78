// The rooms' order. The layout table of the README lists the rooms from the bottom up, one row per level;
// every include of every source and header names a file of its own room or of a room in a lower row. A
// file belongs to the longest room its path starts with (print/qt is a room above print).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/Bronnen.h"
#include "platform/rt/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Room name (without a trailing slash) to its row, 0 at the bottom.
using Lagen = std::map<std::string, int>;

// The first column of the table under "## Layout": the folders of a row in backticks.
Lagen LeesLagen(const std::string& Readme) {
    Lagen L;
    std::istringstream In(Readme.substr(std::min(Readme.find("## Layout"), Readme.size())));
    std::string Regel;
    int Rij = 0;
    bool InTabel = false;
    while (std::getline(In, Regel)) {
        if (Regel.rfind("|", 0) != 0) {
            if (InTabel) break;
            continue;
        }
        InTabel = true;
        const auto Einde = Regel.find('|', 1);
        const std::string Cel = Regel.substr(1, Einde == std::string::npos ? std::string::npos : Einde - 1);
        static const std::regex Naam("`([a-z/]+)`");
        bool Gevonden = false;
        for (std::sregex_iterator I(Cel.begin(), Cel.end(), Naam), E; I != E; ++I) {
            std::string N = (*I)[1];
            while (!N.empty() && N.back() == '/') N.pop_back();
            L[N] = Rij;
            Gevonden = true;
        }
        if (Gevonden) ++Rij;
    }
    return L;
}

// The room of a path relative to the source root: the longest room it starts with; empty when none.
std::string KamerVan(const Lagen& L, const std::string& Pad) {
    std::string Beste;
    for (const auto& [Kamer, Rij] : L)
        if ((Pad == Kamer || Pad.rfind(Kamer + "/", 0) == 0) && Kamer.size() > Beste.size()) Beste = Kamer;
    return Beste;
}

bool IsBron(const fs::path& P) {
    const std::string N = P.filename().string();
    for (const char* Eind : {".h", ".cpp", ".h.in", ".cpp.in"})
        if (N.size() > std::char_traits<char>::length(Eind) && N.ends_with(Eind)) return true;
    return false;
}

// Every source and header below the rooms, relative to the root.
std::set<std::string> Bronnen(const fs::path& Wortel, const Lagen& L) {
    std::set<std::string> Uit;
    for (const auto& [Kamer, Rij] : L) {
        if (!fs::is_directory(Wortel / Kamer)) continue;
        for (const auto& E : fs::recursive_directory_iterator(Wortel / Kamer))
            if (E.is_regular_file() && IsBron(E.path())) Uit.insert(fs::relative(E.path(), Wortel).generic_string());
    }
    return Uit;
}

// One line per include that reaches a room of the same or a higher row.
std::vector<std::string> Overtredingen(const fs::path& Wortel, const Lagen& L) {
    static const std::regex Include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    std::vector<std::string> Uit;
    for (const std::string& Bron : Bronnen(Wortel, L)) {
        const std::string Van = KamerVan(L, Bron);
        std::istringstream In(bronnen::LeesBron(Wortel / Bron));
        std::string Regel;
        for (int Nr = 1; std::getline(In, Regel); ++Nr) {
            std::smatch M;
            if (Regel.find("include") == std::string::npos || !std::regex_search(Regel, M, Include)) continue;
            const std::string Naar = KamerVan(L, M[1].str());
            if (Naar.empty() || Naar == Van) continue;
            if (L.at(Naar) >= L.at(Van))
                Uit.push_back(Bron + ":" + std::to_string(Nr) + " (" + Van + ", row " + std::to_string(L.at(Van)) +
                              ") includes " + std::string(M[1]) + " (" + Naar + ", row " +
                              std::to_string(L.at(Naar)) + ")");
        }
    }
    return Uit;
}

std::string Samen(const std::vector<std::string>& Regels) {
    std::string S;
    for (const auto& R : Regels) S += R + "\n";
    return S;
}

struct TijdelijkeBoom {
    fs::path Wortel = fs::temp_directory_path() / ("lagentest-" + std::to_string(::getpid()));
    TijdelijkeBoom() { fs::create_directories(Wortel); }
    ~TijdelijkeBoom() { fs::remove_all(Wortel); }
    void Schrijf(const std::string& Pad, const std::string& Tekst) const {
        fs::create_directories((Wortel / Pad).parent_path());
        std::ofstream(Wortel / Pad, std::ios::binary) << Tekst;
    }
};

}  // namespace

// A small tree shows each rule: down is fine, up and sideways are not, a sub-room is a room of its own,
// and a name outside the rooms (a system or local header) does not count.
TEST(Lagen, TheCheckFindsEveryIncludeThatDoesNotPointDown) {
    TijdelijkeBoom B;
    B.Schrijf("README.md", "# x\n## Layout\n\n| folder | what |\n| --- | --- |\n| `laag/` | a |\n"
                           "| `midden/`, `naast/` | b |\n| `laag/qt` | c |\n\nTekst met `geen/` kamer.\n");
    B.Schrijf("laag/A.h", "#include \"laag/B.h\"\n#include <vector>\n#include \"Lokaal.h\"\n");
    B.Schrijf("laag/B.cpp", "#include \"midden/M.h\"\n");                 // up
    B.Schrijf("laag/tests/T.cpp", "  # include \"laag/qt/Q.h\"\n");         // up, into the sub-room
    B.Schrijf("laag/qt/Q.h", "#include \"laag/A.h\"\n#include \"midden/M.h\"\n");  // down twice
    B.Schrijf("midden/M.h", "#include \"naast/N.h\"\n#include \"laag/A.h\"\n");    // sideways, down
    B.Schrijf("naast/N.h", "#include \"geen/X.h\"\n");
    B.Schrijf("midden/Notes.txt", "#include \"laag/qt/Q.h\"\n");           // not a source

    const Lagen L = LeesLagen(bronnen::LeesBron(B.Wortel / "README.md"));
    EXPECT_EQ(L, (Lagen{{"laag", 0}, {"midden", 1}, {"naast", 1}, {"laag/qt", 2}}));
    EXPECT_EQ(Overtredingen(B.Wortel, L),
              (std::vector<std::string>{"laag/B.cpp:1 (laag, row 0) includes midden/M.h (midden, row 1)",
                                        "laag/tests/T.cpp:1 (laag, row 0) includes laag/qt/Q.h (laag/qt, row 2)",
                                        "midden/M.h:1 (midden, row 1) includes naast/N.h (naast, row 1)"}));
}

// The project itself: no include runs upward or sideways, and every folder with sources is a room of the
// table (a new folder cannot escape the check by being left out of it).
TEST(Lagen, NoIncludeOfTheProjectPointsUpward) {
    const fs::path Wortel = rt::testpaths::SourceDir();
    const Lagen L = LeesLagen(bronnen::LeesBron(Wortel / "README.md"));
    ASSERT_GE(L.size(), 20u) << "the layout table of README.md was not found";
    EXPECT_EQ(L.at("platform/rt"), 0);
    EXPECT_LT(L.at("framework"), L.at("print"));
    EXPECT_EQ(L.at("jaarstukken"), L.at("calculation"));
    EXPECT_LT(L.at("jaarstukken"), L.at("documents"));
    EXPECT_LT(L.at("mainwindow"), L.at("app"));

    const auto Fouten = Overtredingen(Wortel, L);
    EXPECT_TRUE(Fouten.empty()) << Samen(Fouten);

    std::vector<std::string> Buiten;
    for (const auto& E : fs::directory_iterator(Wortel)) {
        const std::string Naam = E.path().filename().string();
        if (!E.is_directory() || Naam.starts_with(".") || Naam.starts_with("build") || Naam == "cmake") continue;
        for (const auto& F : fs::recursive_directory_iterator(E.path())) {
            const std::string Pad = fs::relative(F.path(), Wortel).generic_string();
            if (F.is_regular_file() && IsBron(F.path()) && KamerVan(L, Pad).empty()) Buiten.push_back(Pad);
        }
    }
    EXPECT_TRUE(Buiten.empty()) << "sources outside every room of the layout table:\n" << Samen(Buiten);
}
