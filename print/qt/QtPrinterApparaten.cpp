/*
 * Runs print jobs for the engine on a printer or into a PDF file. Both devices follow the same
 * cycle: BeginDocument opens the target and starts the painter, Canvas and NieuwePagina serve the
 * pages, and EindeDocument or BreekAf closes it. The canvas draws through the painter and the
 * painter on the target, so Sluit takes them down in that order.
 */
#include "print/qt/QtPrinterApparaten.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>
#include <stdexcept>

#include "platform/qt/Printer.h"
#include "platform/qt/Tekst.h"
#include "print/qt/QtAfdrukCanvas.h"

namespace {

// The printer service's reason as the engine's printer exception.
template <class F>
auto AlsPrinterfout(F&& f) -> decltype(f()) {
    // An EPrinter passes unchanged; another standard exception becomes one with the same text.
    try {
        return f();
    } catch (const EPrinter&) {
        throw;
    } catch (const std::exception& e) {
        throw EPrinter(e.what());
    }
}

std::vector<rt::AnsiString> SysteemLettertypen() { return vq::printer::fonts(); }

}  // namespace

// ---- printer

TQtPrinterApparaat::TQtPrinterApparaat() = default;
TQtPrinterApparaat::~TQtPrinterApparaat() {
    // A job that is still open is aborted, not printed half finished.
    if (Bezig()) BreekAf();
}

bool TQtPrinterApparaat::Aanwezig() { return !vq::printer::current().empty(); }

std::vector<rt::AnsiString> TQtPrinterApparaat::Printers() {
    std::vector<rt::AnsiString> lijst = vq::printer::printers();
    // The PDF file the service prints to counts as an installed printer while it is set.
    if (!vq::printer::pdfFile().empty()) lijst.push_back(vq::printer::pdfFile());
    return lijst;
}

rt::AnsiString TQtPrinterApparaat::Gekozen() { return vq::printer::current(); }
rt::AnsiString TQtPrinterApparaat::Standaard() { return vq::printer::defaultPrinter(); }

void TQtPrinterApparaat::ZetBestand(const rt::AnsiString& Bestand) { vq::printer::setPdfFile(Bestand); }

bool TQtPrinterApparaat::Kies(const rt::AnsiString& Naam) {
    // The PDF file is no installed printer, so its name is accepted without asking the service to
    // select it.
    if (!vq::printer::pdfFile().empty() && Naam == vq::printer::pdfFile()) return true;
    return vq::printer::select(Naam);
}

TPrinterMeting TQtPrinterApparaat::Meet() {
    return AlsPrinterfout([&] {
        std::unique_ptr<QPrinter> eigen;
        QPrinter* p = printer_.get();
        // During a job the open printer is measured. Otherwise one is opened just for this, with
        // the chosen orientation, and released on return.
        if (!p) {
            eigen = vq::printer::open({});
            eigen->setPageOrientation(liggend_ ? QPageLayout::Landscape : QPageLayout::Portrait);
            p = eigen.get();
        }
        const int resolutie = p->resolution();
        const QRect r = p->pageLayout().paintRectPixels(resolutie);
        return TPrinterMeting{resolutie, resolutie, r.left(), r.top(), r.width(), r.height()};
    });
}

std::vector<rt::AnsiString> TQtPrinterApparaat::Lettertypen() { return SysteemLettertypen(); }

void TQtPrinterApparaat::BeginDocument(const rt::AnsiString& Titel) {
    // Clears what an earlier document left behind, so a new one starts from nothing.
    Sluit();
    printer_ = AlsPrinterfout([&] { return vq::printer::open(Titel); });
    // Orientation and copies must be set before the painter begins, or the first page misses them.
    printer_->setPageOrientation(liggend_ ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_->setCopyCount(kopieen_);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        Sluit();
        throw EPrinter("Afdrukken mislukt: de printer kan niet worden geopend.");
    }
    canvas_ = std::make_unique<TQtAfdrukCanvas>(*painter_);
}

bool TQtPrinterApparaat::Bezig() { return painter_ && painter_->isActive(); }

TAfdrukCanvas& TQtPrinterApparaat::Canvas() {
    if (!canvas_) throw EPrinter("De printer is niet aan het afdrukken.");
    return *canvas_;
}

void TQtPrinterApparaat::NieuwePagina() {
    if (!Bezig()) throw EPrinter("De printer is niet aan het afdrukken.");
    if (!printer_->newPage()) throw EPrinter("Afdrukken mislukt: geen nieuwe pagina.");
}

