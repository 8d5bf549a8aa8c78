/*
 * Builds the filer's main tuple set: opening particulars and partner situation, box 1, own home
 * with boxes 2 and 3, then deductions, credits, foreign income and profit. VulAangever resets one
 * state record, and the parts run in a fixed order that passes it along. Elements go through a
 * guard that stops writing after the first failure. Specification rows follow a cycle of
 * collecting into a shared table, numbering duplicates where asked, and writing rows 1..n before
 * the next collection.
 */
#include "xbrl/IDeclDJ.h"

#include <array>
#include <span>

#include "calculation/Belastingplicht.h"
#include "calculation/Biljetsoort.h"
#include "calculation/Dienstnamen.h"
#include "calculation/Kolommen.h"
#include "calculation/KopRecords.h"
#include "calculation/LeningRegel.h"
#include "calculation/Lijfrente.h"
#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/StudieRegel.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/Verzendwijze.h"
#include "platform/rt/Checked.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Specificaties.h"
#include "xbrl/IDeclDJHulp.h"
#include "xbrl/XbrlDefs_Burg.h"
#include "xbrl/Xbrl_Zel.h"

namespace {

namespace X = XbrlEl;

// Binds the general address writer to the elements of the heirs' representative, so that another
// address needs only another table of members.
constexpr TXbrlAdresLeden ErfgenamenAdresAangever = VIT_XBRL_ADRES_LEDEN(TaxpayerHeirsRepresentativePresentation);

}  // namespace

// Writes one of two sub-tuples, foreign or domestic, from the shared XbrlAdres record. The caller
// must have filled that record for this address first, since nothing here tells whose address it
// holds.
bool schrijfAdresAangever(TAangeverSchrijver& w, const TXbrlAdresLeden& a) {
    const TXbrlAdres& r = XbrlAdres;
    // The foreign branch returns by itself, so a foreign address never gets the domestic tuple as
    // well. The chain stops at the first write that fails, which also leaves out the closing Pull.
    if (!r.binnenland)
        return w.Push(a.Buitenland) && w.Tekst(a.StraatB, r.straatbuitenland) &&
               w.Tekst(a.HuisnummerB, r.huisnummerbuitenland) && w.Tekst(a.PostcodeB, r.postcodebuitenland) &&
               w.Tekst(a.PlaatsB, r.plaatsbuitenland) && w.Tekst(a.LandB, r.landcode) && w.Pull(a.Buitenland);
    return w.Push(a.Binnenland) && w.Tekst(a.Huisletter, XbrlTekstMarker) && w.Tekst(a.Toevoeging, r.toevoeging) &&
           w.Bedrag(a.Huisnummer, r.huisnummer) && w.Tekst(a.Plaats, r.plaats) && w.Tekst(a.Postcode, r.postcode) &&
           w.Tekst(a.Straat, r.straat) && w.Pull(a.Binnenland);
}

// Row numbers are 1-based and index the table directly, so slot 0 cannot be reached through here
// and SpecMaximum is the last row allowed.
TSpecificatie& rijAangever(int Rij) {
    return Specificatietabel.at(static_cast<std::size_t>(rt::checked::index(Rij, 1, SpecMaximum)));
}

// ---- The guard

bool TAangeverSchrijver::Rijen(std::int32_t n, std::uint16_t Tuple) {
    // A count of zero writes nothing and succeeds. Row numbers are handed on as they are, matching
    // the 1-based table of rijAangever.
    for (int i = 1; i <= n; ++i)
        if (!Rij(i, Tuple)) return false;
    return true;
}

// The source is a member function chosen by the caller, so the same table form can serve different
// ways of looking up an item number.
bool TAangeverSchrijver::Bedragen(std::span<const TElementItem> Tabel, long double (TIDeclDJ::*Bron)(int) const) {
    for (const auto& [el, n] : Tabel)
        if (!Bedrag(el, (t_.*Bron)(n))) return false;
    return true;
}

// Makes a failure stick: once a write has returned false the flag stays set, and the methods below
// refuse before they reach the tuple set. A false must therefore pass through here, or later
// writes would carry on.
bool TAangeverSchrijver::Uitslag(bool Ok) {
    if (!Ok) mislukt_ = true;
    return Ok;
}

// The flag is tested first, so after a failure WriteText is not called at all and no further
// element is added.
bool TAangeverSchrijver::Tekst(std::uint16_t Element, std::string_view Waarde, bool Force) {
    return !mislukt_ && Uitslag(t_.WriteText(Waarde, true, Element, Force));
}

bool TAangeverSchrijver::JN(std::uint16_t Element, std::string_view Waarde, bool Force) {
    return !mislukt_ && Uitslag(t_.WriteJN(Waarde, true, Element, Force));
}

bool TAangeverSchrijver::Datum(std::uint16_t Element, std::string_view Waarde) {
    return !mislukt_ && Uitslag(t_.WriteDate(Waarde, true, Element));
}

// Force comes before Cond here, while WriteInt takes Cond first. A call with one extra boolean
// thus sets Force: the costs of other work pass item(64) != 0, so costs of 0 are forced out beside
// gross results of 500. To set only Cond, a caller must write false before it.
bool TAangeverSchrijver::Bedrag(std::uint16_t Element, long double Waarde, bool Force, bool Cond) {
    return !mislukt_ && Uitslag(t_.WriteInt(Cond, Element, Waarde, Force));
}

// Takes its arguments in the same order as Bedrag but ends in WriteIntVJ, which lets a caller send
// two different items under one element number.
bool TAangeverSchrijver::BedragVJ(std::uint16_t Element, long double Waarde, bool Force, bool Cond) {
    return !mislukt_ && Uitslag(t_.WriteIntVJ(Cond, Element, Waarde, Force));
}

bool TAangeverSchrijver::Perc(std::uint16_t Element, long double Waarde, bool Force) {
    return !mislukt_ && Uitslag(t_.WritePerc(true, Element, Waarde, Force));
}

bool TAangeverSchrijver::Decimaal(std::uint16_t Element, long double Waarde, bool Force) {
    return !mislukt_ && Uitslag(t_.WriteDecimal(true, Element, Waarde, Force));
}

bool TAangeverSchrijver::Push(std::uint16_t Element) { return !mislukt_ && Uitslag(t_.Push(Element, "")); }

bool TAangeverSchrijver::Pull(std::uint16_t Element) { return !mislukt_ && Uitslag(t_.Pull(Element)); }

// Row writers belong to the tuple set and not to the guard, so their result is taken in here;
// otherwise a failed row would not stop the writes after it.
bool TAangeverSchrijver::Rij(int Rij, std::uint16_t Tuple) { return !mislukt_ && Uitslag(t_.SchrijfRij(Rij, Tuple)); }

// ---- The tuple set

TIDeclDJ::TIDeclDJ() : TXBRL_ICust('A') { TaxData()->SetContextPrefix("IDecl"); }

// Tuple 0 is passed for the set as a whole; the same body can be run under another tuple through
// VulAangever.
bool TIDeclDJ::Fill() { return VulAangever(0); }

// Sets up the state and runs the parts in message order between one Push and one Pull. The order
// matters beyond the message too, since the own-home part may change the period sign that the
// parts after it find in the state.
bool TIDeclDJ::VulAangever(std::uint16_t Tuple) {
    // A fresh record clears the failure flag, the row count and the finished mark of an earlier
    // run, which would otherwise block or mislead this one.
    Staat = TAangeverVulStaat{};
    TAangeverVulStaat& S = Staat;
    S.P = Persoon();
    const std::size_t p = static_cast<std::size_t>(S.P);
    // In variant 1 the entity is 2 for either person, so collections run over the pair; in other
    // variants it is the person's own number.
    S.E = BerekeningsVariant.at(p) == 1 ? 2 : S.P;
    S.Periodeteken = IsMBiljet.at(p) ? 12 : 0;
    TAangeverSchrijver w(*this, S.Mislukt);
    if (!w.Push(Tuple)) return false;
    // The first part that returns false ends the chain, and the outer tuple is then not closed.
    if (!VulOpening(S) || !VulBox1(S) || !VulWoningBox2Box3(S) || !VulAftrek(S) || !VulKortingen(S) ||
        !VulBuitenland(S) || !VulWinst(S))
        return false;
    if (!w.Pull(Tuple)) return false;
    // Set only after the closing Pull, so a run that stopped halfway is not marked as finished.
    S.Afgesloten = true;
    return true;
}

