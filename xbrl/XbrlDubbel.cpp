#include "xbrl/XbrlDubbel.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>

#include <pugixml.hpp>

#include "xbrl/XbrlDefs_Burg.h"

struct TXbrlDubbelCust::TDocument {
    pugi::xml_document Doc;
};

namespace {

// The text of every text node below the node, in document order.
void tekstDubbel(const pugi::xml_node& n, std::string& r) {
    for (pugi::xml_node k = n.first_child(); k; k = k.next_sibling()) {
        if (k.type() == pugi::node_pcdata || k.type() == pugi::node_cdata) r += k.value();
        else if (k.type() == pugi::node_element) tekstDubbel(k, r);
    }
}

std::string tekstVanDubbel(const pugi::xml_node& n) {
    std::string r;
    tekstDubbel(n, r);
    return r;
}

// Every element below the root by qualified name, each list in document order.
void verzamelDubbel(const pugi::xml_node& n, std::map<std::string, std::vector<pugi::xml_node>>& r) {
    for (pugi::xml_node k = n.first_child(); k; k = k.next_sibling())
        if (k.type() == pugi::node_element) {
            r[k.name()].push_back(k);
            verzamelDubbel(k, r);
        }
}

}  // namespace

TXbrlDubbelCust::TXbrlDubbelCust() = default;
TXbrlDubbelCust::~TXbrlDubbelCust() = default;

bool TXbrlDubbelCust::LaadXml(std::string_view Xml) {
    doc_ = std::make_unique<TDocument>();
    const pugi::xml_parse_result r = doc_->Doc.load_buffer(Xml.data(), Xml.size());
    if (!r || !doc_->Doc.document_element()) {
        doc_.reset();
        return false;
    }
    return true;
}

bool TXbrlDubbelCust::ControleerDubbel() {
    if (!doc_) return false;
    std::map<std::string, std::vector<pugi::xml_node>> knopen;
    verzamelDubbel(doc_->Doc.document_element(), knopen);

    // The repeatable tuples in table order, each name once: at its first record.
    struct TGedekt {
        std::string Naam;
        const char* Label;
        const std::vector<pugi::xml_node>* Lijst;
    };
    std::vector<TGedekt> gedekt;
    std::set<std::string> gezien;
    std::uint32_t totaal = 0;
    for (const TXbrlRecord& e : XbrlElementen) {
        if (e.MaxOccurs <= 1 || e.AantalLeden == 0) continue;
        if (!gezien.insert(e.Naam).second) continue;
        const auto it = knopen.find(e.Naam);
        if (it == knopen.end() || it->second.size() < 2) continue;
        gedekt.push_back({e.Naam, e.Label, &it->second});
        totaal += static_cast<std::uint32_t>(it->second.size());
    }

    std::uint32_t gedaan = 0;
    // The text of a parent, once per parent: rows at report level share the root, whose text is long.
    std::unordered_map<std::size_t, std::string> oudertekst;
    const auto ouderTekst = [&oudertekst](const pugi::xml_node& k) -> const std::string& {
        const pugi::xml_node o = k.parent();
        auto it = oudertekst.find(o.hash_value());
        if (it == oudertekst.end()) it = oudertekst.emplace(o.hash_value(), tekstVanDubbel(o)).first;
        return it->second;
    };
    for (const TGedekt& g : gedekt) {
        // Every (XML, parent text) pair seen for this name: a key repeated under another parent is kept.
        std::set<std::pair<std::string, std::string>> sleutels;
        const std::vector<pugi::xml_node>& lijst = *g.Lijst;
        for (std::size_t n = 0; n < lijst.size(); ++n) {
            if (n % 10 == 0 && OnVoortgang) {
                gedaan += 10;
                bool stop = false;
                OnVoortgang(stop, static_cast<std::uint16_t>(std::min<std::uint32_t>(totaal, 65535)),
                            static_cast<std::uint16_t>(std::min<std::uint32_t>(gedaan, 65535)));
                if (stop) {
                    Meldingen.push_back({"Check op dubbele tuples is gestopt.", std::nullopt});
                    return false;
                }
            }
            const pugi::xml_node& k = lijst[n];
            std::ostringstream xml;
            k.print(xml, "", pugi::format_raw);
            if (!sleutels.emplace(xml.str(), ouderTekst(k)).second) {
                Meldingen.push_back({"Meerdere regels met dezelfde inhoud (" + tekstVanDubbel(k) + ") in " + g.Label,
                                     std::nullopt});
                break;
            }
        }
    }
    return true;
}
