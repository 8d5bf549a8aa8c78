/*
 * Runs the later steps of the calculation: it brings record figures into the item table, offsets
 * losses, works out the split between partners and ends with the healthcare, rent, child-care and
 * child budget figures. Data moves between two shared stores, the items T(variant, column, item)
 * and the person records P(person, number). The split takes shares from records into variant 1;
 * the allowances read item 417 back from the variant that BerekeningsVariant names for the person.
 * When code 11019 is not "j", the healthcare, child-care and child budget steps work on the
 * incomes already in the records, and the rent step stops.
 */
#include "calculation/Aanslagstappen.h"

#include <algorithm>
#include <utility>

#include "calculation/Box3Overname.h"
#include "calculation/Boxstappen.h"
#include "calculation/Diensten.h"
#include "calculation/Herberekening.h"
#include "calculation/Jaartabellen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "calculation/Toeslagen.h"
#include "calculation/Verdeling.h"
#include "foundation/Datums.h"
#include "returndata/FiscDat.h"
#include "returndata/FiscDatV.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"

namespace {


void Verdeel(int item, int totaal) { NeemKaarttotaalOver(item, totaal, 0); }

}  // namespace

// Item 798 is cleared first and then filled for a person whose code 12028 is "j", once the totals
// in 791 exist: 789 = 40, 795 = 10 and 797 = 5 give 791 = 55, which goes into 798.
// BerekenAanslagsaldo adds it in items 658 and 660.
void BerekenRenteposten() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int p = 0; p <= 1; ++p) BerekenRenterijen(p);
    WisItem(798);
    Verdeel(788, 1123);
    Verdeel(794, 1129);
    Verdeel(789, 1124);
    Verdeel(795, 1127);
    for (int v = 0; v <= 2; ++v) {
        for (int p = 0; p <= 1; ++p) {
            T(v, p, 796) = P(p, 6573);
            T(v, p, 797) = P(p, 6568);
        }
        for (int e = 0; e <= 9; ++e) {
            T(v, e, 790) = som(T(v, e, 788), T(v, e, 794), T(v, e, 796));
            T(v, e, 791) = som(T(v, e, 789), T(v, e, 795), T(v, e, 797));
        }
        for (int p = 0; p <= 1; ++p)
            if (IsCode(p, 12028, "j")) T(v, p, 798) = T(v, p, 791);
    }
}

void ZetAangifteCodes() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    ZetKaarten1194();
    BerekenRenteposten();
    ZetKeuzeCode40();
    for (int p = 0; p <= 1; ++p) {
        T(0, p, 462) = P(p, 6554);
        T(0, p, 589) = P(p, 6433);
    }
    // Cleared in advance because the loop fills item 579 only for someone who can qualify; a
    // figure from an earlier run would otherwise remain.
    WisItem(579);
    for (int v = 0; v <= 2; ++v)
        for (int p = 0; p <= 1; ++p) {
            T(v, p, 401) = P(p, 6193);
            T(v, p, 653) = TotaalItem(p, 1187);
            T(v, p, 652) = plus(TotaalItem(p, 1189), TotaalItem(p, 1190));
            T(v, p + 4, 11) = BinnenCel(P(p, 6739));
            P(p, 6123) = std::max(0, P(p, 6123));
            if (KanKwalificeren(p)) T(v, p, 579) = P(p, 6123);
        }
    const int verdeling[][2] = {{178, 1113}, {179, 1114}, {180, 1115}, {181, 1116},
                                {182, 1133}, {183, 1134}, {201, 1135}};
    for (auto [item, totaal] : verdeling) Verdeel(item, totaal);
    for (int p = 0; p <= 1; ++p) {
        for (int v = 0; v <= 1; ++v) {
            T(v, p, 203) = IsCode(p, 12059, "j") ? 1 : 0;
            T(v, p, 477) = IsCode(p, 12072, "j") ? 1 : 0;
        }
        T(2, p + 4, 203) = IsCode(p, 12059, "j") ? 1 : 0;
    }
}

// Can take flags away but does not set one, and does nothing without a partner or with
// PartnerStatus 1 to 3. The choice flag falls for a person who can qualify, outside
// BuitenlandsePlichtPaar, when there is no Dutch period or code 12003 is not "j".
void CorrigeerPartnerVlaggen() {
    using namespace persoonshulp;
    if (PartnerAanwezig == 0 || (PartnerStatus >= 1 && PartnerStatus <= 3)) return;
    for (int p = 0; p <= 1; ++p)
        if (KanKwalificeren(p) && !BuitenlandsePlichtPaar && (!HeeftNLDPeriode(p) || !IsCode(p, 12003, "j")))
            KeuzePartnerVlag[p] = false;
    if (!KanKwalificeren(0) && HeeftBuitenlandsePeriode(1) && !IsPartnerSituatieCode(1)) PartnerVlag[0] = false;
}

