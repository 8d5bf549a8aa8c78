#include "xbrl/tests/XbrlInstantieControle.h"

#include <algorithm>
#include <map>

namespace xbrltest {

TXbrlInstellingen XbrlInstellingenVoor(const std::string& uitgever) {
    TXbrlInstellingen s;
    s.NlCd = uitgever + "/nt15/sbr/20200301/dictionary/nl-common-data";
    s.BdI = uitgever + "/nt15/bd/20201209/dictionary/bd-data";
    s.BdT = uitgever + "/nt15/bd/20201209/dictionary/bd-tuples";
    s.BdDimMem = uitgever + "/nt15/bd/20201209/dictionary/bd-domain-members";
    s.BdDimDom = uitgever + "/nt15/bd/20201209/validation/bd-domains";
    s.BdDimDim = uitgever + "/nt15/bd/20201209/validation/bd-axes";
    s.SchemaRef = uitgever + "/nt15/bd/20201209/entrypoints/bd-rpt-ihz-aangifte-2020.xsd";
    return s;
}

InstantieInstellingen InstantieInstellingenVoor(const std::string& uitgever) {
    return InstantieInstellingen{XbrlInstellingenVoor(uitgever)};
}

std::string MetEigenDtd(const std::string& bericht, std::size_t grootte) {
    // The element name written most often: the name after each "<" that opens a start tag.
    std::map<std::string, std::size_t> aantal;
    for (std::size_t i = bericht.find('<'); i != std::string::npos; i = bericht.find('<', i + 1)) {
        const std::size_t eind = bericht.find_first_of(" \t\r\n/>", i + 1);
        if (eind == std::string::npos || eind == i + 1 || std::string("!?/").find(bericht[i + 1]) != std::string::npos)
            continue;
        ++aantal[bericht.substr(i + 1, eind - i - 1)];
    }
    const auto meest = std::max_element(aantal.begin(), aantal.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    const std::string naam = meest == aantal.end() ? "xbrli:xbrl" : meest->first;
    const std::size_t ruimte = grootte > bericht.size() ? grootte - bericht.size() : 0;
    // Half of the room for the declarations.
    const std::string slot = ">\r\n]>\r\n";
    std::string dtd = "<!DOCTYPE xbrli:xbrl [\r\n<!ATTLIST " + naam;
    for (std::size_t n = 0;; ++n) {
        const std::string d = " xmlns:q" + std::to_string(n) + " CDATA #FIXED \"http://q.test/" + std::to_string(n) + "\"";
        if (n > 0 && dtd.size() + d.size() + slot.size() > ruimte / 2) break;
        dtd += d;
    }
    dtd += slot;
    // The other half for elements of that name, before the root's end.
    const std::string element = "<" + naam + "/>\r\n";
    std::string elementen;
    while (bericht.size() + dtd.size() + elementen.size() + element.size() <= grootte) elementen += element;
    std::string r = bericht;
    const std::size_t einde = r.rfind("</");
    r.insert(einde == std::string::npos ? r.size() : einde, elementen);
    // After the XML declaration, where a DTD stands.
    const std::size_t na = r.find("?>\r\n");
    r.insert(na == std::string::npos ? 0 : na + 4, dtd);
    return r;
}

}  // namespace xbrltest
