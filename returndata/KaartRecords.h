#pragma once
// The card of the repeating items, the box definition of a rubric (TCode), and the two globals through
// which one card at a time is recalculated: the current card and the current box definition.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/rt/Cp1252.h"

// ---------------------------------------------------------------------------------------------------
// The card: 311 bytes in the card table, the return file (record 1043) and the annual-accounts file.

inline constexpr std::size_t KaartGrootte = 311;
inline constexpr std::size_t OudeKaartGrootte = 166;
// A description of the long-description rubrics may run over the second text's area.
inline constexpr std::size_t LangeOmschrijvingMax = 79;

struct TKaart {
    rt::AnsiString KaartCode;           // 0, text of 7: "0110.00"
    rt::AnsiString Conversiemerk;       // 8, text of 1: "*" on a card converted from the older form
    rt::AnsiString Persoonsletter;      // 10, text of 1: owner letter (person and period)
    std::array<int32_t, 19> Bedrag{};   // slot 0 at 188 (the card's own amount), slots 1..18 at 12
    rt::AnsiString Codeteken;           // 84, text of 1
    rt::AnsiString Omschrijving;        // 86, text of 40; up to 79 for the long-description rubrics
    rt::AnsiString TekstB;              // 127, text of 40 (absent when a long description uses its bytes)
    rt::AnsiString VeldC;               // 168, text of 9: the second extra column
    rt::AnsiString VeldA;               // 178, text of 9: the first extra column
    rt::AnsiString Straat;              // 192, text of 40
    rt::AnsiString Plaats;              // 233, text of 35
    rt::AnsiString PostcodeFout;        // 269, text of 1: marker of the card calculation
    rt::AnsiString AdresOnvolledig;     // 271, text of 1: marker of the card calculation
    uint8_t Vulbyte = 0;                // 273
    rt::AnsiString Huisnummer;          // 274, text of 10
    rt::AnsiString Toevoeging;          // 285, text of 10
    rt::AnsiString Postcode;            // 296, text of 10
    rt::AnsiString Land;                // 307, text of 3: country code

    bool operator==(const TKaart&) const = default;
};

void SchrijfKaart(const TKaart& kaart, uint8_t* p);               // 311 bytes
TKaart LeesKaart(const uint8_t* p);                               // 311 bytes

// LeegKaart: zero-fills a card content.
void LeegKaart(TKaart& kaart);

// The current card of a per-card pass.
extern TKaart Present_Kaart;
// The card box's name for the same buffer.
inline TKaart& HuidigeKaart = Present_Kaart;
// The card the card calculation (RekenKaartDoor, Getbedrag) works on: the current card, except during a
// pass over the card table, which points it at the table's own card instead of copying every card in
// and out (a card is sixteen texts).
extern TKaart* KaartInBewerking;

// Amount I (0..18) of the current card; another I raises "Foutieve aanroep van Getbedrag: I = " + I.
// Inline: the card totals read every amount of every card.
[[noreturn, gnu::cold]] void GetbedragFout(int I);
inline int32_t Getbedrag(int I) {
    if (I < 0 || I > 18) [[unlikely]]
        GetbedragFout(I);
    return KaartInBewerking->Bedrag[static_cast<std::size_t>(I)];
}

// ---------------------------------------------------------------------------------------------------
// TCode: the definition of one rubric or page.

// A column caption: a constant text or a reference to a live text (the person's period texts),
// so that a caption can follow the period. The record never owns the referenced text.
struct TKopTekst {
    const rt::AnsiString* verwijzing = nullptr;
    rt::AnsiString tekst;
    // What the short caption stands for, in full: the caption's tool tip (empty: none).
    rt::AnsiString uitleg;

    const rt::AnsiString& waarde() const { return verwijzing ? *verwijzing : tekst; }
    bool leeg() const { return waarde().empty(); }
    void wis() { verwijzing = nullptr; tekst.clear(); uitleg.clear(); }
    void zet(rt::AnsiString t) { verwijzing = nullptr; tekst = std::move(t); }
    void verwijs(const rt::AnsiString* t) { verwijzing = t; tekst.clear(); }
};

