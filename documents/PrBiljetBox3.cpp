// The box-3 questions of the return form after the assets: the debts, the yield with its brackets, the
// time-proportional yield of the M return and the foreign bank accounts.
#include "calculation/Namenkaart.h"
#include "documents/PrBiljet.h"
#include "documents/Vraagnummers.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/Specificaties.h"

namespace {

using afdrukhulp::K2;
using afdrukhulp::K3;
using afdrukhulp::K4;

// Variant and Entiteit pass through a range check (0 to 2 and 0 to 9) before they index the table;
// Vlag is only cast, so callers hand in fixed numbers, here 32 to 35. An entity is mostly built as
// person plus period offset, so person 1 in period 8 looks at entity 9, the last one allowed.
bool Box3Vlag(int Variant, int Entiteit, int Vlag) {
    return Vraagvlaggen[static_cast<size_t>(rt::checked::index(Variant, 0, 2))]
                       [static_cast<size_t>(rt::checked::index(Entiteit, 0, 9))][static_cast<size_t>(Vlag)];
}
// The entity field of the person's period record: 2 when the figures are the pair's.
int Box3PeriodeEntiteit(int Persoon, int Periode) {
    // The period columns of Periodetabel start at index 10 of PeriodeIndex, hence the minus 10.
    // The result must be 10 or higher, because a negative difference would turn into a huge
    // size_t.
    return Periodetabel[static_cast<size_t>(Pers(Persoon))][static_cast<size_t>(PeriodeIndex(Periode) - 10)].Soort;
}
// The number of a box-3 row; the M return's foreign period has numbers of its own.
rt::AnsiString Box3Nummer(int Rij, int Soort, int Periode, int Buitenlands) {
    // Only the combination of form 7 with period 8 uses Buitenlands, the position in the separate
    // number list: 0 for the assets, 1 for the debts, 2 for the yield. Position 3 is read directly
    // by DrukVraagBox3Tijdsevenredig.
    if (Soort == 7 && Periode == 8)
        return rt::AnsiString(VraagnummersBuitenlandsePeriode[static_cast<size_t>(Buitenlands)]);
    return rt::AnsiString(Vraagnummer(Rij, Soort));
}
void Box3Bedrag(std::string_view NL, std::string_view EN, int Kolom, Int32 Bedrag) {
    SchrijfLabelBedragGearceerd(TaalTekst(NL, EN), Kolom, Bedrag);
}
// The two caption lines over the 1 January values.
void Box3Koppen(int Persoon, int Periode) {
    // Either left-hand text can be empty, as the tests in DrukVraagVoordeelSparenBeleggen show,
    // but here both lines are printed regardless because the right-hand side carries the column
    // caption.
    SchrijfLabelMetTekst(" _" + GezamenlijkTekst(Box3PeriodeEntiteit(Persoon, Periode)), TaalTekst("Waarde op", "Value on"),
                         K4());
    SchrijfLabelMetTekst(" _" + PeriodeTekst(Periode), TaalTekst("1 januari", "1 January"), K4());
}
// The months of an entity as a share of the year, three decimals with a comma.
rt::AnsiString Box3Factor(int Persoon, int Entiteit) {
    // The months are read in the person's own variant and not in the variant being printed, so the
    // factor can come from another table column than the amounts beside it. Dividing by 12.0 keeps
    // the fraction: 7 months give 0.583, while whole-number division would give 0.
    const int v = Persoonsvariant[static_cast<size_t>(Pers(Persoon))];
    return FloatNaarKommaStr(5, 3, static_cast<double>(T(v, Entiteit, 204)) / 12.0);
}

}  // namespace

// Drops a bracket row when its share and its yield are both zero. Bedrag1, the size of the whole
// bracket, does not take part in the test, so a filled bracket with two zero results is still left
// out. Note the order: Bedrag1 stands before the column, the other two after it.
void SchrijfSchijfRegel(std::string_view Label, Int32 Bedrag1, int Kolom, Int32 Bedrag2, Int32 Bedrag3) {
    if (Bedrag2 != 0 || Bedrag3 != 0) SchrijfLabel3BedragenGearceerd(Label, Kolom, Bedrag1, Bedrag2, Bedrag3);
}

