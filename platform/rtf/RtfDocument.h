#pragma once
// An RTF document on QTextDocument: the body, the headers and footers, the page set-up and the tables as
// read. Lengths in the text documents are points (twips / 20); the printer converts them to its device.
// The RTF keeps its own face names (FontName); layout uses their stand-ins (vq::mappedFamily).
//
// Two slots carry what this reader does not model: a paragraph kept as RTF text (RawParagraph on the
// block) and an inline object kept as RTF text (a character of RawObjectType with RawObject). The writer
// writes both as they stand. Groups the reader keeps but shows (fields, pictures, shapes) carry their RTF
// text on what shows them; unknown paragraph words ride on the block (ParagraphWords).
#include <QColor>
#include <QTextDocument>
#include <QTextFormat>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/StringList.h"

namespace rtf {

enum Property : int {
    // QString on a character format: the RTF's face name.
    FontName = QTextFormat::UserProperty + 0x5210,
    // bool: struck through twice (\striked1).
    DoubleStrike,
    // QString: the run is the shown result of a field with this instruction ("PAGE", "NUMPAGES", ...).
    FieldInstruction,
    // QString on a block format: the whole paragraph as RTF text, written instead of the block.
    RawParagraph,
    // QString on a character of RawObjectType: the object as RTF text. On a picture (an image format) and
    // on the runs of a kept group's shown result: the RTF text written instead of them.
    RawObject,
    // int on runs that show a kept group (a field, a footnote's mark): the runs of one number in a row are
    // written once, as their RawObject.
    RawGroupNumber,
    // QString on those runs: the shown result as read. Text typed before or after it is written as text.
    RawGroupText,
    // QString on a block format: paragraph control words this reader does not model (borders, shading
    // patterns, \keepn, ...), written after the paragraph's own.
    ParagraphWords,
    // int on a table cell's format: its right edge (\cellx) in twips as read; the column widths of the
    // table's format hold the first row's.
    CellRight,
    // int on a list's format: the RTF list (\ls) its paragraphs belong to; its levels are lists of their own
    // with that number and their indent (level + 1).
    ListNumber,
    // On a block format while an editor shows it: the paragraph's tab stops as RTF gives them (points from
    // the margin), kept as Qt keeps TabPositions; the block's own tab positions then hold the screen's.
    RtfTabPositions,
    // QSize on a picture shown with fewer pixels than it has (larger than a picture may be shown): the pixels
    // it has. It is written back as it was read.
    ReducedFrom,
};
inline constexpr int RawObjectType = QTextFormat::UserObject + 0x52;

// In twips, as RTF gives them; the defaults are RTF's own.
struct PageSetup {
    int paperWidth = 12240;
    int paperHeight = 15840;
    bool landscape = false;
    int marginLeft = 1800;
    int marginRight = 1800;
    int marginTop = 1440;
    int marginBottom = 1440;
    int headerY = 720;
    int footerY = 720;
    // The first page shows the first-page header and footer (or none) instead of the others.
    bool titlePage = false;
    bool operator==(const PageSetup&) const = default;
};

struct FontEntry {
    int number = 0;
    std::string name;    // Windows-1252
    std::string family;  // "froman", "fswiss", ... as read; empty: "fnil"
    int charset = 0;
    int pitch = -1;
    bool operator==(const FontEntry&) const = default;
};

// The paragraph's tab stops in points from the margin, also while an editor shows other ones.
QList<QTextOption::Tab> rtfTabPositions(const QTextBlockFormat& format);

// Text of the Symbol face (charset 2): its bytes as Unicode, and back (false when it has no byte).
char32_t symbolToUnicode(unsigned char c);
bool symbolFromUnicode(char32_t u, unsigned char& c);

class RtfDocument {
public:
    RtfDocument();
    ~RtfDocument();
    RtfDocument(const RtfDocument&) = delete;
    RtfDocument& operator=(const RtfDocument&) = delete;

