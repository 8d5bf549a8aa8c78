/*
 * Works out the 2021 indication in place for filer and partner: the steps read numbered positions
 * of the shared next-year blocks and write their results to other positions, so the order of the
 * steps is what makes the figures right. Income per person comes first, then the joint items are
 * totalled and divided, deductions and losses are set off, and tax, credits and balance follow.
 * The partner's column is worked even without a partner, and its tax and used credits are then set
 * to zero so that the totals hold the filer alone. Entered figures are kept within their bounds
 * during the run.
 */
#include "calculation/VolgendJaarBerekening.h"

#include <vector>

#include "calculation/Kolommen.h"
#include "calculation/Rekenhulp.h"
#include "calculation/VolgendJaarPosities.h"
#include "foundation/Datums.h"
#include "returndata/Persoonsrecords.h"

std::array<TKortingDelenTabel, 2> IndKortingsdelen{};
PERSOONSRECORD(Persoon, IndKortingsdelen);

namespace {

// Gives a reference, so the same call reads a position or assigns it; the person must be 0 or 1
// and the position 0 to 199.
Int32& IP(int p, int n) { return IndPersoon[rt::checked::index(p, 0, 1)][rt::checked::index(n, 0, 199)]; }
Int32& Tg(int i) { return IndGezamenlijk.T[TIndGezamenlijk::Index(i)]; }
Int32& Pct(int i) { return IndGezamenlijk.Pct[TIndGezamenlijk::Index(i)]; }
// The person's part of a joint item: A for the filer, B for the partner.
Int32& Deel(int p, int i) {
    return rt::checked::index(p, 0, 1) == 0 ? IndGezamenlijk.A[TIndGezamenlijk::Index(i)]
                                            : IndGezamenlijk.B[TIndGezamenlijk::Index(i)];
}
bool IndCode(int p, int c, std::string_view waarde) { return IndCodes[p][rt::checked::index(c, 0, 6)] == waarde; }
const AnsiString& IndGeboortedatum(int p) { return IndDatums[p]; }

// Has to run before the other steps: they take the partner flag, the ages at 80 and 98, the
// exemption periods and the child flags from here.
void Persoonssituatie() {
    IndPartnerVlag = IndDatums[IndDatumGetrouwd] == "j";
    for (int p = 0; p <= 1; ++p) {
        Int32 maand = 0, leeftijd = -3;
        // A birth date that is missing or cannot be gives no age (the state-pension test would take such a
        // person for ages past it): the person is worked as one below state-pension age, and the screen and
        // the printout name the date (IndGeboortedatumMelding).
        const bool bruikbaar = IndGeboortedatumBruikbaar(IndGeboortedatum(p), false);
        if (bruikbaar) AowLeeftijdBereikt(IndGeboortedatum(p), "", 2021, maand, leeftijd);
        IP(p, 81) = maand;
        IP(p, 80) = leeftijd;
        // Always the filer's month, also while the partner is processed.
        PensioenmaandTekst.clear();
        if (IP(0, 81) != 0) PensioenmaandTekst = "Pensioenmaand: " + IntNaarStr(IP(0, 81));
        IP(p, 98) = bruikbaar ? LeeftijdOpEenJanuari(IndGeboortedatum(p), 2021) : -3;
        IP(p, 99) = bruikbaar ? MaandVanDatum(IndGeboortedatum(p)) : 0;
        TIndPeriode& ip = IndPeriodes[p];
        // The periods outlive a run and the flags below are only ever set to 1, so without this
        // reset an exemption of an earlier run would remain.
        ip = {};
        ip.Perioden.fill("0101-3112");
        if (IndCode(p, 3, "j")) {
            ip.Perioden[0].clear();
            ip.AowAnwVrijgesteld = 1;
        }
        if (IndCode(p, 2, "j")) {
            ip.Perioden[1].clear();
            ip.WlzVrijgesteld = 1;
        }
        // The next line overwrites the 2 when both exemptions hold, so the order matters: one flag
        // gives 2, both give 1, neither leaves 0.
        if (ip.AowAnwVrijgesteld || ip.WlzVrijgesteld) ip.VrijstellingSoort = 2;
        if (ip.AowAnwVrijgesteld && ip.WlzVrijgesteld) ip.VrijstellingSoort = 1;
        // Counted after the exemptions have cleared their texts; the third period is not cleared
        // here and stays the whole year.
        for (int k = 0; k <= 2; ++k) ip.Dagen[k] = DagenInPeriode2021(ip.Perioden[k]);
        ip.DagenVoorAow = DagenVoorAowMaand(ip.Dagen[0], IP(p, 80), IP(p, 81), ip.Perioden[0]);
    }
    // A child's date that cannot be (31 February, after 2021) makes no child.
    const bool geldig = IndGeboortedatumBruikbaar(IndDatums[2], true);
    const Int32 kind = geldig ? LeeftijdOpEenJanuari(IndDatums[2], 2021) : -3;
    IP(0, 97) = kind;
    // The test on geldig is needed because the -3 that stands for no child would pass all four age
    // limits. A child of 7 sets the flags for 12, 16 and 18 but not the one for 6.
    KindOnder12 = geldig && kind < 12;
    KindOnder16 = geldig && kind < 16;
    KindOnder6 = geldig && kind < 6;
    KindOnder18 = geldig && kind < 18;
}

// Builds the taxable profit at position 10 from the entered profit, the deductions at 9 and the
// exemption at 30. With code 1 neither "1" nor "2", positions 3 and 28 stay 0 and the amount
// carried forward at 8 is not used.
void Winst(int p) {
    using namespace rekenhulp;
    IP(p, 2) = plus(IP(p, 0), IP(p, 1));
    IP(p, 3) = 0;
    IP(p, 28) = 0;
    const bool volledig = IP(p, 80) < 65;
    if (IndCode(p, 1, "1")) {
        IP(p, 3) = plus(Zelfstandigenaftrek2021(volledig), IP(p, 8));
        // The part of the deduction that the profit cannot bear is carried forward. With a
        // deduction of 6,000 and a profit of 4,000, position 28 becomes 2,000 and 4,000 counts in
        // position 9; a loss counts as a profit of 0, so the whole deduction moves to 28.
        IP(p, 28) = NietNegatief(minus(IP(p, 3), NietNegatief(IP(p, 0))));
    } else if (IndCode(p, 1, "2")) {
        // In this branch the deduction is not held to the profit: position 28 keeps its 0 and the
        // full amount counts.
        IP(p, 3) = som(Startersaftrek2021(1, "j", volledig), Zelfstandigenaftrek2021(volledig), IP(p, 8));
    }
    IP(p, 9) = som(minus(IP(p, 3), IP(p, 28)), IP(p, 4), IP(p, 5), IP(p, 6), IP(p, 7), IP(p, 26));
    // The base is the profit at 0 less the deductions; the profit at 1 is left out here, though it
    // does count in positions 2 and 10.
    IP(p, 30) = MkbWinstvrijstelling2021(minus(IP(p, 0), IP(p, 9)));
    IP(p, 27) = plus(IP(p, 3), IP(p, 30));
    IP(p, 10) = minus(minus(IP(p, 2), IP(p, 9)), IP(p, 30));
}

void IndInkomenUitWerk(int p) {
    using namespace rekenhulp;
    Int32 reis = IP(p, 21);
    BegrensOp2185(reis);
    // The capped figure replaces the entered one and cannot exceed the wage at 11: with an entry
    // of 3,000 and a wage of 1,500 it becomes 1,500. BerekenIndicatieVolgendJaar subtracts it
    // afterwards.
    IP(p, 21) = NietNegatief(Kleinste(reis, IP(p, 11)));
    IP(p, 160) = TwaalfProcent2021(IP(p, 16));
    // Position 160 is subtracted here, so it has to be worked out first.
    IP(p, 29) = minus(som(IP(p, 10), IP(p, 11), IP(p, 12), IP(p, 13), IP(p, 14), IP(p, 178), IP(p, 15), IP(p, 16), IP(p, 17),
                         IP(p, 18)),
                     IP(p, 160));
    // Positions 173 and 174 are prepared for BijdrageZvw: the first uses up room under the
    // maximum, the second is the income that may fill what is left.
    IP(p, 173) = NietNegatief(plus(IP(p, 11), IP(p, 12)));
    IP(p, 174) = NietNegatief(minus(som(IP(p, 10), IP(p, 15), IP(p, 13), IP(p, 14), IP(p, 17)), IP(p, 24)));
    IP(p, 154) = plus(IP(p, 13), IP(p, 14));
    IP(p, 156) = plus(IP(p, 154), IP(p, 155));
    // Takes the profit at 0, before any entrepreneur's deduction, and not the taxable profit at
    // 10. This figure feeds the credits and decides who is the lower earner.
    IP(p, 35) = som(IP(p, 0), IP(p, 13), IP(p, 11), IP(p, 15));
}

void Jaarruimte(int p) {
    // Factor A is the pension accrual (position 73), multiplied by 6.27; the increase of the retirement
    // reserve (position 75) is subtracted as it stands, as the law and the 2020 room have it.
    Int32 factorA = 0, bruto = 0, verminderingen = 0;
    // Only the returned room is kept; the last three arguments receive by-products that are
    // dropped here.
    IP(p, 76) = BerekenJaarruimte2021(IP(p, 80), IP(p, 77), 0, 0, IP(p, 73), IP(p, 75), 0, factorA, bruto, verminderingen);
}

void EigenWoning() {
    using namespace rekenhulp;
    IP(0, 32) = Eigenwoningforfait2021(IP(0, 31), DagenInJaar("2021"));
    // The deduction is based on the amount by which the notional income exceeds the interest, so
    // with 2,000 and 500 it starts from 1,500, and with interest of 2,000 or more from 0.
    IP(0, 83) = AftrekGeringeEigenwoningschuld2021(NietNegatief(minus(IP(0, 32), IP(0, 33))));
    Tg(501) = minus(minus(IP(0, 32), IP(0, 83)), IP(0, 33));
    VerdeelGezamenlijkePost(501);
    const Int32 forfait = IP(0, 32), rente = IP(0, 33);
    // Without a partner, or with a percentage of 100 or more, the filer has everything and these
    // values stand.
    IP(0, 40) = forfait;
    IP(0, 36) = rente;
    IP(1, 40) = 0;
    IP(1, 36) = 0;
    if (IndPartnerVlag && Pct(501) < 100) {
        const Int32 pct = AangeversPercentage(Pct(501));
        // The filer's share is cut to whole units and the partner gets the remainder, so the two
        // always add up to the total. Interest of 1,001 at 33 percent gives the filer 330 and the
        // partner 671.
        IP(0, 40) = rt::checked::trunc(static_cast<long double>(forfait) / 100 * pct);
        IP(1, 40) = minus(forfait, IP(0, 40));
        IP(0, 36) = rt::checked::trunc(static_cast<long double>(rente) / 100 * pct);
        IP(1, 36) = minus(rente, IP(0, 36));
    }
}

// Works the base for the couple in the filer's array, divides it as item 510 and then gives each
// person a return on their own part. Aftrekposten needs that return at 85 for the threshold
// income.
void Box3() {
    using namespace rekenhulp;
    IP(0, 74) = NietNegatief(minus(IP(0, 72), BenutSchuldendrempel2021(IP(0, 72), IndPartnerVlag)));
    IP(0, 78) = NietNegatief(minus(IP(0, 70), IP(0, 74)));
    IP(0, 79) = HeffingvrijVermogen2021(IndPartnerVlag);
    // A base below the tax-free amount gives 0, not a negative: 80,000 against 100,000 leaves
    // nothing to divide.
    Tg(502) = NietNegatief(minus(IP(0, 78), IP(0, 79)));
    Tg(510) = NietNegatief(Tg(502));
    VerdeelGezamenlijkePost(510);
    for (int p = 0; p <= 1; ++p) {
        // The positions from 139 on are filled by this call with the bracket figures of the
        // person's part.
        IP(p, 84) = ForfaitairRendement2021(Deel(p, 510), 0, IP(p, 139), IP(p, 140), IP(p, 141), IP(p, 142), IP(p, 143),
                                           IP(p, 144), IP(p, 145), IP(p, 147), IP(p, 148), IP(p, 149), IP(p, 150),
                                           IP(p, 151));
        IP(p, 85) = IP(p, 84);
    }
}

void Aftrekposten() {
    using namespace rekenhulp;
    // Item 511 runs the other way round from the other joint items: the parts are worked per
    // person and the total is their sum, so it is not passed to VerdeelGezamenlijkePost. It needs
    // position 43, the divided item 509 and the return at 85.
    for (int p = 0; p <= 1; ++p) Deel(p, 511) = som(IP(p, 43), Deel(p, 509), IP(p, 85));
    Tg(511) = IndPartnerVlag ? plus(Deel(0, 511), Deel(1, 511)) : Deel(0, 511);
    const Int32 personen = IndPartnerVlag ? 2 : 1;
    IP(0, 38) = PercentageTotGrens2021(IP(0, 45), Tg(511), personen, IP(0, 80), IP(1, 80));
    IP(0, 60) = som(IP(0, 45), IP(0, 39), IP(0, 38));
    IP(0, 46) = BerekenHeffing165En5752021(Tg(511), personen);
    // Only the care costs above the threshold count: 1,500 at position 60 with a threshold of 400
    // leaves 1,100, and costs below the threshold leave 0.
    Tg(504) = NietNegatief(minus(IP(0, 60), IP(0, 46)));
    IP(0, 44) = DrempelScholingsuitgaven2021();
    // A couple has twice the threshold: if it is 250 for one person, costs of 700 leave 450 for a
    // single filer and 200 for a couple.
    if (IndPartnerVlag) IP(0, 44) = rt::checked::mul(IP(0, 44), 2);
    Tg(506) = NietNegatief(minus(IP(0, 47), IP(0, 44)));
    Int32 drempel = 0;
    IP(0, 52) = GiftenAftrek2021(Tg(511), IP(0, 50), drempel);
    IP(0, 48) = NietNegatief(minus(IP(0, 50), IP(0, 52)));
    // Gifts in the form of annuities are added in full; only the other gifts go through the
    // threshold calculation.
    Tg(507) = plus(IP(0, 52), IP(0, 49));
    // One percentage, position 91, rules all six deductions, so it must be copied before the
    // division below; what these items held as percentage is overwritten in every run.
    for (int i : {504, 505, 506, 507, 512, 500}) Pct(i) = IP(0, 91);
    for (int i : {512, 500, 505, 504, 506, 507}) VerdeelGezamenlijkePost(i);
    for (int p = 0; p <= 1; ++p)
        IP(p, 54) = som(Deel(p, 512), Deel(p, 505), Deel(p, 500), Deel(p, 504), Deel(p, 506), Deel(p, 507));
    Tg(513) = IndPartnerVlag ? plus(IP(0, 54), IP(1, 54)) : IP(0, 54);
}

// Sets the personal deductions off against box 1, then box 3, then box 2, each call handing on
// what is left. Deductions of 35,000 against 30,000 in box 1 put 30,000 at 55 and 5,000 at 56;
// 2,000 in box 3 leaves 3,000 at 87, and 1,000 in box 2 leaves 2,000 at 67. Losses come after
// that, on what remains of box 1 and box 2.
void Verrekening(int p) {
    using namespace rekenhulp;
    IP(p, 55) = BeperkTotNul(IP(p, 43), IP(p, 54), IP(p, 56));
    IP(p, 86) = BeperkTotNul(IP(p, 85), IP(p, 56), IP(p, 87));
    IP(p, 68) = BeperkTotNul(Deel(p, 509), IP(p, 87), IP(p, 67));
    IP(p, 57) = minus(IP(p, 43), IP(p, 55));
    IP(p, 88) = minus(IP(p, 85), IP(p, 86));
    IP(p, 165) = minus(Deel(p, 509), IP(p, 68));
    IP(p, 53) = NietNegatief(IP(p, 53));
    IP(p, 169) = BeperkTotNul(IP(p, 57), IP(p, 53), IP(p, 170));
    IP(p, 59) = minus(IP(p, 57), IP(p, 169));
    IP(p, 166) = NietNegatief(IP(p, 166));
    IP(p, 167) = BeperkTotNul(IP(p, 165), IP(p, 166), IP(p, 168));
    IP(p, 69) = minus(IP(p, 165), IP(p, 167));
    IP(p, 89) = som(IP(p, 57), IP(p, 69), IP(p, 88));
}

void BelastingPerBox(int p) {
    using namespace rekenhulp;
    Int32 b1, b2, b3, t1, t2, t3;
    IP(p, 131) = BerekenBelastingBox12021(IP(p, 59), IP(p, 98), b1, b2, b3, t1, t2, t3);
    const TIndPeriode& ip = IndPeriodes[p];
    long double aow, anw, wlz;
    Int32 r1, r2, r3, r4, r5, r6, r7, r8;
    IP(p, 132) = BerekenBelastingEnPremie2021(minus(IP(p, 59), IP(p, 24)), 0, IP(p, 98), IP(p, 80), IP(p, 81),
                                             ip.AowAnwVrijgesteld, ip.WlzVrijgesteld, "", ip.Perioden[0],
                                             ip.Perioden[1], aow, anw, wlz, r1, r2, r3, r4, r5, r6, r7, r8);
    // Gathers the items that reduced the base, from Winst, EigenWoning and Verrekening, as input
    // for the rate adjustment two lines down.
    IP(p, 159) = som(NietNegatief(IP(p, 30)), IP(p, 36), IP(p, 55), IP(p, 9), NietNegatief(IP(p, 160)));
    IP(p, 164) = GrensToptarief2021();
    IP(p, 106) = Aftrekbeperking2021(IP(p, 59), IP(p, 159), IP(p, 162), IP(p, 163));
    IP(p, 161) = plus(IP(p, 131), IP(p, 132));
    IP(p, 100) = plus(IP(p, 161), IP(p, 106));
    // The relief is the part of tax and rate adjustment, without the premiums, that matches the
    // share of foreign income in the box-1 income.
    IP(p, 157) = kap(plus(IP(p, 131), IP(p, 106)) * Verhouding(IP(p, 156), IP(p, 59)), 0.001L);
    IP(p, 158) = minus(IP(p, 100), IP(p, 157));
    IP(p, 101) = BelastingBox22021(IP(p, 69));
    IP(p, 102) = BelastingBox32021(IP(p, 88));
    // Both figures of the ratio are joint totals, so the same share applies to each person:
    // foreign property of 30,000 in a base of 120,000 takes 250 off a tax of 1,000.
    IP(p, 152) = kap(IP(p, 102) * Verhouding(Tg(508), Tg(510)), 0.001L);
    IP(p, 171) = minus(IP(p, 102), IP(p, 152));
    // The foreign withholding tax follows the division of the box-3 base. It is divided again for
    // the second person with the same outcome, and must be divided before the next line reads the
    // part.
    Pct(515) = Pct(510);
    VerdeelGezamenlijkePost(515);
    IP(p, 153) = NietNegatief(minus(IP(p, 171), Deel(p, 515)));
    IP(p, 103) = som(IP(p, 158), IP(p, 101), IP(p, 153));
    // Without a partner this zero, with the one for position 121 in Heffingskortingen, keeps the
    // partner's column out of TotaalVerschuldigd.
    if (p == 1 && !IndPartnerVlag) IP(p, 103) = 0;
}

void Heffingskortingen() {
    using namespace rekenhulp;
    // The green investments follow the division of the box-3 base if there is one. Otherwise they
    // go whole to the person with the higher combined income, and on a tie to the elder when both
    // birth dates are usable; in the remaining cases the filer has them. Incomes of 20,000 and
    // 30,000 without a base thus give percentage 0, all for the partner.
    Pct(503) = 100;
    if (IndPartnerVlag) {
        if (Tg(510) > 0) Pct(503) = Pct(510);
        else if (IP(1, 89) > IP(0, 89)) Pct(503) = 0;
        else if (IP(1, 89) == IP(0, 89) && IndGeboortedatumBruikbaar(IndGeboortedatum(0), false) &&
                 IndGeboortedatumBruikbaar(IndGeboortedatum(1), false) &&
                 DatumEerder(IndGeboortedatum(1), IndGeboortedatum(0)))
            Pct(503) = 0;
    }
    VerdeelGezamenlijkePost(503);
    for (int p = 0; p <= 1; ++p) {
        THeffingskortingRecord& r = IndKortingsrecord[p];
        // A single person needs no comparison of incomes; in a couple only the lower earner
        // qualifies, so MinstVerdienende must have been set before this step.
        const bool combinatie = KindOnder12 && (!IndPartnerVlag || MinstVerdienende[p]);
        // The single elderly credit, as the return gives it: to a single person who claims it (the return's code
        // 12066).
        const bool alleenstaandeOuderen =
            !IndPartnerVlag && IndCode(p, static_cast<int>(IndCodeAlleenstaandeOuderen), "j");
        BerekenHeffingskortingen2021(r, IndGeboortedatum(p), "", IP(p, 35), IP(p, 3), IP(p, 89), IP(p, 80), 0,
                                     Deel(p, 503), IP(p, 99), IP(p, 179), 0, 0, 0, 0, 0, IP(p, 59), 0, combinatie, 0,
                                     0, 0, alleenstaandeOuderen, IndCode(p, 0, "j"));
        const TIndPeriode& ip = IndPeriodes[p];
        TDelenInvoer2021 invoer;
        invoer.SoortB = ip.VrijstellingSoort;
        invoer.Dagen = 360;
        invoer.DagenAow = ip.DagenVoorAow;
        invoer.DagenAnw = ip.Dagen[0];
        invoer.DagenWlz = ip.Dagen[1];
        invoer.AowMaand = IP(p, 81);
        invoer.Leeftijd = IP(p, 80);
        // Fills the parts table from the credits in r; the next call reads that table for the
        // total at 135 and the payable amounts, so the two cannot change places.
        DelenPerRij2021Alle(r, IndKortingsdelen[p], invoer);
        UitbetaalbareKortingen2021(IndKortingsdelen[p], IndGeboortedatum(p), IP(p, 127), IP(p, 128), IP(p, 135),
                                   IP(p, 119), IP(p, 125));
        // Credits of 5,000 against a tax of 3,000 leave 2,000 unused at 113 and 3,000 used at 121;
        // against a tax of 8,000 nothing is unused and 121 is 5,000.
        IP(p, 113) = NietNegatief(minus(IP(p, 135), IP(p, 103)));
        IP(p, 121) = NietNegatief(minus(IP(p, 135), IP(p, 113)));
        if (p == 1 && !IndPartnerVlag) IP(p, 121) = 0;
    }
}

void Saldo() {
    using namespace rekenhulp;
    for (int p = 0; p <= 1; ++p) {
        // Must be done for both persons before the loop below, where each one reads the tax that
        // the other has left. Clearing 120 matters without a partner, when that loop is skipped.
        IP(p, 105) = minus(IP(p, 103), IP(p, 121));
        IP(p, 120) = 0;
    }
    if (IndPartnerVlag)
        for (int p = 0; p <= 1; ++p) {
            Int32 overschot = 0;
            // The extra credit is worked from the person's payable credits at 128, the credits
            // already used at 121 and the other person's remaining tax at 105.
            IP(p, 120) = VerdeelOverDrempel(NietNegatief(IP(p, 128)), IP(p, 121), IP(AndereIndicatiePersoon(p), 105), 0,
                                           overschot);
        }
    for (int p = 0; p <= 1; ++p) {
        IP(p, 104) = plus(IP(p, 121), IP(p, 120));
        IP(p, 122) = minus(IP(p, 103), IP(p, 104));
    }
    TotaalVerschuldigd = plus(IP(0, 122), IP(1, 122));
    for (int p = 0; p <= 1; ++p)
        IP(p, 109) = minus(minus(minus(minus(IP(p, 122), IP(p, 107)), IP(p, 123)), IP(p, 111)), IP(p, 108));
    IP(0, 110) = IndPartnerVlag ? plus(IP(0, 109), IP(1, 109)) : IP(0, 109);
    // A base equal to the limit still qualifies for the healthcare allowance. A couple gets the
    // joint figure of item 514, a single filer the figure in A.
    if (Grensbedrag2021(IndPartnerVlag) >= Tg(510)) {
        auto& g = IndGezamenlijk;
        const int k = TIndGezamenlijk::Index(514);
        Int32 normpremie = 0;
        ZorgtoeslagDrieVarianten(IP(0, 89), IP(1, 89), 0, 0, g.A[k], g.B[k], g.T[k], normpremie);
        IP(0, 25) = IndPartnerVlag ? g.T[k] : g.A[k];
    } else {
        IP(0, 25) = 0;
    }
}

void BijdrageZvw(int p) {
    using namespace rekenhulp;
    if (IndCode(p, 2, "j")) IP(p, 174) = 0;
    IP(p, 175) = MaxBijdrageinkomenZvw2021();
    // The room left under the maximum after the income that already bore the contribution. With a
    // maximum of 58,000 and 50,000 at 173, an income of 12,000 at 174 is charged over 8,000.
    IP(p, 176) = NietNegatief(minus(IP(p, 175), IP(p, 173)));
    IP(p, 133) = Kleinste(IP(p, 176), IP(p, 174));
    IP(p, 134) = BijdrageZvwPercentage2021(IP(p, 133));
}

}  // namespace

