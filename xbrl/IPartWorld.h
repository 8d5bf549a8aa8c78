#pragma once
// The tuple set of the partner's world income, under the same condition as the partner's Dutch income.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIPartWorld : public TXBRL_ICust {
public:
    TIPartWorld();
    bool Fill() override;
    bool VulPartnerWereld(std::uint16_t Tuple);
};
