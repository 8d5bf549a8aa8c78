/*
 * Turns one person's card totals, enterprise figures and "j"/"n" codes into the business profit
 * after deductions and exemption. BerekenWinstStappen drives a run: additions, corrections,
 * investment figures, old-age reserve, then deductions, with its own sums in between. The steps
 * pass results on through shared numbered items, so their order is part of the calculation: the
 * reserve reads 6452 and 6274, the deductions read 6266 and 6311. The investment figures the user
 * typed are kept apart between runs, and a write of the return goes between the lend and give-back
 * calls.
 */
#include "calculation/Winst.h"

#include <array>
#include <cstddef>

#include "calculation/Belastingplicht.h"
#include "calculation/Kaarttotalen.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "foundation/Datums.h"
#include "foundation/Getallen.h"
#include "returndata/Persoonsrecords.h"


namespace {

Int32 Max0(Int32 a) { return NietNegatief(a); }
// The same boundary as the "> 64" test in BerekenOudedagsreserve: 64 is below it, 65 is not.
// Change both together.
bool OnderAow(int p) { return AowLeeftijd[Pers(p)] < 65; }

// Card totals 1184 + 1185 of one row.
Int32 Oudedagsposten(int rij) { return rekenhulp::plus(TotaalItem(rij, 1184), TotaalItem(rij, 1185)); }

// The return's column of the investment figures and the annual accounts' figure each takes over under "Ja".
constexpr std::array<std::array<int, 2>, 4> InvesteringItems{{{6250, 6225}, {6251, 6226}, {6219, 6220}, {6252, 6238}}};

// The arrays run parallel to InvesteringItems: index k is the same pair in each. Bedrag and Gezet
// have meaning only while Overgenomen is true, Berekend only between lending and giving back.
struct TGetypteInvesteringen {
    bool Overgenomen = false;  // the items hold the annual accounts' figures, the typed ones stand in Bedrag
    std::array<Int32, InvesteringItems.size()> Bedrag{};
    std::array<Int32, InvesteringItems.size()> Gezet{};  // what the last step under "Ja" put in the items
    std::array<Int32, InvesteringItems.size()> Berekend{};  // the items' figures while a write lends them
};
std::array<TGetypteInvesteringen, 2> GetypteInvesteringen;
PERSOONSRECORD(Persoon, GetypteInvesteringen);

}  // namespace

// With 400 typed and 900 taken over, the item reads 400 during the write and 900 waits in
// Berekend. A second call before giving back would store the typed 400 as the calculated figure
// and lose the 900. A person not on the accounts' figures is skipped, because his items already
// hold the typed ones.
void LeenInvesteringenAanInvoer() {
    using namespace persoonshulp;
    for (int p = 0; p < 2; ++p) {
        TGetypteInvesteringen& g = GetypteInvesteringen[Pers(p)];
        if (!g.Overgenomen) continue;
        for (std::size_t k = 0; k < InvesteringItems.size(); ++k) {
            g.Berekend[k] = P(p, InvesteringItems[k][0]);
            P(p, InvesteringItems[k][0]) = g.Bedrag[k];
        }
    }
}

// Valid only after LeenInvesteringenAanInvoer, with no recalculation in between: it tests
// Overgenomen again and writes back whatever Berekend holds, which without a loan is zero or an
// older figure.
void GeefInvesteringenTerug() {
    using namespace persoonshulp;
    for (int p = 0; p < 2; ++p) {
        const TGetypteInvesteringen& g = GetypteInvesteringen[Pers(p)];
        if (!g.Overgenomen) continue;
        for (std::size_t k = 0; k < InvesteringItems.size(); ++k) P(p, InvesteringItems[k][0]) = g.Berekend[k];
    }
}

// Clears Overgenomen as well, so the next step under "j" keeps the new return's own items as
// typed, and a later "n" cannot bring back figures of the previous return.
void WisGetypteInvesteringen() { GetypteInvesteringen = {}; }

void KopieerNaarVariant2Item(int e, int n) { T(2, e, n) = T(0, e, n); }

