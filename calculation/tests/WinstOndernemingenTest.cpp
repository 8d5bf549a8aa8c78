#include "calculation/WinstOndernemingen.h"

#include <unistd.h>

#include <filesystem>
#include <limits>

#include "calculation/AangeverPartner.h"
#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/VolgendJaarBerekening.h"
#include "calculation/tests/PersoonTestHulp.h"
#include "calculation/tests/Proefaangiften.h"
#include "platform/rt/Bytes.h"
#include "returndata/AangifteHooks.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Ondernemingen.h"
#include "returndata/RekenToestand.h"
#include "returndata/ZelStream.h"

using namespace persoonshulp;

class OndernemingenTest : public PersoonTest {};

TEST_F(OndernemingenTest, CountsByOwnerKindAndLegalForm) {
    struct Geval {
        Int32 eigenaar, rechtsvorm;
        const char* code0;
        const char* code1;
        std::array<Int32, 9> filer, partner;  // 6700-6708
    } gevallen[] = {
        {0, 1, "", "", {1, 0, 0, 0, 0, 0, 0, 0, 1}, {}},
        {1, 2, "a", "a", {}, {0, 0, 1, 0, 0, 0, 0, 0, 1}},                 // legal form 2: 6702 only
        {0, 35, "j", "", {0, 1, 0, 0, 0, 0, 0, 1, 1}, {}},                // "j" is read as "a"
        {2, 31, "s", "n", {0, 1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {2, 34, "", "a", {0, 0, 0, 0, 0, 0, 1, 0, 1}, {0, 1, 0, 0, 0, 0, 1, 0, 1}},
    };
    for (const auto& g : gevallen) {
        std::vector<TOndernemingCijfers> lijst(1);
        lijst[0].Geladen = true;
        lijst[0].Eigenaar = g.eigenaar;
        lijst[0].Rechtsvorm = g.rechtsvorm;
        lijst[0].Eigenaarcodes = {g.code0, g.code1};
        lijst[0].Naam = "Bakkerij";
        HerberekenWinstOndernemingen(lijst);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(P(0, 6700 + i), g.filer[i]) << g.rechtsvorm << " item " << 6700 + i;
            EXPECT_EQ(P(1, 6700 + i), g.partner[i]) << g.rechtsvorm << " item " << 6700 + i;
        }
        EXPECT_EQ(Tekst(g.eigenaar == 1 ? 1 : 0, 10041), "Bakkerij");
        for (const auto& c : lijst[0].Eigenaarcodes) EXPECT_NE(c, "j");
    }
}

// A partnership's accounts divided on the share page (010.10), as the recalculation of the accounts leaves
// the record (kind "3" in the record's kind code, for the screens' partner flag), of both persons: each
// person's capital at the end typed there (the record's end capital of the person, 720 and 724), and the
// partner table (the old-age reserve at 1-1, then the other fiscal reserves). The whole partnership's
// figures of the result array go to both persons alike.
TEST_F(OndernemingenTest, ResultsByOwnerKindAndEnterpriseKind) {
    Ondernemingen.WisAlles();
    TOndernemingsrecord r;
    r.ZetEigenaar(2);
    r.ZetSoortcode("3");
    r.ZetEindvermogen(0, 11000);
    r.ZetEindvermogen(1, 22000);
    r.ZetPartnertabel(0, 0, 1);
    r.ZetPartnertabel(0, 1, 2);
    r.ZetPartnertabel(1, 0, 3);
    r.ZetPartnertabel(1, 1, 4);
    // Result slots 25 (R[36]), 31 and 32 (R[42], R[43], the old-age reserve's addition and release) and 44
    // (R[55], the cessation profit); the person rows' figure 2 (slots 62 and 82), figures 14 and 15 of the
    // filer (slots 74 and 75) and the third row (101, 102).
    const struct {
        int slot;
        Int32 bedrag;
    } slots[] = {{25, 360}, {31, 420}, {32, 430}, {44, 550}, {62, 100}, {82, 200}, {74, 20}, {75, 50}, {101, 7}, {102, 8}};
    for (const auto& s : slots) r.ZetResultaat(s.slot, s.bedrag);
    Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(r)).Bestandsstatus = BestandGeladen;
    // The same enterprise without its annual accounts adds nothing.
    Ondernemingen.VoegToe(r);
    HerberekenWinstOndernemingen();
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(P(p, 6552), 420);
        EXPECT_EQ(P(p, 6553), 430);
        EXPECT_EQ(P(p, 6548), 550);
        EXPECT_EQ(P(p, 6538), 360);
        EXPECT_EQ(P(p, 6708), 1);  // the enterprise without annual accounts is not counted
    }
    // Each person's old-age reserve room is the person's own capital at the end, not the partnership's.
    EXPECT_EQ(P(0, 6586), 11000);
    EXPECT_EQ(P(1, 6586), 22000);
    EXPECT_EQ(P(0, 6587), 2);
    EXPECT_EQ(P(0, 6588), 1);
    EXPECT_EQ(P(1, 6587), 4);
    EXPECT_EQ(P(1, 6588), 3);
    EXPECT_EQ(P(0, 6221), 100);
    EXPECT_EQ(P(1, 6221), 200);
    EXPECT_EQ(P(0, 6208), 30);
    EXPECT_EQ(P(0, 6216), 7);
    EXPECT_EQ(P(1, 6216), 8);
    // Nothing of it is a sole proprietor's.
    for (int p = 0; p < 2; ++p)
        for (int item : {6581, 6582, 6583}) EXPECT_EQ(P(p, item), 0) << item;

    // A partner whose co-partner is a third person (owner 0): the filer's own capital and reserves only.
    Ondernemingen.WisAlles();
    r.ZetEigenaar(0);
    Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(r)).Bestandsstatus = BestandGeladen;
    HerberekenWinstOndernemingen();
    EXPECT_EQ(P(0, 6586), 11000);
    EXPECT_EQ(P(0, 6587), 2);
    EXPECT_EQ(P(0, 6588), 1);
    for (int item : {6586, 6587, 6588, 6552}) EXPECT_EQ(P(1, item), 0) << item;
    Ondernemingen.WisAlles();

    // Kind 1, owned by the partner: the partner's items only; figure 2 only for the owner.
    TOndernemingCijfers e;
    e.Geladen = true;
    e.Soort = 1;
    e.Eigenaar = 1;
    for (int l = 0; l <= 5; ++l) e.R[12 + l] = 10 * (l + 1);
    e.R[18] = 180;
    e.VermogenEnReserves = {5, 6};
    e.Rij[0][1] = 999;
    std::vector<TOndernemingCijfers> een = {e};
    HerberekenWinstOndernemingen(een);
    EXPECT_EQ(P(1, 6523), 10);
    EXPECT_EQ(P(1, 6528), 60);
    EXPECT_EQ(P(1, 6535), 180);
    EXPECT_EQ(P(1, 6581), 5);
    EXPECT_EQ(P(1, 6582), 6);
    EXPECT_EQ(P(0, 6523), 0);
    EXPECT_EQ(P(0, 6221), 0);
}

