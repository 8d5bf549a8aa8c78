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
#include "returndata/RecordIndeling.h"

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

// The land parcel sold or withdrawn (102.00), a slot of list A, 192 bytes: the three texts of the parcel,
// its sale date (ddmmyyyy), the four answers of the page (each "j" or "n"), its book value and sale price,
// and the flags that the list's tidying sets.
struct TGrondperceelIndeling : indeling::TVeldsoorten<TGrondperceelIndeling> {
    static constexpr std::size_t Grootte = 192;

    static constexpr T Gemeente{"Gemeente", 0, 40};
    static constexpr T SectieEnNummer{"SectieEnNummer", 41, 40};
    static constexpr T KadastraleMaat{"KadastraleMaat", 82, 40};
    static constexpr T DatumVervreemding{"DatumVervreemding", 123, 8};
    static constexpr V Bewaard132{"Bewaard132", 132, 12};
    // The tidying turns a "j" of the lessee into text 9, of the replacement reserve into text 10, of the
    // farmer into text 27, and of the farmer with the demolition into text 29.
    static constexpr T Pachter{"Pachter", 144, 1};
    static constexpr T Vervanging{"Vervanging", 146, 1};
    static constexpr T AanAgrarier{"AanAgrarier", 148, 1};
    static constexpr T Gesloopt{"Gesloopt", 150, 1};
    static constexpr V Bewaard152{"Bewaard152", 152, 16};
    // The sale price as the tidying counts it: a copy it makes of the one entered at 180.
    static constexpr G GeteldeVerkoopprijs{"GeteldeVerkoopprijs", 168};
    static constexpr G Boekwaarde{"Boekwaarde", 172};
    static constexpr V Bewaard176{"Bewaard176", 176, 4};
    static constexpr G Verkoopprijs{"Verkoopprijs", 180};
    static constexpr V Bewaard184{"Bewaard184", 184, 4};
    static constexpr T Staking{"Staking", 188, 1};  // the cessation code the migration export carries
    static constexpr B Gevuldvlag{"Gevuldvlag", 190};
    static constexpr B Compleetvlag{"Compleetvlag", 191};

    static constexpr auto Velden = indeling::Lijst(Gemeente, SectieEnNummer, KadastraleMaat, DatumVervreemding,
                                                   Bewaard132, Pachter, Vervanging, AanAgrarier, Gesloopt, Bewaard152,
                                                   GeteldeVerkoopprijs, Boekwaarde, Bewaard176, Verkoopprijs,
                                                   Bewaard184, Staking, Gevuldvlag, Compleetvlag);
};
static_assert(indeling::Betegelt(TGrondperceelIndeling::Velden, TGrondperceelIndeling::Grootte));

// The building withdrawn (030.00, list B) or contributed (032.00, list C), 265 bytes: the address, the
// valuer, the answers of 030.00, the three amounts and the flags that the list's tidying sets.
struct TPandIndeling : indeling::TVeldsoorten<TPandIndeling> {
    static constexpr std::size_t Grootte = 265;

    static constexpr T Straat{"Straat", 0, 40};
    static constexpr T Taxateur{"Taxateur", 41, 40};  // the valuer's name
    static constexpr T Plaats{"Plaats", 82, 40};
    static constexpr T Huisnummer{"Huisnummer", 123, 4};
    static constexpr T Toevoeging{"Toevoeging", 128, 4};
    static constexpr T Postcode{"Postcode", 133, 9};
    static constexpr V Bewaard143{"Bewaard143", 143, 21};
    static constexpr T Land{"Land", 164, 3};
    static constexpr V Bewaard168{"Bewaard168", 168, 35};
    // "j": withdrawn because of cessation (counted apart), transferred to a third party.
    static constexpr T OverdrachtStaking{"OverdrachtStaking", 203, 1};
    static constexpr T OverdrachtAanDerde{"OverdrachtAanDerde", 205, 1};
    static constexpr V Bewaard207{"Bewaard207", 207, 34};
    static constexpr T MetTaxateur{"MetTaxateur", 241, 1};  // "j" when a valuer is named, set by the tidying
    static constexpr G WaardeEconomischVerkeer{"WaardeEconomischVerkeer", 243};
    static constexpr G Boekwaarde{"Boekwaarde", 247};
    static constexpr G Boekresultaat{"Boekresultaat", 251};
    static constexpr V Bewaard255{"Bewaard255", 255, 8};
    static constexpr B Gevuldvlag{"Gevuldvlag", 263};
    static constexpr B Compleetvlag{"Compleetvlag", 264};

