#pragma once
// Reads RTF into an RtfDocument: groups on a state stack, direct formatting only (a style's own formats
// are not applied), unknown control words ignored, unknown \* destinations and \info skipped, \bin
// skipped by its count. A \sect is a page break; only the first section's page set-up counts. Other
// code pages are read as Windows-1252 (\u wins where both are given); the Symbol face's bytes become
// Unicode. A broken document gives what could be read.
#include <string_view>

namespace rtf {

class RtfDocument;

class RtfReader {
public:
    // Deeper groups are read as if they were one level.
    static constexpr int maxDepth = 1024;
    // The document is cleared first.
    static void read(std::string_view data, RtfDocument& document);
};

}  // namespace rtf
