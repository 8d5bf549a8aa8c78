/*
 * Turns one business of the income-tax return into XBRL facts, in a fixed order. Fill first makes
 * the wanted business current, because the first half asks for the current one; VulOnderneming
 * then opens the tuple, runs both halves and closes it. Rows of posts travel through the shared
 * Specificatietabel: a collection returns the number of rows, and a row writer reads them back by
 * number, so rows must be written before the next collection. A failing write returns false, which
 * ends the chain of calls, while a missing situation or accounts form throws.
 */
#include "xbrl/ICompDJ.h"

#include <algorithm>
#include <array>

#include "platform/rt/Checked.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Specificaties.h"
#include "xbrl/XbrlDefs_Burg.h"

namespace {

namespace X = XbrlEl;

using PO = TPandIndeling;

// Rows count from 1 and the array from 0, so row 1 is element 0. The row number goes through the
// range check before the subtraction, and at() guards the resulting index once more.
const TJaarstukSlotBC& pandOnderneming(const std::array<TJaarstukSlotBC, SlotsPerJaarstuklijst>& Lijst, int Rij) {
    return Lijst.at(static_cast<std::size_t>(rt::checked::index(Rij, 1, SlotsPerJaarstuklijst) - 1));
}

long double pandBedragOnderneming(const TJaarstukSlotBC& Pand, PO::G Veld) { return Pand.Getal(Veld); }

// Unlike the property lists, the table is indexed with the row number itself, so row 1 is element
// 1. The reference is not const because SchrijfPosten changes a text in place before the row is
// written.
TSpecificatie& rijOnderneming(int Rij) {
    return Specificatietabel.at(static_cast<std::size_t>(rt::checked::index(Rij, 1, SpecMaximum)));
}

// The flag picks the moment: false for the end of the book year, true for its start, as in the
// next function.
long double eindOnderneming(int N) { return TXBRL_ICust::JaarstukWaarde(N, false); }
long double beginOnderneming(int N) { return TXBRL_ICust::JaarstukWaarde(N, true); }
long double itemOnderneming(int N) { return JaarstukItem(N); }
// Just the exact lower-case "j" counts as yes; an empty answer or any other text is a no.
bool isJOnderneming(int Tekst) { return JaarstukTekst(Tekst) == "j"; }

// Both properties brought in and properties withdrawn carry an address, but under different
// elements. These two sets hold the element numbers for each case, and SchrijfPandAdres picks one
// of them.
constexpr TXbrlAdresLeden InbrengAdresOnderneming = VIT_XBRL_ADRES_LEDEN(ImmovablePropertyContributionSpecification);
constexpr TXbrlAdresLeden OnttrekkingAdresOnderneming = VIT_XBRL_ADRES_LEDEN(ImmovablePropertyWithdrawalSpecification);

// A balance-sheet row: the end fact forced or only when non-zero, the start fact forced or not. Item 0
// marks the reinvestment reserve, which the fill writes in its own step; item -1 a detail amount without
// a start fact: field Veld of per-line record Regel, always forced.
struct TBalansRijOnderneming {
    std::uint16_t Element;
    int Item;
    // Handed to WriteInt inverted, as its force argument: false here means the end fact is written
    // even when it is zero.
    bool EindNietNul;
    // Not read for the detail rows, which have no start fact, nor for the reinvestment reserve,
    // whose start fact is forced in its own step.
    bool BeginGeforceerd;
    // Read just for rows with a negative Item; the defaults let the other rows of the table leave
    // both fields out.
    int Regel = 0;
    int Veld = 1;
};

// The discontinuation indicators: the answer text and whether "n" is written too.
struct TStakingVraagOnderneming {
    std::uint16_t Element;
    int Tekst;
    // When false, a question not answered "j" leaves no fact at all. When true, an empty answer is
    // written as a no.
    bool Altijd;
};

}  // namespace

// The prefix is set on the tax data at construction, so it is in place before Fill writes the
// first fact.
TICompDJ::TICompDJ() : TXBRL_ICust('E') { TaxData()->SetContextPrefix("IComp"); }

// Serial numbers start at 1 and the businesses at 0, so serial 2 selects business 1. Serial 0
// skips the selection and fills from whichever business is current. When the selection fails,
// nothing has been written yet.
bool TICompDJ::Fill() {
    if (SerialNumber() > 0 && !MaakOndernemingHuidig(Builder, SerialNumber() - 1)) return false;
    return VulOnderneming(0);
}

// The && chain fixes the order: the tuple is opened, the first half is written before the second,
// and Pull runs after both have succeeded. Fill passes 0 as the tuple.
bool TICompDJ::VulOnderneming(std::uint16_t Tuple) {
    return Push(Tuple, "") && VulEersteHelft() && VulBalansEnResultaat() && Pull(Tuple);
}

// Collects the posts of one code and calls the given writer for rows 1 to n. No rows is a success
// that writes nothing. The writer gets the row number, not the row, and looks it up in the shared
// table, so it must not start a collection of its own while this loop runs.
bool TICompDJ::SchrijfPosten(int Tekstkeuze, int Modus, std::string_view Code, std::uint16_t Tuple,
                             bool (TICompDJ::*Schrijver)(int, std::uint16_t), std::string_view Achtervoegsel) {
    const Int32 n = VerzamelJaarstukSpecificaties(Tekstkeuze, Modus, Code, 0, 99);
    for (int i = 1; i <= n; ++i) {
        if (!Achtervoegsel.empty()) {
            AnsiString& t = rijOnderneming(i).Tekst[1];
            // The suffix is added first and the cut follows, so the result never exceeds
            // SpecTekstLengte. A description with less than 8 characters of room loses the end of
            // " (onttr)", and one already at full length comes out unchanged.
            t = (t + AnsiString(Achtervoegsel)).substr(0, SpecTekstLengte);
        }
        if (!(this->*Schrijver)(i, Tuple)) return false;
    }
    return true;
}

