#pragma once
// The tuple set of the partner's foreign liability in the Netherlands in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIPartForNL : public TXBRL_ICust {
public:
    TIPartForNL();
    bool Fill() override;
};
