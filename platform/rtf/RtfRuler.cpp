/*
 * Draws a paragraph's indents and tab stops over an editor's text and turns mouse drags on them
 * into format changes. Nothing of the paragraph is stored here: painting and mouse handling both
 * read the cursor's block format and tab list from the editor, and changes go back through its
 * setters. xOfPoints and pointsOfX convert between widget pixels and points, so drawing and hit
 * testing agree at any zoom or scroll. A press picks what is dragged and keeps it in drag_ and
 * dragTab_; the release applies it. With no editor set the ruler stays blank and ignores the
 * mouse.
 */
#include "platform/rtf/RtfRuler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <cmath>

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfEditor.h"

namespace rtf {

namespace {

constexpr double kRulerPointsPerCm = 72.0 / 2.54;
constexpr double kRulerPointsPerMm = kRulerPointsPerCm / 10;
// How near (pixels) the mouse must come to a mark to take it.
constexpr int kRulerGrip = 4;
// Dragged further than this above or below the ruler, a tab stop goes.
constexpr int kRulerOff = 10;

}  // namespace

RtfRuler::RtfRuler(QWidget* parent) : QWidget(parent) { setMouseTracking(false); }

QSize RtfRuler::sizeHint() const { return {400, 22}; }

// Out of line: the guarded pointer needs the editor's whole class, which the header only names.
RtfEditor* RtfRuler::editor() const { return editor_; }

void RtfRuler::setEditor(RtfEditor* editor) {
    if (editor_) disconnect(editor_, nullptr, this, nullptr);
    editor_ = editor;
    if (editor_) {
        connect(editor_, &QTextEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
        connect(editor_->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
        connect(editor_, &RtfEditor::zoomChanged, this, qOverload<>(&QWidget::update));
    }
    update();
}

// Must stay the one place that maps points to pixels, as the marks are drawn and hit through it.
// At zoom 1.5 with a document margin of 4, a position of 72 points lies (4 + 72) * 1.5 = 114
// pixels right of the origin.
int RtfRuler::xOfPoints(double points) const {
    if (!editor_) return 0;
    // The editor lays out one unit a point, shown one pixel a unit at 100 %.
    const double scale = editor_->zoomFactor();
    // Both widgets are mapped to their window, as neither need be the other's parent; the scroll
    // value then moves the marks along with the text.
    const int origin = editor_->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x() -
                       editor_->horizontalScrollBar()->value();
    return origin + qRound((editor_->document()->documentMargin() + points) * scale);
}

// Measured from xOfPoints(0), so margin, scroll and origin cancel out. At 100 %, 100 pixels is
// 35.28 mm, which snaps to 35 mm or 99.2 points.
double RtfRuler::pointsOfX(int x) const {
    if (!editor_) return 0;
    const double points = (x - xOfPoints(0)) / editor_->zoomFactor();
    return std::round(points / kRulerPointsPerMm) * kRulerPointsPerMm;
}

double RtfRuler::textWidth() const {
    if (!editor_) return 0;
    const PageSetup& p = editor_->rtfDocument().page;
    // Landscape swaps the sides only when the paper is still stored upright, so a width already
    // the longer one is not swapped back.
    const int paper = p.landscape && p.paperWidth < p.paperHeight ? p.paperHeight : p.paperWidth;
    // Page sizes are in twips, 20 to a point: paper of 11906 with margins of 1440 each leaves 9026
    // twips, or 451.3 points.
    return (paper - p.marginLeft - p.marginRight) / 20.0;
}

void RtfRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!editor_) return;
    const int h = height();
    painter.fillRect(QRect(xOfPoints(0), 2, xOfPoints(textWidth()) - xOfPoints(0), h - 4), palette().base());
    painter.setPen(palette().text().color());
    QFont f = font();
    f.setPixelSize(8);
    painter.setFont(f);
    for (int mm = 0; mm * kRulerPointsPerMm <= textWidth(); ++mm) {
        const int x = xOfPoints(mm * kRulerPointsPerMm);
        if (mm % 10 == 0) {
            if (mm) painter.drawText(QRect(x - 10, 2, 20, h - 4), Qt::AlignCenter, QString::number(mm / 10));
        } else {
            painter.drawLine(x, h / 2 - (mm % 5 == 0 ? 3 : 1), x, h / 2 + (mm % 5 == 0 ? 3 : 1));
        }
    }
    const QTextBlockFormat b = editor_->textCursor().blockFormat();
    auto mark = [&](double points, bool top) {
        const int x = xOfPoints(points);
        const QPolygon p = top ? QPolygon({QPoint(x - 4, 0), QPoint(x + 4, 0), QPoint(x, 5)})
                               : QPolygon({QPoint(x - 4, h - 1), QPoint(x + 4, h - 1), QPoint(x, h - 6)});
        painter.setBrush(palette().button());
        painter.drawPolygon(p);
    };
    // The text indent counts from the left margin, so the first line's mark sits at their sum.
    mark(b.leftMargin() + b.textIndent(), true);
    mark(b.leftMargin(), false);
    mark(textWidth() - b.rightMargin(), false);
    auto tabMark = [&](int x, QTextOption::TabType type) {
        const int y = h - 4;
        painter.drawLine(x, y - 6, x, y);
        if (type == QTextOption::LeftTab) painter.drawLine(x, y, x + 5, y);
        else if (type == QTextOption::RightTab) painter.drawLine(x - 5, y, x, y);
        else painter.drawLine(x - 4, y, x + 4, y);
        if (type == QTextOption::DelimiterTab) painter.drawPoint(x + 2, y - 3);
    };
    for (const QTextOption::Tab& t : editor_->paragraphTabs()) tabMark(xOfPoints(t.position), t.type);
    // The selector of the kind a click adds.
    painter.fillRect(QRect(0, 0, kSelectorWidth, h), palette().button());
    tabMark(kSelectorWidth / 2, tabType_);
}

void RtfRuler::mousePressEvent(QMouseEvent* event) {
    // A press that takes no mark, a click that adds a stop among them, leaves None here, so the
    // release after it changes nothing.
    drag_ = Drag::None;
    if (!editor_ || editor_->isReadOnly() || event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    // Tested before the marks, so one scrolled under the selector cannot be taken.
    if (at.x() < kSelectorWidth) {
        constexpr QTextOption::TabType kinds[] = {QTextOption::LeftTab, QTextOption::RightTab, QTextOption::CenterTab,
                                                  QTextOption::DelimiterTab};
        // The search has no bound of its own: it ends because the array holds each value of
        // QTextOption::TabType. A new kind would have to be added here and to the 4 below.
        int i = 0;
        while (kinds[i] != tabType_) ++i;
        setTabType(kinds[(i + 1) % 4]);
        return;
    }
    const QTextBlockFormat b = editor_->textCursor().blockFormat();
    auto near = [&](double points) { return std::abs(at.x() - xOfPoints(points)) <= kRulerGrip; };
    // The first line's mark and the left mark often share an x; the half of the ruler that was
    // pressed tells them apart.
    const bool top = at.y() < height() / 2;
    if (top && near(b.leftMargin() + b.textIndent())) drag_ = Drag::FirstLine;
    else if (!top && near(b.leftMargin())) drag_ = Drag::Left;
    else if (!top && near(textWidth() - b.rightMargin())) drag_ = Drag::Right;
    if (drag_ != Drag::None) return;
    const QList<QTextOption::Tab> tabs = editor_->paragraphTabs();
    for (int i = 0; i < tabs.size(); ++i)
        if (near(tabs[i].position)) {
            drag_ = Drag::Tab;
            dragTab_ = i;
            return;
        }
    const double points = pointsOfX(at.x());
    // Tested after snapping, so a click less than half a millimetre into the text counts as 0 and
    // adds nothing.
    if (points <= 0 || points >= textWidth()) return;
    QList<QTextOption::Tab> added = tabs;
    added.append(QTextOption::Tab(points, tabType_, tabType_ == QTextOption::DelimiterTab ? QChar(',') : QChar()));
    editor_->setParagraphTabs(added);
    update();
}

void RtfRuler::mouseMoveEvent(QMouseEvent* event) {
    // The marks follow on release; the move itself only shows where.
    if (drag_ != Drag::None) update();
    QWidget::mouseMoveEvent(event);
}

void RtfRuler::mouseReleaseEvent(QMouseEvent* event) {
    const Drag drag = std::exchange(drag_, Drag::None);
    if (!editor_ || drag == Drag::None) return;
    const QPoint at = event->position().toPoint();
    // Clamped to the text, so neither the left nor the right margin set below can come out
    // negative.
    const double points = std::clamp(pointsOfX(at.x()), 0.0, textWidth());
    QTextBlockFormat b = editor_->textCursor().blockFormat();
    switch (drag) {
    case Drag::Tab: {
        QList<QTextOption::Tab> tabs = editor_->paragraphTabs();
        // The index dates from the press, and the paragraph's list may have become shorter since
        // then.
        if (dragTab_ < 0 || dragTab_ >= tabs.size()) return;
        if (at.y() < -kRulerOff || at.y() > height() + kRulerOff) tabs.removeAt(dragTab_);
        else tabs[dragTab_].position = points;
        editor_->setParagraphTabs(tabs);
        break;
    }
    // Stored relative to the left margin: with that at 36, a drop at 18 gives an indent of -18, a
    // hanging first line.
    case Drag::FirstLine: editor_->setParagraphIndents(b.leftMargin(), points - b.leftMargin(), b.rightMargin()); break;
    case Drag::Left:
        // The first line keeps its place.
        editor_->setParagraphIndents(points, b.leftMargin() + b.textIndent() - points, b.rightMargin());
        break;
    // The right margin counts from the far edge: with a text width of 450, a drop at 400 gives 50.
    case Drag::Right: editor_->setParagraphIndents(b.leftMargin(), b.textIndent(), textWidth() - points); break;
    case Drag::None: break;
    }
    update();
}

}  // namespace rtf
