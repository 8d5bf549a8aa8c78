#include "platform/rtf/RtfPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfReader.h"

namespace rtf {

// A table row's cells on the page: their rectangles, and the row's top and bottom.
struct RtfRowBox {
    double top = 0, bottom = 0;
    std::vector<std::pair<QTextTableCell, QRectF>> cells;
};

namespace {

double twipsToPixels(int twips, double scale) { return twips / 20.0 * scale; }

// Qt's layout of a text document without a page height takes it for one page of 2^23 pixels, and never
// ends once its text passes that. A body that may come near it (by a bound of its height in device
// pixels) is laid out on pages of its own, kLayoutPage high: Qt counts positions in 32 bits of which 6
// are fractions, and the bottom of a page as its number plus one times this, so that its layout goes as
// far as 7 x 2^22 pixels, 29 million (the reader keeps a body within 800,000 points: 27 million pixels at
// 2,400 dpi). Other bodies are not, since a layout with pages lays out every table after an edit again.
constexpr double kPlainLayout = 7'000'000;
constexpr double kLayoutPage = 1 << 22;

// Qt's layout takes the side margins and the indent in device pixels, but the vertical spacing, the line
// heights and the tab stops in pixels of a 96-dpi screen, which it scales to the device itself.
constexpr double kScreenPixelsPerPoint = 96.0 / 72.0;

// A page break of the copy that is laid out: Qt's layout, which has pages of its own there, would start
// one of them at a page break; the pages counted here start theirs.
constexpr int kPageBreakBefore = QTextFormat::UserProperty + 0x52A0;

QTextBlockFormat scaledBlockFormat(QTextBlockFormat f, double k) {
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) f.setProperty(kPageBreakBefore, true);
    f.clearProperty(QTextFormat::PageBreakPolicy);
    const double s = kScreenPixelsPerPoint;
    if (f.hasProperty(QTextFormat::BlockTopMargin)) f.setTopMargin(f.topMargin() * s);
    if (f.hasProperty(QTextFormat::BlockBottomMargin)) f.setBottomMargin(f.bottomMargin() * s);
    if (f.lineHeightType() == QTextBlockFormat::MinimumHeight || f.lineHeightType() == QTextBlockFormat::FixedHeight)
        f.setLineHeight(f.lineHeight() * s, f.lineHeightType());
    // RTF counts tab stops from the page margin, Qt from where the line starts: here the first line's
    // start. A hanging indent has its implicit stop where the other lines start.
    const double start = f.leftMargin() + f.textIndent();
    QList<QTextOption::Tab> tabs;
    for (const QTextOption::Tab& t : rtfTabPositions(f))
        if (t.position > start) tabs.append(QTextOption::Tab((t.position - start) * s, t.type, t.delimiter));
    if (f.textIndent() < 0 && (tabs.isEmpty() || tabs.front().position > -f.textIndent() * s))
        tabs.prepend(QTextOption::Tab(-f.textIndent() * s, QTextOption::LeftTab));
    if (!tabs.isEmpty() || f.hasProperty(QTextFormat::TabPositions)) f.setTabPositions(tabs);
    f.clearProperty(RtfTabPositions);
    if (f.hasProperty(QTextFormat::BlockLeftMargin)) f.setLeftMargin(f.leftMargin() * k);
    if (f.hasProperty(QTextFormat::BlockRightMargin)) f.setRightMargin(f.rightMargin() * k);
    if (f.hasProperty(QTextFormat::TextIndent)) f.setTextIndent(f.textIndent() * k);
    return f;
}

// Where a block's lines stand in the document: blocks in table cells are laid out from their cell.
QPointF rtfBlockOrigin(const QTextDocument& doc, const QTextBlock& b) {
    if (b.blockFormat().objectIndex() < 0 && !QTextCursor(b).currentTable()) return b.layout()->position();
    return doc.documentLayout()->blockBoundingRect(b).topLeft();
}

RtfRowBox rtfRowBox(const QTextDocument& doc, const QTextTable& t, int row, double scale) {
    RtfRowBox box;
    const double pad = t.format().cellPadding() * scale;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    bool first = true;
    for (int c = 0; c < t.columns();) {
        const QTextTableCell cell = t.cellAt(row, c);
        const QTextBlock a = doc.findBlock(cell.firstPosition());
        const QTextBlock z = doc.findBlock(cell.lastPosition());
        const QRectF ra = layout->blockBoundingRect(a);
        const QRectF rz = layout->blockBoundingRect(z);
        const double top = ra.top() - pad, bottom = rz.bottom() + pad;
        if (cell.row() == row) {
            box.top = first ? top : std::min(box.top, top);
            box.bottom = first ? bottom : std::max(box.bottom, bottom);
            first = false;
        }
        box.cells.push_back({cell, QRectF(ra.left() - pad, top, 0, bottom - top)});
        c += std::max(1, cell.columnSpan());
    }
    // A cell reaches to where the next one begins; the last as far as its content, padding included.
    for (size_t i = 0; i < box.cells.size(); ++i) {
        QRectF& r = box.cells[i].second;
        const double right = i + 1 < box.cells.size() ? box.cells[i + 1].second.left()
                                                      : layout->frameBoundingRect(const_cast<QTextTable*>(&t)).right();
        r.setRight(std::max(r.left() + 1, right));
        r.setTop(box.top);
        r.setBottom(box.bottom);
    }
    return box;
}

// Small capitals printed at a tenth of their size once their format had been laid out for the screen:
// Qt keeps the smaller capitals' font with the format, in the screen's pixels, and the printer's copy
// shares the formats. The copy therefore shows them as it shows capitals: a lower-case letter as a
// capital of 70 % of the run's size (the editor's own proportion), the others as they are.
void printSmallCapitals(QTextDocument& d, int from, int to) {
    struct Piece {
        int position, length;
        QTextCharFormat format;
    };
    std::vector<Piece> pieces;
    const QTextBlock last = d.findBlock(std::max(from, to));
    for (QTextBlock b = d.findBlock(from); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            if (cf.fontCapitalization() != QFont::SmallCaps) continue;
            QTextCharFormat capitals = cf;
            capitals.setFontCapitalization(QFont::MixedCase);
            QTextCharFormat small = cf;
            small.setFontCapitalization(QFont::AllUppercase);
            const double size = cf.hasProperty(QTextFormat::FontPointSize) ? cf.fontPointSize() : d.defaultFont().pointSizeF();
            if (size > 0) small.setFontPointSize(size * 0.7);
            const QString text = f.text();
            for (qsizetype i = 0; i < text.size();) {
                const bool lower = text[i].isLower();
                qsizetype j = i + 1;
                while (j < text.size() && text[j].isLower() == lower) ++j;
                pieces.push_back({f.position() + static_cast<int>(i), static_cast<int>(j - i), lower ? small : capitals});
                i = j;
            }
        }
        if (b == last) break;
    }
    QTextCursor c(&d);
    for (const Piece& p : pieces) {
        c.setPosition(p.position);
        c.setPosition(p.position + p.length, QTextCursor::KeepAnchor);
        c.setCharFormat(p.format);
    }
}

}  // namespace

