// The report's sections on the annual room and the reservation room for annuity premiums: the overall
// room computation, the short specification, and in the report the computations behind the rooms.
#include <cmath>

#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/FiscDatV.h"

namespace {

constexpr int LijfrenteEersteJaar = 2012;   // the first year record of the annual-room history
constexpr int LijfrenteLaatsteJaar = 2019;

// Field f of the person's year record of year j (2012-2019).
rt::Int32 LijfrenteVeld(int p, int Jaar, int Veld) {
    return Inhaalruimtetabel[static_cast<size_t>(Pers(p))]
                            [static_cast<size_t>(rt::checked::index(Jaar - LijfrenteEersteJaar, 0, 7))]
                            [static_cast<size_t>(rt::checked::index(Veld, 0, 20))];
}

// A year's figure of the fiscal tables; a year outside them or a damaged figure counts as 0.
long double LijfrenteJaarwaarde(const TPremieruimteReeksen& Reeks, int Jaar) {
    const int i = Jaar - PremieruimteEersteJaar;
    if (i < 0 || i >= static_cast<int>(Reeks.size())) return 0;
    const long double x = Reeks[static_cast<size_t>(i)];
    return std::isfinite(x) && std::fabs(x) < 1e6L ? x : 0;
}

// A factor in the print notation; with Kort the zeros after the decimal mark are dropped (and the mark
// when nothing follows it).
AnsiString LijfrenteFactorTekst(long double Factor, int Lengte, int Decimalen, bool Kort) {
    AnsiString t = TrimSpaties(FloatMetPunten(Lengte, Decimalen, static_cast<double>(Factor)));
    const auto komma = t.find(AfdrukDecimaal);
    if (Kort && komma != AnsiString::npos) {
        while (t.size() > komma + 1 && t.back() == '0') t.pop_back();
        if (t.size() == komma + 1) t.pop_back();
    }
    return t;
}

void LijfrenteVermenigvuldig(std::string_view Factor, int Kolom, rt::Int32 Product) {
    SchrijfLabelTekst("Vermenigvuldig met " + AnsiString(Factor), Factor, Kolom);
    SchrijfTelStreep(Kolom, 'x');
    SchrijfBedrag(Kolom, Product);
}

AnsiString LijfrenteJaar(int Jaar) { return AnsiString(std::to_string(Jaar)); }

}  // namespace

