#pragma once
// A painter with the drawing conventions the program's own controls assume: a pen position, lines that
// leave out their end point, the brush as the text background unless it is clear, rectangles whose right
// and bottom edges are exclusive, raised 3D edges, line-by-line gradients and the focus rectangle.
// Colours stay Windows BGR integers (red in the low byte) and are converted only when painting.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vq {

// 0x00BBGGRR; values with the top bit set name a system colour (0x80000000 | index).
using TColor = std::uint32_t;
namespace cl {
constexpr TColor Black = 0x000000, White = 0xFFFFFF, Gray = 0x808080, Silver = 0xC0C0C0, Red = 0x0000FF,
                 Navy = 0x800000, Blue = 0xFF0000;
constexpr TColor ActiveCaption = 0x80000002, Menu = 0x80000004, Window = 0x80000005, WindowText = 0x80000008,
                 Highlight = 0x8000000D, HighlightText = 0x8000000E, BtnFace = 0x8000000F,
                 BtnShadow = 0x80000010, GrayText = 0x80000011, BtnText = 0x80000012, InfoText = 0x80000017,
                 InfoBk = 0x80000018, HotLight = 0x8000001A, BtnHighlight = 0x80000014;
}  // namespace cl

// System colours are resolved from the application's palette.
QColor toQColor(TColor c);
TColor fromQColor(const QColor& c);
TColor resolveColor(TColor c);

// The family that stands in for a Windows face: the metric-compatible Liberation faces for Arial, Courier
// New and Times New Roman where the machine has them; else, and for every other face, the text face the
// machine offers of the same kind (sans, serif or fixed; on Debian DejaVu Sans, Serif or Sans Mono).
QString mappedFamily(const std::string& face);
// The Windows face that a family stands in for ("Liberation Sans": "Arial"), else the family itself; in
// Windows-1252.
std::string windowsFace(const QString& family);
// Lets every font of the application that names a Windows face use its stand-in.
void installFontSubstitutions();
// A font from a Windows face (Windows-1252) and a size in points.
QFont makeFont(const std::string& face, int pointSize, bool bold = false, bool italic = false,
               bool underline = false);

// Left, top inclusive; right, bottom exclusive.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
    static Rect fromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
};

enum class PenStyle { Solid, Dash, Dot, Clear };
enum class BrushStyle { Solid, Clear };

class Canvas {
public:
    // Paints on the device with a painter of its own, ended when the canvas is destroyed.
    explicit Canvas(QPaintDevice* device);
    // Paints through a painter the caller owns (a paint event's).
    explicit Canvas(QPainter& painter);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QPainter& painter() { return *p_; }

    void setPenColor(TColor c) { penColor_ = c; }
    TColor penColor() const { return penColor_; }
    void setPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
    void setPenStyle(PenStyle s) { penStyle_ = s; }
    void setBrushColor(TColor c) { brushColor_ = c; brushStyle_ = BrushStyle::Solid; }
    TColor brushColor() const { return brushColor_; }
    void setBrushStyle(BrushStyle s) { brushStyle_ = s; }
    BrushStyle brushStyle() const { return brushStyle_; }
    void setFont(const QFont& f) { font_ = f; }
    const QFont& font() const { return font_; }
    void setFontColor(TColor c) { fontColor_ = c; }
    TColor fontColor() const { return fontColor_; }

    // ---- lines: the pen position moves to the end; the end point itself is not drawn.
    void moveTo(int x, int y) { pos_ = {x, y}; }
    void lineTo(int x, int y);
    QPoint penPos() const { return pos_; }
    void polyline(const std::vector<QPoint>& points);

    // ---- shapes: outlined with the pen, filled with the brush unless it is clear.
    void fillRect(const Rect& r);
    void rectangle(const Rect& r);
    void roundRect(const Rect& r, int cornerWidth, int cornerHeight);
    void polygon(const std::vector<QPoint>& points);
    void ellipse(const Rect& r);
    // A raised (or sunken) edge: top and left in one colour, bottom and right in the other.
    void frame3D(Rect& r, TColor topLeft, TColor bottomRight, int width);
    // One line at a time from one colour to the other, top to bottom or left to right.
    void gradient(const Rect& r, TColor from, TColor to, bool vertical);
    // The dotted rectangle of a focused control.
    void drawFocusRect(const Rect& r);

    // ---- text (Windows-1252), top-left at (x, y); the brush fills the text's cell unless clear.
    void textOut(int x, int y, const std::string& text);
    // The same, clipped to r.
    void textRect(const Rect& r, int x, int y, const std::string& text);
    int textWidth(const std::string& text) const;
    // The character cell's height (ascent + descent).
    int textHeight(const std::string& text) const;
    // Height plus the font's external leading: the distance between lines.
    int lineHeight() const;

    // ---- images
    void draw(int x, int y, const QImage& image);
    void stretchDraw(const Rect& r, const QImage& image);

private:
    QPen pen() const;
    QBrush brush() const;
    std::unique_ptr<QPainter> own_;
    QPainter* p_;
    TColor penColor_ = cl::Black, brushColor_ = cl::White, fontColor_ = cl::WindowText;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QFont font_;
    QPoint pos_;
};

}  // namespace vq