RtfPrinter::RtfPrinter(const RtfDocument& document) : doc_(document) {}
RtfPrinter::~RtfPrinter() = default;

void RtfPrinter::setUpPage(QPagedPaintDevice& device) const {
    const PageSetup& p = doc_.page;
    const double w = std::max(1, std::min(p.paperWidth, p.paperHeight)) / 20.0;
    const double h = std::max(1, std::max(p.paperWidth, p.paperHeight)) / 20.0;
    device.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::FuzzyMatch));
    device.setPageOrientation(p.landscape || p.paperWidth > p.paperHeight ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
}

void RtfPrinter::invalidate() {
    device_ = nullptr;
    pages_.clear();
    watcher_.reset();
    watched_ = nullptr;
}

void RtfPrinter::followEdit(int position, int removed, int added) {
    // Once it is to be laid out anew, edits need not be followed.
    if (!body_ || !device_) return;
    pages_.clear();
    const QTextDocument& model = doc_.body();
    // Text added to a body laid out as one page may bring it near the end of that page: laid out anew,
    // when next asked for.
    if (!layoutPages_) {
        bodyBound_ += RtfReader::heightBound(model, width_ / scale_, doc_.defaultTab / 20.0, position, position + added) * scale_;
        if (bodyBound_ > kPlainLayout) {
            device_ = nullptr;
            return;
        }
    }
    QTextCursor copy(body_.get());
    // One edit, laid out once it is whole: the text comes with the model's page breaks, which Qt's layout
    // would take for breaks of its own pages until the paragraphs have the copy's formats.
    copy.beginEditBlock();
    const int end = body_->characterCount() - 1;
    copy.setPosition(std::min(position, end));
    copy.setPosition(std::min(position + removed, end), QTextCursor::KeepAnchor);
    QTextCursor source(const_cast<QTextDocument*>(&model));
    const int modelEnd = model.characterCount() - 1;
    source.setPosition(std::min(position, modelEnd));
    source.setPosition(std::min(position + added, modelEnd), QTextCursor::KeepAnchor);
    if (copy.hasSelection()) copy.removeSelectedText();
    if (source.hasSelection()) copy.insertFragment(source.selection());
    // The paragraphs touched take the model's formats again, in the device's measures.
    QTextBlock b = model.findBlock(position);
    const QTextBlock last = model.findBlock(std::min(position + added, modelEnd));
    for (; b.isValid(); b = b.next()) {
        QTextCursor c(body_.get());
        c.setPosition(std::min(b.position(), body_->characterCount() - 1));
        c.setBlockFormat(scaledBlockFormat(b.blockFormat(), scale_));
        c.setBlockCharFormat(b.charFormat());
        if (b == last) break;
    }
    printSmallCapitals(*body_, std::min(position, body_->characterCount() - 1),
                       std::min(position + added, body_->characterCount() - 1));
    copy.endEditBlock();
}

