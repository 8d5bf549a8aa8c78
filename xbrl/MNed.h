#pragma once
// The tuple set of the Dutch period in the income-tax return message: bank balances of box 3, immovable
// property in the Netherlands and its debts, the premium bases of a C or M return and the pension
// claims whose income is preserved. Every fact carries the residence member Netherlands.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TMNed : public TXBRL_ICust {
public:
    TMNed();
    bool Fill() override;
    bool VulNederland(std::uint16_t Tuple);

    // Row Rij (1-based) of the specification table into its row tuple.
    bool SchrijfBankrekening(int Rij, std::uint16_t Tuple);
    bool SchrijfOnroerendeZaak(int Rij, std::uint16_t Tuple);
    bool SchrijfSchuldOnroerendeZaak(int Rij, std::uint16_t Tuple);
    bool SchrijfPensioenaanspraak(int Rij, std::uint16_t Tuple);
    // The address record, always Dutch, into the address tuple under Tuple's parent.
    bool SchrijfAdres(std::uint16_t Tuple);
};

// A pension-claim row of rubric "4580.00" for the period whose text 3 is Soort ("a" Dutch, "c" foreign);
// another row gives an empty tuple.
bool SchrijfPensioenaanspraakPeriode(TXBRL_ICust& Set, int Rij, std::uint16_t Tuple, const char* Soort);
// Every pension-claim row of the set's person, each as its tuple.
bool SchrijfPensioenaanspraken(TXBRL_ICust& Set, const char* Soort);
