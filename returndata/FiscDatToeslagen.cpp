// Allowances, the income-related health-insurance contribution, the child budget and the assessment
// status of 2020.
#include <algorithm>
#include <cmath>

#include "foundation/Getallen.h"
#include "platform/rt/Rounding.h"
#include "returndata/FiscDat.h"

using rt::truncNudge;
namespace ck = rt::checked;

namespace {

// Works out amounts in whole euros from income, wealth and code letters, except the rent
// contribution, which is in cents. The functions ending in Volgens hold the rules and get a year's
// figures as arguments; their counterparts without that suffix fill in figures fixed here, so a
// rule stands in one place. The return value is the outcome, while reference parameters hand back
// the intermediate figures. Nothing is remembered between calls. The health-care figures below
// also supply the wealth limit and income threshold of the child budget, so a change here moves
// both.
constexpr TZorgtoeslagJaar kZorgtoeslag2020{1642, 21431, 1.83L, 4.14L, 13.55L, 85767, 0.05L, 0.9999L};

}  // namespace

// ---- Health-care allowance ------------------------------------------------------------------------

Int32 StandaardpremieVolgens(Int32 Standaardpremie, std::string_view Code, long double Fractie) {
    // Code "n" means no premium, "v" a part of it and any other code, an empty one included, the
    // whole premium.
    if (Code == "n") return 0;
    long double factor = 1;
    // The fraction is capped at 1, so "v" never gives more than the full premium: 0.5 of 1642 is
    // 821, and 1.2 still gives 1642.
    if (Code == "v") factor = Fractie < 1 ? Fractie : 1;
    return truncNudge(factor * Standaardpremie, 0.5L);
}

Int32 ZorgtoeslagNaNormpremieVolgens(Int32 Standaardpremie, Int32 Inkomen, Int32 Drempel, long double TariefTot,
                                     long double TariefBoven, long double NormpremieAfronding, Int32& Normpremie) {
    // The income above the threshold, none for an income below it (a loss of any size included).
    const long double Boven = std::max(0.0L, static_cast<long double>(Inkomen) - Drempel);
    // The threshold part is charged in full even when the income is below the threshold. With a
    // threshold of 20000, rates of 2 and 10 percent and an income of 25000 this is 400 + 500 =
    // 900; an income of 5000 still gives 400.
    const long double t = Drempel * TariefTot / 100 + Boven * TariefBoven / 100;
    Normpremie = truncNudge(t, NormpremieAfronding);
    // The subtraction uses the unrounded norm premium, so the allowance and the rounded Normpremie
    // need not add up exactly to the standard premium.
    long double h = Standaardpremie - t;
    // Less than 24 euros a year is not granted, which also catches a norm premium above the
    // standard premium; exactly 24 stays.
    if (h < 24) h = 0;
    return truncNudge(h, 0.5L);
}

// The caller chooses premium, threshold and rates, but the rounding of the norm premium is that of
// 2020.
Int32 ZorgtoeslagNaNormpremie(Int32 Standaardpremie, Int32 Inkomen, Int32 Drempel, long double TariefTot,
                              long double TariefBoven, Int32& Normpremie) {
    return ZorgtoeslagNaNormpremieVolgens(Standaardpremie, Inkomen, Drempel, TariefTot, TariefBoven,
                                          kZorgtoeslag2020.NormpremieAfronding, Normpremie);
}

namespace {

// The share for the months with a right, rounded up with the year's nudge.
Int32 NaarMaanden(Int32 Bedrag, Int32 MaandenZonder, long double Afronding) {
    // MaandenZonder counts the months without a right: 3 of them turn 1200 into 9/12, or 900. More
    // than 12 count as 12. The division by 12.0L keeps the fraction that whole-number division
    // would drop.
    return truncNudge(NietNegatief(ck::sub(12, MaandenZonder)) / 12.0L * Bedrag, Afronding);
}

}  // namespace

