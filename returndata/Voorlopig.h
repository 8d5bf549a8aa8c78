#pragma once
// Stand-ins for the fiscal units until they are merged; the same names and behaviour.
#include <cstdint>
#include <string_view>

inline void InitFiscDat() {}
inline void InitFiscDat2021() {}
inline bool AowLeeftijdBereikt(std::string_view, std::string_view, int32_t, int32_t& maand, int32_t& leeftijd) {
    maand = 0;
    leeftijd = 0;
    return false;
}
inline int32_t MiddelingsDrempel(int32_t soort) { return soort == 2 ? 363 : soort == 3 ? 545 : 0; }
