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

// A substantial-interest holding, 459 bytes: the company's name and fiscal number, the texts and codes of
// the share kind and the holding kind, the number of shares as entered and its percentage, three reals,
// the person, five amounts and "in use".
struct TABAandeelIndeling : indeling::TVeldsoorten<TABAandeelIndeling> {
    static constexpr std::size_t Grootte = 459;

    static constexpr T Naam{"Naam", 0, 40};
    // Written by the calculation: the texts of the share kind and the holding kind.
    static constexpr T SoortTekst{"SoortTekst", 41, 40};
    static constexpr T BezitTekst{"BezitTekst", 82, 40};
    // The company's fiscal number (RSIN), in the space after the holding text that the calculation leaves
    // unused.
    static constexpr T Rsin{"Rsin", 123, 10};
    static constexpr V Bewaard134{"Bewaard134", 134, 153};
    static constexpr T Omschrijving{"Omschrijving", 287, 79};  // written by the calculation
    // One-character codes: the share kind ("p", "f", "g", "o", "w", "a"), the kind of "a" shares ("l", "s",
    // "w"), the holding kind ("b", "v", "e", "s", "t").
    static constexpr T SoortAandeel{"SoortAandeel", 367, 1};
    static constexpr T AndereAandelen{"AndereAandelen", 369, 1};
    static constexpr T SoortBezit{"SoortBezit", 371, 1};
    static constexpr T Aantal{"Aantal", 373, 19};  // the number of shares as entered
    static constexpr T Percentage{"Percentage", 393, 9};  // written by the calculation
    // The parsed number (written by the calculation), the company's total number of shares, the ratio
    // (written).
    static constexpr R AantalGetal{"AantalGetal", 403};
    static constexpr R TotaalAandelen{"TotaalAandelen", 413};
    static constexpr R Verhouding{"Verhouding", 423};
    static constexpr G Persoon{"Persoon", 433};
    static constexpr G Bedragen{"Bedragen", 437, 5};  // amounts 0-4
    static constexpr B InGebruik{"InGebruik", 457};
    static constexpr V Bewaard458{"Bewaard458", 458, 1};

    static constexpr auto Velden = indeling::Lijst(Naam, SoortTekst, BezitTekst, Rsin, Bewaard134, Omschrijving,
                                                   SoortAandeel, AndereAandelen, SoortBezit, Aantal, Percentage,
                                                   AantalGetal, TotaalAandelen, Verhouding, Persoon, Bedragen,
                                                   InGebruik, Bewaard458);

    // The specification list's reading of the description and the number of shares: each as a longer
    // text over the bytes after it (the codes, the percentage and the reals). A stored length never
    // reaches beyond its own field, so it reads the field's text.
    static constexpr T OmschrijvingLijst{"OmschrijvingLijst", 287, 85};
    static constexpr T AantalLijst{"AantalLijst", 373, 59};
};
static_assert(indeling::Betegelt(TABAandeelIndeling::Velden, TABAandeelIndeling::Grootte));
static_assert(indeling::Binnen(TABAandeelIndeling::OmschrijvingLijst, 0, TABAandeelIndeling::Grootte) &&
              indeling::Binnen(TABAandeelIndeling::AantalLijst, 0, TABAandeelIndeling::Grootte));

using TABAandeel = TSlot<TABAandeelIndeling>;
