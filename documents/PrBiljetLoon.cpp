// The box-1 income questions of the return form: wages, pensions and benefits, international
// organisations, foreign wages and benefits, travel deduction, other work and assets made available.
#include "calculation/Namenkaart.h"
#include "documents/PrBiljet.h"
#include "documents/Vraagnummers.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/FiscDat.h"
#include "returndata/Specificaties.h"

namespace {

using afdrukhulp::K3;
using afdrukhulp::K4;

// Decides whether a question is printed at all. Variant is checked against the bounds 0 and 2, and
// Persoon passes through Pers before it serves as an index. The flags sit one place further than
// the row number, so Rij 13 reads entry 14. The question functions test this before they write
// anything, so a question that is off leaves neither a heading nor an empty block.
bool LoonVlag(int Variant, int Persoon, int Rij) {
    return Vraagvlaggen[static_cast<size_t>(rt::checked::index(Variant, 0, 2))][static_cast<size_t>(Pers(Persoon))]
                       [static_cast<size_t>(Rij + 1)];
}
// Rij is the row number that LoonVlag takes too, so the heading and the flag of a question must
// use the same one. Toevoeging is appended as it stands in either language; an addition for one
// language only cannot pass through here, which is why DrukVraagPensioen builds its own heading.
void LoonKop(int Rij, int Soort, std::string_view NL, std::string_view EN, std::string_view Toevoeging = {}) {
    SchrijfKop2(rt::AnsiString(Vraagnummer(Rij, Soort)) + TaalTekst(NL, EN) + rt::AnsiString(Toevoeging));
}
void LoonRegel(std::string_view NL, std::string_view EN) { SchrijfRegel(TaalTekst(NL, EN)); }
// Places the amount in column K4, the column in which the lists put their main amount, so that
// single amounts and list totals line up.
void LoonBedrag(std::string_view NL, std::string_view EN, Int32 Bedrag) {
    SchrijfLabelBedragGearceerd(TaalTekst(NL, EN), K4(), Bedrag);
}
// An entry list of a screen: descriptions from column 3, the amounts of two card columns.
void LoonLijst(int Persoon, std::string_view Code, std::string_view Letters, int Kolom1, int Kolom2, int Kolom3) {
    // The position of a column in this row matters, not just its value: wages fill the second and
    // third amount slot (0, K3, K4), pensions the first and second (K3, K4, 0), and lists with one
    // amount only the third (0, 0, K4). A slot without a column gets 0.
    DrukVeldenMetOverig(Persoon, Code, Letters, {3, 0, Kolom1, Kolom2, Kolom3, 0});
}
// Captions over the withheld tax and the amount of a list.
void LoonKoppen(std::string_view NaamNL, std::string_view NaamEN, std::string_view BedragNL1, std::string_view BedragEN1,
                std::string_view BedragNL2, std::string_view BedragEN2) {
    // The caption for the withheld tax is split over both lines ("Ingehouden" above
    // "loonheffing"), so the two calls must stay together and in this order. The name caption
    // stands on the lower line, directly above the entries.
    SchrijfLabelMet2Teksten("", TaalTekst("Ingehouden", "Payroll tax"), K3(), TaalTekst(BedragNL1, BedragEN1));
    SchrijfLabelMet2Teksten(TaalTekst(NaamNL, NaamEN), TaalTekst("loonheffing", "withheld"), K3(),
                            TaalTekst(BedragNL2, BedragEN2));
}

}  // namespace

