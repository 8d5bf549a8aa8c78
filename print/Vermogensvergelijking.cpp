/*
 * Prints the 2020 capital comparison: a summary that runs from the capital on 1 January through
 * mutations and income to the capital at the year's end and the unexplained difference, followed
 * by sections that break those amounts down. The figures are read by number through P, V, Kt and
 * KResultaat; little more than sums of two or a few of them is worked out here. Person 0 is the
 * filer and 1 the partner, and the joint totals are read for person 0. Most sections test their
 * own total first and print nothing when it is zero. DrukVermogensvergelijking sets the report
 * state and fixes the order of the sections.
 */
#include "print/Vermogensvergelijking.h"

#include <initializer_list>
#include <string_view>

#include "calculation/Namenkaart.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "print/AfdrukEngine.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Documentblokken.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/Specificaties.h"

using rt::AnsiString;
using rt::Int32;

using afdrukhulp::E;
using afdrukhulp::K2;
using afdrukhulp::K3;
using afdrukhulp::K4;

namespace {


// Negation, not a minimum: 250 becomes -250. It is used where an amount has to count down in its
// column, such as debts, purchases and withdrawals.
Int32 Min(Int32 x) { return rt::checked::neg(x); }

// The persons printed: the filer, and the partner only with a fiscal partner.
int LaatstePersoon() { return FiscaalPartner != 0 ? 1 : 0; }

// The blank belongs to the suffix, so it can be put straight after a label; for the filer the
// label stays as it is.
AnsiString Achtervoegsel(int p) { return p == 1 ? " partner" : ""; }

// The two captions right-aligned over the amounts at K3 and K4.
void Datumkop(int p) {
    // Two right-aligned templates joined into one, so the line takes two texts, separated by a
    // tilde. Both caption lines use it and therefore stay in the same columns as the amounts
    // below.
    const AnsiString sjabloon = SjabloonRechts(K3(), E().BedragLengte) + SjabloonRechts(K4(), E().BedragLengte);
    SchrijfSjabloonRegel("Waarde op~Waarde op", sjabloon);
    // The second date is looked up per person, so the filer and the partner can have different
    // period ends above their columns.
    SchrijfSjabloonRegel("1 januari~" + PeriodeEindTekst[static_cast<size_t>(Pers(p))], sjabloon);
}

// The entries of a capital-comparison code for the person, with total lines when there is more than one.
void CodeRegelsVan(std::string_view CodeTekst, int p, std::string_view Selectie, int StartKolom) {
    // A code without a record prints nothing; a heading that the caller has already written then
    // stands alone.
    if (const TCode* code = CodeRecord(CodeTekst))
        DrukCodeRegels(*code, PersoonLetter(p), Selectie, StartKolom, coTotalen);
}

// The summary's asset lines of one person: 1 January (Einde false) or the year's end.
void VermogenRegels(int p, bool Einde) {
    using namespace persoonshulp;
    // Both dates share this one list, so the two halves of the summary show the same lines in the
    // same order. Each pair of numbers holds the year's end first and 1 January second.
    const bool partner = p == 1;
    SchrijfLabelBedragNietNul(partner ? "Bezittingen partner box 3" : "Bezittingen box 3", K3(),
                              P(p, Einde ? 6175 : 6171));
    SchrijfLabelBedragNietNul("Onbelaste kapitaalverzekeringen e.d.", K3(), V(p, Einde ? 227 : 226));
    SchrijfLabelBedragNietNul(partner ? "Bezittingen partner box 1 en 2" : "Bezittingen box 1 en 2", K3(),
                              P(p, Einde ? 6176 : 6172));
    SchrijfLabelBedragNietNul("Eigen woning" + Achtervoegsel(p), K3(), Kt(p, Einde ? 1219 : 1218));
    SchrijfLabelBedragNietNul("Overige bezittingen" + Achtervoegsel(p), K3(), Kt(p, Einde ? 1213 : 1212));
    // Negated because the column is added up: other debts of 5000 print as -5000 among the assets.
    SchrijfLabelBedragNietNul("Overige schulden" + Achtervoegsel(p), K3(), Min(Kt(p, Einde ? 1216 : 1215)));
}

// Step 6a and 6b of the summary for one person.
void InkomenRegels(int p) {
    using namespace persoonshulp;
    // Income and expenditure are two independent groups, each with its parts at K2 and its total
    // at K3. Each group depends on its own total, so a person with expenditure only gets just the
    // second one.
    const bool partner = p == 1;
    if (P(p, 6159) != 0) {
        SchrijfLabelBedragNietNul(partner ? "Inkomen partner box 1 en 2" : "Inkomen box 1 en 2", K2(), P(p, 6154));
        SchrijfLabelBedragNietNul(partner ? "Inkomen uit bezittingen partner in box 3"
                                          : "Inkomen uit bezittingen in box 3",
                                  K2(), P(p, 6156));
        SchrijfLabelBedragNietNul("Overig inkomen" + Achtervoegsel(p), K2(), Kt(p, 1211));
        SchrijfPlusStreep(K2());
        SchrijfLabelBedragNihil("", K3(), P(p, 6159));
    }
    if (P(p, 6160) != 0) {
        SchrijfLabelBedragNietNul(partner ? "Uitgaven partner box 1 en 2" : "Uitgaven box 1 en 2", K2(), P(p, 6155));
        SchrijfLabelBedragNietNul(partner ? "Uitgaven partner i.v.m. schulden in box 3"
                                          : "Uitgaven i.v.m. schulden in box 3",
                                  K2(), P(p, 6157));
        SchrijfLabelBedragNietNul("Voorheffingen en aanslagen" + Achtervoegsel(p), K2(), P(p, 6158));
        SchrijfLabelBedragNietNul("Overige uitgaven" + Achtervoegsel(p), K2(), Kt(p, 1214));
        SchrijfPlusStreep(K2());
        // The parts above are positive, but their total counts against income: with 6160 at 500,
        // K3 shows -500. This keeps the K3 column one that adds up over both groups and both
        // persons.
        SchrijfLabelBedragNihil("", K3(), Min(P(p, 6160)));
    }
}

// One group of the person's capital mutations: a blank line, the lines at K2 that are not zero, a plus
// rule and the result at K3.
struct TMutatieRegel {
    AnsiString Label;
    // Printed with the sign it has here, so the caller negates what must be deducted.
    Int32 Bedrag;
};
void MutatieGroep(int p, Int32 Resultaat, const AnsiString& ResultaatLabel, std::initializer_list<TMutatieRegel> Regels,
                  bool VanPartner = false) {
    // The result decides, not the lines: a value of 500 at both dates without purchases or sales
    // gives 0, and the whole group is left out.
    if (Resultaat == 0) return;
    SchrijfLegeRegel();
    // For groups whose line labels mostly lack the partner suffix; without this line the partner's
    // amounts would read like the filer's.
    if (VanPartner && p == 1) SchrijfRegel("Van partner");
    for (const TMutatieRegel& r : Regels) SchrijfLabelBedragNietNul(r.Label, K2(), r.Bedrag);
    SchrijfPlusStreep(K2());
    SchrijfLabelBedrag(ResultaatLabel, K3(), Resultaat);
}

// An amount section of the income and expenditure: the heading, the lines at K3 that are not zero, a
// plus rule, the total at K4 and a rule.
void BedragSectie(int p, Int32 Totaal, std::string_view Kop, std::initializer_list<TMutatieRegel> Regels) {
    // Totaal is passed in and not added up from Regels. A line added to a caller's list therefore
    // only fits the printed total when the figure behind Totaal includes it too.
    if (Totaal == 0) return;
    SchrijfKop1(AnsiString(Kop) + Achtervoegsel(p));
    for (const TMutatieRegel& r : Regels) SchrijfLabelBedragNietNul(r.Label, K3(), r.Bedrag);
    SchrijfPlusStreep(K3());
    SchrijfBedrag(K4(), Totaal);
    SchrijfStreep(K4());
    EindeBlok();
}

// A listing section: the heading and the entries of the code in one column.
void CodeSectie(int p, Int32 Totaal, std::string_view Kop, std::string_view CodeTekst, std::string_view Selectie,
                int StartKolom) {
    // Totaal only decides whether the section appears; it is not printed here. It has to belong to
    // the same code and selection as the listing, or entries would be left out or a heading
    // printed above nothing.
    if (Totaal == 0) return;
    SchrijfKop1(AnsiString(Kop) + Achtervoegsel(p));
    CodeRegelsVan(CodeTekst, p, Selectie, StartKolom);
    EindeBlok();
}

}  // namespace

