#pragma once
// The one register of the state kept per person, wherever it is kept: the return's tables, the calculation's
// records, the next-year indication, the screens' buffers. A variable indexed by person is entered where it is
// defined, with PERSOONSRECORD, saying what "Verwissel aangever - partner" does with it; the swap walks the
// register. A test reads the sources and fails on a variable indexed by person that is not entered, so no state
// of a person can be left behind by a swap.
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rt/Cp1252.h"

// What the swap does with a record: a record of each person goes with that person, one the couple (or the return)
// has once stays where it is.
enum class TRecordSoort {
    Persoon,           // each person's part changes places whole
    PersoonEigenRegel, // each person's part goes with the person by a rule of its own (the swap's steps)
    Paar               // once for the couple or the return, or indexed by something else than the person: it stays
};

struct TPersoonsrecord {
    std::string_view Naam;  // the variable's name
    TRecordSoort Soort;
    // Of a record of kind Persoon: each person's part, its numbers as bytes and its texts, where the part is
    // one of those; else the two parts change places through Wissel.
    std::array<std::span<std::byte>, 2> Bytes{};
    std::array<std::span<rt::AnsiString>, 2> Teksten{};
    std::function<void()> Wissel;
    const void* Adres = nullptr;
};

// Every record entered so far, in the order entered. A variable local to a function enters when the function
// first runs: before that it holds nothing of anybody.
const std::vector<TPersoonsrecord>& Persoonsrecords();
// Each person's part of every record of kind Persoon changes places.
void WisselPersoonsrecords();

namespace persoonsrecords {

template <class T>
std::span<std::byte> AlsBytes(T& x) {
    static_assert(std::is_trivially_copyable_v<T>);
    return {reinterpret_cast<std::byte*>(&x), sizeof x};
}

// Enters a record; a second entry of the same variable (an inline variable seen from several sources) is left out.
bool SchrijfIn(TPersoonsrecord r);

// Of two parts, each person's.
inline TPersoonsrecord Delen(std::string_view naam, std::span<std::byte> a, std::span<std::byte> b,
                             const void* adres) {
    TPersoonsrecord r{naam, TRecordSoort::Persoon, {a, b}, {}, {}, adres};
    r.Wissel = [a, b] { std::swap_ranges(a.begin(), a.end(), b.begin()); };
    return r;
}
inline TPersoonsrecord TekstDelen(std::string_view naam, std::span<rt::AnsiString> a, std::span<rt::AnsiString> b,
                                  const void* adres) {
    TPersoonsrecord r{naam, TRecordSoort::Persoon, {}, {a, b}, {}, adres};
    r.Wissel = [a, b] { std::swap_ranges(a.begin(), a.end(), b.begin()); };
    return r;
}

template <class T>
struct IsPersoonsrij : std::false_type {};
template <class T>
struct IsPersoonsrij<std::array<T, 2>> : std::true_type {};
template <class T>
struct IsPersoonsrij<T[2]> : std::true_type {};

// One pair of the persons' parts: [person], of numbers, of texts or of anything else.
template <class Rij>
TPersoonsrecord Paar2(std::string_view naam, TRecordSoort soort, Rij& r) {
    if (soort != TRecordSoort::Persoon) return {naam, soort, {}, {}, {}, &r};
    auto& a = r[0];
    auto& b = r[1];
    using T = std::remove_reference_t<decltype(a)>;
    if constexpr (std::is_same_v<T, rt::AnsiString>)
        return TekstDelen(naam, std::span(&a, 1), std::span(&b, 1), &r);
    else if constexpr (requires { std::span<rt::AnsiString>(a); })
        return TekstDelen(naam, std::span<rt::AnsiString>(a), std::span<rt::AnsiString>(b), &r);
    else if constexpr (std::is_trivially_copyable_v<T>)
        return Delen(naam, AlsBytes(a), AlsBytes(b), &r);
    else {
        TPersoonsrecord x{naam, soort, {}, {}, {}, &r};
        x.Wissel = [&a, &b] {
            using std::swap;
            swap(a, b);
        };
        return x;
    }
}

// A variable of the register: of kind Persoon indexed by person, [person] or [something][person] (a variant's or
// a period's row of both persons); of another kind whatever it is.
template <class V>
bool SchrijfIn(std::string_view naam, TRecordSoort soort, V& v) {
    using W = std::remove_cv_t<V>;
    if constexpr (IsPersoonsrij<W>::value) {
        return SchrijfIn(Paar2(naam, soort, v));
    } else if constexpr (requires { v[0]; requires IsPersoonsrij<std::remove_cvref_t<decltype(v[0])>>::value; }) {
        bool nieuw = false;
        for (auto& rij : v) nieuw = SchrijfIn(Paar2(naam, soort, rij)) || nieuw;
        return nieuw;
    } else {
        // Not indexed by person: a record of the couple's (a record of each person without parts fails the
        // register's test).
        return SchrijfIn(TPersoonsrecord{naam, soort, {}, {}, {}, &v});
    }
}

}  // namespace persoonsrecords

// Enters the variable Naam, defined just above (at namespace scope or as a static of a function), as a record of
// the kind Soort (Persoon, PersoonEigenRegel or Paar).
#define PERSOONSRECORD(Soort, Naam)                                                                                \
    [[maybe_unused]] static const bool Naam##_Persoonsrecord =                                                   \
        ::persoonsrecords::SchrijfIn(#Naam, TRecordSoort::Soort, Naam)

// Enters the persons' parts A and B (spans of bytes) of a variable that is not indexed by person but holds each
// person's part in a place of its own (columns of a table, halves of a block, two variables), under the text Naam;
// Label names the entry.
#define PERSOONSDELEN(Label, Naam, A, B)                                                                          \
    [[maybe_unused]] static const bool Label##_Persoonsdelen =                                                    \
        ::persoonsrecords::SchrijfIn(::persoonsrecords::Delen(Naam, A, B, (A).data()))
