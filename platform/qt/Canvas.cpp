/*
 * Painting goes through a QPainter that the canvas either owns or borrows, while pen, brush, font
 * and pen position live in the canvas and are handed to the painter for each operation. Operations
 * that change painter state wrap it in save and restore, so a borrowed painter comes back as it
 * was. Colours stay integers until toQColor, which sends system codes through resolveColor and the
 * application palette. Fonts take a similar path: a Windows face name goes through mappedFamily to
 * a family the machine has, and windowsFace goes back.
 */
#include "platform/qt/Canvas.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/rt/Cp1252.h"
#include "platform/qt/Tekst.h"

namespace vq {

namespace {


struct SystemColour {
    TColor code;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
// Searched from the top by resolveColor; a system code without a row here is painted in the
// palette's Window colour. Only GrayText reads the Disabled group.
const SystemColour systemColours[] = {
    {cl::ActiveCaption, QPalette::Active, QPalette::Highlight},
    {cl::Menu, QPalette::Active, QPalette::Window},
    {cl::Window, QPalette::Active, QPalette::Base},
    {cl::WindowText, QPalette::Active, QPalette::Text},
    {cl::Highlight, QPalette::Active, QPalette::Highlight},
    {cl::HighlightText, QPalette::Active, QPalette::HighlightedText},
    {cl::BtnFace, QPalette::Active, QPalette::Button},
    {cl::BtnShadow, QPalette::Active, QPalette::Mid},
    {cl::GrayText, QPalette::Disabled, QPalette::Text},
    {cl::BtnText, QPalette::Active, QPalette::ButtonText},
    {cl::BtnHighlight, QPalette::Active, QPalette::Light},
    {cl::InfoText, QPalette::Active, QPalette::ToolTipText},
    {cl::InfoBk, QPalette::Active, QPalette::ToolTipBase},
    {cl::HotLight, QPalette::Active, QPalette::Link},
};

}  // namespace

// Alpha is dropped. Red 255, green 128, blue 0 gives 0x0080FF.
TColor fromQColor(const QColor& c) {
    return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

TColor resolveColor(TColor c) {
    // A plain colour keeps its low 24 bits only, so 0x02FF0000 comes out as 0xFF0000.
    if (!(c & 0x80000000u)) return c & 0xFFFFFFu;
    // The palette is asked on every call, so a changed palette shows at the next paint without any
    // cache to clear.
    const QPalette pal = QApplication::palette();
    for (const auto& s : systemColours)
        if (s.code == c) return fromQColor(pal.color(s.group, s.role));
    return fromQColor(pal.color(QPalette::Active, QPalette::Window));
}

QColor toQColor(TColor c) {
    c = resolveColor(c);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

namespace {

// The values index both arrays of StandIns and match the order of the name lists in standIns, so
// all of these must be reordered together.
enum FaceKind { Sans, Serif, Fixed };

// The kind of a face the program names; any face not known here counts as a sans face.
FaceKind kindOf(std::string_view lowerFace) {
    // Whole names are compared, and they must already be in lower case, as mappedFamily passes
    // them.
    if (lowerFace == "courier new" || lowerFace == "courier") return Fixed;
    if (lowerFace == "times new roman" || lowerFace == "bookman old style") return Serif;
    return Sans;
}

// An empty entry in metric means that the face is not installed, and mappedFamily then falls back
// to kind.
struct StandIns {
    std::array<QString, 3> metric;  // of Arial, Times New Roman and Courier New: the Liberation faces, when there
    std::array<QString, 3> kind;    // of each kind: the text face the machine offers
};

// Looked up once: the faces do not change while the program runs. The face the machine offers for a kind is the
// one fontconfig chooses for the generic family, never a symbol or mathematics face that happens to come first.
// Without an application to ask, the names themselves (Qt then substitutes as it can).
const StandIns& standIns() {
    static const char* const liberation[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono"};
    static const char* const dejaVu[] = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"};
    static const StandIns without = [] {
        StandIns s;
        for (int k = 0; k < 3; ++k) {
            s.metric[k] = QString::fromLatin1(liberation[k]);
            s.kind[k] = QString::fromLatin1(dejaVu[k]);
        }
        return s;
    }();
    // Tested on each call and before found is initialised: a call made too early gets the fixed
    // names but does not keep the real lookup from happening once the application exists.
    if (!QGuiApplication::instance()) return without;
    static const StandIns found = [] {
        static const std::pair<const char*, QFont::StyleHint> generic[] = {
            {"sans-serif", QFont::SansSerif}, {"serif", QFont::Serif}, {"monospace", QFont::TypeWriter}};
        StandIns s;
        for (int k = 0; k < 3; ++k) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(liberation[k]))) s.metric[k] = QString::fromLatin1(liberation[k]);
            QFont f(QString::fromLatin1(generic[k].first));
            f.setStyleHint(generic[k].second);
            // QFontInfo tells which family was really matched, where the QFont itself would only
            // repeat the generic name asked for.
            s.kind[k] = QFontInfo(f).family();
        }
        return s;
    }();
    return found;
}

}  // namespace

QString mappedFamily(const std::string& face) {
    const std::string f = rt::lowerCase(face);
    const StandIns& s = standIns();
    const int metric = f == "arial" ? Sans : f == "times new roman" ? Serif : f == "courier new" ? Fixed : -1;
    if (metric >= 0 && !s.metric[static_cast<size_t>(metric)].isEmpty()) return s.metric[static_cast<size_t>(metric)];
    return s.kind[kindOf(f)];
}

std::string windowsFace(const QString& family) {
    for (const char* face : {"Arial", "Courier New", "Times New Roman"})
        if (mappedFamily(face).compare(family, Qt::CaseInsensitive) == 0) return face;
    return ansi(family);
}

// Call it after the application object is made: before that, mappedFamily returns the fixed names
// and those would be registered.
void installFontSubstitutions() {
    for (const char* face : {"Arial", "Courier New", "Times New Roman", "Tahoma", "Verdana", "MS Sans Serif",
                             "Microsoft Sans Serif", "Bookman Old Style"})
        QFont::insertSubstitution(QString::fromLatin1(face), mappedFamily(face));
}

QFont makeFont(const std::string& face, int pointSize, bool bold, bool italic, bool underline) {
    QFont f(mappedFamily(face));
    // Qt needs a size above zero, so zero and negative sizes become 8 points.
    f.setPointSize(pointSize > 0 ? pointSize : 8);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

// own_ is declared before p_ and therefore initialised first, which lets p_ point at the new
// painter.
Canvas::Canvas(QPaintDevice* device) : own_(std::make_unique<QPainter>(device)), p_(own_.get()) {
    font_ = QApplication::font();
}

// Only the font is taken over from the painter; pen, brush and text colour start from the canvas's
// own defaults.
Canvas::Canvas(QPainter& painter) : p_(&painter) { font_ = painter.font(); }

Canvas::~Canvas() {
    if (own_ && own_->isActive()) own_->end();
}

QPen Canvas::pen() const {
    if (penStyle_ == PenStyle::Clear) return Qt::NoPen;
    QPen pen(toQColor(penColor_));
    pen.setWidth(penWidth_);
    pen.setStyle(penStyle_ == PenStyle::Dash ? Qt::DashLine : penStyle_ == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    // Flat caps keep a wide line from reaching past its ends, and mitred joins keep rectangle
    // corners square.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush Canvas::brush() const {
    return brushStyle_ == BrushStyle::Clear ? QBrush(Qt::NoBrush) : QBrush(toQColor(brushColor_));
}

void Canvas::lineTo(int x, int y) {
    const QPoint from = pos_, to(x, y);
    // The position moves before the early return, so a clear pen still advances it for the next
    // line.
    pos_ = to;
    if (penStyle_ == PenStyle::Clear || from == to) return;
    // From (2,5) to (6,5) the last pixel is (5,5) and x 2 to 5 is filled; drawn back from (6,5) to
    // (2,5), it is x 3 to 6. The minimum and maximum put the corners in order, because QRect
    // includes both of its corner points.
    if (penWidth_ <= 1 && penStyle_ == PenStyle::Solid && (from.x() == to.x() || from.y() == to.y())) {
        // A horizontal or vertical line: the same pixels (the end point left out) as one rectangle.
        const QPoint last = from.x() == to.x() ? QPoint(to.x(), to.y() + (to.y() > from.y() ? -1 : 1))
                                               : QPoint(to.x() + (to.x() > from.x() ? -1 : 1), to.y());
        p_->fillRect(QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                           QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y()))),
                     toQColor(penColor_));
        return;
    }
    p_->save();
    p_->setRenderHint(QPainter::Antialiasing, false);
    if (penWidth_ <= 1 && penStyle_ == PenStyle::Solid) {
        // Every pixel of the line except the last, stepping as the display driver does.
        std::vector<QPoint> pts;
        // Bresenham's steps with dy held negative. From (0,0) to (3,1), err starts at 2 and the
        // pixels are (0,0), (1,0) and (2,1); the loop ends on reaching (3,1) without adding it.
        int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
        const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
        int err = dx + dy, cx = from.x(), cy = from.y();
        while (cx != to.x() || cy != to.y()) {
            pts.emplace_back(cx, cy);
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; cx += sx; }
            if (e2 <= dx) { err += dx; cy += sy; }
        }
        p_->setPen(QPen(toQColor(penColor_), 1));
        p_->drawPoints(pts.data(), int(pts.size()));
    } else {
        p_->setPen(pen());
        p_->drawLine(from, to);
    }
    p_->restore();
}

