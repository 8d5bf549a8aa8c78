// The national-insurance questions of the return form: the insurance obligation with its periods and
// the correction of the premium income, the three "Verplicht verzekerd" questions of the C and M forms,
// and the income-related Zvw contribution that ends every form.
#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/Vraagnummers.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/FiscDat.h"

namespace {

using afdrukhulp::K3;
using afdrukhulp::K4;

void PremieRegel(std::string_view NL, std::string_view EN) { SchrijfRegel(TaalTekst(NL, EN)); }
// Chooses the label by form language and passes K4() on with it. The lines below that call
// SchrijfLabelBedragGearceerd directly pass K4() too, as do the plus and minus lines, so another
// value here would set these amounts apart from the sum lines under them.
void PremieBedrag(std::string_view NL, std::string_view EN, rt::Int64 Bedrag) {
    SchrijfLabelBedragGearceerd(TaalTekst(NL, EN), K4(), Bedrag);
}
// The middle argument is fixed at 2, so the amounts of the three "Verplicht verzekerd" questions
// come from the same part of ProRataTabel. Callers hand in an index that has already been through
// Pers, so Pers must return such a value unchanged.
rt::Int64 PremieB2(int Persoon, int n) { return ProRataTabel(Pers(Persoon), 2, n); }
// The label padded to column 55, then the period's from and to dates in shaded fields of 5.
void PremiePeriode(std::string_view NL, std::string_view EN, std::string_view Van, std::string_view Tot) {
    // The separator is part of the value, so its length sets where the second date starts: six
    // characters in Dutch, four in English.
    SchrijfLabelTekst(TaalTekst(NL, EN), GearceerdVeld(Van, 5) + TaalTekst(" t/m  ", " to ") + GearceerdVeld(Tot, 5), K3());
}
// Splits one stored period into its two dates and prints them on one line. The Dutch label names
// AOW and Anw, so it serves part b only; part d splits Periode2 itself and calls PremiePeriode
// with the WLZ and Zvw label.
void PremieDeelPeriode(std::string_view Periode) {
    AnsiString van, tot;
    SplitsPeriode(Periode, van, tot);
    PremiePeriode(" _de AOW en Anw, de periode", " _part of 2020, please fill in the period", van, tot);
}

}  // namespace

// Prints the insurance question from heading to EindeBlok. The part letters are fixed in the text
// and do not move up when b or d is left out: a person with 1 for both 683 and 684 gets a, c, e
// and f, and also g unless Soort is 6. Soort comes first here, while the correction and "Verplicht
// verzekerd" functions take Persoon first; both are ints, so a swapped call still compiles.
void DrukVraagVerzekeringsplicht(int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // The flag index is one higher than the row 60 passed to Vraagnummer, the same shift as 67
    // against 66 in the Zvw question. Returning before the heading skips EindeBlok as well, so no
    // empty block is left behind.
    if (!Vraagvlaggen[0][static_cast<size_t>(p)][61]) return;
    const TPeriodeblok& perioden = Premieplichtrecord[static_cast<size_t>(p)];
    // 1., 2.
    SchrijfKop2(rt::AnsiString(Vraagnummer(60, Soort)) +
                TaalTekst(" Verzekeringsplicht volksverzekeringen", " Insurance obligation for the National Insurance Scheme"));
    PremieRegel(" _Als u niet heel 2020 uitsluitend in Nederland verzekerd was voor de premie ",
                " _If you were not insured in the Netherlands for the whole year 2020 for the ");
    PremieRegel(" _volksverzekeringen en Zorgverzekeringswet", " _National Insurance Act and the Healthcare Insurance Act");
    SchrijfLegeRegel();
    // 3., 4.
    if (TaalEngels) SchrijfRegel("a_Were you not socially secured for the AOW/Anw insurance");
    // In English the letter and the first half of the question are on the extra line before, and
    // this label is only the tail. In Dutch the label holds the whole question. The answer is yes
    // only for the value 1.
    SchrijfLabelJaNee(TaalTekst("a_Was u heel 2020 niet verzekerd voor AOW/Anw?", " _for the whole year?"),
                      T(0, p, 683) == 1, K4());
    // Only 2 opens the period question. With 1 the answer above is yes and there is no period to
    // give; with another value, such as 0, the answer is no and the period is still left out.
    if (T(0, p, 683) == 2) {
        PremieRegel("b_Als u in 2020 een deel van het jaar verzekerd was voor",
                    "b_If you were socially secured for the AOW/Anw insurance for a ");
        PremieDeelPeriode(perioden.Periode1);
        SchrijfLegeRegel();
    }
    // 5., 6.
    if (TaalEngels) SchrijfRegel("c_Were you not socially secured for the WLZ/Zvw insurance");
    SchrijfLabelJaNee(TaalTekst("c_Was u heel 2020 niet verzekerd voor WLZ/Zvw?", " _for the whole year?"),
                      T(0, p, 684) == 1, K4());
    // Works like part b but on 684 and Periode2, so the two insurances can have different periods,
    // or only one of them a period.
    if (T(0, p, 684) == 2) {
        PremieRegel("d_Als u in 2020 een deel van het jaar verzekerd was voor",
                    "d_If you were socially secured for the WLZ/Zvw insurance for a ");
        AnsiString van, tot;
        SplitsPeriode(perioden.Periode2, van, tot);
        PremiePeriode(" _de WLZ en Zvw, de periode", " _part of 2020, please fill in the period", van, tot);
        SchrijfLegeRegel();
    }
    // 7.
    DrukCorrectiePremieInkomen(p, Soort);
    EindeBlok();
}