void BepaalUrencriterium(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    const Int32 jaar = DagenInJaar("2020");
    // Capped at the length of the year, so that a positive number of days never gives a factor
    // below 1.
    const Int32 d = Kleinste(Kt(p, 1027), jaar);
    P(p, 6112) = d;
    P(p, 6113) = 0;
    P(p, 6114) = 0;
    // Scales a part of the year to the whole: 183 days in a year of 366 give factor 2, so a card
    // figure of 300 counts as 600 and passes the limit of 500. Zero days give factor 1 instead of
    // a division by zero.
    const long double f = d != 0 ? static_cast<long double>(jaar) / d : 1.0L;
    P(p, 6110) = kap(Kt(p, 1028) * f, 0.01L);
    if (Kt(p, 1029) > 0 || P(p, 6110) > 500) {
        P(p, 6113) = 1;
        P(p, 6114) = Kt(p, 1026);
    }
    P(p, 6111) = Max0(plus(P(p, 6114), Kt(p, 1021)));
    Code(p, 12019) = "";
    // A negative 1021 is cut to zero here, otherwise -1200 would cancel 200 days and an amount of
    // 1000 and leave the code empty.
    if (som(Max0(Kt(p, 1021)), Kt(p, 1027), Kt(p, 1026)) > 0) Code(p, 12019) = "j";
    Code(p, 12018) = (IsCode(p, 12019, "j") || IsCode(p, 12017, "j")) ? "j" : "";
    Kt(p, 1202) = Code(p, 12017).empty() ? 0 : 1;
}

// BerekenKapitaalvergelijking adds 6119 into the figure that becomes 6244, which
// BerekenWinstStappen starts from. This must therefore have run before that comparison, although
// BerekenWinstStappen repeats it.
void BerekenBijtellingen(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    BepaalUrencriterium(p);
    P(p, 6119) = plus(P(p, 6111), Kt(p, 1192));
}

void BerekenWinstcorrecties(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    P(p, 6447) = BinnenCel(P(p, 6438));
    P(p, 6441) = plus(BinnenCel(P(p, 6440)), P(p, 6447));
    P(p, 6446) = 0;
    P(p, 6445) = minus(plus(BinnenCel(P(p, 6442)), BinnenCel(P(p, 6443))), BinnenCel(P(p, 6444)));
    P(p, 6418) = Kleinste(0, plus(P(p, 6441), P(p, 6445)));
    // Only a negative 6441 gives a correction, and 6445 may reduce it: -800 and 300 give 6418 =
    // -500 and 6446 = 500. With 200 and -600, 6418 is -400 but 6446 stays 0.
    if (P(p, 6441) < 0) P(p, 6446) = Max0(rt::checked::neg(P(p, 6418)));
    // Floored in place because 6439 is subtracted later, here and in BerekenWinstStappen; a
    // negative one would raise the profit.
    P(p, 6439) = Max0(BinnenCel(P(p, 6439)));
    P(p, 6450) = plus(minus(Kt(p, 1037), P(p, 6439)), P(p, 6446));
    P(p, 6448) = minus(P(p, 6446), P(p, 6439));
    Kt(p, 1243) = plus(P(p, 6445), P(p, 6441));
}

