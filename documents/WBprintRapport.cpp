// "Jaarrapport": the commercial annual report of the current enterprise (this year against last year),
// with the profit-and-loss account in one of three models, the notes and the VAT computation; the VAT
// computation alone; and the two-year overview of the interim results window.
#include <cstdio>
#include <vector>

#include "documents/WBprint.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "jaarstukken/JaarstukCodes.h"
#include "platform/rt/Checked.h"
#include "platform/rt/NumFormat.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/InvoerHulp.h"
#include "print/Paginakop.h"
#include "print/Rapportageinstellingen.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace {

TAfdrukEngine& RapportE() { return AfdrukEngine(); }

// The captions of the report's two columns.
struct TRapportKoppen {
    AnsiString Dit, Vorig;
};
// One pair of captions for the whole report. RapportDatumKoppen or RapportJaarKoppen must fill it
// before RapportKopRegel or DrukToelichtingBalans reads it, and it keeps its last value between
// reports.
TRapportKoppen& RapportKoppen() {
    static TRapportKoppen K;
    return K;
}

// The end date of the book year and the day before its begin date, both "dd-mm-yyyy".
void RapportDatumKoppen() {
    const AnsiString eind = TrimSpaties(JaarstukTekst(wbtekst::Boekjaareinde));
    const AnsiString begin = TrimSpaties(JaarstukTekst(wbtekst::Boekjaarbegin));
    RapportKoppen().Dit = DatumMetScheiding(eind, '-');
    AnsiString vorig;
    // Only a begin date of exactly eight characters, read as ddmmyyyy, gives a second caption.
    // With an empty or shorter date the caption stays empty.
    if (begin.size() == 8) {
        int d = 0, m = 0, j = 0;
        // The month test also protects the lookup in Dagen below, which is indexed by month minus
        // one.
        if (std::sscanf(begin.c_str(), "%2d%2d%4d", &d, &m, &j) == 3 && m >= 1 && m <= 12) {
            static const int Dagen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            // Goes back one day, borrowing from the month and then from the year. 01012020 gives
            // day 0, then month 0, so month 12 of 2019 and the caption 31-12-2019. A begin date
            // such as 15072020 only loses a day and becomes 14-07-2020.
            if (--d < 1) {
                if (--m < 1) {
                    m = 12;
                    --j;
                }
                // February gets its extra day by the Gregorian rule: 2020 and 2000 are leap years,
                // 1900 is not. So 01032020 leads to 29-02-2020 and 01032019 to 28-02-2019.
                d = Dagen[m - 1] + (m == 2 && ((j % 4 == 0 && j % 100 != 0) || j % 400 == 0) ? 1 : 0);
            }
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", d, m, j);
            vorig = buffer;
        }
    }
    // Assigned even when empty, because the captions are static and would otherwise still show the
    // date of an earlier report.
    RapportKoppen().Vorig = vorig;
}

// The profit and loss account covers a period, so its columns carry years where the balance sheet
// carries dates. The same years stand as literals in DrukToelichtingResultaten and in the captions
// of BtwBerekeningInhoud; they have to change together.
void RapportJaarKoppen() { RapportKoppen() = {"2020", "2019"}; }

// Pads the label to one column short of Kolom3, so that the first caption begins exactly there.
// Both captions are right-aligned over the width of an amount, with one space between them. With
// Kolom3 at 50 and a width of 11, they fill columns 50 to 60 and 62 to 72.
AnsiString RapportKopRegel(std::string_view Label) {
    const TAfdrukEngine& e = RapportE();
    return LinksUitlijnen(Label, e.Kolom3 - 1) + RechtsUitlijnen(RapportKoppen().Dit, e.BedragLengte) + " " +
           RechtsUitlijnen(RapportKoppen().Vorig, e.BedragLengte);
}

void RapportRegels() { SchrijfStrepen2(RapportE().Kolom3, RapportE().Kolom4); }

// Post does double duty: it decides whether the section prints at all, and it supplies the total
// under the code lines. Codes are printed in the order given.
struct TJaarrapportSectie {
    const char* Kop;
    int Post;
    std::vector<const char*> Codes;
};

// A section of code lines with its group total; the first section and the revenue section end their
// block, the others close as a section.
void RapportSectie(const TJaarrapportSectie& S, bool EindBlok = false) {
    // Tested before the heading is written, so an empty group leaves no heading behind.
    if (WbPostKolom1en4Leeg(S.Post)) return;
    SchrijfRubriekKop(S.Kop);
    for (const char* c : S.Codes) DrukJaarrapportCodeRegel("", c, 0);
    DrukJaarrapportPost("", S.Post, true);
    if (EindBlok) EindeBlok();
    else SluitWbSectie();
}