// Continues a block that the caller has opened: it prints no heading and no EindeBlok, and its
// letters start at e because the insurance question uses a to d. Each amount belongs to the last
// text line of its part, so the calls of one part must stay together.
void DrukCorrectiePremieInkomen(int Persoon, int Soort) {
    const int p = Pers(Persoon);
    SchrijfRegel("e" + TaalTekst("_Inkomen over de periode dat u wel verzekerd was voor",
                                 "_Income for the period you were socially secured for the National "));
    PremieRegel(" _de volksverzekeringen, maar waarover in Nederland",
                " _Insurance Act, but on which you were not obliged to pay national ");
    PremieBedrag(" _geen premie verschuldigd is (correctie premie-inkomen)",
                 " _social security premiums in the Netherlands (correction income)", T(0, p, 681));
    SchrijfRegel("f" + TaalTekst("_Inkomen over de periode dat u niet verzekerd was",
                                 "_Income for the period you were not socially secured for the National"));
    PremieBedrag(" _voor de volksverzekeringen (vermindering premie-inkomen)",
                 " _Insurance Act (reduction premium income)", T(0, p, 680));
    // Soort 6, which DrukVerplichtVerzekerdC passes, gets no part g; DrukVerplichtVerzekerdM
    // passes 7 and does get it. As g is the last letter, leaving it out makes no gap.
    if (Soort != 6) {
        SchrijfRegel("g" + TaalTekst("_Vrijgesteld inkomen waarover premie volksverzekeringen",
                                     "_Exempt income on which premiums National Insurance Act"));
        PremieBedrag(" _en premie Zorgverzekeringswet verschuldigd is", " _and premiums Health Insurance are due",
                     T(0, p, 608));
    }
}