void DrukVermogensvergelijkingOnderdeel(int /*Persoon*/) {
    // One printout covers both persons: it is always started for the filer.
    StartAfdrukOnderdeel(14, 0);
    // The function is handed over, not called, and the part has to be started first.
    VoerAfdrukUit(DrukVermogensvergelijking);
}

// Runs the sections in a fixed order: the summary first, then its details in roughly the order in
// which the summary names them.
void DrukVermogensvergelijking() {
    // 1.-2.
    Rapportsoort = 2;
    E().NulBlanco = true;
    try {
        // 3.
        DrukVermogensoverzicht();
        DrukBezittingenPerPersoon();
        DrukVermogensmutaties();
        DrukBenoemdeMutaties();
        DrukInkomenEnUitgaven();
        DrukBenoemdeUitgavenEnOntvangsten();
    } catch (...) {
        // Reset on failure as well as on success, because the value outlives this call and would
        // otherwise still be 2 for whatever is printed next. The exception itself goes on to the
        // caller.
        Rapportsoort = 0;
        throw;
    }
    // 4.
    Rapportsoort = 0;
}

// The amounts at K4 form one chain: opening capital, mutations, calculated income, calculated
// closing capital, actual closing capital, private spending and difference. The persons' lines at
// K2 and K3 only explain the links of that chain.
void DrukVermogensoverzicht() {
    using namespace persoonshulp;
    using namespace rekenhulp;
    // 1.-2.
    SchrijfKop1("Vermogen per 1 januari 2020");
    // Both persons' lines come under one heading, since the total that follows is a joint one.
    for (int p = 0; p <= LaatstePersoon(); ++p) VermogenRegels(p, false);
    // 3.
    if (P(0, 6174) != 0) SchrijfPlusStreep(K3());
    SchrijfLabelBedragNihil("Vermogen per 1 januari 2020", K4(), P(0, 6174));
    // 4.
    if (P(0, 6162) != 0) {
        SchrijfLabelBedrag("Vermogensmutaties in 2020", K4(), P(0, 6162));
        SchrijfPlusStreep(K4());
        // The one amount this function adds up itself: opening capital of 100000 and mutations of
        // 5000 give 105000. Without mutations it would repeat the opening capital, so the three
        // steps are skipped together.
        SchrijfLabelBedragNihil("Na verrekening vermogensmutaties", K4(), plus(P(0, 6162), P(0, 6174)));
    }
    // 5.
    EindeBlok();
    // 6.
    if (P(0, 6161) != 0) {
        SchrijfKop1("Inkomen 2020");
        // The persons' results at K3 run on in one column, and the plus rule after the loop closes
        // it for both.
        for (int p = 0; p <= LaatstePersoon(); ++p) InkomenRegels(p);
        SchrijfPlusStreep(K3());
    }
    // 7.
    SchrijfLabelBedragNihil("Berekend inkomen 2020", K4(), P(0, 6161));
    // The calculated income is written even when the income lines were skipped, so this rule
    // always has an amount above it and the calculated capital follows from it.
    SchrijfPlusStreep(K4());
    SchrijfLabelBedragNihil("Berekend vermogen per 31 december 2020", K4(), P(0, 6163));
    EindeBlok();
    // 8.
    SchrijfKop1("Vermogen per 31 december 2020");
    for (int p = 0; p <= LaatstePersoon(); ++p) VermogenRegels(p, true);
    // 9.
    if (P(0, 6178) != 0) SchrijfPlusStreep(K3());
    SchrijfLabelBedragNihil("Vermogen per 31 december 2020", K4(), P(0, 6178));
    // From here the column reads as subtraction: a calculated capital of 120000 against an actual
    // one of 100000 leaves 20000 of private spending, from which the named spending and receipts
    // are then taken.
    SchrijfMinStreep(K4());
    SchrijfLabelBedragNihil("Berekende priv\xE9-bestedingen", K4(), P(0, 6179));
    SchrijfLabelBedragNihil("Benoemde uitgaven en ontvangsten", K4(), P(0, 6164));
    SchrijfMinStreep(K4());
    SchrijfLabelBedragNihil("Verschil", K4(), P(0, 6180));
    SchrijfStreep(K4());
    EindeBlok();
}