void VerrekenVerliezen() {
    // The filer's search for the cards of rubric 1110.00 finds the partner's too; the partner's loss
    // offset does not touch the cards.
    TKaarten1110 kaarten1110;
    for (int p = 0; p <= 1; ++p) {
        VerrekenVerliezenPersoon(p);
        if (p == 0) kaarten1110 = ZoekKaarten1110();
        NeemKaart1110Over(p, kaarten1110);
    }
    VerrekenVerliezenPerioden();
}

void BerekenAftrekPosten() {
    BerekenAlleItems420();
    VerdeelInkomens();
}

void BerekenBox3Verdeling() {
    ZetBox3Posten();
    for (int v = 0; v <= 2; ++v) BepaalAanslagMethode(v);
    BerekenMetEnZonder();
    HerberekenBelasting();
    BerekenBelastingAlleVarianten();
    BerekenVerhoudingDeel(0);
    if (PartnerAanwezig != 0) BerekenVerhoudingDeel(1);
    BerekenPosten580Alle();
    ZetPost664();
    VraagTweedeRonde();  // the first round's assessment figures are complete
}

// Runs the round twice when the choice applies: first on the state made by BereidKeuzeVoor, then
// again after HerstelNaKeuze, so the figures left behind are those of the second round. Otherwise
// the figures of the preceding calculation stay as they are.
void BerekenGezamenlijkeKeuze() {
    BepaalGezamenlijkeKeuze();
    if (!GezamenlijkeKeuzeVlag || !KeuzeMogelijk()) return;
    BereidKeuzeVoor();
    BerekenAftrekPosten();
    BerekenBox3Verdeling();
    HerstelNaKeuze();
    BerekenAllePersoonsgebondenAftrek();
    BerekenAftrekPosten();
    BerekenBox3Verdeling();
}

// ---------------------------------------------------------------------------------------------------
// The partner split.

void PasVerdelingToe() {
    using namespace persoonshulp;
    ZetItem650();
    auto code = [](int n) { return AlgemeneCode(11000 + n) == "j"; };
    if (code(42)) ZetDeel(6342, 139, 6335);
    if (code(41)) ZetDeel(6344, 363, 6334);
    if (code(43)) {
        // VerdeelComponenten follows the order of records 6342 to 6347, so 6343 finds index 1 and
        // 6347 index 5. Record 6344 is not in the list because code 11041 handles it with its own
        // record, 6334.
        for (int keuze : {6343, 6345, 6346, 6347}) ZetDeel(keuze, VerdeelComponenten[keuze - 6342], 6336);
        ZetDeelMinEigen(6451, 399, 6336, 0);
    }
    if (code(44)) ZetDeelMinEigen(6348, 193, 6337, 0);
    if (code(45)) {
        // Record 6327 is written before the box 3 steps; HerberekenVerdeling also takes item 279
        // from it.
        P(0, 6327) = DeelVanPromille(T(1, VerdeelPlaats().Samen, 279), P(0, 6338));
        NeemBox3AlgemeenOver();
        VerdeelBox3Grondslag();
    }
    if (code(46)) {
        NeemAlgemeenItemOver(583, 6349);
        ZetGezamenlijkVariant01(583);
        ZetDeelMinEigen(6349, 583, 6339, 0);
    }
}

void VerdeelGemeenschappelijkePosten() {
    using namespace rekenhulp;
    BepaalPartnerStatus();
    BepaalBelastingplicht();
    T(1, 2, 410) = T(1, 2, 139);
    T(1, 2, 411) = som(T(1, 2, 397), T(1, 2, 363), T(1, 2, 338), T(1, 2, 384), T(1, 2, 392));
    // Record 6341 + k belongs to component k - 1: k = 3 takes VerdeelComponenten[2] from record
    // 6344. Item 399 is taken separately, from record 6451. The recalculation comes last, when the
    // shares are in.
    for (int k = 1; k <= 6; ++k) NeemAlgemeenItemOver(VerdeelComponenten[k - 1], 6341 + k);
    NeemAlgemeenItemOver(399, 6451);
    HerberekenNaVerdeling();
}

// The persons are handled in separate loops so that both are complete before the payout, which
// hands one person the other's item 505. BerekenKortingUitbetaling goes through all variants, so
// it also rewrites the payout items outside variant 1.
void BerekenBelastingVariant1() {
    for (int e = 0; e <= 2; ++e) BerekenAftrekPerEntiteit(1, e);
    for (int p = 0; p <= 1; ++p) {
        BerekenBox1Grondslag(1, p);
        BerekenBox1Belasting(1, p);
    }
    for (int p = 0; p <= 1; ++p) BerekenHeffingskortingenVariant(1, p);
    BerekenKortingUitbetaling();
    BerekenPosten504(1);
    BerekenVerhoudingDeel(0);
    if (PartnerAanwezig != 0) BerekenVerhoudingDeel(1);
}