std::unique_ptr<QTextDocument> RtfPrinter::prepare(const QTextDocument& source, double pageHeight) const {
    std::unique_ptr<QTextDocument> d(source.clone());
    d->setUndoRedoEnabled(false);
    d->setDefaultFont(source.defaultFont());
    d->setDocumentMargin(0);
    QTextOption option = d->defaultTextOption();
    option.setTabStopDistance(doc_.defaultTab / 20.0 * kScreenPixelsPerPoint);
    d->setDefaultTextOption(option);
    QTextCursor cursor(d.get());
    // One edit: outside one a cursor lays out the block it is moved in, and a paragraph of many pictures
    // was laid out once for each of them.
    cursor.beginEditBlock();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        cursor.setPosition(b.position());
        cursor.setBlockFormat(scaledBlockFormat(b.blockFormat(), scale_));
        // Pictures are sized in points; Qt takes an image's size in pixels of a 96-dpi screen.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat()) continue;
            QTextImageFormat image = f.charFormat().toImageFormat();
            if (image.width() > 0) image.setWidth(image.width() * kScreenPixelsPerPoint);
            if (image.height() > 0) image.setHeight(image.height() * kScreenPixelsPerPoint);
            QTextCursor c(d.get());
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(image);
        }
    }
    // Tables likewise: widths, padding and borders in points become 96-dpi pixels.
    for (QTextFrame* f : d->rootFrame()->childFrames()) {
        auto* t = qobject_cast<QTextTable*>(f);
        if (!t) continue;
        QTextTableFormat tf = t->format();
        QList<QTextLength> widths;
        for (const QTextLength& l : tf.columnWidthConstraints())
            widths.append(l.type() == QTextLength::FixedLength ? QTextLength(QTextLength::FixedLength, l.rawValue() * kScreenPixelsPerPoint) : l);
        tf.setColumnWidthConstraints(widths);
        tf.setCellPadding(tf.cellPadding() * kScreenPixelsPerPoint);
        tf.setLeftMargin(tf.leftMargin() * kScreenPixelsPerPoint);
        t->setFormat(tf);
    }
    printSmallCapitals(*d, 0, d->characterCount() - 1);
    cursor.endEditBlock();
    // Laid out once, on the device: a text document lays itself out when its layout is made, unless its
    // page has no size yet, and again when its size is set. The pages of its layout (if any) are no
    // pages of ours: a line that would cross one starts below it.
    d->setPageSize(QSizeF(0, 0));
    d->documentLayout()->setPaintDevice(device_);
    d->setPageSize(QSizeF(width_, pageHeight));
    return d;
}