void DrukBezittingenPerPersoon() {
    using namespace persoonshulp;
    // 1. Without capital on 1 January the per-person sections are left out, whatever the year's end.
    if (P(0, 6174) == 0) return;
    // 2. The filer's choice governs both persons.
    const AnsiString& specificaties = Code(0, 12114);
    // All sections of the filer come before those of the partner.
    for (int p = 0; p <= LaatstePersoon(); ++p) {
        DrukBezittingenBox3(p);
        DrukBezittingenBox1en2(p);
        // Three outcomes: "j" prints the detailed listings and the other assets, "n" prints
        // neither, and any other value, an empty one included, prints the other assets only.
        if (specificaties == "j") {
            DrukBox3Bezittingen(0, p, 0);
            DrukEigenWoningSchulden(p);
        }
        if (specificaties != "n") DrukOverigeBezittingen(p);
    }
}

void DrukBezittingenBox3(int p) {
    using namespace persoonshulp;
    using namespace rekenhulp;
    if (plus(P(p, 6171), P(p, 6175)) == 0) return;
    // 1.
    SchrijfKop1("Bezittingen en schulden box 3" + Achtervoegsel(p));
    Datumkop(p);
    // 2.
    static constexpr struct {
        const char* Label;
        // The numbers of the values on 1 January and at the period's end, in the order of the two
        // columns. They are listed in pairs because one does not follow from the other: most are
        // 50 apart, as 299 and 249, but Winstrechten has 877 and 876.
        int Begin, Einde;
    } regels[] = {{"Bank- en spaartegoeden Nederland", 299, 249},
                  {"Bank- en spaartegoeden buitenland", 300, 250},
                  {"Groene beleggingen", 301, 251},
                  {"Aandelen, obligaties e.d.", 302, 252},
                  {"Contant geld", 303, 253},
                  {"Vorderingen", 304, 254},
                  {"Onroerende zaken in Nederland", 305, 255},
                  {"Onroerende zaken in het buitenland", 306, 256},
                  {"Niet-vrijgesteld deel kapitaalverzekeringen", 307, 257},
                  {"Rechten op periodieke uitkeringen", 308, 258},
                  {"Overige bezittingen", 309, 259},
                  {"Winstrechten", 877, 876}};
    for (const auto& r : regels) SchrijfLabel2BedragenNietNul(r.Label, K3(), V(p, r.Begin), V(p, r.Einde));
    // 3.
    SchrijfPlusStrepen2(K3(), K4());
    // 4.
    if (plus(V(p, 334), V(p, 260)) != 0) {
        // The subtotal before debts is needed only when there are debts to take off. Without them
        // the total further down stands directly under the plus rule, and a subtotal would print
        // the same step twice.
        SchrijfLabel2Bedragen("", K3(), V(p, 296), V(p, 291));
        // Debts are shown as positive amounts here; the minus rule below them tells the reader
        // that they are deducted.
        SchrijfLabel2Bedragen("Schulden", K3(), V(p, 334), V(p, 260));
        SchrijfMinStrepen2(K3(), K4());
    }
    // 5.
    SchrijfLabel2Bedragen("Bezittingen box 3", K3(), P(p, 6171), P(p, 6175));
    SchrijfStrepen2(K3(), K4());
    EindeBlok();
}

