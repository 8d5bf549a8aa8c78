/*
 * Holds the five blocks of the next-year indication as globals and converts each to and from a
 * byte image with fixed offsets. Each Schrijf routine has a Lees counterpart that walks the same
 * offsets, so a change of layout must be made in both and in the block's size constant. The
 * routines get a bare pointer and check no length; the caller must supply a buffer of the block's
 * full size.
 */
#include "returndata/VolgendJaarData.h"

#include "platform/rt/Bytes.h"
#include "returndata/Persoonsrecords.h"

namespace b = rt::bytes;

TIndPersoon IndPersoon{};
TIndGezamenlijk IndGezamenlijk{};
std::array<AnsiString, 6> IndDatums;
std::array<std::array<AnsiString, 7>, 2> IndCodes;
std::array<std::array<AnsiString, 3>, 2> IndNotities;
// Each person's figures go with the person, the couple's stay at the filer's place and the shares of them turn
// (the indication's rule); each person's part of the joint items goes with the person.
PERSOONSRECORD(PersoonEigenRegel, IndPersoon);
// A and B are separate arrays, not rows indexed by person, so they are passed as two byte ranges.
PERSOONSDELEN(IndGezamenlijk, "IndGezamenlijk", persoonsrecords::AlsBytes(IndGezamenlijk.A),
              persoonsrecords::AlsBytes(IndGezamenlijk.B));
// The persons' birth dates; the youngest child's and the married code are the household's.
[[maybe_unused]] static const bool IndDatums_Persoonsrecord = persoonsrecords::SchrijfIn(persoonsrecords::TekstDelen(
    "IndDatums", std::span(IndDatums).subspan(0, 1), std::span(IndDatums).subspan(1, 1), IndDatums.data()));
PERSOONSRECORD(Persoon, IndCodes);
PERSOONSRECORD(Persoon, IndNotities);

// Person q starts at q * 800, being 200 values of 4 bytes; the last value lies at 800 + 796 = 1596
// and ends the block at 1600.
void SchrijfIndPersoon(uint8_t* p) {
    for (int q = 0; q < 2; ++q)
        for (int i = 0; i < 200; ++i) b::putI32(p + q * 800 + 4 * i, IndPersoon[q][i]);
}
void LeesIndPersoon(const uint8_t* p) {
    for (int q = 0; q < 2; ++q)
        for (int i = 0; i < 200; ++i) IndPersoon[q][i] = b::getI32(p + q * 800 + 4 * i);
}

void SchrijfIndGezamenlijk(uint8_t* p) {
    // The order of these pointers is the order in the file: 64 bytes per row, so Pct starts at 3 *
    // 64 = 192.
    const std::array<const std::array<Int32, 16>*, 4> rijen = {&IndGezamenlijk.A, &IndGezamenlijk.B,
                                                               &IndGezamenlijk.T, &IndGezamenlijk.Pct};
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 16; ++i) b::putI32(p + r * 64 + 4 * i, (*rijen[r])[i]);
}
void LeesIndGezamenlijk(const uint8_t* p) {
    const std::array<std::array<Int32, 16>*, 4> rijen = {&IndGezamenlijk.A, &IndGezamenlijk.B,
                                                         &IndGezamenlijk.T, &IndGezamenlijk.Pct};
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 16; ++i) (*rijen[r])[i] = b::getI32(p + r * 64 + 4 * i);
}

void SchrijfIndDatums(uint8_t* p) {
    // Each slot takes 16 bytes, a length byte and 15 characters; the married code in slot 3 starts
    // at 48.
    for (int i = 0; i < 6; ++i) b::putShortString(p + 16 * i, IndDatumLengte, IndDatums[i]);
}
void LeesIndDatums(const uint8_t* p) {
    for (int i = 0; i < 6; ++i) IndDatums[i] = b::getShortString(p + 16 * i, IndDatumLengte);
}

void SchrijfIndCodes(uint8_t* p) {
    for (int q = 0; q < 2; ++q)
        for (int i = 0; i < 7; ++i) b::putShortString(p + q * 14 + 2 * i, 1, IndCodes[q][i]);
}
void LeesIndCodes(const uint8_t* p) {
    for (int q = 0; q < 2; ++q)
        for (int i = 0; i < 7; ++i) IndCodes[q][i] = b::getShortString(p + q * 14 + 2 * i, 1);
}

void SchrijfIndNotities(uint8_t* p) {
    // A note takes 41 bytes, its length byte included, and a person 3 * 41 = 123.
    for (int q = 0; q < 2; ++q)
        for (int i = 0; i < 3; ++i) b::putShortString(p + q * 123 + 41 * i, 40, IndNotities[q][i]);
}
void LeesIndNotities(const uint8_t* p) {
    for (int q = 0; q < 2; ++q)
        for (int i = 0; i < 3; ++i) IndNotities[q][i] = b::getShortString(p + q * 123 + 41 * i, 40);
}

// Pct becomes 0 here as well, not its default of 100.
void WisVolgendJaarBlokken() {
    IndPersoon = {};
    IndGezamenlijk = {};
    for (auto& d : IndDatums) d.clear();
    for (auto& p : IndCodes)
        for (auto& c : p) c.clear();
    for (auto& p : IndNotities)
        for (auto& t : p) t.clear();
}