// Variant 1 counterpart of BerekenGezamenlijkeKeuze: a round on the changed state, the
// restoration, and a second round that leaves the final figures. The balances are then redone
// because the tax beneath them has been recalculated.
void BerekenGezamenlijkeKeuzeVariant1() {
    if (!GezamenlijkeKeuzeVlag || !KeuzeMogelijk()) return;
    BereidKeuzeVoor();
    BerekenBelastingVariant1();
    HerstelNaKeuze();
    BerekenAllePersoonsgebondenAftrek();
    BerekenBelastingVariant1();
    for (int p = 0; p <= 1; ++p) BerekenAanslagsaldo(1, p);
}

void HerberekenVerdeling() {
    using namespace rekenhulp;
    // Decided at entry, before the steps below rewrite variant 1; it controls whether item 352 and
    // the gift deduction of the pair are worked out again further down.
    const bool t = T(1, 2, 277) >= 72798 && plus(T(1, 2, 357), T(1, 2, 396)) > 0;
    NeemAlgemeenItemOver(139, 6342);
    VerdeelSamen(139, 0);
    VerdeelEigenWoning(0);
    for (int e = 0; e <= 2; ++e) BerekenPosten418(1, e);
    NeemAlgemeenItemOver(279, 6327);
    VerdeelSamen(279, 0);
    for (int p = 0; p <= 1; ++p) BerekenBox3Rendement(1, p);
    SomSamen(280, true);
    for (int p = 0; p <= 1; ++p)
        for (int i : {242, 243}) VerdeelNaarAandeel(p, i, 279, 0, 0);
    NeemAlgemeenItemOver(193, 6348);
    VerdeelSamen(193, 0);
    SomSamen1(193);
    BepaalVerdeelFactoren();
    for (int e = 0; e <= 2; ++e) BerekenPosten419(1, e);
    for (int e = 0; e <= 2; ++e) BerekenPosten422(1, e);
    if (t) {
        BerekenPosten352(1, 2);
        BerekenGiftenAftrek(1, 2);
    }
    // Starts at 2 because the first component, item 139 from record 6342, was already divided at
    // the top.
    for (int k = 2; k <= 6; ++k) {
        NeemAlgemeenItemOver(VerdeelComponenten[k - 1], 6341 + k);
        VerdeelSamen(VerdeelComponenten[k - 1], 0);
    }
    NeemAlgemeenItemOver(399, 6451);
    VerdeelSamen(399, 0);
    for (int p = 0; p <= 1; ++p) BerekenPosten424(1, p);
    CombineerBox3();
    VerdeelBox3Deel();
    if (IsBuitenlands[0] || IsBuitenlands[1]) {
        BerekenKwalificatietoets();
        BerekenPersoonTotalen();
    }
    for (int e = 0; e <= 2; ++e) BerekenAftrekPerEntiteit(1, e);
    BerekenMetEnZonder();
    BerekenBelastingVariant1();
    // Item 583 is divided before the balances, as BerekenAanslagsaldo adds it in item 592.
    NeemAlgemeenItemOver(583, 6349);
    VerdeelSamen(583, 0);
    for (int p = 0; p <= 1; ++p) BerekenPosten580(1, p);
    for (int p = 0; p <= 1; ++p) BerekenAanslagsaldo(1, p);
    BerekenGezamenlijkeKeuzeVariant1();
    RondSlotpostenAf();
}

// ---------------------------------------------------------------------------------------------------
// Assessment months and the healthcare allowance.

namespace {

// The single formula's figures: item 711 the asset flag, item 708 the allowance on the income (before the
// months without), the person's norm and standard premium; the result is the allowance of the year.
Int32 Zorgtoeslag(Int32 inkomen, Int32 maanden, Int32 vermogen, int p, Int32& uit711, Int32& uit708) {
    using namespace persoonshulp;
    // Callers pass the assets with the exempt amount already taken off. Each call overwrites the
    // person's records 6623 and 6621, so after a second call from the couple's part of
    // BerekenAanslag they belong to that call.
    Int32 standaard = 0, norm = 0, toeslag = 0, vlag = 0;
    const Int32 r = BerekenToeslag(inkomen, maanden, vermogen, PersoonsCode(p, 12089), Woonlandfactor[Pers(p)],
                                   standaard, norm, toeslag, vlag);
    uit711 = vlag;
    uit708 = toeslag;
    P(p, 6623) = norm;
    P(p, 6621) = standaard;
    return r;
}

}  // namespace

