#include "calculation/WinstOndernemingen.h"

#include <algorithm>

#include "calculation/Namenkaart.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/VolgendJaar.h"
#include "foundation/Datums.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/RekenKaart.h"
#include "returndata/Specificaties.h"
#include "returndata/VolgendJaarData.h"

std::array<AnsiString, 2> KapitaalvergelijkingTekst;
PERSOONSRECORD(Persoon, KapitaalvergelijkingTekst);

namespace {

constexpr int Gewist[] = {6700, 6701, 6702, 6703, 6704, 6705, 6706, 6707, 6708, 6535, 6523, 6524, 6525, 6526,
                          6527, 6528, 6581, 6582, 6583, 6584, 6585, 6586, 6587, 6588, 6548, 6550, 6551, 6552,
                          6553, 6537, 6538, 6221, 6222, 6223, 6224, 6225, 6226, 6227, 6228, 6229, 6230, 6203,
                          6204, 6205, 6206, 6207, 6208, 6217,
                          // Set by each enterprise: cleared, so that without enterprises no old figure stays.
                          6216};

void Tel(int p, int n, Int32 x) { persoonshulp::P(p, n) = rekenhulp::plus(persoonshulp::P(p, n), x); }

}  // namespace

TOndernemingCijfers OndernemingCijfersVan(const TWbStream& w) {
    const auto& rec = w.Ondernemingsrecord;
    TOndernemingCijfers o;
    o.Geladen = w.HeeftJaarstukken();
    o.Eigenaar = rec.Eigenaar();
    o.Eigenaarcodes = {rec.Keuze1(), rec.Keuze2()};
    o.Rechtsvorm = rec.Rechtsvormsoort();
    o.Soort = rec.Soortcode() == "3" ? 2 : 1;
    o.Naam = rec.Naam();
    for (int k = 0; k < 64; ++k) o.R[static_cast<std::size_t>(k)] = rec.Rekenresultaat(k);
    o.VermogenEnReserves = {rec.FiscaalVermogenEind(), rec.OverigeReservesEind()};
    for (int p = 0; p < 2; ++p) {
        const auto q = static_cast<std::size_t>(p);
        for (int f = 1; f <= 20; ++f) o.Rij[q][static_cast<std::size_t>(f - 1)] = rec.Resultaatcijfer(p, f);
        o.DerdeRij[q] = rec.DerdeRij(p);
        o.Aandeelvermogen[q] = rec.Eindvermogen(p);
        o.Partnertabel[q] = {rec.Partnertabel(p, 0), rec.Partnertabel(p, 1)};
        const TOndernemingsrecord::TPersoonsdeel deel = rec.Persoonsdeel(p);
        o.Cijfer6366[q] = deel.Eindvermogen;
        o.Cijfer6367[q] = deel.Beginvermogen;
        o.Cijfer6374[q] = deel.Winst;
    }
    return o;
}

void SplitsOndernemingResultaat(TOndernemingCijfers& o) {
    using namespace rekenhulp;
    o.Resten = {};
    auto& f = o.Kolommen[0];
    auto& pa = o.Kolommen[1];
    if (o.Splitssoort == 1) {
        if (o.Eigenaar == 2) {
            for (int i = 0; i < 4; ++i) {
                pa[i] = o.Totalen[i] / 2;  // toward zero: the filer keeps the larger half
                f[i] = minus(o.Totalen[i], pa[i]);
            }
        } else {
            const int e = Pers(o.Eigenaar);
            o.Kolommen[e] = o.Totalen;
            o.Kolommen[1 - e] = {};
        }
    } else if (o.Splitssoort == 2) {
        if (o.Eigenaar == 2) {
            TelOndernemingDeel(o, 1);
            TelOndernemingDeel(o, 0);
        } else {
            const int e = Pers(o.Eigenaar);
            TelOndernemingDeel(o, e);
            o.Kolommen[1 - e] = {};
        }
        for (int i = 0; i < 3; ++i) o.Resten[i] = minus(o.Totalen[i], plus(f[i], pa[i]));
    } else {
        o.Kolommen = {};
    }
}

