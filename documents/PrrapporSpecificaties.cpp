// The document "Specificaties" (part type 5): for one person the entries of the screens of report kind 1,
// the own-home loans, the dividend tax withheld, the box-3 assets and debts line by line, and the further
// data sent with the return.
#include <cmath>

#include "calculation/Biljetsoort.h"
#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "foundation/Datums.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/InvoerAangifte.h"
#include "print/Paginakop.h"
#include "print/Printregelcodes.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Specificaties.h"

namespace {

using afdrukhulp::K2;
using afdrukhulp::K3;
using afdrukhulp::K4;

int SpecificatiesVariant(int p) { return Persoonsvariant[static_cast<size_t>(Pers(p))]; }

// The entity is checked against 0..9 and not reduced by Pers. That lets DrukBezittingenSchulden
// ask about the period entities p + 4 and p + 8, which a person index could not express.
bool SpecificatiesVraag(int v, int e, int k) {
    return Vraagvlaggen[static_cast<size_t>(rt::checked::index(v, 0, 2))][static_cast<size_t>(rt::checked::index(e, 0, 9))]
                       [static_cast<size_t>(rt::checked::index(k, 0, 67))];
}

// Rows count from 1, so loops over the table run from 1 up to and including SpecAantal.
const TSpecificatie& SpecificatiesRij(Int32 Rij) {
    return Specificatietabel[static_cast<size_t>(rt::checked::index(Rij, 1, SpecMaximum))];
}

// A percentage of a damaged record prints as 0 rather than as a figure that overruns its field.
long double SpecificatiesPercentage(long double X) { return std::isfinite(X) && std::fabs(X) < 1e6L ? X : 0.0L; }

// Text and blanks up to Breedte, cut to Breedte.
AnsiString SpecificatiesVeld(std::string_view Tekst, int Breedte) {
    // The padding gives the text a fixed width, so that whatever is appended starts in the same
    // column on every row: a text of 20 characters in a field of 35 gets 15 blanks.
    AnsiString t = RapportDrukTekst(Tekst, Breedte);
    if (static_cast<int>(t.size()) < Breedte) t.append(static_cast<size_t>(Breedte) - t.size(), ' ');
    return t;
}

}  // namespace

// Works like the report's starter: the part is started first, and the content function, having no
// parameters, then reads the person from AfdrukPersoon.
void DrukSpecificatiesOnderdeel(uint8_t Persoon) {
    StartAfdrukOnderdeel(5, Persoon);
    VoerAfdrukUit(SpecificatiesInhoud);
}

void SpecificatiesInhoud() {
    // As the report's content: the kind is undone on every way out.
    try {
        // Kind 1 selects the screens marked for the specifications, where the report uses kind 2
        // on the same code table.
        DrukSpecificaties(AfdrukPersoon, 1);
    } catch (...) {
        Rapportsoort = 0;
        throw;
    }
    Rapportsoort = 0;
}

