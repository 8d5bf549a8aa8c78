#include "platform/rtf/RtfEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QMimeData>
#include <QPalette>
#include <QPainter>
#include <QPaintEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <istream>
#include <ostream>

#include "platform/qt/Canvas.h"
#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfPrinter.h"

namespace rtf {

namespace {

// One layout unit a point: the body's own lengths.
constexpr double kEditorDotsPerMeter = 72.0 / 0.0254;
// Qt takes tab stops in pixels of a 96-dpi screen, counted from where the line starts, and scales them to
// the layout's device itself; RTF gives them in points from the margin.
constexpr double kEditorScreenPerPoint = 96.0 / 72.0;

// The paragraph's tab stops as the screen's layout reads them; the RTF ones ride along for writing and
// printing. A hanging indent has its implicit stop where the other lines start.
QTextBlockFormat editorScreenTabs(QTextBlockFormat f) {
    const QList<QTextOption::Tab> rtfTabs = rtfTabPositions(f);
    if (!f.hasProperty(RtfTabPositions)) f.setProperty(RtfTabPositions, f.property(QTextFormat::TabPositions));
    const double start = f.leftMargin() + f.textIndent();
    QList<QTextOption::Tab> tabs;
    for (const QTextOption::Tab& t : rtfTabs)
        if (t.position > start) tabs.append(QTextOption::Tab((t.position - start) * kEditorScreenPerPoint, t.type, t.delimiter));
    if (f.textIndent() < 0 && (tabs.isEmpty() || tabs.front().position > -f.textIndent() * kEditorScreenPerPoint))
        tabs.prepend(QTextOption::Tab(-f.textIndent() * kEditorScreenPerPoint, QTextOption::LeftTab));
    f.setTabPositions(tabs);
    return f;
}

}  // namespace

RtfEditor::RtfEditor(QWidget* parent)
    : QTextEdit(parent), doc_(std::make_unique<RtfDocument>()), printer_(std::make_unique<RtfPrinter>(*doc_)) {
    screenDevice_ = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    screenDevice_->setDotsPerMeterX(qRound(kEditorDotsPerMeter));
    screenDevice_->setDotsPerMeterY(qRound(kEditorDotsPerMeter));
    setAcceptRichText(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The text starts 20 pixels in, so that the ruler's selector stands left of it.
    setViewportMargins(20, 0, 0, 0);
    // The scroll bars are set for the unscaled text first: at another scale they are set again after.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &RtfEditor::zoomScrollRanges);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &RtfEditor::zoomScrollRanges);
    attachBody();
}

RtfEditor::~RtfEditor() {
    // The body belongs to the document: the text edit lets go of it first. The swap moves the cursor, and
    // whoever follows the cursor may be half destroyed by now: it hears nothing of it.
    blockSignals(true);
    setDocument(new QTextDocument(this));
}

void RtfEditor::attachBody() {
    QTextDocument& body = doc_->body();
    body.documentLayout()->setPaintDevice(screenDevice_.get());
    QTextOption option = body.defaultTextOption();
    option.setTabStopDistance(doc_->defaultTab / 20.0 * kEditorScreenPerPoint);
    body.setDefaultTextOption(option);
    showTabsOnScreen();
    setDocument(&body);
    setShowHiddenCharacters(showHidden_);
    applyPageWidth();
    laidOut_ = false;
    printer_->invalidate();
    moveCursor(QTextCursor::Start);
}

void RtfEditor::showTabsOnScreen() {
    // The screen's tab stops are no edit of the user's: nothing to undo.
    QTextDocument& body = doc_->body();
    const bool undo = body.isUndoRedoEnabled();
    body.setUndoRedoEnabled(false);
    // One edit, laid out once.
    QTextCursor edit(&body);
    edit.beginEditBlock();
    for (QTextBlock b = body.begin(); b.isValid(); b = b.next()) QTextCursor(b).setBlockFormat(editorScreenTabs(b.blockFormat()));
    edit.endEditBlock();
    body.setUndoRedoEnabled(undo);
}

QList<QTextOption::Tab> RtfEditor::paragraphTabs() const { return rtfTabPositions(textCursor().blockFormat()); }

namespace {

// Every paragraph the cursor's selection touches gets the change, as one edit.
template <typename Change>
void editorEachParagraph(QTextCursor c, Change change) {
    const int end = c.selectionEnd();
    c.beginEditBlock();
    for (QTextBlock b = c.document()->findBlock(c.selectionStart()); b.isValid() && b.position() <= end; b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        change(f);
        QTextCursor(b).setBlockFormat(editorScreenTabs(f));
    }
    c.endEditBlock();
}

}  // namespace

void RtfEditor::setParagraphTabs(const QList<QTextOption::Tab>& tabs) {
    QList<QTextOption::Tab> sorted = tabs;
    std::sort(sorted.begin(), sorted.end(), [](const QTextOption::Tab& a, const QTextOption::Tab& b) { return a.position < b.position; });
    QTextBlockFormat kept;
    kept.setTabPositions(sorted);
    const QVariant rtfTabs = kept.property(QTextFormat::TabPositions);
    editorEachParagraph(textCursor(), [&](QTextBlockFormat& f) { f.setProperty(RtfTabPositions, rtfTabs); });
}

void RtfEditor::setParagraphIndents(double left, double firstLine, double right) {
    editorEachParagraph(textCursor(), [&](QTextBlockFormat& f) {
        f.setLeftMargin(left);
        f.setTextIndent(firstLine);
        f.setRightMargin(right);
    });
}

void RtfEditor::editHeaderOf(RtfEditor& document, const std::string& emptyFace, double emptyPointSize) {
    const RtfDocument& from = document.rtfDocument();
    setDocument(new QTextDocument(this));
    doc_->clear();
    doc_->page = from.page;
    doc_->fonts = from.fonts;
    doc_->colors = from.colors;
    doc_->defaultTab = from.defaultTab;
    doc_->setDefaultFont(from.defaultFace(), from.defaultPointSize());
    QTextDocument& body = doc_->body();
    body.setUndoRedoEnabled(false);
    QTextCursor c(&body);
    if (from.hasHeader) {
        c.select(QTextCursor::Document);
        c.insertFragment(QTextDocumentFragment(&from.header()));
    } else {
        QTextCharFormat f;
        f.setFontFamilies({vq::mappedFamily(emptyFace)});
        f.setFontPointSize(emptyPointSize);
        f.setProperty(FontName, QString::fromLatin1(emptyFace.c_str()));
        c.setBlockCharFormat(f);
        c.setCharFormat(f);
    }
    body.setUndoRedoEnabled(true);
    attachBody();
    setModified(false);
}

void RtfEditor::applyHeaderTo(RtfEditor& document) const {
    RtfDocument& to = document.rtfDocument();
    QTextCursor c(&to.header());
    c.select(QTextCursor::Document);
    c.insertFragment(QTextDocumentFragment(&doc_->body()));
    to.hasHeader = true;
    document.pageChanged();
    document.setModified(true);
}

namespace {

// The clipboard's names of RTF: the desktop's word processors offer the first.
constexpr const char* kEditorRtfTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

}  // namespace

QMimeData* RtfEditor::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    const QTextCursor c = textCursor();
    QString plain = c.selectedText();
    plain.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    data->setText(plain);
    RtfDocument part;
    part.page = doc_->page;
    part.fonts = doc_->fonts;
    part.colors = doc_->colors;
    part.defaultFont = doc_->defaultFont;
    part.defaultTab = doc_->defaultTab;
    part.setDefaultFont(doc_->defaultFace(), doc_->defaultPointSize());
    QTextCursor(&part.body()).insertFragment(c.selection());
    const std::string rtf = part.save();
    const QByteArray bytes(rtf.data(), static_cast<qsizetype>(rtf.size()));
    for (const char* type : {kEditorRtfTypes[0], kEditorRtfTypes[1]}) data->setData(type, bytes);
    return data;
}

bool RtfEditor::canInsertFromMimeData(const QMimeData* source) const {
    for (const char* type : kEditorRtfTypes)
        if (source->hasFormat(type)) return true;
    return source->hasText();
}

void RtfEditor::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly()) return;
    for (const char* type : kEditorRtfTypes) {
        if (!source->hasFormat(type)) continue;
        const QByteArray bytes = source->data(type);
        RtfDocument part;
        part.load(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        QTextDocument& body = part.body();
        body.setUndoRedoEnabled(false);
        QTextCursor edit(&body);
        edit.beginEditBlock();
        for (QTextBlock b = body.begin(); b.isValid(); b = b.next()) QTextCursor(b).setBlockFormat(editorScreenTabs(b.blockFormat()));
        edit.endEditBlock();
        // Every paragraph of RTF ends in \par: the last one's end is no paragraph of the text.
        QTextCursor all(&body);
        QTextBlock last = body.lastBlock();
        if (body.blockCount() > 1 && last.length() == 1) {
            last = last.previous();
            all.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        } else {
            all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        }
        // A pasted paragraph that starts or ends a paragraph here brings its format (its tab stops above
        // all); pasted into the middle of one, the text takes that paragraph's.
        QTextCursor c = textCursor();
        c.beginEditBlock();
        const bool atStart = c.atBlockStart() || (c.hasSelection() && document()->findBlock(c.selectionStart()).position() == c.selectionStart());
        QTextBlock first = document()->findBlock(c.selectionStart());
        const int firstNumber = first.blockNumber();
        c.insertFragment(all.selection());
        if (atStart) QTextCursor(document()->findBlockByNumber(firstNumber)).setBlockFormat(body.begin().blockFormat());
        if (c.atBlockEnd()) c.setBlockFormat(last.blockFormat());
        c.endEditBlock();
        setTextCursor(c);
        showCursor();
        return;
    }
    if (source->hasText()) {
        QTextCursor c = textCursor();
        const int first = document()->findBlock(c.selectionStart()).blockNumber();
        c.beginEditBlock();
        c.insertText(source->text());
        dropInheritedBreaks(first + 1, c.blockNumber());
        c.endEditBlock();
        setTextCursor(c);
        showCursor();
    }
}

