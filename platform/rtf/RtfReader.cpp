#include "platform/rtf/RtfReader.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QImage>
#include <QImageReader>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>
#include <QTextList>
#include <QTextTable>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/qt/Canvas.h"
#include "platform/rt/Cp1252.h"
#include "platform/rtf/RtfDocument.h"

namespace rtf {

namespace {

// Where the text of a group goes.
enum class RtfDest {
    Body, Header, FirstHeader, Footer, FirstFooter, FontTable, ColorTable, FieldInstruction, ListTable, ListOverrides,
    LevelText, OldList, Skip
};

// A list level of the list table, and the old paragraph numbering (\pn) in the same terms.
struct RtfListLevel {
    int nfc = 23;  // 0 decimal, 1 upper roman, 2 lower roman, 3 upper letter, 4 lower letter, 23 bullet
    QString text;  // \leveltext: its length, then text with the level numbers as characters 0-8
};
// The level kind of a level without number or bullet (an outline level of headings, say): its
// paragraphs are no list items.
constexpr int kRtfNoMarker = 255;
struct RtfListDef {
    int id = 0;
    std::vector<RtfListLevel> levels;
};

// Block properties that carry a paragraph's list from the reader's state to its block, and no further.
constexpr int kRtfListKey = QTextFormat::UserProperty + 0x5290;
constexpr int kRtfListLevel = kRtfListKey + 1;

struct RtfCharState {
    int font = -1;  // -1: the document's default face
    int size = 0;   // half points; 0: the default size
    bool bold = false, italic = false, underline = false, strike = false, doubleStrike = false;
    bool hidden = false;  // \v
    int capitals = 0;     // 1 \caps, 2 \scaps
    int vertical = 0;  // 1 superscript, 2 subscript
    int foreground = 0, background = 0;
    int field = -1;  // index of the field whose result this is
    bool operator==(const RtfCharState&) const = default;
};

struct RtfParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int background = 0;  // \cbpat
    bool inTable = false;
    bool pageBreakBefore = false;  // \pagebb
    int list = 0;     // \ls; an old-style list: below 0
    int level = 0;
    std::string words;   // paragraph words kept as they stand
    int left = 0, right = 0, first = 0, before = 0, after = 0, line = 0;
    bool lineMultiple = false;
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType nextTab = QTextOption::LeftTab;
};

struct RtfGroupState {
    size_t start = 0;  // where its "{" stands
    RtfCharState c;
    RtfParaState p;
    int uc = 1;
    RtfDest dest = RtfDest::Body;
    bool star = false;  // the group began with \*
};

struct RtfField {
    QString instruction;
    bool resultShown = false;
    size_t start = 0;
    int parent = -1;  // the field whose instruction or result holds this one
    const void* sink = nullptr;
    int paragraphs = 0;  // of that destination when the field began
};

// What a kept group shows.
enum class RtfKeep { None, Invisible, Picture, ShapePicture, PictureFallback, Shape, Object };

// The groups office word processors write before the text: left out, and named in the document's list.
constexpr std::string_view kRtfDroppedGroups[] = {
    "info", "stylesheet", "generator", "rsidtbl", "latentstyles", "xmlnstbl", "themedata", "colorschememapping",
    "datastore", "filetbl", "revtbl", "pgdsctbl", "defchp", "defpap", "mmathPr", "userprops", "docvar",
    "wgrffmtfilter", "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "pnseclvl", "fchars", "lchars", "protusertbl",
    "listpicture", "operator", "company", "title", "author", "pgptbl",
    "nesttableprops"};

// Paragraph words kept on the paragraph as they stand; the borders' own words join them below.
constexpr std::string_view kRtfKeptParagraphWords[] = {
    "keepn", "keep", "widctlpar", "nowidctlpar", "hyphpar", "noline", "outlinelevel", "shading", "cfpat",
    "contextualspace", "bghoriz", "bgvert", "bgfdiag", "bgbdiag", "bgcross", "bgdcross", "bgdkhoriz", "bgdkvert",
    "bgdkfdiag", "bgdkbdiag", "bgdkcross", "bgdkdcross"};

// A list of control words as a set: every control word of a document is looked up in several lists, and
// a set answers without walking the list.
using RtfWordSet = std::unordered_set<std::string_view>;
template <size_t N>
RtfWordSet wordSet(const std::string_view (&list)[N]) {
    return RtfWordSet(std::begin(list), std::end(list));
}

// A kept group as the writer writes it: 8-bit bytes as \'hh, \bin data as hexadecimal, an open end
// closed. It means what it meant.
std::string keptRtf(std::string_view raw) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(raw.size() + 16);
    int depth = 0;
    size_t i = 0;
    auto byte = [&](unsigned char c) {
        if (c >= 0x80) {
            out += "\\'";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    };
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '{') {
            ++depth;
            out += c;
            ++i;
        } else if (c == '}') {
            if (depth > 0) --depth, out += c;
            ++i;
        } else if (c == '\\') {
            if (i + 1 >= raw.size()) break;  // a lone "\" at the end
            const char n = raw[i + 1];
            if (!rt::isLetter(n)) {
                out += c;
                byte(static_cast<unsigned char>(n));
                i += 2;
                continue;
            }
            size_t j = i + 1;
            while (j < raw.size() && rt::isLetter(raw[j])) ++j;
            const std::string_view word = raw.substr(i + 1, j - i - 1);
            size_t k = j;
            if (k < raw.size() && raw[k] == '-') ++k;
            int64_t count = 0;
            while (k < raw.size() && rt::isDigit(raw[k])) {
                if (count < INT32_MAX) count = count * 10 + (raw[k] - '0');
                ++k;
            }
            if (word == "bin" && k > j && raw[j] != '-') {
                // Binary data as the hexadecimal it stands for, never beyond the data.
                if (k < raw.size() && raw[k] == ' ') ++k;
                const size_t n = std::min<size_t>(static_cast<size_t>(count), raw.size() - k);
                out += ' ';
                for (size_t b = 0; b < n; ++b) {
                    const auto v = static_cast<unsigned char>(raw[k + b]);
                    out += hex[v >> 4];
                    out += hex[v & 15];
                }
                i = k + n;
                continue;
            }
            out.append(raw.substr(i, k - i));
            i = k;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            byte(static_cast<unsigned char>(c));
            ++i;
        } else {
            // Plain text and picture data in one piece.
            size_t j = i + 1;
            while (j < raw.size() && raw[j] != '{' && raw[j] != '}' && raw[j] != '\\' &&
                   static_cast<unsigned char>(raw[j]) < 0x80)
                ++j;
            out.append(raw.substr(i, j - i));
            i = j;
        }
    }
    out.append(static_cast<size_t>(depth), '}');
    return out;
}

// A \pict group: its kind, sizes and data.
struct RtfPicture {
    std::string kind;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    QByteArray data;
};

RtfPicture parseRtfPicture(std::string_view g) {
    RtfPicture p;
    int depth = 0;
    int nibble = -1;
    bool decode = false;  // only what shows is decoded
    for (size_t i = 0; i < g.size(); ++i) {
        const char c = g[i];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth <= 0) break;
        } else if (c == '\\') {
            if (i + 1 >= g.size()) break;
            if (!rt::isLetter(g[i + 1])) {
                ++i;
                continue;
            }
            size_t j = i + 1;
            while (j < g.size() && rt::isLetter(g[j])) ++j;
            const std::string_view word = g.substr(i + 1, j - i - 1);
            bool negative = false;
            if (j < g.size() && g[j] == '-') negative = true, ++j;
            int64_t v = 0;
            while (j < g.size() && rt::isDigit(g[j])) {
                if (v < INT32_MAX) v = v * 10 + (g[j] - '0');
                ++j;
            }
            if (j < g.size() && g[j] == ' ') ++j;
            const int value = static_cast<int>(std::min<int64_t>(v, INT32_MAX)) * (negative ? -1 : 1);
            i = j - 1;
            if (depth != 1) continue;
            if (word == "pngblip" || word == "jpegblip" || word == "emfblip" || word == "wmetafile" ||
                word == "macpict" || word == "dibitmap" || word == "wbitmap" || word == "pmmetafile")
                p.kind = std::string(word), decode = word == "pngblip" || word == "jpegblip";
            else if (word == "picw") p.picw = value;
            else if (word == "pich") p.pich = value;
            else if (word == "picwgoal") p.goalw = value;
            else if (word == "pichgoal") p.goalh = value;
            else if (word == "picscalex") p.scalex = value;
            else if (word == "picscaley") p.scaley = value;
        } else if (depth == 1 && decode && rt::isHexDigit(c)) {
            const int h = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            if (nibble < 0) {
                nibble = h;
            } else {
                p.data.append(static_cast<char>(nibble * 16 + h));
                nibble = -1;
            }
        }
    }
    return p;
}

// The size a JPEG's decoder gives before it scales to the size asked: it decodes at a half, a quarter or
// an eighth of the size straight away where the picture is at least that much larger (a decoder may take
// a finer step in between, which is never larger).
QSize jpegDecodedSize(QSize size, QSize shown) {
    const double f = std::min(static_cast<double>(size.width()) / shown.width(), static_cast<double>(size.height()) / shown.height());
    const int d = f >= 8 ? 8 : f >= 4 ? 4 : f >= 2 ? 2 : 1;
    return QSize((size.width() + d - 1) / d, (size.height() + d - 1) / d);
}

// What a JPEG's decoder may hold besides the picture it gives, whatever size it decodes at: every
// coefficient of the whole picture, two bytes each, in blocks of 8 x 8 per component at its sampling (a
// progressive JPEG, or one whose components come in scans of their own, holds them all until its last
// scan). Read from the frame header; without one found, four components at the full size.
qint64 jpegCoefficientBytes(const QByteArray& data, QSize size) {
    const auto blocks = [](qint64 samples, int factor) { return ((samples + 7) / 8 + factor - 1) / factor * factor; };
    const qint64 worst = 4 * blocks(size.width(), 1) * blocks(size.height(), 1) * 128;
    const auto* b = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype n = data.size();
    for (qsizetype at = 2; at + 4 <= n;) {
        if (b[at] != 0xFF) return worst;
        const unsigned marker = b[at + 1];
        if (marker == 0xFF) {  // a fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
            at += 2;
            continue;
        }
        const int length = b[at + 2] << 8 | b[at + 3];
        // Not a frame header (start of frame 0 to 15, but for the tables C4, C8 and CC): passed over.
        if (marker < 0xC0 || marker > 0xCF || marker == 0xC4 || marker == 0xC8 || marker == 0xCC) {
            if (length < 2) return worst;
            at += 2 + length;
            continue;
        }
        // Precision, height, width, the number of components; then per component its id, its horizontal
        // and vertical sampling (a nibble each) and its table.
        const int components = at + 10 <= n ? b[at + 9] : 0;
        if (components < 1 || components > 4 || at + 10 + 3 * components > n) return worst;
        int hMax = 1, vMax = 1;
        std::array<std::pair<int, int>, 4> sampling{};
        for (int c = 0; c < components; ++c) {
            const int h = b[at + 11 + 3 * c] >> 4, v = b[at + 11 + 3 * c] & 15;
            if (h < 1 || h > 4 || v < 1 || v > 4) return worst;
            sampling[static_cast<size_t>(c)] = {h, v};
            hMax = std::max(hMax, h), vMax = std::max(vMax, v);
        }
        qint64 bytes = 0;
        for (int c = 0; c < components; ++c) {
            const auto [h, v] = sampling[static_cast<size_t>(c)];
            bytes += blocks((qint64(size.width()) * h + hMax - 1) / hMax, h) *
                     blocks((qint64(size.height()) * v + vMax - 1) / vMax, v) * 128;
        }
        return bytes;
    }
    return worst;
}

