/*
 * Prints the tax computation of one print person in Dutch, English or German. Each of the three
 * content procedures takes the person and his variant from the print state, prints warnings about
 * unusable birth dates and then calls the block procedures in a fixed order. The blocks for the
 * three boxes and the aggregate income are tables of rows: a row names the numbered item it shows,
 * its text, its line kind per language, and the rule drawn after it. DrukAanslagRegels walks such
 * a table and hands each row to the line writers. Dutch and English labels depend on the print
 * framework's English switch, which must be on before English blocks are printed.
 */
#include "documents/PrAanslag.h"

#include <array>
#include <cmath>

#include "calculation/Namenkaart.h"
#include "calculation/PartnerSituatie.h"
#include "foundation/Getallen.h"
#include "documents/Prrappor.h"
#include "print/AfdrukEngine.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "print/Toelichtingen.h"
#include "print/state/AfdrukStatus.h"

namespace {

// The person and variant of the print person.
TAanslagStand AanslagStandVanAfdruk(TAanslagTaal Taal) {
    // Pers turns the print person into the index used for Persoonsvariant, and the same p goes
    // into the result, so variant and person belong together in each item read afterwards. Both
    // are read at the moment of the call, so AfdrukPersoon must be set before a content procedure
    // starts.
    const int p = Pers(AfdrukPersoon);
    return {Persoonsvariant[static_cast<size_t>(p)], p, Taal};
}

// Taal decides only whether the German text is taken. Between Dutch and English the choice is made
// by TaalTekst, which is not given Taal, so atEngels by itself does not produce an English label:
// the English switch must be on as well. The array order is Dutch, English, German.
rt::AnsiString AanslagTekst(const std::array<std::string_view, 3>& Tekst, TAanslagTaal Taal) {
    if (Taal == atDuits) return rt::AnsiString(Tekst[2]);
    return TaalTekst(Tekst[0], Tekst[1]);
}

// Used by the table row kind TerugTeOntvangen, which knows the language as a value, while the
// block procedures can call the three named writers directly. A language without its own case gets
// the Dutch line.
void AanslagTerugTeOntvangenIn(TAanslagTaal Taal, rt::Int32 Saldo) {
    switch (Taal) {
        case atEngels: SchrijfTerugTeOntvangenEngels(Saldo); break;
        case atDuits: SchrijfTerugTeOntvangenDuits(Saldo); break;
        default: SchrijfTerugTeOntvangen(Saldo); break;
    }
}

// A refund is a balance below zero and is shown as a positive amount: -250 prints the label with
// 250 in column 3 and a rule under it. A balance of zero or more prints neither line nor rule. The
// negation is a checked one because the lowest Int32 has no positive counterpart.
void AanslagTerugTeOntvangenMet(std::string_view Label, rt::Int32 Saldo) {
    if (Saldo >= 0) return;
    const int k3 = AfdrukEngine().Kolom3;
    SchrijfLabelBedrag(Label, k3, rt::checked::neg(Saldo));
    SchrijfStreep(k3);
}

}  // namespace

// ---- content procedures

