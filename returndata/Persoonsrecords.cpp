#include "returndata/Persoonsrecords.h"

#include <algorithm>

namespace {

std::vector<TPersoonsrecord>& Register() {
    static std::vector<TPersoonsrecord> R;
    return R;
}

}  // namespace

const std::vector<TPersoonsrecord>& Persoonsrecords() { return Register(); }

void WisselPersoonsrecords() {
    for (const TPersoonsrecord& r : Register())
        if (r.Soort == TRecordSoort::Persoon && r.Wissel) r.Wissel();
}

bool persoonsrecords::SchrijfIn(TPersoonsrecord r) {
    auto& reg = Register();
    // The same variable (an inline one seen from several sources, a row entered twice) is entered once.
    const bool bekend = std::ranges::any_of(reg, [&r](const TPersoonsrecord& x) {
        return x.Naam == r.Naam && x.Adres == r.Adres;
    });
    if (!bekend) reg.push_back(std::move(r));
    return !bekend;
}