// A sole proprietorship of the filer as the recalculation of its accounts leaves its record: the capital
// at the end 60,000 (post 21035), of it 4,000 other fiscal reserves (post 21031 less 21030) and the old-age
// reserve, 12,000 at the start (post 21030); in the result slots the equalisation reserve's addition 1,100
// and release 1,200 (slots 1 and 2), the reinvestment reserve's 1,500 and 1,600 (5 and 6), the partner's
// remuneration 1,700 (7), the old-age reserve's addition 3,100 and release 3,200 (31 and 32) and the
// cessation profit 4,400 (44). Each goes to the item of the person's block that carries its name.
TEST_F(OndernemingenTest, ASoleProprietorshipsRecordGivesItsReservesAndCapitalToItsOwner) {
    Ondernemingen.WisAlles();
    TOndernemingsrecord r;
    r.ZetEigenaar(0);
    r.ZetSoortcode("1");
    using I = TOndernemingsrecordIndeling;
    r.ZetGetal(I::VermogenEind, 60000);
    r.ZetGetal(I::OverigeReservesEind, 4000);
    r.ZetGetal(I::OudedagsreserveBegin, 12000);
    const struct {
        int slot;
        Int32 bedrag;
    } slots[] = {{1, 1100}, {2, 1200}, {5, 1500}, {6, 1600}, {7, 1700}, {31, 3100}, {32, 3200}, {44, 4400}};
    for (const auto& s : slots) r.ZetResultaat(s.slot, s.bedrag);
    Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(r)).Bestandsstatus = BestandGeladen;
    HerberekenWinstOndernemingen();
    const struct {
        int item;
        Int32 bedrag;
    } items[] = {{6581, 60000}, {6582, 4000}, {6583, 12000}, {6523, 1100}, {6524, 1200}, {6527, 1500},
                 {6528, 1600},  {6535, 1700}, {6550, 3100},  {6551, 3200}, {6548, 4400}};
    for (const auto& i : items) {
        EXPECT_EQ(P(0, i.item), i.bedrag) << i.item;
        EXPECT_EQ(P(1, i.item), 0) << i.item;
    }
    Ondernemingen.WisAlles();
}

