// The treaty questions of the return form: the double-tax relief with the foreign income per kind, the
// income the Netherlands may not tax with its reduced treaty rates, the Belgian compensation schemes and
// the German treaty.
#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/Vraagnummers.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Specificaties.h"

namespace {

using afdrukhulp::K2;
using afdrukhulp::K3;
using afdrukhulp::K4;

// Opens a treaty question: tests its flag, prints the heading and returns true. On false nothing
// has been printed and the caller must return at once, or its lines would appear without a
// heading. The flag index is Rij + 1, so row 55 tests flag 56. Variant passes an index check for 0
// to 2 before it selects the table.
bool VerdragKop(int Variant, int Soort, int Persoon, int Rij, std::string_view NL, std::string_view EN) {
    if (!Vraagvlaggen[static_cast<size_t>(rt::checked::index(Variant, 0, 2))][static_cast<size_t>(Pers(Persoon))]
                     [static_cast<size_t>(Rij + 1)])
        return false;
    SchrijfKop2(rt::AnsiString(Vraagnummer(Rij, Soort)) + TaalTekst(NL, EN));
    return true;
}
void VerdragRegel(std::string_view NL, std::string_view EN) { SchrijfRegel(TaalTekst(NL, EN)); }
void VerdragJaNee(std::string_view NL, std::string_view EN, bool Ja) { SchrijfLabelJaNee(TaalTekst(NL, EN), Ja, K4()); }
// Yes only for exactly "j"; an empty or different value counts as no.
bool VerdragVraag(int Persoon, int k) { return KopVlag(Persoon, k) == "j"; }

}  // namespace

// A rate of 0 gives an empty string, so an unused row of the reduced-rate table shows no
// percentage instead of a zero. Other rates are padded on the left to 8 before the percent sign is
// added, which keeps the signs below each other.
rt::AnsiString VerdragPercentageTekst(long double Tarief) {
    if (Tarief == 0) return {};
    return VulLinksMetSpaties(FloatMetPunten(4, 2, static_cast<double>(Tarief)), 8) + "%";
}

// Prints parts a to j in a fixed order. Parts c to h share one loop over a table, while i has an
// extra column and a test of its own. Once the flag test is passed, the headings of c to i appear
// even when there are no entries to go under them.
void DrukVraagDubbeleBelasting(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // 1.
    if (!VerdragKop(Variant, Soort, p, 55, " Aftrek om dubbele belasting te voorkomen", " Double tax relief")) return;
    // Person whose letter goes with the joint parts g and h. With Variant 1 that is 2 for either
    // person, with another Variant the person itself; parts c to f keep using p.
    const int f = Variant == 1 ? 2 : p;
    // Serves part i only, both in the test and for the letter of the entries, so the two concern
    // the same entity.
    const int E = KiesEntiteit(Variant, p);
    // Steers part b as well: after a yes on a, b ends in a plain text line without a yes/no
    // answer, and flag 17 is not read.
    const bool negentig = VerdragVraag(p, 16);
    // 2.
    VerdragRegel("a_Ontving u 90% van uw verzamelinkomen in een ander land",
                 "a_Did you receive 90% of your total income in another country");
    VerdragJaNee(" _dan Nederland?", " _than the Netherlands?", negentig);
    SchrijfLegeRegel();
    // 3.
    VerdragRegel("b_Ontving u in een ander land dan Nederland belastingaftrek voor",
                 "b_Did you receive tax deduction for person-related deductions or");
    VerdragRegel(" _persoonsgebonden aftrek of uitgaven voor inkomensvoorzieningen?",
                 " _expenses for income provisions in another country than the Netherlands?");
    if (negentig)
        VerdragRegel(" _(beantwoorden indien vraag a niet van toepassing was)", " _(answer if question a did not apply)");
    else
        VerdragJaNee(" _(en was vraag a niet van toepassing)", " _(and question a did not apply)", VerdragVraag(p, 17));
    SchrijfLegeRegel();
    // 4.
    const struct {
        // One row per part, with its labels, the codes whose entries are listed and two switches.
        // Part c lists two codes under one heading. The letters are typed into the labels, so a
        // new row also means relettering i and j below the loop.
        std::string_view NL, EN;
        std::vector<std::string_view> Rubrieken;
        // Gezamenlijk takes the letter from f instead of p. ZonderBronbelasting empties the
        // withholding-tax heading and passes 0 for that column's position, so heading and entries
        // change together; only "Overige inkomsten" sets it.
        bool Gezamenlijk, ZonderBronbelasting;
    } blokken[] = {
        {"c_Loon, pensioen of uitkeringen", "c_Wages, pension or benefits", {"4110.00", "4110.05"}, false, false},
        {"d_Inkomsten als artiest of beroepssporter", "d_Income as artist or sports professional", {"4110.10"}, false,
         false},
        {"e_Rente-inkomsten, dividend of royalty's", "e_Interest, dividend or royalties", {"4110.20"}, false, false},
        {"f_Overige inkomsten", "f_Other income", {"4110.30"}, false, true},
        {"g_Inkomsten box 2", "g_Box 2 income", {"4120.00"}, true, false},
        {"h_Aandelen/spaartegoeden box 3", "h_Shares, saving accounts box 3", {"4130.00"}, true, false},
    };
    for (const auto& b : blokken) {
        SchrijfLabelMet3Teksten(TaalTekst(b.NL, b.EN), TaalTekst("Landcode", "Country    "), K2(),
                                b.ZonderBronbelasting ? rt::AnsiString() : TaalTekst("Bronbelast.", "With.tax"),
                                TaalTekst("Inkomsten", "Income"));
        const rt::AnsiString letter = PersoonLetter(b.Gezamenlijk ? f : p);
        for (std::string_view r : b.Rubrieken)
            DrukVeldenMetOverig(p, r, letter, {3, K2() + 3, b.ZonderBronbelasting ? 0 : K3(), K4(), 0, 0});
        SchrijfLegeRegel();
    }
    // 5.
    SchrijfLabelMet4Teksten(TaalTekst("i_Onroerende zaken box 3", "i_Immovable property box 3"),
                            TaalTekst("Landcode", "Country    "), K2() - 12, TaalTekst("Bezit", "Property"),
                            TaalTekst("Schuld", "Debt"), TaalTekst("Waarde 1-1", "Value 1-1"));
    // Part i looks at the person's own variant, not at the Variant parameter that the flag test
    // and part j use.
    const int eigen = Persoonsvariant[static_cast<size_t>(p)];
    // Entries need a nonzero 533 and a positive 279. On an M form a positive 279 at E + 4 will do
    // as well, but 533 is still read at E only. If the test fails, just the heading above remains.
    if (T(eigen, E, 533) != 0 &&
        (T(eigen, E, 279) > 0 || (IsMBiljet[static_cast<size_t>(p)] && T(eigen, E + 4, 279) > 0)))
        DrukVeldenMetOverig(p, "4131.00", PersoonLetter(E), {3, K2() - 5, K2(), K3(), K4(), 0});
    SchrijfLegeRegel();
    // 6. Printed in Dutch on the English form as well.
    SchrijfRegel("j_Hebt u een 'Doorschuifbeschikking' over 2019 gekregen?");
    SchrijfRegel(" _Vul dan het bedrag aan doorgeschoven buitenlands inkomen in");
    SchrijfLabelBedragGearceerd(" _dat op de beschikking staat. ", K4(), T(Variant, p, 633));
    // 7.
    EindeBlok();
}

