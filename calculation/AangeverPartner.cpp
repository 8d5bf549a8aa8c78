#include "calculation/AangeverPartner.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "calculation/Lijfrente.h"
#include "calculation/Toeslagen.h"
#include "calculation/Verdeling.h"
#include "calculation/VolgendJaar.h"
#include "foundation/Datums.h"
#include "foundation/Getallen.h"
#include "foundation/VitUtils.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Middeling.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/ZelStream.h"

void (*HerberekenNaPersoonswissel)() = nullptr;

namespace {

// Text items that belong to the household rather than to one person: never swapped or cleared.
bool IsHuishoudTekst(int item) {
    return (item >= 10004 && item <= 10011) || (item >= 10084 && item <= 10088) || (item >= 10181 && item <= 10185);
}

// What the screens ask once for the couple (or once for the return) and keep in one person's record, which every
// reader takes from that record whoever files: it belongs to the place, not to the person, and a swap leaves it
// where it is, so that a swap back gives it back. Texts: last year's situation that the recalculation shows
// beside the questions (10001, from codes 12101 and 12102); the date and place of signing, the office's
// database number, the return's contact person and who handled it; the period of marriage and the divorce date
// (Persoon screen); the rent allowance's co-residents, their birth dates and incomes in the filer's record and
// their child markers in the partner's; the representative of a deceased filer with the country beside the
// address.
bool IsPaarTekst(int item) {
    return item == 10001 || item == 10016 || item == 10029 || item == 10030 || item == 10040 || item == 10056 ||
           item == 10058 || item == 10138 || item == 10139 || (item >= 10032 && item <= 10036) ||
           (item >= 10121 && item <= 10135);
}
// Items: the weeks of possible tax interest of the split dialog, the time spent on the return, the
// co-residents' incomes and the child budget received; and what the recalculation works out for the couple
// into the filer's record only (the capital comparison's joint lines, the allowances' household income,
// persons, premiums and childcare hours and costs): swapped, the partner's record would keep the last of them
// for good, as no recalculation writes it there.
bool IsPaarItem(int item) {
    static constexpr int Items[] = {6124, 6163, 6179, 6180, 6364, 6473, 6613, 6614, 6617,
                                    6622, 6624, 6633, 6656, 6657, 6699};
    return (item >= 6628 && item <= 6632) || std::ranges::find(Items, item) != std::end(Items);
}
// The migration kind of an M form; the box-3 and own-home answers of the couple; the report's print choices of
// box 3, the own home, the capital comparison and the allowances, with the partner's "Bij wie afdrukken?"
// of the two allowances; the address in the page header; the special rate of a lump-sum annuity; the energy
// investments' threshold; the representative's gender and phone choice; last year's situation, which the
// conversion writes into the filer's record.
constexpr int PaarCodes[] = {12024, 12027, 12029, 12048, 12080, 12084, 12088, 12090, 12091, 12092,
                             12093, 12101, 12102, 12108, 12110, 12114, 12118, 12124};

// The split page's parts, kept in the filer's record. Those of the own home, the personal deductions and the
// box-3 base are the partner's share of the pair's amount and the filer has the rest: after a swap the new
// partner is the former filer, whose share is the pair's amount less the part, which a swap back turns into the
// part again. The pair's amount is the one the recalculation divides the part of: of the year, or of a couple's
// one Dutch period (VerdeelPlaats); the box-3 base of two migrants lies in their Dutch periods (6327) and foreign
// periods (6328). A part is turned only where the couple divides it: elsewhere nothing reads it, and it stays as
// it was.
enum class TPaarbedrag { Verdeling, Box3, Box3Buitenland };
struct TAandeel {
    int Deel, Item;
    TPaarbedrag Paar = TPaarbedrag::Verdeling;
};
constexpr TAandeel Aandelen[] = {{6342, 139}, {6343, 397}, {6344, 363},
                                 {6345, 338}, {6346, 384}, {6347, 392},
                                 {6327, 279, TPaarbedrag::Box3}, {6328, 279, TPaarbedrag::Box3Buitenland}};
// Those of the remainder of the personal deductions (6451), of the benefit of a substantial interest (6348) and
// of the dividend tax (6349) are what goes from the filer to the partner beyond each one's own: after a swap the
// same amount goes the other way and changes sign, and a change of either person's own amount stays his,
// swapped or not.
constexpr int Overdrachten[] = {6348, 6349, 6451};
// The split dialog's shares per mille of the six components (DraaiPromilles), in both records.
bool IsPromille(int item) { return item >= 6334 && item <= 6339; }
bool IsVerdeeldDeel(int item) {
    return IsPromille(item) || std::ranges::find(Overdrachten, item) != std::end(Overdrachten) ||
           std::ranges::find(Aandelen, item, &TAandeel::Deel) != std::end(Aandelen);
}

// The entity of the pair's amount a part divides, or -1 where the couple does not divide it.
int Paarentiteit(const TAandeel& a) {
    const bool tweeMigranten = IsMBiljet[0] && IsMBiljet[1];
    switch (a.Paar) {
        case TPaarbedrag::Verdeling:
            // The own home is divided by partners of the whole year only; a couple over its one Dutch period keeps
            // its own.
            if (a.Item == 139 ? !HeelJaarPartners() : !PaarVerdeelt()) return -1;
            return VerdeelPlaats().Samen;
        case TPaarbedrag::Box3: return !PaarVerdeelt() ? -1 : tweeMigranten ? 6 : 2;
        case TPaarbedrag::Box3Buitenland: return PaarVerdeelt() && tweeMigranten ? 10 : -1;
    }
    return -1;
}

// A part as the other side sees it; a part the couple does not divide stays.
Int32 GedraaidDeel(int item, Int32 deel) {
    if (std::ranges::find(Overdrachten, item) != std::end(Overdrachten)) return rt::checked::neg(deel);
    const auto a = std::ranges::find(Aandelen, item, &TAandeel::Deel);
    if (a == std::end(Aandelen)) return deel;
    const int e = Paarentiteit(*a);
    return e < 0 ? deel : rt::checked::sub(T(1, e, a->Item), deel);
}

// The parts in the filer's record and in the copy kept on the assessment screen ("Kopie eerdere verdeling
// terugzetten" puts it back), and the split dialog's shares.
void WisselVerdeling() {
    for (const TAandeel& a : Aandelen) PersoonsItem(0, a.Deel) = GedraaidDeel(a.Deel, PersoonsItem(0, a.Deel));
    for (int i : Overdrachten) PersoonsItem(0, i) = GedraaidDeel(i, PersoonsItem(0, i));
    DraaiBewaardeVerdeling(GedraaidDeel);
    DraaiPromilles();
}

// A person's slot list (land parcels, loans from private lenders, holdings of a substantial interest) goes with
// the person; each filled slot says whose it is, as the return file reads it.
template <class Lijst>
void WisselSlotlijst(Lijst& lijst) {
    std::swap(lijst[0], lijst[1]);
    for (int p = 0; p <= 1; ++p)
        for (auto& slot : lijst[p])
            if (slot.Gevuld()) slot.ZetPersoon(p);
}

// Each investment card carries the person whose it is, as the return file reads and writes it: the cards
// van up to tot that changed places say so.
template <class Kaarten>
void ZetKaartpersonen(Kaarten& kaarten, std::size_t van, std::size_t tot) {
    for (int p = 0; p <= 1; ++p)
        for (std::size_t c = van; c < std::min(kaarten[p].size(), tot); ++c)
            kaarten[p][c].ZetPersoon(static_cast<uint8_t>(p));
}

Int32 LaatsteKaart() { return std::min(KaartVulteller, KaartAantal); }

void Herbereken(bool herbereken) {
    if (herbereken && HerberekenNaPersoonswissel) HerberekenNaPersoonswissel();
}

constexpr std::size_t InvesteringsEntry = 10;  // an int32, an int32 and an int16

}  // namespace

