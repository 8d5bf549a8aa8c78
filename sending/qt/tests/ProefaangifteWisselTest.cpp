// "Verwissel aangever - partner" changes no figure of either person: over every couple of the builders' register
// and over couples drawn at random of every kind (residents, non-residents on the C form, migrants on the M form
// with one migration date or two, a couple computed over its one Dutch period, a migrant beside a resident, with
// care costs, an enterprise of either or both, averaging years and a 2021 indication, with parts typed on the split
// page within the pair's amounts or above them), one swap gives each person the figures the other had (box 1, 2
// and 3, the deductions, the credits and the care-cost compensation, the tax, the person's items and card totals,
// the indication and the averaging years, each person's message), within 1 euro (the figures the indication works
// out of its splits within as many euros as the swap moved those), and a swap back gives the return file started
// from, byte for byte. The swap
// recalculates the return, as the menu's does. The returns' builders live in the folders below this one; this is
// the lowest whose tests see all of them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculation/AangeverPartner.h"
#include "calculation/Aanslag.h"
#include "calculation/Herberekening.h"
#include "calculation/Lijfrente.h"
#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Toeslagen.h"
#include "calculation/Verdeling.h"
#include "calculation/VolgendJaar.h"
#include "calculation/VolgendJaarBerekening.h"
#include "calculation/tests/Proefregister.h"
#include "calculation/tests/WisselCijfers.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Middeling.h"
#include "returndata/Ondernemingen.h"
#include "returndata/VolgendJaarData.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/ZelStream.h"
#include "sending/qt/tests/ProefaangifteOmgeving.h"
#include "xbrl/Xbrl_Zel.h"

