#include "calculation/RekenAllesDoor.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "calculation/PartnerSituatie.h"
#include "calculation/Rekenhulp.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "returndata/CodeTabel.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/RekenKaart.h"
#include "returndata/RekenToestand.h"
#include "returndata/Specificaties.h"

void (*HerberekenAangifteHook)() = nullptr;
std::vector<TKaarttotaalBuitenBereik> KaarttotalenBuitenBereik;
void (*ZetAfdrukPersoon)(Int32 Persoon) = nullptr;

namespace {

void AfdrukPersoonNul() {
    if (ZetAfdrukPersoon) ZetAfdrukPersoon(0);
}

// The positions 1..F of the card table, F its fill counter (never beyond the table, so that a full
// table is visited up to its last card); none when F is at most 1.
Int32 LaatstePositie() {
    if (KaartVulteller <= 1) return 0;
    return std::min(KaartVulteller, KaartAantal);
}

// The rubric of the running pass's current card. The passes read the code table's record in place
// instead of copying it into HuidigeCode per card (a rubric is some hundred bytes of texts); HuidigeCode
// receives the last rubric found once, when the pass ends, as it did when every card copied it.
const TCode* Rubriek = nullptr;
Int32 RubriekSlot = 0;

// The rubrics the running pass has found, by code: a pass looks up the rubric of every card, mostly
// among a few codes, and the code table does not change while a pass runs. A code of up to 8 characters
// is one number with its length (the first four and the last four bytes, overlapping below 8); a longer
// code is looked up each time.
struct TPassRubrieken {
    struct TRegel {
        std::uint64_t Getal = 0;
        std::uint32_t Lengte = 0;
        std::uint32_t Pass = 0;  // the pass that found it; 0 never
        Int32 Slot = 0;
        const TCode* Code = nullptr;
    };
    std::array<TRegel, 64> Regels{};
    std::uint32_t Pass = 0;

    void Begin() {
        if (++Pass == 0) {
            Regels.fill({});
            Pass = 1;
        }
    }

    // The slot of the code (0: not in the table) and its record.
    Int32 Zoek(std::string_view c, const TCode*& code) {
        const std::size_t n = c.size();
        if (n < 4 || n > 8) return ZoekTraag(c, code);
        std::uint32_t voor, achter;
        std::memcpy(&voor, c.data(), 4);
        std::memcpy(&achter, c.data() + n - 4, 4);
        const std::uint64_t getal = (static_cast<std::uint64_t>(achter) << 32) | voor;
        TRegel& r = Regels[((getal ^ n) * 0x9E3779B97F4A7C15ULL) >> 58];
        if (r.Pass != Pass || r.Getal != getal || r.Lengte != n) {
            r.Slot = ZoekTraag(c, r.Code);
            r.Getal = getal;
            r.Lengte = static_cast<std::uint32_t>(n);
            r.Pass = Pass;
        }
        code = r.Code;
        return r.Slot;
    }

