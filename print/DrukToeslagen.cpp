/*
 * Writes a worked explanation of four allowances for a household into the running print job.
 * DrukToeslagen first runs the assessment steps, which bring the shared figures up to date, and
 * then calls the four section printers. These read stored results by code number through P, by
 * variant, entity and item through W, or from the allowance records and tables. A section whose
 * deciding figures are zero returns before writing a line; otherwise it closes its own block. The
 * amounts come from the calculation, apart from a few sums and one halving done for a line, so a
 * label's formula explains a figure and does not produce it.
 */
#include "print/DrukToeslagen.h"

#include "calculation/Aanslagstappen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "calculation/Toeslagen.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "platform/rt/Checked.h"
#include "print/AfdrukEngine.h"
#include "print/Afdrukhulp.h"
#include "print/Documentblokken.h"
#include "print/InvoerHulp.h"
#include "print/Printregelcodes.h"
#include "print/Regelbouwers.h"
#include "returndata/Toelichtingcijfers.h"

using rt::AnsiString;
using rt::Int32;

using afdrukhulp::E;
using afdrukhulp::K2;
using afdrukhulp::K3;

namespace {


// General codes start at 11000, so Algemeen(5) reads code 11005.
const AnsiString& Algemeen(int n) { return AlgemeneCode(11000 + n); }

// The number texts of the explanation: N with dots and no leading blanks, N8 the same from a field of
// 8, D a stored date with dashes, F a real with a decimal comma.
AnsiString N(Int32 x) { return TrimLinks(IntMetPunten(x, 12)); }
AnsiString N8(Int32 x) { return TrimLinks(IntMetPunten(x, 8)); }
AnsiString D(std::string_view Datum) { return DatumMetScheiding(AfdrukbareTekst(Datum), '-'); }
// The casts narrow without a check: width and decimals have to fit in a byte, and the long double
// loses its extra precision before it is formatted.
AnsiString F(int Breedte, int Decimalen, long double x) {
    return FloatNaarKommaStr(static_cast<uint8_t>(Breedte), static_cast<uint8_t>(Decimalen), static_cast<double>(x));
}

// Entity e's item in variant v.
Int32 W(int v, int e, int Item) { return T(v, e, Item); }

void MaandenRegel(int p) {
    using namespace persoonshulp;
    if (P(p, 6619) != 0) SchrijfRegel("Maanden geen zorgtoeslag " + IntNaarStr(P(p, 6619)));
}

// Step 3.2: insurance and the standard premium of a person.
void Standaardpremie(int p) {
    using namespace persoonshulp;
    // The two tests are not one chain. Code "n" prints its own line and then still reaches the
    // else below, so the premium line follows it; only "v" gets the label with the country factor.
    const AnsiString& verzekerd = Code(p, 12089);
    if (verzekerd == "n") SchrijfRegel("Niet verzekerd");
    if (verzekerd == "v") {
        SchrijfRegel("Verdragsgrechtigde");
        // The label spells out factor times premium, but the amount is the stored 6621 and is not
        // multiplied here.
        SchrijfLabelBedrag("Standaardpremie (woonlandfactor " + F(5, 4, Woonlandfactor[static_cast<size_t>(p)]) +
                               " x " + N(ZorgtoeslagStandaardpremie) + ")",
                           K3(), P(p, 6621));
    } else {
        SchrijfLabelBedragNihil("Standaardpremie", K3(), P(p, 6621));
    }
}

// The norm-premium formula as a label: "= a% x threshold + b% x (income - threshold)".
AnsiString NormpremieFormule(std::string_view Begin, long double Percentage, Int32 Inkomen) {
    // Builds text and calculates nothing. The income is not held to the threshold: with a
    // threshold of 20000 and an income of 15000 the last factor reads "(15.000 - 20.000)".
    return AnsiString(Begin) + F(2, 2, Percentage) + "% x " + N(ZorgtoeslagDrempelinkomen) + " + " +
           F(2, 2, NormpremiePercentageBovenDrempel) + "% x (" + N(Inkomen) + " - " + N(ZorgtoeslagDrempelinkomen) +
           ")";
}

// Step 3.6: the single computation of a person (entity p in variant 0).
void EnkeleBerekening(int p) {
    using namespace persoonshulp;
    using namespace rekenhulp;
    SchrijfLabelBedrag("Standaardpremie", K3(), P(p, 6621));
    SchrijfRegel(p == 0 ? "Normpremie" : "Normpremie ");
    // The income in the formula is 6615 plus item 700, the correction for death that Zorgtoeslag
    // prints under the income. Variant 0 matches that line, because this computation is used when
    // the partner code is not "j".
    SchrijfLabelBedrag(NormpremieFormule("      = ", NormpremiePercentageAlleen, plus(P(p, 6615), W(0, p, 700))),
                       K3(), P(p, 6623));
    SchrijfMinStreep(K3());
    // Item 711 selects the capital outcome. The amount based on income is then shown first, the
    // capital and its limit explain why it lapses, and the result is passed as a literal 0 instead
    // of being read from item 704.
    if (W(0, p, 711) != 0) {
        SchrijfLabelBedrag("Berekende zorgtoeslag op grond van inkomen", K3(), W(0, p, 708));
        SchrijfLabelBedrag("Grondslag vermogen 2020", K2(), P(p, 6626));
        SchrijfLabelBedrag("Grens vermogen 2020", K2(), ZorgtoeslagVermogensgrens);
        SchrijfLabelBedragNihil("Zorgtoeslag i.v.m. hoogte vermogen", K3(), 0);
    } else {
        SchrijfLabelBedragNihil("", K3(), W(0, p, 704));
    }
}

// Step 3.5: the couple's computation (entity 2 in variant 1).
void PaarBerekening() {
    using namespace persoonshulp;
    using namespace rekenhulp;
    // The couple's own results sit under entity 2 of variant 1; the two persons of that variant
    // are entities 0 and 1, read further down for the rest of the year.
    const auto J = [](int Item) { return W(1, 2, Item); };
    SchrijfKop1("Berekening");
    const Int32 a = P(0, 6621), b = P(1, 6621), factor = P(0, 6622);
    AnsiString s;
    // The label follows the factor. With a = 1500, b = 0 and factor 2 it shows "= 2 x 1.500" and
    // the amount is 3000. With 1500, 1400 and factor 1 it shows "= 1.500 + 1.400" and 2900. With a
    // single premium and another factor there is no formula, as it would only repeat the amount.
    if (factor == 2) s = "= 2 x " + N8(plus(a, b));
    else if (a != 0 && b != 0) s = "= " + N8(a) + " + " + N8(b);
    SchrijfLabelBedrag("Standaardpremie " + s, K3(), rt::checked::mul(plus(a, b), factor));
    SchrijfRegel("Normpremie ");
    SchrijfLabelBedrag(NormpremieFormule("       = ", NormpremiePercentagePaar, plus(P(0, 6615), P(1, 6615))), K3(),
                       P(0, 6624));
    SchrijfMinStreep(K3());
    // Without the doubled premium, uninsured months (702) or the capital outcome (711) nothing
    // needs explaining, so the block stops at the minus rule and the comparison printed by
    // Zorgtoeslag follows directly.
    if (factor != 2 && J(702) == 0 && J(711) == 0) return;
    SchrijfLabelBedrag("Verschil", K3(), J(708));
    if (factor == 2) {
        SchrijfLabelTekst("In verband met niet verzekerd zijn van \xE9\xE9n van beiden", "x 50%", K3());
        SchrijfTelStreep(K3(), ' ');
        // Dividing by 2.0L keeps the half of an odd amount: 2501 reaches kap as 1250.5, where an
        // integer division would already have dropped it.
        SchrijfLabelBedrag("", K3(), kap(J(708) / 2.0L, 0.5L));
    }
    // The capital outcome goes before the uninsured months: when both items are set, only the
    // capital lines are printed.
    if (J(711) != 0) {
        SchrijfLabelBedrag("Grondslag vermogen 2020", K2(), plus(P(0, 6626), P(1, 6626)));
        SchrijfLabelBedrag("Grens vermogen 2020", K2(), ZorgtoeslagVermogensgrens);
        SchrijfLabelBedragNihil("Zorgtoeslag i.v.m. hoogte vermogen", K3(), 0);
    } else if (J(702) != 0) {
        SchrijfLegeRegel();
        SchrijfLabelBedrag("In verband met " + IntNaarStr(J(702)) + " maanden niet verzekerd zijn", K3(), J(709));
        // Despite their names these are amounts: item 704 of the filer and of the partner for the
        // months outside the joint period. The closing total is written as soon as their sum is
        // not zero, so 1200 and 0 still get one.
        const Int32 aangever = W(1, 0, 704), partner = W(1, 1, 704);
        SchrijfLabelBedragNietNul("Zorgtoeslag tijdens de rest van het jaar", K3(), aangever);
        SchrijfLabelBedragNietNul("Zorgtoeslag partner tijdens de rest van het jaar", K3(), partner);
        if (plus(aangever, partner) != 0) {
            SchrijfPlusStreep(K3());
            SchrijfLabelBedragNihil("", K3(), J(704));
        }
    }
}

// Code 11005 decides the course. "j" gives one joint computation, "w" gives two single ones, each
// with its own comparison, and any other value gives the filer's alone.
void Zorgtoeslag() {
    using namespace persoonshulp;
    using namespace rekenhulp;
    // Absolute values keep opposite incomes from cancelling: 500 and -500 count as 1000, so the
    // section is still printed.
    if (plus(rt::checked::abs(P(0, 6615)), rt::checked::abs(P(1, 6615))) == 0) return;
    const AnsiString& partner = Algemeen(5);
    // Only "j" reads the corrections from variant 1. A "w" partner stays in variant 0, where
    // EnkeleBerekening finds both persons, and the partner question then prints as not "j"
    // although the partner's lines do follow.
    const int w = partner == "j" ? 1 : 0;
    // 1.
    SchrijfKop1("Zorgtoeslag (algemene rekenhulp)");
    SchrijfLabelBedragNihil("Toetsingsinkomen", K3(), P(0, 6615));
    SchrijfLabelBedragNietNul("Correctie wegens overlijden", K3(), W(w, 0, 700));
    MaandenRegel(0);
    // 2.-3.
    Standaardpremie(0);
    SchrijfLabelTekst("Heeft u een toeslagpartner?", JaNeeTekst(partner == "j"), K2());
    // 4.
    if (partner == "j" || partner == "w") {
        SchrijfLabelBedragNihil("Toetsingsinkomen partner", K3(), P(1, 6615));
        SchrijfLabelBedragNietNul("Correctie wegens overlijden", K3(), W(w, 1, 700));
        MaandenRegel(1);
        Standaardpremie(1);
    }
    // 5.-6.
    if (partner == "j") {
        PaarBerekening();
    } else {
        SchrijfKop1("Berekening");
        EnkeleBerekening(0);
    }
    // 7.
    DrukZorgtoeslagVergelijking(0, "a");
    // 8.
    if (partner == "w") {
        SchrijfKop1("Berekening partner");
        EnkeleBerekening(1);
        DrukZorgtoeslagVergelijking(1, "a");
    }
    // 9.
    SchrijfLegeRegel();
    SchrijfLabelBedrag("Indicatie zorgtoeslag 2021", K3(), P(0, 6617));
    EindeBlok();
}

// The monthly amount for 2020, r[11], decides alone whether the section appears; the indication
// for 2021 in r[27] has no say in it.
void Huurtoeslag() {
    using namespace persoonshulp;
    const auto& r = HuurtoeslagRecord;
    if (r[11] == 0) return;
    const bool partner = Algemeen(6) == "j";
    // 1.
    SchrijfKop1("Huurtoeslag");
    SchrijfLabelBedrag("Toetsingsinkomen (" + D(Tekst(0, 10150)) + ")", K3(), P(0, 6618));
    SchrijfLabelTekst("Heeft u een toeslagpartner?", JaNeeTekst(partner), K2());
    if (partner) SchrijfLabelBedrag("Toetsingsinkomen partner (" + D(Tekst(1, 10150)) + ")", K3(), P(1, 6618));
    // 2.
    for (int k = 1; k <= 5; ++k)
        SchrijfLabelBedragNietNul("Toetsinkomen medebewoner (" + D(Tekst(0, 10031 + k)) + ")", K3(), P(0, 6627 + k));
    // 3.
    if (P(0, 6613) != P(0, 6618)) {
        // When 6613 equals the filer's own income, nobody else's income changed the figure and a
        // total would only repeat the first line.
        SchrijfPlusStreep(K3());
        SchrijfLabelBedrag("Totaal rekeninkomen", K3(), P(0, 6613));
    }
    SchrijfLabelBedragNietNul("Rekeninkomen ouderen", K3(), P(0, 6614));
    SchrijfLegeRegel();
    // 4.
    SchrijfLabelGetal2("Kale huur per maand", K3(), r[1]);
    SchrijfLabelGetal2NietNul("Service kosten per maand", K3(), r[2]);
    // The line is left out when basic rent, r[4] and r[20] all agree. With 700, 700 and 700
    // nothing is printed; with r[4] at 720 the line shows 720.
    if (r[1] != r[4] || r[1] != r[20]) SchrijfLabelGetal2NietNul("Rekenhuur", K3(), r[4]);
    SchrijfLabelGetal2("Basishuur", K3(), r[3]);
    SchrijfLabelGetal2("Berekende huurtoeslag per maand 2020", K3(), r[11]);
    SchrijfLegeRegel();
    SchrijfLabelGetal2("Indicatie huurtoeslag per maand  2021", K3(), r[27]);
    EindeBlok();
}

// For code 6472 the second index does not mean the partner: slot 1 is printed below as the
// indication for 2021. The section therefore appears when the two slots together are not zero.
void KindgebondenBudget() {
    using namespace persoonshulp;
    using namespace rekenhulp;
    if (plus(P(0, 6472), P(1, 6472)) == 0) return;
    const bool partner = Algemeen(24) == "j";
    // 1.
    SchrijfKop1("Kindgebonden budget");
    SchrijfLabelBedrag("Toetsingsinkomen", K3(), P(0, 6625));
    SchrijfLabelTekst("Heeft u een toeslagpartner?", JaNeeTekst(partner), K2());
    if (partner) SchrijfLabelBedrag("Toetsingsinkomen partner", K3(), P(1, 6625));
    // 2.-3.
    DrukKgbVergelijking(2, "a");
    SchrijfLabelBedragNietNul("Indicatie kindgebonden budget 2021", K3(), P(1, 6472));
    // 4.
    SchrijfLegeRegel();
    SchrijfRegel("Geboortedata kinderen t.b.v. kindgebonden budget");
    // Eight child slots, codes 10004 to 10011. Slot 0 of a code holds the birth date and slot 1
    // the text printed before it; a slot without a valid date is passed over, so gaps between
    // children do no harm.
    for (int k = 0; k <= 7; ++k) {
        const AnsiString& geboren = Tekst(0, 10004 + k);
        if (IsGeldigeDatum(geboren)) SchrijfLabelTekst(AfdrukbareTekst(Tekst(1, 10004 + k)), D(geboren), 25);
    }
    // 5.
    SchrijfLegeRegel();
    SchrijfRegel("Maandbedragen dit jaar/volgend jaar (vanaf)");
    // Wider than the page on one line: broken at a word.
    SchrijfRegel("Tussen haakjes aantal kinderen per leeftijdscategorie");
    SchrijfRegel("(tem 11 / 12-15 / 16 en 17)");
    // 6. January, then every month whose amount of either year changes.
    SchrijfTekst5("Vanaf", "In 2020", "Kinderen", "In 2021", "Kinderen", 25, 15, 10, 15);
    for (int m = 1; m <= 12; ++m) {
        const long double dit = KgbMaandbedragen[static_cast<size_t>(m - 1)];
        // One array holds both years, this year in 0 to 11 and next year in 12 to 23. For March (m
        // = 3) the two amounts are at 2 and 14, and those of February at 1 and 13.
        const long double volgend = KgbMaandbedragen[static_cast<size_t>(12 + m - 1)];
        // The test on m forces the January row and also keeps the index m - 2 from going below
        // zero. If an amount changes only in July, the table has a January and a July row. A
        // change in the number of children alone gives no row.
        if (m > 1 && dit == KgbMaandbedragen[static_cast<size_t>(m - 2)] &&
            volgend == KgbMaandbedragen[static_cast<size_t>(12 + m - 2)])
            continue;
        // The month names are indexed from 1, unlike the amounts, so m is used here without
        // subtracting one.
        SchrijfTekst5(EersteLetterHoofdletter(Maandnamentabel[static_cast<size_t>(m)]), F(4, 2, dit),
                      KinderenPerLeeftijdTekst(0, m), F(4, 2, volgend), KinderenPerLeeftijdTekst(1, m), 25, 15, 10, 15);
    }
    EindeBlok();
}

void Kinderopvangtoeslag() {
    using namespace persoonshulp;
    // As with the child budget, index 1 of code 6467 is next year's figure. Codes 6634 and 6635
    // below do use the index for filer and partner.
    if (P(0, 6467) == 0 && P(1, 6467) == 0) return;
    const bool partner = Algemeen(8) == "j";
    // 1.
    SchrijfKop1("Kinderopvangtoeslag");
    SchrijfLabelTekst("Werkte u?", JaNeeTekst(IsCode(0, 12005, "j")), K2());
    SchrijfLabelBedrag("Toetsingsinkomen", K3(), P(0, 6634));
    SchrijfLabelTekst("Aantal gewerkte uren per maand", IntNaarStr(P(0, 6635)), K2());
    SchrijfLabelTekst("Heeft u een toeslagpartner?", JaNeeTekst(partner), K2());
    SchrijfLabelBedrag("Totaal gemaakte kosten per maand ", K3(), P(0, 6656));
    // 2.
    if (partner) {
        SchrijfLabelTekst("Werkte uw partner?", JaNeeTekst(IsCode(1, 12005, "j")), K2());
        SchrijfLabelBedrag("Toetsingsinkomen partner", K3(), P(1, 6634));
        SchrijfLabelTekst("Aantal gewerkte uren per maand", IntNaarStr(P(1, 6635)), K2());
        SchrijfLegeRegel();
    }
    // 3.
    SchrijfLabelBedrag("Toeslag per maand", K3(), P(0, 6465));
    SchrijfPlusStreep(K3());
    SchrijfLabelBedrag("Totaal kinderopvangtoeslag per maand 2020", K3(), P(0, 6467));
    SchrijfLegeRegel();
    SchrijfLabelBedrag("Indicatie kinderopvangtoeslag per maand 2021", K3(), P(1, 6467));
    SchrijfLegeRegel();
    // 4. The child's number advances only past a record with an allowance.
    int n = 1;
    for (const TKinderopvangRecord& k : KinderopvangTabel) {
        // Printing depends on the cost and numbering on the allowance, so the two tests stay
        // separate.
        if (k.KostenMaand > 0) {
            SchrijfLabelMet2Teksten("Kind  _" + IntNaarStr(n) + "  " + OpvangSoortTekst(k.TypeOpvang), "Ingevuld",
                                    K2(), "Gebruikt");
            SchrijfLabelMet2Teksten("Kosten per uur  ", F(4, 2, k.KostenUur), K2(), F(4, 2, k.KostenUurGebruikt));
            SchrijfLabelMet2Teksten("Uren per maand   ", IntNaarStr(k.UrenOpvangMaand), K2(),
                                    F(2, 0, k.UrenGebruikt));
            SchrijfLabel2Bedragen("Kosten per maand ", K2(), k.KostenMaandIngevuld, k.KostenMaand);
            SchrijfLabelBedrag("Toeslag per maand ", K3(), k.ToeslagMaand);
            SchrijfLegeRegel();
        }
        if (k.ToeslagMaand != 0) ++n;
    }
    // 5.
    EindeBlok();
}

}  // namespace