// Follows the order of the report but prints the underlying entries, so several sections have a
// condition here that DrukRapport does not apply. The calls are in printed order. The section
// helpers are shared with the report, and Soort tells them which document they are printing for.
void DrukSpecificaties(int Persoon, int Soort) {
    Rapportsoort = Soort;
    const int p = Pers(Persoon);
    const int v = SpecificatiesVariant(p);
    // The person is a parameter here, unlike in the report's walker, because one range below is
    // also printed for the partner.
    const auto loop = [&](int Wie, std::string_view a, std::string_view b) { DrukRubrieken(Soort, Wie, a, b); };
    const auto letters = [p] { return PersoonLetters(p, MaandenBinnenland(p), true); };
    // 1.
    if (SpecificatiesVraag(v, p, 19)) loop(p, "0220.00", "0240.00");
    // 2.
    DrukRubriekKolommen(Soort, p, "0310.00", K3(), letters(), "23");
    DrukRubriekKolommen(Soort, p, "0311.00", K4(), letters(), "2");
    DrukRubriekKolommen(Soort, p, "0320.00", K3(), letters(), "23");
    // 3.
    loop(p, "0330.00", "0350.00");
    loop(p, "0410.00", "0440.00");
    loop(p, "0601.00", "0642.00");
    // 4.
    DrukRubriekKolommen(Soort, p, "0510.00", K3(), letters(), "13");
    // 5.
    loop(p, "0550.00", "0555.00");
    loop(p, "0813.00", "0813.00");
    DrukPriveOnttrekkingen(Soort, p);
    loop(p, "0814.50", "0816.50");
    DrukAutoVanDeZaak(p);
    DrukWonenInBedrijfspand(p);
    loop(p, "0845.00", "0845.00");
    // 6.
    DrukRubriekKolommen(Soort, p, "0930.00", K4(), PersoonLetters(p, 0, true), "3");
    loop(p, "0931.00", "0931.00");
    // 7.
    if (PersoonsItem(p, 6117) != 0) loop(p, "0935.00", "0935.00");
    // The report calls this section without a condition; here item 6460 must be filled first.
    if (PersoonsItem(p, 6460) != 0) DrukTonnageregeling(p);
    // 8.
    loop(p, "0970.00", "0970.00");
    DrukBuitenlandseResultatenWinst(Soort, p);
    DrukInvesteringsaftrek(Soort, p);
    DrukEigenWoningRubrieken(Soort, p);
    // 9.
    const int o = v == 1 ? 2 : p;
    // In variant 1 the letters are those of entity 2, so the substantial-interest figures are the
    // joint ones. In the other variants they are the person's own.
    DrukRubriekKolommen(Soort, p, "2020.00", K3(), PersoonLetters(o, MaandenBinnenland(o), true), "23");
    DrukRubriekKolommen(Soort, p, "2030.00", K3(), PersoonLetters(o, MaandenBinnenland(o), true), "12");
    // 10.
    DrukBezittingenSchulden(p);
    // 11.
    loop(p, "1410.00", "1415.00");
    // Either of the two items is enough to print the range.
    if (ItemGevuld(p, 363) || ItemGevuld(p, 338)) loop(p, "1430.00", "1430.00");
    // 12.
    if (ItemGevuld(p, 384)) DrukStudiekosten(Soort, p);
    if (ItemGevuld(p, 392)) DrukGiften(v, p);
    // 13.
    if (KopVlag(p, 4) == "j") {
        // The partner's lines follow the person's own in variant 1. Passing the other person makes
        // DrukRubrieken look up that person's variant and letters.
        loop(p, "3810.00", "3815.00");
        if (v == 1) loop(AnderePersoon(p), "3810.00", "3815.00");
    }
    // 14.
    DrukIngehoudenDividendbelasting(p);
    // 15.
    if (SpecificatiesVraag(0, p, 61)) loop(p, "4020.00", "4020.00");
    // 16.
    if (!IsMBiljet[static_cast<size_t>(p)]) loop(p, "4200.00", "4200.00");
    // 17.
    DrukOverigeTeVerzenden(p);
}

// Prints the own-home screens for the joint entity in variant 1 and for the person otherwise, and
// then the loans. The block of screens is ended before the loans so that the two stay separate.
void DrukEigenWoningRubrieken(int Soort, int Persoon) {
    const int p = Pers(Persoon);
    const int o = SpecificatiesVariant(p) == 1 ? 2 : p;
    const bool m = IsMBiljet[static_cast<size_t>(p)];
    // An M return passes 12 months and the other returns pass 0; MaandenBinnenland is not
    // consulted here.
    const AnsiString letters = PersoonLetters(o, m ? 12 : 0, true);
    const bool samenItem2 = o == 2 && HeeftItem2();
    // 1.-4.
    DrukRubriekKolommen(Soort, o, "1130.00", K4(), letters, "3");
    // Column 1 is left out for an M return and when the joint item-2 case applies. A plain return
    // gets all three columns "123", the others "23".
    DrukRubriekKolommen(Soort, o, "1150.00", K2(), letters, m || samenItem2 ? "23" : "123");
    DrukRubriekKolommen(Soort, o, "1160.00", K4(), letters, "2");
    // Here the M return makes no difference: only the joint item-2 case drops column 1.
    DrukRubriekKolommen(Soort, o, "1162.00", K3(), letters, samenItem2 ? "3" : "13");
    // 5.
    EindeBlok();
    // The loans are asked for with the person p, not with the entity o used for the screens above.
    DrukLeningenEigenWoningMetTotaal(p);
}