namespace {

using proefregister::TProefaangifte;
using wisselcijfers::Paarcijfers;
using wisselcijfers::Persoonscijfers;
using wisselcijfers::TCijfers;
using wisselcijfers::Verschillen;

// The person's message, or what stopped it. The household's youngest child stays at the filer's place (the swap
// leaves it there, Persoon screen), so the filer's message names its birth date whoever files: that fact is
// left out.
std::string Bericht(int p) {
    TXbrl_Zel b;
    std::vector<TXbrlMelding> meldingen;
    try {
        if (!MaakXbrlAangifte(b, static_cast<std::uint8_t>(p), &meldingen)) return "(not built)";
    } catch (const rt::Exception& e) {
        return std::string("(error) ") + e.what();
    }
    std::string tekst = b.Tekst;
    for (std::size_t i; (i = tekst.find("<bd-i:YoungestChildDateOfBirth")) != std::string::npos;)
        tekst.erase(i, tekst.find('\n', i) + 1 - i);
    return tekst;
}

// Two messages are the same but for amounts that differ by at most 1 euro: the first place where they differ
// otherwise, or empty.
std::string BerichtVerschil(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    const auto getal = [](const std::string& s, std::size_t& k, long long& x) {
        const std::size_t begin = k;
        bool min = k < s.size() && s[k] == '-';
        if (min) ++k;
        if (k >= s.size() || !rt::isDigit(s[k])) {
            k = begin;
            return false;
        }
        x = 0;
        while (k < s.size() && rt::isDigit(s[k])) x = x * 10 + (s[k++] - '0');
        if (min) x = -x;
        return true;
    };
    while (i < a.size() && j < b.size()) {
        // A fact's value follows its tag's '>'.
        if (a[i] == b[j] && a[i] != '>') {
            ++i, ++j;
            continue;
        }
        if (a[i] == '>' && b[j] == '>') {
            ++i, ++j;
            long long x = 0, y = 0;
            std::size_t i2 = i, j2 = j;
            if (getal(a, i2, x) && getal(b, j2, y) && i2 < a.size() && j2 < b.size() && a[i2] == '<' && b[j2] == '<' &&
                x - y <= 1 && y - x <= 1) {
                i = i2, j = j2;
            }
            continue;
        }
        break;
    }
    if (i == a.size() && j == b.size()) return "";
    const std::size_t v = i > 200 ? i - 200 : 0, w = j > 200 ? j - 200 : 0;
    return "at " + std::to_string(i) + ": ..." + a.substr(v, 300) + "\n  then ..." + b.substr(w, 300);
}

// The return file the program saves.
std::string Bestand() {
    TZelStream z;
    EXPECT_TRUE(z.SchrijfStream());
    return std::string(reinterpret_cast<const char*>(z.data()), static_cast<std::size_t>(z.size()));
}

// A person's figures for the allowances, which the assessment screen works out: the income and the months of
// the healthcare allowance, the assets, the income of the child budget and of the child-care allowance.
std::map<int, Int32> ToeslagCijfers(int p) {
    std::map<int, Int32> c;
    for (int i : {6615, 6619, 6625, 6626, 6627, 6634}) c[i] = PersoonsItem(p, i);
    return c;
}

// One swap through the calculation, as the menu's, and a swap back: the figures and messages, then the file.
void ControleerWissel(const std::string& Naam) {
    SCOPED_TRACE(Naam);
    HerberekenNaPersoonswissel = RekenAllesDoor;
    // The return as the menu's swap finds it, once saved, its messages made and recalculated: the save packs the
    // real-valued tables into their items, and a message reads each enterprise's annual accounts again into its
    // record (a builder's figures typed into the record alone do not survive that). Then it is saved again.
    Bestand();
    Bericht(0);
    Bericht(1);
    RekenAllesDoor();
    // The next-year screen works out the 2021 indication when it is looked at.
    BerekenIndicatieVolgendJaar();
    const std::string bestand = Bestand();
    const std::array<TCijfers, 2> voor{Persoonscijfers(0), Persoonscijfers(1)};
    const TCijfers paar = Paarcijfers();
    const std::array<std::string, 2> berichten{Bericht(0), Bericht(1)};
    WisselAangeverPartner(true);
    BerekenIndicatieVolgendJaar();
    const std::array<TCijfers, 2> na{Persoonscijfers(0), Persoonscijfers(1)};
    const long double marge = wisselcijfers::IndicatieMarge(voor, na);
    for (int p = 0; p <= 1; ++p) {
        const std::size_t q = static_cast<std::size_t>(p);
        for (const std::string& v : Verschillen(voor[q], na[1 - q], marge))
            ADD_FAILURE() << Naam << ": person " << p << " before, " << 1 - p << " after the swap: " << v;
        const std::string m = BerichtVerschil(berichten[q], Bericht(1 - p));
        EXPECT_EQ(m, "") << Naam << ": the message of person " << p << " before, " << 1 - p << " after the swap";
    }
    for (const std::string& v : Verschillen(paar, Paarcijfers(), marge)) ADD_FAILURE() << Naam << ": the couple: " << v;
    WisselAangeverPartner(true);
    BerekenIndicatieVolgendJaar();
    const std::string terug = Bestand();
    EXPECT_TRUE(terug == bestand) << Naam << ": swapped twice, the file is not the one started from: first at byte "
                                  << std::ranges::mismatch(terug, bestand).in1 - terug.begin();

    // A look at the assessment screen works out each person's allowance figures. Looked at while swapped, each
    // person's are the ones the person had before, and the swap back gives the file the look gives unswapped.
    HerberekenAanslagscherm();
    RekenAllesDoor();
    const std::string gezien = Bestand();
    const std::array<std::map<int, Int32>, 2> toeslag{ToeslagCijfers(0), ToeslagCijfers(1)};
    const std::array<AnsiString, 2> gewerkt{PersoonsCode(0, 12005), PersoonsCode(1, 12005)};
    WisselAangeverPartner(true);
    HerberekenAanslagscherm();
    for (int p = 0; p <= 1; ++p) {
        EXPECT_EQ(toeslag[static_cast<std::size_t>(p)], ToeslagCijfers(1 - p))
            << Naam << ": the allowance figures of person " << p << " before, " << 1 - p << " after the swap";
        EXPECT_EQ(gewerkt[static_cast<std::size_t>(p)], PersoonsCode(1 - p, 12005))
            << Naam << ": \"Werkte u?\" of person " << p << " before, " << 1 - p << " after the swap";
    }
    WisselAangeverPartner(true);
    EXPECT_TRUE(Bestand() == gezien) << Naam << ": a look at the assessment screen between two swaps changed the file";
}

// A couple the menu swaps: a fiscal partner and the person data complete.
bool IsPaar() { return FiscaalPartnerschap != 0 && PersoonsgegevensCompleet; }

class ProefaangifteWisselTest : public TProefaangifteOmgeving,
                                public ::testing::WithParamInterface<TProefaangifte> {};

TEST_P(ProefaangifteWisselTest, OneSwapGivesEachPersonTheOthersFiguresAndTwoGiveTheFileBack) {
    const TProefaangifte& Proef = GetParam();
    Proef.Bouw(*this);
    if (!Proef.Herberekend) RekenAllesDoor();
    if (!IsPaar()) GTEST_SKIP() << "no couple";
    ControleerWissel(Proef.Naam);
}

INSTANTIATE_TEST_SUITE_P(Proefaangiften, ProefaangifteWisselTest, ::testing::ValuesIn(proefregister::Proefaangiften()),
                         [](const ::testing::TestParamInfo<TProefaangifte>& Info) { return Info.param.Naam; });

// ---- couples drawn at random

enum class TSoort { Ingezetenen, C, MigrantenEenDatum, MigrantenTweeDatums, MigrantEnIngezetene, IngezeteneEnMigrant };

struct TKans {
    std::mt19937 g;
    Int32 Tussen(Int32 a, Int32 b) { return std::uniform_int_distribution<Int32>(a, b)(g); }
    bool Procent(int p) { return Tussen(1, 100) <= p; }
};

// The person letter of person p's cards of the year (A, E), the Dutch period (C, G), the foreign period (B, F).
const char* Letter(int p, char periode) {
    static const char* const L[2][3] = {{"A", "C", "B"}, {"E", "G", "F"}};
    return L[p][periode == 'J' ? 0 : periode == 'N' ? 1 : 2];
}

// A couple married all year of the kind given, with wages, gifts, care costs, alimony, savings, a substantial
// interest, a remainder of last year's personal deductions and an own home at random, entered as the program
// enters them (person fields, cards, the premium screen's figures, the allowance page's residence factors, the
// income at another rate of a person who may qualify); then the split page's parts typed within the pair's
// amounts the recalculation shows, or above them. Recalculated after each entry.
// The enterprise, the averaging years and the indication are drawn from a draw of their own (x), so that the
// couples of the other draw stay what they were.
void BouwWillekeurigPaar(TKans& r, TKans& x, TSoort s, proefregister::TProefOmgeving& omgeving) {
    const std::filesystem::path map = omgeving.NieuweAangifteInMap();
    proefaangiften::NieuweLegeAangifte();
    // As the Persoon screen empties a return: the averaging years too.
    WisMiddelingsjaren();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "1";
    std::array<const char*, 2> soort{"p", "p"};
    if (s == TSoort::C) soort = {"c", "c"};
    if (s == TSoort::MigrantenEenDatum || s == TSoort::MigrantenTweeDatums) soort = {"m", "m"};
    if (s == TSoort::MigrantEnIngezetene) soort = {"m", "p"};
    if (s == TSoort::IngezeteneEnMigrant) soort = {"p", "m"};
    const std::array<int, 2> maand{r.Tussen(2, 12), r.Tussen(2, 12)};
    // A couple abroad lives in one country: the treaty rules read the filer's (item 691 of the filer).
    const char* land = r.Procent(50) ? "BEL" : "DEU";
    for (int p = 0; p <= 1; ++p) {
        proefaangiften::VulBuitenlandsePersoon(p, soort[static_cast<std::size_t>(p)], p == 0 ? "Jansen" : "de Vries");
        char geboren[9];
        std::snprintf(geboren, sizeof geboren, "%02d%02d%04d", r.Tussen(1, 28), r.Tussen(1, 12), r.Tussen(1950, 1996));
        PersoonsTekst(p, 10027) = geboren;
        if (soort[static_cast<std::size_t>(p)][0] == 'c') {
            PersoonsTekst(p, 10151) = land;
            PersoonsTekst(p, 10159) = "0101-3112";
            if (r.Procent(50)) PersoonsCode(p, 12077) = "j";
        }
        // Migrants of one date: the partner's is left empty, the recalculation gives her the filer's.
        if (soort[static_cast<std::size_t>(p)][0] == 'm' && (p == 0 || s != TSoort::MigrantenEenDatum)) {
            char datum[9];
            const int m = maand[s == TSoort::MigrantenTweeDatums ? static_cast<std::size_t>(p) : 0];
            std::snprintf(datum, sizeof datum, "01%02d2020", m);
            PersoonsTekst(p, 10155) = datum;
        }
        if (soort[static_cast<std::size_t>(p)][0] != 'p' && r.Procent(40)) PersoonsCode(p, 12079) = "j";
    }
    if (soort[0][0] == 'm' || soort[1][0] == 'm') PersoonsCode(0, 12080) = r.Procent(50) ? "e" : "i";
    // Residents: an enterprise of the filer, of the partner or of both, with its annual accounts beside the return.
    if (s == TSoort::Ingezetenen && x.Procent(40)) {
        const Int32 eigenaar = x.Tussen(0, 2);
        static const char* const Letters[] = {"a", "p", "b"};
        for (int p = 0; p <= 1; ++p)
            if (eigenaar == 2 || eigenaar == p) PersoonsCode(p, 12010) = "w";
        TOndernemingsrecord& zaak = jaarstukbestanden::Onderneming(proefaangiften::Jaarstukkenbestand(map, "Zaak"),
                                                                   eigenaar, Letters[eigenaar], eigenaar == 2 ? "3" : "1",
                                                                   "Zaak");
        const Int32 begin = x.Tussen(0, 60000), winst = x.Tussen(0, 60000);
        jaarstuktotalen::ZetVermogenEnWinst(begin + winst, begin, winst);
        if (eigenaar == 2) {
            JaarstukTekst(wbtekst::Jaarstuksoort) = "1";
            for (int p = 0; p < 2; ++p) {
                const Int32 deel = x.Tussen(0, 30000);
                zaak.ZetBeginvermogen(p, begin / 2);
                zaak.ZetWinstaandeel(p, deel);
                zaak.ZetEindvermogen(p, begin / 2 + deel);
            }
        }
        jaarstukbestanden::SchrijfEnLaad();
    }
    for (int p = 0; p <= 1; ++p) {
        const std::size_t q = static_cast<std::size_t>(p);
        const bool migrant = soort[q][0] == 'm';
        const char* jaar = Letter(p, 'J');
        const char* nl = migrant ? Letter(p, 'N') : jaar;
        proefaangiften::ProefKaart("0110.00", nl, {{3, r.Tussen(0, 90000)}}, "Werkgever");
        // A migrant's wages of his foreign period from his Dutch employer, on the wage rubric's foreign-period tab
        // (the own letter: the foreign period's letters B and F are for the few rubrics of both periods' income
        // abroad, and the recalculation switches them off elsewhere); liable to Dutch tax there, as the check
        // before sending then asks.
        if (migrant && r.Procent(50)) {
            proefaangiften::ProefKaart("0110.00", jaar, {{3, r.Tussen(0, 30000)}}, "Werkgever");
            PersoonsCode(p, 12076) = "j";
        }
        if (r.Procent(60)) proefaangiften::ProefKaart("1471.00", nl, {{2, r.Tussen(0, 5000)}}, "Goede doelen");
        if (r.Procent(50)) proefaangiften::ProefKaart("1430.50", nl, {{3, r.Tussen(0, 12000)}}, "Ziekenhuis");
        if (r.Procent(30)) proefaangiften::ProefKaart("1410.00", nl, {{2, r.Tussen(0, 6000)}}, "Vroegere echtgenoot");
        if (r.Procent(60)) proefaangiften::ProefKaart("3010.00", jaar, {{2, r.Tussen(0, 200000)}}, "Spaarrekening");
        if (r.Procent(30)) proefaangiften::ProefKaart("2020.00", jaar, {{1, r.Tussen(0, 20000)}}, "Holding BV");
        if (r.Procent(30)) PersoonsItem(p, 6201) = r.Tussen(0, 3000);
        if (soort[q][0] == 'p' && r.Procent(40)) {
            const Int32 woz = r.Tussen(100000, 500000), schuld = r.Tussen(0, 300000), rente = r.Tussen(0, 12000);
            proefaangiften::ProefKaart("1110.00", jaar, {{1, woz}, {2, 100}}, "Woning").VeldA = "0101-3112";
            proefaangiften::ProefKaart("1150.00", jaar, {{1, schuld}, {3, rente}}, "Hypotheek").TekstB = "H-1";
        }
        if (soort[q][0] != 'p' && r.Procent(40)) {
            PersoonsItem(p, 6045) = r.Tussen(0, 5000);
            PersoonsItem(p, 6046) = r.Tussen(0, 5000);
            PersoonsTekst(p, 10165) = "CUW";
            PersoonsTekst(p, 10166) = "ABW";
            AndereTariefpercentages[q] = {r.Tussen(0, 3000) / 100.0L, r.Tussen(0, 3000) / 100.0L};
        }
        if (r.Procent(40)) Woonlandfactor[q] = r.Tussen(1, 1000) / 1000.0L;
        if (r.Procent(40)) Tariefpercentages[q][1] = r.Tussen(1, 1000) / 1000.0L;
        if (r.Procent(40)) {
            // "0601.00": the premium income, the pension accrual, the reserve increase and the net contributions.
            TLijfrentePremieRecord& premie = LijfrentePremieRecord[q];
            premie[0] = r.Tussen(0, 90000);
            premie[1] = r.Tussen(0, 5000);
            premie[2] = r.Tussen(0, 3000);
            premie[17] = r.Tussen(0, 2000);
        }
    }
    // The averaging years 2018-2020 of a person: the income of box 1 and the tax levied.
    for (std::size_t q = 0; q <= 1; ++q)
        if (x.Procent(40))
            for (std::size_t j = 3; j <= 5; ++j) {
                Middelingsjaren[j][q][1] = x.Tussen(0, 80000);
                Middelingsjaren[j][q][2] = x.Tussen(0, 20000);
            }
    // The 2021 indication as the next-year screen takes it: each person's wages, profit and travel deduction;
    // the couple's home, care costs, gifts, savings, box 2 and alimony at the filer's; the filer's shares.
    if (x.Procent(70)) {
        for (int p = 0; p <= 1; ++p) IndDatums[static_cast<std::size_t>(p)] = PersoonsTekst(p, 10027);
        IndDatums[IndDatumGetrouwd] = "j";
        for (std::size_t q = 0; q <= 1; ++q) {
            IndPersoon[q][11] = x.Tussen(0, 90000);
            if (x.Procent(30)) {
                IndPersoon[q][0] = x.Tussen(0, 60000);
                IndCodes[q][1] = "1";
            }
            if (x.Procent(30)) IndPersoon[q][21] = x.Tussen(0, 3000);
            if (x.Procent(20)) IndCodes[q][2] = "j";
        }
        auto& a = IndPersoon[0];
        if (x.Procent(50)) {
            a[31] = x.Tussen(100000, 600000);
            a[33] = x.Tussen(0, 15000);
        }
        if (x.Procent(40)) {
            a[39] = x.Tussen(0, 5000);
            a[45] = x.Tussen(0, 5000);
        }
        if (x.Procent(40)) a[50] = x.Tussen(0, 4000);
        if (x.Procent(60)) {
            a[70] = x.Tussen(0, 400000);
            a[72] = x.Tussen(0, 50000);
        }
        a[91] = x.Tussen(0, 100);
        const auto deelPct = [&x](int i) { IndGezamenlijk.Pct[TIndGezamenlijk::Index(i)] = x.Tussen(0, 100); };
        for (int i : {501, 509, 510}) deelPct(i);
        if (x.Procent(30)) IndGezamenlijk.T[TIndGezamenlijk::Index(509)] = x.Tussen(0, 30000);
        if (x.Procent(30)) IndGezamenlijk.T[TIndGezamenlijk::Index(512)] = x.Tussen(0, 6000);
    }
    RekenAllesDoor();
    // The split page's parts: none, one within the pair's amount, one above it.
    const auto deel = [&r](Int32 paar) {
        switch (r.Tussen(0, 2)) {
            case 0: return Int32{0};
            case 1: return r.Tussen(0, std::max<Int32>(paar, 0));
            default: return rt::checked::add(std::max<Int32>(paar, 0), r.Tussen(1, 5000));
        }
    };
    const TVerdeelPlaats w = VerdeelPlaats();
    for (std::size_t k = 0; k < VerdeelComponenten.size(); ++k)
        if (r.Procent(50)) PersoonsItem(0, 6342 + static_cast<int>(k)) = deel(T(1, w.Samen, VerdeelComponenten[k]));
    if (r.Procent(40)) PersoonsItem(0, 6327) = deel(T(1, IsMBiljet[0] && IsMBiljet[1] ? 6 : 2, 279));
    if (r.Procent(40)) PersoonsItem(0, 6451) = r.Tussen(-3000, 3000);
    if (r.Procent(40)) PersoonsItem(0, 6348) = r.Tussen(-20000, 20000);
    RekenAllesDoor();
}

class WillekeurigePaarWisselTest : public TProefaangifteOmgeving {
protected:
    void TearDown() override {
        LijfrentePremieRecord = {};
        Woonlandfactor = {1.0L, 1.0L};
        Tariefpercentages = {};
        TProefaangifteOmgeving::TearDown();
    }
};

TEST_F(WillekeurigePaarWisselTest, OneSwapGivesEachPersonTheOthersFiguresAndTwoGiveTheFileBack) {
    struct TGeval {
        TSoort Soort;
        const char* Naam;
    };
    const TGeval gevallen[] = {{TSoort::Ingezetenen, "residents"},
                               {TSoort::C, "non-residents"},
                               {TSoort::MigrantenEenDatum, "migrants of one date"},
                               {TSoort::MigrantenTweeDatums, "migrants of two dates"},
                               {TSoort::MigrantEnIngezetene, "a migrant filer and a resident partner"},
                               {TSoort::IngezeteneEnMigrant, "a resident filer and a migrant partner"}};
    TKans r{std::mt19937(20210430)}, x{std::mt19937(20201231)};
    int paren = 0, eenNLDPeriode = 0, eenVariantZorgkosten = 0, loonBuitenland = 0;
    for (const TGeval& g : gevallen)
        for (int n = 1; n <= 15; ++n) {
            BouwWillekeurigPaar(r, x, g.Soort, *this);
            if (!IsPaar()) continue;
            ++paren;
            if (PaarOverNLDPeriode()) ++eenNLDPeriode;
            // Care costs beside credits that do not fit in one variant only: the couple's joint variant asks the
            // second round of the care-cost compensation, the persons' own does not, or the other way round.
            if (VariantHeeftZorgkostenBijItem502(0) != VariantHeeftZorgkostenBijItem502(1)) ++eenVariantZorgkosten;
            // A migrant with wages of his foreign period: the foreign period's entity of the year's variant holds
            // them.
            for (int p = 0; p <= 1; ++p)
                if (IsMBiljet[p] && T(0, p + 8, 41) != 0) ++loonBuitenland;
            ControleerWissel(std::string(g.Naam) + " " + std::to_string(n));
        }
    EXPECT_GE(paren, 80);
    EXPECT_GE(eenNLDPeriode, 3);
    EXPECT_GE(eenVariantZorgkosten, 1);
    EXPECT_GE(loonBuitenland, 20);
}

}  // namespace

