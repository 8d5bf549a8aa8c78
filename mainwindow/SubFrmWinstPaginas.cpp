// The lines, numbers and indicators of the Jaarstukken screen's fixed pages, as data tables: the line
// grids of the balance and result sections, the grids of posts and of typed numbers, the numbers shown
// and the filled-indicators. The screen builds them once and binds the current page's on every page change.
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/SchermBouw.h"
#include "framework/VitGevuld.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "jaarstukken/JaarstukCodes.h"
#include "mainwindow/FrmTussenJaarstukken.h"
#include "mainwindow/SubFrmWinst.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Cp1252.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace {

using B = TWinstBron;
using E = TWinstExtra;

// The three helpers fill source, Nr and Veld of a TWinstWaarde in that order. For the VAT
// reconciliation Nr is the row and Veld the column, exactly as BlokGetal later hands them to
// BtwControle.
constexpr TWinstWaarde Btw(int Rij, int Kolom) { return {B::Btw, Rij, Kolom}; }
// Veld picks one of the post's amounts. Judged by the headings PostRijen is used under, 1 and 4
// are the commercial end and start, 3 and 6 the fiscal ones.
constexpr TWinstWaarde PostBedrag(int Nr, int Bedrag) { return {B::Post, Nr, Bedrag}; }
// An item needs no field, so Veld stays 0 and Waarde looks at Nr alone.
constexpr TWinstWaarde Item(int Nr) { return {B::Item, Nr, 0}; }

// The rows of a grid of posts: the post's four balance amounts (commercial and fiscal, end and start).
std::vector<std::vector<TWinstWaarde>> PostRijen(std::initializer_list<int> Posten) {
    std::vector<std::vector<TWinstWaarde>> Rijen;
    // The order 1, 3, 4, 6 has to match the headings commercial end, fiscal end, commercial start,
    // fiscal start. LijnTotalenUit counts on it too: it puts the totals under columns 1 and 3, the
    // fiscal ones.
    for (int P : Posten) Rijen.push_back({PostBedrag(P, 1), PostBedrag(P, 3), PostBedrag(P, 4), PostBedrag(P, 6)});
    return Rijen;
}
std::vector<AnsiString> PostNamen(std::initializer_list<int> Posten) {
    std::vector<AnsiString> Namen;
    for (int P : Posten) {
        AnsiString Naam;
        for (const TTussenRij& R : TussenRijen())
            if (R.Post == P) Naam = R.Tekst;
        Namen.push_back(Naam);
    }
    return Namen;
}

// The VAT reconciliation's rows, four columns each; the fourth is the calculation's.
std::vector<std::vector<TWinstWaarde>> PeriodeRijen(int Eerste, int Laatste) {
    std::vector<std::vector<TWinstWaarde>> Rijen;
    // Both ends are included: 532 to 535 gives the four rows of KgKwartaal, 536 to 543 the eight
    // of Kgmaand. The number of captions given with the grid has to agree.
    for (int R = Eerste; R <= Laatste; ++R) Rijen.push_back({Btw(R, 1), Btw(R, 2), Btw(R, 3), Btw(R, 4)});
    return Rijen;
}

// Creates a widget on the page, places it in the page's coordinates and gives it its object name.
// The name matters, because captions and grids are found again by it later; the size is left to
// the caller.
template <class T>
T* Maak(TSubFrmWinst& F, QWidget* Blad, const AnsiString& Naam, int X, int Y) {
    T* W = vq::create<T>(&F, Blad);
    W->setObjectName(vq::qs(Naam));
    W->move(X, Y);
    return W;
}

// Captions made here share the name LKop. A caller that has to find its caption again when binding
// gives it a name of its own afterwards, such as LKop_ followed by the name of the input.
TNewLabel* Kop(TSubFrmWinst& F, QWidget* Blad, const AnsiString& Tekst, int X, int Y) {
    auto* L = Maak<TNewLabel>(F, Blad, "LKop", X, Y);
    L->SetCaption(Tekst);
    return L;
}

// The captions of a page's rows stand at its left edge, its inputs this far right of the widest caption.
constexpr int RijKopLinks = 8;
// Kept between the right edge of the widest caption and the inputs, both by LijnGridsUit and by
// the separately built page 102.00.
constexpr int Tussenruimte = 12;
// The top of a page's first row: below the enterprise tabs, which stand over the page when there are two or
// more enterprises.
constexpr int PaginaBoven = TSubFrmWinst::PaginaBoven;
// 2800.00: the VAT lines and the returns of the periods on the left, the reconciliation's numbers and answers
// in a column on the right (captions at BtwRechts, numbers and inputs at BtwRechtsGetal); the returns under
// the lines' totals.
constexpr int BtwRechts = WinstBtwRechts;
constexpr int BtwRechtsGetal = WinstBtwRechtsGetal;
constexpr int BtwPeriodeBoven = PaginaBoven + 250;

// The captions of a grid's rows (MaakGrid), in row order; a row without one is left out.
std::vector<TNewLabel*> RijKopLabels(const TKolomGrid& G) {
    // The labels are found by the name WinstRijKopNaam makes from the grid's object name and the
    // row, among the direct children of the page. Because missing rows are skipped, an index in
    // the result is not a row number; RijKop finds the caption of a given row.
    std::vector<TNewLabel*> Labels;
    if (!G.parentWidget()) return Labels;
    const AnsiString Grid = vq::ansi(G.objectName());
    for (Int32 R = 0; R < G.RijCount(); ++R)
        if (auto* L = G.parentWidget()->findChild<TNewLabel*>(vq::qs(WinstRijKopNaam(Grid.c_str(), R)),
                                                               Qt::FindDirectChildrenOnly))
            Labels.push_back(L);
    return Labels;
}
QWidget* RijKop(const TKolomGrid& G, Int32 Rij) {
    // Gives null for a grid without a parent and for a row without a caption, such as the VAT
    // lines. The binding code passes that null on as the caption.
    return G.parentWidget() ? G.parentWidget()->findChild<QWidget*>(
                                  vq::qs(WinstRijKopNaam(vq::ansi(G.objectName()).c_str(), Rij)), Qt::FindDirectChildrenOnly)
                            : nullptr;
}
int RijKopX(const TKolomGrid& G) {
    // The first caption stands for the whole grid, since MaakGrid gives the captions of a grid one
    // left edge. Without captions the grid's own left edge is used, so a total's caption still
    // gets a sensible place.
    const auto Labels = RijKopLabels(G);
    return Labels.empty() ? G.x() : Labels.front()->x();
}
int BreedsteRijKop(const TKolomGrid& G) {
    // Stays 0 when the grid has no captions. The widths are those of the labels at this moment, so
    // the caption texts must have been set before the grids are lined up.
    int B = 0;
    for (const TNewLabel* L : RijKopLabels(G)) B = std::max(B, L->width());
    return B;
}

// Lines up the grids of each page that have row captions: those whose captions start at the same place stand
// side by side right of the widest of their captions, so that their columns line up and no caption runs under
// a grid.
void LijnGridsUit(const std::vector<QPointer<QWidget>>& Vlakken) {
    for (QWidget* Vlak : Vlakken) {
        if (!Vlak) continue;
        // Grouping by the captions' left edge keeps the two halves of 2800.00 apart: the grids
        // with captions at RijKopLinks form one group, those at BtwRechts another. KgBtwRegels has
        // no captions and therefore stays where it was built.
        std::map<int, std::vector<TKolomGrid*>> PerLinks;
        for (QObject* O : Vlak->children())
            if (auto* G = dynamic_cast<TKolomGrid*>(O); G && !RijKopLabels(*G).empty()) PerLinks[RijKopX(*G)].push_back(G);
        for (const auto& [Links, Grids] : PerLinks) {
            // The inputs of 2800.00's right column stand with its numbers.
            int X = Links == BtwRechts ? BtwRechtsGetal : 0;
            // The largest value wins, so a grid is never moved to the left. With captions at 8 and
            // the widest of them 190 wide, the group starts at 8 + 190 + 12 = 210, or further
            // right if one of its grids already stands there.
            for (const TKolomGrid* G : Grids) X = std::max({X, G->x(), Links + BreedsteRijKop(*G) + Tussenruimte});
            for (TKolomGrid* G : Grids) {
                G->move(X, G->y());
                G->SetSizeGridGoed();
            }
        }
    }
}

