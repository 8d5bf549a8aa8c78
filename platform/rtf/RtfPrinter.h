#pragma once
// Paginates and paints an RtfDocument on a paged device: a printer (or the PDF file it writes to) or a
// preview image. The layout is made on the target device. Margins count from the paper's edge, less the
// device's offsets, since the painter's origin is the printable area. The header stands at \headery from
// the top edge and pushes the body down when it is taller than the top margin; the footer stands at
// \footery from the bottom edge. Under \titlepg page 1 shows the first-page header (or nothing). PAGE
// and NUMPAGES fields show the page's number and the page count; \striked1 is painted as two thin lines.
//
// The layout is kept until invalidate() or a layout on another device. Edits of the body are followed as
// they happen (the layout is mended where the text changed, and the pages counted again); call
// invalidate() after a change of the headers, footers or page set-up.
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class QPaintDevice;
class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QTextBlock;
class QTextDocument;
class QTextLine;

namespace rtf {

class RtfDocument;
struct RtfRowBox;

class RtfPrinter {
public:
    explicit RtfPrinter(const RtfDocument& document);
    ~RtfPrinter();

    // The document's paper and orientation on the device (before painting begins).
    void setUpPage(QPagedPaintDevice& device) const;
    // Lays out on the device unless it is laid out there already.
    void layout(QPaintDevice& device);
    void invalidate();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // False after an edit, until the pages are counted again.
    bool paginated() const { return !pages_.empty(); }
    // The page (from 1) on which that position of the body stands.
    int pageOfPosition(int position) const;
    // The body's position where that page (from 1) begins.
    int pageStart(int page) const;
    // The line (from 1) on its printed page on which that position of the body stands.
    int lineOnPage(int position) const;
    // Pages from..to (from 1; 0 is the last page) on the printer, as one job with that title, but no more
    // than maxPages of them; the result is how many of those asked for were left out. Raises
    // std::runtime_error when the printer cannot start.
    int print(QPrinter& printer, int fromPage = 1, int toPage = 0, const QString& title = {});
    // Painting a page takes some 10 ms: a document within the reader's bounds on a small page could ask
    // for a thousand.
    static constexpr int maxPages = 150;
    // What the user is told when pages were left out, in the words of the reader's list of what it cut.
    static std::string pagesLeftOut();
    // One page (from 1) with a painter that paints on the laid-out device.
    void paintPage(QPainter& painter, int page);

private:
    struct Page {
        double start = 0, end = 0;
        int firstBlock = 0, lastBlock = 0;
        // The next page's start: a row's cells side by side may have lines that reach below it, which
        // are this page's, while those that start there are the next page's.
        double next = std::numeric_limits<double>::max();
    };
    // A copy of the text in the device's measures, laid out with pages that high (-1: none).
    std::unique_ptr<QTextDocument> prepare(const QTextDocument& source, double pageHeight) const;
    void paginate();
    void followEdit(int position, int removed, int added);
    const QTextDocument* headerOf(int page) const;
    const QTextDocument* footerOf(int page) const;
    double bodyTop(int page) const;
    double bodyBottom(int page) const;
    void paintLines(QPainter& painter, const QTextDocument& doc, int firstBlock, int lastBlock, double top,
                    double bottom, double boxBottom) const;
    void paintPart(QPainter& painter, const QTextDocument& part, double y, int page);
    void paintCells(QPainter& painter, const RtfRowBox& box, double top, double bottom) const;
    void paintListMarker(QPainter& painter, const QTextDocument& doc, const QTextBlock& b, QPointF at,
                         const QTextLine& line) const;
    void paintDoubleStrikes(QPainter& painter, const QTextDocument& doc, int firstBlock, int lastBlock,
                            const QRectF& clip) const;

    const RtfDocument& doc_;
    QPaintDevice* device_ = nullptr;
    double scale_ = 1;  // device pixels per point
    double paperWidth_ = 0, paperHeight_ = 0, offsetX_ = 0, offsetY_ = 0;
    double left_ = 0, width_ = 0;
    std::unique_ptr<QTextDocument> body_, header_, firstHeader_, footer_, firstFooter_;
    std::vector<Page> pages_;
    // The body's layout has pages of its own, as it may come near the end of a layout without; else at
    // most how tall the body is in device pixels, edits included.
    bool layoutPages_ = false;
    double bodyBound_ = 0;
    // The body whose edits the laid-out copy follows.
    std::unique_ptr<QObject> watcher_;
    QPointer<QTextDocument> watched_;
};

}  // namespace rtf
