// 5,000 accented text facts of the return message, from cleaning through the rendered instance.
// Aim: under 10 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "xbrl/Burg_Custom.h"
#include "xbrl/XBRL_Custom.h"
#include "xbrl/XBuilder2021.h"
#include "xbrl/tests/XbrlProefParams.h"

namespace {

class BenchHolderXbrlBase : public TXBRL_Custom {
public:
    explicit BenchHolderXbrlBase(int Aantal) : TXBRL_Custom('A'), Aantal(Aantal) {
        MaakAf();
        TaxData()->SetContextPrefix("IDecl");
    }
    bool Fill() override {
        const std::string tekst = "\xC7" "elik & Zn, Caf\xE9 \xE0 la cr\xE8me,  Stra\xDF" "e 12\xA0" "a";
        for (int i = 0; i < Aantal; ++i)
            if (!WriteText(tekst, true,
                           XbrlEl::ProfessionalAssociationForTaxServiceProvidersSpecification_ProfessionalAssociationForTaxServiceProvidersName,
                           false))
                return false;
        return true;
    }

protected:
    void DefineTaxData() override { TaxData_ = std::make_unique<TBurg_Custom>(); }

private:
    int Aantal;
};

void xbrlTekstFeiten(benchmark::State& state) {
    const TXParams p = XbrlProefParams();
    for (auto _ : state) {
        TZelXBuilder b(0, TXbrlInstellingen{});
        rt::StringList regels;
        b.Start(regels, p);
        b.AddTuple(std::make_unique<BenchHolderXbrlBase>(static_cast<int>(state.range(0))), "", -1);
        benchmark::DoNotOptimize(b.Build());
        benchmark::DoNotOptimize(regels.count());
    }
}
BENCHMARK(xbrlTekstFeiten)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