// The first "{\pict" group after "from" in a kept group; empty when there is none.
std::string_view findRtfPicture(std::string_view g, size_t from = 0) {
    const size_t at = g.find("{\\pict", from);
    if (at == std::string_view::npos) return {};
    int depth = 0;
    for (size_t i = at; i < g.size(); ++i) {
        if (g[i] == '\\') ++i;
        else if (g[i] == '{') ++depth;
        else if (g[i] == '}' && --depth == 0) return g.substr(at, i + 1 - at);
    }
    return g.substr(at);
}

// A table row's cells as the row definition gives them.
struct RtfCellDef {
    int right = 0;
    std::array<int, 4> border{};  // top, left, bottom, right in twips; -1: given without a width
    int mergeH = 0, mergeV = 0;  // 1 first of the merge, 2 merged into the one before (left or above)
    int background = 0;
};
struct RtfRowDef {
    int gap = 0, left = 0;
    std::vector<RtfCellDef> cells;
    RtfCellDef pending;
    int side = 0;
};
// Tables are as wide as this; more cells join the last.
constexpr int kRtfMaxColumns = 63;

struct RtfRun {
    QString text;
    QTextCharFormat format;
    int field = -1;
};

// One destination's paragraphs on their way into a text document.
struct RtfSink {
    QTextDocument* doc = nullptr;
    std::unique_ptr<QTextCursor> cursor;
    bool first = true;
    bool pageBreak = false;
    bool used = false;
    using Run = RtfRun;
    QList<Run> runs;
    // The cells of the table row being read, each its paragraphs.
    using Cells = std::vector<std::vector<std::pair<QTextBlockFormat, QList<Run>>>>;
    Cells cells;
    // The rows read of the table being read, with their definitions: the table is made in one go when it
    // ends, since a text table grows a row at a time in time that grows with its size.
    struct Row {
        RtfRowDef def;
        Cells cells;
    };
    std::vector<Row> rows;
    bool rowsPageBreak = false;  // a page break went before the table's first row
    // The table just made: the paragraph after it goes into the block that follows it.
    QTextTable* table = nullptr;
    // The list of each RTF list and level, so that numbering goes on over other paragraphs.
    std::map<std::pair<int, int>, QTextList*> lists;
    QString text;
    RtfCharState textState;
    int paragraphs = 0;
};

double twipsToPoints(int twips) { return twips / 20.0; }

// A bound as the user reads it: "meer dan 10.000 alinea's".
std::string rtfBound(std::string_view before, long long n, std::string_view after) {
    std::string count = std::to_string(n);
    for (int i = static_cast<int>(count.size()) - 3; i > 0; i -= 3) count.insert(static_cast<size_t>(i), ".");
    return std::string(before) + count + std::string(after);
}

// Where a line may break between words.
bool rtfWordBreak(char32_t u) { return u == ' ' || u == '\t' || u == 0x2028 || u == 0x2002 || u == 0x2003 || u == 0x200B; }

// How tall text documents are laid out, in points, measured a paragraph at a time: Qt's text layout of a
// whole document stops for good once it passes 2^23 device pixels, and lays out a paragraph in one go. A
// paragraph's lines are broken as Qt breaks them, on a device of 72 dpi (a pixel a point), and counted
// at their full height with the larger of the spacing after one paragraph and before the next; a picture
// counts as a line of its own height; a table row is as tall as its tallest cell, each column as wide as
// its width or an equal share of what the fixed ones leave. That is never less than the layout takes.
class RtfHeight {
public:
    // The width and the default tab stops' distance in points.
    RtfHeight(QTextDocument& d, double width, double tab)
        : d_(d), width_(width), tab_(tab), device_(1, 1, QImage::Format_RGB32) {
        device_.setDotsPerMeterX(qRound(72.0 / 0.0254));
        device_.setDotsPerMeterY(qRound(72.0 / 0.0254));
    }

    // At most the height of the paragraphs of from..to (0..-1: the whole document), laid out or not.
    double bound(int from, int to) {
        if (from <= 0 && to < 0) return walk(false, std::numeric_limits<double>::max());
        double y = 0;
        // A paragraph of a table cell at its narrowest: a character a line.
        for (QTextBlock b = d_.findBlock(std::max(0, from)); b.isValid() && (to < 0 || b.position() <= to); b = b.next())
            y += bound(b, QTextCursor(b).currentTable() ? 1.0 : width_);
        return y;
    }

    // Cuts the document where it passes that height; true when it did. The cut is no edit to undo.
    bool cut(double limit) {
        // Most documents are far from it by a bound that breaks no lines: not laid out.
        if (walk(false, limit) <= limit) return false;
        const bool undo = d_.isUndoRedoEnabled();
        d_.setUndoRedoEnabled(false);
        const bool cut = walk(true, limit) > limit;
        d_.setUndoRedoEnabled(undo);
        return cut;
    }

private:
    // The height from the top, laid out (exact) or bounded; laid out, what passes the limit is cut and the
    // height returned is more than the limit.
    double walk(bool exact, double limit) {
        double y = 0, bottom = 0;
        for (QTextFrame::iterator it = d_.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
                bottom = 0;
                if (!table(*t, exact, y, limit)) return y;
            } else if (it.currentBlock().isValid()) {
                // The space between two paragraphs is the larger of the one's after and the other's before.
                const QTextBlockFormat bf = it.currentBlock().blockFormat();
                y -= std::min(bottom, bf.topMargin());
                bottom = bf.bottomMargin();
                if (!exact) {
                    y += bound(it.currentBlock(), width_);
                    continue;
                }
                int at = -1;
                const QTextBlock b = it.currentBlock();
                y += block(b, width_, y, limit, &at);
                if (at >= 0) {
                    // A paragraph that goes whole goes with its start, unless a table stands before it.
                    const QTextBlock before = b.previous();
                    if (at == b.position() && before.isValid() && !QTextCursor(before).currentTable()) --at;
                    removeFrom(at);
                    return y;
                }
            }
        }
        return y;
    }

    using Advances = std::array<float, 256>;

    struct Metrics {
        QFontMetricsF font;
        double height = 0, widest = 0;
        const Advances* latin = nullptr;  // the advances of the font's first 256 characters, when known
    };

    // The height of a line and the widest glyph of a run's font, by the run's format, and the advances of
    // its Latin characters, by its font (of the first few hundred fonts: a crafted document may have many).
    const Metrics& metrics(int formatIndex, const QTextCharFormat& f) {
        auto at = metrics_.find(formatIndex);
        if (at != metrics_.end()) return at->second;
        const QFont font = f.font().resolve(d_.defaultFont());
        const QFontMetricsF m(font, &device_);
        Metrics metrics{m, std::ceil(m.height() + std::max(0.0, m.leading())) + 1, m.maxWidth()};
        const QString key = font.key();
        auto advances = advances_.find(key);
        if (advances == advances_.end() && advances_.size() < 256) {
            auto table = std::make_unique<Advances>();
            for (int c = 0; c < 256; ++c) (*table)[static_cast<size_t>(c)] = static_cast<float>(m.horizontalAdvance(QChar(c)));
            advances = advances_.emplace(key, std::move(table)).first;
        }
        if (advances != advances_.end()) metrics.latin = advances->second.get();
        return metrics_.emplace(formatIndex, std::move(metrics)).first->second;
    }

    // A line's height by the paragraph's line spacing, never less than its own.
    static double lineHeight(const QTextBlockFormat& bf, double own) {
        return std::max(own, bf.lineHeight(own, 1.0));
    }

    double available(const QTextBlock& b, const QTextBlockFormat& bf, double width) const {
        double levels = bf.indent();
        if (const QTextList* list = b.textList()) levels += list->format().indent();
        return width - bf.leftMargin() - bf.rightMargin() - levels * d_.indentWidth() * 72.0 / 96.0;
    }

    // The paragraph's height bounded without breaking its lines. A line that is not the last before a
    // break holds more than the width less the next word and a space, when every word fits a line; and
    // with the next more than the width less a glyph in any case (a word wider than a line is broken
    // anywhere). So the lines are at most the breaks and the text's width over the width less the
    // longest word and a glyph, or twice that over the width less a glyph. A Latin character counts at its own advance, another at the widest of
    // its font, a tab as the largest step from one tab stop to the next, a character its font lacks
    // (whose glyph comes from another font) as a line's width.
    double bound(const QTextBlock& b, double width) {
        const QTextBlockFormat bf = b.blockFormat();
        const double line = std::max(1.0, available(b, bf, width) - std::max(0.0, bf.textIndent()));
        QList<QTextOption::Tab> stops = rtfTabPositions(bf);
        std::sort(stops.begin(), stops.end(), [](const QTextOption::Tab& a, const QTextOption::Tab& z) { return a.position < z.position; });
        double step = tab_, stop = 0;
        for (const QTextOption::Tab& t : stops) {
            step = std::max(step, t.position - stop);
            stop = t.position;
        }
        step = std::min(step, line);
        double tallest = lineHeight(bf, metrics(b.charFormatIndex(), b.charFormat()).height);
        double text = 0, widest = 0, word = 0, longest = 0, pictures = 0;
        int breaks = 1, characters = 0;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            if (cf.isImageFormat()) {
                pictures += cf.toImageFormat().height();
                continue;
            }
            const Metrics& m = metrics(f.charFormatIndex(), cf);
            tallest = std::max(tallest, lineHeight(bf, m.height));
            widest = std::max(widest, m.widest);
            for (const QChar c : f.text()) {
                ++characters;
                double advance = m.widest;
                if (c == QChar::LineSeparator) ++breaks, advance = 0;
                else if (c == u'\t') advance = step;
                else if (c.unicode() < 256 && m.latin) advance = (*m.latin)[c.unicode()];
                else if (c.unicode() >= 0x250 && (c.isSurrogate() || !m.font.inFont(c))) advance = line;
                text += advance;
                if (c == u' ' || c == u'\t' || c == QChar::LineSeparator) word = 0;
                else longest = std::max(longest, word += advance);
            }
        }
        double lines = characters;
        if (widest < line / 2) lines = std::min(lines, 2 * text / (line - widest));
        if (longest + widest < line) lines = std::min(lines, text / (line - longest - widest));
        return bf.topMargin() + bf.bottomMargin() + (breaks + lines) * tallest + pictures;
    }

    // The paragraph's height at that width; where it passes the limit (starting at y), the position of the
    // first line that does so in *at.
    double block(const QTextBlock& b, double width, double y, double limit, int* at) {
        const QTextBlockFormat bf = b.blockFormat();
        const double line = available(b, bf, width);
        QTextLayout layout(b.text(), d_.defaultFont(), &device_);
        layout.setFormats(b.textFormats());
        // Tab stops as the printer gives them: from where the first line starts, in pixels of a 96-dpi
        // screen, which Qt scales to the device.
        QTextOption option = d_.defaultTextOption();
        const double start = bf.leftMargin() + bf.textIndent();
        QList<QTextOption::Tab> stops;
        for (const QTextOption::Tab& t : rtfTabPositions(bf))
            if (t.position > start) stops.append(QTextOption::Tab((t.position - start) * 96.0 / 72.0, t.type, t.delimiter));
        option.setTabStopDistance(tab_ * 96.0 / 72.0);
        option.setTabs(stops);
        option.setAlignment(bf.alignment());
        option.setTextDirection(b.textDirection());
        if (bf.nonBreakableLines()) option.setWrapMode(QTextOption::ManualWrap);
        layout.setTextOption(option);
        const double top = y;
        y += bf.topMargin();
        layout.beginLayout();
        for (int i = 0;; ++i) {
            QTextLine l = layout.createLine();
            if (!l.isValid()) break;
            l.setLeadingIncluded(true);
            l.setLineWidth(std::max(0.0, line - (i == 0 ? bf.textIndent() : 0)));
            y += lineHeight(bf, std::ceil(l.height()));
            // Cut before the line break that ends the line before: a paragraph that ends in one has an
            // empty line after it.
            if (y > limit && *at < 0)
                *at = b.position() + (i == 0 ? 0 : l.textStart() - (b.text().at(l.textStart() - 1) == QChar::LineSeparator ? 1 : 0));
        }
        layout.endLayout();
        // Pictures are no glyphs here: each counts as a line of its own.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat()) continue;
            y += f.charFormat().toImageFormat().height();
            if (y > limit && *at < 0) *at = f.position();
        }
        y += bf.bottomMargin();
        if (y > limit && *at < 0) *at = b.position() + std::max(0, b.length() - 1);
        return y - top;
    }

    // The table's rows from y, laid out or bounded; false when it passed the limit (and, laid out, the
    // rest was cut).
    bool table(QTextTable& t, bool exact, double& y, double limit) {
        const QTextTableFormat tf = t.format();
        const QList<QTextLength> constraints = tf.columnWidthConstraints();
        std::vector<double> widths(static_cast<size_t>(t.columns()), 0);
        double fixed = 0;
        int variable = 0;
        for (int c = 0; c < t.columns(); ++c) {
            if (c < constraints.size() && constraints[c].type() != QTextLength::VariableLength)
                fixed += widths[static_cast<size_t>(c)] = constraints[c].value(width_);
            else ++variable;
        }
        for (int c = 0; c < t.columns(); ++c)
            if (c >= constraints.size() || constraints[c].type() == QTextLength::VariableLength)
                widths[static_cast<size_t>(c)] = std::max(1.0, (width_ - tf.leftMargin() - fixed) / variable);
        const double pad = tf.cellPadding();
        y += tf.topMargin() + tf.bottomMargin() + 2 * tf.border();
        for (int r = 0; r < t.rows(); ++r) {
            double row = 0;
            for (int c = 0; c < t.columns(); ++c) {
                const QTextTableCell cell = t.cellAt(r, c);
                if (cell.row() != r || cell.column() != c) continue;
                const QTextTableCellFormat cf = cell.format().toTableCellFormat();
                double width = -2 * pad - cf.leftBorder() - cf.rightBorder();
                for (int s = c; s < c + cell.columnSpan() && s < t.columns(); ++s) width += widths[static_cast<size_t>(s)];
                double height = 2 * pad + cf.topBorder() + cf.bottomBorder();
                int ignored = -1;
                for (QTextBlock b = d_.findBlock(cell.firstPosition()); b.isValid() && b.position() <= cell.lastPosition(); b = b.next())
                    height += exact ? block(b, width, 0, std::numeric_limits<double>::max(), &ignored) : bound(b, width);
                row = std::max(row, height);
            }
            y += row;
            if (y > limit && exact) {
                removeRowsFrom(t, r);
                return false;
            }
        }
        return true;
    }

    void removeFrom(int position) {
        QTextCursor c(&d_);
        c.setPosition(position);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }

    // The rows from r on and all after the table go; from the first row on the table goes.
    void removeRowsFrom(QTextTable& t, int r) {
        const int before = t.firstPosition() - 1;
        if (r > 0) {
            t.removeRows(r, t.rows() - r);
            removeFrom(t.lastPosition() + 1);
        } else {
            t.removeRows(0, t.rows());
            removeFrom(std::min(before, d_.characterCount() - 1));
        }
    }

    QTextDocument& d_;
    double width_, tab_;
    QImage device_;
    std::unordered_map<int, Metrics> metrics_;
    struct KeyHash {
        size_t operator()(const QString& key) const { return qHash(key); }
    };
    std::unordered_map<QString, std::unique_ptr<Advances>, KeyHash> advances_;
};

