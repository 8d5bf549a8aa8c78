/*
 * Builds and runs the assessment screen of a tax return: twenty scrolling pages with computed
 * amounts, questions for filer and partner, the division of joint items and the allowances. The
 * tables behind AanslagPaginas and AanslagVragen describe much of the content; Bouw turns them
 * into controls, RegistreerControls binds the current page's controls to live calculation cells,
 * and ToonToestand then shows, hides or enables them. Tables and control arrays are matched by
 * index alone, and a page's number is its place in AanslagPaginas. Typed values travel through
 * Bereken into the calculation, after which the same bound cells hold the new results.
 */
#include "mainwindow/SubfrmAanslagen.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>

#include "calculation/Aanslag.h"
#include "calculation/Herberekening.h"
#include "calculation/Boxstappen.h"
#include "calculation/Kolommen.h"
#include "calculation/Namenkaart.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/Toeslagen.h"
#include "calculation/Verdeling.h"
#include "calculation/Winst.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/Meldingen.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/FrmVerdeel.h"
#include "framework/SchermBouw.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Cp1252.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"

namespace {

using schermbouw::Grid;
using schermbouw::Label;
using schermbouw::Maak;

using N = TNotatie;

// The letters stand in the same order as the items: with "Ja", "Nee" and "jn", choosing the second
// answer gives "n". A new answer therefore needs a letter at the same position. The size set here
// is a starting size that several callers replace.
TVitRadioGroup* Radio(QWidget* E, QWidget* O, const AnsiString& Naam, int X, int Y, std::vector<AnsiString> Items,
                      const char* Letters) {
    auto* R = Maak<TVitRadioGroup>(E, O, Naam, X, Y);
    R->SetItems(std::move(Items));
    R->SetReturnedChars(Letters);
    R->resize(300, 26);
    return R;
}

// Gives the calculation variant in which a person's own amounts stand, the first index into
// Waardetabel. Any value other than 1 is read as person 0, so the index stays within the two
// persons.
Int32 Variant(Int32 p) { return BerekeningsVariant[static_cast<std::size_t>(p == 1 ? 1 : 0)]; }
// Unlike Variant this does not fold other values to a person: p goes straight into the index and
// must be 0 or 1.
bool Kwalificerend(Int32 p) { return IsBuitenlands[static_cast<std::size_t>(p)]; }
// The two partnership states in which joint items are divided; the split grids, their headings and
// the curtains all depend on this one test.
bool PartnerState23() { return PartnerschapStatus == 2 || PartnerschapStatus == 3; }
// Wraps the out-parameter of PartnerOmschrijving so that the partner word can be used inside an
// expression.
AnsiString PartnerWoord() {
    AnsiString W;
    PartnerOmschrijving(W);
    return W;
}

}  // namespace

// One entry per page, in page order. The index is the page number used by HuidigePagina, by the
// switches below and by the fixed Bladen and Rijen indexes in Bouw, so inserting or moving an
// entry shifts all of those. A row holds its caption, the rubric its caption links to, the item
// number, the notation that says where the item lives, and optionally a second caption with its
// own rubric.
const std::vector<TAanslagPagina>& AanslagPaginas() {
    // Built at the first call and kept for the life of the program, so references to pages and
    // rows stay valid. The period rows must agree with the grids of BouwPerioden: 18 on page 1 and
    // 6 on page 2. A null Info, as on pages 16 to 19, makes ZetInfoOnderwerp keep the topic it
    // had.
    static const std::vector<TAanslagPagina> Paginas{
        {"Verdeling", "verdeling", "Verdeling fiscale partners", "Verdeling box 1 en 2/Optimalisatie",
         "Fiscale partners keus optimalisatie~Verdeel~Fiscaal partnerschap~keuze~restant persoonsgebonden aftrek",
         {{"Aftrek bij geen/geringe woningschuld", "", 148, N::P}}},
        {"_Verdeling bezittingen", "verdeling", "Verdeling fiscale partners", "Bezittingen box 3",
         "Bezittingen fiscale partners",
         {{"Bank/spaartegoeden Nederland", "", 229, N::Periode}, {"Bank/spaartegoeden buitenland", "", 230, N::Periode},
          {"Groene beleggingen", "", 231, N::Periode}, {"Overige aandelen, obligaties e.d.", "", 232, N::Periode},
          {"Contant geld", "", 233, N::Periode}, {"Vorderingen", "", 234, N::Periode}, {"Onroerende zaken in Nederland", "", 235, N::Periode},
          {"Onroerende zaken in buitenland", "", 236, N::Periode}, {"Niet vrijgesteld deel kapitaalverz.", "", 237, N::Periode},
          {"Rechten op periodieke uitkeringen", "", 238, N::Periode}, {"Overige bezittingen", "", 311, N::Periode},
          {"Vrijgestelde groene beleggingen", "", 242, N::Periode}, {"Totaal bezit ", "", 246, N::Periode}, {"Schulden ", "", 240, N::Periode},
          {"Drempel schulden", "", 244, N::Periode}, {"Aftrekbare schulden", "", 241, N::Periode}, {"Heffingvrij vermogen", "", 276, N::Periode},
          {"GRONDSLAG sparen en beleggen", "", 279, N::Periode}}},
        {"_Inkomen uit sparen en beleggen", "Voordeel_sparen_beleggen", "Verdeling fiscale partners",
         "Inkomen/verdeling box 3",
         "Voordeel sparen beleggen heffingvrij vermogen kindertoeslag ouderentoeslag vrijstellingen toerekening "
         "fiscale partners minderjarige maanden maatschappelijke",
         {{"Grondslag (evt. verdeeld) ", "", 279, N::Periode}, {"Voordeel volgens tabel", "", 278, N::Periode},
          {"Correctie wegens verkoop (C/M) ", "", 284, N::Periode}, {"Voordeel na correctie verkoop", "", 268, N::Periode},
          {"Voordeel na tijdsevenredigheid (M)", "", 280, N::Periode}, {"Maanden voor box 3 (M)", "", 204, N::Periode},
          {"Dividendbelasting (box 2+3)", "", 583}}},
        {"Inkomen", "aanslagen", "Inkomen", "Belastbaar inkomen", "Andere partner",
         {{"Persoonlijke inkomen", "0100.00", 109}, {"Eigen woning", "1100.00", 139},
          {"Aftrek wegens geen/geringe eigenwoningschuld", "1100.00", 148},
          {"Persoonsgebonden aftrek", "1000.00", 425},
          {"Te verrekenen verliezen", "3850.00", 432, N::P, "en vrijgesteld ", "4560.00"},
          {"Belastbaar inkomen uit werk en woning", "", 430}, {"Voordeel aanmerkelijk belang", "2000.00", 193},
          {"Restant persoonsgebonden aftrek", "", 438},
          {"Verlies aanmerkelijk belang", "2040.00", 433, N::P, "en vrijgesteld ", "4570.00"},
          {"Belastbaar inkomen uit aanmerkelijk belang", "", 439}, {"Voordeel uit sparen en beleggen", "", 280},
          {"Restant persoonsgebonden aftrek", "", 441}, {"Belastbaar inkomen uit sparen en beleggen", "", 443},
          {"Verzamelinkomen", "", 417}}},
        {"Heffingskort.", "Heffingskortingen", "Heffingskortingen", "Heffingskortingen",
         "Arbeidskorting combinatiekorting belastingtekort overdragen 8.9 8.9a ouderenkorting alleenstaande "
         "ouderkorting wajong jonggehandicapten verzamelinkomen aanvullende levensloop ouderschaps ouderenkorting",
         {{"Algemene heffingskorting", "", 481}, {"Arbeidskorting", "", 482},
          {"[Arbeidskorting in loonheffing]", "0110.00", 47, N::Var0},
          {"Inkomensafhankelijke combinatiekorting", "", 484}, {"Arbeidsinkomen", "", 637},
          {"Levensloopverlofkorting", "", 491}, {"Ouderenkorting", "", 488},
          {"Alleenstaande ouderenkorting", "", 489}, {"Jonggehandicaptenkorting", "", 490},
          {"Korting groen beleggen", "", 493}, {"Vrijgesteld bedrag groen beleggen", "", 243},
          {"Af:  I.v.m. te weinig belasting (art. 8.8)", "", 502}, {"Eigen heffingskorting", "", 503},
          {"Bij: Verhoging bij minstverdienende partner (art 8.9 + 8.9a)", "", 507},
          {"Heffingskorting", "", 504}}},
        {"Belasting", "Berekening_belasting", "BelastingBerekening", "Belasting",
         "Inkomstenbelasting premieheffing IB PH elders belast buitenlands  ",
         {{"Belasting naar normaal tarief", "", 602}, {"Premie volksverzekeringen", "", 603},
          {"Tariefsaanpassing aftrekposten", "", 629}, {"Wegens aflopend Aanmerkelijk belang e.d.", "", 597},
          {"Af: Aftrek i.v.m. buitenlands inkomen", "4110.00", 564},
          {"Belasting over aanmerkelijk belang", "", 613},
          {"Af: Aftrek i.v.m. buitenlands inkomen", "4120.00", 565},
          {"Belasting over sparen en beleggen", "", 621},
          {"Af: Aftrek i.v.m. buitenlands bezit/bronbel.", "4131.00", 566},
          {"Gecombineerde inkomensheffing", "", 625}, {"Af: Gecombineerde heffingskorting", "", 504},
          {"Verschuldigde belasting en premie", "", 626}, {"Af: Compensatieregelingen e.d.", "4170.00", 632},
          {"Af: Loonheffing", "0105.00", 581}, {"Af: Dividendbelasting e.d. box 1", "", 582},
          {"Af: Dividendbelasting box 2 en 3", "", 583}, {"Saldo (zie volgend scherm)", "", 587}}},
        {"Aanslag", "Berekende_aanslag_IB_PH_Waz_Zfw", "Aanslagen", "Aanslagen",
         "Verzoek uitbetaling algemene heffingskorting verzilveringsregeling verplichte aanslag 9.4 verwerp "
         "aanslaggrens Tegemoetkoming TBU akoord voorlopige 2021",
         {{"Belasting na verrekening voorheffingen", "", 587}, {"Belasting", "", 656},
          {"Na toepassing regels wel of geen aanslag", "", 657},
          {"Revisierente (indien gekozen voor berekening)", "3860.00", 798},
          {"Te betalen/terug te ontvangen (\x96) belasting", "", 658},
          {"Te betalen/terug te ontvangen (\x96) premie Zvw", "", 746, N::Var0}}},
        {"Na dit jaar", "Verliesverrekening_en_stalling", "Aanslagen", "Verliesverrekening en stalling",
         "Verliezen, carry back 2020", {}},
        {"Zfw", "Zvw", "Premieheffing Zfw", "Zvw",
         "Zorgverzekeringswet ziekte militair vrijstelling bijdrage voorschot buitenlands",
         {{"Alimentatie en periodieke uitkeringen", "0300.00", 413, N::Var0},
          {"Winst uit onderneming", "0800.00", 737, N::Var0},
          {"Af i.vm. afname oudedagsreserve en lijfrentepremies  (geen staking)", "0610.40", 78, N::Var0},
          {"Af i.vm. afname oudedagsreserve en lijfrentepremies  (staking)", "0610.40", 79, N::Var0},
          {"Buitenlands inkomen uit tegenwoordige arbeid voor Zvw bijdrage", "0115.00", 736, N::Var0},
          {"Inkomsten zonder premieplicht (correctie bijdrage-inkomen Zvw)  --/-", "4000.00", 716, N::Var0},
          {"Buitenlands inkomen uit vroegere arbeid voor Zvw bijdrage", "0116.00", 46, N::Var0},
          {"Bijverdienste, inkomsten als freelancer e.d.", "0300.00", 61, N::Var0},
          {"Vrijgestelde inkomsten internationale organisatie met premieplicht", "4000.00", 608, N::Var0},
          {"Correctie premieinkomen C/M-biljet", "", 718, N::Var0},
          {"Inkomen zonder bijdrage Zvw (A)", "", 739, N::Var0},
          {"Maximaal bedrag waarover nog Zvw-bijdrage verschuldigd is", "", 748, N::Var0},
          {"Inkomen waarover al Zvw-bijdrage is (kon worden) ingehouden", "", 749, N::Var0},
          {"Maximaal bedrag waarover nog Zvw kan worden berekend (B)", "", 738, N::Var0},
          {"Bedrag van de aanslag Zvw (over minimum van A en B)", "", 744, N::Var0},
          {"Saldo", "", 746, N::Var0}}},
        {"_Zvw (vervolg)", "Zvw", "Premieheffing Zfw", "Zvw (2)",
         "Zorgverzekeringswet ziekte bijdrage voorschot aftrek premies",
         {{"Loon e.d. en winst als loon met hoge inhouding", "0110.00", 724, N::Var0},
          {"Pensioen en andere bronnen met lage inhouding", "0111.00", 725, N::Var0},
          {"Bijdrage", "", 722, N::Var0}, {"Teveel", "", 728, N::Var0},
          {"Voorschot i.v.m. teveel ingehouden Zvw", "5025.00", 729, N::Var0},
          {"Terug te ontvangen", "", 731, N::Var0}}},
        {"_zorg", "Zorgtoeslag", "Zorgtoeslag", "Zorgtoeslag", "Zorgtoeslag ",
         {{"Zorgtoeslag ontvangen over ####", "", 6609, N::PB},
          {"Grondslag vermogen ####", "", 6626, N::PB},
          {"Indicatie zorgtoeslag ###+ (bij  inkomen)", "", 6617, N::PBAangever}}},
        {"Huurtoeslag", "Huurtoeslag", "Huurtoeslag", "Huurtoeslag", "Huurtoeslag ",
         {{"Toetsingsinkomen", "", 6618, N::PB}, {"Inkomen Box 3", "", 6132, N::PB}}},
        {"Kinderopvangtoeslag", "Kinderopvangtoeslag", "Kinderopvangtoeslag", "Kinderopvangtoeslag",
         "Kinderopvangtoeslag",
         {{"Toetsingsinkomen", "", 6634, N::PB}, {"", "", 6465, N::PBAangever},
          {"Totaal kinderopvangtoeslag #### per maand", "", 6467, N::PBAangever},
          {"Totaal kinderopvangtoeslag #### per jaar", "", 6710, N::PBAangever},
          {"Indicatie kinderopvangtoeslag ###+ per maand", "", 6467, N::PBPartner},
          {"Indicatie kinderopvangtoeslag ###+ per jaar", "", 6710, N::PBPartner}}},
        {"Kindgebonden budget", "Kindgebonden_budget", "Kinderopvangtoeslag", "Kindgebonden budget",
         "Kindgebonden budget",
         {{"Grondslag vermogen ####", "", 6627, N::PB}, {"Ontvangen kindgebonden budget", "", 6699, N::PBAangever},
          {"Berekend kindgebonden budget ####", "", 6472, N::PBAangever}, {"Verschil", "", 6473, N::PBAangever},
          {"Indicatieve berekening", "", 6472, N::PBPartner, "###+"}}},
        {"V.verg", "Vermogensvergelijking", "", "Vermogensvergelijking (1)", "",
         {{"Belast/ingevuld vermogen per 1-1-####", "", 6171, N::PB},
          {"Overig vermogen in aangifte per 1-1-####", "", 6172, N::PB}, {"Overig vermogen", "", 6173, N::PB},
          {"Inkomen in aangifte", "", 6154, N::PB}, {"Inkomen uit box 3 bezit", "", 6156, N::PB},
          {"Overig inkomen", "", 1211, N::Totaal}, {"Kosten in aangifte", "", 6155, N::PB},
          {"Betaalde rente bij schulden (box 3)", "", 6157, N::PB}, {"Voorheffingen en aanslagen", "", 6158, N::PB},
          {"Overige uitgaven", "", 1214, N::Totaal}, {"Totaal vermogen per 1-1-####", "", 6174, N::PB},
          {"Vermogensmutaties", "", 6162, N::PB}, {"Jaarinkomen minus uitgaven", "", 6161, N::PB},
          {"Berekend vermogen per 31-12-####", "", 6163, N::PB}}},
        {"_Vermogensvergelijking (vervolg)", "Vermogensvergelijking", "", "Vermogensvergelijking (2)", "",
         {{"Berekend vermogen per 31-12-####", "", 6163, N::PB},
          {"Belast/ingevuld vermogen per 31-12-####", "", 6175, N::PB},
          {"Overig vermogen in aangifte per 31-12-####", "", 6176, N::PB}, {"Overig vermogen", "", 6177, N::PB},
          {"Totaal vermogen per 31-12-####", "", 6178, N::PB}, {"Berekende prive-bestedingen", "", 6179, N::PB},
          {"Benoemde prive-uitgaven -/- ontvangsten", "", 6164, N::PB}, {"Verschil", "", 6180, N::PB}}},
        {"Wereld/PH 1 (buitenlander)", "Wereldinkomen", nullptr, "Wereld/PH (1) buitenlander",
         "c-biljet m-biljet wereldinkomen premieinkomen premieheffing", {}},
        {"Wereld/PH 2 (buitenlander)", "Wereldinkomen", nullptr, "Wereld/PH (2) buitenlander",
         "c-biljet m-biljet verzamelinkomen premieinkomen premieheffing", {}},
        {"Wereld/PH 3 (buitenlander)", "Wereldinkomen", nullptr, "Wereld/PH (3) buitenlander",
         "c-biljet m-biljet verzamelinkomen premieinkomen premieheffing", {}},
        {"Wereld/PH 4 (buitenlander)", "Wereldinkomen", nullptr, "Wereld/PH (4) buitenlander",
         "c-biljet m-biljet verzamelinkomen premieinkomen premieheffing", {}},
    };
    return Paginas;
}

