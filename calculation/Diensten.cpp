#include "calculation/Diensten.h"

#include <array>
#include <iterator>

#include "calculation/Aanslag.h"
#include "calculation/Belasting.h"
#include "calculation/Belastingplicht.h"
#include "calculation/Herberekening.h"
#include "calculation/Box1.h"
#include "calculation/Box3.h"
#include "calculation/Boxstappen.h"
#include "calculation/Kolommen.h"
#include "calculation/KopRecords.h"
#include "calculation/Namenkaart.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/Verdeling.h"
#include "foundation/Datums.h"
#include "platform/rt/Cp1252.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"

bool GezamenlijkeKeuzeVlag = false;
bool Optimalisatievlag = false;

void HerberekenNaVerdeling() {
    // The parts were taken over into the allocation column: split each joint component again and
    // recompute the income items built on the own home.
    VerdeelSamen(139, 0);
    VerdeelEigenWoning(0);
    for (int i : {397, 363, 338, 384, 392}) VerdeelSamen(i, 0);
    // The part of the remainder of the personal deductions is what goes from the filer to the partner beyond
    // each one's own remainder, as the preparation of box 1 divided it: each keeps his own but for that part.
    VerdeelHeleJaar(399);
    BerekenAlleItems418();
}

void HerberekenAanslagNaVerdeling() {
    // The parts are read all through the box section (the own home, box 2, the box-3 base, the dividend
    // tax, the deduction group) and the tax, the credits and the assessment follow from them, so the
    // return is computed again from the card totals, which no split changes. A shorter path that left
    // any of those steps out would give the optimiser a total the return does not have.
    HerberekenAangifte();
}

bool KeuzeMogelijk() { return PartnerAanwezig != 0 && T(0, 0, 466) == 3; }

namespace {

// What the situation step had decided before the choice run switched the joint figures on.
bool GezamenlijkeCijfersVoorKeuze = false;

}  // namespace

// The choice run computes the pair with joint figures; the state is put back after it, so that a pair
// that already had joint figures keeps them.
void BereidKeuzeVoor() {
    GezamenlijkeCijfersVoorKeuze = GezamenlijkeCijfers;
    GezamenlijkeCijfers = true;
}
void HerstelNaKeuze() { GezamenlijkeCijfers = GezamenlijkeCijfersVoorKeuze; }

Int32 HerberekenBox3VoorHuurtoeslag(int p) { return RendementZonderVerdeling(BerekeningsVariant[Pers(p)], p); }

void VerdeelBox3Grondslag() {
    VerdeelSamen(279, 0);
    for (int p = 0; p <= 1; ++p) BerekenRendement(1, p);
}