void DrukIngehoudenDividendbelasting(int Persoon) {
    const int p = Pers(Persoon);
    const int v = SpecificatiesVariant(p);
    // Nothing is printed for an M return, nor in variant 1 when the partner has one, nor when the
    // amount in item 584 is zero or negative.
    if (IsMBiljet[static_cast<size_t>(p)] || (v == 1 && IsMBiljet[static_cast<size_t>(AnderePersoon(p))]) ||
        T(v, p, 584) <= 0)
        return;
    Int32 aantal = 0;
    // The rows printed below are those in the shared specification table after this call, so no
    // other collector may run between this line and the loop. The count it returns is not used;
    // SpecOmschreven and SpecAantal decide what prints.
    TotaalInkomsten(p, aantal);
    if (SpecOmschreven == 0) return;
    SchrijfKop1("Specificatie ingehouden Nederlandse dividend- en kansspelbelasting");
    // Summed in 64 bits, since many 32-bit amounts together can pass the 32-bit limit. BinnenCel
    // is applied only when the total is printed.
    rt::Int64 totaal = 0;
    for (Int32 r = 1; r <= SpecAantal; ++r) {
        const TSpecificatie& s = SpecificatiesRij(r);
        // The text is cut two positions before the amount column so that the two do not run
        // together.
        SchrijfLabelBedragNietNul(RapportDrukTekst(s.Tekst[1], K3() - 2), K3(), s.Bedrag[5]);
        totaal += s.Bedrag[5];
    }
    // A single row is its own total, so the rule and the sum appear from two rows on.
    if (SpecAantal > 1) {
        SchrijfPlusStreep(K3());
        SchrijfBedrag(K3(), BinnenCel(totaal));
    }
    EindeBlok();
}

// Goes through the kinds of assets and then the debts, collecting and printing each kind in turn.
// The collectors share one specification table, so a list has to be printed before the next one is
// collected. A C return gets only real estate in the Netherlands, other assets and the debts
// belonging to those two.
void DrukBezittingenSchulden(int Persoon) {
    const int p = Pers(Persoon);
    const int v = SpecificatiesVariant(p);
    const bool c = IsCBiljet[static_cast<size_t>(p)];
    const bool m = IsMBiljet[static_cast<size_t>(p)];
    const auto vlag = [&](int k) {
        // For an M return the question may have been answered under one of the period entities, so
        // those count as well. For person 1 that means entities 1, 5 and 9.
        return SpecificatiesVraag(v, p, k) || (m && (SpecificatiesVraag(v, p + 4, k) || SpecificatiesVraag(v, p + 8, k)));
    };
    if (!vlag(32)) return;
    // Kind 132 prints like 131 but adds the line for the deduction after a sale, which is meant
    // for C and M returns only.
    const int onroerend = IsCofMBiljet[static_cast<size_t>(p)] ? 132 : 131;
    Int32 n = 0;
    // The collector reports its own count through n, but for some kinds the size of the table is
    // passed instead. Either way the number only decides whether the list is printed; the rows are
    // taken from the table.
    const auto lijst = [&](void (*Verzamel)(int, Int32&), const char* Titel, int Soort, bool AantalUitTabel) {
        n = 0;
        Verzamel(p, n);
        // Label width 35 applies to kind 0 only. Column 2 holds the amount that is totalled and
        // column 1 the full value printed beside it for the kinds with a percentage.
        DrukBox3Specificaties(Titel, 35, 2, Soort, AantalUitTabel ? SpecAantal : n, 1);
    };
    if (!c) {
        lijst(Totaal3010_00, "Bank- en spaartegoeden, premiedepots in Nederland", 0, false);
        lijst(Totaal3010_10, "Bank- en spaartegoeden, premiedepots in het buitenland", 0, false);
        lijst(Totaal3022, "Aandelen, obligaties", 0, true);
        lijst(Totaal3031, "Vorderingen", 0, true);
        lijst(Totaal3060, "Niet-vrijgesteld deel kapitaalverzekeringen", 0, false);
    }
    lijst(Totaal3040, "Onroerende zaken in Nederland", onroerend, false);
    if (!c) lijst(Totaal3050, "Onroerende zaken in het buitenland", 133, false);
    lijst(Totaal3080, "Overige bezittingen", 138, false);
    // The debts need flag 33 on top of flag 32: without 32 the method has already returned.
    if (!vlag(33)) return;
    lijst(Totaal3110, "Schulden i.v.m. onroerende zaken in Nederland", onroerend, false);
    if (!c) lijst(Totaal3120, "Schulden i.v.m. onroerende zaken buitenland", 133, false);
    lijst(Totaal3130, "Schulden i.v.m. overige bezittingen", 138, false);
    if (!c) lijst(Totaal3140, "Andere schulden", 138, false);
}

