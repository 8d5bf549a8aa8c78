#pragma once
// The tuple set of the person's world income in the income-tax return message (a C or M return).
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIDecWorld : public TXBRL_ICust {
public:
    TIDecWorld();
    bool Fill() override;
    bool VulWereld(std::uint16_t Tuple);
};