void DrukBezittingenBox1en2(int p) {
    using namespace persoonshulp;
    using namespace rekenhulp;
    if (plus(P(p, 6172), P(p, 6176)) == 0) return;
    // 1.
    SchrijfKop1("Bezittingen en schulden in box 1 en 2" + Achtervoegsel(p));
    Datumkop(p);
    // 2. Debts print as positive amounts.
    SchrijfLabel2BedragenNietNul("Ondernemingsvermogen", K3(), P(p, 6367), P(p, 6366));
    SchrijfLabel2BedragenNietNul("Onroerende zaken i.v.m. werkzaamheden", K3(), V(p, 71), V(p, 74));
    SchrijfLabel2BedragenNietNul("Overig bezit i.v.m. werkzaamheden", K3(), V(p, 72), V(p, 75));
    SchrijfLabel2BedragenNietNul("Schulden i.v.m. werkzaamheden", K3(), V(p, 73), V(p, 76));
    SchrijfLabel2BedragenNietNul("Schuld eigen woning", K3(), V(p, 135), V(p, 140));
    SchrijfLabel2BedragenNietNul("Restschuld eigen woning", K3(), V(p, 145), V(p, 144));
    SchrijfLabel2BedragenNietNul("Schuld eigen woning leningverstrekker", K3(), V(p, 838), V(p, 839));
    SchrijfLabel2BedragenNietNul("Aandelen aanmerkelijk belang", K3(), V(p, 184), V(p, 185));
    SchrijfLabel2BedragenNietNul("Schuld i.v.m. aankoop aandelen aanmerkelijk belang", K3(), P(p, 6750), P(p, 6751));
    // 3.
    SchrijfPlusStrepen2(K3(), K4());
    // Both totals are read and not added up from the lines above, so a new line here does not
    // change them.
    SchrijfLabel2Bedragen("Bezittingen box 1 en 2", K3(), P(p, 6172), P(p, 6176));
    SchrijfStrepen2(K3(), K4());
    EindeBlok();
}

