// The report's sections of profit from enterprise: the capital comparison with the corrections and the
// entrepreneur's deduction, the share table, withdrawals, foreign results, the partner's work
// remuneration; and tonnage, the maximum-loss rule, land to private, the investment schemes, the
// reserves, the old-age reserve FOR and the cessation profit.
#include <cmath>

#include "calculation/Jaartabellen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Winst.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "foundation/Datums.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/CodeTabel.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Specificaties.h"

namespace {

using rt::checked::neg;

// Reads the person's own item, which does not depend on a variant; the sections below use it for
// nearly all their amounts.
rt::Int32 WinstPI(int p, int n) { return PersoonsItem(p, n); }
rt::Int32 WinstTot(int p, int n) { return cTotS(p, n); }

// A block that would go to a new page starts with the balance it continues from: a blank line and that
// line are put in front of the waiting block.
void WinstSaldoVooraan(std::string_view Label, rt::Int32 Bedrag) {
    // The waiting block still fits on this page, so no carried balance is needed.
    if (RestOpPagina() >= HeapTeller()) return;
    // The two new lines land at the end of the waiting block and are then moved to the front one
    // at a time. From a, b, blank, balance the first move gives balance, a, b, blank, and the
    // second gives blank, balance, a, b. This works only if both writes add exactly one line.
    SchrijfLegeRegel();
    SchrijfLabelBedragNihil(Label, afdrukhulp::K4(), Bedrag);
    LaatsteRegelVooraan();
    LaatsteRegelVooraan();
}

// Returns a reference into the shared table, not a copy, and does not check the row. Callers must
// stay within the rows that were just collected.
const TSpecificatie& WinstSpec(int Rij) { return Specificatietabel[static_cast<size_t>(Rij)]; }

// A real for a fixed-width field: a damaged rate prints as 0, never as a wrapped or endless figure.
double WinstEindig(long double x) { return std::isfinite(x) && std::fabs(x) < 1e12L ? static_cast<double>(x) : 0.0; }

}  // namespace

