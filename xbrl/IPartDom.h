#pragma once
// The tuple set of the partner as a domestic taxpayer in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIPartDom : public TXBRL_ICust {
public:
    TIPartDom();
    bool Fill() override;
};