// Prints each kind of income with a fixed letter, also when the amount is 0. It has no flag test,
// so the caller decides whether the question appears. The row numbers do not follow the letters: g
// reads 110, h 111 and i 109. A line that moves must take its number along.
void DrukVraagVerplichtVerzekerdInkomsten(int Persoon, int Soort) {
    const int p = Pers(Persoon);
    auto B = [p](int n) { return PremieB2(p, n); };
    SchrijfKop2(rt::AnsiString(Vraagnummer(61, Soort)) +
                TaalTekst(" Verplicht verzekerd: inkomsten", " Obliged socially secured: income"));
    PremieBedrag("a_Winst uit onderneming", "a_Profit from private enterprise", B(101));
    PremieBedrag("b_Loon en ziektewetuitkeringen uit Nederland", "b_Wages and statutory sick pay from the Netherlands", B(147));
    // English needs two lines for part c, with the letter on this extra one, so the next label is
    // only the end of the text. Part l below works the same way.
    if (TaalEngels) SchrijfRegel("c_State pension, private pension and other");
    PremieBedrag("c_AOW, pensioen en andere uitkeringen uit Nederland", " _benefits from the Netherlands", B(148));
    PremieBedrag("d_Loon en dergelijke uit het buitenland", "d_Wages and others from abroad", B(106));
    PremieBedrag("e_Pensioen en uitkeringen uit het buitenland", "e_Foreign pension and social security benefits", B(107));
    PremieBedrag("f_Inkomsten uit overig werk", "f_Income from other activities", B(108));
    PremieBedrag("g_Ontvangen partneralimentatie of afkoopsommen daarvan",
                 "g_Income from alimony or lump sum payments thereof", B(110));
    PremieBedrag("h_Periodieke uitkeringen of afkoopsommen daarvan", "h_Periodic payments or lump sum payments thereof",
                 B(111));
    PremieBedrag("i_Ter beschikking gestelde vermogensbestanddelen", "i_Income from making assets available", B(109));
    PremieBedrag("j_Uitkering bredeherwaarderingskapitaalverzekering", "j_Other income", B(112));
    PremieBedrag("k_Terugontvangen bedrag of vergoeding", "k_Refunded amount or compensation", B(122));
    if (TaalEngels) SchrijfRegel("l_Lump sum payment annuity or other negative payments for ");
    PremieBedrag("l_Afkoop lijfrente of andere negatieve uitgaven inkomensvoorz.", " _income provisions", B(123));
    PremieBedrag("m_Saldo inkomsten eigen woning ", "m_Balance income main residence", B(125));
    SchrijfPlusStreep(K4());
    // Row 144 is read as it stands; nothing is added up here. A line added to or removed from a to
    // m changes the printed list but not this total, so the calculation behind ProRataTabel has to
    // change with it.
    PremieBedrag("n_Tel op: a t/m m", "n_Add: a to m", B(144));
    EindeBlok();
}

void DrukVraagVerplichtVerzekerdAftrekposten(int Persoon, int Soort) {
    const int p = Pers(Persoon);
    auto B = [p](int n) { return PremieB2(p, n); };
    // A total of 0 drops the whole question, without a look at the four separate amounts. The
    // premium-income question reads the same row 145 and still prints its line for it, then with
    // 0.
    if (B(145) == 0) return;
    SchrijfKop2(rt::AnsiString(Vraagnummer(62, Soort)) +
                TaalTekst(" Verplicht verzekerd: aftrekposten", " Obliged socially secured: deductible items"));
    PremieBedrag("a_Betaalde premies voor inkomensvoorzieningen", "a_Expenditure on premiums for income provisions", B(124));
    PremieBedrag("b_Reisaftrek openbaar vervoer", "b_Travel deduction for public transport", B(113));
    PremieBedrag("c_Aftrek wegens geen of een kleine eigenwoningschuld", "c_Deduction for small or no debt main residence",
                 B(126));
    PremieBedrag("d_Persoonsgebonden aftrek", "d_Person-related deductions", B(139));
    SchrijfPlusStreep(K4());
    // Row 145 was tested at the top, so this total is never 0 when it is printed.
    PremieBedrag("e_Tel op: a t/m d", "e_Add: a to d", B(145));
    EindeBlok();
}

