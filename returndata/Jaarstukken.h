#pragma once
// The annual accounts of the current enterprise: the items 17000-18000, the posts
// 21001-21200, the texts, the blocks and slot lists of the screens and the card table of repeating
// rubrics; the routines that clear them, manage their cards and add the cards up.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "returndata/AangifteTabellen.h"

using rt::AnsiString;
using rt::Int32;

inline constexpr int EersteJaarstukItem = 17000;
inline constexpr int LaatsteJaarstukItem = 18000;
inline constexpr int EerstePost = 21001;
inline constexpr int LaatstePost = 21200;
inline constexpr int AantalJaarstukteksten = 60;
inline constexpr int AantalOudeJaarstukteksten = 40;
inline constexpr int JaarstuktekstLengte = 40;
inline constexpr int SlotsPerJaarstuklijst = 50;
inline constexpr Int32 JaarstukKaartCapaciteit = 1600;

// A slot of an annual-accounts slot list, as its bytes (the layout beyond the filled flag belongs to the
// screens).
template <std::size_t N, std::size_t GevuldOffset>
struct TJaarstukSlot {
    static constexpr std::size_t Grootte = N;
    static constexpr std::size_t GevuldPlaats = GevuldOffset;
    std::array<uint8_t, N> Bytes{};
    bool Gevuld() const { return Bytes[GevuldOffset] != 0; }
    void ZetGevuld(bool g) { Bytes[GevuldOffset] = g ? 1 : 0; }
    bool operator==(const TJaarstukSlot&) const = default;
};
using TJaarstukSlotA = TJaarstukSlot<192, 190>;
using TJaarstukSlotBC = TJaarstukSlot<265, 263>;

extern std::array<Int32, 1001> Jaarstukitems;                         // item 17000 + k
extern std::array<std::array<Int32, 6>, 200> Specificatieposten;      // post 21001 + k, columns 1-6
extern std::array<uint8_t, 2400> OudeSpecificatieposten;
extern std::array<AnsiString, AantalJaarstukteksten> Jaarstukteksten;
extern std::array<AnsiString, AantalOudeJaarstukteksten> OudeJaarstukteksten;
extern std::array<uint8_t, 1414> JaarstukblokA;
extern std::array<uint8_t, 960> JaarstukblokB;                        // 240 int32
extern std::array<uint8_t, 300> JaarstukblokC;
extern std::array<TJaarstukSlotA, SlotsPerJaarstuklijst> JaarstuklijstA;
extern std::array<TJaarstukSlotBC, SlotsPerJaarstuklijst> JaarstuklijstB;
extern std::array<TJaarstukSlotBC, SlotsPerJaarstuklijst> JaarstuklijstC;
extern TJaarstukSlotA JaarstuklijstABuffer;
extern TJaarstukSlotBC JaarstuklijstBBuffer;
extern TJaarstukSlotBC JaarstuklijstCBuffer;
extern Int32 HuidigSlotA, HuidigSlotB, HuidigSlotC;                   // 1..50
// The two bytes the screens keep just before the first slot of list B.
extern std::array<uint8_t, 2> JaarstuklijstBVoorloop;

extern Int32 JaarstukKaartAantal;     // 1600 once allocated, 0 before
extern Int32 JaarstukKaartVulteller;  // 1-based number of the next free card
// Read it directly if need be; cards are changed only through JaarstukKaartOp, which notes the highest
// card handed out so that LeegWbKaartenbak empties only the cards in use.
extern std::vector<TKaartPositie> Jaarstukkaarten;
TKaartPositie& JaarstukKaartOp(Int32 n);

// The investment block of the annual-accounts file, kept apart from the return's own block so that each
// file keeps its bytes.
extern std::array<uint8_t, 180> JaarstukInvesteringsblok;
extern std::array<Int32, 3> Jaarstuktellers;
extern uint8_t JaarstukVlag1;
extern uint8_t JaarstukVlag2;
extern Int32 JaarstukkenCodeAantal;

// Items, posts and texts by number; another number is a programming error.
Int32& JaarstukItem(int item);
Int32& Post(int post, int kolom);
AnsiString& JaarstukTekst(int index);
Int32 JaarstukblokBGetal(int element);
Int32 JaarstukblokAGetalOp(std::size_t offset);
// The balance columns of an item.
inline int NrCommBegin(int item) { return item + 3; }
inline int NrCommEind(int item) { return item; }
inline int NrFiscBegin(int item) { return item + 5; }
inline int NrFiscEind(int item) { return item + 2; }

void WisJaarstukken();
void MaakJaarstukKaarten();
void LeegWbKaartenbak();
void VrijJaarstukKaarten();
// Raises "De kaartenbak zit vol" (and stores nothing) when every card is taken.
void VoegJaarstukKaartToe(std::string_view code, Int32 bedrag1, Int32 bedrag2, std::string_view omschrijving,
                          bool soortvlag);
bool ZoekJaarstukKaart(Int32& index, std::string_view code);
AnsiString NormaliseerJaarstukDatum(std::string_view datum);
void TelWbKaartenOp();
bool WbPostLeeg(int post);
bool WbPostKolom3en6Leeg(int post);
bool WbPostKolom1en4Leeg(int post);
bool WbPostKolom3Leeg(int post);
bool WbVierItemsLeeg(int item);
void RuimJaarstuklijstAOp();
void RuimJaarstuklijstBOp();
void RuimJaarstuklijstCOp();
// The balance overview with its warnings, shown in the results window.
void ToonNegatieveTotalen();
// Its lines, for the window and for tests.
std::vector<AnsiString> NegatieveTotalenRegels();