TEST_F(OndernemingenTest, SplitOfTotalsByKind) {
    TOndernemingCijfers o;
    o.Splitssoort = 1;
    o.Eigenaar = 2;
    o.Totalen = {101, -7, 0, 10};
    SplitsOndernemingResultaat(o);
    EXPECT_EQ(o.Kolommen[1], (std::array<Int32, 4>{50, -3, 0, 5}));
    EXPECT_EQ(o.Kolommen[0], (std::array<Int32, 4>{51, -4, 0, 5}));
    o.Splitssoort = 2;
    o.Eigenaar = 0;
    o.Paren[0] = {{{1, 2}, {3, 4}, {0, 0}, {0, 0}}};
    SplitsOndernemingResultaat(o);
    EXPECT_EQ(o.Kolommen[0][0], 4);
    EXPECT_EQ(o.Kolommen[0][1], 6);
    EXPECT_EQ(o.Kolommen[1], (std::array<Int32, 4>{}));
    EXPECT_EQ(o.Resten[0], 97);
    o.Splitssoort = 9;
    SplitsOndernemingResultaat(o);
    EXPECT_EQ(o.Kolommen, (std::array<std::array<Int32, 4>, 2>{}));
}

// A filer with two enterprises; the figures worked out by hand.
TEST_F(OndernemingenTest, CapitalComparisonOfTwoEnterprises) {
    std::vector<TOndernemingCijfers> lijst(2);
    lijst[0].Geladen = lijst[1].Geladen = true;
    lijst[0].Cijfer6366[0] = 5000;
    lijst[0].Cijfer6367[0] = 3000;
    lijst[0].Cijfer6374[0] = 1000;
    lijst[1].Cijfer6366[0] = 2000;
    lijst[1].Cijfer6367[0] = 500;
    lijst[1].Cijfer6374[0] = 200;
    HerberekenWinstOndernemingen(lijst);
    EXPECT_EQ(P(0, 6366), 7000);
    EXPECT_EQ(P(0, 6367), 3500);
    EXPECT_EQ(P(0, 6374), 1200);
    Kt(0, 1235) = 400;
    Kt(0, 1244) = 100;
    P(0, 6415) = 50;
    P(0, 6119) = 300;
    Kt(0, 1236) = 10;
    Kt(0, 1245) = 20;
    Kt(0, 1242) = 30;
    P(0, 6414) = 40;
    Kt(0, 1208) = 77;
    Kt(0, 1271) = 1;
    Kt(0, 1272) = 2;
    BerekenKapitaalvergelijking(0);
    EXPECT_EQ(P(0, 6369), 3900);
    EXPECT_EQ(P(0, 6273), 150);
    EXPECT_EQ(P(0, 6370), 400);
    EXPECT_EQ(P(0, 6412), -50);
    EXPECT_EQ(P(0, 6368), 7400);
    EXPECT_EQ(P(0, 6242), 3500);
    EXPECT_EQ(P(0, 6244), 3500);
    const std::array<Int32, 7> v = {7000, 3500, 400, 400, 7400, 3900, 3500};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(T(0, 0, 34 + i), v[i]);
    EXPECT_EQ(P(0, 6245), 6950);
    EXPECT_EQ(P(0, 6248), 3050);
    EXPECT_EQ(P(0, 6396), 2300);
    EXPECT_EQ(KapitaalvergelijkingTekst[0], "Verschil kap.verg./resulatenrek.= E 2300");
    EXPECT_EQ(Kt(0, 1208), 0);
    EXPECT_EQ(Code(0, 12058), "n");
    // 1 + 2 and total 1276, which no rubric feeds: 3.
    EXPECT_EQ(P(0, 6167), 3);

    // Income and spending: the partner's figures join the filer's.
    PartnerAanwezig = 2;
    T(0, 0, 41) = 1000;
    T(0, 0, 580) = 200;
    T(0, 1, 41) = 500;
    VulVermogensvergelijking();
    EXPECT_EQ(P(0, 6150), 3050);
    EXPECT_EQ(P(0, 6154), 4050);
    EXPECT_EQ(P(0, 6159), 4050);
    EXPECT_EQ(P(0, 6158), 200);
    EXPECT_EQ(P(1, 6161), 500);
    EXPECT_EQ(P(0, 6161), 3850 + 500);
    EXPECT_EQ(P(0, 6174), 3500);  // the enterprises' 6367
    EXPECT_EQ(P(0, 6178), 7000);  // and their 6366
    EXPECT_EQ(P(0, 6163), 3500 + 4350);
    EXPECT_EQ(P(0, 6179), 850);
    EXPECT_EQ(P(0, 6180), 850);
}

TEST_F(OndernemingenTest, EmptyComparisonAndSavingsWithItem2) {
    BerekenKapitaalvergelijking(1);
    EXPECT_EQ(P(1, 6396), 0);
    EXPECT_EQ(KapitaalvergelijkingTekst[1], "Verschil kap.verg./resulatenrek.= E 0");
    T(0, 0, 258) = 80;
    T(0, 0, 308) = 30;
    VulVermogensvergelijking();
    EXPECT_EQ(P(0, 6153), 50);
    T(0, 0, 2) = 1;
    T(0, 0, 291) = 9;
    VulVermogensvergelijking();
    EXPECT_EQ(P(0, 6153), -30);
    EXPECT_EQ(P(0, 6175), 0);
}

