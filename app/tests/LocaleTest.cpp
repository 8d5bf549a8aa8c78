// The program runs under its user's locale (the C library's, from LANG), and behaves the same under every one:
// character classes, case and the order of names, keys and codes come from the run-time layer's own helpers
// (rt::isLetter, rt::upperCase, rt::compareText, rt::ansiCompareText), never from the locale. Under a Turkish
// locale the C library leaves "I" as it is in lower case, so a key lowered with std::tolower sorts otherwise
// there. Every source is checked for the calls that read the locale, tests and tools included: they run under
// the user's locale too.
#include <gtest/gtest.h>

#include <string_view>
#include <set>
#include <string>
#include <vector>

#include "app/tests/Bronnen.h"

namespace fs = std::filesystem;

namespace {

// The names whose result depends on the C library's LC_CTYPE or LC_COLLATE, or on the toolkit's locale.
const std::set<std::string, std::less<>>& LocaleNamen() {
    static const std::set<std::string, std::less<>> S{
        // <cctype> and <cwctype>, also when passed as a function (std::transform(..., ::tolower))
        "isalnum", "isalpha", "isblank", "iscntrl", "isdigit", "isgraph", "islower", "isprint", "ispunct", "isspace",
        "isupper", "isxdigit", "tolower", "toupper", "iswalnum", "iswalpha", "iswblank", "iswcntrl", "iswdigit",
        "iswgraph", "iswlower", "iswprint", "iswpunct", "iswspace", "iswupper", "iswxdigit", "iswctype", "towlower",
        "towupper", "towctrans", "wctype", "wctrans",
        // collation and case-insensitive comparison of the C library
        "strcoll", "strxfrm", "wcscoll", "wcsxfrm", "strcasecmp", "strncasecmp", "strcasestr", "wcscasecmp",
        "wcsncasecmp",
        // multibyte conversion by the locale's encoding, the locale's own data
        "mbstowcs", "wcstombs", "mbtowc", "wctomb", "mbrtowc", "wcrtomb", "mblen", "mbrlen", "nl_langinfo", "localeconv",
        // case-insensitive matching by the locale
        "REG_ICASE", "FNM_CASEFOLD",
        // the C++ locale's facets (a global locale reaches every stream and std::regex)
        "use_facet", "has_facet",
        // the toolkit's comparison and sorting by the user's language
        "localeAwareCompare", "QCollator", "QCollatorSortKey", "LocaleAware", "setSortLocaleAware"};
    return S;
}

// Setting the C library's locale: only the run-time layer's useProgramLocale, and the tests' scopes of a
// Dutch number format and Turkish letters. Asking it (a null second argument) is free.
const std::set<std::string, std::less<>>& MagLocaleZetten() {
    static const std::set<std::string, std::less<>> S{"platform/rt/Process.cpp", "platform/rt/tests/DutchNumbers.h",
                                                      "platform/rt/tests/TurkishLetters.h"};
    return S;
}

bool IsNaamTeken(char C) { return rt::isLetterOrDigit(C) || C == '_'; }

// One line per locale-bound call outside comments and texts: "path:line: the call". The text is read name by
// name (a regular expression over every source takes minutes).
std::vector<std::string> LocaleGebonden(const std::string& Pad, const std::string& Tekst) {
    const std::string S = bronnen::ZonderCommentaar(Tekst);
    const std::string_view V = S;
    std::vector<std::string> Uit;
    auto Meld = [&](std::size_t Op, std::string_view Wat) {
        const auto Regel = 1 + std::count(S.begin(), S.begin() + static_cast<std::ptrdiff_t>(Op), '\n');
        Uit.push_back(Pad + ":" + std::to_string(Regel) + ": " + std::string(Wat));
    };
    // Where the next non-blank character from J stands, and the name that starts at J.
    auto Over = [&V](std::size_t J) {
        while (J < V.size() && rt::isSpace(V[J])) ++J;
        return J;
    };
    auto NaamOp = [&V](std::size_t J) {
        std::size_t E = J;
        while (E < V.size() && IsNaamTeken(V[E])) ++E;
        return V.substr(std::min(J, V.size()), E - J);
    };
    auto Teken = [&V](std::size_t J) { return J < V.size() ? V[J] : '\0'; };
    for (std::size_t I = 0; I < V.size();) {
        if (!IsNaamTeken(V[I])) {
            ++I;
            continue;
        }
        const std::size_t Begin = I;
        const std::string_view Naam = NaamOp(I);
        I += Naam.size();
        if (rt::isDigit(Naam.front())) continue;
        if (LocaleNamen().contains(Naam)) {
            Meld(Begin, Naam);
        } else if (Naam == "locale" && Begin >= 5 && V.substr(Begin - 5, 5) == "std::") {
            Meld(Begin, "std::locale");
        } else if (Naam == "QLocale" && V.substr(Over(I)).starts_with("::system")) {
            Meld(Begin, "QLocale::system");
        } else if (Naam == "QLocale" && Teken(Over(I)) == '(' && Teken(Over(Over(I) + 1)) == ')') {
            Meld(Begin, "QLocale()");
        } else if (Naam == "QLocale" && Teken(Over(I)) == '{' && Teken(Over(Over(I) + 1)) == '}') {
            Meld(Begin, "QLocale{}");
        } else if (Naam == "QLocale" && IsNaamTeken(Teken(Over(I))) && !rt::isDigit(Teken(Over(I)))) {
            // An object made without a language ("QLocale L;", "static const QLocale X{};") is the default locale,
            // the user's; one made with arguments, a parameter or a function returning one is not.
            const std::size_t Na = Over(Over(I) + NaamOp(Over(I)).size());
            if (Teken(Na) == ';' || Teken(Na) == ',' || (Teken(Na) == '{' && Teken(Over(Na + 1)) == '}'))
                Meld(Begin, "QLocale");
        } else if (Naam == "locale" && (Begin == 0 || (V[Begin - 1] != '.' && V[Begin - 1] != '>' && V[Begin - 1] != ':'))) {
            // The C++ locale named without std:: (after "using namespace std"): its global locale, one made from a
            // name or an object of it. A variable or member of that name is no call.
            const std::size_t Na = Over(I);
            const bool Object = IsNaamTeken(Teken(Na)) && Teken(Over(Na + NaamOp(Na).size())) != '(';
            if (V.substr(Na).starts_with("::") || Teken(Na) == '(' || Teken(Na) == '{' || Object) Meld(Begin, "locale");
        } else if (Naam == "uselocale" && !MagLocaleZetten().contains(Pad) && Teken(Over(I)) == '(') {
            Meld(Begin, "uselocale");
        } else if (Naam == "newlocale" && Teken(Over(I)) == '(') {
            // newlocale(mask, name, base): only the fixed "C" (or "POSIX") locale reads no user's settings.
            const std::size_t Komma = V.find(',', I);
            const std::size_t Op = Komma == std::string_view::npos ? V.size() : Over(Komma + 1);
            const std::string_view Origineel = std::string_view(Tekst).substr(std::min(Op, Tekst.size()));
            if (!Origineel.starts_with("\"C\"") && !Origineel.starts_with("\"POSIX\"")) Meld(Begin, "newlocale");
        } else if (Naam == "setlocale" && !MagLocaleZetten().contains(Pad) && Teken(Over(I)) == '(') {
            // setlocale(category, value): a null value only asks.
            const std::size_t Soort = Over(Over(I) + 1);
            const std::size_t Komma = Over(Soort + NaamOp(Soort).size());
            if (Teken(Komma) != ',') continue;
            const std::size_t Op = Over(Komma + 1);
            const std::string_view Waarde = NaamOp(Op);
            const bool Vraagt = (Waarde == "nullptr" || Waarde == "NULL" || Waarde == "0") &&
                                Teken(Over(Op + Waarde.size())) == ')';
            if (!Vraagt) Meld(Begin, "setlocale");
        }
    }
    return Uit;
}

}  // namespace