// A grid of amount columns under their headings (a heading row whenever a column has one), with the captions
// of its rows beside them at the page's left edge (labels named after the grid and the row), each kept level
// with its row. The grid stands right of its captions; BouwPaginaInvoer lines up the grids of a page.
TKolomGrid* MaakGrid(TSubFrmWinst& F, QWidget* Blad, const char* Naam, int X, int Y,
                     const std::vector<const char*>& Koppen, const std::vector<AnsiString>& Rijen, Int32 RijAantal) {
    const auto Kolommen = static_cast<Int32>(Koppen.size());
    // An empty row list still gives a grid of one row. Columns start out as whole amounts; callers
    // with a text, rate or mark column replace the validation and the display afterwards.
    TKolomGrid* G = schermbouw::Grid(&F, Blad, Naam, X, Y, valInt, 11, Kolommen, std::max<Int32>(RijAantal, 1));
    std::vector<AnsiString> Tekst;
    for (Int32 C = 0; C < Kolommen; ++C) {
        G->ZetValutaDisp(C, vdNormaal);
        Tekst.emplace_back(Koppen[static_cast<std::size_t>(C)]);
    }
    schermbouw::Koppen(*G, Tekst);
    // The names are completed in a first loop before the second one takes their c_str(). In a
    // single loop a growing vector could move its strings, and the pointers already stored in
    // Bijschriften would then point at freed or moved text.
    std::vector<std::string> Namen;
    std::vector<schermbouw::TRijKop> Bijschriften;
    for (std::size_t R = 0; R < Rijen.size(); ++R) Namen.push_back(WinstRijKopNaam(Naam, static_cast<Int32>(R)));
    for (std::size_t R = 0; R < Rijen.size(); ++R) Bijschriften.push_back({Namen[R].c_str(), Rijen[R]});
    schermbouw::RijKoppen(&F, *G, X, Bijschriften);
    return G;
}

// The table entries of a line grid's rows: the card rubrics from the first code to the last.
std::vector<Int32> RegelNummers(const TWinstRegelGrid& D) {
    std::vector<Int32> Nummers;
    // When the first code gives no positive entry, or the last one comes before the first, the
    // list stays empty. That also covers a last code that gives 0.
    const Int32 Eerste = ZoekJaarstukCode(D.Eerste), Laatste = ZoekJaarstukCode(D.Laatste);
    if (Eerste <= 0 || Laatste < Eerste) return Nummers;
    for (Int32 N = Eerste; N <= Laatste; ++N)
        if (JaarstukCodeOp(N).Paginasoort == 100) Nummers.push_back(N);
    return Nummers;
}

// The headings fix the column order that KoppelPaginaInvoer follows while counting its columns.
// Extra columns come before the fiscal pair, so for Gebouw the fiscal end and start are columns 2
// and 3; for Voorziening they come after it, and the pair stays at 0 and 1. A change here needs
// the same change there and in LijnTotalenUit.
std::vector<const char*> RegelKoppen(const TWinstRegelGrid& D) {
    switch (D.Extra) {
        case E::Productiekosten: return {"Productiekosten", D.Eind, D.Begin};
        case E::AanschafRest:
        case E::Gebouw: return {"Aanschafwaarde", "Restwaarde", D.Eind, D.Begin};
        case E::Markering: return {"Systeem", D.Eind, D.Begin};  // the line's system mark
        case E::Voorziening: return {D.Eind, D.Begin, "Toevoeging", "Vrijval"};
        case E::Geen: break;
    }
    return {D.Eind, D.Begin};
}

}  // namespace

// ---- the tables

std::string WinstRijKopNaam(const char* Grid, Int32 Rij) { return "L" + std::string(Grid) + "_" + std::to_string(Rij); }

const std::vector<TWinstRegelGrid>& WinstRegelGridTabel() {
    static const char* const Eind = "Fiscaal eind";
    static const char* const Begin = "Fiscaal begin";
    static const char* const Dit = "Dit jaar";
    static const char* const Vorig = "Vorig jaar";
    static const std::vector<TWinstRegelGrid> Tabel = {
        {"300.00", "KgImmaterieel", "301.00", "306.00", E::Productiekosten, 1, Eind, Begin},
        {"400.00", "kgGebouwen", "401.10", "401.25", E::Gebouw, 61, Eind, Begin},
        {"400.00", "KgMaVa", "401.40", "406.00", E::AanschafRest, 11, Eind, Begin},
        {"500.00", "KgFinancieel", "503.00", "506.00", E::Markering, 21, Eind, Begin},
        {"600.00", "KgVoorraden", "600.50", "604.50", E::Geen, 0, Eind, Begin},
        {"700.00", "KgVorderingen", "701.00", "707.00", E::Geen, 0, Eind, Begin},
        {"800.00", "KgLiquide", "801.00", "902.00", E::Geen, 0, Eind, Begin},
        {"1300.00", "KgVoorzieningen", "1301.00", "1306.00", E::Voorziening, 0, Eind, Begin},
        {"1400.00", "KgLanglopend", "1400.10", "1403.50", E::Geen, 0, Eind, Begin},
        {"1400.00", "KgKortlopend", "1405.00", "1413.00", E::Geen, 0, Eind, Begin},
        {"1600.00", "KgOpbrengsten", "1601.00", "1614.00", E::Geen, 0, Dit, Vorig},
        {"1700.00", "KgGrondstoffen", "1701.00", "1702.00", E::Geen, 0, Dit, Vorig},
        {"1800.00", "KgPersoneel", "1801.00", "1806.00", E::Geen, 0, Dit, Vorig},
        {"1900.00", "KgAfschrijvingen", "1901.00", "1906.00", E::Geen, 0, Dit, Vorig},
        {"1950.00", "KgWaardeveranderingen", "1951.00", "1961.10", E::Geen, 0, Dit, Vorig},
        {"2000.00", "KgBedrijfskosten", "2001.00", "2014.00", E::Geen, 0, Dit, Vorig},
        {"2050.00", "KgFinancieel2", "2051.00", "2080.20", E::Geen, 0, Dit, Vorig},
        {"2100.00", "KgBuitengewoon", "2100.50", "2102.30", E::Geen, 0, Dit, Vorig},
    };
    return Tabel;
}

// Picks the item number from which NrFiscEind and NrFiscBegin derive a line's two fiscal amounts.
// It stands at place 4 of the code's items, but for DoosSoort 3 at place 1, or at place 10 when
// that line is in group 1900.
int WinstRegelBasis(const TCode& C) {
    if (C.DoosSoort == 3) return JaarstukGroep(C) == 1900 ? C.Items[10] : C.Items[1];
    return C.Items[4];
}