void BerekenWinstPersoon(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    P(p, 6209) = P(p, 6203);
    // Must be current before the loop below, which takes 6220 over into 6219.
    P(p, 6220) = plus(P(p, 6209), BinnenCel(P(p, 6234)));
    P(p, 6218) = som(P(p, 6206), P(p, 6223), P(p, 6236));
    P(p, 6237) = som(P(p, 6207), P(p, 6230), P(p, 6235));
    P(p, 6247) = som(P(p, 6225), P(p, 6226), P(p, 6229), P(p, 6220));
    if (Code(p, 12071).empty()) Code(p, 12071) = "j";
    TGetypteInvesteringen& getypt = GetypteInvesteringen[Pers(p)];
    if (IsCode(p, 12071, "j")) {
        for (std::size_t k = 0; k < InvesteringItems.size(); ++k) {
            Int32& aangifte = P(p, InvesteringItems[k][0]);
            // Only on the first step under "j": on later runs the item already holds the accounts'
            // figure, and keeping that would overwrite the typed one.
            if (!getypt.Overgenomen) getypt.Bedrag[k] = aangifte;
            aangifte = BinnenCel(P(p, InvesteringItems[k][1]));
            getypt.Gezet[k] = aangifte;
        }
        getypt.Overgenomen = true;
    } else if (getypt.Overgenomen) {
        // Only over the figures taken over: items filled otherwise meanwhile keep what they hold.
        bool ongewijzigd = true;
        // One differing item is enough to leave all four alone. If 900 was put in and 900 is still
        // there, the typed 400 returns; if one now reads 650, nothing is put back.
        for (std::size_t k = 0; k < InvesteringItems.size(); ++k)
            ongewijzigd = ongewijzigd && P(p, InvesteringItems[k][0]) == getypt.Gezet[k];
        if (ongewijzigd)
            for (std::size_t k = 0; k < InvesteringItems.size(); ++k) P(p, InvesteringItems[k][0]) = getypt.Bedrag[k];
        getypt.Overgenomen = false;
    }
    P(p, 6249) = som(P(p, 6229), P(p, 6250), P(p, 6251), P(p, 6219));
    P(p, 6253) = minus(plus(BinnenCel(P(p, 6326)), P(p, 6249)), P(p, 6252));
    if (plus(P(p, 6249), P(p, 6252)) != 0 && Code(p, 12104).empty()) Code(p, 12104) = "j";
    Kt(p, 1199) = P(p, 6253);
    V(p, 19) = P(p, 6249);
    V(p, 18) = P(p, 6252);
    V(p, 16) = BinnenCel(P(p, 6326));
    V(p, 15) = P(p, 6253);
}

void BerekenOudedagsreserve(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int n : {6085, 6066, 6303, 6304, 6305, 6149, 6122}) P(p, n) = 0;
    P(p, 6596) = som(BinnenCel(P(p, 6581)), BinnenCel(P(p, 6586)), BinnenCel(P(p, 6591)));
    P(p, 6597) = Max0(som(BinnenCel(P(p, 6582)), BinnenCel(P(p, 6587)), BinnenCel(P(p, 6592))));
    // While the correction follows, a 6593 that differs from the last calculated one was changed
    // by hand and is kept from then on. Otherwise it fills the gap to last year's reserve: 10000
    // against 9200 in the accounts gives 800, so 6598 comes to 10000 again.
    if (P(p, ItemForCorrectieStaat) == ForCorrectieVolgt) {
        if (P(p, 6593) != P(p, ItemForCorrectieBerekend)) {
            P(p, ItemForCorrectieStaat) = ForCorrectieEigen;
        } else {
            P(p, 6593) = minus(BinnenCel(P(p, ItemForVorigJaar)), plus(BinnenCel(P(p, 6583)), BinnenCel(P(p, 6588))));
            P(p, ItemForCorrectieBerekend) = P(p, 6593);
        }
    }
    P(p, 6598) = Max0(som(BinnenCel(P(p, 6583)), BinnenCel(P(p, 6588)), BinnenCel(P(p, 6593))));
    P(p, 6600) = minus(P(p, 6596), P(p, 6597));

    if (IsCode(p, 12050, "j") && OnderAow(p)) {
        P(p, 6303) = Max0(minus(plus(minus(minus(P(p, 6452), P(p, 6274)), P(p, 6450)), P(p, 6306)), P(p, 6307)));
        P(p, 6304) = plus(minus(P(p, 6303), P(p, 6019)), P(p, 6065));
        P(p, 6305) = DotatieOudedagsreserve(P(p, 6304));
        P(p, 6066) = Max0(plus(minus(P(p, 6600), P(p, 6598)), P(p, 6601)));
        if (IsCode(p, 12023, "j")) {
            const Int32 E = Max0(plus(minus(P(p, 6305), P(p, 6065)), P(p, 6067)));
            // The addition stops at the room in the capital and the rest goes to 6149: 5000
            // allowed with room for 3000 gives 3000 and 2000.
            P(p, 6085) = Kleinste(P(p, 6066), E);
            P(p, 6149) = minus(E, P(p, 6085));
        }
    }
    Kt(p, 1197) = P(p, 6085);
    // 6085 stays 0 unless 12023 is "j", so 1197 ends as 0 or 1, and as 1 even when nothing is
    // added.
    if (IsCode(p, 12023, "j")) Kt(p, 1197) = 1;

    P(p, 6071) = plus(P(p, 6598), P(p, 6085));
    const int q = Pers(p);
    if (!IsCBiljet[q] && !IsMBiljet[q]) {
        P(p, 6073) = Oudedagsposten(q);
    } else {
        Int32 s = 0;
        // On the C or M form the rows count by status: a C form that does not qualify keeps 0,
        // while a qualifying M form adds both rows.
        if (Kwalificeert[Pers(q)]) s = plus(s, Oudedagsposten(2 + q));
        if (IsMBiljet[q]) s = plus(s, Oudedagsposten(4 + q));
        P(p, 6073) = s;
    }

    // The excess has to be taken before the next line caps 6073: 7000 against a reserve of 5000
    // leaves 2000 here, but would leave 0 afterwards.
    P(p, 6122) = Max0(minus(P(p, 6073), P(p, 6071)));
    P(p, 6073) = Kleinste(P(p, 6073), P(p, 6071));
    const Int32 E2 = Max0(minus(P(p, 6071), P(p, 6073)));
    P(p, 6308) = Kleinste(E2, BinnenCel(P(p, 6309)));
    P(p, 6169) = Max0(minus(E2, P(p, 6308)));
    P(p, 6199) = Max0(minus(P(p, 6169), P(p, 6600)));
    // A negative 6600 would make the excess larger than the reserve itself: 4000 with -1000 gives
    // 5000, cut back to 4000.
    P(p, 6199) = Max0(Kleinste(P(p, 6199), P(p, 6169)));

    P(p, 6310) = 0;
    if (AowLeeftijd[q] > 64 || IsCode(p, 12049, "j") || !(IsCode(p, 12035, "j") || IsCode(p, 12050, "j")))
        P(p, 6310) = P(p, 6199);
    P(p, 6311) = IsCode(p, 12049, "j") ? P(p, 6310) : 0;

    P(p, 6087) = plus(P(p, 6073), P(p, 6310));
    Kt(p, 1198) = plus(P(p, 6087), P(p, 6598));
    // Example: 6071 = 10000, 6073 = 2000, 6308 = 1000 and 6600 = 4000 leave 6169 = 7000 and an
    // excess of 3000. If that is released in 6310, 6087 is 5000 and 4000 remains, equal to 6600.
    P(p, 6082) = minus(minus(P(p, 6071), P(p, 6087)), P(p, 6308));
}