// Writes steps 1 to 8 and stops at the first write that fails. Most texts may be empty, but the
// situation and, for a partnership, the form of the accounts decide which facts apply, so their
// absence throws.
bool TICompDJ::VulEersteHelft() {
    const int P = Persoon();
    const TOndernemingsrecord& O = Ondernemingen.HuidigeOnderneming().Ondernemingsrecord;

    // 1. Identity.
    const AnsiString naam = JaarstukTekst(wbtekst::Naam), oud = JaarstukTekst(wbtekst::OudeNaam);
    // An old name equal to the present one is not a change: "Alfa" and "Alfa" write neither fact,
    // while "Alfa" before "Beta" writes the yes and the former name together.
    const bool naamGewijzigd = !oud.empty() && oud != naam;
    if (!WriteText(naam, true, X::BusinessName, false)) return false;
    if (naamGewijzigd && (!WriteJN("j", true, X::BusinessNameChange, false) ||
                          !WriteText(oud, true, X::FormerNameIncomeTaxBusiness, false)))
        return false;
    if (!WriteText(JaarstukTekst(wbtekst::Activiteit), true, X::BusinessActivitiesDescription, false)) return false;

    // 2. The situation of the entrepreneur, by the situation and P's participation code.
    const AnsiString S = JaarstukTekst(wbtekst::Rechtsvorm);
    // Person 0 reads the first participation code and any other person the second; the amounts in
    // step 4 split the same way by column.
    const AnsiString D = P == 0 ? O.Keuze1() : O.Keuze2();
    if (S == "1") {
        if (!WriteJN("j", true, X::BusinessKeepAtOwnExpenseRisk, false)) return false;
    } else if (S == "2" || S == "3") {
        // Situation "2" entitles to profit by itself, situation "3" needs participation code "s"
        // or "a". The last fact also needs "s": situation "3" with "a" gives yes and then no, "3"
        // with "s" gives yes twice, and "3" with another code gives no twice.
        const bool mede = S == "2" || D == "s" || D == "a";
        if (!WriteJN("j", true, X::BusinessCollaborationExists, false) ||
            !WriteJN(JaNee(mede), true, X::JoinEntitlementProfitClaim, false) ||
            !WriteJN(JaNee(mede && D == "s"), true, X::ProfitClaim, false))
            return false;
    } else {
        // Reached for an empty situation as well as for an unknown one. The exception passes
        // through Fill, so callers have to expect it beside a false result.
        throw rt::Exception("Situatie ondernemer niet ingevuld");
    }
    if (S == "2" && !WriteJN("j", true, X::ProfitOnBaseOffAnualStatementFilmShippingLimitedPartnershipExists, false))
        return false;

    // 3. The form of the annual accounts of a partnership.
    if (S == "3") {
        // Pairs each form code with its own element. The codes are distinct, so the order of the
        // pairs does not matter, and exactly one yes is written: "4" gives the collaboration form,
        // and the other four get no fact, not even a no.
        static constexpr std::array<std::pair<const char*, std::uint16_t>, 5> vormen = {{
            {"3", X::BalanceAndIncomestatementPersonalReducedExists},
            {"1", X::LegalPersonReductionCapitalProfitshareExists},
            {"2", X::FinancialStatementCapitalOutsideLegalPersonExists},
            {"4", X::BalanceAndIncomestatementCollaborationExists},
            {"5", X::BalanceAndIncomestatementPersonalCondensedExists},
        }};
        const AnsiString F = JaarstukTekst(wbtekst::Jaarstuksoort);
        const auto* v = std::find_if(vormen.begin(), vormen.end(), [&F](const auto& x) { return F == x.first; });
        if (v == vormen.end()) throw rt::Exception("Vorm jaarstuk niet ingevuld");
        if (!WriteJN("j", true, v->second, false)) return false;
    }

    // 4. P's capital and profit shares: the totals of the share page and the lines typed beside them. The
    // kind is the accounts kind the recalculation stores: the owner's own accounts have no shares.
    if (O.Rekeningsoort() != 1 && O.Rekeningsoort() != 3) {
        // Field P + 1 holds the person's amount: person 0 reads field 1 and person 1 reads field
        // 2.
        const auto regel = [P](int r) { return static_cast<long double>(WbRegelBedrag(r, P + 1)); };
        // Two typed lines share one element, so they are added before writing: 300 and 200 are
        // sent as 500.
        const long double rest = static_cast<long double>(WbRegelBedrag(EersteAandeelRegel + 6, P + 1)) +
                                 WbRegelBedrag(EersteAandeelRegel + 7, P + 1);
        // The capital, the contract part and the profit share are forced, so a zero is sent as
        // well; the other parts appear when they are not zero. The totals come from the business
        // record, not from adding the lines here.
        if (!WriteInt(true, X::BusinessCapitalAmountForIncomeTax, O.Eindvermogen(P), true) ||
            !WriteInt(true, X::BusinessCapitalTaxpayerPartAccordingContractAmountForIncomeTax,
                      regel(EersteAandeelRegel), true) ||
            !WriteInt(true, X::BusinessCapitalTaxpayerPartOtherAmountForIncomeTax, regel(EersteAandeelRegel + 2),
                      false) ||
            !WriteInt(true, X::ProfitShareAmountTaxpayerIncomeTax, O.Winstaandeel(P), true) ||
            !WriteInt(true, X::ProfitShareAllowanceWagesTaxpayerIncomeTax, regel(EersteAandeelRegel + 4), false) ||
            !WriteInt(true, X::ProfitShareAllowanceOtherTaxpayerIncomeTax, regel(EersteAandeelRegel + 5), false) ||
            !WriteInt(true, X::ProfitShareDivisionRemainderAmountTaxpayerIncomeTax, rest, false))
            return false;
    }

    // 5. The collaboration's number.
    if (S != "1" && !WriteText(JaarstukTekst(wbtekst::Rsin), true, X::BusinessCollaborationIdentificationNumber, false))
        return false;

    // 6. Discontinuation: the seven answers of the cessation pages and the cessation-profit lines 71-77.
    if (!JaarstukTekst(wbtekst::DatumStaken).empty()) {
        // The two rows marked true are the questions whose yes also forces an amount below. The
        // whole step hangs on the cessation date: without it no question, amount or total is
        // written.
        static constexpr std::array<TStakingVraagOnderneming, 7> vragen = {{
            {X::DiscontinuationBusinessTransferToOtherEntrepeneurExists, wbtekst::Overdracht, false},
            {X::ImmovablePropertyTransferTransitionDiscontinuationExists, wbtekst::OnroerendBijStaken, true},
            {X::DiscontinuationBusinessTransferToPrivateExists, wbtekst::OverigBijStaken, true},
            {X::DiscontinuationBusinessTransferToCompanyExists, wbtekst::NaarBv, false},
            {X::TransferringBusinessToNaturalPersonWithoutTaxationExists, wbtekst::Geruisloos, false},
            {X::TransferringBusinessDeceaseDivorceExists, wbtekst::Doorschuiven, false},
            {X::TransferringBusinessToLegalPersonWithoutTaxationExists, wbtekst::GeruisloosInBv, false},
        }};
        if (!WriteDate(JaarstukTekst(wbtekst::DatumStaken), true, X::DiscontinuationOrContinuationBusinessDate))
            return false;
        for (const auto& v : vragen)
            if ((v.Altijd || isJOnderneming(v.Tekst)) && !WriteJN(JaNee(isJOnderneming(v.Tekst)), true, v.Element, false))
                return false;
        static constexpr std::array<std::uint16_t, 7> bedragen = {
            X::ImmovablePropertyBookResultBecauseOfDiscontinuation,  X::IntangibleAssetsResultBecauseOfDiscontinuation,
            X::AssetsOtherResultBecauseOfDiscontinuation,            X::PensionReserveFiscalExpirationBecauseOfDiscontinuation,
            X::ReservesOtherFiscalExpirationBecauseOfDiscontinuation, X::ResultsOtherBecauseOfDiscontinuation,
            X::DivestmentAdditionBecauseOfDiscontinuation,
        };
        for (int k = 0; k < 7; ++k) {
            const bool force = (k == 0 && isJOnderneming(wbtekst::OnroerendBijStaken)) ||
                               (k == 2 && isJOnderneming(wbtekst::OverigBijStaken));
            if (!WriteInt(true, bedragen[static_cast<std::size_t>(k)], WbRegelBedrag(71 + k, 1), force)) return false;
        }
        // The total is taken from its own line and not added up from the seven amounts above; it
        // is forced, so a cessation without profit sends 0.
        if (!WriteInt(true, X::ProfitDiscontinuationBusinessTotal, WbRegelBedrag(81, 1), true)) return false;
    }

    // 7. Indicators and immovable property.
    if (isJOnderneming(wbtekst::Agrarisch) && !WriteJN("j", true, X::AgriculturalActivitiesExist, false)) return false;
    // Any non-zero item is a yes and zero is written as a no, so these indicators always get a
    // fact, unlike the agricultural one above, which is written for a yes alone.
    const auto jn = [this](std::uint16_t Element, int Item) {
        return WriteJN(JaNee(JaarstukItem(Item) != 0), true, Element, false);
    };
    if (!jn(X::AssetsAndOrLiabilitiesValuationSystemChangeIncomeTaxExists, 17624) ||
        !jn(X::BusinessAssetsRandomDepreciationNetherlandsIncometaxExists, 17625) ||
        !jn(X::CompensationExcludedFromTaxableProfitExists, 17619) || !jn(X::ImmovablePropertyWithdrawal, 17641))
        return false;
    // The withdrawal rows hang on the count of complete records, their yes/no on those not transferred
    // because of cessation: both set by the tidying of the withdrawn list.
    if (JaarstukItem(17647) != 0)
        for (int i = 1; i <= SlotsPerJaarstuklijst; ++i)
            if (JaarstuklijstB[static_cast<std::size_t>(i - 1)].Compleet() &&
                !SchrijfOnttrekkingOnroerendeZaak(i, X::ImmovablePropertyWithdrawalSpecification))
                return false;
    // The same item decides the indicator and the rows, so rows can follow only a yes. Incomplete
    // slots are skipped without ending the loop: with slots 1 and 3 complete, two rows are
    // written. The loop counts from 1 because the row writer does.
    if (!jn(X::ImmovablePropertyContribution, 17640)) return false;
    if (JaarstukItem(17640) != 0)
        for (int i = 1; i <= SlotsPerJaarstuklijst; ++i)
            if (JaarstuklijstC[static_cast<std::size_t>(i - 1)].Compleet() &&
                !SchrijfInbrengOnroerendeZaak(i, X::ImmovablePropertyContributionSpecification))
                return false;
    if (!jn(X::BusinessAssetsOtherWithdrawalOrContributionExists, 17642)) return false;

    // 8. Specification rows from the posts.
    const std::uint16_t onttrInbr = X::BusinessAssetsWithdrawalOrContributionSpecification;
    // Item 17625 also set the indicator in step 7, so these rows cannot appear under a no. The
    // same holds for item 17619 and the compensation rows further down.
    if (JaarstukItem(17625) != 0 &&
        !SchrijfPosten(2, 123, "023.00", X::BusinessAssetsRandomDepreciationNetherlandsSpecification,
                       &TICompDJ::SchrijfWillekeurigeAfschrijving))
        return false;
    // Withdrawals and contributions share one element and one writer, so the suffix on the
    // description is what tells them apart in the result. Withdrawals come first, each group under
    // its own item.
    if (JaarstukItem(17613) != 0 &&
        !SchrijfPosten(0, 3, "035.00", onttrInbr, &TICompDJ::SchrijfOnttrekkingInbreng, " (onttr)"))
        return false;
    if (JaarstukItem(17618) != 0 &&
        !SchrijfPosten(0, 3, "038.00", onttrInbr, &TICompDJ::SchrijfOnttrekkingInbreng, " (inbr)"))
        return false;
    if (JaarstukItem(17619) != 0 &&
        !SchrijfPosten(2, 3, "026.00", X::CompensationExcludedFromTaxableProfitSpecification,
                       &TICompDJ::SchrijfSchadeloosstelling))
        return false;
    return true;
}

