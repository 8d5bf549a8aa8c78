// The report's sections beside the walker: the investment deduction with the enterprises' tables, the
// dividend tax to be credited, the box-3 tables of assets and debts (also printed inside the capital
// comparison), the balance of assets made available, and the Belgian pro-rata aid.
#include <algorithm>
#include <cmath>

#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Investeringsafdruk.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/CodeTabel.h"
#include "returndata/Specificaties.h"

namespace {

using rt::checked::neg;

int Box3Variant(int p) { return Persoonsvariant[static_cast<size_t>(Pers(p))]; }

// Rows run from 1 to SpecMaximum, so index 0 is refused by the check. The reference points into
// the shared table, which lets callers change a row in place.
TSpecificatie& Box3Spec(int Rij) { return Specificatietabel[static_cast<size_t>(rt::checked::index(Rij, 1, SpecMaximum))]; }

// Switches the letter-by-letter collection on for the tables and off again on every way out: left on
// after a failed collection it would reorder every later collection of both persons.
struct TBox3LetterVoorLetter {
    TBox3LetterVoorLetter() { LetterVoorLetter = true; }
    // Sets the switch to false instead of putting back an earlier value, so two of these guards
    // must not be nested: the inner one would end the mode for the outer one.
    ~TBox3LetterVoorLetter() { LetterVoorLetter = false; }
    // A copy would run the destructor a second time and switch the mode off while the original is
    // still in scope.
    TBox3LetterVoorLetter(const TBox3LetterVoorLetter&) = delete;
    TBox3LetterVoorLetter& operator=(const TBox3LetterVoorLetter&) = delete;
};

// The print person of the investment printers for the duration of a section.
struct TRapportInvesteringsPersoon {
    // The print person found at construction. Because it is restored, guards can be nested, as
    // happens when DrukInvesteringsaftrek calls DrukDesinvesteringsbijtelling.
    uint8_t Vorige;
    // The initializer saves the old person before the body overwrites it; assigning AfdrukPersoon
    // earlier would lose the value to restore.
    explicit TRapportInvesteringsPersoon(int p) : Vorige(AfdrukPersoon) { AfdrukPersoon = static_cast<uint8_t>(p); }
    ~TRapportInvesteringsPersoon() { AfdrukPersoon = Vorige; }
    TRapportInvesteringsPersoon(const TRapportInvesteringsPersoon&) = delete;
    TRapportInvesteringsPersoon& operator=(const TRapportInvesteringsPersoon&) = delete;
};

// Collects the dividend-tax specifications of a person: each row's dividend tax goes to column 5.
void VerzamelDividendRapport(int q) {
    // Pairs each rubric with the amount column that holds its dividend tax: column 1 for 2020.00
    // and column 4 for the other three.
    const struct {
        const char* Code;
        int Kolom;
    } rubrieken[] = {{"2020.00", 1}, {"2030.00", 4}, {"3022.00", 4}, {"3024.00", 4}};
    for (const auto& r : rubrieken) {
        // The collection adds to the rows already present, so the count beforehand marks where the
        // new ones begin. With 3 rows present and 2 added, just rows 4 and 5 are changed; starting
        // at 1 would overwrite column 5 of earlier rubrics with an amount from the wrong column.
        const Int32 begin = SpecAantal;
        VerzamelSpecificaties(q, 0, 2, 0, true, true, 0, 99, r.Code);
        for (Int32 i = begin + 1; i <= SpecAantal; ++i) Box3Spec(i).Bedrag[5] = Box3Spec(i).Bedrag[static_cast<size_t>(r.Kolom)];
    }
}

// A text of the data, printable, cut to Breedte and as a field padded to Breedte.
AnsiString Box3Vast(std::string_view Tekst, int Breedte) { return LinksUitlijnen(RapportDrukTekst(Tekst, Breedte), Breedte); }

// True as soon as one row has a description in text column 1; an empty table gives false, which
// lets DrukBox3Tabel leave out the title too.
bool Box3IemandOmschreven() {
    for (Int32 i = 1; i <= SpecAantal; ++i)
        if (!Box3Spec(i).Tekst[1].empty()) return true;
    return false;
}

// Collects one rubric of the tables for the entity.
Int32 Box3Verzamel(int e, std::string_view Rubriek, int Rekensoort = 2, int Overloop = 0, int Maximum = 99) {
    // The defaults serve nearly all tables. Foreign real estate passes its own overflow and
    // maximum, and the debts on foreign real estate another calculation kind.
    return VerzamelSpecificaties(e, 0, Rekensoort, 0, true, false, Overloop, Maximum, Rubriek);
}

}  // namespace