void RapportVetTotaal(const char* Label, int Post) {
    SchrijfLegeRegel();
    DrukJaarrapportPostTotaal(VetteTekst(Label), Post, false);
    RapportRegels();
}

// Most groups fit RapportSectie. The tangible assets are written out because their buildings line
// comes from post 21045 and not from a code, which the table form cannot express. The grand total
// follows without a test, since JaarrapportInhoud calls this only when post 21020 is filled.
void RapportActiva() {
    RapportSectie({"Vaste activa: Immateriele vaste activa", 21001,
                   {"301.00", "302.00", "303.00", "305.00", "305.10", "306.00"}},
                  true);
    if (!WbPostKolom1en4Leeg(21002)) {
        SchrijfRubriekKop("Vaste activa: Materiele vaste activa");
        DrukJaarrapportPost("Bedrijfsgebouwen", 21045, false);
        for (const char* c : {"401.50", "402.00", "403.00", "404.00", "405.00", "405.10", "405.20", "405.30", "406.00"})
            DrukJaarrapportCodeRegel("", c, 0);
        DrukJaarrapportPost("", 21002, true);
        SluitWbSectie();
    }
    RapportSectie({"Vaste activa: Financiele vaste activa", 21003, {"503.00", "504.00", "505.00", "506.00"}});
    RapportSectie({"Vlottende activa: Voorraden", 21004,
                   {"600.50", "601.00", "603.00", "604.00", "604.10", "604.20", "604.30", "604.40", "604.50"}});
    RapportSectie({"Vlottende activa: Vorderingen en overlopende activa", 21005,
                   {"701.00", "702.00", "703.00", "704.00", "705.00", "707.00"}});
    // The securities consist of a single code line, so a group total under it would only repeat
    // the same amount.
    if (!WbPostKolom1en4Leeg(21006)) {
        SchrijfRubriekKop("Vlottende activa: Effecten");
        DrukJaarrapportCodeRegel("", "801.00", 0);
        SluitWbSectie();
    }
    RapportSectie({"Vlottende activa: Liquide middelen", 21007, {"901.00", "902.00"}});
    RapportVetTotaal("Totaal activa", 21020);
    EindeBlok();
}

// The capital and the provisions are built by hand, since they mix posts, items and codes; the two
// groups of debts go through RapportSectie. The order of the calls is the order on paper.
void RapportPassiva() {
    if (!WbPostKolom1en4Leeg(21035)) {
        SchrijfRubriekKop("Passiva: Ondernemingsvermogen");
        DrukJaarrapportCodeRegel("", "1104.00", 0);
        // The capital once: split into the old-age reserve and the rest when the report mentions the reserve
        // ("Vermelding oudedagsreserve") and there is one, else whole.
        if (RapportageInstellingen.MetFor == 1 && !WbPostKolom1en4Leeg(21052)) {
            DrukJaarrapportPost("Oudedagsreserve", 21052, false);
            DrukJaarrapportPost("Ondernemingsvermogen", 21051, false);
        } else {
            DrukJaarrapportPost("Ondernemingsvermogen", 21033, false);
        }
        DrukJaarrapportPost("", 21035, true);
        SluitWbSectie();
    }
    if (!WbPostKolom1en4Leeg(21037)) {
        SchrijfRubriekKop("Passiva: Voorzieningen");
        DrukJaarrapportItem("Garantievoorziening", 17204);
        DrukJaarrapportItem("Overige voorzieningen", 17210);
        DrukJaarrapportPost("", 21037, true);
        SluitWbSectie();
    }
    RapportSectie({"Langlopende schulden ", 21038, {"1400.10", "1401.00", "1403.00", "1403.50"}});
    RapportSectie({"Kortlopende schulden ", 21039,
                   {"1405.00", "1406.00", "1409.00", "1410.00", "1411.70", "1411.80", "1412.00", "1413.00"}});
    RapportVetTotaal("Totaal passiva", 21021);
    EindeBlok();
}