TEST_F(OndernemingenTest, EnterpriseWithoutAnnualAccountsAddsNothing) {
    Ondernemingen.WisAlles();
    TOndernemingsrecord rec;
    rec.ZetEigenaar(0);
    rec.ZetKeuze1("j");
    rec.ZetNaam("Zonder jaarstukken");
    Ondernemingen.VoegToe(rec);
    P(0, 6708) = 9;
    HerberekenWinstOndernemingen();
    EXPECT_EQ(P(0, 6708), 0);
    EXPECT_EQ(Tekst(0, 10041), "");
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Ondernemingsrecord.Keuze1(), "j");
    Ondernemingen.WisAlles();
}

namespace {

// What a saved and read return needs of the main window: the return's file name. (The annual-accounts
// screens' own calculation, which marks a partner's share, is tested with the screens: the Jaarstukken
// screen's tests enter the enterprises' files through their pages.)
struct Scherm : TJaarstukHooks {
    AnsiString aangifte;
    AnsiString AangifteBestand() override { return aangifte; }
};

// A new return in a folder of its own, recalculated as the program does.
class OndernemingsbestandTest : public PersoonTest {
protected:
    std::filesystem::path map;
    Scherm scherm;

    void SetUp() override {
        PersoonTest::SetUp();
        map = std::filesystem::temp_directory_path() / ("winstondernemingen-" + std::to_string(::getpid()));
        std::filesystem::remove_all(map);
        std::filesystem::create_directories(map);
        scherm.aangifte = (map / "Klant.A21a").string();
        RegistreerJaarstukHooks(&scherm);
        RegistreerOndernemingenHooks(&OndernemingenRecords());
        RegistreerRekenstaat();
        RegistreerHerberekening();
        MaakKaartenbak();
        WisGelezenAangifte();
        KaartVulteller = 1;
    }
    void TearDown() override {
        Ondernemingen.WisAlles();
        RegistreerOndernemingenHooks(nullptr);
        RegistreerJaarstukHooks(nullptr);
        RegistreerRekenHooks(nullptr);
        RegistreerRekenToestandHooks(nullptr);
        HerberekenAangifteHook = nullptr;
        HerberekenNaPersoonswissel = nullptr;
        std::filesystem::remove_all(map);
    }
};

}  // namespace

TEST_F(OndernemingenTest, ChecksOfTheBusinessProfit) {
    Ondernemingen.WisAlles();
    auto vlaggen = [](int p) {
        std::vector<int> r;
        for (int f = 1; f <= 14; ++f)
            if (OndernemingControles[static_cast<std::size_t>(p)][static_cast<std::size_t>(f - 1)]) r.push_back(f);
        return r;
    };
    // Assets (record offsets 272 start, 276 end) and liabilities (280, 284) of an enterprise.
    auto onderneming = [](Int32 eigenaar, Int32 activaBegin, Int32 activaEind, Int32 passivaBegin, Int32 passivaEind,
                          uint8_t status) {
        TOndernemingsrecord r;
        r.ZetEigenaar(eigenaar);
        rt::bytes::putI32(r.Bytes.data() + 272, activaBegin);
        rt::bytes::putI32(r.Bytes.data() + 276, activaEind);
        rt::bytes::putI32(r.Bytes.data() + 280, passivaBegin);
        rt::bytes::putI32(r.Bytes.data() + 284, passivaEind);
        Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(r)).Bestandsstatus = status;
    };
    OndernemingControles[0][0] = true;  // left from an earlier check
    EXPECT_TRUE(ControleerOndernemingen(0));
    EXPECT_EQ(vlaggen(0), std::vector<int>{});

    onderneming(0, 500, 1000, 500, 900, BestandGeladen);        // the filer's: differs at the end
    onderneming(1, 500, 1000, 400, 1000, BestandGeladen);       // the partner's: differs at the start
    onderneming(2, 1, 2, 3, 4, BestandNietGevonden);            // not loaded: not checked
    EXPECT_FALSE(ControleerOndernemingen(0));
    EXPECT_EQ(vlaggen(0), (std::vector<int>{2, 9}));
    EXPECT_FALSE(ControleerOndernemingen(1));
    EXPECT_EQ(vlaggen(1), (std::vector<int>{10}));

    // The person's own figures: the capital comparison and negative withdrawals in cash, in kind and
    // other; an enterprise of both counts for each.
    Ondernemingen.WisAlles();
    onderneming(2, 700, 700, 700, 700, BestandGeladen);
    P(1, 6396) = -1;
    Kt(1, 1236) = -5;
    Kt(1, 1242) = -1;
    Kt(1, 1245) = -2;
    Kt(0, 1236) = 5;
    EXPECT_TRUE(ControleerOndernemingen(0));
    EXPECT_FALSE(ControleerOndernemingen(1));
    EXPECT_EQ(vlaggen(1), (std::vector<int>{7, 11, 12, 13}));
    Ondernemingen.WisAlles();
}

