/*
 * Turns figures that are already worked out into printed explanation blocks. The functions read
 * items through T, P and TotaalItem and the credit record, decide from those values which lines
 * matter, and hand labels and amounts to the line builders. A block normally starts with
 * SchrijfKop1 and goes out with EindeBlok; DrukKortingUitsplitsing leaves that to its caller,
 * because its table sits in the middle of a credit's block. The two amount columns make a block
 * read as a sum: workings in the inner column, results in the outer one. The landlord levy is the
 * exception to plain reading, since it is calculated just before it is printed.
 */
#include "print/Toelichtingen.h"

#include <algorithm>

#include "calculation/Biljetsoort.h"
#include "calculation/KopRecords.h"
#include "calculation/Namenkaart.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "foundation/Getallen.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Rounding.h"
#include "print/AfdrukEngine.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Regelbouwers.h"
#include "returndata/CodeTabel.h"
#include "returndata/Specificaties.h"

using rt::AnsiString;
using rt::Int32;

using afdrukhulp::E;
using afdrukhulp::K2;
using afdrukhulp::K3;

namespace {

int Kol1() { return E().BedragKolom1; }
int Kol4() { return E().BedragKolom4; }

// A credit amount as the explanation shows it: truncated after adding 0.001.
Int32 Afgerond(long double x) { return rekenhulp::kap(x, 0.001L); }

// The group of a credit kind (100..116) in a credit record.
const std::array<long double, 11>& Groep(const THeffingskortingRecord& Record, int Soort) {
    // Kind 100 is slot 0 and kind 103 is slot 3. The check comes before the subtraction, so the
    // cast to an unsigned index cannot wrap.
    return Record[static_cast<size_t>(rt::checked::index(Soort, 100, 116) - 100)];
}

// A decimal of the split table.
AnsiString Deel(long double x) { return FloatNaarKommaStr(4, 2, static_cast<double>(x)); }

const char* const Totaallabel = "Totaal (eventueel tussentijds afgerond)";

// The rubric whose cards make the total WOZ value of the let dwellings (total item 1441); nullptr when
// the code table has none.
const TCode* VerhuurderheffingRubriek() {
    // Makes sure the table is there, then walks its slots from 1 up to and including CodeAantal
    // and stops at the first rubric that lists the item. CodeOp has to give a reference to the
    // table's own entry, because its address is returned.
    ZorgVoorCodeTabel();
    for (Int32 slot = 1; slot <= CodeAantal; ++slot) {
        const TCode& code = CodeOp(slot);
        if (std::find(code.Items.begin(), code.Items.end(), 1441) != code.Items.end()) return &code;
    }
    return nullptr;
}

// The text printed for a partnership state; empty for a state without one.
const char* PartnerschapTekst(Int32 Status) {
    // The empty default lets the caller leave the line out instead of printing a blank one.
    switch (Status) {
    case 0: return "Geen fiscale partner.";
    case 1: return "Niet gekozen om als fiscale jaarpartners te worden beschouwd.";
    case 2: return "Gehuwden dus fiscale jaarpartners.";
    case 3: return "Gekozen voor fiscaal jaarpartnerschap.";
    case 4:
    case 5:
    case 6: return "Buitenlandse partners zonder BBP";
    default: return "";
    }
}

// The closing lines of a compensation block: a rule under the refund in the assessment printout, a
// blank line in the checklist.
void SluitCompensatie(bool AlleenBijTeruggaaf) {
    if (AlleenBijTeruggaaf) SchrijfStreep(K3());
    else SchrijfLegeRegel();
    EindeBlok();
}

}  // namespace