AnsiString KaartKolomOmgewisseld(std::string_view letter) {
    static constexpr std::pair<char, char> Paren[] = {{'A', 'E'}, {'E', 'A'}, {'B', 'F'},
                                                      {'F', 'B'}, {'C', 'G'}, {'G', 'C'}};
    if (letter.size() == 1)
        for (auto [van, naar] : Paren)
            if (letter[0] == van) return AnsiString(1, naar);
    return "A";
}

void WisselAangeverPartner(bool herbereken) {
    auto& w = Tabel();
    for (int v = 0; v <= 1; ++v)
        for (int i = 1; i <= AantalWaardeItems; ++i) std::swap(w(v, 0, i), w(v, 1, i));
    // Last year's figures of each person, which the conversion reads.
    if (VorigeWaardetabel) {
        TWaardetabel& vorig = *VorigeWaardetabel;
        for (int v = 0; v < AantalVarianten; ++v)
            for (int i = 1; i <= AantalWaardeItems; ++i) std::swap(vorig(v, 0, i), vorig(v, 1, i));
    }

    // The split page's parts are read before the persons change places: the pair's amounts are those of the
    // figures as they stand.
    WisselVerdeling();
    for (int i = 6001; i <= 6800; ++i)
        if (!IsVerdeeldDeel(i) && !IsPaarItem(i)) std::swap(PersoonsItem(0, i), PersoonsItem(1, i));

    // Every record of each person, wherever it is kept (the return's tables, the calculation's, the screens').
    WisselPersoonsrecords();
    WisselIndicatiePersonen();

    // Texts. A partner who shares the filer's address shows the filer's, and the new filer lives there too: the
    // address stays at the filer's place, and the partner's own, hidden behind the shared one, at hers.
    const bool zelfdeAdres = AlgemeneCode(11049) == "j";
    const auto isAdres = [](int i) { return std::ranges::find(AdresTeksten, i) != AdresTeksten.end(); };
    // The youngest child is the household's and stays at the filer's place, with what the partner's record holds
    // at hers, unless a partner for part of the year has a child of her own: then each takes her child along.
    const bool eigenKind = PartnerAanwezig == 1 && AlgemeneCode(11022) == "a";
    for (int i = 10001; i <= 10200; ++i) {
        if (IsHuishoudTekst(i) || IsPaarTekst(i) || (zelfdeAdres && isAdres(i))) continue;
        if ((i == 10037 || i == 10038) && !eigenKind) continue;
        std::swap(PersoonsTekst(0, i), PersoonsTekst(1, i));
    }

    const auto codes = Persoonscodes;
    auto eerdereCode = [&codes](int p, int i) -> const AnsiString& {
        return codes[rt::checked::index(p, 0, 1)][rt::checked::index(i - 12001, 0, 124)];
    };
    std::swap(Persoonscodes[0], Persoonscodes[1]);
    for (int i : PaarCodes)
        for (int p = 0; p <= 1; ++p) PersoonsCode(p, i) = eerdereCode(p, i);
    const AnsiString& code12065 = eerdereCode(0, 12065);
    if (BiljetVergelijking == 0) {
        PersoonsCode(0, 12065) = code12065;
        PersoonsCode(1, 12065).clear();
    }
    WisselSlotlijst(Leningenlijst);
    WisselSlotlijst(Percelenlijst);
    WisselSlotlijst(ABlijst);

    for (Int32 n = 1; n <= LaatsteKaart(); ++n) {
        TKaart& kaart = KaartOp(n).Kaart;
        kaart.Persoonsletter = KaartKolomOmgewisseld(kaart.Persoonsletter);
    }
    const std::size_t kaarten = std::min({PriveInvesteringen[0].size(), PriveInvesteringen[1].size(), std::size_t{301}});
    for (std::size_t c = 1; c < kaarten; ++c) std::swap(PriveInvesteringen[0][c], PriveInvesteringen[1][c]);
    ZetKaartpersonen(PriveInvesteringen, 1, kaarten);
    for (auto& jaar : Middelingsjaren) std::swap(jaar[0], jaar[1]);

    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        TWbStream& o = Ondernemingen.GetOnderneming(i);
        TOndernemingsrecord& r = o.Ondernemingsrecord;
        if (r.Eigenaar() == 0) {
            r.ZetEigenaar(1);
            r.ZetEigenaarLetter("p");
        } else if (r.Eigenaar() == 1) {
            r.ZetEigenaar(0);
            r.ZetEigenaarLetter("a");
        } else if (r.Eigenaar() == 2) {
            r.ZetEigenaarLetter("b");
        }
        r.WisselPersonen();
        for (int m = 0; m <= 8; ++m) {
            std::swap(o.Ondernemingstotalen[4 * m], o.Ondernemingstotalen[4 * m + 2]);
            std::swap(o.Ondernemingstotalen[4 * m + 1], o.Ondernemingstotalen[4 * m + 3]);
        }
        std::swap(o.Bijzondere[0], o.Bijzondere[1]);
        ZetKaartpersonen(o.Bijzondere, 0, o.Bijzondere[0].size());
        o.WisselIngevoerdeAandelen();
    }
    // Each person's share and share lines of an enterprise are kept in its annual accounts, filer and partner
    // side by side: each enterprise's accounts in turn, and the one current before is current again.
    {
        TOndernemingTerug terug;
        for (Int32 i = 0; i < Ondernemingen.Count(); ++i)
            if (Ondernemingen.GetOnderneming(i).HeeftJaarstukken() && Ondernemingen.WisselOnderneming(i))
                WisselAandeelregelPersonen();
    }
    Herbereken(herbereken);
}

