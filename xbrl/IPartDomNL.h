#pragma once
// The tuple set of the partner's domestic liability in the Netherlands in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIPartDomNL : public TXBRL_ICust {
public:
    TIPartDomNL();
    bool Fill() override;
};
