// The return-form questions on other box-1 income and annuity premiums: alimony received, periodic
// payments, the capital-sum insurance, the lump-sum annuity to be settled, negative personal deductions
// and the expenditure on income provisions with its negative counterpart.
#include "calculation/Kaarttotalen.h"
#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/Vraagnummers.h"
#include "print/Afdrukhulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/AangifteTabellen.h"

namespace {

using afdrukhulp::K3;
using afdrukhulp::K4;

// Gate for the questions in this file: when it returns false the caller leaves at once and nothing
// of the question is printed. The flag is read one place beyond the row (row 24 looks at flag 25),
// while the question number is asked for the row itself. Keep that shift of one when a question is
// added. Variant must lie in 0 to 2.
bool VoorzieningKop(int Variant, int Soort, int Persoon, int Rij, std::string_view NL, std::string_view EN) {
    if (!Vraagvlaggen[static_cast<size_t>(rt::checked::index(Variant, 0, 2))][static_cast<size_t>(Pers(Persoon))]
                     [static_cast<size_t>(Rij + 1)])
        return false;
    // Number and text are joined without a separator, which is why the heading texts passed in
    // begin with a space.
    SchrijfKop2(rt::AnsiString(Vraagnummer(Rij, Soort)) + TaalTekst(NL, EN));
    return true;
}
// A text line without an amount, for questions too long for one line and for a caption over a
// group of amounts. The line that carries the answer follows through VoorzieningBedrag or
// VoorzieningJaNee.
void VoorzieningRegel(std::string_view NL, std::string_view EN) { SchrijfRegel(TaalTekst(NL, EN)); }
// The amount goes to column K4 without a test on 0, so the line is passed on for a zero amount
// too.
void VoorzieningBedrag(std::string_view NL, std::string_view EN, rt::Int64 Bedrag) {
    SchrijfLabelBedragGearceerd(TaalTekst(NL, EN), K4(), Bedrag);
}
// Overload for labels already put together in one language, such as a running letter joined to a
// text or the result of SchrijfVraagregels.
void VoorzieningBedrag(const rt::AnsiString& Label, rt::Int64 Bedrag) { SchrijfLabelBedragGearceerd(Label, K4(), Bedrag); }
// The column is a parameter because not every yes/no answer stands in K4: the emigration question
// passes K3.
void VoorzieningJaNee(std::string_view NL, std::string_view EN, bool Ja, int Kolom) {
    SchrijfLabelJaNee(TaalTekst(NL, EN), Ja, Kolom);
}
// True for a person on an M form. The callers then show one more item per period, from row p + 4
// for the Dutch period and from row p + 8 for the foreign one.
bool VoorzieningSplitsing(int Persoon) { return IsMBiljet[static_cast<size_t>(Pers(Persoon))]; }

}  // namespace

// The three amounts are read ready-made, as items 111, 89 and 90; the subtraction named in line c
// is not done here. With 12000 in item 111 and 500 in item 89, the form adds up when item 90 holds
// 11500.
void DrukVraagAlimentatie(int Variant, int Soort, int Persoon) {
    // VoorzieningKop puts p through Pers a second time, so an index that has been through Pers
    // must come out of it unchanged.
    const int p = Pers(Persoon);
    if (!VoorzieningKop(Variant, Soort, p, 24, " Ontvangen partneralimentatie en afkoopsommen daarvan",
                        " Alimony received from ex-partner and lump sum payments thereof"))
        return;
    auto w = [Variant, p](int Item) { return T(Variant, p, Item); };
    VoorzieningBedrag("a_Ontvangen partneralimentatie en afkoopsommen daarvan",
                      "a_Alimony received and lump sum payments thereof", w(111));
    VoorzieningBedrag("b_Aftrekbare kosten", "b_Deductible costs", w(89));
    SchrijfMinStreep(K4());
    VoorzieningBedrag("c_Trek af: a min b. Ontvangen alimentatie en afkoopsommen daarvan",
                      "c_Subtract: a - b. Alimony received and lump sum payments thereof", w(90));
    EindeBlok();
}

