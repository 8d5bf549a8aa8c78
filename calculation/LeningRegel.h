#pragma once
// The fields of a loan from a private lender: one slot of Leningenlijst (612 bytes), read and written
// through its layout. The calculation and the own-home loan page read and write the slot through it.
#include <cstddef>
#include <string_view>

#include "returndata/AangifteTabellen.h"

struct TLeningRegel : TLeningIndeling {
    TLeningRegel(TLening& slot) : r(slot) {}
    TLening& r;

    // The amounts by their meaning (the order the calculation's totals fix): 6 and 7 are the own-home
    // debt (item 826) and the interest paid (item 831), 4 the principal and 3 the balance at the end of the
    // year in euros (items 838 and 839), 1 and 2 the principal and the balance in the loan's own currency,
    // 5 the balance at the start of the year in euros (the one amount of the loan export's seven that the
    // others do not name; it counts only for the row in use).
    static constexpr int HoofdsomMunt = 1, StandMunt = 2, StandEinde = 3, Hoofdsom = 4, StandBegin = 5,
                         Eigenwoningschuld = 6, BetaaldeRente = 7;

    AnsiString Tekst(T v) const { return r.Tekst(v); }
    void ZetTekst(T v, std::string_view s) { r.ZetTekst(v, s); }
    // The text in place, for a test or a read only: valid until the field is written.
    std::string_view Zicht(T v) const { return r.Zicht(v); }
    // Amounts 1-7.
    Int32 Bedrag(int k) const { return r.Getal(Bedragen, k - 1); }
    void ZetBedrag(int k, Int32 v) { r.ZetGetal(Bedragen, k - 1, v); }
    long double Rente() const { return r.Reeel(Rentepercentage); }
    void ZetRente(long double v) { r.ZetReeel(Rentepercentage, 0, v); }
    Int32 Verzendstatus() const { return r.Getal(Status); }
    void ZetVerzendstatus(Int32 v) { r.ZetGetal(Status, v); }
    bool MetBedragen() const { return r.Byte(HeeftBedragen) != 0; }
    void ZetMetBedragen(bool b) { r.ZetByte(HeeftBedragen, b ? 1 : 0); }
};

// The loan's fields as variables, for the controls of the loan page: read from a slot, written back into
// it after a change.
struct TLeningVelden {
    AnsiString Omschrijving, Hint, Naam, Voorletters, Nummer, Adres, Plaats, Tin, Bsn, Postcode, Begindatum,
        Einddatum, Periodehint, Land, Munt, MuntVanLand, Vorm, TweedeTotalen;
    std::array<Int32, 7> Bedragen{};
    long double Rente = 0;
    Int32 Status = 0;

    void Lees(TLening& Slot);
    // Writes the fields the user enters; what the calculation writes stays its own.
    void Schrijf(TLening& Slot) const;
};