// Prints the account in the report's own layout, used when neither model E nor model F is chosen.
// Groups that are empty drop out one by one, but the closing balance of post 21022 is printed in
// all cases.
void RapportResultaten() {
    RapportSectie({"Resultatenrekening: Opbrengsten", 21012,
                   {"1601.00", "1602.00", "1603.00", "1613.10", "1613.20", "1613.30", "1614.00"}},
                  true);
    RapportSectie({"Resultatenrekening: Kosten grond- en hulpstoffen e.d.", 21013, {"1701.00", "1702.00"}});
    if (!WbPostKolom1en4Leeg(21014)) {
        SchrijfRubriekKop("Resultatenrekening: Personeelskosten");
        for (const char* c : {"1801.00", "1801.50", "1802.00", "1803.00", "1804.00"}) DrukJaarrapportCodeRegel("", c, 0);
        DrukJaarrapportPost("", 21023, true);
        if (!WbVierItemsLeeg(17790)) {
            DrukJaarrapportCodeRegel("", "1806.00", 0);
            SchrijfMinStrepen2(RapportE().Kolom3, RapportE().Kolom4);
            SchrijfLabel2BedragenNietNul("", RapportE().Kolom3, WbP(21014, 1), WbP(21014, 4));
        }
        SluitWbSectie();
    }
    if (!WbPostKolom1en4Leeg(21015)) {
        SchrijfRubriekKop("Resultatenrekening: Afschrijvingen");
        DrukJaarrapportCodeRegel("", "1901.00", 0);
        DrukJaarrapportCodeRegel("", "1901.10", 0);
        DrukJaarrapportPost("Bedrijfsgebouwen", 21046, false);
        for (const char* c : {"1902.50", "1903.00", "1904.00", "1905.00", "1905.10", "1906.00"})
            DrukJaarrapportCodeRegel("", c, 0);
        DrukJaarrapportPost("", 21015, true);
        SluitWbSectie();
    }
    // The two value-change sections print when any of their six amounts is filled.
    for (const TJaarrapportSectie& S : {TJaarrapportSectie{"Overige waardeveranderingen vaste activa", 21113, {"1951.00", "1951.10"}},
                                    TJaarrapportSectie{"Overige waardeveranderingen vlottende activa", 21114,
                                                   {"1961.00", "1961.10"}}}) {
        // These sections do not go through RapportSectie because the test differs: WbPostLeeg
        // here, WbPostKolom1en4Leeg there.
        if (WbPostLeeg(S.Post)) continue;
        SchrijfRubriekKop(S.Kop);
        for (const char* c : S.Codes) DrukJaarrapportCodeRegel("", c, 0);
        DrukJaarrapportPost("", S.Post, true);
        SluitWbSectie();
    }
    RapportSectie({"Resultatenrekening: Overige bedrijfskosten", 21017,
                   {"2001.00", "2002.00", "2003.00", "2004.00", "2014.00"}});
    RapportSectie({"Financiele baten en lasten", 21018,
                   {"2051.00", "2051.10", "2051.20", "2055.00", "2056.00", "2057.00", "2060.00", "2060.10", "2070.00",
                    "2070.10", "2080.00", "2080.10", "2080.20"}});
    // One heading serves both halves, so either of them is enough to print it. Each half is then
    // tested again on its own, and the blank line keeps gains and losses apart.
    if (!WbPostKolom1en4Leeg(21042) || !WbPostKolom1en4Leeg(21043)) {
        SchrijfRubriekKop("Resultatenrekening: Buitengewone resultaten");
        if (!WbPostKolom1en4Leeg(21042)) {
            DrukJaarrapportItem("Boekwinst op activa", 17576);
            DrukJaarrapportItem("Buitengewone baten", 17588);
        }
        SchrijfLegeRegel();
        if (!WbPostKolom1en4Leeg(21043)) {
            DrukJaarrapportItem("Boekverlies op activa", 17808);
            DrukJaarrapportItem("Buitengewone lasten", 17814);
        }
        SluitWbSectie();
    }
    RapportVetTotaal("Saldo winstberekening", 21022);
    EindeBlok();
}

void RapportPost(const char* Label, int Post) { DrukJaarrapportPost(Label, Post, false); }
// A bold line; a group total (Totaal) only after at least two lines.
void RapportVet(const char* Label, int Post, bool Totaal = false) { DrukJaarrapportPost(VetteTekst(Label), Post, Totaal); }
bool RapportHeeft(int Post) { return !WbPostKolom1en4Leeg(Post); }

// The extraordinary part of models E and F.
void RapportBuitengewoon() {
    // Post 21069 decides whether the part appears. Without extraordinary charges the income line
    // stands alone and the strokes close it. With income of 1000 and charges of 300, both lines
    // print, then the minus strokes and the result from post 21069.
    if (!RapportHeeft(21069)) return;
    RapportPost("Buitengewone baten", 21068);
    if (WbI(17814) != 0) {
        DrukJaarrapportItem("Buitengewone lasten", 17814);
        SchrijfMinStrepen2(RapportE().Kolom3, RapportE().Kolom4);
        RapportVet("Buitengewoon resultaat", 21069);
    }
    RapportRegels();
}

// Unlike the blocks around it this has no test for content: a result line is printed for a zero
// outcome too.
void RapportResultaatRegel(const char* Label, int Post) {
    SchrijfLegeRegel();
    RapportVet(Label, Post);
    RapportRegels();
}

}  // namespace

