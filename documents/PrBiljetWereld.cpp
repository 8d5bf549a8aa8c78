// The specification of Dutch and world income of the C and M forms: the income lines of the pro-rata
// computation, the box-3 computation in world income, the threshold and collective income, and for
// tax partners the partner's part.
#include <algorithm>
#include <string>
#include <string_view>

#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/AangifteTabellen.h"

namespace {

using afdrukhulp::K2;
using afdrukhulp::K3;
using afdrukhulp::K4;

// Block k, entry n of the pro-rata computation of the entity.
rt::Int64 WereldB(int Entiteit, int Blok, int n) { return ProRataTabel(Entiteit, Blok, n); }
// Opens the specification also for a person who does not qualify. In DrukInkomstenWereldinkomen it
// ends the list early, with one world total and no Dutch share.
bool WereldVlag(int Persoon) { return WereldinkomenVlag[static_cast<size_t>(Pers(Persoon))]; }
// A qualifying person gets the longer form: the pension question, the box-3 computation and, with
// a tax partner, the partner's blocks.
bool WereldKwalificerend(int Persoon) { return IsKwalificerend[static_cast<size_t>(Pers(Persoon))]; }
// A caption of the threshold computation, for the partner's with " partner" after it.
rt::AnsiString DrempelKop(std::string_view NL, std::string_view EN, bool Partner) {
    // The views are copied into std::string first, because a string_view cannot be joined with +.
    // The suffix is the same word in both languages.
    return TaalTekst(std::string(NL) + (Partner ? " partner" : ""), std::string(EN) + (Partner ? " partner" : ""));
}
// The end of a person's threshold computation: the world computation's own threshold income (entry 138), which
// its lines above make. Where his thresholds were worked against another one (a qualifying person's box 2 or 3
// divided with his partner, a migrant who does not qualify computed over his Dutch period), that figure stands
// as the world threshold income, and the threshold income the form gives, the one the messages send, follows
// the computation on a line of its own (DrukDrempelinkomen). Returns whether it differs.
bool DrukWereldDrempelinkomen(int Persoon, bool Partner) {
    const int p = Pers(Persoon);
    // This amount is printed in both cases; the comparison below changes the caption and the
    // return value, not the figure. With 40000 here and 35000 from Drempelinkomen, the line shows
    // 40000 as world threshold income and the 35000 is left to DrukDrempelinkomen.
    const rt::Int64 wereld = WereldB(p, 2, 138);
    const bool anders = wereld != Drempelinkomen(p);
    SchrijfLabelBedragGearceerd(anders ? DrempelKop("Werelddrempelinkomen", "World threshold income", Partner)
                                       : DrempelKop("Drempelinkomen", "Treshold income", Partner),
                                K4(), wereld);
    // The callers use the result twice: for the caption of the collective income, and to decide
    // whether DrukDrempelinkomen has to follow.
    return anders;
}
// The collective income that ends a threshold computation: where the computation is the world's own (its
// threshold income stood as the world threshold income) it is the world collective income. Under the rule of a
// deduction it always stands, also at 0: the rule's figure; without one only when it is not 0.
void VerzamelinkomenRegel(rt::Int64 Bedrag, bool Wereld, bool NaAftrek, bool Partner) {
    const rt::AnsiString Kop = Wereld ? DrempelKop("Wereldverzamelinkomen", "World collective income", Partner)
                                      : DrempelKop("Verzamelinkomen", "Collective income", Partner);
    // An example: deductions of 5000 on an income of 5000 leave 0, and that 0 is printed as the
    // outcome of the subtraction. Without deductions a 0 leaves the line out.
    if (NaAftrek)
        SchrijfLabelBedragGearceerd(Kop, K4(), Bedrag);
    else
        SchrijfLabelBedragAlsGevuld(Kop, Bedrag, K4());
}
// The personal deductions a threshold computation took: what lies between its threshold income and its collective
// income, which is not below 0. Deductions above the threshold income are not taken this year.
rt::Int64 AftrekGenomen(rt::Int64 Drempel, rt::Int64 Verzamel) { return std::max<rt::Int64>(0, Drempel - Verzamel); }
// Belongs after a computation for which DrukWereldDrempelinkomen returned true. In the other case
// that function has already printed this same figure under this same caption, and it would appear
// twice.
void DrukDrempelinkomen(int Persoon, bool Partner) {
    SchrijfLegeRegel();
    SchrijfLabelBedragGearceerd(DrempelKop("Drempelinkomen", "Treshold income", Partner), K4(),
                                Drempelinkomen(Pers(Persoon)));
}
// The share of Dutch income as the form shows it: " 87% " in a shaded field of 11.
rt::AnsiString WereldAandeel(int Entiteit) {
    // The entity is used as given, without Pers, because the joint entity 2 is passed in here as
    // well as the two persons.
    return GearceerdVeld(" " + IntNaarStr(ProRataTabel(Entiteit, 2, 136)) + "% ", 11);
}
// The column captions are broken over two lines, so the label on the left has two parts too. A
// caller whose label fits on one line leaves the second part empty.
void WereldKoppen(std::string_view NL1, std::string_view EN1, std::string_view NL2, std::string_view EN2) {
    SchrijfLabelMet2Teksten(TaalTekst(NL1, EN1), TaalTekst("Belast in", "Taxed in the"), K3(),
                            TaalTekst("Wereld-", "World"));
    SchrijfLabelMet2Teksten(TaalTekst(NL2, EN2), TaalTekst("Nederland", "Netherlands"), K3(), TaalTekst("inkomen", "income"));
}
rt::AnsiString WereldKop() {
    return TaalTekst("Specificatie inkomsten belast in Nederland en wereldinkomen",
                     "Specification income taxed in the Netherlands and world income");
}
// With AlleenGevuld a zero amount leaves out the whole line; without it the line is written at 0
// too. The sign is the caller's business: deductions are passed in already negated.
void WereldBedrag(std::string_view NL, std::string_view EN, rt::Int64 Bedrag, bool AlleenGevuld) {
    if (AlleenGevuld)
        SchrijfLabelBedragAlsGevuld(TaalTekst(NL, EN), Bedrag, K4());
    else
        SchrijfLabelBedragGearceerd(TaalTekst(NL, EN), K4(), Bedrag);
}

}  // namespace