// Prints the list of employers with its two totals, then the income outside payroll tax. The
// totals are not added up from the printed entries but read from the calculated items with T, so
// list and total agree only when both come from the same recalculation.
void DrukVraagLoon(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!LoonVlag(Variant, p, 13)) return;
    // The second index e selects the person and the period together: p is the whole year, p + 4
    // the Dutch period and p + 8 the foreign period. With p = 1 the three amounts of item 41 come
    // from 1, 5 and 9. The other questions in this file use the same offsets.
    auto w = [Variant](int e, int Item) { return T(Variant, e, Item); };
    // 1. - 3.
    LoonKop(13, Soort, " Loon en ziektewetuitkeringen", " Salaries and statutory sick pay", UitNederlandTekst);
    LoonRegel("a_Loon, ziektewetuitkering en andere inkomsten uit loondienst",
              "a_Wages, statutory sick pay and other income from employment");
    LoonRegel(" _in Nederland", " _in the Netherlands");
    SchrijfLabelMetTekst("", TaalTekst("Ingehouden", "Payroll tax"), K3());
    SchrijfLabelMet2Teksten(TaalTekst(" _Naam van de werkgever(s)", " _Name of the employer(s)"),
                            TaalTekst("loonheffing", "withheld"), K3(), TaalTekst("Loon", "Wages"));
    // 4., 5.
    LoonLijst(p, "0110.00", PersoonLetters(p, 12, true), 0, K3(), K4());
    SchrijfPlusStrepen2(K3(), K4());
    // The order follows the captions: item 48, the withheld tax, under K3 and item 41, the wages,
    // under K4.
    SchrijfLabel2BedragenGearceerd("", K3(), w(p, 48), w(p, 41));
    // 6., 7.
    if (IsMBiljet[static_cast<size_t>(p)]) {
        LoonBedrag("b_Loon over de Nederlandse periode ", "b_Wages over the Dutch period", w(p + 4, 41));
        LoonBedrag("c_Loon over de buitenlandse periode ", "c_Wages over the foreign period", w(p + 8, 41));
        SchrijfLegeRegel();
        LoonRegel("d_Fooien, aandelenoptierechten en andere inkomsten uit loondienst",
                  "d_Tips, stock option rights and other income from employment which ");
        // The label runs over two lines and the amount belongs to the second, so the LoonRegel
        // before it must directly precede this call.
        LoonBedrag(" _die niet onder de loonheffing vielen", " _were not subject to payroll tax", w(p, 43));
        LoonBedrag("e_Fooien e.d. over de Nederlandse periode ", "e_Tips etc. over the Dutch period", w(p + 4, 43));
        LoonBedrag("f_Fooien e.d. over de buitenlandse periode ", "f_Tips etc over the foreign period", w(p + 8, 43));
    } else {
        SchrijfLegeRegel();
        LoonRegel("b_Fooien, aandelenoptierechten en andere inkomsten uit loondienst",
                  "b_Tips, stock option rights and other income from employment which ");
        LoonBedrag(" _die niet onder de loonheffing vielen", " _were not subject to payroll tax", w(p, 43));
    }
    // 8.
    EindeBlok();
}

// Prints two lists in one block: the benefits, and through DrukAfkoopsommenLijfrente the annuity
// lump sums. Each has its own totals; no sum of the two is printed.
void DrukVraagPensioen(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!LoonVlag(Variant, p, 14)) return;
    auto w = [Variant](int e, int Item) { return T(Variant, e, Item); };
    // 1. The English heading has no addition.
    SchrijfKop2(rt::AnsiString(Vraagnummer(14, Soort)) +
                TaalTekst(" AOW, pensioen, lijfrente en andere uitkeringen" + UitNederlandTekst,
                          "  State/private pension, annuity and other social security benefits"));
    // 2. - 4.
    SchrijfRegelGebroken(
        SchrijfVraagregels({TaalTekst("a_AOW, pensioen, lijfrente en andere uitkeringen en afkoopsommen",
                                      "a_State/private pension, annuity and other social security benefits and lump sum payments"),
                            TaalTekst(" _die onder de loonheffing vielen", " _which were subject to payroll tax")}),
        2);
    // The columns run tax first, amount second, and the list and the totals below must keep that
    // order: K3 holds item 93 and K4 holds item 92.
    LoonKoppen(" _Naam van de uitkeringsinstantie(s)", " _Name of the benefit agency", "Pensioen of", "Pension or",
               "uitkering", "benefit");
    LoonLijst(p, "0111.00", PersoonLetters(p, 12, true), K3(), K4(), 0);
    SchrijfPlusStrepen2(K3(), K4());
    SchrijfLabel2BedragenGearceerd("", K3(), w(p, 93), w(p, 92));
    // 5., 6.
    if (IsMBiljet[static_cast<size_t>(p)]) {
        LoonBedrag("b_Pensioen e.d. over de Nederlandse periode ", "b_Pension etc. over the Dutch period", w(p + 4, 92));
        LoonBedrag("c_Pensioen e.d. over de buitenlandse periode ", "c_Pension etc. over the foreign period",
                   w(p + 8, 92));
        SchrijfLegeRegel();
        // The letter is passed in because the period lines b and c come before the lump sums on an
        // M return. Their own period lines e and f follow here and not in the called function,
        // which knows nothing of the periods.
        DrukAfkoopsommenLijfrente(Variant, p, "d");
        LoonBedrag("e_Afkoopsommen lijfrente over de Nederlandse periode ",
                   "e_Lump sum payment annuity over the Dutch period", w(p + 4, 94));
        LoonBedrag("f_Afkoopsommen lijfrente over de buitenlandse periode ",
                   "f_Lump sum payment annuity over the foreign period", w(p + 8, 94));
    } else {
        DrukAfkoopsommenLijfrente(Variant, p, "b");
    }
    // 7.
    EindeBlok();
}