// Model E lists the costs by their nature. Each of the first three blocks is tested on the post
// that closes it (21053, 21059, 21065), so a block never appears without its total. The results of
// posts 21067 and 21071 are printed unconditionally.
void DrukResultatenModelE() {
    // 1.
    if (RapportHeeft(21053)) {
        SchrijfLegeRegel();
        DrukJaarrapportItem(VetteTekst("Netto-omzet"), 17320);
        for (const char* c : {"1602.00", "1603.00", "1614.00", "2057.00"}) DrukJaarrapportCodeRegel("", c, 0);
        RapportVet("Som der bedrijfsopbrengsten", 21053, true);
        RapportRegels();
        EindeBlok();
    }
    // 2.
    if (RapportHeeft(21059)) {
        SchrijfLegeRegel();
        DrukJaarrapportItem("Kosten van grond- en hulpstoffen", 17684);
        DrukJaarrapportItem("Kosten uitbesteed werk en andere kosten", 17690);
        RapportPost("Lonen en salarissen", 21054);
        for (const char* c : {"1802.00", "1803.00", "1804.00"}) DrukJaarrapportCodeRegel("", c, 0);
        // The escape stands for one byte, the e with diaeresis in the Windows-1252 character set.
        // A hexadecimal escape runs on as long as hexadecimal digits follow; here the l ends it.
        // Before a letter from a to f the literal would have to be split.
        RapportPost("Afschrijving op immateri\xEBle en materi\xEBle vaste activa", 21055);
        RapportPost("Overige waardeveranderingen van immateri\xEBle en materi\xEBle vaste activa", 21056);
        RapportPost("Bijzondere waardevermindering van vlottende activa", 21057);
        RapportPost("Overige bedrijfskosten", 21058);
        RapportVet("Som der bedrijfslasten", 21059, true);
        RapportRegels();
        EindeBlok();
    }
    // 3.
    if (RapportHeeft(21065)) {
        SchrijfLegeRegel();
        // The operating result opens the financial block and shares its test. When that block is
        // empty, the result from ordinary activities below is the first result shown.
        RapportVet("Bedrijfsresultaat", 21060);
        RapportRegels();
        SchrijfLegeRegel();
        RapportPost("Opbrengst van vorderingen die tot de vaste activa behoren en van effecten", 21061);
        RapportPost("Andere rentebaten en soortgelijke opbrengsten", 21062);
        RapportPost("Waardeveranderingen van vorderingen die tot de vaste activa behoren en van effecten", 21063);
        RapportPost("Rentelasten en soortgelijke kosten", 21064);
        RapportVet("Saldo financi\xEBle baten en lasten", 21065, true);
        RapportRegels();
        EindeBlok();
    }
    // 4.
    RapportResultaatRegel("Bedrijfsresultaat uit gewone bedrijfsuitoefening", 21067);
    SchrijfLegeRegel();
    EindeBlok();
    // 5.
    RapportBuitengewoon();
    // 6.
    RapportResultaatRegel("Netto resultaat", 21071);
    EindeBlok();
}

// Model F sets the cost of sales against revenue first and then deducts the remaining costs. It
// follows the scheme of DrukResultatenModelE: a block depends on its closing post, while the
// results of posts 21087 and 21088 always print. The extraordinary part is shared through
// RapportBuitengewoon.
void DrukResultatenModelF() {
    if (RapportHeeft(21074)) {
        SchrijfLegeRegel();
        // The bold text is a temporary that lives until the end of this statement. The pointer is
        // therefore good during the call, but must not be kept after it.
        RapportPost(VetteTekst("Netto-omzet").c_str(), 21072);
        RapportPost("Kostprijs van de omzet", 21073);
        RapportVet("Bruto-omzetresultaat", 21074, true);
        RapportRegels();
        EindeBlok();
    }
    if (RapportHeeft(21079)) {
        SchrijfLegeRegel();
        RapportPost("Afschrijvingen", 21075);
        RapportPost("Salarissen en sociale lasten", 21076);
        RapportPost("Overige bedrijfslasten", 21077);
        DrukJaarrapportItem("Verkoop- en beheerkosten", 17522);
        RapportVet("Som der kosten", 21079, true);
        RapportRegels();
        EindeBlok();
    }
    if (RapportHeeft(21086)) {
        SchrijfLegeRegel();
        RapportVet("Netto-omzetresultaat", 21080);
        RapportRegels();
        SchrijfLegeRegel();
        RapportPost("Overige bedrijfsopbrengsten", 21081);
        RapportPost("Opbrengst van vorderingen die tot de vaste activa behoren en van effecten", 21082);
        RapportPost("Andere rentebaten en soortgelijke opbrengsten", 21083);
        RapportPost("Waardeveranderingen van vorderingen die tot de vaste activa behoren en van effecten", 21084);
        RapportPost("Rentelasten en soortgelijke kosten", 21085);
        RapportVet("Saldo financi\xEBle baten en lasten", 21086, true);
        RapportRegels();
        EindeBlok();
    }
    RapportResultaatRegel("Resultaat uit gewone bedrijfsuitoefening", 21087);
    EindeBlok();
    RapportBuitengewoon();
    RapportResultaatRegel("Resultaat", 21088);
    EindeBlok();
}

