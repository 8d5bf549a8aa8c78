#pragma once
// The fields of a substantial-interest holding: one slot of ABlijst (459 bytes), read and written through
// its layout. The box-2 calculation and the holdings page read and write the slot through it.
#include <cstddef>
#include <string_view>

#include "returndata/AangifteTabellen.h"

struct TAbRegel : TABAandeelIndeling {
    TAbRegel(TABAandeel& slot) : r(slot) {}
    TABAandeel& r;

    // The amounts by the person items they are totalled into: 0 P6747, 1 and 2 the value on 1 January and
    // 31 December (P6748, P6749: items 184, 185), 3 and 4 the debt on 1 January and 31 December (P6750,
    // P6751).
    static constexpr int AantalBedragen = 5;
    static_assert(AantalBedragen == Bedragen.Aantal);

    AnsiString Tekst(T v) const { return r.Tekst(v); }
    void ZetTekst(T v, std::string_view s) { r.ZetTekst(v, s); }
    // The text in place, for a test or a read only: valid until the field is written.
    std::string_view Zicht(T v) const { return r.Zicht(v); }
    Int32 Bedrag(int k) const { return r.Getal(Bedragen, k); }
    void ZetBedrag(int k, Int32 v) { r.ZetGetal(Bedragen, k, v); }
    long double Reeel(TABAandeelIndeling::R v) const { return r.Reeel(v); }
    void ZetReeel(TABAandeelIndeling::R v, long double x) { r.ZetReeel(v, 0, x); }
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