// The next-year screen's two copies. Their input is the recalculated return: the items of the filer's
// selected variant, the person blocks and the card totals, each given a value of its own here.
TEST_F(OndernemingenTest, CopyOfTheReturnIntoTheNextYearIndication) {
    struct Bron {
        int item;  // value-table item of the person's entity
        int positie;
    };
    const Bron perPersoon[] = {{41, 11}, {45, 13}, {92, 12}, {46, 14}, {61, 15}, {54, 16}, {116, 37},
                               {14, 1},  {26, 4},  {25, 5},  {27, 7},  {48, 107}, {93, 123}, {584, 108}};
    for (const bool overnemen : {false, true}) {
        for (const int variant : {0, 1}) {
            SetUp();
            BerekeningsVariant = {variant, variant};
            PartnerAanwezig = variant == 1 ? 2 : 0;
            const int v = variant;
            for (int p = 0; p < 2; ++p) {
                const Int32 basis = 1000 * (p + 1);
                for (const Bron& b : perPersoon) T(v, p, b.item) = basis + b.item;
                T(v, p, 62) = 1;  // after the 12% exemption: not copied
                T(v, p, 7) = basis + 7000;
                T(v, p, 86) = 30;
                T(v, p, 90) = 4;
                T(v, p, 32) = basis + 32;
                P(p, 6757) = basis + 6757;
                P(p, 6193) = basis + 6193;
                P(p, 6758) = basis + 6758;
                P(p, 6744) = basis + 6744;
                P(p, 6759) = basis + 6759;
                P(p, 6365) = basis + 6365;
                P(p, 6385) = basis + 6385;
                P(p, 6085) = 900;
                P(p, 6087) = 200;
                P(p, 6189) = basis + 6189;
                Kt(p, 1288) = basis + 1288;
            }
            Code(0, 12014) = "n";
            P(0, 6059) = 1;
            P(1, 6060) = 1;
            // The return-wide figures: of the pair in the variant with the partner, else the filer's.
            const int e = variant == 1 ? 2 : 0;
            for (int item : {138, 397, 338, 347, 348, 359, 391, 390, 193, 267, 260, 263, 246, 240, 242, 399, 533})
                T(v, e, item) = 50000 + item;
            T(v, 0, 560) = 11;
            T(v, 1, 560) = 22;
            IndNotities[0][0] = "oud";  // the indication is cleared first
            IndPersoon[1][179] = 5;

            KopieerAangifteNaarIndicatie(overnemen);
            const std::string wat = std::string(overnemen ? "take over" : "copy") + " variant " + std::to_string(v);
            EXPECT_EQ(IndDatums[IndDatumGetrouwd], variant == 1 ? "j" : "n") << wat;
            EXPECT_EQ(IndNotities[0][0], "") << wat;
            EXPECT_EQ(IndPersoon[1][179], 0) << wat;
            for (int p = 0; p < 2; ++p) {
                const auto& rij = IndPersoon[static_cast<std::size_t>(p)];
                const Int32 basis = 1000 * (p + 1);
                for (const Bron& b : perPersoon)
                    EXPECT_EQ(rij[static_cast<std::size_t>(b.positie)], basis + b.item) << wat << " " << b.item;
                EXPECT_EQ(rij[0], 7000 - 14) << wat;  // profit 7 less the co-entitled profit 14
                EXPECT_EQ(rij[17], 34) << wat;
                EXPECT_EQ(rij[8], basis + (overnemen ? 6757 : 32)) << wat;
                EXPECT_EQ(rij[53], basis + (overnemen ? 6758 : 6193)) << wat;
                EXPECT_EQ(rij[166], basis + (overnemen ? 6759 : 6744)) << wat;
                EXPECT_EQ(rij[77], basis + 6365) << wat;
                EXPECT_EQ(rij[73], basis + 6385) << wat;
                EXPECT_EQ(rij[75], 700) << wat;
            }
            EXPECT_EQ(IndCodes[0][3], "j") << wat;  // code 12014 "n": exempt from AOW/Anw premiums
            EXPECT_EQ(IndCodes[1][3], "") << wat;
            EXPECT_EQ(IndCodes[0][1], "1") << wat;  // self-employed deduction
            EXPECT_EQ(IndCodes[1][1], "2") << wat;  // with the starters' deduction

            const auto& f = IndPersoon[0];
            auto Tg = [](int i) { return IndGezamenlijk.T[static_cast<std::size_t>(TIndGezamenlijk::Index(i))]; };
            EXPECT_EQ(f[33], 50138) << wat;
            EXPECT_EQ(Tg(512), 50397) << wat;
            EXPECT_EQ(Tg(505), 50338) << wat;
            EXPECT_EQ(f[39], 50347 + 50348) << wat;
            EXPECT_EQ(f[45], 50359) << wat;
            EXPECT_EQ(f[49], 50391) << wat;
            EXPECT_EQ(f[50], 50390) << wat;
            EXPECT_EQ(Tg(509), 50193) << wat;
            EXPECT_EQ(Tg(515), variant == 1 ? 33 : 11) << wat;
            EXPECT_EQ(f[70], overnemen ? 50267 : 50246) << wat;
            EXPECT_EQ(f[72], overnemen ? 50260 : 50240) << wat;
            EXPECT_EQ(Tg(503), overnemen ? 50263 : 50242) << wat;
            const Int32 pga = variant == 1 ? (1000 + 6189) + (2000 + 6189) : 1000 + 6189;
            EXPECT_EQ(Tg(500), overnemen ? pga : 50399) << wat;
            const Int32 buitenland = variant == 1 ? 1000 + 1288 + 2000 + 1288 : 1000 + 1288;
            EXPECT_EQ(Tg(508), overnemen ? buitenland : 50533) << wat;
            for (int i : {501, 509, 510})
                EXPECT_EQ(IndGezamenlijk.Pct[static_cast<std::size_t>(TIndGezamenlijk::Index(i))], 100) << i;
            EXPECT_EQ(f[91], 100);
        }
    }
}