void TelOndernemingDeel(TOndernemingCijfers& o, int p) {
    using namespace rekenhulp;
    const int q = Pers(p);
    Int32 s1 = 0, s2 = 0, t = 0;
    for (const auto& paar : o.Paren[q]) {
        s1 = plus(s1, paar[0]);
        s2 = plus(s2, paar[1]);
    }
    for (Int32 x : o.Verder[q]) t = plus(t, x);
    o.DeelTotaal[q] = t;
    o.Kolommen[q][0] = s1;
    o.Kolommen[q][1] = s2;
}

void TelOndernemingSoort(int p, Int32 rv, std::string_view code) {
    Tel(p, 6708, 1);
    switch (rv) {
        case 1: Tel(p, 6700, 1); break;
        case 2: Tel(p, 6702, 1); break;
        case 31: Tel(p, 6703, 1); break;
        case 32: Tel(p, 6704, 1); break;
        case 33: Tel(p, 6705, 1); break;
        case 34: Tel(p, 6706, 1); break;
        case 35: Tel(p, 6707, 1); break;
        default: break;
    }
    if (rv >= 31 && (code == "s" || code == "a")) Tel(p, 6701, 1);
}

void HerberekenWinstOndernemingen(std::vector<TOndernemingCijfers>& lijst) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int p = 0; p < 2; ++p) {
        for (int n : Gewist) P(p, n) = 0;
        Tekst(p, 10041).clear();
    }
    for (auto& o : lijst) {
        if (!o.Geladen) continue;
        SplitsOndernemingResultaat(o);
        for (auto& c : o.Eigenaarcodes)
            if (c == "j") c = "a";
        if (o.Eigenaar == 2) {
            Tekst(0, 10041) = o.Naam;
            Tekst(1, 10041) = o.Naam;
            TelOndernemingSoort(0, o.Rechtsvorm, o.Eigenaarcodes[0]);
            TelOndernemingSoort(1, o.Rechtsvorm, o.Eigenaarcodes[1]);
        } else {
            const int e = Pers(o.Eigenaar);
            TelOndernemingSoort(e, o.Rechtsvorm, o.Eigenaarcodes[static_cast<std::size_t>(e)]);
            if (Tekst(e, 10041).empty()) Tekst(e, 10041) = o.Naam;
        }
        for (int k = 0; k < 2; ++k) {
            auto f = [&](int n) { return o.Rij[static_cast<std::size_t>(k)][static_cast<std::size_t>(n - 1)]; };
            Tel(k, 6225, f(7));
            Tel(k, 6226, f(8));
            Tel(k, 6229, f(5));
            Tel(k, 6203, f(17));
            Tel(k, 6204, f(18));
            Tel(k, 6205, f(19));
            Tel(k, 6217, f(20));
            Tel(k, 6222, f(1));
            Tel(k, 6223, f(3));
            Tel(k, 6230, f(6));
            Tel(k, 6224, f(4));
            Tel(k, 6206, f(12));
            Tel(k, 6207, f(16));
            Tel(k, 6208, minus(f(15), f(14)));
            if (k == o.Eigenaar || o.Eigenaar == 2) Tel(k, 6221, f(2));
        }
        P(0, 6216) = o.DerdeRij[0];
        P(1, 6216) = o.DerdeRij[1];
        const auto& R = o.R;
        if (o.Soort == 1 && o.Eigenaar != 2) {
            const int e = Pers(o.Eigenaar);
            for (int l = 0; l <= 5; ++l) Tel(e, 6523 + l, R[12 + static_cast<std::size_t>(l)]);
            Tel(e, 6535, R[18]);
            Tel(e, 6548, R[55]);
            Tel(e, 6581, o.VermogenEnReserves[0]);
            Tel(e, 6582, o.VermogenEnReserves[1]);
            Tel(e, 6583, R[6]);
            Tel(e, 6550, R[42]);
            Tel(e, 6551, R[43]);
            Tel(e, 6537, R[36]);
        } else if (o.Soort == 2 && o.Eigenaar != 2) {
            const int e = Pers(o.Eigenaar);
            Tel(e, 6552, R[42]);
            Tel(e, 6553, R[43]);
            // The partner's own capital at the end, the room of his old-age reserve.
            Tel(e, 6586, o.Aandeelvermogen[static_cast<std::size_t>(e)]);
            Tel(e, 6587, o.Partnertabel[e][1]);
            Tel(e, 6588, o.Partnertabel[e][0]);
            Tel(e, 6538, R[36]);
            Tel(e, 6548, R[55]);
        } else if (o.Soort == 2) {
            for (int k = 0; k < 2; ++k) {
                Tel(k, 6552, R[42]);
                Tel(k, 6553, R[43]);
                Tel(k, 6548, R[55]);
                Tel(k, 6538, R[36]);
                Tel(k, 6586, o.Aandeelvermogen[static_cast<std::size_t>(k)]);
                Tel(k, 6587, o.Partnertabel[k][1]);
                Tel(k, 6588, o.Partnertabel[k][0]);
            }
        }
    }
    for (int k = 0; k < 2; ++k) {
        P(k, 6366) = P(k, 6367) = P(k, 6374) = 0;
        for (const auto& o : lijst) {
            if (!o.Geladen) continue;
            Tel(k, 6366, o.Cijfer6366[k]);
            Tel(k, 6367, o.Cijfer6367[k]);
            Tel(k, 6374, o.Cijfer6374[k]);
        }
    }
}

