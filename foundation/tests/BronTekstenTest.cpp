// The program's texts are Windows-1252 bytes: a literal typed in UTF-8 ("kopiëren") would show as
// "kopiÃ«ren" on screen and in print. Non-ASCII letters in the program's sources are written as escapes
// ("kopi\xEBren"). Tests may hold UTF-8 literals for QString comparisons, so their folders are left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/rt/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Whether the bytes from I on start a UTF-8 multi-byte sequence.
bool BronIsUtf8Reeks(const std::string& S, std::size_t I) {
    const auto B = [&](std::size_t K) { return static_cast<unsigned char>(S[K]); };
    const unsigned char C = B(I);
    const std::size_t N = (C & 0xE0) == 0xC0 ? 1 : (C & 0xF0) == 0xE0 ? 2 : (C & 0xF8) == 0xF0 ? 3 : 0;
    if (N == 0 || I + N >= S.size()) return false;
    for (std::size_t K = 1; K <= N; ++K)
        if ((B(I + K) & 0xC0) != 0x80) return false;
    return true;
}

// The places in one source file where a string or character literal holds UTF-8; comments are skipped.
std::vector<std::string> BronUtf8Literalen(const fs::path& Bestand) {
    std::ifstream F(Bestand, std::ios::binary);
    const std::string S((std::istreambuf_iterator<char>(F)), std::istreambuf_iterator<char>());
    std::vector<std::string> Gevonden;
    enum { Code, Tekst, Teken, Regel, Blok } Staat = Code;
    int Lijn = 1;
    for (std::size_t I = 0; I < S.size(); ++I) {
        const char C = S[I];
        if (C == '\n') {
            ++Lijn;
            if (Staat == Regel) Staat = Code;
            continue;
        }
        switch (Staat) {
            case Code:
                if (C == '"') Staat = Tekst;
                else if (C == '\'') Staat = Teken;
                else if (C == '/' && I + 1 < S.size() && S[I + 1] == '/') Staat = Regel;
                else if (C == '/' && I + 1 < S.size() && S[I + 1] == '*') Staat = Blok;
                break;
            case Tekst:
            case Teken:
                if (C == '\\') ++I;
                else if (C == (Staat == Tekst ? '"' : '\'')) Staat = Code;
                else if (BronIsUtf8Reeks(S, I)) Gevonden.push_back(Bestand.string() + ":" + std::to_string(Lijn));
                break;
            case Blok:
                if (C == '*' && I + 1 < S.size() && S[I + 1] == '/') Staat = Code, ++I;
                break;
            case Regel:
                break;
        }
    }
    return Gevonden;
}

TEST(BronTeksten, TheProgramsLiteralsHoldNoUtf8) {
    const fs::path Bron = rt::testpaths::SourceDir();
    std::vector<std::string> Gevonden;
    int Bestanden = 0;
    for (auto It = fs::recursive_directory_iterator(Bron); It != fs::recursive_directory_iterator(); ++It) {
        const std::string Naam = It->path().filename().string();
        if (It->is_directory()) {
            if (Naam == "tests" || Naam == "fuzz" || Naam == "bench" || Naam.rfind("build", 0) == 0 ||
                Naam.front() == '.')
                It.disable_recursion_pending();
            continue;
        }
        const std::string Ext = It->path().extension().string();
        if (Ext != ".cpp" && Ext != ".h") continue;
        ++Bestanden;
        for (std::string& G : BronUtf8Literalen(It->path())) Gevonden.push_back(std::move(G));
    }
    EXPECT_GT(Bestanden, 100);
    for (const std::string& G : Gevonden) ADD_FAILURE() << "UTF-8 in a literal: " << G;
}

}  // namespace
