/*
 * Works out, per person, what tax and premium would have been if the income of three successive
 * years had been spread evenly, and what refund follows from that. WisMiddelingsjaren empties the
 * yearly table and fills the rates, which must be in place before any calculation.
 * HaalMiddelingsjaar then copies a year's amounts into the table. BerekenMiddeling settles the
 * first year of the period, runs the calculation on the table and leaves the totals in the
 * person's items.
 */
#include "returndata/Middeling.h"

#include <algorithm>
#include <exception>

#include "foundation/Datums.h"
#include "foundation/LogFile.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/VolgendJaarData.h"

namespace ck = rt::checked;

TMiddelingsjaren Middelingsjaren{};
std::array<std::array<AnsiString, MiddelingJaren>, 2> MiddelingsJaarkeuze;
std::array<TMiddelingstarief, MiddelingJaren> Middelingstarieven{};
PERSOONSRECORD(PersoonEigenRegel, Middelingsjaren);
PERSOONSRECORD(Persoon, MiddelingsJaarkeuze);
PERSOONSRECORD(Paar, Middelingstarieven);

// The year is checked against 2015 to 2021 before it becomes a row from 0 to 6. The result is a
// reference, so callers also write through it.
Int32& MiddelingsElement(int jaar, int persoon, int element) {
    return Middelingsjaren[ck::index(jaar, MiddelingEersteJaar, MiddelingLaatsteJaar) - MiddelingEersteJaar]
                          [ck::index(persoon, 0, 1)][ck::index(element, 0, 29)];
}

namespace {

const TMiddelingstarief& Tarief(int jaar) {
    return Middelingstarieven[ck::index(jaar, MiddelingEersteJaar, MiddelingLaatsteJaar) - MiddelingEersteJaar];
}

// The added 0.01 keeps binary rounding from costing a whole unit: a product that should be 1680
// but comes out a hair lower still truncates to 1680.
Int32 Deel(Int32 x, double tarief) { return ck::trunc(x * (tarief / 100.0L) + 0.01L); }

// The years with a text are the ones HaalMiddelingsjaar can fetch; keep the two in step. An empty
// result makes MiddelingsBronTekst report that the year is not available.
const char* BronTekst(int jaar) {
    switch (jaar) {
        case 2018: return "aangiftegegevens IB2018. (Gegevens op moment van conversie)";
        case 2019: return "aangiftegegevens IB2019. (Gegevens op moment van conversie)";
        case 2020: return "aangiftegegevens";
        case 2021: return "indicatie 2021";
        default: return "";
    }
}

}  // namespace

void InitMiddelingstarieven() {
    struct Rij {
        double t1, t2, t12, t3, t4, pa, pb, pc;
        Int32 s1, s2, s12, s2o, s12o, s3, s3o, pg, pgo;
    };
    // One row a year, 2015 first. The premium limit equals the lower brackets together, and what
    // the "ouder" column adds there is taken off bracket 3, so the top rate starts at the same
    // income. For 2015: 19822+13767 = 33589 and 33589+23996 = 57585; for "ouder" 33857+23728 =
    // 57585 too.
    static constexpr Rij rijen[MiddelingJaren] = {
        {8.35, 13.85, 0, 42.0, 52.0, 17.9, 0.6, 9.65, 19822, 13767, 0, 14035, 0, 23996, 23728, 33589, 33857},
        {8.4, 12.25, 0, 40.4, 52.0, 17.9, 0.6, 9.65, 19922, 13793, 0, 14105, 0, 32706, 32394, 33715, 34027},
        {8.9, 13.15, 0, 40.8, 52.0, 17.9, 0.1, 9.65, 19982, 13809, 0, 14148, 0, 33281, 32942, 33791, 34130},
        {8.9, 13.2, 0, 40.85, 51.95, 17.9, 0.1, 9.65, 20142, 13852, 0, 14262, 0, 34513, 34103, 33994, 34404},
        {9.0, 10.45, 0, 38.1, 51.75, 17.9, 0.1, 9.65, 20384, 13916, 0, 14433, 0, 34207, 33690, 34300, 34817},
        {9.7, 9.7, 9.7, 37.35, 49.5, 17.9, 0.1, 9.65, 20711, 14001, 34712, 14664, 35375, 33795, 33132, 34712, 35375},
        {9.45, 9.45, 9.45, 37.1, 49.5, 17.9, 0.1, 9.65, 0, 0, 35129, 0, 35941, 33378, 32566, 35129, 35941},
    };
    for (int j = 0; j < MiddelingJaren; ++j) {
        const Rij& r = rijen[j];
        TMiddelingstarief& t = Middelingstarieven[j];
        // Filled by position, so the order must follow the fields of TMiddelingstarief.
        t = TMiddelingstarief{r.t1, r.t2, r.t12, r.t3, r.t4, r.pa, r.pb, r.pc, r.s1, r.s2, r.s12,
                              r.s2o, r.s12o, r.s3, r.s3o, r.pg, r.pgo, 0};
    }
}

