/*
 * Holds the annual accounts of one enterprise in global tables and turns its cards into totals,
 * counts and overview lines. VoegJaarstukKaartToe fills the card table, TelWbKaartenOp adds the
 * card columns into Jaarstukitems, and the Ruim functions tidy the slot lists and write their
 * counts into that same table. ZetTabbladVlaggen then reads those items, so counting and tidying
 * come before it. The calculation itself and the code table are reached through JaarstukHooks.
 * Callers address items, posts, lines and cards by their own numbers, and range-checked accessors
 * translate these into array positions.
 */
#include "returndata/Jaarstukken.h"

#include <algorithm>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Rounding.h"
#include "returndata/FiscDatLanden.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsrecords.h"

namespace ck = rt::checked;

// Reached by item number through JaarstukItem. TelWbKaartenOp clears the whole table, including
// the counts that the Ruim functions put there.
std::array<Int32, 1001> Jaarstukitems{};
std::array<std::array<Int32, 6>, 200> Specificatieposten{};
std::array<uint8_t, 2400> OudeSpecificatieposten{};
std::array<AnsiString, AantalJaarstukteksten> Jaarstukteksten;
std::array<AnsiString, AantalOudeJaarstukteksten> OudeJaarstukteksten;
// The same bytes are read in two ways: as lines of three amounts and a system code through
// WbRegel, and at a plain byte offset through JaarstukblokAGetalOp.
std::array<uint8_t, 1414> JaarstukblokA{};
// Room for 240 four-byte integers. JaarstukblokBGetal numbers them straight through, while
// BtwControle sees them as lines of four columns, so a write through one view shows in the other.
std::array<uint8_t, 960> JaarstukblokB{};
// Ten-byte extended numbers one after another, read and written by BtwTarief and ZetBtwTarief.
std::array<uint8_t, 300> JaarstukblokC{};
std::array<TJaarstukSlotA, SlotsPerJaarstuklijst> JaarstuklijstA;
std::array<TJaarstukSlotBC, SlotsPerJaarstuklijst> JaarstuklijstB;
std::array<TJaarstukSlotBC, SlotsPerJaarstuklijst> JaarstuklijstC;
TJaarstukSlotA JaarstuklijstABuffer;
TJaarstukSlotBC JaarstuklijstBBuffer;
TJaarstukSlotBC JaarstuklijstCBuffer;
// Slot numbers count from 1. Each Ruim function first clamps its own number into the range of the
// list.
Int32 HuidigSlotA = 1, HuidigSlotB = 1, HuidigSlotC = 1;
std::array<uint8_t, 2> JaarstuklijstBVoorloop{};
// two bytes of the file, not of a person
PERSOONSRECORD(Paar, JaarstuklijstBVoorloop);
// The number of positions the table has, filled or not. It is 0 until MaakJaarstukKaarten has run,
// and then no card number passes the check in JaarstukKaartOp.
Int32 JaarstukKaartAantal = 0;
// The number of the next free card, so the filled cards are 1 up to but not including this one; 1
// means that the box is empty.
Int32 JaarstukKaartVulteller = 1;
std::vector<TKaartPositie> Jaarstukkaarten;
std::array<uint8_t, 180> JaarstukInvesteringsblok{};
// Entry 0 is reset by TelWbKaartenOp. Entries 1 and 2 hold the filled and the complete slots of
// whichever list was tidied last, because lists A, B and C share them.
std::array<Int32, 3> Jaarstuktellers{};
uint8_t JaarstukVlag1 = 0;
uint8_t JaarstukVlag2 = 0;
// Flags of the annual accounts' file, not of a person.
PERSOONSRECORD(Paar, JaarstukVlag1);
PERSOONSRECORD(Paar, JaarstukVlag2);
Int32 JaarstukkenCodeAantal = 0;
AnsiString JaarstukOmschrijving;
bool KapitaalvergelijkingViaAangifte = true;
bool AandeelOpgave = false;
bool AgrarischeGegevens = false;
std::array<std::array<long double, 2>, 6> Verhoudingstabel{};
// this year and last year, not the persons
PERSOONSRECORD(Paar, Verhoudingstabel);
std::array<Int32, 5> WbReserveMutaties{};
std::array<TAgrarischeCode, AantalAgrarischeCodes> AgrarischeJaarstukCodes;