// ---- investment deduction

void DrukInvesteringsaftrek(int Soort, int Persoon) {
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    // Holds for the whole function and is undone on each way out, including the early return
    // below.
    const TRapportInvesteringsPersoon persoon(p);
    const auto pi = [p](int n) { return PersoonsItem(p, n); };
    // The detailed tables belong to kind 2 and are on unless the person's code says "n"; an empty
    // code therefore counts as wanted.
    const bool rapportMetTabellen = Soort == 2 && PersoonsCode(p, 12104) != "n";
    // A deduction other than zero gives the full section. Without one, the part below can still
    // print the enterprises' data and the disinvestment addition.
    if (pi(6249) != 0) {
        SchrijfKop1("Investeringsaftrek");
        SchrijfLabelBedragNietNul("Milieu- en energieinvesteringsaftrek dit boekjaar", K4(), pi(6229));
        SchrijfLabelBedragNietNul("Kleinschaligheidsinvesteringsaftrek Nederland dit boekjaar", K4(), pi(6250));
        SchrijfLabelBedragNietNul("Kleinschaligheidsinvesteringsaftrek in Cara\xEF" "bisch deel koninkrijk", K4(),
                                  pi(6251));
        SchrijfLabelBedragNietNul("In aanmerking te nemen investeringsaftrek voorgaande boekjaren", K4(), pi(6219));
        SchrijfPlusStreep(K4());
        SchrijfLabelBedrag("Investeringsaftrek dit boekjaar", K4(), pi(6249));
        if (Soort == 2) SchrijfStreep(K4());
        EindeBlok();
        // One of two forms: the investment tables followed by the disinvestment addition, or the
        // deduction per enterprise. The addition is thus not printed in the second form.
        if (rapportMetTabellen) {
            DrukInvesteringenOndernemingen();
            DrukDesinvesteringsbijtelling(p);
        } else {
            DrukInvesteringsaftrekOndernemingen();
        }
        EindeBlok();
        DrukOntheffingsvragen(p);
        EindeBlok();
        // Needed because the addition may already have been printed above; falling through would
        // print it, and possibly the enterprises, a second time.
        return;
    }
    if (pi(6216) > 0) {
        DrukInvesteringsaftrekOndernemingen();
        EindeBlok();
    }
    if (rapportMetTabellen) DrukDesinvesteringsbijtelling(p);
}

// Leaves without a title when the addition is zero or negative. It sets the print person itself,
// so it does not rely on a caller having done so.
void DrukDesinvesteringsbijtelling(int Persoon) {
    const int p = Pers(Persoon);
    if (PersoonsItem(p, 6238) <= 0) return;
    const TRapportInvesteringsPersoon persoon(p);
    SchrijfKop1("Desinvesteringsbijtelling");
    DrukDesinvesteringen();
}

// ---- dividend tax