// Runs from the capital comparison through the corrections to the fiscal profit, then through the
// entrepreneur's deduction to the taxable profit, and ends with the share table. The comparison,
// the corrections and the deduction are each closed as a block, so the page break can fall between
// them. The marks taken from HeapTeller tell afterwards whether a step wrote any lines, which
// decides whether its total and carried balance are needed.
void DrukWinstUitOnderneming(int Persoon) {
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return WinstPI(p, n); };
    const auto tot = [p](int n) { return WinstTot(p, n); };
    const int k3 = K3(), k4 = K4();
    // 1.
    if (!HeeftWinstgegevens(p)) return;
    SchrijfSubKop("Winst uit onderneming");
    // 2.
    if (pi(6254) != 0 || pi(6368) != 0 || pi(6369) != 0) {
        SchrijfKop1("Kapitaalsvergelijking");
        SchrijfLabelBedragNihil("Ondernemingsvermogen aan het einde van het boekjaar", k3, pi(6366));
        SchrijfLabelBedragNihil("Priv\xE9-onttrekkingen", k3, pi(6370));
        SchrijfPlusStreep(k3);
        SchrijfLabelBedragNihil("Totaal eindvermogen en priv\xE9-onttrekkingen", k4, pi(6368));
        SchrijfLabelBedragNihil("Ondernemingsvermogen aan het begin van het boekjaar", k3, pi(6367));
        SchrijfLabelBedragNihil("Priv\xE9-stortingen", k3, tot(1235));
        SchrijfPlusStreep(k3);
        SchrijfLabelBedragNihil("Totaal beginvermogen en priv\xE9-stortingen", k4, pi(6369));
        SchrijfMinStreep(k4);
        // This balance is where the corrections start, and it is repeated above them if they move
        // to a new page.
        SchrijfLabelBedragNihil("Saldo fiscale winstberekening", k4, pi(6244));
        EindeBlok();
    }
    // 3.
    const int eersteMerk = HeapTeller();
    // The mark was taken just before this test, so lines that were already waiting do not count as
    // corrections further on.
    if (pi(6446) != 0 || pi(6439) != 0) {
        SchrijfLabelBedragNietNul("Bijtelling maximumverliesbepaling vorig jaar", k4, neg(pi(6439)));
        SchrijfLabelBedragNietNul("Bijtelling maximumverliesbepaling dit jaar", k4, pi(6446));
    }
    // Adds absolute values, so corrections that cancel out still get their heading: 500 and -500
    // give 1,000, not 0. The 64-bit sum also leaves room for five extreme amounts.
    rt::Int64 correcties = 0;
    for (int n : {6253, 6255, 6256, 6259, 6460}) correcties += std::llabs(static_cast<long long>(pi(n)));
    if (correcties != 0) SchrijfKop1("Fiscale correcties");
    if (pi(6255) != 0) {
        SchrijfLabelBedragNietNul("Bosbouwvrijstelling/Landbouwvrijstelling", k3, tot(1416));
        SchrijfLabelBedragNietNul("Kwijtscheldingswinst", k3, tot(1418));
        SchrijfLabelBedragNietNul("Overige vrijstellingen", k3, tot(1420));
        SchrijfPlusStreep(k3);
        // The stored exemption is positive but lowers the profit, so its sign is turned for the
        // column of corrections.
        SchrijfLabelBedrag("Objectieve vrijstellingen", k4, neg(pi(6255)));
    }
    if (pi(6256) != 0) {
        // A single filled part goes straight into the total column and needs no subtotal. With
        // only 1421 at 800, that line stands in k4; with 1056 at 100 as well, both move to k3 and
        // item 6256 follows in k4 as their sum.
        const bool een = AantalNietNul({tot(1421), tot(1056), pi(6117)}) == 1;
        const int k = een ? k4 : k3;
        SchrijfLabelBedragNietNul("Niet-aftrekbare kosten van de onderneming", k, tot(1421));
        SchrijfLabelBedragNietNul("Van aftrek uitgesloten boeten", k, tot(1056));
        SchrijfLabelBedragNietNul("Niet-aftrekbare arbeidsbeloning fiscale partner", k, pi(6117));
        if (!een) {
            SchrijfPlusStreep(k3);
            SchrijfLabelBedrag("Niet-aftrekbare kosten", k4, pi(6256));
        }
    }
    // Both items are widened before they are added, so the test itself cannot overflow.
    if (static_cast<rt::Int64>(pi(6460)) + pi(6459) != 0) {
        SchrijfLabelBedrag("Omrekening winst uit zeescheepvaart uit jaarstuk ", k3, pi(6459));
        SchrijfLabelBedrag("Winst uit zeescheepvaart naar tonnage", k3, tot(1423));
        SchrijfMinStreep(k3);
        SchrijfLabelBedrag("Verschil ", k4, neg(pi(6460)));
    }
    // The specification appears for the R&D deduction or a divestment addition. Investment
    // deduction alone does not open it, as the single line with item 6253 below then says enough.
    if (static_cast<rt::Int64>(pi(6326)) + pi(6252) != 0) {
        SchrijfLabelBedragNihil("Investeringsaftrek", k3, pi(6249));
        SchrijfLabelBedragNietNul("Research- en developmentaftrek", k3, pi(6326));
        SchrijfLabelBedragNietNul("Desinvesteringsbijtelling", k3, neg(pi(6252)));
        SchrijfPlusStreep(k3);
    }
    // Written outside the specification on purpose of the total: it appears with or without the
    // lines above, with the sign turned because the deduction lowers the profit.
    SchrijfLabelBedragNietNul("Investeringsregelingen", k4, neg(pi(6253)));
    SchrijfLabelBedragNietNul("Wijziging toelaatbare reserves", k4, pi(6259));
    // More lines than at the mark means that at least one correction was written. Without
    // corrections there is nothing to add up, and the fiscal profit line is left out.
    if (HeapTeller() > eersteMerk) {
        SchrijfPlusStreep(k4);
        SchrijfLabelBedragNihil("Fiscale winst uit onderneming", k4, pi(6266));
        // Has to come before EindeBlok, since it measures and reorders the lines that are still
        // waiting.
        WinstSaldoVooraan("Saldo fiscale winstberekening", pi(6244));
        EindeBlok();
    }
    // 4.
    const int tweedeMerk = HeapTeller();
    if (pi(6269) != 0 || pi(6059) != 0 || pi(6608) != 0) {
        // Separates a real entrepreneur's deduction from the case where only the SME exemption is
        // filled; in the latter the heading, the specification and the label of the first balance
        // drop out.
        const bool aftrek = pi(6269) != 0 || pi(6059) != 0;
        // The profit from co-entitlement is taken out before the deduction and put back after the
        // exemption. This test and the later one on 1037 must stay the same, or the column no
        // longer adds up.
        if (tot(1037) != 0) {
            SchrijfLabelBedrag("Winst uit medegerechtigdheid", k4, tot(1037));
            SchrijfMinStreep(k4);
            SchrijfLabelBedrag(aftrek ? "Winst t.b.v. ondernemersaftrek" : "", k4, pi(6056));
        }
        if (aftrek) {
            SchrijfKop1("Ondernemersaftrek");
            SchrijfLabelBedragNietNul("Zelfstandigenaftrek", k3, pi(6059));
            SchrijfLabelBedragNietNul("Startersaftrek ", k3, pi(6060));
            SchrijfLabelBedragNietNul("Niet-gerealiseerde zelfstandigenaftrek ", k3, neg(pi(6064)));
            SchrijfLabelBedragNietNul("In aanmerking te nemen aftrek vorig jaar", k3, pi(6093));
            // Nine rows per person are read, so the table must keep at least that many. Row 0 gets
            // the label for an amount that can no longer be set off, the later rows the one for
            // amounts still open. The year is appended to the label, and rows without a remainder
            // are skipped.
            const auto& jaren = ZelfstandigenaftrekJaren[static_cast<size_t>(p)];
            for (int r = 0; r < 9; ++r) {
                const auto& rij = jaren[static_cast<size_t>(r)];
                const AnsiString label =
                    r == 0 ? "Onverrekenbare zelfstandigenaftrek " : "Nog onverrekende zelfstandigenaftrek ";
                // Placed in K2, one column to the left, so that these remainders are not read as
                // part of the deduction added up in k3.
                SchrijfLabelBedragNietNul(label + IntNaarStr(rij[ZaJaar]), afdrukhulp::K2(), rij[ZaRest]);
            }
            // This and the other amounts read through T come from variant 0, unlike the person's
            // items around them.
            SchrijfLabelBedragNietNul("Aftrek speur- en ontwikkelingswerk", k3, T(0, p, 25));
            SchrijfLabelBedragNietNul("Meewerkaftrek", k3, T(0, p, 26));
            SchrijfLabelBedragNietNul("Startersaftrek bij arbeidsongeschiktheid", k3, pi(6606));
            SchrijfLabelBedragNietNul("Stakingsaftrek", k3, T(0, p, 28));
            SchrijfPlusStreep(k3);
            SchrijfLabelBedrag("Ondernemersaftrek", k4, pi(6269));
            SchrijfMinStreep(k4);
            // Shows the balance after the deduction as the starting amount for the exemption, and
            // is therefore needed only when an exemption follows.
            if (pi(6608) != 0) SchrijfLabelBedrag("", k4, pi(6607));
        }
        if (pi(6608) != 0) {
            // The percentage is only text in the label; the amount is the stored item 6608. A
            // change of rate needs the label adapted as well.
            SchrijfLabelBedrag("MKB-winstvrijstelling (14%)", k4, pi(6608));
            SchrijfMinStreep(k4);
        }
        if (tot(1037) != 0) {
            // Shows the balance after the exemption before the co-entitlement is added. With
            // 50,000 in 6607 and 7,000 in 6608 the line reads 43,000; a co-entitlement profit of
            // 2,000 then leads to 45,000.
            SchrijfLabelBedrag("", k4, rt::checked::sub(pi(6607), pi(6608)));
            SchrijfLabelBedrag("Winst uit medegerechtigdheid", k4, tot(1037));
            SchrijfPlusStreep(k4);
        }
    }
    // 5.
    const bool stap4 = HeapTeller() > tweedeMerk;
    // Whether step 4 wrote lines was settled just before this, because this line raises the count
    // itself and would make the answer true in any case.
    SchrijfLabelBedragNihil("Belastbare winst uit onderneming", k4, T(0, p, 11));
    if (Rapportsoort == 2) SchrijfStreep(k4);
    // The fiscal profit is carried to a new page only when a deduction, exemption or
    // co-entitlement stands between it and the result; otherwise the result line stands alone.
    if (stap4) {
        WinstSaldoVooraan("Fiscale winst uit onderneming", pi(6266));
        EindeBlok();
    }
    EindeBlok();
    // 6.
    DrukAandeelOndernemingen(p);
}

