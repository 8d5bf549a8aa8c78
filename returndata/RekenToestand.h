#pragma once
// What the card calculation, the code lookup and Specificatietabel read of the calculation state
// (form kinds, residence periods, joint figures) and of the value table per period. The calculation
// registers its implementation at start-up; until then (and in tests) the defaults describe a resident
// without a foreign period. The calculation variant per person comes from RekenHooks().GekozenVariant.
#include "platform/rt/Checked.h"

class TRekenToestandHooks {
public:
    virtual ~TRekenToestandHooks() = default;
    // Persons 0 and 1; index 2 stands for the pair.
    virtual bool IsBuitenlands(int /*persoon*/) { return false; }
    virtual bool IsMBiljet(int /*persoon*/) { return false; }
    virtual bool IsCBiljet(int /*persoon*/) { return false; }
    // The person with the M form left the Netherlands (true) or came in (false).
    virtual bool Emigratie() { return false; }
    virtual bool GezamenlijkeCijfers() { return false; }
    virtual bool BeideNLDPeriode(int /*persoon*/) { return false; }
    // The person's own answers exclude the Dutch-period variant.
    virtual bool ZonderNLDPeriodeVariant(int /*persoon*/) { return false; }
    // The value of an item (1..1000) for the whole-year columns (periode 0) or the columns of the period
    // of a person who moved (8).
    virtual rt::Int32 WaardeVoorPeriode(int /*persoon*/, int /*item*/, int /*periode*/) { return 0; }
};

// nullptr restores the default. The registered object must outlive its use.
void RegistreerRekenToestandHooks(TRekenToestandHooks* hooks);
TRekenToestandHooks& RekenToestand();
