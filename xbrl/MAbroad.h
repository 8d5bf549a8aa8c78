#pragma once
// The tuple set of the foreign period in the income-tax return message: bank balances of box 3, the
// premium-liable amount abroad, the premium bases, other work income, the own home abroad and the pension
// claims whose income is preserved. Every fact carries the residence member Abroad.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TMAbroad : public TXBRL_ICust {
public:
    TMAbroad();
    bool Fill() override;
    bool VulBuitenland(std::uint16_t Tuple);

    bool SchrijfBankrekening(int Rij, std::uint16_t Tuple);
    bool SchrijfPensioenaanspraak(int Rij, std::uint16_t Tuple);
};