// Shows per enterprise what the person's capital and result consist of. With one enterprise or
// none, item 6708 ends it at once, because the row would equal the total.
void DrukAandeelOndernemingen(int Persoon) {
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    if (WinstPI(p, 6708) <= 1) return;
    SchrijfKop1("Aandeel in vermogen en resultaat van onderneming(en)");
    SchrijfLabelMet3Teksten("Naam onderneming", "Verm. 31/12", K2(), "Verm. 1/1", "Resultaat");
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        const TWbStream& o = Ondernemingen.GetOnderneming(i);
        const TOndernemingsrecord& r = o.Ondernemingsrecord;
        // Enterprises without annual accounts have no row, so the rows shown can be fewer than the
        // enterprises in the list.
        if (!o.HeeftJaarstukken()) continue;
        // The owner-mode byte of the record: an enterprise of both with mode 1 is not shared out.
        const bool vanPersoon = r.Eigenaar() == p || (r.Eigenaar() == 2 && r.DocumentIdVlag() != 1);
        if (!vanPersoon) continue;
        const TOndernemingsrecord::TPersoonsdeel deel = r.Persoonsdeel(p);
        // The name is cut one position short of the first amount column, so a long name cannot run
        // into the amounts.
        SchrijfLabel3Bedragen(RapportDrukTekst(r.Naam(), K2() - 1), K2(), deel.Eindvermogen, deel.Beginvermogen, deel.Winst);
    }
    SchrijfPlusStrepen3(K2(), K3(), K4());
    // The totals are the person's stored items, the first two also used in the capital comparison.
    // They are not added up from the rows, so the selection of enterprises above must match what
    // those items contain.
    SchrijfLabel3Bedragen("", K2(), WinstPI(p, 6366), WinstPI(p, 6367), WinstPI(p, 6374));
    EindeBlok();
}