// Brings the totals of the two preceding questions together. The subtraction is not done here, as
// 144, 145 and 146 are three separate rows: with 30000 in 144 and 2000 in 145, the printed sum is
// right only if 146 already holds 28000.
void DrukVraagVerplichtVerzekerdPremieInkomen(int Persoon, int Soort) {
    const int p = Pers(Persoon);
    auto B = [p](int n) { return PremieB2(p, n); };
    // 1., 2.
    SchrijfKop2(rt::AnsiString(Vraagnummer(63, Soort)) +
                TaalTekst(" Verplicht verzekerd: premie-inkomen", " Obliged socially secured: premium income"));
    // The question number is looked up for this Soort and so follows the numbering of the form,
    // but the letters n here and e in the next label are plain text. They must match the total
    // lines of the income and deduction questions.
    SchrijfLabelBedragGearceerd(TaalTekst("a_Neem over van vraag ", "a_Copied from question ") +
                                    rt::AnsiString(Vraagnummer(61, Soort)) + "n",
                                K4(), B(144));
    SchrijfLabelBedragGearceerd(TaalTekst("b_Neem over van vraag ", "b_Copied from question ") +
                                    rt::AnsiString(Vraagnummer(62, Soort)) + "e",
                                K4(), B(145));
    SchrijfMinStreep(K4());
    PremieBedrag("c_Trek af: a min b. Premie-inkomen", "c_Subtract: a - b. Premium income", B(146));
    // The withheld tax in part d stands outside the subtraction, hence the blank line. For a
    // person marked in IsKwalificerend the line stays but shows 0.
    SchrijfLegeRegel();
    // 3.
    PremieBedrag("d_Ingehouden Nederlandse loonheffing (niet eerder vermeld)",
                 "d_Dutch payroll tax withheld (not previously mentioned)",
                 IsKwalificerend[static_cast<size_t>(p)] ? 0 : T(2, p, 579));
    // 4.
    EindeBlok();
}

// Prints nothing when 683 and 684 are both 1, that is, not insured all year on either count. One
// of them is not enough: 683 at 1 with 684 at 2 goes on to all four calls. Their order matters,
// because the premium-income question refers back to totals in the two questions before it.
void DrukVerplichtVerzekerdC(int Persoon) {
    const int p = Pers(Persoon);
    if (T(0, p, 683) == 1 && T(0, p, 684) == 1) return;
    DrukVraagVerzekeringsplicht(6, p);
    DrukVraagVerplichtVerzekerdInkomsten(p, 6);
    DrukVraagVerplichtVerzekerdAftrekposten(p, 6);
    DrukVraagVerplichtVerzekerdPremieInkomen(p, 6);
}

// Same sequence with Soort 7 but without the test on 683 and 684, so the income and premium-income
// questions are printed even for a person who was insured for neither.
void DrukVerplichtVerzekerdM(int Persoon) {
    const int p = Pers(Persoon);
    DrukVraagVerzekeringsplicht(7, p);
    DrukVraagVerplichtVerzekerdInkomsten(p, 7);
    DrukVraagVerplichtVerzekerdAftrekposten(p, 7);
    DrukVraagVerplichtVerzekerdPremieInkomen(p, 7);
}