namespace {

// A birth date the calculation could give the person (or his youngest child) no age by is named above the figures
// it bears on, with what the calculation did, in the printout's language.
struct TGeboortedatumWoorden {
    std::array<const char*, 3> Wie;  // the filer's, the partner's, the youngest child's
    const char* Ontbreekt;
    const char* Onjuist;
    std::array<const char*, 2> Gevolg;  // a person's, a child's
};
// The texts are fragments joined to one line, so Ontbreekt and Onjuist start with a space. Dutch
// has no such table, because its sentences come ready made from the calculation's functions.
constexpr TGeboortedatumWoorden GeboortedatumEngels{
    {"Date of birth taxpayer", "Date of birth partner", "Date of birth youngest child"},
    " is missing",
    " is incorrect",
    {"Computed as younger than the state pension age", "The child is not counted"}};
// Umlauts are single bytes written as hex escapes. Such an escape takes in every hex digit that
// follows, so the literal is broken after \xFC where the next letter is a c; joined up, \xFCc
// would be read as one number. The other escapes here are followed by letters that are not hex
// digits, such as n and l.
constexpr TGeboortedatumWoorden GeboortedatumDuits{
    {"Geburtsdatum Steuerpflichtiger", "Geburtsdatum Partner", "Geburtsdatum j\xFCngstes Kind"},
    " fehlt",
    " ist ung\xFCltig",
    {"Berechnet als j\xFCnger als das Rentenalter", "Das Kind wird nicht ber\xFC" "cksichtigt"}};

// Runs twice, first for the person and then for the youngest child, so both warnings can appear,
// in that order and in one block. The content procedures call it before the boxes, so that the
// reader meets the warning ahead of the figures.
void DrukGeboortedatumMeldingen(int p, TAanslagTaal Taal) {
    bool gemeld = false;
    for (const bool kind : {false, true}) {
        // An empty message means there is nothing to report for this date. For English and German
        // the Dutch message serves as this test alone; its text is not printed.
        const rt::AnsiString melding = GeboortedatumMelding(p, kind);
        if (melding.empty()) continue;
        gemeld = true;
        if (Taal == atNederlands) {
            SchrijfRegel(melding);
            // Index 2 stands for the child, next to the person's own p. The consequence lists of
            // the other languages are indexed differently: 0 for a person and 1 for a child.
            SchrijfRegel(GeboortedatumGevolgTekst(kind ? 2 : p));
            continue;
        }
        const TGeboortedatumWoorden& w = Taal == atEngels ? GeboortedatumEngels : GeboortedatumDuits;
        const rt::AnsiString& datum = GeboortedatumVanMelding(p, kind);
        // An empty date selects the "missing" wording, a filled one is quoted and called
        // incorrect. For the partner without a date this gives "Date of birth partner is missing";
        // with a date, that date stands between the name and " is incorrect".
        SchrijfRegel(rt::AnsiString(w.Wie[kind ? 2 : static_cast<std::size_t>(Pers(p))]) +
                     (datum.empty() ? rt::AnsiString(w.Ontbreekt) : " " + GeboortedatumGetoond(datum) + w.Onjuist));
        SchrijfRegel(w.Gevolg[kind ? 1 : 0]);
    }
    // The block is closed only when something was printed, so a person with usable dates gets no
    // stray block end above box 1.
    if (gemeld) EindeBlok();
}

}  // namespace

// The Dutch printout is the fullest of the three: the transitional rule, the compensation note,
// the report sections and the child budget are called here and not in the other two.
// DrukVerzamelinkomen is shared with English and looks at the English switch, so Dutch relies on
// that switch being off on entry.
void DrukAanslagen() {
    const TAanslagStand s = AanslagStandVanAfdruk(atNederlands);
    const int v = s.v, p = s.p;
    DrukGeboortedatumMeldingen(p, atNederlands);
    DrukBox1(v, p);
    DrukBox2(v, p);
    DrukBox3(v, p);
    DrukVerzamelinkomen(v, p);
    DrukBelastingEnPremie(v, p);
    DrukOvergangsregelingDuitsland(p);
    DrukCompensatieToelichting(p, true);
    DrukZvwBijdrage(v, p);
    DrukTotaalAanslagen(v, p);
    DrukTeVeelZvw(v, p);
    DrukRapportRubrieken(p);
    // The filer's answers decide for both persons.
    DrukZorgtoeslag(p, PersoonsCode(0, 12048));
    // Code 12110 is read for person 0 while the block itself is printed for p, so on the partner's
    // printout the filer's choice still applies.
    DrukKindgebondenBudget(p, PersoonsCode(0, 12110));
}

// EngelsAan has to come before the first block, because the labels and DrukVerzamelinkomen follow
// the switch and not the language in s. EngelsUit has to be reached at the end, or the next
// document would start in English; do not add an early return between the two.
void DrukAanslagenEngels() {
    EngelsAan();
    const TAanslagStand s = AanslagStandVanAfdruk(atEngels);
    const int v = s.v, p = s.p;
    DrukGeboortedatumMeldingen(p, atEngels);
    DrukBox1Engels(v, p);
    DrukBox2Engels(v, p);
    DrukBox3Engels(v, p);
    DrukVerzamelinkomen(v, p);
    DrukBelastingEnPremieEngels(v, p);
    DrukZvwBijdrageEngels(v, p);
    DrukTotaalAanslagenEngels(v, p);
    DrukTeVeelZvwEngels(v, p);
    DrukZorgtoeslagEngels(p, PersoonsCode(0, 12048));
    EngelsUit();
}

// German is passed along as atDuits and needs no switch. The aggregate income block is absent
// because its table holds rows for Dutch and English alone.
void DrukAanslagenDuits() {
    const TAanslagStand s = AanslagStandVanAfdruk(atDuits);
    const int v = s.v, p = s.p;
    DrukGeboortedatumMeldingen(p, atDuits);
    DrukBox1Duits(v, p);
    DrukBox2Duits(v, p);
    DrukBox3Duits(v, p);
    DrukBelastingEnPremieDuits(v, p);
    DrukZvwBijdrageDuits(v, p);
    DrukTotaalAanslagenDuits(v, p);
    DrukTeVeelZvwDuits(v, p);
    DrukZorgtoeslagDuits(p, PersoonsCode(0, 12048));
}