// Describes the questions and inputs that Bouw places under the amount rows. VraagKoppen and
// VraagControls are filled in this order and looked up by the same index, so they must never be
// reordered apart from this list. Page numbers refer to AanslagPaginas.
const std::vector<TAanslagVraag>& AanslagVragen() {
    // These helpers return accessors that hand out a reference to the stored variable, which is
    // what a control is bound to. They capture their number by value and so outlive this call.
    // Code and PB follow the person passed in; the other three ignore it, because a general code,
    // a partner's answer or a fixed person's date has just one place.
    auto Code = [](int n) { return [n](Int32 p) -> AnsiString& { return PersoonsCode(p, n); }; };
    auto Algemeen = [](int n) { return [n](Int32) -> AnsiString& { return AlgemeneCode(n); }; };
    auto PB = [](int n) { return [n](Int32 p) -> Int32& { return PersoonsItem(p, n); }; };
    auto PartnerCode = [](int n) { return [n](Int32) -> AnsiString& { return PersoonsCode(1, n); }; };
    auto Geboortedatum = [](int p) { return [p](Int32) -> AnsiString& { return PersoonsTekst(p, 10027); }; };
    const std::vector<AnsiString> JaNee{"Ja", "Nee"}, NeeJa{"Nee", "Ja"};
    // A question with answers uses its letters as the stored values. Without answers the first
    // letter picks the input: "i" a whole number, "e" a real number, "d" a date. Each entry fills
    // exactly one of the three accessors, for text, whole number and real number, in that order.
    // The boolean before them asks for a control per person; the optional last one marks a single
    // control that belongs to the partner.
    static const std::vector<TAanslagVraag> Vragen{
        {2, "kgDeelGrondslagPartner", "Deel van grondslag naar partner (bedrag)", {}, "i", false, {}, PB(6327), {}},
        {2, "KgGrondslagPartnerBuit", "Buitenlandse periode ", {}, "i", false, {}, PB(6328), {}},
        {2, "kgVerdDivBel", "Dividendbelasting (box 2+3) Aang -> Echt", {}, "i", false, {}, PB(6349), {}},
        {2, "ergPrint90", "Box 3 op Rapport: Kolom 31-12 bij afdruk overslaan?", JaNee, "jn", false, Code(12090), {}, {}},
        {2, "ergPrint88", "Box 3 op Rapport: Afdrukken specificaties bij nul-toerekening? ", JaNee, "jn", false,
         Code(12088), {}, {}},
        {2, "ergPrint91", "Box 3 op Rapport: Afdrukken van alleen eigen specificaties?", JaNee, "jn", false,
         Code(12091), {}, {}},
        {2, "ergPrint92", "Woning op Rapport: Ook afdruk bij nul-toerekening?", JaNee, "jn", false, Code(12092), {}, {}},
        {2, "ergPrint93", "Bij ingevulde rendementen box 3 uitkomst uitspraak HR december 2021 printen?", JaNee, "jn",
         false, Code(12093), {}, {}},
        {6, "ergVerwerp", "Verwerp verplichte aanslag (art. 9.4 lid 3, letter a)", JaNee, "jn", true, Code(12020), {}, {}},
        {9, "ergDrukZvw", "Druk Zvw-inhouding af bij aanslagberekening en brief?", {"Nee", "Ja (bij teveel)", "Altijd"},
         "nja", true, Code(12044), {}, {}},
        {9, "kgLoonLaag", "Deel van loon met lage/geen inhouding", {}, "i", true, {}, PB(6736), {}},
        {9, "kgBijdrageLaag", "Lage bijdrage hierop ingehouden", {}, "i", true, {}, PB(6737), {}},
        {9, "kgBijdrageHoog", "Bijdrage ingehouden tegen het hoge tarief", {}, "i", true, {}, PB(6738), {}},
        {10, "kgMaandenGeen", "Maanden geen toeslag", {}, "i", true, {}, PB(6619), {}},
        {10, "ergOverleden", "Overleden?", NeeJa, "nj", true, Code(12105), {}, {}},
        {10, "ergVerzekerd", "Verzekerd?", {"Ja", "Nee", "Verdragsgerechtigd"}, "jnv", true, Code(12089), {}, {}},
        {10, "kgWoonlandfactor", "Woonlandfactor", {}, "e", true, {}, {},
         [](Int32 p) -> long double& { return Woonlandfactor[static_cast<std::size_t>(p == 1 ? 1 : 0)]; }},
        {10, "ergTijdigAangevraagd", "Zorgtoeslag #### tijdig aangevraagd?", JaNee, "jn", false, Algemeen(11004), {}, {}},
        {10, "ergDrukZorg", "Druk berekening af?", {"Nee", "Ja (bij verschil)", "Altijd"}, "nja", false, Code(12048), {},
         {}},
        {10, "ergDrukZorgBijWie", "Bij wie afdrukken?", {"Aangever", "Partner"}, "ap", false, PartnerCode(12048), {}, {},
         true},
        {11, "kgGeboortedatum", "Uw geboortedatum", {}, "d", false, Geboortedatum(0), {}, {}},
        {11, "kgGeboortedatumPartner", "Geboortedatum toeslagpartner", {}, "d", false, Geboortedatum(1), {}, {}, true},
        {11, "ergHuurPartner", "Heeft u een toeslagpartner?", JaNee, "jn", false, Algemeen(11006), {}, {}},
        {12, "ergWerkte", "Werkte u?", {"Ja", "Nee, wel KOT", "X"}, "jnx", true, Code(12005), {}, {}},
        {12, "ergKotPartner", "Heeft u een toeslagpartner", JaNee, "jn", false, Algemeen(11008), {}, {}},
        {13, "ergKgbPartner", "Heeft u een toeslagpartner", JaNee, "jn", false, Algemeen(11024), {}, {}},
        {13, "ergDrukKgb", "Druk berekening af?", {"Nee", "Ja (bij verschil)", "Altijd"}, "nja", false, Code(12110), {},
         {}},
        {13, "ergDrukKgbBijWie", "Bij wie afdrukken?", {"Aangever", "Partner"}, "ap", false, PartnerCode(12110), {}, {},
         true},
        {14, "ergBezitSpec", "Bezit-specificaties afdrukken op vermogensvergelijking?", {"Nee", "Ja", "Vermverg"}, "njv",
         false, Code(12114), {}, {}},
    };
    return Vragen;
}

// Gives the general code that holds a page's own answer on the allowance partner. Zero means the
// page has no such question, and Bouw uses that to tell allowance pages from the rest. The answer
// on page 10 has a control of its own in BouwToeslagen; those of pages 11, 12 and 13 come from
// AanslagVragen.
Int32 ToeslagPartnerCode(Int32 Pagina) {
    switch (Pagina) {
        case 10: return 11005;
        case 11: return 11006;
        case 12: return 11008;
        case 13: return 11024;
        default: return 0;
    }
}

// Returns a reference and not a value, because the labels are bound to the cell and must follow it
// after a recalculation. The notation decides variant and entity: with item 6472, PBAangever gives
// the cell of person 0 and PBPartner that of person 1, whichever person was passed in. P and
// Periode use the person's own variant, Var0 and Var1 a fixed one.
Int32& AanslagCel(const TAanslagRij& Rij, Int32 Persoon) {
    const Int32 p = Persoon == 1 ? 1 : 0;
    switch (Rij.Notatie) {
        case N::P:
        case N::Periode: return (*Waardetabel)(Variant(p), p, Rij.Item);
        case N::Var0: return (*Waardetabel)(0, p, Rij.Item);
        case N::Var1: return (*Waardetabel)(1, p, Rij.Item);
        // A joint amount has entity 2 instead of a person. It stands in variant 1 for partners
        // during the whole year and in variant 0 otherwise.
        case N::J: return (*Waardetabel)(HeelJaarPartners() ? 1 : 0, 2, Rij.Item);
        case N::PB: return PersoonsItem(p, Rij.Item);
        case N::PBAangever: return PersoonsItem(0, Rij.Item);
        case N::PBPartner: return PersoonsItem(1, Rij.Item);
        case N::Totaal: return TotaalItem(p, Rij.Item);
    }
    // Reached only with a notation value that none of the cases names; variant 0 then serves as
    // the fallback, so the caller still gets a cell to bind.
    return (*Waardetabel)(0, p, Rij.Item);
}

// Tells for one of the four period columns which variant and entity feed it, whether it is shown
// and what stands above it. RegistreerControls uses the first part to bind and RegelsPerioden the
// rest to show, so both must ask for the same page and column. A column outside 0 to 3 gives a
// default-built result.
TPeriodeKolom AanslagPeriodeKolom(Int32 Pagina, Int32 Kolom) {
    TPeriodeKolom K;
    if (Kolom < 0 || Kolom > 3) return K;
    if (Pagina == 1) {
        // The calculation's tabs, in their own order: the sum of person and period kind is the entity.
        const TRekentabblad& Tab = Rekentabbladen[static_cast<std::size_t>(Kolom)];
        return {Tab.Getoond, Tab.Persoon + Tab.Soort, Tab.Variant, Tab.Kop, Tab.Achtervoegsel};
    }
    // Page 2: the persons' own period entities, each in the person's variant.
    const TSchermEntiteiten& E = SchermEntiteiten;
    // The four columns are two per person, first and second period: column 3 gives person 3 / 2 =
    // 1 and, as 3 % 2 = 1, the second period; column 2 is that person's first.
    const Int32 p = Kolom / 2;
    const bool Tweede = Kolom % 2 == 1;
    const bool Partner = FiscaalPartnerschap != 0;
    K.Variant = Variant(p);
    // The filer's first column is shown in every case. The second needs the filer's migration
    // flag, and the partner's columns need a partner on the screen as well.
    if (p == 0) {
        K.Getoond = !Tweede || E.AangeverMBiljet;
        K.Entiteit = Tweede ? E.AangeverTweede : E.AangeverEerste;
    } else {
        K.Getoond = E.MetPartner && (!Tweede || E.PartnerMBiljet);
        K.Entiteit = Tweede ? E.PartnerTweede : E.PartnerEerste;
    }
    // A person's name stands over the first of the two columns only, and just when there is a
    // fiscal partner; without one there is nobody to tell apart.
    if (!Tweede && Partner) K.Kop = p == 0 ? AnsiString("Aangever") : PartnerWoord();
    // The period line appears when KanBinnBuit holds for this person, and then over both columns:
    // the first is the Dutch period and the second the foreign one.
    if (KanBinnBuit(p, 4)) K.Subkop = Tweede ? "Buit.per." : "Ned.per.";
    return K;
}

// Describes the carry-forward figures of page 7: the control's name, its caption and an accessor
// for the figure. Bouw makes clStalling in this order and RegistreerControls binds by the same
// index. The accessors take a person because the page shows one person at a time.
const std::vector<TStallingRij>& AanslagStallingen() {
    auto PB = [](int n) { return [n](Int32 p) -> Int32& { return PersoonsItem(p, n); }; };
    static const std::vector<TStallingRij> Rijen{
        // The loss step's box-1 loss after carry back and set-off (this year's rest and the earlier years'
        // rest without the oldest year), and the oldest year's rest that evaporates.
        {"clNogVerliesBox1", "Nog verrekenbaar verlies box 1", PB(6758)},
        {"clVerdampendVerlies", "Volgend jaar niet meer verrekenbaar (verdampend verlies)", PB(6148)},
        {"clRestantPga", "Nog te verrekenen restant persoonsgebonden aftrek ", PB(6189)},
        // The open self-employed deduction of 2012-2019 and this year's part not usable; the 2011 row, which
        // the profit step leaves out of that sum, can not be carried to next year.
        {"clNogZelfstandigenaftrek", "Nog te realiseren zelfstandigenaftrek", PB(6757)},
        {"clVerdampendeZelfstandigenaftrek", "Volgend jaar niet meer verrekenbare zelfstandigenaftrek",
         [](Int32 p) -> Int32& { return ZelfstandigenaftrekJaren[p == 1 ? 1u : 0u][0][ZaRest]; }},
        // The same pair for a substantial interest.
        {"clNogVerliesAb", "Nog verrekenbaar AB-verlies", PB(6759)},
        {"clVerdampendAbVerlies", "Volgend jaar niet meer verrekenbaar (verdampend AB-verlies)", PB(6746)},
        {"clBelastingAflopendAb", "Nog te verrekenen belasting in box 1 i.v.m. aflopend AB",
         [](Int32 p) -> Int32& { return (*Waardetabel)(Variant(p), p == 1 ? 1 : 0, 600); }},
    };
    return Rijen;
}

// Hands out the one stored function by reference, so that other code can assign the action behind
// the button on page 5. As a local static it exists from the first call, even when that call comes
// during start-up. It may be empty, which esbPlanBox3Click checks.
std::function<void()>& PlanBox3Hook() {
    static std::function<void()> Hook;
    return Hook;
}

// ---- building

TCalcLabel* TsubfrmAanslagen::WaardeLabel(QWidget* Blad, const AnsiString& Naam, int X, int Y, TvalType Soort) {
    // The label is 90 pixels wide and right-justified, while the person columns lie 110 apart.
    // Amounts of one person thus line up on their last digit, at 420 + 90 = 510 for the filer and
    // 620 for the partner, with 20 pixels between the columns.
    auto* L = Maak<TCalcLabel>(this, Blad, Naam, X, Y);
    L->SetHetType(Soort);
    L->SetAlignment(taRightJustify);
    L->resize(90, 18);
    return L;
}

// Makes no more than the book and its empty pages. The controls on them do not exist until the
// book calls Bouw, so code that touches a control must go through ZorgVoorControls first.
TsubfrmAanslagen::TsubfrmAanslagen(QWidget* Parent) : TZelSubForm(Parent) {
    setObjectName(vq::qs(SpatieNaarUnderscore(SchermAanslagen)));
    resize(780, 600);
    nbAanslag = Maak<TVitNb>(this, this, "nbAanslag", 0, 0);
    nbAanslag->setGeometry(0, 0, 780, 600);
    // The pages scroll when they are taller than the panel. Their controls come when the screen is first
    // shown: the rules of every page reach the controls of the others, so the pages are made together.
    for (const TAanslagPagina& P : AanslagPaginas()) bladen_.push_back(nbAanslag->VoegScrollPaginaToe(P.Naam));
    // BouwTabel fills these lists by page index and does not add pages itself, so there has to be
    // one list per page before building starts.
    Rijen.resize(bladen_.size());
    PaginaBoek = nbAanslag;
    nbAanslag->PasVlakkenAan();
    // Hands the building over to the book, which runs it when a page is needed. Bladen and Rijen
    // must be complete by then, hence the place at the end of the constructor.
    nbAanslag->ZetBoekBouwer([this] { Bouw(); });
}

// Asking for page 0 is enough to get the controls of all pages, because the builder is set for the
// whole book and Bouw makes every page in one go. RegistreerControls, ToonToestand and
// StartSubForm call this before they use a control.
void TsubfrmAanslagen::ZorgVoorControls() { nbAanslag->ZorgVoorPagina(0); }