// Variant serves only to look up the print flag; the amounts come from WaardeVoorPeriode by person
// and period. Nothing is added up here, so the total, the threshold and the difference appear as
// they are stored in items 240, 244 and 241.
void DrukVraagSchulden(int Variant, int Soort, int Persoon, int Periode) {
    const int p = Pers(Persoon);
    if (!Box3Vlag(Variant, p + Periode, 33)) return;
    auto V = [p, Periode](int Item) { return WaardeVoorPeriode(p, Item, Periode); };
    // 1., 2.
    SchrijfKop2(Box3Nummer(32, Soort, Periode, 1) + TaalTekst(" Schulden", " Liabilities"));
    Box3Koppen(p, Periode);
    // The C form and the foreign period get the short list, other forms the four-row list. Both
    // read items 861 and 327, but 327 is row b with one caption in the short list and row c with
    // another in the long one, so a change to that item touches both.
    if (IsCBiljet[static_cast<size_t>(p)] || Periode == 8) {
        // 3.
        Box3Bedrag("a_Schulden voor onroerende zaken in Nederland",
                   "a_Liabilities on immovable property in the Netherlands", K4(), V(861));
        Box3Bedrag("b_Schulden voor winstrechten", "b_Liabilities on entitlements to profit", K4(), V(327));
        // The partner's debts appear only when there are any, and without a letter of their own,
        // so the letters c to e below stay the same either way.
        if (V(207) != 0) Box3Bedrag(" _Overige schulden van uw partner", " _Other liabilities partner", K4(), V(207));
        SchrijfPlusStreep(K4());
        // The year is appended after the language choice, which is why both texts end in a space.
        // It is a literal that recurs in the threshold line below and in the long list.
        SchrijfLabelBedragGearceerd(TaalTekst("c_Totaal van de schulden op 1 januari ",
                                              "c_Total of the liabilities on 1 January ") + "2020",
                                    K4(), V(240));
        SchrijfLabelBedragGearceerd(TaalTekst("d_Drempel op 1 januari ", "d_Non-deductible amount on 1 January ") + "2020",
                                    K4(), V(244));
        SchrijfMinStreep(K4());
        Box3Bedrag("e_Trek af: c min d", "e_Subtract: c - d", K4(), V(241));
    } else {
        // 4.
        Box3Bedrag("a_Schulden voor onroerende zaken in Nederland",
                   "a_Liabilities on immovable property in the Netherlands", K4(), V(861));
        Box3Bedrag("b_Schulden voor onroerende zaken in het buitenland", "b_Liabilities on immovable property abroad",
                   K4(), V(862));
        Box3Bedrag("c_Schulden op overige bezittingen", "c_Liabilities on other property", K4(), V(327));
        Box3Bedrag("d_Andere schulden", "d_Other liabilities", K4(), V(864));
        SchrijfPlusStreep(K4());
        SchrijfLabelBedragGearceerd(TaalTekst("e_Totaal van de schulden op 1 januari ",
                                              "e_Total of the liabilities on 1 January ") + "2020",
                                    K4(), V(240));
        SchrijfLabelBedragGearceerd(TaalTekst("f_Drempel op 1 januari ", "f_Non-deductible amount on 1 January ") + "2020",
                                    K4(), V(244));
        SchrijfMinStreep(K4());
        Box3Bedrag("g_Trek af: e min f", "g_Subtract: e - f", K4(), V(241));
    }
    // 5.
    EindeBlok();
}