// Specifies the withdrawals that the capital comparison shows as one amount, item 6370.
void DrukPriveOnttrekkingen(int Soort, int Persoon) {
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return WinstPI(p, n); };
    const auto tot = [p](int n) { return WinstTot(p, n); };
    // Fewer than two filled kinds would only repeat that one amount. The list holds the same seven
    // items as the lines below, so a kind added to one must be added to the other.
    if (AantalNietNul({pi(6114), tot(1021), tot(1192), tot(1245), tot(1236), tot(1242), pi(6414)}) < 2) return;
    SchrijfKop1("Priv\xE9-onttrekkingen");
    SchrijfLabelBedragNietNul("Priv\xE9-voordeel wegens auto onderneming", K3(), pi(6114));
    SchrijfLabelBedragNietNul("Overig priv\xE9-voordeel auto onderneming", K3(), tot(1021));
    SchrijfLabelBedragNietNul("Bijtelling wegens wonen in bedrijfspand", K3(), tot(1192));
    SchrijfLabelBedragNietNul("Priv\xE9-onttrekkingen in contanten", K3(), tot(1236));
    SchrijfLabelBedragNietNul("Priv\xE9-onttrekkingen in natura/goederen", K3(), tot(1242));
    SchrijfLabelBedragNietNul("Priv\xE9-onttrekkingen in grond", K3(), pi(6414));
    SchrijfLabelBedragNietNul("Andere priv\xE9-onttrekkingen", K3(), tot(1245));
    SchrijfPlusStreep(K3());
    SchrijfBedrag(K4(), pi(6370));
    if (Soort == 2) SchrijfStreep(K4());
    EindeBlok();
}

// Prints the foreign results, with Soort deciding the style of heading here and being passed on to
// the rubriek printers.
void DrukBuitenlandseResultatenWinst(int Soort, int Persoon) {
    using afdrukhulp::K1;
    using afdrukhulp::K2;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    if (WinstPI(p, 6167) == 0) return;
    if (Soort == 2) {
        SchrijfSubKop("Specificatie buitenlandse resultaten IB-winst");
        SchrijfLegeRegel();
    } else {
        SchrijfKop1("Specificatie buitenlandse resultaten IB-winst");
    }
    // The question is printed only when it was answered with yes, which is why the answer can be a
    // fixed text. The same goes for the next question.
    if (PersoonsCode(p, 12011) == "j") {
        SchrijfRegel("Verzoekt u om de buitenlandse belasting over dit boekjaar genoten ");
        SchrijfLabelTekst("dividenden, interrest en royalties af te trekken?", "Ja ", K4());
    }
    if (PersoonsCode(p, 12013) == "j") {
        SchrijfRegel("Ziet u af van de gezamenlijke methode voor verrekening");
        SchrijfLabelTekst("van buitenlandse bronbelasting?", "Ja ", K4());
    }
    DrukRubrieken(Soort, p, "0992.00", "0992.00");
    // The same rubriek is printed twice with different selections and amount columns, so the lines
    // chosen by "4567" come before those chosen by "123".
    DrukRubriekKolommen(Soort, p, "0996.00", K1(), PersoonLetter(p), "4567");
    DrukRubriekKolommen(Soort, p, "0996.00", K2(), PersoonLetter(p), "123");
    EindeBlok();
}