void RtfPrinter::layout(QPaintDevice& device) {
    // A document loaded again has a body of its own: laid out anew.
    if (device_ == &device && watched_ && watched_ == &doc_.body() && body_) {
        if (pages_.empty()) paginate();
        return;
    }
    device_ = &device;
    scale_ = device.logicalDpiY() / 72.0;
    const PageSetup& p = doc_.page;
    paperWidth_ = twipsToPixels(p.paperWidth, scale_);
    paperHeight_ = twipsToPixels(p.paperHeight, scale_);
    offsetX_ = offsetY_ = 0;
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(&device)) {
        const QPageLayout l = paged->pageLayout();
        const int dpi = device.logicalDpiX();
        const QRect full = l.fullRectPixels(dpi);
        const QRect paint = l.paintRectPixels(dpi);
        paperWidth_ = full.width();
        paperHeight_ = full.height();
        offsetX_ = paint.left() - full.left();
        offsetY_ = paint.top() - full.top();
    }
    left_ = twipsToPixels(p.marginLeft, scale_);
    width_ = std::max(1.0, paperWidth_ - left_ - twipsToPixels(p.marginRight, scale_));
    bodyBound_ = RtfReader::heightBound(doc_.body(), width_ / scale_, doc_.defaultTab / 20.0) * scale_;
    layoutPages_ = bodyBound_ > kPlainLayout;
    body_ = prepare(doc_.body(), layoutPages_ ? kLayoutPage : -1);
    header_ = doc_.hasHeader ? prepare(doc_.header(), -1) : nullptr;
    firstHeader_ = doc_.hasFirstHeader ? prepare(doc_.firstHeader(), -1) : nullptr;
    footer_ = doc_.hasFooter ? prepare(doc_.footer(), -1) : nullptr;
    firstFooter_ = doc_.hasFirstFooter ? prepare(doc_.firstFooter(), -1) : nullptr;
    // A text document tells of its edits only once it has a layout: the edits of one that an editor shows
    // are followed. One that nothing shows is laid out anew when asked again, rather than given a layout
    // for the screen, which would cost as much as this one.
    watcher_.reset();
    watched_ = nullptr;
    auto* body = const_cast<QTextDocument*>(&doc_.body());
    if (body->findChild<QAbstractTextDocumentLayout*>(QString(), Qt::FindDirectChildrenOnly)) {
        watcher_ = std::make_unique<QObject>();
        watched_ = body;
        QObject::connect(body, &QTextDocument::contentsChange, watcher_.get(),
                         [this](int position, int removed, int added) { followEdit(position, removed, added); });
    }
    paginate();
}