// Toeslag receives the allowance of a full year before months and wealth are applied; the return
// value has both applied. They can therefore differ, and with too much wealth Toeslag stays filled
// while the result is 0.
Int32 BerekenToeslagVolgens(const TZorgtoeslagJaar& J, Int32 Inkomen, Int32 MaandenZonder, Int32 Vermogen,
                            std::string_view Code, long double Fractie, Int32& Standaardpremie, Int32& Normpremie,
                            Int32& Toeslag, Int32& VermogenVlag) {
    VermogenVlag = 0;
    Standaardpremie = 0;
    Normpremie = 0;
    Toeslag = 0;
    if (Code != "n") {
        Standaardpremie = StandaardpremieVolgens(J.Standaardpremie, Code, Fractie);
        Toeslag = ZorgtoeslagNaNormpremieVolgens(Standaardpremie, Inkomen, J.Drempel, J.TariefEen, J.TariefBoven,
                                                 J.NormpremieAfronding, Normpremie);
    }
    Int32 resultaat = Toeslag;
    if (MaandenZonder != 0) resultaat = NaarMaanden(Toeslag, MaandenZonder, J.MaandenAfronding);
    // Wealth exactly at the limit keeps the allowance; one euro more takes all of it, with no
    // gradual reduction.
    if (Vermogen > J.Vermogensgrens) {
        VermogenVlag = 1;
        resultaat = 0;
    }
    return resultaat;
}

Int32 BerekenToeslag(Int32 Inkomen, Int32 MaandenZonder, Int32 Vermogen, std::string_view Code,
                     long double Fractie, Int32& Standaardpremie, Int32& Normpremie, Int32& Toeslag,
                     Int32& VermogenVlag) {
    return BerekenToeslagVolgens(kZorgtoeslag2020, Inkomen, MaandenZonder, Vermogen, Code, Fractie, Standaardpremie,
                                 Normpremie, Toeslag, VermogenVlag);
}

Int32 BerekenToeslagPaarVolgens(const TZorgtoeslagJaar& J, Int32 Inkomen, Int32 MaandenZonder, Int32 Vermogen,
                                std::string_view CodeA, std::string_view CodeB, long double FractieA,
                                long double FractieB, Int32& StandaardpremieA, Int32& StandaardpremieB,
                                Int32& Personen, Int32& Normpremie, Int32& Toeslag, Int32& VermogenVlag) {
    VermogenVlag = 0;
    Toeslag = 0;
    Normpremie = 0;
    // Personen is a multiplier and not a head count: 1 when both partners have a right, 2 when
    // just one has.
    Personen = 1;
    StandaardpremieA = StandaardpremieVolgens(J.Standaardpremie, CodeA, FractieA);
    StandaardpremieB = StandaardpremieVolgens(J.Standaardpremie, CodeB, FractieB);
    const bool geenA = CodeA == "n";
    const bool geenB = CodeB == "n";
    // Both premiums are already 0 here, so the caller gets zeros for all amounts and Personen 1.
    if (geenA && geenB) return 0;
    if (geenA || geenB) Personen = 2;
    // With one entitled partner the premium is doubled, so that the couple's norm premium is set
    // against a couple's premium; the result is halved further down. A premium of 1642 beside 0
    // enters as 3284.
    Toeslag = ZorgtoeslagNaNormpremieVolgens(ck::mul(ck::add(StandaardpremieA, StandaardpremieB), Personen), Inkomen,
                                             J.Drempel, J.TariefPaar, J.TariefBoven, J.NormpremieAfronding, Normpremie);
    Int32 resultaat = Toeslag;
    if (Vermogen > J.Vermogensgrens) {
        VermogenVlag = 1;
        resultaat = 0;
    }
    // Halving must come after the whole calculation for two and goes with the doubling above. It
    // is rounded before the months are applied, so swapping the two steps can shift the result by
    // a euro.
    if (geenA || geenB) resultaat = truncNudge(static_cast<long double>(resultaat) / Personen, 0.5L);
    if (MaandenZonder != 0) resultaat = NaarMaanden(resultaat, MaandenZonder, J.MaandenAfronding);
    return resultaat;
}

