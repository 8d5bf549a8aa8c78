#pragma once
// The tuple set of the partner's world income in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIPartWorld : public TXBRL_ICust {
public:
    TIPartWorld();
    bool Fill() override;
};