// This year's pension accrual below zero, as a file may hold it (typing refuses it), is copied as the return's room
// of 2021 counts it, as none: the indication's "Pensioenaangroei" shows 0 and its room of 2021 is worked on that,
// down to the deepest figure of 32 bits, which no longer stops the copy and the indication with a range error.
TEST_F(OndernemingenTest, ACopiedAccrualBelowZeroCountsAsNone) {
    for (const Int32 Aangroei : {-50000, std::numeric_limits<Int32>::min(), 3000}) {
        SCOPED_TRACE(Aangroei);
        SetUp();
        PersoonsTekst(0, 10027) = "01011980";
        P(0, 6365) = 52472;
        P(0, 6385) = Aangroei;
        for (const bool overnemen : {false, true}) {
            KopieerAangifteNaarIndicatie(overnemen);
            EXPECT_EQ(IndPersoon[0][73], Aangroei < 0 ? 0 : Aangroei);
            EXPECT_EQ(IndPersoon[0][77], 52472);
            BerekenIndicatieVolgendJaar();
            // 2021: base 52,472 - 12,672 = 39,800; 13.3 % = 5,293.4, rounded 5,293; 3,000 x 6.27 takes all of it.
            EXPECT_EQ(IndPersoon[0][76], Aangroei < 0 ? 5293 : 0);
        }
    }
}

// The copy from a return entered through its cards and recalculated in full.
TEST_F(OndernemingsbestandTest, CopyOfAReturnEnteredThroughItsCards) {
    AlgemeneCode(11036) = "4";
    Tekst(0, 10027) = "01011960";
    auto kaart = [](const char* code, std::initializer_list<std::pair<int, Int32>> bedragen) {
        TKaartPositie& k = KaartOp(KaartVulteller++);
        k.Status = KaartInGebruik;
        k.Kaart.KaartCode = code;
        k.Kaart.Persoonsletter = "A";
        k.Kaart.Omschrijving = "Werkgever";
        for (const auto& [kolom, bedrag] : bedragen) k.Kaart.Bedrag[static_cast<std::size_t>(kolom)] = bedrag;
    };
    kaart("0110.00", {{2, 9000}, {3, 40000}});   // withheld wage tax and the wage
    kaart("0111.00", {{1, 1500}, {2, 12000}});   // withheld on the pension and the pension
    RekenAllesDoor();
    KopieerAangifteNaarIndicatie(false);
    EXPECT_EQ(IndDatums[IndDatumGetrouwd], "n");
    EXPECT_EQ(IndPersoon[0][11], 40000);
    EXPECT_EQ(IndPersoon[0][107], 9000);
    EXPECT_EQ(IndPersoon[0][12], 12000);
    EXPECT_EQ(IndPersoon[0][123], 1500);
    EXPECT_EQ(IndPersoon[1][11], 0);
}