void DrukRuimteberekeningLijfrente(int Persoon) {
    using afdrukhulp::K1;
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return PersoonsItem(p, n); };
    const auto code = [p](int n) { return PersoonsCode(p, n); };
    const bool afdrukken = pi(6382) != 0 || pi(6130) != 0 || code(12036) == "x" ||
                           (pi(6362) == 0 && code(12025) == "j") ||
                           (pi(6363) == 0 && (code(12103) == "j" || code(12103) == "d"));
    if (!afdrukken) return;
    // 1., 2.
    SchrijfSectieKop("Ruimteberekening aftrek premies lijfrenten");
    SchrijfLabel2Bedragen("Jaarruimte en aftrek", K3(), pi(6386), pi(6362));
    SchrijfLabel2Bedragen("Reserveringsruimte en aftrek", K3(), pi(6372), pi(6363));
    SchrijfPlusStreep(K3());
    SchrijfPlusStreep(K4());
    SchrijfLabel2Bedragen("Totale ruimte en aftrek", K3(), pi(6387), pi(6130));
    // 3.
    SchrijfLabelBedrag("Gespecificeerde premies", K4(), pi(6382));
    SchrijfMinStreep(K4());
    SchrijfLabelBedrag("Verschil", K4(), static_cast<rt::Int64>(pi(6130)) - pi(6382));
    SchrijfLegeRegel();
    // 4.
    if (code(12036) == "x") SchrijfRegel("Geen berekening toegepast");
    if (code(12036) == "j") SchrijfRegel("Automatische maximering toegepast");
    SchrijfLegeRegel();
    // 5.
    SchrijfLabelBedrag("Niet benutte ruimte", K3(), pi(6384));
    SchrijfLabelBedrag("Eventueel volgend jaar te  benutten reserveringsruime", K3(), pi(6376));
    if (pi(6377) != pi(6376)) SchrijfLabelBedrag("Eventueel volgend jaar te  benutten (gemaximeerd)", K3(), pi(6377));
    EindeBlok();
    // 6.
    const auto veld = [p](int Jaar, int Veld) { return LijfrenteVeld(p, Jaar, Veld); };
    SchrijfSectieKop("Ingevoerde cijfers t.b.v. jaar- en reserveringsruimte");
    SchrijfLabelMet4Teksten("", "2012", K1(), "2013", "2014", "2015");
    for (const auto& [label, f] : {std::pair<const char*, int>{"Inkomen", 0}, {"Pensioenaangroei", 1}, {"Toename FOR", 2}})
        SchrijfLabel4Bedragen(label, K1(), veld(2012, f), veld(2013, f), veld(2014, f), veld(2015, f));
    for (const auto& [label, f] : {std::pair<const char*, int>{"Lijfrentepremies jaarruimte", 3},
                                   {"Reserveringsruimte (niet benutte jaarr.)", 9},
                                   {"Eerder benutte reserveringsruimte", 12},
                                   {"Evt. overrule restant", 14},
                                   {"Restant reserveringsruimte", 11}})
        SchrijfLabel3Bedragen(label, K2(), veld(2013, f), veld(2014, f), veld(2015, f));
    SchrijfLegeRegel();
    // 7.
    SchrijfLabelMet4Teksten("", "2016", K1(), "2017", "2018", "2019");
    for (const auto& [label, f] : {std::pair<const char*, int>{"Inkomen", 0},
                                   {"Pensioenaangroei", 1},
                                   {"Toename FOR", 2},
                                   {"Premies netto pensioen", 17},
                                   {"Lijfrentepremies jaarruimte", 3},
                                   {"Niet benutte jaarruimte", 9},
                                   {"Eerder benutte reserv.", 12},
                                   {"Evt. overrule restant", 14},
                                   {"Rest reserveringsruimte", 11}})
        SchrijfLabel4Bedragen(label, K1(), veld(2016, f), veld(2017, f), veld(2018, f), veld(2019, f));
    SchrijfLegeRegel();
    EindeBlok();
}

void DrukJaarEnReserveringsruimte(int Persoon) {
    if (Rapportsoort == 2) {
        DrukJaarruimte2020(Persoon);
        DrukReserveringsruimte(Persoon);
        DrukJaarruimte2021(Persoon);
    } else {
        DrukSpecificatieJaarruimte(Persoon);
    }
}

void DrukSpecificatieJaarruimte(int Persoon) {
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return PersoonsItem(p, n); };
    if (IsCBiljet[static_cast<size_t>(p)] && !IsKwalificerend[static_cast<size_t>(p)]) return;
    if (static_cast<rt::Int64>(T(0, p, 118)) + T(0, p, 119) == 0) return;
    if (PersoonsCode(p, 12036) == "x") return;
    SchrijfKop1("Specificatie jaar- en reserveringsruimte");
    SchrijfLabelBedrag("Premiegrondslag", K4(), pi(6373));
    SchrijfLabelBedrag("Jaarruimte in 2020", K4(), pi(6386));
    SchrijfLabelBedrag("Pensioenaangroei", K4(), pi(6378));
    for (int jaar = 2013; jaar <= LijfrenteLaatsteJaar; ++jaar)
        SchrijfLabelBedrag("Niet benutte jaarruimte " + LijfrenteJaar(jaar), K3(), LijfrenteVeld(p, jaar, 13));
    SchrijfLabelBedrag("Opgebouwde reserveringsruimte", K4(), pi(6372));
    EindeBlok();
}

