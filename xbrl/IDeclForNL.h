#pragma once
// The tuple set of the declarant's foreign liability in the Netherlands in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIDeclForNL : public TXBRL_ICust {
public:
    TIDeclForNL();
    bool Fill() override;
};