// Works in three layers: the persons singly in variant 0, the couple in variant 1, and then extra
// months for the one who has fewer months without the allowance. Incomes and months pass through
// the records, so the layers also work when code 11019 is not "j".
void BerekenAanslag() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    AnsiString& c19 = AlgemeneCode(11019);
    if (c19.empty()) c19 = "j";
    if (c19 == "j") {
        for (int p = 0; p <= 1; ++p) {
            if (p == 1 && PartnerAanwezig == 0) break;
            const int v = BerekeningsVariant[p];
            AnsiString& c12089 = PersoonsCode(p, 12089);
            if (c12089.empty()) c12089 = "j";
            const TZorgMaanden m = BerekenZorgMaanden(Leeftijd[p], PersoonsTekst(p, 10027), T(v, p, 2),
                                                      P(p, 6022), PersoonsTekst(p, 10020));
            P(p, 6619) = m.Maanden;
            if (m.GeenPartner) c12089 = "n";
            PersoonsCode(p, 12105) = m.Overleden ? "j" : "";
            P(p, 6615) = T(v, p, 417);
        }
        AnsiString& c5 = AlgemeneCode(11005);
        // The order of these tests decides the household code: variant 1 makes it "j", but without
        // a tax partner or allowance partner it is then forced to "n" and the other person's
        // figures are emptied.
        if (BerekeningsVariant[0] == 1) c5 = "j";
        if (PartnerAanwezig == 0 && !ToeslagPartner) {
            P(1, 6615) = P(1, 6619) = 0;
            c5 = "n";
        } else if (ToeslagPartner && c5 == "w") {
            // Without the flag "w" keeps the partner out of the allowance.
            c5 = "j";
        }
        P(0, 6626) = BerekenToeslagVermogen(0, BepaalToeslagPersoon(0));
        if (PartnerAanwezig != 0) P(1, 6626) = BerekenToeslagVermogen(1, BepaalToeslagPersoon(1));
    }
    for (int p = 0; p <= 1; ++p) {
        const TItems I{0, p};
        if (PersoonsCode(p, 12089).empty()) PersoonsCode(p, 12089) = "j";
        I(700) = 0;
        I(701) = P(p, 6615);
        I(702) = P(p, 6619);
        // Someone who died in the year gets an addition for the remaining months; with 0 or 12 in
        // record 6619 there is nothing to add and item 700 stays 0.
        if (P(p, 6619) > 0 && IsCode(p, 12105, "j") && P(p, 6619) != 12)
            I(700) = InkomenOverigeMaanden(P(p, 6619), true, P(p, 6615));
        I(704) = Zorgtoeslag(plus(I(701), I(700)), I(702), minus(BinnenCel(P(p, 6626)), HeffingvrijVermogen(false)), p, I(711),
                             I(708));
        I(705) = BinnenCel(P(p, 6609));
        I(706) = minus(I(704), I(705));
    }
    // The single calculation filled variant 0, while the couple is worked out in variant 1, so
    // incomes and months are copied over first.
    TelGezamenlijk(701, true);
    KopieerGezamenlijkNaarVariant1(701);
    KopieerNaarVariant1(701);
    KopieerNaarVarianten(702);
    // The months are those without the allowance, so the couple takes the larger number: with 0
    // and 4 it has the allowance together for 8 months.
    T(1, 2, 702) = std::max(T(1, 0, 702), T(1, 1, 702));
    {
        Int32 sa = 0, sb = 0, personen = 0, norm = 0, toeslag = 0, vlag = 0;
        T(1, 2, 709) = BerekenToeslagPaar(T(1, 2, 701), T(1, 2, 702),
                                          minus(plus(BinnenCel(P(0, 6626)), BinnenCel(P(1, 6626))), HeffingvrijVermogen(true)), PersoonsCode(0, 12089),
                                          PersoonsCode(1, 12089), Woonlandfactor[0], Woonlandfactor[1], sa, sb,
                                          personen, norm, toeslag, vlag);
        T(1, 2, 711) = vlag;
        T(1, 2, 708) = toeslag;
        // The couple's norm premium and the multiplier of its standard premium (2 when one of the two is
        // not insured), which the printed explanation of the allowance shows.
        P(0, 6624) = norm;
        P(0, 6622) = personen;
    }
    for (int p = 0; p <= 1; ++p) {
        const int o = AnderePersoon(p);
        T(1, p, 704) = 0;
        // With 0 and 4 months, the person with 0 has d = 4 and is calculated alone with 12 - 4 = 8
        // months without, which covers the 4 months the couple missed. The assets remain those of
        // both, less the single exempt amount.
        const Int32 d = minus(T(1, o, 702), T(1, p, 702));
        if (d > 0)
            T(1, p, 704) = Zorgtoeslag(T(1, p, 701), minus(12, d), minus(plus(BinnenCel(P(o, 6626)), BinnenCel(P(p, 6626))), HeffingvrijVermogen(false)), p,
                                       T(1, 2, 711), T(1, p, 708));
    }
    T(1, 2, 704) = som(T(1, 2, 709), T(1, 0, 704), T(1, 1, 704));
    T(1, 2, 705) = plus(BinnenCel(P(0, 6609)), BinnenCel(P(1, 6609)));
    T(1, 2, 706) = minus(T(1, 2, 704), T(1, 2, 705));
    BerekenZorgtoeslagIndicatie();
    ZorgtoeslagBerekend = true;
}