// The table is filled once, on the first call, and the screen keeps pointers to its entries.
// Koppen and Invoer run parallel, one flag for each heading; Rijen and Cellen run parallel as well
// unless Rijen is empty. Adding a column or a row therefore means changing both lists of the pair.
const std::vector<TWinstVrijGrid>& WinstVrijGridTabel() {
    static const std::vector<TWinstVrijGrid> Tabel = [] {
        const std::vector<const char*> Balans{"Comm. eind", "Fisc. eind", "Comm. begin", "Fisc. begin"};
        // The result's posts, commercial and fiscal, this year and last year.
        const std::vector<const char*> Resultaat{"Comm. dit jaar", "Fisc. dit jaar", "Comm. vorig jaar",
                                                 "Fisc. vorig jaar"};
        // Four columns that are not typed: the posts are shown here and their cells are set
        // read-only.
        const std::vector<bool> Getoond(4, false);
        std::vector<TWinstVrijGrid> T;
        T.push_back({"200.00", "KgBalans1", RijKopLinks, PaginaBoven, Balans,
                     PostNamen({21001, 21002, 21003, 21004, 21005, 21006, 21007}),
                     PostRijen({21001, 21002, 21003, 21004, 21005, 21006, 21007}), Getoond});
        T.push_back({"200.00", "KgBalans2", RijKopLinks, 250, Balans, PostNamen({21035, 21036, 21037, 21121}),
                     PostRijen({21035, 21036, 21037, 21121}), Getoond});
        T.push_back({"1500.00", "KgResultaat", RijKopLinks, PaginaBoven, Resultaat,
                     PostNamen({21012, 21013, 21014, 21015, 21016, 21017, 21018, 21019}),
                     PostRijen({21012, 21013, 21014, 21015, 21016, 21017, 21018, 21019}), Getoond});
        // The capital and its reserves: this year, last year and, for the fiscal reserves, the mutation.
        const auto Reserve = [](int P) {
            // Amounts 3 and 6 are the fiscal end and start of the post. The mutation is found by
            // post number minus 21026, so this helper suits posts from 21026 up: 21026 reads place
            // 0, 21029 place 3 and 21030 place 4.
            return std::vector<TWinstWaarde>{PostBedrag(P, 3), PostBedrag(P, 6), {B::Mutatie, P, 0}};
        };
        T.push_back({"1100.00", "KgVermogen", RijKopLinks, PaginaBoven, {"Dit jaar", "Vorig jaar", "Mutatie"},
                     {"Ondernemingsvermogen inclusief alle reserves", "Herwaarderingsreserve", "Egalisatiereserve",
                      "Herinvesteringsreserve", "Oudedagsreserve", "Totaal fiscale reserves",
                      "Vermogen exclusief fiscale reserves", "Overige fiscale herwaardering activa",
                      "Overige fiscale herwaardering passiva"},
                     {{Item(17162), Item(17165)},
                      {Item(17168), Item(17171)},
                      Reserve(21026),
                      Reserve(21029),
                      Reserve(21030),
                      {PostBedrag(21031, 3), PostBedrag(21031, 6)},
                      {PostBedrag(21032, 3), PostBedrag(21032, 6)},
                      {PostBedrag(21020, 2), PostBedrag(21020, 5)},
                      {PostBedrag(21089, 2), PostBedrag(21089, 5)}},
                     {false, false, false}});
        T.push_back({"700.00", "KgNominaal", RijKopLinks, 300, {"Bedrag"}, {"Nominale waarde handelsdebiteuren"},
                     {{{B::Regel, 49, 1}}}, {true}});
        // The seven lines of the cessation result (per-line records 71-77), each named as the printed
        // specification of the cessation profit names it.
        std::vector<std::vector<TWinstWaarde>> Staking;
        // Captions and values are filled in the same loop, so the text at place R always stands
        // beside record EersteStakingsregel + R. With the first record at 71, the seventh line
        // ends up at 77.
        std::vector<AnsiString> Stakingsregels;
        for (std::size_t R = 0; R < StakingsregelTeksten.size(); ++R) {
            Staking.push_back({{B::Regel, EersteStakingsregel + static_cast<int>(R), 1}});
            Stakingsregels.emplace_back(StakingsregelTeksten[R]);
        }
        T.push_back({"060.00", "KgStaking", RijKopLinks, PaginaBoven, {"Bedrag"}, Stakingsregels, Staking, {true}});
        // 1406.50: the VAT of older years (rows 504 and 505), typed; named as the printed VAT specification
        // names them.
        T.push_back({"1406.50", "KgBtwOudeJaren", RijKopLinks, PaginaBoven, {"Bedrag"},
                     {"Schuld/vordering (-/-) over vorige boekjaar ", "Schuld/vordering (-/-) over oudere boekjaren "},
                     {{Btw(504, 1)}, {Btw(505, 1)}}, {true}});
        // 2800.00: description, rate and turnover of the eight VAT lines, their VAT computed; under the captions
        // of the printed VAT computation.
        std::vector<std::vector<TWinstWaarde>> Regels;
        // Three numberings run along here: the descriptions count from 0, the rates from 1 and the
        // VAT rows from 512. For I = 7 that gives description 7, rate 8 and row 519, just before
        // row 520, which holds the totals. For a text value, Veld carries the maximum length
        // instead of a field.
        for (int I = 0; I < 8; ++I)
            Regels.push_back({{B::Tekst, BtwOmschrijvingTeksten[static_cast<std::size_t>(I)], BtwOmschrijvingLengte},
                              {B::Tarief, I + 1, 0},
                              Btw(512 + I, 2),
                              Btw(512 + I, 3)});
        // The empty caption list is meaningful. It makes the grid a free list, leaves it out of
        // LijnGridsUit and keeps LijnTotalenUit from choosing it as the grid above the totals.
        TWinstVrijGrid BtwRegels{"2800.00", "KgBtwRegels", RijKopLinks, PaginaBoven,
                                 {"Omschrijving", "Percentage", "Omzet", "BTW"}, {}, Regels, {true, true, true, false}};
        // Read when the rate column is built; it sets the number of decimals of that column.
        BtwRegels.Decimalen = 1;
        T.push_back(BtwRegels);
        // The returns of the year: the quarters (or the first four months) and the other eight months, named as
        // the printed VAT computation names its periods; the screen names the first grid's rows by the period.
        const std::vector<const char*> Periode{"Omzetbel.", "Voorbel.", "Overig", "Saldo"};
        // This grid has four rows whichever period applies. It starts with the names of the
        // quarters; BtwKwartaalNamen(true) gives the months for the same rows. The fourth column,
        // the balance, is computed and so not typed.
        T.push_back({"2800.00", "KgKwartaal", RijKopLinks, BtwPeriodeBoven, Periode, BtwKwartaalNamen(false),
                     PeriodeRijen(532, 535), {true, true, true, false}});
        // The month names 5 to 12 go with rows 536 to 543, eight of each.
        T.push_back({"2800.00", "Kgmaand", RijKopLinks, BtwPeriodeBoven, Periode, BtwMaandNamen(4, 12),
                     PeriodeRijen(536, 543), {true, true, true, false}});
        // The right column, under the period answer: the input VAT, under the KOR answer the amount it excludes,
        // and after the reconciliation's numbers what is still to pay.
        T.push_back({"2800.00", "KgVoorbelasting", BtwRechts, PaginaBoven + 36, {""}, {"Voorbelasting"},
                     {{Btw(522, 1)}}, {true}});
        T.push_back({"2800.00", "KgKorExcl", BtwRechts, PaginaBoven + 102, {""}, {"Excl. "}, {{Btw(531, 1)}}, {true}});
        T.push_back({"2800.00", "KgNogTeBetalen", BtwRechts, PaginaBoven + 236, {""}, {"Nog te betalen"},
                     {{Btw(528, 1)}}, {true}});
        return T;
    }();
    return Tabel;
}

// Both answers have four names, because they caption the same four rows 532 to 535: the quarters,
// or the months 1 to 4.
std::vector<AnsiString> BtwKwartaalNamen(bool Maanden) {
    if (Maanden) return BtwMaandNamen(0, 4);
    return {"1e kwartaal", "2e kwartaal", "3e kwartaal", "4e kwartaal"};
}