void DrukArbeidsbeloningPartner(int Persoon) {
    const int p = Pers(Persoon);
    // No amount is tested first: a call gives at least this heading, even when there are no
    // entries to print.
    SchrijfSectieKop("In winst verwerkte arbeidsbeloning fiscale partner");
    // The selection is passed to the entry printer: the screen's own record is left as it is.
    if (Positie0935 > 0) DrukCodeRegels(CodeOp(Positie0935), PersoonLetter(p), "3", afdrukhulp::K3(), 14);
    EindeBlok();
}

// ---- tonnage, investment schemes, reserves, FOR and cessation

void DrukTonnageregeling(int Persoon) {
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    // Collects the ships into the shared table and returns their number; the rows are read back
    // from 1 to n, so nothing may refill the table before the loop ends.
    const Int32 n = VerzamelSpecificaties(p, 0, 116, 0, false, false, 0, 99, "0941.00");
    if (n < 1) return;
    SchrijfKop1("Forfaitaire winstbepaling zeescheepvaart volgens tonnageregeling");
    const int bl = afdrukhulp::E().Bedraglengte;
    // Seven fields for the seven headings in the line below. The positions follow the widths used
    // for the ship rows, so a change in one calls for a change in the other.
    const AnsiString sjabloon = SjabloonLinks(1, 1) + SjabloonLinks(20, 5) + SjabloonLinks(24, 5) +
                                SjabloonLinks(30, 4) + SjabloonRechts(K2() - 15, 9) + SjabloonRechts(K3() - 20, 8) +
                                SjabloonRechts(K4() - 19, bl);
    SchrijfSjabloonRegel("Naam schip~Land~Dgn~Deel~Tonnage~Tarief~Winst", sjabloon);
    for (int r = 1; r <= n; ++r) {
        const TSpecificatie& s = WinstSpec(r);
        // Builds one fixed-width label of 30 + 4 + 5 + 7 + 12 + 8 = 66 positions, after which only
        // the profit is written as a real amount. The name is cut to 29 and the country to 3, so
        // at least one blank remains before the next field. The indexes of Bedrag do not follow
        // the order of the columns: 4 is the days, 2 the tonnage and 3 the profit.
        const AnsiString label = LinksUitlijnen(RapportDrukTekst(s.Tekst[1], 29), 30) +
                                 LinksUitlijnen(RapportDrukTekst(s.Tekst[2], 3), 4) +
                                 LinksUitlijnen(IntNaarStr(s.Bedrag[4]), 5) +
                                 LinksUitlijnen(FloatMetPunten(3, 2, WinstEindig(s.Percentage1)), 7) +
                                 LinksUitlijnen(IntMetPunten(s.Bedrag[2], 10), 12) +
                                 LinksUitlijnen(FloatMetPunten(4, 2, WinstEindig(s.Percentage2)), 8);
        SchrijfLabelBedrag(label, K4(), s.Bedrag[3]);
    }
    EindeBlok();
}

// Explains the two additions that DrukWinstUitOnderneming shows above its corrections. It opens on
// the same two items, 6439 and 6446, so the explanation appears when either of those lines does.
void DrukMaximumverlies(int Persoon) {
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return WinstPI(p, n); };
    if (pi(6439) == 0 && pi(6446) == 0) return;
    SchrijfKop1("Maximumverliesbepaling medegerechtigde");
    SchrijfLabelBedrag("Winst uit medegerechtigdheid dit jaar voor maximumverliesbepaling", K4(), pi(6438));
    // Here 6439 is printed as stored, while the profit section prints it with the sign turned.
    SchrijfLabelBedrag("Bijtelling maximumverliesverrekening vorig jaar", K4(), pi(6439));
    SchrijfLabelBedrag("Toetssaldo voorgaande jaren", K2(), pi(6440));
    SchrijfLabelBedrag("Toetssaldo dit jaar", K2(), pi(6447));
    SchrijfPlusStreep(K2());
    // The details stand in K2, their two subtotals in K3 and the outcome in K4; each step to the
    // right closes the group before it.
    SchrijfLabelBedrag("Som toetssaldo voorgaand en dit jaar", K3(), pi(6441));
    SchrijfLabelBedrag("Toetsvermogen eind vorig jaar", K2(), pi(6442));
    SchrijfLabelBedrag("Stortingen dit jaar", K2(), pi(6443));
    SchrijfLabelBedrag("Onttrekkingen dit jaar", K2(), pi(6444));
    SchrijfPlusStreep(K2());
    SchrijfLabelBedrag("Toetsvermogen eind dit jaar", K3(), pi(6445));
    SchrijfPlusStreep(K3());
    SchrijfLabelBedrag("Bijtelling maximumverliesverrekening dit jaar", K4(), pi(6446));
    EindeBlok();
}

