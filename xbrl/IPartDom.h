#pragma once
// The tuple set of the partner's domestic liability: the box-3 benefits of the migration year.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIPartDom : public TXBRL_ICust {
public:
    TIPartDom();
    bool Fill() override;
    bool VulPartnerBinnenland(std::uint16_t Tuple);
};
