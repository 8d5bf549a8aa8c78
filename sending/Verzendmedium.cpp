#include "sending/Verzendmedium.h"

#include "calculation/Namenkaart.h"
#include "returndata/AangifteTabellen.h"

namespace {

// One letter of the set; an empty or longer code is no medium.
bool MediumInVerzendmediumSet(const rt::AnsiString& Medium, std::string_view Letters) {
    return Medium.size() == 1 && Letters.find(Medium[0]) != std::string_view::npos;
}

}  // namespace

const rt::AnsiString& Aangiftemedium(int Wie) { return PersoonsCode(Wie, MediumCode); }

bool HeeftMedium(std::string_view Letters) {
    if (MediumInVerzendmediumSet(Aangiftemedium(0), Letters)) return true;
    return FiscaalPartnerschap != 0 && MediumInVerzendmediumSet(Aangiftemedium(1), Letters);
}

bool IsElektronischMedium(int Wie) { return MediumInVerzendmediumSet(Aangiftemedium(Wie), ElektronischeMedia); }

bool VerzendingViaQTR() { return HeeftMedium(MediaViaQTR); }

bool VerzendingOpPapier() { return HeeftMedium(MediaOpPapier); }