void HerberekenWinstOndernemingen() {
    std::vector<TOndernemingCijfers> lijst;
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i)
        lijst.push_back(OndernemingCijfersVan(Ondernemingen.GetOnderneming(i)));
    HerberekenWinstOndernemingen(lijst);
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        auto& rec = Ondernemingen.GetOnderneming(i).Ondernemingsrecord;
        const auto& o = lijst[static_cast<std::size_t>(i)];
        if (!o.Geladen) continue;
        rec.ZetKeuze1(o.Eigenaarcodes[0]);
        rec.ZetKeuze2(o.Eigenaarcodes[1]);
    }
}

void BerekenKapitaalvergelijking(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    const int q = Pers(p);
    P(q, 6369) = plus(P(q, 6367), Kt(q, 1235));
    P(q, 6273) = plus(Kt(q, 1244), P(q, 6415));
    P(q, 6370) = som(P(q, 6119), Kt(q, 1236), Kt(q, 1245), Kt(q, 1242), P(q, 6414));
    P(q, 6412) = minus(som(Kt(q, 1236), Kt(q, 1245), P(q, 6414), Kt(q, 1242)), P(q, 6273));
    P(q, 6368) = plus(P(q, 6366), P(q, 6370));
    P(q, 6242) = minus(P(q, 6368), P(q, 6369));
    P(q, 6244) = P(q, 6242);
    T(0, q, 34) = P(q, 6366);
    T(0, q, 35) = P(q, 6367);
    T(0, q, 36) = P(q, 6370);
    T(0, q, 37) = Kt(q, 1235);
    T(0, q, 38) = P(q, 6368);
    T(0, q, 39) = P(q, 6369);
    T(0, q, 40) = P(q, 6242);
    P(q, 6245) = plus(P(q, 6366), P(q, 6412));
    P(q, 6248) = minus(P(q, 6245), P(q, 6369));
    P(q, 6396) = minus(P(q, 6244), P(q, 6374));
    KapitaalvergelijkingTekst[q] = "Verschil kap.verg./resulatenrek.= E " + std::to_string(P(q, 6396));
    Kt(q, 1208) = 0;
    Code(q, 12058) = Kt(q, 1269) != 0 ? "j" : "n";
    P(q, 6167) = som(Kt(q, 1271), Kt(q, 1272), Kt(q, 1276));
}

