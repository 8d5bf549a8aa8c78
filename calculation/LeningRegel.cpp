#include "calculation/LeningRegel.h"

void TLeningVelden::Lees(TLening& Slot) {
    TLeningRegel R{Slot};
    using L = TLeningRegel;
    Omschrijving = R.Tekst(L::Omschrijving, L::OmschrijvingLengte);
    Hint = R.Tekst(L::Hint, L::HintLengte);
    Naam = R.Tekst(L::Naam, L::NaamLengte);
    Voorletters = R.Tekst(L::Voorletters, L::VoorlettersLengte);
    Nummer = R.Tekst(L::Nummer, L::NummerLengte);
    Adres = R.Tekst(L::Adres, L::AdresLengte);
    Plaats = R.Tekst(L::Plaats, L::PlaatsLengte);
    Tin = R.Tekst(L::Tin, L::TinLengte);
    Bsn = R.Tekst(L::Bsn, L::BsnLengte);
    Postcode = R.Tekst(L::Postcode, L::PostcodeLengte);
    Begindatum = R.Tekst(L::Begindatum, L::DatumLengte);
    Einddatum = R.Tekst(L::Einddatum, L::DatumLengte);
    Periodehint = R.Tekst(L::Periodehint, L::PeriodehintLengte);
    Land = R.Tekst(L::Land, L::CodeLengte);
    Munt = R.Tekst(L::Munt, L::CodeLengte);
    MuntVanLand = R.Tekst(L::MuntVanLand, L::CodeLengte);
    Vorm = R.Tekst(L::Vorm, 1);
    TweedeTotalen = R.Tekst(L::TweedeTotalen, 1);
    for (int K = 1; K <= 7; ++K) Bedragen[static_cast<std::size_t>(K - 1)] = R.Bedrag(K);
    Rente = R.Rente();
    Status = R.Verzendstatus();
}

void TLeningVelden::Schrijf(TLening& Slot) const {
    TLeningRegel R{Slot};
    using L = TLeningRegel;
    R.ZetTekst(L::Omschrijving, L::OmschrijvingLengte, Omschrijving);
    R.ZetTekst(L::Naam, L::NaamLengte, Naam);
    R.ZetTekst(L::Voorletters, L::VoorlettersLengte, Voorletters);
    R.ZetTekst(L::Nummer, L::NummerLengte, Nummer);
    R.ZetTekst(L::Adres, L::AdresLengte, Adres);
    R.ZetTekst(L::Plaats, L::PlaatsLengte, Plaats);
    R.ZetTekst(L::Tin, L::TinLengte, Tin);
    R.ZetTekst(L::Bsn, L::BsnLengte, Bsn);
    R.ZetTekst(L::Postcode, L::PostcodeLengte, Postcode);
    R.ZetTekst(L::Begindatum, L::DatumLengte, Begindatum);
    R.ZetTekst(L::Einddatum, L::DatumLengte, Einddatum);
    R.ZetTekst(L::Land, L::CodeLengte, Land);
    R.ZetTekst(L::Munt, L::CodeLengte, Munt);
    R.ZetTekst(L::Vorm, 1, Vorm);
    R.ZetTekst(L::TweedeTotalen, 1, TweedeTotalen);
    for (int K = 1; K <= 7; ++K) R.ZetBedrag(K, Bedragen[static_cast<std::size_t>(K - 1)]);
    R.ZetRente(Rente);
}
