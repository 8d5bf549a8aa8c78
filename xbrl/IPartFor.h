#pragma once
// The tuple set of the partner as a foreign taxpayer in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIPartFor : public TXBRL_ICust {
public:
    TIPartFor();
    bool Fill() override;
};
