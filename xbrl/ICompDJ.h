#pragma once
// The tuple set of one enterprise of the person in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TICompDJ : public TXBRL_ICust {
public:
    TICompDJ();
    bool Fill() override;
};