// Two things choose the code: item 674 gives the form (7, 6 or other), and a test for profit picks
// one of two codes within it. With 674 = 6 the result is "53" with profit and "52" without. Values
// other than 6 and 7 share the default pair.
AnsiString TIDeclDJ::BerichtSoort() const {
    const int p = Persoon();
    switch (Waarde(674, 0)) {
    case 7: return IsMBiljetMetWinst(p) ? "66" : "63";
    case 6: return IsCBiljetMetWinst(p) ? "53" : "52";
    default: return IsWinstaangifte(p) ? "64" : "62";
    }
}

// Turns two amounts into the kind of rows to collect: 23 for both, 3 for B alone, 2 for A alone, 0
// for neither. The border belongs to the upper side, so A = 2500 with B = 2499 gives 2. Callers
// skip the rows at 0.
int TIDeclDJ::KolomKeuze(std::int32_t A, std::int32_t B) {
    const bool a = A >= 2500, b = B >= 2500;
    return a && b ? 23 : b ? 3 : a ? 2 : 0;
}

// The stored choice decides which of three numbers is sent. With no choice, or an unknown one, the
// result is empty even when numbers are filled in.
AnsiString TIDeclDJ::VerzondenTelefoon(int Persoon) {
    const AnsiString& keuze = PersoonsCode(Persoon, 12008);
    if (keuze == "t") return PersoonsTekst(Persoon, 10024);
    if (keuze == "w") return PersoonsTekst(Persoon, 10025);
    if (keuze == "m") return PersoonsTekst(Persoon, 10117);
    return {};
}

// Tells whether question group k applies to the person in the current calculation variant. The
// index must lie in 0..67; a part whose flag is off sends neither its totals nor its rows.
bool TIDeclDJ::Vraagvlag(const TAangeverVulStaat& S, int k) const {
    const std::size_t p = static_cast<std::size_t>(S.P);
    return BiljetOnderdelen.at(static_cast<std::size_t>(BerekeningsVariant.at(p))).at(p).at(
        static_cast<std::size_t>(rt::checked::index(k, 0, 67)));
}

// Handles slot k (0..3) of the countries of residence; country and period stand at the same
// offset, so slot 2 reads 10153 and 10161. It writes through the tuple set itself, so the caller
// has to record a failure.
bool TIDeclDJ::SchrijfWoonland(int k) {
    const int P = Persoon();
    const int i = rt::checked::index(k, 0, 3);
    // An empty slot is a success and not an end mark, so a country in slot 3 is still sent when
    // slot 2 is empty.
    const AnsiString& land = PersoonsTekst(P, 10151 + i);
    if (land.empty()) return true;
    const AnsiString& periode = PersoonsTekst(P, 10159 + i);
    // The period text is completed with the tax year, and both dates are then compared and written
    // in that completed form.
    const AnsiString einde = PeriodeEindeMetJaar(periode, AangeverJaar);
    const AnsiString begin = PeriodeBeginMetJaar(periode, AangeverJaar);
    // An impossible date becomes a message of the date writer. A period that ends before it begins, which
    // typing refuses but a file may hold, is named as such and its dates are left out, never sent reversed; the
    // country is shown without its control bytes, as every finding shows a typed text.
    const bool omgekeerd = IsCijferDatum(begin) && IsCijferDatum(einde) && DatumEerder(einde, begin);
    if (omgekeerd)
        AddMessage(0, XbrlLabel(X::ResidenceForeignCountrySpecification) + " bevat periode " +
                          DatumMetScheiding(begin, '-') + " t/m " + DatumMetScheiding(einde, '-') + " (" +
                          ZonderStuurtekens(land) + "): de tweede datum valt voor de eerste datum");
    // Only the two dates hang on the order test; the tuple and the country go out either way. The
    // end date is written before the start date, as with the other periods in this set.
    return Push(X::ResidenceForeignCountrySpecification, "") &&
           WriteDate(einde, !omgekeerd, X::ResidenceForeignCountrySpecification_CountryResidenceEndDate) &&
           WriteDate(begin, !omgekeerd, X::ResidenceForeignCountrySpecification_CountryResidenceStartDate) &&
           WriteText(land, true, X::ResidenceForeignCountrySpecification_ResidenceForeignCountryCountryCodeISO, false) &&
           Pull(X::ResidenceForeignCountrySpecification);
}