// Prints the rows now in the specification table in the layout that Soort selects. Aantal is only
// a gate: below 1 nothing is printed, but otherwise the loop covers SpecAantal rows, whatever
// Aantal says. Kolom is the amount that counts and is totalled, Kolom2 the value before the share
// is taken; both must lie in 1..18.
void DrukBox3Specificaties(std::string_view Titel, int Breedte, int Kolom, int Soort, Int32 Aantal, int Kolom2) {
    if (Aantal < 1) return;
    const size_t a = static_cast<size_t>(rt::checked::index(Kolom, 1, 18));
    const size_t b = static_cast<size_t>(rt::checked::index(Kolom2, 1, 18));
    SchrijfSectieKop(Titel.substr(0, 79));
    int gevuld = 0;
    rt::Int64 totaal = 0;
    for (Int32 r = 1; r <= SpecAantal; ++r) {
        const TSpecificatie& s = SpecificatiesRij(r);
        // Only non-zero rows count towards the need for a total. Rows of 500, 0 and 0 give no
        // total line; rows of 500 and 250 give 750.
        if (s.Bedrag[a] != 0) ++gevuld;
        totaal += s.Bedrag[a];
        const long double p1 = SpecificatiesPercentage(s.Percentage1), p2 = SpecificatiesPercentage(s.Percentage2);
        switch (Soort) {
            case 0:
                // The first text is padded to Breedte so that the second starts in a fixed column.
                // The second gets what is left before the amount in K4, less two positions.
                SchrijfLabelBedragNietNul(SpecificatiesVeld(s.Tekst[1], Breedte) + RapportDrukTekst(s.Tekst[2], K4() - 2 - Breedte),
                                          K4(), s.Bedrag[a]);
                break;
            case 131:
            case 132:
            case 133: {
                AnsiString regel1, regel2;
                MaakNaamAdresRegels(s.Tekst[5], s.Tekst[6], s.Tekst[7], s.Tekst[8], s.Tekst[9], s.Tekst[10], regel1, regel2);
                // Kind 133 passes 0 for the second percentage, so its rows show the first
                // percentage and never the "p" mark.
                SchrijfWaardeMetPercentage(RapportDrukTekst(regel1, K2() - 1), s.Bedrag[b], s.Bedrag[a], p1,
                                           Soort == 133 ? 0.0L : p2);
                // When there is a second text, it shares a line with the second address line, even
                // if that address line is empty. Without it, the address line prints alone, and
                // only if it has content.
                if (!s.Tekst[2].empty())
                    SchrijfLabelTekst(RapportDrukTekst(regel2, K2() - 1), RapportDrukTekst(s.Tekst[2], 40), K2());
                else if (!regel2.empty())
                    SchrijfRegel(RapportDrukTekst(regel2, 79));
                // The amount is widened to 64 bits before the minus sign, because the smallest
                // 32-bit number has no positive counterpart in 32 bits.
                if (Soort == 132 && !s.Tekst[3].empty())
                    SchrijfLabelBedrag("Af i.v.m. verkoop op " + DatumMetScheiding(RapportDrukTekst(s.Tekst[3], 10), '-'), K2(),
                                       -static_cast<rt::Int64>(s.Bedrag[3]));
                break;
            }
            case 138:
                SchrijfWaardeMetPercentage(RapportDrukTekst(s.Tekst[1], K2() - 1), s.Bedrag[b], s.Bedrag[a], p1, p2);
                if (!s.Tekst[2].empty()) SchrijfRegel(RapportDrukTekst(s.Tekst[2], 79));
                break;
            // An unknown kind prints no rows, although its amounts are still counted and can
            // produce a total. A new kind therefore needs its own case.
            default: break;
        }
    }
    if (gevuld > 1) {
        SchrijfPlusStreep(K4());
        SchrijfBedrag(K4(), BinnenCel(totaal));
    }
    EindeBlok();
}