Int32 BerekenToeslagPaar(Int32 Inkomen, Int32 MaandenZonder, Int32 Vermogen, std::string_view CodeA,
                         std::string_view CodeB, long double FractieA, long double FractieB,
                         Int32& StandaardpremieA, Int32& StandaardpremieB, Int32& Personen, Int32& Normpremie,
                         Int32& Toeslag, Int32& VermogenVlag) {
    return BerekenToeslagPaarVolgens(kZorgtoeslag2020, Inkomen, MaandenZonder, Vermogen, CodeA, CodeB, FractieA,
                                     FractieB, StandaardpremieA, StandaardpremieB, Personen, Normpremie, Toeslag,
                                     VermogenVlag);
}

// ---- Rent allowance -------------------------------------------------------------------------------

long double HuurtoeslagEigenBijdrageVolgens(const THuurtoeslagTabel& Tabel, Int32 Afkapfactor, Int32 Huishouden,
                                            Int32 Inkomen, Int32 Leeftijd) {
    // A computed contribution is at least the row's minimum, so with a positive minimum a result
    // of 0 marks a household without a calculation: a negative Huishouden or an income above the
    // cut-off.
    if (Huishouden < 0) return 0;
    // Rows go in pairs: 0 and 1 for Huishouden 0, 2 and 3 for any larger value, the second of each
    // pair from age 65. Huishouden 1 at age 70 reads row 3. AowGenormaliseerd gives ages on a
    // scale where 65 is the state-pension age.
    const THuurtoeslagCoefficienten& s = Tabel[(Huishouden == 0 ? 0 : 2) + (Leeftijd >= 65 ? 1 : 0)];
    // The product is made in 64 bits so that a large factor or bound cannot overflow. With factor
    // 4 and an upper bound of 22700 the cut-off is 90800, and an income of exactly that is still
    // calculated.
    if (Inkomen > static_cast<Int64>(Afkapfactor) * s.BovengrensInkomen) return 0;
    long double l = 0;
    if (Inkomen > s.OndergrensInkomen) {
        const long double i = Inkomen;
        // The income is squared as long double, because 50000 squared already exceeds 32 bits. At
        // or below the lower bound l stays 0 and the minimum applies.
        l = s.A * i * i + s.B * i + 16.94L;
    }
    const long double r = l > s.Minimum ? l : s.Minimum;
    // Rounds to whole cents, half up: 240.126 becomes 24012.6, then 24013 after the added half and
    // the cut, and so 240.13.
    return std::trunc(r * 100 + 0.5L) / 100;
}

long double HuurtoeslagEigenBijdrage(Int32 Huishouden, Int32 Inkomen, Int32 Leeftijd) {
    // The order of the rows is fixed by the index computed in HuurtoeslagEigenBijdrageVolgens.
    static constexpr THuurtoeslagTabel tabel = {{
        {6.37464e-7L, 0.002341779776L, 232.65L, 16650, 22700},
        {8.71018e-7L, -0.004327048157L, 230.83L, 18350, 22675},
        {3.6736e-7L, 0.002072354827L, 232.65L, 21575, 30825},
        {5.34258e-7L, -0.004410802041L, 229.02L, 24475, 30800},
    }};
    return HuurtoeslagEigenBijdrageVolgens(tabel, 4, Huishouden, Inkomen, Leeftijd);
}

// ---- Childcare allowance --------------------------------------------------------------------------

