#include "returndata/Persoonsrecords.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rt/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// ---- the sources' variables indexed by person

struct TBron {
    std::string Pad;
    std::string Tekst;
};

// The type aliases of the sources that are indexed by person ("using TJaartabel = std::array<..., 2>;").
std::set<std::string> PersoonsAliassen(const std::vector<TBron>& Bronnen) {
    static const std::regex Alias(R"(^\s*using\s+(\w+)\s*=\s*(.*);)");
    std::set<std::string> Uit;
    for (const TBron& B : Bronnen) {
        std::istringstream In(B.Tekst);
        for (std::string Regel; std::getline(In, Regel);) {
            std::smatch M;
            if (Regel.find("2>") == std::string::npos || !std::regex_search(Regel, M, Alias)) continue;
            if (std::regex_search(M[2].str(), std::regex(R"(,\s*2>)"))) Uit.insert(M[1].str());
        }
    }
    return Uit;
}

// Whether the source enters the variable Naam: PERSOONSRECORD(kind, Naam), or PERSOONSDELEN(label, "...Naam...".
bool IsIngeschreven(const std::string& Tekst, const std::string& Naam) {
    const std::regex Record("PERSOONSRECORD\\(\\s*\\w+\\s*,\\s*" + Naam + "\\s*\\)");
    const std::regex Delen("PERSOONSDELEN\\(\\s*\\w+\\s*,\\s*\"([^\"]*/)?" + Naam + "(/[^\"]*)?\"");
    return std::regex_search(Tekst, Record) || std::regex_search(Tekst, Delen);
}

// The variables of static storage in a source that are indexed by person and not entered in the register: at
// namespace scope (an anonymous namespace's too: the sources do not indent a namespace's contents) or static (a
// function's or a class's). Indexed by person: an array of two at any level ("std::array<X, 2>", "X Naam[2]"), a
// type alias of one, or two variables of one name ending in 1 and 2. Constants are no state; a reference names a
// variable declared elsewhere.
std::vector<std::string> NietIngeschreven(const TBron& B, const std::set<std::string>& Aliassen) {
    static const std::regex Declaratie(
        R"(^(\s*)((?:static |inline |thread_local )*)([A-Za-z_][\w:<>,. ()]*?)\s+(\w+)\s*(\[2\])?\s*(\{.*\}|=.*)?;\s*(//.*)?$)");
    static const std::regex TweeInType(R"(,\s*2>)");
    std::vector<std::string> Uit;
    std::map<std::string, std::set<char>> Genummerd;
    std::istringstream In(B.Tekst);
    int Nummer = 0;
    for (std::string Regel; std::getline(In, Regel);) {
        ++Nummer;
        // Most lines are a function's statements: indented, not static, no declaration of state.
        const bool Ingesprongen = !Regel.empty() && (Regel[0] == ' ' || Regel[0] == '\t');
        if (Regel.find(';') == std::string::npos || (Ingesprongen && Regel.find("static ") == std::string::npos))
            continue;
        std::smatch M;
        if (!std::regex_match(Regel, M, Declaratie)) continue;
        const std::string Inspringing = M[1], Kwalificatie = M[2], Type = M[3], Naam = M[4];
        if (!Inspringing.empty() && Kwalificatie.find("static") == std::string::npos) continue;
        static const std::regex GeenStaat(R"(^(extern|return|using|typedef|constexpr|const|static_assert|goto|delete|throw|case|else)\b)");
        if (std::regex_search(Type, GeenStaat) || Type.ends_with("&") || Type.find('(') != std::string::npos) continue;
        const bool Twee = M[5].matched || std::regex_search(Type, TweeInType) || Aliassen.count(Type) != 0;
        if (Twee && !IsIngeschreven(B.Tekst, Naam)) Uit.push_back(B.Pad + ":" + std::to_string(Nummer) + " " + Naam);
        if (Inspringing.empty() && (Naam.back() == '1' || Naam.back() == '2'))
            Genummerd[Naam.substr(0, Naam.size() - 1)].insert(Naam.back());
    }
    for (const auto& [Stam, Cijfers] : Genummerd)
        if (Cijfers.size() == 2)
            for (const char* N : {"1", "2"})
                if (!IsIngeschreven(B.Tekst, Stam + N)) Uit.push_back(B.Pad + " " + Stam + N);
    return Uit;
}