// The amount columns are numbered 1..18; element 0 of the column arrays is unused.
struct TCode {
    uint8_t DoosSoort = 0;
    rt::AnsiString Code;                // at most 7
    rt::AnsiString ToonCode;            // at most 7
    rt::AnsiString KoppelCode;          // at most 7
    rt::AnsiString Kenmerken;           // at most 10
    rt::AnsiString Titel;
    rt::AnsiString KorteTitel;
    rt::AnsiString Groep;
    rt::AnsiString InfoOnderwerp;
    rt::AnsiString HelpOnderwerp;
    rt::AnsiString AlmanakVerwijzing;
    int32_t Verwijzingsnummer = 0;
    rt::AnsiString OmschrijvingKop;
    uint8_t OmschrijvingLengte = 0;
    rt::AnsiString VeldAKop;
    uint8_t VeldASoort = 0;
    int32_t VeldALengte = 0;
    rt::AnsiString TekstBKop;
    rt::AnsiString TekstBUitleg;  // the tool tip of text B's caption
    uint8_t TekstBLengte = 0;
    rt::AnsiString VeldCKop;
    uint8_t VeldCSoort = 0;
    int32_t VeldCLengte = 0;
    std::array<uint16_t, 19> Items{};           // amount slot 0..18 -> totals item
    std::array<uint8_t, 19> Kolomwijdtes{};     // [1..18]
    std::array<TKopTekst, 19> Koppen{};         // [1..18]
    std::array<uint8_t, 19> AlleenPositief{};   // [1..18]
    std::array<uint8_t, 19> Valuta{};           // [1..18]
    std::array<uint8_t, 19> AlleenLezen{};      // [1..18]
    rt::AnsiString CodeTekens;          // at most 17
    rt::AnsiString CodeKop;
    rt::AnsiString CodeUitleg;  // the tool tip of the code column's caption
    uint8_t Rekensoort = 0;
    uint8_t Paginasoort = 0;
    rt::AnsiString Melding;
    rt::AnsiString Toelichting;
    rt::AnsiString Ouder;
    rt::AnsiString Zoekwoorden;
    uint16_t JaarstukNummer = 0;
    uint16_t Afdruksoort = 0;
    std::bitset<256> Rapporten;
    rt::AnsiString AfdrukKolommen;      // at most 9
    rt::AnsiString WeglaatKolommen;     // at most 9
    int32_t Kenmerk2 = 0;
    int32_t InAangifte = 0;
    int32_t Niveau = 0;
    uint8_t AdresRegel = 0;
    int32_t Reserve = 0;
    uint8_t PostcodeRegel = 0;

