/*
 * Prints the explanations that follow the Dutch and English tax section, and the box-3 computation
 * on the entered yield. DrukBelastingVervolg calls them in a fixed order. The table sections first
 * test their own items and return without a line when they do not apply; otherwise they send a
 * stand through a static line table and end their own block. Most amounts come straight from the
 * value table, while the shadow computation works out its own benefit and tax. Language comes
 * partly from the stand and partly from the global English switch, so the two must agree.
 */
#include "documents/PrAanslag.h"

#include <algorithm>

#include "calculation/Namenkaart.h"
#include "calculation/Rekentabbladen.h"
#include "foundation/ExtFunc.h"
#include "documents/Documentnamen.h"
#include "foundation/Getallen.h"
#include "print/AfdrukEngine.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "print/Toelichtingen.h"
#include "returndata/FiscDat.h"

namespace {

// ---- increase of the levy rebate

// " (20,00% van \x80 12.345)" with item n of the person.
rt::AnsiString AanslagTariefToelichting(const TAanslagStand& s, int n) {
    // Item n is the full amount the rate is applied to, while the row itself prints the outcome
    // from another item: row 513 names 482 here, and row 514 names 484. The language follows the
    // global switch, not s.Taal.
    return " (" + Tarief20Tekst() + TaalTekst("% van \x80 ", "% of \x80 ") +
           PuntenInGetalTekst(IntNaarStr(AanslagItem(s, n))) + ")";
}

// True when the general rebate alone stays under the reference level. With item 496 at 500 and 501
// at 800 the rows for the other rebates and the level itself are shown; when the two are equal
// they are left out.
bool AanslagOnderToetsniveau(const TAanslagStand& s) { return AanslagItem(s, 496) < AanslagItem(s, 501); }
// True when the final increase 507 differs from the maximum 497. With 1000 and 700 the rows
// between the two are needed to explain the difference; with 1000 in both the section goes
// straight to the result. The next two tests build on this one, so their rows cannot appear
// without the maximum.
bool AanslagVerhogingBegrensd(const TAanslagStand& s) { return AanslagItem(s, 507) != AanslagItem(s, 497); }
bool AanslagArtikel89a(const TAanslagStand& s) {
    return AanslagVerhogingBegrensd(s) && AanslagItem(s, 689) == 1 && AanslagItem(s, 682) == 1;
}
bool AanslagWereldinkomen(const TAanslagStand& s) { return AanslagVerhogingBegrensd(s) && AanslagItem(s, 696) != 0; }

void SchrijfKopVerhogingHeffingskorting() {
    SchrijfKop1(TaalTekst("Berekening verhoging heffingskorting bij minstverdienende partner",
                          "Calculation increase levy rebate for the partner with the lower income"));
}

// The test comes before the heading, so a person to whom the section does not apply leaves no
// heading and no closed block behind. The heading is written outside the table but lands in the
// same running block, which is ended once after the table.
void DrukAanslagVerhoging(const TAanslagStand& s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    if (!Item502WijktAf(s.v, s.p)) return;
    SchrijfKopVerhogingHeffingskorting();
    // The amounts work down to item 507: the person's own rebate 503 comes off the level, then the
    // maximum 497 is corrected by the article 8.9a, world-income and partner rows. Reductions
    // stored as positive items are negated, such as 697 and 696. The article 8.9a amount is read
    // from entity p + 4, so for person 1 it comes from entity 5.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagNLEN(Bedrag),
         .Bedrag = AanslagPost<496>,
         .Label =
             [](const TAanslagStand& x) {
                 // The explanation in brackets is added when flag 498 is 1. In other cases the
                 // label stays bare, because the general rebate is then not presented as a
                 // percentage of item 481.
                 return TaalTekst("Algemene heffingskorting", "General levy rebate") +
                        (AanslagItem(x, 498) == 1 ? AanslagTariefToelichting(x, 481) : rt::AnsiString());
             }},
        {.Als = AanslagOnderToetsniveau,
         .Bouw = AanslagNLEN(NietNul),
         .Bedrag = AanslagPost<513>,
         .Label =
             [](const TAanslagStand& x) {
                 return TaalTekst("Arbeidskorting", "Labor levy rebate") + AanslagTariefToelichting(x, 482);
             }},
        {.Als = AanslagOnderToetsniveau,
         .Bouw = AanslagNLEN(NietNul),
         .Bedrag = AanslagPost<514>,
         .Label =
             [](const TAanslagStand& x) {
                 return TaalTekst("Inkomensafhankelijke combinatiekorting", "Income-related combined levy rebate") +
                        AanslagTariefToelichting(x, 484);
             }},
        {.Als = AanslagOnderToetsniveau,
         .Bouw = AanslagNLEN(NietNul),
         .Bedrag = AanslagPost<491>,
         .Tekst = {"Levensloopverlofkorting", "Life-course savings scheme levy rebate"},
         .Na = N::PlusStreep},
        {.Als = AanslagOnderToetsniveau,
         .Bouw = AanslagNLEN(Bedrag),
         .Bedrag = AanslagPost<501>,
         .Tekst = {"Toetsniveau", "Reference level"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Bedrag = AanslagPost<503>,
         .Tekst = {"Eigen heffingskorting ", "Own levy rebate"},
         .Na = N::MinStreep},
        {.Als = AanslagVerhogingBegrensd,
         .Bouw = AanslagNLEN(Bedrag),
         .Bedrag = AanslagPost<497>,
         .Tekst = {"Heffingskorting kan maximaal worden verhoogd met", "Levy rebate can maximally be increased with "}},
        {.Als = AanslagArtikel89a,
         .Bouw = AanslagNLEN(Bedrag),
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 { return T(x.v, x.p + 4, 501); },
         .Tekst = {"Verhoging i.v.m. toepassing artikel 8.9a", "Increase  based on article 8.9a"}},
        {.Als = AanslagArtikel89a,
         .Bouw = AanslagNLEN(NietNul),
         .Bedrag = AanslagMinPost<697>,
         .Tekst = {"Premies indien premieplicht zou gelden", "Calculated premiums if premiums were due"}},
        {.Als = AanslagWereldinkomen,
         .Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<694>,
         .Tekst = {"Inkomstenbelasting over wereldinkomen", "Income tax on of world income"}},
        {.Als = AanslagWereldinkomen,
         .Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<602>,
         .Tekst = {"Inkomstenbelasting", "Income tax"},
         .Na = N::MinStreep},
        {.Als = AanslagWereldinkomen,
         .Bouw = AanslagNLEN(NietNul),
         .Bedrag = AanslagMinPost<696>,
         .Tekst = {"Belastingverschil component wereldinkomen", "Tax difference because of world income"}},
        {.Als = AanslagVerhogingBegrensd,
         .Bouw = AanslagNLEN(NietNul),
         .Bedrag = AanslagPost<506>,
         .Tekst = {"Af i.v.m. geringe inkomensheffing meestverdiener", "Less because of maximization on tax partner"}},
        {.Als = AanslagVerhogingBegrensd,
         .Bouw = AanslagNLEN(NietNul),
         .Bedrag =
             [](const TAanslagStand& x) { return static_cast<rt::Int64>(AanslagItem(x, 549)) + AanslagItem(x, 567); },
         .Tekst = {"Af i.v.m. aftrek elders belast", "Less because of double tax relief"},
         .Na = N::MinStreep},
        {.Bouw = AanslagNLEN(Bedrag),
         .Bedrag = AanslagPost<507>,
         .Tekst = {"Verhoging gecombineerde heffingskorting", "Increase combined levy rebate"},
         .Na = N::Streep},
    };
    DrukAanslagRegels(Regels, s);
    EindeBlok();
}