void DrukOverigeBezittingen(int p) {
    using namespace persoonshulp;
    using namespace rekenhulp;
    if (plus(P(p, 6173), P(p, 6177)) == 0) return;
    static constexpr struct {
        const char* Label;
        int Begin, Einde;
        // The code whose entries are listed; it must match the two totals in the same row, because
        // those decide whether the listing is printed.
        const char* Code;
    } secties[] = {{"Overige bezittingen", 1212, 1213, "8001.00"},
                   {"Eigen woning", 1218, 1219, "8003.00"},
                   {"Overige schulden", 1215, 1216, "8010.00"}};
    for (const auto& s : secties) {
        // Skips one section only, so a person with just an own home still gets that section. The
        // single block end after the loop covers whichever sections were printed.
        if (plus(Kt(p, s.Begin), Kt(p, s.Einde)) == 0) continue;
        SchrijfKop1(s.Label + Achtervoegsel(p));
        Datumkop(p);
        // Starts at K3, where Datumkop has put the first of its two dates.
        CodeRegelsVan(s.Code, p, "23", K3());
    }
    EindeBlok();
}

void DrukEigenWoningSchulden(int p) {
    using namespace persoonshulp;
    using namespace rekenhulp;
    // A year that ends early or a Dutch period (migration) has no own-home listings.
    if (plus(P(p, 6172), P(p, 6176)) == 0 || P(p, 6022) != 0 || IsMBiljet[static_cast<size_t>(Pers(p))]) return;
    const AnsiString letters = PersoonLettersMetBuitenland(p);
    // 1.-2.
    if (plus(V(p, 135), V(p, 140)) != 0) DrukCodeMetKop(2, "1150.00", "41", letters, K3(), "Eigenwoningschuld");
    if (plus(V(p, 145), V(p, 144)) != 0) DrukCodeMetKop(2, "1162.00", "41", letters, K3(), "Restschuld eigen woning");
    // 3.
    if (plus(V(p, 184), V(p, 185)) != 0) DrukAanmerkelijkBelangBezit(p);
    // 4.
    EindeBlok();
}

void DrukVermogensmutaties() {
    using namespace persoonshulp;
    if (P(0, 6162) == 0) return;
    SchrijfKop1("Vermogensmutaties in 2020");
    // The persons' parts leave the block open, so that the joint rule and total below close one
    // block for both.
    for (int p = 0; p <= LaatstePersoon(); ++p) DrukMutatiesPersoon(p);
    SchrijfPlusStreep(K3());
    SchrijfLabelBedrag("Vermogensmutaties", K4(), P(0, 6162));
    SchrijfStreep(K4());
    EindeBlok();
}