// Does not go through VerdragKop, so no flag decides here: the question is limited to Soort 6 and
// 7 and to persons with an amount to show.
void DrukVraagNietBelasteInkomsten(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (Soort != 6 && Soort != 7) return;
    // Parts a, b and c stand or fall together on this sum; 6045 and 6046 are the amounts that
    // DrukVerlaagdTarief prints. With 6045 at 1000 and the rest at 0, all three parts appear. The
    // cast makes the addition 64-bit.
    if (static_cast<rt::Int64>(T(Variant, p, 524)) + T(Variant, p, 525) + PersoonsItem(p, 6045) + PersoonsItem(p, 6046) ==
        0)
        return;
    // 1.
    SchrijfKop2(rt::AnsiString(Vraagnummer(58, Soort)) +
                TaalTekst(" Inkomsten waarover Nederland geen inkomstenbelasting mag heffen",
                          " Income on which the Netherlands may not levy any personal income tax"));
    // 2., 3.
    const rt::AnsiString letter = PersoonLetter(p);
    SchrijfLabelMetTekst(TaalTekst("a_Inkomsten box 1", "a_Box 1 income"), TaalTekst("Inkomsten", "Income"), K4());
    DrukVeldenMetOverig(p, "4560.00", letter, {3, 0, 0, 0, K4(), 0});
    SchrijfLegeRegel();
    SchrijfLabelMetTekst(TaalTekst("b_Inkomsten box 2", "b_Box 2 income"), TaalTekst("Inkomsten", "Income"), K4());
    DrukVeldenMetOverig(p, "4570.00", letter, {3, 0, 0, 0, K4(), 0});
    SchrijfLegeRegel();
    // 4.
    DrukVerlaagdTarief(p, "c");
    EindeBlok();
}

