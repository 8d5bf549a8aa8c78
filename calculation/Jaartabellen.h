#pragma once
// Small per-person tables of the recalculation: the box-1 loss years, the fifty named-amount rows, the
// line on ten times the average, and the amounts of the cards of rubric "1110.00".
#include <array>

#include "calculation/Rekenstaat.h"
#include "returndata/Persoonsrecords.h"

// The loss years per person: row r (1..9) holds the amount of year 2010 + r in its first integer; the
// year labels of the loss grids are Jaarlabels (2011-2019, 2020-2028).
inline TJaartabel& VerliesJaren = Verliestabel;

// One of the fifty named-amount rows of a person, on its stored 192-byte record: four texts of at most
// 40 characters (the third is cleared here), the person, four amounts, the result, a one-character code,
// "in use" and "complete".
struct TNaamBedragRegel {
    std::array<AnsiString, 4> Tekst;
    Int32 Persoon = 0;
    std::array<Int32, 4> Bedrag{};
    Int32 Resultaat = 0;
    AnsiString Code;
    bool InGebruik = false;
    bool Volledig = false;
};
inline constexpr int NaamBedragRegelsPerPersoon = PercelenPerPersoon;
TNaamBedragRegel LeesNaamBedragRegel(const TPerceel& r);
void SchrijfNaamBedragRegel(const TNaamBedragRegel& regel, TPerceel& r);
// The rows live in the return's slot list of fifty 192-byte records per person; the person's row count
// is the slot counter kept with it.
inline auto& NaamBedragRegels = Percelenlijst;
inline auto& NaamBedragAantal = HuidigPerceel;

extern std::array<AnsiString, 2> TienMaalTekst;

struct TLoonkaart1110 {
    Int32 Kaart1110Bedrag = 0;
    Int32 Kaart1110Eindejaar = 0;
};
extern std::array<TLoonkaart1110, 2> Loonkaart1110;

void BerekenVerliesJaren(int p);
void VerwerkNaamBedragRegels(int p);
void BerekenTienMaalGemiddelde(int p);
void ZoekKaart1110(int p);
// The cards of rubric "1110.00" of both persons in one walk over the card table, taken over per person
// as ZoekKaart1110 leaves them: the recalculation searches for both, and a walk reads every card.
struct TKaarten1110 {
    std::array<TLoonkaart1110, 2> Waarden{};
    PERSOONSLID(Afgeleid, Waarden);  // one recalculation's walk over the cards
    std::array<Int32, 2> Laatste{};  // the position of the person's last card; 0 none
    PERSOONSLID(Afgeleid, Laatste);
};
TKaarten1110 ZoekKaarten1110();
void NeemKaart1110Over(int p, const TKaarten1110& kaarten);