// Writes a part of the pension question, without testing a flag and without closing the block. The
// caller must have done the first and must do the second, otherwise the lump sums would come loose
// from their heading or stay unprinted until a later block end.
void DrukAfkoopsommenLijfrente(int Variant, int Persoon, std::string_view Letter) {
    const int p = Pers(Persoon);
    // The copy makes it possible to join the letter to the label texts with +, which a string_view
    // does not offer.
    const rt::AnsiString letter(Letter);
    SchrijfRegel(TaalTekst(letter + "_Afkoopsommen lijfrente waarover revisierente is verschuldigd",
                           letter + "_Lump sum payment annuity on which revision interest is due"));
    SchrijfLabelMet2Teksten("", TaalTekst("Ingehouden", "Payroll tax"), K3(), TaalTekst("Afkoopsom", "Lump sum"));
    // The second caption line has "annuity" over the amounts in English only.
    SchrijfLabelMet2Teksten(TaalTekst(" _Naam uitkeringsinstantie(s)", " _Name of the benefit agency"),
                            TaalTekst("loonheffing", "withheld"), K3(), TaalEngels ? "annuity" : "");
    LoonLijst(p, "0111.10", PersoonLetters(p, 12, true), K3(), K4(), 0);
    SchrijfPlusStrepen2(K3(), K4());
    // Item 96 is the withheld tax and item 94 the lump sum; the caller prints the period shares of
    // 94 again at p + 4 and p + 8, but not those of 96.
    SchrijfLabel2BedragenGearceerd("", K3(), T(Variant, p, 96), T(Variant, p, 94));
}

// Takes no Variant: the flag and both totals come from variant 0. The question holds two separate
// lists, exempt wages (total 51) and exempt EU pension (total 52), which share one set of entry
// letters.
void DrukVraagInternationaleOrganisatie(int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!LoonVlag(0, p, 15)) return;
    // Fetched once because both lists below use it. The arguments differ from the 12 and true of
    // the wages and pension lists, so this set cannot be swapped for theirs.
    const rt::AnsiString letters = PersoonLetters(p, 4, false);
    LoonKop(15, Soort, " Vrijgestelde inkomsten als werknemer bij een internationale organisatie",
            " Exempt income from international organizations");
    LoonRegel("a_Vrijgestelde inkomsten uit loondienst als werknemer",
              "a_ Exempt income from employment in his capacity as an employee at");
    LoonRegel(" _bij een internationale organisatie", " _an international organization");
    SchrijfLegeRegel();
    SchrijfLabelMetTekst(TaalTekst(" _Naam van de organisatie", " _Name of the organization"),
                         TaalTekst("Inkomsten", "Income"), K4());
    LoonLijst(p, "0111.50", letters, 0, 0, K4());
    SchrijfPlusStreep(K4());
    SchrijfLabelBedragGearceerd("", K4(), T(0, p, 51));
    LoonRegel("b_Vrijgesteld pensioen van de Europese Unie", "b_Exempt pension from the European Union");
    SchrijfLegeRegel();
    SchrijfLabelMetTekst(TaalTekst(" _Naam van de organisatie", " _Name of the organization"),
                         TaalTekst("Pensioen", "Pension"), K4());
    LoonLijst(p, "0111.60", letters, 0, 0, K4());
    SchrijfPlusStreep(K4());
    SchrijfLabelBedragGearceerd("", K4(), T(0, p, 52));
    EindeBlok();
}