// ---- preserved income

void DrukAanslagTeConserveren(const TAanslagStand& s) {
    using enum TAanslagBouw;
    // Tests for 0 and not for a sign, so a negative item 678 would also print the section.
    if (AanslagItem(s, 678) == 0) return;
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagNLEN(Kop1), .Tekst = {"Te conserveren inkomen", "Preserved income"}},
        {.Bouw = AanslagNLEN(Regel),
         .Tekst = {"In verband met te conserveren inkomen zal een",
                   "Due to the preserved income, a preservative tax "}},
        {.Bouw = AanslagNLEN(Regel), .Tekst = {"conserverende aanslag worden opgelegd.", "assessment will be levied."}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<678>,
         .Tekst = {"Te conserveren inkomen", "Preserved income"}},
    };
    DrukAanslagRegels(Regels, s);
    EindeBlok();
}

// ---- care-cost refund

// s.q is the entity of the computation: the person, or the couple (2) when it was computed jointly.
rt::Int64 AanslagZorgkostenPost(const TAanslagStand& s, int n) { return T(s.v, s.q, n); }

// Takes the stand by value because q is filled in below; the caller passes the same stand on to
// later sections and must not see that change.
void DrukAanslagZorgkosten(TAanslagStand s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    if (AanslagItem(s, 773) == 0) return;
    // Entity 3 holds a flag here and not an amount: 1 means the refund was computed jointly. The
    // calculation rows then read the couple, entity 2, and otherwise the person. The test above
    // looks at the person's own item 773, so a partner without a share gets no section even when
    // the couple has an amount.
    s.q = T(s.v, 3, 773) == 1 ? 2 : s.p;
    constexpr TAanslagToets gezamenlijk = [](const TAanslagStand& x) { return x.q == 2; };
    // Rows through q show the calculation, and the last amount through p shows the person's share.
    // For a couple with a refund of 600, of which 250 is allotted to this person, both figures
    // appear. In a single calculation q equals p, so the share would repeat the amount above it;
    // the joint test leaves it out. The lower of 774 and 775 is determined while printing: 2000
    // and 1500 give 1500.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagNLEN(Kop1),
         .Tekst = {"Tegemoetkoming uitgaven specifieke zorgkosten (verzilveringsregeling)",
                   "Allowance expenses specific health care (cash out scheme)"}},
        {.Als = gezamenlijk, .Bouw = AanslagNLEN(Regel), .Tekst = {"Gezamenlijke berekening", "Mutual calculation"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = [](const TAanslagStand& x) { return AanslagZorgkostenPost(x, 774); },
         .Tekst = {"Inkomensheffing zonder aftrek specifieke zorgkosten",
                   "Income levy without deduction specific health care"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = [](const TAanslagStand& x) { return AanslagZorgkostenPost(x, 775); },
         .Tekst = {"Heffingskorting", "Levy rebate"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 { return Kleinste(T(x.v, x.q, 774), T(x.v, x.q, 775)); },
         .Tekst = {"De laagste van beiden", "Minimum of these"}},
        {.Bouw = AanslagNLEN(Nihil),
         .Bedrag = [](const TAanslagStand& x) { return AanslagZorgkostenPost(x, 776); },
         .Tekst = {"Inkomensheffing bij aftrek specifieke zorgkosten",
                   "Income levy with deduction specific health care"},
         .Na = N::MinStreep},
        {.Bouw = AanslagNLEN(Bedrag),
         .Bedrag = [](const TAanslagStand& x) { return AanslagZorgkostenPost(x, 773); },
         .Tekst = {"Bedrag van de verzilveringsregeling", "Amount cash out scheme"}},
        {.Als = gezamenlijk, .Bouw = AanslagNLEN(Leeg)},
        {.Als = gezamenlijk,
         .Bouw = AanslagNLEN(Bedrag),
         .Bedrag = AanslagPost<773>,
         .Tekst = {"Toegerekend bedrag van de verzilveringsregeling", "Attributed amount cash out scheme"}},
        {.Bouw = AanslagNLEN(Streep)},
    };
    DrukAanslagRegels(Regels, s);
    EindeBlok();
}

// ---- rate adjustment of the base-reducing deductions

bool AanslagEigenWoningGedeeld(const TAanslagStand& s) {
    // True when the person carries part of a joint home deduction in variant 1. With 3000 for the
    // person and 5000 for entity 2 the table shows both figures. With 5000 in both, or in another
    // variant, a single row is enough; that row uses the negation of this test, so the two layouts
    // exclude each other.
    return AanslagItem(s, 138) > 0 && s.v == 1 && AanslagItem(s, 138) != T(s.v, 2, 138);
}

void DrukAanslagTariefsaanpassing(const TAanslagStand& s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    if (AanslagItem(s, 629) <= 0) return;
    // The rows lead to amounts A, B and C. With income 430 at 70000 and deductions 628 at 5000,
    // Dutch shows the sum 75000; a threshold 630 of 68000 leaves 7000 for B, and C is the lower of
    // 5000 and 7000. That sum is formed here in 64 bits, while B, C and the final adjustment are
    // read from items 631, 622 and 629. NietNegatief turns a negative item 30 or 60 into 0, which
    // the NietNul builder then leaves out.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagNLEN(Kop1),
         .Tekst = {"Berekening tariefsaanpassing grondslagverminderende posten", "Rate adaptation applied deductions"}},
        {.Als = AanslagEigenWoningGedeeld,
         .Bouw = AanslagNLEN(Bedrag),
         .Kolom = 2,
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 { return T(x.v, 2, 138); },
         .Tekst = {"Rente en kosten eigen woning", "Costs with respect to home ownership"}},
        {.Als = AanslagEigenWoningGedeeld,
         .Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<138>,
         .Tekst = {"Aandeel in aftrek eigen woning", "Costs with respect to home ownership allocated to you"}},
        {.Als = [](const TAanslagStand& x) { return AanslagItem(x, 138) > 0 && !AanslagEigenWoningGedeeld(x); },
         .Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<138>,
         .Tekst = {"In aftrek gebrachte hypotheekrente eigen woning", "Costs with respect to home ownership"}},
        {.Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<29>,
         .Tekst = {"In aftrek gebrachte ondernemersaftrek", "Tax facility for self-employed persons"}},
        {.Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 { return NietNegatief(AanslagItem(x, 30)); },
         .Tekst = {"In aftrek gebrachte MKB-winstvrijstelling", "Profit exemption small or medium sized companies"}},
        {.Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 { return NietNegatief(AanslagItem(x, 60)); },
         .Tekst = {"In aftrek gebrachte terbeschikkingsvrijstelling", "Exemption proceeds from making assets"}},
        {.Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<425>,
         .Tekst = {"In aftrek gebrachte persoonsgebonden aftrek", "Person-related deductions"},
         .Na = N::PlusStreep},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<628>,
         .Tekst = {"A Totaal aftrek grondslagverminderende posten", "A Total applied deductions"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<430>,
         .Tekst = {"Belastbaar inkomen box 1", "Taxable income box 1"}},
        {.Bouw = AanslagNL(PlusStreep), .Kolom = 3},
        {.Bouw = AanslagNL(Bedrag),
         .Kolom = 3,
         .Bedrag =
             [](const TAanslagStand& x) { return static_cast<rt::Int64>(AanslagItem(x, 430)) + AanslagItem(x, 628); },
         .Tekst = {"Inkomen zonder aftrek grondslagverminderende posten"}},
        // Dutch subtracts the threshold, English adds it negated.
        {.Bouw = AanslagNL(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<630>,
         .Tekst = {"Af: Grens waarboven tariefsaanpassing geldt"},
         .Na = N::MinStreep},
        {.Bouw = AanslagEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagMinPost<630>,
         .Tekst = {"", "Threshold above which applicable"},
         .Na = N::PlusStreep},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<631>,
         .Tekst = {"B Maximaal bedrag waarvoor tariefsaanpassing geldt", "B Max amount for rate adaptation"},
         .Na = N::Leeg},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<622>,
         .Tekst = {"C Het minimum van deze bedragen (A en B)", "C The lower of the two (A and B)"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Bedrag = AanslagPost<629>,
         .Label =
             [](const TAanslagStand&) {
                 // The percentage text must bring its own percent sign, as none is added here. The
                 // stand is not needed, but the parameter has to stay because Label is a pointer
                 // to a function that takes one.
                 return TaalTekst("Tariefsaanpassing grondslagverminderende posten (C x ",
                                  "Rate adaptation for applied deductions (C x ") +
                        AftrekbeperkingPercentageTekst() + ")";
             },
         .Na = N::Streep},
    };
    DrukAanslagRegels(Regels, s);
    EindeBlok();
}

