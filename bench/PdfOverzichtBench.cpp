// The almanac reader's table of contents of a crafted outline: 300,000 items side by side cost 5 s and
// 270 MB in poppler before the reader's count of 20,000 applied; now the links are counted first and
// such an outline is left out. 30,000 side by side (within the bound) are read and 20,000 shown. Run each
// in a process of its own, so that "MB" (the process's peak, the file of 40 MB and its making included)
// is its own:
//
//     taskset -c 7 build/bench/vit_bench --benchmark_filter='BM_PdfOverzicht/300000/'
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QByteArray>

#include "platform/pdfview/PdfDocument.h"
#include "platform/pdfview/tests/TestPdf.h"

namespace {

void BM_PdfOverzicht(benchmark::State& state) {
    QByteArray data;
    {
        const std::string pdf = TestPdfMetOverzicht(0, static_cast<int>(state.range(0)));
        data = QByteArray(pdf.data(), static_cast<qsizetype>(pdf.size()));
    }
    std::size_t items = 0;
    for (auto _ : state) {
        TPdfDocument d;
        if (!d.Laad(data)) return state.SkipWithError("not loaded");
        items = d.Overzicht().size();
    }
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["items"] = static_cast<double>(items);
    state.counters["MB"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PdfOverzicht)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
