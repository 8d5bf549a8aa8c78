/*
 * Builds the summary text from figures already computed, after a recalculation if the caller asks
 * for one.
 */
#include "calculation/Totalen.h"

#include "calculation/Herberekening.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"

std::array<AnsiString, 4> TotalenRegels() {
    const bool partner = PartnerAanwezig != 0;
    auto figuur = [&](int p, int item) -> AnsiString {
        if (p == 1 && !partner) return {};
        // Each person is read in their own calculation variant, so the two columns need not come
        // from the same one. Without a partner the second column stays empty.
        return IntMetPunten(T(BerekeningsVariant[p], p, item), 10);
    };
    auto regel = [&](const char* label, int item) {
        return AnsiString(label) + figuur(0, item) + "  " + figuur(1, item);
    };
    return {Spaties(26) + "Aangever     " + (partner ? "Partner" : ""),
            regel("Verzamelinkomen         ", 444), regel("Aanslag IB/Ph           ", 658),
            regel("Aanslag Zvw             ", 746)};
}

std::array<AnsiString, 4> HerberekendeTotalen() {
    HerberekenAangifte();
    return TotalenRegels();
}