// Eerste is the number of months to skip and Laatste the last month included: (0, 4) gives months
// 1 to 4 and (4, 12) gives 5 to 12. Equal values give an empty list.
std::vector<AnsiString> BtwMaandNamen(int Eerste, int Laatste) {
    std::vector<AnsiString> Namen;
    for (int M = Eerste + 1; M <= Laatste; ++M) {
        AnsiString Naam = Maandnamentabel[static_cast<std::size_t>(M)];
        // Works on a copy of the name, so the shared month table keeps its own spelling.
        Naam[0] = rt::upperChar(Naam[0]);
        Namen.push_back(Naam);
    }
    return Namen;
}

// An entry gives page, label name, caption, value, place and, where it belongs under a grid, that
// grid's name and column. A Y of 0 together with a grid means directly below it, because the
// height of the grid is not known until it is built. An empty caption gives no caption label.
// BouwPaginaInvoer compares some of these names literally, so renaming such a label has to be done
// in both places.
const std::vector<TWinstUitkomst>& WinstUitkomstTabel() {
    static const std::vector<TWinstUitkomst> Tabel = {
        {"050.00", "ClStakingswinst", "Stakingswinst", Item(17620), 300, 350},
        {"060.00", "ClStakingTotaal", "Totaal", Item(17620), 300, 220, "KgStaking", 0},
        {"060.00", "ClStakingAangever", "Stakingswinst in aangifte aangever", {B::Persoon, 6548, 0}, 300, 250,
         "KgStaking", 0},
        {"060.00", "ClStakingPartner", "Stakingswinst in aangifte partner", {B::Persoon, 6548, 1}, 300, 270,
         "KgStaking", 0},
        // The old-age reserves at the start of the year: under last year's column.
        {"1100.00", "ClForOndernemer", "", {B::Oudedagsreserve, 0, 0}, 300, 320, "KgVermogen", 1},
        {"1100.00", "ClForPartner", "", {B::Oudedagsreserve, 0, 1}, 300, 340, "KgVermogen", 1},
        {"1406.50", "ClBtwSchuld", "Verschuldigde omzetbelasting", Btw(502, 1), 300, 140, "KgBtwOudeJaren", 0},
        {"1406.50", "ClBtwVordering", "Vordering omzetbelasting", Btw(503, 1), 300, 160, "KgBtwOudeJaren", 0},
        {"1406.50", "ClBtwVerschil", "Schuld/vordering (-/-) over dit boekjaar ", Btw(506, 1), 300, 180,
         "KgBtwOudeJaren", 0},
        {"2800.00", "ClOmzetTotaal", "Totaal", Btw(520, 2), 150, 0, "KgBtwRegels", 2},
        {"2800.00", "ClBtwTotaal", "", Btw(520, 3), 250, 0, "KgBtwRegels", 3},
        {"2800.00", "ClKorVermindering", "Vermindering KOR", Btw(524, 1), BtwRechts, PaginaBoven + 132},
        {"2800.00", "ClBtwNaKor", "Verschil", Btw(525, 1), BtwRechts, PaginaBoven + 150},
        {"2800.00", "ClVolgensAangiften", "Volgens aangiften", Btw(544, 4), BtwRechts, PaginaBoven + 174},
        {"2800.00", "ClSuppletie", "Suppletie", Btw(526, 1), BtwRechts, PaginaBoven + 192},
        {"2800.00", "ClLaatsteAangifte", "Laatste aangifte", Btw(527, 1), BtwRechts, PaginaBoven + 210},
        {"2800.00", "ClBtwResultaat", "Resultaat", Btw(530, 1), BtwRechts, PaginaBoven + 266},
        {"2800.00", "ClAVers", "", Btw(557, 1), 420, 0, "KgKwartaal", 0},
        {"2800.00", "ClAvoorb", "", Btw(557, 2), 520, 0, "KgKwartaal", 1},
    };
    return Tabel;
}

// An indicator lights up when its item is not zero, and a click goes to the rubric named after it.
// Table order is the order down the page. Rubric 030.00 occurs under both 015.00 and 050.00, each
// time with an item of its own.
const std::vector<TWinstIndicator>& WinstIndicatorTabel() {
    static const std::vector<TWinstIndicator> Tabel = {
        {"015.00", "GvWaardering", 17624, "020.00", "Wijziging stelsel waardering activa/passiva"},
        {"015.00", "GvWillekeurig", 17625, "023.00", "Willekeurige afschrijving plaatsgevonden"},
        {"015.00", "GvSchadeloos", 17619, "026.00", "Schadeloosstellingen buiten de winst"},
        {"015.00", "GvOnttrokken", 17641, "030.00", "Onttrekking van onroerende zaken"},
        {"015.00", "GvIngebracht", 17640, "032.00", "Inbreng onroerende zaken in de onderneming"},
        {"015.00", "GvOnttrekking", 17615, "035.00", "Onttrekking overige activa"},
        {"015.00", "GvInbreng", 17618, "038.00", "Inbreng overige activa"},
        {"050.00", "GvOnroerendStaking", 17646, "030.00", "Onroerende zaken onttrokken i.v.m. staking"},
        {"050.00", "GvOverigStaking", 17614, "035.00", "Overige activa onttrokken i.v.m. staking"},
        {"100.00", "GvPercelen", 17627, "102.00", "Vervreemding of onttrekking van agrarische grond"},
        {"200.00", "GvToelichtingActiva", 17637, "1000.00", "Toelichting Balans: Activa"},
        {"200.00", "GvToelichtingPassiva", 17638, "1450.00", "Toelichting Balans: Passiva"},
    };
    return Tabel;
}

const std::vector<TWinstPerceelVeld>& WinstPerceelTeksten() {
    using G = TGrondperceelIndeling;
    // The captions of the annual-accounts printout's land section.
    static const std::vector<TWinstPerceelVeld> Tabel = {{"", "Kadastrale gegevens gemeente", G::Gemeente},
                                                         {"", "Kadastrale gegevens sectie en nummer", G::SectieEnNummer},
                                                         {"", "Kadastrale maat", G::KadastraleMaat}};
    return Tabel;
}

const std::vector<TWinstPerceelVeld>& WinstPerceelAntwoorden() {
    using G = TGrondperceelIndeling;
    // The names serve twice, for the answer group and, behind LKop_, for its caption. The order
    // fixes which group gets which text when binding, as the groups are kept in the same order.
    // The byte \xEB is the e with diaeresis in code page 1252; the r behind it is no hexadecimal
    // digit and so ends the escape.
    static const std::vector<TWinstPerceelVeld> Tabel = {{"ErgGesloopt", "Gesloopt", G::Gesloopt},
                                                         {"ERgAanAgrarier", "Verkocht aan agrari\xEBr", G::AanAgrarier},
                                                         {"ERgVervanging", "Vervangingsreserve", G::Vervanging},
                                                         {"ErgPachter", "Pachter", G::Pachter}};
    return Tabel;
}

// ---- building

TKolomGrid* TSubFrmWinst::Grid(const char* Naam) const {
    // Searches the grids already built, the line grids first. The answer is null for an unknown
    // name and for a grid whose page does not exist, so callers have to check it before use.
    for (const TRegelGrid& R : RegelGrids)
        if (R.Grid->objectName() == Naam) return R.Grid;
    for (const auto& [D, G] : VrijGrids)
        if (std::string_view(D->Naam) == Naam) return G;
    return nullptr;
}