void ZetBox3Posten() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int i : {531, 541, 542, 543, 575, 576, 577, 578, 633, 616, 617, 618, 619}) WisItem(i);
    for (int p = 0; p <= 1; ++p) {
        if (HeeftBuitenlandsePeriode(p)) continue;
        const TItems V{0, p};
        AnsiString& c12026 = PersoonsCode(p, 12026);
        if (c12026 == "j" || c12026 == "n") c12026.clear();
        V(574) = (c12026 == "1" || c12026 == "2") ? 1 : 0;
        V(531) = plus(Kt(p, 1475), Kt(p, 1095));
        V(555) = som(Kt(p, 1305), Kt(p, 1087), Kt(p, 1091));
        V(541) = som(Kt(p, 1306), Kt(p, 1089), Kt(p, 1092));
        V(616) = plus(Kt(p, 1475), Kt(p, 1305));
        V(617) = Kt(p, 1087);
        V(618) = Kt(p, 1091);
        V(619) = Kt(p, 1095);
        V(575) = Kt(p, 1278);
        V(578) = Kt(p, 1277);
        V(633) = std::max(0, Kt(p, 1277));
        V(568) = som(Kt(p, 1306), Kt(p, 1089), Kt(p, 1093));
        V(556) = Kt(p, 1308);
        V(542) = Kt(p, 1309);
        V(569) = Kt(p, 1283);
        V(576) = Kt(p, 1279);
        TotaalItem(p, 1210) = c12026.empty() ? 0 : 1;
        TotaalItem(p, 1201) = PersoonsCode(p, 12107).empty() ? P(p, 6433) : 1;
        TotaalItem(p, 1263) = (IsCode(p, 12062, "j") || P(p, 6014) != 0) ? 1 : 0;
        V(557) = Kt(p, 1312);
        V(543) = Kt(p, 1313);
        V(570) = Kt(p, 1285);
        V(577) = Kt(p, 1280);
        V(534) = Kt(p, 1287);
    }
    for (int p = 0; p <= 1; ++p)
        if (P(p, 6012) != 0) TotaalItem(p, 1263) = 1;
    if (PersoonsCode(0, 12024).empty()) PersoonsCode(0, 12024) = "j";
    KopieerNaarVarianten(574);
    for (int i : {531, 555, 556, 557, 541, 542, 543, 534, 575, 576, 577, 578, 633}) KopieerNaarVariant2(i);
    KopieerNaarKwalificeren(633);
    for (int i = 518; i <= 521; ++i) WisItem(i);
    for (int p = 0; p <= 1; ++p) {
        TotaalItem(p, 1159) = plus(P(p, 6045), P(p, 6046));
        for (int i : {10165, 10166}) {
            AnsiString& t = PersoonsTekst(p, i);
            t = rt::upperCase(t);
        }
    }
    for (int v = 0; v <= 2; ++v)
        for (int p = 0; p <= 1; ++p) {
            if (!KanKwalificeren(p)) continue;
            for (int j = 0; j <= 1; ++j) {
                const Int32 bedrag = P(p, 6045 + j);
                const Int32 heffing = rt::checked::trunc(bedrag * AndereTariefpercentages[p][j] / 100);
                const bool soort2 = P(p, 6047 + j) == 2;
                T(v, p, soort2 ? 519 : 518) = plus(T(v, p, soort2 ? 519 : 518), bedrag);
                T(v, p, soort2 ? 521 : 520) = plus(T(v, p, soort2 ? 521 : 520), heffing);
            }
        }
    T(1, 3, 590) = IsCode(0, 12024, "j") ? 1 : 0;
    ZetKwalificatieBedragen();
}

void BepaalAanslagMethode(int v) {
    using namespace persoonshulp;
    for (int p = 0; p <= 1; ++p) {
        const TItems V{v, p};
        const Int32 n = AowLeeftijd[p];
        V(651) = IsCode(p, 12020, "j") && n == 64 ? 1 : 0;
        V(472) = IsCode(p, 12066, "j") && n >= 64 ? 1 : 0;
        V(473) = IsCode(p, 12067, "j") ? 1 : 0;
        V(467) = V(464) = 0;
        V(469) = IsCode(p, 12065, "j") ? 1 : 0;
    }
    // Item 467: the pair counts as partners for the child-linked credit (item 469), 2 only when
    // general code 17 confirms it.
    if (BeideKwalificeren)
        for (int p = 0; p <= 1; ++p) T(v, p, 467) = 1;
    if (BuitenlandsePlichtPaar) {
        if (AlgemeneCode(11022) == "j")
            for (int p = 0; p <= 1; ++p) T(v, p, 467) = 1;
        else if (T(v, 0, 466) == 3)
            for (int p = 0; p <= 1; ++p) T(v, p, 467) = 2;
    }
    std::array<bool, 2> vergelijk{};
    for (int p = 0; p <= 1; ++p) {
        vergelijk[p] = T(v, p, 467) == 1 || (T(v, p, 467) == 2 && AlgemeneCode(11017) == "j");
        if (vergelijk[p]) T(v, p, 464) = T(v, AnderePersoon(p), 637);
    }
    // Of two partners only the one with the lower earned income keeps the credit; on equal income the
    // older one. The dates are those the header records hold; they are read from the person data, as
    // the header records are filled only after the boxes.
    for (int p = 0; p <= 1; ++p) {
        if (!vergelijk[p]) continue;
        const int o = AnderePersoon(p);
        if (T(v, p, 464) < T(v, p, 637)) {
            T(v, p, 469) = 0;
        } else if (T(v, p, 464) == T(v, p, 637)) {
            const AnsiString eigen = DatumSorteervorm(KopGeboortedatum(p));
            const AnsiString ander = DatumSorteervorm(KopGeboortedatum(o));
            if (eigen < ander)
                T(v, o, 469) = 0;
            else if (eigen == ander && T(v, o, 469) == 1)
                T(v, p, 469) = 0;
        }
    }
}