// Two sources are mixed on purpose of layout: V gives the values of the person for the period, D
// reads the entity column of the variant being printed. The basis and allowances come through V,
// the person's share, the brackets and the resulting yield through D.
void DrukVraagVoordeelSparenBeleggen(int Variant, int Soort, int Persoon, int Periode) {
    const int p = Pers(Persoon);
    const int e = p + Periode;
    if (!Box3Vlag(Variant, e, 34)) return;
    auto V = [p, Periode](int Item) { return WaardeVoorPeriode(p, Item, Periode); };
    auto D = [Variant, e](int Item) { return T(Variant, e, Item); };
    const int periodeEntiteit = Box3PeriodeEntiteit(p, Periode);
    // 1., 2.
    SchrijfKop2(Box3Nummer(33, Soort, Periode, 2) +
                TaalTekst(" Voordeel uit sparen en beleggen", " Savings and investments"));
    // Unlike Box3Koppen, these lines have no caption on the right, so an empty text would leave a
    // bare line; each is printed only when it has content.
    if (const rt::AnsiString samen = GezamenlijkTekst(periodeEntiteit); !samen.empty()) SchrijfRegel(" _" + samen);
    if (const rt::AnsiString periode = PeriodeTekst(Periode); !periode.empty()) SchrijfRegel(" _" + periode);
    // 3.
    Box3Bedrag("a_Waarde van de bezittingen", "a_Value of the assets", K4(), V(271));
    Box3Bedrag("b_Waarde van de schulden", "b_Value of the liabilities", K4(), V(272));
    SchrijfMinStreep(K4());
    Box3Bedrag("c_Trek af: a min b. Rendementsgrondslag", "c_Subtract: a - b. Basis of the return", K4(), V(273));
    // The two allowances go in the inner column K3 and their sum in K4, so that the subtraction c
    // minus f can be followed in the outer column alone.
    Box3Bedrag("d_Heffingvrij vermogen", "d_Tax free allowance", K3(), V(274));
    Box3Bedrag("e_Heffingvrij vermogen partner", "e_Tax free allowance partner", K3(), V(290));
    SchrijfPlusStreep(K3());
    // This total is computed on the spot. Widening to 64 bits first keeps the addition from
    // overflowing before narrow checks the result: 30000 and 20000 print as 50000.
    Box3Bedrag("f_Totaal heffingvrij vermogen", "f_Total tax free allowance", K4(),
               rt::checked::narrow(static_cast<rt::Int64>(V(274)) + V(290)));
    SchrijfMinStreep(K4());
    Box3Bedrag("g_Trek af: c min f", "g_Subtract: c - f", K4(), V(277));
    // The person's share only differs in meaning from the basis when the figures belong to the
    // pair. Row h is skipped otherwise, while the result below keeps its letter i or j.
    if (periodeEntiteit == 2) {
        SchrijfLegeRegel();
        Box3Bedrag("h_Uw aandeel in de grondslag", "h_Allocated to yourself", K4(), D(279));
    }
    // 4.
    SchrijfLegeRegel();
    // 5.
    if (D(279) > 0) {
        // The percentages passed in are caption text only. The amounts are read ready-made from
        // items 844 to 855, so changing a rate here alters the wording and not the figures; the
        // two must be kept in step.
        auto label = [](double Aandeel, std::string_view NL, std::string_view EN, double Tarief) {
            return " _" + FloatNaarKommaStr(3, 0, Aandeel) + TaalTekst(NL, EN) + FloatMetPunten(3, 2, Tarief) + "%";
        };
        // Bracket 1 is written directly, so both its rows appear whenever the share is positive.
        // The three amounts are the bracket, the part of it and the yield on that part; by the
        // captions, 10000 in bracket 1 splits into 6700 and 3300.
        SchrijfLabel3BedragenGearceerd(label(67, "% van schijf 1 a ", "% of bracket 1 at ", 0.07), K2(), D(844), D(847),
                                       D(851));
        SchrijfLabel3BedragenGearceerd(label(33, "% van schijf 1 a ", "% of bracket 1 at ", 5.28), K2(), D(844), D(848),
                                       D(852));
        // From bracket 2 on the rows go through SchrijfSchijfRegel, which leaves out those without
        // a share and a yield, so a small basis shows bracket 1 alone.
        SchrijfSchijfRegel(label(21, "% van schijf 2 a ", "% of bracket 2 at ", 0.07), D(845), K2(), D(849), D(853));
        SchrijfSchijfRegel(label(79, "% van schijf 2 a ", "% of bracket 2 at ", 5.28), D(845), K2(), D(850), D(854));
        // Item 846 is passed twice because all of bracket 3 falls under one rate, which makes the
        // part equal to the bracket.
        SchrijfSchijfRegel(" _" + TaalTekst("100% van schijf 3 a ", "100% of bracket 3 at ") + FloatMetPunten(3, 2, 5.28) +
                               "%",
                           D(846), K2(), D(846), D(855));
        SchrijfPlusStreep(K4());
    }
    // 6.
    if (Soort == 6 || Periode == 8) {
        SchrijfLabelBedragGearceerd(" _" + TaalTekst("Correctie bezit wegens verkoop", "Correction because of sale"), K2(),
                                    V(228));
        SchrijfLabelBedragGearceerd(" _" + TaalTekst("Bezittingen minus schulden", "Assets minus debts"), K2(), V(269));
        SchrijfLabelBedragGearceerd("i_" + TaalTekst("Vermindering voordeel", "Reduction income"), K4(), D(284));
        SchrijfMinStreep(K4());
        Box3Bedrag("j_Het voordeel uit sparen en beleggen na correctie",
                   "j_Income from savings and investments after correction", K4(), D(268));
    } else {
        Box3Bedrag("i_Het voordeel uit sparen en beleggen", "i_Income from savings and investments", K4(), D(278));
    }
    // 7.
    EindeBlok();
}

