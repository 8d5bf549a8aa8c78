#pragma once
// The returns the benchmarks time, entered as the program enters them (person fields, cards in the card
// table, enterprises whose annual accounts are files beside the return, loans), without a test framework:
// shared by the benchmarks and by the tests that check every return the tests build (a second recalculation
// changes nothing, every message passes the send step's check).
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "calculation/Herberekening.h"
#include "calculation/LeningRegel.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "calculation/tests/Proefregister.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/tests/JaarstukBestanden.h"
#include "returndata/tests/JaarstukTotalenHulp.h"

namespace proefaangiften {

// A new, empty return with the fiscal tables, the code table, the recalculation and an empty card table.
inline void NieuweLegeAangifte() {
    FiscDatInitialisatie();
    BouwCodeTabel();
    RegistreerRekenstaat();
    RegistreerHerberekening();
    NieuweAangifte();
    if (KaartAantal == 0) MaakKaartenbak();
    LeegKaartenbak();
}

// A card at the next place of the card table, as the card box enters it: amounts by column.
inline TKaart& ProefKaart(const char* Code, const char* Letter, std::initializer_list<std::pair<int, Int32>> Bedragen,
                          const std::string& Omschrijving) {
    TKaartPositie& pos = KaartOp(KaartVulteller++);
    pos.Status = KaartInGebruik;
    pos.Kaart = {};
    pos.Kaart.KaartCode = Code;
    pos.Kaart.Persoonsletter = Letter;
    pos.Kaart.Omschrijving = Omschrijving;
    for (const auto& [kolom, bedrag] : Bedragen) pos.Kaart.Bedrag[static_cast<size_t>(kolom)] = bedrag;
    return pos.Kaart;
}

// A new return of Jansen, a single filer living in the Netherlands all year, born on Geboren (ddmmyyyy).
inline void NieuweAangifteIngezetene(const char* Geboren = "01021970") {
    NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "4";
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(0, 10027) = Geboren;
}

// A folder of its own for a return built without a test's environment (the benchmarks): while it lives, the
// annual-accounts hooks answer the return's file in it, beside which the builders write the annual-accounts
// files; the enterprises, the folder and what it holds go with it.
class TEigenMap : public TJaarstukHooks {
public:
    explicit TEigenMap(const std::string& Naam)
        : map_(std::filesystem::temp_directory_path() / (Naam + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(map_);
        std::filesystem::create_directories(map_);
        RegistreerJaarstukHooks(this);
    }
    TEigenMap(const TEigenMap&) = delete;
    TEigenMap& operator=(const TEigenMap&) = delete;
    ~TEigenMap() override {
        Ondernemingen.WisAlles();
        WisJaarstukken();
        RegistreerJaarstukHooks(nullptr);
        std::error_code fout;
        std::filesystem::remove_all(map_, fout);
    }
    const std::filesystem::path& Map() const { return map_; }
    rt::AnsiString AangifteBestand() override { return (map_ / "Jansen.A21a").string(); }

private:
    std::filesystem::path map_;
};

// The file beside the return of its annual accounts of the enterprise named (the return's folder is Map).
inline std::string Jaarstukkenbestand(const std::filesystem::path& Map, const char* Naam) {
    return (Map / (std::string(Naam) + JaarstukkenBestandstype())).string();
}

// A new return of Jansen, born 15-03-1970, and his partner de Vries, born 02-02-1972, each with a citizen
// service number.
inline void NieuweAangifteMetPartner() {
    FiscDatInitialisatie();
    RegistreerRekenstaat();
    RegistreerHerberekening();
    NieuweAangifte();
    MaakKaartenbak();
    LeegKaartenbak();
    KaartVulteller = 1;
    BouwCodeTabel();
    AlgemeneCode(11036) = "1";
    const char* geboren[] = {"15031970", "02021972"};
    for (int p = 0; p <= 1; ++p) {
        PersoonsTekst(p, 10021) = p == 0 ? "Jansen" : "de Vries";
        PersoonsTekst(p, 10027) = geboren[p];
        PersoonsTekst(p, 10028) = p == 0 ? "123456782" : "111222333";
    }
}

// The card-list rubrics in the order of the code table.
inline std::vector<const TCode*> Kaartlijstrubrieken() {
    std::vector<const TCode*> lijsten;
    for (Int32 slot = 1; slot <= CodeAantal; ++slot) {
        const TCode& c = CodeOp(slot);
        if (c.Paginasoort != 100 || c.ToonCode != c.Code || c.OmschrijvingLengte == 0) continue;
        lijsten.push_back(&c);
    }
    return lijsten;
}

// Fills the card table to its capacity: card n of rubric Rubriek(n) for the person letter Letter(n).
inline void VulKaartenbak(const std::function<const TCode&(Int32)>& Rubriek,
                          const std::function<const char*(Int32)>& Letter) {
    for (Int32 n = 1; n < KaartenbakCapaciteit; ++n) {
        const TCode& c = Rubriek(n);
        TKaartPositie& pos = KaartOp(KaartVulteller++);
        pos.Status = KaartInGebruik;
        pos.Kaart = {};
        pos.Kaart.KaartCode = c.Code;
        pos.Kaart.Persoonsletter = Letter(n);
        pos.Kaart.Omschrijving = "Omschrijving van kaart " + std::to_string(n);
        for (int k = 1; k <= 18; ++k)
            if (c.Kolomwijdtes[static_cast<size_t>(k)] != 0) pos.Kaart.Bedrag[static_cast<size_t>(k)] = 100 + n % 997;
    }
}

// The couple on W forms with two enterprises whose annual accounts are files beside the return in Map (the
// filer's own, whose accounts give a capital of 40.000 at the start of the year and 50.000 at the end and a
// profit of 10.000; and a partnership of both, its accounts divided over them on the share screen, each
// partner's capital 40.000 to 50.000 and profit share 10.000) and the card table filled over the card-list
// rubrics for filer and partner in turn. Not yet recalculated.
PROEFAANGIFTE_IN_EIGEN_MAP(NieuweWAangifteMetOndernemingen, false) {
    NieuweAangifteMetPartner();
    for (int p = 0; p <= 1; ++p) {
        PersoonsCode(p, 12010) = "w";
        PersoonsCode(p, 12018) = "j";
        PersoonsCode(p, 12019) = "j";
    }
    Ondernemingen.WisAlles();
    jaarstukbestanden::Onderneming(Jaarstukkenbestand(Map, "EigenZaak"), 0, "a", "1", "Eigen zaak");
    jaarstuktotalen::ZetVermogenEnWinst(50000, 40000, 10000);
    TOndernemingsrecord& maatschap =
        jaarstukbestanden::Onderneming(Jaarstukkenbestand(Map, "Maatschap"), 2, "b", "3", "Maatschap");
    JaarstukTekst(wbtekst::Jaarstuksoort) = "1";
    for (int p = 0; p < 2; ++p) {
        maatschap.ZetEindvermogen(p, 50000);
        maatschap.ZetBeginvermogen(p, 40000);
        maatschap.ZetWinstaandeel(p, 10000);
    }
    jaarstukbestanden::SchrijfEnLaad();
    const std::vector<const TCode*> lijsten = Kaartlijstrubrieken();
    const char* letters[] = {"A", "E"};
    // At most 99 cards of one rubric: the documents' collections take no more.
    VulKaartenbak([&](Int32 n) -> const TCode& { return *lijsten[static_cast<size_t>(n) % lijsten.size()]; },
                  [&](Int32 n) { return letters[n % 2]; });
}

// The full recalculation's return: filer and partner, a full card table of the common rubrics, two
// enterprises whose annual accounts are files beside the return in Map, each the owner's own with a capital
// and a profit, which the capital grew by: the filer's bakery (50.000 at the start of the year, 70.000 at the
// end, a profit of 20.000), the partner's hair salon (25.000, 33.000 and 8.000). Not yet recalculated.
PROEFAANGIFTE_IN_EIGEN_MAP(VulVolleAangifte, false) {
    NieuweLegeAangifte();
    AlgemeneCode(11036) = "1";
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10027) = "01011972";
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(1, 10021) = "Pietersen";
    PersoonsTekst(0, 10028) = "123456782";
    PersoonsTekst(1, 10028) = "111222333";
    PersoonsCode(0, 12050) = "j";
    PersoonsItem(0, 6051) = 1400;
    // Wages, savings, gifts, debts and the rest of the common rubrics, spread over both persons.
    constexpr std::array<const char*, 6> Rubrieken = {"0110.00", "0410.00", "0340.00",
                                                      "0111.00", "0116.00", "0111.10"};
    for (Int32 n = 1; n < KaartAantal; ++n) {
        TKaartPositie& pos = KaartOp(n);
        pos.Status = KaartInGebruik;
        pos.Kaart.KaartCode = Rubrieken[static_cast<std::size_t>(n) % Rubrieken.size()];
        pos.Kaart.Persoonsletter = n % 2 ? "A" : "E";
        pos.Kaart.Omschrijving = "Kaart " + std::to_string(n);
        for (int k = 1; k <= 3; ++k) pos.Kaart.Bedrag[static_cast<std::size_t>(k)] = 10 + n % 50;
    }
    KaartVulteller = KaartAantal;
    Ondernemingen.WisAlles();
    jaarstukbestanden::Onderneming(Jaarstukkenbestand(Map, "Bakkerij"), 0, "a", "1", "Bakkerij");
    jaarstuktotalen::ZetVermogenEnWinst(70000, 50000, 20000);
    jaarstukbestanden::Onderneming(Jaarstukkenbestand(Map, "Kapsalon"), 1, "p", "1", "Kapsalon");
    jaarstuktotalen::ZetVermogenEnWinst(33000, 25000, 8000);
    jaarstukbestanden::SchrijfEnLaad();
}

// A card at the next place of the card table with its description; the amounts follow.
inline TKaart& AangifteKaart(const char* code, const char* letter, const char* omschrijving) {
    TKaartPositie& pos = KaartOp(KaartVulteller++);
    pos.Status = KaartInGebruik;
    pos.Kaart = {};
    pos.Kaart.KaartCode = code;
    pos.Kaart.Persoonsletter = letter;
    pos.Kaart.Omschrijving = omschrijving;
    return pos.Kaart;
}

// The return form's W return: a couple, eight wages, a home with its mortgage and three private loans.
PROEFAANGIFTE(VulWAangifte, true) {
    NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "1";
    const char* namen[] = {"Jansen", "de Vries"};
    const char* geboren[] = {"01021970", "05051972"};
    for (int p = 0; p <= 1; ++p) {
        PersoonsTekst(p, 10114) = "J.";
        PersoonsTekst(p, 10021) = namen[p];
        PersoonsTekst(p, 10027) = geboren[p];
        PersoonsTekst(p, 10028) = p == 0 ? "123456782" : "111222333";
        PersoonsCode(p, 12010) = p == 0 ? "w" : "p";
    }
    for (int i = 0; i < 8; ++i) {
        auto& k = AangifteKaart("0110.00", i % 2 ? "E" : "A", "Werkgever");
        k.Bedrag[3] = 10000 + i;
        k.Bedrag[2] = 3000;
    }
    auto& woz = AangifteKaart("1110.00", "A", "Dorpsstraat 12");
    woz.Bedrag[1] = 300000;
    woz.Bedrag[2] = 50;
    woz.VeldA = "0102-3112";
    woz.TekstB = "034400012345";
    auto& schuld = AangifteKaart("1150.00", "A", "Hypotheek");
    schuld.Bedrag[1] = 200000;
    schuld.Bedrag[3] = 5000;
    for (int n = 1; n <= 3; ++n) {
        TLening& slot = Leningenlijst[0][static_cast<size_t>(n - 1)];
        TLeningRegel L{slot};
        L.ZetTekst(TLeningRegel::Omschrijving, "Lening");
        L.ZetBedrag(TLeningRegel::Eigenwoningschuld, 10000 * n);
        L.ZetBedrag(TLeningRegel::BetaaldeRente, 200 * n);
        slot.ZetGevuld(true);
    }
    RekenAllesDoor();
}

// A person of the foreign forms with wages, savings, preserved income and treaty entries.
inline void VulBuitenlandsePersoon(int p, const char* Soort, const char* Naam) {
    PersoonsTekst(p, 10114) = "J.";
    PersoonsTekst(p, 10021) = Naam;
    PersoonsTekst(p, 10027) = p == 0 ? "01021970" : "05051972";
    PersoonsTekst(p, 10028) = p == 0 ? "123456782" : "111222333";
    PersoonsCode(p, 12010) = Soort;
}

// The return form's M return: emigrated 1 August, wages and savings of both periods, a pension claim, a
// substantial interest and a lump-sum annuity of the Dutch period.
PROEFAANGIFTE(VulMAangifte, true) {
    NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "4";
    VulBuitenlandsePersoon(0, "m", "Jansen");
    PersoonsCode(0, 12080) = "e";
    PersoonsTekst(0, 10155) = "010820";
    for (int i = 0; i < 4; ++i) {
        auto& k = AangifteKaart("0110.00", "C", "Werkgever");
        k.Bedrag[3] = 20000 + i;
        k.Bedrag[2] = 6000;
    }
    AangifteKaart("3010.00", "C", "Spaarrekening").Bedrag[2] = 90000;
    AangifteKaart("3010.00", "B", "Spaarrekening").Bedrag[2] = 120000;
    auto& claim = AangifteKaart("4580.00", "A", "Pensioenfonds");
    claim.Bedrag[1] = 30000;
    claim.Bedrag[3] = 1;
    claim.Codeteken = "a";
    auto& ab = AangifteKaart("4590.00", "A", "Holding BV");
    ab.Bedrag[1] = 8000;
    ab.Codeteken = "g";
    auto& saldo = AangifteKaart("0505.00", "C", "Saldolijfrente");
    saldo.Bedrag[4] = 20000;
    saldo.Bedrag[1] = 15000;
    RekenAllesDoor();
}

// A person with wages of 90.000 and a lump-sum annuity to settle (rubric "0505.00"): the right's value 40.000,
// premiums paid 20.000, so 20.000 to settle (item 104). The filer answers "Bijzonder tarief 45% saldolijfrente"
// (code 12118) on the page "Overige inkomsten" with the answer given ("j", "n" or nothing). With Partner the
// couple is married all year and the partner has the wages and the annuity, the filer wages of 30.000; the
// partner answers "n" on his own column of the page.
inline void Saldolijfrente(const char* Antwoord, bool Partner = false) {
    NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = Partner ? "1" : "4";
    VulBuitenlandsePersoon(0, "p", "Jansen");
    if (Partner) VulBuitenlandsePersoon(1, "p", "de Vries");
    PersoonsCode(0, 12118) = Antwoord;
    if (Partner) PersoonsCode(1, 12118) = "n";
    const char* Letter = Partner ? "E" : "A";
    AangifteKaart("0110.00", Letter, "Werkgever").Bedrag[3] = 90000;
    if (Partner) AangifteKaart("0110.00", "A", "Gemeente").Bedrag[3] = 30000;
    auto& saldo = AangifteKaart("0505.00", Letter, "Saldolijfrente");
    saldo.Bedrag[4] = 40000;
    saldo.Bedrag[1] = 20000;
    RekenAllesDoor();
}

PROEFAANGIFTE(BouwSaldolijfrenteBijzonderTarief, true) { Saldolijfrente("j"); }
PROEFAANGIFTE(BouwSaldolijfrenteGewoonTarief, true) { Saldolijfrente("n"); }
PROEFAANGIFTE(BouwSaldolijfrentePartnerBijzonderTarief, true) { Saldolijfrente("j", true); }

// The return form's C return: a couple living in Belgium with wages, a pension abroad, exempt rent and
// preserved income.
PROEFAANGIFTE(VulCAangifte, true) {
    NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "1";
    VulBuitenlandsePersoon(0, "c", "Jansen");
    VulBuitenlandsePersoon(1, "c", "de Vries");
    for (int p = 0; p <= 1; ++p) {
        PersoonsTekst(p, 10151) = "BEL";
        PersoonsTekst(p, 10159) = "0101-3112";
        PersoonsCode(p, 12077) = "j";
        PersoonsTekst(p, 10163) = "Pensioen";
        PersoonsTekst(p, 10165) = "CUW";
        PersoonsItem(p, 6045) = 2500;
        AndereTariefpercentages[static_cast<size_t>(p)] = {5.5L, 0};
    }
    for (int i = 0; i < 4; ++i) {
        auto& k = AangifteKaart("0110.00", i % 2 ? "E" : "A", "Transport Nederland BV");
        k.Bedrag[3] = 40000 + i;
        k.Bedrag[2] = 12000;
    }
    AangifteKaart("4560.00", "A", "Huur Frankrijk").Bedrag[3] = 4000;
    auto& conserveren = AangifteKaart("4200.00", "A", "Pensioenclaim");
    conserveren.Bedrag[1] = 6000;
    conserveren.Bedrag[2] = 1500;
    RekenAllesDoor();
}

// The assessments' person: names, birth date, BSN and place.
inline void AanslagPersoon(int p, const char* Voorletters, const char* Naam, const char* Geboren, const char* Bsn) {
    PersoonsTekst(p, 10114) = Voorletters;
    PersoonsTekst(p, 10021) = Naam;
    PersoonsTekst(p, 10027) = Geboren;
    PersoonsTekst(p, 10028) = Bsn;
    PersoonsTekst(p, 10023) = "Utrecht";
    PersoonsCode(p, 12007) = p == 0 ? "m" : "v";
    PersoonsCode(p, 12008) = "t";
}

// A couple all year on a W return: the filer's own business (its annual accounts a file beside the return in
// Map: a capital of 40.000 at the start of the year and 50.000 at the end, a profit of 10.000), the partner's
// wages, a home with its loan.
PROEFAANGIFTE_IN_EIGEN_MAP(BouwAanslagenPaar, true) {
    NieuweLegeAangifte();
    KaartVulteller = 1;
    AanslagPersoon(0, "J.", "Jansen", "01021970", "123456782");
    AanslagPersoon(1, "M.", "de Vries", "05051972", "111222333");
    PersoonsCode(0, 12010) = "w";
    PersoonsCode(1, 12010) = "p";
    AlgemeneCode(11036) = "1";
    PersoonsCode(0, 12050) = "j";
    Ondernemingen.WisAlles();
    jaarstukbestanden::Onderneming(Jaarstukkenbestand(Map, "JansenAdvies"), 0, "a", "1", "Jansen Advies");
    jaarstuktotalen::ZetVermogenEnWinst(50000, 40000, 10000);
    jaarstukbestanden::SchrijfEnLaad();
    ProefKaart("0110.00", "E", {{3, 25000}, {2, 7000}}, "Gemeente Utrecht");
    ProefKaart("1110.00", "A", {{1, 300000}, {2, 50}}, "Dorpsstraat 12");
    ProefKaart("1150.00", "A", {{1, 200000}, {3, 5000}}, "Hypotheek");
    ProefKaart("3010.00", "A", {{2, 80000}}, "Spaarrekening");
    RekenAllesDoor();
}

// Partners on P forms with a home, savings of each and the filer's large rubrics: 99 cards each of wages,
// earlier work, alimony, other work and its costs, 98 of own-home loans, stocks and maintenance payments.
PROEFAANGIFTE(VulPartnersMetGroteRubrieken, true) {
    NieuweLegeAangifte();
    KaartVulteller = 1;
    for (int p = 0; p < 2; ++p) {
        PersoonsTekst(p, 10114) = p == 0 ? "J." : "A.";
        PersoonsTekst(p, 10021) = p == 0 ? "Jansen" : "\xC7" "elik";
        PersoonsTekst(p, 10027) = p == 0 ? "01011970" : "01011972";
        PersoonsTekst(p, 10028) = p == 0 ? "123456782" : "111222333";
        PersoonsCode(p, 12010) = "p";
    }
    AlgemeneCode(11036) = "1";
    TKaart& woning = ProefKaart("1110.00", "A", {{1, 250000}}, "Dorpsstraat 12");
    woning.VeldA = "0101-3112";
    ProefKaart("1150.00", "A", {{3, 9000}}, "Bank");
    ProefKaart("3010.00", "A", {{2, 80000}}, "Spaarrekening");
    ProefKaart("3010.00", "E", {{2, 40000}}, "Spaarrekening partner");
    constexpr std::array<std::pair<const char*, int>, 5> rubrieken = {
        {{"0110.00", 3}, {"0111.00", 2}, {"0410.00", 3}, {"0310.00", 3}, {"0430.00", 3}}};
    // With the home's loan above, 99 loans: the most a rubric takes.
    constexpr std::array<std::pair<const char*, int>, 3> latere = {{{"1150.00", 3}, {"3022.00", 2}, {"1410.00", 2}}};
    for (const auto& [code, kolom] : latere)
        for (int i = 1; i <= 98; ++i)
            ProefKaart(code, "A", {{kolom, 100 + i}}, std::string(code) + " regel " + std::to_string(i));
    for (const auto& [code, kolom] : rubrieken)
        for (int i = 1; i <= 99; ++i)
            ProefKaart(code, "A", {{kolom, 100 + i}}, std::string(code) + " regel " + std::to_string(i));
    RekenAllesDoor();
}

// A couple on M forms, both emigrated 1 July, the card table filled over the card-list rubrics, every
// fifth card one of a period table in the foreign period.
PROEFAANGIFTE(VulMigrantenMetVolleKaartenbak, true) {
    NieuweAangifteMetPartner();
    for (int p = 0; p <= 1; ++p) {
        PersoonsCode(p, 12010) = "m";
        PersoonsTekst(p, 10155) = "01072020";
    }
    PersoonsCode(0, 12080) = "e";
    const std::vector<const TCode*> lijsten = Kaartlijstrubrieken();
    std::vector<const TCode*> periodes;
    for (const TCode* c : lijsten)
        if (c->Kenmerken.find('C') != AnsiString::npos) periodes.push_back(c);
    const char* letters[] = {"A", "E", "C", "G"};
    const auto periode = [&](Int32 n) { return n % 5 == 0 && !periodes.empty(); };
    VulKaartenbak(
        [&](Int32 n) -> const TCode& {
            return periode(n) ? *periodes[static_cast<size_t>(n) % periodes.size()]
                              : *lijsten[static_cast<size_t>(n) % lijsten.size()];
        },
        [&](Int32 n) { return periode(n) ? (n % 2 ? "B" : "F") : letters[n % 4]; });
    RekenAllesDoor();
}

// The W couple with enterprises (their files in Map) and twenty complete loans of the filer, one in another
// currency.
PROEFAANGIFTE_IN_EIGEN_MAP(VulSpecificatiesAangifte, true) {
    NieuweWAangifteMetOndernemingen(Map);
    for (int n = 1; n <= 20; ++n) {
        TLening& slot = Leningenlijst[0][static_cast<size_t>(n - 1)];
        TLeningRegel L{slot};
        using R = TLeningRegel;
        L.ZetTekst(R::Omschrijving, "Lening familie");
        L.ZetTekst(R::Naam, "Pietersen");
        L.ZetTekst(R::Adres, "Kerkstraat 1");
        L.ZetTekst(R::Plaats, "Utrecht");
        L.ZetTekst(R::Postcode, "3511AB");
        L.ZetTekst(R::Bsn, "100000009");
        L.ZetTekst(R::Begindatum, "01022020");
        L.ZetTekst(R::Einddatum, "01022050");
        L.ZetTekst(R::Vorm, "a");
        L.ZetTekst(R::Munt, n == 1 ? "USD" : "EUR");
        for (int k : {R::Hoofdsom, R::StandEinde, R::Eigenwoningschuld}) L.ZetBedrag(k, 10000 * n);
        L.ZetBedrag(R::BetaaldeRente, 200 * n);
        slot.ZetPersoon(0);
        slot.ZetGevuld(true);
    }
    RekenAllesDoor();
}

// A couple married all year with wages, care costs, gifts, an own home and savings on cards of both.
PROEFAANGIFTE(VulPartnerAangifte, true) {
    NieuweLegeAangifte();
    Ondernemingen.WisAlles();
    AlgemeneCode(11036) = "1";
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10027) = "01011972";
    PersoonsTekst(0, 10028) = "123456782";
    PersoonsTekst(1, 10028) = "111222333";
    constexpr std::array<const char*, 7> Rubrieken = {"0110.00", "0410.00", "0340.00", "0111.00",
                                                      "1430.10", "1471.00", "1110.00"};
    for (Int32 n = 1; n < 40; ++n) {
        TKaartPositie& pos = KaartOp(n);
        pos.Status = KaartInGebruik;
        pos.Kaart.KaartCode = Rubrieken[static_cast<std::size_t>(n) % Rubrieken.size()];
        pos.Kaart.Persoonsletter = n % 2 ? "A" : "E";
        pos.Kaart.Omschrijving = "Kaart " + std::to_string(n);
        for (int k = 1; k <= 3; ++k) pos.Kaart.Bedrag[static_cast<std::size_t>(k)] = 1000 + 37 * n;
    }
    KaartVulteller = 40;
    RekenAllesDoor();
}