void DrukJaarruimte2020(int Persoon) {
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return PersoonsItem(p, n); };
    const auto code = [p](int n) { return PersoonsCode(p, n); };
    const bool staking = code(12053) == "j";
    const AnsiString jaar = staking ? "2020" : "2019";
    if (code(12036) == "x" || (pi(6362) == 0 && code(12025) != "j") || code(12025) == "n") return;
    // 1., 2.
    SchrijfSectieKop("Berekening jaarruimte 2020");
    SchrijfLabelBedrag(staking ? "Inkomen 2020 (i.v.m. staking)" : "Inkomen 2019", K4(), pi(6144));
    SchrijfLabelBedrag("AOW-franchise", K4(), pi(6131));
    SchrijfMinStreep(K4());
    const bool gemaximeerd = static_cast<rt::Int64>(pi(6373)) < static_cast<rt::Int64>(pi(6144)) - pi(6131);
    SchrijfLabelBedrag(gemaximeerd ? "Premiegrondslag (gemaximeerd)" : "Premiegrondslag", K4(), pi(6373));
    // 3., 4.
    LijfrenteVermenigvuldig(LijfrenteFactorTekst(LijfrenteJaarwaarde(PremieruimtePercentage, 2020), 5, 3, true), K4(),
                            pi(6141));
    SchrijfLabelBedrag("Pensioenaangroei in " + jaar, K3(), pi(6378));
    if (pi(6140) != 0)
        LijfrenteVermenigvuldig(LijfrenteFactorTekst(LijfrenteJaarwaarde(PremieruimteFactorAMaal, 2020), 5, 3, true), K3(),
                                pi(6140));
    // 5.
    SchrijfLabelBedragNietNul("Toename min verplichte afname oudedagsreserve in " + jaar, K3(), pi(6142));
    SchrijfLabelBedragNietNul("Netto pensioenpremies  " + jaar, K2(), pi(6035));
    SchrijfLabelBedragNietNul("Gedeeld door netto pensioenfactor  ", K3(), pi(6016));
    SchrijfPlusStreep(K3());
    SchrijfBedrag(K4(), pi(6143));
    SchrijfMinStreep(K4());
    SchrijfLabelBedrag("Jaarruimte in 2020", K4(), pi(6386));
    SchrijfStreep(K4());
    EindeBlok();
}

void DrukReserveringsruimte(int Persoon) {
    using afdrukhulp::K1;
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return PersoonsItem(p, n); };
    const auto code = [p](int n) { return PersoonsCode(p, n); };
    const auto veld = [p](int Jaar, int Veld) { return LijfrenteVeld(p, Jaar, Veld); };
    if (code(12036) == "x" || (pi(6363) == 0 && code(12103) != "j") || code(12103) == "n") return;
    // 1.
    SchrijfSectieKop("Berekening reserveringsruimte");
    const int b = AfdrukEngine().Bedraglengte;
    SchrijfSjabloonRegel(" ~Niet benut~Benut~Restant",
                         SjabloonLinks(1, 2) + SjabloonRechts(K2(), b) + SjabloonRechts(K3(), b) + SjabloonRechts(K4(), b));
    // 2.
    int jaren = 0;
    rt::Int64 s1 = 0, s2 = 0, s3 = 0;
    for (int jaar = 2013; jaar <= LijfrenteLaatsteJaar; ++jaar) {
        if (veld(jaar, 13) <= 0) continue;
        SchrijfLabel3Bedragen("Jaarruimte " + LijfrenteJaar(jaar), K2(), veld(jaar, 13), veld(jaar, 10), veld(jaar, 11));
        s1 += veld(jaar, 13);
        s2 += veld(jaar, 10);
        s3 += veld(jaar, 11);
        ++jaren;
    }
    // 3.
    if (jaren == 0) {
        WisHeap();
        return;
    }
    if (jaren > 1) {
        SchrijfPlusStrepen3(K2(), K3(), K4());
        SchrijfLabel3Bedragen("", K2(), s1, s2, s3);
    }
    SchrijfLegeRegel();
    SchrijfLabelBedrag("Reserveringsruimte", K2(), pi(6372));
    SchrijfStreep(K2());
    if (pi(6371) != pi(6372)) {
        const AnsiString bedrag = TrimSpaties(IntMetPunten(pi(6372) == InhaalruimteMaximum || pi(6372) == InhaalruimteMaximumOuderen
                                                               ? pi(6372)
                                                               : pi(6145),
                                                           15));
        if (pi(6372) == InhaalruimteMaximum || pi(6372) == InhaalruimteMaximumOuderen)
            SchrijfRegel("(Reserveringsruimte gemaximeerd op het maximum van " + bedrag + ")");
        else
            SchrijfRegel("(Reserveringsruimte gemaximeerd op 17% van de premiegrondslag 2020 van " + bedrag + ")");
    }
    EindeBlok();
    // 4.
    if (code(12103) == "d") return;
    for (int w = 2013; w <= LijfrenteLaatsteJaar; ++w) {
        if (veld(w, 16) == 1) break;
        const int o = w - 1;
        if (static_cast<rt::Int64>(veld(o, 0)) + veld(w, 13) <= 0 || veld(w, 14) > 0) continue;
        const AnsiString wt = LijfrenteJaar(w), ot = LijfrenteJaar(o);
        SchrijfSectieKop("Berekening jaarruimte " + wt);
        SchrijfLabelBedrag("Inkomen in " + ot, K3(), veld(o, 0));
        SchrijfLabelBedrag("AOW-franchise", K3(), veld(w, 4));
        SchrijfMinStreep(K3());
        const bool gemaximeerd = static_cast<rt::Int64>(veld(w, 5)) < static_cast<rt::Int64>(veld(o, 0)) - veld(w, 4);
        SchrijfLabelBedrag("Premiegrondslag over " + wt + (gemaximeerd ? " (gemaximeerd)" : ""), K3(), veld(w, 5));
        LijfrenteVermenigvuldig(LijfrenteFactorTekst(LijfrenteJaarwaarde(PremieruimtePercentage, w), 6, 4, true), K3(),
                                veld(w, 6));
        SchrijfLabelBedrag("Pensioenaangroei in " + ot, K2(), veld(o, 1));
        if (veld(w, 7) != 0)
            LijfrenteVermenigvuldig(LijfrenteFactorTekst(LijfrenteJaarwaarde(PremieruimteFactorAMaal, w), 4, 2, true), K2(),
                                    veld(w, 7));
        SchrijfLabelBedrag("Toename - afname oudedagsreserve " + ot, K2(), std::max<rt::Int32>(veld(o, 2), 0));
        SchrijfLabelBedragNietNul("Netto pensioenpremies  " + ot, K1(), veld(o, 17));
        SchrijfLabelBedragNietNul("Gedeeld door netto pensioenfactor  ", K2(), veld(w, 18));
        SchrijfLabelBedrag("In " + wt + " afgetrokken lijfrentepremies", K2(), veld(w, 3));
        SchrijfPlusStreep(K2());
        SchrijfBedrag(K3(), veld(w, 8));
        SchrijfMinStreep(K3());
        if (veld(w, 12) != 0) {
            SchrijfLabelBedrag("Niet-benutte jaarruimte", K3(), veld(w, 9));
            SchrijfLabelBedrag("Eerder benutte reserveringsruimte", K3(), veld(w, 12));
            SchrijfMinStreep(K3());
        }
        SchrijfLabelBedrag("Niet-benutte jaarruimte " + wt, K4(), veld(w, 13));
        EindeBlok();
    }
}