void WisPartnerGegevens(bool herbereken) {
    PartnerAanwezig = 0;
    PartnerStatus = 0;
    AlgemeneCode(11035).clear();
    for (int v = 0; v <= 1; ++v)
        for (int i = 1; i <= AantalWaardeItems; ++i) T(v, 1, i) = 0;
    Rekenwaarden[1] = 0;
    Persoonsblok[1].fill(0);
    // The rest column of the partner's world income is typed on the Wereld/PH pages: it goes with the
    // partner's other data, or a partner entered later would meet it in the 90 % test and the message.
    KorteWaardetabel[1][1] = {};
    for (int i = 6342; i <= 6349; ++i) PersoonsItem(0, i) = 0;
    // The partner's part of the couple's remainder of the personal deductions goes with the other parts of the
    // split: kept, it would divide the remainder with the next partner of the return.
    PersoonsItem(0, 6451) = 0;
    Totaaltabel[1].fill(0);
    Inhaalruimtetabel[1] = {};
    // The premium screen's entries, which the calculation copies into the person block again and a write stores:
    // kept, the removed partner's premiums would stay in the return (and the split-off return would hold the
    // filer's).
    LijfrentePremieRecord[1] = {};
    // The partner's land parcels and holdings of a substantial interest go with the loans, or the next partner
    // of the return would meet them as hers.
    Leningenlijst[1] = {};
    Percelenlijst[1] = {};
    ABlijst[1] = {};
    for (int i = 10001; i <= 10200; ++i)
        if (!IsHuishoudTekst(i)) PersoonsTekst(1, i).clear();
    for (auto& c : Persoonscodes[1]) c.clear();
    for (Int32 n = 1; n <= LaatsteKaart(); ++n) {
        TKaartPositie& k = KaartOp(n);
        const AnsiString& l = k.Kaart.Persoonsletter;
        if (l == "E" || l == "G" || l == "F") k.Status = KaartVrij;
    }
    for (std::size_t c = 1; c < std::min<std::size_t>(PriveInvesteringen[1].size(), 301); ++c)
        PriveInvesteringen[1][c] = LegePriveKaart;
    std::fill(Investeringsblok.begin() + 9 * InvesteringsEntry, Investeringsblok.begin() + 18 * InvesteringsEntry, 0);
    IndPersoon[1].fill(0);
    IndGezamenlijk.B.fill(0);
    IndDatums[1].clear();
    for (auto& c : IndCodes[1]) c.clear();
    for (auto& t : IndNotities[1]) t.clear();
    for (auto& jaar : Middelingsjaren) jaar[1].fill(0);
    for (Int32 i = Ondernemingen.Count() - 1; i >= 0; --i) {
        TOndernemingsrecord& r = Ondernemingen.GetOnderneming(i).Ondernemingsrecord;
        if (r.Eigenaar() == 1) {
            Ondernemingen.VerwijderOnderneming(i);
        } else if (r.Eigenaar() == 2) {
            r.ZetEigenaar(0);
            r.ZetEigenaarLetter("a");
        }
    }
    Herbereken(herbereken);
}