// The check before sending's couple: both sending, a full card table of the common rubrics (the last card
// converted), two enterprises whose annual accounts (empty) are files beside the return in Map. Not yet
// recalculated.
PROEFAANGIFTE_IN_EIGEN_MAP(VulVerzendcontroleAangifte, false) {
    NieuweLegeAangifte();
    AlgemeneCode(11036) = "1";
    const char* Naam[] = {"Jansen", "de Vries"};
    const char* Geboren[] = {"15031970", "20081972"};
    const char* Bsn[] = {"111222333", "123456782"};
    for (int p = 0; p <= 1; ++p) {
        PersoonsTekst(p, 10021) = Naam[p];
        PersoonsTekst(p, 10027) = Geboren[p];
        PersoonsTekst(p, 10028) = Bsn[p];
        PersoonsTekst(p, 10114) = "J.";
        PersoonsTekst(p, 10022) = "Dorpsstraat";
        PersoonsTekst(p, 10119) = "12";
        PersoonsTekst(p, 10026) = "3511 AB";
        PersoonsTekst(p, 10023) = "Utrecht";
        PersoonsCode(p, 12031) = "d";
    }
    constexpr const char* Rubrieken[] = {"0110.00", "0410.00", "0340.00", "0111.00", "0116.00", "0111.10"};
    for (Int32 n = 1; n < KaartAantal; ++n) {
        TKaartPositie& pos = KaartOp(n);
        pos.Status = KaartInGebruik;
        pos.Kaart.KaartCode = Rubrieken[n % 6];
        pos.Kaart.Persoonsletter = n % 2 ? "A" : "E";
        pos.Kaart.Omschrijving = "Kaart " + std::to_string(n);
        for (int k = 1; k <= 3; ++k) pos.Kaart.Bedrag[static_cast<std::size_t>(k)] = 10 + n % 50;
    }
    KaartVulteller = KaartAantal;
    KaartOp(KaartAantal - 1).Kaart.Conversiemerk = "*";
    Ondernemingen.WisAlles();
    jaarstukbestanden::Onderneming(Jaarstukkenbestand(Map, "Bakkerij"), 0, "a", "1", "Bakkerij");
    jaarstukbestanden::Onderneming(Jaarstukkenbestand(Map, "Kapsalon"), 1, "p", "1", "Kapsalon");
    jaarstukbestanden::SchrijfEnLaad();
}

}  // namespace proefaangiften
