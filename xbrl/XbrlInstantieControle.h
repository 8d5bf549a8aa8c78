#pragma once
// The check of a built XBRL instance of the return message before it leaves the office: the instance, as
// bytes, tested against the rules a receiver applies, each finding naming the rule it breaks and the
// element or context it is about. libxml2 judges well-formedness; the build settings judge the namespaces,
// the entry point, the identifier scheme and the units; the element table (the one the writer uses) judges
// every fact's place, context, period, unit and value against its data type. Names and QName values are
// resolved to their namespaces: the prefixes a document chooses do not count.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "xbrl/XbrlBase.h"
#include "xbrl/XbrlSchemaStap.h"

enum class InstantieRegel {
    Welgevormd = 1,          // well formed, with namespaces, by libxml2
    RootEnVerwijzingen = 2,  // root, namespaces, entry point, declared prefixes in QName values
    ContextenEnUnits = 3,    // identifiers, periods, dimensions and measures
    Feiten = 4,              // place, context, period type, unit and value of every fact by its data type
    Bytes = 5,               // size, line ends and characters
    Schema = 6,              // only with a local copy of the taxonomy (VIT_NT15_DIR): XbrlSchemaStap
};

struct InstantieBevinding {
    InstantieRegel regel;
    std::string tekst;
};

struct InstantieInstellingen {
    // The settings the message was built with: its namespaces (each declared on the root byte for byte), its
    // entry point, the location of the dimensions schema and the tax authority's host in the identifier scheme.
    TXbrlInstellingen xbrl;
    // The duplicate-check tests build identical sibling tuples on purpose.
    bool identiekeTuplesToegestaan = false;
    // The folder of a local copy of the taxonomy, with its catalog ("catalog.xml"), against whose entry point
    // (that of the settings above) the instance is validated; empty: that step is skipped.
    std::string taxonomieMap = XbrlTaxonomieMap();
    // The validating program of that step (its file name, UTF-8) and its bounds.
    std::string schemaProgramma = XbrlSchemaStapStandaard().programma;
    TSchemaGrenzen schemaGrenzen = XbrlSchemaStapStandaard().grenzen;
    // Called while that step runs (see TSchemaStapOpdracht); false cancels it.
    std::function<bool()> schemaTussendoor = {};
};

// Far more than any return message needs (its cards, enterprises and annual accounts stay well under it): a
// larger text is refused before the parser reads it.
inline constexpr std::size_t XbrlBerichtMaxBytes = std::size_t{8} << 20;

// The message declares its dozen namespaces on the root. Each declaration in scope costs the parser a
// comparison at every name it resolves, so a text with thousands of them takes seconds to read: a text
// with more declarations than this, on the root or anywhere, is refused before the parser reads it.
inline constexpr std::size_t XbrlBerichtMaxNamespaces = 100;

// The parser compares every attribute of a start tag with the ones before it: 40,000 on one element take
// seconds. The root has the most, its namespaces (at most the bound above) and two more; a start tag with
// more attributes than this is refused before the parser reads it.
inline constexpr std::size_t XbrlBerichtMaxAttributen = 200;

// What the parser builds of a text costs a hundred bytes and more per element, attribute, comment or
// processing instruction: 8 MiB of empty elements would take half a gigabyte. A message writes 25 bytes
// and more for each (a short fact is an element and its context reference), so no message within the size
// bound comes near this; a text with more is refused before the parser reads it.
inline constexpr std::size_t XbrlBerichtMaxOpmaak = 400000;

// A refusal is read in a message box: the check keeps this many findings and counts the rest, and a finding
// that quotes a long value keeps its beginning and its end.
inline constexpr std::size_t XbrlBerichtMaxBevindingen = 100;
inline constexpr std::size_t XbrlBevindingMaxBytes = 400;

struct InstantieUitslag {
    std::vector<InstantieBevinding> bevindingen;
    // The findings beyond XbrlBerichtMaxBevindingen: how many, and the rules they break (bit n for rule n).
    std::size_t weggelaten = 0;
    unsigned weggelatenRegels = 0;
    // Whether the schema step judged the message; when it did not, its one finding of rule 6 says why.
    SchemaStapEinde schemaStapEinde = SchemaStapEinde::Gevalideerd;
    bool goed() const { return bevindingen.empty(); }
    bool breekt(InstantieRegel r) const;
    // Only this rule is broken (at least once).
    bool breektAlleen(InstantieRegel r) const;
    // One line per finding: "regel n: text"; then "en nog n bevindingen" for those left out.
    std::string tekst() const;
};

InstantieUitslag ControleerInstantie(std::string_view bytes, const InstantieInstellingen& instellingen);

// The check before a send file is saved or placed: empty when the message passes; else the Dutch text
// that refuses it, one finding a line. A schema step that did not judge the message (at a bound of the taxonomy
// copy, or cancelled: Tussendoor is called while it runs) is said as such, not as a refusal of the message.
AnsiString XbrlBerichtAfkeuring(std::string_view Bericht, const TXbrlInstellingen& Instellingen = XbrlBouwInstellingen(),
                                std::function<bool()> Tussendoor = {});
// The same refusal for a message of this many bytes that was not read because it is larger than
// XbrlBerichtMaxBytes; empty for a size within it.
AnsiString XbrlBerichtGrootteAfkeuring(std::uint64_t Bytes);
