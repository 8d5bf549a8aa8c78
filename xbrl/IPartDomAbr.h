#pragma once
// The tuple set of the partner's domestic liability abroad: immovable property in box 3 and the yield base.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIPartDomAbr : public TXBRL_ICust {
public:
    TIPartDomAbr();
    bool Fill() override;
    bool VulPartnerBinnenlandBuitenland(std::uint16_t Tuple);
};
