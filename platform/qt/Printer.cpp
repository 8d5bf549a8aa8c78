/*
 * Keeps one process-wide choice of where print jobs go and turns it into configured QPrinter
 * objects. A PDF path outranks a chosen printer, and a chosen printer outranks the default;
 * current() applies that order and open() builds on it. Both printing functions take their printer
 * from open(), draw through a Canvas on a QPainter, and throw when the painter cannot begin or
 * end. The set-up dialog writes its outcome back to the shared choice, while the print dialog
 * changes only the printer it is given, from which chosenPages() then reads the range.
 */
#include "platform/qt/Printer.h"

#include <QFont>
#include <QFontDatabase>
#include <QPageRanges>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/qt/Canvas.h"
#include "platform/rt/Cp1252.h"
#include "platform/qt/Tekst.h"

namespace vq::printer {

namespace {

// An empty function member means that the system's own list, default or dialog is used.
struct State {
    std::string chosen;  // empty: the default printer
    std::string pdf;
    std::function<std::vector<std::string>()> list;
    std::function<std::string()> defaultName;
    SetupDialogRunner setupRunner;
    PrintDialogRunner printRunner;
};
// Built on first use, so no other static object can find it unconstructed.
State& state() {
    static State s;
    return s;
}


}  // namespace

std::vector<std::string> printers() {
    if (state().list) return state().list();
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(ansi(n));
    return out;
}

std::string defaultPrinter() {
    return state().defaultName ? state().defaultName() : ansi(QPrinterInfo::defaultPrinterName());
}

// The comparison is exact, case included. The PDF path stays as it is, so while one is set
// current() keeps returning it even after a successful select().
bool select(const std::string& name) {
    for (const auto& p : printers())
        if (p == name) {
            state().chosen = name;
            return true;
        }
    return false;
}

std::string current() {
    if (!state().pdf.empty()) return state().pdf;
    return state().chosen.empty() ? defaultPrinter() : state().chosen;
}

std::string chosen() { return state().chosen; }

// The reasons given here reach the user in a message box: they are the program's own Dutch texts.
void ensureAvailable() {
    if (current().empty()) throw std::runtime_error("Er is geen standaardprinter ingesteld.");
}

void setPdfFile(const std::string& path) { state().pdf = path; }
const std::string& pdfFile() { return state().pdf; }

std::unique_ptr<QPrinter> open(const std::string& jobTitle) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!state().pdf.empty()) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(qsPath(state().pdf));
    } else {
        ensureAvailable();
        p->setPrinterName(qs(current()));
        // A chosen name was compared with the list only when select() ran, and the default name
        // never was, so the printer is checked here before a job starts.
        if (!p->isValid()) throw std::runtime_error("De gekozen printer is niet geldig.");
    }
    p->setDocName(qs(jobTitle));
    return p;
}

std::vector<std::string> fonts() {
    const QStringList families = QFontDatabase::families();
    std::vector<std::string> out;
    for (const QString& f : families) out.push_back(ansi(f));
    for (const char* windows : {"Arial", "Times New Roman", "Courier New"})
        if (families.contains(mappedFamily(windows)) && !families.contains(QString::fromLatin1(windows)))
            out.emplace_back(windows);
    return out;
}