// The amounts are tested one by one and not as a sum, so 500 and -500 still give a line. Note the
// order of the parameters: the column stands between the two amounts here, but before them in
// SchrijfLabel2BedragenGearceerd.
void SchrijfLabel2BedragenAlsGevuld(std::string_view Label, rt::Int64 A, int Kolom, rt::Int64 B) {
    if (A != 0 || B != 0) SchrijfLabel2BedragenGearceerd(Label, Kolom, A, B);
}

void SchrijfLabelBedragAlsGevuld(std::string_view Label, rt::Int64 Bedrag, int Kolom) {
    if (Bedrag != 0) SchrijfLabelBedragGearceerd(Label, Kolom, Bedrag);
}

// Needs a C or M form, and a person who qualifies or has the world-income flag; otherwise nothing
// is printed. A person with the flag alone gets the income list and the threshold computation, and
// the function ends there. A qualifying person also gets the box-3 part and, depending on the
// partnership status, the partner's blocks.
void DrukSpecificatieWereldinkomen(int Persoon) {
    const int p = Pers(Persoon);
    const int q = AnderePersoon(p);
    // 1.
    if (!IsCofMBiljet[static_cast<size_t>(p)] || !(WereldKwalificerend(p) || WereldVlag(p))) return;
    const bool kwalificerend = WereldKwalificerend(p);
    // 2., 3.
    SchrijfKop2(WereldKop());
    WereldKoppen("Inkomen", "Income", "", "");
    DrukInkomstenWereldinkomen(p);
    if (kwalificerend) DrukVraagUitsluitendPensioen(p, false);
    EindeBlok();
    // 4.
    if (kwalificerend) DrukBox3Wereldinkomen(p, p);
    // 5.
    SchrijfKop1(TaalTekst("Berekening drempel- en verzamelinkomen", "Calculation treshold and collective income"));
    DrukPercentageInkomen(p);
    EindeBlok();
    // 6.
    if (!kwalificerend) return;
    // The status works in two steps: 1, 2 and 3 print the partner's income, pension question and
    // box-3 part, while the partner's threshold computation further down needs 2 or 3.
    const Int32 partnerschap = FiscaalPartnerschapStatus();
    if (partnerschap >= 1 && partnerschap <= 3) {
        SchrijfKop2(WereldKop());
        WereldKoppen("Het inkomen", "Your partners", "van uw partner", "income");
        DrukInkomstenWereldinkomen(q);
        DrukVraagUitsluitendPensioen(q, true);
        EindeBlok();
        // The entity is the partner and the person the filer. That difference is what makes the
        // function label the block as the partner's.
        DrukBox3Wereldinkomen(q, p);
        // The joint computation is left out only when both shares are at least 90 percent. With 95
        // and 92 the block just closes; with 95 and 60 the joint incomes and the joint share are
        // printed.
        if (WereldB(p, 2, 136) >= 90 && WereldB(q, 2, 136) >= 90) {
            EindeBlok();
        } else {
            SchrijfLegeRegel();
            // Entity 2 holds the joint figures: block 0 for the income taxed in the Netherlands
            // and block 2 for the world income, in the same order as the two columns.
            SchrijfLabel2BedragenGearceerd(TaalTekst("Gezamenlijk inkomen voor percentageberekening",
                                                     "Joint income for calculation of percentage"),
                                           K3(), WereldB(2, 0, 135), WereldB(2, 2, 135));
            SchrijfLegeRegel();
            SchrijfLabelTekst(TaalTekst("Gezamenlijk aandeel Nederlands inkomen van Wereldinkomen",
                                        "Joint Netherlands income as part of world income"),
                              WereldAandeel(2), K4());
            EindeBlok();
        }
    }
    EindeBlok();
    if (partnerschap == 2 || partnerschap == 3) {
        SchrijfKop1(TaalTekst("Berekening drempel- en verzamelinkomen van uw partner",
                              "Calculation treshold an collective income partner"));
        DrukPercentageInkomenPartner(q);
        EindeBlok();
    }
}