void RtfPrinter::paginate() {
    // Whole lines to a page; a page break starts a new page unless the page is still empty.
    pages_.clear();
    body_->documentLayout()->documentSize();
    Page current;
    bool empty = true;
    double lastBottom = 0;
    // A body pushed away by a header or footer still takes an inch: never a page for every line.
    auto limit = [&] {
        const int page = static_cast<int>(pages_.size()) + 1;
        return std::max(72.0 * scale_, bodyBottom(page) - bodyTop(page));
    };
    double height = limit();
    int blockNumber = 0;
    auto place = [&](double top, double bottom, bool breakBefore, int block) {
        if (!empty && (breakBefore || bottom - current.start > height + 0.01)) {
            // The lines of a row's cells side by side may reach below where the next page begins.
            current.end = lastBottom;
            current.next = top;
            pages_.push_back(current);
            current = Page{top, 0, block, block};
            height = limit();
        }
        if (empty) current.start = top, current.firstBlock = block;
        empty = false;
        lastBottom = std::max(lastBottom, bottom);
        current.lastBlock = block;
    };
    const QTextTable* rowTable = nullptr;
    int row = -1;
    for (QTextBlock b = body_->begin(); b.isValid(); b = b.next(), ++blockNumber) {
        const QTextLayout* tl = b.layout();
        const bool breakBefore = b.blockFormat().boolProperty(kPageBreakBefore);
        // A table row goes on one page as a whole, unless it is taller than a page: then its cells' lines
        // go on from page to page, side by side as they stand.
        if (const QTextTable* t = QTextCursor(b).currentTable()) {
            const int r = t->cellAt(b.position()).row();
            if (t == rowTable && r == row) {
                current.lastBlock = std::max(current.lastBlock, blockNumber);
                continue;
            }
            rowTable = t, row = r;
            const RtfRowBox box = rtfRowBox(*body_, *t, r, scale_ * 72.0 / 96.0);
            if (box.bottom - box.top <= limit() + 0.01) {
                place(box.top, box.bottom, false, blockNumber);
                continue;
            }
            std::vector<std::pair<double, double>> lines;
            int lastBlock = blockNumber;
            for (QTextBlock c = b; c.isValid(); c = c.next()) {
                const QTextTable* ct = QTextCursor(c).currentTable();
                if (ct != t || t->cellAt(c.position()).row() != r) break;
                lastBlock = c.blockNumber();
                const double y = rtfBlockOrigin(*body_, c).y();
                for (int i = 0; i < c.layout()->lineCount(); ++i) {
                    const QTextLine line = c.layout()->lineAt(i);
                    lines.emplace_back(y + line.y(), y + line.y() + line.height());
                }
            }
            std::sort(lines.begin(), lines.end());
            if (lines.empty()) lines.emplace_back(box.top, box.bottom);
            lines.front().first = box.top;
            lines.back().second = std::max(lines.back().second, box.bottom);
            for (const auto& [top, bottom] : lines) {
                place(top, bottom, false, blockNumber);
                current.lastBlock = lastBlock;
            }
            continue;
        }
        rowTable = nullptr;
        const double y = rtfBlockOrigin(*body_, b).y();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const double top = y + line.y();
            place(top, top + line.height(), i == 0 && breakBefore, blockNumber);
        }
    }
    current.end = lastBottom;
    pages_.push_back(current);
}

const QTextDocument* RtfPrinter::headerOf(int page) const {
    if (page == 1 && doc_.page.titlePage) return firstHeader_.get();
    return header_.get();
}

const QTextDocument* RtfPrinter::footerOf(int page) const {
    if (page == 1 && doc_.page.titlePage) return firstFooter_.get();
    return footer_.get();
}

double RtfPrinter::bodyTop(int page) const {
    const double margin = twipsToPixels(doc_.page.marginTop, scale_);
    const QTextDocument* h = headerOf(page);
    if (!h) return margin;
    return std::max(margin, twipsToPixels(doc_.page.headerY, scale_) + h->documentLayout()->documentSize().height());
}

double RtfPrinter::bodyBottom(int page) const {
    const double bottom = paperHeight_ - twipsToPixels(doc_.page.marginBottom, scale_);
    const QTextDocument* f = footerOf(page);
    if (!f) return bottom;
    return std::min(bottom, paperHeight_ - twipsToPixels(doc_.page.footerY, scale_) -
                                f->documentLayout()->documentSize().height());
}

int RtfPrinter::pageOfPosition(int position) const {
    if (!body_ || pages_.empty()) return 1;
    const QTextBlock b = body_->findBlock(position);
    if (!b.isValid()) return pageCount();
    const QTextLayout* tl = b.layout();
    const QTextLine line = tl->lineForTextPosition(position - b.position());
    const double y = rtfBlockOrigin(*body_, b).y() + (line.isValid() ? line.y() : 0);
    int page = 1;
    for (size_t i = 1; i < pages_.size(); ++i)
        if (pages_[i].start <= y + 0.01) page = static_cast<int>(i) + 1;
    return page;
}