std::vector<AnsiString> RubriekenVanLetters(std::initializer_list<std::string_view> letters) {
    const Int32 laatste = std::min<Int32>(KaartVulteller - 1, static_cast<Int32>(Kaartenbak.size()));
    std::vector<AnsiString> rubrieken;
    for (Int32 n = 1; n <= laatste; ++n) {
        const TKaartPositie& pos = Kaartenbak[static_cast<std::size_t>(n - 1)];
        if (pos.Status != KaartInGebruik) continue;
        if (std::find(letters.begin(), letters.end(), pos.Kaart.Persoonsletter) == letters.end()) continue;
        if (std::find(rubrieken.begin(), rubrieken.end(), pos.Kaart.KaartCode) == rubrieken.end())
            rubrieken.push_back(pos.Kaart.KaartCode);
    }
    return rubrieken;
}

std::vector<AnsiString> RubriekenAfwezigePartner() {
    if (PartnerAanwezig != 0) return {};
    std::vector<AnsiString> rubrieken = RubriekenVanLetters({"E", "F", "G"});
    const auto& premie = LijfrentePremieRecord[1];
    const bool premies = std::any_of(premie.begin(), premie.end(), [](Int32 b) { return b != 0; });
    if ((premies || PersoonsItem(1, 6385) != 0) &&
        std::find(rubrieken.begin(), rubrieken.end(), "0601.00") == rubrieken.end())
        rubrieken.push_back("0601.00");
    return rubrieken;
}