// Sends what identifies the message, the software, the consultant and the person, then residence
// abroad, the partner situation and the heirs' representative. Amounts play no part here; the
// branches depend on form type, answers and filled-in texts.
bool TIDeclDJ::VulOpening(TAangeverVulStaat& S) {
    TAangeverSchrijver w(*this, S.Mislukt);
    const int P = S.P;
    const std::size_t p = static_cast<std::size_t>(P);
    const TKantoorgegevens& k = Kantoorgegevens;
    if (!w.Tekst(X::TaxReturnMessageType, BerichtSoort())) return false;
    if (!w.Tekst(X::SoftwarePackageName, SoftwarePakket)) return false;
    if (!w.Tekst(X::SoftwarePackageVersion, SoftwareCodeVersie)) return false;
    if (!w.Tekst(X::SoftwareSupplierCode, Builder->Instellingen.Leverancierscode)) return false;
    if (!w.Tekst(X::SoftwareVendorAccountNumber, Builder->Instellingen.Leveranciersnummer)) return false;
    if (!w.Push(X::ProfessionalAssociationForTaxServiceProvidersSpecification) ||
        !w.Tekst(X::ProfessionalAssociationForTaxServiceProvidersSpecification_ProfessionalAssociationForTaxServiceProvidersName,
                 XbrlTekstMarker) ||
        !w.Pull(X::ProfessionalAssociationForTaxServiceProvidersSpecification))
        return false;
    // Initials and surname must both hold more than blanks. If one is missing the whole name is
    // left out, prefix included, so no half name is sent; the telephone and registration numbers
    // below do not depend on it.
    if (!rt::trim(k.VerzendVoorletters).empty() && !rt::trim(k.VerzendAchternaam).empty()) {
        if (!w.Tekst(X::TaxConsultantInitials, TrimEnKap(k.VerzendVoorletters, 10)) ||
            !w.Tekst(X::TaxConsultantPrefix, TrimEnKap(k.VerzendTussenvoegsels, 10)) ||
            !w.Tekst(X::TaxConsultantSurname, k.VerzendAchternaam))
            return false;
    }
    // Both outputs come from one call that looks at the office's and the sender's number together,
    // so they must not be worked out separately.
    AnsiString becon1, becon2;
    GeldigeBeconNummers(k.KantoorBecon, k.VerzendBecon, becon1, becon2);
    if (!w.Tekst(X::TaxConsultantTelephoneNumber, Telefoonnummer(k.VerzendTelefoon)) ||
        !w.Tekst(X::TaxConsultantNumber, becon1) || !w.Tekst(X::IntermediaryTaxConsultantNumber, becon2) ||
        !w.Tekst(X::PrefilledTaxReturnIncomeUseWatermark, XbrlTekstMarker))
        return false;
    if (!w.Datum(X::DateOfBirth, PersoonsTekst(P, 10027)) ||
        !w.Tekst(X::Initials, TrimEnKap(PersoonsTekst(P, 10114), 10)) ||
        !w.Tekst(X::Prefix, TrimEnKap(PersoonsTekst(P, 10115), 10)) || !w.Tekst(X::Surname, PersoonsTekst(P, 10021)) ||
        !w.Tekst(X::TelephoneNumber, Telefoonnummer(VerzondenTelefoon(P))))
        return false;

    // Residence abroad and qualification.
    if (IsBuitenlands.at(p)) {
        AnsiString datum;
        if (IsMBiljet.at(p)) {
            // One stored date serves two elements, and the direction of the move picks which. What
            // is sent is the text ControleerDatum puts in datum, not the text as typed.
            const std::uint16_t el = Emigratie ? X::EmigrationDate : X::ImmigrationDate;
            ControleerDatum(PersoonsTekst(P, 10155), el, datum);
            if (!w.Datum(el, datum)) return false;
        }
        for (int i = 0; i < 4; ++i)
            if (!w.Goed() || !SchrijfWoonland(i)) {
                // SchrijfWoonland bypasses the guard, so its failure is entered in the state by
                // hand; without this the later parts would not see it.
                S.Mislukt = true;
                return false;
            }
        // These two answers steer the questions below. Without a yes on 12081 the qualification
        // questions are skipped altogether.
        const bool code12081 = isJAangever(PersoonsCode(P, 12081));
        const bool code12004 = isJAangever(PersoonsCode(P, 12004));
        if (!w.Tekst(X::NationalityCode, PersoonsTekst(P, 10156)) ||
            !w.JN(X::ForeignerPartTaxYearSocialInsuranceContributionsPayableExists, Waarde(682, 0) == 1 ? "n" : "j") ||
            !w.JN(X::ForeignerPartTaxYearTaxpayerExists, PersoonsCode(P, 12081), true))
            return false;
        if (code12081 && !w.JN(X::QualifyingForeignTaxpayerResidentCountry, PersoonsCode(P, 12004))) return false;
        if (code12081 && code12004 && !w.JN(X::QualifyingForeignTaxpayer, JaNee(IsKwalificerend.at(p)))) return false;
        // Asked when the qualification did not succeed, for either reason. With yes on 12081 and
        // 12004 but no qualification, the message holds the 12004 answer, then a no on qualifying,
        // then this answer. With a no on 12004 the middle one is missing.
        if (code12081 && (!code12004 || !IsKwalificerend.at(p)) &&
            !w.JN(X::ResidentCountryQualificationNonDiscrimination, JaNee(isJAangever(PersoonsCode(P, 12077)))))
            return false;
        // One text holds both ends of the period, so an empty text drops both dates together.
        const AnsiString& periode = PersoonsTekst(P, 10014);
        if (!periode.empty() &&
            (!w.Datum(X::TaxCreditsTaxpayerPeriodEndDate, PeriodeEindeMetJaar(periode, AangeverJaar)) ||
             !w.Datum(X::TaxCreditsTaxpayerPeriodStartDate, PeriodeBeginMetJaar(periode, AangeverJaar))))
            return false;
    }

    // Only a C form whose person fails the partner code skips this group. Every other form runs
    // it, and VulPartnersituatie may then still answer with a plain no.
    if (!(IsCBiljet.at(p) && !IsPartnerSituatieCode(P)) && !VulPartnersituatie(S, w)) return false;

    // The heirs' representative, from the filer's particulars.
    if ((Waarde(674, 0) == 5 || Waarde(2, 0) != 0) && !PersoonsTekst(0, 10121).empty() &&
        !PersoonsTekst(0, 10123).empty()) {
        // From here the texts come from slot 0 and not from P, so the partner's message names the
        // same representative.
        constexpr std::uint16_t t = X::TaxpayerHeirsRepresentativePresentation;
        // The same letters as in VerzondenTelefoon select other fields here. An unknown choice
        // leaves the number empty, and the element is then skipped below.
        const AnsiString& keuze = PersoonsCode(0, 12108);
        const AnsiString telefoon = keuze == "t"   ? PersoonsTekst(0, 10126)
                                    : keuze == "w" ? PersoonsTekst(0, 10127)
                                    : keuze == "m" ? PersoonsTekst(0, 10128)
                                                   : AnsiString();
        if (!w.Push(t) ||
            !w.Tekst(X::TaxpayerHeirsRepresentativePresentation_TaxpayerHeirsRepresentativeInitials,
                     TrimEnKap(PersoonsTekst(0, 10121), 10)) ||
            !w.Tekst(X::TaxpayerHeirsRepresentativePresentation_TaxpayerHeirsRepresentativePrefix,
                     TrimEnKap(PersoonsTekst(0, 10122), 10)) ||
            !w.Tekst(X::TaxpayerHeirsRepresentativePresentation_TaxpayerHeirsRepresentativeSurname,
                     PersoonsTekst(0, 10123)))
            return false;
        if (!telefoon.empty() &&
            !w.Tekst(X::TaxpayerHeirsRepresentativePresentation_TaxpayerHeirsRepresentativeTelephoneNumber,
                     Telefoonnummer(telefoon)))
            return false;
        // Fills the shared address record just before it is read; another address worked out
        // between these two statements would end up in this tuple.
        VulXbrlAdres(PersoonsTekst(0, 10131), PersoonsTekst(0, 10132), PersoonsTekst(0, 10133),
                     PersoonsTekst(0, 10134), PersoonsTekst(0, 10135), PersoonsTekst(0, 10139));
        if (!schrijfAdresAangever(w, ErfgenamenAdresAangever) || !w.Pull(t)) return false;
    }

    return w.Datum(X::YoungestChildDateOfBirth, PersoonsTekst(P, 10038));
}

// Answers the marriage questions as a chain that stops at the first answer that settles the
// matter, so a question is sent only when the previous answer leaves it open. Situations outside 1
// to 3 write nothing and succeed.
bool TIDeclDJ::SchrijfHuwelijk(TAangeverSchrijver& w) {
    switch (Partnersituatie) {
    case 1: return w.JN(X::MarriedEntireTaxYear, "j");
    case 2:
        return w.JN(X::MarriedEntireTaxYear, "n") && w.JN(X::MarriedPartOfTaxYear, "j") &&
               w.JN(X::MarriedPartOfTaxYearEntireYearIdenticalAddress, JaNee(Woonadrescode == "a"));
    // For the unmarried, conditions not met end the chain at once. With the conditions met and
    // address code "b" the answers run: conditions yes, whole year no, part of the year yes. With
    // code "a" the chain ends at the yes for the whole year.
    case 3: {
        if (!w.JN(X::MarriedEntireTaxYear, "n") || !w.JN(X::MarriedPartOfTaxYear, "n")) return false;
        const AnsiString voorwaarden = JaNee(Voorwaardencode == "j");
        if (!w.JN(X::UnmarriedConstraintSatisfactionPartnerTaxPurposes, voorwaarden)) return false;
        if (voorwaarden != "j") return true;
        const AnsiString heelJaar = JaNee(Woonadrescode == "a");
        if (!w.JN(X::UnmarriedConstraintEntireYearIdenticalAddress, heelJaar)) return false;
        if (heelJaar == "j") return true;
        return w.JN(X::UnmarriedConstraintPartOfYearIdenticalAddress,
                    JaNee(Woonadrescode == "b" || Woonadrescode == "c"));
    }
    default: return true;
    }
}