// Variant and person are checked once here; every index into the record and the age table below
// relies on v and p. Each numbered part decides for itself whether it prints, so a person without
// anything to explain gives no output at all.
void DrukHeffingskortingen(int Variant, int Persoon) {
    using namespace persoonshulp;
    using namespace rekenhulp;
    const int v = rt::checked::index(Variant, 0, 2);
    const int p = rt::checked::index(Persoon, 0, 1);
    const auto I = [v, p](int Item) { return T(v, p, Item); };
    const THeffingskortingRecord& rec = Heffingskortingrecord[static_cast<size_t>(v)][static_cast<size_t>(p)];
    // The local names are shifted against the helpers: k1 is K2(), the inner column for workings,
    // and k2 is K3(), the outer column for the amounts that are added and subtracted.
    const int k1 = K2(), k2 = K3();

    // 1. The chosen return form.
    if (I(673) == 1) {
        SchrijfKop1("Gekozen aangifte");
        SchrijfRegel("Aangifte (" + BiljetsoortOmschrijving(I(5)) + ").");
        SchrijfRegel("ZelWin drukt een " + BiljetsoortOmschrijving(I(674)) + " in concept af.");
        SchrijfLegeRegel();
        EindeBlok();
    }

    // 2. The general tax credit.
    const Int32 g = Afgerond(Groep(rec, 100)[0]);
    // Slot 13 of the record holds the amount by which the general credit is tapered; element 0 of
    // kind 100 is what remains after it.
    const Int32 a = Afgerond(rec[13][0]);
    // Nothing is explained when the granted credit, item 481, reaches the maximum. Otherwise the
    // outer column runs from the standard amount through the taper to g: for example 2000, less
    // 300, gives 1700.
    if (MaxAlgemeneHeffingskorting() > I(481)) {
        SchrijfKop1("Berekening algemene heffingskorting");
        SchrijfLabelBedrag("Standaardbedrag algemene heffingkorting", k2, MaxAlgemeneHeffingskorting());
        if (a > 0) {
            SchrijfLabelBedrag("Belastbaar inkomen box 1", k1, I(430));
            // The additions are shown only when the income used for the credit differs from the
            // box 1 income; if they are equal, the first line already is the income for the
            // calculation.
            if (I(430) != I(638)) {
                SchrijfLabelBedragNietNul("Vrijgesteld loon internationale functionaris", k1, I(51));
                SchrijfLabelBedragNietNul("Vrijgesteld inkomen vroegere arbeid bij Europese Unie", k1, I(52));
                SchrijfLabelBedragNietNul("Inkomsten in wereldinkomen", k1, I(639));
                SchrijfPlusStreep(k1);
                SchrijfLabelBedrag("Inkomen voor berekening", k1, I(638));
            }
            SchrijfLabelBedrag("Grensinkomen voor aftopping", k1, AlgemeneHeffingskortingAfbouwgrens());
            const AnsiString percentage =
                FloatMetPunten(5, 3, static_cast<double>(AlgemeneHeffingskortingAfbouwPercentage()));
            SchrijfLabelBedrag("Aftopping (" + percentage + "%" + " over het verschil)", k2, a);
            SchrijfMinStreep(k2);
            SchrijfLabelBedragNihil("Algemene heffingskorting bij inkomen", k2, g);
        }
        // A granted credit below g means that the split over tax and insurances cost something.
        // With g at 1700 and item 481 at 1500 the table follows and ends in 1500; with both at
        // 1700 it is left out.
        if (I(481) < g) {
            DrukKortingUitsplitsing("Uitsplitsing", rec, 100);
            SchrijfLabelBedrag(Totaallabel, k2, I(481));
        }
        EindeBlok();
    }

    // 3. The earned-income credit.
    const long double e = Groep(rec, 101)[0];
    // Slot 15 holds the taper of the earned-income credit, and e is the credit after that taper.
    const long double ea = rec[15][0];
    bool arbeidskorting = false;
    // Income from work is enough to open the block, so a credit that came out at nil is explained
    // as well.
    if (I(482) != 0 || I(637) > 0) {
        arbeidskorting = true;
        SchrijfKop1("Berekening arbeidskorting");
        // With a share in item 14, the profit is built up as item 7 less item 14, giving item 8.
        // Without one, item 8 stands alone and is left out when it is zero.
        if (I(14) != 0) {
            SchrijfLabelBedrag("Fiscale winst uit onderneming", k2, I(7));
            SchrijfLabelBedrag("Winst uit medegerechtigdheid (cv e.d.)", k2, I(14));
            SchrijfMinStreep(k2);
            SchrijfLabelBedragNihil("Winst uit ondernemerschap (voor ondernemersaftrek)", k2, I(8));
        } else {
            SchrijfLabelBedragNietNul("Winst uit ondernemerschap (voor ondernemersaftrek)", k2, I(8));
        }
        SchrijfLabelBedragNietNul("Loon uit tegenwoordige arbeid", k2, I(41));
        SchrijfLabelBedragNietNul("Fooien e.d.", k2, I(43));
        SchrijfLabelBedragNietNul("Buitenlands inkomen uit tegenwoordige arbeid", k2, I(45));
        SchrijfLabelBedragNietNul("Vrijgesteld loon internationale functionaris", k2, I(51));
        SchrijfLabelBedragNietNul("Inkomsten uit overige werkzaamheden", k2, I(61));
        SchrijfLabelBedragNietNul("Inkomsten tegenwoordige arbeid in wereldinkomen", k2, I(640));
        SchrijfPlusStreep(k2);
        SchrijfLabelBedragNietNul("Inkomsten uit tegenwoordige arbeid", k2, I(637));
        SchrijfLegeRegel();
        // The record keeps the credit after the taper, so the amount before it is rebuilt as e +
        // ea. The sum is truncated once: 1000.6 + 200.6 shows 1201, where truncating both parts
        // first would give 1200.
        if (ea > 0.001L) {
            SchrijfLabelBedrag("Arbeidskorting zonder aftopping", k2, kap(e + ea, 0.001L));
            SchrijfLabelBedrag("Grensarbeidsinkomen voor aftopping", k1, ArbeidskortingAfbouwgrens());
            const AnsiString percentage = FloatMetPunten(3, 1, static_cast<double>(ArbeidskortingAfbouwPercentage()));
            SchrijfLabelBedrag("Aftopping (" + percentage + "%" + " over het verschil)", k2, Afgerond(ea));
            SchrijfMinStreep(k2);
        }
        const Int32 re = Afgerond(e);
        SchrijfLabelBedragNihil("Arbeidskorting bij inkomen", k2, re);
        // Two cases lead to the table: the split lowered the credit (item 511 below re), or the
        // granted credit was raised above item 511. With item 511 at 900 and item 482 at 950 the
        // total shows 950, and the extra line tells why it is higher than the split.
        if (I(511) < re || I(511) < I(482)) {
            DrukKortingUitsplitsing("Uitsplitsing", rec, 101);
            SchrijfLabelBedrag(Totaallabel, k2, I(482));
            if (I(511) < I(482)) SchrijfRegel("Met toepassing van regel dat arbeidskorting in loonheffing hoger is");
        }
    }

    // 4. The earned-income credit of the wage tax.
    bool loonheffing = false;
    // Item 47 is read from variant 0 whichever variant is being explained, and compared with the
    // credit of the chosen variant.
    if (T(0, p, 47) > I(482)) {
        loonheffing = true;
        SchrijfLegeRegel();
        SchrijfLabelBedrag("Bij loonheffing toegekende arbeidskorting ", k1, T(0, p, 47));
        // One of two reasons is given why the higher wage-tax credit was not followed: the income
        // from work lies above the taper limit, or else the credit is higher than the maximum in
        // item 512.
        if (ArbeidskortingAfbouwgrens() < I(637)) {
            SchrijfRegel("is niet van belang, het inkomen uit tegenwoordige");
            SchrijfLabelBedrag("arbeid is hoger dan (artikel 8.11 2c):", k1, ArbeidskortingAfbouwgrens());
        } else {
            SchrijfLabelBedrag("Is hoger dan maximum (artikel 8.11 2.c)", k1, I(512));
            if (PersoonLeeftijd[static_cast<size_t>(p)] >= 64) SchrijfRegel("(behorende bij de pensioenleeftijd)");
        }
    }
    // 5.
    if (arbeidskorting || loonheffing) EindeBlok();

    // 6. The income-dependent combination credit.
    const Int32 c = Afgerond(Groep(rec, 103)[0]);
    // Printed only when the split reduced the credit without removing it: a granted credit of
    // zero, or one equal to the calculated amount, gives no block.
    if (I(484) > 0 && I(484) < c) {
        SchrijfKop1("Inkomensafhankelijke combinatiekorting");
        SchrijfLabelBedragNietNul("Inkomsten uit tegenwoordige arbeid", k1, I(637));
        SchrijfLabelBedragNihil("Combinatiekorting bij inkomen", k2, c);
        DrukKortingUitsplitsing("Uitsplitsing", rec, 103);
        SchrijfLabelBedrag(Totaallabel, k2, I(484));
        EindeBlok();
    }

    // 7. The youngest child turns twelve next year.
    if (I(484) != 0 && !AnderJongsteKindPartner() && P(0, 6020) == 11) {
        SchrijfKop1("Inkomensafhankelijke combinatiekorting");
        SchrijfRegel("De inkomensafhankelijke combinatiekorting zal volgend jaar vervallen, i.v.m.");
        SchrijfRegel("de leeftijd van het jongste kind (=11).");
        EindeBlok();
    }

    // 8. The elderly credit.
    if (PersoonLeeftijd[static_cast<size_t>(p)] >= 64) {
        const long double ok = Groep(rec, 107)[0];
        const Int32 o = Afgerond(ok);
        const bool aftopping = OuderenkortingGrens() < I(417);
        const bool uitsplitsing = I(488) > 0 && I(488) < o;
        // Either reason opens the block. They can also hold together, and then the taper and the
        // split table both appear under the one heading, with the credit at this income between
        // them.
        if (aftopping || uitsplitsing) {
            SchrijfKop1("Berekening ouderenkorting");
            if (aftopping) {
                SchrijfLabelBedrag("Standaardbedrag ouderenkorting", k2, Ouderenkorting());
                SchrijfLabelBedrag("Verzamelinkomen", k1, I(417));
                SchrijfLabelBedrag("Grensinkomen voor aftopping", k1, OuderenkortingGrens());
                // The taper is worked back from the result instead of read from the record: with a
                // standard amount of 1000 and a credit of 850.4 it shows 1000 - 850 = 150, and the
                // credit below it shows 850.
                SchrijfLabelBedrag("Aftopping (" + VijftienTekst() + "% over het verschil)", k2,
                                   minus(Ouderenkorting(), rt::checked::trunc(ok)));
                SchrijfMinStreep(k2);
            }
            SchrijfLabelBedragNihil("Ouderenkorting bij inkomen", k2, o);
            if (uitsplitsing) {
                DrukKortingUitsplitsing("Uitsplitsing", rec, 107);
                SchrijfLabelBedrag(Totaallabel, k2, I(488));
            }
            EindeBlok();
        }
    }
}

