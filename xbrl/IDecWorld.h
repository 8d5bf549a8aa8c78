#pragma once
// The tuple set of the declarant's world income in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIDecWorld : public TXBRL_ICust {
public:
    TIDecWorld();
    bool Fill() override;
};
