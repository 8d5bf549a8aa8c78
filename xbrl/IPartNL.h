#pragma once
// The tuple set of the partner's income components taxed in the Netherlands, for a qualifying person
// with a C or M return and a fiscal partner.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIPartNL : public TXBRL_ICust {
public:
    TIPartNL();
    bool Fill() override;
    bool VulPartnerNL(std::uint16_t Tuple);
};
