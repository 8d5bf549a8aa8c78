#pragma once
// The tuple sets of the income components taxed in the Netherlands and of the world income of a C or M
// return, for the person and for the partner. The four share one layout: component k of a person's
// period record, Dutch block or world block.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "xbrl/XBRL_ICust.h"

// Component k of person Persoon's Dutch block (Int32 number k of the period record) or world block
// (entry 101 + k).
std::int32_t InkomensdeelNL(int Persoon, int k, bool Wereld);
// Int32 number n (0..209) of the person's period record.
std::int32_t PeriodeGetal(int Persoon, int n);
// Entry e of the person's period record in the numbering of the period items (number e + 39).
std::int32_t PeriodeEntry(int Persoon, int e);
// The entries in the order given as amounts of the elements, zero left out. False when a write fails.
bool SchrijfPeriodeEntries(TXBRL_ICust& Set, int Persoon, std::initializer_list<std::pair<std::uint16_t, int>> Entries);
// The components in the order given as amounts, zero left out; components 17 and 18 add Elders1 and
// Elders2. False when a write fails.
bool SchrijfInkomensdelen(TXBRL_ICust& Set, int Persoon, bool Wereld, std::initializer_list<int> Delen,
                          std::int32_t Elders1 = 0, std::int32_t Elders2 = 0);

class TIDecNL : public TXBRL_ICust {
public:
    TIDecNL();
    bool Fill() override;
    bool VulNL(std::uint16_t Tuple);
};
