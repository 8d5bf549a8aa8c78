#pragma once
// The check that a year's set-up writes every constant of the year, and writes it with the value the
// constant held when the program started: each constant is scribbled over, the set-up runs, and each must
// hold its starting value again. A constant the set-up forgets keeps the scribble; one it writes with
// another value than its start differs from it.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <tuple>

#include "returndata/FiscDatV.h"

namespace beginwaarden {

inline void Kras(Int32& x) { x = -12345; }
inline void Kras(long double& x) { x = -1.5L; }
// The rows of the tables, field by field (the bindings name every field: a new one must be added here).
inline void Kras(TReisaftrekRij& r) {
    auto& [a, b] = r;
    Kras(a), Kras(b);
}
inline void Kras(TForfaitRij& r) {
    auto& [a, b, c, d] = r;
    Kras(a), Kras(b), Kras(c), Kras(d);
}
inline void Kras(TForfaitRij2021& r) {
    auto& [a, b, c] = r;
    Kras(a), Kras(b), Kras(c);
}
inline void Kras(THuurtoeslagCoefficienten& r) {
    auto& [a, b, c, d, e] = r;
    Kras(a), Kras(b), Kras(c), Kras(d), Kras(e);
}
template <class T, std::size_t N>
void Kras(std::array<T, N>& a) {
    for (T& x : a) Kras(x);
}

inline bool Gelijk(Int32 a, Int32 b) { return a == b; }
inline bool Gelijk(long double a, long double b) { return a == b; }
inline bool Gelijk(const TReisaftrekRij& x, const TReisaftrekRij& y) {
    return x.TotKilometer == y.TotKilometer && x.Bedrag == y.Bedrag;
}
inline bool Gelijk(const TForfaitRij& x, const TForfaitRij& y) {
    return x.TotWaarde == y.TotWaarde && x.Promillage == y.Promillage && x.PromillageB2020 == y.PromillageB2020 &&
           x.PromillageC2019 == y.PromillageC2019;
}
inline bool Gelijk(const TForfaitRij2021& x, const TForfaitRij2021& y) {
    return x.TotWaarde == y.TotWaarde && x.Promillage == y.Promillage && x.PromillageB == y.PromillageB;
}
inline bool Gelijk(const THuurtoeslagCoefficienten& x, const THuurtoeslagCoefficienten& y) {
    return x.A == y.A && x.B == y.B && x.Minimum == y.Minimum && x.OndergrensInkomen == y.OndergrensInkomen &&
           x.BovengrensInkomen == y.BovengrensInkomen;
}
template <class T, std::size_t N>
bool Gelijk(const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i)
        if (!Gelijk(a[i], b[i])) return false;
    return true;
}

// Namen[i] names the i-th constant in a failure.
template <class... T>
void ControleerSetUp(void (*SetUp)(), const std::array<const char*, sizeof...(T)>& Namen, T&... Constanten) {
    const std::tuple<T...> begin{Constanten...};
    (Kras(Constanten), ...);
    SetUp();
    std::size_t i = 0;
    auto controleer = [&](const auto& nu, const auto& toen) {
        EXPECT_TRUE(Gelijk(nu, toen)) << Namen[i] << " is not written back to its starting value";
        ++i;
    };
    std::apply([&](const auto&... toen) { (controleer(Constanten, toen), ...); }, begin);
}

}  // namespace beginwaarden
