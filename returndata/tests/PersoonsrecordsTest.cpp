#include "returndata/Persoonsrecords.h"

#include <algorithm>
#include <filesystem>
#include <functional>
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

// ---- a source as statements

// Where a statement stands: at namespace scope, in a class's body, or in a block (a function's body, a lambda's, an
// enum's).
enum class TBereik { Namespace, Klasse, Blok };

struct TStatement {
    int Regel;  // the line it begins on
    TBereik Bereik;
    // Which scope: a namespace by its name (opened again further on, it is the same), a class's body or a block by
    // its place in the source.
    std::string Sleutel;
    std::string Tekst;  // on one line, its blanks run together, without its attributes
    std::string Bron;   // the source's own text of it, its literals kept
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

bool IsWoordteken(char c) { return rt::isLetterOrDigit(c) || c == '_'; }

// The position of the bracket that closes the one at Open ('(' ,'[', '{' or '<'), or npos.
std::size_t Sluiter(const std::string& s, std::size_t Open) {
    const char O = s[Open];
    const char S = O == '(' ? ')' : O == '[' ? ']' : O == '{' ? '}' : '>';
    int Diepte = 0;
    for (std::size_t i = Open; i < s.size(); ++i) {
        if (s[i] == O) ++Diepte;
        if (s[i] == S && --Diepte == 0) return i;
    }
    return std::string::npos;
}

// The statement without what only qualifies it: attributes ("[[maybe_unused]]"), "alignas(8)",
// "__attribute__((..))", and the framework's macros that end without a semicolon ("Q_OBJECT", "Q_PROPERTY(..)").
std::string ZonderAttributen(const std::string& s) {
    std::string Uit;
    for (std::size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "[[") == 0) {
            const std::size_t e = s.find("]]", i);
            if (e == std::string::npos) break;
            i = e + 2;
            continue;
        }
        if (IsWoordteken(s[i]) && (i == 0 || !IsWoordteken(s[i - 1]))) {
            std::size_t e = i;
            while (e < s.size() && IsWoordteken(s[e])) ++e;
            const std::string W = s.substr(i, e - i);
            if (W == "alignas" || W == "__attribute__" || W == "__declspec" || W.starts_with("Q_")) {
                std::size_t k = e;
                while (k < s.size() && s[k] == ' ') ++k;
                if (k < s.size() && s[k] == '(') {
                    const std::size_t Sl = Sluiter(s, k);
                    i = Sl == std::string::npos ? s.size() : Sl + 1;
                } else {
                    i = e;
                }
                continue;
            }
            Uit += W;
            i = e;
            continue;
        }
        Uit += s[i++];
    }
    return Samengevoegd(Uit);
}