void DrukGrondNaarPrive(int Persoon) {
    using afdrukhulp::K2;
    const int p = Pers(Persoon);
    // The total decides for the whole section, so the parcels are not looked at when it is zero.
    if (WinstTot(p, 1207) == 0) return;
    SchrijfKop1("Onttrekking door overbrenging grond naar priv\xE9");
    for (const TPerceel& record : NaamBedragRegels[static_cast<size_t>(p)]) {
        const TNaamBedragRegel r = LeesNaamBedragRegel(record);
        // Skips an unused row instead of stopping, so parcels after a gap are still printed.
        if (!r.InGebruik) continue;
        SchrijfLabelTekst("Kadastrale gegevens gemeente", RapportDrukTekst(r.Tekst[0], 40), K2());
        SchrijfLabelTekst("Kadastrale gegevens sectie en nummer", RapportDrukTekst(r.Tekst[1], 40), K2());
        SchrijfLabelTekst("Datum aankoop of vervreemding", DatumMetScheiding(RapportDrukTekst(r.Tekst[3], 40), '-'), K2());
        SchrijfLabelBedrag("Verkoopprijs", K2(), r.Bedrag[0]);
        SchrijfLabelBedrag("Boekwaarde vervreemd perceel", K2(), r.Bedrag[1]);
        SchrijfLabelBedragNietNul("Stakingwinst", K2(), r.Resultaat);
        SchrijfLegeRegel();
        // Closes a block per parcel, which lets a page break fall between parcels and not within
        // one; the heading goes along with the first.
        EindeBlok();
    }
}

// Prints each of three independent questions only when it was answered with "j". It does not close
// its block, so the caller has to do that; DrukInvesteringsregelingen does so right after the
// call.
void DrukOntheffingsvragen(int Persoon) {
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    if (PersoonsCode(p, 12121) == "j") {
        SchrijfSectieKop("Buiten beschouwing laten van herinvesteringsreserve");
        SchrijfRegel("Neemt u voor de berekening van de investeringsaftrek als grondslag de  ");
        SchrijfRegel("kostprijs van een bedrijfsmiddel waarin wordt geherinvesteerd, zonder ");
        SchrijfRegel("dat deze is verminderd  met de gevormde herinvesteringsreserve");
        SchrijfLabelTekst("ter zake van  het afgestane bedrijfsmiddel? ", "Ja ", K4());
    }
    if (PersoonsCode(p, 12122) == "j") {
        SchrijfSectieKop("Ontheffingsbevoegdheid verplichtingen tussen naaste verwanten");
        SchrijfRegel("Doet u een beroep op de ontheffing waardoor u in aanmerking");
        SchrijfRegel("komt voor investeringsaftrek op verplichtingen aangegaan");
        SchrijfLabelTekst("tussen naaste verwanten? ", "Ja ", K4());
    }
    if (PersoonsCode(p, 12123) == "j") {
        SchrijfSectieKop("Ontheffingsbevoegdheid verplichtingen gerechtigden nalatenschap");
        SchrijfRegel("Doet u een beroep op de ontheffing waardoor u in aanmerking komt ");
        SchrijfRegel("voor investeringsaftrek op verplichtingen aangegaan tussen gerechtigden");
        SchrijfLabelTekst("tot een nalatenschap waartoe het bedrijfsmiddel behoort?", "Ja ", K4());
    }
}