// Each segment starts on the point the one before left out, so with a thin solid pen joints are
// painted once and the final point stays unpainted. A single point only moves the pen position.
void Canvas::polyline(const std::vector<QPoint>& points) {
    if (points.empty()) return;
    moveTo(points[0].x(), points[0].y());
    for (size_t i = 1; i < points.size(); ++i) lineTo(points[i].x(), points[i].y());
}

void Canvas::fillRect(const Rect& r) {
    if (brushStyle_ == BrushStyle::Clear || r.width() <= 0 || r.height() <= 0) return;
    p_->fillRect(r.toQRect(), toQColor(brushColor_));
}

void Canvas::rectangle(const Rect& r) {
    // Filled first so that the outline lies on top; with a clear brush this call does nothing.
    fillRect(r);
    if (penStyle_ == PenStyle::Clear) return;
    p_->save();
    p_->setPen(pen());
    p_->setBrush(Qt::NoBrush);
    // Qt's outline covers one pixel more than the given size, hence the minus one: left 0 and
    // right 10 give a width of 9 and edges at x 0 and 9.
    p_->drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
    p_->restore();
}

void Canvas::roundRect(const Rect& r, int cornerWidth, int cornerHeight) {
    p_->save();
    p_->setRenderHint(QPainter::Antialiasing, false);
    p_->setPen(pen());
    p_->setBrush(brush());
    // The corner sizes are full diameters while Qt wants radii; dividing by 2.0 keeps the half of
    // an odd size, 5 giving 2.5.
    p_->drawRoundedRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1), cornerWidth / 2.0, cornerHeight / 2.0);
    p_->restore();
}

