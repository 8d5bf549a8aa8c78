#pragma once
// The tuple set of the fiscal partner in the income-tax return message: the partner's particulars, the
// share in the tax and the aggregate income, the thresholds income, the income ratio, the own-home
// exemption, the training expenses with the study loans, and the tax-free box-3 allowance.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIPartDJ : public TXBRL_ICust {
public:
    TIPartDJ();
    bool Fill() override;

    // The fill body: Push of Tuple, the groups in order, the closing Pull.
    bool VulPartner(std::uint16_t Tuple);

    // Row Rij of the specification table, study year Rij (1..10) of the partner with its periods, and
    // loan period Rij (1..10) inside the open study-year tuple.
    bool SchrijfStudiekosten(int Rij, std::uint16_t Tuple);
    bool SchrijfStudiejaar(int Rij, std::uint16_t Tuple);
    bool SchrijfStudiejaarPeriode(int Rij, std::uint16_t Tuple);
};
