// Every source compiles on its own. The build compiles the files of a folder in batches (one translation
// unit per batch): a using-directive at namespace scope reaches every later file of its batch, which then
// compiles only because of its neighbour and breaks when the batches shift. A product source therefore
// opens a namespace only inside a function body.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/tests/Bronnen.h"

namespace fs = std::filesystem;

namespace {

// One line per using-directive outside every function body: at file scope or in a namespace. A brace
// opens a namespace's body when the declaration before it names a namespace or a linkage block.
std::vector<std::string> LekkendeDirectieven(const std::string& Naam, const std::string& Tekst) {
    static const std::regex NamespaceKop(R"((^|[^\w])(namespace(\s+[\w:]+)?|extern\s+"\s*")\s*$)");
    static const std::regex Directief(R"(^using\s+namespace\b)");
    const std::string S = bronnen::ZonderCommentaar(Tekst);
    std::vector<bool> Stapel;  // per open brace: a namespace's body
    std::vector<std::string> Uit;
    std::size_t Begin = 0;  // where the current declaration starts
    auto OpNaamruimteNiveau = [&Stapel] {
        for (bool B : Stapel)
            if (!B) return false;
        return true;
    };
    for (std::size_t I = 0; I < S.size(); ++I) {
        const char C = S[I];
        if (C == '{') {
            // extern "C" keeps its quotes after the blanking; the literal's inside is blank.
            Stapel.push_back(std::regex_search(S.substr(Begin, I - Begin), NamespaceKop));
            Begin = I + 1;
        } else if (C == '}') {
            if (!Stapel.empty()) Stapel.pop_back();
            Begin = I + 1;
        } else if (C == ';') {
            Begin = I + 1;
        } else if (C == 'u' && OpNaamruimteNiveau() && (I == 0 || !(rt::isLetterOrDigit(S[I - 1]) ||
                                                                    S[I - 1] == '_'))) {
            if (std::regex_search(S.substr(I, 40), Directief)) {
                const auto Regel = 1 + std::count(S.begin(), S.begin() + static_cast<std::ptrdiff_t>(I), '\n');
                const std::size_t Eind = S.find(';', I);
                Uit.push_back(Naam + ":" + std::to_string(Regel) + ": " + Tekst.substr(I, Eind - I + 1));
            }
        }
    }
    return Uit;
}

struct TijdelijkeMap {
    fs::path Wortel = fs::temp_directory_path() / ("batchtest-" + std::to_string(::getpid()));
    TijdelijkeMap() { fs::create_directories(Wortel); }
    ~TijdelijkeMap() { fs::remove_all(Wortel); }
};

}  // namespace

// The check finds a directive at file scope and in any namespace (an unnamed one reaches the next file
// just as well), and leaves those in function bodies, comments and texts alone.
TEST(Batches, TheCheckFindsEveryUsingDirectiveOutsideAFunctionBody) {
    const std::string Bron =
        "#include \"a.h\"\n"
        "using namespace std;\n"                                     // 2: file scope
        "namespace {\n"
        "using namespace rekenhulp;\n"                               // 4: unnamed namespace
        "void f() { using namespace rekenhulp; }\n"
        "}  // namespace\n"
        "namespace a::b {\n"
        "  using  namespace x::y;\n"                                 // 8: named namespace
        "struct S { void g() { if (1) { using namespace z; } } };\n"
        "}\n"
        "extern \"C\" {\n"
        "using namespace c;\n"                                       // 12: linkage block
        "}\n"
        "// using namespace commentaar;\n"
        "/* using namespace\n   blok; */\n"
        "const char* t = \"using namespace tekst;\";\n"
        "const char* r = R\"x(using namespace rauw;)x\";\n"
        "int n = 1'000; char q = '{';\n"
        "void h() {\n  using namespace binnen;\n}\n"
        "auto l = [] { using namespace lambda; };\n"
        "using namespaced = int;\n"
        "using namespace laatste;\n";                                // 25
    EXPECT_EQ(LekkendeDirectieven("x.cpp", Bron),
              (std::vector<std::string>{"x.cpp:2: using namespace std;", "x.cpp:4: using namespace rekenhulp;",
                                        "x.cpp:8: using  namespace x::y;", "x.cpp:12: using namespace c;",
                                        "x.cpp:25: using namespace laatste;"}));
}

// The project's own sources (its tests aside): no using-directive reaches the next file of a batch.
TEST(Batches, NoProductSourceLeavesAUsingDirectiveOpenForTheNextFile) {
    std::vector<std::string> Fouten;
    std::size_t Gelezen = 0;
    bronnen::ElkeBron([&](const std::string& Pad, const fs::path& Bestand) {
        if (!Pad.ends_with(".cpp") || Pad.find("/tests/") != std::string::npos) return;
        ++Gelezen;
        for (auto& R : LekkendeDirectieven(Pad, bronnen::LeesBron(Bestand))) Fouten.push_back(std::move(R));
    });
    EXPECT_GT(Gelezen, 300u) << "the sources were not found below " << rt::testpaths::SourceDir();
    std::string Lijst;
    for (const auto& R : Fouten) Lijst += R + "\n";
    EXPECT_TRUE(Fouten.empty()) << "a using-directive outside a function body:\n" << Lijst;
}