// Prints wage question a and, unless its answer is yes, the military period, the profit lines and
// the foreign-income lines. The flag is tested before the heading, so a person without this
// question gets no empty block.
void DrukVraagZvwBijdrage(int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // 1.
    if (!Vraagvlaggen[0][static_cast<size_t>(p)][67]) return;
    auto w = [p](int Item) { return T(0, p, Item); };
    SchrijfKop2(rt::AnsiString(Vraagnummer(66, Soort)) +
                TaalTekst(" Inkomensafhankelijke bijdrage Zorgverzekeringswet",
                          " Income subject to the Healthcare Insurance Act"));
    // 2.
    PremieRegel("a_Is het totale loon op de", "a_Did the total wages on the annual ");
    // The limit in the question comes from MaxBijdrageinkomenZvw(), so the printed text moves with
    // that value. TrimSpaties lets the question mark follow the number directly.
    SchrijfLabelTekst(TaalTekst(" _jaaropgaven over 2020 hoger dan ", " _statement exceed ") + "\x80 " +
                          TrimSpaties(IntMetPunten(MaxBijdrageinkomenZvw(), 7)) + "?",
                      JaNeeVeldGearceerd(w(721) == 1), K4());
    // 3.
    if (w(721) != 1) {
        // Reached only when the answer to a is not yes; otherwise the block ends after a. Van and
        // Tot are already separate here, so SplitsPeriode is not needed as it is for the insurance
        // periods.
        const TPeriodeAfdruk& militair = PeriodeAfdruk[static_cast<size_t>(p)];
        if (TaalEngels) SchrijfRegel("b_If you were in military service ");
        PremiePeriode("b_Als u in 2020 militair was, de periode", " _in 2020, please fill in the period", militair.Van,
                      militair.Tot);
        // The letters of the lines that follow run on from c.
        char letter = 'c';
        // Returns the current letter and moves on by one, so it must be called exactly once per
        // part, in print order. With both groups below printed, the profit lines take c to f and
        // the foreign-income lines g to i; without the profit lines the latter take c to e.
        auto volgende = [&letter]() { return rt::AnsiString(1, letter++); };
        // The four parts hang on this one test and not on their amounts, so they are printed even
        // when 723, 757, 78 and 79 are all 0.
        if (w(674) > 3) {
            SchrijfRegel(volgende() + TaalTekst("_In de winst begrepen loon (incl. vergoeding Zvw), waarover bijdrage Zvw is",
                                                "_Wages (incl. HI compensation), that are part of the profit, "));
            PremieBedrag(" _ingehouden", " _on which HI premiums were withheld", w(723));
            SchrijfLabelBedragGearceerd(volgende() + TaalTekst("_Winst behaald als deelvisser", "_Profit made as fisherman"),
                                        K4(), w(757));
            // Taken before the language test, so the letter is used up once whichever branch
            // prints it. As c and d are gone by now, it is always e.
            const rt::AnsiString e = volgende();
            if (TaalEngels) {
                SchrijfRegel(e + "_Annuity premiums paid decreasing old age reserve");
                SchrijfLabelBedragGearceerd(" _(no liquidation)", K4(), w(78));
            } else {
                SchrijfLabelBedragGearceerd(e + "_Omzetting fiscale oudedagsreserve in lijfrente (geen staking)", K4(), w(78));
            }
            SchrijfLabelBedragGearceerd(
                volgende() + TaalTekst("_Omzetting fiscale oudedagsreserve in lijfrente (staking)",
                                       "_Annuity premiums paid decreasing old age reserve (liquidation)"),
                K4(), w(79));
        }
        // The cast on the first value makes the whole addition 64-bit. One amount is enough to
        // print all three parts: with 736 at 500 and the others at 0, the parts for 716 and 717
        // follow with 0.
        if (static_cast<rt::Int64>(w(717)) + w(716) + w(736) != 0) {
            SchrijfLegeRegel();
            SchrijfRegel(volgende() + TaalTekst("_Buitenlands loon waarover de werkgever geen",
                                                "_Foreign wages on which the employer has not"));
            PremieBedrag(" _inkomensafhankelijke Zvw-bijdrage heeft ingehouden", " _withheld an HI contribution", w(736));
            SchrijfRegel(volgende() + TaalTekst("_Inkomen over de periode dat u wel verzekerd was voor",
                                                "_Income for the period that you were socially secured for the"));
            PremieRegel(" _de Zorgverzekeringswet, maar waarover in Nederland",
                        " _HI but over which you are not obliged to pay any premium");
            PremieBedrag(" _geen premie verschuldigd was (correctie bijdrage-inkomen Zvw)",
                         " _in the Netherlands (correction contribution income HI)", w(716));
            SchrijfRegel(volgende() + TaalTekst("_Inkomen waarover u vermindering van inkomensafhankelijke bijdrage ",
                                                "_Income over which you request reduction of income-related"));
            PremieBedrag(" _Zorgverzekeringswet vraagt (vermindering bijdrage-inkomen Zvw)",
                         " _HI contribution (reduction contribution-income HI)", w(717));
        }
    }
    // 4.
    EindeBlok();
}