// Returns a reference, so callers also write through it. The item number itself is checked before
// the first number is subtracted.
Int32& JaarstukItem(int item) {
    return Jaarstukitems[static_cast<std::size_t>(ck::index(item, EersteJaarstukItem, LaatsteJaarstukItem) - EersteJaarstukItem)];
}

Int32& Post(int post, int kolom) {
    return Specificatieposten[static_cast<std::size_t>(ck::index(post, EerstePost, LaatstePost) - EerstePost)]
                             [static_cast<std::size_t>(ck::index(kolom, 1, 6) - 1)];
}

AnsiString& JaarstukTekst(int index) {
    return Jaarstukteksten[static_cast<std::size_t>(ck::index(index, 0, AantalJaarstukteksten - 1))];
}

// The element counts from 0: element 239 starts at byte 956 and takes the last four of the 960
// bytes.
Int32 JaarstukblokBGetal(int element) {
    return rt::bytes::getI32(&JaarstukblokB[static_cast<std::size_t>(ck::index(element, 0, 239)) * 4]);
}

// The offset is in bytes and need not be a multiple of four. 1410 is the last start that leaves
// four bytes within the 1414.
Int32 JaarstukblokAGetalOp(std::size_t offset) {
    return rt::bytes::getI32(&JaarstukblokA[static_cast<std::size_t>(ck::index(static_cast<Int32>(offset), 0, 1410))]);
}

namespace {

// A per-line record of block A: the three amounts (nominal or cost value, residual value, ground value) and
// the one-character system code.
struct TWbRegelIndeling : indeling::TVeldsoorten<TWbRegelIndeling> {
    static constexpr std::size_t Grootte = WbRegelGrootte;
    static constexpr G Bedragen{"Bedragen", 0, 3};
    static constexpr T Systeem{"Systeem", 12, 1};
    static constexpr auto Velden = indeling::Lijst(Bedragen, Systeem);
};
static_assert(indeling::Betegelt(TWbRegelIndeling::Velden, TWbRegelIndeling::Grootte));

// Gives a pointer into the block itself, so what is written through it lands in JaarstukblokA at
// once. Lines count from 0.
uint8_t* WbRegel(int regel) {
    return JaarstukblokA.data() + static_cast<std::size_t>(ck::index(regel, 0, AantalWbRegels - 1)) * WbRegelGrootte;
}

}  // namespace

// Callers number the amounts 1 to 3 and the layout counts from 0, hence the subtraction after the
// check.
Int32 WbRegelBedrag(int regel, int veld) {
    return indeling::LeesGetal(WbRegel(regel), TWbRegelIndeling::Bedragen, ck::index(veld, 1, 3) - 1);
}

void ZetWbRegelBedrag(int regel, int veld, Int32 bedrag) {
    indeling::SchrijfGetal(WbRegel(regel), TWbRegelIndeling::Bedragen, ck::index(veld, 1, 3) - 1, bedrag);
}

// The share is kept as a whole number of hundredths of a percent: 3333 in the line reads as 33.33.
// Person 0 has the first amount, and any other value of Persoon takes the second.
long double IngevoerdAandeel(int Persoon) {
    return static_cast<long double>(WbRegelBedrag(AandeelRegel, Persoon == 0 ? 1 : 2)) / 100;
}

// Inverse of IngevoerdAandeel: 33.33 times 100 is stored as 3333. The 0.5 handed to truncNudge
// keeps a product that falls just below the whole number from losing a hundredth.
void ZetIngevoerdAandeel(int Persoon, long double Percentage) {
    ZetWbRegelBedrag(AandeelRegel, Persoon == 0 ? 1 : 2, rt::truncNudge(Percentage * 100, 0.5L));
}

// Exchanges the first two amounts in the lines from AandeelRegel to the end of the share lines.
// The third amount and the system code stay where they are, and a second call restores the old
// order.
void WisselAandeelregelPersonen() {
    for (int regel = AandeelRegel; regel < EersteAandeelRegel + AantalAandeelRegels; ++regel) {
        const Int32 aangever = WbRegelBedrag(regel, 1);
        ZetWbRegelBedrag(regel, 1, WbRegelBedrag(regel, 2));
        ZetWbRegelBedrag(regel, 2, aangever);
    }
}

