#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "TestJaarstukken.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Rounding.h"
#include "returndata/AangifteTabellen.h"

using namespace testjaarstukken;
using OK = TOndernemingsKaart;
using PK = TPriveKaart;

namespace {

// One enterprise of the filer (a sole proprietorship unless told) with its book year 2020.
struct Investeringen : ::testing::Test {
    Omgeving omgeving;
    TWbStream* onderneming = nullptr;
    void SetUp() override {
        onderneming = &Ondernemingen.GetOnderneming(Ondernemingen.NieuweOnderneming());
        InitOndernemingsInvesteringen();
    }
    OK& Kaart(int i, Int32 bedrag, const char* kia = "j", const char* categorie = "5") {
        OK& k = OndernemingsKaart(i);
        k.ZetOmschrijving("Kaart " + std::to_string(i));
        rt::bytes::putShortString(k.Bytes.data() + 25, 8, "01032020");
        rt::bytes::putShortString(k.Bytes.data() + 34, 8, "01032020");
        k.ZetGetal(OK::Bedrag, 2, bedrag);
        k.ZetGetal(OK::Betaald, 2, bedrag);
        k.ZetTekst(OK::KiaVlag, kia);
        k.ZetTekst(OK::Categorie, categorie);
        return k;
    }
    // Two assets of that amount in a book year from 1 July 2019 to 30 June 2020: card 1 bought on
    // 31 December 2019 (under the rules before 2020), card 2 on 1 January 2020.
    void KaartenOmDeJaarwisseling(Int32 bedrag) {
        rt::bytes::putShortString(Kaart(1, bedrag).Bytes.data() + 25, 8, "31122019");
        rt::bytes::putShortString(Kaart(2, bedrag).Bytes.data() + 25, 8, "01012020");
        JaarstukTekst(1) = "01072019";
        JaarstukTekst(2) = "30062020";
    }
    void Bereken() { BerekenInvesteringsaftrek(*onderneming, onderneming->Bijzondere); }
    const OK& Gesorteerd(const char* omschrijving) {
        for (int i = 1; i <= 100; ++i)
            if (OndernemingsKaart(i).Omschrijving() == omschrijving) return OndernemingsKaart(i);
        ADD_FAILURE() << omschrijving;
        return OndernemingsKaart(0);
    }
};

TEST_F(Investeringen, TheMinimumPerAssetIs450) {
    struct Geval { Int32 bedrag; bool telt; };
    for (const Geval g : {Geval{449, false}, Geval{450, true}}) {
        InitOndernemingsInvesteringen();
        Kaart(1, g.bedrag);
        Bereken();
        EXPECT_EQ(Investeringsregel(0, 0, 101).Veld[0], g.telt ? g.bedrag : 0) << g.bedrag;
        EXPECT_EQ(Investeringsregel(0, 0, 105).Veld[4], g.telt ? g.bedrag : 0) << g.bedrag;
    }
}

TEST_F(Investeringen, EnergyBelow2500OnlyWithTheFilersCode) {
    struct Geval { Int32 bedrag; const char* code; bool eia; };
    for (const Geval g : {Geval{2499, "", false}, Geval{2499, "j", true}, Geval{2500, "", true}}) {
        InitOndernemingsInvesteringen();
        PersoonsCode(0, 12124) = g.code;
        Kaart(1, g.bedrag, "n", "4");
        Bereken();
        EXPECT_EQ(Investeringsregel(0, 0, 102).Veld[0] != 0, g.eia) << g.bedrag << g.code;
        EXPECT_EQ(OndernemingsKaart(1).Getal(OK::Eia, 0), g.eia ? rt::truncNudge(g.bedrag * 0.45L, 0.99L) : 0);
    }
    PersoonsCode(0, 12124) = "";
}

TEST_F(Investeringen, SharesOfAPartnershipAndOfASoleProprietorship) {
    // The partner's sole proprietorship: the filer's share is 0, the partner's the whole amount.
    onderneming->Ondernemingsrecord.ZetEigenaar(1);
    JaarstukTekst(0) = "1";
    EXPECT_EQ(PersoonsAandeel(*onderneming, 0, 1001), 0);
    EXPECT_EQ(PersoonsAandeel(*onderneming, 1, 1001), 1001);
    // A partnership of both at 60% and 40%: each share rounded on its own.
    onderneming->Ondernemingsrecord.ZetEigenaar(2);
    JaarstukTekst(0) = "2";
    omgeving.stub.percentages = {{0, 60}, {1, 40}};
    EXPECT_EQ(PersoonsAandeel(*onderneming, 0, 1001), 601);
    EXPECT_EQ(PersoonsAandeel(*onderneming, 1, 1001), 400);
    EXPECT_EQ(PersoonsAandeel(*onderneming, 0, 1003), 602);
    EXPECT_EQ(PersoonsAandeel(*onderneming, 1, 1003), 401);  // 1003 x 0.4 + 0.5 = 401.7
    Kaart(1, 1003);
    Bereken();
    EXPECT_EQ(OndernemingsKaart(1).Getal(OK::Bedrag, 0), 602);
    EXPECT_EQ(OndernemingsKaart(1).Getal(OK::Bedrag, 1), 401);
    EXPECT_EQ(OndernemingsKaart(1).Reeel(OK::EigendomsPercentage, 0), 60.0L);
    EXPECT_EQ(AandeelTekst(*onderneming).rfind("Aandeel in onderneming 60,00% (aangever) 40,00% (", 0), 0u);
}

// The share typed for a person (per-line record 90 of the annual accounts, hundredths) is the person's part,
// whoever owns the rest: a partnership of the filer with a third person at 50 %. Without a share the one
// owner has the whole. An enterprise that is not current keeps the share its last recalculation found.
TEST_F(Investeringen, TheTypedShareIsThePartnersPartAlsoWhenTheOtherPartnerIsAThirdPerson) {
    RegistreerJaarstukHooks(nullptr);  // the shares as the program has them, not the stub's
    onderneming->Ondernemingsrecord.ZetEigenaar(0);
    JaarstukTekst(0) = "3";
    EXPECT_EQ(PersoonsPercentage(*onderneming, 0), 100);
    ZetIngevoerdAandeel(0, 50);
    EXPECT_EQ(PersoonsPercentage(*onderneming, 0), 50);
    EXPECT_EQ(PersoonsPercentage(*onderneming, 1), 0);  // the partner owns no part
    EXPECT_EQ(PersoonsAandeel(*onderneming, 0, 70000), 35000);
    Kaart(1, 70000);
    Bereken();
    EXPECT_EQ(OndernemingsKaart(1).Getal(OK::Bedrag, 0), 35000);
    EXPECT_EQ(OndernemingsKaart(1).Reeel(OK::EigendomsPercentage, 0), 50.0L);
    EXPECT_EQ(AandeelTekst(*onderneming), "Aandeel in onderneming 50,00%");
    // Another enterprise becomes current: the first keeps its share of 50 %, the new one has none typed.
    onderneming->RekenJaarstukkenDoor();
    TWbStream& tweede = Ondernemingen.GetOnderneming(Ondernemingen.NieuweOnderneming());
    tweede.Ondernemingsrecord.ZetEigenaar(0);
    EXPECT_EQ(tweede.IngevoerdAandeel(0), 0);
    EXPECT_EQ(onderneming->IngevoerdAandeel(0), 50);
    EXPECT_EQ(JaarstukHooks().EigendomsPercentage(*onderneming, 0), 50);
    EXPECT_EQ(JaarstukHooks().EigendomsPercentage(tweede, 0), 100);
    RegistreerJaarstukHooks(&omgeving.stub);
}

// A card that an earlier edition stored with dates of six digits (ddmmyy) lies in the book year as one with
// dates of eight: 100,000, bought "150320" and taken into use "010420", nothing paid. Its whole deduction is
// this year's: 100,000 lies between 58,239 and 107,848 on the 2020 scale, 16,307.
TEST_F(Investeringen, DatesOfSixDigitsAreReadWithTheirCentury) {
    EXPECT_TRUE(DatumInBoekjaar("010420"));
    EXPECT_TRUE(DatumInBoekjaar("01042020"));
    EXPECT_FALSE(DatumInBoekjaar("311219"));
    EXPECT_FALSE(DatumInBoekjaar("010121"));
    EXPECT_TRUE(JaarTot2020("010420"));
    for (const char* datum : {"150320", "15032020"}) {
        SCOPED_TRACE(datum);
        InitOndernemingsInvesteringen();
        OK& k = Kaart(1, 100000);
        rt::bytes::putShortString(k.Bytes.data() + 25, 8, datum);
        rt::bytes::putShortString(k.Bytes.data() + 34, 8, std::string_view(datum).size() == 6 ? "010420" : "01042020");
        k.ZetGetal(OK::Betaald, 2, 0);
        Bereken();
        EXPECT_EQ(OndernemingsKaart(1).Getal(OK::KiaDitJaar, 0), 16307);
        EXPECT_EQ(OndernemingsKaart(1).Getal(OK::AftrekVolgendJaar, 0), 0);
        EXPECT_EQ(Investeringsregel(0, 0, 101).Veld[12], 16307);
    }
}

// The small-scale deduction of a partnership follows the partnership's investments as a whole; each
// partner takes that percentage on his share. A partnership of both at 50 % each, one asset in use:
//  4.000: the partnership is above 2.400, 28 %: 1.120, each partner 2.000 x 28 % = 560 (on his share of
//  2.000 alone each would be under 2.400 and get nothing);
//  100.000: on the 2020 scale between 58.239 and 107.848 the partnership gets 16.307, 16,307 % (1630 in
//  hundredths, cut); each partner 50.000 x 16,307 % = 8.153,5, rounded up 8.154 (on his share of 50.000
//  alone each would get 28 % = 14.000, together far above what the partnership may deduct). The two
//  rounded halves would make 16.308, a euro more than the partnership's: the partner's gives way, 8.153.
TEST_F(Investeringen, APartnersDeductionIsThePartnershipsPercentageOnHisShare) {
    onderneming->Ondernemingsrecord.ZetEigenaar(2);
    JaarstukTekst(0) = "3";
    omgeving.stub.percentages = {{0, 50}, {1, 50}};
    struct Geval {
        Int32 Bedrag, Percentage, Filer, Partner, Geheel;
    };
    for (const Geval g : {Geval{4000, 2800, 560, 560, 1120}, Geval{100000, 1630, 8154, 8153, 16307}}) {
        SCOPED_TRACE(g.Bedrag);
        InitOndernemingsInvesteringen();
        Kaart(1, g.Bedrag);
        Bereken();
        const OK& k = OndernemingsKaart(1);
        for (int p = 0; p < 2; ++p) {
            const Int32 Deel = p == 0 ? g.Filer : g.Partner;
            EXPECT_EQ(k.Getal(OK::KiaPercentage, p), g.Percentage);
            EXPECT_EQ(k.Getal(OK::Kia, p), Deel);
            EXPECT_EQ(k.Getal(OK::KiaDitJaar, p), Deel);
            EXPECT_EQ(Investeringsregel(p, 2, 105).Veld[11], Deel);
        }
        EXPECT_EQ(k.Getal(OK::Kia, 2), g.Geheel);
    }
    JaarstukTekst(0).clear();
}

// The persons' totals stay within the partnership's after its cap of 16.307 too. A partnership of both at
// 50 % each with two assets of 35.000 in use: each card 35.000 x 23,2957 % = 8.153,5, rounded up 8.154, the
// partnership 16.308 and at most 16.307; each person 17.500 x 23,2957 % = 4.076,75, rounded up 4.077 a card
// (the two within the card's 8.154), 8.154 in all: the partner's total 16.307 - 8.154 = 8.153.
TEST_F(Investeringen, ThePersonsTotalsStayWithinThePartnershipsCappedDeduction) {
    onderneming->Ondernemingsrecord.ZetEigenaar(2);
    JaarstukTekst(0) = "3";
    omgeving.stub.percentages = {{0, 50}, {1, 50}};
    InitOndernemingsInvesteringen();
    Kaart(1, 35000);
    Kaart(2, 35000);
    Bereken();
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(OndernemingsKaart(i).Getal(OK::Kia, 0), 4077);
        EXPECT_EQ(OndernemingsKaart(i).Getal(OK::Kia, 1), 4077);
        EXPECT_EQ(OndernemingsKaart(i).Getal(OK::Kia, 2), 8154);
    }
    EXPECT_EQ(Investeringsregel(2, 0, 101).Veld[11], 16307);
    EXPECT_EQ(Investeringsregel(0, 0, 101).Veld[11], 8154);
    EXPECT_EQ(Investeringsregel(1, 0, 101).Veld[11], 8153);
    EXPECT_EQ(Investeringsregel(1, 0, 101).Veld[12], 8153);
    EXPECT_EQ(Investeringsregel(1, 2, 105).Veld[12], 8153);
    JaarstukTekst(0).clear();
}

