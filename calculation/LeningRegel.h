#pragma once
// The fields of a loan from a private lender: one slot of Leningenlijst (612 bytes), field by field at its
// offset. The calculation and the own-home loan page read and write the slot through this one map.
#include <cstddef>
#include <string_view>

#include "platform/rt/Bytes.h"
#include "returndata/AangifteTabellen.h"

struct TLeningRegel {
    TLening& r;
    static_assert(TLening::Grootte == 612);

    // Texts: offset and the number of characters they hold.
    static constexpr std::size_t Omschrijving = 0, OmschrijvingLengte = 79;
    static constexpr std::size_t Hint = 80, HintLengte = 79;  // written by the calculation
    static constexpr std::size_t Naam = 160, NaamLengte = 79;
    static constexpr std::size_t Nummer = 240, NummerLengte = 40;  // the row's further text
    static constexpr std::size_t Adres = 281, AdresLengte = 40;
    static constexpr std::size_t Plaats = 322, PlaatsLengte = 40;
    static constexpr std::size_t Tin = 363, TinLengte = 40;
    static constexpr std::size_t Bsn = 404, BsnLengte = 10;
    // The lender's initials, a short text in the space between the BSN and the postcode that the
    // calculation leaves unused.
    static constexpr std::size_t Voorletters = 415, VoorlettersLengte = 10;
    static constexpr std::size_t Postcode = 437, PostcodeLengte = 10;
    static constexpr std::size_t Begindatum = 470, Einddatum = 481, DatumLengte = 10;
    static constexpr std::size_t Periodehint = 492, PeriodehintLengte = 11;  // written by the calculation
    static constexpr std::size_t Land = 514, Munt = 518, MuntVanLand = 522, CodeLengte = 3;
    // One-character codes: the repayment form ("a", "l", "r"; its length byte 0 while none is chosen) and
    // "j" when the row also counts in the second totals.
    static constexpr std::size_t Vorm = 526, TweedeTotalen = 528;
    static constexpr std::size_t PersoonVeld = 532;
    static constexpr std::size_t Bedragen = 536;  // amounts 1-7
    // The interest rate in per cent, an 80-bit real in the space the calculation leaves unused.
    static constexpr std::size_t Rentepercentage = 564;
    static constexpr std::size_t Status = 580;  // 0 no amounts, -1 amounts with a hint, 1 amounts without
    static constexpr std::size_t InGebruik = 610, HeeftBedragen = 611;

    // The amounts by their meaning (the order the calculation's totals fix): 6 and 7 are the own-home
    // debt (item 826) and the interest paid (item 831), 4 the principal and 3 the balance at the end of the
    // year in euros (items 838 and 839), 1 and 2 the principal and the balance in the loan's own currency,
    // 5 the balance at the start of the year in euros (the one amount of the loan export's seven that the
    // others do not name; it counts only for the row in use).
    static constexpr int HoofdsomMunt = 1, StandMunt = 2, StandEinde = 3, Hoofdsom = 4, StandBegin = 5,
                         Eigenwoningschuld = 6, BetaaldeRente = 7;

    uint8_t* at(std::size_t off) { return r.Bytes.data() + off; }
    AnsiString Tekst(std::size_t off, std::size_t n) { return rt::bytes::getShortString(at(off), n); }
    void ZetTekst(std::size_t off, std::size_t n, std::string_view s) { rt::bytes::putShortString(at(off), n, s); }
    // The text in place, for a test or a read only: valid until the field is written.
    std::string_view Zicht(std::size_t off, std::size_t n) {
        const std::size_t lengte = r.Bytes[off] < n ? r.Bytes[off] : n;
        return {reinterpret_cast<const char*>(at(off + 1)), lengte};
    }
    // Amounts 1-7.
    Int32 Bedrag(int k) { return rt::bytes::getI32(at(Bedragen + 4 * static_cast<std::size_t>(k - 1))); }
    void ZetBedrag(int k, Int32 v) { rt::bytes::putI32(at(Bedragen + 4 * static_cast<std::size_t>(k - 1)), v); }
    long double Rente() { return rt::bytes::getExtended(at(Rentepercentage)); }
    void ZetRente(long double v) { rt::bytes::putExtended(at(Rentepercentage), v); }
    Int32 Verzendstatus() { return rt::bytes::getI32(at(Status)); }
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
