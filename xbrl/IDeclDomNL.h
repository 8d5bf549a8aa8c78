#pragma once
// The tuple set of the domestic liability of the person in the Netherlands: the box-3 figures of a
// qualifying M return, the immovable-property totals and the period reductions.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIDeclDomNL : public TXBRL_ICust {
public:
    TIDeclDomNL();
    bool Fill() override;
    bool VulBinnenlandNL(std::uint16_t Tuple);
};
