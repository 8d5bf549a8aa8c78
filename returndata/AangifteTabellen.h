#pragma once
// The global tables of the one open return. Their element widths, orders and sizes are part of the
// file formats: the return file stores them as images, encoded element by element.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Bytes.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "returndata/KaartRecords.h"
#include "returndata/Slotrecords.h"

using rt::AnsiString;
using rt::Int32;

// ---------------------------------------------------------------------------------------------------
// Value tables

inline constexpr int AantalVarianten = 3;
inline constexpr int AantalEntiteiten = 12;
inline constexpr int AantalWaardeItems = 1000;
inline constexpr int WaardetabelLengte = AantalVarianten * AantalEntiteiten * AantalWaardeItems;

// Element (v, e, i) lies at v x 12000 + e x 1000 + (i - 1).
struct TWaardetabel {
    std::array<Int32, WaardetabelLengte> w{};
    [[gnu::always_inline]] Int32& operator()(int v, int e, int i) {
        return w[rt::checked::index(v, 0, AantalVarianten - 1) * 12000 + rt::checked::index(e, 0, 11) * 1000 +
                 rt::checked::index(i, 1, 1000) - 1];
    }
    Int32 operator()(int v, int e, int i) const { return const_cast<TWaardetabel&>(*this)(v, e, i); }
};
static_assert(sizeof(Int32) * WaardetabelLengte == 144000);

// Allocated by the calculation (its MaakAangifteWaarden); empty until then.
extern std::unique_ptr<TWaardetabel> Waardetabel;
// Last year's figures, filled only from the previous edition's value-table record.
extern std::unique_ptr<TWaardetabel> VorigeWaardetabel;

// [3 persons (2 = the pair)][3 columns (2 = total)][70] for items 101-170.
using TKorteWaardetabel = std::array<std::array<std::array<Int32, 70>, 3>, 3>;
extern TKorteWaardetabel KorteWaardetabel;

// [8 columns][801]: element k of a column is item 1000 + k.
using TTotaaltabel = std::array<std::array<Int32, 801>, 8>;
extern TTotaaltabel Totaaltabel;
inline Int32& TotaalItem(int kolom, int item) {
    return Totaaltabel[rt::checked::index(kolom, 0, 7)][rt::checked::index(item, 1000, 1800) - 1000];
}

// [2 persons][800]: element k is item 6001 + k.
using TPersoonsblok = std::array<std::array<Int32, 800>, 2>;
extern TPersoonsblok Persoonsblok;
inline Int32& PersoonsItem(int persoon, int item) {
    return Persoonsblok[rt::checked::index(persoon, 0, 1)][rt::checked::index(item, 6001, 6800) - 6001];
}

// Codes of one character (short strings of 1): [2][125] items 12001-12125 and [50] items 11001-11050.
extern std::array<std::array<AnsiString, 125>, 2> Persoonscodes;
extern std::array<AnsiString, 50> AlgemeneCodes;
AnsiString& PersoonsCode(int persoon, int item);
AnsiString& AlgemeneCode(int item);

extern Int32 PartnerAanwezig;  // 0 no partner, else 1 or 2
extern Int32 Rekenwaarde;
extern std::array<Int32, 3> Rekenwaarden;

// [2 persons][8 years 2012-2019][21].
using TInhaalruimtetabel = std::array<std::array<std::array<Int32, 21>, 8>, 2>;
extern TInhaalruimtetabel Inhaalruimtetabel;

// Year tables: [2 persons][10 rows, year 2011 + row][6].
using TJaartabel = std::array<std::array<std::array<Int32, 6>, 10>, 2>;
extern TJaartabel NietGerZATabel;
extern TJaartabel VerliesRecABTabel;
extern TJaartabel Verliestabel;
extern TJaartabel InkomensverliesTabel;
extern TJaartabel OudeJaartabel;

// Blocks whose inner layout belongs to the screens and calculation steps that own them: kept as bytes,
// stored and read back unchanged.
extern std::array<uint8_t, 1800> VervallenTabel;
extern std::array<uint8_t, 1380> Studiekostentabel;
extern std::array<uint8_t, 520> Studiekostenblok2;