int RtfPrinter::pageStart(int page) const {
    if (!body_ || pages_.empty()) return 0;
    const Page& p = pages_[static_cast<size_t>(std::clamp(page, 1, pageCount()) - 1)];
    const QTextBlock b = body_->findBlockByNumber(p.firstBlock);
    if (!b.isValid()) return 0;
    // The page may begin within the block: its first line that starts on the page.
    const double top = rtfBlockOrigin(*body_, b).y();
    const QTextLayout* tl = b.layout();
    for (int i = 0; i < tl->lineCount(); ++i)
        if (top + tl->lineAt(i).y() >= p.start - 0.01) return b.position() + tl->lineAt(i).textStart();
    return b.position();
}

int RtfPrinter::lineOnPage(int position) const {
    if (!body_ || pages_.empty()) return 1;
    const QTextBlock at = body_->findBlock(position);
    if (!at.isValid()) return 1;
    const Page& page = pages_[static_cast<size_t>(pageOfPosition(position) - 1)];
    const QTextLine atLine = at.layout()->lineForTextPosition(position - at.position());
    const double atY = rtfBlockOrigin(*body_, at).y() + (atLine.isValid() ? atLine.y() : 0);
    // The lines that start on this page above the position's line; table cells count as their own lines.
    int count = 1;
    for (QTextBlock b = body_->findBlockByNumber(page.firstBlock); b.isValid() && b != at; b = b.next()) {
        const QTextLayout* tl = b.layout();
        const double top = rtfBlockOrigin(*body_, b).y();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const double y = top + tl->lineAt(i).y();
            if (y >= page.start - 0.01 && y < atY - 0.01) ++count;
        }
    }
    for (int i = 0; atLine.isValid() && i < atLine.lineNumber(); ++i) {
        const double y = rtfBlockOrigin(*body_, at).y() + at.layout()->lineAt(i).y();
        if (y >= page.start - 0.01) ++count;
    }
    return count;
}

void RtfPrinter::paintDoubleStrikes(QPainter& painter, const QTextDocument& doc, int firstBlock, int lastBlock,
                                    const QRectF& clip) const {
    for (QTextBlock b = doc.findBlockByNumber(firstBlock); b.isValid() && b.blockNumber() <= lastBlock; b = b.next()) {
        const QTextLayout* tl = b.layout();
        const QPointF origin = rtfBlockOrigin(doc, b);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat cf = frag.charFormat();
            if (!cf.boolProperty(DoubleStrike)) continue;
            const QFont font = cf.font().resolve(doc.defaultFont());
            const QFontMetricsF fm(font, device_);
            const double thickness = std::max(1.0, fm.lineWidth() * 0.6);
            const double gap = std::max(thickness * 1.5, fm.lineWidth() * 1.2);
            const int from = frag.position() - b.position();
            const int to = from + frag.length();
            for (int i = 0; i < tl->lineCount(); ++i) {
                const QTextLine line = tl->lineAt(i);
                const int a = std::max(from, line.textStart());
                const int z = std::min(to, line.textStart() + line.textLength());
                if (a >= z) continue;
                const double top = origin.y() + line.y();
                if (top < clip.top() - 0.01 || top >= clip.bottom() - 0.01) continue;
                const double x1 = origin.x() + line.cursorToX(a);
                const double x2 = origin.x() + line.cursorToX(z);
                const double middle = top + line.ascent() - fm.strikeOutPos();
                painter.save();
                painter.setPen(QPen(Qt::black, thickness, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(QPointF(x1, middle - gap), QPointF(x2, middle - gap));
                painter.drawLine(QPointF(x1, middle + gap), QPointF(x2, middle + gap));
                painter.restore();
            }
        }
    }
}

void RtfPrinter::paintPart(QPainter& painter, const QTextDocument& part, double y, int page) {
    // The page-number fields show this page's number and the page count.
    std::unique_ptr<QTextDocument> d(part.clone());
    d->setDefaultFont(part.defaultFont());
    d->setDocumentMargin(0);
    d->setDefaultTextOption(part.defaultTextOption());
    struct Replacement {
        int position, length;
        QTextCharFormat format;
        QString text;
    };
    std::vector<Replacement> replacements;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QString word = f.charFormat().stringProperty(FieldInstruction).section(' ', 0, 0).toUpper();
            if (word == "PAGE") replacements.push_back({f.position(), f.length(), f.charFormat(), QString::number(page)});
            else if (word == "NUMPAGES")
                replacements.push_back({f.position(), f.length(), f.charFormat(), QString::number(pageCount())});
        }
    for (auto r = replacements.rbegin(); r != replacements.rend(); ++r) {
        QTextCursor c(d.get());
        c.setPosition(r->position);
        c.setPosition(r->position + r->length, QTextCursor::KeepAnchor);
        c.insertText(r->text, r->format);
    }
    d->documentLayout()->setPaintDevice(device_);
    d->setTextWidth(width_);
    painter.save();
    painter.translate(left_ - offsetX_, y - offsetY_);
    const double height = d->documentLayout()->documentSize().height();
    paintLines(painter, *d, 0, d->blockCount() - 1, 0, height + 1, height + 1);
    paintDoubleStrikes(painter, *d, 0, d->blockCount() - 1, QRectF(-left_, 0, paperWidth_, height + 1));
    painter.restore();
}