namespace {

// The indication works every entered figure within what its cell holds, as the return's calculation does: what a
// next-year file holds beyond it is worked at the bound and stays in the file as it was, unless the indication
// itself gives the position a figure of its own.
class TInvoerBinnenCel {
public:
    // Walks the position table and bounds the entered positions in place, for both persons or in
    // the three joint arrays. The percentages are not touched.
    TInvoerBinnenCel() {
        for (const TIndPositie& Pos : IndPositieTabel()) {
            if (!Pos.Invoer) continue;
            if (IsGezamenlijkePositie(Pos.Positie)) {
                const int i = TIndGezamenlijk::Index(Pos.Positie);
                for (auto* Rij : {&IndGezamenlijk.A, &IndGezamenlijk.B, &IndGezamenlijk.T}) Begrens((*Rij)[i]);
            } else {
                for (int p = 0; p <= 1; ++p) Begrens(IndPersoon[p][Pos.Positie]);
            }
        }
    }
    ~TInvoerBinnenCel() {
        // An entered figure goes back only where the place still holds its bound. A position that
        // the calculation has since given another figure, as can happen with 21, 53 or 166, keeps
        // the new one.
        for (const TBewaard& B : bewaard_)
            if (*B.Plaats == BinnenCel(B.Waarde)) *B.Plaats = B.Waarde;
    }
    // A copy would hold the same addresses and write the figures back a second time, at the end of
    // its own life.
    TInvoerBinnenCel(const TInvoerBinnenCel&) = delete;
    TInvoerBinnenCel& operator=(const TInvoerBinnenCel&) = delete;

private:
    struct TBewaard {
        // Points into the shared blocks, which therefore have to stay where they are while this
        // object lives.
        Int32* Plaats;
        Int32 Waarde;
    };
    std::vector<TBewaard> bewaard_;