// The copy takes the claim of the single elderly credit (code 12066) as the indication's answer, which its credit
// asks as the return does.
TEST_F(OndernemingsbestandTest, TheCopyTakesTheClaimOfTheSingleElderlyCredit) {
    for (const char* Antwoord : {"j", "n", ""}) {
        proefaangiften::NieuweAangifteIngezetene("01011950");
        PersoonsCode(0, 12066) = Antwoord;
        RekenAllesDoor();
        KopieerAangifteNaarIndicatie(false);
        EXPECT_EQ(IndCodes[0][IndCodeAlleenstaandeOuderen], *Antwoord == 'j' ? "j" : "") << Antwoord;
    }
}

// The copy gives the indication the WOZ value of the own home, from which the indication works its own-home
// forfait of 2021 (which its box 1 takes): the value for next year where the card holds one, else this year's, at
// the owned share, as the year's forfait takes the share. By hand, the forfait of 2021 is 0,50 % of a value between
// 75.000 and 1.110.000: half of a home of 300.000, 150.000, gives 750; half of 320.000 for next year 800; the whole
// home 1.500. A home let for a short while ("T") has no forfait this year, and none in the indication.
TEST_F(OndernemingsbestandTest, TheCopyGivesTheIndicationTheWozValueOfTheOwnHome) {
    struct Geval {
        const char* Wat;
        Int32 Waarde, Deel, Volgend;
        const char* Soort;  // the card's column C: "T" let for a short while
        Int32 Woz, Forfait;
    };
    const Geval Gevallen[] = {
        {"half, this year's value", 300000, 50, 0, "", 150000, 750},
        {"half, next year's value", 300000, 50, 320000, "", 160000, 800},
        {"whole", 300000, 100, 0, "", 300000, 1500},
        {"let for a short while", 300000, 100, 0, "T", 0, 0},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Wat);
        proefaangiften::NieuweAangifteIngezetene();
        proefaangiften::ProefKaart("0110.00", "A", {{3, 40000}}, "Werkgever");
        TKaart& woning = proefaangiften::ProefKaart("1110.00", "A", {{1, G.Waarde}, {2, G.Deel}, {5, G.Volgend}},
                                                    "Dorpsstraat 12");
        woning.VeldA = "0101-3112";
        woning.VeldC = G.Soort;
        RekenAllesDoor();
        KopieerAangifteNaarIndicatie(false);
        BerekenIndicatieVolgendJaar();
        EXPECT_EQ(IndPersoon[0][31], G.Woz);
        EXPECT_EQ(IndPersoon[0][32], G.Forfait);
    }
}

// The copy (either mode) gives the indication the birth dates of filer, partner and youngest child, so that
// each person is aged as the return ages him: each person's date as the return computes with it (a date
// registered as 1 January with code 12032 "j" counts as 1 July); of the youngest child the filer's, or a
// part-year partner's other child (general code 22 "a") when that one is younger. Where the return has no
// date, the date typed on the indication's page stays; a child typed there who is younger than the return's
// (born since) stays too, an older one gives way to the return's.
TEST_F(OndernemingsbestandTest, TheCopyGivesTheIndicationTheBirthDatesOfTheReturn) {
    struct Geval {
        const char* Wat;
        const char* Situatie;  // general code 36; "2" married part of the year with the period answer "b"
        const char* Code22;
        const char* Aangever;
        const char* EersteJuli;  // the filer's code 12032
        const char* Partner;
        const char* Kind;
        const char* KindPartner;
        std::array<const char*, 3> Getypt;
        std::array<const char*, 3> Verwacht;
    };
    const Geval Gevallen[] = {
        {"single", "4", "", "01021970", "", "", "15062015", "", {"", "", ""}, {"01021970", "", "15062015"}},
        {"single, no dates in the return", "4", "", "", "", "", "", "",
         {"15061960", "20051962", "01012010"}, {"15061960", "20051962", "01012010"}},
        {"single, typed dates of the filer and an older child", "4", "", "01021970", "", "", "15062015", "",
         {"15061960", "20051962", "01012010"}, {"01021970", "20051962", "15062015"}},
        {"a child born since", "4", "", "01021970", "", "", "15062015", "", {"", "", "10032021"},
         {"01021970", "", "10032021"}},
        {"born in 1960, registered as 1 January", "4", "", "01011960", "j", "", "", "", {"", "", ""},
         {"01071960", "", ""}},
        {"married all year", "1", "", "15031970", "", "02021972", "15062015", "", {"", "01011950", ""},
         {"15031970", "02021972", "15062015"}},
        {"part of the year, the partner's younger other child", "2", "a", "15031970", "", "02021972", "15062010",
         "01022016", {"", "", ""}, {"15031970", "02021972", "01022016"}},
        {"part of the year, the partner's older other child", "2", "a", "15031970", "", "02021972", "15062010",
         "01022008", {"", "", ""}, {"15031970", "02021972", "15062010"}},
        {"part of the year, the same child", "2", "j", "15031970", "", "02021972", "15062010", "01022016",
         {"", "", ""}, {"15031970", "02021972", "15062010"}},
        // A date that cannot be, as a file holds it, is kept whole (not its first eight characters, "00-00-19"),
        // so that the indication names what was entered; a date typed on the page goes before it.
        {"a date that cannot be", "4", "", "00-00-1950", "", "", "", "", {"", "", ""}, {"00-00-1950", "", ""}},
        {"a date that cannot be and one typed", "4", "", "00-00-1950", "", "", "", "", {"15061960", "", ""},
         {"15061960", "", ""}},
    };
    for (const bool overnemen : {false, true})
        for (const Geval& G : Gevallen) {
            SCOPED_TRACE(std::string(G.Wat) + (overnemen ? ", take over" : ", copy"));
            TearDown();
            SetUp();
            AlgemeneCode(11036) = G.Situatie;
            AlgemeneCode(11037) = *G.Situatie == '2' ? "b" : "";
            AlgemeneCode(11022) = G.Code22;
            Tekst(0, 10027) = G.Aangever;
            Code(0, 12032) = G.EersteJuli;
            Tekst(1, 10027) = G.Partner;
            Tekst(0, 10038) = G.Kind;
            Tekst(1, 10038) = G.KindPartner;
            proefaangiften::ProefKaart("0110.00", "A", {{3, 30000}}, "Werkgever");
            RekenAllesDoor();
            for (std::size_t i = 0; i < 3; ++i) IndDatums[i] = G.Getypt[i];
            KopieerAangifteNaarIndicatie(overnemen);
            for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(IndDatums[i], G.Verwacht[i]) << "slot " << i;
            EXPECT_EQ(IndDatums[IndDatumGetrouwd], *G.Situatie == '4' ? "n" : "j");
            if (std::string(G.Verwacht[0]) == "00-00-1950") {
                EXPECT_EQ(IndGeboortedatumMelding(0), "Geboortedatum aangever 00-00-1950 is onjuist");
            }
        }
    AlgemeneCode(11037).clear();
    AlgemeneCode(11022).clear();
}

