#pragma once
// The enterprises' results per person and the capital comparison of the "V.verg" page.
#include <array>
#include <vector>

#include "calculation/Rekenstaat.h"
#include "returndata/Persoonsrecords.h"

class TWbStream;

// One enterprise as the recalculation reads it. Result rows: per person a row of figures numbered from
// 1 (Rij[k][f - 1]), and a third row. R is the result array, counted as the record's Rekenresultaten.
struct TOndernemingCijfers {
    bool Geladen = false;                 // its annual accounts are loaded
    Int32 Eigenaar = 0;                   // 0 filer, 1 partner, 2 both
    std::array<AnsiString, 2> Eigenaarcodes;
    PERSOONSLID(Afgeleid, Eigenaarcodes);  // one recalculation's record of the enterprise
    Int32 Rechtsvorm = 0;
    Int32 Soort = 1;                      // enterprise kind 1 or 2
    Int32 Splitssoort = 0;
    AnsiString Naam;
    std::array<std::array<Int32, 20>, 2> Rij{};
    PERSOONSLID(Afgeleid, Rij);
    std::array<Int32, 2> DerdeRij{};
    PERSOONSLID(Afgeleid, DerdeRij);
    // A sole proprietorship's fiscal capital and its fiscal reserves other than the old-age reserve, each
    // at the end of the year, as its own accounts give them.
    std::array<Int32, 2> VermogenEnReserves{};
    PERSOONSLID(Afgeleid, VermogenEnReserves);
    std::array<Int32, 64> R{};
    // The accounts of a whole partnership (kind 2: divided on the share page, or without reduction): each
    // person's capital at the end as the share page holds it (the record's end capital of the person), and
    // the person's partner table (the old-age reserve at the start, then the other fiscal reserves).
    std::array<Int32, 2> Aandeelvermogen{};
    PERSOONSLID(Afgeleid, Aandeelvermogen);
    std::array<std::array<Int32, 2>, 2> Partnertabel{};
    PERSOONSLID(Afgeleid, Partnertabel);
    std::array<Int32, 2> Cijfer6366{}, Cijfer6367{}, Cijfer6374{};
    PERSOONSLID(Afgeleid, Cijfer6366);
    PERSOONSLID(Afgeleid, Cijfer6367);
    PERSOONSLID(Afgeleid, Cijfer6374);
    // The split of the results: four totals, each person's four columns, the three remainders, and per
    // person the paired figures and four further figures of the person's part.
    std::array<Int32, 4> Totalen{};
    std::array<std::array<Int32, 4>, 2> Kolommen{};
    PERSOONSLID(Afgeleid, Kolommen);
    std::array<Int32, 3> Resten{};
    std::array<std::array<std::array<Int32, 2>, 4>, 2> Paren{};
    PERSOONSLID(Afgeleid, Paren);
    std::array<std::array<Int32, 4>, 2> Verder{};
    PERSOONSLID(Afgeleid, Verder);
    std::array<Int32, 2> DeelTotaal{};
    PERSOONSLID(Afgeleid, DeelTotaal);
};

extern std::array<AnsiString, 2> KapitaalvergelijkingTekst;

// Per person the 14 check flags of the business profit, numbered 1-14 (flag f is element f - 1): 2 an
// enterprise of the person whose assets and liabilities at the end of the year differ; 7 the capital
// comparison does not close (item 6396); 9 and 10 assets and liabilities differ at the end and at the
// start of the year; 11, 12 and 13 negative private withdrawals in cash, in kind and other. The others
// are never set.
extern std::array<std::array<bool, 14>, 2> OndernemingControles;

// The enterprise's figures as the record holds them, and the owner codes written back.
TOndernemingCijfers OndernemingCijfersVan(const TWbStream& Onderneming);

void HerberekenWinstOndernemingen();
void HerberekenWinstOndernemingen(std::vector<TOndernemingCijfers>& Lijst);
void SplitsOndernemingResultaat(TOndernemingCijfers& O);
void TelOndernemingDeel(TOndernemingCijfers& O, int p);
void TelOndernemingSoort(int p, Int32 Rechtsvorm, std::string_view Eigenaarcode);
void BerekenKapitaalvergelijking(int p);
void VulVermogensvergelijking();
// Fills the person's check flags; true when none is set.
bool ControleerOndernemingen(int p);
// The person's profit in the return follows the capital comparison (the profit is the capital at the end
// less the capital at the start plus the withdrawals less the deposits) made with the enterprise's own
// annual accounts, and those hold a profit but no balance sheet at the end of the year: the comparison
// then sees no capital, and the return's profit is not the profit of the accounts.
bool WinstZonderBalans(const TWbStream& Onderneming, int p);
// What the person's enterprises of that kind miss, in words for the user who entered them; empty when none.
AnsiString BalansOntbreektTekst(int p);

// The next-year screen's copy of this year's return into the indication's input: the year figures with
// the box-3 start figures (false), or with the year-end figures and what is carried forward (true).
void KopieerAangifteNaarIndicatie(bool overnemen);