void DrukDividendbelasting(int Variant, int Persoon, int TotaalEntiteit) {
    using afdrukhulp::K3;
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    const int t = rt::checked::index(TotaalEntiteit, 0, 2);
    // 1.
    WisSpecificaties();
    // The table has to be wiped before this call, since VerzamelDividendRapport adds its rows
    // behind whatever is there.
    VerzamelDividendRapport(p);
    // In variant 1 the partner's rows come after the person's own, so that the list can be
    // compared with a joint total.
    if (v == 1) VerzamelDividendRapport(AnderePersoon(p));
    // 2.
    SchrijfKop1("Te verrekenen dividendbelasting");
    // Counts the lines written under the title; if it is still zero at the end, the title is
    // thrown away.
    int gedrukt = 0;
    // 3.
    if (SpecAantal > 0) {
        // Summed in 64 bits, since many rows together can exceed what a single 32-bit amount
        // holds.
        rt::Int64 totaal = 0;
        for (Int32 i = 1; i <= SpecAantal; ++i) totaal += Box3Spec(i).Bedrag[5];
        // When the rows do not add up to the calculated total, a balancing row closes the gap.
        // Rows of 1000 against a total of 800 give a difference of -200; the call passes 200 and
        // the row becomes -200, so the list ends at 800. The lower clamp is -2147483647 because
        // the smallest 32-bit value has no positive counterpart to negate to.
        if (totaal != T(v, t, 583)) {
            // The cards' sum as the calculation holds its total: beyond what a cell holds at that bound.
            const rt::Int32 verschil = static_cast<rt::Int32>(std::clamp<rt::Int64>(
                static_cast<rt::Int64>(T(v, t, 583)) - BinnenCel(totaal), -2147483647, 2147483647));
            // The collector's appended row carries the negated amount.
            VoegRegelToe(neg(verschil), 5, "Af: niet verrekenbaar bij wonen in buitenland");
        }
        // Reads SpecAantal again, so a balancing row added just before is printed with the rest.
        for (Int32 i = 1; i <= SpecAantal; ++i) {
            const TSpecificatie& s = Box3Spec(i);
            // Rows without dividend tax must not raise the counter, because it decides on the
            // total line below and on keeping the section.
            if (s.Bedrag[5] == 0) continue;
            // The text is cut one short of the amount column, so that a long name cannot push the
            // amount aside.
            SchrijfLabelBedragNietNul(RapportDrukTekst(s.Tekst[1], K3() - 1), K3(), s.Bedrag[5]);
            ++gedrukt;
        }
        // A single row already shows the total; the sum line and the total follow from two rows
        // on.
        if (gedrukt > 1) {
            SchrijfPlusStreep(K3());
            SchrijfLabelBedrag("", K3(), T(v, t, 583));
        }
    }
    // 4.
    if (v == 1 && t != p && T(v, p, 583) != T(v, t, 583)) {
        // Splits a joint total into shares: with a total of 900 and 300 for the partner, the lines
        // read 900, 300 and 600. The three figures are stored results and are not subtracted here.
        // The block is skipped when the person's share equals the total.
        SchrijfLabelBedrag("Toegerekend aan partner", K3(), T(v, AnderePersoon(p), 583));
        SchrijfMinStreep(K3());
        SchrijfBedrag(K3(), T(v, p, 583));
    }
    // 5.
    if (T(v, p, 582) != 0) {
        rt::Int32 omschreven = 0;
        // The number of card lines printed is added to the counter, so the section also survives
        // when just these cards have content.
        gedrukt += DrukKaartRegels(PersoonLetters(p, MaandenBinnenland(p), true), "0320.00", "1", K3(), omschreven);
        gedrukt += DrukKaartRegels(PersoonLetter(p), "0980.00", "3", K3(), omschreven);
        SchrijfPlusStreep(K3());
        SchrijfBedrag(K3(), T(v, p, 584));
    }
    // 6.
    if (Rapportsoort == 2) SchrijfStreep(K3());
    // Without a printed line the heap holds no more than the title and rules, and it is wiped
    // instead of being closed as a block.
    if (gedrukt > 0)
        EindeBlok();
    else
        WisHeap();
}

// ---- box-3 tables

void Box3EersteKolom(TBox3Tabelinstellingen& s) { s.Eerste = {"Omschrijving", true, 0}; }

// Must run after the rubric has been collected, because the visibility of B and D is taken from
// the rows now in the specification table. Called earlier, it would judge the columns by the
// previous rubric.
void Box3KolommenStandaard(TBox3Tabelinstellingen& s) {
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    Box3EersteKolom(s);
    s.Tweede = {"", false, K2() - 15};
    // Hidden by default, with its amount column already set; the table of shares and green
    // investments switches it on when column 4 is filled.
    s.A = {"", false, K2(), 4};
    s.B = {"", SpecBedragKolomGevuld(1), K2(), 1};
    s.C = {"01/01", true, K3(), 2};
    // The year-end column needs both data and a code other than "j" on person 0, whichever person
    // is being printed.
    s.D = {"31/12", SpecBedragKolomGevuld(3) && PersoonsCode(0, 12090) != "j", K4(), 3};
}

