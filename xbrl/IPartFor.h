#pragma once
// The tuple set of the partner's foreign liability: deductions, own home and the box-3 benefits.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIPartFor : public TXBRL_ICust {
public:
    TIPartFor();
    bool Fill() override;
    bool VulPartnerBuitenlands(std::uint16_t Tuple);
};