// The order of the steps matters. The code table is needed first to find the lines; then come the
// grids, which are lined up before the result labels take their places from them. The shortcut
// members at the end can be set once grids and labels exist. The method adds to its lists without
// emptying them, so a second call would create the widgets twice.
void TSubFrmWinst::BouwPaginaInvoer() {
    InitJaarstukCodes();
    std::map<std::string, int> Onder;  // per page: below the grids built so far
    for (const TWinstRegelGrid& D : WinstRegelGridTabel()) {
        QWidget* Blad = RubriekVlak(D.Pagina);
        if (!Blad) continue;
        // The first grid of a page starts at PaginaBoven; a later one finds the height its
        // predecessor left. Y refers to the entry in the map, so assigning to it below is what
        // passes the height on.
        int& Y = Onder.try_emplace(D.Pagina, PaginaBoven).first->second;
        TRegelGrid R{&D, nullptr, RegelNummers(D)};
        // Each line captioned by its code and title.
        std::vector<AnsiString> Regels;
        for (Int32 N : R.Nummers) Regels.push_back(JaarstukCodeOp(N).ToonCode + "  " + JaarstukCodeOp(N).Titel);
        R.Grid = MaakGrid(*this, Blad, D.Naam, RijKopLinks, Y, RegelKoppen(D), Regels,
                          static_cast<Int32>(R.Nummers.size()));
        // Only the typed per-line records can be entered; the rest is the calculation's.
        const auto Kolommen = static_cast<Int32>(RegelKoppen(D).size());
        for (Int32 C = 0; C < Kolommen; ++C) {
            // This is the one point where Gebouw differs from AanschafRest: both show purchase
            // value and residual value, but for the buildings these columns are read-only.
            const bool Invoer = (D.Extra == E::Productiekosten && C == 0) || (D.Extra == E::AanschafRest && C <= 1);
            R.Grid->ZetKolomReadonly(C, !Invoer);
        }
        if (D.Extra == E::Markering) {
            // The mark is a single character of text, while MaakGrid has set up the column for
            // amounts; without this the amount display would remain in force.
            R.Grid->ZetValidatie(0, val1KarStr);
            R.Grid->ZetMaxKars(0, 1);
            R.Grid->ZetValutaDisp(0, vdGeen);
        }
        R.Grid->SetSizeGridGoed();
        // The height is read after the grid has settled its size, since the next grid on this page
        // starts 8 below it.
        Y = R.Grid->y() + R.Grid->height() + 8;
        RegelGrids.push_back(std::move(R));
    }
    for (const TWinstVrijGrid& D : WinstVrijGridTabel()) {
        QWidget* Blad = RubriekVlak(D.Pagina);
        if (!Blad) continue;
        // The number of rows comes from the values and not from the captions: the VAT lines have
        // eight rows and no captions at all.
        TKolomGrid* G = MaakGrid(*this, Blad, D.Naam, D.X, D.Y, D.Koppen, D.Rijen, static_cast<Int32>(D.Cellen.size()));
        for (std::size_t K = 0; K < D.Koppen.size(); ++K) {
            const auto C = static_cast<Int32>(K);
            G->ZetKolomReadonly(C, !D.Invoer[K]);
            if (D.Cellen.front()[K].Bron == B::Tekst) {
                G->ZetValidatie(C, valTekstMetAcc);
                // For a text value Veld is the length of the stored text, so the user cannot type
                // more than fits.
                G->ZetMaxKars(C, static_cast<std::int16_t>(D.Cellen.front()[K].Veld));
                G->ZetValutaDisp(C, vdGeen);
            }
            if (D.Cellen.front()[K].Bron == B::Tarief) {
                G->ZetValidatie(C, valPosExt);
                // A rate is a positive number with decimals and not an amount. Five characters are
                // just enough for 100 with one decimal.
                G->ZetMaxKars(C, 5);
                G->ZetValutaDisp(C, vdGeen);
                G->Kol(C).SetDecs(static_cast<std::uint8_t>(D.Decimalen));
            }
        }
        // Rows without captions are lines the user describes himself (the VAT lines): a line may go in between.
        G->VrijeLijst = D.Rijen.empty();
        G->SetSizeGridGoed();
        // Keeps the address of the table entry; that stays valid because the table is a static
        // that is not changed after it is built.
        VrijGrids.emplace_back(&D, G);
    }
    // Has to come after the last of these grids is built and before the result labels, which take
    // over the left edge of a grid's captions. The grid of 102.00 is built later and lined up
    // there.
    LijnGridsUit(RubriekVlakken);
    for (const TWinstUitkomst& D : WinstUitkomstTabel()) {
        QWidget* Blad = RubriekVlak(D.Pagina);
        if (!Blad) continue;
        auto* L = Maak<TCalcLabel>(*this, Blad, D.Naam, D.X, D.Y);
        L->SetAlignment(taRightJustify);
        L->SetLabelOpmaak(loGetal);
        L->resize(90, 18);
        // A number under a grid's column stands under it whatever the grid's width, its caption beside the
        // grid's row captions.
        int KopX = D.X >= 600 ? 440 : D.X - 200 < 8 ? 8 : D.X - 200;
        // Elsewhere a caption without a grid stands 200 left of its number, but not left of 8: a
        // number at 300 has its caption at 100. In the right column of 2800.00 the given X is
        // already the caption's place, and the number itself moves to BtwRechtsGetal below.
        if (D.X == BtwRechts) KopX = BtwRechts;
        if (TKolomGrid* G = D.Grid ? Grid(D.Grid) : nullptr) {
            // Ties the label to its column before the grid settles its sizes. The move for a Y of
            // 0 then changes the height only and keeps whatever x the label has by that time.
            L->SetKolomGrid(G);
            L->SetKolomNr(D.Kolom);
            G->SetSizeGridGoed();
            KopX = RijKopX(*G);
            // Without a place of its own: right under the grid.
            if (D.Y == 0) L->move(L->x(), G->y() + G->height() + 4);
        } else if (D.X == BtwRechts) {
            // Right of the captions of the page's right column.
            L->move(BtwRechtsGetal, L->y());
        }
        // An entry with an empty text shares a caption: ClBtwTotaal stands on the same line as
        // ClOmzetTotaal, which already has the word for both. The caption is placed at the label's
        // final height, so this must follow the moves above.
        if (*D.Tekst) Kop(*this, Blad, D.Tekst, KopX, L->y())->setObjectName(vq::qs(AnsiString("LKop_") + D.Naam));
        Uitkomsten.emplace_back(&D, L);
    }
    std::map<std::string, int> IndicatorY;
    for (const TWinstIndicator& D : WinstIndicatorTabel()) {
        QWidget* Blad = RubriekVlak(D.Pagina);
        if (!Blad) continue;
        // Under the page's lines: on 050.00 under its questions.
        const std::string_view Code = D.Pagina;
        // The starting height is used for the first indicator of a page only; Y refers to the map
        // entry, so the 22 added below carries over. On 200.00 the two indicators come at 360 and
        // 382.
        int& Y = IndicatorY.try_emplace(D.Pagina, Code == "200.00" ? 360 : Code == "050.00" ? 290 : 200).first->second;
        auto* G = Maak<TVitGevuld>(*this, Blad, D.Naam, 8, Y);
        // The rubric's contents entry, by its full text (a bare code may also stand in another entry).
        TCode Rubriek;
        // When the code is not found, the bare rubric code serves as the target.
        G->Hyperlink = HaalJaarstukCode(D.Rubriek, Rubriek) ? CodeOmschrijving(Rubriek) : AnsiString(D.Rubriek);
        // The main form is asked for at the moment of the click and not when building, so without
        // one a click does nothing.
        G->OnClick = [this](TVitGevuld& Sender) {
            if (TVitHoofdForm* H = HoofdForm(); H && !Sender.Hyperlink.empty()) H->ToonTocRecOpNaam(Sender.Hyperlink);
        };
        Kop(*this, Blad, AnsiString(D.Rubriek) + "  " + D.Tekst, 30, Y);
        Y += 22;
        Indicatoren.emplace_back(&D, G);
    }
    if (QWidget* Blad = RubriekVlak("102.00")) {
        // One column of captions and one of inputs: the parcel's texts, its sale date, price and book value, and
        // the four answers.
        std::vector<AnsiString> Teksten;
        for (const TWinstPerceelVeld& V : WinstPerceelTeksten()) Teksten.emplace_back(V.Tekst);
        // Starts at the left edge for now; its final place is known once the captions of the other
        // inputs exist as well.
        KgPerceel = MaakGrid(*this, Blad, "KgPerceel", RijKopLinks, PaginaBoven + 40, {""}, Teksten, static_cast<Int32>(Teksten.size()));
        KgPerceel->ZetValidatie(0, valTekstMetAcc);
        KgPerceel->ZetMaxKars(0, 40);
        KgPerceel->ZetValutaDisp(0, vdGeen);
        KgPerceel->SetSizeGridGoed();
        // Makes an input of a single cell. The x of 200 is provisional and is replaced at the end
        // of this block. Amounts also get a maximum length and the amount display, which the date
        // does not need.
        const auto Cel = [this, Blad](const char* Naam, TvalType Soort, int Y) {
            auto* G = Maak<TKolomGrid>(*this, Blad, Naam, 200, Y);
            G->ZetAfmetingen(1, 1, 1, 1);
            G->ZetValidatie(0, Soort);
            if (Soort == valInt) {
                G->ZetMaxKars(0, 11);
                G->ZetValutaDisp(0, vdNormaal);
            }
            G->SetSizeGridGoed();
            return G;
        };
        std::vector<std::pair<TNewLabel*, QWidget*>> Regels;
        int Y = KgPerceel->y() + KgPerceel->height() + 12;
        KgPerceelDatum = Cel(WinstPerceelDatum.Naam, valDatumEE, Y);
        Regels.emplace_back(Kop(*this, Blad, WinstPerceelDatum.Tekst, RijKopLinks, Y), KgPerceelDatum);
        // The date's caption is not kept in a member, so KoppelPaginaInvoer finds it by this name.
        Regels.back().first->setObjectName("LDatumVervreemding");
        Y += 30;
        kgVerkoopprijs = Cel("kgVerkoopprijs", valInt, Y);
        LVerkoopprijs = Kop(*this, Blad, "Verkoopprijs vervreemd perceel", RijKopLinks, Y);
        LVerkoopprijs->setObjectName("LVerkoopprijs");
        Regels.emplace_back(LVerkoopprijs, kgVerkoopprijs);
        Y += 30;
        kgBoekwaarde = Cel("kgBoekwaarde", valInt, Y);
        LBoekwaarde = Kop(*this, Blad, "Boekwaarde vervreemd perceel", RijKopLinks, Y);
        LBoekwaarde->setObjectName("LBoekwaarde");
        Regels.emplace_back(LBoekwaarde, kgBoekwaarde);
        Y += 36;
        for (const TWinstPerceelVeld& V : WinstPerceelAntwoorden()) {
            auto* G = Maak<TVitRadioGroup>(*this, Blad, V.Naam, 200, Y);
            G->SetItems({"Nee", "Ja"});
            // The characters run parallel to the items: Nee returns n and Ja returns j. That
            // character is the text bound to the parcel's answer.
            G->SetReturnedChars("nj");
            // The groups are added in the order of WinstPerceelAntwoorden, as the binding uses one
            // index for both lists.
            PerceelAntwoorden.push_back(G);
            auto* L = Kop(*this, Blad, V.Tekst, RijKopLinks, Y);
            L->setObjectName(vq::qs(AnsiString("LKop_") + V.Naam));
            Regels.emplace_back(L, G);
            Y += G->height() + 8;
        }
        // The inputs right of the widest caption, the parcel's texts included; each caption level with its input.
        int X = RijKopX(*KgPerceel) + BreedsteRijKop(*KgPerceel);
        // Takes the right edge of the furthest reaching caption, starting from that of the parcel
        // grid's own captions, so that one X suits every input on the page.
        for (const auto& [L, W] : Regels) X = std::max(X, L->x() + L->width());
        X += Tussenruimte;
        KgPerceel->move(X, KgPerceel->y());
        for (const auto& [L, W] : Regels) {
            W->move(X, W->y());
            // Centres the caption on its input: with an input at 300 that is 24 high and a caption
            // 16 high, the caption comes at 300 + (24 - 16) / 2 = 304.
            L->move(L->x(), W->y() + (W->height() - L->height()) / 2);
        }
    }
    // Shortcuts to grids from the table, looked up by name. They are null when the page was not
    // there to build on.
    KgKwartaal = Grid("KgKwartaal");
    Kgmaand = Grid("Kgmaand");
    KgKorExcl = Grid("KgKorExcl");
    for (const auto& [D, L] : Uitkomsten) {
        const std::string_view Naam = D->Naam;
        // Picks out the labels that have a member of their own. A member is left untouched when
        // its label was not built.
        if (Naam == "ClAVers") ClAVers = L;
        if (Naam == "ClAvoorb") ClAvoorb = L;
        if (Naam == "ClForOndernemer") ClForOndernemer = L;
        if (Naam == "ClForPartner") ClForPartner = L;
        if (Naam == "ClStakingAangever") ClStakingAangever = L;
        if (Naam == "ClStakingPartner") ClStakingPartner = L;
    }
}