// The owner that the screen stores as a letter ("b" for "Beide" on 010.00) counts in the very recalculation
// of the enterprise that follows (the one its write runs), not only in the next: a partnership at 50 % each
// with a machine of 40.000 in use, 28 %: 11.200, each person 20.000 x 28 % = 5.600 at once.
TEST_F(Investeringen, TheOwnerJustChosenCountsInTheNextRecalculationOfTheEnterprise) {
    JaarstukTekst(0) = "3";
    JaarstukTekst(13) = "1";
    omgeving.stub.percentages = {{0, 50}, {1, 50}};
    Kaart(1, 40000);
    onderneming->Ondernemingsrecord.ZetEigenaarLetter("a");
    onderneming->RekenJaarstukkenDoor();
    EXPECT_EQ(onderneming->Ondernemingsrecord.Resultaatcijfer(0, 7), 5600);
    EXPECT_EQ(onderneming->Ondernemingsrecord.Resultaatcijfer(1, 7), 0);
    onderneming->Ondernemingsrecord.ZetEigenaarLetter("b");
    onderneming->RekenJaarstukkenDoor();
    EXPECT_EQ(onderneming->Ondernemingsrecord.Eigenaar(), 2);
    EXPECT_EQ(onderneming->Ondernemingsrecord.Resultaatcijfer(0, 7), 5600);
    EXPECT_EQ(onderneming->Ondernemingsrecord.Resultaatcijfer(1, 7), 5600);
    JaarstukTekst(0).clear();
    JaarstukTekst(13).clear();
}