void RtfEditor::applyPageWidth() {
    const PageSetup& p = doc_->page;
    const int paperWidth = p.landscape && p.paperWidth < p.paperHeight ? p.paperHeight : p.paperWidth;
    const double points = std::max(72.0, (paperWidth - p.marginLeft - p.marginRight) / 20.0);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(qRound(points + 2 * doc_->body().documentMargin()));
}

void RtfEditor::loadRtf(std::string_view rtf) {
    // The document makes a new body: the old one must not stay in the text edit meanwhile.
    setDocument(new QTextDocument(this));
    doc_->load(rtf);
    attachBody();
    setModified(false);
}

void RtfEditor::loadRtf(std::istream& in) {
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    loadRtf(all);
}

void RtfEditor::loadLines(const rt::StringList& lines) {
    std::string all;
    for (int i = 0; i < lines.count(); ++i) {
        all += lines[i];
        all += '\n';
    }
    loadRtf(all);
}

std::string RtfEditor::saveRtf() const { return doc_->save(); }
void RtfEditor::saveRtf(std::ostream& out) const { doc_->save(out); }
rt::StringList RtfEditor::saveLines() const { return doc_->saveLines(); }

bool RtfEditor::isModified() const { return doc_->body().isModified(); }
void RtfEditor::setModified(bool modified) { doc_->body().setModified(modified); }