// The capital comparison sums most figures of the return: wider than 32 bits, so that figures beyond what a return
// means (a file's) give a comparison at its limits instead of stopping the recalculation.
void VulVermogensvergelijking() {
    using namespace rekenhulp::breed;
    using namespace persoonshulp;
    for (int p = 0; p < 2; ++p) {
        auto Vp = [&](int n) { return T(0, p, n); };
        auto Pp = [&](int n) -> Int32& { return P(p, n); };
        auto Kp = [&](int n) { return Kt(p, n); };
        Pp(6150) = minus(Pp(6245), Pp(6369));
        Pp(6153) = Vp(2) != 0 ? minus(0, Vp(308)) : minus(Vp(258), Vp(308));
        Pp(6154) = som(Vp(41), Pp(6150), Vp(43), Vp(42), Vp(44), Vp(61), Vp(54), Vp(86), Vp(90), Vp(885), Vp(101),
                       Vp(102), Vp(141), Vp(176), Vp(189), Vp(190));
        Pp(6155) = som(minus(plus(Vp(116), Vp(138)), Vp(117)), Vp(397), Vp(394), Vp(357), Vp(383));
        Pp(6156) = plus(Vp(223), Vp(224));
        Pp(6157) = Vp(225);
        Pp(6159) = som(Pp(6154), Pp(6156), Kp(1211));
        Pp(6580) = 0;
        if (CofMBiljet[p]) Pp(6580) = plus(Kp(1435), Kp(1443));
        if (MBiljet[p]) Pp(6580) = Pp(6545);
        const Int32 kaarten = som(minus(minus(som(Kp(1217), Kp(1189), Kp(1378)), Kp(1373)), Kp(1187)), Kp(1474),
                                  Kp(1306), Kp(1089), Kp(1093), Kp(1283), Kp(1285));
        Pp(6158) = som(T(GekozenVariant[p], p, 580), kaarten, Pp(6580));
        Pp(6160) = som(Pp(6155), Pp(6157), Kp(1214), Pp(6158));
        Pp(6161) = minus(Pp(6159), Pp(6160));

        Pp(6171) = minus(Vp(296), Vp(334));
        Pp(6172) = minus(minus(minus(minus(minus(som(Vp(184), Vp(71), Vp(72), Pp(6367)), Vp(73)), Vp(135)), Vp(145)),
                               Vp(838)),
                         Pp(6750));
        Pp(6173) = minus(som(Vp(226), Kp(1218), Kp(1212)), Kp(1215));
        Pp(6174) = som(Pp(6171), Pp(6172), Pp(6173));

        Pp(6185) = som(Vp(302), Vp(301), Vp(184));
        Pp(6186) = som(Vp(252), Vp(251), Vp(185));
        Pp(6181) = minus(Pp(6186), minus(plus(Pp(6185), Kp(1225)), Kp(1226)));

        Pp(6182) = minus(plus(Vp(255), Kp(1219)), minus(som(Vp(305), Kp(1218), Kp(1227)), Kp(1228)));
        Pp(6183) = minus(plus(Vp(256), Vp(74)), minus(som(Vp(71), Vp(306), Kp(1229)), Kp(1230)));
        Pp(6198) = minus(plus(Vp(257), Vp(227)), minus(som(Vp(307), Vp(226), Kp(1233)), Kp(1234)));
        Pp(6184) = minus(minus(som(Vp(75), Kp(1213), Vp(259)), Kp(1216)),
                         minus(minus(som(Vp(309), Kp(1212), Vp(72), Kp(1231)), Kp(1232)), Kp(1215)));

        Pp(6166) = minus(som(Pp(6153), Pp(6181), Pp(6182), Pp(6183), Pp(6198), Pp(6184), Kp(1220)), Kp(1221));
        Pp(6162) = Pp(6166);

        Pp(6175) = minus(Vp(291), Vp(260));
        Pp(6176) = minus(minus(minus(minus(minus(som(Vp(185), Vp(74), Vp(75), Pp(6366)), Vp(76)), Vp(140)), Vp(144)),
                               Vp(839)),
                         Pp(6751));
        if (Vp(2) != 0) {
            Pp(6175) = 0;
            Pp(6176) = 0;
        }
        Pp(6177) = minus(som(Vp(227), Kp(1219), Kp(1213)), Kp(1216));
        Pp(6178) = som(Pp(6175), Pp(6176), Pp(6177));
        Pp(6164) = minus(Kp(1222), Kp(1223));
    }
    if (FiscaalPartner != 0)
        for (int n : {6161, 6174, 6178, 6162, 6164}) P(0, n) = plus(P(0, n), P(1, n));
    P(0, 6163) = som(P(0, 6174), P(0, 6161), P(0, 6162));
    P(0, 6179) = minus(P(0, 6163), P(0, 6178));
    P(0, 6180) = minus(P(0, 6179), P(0, 6164));
}

