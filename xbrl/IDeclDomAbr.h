#pragma once
// The tuple set of the person's domestic liability abroad: immovable property abroad and its debts with
// their totals, and the box-3 figures of a qualifying M return.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIDeclDomAbr : public TXBRL_ICust {
public:
    TIDeclDomAbr();
    bool Fill() override;
    bool VulBinnenlandBuitenland(std::uint16_t Tuple);

    // Row Rij (1-based) of the specification table into its row tuple.
    bool SchrijfOnroerendeZaak(int Rij, std::uint16_t Tuple);
    bool SchrijfSchuld(int Rij, std::uint16_t Tuple);
    // The row's foreign address into the address tuple under Tuple (the row tuple).
    bool SchrijfAdres(int Rij, std::uint16_t Tuple);
};