void RtfEditor::ensureLayout() {
    if (!layoutDevice_) {
        layoutDevice_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        layoutDevice_->setOutputFormat(QPrinter::PdfFormat);
        laidOut_ = false;
    }
    if (!laidOut_) printer_->setUpPage(*layoutDevice_);
    printer_->layout(*layoutDevice_);
    laidOut_ = true;
}

int RtfEditor::cursorPage() {
    ensureLayout();
    return printer_->pageOfPosition(textCursor().position());
}

int RtfEditor::cursorLine() {
    ensureLayout();
    return printer_->lineOnPage(textCursor().position());
}

int RtfEditor::cursorColumn() const { return textCursor().positionInBlock() + 1; }

bool RtfEditor::pagesCurrent() const { return !laidOut_ || printer_->paginated(); }

void RtfEditor::goToPage(int page) {
    ensureLayout();
    QTextCursor c = textCursor();
    c.setPosition(printer_->pageStart(std::clamp(page, 1, printer_->pageCount())));
    setTextCursor(c);
    showCursor();
}

int RtfEditor::pageCount() {
    ensureLayout();
    return printer_->pageCount();
}

int RtfEditor::print(QPrinter& printer, int fromPage, int toPage, const QString& title) {
    printer_->setUpPage(printer);
    const int leftOut = printer_->print(printer, fromPage, toPage, title);
    // The layout is now the printer's: the status bar's is made again when asked for.
    laidOut_ = false;
    return leftOut;
}

void RtfEditor::setHeaderOnEveryPage(bool everyPage) {
    if (doc_->page.titlePage == !everyPage) return;
    doc_->page.titlePage = !everyPage;
    pageChanged();
}

bool RtfEditor::headerOnEveryPage() const { return !doc_->page.titlePage; }