// Writes the second half: balance sheet, VAT parts, profit and loss, asset groups and notes. The
// order of the rows in the tables is the order of the facts, so moving a row moves its fact.
bool TICompDJ::VulBalansEnResultaat() {
    // Goes as the first argument to the start-of-year writes below, where the WriteInt calls pass
    // a plain true.
    const bool begin = TotaalItem(1267) != 0;
    // Detail amounts of the annual accounts' per-line records: goodwill (1), the other intangibles (7),
    // the lines of 401.40-406.00 (11-20, the other fixed assets summed in 8) and the nominal trade
    // receivables (49).
    const auto detail = [](int Regel, int Veld) { return static_cast<long double>(WbRegelBedrag(Regel, Veld)); };

    // clang-format off
    static constexpr TBalansRijOnderneming balans[] = {
        {X::AssetsTotalAmountFiscal, 21020, false, true},
        {X::IntangibleFixedAssetsTotalFiscal, 21001, false, true},
        {X::GoodwillFiscal, 17006, false, true},
        {X::GoodwillPurchaseCostsFiscal, -1, false, false, 1, 1},
        {X::IntangibleFixedAssetsOtherFiscal, 21091, false, true},
        {X::IntangibleFixedAssetsOtherPurchaseOrProductionCostsFiscal, -1, false, false, 7, 1},
        {X::TangibleFixedAssetsFiscalTotal, 21002, false, true},
        {X::BuildingsAndLandFiscal, 21092, false, true},
        {X::MachinesAndInstallationsFiscal, 17054, false, false},
        {X::MachineryPurchaseCostsFiscal, -1, false, false, 13, 1},
        {X::MachineryResidualValueFiscal, -1, false, false, 13, 2},
        {X::FixedAssetsOtherFiscal, 21093, false, true},
        {X::FixedAssetsOtherPurchaseCostsFiscal, -1, false, false, 8, 1},
        {X::FixedAssetsOtherResidualValueFiscal, -1, false, false, 8, 2},
        {X::FinancialFixedAssetsTotalFiscal, 21003, false, true},
        {X::StockTotalFiscal, 21004, false, true},
        {X::StockExcludingWorkInProgress, 21094, false, true},
        {X::WorkInProgressFiscal, 17700, false, true},
        {X::ReceivablesTotalFiscal, 21005, false, true},
        {X::TradeAccountsReceivableFiscal, 17114, false, true},
        {X::ValueAddedTaxReceivablesFiscal, 17108, false, true},
        {X::ReceivablesOtherFiscal, 21095, false, true},
        {X::SecuritiesFiscal, 21006, false, true},
        {X::LiquidAssetsTotalFiscal, 21007, false, true},
        {X::LiabilitiesTotalFiscal, 21021, false, true},
        {X::EquityCapitalBusinessAssetsTotalFiscal, 21035, false, true},
        {X::EqualizationReserveCostsFiscal, 21026, false, true},
        {X::ReinvestmentReserveFiscal, 0, false, true},
        {X::OldAgeTaxAllowanceFiscal, 21030, true, true},
        {X::BusinessAssetsExcludingTaxReservesFiscal, 21033, false, true},
        {X::ReturnReserveFiscal, 21036, true, true},
        {X::ProvisionsTotalFiscal, 21037, false, true},
        {X::WarrantyProvisionFiscal, 17204, true, true},
        {X::ProvisionsOtherFiscal, 17210, true, true},
        {X::LongTermDebtsTotal, 21038, true, true},
        {X::PayablesCreditInstitutionFiscal, 17222, true, true},
        {X::LongTermDebtsOther, 21097, true, true},
        {X::ShortTermDebtsTotal, 21039, true, true},
        {X::AccountsPayableSuppliersTradeCreditors, 17252, true, true},
        {X::ValueAddedTaxPayablesFiscal, 17258, true, true},
        {X::WageTaxDebt, 21099, true, true},
        {X::ShortTermDebtsOther, 21100, true, true},
    };
    // clang-format on

    // 1-3. The balance sheet, end before start, with the reinvestment reserve and the provision rows in
    // their places.
    const long double nominaal = detail(49, 1);
    // Item picks the treatment: below zero a detail amount, zero the reinvestment reserve, above
    // zero an ordinary row with an end and a start value. Elements compared by name inside the
    // loop add steps to a few ordinary rows.
    for (const TBalansRijOnderneming& r : balans) {
        if (r.Item < 0) {
            // For example, the residual value of the machines has Regel 13 and Veld 2, so it sends
            // detail(13, 2), even when that is zero. The continue keeps Item -1 from being used as
            // an item number.
            if (!WriteInt(true, r.Element, detail(r.Regel, r.Veld), true)) return false;
            continue;
        }
        if (r.Item == 0) {
            // 2. The reinvestment reserve: its start fact, then its end fact and rows when there is either.
            if (!WriteIntVJ(begin, r.Element, beginOnderneming(21029), true)) return false;
            // Collected before the end fact because the number of rows helps decide whether that
            // fact is written, which is why this step does not go through SchrijfPosten.
            const Int32 n = VerzamelJaarstukSpecificaties(0, 125, "1110.50", 0, 99);
            // An end value of 0 with two rows gives a fact of 0 followed by both rows; an end
            // value of 0 without rows gives neither.
            if (eindOnderneming(21029) != 0 || n > 0) {
                if (!WriteInt(true, r.Element, eindOnderneming(21029), true)) return false;
                for (int i = 1; i <= n; ++i)
                    if (!SchrijfHerinvesteringsreserve(i, X::ReinvestmentReserveSpecification)) return false;
            }
            // The general code below would look up item 0, so this row must end here.
            continue;
        }
        // One non-zero value is enough to write both: receivables 0 and nominal value 500 are sent
        // as 0 and 500. When both are zero neither is written, but the start fact below still
        // follows.
        if (r.Element == X::TradeAccountsReceivableFiscal) {
            // The receivables and their nominal value go together, written one after the other.
            if (eindOnderneming(17114) != 0 || nominaal != 0)
                if (!WriteInt(true, r.Element, eindOnderneming(17114), true) ||
                    !WriteInt(true, X::TradeReceivablesNominal, nominaal, true))
                    return false;
        } else if (!WriteInt(true, r.Element, eindOnderneming(r.Item), !r.EindNietNul)) {
            return false;
        }
        // Runs for every ordinary row, also when its end fact was left out as zero. Of the rows
        // that get here, the machines row is the one whose start value is not forced.
        if (!WriteIntVJ(begin, r.Element, beginOnderneming(r.Item), r.BeginGeforceerd)) return false;
        // Both sets of rows wait until the end and start facts of the other provisions are
        // written, so the warranty rows do not follow directly on the warranty amount. Each call
        // collects anew and has written its rows before the next one starts.
        if (r.Element == X::ProvisionsOtherFiscal) {
            // 3. The provision rows.
            if (!SchrijfPosten(2, 124, "1301.00", X::WarrantyProvisionSpecification,
                               &TICompDJ::SchrijfGarantievoorziening) ||
                !SchrijfPosten(2, 124, "1306.00", X::ProvisionsOtherSpecification, &TICompDJ::SchrijfOverigeVoorziening))
                return false;
        }
    }

    // 4. The VAT parts of the reconciliation: this book year (row 506), the previous (504) and older ones
    // (505).
    if (eindOnderneming(17258) != 0 || eindOnderneming(17108) != 0)
        if (!WriteInt(true, X::ValueAddedTaxPayableOrReceivablePartThisFinancialyear, BtwControle(506, 1), true) ||
            !WriteInt(true, X::ValueAddedTaxPayableOrReceivablePartPreviousFinancialyear, BtwControle(504, 1), true) ||
            !WriteInt(true, X::ValueAddedTaxPayableOrReceivablePartPrecedingPreviousFinancialyear, BtwControle(505, 1),
                      true))
            return false;

    // 5. The fiscal profit and loss, row by row as the return form lists it.
    // clang-format off
    static constexpr std::pair<std::uint16_t, int> resultaat[] = {
        {X::BalanceProfitCalculationForTaxPurposesFiscal, 21022}, {X::BusinessRevenuesFiscalTotal, 21012},
        {X::TurnoverNetFiscal, 17320}, {X::StockAndWorkInProgressChangeFiscal, 17326},
        {X::CapitalizedProductionOwnBusinessFiscal, 17332}, {X::RevenuesOtherFiscal, 21104},
        {X::RawAncillaryMaterialsPurchasePriceSalesFiscal, 17684}, {X::OutsourcedWorkCostsAndOtherExternalCostsFiscal, 17690},
        {X::WagesSalariesFiscal, 17760}, {X::WagesEarnedByPartnerTaxPurposesFiscal, 17766},
        {X::SocialSecurityCostsFiscal, 17772}, {X::PensionCostsFiscal, 17778},
        {X::PersonnelCostsOtherFiscal, 17784}, {X::BenefitsAndWageSubsidiesReceivedFiscal, 17790},
        {X::GoodwillDepreciationFiscal, 17450}, {X::IntangibleFixedAssetsOtherDepreciation, 17456},
        {X::BuildingsLandDepreciationFiscal, 21111}, {X::CompanySitesEtcDepreciationSpecificationAmountFiscal, 17468},
        {X::MachineryDepreciationFiscal, 17474}, {X::TangibleFixedAssetsOtherDepreciation, 21112},
        {X::EnvironmentalBusinessAssetsDepreciation, 17850}, {X::BuildingsOwnUseDepreciationFiscal, 17870},
        {X::BuildingsForInvestmentPurposesDepreciationFiscal, 17890}, {X::TangibleAndIntangibleFixedAssetsOtherValuationChangeAmount, 21113},
        {X::CurrentAssetsSpecialValuationDecreaseAmount, 21114}, {X::CarAndTransportCostsFiscal, 17504},
        {X::AccommodationCostsFiscal, 17510}, {X::MaintenanceOtherTangibleFixedAssetsFiscal, 17516},
        {X::SalesCostsFiscal, 17522}, {X::CostOtherFiscal, 17528},
        {X::BusinessFinanciaResultFiscalTotal, 21018}, {X::RevenuesOtherReceivablesFiscal, 21116},
        {X::RevenuesBankCreditsFiscal, 17380}, {X::DividendExceptParticipatingInterestDividendFiscal, 17386},
        {X::ProfitDueToDebtRemission, 17392}, {X::ReceivablesValuationChangeAmount, 21119},
        {X::StockValuationChangeAmount, 21120}, {X::InterestExpenditureEtcCostsDebtsFiscal, 21118},
        {X::ExtraordinaryBusinessResultsFiscal, 21019}, {X::AssetsBookProfitsFiscal, 17576},
        {X::ReturnReserveDiscontinuationPositiveFiscal, 17582}, {X::ExtraordinaryIncomeBusinessOtherFiscal, 17588},
        {X::ReinvestmentReservesWriteDownFiscal, 17796}, {X::ReturnReserveDiscontinuationNegativeFiscal, 17802},
        {X::AssetsBookLossFiscal, 17808}, {X::ExtraordinaryExpenditureBusinessOtherFiscal, 17814},
        {X::NormalBusinessActivitiesBusinessResultTotalFiscal, 21105}, {X::BusinessExpenditureFiscalTotal, 21108},
    };
    // clang-format on
    for (const auto& [element, n] : resultaat) {
        // These three items are sent even when zero; the other rows of the table appear when they
        // have an amount.
        const bool force = n == 21022 || n == 21105 || n == 21108;
        if (!WriteInt(true, element, eindOnderneming(n), force)) return false;
    }

    // 6. The asset groups: forced when the group's sum is non-zero.
    struct TGroepFeit {
        std::uint16_t Element;
        long double Waarde;
        // Keeps the group from forcing this fact; it is still written when its own value is not
        // zero.
        bool NooitGeforceerd;
    };
    // The sum is passed in rather than added up from the facts, because a group may leave a fact
    // out of it. It decides just the forcing: with sum 0, a fact that has a value of its own is
    // still written.
    const auto groep = [this](std::initializer_list<TGroepFeit> Feiten, long double Som) {
        for (const TGroepFeit& f : Feiten)
            if (!WriteInt(true, f.Element, f.Waarde, Som != 0 && !f.NooitGeforceerd)) return false;
        return true;
    };
    // For company sites the residual value is left out of the sum, so on its own it does not force
    // the other two facts. For buildings in own use with purchase costs 300 and the rest zero, the
    // sum is 300: costs, residual value and soil value are sent as 300, 0 and 0, while the end
    // value, never forced, stays out.
    if (!groep({{X::CompanySitesFiscal, eindOnderneming(17048), false},
                {X::CompanySitesPurchaseCostsFiscal, detail(12, 1), false},
                {X::CompanySitesResidualValueFiscal, detail(12, 2), false}},
               eindOnderneming(17048) + detail(12, 1)) ||
        !groep({{X::EnvironmentalBusinessAssetsFiscal, eindOnderneming(17844), false},
                {X::EnvironmentalBusinessAssetsPurchaseCostsFiscal, itemOnderneming(17841), false},
                {X::EnvironmentalBusinessAssetsResidualValueFiscal, itemOnderneming(17842), false}},
               eindOnderneming(17844) + itemOnderneming(17841) + itemOnderneming(17842)) ||
        !groep({{X::BuildingsOwnUseFiscal, eindOnderneming(17864), true},
                {X::BuildingsOwnUsePurchaseCostsFiscal, itemOnderneming(17861), false},
                {X::BuildingsOwnUseResidualValueFiscal, itemOnderneming(17862), false},
                {X::BuildingsOwnUseSoilValueFiscal, itemOnderneming(17863), false}},
               eindOnderneming(17864) + itemOnderneming(17861) + itemOnderneming(17862) + itemOnderneming(17863)) ||
        !groep({{X::BuildingsForInvestmentPurposesFiscal, eindOnderneming(17884), true},
                {X::BuildingsForInvestmentPurposesPurchaseCostsFiscal, itemOnderneming(17881), false},
                {X::BuildingsForInvestmentPurposesResidualValueFiscal, itemOnderneming(17882), false},
                {X::BuildingsForInvestmentPurposesSoilValueFiscal, itemOnderneming(17883), false}},
               eindOnderneming(17884) + itemOnderneming(17881) + itemOnderneming(17882) + itemOnderneming(17883)) ||
        !groep({{X::BuildingsPurchaseCostsWithoutDepreciationFiscal, detail(11, 1), false},
                {X::BuildingsWithoutDepreciationFiscal, eindOnderneming(17042), false}},
               eindOnderneming(17042) + detail(11, 1)))
        return false;

    // 7. The notes: the posts' descriptions, each after one blank.
    static constexpr std::pair<const char*, std::uint16_t> toelichtingen[] = {
        {"1000.00", X::BalanceSheetAssetsDescription},
        {"1450.00", X::BalanceSheetLiabilitiesDescription},
        {"2200.00", X::ProfitAndLossDescription},
    };
    // Each code is collected separately, and its texts are joined before the next collection. A
    // code without posts gets no fact.
    for (const auto& [code, element] : toelichtingen) {
        const Int32 n = VerzamelJaarstukSpecificaties(0, 0, code, 0, 99);
        if (n == 0) continue;
        AnsiString tekst;
        // The blank goes before each text, the first included: posts "a" and "b" become " a b".
        for (int i = 1; i <= n; ++i) tekst += " " + rijOnderneming(i).Tekst[1];
        if (!WriteText(tekst, true, element, false)) return false;
    }
    return true;
}

