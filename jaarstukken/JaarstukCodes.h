#pragma once
// The annual-accounts rubric table: one TCode per rubric of the annual accounts, built once and read by
// the Jaarstukken screen, the card box, the totalling of the cards and the printouts; the look-ups by
// code and the local calculations of an annual-accounts card.
//
// The rubric roles live in these TCode fields: entry kind DoosSoort, code Code, display code ToonCode,
// form-question reference KoppelCode, section heading Groep, help anchor HelpOnderwerp, search words
// Zoekwoorden, the text columns OmschrijvingKop/-Lengte and TekstBKop/-Lengte, the extra column
// VeldAKop/VeldASoort, the one-character column CodeKop/CodeTekens, the numeric columns Kolomwijdtes,
// Koppen and Items with the flag rows AlleenPositief, AlleenLezen and Valuta, calculation code
// Rekensoort, required-field message Melding, explanation Toelichting, page type Paginasoort,
// table-of-contents level Niveau. TCode has no field of its own for the group number and the agrarian
// mark: they are kept in JaarstukNummer and Kenmerk2, which the return's code table leaves 0.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/rt/Checked.h"
#include "returndata/Jaarstukken.h"
#include "returndata/KaartRecords.h"

inline constexpr int JaarstukCodeSlots = 175;

// Slots 1..175 (element 0 unused); slots 1..AantalJaarstukCodes are filled in build order, and a slot
// number is also the Jaarstukken screen's page number of its rubric.
extern std::array<std::unique_ptr<TCode>, JaarstukCodeSlots + 1> JaarstukCodetabel;

// The group number (10, 15, 100; 0 for a section heading; the section's number for its lines).
inline int JaarstukGroep(const TCode& code) { return code.JaarstukNummer; }
// 10 for an agrarian rubric, else 0.
inline int AgrarischMerk(const TCode& code) { return code.Kenmerk2; }

// The calculation codes of the annual-accounts cards. They overlap the return's calculation kinds, so an
// annual-accounts card is calculated only by BerekenJaarstukKaart.
namespace jaarstukreken {
inline constexpr uint8_t TekstGevuld = 25;
inline constexpr uint8_t Herinvestering = '7';
inline constexpr uint8_t Kopie = '8';
inline constexpr uint8_t Regel = '<';
inline constexpr uint8_t FiscaalNul = '=';
inline constexpr uint8_t Reserve = '?';
inline constexpr uint8_t Voorziening = '@';
inline constexpr uint8_t FiscaalGelijk = 'B';
inline constexpr uint8_t Activum = 'C';
inline constexpr uint8_t Omgekeerd = 'E';
inline constexpr uint8_t Onttrekking = 'F';
}  // namespace jaarstukreken

// Builds the table on the first call only (later calls do nothing until RuimJaarstukCodesOp): display
// codes default to the code, and the codes of the agrarian rubrics go into AgrarischeJaarstukCodes.
void InitJaarstukCodes();
// Releases every record; the next InitJaarstukCodes builds again.
void RuimJaarstukCodesOp();
// The 156 entries in their order.
void VulJaarstukCodes();

// Builders, each appending to the table and returning the new entry.
TCode& NieuweJaarstukCode();
TCode& MaakRegelCode(int basis, std::string_view code, std::string_view vraag, std::string_view kop,
                     std::string_view titel);
TCode& MaakActivumCode(int basis, std::string_view code, std::string_view vraag, bool bodemwaarde,
                       std::string_view kop, std::string_view titel);
TCode& MaakReserveCode(int basis, std::string_view code, std::string_view titel, std::string_view kop);

// The entry of a slot (1..AantalJaarstukCodes); any other number is a range error.
const TCode& JaarstukCodeOp(rt::Int32 nummer);
// The number of the first entry whose code is exactly this code (taken to at most 9 characters); 0 when
// none.
rt::Int32 ZoekJaarstukCode(std::string_view code);
// A copy of the entry of the code; a record cleared by InitCode, and false, for an unknown code.
bool HaalJaarstukCode(std::string_view code, TCode& uit);

// The local calculation of HuidigeKaart by calculation code (amounts in Bedrag[1..18], the description
// in Omschrijving, the year in VeldA, the one-character column in Codeteken). Any other code leaves the
// card unchanged. A result outside 32 bits raises the overflow error.
void BerekenJaarstukKaart(uint8_t rekensoort);
