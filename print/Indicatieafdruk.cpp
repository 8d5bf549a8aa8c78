/*
 * Prints the indication of next year's income and tax for one person as print part 18.
 * IndicatieInhoud recalculates the indication and then lets DrukIndicatieVolgendJaar write the
 * heading, the three boxes, the tax with its credits and the Zvw contribution, in that order. The
 * printers take personal figures through W and joint ones through Totaal and Deel, and add or
 * subtract nothing themselves: the rules between the lines only show how stored figures relate.
 * DrukIndicatieVolgendJaar does no calculation, so another caller has to have the indication
 * calculated first.
 */
#include "print/Indicatieafdruk.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "calculation/VolgendJaar.h"
#include "calculation/VolgendJaarBerekening.h"
#include "calculation/VolgendJaarPosities.h"
#include "foundation/Getallen.h"
#include "platform/rt/Exceptions.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Afdrukhulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/FiscDat.h"
#include "returndata/FiscDatV.h"
#include "returndata/VolgendJaarData.h"

using afdrukhulp::K2;
using afdrukhulp::K3;
using afdrukhulp::K4;

namespace {

namespace ck = rt::checked;


// A figure of the person's array, read through the block's position table: a position the indication
// does not define is a range error, and a couple's figure is read from the filer's array.
Int32 W(int p, int Positie) {
    const TIndPositie& d = IndPositie(Positie);
    // Joint items are refused here, since they are kept in IndGezamenlijk; read those through
    // Totaal or Deel.
    if (IsGezamenlijkePositie(Positie)) throw rt::ERangeError();
    // For a position marked AlleenAangever the person is not looked at, so the partner's page
    // shows the filer's figure. For other positions p has to be 0 or 1.
    return IndPersoon[d.AlleenAangever ? 0 : ck::index(p, 0, 1)][static_cast<std::size_t>(Positie)];
}
// A joint item: its total, and the person's part of it.
Int32 Totaal(int Item) {
    // Called for its check alone: an undefined item fails here, before its index is worked out.
    IndPositie(Item);
    return IndGezamenlijk.T[TIndGezamenlijk::Index(Item)];
}
// The person's part is stored, not derived from the percentage: list A belongs to the filer and B
// to the partner. Any person other than 0 or 1 is refused, not taken as the partner.
Int32 Deel(int p, int Item) {
    IndPositie(Item);
    const int i = TIndGezamenlijk::Index(Item);
    return ck::index(p, 0, 1) == 0 ? IndGezamenlijk.A[i] : IndGezamenlijk.B[i];
}

// The line kinds: written also when 0, and only when not 0. Negated amounts are passed negated.
void Altijd(std::string_view Label, int Kolom, Int64 Bedrag) { SchrijfLabelBedrag(Label, Kolom, Bedrag); }
// Tests for zero and not for sign, so a negative amount is printed.
void NietNul(std::string_view Label, int Kolom, Int64 Bedrag) { SchrijfLabelBedragNietNul(Label, Kolom, Bedrag); }

// The block keeps no foreign-situation value for box 3, so the lines it would switch on stay off.
Int32 BuitenlandseSituatieBox3(int) { return 0; }

void IndicatieKop(int p) {
    SchrijfKop2("Indicatie inkomsten en belasting 2021");
    // A birth date the indication could give no age is named above the figures it bears on: the person's own,
    // and on the filer's page the youngest child's.
    for (int wie : {p, 2}) {
        // Entry 2 stands for the youngest child. For the filer the loop handles 0 and 2, for the
        // partner only 1, so the child's message does not appear twice.
        if (wie == 2 && p != 0) continue;
        const AnsiString melding = IndGeboortedatumMelding(wie);
        // An empty message means there is nothing to report about this birth date, and the
        // consequence line is then left out too.
        if (melding.empty()) continue;
        SchrijfRegel(melding);
        SchrijfRegel(IndGeboortedatumGevolg(wie));
    }
    EindeBlok();
}

// The separate deductions stand in column K3 and add up to position 9, which moves to K4. There it
// is set against the profit, together with the MKB exemption, to reach position 10.
void Onderneming(int p) {
    Altijd("Winst uit onderneming", K4(), W(p, 2));
    Altijd("Zelfstandigenaftrek", K3(), W(p, 3));
    // Only the first row names std::pair. The element type of the list is deduced from that row
    // and the others convert to it, so whichever row comes first has to keep the name.
    for (const auto& [label, positie] : {std::pair{"Dit jaar niet gerealiseerd", 28},
                                         {"Meewerkaftrek", 4},
                                         {"Aftrek speur- en ontwikkelingswerk", 5},
                                         {"Stakingsaftrek", 6},
                                         {"Startersaftrek arbeidsongeschiktheid", 7},
                                         {"Overige ondernemersaftrek", 26}})
        NietNul(label, K3(), W(p, positie));
    SchrijfPlusStreep(K3());
    Altijd("Ondernemersaftrek", K4(), W(p, 9));
    NietNul("MKB-winstvrijstelling", K4(), W(p, 30));
    SchrijfMinStreep(K4());
    Altijd("Belastbare winst uit onderneming", K4(), W(p, 10));
    EindeBlok();
}

void EigenWoning(int p) {
    AnsiString noot;
    // The note stays empty when position 31 is zero, so no reference value of nil is shown under
    // the notional rental value.
    if (W(p, 31) != 0) noot = "(waarde peildatum 01-01-2020  = " + BedragMetValuta(9, W(p, 31)) + ")";
    SchrijfLegeRegel();
    Altijd("Eigenwoningforfait ", K3(), W(p, 32));
    SchrijfRegel(noot);
    Altijd("Aftrekbare kosten eigen woning", K3(), W(p, 33));
    Altijd("Aftrek wegens geen/geringe eigenwoningschuld", K3(), W(p, 83));
    SchrijfMinStreep(K3());
    // The joint total is of use only to a couple. The line after it shows this person's part: of a
    // total of 4000 divided 60/40 the filer's page shows 2400 with " (60%)".
    if (IndPartnerVlag) Altijd("Gezamenlijk bedrag inkomsten uit eigen woning", K3(), Totaal(501));
    Altijd("Belastbare inkomsten uit eigen woning" + AandeelTekst(p, 501), K4(), Deel(p, 501));
    SchrijfLegeRegel();
}

void PersoonsgebondenAftrek(int p) {
    SchrijfLegeRegel();
    // Counts the deductions actually printed. A sum rule, and for a couple the joint total, make
    // sense from two lines on; after a single line they would only repeat it.
    int regels = 0;
    for (const auto& [label, item] : {std::pair{"Restant persoonsgebonden aftrek vorig jaar", 500},
                                      {"Uitgaven voor onderhoudsverplichtingen", 512},
                                      {"Weekenduitgaven gehandicapte kinderen", 505},
                                      {"Specifieke zorgkosten", 504},
                                      {"Studiekosten en scholingsuitgaven", 506},
                                      {"Aftrekbare giften", 507}}) {
        if (Totaal(item) == 0) continue;
        NietNul(label, K3(), Totaal(item));
        ++regels;
    }
    if (regels >= 2) {
        SchrijfPlusStreep(K3());
        if (IndPartnerVlag) Altijd("Gezamenlijk bedrag persoonsgebonden aftrek", K3(), Totaal(513));
    }
    // The amount set off in box 1 is printed negative because it lowers the income in K4. It is
    // widened to Int64 first, so that even the lowest Int32 can be negated. The percentage is
    // looked up under item 504, and the suffix appears when the amount differs from position 54.
    Altijd("Persoonsgebonden aftrek " + AandeelTekst(p, 504) + VerrekenbaarTekst(W(p, 55), W(p, 54)), K4(),
           -Int64{W(p, 55)});
}

// Explains position 106 and is reached only when that is above zero. A is the total of the
// deductions, B the income above the threshold, and C the lower of the two, to which the
// percentage applies. With A at 10000 and B at 7000, C is 7000.
void Tariefsaanpassing(int p) {
    SchrijfKop1("Tariefsaanpassing grondslagverminderende posten");
    NietNul("In aftrek gebrachte hypotheekrente eigen woning", K3(), W(p, 36));
    NietNul("In aftrek gebrachte ondernemersaftrek", K3(), W(p, 9));
    // Positions 30 and 160 go through NietNegatief here, while the box 1 lines print them with
    // their own sign.
    NietNul("In aftrek gebrachte MKB-winstvrijstelling", K3(), NietNegatief(W(p, 30)));
    NietNul("In aftrek gebrachte terbeschikkingsvrijstelling", K3(), NietNegatief(W(p, 160)));
    NietNul("In aftrek gebrachte persoonsgebonden aftrek", K3(), W(p, 55));
    SchrijfPlusStreep(K3());
    Altijd("A Totaal grondslagverminderende posten", K3(), W(p, 159));
    Altijd("Belastbaar inkomen", K3(), W(p, 59));
    // Passed as a negative because a plus rule follows: an income of 75000 and a threshold of
    // 68000 shown as -68000 add up to the 7000 of B.
    Altijd("Grens waarboven tariefsaanpassing geldt", K3(), -Int64{W(p, 164)});
    SchrijfPlusStreep(K3());
    Altijd("B Maximaal bedrag waarvoor tariefsaanpassing geldt", K3(), W(p, 162));
    SchrijfLegeRegel();
    Altijd("C Het minimum van deze bedragen (A en B)", K3(), W(p, 163));
    Altijd("Tariefsaanpassing wegens grondslagverminderende posten (C x " + AftrekbeperkingPercentageTekst2021() + "%)",
           K4(), W(p, 106));
    SchrijfStreep(K4());
    EindeBlok();
}

// Builds up column K4 from profit, other income, home and deductions to the taxable income in
// position 59, then shows the tax on it in K3. Blocks without figures are left out, but the
// taxable income and the box 1 tax are printed even when zero.
void IndicatieBox1(int p) {
    // 1.
    SchrijfKop1("Inkomen uit werk en woning (box 1)");
    // 2.
    if (Int64{W(p, 2)} + W(p, 10) != 0) Onderneming(p);
    // 3.
    for (const auto& [label, positie] : {std::pair{"Inkomsten uit tegenwoordige arbeid", 11},
                                         {"Inkomsten uit vroegere arbeid", 12},
                                         {"Verplichte afrekening levensloop (op 1 november 2021)", 178},
                                         {"Buitenlandse inkomsten uit tegenwoordige arbeid", 13},
                                         {"Buitenlandse inkomsten uit vroegere arbeid", 14},
                                         {"Resultaat uit overige werkzaamheden ", 15},
                                         {"Inkomsten uit ter beschikking stellen van vermogen", 16},
                                         {"Terbeschikkingsvrijstelling", 160},
                                         {"Periodieke uitkeringen en verstrekkingen", 17},
                                         {"Overige inkomsten", 18}})
        NietNul(label, K4(), W(p, positie));
    // 4.
    if (Totaal(501) != 0) EigenWoning(p);
    // 5.
    NietNul("Reisaftrek", K4(), -Int64{W(p, 21)});
    // Negated like the travel deduction above it, since both reduce the K4 column that is added up
    // below.
    NietNul("Uitgaven voor inkomensvoorzieningen", K4(), -Int64{W(p, 37)});
    EindeBlok();
    // 6.
    if (Totaal(513) != 0) PersoonsgebondenAftrek(p);
    // 7.
    if (W(p, 43) != 0) SchrijfPlusStreep(K4());
    // Position 57 is the income before losses. With 57 at 30000 and a loss of 4000 the next line
    // shows 26000; without a loss 57 would equal the line below, so it is skipped.
    if (W(p, 53) != 0) {
        Altijd("Inkomen uit werk en woning", K4(), W(p, 57));
        Altijd("Te verrekenen verlies", K4(), W(p, 53));
        SchrijfMinStreep(K4());
    }
    // 8.
    Altijd("Belastbaar inkomen uit werk en woning", K4(), W(p, 59));
    SchrijfStreep(K4());
    EindeBlok();
    // 9.
    if (W(p, 59) != 0) {
        // The split into tax, premiums and rate adjustment is shown only when there is taxable
        // income. At zero the reader sees just the total line.
        Altijd("Inkomstenbelasting box 1", K3(), W(p, 131));
        Altijd("Premie volksverzekeringen", K3(), W(p, 132));
        NietNul("Tariefsaanpassing grondslagverminderende posten", K3(), W(p, 106));
        SchrijfPlusStreep(K3());
    }
    // 10.
    Altijd("Inkomstenbelasting en premieheffing box 1", K3(), W(p, 100));
    // With relief for foreign income the box ends on position 158 and not on 100.
    // IndicatieBerekening takes 158 in either case.
    if (W(p, 157) > 0) {
        Altijd("Aftrek in verband met buitenlands inkomen", K3(), W(p, 157));
        SchrijfMinStreep(K3());
        Altijd("Saldo belasting en premies box 1", K3(), W(p, 158));
    }
    SchrijfStreep(K3());
    EindeBlok();
    // 11.
    if (W(p, 106) > 0) Tariefsaanpassing(p);
}

void IndicatieBox2(int p) {
    // The test is on this person's part, not on the joint total, so a partner to whom nothing was
    // allotted gets no box 2 section.
    if (Deel(p, 509) == 0) return;
    // 1.
    SchrijfKop1("Inkomsten uit aanmerkelijk belang (box 2)");
    // 2.
    const int q = AndereIndicatiePersoon(p);
    // Works from the joint amount down to this person's part: 10000 in total less 4000 for the
    // partner leaves the 6000 of the next line. If the other part is zero, the total already is
    // this person's part and the subtraction is left out.
    if (IndPartnerVlag && Deel(q, 509) != 0) {
        Altijd("Gezamenlijk voordeel uit aanmerkelijk belang", K3(), Totaal(509));
        Altijd("Aandeel partner in voordeel uit aanmerkelijk belang", K3(), Deel(q, 509));
        SchrijfMinStreep(K3());
    }
    // 3.
    Altijd("Voordeel uit aanmerkelijk belang" + AandeelTekst(p, 509), K4(), Deel(p, 509));
    // 4. What box 2 set off of the personal deductions, against what box 3 left of them (box 3 sets off
    // before box 2).
    if (W(p, 68) != 0) {
        // The suffix marks that the amount set off here differs from position 87, what box 3 left
        // over; when they are equal the label stays bare.
        Altijd("Restant persoonsgebonden aftrek" + VerrekenbaarTekst(W(p, 68), W(p, 87)), K4(), W(p, 68));
        SchrijfMinStreep(K4());
        Altijd("Inkomen uit aanmerkelijk belang", K4(), W(p, 165));
    }
    // 5. The loss to be set off, and the part that was.
    if (W(p, 166) > 0) {
        Altijd("Verlies uit aanmerkelijk belang", K4(), W(p, 167));
        SchrijfMinStreep(K4());
        Altijd("Belastbaar inkomen uit aanmerkelijk belang", K4(), W(p, 69));
    }
    // 6.
    SchrijfStreep(K4());
    if (W(p, 168) > 0) Altijd("Niet verrekenbaar verlies uit aanmerkelijk belang", K3(), W(p, 168));
    // 7.
    Altijd("Inkomstenbelasting box 2", K3(), W(p, 101));
    SchrijfStreep(K3());
    EindeBlok();
}

// The part both pages share: assets less deductible debts give the basis, and the basis less the
// exempt amount gives joint item 510. For example 120000 - 20000 = 100000, and 100000 - 50000 =
// 50000.
void IndicatieBox3Algemeen(int p) {
    SchrijfKop1("Inkomsten uit sparen en beleggen (box 3)");
    Altijd("Bezittingen per 1-1-2021", K3(), W(p, 70));
    if (W(p, 72) != 0 || W(p, 74) != 0) {
        // The full debts stand in K2, outside the sum. Only the deductible part in K3 is
        // subtracted from the assets.
        Altijd("Schulden per 1-1-2021", K2(), W(p, 72));
        Altijd("Verrekenbare schulden per 1-1-2021", K3(), W(p, 74));
        SchrijfMinStreep(K3());
    }
    Altijd("Rendementsgrondslag", K3(), W(p, 78));
    Altijd("Heffingvrij vermogen", K3(), W(p, 79));
    SchrijfMinStreep(K3());
    Altijd("Grondslag berekening voordeel sparen en beleggen", K4(), Totaal(510));
}

// The label of a bracket line: the percentage of the bracket, the bracket, and the return's rate.
AnsiString SchijfLabel(long double Deel, int Schijf, long double Rendement) {
    // Rates and shares arrive as fractions, hence the factor 100. A share of 0.67 in bracket 1 at
    // a return of 0.05 gives "67% van schijf 1 a 5,00%".
    const AnsiString rente = rt::trim(FloatNaarKommaStr(1, 2, static_cast<double>(Rendement * 100))) + "%";
    // Bracket 3 is not divided, so its label has a fixed 100% and Deel is ignored.
    if (Schijf == 3) return "100% van schijf 3 a " + rente;
    return FloatNaarKommaStr(3, 0, static_cast<double>(Deel * 100)) + "% van schijf " + std::to_string(Schijf) + " a " +
           rente;
}

void IndicatieBox3Schijven(int p) {
    // Brackets 1 and 2 take two lines each, one for the savings share and one for the rest at the
    // investment return. The second percentage is 1 minus the first, so a pair always makes 100%:
    // 0.67 leaves 0.33. The shares and returns feed only the labels; the amounts come from the
    // stored positions.
    const TBox3Jaar j = Box3Jaar2021();
    // The bracket, its part at the line's percentage, and that part's return.
    SchrijfLabel3Bedragen(SchijfLabel(j.Spaardeel1, 1, j.RendementSparen), K2(), W(p, 139), W(p, 142), W(p, 147));
    // Bracket 1 is printed even with zero amounts, so the table is never empty; the lines of
    // brackets 2 and 3 use the variant that leaves out zeros.
    SchrijfLabel3Bedragen(SchijfLabel(1 - j.Spaardeel1, 1, j.RendementBeleggen), K2(), W(p, 139), W(p, 143), W(p, 148));
    SchrijfLabel3BedragenNietNul(SchijfLabel(j.Spaardeel2, 2, j.RendementSparen), K2(), W(p, 140), W(p, 144),
                                 W(p, 149));
    SchrijfLabel3BedragenNietNul(SchijfLabel(1 - j.Spaardeel2, 2, j.RendementBeleggen), K2(), W(p, 140), W(p, 145),
                                 W(p, 150));
    // Position 141 is passed twice because the whole bracket is also the part that earns this
    // return.
    SchrijfLabel3BedragenNietNul(SchijfLabel(1, 3, j.RendementBeleggen), K2(), W(p, 141), W(p, 141), W(p, 151));
    SchrijfPlusStreep(K4());
}

void IndicatieBox3Persoon(int p) {
    // a.
    const int q = AndereIndicatiePersoon(p);
    // The joint basis is the last K4 figure written by IndicatieBox3Algemeen, so taking off the
    // other person's part leads to this person's. With no other part there is nothing to subtract.
    if (IndPartnerVlag && Deel(q, 510) != 0) {
        Altijd("Aandeel partner in de grondslag", K4(), Deel(q, 510));
        SchrijfMinStreep(K4());
        Altijd("Aandeel in de grondslag", K4(), Deel(p, 510));
    }
    SchrijfStreep(K4());
    // b.
    IndicatieBox3Schijven(p);
    // c.
    if (const Int32 s = BuitenlandseSituatieBox3(p); s >= 1 && s <= 12) {
        Altijd("Voordeel sparen en beleggen volgens schijventarief ", K4(), W(p, 84));
        SchrijfRegel("In verband met buitenlandse situatie:");
    }
    // d. What box 3 set off of the personal deductions, against what box 1 left of them.
    if (W(p, 86) != 0) {
        // Position 85 is the benefit before the deduction and 88 after it: 2000 less 500 leaves
        // 1500. Without a deduction from box 3 the first two lines are left out and 88 stands
        // alone.
        Altijd("Voordeel uit sparen en beleggen ", K4(), W(p, 85));
        Altijd("Restant persoonsgebonden aftrek" + VerrekenbaarTekst(W(p, 86), W(p, 56)), K4(), W(p, 86));
        SchrijfMinStreep(K4());
    }
    // e.
    Altijd("Belastbaar inkomen uit sparen en beleggen", K4(), W(p, 88));
    SchrijfStreep(K4());
    // f.
    Altijd("Inkomstenbelasting box 3 (31%)", K3(), W(p, 102));
    // Equal figures mean that no relief changed the tax, so a balance would repeat the line above.
    // If they differ, the foreign relief from positions 152 and 515 explains the step from 102 to
    // 153.
    if (W(p, 153) != W(p, 102)) {
        NietNul("Aftrek in verband met buitenlands bezit", K3(), W(p, 152));
        NietNul("Aftrek in verband met buitenlandse bronbelasting", K3(), Deel(p, 515));
        SchrijfMinStreep(K3());
        Altijd("Saldo belasting box 3", K3(), W(p, 153));
    }
    // g.
    SchrijfStreep(K3());
}

void IndicatieBox3(int p) {
    // Without assets there is no box 3 section at all, whatever the debts are.
    if (W(p, 70) <= 0) return;
    // 1.
    if (Totaal(510) != 0) {
        // With a basis to divide, only a person with a positive part gets the section. If
        // everything is allotted to the filer, the partner's page shows nothing for box 3.
        if (Deel(p, 510) <= 0) return;
        IndicatieBox3Algemeen(p);
        IndicatieBox3Persoon(p);
    } else {
        // With a joint basis of zero there are no personal figures. The general lines then show
        // how the zero came about, and only on the filer's page, so that a couple does not get
        // them twice.
        if (p != 0) return;
        IndicatieBox3Algemeen(p);
    }
    EindeBlok();
}

void IndicatieBerekening(int p) {
    // 1.
    SchrijfKop1("Berekening belasting");
    // 2.
    int boxen = 0;
    for (const auto& [label, positie] :
         {std::pair{"Belasting en premies box 1", 158}, {"Belasting box 2", 101}, {"Belasting box 3", 153}}) {
        // A box without tax must not count, because the total below is written only when at least
        // two boxes were printed.
        if (W(p, positie) == 0) continue;
        NietNul(label, K4(), W(p, positie));
        ++boxen;
    }
    if (boxen >= 2) {
        SchrijfPlusStreep(K4());
        Altijd("Totale belasting en premies", K4(), W(p, 103));
    }
    // 3. The credits as the parts table of the person shows them.
    const TKortingDelenTabel& kortingen = IndKortingsdelen[static_cast<std::size_t>(ck::index(p, 0, 1))];
    // The general credit is written even at zero, so the block of credits always has a first line.
    // The numbers in the list below are rows of the parts table, not positions as in the other
    // lists.
    Altijd("Algemene heffingskorting", K3(), kortingen[0].Totaal);
    for (const auto& [label, rij] : {std::pair{"Arbeidskorting", 1},
                                     {"Levensloopverlofkorting", 12},
                                     {"Inkomensafhankelijke combinatiekorting", 3},
                                     {"Ouderenkorting", 7},
                                     {"Alleenstaande ouderenkorting", 8},
                                     {"Jonggehandicaptenkorting", 9},
                                     {"Korting groen beleggen", 10}})
        NietNul(label, K3(), kortingen[static_cast<std::size_t>(rij)].Totaal);
    // Position 113 is shown negative and 120 positive: the first takes credit away for lack of
    // tax, the second adds to it through the partner's tax. With these signs the column leads to
    // the total in position 104.
    NietNul("Af i.v.m. te weinig verschuldigde belasting", K3(), -Int64{W(p, 113)});
    NietNul("Bij in verband met voldoende belasting partner", K3(), W(p, 120));
    SchrijfPlusStreep(K3());
    // 4.
    Altijd("Totale heffingskorting", K4(), W(p, 104));
    SchrijfMinStreep(K4());
    Altijd("Verschuldigde belasting", K4(), W(p, 122));
    // 5.
    if (Int64{W(p, 107)} + W(p, 123) + W(p, 111) + W(p, 108) != 0) {
        for (const auto& [label, positie] : {std::pair{"In te houden loonheffing tegenwoordige arbeid", 107},
                                             {"In te houden loonheffing vroegere arbeid", 123},
                                             {"In te houden loonheffing afrekening levensloop", 111},
                                             {"In te houden dividendbelasting", 108}})
            NietNul(label, K4(), W(p, positie));
        SchrijfMinStreep(K4());
        // The tax due in 122 less the amounts withheld. When nothing was withheld this block is
        // skipped and 122 remains the final figure.
        Altijd("Saldo", K4(), W(p, 109));
    }
    // 6.
    SchrijfStreep(K4());
    EindeBlok();
}

// Sets two limits side by side: A is the person's contribution income and B the room left under
// the maximum. The contribution is charged on the lower one. With a maximum of 60000 and 50000
// already charged, B is 10000, so an A of 12000 counts for 10000.
void IndicatieZvw(int p) {
    if (W(p, 174) == 0) return;
    // 1.-2.
    SchrijfKop1("Berekening inkomensafhankelijke bijdrage Zvw");
    Altijd("A Inkomen waarover Zvw kan worden berekend", K3(), W(p, 174));
    // 3.
    if (W(p, 173) > 0) {
        // The subtraction leading to B is shown only when contribution was already withheld on
        // some income; otherwise B has nothing to explain.
        Altijd("Maximaal Zvw-inkomen 2021", K2(), W(p, 175));
        Altijd("Inkomen waarop Zvw is ingehouden", K2(), W(p, 173));
        SchrijfMinStreep(K2());
    }
    // 4.
    Altijd("B Maximaal bedrag waarover Zvw kan worden berekend", K3(), W(p, 176));
    SchrijfLegeRegel();
    Altijd("Zvw-bijdrage wordt berekend over minimum van A en B", K3(), W(p, 133));
    Altijd("Verschuldigde bijdrage Zvw ", K4(), W(p, 134));
    SchrijfStreep(K4());
    EindeBlok();
}

}  // namespace