class RtfParser {
public:
    RtfParser(std::string_view data, RtfDocument& doc) : data_(data), doc_(doc) {
        sinks_[0].doc = &doc.body();
        sinks_[1].doc = &doc.header();
        sinks_[2].doc = &doc.firstHeader();
        sinks_[3].doc = &doc.footer();
        sinks_[4].doc = &doc.firstFooter();
        for (RtfSink& s : sinks_) {
            s.doc->setUndoRedoEnabled(false);
            s.cursor = std::make_unique<QTextCursor>(s.doc);
            // One edit for the whole reading: outside an edit a cursor lays its block out after every
            // insertion to know its place, which makes reading a paragraph quadratic in its runs.
            s.cursor->beginEditBlock();
        }
        stack_.push_back({});
    }

    void run() {
        while (pos_ < data_.size()) {
            const char ch = data_[pos_++];
            if (ch == '{') {
                openGroup();
            } else if (ch == '}') {
                closeGroup();
            } else if (ch == '\\') {
                controlWord();
            } else if (ch == '\r' || ch == '\n') {
                continue;
            } else if (skipDepth_ == 0) {
                if (skipChars_ > 0) {
                    --skipChars_;
                    continue;
                }
                byteText(static_cast<unsigned char>(ch));
                // The rest of a word past its bound, as far as it is plain letters: left out at once.
                if (wordCharacters_ > RtfReader::maxWordCharacters && sink())
                    while (pos_ < data_.size() && static_cast<unsigned char>(data_[pos_]) > ' ' && data_[pos_] != '{' &&
                           data_[pos_] != '}' && data_[pos_] != '\\')
                        ++pos_;
            }
        }
        // A document that ends without its braces: what was read counts, a group being kept is closed.
        atEnd_ = true;
        if (nest_) endNest(data_.size());
        if (skipDepth_ > 0 && keep_ != RtfKeep::None) {
            skipDepth_ = 0;
            finishKeep(data_.substr(keepStart_));
        }
        skipDepth_ = 0;
        while (stack_.size() > 1) closeGroup();
        for (RtfSink& s : sinks_) endDestination(s, st().p);
        doc_.hasHeader = sinks_[1].used;
        doc_.hasFirstHeader = sinks_[2].used;
        doc_.hasFooter = sinks_[3].used;
        doc_.hasFirstFooter = sinks_[4].used;
        for (RtfSink& s : sinks_) {
            s.cursor->endEditBlock();
            s.doc->setUndoRedoEnabled(true);
        }
        if (const FontEntry* f = doc_.font(doc_.defaultFont)) doc_.setDefaultFont(f->name, 12);
        boundPage();
        boundHeight();
    }

private:
    RtfGroupState& st() { return stack_.back(); }

    RtfSink* sink() {
        // A table inside a table cell is being kept: its text goes nowhere else. Beyond the bounds of a
        // letter nothing more is taken in.
        if (nest_ || full_) return nullptr;
        switch (st().dest) {
        case RtfDest::Body: return &sinks_[0];
        case RtfDest::Header: return &sinks_[1];
        case RtfDest::FirstHeader: return &sinks_[2];
        case RtfDest::Footer: return &sinks_[3];
        case RtfDest::FirstFooter: return &sinks_[4];
        default: return nullptr;
        }
    }

    void openGroup() {
        if (skipDepth_ > 0) {
            ++skipDepth_;
            return;
        }
        skipChars_ = 0;
        if (static_cast<int>(stack_.size()) > RtfReader::maxDepth) {
            ++overflow_;
            return;
        }
        RtfGroupState copy = st();
        copy.star = false;
        copy.start = pos_ - 1;
        stack_.push_back(std::move(copy));
    }