    QTextDocument& body() { return *body_; }
    const QTextDocument& body() const { return *body_; }
    QTextDocument& header() { return *header_; }
    const QTextDocument& header() const { return *header_; }
    QTextDocument& firstHeader() { return *firstHeader_; }
    const QTextDocument& firstHeader() const { return *firstHeader_; }
    QTextDocument& footer() { return *footer_; }
    const QTextDocument& footer() const { return *footer_; }
    QTextDocument& firstFooter() { return *firstFooter_; }
    const QTextDocument& firstFooter() const { return *firstFooter_; }
    // Whether a header or footer was given at all (an empty QTextDocument still has one block).
    bool hasHeader = false, hasFirstHeader = false, hasFooter = false, hasFirstFooter = false;

    PageSetup page;
    std::vector<FontEntry> fonts;
    // The colour table; entry 0 (and any "auto" entry) is an invalid colour.
    std::vector<QColor> colors;
    int defaultFont = 0;
    int defaultTab = 720;
    int defaultLanguage = 1033;
    // What the reader left out, by name, once each: document metadata, the style sheet, later sections.
    std::vector<std::string> dropped;
    // What the reader cut to the bounds of a letter, in words for the user (Dutch, Windows-1252), once
    // each; empty when all was read.
    std::vector<std::string> limited;

    // A picture shown with fewer pixels than it has is no bound of the document where the page does not
    // show more. A picture stands on the page in a rectangle of its size in points, which a device shows
    // in pixels of its own: the editor 1 to 2 a point (its scale, 50 to 200 %), the print preview the
    // screen's 96 dpi (4/3 a point), a printer its resolution (600 dpi: 8 1/3 a point), a PDF its 1,200 dpi
    // (16 2/3). Where the picture keeps at least as many pixels each way as its rectangle has device pixels
    // (rounded), every device pixel still gets a pixel of the picture of its own: the reduction loses
    // nothing that page shows. A letterhead scanned at 300 dpi for a whole A4 page (2,480 x 3,508 pixels on
    // 595.3 x 841.9 points) is decoded at a half (1,240 x 1,754) and shown with 1,191 x 1,685 pixels, at least
    // the screen's at 2 a point (595.3 x 2 = 1,190.6, 841.9 x 2 = 1,683.8): on the screen it loses nothing. A
    // printer at 600 dpi gives it 4,961 x 7,016 pixels (a PDF at 1,200 dpi 9,922 x 14,032), more than the
    // scan itself has: the paper would show every pixel of the scan, 300 an inch, and shows 144 of the
    // reduced picture instead. No picture within the bounds of a letter's pictures (8 million pixels
    // together) covers a whole page at a printer's resolution (A4 at 600 dpi takes 34.8 million), so on
    // paper a reduced full-page picture does lose what the page shows.
    // The most device pixels a point the program itself shows a page with: the editor at its largest scale.
    static constexpr double maxScreenPixelsPerPoint = 2.0;
    // The note for the user when a picture of the document (body, headers and footers, as they stand now)
    // has fewer pixels each way than a page shown at so many device pixels a point gives it; else empty.
    std::string reductionNote(double pixelsPerPoint) const;

    // The font of text that gives no face or size of its own: a face (Windows-1252) and points.
    void setDefaultFont(const std::string& face, double pointSize);
    const std::string& defaultFace() const { return defaultFace_; }
    double defaultPointSize() const { return defaultSize_; }
    const FontEntry* font(int number) const;

    void clear();
    // Reads RTF text (Windows-1252 and 7-bit escapes); what cannot be read is left out.
    void load(std::string_view rtf);
    void load(const rt::StringList& lines);
    void load(std::istream& in);
    // The document as RTF: one paragraph a line.
    rt::StringList saveLines() const;
    std::string save() const;
    void save(std::ostream& out) const;

private:
    std::unique_ptr<QTextDocument> body_, header_, firstHeader_, footer_, firstFooter_;
    std::string defaultFace_;
    double defaultSize_ = 12;
};

}  // namespace rtf