namespace {

// A series of the notes: the codes of the table from one code to another (both included), in table order,
// with DrukToelichtingCode, or (Soort not 0) with DrukToelichtingCodeSoort of that kind.
struct TToelichtingReeks {
    const char* Van;
    const char* Tot;
    int Soort;
};
// Codes 401.10 to 401.25 have a series of their own because they need a kind. They return in
// ToelichtingResultaten with kind 30 instead of 40, so the same codes are explained once for the
// balance sheet and once for the account.
constexpr TToelichtingReeks ToelichtingActiva[] = {{"301.00", "306.00", 0}, {"401.10", "401.25", 40}, {"401.40", "902.00", 0}};
constexpr TToelichtingReeks ToelichtingPassiva[] = {{"1101.00", "1101.00", 0}, {"1301.00", "1413.00", 0}};
// A series whose two ends are equal covers one code. The last two entries do this to pick single
// codes without whatever the table holds between them.
constexpr TToelichtingReeks ToelichtingResultaten[] = {
    {"1601.00", "1901.10", 0}, {"401.10", "401.25", 30}, {"1902.50", "2101.00", 0}, {"2102.20", "2102.20", 0}, {"2102.30", "2102.30", 0}};

// Must walk the series exactly as DrukToelichtingReeksen does, since its answer decides whether
// headings and page breaks are written. The array is passed by reference, which lets the template
// take its length from the table itself.
template <size_t N>
bool ToelichtingGevuld(const TToelichtingReeks (&Reeksen)[N]) {
    for (const TToelichtingReeks& R : Reeksen) {
        const Int32 van = WbCodeIndex(R.Van), tot = WbCodeIndex(R.Tot);
        // A code that the table does not know gives an index of 0 or lower. The whole series is
        // then skipped, as there is no sound place to begin or end.
        if (van <= 0 || tot <= 0) continue;
        // The series runs over positions in the code table and not over code numbers, so a code
        // inserted between the two ends is included without a change here.
        for (Int32 i = van; i <= tot; ++i)
            if (R.Soort ? ToelichtingCodeSoortGevuld(i, R.Soort) : ToelichtingCodeGevuld(i)) return true;
    }
    return false;
}

// Prints what ToelichtingGevuld looked for, with the same skipping of unknown codes. A kind other
// than 0 selects the variant that takes a kind.
template <size_t N>
void DrukToelichtingReeksen(const TToelichtingReeks (&Reeksen)[N]) {
    for (const TToelichtingReeks& R : Reeksen) {
        const Int32 van = WbCodeIndex(R.Van), tot = WbCodeIndex(R.Tot);
        if (van <= 0 || tot <= 0) continue;
        for (Int32 i = van; i <= tot; ++i) R.Soort ? DrukToelichtingCodeSoort(i, R.Soort) : DrukToelichtingCode(i);
    }
}

// The notes on the balance sheet's two sides and on the profit and loss account print only what they
// have: a page of headings alone is not printed.
bool ToelichtingActivaGevuld() { return !WbPostLeeg(21020) && ToelichtingGevuld(ToelichtingActiva); }
// A total of 0 does not prove that this side is empty: capital of -5000 against debts of 5000 adds
// up to 0. That is why the capital post 21035 is tested beside the total.
bool ToelichtingPassivaGevuld() {
    return (!WbPostLeeg(21021) || !WbPostLeeg(21035)) && ToelichtingGevuld(ToelichtingPassiva);
}

}  // namespace

// Expects the date captions to be set; JaarrapportInhoud calls RapportDatumKoppen for that just
// before. Both sides are examined first, so that the common heading appears only when at least one
// of them follows.
void DrukToelichtingBalans() {
    const int k3 = RapportE().Kolom3;
    const bool activa = ToelichtingActivaGevuld(), passiva = ToelichtingPassivaGevuld();
    if (!activa && !passiva) return;
    SchrijfSubKop("Toelichting op de balans");
    EindeBlok();
    if (activa) {
        SchrijfLegeRegel();
        SchrijfLabelMet2Teksten(VetteTekst("ACTIVA"), RapportKoppen().Dit, k3, RapportKoppen().Vorig);
        EindeBlok();
        DrukToelichtingReeksen(ToelichtingActiva);
    }
    if (passiva) {
        // The liabilities start on a new page only if the assets were printed. Otherwise the
        // heading would be left alone on its page.
        if (activa) EindePagina();
        SchrijfLegeRegel();
        SchrijfLabelMet2Teksten(VetteTekst("PASSIVA"), RapportKoppen().Dit, k3, RapportKoppen().Vorig);
        EindeBlok();
        DrukToelichtingReeksen(ToelichtingPassiva);
    }
}