// ---- line routines

void SchrijfPlusStreepNietNul(int Kolom, rt::Int64 Waarde) {
    // The value is just a condition and is not printed. Amounts below zero draw the rule too,
    // since the test is on zero and not on sign.
    if (Waarde != 0) SchrijfPlusStreep(Kolom);
}

// Serves both as a line kind of its own and as the rule after a row. In the second case the value
// tested is the amount of that same row.
void SchrijfMinStreepAls(int Kolom, rt::Int64 Waarde) {
    if (Waarde != 0) SchrijfMinStreep(Kolom);
}

// The three variants differ in label alone; sign test, column and closing rule are shared, so a
// change in AanslagTerugTeOntvangenMet reaches each language.
void SchrijfTerugTeOntvangen(rt::Int32 Saldo) { AanslagTerugTeOntvangenMet("Terug te ontvangen", Saldo); }
void SchrijfTerugTeOntvangenEngels(rt::Int32 Saldo) { AanslagTerugTeOntvangenMet("To be refunded", Saldo); }
void SchrijfTerugTeOntvangenDuits(rt::Int32 Saldo) {
    AanslagTerugTeOntvangenMet(
        "Zur\xFC"
        "ck zu erhalten",
        Saldo);
}

// Each comparison counts as 0 or 1, so 5, 0, -3, 0, 0 gives 2. Adding the amounts themselves would
// not do, because opposite amounts can cancel out.
int AantalWaardenNietNul(rt::Int32 a, rt::Int32 b, rt::Int32 c, rt::Int32 d, rt::Int32 e) {
    return (a != 0) + (b != 0) + (c != 0) + (d != 0) + (e != 0);
}

// ---- the line tables

rt::Int32 AanslagItem(const TAanslagStand& s, int n) { return T(s.v, s.p, n); }

// Lets code outside the tables choose a text by the same rule as the rows, including the
// dependence on the English switch for the second text.
rt::AnsiString AanslagTaalTekst(const TAanslagStand& s, std::string_view NL, std::string_view EN, std::string_view DE) {
    return AanslagTekst({NL, EN, DE}, s.Taal);
}

// NaN and infinity have no digits to format, so they are returned as words, without regard to
// Veldlengte and Decimalen. Other values are narrowed to double before formatting, so digits
// beyond double precision are lost.
rt::AnsiString AanslagGetalTekst(int Veldlengte, int Decimalen, long double Waarde) {
    if (std::isnan(Waarde)) return "NAN";
    if (std::isinf(Waarde)) return Waarde < 0 ? "-INF" : "INF";
    return FloatMetPunten(Veldlengte, Decimalen, static_cast<double>(Waarde));
}

// Translates the column number in a table row into the engine's current position. The tables store
// numbers because the positions belong to the engine and are looked up for each row. Numbers
// without a case, 0 among them, end up in Kolom4.
int AanslagKolom(int k) {
    const TAfdrukEngine& e = AfdrukEngine();
    switch (k) {
        case 1: return e.Kolom1;
        case 2: return e.Kolom2;
        case 3: return e.Kolom3;
        case 5: return e.Kolom5;
        default: return e.Kolom4;
    }
}