AnsiString WbRegelSysteem(int regel) { return indeling::LeesTekst(WbRegel(regel), TWbRegelIndeling::Systeem); }

void ZetWbRegelSysteem(int regel, std::string_view systeem) {
    indeling::SchrijfTekst(WbRegel(regel), TWbRegelIndeling::Systeem, 0, systeem);
}

namespace {
// Byte position of a cell, with four columns of four bytes to a line. For the second line and
// column 3 this is (1 * 4 + 2) * 4 = 24.
std::size_t BtwPlaats(int regel, int kolom) {
    return (static_cast<std::size_t>(ck::index(regel, EersteBtwRegel, LaatsteBtwRegel) - EersteBtwRegel) * 4 +
            static_cast<std::size_t>(ck::index(kolom, 1, 4) - 1)) * 4;
}
}  // namespace

Int32 BtwControle(int regel, int kolom) { return rt::bytes::getI32(&JaarstukblokB[BtwPlaats(regel, kolom)]); }
void ZetBtwControle(int regel, int kolom, Int32 bedrag) { rt::bytes::putI32(&JaarstukblokB[BtwPlaats(regel, kolom)], bedrag); }

// One nonzero cell among these four is enough, and a negative amount counts as well.
bool HeeftBtwBerekening() {
    return BtwControle(520, 3) != 0 || BtwControle(522, 1) != 0 || BtwControle(544, 1) != 0 || BtwControle(544, 2) != 0;
}

// Numbers count from 1 and each takes ten bytes, so number 3 starts at byte 20.
long double BtwTarief(int nummer) {
    return rt::bytes::getExtended(&JaarstukblokC[static_cast<std::size_t>(ck::index(nummer, 1, AantalBtwTarieven) - 1) * 10]);
}
void ZetBtwTarief(int nummer, long double tarief) {
    rt::bytes::putExtended(&JaarstukblokC[static_cast<std::size_t>(ck::index(nummer, 1, AantalBtwTarieven) - 1) * 10], tarief);
}

namespace {
// The highest card handed out since the table was last emptied: no card above it holds anything.
Int32 HoogsteJaarstukKaart = 0;
}  // namespace

TKaartPositie& JaarstukKaartOp(Int32 n) {
    const Int32 i = ck::index(n, 1, JaarstukKaartAantal);
    // Raised on reading too, because the reference returned can be written through.
    // LeegWbKaartenbak relies on this mark, so a card changed directly in Jaarstukkaarten above it
    // would survive the emptying.
    if (i > HoogsteJaarstukKaart) HoogsteJaarstukKaart = i;
    return Jaarstukkaarten[static_cast<std::size_t>(i - 1)];
}

// Resets the texts, items, posts, blocks and slot lists to those of new annual accounts. The cards
// are not touched; LeegWbKaartenbak empties those.
void WisJaarstukken() {
    Jaarstukteksten = {};
    OudeJaarstukteksten = {};
    Jaarstukitems = {};
    // The first entry holds the largest Int32 instead of zero. TelWbKaartenOp sets the same value
    // after its own clearing, so the two places must stay equal.
    Jaarstukitems[0] = 2147483647;
    Specificatieposten = {};
    OudeSpecificatieposten = {};
    JaarstukblokA = {};
    JaarstukblokB = {};
    JaarstukblokC = {};
    JaarstuklijstA = {};
    JaarstuklijstABuffer = {};
    JaarstukVlag1 = 0;
    JaarstukVlag2 = 0;
    Jaarstuktellers = {};
    HuidigSlotA = HuidigSlotB = HuidigSlotC = 1;
    JaarstuklijstB = {};
    JaarstuklijstC = {};
    JaarstuklijstBBuffer = {};
    JaarstuklijstCBuffer = {};
    JaarstuklijstBVoorloop = {};
    JaarstukInvesteringsblok = {};
    JaarstukTekst(0) = "1";
    JaarstukTekst(13).clear();
    // Dates are eight digits, day, month and year, the form NormaliseerJaarstukDatum expects.
    JaarstukTekst(1) = "01012020";
    JaarstukTekst(2) = "31122020";
    // Comes last, so that the calculation starts from the cleared tables and the default texts and
    // its results are not wiped again.
    JaarstukHooks().BerekenJaarstukken();
}