    void Begrens(Int32& Plaats) {
        const Int32 Binnen = BinnenCel(Plaats);
        // Figures within the bound are not recorded, so the destructor leaves them alone.
        if (Binnen == Plaats) return;
        bewaard_.push_back({&Plaats, Plaats});
        Plaats = Binnen;
    }
};

}  // namespace

void BerekenIndicatieVolgendJaar() {
    using namespace rekenhulp;
    // Needs a name and the first place: it bounds the entries before any step reads them and
    // restores them when the function is left, also by an exception.
    const TInvoerBinnenCel Begrensd;
    Persoonssituatie();
    for (int p = 0; p <= 1; ++p) Winst(p);
    for (int p = 0; p <= 1; ++p) IndInkomenUitWerk(p);
    for (int p = 0; p <= 1; ++p) Jaarruimte(p);
    EigenWoning();
    // Can only be worked once EigenWoning has divided item 501 and IndInkomenUitWerk has capped
    // the travel deduction at 21.
    for (int p = 0; p <= 1; ++p) IP(p, 43) = minus(minus(plus(IP(p, 29), Deel(p, 501)), IP(p, 37)), IP(p, 21));
    // Aftrekposten and Verrekening read the parts of item 509, so it is divided here, by the
    // percentage it already holds.
    VerdeelGezamenlijkePost(509);
    Box3();
    Aftrekposten();
    for (int p = 0; p <= 1; ++p) Verrekening(p);
    // Both flags are set again in every run; for a single person they stay true.
    MinstVerdienende = {true, true};
    if (IndPartnerVlag) {
        // A tie leaves the partner as the lower earner.
        if (IP(0, 35) >= IP(1, 35)) MinstVerdienende[0] = false;
        else MinstVerdienende[1] = false;
    }
    // Both persons' taxes must be ready before the credits, which are limited by the tax at 103.
    for (int p = 0; p <= 1; ++p) BelastingPerBox(p);
    Heffingskortingen();
    Saldo();
    for (int p = 0; p <= 1; ++p) BijdrageZvw(p);
}