    static Int32 ZoekTraag(std::string_view c, const TCode*& code) {
        const Int32 slot = ZoekCode(c);
        code = slot != 0 ? &CodeOp(slot) : nullptr;
        return slot;
    }
};
TPassRubrieken PassRubrieken;

// The card's rubric made current; false when its code is not in the table.
bool ZoekRubriek(const TKaart& kaart) {
    const TCode* code = nullptr;
    const Int32 slot = PassRubrieken.Zoek(kaart.KaartCode, code);
    if (slot == 0) return false;
    Rubriek = code;
    RubriekSlot = slot;
    return true;
}

const TCode& HuidigeRubriek() { return *Rubriek; }

// Starts a pass: no rubric found yet.
void BeginPass() {
    Rubriek = nullptr;
    PassRubrieken.Begin();
}

// Ends a pass: HuidigeCode holds the last rubric the pass found.
void EindPass() {
    if (Rubriek) HuidigeCode = *Rubriek;
    Rubriek = nullptr;
}

bool HeeftKenmerk(char c) { return HuidigeRubriek().Kenmerken.find(c) != AnsiString::npos; }

void ZetVrijTenzijNieuw(TKaartPositie& pos) {
    if (pos.Status != KaartNieuw) pos.Status = KaartVrij;
}

bool IsEenVan(std::string_view s, std::initializer_list<std::string_view> lijst) {
    return std::find(lijst.begin(), lijst.end(), s) != lijst.end();
}

// The owner letter is one of these letters: a test of one character, where a list of texts costs a
// comparison call per entry on every card of a pass.
bool IsLetterUit(std::string_view letter, std::string_view letters) {
    if (letter.size() != 1) return false;
    for (char c : letters)
        if (c == letter[0]) return true;
    return false;
}

// A converted card's first text: at most its first 70 characters, only 32-126 kept, cut to the
// rubric's width (at most 79; a long-description rubric keeps what its card takes).
void SchoonConversieTekst(TKaart& kaart) {
    AnsiString t;
    for (unsigned char c : std::string_view(kaart.Omschrijving).substr(0, std::min<std::size_t>(kaart.Omschrijving.size(), 70)))
        if (c >= 32 && c <= 126) t += static_cast<char>(c);
    const std::size_t lengte = std::min<std::size_t>(EersteTekstLengte(HuidigeRubriek(), false), LangeOmschrijvingMax);
    if (t.size() > lengte) t.resize(lengte);
    kaart.Omschrijving = t;
}

// The start of the card two positions on (its status, code, owner letter and amounts), fetched while this
// one is worked: a pass meets every card once, and most of its time went in waiting for each card's
// first lines.
[[gnu::always_inline]] inline void HaalKaartVooruit(Int32 n, Int32 laatste) {
    if (n + 2 > laatste) return;
    const auto* p = reinterpret_cast<const char*>(&Kaartenbak[static_cast<std::size_t>(n + 1)]);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
    __builtin_prefetch(p + 128);
}

// Runs f on every position with its card as the card in work, in place. The current card ends as a copy
// of the last card, as when every card was copied through it.
template <class F>
void VoorElkePositie(F f) {
    BeginPass();
    const Int32 laatste = LaatstePositie();
    struct TTerug {
        ~TTerug() { KaartInBewerking = &Present_Kaart; }
    } terug;
    // KaartOp notes the highest card handed out; the table's own cards in between are then read
    // directly.
    if (laatste >= 1) KaartOp(laatste);
    for (Int32 n = 1; n <= laatste; ++n) {
        HaalKaartVooruit(n, laatste);
        TKaartPositie& pos = Kaartenbak[static_cast<std::size_t>(n - 1)];
        KaartInBewerking = &pos.Kaart;
        f(pos);
    }
    KaartInBewerking = &Present_Kaart;
    if (laatste >= 1) Present_Kaart = KaartOp(laatste).Kaart;
    EindPass();
}

}  // namespace

int KaarttotaalRij(std::string_view Letter) { return PersoonIndex(Letter); }

void DeactiveerOngeldigeKaarten() {
    // Only reads the cards: no copy through the current card, which ends as the last card all the same.
    BeginPass();
    const Int32 laatste = LaatstePositie();
    if (laatste >= 1) KaartOp(laatste);
    for (Int32 n = 1; n <= laatste; ++n) {
        HaalKaartVooruit(n, laatste);
        TKaartPositie& pos = Kaartenbak[static_cast<std::size_t>(n - 1)];
        if (IsLetterUit(pos.Kaart.Persoonsletter, "FB") && ZoekRubriek(pos.Kaart) && !HeeftKenmerk('C'))
            pos.Status = KaartVrij;
    }
    if (laatste >= 1) Present_Kaart = KaartOp(laatste).Kaart;
    EindPass();
}

namespace {

// Per rubric of the code table, its amount slots that carry a totals item, in slot order: made once per
// rubric in a count of the cards (the code table does not change during it) instead of going over all
// 19 slots of every card.
struct TTotaalSlots {
    std::uint8_t Aantal = 0;
    std::array<std::uint8_t, 19> Slot{};
    std::array<std::uint16_t, 19> Item{};
    // Every item within the card totals (1000..1800): the count adds into the row without the index
    // check per amount.
    bool BinnenTabel = true;
};
std::array<TTotaalSlots, CodeTabelSlots + 1> TotaalSlots;
std::array<bool, CodeTabelSlots + 1> TotaalSlotsGemaakt{};

const TTotaalSlots& TotaalSlotsVanRubriek() {
    const auto s = static_cast<std::size_t>(RubriekSlot);
    TTotaalSlots& t = TotaalSlots[s];
    if (!TotaalSlotsGemaakt[s]) {
        t.Aantal = 0;
        for (std::size_t i = 0; i <= 18; ++i) {
            const std::uint16_t item = HuidigeRubriek().ItemNrs()[i];
            if (item == 0) continue;
            t.Slot[t.Aantal] = static_cast<std::uint8_t>(i);
            t.Item[t.Aantal] = item;
            ++t.Aantal;
        }
        t.BinnenTabel = std::all_of(t.Item.begin(), t.Item.begin() + t.Aantal,
                                    [](std::uint16_t item) { return item >= 1000 && item <= 1800; });
        TotaalSlotsGemaakt[s] = true;
    }
    return t;
}

// A card total beyond what a cell holds (CelGrens) is more than a return can mean; within that bound every
// sum and difference of a few totals the calculation makes stays within 32 bits. A total beyond it holds the bound,
// as far as its exact sum lies (a refund after a payment brings the sum back), and the check before sending names it.
constexpr Int64 KaarttotaalGrens = CelGrens;

// The card totals that went beyond the bound in the count, each with its exact sum. Empty in every return but one
// whose figures no return can mean; the count then adds every amount here.
struct TBuitenBereik {
    struct TTotaal {
        int Rij;
        std::uint16_t Item;
        Int64 Som;
    };
    std::vector<TTotaal> Totalen;

