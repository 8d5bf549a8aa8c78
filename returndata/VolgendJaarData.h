#pragma once
// The data of the next-year indication: five blocks stored in the next-year file. The indication
// computes with them; their file images are fixed here.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

inline constexpr std::size_t IndPersoonGrootte = 1600;
inline constexpr std::size_t IndGezamenlijkGrootte = 256;
inline constexpr std::size_t IndDatumsGrootte = 96;
inline constexpr std::size_t IndCodesGrootte = 28;
inline constexpr std::size_t IndNotitiesGrootte = 246;

// [2 persons][200] positions.
using TIndPersoon = std::array<std::array<Int32, 200>, 2>;
extern TIndPersoon IndPersoon;

// The joint items 500..515: the filer's part, the partner's part, the joint total and the filer's
// percentage (default 100).
struct TIndGezamenlijk {
    std::array<Int32, 16> A{}, B{}, T{}, Pct{};
    static int Index(int item) { return rt::checked::index(item, 500, 515) - 500; }
    bool operator==(const TIndGezamenlijk&) const = default;
};
extern TIndGezamenlijk IndGezamenlijk;

// Six texts of at most 15 characters: birth dates of filer, partner and youngest child, the married
// code (slot 3), two reserved.
inline constexpr int IndDatumGetrouwd = 3;
inline constexpr std::size_t IndDatumLengte = 15;
extern std::array<AnsiString, 6> IndDatums;

// [2 persons][7] one-character codes.
extern std::array<std::array<AnsiString, 7>, 2> IndCodes;
// The code "j" when the person claims the single elderly credit, copied from the return's code 12066.
inline constexpr std::size_t IndCodeAlleenstaandeOuderen = 4;

// The next-year note block: [2 persons][3] texts of at most 40 characters.
extern std::array<std::array<AnsiString, 3>, 2> IndNotities;

void SchrijfIndPersoon(uint8_t* p);
void LeesIndPersoon(const uint8_t* p);
void SchrijfIndGezamenlijk(uint8_t* p);
void LeesIndGezamenlijk(const uint8_t* p);
void SchrijfIndDatums(uint8_t* p);
void LeesIndDatums(const uint8_t* p);
void SchrijfIndCodes(uint8_t* p);
void LeesIndCodes(const uint8_t* p);
void SchrijfIndNotities(uint8_t* p);
void LeesIndNotities(const uint8_t* p);

// Zero-fills the five blocks (the indication's own reset adds its defaults).
void WisVolgendJaarBlokken();
