#include "calculation/StudieRegel.h"

#include "platform/rt/Bytes.h"

namespace {

using PeriodeMap = TStudiePeriodeMap;
using JaarMap = TStudieJaarMap;

uint8_t* Periode(int p, int r) {
    return Studiekostentabel.data() + static_cast<std::size_t>(p * StudiePeriodenPerPersoon + r) * PeriodeMap::Lengte;
}

uint8_t* Jaar(int p, int g) {
    return Studiekostenblok2.data() + static_cast<std::size_t>(p * StudieJarenPerPersoon + g) * JaarMap::Lengte;
}

}  // namespace

TStudieRij LeesStudiePeriode(int p, int r) {
    const uint8_t* B = Periode(p, r);
    TStudieRij Rij;
    Rij.Code = rt::bytes::getShortString(B + PeriodeMap::Code, PeriodeMap::CodeLengte);
    Rij.Studiejaar = rt::bytes::getI32(B + PeriodeMap::Studiejaar);
    Rij.JaarSuffix = rt::bytes::getShortString(B + PeriodeMap::JaarSuffix, PeriodeMap::SuffixLengte);
    Rij.Begindatum = rt::bytes::getShortString(B + PeriodeMap::Begindatum, PeriodeMap::DatumLengte);
    Rij.Einddatum = rt::bytes::getShortString(B + PeriodeMap::Einddatum, PeriodeMap::DatumLengte);
    Rij.Bedrag = rt::bytes::getI32(B + PeriodeMap::Bedrag);
    Rij.Maanden = rt::bytes::getI32(B + PeriodeMap::Maanden);
    Rij.IngevuldBedrag = rt::bytes::getI32(B + PeriodeMap::IngevuldBedrag);
    Rij.Categorie = rt::bytes::getI32(B + PeriodeMap::Categorie);
    return Rij;
}

void ZetStudiePeriode(int p, int r, const TStudieRij& Rij) {
    uint8_t* B = Periode(p, r);
    rt::bytes::putShortString(B + PeriodeMap::Code, PeriodeMap::CodeLengte, Rij.Code);
    rt::bytes::putI32(B + PeriodeMap::Studiejaar, Rij.Studiejaar);
    rt::bytes::putShortString(B + PeriodeMap::JaarSuffix, PeriodeMap::SuffixLengte, Rij.JaarSuffix);
    rt::bytes::putShortString(B + PeriodeMap::Begindatum, PeriodeMap::DatumLengte, Rij.Begindatum);
    rt::bytes::putShortString(B + PeriodeMap::Einddatum, PeriodeMap::DatumLengte, Rij.Einddatum);
    rt::bytes::putI32(B + PeriodeMap::Bedrag, Rij.Bedrag);
    rt::bytes::putI32(B + PeriodeMap::Maanden, Rij.Maanden);
    rt::bytes::putI32(B + PeriodeMap::IngevuldBedrag, Rij.IngevuldBedrag);
    rt::bytes::putI32(B + PeriodeMap::Categorie, Rij.Categorie);
}

TStudiejaarTotaal LeesStudieJaar(int p, int g) {
    const uint8_t* B = Jaar(p, g);
    TStudiejaarTotaal T;
    T.JaarTekst = rt::bytes::getShortString(B + JaarMap::JaarTekst, JaarMap::TekstLengte);
    T.Jaar = rt::bytes::getI32(B + JaarMap::Jaar);
    T.SomBedragen = rt::bytes::getI32(B + JaarMap::SomBedragen);
    T.SomIngevuld = rt::bytes::getI32(B + JaarMap::SomIngevuld);
    T.Kleinste = rt::bytes::getI32(B + JaarMap::Kleinste);
    return T;
}

void ZetStudieJaar(int p, int g, const TStudiejaarTotaal& T) {
    uint8_t* B = Jaar(p, g);
    rt::bytes::putShortString(B + JaarMap::JaarTekst, JaarMap::TekstLengte, T.JaarTekst);
    rt::bytes::putI32(B + JaarMap::Jaar, T.Jaar);
    rt::bytes::putI32(B + JaarMap::SomBedragen, T.SomBedragen);
    rt::bytes::putI32(B + JaarMap::SomIngevuld, T.SomIngevuld);
    rt::bytes::putI32(B + JaarMap::Kleinste, T.Kleinste);
}
