#pragma once
// The slots of the return's slot lists, each a byte record of its own layout: the person's land parcels,
// the loans from private lenders and the substantial-interest holdings. Each slot carries the person it
// belongs to and whether it is in use.
#include <cstddef>

#include "platform/rt/Checked.h"
#include "returndata/RecordIndeling.h"

// A slot of layout L: L names the person field Persoon (int32, 1 = partner) and the in-use flag InGebruik.
template <class L>
struct TSlot : indeling::TByteRecord<L> {
    rt::Int32 Persoon() const { return this->Getal(L::Persoon); }
    void ZetPersoon(rt::Int32 p) { this->ZetGetal(L::Persoon, p); }
    bool Gevuld() const { return this->Byte(L::InGebruik) != 0; }
    void ZetGevuld(bool g) { this->ZetByte(L::InGebruik, g ? 1 : 0); }
};

// A land parcel sold or withdrawn by the person, 192 bytes: four texts (municipality, section and number,
// cadastral size, sale date; the recalculation clears the third), the person, four amounts, the result,
// a one-character code ("j": the result counts), "in use" and "complete". The annual accounts keep their
// parcels in slots of the same size but a layout of their own (TGrondperceelIndeling), whose sale date
// is a text of 8 over the first bytes of the fourth text here.
struct TPerceelIndeling : indeling::TVeldsoorten<TPerceelIndeling> {
    static constexpr std::size_t Grootte = 192;

    static constexpr T Teksten{"Teksten", 0, 40, 4};
    static constexpr G Persoon{"Persoon", 164};
    static constexpr G Bedragen{"Bedragen", 168, 4};
    static constexpr G Resultaat{"Resultaat", 184};
    static constexpr T Code{"Code", 188, 1};
    static constexpr B InGebruik{"InGebruik", 190};
    static constexpr B Volledig{"Volledig", 191};

    static constexpr auto Velden =
        indeling::Lijst(Teksten, Persoon, Bedragen, Resultaat, Code, InGebruik, Volledig);
};
static_assert(indeling::Betegelt(TPerceelIndeling::Velden, TPerceelIndeling::Grootte));

using TPerceel = TSlot<TPerceelIndeling>;