// Two migrants of two dates who both qualify: the filer came on 1 July and the partner on 30 September, with
// wages of 40.000 and 20.000 in their Dutch periods and all savings, 100.000, on the filer's account. Whoever
// files, each is computed over his own Dutch months and the pair's box 3 and both messages stay what they were;
// the swap writes no box-3 part that was not typed, and a swap back gives the file started from.
TEST_F(WillekeurigePaarWisselTest, MigrantsOfTwoDatesWhoBothQualifyKeepTheirFiguresWithAllSavingsOnTheFiler) {
    proefaangiften::NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "1";
    const char* const Datums[2] = {"01072020", "30092020"};
    for (int p = 0; p <= 1; ++p) {
        proefaangiften::VulBuitenlandsePersoon(p, "m", p == 0 ? "Jansen" : "de Vries");
        PersoonsTekst(p, 10155) = Datums[p];
        PersoonsCode(p, 12079) = "j";
    }
    PersoonsCode(0, 12080) = "i";
    proefaangiften::ProefKaart("0110.00", "C", {{3, 40000}}, "Werkgever");
    proefaangiften::ProefKaart("0110.00", "G", {{3, 20000}}, "Gemeente");
    proefaangiften::ProefKaart("3010.00", "A", {{2, 100000}}, "Spaarrekening");
    RekenAllesDoor();
    ASSERT_TRUE(IsPaar());
    ASSERT_TRUE(IsMBiljet[0] && IsMBiljet[1]);
    // Their box-3 base lies in their Dutch periods.
    ASSERT_NE(T(1, 6, 279), 0);
    ASSERT_EQ(PersoonsItem(0, 6327), 0);
    ControleerWissel("two dates, both qualifying");
    EXPECT_EQ(PersoonsItem(0, 6327), 0);
    EXPECT_EQ(PersoonsItem(0, 6347), 0);
}