// Without a typed share a person's part follows from the owners: of an enterprise of both, what the other's
// typed share leaves (half each when neither is typed); of accounts divided on the share page (kind 2) or of
// the whole accounts of type 4 with one owner, none (the other partners are third persons, whose part it would
// take); of the owner's own accounts (kind 1, or 3 of another type), the whole. A typed share stands as typed.
TEST_F(Investeringen, AShareNotTypedNeverMakesTheSharesMoreThanTheWhole) {
    RegistreerJaarstukHooks(nullptr);  // the shares as the program has them, not the stub's
    JaarstukTekst(0) = "3";
    struct Geval {
        Int32 Eigenaar, Soort;
        long double Filer, Partner, VerwachtFiler, VerwachtPartner;
        Int32 Vorm = 30;  // the legal-form kind: 34 the whole accounts of type 4, 35 a partner's part of them
    } gevallen[] = {
        {2, 2, 0, 0, 50, 50},     {2, 2, 60, 0, 60, 40},  {2, 2, 0, 30, 70, 30}, {2, 2, 60, 50, 60, 50},
        {2, 2, 120, 0, 120, 0},   {0, 2, 0, 0, 0, 0},     {0, 2, 50, 0, 50, 0},  {1, 2, 0, 0, 0, 0},
        {0, 1, 0, 0, 100, 0},     {1, 3, 0, 0, 0, 100},
        // Type 4 holds the other partners' part as well: none without a typed share, half each of a couple.
        {0, 3, 0, 0, 0, 0, 34},   {1, 3, 0, 40, 0, 40, 34}, {2, 3, 0, 0, 50, 50, 34}, {0, 3, 0, 0, 100, 0, 35},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.Eigenaar) + " " + std::to_string(g.Soort) + " " + std::to_string(g.Vorm) + " " +
                     std::to_string(static_cast<int>(g.Filer)) + " " + std::to_string(static_cast<int>(g.Partner)));
        onderneming->Ondernemingsrecord.ZetEigenaar(g.Eigenaar);
        onderneming->Ondernemingsrecord.ZetRekeningsoort(g.Soort);
        onderneming->Ondernemingsrecord.ZetResultaat(58, g.Vorm);
        ZetIngevoerdAandeel(0, g.Filer);
        ZetIngevoerdAandeel(1, g.Partner);
        EXPECT_EQ(PersoonsPercentage(*onderneming, 0), g.VerwachtFiler);
        EXPECT_EQ(PersoonsPercentage(*onderneming, 1), g.VerwachtPartner);
    }
    ZetIngevoerdAandeel(0, 0);
    ZetIngevoerdAandeel(1, 0);
    JaarstukTekst(0).clear();
    RegistreerJaarstukHooks(&omgeving.stub);
}

