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
#include <QTextLayout>
#include <algorithm>
#include <stdexcept>

#include "platform/rtf/RtfDocument.h"

namespace rtf {

namespace {

double twipsToPixels(int twips, double scale) { return twips / 20.0 * scale; }

// Qt's layout takes the side margins and the indent in device pixels, but the vertical spacing, the line
// heights and the tab stops in pixels of a 96-dpi screen, which it scales to the device itself.
constexpr double kScreenPixelsPerPoint = 96.0 / 72.0;

QTextBlockFormat scaledBlockFormat(QTextBlockFormat f, double k) {
    const double s = kScreenPixelsPerPoint;
    if (f.hasProperty(QTextFormat::BlockTopMargin)) f.setTopMargin(f.topMargin() * s);
    if (f.hasProperty(QTextFormat::BlockBottomMargin)) f.setBottomMargin(f.bottomMargin() * s);
    if (f.lineHeightType() == QTextBlockFormat::MinimumHeight || f.lineHeightType() == QTextBlockFormat::FixedHeight)
        f.setLineHeight(f.lineHeight() * s, f.lineHeightType());
    // RTF counts tab stops from the page margin, Qt from where the line starts: here the first line's
    // start. A hanging indent has its implicit stop where the other lines start.
    const double start = f.leftMargin() + f.textIndent();
    QList<QTextOption::Tab> tabs;
    for (const QTextOption::Tab& t : f.tabPositions())
        if (t.position > start) tabs.append(QTextOption::Tab((t.position - start) * s, t.type, t.delimiter));
    if (f.textIndent() < 0 && (tabs.isEmpty() || tabs.front().position > -f.textIndent() * s))
        tabs.prepend(QTextOption::Tab(-f.textIndent() * s, QTextOption::LeftTab));
    if (!tabs.isEmpty() || f.hasProperty(QTextFormat::TabPositions)) f.setTabPositions(tabs);
    if (f.hasProperty(QTextFormat::BlockLeftMargin)) f.setLeftMargin(f.leftMargin() * k);
    if (f.hasProperty(QTextFormat::BlockRightMargin)) f.setRightMargin(f.rightMargin() * k);
    if (f.hasProperty(QTextFormat::TextIndent)) f.setTextIndent(f.textIndent() * k);
    return f;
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
    if (!body_) return;
    pages_.clear();
    const QTextDocument& model = doc_.body();
    QTextCursor copy(body_.get());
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
}

std::unique_ptr<QTextDocument> RtfPrinter::prepare(const QTextDocument& source) const {
    std::unique_ptr<QTextDocument> d(source.clone());
    d->setUndoRedoEnabled(false);
    d->setDefaultFont(source.defaultFont());
    d->setDocumentMargin(0);
    QTextOption option = d->defaultTextOption();
    option.setTabStopDistance(doc_.defaultTab / 20.0 * kScreenPixelsPerPoint);
    d->setDefaultTextOption(option);
    QTextCursor cursor(d.get());
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        cursor.setPosition(b.position());
        cursor.setBlockFormat(scaledBlockFormat(b.blockFormat(), scale_));
    }
    d->documentLayout()->setPaintDevice(device_);
    d->setTextWidth(width_);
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
    body_ = prepare(doc_.body());
    header_ = doc_.hasHeader ? prepare(doc_.header()) : nullptr;
    firstHeader_ = doc_.hasFirstHeader ? prepare(doc_.firstHeader()) : nullptr;
    footer_ = doc_.hasFooter ? prepare(doc_.footer()) : nullptr;
    firstFooter_ = doc_.hasFirstFooter ? prepare(doc_.firstFooter()) : nullptr;
    watcher_ = std::make_unique<QObject>();
    watched_ = const_cast<QTextDocument*>(&doc_.body());
    // A text document tells of its edits only once it has a layout (an editor gives it its own).
    watched_->documentLayout();
    QObject::connect(watched_.data(), &QTextDocument::contentsChange, watcher_.get(),
                     [this](int position, int removed, int added) { followEdit(position, removed, added); });
    paginate();
}

void RtfPrinter::paginate() {
    // Whole lines to a page; a page break starts a new page unless the page is still empty.
    pages_.clear();
    body_->documentLayout()->documentSize();
    Page current;
    bool empty = true;
    double lastBottom = 0;
    auto limit = [&] { return bodyBottom(static_cast<int>(pages_.size()) + 1) - bodyTop(static_cast<int>(pages_.size()) + 1); };
    double height = limit();
    int blockNumber = 0;
    for (QTextBlock b = body_->begin(); b.isValid(); b = b.next(), ++blockNumber) {
        const QTextLayout* tl = b.layout();
        const double y = tl->position().y();
        const bool breakBefore = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const double top = y + line.y();
            const double bottom = top + line.height();
            if (!empty && ((i == 0 && breakBefore) || bottom - current.start > height + 0.01)) {
                current.end = lastBottom;
                pages_.push_back(current);
                current = Page{top, 0, blockNumber, blockNumber};
                height = limit();
            }
            if (empty) current.start = top, current.firstBlock = blockNumber;
            empty = false;
            lastBottom = bottom;
            current.lastBlock = blockNumber;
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
    const double y = tl->position().y() + (line.isValid() ? line.y() : 0);
    int page = 1;
    for (size_t i = 1; i < pages_.size(); ++i)
        if (pages_[i].start <= y + 0.01) page = static_cast<int>(i) + 1;
    return page;
}

void RtfPrinter::paintDoubleStrikes(QPainter& painter, const QTextDocument& doc, int firstBlock, int lastBlock,
                                    const QRectF& clip) const {
    for (QTextBlock b = doc.findBlockByNumber(firstBlock); b.isValid() && b.blockNumber() <= lastBlock; b = b.next()) {
        const QTextLayout* tl = b.layout();
        const QPointF origin = tl->position();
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
    paintLines(painter, *d, 0, d->blockCount() - 1, 0, height + 1);
    paintDoubleStrikes(painter, *d, 0, d->blockCount() - 1, QRectF(-left_, 0, paperWidth_, height + 1));
    painter.restore();
}

void RtfPrinter::paintLines(QPainter& painter, const QTextDocument& doc, int firstBlock, int lastBlock, double top,
                            double bottom) const {
    // Line by line: a paragraph that goes on on the next page leaves its other lines out altogether,
    // also from the PDF's text.
    painter.save();
    painter.setPen(Qt::black);
    for (QTextBlock b = doc.findBlockByNumber(firstBlock); b.isValid() && b.blockNumber() <= lastBlock; b = b.next()) {
        const QTextLayout* tl = b.layout();
        const QPointF origin = tl->position();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const double y = origin.y() + line.y();
            if (y >= top - 0.01 && y < bottom - 0.01) line.draw(&painter, origin);
        }
    }
    painter.restore();
}

void RtfPrinter::paintPage(QPainter& painter, int page) {
    if (device_ && pages_.empty()) paginate();
    if (!device_ || page < 1 || page > pageCount()) return;
    const Page& p = pages_[page - 1];
    painter.save();
    painter.translate(left_ - offsetX_, bodyTop(page) - offsetY_ - p.start);
    const QRectF clip(-left_, p.start, paperWidth_, p.end - p.start);
    paintLines(painter, *body_, p.firstBlock, p.lastBlock, p.start, p.end);
    paintDoubleStrikes(painter, *body_, p.firstBlock, p.lastBlock, clip);
    painter.restore();
    if (const QTextDocument* h = headerOf(page)) paintPart(painter, *h, twipsToPixels(doc_.page.headerY, scale_), page);
    if (const QTextDocument* f = footerOf(page))
        paintPart(painter, *f,
                  paperHeight_ - twipsToPixels(doc_.page.footerY, scale_) - f->documentLayout()->documentSize().height(),
                  page);
}

void RtfPrinter::print(QPrinter& printer, int fromPage, int toPage, const QString& title) {
    setUpPage(printer);
    if (!title.isEmpty()) printer.setDocName(title);
    invalidate();
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("Het afdrukken kon niet beginnen.");
    layout(printer);
    const int last = toPage <= 0 || toPage > pageCount() ? pageCount() : toPage;
    const int first = std::clamp(fromPage, 1, last);
    for (int page = first; page <= last; ++page) {
        if (page != first) printer.newPage();
        paintPage(painter, page);
    }
    painter.end();
}

}  // namespace rtf
