#pragma once
// The rubric printers of the input printout: the summary screens, yes/no questions and small fixed
// tables of the return, each printed for one person from the stored results (they never recalculate).
// A printer that has nothing to show writes nothing, not even its heading; otherwise it writes the
// rubric heading of the current code with the person's suffix, its lines, and ends the block.
#include <functional>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

void RubriekOndernemersaftrek(int Persoon);           // 105 "0970.00"
void NietGerealiseerdeZA(int Persoon);                // part of 105
void RubriekToenameOudedagsreserve(int Persoon);      // 106 "0965.00"
void RubriekStandOudedagsreserve(int Persoon);        // 107 "0966.00"
void RubriekEigenWoning(int Persoon);                 // 110 "1100.00"
void RubriekBijzondereSituaties(int Persoon);         // 116 "3800.00"
void RubriekBox2(int Persoon);                        // 119 "2000.00"
void RubriekGrondNaarPrive(int Persoon);              // 120 "0816.50"
void RubriekAlimentatie(int Persoon);                 // 125 "1400.00"
void RubriekAftrekEldersBelast(int Persoon);          // 126 "4100.00"
void RubriekBijleenregeling(int Persoon);             // 131 "1200.00"
void RubriekZeescheepvaart(int Persoon);              // 133 "0900.00"
void RubriekBijzonderhedenWinst(int Persoon);         // 134 "0978.00"
void RubriekRevisierente(int Persoon);                // 138 "3860.00"
void RubriekBuitenlandseSpecialiteiten(int Persoon);  // 139 "4500.00"
void RubriekTeVerrekenenVerliezen(int Persoon);       // 141 "3850.00"
void RubriekStudiekosten(int Persoon);                // 142 "1440.00"
void RubriekStudieperiodes(int Persoon);              // 143 "1440.40"
void RubriekVerdragDuitsland(int Persoon);            // 145 "4180.00"

// One of the ten study periods of a person, as the study-cost screen keeps them.
struct TStudieperiode {
    rt::AnsiString Nummer;
    rt::AnsiString Omschrijving;
    rt::AnsiString Begin;         // ddmmyyyy
    rt::AnsiString Einde;         // ddmmyyyy
    rt::AnsiString Opleiding;     // the education code: "m" MBO, else HBO/WO
    rt::Int32 Bedrag1 = 0;
    rt::Int32 Bedrag2 = 0;
    int Controle = 0;             // 0 fine, 1 the start lies wrong, 2 the end lies wrong
};
// The study periods belong to the screen that enters them, which lays them out in the return's stored
// study-cost data; it gives period i (1..10) of a person here. Without a reader there are no periods.
using TStudieperiodeLezer = std::function<bool(int Persoon, int Index, TStudieperiode& Periode)>;
void RegistreerStudieperiodeLezer(TStudieperiodeLezer Lezer);

// Registers the printers above by their print kinds.
void RegistreerRubriekprinters();
