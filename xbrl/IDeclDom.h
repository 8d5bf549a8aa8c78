#pragma once
// The tuple set of the person's domestic liability: the migration-year totals of an M return, the box-3
// totals, other debts, dividend and gambling tax withheld and the preserved incomes.
#include <cstdint>

#include "xbrl/XBRL_ICust.h"

class TIDeclDom : public TXBRL_ICust {
public:
    TIDeclDom();
    bool Fill() override;
    bool VulBinnenland(std::uint16_t Tuple);

    // Row Rij (1-based) of the specification table into its row tuple.
    bool SchrijfAndereSchuld(int Rij, std::uint16_t Tuple);
    bool SchrijfDividendbelasting(int Rij, std::uint16_t Tuple);
    bool SchrijfLijfrente(int Rij, std::uint16_t Tuple);
    bool SchrijfAanmerkelijkBelang(int Rij, std::uint16_t Tuple);
};

// The migration-year totals of entity P + k (4 the domestic part, 8 the foreign part) in their order.
bool SchrijfMigratiejaarTotalen(TXBRL_ICust& Set, int k);
// A "4580.00" annuity row or a "4590.00" substantial-interest row for the part of the year whose text 3
// is Soort; another row gives an empty tuple.
bool SchrijfLijfrenteDeel(TXBRL_ICust& Set, int Rij, std::uint16_t Tuple, const char* Soort);
bool SchrijfAanmerkelijkBelangDeel(TXBRL_ICust& Set, int Rij, std::uint16_t Tuple, const char* Soort);
// Every preserved annuity and substantial-interest row of the set's person, each as its tuple; a row of
// another part of the year than the given text 3 gives an empty tuple.
bool SchrijfBewaardeInkomens(TXBRL_ICust& Set, const char* Lijfrente, const char* AanmerkelijkBelang);