// Gives the table its full capacity of empty cards at once. References obtained earlier from
// JaarstukKaartOp are no longer valid after this.
void MaakJaarstukKaarten() {
    Jaarstukkaarten.assign(static_cast<std::size_t>(JaarstukKaartCapaciteit), TKaartPositie{});
    JaarstukKaartAantal = JaarstukKaartCapaciteit;
    JaarstukKaartVulteller = 1;
    HoogsteJaarstukKaart = 0;
}

void LeegWbKaartenbak() {
    // Emptied at every switch of enterprise: only the cards used since the last time, not all 1600.
    const Int32 hoogste = std::min<Int32>(HoogsteJaarstukKaart, static_cast<Int32>(Jaarstukkaarten.size()));
    // Assigning a fresh TKaartPositie resets the status along with the card, while the table keeps
    // its size, so JaarstukKaartAantal stays right.
    for (Int32 i = 0; i < hoogste; ++i) Jaarstukkaarten[static_cast<std::size_t>(i)] = TKaartPositie{};
    HoogsteJaarstukKaart = 0;
    JaarstukKaartVulteller = 1;
}

// Releases the cards as well as emptying them. MaakJaarstukKaarten must run before a card can be
// added again; until then VoegJaarstukKaartToe throws for a card it would store.
void VrijJaarstukKaarten() {
    Jaarstukkaarten.clear();
    JaarstukKaartAantal = 0;
    JaarstukKaartVulteller = 1;
    HoogsteJaarstukKaart = 0;
}

void VoegJaarstukKaartToe(std::string_view code, Int32 bedrag1, Int32 bedrag2, std::string_view omschrijving,
                          bool soortvlag) {
    // A card without a code or without any amount is skipped silently, even when it has a
    // description.
    if (code.empty() || (bedrag1 == 0 && bedrag2 == 0)) return;
    TCode rubriek;
    // The result is not tested: an unknown code yields a cleared record, and KaartGevuld below
    // judges the card with that.
    JaarstukHooks().HaalJaarstukCode(AnsiString(code), rubriek);
    TKaart kaart;
    kaart.KaartCode = AnsiString(code.substr(0, 7));
    kaart.Conversiemerk = "*";
    kaart.Persoonsletter = "A";
    // The kind of the rubric is its entry kind: 3 for the asset cards with their balance and depreciation columns.
    if (rubriek.DoosSoort == 3) {
        // Asset cards have two sets of columns. With soortvlag the amounts go to columns 10 and
        // 13, without it to 1 and 4. The description is not stored for this kind.
        kaart.Bedrag[soortvlag ? 10 : 1] = bedrag1;
        kaart.Bedrag[soortvlag ? 13 : 4] = bedrag2;
    } else {
        // For the other kinds the first amount goes to column 4 and the second to column 2, so the
        // order is not that of the parameters.
        kaart.Bedrag[4] = bedrag1;
        kaart.Bedrag[2] = bedrag2;
        kaart.Omschrijving = AnsiString(omschrijving.substr(0, 40));
    }
    // Round-trip through the bytes, so the card holds exactly what a file would.
    std::array<uint8_t, KaartGrootte> bytes{};
    SchrijfKaart(kaart, bytes.data());
    kaart = LeesKaart(bytes.data());
    if (!KaartGevuld(kaart, rubriek)) return;
    // A full table takes nothing: the check comes before the card is stored.
    if (JaarstukKaartAantal == 0 || JaarstukKaartVulteller >= JaarstukKaartAantal) throw rt::Exception("De kaartenbak zit vol");
    // The test above refuses when the filler equals the number of positions, so the last position
    // is never filled here: a table of 1600 takes 1599 cards.
    TKaartPositie& positie = JaarstukKaartOp(JaarstukKaartVulteller);
    positie.Kaart = std::move(kaart);
    positie.Status = KaartInGebruik;
    ++JaarstukKaartVulteller;
}

