#include "returndata/Specificaties.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include "foundation/Controles.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "platform/rt/Exceptions.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/KaartRecords.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/RekenToestand.h"

namespace checked = rt::checked;

// When true, VolgendeKaartSpec goes through the card table once per person letter, so lines come
// out grouped by letter instead of in table order.
bool LetterVoorLetter = false;

// Lines are numbered from 1, hence the extra element: entry 0 is never handed out, as Regel checks
// for 1..SpecMaximum.
std::array<TSpecificatie, SpecMaximum + 1> Specificatietabel;
Int32 SpecAantal = 0;
// Counts the collected cards that had a description. VerzamelSpecificatiesOmschreven uses it to
// report 0 when none had one.
Int32 SpecOmschreven = 0;
// Multiplier for the amounts of calculation kinds 121 and 122. While it is 0, both kinds give zero
// amounts, so it has to be set before collecting.
long double SpecFactor = 0;
// True only while VerzamelBeiden collects the partner's cards with a shared percentage; kinds 132
// and 140 then put the percentage in Percentage2 instead of Percentage1.
bool PartnerDeelActief = false;

// ---------------------------------------------------------------------------------------------------
// Code table and persons

namespace {

// Code -> first slot holding it, over slots 1..CodeAantal; rebuilt when the table's slots change.
// Codes of up to eight characters ("0110.00") are packed into one number and found in an open-address
// table over those numbers: every card of every pass looks its rubric up, so one multiply and mostly
// one probe instead of a search.
struct TCodeIndex {
    // Being transparent, together with std::equal_to<>, it lets ZoekLang search by string_view
    // without first building an AnsiString.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<AnsiString, Int32, Hash, std::equal_to<>> Slots;
    // A code of at most 8 characters as one number and its length: "0110.00" and "0110.0" differ by
    // their lengths. From 4 characters on, the first four and the last four (overlapping below 8).
    struct TSleutel {
        std::uint64_t Getal = 0;
        std::uint32_t Lengte = 0;
        bool operator==(const TSleutel&) const = default;
    };
    // Takes at most 8 characters; the middle of a longer code would be lost. "0110.00" has 7, so
    // voor holds "0110" and achter "0.00", sharing the fourth character. With the length added,
    // two different codes cannot give the same key. The byte order of the machine does not matter,
    // since keys are compared only with keys made here.
    static TSleutel Pak(std::string_view c) {
        const std::size_t n = c.size();
        std::uint64_t k = 0;
        if (n >= 4) {
            std::uint32_t voor, achter;
            std::memcpy(&voor, c.data(), 4);
            std::memcpy(&achter, c.data() + n - 4, 4);
            k = (static_cast<std::uint64_t>(achter) << 32) | voor;
        } else {
            for (unsigned char b : c) k = (k << 8) | b;
        }
        return {k, static_cast<std::uint32_t>(n)};
    }
    static constexpr std::size_t KortMax = 8;
    // Twice the table's slots, rounded up to a power of two; slot 0 marks a free place.
    static constexpr int KortBits = 9;
    // With at most half of the 512 places taken there is a free one left, and that is what ends
    // the probe loops in Bouw and ZoekKort.
    static_assert((1 << KortBits) >= 2 * CodeTabelSlots);
    struct TPlaats {
        TSleutel Sleutel;
        Int32 Slot = 0;
    };
    std::array<TPlaats, (1 << KortBits)> Kort{};
    // The change counter and the number of codes for which the index was built. A difference in
    // either one makes ZorgVoorActueel rebuild; a count of codes is not negative, so -1 forces the
    // first build.
    Int32 Wijzigingen = -1;
    Int32 Aantal = -1;

    // Takes the top 9 bits of the product, a place in 0..511. In a multiplication a bit affects
    // only the bits from its own position up, so the high bits mix the most of the key.
    static std::size_t Plaats(const TSleutel& s) {
        return static_cast<std::size_t>(((s.Getal ^ s.Lengte) * 0x9E3779B97F4A7C15ULL) >> (64 - KortBits));
    }

    void ZorgVoorActueel() {
        if (Wijzigingen == CodeTabelWijzigingen && Aantal == CodeAantal) [[likely]]
            return;
        Bouw();
    }

    [[gnu::noinline]] void Bouw() {
        Slots.clear();
        Kort.fill({});
        // try_emplace leaves an existing entry alone, so of two slots with the same code the lower
        // one stays, as the scan in ZoekCodeTraag would find it.
        for (Int32 i = 1; i <= CodeAantal; ++i) Slots.try_emplace(CodeTabel[static_cast<std::size_t>(i)]->Code, i);
        for (const auto& [code, slot] : Slots) {
            if (code.size() > KortMax) continue;
            const TSleutel k = Pak(code);
            // On a collision the next place is tried, wrapping from 511 to 0 by the mask, which
            // works because the size is a power of two. ZoekKort must step in the same way.
            std::size_t p = Plaats(k);
            while (Kort[p].Slot != 0) p = (p + 1) & (Kort.size() - 1);
            Kort[p] = {k, slot};
        }
        // Noted last: if building raises halfway, the old values remain and the next lookup builds
        // again instead of using half an index.
        Wijzigingen = CodeTabelWijzigingen;
        Aantal = CodeAantal;
    }

    // The first slot of a code of at most 8 characters by the index (0: not in it, or its record's code
    // has changed since).
    Int32 ZoekKort(std::string_view c) const {
        const TSleutel k = Pak(c);
        for (std::size_t p = Plaats(k);; p = (p + 1) & (Kort.size() - 1)) {
            // A free place ends the search, because Bouw would have put the code there at the
            // latest.
            if (Kort[p].Slot == 0) return 0;
            if (Kort[p].Sleutel == k) {
                const Int32 slot = Kort[p].Slot;
                // The key is made again from the record as it is now. The length is part of the
                // key, so a code that has grown beyond 8 characters fails the comparison too.
                return Pak(CodeTabel[static_cast<std::size_t>(slot)]->Code) == k ? slot : 0;
            }
        }
    }

