#pragma once
// The tuple set of the partner's domestic liability in the Netherlands: the partner's box-3 figures.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIPartDomNL : public TXBRL_ICust {
public:
    TIPartDomNL();
    bool Fill() override;
    bool VulPartnerBinnenlandNL(std::uint16_t Tuple);
};
