#include "sending/Verzendmedium.h"

#include "calculation/Biljetsoort.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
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

rt::AnsiString BepaalAangiftemedium(int Wie, const rt::AnsiString& Keuze, const rt::AnsiString& Web) {
    const rt::AnsiString Elektronisch = Web == "w" ? "w" : "d";
    // Item 672: the form kind the data call for, in the person's own variant.
    if (T(BerekeningsVariant[Pers(Wie)], Wie, 672) == BiljetW) return Elektronisch;
    if (PersoonsCode(Wie, 12010) == "g") return "g";
    if (Keuze == "k") return "z";
    if (Keuze == "o") return "q";
    return Elektronisch;
}