Int32 KinderopvangVolgens(const TKinderopvangJaar& J, std::string_view Code, long double UrenOpvang,
                          long double UrenGewerkt, long double Uurprijs, long double& Tarief, long double& Uren) {
    // The Gastouder rate is the fallback for every code other than "d" and "b", so "h" falls under
    // it too.
    long double maximum = J.Gastouder;
    if (Code == "d") maximum = J.Dagopvang;
    else if (Code == "b") maximum = J.Buitenschools;
    Tarief = Uurprijs < maximum ? Uurprijs : maximum;
    // Hours worked count for 70 percent with "h" and "b" and for 140 percent with any other code:
    // 100 hours worked allow 70 or 140 hours of care.
    const long double factor = (Code == "h" || Code == "b") ? 0.7L : 1.4L;
    const long double gewerkt = UrenGewerkt * factor;
    const long double toegestaan = UrenOpvang < gewerkt ? UrenOpvang : gewerkt;
    // The smallest of three counts: hours of care, allowed hours and 230. With code "d", 200 hours
    // of care and 100 worked give 140 hours; at a rate of 8 euros the result is 1120.
    Uren = toegestaan < 230 ? toegestaan : 230;
    return truncNudge(Uren * Tarief, 0.5L);
}

Int32 BerekenFactorMetTarief(std::string_view Code, long double& Tarief, long double& Uren, long double UrenOpvang,
                             long double UrenGewerkt, long double Uurprijs, Int32& Kosten) {
    // Kosten is the bill at the full price and hours, before the caps that apply to the returned
    // amount.
    Kosten = truncNudge(Uurprijs * UrenOpvang, 0.5L);
    return KinderopvangVolgens({8.17L, 7.02L, 6.27L}, Code, UrenOpvang, UrenGewerkt, Uurprijs, Tarief, Uren);
}

Int32 ZoekInDrempeltabel(Int32 Tabel, Int32 Inkomen, bool EersteKind) {
    const TKinderopvangTabel& t = Tabel == 0 ? KinderopvangTabel2020 : KinderopvangTabel2021;
    // The first row whose limit reaches the income wins, so the rows must stand in ascending order
    // of Inkomensgrens. An income exactly on a limit belongs to that row, and one above the last
    // limit takes the last row.
    for (const auto& rij : t)
        if (rij.Inkomensgrens >= Inkomen) return EersteKind ? rij.EersteKind : rij.VolgendKind;
    return EersteKind ? t.back().EersteKind : t.back().VolgendKind;
}

// ---- Child-related budget -------------------------------------------------------------------------

Int32 KindgebondenBudgetVolgens(const TKindgebondenBudgetJaar& J, Int32 Inkomen, Int32 Vermogen,
                                Int32 KinderenOnder12, Int32 Kinderen12Tot16, Int32 Kinderen16Tot18,
                                bool Alleenstaand, Int32& Basis, Int32& Bedrag12Tot16, Int32& Bedrag16Tot18,
                                Int32& Alleenstaandebedrag, Int32& Vermindering) {
    Basis = 0;
    Bedrag12Tot16 = 0;
    Bedrag16Tot18 = 0;
    Alleenstaandebedrag = 0;
    Vermindering = 0;
    const Int32 n = ck::add(ck::add(KinderenOnder12, Kinderen12Tot16), Kinderen16Tot18);
    // The exemption counts once for a single parent and twice for a couple. With an exemption of
    // 30000 and a limit of 100000, a couple may own 160000 and a single parent 130000.
    Int32 v = ck::sub(Vermogen, J.VrijVermogenPersoon);
    if (!Alleenstaand) v = ck::sub(v, J.VrijVermogenPersoon);
    if (v > J.Vermogensgrens || n <= 0) return 0;
    // From three children on, each further child adds a fixed amount: five children give
    // DrieKinderen plus twice PerVolgendKind.
    if (n == 1) Basis = J.EenKind;
    else if (n == 2) Basis = J.TweeKinderen;
    else Basis = ck::add(J.DrieKinderen, ck::mul(n - 3, J.PerVolgendKind));
    const Int32 drempel = Alleenstaand ? J.Drempel : ck::add(J.Drempel, J.DrempelPartnerErbij);
    // The budget falls by 6.75 percent of the income above the threshold, so 10000 above it costs
    // 675. An income below the threshold gives no increase.
    Vermindering = NietNegatief(truncNudge(ck::sub(Inkomen, drempel) * 0.0675L, 0.5L));
    Bedrag12Tot16 = ck::mul(Kinderen12Tot16, J.Per12Tot16);
    Bedrag16Tot18 = ck::mul(Kinderen16Tot18, J.Per16Tot18);
    if (Alleenstaand) Alleenstaandebedrag = J.Alleenstaande;
    const Int32 r =
        NietNegatief(ck::sub(ck::add(ck::add(ck::add(Basis, Bedrag12Tot16), Bedrag16Tot18), Alleenstaandebedrag),
                             Vermindering));
    // The reduction is taken from the sum of all parts, and what remains below 24 euros is not
    // paid. The output parameters keep their amounts even then.
    return r < 24 ? 0 : r;
}