void RtfEditor::setShowHiddenCharacters(bool show) {
    showHidden_ = show;
    QTextDocument& body = doc_->body();
    QTextOption option = body.defaultTextOption();
    QTextOption::Flags flags = option.flags();
    flags.setFlag(QTextOption::ShowTabsAndSpaces, show);
    flags.setFlag(QTextOption::ShowLineAndParagraphSeparators, show);
    option.setFlags(flags);
    body.setDefaultTextOption(option);
}

void RtfEditor::setHideSelection(bool hide) {
    if (hide == hideSelection_) return;
    hideSelection_ = hide;
    // Hidden, the highlight takes the colours of the text around it; shown, it gets its own back.
    QPalette colours = palette();
    if (hide) shownHighlight_ = colours;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Highlight, hide ? colours.color(group, QPalette::Base) : shownHighlight_.color(group, QPalette::Highlight));
        colours.setColor(group, QPalette::HighlightedText,
                         hide ? colours.color(group, QPalette::Text) : shownHighlight_.color(group, QPalette::HighlightedText));
    }
    setPalette(colours);
    viewport()->update();
}

// A picture is kept with as many pixels as the page gives it at the largest scale.
static_assert(RtfEditor::kZoomMax == RtfDocument::maxScreenPixelsPerPoint * 100);

void RtfEditor::setZoom(int percent) {
    percent = std::clamp(percent, kZoomMin, kZoomMax);
    if (percent == zoom_) return;
    zoom_ = percent;
    zoomScrollRanges();
    showCursor();
    viewport()->update();
    emit zoomChanged(zoom_);
}

void RtfEditor::zoomScrollRanges() {
    if (zoomingRanges_) return;
    zoomingRanges_ = true;
    const QSizeF size = document()->documentLayout()->documentSize() * zoomFactor();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, qCeil(size.width()) - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, qCeil(size.height()) - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    zoomingRanges_ = false;
}

void RtfEditor::showCursor() {
    if (zoom_ == 100) {
        ensureCursorVisible();
        return;
    }
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The text edit gives the cursor's place unscaled, less the (scaled) scrolling.
    const QRectF at = QRectF(cursorRect().translated(scrolled));
    const QRect shown(qFloor(at.x() * zoomFactor()), qFloor(at.y() * zoomFactor()), qCeil(at.width() * zoomFactor()) + 1,
                      qCeil(at.height() * zoomFactor()) + 1);
    const QSize view = viewport()->size();
    if (shown.left() < scrolled.x()) horizontalScrollBar()->setValue(shown.left());
    else if (shown.right() > scrolled.x() + view.width()) horizontalScrollBar()->setValue(shown.right() - view.width());
    if (shown.top() < scrolled.y()) verticalScrollBar()->setValue(shown.top());
    else if (shown.bottom() > scrolled.y() + view.height()) verticalScrollBar()->setValue(shown.bottom() - view.height());
}

void RtfEditor::paintEvent(QPaintEvent* event) {
    if (zoom_ == 100) {
        QTextEdit::paintEvent(event);
        paintPageBreaks();
        return;
    }
    // The text edit asks for unscaled areas to be drawn again: draw all of it then.
    if (event->rect() != viewport()->rect()) viewport()->update();
    QPainter painter(viewport());
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-scrolled);
    painter.scale(zoomFactor(), zoomFactor());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.clip = QRectF(QRectF(viewport()->rect()).translated(scrolled).topLeft() / zoomFactor(),
                          QSizeF(viewport()->size()) / zoomFactor());
    if (hasFocus() && !isReadOnly()) context.cursorPosition = textCursor().position();
    for (const ExtraSelection& extra : extraSelections()) context.selections.append({extra.cursor, extra.format});
    if (textCursor().hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = textCursor();
        selection.format.setBackground(palette().brush(QPalette::Highlight));
        selection.format.setForeground(palette().brush(QPalette::HighlightedText));
        context.selections.append(selection);
    }
    painter.setClipRect(context.clip);
    document()->documentLayout()->draw(&painter, context);
    painter.end();
    paintPageBreaks();
}

