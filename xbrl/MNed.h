#pragma once
// The tuple set of the declarant resident in the Netherlands in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TMNed : public TXBRL_ICust {
public:
    TMNed();
    bool Fill() override;
};
