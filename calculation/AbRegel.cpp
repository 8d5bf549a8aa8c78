#include "calculation/AbRegel.h"

void TAbVelden::Lees(TABAandeel& Slot) {
    TAbRegel R{Slot};
    using A = TAbRegel;
    Naam = R.Tekst(A::Naam, A::NaamLengte);
    Rsin = R.Tekst(A::Rsin, A::RsinLengte);
    SoortTekst = R.Tekst(A::SoortTekst, A::TekstLengte);
    BezitTekst = R.Tekst(A::BezitTekst, A::TekstLengte);
    Omschrijving = R.Tekst(A::Omschrijving, A::OmschrijvingLengte);
    SoortAandeel = R.Tekst(A::SoortAandeel, 1);
    AndereAandelen = R.Tekst(A::AndereAandelen, 1);
    SoortBezit = R.Tekst(A::SoortBezit, 1);
    Aantal = R.Tekst(A::Aantal, A::AantalLengte);
    Percentage = R.Tekst(A::Percentage, A::PercentageLengte);
    TotaalAandelen = R.Reeel(A::TotaalAandelen);
    Verhouding = R.Reeel(A::Verhouding);
    for (int K = 0; K < A::AantalBedragen; ++K) Bedragen[static_cast<std::size_t>(K)] = R.Bedrag(K);
}

void TAbVelden::Schrijf(TABAandeel& Slot) const {
    TAbRegel R{Slot};
    using A = TAbRegel;
    R.ZetTekst(A::Naam, A::NaamLengte, Naam);
    R.ZetTekst(A::Rsin, A::RsinLengte, Rsin);
    R.ZetTekst(A::SoortAandeel, 1, SoortAandeel);
    R.ZetTekst(A::AndereAandelen, 1, AndereAandelen);
    R.ZetTekst(A::SoortBezit, 1, SoortBezit);
    R.ZetTekst(A::Aantal, A::AantalLengte, Aantal);
    R.ZetReeel(A::TotaalAandelen, TotaalAandelen);
    for (int K = 0; K < A::AantalBedragen; ++K) R.ZetBedrag(K, Bedragen[static_cast<std::size_t>(K)]);
}
