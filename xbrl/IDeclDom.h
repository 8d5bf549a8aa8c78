#pragma once
// The tuple set of the declarant as a domestic taxpayer in the income-tax return message. Its facts are not written yet: the set
// stays empty and its fill succeeds.
#include "xbrl/XBRL_ICust.h"

class TIDeclDom : public TXBRL_ICust {
public:
    TIDeclDom();
    bool Fill() override;
};
