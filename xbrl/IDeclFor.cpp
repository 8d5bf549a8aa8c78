#include "xbrl/IDeclFor.h"

#include "calculation/Biljetsoort.h"
#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "foundation/Getallen.h"
#include "platform/rt/Checked.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Specificaties.h"
#include "xbrl/IDecNL.h"
#include "xbrl/IDeclDom.h"
#include "xbrl/XbrlDefs_Burg.h"

namespace {

namespace X = XbrlEl;

TSpecificatie& rijFor(int Rij) {
    return Specificatietabel.at(static_cast<std::size_t>(rt::checked::index(Rij, 1, SpecMaximum)));
}

}  // namespace

TIDeclFor::TIDeclFor() : TXBRL_ICust('w') { TaxData()->SetContextPrefix("IDeclFor"); }

bool TIDeclFor::Fill() { return VulBuitenlands(0); }

bool TIDeclFor::VulBuitenlands(std::uint16_t Tuple) {
    const int P = Persoon();
    const std::size_t p = static_cast<std::size_t>(P);
    const bool m = IsMBiljet.at(p);
    const int V = BerekeningsVariant.at(p), B8 = m ? 8 : 0;
    const auto& vv8 = BiljetOnderdelen.at(static_cast<std::size_t>(V)).at(static_cast<std::size_t>(P + B8));
    if (!Push(Tuple, "")) return false;
    // 1. The months of foreign liability when asked, and the migration-year totals.
    if (m && ((PersoonsCode(P, 12081) == "j" &&
               !WriteText(IntNaarStr(Waarde(204, 8)), true, X::TaxLiabilityNumberOfMonths, false)) ||
              !SchrijfMigratiejaarTotalen(*this, 8)))
        return false;
    Int32 n = 0;
    if (IsCofMBiljet.at(p)) {
        // 2.1 The box-3 totals of the foreign part.
        if (vv8[32] && !WriteInt(true, X::PropertyOtherTotal,
                                 static_cast<long double>(WaardeVoorPeriode(P, 202, B8)) + WaardeVoorPeriode(P, 313, B8), false))
            return false;
        if (vv8[34] && (!WriteInt(true, X::SavingsAndInvestmentsTaxBaseTaxpayerPartyShare, Waarde(279, B8), true) ||
                        !WriteInt(true, X::AssetsDebtReductionTimeProportionalTotal, WaardeVoorPeriode(P, 228, B8), false)))
            return false;
        if (vv8[33] && (!WriteInt(true, X::PropertyOtherDebtsTotal,
                                  static_cast<long double>(WaardeVoorPeriode(P, 207, B8)) + WaardeVoorPeriode(P, 327, B8), false) ||
                        !WriteInt(true, X::ThresholdDebtsAmount, WaardeVoorPeriode(P, 244, B8), false)))
            return false;
        // 2.2 Box-3 benefits of a qualifying migrant.
        if (IsKwalificerend.at(p) && m &&
            !WriteInt(true, X::SavingsAndInvestmentsBenefitsMigrationYear, PeriodeEntry(P, 92), false))
            return false;
        // 2.3, 2.4 The income taxed elsewhere, box 1 and box 2.
        if (Waarde(524, 0) != 0) {
            n = VerzamelSpecificaties(P, 0, 3, 0, false, false, 0, 99, "4560.00");
            for (int i = 1; i <= n; ++i)
                if (!SchrijfEldersBelastBox1(i, X::TaxationElsewhereBox1IncomeForeignTaxpayerIncomeSpecification)) return false;
        }
        if (Waarde(525, 0) != 0) {
            n = VerzamelSpecificaties(P, 0, 3, 0, false, false, 0, 99, "4570.00");
            for (int i = 1; i <= n; ++i)
                if (!SchrijfEldersBelastBox2(i, X::TaxationElsewhereBox2IncomeForeignTaxpayerIncomeSpecification)) return false;
        }
        // 2.5 The incomes taxed elsewhere at a limited rate, from the person's own record.
        n = VerzamelPersoonsRegels();
        for (int i = 1; i <= n; ++i)
            if (!SchrijfBeperktTarief(i, X::TaxationElsewhereLimitedRateForeignTaxpayerSpecification)) return false;
    }
    // 3. Dividend and gambling tax of a C return; the warning names the domestic tuple.
    if (IsCBiljet.at(p) && Waarde(584, 0) != 0) {
        if (!WriteInt(true, X::AdvanceLeviedGamblingTaxAndDividendTaxTotal, WaardeGezamenlijk(584), false) ||
            !WriteInt(true, X::AdvanceLeviedGamblingTaxAndDividendTaxPartyShare, Waarde(584, 0), false))
            return false;
        TotaalInkomsten(P, n);
        if (SpecOmschreven > 0) {
            NummerDubbeleSpecificaties();
            if (!MeldNegatieveBedragen(5, X::AdvanceLeviedGamblingTaxAndDividendTaxDomesticTaxpayerSpecification, ""))
                for (int i = 1; i <= n; ++i)
                    if (!SchrijfDividendbelasting(i, X::AdvanceLeviedGamblingTaxAndDividendTaxForeignTaxpayerSpecification))
                        return false;
        }
    }
    // 4. Preserved incomes of the foreign part.
    if (m) {
        if (!SchrijfBewaardeInkomens(*this, "f", "h")) return false;
    }
    return Pull(Tuple);
}