// Two sums run on from each other: a plus b gives c, and c minus d gives e. All five are table
// items. For example 1000 (item 83) and 4000 (item 80) go with 5000 in item 85, and costs of 200
// (item 84) go with 4800 in item 86.
void DrukVraagPeriodiekeUitkeringen(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // 1.
    if (!VoorzieningKop(Variant, Soort, p, 25, " Periodieke uitkeringen en afkoopsommen daarvan",
                        " Periodic payments or lump sum payments thereof"))
        return;
    // Unlike in the alimony question the row is a parameter here, because on an M form the rows p
    // + 4 and p + 8 are read as well.
    auto w = [Variant](int e, int Item) { return T(Variant, e, Item); };
    // 2., 3.
    VoorzieningRegel("a_Periodieke overheidsbijdragen voor een woning waarvan u",
                     "a_Periodic government grants for your main residence, for instance a");
    VoorzieningBedrag(" _eigenaar was, bijv. een bijdrage voor een premiewoning",
                      " _contribution for a so called premium house", w(p, 83));
    // The three question lines go in together and the result serves as the label of the amount.
    // Being an argument, this call is finished before the amount line is written, so whatever it
    // prints stands above that line.
    VoorzieningBedrag(
        SchrijfVraagregels({TaalTekst("b_Overige periodieke uitkeringen e.d. waarop geen loonheffing is ingehouden",
                                      "b_Other periodic payments etc. not subject to payroll tax such as scholarships, "),
                            TaalTekst(" _zoals studietoelagen en uitkeringen in verband met invaliditeit, ziekte",
                                      " _or periodic payments for disability, sickness or accidents, lump "),
                            TaalTekst(" _of een ongeval, afkoopsommen daarvan en lijfrente-uitkeringen",
                                      " _sum payements thereof or annuities ")}),
        w(p, 80));
    // 4.
    SchrijfPlusStreep(K4());
    VoorzieningBedrag("c_Tel op: a plus b. Totaal periodieke uitkeringen", "c_Add: a plus b. Total of periodic payments",
                      w(p, 85));
    VoorzieningBedrag("d_Aftrekbare kosten", "d_Deductible costs", w(p, 84));
    SchrijfMinStreep(K4());
    VoorzieningBedrag("e_Trek af: c min d. Periodieke uitkeringen", "e_Subtract: c - d. Periodic payments", w(p, 86));
    // 5.
    if (VoorzieningSplitsing(p)) {
        SchrijfLegeRegel();
        // The periods show item 86, the result after costs of line e, and not the total of line c.
        VoorzieningBedrag(" _Periodieke uitkeringen over de Nederlandse periode ",
                          " _Periodic payments over the Dutch period", w(p + 4, 86));
        VoorzieningBedrag(" _Periodieke uitkeringen over de buitenlandse periode ",
                          " _Periodic payments over the foreign period", w(p + 8, 86));
    }
    // 6.
    EindeBlok();
}

