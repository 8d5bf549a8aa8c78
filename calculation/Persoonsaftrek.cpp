#include "calculation/Persoonsaftrek.h"

#include <initializer_list>

#include "calculation/Aftrek.h"
#include "calculation/Kolommen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Belastingplicht.h"
#include "calculation/Kaarttotalen.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "calculation/StudieRegel.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/UsrData.h"
#include "returndata/Persoonsrecords.h"

std::array<long double, 2> ProrataFactor;
PERSOONSRECORD(Persoon, ProrataFactor);

namespace {

// The currency symbol followed by a blank, before an amount of a threshold text.
AnsiString Bedrag(Int32 x) { return Valutasymbool + " " + IntMetPunten(x, 7); }

bool EenMBiljet() { return MBiljet[0] || MBiljet[1]; }

// A migrant who does not qualify is taxed over his Dutch period on its own, so each of his periods keeps
// the care costs and gifts worked against that period's own threshold income; his year's deductions are
// their sum, and so are the year's parts of the gift computation that the periods show beside it. The
// year's threshold income, threshold and raise (420, 357-362, 373, 388, 389) stay the year's own
// computation, which only the report's threshold block for the choice to be taxed as a resident reads.
bool PeriodenApart(int p) { return MBiljet[p] && !Kwalificeert[p]; }

void TelJaarUitPerioden(int p, std::initializer_list<int> Items) {
    for (int n : Items) SomPerioden(0, 0, 0, p, n);
}

// A personal deduction of a couple computed together over their one Dutch period, divided between them as a
// resident couple's is: the pair's amount of that period (variant 1, entity 6; the care costs, 363, and the
// gifts, 392, worked against the pair's threshold income of it as fiscal partners' are, the alimony, the
// weekend stays and the study costs, 397, 338 and 384, the sum of the persons' own) goes to the partner as far
// as the part typed on the split page as moved to her (VerdeelSamen's), the rest to the filer. Each person's
// Dutch period in the variant the return is computed in takes his part, in place of his own computation alone;
// variant 1 keeps its sums of the year over the periods.
void VerdeelPaarOverPersonen(int n) {
    using namespace rekenhulp;
    T(0, 7, n) = T(0, 3, n);
    VerdeelSamen(n, 4);
    for (int p = 0; p <= 1; ++p) {
        T(1, p + 8, n) = minus(T(1, p, n), T(1, p + 4, n));
        T(2, p + 4, n) = T(1, p + 4, n);
        SomPerioden(2, 2, 2, p, n);
    }
}

// The gifts a migrant gave (his periodic gifts with their raise, 391, and his ordinary gifts, 390) and, where
// the deduction is his own, its ordinary part and what is not deductible (375, 393): the variant of the Dutch
// period holds them beside the deduction they make, as the year's variant holds a resident's.
void ZetGiftdelenVariant2() {
    for (int p = 0; p <= 1; ++p) {
        if (!MBiljet[p]) continue;
        const bool EigenAftrek = !PaarOverNLDPeriode();
        for (int n : {391, 390, 375, 393}) {
            const bool Doen = n == 391 || n == 390 || EigenAftrek;
            T(2, p + 4, n) = Doen ? T(0, p + 4, n) : 0;
            T(2, p + 8, n) = ProrataBedrag(p, n, T(0, p + 8, n));
            SomPerioden(2, 2, 2, p, n);
        }
    }
}

// A couple computed together over their one Dutch period: the joint entities of the variant the return is
// computed in, which KiesEntiteit names the pair's for them, hold the pair's personal deductions, each the sum of
// the two persons' parts, and beside the pair's gift deduction the gifts it is made of as the pair's computation
// over that period made them (variant 1, entity 6), as the joint entity of variant 1 holds a resident couple's.
void ZetPaarInVariant2() {
    using namespace rekenhulp;
    for (int n : {397, 363, 338, 384, 392, 399}) SomGroepen(2, n);
    for (int n : {391, 390, 375, 393}) {
        T(2, 6, n) = T(1, 6, n);
        T(2, 10, n) = plus(T(2, 8, n), T(2, 9, n));
        T(2, 2, n) = plus(T(2, 6, n), T(2, 10, n));
    }
}

}  // namespace

bool PaarOverNLDPeriode() { return BeideNLDPeriode(0) && !GezamenlijkeCijfers; }