    void closeGroup() {
        skipChars_ = 0;
        // The skipped group left the stack when the skipping began.
        if (skipDepth_ > 0) {
            if (--skipDepth_ == 0 && keep_ != RtfKeep::None) finishKeep(data_.substr(keepStart_, pos_ - keepStart_));
            return;
        }
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.size() <= 1) return;  // a "}" too many
        // Nor does a "}" too many in the body end the document's own group: the text goes on in its formats.
        if (!atEnd_ && stack_.size() <= rtfDepth_) return;
        RtfSink* before = sink();
        const RtfDest dest = st().dest;
        const int field = fieldOfGroup_.empty() ? -1 : fieldOfGroup_.back().second;
        const bool endsField = !fieldOfGroup_.empty() && fieldOfGroup_.back().first == stack_.size();
        if (dest == RtfDest::FontTable) finishFont();
        const bool oldListEnds = dest == RtfDest::OldList && stack_.size() >= 2 && stack_[stack_.size() - 2].dest != RtfDest::OldList;
        const RtfParaState para = st().p;
        stack_.pop_back();
        if (oldListEnds) {
            st().p.list = -(1 + oldList_.nfc * 16 + oldList_.level);
            st().p.level = oldList_.level;
            oldList_ = {};
        }
        if (endsField) {
            fieldOfGroup_.pop_back();
            keepField(field);
            // A page-number field without a shown result still shows its number.
            RtfField& f = fields_[field];
            const QString word = f.instruction.trimmed().section(' ', 0, 0).toUpper();
            if (!f.resultShown && (word == "PAGE" || word == "NUMPAGES")) {
                RtfCharState saved = st().c;
                st().c.field = field;
                appendText(QStringLiteral("1"));
                st().c = saved;
            }
        }
        RtfSink* after = sink();
        if (before && before != after) endDestination(*before, para);
    }

    void skipGroup() {
        // The group is open already: skip to its end. Outside any group there is nothing to skip.
        if (stack_.size() <= 1) return;
        skipDepth_ = 1;
        stack_.pop_back();
    }

    // ---- control words

    void controlWord() {
        const size_t start = pos_ - 1;
        if (pos_ >= data_.size()) return;
        const char c = data_[pos_];
        if (!rt::isLetter(c)) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        char name[33];
        size_t n = 0;
        while (pos_ < data_.size() && rt::isLetter(data_[pos_])) {
            if (n < 32) name[n++] = data_[pos_];
            ++pos_;
        }
        name[n] = 0;
        bool hasParam = false;
        int64_t value = 0;
        bool negative = false;
        if (pos_ < data_.size() && data_[pos_] == '-' && pos_ + 1 < data_.size() &&
            rt::isDigit(data_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < data_.size() && rt::isDigit(data_[pos_])) {
            hasParam = true;
            // A parameter beyond 32 bits is held at the limit.
            if (value < INT32_MAX) value = value * 10 + (data_[pos_] - '0');
            ++pos_;
        }
        if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
        value = std::min<int64_t>(value, INT32_MAX);
        const int param = static_cast<int>(negative ? -value : value);
        const std::string_view word(name, n);
        if (word == "bin") {
            // Binary data: skipped by its count, never beyond the data.
            const size_t count = hasParam && param > 0 ? static_cast<size_t>(param) : 0;
            pos_ = std::min(data_.size(), pos_ + count);
            return;
        }
        if (skipDepth_ > 0) return;
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        wordStart_ = start;
        handleWord(word, hasParam, param);
    }

    void controlSymbol(char c) {
        if (skipDepth_ > 0) {
            // As in the text: up to two hexadecimal digits, so that a brace after "\'" stays a brace.
            for (int digits = 0; c == '\'' && digits < 2 && pos_ < data_.size() &&
                                 rt::isHexDigit(data_[pos_]);
                 ++digits)
                ++pos_;
            return;
        }
        if (c == '\'') {
            int v = 0;
            int digits = 0;
            while (digits < 2 && pos_ < data_.size() && rt::isHexDigit(data_[pos_])) {
                const char h = data_[pos_++];
                v = v * 16 + (rt::isDigit(h) ? h - '0' : (rt::lowerChar(h) - 'a' + 10));
                ++digits;
            }
            if (skipChars_ > 0) {
                --skipChars_;
                return;
            }
            if (digits > 0) byteText(static_cast<unsigned char>(v));
            return;
        }
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        switch (c) {
        case '\\': case '{': case '}': byteText(static_cast<unsigned char>(c)); break;
        case '~': appendText(QString(QChar(0x00A0))); break;
        case '-': appendText(QString(QChar(0x00AD))); break;
        case '_': appendText(QString(QChar(0x2011))); break;
        case '*': st().star = true; break;
        case '\r': case '\n': paragraph(); break;
        case '\t': appendText(QStringLiteral("\t")); break;
        default: break;
        }
    }

    bool isSymbolFont(int number) const {
        const FontEntry* f = fontOf(number < 0 ? doc_.defaultFont : number);
        return f && (f->charset == 2 || rt::sameText(f->name, "Symbol"));
    }

    void byteText(unsigned char b) {
        const RtfDest d = st().dest;
        if (d == RtfDest::FontTable) {
            if (b == ';') finishFont();
            else fontName_ += static_cast<char>(b);
            return;
        }
        if (d == RtfDest::ColorTable) {
            if (b == ';') {
                if (doc_.colors.size() < RtfReader::maxColors) doc_.colors.push_back(colorSet_ ? QColor(red_, green_, blue_) : QColor());
                else noteLimit(rtfBound("meer dan ", RtfReader::maxColors, " kleuren: de overige zijn weggelaten"));
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            return;
        }
        if (d == RtfDest::LevelText) {
            if (!listDefs_.empty() && !listDefs_.back().levels.empty() && b != ';')
                listDefs_.back().levels.back().text += QChar(rt::cp1252::toUnicode(b));
            return;
        }
        if (d == RtfDest::ListTable || d == RtfDest::ListOverrides || d == RtfDest::OldList) return;
        if (d == RtfDest::FieldInstruction) {
            if (!fieldOfGroup_.empty()) fields_[fieldOfGroup_.back().second].instruction += QChar(rt::cp1252::toUnicode(b));
            return;
        }
        if (!sink()) return;
        if (b == '\t') {
            appendText(QStringLiteral("\t"));
            return;
        }
        if (b < 0x20) return;
        const char32_t u = isSymbolFont(st().c.font) ? symbolToUnicode(b) : rt::cp1252::toUnicode(b);
        // The common case without a string of its own.
        RtfSink* k = sink();
        if (u <= 0xFFFF && k && k->textState == st().c && st().c.field < 0) {
            lastPicture_ = nullptr;
            if (!countWord(u)) return;
            if (++characters_ > RtfReader::maxCharacters) return tooLarge(kTooManyCharacters);
            if (++paragraphCharacters_ > RtfReader::maxParagraphCharacters) return tooLarge(kParagraphTooLong);
            k->text += QChar(static_cast<char16_t>(u));
            return;
        }
        appendText(QString::fromUcs4(&u, 1));
    }

    void appendText(const QString& s) {
        RtfSink* k = sink();
        if (!k) {
            if (st().dest == RtfDest::LevelText && !listDefs_.empty() && !listDefs_.back().levels.empty())
                listDefs_.back().levels.back().text += s;
            if (st().dest == RtfDest::FieldInstruction && !fieldOfGroup_.empty())
                fields_[fieldOfGroup_.back().second].instruction += s;
            return;
        }
        lastPicture_ = nullptr;
        // What passes the bound of a word is left out.
        QString kept;
        for (const QChar q : s)
            if (countWord(q.unicode())) kept += q;
        if (kept.isEmpty()) return;
        characters_ += kept.size();
        paragraphCharacters_ += kept.size();
        if (characters_ > RtfReader::maxCharacters) return tooLarge(kTooManyCharacters);
        if (paragraphCharacters_ > RtfReader::maxParagraphCharacters) return tooLarge(kParagraphTooLong);
        if (k->textState != st().c) flushRun(*k);
        if (full_) return;
        k->textState = st().c;
        k->text += kept;
        if (st().c.field >= 0) fields_[st().c.field].resultShown = true;
    }

    QTextCharFormat charFormat(const RtfCharState& c) const {
        QTextCharFormat f;
        if (c.font >= 0) {
            if (const FontEntry* e = fontOf(c.font)) {
                f.setProperty(FontName, QString::fromStdString(rt::cp1252::toUtf8(e->name)));
                f.setFontFamilies(QStringList{vq::mappedFamily(e->name)});
            }
        }
        if (c.size > 0) f.setFontPointSize(c.size / 2.0);
        if (c.bold) f.setFontWeight(QFont::Bold);
        if (c.italic) f.setFontItalic(true);
        if (c.underline) f.setFontUnderline(true);
        if (c.strike) f.setFontStrikeOut(true);
        if (c.capitals == 1) f.setFontCapitalization(QFont::AllUppercase);
        if (c.capitals == 2) f.setFontCapitalization(QFont::SmallCaps);
        if (c.doubleStrike) f.setProperty(DoubleStrike, true);
        if (c.vertical == 1) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        if (c.vertical == 2) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        auto color = [&](int i) {
            return i > 0 && i < static_cast<int>(doc_.colors.size()) ? doc_.colors[i] : QColor();
        };
        if (const QColor fg = color(c.foreground); fg.isValid()) f.setForeground(fg);
        if (const QColor bg = color(c.background); bg.isValid()) f.setBackground(bg);
        if (c.field >= 0) f.setProperty(FieldInstruction, fields_[c.field].instruction.trimmed());
        return f;
    }

    void flushRun(RtfSink& k) {
        if (k.text.isEmpty()) return;
        if (countRun()) appendRun(k);
    }

    // One run more, of text or an object (a picture, a kept group); false when it passed the bounds and
    // the rest is left out.
    bool countRun() {
        if (++runs_ > RtfReader::maxRuns) {
            tooLarge(rtfBound("meer dan ", RtfReader::maxRuns, " opmaakwisselingen: de rest is weggelaten"));
            return false;
        }
        if (++paragraphRuns_ > RtfReader::maxParagraphRuns) {
            tooLarge(rtfBound("een alinea met meer dan ", RtfReader::maxParagraphRuns, " opmaakwisselingen: de rest is weggelaten"));
            return false;
        }
        return true;
    }

    void appendRun(RtfSink& k) {
        if (k.textState.hidden) {
            // Hidden text is neither shown nor printed, but written back as it was.
            QTextCharFormat f;
            f.setObjectType(RawObjectType);
            f.setProperty(RawObject, QString::fromLatin1(hiddenRtf(k.textState, k.text)));
            k.runs.append({QString(QChar::ObjectReplacementCharacter), f, k.textState.field});
        } else {
            k.runs.append({k.text, charFormat(k.textState), k.textState.field});
        }
        k.text.clear();
    }

    // A hidden run as RTF: its character words as read (the font and colour numbers stay the document's)
    // and its text escaped.
    static QByteArray hiddenRtf(const RtfCharState& c, const QString& text) {
        QByteArray out = "{\\v";
        auto word = [&](const char* w, int n = -1) {
            out += '\\';
            out += w;
            if (n >= 0) out += QByteArray::number(n);
        };
        if (c.font >= 0) word("f", c.font);
        if (c.size > 0) word("fs", c.size);
        if (c.bold) word("b");
        if (c.italic) word("i");
        if (c.underline) word("ul");
        if (c.strike) word("strike");
        if (c.capitals) word(c.capitals == 1 ? "caps" : "scaps");
        if (c.vertical) word(c.vertical == 1 ? "super" : "sub");
        if (c.foreground > 0) word("cf", c.foreground);
        if (c.background > 0) word("chcbpat", c.background), word("cb", c.background);
        out += ' ';
        static const char hex[] = "0123456789abcdef";
        for (const QChar q : text) {
            const char16_t u = q.unicode();
            bool ok = false;
            const unsigned char b = u < 0x80 ? static_cast<unsigned char>(u) : rt::cp1252::fromUnicode(u, &ok);
            if (u < 0x80 && (b == '\\' || b == '{' || b == '}')) {
                out += '\\';
                out += static_cast<char>(b);
            } else if (u == '\t') {
                out += "\\tab ";
            } else if (u < 0x20) {
                continue;
            } else if (u < 0x80) {
                out += static_cast<char>(b);
            } else if (ok) {
                out += "\\'";
                out += hex[b >> 4];
                out += hex[b & 15];
            } else {
                out += "\\u" + QByteArray::number(static_cast<int16_t>(u)) + "?";
            }
        }
        return out + "}";
    }

    QTextBlockFormat blockFormat(const RtfParaState& p) const {
        QTextBlockFormat f;
        f.setAlignment(p.align);
        if (p.left) f.setLeftMargin(twipsToPoints(p.left));
        if (p.right) f.setRightMargin(twipsToPoints(p.right));
        if (p.first) f.setTextIndent(twipsToPoints(p.first));
        if (p.before) f.setTopMargin(twipsToPoints(p.before));
        if (p.after) f.setBottomMargin(twipsToPoints(p.after));
        if (p.line != 0) {
            if (p.lineMultiple) f.setLineHeight(p.line * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
            else if (p.line > 0) f.setLineHeight(twipsToPoints(p.line), QTextBlockFormat::MinimumHeight);
            else f.setLineHeight(twipsToPoints(-p.line), QTextBlockFormat::FixedHeight);
        }
        if (!p.tabs.isEmpty()) f.setTabPositions(p.tabs);
        if (p.background > 0 && p.background < static_cast<int>(doc_.colors.size()) && doc_.colors[p.background].isValid())
            f.setBackground(doc_.colors[p.background]);
        if (p.pageBreakBefore) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (p.list != 0 && listLevel(p.list, p.level).nfc != kRtfNoMarker) {
            f.setProperty(kRtfListKey, p.list);
            f.setProperty(kRtfListLevel, std::clamp(p.level, 0, 8));
            // The list's own indent is the level's; the margin is what the paragraph has beyond it.
            f.setLeftMargin(twipsToPoints(p.left) - (std::clamp(p.level, 0, 8) + 1) * doc_.body().indentWidth() * 0.75);
        }
        if (!p.words.empty()) f.setProperty(ParagraphWords, QString::fromLatin1(p.words.data(), static_cast<qsizetype>(p.words.size())));
        return f;
    }

    // Ends the paragraph of the current destination.
    void paragraph() {
        RtfSink* k = sink();
        if (!k) return;
        flushRun(*k);
        if (st().p.inTable) return cellParagraph(*k);
        writeParagraph(*k, blockFormat(st().p));
    }

    // ---- the page

    // The document's page set-up and the first section's, which wins where both give a setting.
    void pageWord(std::string_view w, bool hasParam, int param) {
        static constexpr std::pair<std::string_view, std::string_view> kinds[] = {
            {"paperw", "pgwsxn"}, {"paperh", "pghsxn"}, {"landscape", "lndscpsxn"}, {"margl", "marglsxn"},
            {"margr", "margrsxn"}, {"margt", "margtsxn"}, {"margb", "margbsxn"}};
        PageSetup& g = doc_.page;
        if (w == "titlepg") {
            g.titlePage = true;
            return;
        }
        if (w == "headery" || w == "footery") {
            if (hasParam && param >= 0) (w == "headery" ? g.headerY : g.footerY) = param;
            return;
        }
        for (size_t i = 0; i < std::size(kinds); ++i) {
            const bool section = w == kinds[i].second;
            if (w != kinds[i].first && !section) continue;
            if (!section && fromSection_[i]) return;
            fromSection_[i] = fromSection_[i] || section;
            if (i == 2) {
                g.landscape = true;
                return;
            }
            if (!hasParam || param < 0) return;
            int* const fields[] = {&g.paperWidth, &g.paperHeight, nullptr, &g.marginLeft, &g.marginRight, &g.marginTop,
                                   &g.marginBottom};
            *fields[i] = param;
            return;
        }
    }

    // ---- lists

    RtfListLevel listLevel(int key, int level) const {
        RtfListLevel l;
        if (key < 0) {
            // Old-style numbering: the kind in the key.
            l.nfc = (-key - 1) / 16;
        } else if (auto o = overrides_.find(key); o != overrides_.end()) {
            for (const RtfListDef& d : listDefs_)
                if (d.id == o->second && level < static_cast<int>(d.levels.size())) l = d.levels[level];
        }
        return l;
    }

    QTextListFormat listFormat(int key, int level) const {
        const RtfListLevel l = listLevel(key, level);
        QTextListFormat f;
        switch (l.nfc) {
        case 0: case 22: f.setStyle(QTextListFormat::ListDecimal); break;
        case 1: f.setStyle(QTextListFormat::ListUpperRoman); break;
        case 2: f.setStyle(QTextListFormat::ListLowerRoman); break;
        case 3: f.setStyle(QTextListFormat::ListUpperAlpha); break;
        case 4: f.setStyle(QTextListFormat::ListLowerAlpha); break;
        default: {
            // Bullets: a circle for "o", a square for the Wingdings square, else a disc.
            const QString t = l.text.mid(1).trimmed();
            if (t == "o" || t == QString(QChar(0x25E6))) f.setStyle(QTextListFormat::ListCircle);
            else if (t == QString(QChar(0xF0A7)) || t == QString(QChar(0xA7)) || t == QString(QChar(0x25AA)))
                f.setStyle(QTextListFormat::ListSquare);
            else f.setStyle(QTextListFormat::ListDisc);
        }
        }
        if (f.style() <= QTextListFormat::ListDecimal) {
            // The text around the number: "%1." gives no prefix and ".".
            QString prefix, suffix = ".";
            if (l.text.size() > 1) {
                const QString t = l.text.mid(1);
                qsizetype first = -1, last = -1;
                for (qsizetype i = 0; i < t.size(); ++i)
                    if (t[i].unicode() < 9) {
                        if (first < 0) first = i;
                        last = i;
                    }
                if (first >= 0) prefix = t.left(first), suffix = t.mid(last + 1);
            }
            f.setNumberPrefix(prefix);
            f.setNumberSuffix(suffix);
        }
        f.setIndent(level + 1);
        if (key > 0) f.setProperty(ListNumber, key);
        return f;
    }

    void applyList(RtfSink& k, QTextCursor& c) {
        QTextBlockFormat bf = c.blockFormat();
        if (!bf.hasProperty(kRtfListKey)) return;
        const int key = bf.intProperty(kRtfListKey), level = bf.intProperty(kRtfListLevel);
        bf.clearProperty(kRtfListKey);
        bf.clearProperty(kRtfListLevel);
        c.setBlockFormat(bf);
        QTextList*& list = k.lists[{key, level}];
        if (list) list->add(c.block());
        else list = c.createList(listFormat(key, level));
    }

    void listWord(std::string_view w, int param) {
        if (w == "list" && listDefs_.size() < 4096) listDefs_.emplace_back();
        else if (listDefs_.empty()) return;
        RtfListDef& d = listDefs_.back();
        if (w == "listlevel" && d.levels.size() < 9) d.levels.emplace_back();
        else if (w == "listid") d.id = param;
        else if ((w == "levelnfc" || w == "levelnfcn") && !d.levels.empty()) d.levels.back().nfc = param;
    }

    void oldListWord(std::string_view w, int param) {
        // Kept in the paragraph state of the group around \pn when it closes.
        if (w == "pnlvlblt") oldList_.nfc = 23, oldList_.level = 0;
        else if (w == "pnlvlbody") oldList_.nfc = oldList_.nfc == 23 ? 0 : oldList_.nfc, oldList_.level = 0;
        else if (w == "pnlvl") oldList_.level = std::clamp(param - 1, 0, 8);
        else if (w == "pndec") oldList_.nfc = 0;
        else if (w == "pnucrm") oldList_.nfc = 1;
        else if (w == "pnlcrm") oldList_.nfc = 2;
        else if (w == "pnucltr") oldList_.nfc = 3;
        else if (w == "pnlcltr") oldList_.nfc = 4;
    }

    // ---- tables

    // A table inside a table cell (\itap 2 and more) is kept whole, from its first paragraph to where the
    // outer cell's paragraphs go on, as an object of the outer cell; it shows nothing.
    void paragraphEnd() {
        paragraphStart_ = std::string_view::npos;
        paragraphEndAt_ = pos_;
    }

    void beginNest() {
        if (RtfSink* k = sink()) {
            // What the paragraph read so far is the inner table's.
            k->text.clear();
            k->runs.clear();
        }
        nest_ = true;
        nestStart_ = paragraphStart_ != std::string_view::npos ? paragraphStart_ : paragraphEndAt_;
        nestEnd_ = std::string_view::npos;
    }

    void endNest(size_t end) {
        nest_ = false;
        end = std::max(end, nestStart_);
        // The outer cell's paragraph settings again after it, so that what follows is the outer table's.
        const std::string rtf = keptRtf(data_.substr(nestStart_, end - nestStart_)) + "\\pard\\intbl\\itap1 ";
        if (RtfSink* k = sink()) invisibleObject(*k, rtf);
        paragraphStart_ = end;
    }

    void cellParagraph(RtfSink& k) {
        flushRun(k);
        if (full_ || !countParagraph()) return;
        if (k.cells.empty()) k.cells.emplace_back();
        k.cells.back().push_back({blockFormat(st().p), k.runs});
        k.runs.clear();
        lastPicture_ = nullptr;
    }

    void endCell() {
        RtfSink* k = sink();
        if (!k) return;
        cellParagraph(*k);
        if (static_cast<int>(k->cells.size()) < kRtfMaxColumns) k->cells.emplace_back();
    }

    void cellDefinitionWord(std::string_view w, bool hasParam, int param) {
        RtfCellDef& c = row_.pending;
        if (w == "trowd") row_ = RtfRowDef{}, borderOf_ = RtfBorderOf::Other;
        else if (w == "trgaph") row_.gap = std::clamp(param, 0, 10000);
        else if (w == "trleft") row_.left = std::clamp(param, -100000, 100000);
        else if (w == "clmgf") c.mergeH = 1;
        else if (w == "clmrg") c.mergeH = 2;
        else if (w == "clvmgf") c.mergeV = 1;
        else if (w == "clvmrg") c.mergeV = 2;
        else if (w == "clcbpat") c.background = param;
        else if (w == "cellx") {
            c.right = std::clamp(param, -100000, 100000);
            if (static_cast<int>(row_.cells.size()) < kRtfMaxColumns) row_.cells.push_back(c);
            c = RtfCellDef{};
        } else if (w.starts_with("clbrdr") && w.size() == 7) {
            borderOf_ = RtfBorderOf::Cell;
            // An unknown side ("\\clbrdrx") counts as the top, as a misspelt one did before.
            const size_t side = std::string_view("tlbr").find(w[6]);
            row_.side = side == std::string_view::npos ? 0 : static_cast<int>(side);
            c.border[row_.side] = -1;
        } else if (borderOf_ == RtfBorderOf::Cell) {
            if (w == "brdrw" && hasParam) c.border[row_.side] = std::clamp(param, 1, 1000);
            else if (w == "brdrnone") c.border[row_.side] = 0;
        }
    }

    QColor tableColor(int i) const {
        return i > 0 && i < static_cast<int>(doc_.colors.size()) ? doc_.colors[i] : QColor();
    }

    // The row read joins the rows of the table being read.
    void endRow(RtfSink* k = nullptr) {
        if (!k) k = sink();
        if (!k || full_) return;
        flushRun(*k);
        if (!k->runs.isEmpty()) cellParagraph(*k);
        if (!k->cells.empty() && k->cells.back().empty()) k->cells.pop_back();
        if (k->cells.empty()) return;
        if (++tableRows_ > RtfReader::maxTableRows) {
            k->cells.clear();
            return tooLarge(rtfBound("meer dan ", RtfReader::maxTableRows, " tabelrijen: de rest is weggelaten"));
        }
        if (k->rows.empty()) {
            // A page break before the table goes before the paragraph that stands before it.
            k->rowsPageBreak = k->pageBreak && k->doc == &doc_.body();
            if (k->rowsPageBreak) k->pageBreak = false;
        }
        k->rows.push_back({row_, std::move(k->cells)});
        k->cells.clear();
        lastPicture_ = nullptr;
    }

    // The rows read become a table (which begins where the text before it was no table). Rows with more
    // cells than those before them widen the table from there on, as though added at its end.
    void endTable(RtfSink& k) {
        if (k.rows.empty()) return;
        std::vector<RtfSink::Row> rows = std::move(k.rows);
        k.rows.clear();
        // The columns the table has when each row joins it.
        std::vector<int> columnsAt;
        int columns = 0;
        for (const RtfSink::Row& row : rows) {
            const int cells = static_cast<int>(row.cells.size());
            columns = std::max(columns, std::min(kRtfMaxColumns, std::max(cells, static_cast<int>(row.def.cells.size()))));
            columnsAt.push_back(columns);
        }
        const RtfRowDef& first = rows.front().def;
        QTextTableFormat tf;
        tf.setBorder(0);
        tf.setCellSpacing(0);
        tf.setBorderCollapse(true);
        tf.setCellPadding(first.gap / 20.0);
        if (first.left != 0) tf.setLeftMargin(first.left / 20.0);
        QList<QTextLength> widths;
        int before = first.left;
        for (int i = 0; i < columnsAt.front(); ++i) {
            if (i < static_cast<int>(first.cells.size()) && first.cells[i].right > before) {
                widths.append(QTextLength(QTextLength::FixedLength, (first.cells[i].right - before) / 20.0));
                before = first.cells[i].right;
            } else {
                widths.append(QTextLength(QTextLength::VariableLength, 0));
            }
        }
        // Columns added later are as wide as the last one before them.
        while (widths.size() < columns) widths.append(widths.back());
        tf.setColumnWidthConstraints(widths);
        if (k.rowsPageBreak) {
            QTextBlockFormat bf = k.cursor->blockFormat();
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            k.cursor->setBlockFormat(bf);
            k.rowsPageBreak = false;
        }
        QTextTable& t = *k.cursor->insertTable(static_cast<int>(rows.size()), columns, tf);
        k.table = &t;
        k.used = true;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) fillRow(k, t, r, rows[r], columnsAt[r]);
        k.cursor->setPosition(t.lastPosition() + 1);
        lastPicture_ = nullptr;
    }

    void fillRow(RtfSink& k, QTextTable& t, int r, const RtfSink::Row& row, int columns) {
        const std::vector<RtfCellDef>& defs = row.def.cells;
        const int cells = static_cast<int>(row.cells.size());
        auto def = [&](int i) -> const RtfCellDef* { return i < static_cast<int>(defs.size()) ? &defs[i] : nullptr; };
        for (int i = 0; i < cells && i < columns; ++i) {
            QTextTableCell cell = t.cellAt(r, i);
            QTextTableCellFormat cf = cell.format().toTableCellFormat();
            if (const RtfCellDef* d = def(i)) {
                auto width = [](int b) { return b < 0 ? 0.5 : b / 20.0; };
                if (d->border[0]) cf.setTopBorder(width(d->border[0])), cf.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                if (d->border[1]) cf.setLeftBorder(width(d->border[1])), cf.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                if (d->border[2]) cf.setBottomBorder(width(d->border[2])), cf.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                if (d->border[3]) cf.setRightBorder(width(d->border[3])), cf.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                if (const QColor bg = tableColor(d->background); bg.isValid()) cf.setBackground(bg);
                cf.setProperty(CellRight, d->right);
                // What merges into another cell shows nothing of its own.
                if (d->mergeH == 2 || (d->mergeV == 2 && r > 0)) {
                    cell.setFormat(cf);
                    continue;
                }
            }
            cell.setFormat(cf);
            QTextCursor c = cell.firstCursorPosition();
            bool firstParagraph = true;
            for (const auto& [bf, runs] : row.cells[i]) {
                if (firstParagraph) c.setBlockFormat(bf);
                else c.insertBlock(bf, QTextCharFormat());
                applyList(k, c);
                firstParagraph = false;
                for (const RtfRun& run : runs) c.insertText(run.text, run.format);
            }
        }
        // Merged cells, best effort: across from the first of a merge, down from the cell above.
        for (int i = 0; i < cells && i < columns; ++i) {
            const RtfCellDef* d = def(i);
            if (d && d->mergeV == 2 && r > 0) {
                const QTextTableCell above = t.cellAt(r - 1, i);
                if (above.column() == i) t.mergeCells(above.row(), i, r - above.row() + 1, above.columnSpan());
                continue;
            }
            if (!d || d->mergeH == 2) continue;
            int span = 1;
            while (i + span < columns && def(i + span) && def(i + span)->mergeH == 2) ++span;
            if (i == cells - 1) span = columns - i;  // a row with fewer cells: its last spans the rest
            if (span > 1) {
                t.mergeCells(r, i, 1, span);
                QTextTableCell cell = t.cellAt(r, i);
                QTextTableCellFormat cf = cell.format().toTableCellFormat();
                if (const RtfCellDef* e = def(i + span - 1)) cf.setProperty(CellRight, e->right);
                cell.setFormat(cf);
            }
        }
    }

    void writeParagraph(RtfSink& k, const QTextBlockFormat& f) {
        if (full_ || !countParagraph()) return;
        insertParagraph(k, f);
    }

    void insertParagraph(RtfSink& k, QTextBlockFormat f) {
        endTable(k);
        if (k.pageBreak && k.doc == &doc_.body()) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        k.pageBreak = false;
        // The paragraph after a table goes into the block that follows the table.
        if (k.first || k.table) k.cursor->setBlockFormat(f);
        else k.cursor->insertBlock(f, QTextCharFormat());
        k.first = false;
        k.table = nullptr;
        k.used = true;
        ++k.paragraphs;
        applyList(k, *k.cursor);
        for (const RtfSink::Run& r : k.runs) k.cursor->insertText(r.text, r.format);
        k.runs.clear();
        lastPicture_ = nullptr;
    }

    void endDestination(RtfSink& k, const RtfParaState& para) {
        flushRun(k);
        if (!k.cells.empty()) endRow(&k);
        if (!k.runs.isEmpty()) writeParagraph(k, blockFormat(para));
        endTable(k);
        // A page break at the very end of the body starts no empty page.
        k.pageBreak = false;
    }

    void pageBreak() {
        RtfSink* k = sink();
        if (!k) return;
        flushRun(*k);
        if (!k->runs.isEmpty()) writeParagraph(*k, blockFormat(st().p));
        k->pageBreak = true;
    }

    // The font of that number, looked up for every character and run: by number, not by a walk of the table.
    const FontEntry* fontOf(int number) const {
        const auto at = fontIndex_.find(number);
        return at == fontIndex_.end() ? nullptr : &doc_.fonts[at->second];
    }

    void finishFont() {
        if (!fontOpen_) return;
        fontOpen_ = false;
        font_.name = rt::trim(fontName_);
        fontName_.clear();
        if (auto at = fontIndex_.find(font_.number); at != fontIndex_.end()) {
            doc_.fonts[at->second] = font_;
        } else if (doc_.fonts.size() < RtfReader::maxFonts) {
            fontIndex_[font_.number] = doc_.fonts.size();
            doc_.fonts.push_back(font_);
        } else {
            noteLimit(rtfBound("meer dan ", RtfReader::maxFonts, " lettertypen: de overige zijn weggelaten"));
        }
    }

    void destination(RtfDest d) {
        if (RtfSink* k = sink()) flushRun(*k);
        st().dest = d;
        if (RtfSink* k = sink()) k->used = true;
    }

    // ---- what is kept or left out

    // A group left out, and named.
    void drop(std::string_view name) {
        if (nest_) return skipGroup();  // part of the table being kept
        noteDropped(name);
        skipGroup();
    }

    // A bound of what any letter needs was passed: the user is told, once for each bound.
    void noteLimit(std::string_view text) {
        if (std::find(doc_.limited.begin(), doc_.limited.end(), text) == doc_.limited.end())
            doc_.limited.emplace_back(text);
    }

    // A character of the word being read; false when the word passed its bound: the rest of that word is
    // left out, and the text goes on after it.
    bool countWord(char32_t u) {
        if (rtfWordBreak(u)) {
            wordCharacters_ = 0;
            return true;
        }
        if (++wordCharacters_ <= RtfReader::maxWordCharacters) return true;
        noteLimit(kWordTooLong);
        return false;
    }

    // A length or spacing in twips held within what a word processor offers, and the user told when it
    // was not: beyond that one paragraph would take thousands of pages, and Qt's layout counts in 32 bits.
    int spacing(int twips, int least) {
        const int kept = std::clamp(twips, least, RtfReader::maxSpacing);
        if (kept != twips) noteLimit("afstand of inspringing buiten de grenzen: aangepast");
        return kept;
    }

    // The rest of the text is left out; what was read so far stays, the paragraph being read as the last
    // (unless it is a table's: the row being read goes).
    void tooLarge(std::string_view text) {
        noteLimit(text);
        if (full_) return;
        for (RtfSink& k : sinks_) {
            if (!k.text.isEmpty()) appendRun(k);
            if (!k.runs.isEmpty() && k.cells.empty()) insertParagraph(k, blockFormat(st().p));
            k.runs.clear();
            k.cells.clear();
            endTable(k);
        }
        full_ = true;
    }

    bool countParagraph() {
        paragraphCharacters_ = 0;
        paragraphRuns_ = 0;
        wordCharacters_ = 0;
        if (++paragraphs_ <= RtfReader::maxParagraphs) return true;
        // The paragraph beyond the bound goes too.
        for (RtfSink& k : sinks_) k.text.clear(), k.runs.clear();
        tooLarge(rtfBound("meer dan ", RtfReader::maxParagraphs, " alinea's: de rest is weggelaten"));
        return false;
    }

    // A page of at least two inches each way, with a body of at least an inch each way.
    void boundPage() {
        PageSetup& g = doc_.page;
        const PageSetup read = g;
        g.paperWidth = std::clamp(g.paperWidth, RtfReader::minPaper, RtfReader::maxPaper);
        g.paperHeight = std::clamp(g.paperHeight, RtfReader::minPaper, RtfReader::maxPaper);
        auto margins = [](int paper, int& a, int& b) {
            a = std::min(a, paper), b = std::min(b, paper);
            if (paper - a - b >= RtfReader::minBody) return;
            a = b = (paper - RtfReader::minBody) / 2;
        };
        margins(g.paperWidth, g.marginLeft, g.marginRight);
        margins(g.paperHeight, g.marginTop, g.marginBottom);
        g.headerY = std::min(g.headerY, g.paperHeight / 2);
        g.footerY = std::min(g.footerY, g.paperHeight / 2);
        if (!(g == read)) noteLimit("papierformaat of marges buiten de grenzen: aangepast");
    }

    // The body as tall as the layout of the highest resolution may take it, a header or footer no taller
    // than the paper: what is beyond is cut.
    void boundHeight() {
        const PageSetup& g = doc_.page;
        const bool landscape = g.landscape || g.paperWidth > g.paperHeight;
        const int across = landscape ? std::max(g.paperWidth, g.paperHeight) : std::min(g.paperWidth, g.paperHeight);
        const int down = across == g.paperWidth ? g.paperHeight : g.paperWidth;
        const double width = std::max(72.0, twipsToPoints(across - g.marginLeft - g.marginRight));
        const double body = std::max(72.0, twipsToPoints(down - g.marginTop - g.marginBottom));
        const double tab = twipsToPoints(doc_.defaultTab);
        if (RtfHeight(doc_.body(), width, tab).cut(RtfReader::maxHeight))
            noteLimit(rtfBound("meer dan ", static_cast<long long>(RtfReader::maxHeight / body),
                               " pagina's: de rest is weggelaten"));
        for (QTextDocument* part : {&doc_.header(), &doc_.firstHeader(), &doc_.footer(), &doc_.firstFooter()})
            if (RtfHeight(*part, width, tab).cut(twipsToPoints(down)))
                noteLimit("een kop- of voettekst hoger dan het papier: de rest is weggelaten");
    }

    void noteDropped(std::string_view name) {
        if (std::find(doc_.dropped.begin(), doc_.dropped.end(), name) == doc_.dropped.end())
            doc_.dropped.emplace_back(name);
    }

    static void keepWord(RtfParaState& p, std::string_view w, bool hasParam, int param) {
        if (p.words.size() > 4096) return;
        p.words += '\\';
        p.words += w;
        if (hasParam) p.words += std::to_string(param);
    }

    // The group is skipped and kept; at its end it joins the text as what it shows.
    void keep(RtfKeep kind) {
        if (!sink() || stack_.size() <= 1) return skipGroup();
        if (kind != RtfKeep::PictureFallback) lastPicture_ = nullptr;
        keepStart_ = st().start;
        keep_ = kind;
        skipGroup();
    }

    int nextGroupNumber() { return ++groupNumber_; }

    void addRun(RtfSink& k, const QString& text, const QTextCharFormat& format) {
        flushRun(k);
        if (full_ || !countRun()) return;
        k.runs.append({text, format, st().c.field});
    }

    void invisibleObject(RtfSink& k, const std::string& rtf) {
        QTextCharFormat f;
        f.setObjectType(RawObjectType);
        f.setProperty(RawObject, QString::fromLatin1(rtf.data(), static_cast<qsizetype>(rtf.size())));
        addRun(k, QString(QChar::ObjectReplacementCharacter), f);
    }

    // A PNG or JPEG picture decoded within the bounds of a letter's pictures: its size is read from its
    // header first. Larger than a picture may be shown, it is decoded smaller: a JPEG straight away at a
    // half, a quarter or an eighth of its size, a PNG whole and then scaled; but never to fewer pixels than
    // the page, shown at the screen's largest scale, gives the picture (points on the page, "points"), as far
    // as the decoding gave them (those are paid for already). Beyond what its decoding may take, or beyond
    // what the document's pictures may take together, it is not decoded (a null image). The pixels as
    // decoded count against the document's pictures as soon as the decoding starts: one that fails half-way
    // took that time all the same, and is not tried again and again.
    QImage decodePicture(const RtfPicture& p, QSizeF points) {
        const bool jpeg = p.kind == "jpegblip";
        QBuffer buffer;
        buffer.setData(p.data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, jpeg ? "JPEG" : "PNG");
        const QSize size = reader.size();
        if (!size.isValid() || size.isEmpty()) return {};
        const qint64 pixels = qint64(size.width()) * size.height();
        QSize shown = size;
        if (pixels > RtfReader::maxPicturePixels) {
            const double f = std::sqrt(static_cast<double>(RtfReader::maxPicturePixels) / static_cast<double>(pixels));
            shown = QSize(std::max(1, static_cast<int>(size.width() * f)), std::max(1, static_cast<int>(size.height() * f)));
        }
        const QSize decoded = jpeg ? jpegDecodedSize(size, shown) : size;
        const qint64 decodedPixels = qint64(decoded.width()) * decoded.height();
        // Decoded at 4 bytes a pixel or more (16 bits a channel: 8), whatever it is shown at.
        const int bits = std::max(32, static_cast<int>(QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel()));
        if (decodedPixels * bits / 8 > RtfReader::maxPictureBytes) {
            noteLimit(rtfBound("een afbeelding die uitgepakt meer dan ", RtfReader::maxPictureBytes >> 20, " MB beslaat: weggelaten"));
            return {};
        }
        // What the decoder holds while it decodes (every coefficient of a progressive JPEG), whatever size it
        // decodes at: the bound that refuses it is named.
        if (jpeg && jpegCoefficientBytes(p.data, size) > RtfReader::maxPictureCoefficientBytes) {
            noteLimit(rtfBound("een afbeelding die tijdens het uitpakken meer dan ", RtfReader::maxPictureCoefficientBytes >> 20,
                               " MB beslaat: weggelaten"));
            return {};
        }
        if (!pictureRoom(decodedPixels)) return {};
        picturePixels_ += decodedPixels;
        if (shown != size) {
            // The screen's pixels of the picture on the page, each way: as many of them as the decoding holds.
            const double need = std::max(std::ceil(points.width() * RtfDocument::maxScreenPixelsPerPoint) / size.width(),
                                         std::ceil(points.height() * RtfDocument::maxScreenPixelsPerPoint) / size.height());
            const auto pixels = [need](int across) { return static_cast<int>(std::ceil(across * need - 1e-6)); };
            shown = QSize(std::clamp(pixels(size.width()), shown.width(), decoded.width()),
                          std::clamp(pixels(size.height()), shown.height(), decoded.height()));
        }
        if (shown != size) reader.setScaledSize(shown);
        QImage image = reader.read();
        if (image.isNull()) return {};
        // Sixteen bits a channel take twice the memory and show no better.
        if (image.depth() > 32)
            image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        return image;
    }

    // Whether the document's pictures have room for so many pixels more; the user is told when not.
    bool pictureRoom(qint64 pixels) {
        if (picturePixels_ + pixels <= RtfReader::maxDocumentPicturePixels) return true;
        noteLimit(kPicturesTooLarge);
        return false;
    }

    // The frame that stands for a picture not shown, one of each size per document, which counts with
    // the document's pictures: many large metafiles cost little. Empty when the pictures took it all.
    QString pictureFrame(RtfSink& k, int width, int height) {
        const QString name = QStringLiteral("rtfpict:kader:%1x%2").arg(width).arg(height);
        if (framesAdded_.contains({k.doc, width, height})) return name;
        if (!pictureRoom(qint64(width) * height)) return {};
        picturePixels_ += qint64(width) * height;
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, 0, 0xFF808080), image.setPixel(x, image.height() - 1, 0xFF808080);
        for (int y = 0; y < image.height(); ++y) image.setPixel(0, y, 0xFF808080), image.setPixel(image.width() - 1, y, 0xFF808080);
        k.doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
        framesAdded_.insert({k.doc, width, height});
        return name;
    }

    // A picture shown; other kinds than PNG and JPEG (and pictures that do not decode) as a frame of their
    // size. False when it is not shown at all.
    bool picture(RtfSink& k, std::string_view pict, const std::string& rtf) {
        if (pict.empty()) return false;
        const RtfPicture p = parseRtfPicture(pict);
        const bool bitmap = p.kind == "pngblip" || p.kind == "jpegblip";
        // Its size on the page: the goal, else its pixels as its header gives them (a picture shown with
        // fewer takes the same place).
        QSize header;
        if (bitmap) {
            QBuffer buffer;
            buffer.setData(p.data);
            buffer.open(QIODevice::ReadOnly);
            header = QImageReader(&buffer, p.kind == "jpegblip" ? "JPEG" : "PNG").size();
        }
        double w = 0, h = 0;  // points
        if (p.goalw > 0 && p.goalh > 0) {
            w = p.goalw / 20.0, h = p.goalh / 20.0;
        } else if (header.isValid() && !header.isEmpty()) {
            w = header.width() * 72.0 / 96.0, h = header.height() * 72.0 / 96.0;
        } else if (p.picw > 0 && p.pich > 0) {
            // Metafiles give hundredths of millimetres, bitmaps pixels.
            const bool metafile = p.kind == "wmetafile" || p.kind == "emfblip" || p.kind == "pmmetafile";
            w = metafile ? p.picw * 72.0 / 2540.0 : p.picw * 72.0 / 96.0;
            h = metafile ? p.pich * 72.0 / 2540.0 : p.pich * 72.0 / 96.0;
        } else {
            w = h = 72;
        }
        w = std::clamp(w * std::clamp(p.scalex, 1, 1000) / 100.0, 1.0, 2000.0);
        h = std::clamp(h * std::clamp(p.scaley, 1, 1000) / 100.0, 1.0, 2000.0);
        const QImage image = bitmap ? decodePicture(p, QSizeF(w, h)) : QImage();
        QString name;
        if (image.isNull()) {
            // A small frame, stretched to the picture's size when shown.
            name = pictureFrame(k, std::clamp(static_cast<int>(w * 96 / 72), 2, 256), std::clamp(static_cast<int>(h * 96 / 72), 2, 256));
            if (name.isEmpty()) return false;
        } else {
            name = QStringLiteral("rtfpict:%1").arg(++pictures_);
            k.doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
        }
        QTextImageFormat f;
        f.setName(name);
        f.setWidth(w);
        f.setHeight(h);
        f.setProperty(RawObject, QString::fromLatin1(rtf.data(), static_cast<qsizetype>(rtf.size())));
        // Shown with fewer pixels than it has: whether that loses anything depends on the pixels the page
        // gives it where it is shown or printed.
        if (!image.isNull() && image.size() != header) f.setProperty(ReducedFrom, header);
        addRun(k, QString(QChar::ObjectReplacementCharacter), f);
        return true;
    }

    void finishKeep(std::string_view raw) {
        const RtfKeep kind = keep_;
        keep_ = RtfKeep::None;
        RtfSink* k = sink();
        if (!k) return;
        keptBytes_ += raw.size();
        if (keptBytes_ > RtfReader::maxKeptBytes) return noteLimit("afbeeldingen en objecten van meer dan 16 MB: weggelaten");
        const std::string rtf = keptRtf(raw);
        const std::string_view g = rtf;
        switch (kind) {
        case RtfKeep::Picture:
            if (!picture(*k, g, rtf)) invisibleObject(*k, rtf);
            return;
        case RtfKeep::ShapePicture:
            if (!picture(*k, findRtfPicture(g), rtf)) return invisibleObject(*k, rtf);
            lastPicture_ = k;
            return;
        case RtfKeep::PictureFallback:
            // Kept with the picture it stands in for, and written after it.
            if (lastPicture_ == k && !k->runs.isEmpty() && k->runs.back().format.isImageFormat()) {
                QTextCharFormat& f = k->runs.back().format;
                f.setProperty(RawObject, f.stringProperty(RawObject) + QString::fromLatin1(g.data(), static_cast<qsizetype>(g.size())));
            } else {
                invisibleObject(*k, rtf);
            }
            lastPicture_ = nullptr;
            return;
        case RtfKeep::Shape: {
            // A shape shows the picture of its "pib" property; its place on the page is not shown.
            const size_t pib = g.find("pib}");
            if (pib == std::string_view::npos || !picture(*k, findRtfPicture(g, pib), rtf)) invisibleObject(*k, rtf);
            return;
        }
        case RtfKeep::Object: {
            const size_t result = g.find("\\result");
            if (result == std::string_view::npos || !picture(*k, findRtfPicture(g, result), rtf)) invisibleObject(*k, rtf);
            return;
        }
        default: invisibleObject(*k, rtf); return;
        }
    }

    // A field other than the page numbers is written back whole: its result's runs carry it.
    void keepField(int field) {
        const RtfField& f = fields_[field];
        if (f.parent >= 0) return;
        const QString word = f.instruction.trimmed().section(' ', 0, 0).toUpper();
        if (word == "PAGE" || word == "NUMPAGES") return;
        RtfSink* k = sink();
        // A result over more than one paragraph is written as a field of its own again.
        if (!k || k != f.sink || k->paragraphs != f.paragraphs) return;
        flushRun(*k);
        const std::string rtf = keptRtf(data_.substr(f.start, pos_ - f.start));
        const QString text = QString::fromLatin1(rtf.data(), static_cast<qsizetype>(rtf.size()));
        const int number = nextGroupNumber();
        auto ofField = [&](const RtfSink::Run& r) {
            int top = r.field;
            while (top >= 0 && fields_[top].parent >= 0) top = fields_[top].parent;
            return top == field;
        };
        QString result;
        for (const RtfSink::Run& r : k->runs)
            if (ofField(r)) result += r.text;
        if (result.isEmpty()) return invisibleObject(*k, rtf);
        for (RtfSink::Run& r : k->runs) {
            if (!ofField(r)) continue;
            r.format.setProperty(RawObject, text);
            r.format.setProperty(RawGroupNumber, number);
            r.format.setProperty(RawGroupText, result);
        }
    }

    // The footnote's number in the text, counted here.
    void footnoteMark() {
        RtfSink* k = sink();
        if (!k) return;
        QTextCharFormat f = charFormat(st().c);
        f.setProperty(RawObject, QStringLiteral("\\chftn "));
        f.setProperty(RawGroupNumber, nextGroupNumber());
        const QString number = QString::number(++footnoteMarks_);
        f.setProperty(RawGroupText, number);
        addRun(*k, number, f);
    }

    void handleWord(std::string_view w, bool hasParam, int param) {
        RtfGroupState& s = st();
        const bool star = s.star;
        s.star = false;
        // Destinations.
        if (w == "fonttbl") return destination(RtfDest::FontTable);
        if (w == "listtable") return destination(RtfDest::ListTable);
        if (w == "listoverridetable") return destination(RtfDest::ListOverrides);
        if (w == "pn" && sink()) {
            oldList_ = {};
            return destination(RtfDest::OldList);
        }
        if (s.dest == RtfDest::ListTable) {
            if (w == "leveltext") return destination(RtfDest::LevelText);
            if (star || w == "levelnumbers" || w == "listname") return skipGroup();
            return listWord(w, param);
        }
        if (s.dest == RtfDest::ListOverrides) {
            if (w == "listid") overrideList_ = param;
            else if (w == "ls" && overrides_.size() < 4096) overrides_[param] = overrideList_;
            else if (star || w == "lfolevel") return skipGroup();
            return;
        }
        if (s.dest == RtfDest::OldList) {
            if (w == "pntxta" || w == "pntxtb" || star) return skipGroup();
            return oldListWord(w, param);
        }
        if (s.dest == RtfDest::LevelText) {
            if (w == "u") {
                const char16_t u = static_cast<char16_t>(param < 0 ? param + 65536 : param);
                appendText(QString(QChar(u)));
                skipChars_ = s.uc;
            }
            return;
        }
        if (w == "colortbl") return destination(RtfDest::ColorTable);
        if (w == "header" || w == "headerr") return destination(RtfDest::Header);
        if (w == "headerf") return destination(RtfDest::FirstHeader);
        if (w == "footer" || w == "footerr") return destination(RtfDest::Footer);
        if (w == "footerf") return destination(RtfDest::FirstFooter);
        if (w == "field") {
            // A field beyond the bounds shows its result as text.
            if (fields_.size() >= RtfReader::maxRuns) return;
            RtfField f;
            f.start = s.start;
            f.parent = fieldOfGroup_.empty() ? -1 : fieldOfGroup_.back().second;
            f.sink = sink();
            f.paragraphs = sink() ? sink()->paragraphs : 0;
            fields_.push_back(f);
            fieldOfGroup_.push_back({stack_.size(), static_cast<int>(fields_.size()) - 1});
            return;
        }
        if (w == "fldinst") {
            if (!fieldOfGroup_.empty()) s.dest = RtfDest::FieldInstruction;
            else skipGroup();
            return;
        }
        if (w == "fldrslt") {
            if (!fieldOfGroup_.empty()) s.c.field = fieldOfGroup_.back().second;
            return;
        }
        static const RtfWordSet droppedGroups = wordSet(kRtfDroppedGroups);
        if (droppedGroups.contains(w)) return drop(w);
        // The visible fallback of a list, and what belongs to another group.
        static constexpr std::string_view skipped[] = {"listtable", "listoverridetable", "pn", "pntext", "listtext",
                                                       "objdata", "result", "nonesttables", "ud"};
        static const RtfWordSet skippedGroups = wordSet(skipped);
        if (skippedGroups.contains(w)) return skipGroup();
        if (w == "pict") return keep(RtfKeep::Picture);
        if (w == "shppict") return keep(RtfKeep::ShapePicture);
        if (w == "nonshppict") return keep(RtfKeep::PictureFallback);
        if (w == "shp" || w == "shpgrp") return keep(RtfKeep::Shape);
        if (w == "object") return keep(RtfKeep::Object);
        static constexpr std::string_view invisible[] = {"footnote", "annotation", "bkmkstart", "bkmkend", "txe",
                                                         "xe", "tc", "headerl", "footerl", "do", "atrfstart",
                                                         "atrfend", "atnid", "atnauthor"};
        static const RtfWordSet invisibleGroups = wordSet(invisible);
        if (invisibleGroups.contains(w)) return keep(RtfKeep::Invisible);
        // Any other \* destination: kept where text can stand, skipped elsewhere.
        if (star) return keep(RtfKeep::Invisible);

        if (s.dest == RtfDest::FontTable) {
            if (w == "f") {
                finishFont();
                font_ = FontEntry{};
                font_.number = param;
                fontOpen_ = true;
            } else if (w == "fcharset") {
                font_.charset = param;
            } else if (w == "fprq") {
                font_.pitch = param;
            } else if (w.size() > 1 && w[0] == 'f' && (w == "fnil" || w == "froman" || w == "fswiss" || w == "fmodern" ||
                                                        w == "fscript" || w == "fdecor" || w == "ftech" || w == "fbidi")) {
                font_.family = std::string(w);
            }
            return;
        }
        if (s.dest == RtfDest::ColorTable) {
            if (w == "red") red_ = std::clamp(param, 0, 255), colorSet_ = true;
            else if (w == "green") green_ = std::clamp(param, 0, 255), colorSet_ = true;
            else if (w == "blue") blue_ = std::clamp(param, 0, 255), colorSet_ = true;
            return;
        }

        RtfCharState& c = s.c;
        RtfParaState& p = s.p;
        const bool on = !hasParam || param != 0;
        // Paragraph words kept as they stand: borders (the words after \brdrt and its kin, not those after a
        // cell's, a row's or a character's border), shading patterns and the like.
        if (w.starts_with("clbrdr")) return cellDefinitionWord(w, hasParam, param);
        if (w.starts_with("trbrdr") || w.starts_with("pgbrdr") || w == "chbrdr") {
            borderOf_ = RtfBorderOf::Other;
            return;
        }
        if (w == "brdrt" || w == "brdrb" || w == "brdrl" || w == "brdrr" || w == "brdrbtw" || w == "brdrbar" ||
            w == "box") {
            borderOf_ = RtfBorderOf::Paragraph;
            return keepWord(p, w, hasParam, param);
        }
        if (w.starts_with("brdr") || w == "brsp") {
            if (borderOf_ == RtfBorderOf::Paragraph) keepWord(p, w, hasParam, param);
            else if (borderOf_ == RtfBorderOf::Cell) cellDefinitionWord(w, hasParam, param);
            return;
        }
        static const RtfWordSet keptParagraphWords = wordSet(kRtfKeptParagraphWords);
        if (keptParagraphWords.contains(w)) return keepWord(p, w, hasParam, param);
        if (w == "cbpat") {
            p.background = param;
            return;
        }
        if (w == "chftn") return footnoteMark();
        // Left and right pages of their own: the left pages' header is kept, but all pages show the right's.
        if (w == "facingp" || w == "margmirror" || w == "gutter") return noteDropped(w);
        // Document and page.
        if (w == "rtf") {
            if (rtfDepth_ == 0) rtfDepth_ = stack_.size();
        } else if (w == "deff") doc_.defaultFont = param;
        else if (w == "deftab") doc_.defaultTab = param > 0 ? param : 720;
        else if (w == "deflang") doc_.defaultLanguage = param;
        else if (w == "sect") {
            sectionEnded_ = true;
            pageBreak();
        } else if (w == "paperw" || w == "paperh" || w == "margl" || w == "margr" || w == "margt" || w == "margb" ||
                   w == "headery" || w == "footery" || w == "landscape" || w == "titlepg" || w == "pgwsxn" ||
                   w == "pghsxn" || w == "lndscpsxn" || w == "marglsxn" || w == "margrsxn" || w == "margtsxn" ||
                   w == "margbsxn") {
            if (sectionEnded_) return noteDropped("later sections' settings");
            pageWord(w, hasParam, param);
        }
        // Text.
        else if (w == "par") paragraph(), paragraphEnd();
        else if (w == "cell" || w == "row") {
            if (nest_) endNest(nestEnd_ != std::string_view::npos ? nestEnd_ : wordStart_);
            if (w == "cell") endCell();
            else endRow();
            paragraphEnd();
        } else if (w == "nestcell") {
            if (nest_) nestEnd_ = std::string_view::npos;
            endCell();
        }
        else if (w == "intbl") p.inTable = true;
        else if (w == "pagebb") p.pageBreakBefore = on;
        else if (w == "ls") p.list = std::max(1, param);
        else if (w == "ilvl") p.level = std::clamp(param, 0, 8);
        else if (w == "itap") {
            p.inTable = param > 0;
            if (param >= 2 && nest_) nestEnd_ = std::string_view::npos;  // its "\pard" was the inner table's
            if (param >= 2 && !nest_) beginNest();
            else if (param < 2 && nest_) endNest(nestEnd_ != std::string_view::npos ? nestEnd_ : wordStart_);
        }
        else if (w == "trowd" || w == "trgaph" || w == "trleft" || w == "cellx" || w.starts_with("clmgf") ||
                 w == "clmrg" || w == "clvmgf" || w == "clvmrg" || w == "clcbpat")
            cellDefinitionWord(w, hasParam, param);
        else if (w == "page") pageBreak();
        else if (w == "tab") appendText(QStringLiteral("\t"));
        else if (w == "line") appendText(QString(QChar(0x2028)));
        else if (w == "endash") appendText(QString(QChar(0x2013)));
        else if (w == "emdash") appendText(QString(QChar(0x2014)));
        else if (w == "bullet") appendText(QString(QChar(0x2022)));
        else if (w == "lquote") appendText(QString(QChar(0x2018)));
        else if (w == "rquote") appendText(QString(QChar(0x2019)));
        else if (w == "ldblquote") appendText(QString(QChar(0x201C)));
        else if (w == "rdblquote") appendText(QString(QChar(0x201D)));
        else if (w == "enspace") appendText(QString(QChar(0x2002)));
        else if (w == "emspace") appendText(QString(QChar(0x2003)));
        else if (w == "uc") s.uc = std::clamp(param, 0, 16);
        else if (w == "u") {
            const char16_t u = static_cast<char16_t>(param < 0 ? param + 65536 : param);
            appendText(QString(QChar(u)));
            skipChars_ = s.uc;
        }
        // Characters.
        else if (w == "plain") c = RtfCharState{.field = c.field};
        else if (w == "f") c.font = param;
        else if (w == "fs") c.size = hasParam && param > 0 ? std::min(param, 3276) : 0;
        else if (w == "b") c.bold = on;
        else if (w == "i") c.italic = on;
        else if (w == "ul") c.underline = on;
        else if (w == "ulnone") c.underline = false;
        else if (w == "strike") c.strike = on;
        else if (w == "v") c.hidden = on;
        else if (w == "caps") c.capitals = on ? 1 : 0;
        else if (w == "scaps") c.capitals = on ? 2 : 0;
        else if (w == "chcbpat") c.background = param;
        else if (w == "striked") c.doubleStrike = on;
        else if (w == "super") c.vertical = 1;
        else if (w == "sub") c.vertical = 2;
        else if (w == "nosupersub") c.vertical = 0;
        else if (w == "cf") c.foreground = param;
        else if (w == "cb" || w == "highlight") c.background = param;
        // Paragraphs.
        else if (w == "pard") {
            p = RtfParaState{}, borderOf_ = RtfBorderOf::Other;
            if (nest_) nestEnd_ = wordStart_;
            else paragraphStart_ = wordStart_;
        }
        else if (w == "ql") p.align = Qt::AlignLeft;
        else if (w == "qr") p.align = Qt::AlignRight;
        else if (w == "qc") p.align = Qt::AlignHCenter;
        else if (w == "qj") p.align = Qt::AlignJustify;
        else if (w == "li") p.left = spacing(param, -RtfReader::maxSpacing);
        else if (w == "ri") p.right = spacing(param, -RtfReader::maxSpacing);
        else if (w == "fi") p.first = spacing(param, -RtfReader::maxSpacing);
        else if (w == "sb") p.before = spacing(param, 0);
        else if (w == "sa") p.after = spacing(param, 0);
        else if (w == "sl") p.line = spacing(param, -RtfReader::maxSpacing);
        else if (w == "slmult") p.lineMultiple = param == 1;
        else if (w == "tqr") p.nextTab = QTextOption::RightTab;
        else if (w == "tqc") p.nextTab = QTextOption::CenterTab;
        else if (w == "tqdec") p.nextTab = QTextOption::DelimiterTab;
        else if (w == "tx" || w == "tb") {
            QTextOption::Tab t(twipsToPoints(spacing(param, 0)), p.nextTab);
            if (p.nextTab == QTextOption::DelimiterTab) t.delimiter = QChar(',');
            if (p.tabs.size() < 256) p.tabs.append(t);
            p.nextTab = QTextOption::LeftTab;
        }
    }

    std::string_view data_;
    size_t pos_ = 0;
    // What was taken in, against the bounds of a letter.
    bool full_ = false;
    int paragraphs_ = 0, runs_ = 0, paragraphRuns_ = 0, tableRows_ = 0;
    qsizetype characters_ = 0, paragraphCharacters_ = 0, wordCharacters_ = 0;
    const std::string kTooManyCharacters = rtfBound("meer dan ", RtfReader::maxCharacters, " tekens: de rest is weggelaten");
    const std::string kParagraphTooLong =
        rtfBound("een alinea van meer dan ", RtfReader::maxParagraphCharacters, " tekens: de rest is weggelaten");
    const std::string kWordTooLong =
        rtfBound("een woord van meer dan ", RtfReader::maxWordCharacters, " tekens: de rest van het woord is weggelaten");
    const std::string kPicturesTooLarge = rtfBound("afbeeldingen van samen meer dan ", RtfReader::maxDocumentPicturePixels,
                                                   " beeldpunten: de overige zijn weggelaten");
    size_t keptBytes_ = 0;
    RtfDocument& doc_;
    std::vector<RtfGroupState> stack_;
    std::array<RtfSink, 5> sinks_;
    int skipDepth_ = 0;
    int skipChars_ = 0;
    int overflow_ = 0;
    bool sectionEnded_ = false;
    std::array<bool, 7> fromSection_{};
    FontEntry font_;
    std::string fontName_;
    std::unordered_map<int, size_t> fontIndex_;  // font number to its place in the document's table
    bool fontOpen_ = false;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    std::vector<RtfField> fields_;
    enum class RtfBorderOf { Other, Paragraph, Cell } borderOf_ = RtfBorderOf::Other;
    RtfRowDef row_;
    std::vector<RtfListDef> listDefs_;
    std::map<int, int> overrides_;  // \ls to \listid
    int overrideList_ = 0;
    struct RtfOldList {
        int nfc = 23, level = 0;
    } oldList_;
    RtfKeep keep_ = RtfKeep::None;
    size_t keepStart_ = 0;
    RtfSink* lastPicture_ = nullptr;  // a picture just kept, which a \nonshppict may follow
    int groupNumber_ = 0;
    int pictures_ = 0;
    // The pixels of the pictures decoded and of the frames made, against the document's bound.
    qint64 picturePixels_ = 0;
    std::set<std::tuple<const QTextDocument*, int, int>> framesAdded_;
    int footnoteMarks_ = 0;
    size_t rtfDepth_ = 0;  // the stack's size in the document's own group
    bool atEnd_ = false;
    size_t wordStart_ = 0;                                // where the control word being handled stands
    size_t paragraphStart_ = std::string_view::npos;      // the last \pard of the paragraph being read
    size_t paragraphEndAt_ = 0;                           // where the last paragraph ended
    bool nest_ = false;
    size_t nestStart_ = 0, nestEnd_ = std::string_view::npos;
    // The group depth at which a field began, and the field.
    std::vector<std::pair<size_t, int>> fieldOfGroup_;
};

}  // namespace

double RtfReader::heightBound(const QTextDocument& text, double width, double tab, int from, int to) {
    return RtfHeight(const_cast<QTextDocument&>(text), width, tab).bound(from, to);
}

std::string RtfReader::pictureReduced() { return rtfBound("een afbeelding van meer dan ", maxPicturePixels, " beeldpunten: verkleind"); }

void RtfReader::read(std::string_view data, RtfDocument& document) {
    document.clear();
    RtfParser(data, document).run();
}

}  // namespace rtf
