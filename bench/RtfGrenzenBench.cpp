// Letter templates crafted against the RTF reader, each read and printed to a PDF file as a merged letter
// is (RtfToPdf): every one must be done within 5 s on one core and within 200 MB, or be cut at once to
// the reader's bounds, which the user is told. The kinds that took up to a minute before the bounds were
// set from these figures: 20,000 one-cell table rows, 1,000 fonts and colours with 61 paragraphs of 4,096
// runs, 20 words of 50,000 characters, 20,000 paragraphs, a page body of an inch; and the same kinds at
// the bounds. Those whose layout passed 2^23 pixels at 1,200 dpi, where Qt's layout never ends: paragraphs
// of 60 line breaks, large spacing before or after, exact line spacing, the largest font. A header of
// 5,000 lines, which is laid out again for each page. And pictures: 8 and 40 PNGs of 5,600 x 5,600 pixels
// (30 KB each, 31 MB decoded), 40 of 2,800 x 2,800, 40 of 2,000 x 2,000 of 16 bits a channel (32 MB
// decoded), logos of 1,400 x 1,400, 500,000 metafiles, for each of which a frame stood, and 60 and 150 PNGs
// of 2,816 x 2,816 cut short after their last row, each decoded in full before it failed, until a failed
// decoding counted with the pictures; and JPEGs decoded at a fraction of their size: letterheads scanned at
// 300 dpi, and the largest progressive ones. Run each on
// one core and in a process of its own, so that "MB" (the process's peak) is its own:
//
//     taskset -c 7 build/bench/vit_bench --benchmark_filter='BM_RtfGrens/tabelrijen/20000/'
//
// "paginas" is the pages the template makes (at most RtfPrinter::maxPages of them are printed),
// "lezen_ms" the reading's share of the time, "ingekort" 1 when the reader cut the template and said so.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>

#include "bench/BenchApplicatie.h"
#include "bench/BenchRtfDeel.h"
#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/tests/RtfTestPictures.h"