// A single filer born on 1 February 1970 with wages of 61,617 and 1,270 of premiums for a disability insurance
// (rubric "0620.00", item 116): the indication that either copy makes computes him as 50 years old on
// 1 January 2021, where it computed him as 2021 years old without his birth date (the premium of a person
// over the state-pension age and the elderly credits). By hand, with the 2021 rules:
//   taxable income from work and home 61,617 - 1,270 = 60,347;
//   first bracket up to 35,129: tax 9.45 % = 3,319.69 -> 3,319, premiums 27.65 % = 9,713.17 -> 9,713;
//   second bracket 60,347 - 35,129 = 25,218 at 37.10 % = 9,355.88 -> 9,355; together 22,387;
//   general credit 2,837 - 5.977 % of (60,347 - 21,043 = 39,304) = 2,837 - 2,349 = 488;
//   labour credit on the working income 61,617: 4,205 - 6 % of (61,617 - 35,652 = 25,965) = 4,205 - 1,557 = 2,648;
//   no elderly credit; tax due 22,387 - 488 - 2,648 = 19,251.
TEST_F(OndernemingsbestandTest, TheIndicationOfACopiedReturnAgesTheFilerByHisBirthDate) {
    for (const bool overnemen : {false, true}) {
        SCOPED_TRACE(overnemen ? "take over" : "copy");
        TearDown();
        SetUp();
        AlgemeneCode(11036) = "4";
        Tekst(0, 10027) = "01021970";
        proefaangiften::ProefKaart("0110.00", "A", {{3, 61617}}, "Werkgever");
        proefaangiften::ProefKaart("0620.00", "A", {{3, 1270}}, "Arbeidsongeschiktheidsverzekering");
        RekenAllesDoor();
        KopieerAangifteNaarIndicatie(overnemen);
        BerekenIndicatieVolgendJaar();
        const auto& f = IndPersoon[0];
        EXPECT_EQ(f[98], 50);    // age on 1 January 2021
        EXPECT_EQ(f[59], 60347);
        EXPECT_EQ(f[131], 3319 + 9355);
        EXPECT_EQ(f[132], 9713);
        EXPECT_EQ(f[103], 22387);
        EXPECT_EQ(IndKortingsdelen[0][0].Totaal, 488);
        EXPECT_EQ(IndKortingsdelen[0][1].Totaal, 2648);
        EXPECT_EQ(IndKortingsdelen[0][7].Totaal, 0);  // elderly credit
        EXPECT_EQ(IndKortingsdelen[0][8].Totaal, 0);  // single elderly credit
        EXPECT_EQ(f[122], 19251);
    }
}