void NeemAftrekpostenOver() {
    using namespace persoonshulp;
    VerdeelKaarttotalen(397, {1253, 1257, 1258, 1254, 1256, 1255, 1161}, 0, true);
    for (auto [n, t] : std::initializer_list<std::pair<int, int>>{{344, 1331}, {347, 1080}, {340, 1071}, {345, 1073},
                                                                  {346, 1079}, {343, 1078}, {348, 1072}, {341, 1075},
                                                                  {336, 1326}, {337, 1327}})
        NeemKaarttotaalOver(n, t, 0);
    TelJaarRecordsOp();
    for (int v = 0; v < AantalVarianten; ++v)
        for (int p = 0; p < 2; ++p) {
            // The maximum of the study costs holds unless the person answered that he studied within the
            // standard study period ("Buiten standaardstudieperiode?" "n"); a question left open does not lift it.
            T(v, p, 810) = IsCode(p, 12112, "n") ? 0 : 1;
            T(v, p, 809) = P(p, 6732);
            T(v, p, 811) = P(p, 6733);
        }
    for (auto [n, t] : std::initializer_list<std::pair<int, int>>{{804, 1166}, {805, 1165}, {365, 1136}, {366, 1139},
                                                                  {367, 1137}, {368, 1138}, {369, 1140}, {378, 1125},
                                                                  {379, 1126}, {376, 1239}, {377, 1240}})
        NeemKaarttotaalOver(n, t, 0);
}

void TelJaarRecordsOp() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int p = 0; p < 2; ++p) {
        P(p, 6734) = 0;
        std::array<TStudiejaarTotaal, StudieJarenPerPersoon> groepen;
        for (auto& g : groepen) {
            InitBerekeningRecord(g);
            g.Jaar = 0;
        }
        for (int i = 0; i < StudiePeriodenPerPersoon; ++i) {
            TStudieRij r = LeesStudiePeriode(p, i);
            BepaalCategorieNaarJaar(r);
            ZetStudiePeriode(p, i, r);
            if (r.Categorie > 0) P(p, 6734) = r.Categorie;
            if (r.Bedrag == 0) continue;
            TStudiejaarTotaal* doel = nullptr;
            for (auto& g : groepen)
                if (g.Jaar == r.Studiejaar) {
                    doel = &g;
                    break;
                }
            if (!doel)
                for (auto& g : groepen)
                    if (g.Jaar == 0) {
                        doel = &g;
                        doel->Jaar = r.Studiejaar;
                        doel->JaarTekst =
                            std::to_string(r.Studiejaar) + "/" + std::to_string(plus(r.Studiejaar, 1));
                        break;
                    }
            if (!doel) continue;  // more than ten years: dropped
            doel->SomBedragen = plus(doel->SomBedragen, r.Bedrag);
            doel->SomIngevuld = plus(doel->SomIngevuld, r.IngevuldBedrag);
            doel->Kleinste = Kleinste(doel->SomBedragen, doel->SomIngevuld);
        }
        Int32 minima = 0, tweede = 0;
        for (int g = 0; g < StudieJarenPerPersoon; ++g) {
            const auto& groep = groepen[static_cast<std::size_t>(g)];
            ZetStudieJaar(p, g, groep);
            minima = plus(minima, groep.Kleinste);
            tweede = plus(tweede, groep.SomIngevuld);
        }
        P(p, 6732) = minima;
        P(p, 6733) = tweede;
        Kt(p, 1175) = plus(minima, tweede);
    }
}

void BerekenPosten380Stap() {
    for (int p = 0; p < 2; ++p) {
        BerekenPosten352(0, p);
        BerekenPosten338(0, p);
        BerekenItem380Reeks(0, p);
    }
    BerekenPosten352(1, 2);
    ZetGezamenlijkVariant01(384);
    ZetGezamenlijkVariant01(338);
}

int AftrekEntiteit(int Variant, int Persoon, int Entiteit) {
    const int p = Pers(Persoon);
    return Variant == 2 && IsMBiljet[static_cast<std::size_t>(p)] ? p + 4 : Entiteit;
}

bool PaarApart() { return PartnerStatus == 5 && !PaarOverNLDPeriode(); }