// Prints the reduced-rate part inside a block that the caller has opened and must close with
// EindeBlok. The letter is a parameter because it depends on the parts before it; the question
// above passes c after its own a and b.
void DrukVerlaagdTarief(int Persoon, std::string_view Letter) {
    const int p = Pers(Persoon);
    const rt::AnsiString letter(Letter);
    // 1.
    SchrijfRegel(letter + TaalTekst("_Als u in 2020 in aanmerking kwam voor een verlaagd tarief op grond van",
                                    "_If in 2020 you qualified for a lower tax rate based on the Tax "));
    VerdragRegel(" _de Belastingregeling voor het Koninkrijk of een belastingverdrag van ",
                 " _Regulation for the Kingdom or a Tax treaty of the Netherlands");
    VerdragRegel(" _Nederland met een ander land", " _with another country");
    SchrijfLegeRegel();
    // 2.
    SchrijfLabelMet3Teksten(TaalTekst(" _Inkomsten", " _Income"), TaalTekst("Tarief", "Rate"), K2(),
                            TaalTekst("Landcode", "Country"), TaalTekst("Inkomsten", "Income"));
    // 3.
    const struct {
        // Keys for the description, country code and amount of one row. The loop index also
        // selects the rate in VerlaagdeTarieven, so the rows must stay in the order of the rates:
        // 6045 goes with rate 0 and 6046 with rate 1.
        int Omschrijving, Landcode, Item;
    } rijen[] = {{10163, 10165, 6045}, {10164, 10166, 6046}};
    for (size_t r = 0; r < 2; ++r) {
        // Description, rate and country code get fields of 37, 11 and 4 and are joined into one
        // label, so changing one width shifts everything after it against the heading. Both rows
        // are printed, even when they are empty.
        SchrijfLabelBedragGearceerd(
            " _" + BiljetVeld(PersoonsTekst(p, rijen[r].Omschrijving), 37) + "     _" +
                BiljetVeld(VerdragPercentageTekst(VerlaagdeTarieven[static_cast<size_t>(p)][r]), 11) + "   _" +
                BiljetVeld(PersoonsTekst(p, rijen[r].Landcode), 4),
            K4(), PersoonsItem(p, rijen[r].Item));
    }
}

void DrukVraagBelgie(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // 1.
    if (!VerdragKop(Variant, Soort, p, 56, " Inkomsten uit loondienst in Belgie", " Income from employment in Belgium"))
        return;
    // Answers b and also shapes c: after a yes, c is a real yes/no question on flag 15; otherwise
    // c is a text line without an answer and flag 15 is not read.
    const bool bijzonder = VerdragVraag(p, 3);
    // 2., 3.
    if (TaalEngels) SchrijfRegel("a_Do you meet the conditions for the general ");
    VerdragJaNee("a_In aanmerking voor algemene compensatieregeling?", " _compensatory arrangement?", VerdragVraag(p, 1));
    if (TaalEngels) SchrijfRegel("b_Do you meet the conditions for the special  ");
    VerdragJaNee("b_In aanmerking voor bijzondere compensatieregeling?", " _compensatory scheme?", bijzonder);
    // 4.
    if (bijzonder)
        VerdragJaNee("c_Veranderd van werkgever in Belgie? (indien vraag b = Ja)",
                     "c_Did you change employer in Belgium? (and question b = Yes)", VerdragVraag(p, 15));
    else
        VerdragRegel("c_Is in Belgie van werkgever veranderd? (en vraag b = Ja)",
                     "c_Changed employer in Belgium (and question b = Yes)");
    // 5.
    if (!TaalEngels) SchrijfRegel("d_Verschuldigde Belgische belasting en opcentiemen");
    SchrijfLabelBedragGearceerd(TaalTekst(" _of ingehouden Belgische bedrijfsvoorheffing in 2020", "d_Belgian tax withheld or due"),
                                K4(), T(Variant, p, 589));
    // 6.
    EindeBlok();
}

void DrukVraagDuitsland(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // 1.
    if (!VerdragKop(Variant, Soort, p, 57, " Belastingverdrag met Duitsland", " Treaty with Germany")) return;
    // Decides whether part a is printed and, through that, which letters the later parts get.
    const bool q = KanBinnBuit(p, 2);
    // 2.
    if (q)
        SchrijfLabelBedragGearceerd(TaalTekst("a_Uw pensioen en lijfrente uit Nederland",
                                              "a_Your pension and annuity in the Netherlands"),
                                    K4(), PersoonsItem(p, 6012));
    // 3.
    if (!IsCBiljet[static_cast<size_t>(p)]) {
        // With part a printed, the choice is b and the withheld tax c; without it they move up to
        // a and b.
        const rt::AnsiString l1 = q ? "b" : "a", l2 = q ? "c" : "b";
        const bool compensatie = PersoonsCode(p, 12062) == "j";
        SchrijfLabelJaNee(l1 + TaalTekst("_Kiest u voor toepassing compensatieregeling?",
                                         "_Do you request the compensatory scheme"),
                          compensatie, K4());
        // The withheld Lohnsteuer belongs to the choice above, so without a "j" there the line is
        // left out, whatever 6014 holds.
        if (compensatie)
            SchrijfLabelBedragGearceerd(l2 + TaalTekst("_Bij compensatieregeling: ingehouden Lohnsteuer",
                                                       "_In case of compensatory scheme: Lohnsteuer withheld"),
                                        K4(), PersoonsItem(p, 6014));
    }
    // 4.
    EindeBlok();
}
