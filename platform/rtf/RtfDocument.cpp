/*
 * Holds the parts of an RTF document as five text documents plus page, font and colour data, and
 * passes the parsing to RtfReader and the writing to RtfWriter. The loads from lines and from a
 * stream gather one string first and end in the string_view load; the saves all build on
 * saveLines. clear() sets the starting state and runs in the constructor, since the accessors
 * dereference the five documents unchecked. Beside the class stand the tab stop lookup and the
 * two-way mapping of Symbol bytes.
 */
#include "platform/rtf/RtfDocument.h"

#include <QFont>
#include <QImage>
#include <QTextBlock>
#include <QUrl>
#include <cmath>
#include <istream>
#include <iterator>
#include <ostream>

#include "platform/qt/Canvas.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

namespace rtf {

namespace {

// The Symbol face's letters are Greek; its upper half holds mathematical signs and the bullet.
struct RtfSymbolChar {
    unsigned char byte;
    char32_t unicode;
};
constexpr RtfSymbolChar kSymbolChars[] = {
    {0x22, 0x2200}, {0x24, 0x2203}, {0x27, 0x220B}, {0x2A, 0x2217}, {0x2D, 0x2212}, {0x40, 0x2245},
    {0x41, 0x0391}, {0x42, 0x0392}, {0x43, 0x03A7}, {0x44, 0x0394}, {0x45, 0x0395}, {0x46, 0x03A6},
    {0x47, 0x0393}, {0x48, 0x0397}, {0x49, 0x0399}, {0x4A, 0x03D1}, {0x4B, 0x039A}, {0x4C, 0x039B},
    {0x4D, 0x039C}, {0x4E, 0x039D}, {0x4F, 0x039F}, {0x50, 0x03A0}, {0x51, 0x0398}, {0x52, 0x03A1},
    {0x53, 0x03A3}, {0x54, 0x03A4}, {0x55, 0x03A5}, {0x56, 0x03C2}, {0x57, 0x03A9}, {0x58, 0x039E},
    {0x59, 0x03A8}, {0x5A, 0x0396}, {0x5C, 0x2234}, {0x5E, 0x22A5}, {0x61, 0x03B1}, {0x62, 0x03B2},
    {0x63, 0x03C7}, {0x64, 0x03B4}, {0x65, 0x03B5}, {0x66, 0x03C6}, {0x67, 0x03B3}, {0x68, 0x03B7},
    {0x69, 0x03B9}, {0x6A, 0x03D5}, {0x6B, 0x03BA}, {0x6C, 0x03BB}, {0x6D, 0x03BC}, {0x6E, 0x03BD},
    {0x6F, 0x03BF}, {0x70, 0x03C0}, {0x71, 0x03B8}, {0x72, 0x03C1}, {0x73, 0x03C3}, {0x74, 0x03C4},
    {0x75, 0x03C5}, {0x76, 0x03D6}, {0x77, 0x03C9}, {0x78, 0x03BE}, {0x79, 0x03C8}, {0x7A, 0x03B6},
    {0x7E, 0x223C}, {0xA2, 0x2032}, {0xA3, 0x2264}, {0xA5, 0x221E}, {0xA7, 0x2663}, {0xA8, 0x2666},
    {0xA9, 0x2665}, {0xAA, 0x2660}, {0xAB, 0x2194}, {0xAC, 0x2190}, {0xAD, 0x2191}, {0xAE, 0x2192},
    {0xAF, 0x2193}, {0xB0, 0x00B0}, {0xB1, 0x00B1}, {0xB2, 0x2033}, {0xB3, 0x2265}, {0xB4, 0x00D7},
    {0xB5, 0x221D}, {0xB6, 0x2202}, {0xB7, 0x2022}, {0xB8, 0x00F7}, {0xB9, 0x2260}, {0xBA, 0x2261},
    {0xBB, 0x2248}, {0xBC, 0x2026}, {0xC5, 0x2295}, {0xC6, 0x2205}, {0xC7, 0x2229}, {0xC8, 0x222A},
    {0xD2, 0x00AE}, {0xD3, 0x00A9}, {0xD4, 0x2122}, {0xD5, 0x220F}, {0xD6, 0x221A}, {0xD7, 0x22C5},
    {0xD8, 0x00AC}, {0xD9, 0x2227}, {0xDA, 0x2228}, {0xDB, 0x21D4}, {0xDC, 0x21D0}, {0xDD, 0x21D1},
    {0xDE, 0x21D2}, {0xDF, 0x21D3}, {0xE0, 0x25CA}, {0xE5, 0x2211}, {0xF2, 0x222B},
};

// Qt gives a new text document a margin of 4; at 0 the text starts at the document's edge and the
// lengths need no correction.
std::unique_ptr<QTextDocument> newRtfTextDocument() {
    auto d = std::make_unique<QTextDocument>();
    d->setDocumentMargin(0);
    return d;
}

}  // namespace

QList<QTextOption::Tab> rtfTabPositions(const QTextBlockFormat& format) {
    if (!format.hasProperty(RtfTabPositions)) return format.tabPositions();
    // The property holds the tabs in Qt's own stored form, so a scratch format takes it under
    // TabPositions and lets Qt decode it.
    QTextBlockFormat kept;
    kept.setProperty(QTextFormat::TabPositions, format.property(RtfTabPositions));
    return kept.tabPositions();
}

// The table goes first, because it overrides ASCII: 0x61 gives 0x03B1, while 0x31, which has no
// row, stays the digit 1.
char32_t symbolToUnicode(unsigned char c) {
    for (const RtfSymbolChar& s : kSymbolChars)
        if (s.byte == c) return s.unicode;
    // Digits and punctuation are as in ASCII; the rest of the face has no Unicode of its own here.
    if (c < 0x80) return c;
    // The private use area keeps the byte recoverable: 0xA0 becomes 0xF0A0, and symbolFromUnicode
    // takes it back.
    return 0xF000 + c;
}

// Leaves c untouched when it returns false.
bool symbolFromUnicode(char32_t u, unsigned char& c) {
    for (const RtfSymbolChar& s : kSymbolChars)
        if (s.unicode == u) {
            c = s.byte;
            return true;
        }
    // Starts at 0xF080 because symbolToUnicode makes no private code for a byte below 0x80.
    if (u >= 0xF000 + 0x80 && u <= 0xF0FF) {
        c = static_cast<unsigned char>(u - 0xF000);
        return true;
    }
    // Accepts ASCII only where the face shows the same character: 0x41 maps to 0x0391, so a Latin
    // A is refused.
    if (u < 0x80 && symbolToUnicode(static_cast<unsigned char>(u)) == u) {
        c = static_cast<unsigned char>(u);
        return true;
    }
    return false;
}

RtfDocument::RtfDocument() { clear(); }
RtfDocument::~RtfDocument() = default;

// Replaces the five text documents, so references taken earlier from body() and the others dangle
// afterwards; a widget showing one must let go of it first.
void RtfDocument::clear() {
    body_ = newRtfTextDocument();
    header_ = newRtfTextDocument();
    firstHeader_ = newRtfTextDocument();
    footer_ = newRtfTextDocument();
    firstFooter_ = newRtfTextDocument();
    hasHeader = hasFirstHeader = hasFooter = hasFirstFooter = false;
    page = PageSetup{};
    fonts.clear();
    colors.clear();
    defaultFont = 0;
    defaultTab = 720;
    defaultLanguage = 1033;
    dropped.clear();
    limited.clear();
    // Must come after the five documents are made, as it sets the font on each of them.
    setDefaultFont("Times New Roman", 12);
}

// Keeps the face under its RTF name in defaultFace_, while the text documents get the mapped
// family for layout. A size of 0 or less becomes 12.
void RtfDocument::setDefaultFont(const std::string& face, double pointSize) {
    defaultFace_ = face;
    defaultSize_ = pointSize > 0 ? pointSize : 12;
    QFont f(vq::mappedFamily(face));
    f.setPointSizeF(defaultSize_);
    for (QTextDocument* d : {body_.get(), header_.get(), firstHeader_.get(), footer_.get(), firstFooter_.get()})
        d->setDefaultFont(f);
}

// The first entry wins when a number occurs twice. The pointer goes into the vector and lasts only
// until fonts changes.
const FontEntry* RtfDocument::font(int number) const {
    for (const FontEntry& f : fonts)
        if (f.number == number) return &f;
    return nullptr;
}

void RtfDocument::load(std::string_view rtf) { RtfReader::read(rtf, *this); }

void RtfDocument::load(const rt::StringList& lines) {
    std::string all;
    for (int i = 0; i < lines.count(); ++i) {
        all += lines[i];
        // The line end also closes a control word: without it, a line ending in \par followed by
        // one starting with "Text" would read as \parText.
        all += '\n';
    }
    load(all);
}

void RtfDocument::load(std::istream& in) {
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    load(all);
}

rt::StringList RtfDocument::saveLines() const { return RtfWriter::write(*this); }

// Stops at the first picture that falls short. Only pictures marked ReducedFrom count; one that
// was small from the start has lost nothing.
std::string RtfDocument::reductionNote(double pixelsPerPoint) const {
    for (const QTextDocument* text : {body_.get(), header_.get(), firstHeader_.get(), footer_.get(), firstFooter_.get()})
        for (QTextBlock b = text->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (!f.isImageFormat() || !f.hasProperty(ReducedFrom)) continue;
                const QTextImageFormat image = f.toImageFormat();
                // If no image comes back for the name, the size is 0 by 0 and the picture counts
                // as too small.
                const QSize shown = text->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>().size();
                // One short side is enough: 100 points at 2 pixels a point need 200, so a picture
                // 199 pixels wide gives the note whatever its height.
                if (shown.width() < std::lround(image.width() * pixelsPerPoint) ||
                    shown.height() < std::lround(image.height() * pixelsPerPoint))
                    return RtfReader::pictureReduced();
            }
    return {};
}

std::string RtfDocument::save() const {
    const rt::StringList lines = saveLines();
    std::string out;
    for (int i = 0; i < lines.count(); ++i) {
        out += lines[i];
        // Every line gets the ending, the last one too.
        out += "\r\n";
    }
    return out;
}

void RtfDocument::save(std::ostream& out) const { out << save(); }

}  // namespace rtf
