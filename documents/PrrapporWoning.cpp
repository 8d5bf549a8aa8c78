// The report's sections of the owner-occupied home: the income from the home with the split between
// partners, the properties, the home rubrics and loans and the small-debt deduction; and the borrowing rule.
#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/CodeTabel.h"
#include "returndata/Specificaties.h"

namespace {

// A code of the code table by its kept position; an absent code prints nothing.
void WoningCodeBlok(std::string_view Letters, rt::Int32 Positie) {
    // The position doubles as the presence test: only a value above zero reaches CodeOp. The block
    // is ended in both cases.
    if (Positie > 0) DrukCodeBlok(Letters, CodeOp(Positie));
    EindeBlok();
}

// Selectie goes both to the choice of the start column and to the printing, so the column is
// worked out for the same selection that is printed. A position of zero or less leaves only the
// end of the block.
void WoningCodeRegels(std::string_view Letters, rt::Int32 Positie, std::string_view Selectie) {
    if (Positie > 0) {
        const TCode& code = CodeOp(Positie);
        DrukCodeRegels(code, Letters, Selectie, BeginKolomGekozen(Letters, code, Selectie), 7);
    }
    EindeBlok();
}

// Tekst counts one lower than the array: text 2 is read from s.Tekst[3]. The places below that
// index s.Tekst directly use the unshifted number, so the two must not be mixed.
AnsiString WoningSpecTekst(const TSpecificatie& s, int Tekst) { return RapportDrukTekst(s.Tekst[static_cast<size_t>(Tekst + 1)], 79); }

}  // namespace

