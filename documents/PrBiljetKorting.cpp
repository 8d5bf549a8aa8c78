// The work-income and tax-credit questions of the return form: the labour rebate settled in the wage
// tax (the work-income statement on the C and M forms), the payment of the general credit and its
// increase, the combination credit, life-course leave, the elderly, the young disabled and green
// investments.
#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/Vraagnummers.h"
#include "foundation/Datums.h"
#include "print/Afdrukhulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"

namespace {

using afdrukhulp::K4;

// Returns whether the question applies and has already written its heading when it does. Flags lie
// one place after the row, so row 43 depends on flag 44. A caller that gets false has to return
// before writing anything, including the closing of the block.
bool KortingKop(int Variant, int Soort, int Persoon, int Rij, std::string_view NL, std::string_view EN) {
    if (!Vraagvlaggen[static_cast<size_t>(rt::checked::index(Variant, 0, 2))][static_cast<size_t>(Pers(Persoon))]
                     [static_cast<size_t>(Rij + 1)])
        return false;
    SchrijfKop2(rt::AnsiString(Vraagnummer(Rij, Soort)) + TaalTekst(NL, EN));
    return true;
}
void KortingRegel(std::string_view NL, std::string_view EN) { SchrijfRegel(TaalTekst(NL, EN)); }
void KortingBedrag(std::string_view NL, std::string_view EN, Int32 Bedrag) {
    SchrijfLabelBedragGearceerd(TaalTekst(NL, EN), K4(), Bedrag);
}
void KortingJaNee(std::string_view NL, std::string_view EN, bool Ja) { SchrijfLabelJaNee(TaalTekst(NL, EN), Ja, K4()); }
// An item of the person in the person's own variant, whatever variant the form is printed for.
Int32 KortingEigen(int Persoon, int Item) { return T(Persoonsvariant[static_cast<size_t>(Pers(Persoon))], Persoon, Item); }

}  // namespace

// Uses the same row 43, and so the same flag and number, as DrukVraagArbeidsinkomen, which prints
// the longer statement. Which of the two belongs on a form is not decided here.
void DrukVraagArbeidskorting(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!KortingKop(Variant, Soort, p, 43, " In de loonheffing opgenomen arbeidskorting", " Labor rebate in wage tax")) return;
    // The heading follows the printed variant, but the amount is taken from the person's own
    // variant through KortingEigen.
    KortingBedrag("a_Totaal verrekende arbeidskorting", "a_Total labor rebate applied", KortingEigen(p, 47));
    EindeBlok();
}

// Gives the full statement of work income, in the person's own variant throughout. The sums are
// stored items, not additions made here, so a new income row would also have to be included in
// items 402 and 637 where those are computed.
void DrukVraagArbeidsinkomen(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!KortingKop(Variant, Soort, p, 43, " Opgaaf arbeidsinkomen", " Work income")) return;
    auto w = [p](int Item) { return KortingEigen(p, Item); };
    KortingBedrag("a_Totaal verrekende arbeidskorting", "a_Total labor rebate applied", w(47));
    KortingRegel(" _Uw arbeidsinkomen waarover Nederland heft", " _Work income subject to tax in the Netherlands ");
    KortingBedrag(" _Loon, ziektewetuitkeringen e.d. uit loondienst in Nederland",
                  " _Wages, statutory sick pay etc. in the Netherlands", w(41));
    KortingBedrag(" _Fooien, aandelenoptierechten e.d. niet onder de loonheffing",
                  " _Tips, stock option rights etc. not subject to payroll tax", w(43));
    KortingBedrag(" _Inkomsten uit loondienst buiten Nederland", " _Wages from abroad", w(45));
    KortingBedrag(" _Vrijgesteld loon van een internationale organisatie", " _Exempt wages from international organizations",
                  w(51));
    KortingBedrag(" _Winst uit ondernemerschap", " _Profit from private enterprise", w(8));
    KortingBedrag(" _Inkomsten uit overig werk", "_Income from other activities", w(61));
    // The first plus line closes the separate kinds of income into item 402. The second, further
    // down, adds the income from abroad in item 640 to reach item 637.
    SchrijfPlusStreep(K4());
    KortingBedrag(" _Arbeidsinkomen in Nederland", " _Work income in the Netherlands", w(402));
    KortingBedrag(" _Arbeidsinkomen buiten Nederland tijdens buitenlandse periode",
                  " _Work income from abroad during foreign period", w(640));
    SchrijfPlusStreep(K4());
    KortingBedrag(" _Uw arbeidsinkomen in Nederland en buiten Nederland samen",
                  " _Work income in the Netherlands and abroad together", w(637));
    EindeBlok();
}

void DrukVraagUitbetalingHeffingskorting(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!KortingKop(Variant, Soort, p, 44, " Uitbetaling algemene heffingskorting", " General tax credit payment")) return;
    KortingRegel("a_Voldeed u aan de voorwaarden voor uitbetaling van de algemene",
                 "a_Did you meet the conditions for payment of the general");
    // Each value of item 664 other than zero counts as yes.
    KortingJaNee(" _heffingskorting?", " _tax credit?", T(Variant, p, 664) != 0);
    // Only the C form (6) and the M form (7) ask for the partner's figures; on the others the
    // question ends after a.
    if (Soort == 6 || Soort == 7) {
        const int q = AnderePersoon(p);
        KortingRegel("b_Wilt u de algemene heffingskorting via uw voorlopige aanslag",
                     "b_Do you want the general tax credit to be paid via your ");
        KortingRegel(" _laten uitbetalen? Vul dan het verzamelinkomen van",
                     " _provisional personal income tax assessment? Then please fill in the ");
        // The partner's income is looked up under the partner, in the partner's own variant. The
        // tax due in the next row is instead an item of the person, number 456 in the printed
        // variant, so the two rows must not be switched to one source.
        KortingBedrag(" _de fiscale partner in", " _collective income of the tax partner", KortingEigen(q, 417));
        KortingBedrag(" _Verschuldigde inkomstenbelasting en premie partner", " _Incometax and premiums due partner ",
                      T(Variant, p, 456));
    }
    EindeBlok();
}

