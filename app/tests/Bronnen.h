#pragma once
// The project's own sources as the source checks of this folder read them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/rt/Cp1252.h"
#include "platform/rt/TestPaths.h"

namespace bronnen {

namespace fs = std::filesystem;

inline std::string LeesBron(const fs::path& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    std::ostringstream Uit;
    Uit << In.rdbuf();
    return Uit.str();
}

// The text with comments and the insides of string and character literals blanked, line breaks kept.
inline std::string ZonderCommentaar(const std::string& S) {
    std::string U = S;
    const std::size_t N = S.size();
    auto Wis = [&U](std::size_t Van, std::size_t Tot) {
        for (std::size_t K = Van; K < Tot && K < U.size(); ++K)
            if (U[K] != '\n') U[K] = ' ';
    };
    std::size_t I = 0;
    while (I < N) {
        if (S.compare(I, 2, "//") == 0) {
            const std::size_t E = std::min(S.find('\n', I), N);
            Wis(I, E);
            I = E;
        } else if (S.compare(I, 2, "/*") == 0) {
            const std::size_t E = std::min(S.find("*/", I + 2), N - 2) + 2;
            Wis(I, E);
            I = E;
        } else if (S.compare(I, 2, "R\"") == 0 && (I == 0 || !(rt::isLetterOrDigit(S[I - 1]) ||
                                                              S[I - 1] == '_'))) {
            const std::size_t Haak = S.find('(', I);
            if (Haak == std::string::npos) break;
            const std::string Einde = ")" + S.substr(I + 2, Haak - I - 2) + "\"";
            const std::size_t E = std::min(S.find(Einde, Haak), N);
            Wis(I + 2, E);
            I = E + Einde.size();
        } else if (S[I] == '"' || (S[I] == '\'' && !(I > 0 && rt::isHexDigit(S[I - 1])))) {
            // A quote after a digit separates digits (1'000), it opens no literal.
            const char Q = S[I];
            std::size_t E = I + 1;
            while (E < N && S[E] != Q && S[E] != '\n') E += S[E] == '\\' ? 2 : 1;
            Wis(I + 1, E);
            I = E + 1;
        } else {
            ++I;
        }
    }
    return U;
}

// Every source and header of the project (its path from the source folder, with "/"), the build folders and
// hidden folders passed by; the number of files walked.
inline std::size_t ElkeBron(const std::function<void(const std::string& Pad, const fs::path& Bestand)>& Doe) {
    const fs::path Wortel = rt::testpaths::SourceDir();
    std::size_t Gelezen = 0;
    for (const auto& E : fs::directory_iterator(Wortel)) {
        const std::string Map = E.path().filename().string();
        if (!E.is_directory() || Map.starts_with(".") || Map.starts_with("build")) continue;
        for (const auto& F : fs::recursive_directory_iterator(E.path())) {
            const std::string Pad = fs::relative(F.path(), Wortel).generic_string();
            if (!F.is_regular_file() || !(Pad.ends_with(".cpp") || Pad.ends_with(".h"))) continue;
            ++Gelezen;
            Doe(Pad, F.path());
        }
    }
    return Gelezen;
}

}  // namespace bronnen