// Searches from the card after index, so a caller starts with 0 and repeats the call with the same
// variable to pass through all cards of one code. A hit also becomes HuidigeKaart. Without a hit
// both index and HuidigeKaart keep their values.
bool ZoekJaarstukKaart(Int32& index, std::string_view code) {
    for (Int32 n = std::max<Int32>(index + 1, 1); n < JaarstukKaartVulteller && n <= JaarstukKaartAantal; ++n) {
        const TKaartPositie& k = JaarstukKaartOp(n);
        if (k.Status == KaartInGebruik && k.Kaart.KaartCode == code) {
            index = n;
            HuidigeKaart = k.Kaart;
            return true;
        }
    }
    return false;
}

// Moves the end of February to the right day for the year: 28022020 becomes 29022020 and 29022021
// becomes 28022021. A text that is not eight characters long, or whose last four are not a number,
// comes back unchanged.
AnsiString NormaliseerJaarstukDatum(std::string_view datum) {
    AnsiString d(datum);
    Int32 jaar = 0;
    if (d.size() != 8 || !StrNaarInt(d.substr(4, 4), jaar)) return d;
    if (d.substr(0, 4) == "2802" && jaar % 4 == 0) d[1] = '9';
    else if (d.substr(0, 4) == "2902" && jaar % 4 != 0) d[1] = '8';
    return d;
}

// Rebuilds the items from the cards. All items are cleared first, so a repeated call does not
// count a card twice, but counts written by the Ruim functions are lost too and those must run
// afterwards.
void TelWbKaartenOp() {
    Jaarstukitems = {};
    Jaarstukitems[0] = 2147483647;
    JaarstukVlag1 = 0;
    JaarstukVlag2 = 0;
    Jaarstuktellers[0] = 0;
    // Without cards the items stay cleared, and BerekenJaarstukken is not called either.
    if (JaarstukKaartVulteller < 2) return;
    // The loop uses HuidigeKaart as its working card, so the caller's card is set aside here and
    // put back at the end. HuidigeCode is not put back and keeps the last rubric found.
    const TKaart bewaard = HuidigeKaart;
    const Int32 laatste = std::min(JaarstukKaartVulteller, JaarstukKaartAantal);
    for (Int32 n = 1; n <= laatste; ++n) {
        TKaartPositie& positie = JaarstukKaartOp(n);
        if (positie.Status != KaartInGebruik) continue;
        HuidigeKaart = positie.Kaart;
        TCode rubriek;
        if (!JaarstukHooks().HaalJaarstukCode(HuidigeKaart.KaartCode, rubriek)) continue;
        HuidigeCode = rubriek;
        // Runs before the columns are added, because the calculation may change amounts of
        // HuidigeKaart that the totals must include.
        JaarstukHooks().BerekenJaarstukKaart(static_cast<char>(rubriek.Rekensoort));
        for (int kolom = 1; kolom <= 18; ++kolom) {
            const int doel = rubriek.Items[static_cast<std::size_t>(kolom)];
            // The rubric names a target item for each column, with 0 for none. Two cards with 1000
            // and 250 in a column aimed at the same item give 1250 there.
            if (doel != 0) JaarstukItem(doel) = ck::add(JaarstukItem(doel), HuidigeKaart.Bedrag[static_cast<std::size_t>(kolom)]);
        }
        // Stores the calculated columns in the table; without this they would exist only in
        // HuidigeKaart and vanish with the next card.
        positie.Kaart = HuidigeKaart;
    }
    HuidigeKaart = bewaard;
    // The totals over the whole enterprise need the items of all cards, so this follows the loop.
    JaarstukHooks().BerekenJaarstukken();
}

bool WbPostLeeg(int post) {
    for (int k = 1; k <= 6; ++k)
        if (Post(post, k) != 0) return false;
    return true;
}
bool HeeftJaarstukBedragen() {
    for (int post = EerstePost; post <= LaatstePost; ++post)
        if (!WbPostLeeg(post)) return true;
    return false;
}
bool WbPostKolom3en6Leeg(int post) { return Post(post, 3) == 0 && Post(post, 6) == 0; }
bool WbPostKolom1en4Leeg(int post) { return Post(post, 1) == 0 && Post(post, 4) == 0; }
bool WbPostKolom3Leeg(int post) { return Post(post, 3) == 0; }
// Looks at the item and the three after it, so item + 3 must still be a valid item number.
bool WbVierItemsLeeg(int item) {
    for (int i = 0; i < 4; ++i)
        if (JaarstukItem(item + i) != 0) return false;
    return true;
}