    static constexpr auto Velden = indeling::Lijst(
        Straat, Taxateur, Plaats, Huisnummer, Toevoeging, Postcode, Bewaard143, Land, Bewaard168, OverdrachtStaking,
        OverdrachtAanDerde, Bewaard207, MetTaxateur, WaardeEconomischVerkeer, Boekwaarde, Boekresultaat, Bewaard255,
        Gevuldvlag, Compleetvlag);
};
static_assert(indeling::Betegelt(TPandIndeling::Velden, TPandIndeling::Grootte));

// A slot of an annual-accounts slot list: written to the file when it is filled, counted when it is
// complete.
template <class L>
struct TJaarstukSlot : indeling::TByteRecord<L> {
    bool Gevuld() const { return this->Byte(L::Gevuldvlag) != 0; }
    void ZetGevuld(bool g) { this->ZetByte(L::Gevuldvlag, g ? 1 : 0); }
    bool Compleet() const { return this->Byte(L::Compleetvlag) != 0; }
    void ZetCompleet(bool c) { this->ZetByte(L::Compleetvlag, c ? 1 : 0); }
};
using TJaarstukSlotA = TJaarstukSlot<TGrondperceelIndeling>;
using TJaarstukSlotBC = TJaarstukSlot<TPandIndeling>;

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

// One row of the interim totals of an enterprise: its caption, the post whose amounts 1, 3, 4 and 6 (this
// year and last year, commercial and fiscal) it shows, and its section (0: no page).
struct TTussenRij {
    const char* Tekst;
    Int32 Post;
    Int32 Sectie;
};
const std::vector<TTussenRij>& TussenRijen();
// The amount columns of the rows: commercial and fiscal at the year end, then at the year start.
inline constexpr std::array<int, 4> TussenKolommen{1, 3, 4, 6};
AnsiString& JaarstukTekst(int index);
Int32 JaarstukblokBGetal(int element);
Int32 JaarstukblokAGetalOp(std::size_t offset);
// The balance columns of an item.
inline int NrCommBegin(int item) { return item + 3; }
inline int NrCommEind(int item) { return item; }
inline int NrFiscBegin(int item) { return item + 5; }
inline int NrFiscEind(int item) { return item + 2; }
inline int NrFiscCorrEind(int item) { return item + 1; }
inline int NrFiscCorrBegin(int item) { return item + 4; }

// The screens' names of the same tables.
inline auto& WbItems = Jaarstukitems;
inline auto& WbPosten = Specificatieposten;
inline auto& WbKaartenbak = Jaarstukkaarten;
inline Int32& AantalJaarstukCodes = JaarstukkenCodeAantal;