// Investments of 2020 take the published scale of 2020: nothing up to 2.400; 28 % from 2.401 to 58.238;
// 16.307 from 58.239 to 107.848; 16.307 less 7,56 % of the part above 107.848 up to 323.544; nothing above.
// The owner of a sole proprietorship, one asset in use in the book year, by hand:
//   2.400: nothing;
//   58.000 x 28 % = 16.240;
//   58.238 x 28 % = 16.306,64, rounded up 16.307;
//   70.000 and 80.000: 16.307 (23,2957 % and 20,38375 %: 2329 and 2038 in hundredths, cut);
//   110.000: 2.152 above 107.848, x 7,56 % = 162,69, cut 162: 16.307 - 162 = 16.145 (14,6772 %: 1467);
//   320.000: 212.152 above, x 7,56 % = 16.038,69, cut 16.038: 16.307 - 16.038 = 269 (0,0840625 %: 8);
//   323.545: above the scale, nothing.
// The card takes the percentage on its amount (cut after adding 0,99), which gives the same amounts.
TEST_F(Investeringen, AssetsOf2020TakeThe2020Scale) {
    struct Geval {
        Int32 Bedrag, Percentage, Kia;
    };
    for (const Geval g : {Geval{2400, 0, 0}, Geval{58000, 2800, 16240}, Geval{58238, 2800, 16307},
                          Geval{70000, 2329, 16307}, Geval{80000, 2038, 16307}, Geval{110000, 1467, 16145},
                          Geval{320000, 8, 269}, Geval{323545, 0, 0}}) {
        SCOPED_TRACE(g.Bedrag);
        InitOndernemingsInvesteringen();
        Kaart(1, g.Bedrag);
        Bereken();
        const OK& k = OndernemingsKaart(1);
        EXPECT_EQ(Investeringsregel(0, 0, 101).Veld[7], g.Percentage);
        EXPECT_EQ(k.Getal(OK::KiaPercentage, 0), g.Percentage);
        EXPECT_EQ(k.Getal(OK::Kia, 0), g.Kia);
        EXPECT_EQ(k.Getal(OK::KiaDitJaar, 0), g.Kia);
        EXPECT_EQ(Investeringsregel(0, 0, 101).Veld[11], g.Kia);
        EXPECT_EQ(Investeringsregel(0, 2, 105).Veld[11], g.Kia);
        EXPECT_EQ(Investeringsregel(1, 2, 105).Veld[11], 0);  // the partner owns nothing of it
    }
}

