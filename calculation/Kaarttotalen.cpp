/*
 * Carries entered amounts from the card totals and the person block into the value table, spread
 * over the variants and over a person's own place (p), Dutch period (p + 4) and foreign period (p
 * + 8). KaarttotalenNaarWaarden drives it: each row of the fixed table goes through
 * VerdeelKaarttotalen, which collects one item in a TItemRij and stores it when that object is
 * destroyed. The form flags IsMBiljet and IsCBiljet choose the places. Corrections and copies to
 * variant 2 follow the transfer, since a transfer rewrites every place of its item.
 */
#include "calculation/Kaarttotalen.h"

#include <array>
#include <cstddef>

#include "calculation/Kolommen.h"
#include "calculation/Rekenhulp.h"

namespace {

// Without a partner the loops skip person 1: the partner's places of a transferred item become 0,
// while the partner's result row keeps its earlier content.
int AantalPersonen() { return PartnerAanwezig != 0 ? 2 : 1; }

// In line, as T is: the card totals are spread over the variants item by item.
[[gnu::always_inline]] inline Int32& Rij(int rij, int p, int t) { return TotaalItem(rij + Pers(p), t); }

void SomAlleVarianten(int n) {
    for (int v = 0; v < AantalVarianten; ++v) SomGroepen(v, n);
}

}  // namespace

namespace {

// Item n of every variant and entity, worked in a small array and written into the value table once:
// the table keeps one item's 36 places 1,000 elements apart, so clearing them, adding into them one by
// one and summing the groups touched a cache line per place several times. The array is written back
// also when a sum overflows, so that the table holds what the additions up to then made, as it did.
class TItemRij {
public:
    explicit TItemRij(int n) : Plaats(ItemPlaatsen(n)) {}
    // Overwrites every place of the item, so a value set through T for the same item while this
    // object lives would be lost. Code that reads the item through T must wait until the object is
    // gone.
    ~TItemRij() {
        for (int k = 0; k < AantalVarianten * AantalEntiteiten; ++k)
            Plaats[k * AantalWaardeItems] = Waarden[static_cast<std::size_t>(k)];
    }
    // A copy would write the same places a second time from its own, possibly older, amounts.
    TItemRij(const TItemRij&) = delete;
    TItemRij& operator=(const TItemRij&) = delete;

    // The order, variant first and entity within it, has to match that of the value table, because
    // the destructor copies by plain position.
    Int32& operator()(int v, int e) {
        return Waarden[static_cast<std::size_t>(rt::checked::index(v, 0, AantalVarianten - 1) * AantalEntiteiten +
                                                rt::checked::index(e, 0, AantalEntiteiten - 1))];
    }
    void TelBij(int v, int e, Int32 x) {
        using namespace rekenhulp;
        Int32& t = (*this)(v, e);
        t = plus(t, x);
    }
    void SomGroepen(int v) {
        SomGroepenVan([this, v](int e) -> Int32& { return (*this)(v, e); });
    }

private:
    Int32* Plaats;
    std::array<Int32, AantalVarianten * AantalEntiteiten> Waarden{};  // cleared, as WisItem did
};

}  // namespace

void VerdeelKaarttotalen(int n, std::span<const int> Totalen, int Soort, bool Samentellen) {
    using namespace rekenhulp;
    // Starts at zero, so the totals of a list add up in the item without a separate clearing.
    TItemRij item(n);
    for (int p = 0; p < AantalPersonen(); ++p) {
        // Kind 4 switches both form rules off, so the own row is taken as for a resident. Such a
        // transfer needs Samentellen false for a person with form M: the period places stay 0, and
        // their sum would replace the own amount by 0.
        const bool m = IsMBiljet[p] && Soort != 4;
        const bool c = !IsMBiljet[p] && IsCBiljet[p] && Soort != 4;
        for (int t : Totalen) {
            // Kept per card total and not per item. A total that several transfers use, such as
            // 1016 for items 80 and 81, shows what the last of them took.
            Int32& resultaat = Rij(RijResultaat, p, t);
            resultaat = 0;
            const Int32 eigen = Rij(RijEigen, p, t);
            const Int32 buiten = Rij(RijBuitenland, p, t);
            const Int32 binnen = Rij(RijNederland, p, t);
            if (m) {
                // Example for person 0, kind 0, with own 10, foreign 200 and Dutch 300: the result
                // row gets 510 and entity 4 gets 300. Entity 8 gets 210 in variants 0 and 1 but 10
                // in variant 2, which leaves the foreign row out. With Samentellen, entity 0 then
                // becomes 510, 510 and 310.
                resultaat = plus(binnen, buiten);
                if (Soort == 0) resultaat = plus(resultaat, eigen);
                for (int v = 0; v < AantalVarianten; ++v) {
                    item.TelBij(v, p + 4, binnen);
                    if (Soort == 0) item.TelBij(v, p + 8, eigen);
                    if (v != 2 && Soort != 2) item.TelBij(v, p + 8, buiten);
                }
            } else if (c) {
                // The Dutch row is ignored for form C. The result row includes the foreign amount
                // under kind 2 too, although that amount does not reach the value table.
                resultaat = buiten;
                if (Soort == 0) resultaat = plus(resultaat, eigen);
                for (int v = 0; v < AantalVarianten; ++v) {
                    if (Soort == 0) item.TelBij(v, p, eigen);
                    if (v != 2 && Soort != 2) item.TelBij(v, p, buiten);
                }
            } else {
                resultaat = eigen;
                // Variant 2 stays 0 for a resident; an item that needs the amount there has to be
                // copied afterwards.
                for (int v = 0; v <= 1; ++v) item.TelBij(v, p, eigen);
            }
        }
        // As SomPerioden(v, v, v, p, n): the person's own place is the sum of its two periods.
        if (Samentellen && IsMBiljet[p])
            for (int v = 0; v < AantalVarianten; ++v) item(v, p) = plus(item(v, p + 4), item(v, p + 8));
    }
    // Comes after both persons are complete, because the group sums are made from their places.
    for (int v = 0; v < AantalVarianten; ++v) item.SomGroepen(v);
}

