#include "calculation/Box2.h"

#include "calculation/AbRegel.h"
#include "calculation/Box3Overname.h"
#include "calculation/Kolommen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Belastingplicht.h"
#include "calculation/Kaarttotalen.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"

AnsiString AandeelSoortTekst(std::string_view s, std::string_view t) {
    if (s == "p") return "Prioriteits";
    if (s == "f") return "Preferent";
    if (s == "g") return "Gewoon";
    if (s == "o") return "Opties";
    if (s == "w") return "Winstbewijzen";
    if (s == "a") {
        if (t == "l") return "Letteraandelen";
        if (t == "s") return "Stemrechtloos";
        if (t == "w") return "Winstrechtloos";
    }
    return "";
}

AnsiString BezitSoortTekst(std::string_view s) {
    if (s == "b") return "bezit";
    if (s == "v") return "vruchtgebruik";
    if (s == "e") return "bloot-eigendom";
    if (s == "s") return "meesleepregegeling";
    if (s == "t") return "meetrekregeling";
    return "";
}

void VerwerkAbRegels(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    const int q = Pers(p);
    HuidigAB[q] = HuidigAB[q] < 1 ? 1 : (HuidigAB[q] > 20 ? 20 : HuidigAB[q]);
    for (int n = 6747; n <= 6751; ++n) P(q, n) = 0;
    Kt(q, 1264) = 0;
    for (auto& slot : ABlijst[q]) {
        TAbRegel r{slot};
        using A = TAbRegel;
        const long double aantal = BedragTekstNaarFloat(r.Zicht(A::Aantal));
        r.ZetReeel(A::AantalGetal, aantal);
        // The parsed number over the total number of shares (the unit's ratio takes them in that order).
        const long double ratio = VerhoudingReeel(aantal, r.Reeel(A::TotaalAandelen));
        r.ZetReeel(A::Verhouding, ratio);
        r.ZetTekst(A::Percentage, ratio != 0 ? FloatNaarKommaStr(4, 2, static_cast<double>(ratio * 100)) + "%" : "");
        const AnsiString soort = AandeelSoortTekst(r.Zicht(A::SoortAandeel), r.Zicht(A::AndereAandelen));
        const AnsiString bezit = BezitSoortTekst(r.Zicht(A::SoortBezit));
        r.ZetTekst(A::SoortTekst, soort);
        r.ZetTekst(A::BezitTekst, bezit);
        r.ZetTekst(A::Omschrijving, TrimRechts(r.Tekst(A::Naam) + "  " + soort + "  " + bezit));
        r.ZetBedrag(3, NietNegatief(r.Bedrag(3)));
        r.ZetBedrag(4, NietNegatief(r.Bedrag(4)));
        Int32 totaal = 0;
        for (int k = 0; k < 5; ++k) {
            P(q, 6747 + k) = plus(P(q, 6747 + k), r.Bedrag(k));
            totaal = plus(totaal, r.Bedrag(k));
        }
        slot.ZetPersoon(q);
        const bool inGebruik =
            totaal != 0 || !(r.Zicht(A::Naam).empty() && r.Zicht(A::Aantal).empty());
        slot.ZetGevuld(inGebruik);
        if (inGebruik) Kt(q, 1264) = plus(Kt(q, 1264), 1);
    }
}

void TelAbKaarten() {
    using namespace rekenhulp;
    for (int rij = 0; rij < 8; ++rij) {
        auto k = [&](int n) -> Int32& { return TotaalItem(rij, n); };
        k(1526) = plus(k(1524), k(1522));
        k(1527) = plus(k(1525), k(1523));
        k(1528) = minus(k(1526), k(1530));
        k(1529) = minus(k(1527), k(1531));
    }
}

void NeemAbOver() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    NeemKaarttotaalOver(187, 1366, 0);
    NeemKaarttotaalOver(188, 1368, 0);
    NeemKaarttotaalOver(190, 1362, 0);
    NeemKaarttotaalOver(191, 1361, 0);
    NeemKaarttotaalOver(186, 1370, 0);
    NeemPersoonsitemOver(184, 6748, 6004, false);
    NeemPersoonsitemOver(185, 6749, 6004, false);
    VerdeelKaarttotalen(585, {1369, 1391}, 0, true);
    for (int p = 0; p < 2; ++p) {
        auto& jaren = AbJarenTabel[p];
        const Int32 vorigJaar = BinnenCel(P(p, 6402));
        jaren[9][0] = vorigJaar < 0 ? -vorigJaar : 0;
        Int32 s = 0;
        for (const auto& rij : jaren) s = plus(s, rij[0]);
        P(p, 6744) = s;
        Kt(p, 1266) = plus(vorigJaar < 0 ? -vorigJaar : vorigJaar, s);
    }
    for (int v = 0; v < AantalVarianten; ++v)
        for (int p = 0; p < 2; ++p) {
            if (IsCode(p, 12115, "j")) T(v, p, 292) = 1;
            if (IsCode(p, 12116, "j")) T(v, p, 295) = 1;
            if (IsCode(p, 12117, "j")) {
                T(v, p, 194) = P(p, 6744);
                T(v, p, 195) = 0;
            } else if (IsCode(p, 12117, "w")) {
                T(v, p, 194) = 0;
                T(v, p, 195) = 0;
            } else {
                T(v, p, 194) = 0;
                T(v, p, 195) = P(p, 6744);
            }
        }
}

void BerekenAanmerkelijkBelang() {
    VerwerkAbRegels(0);
    VerwerkAbRegels(1);
    TelAbKaarten();
    NeemAbOver();
    NeemAlgemeenItemOver(193, 6348);
    TelPosten582();
    BerekenBox2Reeks();
}
