/*
 * Decides, per calculation variant and person, which parts of the return are in use and which form
 * code follows from them, and answers questions about the outcome. BepaalBiljetOnderdelen refills
 * the shared flag table BiljetOnderdelen from the calculated items, adds the box-3 flags and then
 * derives the form code in item 674. The question functions read the table and item 674 in the
 * person's own BerekeningsVariant, so they need a run that reached that variant.
 * ControleerPersoonsgegevens also relies on PartnerVlag, which ZetTariefTeksten sets.
 */
#include "calculation/Biljetsoort.h"

#include "calculation/KopRecords.h"
#include "calculation/Rekenhulp.h"
#include "returndata/FiscDat.h"
#include "foundation/Verzendwijze.h"

namespace {

// The sum is tested, not the separate items: 500 and -500 together count as nothing. Flag 20
// therefore passes items 64 and 65 as absolute values.
bool NietNul(std::initializer_list<Int32> items) {
    using namespace rekenhulp;
    Int32 s = 0;
    for (Int32 i : items) s = plus(s, i);
    return s != 0;
}

bool IsJ(int p, int code) { return RekenCode(p, code) == "j"; }

// A header flag of the person (k = 1..20) answered "j".
bool KopJa(int p, int k) { return KopVlag(p, k) == "j"; }

void VulVlaggen(int v, int p) {
    TBiljetOnderdelen& f = BiljetOnderdelen[v][p];
    f = {};
    auto I = [&](int n) { return T(v, p, n); };
    const int g = KiesGroepEntiteit(v, p);
    auto G = [&](int n) { return T(v, g, n); };
    f[0] = f[2] = f[3] = true;
    f[4] = I(115) != 0;
    f[5] = I(12) != 0;
    f[6] = I(13) != 0;
    f[7] = NietNul({I(19), I(16), I(18)});
    f[8] = I(218) != 0;
    f[10] = NietNul({I(14), I(205), I(206)});
    f[12] = I(29) != 0 || I(21) != 0;
    f[13] = I(40) != 0 || I(38) != 0 || I(39) != 0 || I(11) != 0 || I(21) != 0 || I(33) != 0;
    // Flags 9 and 11 take the narrow value of flag 13 before the next step widens it. With only
    // item 12 set, flags 5 and 13 end up true while 9 and 11 stay false.
    f[9] = f[11] = f[13];
    if (f[4] || f[5] || f[6] || f[7] || f[8] || f[10] || f[12]) f[13] = true;
    f[14] = NietNul({I(41), I(43), I(48), I(47)});
    f[15] = NietNul({I(42), I(49)});
    f[16] = NietNul({I(51), I(52)});
    f[17] = I(45) != 0;
    f[18] = I(46) != 0;
    f[19] = I(55) != 0;
    f[20] = NietNul({rt::checked::abs(I(64)), rt::checked::abs(I(65)), I(63)});
    f[21] = NietNul({I(62), I(66)});
    // Items 71-76 are the start and end values of the assets made available, not dates.
    f[22] = (f[20] || f[21]) &&
            (I(77) != 0 || BovenDrempel2500(I(71), I(72), I(73)) || BovenDrempel2500(I(74), I(75), I(76)));
    f[23] = NietNul({G(156), G(160), G(163)});
    f[24] = NietNul({G(139), G(141), G(166)}) || G(134) != 0;
    f[25] = I(90) != 0;
    f[26] = I(86) != 0;
    f[27] = I(103) != 0 || I(105) != 0;
    f[28] = I(101) != 0;
    f[29] = I(116) != 0;
    f[30] = I(102) != 0;
    f[31] = G(193) != 0 || G(186) != 0 || I(292) != 0;
    // Variant 1 looks at the group total, the other variants at the person; for a migrant the
    // Dutch-period entity, four further on, is read instead.
    int e35 = v == 1 ? GroepTotaalEntiteit(p) : p;
    if (IsMBiljet[p]) e35 += 4;
    f[35] = T(v, e35, 230) > 0;
    f[36] = I(397) != 0;
    f[37] = I(363) != 0;
    f[38] = I(338) != 0;
    f[39] = I(384) != 0;
    f[40] = G(148) != 0;
    f[41] = NietNul({I(104), I(87)});
    f[42] = I(392) != 0;
    f[43] = I(399) != 0;
    f[44] = (I(458) == 1 && IsBuitenlands[p]) || I(47) > 0;
    f[45] = I(664) != 0;
    f[46] = I(689) == 1;
    f[47] = I(484) != 0;
    f[48] = I(491) != 0;
    f[49] = I(489) != 0;
    f[50] = I(473) != 0;
    f[51] = I(243) != 0 && !(v == 2 && I(682) == 1 && IsCBiljet[p]);
    // The person screen keeps the APV answer in header flag 4, the Belgian general and special schemes in
    // 1 and 3 and the German question in 12.
    f[52] = KopJa(p, 4);
    f[53] = I(584) != 0;
    f[54] = I(791) != 0;
    f[55] = I(678) != 0;
    f[56] = NietNul({I(531), I(541), I(542), I(543), I(633), T(v, KiesEntiteit(v, p), 533)});
    f[57] = (KopJa(p, 1) || KopJa(p, 3) || I(589) != 0) ? I(5) != BiljetC : false;
    f[58] = KopJa(p, 12);
    f[61] = (I(683) != 0 || I(684) != 0 || I(681) != 0 || I(680) != 0 || I(608) != 0) &&
            !(IsCBiljet[p] && I(682) == 1);
    f[67] = I(684) != 1 && (f[13] || NietNul({I(739), I(716), I(79), I(78), I(90)}));
}

// Flags 32-34 of entity doel from a variant-record entry.
void Box3Vergelijking(int v, int doel, const TVariantRecord& r, int offset) {
    using namespace rekenhulp;
    TBiljetOnderdelen& f = BiljetOnderdelen[v][doel];
    const int e = plus(r.Soort, offset);
    // The comparison is strict: assets of exactly the exempt amount leave all three flags off. The
    // argument is true for entity 2, the couple.
    f[32] = HeffingvrijVermogen(r.Soort == 2) < T(r.Variant, e, 271);
    f[33] = f[32] && T(r.Variant, e, 272) > 0;
    f[34] = f[32];
}

// Later assignments overrule earlier ones, so their order is the ranking: P, W, F after a death in
// 2020, an entered code of F or higher, C, and last M. The result is then weighed against the
// entered code in item 5.
void BepaalBiljetsoort(int v, int p) {
    TBiljetOnderdelen& f = BiljetOnderdelen[v][p];
    const TItems I{v, p};
    I(673) = 0;
    I(674) = I(5);
    if (I(5) == 0) I(672) = BiljetP;
    if (f[4] || f[5] || f[6] || f[7] || f[8] || f[10] || f[12]) f[13] = true;
    if (f[13] || I(120) != 0 || T(0, p, 757) != 0) I(672) = BiljetW;
    const AnsiString& overlijden = RekenTekst(p, 15);
    // Positions 5 to 8 of a ddmmyyyy text are the year: 15032020 leads to F, 15032021 does not.
    if (overlijden.size() >= 8 && overlijden.compare(4, 4, "2020") == 0) I(672) = BiljetF;
    if (I(5) >= BiljetF) I(672) = I(5);
    if (IsCBiljet[p]) I(672) = BiljetC;
    if (IsMBiljet[p]) I(672) = BiljetM;
    // The codes rise from P = 3 to M = 7, so the larger one wins and an entered form is not
    // lowered. Entered 3 with computed 4 gives 674 = 4 and sets 673 to 1; entered 7 with computed
    // 6 stays 7 and leaves 673 at 0.
    I(674) = Grootste(I(5), I(672));
    if (I(674) > I(5)) I(673) = 1;
}

}  // namespace