// Writes its outcome through a reference to the filer's record 6617, so later lines replace
// earlier ones. It first calculates the couple or the single filer, and then corrects for a death.
void BerekenZorgtoeslagIndicatie() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    const bool paar = AlgemeneCode(11005) == "j";
    Int32 norm = 0;
    auto alleen = [&norm](int p, Int32 vermogen) {
        return BerekenToeslag2021(P(p, 6615), P(p, 6619), vermogen, PersoonsCode(Pers(p), 12089),
                                  Woonlandfactor[Pers(p)], norm);
    };
    const Int32 samen = plus(BinnenCel(P(0, 6626)), BinnenCel(P(1, 6626)));
    Int32& indicatie = P(0, 6617);
    if (paar)
        indicatie = BerekenToeslagPaar2021(plus(P(0, 6615), P(1, 6615)), std::max(P(0, 6619), P(1, 6619)),
                                           minus(samen, 2 * VrijVermogenToeslagen2021), PersoonsCode(0, 12089), PersoonsCode(1, 12089),
                                           Woonlandfactor[0], Woonlandfactor[1], norm);
    else
        indicatie = alleen(0, minus(P(0, 6626), VrijVermogenToeslagen2021));
    const bool overleden0 = IsCode(0, 12105, "j"), overleden1 = IsCode(1, 12105, "j");
    // The figure above stands without a death, and also when the person who died was not part of
    // the household. A filer who died without a couple gives 0, and so do two deaths in a couple,
    // by the last line.
    if (!overleden0 && !(overleden1 && paar)) return;
    if (!paar) {
        indicatie = 0;
        return;
    }
    // A partner who died in the year: the survivor's own allowance on the couple's assets.
    if (overleden1) indicatie = alleen(0, minus(samen, VrijVermogenToeslagen2021));
    if (overleden0) indicatie = alleen(1, minus(samen, VrijVermogenToeslagen2021));
    if (overleden0 && overleden1) indicatie = 0;
}

void BerekenAanslagSlot() {
    // 2021 goes first: both runs write the household records 6633, 6613 and 6614, and these must
    // end with the figures of 2020.
    BerekenHuurtoeslag(1);
    BerekenHuurtoeslag(0);
}