// The answer at a is a fixed yes, because the heading flag already keeps the question off forms
// where it does not apply.
void DrukVraagBijzondereVerhoging(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!KortingKop(Variant, Soort, p, 45, " Bijzondere verhoging heffingskorting", " Special increase levy rebate")) return;
    KortingRegel("a_Voldeed u aan de voorwaarden voor verhoging van de", "a_Did you meet the conditions for the increase of");
    KortingJaNee(" _algemene heffingskorting?", " _the general levy rebate?", true);
    // The joint income at home and abroad is asked in variant 2 only, and comes from ProRataTabel
    // rather than from the items used elsewhere in these questions.
    if (Variant == 2) {
        SchrijfLegeRegel();
        KortingBedrag("b_Uw inkomen uit Nederland en buitenland", "b_Please fill in your income in the Netherlands and abroad",
                      ProRataTabel(p, 2, 137));
    }
    EindeBlok();
}

void DrukVraagCombinatiekorting(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!KortingKop(Variant, Soort, p, 46, " Inkomensafhankelijke combinatiekorting", " Income-related combination tax credit"))
        return;
    KortingRegel("a_Voldeed u aan de voorwaarden voor de", "a_Did you meet the conditions for the");
    // The condition counts as met when item 484, looked up in the printed variant, is not zero.
    KortingJaNee(" _inkomensafhankelijke combinatiekorting", " _income-related combination tax credit",
                 T(Variant, p, 484) != 0);
    // The date is stored as text, gets dashes between its parts and is then set in a shaded field
    // of 14 positions. It starts three positions before K4, so it does not line up with the
    // amounts by itself.
    SchrijfLabelTekst(TaalTekst("b_Geboortedatum van het jongste kind", "b_Date of birth of the youngest child"),
                      GearceerdVeld(DatumMetScheiding(Persoonsteksten[static_cast<size_t>(p)][37], '-'), 14), K4() - 3);
    EindeBlok();
}

// One stored amount, item 491 of the printed variant; the flag in the heading is the sole
// condition, so a zero is passed on too.
void DrukVraagLevensloopverlofkorting(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!KortingKop(Variant, Soort, p, 47, " Levensloopverlofkorting", " Life-course leave tax credit")) return;
    KortingBedrag("a_Totaal levensloopverlofkorting", "a_Total life-course leave tax credit", T(Variant, p, 491));
    EindeBlok();
}

void DrukVraagOuderenkorting(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!KortingKop(Variant, Soort, p, 48, " Heffingskortingen voor AOW-gerechtigden",
                    " Tax credit for persons entitled to an old-age pension"))
        return;
    // Here the item must be exactly 1 for a yes, a stricter test than the comparison with zero
    // used for the general and combination credits. A value of 2 would print as no.
    KortingJaNee("a_Voldeed u aan de voorwaarden voor alleenstaande-ouderenkorting?",
                 "a_Did you meet the conditions of the elderly persons tax credit?", T(Variant, p, 472) == 1);
    EindeBlok();
}

void DrukVraagJonggehandicaptenkorting(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!KortingKop(Variant, Soort, p, 49, " Heffingskorting voor jonggehandicapten", " Young disabled persons levy rebate"))
        return;
    const bool ja = T(Variant, p, 473) == 1;
    // The English question is spread over two lines, with the answer on the second, while the
    // Dutch one fits on one. The answer is worked out once beforehand, so both languages show the
    // same result.
    if (TaalEngels) {
        SchrijfRegel("a_Did you meet the conditions for the young disabled");
        SchrijfLabelJaNee(" _persons levy rebate?", ja, K4());
    } else {
        SchrijfLabelJaNee("a_Voldeed u aan de voorwaarden voor jonggehandicaptenkorting?", ja, K4());
    }
    EindeBlok();
}

// The exemption is printed for the person in the chosen variant, item 243. In variant 1 an extra
// line first tells that the amount is the share allocated to this person.
void DrukVraagGroeneBeleggingen(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!KortingKop(Variant, Soort, p, 50, " Heffingskorting voor groene beleggingen", " Levy rebate for green investments"))
        return;
    if (Variant == 1) KortingRegel(" _Het aan u toegerekende deel", " _The part that is allocated to you");
    SchrijfSjabloonRegel(TaalTekst("Vrij op", "Exempt on"), SjabloonRechts(K4(), 11));
    // The two caption lines share the right-hand field of 11 positions at K4, so they stand above
    // each other. This one also has a left-hand field, and the tilde in the text separates the
    // contents of the two.
    SchrijfSjabloonRegel(TaalTekst(" _~1 januari", " _~1 January"), SjabloonLinks(1, 30) + SjabloonRechts(K4(), 11));
    KortingBedrag("a_Vrijstelling in box 3 voor groene beleggingen", "a_Exempt in box 3 for green investments",
                  T(Variant, p, 243));
    EindeBlok();
}