void VerdeelKaarttotalen(int n, std::initializer_list<int> Totalen, int Soort, bool Samentellen) {
    VerdeelKaarttotalen(n, std::span<const int>(Totalen.begin(), Totalen.size()), Soort, Samentellen);
}

void NeemKaarttotaalOver(int n, int Totaal, int Soort) { VerdeelKaarttotalen(n, {Totaal}, Soort, true); }

// A person item comes in within what its cell holds, as the card totals do (a file's figure beyond it at the bound).
void NeemPersoonsitemOver(int n, int a, int b, bool CUitsluiten) {
    // Clearing first gives the places skipped below a 0: those of an absent partner, and those of
    // a person with form C when CUitsluiten is set.
    WisItem(n);
    for (int p = 0; p < AantalPersonen(); ++p)
        for (int v = 0; v < AantalVarianten; ++v) {
            if (IsMBiljet[p]) {
                // For form M, item b fills the Dutch period and item a the foreign one, and the
                // own place becomes their sum. The other persons take item a directly. Group sums
                // are left to NeemPersoonsitemOverMetSom.
                T(v, p + 4, n) = BinnenCel(PersoonsItem(p, b));
                if (!CUitsluiten) T(v, p + 8, n) = BinnenCel(PersoonsItem(p, a));
                SomPerioden(v, v, v, p, n);
            } else if (!(IsCBiljet[p] && CUitsluiten)) {
                T(v, p, n) = BinnenCel(PersoonsItem(p, a));
            }
        }
}

void NeemPersoonsitemOverMetSom(int n, int a, int b, bool CUitsluiten) {
    NeemPersoonsitemOver(n, a, b, CUitsluiten);
    SomAlleVarianten(n);
}

// Entity 3 of variant 0 is where VerdeelHeleJaar and VerdeelSamen with group 0 read the wanted
// division, so this places an entered choice for them.
void NeemAlgemeenItemOver(int n, int a) { T(0, 3, n) = BinnenCel(PersoonsItem(0, a)); }

// Leaves the pair's place, entity 2, as it was; KopieerEntiteitenNaarVariant2 takes that along.
void KopieerPersonenNaarVariant2(int n) {
    for (int e = 0; e <= 1; ++e) T(2, e, n) = T(0, e, n);
}

void KopieerEntiteitenNaarVariant2(int n) {
    for (int e = 0; e <= 2; ++e) T(2, e, n) = T(0, e, n);
}

// The sums are made again after the clamping, because the old ones still contain the negative
// amounts.
void MaakNietNegatief(int n) {
    for (int v = 0; v < AantalVarianten; ++v)
        for (int e = 0; e <= 9; ++e) T(v, e, n) = std::max(T(v, e, n), 0);
    SomAlleVarianten(n);
}