// Here jaar is 0 for 2020 or 1 for 2021. The household is collected first; for 2021 the work then
// goes to BerekenHuurtoeslag2021 and the function returns, so DrempelJong is the one figure used
// from that table row.
void BerekenHuurtoeslag(int jaar) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    struct TJaar {
        long double MaximumHuur, Kwaliteitskortingsgrens, AftoppingTwee, AftoppingDrie;
        Int32 DrempelJong;
    };
    static constexpr TJaar Jaren[2] = {{737.14L, 432.51L, 619.01L, 663.40L, 4964},
                                       {752.33L, 442.46L, 633.25L, 678.66L, 5044}};
    const TJaar& j = Jaren[rt::checked::index(jaar, 0, 1)];
    AnsiString& c19 = AlgemeneCode(11019);
    if (c19.empty()) c19 = "j";
    if (c19 != "j") return;
    const int v0 = BerekeningsVariant[0];
    P(0, 6618) = T(v0, 0, 417);
    P(0, 6132) = T(v0, 0, 242) != 0 ? HerberekenBox3VoorHuurtoeslag(0) : T(v0, 0, 280);
    AnsiString& c6 = AlgemeneCode(11006);
    if (v0 == 1 || PartnerAanwezig == 1) {
        c6 = "j";
        const int v1 = BerekeningsVariant[1];
        P(1, 6618) = T(v1, 1, 417);
        P(1, 6132) = T(v1, 1, 242) != 0 ? HerberekenBox3VoorHuurtoeslag(1) : T(v1, 1, 280);
    } else if (!ToeslagPartner) {
        // With an allowance partner but no tax partner this branch is skipped, so the code and
        // figures already recorded survive.
        c6 = "n";
        P(1, 6618) = P(1, 6132) = 0;
        PersoonsTekst(1, 10150).clear();
    }
    // The filer's record then carries the amount alone; the partner's is emptied because the box 3
    // test below adds the two.
    if (v0 == 1 && T(1, 2, 242) != 0) {
        P(0, 6132) = HerberekenBox3VoorHuurtoeslag(0);
        P(1, 6132) = 0;
    }

    // The household.
    const bool samen = c6 == "j";
    Int32 inkomen = P(0, 6618), ouderen = 0, personen = 1;
    bool oud = false, jong = false;
    for (int p = 0; p <= (samen ? 1 : 0); ++p) {
        if (p == 1) {
            inkomen = plus(inkomen, P(1, 6618));
            ++personen;
        }
        if (Leeftijd[p] > 64) {
            ouderen = plus(ouderen, P(p, 6618));
            oud = true;
        }
    }
    // Up to five other residents: the filer's texts from 10032 hold birth dates, and the partner's
    // texts with the same numbers hold the marks. An empty mark becomes "j" for ages 0 to 22 and
    // is stored; a mark already filled in is left alone.
    for (int k = 0; k <= 4; ++k) {
        const AnsiString& geboren = PersoonsTekst(0, 10032 + k);
        if (geboren.empty()) continue;
        ++personen;
        const Int32 eigen = P(0, 6628 + k);
        const Int32 leeftijd = LeeftijdOpEenJanuari(geboren, 2020 + jaar);
        AnsiString& merk = PersoonsTekst(1, 10032 + k);
        if (leeftijd >= 0 && leeftijd < 23 && merk.empty()) merk = "j";
        if (merk == "j") jong = true;
        // For a marked resident under 23 the threshold comes off: in 2020 an income of 6000 adds
        // 6000 - 4964 = 1036, and one of 3000 adds 0. Others count in full.
        inkomen = plus(inkomen, merk == "j" && leeftijd < 23 ? std::max(0, minus(eigen, j.DrempelJong)) : eigen);
        if (leeftijd > 64) {
            ouderen = plus(ouderen, eigen);
            oud = true;
        }
    }
    P(0, 6633) = personen;
    P(0, 6613) = inkomen;
    P(0, 6614) = ouderen;

    auto& r = HuurtoeslagRecord;
    // Of the amount in r[2] at most 48.00 counts: 600 and 60 make a rent of 648.
    const long double huur = r[1] + std::min(r[2], 48.00L);
    const bool box3 = plus(P(0, 6132), samen ? P(1, 6132) : 0) > 0;
    if (jaar == 1) {
        long double grens, a, bGrondslag, b, cGrondslag, c, aftopping, maximum, maand, eigen, jaartoeslag;
        // When someone in the household is over 64, an age of 65 is passed for the filer, so an
        // older partner or resident weighs as much as an older filer.
        BerekenHuurtoeslag2021(personen - 1, inkomen, 0, oud ? 65 : Leeftijd[0], samen ? Leeftijd[1] : 0,
                               oud ? 1 : 0, jong ? 1 : 0, box3 ? 1 : 0, samen, huur, grens, a, bGrondslag, b,
                               cGrondslag, c, aftopping, maximum, maand, eigen, jaartoeslag);
        r[27] = maand;
        return;
    }
    const long double aftopping = personen > 1 ? j.AftoppingDrie : j.AftoppingTwee;
    const long double basis = HuurtoeslagEigenBijdrage(personen - 1, inkomen, oud ? 65 : Leeftijd[0]);
    const Int32 leeftijdPartner = samen ? Leeftijd[1] : 99;
    const long double maximum =
        IsJongHuishouden(Leeftijd[0], leeftijdPartner, jong) ? j.Kwaliteitskortingsgrens : j.MaximumHuur;
    long double a = 0, b = 0, c = 0;
    // The rent is cut into layers with a falling share. For a filer living alone with a basis of
    // 250 and a rent of 532.51, a is 432.51 - 250 = 182.51, b is 65% of 100 = 65.00 and c is 0. A
    // first layer under 3.00 is dropped.
    if (maximum >= huur && basis != 0) {
        a = DeelTussen(huur, basis, j.Kwaliteitskortingsgrens);
        b = Centen(0.65L * DeelTussen(huur, j.Kwaliteitskortingsgrens, aftopping));
        c = Centen(0.40L * DeelTussen(huur, aftopping, maximum));
        if (a < 3.00L) a = 0;
    }
    // The top layer counts for an older household or someone living alone; a positive box 3 amount
    // cancels the whole allowance.
    long double toeslag = a + b + ((oud || personen == 1) ? c : 0);
    if (box3) toeslag = 0;
    r[3] = basis;
    r[4] = huur;
    r[11] = toeslag;
}

// ---------------------------------------------------------------------------------------------------
// The child-care allowance.

