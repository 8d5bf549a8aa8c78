#include "calculation/StudieRegel.h"

#include "platform/rt/Bytes.h"

namespace {

using P = TStudiePeriodeMap;
using J = TStudieJaarMap;

uint8_t* Periode(int p, int r) {
    return Studiekostentabel.data() + static_cast<std::size_t>(p * StudiePeriodenPerPersoon + r) * P::Lengte;
}

uint8_t* Jaar(int p, int g) {
    return Studiekostenblok2.data() + static_cast<std::size_t>(p * StudieJarenPerPersoon + g) * J::Lengte;
}

}  // namespace

TStudieRij LeesStudiePeriode(int p, int r) {
    const uint8_t* B = Periode(p, r);
    TStudieRij Rij;
    Rij.Code = rt::bytes::getShortString(B + P::Code, P::CodeLengte);
    Rij.Studiejaar = rt::bytes::getI32(B + P::Studiejaar);
    Rij.JaarSuffix = rt::bytes::getShortString(B + P::JaarSuffix, P::SuffixLengte);
    Rij.Begindatum = rt::bytes::getShortString(B + P::Begindatum, P::DatumLengte);
    Rij.Einddatum = rt::bytes::getShortString(B + P::Einddatum, P::DatumLengte);
    Rij.Bedrag = rt::bytes::getI32(B + P::Bedrag);
    Rij.Maanden = rt::bytes::getI32(B + P::Maanden);
    Rij.IngevuldBedrag = rt::bytes::getI32(B + P::IngevuldBedrag);
    Rij.Categorie = rt::bytes::getI32(B + P::Categorie);
    return Rij;
}

void ZetStudiePeriode(int p, int r, const TStudieRij& Rij) {
    uint8_t* B = Periode(p, r);
    rt::bytes::putShortString(B + P::Code, P::CodeLengte, Rij.Code);
    rt::bytes::putI32(B + P::Studiejaar, Rij.Studiejaar);
    rt::bytes::putShortString(B + P::JaarSuffix, P::SuffixLengte, Rij.JaarSuffix);
    rt::bytes::putShortString(B + P::Begindatum, P::DatumLengte, Rij.Begindatum);
    rt::bytes::putShortString(B + P::Einddatum, P::DatumLengte, Rij.Einddatum);
    rt::bytes::putI32(B + P::Bedrag, Rij.Bedrag);
    rt::bytes::putI32(B + P::Maanden, Rij.Maanden);
    rt::bytes::putI32(B + P::IngevuldBedrag, Rij.IngevuldBedrag);
    rt::bytes::putI32(B + P::Categorie, Rij.Categorie);
}

TStudiejaarTotaal LeesStudieJaar(int p, int g) {
    const uint8_t* B = Jaar(p, g);
    TStudiejaarTotaal T;
    T.JaarTekst = rt::bytes::getShortString(B + J::JaarTekst, J::TekstLengte);
    T.Jaar = rt::bytes::getI32(B + J::Jaar);
    T.SomBedragen = rt::bytes::getI32(B + J::SomBedragen);
    T.SomIngevuld = rt::bytes::getI32(B + J::SomIngevuld);
    T.Kleinste = rt::bytes::getI32(B + J::Kleinste);
    return T;
}

void ZetStudieJaar(int p, int g, const TStudiejaarTotaal& T) {
    uint8_t* B = Jaar(p, g);
    rt::bytes::putShortString(B + J::JaarTekst, J::TekstLengte, T.JaarTekst);
    rt::bytes::putI32(B + J::Jaar, T.Jaar);
    rt::bytes::putI32(B + J::SomBedragen, T.SomBedragen);
    rt::bytes::putI32(B + J::SomIngevuld, T.SomIngevuld);
    rt::bytes::putI32(B + J::Kleinste, T.Kleinste);
}