void RtfPrinter::paintLines(QPainter& painter, const QTextDocument& doc, int firstBlock, int lastBlock, double top,
                            double bottom, double boxBottom) const {
    // Line by line: a paragraph that goes on on the next page leaves its other lines out altogether,
    // also from the PDF's text.
    painter.save();
    painter.setPen(Qt::black);
    const QTextTable* rowTable = nullptr;
    int row = -1;
    for (QTextBlock b = doc.findBlockByNumber(firstBlock); b.isValid() && b.blockNumber() <= lastBlock; b = b.next()) {
        const QTextLayout* tl = b.layout();
        const QPointF origin = rtfBlockOrigin(doc, b);
        // A table row's cell shading and borders, before its text; of a row over more pages, this page's part.
        if (const QTextTable* t = QTextCursor(b).currentTable()) {
            const int r = t->cellAt(b.position()).row();
            if (t != rowTable || r != row) {
                rowTable = t, row = r;
                const RtfRowBox box = rtfRowBox(doc, *t, r, scale_ * 72.0 / 96.0);
                if (box.top < boxBottom - 0.01 && box.bottom > top + 0.01) paintCells(painter, box, top, boxBottom);
            }
        } else {
            rowTable = nullptr;
        }
        // A paragraph's shading behind each of its lines.
        if (const QBrush shade = b.blockFormat().background(); shade.style() != Qt::NoBrush && !rowTable) {
            const QRectF r = doc.documentLayout()->blockBoundingRect(b);
            for (int i = 0; i < tl->lineCount(); ++i) {
                const QTextLine line = tl->lineAt(i);
                const double y = origin.y() + line.y();
                if (y >= top - 0.01 && y < bottom - 0.01) painter.fillRect(QRectF(r.left(), y, r.width(), line.height()), shade);
            }
        }
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const double y = origin.y() + line.y();
            if (y >= top - 0.01 && y < bottom - 0.01) {
                line.draw(&painter, origin);
                if (i == 0 && b.textList()) paintListMarker(painter, doc, b, QPointF(origin.x() + line.x(), y), line);
            }
        }
    }
    painter.restore();
}

void RtfPrinter::paintListMarker(QPainter& painter, const QTextDocument& doc, const QTextBlock& b, QPointF at,
                                 const QTextLine& line) const {
    // The bullet or number stands before the first line, as a text document's own layout puts it.
    const QTextList* list = b.textList();
    QTextCharFormat cf = b.charFormat();
    if (b.begin() != b.end()) cf = b.begin().fragment().charFormat();
    const QFont font = cf.font().resolve(doc.defaultFont());
    const QFontMetricsF fm(font, device_);
    const QTextListFormat::Style style = list->format().style();
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    if (style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle || style == QTextListFormat::ListSquare) {
        const double size = fm.ascent() / 3;
        const QRectF r(at.x() - fm.horizontalAdvance(QLatin1Char(' ')) * 2 - size, at.y() + line.ascent() - fm.ascent() / 2 - size / 2, size, size);
        painter.setRenderHint(QPainter::Antialiasing);
        if (style == QTextListFormat::ListSquare) painter.fillRect(r, Qt::black);
        else if (style == QTextListFormat::ListCircle) painter.drawEllipse(r);
        else painter.setBrush(Qt::black), painter.drawEllipse(r);
    } else {
        const QString text = list->itemText(b);
        const double width = fm.horizontalAdvance(text) + fm.horizontalAdvance(QLatin1Char(' '));
        painter.drawText(QPointF(at.x() - width, at.y() + line.ascent()), text);
    }
    painter.restore();
}