void BerekenKinderopvangtoeslag() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    AnsiString& c19 = AlgemeneCode(11019);
    if (c19.empty()) c19 = "j";
    if (c19 == "j") {
        const auto toets = [](int p) {
            const int v = BerekeningsVariant[p];
            P(p, 6634) = T(v, p, 417);
            // The code becomes "j" or "x", which matters below: for a couple an "x" of either
            // person blocks the allowance, while an empty code does not.
            PersoonsCode(Pers(p), 12005) = T(v, p, 637) != 0 ? "j" : "x";
        };
        toets(0);
        if (HeelJaarPartners() || PartnerAanwezig == 1) {
            AlgemeneCode(11008) = "j";
            toets(1);
        } else {
            // A partner whose figures do not count for the household still keeps her own, as for the healthcare
            // allowance: they are hers whoever files, so a swap of filer and partner moves them with her.
            if (PartnerAanwezig != 0)
                toets(1);
            else if (!ToeslagPartner) {
                P(1, 6634) = 0;
                PersoonsCode(Pers(1), 12005).clear();
            }
            if (!ToeslagPartner) AlgemeneCode(11008) = "n";
        }
    }
    const bool samen = AlgemeneCode(11008) == "j";
    const Int32 inkomen = samen ? plus(P(0, 6634), P(1, 6634)) : P(0, 6634);
    // A couple may have the allowance when one of them worked and neither is marked as not allowed.
    const bool toegestaan = samen ? (IsCode(0, 12005, "j") || IsCode(1, 12005, "j")) && !IsCode(0, 12005, "x") &&
                                        !IsCode(1, 12005, "x")
                                  : IsCode(0, 12005, "j");
    // The parent with fewer hours sets the limit: 120 and 80 give 80.
    const Int32 uren = samen ? std::min(P(0, 6635), P(1, 6635)) : P(0, 6635);
    P(0, 6657) = uren;

    // A separate pass, because the choice of the first child compares the costs of the rows; the
    // old mark is cleared in the same loop.
    for (TKinderopvangRecord& k : KinderopvangTabel) {
        k.KostenMaand = BerekenFactorMetTarief(k.TypeOpvang, k.KostenUurGebruikt, k.UrenGebruikt, k.UrenOpvangMaand,
                                               uren, k.KostenUur, k.KostenMaandIngevuld);
        k.KostenMaandVJ = KinderopvangKosten2021(k.TypeOpvang, k.UrenOpvangMaand, uren, k.KostenUur);
        k.IsEersteKind = false;
    }
    // The first child has the most hours of care; on equal hours the higher costs; an earlier row keeps
    // its place on a tie.
    std::size_t eerste = 0;
    for (std::size_t i = 1; i < KinderopvangTabel.size(); ++i) {
        const TKinderopvangRecord &k = KinderopvangTabel[i], &e = KinderopvangTabel[eerste];
        if (k.UrenOpvangMaand > e.UrenOpvangMaand ||
            (k.UrenOpvangMaand == e.UrenOpvangMaand && k.KostenMaand > e.KostenMaand))
            eerste = i;
    }
    KinderopvangTabel[eerste].IsEersteKind = true;

    Int32 toeslag = 0, kosten = 0, ingevuld = 0, toeslagVJ = 0, kostenVJ = 0;
    for (TKinderopvangRecord& k : KinderopvangTabel) {
        // The table gives hundredths of a percent: 9600 becomes 96.00, and costs of 500 a month
        // then give 480. Rounding is done per child, before the amounts are added.
        k.Percentage = ZoekInDrempeltabel(0, inkomen, k.IsEersteKind) / 100.0L;
        k.PercentageVJ = ZoekInDrempeltabel(1, inkomen, k.IsEersteKind) / 100.0L;
        k.ToeslagMaand = kap(k.KostenMaand * k.Percentage / 100, 0.5L);
        k.ToeslagMaandVJ = kap(k.KostenMaandVJ * k.PercentageVJ / 100, 0.5L);
        toeslag = plus(toeslag, k.ToeslagMaand);
        kosten = plus(kosten, k.KostenMaand);
        ingevuld = plus(ingevuld, k.KostenMaandIngevuld);
        toeslagVJ = plus(toeslagVJ, k.ToeslagMaandVJ);
        kostenVJ = plus(kostenVJ, k.KostenMaandVJ);
    }
    // In these result records the person index stands for the year: person 0 holds 2020 and person
    // 1 holds 2021, not the partner's own figures. A refused allowance is 0 while the costs stay
    // filled in. In record 6710 an allowance of 480 a month becomes 5760 a year.
    P(0, 6465) = toegestaan ? toeslag : 0;
    P(0, 6468) = kosten;
    P(0, 6656) = ingevuld;
    P(1, 6465) = toegestaan ? toeslagVJ : 0;
    P(1, 6468) = kostenVJ;
    for (int p = 0; p <= 1; ++p) {
        P(p, 6466) = 0;
        P(p, 6467) = P(p, 6465);
        P(p, 6710) = rt::checked::mul(P(p, 6465), 12);
    }
}

// ---------------------------------------------------------------------------------------------------
// The child-related budget.

std::array<long double, 24> KgbMaandbedragen{};
// Indexed by year (0 for 2020, 1 for 2021), month from 0 and age group as TelKindOp numbers them;
// JaarbudgetKinderen refills one year per call.
std::array<TKinderenPerMaand, 2> KgbKinderAantallen{};
PERSOONSRECORD(Persoon, KgbKinderAantallen);

// Returns group 0 for under 12, 1 for 12 to 15, 2 for 16 and 17, and -1 for a child that does not
// count: an empty or invalid date, not yet born, or 18 and over. The date is read as ddmmyyyy.
int TelKindOp(int jaar, int maand, std::string_view geboortedatum) {
    if (geboortedatum.size() != 8 || !IsGeldigeDatum(geboortedatum)) return -1;
    const auto getal = [&](std::size_t van, std::size_t n) {
        Int32 x = 0;
        for (std::size_t i = van; i < van + n; ++i) x = x * 10 + (geboortedatum[i] - '0');
        return x;
    };
    const Int32 d = getal(0, 2), m = getal(2, 2), y = getal(4, 4);
    const Int32 peiljaar = 2020 + jaar;
    // Born before the first of the month.
    if (!(y < peiljaar || (y == peiljaar && m < maand))) return -1;
    // Age is counted in years of 360 days and months of 30. Born 15062008, in July 2020: 12 * 360
    // + 30 - 14 = 4336 days, so 12 years and group 1; in June it is 4306 days, still 11 years.
    const Int32 dagen = (peiljaar - y) * 360 + (maand - m) * 30 + (1 - d);
    const Int32 leeftijd = dagen / 360;
    if (leeftijd < 12) return 0;
    if (leeftijd < 16) return 1;
    if (leeftijd < 18) return 2;
    return -1;
}