// Hangs the totals of each page under the fiscal columns of its last grid. It reads the grids that
// BouwPaginaInvoer has made, so it must run after that; a page without a suitable grid keeps its
// totals where they are.
void TSubFrmWinst::LijnTotalenUit() {
    for (auto& [Code, Rijen] : Totalen) {
        // The page's last grid and its fiscal columns.
        TKolomGrid* G = nullptr;
        Int32 Eind = 0, Begin = 0;
        for (const TRegelGrid& R : RegelGrids)
            if (R.Def->Pagina == Code) {
                G = R.Grid;
                const auto Kolommen = static_cast<Int32>(RegelKoppen(*R.Def).size());
                // The fiscal pair is the last two columns, except for the provisions, where it is
                // the first two. With four columns for Gebouw that gives 2 and 3; with two columns
                // it gives 0 and 1.
                Eind = R.Def->Extra == E::Voorziening ? 0 : Kolommen - 2;
                Begin = Eind + 1;
            }
        // These grids are looked at second and so take precedence over a line grid on the same
        // page. Grids with one column do not count: on 700.00 the totals stay with KgVorderingen
        // although KgNominaal is on that page too.
        for (const auto& [D, V] : VrijGrids)
            if (D->Pagina == Code && !D->Rijen.empty() && D->Koppen.size() >= 2) {
                G = V;
                // The posts' grids: the fiscal amounts in the second and fourth column; the capital's this year and
                // last year first.
                Eind = D->Koppen.size() == 4 ? 1 : 0;
                Begin = D->Koppen.size() == 4 ? 3 : 1;
            }
        if (!G) continue;
        QWidget* Blad = G->parentWidget();
        for (TTotaalRij& R : Rijen) {
            // Pairs this year's label with the end column and last year's with the start column,
            // so both are treated alike.
            for (auto [L, Kolom] : {std::pair{R.DitJaar, Eind}, std::pair{R.VorigJaar, Begin}}) {
                L->SetKolomGrid(G);
                L->SetKolomNr(Kolom);
            }
            if (auto* Kop = Blad->findChild<TNewLabel*>(vq::qs("LTotaal" + IntNaarStr(R.Post)), Qt::FindDirectChildrenOnly))
                Kop->move(RijKopX(*G), Kop->y());
        }
        // Done after the labels have been tied to their columns, as in BouwPaginaInvoer.
        G->SetSizeGridGoed();
    }
}

// ---- binding

