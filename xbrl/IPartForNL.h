#pragma once
// The tuple set of the partner's foreign liability in the Netherlands: the partner's box-3 figures.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIPartForNL : public TXBRL_ICust {
public:
    TIPartForNL();
    bool Fill() override;
    bool VulPartnerBuitenlandsNL(std::uint16_t Tuple);
};