// Questions b and c on the transfer between partners depend on the variant and on BeideNLDPeriode;
// a and d do not. The letters are part of the texts, so the last question stays d also when b and
// c are left out.
void DrukVraagKapitaalverzekering(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // 1.
    if (!VoorzieningKop(Variant, Soort, p, 26, " Bredeherwaarderingskapitaalverzekering", " Capital sum insurance")) return;
    // 2.
    VoorzieningRegel("a_Het belastbare deel van een uitkering uit een brederherwaarderings-",
                     "a_The taxable part of a payment from a capital sum insurance");
    VoorzieningBedrag(" _kapitaalverzekering", " _(not a main residence saving account)", T(Variant, p, 103));
    SchrijfLegeRegel();
    // 3.
    if (Variant == 1 || BeideNLDPeriode(p)) {
        VoorzieningRegel("b_Verzoekt u de helft van een uitkering kapitaalverzekering",
                         "b_Do you request to transfer half of the payment from a capital");
        // Counts as yes only when the stored code is exactly "j"; an empty or different value
        // prints as no.
        VoorzieningJaNee(" _over te dragen aan de fiscale partner?", " _sum insurance to your tax partner?",
                         PersoonsCode(p, 12120) == "j", K4());
        // The partner's answer is the same code 12120, read from the other person. On the
        // partner's own form the two answers therefore change places: what is b here is c there.
        SchrijfLabelJaNee(
            SchrijfVraagregels({TaalTekst("c_Verzoekt uw fiscale partner om de helft van een uitkering kapitaalverzekering ",
                                          "c_Does your tax partner request to transfer half of the payment from a capital"),
                                TaalTekst(" _over te dragen aan u?", " _sum insurance to you?")}),
            PersoonsCode(AnderePersoon(p), 12120) == "j", K4());
        SchrijfLegeRegel();
    }
    // 4.
    VoorzieningRegel("d_Als u gebruik heeft gemaakt van een vrijstelling voor een uitkering uit",
                     "d_If you used an exemption for a payment from a capital sum,");
    VoorzieningBedrag(" _een kapitaalverzekering, de in 2020 gebruikte vrijstelling",
                      " _please fill in the exemption used in 2020", T(Variant, p, 105));
    // 5.
    EindeBlok();
}

// Lines a to c come from the totals table through rij, while d comes from the item table through
// T. A change to the choice of row therefore moves a to c but leaves d as it is.
void DrukVraagSaldolijfrente(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!VoorzieningKop(Variant, Soort, p, 40, " Afrekenverplichting saldolijfrente",
                        " Obligatory taxation on lump sum annuity"))
        return;
    // The second totals table: the person's row, on an M return the person's Dutch-period row.
    const int rij = Soort == 7 ? RijNederland + p : RijEigen + p;
    VoorzieningBedrag("a_Waarde economisch verkeer recht saldolijfrente", "a_Economic value of lump sum annuity",
                      TotaalItem(rij, 1291));
    // Shown with its sign turned: a stored -5000 prints as 5000. The cast is applied before the
    // minus, so the negation is done in 64 bits.
    VoorzieningBedrag("b_Betaalde koopsom/premies saldolijfrente", "b_Premiums paid for lump sum annuity",
                      -static_cast<rt::Int64>(TotaalItem(rij, 1292)));
    VoorzieningBedrag("c_Totaal uitgekeerde onbelaste termijnen saldolijfrente",
                      "c_Total of exempted payments of lump sum annuity", TotaalItem(rij, 1293));
    SchrijfPlusStreep(K4());
    // Read for p itself, on an M form too, where lines a to c use the Dutch-period row.
    VoorzieningBedrag("d_Afrekenverplichting saldolijfrente", "d_Obligatory taxable part of lump sum annuity",
                      T(Variant, p, 104));
    SchrijfLegeRegel();
    // The request the box-1 tax took: the filer's answer, for both persons.
    VoorzieningJaNee("e_Verzoekt u toepassing bijzonder tarief?", "e_Do you request application of special rate?",
                     ToptariefVlag[p], K4());
    EindeBlok();
}

// Every amount here is item 101, taken from different rows. The letters b and c belong to the
// period lines, so outside an M form the question ends after a.
void DrukVraagNegatievePersoonsgebondenAftrek(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!VoorzieningKop(Variant, Soort, p, 27, " Negatieve persoonsgebonden aftrek", " Negative personal deductions")) return;
    VoorzieningRegel("a_Terugontvangen bedrag of vergoeding voor een bedrag dat",
                     "a_Refunded amounts or compensation for a prevously");
    VoorzieningBedrag(" _eerder is afgetrokken", " _applied deduction", T(Variant, p, 101));
    if (VoorzieningSplitsing(p)) {
        SchrijfLegeRegel();
        VoorzieningBedrag("b_Negatieve persoonsgebonden aftrek over de Nederlandse periode ",
                          "b_Negative personal deductions over the Dutch period", T(Variant, p + 4, 101));
        VoorzieningBedrag("c_Negatieve persoonsgebonden aftrek over de buitenlandse periode ",
                          "c_Negative personal deductions over the foreign period", T(Variant, p + 8, 101));
    }
    EindeBlok();
}

