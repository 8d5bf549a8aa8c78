#include "xbrl/tests/XbrlInstantieControle.h"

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

}  // namespace xbrltest