// Writes its years directly and does not read RapportKoppen, so it does not depend on which
// captions were set last.
void DrukToelichtingResultaten() {
    if (!ToelichtingGevuld(ToelichtingResultaten)) return;
    SchrijfSubKop("Toelichting op de resultatenrekening");
    SchrijfLegeRegel();
    SchrijfLabelMet2Teksten("", "2020", RapportE().Kolom3, "2019");
    EindeBlok();
    DrukToelichtingReeksen(ToelichtingResultaten);
}

// Puts the report together in a fixed order: title, balance sheet, account, notes and VAT
// computation. The captions are shared state that changes on the way, from dates to years, back to
// dates for the balance notes and to years again, so a moved step must take its caption call
// along.
void JaarrapportInhoud() {
    WisWbAfdrukStatus();
    TWbAfdrukStatus& s = WbAfdrukStatus();
    const TRapportageInstellingen& opties = RapportageInstellingen;
    const TAfdrukEngine& e = RapportE();
    // 1.
    for (int i = 0; i < 8; ++i) SchrijfLegeRegel();
    // The title, and the cover page that can go with it, appear only when RKopIB is blank; a value
    // of nothing but spaces counts as blank.
    if (TrimSpaties(RKopIB).empty()) {
        SchrijfSubKop("Jaarrekening");
        EindeBlok();
        if (opties.MetVoorblad == 1) EindePagina();
    }
    // 2.
    RapportDatumKoppen();
    // The line is stored as finished text. A later change of captions does not reach it, so the
    // account builds it anew after RapportJaarKoppen.
    s.KopRegel = RapportKopRegel("");
    SchrijfSubKop("Balans");
    // The sub heading's larger type would touch the captions on the line right under it.
    SchrijfLegeRegel();
    // 3.
    bool activa = false;
    if (!WbPostKolom1en4Leeg(21020)) {
        SchrijfRegel(RapportKopRegel(VetteTekst("ACTIVA")));
        RapportActiva();
        activa = true;
    }
    // The capital is tested beside the total for the same reason as in ToelichtingPassivaGevuld:
    // the two can cancel out. The page break depends on whether the assets were printed before.
    if (!WbPostKolom1en4Leeg(21021) || !WbPostKolom1en4Leeg(21035)) {
        if (activa) EindePagina();
        SchrijfRegel(RapportKopRegel(VetteTekst("PASSIVA")));
        RapportPassiva();
    }
    // 4.
    if (!WbPostKolom1en4Leeg(21022) || !WbPostKolom1en4Leeg(21012)) {
        RapportJaarKoppen();
        s.KopRegel = RapportKopRegel("");
        // The mask binds tighter than the conditional, so this tests bit 22 alone, value 4194304.
        // The & 1 keeps the person's index at 0 or 1. Percentages are meant for the account only,
        // hence the reset once it is printed.
        s.Procent = AfdrukKeuze[AfdrukPersoon & 1] & (1u << 22) ? true : false;
        // The balance's closing lines do not count towards the first total of the account.
        s.Regels = 0;
        EindePagina();
        // Value 1 selects model E and 2 model F. Any other value falls through to the report's own
        // layout.
        if (opties.WelkeVorm == 1) {
            SchrijfSubKop("Resultatenrekening Model E");
            SchrijfLegeRegel();
            SchrijfRegel(s.KopRegel);
            DrukResultatenModelE();
        } else if (opties.WelkeVorm == 2) {
            SchrijfSubKop("Resultatenrekening Model F");
            DrukResultatenModelF();
        } else {
            SchrijfSubKop("Resultatenrekening");
            SchrijfLegeRegel();
            SchrijfRegel(s.KopRegel);
            RapportResultaten();
        }
        s.Procent = false;
    }
    // 5.
    if (opties.MetSpecs == 1) {
        // The account has replaced the captions by years, while the balance notes need the dates,
        // so these are worked out again.
        RapportDatumKoppen();
        // The content is tested before the page is ended; DrukToelichtingBalans would otherwise
        // return without a line after the break had already been made.
        if (ToelichtingActivaGevuld() || ToelichtingPassivaGevuld()) {
            EindePagina();
            DrukToelichtingBalans();
        }
        RapportJaarKoppen();
        if (ToelichtingGevuld(ToelichtingResultaten)) {
            EindePagina();
            DrukToelichtingResultaten();
        }
    }
    // 6.
    if (opties.MetBtw == 1) {
        EindePagina();
        BtwBerekeningInhoud();
    }
    // 7.
    if (HeapTeller() < 3) WisHeap();
    else EindeBlok();
    (void)e;
}

// ---- the VAT computation