// The lettering depends on the form. With a Soort other than 3 the lines run c and d for the
// reserve, e for liquidation, f for the disabled child, g for the disability insurance and h for
// the total. With Soort 3 the reserve and liquidation lines drop out, and child, insurance and
// total become c, d and e.
void DrukVraagInkomensvoorzieningen(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // 1.
    if (!VoorzieningKop(Variant, Soort, p, 28, " Uitgaven voor inkomensvoorzieningen",
                        " Expenditure on premiums for income provisions"))
        return;
    auto w = [Variant](int e, int Item) { return T(Variant, e, Item); };
    // 2.
    VoorzieningBedrag("a_Bedrag voor een lijfrente bij gebruik van de jaarruimte",
                      "a_Premiums paid for annuities using the annual margin", w(p, 118));
    VoorzieningRegel("b_Bedrag voor een lijfrenten bij gebruik van", "b_Premiums paid for annuities using the ");
    VoorzieningBedrag(" _de reserveringsruimte", " _reservation margin", w(p, 119));
    // The letters after b run on from c.
    char letter = 'c';
    // Gives the current letter and steps on to the next, so one call belongs to one lettered line,
    // in printing order. An extra or a missing call shifts the letters of all lines after it.
    auto volgende = [&letter]() { return rt::AnsiString(1, letter++); };
    // 3.
    if (Soort != 3) {
        const struct {
            std::string_view NL, EN;
            int Item;
        } reserve[] = {
            {"_Bedrag in verband met afneming oudedagsreserve (geen staking)", " _(no liquidation)", 99},
            {"_Bedrag in verband met afneming oudedagsreserve (bij staking)", " _(liquidation)", 98},
        };
        for (const auto& r : reserve) {
            // Drawn before the language is tested, so that an entry uses up one letter in either
            // language.
            const rt::AnsiString l = volgende();
            if (TaalEngels) {
                // English takes two lines: this shared first line with the letter, then the
                // entry's own text with the amount. In Dutch the letter and the whole text fit on
                // the amount line.
                SchrijfRegel(l + "_Premiums paid in connection with decrease of old age reserve");
                VoorzieningBedrag(rt::AnsiString(r.EN), w(p, r.Item));
            } else {
                VoorzieningBedrag(l + rt::AnsiString(r.NL), w(p, r.Item));
            }
        }
        VoorzieningBedrag(volgende() + TaalTekst("_Bedrag in verband met staking",
                                                 "_Premiums paid in connection with liquidation proceedings"),
                          w(p, 100));
    }
    // 4., 5.
    SchrijfRegel(volgende() + TaalTekst("_Premies voor lijfrenten voor een meerderjarig invalide kind",
                                        "_Premiums for annuities for an adult disabled child"));
    VoorzieningBedrag(" _of kleinkind", " _or grandchild", w(p, 121));
    // Kept in a variable because it is needed twice: in front of this line, and in the text of the
    // total, which names the last line it adds.
    const rt::AnsiString laatste = volgende();
    VoorzieningBedrag(laatste + TaalTekst("_Premies voor arbeidsongeschiktheidsverzekeringen",
                                          "_Premiums for work disability insurances"),
                      w(p, 122));
    // 6.
    SchrijfPlusStreep(K4());
    // Reads "h_Tel op: a t/m g", or "e_Tel op: a t/m d" with Soort 3. The total is item 116 and is
    // not added up here.
    VoorzieningBedrag(volgende() + TaalTekst("_Tel op: a t/m " + laatste + ". Uitgaven voor inkomensvoorzieningen",
                                             "_Add: a to " + laatste + ". Expenditure for income provisions"),
                      w(p, 116));
    // 7.
    if (Soort == 4 || Soort == 6 || Soort == 7) {
        SchrijfLegeRegel();
        // The letters c, d and e are fixed in this text. They fit because the forms that get here
        // (4, 6 and 7) are not Soort 3 and so have printed the reserve and liquidation lines under
        // those letters. Reordering the lines above means changing this text too.
        SchrijfRegel(volgende() + TaalTekst("_Vraagt u om in 2021 (voor 1 juli) de bij c, d en e betaalde premies",
                                            "_Do you request the premiums (at c, d and e) paid in 2021 (before 1 july)"));
        VoorzieningBedrag(" _in 2020 af te trekken, vermeld dan het totaalbedrag", " _to be deducted in 2020, state the amount",
                          w(p, 117));
        // Nested in the block for forms 4, 6 and 7, so its letter follows the question above: that
        // one took i, this one gets j.
        if (Soort == 7 && EmigratieVlag) {
            SchrijfLegeRegel();
            SchrijfRegel(volgende() + TaalTekst("_Vraagt u om in 2021 na emigratie (voor 1 juli) bij c betaalde premies",
                                                "_Do you request the premiums (at c) paid in 2021 after emigration "));
            VoorzieningJaNee(" _in 2020 af te trekken?", " _ before 1 july) to be deducted in 2020?",
                             PersoonsCode(p, 12087) == "j", K3());
        }
    }
    // 8.
    if (VoorzieningSplitsing(p)) {
        SchrijfLegeRegel();
        VoorzieningRegel(" _Uitgaven voor inkomensvoorzieningen", " _Expenditure on premiums for income provisions");
        // The split repeats the total, item 116, per period; the separate premiums are not split.
        VoorzieningBedrag(" _over de Nederlandse periode ", " _over the Dutch period", w(p + 4, 116));
        VoorzieningBedrag(" _over de buitenlandse periode ", " _over the foreign period", w(p + 8, 116));
    }
    // 9.
    EindeBlok();
}

