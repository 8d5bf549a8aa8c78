// The RTF layer on an engine document of 100 pages (about 6,000 paragraphs): reading (the aim: under
// 150 ms), writing (under 50 ms), printing to a PDF file (under 1 s), paginating again after a
// one-character edit at the end (under 30 ms), and reading 2 and 20 MB, which should take time in
// proportion; one paragraph of that many runs of alternating bold and italic, read into a document and
// into the editor (the time should grow with the runs, not their square); and a letter template of an
// office word processor, read and written.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <string>

#include "bench/BenchApplicatie.h"
#include "bench/BenchRtfDeel.h"
#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfEditor.h"
#include "platform/rtf/RtfPrinter.h"
#include "print/WinRtf.h"

namespace {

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
    for (auto _ : state) paginas = RtfBenchNaarPdf(d, map.path() + "/bench.pdf");
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_RtfNaarPdf)->Unit(benchmark::kMillisecond);

// One edit of a document an editor shows (with a layout of its own, whose edits the printer's copy follows)
// and the printer's layout after it, per iteration.
void MeetHerpaginering(benchmark::State& state, rtf::RtfDocument& d, void (*Bewerk)(QTextCursor&)) {
    d.body().documentLayout();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    rtf::RtfPrinter p(d);
    p.setUpPage(printer);
    p.layout(printer);
    for (auto _ : state) {
        QTextCursor c(&d.body());
        Bewerk(c);
        p.layout(printer);
    }
    state.counters["paginas"] = p.pageCount();
}

void BM_RtfHerpaginerenNaWijziging(benchmark::State& state) {
    ZorgVoorApplicatie();
    rtf::RtfDocument d;
    d.load(RtfBenchDocument());
    MeetHerpaginering(state, d, [](QTextCursor& c) {
        c.movePosition(QTextCursor::End);
        c.insertText("x");
    });
}
BENCHMARK(BM_RtfHerpaginerenNaWijziging)->Unit(benchmark::kMillisecond);

// The same before tables: a letter of 20 tables of 100 rows of three cells, each after a paragraph, and a
// letter typed at its start. Every table after the edit is placed again, and laid out again when its
// layout has pages of its own.
void BM_RtfHerpaginerenVoorTabellen(benchmark::State& state) {
    ZorgVoorApplicatie();
    std::string tekst = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11906\\paperh16838\n";
    for (int t = 0; t < 20; ++t) {
        tekst += "\\pard Tabel " + std::to_string(t) + "\\par\n";
        for (int r = 0; r < 100; ++r)
            tekst += "\\trowd\\cellx3000\\cellx6000\\cellx9000\\pard\\intbl Naam\\cell Bedrag " + std::to_string(r) +
                     "\\cell Toelichting\\cell\\row\n";
    }
    rtf::RtfDocument d;
    d.load(tekst + "\\pard Einde\\par}");
    MeetHerpaginering(state, d, [](QTextCursor& c) { c.insertText("x"); });
}
BENCHMARK(BM_RtfHerpaginerenVoorTabellen)->Unit(benchmark::kMillisecond);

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

// One paragraph of that many runs, bold and italic by turns, of two characters each (within the reader's
// bounds of a paragraph: 4,096 runs, 50,000 characters).
std::string RtfBenchLangeAlinea(int64_t runs) {
    std::string tekst = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20 ";
    for (int64_t i = 0; i < runs; ++i) tekst += i % 2 ? "{\\i cu}" : "{\\b vt}";
    tekst += "\\par}";
    return tekst;
}