// Two entities run through the whole section: e is the pair (2) in variant 1 and the person
// otherwise, q is the partner. Components are read for e through it, shares through van for the
// entity it is given. Totals come ready from T and are not added up here, so adding or dropping a
// line does not change the sum printed below it.
void DrukEigenWoning(int Variant, int Persoon) {
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    const int e = v == 1 ? 2 : p;
    const int q = 1 - p;
    const auto it = [v, e](int n) { return T(v, e, n); };
    const auto van = [v](int Entiteit, int n) { return T(v, Entiteit, n); };
    // 1.
    if (it(139) == 0 && it(166) == 0) return;
    // In variant 1 the pair can have an income while this person's share is zero; the section then
    // appears only when PersoonsCode gives "j".
    if (van(p, 139) == 0 && PersoonsCode(0, 12092) != "j") return;
    // 2.
    SchrijfSubKop("Eigen woning");
    SchrijfSectieKop("Overzicht inkomsten uit eigen woning");
    // 3.
    bool regels = false;
    // Each component is tested by itself rather than as a sum, since positive and negative parts
    // could cancel out.
    for (int n : {131, 132, 133, 151, 150, 136, 137, 884, 831})
        if (it(n) != 0) regels = true;
    // Adding in 64 bits keeps two large 32-bit amounts from overflowing.
    if (static_cast<rt::Int64>(it(134)) + it(138) != 0 && regels) {
        SchrijfLabelBedragNietNul("Eigenwoningforfait", K4(), it(131));
        SchrijfLabelBedragNietNul("Belast deel uit een kapitaalsverzekering eigen woning", K4(), it(132));
        SchrijfLabelBedragNietNul("Inkomsten uit tijdelijk verhuur van de eigen woning", K4(), it(133));
        // Deductions are printed with their sign reversed: 4000 in T appears as -4000. Widening
        // before the minus matters, because the lowest 32-bit value has no positive counterpart in
        // 32 bits.
        SchrijfLabelBedragNietNul("Aftrekbare rente eigenwoningschuld bij Nederlandse bank e.d.", K4(), -static_cast<rt::Int64>(it(150)));
        // The label takes two print lines, so one test stands around both; otherwise its first
        // half could appear without an amount.
        if (it(831) != 0) {
            SchrijfRegel("Aftrekbare rente eigenwoningschuld afgesloten na 31/12/2012 bij");
            SchrijfLabelBedrag("bijvoorbeeld een familielid, buitenlandse bank of eigen bv", K4(), -static_cast<rt::Int64>(it(831)));
        }
        SchrijfLabelBedragNietNul("Financieringskosten eigen woning", K4(), -static_cast<rt::Int64>(it(151)));
        SchrijfLabelBedragNietNul("Rente restschuld vroegere eigen woning", K4(), -static_cast<rt::Int64>(it(136)));
        SchrijfLabelBedragNietNul("Periodieke betalingen voor erfpacht, opstal en beklemming", K4(), -static_cast<rt::Int64>(it(137)));
        SchrijfPlusStreep(K4());
        // The split is shown only when the partner has a share: with -3000 for the pair and -1000
        // for the partner, the total below would read -2000. Without one, the person's own amount
        // follows the components directly.
        if (v == 1 && van(q, 139) != 0) {
            SchrijfBedrag(K4(), van(2, 139));
            SchrijfLabelBedrag("Deel partner", K4(), van(q, 139));
            SchrijfMinStreep(K4());
        }
        SchrijfLabelBedragNihil("Totaal inkomsten uit eigen woning", K4(), van(p, 139));
        SchrijfStreep(K4());
        // The breakdown into income and deductions is useful only when both persons carry a part,
        // so a zero share on either side leaves it out.
        if (v == 1 && van(p, 139) != 0 && van(q, 139) != 0) {
            SchrijfLabelBedrag("Deel inkomsten dat u toerekent aan uzelf", K3(), van(p, 134));
            SchrijfLabelBedrag("Deel aftrekposten dat u toerekent aan uzelf", K3(), van(p, 138));
        }
        // The test is on the person's own share; a partner who takes the whole deduction leaves
        // nothing to print here.
        if (van(p, 148) != 0) {
            SchrijfLegeRegel();
            if (v == 1 && van(q, 148) != 0) {
                SchrijfLabelBedrag("Aftrek wegens geen of een kleine eigenwoningschuld", K4(), van(2, 148));
                SchrijfLabelBedrag("Deel partner", K4(), van(q, 148));
                SchrijfMinStreep(K4());
            }
            SchrijfLabelBedragNihil("Aftrek wegens geen of een kleine eigenwoningschuld", K4(), van(p, 148));
            SchrijfStreep(K4());
        }
    }
    EindeBlok();
    // 4.
    AnsiString selectie1 = "123", selectie2 = "13";
    // The pair with HeeftItem2, or a person with IsMBiljet set, loses "1" from both selections,
    // which steer the two WoningCodeRegels calls further down. The debts are printed as amounts
    // instead, read from variant 0 for the person, whatever v and e are.
    if ((e == 2 && HeeftItem2()) || IsMBiljet[static_cast<size_t>(p)]) {
        selectie1 = "23";
        selectie2 = "3";
        SchrijfLabelBedragNietNul("Eigenwoningschuld", K3(), T(0, p, 836));
        SchrijfLabelBedragNietNul("Restschuld voormalige eigen woning", K3(), T(0, p, 144));
        EindeBlok();
    }
    // 5.
    const Int32 rijen = VerzamelSpecificaties(e, 0, 114, MaandenBinnenland(e), false, false, 0, 99, "1110.00");
    if (rijen > 0) {
        SchrijfKop1("Eigenwoningforfait");
        // Rows count from 1, and the second bound keeps the index within SpecMaximum even if more
        // rows are reported.
        for (Int32 i = 1; i <= rijen && i <= SpecMaximum; ++i) {
            const TSpecificatie& s = Specificatietabel[static_cast<size_t>(i)];
            if (s.Bedrag[1] == 0) continue;
            // Either of these two texts is enough to print an address over two lines; without
            // both, the property is identified by its number or description.
            if (!WoningSpecTekst(s, 7).empty() || !WoningSpecTekst(s, 5).empty()) {
                AnsiString r1, r2;
                MaakNaamAdresRegels(WoningSpecTekst(s, 4), WoningSpecTekst(s, 5), WoningSpecTekst(s, 6), WoningSpecTekst(s, 7),
                                    WoningSpecTekst(s, 8), WoningSpecTekst(s, 9), r1, r2);
                SchrijfLabelTekst(r1, WoningSpecTekst(s, 2), K2());
                SchrijfLabelTekst(r2, WoningSpecTekst(s, 1), K2());
            } else {
                const AnsiString woz = WoningSpecTekst(s, 2);
                // A number shorter than nine characters is not used: eight characters fall back on
                // s.Tekst[1], nine or more get the prefix.
                SchrijfLabelTekst(woz.size() < 9 ? RapportDrukTekst(s.Tekst[1], 79) : "WOZ-objectnr. " + woz,
                                  WoningSpecTekst(s, 1), K2());
            }
            // Full ownership goes unmentioned; a share of 50 gives "WOZ-Waarde (50% eigendom) en
            // forfait".
            const AnsiString procent =
                s.Bedrag[2] == 100 ? AnsiString() : " (" + AnsiString(std::to_string(s.Bedrag[2])) + "% eigendom)";
            const AnsiString staat = s.Tekst[4] == "L" ? " (Leeg)" : s.Tekst[4] == "T" ? " (Tijdelijk)" : "";
            SchrijfLabel2Bedragen("WOZ-Waarde" + procent + " en forfait" + staat, K3(), s.Bedrag[1], s.Bedrag[3]);
        }
        // With one row the total would only repeat it. The count is of rows collected, not of rows
        // printed.
        if (rijen > 1) {
            SchrijfPlusStreep(K4());
            SchrijfBedrag(K4(), it(131));
        }
        SchrijfStreep(K4());
        EindeBlok();
    }
    // 6.
    const AnsiString letters = PersoonLetters(e, MaandenBinnenland(e), true);
    WoningCodeBlok(letters, Positie1120);
    WoningCodeBlok(letters, Positie1130);
    WoningCodeRegels(letters, Positie1150, selectie1);
    WoningCodeBlok(letters, Positie1160);
    WoningCodeRegels(letters, Positie1162, selectie2);
    // 7.
    DrukLeningenEigenWoningMetTotaal(p);
    // 8.
    if (static_cast<rt::Int64>(it(131)) - it(138) > 0) {
        SchrijfKop1("Aftrek wegens geen of kleine eigenwoningschuld");
        SchrijfLabelBedrag("Eigenwoningforfait", K3(), it(131));
        SchrijfLabelBedrag("Aftrekposten eigen woning", K3(), it(138));
        SchrijfLabelBedragNietNul("Vooruitbetaalde rente e.d.", K3(), it(130));
        SchrijfMinStreep(K3());
        SchrijfLabelBedrag("Verschil", K3(), it(330));
        SchrijfLegeRegel();
        if (e == 2 && van(q, 148) != 0) {
            SchrijfLabelBedrag("Aftrekpost geen of kleine eigenwoningschuld", K3(), van(2, 148));
            SchrijfLabelBedrag("Toegerekend aan partner", K3(), van(q, 148));
            SchrijfMinStreep(K3());
        }
        SchrijfLabelBedrag("Aftrek wegens geen of kleine eigenwoningschuld", K3(), van(p, 148));
        SchrijfStreep(K3());
        EindeBlok();
    }
}