// Handles the rows strictly in table order, one at a time: line kind for the language, condition,
// column, amounts, label, line, and then the rule after it. No totals are added up here; a total
// row shows an item of its own, so a new amount row does not change the total beneath it.
void DrukAanslagRegels(std::span<const TAanslagDrukregel> Regels, const TAanslagStand& s) {
    using enum TAanslagBouw;
    for (const TAanslagDrukregel& r : Regels) {
        // Bouw holds one line kind per language with Taal as index, so one row can print
        // differently, or not at all, in another language. Geen is tested before the condition, so
        // Als does not run for a language that lacks the row.
        const TAanslagBouw b = r.Bouw[s.Taal];
        if (b == Geen) continue;
        // A failed condition skips the whole row, including the rule in Na. That is why a rule
        // belonging to a conditional amount is attached to its row or repeats the same condition.
        if (r.Als && !r.Als(s)) continue;
        // KolomDuits moves the row for German only, and 0 means that German uses the common
        // column.
        const int k = AanslagKolom(s.Taal == atDuits && r.KolomDuits != 0 ? r.KolomDuits : r.Kolom);
        // A row without an amount function counts as 0, which is enough for headings, text lines
        // and unconditional rules. Kinds that test the amount, such as PlusStreepNietNul, do need
        // one. The amount is 64 bits wide, so a negated Int32 item still fits.
        const rt::Int64 a = r.Bedrag ? r.Bedrag(s) : 0;
        const rt::Int64 a2 = r.Bedrag2 ? r.Bedrag2(s) : 0;
        // A Label function takes precedence over the fixed texts, for rows whose wording depends
        // on the figures. It must do its own language choice, since Tekst is then not looked at.
        const rt::AnsiString label = r.Label ? r.Label(s) : AanslagTekst(r.Tekst, s.Taal);
        switch (b) {
            // Rows of this kind have already been skipped above; the case is there so that the
            // switch names each kind.
            case Geen: break;
            case Kop1: SchrijfKop1(label); break;
            case Regel: SchrijfRegel(label); break;
            case Leeg: SchrijfLegeRegel(); break;
            case Bedrag: SchrijfLabelBedrag(label, k, a); break;
            case NietNul: SchrijfLabelBedragNietNul(label, k, a); break;
            case Nihil: SchrijfLabelBedragNihil(label, k, a); break;
            case TweeBedragen: SchrijfLabel2Bedragen(label, k, a, a2); break;
            case TweeNietNul: SchrijfLabel2BedragenNietNul(label, k, a, a2); break;
            case TweeNihil: SchrijfLabel2BedragenNihil(label, k, a, a2); break;
            case PlusStreep: SchrijfPlusStreep(k); break;
            case MinStreep: SchrijfMinStreep(k); break;
            case Streep: SchrijfStreep(k); break;
            case PlusStreepNietNul: SchrijfPlusStreepNietNul(k, a); break;
            case MinStreepAls: SchrijfMinStreepAls(k, a); break;
            // The refund writers take an Int32, so the 64-bit amount is narrowed with a check
            // rather than by a silent cast.
            case TerugTeOntvangen: AanslagTerugTeOntvangenIn(s.Taal, rt::checked::narrow(a)); break;
        }
        // NaKolom 0 means the rule goes under the row's own column, including a German one. A
        // filled NaKolom applies in each language.
        const int nk = r.NaKolom != 0 ? AanslagKolom(r.NaKolom) : k;
        // This step runs even if the line above was of a kind that depends on a nonzero amount. A
        // NietNul row with amount 0 therefore still gets its PlusStreep or MinStreep; use
        // MinStreepAls when the rule must depend on the amount.
        switch (r.Na) {
            case TAanslagNa::Geen: break;
            case TAanslagNa::PlusStreep: SchrijfPlusStreep(nk); break;
            case TAanslagNa::MinStreep: SchrijfMinStreep(nk); break;
            case TAanslagNa::Streep: SchrijfStreep(nk); break;
            case TAanslagNa::MinStreepAls: SchrijfMinStreepAls(nk, a); break;
            case TAanslagNa::Leeg: SchrijfLegeRegel(); break;
            case TAanslagNa::StreepEnLeeg:
                SchrijfStreep(nk);
                SchrijfLegeRegel();
                break;
        }
    }
}

// ---- box 1