// Prints the calculated part of the credit beside the part that could be applied. The elements do
// not pair up in order: 1 goes with 10, 2 with 7, 3 with 8 and 5 with 9, so the rows cannot be
// turned into a simple loop over the array.
void DrukKortingUitsplitsing(std::string_view Kop, const THeffingskortingRecord& Record, int Soort) {
    using namespace rekenhulp;
    const std::array<long double, 11>& g = Groep(Record, Soort);
    const int k = Kol1();
    SchrijfLabelMet3Teksten(Kop, "Deel", k, "Toegepast", "Afgerond ^");
    // Adding 0.999 before truncating rounds the applied tax part up: 100.2 becomes 101, while
    // 100.0005, a trace of calculation noise, stays 100.
    SchrijfLabelMet3Teksten("IB ", Deel(g[1]), k, Deel(g[10]), IntNaarStr(kap(g[10], 0.999L)));
    SchrijfLabelMet2Teksten("AOW ", Deel(g[2]), k, Deel(g[7]));
    SchrijfLabelMet2Teksten("Anw ", Deel(g[3]), k, Deel(g[8]));
    SchrijfLabelMet2Teksten("Wlz ", Deel(g[5]), k, Deel(g[9]));
    // The three premium parts are added first and rounded up once. Parts of 10.3, 20.3 and 5.3
    // make 35.9 and show as 36; rounding each of them up would give 38.
    const long double premies = g[7] + g[8] + g[9];
    SchrijfLabelMet3Teksten("AOW+Anw+Wlz", "", k, Deel(premies), IntNaarStr(kap(premies, 0.9999L)));
}

