#pragma once
// The tuple set of the declarant's domestic liability abroad in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIDeclDomAbr : public TXBRL_ICust {
public:
    TIDeclDomAbr();
    bool Fill() override;
};