// Prints the list with the Dutch amount beside the world amount, and leaves out lines where both
// are 0. How it ends depends on the flag of the entity passed in, so a partner's list follows the
// partner's own flag and not the filer's.
void DrukInkomstenWereldinkomen(int Entiteit) {
    const int e = Pers(Entiteit);
    // One entry number serves both columns: block 0 gives the Dutch amount and block 2 the world
    // amount. Teken turns the sign of both for an entry that is a deduction.
    auto regel = [e](int n, std::string_view NL, std::string_view EN, int Teken = 1) {
        SchrijfLabel2BedragenAlsGevuld(TaalTekst(NL, EN), Teken * WereldB(e, 0, n), K3(), Teken * WereldB(e, 2, n));
    };
    regel(101, "Winst uit onderneming", "Profit from private enterprise");
    regel(102, "Loon en ziektewetuitkeringen", "Wages and statutory sick pay");
    regel(103, "Fooien en andere inkomsten", "Tips and other income");
    regel(104, "AOW, pensioen en andere uitkeringen", "State pension, private pension and other");
    regel(105, "Afkoopsommen lijfrente", "Lump sum payment annuity");
    regel(106, "Loon uit buitenland, tegenwoordige arbeid", "Wages and others from abroad");
    regel(107, "Pensioen e.d. uit buitenland", "Foreign pension and social security benefits");
    // The caption of entry 116 takes two lines. This first one is tied to the world amount; when
    // that is not 0 the amount line below is printed as well, so the first line never stands
    // alone.
    if (WereldB(e, 2, 116) != 0)
        SchrijfRegel(TaalTekst("Vrijgestelde inkomsten als werknemer", "Exempt income from employment in his capacity"));
    regel(116, "bij een internationale organisatie ", "as an employee at an international organization");
    regel(117, "Vrijgesteld pensioen van de EU ", "Exempt pension from the European Union");
    regel(108, "Resultaat uit overige werk", "Income from other activities");
    regel(109, "Beschikbaar gestelde bezittingen", "Income from making assets available");
    regel(110, "Partneralimentatie en afkoopsommen daarvan", "Income from alimony or lump sum payments thereof");
    regel(111, "Periodieke uitkeringen en afkoopsommen", "Periodic payments or lump sum payments thereof");
    regel(112, "Uitkering bredeherwaarderingskap.verzekering ", "Other income");
    // Passed with -1, so a stored travel deduction of 500 shows as -500 among the income.
    regel(113, "Reisaftrek openbaar vervoer ", "Travel deduction for public transport", -1);
    regel(114, "Voordeel uit aanmerkelijk belang", "Substantial interest");
    regel(115, "Voordeel uit sparen en beleggen", "Income from savings and investmentsreturn");
    // Here just the world total is given, in column K4, and the exemptions and the percentage are
    // skipped.
    if (WereldVlag(e)) {
        SchrijfPlusStreep(K4());
        SchrijfLabelBedragGearceerd(TaalTekst("Inkomen ", "Income "), K4(), WereldB(e, 2, 135));
        return;
    }
    // 1.
    SchrijfLabelBedragAlsGevuld(TaalTekst("Box 1 inkomen elders belast ", "Exempt income box 1 "), -WereldB(e, 0, 128), K3());
    // The exemptions lower only the Dutch column, so they are negated and placed in K3, with
    // nothing in the world column.
    SchrijfLabelBedragAlsGevuld(TaalTekst("Box 2 inkomen elders belast ", "Exempt income box 2 "), -WereldB(e, 0, 129), K3());
    SchrijfLabelBedragAlsGevuld(TaalTekst("Box 1 inkomen zonder heffingsrecht Nederland ", "Exempt income box 1"),
                                -WereldB(e, 0, 118), K3());
    SchrijfLabelBedragAlsGevuld(TaalTekst("Box 2 inkomen zonder heffingsrecht Nederland ", "Exempt income box 2"),
                                -WereldB(e, 0, 119), K3());
    // 2.
    SchrijfPlusStrepen2(K3(), K4());
    // Both totals are entry 135 as the table holds it. They are printed at 0 too, unlike the
    // income lines above them.
    SchrijfLabel2BedragenGearceerd(TaalTekst("Inkomen voor percentageberekening", "Income for calculation of percentage"),
                                   K3(), WereldB(e, 0, 135), WereldB(e, 2, 135));
    SchrijfLegeRegel();
    // 3.
    SchrijfLabelTekst(TaalTekst("Aandeel in Nederland belast inkomen van wereldinkomen",
                                "Percentage of income taxed in the Netherlands"),
                      WereldAandeel(e), K4());
}

