/*
 * Builds a 360-month annuity schedule and sums its repayments for one calendar year and from the
 * start up to that year's end. BerekenAnnuiteit takes its input from the state struct and writes
 * the results back into it, so the input fields must be set before the call.
 */
#include "tools/Annuiteitberekening.h"

#include "foundation/Getallen.h"

namespace ck = rt::checked;

namespace {

// Characters Van (from 1) to Van + Lengte - 1 of a text, as far as it reaches.
AnsiString AnnDeel(const AnsiString& S, std::size_t Van, std::size_t Lengte) {
    return Van - 1 < S.size() ? S.substr(Van - 1, Lengte) : AnsiString();
}

}  // namespace

TAnnuiteitToestand& Annuiteittoestand() {
    static TAnnuiteitToestand T;
    return T;
}

void BerekenAnnuiteit(TAnnuiteitToestand& T) {
    T.Annuiteit = 0;
    T.AflossingInJaar = 0;
    T.AflossingTmJaar = 0;
    T.MaxHypotheekschuld = 0;
    // At a rate of 0 the formula below would divide by zero. The results stay 0 and the schedule
    // keeps its earlier values.
    if (T.Rentepercentage < 0.0001L) return;
    const long double i = T.Rentepercentage / 100 / 12;
    T.Annuiteit = i / (1 - Macht(1 + i, -360)) * T.Hypotheekschuld;
    long double Saldo = T.Hypotheekschuld;
    for (TAflossingsmaand& M : T.Aflossingsschema) {
        M.Begin = Saldo;
        M.Rente = Saldo * i;
        M.Aflossing = T.Annuiteit - M.Rente;
        M.Eind = Saldo - M.Aflossing;
        Saldo = M.Eind;
    }
    if (T.Startdatum.empty()) T.Startdatum = "01012013";
    const Int32 M = StrNaarIntOfNul(AnnDeel(T.Startdatum, 3, 2));
    Int32 Y = StrNaarIntOfNul(AnnDeel(T.Startdatum, 5, 4));
    if (M < 0 || M > 12) return;
    if (Y < 2013) {
        // A start before 2013 counts as the same day and month of 2013.
        Y = 2013;
        T.Startdatum = AnnDeel(T.Startdatum, 1, 4) + "2013";
    }
    // n becomes the months repaid before the calculation year, k those within it. A start in July
    // 2015 gives n = 0 and k = 6 for 2015, n = 6 and k = 12 for 2016.
    Int32 n = ck::mul(ck::sub(T.Berekeningsjaar, Y), 12);
    Int32 k = 12;
    if (n < 0)
        n = 0;
    else if (n == 0)
        k = 12 - (M - 1);
    else
        n = n - (M - 1);
    if (n > 360) {
        T.AflossingTmJaar = T.Hypotheekschuld;
        return;
    }
    // The schedule stops at month 360: the July 2015 start has n = 354 in 2045, so k drops from 12
    // to 6.
    if (n + k > 360) k = 360 - n;
    for (Int32 m = n + 1; m <= n + k; ++m) T.AflossingInJaar += T.Aflossingsschema[static_cast<std::size_t>(m - 1)].Aflossing;
    for (Int32 m = 1; m <= n + k; ++m) T.AflossingTmJaar += T.Aflossingsschema[static_cast<std::size_t>(m - 1)].Aflossing;
    T.MaxHypotheekschuld = T.Hypotheekschuld - T.AflossingTmJaar;
}

TAnnuiteitOpschriften AnnuiteitOpschriften(Int32 Berekeningsjaar) {
    if (Berekeningsjaar < 2013)
        return {"Vereiste aflossing in genoemd jaar", "Vereiste totale aflossing eind jaar",
                "Maximale hypotheekschuld eind jaar"};
    const AnsiString Jaar = IntMetVoorloopnullen(Berekeningsjaar, 4);
    return {"Vereiste aflossing in " + Jaar, "Vereiste totale aflossing eind " + Jaar,
            "Maximale hypotheekschuld eind " + Jaar};
}