void BepaalBiljetOnderdelen(int LaatsteVariant) {
    rt::checked::index(LaatsteVariant, 0, 2);
    for (int v = 0; v <= LaatsteVariant; ++v)
        for (int p = 0; p <= 1; ++p) {
            VulVlaggen(v, p);
            const auto& r = Variantrecords[p];
            // A migrant is compared per period, with the outcome in rows p + 4 and p + 8.
            // VulVlaggen has just cleared his own row, so flags 32 to 34 stay false there until
            // the merge below.
            if (!IsMBiljet[p]) {
                Box3Vergelijking(v, p, r[0], 0);
            } else {
                Box3Vergelijking(v, p + 4, r[1], r[1].EntiteitOffset);
                Box3Vergelijking(v, p + 8, r[2], r[2].EntiteitOffset);
            }
            BepaalBiljetsoort(v, p);
        }
    for (int p = 0; p <= 1; ++p) {
        RekenTekst(p, 29) = IsJ(p, 10) ? RekenTekst(p, 14) : AnsiString();
        // The merge waits for a run up to variant 2, because a shorter run does not refresh the
        // rows of that variant.
        if (IsMBiljet[p] && LaatsteVariant == 2) {
            const auto& nld = BiljetOnderdelen[2][ZelfdeNLDPeriode ? 6 : 4 + p];
            const auto& buit = BiljetOnderdelen[2][8 + p];
            auto& f = BiljetOnderdelen[2][p];
            f[32] = nld[32] || buit[32];
            f[33] = nld[33] || buit[33];
            f[34] = f[32];
        }
    }
}