void DrukInvesteringsregelingen(int Persoon) {
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return WinstPI(p, n); };
    // A total of zero ends the section here, so the exemption questions at the end are not printed
    // either.
    if (pi(6253) == 0) return;
    SchrijfSectieKop("Investeringsregelingen");
    // 1.
    if (pi(6249) != 0) {
        SchrijfLabelBedragNietNul("Milieu- en energieinvesteringsaftrek dit boekjaar", K4(), pi(6229));
        SchrijfLabelBedragNietNul("Kleinschaligheidsinvesteringsaftrek Nederland dit boekjaar", K4(), pi(6250));
        // The literal is split because a hexadecimal escape takes in as many hex digits as follow,
        // and the b of the next part is one. Joined together, the escape would no longer stand for
        // a single character.
        SchrijfLabelBedragNietNul("Kleinschaligheidsinvesteringsaftrek in Cara\xEF" "bisch deel koninkrijk", K4(),
                                  pi(6251));
        SchrijfLabelBedragNietNul("In aanmerking te nemen investeringsaftrek voorgaande boekjaren", K4(), pi(6219));
        // One part needs no subtotal. With 6229 at 1,000 alone just that line appears; with 6250
        // at 500 as well, item 6249 follows, which should then be 1,500.
        if (AantalNietNul({pi(6229), pi(6250), pi(6251), pi(6219)}) > 1) {
            SchrijfPlusStreep(K4());
            SchrijfLabelBedrag("Investeringsaftrek dit boekjaar", K4(), pi(6249));
        }
    }
    // 2.-3.
    SchrijfLabelBedragNietNul("Research- en developmentaftrek", K4(), pi(6326));
    SchrijfLabelBedragNietNul("Desinvesteringsbijtelling", K4(), neg(pi(6252)));
    // The same rule one level up: the grand total appears only if at least two of the three groups
    // are filled.
    if (AantalNietNul({pi(6249), pi(6326), pi(6252)}) > 1) {
        SchrijfPlusStreep(K4());
        SchrijfLabelBedrag("Totaal investeringsregelingen", K4(), pi(6253));
    }
    // 4.
    DrukOntheffingsvragen(p);
    // Also closes the lines written by DrukOntheffingsvragen.
    EindeBlok();
}

// Works out the one line on reserves in the profit section; both end in item 6259.
void DrukToelaatbareReserves(int Persoon) {
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return WinstPI(p, n); };
    if (static_cast<rt::Int64>(pi(6257)) + pi(6258) == 0) return;
    SchrijfSectieKop("Wijziging toelaatbare reserves");
    SchrijfLabelBedragNietNul("Afname egalisatiereserve", K3(), pi(6261));
    SchrijfLabelBedragNietNul("Afname herinvesteringsreserve", K3(), pi(6265));
    SchrijfLabelBedragNietNul("Afname oudedagsreserve", K3(), pi(6087));
    // Additions lower the profit, so they are printed with the sign turned, while decreases keep
    // theirs. A decrease of 2,000 and an addition of 5,000 give a change of -3,000.
    SchrijfLabelBedragNietNul("Toevoeging egalisatiereserve", K3(), neg(pi(6260)));
    SchrijfLabelBedragNietNul("Toevoeging herinvesteringsreserve", K3(), neg(pi(6264)));
    SchrijfLabelBedragNietNul("Toevoeging oudedagsreserve", K3(), neg(pi(6085)));
    SchrijfPlusStreep(K3());
    SchrijfLabelBedragNihil("Wijziging toelaatbare reserves", K4(), pi(6259));
    if (Rapportsoort == 2) SchrijfStreep(K4());
    EindeBlok();
}

