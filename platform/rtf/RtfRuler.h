#pragma once
// The ruler above an RtfEditor, in centimetres from the text's left edge: the current paragraph's tab
// stops and indents, which the mouse edits. A click on the ruler adds a tab stop of the kind the selector
// at the left shows; a stop dragged along moves, dragged off the ruler it goes. The indents' marks (first
// line above, left and right below) move by dragging. Positions snap to whole millimetres.
#include <QPointer>
#include <QTextOption>
#include <QWidget>

namespace rtf {

class RtfEditor;

class RtfRuler : public QWidget {
    Q_OBJECT
public:
    explicit RtfRuler(QWidget* parent = nullptr);

    void setEditor(RtfEditor* editor);
    RtfEditor* editor() const;
    // The kind of tab stop a click adds: left, right, centre or decimal; the selector steps through them.
    void setTabType(QTextOption::TabType type) { tabType_ = type; update(); }
    QTextOption::TabType tabType() const { return tabType_; }
    // The ruler's x of a position in points from the text's left edge, and back (snapped).
    int xOfPoints(double points) const;
    double pointsOfX(int x) const;
    // The selector's width at the left.
    static constexpr int kSelectorWidth = 16;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Drag { None, Tab, FirstLine, Left, Right };
    double textWidth() const;

    QPointer<RtfEditor> editor_;
    QTextOption::TabType tabType_ = QTextOption::LeftTab;
    Drag drag_ = Drag::None;
    int dragTab_ = -1;
};

}  // namespace rtf
