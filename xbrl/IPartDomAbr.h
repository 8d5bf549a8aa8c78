#pragma once
// The tuple set of the partner's domestic liability abroad in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIPartDomAbr : public TXBRL_ICust {
public:
    TIPartDomAbr();
    bool Fill() override;
};