    // The same for a longer code.
    Int32 ZoekLang(std::string_view c) const {
        const auto it = Slots.find(c);
        return it != Slots.end() && CodeTabel[static_cast<std::size_t>(it->second)]->Code == c ? it->second : 0;
    }
};

TCodeIndex CodeIndex;

// A longer code, or one the short index missed: the index of long codes, then the scan.
[[gnu::noinline]] Int32 ZoekCodeTraag(std::string_view c) {
    if (c.size() > TCodeIndex::KortMax) {
        const Int32 slot = CodeIndex.ZoekLang(c);
        if (slot != 0) return slot;
    }
    // Reads the records themselves, so it also finds a code that was written after the index was
    // built. The index is not updated by this, so such a code takes the slow path until the next
    // rebuild.
    for (Int32 i = 1; i <= CodeAantal; ++i)
        if (CodeTabel[static_cast<std::size_t>(i)]->Code == c) return i;
    return 0;
}

}  // namespace

// Returns the slot, 1..CodeAantal, or 0 when the code is unknown. Only the first nine characters
// count: "0110.00-XY" is searched as "0110.00-X". The code table has to exist before the index is
// brought up to date, because building the index reads its records.
Int32 ZoekCode(std::string_view Code) {
    ZorgVoorCodeTabel();
    const std::string_view c = Code.substr(0, std::min<std::size_t>(Code.size(), 9));
    CodeIndex.ZorgVoorActueel();
    // A record's code may still be written after its slot was filled: a hit is checked against the
    // record, and a miss falls back to the scan.
    if (c.size() <= TCodeIndex::KortMax) [[likely]] {
        const Int32 slot = CodeIndex.ZoekKort(c);
        if (slot != 0) [[likely]]
            return slot;
    }
    return ZoekCodeTraag(c);
}

// Rule 2 applies as soon as one of the two persons is foreign. The choice is stored in the code
// record and not worked out on reading, so it has to be called again when a person's form kind
// changes.
void ZetPostcodeRegelEigenWoning() {
    ZorgVoorCodeTabel();
    auto& t = RekenToestand();
    CodeOp(Positie1110).PostcodeRegel = (t.IsBuitenlands(0) || t.IsBuitenlands(1)) ? 2 : 1;
}

namespace {

// Any person other than 0, 1 or 2 gives an empty text, not an error.
AnsiString LetterVan(int Persoon, const char* een, const char* twee, const char* beide) {
    switch (Persoon) {
        case 0: return een;
        case 1: return twee;
        case 2: return beide;
        default: return {};
    }
}

}  // namespace

// The three functions share no letters: A, B and C belong to person 0, E, F and G to person 1. One
// letter on a card therefore settles both the person and the variant.
AnsiString PersoonLetter(int Persoon) { return LetterVan(Persoon, "A", "E", "AE"); }
AnsiString PersoonLetterB(int Persoon) { return LetterVan(Persoon, "B", "F", "BF"); }
AnsiString PersoonLetterC(int Persoon) { return LetterVan(Persoon, "C", "G", "CG"); }

// Builds the letters whose cards count for the person, or for both when Van is 2, person 0 first.
// Example: Van 2, Soort 12 and MetPeriode, person 0 a resident and person 1 foreign with the M
// form and without the Dutch-period variant, gives "A" and then "G" and "EF", so "AGEF".
AnsiString PersoonLetters(int Van, int Soort, bool MetPeriode) {
    auto& t = RekenToestand();
    AnsiString r;
    const int eerste = Van == 2 ? 0 : Van;
    const int laatste = Van == 2 ? 1 : Van;
    for (int p = eerste; p <= laatste; ++p) {
        if (!t.IsBuitenlands(p)) {
            r += PersoonLetter(p);
            continue;
        }
        // For a foreign person this can stay empty: without MetPeriode the first letter is left
        // out, and the second comes only with ZonderNLDPeriodeVariant.
        AnsiString periodeDelen;
        if (MetPeriode) periodeDelen += PersoonLetter(p);
        if (t.ZonderNLDPeriodeVariant(p)) periodeDelen += PersoonLetterB(p);
        // Soort matters only with the M form: 4 takes the C or G letter alone, 12 takes it in
        // front of the others, and the remaining values leave it out.
        if (!t.IsMBiljet(p))
            r += periodeDelen;
        else if (Soort == 4)
            r += PersoonLetterC(p);
        else if (Soort == 12)
            r += PersoonLetterC(p) + periodeDelen;
        else
            r += periodeDelen;
    }
    return r;
}

// Unlike PersoonLetters it adds the B or F letter for each foreign person, whatever the form or
// the Dutch-period answers: "AB" for person 0.
AnsiString PersoonKop(int Persoon) {
    AnsiString r = PersoonLetter(Persoon);
    if (RekenToestand().IsBuitenlands(Persoon)) r += PersoonLetterB(Persoon);
    return r;
}

Int32 MaandenBinnenland(int Entiteit) {
    auto& t = RekenToestand();
    const bool m = Entiteit == 2 ? (t.IsMBiljet(0) || t.IsMBiljet(1)) : t.IsMBiljet(Entiteit);
    return m ? 12 : 0;
}

// One of the three grounds is enough. Inkomsten is stricter and looks only at the chosen variant.
bool InclusiefPartner(int Persoon) {
    return RekenHooks().GekozenVariant(Persoon) == 1 || RekenToestand().BeideNLDPeriode(Persoon) ||
           RekenToestand().GezamenlijkeCijfers();
}

// Capitals come first, since the filter keeps only 0-9 and A-Z and would drop small letters. An
// accepted "1234 ab" becomes "1234AB"; a text that is no valid postcode gives an empty result.
AnsiString NormaliseerNummer(std::string_view S) {
    const AnsiString s = Hoofdletters(S);
    if (!IsGeldigePostcode(s)) return {};
    return AlleenTekens(s, TTekenSet::Bereik('0', '9') + TTekenSet::Bereik('A', 'Z'));
}

// Without a partner the target is emptied, not left alone, so that no earlier text stays behind in
// it.
void KopieerTekst25(std::string_view Bron, AnsiString& Doel) {
    if (PartnerAanwezig != 0)
        Doel = KortTekst(Bron, 25);
    else
        Doel.clear();
}

// ---------------------------------------------------------------------------------------------------
// Card iterators