bool TIDeclFor::SchrijfEldersBelastBox1(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijFor(Rij);
    return Push(Tuple, "") &&
           WriteInt(true, X::TaxationElsewhereBox1IncomeForeignTaxpayerIncomeSpecification_TaxationElsewhereBox1IncomeAmount, r.Bedrag[3], false) &&
           WriteText(r.Tekst[1], true, X::TaxationElsewhereBox1IncomeForeignTaxpayerIncomeSpecification_TaxationElsewhereBox1IncomeDescription, false) &&
           Pull(Tuple);
}

bool TIDeclFor::SchrijfEldersBelastBox2(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijFor(Rij);
    return Push(Tuple, "") &&
           WriteInt(true, X::TaxationElsewhereBox2IncomeForeignTaxpayerIncomeSpecification_TaxationElsewhereBox2IncomeAmount, r.Bedrag[3], false) &&
           WriteText(r.Tekst[1], true, X::TaxationElsewhereBox2IncomeForeignTaxpayerIncomeSpecification_TaxationElsewhereBox2IncomeDescription, false) &&
           Pull(Tuple);
}

bool TIDeclFor::SchrijfBeperktTarief(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijFor(Rij);
#define VIT_FOR_BEPERKT(veld) X::TaxationElsewhereLimitedRateForeignTaxpayerSpecification_##veld
    const bool goed = Push(Tuple, "") &&
                      WriteText(r.Tekst[2], true, VIT_FOR_BEPERKT(TaxationElsewhereLimitedRateCountryCode), false) &&
                      WriteInt(true, VIT_FOR_BEPERKT(TaxationElsewhereLimitedRateIncomeAmount), r.Bedrag[2], false) &&
                      WriteText(r.Tekst[1], true, VIT_FOR_BEPERKT(TaxationElsewhereLimitedRateIncomeDescription), false) &&
                      WriteDecimal(true, VIT_FOR_BEPERKT(TaxationElsewhereLimitedRatePercentage), r.Percentage1, false) &&
                      Pull(Tuple);
#undef VIT_FOR_BEPERKT
    return goed;
}

bool TIDeclFor::SchrijfDividendbelasting(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijFor(Rij);
    if (!Push(Tuple, "")) return false;
#define VIT_FOR_DIVIDEND(veld) X::AdvanceLeviedGamblingTaxAndDividendTaxForeignTaxpayerSpecification_##veld
    if (r.Bedrag[5] != 0 &&
        (!WriteInt(true, VIT_FOR_DIVIDEND(AdvanceLeviedGamblingTaxAndDividendTaxAmount), r.Bedrag[5], false) ||
         !WriteText(r.Tekst[1], true, VIT_FOR_DIVIDEND(AdvanceLeviedGamblingTaxAndDividendTaxDescription), false) ||
         !WriteText(XbrlTekstMarker, true, VIT_FOR_DIVIDEND(DividendBankAccountNumber), false)))
        return false;
#undef VIT_FOR_DIVIDEND
    return Pull(Tuple);
}

bool TIDeclFor::SchrijfLijfrente(int Rij, std::uint16_t Tuple) { return SchrijfLijfrenteDeel(*this, Rij, Tuple, "f"); }

bool TIDeclFor::SchrijfAanmerkelijkBelang(int Rij, std::uint16_t Tuple) {
    return SchrijfAanmerkelijkBelangDeel(*this, Rij, Tuple, "h");
}
