#pragma once
// The tuple set of the declarant in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIDeclDJ : public TXBRL_ICust {
public:
    TIDeclDJ();
    bool Fill() override;
};
