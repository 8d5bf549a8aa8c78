// The document "Specificaties" of a full return to a text file: 1599 cards over the card-list rubrics, a
// partner, 20 loans from private lenders and two enterprises with their annual accounts loaded (the aim:
// under 50 ms on one core).
#include <benchmark/benchmark.h>

#include "bench/BenchTekstafdruk.h"
#include "bench/BenchVolleAangifte.h"
#include "calculation/LeningRegel.h"
#include "calculation/RekenAllesDoor.h"
#include "documents/Prrappor.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Ondernemingen.h"

namespace {

void VulSpecificatiesAangifte() {
    NieuweWAangifteMetOndernemingen();
    // Twenty complete loans of the filer, one in another currency.
    for (int n = 1; n <= 20; ++n) {
        TLening& slot = Leningenlijst[0][static_cast<size_t>(n - 1)];
        TLeningRegel L{slot};
        using R = TLeningRegel;
        L.ZetTekst(R::Omschrijving, R::OmschrijvingLengte, "Lening familie");
        L.ZetTekst(R::Naam, R::NaamLengte, "Pietersen");
        L.ZetTekst(R::Adres, R::AdresLengte, "Kerkstraat 1");
        L.ZetTekst(R::Plaats, R::PlaatsLengte, "Utrecht");
        L.ZetTekst(R::Postcode, R::PostcodeLengte, "3511AB");
        L.ZetTekst(R::Bsn, R::BsnLengte, "100000009");
        L.ZetTekst(R::Begindatum, R::DatumLengte, "01022020");
        L.ZetTekst(R::Einddatum, R::DatumLengte, "01022050");
        L.ZetTekst(R::Vorm, 1, "a");
        L.ZetTekst(R::Munt, R::CodeLengte, n == 1 ? "USD" : "EUR");
        for (int k : {R::Hoofdsom, R::StandEinde, R::Eigenwoningschuld}) L.ZetBedrag(k, 10000 * n);
        L.ZetBedrag(R::BetaaldeRente, 200 * n);
        slot.ZetPersoon(0);
        slot.ZetGevuld(true);
    }
    RekenAllesDoor();
}

void BM_SpecificatiesNaarTekstbestand(benchmark::State& state) {
    VulSpecificatiesAangifte();
    TijdAfdrukNaarTekstbestand(state, "vitbench-specificaties.txt", SpecificatiesInhoud, [] { AfdrukPersoon = 0; });
    for (auto& p : Leningenlijst) p.fill({});
    Ondernemingen.WisAlles();
}
BENCHMARK(BM_SpecificatiesNaarTekstbestand)->Unit(benchmark::kMillisecond);

}  // namespace
