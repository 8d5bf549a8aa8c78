/*
 * Moves study periods and study years between the byte tables of the return and plain records. A
 * person and a row number give the start of a fixed-size row, and the layout descriptors give the
 * place of each field within it. Reading and writing go through the same descriptors, so what one
 * side stores the other finds again. No copy is held here, so a write changes the return's tables
 * at once.
 */
#include "calculation/StudieRegel.h"

namespace {

using PeriodeIndeling = TStudiePeriodeIndeling;
using JaarIndeling = TStudieJaarIndeling;

// The filer's ten rows come first, then the partner's: person 1, period 3 is row 13, at byte 897.
// Keep r within 0-9, as a 10 for the filer would address the partner's first row.
uint8_t* Periode(int p, int r) {
    return Studiekostentabel.data() + static_cast<std::size_t>(p * StudiePeriodenPerPersoon + r) * PeriodeIndeling::Grootte;
}

// Person 1, year 2 is row 12 and starts at byte 312.
uint8_t* Jaar(int p, int g) {
    return Studiekostenblok2.data() + static_cast<std::size_t>(p * StudieJarenPerPersoon + g) * JaarIndeling::Grootte;
}

}  // namespace

// The record is a copy; a change to it reaches the return only through ZetStudiePeriode.
TStudieRij LeesStudiePeriode(int p, int r) {
    const uint8_t* B = Periode(p, r);
    TStudieRij Rij;
    Rij.Code = indeling::LeesTekst(B, PeriodeIndeling::Code);
    Rij.Studiejaar = indeling::LeesGetal(B, PeriodeIndeling::Studiejaar);
    Rij.JaarSuffix = indeling::LeesTekst(B, PeriodeIndeling::JaarSuffix);
    Rij.Begindatum = indeling::LeesTekst(B, PeriodeIndeling::Begindatum);
    Rij.Einddatum = indeling::LeesTekst(B, PeriodeIndeling::Einddatum);
    Rij.Bedrag = indeling::LeesGetal(B, PeriodeIndeling::Bedrag);
    Rij.Maanden = indeling::LeesGetal(B, PeriodeIndeling::Maanden);
    Rij.IngevuldBedrag = indeling::LeesGetal(B, PeriodeIndeling::IngevuldBedrag);
    Rij.Categorie = indeling::LeesGetal(B, PeriodeIndeling::Categorie);
    return Rij;
}

// The nine fields are written together, so a caller that changes one of them reads the row first,
// or the others are replaced by the record's defaults.
void ZetStudiePeriode(int p, int r, const TStudieRij& Rij) {
    uint8_t* B = Periode(p, r);
    indeling::SchrijfTekst(B, PeriodeIndeling::Code, 0, Rij.Code);
    indeling::SchrijfGetal(B, PeriodeIndeling::Studiejaar, 0, Rij.Studiejaar);
    indeling::SchrijfTekst(B, PeriodeIndeling::JaarSuffix, 0, Rij.JaarSuffix);
    indeling::SchrijfTekst(B, PeriodeIndeling::Begindatum, 0, Rij.Begindatum);
    indeling::SchrijfTekst(B, PeriodeIndeling::Einddatum, 0, Rij.Einddatum);
    indeling::SchrijfGetal(B, PeriodeIndeling::Bedrag, 0, Rij.Bedrag);
    indeling::SchrijfGetal(B, PeriodeIndeling::Maanden, 0, Rij.Maanden);
    indeling::SchrijfGetal(B, PeriodeIndeling::IngevuldBedrag, 0, Rij.IngevuldBedrag);
    indeling::SchrijfGetal(B, PeriodeIndeling::Categorie, 0, Rij.Categorie);
}

TStudiejaarTotaal LeesStudieJaar(int p, int g) {
    const uint8_t* B = Jaar(p, g);
    TStudiejaarTotaal T;
    T.JaarTekst = indeling::LeesTekst(B, JaarIndeling::JaarTekst);
    T.Jaar = indeling::LeesGetal(B, JaarIndeling::Jaar);
    T.SomBedragen = indeling::LeesGetal(B, JaarIndeling::SomBedragen);
    T.SomIngevuld = indeling::LeesGetal(B, JaarIndeling::SomIngevuld);
    T.Kleinste = indeling::LeesGetal(B, JaarIndeling::Kleinste);
    return T;
}

// The caption, the year, the sums and the minimum are stored as given. Nothing is derived here, so
// the caller keeps them consistent.
void ZetStudieJaar(int p, int g, const TStudiejaarTotaal& T) {
    uint8_t* B = Jaar(p, g);
    indeling::SchrijfTekst(B, JaarIndeling::JaarTekst, 0, T.JaarTekst);
    indeling::SchrijfGetal(B, JaarIndeling::Jaar, 0, T.Jaar);
    indeling::SchrijfGetal(B, JaarIndeling::SomBedragen, 0, T.SomBedragen);
    indeling::SchrijfGetal(B, JaarIndeling::SomIngevuld, 0, T.SomIngevuld);
    indeling::SchrijfGetal(B, JaarIndeling::Kleinste, 0, T.Kleinste);
}
