#pragma once
// The editor of one RtfDocument: a QTextEdit on the document's body. The body's lengths are points, so it
// is laid out on a 72-dpi device, where fonts and tab stops agree. The text is laid out at the page's
// body width (the paper less its margins), so that an amount on a right tab never wraps in a narrower
// window; the window scrolls sideways instead. The cursor's page and line on its page
// come from the printer's pagination, made when asked for and followed by the printer after edits.
#include <QColor>
#include <QPalette>
#include <QTextEdit>
#include <QTextOption>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rt/StringList.h"

class QImage;
class QMimeData;
class QPrinter;

namespace rtf {

class RtfDocument;
class RtfPrinter;

class RtfEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit RtfEditor(QWidget* parent = nullptr);
    ~RtfEditor() override;

    RtfDocument& rtfDocument() { return *doc_; }
    const RtfDocument& rtfDocument() const { return *doc_; }

    // Load replaces the whole document and leaves it not modified, with the cursor at its start.
    void loadRtf(std::string_view rtf);
    void loadRtf(std::istream& in);
    void loadLines(const rt::StringList& lines);
    std::string saveRtf() const;
    void saveRtf(std::ostream& out) const;
    rt::StringList saveLines() const;

    bool isModified() const;
    void setModified(bool modified);

    // The cursor's place, each from 1: the printed page, the line on that page, the column in its line.
    int cursorPage();
    int cursorLine();
    int cursorColumn() const;
    int pageCount();
    // False after an edit until the pages are counted again (which asking the page or line does): a caller
    // that follows every key may wait for a pause instead.
    bool pagesCurrent() const;
    // The cursor to the start of that printed page (from 1; kept within the document's pages).
    void goToPage(int page);

    // Pages from..to (from 1; 0 is the last) as one job with that title, at most RtfPrinter::maxPages of
    // them; the result is how many were left out. Throws std::runtime_error when the printer cannot start.
    int print(QPrinter& printer, int fromPage = 1, int toPage = 0, const QString& title = {});

    // The all-pages header is printed on page 1 too, or page 1 shows only its first-page header.
    void setHeaderOnEveryPage(bool everyPage);
    bool headerOnEveryPage() const;

    // A paragraph that begins a printed page by itself has this dashed line above it on the screen.
    static inline const QColor kPageBreakColour{0x80, 0x80, 0x80};

    // Tabs, spaces and paragraph ends shown as marks.
    void setShowHiddenCharacters(bool show);
    bool showsHiddenCharacters() const { return showHidden_; }

    // The scale the text is shown at, in per cent of one point a pixel, within kZoomMin..kZoomMax. The
    // text is laid out alike at every scale (a right tab never wraps) and only drawn larger or smaller;
    // saving and printing do not see it.
    static constexpr int kZoomMin = 50;
    static constexpr int kZoomMax = 200;
    void setZoom(int percent);
    int zoom() const { return zoom_; }
    double zoomFactor() const { return zoom_ / 100.0; }
    // The cursor scrolled into view at the current scale.
    void showCursor();

    // The selection is kept (copy and the formatting commands still act on it) but drawn as plain text.
    void setHideSelection(bool hide);
    bool hidesSelection() const { return hideSelection_; }

    // The current paragraph's tab stops and indents in points, tab stops from the margin as RTF counts
    // them; setting them acts on every paragraph of the selection, as one edit.
    QList<QTextOption::Tab> paragraphTabs() const;
    void setParagraphTabs(const QList<QTextOption::Tab>& tabs);
    void setParagraphIndents(double left, double firstLine, double right);

    // Header editing: this editor takes the other's all-pages header (a document without one gets one empty
    // paragraph in that face and size) and its page width, not modified, with the cursor at its start.
    void editHeaderOf(RtfEditor& document, const std::string& emptyFace, double emptyPointSize);
    // This editor's text becomes the other's all-pages header; the other is marked modified. The first-page
    // header and the footers stay as they are.
    void applyHeaderTo(RtfEditor& document) const;

    // The document's header, footer or page set-up was changed: pagination and layout width follow.
    void pageChanged();

signals:
    void zoomChanged(int percent);

protected:
    // At a scale other than 100 % the text is drawn scaled and the mouse's places are scaled back.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A copy puts the selection as RTF beside its plain text; a paste takes RTF first (tab stops and fonts
    // come along), else the plain text in the cursor's format.
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Tab in a table: the next cell (a new row after the last), or with back the previous one. False
    // outside a table.
    bool tabInTable(bool back);
    void attachBody();
    void applyPageWidth();
    void ensureLayout();
    void showTabsOnScreen();
    void paintPageBreaks();
    // The paragraphs firstBlock..lastBlock were made by splitting one: none begins a page of its own.
    void dropInheritedBreaks(int firstBlock, int lastBlock);
    void zoomScrollRanges();
    template <typename Handler>
    void zoomedMouse(QMouseEvent* event, Handler handler);
    QPointF zoomedPlace(QPointF at) const;

    std::unique_ptr<RtfDocument> doc_;
    std::unique_ptr<RtfPrinter> printer_;
    std::unique_ptr<QPrinter> layoutDevice_;
    std::unique_ptr<QImage> screenDevice_;
    bool laidOut_ = false;
    bool showHidden_ = false;
    bool hideSelection_ = false;
    int zoom_ = 100;
    bool zoomingRanges_ = false;
    QPalette shownHighlight_;
};

}  // namespace rtf