// Returns whether any agrarian rubric is in use. foutvlag becomes true when others are used while
// the first entry is not: lines filled under 405.10 but nothing for entry 0 gives true for both.
bool ZetTabbladVlaggen(bool& foutvlag) {
    // The agrarian rubrics in the order of the code table: the first three by their status item, the
    // lines by their first four items.
    struct Paar {
        const char* code;
        int item;
    };
    static constexpr std::array<Paar, 16> paren = {{{"100.00", 17631},  {"101.00", 17626},  {"102.00", 17627},
                                                    {"305.10", 17030},  {"405.10", 17078},  {"405.20", 17084},
                                                    {"405.30", 17090},  {"604.10", 17724},  {"604.20", 17730},
                                                    {"604.30", 17736},  {"604.40", 17742},  {"604.50", 17748},
                                                    {"1613.10", 17338}, {"1613.20", 17344}, {"1613.30", 17350},
                                                    {"1905.10", 17492}}};
    // Flags of an earlier enterprise never stay behind.
    for (TAgrarischeCode& e : AgrarischeJaarstukCodes) e.Gebruikt = false;
    for (std::size_t i = 0; i < paren.size(); ++i) {
        // Item 17627 is the count of complete slots from RuimJaarstuklijstAOp, so 102.00 is in use
        // as soon as list A has one complete slot.
        const bool gebruikt = i < 3 ? JaarstukItem(paren[i].item) != 0 : !WbVierItemsLeeg(paren[i].item);
        // Matched by code and not by position, so a code missing from the table is passed over and
        // an entry without a counterpart above stays unused.
        for (TAgrarischeCode& e : AgrarischeJaarstukCodes)
            if (e.Code == paren[i].code) {
                e.Gebruikt = gebruikt;
                break;
            }
    }
    bool overige = false;
    for (std::size_t i = 1; i < AgrarischeJaarstukCodes.size(); ++i) overige = overige || AgrarischeJaarstukCodes[i].Gebruikt;
    const bool eerste = AgrarischeJaarstukCodes[0].Gebruikt;
    foutvlag = !eerste && overige;
    return eerste || overige;
}

namespace {

// Lists B and C: the same tidying, with the count of complete slots and of those withdrawn because of
// cessation.
void RuimLijstBCOp(std::array<TJaarstukSlotBC, SlotsPerJaarstuklijst>& lijst, Int32& compleet, Int32& metJ,
                   Int32& gevuld) {
    using P = TPandIndeling;
    compleet = metJ = gevuld = 0;
    for (TJaarstukSlotBC& s : lijst) {
        // Both marks are derived again on every run, so a slot whose details were erased loses
        // them.
        s.ZetGevuld(false);
        s.ZetCompleet(false);
        // These two values are kept positive: -500 becomes 500. The book result keeps its sign,
        // since it can be a loss.
        for (const P::G& bedrag : {P::WaardeEconomischVerkeer, P::Boekwaarde})
            if (s.Getal(bedrag) < 0) s.ZetGetal(bedrag, ck::neg(s.Getal(bedrag)));
        // The normalised code is written back before the slot is judged, even for an empty slot. A
        // country alone does not make a slot filled.
        AnsiString land = NormaliseerLandcode(s.Tekst(P::Land)).substr(0, 3);
        s.ZetTekst(P::Land, land);
        const bool teksten = !s.Tekst(P::Straat).empty() || !s.Tekst(P::Plaats).empty() || !s.Tekst(P::Taxateur).empty();
        const Int32 som =
            ck::add(ck::add(s.Getal(P::Boekresultaat), s.Getal(P::WaardeEconomischVerkeer)), s.Getal(P::Boekwaarde));
        if (!teksten && som == 0) continue;
        s.ZetGevuld(true);
        ++gevuld;
        // Follows from the name of the appraiser, so whatever stood in this field of a filled slot
        // is overwritten.
        s.ZetTekst(P::MetTaxateur, s.Tekst(P::Taxateur).empty() ? "n" : "j");
        if (!s.Tekst(P::Straat).empty() && !s.Tekst(P::Plaats).empty() && LandcodeGoed(land, true, false, true)) {
            s.ZetCompleet(true);
            ++compleet;
            // Counted only within the complete slots, so this number cannot exceed compleet.
            if (s.Tekst(P::OverdrachtStaking) == "j") ++metJ;
        }
    }
}

}  // namespace