namespace {

const char* const RtfGrensKop = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11909\\paperh16834";

// N table rows of one cell each.
std::string RtfGrensTabelrijen(int64_t Rijen) {
    std::string s = std::string(RtfGrensKop) + "\n";
    for (int64_t i = 0; i < Rijen; ++i) s += "\\trowd\\trgaph70\\cellx3000\\pard\\intbl Rij " + std::to_string(i) + "\\cell\\row\n";
    return s + "}";
}

// N rows of two cells, the first merged down into the one above it.
std::string RtfGrensSamengevoegd(int64_t Rijen) {
    std::string s = std::string(RtfGrensKop) + "\n";
    for (int64_t i = 0; i < Rijen; ++i)
        s += std::string("\\trowd") + (i == 0 ? "\\clvmgf" : "\\clvmrg") + "\\cellx3000\\cellx6000\\pard\\intbl A\\cell Rij " +
             std::to_string(i) + "\\cell\\row\n";
    return s + "}";
}

// N rows by turns of three cells and of one, which spans the three.
std::string RtfGrensOverspannend(int64_t Rijen) {
    std::string s = std::string(RtfGrensKop) + "\n";
    for (int64_t i = 0; i < Rijen; ++i)
        s += i % 2 ? "\\trowd\\cellx9000\\pard\\intbl Rij " + std::to_string(i) + "\\cell\\row\n"
                   : "\\trowd\\cellx3000\\cellx6000\\cellx9000\\pard\\intbl A\\cell B\\cell C\\cell\\row\n";
    return s + "}";
}

// As many table rows as the reader keeps, by turns of three cells and of one that spans them, and then
// as many paragraphs as it keeps.
std::string RtfGrensGemengd(int64_t) {
    std::string s = RtfGrensOverspannend(rtf::RtfReader::maxTableRows);
    s.pop_back();
    for (int i = 0; i < rtf::RtfReader::maxParagraphs; ++i) s += "\\pard Alinea " + std::to_string(i) + "\\par\n";
    return s + "}";
}

// As many fonts and colours as the reader keeps, and paragraphs of as many runs as it keeps, each run in
// another font and colour.
std::string RtfGrensRuns(int64_t Alineas) {
    std::string s = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (size_t f = 0; f < rtf::RtfReader::maxFonts; ++f) s += "{\\f" + std::to_string(f) + "\\fswiss Lettertype " + std::to_string(f) + ";}";
    s += "}{\\colortbl;";
    for (size_t c = 1; c < rtf::RtfReader::maxColors; ++c)
        s += "\\red" + std::to_string(c % 256) + "\\green" + std::to_string(c / 4 % 256) + "\\blue" + std::to_string(c / 16 % 256) + ";";
    s += "}\n";
    for (int64_t a = 0; a < Alineas; ++a) {
        s += "\\pard\\plain ";
        for (int r = 0; r < rtf::RtfReader::maxParagraphRuns; ++r)
            s += "{\\f" + std::to_string((a * 7 + r) % rtf::RtfReader::maxFonts) + "\\cf" + std::to_string(1 + r % (rtf::RtfReader::maxColors - 1)) +
                 " w" + std::to_string(r % 10) + " }";
        s += "\\par\n";
    }
    return s + "}";
}

// N words of the given length, each a paragraph of its own.
std::string RtfGrensLangeWoorden(int64_t Woorden, qsizetype Lengte) {
    std::string s = std::string(RtfGrensKop) + "\n";
    const std::string woord(static_cast<size_t>(Lengte), 'x');
    for (int64_t i = 0; i < Woorden; ++i) s += "\\pard " + woord + "\\par\n";
    return s + "}";
}

// Words as long as a word may be, in paragraphs as long as a paragraph may be, as many as the text may
// hold; or N such paragraphs.
std::string RtfGrensWoorden(int64_t Alineas) {
    std::string s = std::string(RtfGrensKop) + "\n";
    const std::string woord(static_cast<size_t>(rtf::RtfReader::maxWordCharacters), 'x');
    std::string alinea;
    while (static_cast<qsizetype>(alinea.size() + woord.size() + 1) <= rtf::RtfReader::maxParagraphCharacters) alinea += woord + " ";
    for (int64_t i = 0; i < Alineas; ++i) s += "\\pard " + alinea + "\\par\n";
    return s + "}";
}

// A header of N short paragraphs (it is laid out again for every page), over a body of as many.
std::string RtfGrensKopregels(int64_t Alineas) {
    std::string s = std::string(RtfGrensKop) + "{\\header ";
    for (int64_t i = 0; i < Alineas; ++i) s += "Kopregel " + std::to_string(i) + "\\par ";
    s += "}\n";
    for (int64_t i = 0; i < Alineas; ++i) s += "\\pard Alinea " + std::to_string(i) + "\\par\n";
    return s + "}";
}

// N short paragraphs.
std::string RtfGrensAlineas(int64_t Alineas) {
    std::string s = std::string(RtfGrensKop) + "\n";
    for (int64_t i = 0; i < Alineas; ++i) s += "\\pard Alinea " + std::to_string(i) + "\\par\n";
    return s + "}";
}

// The smallest body the reader lets through, and N paragraphs of a line each: a page for every few.
std::string RtfGrensKleinBlad(int64_t Alineas) {
    std::string s = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw1\\paperh1\\margl0\\margr0\\margt0\\margb0\n";
    for (int64_t i = 0; i < Alineas; ++i) s += "\\pard Alinea " + std::to_string(i) + "\\par\n";
    return s + "}";
}

// N paragraphs of 60 short lines each, ended by line breaks.
std::string RtfGrensRegeleinden(int64_t Alineas) {
    std::string s = std::string(RtfGrensKop) + "\n";
    std::string alinea = "\\pard";
    for (int r = 0; r < 60; ++r) alinea += " Regel " + std::to_string(r) + "\\line";
    for (int64_t i = 0; i < Alineas; ++i) s += alinea + "\\par\n";
    return s + "}";
}

// N short paragraphs, each with the paragraph words given.
std::string RtfGrensOpmaak(int64_t Alineas, const std::string& Woorden) {
    std::string s = std::string(RtfGrensKop) + "\n";
    for (int64_t i = 0; i < Alineas; ++i) s += "\\pard" + Woorden + " Alinea " + std::to_string(i) + "\\par\n";
    return s + "}";
}

// A PNG of that size in two colours (a diagonal line on white), as an RTF picture; or one of 16 bits a
// channel, which decodes at 8 bytes a pixel.
std::string RtfGrensAfbeelding(int Breedte, int Hoogte, bool Diep = false) {
    QImage beeld(Breedte, Hoogte, QImage::Format_Indexed8);
    beeld.setColorCount(2);
    beeld.setColor(0, qRgb(255, 255, 255));
    beeld.setColor(1, qRgb(0, 0, 128));
    beeld.fill(0);
    for (int i = 0; i < std::min(Breedte, Hoogte); ++i) beeld.setPixel(i, i, 1);
    if (Diep) beeld = beeld.convertToFormat(QImage::Format_RGBA64);
    return rtf::test::pictGroup("pngblip", rtf::test::encodedPicture(beeld, "PNG"), Breedte, Hoogte);
}

// N pictures as given, each in a paragraph of its own.
std::string RtfGrensAfbeeldingen(int64_t Aantal, const std::string& Afbeelding) {
    std::string s = std::string(RtfGrensKop) + "\n";
    for (int64_t i = 0; i < Aantal; ++i) s += "\\pard " + Afbeelding + "\\par\n";
    return s + "}";
}

// N pictures of that size, each in a paragraph of its own.
std::string RtfGrensAfbeeldingen(int64_t Aantal, int Breedte, int Hoogte, bool Diep = false) {
    return RtfGrensAfbeeldingen(Aantal, RtfGrensAfbeelding(Breedte, Hoogte, Diep));
}

// N PNGs of 2,816 x 2,816 pixels (with the frame that stands for one not shown, just under the document's
// 8,000,000) whose colours change in every row, each cut short after its last row (30 KB each): each would
// be decoded in full before it fails.
std::string RtfGrensKapotteAfbeeldingen(int64_t Aantal) {
    const QImage beeld = rtf::test::gradientPicture(2'816, 2'816);
    return RtfGrensAfbeeldingen(
        Aantal, rtf::test::pictGroup("pngblip", rtf::test::cutShortPng(rtf::test::encodedPicture(beeld, "PNG")), 2'816, 2'816));
}

// N letterheads scanned at 300 dpi: JPEGs of 2,480 x 3,508 pixels, decoded at half their size.
std::string RtfGrensBriefpapier(int64_t Aantal) {
    const QImage beeld = rtf::test::gradientPicture(2'480, 3'508);
    return RtfGrensAfbeeldingen(Aantal, rtf::test::pictGroup("jpegblip", rtf::test::encodedPicture(beeld, "JPEG"), 2'480, 3'508));
}

// N progressive JPEGs of 4,720 x 4,720 pixels, about the largest whose coefficients the reader lets through
// (three components, colour at half the size each way: 590 x 590 + 2 x 295 x 295 = 522,150 blocks of 128 bytes,
// 66,835,200 of the 67,108,864), which its decoder holds all at once while it decodes at half the size.
std::string RtfGrensVoortgaandeJpegs(int64_t Aantal) {
    const QImage beeld = rtf::test::gradientPicture(4'720, 4'720);
    return RtfGrensAfbeeldingen(Aantal, rtf::test::pictGroup("jpegblip", rtf::test::encodedPicture(beeld, "JPEG", true), 4'720, 4'720));
}

// N metafiles (not shown: a frame stands for each) of distinct sizes up to 256 x 256 pixels.
std::string RtfGrensKaders(int64_t Aantal) {
    std::string s = std::string(RtfGrensKop) + "\n";
    for (int64_t i = 0; i < Aantal; ++i)
        s += "{\\pict\\wmetafile8\\picwgoal" + std::to_string((2 + i % 255) * 15) + "\\pichgoal" + std::to_string((2 + i / 255 % 255) * 15) + " 01}";
    return s + "\\par}";
}

double RtfGrensPiekMB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

void BM_RtfGrens(benchmark::State& state, const std::function<std::string(int64_t)>& Maak) {
    ZorgVoorApplicatie();
    const std::string tekst = Maak(state.range(0));
    QTemporaryDir map;
    int paginas = 0;
    bool ingekort = false;
    double lezen = 0;
    for (auto _ : state) {
        QElapsedTimer klok;
        klok.start();
        rtf::RtfDocument d;
        d.load(tekst);
        lezen = static_cast<double>(klok.elapsed());
        ingekort = !d.limited.empty();
        paginas = RtfBenchNaarPdf(d, map.path() + "/grens.pdf");
    }
    state.counters["paginas"] = paginas;
    state.counters["lezen_ms"] = lezen;
    state.counters["ingekort"] = ingekort;
    state.counters["KB"] = static_cast<double>(tekst.size()) / 1024.0;
    state.counters["MB"] = RtfGrensPiekMB();
}

BENCHMARK_CAPTURE(BM_RtfGrens, tabelrijen, RtfGrensTabelrijen)
    ->Arg(2000)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, samengevoegd, RtfGrensSamengevoegd)
    ->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, overspannend, RtfGrensOverspannend)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, gemengd, RtfGrensGemengd)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, runs, RtfGrensRuns)->Arg(7)->Arg(61)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, langewoorden, [](int64_t n) { return RtfGrensLangeWoorden(n, 50'000); })
    ->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, woorden, RtfGrensWoorden)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, alineas, RtfGrensAlineas)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, kopregels, RtfGrensKopregels)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, kleinblad, RtfGrensKleinBlad)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_CAPTURE(BM_RtfGrens, regeleinden, RtfGrensRegeleinden)
    ->Arg(500)->Arg(750)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, ruimtevoor, [](int64_t n) { return RtfGrensOpmaak(n, "\\sb2000000000"); })
    ->Arg(1)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, ruimtena, [](int64_t n) { return RtfGrensOpmaak(n, "\\sa32767"); })
    ->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, regelafstand, [](int64_t n) { return RtfGrensOpmaak(n, "\\sl-32767\\slmult0"); })
    ->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, grootstelettertype, [](int64_t n) { return RtfGrensOpmaak(n, "\\fs3276"); })
    ->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_CAPTURE(BM_RtfGrens, afbeeldingen5600, [](int64_t n) { return RtfGrensAfbeeldingen(n, 5'600, 5'600); })
    ->Arg(8)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, afbeeldingen2800, [](int64_t n) { return RtfGrensAfbeeldingen(n, 2'800, 2'800); })
    ->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, afbeeldingen16bits, [](int64_t n) { return RtfGrensAfbeeldingen(n, 2'000, 2'000, true); })
    ->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, logos, [](int64_t n) { return RtfGrensAfbeeldingen(n, 1'400, 1'400); })
    ->Arg(4)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, afbeeldingenkapot, RtfGrensKapotteAfbeeldingen)
    ->Arg(60)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, briefpapier, RtfGrensBriefpapier)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, jpegvoortgaand, RtfGrensVoortgaandeJpegs)
    ->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RtfGrens, kaders, RtfGrensKaders)->Arg(500'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