// clang-format off
const std::array<TKaartOverdracht, 90> KaartOverdrachten = {{
    {41, {1001}, 0}, {47, {1007, 1020, 1024}, 0}, {48, {1002}, 0}, {43, {1101}, 0}, {92, {1003}, 0},
    {93, {1004}, 0}, {94, {1120}, 0}, {96, {1119}, 0}, {45, {1099}, 1}, {46, {1100}, 1}, {51, {1014}, 1},
    {52, {1015}, 1}, {58, {1311}, 0}, {59, {1310}, 0}, {68, {1011}, 0}, {63, {1013}, 0}, {69, {1010}, 0},
    {65, {1012}, 0}, {66, {1403}, 0}, {67, {1402}, 0}, {582, {1401, 1031}, 0}, {33, {1032}, 0},
    {71, {1404}, 4, false}, {74, {1405}, 4, false}, {72, {1406}, 4, false}, {75, {1407}, 4, false},
    {73, {1408}, 4, false}, {76, {1409}, 4, false},
    {97, {1392}, 0},
    {156, {1490}, 0}, {157, {1491}, 0}, {158, {1492}, 0}, {160, {1493}, 0}, {161, {1494}, 0},
    {170, {1495}, 0}, {163, {1496}, 0}, {164, {1497}, 0}, {165, {1498}, 0},
    {131, {1039}, 0}, {166, {1038}, 0}, {133, {1041}, 0, true, true}, {141, {1400}, 0}, {143, {1478}, 0},
    {132, {1486}, 0}, {142, {1485}, 0}, {150, {1043}, 0}, {151, {1044}, 0}, {136, {1061}, 0},
    {146, {1171}, 0}, {147, {1172}, 0}, {137, {1047}, 0}, {130, {1048}, 0}, {140, {1050}, 0},
    {135, {1049}, 0}, {144, {1063}, 0}, {145, {1062}, 0}, {176, {1040}, 0},
    {88, {1053}, 1}, {209, {1069}, 1}, {210, {1070}, 1}, {89, {1054}, 1},
    {80, {1016, 1018}, 0}, {81, {1016}, 0}, {82, {1018}, 0}, {83, {1052}, 0}, {84, {1017, 1019, 1055}, 0},
    {103, {1111}, 1}, {105, {1107}, 1}, {885, {1108}, 1}, {104, {1294}, 1}, {87, {1291}, 1},
    {101, {1102, 1103, 1104, 1105, 1109, 1106}, 0},
    {314, {1102}, 0}, {315, {1103}, 0}, {316, {1104}, 0}, {317, {1105}, 0}, {318, {1109}, 0},
    {319, {1106}, 0},
    {128, {1183}, 1}, {120, {1237}, 1}, {99, {1185}, 1}, {98, {1184}, 1}, {100, {1186}, 1},
    {121, {1169}, 1}, {122, {1176}, 1}, {123, {1191}, 1}, {124, {1188}, 1}, {127, {1179}, 0},
    {129, {1178}, 0}, {117, {1238}, 1},
}};
// clang-format on

void KaarttotalenNaarWaarden() {
    for (const TKaartOverdracht& r : KaartOverdrachten) {
        std::array<int, 6> totalen{};
        std::size_t aantal = 0;
        // Zeros are padding and are dropped, since 0 is not a card total. The buffer is as long as
        // the row's own list, so a full row such as that of item 101 fits.
        for (int16_t t : r.Totalen)
            if (t != 0) totalen[aantal++] = t;
        VerdeelKaarttotalen(r.Item, std::span<const int>(totalen.data(), aantal), r.Soort, r.Samentellen);
        // Possible at this point because the transfer has returned and its amounts are in the
        // value table.
        if (r.NietNegatief) MaakNietNegatief(r.Item);
    }
    auto j = [](int p, int code) { return PersoonsCode(p, code) == "j"; };
    for (int v = 0; v < AantalVarianten; ++v) {
        // The answer to 12070 serves the own place and the foreign period; the Dutch period has
        // its own answer, 12086.
        ZetVlagItem(v, 0, 77, j(0, 12070));
        ZetVlagItem(v, 8, 77, j(0, 12070));
        ZetVlagItem(v, 1, 77, j(1, 12070));
        ZetVlagItem(v, 9, 77, j(1, 12070));
        ZetVlagItem(v, 4, 77, j(0, 12086));
        ZetVlagItem(v, 5, 77, j(1, 12086));
    }
    // These are the kind 4 items, which the transfer fills in variants 0 and 1 only. Copying them
    // before the table has run would be undone by it.
    for (int n : {71, 72, 73, 74, 75, 76}) KopieerPersonenNaarVariant2(n);
    // The partner's flag takes the filer's answer too.
    Vraag12118[0] = Vraag12118[1] = j(0, 12118);
}

// Marks that an answer exists, whatever it is: "n" gives 1 as well.
void ZetCode12070Marker(int p) { TotaalItem(Pers(p), 1252) = PersoonsCode(p, 12070).empty() ? 0 : 1; }

// Both persons receive the filer's item 6124, also when there is no partner.
void ZetItem650() {
    for (int v = 0; v < AantalVarianten; ++v)
        for (int e = 0; e <= 1; ++e) T(v, e, 650) = PersoonsItem(0, 6124);
}