// Points B, C and D at other amount columns while headings and positions stay as they are.
// Visibility is tested again for B and D, since the earlier answer concerned columns 1 and 3; C
// keeps being shown.
void Box3KolommenOnroerend(TBox3Tabelinstellingen& s) {
    s.B.Kolom = 5;
    s.B.Getoond = SpecBedragKolomGevuld(5);
    s.C.Kolom = 8;
    s.D.Kolom = 13;
    s.D.Getoond = SpecBedragKolomGevuld(13) && PersoonsCode(0, 12090) != "j";
}

// Prints the collected rows as one table. A table without any description is skipped, except that
// for real estate a filled text column 5 is enough. Heading, sum line, totals and closing line are
// built side by side in one pass over the columns, so they must receive pieces of equal width at
// the same moments.
void DrukBox3Tabel(bool Onroerend, const TBox3Tabelinstellingen& s) {
    using afdrukhulp::K3;
    // 1.
    if (!Box3IemandOmschreven() && !(Onroerend && SpecTekstKolomGevuld(5))) return;
    // 2.
    SchrijfSectieKop(s.Titel);
    // 3.
    const int p = s.A.Getoond ? s.A.Positie : s.B.Getoond ? s.B.Positie : s.C.Positie;
    // Positions count from 1: padding to one less than a position makes the next text start
    // exactly there. The value p is the start of the first visible amount column, tried in the
    // order A, B, C.
    AnsiString kop = s.Eerste.Kop;
    if (s.Tweede.Getoond) kop = LinksUitlijnen(kop, s.Tweede.Positie - 1) + s.Tweede.Kop;
    kop = LinksUitlijnen(kop, p - 1);
    // The lower bound of 0 matters: a negative length converted to size_t would ask for an
    // enormous string.
    AnsiString streep = AnsiString(static_cast<size_t>(std::max(0, p - 1)), ' ');
    AnsiString totaal = streep;
    // Starts at the third column because the closing line covers C and D alone.
    AnsiString slot = AnsiString(static_cast<size_t>(std::max(0, K3() - 1)), ' ');
    // Listed in print order, left to right. D is kept apart because it is the last column and
    // takes no blank behind it.
    const PrintSettingBox3Getal* kolommen[] = {&s.A, &s.B, &s.C};
    for (const PrintSettingBox3Getal* k : kolommen) {
        if (!k->Getoond) continue;
        kop += RechtsUitlijnen(k->Kop, 11) + " ";
        streep += PlusStreep() + " ";
        totaal += BedragVeld(SpecBedragKolomTotaal(k->Kolom)) + " ";
        if (k == &s.C) slot += StreepVeld() + " ";
    }
    if (s.D.Getoond) {
        kop += RechtsUitlijnen(s.D.Kop, 11);
        streep += PlusStreep();
        totaal += BedragVeld(SpecBedragKolomTotaal(s.D.Kolom));
        slot += StreepVeld();
    }
    SchrijfRegel(TrimRechts(kop));
    // 4.
    for (Int32 i = 1; i <= SpecAantal; ++i) {
        const TSpecificatie& spec = Box3Spec(i);
        AnsiString regel1, regel2;
        // For real estate the label comes from the name and address fields; when these give an
        // empty first line, text column 1 is used instead.
        if (Onroerend)
            MaakNaamAdresRegels(spec.Tekst[5], spec.Tekst[6], spec.Tekst[7], spec.Tekst[8], spec.Tekst[9],
                                spec.Tekst[10], regel1, regel2);
        AnsiString label = RapportDrukTekst(Onroerend && !regel1.empty() ? regel1 : spec.Tekst[1], 79);
        // Every part is cut to the room before the next column, so the amounts keep their columns.
        if (s.Tweede.Getoond) {
            // A label too long for its field is split at a space: the first part gets its own line
            // and the rest shares the line with the amounts. If the second column starts at 30, a
            // label of 40 characters exceeds 33 and is split.
            if (static_cast<int>(label.size()) > s.Tweede.Positie + 3) {
                AnsiString eerste, rest;
                SplitsOpSpatie(label, s.Tweede.Positie + 3, eerste, rest);
                if (!eerste.empty()) SchrijfRegel(TrimRechts(eerste));
                label = rest;
            }
        }
        // The widths add up to p - 1. With the second column at 30 and amounts from 45, the label
        // takes 29 positions and the second text at most 15, together 44, so the first amount
        // starts at 45.
        AnsiString regel = s.Tweede.Getoond
                               ? LinksUitlijnen(Box3Vast(label, s.Tweede.Positie - 1) +
                                                    RapportDrukTekst(spec.Tekst[2], std::max(0, p - s.Tweede.Positie)),
                                                p - 1)
                               : Box3Vast(label, p - 1);
        // Uses the same visibility flags and order as the heading, which keeps every amount under
        // its own title.
        for (const PrintSettingBox3Getal* k : kolommen)
            if (k->Getoond) regel += BedragVeld(spec.Bedrag[static_cast<size_t>(k->Kolom)]) + " ";
        if (s.D.Getoond) regel += BedragVeld(spec.Bedrag[static_cast<size_t>(s.D.Kolom)]);
        SchrijfRegel(TrimRechts(regel));
        // The second address line follows the amounts on a line of its own, so it cannot disturb
        // the columns.
        if (Onroerend && !regel2.empty()) SchrijfRegel(RapportDrukTekst(regel2, 79));
    }
    // 5.
    if (SpecAantal > 1) {
        // With one row the total would repeat that row, so the sum line and the total are left
        // out.
        SchrijfRegel(TrimRechts(streep));
        SchrijfRegel(TrimRechts(totaal));
    }
    SchrijfRegel(TrimRechts(slot));
    EindeBlok();
}

