#pragma once
// The instance checker of the tests: an XBRL instance of the return message, as bytes, tested against
// five rules, each finding naming the rule it breaks. libxml2 judges well-formedness; the element table
// judges the facts. Used by every test that builds an instance.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace xbrltest {

enum class InstantieRegel {
    Welgevormd = 1,          // well formed, with namespaces, by libxml2
    RootEnVerwijzingen = 2,  // root, namespaces, schema reference, declared prefixes in QName values
    ContextenEnUnits = 3,
    Feiten = 4,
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

// The namespaces of the message with the given taxonomy publisher (its web address, no trailing "/").
std::map<std::string, std::string> InstantieNamespaces(const std::string& uitgever);

struct InstantieUitslag {
    std::vector<InstantieBevinding> bevindingen;
    bool goed() const { return bevindingen.empty(); }
    bool breekt(InstantieRegel r) const;
    // Only this rule is broken (at least once).
    bool breektAlleen(InstantieRegel r) const;
    // One line per finding: "rule n: text".
    std::string tekst() const;
};

InstantieUitslag ControleerInstantie(std::string_view bytes, const InstantieInstellingen& instellingen);

}  // namespace xbrltest
