/*
 * Decides per person whether the allowance sections are printed, by weighing the print choices of
 * filer and partner against amounts from the return. The tests read the return's codes and items
 * when called and keep no state of their own. RegistreerBriefToetsen wraps them in lambdas and
 * hands these to the letter merge.
 */
#include "documents/Toeslagvergelijking.h"

#include "calculation/Rekenstaat.h"
#include "print/Briefveldcodes.h"

namespace {

// An empty code gives an empty view rather than an exception; the view still points into Code.
std::string_view EersteTeken(std::string_view Code) { return Code.substr(0, 1); }

}  // namespace

bool ZorgtoeslagVanToepassing(int a, int& Variant, int& Entiteit) {
    // Both outputs are set before the first return, so they are filled even when the answer is
    // false.
    Variant = 0;
    Entiteit = a;
    const AnsiString& code5 = AlgemeneCode(11005);
    if (code5 == "j") {
        Variant = 1;
        Entiteit = 2;
    }
    if (!((Toeslagpartnervlag && a == 0) || code5 == "w")) {
        const Int32 x = PersoonsItem(a, 6609);
        const Int32 y = PersoonsItem(a == 0 ? 1 : 0, 6609);
        if (x == 0 && y != 0) return false;
        // When just this person has an amount the partner's choice is skipped; it decides when
        // both or neither have one.
        if (!(x != 0 && y == 0)) {
            const AnsiString& partnerKeuze = PersoonsCode(1, 12048);
            if (a == 0 && partnerKeuze == "p") return false;
            if (a == 1 && (partnerKeuze == "a" || partnerKeuze.empty())) return false;
        }
    }
    const AnsiString& keuze = PersoonsCode(0, 12048);
    return (keuze == "j" && T(Variant, Entiteit, 706) != 0) || keuze == "a";
}

bool KindgebondenBudgetVanToepassing(int a, std::string_view Code) {
    const std::string_view s = EersteTeken(Code);
    if (s == "j") {
        if (PersoonsItem(0, 6473) == 0) return false;
    } else if (s != "a") {
        return false;
    }
    if (Partnerperiode == 0) return true;
    const AnsiString& partnerKeuze = PersoonsCode(1, 12110);
    if (a == 0) return partnerKeuze != "p";
    return !(partnerKeuze == "a" || partnerKeuze.empty());
}

bool KindgebondenBudgetVermelden(bool Onderdrukken, std::string_view Code) {
    const std::string_view s = EersteTeken(Code);
    if (s.empty() || s == "n" || Onderdrukken) return false;
    return s == "a" || (s == "j" && KgbBriefwaarde < 0.0001L);
}

void RegistreerBriefToetsen() {
    TBriefToetsHooks h;
    h.MoetZorgtoeslagAfdrukken = [](int Persoon, int& Variant, int& Positie) {
        return MoetZorgtoeslagAfdrukken(Persoon, Variant, Positie);
    };
    h.MoetKgbAfdrukken = [](int Persoon, std::string_view Keuze) { return MoetKgbAfdrukken(Persoon, Keuze); };
    h.MoetHuurtoeslagAfdrukken = [](int Persoon, std::string_view Keuze) {
        return MoetHuurtoeslagAfdrukken(Persoon, Keuze);
    };
    RegistreerBriefToetsHooks(std::move(h));
}