// A book year from 1 July 2019 to 30 June 2020 with two assets of 70.000, one bought on 31 December 2019
// and one on 1 January 2020: both scales work on the total of 140.000. The scale of 2019 (28 % up to
// 57.321, 16.051 up to 106.150, then less 7,56 % of the part above): 33.850 x 7,56 % = 2.559,06, cut
// 2.559: 16.051 - 2.559 = 13.492, 9,637 % (963 in hundredths); the scale of 2020: 32.152 x 7,56 % =
// 2.430,69, cut 2.430: 16.307 - 2.430 = 13.877, 9,912 % (991). The earlier asset gets 70.000 x 9,637 % =
// 6.746, the later one 70.000 x 9,912 % = 6.938,5, rounded up 6.939; together 13.685.
TEST_F(Investeringen, AnAssetBoughtBefore2020TakesThe2019Scale) {
    KaartenOmDeJaarwisseling(70000);
    Bereken();
    const auto& kia = Investeringsregel(0, 0, 101);
    EXPECT_EQ(kia.Veld[9], 963);
    EXPECT_EQ(kia.Veld[7], 991);
    EXPECT_EQ(Gesorteerd("Kaart 1").Getal(OK::Kia, 0), 6746);
    EXPECT_EQ(Gesorteerd("Kaart 2").Getal(OK::Kia, 0), 6939);
    EXPECT_EQ(kia.Veld[11], 6746 + 6939);
    JaarstukTekst(1).clear();
    JaarstukTekst(2).clear();
}

TEST_F(Investeringen, AnAssetNotYetInUseSplitsItsDeductionByWhatWasPaid) {
    // KIA 28% of 3568 = 999.04 -> 1000 rounded up; of it 400 was paid: 400 this year, 600 next year.
    OK& k = Kaart(1, 3568);
    rt::bytes::putShortString(k.Bytes.data() + 34, 8, "");  // not taken into use
    k.ZetGetal(OK::Betaald, 2, 400);
    Bereken();
    const OK& c = OndernemingsKaart(1);
    EXPECT_EQ(c.Getal(OK::Kia, 0), 1000);
    EXPECT_EQ(c.Getal(OK::KiaDitJaar, 0), 400);
    EXPECT_EQ(c.Getal(OK::AftrekDitJaar, 0), 400);
    EXPECT_EQ(c.Getal(OK::AftrekVolgendJaar, 0), 600);
    EXPECT_EQ(c.Getal(OK::KiaPercentage, 0), 2800);
    EXPECT_EQ(Investeringsregel(0, 0, 105).Veld[5], 400);
    EXPECT_EQ(Investeringsregel(0, 0, 101).Veld[13], 600);
}