namespace {

// Positie is the cursor of the walk: the last position looked at, counted from 1. Start it at 0
// and pass it back unchanged to go on after the previous match. A match is assigned to
// Present_Kaart and gives 1; at the end of the table the result is 0 and Present_Kaart keeps its
// earlier card.
template <typename Past>
Int32 ZoekVolgende(Int32& Positie, Past past) {
    const Int32 einde = std::min(KaartVulteller, KaartAantal);
    // The cards are read from the table directly; KaartOp, which notes the highest card handed out, is
    // asked for the card found or the last one looked at (and raises for a position before the first).
    bool gezien = false;
    while (Positie < einde) {
        Positie = checked::add(Positie, 1);
        // Positions count from 1 and the array from 0, so this has to come before Kaartenbak is
        // indexed with Positie - 1.
        if (Positie < 1) [[unlikely]]
            KaartOp(Positie);
        gezien = true;
        const TKaartPositie& k = Kaartenbak[static_cast<std::size_t>(Positie - 1)];
        if (k.Status == KaartInGebruik && past(k.Kaart)) {
            Present_Kaart = KaartOp(Positie).Kaart;
            return 1;
        }
    }
    if (gezien) KaartOp(Positie);
    return 0;
}

}  // namespace

Int32 VolgendeKaart(Int32& Positie, std::string_view Letters, std::string_view Code) {
    return ZoekVolgende(Positie, [&](const TKaart& k) {
        // Compared byte by byte in line: a walk compares every card's code, and codes mostly differ
        // in their first bytes.
        const std::string_view c = k.KaartCode;
        // Besides being a quick way out, the equal length keeps Code[i] within bounds in the loop.
        if (c.size() != Code.size()) return false;
        for (std::size_t i = 0; i < c.size(); ++i)
            if (c[i] != Code[i]) return false;
        return BevatTekst(k.Persoonsletter, Letters);
    });
}

// True as well when the rubric has no cards at all. The walk overwrites Present_Kaart, so a caller
// that still needs its current card must keep a copy.
bool GeenKaartMetOmschrijving(const TCode& Code, std::string_view Letters) {
    Int32 positie = 0;
    while (VolgendeKaart(positie, Letters, Code.Code))
        if (!Present_Kaart.Omschrijving.empty()) return false;
    return true;
}

