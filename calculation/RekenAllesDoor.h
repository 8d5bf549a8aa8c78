#pragma once
// The full recalculation from the card table: every active card recalculated by its rubric's
// calculation kind and added into the card totals, then the whole return recalculated. Also the passes
// that move cards between owner columns for the person screen and the conversion.
#include <vector>

#include "calculation/Rekenstaat.h"

// The recalculation that follows the totalling; set by the recalculation driver at start-up (nothing
// runs while it is empty).
extern void (*HerberekenAangifteHook)();
// The print engine's current person; set by the print engine at start-up (ignored while empty).
extern void (*ZetAfdrukPersoon)(Int32 Persoon);

void RekenAllesDoor();
void TelKaartenOp();

// A card total the last count could not hold in 32 bits (its row, A 0 .. G 5, and item) and the rubric of the card
// that took it beyond them: it holds the limit instead, which the check before sending names. Only a file holds
// such figures, or many cards of a column typed to their width.
struct TKaarttotaalBuitenBereik {
    int Rij;
    Int32 Item;
    AnsiString Rubriek;
};
extern std::vector<TKaarttotaalBuitenBereik> KaarttotalenBuitenBereik;
void DeactiveerOngeldigeKaarten();
void VerplaatsKaartenNaarNLPeriode(int persoon);
void ZetKaartenTerugNaarPersoon();
void WisNLPeriodeKaarten();
void WisKaartenMetPeriodeM();
// Foreign-period cards to the whole year (a filled card of a known rubric: owner "B" becomes "A", "F"
// becomes "E"); every other card becomes inactive unless locked. The move's once-only count is cleared.
void VerplaatsBuitenlandKaarten();
// The totals row of an owner letter: A 0, E 1, B 2, F 3, C 4, G 5, anything else 0.
int KaarttotaalRij(std::string_view Letter);