// Items 129 and 127 are the parts and item 102 is their total, read from the table and not added
// here. On an M form the same item 102 is shown again for the two periods, under the letters d and
// e.
void DrukVraagNegatieveInkomensvoorzieningen(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!VoorzieningKop(Variant, Soort, p, 29, " Afkoop lijfrenten e.a. negatieve uitgaven inkomensvoorzieningen",
                        " Surrender of life annuities and other negative expenses for income provisions"))
        return;
    auto w = [Variant](int e, int Item) { return T(Variant, e, Item); };
    VoorzieningRegel("a_Afkoopsommen van lijfrenten die niet onder de loonheffing vielen",
                     "a_Lump sum payments of annuities which were not subject to payroll tax");
    VoorzieningBedrag(" _en andere negatieve uitgaven voor inkomensvoorzieningen", " _and other negative income provisions",
                      w(p, 129));
    VoorzieningRegel("b_Teruggekregen premies voor een lijfrente of een arbeids-",
                     "b_Refunded premiums for an annuity or a disability");
    VoorzieningBedrag(" _ongeschiktheidsverzekering die eerder zijn afgetrokken",
                      " _insurance that have been previously deducted", w(p, 127));
    SchrijfPlusStreep(K4());
    VoorzieningBedrag("c_Tel op: a plus b. Negatieve uitgaven voor inkomensvoorzieningen",
                      "c_Add: a plus b. Negative expenditure for income provisions", w(p, 102));
    if (VoorzieningSplitsing(p)) {
        SchrijfLegeRegel();
        VoorzieningBedrag("d_Afkoop lijfrenten e.d. over de Nederlandse periode ",
                          "d_Lump sum payments of annuities etc. over the Dutch period", w(p + 4, 102));
        VoorzieningBedrag("e_Afkoop lijfrenten e.d. over de buitenlandse periode ",
                          "e_Lump sum payments of annuities etc. over the foreign period", w(p + 8, 102));
    }
    EindeBlok();
}
