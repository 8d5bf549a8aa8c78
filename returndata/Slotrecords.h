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

// A loan from a private lender, 612 bytes: the texts of the loan and the lender, the dates and codes,
// the repayment form, the person, seven amounts, the interest rate and the status that the calculation
// writes, "in use" and "with amounts".
struct TLeningIndeling : indeling::TVeldsoorten<TLeningIndeling> {
    static constexpr std::size_t Grootte = 612;

    static constexpr T Omschrijving{"Omschrijving", 0, 79};
    static constexpr T Hint{"Hint", 80, 79};  // written by the calculation
    static constexpr T Naam{"Naam", 160, 79};
    static constexpr T Nummer{"Nummer", 240, 40};  // the row's further text
    static constexpr T Adres{"Adres", 281, 40};
    static constexpr T Plaats{"Plaats", 322, 40};
    static constexpr T Tin{"Tin", 363, 40};
    static constexpr T Bsn{"Bsn", 404, 10};
    // The lender's initials, in the space between the BSN and the postcode that the calculation leaves
    // unused.
    static constexpr T Voorletters{"Voorletters", 415, 10};
    static constexpr V Bewaard426{"Bewaard426", 426, 11};
    static constexpr T Postcode{"Postcode", 437, 10};
    static constexpr V Bewaard448{"Bewaard448", 448, 22};
    static constexpr T Begindatum{"Begindatum", 470, 10};
    static constexpr T Einddatum{"Einddatum", 481, 10};
    static constexpr T Periodehint{"Periodehint", 492, 11};  // written by the calculation
    static constexpr V Bewaard504{"Bewaard504", 504, 10};
    static constexpr T Land{"Land", 514, 3};
    static constexpr T Munt{"Munt", 518, 3};
    static constexpr T MuntVanLand{"MuntVanLand", 522, 3};
    // One-character codes: the repayment form ("a", "l", "r"; its length byte 0 while none is chosen) and
    // "j" when the row also counts in the second totals.
    static constexpr T Vorm{"Vorm", 526, 1};
    static constexpr T TweedeTotalen{"TweedeTotalen", 528, 1};
    static constexpr V Bewaard530{"Bewaard530", 530, 2};
    static constexpr G Persoon{"Persoon", 532};
    static constexpr G Bedragen{"Bedragen", 536, 7};  // amounts 1-7
    // The interest rate in per cent, in the space the calculation leaves unused.
    static constexpr R Rentepercentage{"Rentepercentage", 564};
    static constexpr V Bewaard574{"Bewaard574", 574, 6};
    static constexpr G Status{"Status", 580};  // 0 no amounts, -1 amounts with a hint, 1 amounts without
    static constexpr V Bewaard584{"Bewaard584", 584, 26};
    static constexpr B InGebruik{"InGebruik", 610};
    static constexpr B HeeftBedragen{"HeeftBedragen", 611};

    static constexpr auto Velden = indeling::Lijst(
        Omschrijving, Hint, Naam, Nummer, Adres, Plaats, Tin, Bsn, Voorletters, Bewaard426, Postcode, Bewaard448,
        Begindatum, Einddatum, Periodehint, Bewaard504, Land, Munt, MuntVanLand, Vorm, TweedeTotalen, Bewaard530,
        Persoon, Bedragen, Rentepercentage, Bewaard574, Status, Bewaard584, InGebruik, HeeftBedragen);
};
static_assert(indeling::Betegelt(TLeningIndeling::Velden, TLeningIndeling::Grootte));

using TLening = TSlot<TLeningIndeling>;
