#pragma once
// The income-tax return message of one person: the builder, the tuple sets of the declarant, the partner
// and the enterprises in their fixed order, and the resulting instance text.
#include <cstdint>
#include <vector>

#include "xbrl/XBuilder2021.h"

class TXbrl_Zel {
public:
    AnsiString Tekst;  // empty until an assembly succeeded
};

// Person 0 is the declarant's own return, 1 the partner's. The builder's messages are appended to
// Messages (when given) in every outcome, exceptions included; the enterprise current on entry is current
// again on every way out. True when the build succeeded with a text, which is then in Self.
bool MaakXbrlAangifte(TXbrl_Zel& Self, std::uint8_t Person, std::vector<TXbrlMelding>* Messages,
                      const TXbrlInstellingen& Instellingen = XbrlBouwInstellingen());

// The tuple sets of the person's message in their fixed order, added to a started builder. An enterprise
// set's serial number is the enterprise's position in the list; each enterprise it takes is made current
// in turn to read its book year (the caller puts back the one that was current). False, with the message
// in the builder, when an enterprise's book year is not two valid dates in order.
bool VoegAangifteSetsToe(TZelXBuilder& Bouwer, int Person);

// The partner marker of the person: the return has a fiscal partner.
bool XbrlHeeftPartner(int Person);