namespace {

// Keeps the slot within 1 to SlotsPerJaarstuklijst, so a current slot of 0 reads the first parcel.
// Slots count from 1 and the array from 0, hence the minus 1 wherever the result is used.
Int32 HuidigPerceelSlot() { return std::clamp<Int32>(HuidigSlotA, 1, SlotsPerJaarstuklijst); }

// A copied number as the blocks, the current parcel or the current enterprise's record hold it now.
Int32 BlokGetal(const TWinstWaarde& W, Int32& Slot) {
    // Slot is filled in for a parcel amount alone; other sources leave it as it was. Whatever is
    // not named here goes to the VAT reconciliation, so a new source of copied numbers needs its
    // own case, both here and in LaadBlokWaarden.
    switch (W.Bron) {
        case B::Regel: return WbRegelBedrag(W.Nr, W.Veld);
        case B::PerceelBedrag: Slot = HuidigPerceelSlot(); return TSubFrmWinst::PerceelBedrag(W.Nr);
        case B::Oudedagsreserve:
            // Veld 0 is the entrepreneur and 1 the partner, as in the result table. Without a
            // current enterprise the reserve counts as 0.
            return Ondernemingen.HeeftHuidige() ? Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.Partnertabel(W.Veld, 0)
                                                : 0;
        default: return BtwControle(W.Nr, W.Veld);
    }
}

}  // namespace

Int32 TSubFrmWinst::PerceelBedrag(int Plaats) {
    // Plaats is the offset of the number within the bytes of the parcel's block.
    const auto& Bytes = JaarstuklijstA[static_cast<std::size_t>(HuidigPerceelSlot() - 1)].Bytes;
    return rt::bytes::getI32(&Bytes.at(static_cast<std::size_t>(Plaats)));
}

Int32& TSubFrmWinst::Waarde(const TWinstWaarde& W) {
    // There are two kinds of value. The first four cases return the stored number itself, so
    // typing in a bound cell changes it at once. The other sources are held in a copy in
    // BlokWaarden, which reaches its store only through BewaarBlokWaarden.
    switch (W.Bron) {
        case B::Item: return JaarstukItem(W.Nr);
        case B::Post: return Post(W.Nr, W.Veld);
        // The mutations are stored from post 21026 on; an index outside the list is refused by
        // at().
        case B::Mutatie: return WbReserveMutaties.at(static_cast<std::size_t>(W.Nr - 21026));
        // Veld 1 picks the partner; any other value picks the first person.
        case B::Persoon: return PersoonsItem(W.Veld == 1 ? 1 : 0, W.Nr);
        default: break;
    }
    // The caller binds a cell to the number inside this entry, so entries must stay in place while
    // BlokWaarden grows.
    TBlokWaarde& V = BlokWaarden.emplace_back();
    V.Waar = W;
    // Geladen and Getal start out equal. A later difference is what marks the value as changed by
    // the user.
    V.Geladen = V.Getal = BlokGetal(W, V.Slot);
    return V.Getal;
}

// Does for a rate what Waarde does for a whole number; it stands apart because the bound variable
// is a long double.
long double& TSubFrmWinst::TariefWaarde(int Nummer) {
    TBlokWaarde& V = BlokWaarden.emplace_back();
    V.Waar = {B::Tarief, Nummer, 0};
    V.GeladenTarief = V.Tarief = BtwTarief(Nummer);
    return V.Tarief;
}

// Binds the inputs and numbers of the current page to their values. It starts by throwing away the
// copies of the previous page, so changes still in them have to be stored with BewaarBlokWaarden
// beforehand.
void TSubFrmWinst::KoppelPaginaInvoer() {
    BlokWaarden.clear();
    Markeringen.clear();
    // Remembers whose values are copied, so that BewaarBlokWaarden can tell whether the current
    // enterprise is still the same one.
    BlokOnderneming = Ondernemingen.HeeftHuidige() ? &Ondernemingen.HuidigeOnderneming() : nullptr;
    for (TRegelGrid& R : RegelGrids) {
        if (!IsPagina(R.Def->Pagina)) continue;
        const TWinstRegelGrid& D = *R.Def;
        for (std::size_t I = 0; I < R.Nummers.size(); ++I) {
            const TCode& C = JaarstukCodeOp(R.Nummers[I]);
            const Int32 Rij = static_cast<Int32>(I);
            const int Basis = WinstRegelBasis(C);
            // Records are counted by grid row: the second row of kgGebouwen, with 61 as its first
            // record, has record 62.
            const int Record = D.EersteRegel + static_cast<int>(I);
            QWidget* Kop = RijKop(*R.Grid, Rij);
            // Goes up with each column bound, so the calls below must follow the order of the
            // headings in RegelKoppen.
            Int32 Kolom = 0;
            switch (D.Extra) {
                case E::Productiekosten:
                    schermbouw::KoppelGetal(Kop, *R.Grid, Kolom++, Rij, Waarde({B::Regel, Record, 1}));
                    break;
                case E::AanschafRest:
                case E::Gebouw:
                    schermbouw::KoppelGetal(Kop, *R.Grid, Kolom++, Rij, Waarde({B::Regel, Record, 1}));
                    schermbouw::KoppelGetal(Kop, *R.Grid, Kolom++, Rij, Waarde({B::Regel, Record, 2}));
                    break;
                case E::Markering:
                    // The mark is shown from a copy in Markeringen. LaadBlokWaarden refills these
                    // copies in the same order; BewaarBlokWaarden does not write them back.
                    KoppelGridCelTekst(Kolom++, Rij, *R.Grid, 1, Markeringen.emplace_back(WbRegelSysteem(Record)));
                    break;
                default: break;
            }
            // The fiscal amounts are bound to the items themselves, so the cells need no copy and
            // no reloading of one.
            KoppelGridCelGetal(Kolom++, Rij, *R.Grid, JaarstukItem(NrFiscEind(Basis)));
            KoppelGridCelGetal(Kolom++, Rij, *R.Grid, JaarstukItem(NrFiscBegin(Basis)));
            if (D.Extra == E::Voorziening) {
                // Columns 2 and 3, the addition and the release, come from places 7 and 8 of the
                // code's items.
                KoppelGridCelGetal(Kolom++, Rij, *R.Grid, JaarstukItem(C.Items[7]));
                KoppelGridCelGetal(Kolom++, Rij, *R.Grid, JaarstukItem(C.Items[8]));
            }
        }
    }
    for (const auto& [D, G] : VrijGrids) {
        if (!IsPagina(D->Pagina)) continue;
        for (std::size_t I = 0; I < D->Cellen.size(); ++I) {
            const Int32 Rij = static_cast<Int32>(I);
            // The row's caption; a row under headings only has none.
            QWidget* Kop = RijKop(*G, Rij);
            // Runs over the values of the row and not over the headings. A row with fewer values
            // leaves its last cells unbound, like the mutation column of KgVermogen in the rows
            // that have no mutation.
            for (std::size_t K = 0; K < D->Cellen[I].size(); ++K) {
                const TWinstWaarde& W = D->Cellen[I][K];
                const auto Kolom = static_cast<Int32>(K);
                // Columns that are not typed hold numbers in this table, so they can go through
                // Waarde without a look at the source; they are bound without a caption.
                if (!D->Invoer[K]) {
                    KoppelGridCelGetal(Kolom, Rij, *G, Waarde(W));
                } else if (W.Bron == B::Tarief) {
                    // The same variable is given to the cell and to the definition, so both refer
                    // to the one copy of this rate.
                    long double& Tarief = TariefWaarde(W.Nr);
                    KoppelGridCelExtended(Kolom, Rij, *G, Tarief);
                    schermbouw::Definieer(Kop, G, Kolom, Rij, &Tarief);
                } else if (W.Bron == B::Tekst) {
                    // The description is bound to the stored text itself, which is why the saving
                    // and loading of copies have no case for it.
                    schermbouw::KoppelTekst(Kop, *G, Kolom, Rij, W.Veld, JaarstukTekst(W.Nr));
                } else {
                    schermbouw::KoppelGetal(Kop, *G, Kolom, Rij, Waarde(W));
                }
            }
        }
    }
    // Calculated VAT numbers are copies here too. After a new calculation these labels show the
    // old number until LaadBlokWaarden has run.
    for (const auto& [D, L] : Uitkomsten)
        if (IsPagina(D->Pagina)) KoppelCalcLabelGetal(*L, Waarde(D->Waarde));
    // KgPerceel is also checked because the page's inputs exist only when the page was there at
    // building time.
    if (IsPagina("102.00") && KgPerceel) {
        const auto& Teksten = WinstPerceelTeksten();
        for (std::size_t I = 0; I < Teksten.size(); ++I) {
            const Int32 Rij = static_cast<Int32>(I);
            // The length differs for each text, so it is set per cell and overrules the general
            // maximum of the column.
            schermbouw::KoppelTekst(RijKop(*KgPerceel, Rij), *KgPerceel, 0, Rij, Teksten[I].Lengte,
                                    PerceelTekst(Teksten[I].Plaats, Teksten[I].Lengte));
        }
        QWidget* Blad = KgPerceel->parentWidget();
        schermbouw::KoppelTekst(Blad->findChild<QWidget*>("LDatumVervreemding"), *KgPerceelDatum, 0, 0,
                                WinstPerceelDatum.Lengte,
                           PerceelTekst(WinstPerceelDatum.Plaats, WinstPerceelDatum.Lengte));
        schermbouw::KoppelGetal(LVerkoopprijs, *kgVerkoopprijs, 0, 0, Waarde({B::PerceelBedrag, PerceelVerkoopprijsPlaats, 0}));
        schermbouw::KoppelGetal(LBoekwaarde, *kgBoekwaarde, 0, 0, Waarde({B::PerceelBedrag, PerceelBoekwaardePlaats, 0}));
        const auto& Antwoorden = WinstPerceelAntwoorden();
        // One index serves the table, the captions named after it and the list of groups, which
        // were made in this order.
        for (std::size_t I = 0; I < Antwoorden.size(); ++I)
            schermbouw::KoppelKeuze(Blad->findChild<QWidget*>(vq::qs(AnsiString("LKop_") + Antwoorden[I].Naam)),
                                    *PerceelAntwoorden[I], PerceelTekst(Antwoorden[I].Plaats, Antwoorden[I].Lengte));
    }
}

