// The whole-return input printout ("Invoer aangifte") of a full return to a text file: 1599 cards over
// the card-list rubrics, a partner, both persons with a migration so that the period tables are listed
// too (the aim: under 100 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchTekstafdruk.h"
#include "calculation/tests/Proefaangiften.h"
#include "calculation/RekenAllesDoor.h"
#include "print/InvoerAangifte.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// The couple on M forms with the card table full, every fifth card one of a period table in the foreign
// period; the input printouts registered.
void VulAangifte() {
    proefaangiften::VulMigrantenMetVolleKaartenbak();
    RegistreerInvoerAfdrukken();
}

void BM_InvoerAangifteNaarTekstbestand(benchmark::State& state) {
    VulAangifte();
    TijdAfdrukNaarTekstbestand(state, "vitbench-invoer.txt", PrintWholeReturn);
}
BENCHMARK(BM_InvoerAangifteNaarTekstbestand)->Unit(benchmark::kMillisecond);

}  // namespace