void Canvas::polygon(const std::vector<QPoint>& points) {
    if (points.empty()) return;
    p_->save();
    p_->setRenderHint(QPainter::Antialiasing, false);
    p_->setPen(pen());
    p_->setBrush(brush());
    // Qt joins the last point to the first, so the caller need not repeat it. The pen position is
    // neither used nor moved.
    p_->drawPolygon(points.data(), int(points.size()));
    p_->restore();
}

void Canvas::ellipse(const Rect& r) {
    p_->save();
    p_->setPen(pen());
    p_->setBrush(brush());
    p_->drawEllipse(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
    p_->restore();
}

// r shrinks by one pixel on each side per pass and is left as the inner area for the caller: {0,
// 0, 10, 10} with width 2 ends as {2, 2, 8, 8}. The top right and bottom left corner pixels take
// the bottomRight colour.
void Canvas::frame3D(Rect& r, TColor topLeft, TColor bottomRight, int width) {
    const QColor tl = toQColor(topLeft), br = toQColor(bottomRight);
    for (int i = 0; i < width; ++i) {
        const int right = r.right - 1, bottom = r.bottom - 1;
        p_->fillRect(QRect(r.left, r.top, right - r.left, 1), tl);
        p_->fillRect(QRect(r.left, r.top, 1, bottom - r.top), tl);
        p_->fillRect(QRect(r.left, bottom, right - r.left + 1, 1), br);
        p_->fillRect(QRect(right, r.top, 1, bottom - r.top), br);
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
}

void Canvas::gradient(const Rect& r, TColor from, TColor to, bool vertical) {
    const QColor a = toQColor(from), b = toQColor(to);
    const int n = vertical ? r.height() : r.width();
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 makes the last line exactly the end colour: 0 to 255 over 6 lines goes
        // 0, 51, 102 and so on to 255. A single line divides by 1 and gets the start colour.
        const int d = n > 1 ? n - 1 : 1;
        const QColor c(a.red() + (b.red() - a.red()) * i / d, a.green() + (b.green() - a.green()) * i / d,
                       a.blue() + (b.blue() - a.blue()) * i / d);
        if (vertical)
            p_->fillRect(QRect(r.left, r.top + i, r.width(), 1), c);
        else
            p_->fillRect(QRect(r.left + i, r.top, 1, r.height()), c);
    }
}

// Uses its own dotted pen in the window text colour, so the canvas's pen settings have no effect,
// and the inside is left unpainted.
void Canvas::drawFocusRect(const Rect& r) {
    p_->save();
    QPen pen(toQColor(cl::WindowText), 1, Qt::DotLine);
    p_->setPen(pen);
    p_->setBrush(Qt::NoBrush);
    p_->drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
    p_->restore();
}

void Canvas::textOut(int x, int y, const std::string& text) {
    const QString s = qs(text);
    // Measured for the painter's device, as in textWidth, so the filled background and the
    // reported width agree.
    const QFontMetrics fm(font_, p_->device());
    if (brushStyle_ == BrushStyle::Solid)
        p_->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), toQColor(brushColor_));
    p_->save();
    p_->setFont(font_);
    p_->setPen(toQColor(fontColor_));
    // Qt places text by its baseline, so the ascent is added to turn the top of the cell into
    // that.
    p_->drawText(QPoint(x, y + fm.ascent()), s);
    p_->restore();
}

void Canvas::textRect(const Rect& r, int x, int y, const std::string& text) {
    p_->save();
    // Intersecting keeps a clip that is already set. The background fill in textOut is clipped
    // too, but it still covers only the text's cell, not all of r.
    p_->setClipRect(r.toQRect(), Qt::IntersectClip);
    textOut(x, y, text);
    p_->restore();
}

int Canvas::textWidth(const std::string& text) const {
    return QFontMetrics(font_, p_->device()).horizontalAdvance(qs(text));
}

// The text is ignored: the height depends on the font alone, also for an empty string.
int Canvas::textHeight(const std::string&) const { return QFontMetrics(font_, p_->device()).height(); }

int Canvas::lineHeight() const {
    const QFontMetrics fm(font_, p_->device());
    // A negative leading counts as zero, so lines are never set closer than the cell height.
    return fm.height() + std::max(0, fm.leading());
}

void Canvas::draw(int x, int y, const QImage& image) { p_->drawImage(QPoint(x, y), image); }

// The image is stretched to fill r without keeping its proportions.
void Canvas::stretchDraw(const Rect& r, const QImage& image) {
    p_->save();
    p_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    p_->drawImage(r.toQRect(), image);
    p_->restore();
}

}  // namespace vq