    // Adds the amount into the total (of row Rij, item Item) of a card of rubric Code.
    void Tel(Int32& Totaal, int Rij, std::uint16_t Item, Int32 Bedrag, const AnsiString& Code) {
        for (TTotaal& t : Totalen)
            if (t.Rij == Rij && t.Item == Item) {
                t.Som += Bedrag;
                Totaal = BinnenCel(t.Som);
                return;
            }
        const Int64 Som = static_cast<Int64>(Totaal) + Bedrag;
        Totaal = BinnenCel(Som);
        if (Totaal == Som) return;
        Totalen.push_back({Rij, Item, Som});
        KaarttotalenBuitenBereik.push_back({Rij, Item, Code});
    }
};
TBuitenBereik BuitenBereik;

}  // namespace

void TelKaartenOp() {
    using namespace std::string_view_literals;
    TotaalSlotsGemaakt.fill(false);
    BuitenBereik.Totalen.clear();
    KaarttotalenBuitenBereik.clear();
    VerderePaginas = false;
    for (auto& rij : Totaaltabel) rij.fill(0);
    Leeftijden = {};
    TotaalItem(0, 1000) = 2147483647;
    TotaalItem(1, 1000) = 2147483647;
    AfdrukPersoonNul();
    VoorElkePositie([](TKaartPositie& pos) {
        TKaart& k = *KaartInBewerking;
        if (IsLetterUit(k.Persoonsletter, "CGBF") &&
            IsEenVan(k.KaartCode, {"0330.00", "0340.00", "0350.00", "2010.00"}))
            pos.Status = KaartVrij;
        // Only active cards count: a card switched off here or by an earlier pass adds nothing, so the
        // totals do not depend on whether the card box has compacted the table yet.
        if (pos.Status == KaartVrij) return;
        if (!ZoekRubriek(k)) return;
        if (!KaartGevuld(k, HuidigeRubriek())) {
            ZetVrijTenzijNieuw(pos);
            return;
        }
        if (HuidigeRubriek().Extra1Soort() == 2) k.Bedrag[0] = KalenderdagenInPeriode(k.VeldA, "2020");
        if (k.Conversiemerk == "*"sv) SchoonConversieTekst(k);
        for (char& c : k.Codeteken) c = rt::lowerChar(c);  // Kleineletters, in place
        RekenKaartDoor(HuidigeRubriek().Rekensoort);
        const int rij = KaarttotaalRij(k.Persoonsletter);
        const TTotaalSlots& slots = TotaalSlotsVanRubriek();
        if (slots.BinnenTabel && BuitenBereik.Totalen.empty()) [[likely]] {
            auto& totalen = Totaaltabel[static_cast<std::size_t>(rij)];
            for (std::size_t n = 0; n < slots.Aantal; ++n) {
                Int32& totaal = totalen[slots.Item[n] - 1000u];
                const Int64 som = static_cast<Int64>(totaal) + k.Bedrag[slots.Slot[n]];
                if (som > KaarttotaalGrens || som < -KaarttotaalGrens) [[unlikely]]
                    BuitenBereik.Tel(totaal, rij, slots.Item[n], k.Bedrag[slots.Slot[n]], k.KaartCode);
                else
                    totaal = static_cast<Int32>(som);
            }
        } else {
            for (std::size_t n = 0; n < slots.Aantal; ++n)
                BuitenBereik.Tel(TotaalItem(rij, slots.Item[n]), rij, slots.Item[n], Getbedrag(slots.Slot[n]),
                                 k.KaartCode);
        }
    });
    AfdrukPersoonNul();
}