void DrukMutatiesPersoon(int p) {
    using namespace persoonshulp;
    using namespace rekenhulp;
    if (P(p, 6166) == 0) return;
    const AnsiString s = Achtervoegsel(p);
    const AnsiString& einde = PeriodeEindTekst[static_cast<size_t>(Pers(p))];
    // The lines add up to the result, with opening value and purchases negated: 12000 at the end,
    // 10000 at the start, 3000 bought and 500 sold give 12000 - 10000 - 3000 + 500 = -500, a fall
    // in value.
    MutatieGroep(p, P(p, 6181), "Koersstijging effecten" + s,
                 {{"Waarde effecten " + einde + " " + "2020" + s, P(p, 6186)},
                  {"Waarde effecten 1 januari 2020" + s, Min(P(p, 6185))},
                  {"Aankoop effecten" + s, Min(Kt(p, 1225))},
                  {"Verkoop effecten" + s, Kt(p, 1226)}});
    // Homes here are the own home together with the box 3 real estate in the Netherlands, numbers
    // 255 and 305 in the table of DrukBezittingenBox3.
    MutatieGroep(p, P(p, 6182), "Waardestijging woning" + s,
                 {{"Waarde woningen " + einde + " " + "2020" + s, plus(Kt(p, 1219), V(p, 255))},
                  {"Waarde woningen 1-1-2020" + s, Min(plus(Kt(p, 1218), V(p, 305)))},
                  {"Aankoop woningen" + s, Min(Kt(p, 1227))},
                  {"Verkoop woningen" + s, Kt(p, 1228)}});
    // The remaining real estate: abroad in box 3 (256 and 306) and that used for other work (74
    // and 71). Together with the group above, each property value is counted once.
    MutatieGroep(p, P(p, 6183), "Waardestijging onroerende zaken" + s,
                 {{"Waarde onroerende zaken 31-12-2020" + s, plus(V(p, 256), V(p, 74))},
                  {"Waarde onroerende zaken 1-1-2020" + s, Min(plus(V(p, 306), V(p, 71)))},
                  {"Aankoop onroerende zaken" + s, Min(Kt(p, 1229))},
                  {"Verkoop onroerende zaken" + s, Kt(p, 1230)}});
    MutatieGroep(p, P(p, 6198), "Waardestijging kapitaalverzekeringen" + s,
                 {{"Belaste waarde kapitaalverz. 31-12-2020", V(p, 257)},
                  {"Belaste waarde kapitaalverz. 1-1-2020", Min(V(p, 307))},
                  {"Onbelaste kapitaalverz. e.d. 31-12-2020", V(p, 227)},
                  {"Onbelaste kapitaalverz. e.d. 1-1-2020", Min(V(p, 226))},
                  {"Aankoop kapitaalverzekeringen ", Min(Kt(p, 1233))},
                  {"Verkoop kapitaalverzekeringen" + s, Kt(p, 1234)}},
                 true);
    // Debts have the opposite signs of assets: the closing debt is negated and the opening debt is
    // not. A debt that falls from 8000 to 5000 adds -5000 + 8000 = 3000 to the change in value.
    MutatieGroep(p, P(p, 6184), "Waardeverandering overige bezittingen" + s,
                 {{"Waarde overig bezit box 3 31-12-2020", V(p, 259)},
                  {"Overig bezit werkzaamheden 31-12-2020", V(p, 75)},
                  {"Waarde overig bezit 31-12-2020", Kt(p, 1213)},
                  {"Waarde overig bezit box 3 1-1-2020", Min(V(p, 309))},
                  {"Overig bezit werkzaamheden 1-1-2020", Min(V(p, 72))},
                  {"Waarde overig bezit 1-1-2020", Min(Kt(p, 1212))},
                  {"Aankoop overige bezittingen", Min(Kt(p, 1231))},
                  {"Verkoop overige bezittingen", Kt(p, 1232)},
                  {"Waarde schulden 31-12-2020", Min(Kt(p, 1216))},
                  {"Waarde schulden 1-1-2020", Kt(p, 1215)}},
                 true);
    // The person's part ends without a block end: the caller's closing lines follow in the same block.
    SchrijfLabelBedragNietNul("Rechten op periodieke uitkeringen" + s, K3(), P(p, 6153));
    // The same two totals decide whether DrukBenoemdeToevoegingen and DrukBenoemdeOnttrekkingen
    // list the entries behind them.
    SchrijfLabelBedragNietNul("Toevoegingen" + s, K3(), Kt(p, 1220));
    SchrijfLabelBedragNietNul("Onttrekkingen" + s, K3(), Min(Kt(p, 1221)));
}