TEST_F(Investeringen, EarlierYearCardsSplitTheRestOfTheirDeduction) {
    // A deduction of 1000 of an asset not in use with 400 paid: 400 this year, 600 next year.
    OK& k = OndernemingsKaart(301);
    k.ZetOmschrijving("Oud");
    k.ZetGetal(OK::Aftrek, 2, 1000);
    k.ZetGetal(OK::Betaald, 2, 400);
    Bereken();
    EXPECT_EQ(OndernemingsKaart(301).Getal(OK::AftrekDitJaar, 2), 400);
    EXPECT_EQ(OndernemingsKaart(301).Getal(OK::AftrekVolgendJaar, 2), 600);
    EXPECT_EQ(Investeringsregel(0, 0, 105).Veld[16], 400);
    EXPECT_EQ(Investeringsregel(0, 0, 105).Veld[17], 600);
    EXPECT_EQ(Investeringsregel(0, 2, 105).Veld[17], 600);
    // In use in the book year: all of it this year.
    rt::bytes::putShortString(OndernemingsKaart(301).Bytes.data() + 34, 8, "01022020");
    Bereken();
    EXPECT_EQ(OndernemingsKaart(301).Getal(OK::AftrekDitJaar, 2), 1000);
    EXPECT_EQ(OndernemingsKaart(301).Getal(OK::AftrekVolgendJaar, 2), 0);
}

TEST_F(Investeringen, TheSmallScaleDeductionOfAPersonStopsAt16307) {
    for (int i = 1; i <= 100; ++i) Kaart(i, 600 + i);
    Bereken();
    EXPECT_LE(Investeringsregel(0, 0, 101).Veld[11], 16307);
    EXPECT_LE(Investeringsregel(0, 0, 101).Veld[12], 16307);
    EXPECT_GT(Investeringsregel(0, 0, 101).Veld[0], 57321);
}

TEST_F(Investeringen, CardsBeforeTheReferenceDateUseTheFieldOfTheEarlierRules) {
    KaartenOmDeJaarwisseling(10000);
    Bereken();
    const auto& kia = Investeringsregel(0, 0, 101);
    EXPECT_EQ(kia.Veld[7], 2800);
    EXPECT_EQ(Gesorteerd("Kaart 1").Getal(OK::KiaPercentage, 0), kia.Veld[9]);
    EXPECT_EQ(Gesorteerd("Kaart 2").Getal(OK::KiaPercentage, 0), kia.Veld[7]);
    EXPECT_EQ(OndernemingsKaart(1).Omschrijving(), "Kaart 1");  // dated earlier, sorted first
}

TEST_F(Investeringen, UndatedCardsSortAfterDatedOnesAndGetADescription) {
    OK& metBedrag = OndernemingsKaart(5);
    metBedrag.ZetGetal(OK::Bedrag, 2, 700);
    OK& metOmschrijving = OndernemingsKaart(6);
    metOmschrijving.ZetOmschrijving("Alleen tekst");
    Kaart(9, 500);
    Bereken();
    EXPECT_EQ(OndernemingsKaart(1).Omschrijving(), "Kaart 9");
    EXPECT_EQ(OndernemingsKaart(2).Omschrijving(), "...");
    EXPECT_EQ(OndernemingsKaart(2).Getal(OK::Sorteersleutel), SleutelMetBedrag);
    EXPECT_EQ(OndernemingsKaart(3).Omschrijving(), "Alleen tekst");
    EXPECT_EQ(OndernemingsKaart(3).Nummer(), 3);
}

// Special-investment cards sort by date; of one date the longer description goes first, and cards equal
// in both keep their order; the empty cards follow, and every card is numbered from 101 by its place.
TEST_F(Investeringen, SpecialCardsSortByDateThenLongerDescriptionFirstAndStable) {
    struct Invoer { const char* omschrijving; const char* datum; };
    const Invoer invoer[] = {{"Auto", "01062020"}, {"Pc", "01032020"}, {"Bureau", "01032020"}, {"Kast", "01032020"},
                             {"Bank", "01032020"}};
    auto& kaarten = onderneming->Bijzondere[0];
    for (std::size_t i = 0; i < std::size(invoer); ++i) {
        kaarten[i].ZetOmschrijving(invoer[i].omschrijving);
        rt::bytes::putShortString(kaarten[i].Bytes.data() + 25, 8, invoer[i].datum);
        kaarten[i].ZetGetal(PK::Bedrag, 1000);
    }
    // An empty card before them goes after them.
    std::swap(kaarten[0], kaarten[10]);
    Bereken();
    const char* verwacht[] = {"Bureau", "Kast", "Bank", "Pc", "Auto", ""};
    for (std::size_t i = 0; i < std::size(verwacht); ++i) {
        EXPECT_EQ(kaarten[i].Omschrijving(), verwacht[i]) << i;
        EXPECT_EQ(kaarten[i].Nummer(), EersteBijzondereKaart + i) << i;
    }
    EXPECT_EQ(kaarten[99].Nummer(), 200);
}