std::vector<std::string> NietIngeschreven(const std::vector<TBron>& Bronnen) {
    const std::set<std::string> Aliassen = PersoonsAliassen(Bronnen);
    std::vector<std::string> Uit;
    for (const TBron& B : Bronnen)
        for (std::string& N : NietIngeschreven(B, Aliassen)) Uit.push_back(std::move(N));
    return Uit;
}

std::string Lees(const fs::path& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// The program's sources: every folder of the project but the tests', the benchmarks', the fuzz targets' and the
// build's.
std::vector<TBron> ProgrammaBronnen() {
    const fs::path Wortel = rt::testpaths::SourceDir();
    std::vector<TBron> Uit;
    for (const auto& E : fs::directory_iterator(Wortel)) {
        const std::string Naam = E.path().filename().string();
        if (!E.is_directory() || Naam.starts_with(".") || Naam.starts_with("build") || Naam == "cmake" ||
            Naam == "bench" || Naam == "fuzz" || Naam == "scripts")
            continue;
        for (const auto& F : fs::recursive_directory_iterator(E.path())) {
            const std::string Pad = fs::relative(F.path(), Wortel).generic_string();
            const std::string Ext = F.path().extension().string();
            if (!F.is_regular_file() || (Ext != ".cpp" && Ext != ".h") || Pad.find("/tests/") != std::string::npos)
                continue;
            Uit.push_back({Pad, Lees(F.path())});
        }
    }
    std::ranges::sort(Uit, {}, &TBron::Pad);
    return Uit;
}

// The reader finds every way a person's state is written down: at namespace scope, in an anonymous namespace, as a
// static of a function, by an alias, as a plain array, as two numbered variables; and lets pass what is entered,
// what is constant and what is no array of two.
TEST(PersoonsrecordsTest, TheSourcesReaderFindsEveryVariableIndexedByPersonThatIsNotEntered) {
    const std::vector<TBron> Bronnen = {
        {"a.h", "using TRij = std::array<std::array<int, 9>, 2>;\nextern TRij Rijen;\n"},
        {"a.cpp", R"(#include "a.h"
TRij Rijen{};
std::array<int, 2> Ingeschreven{};
PERSOONSRECORD(Persoon, Ingeschreven);
std::array<std::array<AnsiString, 4>, 2> Codes;
namespace {
struct TGetypt {
    std::array<int, 2> Lid{};
};
std::array<TGetypt, 2> Getypt;
int Stukken[2] = {0, 0};
constexpr std::array<int, 2> Vast{1, 2};
const std::array<int, 2> OokVast{1, 2};
std::array<int, 3> Drie{};
uint8_t Vlag1 = 0;
uint8_t Vlag2 = 0;
Int32 Teller1 = 0;
Int32 Teller2 = 0;
PERSOONSRECORD(Paar, Teller1);
PERSOONSRECORD(Paar, Teller2);
}  // namespace
std::array<int, 2>& Buffer() {
    static std::array<double, 2> Lokaal;
    static std::array<long, 2> Gemeld;
    PERSOONSRECORD(Persoon, Gemeld);
    std::array<int, 2> Tijdelijk{};
    return Tijdelijk;
}
inline std::array<bool, 2>& Andere = Ingeschreven;
std::array<std::array<long double, 2>, 3> PerVariant;
std::array<uint8_t, 4> Blok{};
PERSOONSDELEN(Blok, "Blok", Helft(Blok, 0), Helft(Blok, 1));
uint8_t Vlag1b = 0;
)"}};
    EXPECT_EQ(NietIngeschreven(Bronnen),
              (std::vector<std::string>{"a.cpp:2 Rijen", "a.cpp:5 Codes", "a.cpp:10 Getypt", "a.cpp:11 Stukken",
                                        "a.cpp:23 Lokaal", "a.cpp:30 PerVariant", "a.cpp Vlag1", "a.cpp Vlag2"}));
}

// Every variable of the program indexed by person, wherever it is kept (the return's tables, the calculation's
// records, a source's own namespace, the screens' buffers), is entered in the register with what the swap does
// with it. A variable added any other way fails here.
TEST(PersoonsrecordsTest, EveryVariableOfTheProgramIndexedByPersonIsInTheRegister) {
    const std::vector<TBron> Bronnen = ProgrammaBronnen();
    ASSERT_GT(Bronnen.size(), 400u);
    std::string Lijst;
    for (const std::string& N : NietIngeschreven(Bronnen)) Lijst += "\n  " + N;
    EXPECT_EQ(Lijst, "") << "indexed by person, and not entered with PERSOONSRECORD or PERSOONSDELEN";
}

// ---- the register

std::array<int, 2> Getallen{1, 2};
PERSOONSRECORD(Persoon, Getallen);
std::array<std::array<rt::AnsiString, 2>, 2> Teksten{{{"a", "b"}, {"c", "d"}}};
PERSOONSRECORD(Persoon, Teksten);
std::array<std::vector<int>, 2> Lijsten{{{1}, {2, 2}}};
PERSOONSRECORD(Persoon, Lijsten);
std::array<std::array<int, 2>, 3> PerVariant{{{1, 2}, {3, 4}, {5, 6}}};
PERSOONSRECORD(Persoon, PerVariant);
std::array<int, 2> VanHetPaar{7, 8};
PERSOONSRECORD(Paar, VanHetPaar);
std::array<int, 2> EigenRegel{9, 10};
PERSOONSRECORD(PersoonEigenRegel, EigenRegel);
int Eerste = 11, Tweede = 12;
PERSOONSDELEN(Twee, "Eerste/Tweede", persoonsrecords::AlsBytes(Eerste), persoonsrecords::AlsBytes(Tweede));

std::array<int, 2>& Lokaal() {
    static std::array<int, 2> L{13, 14};
    PERSOONSRECORD(Persoon, L);
    return L;
}

// A swap of the register turns each person's part of every record of each person, of whatever kind (numbers,
// texts, lists, a variant's row of both persons, a function's own, two variables), and leaves the couple's and
// those with a rule of their own; a function's variable enters once, however often it runs.
TEST(PersoonsrecordsTest, ASwapTurnsEachPersonsPartOfEveryRecordOfEachPerson) {
    Lokaal();
    Lokaal();
    const auto Aantal = std::ranges::count(Persoonsrecords(), std::string_view("L"), &TPersoonsrecord::Naam);
    EXPECT_EQ(Aantal, 1);
    WisselPersoonsrecords();
    EXPECT_EQ(Getallen, (std::array<int, 2>{2, 1}));
    EXPECT_EQ(Teksten[0][0], "c");
    EXPECT_EQ(Teksten[1][1], "b");
    EXPECT_EQ(Lijsten[0], std::vector<int>({2, 2}));
    EXPECT_EQ(PerVariant, (std::array<std::array<int, 2>, 3>{{{2, 1}, {4, 3}, {6, 5}}}));
    EXPECT_EQ(VanHetPaar, (std::array<int, 2>{7, 8}));
    EXPECT_EQ(EigenRegel, (std::array<int, 2>{9, 10}));
    EXPECT_EQ(Eerste, 12);
    EXPECT_EQ(Tweede, 11);
    EXPECT_EQ(Lokaal(), (std::array<int, 2>{14, 13}));
    WisselPersoonsrecords();
    EXPECT_EQ(Getallen, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(Eerste, 11);
}

}  // namespace
