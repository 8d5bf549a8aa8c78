#include "calculation/VolgendJaarBerekening.h"

#include "calculation/Kolommen.h"
#include "calculation/Rekenhulp.h"
#include "foundation/Datums.h"

using namespace rekenhulp;

std::array<TKortingDelenTabel, 2> IndKortingsdelen{};

namespace {

Int32& P(int p, int n) { return IndPersoon[rt::checked::index(p, 0, 1)][rt::checked::index(n, 0, 199)]; }
Int32& Tg(int i) { return IndGezamenlijk.T[TIndGezamenlijk::Index(i)]; }
Int32& Pct(int i) { return IndGezamenlijk.Pct[TIndGezamenlijk::Index(i)]; }
// The person's part of a joint item: A for the filer, B for the partner.
Int32& Deel(int p, int i) {
    return rt::checked::index(p, 0, 1) == 0 ? IndGezamenlijk.A[TIndGezamenlijk::Index(i)]
                                            : IndGezamenlijk.B[TIndGezamenlijk::Index(i)];
}
bool Code(int p, int c, std::string_view waarde) { return IndCodes[p][rt::checked::index(c, 0, 6)] == waarde; }
const AnsiString& Geboortedatum(int p) { return IndDatums[p]; }

void Persoonssituatie() {
    IndPartnerVlag = IndDatums[IndDatumGetrouwd] == "j";
    for (int p = 0; p <= 1; ++p) {
        Int32 maand = 0, leeftijd = 0;
        AowLeeftijdBereikt(Geboortedatum(p), "", 2021, maand, leeftijd);
        P(p, 81) = maand;
        P(p, 80) = leeftijd;
        // Always the filer's month, also while the partner is processed.
        PensioenmaandTekst.clear();
        if (P(0, 81) != 0) PensioenmaandTekst = "Pensioenmaand: " + IntNaarStr(P(0, 81));
        P(p, 98) = LeeftijdOpEenJanuari(Geboortedatum(p), 2021);
        P(p, 99) = MaandVanDatum(Geboortedatum(p));
        TIndPeriode& ip = IndPeriodes[p];
        ip = {};
        ip.Perioden.fill("0101-3112");
        if (Code(p, 3, "j")) {
            ip.Perioden[0].clear();
            ip.AowAnwVrijgesteld = 1;
        }
        if (Code(p, 2, "j")) {
            ip.Perioden[1].clear();
            ip.WlzVrijgesteld = 1;
        }
        if (ip.AowAnwVrijgesteld || ip.WlzVrijgesteld) ip.VrijstellingSoort = 2;
        if (ip.AowAnwVrijgesteld && ip.WlzVrijgesteld) ip.VrijstellingSoort = 1;
        for (int k = 0; k <= 2; ++k) ip.Dagen[k] = DagenInPeriode2021(ip.Perioden[k]);
        ip.DagenVoorAow = DagenVoorAowMaand(ip.Dagen[0], P(p, 80), P(p, 81), ip.Perioden[0]);
    }
    const Int32 kind = LeeftijdOpEenJanuari(IndDatums[2], 2021);
    P(0, 97) = kind;
    const bool geldig = kind > -2;
    KindOnder12 = geldig && kind < 12;
    KindOnder16 = geldig && kind < 16;
    KindOnder6 = geldig && kind < 6;
    KindOnder18 = geldig && kind < 18;
}

void Winst(int p) {
    P(p, 2) = plus(P(p, 0), P(p, 1));
    P(p, 3) = 0;
    P(p, 28) = 0;
    const bool volledig = P(p, 80) < 65;
    if (Code(p, 1, "1")) {
        P(p, 3) = plus(Zelfstandigenaftrek2021(volledig), P(p, 8));
        P(p, 28) = NietNegatief(minus(P(p, 3), NietNegatief(P(p, 0))));
    } else if (Code(p, 1, "2")) {
        P(p, 3) = som(Startersaftrek2021(1, "j", volledig), Zelfstandigenaftrek2021(volledig), P(p, 8));
    }
    P(p, 9) = som(minus(P(p, 3), P(p, 28)), P(p, 4), P(p, 5), P(p, 6), P(p, 7), P(p, 26));
    P(p, 30) = MkbWinstvrijstelling2021(minus(P(p, 0), P(p, 9)));
    P(p, 27) = plus(P(p, 3), P(p, 30));
    P(p, 10) = minus(minus(P(p, 2), P(p, 9)), P(p, 30));
}

void InkomenUitWerk(int p) {
    Int32 reis = P(p, 21);
    BegrensOp2185(reis);
    P(p, 21) = NietNegatief(Kleinste(reis, P(p, 11)));
    P(p, 160) = TwaalfProcent2021(P(p, 16));
    P(p, 29) = minus(som(P(p, 10), P(p, 11), P(p, 12), P(p, 13), P(p, 14), P(p, 178), P(p, 15), P(p, 16), P(p, 17),
                         P(p, 18)),
                     P(p, 160));
    P(p, 173) = NietNegatief(plus(P(p, 11), P(p, 12)));
    P(p, 174) = NietNegatief(minus(som(P(p, 10), P(p, 15), P(p, 13), P(p, 14), P(p, 17)), P(p, 24)));
    P(p, 154) = plus(P(p, 13), P(p, 14));
    P(p, 156) = plus(P(p, 154), P(p, 155));
    P(p, 35) = som(P(p, 0), P(p, 13), P(p, 11), P(p, 15));
}

void Jaarruimte(int p) {
    // Factor A is the pension accrual (position 73), multiplied by 6.27; the increase of the retirement
    // reserve (position 75) is subtracted as it stands, as the law and the 2020 room have it.
    Int32 factorA = 0, bruto = 0, verminderingen = 0;
    P(p, 76) = BerekenJaarruimte2021(P(p, 80), P(p, 77), 0, 0, P(p, 73), P(p, 75), 0, factorA, bruto, verminderingen);
}

void EigenWoning() {
    P(0, 32) = Eigenwoningforfait2021(P(0, 31), DagenInJaar("2021"));
    P(0, 83) = AftrekGeringeEigenwoningschuld2021(NietNegatief(minus(P(0, 32), P(0, 33))));
    Tg(501) = minus(minus(P(0, 32), P(0, 83)), P(0, 33));
    VerdeelGezamenlijkePost(501);
    const Int32 forfait = P(0, 32), rente = P(0, 33);
    P(0, 40) = forfait;
    P(0, 36) = rente;
    P(1, 40) = 0;
    P(1, 36) = 0;
    if (IndPartnerVlag && Pct(501) < 100) {
        P(0, 40) = rt::checked::trunc(static_cast<long double>(forfait) / 100 * Pct(501));
        P(1, 40) = minus(forfait, P(0, 40));
        P(0, 36) = rt::checked::trunc(static_cast<long double>(rente) / 100 * Pct(501));
        P(1, 36) = minus(rente, P(0, 36));
    }
}

void Box3() {
    P(0, 74) = NietNegatief(minus(P(0, 72), BenutSchuldendrempel2021(P(0, 72), IndPartnerVlag)));
    P(0, 78) = NietNegatief(minus(P(0, 70), P(0, 74)));
    P(0, 79) = HeffingvrijVermogen2021(IndPartnerVlag);
    Tg(502) = NietNegatief(minus(P(0, 78), P(0, 79)));
    Tg(510) = NietNegatief(Tg(502));
    VerdeelGezamenlijkePost(510);
    for (int p = 0; p <= 1; ++p) {
        P(p, 84) = ForfaitairRendement2021(Deel(p, 510), 0, P(p, 139), P(p, 140), P(p, 141), P(p, 142), P(p, 143),
                                           P(p, 144), P(p, 145), P(p, 147), P(p, 148), P(p, 149), P(p, 150),
                                           P(p, 151));
        P(p, 85) = P(p, 84);
    }
}

void Aftrekposten() {
    for (int p = 0; p <= 1; ++p) Deel(p, 511) = som(P(p, 43), Deel(p, 509), P(p, 85));
    Tg(511) = IndPartnerVlag ? plus(Deel(0, 511), Deel(1, 511)) : Deel(0, 511);
    const Int32 personen = IndPartnerVlag ? 2 : 1;
    P(0, 38) = PercentageTotGrens2021(P(0, 45), Tg(511), personen, P(0, 80), P(1, 80));
    P(0, 60) = som(P(0, 45), P(0, 39), P(0, 38));
    P(0, 46) = BerekenHeffing165En5752021(Tg(511), personen);
    Tg(504) = NietNegatief(minus(P(0, 60), P(0, 46)));
    P(0, 44) = DrempelScholingsuitgaven2021();
    if (IndPartnerVlag) P(0, 44) = rt::checked::mul(P(0, 44), 2);
    Tg(506) = NietNegatief(minus(P(0, 47), P(0, 44)));
    Int32 drempel = 0;
    P(0, 52) = GiftenAftrek2021(Tg(511), P(0, 50), drempel);
    P(0, 48) = NietNegatief(minus(P(0, 50), P(0, 52)));
    Tg(507) = plus(P(0, 52), P(0, 49));
    for (int i : {504, 505, 506, 507, 512, 500}) Pct(i) = P(0, 91);
    for (int i : {512, 500, 505, 504, 506, 507}) VerdeelGezamenlijkePost(i);
    for (int p = 0; p <= 1; ++p)
        P(p, 54) = som(Deel(p, 512), Deel(p, 505), Deel(p, 500), Deel(p, 504), Deel(p, 506), Deel(p, 507));
    Tg(513) = IndPartnerVlag ? plus(P(0, 54), P(1, 54)) : P(0, 54);
}

void Verrekening(int p) {
    P(p, 55) = BeperkTotNul(P(p, 43), P(p, 54), P(p, 56));
    P(p, 86) = BeperkTotNul(P(p, 85), P(p, 56), P(p, 87));
    P(p, 68) = BeperkTotNul(Deel(p, 509), P(p, 87), P(p, 67));
    P(p, 57) = minus(P(p, 43), P(p, 55));
    P(p, 88) = minus(P(p, 85), P(p, 86));
    P(p, 165) = minus(Deel(p, 509), P(p, 68));
    P(p, 53) = NietNegatief(P(p, 53));
    P(p, 169) = BeperkTotNul(P(p, 57), P(p, 53), P(p, 170));
    P(p, 59) = minus(P(p, 57), P(p, 169));
    P(p, 166) = NietNegatief(P(p, 166));
    P(p, 167) = BeperkTotNul(P(p, 165), P(p, 166), P(p, 168));
    P(p, 69) = minus(P(p, 165), P(p, 167));
    P(p, 89) = som(P(p, 57), P(p, 69), P(p, 88));
}

void BelastingPerBox(int p) {
    Int32 b1, b2, b3, t1, t2, t3;
    P(p, 131) = BerekenBelastingBox12021(P(p, 59), P(p, 98), b1, b2, b3, t1, t2, t3);
    const TIndPeriode& ip = IndPeriodes[p];
    long double aow, anw, wlz;
    Int32 r1, r2, r3, r4, r5, r6, r7, r8;
    P(p, 132) = BerekenBelastingEnPremie2021(minus(P(p, 59), P(p, 24)), 0, P(p, 98), P(p, 80), P(p, 81),
                                             ip.AowAnwVrijgesteld, ip.WlzVrijgesteld, "", ip.Perioden[0],
                                             ip.Perioden[1], aow, anw, wlz, r1, r2, r3, r4, r5, r6, r7, r8);
    P(p, 159) = som(NietNegatief(P(p, 30)), P(p, 36), P(p, 55), P(p, 9), NietNegatief(P(p, 160)));
    P(p, 164) = GrensToptarief2021();
    P(p, 106) = Aftrekbeperking2021(P(p, 59), P(p, 159), P(p, 162), P(p, 163));
    P(p, 161) = plus(P(p, 131), P(p, 132));
    P(p, 100) = plus(P(p, 161), P(p, 106));
    P(p, 157) = kap(plus(P(p, 131), P(p, 106)) * Verhouding(P(p, 156), P(p, 59)), 0.001L);
    P(p, 158) = minus(P(p, 100), P(p, 157));
    P(p, 101) = BelastingBox22021(P(p, 69));
    P(p, 102) = BelastingBox32021(P(p, 88));
    P(p, 152) = kap(P(p, 102) * Verhouding(Tg(508), Tg(510)), 0.001L);
    P(p, 171) = minus(P(p, 102), P(p, 152));
    Pct(515) = Pct(510);
    VerdeelGezamenlijkePost(515);
    P(p, 153) = NietNegatief(minus(P(p, 171), Deel(p, 515)));
    P(p, 103) = som(P(p, 158), P(p, 101), P(p, 153));
    if (p == 1 && !IndPartnerVlag) P(p, 103) = 0;
}

void Heffingskortingen() {
    Pct(503) = 100;
    if (IndPartnerVlag) {
        if (Tg(510) > 0) Pct(503) = Pct(510);
        else if (P(1, 89) > P(0, 89)) Pct(503) = 0;
        else if (P(1, 89) == P(0, 89) && DatumEerder(Geboortedatum(1), Geboortedatum(0))) Pct(503) = 0;
    }
    VerdeelGezamenlijkePost(503);
    for (int p = 0; p <= 1; ++p) {
        THeffingskortingRecord& r = IndKortingsrecord[p];
        const bool combinatie = KindOnder12 && (!IndPartnerVlag || MinstVerdienende[p]);
        BerekenHeffingskortingen2021(r, Geboortedatum(p), "", P(p, 35), P(p, 3), P(p, 89), P(p, 80), 0,
                                     Deel(p, 503), P(p, 99), P(p, 179), 0, 0, 0, 0, 0, P(p, 59), 0, combinatie, 0,
                                     0, 0, !IndPartnerVlag, Code(p, 0, "j"));
        const TIndPeriode& ip = IndPeriodes[p];
        TDelenInvoer2021 invoer;
        invoer.SoortB = ip.VrijstellingSoort;
        invoer.Dagen = 360;
        invoer.DagenAow = ip.DagenVoorAow;
        invoer.DagenAnw = ip.Dagen[0];
        invoer.DagenWlz = ip.Dagen[1];
        invoer.AowMaand = P(p, 81);
        invoer.Leeftijd = P(p, 80);
        DelenPerRij2021Alle(r, IndKortingsdelen[p], invoer);
        UitbetaalbareKortingen2021(IndKortingsdelen[p], Geboortedatum(p), P(p, 127), P(p, 128), P(p, 135),
                                   P(p, 119), P(p, 125));
        P(p, 113) = NietNegatief(minus(P(p, 135), P(p, 103)));
        P(p, 121) = NietNegatief(minus(P(p, 135), P(p, 113)));
        if (p == 1 && !IndPartnerVlag) P(p, 121) = 0;
    }
}

void Saldo() {
    for (int p = 0; p <= 1; ++p) {
        P(p, 105) = minus(P(p, 103), P(p, 121));
        P(p, 120) = 0;
    }
    if (IndPartnerVlag)
        for (int p = 0; p <= 1; ++p) {
            Int32 overschot = 0;
            P(p, 120) = VerdeelOverDrempel(NietNegatief(P(p, 128)), P(p, 121), P(AndereIndicatiePersoon(p), 105), 0,
                                           overschot);
        }
    for (int p = 0; p <= 1; ++p) {
        P(p, 104) = plus(P(p, 121), P(p, 120));
        P(p, 122) = minus(P(p, 103), P(p, 104));
    }
    TotaalVerschuldigd = plus(P(0, 122), P(1, 122));
    for (int p = 0; p <= 1; ++p)
        P(p, 109) = minus(minus(minus(minus(P(p, 122), P(p, 107)), P(p, 123)), P(p, 111)), P(p, 108));
    P(0, 110) = IndPartnerVlag ? plus(P(0, 109), P(1, 109)) : P(0, 109);
    if (Grensbedrag2021(IndPartnerVlag) >= Tg(510)) {
        auto& g = IndGezamenlijk;
        const int k = TIndGezamenlijk::Index(514);
        Int32 normpremie = 0;
        ZorgtoeslagDrieVarianten(P(0, 89), P(1, 89), 0, 0, g.A[k], g.B[k], g.T[k], normpremie);
        P(0, 25) = IndPartnerVlag ? g.T[k] : g.A[k];
    } else {
        P(0, 25) = 0;
    }
}

void BijdrageZvw(int p) {
    if (Code(p, 2, "j")) P(p, 174) = 0;
    P(p, 175) = MaxBijdrageinkomenZvw2021();
    P(p, 176) = NietNegatief(minus(P(p, 175), P(p, 173)));
    P(p, 133) = Kleinste(P(p, 176), P(p, 174));
    P(p, 134) = BijdrageZvwPercentage2021(P(p, 133));
}

}  // namespace

void BerekenIndicatieVolgendJaar() {
    Persoonssituatie();
    for (int p = 0; p <= 1; ++p) Winst(p);
    for (int p = 0; p <= 1; ++p) InkomenUitWerk(p);
    for (int p = 0; p <= 1; ++p) Jaarruimte(p);
    EigenWoning();
    for (int p = 0; p <= 1; ++p) P(p, 43) = minus(minus(plus(P(p, 29), Deel(p, 501)), P(p, 37)), P(p, 21));
    VerdeelGezamenlijkePost(509);
    Box3();
    Aftrekposten();
    for (int p = 0; p <= 1; ++p) Verrekening(p);
    MinstVerdienende = {true, true};
    if (IndPartnerVlag) {
        // A tie leaves the partner as the lower earner.
        if (P(0, 35) >= P(1, 35)) MinstVerdienende[0] = false;
        else MinstVerdienende[1] = false;
    }
    for (int p = 0; p <= 1; ++p) BelastingPerBox(p);
    Heffingskortingen();
    Saldo();
    for (int p = 0; p <= 1; ++p) BijdrageZvw(p);
}
