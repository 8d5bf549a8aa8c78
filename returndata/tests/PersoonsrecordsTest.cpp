#include "returndata/Persoonsrecords.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rt/Cp1252.h"
#include "platform/rt/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// ---- the sources' variables indexed by person

struct TBron {
    std::string Pad;
    std::string Tekst;
};

// Whether the source enters the variable Naam: PERSOONSRECORD(kind, Naam), PERSOONSLID(kind, Naam) or
// PERSOONSDELEN(label, "...Naam...".
bool IsIngeschreven(const std::string& Tekst, const std::string& Naam) {
    const std::regex Record("PERSOONS(RECORD|LID)\\(\\s*\\w+\\s*,\\s*" + Naam + "\\s*\\)");
    const std::regex Delen("PERSOONSDELEN\\(\\s*\\w+\\s*,\\s*\"([^\"]*/)?" + Naam + "(/[^\"]*)?\"");
    return std::regex_search(Tekst, Record) || std::regex_search(Tekst, Delen);
}

// ---- a source as statements

// Where a statement stands: at namespace scope, in a class's body, or in a block (a function's body, an enum's).
enum class TBereik { Namespace, Klasse, Blok };

struct TStatement {
    int Regel;  // the line it begins on
    TBereik Bereik;
    std::string Tekst;  // on one line, its blanks run together
};

// The source without its comments, the contents of its string and character literals and its preprocessor lines,
// each replaced by blanks so that the lines keep their numbers.
std::string ZonderCommentaar(const std::string& Tekst) {
    std::string Uit = Tekst;
    const std::size_t n = Uit.size();
    bool Regelbegin = true;
    for (std::size_t i = 0; i < n;) {
        const char c = Uit[i];
        if (c == '\n') {
            Regelbegin = true;
            ++i;
            continue;
        }
        if (Regelbegin && c == '#') {
            // A preprocessor line, with its continuations.
            while (i < n && !(Uit[i] == '\n' && (i == 0 || Uit[i - 1] != '\\'))) {
                if (Uit[i] != '\n') Uit[i] = ' ';
                ++i;
            }
            continue;
        }
        if (c != ' ' && c != '\t') Regelbegin = false;
        if (c == '/' && i + 1 < n && Uit[i + 1] == '/') {
            while (i < n && Uit[i] != '\n') Uit[i++] = ' ';
        } else if (c == '/' && i + 1 < n && Uit[i + 1] == '*') {
            Uit[i] = Uit[i + 1] = ' ';
            i += 2;
            while (i < n && !(Uit[i] == '*' && i + 1 < n && Uit[i + 1] == '/')) {
                if (Uit[i] != '\n') Uit[i] = ' ';
                ++i;
            }
            if (i < n) Uit[i] = Uit[i + 1] = ' ', i += 2;
        } else if (c == 'R' && i + 1 < n && Uit[i + 1] == '"' && (i == 0 || !rt::isLetterOrDigit(Uit[i - 1]))) {
            // A raw string: R"delimiter( ... )delimiter".
            const std::size_t Open = Uit.find('(', i + 2);
            if (Open == std::string::npos) break;
            const std::string Einde = ")" + Uit.substr(i + 2, Open - i - 2) + "\"";
            const std::size_t Sluit = Uit.find(Einde, Open);
            const std::size_t Tot = Sluit == std::string::npos ? n : Sluit + Einde.size() - 1;
            for (std::size_t k = i + 2; k < Tot; ++k)
                if (Uit[k] != '\n') Uit[k] = ' ';
            i = Tot + 1;
        } else if (c == '"' || (c == '\'' && !(i > 0 && rt::isHexDigit(Uit[i - 1])))) {
            // A literal (a digit separator, as in 1'000, is none).
            ++i;
            while (i < n && Uit[i] != c && Uit[i] != '\n') {
                if (Uit[i] == '\\' && i + 1 < n) Uit[i++] = ' ';
                Uit[i++] = ' ';
            }
            ++i;
        } else {
            ++i;
        }
    }
    return Uit;
}

std::string Samengevoegd(const std::string& s) {
    std::string Uit;
    for (char c : s) {
        if (c == '\n' || c == '\t' || c == '\r') c = ' ';
        if (c == ' ' && (Uit.empty() || Uit.back() == ' ')) continue;
        Uit += c;
    }
    while (!Uit.empty() && Uit.back() == ' ') Uit.pop_back();
    return Uit;
}