// Persoon decides whose answer is read and Partner only the wording, so the two must be passed to
// match: the filer with false, the partner with true.
void DrukVraagUitsluitendPensioen(int Persoon, bool Partner) {
    const int p = Pers(Persoon);
    SchrijfLegeRegel();
    const rt::AnsiString eerste =
        Partner ? TaalTekst("Bestond het Nederlands inkomen van uw partner uitsluitend uit een pensioen, lijfrente",
                            "Did your partners world income exclusively consist of a pension, payment")
                : TaalTekst("Bestond het Nederlands inkomen uitsluitend uit een pensioen, lijfrente of",
                            "Did the world income exclusively consist of a pension, payment");
    // Only the first question line differs for a partner; the other two are shared. The answer is
    // yes when code 12072 is exactly "j".
    SchrijfLabelTekst(SchrijfVraagregels({eerste,
                                          TaalTekst("of een soortgelijke uitkering? En is er in het woonland wegens geringe",
                                                    "anuity or other benefit. And was the income exempted from tax in"),
                                          TaalTekst("hoogte van het inkomen geen inkomstenbelasting verschuldigd?",
                                                    "the country of residence because of low income?")}),
                      JaNeeVeldGearceerd(PersoonsCode(p, 12072) == "j"), K4());
}

// Tells whether a box-3 entry holds anything in the columns its form shows. It picks the blocks in
// the same way as SchrijfBox3Regel, so a change to one of them belongs in the other too.
bool Box3RegelGevuld(int Entiteit, int n) {
    const int e = Pers(Entiteit);
    if (IsMBiljet[static_cast<size_t>(e)]) return WereldB(e, 0, n) + WereldB(e, 1, n) + WereldB(e, 2, n) != 0;
    // The form is looked up for the entity itself, which may be the partner.
    // DrukSpecificatieWereldinkomen tested only the filer's form for C or M, so a partner with
    // neither falls to block 0 here.
    return WereldB(e, IsCBiljet[static_cast<size_t>(e)] ? 1 : 0, n) + WereldB(e, 2, n) != 0;
}