bool MetEnZonderToets(int p, int toets) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    if (HeeftBuitenlandsePeriode(p)) return false;
    switch (toets) {
        case 0:
        case 2:
            return IsCode(p, toets == 0 ? 12073 : 12074, "j") && som(Kt(p, 1307), Kt(p, 1303), Kt(p, 1301)) != 0 &&
                   P(p, 6433) != 0;
        case 1:
            return IsCode(p, 12062, "j") && som(Kt(p, 1297), Kt(p, 1300), Kt(p, 1299)) != 0 && P(p, 6014) != 0;
        default:
            return false;
    }
}

namespace {

// The what-if runs recompute the tax of the return with some entered figures changed and keep only
// their results (items 771-787, 515-517, 841); the changed inputs are put back after each run, so that
// the tax steps that follow compute the return as entered.
constexpr int ZonderItems[] = {608, 680, 681, 682, 683, 684};  // the premium corrections and insurance
constexpr int MetItems[] = {778, 792, 793, 840, 881, 882};     // the compensation rules' foreign parts

struct TWatAlsInvoer {
    Int32 Zonder[3][2][std::size(ZonderItems)];
    PERSOONSLID(Afgeleid, Zonder);  // put back after each run
    Int32 Met[3][2][std::size(MetItems)];
    PERSOONSLID(Afgeleid, Met);
};

TWatAlsInvoer BewaarWatAlsInvoer() {
    TWatAlsInvoer b{};
    for (int v = 0; v <= 2; ++v)
        for (int p = 0; p <= 1; ++p) {
            for (std::size_t k = 0; k < std::size(ZonderItems); ++k) b.Zonder[v][p][k] = T(v, p, ZonderItems[k]);
            for (std::size_t k = 0; k < std::size(MetItems); ++k) b.Met[v][p][k] = T(v, p, MetItems[k]);
        }
    return b;
}

// Puts the entered figures back and the qualifying figures that the run recomputed from them.
void HerstelWatAlsInvoer(const TWatAlsInvoer& b) {
    for (int v = 0; v <= 2; ++v)
        for (int p = 0; p <= 1; ++p) {
            for (std::size_t k = 0; k < std::size(ZonderItems); ++k) T(v, p, ZonderItems[k]) = b.Zonder[v][p][k];
            for (std::size_t k = 0; k < std::size(MetItems); ++k) T(v, p, MetItems[k]) = b.Met[v][p][k];
        }
    BerekenKwalificatietoets();
    BerekenPersoonTotalen();
}

// Both persons count as fully insured, without premium corrections.
void ZetZonder(int p) {
    for (int v = 0; v <= 2; ++v)
        for (int q : {p, AnderePersoon(p)})
            for (int i : ZonderItems) T(v, q, i) = 0;
}

// The person counts as not insured: no premiums.
void ZetMet(int p) {
    for (int v = 0; v <= 2; ++v)
        for (int i : {682, 684, 683}) T(v, p, i) = 1;
}

// The Belgian parts of the income taxed abroad are taxed as Dutch income: out of the exempted income
// (item 531 less 778), the income with a credit for foreign tax (555 less 792) and that tax (541 less
// 793).
void ZetMetA(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int v = 0; v <= 2; ++v) {
        T(v, p, 778) = plus(Kt(p, 1307), Kt(p, 1303));
        T(v, p, 792) = Kt(p, 1302);
        T(v, p, 793) = Kt(p, 1301);
    }
}

// The same for the German parts (items 840, 881, 882).
void ZetMetB(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int v = 0; v <= 2; ++v) {
        T(v, p, 840) = plus(Kt(p, 1297), Kt(p, 1300));
        T(v, p, 881) = Kt(p, 1299);
        T(v, p, 882) = Kt(p, 1298);
    }
}

void RekenBoxenOpnieuw() {
    HerberekenBelasting();
    BerekenBelastingAlleVarianten();
}

// The tax the person owes in the run just made: tax and premiums less the person's credits and the
// credits paid out to the other person.
Int32 Verschuldigd(int v, int p) {
    using namespace rekenhulp;
    return minus(minus(T(v, p, 625), T(v, p, 504)), T(v, AnderePersoon(p), 507));
}
Int32 Heffingskortingen(int v, int p) { return rekenhulp::plus(T(v, p, 504), T(v, AnderePersoon(p), 507)); }