// Only the filer's percentage is stored and the partner gets the remainder: 60 gives " (60%)" and
// " (40%)". Without a partner, or for a person other than 0 or 1, the text is empty, so callers
// can append it without a test of their own.
AnsiString AandeelTekst(int Persoon, int Groep) {
    if (!IndPartnerVlag || (Persoon != 0 && Persoon != 1)) return {};
    const Int64 filer = IndGezamenlijk.Pct[TIndGezamenlijk::Index(Groep)];
    return " (" + std::to_string(Persoon == 0 ? filer : 100 - filer) + "%)";
}

// Compares for inequality only, not for which amount is higher: 300 against 500 gives the suffix,
// 500 against 500 gives none. The leading blank lets it follow a label directly.
AnsiString VerrekenbaarTekst(Int32 Bedrag, Int32 Vergelijk) {
    return Bedrag != Vergelijk ? AnsiString(" (verrekenbaar)") : AnsiString();
}

void DrukIndicatieVolgendJaar(int Persoon) {
    // Checked before the first line is written, so a wrong person number leaves no half page
    // behind.
    const int p = ck::index(Persoon, 0, 1);
    // 1.
    if (p == 1) EindeBlokEnPagina();
    // 2.-3.
    IndicatieKop(p);
    IndicatieBox1(p);
    IndicatieBox2(p);
    IndicatieBox3(p);
    IndicatieBerekening(p);
    IndicatieZvw(p);
}

// Takes no arguments because it is handed over as a content function, so the person comes from the
// shared AfdrukPersoon. The calculation has to come first, since the printers read its stored
// results.
void IndicatieInhoud() {
    BerekenIndicatieVolgendJaar();
    DrukIndicatieVolgendJaar(AfdrukPersoon);
}

// The person goes to StartAfdrukOnderdeel and not to the content function, so the part has to be
// started before its content runs.
void DrukIndicatieOnderdeel(uint8_t Persoon) {
    StartAfdrukOnderdeel(18, Persoon);
    VoerAfdrukUit(IndicatieInhoud);
}

// The number 18 has to be the same as in DrukIndicatieOnderdeel. Both the job entry and the bare
// content are registered under it.
void RegistreerIndicatieafdruk() { RegistreerAfdrukOnderdeel(18, DrukIndicatieOnderdeel, IndicatieInhoud); }