void BM_RtfLezenRunsPerAlinea(benchmark::State& state) {
    ZorgVoorApplicatie();
    const std::string tekst = RtfBenchLangeAlinea(state.range(0));
    for (auto _ : state) {
        rtf::RtfDocument d;
        d.load(tekst);
        benchmark::DoNotOptimize(d.body().characterCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RtfLezenRunsPerAlinea)->RangeMultiplier(2)->Range(1 << 9, 1 << 12)->Unit(benchmark::kMillisecond)->Complexity();

// The same paragraph opened in the editor, laid out for the screen and counted into pages.
void BM_RtfEditorRunsPerAlinea(benchmark::State& state) {
    if (!HeeftWidgetApplicatie()) return state.SkipWithError("geen widget-applicatie");
    const std::string tekst = RtfBenchLangeAlinea(state.range(0));
    rtf::RtfEditor editor;
    for (auto _ : state) {
        editor.loadRtf(tekst);
        benchmark::DoNotOptimize(editor.pageCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RtfEditorRunsPerAlinea)->RangeMultiplier(2)->Range(1 << 9, 1 << 12)->Unit(benchmark::kMillisecond)->Complexity();

// A letter template of 2 MB from an office word processor: 20 pictures (PNG in \shppict with a metafile
// fallback), a table, a list and a field between paragraphs of text. Reading and writing: each under
// 100 ms.
const std::string& RtfBenchSjabloon() {
    static std::string tekst;
    if (!tekst.empty()) return tekst;
    QImage ruis(110, 110, QImage::Format_RGB32);
    uint32_t r = 12345;
    for (int y = 0; y < ruis.height(); ++y)
        for (int x = 0; x < ruis.width(); ++x) ruis.setPixel(x, y, (r = r * 1103515245u + 12345u) | 0xFF000000u);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ruis.save(&buffer, "PNG");
    const std::string hex = png.toHex().toStdString();
    tekst = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fcharset2 Symbol;}}"
            "{\\colortbl;\\red0\\green0\\blue0;\\red221\\green221\\blue221;}"
            "{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}\\fi-360\\li720}\\listid1}}"
            "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}\\paperw11906\\paperh16838\r\n"
            "{\\header\\pard\\plain\\f0\\fs20 Kantoor {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}\r\n";
    for (int i = 0; i < 20; ++i) {
        tekst += "\\pard\\plain\\f0\\fs24 Geachte {\\field{\\*\\fldinst MERGEFIELD Naam}{\\fldrslt \\'abNaam\\'bb}},\\par\r\n";
        tekst += "\\pard\\plain\\cbpat2\\shading10000 {\\*\\shppict{\\pict\\pngblip\\picw110\\pich110\\picwgoal1650\\pichgoal1650\r\n";
        for (size_t p = 0; p < hex.size(); p += 128) tekst += hex.substr(p, 128) + "\r\n";
        tekst += "}}{\\nonshppict{\\pict\\wmetafile8\\picw2910\\pich2910 0100090000030000}}\\par\r\n";
        tekst += "\\trowd\\trgaph108\\clbrdrb\\brdrs\\brdrw10\\cellx3000\\cellx6000\\cellx9000\\pard\\intbl Naam\\cell Bedrag\\cell "
                 "Toelichting\\cell\\row\r\n";
        tekst += "{\\listtext\\f1 \\'b7\\tab}\\pard\\fi-360\\li720\\ls1 Punt\\par\r\n";
        while (tekst.size() < (static_cast<size_t>(i) + 1) * 106000)
            tekst += "\\pard\\plain\\f0\\fs24 Wij zenden u hierbij de aangifte inkomstenbelasting over 2020 ter "
                     "ondertekening; {\\b graag} ontvangen wij haar binnen twee weken retour.\\par\r\n";
    }
    tekst += "}";
    return tekst;
}

void BM_RtfSjabloonLezen(benchmark::State& state) {
    ZorgVoorApplicatie();
    const std::string& tekst = RtfBenchSjabloon();
    for (auto _ : state) {
        rtf::RtfDocument d;
        d.load(tekst);
        benchmark::DoNotOptimize(d.body().blockCount());
    }
    state.counters["MB"] = static_cast<double>(tekst.size()) / (1 << 20);
}
BENCHMARK(BM_RtfSjabloonLezen)->Unit(benchmark::kMillisecond);

void BM_RtfSjabloonSchrijven(benchmark::State& state) {
    ZorgVoorApplicatie();
    rtf::RtfDocument d;
    d.load(RtfBenchSjabloon());
    for (auto _ : state) benchmark::DoNotOptimize(d.save());
}
BENCHMARK(BM_RtfSjabloonSchrijven)->Unit(benchmark::kMillisecond);

}  // namespace