TAftrekPlaats PaginaAftrekPlaats(int Persoon, Int32 Variant) {
    if (Persoon == 2) {
        if (PaarApart()) return {0, 2};
        return {Variant, Variant == 1 && PaarOverNLDPeriode() ? 6 : 2};
    }
    const int p = Pers(Persoon);
    const int e = AftrekEntiteit(BerekeningsVariant[static_cast<std::size_t>(p)], p, p);
    if (e != p) return {0, e};
    return {Variant, p};
}

TAftrekPlaats DrempelinkomenPlaats(int Persoon) {
    const int p = Pers(Persoon);
    // A couple computed together over their one Dutch period: his part of the pair's threshold income of it, of
    // which his care costs and gifts are his part, in the variant the return is computed in.
    TAftrekPlaats Paardeel;
    if (PaarOverNLDPeriode() && PaardeelPlaats(BerekeningsVariant[static_cast<std::size_t>(p)], p, Paardeel))
        return Paardeel;
    return PaginaAftrekPlaats(p, BerekeningsVariant[static_cast<std::size_t>(p)]);
}

Int32 Drempelinkomen(int Persoon) {
    const TAftrekPlaats w = DrempelinkomenPlaats(Persoon);
    // A C person who does not qualify is taxed on his Dutch income alone, without care costs or gifts worked
    // against a threshold: his threshold income is the one his form's boxes make, without the correction for his
    // world income (415) that the computation of the choice to be taxed as a resident takes.
    const std::size_t p = static_cast<std::size_t>(Pers(Persoon));
    if (IsCBiljet[p] && !Kwalificeert[p]) return T(w.Variant, w.Entiteit, 422);
    return T(w.Variant, w.Entiteit, 420);
}

TAftrekPlaats RapportAftrekPlaats(int Variant, int Persoon, int Entiteit) {
    if (Variant == 2 && PaarOverNLDPeriode()) return {1, 6};
    return {Variant == 1 ? 1 : 0, AftrekEntiteit(Variant, Persoon, Entiteit)};
}

bool PaarInVariant(int Variant) { return Variant == 1 || (Variant == 2 && PaarOverNLDPeriode()); }

bool PaardeelPlaats(int Variant, int Persoon, TAftrekPlaats& Plaats) {
    const int p = Pers(Persoon);
    if (Variant == 1) Plaats = {1, p};
    else if (Variant == 2 && PaarOverNLDPeriode()) Plaats = {2, p + 4};
    else return false;
    return true;
}

void ZetPaarApartSommen() {
    if (!PaarApart()) return;
    using namespace rekenhulp;
    // The lines of the care-cost and gift pages, each person's as the page shows it for him.
    static constexpr int Regels[] = {340, 341, 343, 345, 344, 346, 347, 348, 360, 361,
                                     365, 371, 366, 391, 367, 372, 368, 369, 390};
    for (int n : Regels) {
        Int32 som = 0;
        for (int p = 0; p <= 1; ++p) {
            const TAftrekPlaats w = PaginaAftrekPlaats(p, 0);
            som = plus(som, T(w.Variant, w.Entiteit, n));
        }
        T(0, 2, n) = som;
    }
    // No threshold of the pair: each person's deduction was worked against his own.
    T(0, 2, 388) = 0;
    T(0, 2, 392) = plus(T(BerekeningsVariant[0], 0, 392), T(BerekeningsVariant[1], 1, 392));
}

void MaakDrempelTeksten() {
    DrempelTekst1.clear();
    DrempelTekst2.clear();
    // A person's threshold and threshold income as the return was computed for him, as the screens beside
    // the texts show them.
    const auto eigen = [](int p, int n) {
        const TAftrekPlaats w = PaginaAftrekPlaats(p, BerekeningsVariant[static_cast<std::size_t>(p)]);
        return T(w.Variant, w.Entiteit, n);
    };
    if (FiscaalPartner == 0) {
        DrempelTekst1 = "Drempel " + Bedrag(eigen(0, 388)) + " / Drempelinkomen " + Bedrag(Drempelinkomen(0));
    } else if (FiscaalPartner == 1) {
        AnsiString partner;
        PartnerOmschrijving(partner);
        const TAftrekPlaats s = PaginaAftrekPlaats(2, 1);
        const Int32 samen = T(s.Variant, s.Entiteit, 388);
        DrempelTekst1 = "Drempel aangever " + Bedrag(eigen(0, 388)) + ",  samen " + Bedrag(samen);
        DrempelTekst2 = "Drempel " + Kleineletters(partner) + " " + Bedrag(eigen(1, 388)) + ",  samen " + Bedrag(samen);
    } else if (FiscaalPartner == 2 && Kwalificeert[0] && Kwalificeert[1]) {
        DrempelTekst1 = "Drempel samen " + Bedrag(T(1, 2, 388)) + " / Drempelinkomen " + Bedrag(T(1, 2, 420));
        DrempelTekst2 = DrempelTekst1;
    }
}