namespace {

// Selects between two rows for item 11 that exclude each other. With business data the Nihil kind
// is used, even if the profit is zero; without it the NietNul kind is used. Keep the second row's
// condition the exact opposite, or the profit would appear twice or drop out.
bool AanslagBox1HeeftWinst(const TAanslagStand& s) { return AanslagItem(s, 8) != 0 || HeeftWinstgegevens(s.p); }

void DrukAanslagBox1(const TAanslagStand& s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    // The table is built once and reused for both persons and the three languages, so its lambdas
    // must take the state as argument; a captured s would stay that of the first call. Sections
    // hang on their total: item 108 opens the personal deductions, 139 the own home, 424 the
    // person-related deductions, 524 the exempt income and 401 the losses. If 108 is 0, the income
    // subtotal of item 107 is left out too. German shows item 42 where Dutch and English show 92
    // and give 94 its own row.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagAlle(Kop1), .Tekst = {"Belastbaar inkomen box 1", "Taxable income box 1", "Einkommen Box 1"}},
        {.Als = AanslagBox1HeeftWinst,
         .Bouw = AanslagAlle(Nihil),
         .Bedrag = AanslagPost<11>,
         .Tekst = {"Belastbare winst uit onderneming", "Profit from business activities", "Gewinn aus Unternehmen"}},
        {.Als = [](const TAanslagStand& x) { return !AanslagBox1HeeftWinst(x); },
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<11>,
         .Tekst = {"Belastbare winst uit onderneming", "Profit from business activities", "Gewinn aus Unternehmen"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<41>,
         .Tekst = {"Loon of ziektewetuitkering", "Wages or statutory sick pay", "Lohn"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<43>,
         .Tekst = {"Fooien, aandelenopties e.d.", "Tips, stockoptions and other types of income",
                   "Trinkgelder und dergleichen"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = [](const TAanslagStand& x) -> rt::Int64 { return AanslagItem(x, x.Taal == atDuits ? 42 : 92); },
         .Tekst = {"AOW, pensioen en andere uitkeringen", "State pension, private pension and other benefits",
                   "Renten und dergleichen"}},
        {.Bouw = AanslagNLEN(NietNul),
         .Bedrag = AanslagPost<94>,
         .Tekst = {"Afkoopsom lijfrente", "Lump sum payment annuity", ""}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<45>,
         .Tekst = {"Buitenlands loon", "Foreign income",
                   "Ausl\xE4ndische Eink\xFCnfte aus einem gegenw\xE4rtigen Arbeitsverh\xE4ltnis"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<46>,
         .Tekst = {"Buitenlands pensioen of uitkering", "Foreign pension or social security benefits",
                   "Ausl\xE4ndische Eink\xFCnfte aus einem fr\xFCheren Arbeitsverh\xE4ltnis"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<61>,
         .Tekst = {"Inkomsten uit overig werk", "Income from other activities",
                   "Eink\xFCnfte aus sonstigen T\xE4tigkeiten"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<62>,
         .Tekst = {"Inkomsten uit ter beschikking stellen van vermogen", "Income from making assets available",
                   "Eink\xFCnfte aus der Rentabilisierung von Verm\xF6genswerten"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<90>,
         .Tekst = {"Ontvangen alimentatie", "Income from alimony",
                   "Bezogene Unterhaltszahlungen und diesbez\xFCgliche R\xFC"
                   "ckkaufsummen"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<86>,
         .Tekst = {"Inkomsten uit periodieke uitkeringen", "Periodical benefits",
                   "Eink\xFCnfte aus regelm\xE4\xDFigen Leistungen "}},
        {.Bouw = AanslagNL(NietNul), .Bedrag = AanslagPost<104>, .Tekst = {"Afrekenverplichting saldolijfrente"}},
        {.Bouw = AanslagNL(NietNul), .Bedrag = AanslagPost<103>, .Tekst = {"Bredeherwaarderingkapitaalverzekering"}},
        {.Bouw = AanslagENDE(NietNul),
         .Bedrag = AanslagPost<106>,
         .Tekst = {"", "Other income", "Sonstige Eink\xFCnfte"}},
        // Items 101 and 102 each under their own German label (the two stood the wrong way round).
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<101>,
         .Tekst = {"Negatieve persoonsgebonden aftrek", "Negative person-related tax deduction",
                   "Negativer personengebundener Abzug"}},
        {.Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<102>,
         .Tekst = {"Negatieve uitgaven voor inkomensvoorzieningen", "Negative expenses for income provisions",
                   "Zur\xFC"
                   "ckerhaltene Beitr\xE4ge und dergleichen"}},
        {.Bouw = AanslagAlle(PlusStreepNietNul), .Bedrag = AanslagPost<107>},
        {.Als = AanslagPostNietNul<108>,
         .Bouw = AanslagAlle(Nihil),
         .Bedrag = AanslagPost<107>,
         .Tekst = {"Totaal inkomsten persoonlijke posten", "Personal income", "Gesamteink\xFCnfte"}},
        {.Als = AanslagPostNietNul<108>,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<55>,
         .Tekst = {"Reisaftrek openbaar vervoer", "Travel deduction public transport",
                   "Fahrtkostenabzug f\xFCr \xF6"
                   "ffentliche Verkehrsmittel"}},
        {.Als = AanslagPostNietNul<108>,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<116>,
         .Tekst = {"Betaalde bedragen voor inkomensvoorzieningen", "Expenses for income provisions",
                   "Aufwendungen Vorsorgeleistungen"}},
        {.Als = AanslagPostNietNul<108>, .Bouw = AanslagAlle(PlusStreep), .Kolom = 3},
        {.Als = AanslagPostNietNul<108>,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<108>,
         .Tekst = {"Totaal aftrek persoonlijke posten", "Total deduction personal items", "Abzugsposten"},
         .Na = N::MinStreep},
        {.Als = AanslagPostNietNul<139>,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<109>,
         .Tekst = {"Saldo persoonlijke posten", "Balance personal items", "Saldo"}},
        {.Als = AanslagPostNietNul<139>,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<139>,
         .Tekst = {"Totaal inkomsten uit eigen woning", "Income from home ownership",
                   "Saldo Eink\xFCnfte und Abzugsposten von Wohneigentum"}},
        {.Als = [](const TAanslagStand& x) { return AanslagItem(x, 139) != 0 && AanslagItem(x, 148) != 0; },
         .Bouw = AanslagEN(Regel),
         .Tekst = {"", "Deduction due to a non existing or relatively small debt"}},
        {.Als = AanslagPostNietNul<139>,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagMinPost<148>,
         .Tekst = {"Aftrek wegens geen of een kleine eigenwoningschuld", "relating to home ownership",
                   "Abzug wegen keiner oder geringer Schulden zur Finanzierung"},
         .Na = N::PlusStreep},
        {.Als = AanslagPostNietNul<424>,
         .Bouw = AanslagAlle(Nihil),
         .Bedrag = AanslagPost<421>,
         .Tekst = {"Inkomen uit werk en woning voor persoonsgebonden aftrek",
                   "Income from employment and home ownership ", "Einkommen aus Arbeit und Wohnung"}},
        {.Als = AanslagPostNietNul<424>, .Bouw = AanslagEN(Regel), .Tekst = {"", "(before person-related deductions)"}},
        {.Als = AanslagPostNietNul<424>,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<397>,
         .Tekst = {"Aftrek onderhoudsverplichtingen", "Alimony and other maintenance",
                   "Unterhaltszahlungen und dergleichen"}},
        {.Als = AanslagPostNietNul<424>,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<363>,
         .Tekst = {"Aftrek uitgaven voor specifieke zorgkosten", "Specific medical expenses", "Krankheitskosten"}},
        {.Als = AanslagPostNietNul<424>,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<338>,
         .Tekst = {"Aftrek uitgaven tijdelijk verblijf thuis gehandicapten",
                   "Expenses for temporary stay at home disabled persons", "Wochenendbesuche von Schwerbehinderten"}},
        {.Als = AanslagPostNietNul<424>,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<384>,
         .Tekst = {"Aftrek studiekosten en andere scholingsuitgaven", "Study costs/educational expenses",
                   "Ausbildungskosten/Ausbildungsaufwendungen"}},
        {.Als = AanslagPostNietNul<424>,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<392>,
         .Tekst = {"Aftrek giften", "Donations to charity organizations", "Spenden"}},
        // German spreads the label over two lines.
        {.Als = [](const TAanslagStand& x) { return AanslagItem(x, 424) != 0 && AanslagItem(x, 399) != 0; },
         .Bouw = AanslagDE(Regel),
         .Tekst = {"", "", "Restbetrag des personengebundenen "}},
        {.Als = AanslagPostNietNul<424>,
         .Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<399>,
         .Tekst = {"Restant persoonsgebonden aftrek vorig jaar",
                   "Remaining part of person-related deductions last year", "Abzuges voriger Jahre"}},
        {.Als = AanslagPostNietNul<424>, .Bouw = AanslagAlle(PlusStreep), .Kolom = 3},
        {.Als = AanslagPostNietNul<424>,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<424>,
         .Tekst = {"Persoonsgebonden aftrek", "Total of person-related deductions", "Personengebundene Abzugsposten"},
         .Na = N::MinStreep},
        {.Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<426>,
         .Tekst = {"Restant persoonsgebonden aftrek", "Remaining person-related deductions",
                   "Restbetrag des personengebundenen Abzuges"}},
        {.Als = AanslagPostNietNul<524>, .Bouw = AanslagAlle(Nihil), .Bedrag = AanslagPost<427>},
        {.Als = AanslagPostNietNul<524>,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<524>,
         .Tekst = {"Vrijgesteld inkomen", "Exempt income", "Nicht an zu geben"},
         .Na = N::MinStreep},
        {.Als = AanslagPostNietNul<401>,
         .Bouw = {Nihil, Bedrag, Nihil},
         .Bedrag = AanslagPost<423>,
         .Tekst = {"Inkomen uit werk en woning", "Income from employment and home ownership",
                   "Gesamteink\xFCnfte aus Arbeit und Wohnung"}},
        {.Als = AanslagPostNietNul<401>,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<401>,
         .Tekst = {"Te verrekenen verliezen", "Losses carried forward", "Verrechenbare Verluste"},
         .Na = N::MinStreep},
        {.Bouw = AanslagAlle(Nihil),
         .Bedrag = AanslagPost<430>,
         .Tekst = {"Box 1: uw belastbaar inkomen uit werk en woning",
                   "Box 1: your taxable income from employment and home ownership",
                   "Box 1: Steuerpflichtiges Einkommen aus Arbeit und Wohnung"},
         .Na = N::Streep},
    };
    DrukAanslagRegels(Regels, s);
    EindeBlok();
}

// ---- box 2

void DrukAanslagBox2(const TAanslagStand& s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    // A box 2 below zero without a benefit (income from a substantial interest that the Netherlands may not tax,
    // item 525, taken off nothing) is printed as well: the remaining deduction, which only a benefit takes, then
    // has no line.
    if (AanslagItem(s, 193) == 0 && AanslagItem(s, 439) >= 0) return;
    // Both rows need a benefit as well as a deduction. With item 193 at 0 and item 439 below zero
    // the block is still printed, but this test is false, so neither the benefit nor item 442
    // appears. The test captures nothing, as the static table below requires.
    constexpr TAanslagToets aftrek = [](const TAanslagStand& x) {
        return AanslagItem(x, 442) != 0 && AanslagItem(x, 193) != 0;
    };
    // Dutch tests the losses of item 195, English and German the income total of item 196.
    constexpr TAanslagToets verliezen = [](const TAanslagStand& x) {
        // One operand is widened first, so the sum is made in 64 bits and two large Int32 items
        // cannot overflow. With item 195 at 0 and item 525 at 1000 the Dutch test is true, and the
        // income, exempt income and loss rows are all considered.
        return AanslagItem(x, x.Taal == atNederlands ? 195 : 196) + static_cast<rt::Int64>(AanslagItem(x, 525)) != 0;
    };
    // Without deduction and losses only the heading and the closing total remain, followed in
    // Dutch by item 437 if it is nonzero. Item 442 is what box 3 left of the person-related
    // deduction, and 437 is what is carried on to next year after box 2.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagAlle(Kop1),
         .Tekst = {"Belastbaar inkomen box 2", "Taxable income from a substantial interest in a company (box 2)",
                   "Steuerpflichtiges Einkommen aus wesentlicher Beteiligung (box 2)"}},
        {.Als = aftrek,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<193>,
         .Tekst = {"Voordeel uit aanmerkelijk belang", "Income from a substantial interest",
                   "Einkommen aus wesentlicher Beteiligung"}},
        {.Als = aftrek,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<442>,
         .Tekst = {"Restant persoonsgebonden aftrek", "Remaining part of person-related deductions",
                   "Personengebundener Abzug, sofern nicht bei Box 3 abgezogen"},
         .Na = N::MinStreep},
        {.Als = verliezen,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<435>,
         .Tekst = {"Inkomen uit aanmerkelijk belang", "Income from a substantial interest",
                   "Einkommen aus wesentlicher Beteiligung"}},
        {.Als = verliezen,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<525>,
         .Tekst = {"Vrijgesteld inkomen", "Exempt income", "Nicht an zu geben"}},
        {.Als = verliezen,
         .Bouw = AanslagAlle(NietNul),
         .Bedrag = AanslagPost<195>,
         .Tekst = {"Te verrekenen verliezen uit aanmerkelijk belang",
                   "Losses carried forward relating to a substantial interest", "Verrechenbare Verluste"},
         .Na = N::MinStreep},
        {.Bouw = {Nihil, Bedrag, Bedrag},
         .Bedrag = AanslagPost<439>,
         .Tekst = {"Box 2: uw belastbaar inkomen uit aanmerkelijk belang",
                   "Box 2: your taxable income from a substantial interest",
                   "Box 2: Steuerpflichtiges Einkommen aus wesentlicher Beteiligung"},
         .Na = N::Streep},
        {.Bouw = AanslagNL(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<437>,
         .Tekst = {"Restant persoonsgebonden aftrek voor aftrek volgend jaar"}},
    };
    DrukAanslagRegels(Regels, s);
    EindeBlok();
}

// ---- box 3

void DrukAanslagBox3(const TAanslagStand& s) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    // Without a benefit in item 280 the whole block is dropped, including the last row with the
    // remaining deduction.
    if (AanslagItem(s, 280) == 0) return;
    // The deduction passes from box 1 to box 3 and then to box 2, although the blocks are printed
    // as 1, 2, 3. Item 426 closes the box 1 block and is taken off here, and item 442 is the rest
    // that box 2 takes off. With 1000 in item 426 and 400 in item 442, this block shows 1000 as
    // deduction and 400 below the total.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagAlle(Kop1),
         .Tekst = {"Belastbaar inkomen box 3", "Taxable income from savings and investments (box 3)",
                   "Steuerpflichtiges Einkommen aus Spar- und Anlageaktivit\xE4ten (box 3)"}},
        {.Als = AanslagPostNietNul<426>,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<280>,
         .Tekst = {"Voordeel uit sparen en beleggen", "Income from savings and investments",
                   "Vorteil aus Spar- und Anlageaktivit\xE4ten"}},
        {.Als = AanslagPostNietNul<426>,
         .Bouw = AanslagAlle(Bedrag),
         .Bedrag = AanslagPost<426>,
         .Tekst = {"Restant persoonsgebonden aftrek", "Remaining part of person-related deductions",
                   "Personengebundener Abzug, sofern nicht bei Box 1 abgezogen"},
         .Na = N::MinStreepAls},
        {.Bouw = {Nihil, Nihil, Bedrag},
         .Bedrag = AanslagPost<443>,
         .Tekst = {"Box 3: uw belastbaar inkomen uit sparen en beleggen",
                   "Box 3: your taxable income from savings and investments",
                   "Box 3: Steuerpflichtiges Einkommen aus Spar- und Anlageaktivit\xE4ten"},
         .Na = N::Streep},
        {.Bouw = AanslagAlle(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<442>,
         .Tekst = {"Restant persoonsgebonden aftrek", "Remaining part of person-related deductions",
                   "Restbetrag des personengebundenen Abzuges"}},
    };
    DrukAanslagRegels(Regels, s);
    EindeBlok();
}

}  // namespace

// These entry points pass p through Pers but take v as given, so the caller must supply the
// variant that belongs to the person, as AanslagStandVanAfdruk does.
void DrukBox1(int v, int p) { DrukAanslagBox1({v, Pers(p), atNederlands}); }
// Here atEngels selects the line kinds and the items that differ by language. The labels follow
// the English switch, so a caller outside DrukAanslagenEngels has to turn it on first.
void DrukBox1Engels(int v, int p) { DrukAanslagBox1({v, Pers(p), atEngels}); }
void DrukBox1Duits(int v, int p) { DrukAanslagBox1({v, Pers(p), atDuits}); }
void DrukBox2(int v, int p) { DrukAanslagBox2({v, Pers(p), atNederlands}); }
void DrukBox2Engels(int v, int p) { DrukAanslagBox2({v, Pers(p), atEngels}); }
void DrukBox2Duits(int v, int p) { DrukAanslagBox2({v, Pers(p), atDuits}); }
void DrukBox3(int v, int p) { DrukAanslagBox3({v, Pers(p), atNederlands}); }
void DrukBox3Engels(int v, int p) { DrukAanslagBox3({v, Pers(p), atEngels}); }
void DrukBox3Duits(int v, int p) { DrukAanslagBox3({v, Pers(p), atDuits}); }

// ---- aggregate income

void DrukVerzamelinkomen(int v, int p) {
    using enum TAanslagBouw;
    using N = TAanslagNa;
    // Opens the three rows on exempt income together. Without such income the block is just the
    // heading and item 444, because the separate total for the levy rebates in item 417 is then
    // not shown. The sum is widened to 64 bits against overflow.
    constexpr TAanslagToets vrijgesteld = [](const TAanslagStand& x) {
        return AanslagItem(x, 51) + static_cast<rt::Int64>(AanslagItem(x, 52)) != 0;
    };
    // The rule after the second exempt row is drawn even when item 52 is 0 and only item 51 has an
    // amount, so the total of item 417 still has its rule above it.
    static const TAanslagDrukregel Regels[] = {
        {.Bouw = AanslagNLEN(Kop1), .Tekst = {"Verzamelinkomen", "Total income"}},
        {.Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<444>,
         .Tekst = {"Verzamelinkomen", "Total income"}},
        {.Als = vrijgesteld,
         .Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<51>,
         .Tekst = {"Vrijgesteld inkomen internationale organisatie",
                   "Exempt income from an international organization"}},
        {.Als = vrijgesteld,
         .Bouw = AanslagNLEN(NietNul),
         .Kolom = 3,
         .Bedrag = AanslagPost<52>,
         .Tekst = {"Vrijgesteld inkomen vroegere arbeid bij Europese Unie",
                   "Exempt income from former employment at the EU"},
         .Na = N::PlusStreep},
        {.Als = vrijgesteld,
         .Bouw = AanslagNLEN(Bedrag),
         .Kolom = 3,
         .Bedrag = AanslagPost<417>,
         .Tekst = {"Verzamelinkomen voor heffingskortingen", "Total income for applicable levy rebate"}},
    };
    // There is no language parameter: the English switch decides, the same one that selects the
    // labels, so line kinds and texts agree. German is not a possible outcome, and the rows hold
    // no German texts.
    DrukAanslagRegels(Regels, {v, Pers(p), TaalEngels ? atEngels : atNederlands});
    EindeBlok();
}