// The words a statement begins with (up to n), as far as they are words. A statement can be a table of thousands
// of characters: it is read without regular expressions, whose matching recurses over the length.
std::vector<std::string> EersteWoorden(const std::string& s, std::size_t n) {
    std::vector<std::string> Uit;
    std::size_t i = 0;
    while (Uit.size() < n) {
        while (i < s.size() && s[i] == ' ') ++i;
        std::size_t b = i;
        while (i < s.size() && (rt::isLetterOrDigit(s[i]) || s[i] == '_')) ++i;
        if (i == b) break;
        Uit.push_back(s.substr(b, i - b));
    }
    return Uit;
}

// Whether S, the head before a brace, opens a class's body ("struct X : Y", "template <..> class X") or a
// namespace ("namespace x", 'extern "C"').
bool IsKlasseKop(std::string S) {
    if (S.find('=') != std::string::npos) return false;
    if (S.starts_with("template")) {
        int Diepte = 0;
        std::size_t i = S.find('<');
        for (; i != std::string::npos && i < S.size(); ++i) {
            if (S[i] == '<') ++Diepte;
            if (S[i] == '>' && --Diepte == 0) break;
        }
        if (i == std::string::npos || i >= S.size()) return false;
        S = S.substr(i + 1);
    }
    const std::vector<std::string> W = EersteWoorden(S, 1);
    return !W.empty() && (W[0] == "struct" || W[0] == "class" || W[0] == "union");
}
bool IsNamespaceKop(const std::string& S) {
    const std::vector<std::string> W = EersteWoorden(S, 2);
    return (!W.empty() && W[0] == "namespace") || (W.size() == 2 && W[0] == "inline" && W[1] == "namespace") ||
           (S.starts_with("extern \"") && S.ends_with("\""));
}

std::string LaatsteWoord(const std::string& s) {
    std::size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    std::size_t b = e;
    while (b > 0 && (rt::isLetterOrDigit(s[b - 1]) || s[b - 1] == '_')) --b;
    return s.substr(b, e - b);
}

// The statements of a source, each with the scope it stands in, however many lines it takes: a brace opens a
// class's body after "struct", "class" or "union", a namespace after "namespace" or 'extern "C"', a block after a
// parenthesis (a function, a control statement, a lambda), "else", "do", "try", a label or nothing; after anything
// else it opens an initializer, which belongs to the statement.
std::vector<TStatement> Statements(const std::string& Bron) {
    const std::string Tekst = ZonderCommentaar(Bron);
    std::vector<TStatement> Uit;
    std::vector<TBereik> Bereiken{TBereik::Namespace};
    std::string Buf;
    int Regel = 1, Begin = 0, Haakjes = 0;
    const auto Nieuw = [&] {
        Buf.clear();
        Begin = 0;
    };
    for (std::size_t i = 0; i < Tekst.size(); ++i) {
        const char c = Tekst[i];
        if (c == '\n') ++Regel;
        if (Begin == 0 && c != ' ' && c != '\n' && c != '\t' && c != '\r') Begin = Regel;
        if (c == '(' || c == '[') ++Haakjes;
        if ((c == ')' || c == ']') && Haakjes > 0) --Haakjes;
        if (Haakjes > 0) {
            Buf += c;
            continue;
        }
        if (c == ';') {
            const std::string S = Samengevoegd(Buf);
            if (!S.empty()) Uit.push_back({Begin, Bereiken.back(), S});
            Nieuw();
        } else if (c == ':' && i + 1 < Tekst.size() && Tekst[i + 1] != ':' && (i == 0 || Tekst[i - 1] != ':') &&
                   std::set<std::string>{"public", "private", "protected", "slots", "signals", "Q_SLOTS"}.count(
                       LaatsteWoord(Buf)) != 0) {
            Nieuw();  // an access label
        } else if (c == '{') {
            const std::string S = Samengevoegd(Buf);
            const std::string W = LaatsteWoord(S);
            const bool Kop = S.empty() || S.find(')') != std::string::npos || S.back() == ':' || W == "else" ||
                             W == "do" || W == "try" || IsKlasseKop(S) || IsNamespaceKop(S) ||
                             S.starts_with("enum");
            if (!Kop) {
                // An initializer: to its closing brace, in the statement.
                int Diepte = 0;
                for (; i < Tekst.size(); ++i) {
                    if (Tekst[i] == '\n') ++Regel;
                    Buf += Tekst[i];
                    if (Tekst[i] == '{') ++Diepte;
                    if (Tekst[i] == '}' && --Diepte == 0) break;
                }
                continue;
            }
            Bereiken.push_back(IsKlasseKop(S) ? TBereik::Klasse : IsNamespaceKop(S) ? TBereik::Namespace : TBereik::Blok);
            Nieuw();
        } else if (c == '}') {
            if (Bereiken.size() > 1) Bereiken.pop_back();
            Nieuw();
        } else {
            Buf += c;
        }
    }
    return Uit;
}