// An M form shows three columns from K2 on: Dutch period, foreign period and world. Other forms
// show two from K3 on, with block 1 as the first column on a C form and block 0 otherwise. There
// is no test on 0, so a line is written for every entry asked for.
void SchrijfBox3Regel(int Entiteit, std::string_view Label, int n) {
    const int e = Pers(Entiteit);
    if (IsMBiljet[static_cast<size_t>(e)])
        SchrijfLabel3BedragenGearceerd(Label, K2(), WereldB(e, 0, n), WereldB(e, 1, n), WereldB(e, 2, n));
    else
        SchrijfLabel2BedragenGearceerd(Label, K3(), WereldB(e, IsCBiljet[static_cast<size_t>(e)] ? 1 : 0, n),
                                       WereldB(e, 2, n));
}

void DrukBox3Wereldinkomen(int Entiteit, int Persoon) {
    const int e = Pers(Entiteit);
    // 1.
    const rt::AnsiString label = e != Pers(Persoon) ? TaalTekst("Van uw partner", "Your partners") : rt::AnsiString();
    // The assets decide for the whole block: when entry 152 is empty, not even the heading or the
    // closing of the block is printed.
    if (!Box3RegelGevuld(e, 152)) return;
    const bool m = IsMBiljet[static_cast<size_t>(e)];
    // 2., 3.
    SchrijfKop2(TaalTekst("Berekening voordeel sparen en beleggen in wereldinkomen",
                          "Calculation income from savings in world income"));
    // Captions, sum lines and amounts all branch on the same M test, which keeps three or two
    // columns aligned throughout the block.
    if (m)
        SchrijfLabelMet3Teksten(label, TaalTekst("NLD-periode", "NLD-period"), K2(), TaalTekst("BTL-periode", "Foreign period"),
                                TaalTekst("Wereld", "World"));
    else
        SchrijfLabelMet2Teksten(label, "NLD", K3(), TaalTekst("Wereld", "World"));
    // 4.
    auto rij = [e](std::string_view NL, std::string_view EN, int n) { SchrijfBox3Regel(e, TaalTekst(NL, EN), n); };
    // These rows follow the computation downwards: assets, debts and debt threshold lead to the
    // basis (156), the allowance (157) leads to the taxable base (158), and the income (159)
    // follows. The steps are read from the table, not worked out here.
    rij("Bezittingen", "Assets", 152);
    rij("Schulden (-/-)", "Debts", 153);
    rij("Drempel schulden", "Treshold debts", 154);
    if (m)
        SchrijfPlusStrepen3(K2(), K3(), K4());
    else
        SchrijfPlusStrepen2(K3(), K4());
    rij("Rendementsgrondslag", "Basis of the return", 156);
    rij("Heffingvrij vermogen", "Tax free allowance", 157);
    if (m)
        SchrijfMinStrepen3(K2(), K3(), K4());
    else
        SchrijfMinStrepen2(K3(), K4());
    rij("Grondslag sparen en beleggen", "Taxable base savings and investments", 158);
    SchrijfLegeRegel();
    rij("Voordeel sparen en beleggen", "Income from savings and investments", 159);
    // 5.
    SchrijfLabelBedragGearceerd(TaalTekst("Bezitscorrectie i.v.m. verkoop", "Correction assets"), K2() - 12,
                                WereldB(e, 1, 127));
    // The reduction for a sale is taken from block 1 on every form, and so is the result after it,
    // entry 161.
    SchrijfLabelBedragGearceerd(TaalTekst("Vermindering wegens verkoop", "Deduction because of sale"), K3(),
                                WereldB(e, 1, 160));
    SchrijfMinStreep(K3());
    SchrijfLabelBedragGearceerd(TaalTekst("Voordeel na vermindering wegens verkoop", "Income after deduction because of sale"),
                                K3(), WereldB(e, 1, 161));
    // 6.
    if (m) {
        // These lines exist on an M form only, where the income is divided over two periods. Block
        // 0 stands under the Dutch period and block 1 under the foreign one.
        SchrijfLabel2BedragenGearceerd(TaalTekst("Voordeel over periode", "Income over period"), K2(), WereldB(e, 0, 162),
                                       WereldB(e, 1, 162));
        // Placed 12 positions left of K2 because this value is information and not a term of the
        // sum: in K2 the relief below is subtracted from the income over the period. It comes from
        // the item table, variant 0, and not from the pro-rata table.
        SchrijfLabelBedragGearceerd(TaalTekst("Elders belast bezit", "Taxed elsewhere"), K2() - 12, T(0, e, 533));
        SchrijfLabelBedragGearceerd(TaalTekst("Aftrek elders belast", "Double tax relief"), K2(), WereldB(e, 0, 133));
        SchrijfMinStreep(K2());
        SchrijfLabelBedragGearceerd(TaalTekst("Voordeel na aftrek elders belast", "Income after double tax relief"), K2(),
                                    WereldB(e, 0, 130));
    }
    // 7.
    EindeBlok();
}