// The order of the steps matters. The amount tables come first because other controls are placed
// against their rows, the fixed controls follow, and the questions take the space left under them.
// The captions and controls of the questions must exist before the uninsured markers look one up.
void TsubfrmAanslagen::Bouw() {
    const auto& Paginas = AanslagPaginas();
    const std::vector<QWidget*>& Bladen = bladen_;
    // Built ahead of the tables because page 0's own controls decide how far down its single table
    // row starts.
    const int Verdeling = BouwVerdeling(Bladen[0]);
    BouwPerioden(Bladen[1], Bladen[2]);
    // Pages without rows, such as 7 and 16 to 19, pass through here too and get an empty list.
    // Pages 10 to 13 start at 90 instead of 60, leaving room for the question on coupling and, on
    // three of them, an input row at about 64.
    for (std::size_t I = 0; I < Paginas.size(); ++I) {
        int Y = 60;
        if (I == 0) Y = Verdeling;  // under the split grids, the totals and the buttons
        else if (I >= 10 && I <= 13) Y = 90;
        BouwTabel(static_cast<Int32>(I), Bladen[I], Y);
    }
    // Page 4: under the credits, what the user enters per person in the persons' columns: the life-course
    // leave taken (its credit is the table's row of the same caption), then the questions.
    QWidget* B4 = Bladen[4];
    // The table above has 15 rows of 22 pixels from 60 on, so it ends at 60 + 15 * 22 = 390. A
    // sixteenth row would run into these controls unless this value moves along.
    int Yv = 400;
    for (int p = 0; p < 2; ++p) {
        auto* G = Grid(this, B4, p == 0 ? "kgLevensloopA" : "KgLevensloopE", 420 + 110 * p, Yv, valPosInt, 9);
        // The right edge is matched to that of the amount label, which needs the grid's final
        // width; so the size is settled before the move below. With the label's right edge at 510,
        // a grid of w pixels starts at 510 - w. The row is found by number: Rijen[4][5] is the
        // sixth row of page 4.
        G->SetSizeGridGoed();
        // Its amount right under the person's amounts.
        const TCalcLabel* Kolom = Rijen[4][5].Bedrag[static_cast<std::size_t>(p)];
        G->move(Kolom->x() + Kolom->width() - G->width(), Yv);
        if (p == 1) vq::setTag(G, 1);
        kgLevensloop[static_cast<std::size_t>(p)] = G;
    }
    const schermbouw::TRijKop LevensloopKop[] = {{"LLevensloop", "Levensloopverlofkorting"}};
    // The caption gets the name LLevensloop, and RegistreerControls finds it again by that name
    // through Kop. Renaming it here alone would break the link between the input and its caption.
    schermbouw::RijKoppen(this, *kgLevensloop[0], 24, LevensloopKop);
    Yv = schermbouw::Onder(*kgLevensloop[0], 6);
    // The order is tied to the list of codes in RegistreerControls for page 4: question V is
    // stored under the code at position V there. The fourth question differs from the rest in
    // having a third answer, X.
    const std::array<const char*, 4> KortingVragen{"Alleenstaande ouderenkorting", "Jonggehandicaptenkorting",
                                                   "Afdrukken details heffingskortingen bij Aanslag?",
                                                   "Bijzondere verhoging heffingskorting?  (art. 8.9a)"};
    for (std::size_t V = 0; V < 4; ++V) {
        TNewLabel* Kop = Label(this, B4, "LKortingVraag" + std::to_string(V), KortingVragen[V], 24, Yv + 4);
        // Kept apart because RegelsKortingen hides this question when item 665 is 1 for neither
        // person, while the captions of the other three stay in view.
        if (V == 3) LBijzVerhoging = Kop;
        for (int p = 0; p < 2; ++p) {
            auto* R = Radio(this, B4, "ergKorting" + std::to_string(V) + (p == 0 ? "A" : "E"), 420 + 110 * p, Yv,
                            V == 3 ? std::vector<AnsiString>{"Ja", "Nee", "X"} : std::vector<AnsiString>{"Ja", "Nee"},
                            V == 3 ? "jnx" : "jn");
            // The groups of filer and partner are 110 apart, so the standard width of 300 would
            // lay one over the other. At 105 the filer's ends at 525, just before the partner's
            // starts at 530.
            R->resize(105, 24);
            if (p == 1) vq::setTag(R, 1);
            ergKorting[V][static_cast<std::size_t>(p)] = R;
        }
        Yv += 26;
    }
    LPartnerControle =
        Label(this, B4, "LPartnerControle", "Formelere partnercontrole combinatiekorting? (F1)", 24, Yv + 4);
    ergPartnerControle = Radio(this, B4, "ergPartnerControle", 420, Yv, {"Ja", "Nee"}, "jn");
    ergPartnerControle->resize(140, 24);
    Yv += 30;
    for (int p = 0; p < 2; ++p) {
        // The mark stands right behind the amounts, which end at 510 and 620, and at the height of
        // row 3: 60 + 3 * 22 = 126. That is the row of item 484, the one RegelsKortingen tests to
        // show the mark. Moving the row means moving this number.
        LxKorting[p] = Label(this, B4, AnsiString("LxKorting") + (p == 0 ? "A" : "E"), "x", 512 + 110 * p, 126);
        LPremiedeel[p] = Label(this, B4, AnsiString("LPremiedeel") + (p == 0 ? "A" : "E"), "", 420 + 110 * p, Yv);
    }
    LxUitleg = Label(this, B4, "LxUitleg", "x Korting geldt niet (ivm inkomen)", 24, 380);
    LPremiedeelKop = Label(this, B4, "LPremiedeelKop", "Heffingskortingen bevatten premiedeel?", 24, Yv);
    // LHyperlinkClick reads the rubric from the label that was clicked, so one handler serves all
    // captions with a link.
    LPremiedeelKop->Hyperlink = "4000.00";
    LPremiedeelKop->OnClick = [this](TVitCustomLabel& S) { vq::guarded([&] { LHyperlinkClick(S); }); };
    Nluitbetaling = Label(this, B4, "Nluitbetaling",
                          "Zie de afdruk van Aanslag voor de berekening van de verhoging heffingskorting bij de  "
                          "minstverdiener.",
                          24, Yv + 26);
    // Page 3.
    LNaVerdeling = Label(this, Bladen[3], "LNaVerdeling", "Na verdeling posten ", 300, 36);
    LGekozenvrfscaal = Label(this, Bladen[3], "LGekozenvrfscaal", "", 24, 18);
    // Page 5.
    lwarningfiscaalpartn = Label(this, Bladen[5], "lwarningfiscaalpartn", "", 24, 18);
    LBox2Tarief = Label(this, Bladen[5], "LBox2Tarief", "", 330, 60 + 22 * 5);
    // Each person's box-1 rate, beside the tax at the normal rate.
    for (int p = 0; p < 2; ++p) {
        LMrgIb[static_cast<std::size_t>(p)] =
            Label(this, Bladen[5], p == 0 ? "LmrgibAAng" : "LMrgIbecht", "", 300 + 60 * p, 60);
        if (p == 1) vq::setTag(LMrgIb[1], 1);
    }
    // Page 5.
    esbPlanBox3 = Maak<QPushButton>(this, Bladen[5], "esbPlanBox3", 560, 10);
    esbPlanBox3->setText(vq::qs("Rechtsherstel"));
    QObject::connect(esbPlanBox3, &QPushButton::clicked, this, [this] { vq::guarded([this] { esbPlanBox3Click(); }); });
    // Page 6: the value labels with a rubric of their own.
    QWidget* B6 = Bladen[6];
    Label(this, B6, "LVoorlopigeTeruggaaf", "Voorlopige teruggaaf", 24, 400);
    Label(this, B6, "LBetaaldeVoorlopig", "Af: Betaalde voorlopige aanslagen", 24, 424);
    Label(this, B6, "LVerzilvering", "Verzilveringsregeling", 24, 448);
    // One answer for both persons, placed between the caption at 24 and the filer's amounts at
    // 420. It is bound to a general code, not to a person's.
    Ergverz = Radio(this, B6, "Ergverz", 180, 444, {"Nee", "Ja"}, "nj");
    Ergverz->resize(100, 26);
    const std::array<const char*, 2> Wie{"A", "E"};
    // The names end in A or E for filer and partner. The loop variable is captured by value in the
    // click handlers, since these run long after the loop has ended.
    for (int p = 0; p < 2; ++p) {
        const int X = 420 + 110 * p;
        clVoorlopigeTeruggaaf[p] = WaardeLabel(B6, AnsiString("clVoorlopigeTeruggaaf") + Wie[p], X, 400);
        clVoorlopigeTeruggaaf[p]->Hyperlink = "5001.00";
        clBetaaldeVoorlopig[p] = WaardeLabel(B6, AnsiString("clBetaaldeVoorlopig") + Wie[p], X, 424);
        clBetaaldeVoorlopig[p]->Hyperlink = "5000.00";
        clVerzilvering[p] = WaardeLabel(B6, AnsiString("clVerzilvering") + Wie[p], X, 448);
        // A click first switches to the person of that column and then opens the rubric. No rubric
        // is set here for clVerzilvering; with an empty one WaardeLabelClick stops after the
        // switch of person.
        for (TCalcLabel* L : {clVoorlopigeTeruggaaf[p], clBetaaldeVoorlopig[p], clVerzilvering[p]})
            L->OnClick = [this, p](TVitCustomLabel& S) { vq::guarded([&] { WaardeLabelClick(p, S.Hyperlink); }); };
    }
    lEenster = Label(this, B6, "lEenster", "", 24, 480);
    lwarningfiscaalpartnaanslag = Label(this, B6, "lwarningfiscaalpartnaanslag", "", 24, 18);
    ltweester = Label(this, B6, "ltweester", "", 24, 500);
    Ldriester = Label(this, B6, "Ldriester", "", 24, 520);
    // Page 7: the carry-back grids of box 1 and box 2 (the person tabs choose the person), each with its
    // header row: the income of the years before, then this year's loss. The page shows the person tabs:
    // everything stands below them.
    QWidget* B7 = Bladen[7];
    // The grids are made at height 0 and moved later, because their place depends on the height of
    // the headings and of the first grid. Box 1 has a row for each of the VerliesTerugJaren years
    // that a loss can go back, box 2 a single one.
    KgVerliesA = Grid(this, B7, "KgVerliesA", 24, 0, valInt, 9, 4, VerliesTerugJaren);
    KgCarryBack2 = Grid(this, B7, "KgCarryBack2", 24, 0, valInt, 9, 4, 1);
    KgCBInkomenAb = Grid(this, B7, "KgCBInkomenAb", 400, 0, valInt, 9, 4, 1);
    KgCarryBackAb = Grid(this, B7, "KgCarryBackAb", 400, 0, valInt, 9, 4, 1);
    const std::array<AnsiString, 4> VerliesKoppen{"Jaar", "Inkomen", "Verrekend", "Resteert"};
    const std::array<AnsiString, 4> CarryBackKoppen{"Jaar", "Verlies", "Carry back", "Resteert"};
    // Everything in these grids is a result of the calculation, so all four columns are closed to
    // typing. The two income grids show how much of a year's income was used, the other two how
    // much of a loss went back, which is why the headings differ.
    for (TKolomGrid* G : {KgVerliesA, KgCarryBack2, KgCBInkomenAb, KgCarryBackAb}) {
        const bool Inkomen = G == KgVerliesA || G == KgCBInkomenAb;
        for (Int32 K = 0; K < 4; ++K) G->ZetKolomReadonly(K, true);
        G->ZetValidatie(0, valJaarInt);
        schermbouw::Koppen(*G, Inkomen ? VerliesKoppen : CarryBackKoppen);
    }
    // PaginaBoven is the first height below the person tabs. From there Y7 runs down the page,
    // each step measured from the control just placed, so a change in row height moves all that
    // follows.
    int Y7 = schermbouw::Onder(*Label(this, B7, "LCarryBackBox1", "Box 1", loKolomKop, 24, PaginaBoven), 2);
    Label(this, B7, "LCarryBackBox2", "Box 2", loKolomKop, 400, PaginaBoven);
    for (TKolomGrid* G : {KgVerliesA, KgCBInkomenAb}) G->move(G->x(), Y7);
    // Both lower grids are placed under KgVerliesA, also the one of box 2, so that they stay on
    // one line although the income grid of box 2 has fewer rows.
    Y7 = schermbouw::Onder(*KgVerliesA, 12);
    for (TKolomGrid* G : {KgCarryBack2, KgCarryBackAb}) G->move(G->x(), Y7);
    Y7 = schermbouw::Onder(*KgCarryBack2, 20);
    // The carry-forward figures of the current person.
    for (const TStallingRij& R : AanslagStallingen()) {
        const int Y = Y7 + 22 * static_cast<int>(clStalling.size());
        Label(this, B7, AnsiString("L") + R.Naam, R.Kop, 24, Y);
        // The number of labels already made serves as the row counter for the height, so the list
        // has to be empty when the loop starts. The fourth figure, for instance, lands at Y7 + 66.
        clStalling.push_back(WaardeLabel(B7, R.Naam, 420, Y));
    }
    // Page 8.
    QWidget* B8 = Bladen[8];
    Label(this, B8, "LZvwBetaald", "Af: Betaalde voorlopige aanslagen", 24, 470);
    for (int p = 0; p < 2; ++p) {
        clZvwBetaald[p] = WaardeLabel(B8, AnsiString(p == 0 ? "clzvwBetaaldA" : "ClZvwBetaaldE"), 420 + 110 * p, 470);
        clZvwBetaald[p]->Hyperlink = "5020.00";
        clZvwBetaald[p]->OnClick = [this, p](TVitCustomLabel& S) {
            vq::guarded([&] { WaardeLabelClick(p, S.Hyperlink); });
        };
    }
    // The two captions below the table have no amount of their own. LDetailZvw changes its style
    // in ToonToestand when there is a detailed calculation to refer to.
    LNettoPremieZfw = Label(this, B8, "LNettoPremieZfw", "Netto premie Zvw", 24, 500);
    LDetailZvw = Label(this, B8, "LDetailZvw", "Zie de afdruk van Aanslagen voor detailberekening", 24, 520);
    // The column headers of the table pages; the partner's takes the partner word at every refresh.
    const std::array<std::pair<std::size_t, const char*>, 7> PartnerKoppen{{{3, "lpartner"},
                                                                            {4, "LHefecht"},
                                                                            {5, "lpartnerstring"},
                                                                            {6, "lpartnersring"},
                                                                            {8, "LEchtgenootZfW"},
                                                                            {14, "Lpartner142"},
                                                                            {15, "Lechtgenoot144"}}};
    // The partner's caption stays empty here and is collected in PartnerLabels. VerversKop fills
    // in the word and ToonToestand shows the label only when there is a fiscal partner.
    for (const auto& [Pagina, Naam] : PartnerKoppen) {
        Label(this, Bladen[Pagina], "LAangever" + std::to_string(Pagina), "Aangever", 440, 40);
        TNewLabel* L = Label(this, Bladen[Pagina], Naam, "", 550, 40);
        vq::setTag(L, 1);
        PartnerLabels.push_back(L);
    }
    // The questions and inputs beside the amount rows, under the page's own controls.
    std::vector<int> VrijeY(Bladen.size(), 470);
    // Below every control the page has, its footnotes included: their captions come with the data.
    for (std::size_t I = 0; I < Bladen.size(); ++I)
        for (const QWidget* W : Bladen[I]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            VrijeY[I] = std::max(VrijeY[I], W->y() + std::max(W->height(), 20) + 6);
    for (const TAanslagVraag& V : AanslagVragen()) {
        QWidget* Blad = Bladen[static_cast<std::size_t>(V.Pagina)];
        int& Y = VrijeY[static_cast<std::size_t>(V.Pagina)];
        // A caption is made for every question, also for one whose control serves one person. It
        // keeps VraagKoppen in step with AanslagVragen.
        VraagKoppen.push_back(Label(this, Blad, AnsiString("L") + V.Naam, V.Kop, 24, Y + 3));
        std::array<QWidget*, 2> C{};
        // One control or two, depending on PerPersoon. With one, the second place in C stays null,
        // and users of VraagControls must reckon with that.
        for (int p = 0; p < (V.PerPersoon ? 2 : 1); ++p) {
            const AnsiString Naam = AnsiString(V.Naam) + (V.PerPersoon ? (p == 0 ? "A" : "E") : "");
            const int X = 420 + 110 * p;
            // The letters mean something different when there are no answers: the first is then
            // the kind of input. The date is tested before the general case, which would otherwise
            // take it for a whole number.
            if (V.Items.empty() && V.Letters[0] == 'd') {
                C[static_cast<std::size_t>(p)] = Grid(this, Blad, Naam, X, Y, valDatumEE, 8);
            } else if (V.Items.empty()) {
                const bool Reeel = V.Letters[0] == 'e';
                auto* G = Grid(this, Blad, Naam, X, Y, Reeel ? valPosExt : valPosInt, Reeel ? 6 : 9);
                // The one real question is the residence factor, typed with its four decimals.
                if (Reeel) G->Kol(0).SetDecs(4);
                C[static_cast<std::size_t>(p)] = G;
            } else {
                auto* R = Radio(this, Blad, Naam, X, Y, V.Items, V.Letters);
                // Sized to its answers. A person's three answers stand under each other in the person's column;
                // the partner's stand right of the filer's.
                const bool Onder = V.PerPersoon && V.Items.size() > 2;
                // Three or more answers for each of two persons would not fit beside each other,
                // so those are stacked. Everything else stays on one line.
                R->SetArrangement(Onder ? baVertical : baHorizontal);
                // The width is measured in the group's own font, with the room of two letters X
                // and 16 pixels added to each answer for the button and the spacing. Breedst is
                // used for stacked answers and Samen, the sum, for answers in a row.
                const QFontMetrics FM(R->font());
                int Breedst = 0, Samen = 0;
                for (const AnsiString& Antwoord : V.Items) {
                    const int B = FM.horizontalAdvance(vq::qs(Antwoord)) + 2 * FM.horizontalAdvance(QStringLiteral("X")) + 16;
                    Breedst = std::max(Breedst, B);
                    Samen += B;
                }
                // Stacked, the height is a text line plus 4 for each answer and 4 extra: three
                // answers in a font of 16 pixels give 3 * 20 + 4 = 64. That is more than a normal
                // question row, and the next question's height is derived from the controls
                // themselves.
                if (Onder) R->resize(Breedst, static_cast<int>(V.Items.size()) * (FM.height() + 4) + 4);
                else R->resize(V.PerPersoon ? std::max(Samen, 105) : Samen, 24);
                // The partner's group normally starts at 530 but gives way when the filer's is
                // wider. If that one is 150 wide it ends at 570, and the partner's moves to 578.
                // The filer's control has to be made and sized first.
                if (p == 1) R->move(std::max(X, C[0]->x() + C[0]->width() + 8), Y);
                C[static_cast<std::size_t>(p)] = R;
            }
            // Ownership follows from the loop for a question per person and from VanPartner for a
            // single control. Both the tag and the list in which the control is enabled or
            // disabled depend on it.
            const std::size_t Wie = V.PerPersoon ? static_cast<std::size_t>(p) : V.VanPartner ? 1 : 0;
            if (Wie == 1) vq::setTag(C[static_cast<std::size_t>(p)], 1);
            // The page's question whether there is an allowance partner follows the partner's rule.
            const Int32 PartnerCode = ToeslagPartnerCode(V.Pagina);
            // The question on the allowance partner is recognised by the address of its variable,
            // not by its name: both sides must refer to the very same stored code. It goes into a
            // list of its own because RegelsToeslagen enables it under a different condition than
            // the inputs that depend on its answer.
            if (PartnerCode != 0 && V.Tekst && &V.Tekst(0) == &AlgemeneCode(PartnerCode))
                ToeslagPartnerVragen.push_back(C[static_cast<std::size_t>(p)]);
            else if (PartnerCode != 0) ToeslagInvoer[Wie].push_back(C[static_cast<std::size_t>(p)]);
            // For an input that belongs to the partner the caption joins the list as well, so it
            // turns grey together with the control. The captions of questions per person are
            // shared with the filer and stay as they are.
            if (PartnerCode != 0 && V.VanPartner) ToeslagInvoer[1].push_back(VraagKoppen.back());
        }
        // Added once per question, after both persons are handled, so that the index equals that
        // of the question in AanslagVragen.
        VraagControls.push_back(C);
        // A long question pushes its controls right rather than run under them.
        Y = std::max(Y + 26, schermbouw::Vraag(*VraagKoppen.back(), {C[0], C[1]}) + 2);
    }
    LZvwVoetnoot =
        Label(this, Bladen[9], "LZvwVoetnoot",
              "* Het Zvw-inkomen rekenen we (soms) terug uit de (ingevulde) bijdrage, zie F1-Help voor uitleg.", 24,
              VrijeY[9] + 10);
    // The marker is hung on the parent of the question's control and placed relative to it, so it
    // follows wherever the question ended up. VraagControl can find the control only because the
    // question loop has run.
    for (int p = 0; p < 2; ++p) {
        QWidget* R = VraagControl("ergVerzekerd", p);
        LNietVerzekerd[p] = Label(this, R->parentWidget(), AnsiString("LNietVerzekerd") + (p == 0 ? "A" : "E"), " !! ",
                                  R->x() + 80, R->y() - 12);
        if (p == 1) vq::setTag(LNietVerzekerd[1], 1);
    }
    // This adds further inputs to the lists that the question loop has already begun to fill, and
    // so to the set that RegelsToeslagen enables and disables.
    BouwToeslagen({Bladen[10], Bladen[11], Bladen[12], Bladen[13]});
    BouwWereld({Bladen[16], Bladen[17], Bladen[18], Bladen[19]});
}

// A resize can arrive before the constructor has made the book, hence the test. After that the
// book always fills the whole screen.
void TsubfrmAanslagen::resizeEvent(QResizeEvent* E) {
    TZelSubForm::resizeEvent(E);
    if (nbAanslag) nbAanslag->setGeometry(rect());
}

// Makes the controls for one page's amount rows and stores them in row order, which
// RegistreerControls relies on when it pairs Controls[R] with Tabel[R]. Names follow from page and
// row: row 5 of page 4 gets the caption Lp4r5 and the amounts clp4r5A and clp4r5E.
void TsubfrmAanslagen::BouwTabel(Int32 Pagina, QWidget* Blad, int Y) {
    const TAanslagPagina& P = AanslagPaginas()[static_cast<std::size_t>(Pagina)];
    auto& Controls = Rijen[static_cast<std::size_t>(Pagina)];
    const AnsiString Nr = std::to_string(Pagina);
    for (std::size_t R = 0; R < P.Rijen.size(); ++R) {
        const TAanslagRij& Rij = P.Rijen[R];
        TRijControls C;
        const AnsiString Naam = "p" + Nr + "r" + std::to_string(R);
        C.Kop = Label(this, Blad, "L" + Naam, Rij.Kop, 24, Y);
        // An empty rubric means a caption without a link. The first character is read directly, so
        // a row may hold an empty text here but not a null pointer.
        if (*Rij.Rubriek) {
            C.Kop->Hyperlink = Rij.Rubriek;
            C.Kop->OnClick = [this](TVitCustomLabel& S) { vq::guarded([&] { LHyperlinkClick(S); }); };
        }
        // The second caption starts 6 pixels after the first, whose width is therefore needed
        // first. It has its own rubric; on page 3 ToonToestand hides it unless one of the persons
        // qualifies.
        if (*Rij.Bijkop) {
            C.Bijkop = Label(this, Blad, "L" + Naam + "b", Rij.Bijkop, C.Kop->x() + C.Kop->width() + 6, Y);
            if (*Rij.BijkopRubriek) {
                C.Bijkop->Hyperlink = Rij.BijkopRubriek;
                C.Bijkop->OnClick = [this](TVitCustomLabel& S) { vq::guarded([&] { LHyperlinkClick(S); }); };
            }
        }
        // A period row has its amounts in the period grids; a joint row, a filer's-only row and a row of
        // next year's indication have one amount.
        const bool EenKolom = Rij.Notatie == N::J || Rij.Notatie == N::PBAangever || Rij.Notatie == N::PBPartner;
        // Amounts that do not exist remain null in C.Bedrag, and both RegistreerControls and
        // ToonToestand skip nulls. Giving a notation another number of columns thus needs no
        // change there.
        const int Kolommen = Rij.Notatie == N::Periode ? 0 : EenKolom ? 1 : 2;
        for (int p = 0; p < Kolommen; ++p) {
            C.Bedrag[static_cast<std::size_t>(p)] = WaardeLabel(Blad, "cl" + Naam + (p == 0 ? "A" : "E"), 420 + 110 * p, Y);
            if (p == 1) vq::setTag(C.Bedrag[1], 1);
        }
        // Stored even when the row has no amounts, because the place in the list is the row
        // number. Page rules reach rows by that number, such as Rijen[2][4].
        Controls.push_back(C);
        Y += 22;
    }
}

// Lays out page 0 from top to bottom and returns the height at which Bouw puts the page's table
// row. Y is carried from one control to the next, so an extra row in a grid pushes down all that
// stands below.
int TsubfrmAanslagen::BouwVerdeling(QWidget* B) {
    LFiscPartners = Label(this, B, "LFiscPartners", "Keuze voor fiscaal jaarpartnerschap?", 24, 40);
    ergFiscPartners = Radio(this, B, "ergFiscPartners", 300, 36, {"Nee", "Ja"}, "nj");
    // This choice has a handler of its own besides its binding, because changing it alters which
    // cells the split grids are bound to.
    ergFiscPartners->OnClick = [this] { vq::guarded([this] { ergFiscPartnersClick(); }); };
    Label(this, B, "LHandtekening", "Handtekening partner nodig?", 24, 70);
    LHAndA = Label(this, B, "LHAndA", "", 300, 70);
    LHAndE = Label(this, B, "LHAndE", "", 400, 70);
    // The person screen holds the answers on the liability: the link opens it at its first page.
    LvereistBBP = Label(this, B, "LvereistBBP", "Vereist 2x kwalificerende buitenl. belastingplicht", 24, 12);
    LvereistBBP->OnClick = [this](TVitCustomLabel&) {
        vq::guarded([this] {
            if (TVitHoofdForm* H = HoofdForm()) H->ActiveerSubForm(SchermPersoon, "", 0);
        });
    };
    BBPAang1 = Label(this, B, "BBPAang1", "", 300, 12);
    BBpEcht1 = Label(this, B, "BBpEcht1", "", 400, 12);
    vq::setTag(BBpEcht1, 1);
    Label(this, B, "LVerdelingKop", "Verdeling box 1 en 2 gemeenschappelijke posten", 24, 100);
    // Three grids under each other, each with the heading row of its amount columns (the partner's takes the
    // partner word at every refresh) and a caption beside each row.
    int Y = 102;
    // Makes one split grid and moves Y below it; Y is captured by reference, so the order of the
    // calls is the order on the page. The columns are joint amount, spacer, filer, spacer,
    // partner, and the numbers 0, 2 and 4 recur in KoppelVerdeling, DeelVerlaten and
    // RegelsVerdeling.
    auto MaakGrid = [&](const char* Naam, std::vector<AnsiString> Koppen) {
        auto* G = Grid(this, B, Naam, 300, Y, valInt, 9, 5, static_cast<Int32>(Koppen.size()));
        G->SetDefaultRowHeight(21);
        // The spacers are text columns of three characters that cannot be typed in. They get their
        // content when KoppelVerdeling binds them to Tussenruimte.
        for (Int32 K : {1, 3}) {
            G->ZetValidatie(K, valTekst);
            G->ZetMaxKars(K, 3);
            G->ZetKolomReadonly(K, true);
        }
        schermbouw::Koppen(*G, {"Samen", "", "Aangever", "", ""});
        // All names are put in place before the row captions are made. Those hold bare pointers
        // into these strings, and adding another string later could move them and leave the
        // pointers dangling. The names, such as kgVerdPGAKop2, are used again by KoppelVerdeling
        // to find a caption.
        std::vector<AnsiString> Namen;
        for (std::size_t R = 0; R < Koppen.size(); ++R) Namen.push_back(AnsiString(Naam) + "Kop" + std::to_string(R));
        std::vector<schermbouw::TRijKop> Rijkoppen;
        for (std::size_t R = 0; R < Koppen.size(); ++R) Rijkoppen.push_back({Namen[R].c_str(), Koppen[R]});
        schermbouw::RijKoppen(this, *G, 24, Rijkoppen);
        Y = schermbouw::Onder(*G, 4);
        return G;
    };
    kgVerdBox1 = MaakGrid("kgVerdBox1", {"Eigen woning"});
    kgVerdPGA = MaakGrid("kgVerdPGA", {"Alimentatie e.d.", "Specifieke zorgkosten", "Weekendbezoek gehandicapt kind",
                                       "Studiekosten", "Giften"});
    // Only these two grids have a typed share in the partner's column that must stay within the
    // joint amount. In the box-2 grid the transfer is typed in the first column, outside this
    // check.
    for (TKolomGrid* G : {kgVerdBox1, kgVerdPGA})
        G->OnExitField = [this](TKolomGrid& G, const AnsiString& Tekst, bool& Mag) { DeelVerlaten(G, Tekst, Mag); };
    // Over the joint column of box 2: which way its amount goes.
    LAangToEcht = Label(this, B, "LAangToEcht", "", 300, Y + 2);
    // Setting Y here is what places the third grid, as MaakGrid reads the same variable.
    Y = schermbouw::Onder(*LAangToEcht, 2);
    kgVerdBox2 = MaakGrid("kgVerdBox2", {"Restant persoonsgebonden aftrek ", "Voordeel uit aanmerkelijk belang"});
    // Plain panels with a filled background that cover columns of the grids when these do not
    // apply. The position given here is provisional: RegelsVerdeling computes the real one from
    // the column edges every time.
    pRolgordijnE1 = Maak<QWidget>(this, B, "pRolgordijnE1", 520, 124);
    pRolgordijnE1->setAutoFillBackground(true);
    pRolgordijnS1 = Maak<QWidget>(this, B, "pRolgordijnS1", 300, 124);
    pRolgordijnS1->setAutoFillBackground(true);
    // The tax to pay without and with fiscal partnership, in a box that takes the calculation's caption.
    GroupBox1 = Maak<QGroupBox>(this, B, "GroupBox1", 16, Y + 12);
    GroupBox1->setTitle(vq::qs("Te betalen belasting en premies (incl. Zvw)"));
    GroupBox1->resize(400, 72);
    LBelastingNiet1 = Label(this, GroupBox1, "LBelastingNiet1", "Geen fiscaal partnerschap ", 8, 22);
    clBelastingNiet1 = WaardeLabel(GroupBox1, "clBelastingNiet1", 284, 22);
    LBelastingWel1 = Label(this, GroupBox1, "LBelastingWel1", "Wel fiscaal partnerschap", 8, 44);
    clBelastingWel1 = WaardeLabel(GroupBox1, "clBelastingWel1", 284, 44);
    Y = schermbouw::Onder(*GroupBox1, 8);
    btnSysVerd = Maak<QPushButton>(this, B, "btnSysVerd", 24, Y);
    btnSysVerd->setText(vq::qs("Verdelen volgens percentages, optimalisatie.."));
    btnSysVerd->resize(300, 26);
    QObject::connect(btnSysVerd, &QPushButton::clicked, this, [this] { vq::guarded([this] { btnSysVerdClick(); }); });
    Y = schermbouw::Onder(*btnSysVerd, 8);
    sbKopieVerdeling = Maak<QPushButton>(this, B, "sbKopieVerdeling", 24, Y);
    sbKopieVerdeling->setText(vq::qs("Kopie huidige verdeling bewaren"));
    sbKopieVerdeling->resize(260, 26);
    sbTerugzetten = Maak<QPushButton>(this, B, "sbTerugzetten", 300, Y);
    sbTerugzetten->setText(vq::qs("Kopie eerdere verdeling terugzetten"));
    sbTerugzetten->resize(260, 26);
    // One handler serves both buttons and tells them apart by the sender, so the button itself is
    // captured and passed on.
    for (QPushButton* K : {sbKopieVerdeling, sbTerugzetten})
        QObject::connect(K, &QPushButton::clicked, this, [this, K] { vq::guarded([&] { sbTerugzettenClick(K); }); });
    // The page's table row follows, its joint amount under the "Samen" column.
    Y = schermbouw::Onder(*sbKopieVerdeling, 10);
    // Takes the same height as the table row that Bouw adds next, which is why Y is returned
    // unchanged.
    clGeenWoningschuldSamen = WaardeLabel(B, "clGeenWoningschuldSamen", 300, Y);
    return Y;
}

// Makes the four period columns of pages 1 and 2, in the order filer first and second period, then
// partner first and second. AanslagPeriodeKolom uses the same order. The row captions themselves
// come from BouwTabel, which makes no amount labels for period rows.
void TsubfrmAanslagen::BouwPerioden(QWidget* Blad1, QWidget* Blad2) {
    const std::array<const char*, 4> Bezit{"KgBezit1a", "KgBezit2a", "KgBEzit1E", "Kgbezit2E"};
    const std::array<const char*, 4> BezitKop{"NlKolom1a", "NlKolom2a", "NlKolom1e", "NlKolom2e"};
    const std::array<const char*, 4> BezitSubkop{"Subkopkolom1a", "Subkopkol2a", "SubkopKolom1e", "SubkopKolom2e"};
    const std::array<const char*, 4> Voordeel{"KgVOordeel1a", "KgVOordeel2a", "KgVOordeel1e", "KgVOordeel2e"};
    const std::array<const char*, 4> Wie{"1a", "2a", "1e", "2e"};
    // Columns lie 95 pixels apart. The grids start at 58, two pixels above the captions at 60, so
    // that the text in the cells is level with them. Their row counts, 18 and 6, equal the number
    // of period rows in AanslagPaginas.
    for (std::size_t K = 0; K < 4; ++K) {
        const int X = 300 + 95 * static_cast<int>(K);
        LBezitKop[K] = Label(this, Blad1, BezitKop[K], "", X, 20);
        LBezitSubkop[K] = Label(this, Blad1, BezitSubkop[K], "", X, 38);
        KgBezit[K] = Grid(this, Blad1, Bezit[K], X, 58, valInt, 9, 1, 18);
        LVoordeelKop[K] = Label(this, Blad2, AnsiString("LVoordeelKop") + Wie[K], "", X, 20);
        LVoordeelSubkop[K] = Label(this, Blad2, AnsiString("LVoordeelSubkop") + Wie[K], "", X, 38);
        KgVoordeel[K] = Grid(this, Blad2, Voordeel[K], X, 58, valInt, 9, 1, 6);
        for (TKolomGrid* G : {KgBezit[K], KgVoordeel[K]}) {
            // One grid row beside each row caption: 21 pixels and the grid line make the captions' 22.
            G->SetDefaultRowHeight(21);
            G->ZetKolomReadonly(0, true);
            if (K >= 2) vq::setTag(G, 1);
        }
    }
    // Page 2 has seven table rows, numbered 0 to 6, so this total takes the next place: 60 + 22 *
    // 7 = 214.
    LBelastingWel3 = Label(this, Blad2, "LBelastingWel3", "Gezamenlijke belasting", 24, 60 + 22 * 7);
    clBelastingWel3 = WaardeLabel(Blad2, "clBelastingWel3", 420, 60 + 22 * 7);
}

// Makes what the allowance pages have beyond table rows and questions. Inputs are sorted as they
// are made into ToeslagInvoer, index 0 for the filer and 1 for the partner, and a new input that
// is left out there would stay open when the allowances are coupled to the return.
void TsubfrmAanslagen::BouwToeslagen(const std::array<QWidget*, 4>& B) {
    for (std::size_t I = 0; I < 4; ++I) {
        Label(this, B[I], "LKoppelToeslag" + std::to_string(I), "Koppel toeslag(en) met aangifte?", 24, 36);
        // The same question stands on all four pages and is bound to one general code, so an
        // answer on one page holds for the others. A control for each page is needed since a
        // control has a single parent.
        ergKoppelToeslag[I] = Radio(this, B[I], "ergKoppelToeslag" + std::to_string(I), 300, 32, {"Ja", "Nee"}, "jn");
        ergKoppelToeslag[I]->resize(140, 26);
    }
    const std::array<const char*, 2> Wie{"A", "E"};
    // Page 10.
    Label(this, B[0], "LToetsingsinkomenZorg", "Toetsingsinkomen", 24, 64);
    for (int p = 0; p < 2; ++p) {
        kgToetsingsinkomenZorg[p] = Grid(this, B[0], AnsiString("kgToetsingsinkomenZorg") + Wie[p], 420 + 110 * p, 60, valInt, 9);
        ToeslagInvoer[p].push_back(kgToetsingsinkomenZorg[p]);
    }
    Label(this, B[0], "LHeeftPartner", "Heeft u een partner?", 24, 170);
    // Three answers with the letters n, j and w. The rules below test for "n" alone, so "w" is
    // treated there like a yes. Both this group and the check box after it fall under the
    // conditions for the partner question, not under those for the filer's inputs.
    ergHeeftPartner = Radio(this, B[0], "ergHeeftPartner", 300, 166,
                            {"Nee", "Ja,  toeslagpartner", "Wel, maar niet voor toeslag"}, "njw");
    ergHeeftPartner->resize(420, 26);
    ToeslagPartnerVragen.push_back(ergHeeftPartner);
    cbxToeslagPartner = Maak<TVitCheckBox>(this, B[0], "cbxToeslagPartner", 24, 200);
    cbxToeslagPartner->setText(vq::qs("Toeslagpartner zonder fiscaal partnerschap"));
    cbxToeslagPartner->resize(360, 20);
    ToeslagPartnerVragen.push_back(cbxToeslagPartner);
    Label(this, B[0], "LBerekendeZorgtoeslag", "Berekende zorgtoeslag ####", 24, 230);
    Label(this, B[0], "LVerschilZorgtoeslag", "Verschil ontvangen/berekende zorgtoeslag", 24, 252);
    // The third column, at 640, holds the amount of both persons together. RegelsToeslagen shows
    // either that column or the separate ones, never both at once.
    for (int k = 0; k < 3; ++k) {
        const AnsiString W = k == 2 ? "S" : Wie[static_cast<std::size_t>(k)];
        clZorgtoeslag[k] = WaardeLabel(B[0], "clZorgtoeslag" + W, 420 + 110 * k, 230);
        clZorgVerschil[k] = WaardeLabel(B[0], "clZorgVerschil" + W, 420 + 110 * k, 252);
    }
    // Page 11.
    Label(this, B[1], "LKaleHuur", "Hoeveel kale huur betaalt u per maand voor de woning?", 24, 150);
    kgKaleHuur = Grid(this, B[1], "kgKaleHuur", 420, 146, valPosExt, 7);
    Label(this, B[1], "LServicekosten", "Servicekosten per maand die meetellen (max. 4 x \x80 12)", 24, 174);
    kgServicekosten = Grid(this, B[1], "kgServicekosten", 420, 170, valPosExt, 7);
    // Amounts per month in euros and cents.
    kgKaleHuur->Kol(0).SetDecs(2);
    kgServicekosten->Kol(0).SetDecs(2);
    ToeslagInvoer[0].push_back(kgKaleHuur);
    ToeslagInvoer[0].push_back(kgServicekosten);
    Label(this, B[1], "LHuurtoeslagMaand", "Huurtoeslag/maand", 24, 204);
    clHuurtoeslagMaand = WaardeLabel(B[1], "clHuurtoeslagMaand", 420, 204, valExt);
    Label(this, B[1], "LHuurtoeslagVolgendJaar", "Volgend jaar indicatie", 24, 226);
    clHuurtoeslagVolgendJaar = WaardeLabel(B[1], "clHuurtoeslagVolgendJaar", 420, 226, valExt);
    // The co-residents: date of birth and income in the filer's person data, the young-child marker in the
    // partner's, as the rent-allowance formulas read them; a caption beside each row.
    kgMedebewoners = Grid(this, B[1], "kgMedebewoners", 300, 256, valDatumEE, 8, 3, 5);
    kgMedebewoners->SetDefaultRowHeight(21);
    // The three columns take different input: a date of up to 8 characters, an amount of up to 9
    // and one letter, j or n. Capitals are accepted as well because Bereken turns the letter into
    // lower case before the calculation reads it.
    kgMedebewoners->ZetValidatie(1, valInt);
    kgMedebewoners->ZetMaxKars(1, 9);
    kgMedebewoners->ZetValidatie(2, val1KarStr);
    kgMedebewoners->ZetMaxKars(2, 1);
    kgMedebewoners->ZetSpecStr(2, "jnJN");
    kgMedebewoners->VrijeLijst = true;  // the co-residents in any order: a row may go in between
    schermbouw::Koppen(*kgMedebewoners, {"Geboortedatum", "Toetsingsinkomen", "Kind j/n"});
    {
        // Arrays of fixed size, so the strings do not move while the row captions point at their
        // characters.
        std::array<AnsiString, 5> Teksten;
        std::array<AnsiString, 5> Namen;
        std::vector<schermbouw::TRijKop> Rijkoppen;
        for (std::size_t R = 0; R < 5; ++R) {
            Namen[R] = "LMedebewoner" + std::to_string(R + 1);
            Teksten[R] = "Medebewoner " + std::to_string(R + 1);
            Rijkoppen.push_back({Namen[R].c_str(), Teksten[R]});
        }
        schermbouw::RijKoppen(this, *kgMedebewoners, 24, Rijkoppen);
    }
    ToeslagInvoer[0].push_back(kgMedebewoners);
    // The number of labels made so far sets the height, 20 pixels per line from 60. The labels
    // have no name, carry tag 101 and are hidden by RegistreerControls whenever page 11 is bound.
    for (const char* Tekst : {"Rekeninkomen:", "Rekeninkomen oud:", "Tslag kortingsg: ", "Tslag aftoppingsg",
                              "Tslag 50% g ", "Kortgr:", "Aftop/50% gr", "Maxgrs:", "Bhuur: "}) {
        auto* L = Label(this, B[1], "", Tekst, 600, 60 + 20 * static_cast<int>(Werkcijfers.size()));
        vq::setTag(L, 101);
        Werkcijfers.push_back(L);
    }
    // Page 12: the hours above the amount rows.
    Label(this, B[2], "LGewerkteUren", "Gewerkte uren per maand", 24, 64);
    // The persons are 170 apart here instead of 110, as the hours per week stand to the right of
    // each input. RegelsToeslagen fills in those texts.
    for (int p = 0; p < 2; ++p) {
        kgGewerkteUren[p] = Grid(this, B[2], AnsiString("kgGewerkteUren") + Wie[p], 420 + 170 * p, 60, valPosInt, 5);
        LUrenPerWeek[p] = Label(this, B[2], AnsiString("LUrenPerWeek") + Wie[p], "", 500 + 170 * p, 64);
        ToeslagInvoer[p].push_back(kgGewerkteUren[p]);
    }
    KgKindertoeslagKind = Grid(this, B[2], "KgKindertoeslagKind", 24, 240, valInt, 9, 7, 5);
    // The heading row is part of the grid, while the bindings in KoppelToeslagen count from the
    // first row below it.
    KgKindertoeslagKind->SetFixedRows(1);
    const std::array<const char*, 7> Koppen{"Uren", "=", "Kosten/uur", "=", "Totaal", "Opvang (B/D/G/H)", "Toeslag"};
    const std::array<TvalType, 7> Soorten{valPosInt, valPosExt, valPosExt, valPosExt, valInt, val1KarStr, valInt};
    // The two arrays run parallel to the columns. Columns 1, 3, 4 and 6 are results and closed;
    // hours, price and kind of care, columns 0, 2 and 5, are typed.
    for (Int32 K = 0; K < 7; ++K) {
        KgKindertoeslagKind->ZetKopRegel(K, Koppen[static_cast<std::size_t>(K)]);
        KgKindertoeslagKind->ZetValidatie(K, Soorten[static_cast<std::size_t>(K)]);
        KgKindertoeslagKind->ZetKolomReadonly(K, K == 1 || K == 3 || K == 4 || K == 6);
    }
    // Hours counted with 1 decimal, the prices with 2.
    KgKindertoeslagKind->Kol(1).SetDecs(1);
    KgKindertoeslagKind->Kol(2).SetDecs(2);
    KgKindertoeslagKind->Kol(3).SetDecs(2);
    KgKindertoeslagKind->ZetMaxKars(0, 5);
    KgKindertoeslagKind->ZetMaxKars(5, 1);
    // Both cases may be typed; the calculation gets lower case after Bereken has converted it.
    KgKindertoeslagKind->ZetSpecStr(5, "BDGHbdgh");
    KgKindertoeslagKind->VrijeLijst = true;  // a row per child
    ToeslagInvoer[0].push_back(KgKindertoeslagKind);
    // Page 13.
    LLeeftijdsprong[0] = Label(this, B[3], "LLeeftijdsprong",
                               "Door leeftijdsprong in #### wisselend maandbedrag (zie afdruk)", 24, 440);
    LLeeftijdsprong[1] = Label(this, B[3], "LLeeftijdsprongVolgendJaar",
                               "Door leeftijdsprong in ###+ wisselend maandbedrag (zie afdruk)", 24, 458);
    // The children: initials in the partner's person data, dates of birth in the filer's, as the child
    // budget counts them.
    Label(this, B[3], "LKinderenKgb", "Voorletters/geboortedata kinderen", 24, 200);
    // Eight rows, the number that KoppelToeslagen binds. Both columns are texts in the data,
    // although the second accepts only a date of 8 characters.
    kgKinderenKgb = Grid(this, B[3], "kgKinderenKgb", 300, 196, valTekst, 10, 2, 8);
    kgKinderenKgb->ZetValidatie(1, valDatumEE);
    kgKinderenKgb->ZetMaxKars(1, 8);
    schermbouw::Koppen(*kgKinderenKgb, {"Voorletters", "Geboortedatum"});
    kgKinderenKgb->VrijeLijst = true;  // a row per child
    ToeslagInvoer[0].push_back(kgKinderenKgb);
    Label(this, B[3], "LToetsingsinkomenKgb", "Toetsingsinkomen", 24, 64);
    for (int p = 0; p < 2; ++p) {
        kgToetsingsinkomenKgb[p] = Grid(this, B[3], AnsiString("kgToetsingsinkomenKgb") + Wie[p], 420 + 110 * p, 60, valInt, 9);
        ToeslagInvoer[p].push_back(kgToetsingsinkomenKgb[p]);
    }
}

// ---- bindings

void TsubfrmAanslagen::RegistreerControls() {
    // Binds the controls of the current page only, so a change of page or person needs a new
    // binding. The book must be built before the base class starts, and the base class comes
    // before the bindings of this screen.
    ZorgVoorControls();
    TZelSubForm::RegistreerControls();
    // Without a value table there are no cells to refer to; the screen then stays unbound rather
    // than bound to nothing.
    if (!Waardetabel) return;
    const Int32 Pagina = HuidigePagina;
    if (Pagina < 0 || Pagina >= static_cast<Int32>(Rijen.size())) return;
    const auto& Tabel = AanslagPaginas()[static_cast<std::size_t>(Pagina)].Rijen;
    auto& Controls = Rijen[static_cast<std::size_t>(Pagina)];
    // Table and controls have the same length and order by construction in BouwTabel. Missing
    // amounts are null and are passed over.
    for (std::size_t R = 0; R < Tabel.size(); ++R)
        for (int p = 0; p < 2; ++p)
            if (TCalcLabel* L = Controls[R].Bedrag[static_cast<std::size_t>(p)])
                KoppelCalcLabelGetal(*L, AanslagCel(Tabel[R], p));
    const auto& Vragen = AanslagVragen();
    for (std::size_t I = 0; I < Vragen.size(); ++I) {
        const TAanslagVraag& V = Vragen[I];
        if (V.Pagina != Pagina) continue;
        for (int p = 0; p < (V.PerPersoon ? 2 : 1); ++p) {
            QWidget* C = VraagControls[I][static_cast<std::size_t>(p)];
            // Each bound to its variable and recorded with its question.
            TNewLabel* Kop = VraagKoppen[I];
            // The control's type comes first and then which accessor the question has. A variable
            // declared in one of these conditions remains in scope in the branches after it, so
            // the last branch can still use G. It is reached for a grid with neither a text nor a
            // real number, which leaves the whole number.
            if (auto* R = dynamic_cast<TVitRadioGroup*>(C)) {
                schermbouw::KoppelKeuze(Kop, *R, V.Tekst(p));
            } else if (auto* G = dynamic_cast<TKolomGrid*>(C); G && V.Tekst) {
                schermbouw::KoppelTekst(Kop, *G, 0, 0, 8, V.Tekst(p));
            } else if (auto* G = dynamic_cast<TKolomGrid*>(C); G && V.Reeel) {
                KoppelGridCelExtended(0, 0, *G, V.Reeel(p));
                // For a real number binding and recording are two calls, where KoppelGetal and
                // KoppelTekst do the two together. Without this one the input would not be
                // recorded with its question.
                schermbouw::Definieer(Kop, G, 0, 0, &V.Reeel(p));
            } else if (G) {
                schermbouw::KoppelGetal(Kop, *G, 0, 0, V.Getal(p));
            }
        }
    }
    switch (Pagina) {
        case 0: KoppelVerdeling(); break;
        case 1:
        case 2: {
            std::array<TKolomGrid*, 4>& Grids = Pagina == 1 ? KgBezit : KgVoordeel;
            // The grid row is counted over the period rows alone. On page 2 items 279 to 204 thus
            // fill rows 0 to 5, and the dividend row after them, which has ordinary labels, does
            // not shift anything.
            for (Int32 K = 0; K < 4; ++K) {
                const TPeriodeKolom Kolom = AanslagPeriodeKolom(Pagina, K);
                Int32 Rij = 0;
                for (const TAanslagRij& R : Tabel)
                    if (R.Notatie == N::Periode)
                        KoppelGridCelGetal(0, Rij++, *Grids[static_cast<std::size_t>(K)],
                                           (*Waardetabel)(Kolom.Variant, Kolom.Entiteit, R.Item));
            }
            if (Pagina == 2) KoppelCalcLabelGetal(*clBelastingWel3, (*Waardetabel)(Variant(0), 2, 659));
            break;
        }
        case 4: {
            // Position V belongs to question V of KortingVragen in Bouw; the two lists must change
            // together.
            constexpr std::array<int, 4> Codes{12066, 12067, 12096, 12083};
            for (std::size_t V = 0; V < 4; ++V)
                for (int p = 0; p < 2; ++p)
                    schermbouw::KoppelKeuze(Kop("LKortingVraag" + std::to_string(V)),
                                            *ergKorting[V][static_cast<std::size_t>(p)], PersoonsCode(p, Codes[V]));
            schermbouw::KoppelKeuze(LPartnerControle, *ergPartnerControle, AlgemeneCode(11017));
            for (int p = 0; p < 2; ++p)
                schermbouw::KoppelGetal(Kop("LLevensloop"), *kgLevensloop[static_cast<std::size_t>(p)], 0, 0,
                                        PersoonsItem(p, 6554));
            break;
        }
        case 6:
            // Each person's amounts come from that person's own variant, so the two columns may
            // read different variants at the same moment.
            for (int p = 0; p < 2; ++p) {
                KoppelCalcLabelGetal(*clVoorlopigeTeruggaaf[p], (*Waardetabel)(Variant(p), p, 653));
                KoppelCalcLabelGetal(*clBetaaldeVoorlopig[p], (*Waardetabel)(Variant(p), p, 652));
                KoppelCalcLabelGetal(*clVerzilvering[p], (*Waardetabel)(Variant(p), p, 773));
            }
            schermbouw::KoppelKeuze(Kop("LVerzilvering"), *Ergverz, AlgemeneCode(11002));
            break;
        case 7: {
            // Rows 0-2 are the years this year's loss goes back over, row 3 this year itself.
            auto& Jaren = Verliestabel[static_cast<std::size_t>(HuidigePersoon() == 1 ? 1 : 0)];
            // Translates a grid column into the field of a loss record. The columns of the grid
            // and the fields of the record are not in the same order by themselves, so the cell is
            // always reached through this list.
            const std::array<int, 4> Velden{VerliesJaar, VerliesBedrag, VerliesGenomen, VerliesRest};
            for (Int32 R = 0; R < VerliesTerugJaren; ++R)
                for (Int32 K = 0; K < 4; ++K)
                    KoppelGridCelGetal(K, R, *KgVerliesA,
                                       Jaren[static_cast<std::size_t>(R)][static_cast<std::size_t>(Velden[static_cast<std::size_t>(K)])]);
            // The row of this year uses another field in its third column: what was carried back
            // stands in VerliesWerk1 and not in VerliesGenomen. It is the record directly after
            // the years a loss can go back, hence the index VerliesTerugJaren.
            const std::array<int, 4> Terug{VerliesJaar, VerliesBedrag, VerliesWerk1, VerliesRest};
            for (Int32 K = 0; K < 4; ++K)
                KoppelGridCelGetal(K, 0, *KgCarryBack2,
                                   Jaren[VerliesTerugJaren][static_cast<std::size_t>(Terug[static_cast<std::size_t>(K)])]);
            // Box 2 goes back one year: last year's positive income, this year's loss set off against it
            // and what is left of both (the loss step's person items).
            const Int32 p = HuidigePersoon() == 1 ? 1 : 0;
            // Item 6742 is bound in both box-2 grids, since the amount set off against last year's
            // income is the same as the amount taken from this year's loss.
            KoppelGridCelGetal(0, 0, *KgCBInkomenAb, CarryBackJaren[0]);
            KoppelGridCelGetal(1, 0, *KgCBInkomenAb, PersoonsItem(p, 6741));
            KoppelGridCelGetal(2, 0, *KgCBInkomenAb, PersoonsItem(p, 6742));
            KoppelGridCelGetal(3, 0, *KgCBInkomenAb, PersoonsItem(p, 6756));
            KoppelGridCelGetal(0, 0, *KgCarryBackAb, CarryBackJaren[1]);
            KoppelGridCelGetal(1, 0, *KgCarryBackAb, PersoonsItem(p, 6190));
            KoppelGridCelGetal(2, 0, *KgCarryBackAb, PersoonsItem(p, 6742));
            KoppelGridCelGetal(3, 0, *KgCarryBackAb, PersoonsItem(p, 6743));
            // The accessors are called with the person of this moment. The labels then stay tied
            // to that person's cells until the page is bound again.
            const auto& Stallingen = AanslagStallingen();
            for (std::size_t I = 0; I < Stallingen.size(); ++I)
                KoppelCalcLabelGetal(*clStalling[I], Stallingen[I].Bron(p));
            break;
        }
        case 8:
            for (int p = 0; p < 2; ++p) KoppelCalcLabelGetal(*clZvwBetaald[p], (*Waardetabel)(0, p, 745));
            break;
        case 10:
        case 11:
        case 12:
        case 13: KoppelToeslagen(); break;
        case 16:
        case 17:
        case 18:
        case 19: KoppelWereld(); break;
        default: break;
    }
    // Done at each binding of page 11, so these labels stay out of sight even if something has
    // shown them in the meantime.
    if (Pagina == 11)
        for (QWidget* W : Werkcijfers) W->hide();
}

// Connects the split grids to the calculation. What a column refers to depends on the partnership
// state: the partner's column is either an input or a result. This must therefore run again when
// that state changes, which ergFiscPartnersClick takes care of.
void TsubfrmAanslagen::KoppelVerdeling() {
    schermbouw::KoppelKeuze(LFiscPartners, *ergFiscPartners, AlgemeneCode(11035));
    const bool Verdeeld = PartnerState23();
    // A couple computed together over their one Dutch period divide their personal deductions as partners all
    // year do; the own home and box 2 stay each person's own for them.
    const bool PGAVerdeeld = PaarVerdeelt();
    // The joint column: the pair's of the year in variant 1 for partners all year; for a couple computed together
    // over their one Dutch period the pair's in variant 2, in which the return takes each partner's part beside
    // it; else variant 0's sum.
    const int j = HeelJaarPartners() ? 1 : PaarOverNLDPeriode() ? 2 : 0;
    // Binds one row of the first two grids. While items are divided, column 4 refers to the share
    // to the partner, which is stored with person 0 under its own number. Otherwise it refers to
    // the partner's own amount in the partner's variant. For studies, row 3, that is item 6346 or
    // item 384.
    auto Rij = [&](TKolomGrid& G, Int32 R, Int32 Item, Int32 PB, bool Delen) {
        KoppelGridCelGetal(0, R, G, (*Waardetabel)(j, 2, Item));
        KoppelGridCelTekst(1, R, G, 3, Tussenruimte);
        KoppelGridCelGetal(2, R, G, (*Waardetabel)(Variant(0), 0, Item));
        KoppelGridCelTekst(3, R, G, 3, Tussenruimte);
        // The partner's share is typed only while the items are divided.
        if (Delen) schermbouw::KoppelGetal(Kop(vq::ansi(G.objectName()) + "Kop" + std::to_string(R)), G, 4, R,
                                           PersoonsItem(0, PB));
        else KoppelGridCelGetal(4, R, G, (*Waardetabel)(Variant(1), 1, Item));
    };
    // The own home follows Verdeeld and the personal deductions follow PGAVerdeeld, so one grid
    // can be open while the other is closed.
    Rij(*kgVerdBox1, 0, 139, 6342, Verdeeld);
    // Pairs of the amount to divide and the item that stores the partner's share. DeelVerlaten has
    // the same first numbers in the same order, and a change here has to be made there too.
    const std::array<std::pair<Int32, Int32>, 5> PGA{{{397, 6343}, {363, 6344}, {338, 6345}, {384, 6346}, {392, 6347}}};
    for (std::size_t R = 0; R < PGA.size(); ++R)
        Rij(*kgVerdPGA, static_cast<Int32>(R), PGA[R].first, PGA[R].second, PGAVerdeeld);
    // Box 2 works the other way round: the transfer is typed in the joint column, and the columns
    // of filer and partner show the result.
    const std::array<std::pair<Int32, Int32>, 2> Box2{{{399, 6451}, {193, 6348}}};
    // Fills Overdrachten before the cells below are bound to it, so that the grid starts with the
    // present amounts and the right direction.
    ToonOverdrachten();
    for (std::size_t R = 0; R < Box2.size(); ++R) {
        schermbouw::KoppelGetal(Kop("kgVerdBox2Kop" + std::to_string(R)), *kgVerdBox2, 0, static_cast<Int32>(R),
                                Overdrachten[R]);
        KoppelGridCelTekst(1, static_cast<Int32>(R), *kgVerdBox2, 3, Tussenruimte);
        KoppelGridCelGetal(2, static_cast<Int32>(R), *kgVerdBox2, (*Waardetabel)(Variant(0), 0, Box2[R].first));
        KoppelGridCelTekst(3, static_cast<Int32>(R), *kgVerdBox2, 3, Tussenruimte);
        KoppelGridCelGetal(4, static_cast<Int32>(R), *kgVerdBox2, (*Waardetabel)(Variant(1), 1, Box2[R].first));
    }
    // The closed columns are set at every binding, because the same grid can change between input
    // and display when the partnership changes. They must agree with the choice made in the row
    // helper: column 4 is open exactly where it was bound to a share.
    for (TKolomGrid* G : {kgVerdBox1, kgVerdPGA}) {
        for (Int32 K : {0, 2}) G->ZetKolomReadonly(K, true);
        G->ZetKolomReadonly(4, G == kgVerdPGA ? !PGAVerdeeld : !Verdeeld);
    }
    kgVerdBox2->ZetKolomReadonly(0, !Verdeeld);
    for (Int32 K : {2, 4}) kgVerdBox2->ZetKolomReadonly(K, true);
    KoppelCalcLabelGetal(*clGeenWoningschuldSamen, (*Waardetabel)(j, 2, 148));
    // Entity 2 in variant 0 gives the tax of both without partnership. The line after it takes the
    // variant that VerdeelPlaats names, so the two can be compared side by side.
    KoppelCalcLabelGetal(*clBelastingNiet1, (*Waardetabel)(0, 2, 659));
    KoppelCalcLabelGetal(*clBelastingWel1, (*Waardetabel)(VerdeelPlaats().Belastingvariant, 2, 659));
}

namespace {

// The order equals that of the rows in the box-2 grid, so Overdrachten[R] belongs to row R.
constexpr std::array<int, 2> OverdrachtItems{6451, 6348};

}  // namespace

// Prepares the stored transfers for display. The sign carries the direction, but the screen shows
// positive numbers with an arrow where it can. Only when at least one transfer is negative and
// none is positive do both signs flip: -500 and 0 appear as 500 and 0 with the arrow reversed.
// With -500 and 200 there is no single direction, so the numbers keep their sign.
void TsubfrmAanslagen::ToonOverdrachten() {
    bool Heen = false, Terug = false;
    for (int I : OverdrachtItems) {
        Heen = Heen || PersoonsItem(0, I) > 0;
        Terug = Terug || PersoonsItem(0, I) < 0;
    }
    OverdrachtOmgekeerd = Terug && !Heen;
    // The negation is checked because the lowest 32-bit number has no positive counterpart.
    for (std::size_t R = 0; R < OverdrachtItems.size(); ++R) {
        const Int32 Deel = PersoonsItem(0, OverdrachtItems[R]);
        Overdrachten[R] = OverdrachtOmgekeerd ? rt::checked::neg(Deel) : Deel;
    }
    // Remembers what was put on the screen. NeemOverdrachtenOver compares with it to see what the
    // user has changed.
    OverdrachtenGetoond = Overdrachten;
}

// Writes back the transfers that differ from what was shown and turns the sign again when the
// arrow was reversed: 500 changed to 600 under a reversed arrow is stored as -600. An untouched
// amount is left alone, so a newer value in the data is not overwritten by an old display.
// OverdrachtOmgekeerd must still be the one used at the last display.
void TsubfrmAanslagen::NeemOverdrachtenOver() {
    for (std::size_t R = 0; R < OverdrachtItems.size(); ++R)
        if (Overdrachten[R] != OverdrachtenGetoond[R])
            PersoonsItem(0, OverdrachtItems[R]) = OverdrachtOmgekeerd ? rt::checked::neg(Overdrachten[R]) : Overdrachten[R];
}

// Checks the partner's share when the user leaves its cell and brings it back within the joint
// amount. It steps aside when leaving was already refused, in other columns, when the cell was not
// edited and when the text is not a whole number.
void TsubfrmAanslagen::DeelVerlaten(TKolomGrid& G, const AnsiString& Tekst, bool& Mag) {
    const TGridCoord C = G.VorigeCel;
    if (!Mag || C.X != 4 || !G.CelBewerkt(C.X, C.Y)) return;
    Int32 Deel = 0;
    if (!StrNaarInt(Tekst, Deel)) return;
    static constexpr std::array<int, 5> PGA{397, 363, 338, 384, 392};
    // The cell position counts the heading rows too, so these are taken off to get the index of
    // the item. The first row under one heading row is 1 - 1 = 0.
    const Int32 Rij = C.Y - G.FixedRows();
    if (&G == kgVerdPGA && (Rij < 0 || Rij >= static_cast<Int32>(PGA.size()))) return;
    // The first grid has one row and a fixed item, so the row number is not used there. In the
    // other grid the check just above keeps the index within the list.
    const int Item = &G == kgVerdBox1 ? 139 : PGA[static_cast<std::size_t>(Rij)];
    // The recalculation gives the partner no more than the pair's amount, and the rest to the filer: a part
    // beyond it would read as another division once filer and partner are swapped. A part typed before the pair
    // has an amount to divide is kept as typed.
    const Int32 Samen = (*Waardetabel)(1, VerdeelPlaats().Samen, Item);
    // With 1000 to divide, a typed 1200 becomes 1000 and a typed 400 stays as it is, in which case
    // the next line ends the method without a message.
    const Int32 Grens = BegrensTussenNulEn(Deel, Samen);
    if (Samen == 0 || Grens == Deel) return;
    const auto Bedrag = [](Int32 X) { return rt::trim(IntMetPunten(X, 15)); };
    ToonMelding("Het deel naar de partner (" + Bedrag(Deel) + ") ligt niet tussen 0 en het bedrag samen (" +
                    Bedrag(Samen) + ").\r\nHet deel wordt " + Bedrag(Grens) + ".",
                mtInformation, mbOK);
    // Puts the corrected number in the cell as plain digits, without the thousands separators used
    // in the message.
    G.ZetCel(C.X, C.Y, IntNaarStr(Grens));
}

// Binds the controls that BouwToeslagen made for the current page. It is called for pages 10 to 13
// only, and the index Pagina - 10 depends on that.
void TsubfrmAanslagen::KoppelToeslagen() {
    const Int32 Pagina = HuidigePagina;
    schermbouw::KoppelKeuze(Kop("LKoppelToeslag" + std::to_string(Pagina - 10)),
                            *ergKoppelToeslag[static_cast<std::size_t>(Pagina - 10)], AlgemeneCode(11019));
    switch (Pagina) {
        case 10:
            for (int p = 0; p < 2; ++p) {
                schermbouw::KoppelGetal(Kop("LToetsingsinkomenZorg"), *kgToetsingsinkomenZorg[p], 0, 0,
                                        PersoonsItem(p, 6615));
                KoppelCalcLabelGetal(*clZorgtoeslag[p], (*Waardetabel)(0, p, 704));
                KoppelCalcLabelGetal(*clZorgVerschil[p], (*Waardetabel)(0, p, 706));
            }
            // The joint column reads entity 2 in variant 1, while the two separate columns read
            // each person in variant 0.
            KoppelCalcLabelGetal(*clZorgtoeslag[2], (*Waardetabel)(1, 2, 704));
            KoppelCalcLabelGetal(*clZorgVerschil[2], (*Waardetabel)(1, 2, 706));
            schermbouw::KoppelKeuze(Kop("LHeeftPartner"), *ergHeeftPartner, AlgemeneCode(11005));
            // The check box is bound to a whole number, whereas the calculation keeps a boolean.
            // This copy bridges the two, and Bereken carries the answer back as long as page 10 is
            // the current one.
            ToeslagPartnerKeuze = ToeslagPartner ? 1 : 0;
            KoppelCheckBoxGetal(*cbxToeslagPartner, ToeslagPartnerKeuze);
            break;
        case 11:
            // Rent and service costs are typed into the record; positions 11 and 27 of the same
            // record are read as results for this year and next year.
            KoppelGridCelExtended(0, 0, *kgKaleHuur, HuurtoeslagRecord[1]);
            schermbouw::Definieer(Kop("LKaleHuur"), kgKaleHuur, 0, 0, &HuurtoeslagRecord[1]);
            KoppelGridCelExtended(0, 0, *kgServicekosten, HuurtoeslagRecord[2]);
            schermbouw::Definieer(Kop("LServicekosten"), kgServicekosten, 0, 0, &HuurtoeslagRecord[2]);
            KoppelCalcLabelExtended(*clHuurtoeslagMaand, HuurtoeslagRecord[11]);
            KoppelCalcLabelExtended(*clHuurtoeslagVolgendJaar, HuurtoeslagRecord[27]);
            for (Int32 k = 0; k < 5; ++k) {
                TNewLabel* Medebewoner = Kop("LMedebewoner" + std::to_string(k + 1));
                schermbouw::KoppelTekst(Medebewoner, *kgMedebewoners, 0, k, 8, PersoonsTekst(0, 10032 + k));
                schermbouw::KoppelGetal(Medebewoner, *kgMedebewoners, 1, k, PersoonsItem(0, 6628 + k));
                schermbouw::KoppelTekst(Medebewoner, *kgMedebewoners, 2, k, 1, PersoonsTekst(1, 10032 + k));
            }
            break;
        case 12:
            for (int p = 0; p < 2; ++p)
                schermbouw::KoppelGetal(Kop("LGewerkteUren"), *kgGewerkteUren[p], 0, 0, PersoonsItem(p, 6635));
            // The loop runs over the whole table, and the grid was made with five rows. A longer
            // table would need more rows there.
            for (std::size_t K = 0; K < KinderopvangTabel.size(); ++K) {
                TKinderopvangRecord& R = KinderopvangTabel[K];
                const Int32 Rij = static_cast<Int32>(K);
                // The children's rows stand under the columns' headings.
                schermbouw::KoppelGetal(nullptr, *KgKindertoeslagKind, 0, Rij, R.UrenOpvangMaand);
                // The typed hours and price are separate from the ones the calculation uses.
                // Columns 0 and 2 hold the input, and columns 1 and 3 beside them show what
                // counted. The used values are not recorded with a question because nobody types
                // them.
                KoppelGridCelExtended(1, Rij, *KgKindertoeslagKind, R.UrenGebruikt);
                KoppelGridCelExtended(2, Rij, *KgKindertoeslagKind, R.KostenUur);
                schermbouw::Definieer(nullptr, KgKindertoeslagKind, 2, Rij, &R.KostenUur);
                KoppelGridCelExtended(3, Rij, *KgKindertoeslagKind, R.KostenUurGebruikt);
                KoppelGridCelGetal(4, Rij, *KgKindertoeslagKind, R.KostenMaand);
                schermbouw::KoppelTekst(nullptr, *KgKindertoeslagKind, 5, Rij, 1, R.TypeOpvang);
                KoppelGridCelGetal(6, Rij, *KgKindertoeslagKind, R.ToeslagMaand);
            }
            break;
        case 13:
            for (int p = 0; p < 2; ++p)
                schermbouw::KoppelGetal(Kop("LToetsingsinkomenKgb"), *kgToetsingsinkomenKgb[p], 0, 0,
                                        PersoonsItem(p, 6625));
            // The children's rows stand under the columns' headings.
            for (Int32 k = 0; k < 8; ++k) {
                // Initials and birth date of one child share the number 10004 + k but lie with
                // different persons, so a row of the grid covers two records.
                schermbouw::KoppelTekst(nullptr, *kgKinderenKgb, 0, k, 10, PersoonsTekst(1, 10004 + k));
                schermbouw::KoppelTekst(nullptr, *kgKinderenKgb, 1, k, 8, PersoonsTekst(0, 10004 + k));
            }
            break;
        default: break;
    }
}

// ---- the cycle

void TsubfrmAanslagen::Bereken() {
    // The allowance formulas read the care kind in lower case, whatever case was typed.
    for (TKinderopvangRecord& R : KinderopvangTabel)
        R.TypeOpvang = rt::lowerCase(R.TypeOpvang);
    // The same for the co-residents' young-child marker.
    for (int k = 0; k < 5; ++k)
        PersoonsTekst(1, 10032 + k) = rt::lowerCase(PersoonsTekst(1, 10032 + k));
    // Takes over the check box only on page 10. ToeslagPartnerKeuze is filled when that page is
    // bound, and on another page it could be out of date and undo a newer value.
    if (HuidigePagina == 10) ToeslagPartner = ToeslagPartnerKeuze != 0;
    // Typed transfers have to be in the data before the calculation reads them, and the display is
    // renewed afterwards because the calculation or the new signs may change it. In the other
    // order a typed amount would be lost.
    if (HuidigePagina == 0) NeemOverdrachtenOver();
    HerberekenAanslagscherm();
    if (HuidigePagina == 0) ToonOverdrachten();
}

// Recalculates the whole return, a different call from the one Bereken makes for this screen.
void TsubfrmAanslagen::HerberekenScherm() { HerberekenAangifte(); }

// Pages 14 and 15 are accepted here without asking the base class, which decides on all other
// pages.
bool TsubfrmAanslagen::GeldigePaginaNr(Int32 Index) {
    if (Index == 14 || Index == 15) return true;
    return TZelSubForm::GeldigePaginaNr(Index);
}

// Brings visibility and state in line with the calculation. The general partner rules come first
// and the rules of the current page after them, because those may hide or close something that the
// general rules have just shown.
void TsubfrmAanslagen::ToonToestand() {
    ZorgVoorControls();
    TZelSubForm::ToonToestand();
    // Rules show and move fields: the scrolled surfaces follow.
    if (nbAanslag) nbAanslag->PasVlakkenAan();
    const bool Partner = FiscaalPartnerschap != 0;
    // The partner column of every table row and its header.
    for (auto& Pagina : Rijen)
        for (TRijControls& C : Pagina)
            if (C.Bedrag[1]) C.Bedrag[1]->setVisible(Partner);
    for (TNewLabel* L : PartnerLabels) L->setVisible(Partner);
    const auto& Vragen = AanslagVragen();
    // This covers all pages, not just the current one. A question with a single control has no
    // second one, hence the test on PerPersoon.
    for (std::size_t I = 0; I < Vragen.size(); ++I)
        if (Vragen[I].PerPersoon) VraagControls[I][1]->setVisible(Partner);
    switch (HuidigePagina) {
        case 0: RegelsVerdeling(); break;
        case 1: RegelsPerioden(); break;
        case 2: {
            RegelsPerioden();
            // The split of the box-3 base and of the dividend tax exist in the partners' joint variant.
            const bool Gezamenlijk = Variant(0) == 1;
            ToonVraag("kgDeelGrondslagPartner", Gezamenlijk || ZelfdeNLDPeriode || BeideNLDPeriode(0));
            // The calculation keeps no flag of its own for a box-3 foreign period: the box-3 step moves the
            // foreign period's share (PB 6328) into the split exactly when both persons file the migration
            // form, each with a Dutch and a foreign period.
            const bool BuitenlandsePeriode = IsMBiljet[0] && IsMBiljet[1];
            // Both conditions are needed: a split that is actually made, and a foreign period for
            // both persons to take it from.
            ToonVraag("KgGrondslagPartnerBuit", (Gezamenlijk || ZelfdeNLDPeriode) && BuitenlandsePeriode);
            ToonVraag("kgVerdDivBel", Gezamenlijk);
            // Relies on the dividend tax being the last row of page 2. A row added after it would
            // be hidden and shown in its place.
            TRijControls& Dividend = Rijen[2].back();
            Dividend.Kop->setVisible(Gezamenlijk);
            Dividend.Bedrag[0]->setVisible(Gezamenlijk);
            // Repeats the partner test, because this line comes after the general rule and would
            // otherwise show the partner's amount when there is no partner.
            Dividend.Bedrag[1]->setVisible(Gezamenlijk && Partner);
            LBelastingWel3->setVisible(Gezamenlijk);
            clBelastingWel3->setVisible(Gezamenlijk);
            break;
        }
        case 3: {
            // The remark that amounts are after division makes sense only in the states in which
            // something is divided.
            LNaVerdeling->setVisible(PartnerState23());
            LGekozenvrfscaal->SetCaption(PartnerStatusTekst);
            // The exempt part of the losses concerns qualifying foreign taxpayers only.
            const bool Kwal = Kwalificerend(0) || Kwalificerend(1);
            for (TRijControls& C : Rijen[3])
                if (C.Bijkop) C.Bijkop->setVisible(Kwal);
            break;
        }
        case 5:
            lwarningfiscaalpartn->SetCaption(PartnerStatusTekst);
            LBox2Tarief->SetCaption(Box2TariefTekstLang());
            // The rate text of the brackets each person reached (the calculation's text 28).
            for (int p = 0; p < 2; ++p) LMrgIb[static_cast<std::size_t>(p)]->SetCaption(RekenTekst(p, 28));
            LMrgIb[1]->setVisible(Partner);
            break;
        case 4: RegelsKortingen(); break;
        case 6: {
            AnsiString A, E, S;
            // Without a value table the three texts stay empty, and the captions below then
            // consist of no more than their marks.
            if (Waardetabel) {
                AanslagStatusTekst((*Waardetabel)(Variant(0), 0, 655), A);
                AanslagStatusTekst((*Waardetabel)(Variant(1), 1, 655), E);
                // This text comes from entity 3 in the filer's variant, not from a person or the
                // joint entity 2.
                GezMethTekst((*Waardetabel)(Variant(0), 3, 773), S);
            }
            lEenster->SetCaption("* " + A + " ");
            lwarningfiscaalpartnaanslag->SetCaption(PartnerStatusTekst);
            ltweester->SetCaption("** " + E + " ");
            ltweester->setVisible(Partner);
            Ldriester->SetCaption(S + " ");
            clVoorlopigeTeruggaaf[1]->setVisible(Partner);
            clBetaaldeVoorlopig[1]->setVisible(Partner);
            clVerzilvering[1]->setVisible(Partner);
            break;
        }
        case 8: {
            // True when item 759 is filled for the filer or, if there is one, the partner. The
            // caption that refers to the printed details is then shown as a subheading, otherwise
            // as ordinary information.
            const bool Detail = Waardetabel && ((*Waardetabel)(0, 0, 759) != 0 || (Partner && (*Waardetabel)(0, 1, 759) != 0));
            LDetailZvw->SetLabelOpmaak(Detail ? loSubKop : loInfo);
            clZvwBetaald[1]->setVisible(Partner);
            break;
        }
        case 10:
        case 11:
        case 12:
        case 13: RegelsToeslagen(); break;
        case 16:
        case 17:
        case 18:
        case 19: RegelsWereld(); break;
        default: break;
    }
    // The copy can be put back only when there is one.
    sbTerugzetten->setVisible(VerdelingBewaard());
    // Pages 7 and 16 to 19 show one person at a time and need the tabs to choose; other pages have
    // the persons side by side. Even there the tabs appear only while a partner is shown.
    const bool Tabs = HuidigePagina == 7 || (HuidigePagina >= 16 && HuidigePagina <= 19);
    ToonPersoonTabs(Tabs && PartnerTonen);
}

// Sets the state of page 0. Partner tells whether there is a fiscal partner at all and Verdeeld
// whether items are divided; several controls need the first and not the second.
void TsubfrmAanslagen::RegelsVerdeling() {
    const bool Partner = FiscaalPartnerschap != 0;
    const bool Verdeeld = PartnerState23();
    // There is something to choose only when FiscaalPartnerschap is 1. In any other state the
    // answer is shown but closed, together with its caption.
    ergFiscPartners->setEnabled(FiscaalPartnerschap == 1);
    LFiscPartners->setEnabled(FiscaalPartnerschap == 1);
    LHAndA->SetCaption(PersoonControles[0][0] ? " Ja" : "Nee");
    LHAndE->SetCaption(PersoonControles[1][0] ? " Ja" : "Nee");
    LHAndE->setVisible(Partner);
    LvereistBBP->setVisible(Partner && (Kwalificerend(0) || Kwalificerend(1)));
    BBPAang1->SetCaption(KwalificatieTekst[0]);
    BBpEcht1->SetCaption(KwalificatieTekst[1]);
    BBpEcht1->setVisible(Partner);
    // An empty text leaves the title that was there, so the box always keeps a heading.
    if (!TeBetalenTekst.empty()) GroupBox1->setTitle(vq::qs(TeBetalenTekst));
    const AnsiString Woord = PartnerWoord();
    for (TKolomGrid* G : {kgVerdBox1, kgVerdPGA, kgVerdBox2}) G->ZetKopRegel(4, Woord);
    const AnsiString Partnerwoord = PartnerSoort == 1 ? "Huis" : "Echt";
    // The arrow follows the sign rule of ToonOverdrachten: reversed, it reads from partner to
    // filer. When nothing is divided there is no direction to show.
    LAangToEcht->SetCaption(!Verdeeld               ? AnsiString()
                            : OverdrachtOmgekeerd ? Partnerwoord + " -> Aang"
                                                  : "Aang -> " + Partnerwoord);
    // The curtains: without a partner both cover the split; with one only the joint box-2 column hides
    // when the items are not divided.
    // The columns are not of one width (the spacers are narrow): a curtain runs to the column's own edge.
    const int Boven = kgVerdBox1->y();
    const int Onder = kgVerdBox2->y() + kgVerdBox2->height();
    // A cell's rectangle is relative to the grid's viewport. The positions of viewport and grid
    // are added to get a place on the page, which is where the curtains live.
    const auto KolomLinks = [](TKolomGrid& G, Int32 K) {
        return G.x() + G.viewport()->x() + G.CellRect(K, 0).x();
    };
    const int Links = kgVerdBox1->x();
    const int Rechts = kgVerdBox1->x() + kgVerdBox1->width();
    // The grid line before the partner's column is included, so that no thin line remains visible
    // beside the curtain.
    const int PartnerLinks = KolomLinks(*kgVerdBox1, 4) - kgVerdBox1->GridLineWidth();
    const int SamenRechts = KolomLinks(*kgVerdBox1, 1);
    // The partner's curtain covers all three grids when there is no partner and gets height 0
    // otherwise.
    pRolgordijnE1->setGeometry(PartnerLinks, Boven, Rechts - PartnerLinks + 4, Partner ? 0 : Onder - Boven);
    // The curtain over the joint column has three states: without a partner it runs over all
    // grids, with a partner but no division it covers the box-2 grid alone, and with division its
    // height is 0.
    pRolgordijnS1->setGeometry(Links, Partner ? kgVerdBox2->y() : Boven, SamenRechts - Links,
                               !Partner ? Onder - Boven : Verdeeld ? 0 : kgVerdBox2->height());
    // Visibility follows from the height just computed, so the conditions do not have to be
    // repeated. Both are raised because a panel under the grids would cover nothing.
    pRolgordijnE1->setVisible(pRolgordijnE1->height() > 0);
    pRolgordijnS1->setVisible(pRolgordijnS1->height() > 0);
    pRolgordijnE1->raise();
    pRolgordijnS1->raise();
    // In partnership state 2 the outcome without fiscal partnership is left out. The outcome with
    // partnership depends on there being a partner, so in other states both can stand next to each
    // other.
    const bool Niet = PartnerschapStatus != 2;
    LBelastingNiet1->setVisible(Niet);
    clBelastingNiet1->setVisible(Niet);
    clGeenWoningschuldSamen->setVisible(Partner);
    LBelastingWel1->setVisible(Partner);
    clBelastingWel1->setVisible(Partner);
    btnSysVerd->setEnabled(PaarVerdeelt());
}

// Looks for a caption by object name in the whole book and gives null when there is none. A name
// must therefore be unique over all pages, or the caption of another page could be found.
TNewLabel* TsubfrmAanslagen::Kop(const AnsiString& Naam) const { return nbAanslag->findChild<TNewLabel*>(vq::qs(Naam)); }

// Finds a question's control by the name in AanslagVragen, without the A or E that the control
// itself carries. The result is null for an unknown name and also for person 1 when the question
// has a single control, so callers ask only for what they know to exist.
QWidget* TsubfrmAanslagen::VraagControl(const char* Naam, Int32 Persoon) const {
    const auto& Vragen = AanslagVragen();
    for (std::size_t I = 0; I < Vragen.size(); ++I)
        if (AnsiString(Vragen[I].Naam) == Naam) return VraagControls[I][static_cast<std::size_t>(Persoon == 1 ? 1 : 0)];
    return nullptr;
}

// Shows or hides a caption with its first control. It is meant for questions with a single
// control; a partner's control would not be touched. An unknown name does nothing.
void TsubfrmAanslagen::ToonVraag(const char* Naam, bool Tonen) {
    const auto& Vragen = AanslagVragen();
    for (std::size_t I = 0; I < Vragen.size(); ++I)
        if (AnsiString(Vragen[I].Naam) == Naam) {
            VraagKoppen[I]->setVisible(Tonen);
            VraagControls[I][0]->setVisible(Tonen);
        }
}

// Applies to pages 1 and 2, which have the same column layout with their own labels and grids. The
// columns are asked for with the same function as at binding, so what is shown matches what the
// cells refer to.
void TsubfrmAanslagen::RegelsPerioden() {
    const bool Bezit = HuidigePagina == 1;
    for (std::size_t K = 0; K < 4; ++K) {
        const TPeriodeKolom Kolom = AanslagPeriodeKolom(HuidigePagina, static_cast<Int32>(K));
        TNewLabel* Kop = Bezit ? LBezitKop[K] : LVoordeelKop[K];
        TNewLabel* Subkop = Bezit ? LBezitSubkop[K] : LVoordeelSubkop[K];
        (Bezit ? KgBezit[K] : KgVoordeel[K])->setVisible(Kolom.Getoond);
        Kop->SetCaption(Kolom.Kop);
        Subkop->SetCaption(Kolom.Subkop);
        Kop->setVisible(Kolom.Getoond);
        Subkop->setVisible(Kolom.Getoond);
    }
    // Page 1 has no rows that depend on qualification; what follows concerns page 2 alone.
    if (Bezit) return;
    // The sale correction exists for qualifying persons, the time proration for those with a Dutch period too.
    const bool Kwal = Kwalificerend(0) || Kwalificerend(1);
    const bool Periode = Kwal && (KanBinnBuit(0, 4) || KanBinnBuit(1, 4));
    // The rows are addressed by number: 2 and 3 are the sale correction and the amount after it, 4
    // and 5 the time proration and its months. They turn grey but keep their place beside the grid
    // rows. A new row on page 2 would shift these numbers.
    auto& R = Rijen[2];
    R[2].Kop->setEnabled(Kwal);
    R[3].Kop->setEnabled(Kwal);
    R[4].Kop->setEnabled(Periode);
    R[5].Kop->setEnabled(Periode);
}

// Decides on page 4 which credits get a remark and which questions apply. Most conditions are read
// from the value table, so without it the method leaves the page as it is.
void TsubfrmAanslagen::RegelsKortingen() {
    if (!Waardetabel) return;
    const bool Partner = FiscaalPartnerschap != 0;
    auto Cel = [](int p, int Item) { return (*Waardetabel)(Variant(p), p, Item); };
    Nluitbetaling->setVisible(Item502WijktAf(Variant(0), 0) || Item502WijktAf(Variant(1), 1));
    bool EenX = false;
    for (int p = 0; p < 2; ++p) {
        // The mark appears when item 469 is filled while item 484, the amount in that row, is
        // zero. One mark is enough to show the explanation under the table.
        const bool X = (p == 0 || Partner) && Cel(p, 469) != 0 && Cel(p, 484) == 0;
        LxKorting[p]->setVisible(X);
        EenX = EenX || X;
    }
    LxUitleg->setVisible(EenX);
    // The question on the increase belongs to the persons for whom item 665 is 1. The caption
    // shows if either has it, the controls each for their own person.
    const bool Verhoging0 = Cel(0, 665) == 1, Verhoging1 = Cel(1, 665) == 1;
    LBijzVerhoging->setVisible(Verhoging0 || Verhoging1);
    ergKorting[3][0]->setVisible(Verhoging0);
    ergKorting[3][1]->setVisible(Verhoging1 && Partner);
    for (std::size_t V = 0; V < 3; ++V) ergKorting[V][1]->setVisible(Partner);
    kgLevensloop[1]->setVisible(Partner);
    // The calculation keeps no marker of its own for the partner check of the combination credit yet: the
    // question is asked whenever there is a partner.
    const bool Controle = Partner;
    LPartnerControle->setVisible(Controle);
    ergPartnerControle->setVisible(Controle);
    bool EenTekst = false;
    for (int p = 0; p < 2; ++p) {
        // Always read from variant 0, unlike the other values here. The codes 0, 1 and 2 become
        // "Ja", "Nee" and "Deels"; anything else gives an empty text.
        const Int32 Deel = (*Waardetabel)(0, p, 682);
        LPremiedeel[p]->SetCaption(Deel == 0 ? "Ja" : Deel == 1 ? "Nee" : Deel == 2 ? "Deels" : "");
        // An ordinary case, code 0 for someone who does not qualify, is left out. The heading
        // appears as soon as one of the two answers does.
        const bool Tonen = (p == 0 || Partner) && (Kwalificerend(p) || Deel != 0);
        LPremiedeel[p]->setVisible(Tonen);
        EenTekst = EenTekst || Tonen;
    }
    LPremiedeelKop->setVisible(EenTekst);
}

// Decides on the allowance pages what may be typed and which outcomes are shown. While the
// allowances are coupled to the return, the filer's inputs are closed.
void TsubfrmAanslagen::RegelsToeslagen() {
    const bool Gekoppeld = AlgemeneCode(11019) == "j";
    // The partner's inputs stay open when the filer and a cohabiting partner are no fiscal partners.
    const bool PartnerVrij = !Gekoppeld || (ToeslagPartner && FiscaalPartnerschap == 0);
    // Each page asks for the allowance partner itself: the partner's inputs of the page follow its answer.
    const bool ToeslagPartnerJa = AlgemeneCode(ToeslagPartnerCode(HuidigePagina)) != "n";
    // The partner's inputs of all four pages share one list, but the answer just read belongs to
    // the current page. Only inputs on that page are touched; those of another page follow when it
    // is shown itself.
    QWidget* Blad = nbAanslag->currentWidget();
    for (QWidget* W : ToeslagInvoer[0]) W->setEnabled(!Gekoppeld);
    for (QWidget* W : ToeslagInvoer[1])
        if (!Blad || Blad->isAncestorOf(W)) W->setEnabled(PartnerVrij && ToeslagPartnerJa);
    // These questions do not depend on their own answer. Otherwise a "no" would close the very
    // control needed to take it back.
    for (QWidget* W : ToeslagPartnerVragen) W->setEnabled(PartnerVrij);
    if (HuidigePagina == 10) {
        // Coupled, one joint amount is shown; not coupled, an amount per person, the partner's
        // only if the question on the partner was not answered with no.
        for (int p = 0; p < 2; ++p) {
            clZorgtoeslag[p]->setVisible(!Gekoppeld && (p == 0 || AlgemeneCode(11005) != "n"));
            // Asks whether the label would be visible within its parent. The plain visibility
            // would be false as long as the page itself is not on the screen, and the difference
            // would then stay hidden.
            clZorgVerschil[p]->setVisible(clZorgtoeslag[p]->isVisibleTo(clZorgtoeslag[p]->parentWidget()));
        }
        clZorgtoeslag[2]->setVisible(Gekoppeld);
        clZorgVerschil[2]->setVisible(Gekoppeld);
        // The marker for an uninsured person; the partner's counts only when there is an allowance partner.
        LNietVerzekerd[0]->setVisible(PersoonsCode(0, 12089) == "n");
        // The marker also requires that the question it belongs to is shown, so it never stands
        // alone beside an empty place.
        LNietVerzekerd[1]->setVisible(PersoonsCode(1, 12089) == "n" && AlgemeneCode(11005) != "n" &&
                                      VraagControl("ergVerzekerd", 1)->isVisibleTo(LNietVerzekerd[1]->parentWidget()));
    }
    if (HuidigePagina == 13) {
        VraagControl("ergDrukKgbBijWie", 0)->setVisible(FiscaalPartnerschap != 0);
        // The filer's block holds this year's budget, the partner's block next year's indication.
        LLeeftijdsprong[0]->setVisible(PersoonsItem(0, 6474) > 0);
        LLeeftijdsprong[1]->setVisible(PersoonsItem(1, 6474) > 0);
    }
    if (HuidigePagina == 12)
        for (int p = 0; p < 2; ++p) {
            // Three months are thirteen weeks, so monthly hours times 3 / 13 are hours per week:
            // 130 per month gives 30. The real constants prevent whole-number division, which
            // would drop the fraction.
            const long double h = PersoonsItem(p, 6635) * 3.0L / 13.0L;
            LUrenPerWeek[p]->SetCaption("(= " + rt::trim(FloatNaarKommaStr(1, 2, static_cast<double>(h))) + " per wk)");
        }
}

// Takes the help topic from the page table. With a page number outside the table the previous
// topic remains.
void TsubfrmAanslagen::ZetHelpOnderwerp() {
    if (HuidigePagina >= 0 && HuidigePagina < static_cast<Int32>(AanslagPaginas().size()))
        HelpOnderwerp = AanslagPaginas()[static_cast<std::size_t>(HuidigePagina)].Help;
}

void TsubfrmAanslagen::ZetInfoOnderwerp() {
    if (HuidigePagina < 0 || HuidigePagina >= static_cast<Int32>(AanslagPaginas().size())) return;
    const char* Info = AanslagPaginas()[static_cast<std::size_t>(HuidigePagina)].Info;
    // The names in the table are written with spaces and converted here. A page with a null
    // pointer keeps the topic that was set before.
    if (Info) InfoOnderwerp = SpatieNaarUnderscore(Info);
}

// The partner word can change with the data, so the captions are filled at each refresh. Whether
// they are seen is decided separately in ToonToestand.
void TsubfrmAanslagen::VerversKop() {
    TZelSubForm::VerversKop();
    const AnsiString Woord = PartnerWoord();
    for (TNewLabel* L : PartnerLabels) L->SetCaption(Woord);
}

// The controls must exist before the base class opens a page and before the tag on the caption of
// page 8 can be set.
void TsubfrmAanslagen::StartSubForm(Int32 Pagina) {
    ZorgVoorControls();
    TZelSubForm::StartSubForm(Pagina);
    vq::setTag(LNettoPremieZfw, 20008);
}

// Fills the table of contents with the screen at level 1 and its pages at level 2. The screen
// itself gets page -1, as it stands for no page in particular, and each page its index in
// AanslagPaginas. The search words go along, so that a page can be found by more than its title.
void TsubfrmAanslagen::BouwToc() {
    // Cleared first, or a second call would list all pages twice.
    TocLijst.Clear();
    TTocRec Scherm;
    Scherm.Naam = UnderscoreNaarSpatie(GeefNaam());
    Scherm.Niveau = 1;
    Scherm.Pagina = -1;
    TocLijst.VoegToe(Scherm);
    const auto& Paginas = AanslagPaginas();
    for (std::size_t I = 0; I < Paginas.size(); ++I) {
        TTocRec R;
        R.Naam = Paginas[I].Titel;
        R.Niveau = 2;
        R.Pagina = static_cast<Int32>(I);
        R.PaginaTekst = Paginas[I].Zoekwoorden;
        TocLijst.VoegToe(R);
    }
}

// ---- events

void TsubfrmAanslagen::LHyperlinkClick(TVitCustomLabel& Sender) {
    // Does nothing when there is no main form, for instance when the screen stands on its own.
    if (TVitHoofdForm* H = HoofdForm()) H->ToonTocRecOpNaam(Sender.Hyperlink);
}

// The person is switched before the rubric opens, so that the jump lands on the data of the person
// whose amount was clicked. An empty rubric means that switching was all.
void TsubfrmAanslagen::WaardeLabelClick(Int32 Persoon, const AnsiString& Hyperlink) {
    WisselNaarPersoon(Persoon);
    if (Hyperlink.empty()) return;
    if (TVitHoofdForm* H = HoofdForm()) H->ToonTocRecOpNaam(Hyperlink);
}

// Recalculates the return and opens the dialog for dividing by percentages. The field being edited
// is left first; if that is refused, nothing happens, as the dialog would otherwise work with an
// old value.
void TsubfrmAanslagen::btnSysVerdClick() {
    if (!VerlaatVeld()) return;
    // Six codes in a row are brought from "o" to "j" before the calculation runs; other answers
    // stay as they are.
    for (int c = 11041; c <= 11046; ++c)
        if (AlgemeneCode(c) == "o") AlgemeneCode(c) = "j";
    // HerstelStatus has to run whether the calculation and the dialog succeed or throw. The
    // exception is passed on afterwards, so the caller still learns of it.
    try {
        HerberekenAangifte();
        if (TVitHoofdForm* H = HoofdForm()) {
            TVitDlgForm* Dialoog = nullptr;
            H->DoeModaleDialoog(Dialoog, DlgKlasse<TfrmVerdeel>());
        }
    } catch (...) {
        HerstelStatus();
        throw;
    }
    HerstelStatus();
}

// Handles both keeping and putting back a division. A first copy is stored without asking; an
// existing one is replaced only after a yes. Putting back asks nothing. The field being edited is
// left first, so that its value belongs to the division that is kept.
void TsubfrmAanslagen::sbTerugzettenClick(QObject* Sender) {
    if (!VerlaatVeld()) return;
    try {
        if (Sender == sbTerugzetten) {
            HerstelVerdeling();
        } else if (!VerdelingBewaard() ||
                   ToonMelding("Wilt u de eerder gekopieerde verdeling \r\nvervangen door de huidige verdeling?",
                               mtInformation, mbYes | mbNo) == mrYes) {
            BewaarVerdeling();
        }
    } catch (...) {
        HerstelStatus();
        throw;
    }
    HerstelStatus();
}

// Stores the choice, recalculates and binds again, in that order: the new partnership state comes
// from the recalculation, and KoppelVerdeling reads it when it chooses the cells.
void TsubfrmAanslagen::ergFiscPartnersClick() {
    // The click comes before the binding list would store the choice: the split columns are bound by
    // the partnership state, so the screen is bound anew with the new state, keeping the focus here.
    const AnsiString Keuze = ergFiscPartners->SelectedCh();
    // Without a real change it stops here, which saves a recalculation and a rebuild when the
    // answer already chosen is clicked again.
    if (AlgemeneCode(11035) == Keuze) return;
    AlgemeneCode(11035) = Keuze;
    // The change is stored directly and not through the binding, so the return has to be marked as
    // changed by hand.
    Gewijzigd = true;
    HerberekenAangifte();
    HerbouwMetFocus(false);
}

// Runs the action that was set in PlanBox3Hook. As long as none has been set the click has no
// effect; calling an empty function would throw.
void TsubfrmAanslagen::esbPlanBox3Click() {
    if (PlanBox3Hook()) PlanBox3Hook()();
}