// The general Belgian compensation: what the person paid in Belgium and in the Netherlands (771) above
// the Dutch tax as if the Belgian income were Dutch (772, from items 781 less 782) is refunded (779).
void BerekenMetA(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int v = 0; v <= 2; ++v) {
        const TItems I{v, p};
        I(781) = I(625);
        I(782) = Heffingskortingen(v, p);
        I(783) = NietNegatief(minus(I(781), I(782)));
        I(771) = plus(P(p, 6433), I(777));
        I(772) = I(783);
        I(779) = NietNegatief(minus(I(771), I(772)));
    }
}

// The German compensation: the same against the German wage tax, refunded in item 841.
void BerekenMetB(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int v = 0; v <= 2; ++v) {
        const TItems I{v, p};
        I(515) = I(625);
        I(516) = Heffingskortingen(v, p);
        I(517) = NietNegatief(minus(I(515), I(516)));
        I(841) = NietNegatief(minus(plus(P(p, 6014), I(777)), I(517)));
    }
}

// The special Belgian compensation: against the Dutch tax without premiums, less what the general
// compensation already refunds; refunded in item 784.
void BerekenMetC(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int v = 0; v <= 2; ++v) {
        const TItems I{v, p};
        I(785) = I(625);
        I(786) = Heffingskortingen(v, p);
        I(787) = NietNegatief(minus(I(785), I(786)));
        I(784) = NietNegatief(minus(minus(plus(P(p, 6433), I(777)), I(787)), I(779)));
    }
}

}  // namespace

void BerekenMetEnZonder() {
    for (int v = 0; v <= 2; ++v)
        for (int p = 0; p <= 1; ++p) {
            for (int i : {778, 840, 881, 882, 841, 792, 793, 779, 784}) T(v, p, i) = 0;
            T(v, p, 780) = T(v, p, 682);
        }
    // The header step derives the compensation codes from the person's answer only after the boxes:
    // derive them here, so that a changed answer counts in this recalculation.
    for (int p = 0; p <= 1; ++p) ZetCompensatieCodes(p);
    const int personen = PartnerAanwezig != 0 ? 2 : 1;
    std::array<std::array<bool, 3>, 2> toets{};
    bool enige = false;
    for (int p = 0; p < personen; ++p)
        for (int t = 0; t <= 2; ++t) {
            toets[p][t] = MetEnZonderToets(p, t);
            enige = enige || toets[p][t];
        }
    if (!enige) return;
    for (int p = 0; p < personen; ++p) {
        const auto [a, b, c] = toets[p];
        if (!a && !b && !c) continue;
        const int o = AnderePersoon(p);
        // The tax as entered: what the person owes before any compensation.
        RekenBoxenOpnieuw();
        for (int v = 0; v <= 2; ++v) T(v, p, 777) = Verschuldigd(v, p);
        const TWatAlsInvoer invoer = BewaarWatAlsInvoer();
        if (a) {
            ZetZonder(p);
            ZetMetA(p);
            BerekenKwalificatietoets();
            BerekenPersoonTotalen();
            RekenBoxenOpnieuw();
            BerekenMetA(p);
            BepaalPeriodeAntwoorden(o);
            HerstelWatAlsInvoer(invoer);
        }
        if (c) {
            ZetMet(p);
            ZetMetA(p);
            RekenBoxenOpnieuw();
            BerekenMetC(p);
            HerstelWatAlsInvoer(invoer);
        }
        if (b) {
            ZetZonder(p);
            ZetMetB(p);
            BerekenKwalificatietoets();
            BerekenPersoonTotalen();
            RekenBoxenOpnieuw();
            BerekenMetB(p);
            BepaalPeriodeAntwoorden(o);
            HerstelWatAlsInvoer(invoer);
        }
    }
    // The tax figures of the return as entered again, for every caller.
    RekenBoxenOpnieuw();
}

void BepaalGezamenlijkeKeuze() {
    AnsiString& c = AlgemeneCode(11002);
    if (c.empty() && KeuzeMogelijk()) c = "j";
    GezamenlijkeKeuzeVlag = c == "j";
}