void DrukJaarruimte2021(int Persoon) {
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return PersoonsItem(p, n); };
    if (PersoonsCode(p, 12053) == "j" || PersoonsCode(p, 12025) == "j" || pi(6385) == 0) return;
    SchrijfSectieKop("Berekening mogelijke jaarruimte 2021");
    SchrijfLabelBedrag("Inkomen 2020", K4(), pi(6365));
    SchrijfLabelBedrag("AOW-franchise", K4(), pi(6316));
    SchrijfMinStreep(K4());
    const bool gemaximeerd = static_cast<rt::Int64>(pi(6317)) < static_cast<rt::Int64>(pi(6365)) - pi(6316);
    SchrijfLabelBedrag(gemaximeerd ? "Premiegrondslag (gemaximeerd inkomen)" : "Premiegrondslag", K4(), pi(6317));
    LijfrenteVermenigvuldig(LijfrenteFactorTekst(JaarruimtePercentage2021, 5, 3, false), K4(), pi(6313));
    SchrijfLabelBedrag("Pensioenaangroei in 2020", K3(), std::max<rt::Int32>(pi(6385), 0));
    if (pi(6312) != 0) LijfrenteVermenigvuldig(LijfrenteFactorTekst(JaarruimteFactorAMaal2021, 3, 2, false), K3(), pi(6312));
    SchrijfLabelBedragNietNul("Toename min verplichte afname oudedagsreserve in 2020", K3(),
                              std::max<rt::Int64>(static_cast<rt::Int64>(pi(6085)) - pi(6087), 0));
    SchrijfPlusStreep(K3());
    SchrijfBedrag(K4(), pi(6314));
    SchrijfMinStreep(K4());
    SchrijfLabelBedrag("Mogelijke jaarruimte in 2021", K4(), pi(6315));
    SchrijfStreep(K4());
    EindeBlok();
}