bool IsOverledenVoorJaar(int persoon) {
    const AnsiString& d = PersoonsTekst(Pers(persoon), 10020);
    return d.size() == 8 && DatumEerder(d, "01012020");
}

void VerwijderOverledenen() {
    if (IsOverledenVoorJaar(1)) WisPartnerGegevens(false);
    if (IsOverledenVoorJaar(0)) {
        WisselAangeverPartner(true);
        WisPartnerGegevens(false);
    }
}

// ---------------------------------------------------------------------------------------------------

struct TJoinAangifte::TBeeld {
    std::array<std::array<Int32, AantalWaardeItems>, 2> Waarden{};
    PERSOONSLID(Paar, Waarden);  // variants 0 and 1 of the filer's entity
    Int32 Rekenwaarde = 0;
    std::array<Int32, 800> Persoonsblok{};
    std::array<Int32, 801> Totalen{};
    std::array<std::array<Int32, 21>, 8> Inhaalruimte{};
    std::array<AnsiString, PersoonsgegevensVelden> Teksten;
    std::array<AnsiString, 125> Codes;
    std::array<AnsiString, 50> Algemeen;
    std::vector<TPriveKaart> Investeringen;
    std::array<uint8_t, 9 * InvesteringsEntry> Investeringsblok{};
    std::array<Int32, 200> IndPersoon{};
    std::array<Int32, 16> IndGezamenlijkA{};
    AnsiString IndDatum;
    std::array<AnsiString, 7> IndCodes;
    std::array<AnsiString, 3> IndNotities;
    std::array<std::array<Int32, 30>, MiddelingJaren> Middeling{};
    std::vector<TOndernemingsrecord> Ondernemingen;
    // The filer's world-income rest column, typed on the Wereld/PH pages.
    std::array<Int32, 70> WereldRest{};
};

TJoinAangifte::TJoinAangifte() : beeld_(std::make_unique<TBeeld>()) {}
TJoinAangifte::~TJoinAangifte() = default;