void RuimJaarstuklijstAOp() {
    using P = TGrondperceelIndeling;
    HuidigSlotA = std::clamp<Int32>(HuidigSlotA, 1, SlotsPerJaarstuklijst);
    // These four texts summarise the list and are only ever set to "j" below, so they are emptied
    // first to let an earlier "j" disappear.
    for (int t : {9, 10, 27, 29}) JaarstukTekst(t).clear();
    Int32 gevuld = 0, compleet = 0;
    for (TJaarstukSlotA& s : JaarstuklijstA) {
        s.ZetGevuld(false);
        s.ZetCompleet(false);
        // The sum below uses this copy of the sale price, so it has to be refreshed before the
        // slot is judged.
        s.ZetGetal(P::GeteldeVerkoopprijs, s.Getal(P::Verkoopprijs));
        const std::array<AnsiString, 4> teksten{s.Tekst(P::Gemeente), s.Tekst(P::SectieEnNummer),
                                                s.Tekst(P::KadastraleMaat), s.Tekst(P::DatumVervreemding)};
        const bool leeg = std::all_of(teksten.begin(), teksten.end(), [](const AnsiString& t) { return t.empty(); });
        if (leeg && ck::add(s.Getal(P::GeteldeVerkoopprijs), s.Getal(P::Boekwaarde)) == 0) continue;
        s.ZetGevuld(true);
        ++gevuld;
        // A slot is complete only with all four texts. One with just a municipality counts as
        // filled but stops here, and its "j" answers do not reach the summary texts.
        if (std::any_of(teksten.begin(), teksten.end(), [](const AnsiString& t) { return t.empty(); })) continue;
        s.ZetCompleet(true);
        ++compleet;
        const auto ja = [&s](P::T veld) { return s.Tekst(veld) == "j"; };
        if (ja(P::Pachter)) JaarstukTekst(9) = "j";
        if (ja(P::Vervanging)) JaarstukTekst(10) = "j";
        if (ja(P::AanAgrarier)) JaarstukTekst(27) = "j";
        if (ja(P::AanAgrarier) && ja(P::Gesloopt)) JaarstukTekst(29) = "j";
    }
    Jaarstuktellers[1] = gevuld;
    Jaarstuktellers[2] = compleet;
    JaarstukItem(17627) = compleet;
}

void RuimJaarstuklijstBOp() {
    HuidigSlotB = std::clamp<Int32>(HuidigSlotB, 1, SlotsPerJaarstuklijst);
    Int32 compleet = 0, metJ = 0, gevuld = 0;
    RuimLijstBCOp(JaarstuklijstB, compleet, metJ, gevuld);
    Jaarstuktellers[1] = gevuld;
    Jaarstuktellers[2] = compleet;
    JaarstukItem(17647) = compleet;
    JaarstukItem(17646) = metJ;
    // The complete slots without cessation: with 5 complete and 2 of them marked "j", the three
    // items become 5, 2 and 3.
    JaarstukItem(17641) = ck::sub(compleet, metJ);
}

// Tidies like list B, but only the number of complete slots goes into an item.
void RuimJaarstuklijstCOp() {
    HuidigSlotC = std::clamp<Int32>(HuidigSlotC, 1, SlotsPerJaarstuklijst);
    Int32 compleet = 0, metJ = 0, gevuld = 0;
    RuimLijstBCOp(JaarstuklijstC, compleet, metJ, gevuld);
    Jaarstuktellers[1] = gevuld;
    Jaarstuktellers[2] = compleet;
    JaarstukItem(17640) = compleet;
}