// ---- Row writers

bool TICompDJ::SchrijfWillekeurigeAfschrijving(int Rij, std::uint16_t Tuple) {
    // The row writers share one form: fetch the row, open the tuple, write its members, close it.
    // What an amount column means depends on the collection: here Bedrag[2] is the book value and
    // Bedrag[3] the amount, while the reinvestment rows use 2 for the book profit and 3 for the
    // book value.
    const TSpecificatie& r = rijOnderneming(Rij);
    return Push(Tuple, "") &&
           WriteInt(true, X::BusinessAssetsRandomDepreciationNetherlandsSpecification_BusinessAssetsRandomDepreciationNetherlandsAmount, r.Bedrag[3], false) &&
           WriteInt(true, X::BusinessAssetsRandomDepreciationNetherlandsSpecification_BusinessAssetsRandomDepreciationNetherlandsBookValue, r.Bedrag[2], false) &&
           WriteText(r.Tekst[1], true, X::BusinessAssetsRandomDepreciationNetherlandsSpecification_BusinessAssetsRandomDepreciationNetherlandsDescription, false) &&
           Pull(Tuple);
}

// Serves the withdrawal and the contribution posts alike; Tekst[1] already carries the suffix that
// SchrijfPosten put in the table.
bool TICompDJ::SchrijfOnttrekkingInbreng(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijOnderneming(Rij);
    return Push(Tuple, "") &&
           WriteText(r.Tekst[1], true, X::BusinessAssetsWithdrawalOrContributionSpecification_BusinessAssetsWithdrawalOrContributionDescription, false) &&
           WriteInt(true, X::BusinessAssetsWithdrawalOrContributionSpecification_BusinessAssetsWithdrawalOrContributionTransferPrice, r.Bedrag[3], false) &&
           Pull(Tuple);
}