void RtfEditor::paintPageBreaks() {
    // A dashed line across the text above each paragraph that begins a new printed page by itself.
    QPainter painter(viewport());
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-scrolled);
    painter.scale(zoomFactor(), zoomFactor());
    painter.setPen(QPen(kPageBreakColour, 0, Qt::DashLine));
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    const double width = layout->documentSize().width();
    const double top = verticalScrollBar()->value() / zoomFactor();
    const double bottom = top + viewport()->height() / zoomFactor();
    // From the paragraph at the top of the view to the first one below it.
    QTextBlock b = document()->findBlock(std::max(0, layout->hitTest(QPointF(0, top), Qt::FuzzyHit)));
    if (b.isValid() && b.previous().isValid()) b = b.previous();
    for (; b.isValid(); b = b.next()) {
        const double y = layout->blockBoundingRect(b).top();
        if (y > bottom + 1 && !QTextCursor(b).currentTable()) break;
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore && y >= top - 1)
            painter.drawLine(QPointF(0, y), QPointF(width, y));
    }
}

QPointF RtfEditor::zoomedPlace(QPointF at) const {
    // The text edit adds the scrolling to a place in the viewport: the place given is such that the sum is
    // the unscaled one.
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return (at + scrolled) / zoomFactor() - scrolled;
}

template <typename Handler>
void RtfEditor::zoomedMouse(QMouseEvent* event, Handler handler) {
    if (zoom_ == 100) {
        handler(event);
        return;
    }
    QMouseEvent scaled(event->type(), zoomedPlace(event->position()), event->scenePosition(), event->globalPosition(),
                       event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    handler(&scaled);
    event->setAccepted(scaled.isAccepted());
    viewport()->update();
}

void RtfEditor::mousePressEvent(QMouseEvent* event) { zoomedMouse(event, [this](QMouseEvent* e) { QTextEdit::mousePressEvent(e); }); }
void RtfEditor::mouseMoveEvent(QMouseEvent* event) { zoomedMouse(event, [this](QMouseEvent* e) { QTextEdit::mouseMoveEvent(e); }); }
void RtfEditor::mouseReleaseEvent(QMouseEvent* event) { zoomedMouse(event, [this](QMouseEvent* e) { QTextEdit::mouseReleaseEvent(e); }); }
void RtfEditor::mouseDoubleClickEvent(QMouseEvent* event) { zoomedMouse(event, [this](QMouseEvent* e) { QTextEdit::mouseDoubleClickEvent(e); }); }

bool RtfEditor::tabInTable(bool back) {
    QTextCursor c = textCursor();
    QTextTable* table = c.currentTable();
    if (!table) return false;
    const QTextTableCell cell = table->cellAt(c);
    int row = cell.row(), column = back ? cell.column() - 1 : cell.column() + std::max(1, cell.columnSpan());
    if (back && column < 0) {
        if (--row < 0) return true;
        column = table->columns() - 1;
    } else if (!back && column >= table->columns()) {
        column = 0;
        if (++row >= table->rows()) {
            // A new row at the last cell, its cells formatted as those above them.
            if (isReadOnly()) return true;
            c.beginEditBlock();
            table->appendRows(1);
            for (int k = 0; k < table->columns(); ++k) {
                QTextTableCell above = table->cellAt(row - 1, k);
                QTextTableCell added = table->cellAt(row, k);
                if (above.column() == k && added.column() == k) added.setFormat(above.format());
            }
            c.endEditBlock();
        }
    }
    setTextCursor(table->cellAt(row, column).firstCursorPosition());
    return true;
}

void RtfEditor::keyPressEvent(QKeyEvent* event) {
    // Tab and Shift+Tab in a table go to the next and the previous cell, as in word processors.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        tabInTable(event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier))) {
        event->accept();
        return;
    }
    const int blocks = document()->blockCount();
    QTextEdit::keyPressEvent(event);
    if (document()->blockCount() > blocks) {
        QTextCursor c = textCursor();
        c.joinPreviousEditBlock();
        dropInheritedBreaks(c.blockNumber(), c.blockNumber());
        c.endEditBlock();
    }
    if (zoom_ != 100) {
        showCursor();
        viewport()->update();
    }
}

void RtfEditor::dropInheritedBreaks(int firstBlock, int lastBlock) {
    // Qt gives a new paragraph its predecessor's format, a page break before it included: the break stays
    // where it was, before the first of them.
    for (QTextBlock b = document()->findBlockByNumber(firstBlock); b.isValid() && b.blockNumber() <= lastBlock; b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        if (!(f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) continue;
        f.setPageBreakPolicy(f.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(b).setBlockFormat(f);
    }
}

void RtfEditor::pageChanged() {
    applyPageWidth();
    printer_->invalidate();
    laidOut_ = false;
}

}  // namespace rtf