AnsiString OpvangSoortTekst(std::string_view Soort) {
    if (Soort == "d") return "Dagopvang";
    if (Soort == "b") return "Buitenschoolse opvang";
    if (Soort == "g") return "Gastouder dagopvang";
    if (Soort == "h") return "Gastouder buitenschoolse opvang";
    return {};
}

AnsiString KinderenPerLeeftijdTekst(int Jaar, int Maand) {
    // Both indexes are checked before use, and the month before one is subtracted, so month 0 is
    // refused and never becomes index -1.
    const auto& aantallen = KgbKinderAantallen[static_cast<size_t>(rt::checked::index(Jaar, 0, 1))]
                                              [static_cast<size_t>(rt::checked::index(Maand, 1, 12) - 1)];
    AnsiString t =
        "(" + IntNaarStr(aantallen[0]) + "/" + IntNaarStr(aantallen[1]) + "/" + IntNaarStr(aantallen[2]) + ")";
    // Fifteen is also the width the monthly table passes for its child columns, so a longer text
    // could not push the next column aside. "(1/0/2)" takes seven.
    if (t.size() > 15) t.resize(15);
    return t;
}

void DrukToeslagen() {
    // 1. In this order, which is not the assessment screen's.
    BepaalAanslagJNVelden();
    BerekenAanslagSlot();
    BerekenAanslag();
    TelAanslagBedragenSamen();
    // 2.
    SchrijfLegeRegel();
    // Stands before the sections because it applies to all of them; it is written even when none
    // of the four has anything to print.
    if (Algemeen(19) == "j") SchrijfRegel("Toeslagen berekend met aangiftegegevens");
    // 3.-6.
    Zorgtoeslag();
    Huurtoeslag();
    KindgebondenBudget();
    Kinderopvangtoeslag();
}