// Tekst[2] holds the name of the paying agency, next to the description in Tekst[1].
bool TICompDJ::SchrijfSchadeloosstelling(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijOnderneming(Rij);
    return Push(Tuple, "") &&
           WriteInt(true, X::CompensationExcludedFromTaxableProfitSpecification_CompensationExcludedFromTaxableProfitAmount, r.Bedrag[3], false) &&
           WriteText(r.Tekst[1], true, X::CompensationExcludedFromTaxableProfitSpecification_CompensationExcludedFromTaxableProfitDescription, false) &&
           WriteText(r.Tekst[2], true, X::CompensationExcludedFromTaxableProfitSpecification_CompensationExcludedFromTaxableProfitNamePayingAgency, false) &&
           Pull(Tuple);
}

// The three figures are forced, so an asset sold without book profit still shows 0. Bedrag[1] is a
// percentage and goes through WritePerc, not WriteInt. The year is kept as text and is written as
// text.
bool TICompDJ::SchrijfHerinvesteringsreserve(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijOnderneming(Rij);
    return Push(Tuple, "") &&
           WriteInt(true, X::ReinvestmentReserveSpecification_ReinvestmentReserveDisposedBusinessAssetBookProfit, r.Bedrag[2], true) &&
           WriteInt(true, X::ReinvestmentReserveSpecification_ReinvestmentReserveDisposedBusinessAssetBookValueAtTransferTime, r.Bedrag[3], true) &&
           WritePerc(true, X::ReinvestmentReserveSpecification_ReinvestmentReserveDisposedBusinessAssetDepreciationPercentage, r.Bedrag[1], true) &&
           WriteText(r.Tekst[1], true, X::ReinvestmentReserveSpecification_ReinvestmentReserveDisposedBusinessAssetDescription, false) &&
           WriteText(r.Tekst[2], true, X::ReinvestmentReserveSpecification_ReinvestmentReserveDisposedBusinessAssetYear, false) &&
           Pull(Tuple);
}