// The enterprise's answers among the annual-accounts texts (JaarstukTekst(k) is item 16001 + k). The
// places follow the texts' names in the migration export, which agree with the screens' use of them.
namespace wbtekst {
inline constexpr int Rechtsvorm = 0;         // "1" sole proprietorship, "2" film or shipping partnership, "3" partnership
inline constexpr int Boekjaarbegin = 1;      // ddmmyyyy
inline constexpr int Boekjaareinde = 2;      // ddmmyyyy
inline constexpr int Naam = 3;
inline constexpr int OudeNaam = 5;           // the name before it changed
inline constexpr int Aangifteperiode = 6;    // "j" year, "k" quarters, else months
inline constexpr int Kor = 8;                // "n": no small-business reduction
inline constexpr int GrondPachter = 9;       // "j": land sold of which the seller was the lessee (102.00)
inline constexpr int GrondVervanging = 10;   // "j": a replacement reserve written off on the land sold
inline constexpr int Jaarstuksoort = 13;     // "1".."5" under legal form "3"
inline constexpr int Agrarisch = 21;         // "j": an enterprise with agrarian activities (100.00)
inline constexpr int Sectorcode1 = 22;
inline constexpr int Sectorcode2 = 23;
inline constexpr int Sectortekst1 = 24;
inline constexpr int Sectortekst2 = 25;
inline constexpr int GeenBtwSchuldSpecificatie = 26;  // the answer of 1406.50
inline constexpr int GrondAanAgrarier = 27;  // "j": land sold to a farmer
inline constexpr int GrondGesloopt = 29;     // "j": buildings demolished with the land sold to a farmer
inline constexpr int DatumStaken = 33;
inline constexpr int Overdracht = 34;
inline constexpr int OnroerendBijStaken = 35;        // real estate withdrawn on cessation
inline constexpr int NaarBv = 36;                    // 36-39: the four further questions of 050.00
inline constexpr int Geruisloos = 37;
inline constexpr int Doorschuiven = 38;
inline constexpr int GeruisloosInBv = 39;
inline constexpr int OverigBijStaken = 40;           // other assets withdrawn on cessation
inline constexpr int Activiteit = 30;        // the description of the activities
// The descriptions of the eight VAT lines of 2800.00 (rows 512-519), 30 characters each.
inline constexpr std::array<int, 8> BtwOmschrijving{12, 28, 14, 15, 16, 17, 18, 19};
inline constexpr int BoerBelgieDuitsland = 31;  // "j": part of the farmland lies in Belgium or Germany
inline constexpr int Rsin = 41;
}  // namespace wbtekst

// Block A as the per-line records of the screens (WbRegelgegevens): records 0-100 of three int32
// (nominal or cost value, residual value, ground value) and a one-character text, 14 bytes each;
// record r starts at byte 14 r.
inline auto& WbRegelgegevens = JaarstukblokA;
inline constexpr int AantalWbRegels = 101;
inline constexpr std::size_t WbRegelGrootte = 14;
static_assert(AantalWbRegels * WbRegelGrootte == 1414);
// Field 1 Nom, 2 RestWaarde, 3 Bodemwaarde.
Int32 WbRegelBedrag(int regel, int veld);
void ZetWbRegelBedrag(int regel, int veld, Int32 bedrag);
AnsiString WbRegelSysteem(int regel);
void ZetWbRegelSysteem(int regel, std::string_view systeem);
// The owner's share of a partnership as entered on 010.10 (KgAandeelOnA, KgAandeelOE): per-line record 90
// of the screens' block A, field 1 the filer's and field 2 the partner's percentage in hundredths; 0 is
// "none entered".
inline constexpr int AandeelRegel = 90;
// The percentage of record 90 for the person (0 filer, 1 partner), and the percentage stored there,
// rounded to hundredths.
long double IngevoerdAandeel(int Persoon);
void ZetIngevoerdAandeel(int Persoon, long double Percentage);
// The share lines typed on 010.10 beside it, one per-line record per line, field 1 the filer's and field 2
// the partner's amount: 91 capital per contract at the end, 92 at the start, 93 other share of the
// capital at the end, 94 at the start, 95-98 the four profit-share lines.
inline constexpr int EersteAandeelRegel = 91;
inline constexpr int AantalAandeelRegels = 8;
// Filer and partner change places: the percentage and the share lines of each go with the person.
void WisselAandeelregelPersonen();
// The seven lines of the cessation profit, per-line records 71-77 (field 1), as the cessation page and its
// printed specification name them, in record order.
inline constexpr int EersteStakingsregel = 71;
inline constexpr std::array<const char*, 7> StakingsregelTeksten{
    "Resultaat op onroerende zaken",    "Winst om immateri\xEBle activa", "Winst op overige activa",
    "Vrijval oudedagsreserve",          "Vrijval overige fiscale reserves", "Overig resultaat",
    "Desinvesteringsbijtelling i.v.m. staken"};