void DrukBenoemdeMutaties() {
    // Two loops on purpose of order: the additions of both persons come first, then the
    // withdrawals of both. One shared loop would print them person by person.
    for (int p = 0; p <= LaatstePersoon(); ++p) DrukBenoemdeToevoegingen(p);
    for (int p = 0; p <= LaatstePersoon(); ++p) DrukBenoemdeOnttrekkingen(p);
}

void DrukBenoemdeToevoegingen(int p) {
    using namespace persoonshulp;
    // Additions and withdrawals are entries of the same code; only the selection, "2" here and "3"
    // for withdrawals, keeps them apart.
    CodeSectie(p, Kt(p, 1220), "Benoemde toevoegingen", "8023.00", "2", K4());
}

void DrukBenoemdeOnttrekkingen(int p) {
    using namespace persoonshulp;
    CodeSectie(p, Kt(p, 1221), "Benoemde onttrekkingen", "8023.00", "3", K4());
}

void DrukInkomenEnUitgaven() {
    // Unlike the named mutations, these sections run person by person: income first, then
    // expenditure.
    for (int p = 0; p <= LaatstePersoon(); ++p) {
        DrukInkomenBox1en2(p);
        DrukInkomenBox3(p);
        DrukOverigInkomen(p);
        DrukUitgavenBox1(p);
        DrukVoorheffingen(p);
        DrukOverigeUitgaven(p);
    }
}

void DrukInkomenBox1en2(int p) {
    using namespace persoonshulp;
    using namespace rekenhulp;
    // The total is the same 6154 that InkomenRegels shows as one line in the summary, so this
    // section explains that line.
    BedragSectie(p, P(p, 6154), "Inkomen uit box 1 en 2",
                 {{"Winst uit onderneming", P(p, 6150)},
                  {"Inkomen uit dienstbetrekking", V(p, 41)},
                  {"Fooien e.d.", V(p, 43)},
                  {"Inkomen uit vroegere dienstbetrekking", V(p, 42)},
                  {"Inkomen uit buitenlandse dienstbetrekking", V(p, 44)},
                  {"Inkomen uit werkzaamheden", V(p, 61)},
                  {"Inkomen uit ter beschikking stellen van vermogen", V(p, 54)},
                  {"Ontvangen alimentatie", V(p, 90)},
                  {"Inkomen uit periodieke uitkeringen", V(p, 86)},
                  {"Overige inkomsten", plus(V(p, 885), V(p, 101))},
                  {"Terugontvangen premies inkomensvoorzieningen", V(p, 102)},
                  {"Kapitaalverzekering eigen woning", V(p, 141)},
                  {"Inkomsten uit tijdelijke verhuur eigen woning", V(p, 176)},
                  {"Inkomen uit aanmerkelijk belang", plus(V(p, 189), V(p, 190))}});
}

void DrukInkomenBox3(int p) {
    using namespace persoonshulp;
    using namespace rekenhulp;
    BedragSectie(p, P(p, 6156), "Inkomen i.v.m. bezittingen in box 3",
                 {{"Rente op bank- en spaartegoeden in Nederland", KResultaat(p, 1428)},
                  {"Rente op bank- en spaartegoeden in buitenland", KResultaat(p, 1501)},
                  {"Dividendinkomsten", plus(KResultaat(p, 1436), KResultaat(p, 1444))},
                  {"Opbrengst vorderingen", KResultaat(p, 1449)},
                  {"Inkomsten onroerende zaken in Nederland", KResultaat(p, 1452)},
                  {"Inkomsten onroerende zaken in buitenland", KResultaat(p, 1455)},
                  {"Inkomsten uit overige bezittingen", KResultaat(p, 1462)}});
}

// Lists from the same code as the other assets in DrukOverigeBezittingen, but with selection "1"
// and a single amount column at K4.
void DrukOverigInkomen(int p) { CodeSectie(p, persoonshulp::Kt(p, 1211), "Overige inkomsten", "8001.00", "1", K4()); }