// Column 7 is the allocation, 5 the fiscal amount and 8 the withdrawal. None is forced, so a zero
// column leaves its fact out.
bool TICompDJ::SchrijfGarantievoorziening(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijOnderneming(Rij);
    return Push(Tuple, "") &&
           WriteInt(true, X::WarrantyProvisionSpecification_WarrantyProvisionAllocationAmount, r.Bedrag[7], false) &&
           WriteText(r.Tekst[1], true, X::WarrantyProvisionSpecification_WarrantyProvisionDescription, false) &&
           WriteInt(true, X::WarrantyProvisionSpecification_WarrantyProvisionFiscalAmount, r.Bedrag[5], false) &&
           WriteInt(true, X::WarrantyProvisionSpecification_WarrantyProvisionWithdrawal, r.Bedrag[8], false) &&
           Pull(Tuple);
}

// Uses the same columns as the warranty rows, since both are collected with the same choice and
// mode and differ in the code. The order of the members is different: here the amount comes before
// the description.
bool TICompDJ::SchrijfOverigeVoorziening(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijOnderneming(Rij);
    return Push(Tuple, "") &&
           WriteInt(true, X::ProvisionsOtherSpecification_ProvisionsOtherAllocation, r.Bedrag[7], false) &&
           WriteInt(true, X::ProvisionsOtherSpecification_ProvisionsOtherAmount, r.Bedrag[5], false) &&
           WriteText(r.Tekst[1], true, X::ProvisionsOtherSpecification_ProvisionsOtherDescription, false) &&
           WriteInt(true, X::ProvisionsOtherSpecification_ProvisionsOtherWithdrawal, r.Bedrag[8], false) &&
           Pull(Tuple);
}