// Uses up Letters as it goes, so the caller passes a variable of its own and keeps it between
// calls. With "AE" and LetterVoorLetter on, it first gives the cards of A, then cuts Letters to
// "E", returns to the start of the table and gives those of E. A single letter goes through
// VolgendeKaart.
Int32 VolgendeKaartSpec(Int32& Positie, AnsiString& Letters, std::string_view Code) {
    if (Letters.size() < 2 || !LetterVoorLetter) return VolgendeKaart(Positie, Letters, Code);
    while (!Letters.empty()) {
        const std::string_view letter(Letters.data(), 1);
        if (ZoekVolgende(Positie, [&](const TKaart& k) { return k.KaartCode == Code && k.Persoonsletter == letter; }))
            return 1;
        // This person's cards are done: go on with the next letter from the start of the table.
        Letters = Letters.substr(1, 5);
        if (!Letters.empty()) Positie = 0;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Specificatietabel

namespace {

TSpecificatie& Regel(int i) { return Specificatietabel[static_cast<std::size_t>(checked::index(i, 1, SpecMaximum))]; }

// Cuts the text to SpecTekstLengte. The index k itself is not checked, so it has to be a text
// number that exists.
void ZetTekst(TSpecificatie& e, int k, std::string_view s) {
    e.Tekst[static_cast<std::size_t>(k)] = KortTekst(s, static_cast<int>(SpecTekstLengte));
}

// A new empty entry at the end of the table; a full table raises before anything is overwritten.
TSpecificatie& NieuweRegel(std::string_view Code) {
    if (SpecAantal >= SpecMaximum)
        throw ETeVeelSpecificaties(Code, Code.empty() ? AnsiString("Te veel specificaties")
                                                       : AnsiString(Code) + ": Te veel specificaties");
    // From here on the new line is the last one, which KopieerZesTeksten relies on to find it.
    SpecAantal = checked::add(SpecAantal, 1);
    TSpecificatie& e = Regel(SpecAantal);
    e = TSpecificatie{};
    return e;
}

// Copies each column to the column of the same number. Columns that are not listed keep the 0 of
// the new line.
void Neem(TSpecificatie& e, const TKaart& k, std::initializer_list<int> kolommen) {
    for (int c : kolommen) e.Bedrag[static_cast<std::size_t>(c)] = k.Bedrag[static_cast<std::size_t>(c)];
}

// Fills a fresh line from a card as the calculation kind asks. The line must be the last in the
// table and the card must be Present_Kaart, because KopieerZesTeksten takes both from there and
// not from e and k. The low kinds spell out their columns: 25 copies columns 2 and 5.
void VulVolgensSoort(TSpecificatie& e, int Rekensoort, int Tekstmodus, const TKaart& k) {
    const auto b = [&](int c) { return k.Bedrag[static_cast<std::size_t>(c)]; };
    // Replaces the description in text 1 with the first 24 characters of the street.
    const auto straatKort = [&] { ZetTekst(e, 1, KortTekst(k.Straat, 24)); };
    switch (Rekensoort) {
        case 1: case 2: case 3: case 4: case 5: Neem(e, k, {Rekensoort}); break;
        case 12: Neem(e, k, {1, 2}); break;
        case 13: Neem(e, k, {1, 3}); break;
        case 23: Neem(e, k, {2, 3}); break;
        case 25: Neem(e, k, {2, 5}); break;
        case 111:
            ZetTekst(e, 2, k.VeldA);
            Neem(e, k, {1, 2, 3, 5});
            break;
        case 112: e.Bedrag[3] = b(2); break;
        case 113:
            e.Bedrag[2] = b(1);
            e.Bedrag[3] = b(2);
            break;
        case 114:
            ZetTekst(e, 3, k.TekstB);
            ZetTekst(e, 2, k.VeldA);
            ZetTekst(e, 4, k.VeldC);
            Neem(e, k, {1, 2, 3});
            KopieerZesTeksten();
            break;
        case 115:
            ZetTekst(e, 2, k.VeldA);
            ZetTekst(e, 3, k.Codeteken == "j" ? "2019" : "2020");
            // The first amount appears twice: in column 1, and in column 4 or 5 depending on the
            // mark in TekstB.
            if (k.TekstB == "X")
                e.Bedrag[4] = b(1);
            else
                e.Bedrag[5] = b(1);
            Neem(e, k, {1, 2, 3});
            straatKort();
            KopieerZesTeksten();
            break;
        case 116:
            ZetTekst(e, 2, k.TekstB);
            // The first amount holds tenths of a per cent: 455 gives 45.5. Zero, and 1000 or more,
            // count as the whole, 100. The tenth amount holds hundredths: 1250 gives 12.5.
            e.Percentage1 = (b(1) == 0 || b(1) >= 1000) ? 100.0L : b(1) / 10.0L;
            e.Percentage2 = b(10) / 100.0L;
            Neem(e, k, {2, 3, 4});
            break;
        case 117:
            ZetTekst(e, 3, VulLinksAan(NLGetalNaarPunt(k.VeldA), '0', 11));
            Neem(e, k, {1, 2, 3});
            break;
        case 118: Neem(e, k, {1, 2, 3, 4, 5, 6, 7}); break;
        case 119:
            ZetTekst(e, 2, k.VeldA);
            Neem(e, k, {1, 2, 3});
            break;
        case 121:
            // Kind 121 cuts off, with 0.01 added against products that land just below a whole
            // number; kind 122 rounds halves up. With factor 0.5 an amount of 101 gives 50 here
            // and 51 there.
            e.Bedrag[2] = checked::trunc(b(2) * SpecFactor + 0.01L);
            e.Bedrag[1] = checked::trunc(b(1) * SpecFactor + 0.01L);
            break;
        case 122:
            e.Bedrag[2] = checked::trunc(b(2) * SpecFactor + 0.5L);
            e.Bedrag[3] = checked::trunc(b(3) * SpecFactor + 0.5L);
            // Taken from the rounded columns and not from the card, so that the difference fits
            // the figures shown beside it.
            e.Bedrag[8] = NietNegatief(checked::sub(e.Bedrag[2], e.Bedrag[3]));
            break;
        case 126:
            straatKort();
            KopieerZesTeksten();
            // Has to follow KopieerZesTeksten, which has just put the country in text 10. Kinds
            // 133 and 139 replace text 10 in the same way.
            ZetTekst(e, 10, k.VeldA);
            e.Bedrag[2] = checked::narrow(GeheelDeelInt64(k.TekstB));
            Neem(e, k, {3, 4, 5});
            break;
        case 127: {
            const char* jaar = (k.TekstB == "j" || k.TekstB == "J") ? "2019" : "2020";
            // VeldC holds two day-and-month parts of four characters with one character between
            // them. "0101-3112" with a TekstB other than "j" or "J" gives "01012020" and
            // "31122020". When VeldC has five characters or fewer, text 3 is the year alone.
            ZetTekst(e, 2, KortTekst(k.VeldC, 4) + jaar);
            ZetTekst(e, 3, AnsiString(k.VeldC.size() > 5 ? k.VeldC.substr(5, 4) : AnsiString()) + jaar);
            ZetTekst(e, 4, k.VeldA);
            ZetTekst(e, 5, b(2) != 0 ? "j" : "");
            Neem(e, k, {1, 3});
            if (Tekstmodus == 1)
                Neem(e, k, {10, 9, 12});
            else
                Neem(e, k, {2});
            Neem(e, k, {11, 6});
            break;
        }
        case 128: Neem(e, k, {3, 4, 5}); break;
        case 129: Neem(e, k, {6, 7, 8}); break;
        case 131:
        case 132:
            ZetTekst(e, 2, k.TekstB);
            e.Bedrag[1] = b(6);
            e.Bedrag[2] = b(8);
            // Column 8 as a percentage of column 6: 50000 of 200000 gives 25.
            e.Percentage1 = SpecPercentage(b(8), b(6));
            straatKort();
            KopieerZesTeksten();
            if (Rekensoort == 132) {
                // For the partner's lines the percentage moves to the second column, so that it
                // can be told from the person's own.
                if (PartnerDeelActief) {
                    e.Percentage2 = e.Percentage1;
                    e.Percentage1 = 0;
                }
                if (b(4) != 0) ZetTekst(e, 3, k.VeldA);
            }
            e.Bedrag[3] = b(9);
            break;
        case 133:
            straatKort();
            KopieerZesTeksten();
            ZetTekst(e, 10, k.TekstB);
            e.Bedrag[1] = b(6);
            e.Bedrag[2] = b(8);
            e.Percentage1 = SpecPercentage(b(8), b(6));
            break;
        case 134: Neem(e, k, {1, 2, 3}); break;
        case 135:
            Neem(e, k, {2});
            KopieerZesTeksten();
            break;
        case 136:
            Neem(e, k, {3});
            ZetTekst(e, 2, k.TekstB);
            // Only a VeldA without the "j" code goes through BsnNegenCijfers, into text 3; with
            // the code it goes unchanged into text 4.
            if (k.Codeteken == "j")
                ZetTekst(e, 4, k.VeldA);
            else
                ZetTekst(e, 3, BsnNegenCijfers(k.VeldA));
            break;
        case 137:
            ZetTekst(e, 4, k.TekstB);
            ZetTekst(e, 2, k.VeldA);
            ZetTekst(e, 5, k.Plaats);
            Neem(e, k, {10});
            if (k.Codeteken == "j") ZetTekst(e, 3, "j");
            break;
        case 138:
        case 140:
            e.Bedrag[1] = b(6);
            e.Bedrag[2] = b(8);
            e.Percentage1 = SpecPercentage(b(8), b(6));
            if (Rekensoort == 140) {
                // Marks the line as one of kind 140, which is otherwise filled like 138.
                // VoegPartnerBiljetToe sets the same mark.
                e.Bedrag[3] = 1;
                if (PartnerDeelActief) {
                    e.Percentage2 = e.Percentage1;
                    e.Percentage1 = 0;
                }
            }
            break;
        case 139:
            straatKort();
            ZetTekst(e, 2, k.TekstB);
            KopieerZesTeksten();
            ZetTekst(e, 10, k.VeldA);
            e.Bedrag[1] = b(6);
            e.Bedrag[2] = b(8);
            e.Percentage1 = SpecPercentage(b(8), b(6));
            break;
        default: break;  // the line keeps only its description
    }
}

}  // namespace

// Clears the lines and both counters, but leaves SpecFactor and PartnerDeelActief as they are.
void WisSpecificaties() {
    Specificatietabel.fill(TSpecificatie{});
    SpecAantal = 0;
    SpecOmschreven = 0;
}

// Collects the cards of one rubric as lines and returns how many this call has added. Overloop
// decides what happens beyond Maximum: 0 raises, 1 folds the surplus into the last permitted line,
// 2 stops there. With Toevoegen the earlier lines stay; without it the table is cleared first.
Int32 VerzamelSpecificaties(int Persoon, int Tekstmodus, int Rekensoort, int PersoonSoort, bool AlleBedragen,
                            bool Toevoegen, int Overloop, int Maximum, std::string_view Code) {
    TCode rubriek;
    GeefCode(Code, rubriek);
    // A rubric with the "x" mark is collected without the A or E letter of a foreign person.
    const bool metPeriode = rubriek.Kenmerken.find('x') == AnsiString::npos;
    AnsiString letters = PersoonLetters(Persoon, PersoonSoort, metPeriode);
    if (!Toevoegen) WisSpecificaties();

    // The lines of this call follow the entries that were there; Maximum and the folding count from
    // the call's first line, so that lines collected before (the filer's, when the partner's are
    // appended) are never folded into this call's collective line.
    const Int32 begin = SpecAantal;
    const Int32 omschrevenBijBegin = SpecOmschreven;
    Int32 positie = 0;
    Int32 aantal = 0;
    while (VolgendeKaartSpec(positie, letters, Code)) {
        if (aantal >= Maximum) {
            if (Overloop == 0)
                throw ETeVeelSpecificaties(Code, AnsiString(Code) + ": Niet meer dan " + std::to_string(Maximum) +
                                                     " specificaties toegestaan");
            if (Overloop == 2) break;
        }
        if (aantal >= SpecMaximum) throw ETeVeelSpecificaties(Code, AnsiString(Code) + ": Te veel specificaties");
        const TKaart& k = Present_Kaart;
        // These kinds show column 8 as a share, so a card with 0 there gets no line. The test
        // comes before NieuweRegel, otherwise an empty line would be left in the table.
        if ((Rekensoort == 131 || Rekensoort == 132 || Rekensoort == 133 || Rekensoort == 139) && k.Bedrag[8] == 0 &&
            !AlleBedragen)
            continue;
        TSpecificatie& e = NieuweRegel(Code);
        aantal = checked::add(aantal, 1);
        ZetTekst(e, 1, k.Omschrijving);
        if (!k.Omschrijving.empty()) SpecOmschreven = checked::add(SpecOmschreven, 1);
        if (Tekstmodus == 2) ZetTekst(e, 2, k.TekstB);
        // Copies all 18 amounts whatever the kind; only kind 139 still differs, in text 10.
        if (AlleBedragen) {
            for (int c = 1; c <= 18; ++c) e.Bedrag[static_cast<std::size_t>(c)] = k.Bedrag[static_cast<std::size_t>(c)];
            ZetTekst(e, 2, k.TekstB);
            ZetTekst(e, 3, k.Codeteken);
            KopieerZesTeksten();
            if (Rekensoort == 139) ZetTekst(e, 10, k.VeldA);
        } else {
            VulVolgensSoort(e, Rekensoort, Tekstmodus, k);
        }
    }

    if (Overloop == 1 && aantal > Maximum) {
        TSpecificatie& verzamel = Regel(begin + Maximum);
        for (Int32 i = begin + Maximum + 1; i <= begin + aantal; ++i) {
            for (int c = 1; c <= 18; ++c) {
                const auto s = static_cast<std::size_t>(c);
                verzamel.Bedrag[s] = checked::add(verzamel.Bedrag[s], Regel(i).Bedrag[s]);
            }
            Regel(i) = TSpecificatie{};
        }
        verzamel.Tekst[1] = "Verzamelregel";
        verzamel.Tekst[2].clear();
        SpecAantal = begin + Maximum;
        SpecOmschreven = std::min(SpecOmschreven, checked::add(omschrevenBijBegin, Maximum));
        aantal = Maximum;
    }
    return aantal;
}

// Returns 0 when no collected card has a description. The lines are still in the table then, so
// the result tells more than SpecAantal does.
Int32 VerzamelSpecificatiesOmschreven(int Persoon, int Tekstmodus, int Rekensoort, int PersoonSoort, int Overloop,
                                      int Maximum, std::string_view Code) {
    const Int32 n =
        VerzamelSpecificaties(Persoon, Tekstmodus, Rekensoort, PersoonSoort, false, false, Overloop, Maximum, Code);
    return SpecOmschreven == 0 ? 0 : n;
}

Int32 VerzamelJaarstukSpecificaties(int Tekstmodus, int Modus, std::string_view Code, int Overloop, int Maximum) {
    WisSpecificaties();
    Int32 index = 0;
    Int32 aantal = 0;
    while (ZoekJaarstukKaart(index, Code)) {
        if (aantal >= Maximum) {
            if (Overloop == 0)
                throw ETeVeelSpecificaties(Code, AnsiString(Code) + ": Niet meer dan " + std::to_string(Maximum) +
                                                     " specificaties toegestaan");
            if (Overloop == 2) break;
        }
        if (aantal >= SpecMaximum) throw ETeVeelSpecificaties(Code, AnsiString(Code) + ": Te veel specificaties");
        const TKaart& k = Present_Kaart;
        aantal = checked::add(aantal, 1);
        TSpecificatie& e = Regel(aantal);
        ZetTekst(e, 1, k.Omschrijving);
        if (!k.Omschrijving.empty()) SpecOmschreven = checked::add(SpecOmschreven, 1);
        if (Tekstmodus == 2) ZetTekst(e, 2, k.TekstB);
        // Numbered apart from the calculation kinds above: 123 stands for columns 2, 3 and 4, and
        // 124 for 5, 7 and 8. An unknown value leaves the line with its texts only.
        switch (Modus) {
            case 1: case 2: case 3: case 4: case 5: Neem(e, k, {Modus}); break;
            case 12: Neem(e, k, {1, 2}); break;
            case 23: Neem(e, k, {2, 3}); break;
            case 34: Neem(e, k, {3, 4}); break;
            case 123: Neem(e, k, {2, 3, 4}); break;
            case 124: Neem(e, k, {5, 7, 8}); break;
            case 125:
                Neem(e, k, {1, 2, 3});
                ZetTekst(e, 2, k.VeldA);
                break;
            default: break;
        }
    }
    return aantal;
}

namespace {

// One investment card as the energy and environmental line reads it.
struct TMilieuRegel {
    AnsiString Omschrijving, InGebruik, Melding;
    Int32 Ingevoerd = 0, Aandeel = 0, Betaald = 0, Aftrek = 0, AftrekDitJaar = 0;
    long double Percentage = 0;
};

void VoegMilieuRegelToe(const TMilieuRegel& r, Int32& Teller) {
    // The minimum is tested on the amount entered, not on the person's share of it.
    if (!InvesteringBovenMinimum(1, r.Ingevoerd, PersoonsCode(0, 12124) == "j")) return;
    if (r.Omschrijving.empty() && r.Aandeel == 0) return;
    // Teller runs on over all calls: at 99 one more line is added, and from 100 on further cards
    // are dropped without an error.
    if (r.Aftrek == 0 || Teller > 99) return;
    TSpecificatie& e = NieuweRegel("");
    ZetTekst(e, 1, r.Omschrijving);
    e.Bedrag[1] = r.Aandeel;
    ZetTekst(e, 2, r.InGebruik);
    // The amount paid is shown only when the date of first use falls outside the financial year.
    e.Bedrag[2] = DatumInBoekjaar(r.InGebruik) ? 0 : r.Betaald;
    ZetTekst(e, 3, r.Melding);
    e.Percentage1 = r.Percentage;
    e.Bedrag[3] = r.Aftrek;
    e.Bedrag[4] = r.AftrekDitJaar;
    // Skips the first character of the notification number and reads up to ten after it: "M12345"
    // gives 12345. A text of one character or none is read as empty.
    e.Bedrag[5] = StrNaarIntOfNul(r.Melding.size() > 1 ? std::string_view(r.Melding).substr(1, 10) : "");
    Teller = checked::add(Teller, 1);
}

}  // namespace

// Neither clears the table nor resets Teller, so that a second person's lines can follow the
// first's. The caller does both beforehand.
void VerzamelMilieuInvesteringen(int Persoon, Int32& Teller) {
    const int p = checked::index(Persoon, 0, 1);
    using OK = TOndernemingsKaart;
    using PK = TPriveKaart;
    // These cards are shared by both persons; index p picks the person's own amounts from each.
    // The list further down is kept per person and needs no such index.
    for (int i = 1; i <= 100 && !OndernemingsInvesteringen.empty(); ++i) {
        const TOndernemingsKaart& k = OndernemingsKaart(i);
        TMilieuRegel r;
        r.Omschrijving = k.Omschrijving();
        r.InGebruik = k.InGebruikDatum();
        r.Melding = k.Tekst(OK::Meldingsnummer);
        r.Ingevoerd = k.Ingevuld(OK::Bedrag);
        r.Aandeel = k.Getal(OK::Bedrag, p);
        r.Betaald = k.Getal(OK::Betaald, p);
        // Eia and Mia are added together for the deduction, this year's part and the percentage,
        // so one card gives at most one line.
        r.Aftrek = checked::add(k.Getal(OK::Eia, p), k.Getal(OK::Mia, p));
        r.AftrekDitJaar = checked::add(k.Getal(OK::EiaDitJaar, p), k.Getal(OK::MiaDitJaar, p));
        r.Percentage = k.Reeel(OK::EiaPercentage, p) + k.Reeel(OK::MiaPercentage, p);
        VoegMilieuRegelToe(r, Teller);
    }
    if (!Ondernemingen.HeeftHuidige()) return;
    for (const TPriveKaart& k : Ondernemingen.HuidigeOnderneming().Bijzondere[static_cast<std::size_t>(p)]) {
        TMilieuRegel r;
        r.Omschrijving = k.Omschrijving();
        r.InGebruik = k.InGebruikDatum();
        r.Melding = k.Tekst(PK::Meldingsnummer);
        r.Ingevoerd = k.Getal(PK::Bedrag);
        r.Aandeel = k.Getal(PK::EigenBedrag);
        r.Betaald = k.Getal(PK::EigenBetaald);
        r.Aftrek = checked::add(k.Getal(PK::Eia), k.Getal(PK::Mia));
        r.AftrekDitJaar = checked::add(k.Getal(PK::EiaDitJaar), k.Getal(PK::MiaDitJaar));
        r.Percentage = k.Reeel(PK::EiaPercentage) + k.Reeel(PK::MiaPercentage);
        VoegMilieuRegelToe(r, Teller);
    }
}

// A column outside 1..18 counts as empty and does not raise.
bool SpecBedragKolomGevuld(int Kolom) {
    if (Kolom < 1 || Kolom > 18) return false;
    for (Int32 i = 1; i <= SpecAantal; ++i)
        if (Regel(i).Bedrag[static_cast<std::size_t>(Kolom)] != 0) return true;
    return false;
}

bool SpecTekstKolomGevuld(int Kolom) {
    if (Kolom < 1 || Kolom > 5) return false;
    for (Int32 i = 1; i <= SpecAantal; ++i)
        if (!Regel(i).Tekst[static_cast<std::size_t>(Kolom)].empty()) return true;
    return false;
}

// As the card totals are: lines whose sum goes beyond what a cell holds total that bound.
Int32 SpecBedragKolomTotaal(int Kolom) {
    if (Kolom < 1 || Kolom > 18) return 0;
    // Summed in 64 bits, so that the 32-bit amounts cannot overflow before BinnenCel limits the
    // result.
    Int64 som = 0;
    for (Int32 i = 1; i <= SpecAantal; ++i) som += Regel(i).Bedrag[static_cast<std::size_t>(Kolom)];
    return BinnenCel(som);
}

// Compares the ten texts and 18 amounts. The percentages are not compared, so lines that differ
// only there count as equal.
bool ZelfdeSpecificaties(int I, int J) {
    const TSpecificatie& a = Regel(I);
    const TSpecificatie& b = Regel(J);
    for (int k = 1; k <= 10; ++k)
        if (a.Tekst[static_cast<std::size_t>(k)] != b.Tekst[static_cast<std::size_t>(k)]) return false;
    for (int k = 1; k <= 18; ++k)
        if (a.Bedrag[static_cast<std::size_t>(k)] != b.Bedrag[static_cast<std::size_t>(k)]) return false;
    return true;
}

// One equal pair is enough to number the whole list: "Bank", "Bank", "Spaar" becomes "1 Bank", "2
// Bank", "3 Spaar". The number goes in front, so if ZetTekst has to cut, the end of the
// description is lost and not the number.
void NummerDubbeleSpecificaties() {
    if (SpecAantal < 2) return;
    bool dubbel = false;
    for (Int32 i = 1; i < SpecAantal && !dubbel; ++i)
        for (Int32 j = i + 1; j <= SpecAantal && !dubbel; ++j) dubbel = ZelfdeSpecificaties(i, j);
    if (!dubbel) return;
    for (Int32 i = 1; i <= SpecAantal; ++i) ZetTekst(Regel(i), 1, std::to_string(i) + " " + Regel(i).Tekst[1]);
}

// A as a percentage of B, rounded to two decimals and at most 100: 2 of 3 gives 6667.17, cut to
// 6667, so 66.67. A zero on either side gives 0, which also keeps B out of the division.
long double SpecPercentage(Int32 A, Int32 B) {
    if (A == 0 || B == 0) return 0;
    if (A == B) return 100;
    const long double q = std::min(static_cast<long double>(A) / B, 1.0L);
    return std::trunc(q * 10000 + 0.5L) / 100;
}

// Fills texts 5 to 10 of the last line from Present_Kaart. It needs a line to exist: with
// SpecAantal at 0 the index is out of range for Regel.
void KopieerZesTeksten() {
    TSpecificatie& e = Regel(SpecAantal);
    const TKaart& k = Present_Kaart;
    ZetTekst(e, 5, k.Straat);
    ZetTekst(e, 6, k.Huisnummer);
    ZetTekst(e, 7, k.Toevoeging);
    ZetTekst(e, 8, k.Postcode);
    ZetTekst(e, 9, k.Plaats);
    ZetTekst(e, 10, k.Land);
}

// A negative N counts as 0; converted to size_t as it stands, it would become a huge length and
// cut nothing.
AnsiString KortTekst(std::string_view S, int N) {
    return AnsiString(S.substr(0, std::min<std::size_t>(S.size(), static_cast<std::size_t>(std::max(N, 0)))));
}

void VulSpecificatiesUitLijst(int Persoon, Int32& Aantal) {
    WisSpecificaties();
    Aantal = 0;
    const auto voegToe = [&](int p) {
        for (const TABAandeel& slot : ABlijst[static_cast<std::size_t>(checked::index(p, 0, 1))]) {
            using A = TABAandeelIndeling;
            // A slot without a company name gets no line, even if other fields are filled.
            if (slot.TekstLengte(A::Naam) == 0) continue;
            TSpecificatie& e = NieuweRegel("");
            ZetTekst(e, 1, slot.Tekst(A::OmschrijvingLijst));
            ZetTekst(e, 2, slot.Tekst(A::AantalLijst));
            Aantal = checked::add(Aantal, 1);
        }
    };
    voegToe(Persoon);
    if (RekenHooks().GekozenVariant(Persoon) == 1) voegToe(VitDbForms::AnderePersoon(Persoon));
}

void VoegGroeneBeleggingenToe(int Persoon) {
    if (!Waardetabel) return;
    const int variant = RekenHooks().GekozenVariant(Persoon);
    // Entity 0 or 1 is a person and 2 the pair; the M form adds 4. Person 1 alone with the M form
    // is 5, the pair 6.
    const int entiteit = (InclusiefPartner(Persoon) ? 2 : Persoon) + (RekenToestand().IsMBiljet(Persoon) ? 4 : 0);
    const Int32 w = (*Waardetabel)(variant, entiteit, 241);
    if (w == 0) return;
    TSpecificatie& e = NieuweRegel("");
    ZetTekst(e, 1, "Vrijgestelde groene beleggingen");
    // Written as a negative amount, so that the column total comes out lower by the exemption.
    e.Bedrag[2] = checked::neg(w);
}

// Returns the number of lines added, 0 or 1, for the caller's count. Only a foreign person with
// variant 1 and a value of at least 1 gets the line.
Int32 VoegPartnerBiljetToe(int Persoon, int Item) {
    auto& t = RekenToestand();
    if (!t.IsBuitenlands(Persoon) || RekenHooks().GekozenVariant(Persoon) != 1) return 0;
    const Int32 w = t.WaardeVoorPeriode(Persoon, Item, t.IsMBiljet(Persoon) ? 8 : 0);
    if (w < 1) return 0;
    TSpecificatie& e = NieuweRegel("");
    ZetTekst(e, 1, "I.v.m. ander biljet partner");
    e.Bedrag[1] = w;
    e.Bedrag[2] = w;
    e.Bedrag[3] = 1;
    return 1;
}

void VoegRegelToe(Int32 Bedrag, int Kolom, std::string_view Tekst) {
    // Checked before NieuweRegel, so that a wrong column raises without leaving an empty line
    // behind.
    const auto k = static_cast<std::size_t>(checked::index(Kolom, 1, 18));
    TSpecificatie& e = NieuweRegel("");
    ZetTekst(e, 1, KortTekst(Tekst, 60));
    // The sign is turned: a positive Bedrag is a deduction in the column.
    e.Bedrag[k] = checked::neg(Bedrag);
}

// ---------------------------------------------------------------------------------------------------
// Collectors

namespace {

// The limit holds per rubric and per person, because each collecting call counts from its own
// first line.
constexpr int MaxBox3 = 99;

// One rubric for the person and, when the partner's cards count with the person's, for the partner.
// Skip: not collected for a person with the C form.
Int32 VerzamelBeiden(int Persoon, std::string_view Code, int Soort, int Tekstmodus, int Overloop, bool Skip,
                     bool metPartner, bool partnerDeel = false) {
    Int32 n = 0;
    const auto een = [&](int p) {
        if (Skip && RekenToestand().IsCBiljet(p)) return;
        // Appends, so the table has to be cleared by the caller before its first rubric.
        n = checked::add(n, VerzamelSpecificaties(p, Tekstmodus, Soort, 0, false, true, Overloop, MaxBox3, Code));
    };
    een(Persoon);
    if (metPartner) {
        PartnerDeelActief = partnerDeel;
        try {
            een(VitDbForms::AnderePersoon(Persoon));
        } catch (...) {
            PartnerDeelActief = false;
            throw;
        }
        PartnerDeelActief = false;
    }
    return n;
}

void Eenvoudig(int Persoon, Int32& Aantal, std::initializer_list<const char*> codes, int Soort, int Tekstmodus,
               int Overloop, bool Skip) {
    WisSpecificaties();
    Aantal = 0;
    for (const char* c : codes)
        Aantal = checked::add(Aantal, VerzamelBeiden(Persoon, c, Soort, Tekstmodus, Overloop, Skip,
                                                     InclusiefPartner(Persoon)));
}

// 3040.00 and 3110.00: with a foreign situation the partner's lines carry the shared percentage.
void MetDeelPartner(int Persoon, Int32& Aantal, const char* code) {
    WisSpecificaties();
    const bool buitenlands = RekenToestand().IsBuitenlands(Persoon);
    // Only kind 132 looks at the partner flag; the flag and the kind therefore follow the same
    // condition.
    Aantal = VerzamelBeiden(Persoon, code, buitenlands ? 132 : 131, 2, 0, false, InclusiefPartner(Persoon), buitenlands);
}

// 3080.00/3080.50 and 3130.00/3150.00: the resident and the foreign rubric by the person's form kind.
void BinnenEnBuiten(int Persoon, Int32& Aantal, const char* binnen, const char* buiten, int Tekstmodus, int Item) {
    WisSpecificaties();
    Aantal = 0;
    auto& t = RekenToestand();
    const bool buitenlands = t.IsBuitenlands(Persoon);
    const bool metPartner = InclusiefPartner(Persoon);
    // A resident gets only the first rubric, a foreign person with the M form both, and another
    // foreign person only the second. The partner flag has no effect on kind 138, so lines of the
    // first rubric keep their percentage in Percentage1.
    if (!buitenlands || t.IsMBiljet(Persoon))
        Aantal = checked::add(Aantal, VerzamelBeiden(Persoon, binnen, 138, Tekstmodus, 0, false, metPartner, buitenlands));
    if (buitenlands)
        Aantal = checked::add(Aantal, VerzamelBeiden(Persoon, buiten, 140, Tekstmodus, 0, false, metPartner, buitenlands));
    Aantal = checked::add(Aantal, VoegPartnerBiljetToe(Persoon, Item));
}

struct TInkomstenRubriek {
    const char* Code;
    int Soort;
    // True leaves out this rubric's cards for a person with the C form.
    bool Skip;
};

void Inkomsten(int Persoon, Int32& Aantal, std::initializer_list<TInkomstenRubriek> rubrieken) {
    WisSpecificaties();
    Aantal = 0;
    const bool metPartner = RekenHooks().GekozenVariant(Persoon) == 1;
    for (const auto& r : rubrieken)
        Aantal = checked::add(Aantal, VerzamelBeiden(Persoon, r.Code, r.Soort, 0, 0, r.Skip, metPartner));
    // Kinds 1, 3 and 4 each fill a single column, so this sum puts the amount of each line, from
    // whatever rubric, in column 5, where they can be totalled together.
    for (Int32 i = 1; i <= SpecAantal; ++i) {
        TSpecificatie& e = Regel(i);
        e.Bedrag[5] = checked::add(checked::add(e.Bedrag[3], e.Bedrag[1]), e.Bedrag[4]);
    }
}

}  // namespace

void Totaal3010_00(int Persoon, Int32& Aantal) { Eenvoudig(Persoon, Aantal, {"3010.00"}, 2, 2, 0, true); }
void Totaal3010_10(int Persoon, Int32& Aantal) { Eenvoudig(Persoon, Aantal, {"3010.10"}, 2, 2, 0, true); }
void Totaal3022(int Persoon, Int32& Aantal) { Eenvoudig(Persoon, Aantal, {"3022.00", "3024.00"}, 2, 2, 0, true); }
void Totaal3031(int Persoon, Int32& Aantal) { Eenvoudig(Persoon, Aantal, {"3031.00"}, 2, 0, 0, true); }
void Totaal3060(int Persoon, Int32& Aantal) { Eenvoudig(Persoon, Aantal, {"3060.00"}, 2, 2, 0, true); }
void Totaal3040(int Persoon, Int32& Aantal) { MetDeelPartner(Persoon, Aantal, "3040.00"); }
// Kind 133 with overflow 1: from the hundredth line on, a person's cards are folded into a
// collective line. Totaal3120 and Totaal3140 do the same, while the others raise.
void Totaal3050(int Persoon, Int32& Aantal) { Eenvoudig(Persoon, Aantal, {"3050.00"}, 133, 0, 1, true); }
void Totaal3080(int Persoon, Int32& Aantal) { BinnenEnBuiten(Persoon, Aantal, "3080.00", "3080.50", 0, 202); }
void Totaal3110(int Persoon, Int32& Aantal) { MetDeelPartner(Persoon, Aantal, "3110.00"); }
void Totaal3120(int Persoon, Int32& Aantal) { Eenvoudig(Persoon, Aantal, {"3120.00"}, 139, 2, 1, true); }
void Totaal3130(int Persoon, Int32& Aantal) { BinnenEnBuiten(Persoon, Aantal, "3130.00", "3150.00", 2, 207); }
void Totaal3140(int Persoon, Int32& Aantal) { Eenvoudig(Persoon, Aantal, {"3140.00"}, 138, 2, 1, true); }

void TotaalInkomsten(int Persoon, Int32& Aantal) {
    Inkomsten(Persoon, Aantal,
              {{"0980.00", 3, false}, {"0320.00", 1, false}, {"2020.00", 1, false}, {"2030.00", 4, false},
               {"3022.00", 4, true}, {"3024.00", 4, true}});
}

// Here 3022.00 and 3024.00 are collected for a person with the C form too, unlike in
// TotaalInkomsten.
void TotaalWerkEnWoning(int Persoon, Int32& Aantal) {
    Inkomsten(Persoon, Aantal,
              {{"2020.00", 1, false}, {"2030.00", 4, false}, {"3022.00", 4, false}, {"3024.00", 4, false}});
}