std::array<std::array<bool, 14>, 2> OndernemingControles;
PERSOONSRECORD(Persoon, OndernemingControles);

bool ControleerOndernemingen(int p) {
    using namespace persoonshulp;
    const int q = Pers(p);
    auto& vlaggen = OndernemingControles[static_cast<std::size_t>(q)];
    vlaggen = {};
    auto zet = [&](int vlag) { vlaggen[static_cast<std::size_t>(vlag - 1)] = true; };
    if (P(q, 6396) != 0) zet(7);
    // The withdrawals in cash (0814.00), in kind (0816.00) and other (0814.50).
    if (Kt(q, 1236) < 0) zet(11);
    if (Kt(q, 1242) < 0) zet(12);
    if (Kt(q, 1245) < 0) zet(13);
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        const TWbStream& o = Ondernemingen.GetOnderneming(i);
        const TOndernemingsrecord& r = o.Ondernemingsrecord;
        if (!o.HeeftJaarstukken() || (r.Eigenaar() != q && r.Eigenaar() != 2)) continue;
        if (r.ActivaEind() != r.PassivaEind()) {
            zet(2);
            zet(9);
        }
        if (r.ActivaBegin() != r.PassivaBegin()) zet(10);
    }
    return std::none_of(vlaggen.begin(), vlaggen.end(), [](bool b) { return b; });
}

bool WinstZonderBalans(const TWbStream& Onderneming, int p) {
    const int q = Pers(p);
    const TOndernemingsrecord& r = Onderneming.Ondernemingsrecord;
    if (!Onderneming.HeeftJaarstukken() || (r.Eigenaar() != q && r.Eigenaar() != 2) || !r.EigenJaarstuk()) return false;
    return r.ActivaEind() == 0 && r.PassivaEind() == 0 && r.Winstsaldo() != 0;
}

AnsiString BalansOntbreektTekst(int p) {
    AnsiString namen;
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        const TWbStream& o = Ondernemingen.GetOnderneming(i);
        if (!WinstZonderBalans(o, p)) continue;
        namen += (namen.empty() ? "" : ", ") + o.OndernemingNaam();
    }
    if (namen.empty()) return {};
    return "De jaarstukken van " + namen +
           " hebben geen balans. De winst in de aangifte volgt uit de kapitaalsvergelijking (vermogen eind "
           "jaar min begin jaar, plus onttrekkingen, min stortingen), niet uit de resultatenrekening: vul de "
           "balans in (Jaarstukken, 200.00 Balans).";
}