Int32 KindgebondenBudget2020(Int32 Inkomen, Int32 Vermogen, Int32 KinderenOnder12, Int32 Kinderen12Tot16,
                             Int32 Kinderen16Tot18, bool Alleenstaand, Int32 /*NietGelezen*/, Int32& Basis,
                             Int32& Bedrag12Tot16, Int32& Bedrag16Tot18, Int32& Alleenstaandebedrag,
                             Int32& Vermindering) {
    // The values are positional and must follow the field order of TKindgebondenBudgetJaar.
    const TKindgebondenBudgetJaar jaar{HeffingvrijVermogenPersoon, kZorgtoeslag2020.Vermogensgrens, 1185, 2190, 2487,
                                       297, kZorgtoeslag2020.Drempel, 16750, 243, 434, 3190};
    return KindgebondenBudgetVolgens(jaar, Inkomen, Vermogen, KinderenOnder12, Kinderen12Tot16, Kinderen16Tot18,
                                     Alleenstaand, Basis, Bedrag12Tot16, Bedrag16Tot18, Alleenstaandebedrag,
                                     Vermindering);
}

// ---- Health-insurance contribution ----------------------------------------------------------------

Int32 MaxBijdrageinkomenZvw() { return 57232; }

// The small nudge keeps a product that should be whole from losing a euro to binary rounding; real
// cents still fall away.
Int32 BijdrageZvwPercentage(Int32 Inkomen) { return truncNudge(Inkomen * ZvwPercentage * 0.01L, 0.0001L); }

Int32 BijdrageZvw(Int32 AlBelast, Int32 Inkomen, Int32 Bedrag, Int32& Ruimte, Int32& Grondslag,
                  Int32& Bijdrage) {
    // Income already charged uses up the maximum first: with 50000 in AlBelast, 7232 is left, and
    // of a further 10000 just that 7232 counts.
    Ruimte = NietNegatief(ck::sub(MaxBijdrageinkomenZvw(), NietNegatief(AlBelast)));
    Grondslag = Kleinste(NietNegatief(Inkomen), Ruimte);
    Bijdrage = BijdrageZvwPercentage(Grondslag);
    const Int32 r = NietNegatief(ck::sub(Bedrag, Bijdrage));
    // Returns how far Bedrag exceeds the contribution due; a difference of one euro is taken as
    // rounding and gives 0.
    return r <= 1 ? 0 : r;
}

namespace {

constexpr long double Werkgeverstarief = 6.7L;

long double InkomenUitBijdrage(Int32 Bedrag, long double Percentage) { return std::trunc(Bedrag / Percentage * 100) + 1; }

// A contribution of more than the rate of 32 bits of income (a cell typed to its width holds one) stands for as much
// income as there can be: the contribution's maximum income takes it all the same.
Int32 BijdrageinkomenUit(Int32 Ingevuld, Int32 Bedrag, long double Percentage) {
    const long double v = InkomenUitBijdrage(Bedrag, Percentage);
    // The entered income stands while it is within 10 euros of the derived one, as rounding of the
    // contribution blurs it. Against a derived 1493, an entry of 1485 stays and 1400 is replaced.
    return std::fabs(Ingevuld - v) > 10 ? Binnen32Bits(v) : Ingevuld;
}

}  // namespace