// A resident filer and a migrant partner who came on 1 May, with care costs and gifts divided on the split page and
// each a remainder of last year's personal deductions. Their joint variant divides the pair's deductions of the Dutch
// period by each one's share of the year: each person's part, and so the sum of his deductions (424) and what
// follows from it, is the same whoever files.
TEST_F(WillekeurigePaarWisselTest, AResidentAndAMigrantKeepTheirDeductionsOfTheDutchPeriod) {
    proefaangiften::NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "1";
    proefaangiften::VulBuitenlandsePersoon(0, "p", "Jansen");
    proefaangiften::VulBuitenlandsePersoon(1, "m", "de Vries");
    PersoonsTekst(1, 10155) = "01052020";
    PersoonsCode(1, 12079) = "j";
    PersoonsCode(0, 12080) = "i";
    proefaangiften::ProefKaart("0110.00", "A", {{3, 35000}}, "Werkgever");
    proefaangiften::ProefKaart("0110.00", "G", {{3, 62000}}, "Gemeente");
    proefaangiften::ProefKaart("1430.50", "A", {{3, 9100}}, "Ziekenhuis");
    proefaangiften::ProefKaart("1430.50", "G", {{3, 3200}}, "Tandarts");
    proefaangiften::ProefKaart("1471.00", "G", {{2, 4782}}, "Goede doelen");
    PersoonsItem(0, 6201) = 338;
    PersoonsItem(1, 6201) = 2624;
    RekenAllesDoor();
    // The split page: the partner's parts of the care costs and the gifts.
    PersoonsItem(0, 6344) = 2787;
    PersoonsItem(0, 6347) = 1379;
    RekenAllesDoor();
    ASSERT_TRUE(IsPaar());
    ASSERT_TRUE(!IsMBiljet[0] && IsMBiljet[1]);
    ASSERT_EQ(BerekeningsVariant[0], 1);
    ControleerWissel("a resident and a migrant");
}