void BtwBerekeningInhoud() {
    const TAfdrukEngine& e = RapportE();
    const int k2 = e.Kolom2, k3 = e.Kolom3, k4 = e.Kolom4;
    const auto R = [](int Regel, int Kolom) { return BtwControle(Regel, Kolom); };
    // 1.
    if (!HeeftBtwBerekening()) return;
    // 2.
    SchrijfSubKop("BTW-Berekening 2020");
    SchrijfLegeRegel();
    SchrijfLabelMet3Teksten("", "Percentage", k2, "Omzet", "BTW");
    // 3.
    for (int i = 0; i < 8; ++i) {
        // Row and rate run in step: i = 0 takes row 512 with rate 1, and i = 7 takes row 519 with
        // rate 8. Column 2 holds the turnover and column 3 the VAT. A rate without turnover gets
        // no line.
        const Int32 omzet = R(512 + i, 2);
        if (omzet == 0) continue;
        long double tarief = BtwTarief(i + 1);
        // An infinite or undefined rate is shown as 0, so the formatting below always receives an
        // ordinary number.
        if (!std::isfinite(static_cast<double>(tarief))) tarief = 0;
        AnsiString perc = rt::num::formatExact(tarief, 1);
        // Dutch notation wants a decimal comma: 21.5 becomes 21,5 and, with the sign added, 21,5%.
        // The number is cut at 10 characters before the sign is added, so the sign itself is never
        // lost.
        if (const size_t p = perc.find('.'); p != AnsiString::npos) perc[p] = ',';
        perc = perc.substr(0, 10) + "%";
        // The user's own description is limited to 30 characters, because the percentage has to
        // fit beside it in the same label.
        const AnsiString omschrijving = TrimSpaties(JaarstukTekst(wbtekst::BtwOmschrijving[static_cast<size_t>(i)])).substr(0, 30);
        const AnsiString label = LabelMetTekstRechts(omschrijving, perc, k2);
        SchrijfLabel2Bedragen(label, k3, omzet, R(512 + i, 3));
    }
    // 4.
    SchrijfPlusStreep(k4);
    SchrijfLabelBedrag("Totaal af te dragen", k4, R(520, 3));
    SchrijfLabelBedrag("Betaald aan voorbelasting 2020", k4, R(522, 1));
    SchrijfMinStreep(k4);
    // The difference before the reduction is worth showing only if there is a reduction. Without
    // one the balance of row 525 follows the input tax at once.
    if (R(524, 1) != 0) {
        SchrijfLabelBedrag("Verschil", k4, R(523, 1));
        SchrijfLabelBedrag("Vermindering wegens kleineondernemersregeling", k4, R(524, 1));
        if (R(531, 1) != 0) SchrijfLabelBedrag("Niet over ", 25, R(531, 1));
        SchrijfMinStreep(k4);
    }
    SchrijfLabelBedrag("Saldo te betalen", k4, R(525, 1));
    SchrijfLegeRegel();
    // 5.
    const AnsiString periode = TrimSpaties(JaarstukTekst(wbtekst::Aangifteperiode));
    AnsiString laatste;
    // The value j means one return for the year and k means quarters. Everything else, an empty
    // field included, is treated as monthly.
    if (periode != "j") {
        static const char* const Maanden[12] = {"Januari", "Februari", "Maart",     "April",   "Mei",      "Juni",
                                                "Juli",    "Augustus", "September", "Oktober", "November", "December"};
        static const char* const Kwartalen[4] = {"1e kwartaal", "2e kwartaal", "3e kwartaal", "4e kwartaal"};
        const bool kwartaal = periode == "k";
        const int n = kwartaal ? 4 : 12;
        SchrijfKop1("Reeds aangegeven over 2020");
        // Quarters use rows 532 to 535 and months rows 532 to 543. Both start at the same row, and
        // the total stands in row 544 in either case.
        for (int i = 0; i < n; ++i) SchrijfLabelBedrag(kwartaal ? Kwartalen[i] : Maanden[i], k3, R(532 + i, 4));
        SchrijfPlusStreep(k3);
        SchrijfLabelBedrag("", k4, R(544, 4));
        // The last period of the year goes into the caption of the amount still to be paid. For a
        // yearly return it stays empty and that caption ends after its own words.
        laatste = kwartaal ? "4e kwartaal" : "December";
    } else {
        SchrijfLabelBedrag("Reeds aangeven over 2020 (jaaraangifte)", k4, R(544, 4));
    }
    // 6.
    SchrijfMinStreep(k4);
    SchrijfLabelBedrag("Suppletie", k4, R(526, 1));
    SchrijfStreep(k4);
    SchrijfKop1("Balanspost");
    // The supplement of row 526 appears a second time on purpose: above as the outcome of the
    // computation, here as the first part of the balance sheet post that row 530 totals.
    SchrijfLabelBedrag("Suppletie", k3, R(526, 1));
    SchrijfLabelBedrag("Nog te betalen " + laatste, k3, R(527, 1));
    SchrijfLabelBedragNietNul("Overig nog te betalen", k3, R(528, 1));
    SchrijfPlusStreep(k3);
    SchrijfLabelBedrag("", k3, R(530, 1));
    SchrijfStreep(k3);
    EindeBlok();
}