// Works down from the income to the threshold income and from there, through the personal
// deductions, to the collective income. Dutch amounts come from block 0, those outside the
// Netherlands from block 1, and the totals from block 2.
void DrukPercentageInkomen(int Persoon) {
    const int p = Pers(Persoon);
    // The deductions outside the Netherlands, as the message sends them: also a qualifying person's, whose
    // world threshold income takes them.
    const bool vlag = AftrekBuitenNLD(p);
    auto B = [p](int k, int n) { return WereldB(p, k, n); };
    WereldBedrag("Inkomen voor percentageberekening", "Income for calculation of percentage", B(2, 135), false);
    if (vlag) {
        // Premiums and the small-debt deduction lower the income, so they are negated for print.
        // The balance of the main residence has its own sign and is passed as it stands.
        WereldBedrag("Uitgaven inkomensvoorzieningen (buiten NLD)",
                     "Expenditure on premiums for income provisions (outside NLD)", -B(1, 124), true);
        WereldBedrag("Saldo inkomsten eigen woning (buiten NLD)", "Balance income main residence (outside NLD)", B(1, 125),
                     true);
        WereldBedrag("Aftrek wegens geen of kleine eigenwoningschuld  (buiten NLD)",
                     "Deduction for small or no debt main residence (outside NLD)", -B(1, 126), true);
    }
    // Refunded deductions and surrendered annuities raise the income again and therefore keep
    // their sign, unlike the premiums further down.
    WereldBedrag("Negatieve persoonsgebonden aftrek", "Negative personal deductions", B(0, 122), true);
    WereldBedrag("Afkoop lijfrente of andere negatieve inkomensvoorzieningen",
                 "Lump sum payment annuity or other negative payments for income provisions", B(0, 123), true);
    WereldBedrag("Uitgaven inkomensvoorzieningen  ", "Expenditure on premiums for income provisions", -B(0, 124), true);
    WereldBedrag("Saldo inkomsten eigen woning", "Balance income main residence", B(0, 125), true);
    WereldBedrag("Aftrek wegens geen of kleine eigenwoningschuld ", "Deduction for small or no debt main residence",
                 -B(0, 126), true);
    SchrijfPlusStreep(K4());
    // Has to come before the deduction lines, since it closes the sum above them. The result is
    // kept for the caption of the collective income and for the last line.
    const bool anders = DrukWereldDrempelinkomen(p, false);
    // The deductions taken, the Dutch ones first, so that the block adds up where they exceed the threshold income.
    const rt::Int64 genomen = AftrekGenomen(B(2, 138), B(2, 141));
    // Traced for a threshold income of 10000 and a collective income of 0, so 10000 taken, against
    // deductions of 12000: 7000 Dutch and 5000 outside. The Dutch line shows min(7000, 10000) =
    // 7000 and the line outside 10000 - 7000 = 3000. When the deductions fit within the income,
    // both lines show their table amounts.
    const rt::Int64 nld = B(2, 139) > genomen ? std::min(B(0, 139), genomen) : B(0, 139);
    WereldBedrag("Persoonsgebonden aftrek ", "Personal deductions", -nld, true);
    if (vlag)
        WereldBedrag("Persoonsgebonden aftrek buiten Nederland", "Personal deductions outside the Netherlands",
                     -(B(2, 139) > genomen ? genomen - nld : B(1, 139)), true);
    // Looks at the deductions claimed, not at the part taken. A person with deductions therefore
    // gets the minus line and a collective income, even if that is 0.
    const bool aftrek = B(2, 139) != 0;
    if (aftrek) SchrijfMinStreep(K4());
    VerzamelinkomenRegel(B(2, 141), anders, aftrek, false);
    if (anders) DrukDrempelinkomen(p, false);
}

