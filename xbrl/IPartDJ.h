#pragma once
// The tuple set of the partner in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIPartDJ : public TXBRL_ICust {
public:
    TIPartDJ();
    bool Fill() override;
};