// Prints two calculations in turn: the movement of the reserve over the year in K4, and then the
// room that the enterprise's capital leaves for it in K3. Both use the opening balance, item 6598.
// The year stands as plain text in several labels and has to be changed there by hand.
void DrukOudedagsreserve(int Persoon) {
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return WinstPI(p, n); };
    if (static_cast<rt::Int64>(WinstTot(p, 1197)) + WinstTot(p, 1198) == 0) return;
    SchrijfSectieKop("Oudedagsreserve voor ondernemers (FOR)");
    // 1.
    if (PersoonsCode(p, 12023) == "j") {
        if (pi(6065) != 0) {
            // Shows the profit before the pension premiums are added back, worked out here with
            // checked arithmetic. Without premiums the next line already says the same.
            SchrijfLabelBedrag("Winst uit onderneming", K3(), rt::checked::sub(pi(6303), pi(6019)));
            SchrijfLabelBedrag("Pensioenpremies ten laste van de winst", K3(), pi(6065));
            SchrijfPlusStreep(K3());
        }
        SchrijfLabelBedrag("Winst waarover oudedagsreserve wordt berekend", K3(), pi(6304));
        SchrijfLegeRegel();
        SchrijfLabelBedrag("Berekende toevoeging aan oudedagsreserve", K4(), pi(6305));
        SchrijfLabelBedragNietNul("Pensioenpremies ten laste van de winst", K4(), neg(pi(6065)));
        SchrijfLabelBedragNietNul("Inhaalaftrek", K4(), pi(6067));
        SchrijfLabelBedragNietNul("Wegens het ontbreken van dotatieruimte", K4(), neg(pi(6149)));
        // Without adjustments the calculated addition is also the final one, so no second total is
        // needed. With 9,000 calculated and 2,000 in premiums, the closing item 6085 should be
        // 7,000.
        if (static_cast<rt::Int64>(pi(6065)) + pi(6067) + pi(6149) != 0) {
            SchrijfPlusStreep(K4());
            SchrijfLabelBedrag("Toevoeging aan oudedagsreserve", K4(), pi(6085));
        }
    }
    // 2.
    SchrijfLabelBedragNihil("Stand oudedagsreserve op 01/01/2020", K4(), pi(6598));
    // Without an addition the balance is still the opening one, and a second line would repeat it.
    if (pi(6085) != 0) {
        SchrijfPlusStreep(K4());
        SchrijfLabelBedrag("Stand oudedagsreserve na toevoeging", K4(), pi(6071));
    }
    // 3.
    if (pi(6071) != pi(6082)) {
        const AnsiString reden = RapportDrukTekst(PersoonsTekst(p, 10079), 40);
        // The reason entered by the user completes the label; when it is empty the label falls
        // back on a transfer.
        SchrijfLabelBedragNietNul(reden.empty() ? AnsiString("Af: Onbelaste afname wegens overdracht")
                                                : "Af: Onbelaste afname wegens " + reden,
                                  K4(), pi(6308));
        SchrijfLabelBedragNietNul("Af: Afname wegens aftrek lijfrentepremies", K4(), pi(6073));
        SchrijfLabelBedragNietNul("Af: Belaste afname wegens staking e.d.", K4(), pi(6310));
        SchrijfMinStreep(K4());
        SchrijfLabelBedragNihil("Stand oudedagsreserve per 31/12/2020", K4(), pi(6082));
    }
    // 4.
    SchrijfStreep(K4());
    SchrijfLegeRegel();
    // 5.
    SchrijfLabelBedragNihil("Ondernemingsvermogen per 31/12/2020 incl. FOR", K3(), pi(6600));
    // The corrected capital is shown only if there is a correction. It is added here with checked
    // arithmetic: 40,000 and -5,000 give 35,000, the amount from which the reserve is then
    // subtracted.
    if (pi(6601) != 0) {
        SchrijfLabelBedrag("Correctie in verband met staking onderneming", K3(), pi(6601));
        SchrijfPlusStreep(K3());
        SchrijfBedrag(K3(), rt::checked::add(pi(6600), pi(6601)));
    }
    // 6.
    SchrijfLabelBedragNihil("Stand oudedagsreserve op 01/01/2020", K3(), pi(6598));
    SchrijfMinStreep(K3());
    // The room is the stored item 6066 and is not derived from the two lines above it.
    SchrijfLabelBedragNihil("Dotatieruimte in ondernemingsvermogen per 31/12/2020", K3(), pi(6066));
    SchrijfStreep(K3());
    SchrijfLegeRegel();
    EindeBlok();
}

// Report kind 2 gets the parts of the cessation profit and the deduction; the other kinds get a
// single line with the same item 6395.
void DrukStakingswinst(int Persoon) {
    using afdrukhulp::K3;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return WinstPI(p, n); };
    if (pi(6395) == 0) return;
    SchrijfKop1("Stakingswinst");
    if (Rapportsoort == 2) {
        SchrijfLabelBedragNietNul("Onttrekkingen", K3(), WinstTot(p, 1244));
        SchrijfLabelBedragNietNul("Onttrekkingen grond", K3(), pi(6415));
        SchrijfLabelBedragNietNul("Afname oudedagsreserve", K3(), pi(6310));
        // The extra entries are looked up only when the code has a position in the table; without
        // one there is nothing to pass to CodeOp.
        if (Positie0973 > 0) DrukCodeRegels(CodeOp(Positie0973), PersoonLetter(p), "", K3(), 0);
        SchrijfPlusStreep(K3());
        SchrijfBedrag(K3(), pi(6395));
        SchrijfStreep(K3());
        SchrijfLegeRegel();
        // The same variant 0 amount that DrukWinstUitOnderneming lists as a part of the
        // entrepreneur's deduction.
        SchrijfLabelBedragNihil("Berekende stakingsaftrek", K3(), T(0, p, 28));
        SchrijfStreep(K3());
    } else {
        SchrijfLegeRegel();
        SchrijfLabelBedrag("Winst ontstaan door staken van onderneming", K3(), pi(6395));
    }
    EindeBlok();
}