inline constexpr int PercelenPerPersoon = 50;
inline constexpr int LeningenPerPersoon = 20;
inline constexpr int ABPerPersoon = 20;

extern std::array<std::array<TPerceel, PercelenPerPersoon>, 2> Percelenlijst;  // "Grond"
extern std::array<std::array<TLening, LeningenPerPersoon>, 2> Leningenlijst;   // "LeningDerden"
extern std::array<std::array<TABAandeel, ABPerPersoon>, 2> ABlijst;            // "AbAandelen"
extern TPerceel Perceelbuffer;
extern TLening Leningbuffer;
extern TABAandeel ABbuffer;
extern std::array<Int32, 2> HuidigPerceel;  // 1-based slot shown per person
extern std::array<Int32, 2> HuidigeLening;
extern std::array<Int32, 2> HuidigAB;

// The year labels of the loss grids: 2011-2019 and 2020-2028.
extern std::array<std::array<Int32, 9>, 2> Jaarlabels;

// Real-valued tables, packed into integer items before a write.
extern std::array<std::array<long double, 16>, 2> PercentageReeks;
extern std::array<std::array<long double, 2>, 2> Tariefpercentages;
extern std::array<std::array<long double, 2>, 2> AndereTariefpercentages;
// The three fields of a row of the five-row grid that this data stores (the rest belongs to its screen).
struct TVijfregel {
    Int32 Getal = 0;
    long double Waarde = 0;
    AnsiString Code;  // one character
    bool operator==(const TVijfregel&) const = default;
};
extern std::array<TVijfregel, 5> Vijfregels;

// Small variables of the return.
extern uint8_t PartnerSoort;  // 0 none, 1 housemate, 2 spouse
extern uint8_t Aanslagvlag;
extern uint8_t Persoonsvlag1;
extern uint8_t Persoonsvlag2;
extern uint8_t Uitstelvlag1;
extern uint8_t Uitstelvlag2;
extern Int32 Herrekenteller1;
extern Int32 Herrekenteller2;
extern Int32 Herrekenstand;
extern uint8_t Afdrukvlag;
// The number of filled slots of the return code table.
extern Int32 CodeAantal;

// ---------------------------------------------------------------------------------------------------
// The card table

inline constexpr Int32 KaartenbakCapaciteit = 1600;
inline constexpr int16_t KaartVrij = 0;
inline constexpr int16_t KaartInGebruik = 1;
inline constexpr int16_t KaartNieuw = 2;  // a new card that may still be empty

struct TKaartPositie {
    int16_t Status = KaartVrij;
    TKaart Kaart;
    bool operator==(const TKaartPositie&) const = default;
};

extern Int32 KaartAantal;      // 1600 once allocated, 0 before
extern Int32 KaartVulteller;   // 1-based number of the next free card
// Read it directly if need be; cards are changed only through KaartOp, which notes the highest card
// handed out so that LeegKaartenbak empties only the cards in use.
extern std::vector<TKaartPositie> Kaartenbak;
// Card n (1..KaartAantal).
TKaartPositie& KaartOp(Int32 n);

void MaakKaartenbak();
void VrijKaartenbak();
void LeegKaartenbak();
// Every card from n on gets the status free (its content stays), as a read that filled cards 1..n-1
// leaves them.
void KaartenVrijVanaf(Int32 n);

// ---------------------------------------------------------------------------------------------------
// Operations

void PakBedragenIn();
void PakBedragenUit();
// The real packed as an integer number of hundredths (or ten-thousandths): the small nudge against
// representation error goes away from zero, so a negative value survives a save and reload.
Int32 PakReeel(long double x, long double schaal);

Int32 cTotS(Int32 wie, Int32 item);
Int32 TotaalVanKolommen(std::string_view letters, Int32 item);
void PartnerOmschrijving(AnsiString& tekst);

// Clearing for a new return, and the whole preparation of a new return.
void WisAangifteTabellen();
void WisVorigeWaardetabel();
void NieuweAangifte();
