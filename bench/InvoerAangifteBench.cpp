// The whole-return input printout ("Invoer aangifte") of a full return to a text file: 1599 cards over
// the card-list rubrics, a partner, both persons with a migration so that the period tables are listed
// too (the aim: under 100 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchTekstafdruk.h"
#include "bench/BenchVolleAangifte.h"
#include "calculation/RekenAllesDoor.h"
#include "print/InvoerAangifte.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// The card-list rubrics that take cards of the period tables ("C" among their marks) and the others.
void VulAangifte() {
    NieuweAangifteMetPartner();
    for (int p = 0; p <= 1; ++p) {
        PersoonsCode(p, 12010) = "m";
        PersoonsTekst(p, 10155) = "01072020";
    }
    PersoonsCode(0, 12080) = "e";
    const std::vector<const TCode*> lijsten = Kaartlijstrubrieken();
    std::vector<const TCode*> periodes;
    for (const TCode* c : lijsten)
        if (c->Kenmerken.find('C') != AnsiString::npos) periodes.push_back(c);
    const char* letters[] = {"A", "E", "C", "G"};
    const auto periode = [&](Int32 n) { return n % 5 == 0 && !periodes.empty(); };
    VulKaartenbak(
        [&](Int32 n) -> const TCode& {
            return periode(n) ? *periodes[static_cast<size_t>(n) % periodes.size()]
                              : *lijsten[static_cast<size_t>(n) % lijsten.size()];
        },
        [&](Int32 n) { return periode(n) ? (n % 2 ? "B" : "F") : letters[n % 4]; });
    RekenAllesDoor();
    RegistreerInvoerAfdrukken();
}

void BM_InvoerAangifteNaarTekstbestand(benchmark::State& state) {
    VulAangifte();
    TijdAfdrukNaarTekstbestand(state, "vitbench-invoer.txt", PrintWholeReturn);
}
BENCHMARK(BM_InvoerAangifteNaarTekstbestand)->Unit(benchmark::kMillisecond);

}  // namespace
