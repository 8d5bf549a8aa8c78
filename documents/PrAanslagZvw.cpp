/*
 * Prints the closing sections of the Dutch income tax assessment: the transitional rule for
 * pensions of residents of Germany, the income-related health care contribution, the total of the
 * assessments, excess withholding, and the care and child allowances. The larger sections are
 * static tables of print rows, which DrukAanslagRegels works through with a TAanslagStand holding
 * variant, person and language. The rows carry small functions for condition, amount and label, so
 * the tables hold no figures of a particular person. The amounts are looked up as numbered items
 * that must have been calculated beforehand; little more than a few sums and sign changes happens
 * here. The public functions build that state, choose the language and, where needed, test whether
 * the section applies. A section that prints closes with EindeBlok, while a suppressed one returns
 * before writing anything.
 */
#include "documents/PrAanslag.h"

#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "foundation/Getallen.h"
#include "print/AfdrukEngine.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/FiscDat.h"
#include "returndata/Specificaties.h"

namespace {

// ---- German company-pension transitional rule (Dutch only)

void DrukAanslagOvergangsregeling(const TAanslagStand& s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    // The rows are split over two tables because the ratio C between them is text made from a
    // floating-point value, not an amount from an item. The tables are static and so built once
    // for all calls; a row must therefore take its figures from the parameter x and can't capture
    // s.
    static const TAanslagDrukregel Kop[] = {
        {.Bouw = AanslagNL(Kop1), .Tekst = {"Berekening overgangsregeling bedrijfspensioen wonen in Duitsland"}},
        {.Bouw = AanslagNL(Bedrag),
         .Kolom = 3,
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 { return PersoonsItem(x.p, 6012); },
         .Tekst = {"A Bedrijfspensioen e.d."}},
        {.Bouw = AanslagNL(Bedrag), .Kolom = 3, .Bedrag = AanslagPost<322>, .Tekst = {"B Positief inkomen"}},
    };
    // The labels refer to one another by letter: A and B come from the first table, C from the
    // loose ratio line and D from item 321 here. Moving or relettering a row means adapting the
    // text "C x D" as well. The products and differences are read as finished items, not worked
    // out from the printed rows.
    static const TAanslagDrukregel Rest[] = {
        {.Bouw = AanslagNL(Leeg)},
        {.Bouw = AanslagNL(Bedrag), .Kolom = 3, .Bedrag = AanslagPost<599>, .Tekst = {"Verschuldigde IB box 1"}},
        {.Bouw = AanslagNL(NietNul), .Kolom = 3, .Bedrag = AanslagPost<546>, .Tekst = {"Aftrek elders belast box 1"}},
        {.Bouw = AanslagNL(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<320>,
         .Tekst = {"Aandeel heffingskorting IB box 1"},
         .Na = N::MinStreep},
        {.Bouw = AanslagNL(Bedrag), .Kolom = 3, .Bedrag = AanslagPost<321>, .Tekst = {"D Relevante belasting box 1 "}},
        {.Bouw = AanslagNL(Leeg)},
        {.Bouw = AanslagNL(Bedrag), .Bedrag = AanslagPost<323>, .Tekst = {"Belasting op bedrijfspensioen (C x D)"}},
        {.Bouw = AanslagNL(Bedrag),
         .Bedrag = AanslagPost<324>,
         .Tekst = {"Belasting op bedrijfspensioen overgangsregeling 25%"},
         .Na = N::MinStreep},
        {.Bouw = AanslagNL(Bedrag),
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 { return PersoonsItem(x.p, 6015); },
         .Tekst = {"Verschil (indien positief)"},
         .Na = N::Streep},
    };
    // The three steps must stay in this order: A and B first, then their ratio C, then the rows
    // that use C.
    DrukAanslagRegels(Kop, s);
    // The ratio A/B as the calculation kept it; a value that is no number prints as its text.
    SchrijfLabelTekst("C Verhouding A/B",
                      FloatNaarKommaStr(3, 2, static_cast<double>(Pensioenverhouding[static_cast<size_t>(s.p)])),
                      AanslagKolom(2));
    DrukAanslagRegels(Rest, s);
    EindeBlok();
}

// ---- income-related Zvw contribution (read from variant 0)

bool AanslagZvwInkomen(const TAanslagStand& s) { return s.Taal != atNederlands || AanslagItem(s, 739) != 0; }
// Decides how the profit is shown. If true, the Dutch print gives taxable profit, the parts from
// items 723 and 757 and then the result 737; otherwise a single row shows 737, so it never appears
// twice. The test is on the sum, so 500 and -500 count as nothing to split. The cast comes before
// the addition to make it a 64-bit one.
bool AanslagZvwWinstApart(const TAanslagStand& s) {
    return s.Taal == atNederlands && AanslagItem(s, 739) != 0 &&
           static_cast<rt::Int64>(AanslagItem(s, 723)) + AanslagItem(s, 757) != 0;
}
// Asks for both items, since the rows it controls show a subtraction: item 739 again, less 717.
// With 752 filled but 717 zero those two rows are dropped, while the row with the recalculated
// income 754, which tests 752 alone, still prints.
bool AanslagZvwVerminderd(const TAanslagStand& s) { return AanslagItem(s, 752) != 0 && AanslagItem(s, 717) != 0; }
// Controls the rows that specify the income on which the contribution was already withheld. The
// total row for item 749 itself has no such condition and goes by its row kind per language.
bool AanslagZvwIngehouden(const TAanslagStand& s) { return AanslagItem(s, 749) != 0; }

// Prints one continuous calculation: income without withholding (A), the maximum, income with
// withholding, the remaining difference (B), the lower of the two, the contribution due, and
// finally the provisional assessment and the balance. The order of the rows in the table is the
// order of that calculation, so a new row belongs where its amount is added or subtracted.
void DrukAanslagZvw(const TAanslagStand& s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    // A provisional assessment (item 745) is enough to print the section, even without income.
    // With 739 at 0 and 745 at 300 the Dutch print leaves out the rows governed by
    // AanslagZvwInkomen, while English and German still offer them because that condition holds
    // for them regardless.
    if (AanslagItem(s, 739) == 0 && AanslagItem(s, 745) == 0) return;
    // This extra suppression holds for Dutch alone: with item 684 equal to 1 and a balance 746 of
    // zero there is no Dutch section, but the English and German ones go on.
    if (s.Taal == atNederlands && AanslagItem(s, 684) == 1 && AanslagItem(s, 746) == 0) return;
    // Texts and row kinds stand in the order Dutch, English, German; a braced Bouw gives a kind
    // for each, where one kind for all languages doesn't fit. Some German strings are cut in two
    // right after a \x escape. A hex escape takes in every hex digit that follows, so the c of
    // "ckkaufsummen" or the e of "erhalb" would become part of the character code if the pieces
    // were joined. The German label of row A is spread over two rows, so these must stay together.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagAlle(Kop1),
         .Tekst = {"Inkomensafhankelijke bijdrage Zorgverzekeringswet (Zvw) 2020",
                   "Calculation Income-related Healthcare Insurance (HI) contribution",
                   "Einkommensabh\xE4ngiger Krankenversicherungsbeitrag"}},
        {.Als = AanslagZvwInkomen,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<734>,
         .Tekst = {"Ontvangen alimentatie", "Alimony",
                   "Unterhaltszahlungen und diesbez\xFCgliche R\xFC"
                   "ckkaufsummen"}},
        {.Als = AanslagZvwInkomen,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<736>,
         .Tekst = {"Buitenlandse inkomsten uit tegenwoordige arbeid", "Foreign income from current employment",
                   "Lohn au\xDF"
                   "erhalb der Niederlande"}},
        {.Als = AanslagZvwInkomen,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<46>,
         .Tekst = {"Buitenlandse inkomsten uit vroegere arbeid", "Foreign income from past employment",
                   "Rente au\xDF"
                   "erhalb der Niederlande"}},
        {.Als = AanslagZvwInkomen,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<61>,
         .Tekst = {"Bijverdienste of inkomsten als freelancer of alfahulp",
                   "Income from other activities or income as freelancer",
                   "Eink\xFCnfte aus sonstigen T\xE4tigkeiten"}},
        {.Als = AanslagZvwInkomen,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<86>,
         .Tekst = {"Periodieke uitkeringen m.u.v. alimentatie", "Regular periodic payments except alimony",
                   "Regelm\xE4\xDFige Leistungen und diesbez\xFCgliche R\xFC"
                   "ckkaufsummen"}},
        {.Als = AanslagZvwInkomen,
         .Bouw = AanslagNL(NietNul),
         .Bedrag = AanslagPost<608>,
         .Tekst = {"Vrijgesteld inkomen internationale organisatie"}},
        {.Als = AanslagZvwWinstApart,
         .Bouw = AanslagNL(Nihil),
         .Kolom = 3,
         .Bedrag = AanslagPost<11>,
         .Tekst = {"Belastbare winst uit onderneming"}},
        {.Als = AanslagZvwWinstApart,
         .Bouw = AanslagNL(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<723>,
         .Tekst = {"In de winst begrepen loon"}},
        {.Als = AanslagZvwWinstApart,
         .Bouw = AanslagNL(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<757>,
         .Tekst = {"Winst als deelvisser (geen eigenaar/mede eigenaar)"}},
        {.Als = AanslagZvwWinstApart, .Bouw = AanslagNL(MinStreep), .Kolom = 3},
        {.Als = AanslagZvwWinstApart,
         .Bouw = AanslagNL(Nihil),
         .Bedrag = AanslagPost<737>,
         .Tekst = {"Winst uit onderneming"}},
        {.Als = [](const TAanslagStand& x) { return AanslagZvwInkomen(x) && !AanslagZvwWinstApart(x); },
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<737>,
         .Tekst = {"Winst uit onderneming", "Profit from business activities ", "Gewinn aus Unternehmen"}},
        {.Als = AanslagZvwInkomen,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<78>,
         .Tekst = {"Af i.v.m. afname oudedagsreserve en lijfrentepremies (niet staken)",
                   "Annuity premiums paid to decrease old age reserve (no liquidation)",
                   "Korrektur Anwendung Vorsorgeleistungen (kein Ende)"}},
        {.Als = AanslagZvwInkomen,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<79>,
         .Tekst = {"Af i.v.m. afname oudedagsreserve en lijfrentepremies (bij staken)",
                   "Annuity premiums paid to decrease old age reserve (liquidation)",
                   "Korrektur Anwendung Vorsorgeleistungen (Ende)"}},
        // English and German name the exempt income here, between the old-age reserve and the correction.
        {.Bouw = AanslagENDE(NietNul),
         .Kolom = 4,
         .KolomDuits = 3,
         .Bedrag = AanslagPost<608>,
         .Tekst = {"", "Tax exempted income international organisation with premium duty",
                   "Eink\xFCnfte internationale organisation"}},
        {.Als = AanslagZvwInkomen,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<716>,
         .Tekst = {"Correctie bijdrage-inkomen i.v.m. buitenlands inkomen", "Correction income due to foreign income",
                   "Korrektur des Beitragseinkommens"}},
        {.Als = AanslagZvwInkomen,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<718>,
         .Tekst = {"Deel wereldinkomen voor Zvw", "Part of world income for HI contribution",
                   "Welt inkommen f\xFCr Beitragseinkommen"},
         .Na = N::PlusStreep},
        {.Bouw = AanslagDE(Regel), .Tekst = {"", "", "A_Eink\xFCnfte ohne einbehaltene einkommensabh\xE4ngiger"}},
        {.Bouw = {Nihil, Bedrag, Bedrag},
         .Bedrag = AanslagPost<739>,
         .Tekst = {"A Inkomen zonder inhouding inkomensafhankelijke bijdrage Zvw",
                   "A Income without withholding of Income-related HI contribution", " _Krankenversicherungsbeitrag"}},
        {.Als = AanslagZvwVerminderd,
         .Bouw = AanslagAlle(Bedrag),
         .Kolom = 3,
         .KolomDuits = 2,
         .Bedrag = AanslagPost<739>,
         .Tekst = {"Inkomen zonder inhouding Zvw", "Income without HI contribution", "Eink\xFCnfte ohne Beitrag"}},
        {.Als = AanslagZvwVerminderd,
         .Bouw = AanslagAlle(Bedrag),
         .Kolom = 3,
         .KolomDuits = 2,
         .Bedrag = AanslagPost<717>,
         .Tekst = {"Verminderingsinkomen", "Reduction income", "Nicht an zu geben"},
         .Na = N::MinStreep},
        {.Als = AanslagPostNietNul<752>,
         .Bouw = AanslagAlle(Bedrag),
         .Kolom = 4,
         .KolomDuits = 3,
         .Bedrag = AanslagPost<754>,
         .Tekst = {"A Inkomensevenredige herleiding Zvw-inkomen", "Income related recalculation (subtraction method)",
                   "Eink\xFCnfte wegen ausl\xE4ndische Periode/Eink\xFCnfte "}},
        {.Bouw = AanslagAlle(Streep), .Na = N::Leeg},
        {.Bouw = AanslagAlle(Bedrag),
         .Bedrag = [](const TAanslagStand&) -> rt::Int64 { return MaxBijdrageinkomenZvw(); },
         .Tekst = {"Maximaal bedrag waarover de bijdrage is verschuldigd", "Maximum income for HI contribution",
                   "Maximum Eink\xFCnfte f\xFCr Krankenversicherungsbeitrag"}},
        {.Als = AanslagPostNietNul<752>,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<748>,
         .Tekst = {"Tijdsevenredige herleiding maximum Zvw-inkomen", "Maximum basis due to deviation period",
                   "Maximum wegen ausl\xE4ndische Periode"}},
        {.Als = AanslagZvwIngehouden,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag =
             [](const TAanslagStand& x) {
                 // Dutch shows item 43 in a row of its own below, so it is added here for the
                 // other languages alone. With 41 at 30000 and 43 at 200, Dutch prints 30000 and
                 // 200, English and German 30200. The cast also makes the whole conditional, and
                 // with it the sum, 64-bit.
                 return AanslagItem(x, 41) + (x.Taal == atNederlands ? 0 : static_cast<rt::Int64>(AanslagItem(x, 43)));
             },
         .Tekst = {"Loon uit dienstbetrekking", "Wages/general old age pension for HI",
                   "Lohn usw. mit Krankenversicherungsbeitrag"}},
        {.Als = AanslagZvwIngehouden,
         .Bouw = AanslagNL(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<43>,
         .Tekst = {"Fooien e.d."}},
        {.Als = AanslagZvwIngehouden,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 {
             // Item 94 has its own Dutch row further down, so the default branch leaves it out,
             // while English and German include it here. Adding it to the default would show it
             // twice in Dutch.
             switch (x.Taal) {
                 case atEngels: return static_cast<rt::Int64>(AanslagItem(x, 92)) + AanslagItem(x, 94);
                 // German starts from item 42 where the other two use 92. With 92 at 8000, 42 at
                 // 7500 and 94 at 1000, German prints 8500, English 9000 and Dutch 8000 followed
                 // by a separate 1000.
                 case atDuits: return static_cast<rt::Int64>(AanslagItem(x, 42)) + AanslagItem(x, 94);
                 default: return AanslagItem(x, 92);
             }
         },
         .Tekst = {"Inkomsten uit vroegere dienstbetrekking", "Other income from past employment for HI",
                   "Rente mit Krankenversicherungsbeitrag"}},
        {.Als = AanslagZvwIngehouden,
         .Bouw = AanslagNL(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<94>,
         .Tekst = {"Afkoopsommen lijfrente"}},
        {.Als = AanslagZvwIngehouden,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<760>,
         .Tekst = {"Loon e.d. uit het buitenland", "Foreign wages on which HI contr. have been withheld",
                   "Ausl\xE4ndische Eink\xFCnfte mit Krankenversicherungsbeitrag"}},
        {.Als = AanslagZvwIngehouden,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<757>,
         .Tekst = {"Winst als deelvisser", "Profit as share-fisherman",
                   "Gewinn aus Unternehmen als ges\xE4mtlicher Fischer"}},
        {.Als = AanslagZvwIngehouden,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<723>,
         .Tekst = {"Winst waarop Zvw-bijdrage is ingehouden", "Profit on which HI contributions have been withheld ",
                   "Gewinn aus Unternehmen mit Krankenversicherungsbeitrag"},
         .Na = N::PlusStreep},
        {.Bouw = {Nihil, Nihil, Bedrag},
         .Bedrag = AanslagPost<749>,
         .Tekst = {"Inkomen waarover Zvw-bijdrage is ingehouden", "Income on which HI contributions have been withheld",
                   "Gesamtbetrag Eink\xFCnfte mit Krankenversicherungsbeitrag"},
         .Na = N::MinStreep},
        {.Bouw = {Nihil, Nihil, Bedrag},
         .Bedrag = AanslagPost<738>,
         .Tekst = {"B Positief verschil", "B Positive difference", "B Positives Differenz"},
         .Na = N::StreepEnLeeg},
        {.Bouw = {Nihil, Nihil, Bedrag},
         .Bedrag = AanslagPost<741>,
         .Tekst = {"Minimum van A en B", "Minimum of A and B", "Das Minimum von A und B"},
         .Na = N::Leeg},
        {.Bouw = {Nihil, Nihil, Bedrag},
         .Bedrag = AanslagPost<742>,
         .Label =
             [](const TAanslagStand& x) {
                 // The text comes from a function because the English version contains the result
                 // of ZvwPercentageTekst(). As a fixed Tekst in this static table it would be
                 // evaluated once, at the first call, and kept from then on.
                 return AanslagTaalTekst(
                     x, "Verschuldigde inkomensafhankelijke bijdrage Zvw (5,45%)",
                     "Income-related Healthcare Insurance contribution due (" + ZvwPercentageTekst() + ")",
                     "Einkommensabh\xE4ngiger Krankenversicherungsbeitrag (5,45%)");
             }},
        {.Als = [](const TAanslagStand& x) { return AanslagItem(x, 744) != AanslagItem(x, 743); },
         .Bouw = AanslagAlle(Leeg)},
        {.Als = [](const TAanslagStand& x) { return AanslagItem(x, 744) != AanslagItem(x, 743); },
         .Bouw = {Nihil, Nihil, Bedrag},
         .Bedrag = AanslagPost<744>,
         .Tekst = {"Verschuldigd na toepassing aanslaggrens", "Due because of non-obligatory assessment", "Beitrag"}},
        {.Als = AanslagPostNietNul<745>,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<745>,
         .Tekst = {"Voorlopige aanslag zorgverzekering 2020", "Contributions paid on provisional assessment 2020",
                   "Vorl\xE4ufiger Beitragbescheid 2020"},
         .Na = N::MinStreep},
        {.Als = AanslagPostNietNul<745>,
         .Bouw = {Nihil, Bedrag, Bedrag},
         .Bedrag = AanslagPost<746>,
         .Tekst = {"Aanslag zorgverzekering 2020", "Assessment HI 2020", "Saldo 2020"}},
        {.Bouw = AanslagAlle(Streep)},
        {.Bouw = AanslagAlle(TerugTeOntvangen), .Bedrag = AanslagPost<746>},
    };
    DrukAanslagRegels(Regels, s);
    // Reached only when the section was printed; both early returns above skip it, so a suppressed
    // section does not close a block it never opened.
    EindeBlok();
}

// ---- total of the assessments

void DrukAanslagTotaal(const TAanslagStand& s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    // A total makes sense only if there are at least two amounts to add. The two zeros fill the
    // unused places of the counting function and never count. With 660 at 1200 and 746 at 300 the
    // section prints; with 660 alone it returns.
    if (AantalWaardenNietNul(AanslagItem(s, 660), AanslagItem(s, 773), AanslagItem(s, 746), 0, 0) < 2) return;
    // The balance is item 659 as calculated elsewhere, not a sum of the rows above it. If a
    // component is added here, the calculation of 659 and the count in the test above have to take
    // it in too, or the printed column no longer adds up. Item 773 goes through AanslagMinPost
    // because it reduces the amount due.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagAlle(Kop1), .Tekst = {"Totaal aanslagen", "Total assessment", "Summe Steuer und Beitr\xE4ge"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<660>,
         .Tekst = {"Verschuldigde belasting en premie volksverzekeringen",
                   "Personal income tax and national social security premiums due",
                   "Gesamtbetrag Steuer und Sozialversicherungsbeitr\xE4ge"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<773>,
         .Tekst = {"Terug te ontvangen wegens verzilveringsregeling", "Compensation for non deductible medical costs",
                   "Entsch\xE4"
                   "digung f\xFCr nicht abzugbare Krankheitskosten"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<746>,
         .Tekst = {"Verschuldigde bijdrage Zorgverzekeringswet (Zvw)",
                   "Income-related Healthcare Insurance contribution",
                   "Einkommensabh\xE4ngiger Krankenversicherungsbeitrag"},
         .Na = N::PlusStreep},
        {.Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<659>,
         .Tekst = {"Saldo", "Balance", "Saldo"},
         .Na = N::Streep},
        {.Bouw = AanslagAlle(TerugTeOntvangen), .Bedrag = AanslagPost<659>},
    };
    DrukAanslagRegels(Regels, s);
    EindeBlok();
}

// ---- excess Zvw withholding (read from variant 0)

bool AanslagTeVeelOnderMaximum(const TAanslagStand& s) { return AanslagItem(s, 720) < AanslagItem(s, 725); }

// Compares the contribution withheld with the highest that could be withheld and shows the excess.
// The first part has two layouts, chosen by comparing items 720 and 725; from the excess in item
// 728 on, both run the same way.
void DrukAanslagTeVeelZvw(const TAanslagStand& s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    const rt::AnsiString& code = PersoonsCode(s.p, 12044);
    // Code "a" prints the section regardless of the amounts, "j" only if the excess in item 728 is
    // not zero. With any other code nothing is printed.
    if (!(code == "a" || (code == "j" && AanslagItem(s, 728) != 0))) return;
    // The heading has its own table because the line with the column titles, which is not a table
    // row, has to come directly below it.
    static const TAanslagDrukregel Kop[] = {
        {.Bouw = AanslagAlle(Kop1),
         .Tekst = {"Te veel afgedragen inkomensafhankelijke bijdrage Zorgverzekeringswet",
                   "Contributions HI exceeding maximum",
                   "Zuviel abgebuchter einkommensabh\xE4ngiger Krankenversicherungsbeitrag"}},
    };
    // If 720 is below 725, the row for 720 shows income and contribution side by side; otherwise
    // the contribution 727 stands alone. The two conditions are each other's opposite, so 727
    // prints once. With 725 at 55000, a 720 of 40000 gives the pair and a 720 of 55000 the single
    // amount. The rows for the maximum and item 724 also need 724 above zero, and must precede
    // 720, to which that subtraction leads. Without an advance in item 729, the excess 728 is the
    // last amount.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagAlle(TweeBedragen),
         .Kolom = 3,
         .Bedrag = AanslagPost<725>,
         .Bedrag2 = AanslagPost<722>,
         .Tekst = {"Inkomen met 5,45% bijdrage", "Income with 5,45% contribution", "Einkommen mit 5,45% Beitrag"}},
        {.Als = [](const TAanslagStand& x) { return AanslagTeVeelOnderMaximum(x) && AanslagItem(x, 724) > 0; },
         .Bouw = AanslagAlle(Bedrag),
         .Kolom = 2,
         .Bedrag = [](const TAanslagStand&) -> rt::Int64 { return MaxBijdrageinkomenZvw(); },
         .Tekst = {"Maximaal Zvw-inkomen", "Maximal HI income", "Maximal Einkommen"}},
        {.Als = [](const TAanslagStand& x) { return AanslagTeVeelOnderMaximum(x) && AanslagItem(x, 724) > 0; },
         .Bouw = AanslagAlle(Bedrag),
         .Kolom = 2,
         .Bedrag = AanslagPost<724>,
         .Tekst = {"Inkomen met 6,70% bijdrage", "Income with 6,70% contribution", "Einkommen mit 6,70% Beitrag"},
         .Na = N::MinStreep},
        {.Als = AanslagTeVeelOnderMaximum,
         .Bouw = AanslagAlle(TweeBedragen),
         .Kolom = 3,
         .Bedrag = AanslagPost<720>,
         .Bedrag2 = AanslagPost<727>,
         .Tekst = {"Inkomen waarover Zvw kan worden ingehouden", "Income for HI contribution",
                   "Einkommen f\xFCr Beitrag"},
         .Na = N::MinStreep,
         .NaKolom = 4},
        {.Als = [](const TAanslagStand& x) { return !AanslagTeVeelOnderMaximum(x); },
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<727>,
         .Tekst = {"Hierover maximaal in te houden", "Maximal contribution", "Maximal zu enthalten"},
         .Na = N::MinStreep},
        {.Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<728>,
         .Tekst = {"Te hoge inhouding Zvw", "Excedent", "Zuviel Beitrag"}},
        {.Als = AanslagPostNietNul<729>,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<729>,
         .Tekst = {"Voorschot inkomensafhankelijke bijdrage zorgverzekeringswet", "Received on provisional refund",
                   "Schon empfangene einkommensabh\xE4ngiger Krankenversicherungsbeitrag"},
         .Na = N::MinStreep},
        {.Als = AanslagPostNietNul<729>,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<731>,
         .Tekst = {"Nog te ontvangen of te betalen (-/-) bedrag", "To be refunded or to be paid (-/-)",
                   "Zu empfangen oder zu zahlen (-/-)"}},
        {.Bouw = AanslagAlle(Streep)},
    };
    DrukAanslagRegels(Kop, s);
    // These titles belong to the rows with two amounts in the next table. They start from the same
    // column 3 as those rows, so a change of column has to be made in both places.
    SchrijfLabelMet2Teksten("", AanslagTaalTekst(s, "Inkomsten", "Income", "Eink\xFCnfte"), AanslagKolom(3),
                            AanslagTaalTekst(s, "Bijdrage", "Contrib.", "Beitrag"));
    DrukAanslagRegels(Regels, s);
    EindeBlok();
}

}  // namespace

// Guards the Dutch-only pension section: it tests person and income, then prints with the variant
// stored for that person instead of one chosen by the caller.
void DrukOvergangsregelingDuitsland(int p) {
    // This comes first because p is used below as an array index and as the person of the items.
    p = Pers(p);
    if (!IsCofMBiljet[static_cast<size_t>(p)]) return;
    // The limit itself qualifies: 9000 plus 6000 makes 15000 and prints, 14999 does not. The sum
    // is taken in 64 bits.
    if (static_cast<rt::Int64>(PersoonsItem(p, 6012)) + PersoonsItem(p, 6013) < 15000) return;
    DrukAanslagOvergangsregeling({Persoonsvariant[static_cast<size_t>(p)], p, atNederlands});
}

// The Zvw sections read variant 0 whatever the person's variant.
void DrukZvwBijdrage(int, int p) { DrukAanslagZvw({0, Pers(p), atNederlands}); }
// The variant argument is left unnamed because it is ignored; callers can pass whatever variant
// they are printing and still get the figures of variant 0.
void DrukZvwBijdrageEngels(int, int p) { DrukAanslagZvw({0, Pers(p), atEngels}); }
void DrukZvwBijdrageDuits(int, int p) { DrukAanslagZvw({0, Pers(p), atDuits}); }
// Unlike the contribution sections, the totals do follow the caller's variant v.
void DrukTotaalAanslagen(int v, int p) { DrukAanslagTotaal({v, Pers(p), atNederlands}); }
void DrukTotaalAanslagenEngels(int v, int p) { DrukAanslagTotaal({v, Pers(p), atEngels}); }
void DrukTotaalAanslagenDuits(int v, int p) { DrukAanslagTotaal({v, Pers(p), atDuits}); }
void DrukTeVeelZvw(int, int p) { DrukAanslagTeVeelZvw({0, Pers(p), atNederlands}); }
void DrukTeVeelZvwEngels(int, int p) { DrukAanslagTeVeelZvw({0, Pers(p), atEngels}); }
void DrukTeVeelZvwDuits(int, int p) { DrukAanslagTeVeelZvw({0, Pers(p), atDuits}); }

// Prints four fixed report sections for a person, in the order of the list, if that person's code
// 12095 is "j". The code is looked up through Pers(p), whereas the block and the person's letter
// receive p as it was passed in.
void DrukRapportRubrieken(int p) {
    if (PersoonsCode(Pers(p), 12095) != "j") return;
    for (std::string_view code : {"5000.10", "5001.00", "5020.00", "5025.00"})
        DrukRubriekBlok(p, PersoonLetter(p), code);
}

namespace {

// ---- health-care allowance

// The figures are those of the variant and entity the test chose (s.v, s.p); s.q is the person printed.
bool AanslagToeslagGezamenlijk() { return AlgemeneCode(11005) == "j"; }
// The table below uses this for persons 0 and 1 together and so separates four cases: neither
// died, which gives no extra row, only 0, only 1, or both. At most one of the three extra rows
// therefore prints.
bool AanslagToeslagOverlijden(int p) { return PersoonsCode(p, 12105) == "j"; }

// Prints the care allowance received against the one calculated. ZorgtoeslagVanToepassing decides
// whether it applies and which variant and entity supply the figures; Code then decides whether it
// is wanted. The income rows are Dutch only, the comparison and its outcome appear in all three
// languages.
void DrukAanslagZorgtoeslag(int Persoon, std::string_view Code, TAanslagTaal Taal) {
    using enum TAanslagBouw;
    // Only the first character of Code counts. An empty Code is allowed: substr at position 0 then
    // yields an empty view, which matches neither letter, so nothing prints.
    const std::string_view keuze = Code.substr(0, 1);
    int v = 0, e = 0;
    // The call fills v and e, so it must come before the lookup of item 706 in the next test; the
    // zeros are mere starting values.
    if (!ZorgtoeslagVanToepassing(Persoon, v, e)) return;
    // Choice "a" prints even without a difference, "j" only if item 706 is not zero, and any other
    // choice prints nothing.
    if (keuze != "a" && (T(v, e, 706) == 0 || keuze != "j")) return;
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagAlle(Kop1),
         .Tekst = {"Ontvangen en berekende zorgtoeslag", "Received and calculated care allowance",
                   "Empfangene und berechnete Krankenversicherungszuschlag"}},
        {.Bouw = AanslagNL(Bedrag),
         .Kolom = 2,
         .Bedrag =
             [](const TAanslagStand&) {
                 // The income is read from persons 0 and 1 directly, not from the person being
                 // printed, so both printouts show the same amount. With 30000 and 20000 a joint
                 // case gives 50000, otherwise the row shows the 30000 of person 0.
                 return PersoonsItem(0, 6615) +
                        (AanslagToeslagGezamenlijk() ? static_cast<rt::Int64>(PersoonsItem(1, 6615)) : 0);
             },
         .Label = [](const TAanslagStand&) -> rt::AnsiString {
             // Uses the same test as the amount above, so that the word "gezamenlijk" appears
             // exactly when the second income is included. The text starts as an AnsiString
             // because two plain string literals can't be joined with +.
             return rt::AnsiString("Op basis van ") + (AanslagToeslagGezamenlijk() ? "gezamenlijk " : "") +
                    "toetsingsinkomen";
         }},
        {.Als = [](const TAanslagStand&) { return AanslagToeslagOverlijden(0) && !AanslagToeslagOverlijden(1); },
         .Bouw = AanslagNL(Bedrag),
         .Kolom = 3,
         .Bedrag = [](const TAanslagStand&) -> rt::Int64 { return PersoonsItem(1, 6615); },
         .Tekst = {"en/of (ivm overlijden) op basis van inkomen partner"}},
        {.Als = [](const TAanslagStand&) { return AanslagToeslagOverlijden(1) && !AanslagToeslagOverlijden(0); },
         .Bouw = AanslagNL(Bedrag),
         .Kolom = 3,
         .Bedrag = [](const TAanslagStand&) -> rt::Int64 { return PersoonsItem(0, 6615); },
         .Tekst = {"en/of (ivm overlijden) op basis van inkomen aangever"}},
        // Both died: the income of the one with the lower item 6619.
        {.Als = [](const TAanslagStand&) { return AanslagToeslagOverlijden(0) && AanslagToeslagOverlijden(1); },
         .Bouw = AanslagNL(Bedrag),
         .Kolom = 3,
         .Bedrag = [](const TAanslagStand&) -> rt::Int64 {
             // With 6619 at 100 for person 0 and 200 for person 1, the income of person 0 is
             // taken. If both values are equal the comparison fails and person 1 is used.
             return PersoonsItem(1, 6619) > PersoonsItem(0, 6619) ? PersoonsItem(0, 6615) : PersoonsItem(1, 6615);
         },
         .Label = [](const TAanslagStand&) -> rt::AnsiString {
             // Repeats the comparison of the amount; both must change together, or the label would
             // name the wrong person, also when the values are equal.
             return PersoonsItem(1, 6619) > PersoonsItem(0, 6619)
                        ? "en/of (ivm overlijden) op basis van inkomen aangever"
                        : "en/of (ivm overlijden) op basis van inkomen partner";
         }},
        {.Bouw = AanslagAlle(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<704>,
         .Tekst = {"Berekende zorgtoeslag", "Calculated care allowance", "Berechnete Krankenversicherungszuschlag"}},
        {.Als = AanslagPostNietNul<705>,
         .Bouw = AanslagAlle(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<705>,
         .Tekst = {"Ontvangen zorgtoeslag", "Care allowance received", "Empfangene Krankenversicherungszuschlag"},
         .Na = TAanslagNa::MinStreep},
        {.Als = AanslagPostNietNul<705>,
         .Bouw = AanslagAlle(Nihil),
         .Kolom = 3,
         .Bedrag = AanslagPost<706>,
         .Tekst = {"Verschil", "Balance", "Saldo"}},
        {.Bouw = AanslagAlle(Streep), .Kolom = 3},
        // To be paid back: English says so ("To be refunded" would be the opposite).
        {.Als = [](const TAanslagStand& x) { return AanslagItem(x, 706) < 0; },
         .Bouw = AanslagAlle(Bedrag),
         .Kolom = 2,
         .Bedrag = AanslagMinPost<706>,
         .Tekst = {"Terug te betalen", "To be repaid", "Zu zahlen"}},
        {.Als =
             [](const TAanslagStand& x) {
                 // For a difference of zero or more there are two possible texts. It counts as
                 // still to be received if code 11004 is "j" or an allowance was already received:
                 // a 706 of 400 with a 705 of 900 lands here. A negative 706 is handled by the row
                 // above, with its sign reversed.
                 return AanslagItem(x, 706) >= 0 && (AlgemeneCode(11004) == "j" || AanslagItem(x, 705) > 0);
             },
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 2,
         .Bedrag = AanslagPost<706>,
         .Tekst = {"Nog te ontvangen", "To be received",
                   "Zur\xFC"
                   "ck zu erhalten"}},
        {.Als =
             [](const TAanslagStand& x) {
                 // The exact complement of the previous condition, so one amount is never
                 // announced under both texts. A 706 of 400 with a 705 of 0 and no "j" in code
                 // 11004 is shown as not received.
                 return AanslagItem(x, 706) >= 0 && !(AlgemeneCode(11004) == "j" || AanslagItem(x, 705) > 0);
             },
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 2,
         .Bedrag = AanslagPost<706>,
         .Tekst = {"Niet ontvangen", "Not received", "Nicht erhalten"}},
    };
    // The entity found by the test takes the place of the person whose items are read; the person
    // for whom the print is made goes last. Swapping them would fetch the amounts from the wrong
    // entity.
    DrukAanslagRegels(Regels, {v, e, Taal, Persoon});
    EindeBlok();
}

}  // namespace

// The three language versions share one test and one table, so a change in the conditions applies
// to all of them at once.
void DrukZorgtoeslag(int p, std::string_view Code) { DrukAanslagZorgtoeslag(p, Code, atNederlands); }
void DrukZorgtoeslagEngels(int p, std::string_view Code) { DrukAanslagZorgtoeslag(p, Code, atEngels); }
void DrukZorgtoeslagDuits(int p, std::string_view Code) { DrukAanslagZorgtoeslag(p, Code, atDuits); }

// Prints the child budget calculated and, if any was received, the comparison between the two. It
// exists in Dutch only and writes its few lines directly, without a row table.
void DrukKindgebondenBudget(int p, std::string_view Code) {
    // Person and code matter for this test alone; everything after it reads person 0.
    if (!KindgebondenBudgetVanToepassing(p, Code)) return;
    // The filer's figures, also in the partner's printout.
    const int k3 = AanslagKolom(3);
    SchrijfKop1("Ontvangen en berekend kindgebonden budget");
    SchrijfLabelBedrag("Berekend kindgebonden budget", k3, PersoonsItem(0, 6472));
    // Without a received amount there is nothing to compare, so the subtraction is left out and
    // just the calculated budget and the closing rule remain.
    if (PersoonsItem(0, 6699) != 0) {
        SchrijfLabelBedrag("Ontvangen kindgebonden budget", k3, PersoonsItem(0, 6699));
        SchrijfMinStreep(k3);
        // The difference is item 6473 as calculated elsewhere, not 6472 minus 6699 worked out
        // here.
        SchrijfLabelBedragNihil("Verschil", k3, PersoonsItem(0, 6473));
    }
    SchrijfStreep(k3);
    EindeBlok();
}