namespace {

// A child's date the indication can age the child by.
bool KindGeldigIn2021(const AnsiString& Datum) { return IndGeboortedatumBruikbaar(Datum, true); }

// The youngest child of the return: the filer's, or the partner's other child when that one is younger.
AnsiString JongsteKindVanAangifte() {
    const AnsiString& kind = persoonshulp::Tekst(0, 10038);
    const AnsiString& anderKind = persoonshulp::Tekst(1, 10038);
    if (PartnerKindVraag && KindGeldigIn2021(anderKind) && (!KindGeldigIn2021(kind) || DatumEerder(kind, anderKind)))
        return anderKind;
    return kind;
}

// The indication's birth dates of filer, partner and youngest child, which its ages come from. Each person's
// is the date the return computes with; where the return has none it can age him by, the date typed on the
// indication's page stays, or, when that is none either, the return's, which the indication then names. A child
// typed there who is younger than the return's youngest stays too: a child born since.
void KopieerGeboortedatums(const std::array<AnsiString, 3>& Getypt) {
    for (int p = 0; p < 2; ++p) {
        AnsiString datum = p == 0 || FiscaalPartner != 0 ? BerekeningsGeboortedatum(p) : AnsiString();
        // A date the indication cannot age its person by either is kept as the return holds it, as far as the
        // indication keeps a date, so that it names what was entered ("00-00-1950", not its first eight characters).
        if (!IndGeboortedatumBruikbaar(datum, false) && !datum.empty())
            datum = persoonshulp::Tekst(p, 10027).substr(0, IndDatumLengte);
        const AnsiString& getypt = Getypt[static_cast<std::size_t>(p)];
        const bool vanAangifte = IndGeboortedatumBruikbaar(datum, false) ||
                                 (!IndGeboortedatumBruikbaar(getypt, false) && !datum.empty());
        IndDatums[static_cast<std::size_t>(p)] = vanAangifte ? datum : getypt;
    }
    const AnsiString kind = JongsteKindVanAangifte();
    const AnsiString& getypt = Getypt[2];
    const bool getyptJonger = KindGeldigIn2021(getypt) && (!KindGeldigIn2021(kind) || DatumEerder(kind, getypt));
    IndDatums[2] = getyptJonger ? getypt : kind;
}

// The WOZ value of the own home that the indication works its own-home forfait from: of each card of the
// return's own home (rubric 1110.00) of the persons whose home the indication takes, the ones whose forfait the
// year took (not let for a short while, not empty), the value for next year where the card holds one, else this
// year's, at the owned share as the year's forfait takes it.
Int32 WozEigenWoning(bool Samen) {
    using namespace rekenhulp;
    Int32 woz = 0;
    for (int p = 0; p <= (Samen ? 1 : 0); ++p) {
        const AnsiString letters = PersoonLetters(p, 0, true);
        for (const TKaartPositie& pos : Kaartenbak) {
            const TKaart& k = pos.Kaart;
            if (pos.Status != KaartInGebruik || k.KaartCode != "1110.00" || !k.VeldC.empty() || k.Bedrag[3] == 0 ||
                k.Persoonsletter.size() != 1 || letters.find(k.Persoonsletter[0]) == AnsiString::npos)
                continue;
            const Int32 waarde = k.Bedrag[5] != 0 ? k.Bedrag[5] : k.Bedrag[1];
            Int32 deel = k.Bedrag[2];
            Percentage100(deel);
            woz = plus(woz, DeelVan(waarde, deel));
        }
    }
    return woz;
}

}  // namespace