// ---- expiring substantial-interest loss (Dutch only)

void DrukAanslagAflopendVerlies(const TAanslagStand& s) {
    using enum TAanslagBouw;
    // A credit of 0 or less returns before any block is touched. A positive credit can still give
    // no rows: with 606 at 300 and 605 at 400 the table is skipped because the two differ, while
    // 400 in both prints it.
    if (AanslagItem(s, 606) <= 0) return;
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagNL(Kop1), .Tekst = {"Verrekening aflopend AB-verlies"}},
        {.Bouw = AanslagNL(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<194>,
         .Tekst = {"Aflopend verlies uit aanmerkelijk belang"}},
        {.Bouw = AanslagNL(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<610>,
         .Label = [](const TAanslagStand&) { return "Belastingkorting van " + Box2TariefTekst(); }},
        {.Bouw = AanslagNL(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<605>,
         .Tekst = {"In deze aangifte maximaal verrekenbaar"}},
        {.Bouw = AanslagNL(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<615>,
         .Tekst = {"In latere jaren te verrekenen aflopend AB-verlies"}},
        {.Bouw = AanslagNL(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<600>,
         .Tekst = {"In latere jaren verrekenbare belastingkorting"}},
    };
    // The block is opened for a positive credit and closed also when it stays empty.
    if (AanslagItem(s, 605) == AanslagItem(s, 606)) DrukAanslagRegels(Regels, s);
    // Stands outside the condition above, so moving it inside would change what the print engine
    // receives for a positive credit without rows.
    EindeBlok();
}

// ---- correction for income at a deviating rate

void DrukAanslagAfwijkendTarief(const TAanslagStand& s) {
    using enum TAanslagBouw;
    // Item 509 is tested for 0 and not for a sign. It is the same item that the tax section shows
    // negated as a credit; this section prints it as it is stored.
    if (AanslagItem(s, 509) == 0) return;
    // The minus rule after 520 makes the last row the difference: a tax burden of 900 against a
    // maximum of 600 goes with a correction of 300. The subtraction is not done here; 509 is read.
    // The table has no heading row, so the block starts with the income itself.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 2,
         .Bedrag = AanslagPost<518>,
         .Tekst = {"Inkomsten belast met afwijkend tarief", "Income taxed with a lower rate"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<508>,
         .Tekst = {"Belastingdruk hierover", "Tax calculated on this income"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<520>,
         .Tekst = {"Maximale belastingdruk", "Maximal tax"},
         .Na = TAanslagNa::MinStreep},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<509>,
         .Tekst = {"Correctie i.v.m. afwijkend tarief", "Correction because of lower tax rate"}},
    };
    DrukAanslagRegels(Regels, s);
    EindeBlok();
}

// ---- premium parts of the levy rebate (read from the person's second result block, entity p + 4)

void DrukAanslagPremiedelen(const TAanslagStand& s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    // These three items are read for the person, before the stand moves to the second result
    // block. An increase of 0, or either flag not equal to 1, suppresses the section.
    if (AanslagItem(s, 507) == 0 || AanslagItem(s, 682) != 1 || AanslagItem(s, 665) != 1) return;
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagNLEN(Kop1),
         .Tekst = {"Premiedelen heffingskorting i.v.m. artikel 8.9a",
                   "Premium part levy rebate based on article 8.9a"}},
        {.Als =
             [](const TAanslagStand& x) {
                 // Within this table p is already the second result block. The remark appears when
                 // the general rebate there differs from its unreduced amount 481 or when one of
                 // the other two parts counts. The cast keeps the sum of 513 and 514 within 64
                 // bits.
                 return AanslagItem(x, 496) != AanslagItem(x, 481) ||
                        static_cast<rt::Int64>(AanslagItem(x, 513)) + AanslagItem(x, 514) != 0;
             },
         .Bouw = AanslagNLEN(Regel),
         .Tekst = {"(Verminderd ex. artikel 8.9 lid 1)", "(Reduced in connection with art. 8.9 - 1)"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<496>,
         .Tekst = {"Algemene heffingskorting", "General levy rebate"}},
        {.Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<513>,
         .Tekst = {"Arbeidskorting", "Labor levy rebate"}},
        {.Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<514>,
         .Tekst = {"Inkomensafhankelijke combinatiekorting", "Income-related combined levy rebate"}},
        {.Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<491>,
         .Tekst = {"Levensloopverlofkorting", "Life-course savings scheme levy rebate"},
         .Na = N::PlusStreep},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<501>,
         .Tekst = {"Minimale heffingskorting premiedeel", "Minimum levy rebate premium part"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 { return T(x.v, x.q, 501); },
         .Tekst = {"Minimale heffingskorting IB-deel", "Minimum levy rebate personal income tax part"}},
    };
    // Person 1 becomes p = 5 with q = 1. The rows that use AanslagPost then read the premium block
    // without separate code, and the last row goes through q to reach the person's own item 501.
    // In this table p is an entity and no longer a person number, so a new row must not use it to
    // look up data kept per person.
    DrukAanslagRegels(Regels, {s.v, s.p + 4, s.Taal, s.p});
    EindeBlok();
}

// ---- premium income with deviating liability

const TPeriodeblok& AanslagPremieplicht(const TAanslagStand& s) { return Premieplichtrecord[static_cast<size_t>(s.p)]; }
rt::Int64 AanslagDagenAow(const TAanslagStand& s) { return AanslagPremieplicht(s).Dagen1; }
rt::Int64 AanslagDagenWlz(const TAanslagStand& s) { return AanslagPremieplicht(s).Dagen2; }
// Both ends are excluded: 0 days means no separate period and the full number means there is
// nothing to split off. With 360 days of which 120 count for Aow the extra line appears; with 360
// of 360 it does not.
bool AanslagDeelsAowPlichtig(const TAanslagStand& s) {
    const rt::Int32 o = AanslagPremieplicht(s).DagenVoorAow;
    return o > 0 && o < AanslagPremieplicht(s).Dagen1;
}
// With different numbers of days the two premiums have separate maximums, and the table adds a
// second calculation for Wlz. With equal days one calculation is shown, without the headings that
// tell the two apart.
bool AanslagAowAnders(const TAanslagStand& s) { return AanslagDagenAow(s) != AanslagDagenWlz(s); }
bool AanslagPremieCorrectie(const TAanslagStand& s) {
    return static_cast<rt::Int64>(AanslagItem(s, 681)) + AanslagItem(s, 608) != 0;
}

// " (0101-3006)": the period of a ddmm-ddmm text; another text gives empty halves.
rt::AnsiString AanslagPeriodeTekst(std::string_view Periode) {
    rt::AnsiString van, tot;
    SplitsPeriode(Periode, van, tot);
    return " (" + van + "-" + tot + ")";
}

// The first-bracket limit of the person, with the thousands separators of the print notation.
rt::AnsiString AanslagGrensTekst(const TAanslagStand& s) {
    // The limit depends on the person's birth group, so two partners can show different limits in
    // the same print. TrimLinks removes the padding, as the figure stands in the middle of a
    // sentence.
    return TrimLinks(IntMetPunten(GrensEersteSchijf(Geboortegroep[static_cast<size_t>(s.p)]), 12));
}

rt::AnsiString AanslagPercentage(double x) { return AanslagGetalTekst(4, 2, x); }

void DrukPremieInkomenIn(const TAanslagStand& s) {
    using enum TAanslagBouw;
    // A value of 1 in item 683 overrules the reasons tested next: with 684 at 2 as well, the
    // section is still left out.
    if (AanslagItem(s, 683) == 1) return;
    // One reason is enough to print: a 2 in item 683 or 684, a correction of the premium income,
    // or an Aow liability for part of the days. A person without one of these gets no section.
    if (!(AanslagItem(s, 683) == 2 || AanslagItem(s, 684) == 2 || AanslagPremieCorrectie(s) ||
          AanslagDeelsAowPlichtig(s)))
        return;
    // English shows how the premium income is built up in any case, Dutch when there is a
    // correction to explain. The plus rule in the table depends on the correction alone, so
    // English without a correction shows row 677 and then 676 with no rule between them.
    constexpr TAanslagToets correctieOfEngels = [](const TAanslagStand& x) {
        return x.Taal == atEngels || AanslagPremieCorrectie(x);
    };
    // After the days and percentages come one or two calculations of the same form: a maximum,
    // then the lower amount that applies. Aow/Anw uses items 698 and 687, Wlz uses 699 and 675.
    // Dutch puts the applied amount in the default column 4, English keeps it in column 3 under
    // the maximum and adds blank lines, which is why these rows are separate per language.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagNLEN(Kop1),
         .Tekst = {"Berekening premie-inkomen/percentages bij afwijkende premieplicht",
                   "Calculation of national insurance premium income in case of deviating insurance"}},
        {.Bouw = AanslagNLEN(Regel),
         .Label =
             [](const TAanslagStand& x) {
                 return TaalTekst("Aantal dagen Aow/Anw-plicht   _: ", "Number of days Aow/Anw duty   _: ") +
                        IntNaarStr(AanslagPremieplicht(x).Dagen1) +
                        AanslagPeriodeTekst(AanslagPremieplicht(x).Periode1);
             }},
        {.Als = AanslagDeelsAowPlichtig,
         .Bouw = AanslagNL(Regel),
         .Label =
             [](const TAanslagStand& x) {
                 return "Waarvan dagen Aow-plicht      _: " + IntNaarStr(AanslagPremieplicht(x).DagenVoorAow);
             }},
        {.Bouw = AanslagNLEN(Regel),
         .Label =
             [](const TAanslagStand& x) {
                 return TaalTekst("Aantal dagen Wlz/Zvw-plicht   _: ", "Number of days Wlz/Zvw duty   _: ") +
                        IntNaarStr(AanslagPremieplicht(x).Dagen2) +
                        AanslagPeriodeTekst(AanslagPremieplicht(x).Periode2);
             }},
        // English names the partial AOW liability after the Wlz/Zvw days.
        {.Als = AanslagDeelsAowPlichtig,
         .Bouw = AanslagEN(Regel),
         .Label =
             [](const TAanslagStand& x) {
                 return "Of which days of Aow-duty     _: " + IntNaarStr(AanslagPremieplicht(x).DagenVoorAow);
             }},
        {.Als =
             [](const TAanslagStand& x) {
                 // The total is worth a line when it is longer than both periods. With 180 and 240
                 // days in a total of 360 it is printed; when one of the periods already has 360
                 // days it would add nothing.
                 return std::max(AanslagDagenAow(x), AanslagDagenWlz(x)) < AanslagPremieplicht(x).DagenTotaal;
             },
         .Bouw = AanslagNLEN(Regel),
         .Label =
             [](const TAanslagStand& x) {
                 return TaalTekst("Aantal dagen premieplichtig   _: ", "Number of days (total period) _: ") +
                        IntNaarStr(AanslagPremieplicht(x).DagenTotaal);
             }},
        {.Bouw = AanslagNLEN(Regel),
         .Label =
             [](const TAanslagStand& x) {
                 // The total percentage is taken from Som and not added up from the three parts
                 // shown before it.
                 const TPremiePercentages& pc = Premiepercentages[static_cast<size_t>(x.p)];
                 return TaalTekst("Premiepercentages: AOW ", "Percentages: AOW ") + AanslagPercentage(pc.Aow) +
                        "% Anw " + AanslagPercentage(pc.Anw) + "%  Wlz " + AanslagPercentage(pc.Wlz) +
                        TaalTekst("% Totaal ", "% Total ") + AanslagPercentage(pc.Som) + "%";
             }},
        {.Als = correctieOfEngels,
         .Bouw = AanslagNLEN(Nihil),
         .Kolom = 3,
         .Bedrag = AanslagPost<677>,
         .Tekst = {"Premie-inkomen uit werk en woning", "Premium income from employment and home ownership"}},
        {.Als = correctieOfEngels,
         .Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagMinPost<681>,
         .Tekst = {"Correctie inkomen tijdens periode premieplicht",
                   "Correction income during period of premium duty"}},
        {.Als = correctieOfEngels,
         .Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<608>,
         .Tekst = {"Vrijgesteld inkomen met premieplicht", "Tax exempted income international organisation"}},
        {.Als = AanslagPremieCorrectie, .Bouw = AanslagNLEN(PlusStreep), .Kolom = 3},
        {.Bouw = AanslagNLEN(Nihil),
         .Kolom = 3,
         .Bedrag = AanslagPost<676>,
         .Tekst = {"Premie-inkomen", "Premium income"}},
        {.Als = AanslagPostNietNul<680>,
         .Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<680>,
         .Tekst = {"Correctie inkomen in periode zonder premieplicht", "Income during period without premium duty"},
         .Na = TAanslagNa::MinStreep},
        {.Als = AanslagPostNietNul<680>,
         .Bouw = AanslagNLEN(Nihil),
         .Kolom = 3,
         .Bedrag = AanslagPost<712>,
         .Tekst = {"Premie-inkomen tijdens periode met premieplicht", "Premium income during period of premium duty"}},
        {.Als = AanslagAowAnders, .Bouw = AanslagNLEN(Regel), .Tekst = {"Aow/Anw-inkomen", "Aow/Anw income"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<698>,
         .Label =
             [](const TAanslagStand& x) {
                 // The label shows the formula and the amount column the outcome from item 698;
                 // nothing is calculated here. A limit of 36000 with 180 days reads as "36.000 x
                 // 180/360" and corresponds to 18000. The Wlz row further down does the same with
                 // Dagen2 and item 699.
                 return TaalTekst("Maximaal premie-inkomen (= ", "Maximum premium income (= ") + AanslagGrensTekst(x) +
                        " x " + IntNaarStr(AanslagPremieplicht(x).Dagen1) + "/360) ";
             }},
        {.Bouw = AanslagEN(Leeg)},
        {.Bouw = {Nihil, Geen, Geen},
         .Bedrag = AanslagPost<687>,
         .Tekst = {"Toe te passen premie-inkomen (laagste van de twee)"}},
        {.Bouw = AanslagEN(Nihil), .Kolom = 3, .Bedrag = AanslagPost<687>, .Tekst = {"", "The lower of the two"}},
        {.Als = AanslagAowAnders, .Bouw = AanslagEN(Leeg)},
        {.Als = AanslagAowAnders, .Bouw = AanslagNLEN(Regel), .Tekst = {"Wlz-inkomen", "Wlz income"}},
        {.Als = AanslagAowAnders,
         .Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<699>,
         .Label =
             [](const TAanslagStand& x) {
                 return TaalTekst("Maximaal jaarpremie-inkomen (= ", "Maximum premium income  (=") +
                        AanslagGrensTekst(x) + " x " + IntNaarStr(AanslagPremieplicht(x).Dagen2) + "/360) ";
             }},
        {.Als = AanslagAowAnders, .Bouw = AanslagEN(Leeg)},
        {.Als = AanslagAowAnders,
         .Bouw = AanslagNL(Nihil),
         .Bedrag = AanslagPost<675>,
         .Tekst = {"Toe te passen premie-inkomen (laagste van de twee)"}},
        {.Als = AanslagAowAnders,
         .Bouw = AanslagEN(Nihil),
         .Kolom = 3,
         .Bedrag = AanslagPost<675>,
         .Tekst = {"", "The lower of the two"}},
    };
    DrukAanslagRegels(Regels, s);
    EindeBlok();
}

