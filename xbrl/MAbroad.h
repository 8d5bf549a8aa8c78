#pragma once
// The tuple set of the declarant resident abroad in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TMAbroad : public TXBRL_ICust {
public:
    TMAbroad();
    bool Fill() override;
};