void DrukCompensatieregelingen(int Persoon, bool AlleenBijTeruggaaf) {
    using namespace persoonshulp;
    using namespace rekenhulp;
    const int p = rt::checked::index(Persoon, 0, 1);
    const int v = GekozenVariant[static_cast<size_t>(p)];
    const auto I = [v, p](int Item) { return T(v, p, Item); };
    const int k1 = K2(), k2 = K3();
    // 1.
    if (AlleenBijTeruggaaf && som(I(779), I(841), I(784)) == 0) return;
    const TCompensatietoetsen toetsen = Compensatietoetsen(p);
    // 2.
    if (toetsen.BelgieAlgemeen) {
        SchrijfKop1("Algemene compensatieregeling Belgi\xEB");
        SchrijfLabelBedrag("Belgische heffing", k2, P(p, 6433));
        SchrijfLabelBedragNietNul("Verschuldigde belasting/premie", k2, I(777));
        // The inner column works out the recalculated tax, which then moves to the outer column to
        // be subtracted: a levy of 9000 less a credit of 2500 carries 6500 across.
        SchrijfLabelBedrag("Herrekende inkomensheffing", k1, I(781));
        SchrijfLabelBedrag("Herrekende heffingskorting", k1, I(782));
        SchrijfMinStreep(k1);
        SchrijfLabelBedrag("Herrekende belasting", k2, I(783));
        SchrijfMinStreep(k2);
        SchrijfLabelBedrag("Teruggaaf wegens algemene compensatieregeling", k2, I(779));
        SluitCompensatie(AlleenBijTeruggaaf);
    }
    // 3.
    if (toetsen.Duitsland) {
        // Same layout as the Belgian block, with its own items for the recalculated levy, credit
        // and tax; item 777 is shared by all three blocks.
        SchrijfKop1("Compensatieregeling Duitsland");
        SchrijfLabelBedrag("Duitse lohnsteuer", k2, P(p, 6014));
        SchrijfLabelBedragNietNul("Verschuldigde belasting/premie", k2, I(777));
        SchrijfLabelBedrag("Herrekende inkomensheffing", k1, I(515));
        SchrijfLabelBedrag("Herrekende heffingskorting", k1, I(516));
        SchrijfMinStreep(k1);
        SchrijfLabelBedrag("Herrekende belasting", k2, I(517));
        SchrijfMinStreep(k2);
        SchrijfLabelBedrag("Teruggaaf wegens compensatieregeling", k2, I(841));
        SluitCompensatie(AlleenBijTeruggaaf);
    }
    // 4.
    if (toetsen.BelgieBijzonder) {
        SchrijfKop1("Bijzondere compensatieregeling");
        SchrijfLabelBedrag("Belgische heffing", k2, P(p, 6433));
        SchrijfLabelBedragNietNul("Verschuldigde belasting/premie", k2, I(777));
        SchrijfLabelBedrag("Herrekende inkomensheffing", k1, I(785));
        SchrijfLabelBedrag("Herrekende heffingskorting", k1, I(786));
        SchrijfMinStreep(k1);
        SchrijfLabelBedrag("Herrekende belasting", k2, I(787));
        // What the general rule already gave back is listed above the rule line as well, so it
        // counts in the subtraction that leads to the special refund.
        SchrijfLabelBedragNietNul("Algemene compensatieregeling", k2, I(779));
        SchrijfMinStreep(k2);
        SchrijfLabelBedrag("Teruggaaf wegens bijzondere compensatieregeling", k2, I(784));
        SluitCompensatie(AlleenBijTeruggaaf);
    }
}