// ---- relief for foreign immovable property in box 3

// The entity of the base and of a Dutch period's figures: the person's or the couple's, four further for a
// return with a Dutch and a foreign period.
int AanslagOnroerendEntiteit(const TAanslagStand& s) { return KiesEntiteit(s.v, s.p); }
// The shift is applied to the base and the benefit, not to the foreign property in item 533. For
// person 1 with the flag set the benefit is read from entity 5, and without it from entity 1.
int AanslagOnroerendPeriode(const TAanslagStand& s) { return IsMBiljet[static_cast<size_t>(s.p)] ? 4 : 0; }

void DrukAanslagOnroerend(const TAanslagStand& s) {
    using enum TAanslagBouw;
    if (AanslagItem(s, 548) <= 0) return;
    // The letters in the labels spell out the formula. With A at 50000, B at 200000 and C at 8000,
    // D is 2000; with E at 8000 and F at 2400 the relief is 2000/8000 x 2400 = 600. The steps are
    // read from the value table and not recalculated, so A, B and C must come from the entities
    // that the calculation used, or the printed formula would not add up.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagNLEN(Kop1),
         .Tekst = {"Berekening aftrek elders belaste onroerende zaken box 3",
                   "Calculation of double tax relief box 3 immovable property"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 2,
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 { return T(x.v, AanslagOnroerendEntiteit(x), 533); },
         .Tekst = {"A Onroerende zaken in het buitenland", "A Immovable property abroad"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 2,
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 {
             return T(x.v, AanslagOnroerendEntiteit(x) + AanslagOnroerendPeriode(x), 279);
         },
         .Tekst = {"B Grondslag sparen en beleggen ", "B Basis of the return"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 2,
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 { return T(x.v, x.p + AanslagOnroerendPeriode(x), 280); },
         .Tekst = {"C Voordeel sparen en beleggen", "C Income from savings and investments"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<245>,
         .Tekst = {"D Voordeel over elders belast bezit (A/B) X C", "D Income on property abroad (A/B) X C"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<537>,
         .Tekst = {"E Belastbaar inkomen box 3 (noemerinkomen) ", "E taxable income box 3"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<621>,
         .Tekst = {"F Inkomstenbelasting", "F Income tax"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Bedrag = AanslagPost<548>,
         .Tekst = {"Aftrek elders belast onroerende zaken: (D/E) X F", "Double tax releaf bo3 immovable property"}},
    };
    DrukAanslagRegels(Regels, s);
    EindeBlok();
}

}  // namespace

// This entry point and the others that read TaalEngels choose between Dutch and English by the
// global switch. The internal function gets that choice in its stand, and Pers is applied before
// the person is used as an index.
void DrukVerhogingHeffingskorting(int v, int p) {
    DrukAanslagVerhoging({v, Pers(p), TaalEngels ? atEngels : atNederlands});
}

void DrukTeConserverenInkomen(int v, int p) {
    DrukAanslagTeConserveren({v, Pers(p), TaalEngels ? atEngels : atNederlands});
}

void DrukPremiedelenHeffingskorting(int v, int p) {
    DrukAanslagPremiedelen({v, Pers(p), TaalEngels ? atEngels : atNederlands});
}

// The sections decide for themselves whether they apply, so this function fixes the order and the
// Dutch-only parts. It mixes two sources of language: sections called with s use s.Taal, those
// called with variant and person use the switch. An English stand with the switch off would give a
// print in two languages.
void DrukBelastingVervolg(const TAanslagStand& s) {
    const bool nl = s.Taal == atNederlands;
    DrukVerhogingHeffingskorting(s.v, s.p);
    DrukTeConserverenInkomen(s.v, s.p);
    DrukAanslagZorgkosten(s);
    DrukAanslagTariefsaanpassing(s);
    if (nl) DrukAanslagAflopendVerlies(s);
    DrukAanslagAfwijkendTarief(s);
    DrukPremiedelenHeffingskorting(s.v, s.p);
    if (nl)
        DrukPremieInkomen(s.v, s.p);
    else
        DrukPremieInkomenEngels(s.v, s.p);
    if (nl && PersoonsCode(s.p, 12096) == "j") DrukHeffingskortingToelichting(s.v, s.p);
    DrukAftrekEldersOnroerend(s.v, s.p);
    // Uses the same function that puts the star in the box-3 label, so star and section appear
    // together.
    if (nl && !Box3Markering(s.v, s.p).empty()) DrukSchaduwberekeningBox3(s.v, s.p);
}

// The language of the stand is fixed here and selects the rows, but labels built with TaalTekst
// still follow the switch. The English variant therefore needs the switch on, or English rows
// would get Dutch labels.
void DrukPremieInkomen(int v, int p) { DrukPremieInkomenIn({v, Pers(p), atNederlands}); }
void DrukPremieInkomenEngels(int v, int p) { DrukPremieInkomenIn({v, Pers(p), atEngels}); }

void DrukAftrekEldersOnroerend(int v, int p) {
    DrukAanslagOnroerend({v, Pers(p), TaalEngels ? atEngels : atNederlands});
}

// Does not test whether it applies; that is left to the caller through Box3Markering.
void DrukSchaduwberekeningBox3(int v, int p) {
    p = Pers(p);
    SchrijfKop1("* Voordeel uit sparen en beleggen n.a.v. uitspraak Hoge Raad van 24 december 2021");
    SchrijfRegel("Schaduwberekening voorlopige interpretatie Halvert");
    SchrijfRegel("op basis van ingevuld behaald rendement box 3 en uitspraak Hoge Raad");
    // The entered yield, of the couple in the qualifying variant.
    rt::Int64 r = PersoonsItem(0, 6156);
    // The partner's yield is added to a 64-bit value, so two large 32-bit entries cannot overflow.
    // In other variants the yield of person 0 is used alone.
    if (v == 1) r += PersoonsItem(1, 6156);
    // The base of the filer's whole year; in the qualifying variant split by the partner's share (item 6327).
    const TVariantRecord& heelJaar = Periodetabel[0][0];
    const rt::Int64 g = T(v, heelJaar.Soort + heelJaar.EntiteitOffset, 279);
    rt::Int64 deel = g;
    // The partner gets item 6327 and the filer the remainder, so the two shares together give the
    // full base. With a base of 100000 and 30000 for the partner, the filer has 70000.
    if (v == 1) deel = p == 0 ? g - PersoonsItem(0, 6327) : PersoonsItem(0, 6327);
    // Without a base there is no benefit to share out; a result beyond 32 bits raises the range error.
    rt::Int32 voordeel = 0, belasting = 0;
    if (g != 0) {
        // A negative yield counts as 0 here, so it gives no negative benefit, while the line
        // further down still shows the yield as entered. The division is reached with a base other
        // than 0, thanks to the test above.
        const long double b = static_cast<long double>(std::max<rt::Int64>(r, 0)) *
                              (static_cast<long double>(deel) / static_cast<long double>(g));
        // The benefit is cut to whole euros first and the tax is taken from that whole amount. A
        // yield of 1005 with half the base gives 502.5, so the benefit is 502 and the tax 150.6,
        // printed as 150. The rate is a literal here, as is the 30% in the box-3 label, so a new
        // rate must be entered in both places.
        voordeel = rt::checked::trunc(b);
        belasting = rt::checked::trunc(voordeel * 0.3L);
    }
    const int k3 = AanslagKolom(3), k4 = AanslagKolom(4);
    if (v == 1) {
        SchrijfLabelBedrag("Ingevuld behaald rendement box 3 gezamenlijk", k4, r);
        SchrijfLabelBedrag("Belasting box 3 gezamenlijk", k4, static_cast<rt::Int64>(T(v, 0, 621)) + T(v, 1, 621));
    } else {
        SchrijfLabelBedrag("Ingevuld behaald rendement box 3", k4, r);
        SchrijfLabelBedrag("Belasting box 3", k4, T(v, 0, 621));
    }
    SchrijfLegeRegel();
    // This line and the next put the same two figures under each other for one person: first from
    // the value table under the current rules, then from the computation above. The tax shown
    // before them in variant 1 is that of both partners together, so it can be higher than the
    // figure here.
    SchrijfLabel2Bedragen("Voordeel en belasting, huidige regelgeving", k3, T(v, p, 278), T(v, p, 621));
    SchrijfLabel2Bedragen("Voordeel en belasting, o.b.v. ingevuld rendement", k3, voordeel, belasting);
    SchrijfLegeRegel();
    SchrijfRegel("Let op! _Aan deze schaduwberekening kunt u geen rechten ontlenen");
    SchrijfRegel("        _Wat het daadwerkelijk rendement is, is niet helemaal duidelijk");
    SchrijfLegeRegel();
    SchrijfRegel("Let op 2_Als u recht op de lagere box 3 belasting wilt claimen, moet u");
    SchrijfRegel("        _tijdig en juist bezwaar maken tegen de DEFINITIEVE aanslag IB 2020");
    EindeBlok();
}