void BerekenOndernemersaftrek(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    auto& tabel = ZelfstandigenaftrekJaren[Pers(p)];
    for (int r = 0; r < 9; ++r) tabel[r][ZaJaar] = 2011 + r;

    // The reserve-linked base first: the co-working deduction below reads it, and reading last run's
    // value made two recalculations of one return differ.
    P(p, 6272) = plus(P(p, 6273), P(p, 6311));
    P(p, 6395) = Max0(plus(P(p, 6272), Kt(p, 1427)));
    P(p, 6056) = minus(P(p, 6266), Kt(p, 1037));
    P(p, 6057) = Max0(minus(minus(P(p, 6266), P(p, 6395)), Kt(p, 1037)));
    P(p, 6394) = Max0(minus(P(p, 6057), BinnenCel(P(p, 6054))));

    for (int n : {6059, 6064, 6062, 6063, 6060, 6268, 6606, 6061, 6093, 6121}) P(p, n) = 0;
    Kt(p, 1196) = 0;

    if (IsCode(p, 12050, "j")) {
        Kt(p, 1196) = 1;
        P(p, 6059) = Zelfstandigenaftrek(OnderAow(p));
        P(p, 6060) = Startersaftrek(P(p, 6059), Code(p, 12021), OnderAow(p));
        // The part the profit cannot bear: a deduction of 7000 on a profit of 5000 leaves 2000
        // unused, which joins the carry-forward in 6757. With a starter's deduction nothing is set
        // aside, so 6060 must be known first.
        P(p, 6064) = P(p, 6060) > 0 ? 0 : Max0(minus(P(p, 6059), Max0(P(p, 6056))));
        P(p, 6121) = minus(plus(P(p, 6059), P(p, 6060)), P(p, 6064));
        P(p, 6063) = SpeurEnOntwikkelingsaftrek(Code(p, 12022), P(p, 6302));
        P(p, 6061) = Meewerkaftrek(P(p, 6053), P(p, 6394));
    }
    P(p, 6120) = Max0(minus(P(p, 6056), P(p, 6121)));

    Int32 I = Max0(P(p, 6120));
    // Oldest year first: with 2000 of profit left, 1500 open for 2011 and 800 for 2012, the use is
    // 1500 and 500, and 300 of 2012 remains.
    for (int k = 0; k < 9; ++k) {
        auto& r = tabel[k];
        r[ZaOpen] = Max0(r[ZaOpen]);
        r[ZaGebruikt] = Kleinste(r[ZaOpen], I);
        I = Max0(minus(I, r[ZaGebruikt]));
    }
    // Must come before the sums below, so that the open amounts stay whole in the remainders.
    if (IsCode(p, 12050, "n") && !IsCode(p, 12039, "j"))
        for (int k = 0; k < 9; ++k) tabel[k][ZaGebruikt] = 0;

    Int32 gebruikt = 0, open = 0, rest = 0;
    for (int k = 0; k < 9; ++k) {
        auto& r = tabel[k];
        gebruikt = plus(gebruikt, r[ZaGebruikt]);
        open = plus(open, r[ZaOpen]);
        r[ZaRest] = minus(r[ZaOpen], r[ZaGebruikt]);
        // The 2011 remainder is stored in its row but left out of the total carried to next year.
        if (k > 0) rest = plus(rest, r[ZaRest]);
    }
    P(p, 6093) = gebruikt;
    P(p, 6211) = open;
    P(p, 6757) = plus(rest, P(p, 6064));
    P(p, 6062) = plus(P(p, 6121), P(p, 6093));

    if (IsCode(p, 12051, "j")) P(p, 6268) = Stakingsaftrek(P(p, 6271), P(p, 6395));
    // Excludes the starter's deduction in 6060, which needs "j" at 12050.
    if (!IsCode(p, 12050, "j") && OnderAow(p))
        P(p, 6606) = StartersaftrekArbeidsongeschiktheid(P(p, 6056), Code(p, 12012));

    P(p, 6269) = som(P(p, 6062), P(p, 6063), P(p, 6061), P(p, 6606), P(p, 6268));
    P(p, 6607) = minus(P(p, 6056), P(p, 6269));
    P(p, 6608) = MkbWinstvrijstelling(P(p, 6607));

    if (som(P(p, 6269), P(p, 6064), tabel[0][ZaOpen]) != 0) Kt(p, 1196) = 1;
    Kt(p, 1204) = plus(BinnenCel(P(p, 6557)), BinnenCel(P(p, 6559)));

    V(p, 25) = P(p, 6063);
    V(p, 26) = P(p, 6061);
    V(p, 28) = P(p, 6268);
    V(p, 27) = P(p, 6606);
    V(p, 24) = P(p, 6062);
    V(p, 32) = P(p, 6093);
    V(p, 9) = P(p, 6607);
    V(p, 8) = P(p, 6056);
    V(p, 21) = P(p, 6059);
    V(p, 22) = P(p, 6060);
    V(p, 23) = P(p, 6064);
    V(p, 757) = BinnenCel(P(p, 6557));
}

