// The RTF layer on an engine document of 100 pages (about 6,000 paragraphs): reading (the aim: under
// 150 ms), writing (under 50 ms), printing to a PDF file (under 1 s), paginating again after a
// one-character edit at the end (under 30 ms), and reading 2 and 20 MB, which should take time in
// proportion.
#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <string>

#include "bench/BenchApplicatie.h"
#include "bench/BenchRtfDeel.h"
#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfPrinter.h"
#include "print/WinRtf.h"

namespace {

const rt::StringList& RtfBenchDocument() {
    static rt::StringList regels;
    if (regels.count() > 0) return regels;
    NieuweRtfEngine();
    DrukRtfBenchDeel(44, 11);
    regels = WinRtf().HuidigDocument().Regels;
    NieuweAfdrukEngine();
    return regels;
}

std::string RtfBenchTekst(const rt::StringList& regels) {
    std::string s;
    for (int i = 0; i < regels.count(); ++i) s += regels[i] + "\r\n";
    return s;
}

void BM_RtfLezen(benchmark::State& state) {
    ZorgVoorApplicatie();
    const std::string tekst = RtfBenchTekst(RtfBenchDocument());
    int alineas = 0;
    for (auto _ : state) {
        rtf::RtfDocument d;
        d.load(tekst);
        alineas = d.body().blockCount();
    }
    state.counters["alineas"] = alineas;
    // The engine's pages, which the printer must match.
    int paginas = 1;
    for (int i = 0; i < RtfBenchDocument().count(); ++i) paginas += RtfBenchDocument()[i] == "\\page";
    state.counters["enginepaginas"] = paginas;
}
BENCHMARK(BM_RtfLezen)->Unit(benchmark::kMillisecond);

void BM_RtfSchrijven(benchmark::State& state) {
    ZorgVoorApplicatie();
    rtf::RtfDocument d;
    d.load(RtfBenchDocument());
    for (auto _ : state) benchmark::DoNotOptimize(d.saveLines());
}
BENCHMARK(BM_RtfSchrijven)->Unit(benchmark::kMillisecond);

void BM_RtfNaarPdf(benchmark::State& state) {
    ZorgVoorApplicatie();
    rtf::RtfDocument d;
    d.load(RtfBenchDocument());
    QTemporaryDir map;
    int paginas = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(map.path() + "/bench.pdf");
        rtf::RtfPrinter p(d);
        p.print(printer);
        paginas = p.pageCount();
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_RtfNaarPdf)->Unit(benchmark::kMillisecond);

void BM_RtfHerpaginerenNaWijziging(benchmark::State& state) {
    ZorgVoorApplicatie();
    rtf::RtfDocument d;
    d.load(RtfBenchDocument());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    rtf::RtfPrinter p(d);
    p.setUpPage(printer);
    p.layout(printer);
    for (auto _ : state) {
        QTextCursor c(&d.body());
        c.movePosition(QTextCursor::End);
        c.insertText("x");
        p.layout(printer);
    }
    state.counters["paginas"] = p.pageCount();
}
BENCHMARK(BM_RtfHerpaginerenNaWijziging)->Unit(benchmark::kMillisecond);

// Megabytes of the engine's paragraphs in one document.
void BM_RtfLezenGroot(benchmark::State& state) {
    ZorgVoorApplicatie();
    const rt::StringList& regels = RtfBenchDocument();
    std::string body;
    for (int i = 5; i + 1 < regels.count(); ++i) body += regels[i] + "\r\n";
    std::string tekst = regels[0] + "\r\n" + regels[1] + "\r\n" + regels[2] + "\r\n" + regels[3] + "\r\n";
    const size_t grootte = static_cast<size_t>(state.range(0)) << 20;
    while (tekst.size() < grootte) tekst += body;
    tekst += "}";
    for (auto _ : state) {
        rtf::RtfDocument d;
        d.load(tekst);
        benchmark::DoNotOptimize(d.body().blockCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(tekst.size()));
}
BENCHMARK(BM_RtfLezenGroot)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