void RtfPrinter::paintCells(QPainter& painter, const RtfRowBox& box, double top, double bottom) const {
    // A row over more pages is closed at its own top and bottom only.
    const bool first = box.top >= top - 0.01, last = box.bottom <= bottom + 0.01;
    std::vector<QRectF> rects;
    for (const auto& cell : box.cells) {
        QRectF r = cell.second;
        r.setTop(std::max(r.top(), top));
        r.setBottom(std::min(r.bottom(), bottom));
        rects.push_back(r);
    }
    // The shading of all cells first, so that no cell covers its neighbour's border.
    for (size_t i = 0; i < box.cells.size(); ++i)
        if (const QBrush b = box.cells[i].first.format().background(); b.style() != Qt::NoBrush) painter.fillRect(rects[i], b);
    for (size_t i = 0; i < box.cells.size(); ++i) {
        const QTextTableCell& cell = box.cells[i].first;
        const QRectF& rect = rects[i];
        const QTextTableCellFormat f = cell.format().toTableCellFormat();
        painter.save();
        auto side = [&](double width, QPointF a, QPointF z) {
            if (width <= 0) return;
            painter.setPen(QPen(Qt::black, std::max(1.0, width * scale_), Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(a, z);
        };
        if (first) side(f.topBorder(), rect.topLeft(), rect.topRight());
        side(f.leftBorder(), rect.topLeft(), rect.bottomLeft());
        if (last) side(f.bottomBorder(), rect.bottomLeft(), rect.bottomRight());
        side(f.rightBorder(), rect.topRight(), rect.bottomRight());
        painter.restore();
    }
}

void RtfPrinter::paintPage(QPainter& painter, int page) {
    if (device_ && pages_.empty()) paginate();
    if (!device_ || page < 1 || page > pageCount()) return;
    const Page& p = pages_[page - 1];
    painter.save();
    painter.translate(left_ - offsetX_, bodyTop(page) - offsetY_ - p.start);
    const double linesEnd = std::min(p.end, p.next);
    const QRectF clip(-left_, p.start, paperWidth_, linesEnd - p.start);
    paintLines(painter, *body_, p.firstBlock, p.lastBlock, p.start, linesEnd, p.end);
    paintDoubleStrikes(painter, *body_, p.firstBlock, p.lastBlock, clip);
    painter.restore();
    if (const QTextDocument* h = headerOf(page)) paintPart(painter, *h, twipsToPixels(doc_.page.headerY, scale_), page);
    if (const QTextDocument* f = footerOf(page))
        paintPart(painter, *f,
                  paperHeight_ - twipsToPixels(doc_.page.footerY, scale_) - f->documentLayout()->documentSize().height(),
                  page);
}

std::string RtfPrinter::pagesLeftOut() {
    return "meer dan " + std::to_string(maxPages) + " pagina's: de overige zijn niet afgedrukt";
}

int RtfPrinter::print(QPrinter& printer, int fromPage, int toPage, const QString& title) {
    setUpPage(printer);
    if (!title.isEmpty()) printer.setDocName(title);
    invalidate();
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("Het afdrukken kon niet beginnen.");
    layout(printer);
    const int last = toPage <= 0 || toPage > pageCount() ? pageCount() : toPage;
    const int first = std::clamp(fromPage, 1, last);
    const int end = std::min(last, first + maxPages - 1);
    for (int page = first; page <= end; ++page) {
        if (page != first) printer.newPage();
        paintPage(painter, page);
    }
    painter.end();
    return last - end;
}

}  // namespace rtf