// Expects the enterprise sums (6523 to 6528, 6535) and the capital comparison (6244, 6273) of this
// run to be in place already.
void BerekenWinstStappen(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    BerekenBijtellingen(p);
    Kt(p, 1267) = IsCode(p, 12085, "j") ? 1 : 0;
    P(p, 6254) = P(p, 6244);
    BerekenWinstcorrecties(p);

    P(p, 6449) = plus(minus(P(p, 6254), P(p, 6439)), P(p, 6446));
    V(p, 6) = P(p, 6254);
    V(p, 220) = P(p, 6439);
    V(p, 219) = P(p, 6446);
    P(p, 6255) = som(Kt(p, 1416), Kt(p, 1418), Kt(p, 1420));
    V(p, 112) = Kt(p, 1416);
    V(p, 113) = Kt(p, 1418);
    V(p, 114) = Kt(p, 1420);
    V(p, 115) = P(p, 6255);
    ResultatenrekeningTekst[Pers(p)] = "In resultatenrekening (eenmanszaken) =  E " + std::to_string(P(p, 6535));
    // The result counts in one place only: below the threshold it joins the profit through 6117,
    // from the threshold up it goes to item 20. A negative one counts as zero in either.
    if (Kt(p, 1051) < DrempelResultaat5000()) {
        P(p, 6117) = Max0(Kt(p, 1051));
        V(p, 20) = 0;
    } else {
        P(p, 6117) = 0;
        V(p, 20) = Max0(Kt(p, 1051));
    }
    // Adds two runs of six pairwise: for i = 4, 6264 is 6527 plus 6533.
    for (int i = 0; i <= 5; ++i) P(p, 6260 + i) = plus(BinnenCel(P(p, 6523 + i)), BinnenCel(P(p, 6529 + i)));
    P(p, 6246) = plus(Kt(p, 1421), Kt(p, 1056));
    P(p, 6256) = Max0(plus(P(p, 6246), P(p, 6117)));
    V(p, 12) = P(p, 6256);
    P(p, 6460) = minus(BinnenCel(P(p, 6459)), Kt(p, 1423));
    V(p, 332) = BinnenCel(P(p, 6459));
    V(p, 333) = Kt(p, 1423);
    V(p, 13) = P(p, 6460);
    P(p, 6118) = minus(P(p, 6256), P(p, 6460));
    P(p, 6146) = plus(Kt(p, 1031), Kt(p, 1032));

    BerekenWinstPersoon(p);

    P(p, 6452) = minus(minus(minus(plus(P(p, 6449), P(p, 6256)), P(p, 6255)), P(p, 6460)), P(p, 6253));
    P(p, 6306) = plus(P(p, 6261), P(p, 6265));
    P(p, 6307) = plus(P(p, 6264), P(p, 6260));
    Kt(p, 1203) = P(p, 6307);
    P(p, 6454) = minus(P(p, 6306), P(p, 6307));
    P(p, 6095) = minus(plus(minus(minus(P(p, 6256), P(p, 6460)), P(p, 6255)), P(p, 6454)), P(p, 6253));
    P(p, 6200) = plus(P(p, 6254), P(p, 6095));
    P(p, 6274) = plus(Kt(p, 1271), Kt(p, 1023));

    BerekenOudedagsreserve(p);

    P(p, 6257) = plus(P(p, 6306), P(p, 6087));
    P(p, 6258) = plus(P(p, 6307), P(p, 6085));
    P(p, 6259) = minus(P(p, 6257), P(p, 6258));
    P(p, 6453) = minus(P(p, 6087), P(p, 6085));
    // Needs the reserve's 6085 and 6087 through 6259, and is the profit the deductions start from.
    P(p, 6266) = plus(P(p, 6452), P(p, 6259));
    V(p, 208) = P(p, 6261);
    V(p, 211) = P(p, 6265);
    V(p, 212) = P(p, 6087);
    V(p, 216) = P(p, 6257);
    V(p, 213) = P(p, 6260);
    V(p, 214) = P(p, 6264);
    V(p, 215) = P(p, 6085);
    V(p, 217) = P(p, 6258);
    V(p, 218) = P(p, 6259);

    BerekenOndernemersaftrek(p);

    // 1037 was taken out of 6056 before the deductions and returns here, so neither they nor the
    // exemption are worked out on it.
    P(p, 6267) = plus(minus(P(p, 6607), P(p, 6608)), Kt(p, 1037));
    V(p, 7) = P(p, 6266);
    V(p, 29) = P(p, 6269);
    V(p, 11) = P(p, 6267);
    V(p, 14) = Kt(p, 1037);
    V(p, 30) = P(p, 6608);
    // Last, so that variant 2 gets the finished items; 34 to 40 come from the capital comparison.
    for (int n = 6; n <= 40; ++n) KopieerNaarVariant2Item(Pers(p), n);
}