// Sends the partner questions in three layers: whether there is a partner at all, how the pair is
// situated at home or abroad, and then the periods and the request for the whole year. A foreign
// person with no matching period flag gets only part of them.
bool TIDeclDJ::VulPartnersituatie(TAangeverVulStaat& S, TAangeverSchrijver& w) {
    const int P = S.P;
    const int O = AnderePersoon(P);
    const std::size_t p = static_cast<std::size_t>(P);
    const std::size_t o = static_cast<std::size_t>(O);
    // A no here is a complete answer, so the method returns the result of that write and skips all
    // that follows. The second test concerns the other person's form and applies only when this
    // person is not foreign.
    if (Partnersituatie == 4 || (!IsBuitenlands.at(p) && IsCBiljet.at(o) && !IsPartnerSituatieCode(O)))
        return w.JN(X::LivingTogetherSpousesExists, "n");
    if (!w.JN(X::LivingTogetherSpousesExists, "j")) return false;
    const AnsiString& periode16 = PersoonsTekst(0, 10016);
    // Remembers that one of the two full branches ran. It stays false for a foreign person without
    // the period flag, and the cohabitation block further down is then passed over.
    bool merk = false;
    if (IsBuitenlands.at(p) && BuitenlandsePeriodeVlag(P)) {
        if (!w.JN(X::BothQualifiedForeignTaxpayerOrQualificationNonDiscrimination, "j")) return false;
        // The particulars' partner answer is the message's partner marker: the person has a fiscal partner.
        if (XbrlHeeftPartner(P)) {
            if (!SchrijfHuwelijk(w)) return false;
            // The married period is sent only with a period text, for a part-year period and in
            // situation 2; the whole-year cases have no dates to give.
            if (!periode16.empty() && Partnerperiode == 1 && Partnersituatie == 2) {
                AnsiString begin;
                ControleerDatum(PeriodeBeginMetJaar(periode16, AangeverJaar), X::MarriedForeignerPeriodPartOfYearStart,
                                begin);
                if (!w.Datum(X::MarriedForeignerPeriodPartOfYearStart, begin) ||
                    !w.Datum(X::MarriedForeignerPeriodPartOfYearEnd, PeriodeEindeMetJaar(periode16, AangeverJaar)))
                    return false;
            }
        }
        // Set even when XbrlHeeftPartner said no: the marriage answers are then missing, but the
        // cohabitation period may still be sent.
        merk = true;
    } else if (IsBuitenlands.at(p)) {
        if (!w.JN(X::BothQualifiedForeignTaxpayerOrQualificationNonDiscrimination, "n")) return false;
    } else {
        if (!SchrijfHuwelijk(w)) return false;
        merk = true;
    }
    // Extra questions for the year of migration. A pair that qualifies together is left out, and
    // without a partner period only situation 3 gets in.
    if (IsMBiljet.at(p) && (Partnerperiode != 0 || Partnersituatie == 3) && !IsKwalificerendPaar()) {
        if (!BuitenlandsePeriodeVlag(P)) {
            const bool getrouwd = isJAangever(PersoonsCode(P, 12001));
            if (!w.JN(X::MigrationYearMarriedPeriod, JaNee(getrouwd))) return false;
            // Again a chain: married during the period ends it, and only unmarried persons who
            // meet the conditions are asked about the shared address.
            if (!getrouwd) {
                const bool voorwaarden = Voorwaardencode == "j";
                if (!w.JN(X::MigrationYearConstraintSatisfactionPartnerTaxPurposesPeriod, JaNee(voorwaarden)))
                    return false;
                if (voorwaarden &&
                    !w.JN(X::MigrationYearSameAddressPeriod, JaNee(isJAangever(PersoonsCode(P, 12002)))))
                    return false;
            }
        }
        if (isJAangever(PersoonsCode(P, 12003)) &&
            !w.JN(X::DomesticTaxationObligationSameEqualPeriod, JaNee(ZelfdeNLDPeriode)))
            return false;
    }
    // The start date passes through ControleerDatum while the end date is written straight from
    // the period text. The request below does not need the period text and is sent without it too.
    if (Partnerperiode == 1 && merk) {
        if (!periode16.empty()) {
            AnsiString begin;
            ControleerDatum(PeriodeBeginMetJaar(periode16, AangeverJaar), X::CohabitationPeriodTaxYearStart, begin);
            if (!w.Datum(X::CohabitationPeriodTaxYearStart, begin) ||
                !w.Datum(X::CohabitationPeriodTaxYearEnd, PeriodeEindeMetJaar(periode16, AangeverJaar)))
                return false;
        }
        // Yes when either the partnership status is 3 or the scheme test holds, so neither of them
        // alone decides a no.
        if (!w.JN(X::RequestEntireYearPartnerTaxPurposes,
                  JaNee(FiscaalPartnerschapStatus() == 3 || IsPartnerVoorRegeling(P))))
            return false;
    }
    // Last step, for the two married situations only. When its conditions fail the method still
    // ends in success, because a missing divorce date is no error.
    if ((Partnersituatie == 1 || Partnersituatie == 2) && AlgemeneCode(11030) == "j" &&
        !PersoonsTekst(0, 10138).empty())
        return w.Datum(X::ApplicationDivorceDate, PersoonsTekst(0, 10138));
    return true;
}

// The common cycle for one heading: collect the person's rows of one kind, number duplicates if
// asked, write them under Tuple. Periode is a parameter here, unlike in RijenVan, because some
// headings need a fixed value in place of the person's own.
bool TIDeclDJ::Rijen(TAangeverVulStaat& S, TAangeverSchrijver& w, std::string_view Rubriek, int Soort, int Periode,
                     std::uint16_t Tuple, bool Genummerd, int Tekstkeuze, std::int32_t* Aantal) {
    // Tested before collecting, so that after a failure the shared table is not filled again for
    // nothing.
    if (!w.Goed()) return false;
    const std::int32_t n = VerzamelSpecificaties(S.P, Tekstkeuze, Soort, Periode, false, false, 0, 99, Rubriek);
    if (Genummerd) NummerDubbeleSpecificaties();
    // Stored before any row is written, so the caller gets the number collected even when a row
    // then fails.
    if (Aantal) *Aantal = n;
    for (int i = 1; i <= n; ++i)
        if (!w.Rij(i, Tuple)) return false;
    return true;
}

