// The editor window on engine documents of 100 pages: opening one in the window with its status bar
// (the aim: under 300 ms), switching between the tabs of two (under 100 ms), and typing at the end with
// the status bar live (under 5 ms a key).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextCursor>

#include "bench/BenchApplicatie.h"
#include "bench/BenchRtfDeel.h"
#include "platform/rtf/RtfEditor.h"
#include "print/WinRtf.h"
#include "tools/qt/uRtfView.h"

namespace {

// The list holds that many copies of the document.
TWinRtf& RtfViewBenchLijst(int Aantal) {
    const rt::StringList& regels = RtfBenchDocument();
    NieuweRtfEngine();
    TWinRtf& lijst = WinRtf();
    lijst.WisDocumenten();
    for (int i = 0; i < Aantal; ++i) lijst.NieuwDocument("Aangifte " + std::to_string(i + 1)).Regels = regels;
    return lijst;
}

void BM_RtfViewOpenen(benchmark::State& state) {
    if (!HeeftWidgetApplicatie()) return state.SkipWithError("geen widget-applicatie");
    TWinRtf& lijst = RtfViewBenchLijst(1);
    int paginas = 0;
    for (auto _ : state) {
        TRTFView venster(lijst);
        venster.show();
        QCoreApplication::processEvents();
        paginas = venster.HuidigeEditor()->pageCount();
        state.PauseTiming();
        venster.hide();
        state.ResumeTiming();
    }
    state.counters["paginas"] = paginas;
    lijst.WisDocumenten();
}
BENCHMARK(BM_RtfViewOpenen)->Unit(benchmark::kMillisecond);

void BM_RtfViewTabWissel(benchmark::State& state) {
    if (!HeeftWidgetApplicatie()) return state.SkipWithError("geen widget-applicatie");
    TWinRtf& lijst = RtfViewBenchLijst(2);
    TRTFView venster(lijst);
    venster.show();
    QCoreApplication::processEvents();
    int tab = 0;
    for (auto _ : state) {
        tab = 1 - tab;
        venster.KiesDocument(tab);
        QCoreApplication::processEvents();
    }
    lijst.WisDocumenten();
}
BENCHMARK(BM_RtfViewTabWissel)->Unit(benchmark::kMillisecond);

void BM_RtfViewTypen(benchmark::State& state) {
    if (!HeeftWidgetApplicatie()) return state.SkipWithError("geen widget-applicatie");
    TWinRtf& lijst = RtfViewBenchLijst(1);
    TRTFView venster(lijst);
    venster.show();
    rtf::RtfEditor& e = *venster.HuidigeEditor();
    e.moveCursor(QTextCursor::End);
    e.setFocus();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent druk(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
        QCoreApplication::sendEvent(&e, &druk);
        QCoreApplication::sendEvent(&e, &los);
        QCoreApplication::processEvents();
    }
    state.counters["pagina"] = std::stoi(venster.StatusTekst(0).mid(4).toStdString());
    e.setModified(false);
    lijst.WisDocumenten();
}
BENCHMARK(BM_RtfViewTypen)->Unit(benchmark::kMillisecond);

}  // namespace
