/*
 * Moves one substantial-interest holding between its table slot and a set of loose variables,
 * field by field through TAbRegel. Writing back replaces every field it covers, so Lees has to
 * fill the variables from the same slot first, or blanks and zeros take the place of what was
 * there.
 */
#include "calculation/AbRegel.h"

void TAbVelden::Lees(TABAandeel& Slot) {
    TAbRegel R{Slot};
    using A = TAbRegel;
    Naam = R.Tekst(A::Naam);
    Rsin = R.Tekst(A::Rsin);
    SoortTekst = R.Tekst(A::SoortTekst);
    BezitTekst = R.Tekst(A::BezitTekst);
    Omschrijving = R.Tekst(A::Omschrijving);
    SoortAandeel = R.Tekst(A::SoortAandeel);
    AndereAandelen = R.Tekst(A::AndereAandelen);
    SoortBezit = R.Tekst(A::SoortBezit);
    Aantal = R.Tekst(A::Aantal);
    Percentage = R.Tekst(A::Percentage);
    TotaalAandelen = R.Reeel(A::TotaalAandelen);
    Verhouding = R.Reeel(A::Verhouding);
    for (int K = 0; K < A::AantalBedragen; ++K) Bedragen[static_cast<std::size_t>(K)] = R.Bedrag(K);
}

// SoortTekst, BezitTekst, Omschrijving, Percentage and Verhouding are left out, so a change to
// those variables does not reach the slot.
void TAbVelden::Schrijf(TABAandeel& Slot) const {
    TAbRegel R{Slot};
    using A = TAbRegel;
    R.ZetTekst(A::Naam, Naam);
    R.ZetTekst(A::Rsin, Rsin);
    R.ZetTekst(A::SoortAandeel, SoortAandeel);
    R.ZetTekst(A::AndereAandelen, AndereAandelen);
    R.ZetTekst(A::SoortBezit, SoortBezit);
    R.ZetTekst(A::Aantal, Aantal);
    R.ZetReeel(A::TotaalAandelen, TotaalAandelen);
    for (int K = 0; K < A::AantalBedragen; ++K) R.ZetBedrag(K, Bedragen[static_cast<std::size_t>(K)]);
}