bool TICompDJ::SchrijfPandAdres(const TJaarstukSlotBC& b, bool Onttrokken) {
    // Puts the slot's address into the shared XbrlAdres, which the writes below read through a
    // reference. It has to run first for each property, or the address of the previous one would
    // be written.
    VulXbrlAdres(b.Tekst(PO::Straat), b.Tekst(PO::Huisnummer), b.Tekst(PO::Toevoeging), b.Tekst(PO::Postcode),
                 b.Tekst(PO::Plaats), b.Tekst(PO::Land));
    // Onttrokken must agree with the tuple the caller has opened, since the two element sets
    // belong to different specifications.
    const TXbrlAdresLeden& a = Onttrokken ? OnttrekkingAdresOnderneming : InbrengAdresOnderneming;
    const TXbrlAdres& r = XbrlAdres;
    // A foreign address has its own nested tuple: the house number goes out as text and the
    // country code is added.
    if (!r.binnenland)
        return Push(a.Buitenland, "") && WriteText(r.straatbuitenland, true, a.StraatB, false) &&
               WriteText(r.huisnummerbuitenland, true, a.HuisnummerB, false) &&
               WriteText(r.postcodebuitenland, true, a.PostcodeB, false) &&
               WriteText(r.plaatsbuitenland, true, a.PlaatsB, false) && WriteText(r.landcode, true, a.LandB, false) &&
               Pull(a.Buitenland);
    // A domestic address sends the house number as a whole number and has no country. The house
    // letter gets the constant marker instead of a value from the slot; the addition has its own
    // element.
    return Push(a.Binnenland, "") && WriteText(XbrlTekstMarker, true, a.Huisletter, false) &&
           WriteText(r.toevoeging, true, a.Toevoeging, false) && WriteInt(true, a.Huisnummer, r.huisnummer, false) &&
           WriteText(r.plaats, true, a.Plaats, false) && WriteText(r.postcode, true, a.Postcode, false) &&
           WriteText(r.straat, true, a.Straat, false) && Pull(a.Binnenland);
}