void WisMiddelingsjaren() {
    Middelingsjaren = {};
    for (auto& p : MiddelingsJaarkeuze)
        for (auto& c : p) c.clear();
    InitMiddelingstarieven();
    // Element 0 carries the year itself and has to be set after the table is zeroed.
    for (int j = MiddelingEersteJaar; j <= MiddelingLaatsteJaar; ++j)
        for (int p = 0; p < 2; ++p) MiddelingsElement(j, p, 0) = j;
}

Int32 MiddelingsBelasting(Int32 a, int jaar, bool ouder) {
    a = std::max<Int32>(a, 0);
    const TMiddelingstarief& t = Tarief(jaar);
    const Int32 b3 = ouder ? t.Schijf3Ouder : t.Schijf3;
    Int32 som = 0;
    if (jaar <= 2019) {
        const Int32 b1 = t.Schijf1;
        const Int32 b2 = ouder ? t.Schijf2Ouder : t.Schijf2;
        // What remains above each bracket; a negative remainder counts as 0 below. For 40000 in
        // 2019, not "ouder", the parts are 20384, 13916 and 5700, giving 1834+1454+2171 = 5459.
        // Each part is truncated by itself; truncating only the total would give 5460.
        const Int32 r1 = ck::sub(a, b1);
        const Int32 r2 = ck::sub(r1, b2);
        const Int32 r3 = ck::sub(r2, b3);
        som = ck::add(som, Deel(std::min(a, b1), t.Tarief1));
        som = ck::add(som, Deel(std::max<Int32>(0, std::min(r1, b2)), t.Tarief2));
        som = ck::add(som, Deel(std::max<Int32>(0, std::min(r2, b3)), t.Tarief3));
        som = ck::add(som, Deel(std::max<Int32>(0, r3), t.Tarief4));
    } else {
        // From 2020 the two lowest brackets are one. The 2021 row has 0 for Schijf1 and Schijf2,
        // so the branch above would tax its income from bracket 3 upwards.
        const Int32 c = ouder ? t.Schijf12Ouder : t.Schijf12;
        const Int32 r1 = ck::sub(a, c);
        const Int32 r2 = ck::sub(r1, b3);
        som = ck::add(som, Deel(std::min(a, c), t.Tarief12));
        som = ck::add(som, Deel(std::max<Int32>(0, std::min(r1, b3)), t.Tarief3));
        som = ck::add(som, Deel(std::max<Int32>(0, r2), t.Tarief4));
    }
    return ck::trunc(som + 0.01L);
}

// A single percentage over the income up to the limit. For 40000 in 2019, not "ouder", that is
// 34300 at 27.65 percent, or 9483; without PremieA it is 9.75 percent, or 3344.
Int32 MiddelingsPremie(Int32 a, int jaar, bool ouder, bool geenPremieA) {
    a = std::max<Int32>(a, 0);
    const TMiddelingstarief& t = Tarief(jaar);
    const Int32 grens = ouder ? t.PremiegrensOuder : t.Premiegrens;
    long double tarief = static_cast<long double>(t.PremieB) + t.PremieC;
    if (!geenPremieA) tarief += t.PremieA;
    return ck::trunc(std::min(a, grens) * tarief / 100.0L + 0.0001L);
}