void DrukBox3Tabellen(int /*Variant*/, int Persoon, bool Lijfrente) {
    using afdrukhulp::K2;
    const int p = Pers(Persoon);
    // 1.
    int e = p;
    // A couple is printed jointly as entity 2. This person's call prints nothing when their own
    // item 279 is zero, the partner's is not, and code 12088 is "n".
    if (InclusiefPartner(p)) {
        if (T(1, p, 279) == 0 && T(1, AnderePersoon(p), 279) != 0 && PersoonsCode(0, 12088) == "n") return;
        e = 2;
    }
    // 2.
    const int ent = PersoonsCode(0, 12091) != "j" && Lijfrente ? e : p;
    // 3.
    const TBox3LetterVoorLetter letterVoorLetter;
    // 4.
    const auto tabel = [](std::string_view Titel, bool Onroerend, const auto& Pas) {
        // Settings start fresh for each table, so a change made for one cannot leak into the next.
        // The defaults come first and Pas last, because the adjustments both overwrite the
        // defaults and read them.
        TBox3Tabelinstellingen s;
        Box3KolommenStandaard(s);
        s.Titel = Titel;
        Pas(s);
        DrukBox3Tabel(Onroerend, s);
    };
    const auto geen = [](TBox3Tabelinstellingen&) {};
    const auto onroerend = [](TBox3Tabelinstellingen& s) { Box3KolommenOnroerend(s); };
    // A collection is directly followed by its table, because the settings and the printer read
    // whatever the shared table holds at that moment; changing the order would print rows under
    // the wrong title. The entity is the joint one only if the tables are joint, Lijfrente is set
    // and code 12091 is not "j".
    Box3Verzamel(ent, "3010.00");
    tabel("Bank- en spaartegoeden, premiedepots in Nederland", false, [](TBox3Tabelinstellingen& s) {
        s.Eerste.Kop = "Rekeningnummer";
        s.Tweede.Kop = "Naam bank";
        // The bank column appears when at least one row has a name in text column 2; otherwise the
        // first text gets the whole width.
        s.Tweede.Getoond = SpecTekstKolomGevuld(2);
        s.B.Kop = "Rente";
    });
    Box3Verzamel(ent, "3010.10");
    tabel("Bank- en spaartegoeden, premiedepots in het buitenland", false, [](TBox3Tabelinstellingen& s) {
        s.Eerste.Kop = "Naam bank";
        // Here the country column is always shown, seven positions before the amounts.
        s.Tweede = {"Land", true, afdrukhulp::K2() - 7};
        s.B.Kop = "Rente";
    });
    // The positions depend on which columns have data. With B visible, A moves 12 positions to the
    // left, the width of an amount and its blank; without B it takes B's place. If K2 is 45 and
    // both are shown, A starts at 33 and the country at 26.
    const auto aandelen = [](TBox3Tabelinstellingen& s) {
        s.Tweede.Kop = "Land";
        s.Tweede.Getoond = SpecTekstKolomGevuld(2);
        s.Tweede.Positie = s.B.Getoond ? afdrukhulp::K2() - 7 : afdrukhulp::K3() - 7;
        s.B.Kop = "Div/rente";
        s.A.Kop = "Div.bel";
        s.A.Kolom = 4;
        s.A.Getoond = SpecBedragKolomGevuld(4);
        s.A.Positie = s.B.Getoond ? afdrukhulp::K2() - 12 : afdrukhulp::K2();
        // Has to come after A's position is known: the country then stands before A instead of
        // before B or C.
        if (s.A.Getoond) s.Tweede.Positie = s.A.Positie - 7;
    };
    Box3Verzamel(ent, "3022.00");
    tabel("Groene beleggingen", false, aandelen);
    Box3Verzamel(ent, "3024.00");
    tabel("Aandelen, obligaties", false, aandelen);
    Box3Verzamel(ent, "3030.00");
    tabel("Contant geld", false, geen);
    Box3Verzamel(ent, "3031.00");
    tabel("Vorderingen", false, [](TBox3Tabelinstellingen& s) { s.B.Kop = "Rente"; });
    Box3Verzamel(ent, "3040.00");
    tabel("Onroerende zaken in Nederland", true, [](TBox3Tabelinstellingen& s) {
        s.Tweede.Kop = "WOZ-objectnr.";
        s.Tweede.Getoond = SpecTekstKolomGevuld(2);
        // Takes over the position from the defaults while replacing heading, visibility and amount
        // column.
        s.B = {"Opbrengst", SpecBedragKolomGevuld(5), s.B.Positie, 5};
        s.C.Kolom = 8;
        s.D.Kolom = 13;
        // Shown whenever column 13 has data; code 12090 is not consulted here, unlike in
        // Box3KolommenOnroerend.
        s.D.Getoond = SpecBedragKolomGevuld(13);
    });
    Box3Verzamel(ent, "3050.00", 2, 1, 300);
    tabel("Onroerende zaken in het buitenland", true, [](TBox3Tabelinstellingen& s) {
        Box3KolommenOnroerend(s);
        s.B.Kop = "Opbrengst";
        s.Tweede.Kop = "Landcode";
        s.Tweede.Getoond = SpecTekstKolomGevuld(2);
    });
    // Prints the code screen belonging to foreign real estate when its position is known and the
    // entity's total 1504 is positive.
    if (Positie305010 > 0 && cTotS(ent, 1504) > 0) {
        const TCode& scherm = CodeOp(Positie305010);
        SchrijfSectieKop(scherm.Titel);
        if (DrukCodeRegels(scherm, PersoonLetter(ent), "4813", K2() - 12, 14) > 0) EindeBlok();
        // If no code line was printed, the block has not been closed and this removes the title
        // that was written in advance.
        WisHeap();
    }
    const auto verzekering = [](TBox3Tabelinstellingen& s) {
        s.Eerste.Kop = "Verzekeraar";
        s.Tweede = {"Polisnummer ", SpecTekstKolomGevuld(2), afdrukhulp::K2() - 15};
    };
    Box3Verzamel(ent, "3060.00");
    tabel("Niet-vrijgesteld deel kapitaalverzekeringen", false, verzekering);
    Box3Verzamel(ent, "3060.50");
    tabel("Vrijgesteld deel kapitaalverzekeringen", false, verzekering);
    Box3Verzamel(ent, "3070.00");
    tabel("Rechten op periodieke uitkeringen", false, geen);
    Box3Verzamel(ent, "3080.00");
    tabel("Overige bezittingen", false, [](TBox3Tabelinstellingen& s) {
        Box3KolommenOnroerend(s);
        s.B.Kop = "Opbrengst";
    });
    Box3Verzamel(ent, "3080.50");
    tabel("Winstrechten", false, onroerend);
    // The flag has two effects: it adds this table and, further up, it allows the joint entity for
    // all tables.
    if (Lijfrente) {
        Box3Verzamel(ent, "3090.00");
        tabel("Belastbare afkoopwaarde netto lijfrente/pensioenregeling", false, geen);
    }
    // Debts on real estate clear the first heading, since the label is built from an address, and
    // put the identification number in the second column if any row has one.
    const auto schuldOnroerend = [](TBox3Tabelinstellingen& s) {
        Box3KolommenOnroerend(s);
        s.B.Kop = "Bet.rente";
        s.Eerste.Kop = "";
        s.Tweede = {"Identificatienummer", SpecTekstKolomGevuld(2), afdrukhulp::K2() - 22};
    };
    Box3Verzamel(ent, "3110.00");
    tabel("Schulden i.v.m. onroerende zaken in Nederland", true, schuldOnroerend);
    // The one table collected with calculation kind 139 instead of the default 2.
    Box3Verzamel(ent, "3120.00", 139);
    tabel("Schulden i.v.m. onroerende zaken in buitenland", true, schuldOnroerend);
    const auto betaald = [](TBox3Tabelinstellingen& s) {
        Box3KolommenOnroerend(s);
        s.B.Kop = "Bet.rente";
    };
    Box3Verzamel(ent, "3130.00");
    tabel("Schulden i.v.m. overige bezittingen", false, betaald);
    Box3Verzamel(ent, "3140.00");
    tabel("Andere schulden", false, betaald);
    Box3Verzamel(ent, "3150.00");
    tabel("Schulden i.v.m. winstrechten", false, onroerend);
}

