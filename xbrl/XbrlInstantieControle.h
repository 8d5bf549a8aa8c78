#pragma once
// The check of a built XBRL instance of the return message before it leaves the office: the instance, as
// bytes, tested against the rules a receiver applies, each finding naming the rule it breaks and the
// element or context it is about. libxml2 judges well-formedness; the element table (the one the writer
// uses) judges every fact's place, period, unit and value against its data type.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "xbrl/XbrlBase.h"

enum class InstantieRegel {
    Welgevormd = 1,          // well formed, with namespaces, by libxml2
    RootEnVerwijzingen = 2,  // root, namespaces, schema reference, declared prefixes in QName values
    ContextenEnUnits = 3,    // identifiers, periods and measures of XBRL 2.1
    Feiten = 4,              // place, period type, unit and value of every fact by its data type
    Bytes = 5,
    Schema = 6,  // only with a local copy of the taxonomy (VIT_NT15_DIR)
};

struct InstantieBevinding {
    InstantieRegel regel;
    std::string tekst;
};

struct InstantieInstellingen {
    // prefix -> namespace URI, each declared on the root byte for byte.
    std::map<std::string, std::string> namespaces;
    // The duplicate-check tests build identical sibling tuples on purpose.
    bool identiekeTuplesToegestaan = false;
};

// The namespaces the message of these build settings declares.
InstantieInstellingen InstantieInstellingenVan(const TXbrlInstellingen& Instellingen);

struct InstantieUitslag {
    std::vector<InstantieBevinding> bevindingen;
    bool goed() const { return bevindingen.empty(); }
    bool breekt(InstantieRegel r) const;
    // Only this rule is broken (at least once).
    bool breektAlleen(InstantieRegel r) const;
    // One line per finding: "regel n: text".
    std::string tekst() const;
};

InstantieUitslag ControleerInstantie(std::string_view bytes, const InstantieInstellingen& instellingen);

// The check before a send file is saved or placed: empty when the message passes; else the Dutch text
// that refuses it, one finding a line.
AnsiString XbrlBerichtAfkeuring(std::string_view Bericht, const TXbrlInstellingen& Instellingen = XbrlBouwInstellingen());
