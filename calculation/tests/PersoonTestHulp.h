#pragma once
// A clean state for the per-person steps: cleared person blocks, card totals, codes and texts, and a
// plain resident transfer of card totals (own row into variants 0 and 1) standing in for the unit
// that owns the transfer rule.
#include <array>

#include "calculation/Kolommen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Winst.h"
#include "calculation/Persoonshulp.h"
#include "calculation/tests/RekenTestHulp.h"
#include "returndata/Persoonsgegevens.h"

class PersoonTest : public RekenTest {
protected:

    void SetUp() override {
        RekenTest::SetUp();
        Persoonsblok = {};
        // The investment figures typed and kept aside belonged to the person blocks just cleared.
        WisGetypteInvesteringen();
        Totaaltabel = {};
        for (auto& p : Persoonscodes)
            for (auto& c : p) c.clear();
        for (auto& p : Persoonsgegevens)
            for (auto& t : p) t.clear();
        Kwalificeert = {true, true};
    }
};