// Block B as the VAT reconciliation (BtwControleTabel): rows 501-560 of four int32, row by row.
inline auto& BtwControleTabel = JaarstukblokB;
inline constexpr int EersteBtwRegel = 501;
inline constexpr int LaatsteBtwRegel = 560;
static_assert((LaatsteBtwRegel - EersteBtwRegel + 1) * 4 * 4 == 960);
Int32 BtwControle(int regel, int kolom);
void ZetBtwControle(int regel, int kolom, Int32 bedrag);
// Whether the current enterprise has a VAT computation to print: output tax, input tax or amounts declared.
bool HeeftBtwBerekening();
// Block C: the VAT rates, entries 1-30 of 10-byte extended reals (VAT line 512 + i uses entry i + 1).
inline constexpr int AantalBtwTarieven = 30;
static_assert(AantalBtwTarieven * 10 == 300);
long double BtwTarief(int nummer);
void ZetBtwTarief(int nummer, long double tarief);

// What the annual-accounts calculation of the screens leaves for the screens and the printouts.
extern AnsiString JaarstukOmschrijving;            // the kind of annual accounts, with its trailing blank
extern bool KapitaalvergelijkingViaAangifte;       // the capital comparison is made in the return (0805.00)
extern bool AandeelOpgave;                         // the entrepreneur's share has to be entered (010.10)
extern bool AgrarischeGegevens;                    // some agrarian rubric holds data
// Rows 1-6 (element 0 = row 1) of two percentages, this year and last year, with one decimal.
extern std::array<std::array<long double, 2>, 6> Verhoudingstabel;
// End minus start of the fiscal reserves of posts 21026-21030 (element 0 = post 21026).
extern std::array<Int32, 5> WbReserveMutaties;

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
// Whether the current enterprise's balance sheet or profit and loss account holds any amount (any post).
bool HeeftJaarstukBedragen();
bool WbPostKolom3en6Leeg(int post);
bool WbPostKolom1en4Leeg(int post);
bool WbPostKolom3Leeg(int post);
bool WbVierItemsLeeg(int item);
void RuimJaarstuklijstAOp();
void RuimJaarstuklijstBOp();
void RuimJaarstuklijstCOp();
// The screens' names of the three: the land parcels (item 17627), the real estate withdrawn (items
// 17647, 17646, 17641) and the real estate contributed (item 17640).
inline void BerekenPercelen() { RuimJaarstuklijstAOp(); }
inline void BerekenOnttrokkenPanden() { RuimJaarstuklijstBOp(); }
inline void BerekenIngebrachtePanden() { RuimJaarstuklijstCOp(); }

// The visibility table of the agrarian rubrics: 21 entries of a rubric code and whether the rubric
// holds data. The codes are those of the agrarian rubrics of the annual-accounts code table, in its
// order (entry 0 is 100.00, the choice for an agrarian enterprise); its builder fills them.
struct TAgrarischeCode {
    AnsiString Code;  // at most 7
    bool Gebruikt = false;
};
inline constexpr int AantalAgrarischeCodes = 21;
extern std::array<TAgrarischeCode, AantalAgrarischeCodes> AgrarischeJaarstukCodes;
// Sets the flags from the items (entries 0-2 by their item, the others by their line's four first
// items) and returns whether any entry has data; foutvlag is set when entry 0 has none while another
// one has: agrarian rubrics filled without the choice for an agrarian enterprise.
bool ZetTabbladVlaggen(bool& foutvlag);
// The screens' name: whether any agrarian rubric holds data.
inline bool BepaalAgrarischGebruik() {
    bool foutvlag = false;
    return ZetTabbladVlaggen(foutvlag);
}
// The balance overview with its warnings, shown in the results window.
void ToonNegatieveTotalen();
// Its lines, for the window and for tests.
std::vector<AnsiString> NegatieveTotalenRegels();