// Reads list C, the properties brought in. Whether there was a valuer is derived from the name: a
// filled name gives yes, an empty one gives no.
bool TICompDJ::SchrijfInbrengOnroerendeZaak(int Rij, std::uint16_t Tuple) {
    const TJaarstukSlotBC& b = pandOnderneming(JaarstuklijstC, Rij);
    const AnsiString taxateur = b.Tekst(PO::Taxateur);
    return Push(Tuple, "") && SchrijfPandAdres(b, false) &&
           WriteJN(JaNee(!taxateur.empty()), true, X::ImmovablePropertyContributionSpecification_ImmovablePropertyContributionEstimationValuer, false) &&
           WriteInt(true, X::ImmovablePropertyContributionSpecification_ImmovablePropertyContributionValueOfTrade, pandBedragOnderneming(b, PO::WaardeEconomischVerkeer), false) &&
           WriteText(taxateur, true, X::ImmovablePropertyContributionSpecification_ImmovablePropertyContributionValuerName, false) &&
           Pull(Tuple);
}

// Reads list B, the properties withdrawn, and adds the book result, the book value and the
// transfer to a third party. That last answer is yes for exactly "j"; an empty field is written as
// a no.
bool TICompDJ::SchrijfOnttrekkingOnroerendeZaak(int Rij, std::uint16_t Tuple) {
    const TJaarstukSlotBC& b = pandOnderneming(JaarstuklijstB, Rij);
    const AnsiString taxateur = b.Tekst(PO::Taxateur);
    return Push(Tuple, "") && SchrijfPandAdres(b, true) &&
           WriteInt(true, X::ImmovablePropertyWithdrawalSpecification_ImmovablePropertyProfitsAndLossesWithdrawal, pandBedragOnderneming(b, PO::Boekresultaat), false) &&
           WriteInt(true, X::ImmovablePropertyWithdrawalSpecification_ImmovablePropertyWithdrawalBookValue, pandBedragOnderneming(b, PO::Boekwaarde), false) &&
           WriteJN(JaNee(!taxateur.empty()), true, X::ImmovablePropertyWithdrawalSpecification_ImmovablePropertyWithdrawalEstimationValuer, false) &&
           WriteInt(true, X::ImmovablePropertyWithdrawalSpecification_ImmovablePropertyWithdrawalValueOfTrade, pandBedragOnderneming(b, PO::WaardeEconomischVerkeer), false) &&
           WriteText(taxateur, true, X::ImmovablePropertyWithdrawalSpecification_ImmovablePropertyWithdrawalValuerName, false) &&
           WriteJN(JaNee(b.Tekst(PO::OverdrachtAanDerde) == "j"), true, X::ImmovablePropertyWithdrawalSpecification_ImmovablePropertyWithdrawelTransferToThird, false) &&
           Pull(Tuple);
}