// Sends box 1 from totals down to rows, group by group in message order. Groups with a question
// flag are skipped whole when the flag is off; the others rely on zero amounts and empty
// collections to stay silent.
bool TIDeclDJ::VulBox1(TAangeverVulStaat& S) {
    TAangeverSchrijver w(*this, S.Mislukt);
    const int P = S.P;
    const std::size_t p = static_cast<std::size_t>(P);
    // Taken once at the start; the own-home part, which may change the value in the state, runs
    // after this method.
    const int pt = S.Periodeteken;

    // 1. Income totals. The threshold income is the one the person's thresholds were worked against (a
    // migrant's over his Dutch period, a foreign taxpayer's in world income), which the return form, the
    // report and the partner's message give.
    if (!w.Bedrag(X::IncomeThresholdTaxpayer, Drempelinkomen(P))) return false;
    // Pairs of element and item number. The order of the pairs is the order of sending, which is
    // why the item numbers jump about.
    static constexpr TElementItem totalen[] = {
        {X::OverallIncome, 444},
        {X::SettledPersonAttachedDeductionTotalAmount, 447},
        {X::NotSettledPersonAttachedDeductionTotalAmount, 437},
        {X::ExemptedWagesInternationalOrganisationTotal, 448},
        {X::PersonAttachedDeduction, 424},
        {X::IncomeBeforePersonAttachedDeductionBox1, 449},
        {X::IncomeBeforePersonAttachedDeductionBox3, 280},
        {X::IncomeBeforePersonAttachedDeductionBox2, 193},
        {X::SettledAmountPersonAttachedDeductionBox1, 425},
        {X::SettledAmountPersonAttachedDeductionBox3, 441},
        {X::SettledAmountPersonAttachedDeductionBox2, 438},
        {X::IncomeAfterPersonAttachedDeductionBox1, 427},
        {X::IncomeAfterPersonAttachedDeductionBox3, 443},
        {X::IncomeAfterPersonAttachedDeductionBox2, 435},
    };
    if (!w.Bedragen(totalen, &TIDeclDJ::item)) return false;

    // 2. Wages and benefits.
    if (!Rijen(S, w, "0110.00", 23, pt, X::PresentWorkSpecification) ||
        !w.Bedrag(X::EmployedPersonsTaxCreditTotalAmount, item(47)) ||
        !w.Bedrag(X::IncomeEmploymentWithoutWageTax, item(43)) ||
        !Rijen(S, w, "0111.00", 12, pt, X::PreviousWorkSpecification) ||
        !Rijen(S, w, "0111.10", 12, pt, X::RedemptionAnnuitiesCoveredByWagetaxSpecification, false, 0,
               &S.Herzieningsrijen))
        return false;
    // A C form leaves out both kinds of exempted wages. The period value is a fixed 4 here, where
    // the neighbouring headings pass the person's own.
    if (!IsCBiljet.at(p) &&
        (!Rijen(S, w, "0111.50", 3, 4, X::ExemptedWagesInternationalOrganisationPresentWorkSpecification) ||
         !Rijen(S, w, "0111.60", 3, 4, X::ExemptedWagesInternationalOrganisationPreviousWorkSpecification)))
        return false;
    if (!Rijen(S, w, "0115.00", 3, pt, X::IncomePresentWorkAbroadWithoutDutchWageTaxSpecification) ||
        !Rijen(S, w, "0116.00", 3, pt, X::IncomePreviousWorkAbroadWithoutDutchWageTaxSpecification))
        return false;

    // 3. Travel.
    if (Vraagvlag(S, 19)) {
        if (!w.Bedrag(X::TravelAllowanceReceivedTotalAmount, item(59)) ||
            !w.Bedrag(X::CommutingExpensesAccordingToTableTotalAmount, item(58)))
            return false;
        // Collected by hand and not through Rijen, since the amounts must be checked between
        // collecting and writing.
        const std::int32_t n = VerzamelSpecificaties(P, 0, 2, pt, false, false, 0, 99, "0240.00");
        // When negative amounts are reported the rows are left out, but the method goes on: the
        // report does not set the failure flag.
        if (!MeldNegatieveBedragen(2, X::TravelAllowanceReceivedSpecification, ""))
            for (int i = 1; i <= n; ++i)
                if (!w.Rij(i, X::TravelAllowanceReceivedSpecification)) return false;
        if (!Rijen(S, w, "0220.00", 111, pt, X::CommutingExpensesTaxDeductionSpecification)) return false;
    }

    // 4. Results from other work.
    if (!w.Bedrag(X::ActivitiesWorkResultsGrossTotalAmount, item(64)) ||
        !w.Bedrag(X::ActivitiesWorkCostsTotalAmount, item(65), item(64) != 0) ||
        !w.Bedrag(X::WageTaxArtistsAndSportsProfessionals, item(63)) ||
        !Rijen(S, w, "0310.00", 3, pt, X::ActivitiesWorkResultsSpecification, true) ||
        !Rijen(S, w, "0311.00", 112, pt, X::ActivitiesWorkResultsSpecification, true) ||
        !Rijen(S, w, "0310.00", 2, pt, X::ActivitiesWorkCostsSpecification, true) ||
        !w.Bedrag(X::FictitiousActivitiesResultGrossTotalAmount, item(66)) ||
        !w.Bedrag(X::FictitiousActivitiesCostsTotalAmount, item(67), item(66) != 0) ||
        !w.Bedrag(X::FictitiousActivitiesExemptionAmount, item(60)) ||
        !Rijen(S, w, "0320.00", 3, pt, X::FictitiousActivitiesResultsSpecification, true) ||
        !Rijen(S, w, "0320.00", 2, pt, X::FictitiousActivitiesCostsSpecification, true))
        return false;

    // 5. Assets of other work.
    if (Vraagvlag(S, 22)) {
        if (!IsMBiljet.at(p) && !w.JN(X::CeasingActivitiesPartlyTransferring, JaOfLeeg(Waarde(77, 0) != 0))) return false;
        // The same element is sent twice, with item 74 by the ordinary route and item 71 by the
        // other one. They are two figures and neither replaces the other.
        if (!w.Bedrag(X::ImmovablePropertyInConnectionWithResultsFromActivitiesTotal, item(74)) ||
            !w.BedragVJ(X::ImmovablePropertyInConnectionWithResultsFromActivitiesTotal, item(71)))
            return false;
        std::int32_t n = VerzamelSpecificatiesOmschreven(P, 0, 23, 0, 0, 99, "0330.00");
        for (int i = 1; i <= n; ++i)
            if (!w.Rij(i, X::ImmovablePropertyInConnectionWithResultFromActivitiesSpecification)) return false;
        // The kind of rows follows the two totals. With item 72 at 3000 and item 75 at 1000 the
        // choice is 2: only item 72 is sent and only rows of kind 2 are collected.
        int s = KolomKeuze(Waarde(72, 0), Waarde(75, 0));
        if (s >= 1) {
            // The limit returns as a condition for each amount, since s = 2 or s = 3 means that
            // one of the two is below it. More than 2499 equals KolomKeuze's 2500 for whole
            // amounts, so both places must change together.
            if (!w.BedragVJ(X::AssetsOtherInConnectionWithResultFromActivitiesTotal, item(72), false, item(72) > 2499) ||
                !w.Bedrag(X::AssetsOtherInConnectionWithResultFromActivitiesTotal, item(75), false, item(75) > 2499))
                return false;
            n = VerzamelSpecificatiesOmschreven(P, 0, s, 0, 0, 99, "0340.00");
            for (int i = 1; i <= n; ++i)
                if (!w.Rij(i, X::AssetsOtherInConnectionWithResultFromOtherActivitiesSpecification)) return false;
        }
        // Debts follow the same rule with items 73 and 76, apart from the assets: debts above the
        // limit are sent even when the assets stay below it.
        s = KolomKeuze(Waarde(73, 0), Waarde(76, 0));
        if (s >= 1 &&
            (!w.BedragVJ(X::DebtsInConnectionWithResultsFromActivitiesTotal, item(73), false, item(73) > 2499) ||
             !w.Bedrag(X::DebtsInConnectionWithResultsFromActivitiesTotal, item(76), false, item(76) > 2499) ||
             !Rijen(S, w, "0350.00", s, pt, X::DebtsInConnectionWithResultFromActivitiesSpecification)))
            return false;
    }

    // 6. Alimony and periodic payments.
    if (!w.Bedrag(X::AlimonyReceivedTotalAmount, item(111)) ||
        !w.Bedrag(X::PeriodicPaymentsAlimonyProvisionsTotal, item(88)) ||
        !w.Bedrag(X::PeriodicPaymentsLivingEnjoymentAlimentationTotal, item(209)) ||
        !w.Bedrag(X::PeriodicPaymentsMortgageAlimentationTotal, item(210)) ||
        !w.Bedrag(X::AlimonyDeductibleCostsTotal, item(89)) ||
        !Rijen(S, w, "0410.00", 3, pt, X::AlimonyReceivedSpecification, true) ||
        !Rijen(S, w, "0410.10", 3, pt, X::PeriodicPaymentsLivingEnjoymentAlimentationSpecification, true) ||
        !Rijen(S, w, "0410.20", 3, pt, X::PeriodicPaymentsMortgageAlimentationSpecification, true) ||
        !Rijen(S, w, "0410.30", 3, pt, X::AlimonyDeductibleCostsSpecification, true) ||
        !w.Bedrag(X::OwnHousePeriodicContributionsTotalAmount, item(83)) ||
        !w.Bedrag(X::PeriodicPaymentsOtherTotalAmount, item(80)) ||
        !w.Bedrag(X::PeriodicPaymentsDeductibleCostsTotal, item(84)) ||
        !Rijen(S, w, "0420.00", 3, pt, X::OwnHousePeriodicContributionsSpecification) ||
        !Rijen(S, w, "0430.00", 113, pt, X::PeriodicPaymentsOtherSpecification, true) ||
        !Rijen(S, w, "0440.00", 3, pt, X::PeriodicPaymentsOtherSpecification, true) ||
        !Rijen(S, w, "0420.00", 2, pt, X::PeriodicPaymentsDeductibleCostsSpecification) ||
        !Rijen(S, w, "0430.00", 113, pt, X::PeriodicPaymentsDeductibleCostsSpecification, true) ||
        !Rijen(S, w, "0440.00", 2, pt, X::PeriodicPaymentsDeductibleCostsSpecification))
        return false;

    // 7. Annuity premiums.
    if (Vraagvlag(S, 29)) {
        // Item 128 goes before the sum; only when it is zero do items 118 and 119 together give
        // the amount paid. With 0, 1200 and 300 the total sent is 1500.
        const long double betaald = Waarde(128, 0) != 0 ? item(128) : item(118) + item(119);
        if (!w.Bedrag(X::PremiumsAnnuitiesPaidTotal, betaald) ||
            !Rijen(S, w, "0610.20", 3, pt, X::PremiumsAnnuitiesSpecification, false, 2) ||
            !w.Bedrag(X::PremiumsAnnuitiesUponUseOfAnnualMarginTotal, item(118)) ||
            !w.Bedrag(X::PremiumsAnnuitiesUponUseOfReserveMarginTotal, item(119)) ||
            !w.Bedrag(X::PremiumsAnnuityTransferredOldAgeReserveContinuationBusinessTotal, item(99)) ||
            !w.Bedrag(X::PremiumsAnnuityTransferredOldAgeReserveDiscontinuationBusinessTotal, item(98)) ||
            !w.Bedrag(X::PremiumsAnnuityDiscontinuationProfitWithoutOldAgeReserveTotal, item(100)) ||
            !w.Bedrag(X::PremiumsPrivateInsurancePoliciesTotal, item(122)) ||
            !w.Bedrag(X::PremiumsAnnuitiesForDisabledChildrenTotal, item(121)) ||
            !w.Bedrag(X::PremiumsConsideredNextYearAmount, item(117)) ||
            !Rijen(S, w, "0611.00", 3, pt, X::PremiumsAnnuitiesDisabledChildrenSpecification) ||
            !Rijen(S, w, "0610.40", 3, pt, X::PremiumsSettlementOldAgeReserveDiscontinuationProfitSpecification) ||
            !Rijen(S, w, "0620.00", 3, pt, X::PremiumsPrivateInsurancePoliciesSpecification, false, 2))
            return false;
        // The workings behind the margins are sent only if a margin was used, and not at all when
        // code 12036 is "x".
        if (PersoonsCode(P, 12036) != "x" && Waarde(118, 0) + Waarde(119, 0) != 0) {
            if (!w.Bedrag(X::PremiumBase, PersoonsItem(6373)) || !w.Bedrag(X::YearSpace, PersoonsItem(6386)) ||
                !w.Bedrag(X::PensionGrowth, PersoonsItem(6378)) ||
                !w.Bedrag(X::ReservationSpaceBuilded, PersoonsItem(6372)))
                return false;
            // The eight yearly records run oldest first: the youngest year is the eighth.
            static constexpr std::uint16_t ruimte[] = {
                X::UnusedYearSpaceReportedPeriodYearMinusOne,   X::UnusedYearSpaceReportedPeriodYearMinusTwo,
                X::UnusedYearSpaceReportedPeriodYearMinusThree, X::UnusedYearSpaceReportedPeriodYearMinusFour,
                X::UnusedYearSpaceReportedPeriodYearMinusFive,  X::UnusedYearSpaceReportedPeriodYearMinusSix,
                X::UnusedYearSpaceReportedPeriodYearMinusSeven};
            // The elements run backwards in time and the records forwards, hence 7 - i: the year
            // minus one takes record 7 and the year minus seven takes record 1. Record 8 is not
            // sent in this loop.
            for (int i = 0; i < 7; ++i)
                if (!w.Bedrag(ruimte[i], LeesJaarruimte(P, 7 - i).RestNaGebruik)) return false;
        }
    }

    // 8. Redemptions.
    if (Vraagvlag(S, 30) &&
        (!w.Bedrag(X::RedemptionsAnnuitiesAndNegativeExpendituresIncomeProvision, item(129)) ||
         !w.Bedrag(X::RefundPremiumsAnnuitiesAndDisability, item(127)) ||
         !Rijen(S, w, "0642.00", 2, pt, X::RedemptionsAnnuitiesNotCoveredByWageTaxSpecification) ||
         !Rijen(S, w, "0640.00", 2, pt, X::RefundPremiumsAnnuitiesAndDisabilitySpecification)))
        return false;

    // 9. Annuity balance.
    if (Vraagvlag(S, 41)) {
        // The three balance figures come from column totals and not from item, so the lookup is
        // wrapped to give them the same amount type.
        const auto kolom = [this](int n) { return static_cast<long double>(TotaalItemKolom(n)); };
        // Force is set on all four amounts, so once the flag is on the balance is stated in full,
        // zeros included.
        if (!w.Bedrag(X::AnnuityBalanceCommercialValue, kolom(1291), true) ||
            !w.Bedrag(X::AnnuityBalancePurchasePricePremiumsPaid, kolom(1292), true) ||
            !w.Bedrag(X::AnnuityBalanceUntaxedTermsPaidTotal, kolom(1293), true) ||
            !w.Bedrag(X::AnnuityBalanceStatementObligation, item(104), true) ||
            // The request the box-1 tax took: the filer's answer, for both persons.
            !w.JN(X::AnnuityBalanceStatementObligationSpecialRateRequest, JaNee(ToptariefVlag[Pers(Persoon())])))
            return false;
    }

    // 10. Negative personal deductions and refunds.
    if (Vraagvlag(S, 28) &&
        (!w.Bedrag(X::PersonDependentDeductionNegativeTotal, item(101)) ||
         !w.Bedrag(X::ListedBuildingReimbursedExpensesTotal, item(316)) ||
         !w.Bedrag(X::ExtraordinaryExpenditureHealthCareRefundTotal, item(319)) ||
         !w.Bedrag(X::StudyTrainingRefundExpenditureTotal, item(317)) ||
         !w.Bedrag(X::WaiverVentureCapitalLoansRefundTotal, item(315)) ||
         !w.Bedrag(X::MaintenanceObligationsRefundTotal, item(314)) || !w.Bedrag(X::RefundGiftsTotal, item(318)) ||
         !Rijen(S, w, "0551.00", 2, pt, X::WaiverVentureCapitalLoansRefundSpecification) ||
         !Rijen(S, w, "0550.00", 2, pt, X::MaintenanceObligationsRefundSpecification) ||
         !Rijen(S, w, "0554.00", 2, pt, X::StudyTrainingRefundExpenditureSpecification) ||
         !Rijen(S, w, "0552.00", 2, pt, X::ListedBuildingReimbursedExpensesSpecification) ||
         !Rijen(S, w, "0553.00", 2, pt, X::ExtraordinaryExpenditureHealthCareRefundSpecification) ||
         !Rijen(S, w, "0555.00", 2, pt, X::RefundGiftsSpecification)))
        return false;

    // 11. Capital benefits of life insurances.
    if (Waarde(103, 0) != 0 || Waarde(105, 0) != 0) {
        // Either amount opens the group, and both elements are then offered for writing.
        if (!w.Bedrag(X::CapitalBenefitsWideRevaluation, item(103)) ||
            !w.Bedrag(X::CapitalInsuranceWideRevaluationUsedExemption, item(105)))
            return false;
        // The halves are a matter between two persons, so they need variant 1 or a shared Dutch
        // period. The first element takes this person's answer and the second the other's, so in
        // the partner's message the two change places.
        if ((BerekeningsVariant.at(p) == 1 || BeideNLDPeriode(P)) &&
            (!w.Tekst(X::CapitalBenefitsWideRevaluationHalfAscribedFiscalPartner, PersoonsCode(P, 12120)) ||
             !w.Tekst(X::CapitalBenefitsWideRevaluationHalfAscribedToYourself, PersoonsCode(AnderePersoon(P), 12120))))
            return false;
        if (!Rijen(S, w, "0510.00", 3, pt, X::CapitalBenefitsWideRevaluationBenefitSpecification)) return false;
    }
    return true;
}