std::vector<AnsiString> NegatieveTotalenRegels() {
    // The posts are recalculated first, so that the lines do not show totals from before the last
    // change.
    JaarstukHooks().BerekenJaarstukken();
    const AnsiString voorloop(14, ' ');
    std::vector<AnsiString> regels = {voorloop + "            Dit jaar          Vorig jaar",
                                      voorloop + "      Comm   Fiscaal      Comm   Fiscaal"};
    auto regel = [](std::string_view naam, int post) {
        AnsiString r = VulRechtsMetSpaties(naam, 14);
        // Columns 1 and 3 are this year's commercial and fiscal amounts, 4 and 6 last year's. Each
        // is padded to ten characters, which places it under the headings after the fourteen of
        // the name.
        for (int kolom : {1, 3, 4, 6}) r += VulLinksMetSpaties(std::to_string(Post(post, kolom)), 10);
        return r;
    };
    regels.push_back(regel("Activa", 21020));
    regels.push_back(regel("Passiva", 21021));
    regels.push_back(regel("Verschil", 21041));
    regels.emplace_back();
    regels.push_back(regel("Resultaat", 21022));
    regels.emplace_back();
    // Slot numbers of Resultaat with their wording. The messages appear in the order of this table
    // and not by slot number.
    static const std::array<std::pair<int, const char*>, 15> namen = {{
        {14, "immateriele vaste activa"},
        {36, "materiele vaste activa"},
        {15, "vorderingen en overlopende activa"},
        {46, "overige voorraden"},
        {45, "geactiveerde productie"},
        {16, "overige voorzieningen"},
        {40, "langlopende schulden"},
        {37, "omzet of overige opbrengsten"},
        {38, "subsidies "},
        {17, "boekwinst op activa"},
        {12, "boekverlies op activa"},
        {18, "afschrijvingen"},
        {39, "financiele baten (rente, dividend, vordering, kwijstchelding)"},
        {19, "buitengewone baten"},
        {20, "buitengewone lasten"},
    }};
    // Without a current enterprise there is no record to ask, and the overview ends after the
    // totals.
    if (Ondernemingen.HeeftHuidige()) {
        const TOndernemingsrecord& r = Ondernemingen.HuidigeOnderneming().Ondernemingsrecord;
        for (const auto& [slot, naam] : namen)
            if (r.Resultaat(slot) > 0) regels.push_back(AnsiString("Negatief totaal bij: ") + naam);
    }
    return regels;
}

// The default hook does nothing with the lines, so a window appears only when a higher layer has
// registered one.
void ToonNegatieveTotalen() { JaarstukHooks().ToonResultaat("Overzicht jaarstukken", NegatieveTotalenRegels()); }

// The list is built at the first call and shared afterwards, so the reference stays valid. The
// second number is a post: 21020, 21021, 21041 and 21022 are also the ones NegatieveTotalenRegels
// prints. The third is no unique key, since both totals have 120 and the difference has 0. In the
// names \xEB is one byte of code page 1252; a following letter a to f would be read as part of the
// escape.
const std::vector<TTussenRij>& TussenRijen() {
    static const std::vector<TTussenRij> Rijen = {
        {"Immateri\xEBle vaste activa", 21001, 101}, {"Materi\xEBle vaste activa", 21002, 102},
        {"Financi\xEBle vaste activa", 21003, 103},  {"Voorraden", 21004, 104},
        {"Vorderingen", 21005, 105},                 {"Effecten", 21006, 106},
        {"Liquide middelen", 21007, 107},            {"Totaal activa", 21020, 120},
        {"Ondernemingsvermogen", 21035, 108},        {"Terugkeerreserve", 21036, 109},
        {"Voorzieningen", 21037, 110},               {"Schulden", 21121, 111},
        {"Totaal passiva", 21021, 120},              {"Verschil activa/passiva", 21041, 0},
        {"Opbrengsten", 21012, 112},                 {"Kosten grond-/hulpstoffen", 21013, 113},
        {"Kosten personeel", 21014, 114},            {"Afschrijvingen", 21015, 115},
        {"Waardeveranderingen", 21016, 116},         {"Overige kosten", 21017, 117},
        {"Financiele baten/lasten", 21018, 118},     {"Buitengewone resultaten", 21019, 119},
        {"Saldo winstberekening", 21022, 121},
    };
    return Rijen;
}