// ---- assets made available

void DrukBalansTerBeschikking(int Persoon) {
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto t = [p](int n) { return cTotS(p, n); };
    // The four totals are added in 64 bits, so large balances cannot wrap. A sum of zero means no
    // balance is printed.
    if (static_cast<rt::Int64>(t(1526)) + t(1527) + t(1528) + t(1529) == 0) return;
    SchrijfKop1("Balans i.v.m. ter beschikking stellen van vermogen");
    SchrijfLabel2Bedragen("Onroerende zaken", K3(), t(1524), t(1525));
    SchrijfLabel2Bedragen("Overige bezittingen", K3(), t(1522), t(1523));
    SchrijfPlusStrepen2(K3(), K4());
    SchrijfLabel2Bedragen("Activa", K3(), t(1526), t(1527));
    SchrijfLegeRegel();
    SchrijfLabel2Bedragen("Vermogen", K3(), t(1528), t(1529));
    SchrijfLabel2Bedragen("Schulden", K3(), t(1530), t(1531));
    SchrijfPlusStrepen2(K3(), K4());
    // Passiva repeats the totals of Activa, items 1526 and 1527; the lines for Vermogen and
    // Schulden are not added up here.
    SchrijfLabel2Bedragen("Passiva", K3(), t(1526), t(1527));
    SchrijfLegeRegel();
    EindeBlok();
}