    // The card-box code calls several fields by other names.
    uint8_t& Kolom1Lengte() { return OmschrijvingLengte; }
    uint8_t Kolom1Lengte() const { return OmschrijvingLengte; }
    uint8_t& Kolom2Lengte() { return TekstBLengte; }
    uint8_t Kolom2Lengte() const { return TekstBLengte; }
    uint8_t& Extra1Soort() { return VeldASoort; }
    uint8_t Extra1Soort() const { return VeldASoort; }
    int32_t& Extra1Lengte() { return VeldALengte; }
    int32_t Extra1Lengte() const { return VeldALengte; }
    uint8_t& Extra2Soort() { return VeldCSoort; }
    uint8_t Extra2Soort() const { return VeldCSoort; }
    int32_t& Extra2Lengte() { return VeldCLengte; }
    int32_t Extra2Lengte() const { return VeldCLengte; }
    std::array<uint8_t, 19>& BedragLengte() { return Kolomwijdtes; }
    const std::array<uint8_t, 19>& BedragLengte() const { return Kolomwijdtes; }
    std::array<TKopTekst, 19>& BedragKop() { return Koppen; }
    const std::array<TKopTekst, 19>& BedragKop() const { return Koppen; }
    std::array<uint8_t, 19>& ToonValuta() { return Valuta; }
    const std::array<uint8_t, 19>& ToonValuta() const { return Valuta; }
    std::array<uint8_t, 19>& KolomAlleenLezen() { return AlleenLezen; }
    const std::array<uint8_t, 19>& KolomAlleenLezen() const { return AlleenLezen; }
    rt::AnsiString& KarKolomTekens() { return CodeTekens; }
    const rt::AnsiString& KarKolomTekens() const { return CodeTekens; }
    rt::AnsiString& KarKolomKop() { return CodeKop; }
    const rt::AnsiString& KarKolomKop() const { return CodeKop; }
    uint8_t& SchermSoort() { return Paginasoort; }
    uint8_t SchermSoort() const { return Paginasoort; }
    rt::AnsiString& Opmerking() { return Melding; }
    const rt::AnsiString& Opmerking() const { return Melding; }
    uint8_t& AdresVelden() { return AdresRegel; }
    uint8_t AdresVelden() const { return AdresRegel; }
    uint8_t& PlaatsVelden() { return PostcodeRegel; }
    uint8_t PlaatsVelden() const { return PostcodeRegel; }
    std::array<uint16_t, 19>& ItemNrs() { return Items; }
    const std::array<uint16_t, 19>& ItemNrs() const { return Items; }
    rt::AnsiString& Groepskop() { return Groep; }
    const rt::AnsiString& Groepskop() const { return Groep; }
};

// Clears a definition to its defaults; the help anchor, parent, search words, currency flags, print
// columns, annual-accounts number, print kind, report set and level keep their values.
void InitCode(TCode& code);

// The current box definition of a per-card pass.
extern TCode HuidigeCode;

// Whether a card holds anything that the definition shows. Raises "KaartIsIngevuld: <card> <> <code>"
// when a definition with a code is given a card of another code. A long second extra column (text kind,
// more than 9 characters) is kept in the place field, so that field counts for such a definition.
bool KaartGevuld(const TKaart& kaart, const TCode& code);

// The second extra column of the definition is stored in the card's place field (35 characters) rather
// than in its short field of 9: a text column longer than 9. The card view binds it there.
bool Extra2InPlaatsveld(const TCode& code);

// The code is one of the long-description rubrics of the return (or of the annual accounts): the first
// text of their cards holds up to LangeOmschrijvingMax characters.
bool IsLangeOmschrijvingCode(std::string_view code, bool jaarstukken);
// How many characters of a card's first text the definition takes: up to LangeOmschrijvingMax for the
// long-description rubrics (as the card box lets them be typed), else its Kolom1Lengte.
std::size_t EersteTekstLengte(const TCode& code, bool jaarstukken);

// ToonCode and two blanks, cut to 9 characters, then the title.
rt::AnsiString CodeOmschrijving(const TCode& code);

// What a table-of-contents entry takes from a definition; the contents record itself belongs to the
// framework, which copies these fields into it (its CodeNaarTocRec).
struct TCodeTocGegevens {
    rt::AnsiString Naam;            // KorteTitel, or Titel when that is empty
    rt::AnsiString Tekst;           // CodeOmschrijving
    int32_t Niveau = 0;             // contents kind
    int32_t PaginaIndex = 0;
    rt::AnsiString Zoekwoorden;
    rt::AnsiString InfoOnderwerp;   // the table-of-contents text
};
TCodeTocGegevens CodeNaarTocGegevens(const TCode& code, int32_t paginaIndex);

// Older 166-byte cards (annual-accounts files of earlier years).
bool BevatLangeOmschrijving(std::span<const uint8_t, OudeKaartGrootte> oudeKaart, bool jaarstukken);
void LaadHuidigeKaart(std::span<const uint8_t, OudeKaartGrootte> oudeKaart, bool jaarstukken);