// The check finds each kind of call, also written without std:: or passed as a function, and leaves the
// run-time layer's helpers, the toolkit's locale-free case changes, comments and texts alone.
TEST(Locale, TheCheckFindsEveryLocaleBoundCall) {
    const std::string Bron =
        "#include <cctype>\n"
        "char a = std::tolower(c);\n"                                       // 2
        "bool b = isdigit(static_cast<unsigned char>(c));\n"                // 3
        "std::transform(s.begin(), s.end(), s.begin(), ::toupper);\n"       // 4
        "int d = strcoll(x, y) + strcasecmp(x, y);\n"                       // 5
        "wint_t e = towlower(w); bool f = iswalpha(w);\n"                   // 6
        "std::locale::global(std::locale(\"\"));\n"                         // 7
        "int g = A.localeAwareCompare(B); QCollator h;\n"                   // 8
        "QString i = QLocale().toString(1.5);\n"                            // 9
        "std::setlocale(LC_ALL, \"\");\n"                                   // 10
        "std::setlocale(LC_CTYPE, 0 + n);\n"                               // 11
        "const char* j = std::setlocale(LC_NUMERIC, nullptr); j = setlocale (LC_CTYPE , NULL );\n"
        "char k = rt::lowerChar(c); bool l = rt::isDigit(c) || rt::isLetterOrDigit(c);\n"
        "QString m = n.toLower() + n.toUpper(); bool o = QChar(c).isDigit();\n"
        "// std::tolower in a comment\n"
        "const char* p = \"isspace in a text\";\n"
        "QLocale q(QLocale::Dutch, QLocale::Netherlands);\n"
        "int my_isdigit_count = 0;\n"
        "QLocale r; static const QLocale s; QLocale t{}; auto u = QLocale{};\n"      // 19
        "using namespace std;\nlocale::global(locale(\"\")); locale v;\n"             // 21
        "uselocale(newlocale(LC_ALL_MASK, \"\", static_cast<locale_t>(0)));\n"       // 22
        // Not bound to the user's locale: a fixed locale, a language named, a parameter, a function, a name.
        "QLocale w = QLocale::c(); QLocale x(QLocale::Dutch); void y(const QLocale& z, QLocale a);\n"
        "QLocale Taal(); std::string locale = \"nl\"; f(locale); w.locale(); b->locale();\n"
        "locale_t c = newlocale(LC_ALL_MASK, \"C\", static_cast<locale_t>(0));\n"
        "#include <locale>\n";
    EXPECT_EQ(LocaleGebonden("x.cpp", Bron),
              (std::vector<std::string>{"x.cpp:2: tolower", "x.cpp:3: isdigit", "x.cpp:4: toupper",
                                        "x.cpp:5: strcoll", "x.cpp:5: strcasecmp", "x.cpp:6: towlower",
                                        "x.cpp:6: iswalpha", "x.cpp:7: std::locale", "x.cpp:7: std::locale",
                                        "x.cpp:8: localeAwareCompare", "x.cpp:8: QCollator", "x.cpp:9: QLocale()",
                                        "x.cpp:10: setlocale", "x.cpp:11: setlocale", "x.cpp:19: QLocale",
                                        "x.cpp:19: QLocale", "x.cpp:19: QLocale", "x.cpp:19: QLocale{}",
                                        "x.cpp:21: locale", "x.cpp:21: locale", "x.cpp:21: locale",
                                        "x.cpp:22: uselocale", "x.cpp:22: newlocale"}));
    // The run-time layer sets the program's locale; nobody else does.
    EXPECT_TRUE(LocaleGebonden("platform/rt/Process.cpp", "std::setlocale(LC_ALL, \"\");\n").empty());
}

// Every source of the project, its tests, tools and helper programs included.
TEST(Locale, NoSourceAsksTheLocaleForCaseCharacterClassesOrOrder) {
    std::vector<std::string> Fouten;
    const std::size_t Gelezen = bronnen::ElkeBron([&](const std::string& Pad, const fs::path& Bestand) {
        for (auto& R : LocaleGebonden(Pad, bronnen::LeesBron(Bestand))) Fouten.push_back(std::move(R));
    });
    EXPECT_GT(Gelezen, 600u) << "the sources were not found below " << rt::testpaths::SourceDir();
    std::string Lijst;
    for (const auto& R : Fouten) Lijst += R + "\n";
    EXPECT_TRUE(Fouten.empty()) << "a call that depends on the user's locale (use the helpers of "
                                   "platform/rt/Cp1252.h):\n"
                                << Lijst;
}