bool HeeftWinstUitOnderneming(int p) {
    const int v = BerekeningsVariant[Pers(p)];
    return BiljetOnderdelen[v][p][13] || T(v, p, 120) != 0 || T(0, p, 723) != 0 || T(0, p, 757) != 0;
}

static Int32 Item674(int p) { return T(BerekeningsVariant[Pers(p)], p, 674); }

bool IsCBiljetMetWinst(int p) { return Item674(p) == BiljetC && HeeftWinstUitOnderneming(p); }
bool IsMBiljetMetWinst(int p) { return Item674(p) == BiljetM && HeeftWinstUitOnderneming(p); }
// C and M are left out even with profit, as they have their own functions above; IsWBiljetOfWinst
// accepts profit on whatever form.
bool IsWinstaangifte(int p) {
    return Item674(p) == BiljetW || (Item674(p) == BiljetF && HeeftWinstUitOnderneming(p));
}
bool IsWBiljetOfWinst(int p) { return Item674(p) == BiljetW || HeeftWinstUitOnderneming(p); }

AnsiString BiljetsoortOmschrijving(Int32 Code) {
    switch (Code) {
        case BiljetGeen: return "Geen biljet gekozen";
        case BiljetP: return "P (particulier)";
        case BiljetW: return "W (winst)";
        case BiljetF: return "F-biljet";
        case BiljetC: return "C-biljet";
        case BiljetM: return "M-biljet";
        default: return {};
    }
}

AnsiString BiljetsoortLetter(Int32 Code) {
    switch (Code) {
        case BiljetGeen: return "geen/niet gekozen";
        case BiljetP: return "P";
        case BiljetW: return "W";
        case BiljetF: return "F";
        case BiljetC: return "C";
        case BiljetM: return "M";
        default: return {};
    }
}

// Only lower case is recognised, and "o" is a second letter for W. Other input, including the
// capitals from BiljetsoortLetter, gives BiljetGeen.
Int32 BiljetsoortUitLetter(std::string_view Letter) {
    if (Letter == "p") return BiljetP;
    if (Letter == "w" || Letter == "o") return BiljetW;
    if (Letter == "f") return BiljetF;
    if (Letter == "c") return BiljetC;
    if (Letter == "m") return BiljetM;
    return BiljetGeen;
}

// Rebuilds the person's row in PersoonControles and returns true only when no entry is set, so
// after a refusal the row still tells which check failed.
bool ControleerPersoonsgegevens(int p, bool MetBiljet) {
    auto& c = PersoonControles[Pers(p)];
    c = {};
    const int o = AnderePersoon(p);
    const AnsiString& bsn = RekenTekst(p, 1);
    c[1] = !IsGeldigBSN(bsn);
    c[2] = PartnerVlag[p] && !IsGeldigBSN(RekenTekst(o, 1));
    // Code 3 is P, so with MetBiljet any higher form blocks the person.
    c[3] = MetBiljet && T(HeelJaarPartners() ? 1 : 0, p, 674) > 3;
    // Two empty numbers do not count as duplicates.
    c[5] = PartnerAanwezig != 0 && !bsn.empty() && bsn == RekenTekst(o, 1);
    for (bool b : c)
        if (b) return false;
    return true;
}

void ZetTariefTeksten() {
    for (int p = 0; p <= 1; ++p) {
        KeuzePartnerVlag[p] = false;
        PartnerVlag[p] = false;
        const int v = NieuweAangifteVlag == 1 ? BerekeningsVariant[p] : (HeelJaarPartners() ? 1 : 0);
        TariefTekst(T(v, p, 645), T(v, p, 646), T(v, p, 647), RekenTekst(p, 28));
        if (PartnerAanwezig != 0) {
            PartnerVlag[p] = true;
            // For a foreign pair that does not qualify together, BepaalBelastingplicht has turned
            // status 3 into 6, and this flag then stays false.
            KeuzePartnerVlag[p] = PartnerStatus == 3;
        }
    }
}