TEST_F(Investeringen, DivestmentYearsAndTheThreshold) {
    InitPriveInvesteringen();
    struct Geval { const char* in; const char* uit; };
    const Geval gevallen[] = {{"16", "2016"}, {"98", "1998"}, {"2016", "2016"}, {"1850", ""}, {"x", ""}};
    int i = 201;
    for (const Geval& g : gevallen) {
        PK& k = PriveKaart(0, i++);
        k.ZetOmschrijving(g.in);
        rt::bytes::putShortString(k.Bytes.data() + 25, 8, g.in);
    }
    BerekenDesinvesteringen(0);
    for (int j = 201; j < i; ++j) {
        const PK& k = PriveKaart(0, j);
        bool gevonden = false;
        for (const Geval& g : gevallen)
            if (k.Omschrijving() == g.in) {
                EXPECT_EQ(rt::bytes::getShortString(k.Bytes.data() + 25, 8), g.uit) << g.in;
                gevonden = true;
            }
        EXPECT_TRUE(gevonden);
    }
    // Transfer prices of 2400 in all: no addition; 2401: additions.
    for (Int32 prijs : {2400, 2401}) {
        InitPriveInvesteringen();
        PK& k = PriveKaart(0, 201);
        rt::bytes::putShortString(k.Bytes.data() + 25, 8, "2017");
        k.ZetGetal(PK::Bedrag, 5000);
        k.ZetGetal(PK::Overdrachtsprijs, prijs);
        k.ZetReeel(PK::Percentage, 0, 28);
        BerekenDesinvesteringen(0);
        EXPECT_EQ(PersoonsItem(0, 6239), prijs);
        EXPECT_EQ(PersoonsItem(0, 6238), prijs == 2400 ? 0 : rt::truncNudge(2401 * 0.28L, 0.01L)) << prijs;
    }
    PersoonsCode(0, 12040) = "j";
    PriveKaart(0, 201).ZetGetal(PK::Overdrachtsprijs, 2400);
    BerekenDesinvesteringen(0);
    EXPECT_EQ(PersoonsItem(0, 6238), rt::truncNudge(2400 * 0.28L, 0.01L));
    PersoonsCode(0, 12040) = "";
}

TEST_F(Investeringen, EarlierYearPersonCards) {
    InitPriveInvesteringen();
    PK& k = PriveKaart(1, 251);
    k.ZetOmschrijving("Oud");
    k.ZetGetal(PK::Aftrek, 1000);
    k.ZetGetal(PK::Betaald, 400);
    k.ZetTekst(PK::Caribisch, "j");
    BerekenVoorgaandeJarenPrive(1);
    EXPECT_EQ(PersoonsItem(1, 6233), 400);
    EXPECT_EQ(PersoonsItem(1, 6234), 400);
    EXPECT_EQ(PersoonsItem(1, 6235), 600);
    EXPECT_EQ(PersoonsItem(1, 6236), 400);
    EXPECT_EQ(PersoonsItem(1, 6231), 1000);
}

TEST_F(Investeringen, RealsOfTheCardsAreTenByteExtendedValues) {
    PK& k = onderneming->Bijzondere[0][0];
    k.ZetReeel(PK::Aandeel, 0, 37.5L);
    EXPECT_EQ(k.Reeel(PK::Aandeel), 37.5L);
    // 37.5 = 1.171875 x 2^5: exponent 0x4004, mantissa 0x9600000000000000.
    const std::array<uint8_t, 10> verwacht = {0, 0, 0, 0, 0, 0, 0, 0x96, 0x04, 0x40};
    EXPECT_TRUE(std::equal(verwacht.begin(), verwacht.end(), k.Bytes.begin() + 157));
}

