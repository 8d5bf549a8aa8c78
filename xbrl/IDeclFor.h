#pragma once
// The tuple set of the person's foreign liability: the migration-year totals of an M return, the box-3
// totals of a C or M return, the income taxed elsewhere and at a limited rate, dividend tax of a C return and the preserved
// incomes.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIDeclFor : public TXBRL_ICust {
public:
    TIDeclFor();
    bool Fill() override;
    bool VulBuitenlands(std::uint16_t Tuple);

    // Row Rij (1-based) of the specification table into its row tuple.
    bool SchrijfEldersBelastBox1(int Rij, std::uint16_t Tuple);
    bool SchrijfEldersBelastBox2(int Rij, std::uint16_t Tuple);
    bool SchrijfBeperktTarief(int Rij, std::uint16_t Tuple);
    bool SchrijfDividendbelasting(int Rij, std::uint16_t Tuple);
    bool SchrijfLijfrente(int Rij, std::uint16_t Tuple);
    bool SchrijfAanmerkelijkBelang(int Rij, std::uint16_t Tuple);
};
