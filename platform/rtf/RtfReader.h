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
#include <string_view>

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
    // Each run costs its own shaping, and a run in a font and colour of its own a format of its own.
    static constexpr int maxRuns = 25'000;
    static constexpr size_t maxFonts = 250;
    static constexpr size_t maxColors = 250;
    static constexpr size_t maxKeptBytes = 16u << 20;
    // The paper in twips: 2 inches to 50 inches each way, the body within the margins at least 2 inches
    // each way (a body of an inch made a page of every few lines).
    static constexpr int minPaper = 2'880;
    static constexpr int maxPaper = 72'000;
    static constexpr int minBody = 2'880;
    // The document is cleared first.
    static void read(std::string_view data, RtfDocument& document);
};

}  // namespace rtf