// The threshold lines are made once the deductions are split over the periods (BerekenBoxen): a migrant's
// read his Dutch period's own computation.
void BerekenDrempelStap() { BerekenGiftenStap(); }

void BerekenProrataFactor() {
    using namespace rekenhulp;
    for (int p = 0; p < 2; ++p) {
        ProrataFactor[p] = Verhouding(KwalificatietoetsRecord(p, 21), KwalificatietoetsRecord(p, 161));
        T(2, p, 692) = kap(ProrataFactor[p] * 100, 0.01L);
    }
}

Int32 ProrataBedrag(int p, int n, Int32 x) {
    using namespace rekenhulp;
    const Int32 c = T(2, Pers(p), 691);
    if (c == 1) return 0;
    if (n == 338 || n == 397) {
        if (c == 3) return kap(x * ProrataFactor[Pers(p)], 0.5L);
        if (c == 2) return x;
        return 0;
    }
    if (n == 399) return x;
    return 0;
}

void ZetVariant2Prorata(int n) {
    using namespace rekenhulp;
    if (EenMBiljet()) {
        T(0, 6, n) = plus(T(0, 4, n), T(0, 5, n));
        T(0, 10, n) = plus(T(0, 8, n), T(0, 9, n));
        if (n != 363 && n != 392) {
            T(1, 6, n) = T(0, 6, n);
            T(1, 10, n) = T(0, 10, n);
        }
    }
    for (int p = 0; p < 2; ++p) {
        if (MBiljet[p]) {
            T(2, p + 4, n) = T(0, p + 4, n);
            T(2, p + 8, n) = ProrataBedrag(p, n, T(0, p + 8, n));
            T(2, p, n) = plus(T(2, p + 4, n), T(2, p + 8, n));
            T(0, p, n) = plus(T(0, p + 4, n), T(0, p + 8, n));
        } else {
            T(2, p, n) = ProrataBedrag(p, n, T(0, p, n));
        }
    }
}

Int32 RondAfVanNul(Int32 x, long double f) { return rekenhulp::kap(x * f, x < 0 ? -0.01L : 0.01L); }

void VerdeelVariant1NaarPerioden(int n) {
    using namespace rekenhulp;
    const long double x = Verhouding(T(1, 0, n), T(1, 2, n));
    // The filer's part of the pair's Dutch period to the nearest euro, the partner's the rest: so each person's part
    // is the same whoever files. Truncated, the filer's part would be a euro short of what the same person gets as
    // partner, and the sum of the six deductions (424) a few euros.
    const long double deel = static_cast<long double>(T(1, 6, n)) * x;
    const Int32 a = kap(deel, deel < 0 ? -0.5L : 0.5L);
    T(1, 4, n) = a;
    T(1, 5, n) = minus(T(1, 6, n), a);
    T(1, 8, n) = minus(T(1, 0, n), a);
    T(1, 9, n) = minus(T(1, 1, n), T(1, 5, n));
    if (n == 148) {
        T(1, 8, n) = NietNegatief(T(1, 8, n));
        T(1, 9, n) = NietNegatief(T(1, 9, n));
    }
}

void SplitsNaarPeriode(int v, int e, int n, int a) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    const Int32 heel = T(v, e, n);
    T(v, e + 4, n) = NietNegatief(Kleinste(heel, P(e, a)));
    T(v, e + 8, n) = minus(heel, T(v, e + 4, n));
}

void SplitsNaarVerhouding(int v, int e, int n, int b) {
    using namespace rekenhulp;
    const bool doen = (e == 0 || e == 1) ? MBiljet[e] : (e == 2 && EenMBiljet());
    if (!doen) return;
    const long double x = Verhouding(T(v, e + 4, b), T(v, e, b));
    T(v, e + 4, n) = kap(x * T(v, e, n), 0.01L);
    T(v, e + 8, n) = minus(T(v, e, n), T(v, e + 4, n));
}