// One list with one amount column, so no withheld tax and a single plus line. Unlike the wages
// question it has no lines per period, also on an M return.
void DrukVraagBuitenlandsLoon(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!LoonVlag(Variant, p, 16)) return;
    LoonKop(16, Soort, " Loon en dergelijke uit het buitenland", " Wages etc. from abroad");
    LoonRegel("a_Inkomsten uit loondienst uit het buitenland", "a_Foreign income from employment");
    SchrijfLegeRegel();
    SchrijfLabelMetTekst(TaalTekst(" _Naam en adres van de werkgever(s)", " _Name and address of employer(s)"),
                         TaalTekst("Loon", "Wages"), K4());
    LoonLijst(p, "0115.00", PersoonLetters(p, 12, false), 0, 0, K4());
    SchrijfPlusStreep(K4());
    // Item 45 is read at p, the whole year, in the variant that was asked for.
    SchrijfLabelBedragGearceerd("", K4(), T(Variant, p, 45));
    EindeBlok();
}

// Built like the foreign wages question, with entry code 0116.00 and item 46. Variant steers only
// whether the question appears.
void DrukVraagBuitenlandseUitkeringen(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!LoonVlag(Variant, p, 17)) return;
    LoonKop(17, Soort, " Pensioen en uitkeringen uit het buitenland", " Foreign pension and social security benefits");
    LoonRegel("a_Uitkeringen uit het buitenland, zoals pensioen, invaliditeits-,",
              "a_Foreign benefits, such as pension, disability-,");
    LoonRegel(" _werkloosheids- of overheidsuitkeringen", " _unemployment- and government benefits");
    SchrijfLegeRegel();
    SchrijfLabelMetTekst(TaalTekst(" _Naam en adres van de uitkeringsinstantie(s)",
                                   " _Name and address of the benefit agency"),
                         TaalTekst("Uitkering", "Benefit"), K4());
    LoonLijst(p, "0116.00", PersoonLetters(p, 12, false), 0, 0, K4());
    SchrijfPlusStreep(K4());
    // The total of variant 0, whatever the person's variant.
    SchrijfLabelBedragGearceerd("", K4(), T(0, p, 46));
    EindeBlok();
}

// Prints a subtraction with three items: 58 minus 59 gives 55. The result is read and not worked
// out here, so a change to the calculation of item 55 needs no change in this function, while a
// new deduction line would need one in both places.
void DrukVraagReisaftrek(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!LoonVlag(Variant, p, 18)) return;
    auto w = [Variant](int e, int Item) { return T(Variant, e, Item); };
    LoonKop(18, Soort, " Reisaftrek openbaar vervoer", " Travel deduction public transport");
    LoonBedrag("a_Reisaftrek openbaar vervoer", "a_Travel deduction public transport", w(p, 58));
    LoonBedrag("b_Vergoedingen werkgever voor het openbaar vervoer",
               "b_Allowances received from employer for public transport", w(p, 59));
    SchrijfMinStreep(K4());
    LoonBedrag("c_Trek af: a min b. Totaal reisaftrek openbaar vervoer",
               "c_Subtract: a - b. Total travel deduction public transport", w(p, 55));
    if (IsMBiljet[static_cast<size_t>(p)]) {
        SchrijfLegeRegel();
        // Only the result is split over the periods; lines a and b stay whole-year amounts. The
        // lines d and e therefore add detail to c and cannot be checked against a and b.
        LoonBedrag("d_Reisaftrek over de Nederlandse periode ",
                   "d_Travel deduction public transport over the Dutch period", w(p + 4, 55));
        LoonBedrag("e_Reisaftrek over de buitenlandse periode ",
                   "e_Travel deduction public transport over the foreign period", w(p + 8, 55));
    }
    EindeBlok();
}

