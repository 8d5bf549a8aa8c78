/*
 * Copies a loan slot into a set of separate fields and back again, both times through a
 * TLeningRegel placed over the slot. Lees takes everything over, while Schrijf returns only part
 * of it, so the two are not mirror images.
 */
#include "calculation/LeningRegel.h"

void TLeningVelden::Lees(TLening& Slot) {
    TLeningRegel R{Slot};
    using L = TLeningRegel;
    Omschrijving = R.Tekst(L::Omschrijving);
    Hint = R.Tekst(L::Hint);
    Naam = R.Tekst(L::Naam);
    Voorletters = R.Tekst(L::Voorletters);
    Nummer = R.Tekst(L::Nummer);
    Adres = R.Tekst(L::Adres);
    Plaats = R.Tekst(L::Plaats);
    Tin = R.Tekst(L::Tin);
    Bsn = R.Tekst(L::Bsn);
    Postcode = R.Tekst(L::Postcode);
    Begindatum = R.Tekst(L::Begindatum);
    Einddatum = R.Tekst(L::Einddatum);
    Periodehint = R.Tekst(L::Periodehint);
    Land = R.Tekst(L::Land);
    Munt = R.Tekst(L::Munt);
    MuntVanLand = R.Tekst(L::MuntVanLand);
    Vorm = R.Tekst(L::Vorm);
    TweedeTotalen = R.Tekst(L::TweedeTotalen);
    // Amounts are numbered from 1 in the slot and from 0 in the array.
    for (int K = 1; K <= 7; ++K) Bedragen[static_cast<std::size_t>(K - 1)] = R.Bedrag(K);
    Rente = R.Rente();
    Status = R.Verzendstatus();
}

// Hint, Periodehint, MuntVanLand and Status are not written back, so a change made to them here
// does not reach the slot.
void TLeningVelden::Schrijf(TLening& Slot) const {
    TLeningRegel R{Slot};
    using L = TLeningRegel;
    R.ZetTekst(L::Omschrijving, Omschrijving);
    R.ZetTekst(L::Naam, Naam);
    R.ZetTekst(L::Voorletters, Voorletters);
    R.ZetTekst(L::Nummer, Nummer);
    R.ZetTekst(L::Adres, Adres);
    R.ZetTekst(L::Plaats, Plaats);
    R.ZetTekst(L::Tin, Tin);
    R.ZetTekst(L::Bsn, Bsn);
    R.ZetTekst(L::Postcode, Postcode);
    R.ZetTekst(L::Begindatum, Begindatum);
    R.ZetTekst(L::Einddatum, Einddatum);
    R.ZetTekst(L::Land, Land);
    R.ZetTekst(L::Munt, Munt);
    R.ZetTekst(L::Vorm, Vorm);
    R.ZetTekst(L::TweedeTotalen, TweedeTotalen);
    for (int K = 1; K <= 7; ++K) R.ZetBedrag(K, Bedragen[static_cast<std::size_t>(K - 1)]);
    R.ZetRente(Rente);
}