bool HaalMiddelingsjaar(int p, int jaar) {
    Int32 e1 = 0, e2 = 0, e3 = 0;
    switch (jaar) {
        case 2018:
            e1 = PersoonsItem(p, 6397);
            e2 = ck::sub(PersoonsItem(p, 6398), PersoonsItem(p, 6391));
            e3 = PersoonsItem(p, 6392);
            break;
        case 2019:
            e1 = PersoonsItem(p, 6400);
            e2 = ck::sub(PersoonsItem(p, 6401), PersoonsItem(p, 6408));
            e3 = PersoonsItem(p, 6399);
            break;
        case 2020: {
            RekenHooks().MaakAangifteWaarden();
            const TWaardetabel& w = *Waardetabel;
            const int v = RekenHooks().GekozenVariant(p);
            e1 = w(v, p, 430);
            e2 = ck::sub(w(v, p, 605), w(v, p, 629));
            e3 = w(v, p, 546);
            break;
        }
        case 2021: {
            const auto& ind = IndPersoon[ck::index(p, 0, 1)];
            e1 = ind[59];
            e2 = ck::sub(ind[100], ind[106]);
            e3 = ind[157];
            break;
        }
        default:
            return false;
    }
    // Stored only once all three amounts are known. Element 1 is later averaged as income, element
    // 2 is the levy the refund is measured against, and element 3 is the part of it left out of
    // item 6430.
    MiddelingsElement(jaar, p, 1) = e1;
    MiddelingsElement(jaar, p, 2) = e2;
    MiddelingsElement(jaar, p, 3) = e3;
    return true;
}

void MiddelingsBronTekst(int /*persoon*/, int jaar, AnsiString& tekst) {
    const AnsiString bron = BronTekst(jaar);
    if (!bron.empty())
        tekst = "De bedragen zijn overgenomen uit de " + bron;
    else
        tekst = "Middelingsgegevens over " + std::to_string(jaar) + " niet beschikbaar.";
}

void ZetMiddelingsperiode(int p) {
    AnsiString& code = PersoonsCode(p, 12075);
    static constexpr const char* letters = "abcde";
    // A valid letter wins over the stored first year. Otherwise the letter is derived from that
    // year, with "d" (2018) for a year outside the list, and kept through the reference.
    if (code.size() != 1 || AnsiString(letters).find(code[0]) == AnsiString::npos) {
        switch (PersoonsItem(p, 6428)) {
            case 2015: code = "a"; break;
            case 2016: code = "b"; break;
            case 2017: code = "c"; break;
            case 2019: code = "e"; break;
            default: code = "d"; break;
        }
    }
    PersoonsItem(p, 6429) = 3;
    // The place of the letter gives the year: "c" is at 2, so 2017. The letters stop at "e" (2019)
    // because the third year may not pass 2021.
    PersoonsItem(p, 6428) = 2015 + static_cast<Int32>(AnsiString(letters).find(code[0]));
}