// Items 361 and 362 split over the periods give the period's own item 363.
void BerekenPosten363(int v, int e) { T(v, e, 363) = NietNegatief(rekenhulp::minus(T(v, e, 361), T(v, e, 362))); }

void SplitsPosten357(int v, int e) {
    SplitsNaarVerhouding(v, e, 361, 357);
    SplitsNaarVerhouding(v, e, 362, 357);
    BerekenPosten363(v, e + 4);
    BerekenPosten363(v, e + 8);
}

// A period's periodic and ordinary gifts, summed as the gift step sums the whole year's.
void TelPosten389(int v, int e) {
    using namespace rekenhulp;
    T(v, e, 391) = som(T(v, e, 371), T(v, e, 366), T(v, e, 365));
    T(v, e, 390) = som(T(v, e, 367), T(v, e, 368), T(v, e, 369), T(v, e, 372));
}

// A period's deductible ordinary gifts (its ordinary gifts less its share of what is not deductible) and
// its gift deduction, as the gift step derives the whole year's.
void TelPosten374(int v, int e) {
    using namespace rekenhulp;
    T(v, e, 375) = minus(T(v, e, 390), T(v, e, 393));
    T(v, e, 392) = plus(T(v, e, 391), T(v, e, 375));
}

void SplitsPosten389(int v, int e) {
    SplitsNaarVerhouding(v, e, 371, 365);
    SplitsNaarVerhouding(v, e, 372, 367);
    TelPosten389(v, e + 4);
    TelPosten389(v, e + 8);
    SplitsNaarVerhouding(v, e, 393, 390);
    TelPosten374(v, e + 4);
    TelPosten374(v, e + 8);
}

void SplitsAftrekPerioden() {
    if (!SplitsAftrekPerPeriode) return;
    ZetVariant2Prorata(397);
    VerdeelVariant1NaarPerioden(397);
    if (PaarOverNLDPeriode()) VerdeelPaarOverPersonen(397);
    for (int v = 0; v <= 1; ++v)
        for (int e = 4; e <= 9; ++e) BerekenPosten352(v, e);
    for (int p = 0; p <= 1; ++p)
        if (!PeriodenApart(p)) SplitsPosten357(0, p);
    ZetVariant2Prorata(363);
    if (!PaarOverNLDPeriode()) SplitsPosten357(1, 2);
    VerdeelVariant1NaarPerioden(363);
    if (PaarOverNLDPeriode()) VerdeelPaarOverPersonen(363);
    for (int e = 4; e <= 9; ++e) BerekenPosten338(0, e);
    ZetVariant2Prorata(338);
    VerdeelVariant1NaarPerioden(338);
    if (PaarOverNLDPeriode()) VerdeelPaarOverPersonen(338);
    SplitsNaarPeriode(0, 0, 384, 6021);
    SplitsNaarPeriode(0, 1, 384, 6021);
    ZetVariant2Prorata(384);
    VerdeelVariant1NaarPerioden(384);
    if (PaarOverNLDPeriode()) VerdeelPaarOverPersonen(384);
    for (int v = 0; v <= 1; ++v)
        for (int e = 4; e <= 9; ++e) BerekenPosten365Reeks(v, e);
    for (int p = 0; p <= 1; ++p) {
        if (PeriodenApart(p)) TelJaarUitPerioden(p, {371, 372, 391, 390, 393, 375});
        else SplitsPosten389(0, p);
    }
    ZetVariant2Prorata(392);
    if (!PaarOverNLDPeriode()) SplitsPosten389(1, 2);
    VerdeelVariant1NaarPerioden(392);
    if (PaarOverNLDPeriode()) VerdeelPaarOverPersonen(392);
    ZetGiftdelenVariant2();
    ZetVariant2Prorata(399);
    VerdeelVariant1NaarPerioden(399);
    VerdeelVariant1NaarPerioden(193);
    if (PaarOverNLDPeriode()) ZetPaarInVariant2();
}

void BerekenPosten55Reeks(int p) {
    for (int v = 0; v < AantalVarianten; ++v) {
        BerekenPosten55(v, p);
        if (!MBiljet[Pers(p)]) continue;
        BerekenPosten55(v, p + 8);
        BerekenPosten55(v, p + 4);
        for (int n : {58, 57, 59, 55}) TelPeriodenOp(v, v, v, p, n);
    }
}