void DrukUitgavenBox1(int p) {
    using namespace persoonshulp;
    using namespace rekenhulp;
    // Expenditure is positive throughout this section; only the summary turns its total negative.
    // Premiums are shown net: 1000 in 116 and 200 in 117 print as 800.
    BedragSectie(p, P(p, 6155), "Uitgaven in box 1",
                 {{"Premies voor inkomensvoorzieningen", minus(V(p, 116), V(p, 117))},
                  {"Kosten eigen woning", V(p, 138)},
                  {"Betaalde alimentatie", V(p, 397)},
                  {"Ziektekosten e.d.", V(p, 357)},
                  {"Studiekosten", V(p, 383)},
                  {"Giften", plus(V(p, 390), V(p, 391))}});
}

void DrukVoorheffingen(int p) {
    using namespace persoonshulp;
    using namespace rekenhulp;
    // A provisional refund lowers the levies, so its two parts are both taken off: 300 in 1373 and
    // 100 in 1187 give -300 - 100 = -400.
    BedragSectie(p, P(p, 6158), "Voorheffingen en belastingen",
                 {{"Ingehouden loonheffing", V(p, 581)},
                  {"Ingehouden dividendbelasting", V(p, 584)},
                  {"Overige ingehouden dividendbelasting", P(p, 6580)},
                  {"Reeds verschuldigde belasting en premie", Kt(p, 1217)},
                  {"Voorlopige aanslagen belasting en premie", plus(Kt(p, 1189), Kt(p, 1378))},
                  {"Ingehouden bronbelasting",
                   som(Kt(p, 1474), Kt(p, 1306), Kt(p, 1089), Kt(p, 1093), Kt(p, 1283), Kt(p, 1285))},
                  {"Voorlopige teruggaaf", minus(Min(Kt(p, 1373)), Kt(p, 1187))}});
}

// Shares its code with the other debts in DrukOverigeBezittingen; selection "1" picks the
// expenditure.
void DrukOverigeUitgaven(int p) { CodeSectie(p, persoonshulp::Kt(p, 1214), "Overige uitgaven", "8010.00", "1", K4()); }

void DrukBenoemdeUitgavenEnOntvangsten() {
    using namespace persoonshulp;
    if (P(0, 6164) == 0) return;
    // 1.
    int n = 0;
    // Counts the totals that are not zero, at most two per person. The breakdown below is printed
    // from two upwards, because a single amount would only repeat the closing line.
    for (int p = 0; p <= LaatstePersoon(); ++p) n += (Kt(p, 1222) != 0 ? 1 : 0) + (Kt(p, 1223) != 0 ? 1 : 0);
    // 2.
    if (n > 1) {
        SchrijfKop1("Benoemde uitgaven en ontvangsten");
        for (int p = 0; p <= LaatstePersoon(); ++p) {
            SchrijfLabelBedragNietNul("Benoemde priv\xE9-uitgaven", K3(), Kt(p, 1222));
            // Receipts reduce the spending: 900 spent and 200 received print as 900 and -200, with
            // 700 as the net amount.
            SchrijfLabelBedragNietNul("Benoemde priv\xE9-ontvangsten", K3(), Min(Kt(p, 1223)));
        }
        SchrijfPlusStreep(K3());
    }
    // 3.
    SchrijfLabelBedrag("Benoemde priv\xE9 uitgaven en ontvangsten", K4(), P(0, 6164));
    SchrijfStreep(K4());
    EindeBlok();
    // 4.
    for (int p = 0; p <= LaatstePersoon(); ++p) {
        // The entries follow outside the totals block, each listing in a block of its own, with
        // the filer's spending and receipts before the partner's.
        DrukBenoemdeVerteringen(p);
        DrukBenoemdeOntvangsten(p);
    }
}

void DrukBenoemdeVerteringen(int p) {
    using namespace persoonshulp;
    CodeSectie(p, Kt(p, 1222), "Benoemde priv\xE9-verteringen", "8027.00", "2", K3());
}

void DrukBenoemdeOntvangsten(int p) {
    using namespace persoonshulp;
    // Spending and receipts have separate codes, 8027.00 and 8028.00, so both can use selection
    // "2", unlike the named mutations that share one code.
    CodeSectie(p, Kt(p, 1223), "Benoemde priv\xE9-ontvangsten", "8028.00", "2", K3());
}