// Prints proceeds (64), costs (65) and result (61), then the Dutch payroll tax withheld on part of
// the proceeds (63). That last amount stands apart from the subtraction and is not deducted in c.
void DrukVraagOverigWerk(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!LoonVlag(Variant, p, 19)) return;
    auto w = [Variant](int e, int Item) { return T(Variant, e, Item); };
    LoonKop(19, Soort, " Bijverdiensten en opbrengsten als freelancer, gastouder, artiest of beroepssporter",
            " Freelance income, domestic help, artist or sports professional");
    LoonBedrag("a_Opbrengsten uit overig werk", "a_Proceeds from other work", w(p, 64));
    LoonBedrag("b_Aftrekbare kosten en lasten", "b_Deductible costs", w(p, 65));
    SchrijfMinStreep(K4());
    LoonBedrag("c_Trek af: a min b. Resultaat uit overig werk", "c_Subtract: a - b. Income from other work", w(p, 61));
    // Kept in a variable because it is needed twice: for the period lines d and e, and for the
    // letter of the payroll tax line, which is f after those lines and d without them.
    const bool m = IsMBiljet[static_cast<size_t>(p)];
    if (m) {
        LoonBedrag("d_Resultaat uit overig werk over de Nederlandse periode ",
                   "d_Freelance income etc. over the Dutch period", w(p + 4, 61));
        LoonBedrag("e_Resultaat uit overig werk over de buitenlandse periode ",
                   "e_Freelance income etc. over the foreign period", w(p + 8, 61));
    }
    SchrijfLegeRegel();
    if (m)
        LoonRegel("f_Nederlandse loonheffing die is ingehouden op inkomsten bij a die",
                  "f_Dutch payroll tax withheld on income subject to");
    else
        LoonRegel("d_Nederlandse loonheffing die is ingehouden op inkomsten bij a die",
                  "d_Dutch payroll tax withheld on income subject to");
    LoonBedrag(" _onder de artiesten- of beroepssportersregeling vielen", " _the artists and sports professionals scheme",
               w(p, 63));
    EindeBlok();
}

// The result in d takes off two lines, the costs (67) and the exemption (60), from the proceeds
// (66). It is read as item 62, so the minus line is only typography and does no arithmetic.
void DrukVraagTerBeschikkingstelling(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!LoonVlag(Variant, p, 20)) return;
    auto w = [Variant](int e, int Item) { return T(Variant, e, Item); };
    LoonKop(20, Soort, " Resultaat uit het beschikbaar stellen van bezittingen", " Income from making assets available");
    LoonRegel("a_Opbrengsten uit het beschikbaar stellen van", "a_Proceeds from making assets");
    LoonBedrag(" _bezittingen", " _available", w(p, 66));
    LoonBedrag("b_Aftrekbare kosten en lasten", "b_Deductible costs", w(p, 67));
    LoonBedrag("c_Vrijstelling", "c_Exemption", w(p, 60));
    SchrijfMinStreep(K4());
    LoonBedrag("d_Resultaat uit het beschikbaar stellen van bezittingen", "d_Icome from making assets available", w(p, 62));
    if (IsMBiljet[static_cast<size_t>(p)]) {
        SchrijfLegeRegel();
        // The Dutch period labels are short ("over de Nederlandse periode") and need this caption
        // to be understood. The English labels carry the whole text themselves, so an English
        // caption would say it twice.
        if (!TaalEngels) SchrijfRegel(" _Resultaat uit beschikbaar stellen van bezit");
        LoonBedrag("e_over de Nederlandse periode ", "e_Income from making assets available over the Dutch period",
                   w(p + 4, 62));
        LoonBedrag("f_over de buitenlandse periode ", "f_Income from making assets available over the foreign period",
                   w(p + 8, 62));
    }
    EindeBlok();
}

