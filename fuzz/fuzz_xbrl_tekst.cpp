// Any bytes as text facts of the return message: whatever is cleaned and written, the instance is well
// formed for libxml2 and holds only the bytes the message allows (32..126, CR and LF). The input is cut at
// zero bytes into values; each value's first byte picks the writer's Force flag.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzXbrl.h"
#include "xbrl/Burg_Custom.h"
#include "xbrl/XBRL_Custom.h"
#include "xbrl/XBuilder2021.h"
#include "xbrl/tests/XbrlProefParams.h"

namespace {

class FuzzHolderXbrlTekst : public TXBRL_Custom {
public:
    explicit FuzzHolderXbrlTekst(std::vector<std::string> Waarden) : TXBRL_Custom('A'), Waarden(std::move(Waarden)) {
        MaakAf();
        TaxData()->SetContextPrefix("IDecl");
    }
    bool Fill() override {
        for (const auto& w : Waarden) {
            const bool force = !w.empty() && (static_cast<unsigned char>(w[0]) & 1) != 0;
            const std::string waarde = w.empty() ? w : w.substr(1);
            if (!WriteText(waarde, true,
                           XbrlEl::ProfessionalAssociationForTaxServiceProvidersSpecification_ProfessionalAssociationForTaxServiceProvidersName,
                           force))
                return false;
        }
        return true;
    }

protected:
    void DefineTaxData() override { TaxData_ = std::make_unique<TBurg_Custom>(); }

private:
    std::vector<std::string> Waarden;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> waarden;
    size_t i = 0;
    while (i < size) {
        size_t eind = i;
        while (eind < size && data[eind] != 0) ++eind;
        waarden.emplace_back(reinterpret_cast<const char*>(data + i), eind - i);
        i = eind + 1;
    }
    const TXParams p = XbrlProefParams();
    TZelXBuilder b(0, TXbrlInstellingen{});
    rt::StringList regels;
    b.Start(regels, p);
    b.AddTuple(std::make_unique<FuzzHolderXbrlTekst>(std::move(waarden)), "", -1);
    if (!b.Build()) return 0;
    std::string doc;
    for (int r = 0; r < regels.count(); ++r) doc += (r ? "\r\n" : "") + regels[r];
    fuzzhulp::ControleerXbrlBericht(doc);
    return 0;
}
