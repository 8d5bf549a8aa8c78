#pragma once
// Writes an RtfDocument as 7-bit RTF: "\", "{" and "}" escaped, Windows-1252 characters as \'hh, others
// as \uN? under \uc1. One paragraph a line, few control words per run: only what differs from \plain.
// A run's background is written as \chcbpatN, which word processors read, and as \cbN, the editor's form
// (files get \highlightN for it through RtfKleurCodesOmzetten). Tab stops and indents in twips. Tables as
// \trowd rows with their cell padding on all sides, lists as a list table with \ls and \ilvl, a
// paragraph's background as \cbpat; kept groups as they were read.
#include "platform/rt/StringList.h"

namespace rtf {

class RtfDocument;

class RtfWriter {
public:
    static rt::StringList write(const RtfDocument& document);
};

}  // namespace rtf