void DrukBijleenregeling(int Variant, int Persoon) {
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    // In variant 1 the pair's figures are used unless field 173 of the pair is 1; then, as in the
    // other variants, the person's own are.
    const int e = v == 1 && T(1, 2, 173) != 1 ? 2 : p;
    const auto it = [v, e](int n) { return T(v, e, n); };
    if (static_cast<rt::Int64>(it(156)) + it(155) + it(163) == 0) return;
    int k = K4();
    // 1., 2.
    SchrijfSectieKop("Bijleenregeling");
    // A sale year other than 2020 adds the notice and moves the sale's own computation to column
    // K3, while the reserve and purchase lines stay in K4. With 2018 the notice appears; with 0 or
    // 2020 it does not.
    if (it(174) != 0 && it(174) != 2020) {
        SchrijfLegeRegel();
        SchrijfRegel("De woning is verkocht in " + AnsiString(std::to_string(it(174))) + " en hoeft niet in de aangifte van dit jaar");
        SchrijfRegel("te worden vermeld.");
        SchrijfLegeRegel();
        k = K3();
    }
    // 3.
    SchrijfLabelBedrag("Verkoopprijs van de verkochte woning", k, it(156));
    SchrijfLabelBedragNietNul("Verkoopkosten van de verkochte woning", k, -static_cast<rt::Int64>(it(157)));
    SchrijfLabelBedrag("Eigenwoningschuld van de verkochte woning", k, -static_cast<rt::Int64>(it(158)));
    SchrijfPlusStreep(k);
    SchrijfLabelBedrag("Overwaarde van de verkochte woning", k, it(175));
    // 4.
    SchrijfLabelBedrag("Eigenwoningreserve op 1 januari 2020", K4(), it(172));
    SchrijfPlusStreep(k);
    SchrijfLabelBedrag("Vervreemdingssaldo eigen woning", k, it(167));
    SchrijfLegeRegel();
    // 5.
    SchrijfLabelBedrag("Aankoopprijs van de gekochte woning", K4(), it(160));
    SchrijfLabelBedragNietNul("Aankoopkosten van de gekochte woning", K4(), it(161));
    SchrijfLabelBedrag("Eigenwoningschuld van de gekochte woning op 31 december 2020", K4(), it(162));
    SchrijfLabelBedragNietNul("Kosten onderhoud of verbouwing van eigen woning", K4(), it(163));
    SchrijfLabelBedragNietNul("Schulden i.v.m. onderhoud/verbetering van de eigen woning", K4(), it(164));
    SchrijfLabelBedragNietNul("Aflossing in 2020 op eigenwoningschuld van de eigen woning", K4(), it(165));
    SchrijfLegeRegel();
    SchrijfLabelBedrag("Eigenwoningreserve op 31 december 2020", K4(), it(155));
    SchrijfStreep(K4());
    EindeBlok();
    // 6.
    if (Positie1210 > 0 && Positie1230 >= Positie1210)
        for (rt::Int32 i = Positie1210; i <= Positie1230; ++i) DrukCodeBlok(PersoonLetter(p), CodeOp(i));
}