// Like Rijen, but for an entity the caller names, which may be the pair. It reads the period sign
// from the state at the moment of the call and so follows the value the own-home part has set.
bool TIDeclDJ::RijenVan(TAangeverVulStaat& S, TAangeverSchrijver& w, int Entiteit, std::string_view Rubriek,
                        int Soort, std::uint16_t Tuple, bool Genummerd, int Tekstkeuze) {
    if (!w.Goed()) return false;
    const std::int32_t n =
        VerzamelSpecificaties(Entiteit, Tekstkeuze, Soort, S.Periodeteken, false, false, 0, 99, Rubriek);
    if (Genummerd) NummerDubbeleSpecificaties();
    for (int i = 1; i <= n; ++i)
        if (!w.Rij(i, Tuple)) return false;
    return true;
}

// Collects a heading in which each person's rows have their own kind: SoortP for the person of
// this message, SoortO for the other. Only the pair with a joint item 2 takes both; otherwise
// SoortP alone is used for the entity.
bool TIDeclDJ::RijenBeiden(TAangeverVulStaat& S, TAangeverSchrijver& w, std::string_view Rubriek, int SoortP,
                           int SoortO, std::uint16_t Tuple) {
    if (!w.Goed()) return false;
    std::int32_t n = 0;
    if (S.E == 2 && HeeftItem2()) {
        // Both persons' cards in one numbered table: the filer's kind first, the other's kept after it.
        WisSpecificaties();
        n = VerzamelSpecificaties(S.P, 2, SoortP, S.Periodeteken, false, true, 0, 99, Rubriek);
        // The second count is added to the first, so with 2 and 3 rows the loop below runs over
        // 1..5. Both calls pass true where the single collection passes false, which is why the
        // table has to be emptied beforehand.
        n += VerzamelSpecificaties(AnderePersoon(S.P), 2, SoortO, S.Periodeteken, false, true, 0, 99, Rubriek);
    } else {
        n = VerzamelSpecificaties(S.E, 2, SoortP, S.Periodeteken, false, false, 0, 99, Rubriek);
    }
    // Numbering waits until both persons' rows are in, so that equal descriptions of the two are
    // seen together.
    NummerDubbeleSpecificaties();
    for (int i = 1; i <= n; ++i)
        if (!w.Rij(i, Tuple)) return false;
    return true;
}