// Every figure a run computes is cleared before the next run; the bytes between them, the earlier
// deduction and this year's part of it stay as stored. The cards hold stale bytes 0xAB everywhere after
// their texts, so that their amounts (0xABABABAB, negative) stay below the minimum and nothing is
// computed anew but the sort key, the shares and the percentages.
TEST_F(Investeringen, ARecalculationClearsTheFiguresOfTheLastRunAndNothingElse) {
    auto alle = [](const auto& k, std::size_t van, std::size_t tot, uint8_t b) {
        return std::all_of(k.Bytes.begin() + van, k.Bytes.begin() + tot, [b](uint8_t x) { return x == b; });
    };
    OK& o = OndernemingsKaart(1);
    std::fill(o.Bytes.begin() + 43, o.Bytes.end(), 0xAB);
    PK& p = onderneming->Bijzondere[0][0];
    std::fill(p.Bytes.begin() + 43, p.Bytes.end(), 0xAB);
    Bereken();
    ASSERT_EQ(OndernemingsKaart(1).Omschrijving(), "...");  // still the first card: the lowest key
    // Enterprise card, three figures of 4 bytes per field: KiaPercentage 67 and Meldingsvlag 79 up to 91;
    // Kia 103-114; KiaDitJaar 127 up to EiaDitJaar 211-222; AftrekVolgendJaar 235 up to Leeg283 283-294;
    // the reals MiaPercentage 331-360 and EiaPercentage 391-420.
    for (auto [van, tot] : {std::pair{67, 91}, {103, 115}, {127, 223}, {235, 295}, {331, 361}, {391, 421}})
        EXPECT_TRUE(alle(o, van, tot, 0)) << van;
    // Kept: 91-102, EerderAfgetrokken 115-126, AftrekDitJaar 223-234, 295-322 before the sort key (323),
    // the third share's percentage 381-390 and the fields from 421 on.
    for (auto [van, tot] : {std::pair{91, 103}, {115, 127}, {223, 235}, {295, 323}, {381, 391}, {421, 449}})
        EXPECT_TRUE(alle(o, van, tot, 0xAB)) << van;
    // Special card, one figure per field: KiaPercentage 51 and Meldingsvlag 55 up to 59; Kia 63-66;
    // KiaDitJaar 71 up to MiaBasis 119-122; the reals MiaPercentage 147-156 and EiaPercentage 167-176.
    for (auto [van, tot] : {std::pair{51, 59}, {63, 67}, {71, 123}, {147, 157}, {167, 177}})
        EXPECT_TRUE(alle(p, van, tot, 0)) << van;
    // EigenBetaald and EigenBedrag are the card's own amounts (kind "a" not set: the whole amounts).
    EXPECT_EQ(p.Getal(PK::EigenBedrag), p.Getal(PK::Bedrag));
    EXPECT_EQ(p.Getal(PK::EigenBetaald), p.Getal(PK::Betaald));
    EXPECT_EQ(p.Reeel(PK::Aandeel), 100);
    // Kept: 59-62, Overdrachtsprijs 67-70, Volgnummer 131-138, 143-146 after the sort key, and 177 on.
    for (auto [van, tot] : {std::pair{59, 63}, {67, 71}, {131, 139}, {143, 147}, {177, 205}})
        EXPECT_TRUE(alle(p, van, tot, 0xAB)) << van;
}

}  // namespace

namespace {

// Clears a card of which every byte is 0xFF and returns the byte ranges [van, tot) that came out zero.
template <class Kaart>
std::vector<std::pair<std::size_t, std::size_t>> GewisteReeksen() {
    Kaart k;
    k.Bytes.fill(0xFF);
    k.WisVorigeBerekening();
    std::vector<std::pair<std::size_t, std::size_t>> reeksen;
    for (std::size_t i = 0; i < k.Bytes.size(); ++i) {
        EXPECT_TRUE(k.Bytes[i] == 0 || k.Bytes[i] == 0xFF) << i;
        if (k.Bytes[i] != 0) continue;
        if (!reeksen.empty() && reeksen.back().second == i) ++reeksen.back().second;
        else reeksen.push_back({i, i + 1});
    }
    return reeksen;
}

}  // namespace

// What a run of the deduction clears of the last run, at the card's own offsets; the entered fields, the
// amount this year of an earlier card and the bytes kept as they came stay.
TEST(InvesteringsKaart, ANewRunClearsExactlyTheFiguresOfTheLastOne) {
    using R = std::vector<std::pair<std::size_t, std::size_t>>;
    // KiaPercentage..Meldingsvlag, Kia, KiaDitJaar..EiaDitJaar, AftrekVolgendJaar..Leeg283, the MIA and
    // the EIA percentages.
    EXPECT_EQ(GewisteReeksen<OK>(), (R{{67, 91}, {103, 115}, {127, 223}, {235, 295}, {331, 361}, {391, 421}}));
    // KiaPercentage..Meldingsvlag, Kia, KiaDitJaar..EigenBedrag, the MIA and the EIA percentages.
    EXPECT_EQ(GewisteReeksen<PK>(), (R{{51, 59}, {63, 67}, {71, 131}, {147, 157}, {167, 177}}));
}
