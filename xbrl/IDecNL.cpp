/*
 * Picks numbers out of a person's period record and writes them as amounts to message elements.
 * Callers list components or entries in the order they want sent; one range-checked reader turns
 * each into a table position, and deelElementNL supplies the element. The first write that fails
 * ends the list, and its false travels up through VulNL to Fill.
 */
#include "xbrl/IDecNL.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "platform/rt/Checked.h"
#include "xbrl/XbrlDefs_Burg.h"

namespace {

namespace X = XbrlEl;

// The element of component k; 0 for a number that is no component.
std::uint16_t deelElementNL(int k) {
    // Components 0 to 18 run on, but 38 and 57 stand alone, so a new number needs its own case
    // here before a list may use it.
    switch (k) {
    case 0: return X::TaxableProfit;
    case 1: return X::WageHealthInsurancePayments;
    case 2: return X::IncomeEmploymentWithoutWageTax;
    case 3: return X::AowPensionAllowancesOther;
    case 4: return X::RedemptionsAnnuities;
    case 5: return X::WageHealthInsurancePaymentsAbroad;
    case 6: return X::AowPensionAllowancesOtherAbroad;
    case 7: return X::IncomeOtherActivities;
    case 8: return X::AssetsMadeAvailable;
    case 9: return X::AlimonyRedemption;
    case 10: return X::PeriodicPaymentsRedemption;
    case 11: return X::CapitalBenefitsWideRevaluation;
    case 12: return X::TravelDeductionPublicTransport;
    case 13: return X::SubstantialInterestBenefitsSharePartyFilingTaxReturn;
    case 14: return X::SavingsAndInvestmentsBenefits;
    case 15: return X::ExemptedWagesInternationalOrganisationPresentWork;
    case 16: return X::ExemptedWagesInternationalOrganisationPreviousWork;
    case 17: return X::TaxationElsewhereBox1;
    case 18: return X::TaxationElsewhereBox2;
    case 38: return X::PersonDependentDeduction;
    case 57: return X::SavingsAndInvestmentsTaxBasePartyShare;
    default: throw rt::Exception("Geen inkomensdeel " + std::to_string(k));
    }
}

std::int32_t periodeGetalNL(int Persoon, int n) {
    const int i = rt::checked::index(n, 0, 3 * 70 - 1);
    return KorteWaardetabel[static_cast<std::size_t>(Pers(Persoon))][static_cast<std::size_t>(i / 70)]
                           [static_cast<std::size_t>(i % 70)];
}

}  // namespace

std::int32_t InkomensdeelNL(int Persoon, int k, bool Wereld) {
    // The world block starts at 101 + 39 = 140, the first column of row 2, so component 9 is
    // number 9 or number 149.
    return periodeGetalNL(Persoon, Wereld ? 101 + k + 39 : k);
}

std::int32_t PeriodeGetal(int Persoon, int n) { return periodeGetalNL(Persoon, n); }

std::int32_t PeriodeEntry(int Persoon, int e) { return periodeGetalNL(Persoon, e + 39); }

bool SchrijfPeriodeEntries(TXBRL_ICust& Set, int Persoon, std::initializer_list<std::pair<std::uint16_t, int>> Entries) {
    for (const auto& [element, e] : Entries)
        if (!Set.WriteInt(true, element, PeriodeEntry(Persoon, e), false)) return false;
    return true;
}

bool SchrijfInkomensdelen(TXBRL_ICust& Set, int Persoon, bool Wereld, std::initializer_list<int> Delen,
                          std::int32_t Elders1, std::int32_t Elders2) {
    for (int k : Delen) {
        // Held as a floating value so that the additions for 17 and 18 cannot overflow 32 bits.
        long double w = InkomensdeelNL(Persoon, k, Wereld);
        if (k == 17) w += Elders1;
        if (k == 18) w += Elders2;
        if (!Set.WriteInt(true, deelElementNL(k), w, false)) return false;
    }
    return true;
}

TIDecNL::TIDecNL() : TXBRL_ICust('1') { TaxData()->SetContextPrefix("IDecNL"); }

bool TIDecNL::Fill() { return VulNL(0); }

bool TIDecNL::VulNL(std::uint16_t Tuple) {
    const int P = Persoon();
    const std::size_t p = static_cast<std::size_t>(P);
    if (!Push(Tuple, "")) return false;
    // When either flag is off, the tuple is opened and closed without amounts, and that counts as
    // success.
    if (IsCofMBiljet.at(p) && IsKwalificerend.at(p) && !SchrijfInkomensdelen(*this, P, false, {14, 13})) return false;
    return Pull(Tuple);
}