// Sends own home, house sale and purchase, preserved income and box 2, and ends with box 3. Most
// home and box-2 figures are joint ones from samen, beside which item gives the share of this
// person.
bool TIDeclDJ::VulWoningBox2Box3(TAangeverVulStaat& S) {
    if (S.Mislukt) return false;
    TAangeverSchrijver w(*this, S.Mislukt);
    const int P = S.P;
    const int O = AnderePersoon(P);
    const std::size_t p = static_cast<std::size_t>(P);

    // 1. Own home.
    if (Vraagvlag(S, 24)) {
        // Replaces the value set at the start by one for the entity. It happens only with the
        // own-home flag on, and the change lasts: the box-2 rows further down are collected with
        // it as well.
        S.Periodeteken = MaandenBinnenland(S.E);
        // The rental value and the three amounts for the filing party are forced, so a zero share
        // is stated; the other amounts take the default.
        if (!w.Bedrag(X::OwnHousePrincipalResidenceRentalValueTotal, samen(131), true) ||
            !w.Bedrag(X::OwnHouseTemporaryLetIncomeTotal, samen(133)) ||
            !w.Bedrag(X::OwnHouseTaxableBenefitCapitalInsuranceSavingsAccountParticipatingInterestAccount, samen(132)) ||
            !w.Bedrag(X::OwnHouseInterestLoan, samen(833)) || !w.Bedrag(X::OwnHouseCostLoan, samen(151)) ||
            !w.Bedrag(X::OwnHouseGroundLeaseBuildingPeriodicPayments, samen(137)) ||
            !w.Bedrag(X::OwnHouseDisposedRestDebtInterest, samen(136)) ||
            !w.Bedrag(X::OwnHouseDebtInterestLoanRefundRemainder, samen(884)) ||
            !w.Bedrag(X::OwnHouseIncomeSharePartyFilingTaxReturn, item(139), true) ||
            !w.Bedrag(X::OwnHouseBenefitsPartyFilingTaxReturnPart, item(134), true) ||
            !w.Bedrag(X::OwnHouseDeductibleCostsPartyFilingTaxReturnPart, item(138), true))
            return false;
        // Starts from the joint exemption. If either person ascribed half to the other, and the
        // pair test holds, it becomes this person's own item 142, so that the two messages do not
        // both carry the full amount.
        long double vrijstelling = samen(142);
        if ((BerekeningsVariant.at(p) == 1 || BeideNLDPeriode(P)) &&
            (isJAangever(PersoonsCode(P, 12119)) || isJAangever(PersoonsCode(O, 12119)))) {
            if (!w.Tekst(X::OwnHouseCapitalBenefitsHalfAscribedFiscalPartner, PersoonsCode(P, 12119)) ||
                !w.Tekst(X::OwnHouseCapitalBenefitsHalfAscribedToYourself, PersoonsCode(O, 12119)))
                return false;
            vrijstelling = item(142);
        }
        if (!w.Bedrag(X::OwnHouseExemptionAmountCapitalInsuranceSavingsAccountParticipatingInterestAccount,
                      vrijstelling))
            return false;
        // Item 148 only opens this pair; the figures sent are both item 330, once joint and once
        // for this person.
        if (WaardeGezamenlijk(148) != 0 &&
            (!w.Bedrag(X::OwnHouseDeductibleNonOrMinorAcquisitionDebtTotal, samen(330)) ||
             !w.Bedrag(X::OwnHouseDeductibleNonOrMinorAcquisitionDebtPartyFilingTaxReturnPartAmount, item(330))))
            return false;
        // The filer's own figures when only the variant-0 item 2 is set, else the joint ones.
        const bool eigen = T(0, P, 2) != 0;
        // Debt and remaining debt follow the same choice, so the two figures describe the same
        // person or the same pair.
        const std::int32_t schuld = eigen ? T(0, P, 836) : WaardeGezamenlijk(836);
        const std::int32_t rest = eigen ? T(0, P, 144) : WaardeGezamenlijk(144);
        if (!w.Bedrag(X::OwnHouseAcquisitionDebtTotal, NietNegatief(schuld)) ||
            !w.Bedrag(X::OwnHouseDisposedRestDebt, NietNegatief(rest)))
            return false;
        if (!RijenVan(S, w, S.E, "1110.00", 114, X::OwnHousePrincipalResidenceObjectSpecification, true) ||
            !RijenVan(S, w, S.E, "1130.00", 3, X::OwnHouseTemporaryLetSpecification, true) ||
            !RijenBeiden(S, w, "1150.00", 134, 23, X::OwnHouseDebtSpecification))
            return false;
        // The loans sent are those with amounts and no hint; in variant 1 the other person's follow.
        for (const int wie : {P, O}) {
            // This person comes first and the other only in variant 1; the loop ends there in
            // other variants, so a message does not carry loans of someone outside the
            // calculation.
            if (wie == O && BerekeningsVariant.at(p) != 1) break;
            // The loan number k is 1-based, as SchrijfLening takes it, while the list counts from
            // 0; hence k - 1 below.
            for (int k = 1; k <= LeningenPerPersoon; ++k) {
                TLeningRegel r{Leningenlijst[static_cast<std::size_t>(wie)].at(static_cast<std::size_t>(k - 1))};
                if (r.Verzendstatus() == 1 && !SchrijfLening(k, wie)) {
                    // SchrijfLening is called on the tuple set and not through the guard, so its
                    // failure has to be put in the state here.
                    S.Mislukt = true;
                    return false;
                }
            }
        }
        if (!RijenVan(S, w, S.E, "1160.00", 2, X::OwnHouseGroundLeaseBuildingPeriodicPaymentsSpecification, true) ||
            !RijenBeiden(S, w, "1162.00", 13, 3, X::OwnHouseDisposedRestDebtSpecification))
            return false;
    }

    // 2. House sold and bought.
    if (Vraagvlag(S, 23)) {
        // The pair's figures are used unless joint item 173 is 1; then, or for a single entity,
        // the person's own are taken. Item 174 and all amounts below go by this one choice.
        const int e = S.E == 2 && WaardeGezamenlijk(173) != 1 ? 2 : P;
        const auto van = [this, e](int n) { return static_cast<long double>(WaardeEntiteit(e, n)); };
        const std::int32_t jaar = WaardeEntiteit(e, 174);
        // The sale figures are sent when item 174 is empty or 2020. With 2019 they are left out,
        // while the purchase price and renovation costs below still go.
        if ((jaar == 0 || jaar == 2020) && (!w.Bedrag(X::OwnHouseDebtSoldOwnHouse, van(158)) ||
                                            !w.Bedrag(X::OwnHouseSellingPriceWithoutCosts, van(153))))
            return false;
        if (!w.Bedrag(X::OwnHousePurchasePriceIncludingCosts, van(154)) ||
            !w.Bedrag(X::OwnHouseRenovationMaintenanceCosts, van(163)))
            return false;
    }

    // 3. Preserved box-2 income.
    if (IsCBiljet.at(p) && !w.Bedrag(X::PreservedIncomeFromSubstantialInterestTotal, TotaalItem(1173))) return false;
    // Writes the same element as the line above from another total. The test against the C form
    // keeps a person from getting it twice.
    if (!IsCBiljet.at(p) && IsMBiljet.at(p) &&
        !w.Bedrag(X::PreservedIncomeFromSubstantialInterestTotal, TotaalItem(1154)))
        return false;

    // 4. Box 2.
    if (Vraagvlag(S, 31)) {
        // The transfer price is forced when there is an acquisition price, so shares with a price
        // of 4000 that were transferred for 0 show that zero. The person's own benefit is forced
        // without any condition.
        if (!w.Bedrag(X::SubstantialInterestRegularBenefitsGrossTotal, samen(187)) ||
            !w.Bedrag(X::SubstantialInterestRegularBenefitsDeductibleCostsTotal, samen(188)) ||
            !w.Bedrag(X::SubstantialInterestAcquisitionPrice, samen(191)) ||
            !w.Bedrag(X::SubstantialInterestTransferPriceTotal, samen(190), WaardeGezamenlijk(191) != 0) ||
            !w.Bedrag(X::SubstantialInterestBenefitsSharePartyFilingTaxReturn, item(193), true) ||
            !w.JN(X::InheritanceDonationSubstantialInterestNoAbalienationRequest, JaOfLeeg(Waarde(292, 0) != 0)))
            return false;
        // A follow-up question: it is put only when item 292 is set, the same item that answers
        // the request above.
        if (Waarde(292, 0) != 0 &&
            !w.JN(X::InheritanceDonationSubstantialInterestBusinessInvestmentCapital, JaOfLeeg(Waarde(295, 0) != 0)))
            return false;
        std::int32_t n = 0;
        // These rows come from the person's own share list and not from a heading collection; the
        // call returns their number in n.
        VulSpecificatiesUitLijst(P, n);
        NummerDubbeleSpecificaties();
        for (int i = 1; i <= n; ++i)
            if (!w.Rij(i, X::SharesSubstantialInterestSpecification)) return false;
        if (!RijenVan(S, w, S.E, "2020.00", 3, X::SubstantialInterestRegularBenefitsSpecification, true) ||
            !RijenVan(S, w, S.E, "2020.00", 2, X::SubstantialInterestRegularBenefitsDeductibleCostsSpecification, true) ||
            !RijenVan(S, w, S.E, "2030.00", 2, X::SubstantialInterestTransferPriceSpecification, true))
            return false;
    }

    // 5. Box 3.
    return SchrijfBox3(S);
}

