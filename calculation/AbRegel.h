#pragma once
// The fields of a substantial-interest holding: one slot of ABlijst (459 bytes), field by field at its
// offset. The box-2 calculation and the holdings page read and write the slot through this one map.
#include <cstddef>
#include <string_view>

#include "platform/rt/Bytes.h"
#include "returndata/AangifteTabellen.h"

struct TAbRegel {
    TABAandeel& r;
    static_assert(TABAandeel::Grootte == 459);

    static constexpr std::size_t Naam = 0, NaamLengte = 40;
    // Written by the calculation: the texts of the share kind and the holding kind, the description.
    static constexpr std::size_t SoortTekst = 41, BezitTekst = 82, TekstLengte = 40;
    // The company's fiscal number (RSIN), a short text in the space after the holding text that the
    // calculation leaves unused.
    static constexpr std::size_t Rsin = 123, RsinLengte = 10;
    static constexpr std::size_t Omschrijving = 287, OmschrijvingLengte = 79;
    // One-character codes: the share kind ("p", "f", "g", "o", "w", "a"), the kind of "a" shares ("l", "s",
    // "w"), the holding kind ("b", "v", "e", "s", "t").
    static constexpr std::size_t SoortAandeel = 367, AndereAandelen = 369, SoortBezit = 371;
    static constexpr std::size_t Aantal = 373, AantalLengte = 19;  // the number of shares as entered
    static constexpr std::size_t Percentage = 393, PercentageLengte = 9;  // written by the calculation
    // 80-bit reals: the parsed number (written), the company's total number of shares, the ratio (written).
    static constexpr std::size_t AantalGetal = 403, TotaalAandelen = 413, Verhouding = 423;
    static constexpr std::size_t PersoonVeld = 433;
    static constexpr std::size_t Bedragen = 437;  // amounts 0-4
    static constexpr std::size_t InGebruik = 457;

    // The amounts by the person items they are totalled into: 0 P6747, 1 and 2 the value on 1 January and
    // 31 December (P6748, P6749: items 184, 185), 3 and 4 the debt on 1 January and 31 December (P6750,
    // P6751).
    static constexpr int AantalBedragen = 5;

    uint8_t* at(std::size_t off) { return r.Bytes.data() + off; }
    AnsiString Tekst(std::size_t off, std::size_t n) { return rt::bytes::getShortString(at(off), n); }
    void ZetTekst(std::size_t off, std::size_t n, std::string_view s) { rt::bytes::putShortString(at(off), n, s); }
    // The text in place, for a test or a read only: valid until the field is written.
    std::string_view Zicht(std::size_t off, std::size_t n) {
        const std::size_t lengte = r.Bytes[off] < n ? r.Bytes[off] : n;
        return {reinterpret_cast<const char*>(at(off + 1)), lengte};
    }
    Int32 Bedrag(int k) { return rt::bytes::getI32(at(Bedragen + 4 * static_cast<std::size_t>(k))); }
    void ZetBedrag(int k, Int32 v) { rt::bytes::putI32(at(Bedragen + 4 * static_cast<std::size_t>(k)), v); }
    long double Reeel(std::size_t off) { return rt::bytes::getExtended(at(off)); }
    void ZetReeel(std::size_t off, long double v) { rt::bytes::putExtended(at(off), v); }
};

// The holding's fields as variables, for the controls of the holdings page: read from a slot, written
// back into it after a change.
struct TAbVelden {
    AnsiString Naam, Rsin, SoortTekst, BezitTekst, Omschrijving, SoortAandeel, AndereAandelen, SoortBezit,
        Aantal, Percentage;
    long double TotaalAandelen = 0;
    long double Verhouding = 0;
    std::array<Int32, TAbRegel::AantalBedragen> Bedragen{};

    void Lees(TABAandeel& Slot);
    // Writes the fields the user enters; what the calculation writes stays its own.
    void Schrijf(TABAandeel& Slot) const;
};