Int32 BijdrageinkomenUitWerkgeversheffing(Int32 Ingevuld, Int32 Heffing) {
    return BijdrageinkomenUit(Ingevuld, Heffing, Werkgeverstarief);
}

// Tests the derived income before it is limited to 32 bits, since BijdrageinkomenUit returns a
// limited value from which the excess can no longer be seen.
bool BijdrageBovenElkInkomen(Int32 Bijdrage, bool HoogTarief) {
    const long double v = InkomenUitBijdrage(BinnenCel(Bijdrage), HoogTarief ? Werkgeverstarief : ZvwPercentage);
    return v > 2147483647.0L || v < -2147483648.0L;
}

Int32 BijdrageinkomenUitInhouding(Int32 Ingevuld, Int32 Ingehouden) {
    return BijdrageinkomenUit(Ingevuld, Ingehouden, ZvwPercentage);
}

bool InhoudingBovenNorm(Int32 Inkomen, Int32 Ingehouden) {
    // Incomes up to 10 euros, negative ones included, are not tested.
    if (Inkomen <= 10) return false;
    // The norm is cut to whole euros: an income of 10050 gives 623.1, so withholding 623 passes
    // and 624 is above the norm.
    return Ingehouden > ck::trunc(Inkomen * 6.2L * 0.01L);
}

// ---- Assessment status ----------------------------------------------------------------------------

Int32 Aanslaggrens() { return AanslaggrensBedrag; }
Int32 TeruggaafDrempel() { return TeruggaafDrempelBedrag; }
// Returns the whole amount, not the part above the limit; an amount equal to the limit gives 0.
Int32 BovenAanslaggrens(Int32 Bedrag) { return Bedrag > AanslaggrensBedrag ? Bedrag : 0; }

// Code counts for the special case alone, where any code other than "0", "1" or "2", an empty one
// included, gives the lowest limit.
Int32 AanslaggrensNaarSoort(bool Bijzonder, std::string_view Code) {
    if (!Bijzonder) return AanslaggrensBedrag;
    if (Code == "0") return 47;
    if (Code == "1") return 46;
    if (Code == "2") return 45;
    return 44;
}

Int32 BepaalAanslagStatus(Int32 VoorlopigeTeruggaaf, Int32 GekozenGeen, Int32 Saldo, Int32& Status,
                          bool Bijzonder, std::string_view Code) {
    const Int32 grens = AanslaggrensNaarSoort(Bijzonder, Code);
    // The order decides: a provisional refund overrules any balance, and the higher limit is
    // tested before the lower one, or status 5 would be lost in status 4. All limits are strict,
    // so a balance equal to a limit falls to a later test.
    if (VoorlopigeTeruggaaf != 0) Status = 6;
    else if (Saldo > AanslaggrensVlakBoven) Status = 5;
    else if (Saldo > grens) Status = 4;
    else if (Saldo < -TeruggaafDrempelBedrag) Status = 3;
    else if (Saldo < 0) Status = 2;
    else Status = 1;
    // The choice in GekozenGeen cancels a status to pay, 4 or 5, and leaves refunds and status 6
    // alone.
    if (GekozenGeen == 1 && (Status == 4 || Status == 5)) Status = 0;
    // Statuses 3 to 6 hand back the balance with its sign, so a refund is negative; 0, 1 and 2
    // give 0.
    return Status > 2 ? Saldo : 0;
}

void AanslagStatusTekst(Int32 Status, AnsiString& Tekst) {
    // The range check must precede the table access; it admits 7, a status that
    // BepaalAanslagStatus does not set itself.
    if (Status < 0 || Status > 7) {
        Tekst.clear();
        return;
    }
    Tekst = AanslagStatusTeksten[static_cast<size_t>(Status)];
}