QFont font(const std::string& face, int pointSize, bool bold, bool italic, bool underline) {
    const std::string f = rt::lowerCase(face);
    // These three go through mappedFamily even when installed, in any letter case.
    const bool windows = f == "arial" || f == "courier new" || f == "times new roman";
    QFont font(!windows && QFontDatabase::hasFamily(qs(face)) ? qs(face) : mappedFamily(face));
    font.setPointSize(pointSize > 0 ? pointSize : 1);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

void printTextLines(const std::vector<std::string>& lines, const std::string& face, int pointSize,
                    const std::string& jobTitle) {
    // Declared before the painter, so that on an exception the painter is destroyed first, while
    // its device still exists.
    auto printer = open(jobTitle);
    QPainter painter;
    if (!painter.begin(printer.get())) throw std::runtime_error("Afdrukken mislukt: de printer kan niet worden geopend.");
    Canvas canvas(painter);
    canvas.setFont(makeFont(face, pointSize));
    canvas.setFontColor(cl::Black);
    canvas.setBrushStyle(BrushStyle::Clear);
    const int lineHeight = canvas.lineHeight();
    const int pageHeight = printer->pageLayout().paintRectPixels(printer->resolution()).height();
    int y = 0;
    auto newPage = [&] {
        if (!printer->newPage()) throw std::runtime_error("Afdrukken mislukt: geen nieuwe pagina.");
        y = 0;
    };
    for (const std::string& line : lines) {
        std::string part;
        // For "abc\fdef", "abc" is drawn at the current y, a new page resets y to 0, and "def" is
        // drawn there by the code after the loop.
        for (char c : line) {
            if (c == '\f') {
                if (!part.empty()) canvas.textOut(0, y, part);
                part.clear();
                newPage();
            } else {
                part += c;
            }
        }
        // An empty line does not stop here: it still takes up one line height.
        if (part.empty() && !line.empty()) continue;  // a line that was only a page break
        // With a page height of 1000 and a line height of 300, three lines bring y to 900 and the
        // fourth starts a new page. The test on y keeps a page lower than one line from causing an
        // endless run of blank pages before its text.
        if (y + lineHeight > pageHeight && y > 0) newPage();
        canvas.textOut(0, y, part);
        y += lineHeight;
    }
    if (!painter.end()) throw std::runtime_error("Afdrukken mislukt.");
}

void printImage(const QImage& image, const std::string& jobTitle) {
    // Also keeps the divisions by width and height below from dividing by zero.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) throw std::runtime_error("Er is geen afbeelding om af te drukken.");
    auto printer = open(jobTitle);
    QPainter painter;
    if (!painter.begin(printer.get())) throw std::runtime_error("Afdrukken mislukt: de printer kan niet worden geopend.");
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    int w, h;
    // An 800 by 600 image on a 4000 by 6000 page becomes 4000 by 3000; on a 6000 by 4000 page it
    // becomes 5333 by 4000. A square page takes the second branch.
    if (page.width() < page.height()) {
        w = page.width();
        h = int(std::lround(double(page.width()) / image.width() * image.height()));
    } else {
        h = page.height();
        w = int(std::lround(double(page.height()) / image.height() * image.width()));
    }
    Canvas canvas(painter);
    canvas.stretchDraw({0, 0, w, h}, image);
    if (!painter.end()) throw std::runtime_error("Afdrukken mislukt.");
}

void selectDefault() { state().chosen.clear(); }

bool setupDialog(QWidget* parent) {
    if (state().setupRunner) return state().setupRunner(parent);
    QPrinter p;
    if (!state().pdf.empty()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(qsPath(state().pdf));
    } else if (const std::string name = current(); !name.empty()) {
        p.setPrinterName(qs(name));
    }
    QPrintDialog d(&p, parent);
    if (d.exec() != QDialog::Accepted) return false;
    // The dialog's PDF printer has no name: its file becomes the printer, as a PDF file chosen elsewhere.
    if (p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty()) {
        setPdfFile(ansi(p.outputFileName()));
        return true;
    }
    // Cleared before selecting, since a PDF path left here would still outrank the printer just
    // chosen.
    setPdfFile({});
    // A name that is not in the list drops the earlier choice too, instead of quietly keeping it.
    if (!select(ansi(p.printerName()))) selectDefault();
    return true;
}

SetupDialogRunner setSetupDialogRunner(SetupDialogRunner runner) {
    // The previous runner is handed back, so a caller can put it back afterwards.
    return std::exchange(state().setupRunner, std::move(runner));
}

bool printDialog(QPrinter& printer, QWidget* parent, int pages) {
    // Clears a range left by an earlier dialog on the same printer; done before the runner is
    // called, so that it starts from all pages too.
    printer.setFromTo(0, 0);
    printer.setPrintRange(QPrinter::AllPages);
    if (state().printRunner) return state().printRunner(printer, parent, pages);
    QPrintDialog d(&printer, parent);
    d.setOption(QAbstractPrintDialog::PrintPageRange, true);
    d.setOption(QAbstractPrintDialog::PrintSelection, false);
    d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // A document of zero pages still gives a valid range, 1 to 1.
    d.setMinMax(1, std::max(1, pages));
    return d.exec() == QDialog::Accepted;
}

std::vector<int> chosenPages(const QPrinter& printer, int pages) {
    std::vector<int> out;
    const QPageRanges ranges = printer.pageRanges();
    // A page range without any pages in it counts as the whole document.
    const bool all = printer.printRange() != QPrinter::PageRange || ranges.isEmpty();
    // Pages past the end drop out: range 3 to 9 of a 5-page document gives 3, 4, 5.
    for (int p = 1; p <= pages; ++p)
        if (all || ranges.contains(p)) out.push_back(p);
    return out;
}

PrintDialogRunner setPrintDialogRunner(PrintDialogRunner runner) {
    return std::exchange(state().printRunner, std::move(runner));
}

// Replaces both functions together; a printer chosen earlier stays chosen and is not looked up in
// the new list.
void setPrinterSource(std::function<std::vector<std::string>()> list, std::function<std::string()> defaultName) {
    state().list = std::move(list);
    state().defaultName = std::move(defaultName);
}

}  // namespace vq::printer