// Sends the assets and debts of box 3. Two flags guard it: 32 for the part as a whole and 33 for
// the debts. A flag that is off gives true, since having nothing to declare is no failure.
bool TIDeclDJ::SchrijfBox3(TAangeverVulStaat& S) {
    if (S.Mislukt) return false;
    TAangeverSchrijver w(*this, S.Mislukt);
    const int P = S.P;
    const std::size_t p = static_cast<std::size_t>(P);
    const bool m = IsMBiljet.at(p);
    // The period value goes with every amount below: 4 for an M form, 0 for the others.
    const int c = m ? 4 : 0;
    // An M-form person's flags are those of the domestic or the foreign part of the year, either one.
    const auto vlag = [&](std::size_t k) {
        // Person 1 on an M form looks at places 5 and 9, and one of the two is enough; other forms
        // look at the person's own place only.
        const auto& v = Vraagvlaggen.at(static_cast<std::size_t>(BerekeningsVariant.at(p)));
        return m ? v.at(p + 4).at(k) || v.at(p + 8).at(k) : v.at(p).at(k);
    };
    const auto periode = [P, c](int n) { return static_cast<long double>(WaardeVoorPeriode(P, n, c)); };
    if (!vlag(32)) return true;
    if (!w.Bedrag(X::AssetsAndLiabilitiesPrivateTaxFreeAllowance, periode(274))) return false;
    std::int32_t n = 0;
    // Fills the shared table and returns the number of rows in n, which is used again for each
    // collection that follows. Rows must be written before the next one is made.
    Totaal3080(P, n);
    NummerDubbeleSpecificaties();
    if (!w.Rijen(n, X::AssetsOtherSpecification)) return false;
    // For a C form only the allowance, the other assets and the debts are sent; everything in
    // between is skipped.
    if (!IsCBiljet.at(p)) {
        if (!w.Bedrag(X::StockTotal, periode(285)) || !w.Bedrag(X::CashValueTotal, periode(233)) ||
            !w.Bedrag(X::MoneyLendReceivablesOtherTotal, periode(234)) ||
            !w.Bedrag(X::CapitalInsuranceNonExemptedPartTotal, periode(237)) ||
            !w.Bedrag(X::PeriodicPaymentsRightsValue, periode(238)) ||
            !w.Bedrag(X::TaxableIncomeNetAnnuityRetirement, periode(287)))
            return false;
        Totaal3031(P, n);
        if (n > 0) {
            NummerDubbeleSpecificaties();
            if (!w.Rijen(n, X::MoneyLendReceivablesOtherSpecification)) return false;
        }
        Totaal3022(P, n);
        // The green investments are added only when there are stock rows already; with none, the
        // whole step is passed over.
        if (n > 0) {
            // The exempt green investments join the stock rows as a row of their own.
            VoegGroeneBeleggingenToe(P);
            NummerDubbeleSpecificaties();
            // SpecAantal and not n: n was counted before the row was added. With three stock rows
            // n is still 3, and looping to n would drop the last row.
            if (!w.Rijen(SpecAantal, X::StockSpecification)) return false;
        }
        Totaal3060(P, n);
        NummerDubbeleSpecificaties();
        // Negative amounts are reported and only these rows are dropped; the debts below are still
        // handled.
        if (!MeldNegatieveBedragen(2, X::CapitalInsuranceNotExemptedPartSpecification, "") &&
            !w.Rijen(n, X::CapitalInsuranceNotExemptedPartSpecification))
            return false;
    }
    // The debts have their own flag and stand outside the C-form test, so such a form can send
    // them too.
    if (!vlag(33)) return true;
    Totaal3130(P, n);
    NummerDubbeleSpecificaties();
    return w.Rijen(n, X::DebtsOtherPropertySpecification);
}
