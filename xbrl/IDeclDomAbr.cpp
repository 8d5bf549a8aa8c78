#include "xbrl/IDeclDomAbr.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "foundation/ExtFunc.h"
#include "platform/rt/Checked.h"
#include "returndata/Specificaties.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"

namespace {

namespace X = XbrlEl;

TSpecificatie& rijDomAbr(int Rij) {
    return Specificatietabel.at(static_cast<std::size_t>(rt::checked::index(Rij, 1, SpecMaximum)));
}

}  // namespace

TIDeclDomAbr::TIDeclDomAbr() : TXBRL_ICust('R') { TaxData()->SetContextPrefix("IDeclDomAbr"); }

bool TIDeclDomAbr::Fill() { return VulBinnenlandBuitenland(0); }

bool TIDeclDomAbr::VulBinnenlandBuitenland(std::uint16_t Tuple) {
    const int P = Persoon();
    const std::size_t p = static_cast<std::size_t>(P);
    const int V = BerekeningsVariant.at(p), B4 = IsMBiljet.at(p) ? 4 : 0;
    const auto& vv4 = BiljetOnderdelen.at(static_cast<std::size_t>(V)).at(static_cast<std::size_t>(P + B4));
    if (!Push(Tuple, "")) return false;
    Int32 n = 0;
    if (!IsCBiljet.at(p) && vv4[32]) {
        if (!WriteInt(true, X::ImmovablePropertyTotal, WaardeVoorPeriode(P, 236, B4), false)) return false;
        Totaal3050(P, n);
        NummerDubbeleSpecificaties();
        for (int i = 1; i <= n; ++i)
            if (!SchrijfOnroerendeZaak(i, X::ImmovablePropertyAbroadSpecification)) return false;
        if (vv4[33]) {
            if (!WriteInt(true, X::ImmovablePropertyDebtsTotal, WaardeVoorPeriode(P, 862, B4), false)) return false;
            Totaal3120(P, n);
            NummerDubbeleSpecificaties();
            for (int i = 1; i <= n; ++i)
                if (!SchrijfSchuld(i, X::ImmovablePropertyDebtsAbroadSpecification)) return false;
        }
    }
    if (IsMBiljet.at(p) && IsKwalificerend.at(p) &&
        (!WriteInt(true, X::ImmovablePropertyValueBox3, T(0, P, 533), false) ||
         !WriteInt(true, X::YieldForfaitYieldTaxBase, PeriodeGetal(P, 32), false)))
        return false;
    return Pull(Tuple);
}

bool TIDeclDomAbr::SchrijfAdres(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijDomAbr(Rij);
    VulXbrlAdres(r.Tekst[1], r.Tekst[6], r.Tekst[7], r.Tekst[8], r.Tekst[9], r.Tekst[10]);
    TXbrlAdres a = XbrlAdres;
    if (a.binnenland) {
        // A row abroad without a foreign country: its own fields, without a country code. The pre-send
        // check reports the card's country.
        a.straatbuitenland = TrimEnKap(r.Tekst[1], 24);
        a.huisnummerbuitenland = TrimEnKap(r.Tekst[6] + r.Tekst[7], 9);
        a.postcodebuitenland = TrimEnKap(r.Tekst[8], 9);
        a.plaatsbuitenland = TrimEnKap(r.Tekst[9], 24);
        a.landcode.clear();
    }
    const bool schuld = Tuple == X::ImmovablePropertyDebtsAbroadSpecification;
#define VIT_DOMABR_ADRES(veld)                                                                        \
    (schuld ? X::ImmovablePropertyDebtsAbroadSpecification_AddressAbroadPresentation##veld            \
            : X::ImmovablePropertyAbroadSpecification_AddressAbroadPresentation##veld)
    const bool ok = Push(VIT_DOMABR_ADRES(), "") && WriteText(a.straatbuitenland, true, VIT_DOMABR_ADRES(_StreetNameAbroad), false) &&
                    WriteText(a.huisnummerbuitenland, true, VIT_DOMABR_ADRES(_HouseNumberAbroad), false) &&
                    WriteText(a.postcodebuitenland, true, VIT_DOMABR_ADRES(_PostalCodeAbroad), false) &&
                    WriteText(a.plaatsbuitenland, true, VIT_DOMABR_ADRES(_PlaceOfResidenceAbroad), false) &&
                    WriteText(a.landcode, true, VIT_DOMABR_ADRES(_CountryCodeISO), false) && Pull(VIT_DOMABR_ADRES());
#undef VIT_DOMABR_ADRES
    return ok;
}

bool TIDeclDomAbr::SchrijfOnroerendeZaak(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijDomAbr(Rij);
    return Push(Tuple, "") && SchrijfAdres(Rij, Tuple) &&
           WritePerc(true, X::ImmovablePropertyAbroadSpecification_ImmovablePropertyInterest, r.Percentage1, false) &&
           WriteInt(true, X::ImmovablePropertyAbroadSpecification_ImmovablePropertyValue, r.Bedrag[1], false) &&
           WriteInt(true, X::ImmovablePropertyAbroadSpecification_ImmovablePropertyValueInterest, r.Bedrag[2], false) &&
           Pull(Tuple);
}

bool TIDeclDomAbr::SchrijfSchuld(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijDomAbr(Rij);
    return Push(Tuple, "") && SchrijfAdres(Rij, Tuple) &&
           WriteInt(true, X::ImmovablePropertyDebtsAbroadSpecification_ImmovablePropertyDebt, r.Bedrag[1], false) &&
           WriteText(r.Tekst[2], true, X::ImmovablePropertyDebtsAbroadSpecification_ImmovablePropertyDebtIdentificationNumber, false) &&
           WritePerc(true, X::ImmovablePropertyDebtsAbroadSpecification_ImmovablePropertyDebtInterest, r.Percentage1, false) &&
           WriteInt(true, X::ImmovablePropertyDebtsAbroadSpecification_ImmovablePropertyDebtInterestAmount, r.Bedrag[2], false) &&
           Pull(Tuple);
}
