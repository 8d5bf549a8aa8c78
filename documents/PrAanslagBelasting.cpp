/*
 * Prints the tax and premium section for one person in Dutch, English or German, from the tax per
 * box down to the amount due or refundable. Two line tables carry the content: the first ends at
 * the combined levy, the second runs from the levy rebates to the final balance. The public
 * functions pack variant, person and language in a stand and send it through both tables in that
 * order. Dutch also checks whether the second table fits on the page. Dutch and English then
 * continue with the follow-up sections. Amounts are read from the value table, not computed.
 */
#include "documents/PrAanslag.h"

#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "print/AfdrukEngine.h"
#include "print/Regelbouwers.h"
#include "returndata/FiscDat.h"

namespace {

// ---- income and tax

// The box-3 marker is Dutch only.
rt::AnsiString AanslagBox3Label(const TAanslagStand& s) {
    // The Dutch text ends in a space so that the marker stands apart from it: with a shadow
    // computation the label ends in "(30%) *". The other languages get an empty string, since the
    // section the star refers to is printed for Dutch alone.
    return AanslagTaalTekst(s, "Inkomen en belasting box 3 (30%) ", "Income and personal income tax due box 3 (30%)",
                            "Einkommen und Steuer Box 3") +
           (s.Taal == atNederlands ? Box3Markering(s.v, s.p) : rt::AnsiString());
}

// Puts the income half into the running block and leaves that block open. Dutch closes it at once
// to give the rebates a block of their own, while English and German let the rebates follow in the
// same one. An EindeBlok added here would split their section in two.
void DrukAanslagBelastingInkomen(const TAanslagStand& s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    // The table is built at the first call and reused for other persons, variants and languages.
    // Its cells may therefore hold nothing taken from s: tests, amounts and labels are plain
    // function pointers that get the stand at print time, and a capturing lambda would not convert
    // to them. Initialisers must keep the field order of TAanslagDrukregel. Credits such as item
    // 606 go through AanslagMinPost, so 500 in the value table becomes -500 between the tax
    // amounts.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagAlle(Kop1),
         .Tekst = {"Belasting en premie volksverzekeringen 2020",
                   "Personal income tax and national social security premiums due 2020",
                   "Steuer und Sozialversicherungsbeitr\xE4ge 2020"}},
        {.Bouw = {TweeNihil, TweeNihil, TweeBedragen},
         .Kolom = 3,
         .Bedrag = AanslagPost<641>,
         .Bedrag2 = AanslagPost<645>,
         .Label =
             [](const TAanslagStand& x) {
                 // The rate is joined in at print time, which is why this row uses Label and not
                 // the fixed Tekst. The percent sign is added here, so the rate function has to
                 // supply bare figures; the two higher brackets work the same way.
                 return AanslagTaalTekst(x, "Inkomen 1e schijf en belasting (",
                                         "Income first bracket and income tax due (",
                                         "Einkommen und Steuer erster Klasse (") +
                        TariefEersteSchijfTekst() + "%)";
             }},
        {.Bouw = AanslagAlle(TweeNietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<642>,
         .Bedrag2 = AanslagPost<646>,
         .Label =
             [](const TAanslagStand& x) {
                 return AanslagTaalTekst(x, "Inkomen 2e schijf en belasting (",
                                         "Income second bracket and income tax due (",
                                         "Einkommen und Steuer zweiter Klasse  (") +
                        TariefTweedeSchijfTekst() + "%)";
             }},
        {.Bouw = AanslagAlle(TweeNietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<643>,
         .Bedrag2 = AanslagPost<647>,
         .Label =
             [](const TAanslagStand& x) {
                 return AanslagTaalTekst(x, "Inkomen 3e schijf en belasting (",
                                         "Income third bracket and income tax due (",
                                         "Einkommen und Steuer dritter Klasse  (") +
                        ToptariefTekst() + "%)";
             }},
        {.Bouw = AanslagNL(TweeNietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<622>,
         .Bedrag2 = AanslagPost<629>,
         .Label =
             [](const TAanslagStand&) {
                 // No percent sign is added here, unlike in the bracket labels, so the sign has to
                 // come from the percentage text itself. English and German show item 629 through
                 // a separate row further down, without item 622 beside it.
                 return "Tariefsaanpassing grondslagvermindering (" + AftrekbeperkingPercentageTekst() + ")";
             }},
        {.Bouw = AanslagAlle(TweeNietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<595>,
         .Bedrag2 = AanslagPost<596>,
         .Tekst = {"Bijzonder tarief afrekenverplichting saldolijfrente (45%)", "Special rate pay out lump sum annuity",
                   "Special Steuer Klasse Annuit\xE4ten"}},
        {.Bouw = AanslagENDE(NietNul),
         .Bedrag = AanslagPost<629>,
         .Tekst = {"", "Rate adjustment applied deductions", "Steuereinstellung Abzugsposten Wohneigentum usw."}},
        {.Als =
             [](const TAanslagStand& x) {
                 // This test and the one in the next row divide item 603 over two layouts. Dutch
                 // with the flag set shows premium income 687 beside the premium, and Dutch
                 // without it shows the premium alone. English and German have no builder in this
                 // row and pass the next test whatever the flag says. Changing one test without
                 // the other would print the premium twice or drop it.
                 return PremieOverHeelInkomen[static_cast<size_t>(x.v)][static_cast<size_t>(x.p)];
             },
         .Bouw = AanslagNL(TweeNihil),
         .Kolom = 3,
         .Bedrag = AanslagPost<687>,
         .Bedrag2 = AanslagPost<603>,
         .Label =
             [](const TAanslagStand& x) {
                 return "Premie volksverzekeringen (" +
                        AanslagGetalTekst(4, 2, Premiepercentages[static_cast<size_t>(x.p)].Som) + "%)";
             }},
        {.Als =
             [](const TAanslagStand& x) {
                 return x.Taal != atNederlands ||
                        !PremieOverHeelInkomen[static_cast<size_t>(x.v)][static_cast<size_t>(x.p)];
             },
         .Bouw = AanslagAlle(Nihil),
         .Bedrag = AanslagPost<603>,
         .Tekst = {"Premie volksverzekeringen", "National social security premiums", "Sozialversicherungsbeitr\xE4ge"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<606>,
         .Label =
             [](const TAanslagStand& x) {
                 return AanslagTaalTekst(
                     x, "Belastingkorting (" + Box2TariefTekst() + ") ivm aflopend verlies aanmerkelijk belang",
                     "Due to loss from ending substantial interest",
                     "Steuererm\xE4\xDFigung ablaufender wesentliche Beteiligung");
             }},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<546>,
         .Tekst = {"Aftrek wegens elders belast inkomen", "Double tax relief",
                   "Steuererm\xE4\xDFigung um Doppelbesteuerung zu vermeiden"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<558>,
         .Tekst = {"Aftrek buitenlandse bronbelasting", "Deduction foreign withholding tax",
                   "Steuererm\xE4\xDFigung wegen ausl\xE4ndische Einhaltung"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<550>,
         .Tekst = {"Aftrek gestalde buitenlandse bronbelasting", "Deduction foreign withholding tax previous year",
                   "Steuererm\xE4\xDFigung wegen ausl\xE4ndische Einhaltung vorigen Jahres"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<509>,
         .Tekst = {"Correctie i.v.m. ander tarief", "Correction because of application other rate",
                   "Correction wegen niedriger Steuersatz"},
         .Na = N::PlusStreep},
        {.Bouw = {Nihil, Nihil, Bedrag},
         .Bedrag = AanslagPost<607>,
         .Tekst = {"Totaal belasting en premie box 1", "Total personal income tax/national social security premiums",
                   "Steuer und Sozialversicherungsbeitr\xE4ge \xFC"
                   "ber box 1 Einkommen"}},
        {.Bouw = AanslagAlle(TweeNietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<519>,
         .Bedrag2 = AanslagPost<521>,
         .Tekst = {"Inkomen naar afwijkend tarief box 2", "Income box 2 with special rate",
                   "Einkommen box 2 mit niedriger Steuersatz"}},
        {.Bouw = AanslagAlle(TweeNietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<611>,
         .Bedrag2 = AanslagPost<612>,
         .Label =
             [](const TAanslagStand& x) {
                 return AanslagTaalTekst(x, "Inkomen en belasting box 2 (" + Box2TariefTekst() + ")",
                                         "Income and personal income tax due box 2", "Einkommen und Steuer Box 2");
             }},
        // Item 559 is the box-2 credit of foreign withholding tax; the three labels stand as they were given.
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<559>,
         .Tekst = {"Aftrek wegens elders belast inkomen", "Double tax relief box 2",
                   "Steuererm\xE4\xDFigung wegen ausl\xE4ndische Einhaltung"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<551>,
         .Tekst = {"Aftrek gestalde buitenlandse bronbelasting", "Deduction foreign withholding tax previous year",
                   "Steuererm\xE4\xDFigung wegen ausl\xE4ndische Einhaltung vorigen Jahres"}},
        {.Bouw = AanslagAlle(TweeNietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<443>,
         .Bedrag2 = AanslagPost<621>,
         .Label = AanslagBox3Label},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<548>,
         .Tekst = {"Aftrek wegens elders belaste onroerende zaken", "Double tax relief foreign real estate",
                   "Steuererm\xE4\xDFigung um Doppelbesteuerung zu vermeiden"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<560>,
         .Tekst = {"Aftrek buitenlandse bronbelasting", "Deduction foreign withholding tax",
                   "Steuererm\xE4\xDFigung wegen ausl\xE4ndische Einhaltung"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<552>,
         .Tekst = {"Aftrek gestalde buitenlandse bronbelasting", "Deduction foreign withholding tax previous year",
                   "Steuererm\xE4\xDFigung wegen ausl\xE4ndische Einhaltung vorigen Jahres"}},
        {.Als =
             [](const TAanslagStand& x) {
                 // The rule and the combined levy below it share this condition and must change
                 // together. With items 612 and 621 both 0 the section ends without them; with 0
                 // and 450 both rows are printed. One operand is widened first so that two large
                 // 32-bit items cannot overflow in the sum.
                 return AanslagItem(x, 612) + static_cast<rt::Int64>(AanslagItem(x, 621)) != 0;
             },
         .Bouw = AanslagAlle(PlusStreep)},
        {.Als =
             [](const TAanslagStand& x) {
                 return AanslagItem(x, 612) + static_cast<rt::Int64>(AanslagItem(x, 621)) != 0;
             },
         .Bouw = AanslagAlle(Nihil),
         .Bedrag = AanslagPost<625>,
         .Tekst = {"Gecombineerde inkomensheffing", "Personal income tax and national social security premiums due",
                   "Steuer und Sozialversicherungsbeitr\xE4ge"}},
    };
    DrukAanslagRegels(Regels, s);
}

// ---- levy rebates and balance

// " (arbeidsinkomen \x80 100.000)" when the work income differs from the taxable box-1 income.
rt::AnsiString AanslagWerkinkomenTekst(const TAanslagStand& s) {
    // Adds nothing when both incomes are equal. With item 430 at 60000 and 637 at 120000 the Dutch
    // label ends in "120.000)". TrimLinks removes the padding of the ten-character field, so the
    // figure follows the euro sign directly.
    if (AanslagItem(s, 430) == AanslagItem(s, 637)) return {};
    return AanslagTaalTekst(s, " (arbeidsinkomen \x80 ", " (laborincome \x80 ", " (Arbeitseinkommen \x80 ") +
           TrimLinks(IntMetPunten(AanslagItem(s, 637), 10)) + ")";
}

rt::AnsiString AanslagArbeidskortingLabel(const TAanslagStand& s) {
    return AanslagTaalTekst(s, "Arbeidskorting", "Labor levy rebate", "Arbeitserm\xE4\xDFigung") +
           AanslagWerkinkomenTekst(s);
}

// Fills the running block and leaves it open, because DrukBelastingEnPremie must be able to
// measure the lines and discard them. The rows follow one calculation through its balances: 505
// after the rebates, 626 after the partner increase, 587 after the withholdings, 656 after the
// provisional refund, 657 after the assessment rules and 660 at the end. A new row belongs before
// the balance that includes it.
void DrukAanslagKortingenEnSaldo(const TAanslagStand& s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    // The withholding rows depend on the total, item 580, and not on their own parts. With 580 at
    // 0 the group disappears, even a part that is not 0 but is cancelled out by another. With 580
    // at 3000 the total and balance 587 are printed, and the parts still go through their own
    // NietNul builder.
    constexpr TAanslagToets voorheffingen = AanslagPostNietNul<580>;
    constexpr TAanslagToets naTeruggaaf = AanslagPostNietNul<653>;
    // The interest, the provisional assessment and the closing balance appear when 660 differs
    // from 657. With 657 at 1200 and 660 at 200 they are printed; with 1200 in both they are left
    // out, and the refund row at the foot still reads 660.
    constexpr TAanslagToets naVoorlopig = [](const TAanslagStand& x) {
        return AanslagItem(x, 660) != AanslagItem(x, 657);
    };
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagAlle(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<481>,
         .Tekst = {"Algemene heffingskorting", "General levy rebate", "Allgemeine Abgabenerm\xE4\xDFigung"}},
        {.Bouw = AanslagAlle(NietNul), .Kolom = 3, .Bedrag = AanslagPost<482>, .Label = AanslagArbeidskortingLabel},
        // A zero labour rebate is shown for a taxable income below 98000 with a work income above it.
        {.Als =
             [](const TAanslagStand& x) {
                 // Both bounds are strict, so exactly 98000 on either side does not qualify. With
                 // item 430 at 60000, 637 at 120000 and 482 at 0, the row shows the zero rebate
                 // with the work income in its label. The test on 482 keeps it from doubling the
                 // row above.
                 return AanslagItem(x, 482) == 0 && AanslagItem(x, 430) < 98000 && AanslagItem(x, 637) > 98000;
             },
         .Bouw = AanslagAlle(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<482>,
         .Label = AanslagArbeidskortingLabel},
        {.Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<484>,
         .Tekst = {"Inkomensafhankelijke combinatiekorting", "Income-related combined levy rebate",
                   "Kombinationserm\xE4\xDFigung"}},
        {.Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<488>,
         .Tekst = {"Ouderenkorting", "Old age levy rebate", "Seniorenerm\xE4\xDFigung"}},
        {.Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<489>,
         .Tekst = {"Alleenstaande ouderenkorting", "Single old age levy rebate",
                   "Erm\xE4\xDFigung f\xFCr alleinstehende Senioren"}},
        {.Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<491>,
         .Tekst = {"Levensloopverlofkorting", "Life-course savings scheme levy rebate",
                   "Lebenslaufurlaubserm\xE4\xDFigung"}},
        {.Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<490>,
         .Tekst = {"Jonggehandicaptenkorting", "Young disabled levy rebate",
                   "Erm\xE4\xDFigung f\xFCr junge Behinderte"}},
        {.Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<493>,
         .Tekst = {"Korting groene beleggingen", "Levy rebate for green investments",
                   "Erm\xE4\xDFigung Investitionen gr\xFCne Kapitalanlagen"}},
        {.Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagMinPost<502>,
         .Tekst = {"I.v.m. te weinig verschuldigde belasting", "Limitation to tax due",
                   "Limitation auf gesamter Steuer"},
         .Na = N::PlusStreep},
        {.Bouw = AanslagAlle(Nihil),
         .Bedrag = AanslagPost<503>,
         .Tekst = {"Totaal heffingskortingen", "Total amount of levy rebates", "Abgabenerm\xE4\xDFigungen"},
         .Na = N::MinStreep},
        {.Bouw = AanslagENDE(Regel),
         .Tekst = {"", "Personal income tax and national social security premiums due",
                   "Steuer und Sozialversicherungsbeitr\xE4ge"}},
        {.Bouw = AanslagAlle(Nihil),
         .Bedrag = AanslagPost<505>,
         .Tekst = {"Verschuldigde inkomstenbelasting en premie volksverzekeringen", "after levy rebates",
                   "nach Abgabenerm\xE4\xDFigungen"}},
        {.Als = [](const TAanslagStand& x) { return AanslagItem(x, 505) != AanslagItem(x, 626); },
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<507>,
         .Tekst = {"Verhoging heffingskorting bij minstverdienende partner",
                   "Increase of general levy rebate because of income partner",
                   "Abgabenerm\xE4\xDFigungen durch Einkommen steuerlicher Partner"},
         .Na = N::MinStreep},
        {.Als = [](const TAanslagStand& x) { return AanslagItem(x, 505) != AanslagItem(x, 626); },
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<626>,
         .Tekst = {"Saldo", "Balance", "Saldo"}},
        {.Als = voorheffingen,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<779>,
         .Tekst = {"Algemene compensatieregeling Belgie", "Deduction general compensation regulation with Belgium",
                   "Korrektur Regulirung mit Belgien"}},
        {.Als = voorheffingen,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<784>,
         .Tekst = {"Bijzondere compensatieregeling Belgie", "Special compensation regulation with Belgium",
                   "Specielle Compensation Regulirung mit Belgien"}},
        {.Als = voorheffingen,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<841>,
         .Tekst = {"Algemene compensatieregeling Duitsland", "Deduction general compensation regulation with Germany",
                   "Korrektur Regulirung mit Deutchland"}},
        {.Als = voorheffingen,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<325>,
         .Tekst = {"Correctie overgangsregeling Duitsland", "Correction treaty change Germany",
                   "Korrektur vertrags\xE4nderung Deutchland"}},
        {.Als = voorheffingen,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<581>,
         .Tekst = {"Ingehouden loonheffing", "Payroll tax and national security premiums withheld",
                   "Einbehaltene Lohnabgaben"}},
        {.Als = voorheffingen,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<584>,
         .Tekst = {"Ingehouden dividendbelasting", "Dividend withholding tax", "Zu verrechnende Dividendensteuer"},
         .Na = N::PlusStreep},
        {.Als = voorheffingen,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<580>,
         .Tekst = {"Totaal voorheffingen", "Total of tax and national security premiums withheld",
                   "Gesamtbetrag einbehaltene Steuer und Sozialversicherungsbeitr\xE4ge"},
         .Na = N::MinStreep},
        {.Als = voorheffingen,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<587>,
         .Tekst = {"Verschuldigd na verrekening van voorheffingen", "Balance", "Saldo"}},
        {.Als = naTeruggaaf,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<653>,
         .Tekst = {"Voorlopige teruggaaf", "Provisional refund",
                   "Vorl\xE4ufiger Steuerzur\xFC"
                   "ckgabe"},
         .Na = N::PlusStreep},
        {.Als = naTeruggaaf,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<656>,
         .Tekst = {"Verschuldigd na bijtelling voorlopige teruggaaf", "Balance", "Saldo"}},
        {.Als = [](const TAanslagStand& x) { return AanslagItem(x, 657) != AanslagItem(x, 656); },
         .Bouw = AanslagAlle(Streep),
         .Na = N::Leeg},
        {.Als = [](const TAanslagStand& x) { return AanslagItem(x, 657) != AanslagItem(x, 656); },
         .Bouw = {Nihil, Bedrag, Bedrag},
         .Bedrag = AanslagPost<657>,
         .Tekst = {"Na toepassing van regels verplichte aanslag", "Due because of non-obligatory assessment",
                   "Auf grund Einforderungsregulierung"}},
        {.Als = naVoorlopig,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<798>,
         .Tekst = {"Te betalen revisierente", "Revision interest to be paid", "Revisionszinsen"}},
        {.Als = naVoorlopig,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<652>,
         .Tekst = {"Voorlopige aanslag", "Tax paid on provisional assessment", "Vorl\xE4ufiger Steuerbescheid"},
         .Na = N::PlusStreep},
        {.Als = naVoorlopig,
         .Bouw = {Nihil, Bedrag, Bedrag},
         .Bedrag = AanslagPost<660>,
         .Tekst = {"Saldo", "Balance", "Saldo"}},
        {.Bouw = AanslagAlle(Streep)},
        {.Bouw = AanslagAlle(TerugTeOntvangen), .Bedrag = AanslagPost<660>},
    };
    DrukAanslagRegels(Regels, s);
}

void DrukAanslagBelastingEnPremie(const TAanslagStand& s) {
    DrukAanslagBelastingInkomen(s);
    DrukAanslagKortingenEnSaldo(s);
    EindeBlok();
}

}  // namespace

// The result serves two purposes: the star in the Dutch label and, through the test for an empty
// string in DrukBelastingVervolg, the decision to print the shadow computation. A separate
// condition in either place could leave a star without its section.
rt::AnsiString Box3Markering(int v, int p) {
    // Four conditions must hold together: the IsCofMBiljet flag is off, items 6156 of both persons
    // do not add up to 0, item 443 is not 0, and code 12093 is "j". The code is read from person 0
    // for both partners. Yields of 0 and 800 pass; 0 and 0 do not. The sum is taken in 64 bits.
    const bool schaduw = !IsCofMBiljet[static_cast<size_t>(Pers(p))] &&
                         PersoonsItem(0, 6156) + static_cast<rt::Int64>(PersoonsItem(1, 6156)) != 0 &&
                         T(v, p, 443) != 0 && PersoonsCode(0, 12093) == "j";
    return schaduw ? "*" : "";
}

void DrukHeffingskortingenEnSaldo(int v, int p) { DrukAanslagKortingenEnSaldo({v, Pers(p), atNederlands}); }

// Income and rebates are two blocks in Dutch. The first is closed before the second is gathered,
// so the page space compared below is what remains after the income lines.
void DrukBelastingEnPremie(int v, int p) {
    const TAanslagStand s{v, Pers(p), atNederlands};
    DrukAanslagBelastingInkomen(s);
    EindeBlok();
    DrukHeffingskortingenEnSaldo(v, p);
    // Rebates and balance that do not fit start the next page under the combined income levy.
    if (RestOpPagina() < HeapTeller()) {
        // The first attempt is discarded, otherwise its lines would remain and the rebates would
        // be printed twice. With 20 left on the page and a heap count of 25 the block is cleared
        // and rebuilt with a blank line and the levy line in front. Equal numbers count as
        // fitting, because the comparison is strict.
        WisHeap();
        SchrijfLegeRegel();
        // Carries the outcome of the income block over, so that the amount the rebates are taken
        // from stands above them on the new page. The income table makes this line depend on box 2
        // and box 3; here it is printed without that condition.
        SchrijfLabelBedragNihil("Gecombineerde inkomensheffing", AanslagKolom(4), T(v, s.p, 625));
        DrukHeffingskortingenEnSaldo(v, p);
    }
    // Closes whichever version is in the heap, the first attempt or the rebuilt one. It must
    // precede the follow-up sections, whose lines would otherwise join this block.
    EindeBlok();
    DrukBelastingVervolg(s);
}

// The English switch must already be on. The stand carries atEngels, but several follow-up
// sections choose their language by TaalEngels, and the English texts pass through TaalTekst.
void DrukBelastingEnPremieEngels(int v, int p) {
    const TAanslagStand s{v, Pers(p), atEngels};
    DrukAanslagBelastingEnPremie(s);
    DrukBelastingVervolg(s);
}

// German ends after the balance. The line tables of the follow-up sections have no German builder,
// so a German stand would get no rows from them.
void DrukBelastingEnPremieDuits(int v, int p) { DrukAanslagBelastingEnPremie({v, Pers(p), atDuits}); }