void ZetPosten715Reeks() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    NeemKaarttotaalOver(715, 1081, 0);
    VerdeelKaarttotalen(722, {1082, 1083}, 0, true);
    for (int p = 0; p < 2; ++p) {
        const TItems I{0, p};
        I(825) = BinnenCel(P(p, 6738));
        I(718) = 0;
        I(723) = NietNegatief(BinnenCel(P(p, 6559)));
        I(823) = BinnenCel(P(p, 6736));
        I(824) = BinnenCel(P(p, 6737));
        P(p, 6547) = plus(Kt(p, 1377), Kt(p, 1378));
        I(745) = plus(Kt(p, 1377), Kt(p, 1378));
        I(729) = plus(Kt(p, 1373), Kt(p, 1374));
        I(760) = NietNegatief(BinnenCel(P(p, 6560)));
        I(736) = minus(I(45), I(760));
        const int g = GekozenVariant[p];
        I(78) = T(g, p, 99);
        I(79) = T(g, p, 98);
        if (CofMBiljet[p]) {
            if (!Kwalificeert[Pers(p)]) {
                I(79) = plus(I(79), NietNegatief(P(p, 6152)));
                I(78) = plus(I(78), NietNegatief(P(p, 6151)));
            }
            I(736) = plus(I(736), KwalificatietoetsRecord(p, 76));
        }
        P(p, 6578) = NietNegatief(P(p, 6578));
        P(p, 6558) = NietNegatief(P(p, 6558));
        I(716) = P(p, 6578);
        I(717) = P(p, 6558);

        SplitsPeriode(Tekst(p, 10112), PeriodeAfdruk[p].Van, PeriodeAfdruk[p].Tot);
        const bool Overleden = P(p, 6022) != 0 && !IsCode(p, 12015, "n");
        const AnsiString Verzekerd = Overleden ? AnsiString("0101-3112") : Tekst(p, 10110);
        I(752) = DagenIn2020(Tekst(p, 10112), Verzekerd);
        // The contribution step scales the maximum contribution income by the insured period on a year of
        // 360 days; a serviceman's exempt days, which need not end or begin the year, count on 366 instead.
        TPeriodeblok& Bijdrage = Periodeblok[p];
        SplitsPeriode(Tekst(p, 10110), Bijdrage.Van, Bijdrage.Tot);
        Bijdrage.DeelJaar =
            KalenderdagenInPeriode(Tekst(p, 10112), "2020") > 366 - KalenderdagenInPeriode(Verzekerd, "2020");
    }
}

void VerdeelItem583Optimaal() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    if (GekozenVariant[0] != 1 || T(1, 2, 583) == 0) return;
    const Int32 L = AanslaggrensNaarSoort(true, "1");
    Int32 best = plus(T(1, 0, 657), T(1, 1, 657));
    std::array<Int32, 2> B{}, over{};
    std::array<bool, 2> laag{};
    for (int p = 0; p < 2; ++p) {
        B[p] = T(1, p, 592);
        over[p] = NietNegatief(minus(B[p], L));
        laag[p] = B[p] <= 0 && rt::checked::neg(B[p]) <= TeruggaafDrempel();
    }
    const Int32 totaal = T(1, 2, 583);
    bool gevonden = false;
    Int32 aandeelAangever = 0;
    auto probeer = [&](int p, Int32 eigen, Int32 ander) {
        const int o = AnderePersoon(p);
        std::array<Int32, 2> aandeel{};
        aandeel[p] = eigen;
        aandeel[o] = ander;
        Int32 r = 0;
        for (int q : {p, o}) {
            Int32 status = 0;
            r = plus(r, BepaalAanslagStatus(0, T(1, q, 651), minus(B[q], aandeel[q]), status, AanslagSoort,
                                            AanslagCode));
            T(1, p, 655) = status;
        }
        if (r < best) {
            best = r;
            gevonden = true;
            aandeelAangever = aandeel[0];
        }
    };
    for (int p = 0; p < 2; ++p) {
        if (over[p] > 0 && over[p] <= totaal) probeer(p, over[p], minus(totaal, over[p]));
        if (laag[p] && plus(rt::checked::neg(B[p]), TeruggaafDrempel()) < totaal) probeer(p, totaal, 0);
    }
    if (!gevonden) return;
    P(0, 6349) = minus(T(0, 0, 583), aandeelAangever);
    NeemAlgemeenItemOver(583, 6349);
}