// ---- Belgian pro-rata aid

void SchrijfProRataRegel(std::string_view Label, int Persoon, int Regel) {
    // Column 0 of the table goes under the heading for income taxed in the Netherlands and column
    // 2 under the one for all income.
    const int p = Pers(Persoon);
    SchrijfLabel2BedragenNietNul(Label, afdrukhulp::K3(), ProRataTabel(p, 0, Regel), ProRataTabel(p, 2, Regel));
}

// For deductions: the stored amount is printed with its sign turned, so 250 appears as -250 among
// the income lines.
void SchrijfProRataRegelNegatief(std::string_view Label, int Persoon, int Regel) {
    const int p = Pers(Persoon);
    SchrijfLabel2BedragenNietNul(Label, afdrukhulp::K3(), neg(ProRataTabel(p, 0, Regel)), neg(ProRataTabel(p, 2, Regel)));
}

void DrukProRataBelgie(int Persoon) {
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    // Prints nothing unless three conditions hold together: the form flag is set, the person
    // variant is 2, and item 691 in that variant is 3.
    if (!IsCofMBiljet[static_cast<size_t>(p)] || Box3Variant(p) != 2 || T(2, p, 691) != 3) return;
    // Decides on two things below: the heading about living abroad and the extra line for income
    // in the Dutch period.
    const bool m = IsMBiljet[static_cast<size_t>(p)];
    // 1.-3.
    SchrijfKop1("Rekenhulp pro-rataregeling inwoners van Belgi\xEB");
    SchrijfLabelMet2Teksten(m ? "Tijdens wonen in buitenland" : "", "Belast in", K3(), "Alle");
    SchrijfLabelMet2Teksten("", "Nederland", K3(), "inkomsten");
    // 4.
    const struct {
        const char* Label;
        int Regel;
    } regels[] = {{"Winst uit onderneming", 101},
                  {"Inkomsten uit tegenwoordige dienstbetrekking", 102},
                  {"Bijzondere inkomsten uit dienstbetrekking", 103},
                  {"Inkomsten uit vroegere dienstbetrekking", 104},
                  {"Afkoop lijfrenten ", 105},
                  {"Inkomsten uit buitenlandse dienstbetrekking", 106},
                  {"Inkomsten uit vroegere buitenlandse dienstbetrekking", 107},
                  {"Inkomsten uit overige werkzaamheden", 108},
                  {"Inkomsten uit ter beschikking stellen vermogen", 109},
                  {"Alimentatie uitkeringen", 110},
                  {"Periodieke uitkeringen", 111},
                  {"Overige inkomsten", 112},
                  {"Voordeel uit aanmerkelijk belang", 114},
                  {"Voordeel uit sparen en beleggen", 115},
                  {"Eigen woning die hoofdverblijf was", 125}};
    // The array sets the print order. Its row numbers have gaps because the deductions, such as
    // 113, are written separately with their sign turned.
    for (const auto& r : regels) SchrijfProRataRegel(r.Label, p, r.Regel);
    // 5.
    SchrijfProRataRegelNegatief("Reisaftrek openbaar vervoer", p, 113);
    SchrijfProRataRegelNegatief("Aftrek wegens geen/geringe eigenwoningschuld", p, 126);
    if (m) SchrijfProRataRegelNegatief("Inkomen tijdens de Nederlandse periode ", p, 120);
    SchrijfProRataRegelNegatief("Vrijgesteld inkomen box 1", p, 118);
    SchrijfProRataRegelNegatief("Vrijgesteld inkomen box 2", p, 119);
    // 6.
    SchrijfPlusStrepen2(K3(), K4());
    // The total is row 121 as calculated; it is not the sum of the lines printed above, so adding
    // a line here does not change it.
    SchrijfProRataRegel("Totaal", p, 121);
    SchrijfLegeRegel();
    // 7.
    const long double f = ProrataFactor[static_cast<size_t>(p)];
    // A factor that is not finite, or is a million or more in size, is replaced by 0 before
    // formatting: 0.75 stays 0.75, while NaN becomes 0. The line is therefore still printed,
    // unlike the residence factor in the premium-duty section.
    const double factor = std::isfinite(f) && std::fabs(f) < 1e6L ? static_cast<double>(f) : 0.0;
    SchrijfLabelTekst("Vermenigvuldigingsfactor", FloatNaarKommaStr(4, 2, factor), K2());
    SchrijfStreep(K2());
    SchrijfLegeRegel();
    EindeBlok();
}
