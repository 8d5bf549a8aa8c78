#include "calculation/WinstOndernemingen.h"

#include "calculation/tests/PersoonTestHulp.h"
#include "returndata/Ondernemingen.h"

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

TEST_F(OndernemingenTest, ResultsByOwnerKindAndEnterpriseKind) {
    TOndernemingCijfers o;
    o.Geladen = true;
    o.Soort = 2;
    o.Eigenaar = 2;
    o.R[0] = 11;
    o.R[1] = 22;
    o.R[36] = 360;
    o.R[42] = 420;
    o.R[43] = 430;
    o.R[55] = 550;
    o.Partnertabel = {{{1, 2}, {3, 4}}};
    o.Rij[0][1] = 100;  // figure 2
    o.Rij[1][1] = 200;
    o.Rij[0][14] = 50;  // figure 15
    o.Rij[0][13] = 20;  // figure 14
    o.DerdeRij = {7, 8};
    TOndernemingCijfers nietGeladen = o;
    nietGeladen.Geladen = false;
    std::vector<TOndernemingCijfers> lijst = {o, nietGeladen};
    HerberekenWinstOndernemingen(lijst);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(P(p, 6552), 420);
        EXPECT_EQ(P(p, 6553), 430);
        EXPECT_EQ(P(p, 6548), 550);
        EXPECT_EQ(P(p, 6538), 360);
        EXPECT_EQ(P(p, 6708), 1);  // the enterprise without annual accounts is not counted
    }
    EXPECT_EQ(P(0, 6586), 11);
    EXPECT_EQ(P(1, 6586), 22);
    EXPECT_EQ(P(0, 6587), 2);
    EXPECT_EQ(P(0, 6588), 1);
    EXPECT_EQ(P(1, 6587), 4);
    EXPECT_EQ(P(1, 6588), 3);
    EXPECT_EQ(P(0, 6221), 100);
    EXPECT_EQ(P(1, 6221), 200);
    EXPECT_EQ(P(0, 6208), 30);
    EXPECT_EQ(P(0, 6216), 7);
    EXPECT_EQ(P(1, 6216), 8);

    // Kind 1, owned by the partner: the partner's items only; figure 2 only for the owner.
    TOndernemingCijfers e;
    e.Geladen = true;
    e.Soort = 1;
    e.Eigenaar = 1;
    for (int l = 0; l <= 5; ++l) e.R[12 + l] = 10 * (l + 1);
    e.R[18] = 180;
    e.VoorResultaten = {5, 6};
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
    Kt(0, 1276) = 3;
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
    EXPECT_EQ(P(0, 6167), 6);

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
