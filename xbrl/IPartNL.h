#pragma once
// The tuple set of the partner's Dutch income in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIPartNL : public TXBRL_ICust {
public:
    TIPartNL();
    bool Fill() override;
};