TKinderenPerMaand TelKinderenPerMaand(int jaar) {
    TKinderenPerMaand aantallen{};
    for (int maand = 1; maand <= 12; ++maand)
        for (int kind = 0; kind < 8; ++kind) {
            const int groep = TelKindOp(jaar, maand, PersoonsTekst(0, 10004 + kind));
            if (groep >= 0) ++aantallen[maand - 1][groep];
        }
    return aantallen;
}

namespace {

// The yearly budget of 2020 + jaar (the mean of the monthly budgets, rounded) and the number of months
// whose budget differs from the month before.
std::pair<Int32, Int32> JaarbudgetKinderen(int jaar, Int32 inkomen, Int32 vermogen, bool alleenstaand) {
    using namespace rekenhulp;
    const TKinderenPerMaand kinderen = TelKinderenPerMaand(jaar);
    KgbKinderAantallen[static_cast<std::size_t>(jaar)] = kinderen;
    long double som = 0;
    Int32 vorige = 0, sprongen = 0;
    for (int maand = 1; maand <= 12; ++maand) {
        const auto& g = kinderen[maand - 1];
        Int32 basis, b12, b16, alleen, vermindering;
        const Int32 eerste7 = maand <= 7 ? 1 : 0;
        const Int32 budget =
            jaar == 0 ? KindgebondenBudget2020(inkomen, vermogen, g[0], g[1], g[2], alleenstaand, eerste7, basis, b12,
                                               b16, alleen, vermindering)
                      : KindgebondenBudget2021(inkomen, vermogen, g[0], g[1], g[2], alleenstaand, eerste7, basis, b12,
                                               b16, alleen, vermindering);
        if (maand > 1 && budget != vorige) sprongen = plus(sprongen, 1);
        vorige = budget;
        // Twelve slots per year: March 2021 lands in 12 + 3 - 1 = 14.
        KgbMaandbedragen[static_cast<std::size_t>(jaar * 12 + maand - 1)] = budget;
        som += budget;
    }
    // Seven months of 100 and five of 160 add up to 1500 and give 125.
    return {kap(som / 12, 0.5L), sprongen};
}

}  // namespace

void BerekenKindgebondenBudget() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int i : {6469, 6470, 6471}) P(0, i) = 0;
    // An empty code is not turned into "j" here, unlike in BerekenAanslag, BerekenHuurtoeslag and
    // BerekenKinderopvangtoeslag, so the incomes are refreshed when one of these has stored the
    // "j" before.
    if (AlgemeneCode(11019) == "j") {
        P(0, 6625) = T(BerekeningsVariant[0], 0, 417);
        P(0, 6627) = BerekenToeslagVermogen(0, BepaalToeslagPersoon(0));
        if (HeelJaarPartners() || PartnerAanwezig == 1) {
            AlgemeneCode(11024) = "j";
            P(1, 6625) = T(BerekeningsVariant[1], 1, 417);
            P(1, 6627) = BerekenToeslagVermogen(1, BepaalToeslagPersoon(1));
        } else {
            AlgemeneCode(11024) = "n";
            // Only the filer's figures count. A partner keeps her own all the same, as for the child-care
            // allowance, so that a swap moves them with her; without a partner nothing is left of one.
            const bool partner = PartnerAanwezig != 0;
            P(1, 6625) = partner ? T(BerekeningsVariant[1], 1, 417) : 0;
            P(1, 6627) = partner ? BerekenToeslagVermogen(1, BepaalToeslagPersoon(1)) : 0;
        }
    }
    const bool samen = AlgemeneCode(11024) == "j";
    const Int32 a = samen ? plus(P(0, 6625), P(1, 6625)) : P(0, 6625);
    const Int32 b = samen ? plus(P(0, 6627), P(1, 6627)) : P(0, 6627);
    // Both years are calculated on the same income and assets, and a household without a counted
    // partner goes in as a single parent. The results are again kept by person index, 2020 under 0
    // and 2021 under 1.
    const auto [budget2020, sprongen2020] = JaarbudgetKinderen(0, a, b, !samen);
    P(0, 6474) = sprongen2020;
    P(0, 6472) = budget2020;
    const auto [budget2021, sprongen2021] = JaarbudgetKinderen(1, a, b, !samen);
    P(1, 6474) = sprongen2021;
    P(1, 6472) = budget2021;
    P(0, 6473) = minus(P(0, 6472), P(0, 6699));
}