// A table with the book values at the start under K3 and at the end under K4, followed by a yes/no
// question about ending the activities. The items come in pairs three apart: 71 and 74 for
// immovable property, 72 and 75 for other assets, 73 and 76 for debts.
void DrukVraagWaardeBezittingen(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!LoonVlag(Variant, p, 21)) return;
    auto w = [Variant](int e, int Item) { return T(Variant, e, Item); };
    const int b = afdrukhulp::E().BedragLengte;
    // One left field for the label and two right-aligned fields of the amount width b. The caption
    // texts below separate their fields with ~, so each needs exactly two of them to fill this
    // template, even with a blank label.
    const rt::AnsiString sjabloon = SjabloonLinks(1, 2) + SjabloonRechts(K3(), b) + SjabloonRechts(K4(), b);
    // 1., 2.
    LoonKop(21, Soort, " Waarde van de vermogensbestanddelen", " Value of the assets");
    SchrijfSjabloonRegel(TaalTekst(" ~Boekwaarde~Boekwaarde", " ~Book value~Book value"), sjabloon);
    // Kinds 5 and 7 get one caption line, start and end. The other kinds need two lines, because
    // there the value may also be that at the start or the ending of the activities within the
    // year.
    if (Soort == 5 || Soort == 7) {
        SchrijfSjabloonRegel(TaalTekst(" ~begin~eind", " ~start~end"), sjabloon);
    } else {
        SchrijfSjabloonRegel(TaalTekst(" ~op 1-1 of~op 31-12 of", " ~on 1-1 or~on 31-12 or"), sjabloon);
        SchrijfSjabloonRegel(TaalTekst(" ~bij start~bij staking", " ~ at start~at the end"), sjabloon);
    }
    // 3.
    const rt::AnsiString drempel =
        rt::AnsiString(1, afdrukhulp::E().AfdrukValutasymbool) + " " + IntMetPunten(2500, 5);
    // Immovable property has no threshold, so items 71 and 74 are printed as they are, while
    // assets and debts below pass through NulOnder2500 for each column separately. An amount can
    // thus be shown for the start of the year and suppressed for the end.
    SchrijfLabel2BedragenGearceerd(TaalTekst("a_Totale waarde onroerende zaken", "a_Total value of immovable property"),
                                   K3(), w(p, 71), w(p, 74));
    SchrijfLabel2BedragenGearceerd(
        TaalTekst("b_Totale waarde overig bezit, indien hoger dan ", "b_Total value other assets, when exceeding ") +
            drempel,
        K3(), NulOnder2500(w(p, 72)), NulOnder2500(w(p, 75)));
    SchrijfLabel2BedragenGearceerd(
        TaalTekst("c_Totale waarde schulden, indien hoger dan ", "c_Total value of debts, when exceeding ") + drempel,
        K3(), NulOnder2500(w(p, 73)), NulOnder2500(w(p, 76)));
    // 4., 5.
    SchrijfLegeRegel();
    LoonRegel("d_Werden de activiteiten, zoals freelancewerkzaamheden, in 2020", "d_Have the activities in 2020 been ceased ");
    // On an M return the question is put once per period, with answers from p + 4 and p + 8; the
    // whole-year answer at p is not printed. Only the value 1 counts as yes, so an unanswered 0
    // prints as no.
    if (IsMBiljet[static_cast<size_t>(p)]) {
        LoonRegel(" _doorgeschoven of (gedeeltelijk) gestaakt", " _or (partially) ended");
        SchrijfLabelJaNee(TaalTekst(" _tijdens de Nederlandse periode?", " _during the Dutch period?"),
                          w(p + 4, 77) == 1, K4());
        SchrijfLabelJaNee(TaalTekst(" _tijdens de buitenlandse periode?", " _during the foreign period?"),
                          w(p + 8, 77) == 1, K4());
    } else {
        SchrijfLabelJaNee(TaalTekst(" _doorgeschoven of (gedeeltelijk) gestaakt?", " _or (partially) ended?"),
                          w(p, 77) == 1, K4());
    }
    // 6.
    EindeBlok();
}