// The second parameter has no name because the question number does not depend on the form here;
// it is taken from a fixed place in the foreign-period list. The combined yield, item 280 of the
// person's own entity, decides whether the question appears at all.
void DrukVraagBox3Tijdsevenredig(int Variant, int, int Persoon) {
    const int p = Pers(Persoon);
    if (T(Variant, p, 280) == 0) return;
    // Offset 4 leads to the entity of the Dutch period and offset 8 to that of the foreign period,
    // so person 1 uses entities 5 and 9.
    const int d = p + 4, b = p + 8;
    SchrijfKop2(rt::AnsiString(VraagnummersBuitenlandsePeriode[3]) +
                TaalTekst(" Berekening voordeel uit sparen en beleggen (tijdsevenredig)",
                          " Calculation savings and investments (time proportional)"));
    Box3Bedrag("a_Voordeel sparen / beleggen Nederlandse periode", "a_Income savings and investments Dutch period", K3(),
               T(Variant, d, 278));
    // The factor is printed as text and takes no part in the sum. Row c is item 280 as stored, so
    // rounding the factor to three decimals does not change the amount.
    SchrijfLabelMetTekst(TaalTekst("b_Vermenigvuldigingsfactor voor Nederlandse periode", "b_Factor over the Dutch period"),
                         Box3Factor(p, d), K3());
    Box3Bedrag("c_Uw voordeel uit sparen en beleggen over de Nederlandse periode",
               "c_Income from savings and investments over the Dutch period", K4(), T(Variant, d, 280));
    Box3Bedrag("d_Voordeel sparen / beleggen buitenlandse periode", "d_Income savings and investments foreign period",
               K3(), T(Variant, b, 278));
    SchrijfLabelMetTekst(
        TaalTekst("e_Vermenigvuldigingsfactor voor buitenlandse periode", "e_Factor over the foreign period"),
        Box3Factor(p, b), K3());
    Box3Bedrag("f_Het voordeel uit sparen en beleggen over de buitenlandse periode",
               "f_Income from savings and investments over the foreign period", K4(), T(Variant, b, 280));
    SchrijfPlusStreep(K4());
    Box3Bedrag("g_Tel op: c plus f. Uw totale voordeel uit sparen en beleggen",
               "g_Add: c plus f. Your total income from savings and investments", K4(), T(Variant, p, 280));
    EindeBlok();
}