// ---- the two-year overview

namespace {

// Declared ahead because DrukTweejaarsoverzicht passes the function on before its body appears.
// Both unnamed namespaces are the same one within this source file, so the later definition
// matches.
void DrukTweejaarsoverzichtRegels();

}  // namespace

void DrukTweejaarsoverzicht() {
    WisWbAfdrukStatus();
    // Four amounts from Kolom2 end at column 90: the overview prints in small print on 113 columns.
    OpKleinBlad(DrukTweejaarsoverzichtRegels);
}

namespace {

// Relies on the page set up by OpKleinBlad and is therefore not called directly. All rows use the
// same two helpers, which keeps the amounts and the strokes on the same columns.
void DrukTweejaarsoverzichtRegels() {
    const TAfdrukEngine& e = RapportE();
    const int k2 = e.Kolom2;
    SchrijfSubKop("Overzicht ACTIVA - PASSIVA  en  Winstberekening 2020");
    SchrijfLegeRegel();
    SchrijfRegel("Onderneming: " + (Ondernemingen.HeeftHuidige()
                                        ? AfdrukbareTekst(Ondernemingen.HuidigeOnderneming().OndernemingNaam())
                                        : AnsiString()));
    SchrijfLegeRegel();
    // "Dit jaar" over the first pair, "Vorig jaar" over the second.
    SchrijfRegel(LinksUitlijnen("", k2 + 8 - 1) + LinksUitlijnen("Dit jaar", 24) + LinksUitlijnen("Vorig jaar", 24));
    SchrijfLabelMet4Teksten("", "Commercieel", k2, "Fiscaal", "Commercieel", "Fiscaal");
    // The order 1, 3, 4, 6 follows the headings: commercial and fiscal for this year, then the
    // same pair for last year. Swapping columns here without the headings would put amounts under
    // the wrong year.
    const auto regel = [k2](const char* Label, int Post) {
        SchrijfLabel4Bedragen(Label, k2, WbP(Post, 1), WbP(Post, 3), WbP(Post, 4), WbP(Post, 6));
    };
    // The strokes start 12 positions apart, from k2 to k2 + 36. The year captions are 24 wide for
    // the same reason, since each spans two amounts.
    const auto strepen = [k2] { SchrijfPlusStrepen4(k2, k2 + 12, k2 + 24, k2 + 36); };
    SchrijfRegel("ACTIVA");
    regel("Immateri\xEBle vaste activa", 21001);
    regel("Materi\xEBle vaste activa", 21002);
    regel("Fianci\xEBle vaste activa", 21003);
    regel("Voorraden", 21004);
    regel("Vorderingen", 21005);
    regel("Effecten", 21006);
    regel("Liquide middelen", 21007);
    strepen();
    regel("Totaal activa", 21020);
    SchrijfLegeRegel();
    SchrijfRegel("PASSIVA");
    regel("Ondernemingsvermogen", 21035);
    regel("Terugkeerreserve", 21036);
    regel("Voorzieningen", 21037);
    regel("Schulden", 21121);
    strepen();
    regel("Totaal passiva", 21021);
    SchrijfLegeRegel();
    // Taken from post 21041, the same figure that DrukControleBalans reports, and not recomputed
    // from the two totals above.
    regel("Verschil activa/passiva", 21041);
    SchrijfLegeRegel();
    SchrijfLegeRegel();
    SchrijfRegel("WINSTBEREKENING");
    regel("Opbrengsten", 21012);
    regel("Kosten grond-/hulpstoffen", 21013);
    regel("Kosten personeel", 21014);
    regel("Afschrijvingen", 21015);
    regel("Waardeveranderingen", 21016);
    regel("Overige kosten", 21017);
    regel("Financi\xEBle baten/lasten", 21018);
    regel("Buitengewone resultaten", 21019);
    strepen();
    regel("Saldo winstberekening", 21022);
    EindeBlok();
}

}  // namespace

// Clears the headings first, as lines left from an earlier printout would otherwise stand above
// this one. The content is handed over as a function for VoerAfdrukUit to run. Without a current
// enterprise the heading carries no name.
void DrukTweejaarsoverzichtUit() {
    WisKoppen();
    const AnsiString naam = Ondernemingen.HeeftHuidige()
                                ? AfdrukbareTekst(Ondernemingen.HuidigeOnderneming().OndernemingNaam())
                                : AnsiString();
    VoegKopRegelToe("Overzicht jaarstukken " + naam);
    VoerAfdrukUit(DrukTweejaarsoverzicht);
}
