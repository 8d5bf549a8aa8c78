#pragma once
// Reads RTF into an RtfDocument: groups on a state stack, direct formatting only (a style's own formats
// are not applied), unknown control words ignored, \bin taken by its count. Tables become text tables
// (a table inside a cell is kept whole as an object of the cell), the list table and \pn numbering text lists, PNG and
// JPEG pictures images. What cannot be shown is kept and written back as read: fields other than the
// page numbers, footnotes, bookmarks, shapes, objects, metafiles and other \* destinations in the text
// (as objects or on what shows them), hidden text (\v, as an object that shows nothing), and unknown
// paragraph words such as borders (on the paragraph). A list level without a number (kind 255) makes no
// list item.
// Document metadata, the style sheet and the settings of later sections are left out and named in the
// document's list; a \sect is a page break. The first section's page settings override the document's.
// Other code pages are read as Windows-1252 (\u wins where both are given); the Symbol face's bytes
// become Unicode. A broken document gives what could be read: a "}" too many in the body is ignored, a
// missing one closes the open groups.
#include <QtGlobal>
#include <cstddef>
#include <string>
#include <string_view>

class QTextDocument;

namespace rtf {

class RtfDocument;

class RtfReader {
public:
    // Deeper groups are read as if they were one level.
    static constexpr int maxDepth = 1024;
    // Bounds far beyond any letter or printout (a printout of 100 pages has some 6,000 paragraphs, 8,000
    // runs and 360,000 characters), set so that a document at all of them is read and printed within
    // 5 s and 200 MB on one core (bench/RtfGrenzenBench.cpp measures each): the text beyond them, and
    // the fonts and colours beyond them, are left out and named in the document's list of what was cut.
    // Kept pictures and objects beyond their bound are left out.
    static constexpr int maxParagraphs = 10'000;
    // A table row's layout costs some ten times a paragraph's.
    static constexpr int maxTableRows = 2'000;
    static constexpr qsizetype maxCharacters = 500'000;
    // Laying out one paragraph takes time with the square of its length and of its runs, and a word
    // that no line holds with the square of its length.
    static constexpr qsizetype maxParagraphCharacters = 50'000;
    static constexpr qsizetype maxWordCharacters = 5'000;
    static constexpr int maxParagraphRuns = 4'096;
    // Each run costs its own shaping, and a run in a font and colour of its own a format of its own; a
    // picture or a kept group counts as a run.
    static constexpr int maxRuns = 25'000;
    static constexpr size_t maxFonts = 250;
    static constexpr size_t maxColors = 250;
    static constexpr size_t maxKeptBytes = 16u << 20;
    // Pictures: one is shown at most this many pixels large (a letterhead's logo needs far less than a page
    // at a printer's resolution), but with no fewer than the screen gives it on the page at the editor's
    // largest scale as far as its decoding holds them (RtfDocument::maxScreenPixelsPerPoint), and is decoded
    // smaller when it is larger (a JPEG at a half, a quarter or an eighth of its size, a PNG whole; a
    // picture shown smaller is no bound of the document: RtfDocument::reductionNote), unless decoding it
    // would take more than this many bytes for what it decodes (decoding takes time and memory with its own size: 8 million pixels, or 4 million of
    // 16 bits a channel), or, for a JPEG, more than twice that for the coefficients of the whole picture
    // (two bytes each: a full page scanned at 300 dpi in three full components takes 52,258,560 bytes); together the
    // pictures of a document, at their size as decoded, counted as soon as their decoding starts, and the
    // frames that stand for those not shown take no more than this many pixels. A picture beyond them is
    // not decoded: a frame of its size stands for it, or nothing once the frames too took what they may;
    // it is written back as it was read.
    static constexpr long long maxPicturePixels = 2'000'000;
    static constexpr long long maxPictureBytes = 32ll << 20;
    static constexpr long long maxPictureCoefficientBytes = 2 * maxPictureBytes;
    static constexpr long long maxDocumentPicturePixels = 8'000'000;
    // Spacing before and after a paragraph, line spacing, indents and tab stops in twips, as far as a word
    // processor offers them (22 inches).
    static constexpr int maxSpacing = 31'680;
    // The body's height in points as laid out (some 1,100 pages of A4): the printer's layout of a body
    // ends as far as 29 million device pixels (800,000 points are 13 million at 1,200 dpi, 27 million at
    // 2,400) and the editor's at 8 million (points). What is beyond is cut; a header or footer is cut
    // where it passes the paper's height.
    static constexpr double maxHeight = 800'000;
    // The paper in twips: 2 inches to 50 inches each way, the body within the margins at least 2 inches
    // each way (a body of an inch made a page of every few lines).
    static constexpr int minPaper = 2'880;
    static constexpr int maxPaper = 72'000;
    static constexpr int minBody = 2'880;
    // What the user reads of a picture shown with fewer pixels than the page gives it.
    static std::string pictureReduced();
    // The document is cleared first.
    static void read(std::string_view data, RtfDocument& document);
    // At most the height in points that a text's layout takes at that width (points; with default tab
    // stops that far apart), found without laying it out: of the paragraphs of from..to, or, from 0 to
    // -1, of the whole text.
    static double heightBound(const QTextDocument& text, double width, double tab, int from = 0, int to = -1);
};

}  // namespace rtf