// A is the full value and B the part that counts. If they are equal, one amount is printed without
// a percentage. With A 200000, B 100000 and a first percentage of 50, both amounts print with the
// percentage between them; if the second percentage is 50 instead, it is that one which prints,
// marked "p".
void SchrijfWaardeMetPercentage(std::string_view Label, Int32 A, Int32 B, long double Percentage1, long double Percentage2) {
    if (A == B) {
        SchrijfLabelBedrag(Label, K4(), B);
        return;
    }
    // A partner's share (the share moved to the second percentage) is marked with "p".
    const AnsiString percentage = Percentage2 > 0 ? "p " + FloatNaarKommaStr(3, 2, static_cast<double>(Percentage2)) + "%"
                                                  : " " + FloatNaarKommaStr(3, 2, static_cast<double>(Percentage1)) + "% ";
    // The line is built from fixed-width fields, the percentage being right-aligned in 12
    // positions. The blank after the percentage in the unmarked form keeps its width in step with
    // the marked one.
    SchrijfRegel(LinksUitlijnen(Label, K2() - 1) + BedragVeld(A) + RechtsVeld(percentage, 12) + " " + BedragVeld(B));
}

// Collects data that has no section of its own: the ruling question for business returns, the
// period of partnership, the income overview, the partner's income in variant 1, a child's details
// and the joint amounts. The heading is written without a condition, so the section appears even
// if little follows it.
void DrukOverigeTeVerzenden(int Persoon) {
    const int p = Pers(Persoon);
    const int v = SpecificatiesVariant(p);
    const auto it = [v, p](int n) { return T(v, p, n); };
    // 1.
    SchrijfKop1("Overige te verzenden gegevens");
    // 2.
    if (IsWBiljetOfWinst(p)) {
        SchrijfRegel("Neemt u in deze aangifte een standpunt in waarover u een");
        // The question runs over two printed lines, and the answer belongs to the second. A code
        // other than "j", including an empty one, passes false to JaNeeTekst.
        SchrijfLabelTekst("uitspraak van de Belastingdienst verlangt?", JaNeeTekst(PersoonsCode(p, 12058) == "j"), K4());
        // This sets Rapportsoort to 1 again, the kind that SpecificatiesInhoud uses, so the
        // sections after it keep the right kind.
        DrukRubrieken(1, p, "0801.00", "0801.00");
        SchrijfLegeRegel();
        EindeBlok();
    }
    // 3.
    const AnsiString periode = RapportDrukTekst(PersoonsTekst(0, 10016), 40);
    // The period is return-wide, read under index 0. Both a fiscal partnership and a non-empty
    // text are needed.
    if (FiscaalPartnerschap == 1 && !periode.empty()) {
        SchrijfLabelTekst("Periode huwelijk / samenwonen in 2020", periode, K3());
        SchrijfLegeRegel();
    }
    // 4.
    DrukInkomensoverzicht(p);
    // 5.
    if (it(444) != it(417)) SchrijfLabelBedrag("Verzamelinkomen voor heffingskortingen ", K3(), it(417));
    SchrijfLegeRegel();
    // 6.
    if (v == 1) {
        const int q = AnderePersoon(p);
        // True when the partner has neither a C nor an M return; GeefWaarde receives it as its
        // first argument for the partner's amounts below.
        const bool f = !IsCofMBiljet[static_cast<size_t>(q)];
        const auto g = [f, q](int Item, int Entry) { return GeefWaarde(f, Item, Entry, q); };
        // Item is the item number in T and Entry the number that GeefWaarde takes with it. An
        // Entry of 0 marks a row without such a number, as for item 116, whose amount the loop
        // reads directly from T.
        static constexpr struct {
            const char* Label;
            int Item, Entry;
        } partnerregels[] = {
            {"Loon partner", 41, 102},
            {"Fooien e.d. partner", 43, 103},
            {"Vrijgesteld loon internationale functionaris", 51, 116},
            {"Vrijgesteld pensioen e.d. bij Europese Unie", 52, 117},
            {"Pensioen en uitkeringen partner", 92, 104},
            {"Afkoopsommen lijfrente partner", 94, 105},
            {"Buitenlands loon partner", 45, 106},
            {"Buitenlands pensioen partner", 46, 107},
            {"Winst uit onderneming partner", 11, 101},
            {"Inkomsten uit overig werk partner", 61, 108},
            {"Inkomsten ter beschikking stellen van vermogen partner", 62, 109},
            {"Periodieke uitkeringen partner", 86, 111},
            {"Ontvangen alimentatie partner", 90, 110},
            {"Inkomsten eigen woning partner", 139, 125},
            {"Aftrek wegens geen/kleine eigen woningschuld (-/-)", 148, 126},
            {"Kapitaalverzekering partner", 106, 112},
            {"Terugontvangen premies partner", 102, 123},
            {"Reisaftrek partner (-/-)", 55, 113},
            {"Premies voor inkomensvoorzieningen partner (-/-)", 116, 0},
            {"Terugontvangen persoonsgebonden aftrek partner", 101, 122},
            {"Inkomen uit aanmerkelijk belang partner", 193, 114},
            {"Inkomen uit sparen en beleggen partner", 280, 130},
        };
        for (const auto& r : partnerregels)
            SchrijfLabelBedragNietNul(r.Label, K3(), r.Entry == 0 ? T(v, q, r.Item) : g(r.Item, r.Entry));
        // The partner's threshold income as the message sends it in the partner's part: hers.
        const Int32 drempelinkomen = Drempelinkomen(q);
        // The rule belongs to the sum and is left out when the threshold income is zero; the line
        // with the amount prints in any case.
        if (drempelinkomen != 0) SchrijfPlusStreep(K3());
        SchrijfLabelBedrag("Drempelinkomen partner", K3(), drempelinkomen);
    }
    // 7.
    if (it(469) != 0) {
        // Item 469 switches on the child's details. The initials appear only if they were entered,
        // but the line for the date of birth is written even when its text is empty.
        SchrijfLegeRegel();
        const AnsiString voorletters = RapportDrukTekst(PersoonsTekst(p, 10037), 65);
        if (!voorletters.empty()) SchrijfRegel("Voorletters kind        _" + voorletters);
        SchrijfRegel("Geboortedatum kind      _" + DatumMetScheiding(RapportDrukTekst(PersoonsTekst(p, 10038), 10), '-'));
    }
    // 8.
    if (v == 1) {
        SchrijfLegeRegel();
        // The test and the amount come from different entities: a row prints if the person's own
        // item is positive, and then shows the joint figure of entity 2. A partner whose own part
        // is zero does not get the line.
        static constexpr struct {
            const char* Label;
            int Item;
        } samen[] = {{"Gezamenlijk bedrag aftrek wegens geen of geringe eigenwoningschuld", 148},
                     {"Gezamenlijk bedrag betaalde alimentatie", 397},
                     {"Gezamenlijk bedrag restant persoonsgebonden aftrek", 399},
                     {"Gezamenlijk bedrag dividendbelasting", 584}};
        for (const auto& s : samen)
            if (it(s.Item) > 0) SchrijfLabelBedragNietNul(s.Label, K4(), T(v, 2, s.Item));
    }
    // 9.
    EindeBlok();
}