void DrukVerhuurderheffing(int Persoon) {
    using namespace persoonshulp;
    const int p = rt::checked::index(Persoon, 0, 7);
    // 1.
    if (TotaalItem(p, 1441) == 0) return;
    // 2.
    BerekenVerhuurderheffing(p);
    // 3.
    if (const TCode* rubriek = VerhuurderheffingRubriek()) DrukCodeBlok(PersoonLetter(p), *rubriek);
    // 4.-5. Under a heading of their own, as the other explanation blocks: without one they ran on under
    // the block before.
    SchrijfKop1("Berekening verhuurdersheffing");
    SchrijfRegel("Aantal woningen  " + IntMetPunten(TotaalItem(p, 1442), 5));
    SchrijfLabelBedrag("Gemiddelde WOZ-waarde", K3(), P(p, 6008));
    SchrijfLabelBedrag("10 x gemiddelde WOZ-waarde", Kol4(), P(p, 6009));
    SchrijfMinStreep(Kol4());
    SchrijfLabelBedrag("Verschil", Kol4(), P(p, 6010));
    SchrijfLabelBedrag("Verschuldigde verhuurdersheffing ", K3(), P(p, 6011));
    EindeBlok();
}

bool ZelfdeLeeftijdsgroep() {
    // Ages 70 and 66 match, and so do 40 and 50. Two persons who are both 64 do not, although
    // their ages are equal, because both comparisons are strict.
    const Int32 a = PersoonLeeftijd[0], b = PersoonLeeftijd[1];
    return (a > 64 && b > 64) || (a < 64 && b < 64);
}