// The words a statement begins with (up to n), as far as they are words. A statement can be a table of thousands
// of characters: it is read without regular expressions, whose matching recurses over the length.
std::vector<std::string> EersteWoorden(const std::string& s, std::size_t n) {
    std::vector<std::string> Uit;
    std::size_t i = 0;
    while (Uit.size() < n) {
        while (i < s.size() && s[i] == ' ') ++i;
        std::size_t b = i;
        while (i < s.size() && IsWoordteken(s[i])) ++i;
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
// The name of the namespace a head opens ("" for an anonymous one, and for 'extern "C"', which opens none).
std::string NamespaceNaam(const std::string& S) {
    const std::size_t p = S.find("namespace");
    if (p == std::string::npos) return {};
    std::string N;
    for (char c : S.substr(p + 9))
        if (c != ' ') N += c;
    return N.empty() ? "(anoniem)" : N;
}

std::string LaatsteWoord(const std::string& s) {
    std::size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    std::size_t b = e;
    while (b > 0 && IsWoordteken(s[b - 1])) --b;
    return s.substr(b, e - b);
}

// Whether S, a head that ends in "]", ends in a lambda's introducer ("= [] ", "f([&] "), not in an array's bound
// ("X[2]", "X[9][2]").
bool EindigtInLambda(const std::string& S) {
    if (S.empty() || S.back() != ']') return false;
    int Diepte = 0;
    std::size_t i = S.size();
    while (i > 0) {
        --i;
        if (S[i] == ']') ++Diepte;
        if (S[i] == '[' && --Diepte == 0) break;
    }
    std::size_t v = i;
    while (v > 0 && S[v - 1] == ' ') --v;
    return v == 0 || !(IsWoordteken(S[v - 1]) || S[v - 1] == ']' || S[v - 1] == ')' || S[v - 1] == '>');
}

// Whether the brace after S initializes a member in a constructor's list ("X::X(int a) : A{a}, B"), which belongs
// to the head of the constructor's body.
bool IsLidInitialisatie(const std::string& S) {
    if (S.empty() || !(IsWoordteken(S.back()) || S.back() == '>')) return false;
    for (std::size_t p = S.find(')'); p != std::string::npos; p = S.find(')', p + 1)) {
        std::size_t k = p + 1;
        while (k < S.size() && S[k] == ' ') ++k;
        if (S.compare(k, 8, "noexcept") == 0) {
            k += 8;
            while (k < S.size() && S[k] == ' ') ++k;
        }
        if (k < S.size() && S[k] == ':' && (k + 1 >= S.size() || S[k + 1] != ':')) return true;
    }
    return false;
}

// The statements of a source, each with the scope it stands in, however many lines it takes: a brace opens a
// class's body after "struct", "class" or "union", a namespace after "namespace" or 'extern "C"', a block after a
// parenthesis (a function, a control statement, a lambda with parameters), a lambda's introducer, "else", "do",
// "try", a label or nothing; after anything else (a member of a constructor's list among them) it opens an
// initializer, which belongs to the statement.
std::vector<TStatement> Statements(const std::string& Bron) {
    const std::string Tekst = ZonderCommentaar(Bron);
    std::vector<TStatement> Uit;
    struct TScope {
        TBereik Bereik;
        std::string Sleutel;
    };
    std::vector<TScope> Bereiken{{TBereik::Namespace, "::"}};
    int Teller = 0;
    std::string Buf;
    int Regel = 1, Begin = 0, Haakjes = 0;
    std::size_t BeginPos = 0;
    const auto Nieuw = [&] {
        Buf.clear();
        Begin = 0;
    };
    for (std::size_t i = 0; i < Tekst.size(); ++i) {
        const char c = Tekst[i];
        if (c == '\n') ++Regel;
        if (Begin == 0 && c != ' ' && c != '\n' && c != '\t' && c != '\r') {
            Begin = Regel;
            BeginPos = i;
        }
        if (c == '(' || c == '[') ++Haakjes;
        if ((c == ')' || c == ']') && Haakjes > 0) --Haakjes;
        if (Haakjes > 0) {
            Buf += c;
            continue;
        }
        if (c == ';') {
            const std::string S = ZonderAttributen(Samengevoegd(Buf));
            if (!S.empty())
                Uit.push_back({Begin, Bereiken.back().Bereik, Bereiken.back().Sleutel, S,
                               Bron.substr(BeginPos, i + 1 - BeginPos)});
            Nieuw();
        } else if (c == ':' && i + 1 < Tekst.size() && Tekst[i + 1] != ':' && (i == 0 || Tekst[i - 1] != ':') &&
                   std::set<std::string>{"public", "private", "protected", "slots", "signals", "Q_SLOTS"}.count(
                       LaatsteWoord(Buf)) != 0) {
            Nieuw();  // an access label
        } else if (c == '{') {
            const std::string S = ZonderAttributen(Samengevoegd(Buf));
            const std::string W = LaatsteWoord(S);
            const bool Kop = !IsLidInitialisatie(S) &&
                             (S.empty() || S.find(')') != std::string::npos || S.back() == ':' || W == "else" ||
                              W == "do" || W == "try" || EindigtInLambda(S) || IsKlasseKop(S) || IsNamespaceKop(S) ||
                              S.starts_with("enum"));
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
            if (IsKlasseKop(S)) {
                Bereiken.push_back({TBereik::Klasse, "#" + std::to_string(++Teller)});
            } else if (IsNamespaceKop(S)) {
                const std::string N = NamespaceNaam(S);
                Bereiken.push_back({TBereik::Namespace, N.empty() ? Bereiken.back().Sleutel
                                                                  : Bereiken.back().Sleutel + N + "::"});
            } else {
                Bereiken.push_back({TBereik::Blok, "#" + std::to_string(++Teller)});
            }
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

// ---- constant values

// The named constants of the sources, by name: a constant, an enumerator or a macro whose value is known.
using TConstanten = std::map<std::string, long long>;

// The value of a constant expression of whole numbers (literals in any base and with any suffix, named constants,
// + - * / % and parentheses); none when a part of it is unknown.
std::optional<long long> Waarde(const std::string& Expressie, const TConstanten& C) {
    std::string s;
    for (char c : Expressie)
        if (c != ' ' && c != '\'') s += c;
    std::size_t i = 0;
    std::function<std::optional<long long>()> Som;
    const std::function<std::optional<long long>()> Factor = [&]() -> std::optional<long long> {
        if (i >= s.size()) return std::nullopt;
        if (s[i] == '(') {
            ++i;
            const auto V = Som();
            if (!V || i >= s.size() || s[i] != ')') return std::nullopt;
            ++i;
            return V;
        }
        if (s[i] == '-' || s[i] == '+') {
            const bool Min = s[i++] == '-';
            const auto V = Factor();
            return V ? std::optional<long long>(Min ? -*V : *V) : std::nullopt;
        }
        std::size_t e = i;
        while (e < s.size() && (IsWoordteken(s[e]) || s[e] == ':')) ++e;
        if (e == i) return std::nullopt;
        std::string W = s.substr(i, e - i);
        i = e;
        if (rt::isDigit(W[0])) {
            int Grondtal = 10;
            std::size_t k = 0;
            if (W.size() > 1 && W[0] == '0' && (W[1] == 'x' || W[1] == 'X')) Grondtal = 16, k = 2;
            else if (W.size() > 1 && W[0] == '0' && (W[1] == 'b' || W[1] == 'B')) Grondtal = 2, k = 2;
            else if (W.size() > 1 && W[0] == '0') Grondtal = 8, k = 1;
            long long V = 0;
            for (; k < W.size(); ++k) {
                const char c = W[k];
                const int Cijfer = rt::isDigit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
                if (Cijfer >= Grondtal) break;
                V = V * Grondtal + Cijfer;
            }
            // What follows the digits is the suffix: u, l, ll, z in any case and order.
            for (; k < W.size(); ++k)
                if (std::string("uUlLzZ").find(W[k]) == std::string::npos) return std::nullopt;
            return V;
        }
        if (const std::size_t p = W.rfind("::"); p != std::string::npos) W = W.substr(p + 2);
        const auto It = C.find(W);
        if (It == C.end()) return std::nullopt;
        return It->second;
    };
    const auto Term = [&]() -> std::optional<long long> {
        auto V = Factor();
        while (V && i < s.size() && (s[i] == '*' || s[i] == '/' || s[i] == '%')) {
            const char Op = s[i++];
            const auto R = Factor();
            if (!R || (Op != '*' && *R == 0)) return std::nullopt;
            V = Op == '*' ? *V * *R : Op == '/' ? *V / *R : *V % *R;
        }
        return V;
    };
    Som = [&]() -> std::optional<long long> {
        auto V = Term();
        while (V && i < s.size() && (s[i] == '+' || s[i] == '-')) {
            const char Op = s[i++];
            const auto R = Term();
            if (!R) return std::nullopt;
            V = Op == '+' ? *V + *R : *V - *R;
        }
        return V;
    };
    const auto V = Som();
    return V && i == s.size() ? V : std::nullopt;
}

// The parts of a list split at the commas outside brackets.
std::vector<std::string> Delen(const std::string& s) {
    std::vector<std::string> Uit{""};
    int Diepte = 0;
    for (char c : s) {
        if (c == '<' || c == '(' || c == '{' || c == '[') ++Diepte;
        if (c == '>' || c == ')' || c == '}' || c == ']') --Diepte;
        if (c == ',' && Diepte == 0) {
            Uit.emplace_back();
            continue;
        }
        Uit.back() += c;
    }
    for (std::string& D : Uit) D = Samengevoegd(D.substr(std::min(D.size(), D.find_first_not_of(' '))));
    if (Uit.size() == 1 && Uit[0].empty()) Uit.clear();
    return Uit;
}

// The named constants of the sources: "constexpr int AantalPersonen = 2;", "static const int N{2};", the
// enumerators of an enum ("enum { A, B, C }": C is 2) and the macros ("#define N 2"). Worked out again until
// nothing changes, so that a constant named after another is known too.
TConstanten Constanten(const std::vector<TBron>& Bronnen, const std::vector<std::vector<TStatement>>& Gelezen) {
    struct TDefinitie {
        std::string Naam, Expressie;
    };
    std::vector<TDefinitie> Definities;
    static const std::regex Macro(R"(^[ \t]*#[ \t]*define[ \t]+(\w+)[ \t]+([^\n]+?)[ \t]*$)");
    static const std::regex Constante(
        R"(^(?:(?:static|inline|constexpr|const|constinit|extern)\s+)*(?:constexpr|const)\s+[\w:]+(?:\s+[\w:]+)*?\s+(\w+)\s*(?:=\s*([^{}=]+)|\{([^{}]+)\})$)");
    static const std::regex Enum(R"(\benum\b[^{};]*\{([^{}]*)\})");
    for (std::size_t b = 0; b < Bronnen.size(); ++b) {
        const TBron& B = Bronnen[b];
        std::istringstream In(B.Tekst);
        for (std::string Regel; std::getline(In, Regel);) {
            std::smatch M;
            if (Regel.find("define") != std::string::npos && std::regex_match(Regel, M, Macro))
                Definities.push_back({M[1], M[2]});
        }
        for (const TStatement& S : Gelezen[b]) {
            std::smatch M;
            if (S.Tekst.size() < 200 && std::regex_match(S.Tekst, M, Constante))
                Definities.push_back({M[1], M[2].matched ? M[2].str() : M[3].str()});
        }
        const std::string Tekst = ZonderCommentaar(B.Tekst);
        for (auto It = std::sregex_iterator(Tekst.begin(), Tekst.end(), Enum); It != std::sregex_iterator(); ++It) {
            std::string Vorige = "-1";
            for (const std::string& D : Delen(Samengevoegd((*It)[1]))) {
                const std::size_t Is = D.find('=');
                const std::string Naam = Samengevoegd(D.substr(0, Is));
                const std::string Expr = Is == std::string::npos ? "(" + Vorige + ")+1" : D.substr(Is + 1);
                if (!Naam.empty()) Definities.push_back({Naam, Expr});
                Vorige = Expr;
            }
        }
    }
    TConstanten C;
    for (bool Meer = true; Meer;) {
        Meer = false;
        for (const TDefinitie& D : Definities)
            if (!C.count(D.Naam))
                if (const auto V = Waarde(D.Expressie, C)) C[D.Naam] = *V, Meer = true;
    }
    return C;
}

// ---- pairs

// Whether the text holds a template's argument list whose last argument is 2 ("std::array<int, 2>",
// "std::array<int, AantalPersonen>", "std::array<std::array<int, 2u>, 3>").
bool HeeftTweeAlsArgument(const std::string& s, const TConstanten& C) {
    for (std::size_t p = s.find('<'); p != std::string::npos; p = s.find('<', p + 1)) {
        std::size_t v = p;
        while (v > 0 && s[v - 1] == ' ') --v;
        if (v == 0 || !IsWoordteken(s[v - 1])) continue;
        const std::size_t e = Sluiter(s, p);
        if (e == std::string::npos) continue;
        const std::vector<std::string> Args = Delen(s.substr(p + 1, e - p - 1));
        if (Args.size() >= 2 && Waarde(Args.back(), C) == 2) return true;
    }
    return false;
}

// The number of elements of a braced list ("{0, 0}", "= {a, b}"); -1 when the text is none.
int AantalElementen(std::string s) {
    s = Samengevoegd(s);
    if (s.starts_with("=")) s = Samengevoegd(s.substr(1));
    if (s.empty() || s[0] != '{' || Sluiter(s, 0) != s.size() - 1) return -1;
    return static_cast<int>(Delen(s.substr(1, s.size() - 2)).size());
}

// Of a declaration, its type and each declared name with its bounds and initializer; empty when the statement
// declares no variable (a function, a type, a constant, an alias).
struct TDeclarator {
    std::string Naam;
    std::vector<std::string> Grenzen;  // "X[9][2]": "9", "2"
    std::string Initialisatie;         // "= ...", "{...}" or "(...)"
};
struct TDeclaratie {
    std::string Kwalificatie, Type;
    std::vector<TDeclarator> Namen;
};

// Whether the text between a name's parentheses is a function's parameters rather than the arguments a variable
// is built from.
bool IsParameterlijst(const std::string& Binnen) {
    static const std::set<std::string> Typen = {"void", "int", "char", "bool", "double", "float", "long", "short",
                                                "unsigned", "signed", "auto", "..."};
    const std::vector<std::string> P = Delen(Binnen);
    if (P.empty()) return true;
    for (const std::string& D : P) {
        if (Typen.count(D) || D.starts_with("const ") || D.find("...") != std::string::npos) return true;
        // A type and a name ("int a", "const T& b", "std::vector<int>* c"), with or without a default.
        const std::string Zonder = Samengevoegd(D.substr(0, D.find('=')));
        const std::string Naam = LaatsteWoord(Zonder);
        if (Naam.empty() || Naam.size() == Zonder.size()) continue;
        const std::string Voor = Samengevoegd(Zonder.substr(0, Zonder.size() - Naam.size()));
        if (!Voor.empty() && (IsWoordteken(Voor.back()) || Voor.back() == '>' || Voor.back() == '*' ||
                              Voor.back() == '&'))
            return true;
    }
    return false;
}

std::optional<TDeclaratie> Declaratie(const std::string& S) {
    static const std::set<std::string> Kwalificaties = {"static", "inline", "thread_local", "mutable", "constinit",
                                                        "volatile"};
    static const std::set<std::string> GeenStaat = {
        "extern",   "return",   "using",     "typedef", "constexpr", "const",    "consteval", "static_assert",
        "goto",     "delete",   "throw",     "case",    "else",      "friend",   "template",  "struct",
        "class",    "union",    "enum",      "namespace", "co_return", "co_yield", "break",   "continue",
        "default",  "operator", "virtual",   "explicit", "requires", "concept"};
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
    // The first declarator ends the type: the first '=', '{', '[', ',' or '(' outside angle brackets (but for the
    // parentheses of decltype).
    int Diepte = 0;
    std::size_t Eind = Rest.size();
    for (std::size_t i = 0; i < Rest.size(); ++i) {
        const char c = Rest[i];
        if (c == '(' && Diepte == 0 && LaatsteWoord(Rest.substr(0, i)) == "decltype") {
            const std::size_t Sl = Sluiter(Rest, i);
            if (Sl == std::string::npos) return std::nullopt;
            i = Sl;
            continue;
        }
        if (c == '<') ++Diepte;
        if (c == '>' && Diepte > 0) --Diepte;
        if (Diepte == 0 && (c == '=' || c == '{' || c == '[' || c == ',' || c == '(')) {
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
    // A name followed by parentheses: a function's declaration, or a variable built from what they hold.
    if (Eind < Rest.size() && Rest[Eind] == '(') {
        const std::size_t Sl = Sluiter(Rest, Eind);
        if (Sl == std::string::npos || IsParameterlijst(Rest.substr(Eind + 1, Sl - Eind - 1))) return std::nullopt;
    }
    for (const std::string& d : Delen(Naam + Rest.substr(Eind))) {
        std::size_t i = 0;
        while (i < d.size() && (d[i] == ' ' || d[i] == '*' || d[i] == '&')) ++i;
        const std::vector<std::string> W = EersteWoorden(d.substr(i), 1);
        if (W.empty()) continue;
        TDeclarator X{W[0], {}, {}};
        std::size_t k = d.find(W[0], i) + W[0].size();
        for (;;) {
            while (k < d.size() && d[k] == ' ') ++k;
            if (k >= d.size() || d[k] != '[') break;
            const std::size_t Sl = Sluiter(d, k);
            if (Sl == std::string::npos) break;
            X.Grenzen.push_back(Samengevoegd(d.substr(k + 1, Sl - k - 1)));
            k = Sl + 1;
        }
        X.Initialisatie = Samengevoegd(d.substr(std::min(k, d.size())));
        D.Namen.push_back(std::move(X));
    }
    return D;
}

// Whether a type holds a type indexed by person: an argument 2 or an alias of such a type.
bool IsPaarType(const std::string& Type, const TConstanten& C, const std::set<std::string>& Aliassen) {
    if (HeeftTweeAlsArgument(Type, C)) return true;
    for (std::size_t i = 0; i < Type.size();) {
        std::size_t e = i;
        while (e < Type.size() && IsWoordteken(Type[e])) ++e;
        if (e > i && Aliassen.count(Type.substr(i, e - i))) return true;
        i = e > i ? e : i + 1;
    }
    return false;
}

// Whether a declarator declares a variable indexed by person: of a type indexed by person, an array of two at any
// level ("X[2]", "X[9][2]", "X[AantalPersonen]", "X[] = {a, b}"), a std::array of two elements by deduction
// ("std::array X{0, 0}"), or by "auto" of a value indexed by person.
bool IsPaar(const TDeclaratie& D, const TDeclarator& X, const TConstanten& C, const std::set<std::string>& Aliassen) {
    if (IsPaarType(D.Type, C, Aliassen)) return true;
    for (std::size_t i = 0; i < X.Grenzen.size(); ++i)
        if (Waarde(X.Grenzen[i], C) == 2 || (i == 0 && X.Grenzen[i].empty() && AantalElementen(X.Initialisatie) == 2))
            return true;
    const std::string Kaal = LaatsteWoord(D.Type);
    if (Kaal == "array" && D.Type.find('<') == std::string::npos && AantalElementen(X.Initialisatie) == 2) return true;
    if (Kaal == "auto") {
        if (IsPaarType(X.Initialisatie, C, Aliassen)) return true;
        std::string Init = Samengevoegd(X.Initialisatie.starts_with("=") ? X.Initialisatie.substr(1) : X.Initialisatie);
        if (const std::size_t b = Init.find('{'); b != std::string::npos && LaatsteWoord(Init.substr(0, b)) == "array" &&
                                                  Init.find('<') == std::string::npos)
            return AantalElementen(Init.substr(b)) == 2;
    }
    return false;
}

// The type aliases of the sources that are indexed by person ("using TJaartabel = std::array<..., 2>;", "typedef
// int TPaar[2];", and an alias of one of those).
std::set<std::string> PersoonsAliassen(const std::vector<std::vector<TStatement>>& Gelezen, const TConstanten& C) {
    struct TAlias {
        std::string Naam, Type;
        bool Twee;
    };
    std::vector<TAlias> Alle;
    for (const std::vector<TStatement>& Lijst : Gelezen)
        for (const TStatement& S : Lijst) {
            const std::vector<std::string> W = EersteWoorden(S.Tekst, 2);
            if (W.empty() || S.Tekst.size() > 300) continue;
            const std::size_t Is = S.Tekst.find('=');
            if (W.size() == 2 && W[0] == "using" && Is != std::string::npos) {
                Alle.push_back({W[1], S.Tekst.substr(Is + 1), false});
            } else if (W[0] == "typedef") {
                if (const auto D = Declaratie(S.Tekst.substr(8)))
                    for (const TDeclarator& X : D->Namen) {
                        bool Twee = false;
                        for (const std::string& G : X.Grenzen) Twee = Twee || Waarde(G, C) == 2;
                        Alle.push_back({X.Naam, D->Type, Twee});
                    }
            }
        }
    std::set<std::string> Uit;
    for (bool Meer = true; Meer;) {
        Meer = false;
        for (const TAlias& A : Alle)
            if (!Uit.count(A.Naam) && (A.Twee || IsPaarType(A.Type, C, Uit))) Uit.insert(A.Naam), Meer = true;
    }
    return Uit;
}

// ---- the register's entries

// What the sources enter, by scope: PERSOONSRECORD(kind, Naam), PERSOONSLID(kind, Naam) or PERSOONSDELEN(label,
// "...Naam...", ...), each entering the variable of that name in the scope where it stands.
std::set<std::pair<std::string, std::string>> Ingeschreven(const std::vector<TStatement>& Statements) {
    static const std::regex Record(R"(PERSOONS(?:RECORD|LID)\(\s*\w+\s*,\s*(\w+)\s*\))");
    static const std::regex Delen_(R"x(PERSOONSDELEN\(\s*\w+\s*,\s*"([^"]*)")x");
    std::set<std::pair<std::string, std::string>> Uit;
    for (const TStatement& S : Statements) {
        if (S.Tekst.find("PERSOONS") == std::string::npos) continue;
        const std::string Kop = S.Bron.substr(0, std::min<std::size_t>(S.Bron.size(), 400));
        std::smatch M;
        if (std::regex_search(Kop, M, Record)) Uit.insert({S.Sleutel, M[1]});
        if (std::regex_search(Kop, M, Delen_)) {
            std::istringstream In(M[1].str());
            for (std::string N; std::getline(In, N, '/');) Uit.insert({S.Sleutel, N});
        }
    }
    return Uit;
}

// The variables in a source that are indexed by person and not entered in the register where they are declared:
// of static storage (at namespace scope, a function's or a lambda's static, a class's static) and the data members
// of a class, whichever way they are written down (on several lines, several to a declaration, behind attributes,
// by "auto" or by deduction). Indexed by person: see IsPaar, or two variables of one name ending in 1 and 2.
// Constants are no state; a reference names a variable declared elsewhere; a class's pair of pointers points to
// its controls. A variable is entered by an entry in its own scope: one of the same name elsewhere in the source
// (another function's static) does not enter it.
std::vector<std::string> NietIngeschreven(const TBron& B, const std::vector<TStatement>& Lijst, const TConstanten& C,
                                          const std::set<std::string>& Aliassen) {
    std::vector<std::string> Uit;
    const auto Entries = Ingeschreven(Lijst);
    const auto IsIn = [&Entries](const std::string& Sleutel, const std::string& Naam) {
        return Entries.count({Sleutel, Naam}) != 0;
    };
    std::map<std::pair<std::string, std::string>, std::set<char>> Genummerd;
    for (const TStatement& S : Lijst) {
        const std::optional<TDeclaratie> D = Declaratie(S.Tekst);
        if (!D) continue;
        const bool Statisch = D->Kwalificatie.find("static") != std::string::npos ||
                              D->Kwalificatie.find("thread_local") != std::string::npos;
        if (S.Bereik == TBereik::Blok && !Statisch) continue;
        if (S.Bereik == TBereik::Klasse && !Statisch && D->Type.find('*') != std::string::npos) continue;
        for (const TDeclarator& X : D->Namen) {
            if (IsPaar(*D, X, C, Aliassen) && !IsIn(S.Sleutel, X.Naam))
                Uit.push_back(B.Pad + ":" + std::to_string(S.Regel) + " " + X.Naam);
            if (S.Bereik == TBereik::Namespace && (X.Naam.back() == '1' || X.Naam.back() == '2'))
                Genummerd[{S.Sleutel, X.Naam.substr(0, X.Naam.size() - 1)}].insert(X.Naam.back());
        }
    }
    for (const auto& [Stam, Cijfers] : Genummerd)
        if (Cijfers.size() == 2)
            for (const char* N : {"1", "2"})
                if (!IsIn(Stam.first, Stam.second + N)) Uit.push_back(B.Pad + " " + Stam.second + N);
    return Uit;
}

std::vector<std::string> NietIngeschreven(const std::vector<TBron>& Bronnen) {
    std::vector<std::vector<TStatement>> Gelezen;
    for (const TBron& B : Bronnen) Gelezen.push_back(Statements(B.Tekst));
    const TConstanten C = Constanten(Bronnen, Gelezen);
    const std::set<std::string> Aliassen = PersoonsAliassen(Gelezen, C);
    std::vector<std::string> Uit;
    for (std::size_t b = 0; b < Bronnen.size(); ++b)
        for (std::string& N : NietIngeschreven(Bronnen[b], Gelezen[b], C, Aliassen)) Uit.push_back(std::move(N));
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

// The ways a pair of the persons can be written down besides the plain ones above, each found: by a named 2, an
// enumerator, a macro, a literal with a suffix or in another base, behind an attribute or an alignment, by "auto"
// or by deduction, as any bound of an array, "constinit", as a static of a lambda without parameters or of a
// constructor with a list of members, built from a call, by a typedef; and a static of one function whose name
// another function's static enters. What is a function, a constant or an array of another length passes.
TEST(PersoonsrecordsTest, TheSourcesReaderFindsAPairWrittenInAnyForm) {
    const std::vector<TBron> Bronnen = {
        {"c.h", R"(#pragma once
#define PAAR 2
constexpr int AantalPersonen = 2;
static constexpr std::size_t AantalKolommen = 3;
enum TSoort { Eerste, Tweede, AantalSoorten };
)"},
        {"c.cpp", R"(#include "c.h"
std::array<int, AantalPersonen> Benoemd{};
int Rij[AantalPersonen];
[[maybe_unused]] std::array<int, 2> Attribuut{};
alignas(8) std::array<int, 2> Uitgelijnd{};
static auto Afgeleid = std::array<int, 2>{};
std::array Deductie{0, 0};
int Tabel[9][2];
static constinit std::array<int, 2> Constinit{};
std::array<int, 2u> Suffix{};
std::array<long, 0x2> Hex{};
int Soorten[AantalSoorten];
int Macro[PAAR];
int Afgeleid2[] = {1, 2};
static std::array<int, 2> Gebouwd(Maak(1));
typedef int TPaar[2];
TPaar Getypedefd;
const int Lambda = [] {
    static std::array<int, 2> InLambda{};
    return InLambda[0];
}();
TX::TX(int a) : A{a}, B(2) {
    static std::array<int, 2> InConstructor{};
}
void F() {
    static std::array<int, 2> P{};
    PERSOONSRECORD(Persoon, P);
}
void G() {
    static std::array<int, 2> P{};
}
std::array<int, AantalKolommen> Drie{};
std::array DrieElementen{1, 2, 3};
constexpr std::array Vast{1, 2};
std::array<int, 2> Functie(int Persoon);
static std::array<int, 2> Ook(const TX& X);
int Lijst[] = {1, 2, 3};
auto Getal = Maak<int>();
)"}};
    EXPECT_EQ(NietIngeschreven(Bronnen),
              (std::vector<std::string>{"c.cpp:2 Benoemd", "c.cpp:3 Rij", "c.cpp:4 Attribuut", "c.cpp:5 Uitgelijnd",
                                        "c.cpp:6 Afgeleid", "c.cpp:7 Deductie", "c.cpp:8 Tabel", "c.cpp:9 Constinit",
                                        "c.cpp:10 Suffix", "c.cpp:11 Hex", "c.cpp:12 Soorten", "c.cpp:13 Macro",
                                        "c.cpp:14 Afgeleid2", "c.cpp:15 Gebouwd", "c.cpp:17 Getypedefd",
                                        "c.cpp:19 InLambda", "c.cpp:23 InConstructor", "c.cpp:30 P"}));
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
