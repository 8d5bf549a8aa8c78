// Writing and reading a full return without enterprises: filer and partner, every text field, the
// whole card table and full slot lists (the memory image only; the disk is not part of it).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/ZelStream.h"

namespace {

// Both benchmarks call this before their timed loop. It fills the global return tables, so
// emptying the cards and starting a new return have to come before the fill.
void VulVolleAangifte() {
    if (KaartAantal == 0) MaakKaartenbak();
    LeegKaartenbak();
    NieuweAangifte();
    PartnerAanwezig = 2;
    for (int p = 0; p < 2; ++p) {
        // The space after each hex escape ends it; without it, the digits and the letters c, a and
        // f that follow would be read as part of the escape.
        for (auto& veld : Persoonsgegevens[p]) veld = "Gegevens van de aangever \x80 caf\xE9 12";
        for (auto& code : Persoonscodes[p]) code = "j";
        for (int i = 0; i < 800; ++i) Persoonsblok[p][i] = i * 37 - p;
    }
    for (int i = 0; i < WaardetabelLengte; ++i) Waardetabel->w[i] = i;
    // Position KaartAantal itself stays unfilled. Odd cards go to the filer's column A and even
    // ones to the partner's E; card 3 gets amounts 300 to 318.
    for (Int32 n = 1; n < KaartAantal; ++n) {
        TKaart& k = KaartOp(n).Kaart;
        k.KaartCode = "0110.00";
        k.Persoonsletter = n % 2 ? "A" : "E";
        for (int i = 0; i <= 18; ++i) k.Bedrag[i] = n * 100 + i;
        k.Omschrijving = "Werkgever " + std::to_string(n);
        k.Straat = "Lange Voorhout";
        k.Huisnummer = "12";
        k.Postcode = "2514 EA";
        k.Plaats = "Den Haag";
        k.Land = "NLD";
        KaartOp(n).Status = KaartInGebruik;
    }
    // The counter names the next free position, one past the last card filled above.
    KaartVulteller = KaartAantal;
    for (int p = 0; p < 2; ++p) {
        for (auto& s : Percelenlijst[p]) { s.ZetPersoon(p); s.ZetGevuld(true); }
        for (auto& s : Leningenlijst[p]) { s.ZetPersoon(p); s.ZetGevuld(true); }
        for (auto& s : ABlijst[p]) { s.ZetPersoon(p); s.ZetGevuld(true); }
    }
}

void BM_SchrijfAangifte(benchmark::State& state) {
    VulVolleAangifte();
    for (auto _ : state) {
        // A fresh stream each round, so its construction is timed along with the writing.
        TZelStream s;
        benchmark::DoNotOptimize(s.SchrijfStream());
        benchmark::DoNotOptimize(s.size());
    }
}
BENCHMARK(BM_SchrijfAangifte)->Unit(benchmark::kMicrosecond);

void BM_LeesAangifte(benchmark::State& state) {
    VulVolleAangifte();
    TZelStream geschreven;
    geschreven.SchrijfStream();
    // Written once outside the loop; each round then times loading these bytes into a new stream
    // and reading them.
    const std::vector<uint8_t> data = geschreven.bytes();
    for (auto _ : state) {
        TZelStream s;
        s.assign(data);
        benchmark::DoNotOptimize(s.LeesStream());
    }
}
BENCHMARK(BM_LeesAangifte)->Unit(benchmark::kMicrosecond);

}  // namespace