// Of a declaration, its type and each declared name with what follows it ("[2]", an initializer); empty when the
// statement declares no variable (a function, a type, a constant, an alias).
struct TDeclaratie {
    std::string Kwalificatie, Type;
    std::vector<std::pair<std::string, bool>> Namen;  // the name, and whether it is declared "[2]"
};

std::optional<TDeclaratie> Declaratie(const std::string& S) {
    static const std::set<std::string> Kwalificaties = {"static", "inline", "thread_local", "mutable"};
    static const std::set<std::string> GeenStaat = {
        "extern",   "return",   "using",     "typedef", "constexpr", "const",    "consteval", "constinit",
        "static_assert", "goto", "delete",   "throw",   "case",      "else",     "friend",    "template",
        "struct",   "class",    "union",     "enum",    "namespace", "co_return", "break",    "continue",
        "default",  "operator", "virtual",   "explicit"};
    TDeclaratie D;
    std::size_t Begin = 0;
    for (const std::string& W : EersteWoorden(S, 8)) {
        if (Kwalificaties.count(W) == 0) {
            if (GeenStaat.count(W) != 0) return std::nullopt;
            break;
        }
        D.Kwalificatie += W + " ";
        Begin = S.find(W, Begin) + W.size();
    }
    const std::string Rest = S.substr(Begin);
    // The first declarator ends the type: the first '=', '{', '[' or ',' outside angle brackets and parentheses.
    int Diepte = 0;
    std::size_t Eind = Rest.size();
    for (std::size_t i = 0; i < Rest.size(); ++i) {
        const char c = Rest[i];
        if (c == '<' || c == '(') ++Diepte;
        if (c == '>' || c == ')') --Diepte;
        if (c == '(' && Diepte == 1) return std::nullopt;  // a function, or a variable built by a call
        if (Diepte == 0 && (c == '=' || c == '{' || c == '[' || c == ',')) {
            Eind = i;
            break;
        }
    }
    const std::string Voor = Samengevoegd(Rest.substr(0, Eind));
    const std::string Naam = LaatsteWoord(Voor);
    if (Naam.empty() || Naam.size() == Voor.size()) return std::nullopt;
    D.Type = Samengevoegd(Voor.substr(0, Voor.size() - Naam.size()));
    if (D.Type.empty() || D.Type.ends_with("&") || D.Type.ends_with("&&") || D.Type.ends_with("::") ||
        D.Type.ends_with(" const"))
        return std::nullopt;
    // The declarators: split at the commas outside brackets.
    std::string Declarators = Naam + Rest.substr(Eind);
    std::vector<std::string> Delen{""};
    Diepte = 0;
    for (char c : Declarators) {
        if (c == '<' || c == '(' || c == '{' || c == '[') ++Diepte;
        if (c == '>' || c == ')' || c == '}' || c == ']') --Diepte;
        if (c == ',' && Diepte == 0) {
            Delen.emplace_back();
            continue;
        }
        Delen.back() += c;
    }
    for (const std::string& d : Delen) {
        std::size_t i = 0;
        while (i < d.size() && (d[i] == ' ' || d[i] == '*' || d[i] == '&')) ++i;
        const std::vector<std::string> W = EersteWoorden(d.substr(i), 1);
        if (W.empty()) continue;
        std::string Na;
        for (std::size_t k = d.find(W[0], i) + W[0].size(); k < d.size() && Na.size() < 3; ++k)
            if (d[k] != ' ') Na += d[k];
        D.Namen.emplace_back(W[0], Na == "[2]");
    }
    return D;
}

