#pragma once
// The annual-accounts calculation as the enterprises of the return data reach it (TJaarstukHooks): the
// totals, the card calculation and the rubric table. The main window derives from this class for the
// hooks that are its own (the open return's name, the dialogs, the results window) and registers that
// object instead, so these three stay in place.
#include "returndata/JaarstukHooks.h"

class TJaarstukBerekening : public TJaarstukHooks {
public:
    // Builds the rubric table when it is not built yet.
    TJaarstukBerekening();

    void BerekenJaarstukken() override;
    void BerekenJaarstukKaart(char rekensoort) override;
    bool HaalJaarstukCode(const rt::AnsiString& code, TCode& uit) override;
};

// Registers the one calculation object (start-up until the main window registers its own, and tests).
void RegistreerJaarstukBerekening();