// Expects s from 2015 to 2019, as ZetMiddelingsperiode leaves it, since the loops run to s + 2. A
// failure ends in a message, and what was stored before it stays.
void BerekenMiddelingsperiode(int p, int s) {
    try {
        PersoonsItem(p, 6422) = 0;
        PersoonsItem(p, 6423) = 0;
        PersoonsItem(p, 6424) = 0;
        for (int j = s; j < s + 3; ++j) {
            // A year with negative income counts as 0 in the average, while the levy in the next
            // line keeps its sign.
            PersoonsItem(p, 6422) = ck::add(PersoonsItem(p, 6422), std::max<Int32>(0, MiddelingsElement(j, p, 1)));
            PersoonsItem(p, 6423) = ck::add(PersoonsItem(p, 6423), MiddelingsElement(j, p, 2));
            PersoonsItem(p, 6424) = ck::add(PersoonsItem(p, 6424), MiddelingsElement(j, p, 3));
        }
        PersoonsItem(p, 6420) = ck::trunc(PersoonsItem(p, 6422) / 3.0L + 0.001L);

        const AnsiString& geboren = PersoonsTekst(p, 10027);
        // A birth date that is missing, cannot be or lies too long ago makes no one born before 1946 (and gives no
        // state-pension age).
        const bool ouder = BruikbareGeboortedatum(geboren) && DatumEerder(geboren, "01011946");
        bool geenA = false;
        for (int j = s; j < s + 3; ++j) {
            Int32 maand = 0, leeftijd = 0;
            AowLeeftijdBereikt(geboren, "", j, maand, leeftijd);
            MiddelingsElement(j, p, 7) = leeftijd;
            MiddelingsElement(j, p, 9) = maand;
            // The first year alone decides for all three: someone whose leeftijd gets to 65 only
            // in a later year of the period still has PremieA counted throughout.
            if (j == s) geenA = leeftijd >= 65;
        }

        PersoonsItem(p, 6425) = 0;
        PersoonsItem(p, 6426) = 0;
        PersoonsItem(p, 6427) = 0;
        const Int32 gemiddeld = PersoonsItem(p, 6420);
        for (int j = s; j < s + 3; ++j) {
            // The same average is taxed under each year's own rates and brackets.
            const Int32 e4 = MiddelingsBelasting(gemiddeld, j, ouder);
            const Int32 e5 = MiddelingsPremie(gemiddeld, j, ouder, geenA);
            MiddelingsElement(j, p, 4) = e4;
            MiddelingsElement(j, p, 5) = e5;
            MiddelingsElement(j, p, 6) = ck::add(e4, e5);
            PersoonsItem(p, 6425) = ck::add(PersoonsItem(p, 6425), e4);
            PersoonsItem(p, 6426) = ck::add(PersoonsItem(p, 6426), e5);
            PersoonsItem(p, 6427) = ck::add(PersoonsItem(p, 6427), MiddelingsElement(j, p, 6));
            const Int32 e1 = MiddelingsElement(j, p, 1);
            // The year's own income under the same rules, for comparison; it plays no part in the
            // refund below.
            MiddelingsElement(j, p, 8) =
                ck::add(MiddelingsBelasting(e1, j, ouder), MiddelingsPremie(e1, j, ouder, geenA));
        }

        // Levied minus recomputed minus the threshold. A result below 0 gives no refund.
        const Int32 teruggaaf =
            ck::sub(ck::sub(PersoonsItem(p, 6423), PersoonsItem(p, 6427)), MiddelingsDrempel(3));
        PersoonsItem(p, 6421) = std::max<Int32>(0, teruggaaf);

        if (PersoonsItem(p, 6424) > 0 && PersoonsItem(p, 6423) > 0) {
            // The share of the refund that belongs to the levy without item 6424. With a refund of
            // 900, a levy of 10000 and 2000 in 6424 it is 900 * 8000 / 10000 = 720. The long
            // double keeps the product from overflowing 32 bits.
            const Int32 belast = std::max<Int32>(0, ck::sub(PersoonsItem(p, 6423), PersoonsItem(p, 6424)));
            PersoonsItem(p, 6430) = ck::trunc(static_cast<long double>(PersoonsItem(p, 6421)) * belast /
                                                  PersoonsItem(p, 6423) + 0.001L);
        }

        // Element 29 numbers the years of the chosen period 1, 2, 3. If this first year is not
        // chosen, the numbers are cleared only when they start here, so a period starting in
        // another year keeps its own.
        if (MiddelingsJaarkeuze[ck::index(p, 0, 1)][ck::index(s, MiddelingEersteJaar, MiddelingLaatsteJaar) - MiddelingEersteJaar] == "j") {
            for (int k = 0; k < 3; ++k) MiddelingsElement(s + k, p, 29) = k + 1;
        } else if (MiddelingsElement(s, p, 29) == 1) {
            for (int k = 0; k < 3; ++k) MiddelingsElement(s + k, p, 29) = 0;
        }
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout bij berekening middeling:\r\n") + e.what());
    }
}

void BerekenMiddeling(int p) {
    // Has to come first: it sets items 6428 and 6429, which the next two lines read.
    ZetMiddelingsperiode(p);
    BerekenMiddelingsperiode(p, PersoonsItem(p, 6428));
    PersoonsItem(p, 6419) = MiddelingsDrempel(PersoonsItem(p, 6429));
}