// The type aliases of the sources that are indexed by person ("using TJaartabel = std::array<..., 2>;").
std::set<std::string> PersoonsAliassen(const std::vector<TBron>& Bronnen) {
    std::set<std::string> Uit;
    for (const TBron& B : Bronnen)
        for (const TStatement& S : Statements(B.Tekst)) {
            const std::vector<std::string> W = EersteWoorden(S.Tekst, 2);
            const std::size_t Is = S.Tekst.find('=');
            if (W.size() == 2 && W[0] == "using" && Is != std::string::npos && S.Tekst.size() < 300 &&
                std::regex_search(S.Tekst.substr(Is), std::regex(R"(,\s*2\s*>)")))
                Uit.insert(W[1]);
        }
    return Uit;
}

// The variables in a source that are indexed by person and not entered in the register: of static storage (at
// namespace scope, a function's or a class's static) and the data members of a class, whichever way they are
// written down (on several lines, several to a declaration). Indexed by person: an array of two at any level
// ("std::array<X, 2>", "X Naam[2]"), a type alias of one, or two variables of one name ending in 1 and 2.
// Constants are no state; a reference names a variable declared elsewhere; a class's pair of pointers points to
// its controls.
std::vector<std::string> NietIngeschreven(const TBron& B, const std::set<std::string>& Aliassen) {
    static const std::regex TweeInType(R"(,\s*2\s*>)");
    std::vector<std::string> Uit;
    std::map<std::string, std::set<char>> Genummerd;
    for (const TStatement& S : Statements(B.Tekst)) {
        const std::optional<TDeclaratie> D = Declaratie(S.Tekst);
        if (!D) continue;
        const bool Statisch = D->Kwalificatie.find("static") != std::string::npos ||
                              D->Kwalificatie.find("thread_local") != std::string::npos;
        if (S.Bereik == TBereik::Blok && !Statisch) continue;
        if (S.Bereik == TBereik::Klasse && !Statisch && D->Type.find('*') != std::string::npos) continue;
        const bool TypeTwee = std::regex_search(D->Type, TweeInType) || Aliassen.count(D->Type) != 0;
        for (const auto& [Naam, Twee] : D->Namen) {
            if ((Twee || TypeTwee) && !IsIngeschreven(B.Tekst, Naam))
                Uit.push_back(B.Pad + ":" + std::to_string(S.Regel) + " " + Naam);
            if (S.Bereik == TBereik::Namespace && (Naam.back() == '1' || Naam.back() == '2'))
                Genummerd[Naam.substr(0, Naam.size() - 1)].insert(Naam.back());
        }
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
// static of a function, by an alias, as a plain array, as two numbered variables, as a class's member (static or
// not), over several lines, several to a declaration; and lets pass what is entered, what is constant, what is no
// array of two, a class's pointers to its controls, and what stands in a comment or a text.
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
)"},
        // Over several lines, several to a declaration, as a class's member; and what only looks like a variable.
        {"b.h", R"(class TScherm : public TBasis {
    Q_OBJECT
public:
    void Toon() const;
    std::array<std::array<Int32, 3>,
               2>
        Resultaten{};
    std::array<Int32, 2> Getoond{}, Overdrachten{
        0, 0};
    std::array<long double, 2> Aandeel{};
    PERSOONSLID(Afgeleid, Aandeel);
    std::array<TNewLabel*, 2> Labels{};
    static std::array<AnsiString, 2> Gedeeld;
    std::array<int, 2> Tel(int p) const { static std::array<int, 2> Binnen{}; return Binnen; }
private:
    struct TRegel {
        AnsiString Tekst[2];
    };
};
/* std::array<int, 2> Uitgeschreven; */
const char* Tekst = "std::array<int, 2> InTekst;";
std::array<int,
           2>
    Verspreid{1,
              2};
)"}};
    EXPECT_EQ(NietIngeschreven(Bronnen),
              (std::vector<std::string>{"a.cpp:2 Rijen", "a.cpp:5 Codes", "a.cpp:8 Lid", "a.cpp:10 Getypt",
                                        "a.cpp:11 Stukken", "a.cpp:23 Lokaal", "a.cpp:30 PerVariant", "a.cpp Vlag1",
                                        "a.cpp Vlag2", "b.h:5 Resultaten", "b.h:8 Getoond", "b.h:8 Overdrachten",
                                        "b.h:13 Gedeeld", "b.h:14 Binnen", "b.h:17 Tekst", "b.h:22 Verspreid"}));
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