// Needs two flags: the assets flag 32 and the flag 35 of this question itself. The C form leaves
// before either is looked at.
void DrukVraagBuitenlandseBanktegoeden(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // 1.
    if (IsCBiljet[static_cast<size_t>(p)]) return;
    // On the M form the assets flag is looked up in the Dutch period entity, 4 further on, while
    // flag 35 is still read for the person.
    const int o = IsMBiljet[static_cast<size_t>(p)] ? 4 : 0;
    if (!Box3Vlag(Variant, p + o, 32) || !Box3Vlag(Variant, p, 35)) return;
    // 2., 3.
    SchrijfKop2(rt::AnsiString(Vraagnummer(34, Soort)) +
                TaalTekst(" Buitenlandse bank- en spaartegoeden en premiedepots", " Foreign bank and saving accounts"));
    SchrijfSjabloonRegel(TaalTekst("Waarde op", "Value on"), SjabloonRechts(K4(), 11));
    SchrijfSjabloonRegel(TaalTekst("1 januari ", "1 January"), SjabloonRechts(K4(), 11));
    // 4.
    Int32 aantal = 0;
    // Must come before the loop: aantal starts at 0 and can only change through this call, and the
    // loop then reads the rows from the shared Specificatietabel.
    Totaal3010_10(p, aantal);
    // Rows count from 1, and SpecMaximum bounds the index even if the count is larger. With no
    // rows the heading and captions are still printed.
    for (Int32 i = 1; i <= aantal && i <= SpecMaximum; ++i) {
        const TSpecificatie& s = Specificatietabel[static_cast<size_t>(i)];
        SchrijfLabelBedragGearceerd(" _" + BiljetVeld(s.Tekst[1], 33) + "  _" + BiljetVeld(s.Tekst[2], 24), K4(),
                                    s.Bedrag[2]);
    }
    // 5.
    EindeBlok();
}

void DrukVraagBezittingen(int Variant, int Soort, int Persoon, int Periode) {
    const int p = Pers(Persoon);
    // 1.
    if (!Box3Vlag(Variant, p + Periode, 32)) return;
    auto V = [p, Periode](int Item) { return WaardeVoorPeriode(p, Item, Periode); };
    // 2., 3.
    SchrijfKop2(Box3Nummer(31, Soort, Periode, 0) + TaalTekst(" Bezittingen", " Assets"));
    Box3Koppen(p, Periode);
    // The same split as for the debts: a short list for the C form and the foreign period, the
    // full list otherwise. Item 313 serves both, as row b in one and as row j, with another
    // caption, in the other.
    if (IsCBiljet[static_cast<size_t>(p)] || Periode == 8) {
        // 4.
        Box3Bedrag("a_Onroerende zaken in Nederland en rechten daarop", "a_Immovable property in the Netherlands", K4(),
                   V(235));
        Box3Bedrag("b_Winstrechten", "b_Entitled to profit", K4(), V(313));
        if (V(202) != 0) Box3Bedrag(" _Overige bezittingen van uw partner", " _Other assets partner", K4(), V(202));
        SchrijfPlusStreep(K4());
        Box3Bedrag("c_Tel op: a plus b", "c_Add: a plus b", K4(), V(246));
    } else {
        // 5.
        const struct {
            std::string_view NL, EN;
            int Item;
        } regels[] = {
            {"a_Bank- en spaartegoeden en premiedepots in Nederland",
             "a_Bank and saving accounts and premium depots in the Netherlands", 229},
            {"b_Bank- en spaartegoeden en premiedepots in het buitenland",
             "b_Bank and saving accounts and premium depots abroad", 230},
            {"c_Aandelen, obligaties e.d.", "c_Shares, bonds etc.", 285},
            {"d_Contant geld", "d_Cash", 233},
            {"e_Overige vorderingen", "e_Other Receivables", 234},
            {"f_Onroerende zaken in Nederland en rechten daarop", "f_Immovable property in the Netherlands", 235},
            {"g_Onroerende zaken in het buitenland en rechten daarop", "g_Immovable property abroad", 236},
            {"h_Niet-vrijgesteld deel kapitaalverzekeringen", "h_Non-exempt part of capital sum insurances", 237},
            {"i_Rechten op periodieke uitkeringen", "i_Value of rights on periodic payments", 238},
            {"j_Overige bezittingen", "j_Other assets", 313},
            {"k_Belastbare afkoopwaarde nettolijfrente of pensioenregeling",
             "k_Taxable lump sum payments of annuities or pensions", 287},
        };
        for (const auto& r : regels) Box3Bedrag(r.NL, r.EN, K4(), V(r.Item));
        SchrijfPlusStreep(K4());
        Box3Bedrag("l_Tel op: a t/m k", "l_Add: a to k", K4(), V(246));
    }
    // 6.
    EindeBlok();
}
