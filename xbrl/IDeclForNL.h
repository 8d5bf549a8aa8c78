#pragma once
// The tuple set of the foreign liability of the person in the Netherlands: the box-3 figures of a
// qualifying C or M return and the immovable-property totals.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIDeclForNL : public TXBRL_ICust {
public:
    TIDeclForNL();
    bool Fill() override;
    bool VulBuitenlandsNL(std::uint16_t Tuple);
};