AnsiString& TSubFrmWinst::PerceelTekst(int Plaats, int Lengte) {
    // Position and length are kept in Nr and Veld, so the text can be found again for saving and
    // reloading. The slot is kept as well: a change then goes back to the parcel it was read from,
    // even when another parcel has become current in the meantime.
    TBlokWaarde& V = BlokWaarden.emplace_back();
    V.Waar = {B::Perceel, Plaats, Lengte};
    V.Slot = HuidigPerceelSlot();
    const auto& Bytes = JaarstuklijstA[static_cast<std::size_t>(V.Slot - 1)].Bytes;
    V.GeladenTekst = V.Tekst = rt::bytes::getShortString(&Bytes.at(static_cast<std::size_t>(Plaats)),
                                                         static_cast<std::size_t>(Lengte));
    return V.Tekst;
}

void TSubFrmWinst::BewaarBlokWaarden() {
    // The copies belong to the enterprise they were read from.
    const TWbStream* Huidig = Ondernemingen.HeeftHuidige() ? &Ondernemingen.HuidigeOnderneming() : nullptr;
    // When another enterprise has become current, nothing is written and the changes in the copies
    // are dropped; otherwise they would end up in the wrong enterprise's blocks.
    if (Huidig != BlokOnderneming) return;
    // Writes back just the values that differ from what was loaded. An unchanged copy may be older
    // than its store, for instance after a calculation, and writing it would undo the newer
    // number. LaadBlokWaarden makes loaded and current equal again.
    for (TBlokWaarde& V : BlokWaarden) {
        switch (V.Waar.Bron) {
            case B::Regel:
                if (V.Getal != V.Geladen) ZetWbRegelBedrag(V.Waar.Nr, V.Waar.Veld, V.Getal);
                break;
            case B::Btw:
                if (V.Getal != V.Geladen) ZetBtwControle(V.Waar.Nr, V.Waar.Veld, V.Getal);
                break;
            case B::Perceel:
                if (V.Tekst != V.GeladenTekst) {
                    // Uses the slot remembered with the copy and not the current one. The text is
                    // put back at the same offset and with the same maximum length as it was read.
                    auto& Bytes = JaarstuklijstA[static_cast<std::size_t>(V.Slot - 1)].Bytes;
                    rt::bytes::putShortString(&Bytes.at(static_cast<std::size_t>(V.Waar.Nr)),
                                              static_cast<std::size_t>(V.Waar.Veld), V.Tekst);
                }
                break;
            case B::PerceelBedrag:
                if (V.Getal != V.Geladen)
                    rt::bytes::putI32(&JaarstuklijstA[static_cast<std::size_t>(V.Slot - 1)].Bytes.at(
                                          static_cast<std::size_t>(V.Waar.Nr)),
                                      V.Getal);
                break;
            case B::Tarief:
                // A rate is a percentage: only 0 to 100 is taken.
                if (V.Tarief != V.GeladenTarief && V.Tarief >= 0 && V.Tarief <= 100) ZetBtwTarief(V.Waar.Nr, V.Tarief);
                break;
            // The old-age reserves come here: they are shown and not typed, so there is nothing to
            // store.
            default: break;
        }
    }
}

// Refreshes the copies in place, so the bindings made by KoppelPaginaInvoer stay good. It
// overwrites what the user typed, so BewaarBlokWaarden has to go first. From here on the copies
// belong to the enterprise that is current now.
void TSubFrmWinst::LaadBlokWaarden() {
    BlokOnderneming = Ondernemingen.HeeftHuidige() ? &Ondernemingen.HuidigeOnderneming() : nullptr;
    for (TBlokWaarde& V : BlokWaarden) {
        switch (V.Waar.Bron) {
            case B::Regel:
            case B::Btw:
            case B::PerceelBedrag:
            case B::Oudedagsreserve: V.Geladen = V.Getal = BlokGetal(V.Waar, V.Slot); break;
            case B::Tarief: V.GeladenTarief = V.Tarief = BtwTarief(V.Waar.Nr); break;
            case B::Perceel: {
                // Takes the current parcel anew, so the same bound inputs show another parcel
                // after a change of slot.
                V.Slot = HuidigPerceelSlot();
                const auto& Bytes = JaarstuklijstA[static_cast<std::size_t>(V.Slot - 1)].Bytes;
                V.GeladenTekst = V.Tekst = rt::bytes::getShortString(&Bytes.at(static_cast<std::size_t>(V.Waar.Nr)),
                                                                     static_cast<std::size_t>(V.Waar.Veld));
                break;
            }
            default: break;
        }
    }
    // Goes through the grids and rows in the order in which KoppelPaginaInvoer made the marks, so
    // M points at the right one. The check against the size stops it when fewer marks have been
    // bound than the page has lines.
    std::size_t M = 0;
    for (const TRegelGrid& R : RegelGrids)
        if (IsPagina(R.Def->Pagina) && R.Def->Extra == E::Markering)
            for (std::size_t I = 0; I < R.Nummers.size() && M < Markeringen.size(); ++I)
                Markeringen[M++] = WbRegelSysteem(R.Def->EersteRegel + static_cast<int>(I));
}

void TSubFrmWinst::ToonPaginaInvoer() {
    // Looks at the indicators of the current page alone. An item other than zero counts as filled,
    // a negative one included.
    for (const auto& [D, G] : Indicatoren)
        if (IsPagina(D->Pagina)) G->SetGevuld(JaarstukItem(D->Item) != 0);
}