void TQtPrinterApparaat::EindeDocument() {
    if (!Bezig()) throw EPrinter("De printer is niet aan het afdrukken.");
    canvas_.reset();
    // The result is kept before Sluit destroys the painter, and reported once everything is
    // released.
    const bool gelukt = painter_->end();
    Sluit();
    if (!gelukt) throw EPrinter("Afdrukken mislukt.");
}

void TQtPrinterApparaat::BreekAf() {
    canvas_.reset();
    // The abort precedes the end of the painter, which would otherwise complete the job.
    if (printer_) printer_->abort();
    if (painter_ && painter_->isActive()) painter_->end();
    Sluit();
}

// Can be called in any state, also twice: each step copes with what is already gone.
void TQtPrinterApparaat::Sluit() {
    canvas_.reset();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    printer_.reset();
}

// ---- PDF device

TQtPdfApparaat::TQtPdfApparaat() = default;
TQtPdfApparaat::~TQtPdfApparaat() {
    if (Bezig()) BreekAf();
}

TPrinterMeting TQtPdfApparaat::Meet() {
    TPrinterMeting m;  // 600 dpi, offsets 100, 4687 x 6831
    // Landscape swaps the sides: 6831 wide and 4687 high.
    if (liggend_) std::swap(m.Breedte, m.Hoogte);
    return m;
}

std::vector<rt::AnsiString> TQtPdfApparaat::Lettertypen() { return SysteemLettertypen(); }

void TQtPdfApparaat::BeginDocument(const rt::AnsiString& Titel) {
    Sluit();
    if (bestand_.empty()) throw EPrinter("filenaam niet opgegeven");
    // QSaveFile writes to a temporary file and replaces the target only at the commit in
    // EindeDocument.
    file_ = std::make_unique<QSaveFile>(vq::qs(bestand_));
    if (!file_->open(QIODevice::WriteOnly)) {
        // Copied before Sluit destroys the file that holds the message.
        const rt::AnsiString reden = vq::ansi(file_->errorString());
        Sluit();
        throw EPrinter(reden);
    }
    writer_ = std::make_unique<QPdfWriter>(file_.get());
    // Must agree with the 600 dpi that Meet reports. The page itself gets no margins, so its
    // origin is the corner of the paper until the shift below.
    writer_->setResolution(600);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                       liggend_ ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    writer_->setTitle(vq::qs(Titel));
    writer_->setCreator(QStringLiteral("ZelWin2021"));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) {
        Sluit();
        throw EPrinter("Afdrukken mislukt: het pdf-bestand kan niet worden geschreven.");
    }
    // The origin is the printable area of the 600-dpi page, 100 pixels in from the edges.
    painter_->translate(100, 100);
    canvas_ = std::make_unique<TQtAfdrukCanvas>(*painter_);
}

bool TQtPdfApparaat::Bezig() { return painter_ && painter_->isActive(); }

TAfdrukCanvas& TQtPdfApparaat::Canvas() {
    if (!canvas_) throw EPrinter("De printer is niet aan het afdrukken.");
    return *canvas_;
}

void TQtPdfApparaat::NieuwePagina() {
    if (!Bezig()) throw EPrinter("De printer is niet aan het afdrukken.");
    if (!writer_->newPage()) throw EPrinter("Afdrukken mislukt: geen nieuwe pagina.");
}

void TQtPdfApparaat::EindeDocument() {
    if (!Bezig()) throw EPrinter("De printer is niet aan het afdrukken.");
    canvas_.reset();
    // The painter ends and the writer goes before the commit, so nothing writes to the file any
    // more. If the painter fails, the commit is skipped and Sluit discards the file.
    const bool getekend = painter_->end();
    painter_.reset();
    writer_.reset();
    const bool bewaard = getekend && file_->commit();
    // Read while the file still exists; it is used only when drawing succeeded but saving did not.
    const rt::AnsiString reden = vq::ansi(file_->errorString());
    Sluit();
    if (!bewaard) throw EPrinter(getekend ? reden : rt::AnsiString("Afdrukken mislukt."));
}

// No separate abort is needed, since closing without a commit discards the output.
void TQtPdfApparaat::BreekAf() { Sluit(); }

void TQtPdfApparaat::Sluit() {
    canvas_.reset();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    writer_.reset();
    // Without a commit the temporary file is removed and the target stays as it was.
    if (file_ && file_->isOpen()) file_->cancelWriting();
    file_.reset();
}