// The partner's version reads block 2 throughout, so the amounts are world figures and no separate
// lines for outside the Netherlands are printed. The order of the steps is the same as in
// DrukPercentageInkomen.
void DrukPercentageInkomenPartner(int Partner) {
    const int q = Pers(Partner);
    auto B = [q](int n) { return WereldB(q, 2, n); };
    WereldBedrag("Inkomen voor percentageberekening", "Income for calculation of percentage", B(135), false);
    WereldBedrag("Negatieve persoonsgebonden aftrek", "Negative personal deductions", B(122), true);
    WereldBedrag("Afkoop lijfrente of andere negatieve inkomensvoorzieningen",
                 "Lump sum payment annuity or other negative payments for income provisions", B(123), true);
    WereldBedrag("Uitgaven inkomensvoorzieningen  ", "Expenditure on premiums for income provisions", -B(124), true);
    WereldBedrag("Saldo inkomsten eigen woning", "Balance income main residence", B(125), true);
    WereldBedrag("Aftrek wegens geen of kleine eigenwoningschuld ", "Deduction for small or no debt main residence",
                 -B(126), true);
    SchrijfPlusStreep(K4());
    const bool anders = DrukWereldDrempelinkomen(q, true);
    // Limited to what the income could bear: with a threshold income of 8000, a collective income
    // of 0 and deductions of 9000, the line shows -8000 and the block adds up.
    WereldBedrag("Persoonsgebonden aftrek ", "Personal deductions", -std::min(B(139), AftrekGenomen(B(138), B(141))),
                 true);
    const bool aftrek = B(139) != 0;
    if (aftrek) SchrijfMinStreep(K4());
    // The last argument puts "partner" in the caption; the choice between world and ordinary
    // collective income follows the comparison made for the partner, not the filer's.
    VerzamelinkomenRegel(B(141), anders, aftrek, true);
    if (anders) DrukDrempelinkomen(q, true);
}