void DrukFiscalePartnersituatie() {
    using namespace rekenhulp;
    // 1.
    const bool jaarpartners = PartnerschapStatus == 2 || PartnerschapStatus == 3;
    // Everything after the early return below runs only for partners for the whole year, so each T
    // call there reads variant 1.
    const int v = jaarpartners ? 1 : 0;
    // 2.
    SchrijfKop1("Fiscale partnersituatie");
    if (const AnsiString toestand = PartnerschapTekst(PartnerschapStatus); !toestand.empty()) SchrijfRegel(toestand);
    EindeBlok();
    if (!jaarpartners) return;
    // 3.1
    SchrijfRegel("Fiscale jaarpartners hebben de mogelijkheid bepaalde posten te");
    SchrijfRegel("verdelen. Bij verschillen in inkomen kan dit voordelig zijn.");
    // 3.2
    if (T(v, 0, 424) != 0 && T(v, 0, 424) == T(v, 2, 424)) {
        SchrijfRegel("Het totaalbedrag van de persoonsgebonden aftrek wordt door uzelf");
        SchrijfRegel("afgetrokken.");
    }
    // 3.3
    if (T(v, 0, 139) != 0 && T(v, 0, 139) == T(v, 2, 139)) {
        SchrijfRegel("Het totaalbedrag van de inkomsten uit eigen woning wordt door uzelf");
        SchrijfRegel("aangegeven. ");
    }
    // 3.4
    if (T(v, 0, 193) != T(v, 2, 193))
        SchrijfRegel("U hebt een verdeling aangebracht bij de voordelen uit aanmerkelijk belang.");
    // 3.5
    SchrijfRegel("Als u een verdeling aanbrengt tussen partners in box 1, box 2 of box 3");
    SchrijfRegel("moeten beide partners aangifte doen.");
    EindeBlok();
    // 3.6 The suggestion stays in the buffer: it goes out with the caller's next block.
    const Int32 item410 = T(v, 2, 410), item411 = T(v, 2, 411);
    if (item410 == 0 && item411 == 0) return;
    // A positive item 410 is income to divide. A negative one is a deduction and moves into aftrek
    // through the subtraction below: -5000 with item 411 at 2000 gives income 0 and deductions
    // 7000, while 3000 with 5000 gives 3000 and 2000.
    const Int32 inkomsten = std::max(item410, 0);
    const Int32 aftrek = std::max(minus(item411, item410), 0);
    Int32 pInkomsten = 0, pAftrek = 0;
    BerekenVerdeelPercentages(T(v, 0, 109), T(v, 1, 109), inkomsten, aftrek, pInkomsten, pAftrek);
    // No suggestion is given to partners in different age groups; nothing of it has been written
    // yet at this point.
    if (!ZelfdeLeeftijdsgroep()) return;
    SchrijfLegeRegel();
    SchrijfRegel("Programmasuggestie voor de verdeling van de posten in box 1:");
    if (inkomsten > 0) {
        SchrijfRegel("Toerekening aan partner van " + IntNaarStr(pInkomsten) + "% van de inkomsten ");
        SchrijfRegel("uit eigen woning.");
    }
    if (aftrek > 0) {
        SchrijfRegel("Toerekening aan partner van " + IntNaarStr(pAftrek) + "% van de aftrekposten");
        SchrijfRegel("van box 1.");
        // A negative item 410 was counted in aftrek above, so the percentage just printed covers
        // the home deduction too.
        if (item410 < 0) SchrijfRegel("Dit geldt ook voor de aftrek eigen woning.");
    }
    SchrijfRegel("Deze suggestie verdeelt zodanig dat beide inkomens zoveel mogelijk");
    SchrijfRegel("gebruik maken van de lagere schijven van het schijventarief.");
    SchrijfRegel("Het onderdeel Aanslag/Verdeling bevat een rekentool voor verdeling.");
}