void KopieerAangifteNaarIndicatie(bool overnemen) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    const std::array<AnsiString, 3> getypt = {IndDatums[0], IndDatums[1], IndDatums[2]};
    WisIndicatieVolgendJaar();
    KopieerGeboortedatums(getypt);
    IndDatums[IndDatumGetrouwd] = FiscaalPartner != 0 ? "j" : "n";
    const int v = GekozenVariant[0];
    for (int p = 0; p < 2; ++p) {
        auto W = [&](int n) { return T(v, p, n); };
        auto& rij = IndPersoon[static_cast<std::size_t>(p)];
        auto& codes = IndCodes[static_cast<std::size_t>(p)];
        if (IsCode(p, 12014, "n")) codes[3] = "j";  // not insured: exempt from the AOW/Anw premiums
        if (IsCode(p, 12066, "j")) codes[IndCodeAlleenstaandeOuderen] = "j";  // claims the single elderly credit
        rij[11] = W(41);
        rij[13] = W(45);
        rij[12] = W(92);
        rij[14] = W(46);
        rij[15] = W(61);
        // Before the 12% exemption (item 62 is after it): the indication takes the exemption itself.
        rij[16] = W(54);
        rij[17] = plus(W(86), W(90));
        rij[37] = W(116);
        rij[1] = W(14);
        rij[0] = minus(W(7), W(14));
        rij[4] = W(26);
        rij[5] = W(25);
        rij[7] = W(27);
        rij[107] = W(48);
        rij[123] = W(93);
        rij[108] = W(584);
        rij[8] = overnemen ? P(p, 6757) : W(32);
        rij[53] = overnemen ? P(p, 6758) : P(p, 6193);
        rij[166] = overnemen ? P(p, 6759) : P(p, 6744);
        rij[77] = P(p, 6365);
        // The accrual as the possible room of 2021 counts it: a negative one (a file's; typing refuses it) as none.
        rij[73] = NietNegatief(P(p, 6385));
        rij[75] = minus(P(p, 6085), P(p, 6087));
        codes[1] = P(p, 6060) >= 1 ? "2" : P(p, 6059) >= 1 ? "1" : "";
    }

    // The return-wide figures: the pair's when the filer is computed with the partner, else the filer's. The pair's
    // are the joint entity of variant 1, or for a couple computed together over their one Dutch period the two
    // persons' figures together; their gifts the pair's computation, which the joint entity holds in either.
    const bool paarNLD = PaarOverNLDPeriode();
    const bool samen = v == 1 || paarNLD;
    auto R = [&](int n) { return v == 1 ? T(v, 2, n) : paarNLD ? plus(T(v, 0, n), T(v, 1, n)) : T(v, 0, n); };
    auto Gift = [&](int n) { return T(v, samen ? 2 : 0, n); };
    auto beide = [&](Int32 filer, Int32 partner) { return samen ? plus(filer, partner) : filer; };
    auto Tg = [](int i) -> Int32& { return IndGezamenlijk.T[static_cast<std::size_t>(TIndGezamenlijk::Index(i))]; };
    auto Pct = [](int i) -> Int32& {
        return IndGezamenlijk.Pct[static_cast<std::size_t>(TIndGezamenlijk::Index(i))];
    };
    auto& filer = IndPersoon[0];
    filer[31] = WozEigenWoning(samen);
    filer[33] = R(138);
    Tg(512) = R(397);
    Tg(505) = R(338);
    filer[39] = plus(R(347), R(348));
    filer[45] = R(359);
    filer[49] = Gift(391);
    filer[50] = Gift(390);
    Tg(509) = R(193);
    Tg(515) = beide(T(v, 0, 560), T(v, 1, 560));
    // The four shares that the screen lets the user set: the home, box 2, box 3 and the deductions.
    Pct(501) = Pct(509) = Pct(510) = 100;
    filer[91] = 100;
    if (overnemen) {
        filer[70] = R(267);
        filer[72] = R(260);
        Tg(503) = R(263);
        Tg(500) = beide(P(0, 6189), P(1, 6189));
        Tg(508) = beide(Kt(0, 1288), Kt(1, 1288));
    } else {
        filer[70] = R(246);
        filer[72] = R(240);
        Tg(503) = R(242);
        Tg(500) = R(399);
        Tg(508) = R(533);
    }
}