namespace {

// What the card calculation reads of the last recalculation: per person the form kinds and the months
// of the foreign period (variant 2, entity 8 + person, item 204), with the direction of the migration,
// by which the sale of a home in the year of migration is corrected.
struct TKaartToestand {
    std::array<bool, 2> Buitenlands{}, MBiljet{};
    PERSOONSLID(Afgeleid, Buitenlands);  // taken before and after each round
    PERSOONSLID(Afgeleid, MBiljet);
    bool Emigratie = false;
    std::array<Int32, 2> Maanden{};
    PERSOONSLID(Afgeleid, Maanden);
    bool operator==(const TKaartToestand&) const = default;
};

TKaartToestand KaartToestand() {
    TKaartToestand k;
    auto& t = RekenToestand();
    for (int p = 0; p < 2; ++p) {
        k.Buitenlands[static_cast<std::size_t>(p)] = t.IsBuitenlands(p);
        k.MBiljet[static_cast<std::size_t>(p)] = t.IsMBiljet(p);
        k.Maanden[static_cast<std::size_t>(p)] = Waardetabel ? (*Waardetabel)(2, 8 + p, 204) : 0;
    }
    k.Emigratie = t.Emigratie();
    return k;
}

}  // namespace

void RekenAllesDoor() {
    // The cards are counted before the recalculation, with the residence the last recalculation left.
    // When this one changes it (the first run after a migration is entered), the cards are counted and
    // the return recalculated again, so that one call gives the final figures; the residence depends on
    // the person data, not on the cards, so a second round settles it.
    for (int ronde = 0; ronde < 3; ++ronde) {
        const TKaartToestand voor = KaartToestand();
        DeactiveerOngeldigeKaarten();
        TelKaartenOp();
        if (!HerberekenAangifteHook) return;
        HerberekenAangifteHook();
        if (KaartToestand() == voor) return;
    }
}

void VerplaatsKaartenNaarNLPeriode(int persoon) {
    using namespace rekenhulp;
    const int p = Pers(persoon);
    VoorElkePositie([p](TKaartPositie& pos) {
        TKaart& k = *KaartInBewerking;
        if (!ZoekRubriek(k)) return;
        if (!KaartGevuld(k, HuidigeRubriek())) {
            ZetVrijTenzijNieuw(pos);
            return;
        }
        if (!HeeftKenmerk('M')) return;
        if (p == 0 && k.Persoonsletter == "A") k.Persoonsletter = "C";
        if (p == 1 && k.Persoonsletter == "E") k.Persoonsletter = "G";
    });
    PersoonsItem(p, 6709) = plus(PersoonsItem(p, 6709), 1);
    AfdrukPersoonNul();
}

void ZetKaartenTerugNaarPersoon() {
    VoorElkePositie([](TKaartPositie& pos) {
        TKaart& k = *KaartInBewerking;
        if (!ZoekRubriek(k)) return;
        if (!KaartGevuld(k, HuidigeRubriek())) {
            ZetVrijTenzijNieuw(pos);
            return;
        }
        if (k.Persoonsletter == "C") k.Persoonsletter = "A";
        else if (k.Persoonsletter == "G") k.Persoonsletter = "E";
    });
    AfdrukPersoonNul();
}

void WisNLPeriodeKaarten() {
    VoorElkePositie([](TKaartPositie& pos) {
        if (IsLetterUit(KaartInBewerking->Persoonsletter, "CG")) pos.Status = KaartVrij;
    });
}

void WisKaartenMetPeriodeM() {
    VoorElkePositie([](TKaartPositie& pos) {
        if (IsLetterUit(KaartInBewerking->Persoonsletter, "ABE") && ZoekRubriek(*KaartInBewerking) && HeeftKenmerk('M'))
            pos.Status = KaartVrij;
    });
}

void VerplaatsBuitenlandKaarten() {
    VoorElkePositie([](TKaartPositie& pos) {
        TKaart& k = *KaartInBewerking;
        if (ZoekRubriek(k) && KaartGevuld(k, HuidigeRubriek())) {
            if (k.Persoonsletter == "B") k.Persoonsletter = "A";
            else if (k.Persoonsletter == "F") k.Persoonsletter = "E";
        } else {
            ZetVrijTenzijNieuw(pos);
        }
    });
    // The person screen offers the move into the Dutch period once, while this count is 0.
    for (int p = 0; p < 2; ++p) PersoonsItem(p, 6709) = 0;
}