void TJoinAangifte::Bewaar() {
    TBeeld& b = *beeld_;
    for (int v = 0; v <= 1; ++v)
        for (int i = 1; i <= AantalWaardeItems; ++i) b.Waarden[v][i - 1] = T(v, 0, i);
    b.Rekenwaarde = Rekenwaarden[0];
    b.Persoonsblok = Persoonsblok[0];
    b.Totalen = Totaaltabel[0];
    b.Inhaalruimte = Inhaalruimtetabel[0];
    b.WereldRest = KorteWaardetabel[0][1];
    for (int i = 10001; i <= 10200; ++i)
        b.Teksten[i - 10001] = (i >= 10004 && i <= 10011) ? AnsiString() : PersoonsTekst(0, i).substr(0, 40);
    b.Codes = Persoonscodes[0];
    b.Algemeen = AlgemeneCodes;
    kaarten_.clear();
    for (Int32 n = 1; n <= LaatsteKaart(); ++n) kaarten_.push_back(KaartOp(n));
    b.Investeringen = PriveInvesteringen[0];
    std::copy_n(Investeringsblok.begin(), b.Investeringsblok.size(), b.Investeringsblok.begin());
    b.IndPersoon = IndPersoon[0];
    b.IndGezamenlijkA = IndGezamenlijk.A;
    b.IndDatum = IndDatums[0];
    b.IndCodes = IndCodes[0];
    b.IndNotities = IndNotities[0];
    for (int j = 0; j < MiddelingJaren; ++j) b.Middeling[j] = Middelingsjaren[j][0];
    b.Ondernemingen.clear();
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i)
        b.Ondernemingen.push_back(Ondernemingen.GetOnderneming(i).Ondernemingsrecord);
}

Int32 TJoinAangifte::KaartenTeveel() const {
    const Int32 plaats = std::max<Int32>(0, KaartAantal - KaartVulteller);
    return std::max<Int32>(0, KaartenGenomen() - plaats);
}

void TJoinAangifte::Herstel() {
    // Refuse before anything changes: a joined return must never lose cards without a word.
    if (const Int32 teveel = KaartenTeveel(); teveel > 0)
        throw EVitFouten("Samenvoegen niet mogelijk: " + IntNaarStr(teveel) + " van de " +
                         IntNaarStr(KaartenGenomen()) + " kaarten passen niet meer in de aangifte");
    const TBeeld& b = *beeld_;
    for (int v = 0; v <= 1; ++v)
        for (int i = 1; i <= AantalWaardeItems; ++i) T(v, 0, i) = b.Waarden[v][i - 1];
    Rekenwaarden[0] = b.Rekenwaarde;
    Persoonsblok[0] = b.Persoonsblok;
    Totaaltabel[0] = b.Totalen;
    Inhaalruimtetabel[0] = b.Inhaalruimte;
    KorteWaardetabel[0][1] = b.WereldRest;
    for (int i = 10001; i <= 10200; ++i)
        if (i < 10004 || i > 10011) PersoonsTekst(0, i) = b.Teksten[i - 10001];
    Persoonscodes[0] = b.Codes;
    AlgemeneCodes = b.Algemeen;
    for (const TKaartPositie& k : kaarten_) KaartOp(KaartVulteller++) = k;
    const std::size_t kaarten = std::min({PriveInvesteringen[0].size(), b.Investeringen.size(), std::size_t{301}});
    for (std::size_t c = 1; c < kaarten; ++c) PriveInvesteringen[0][c] = b.Investeringen[c];
    std::copy(b.Investeringsblok.begin(), b.Investeringsblok.end(), Investeringsblok.begin());
    IndPersoon[0] = b.IndPersoon;
    IndGezamenlijk.A = b.IndGezamenlijkA;
    IndDatums[0] = b.IndDatum;
    IndCodes[0] = b.IndCodes;
    IndNotities[0] = b.IndNotities;
    for (int j = 0; j < MiddelingJaren; ++j) Middelingsjaren[j][0] = b.Middeling[j];
    for (const TOndernemingsrecord& r : b.Ondernemingen) {
        const Int32 bestaand = ZoekOnderneming(r);
        if (bestaand >= 0) {
            TOndernemingsrecord& eigen = Ondernemingen.GetOnderneming(bestaand).Ondernemingsrecord;
            eigen.ZetEigenaar(2);
            eigen.ZetEigenaarLetter("b");
        } else {
            NieuweJaarstukkenVanRecord(r);
        }
    }
}
