/*
 * Pins the state that the whole calculation shares: which entity and person a value belongs to,
 * how period texts are split and joined, the bounds of the value tables, and how the tables are
 * allocated, cleared and handed to other parts through hooks. The tests write the global tables
 * directly, call the function and read the globals back, relying on the RekenTest fixture to reset
 * them before each test. The tests that register hooks take them away again at their end.
 */
#include "calculation/Rekenstaat.h"

#include "calculation/Lijfrente.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/tests/RekenTestHulp.h"
#include "foundation/VitUtils.h"
#include "returndata/AangifteHooks.h"
#include "returndata/RekenToestand.h"

using RekenstaatTest = RekenTest;

TEST_F(RekenstaatTest, EntitiesAndPersons) {
    struct Geval {
        int e, groepTotaal, rol;
        bool partner;
    };
    // Entities come in groups of four, from 0, 4 and 8, and the third of each group is its total:
    // 9 lies in the group from 8, so its total is 10 and its role 1, the partner. The negative -3
    // is not refused; it gives total 2 and role -3, in line with C++ division and remainder
    // rounding toward zero.
    const Geval gevallen[] = {{0, 2, 0, false}, {1, 2, 1, true},  {3, 2, 3, false}, {4, 6, 0, false},
                              {5, 6, 1, true},  {6, 2, 2, false}, {8, 10, 0, false}, {9, 10, 1, true},
                              {11, 2, 3, false}, {-3, 2, -3, false}};
    for (const auto& g : gevallen) {
        EXPECT_EQ(GroepTotaalEntiteit(g.e), g.groepTotaal) << g.e;
        EXPECT_EQ(RolInGroep(g.e), g.rol) << g.e;
        EXPECT_EQ(IsPartnerEntiteit(g.e), g.partner) << g.e;
    }
    EXPECT_EQ(AnderePersoon(0), 1);
    EXPECT_EQ(AnderePersoon(1), 0);
    // Index 2 is no swap: it gives 0 just as 1 does, so applying the function twice returns to the
    // start only for 0 and 1.
    EXPECT_EQ(AnderePersoon(2), 0);
}

TEST_F(RekenstaatTest, ChoosingEntities) {
    EXPECT_EQ(KiesGroepEntiteit(1, 4), 6);
    EXPECT_EQ(KiesGroepEntiteit(0, 4), 4);
    // The flag stays set for the rest of the test. The same Dutch period joins only the group from
    // 4, where 5 now gives the total 6; 8 stays 8.
    ZelfdeNLDPeriode = true;
    EXPECT_EQ(KiesGroepEntiteit(0, 5), 6);
    EXPECT_EQ(KiesGroepEntiteit(0, 8), 8);
    EXPECT_EQ(KiesEntiteit(0, 1), 1);
    EXPECT_EQ(KiesEntiteit(1, 1), 2);
    // With the first argument 0, ZelfdeNLDPeriode alone left entity 1 as it was; the joint figures
    // are what lead to the total 2.
    GezamenlijkeCijfers = true;
    EXPECT_EQ(KiesEntiteit(0, 0), 2);
}

TEST_F(RekenstaatTest, BothDutchPeriodNeedsTheSamePeriod) {
    IsMBiljet = {true, true, true};
    BerekeningsVariant = {2, 2};
    ZelfdeNLDPeriode = false;
    EXPECT_FALSE(BeideNLDPeriode(0));
    ZelfdeNLDPeriode = true;
    EXPECT_TRUE(BeideNLDPeriode(0));
    // GezamenlijkeCijfers is still false from the fixture, so the total 2 follows here from the
    // shared Dutch period.
    EXPECT_EQ(KiesEntiteit(0, 0), 2);
    // One person outside variant 2 is enough to end it, also with the M flags and the same period
    // still set.
    BerekeningsVariant = {2, 1};
    EXPECT_FALSE(BeideNLDPeriode(1));
}

TEST_F(RekenstaatTest, WholeYearPartners) {
    for (int s = 0; s <= 6; ++s) {
        // PartnerAanwezig stays 0 all along, so the answer rests on the status alone.
        PartnerStatus = s;
        EXPECT_EQ(HeelJaarPartners(), s == 2 || s == 3) << s;
    }
}

TEST_F(RekenstaatTest, Periods) {
    AnsiString van = "x", tot = "y";
    SplitsPeriode("0101-3112", van, tot);
    EXPECT_EQ(van, "0101");
    EXPECT_EQ(tot, "3112");
    // Eight and ten characters: only the exact length of nine is split. At the first of them van
    // and tot still hold 0101 and 3112, so the empty results show that a bad period clears its
    // outputs instead of leaving the old ones.
    for (const char* fout : {"0101-311", "0101-31122"}) {
        SplitsPeriode(fout, van, tot);
        EXPECT_EQ(van, "");
        EXPECT_EQ(tot, "");
    }
    AnsiString periode = "oud";
    // A missing half keeps the dash, so "-3112" still shows which half was given; only two empty
    // halves give an empty text.
    MaakPeriode("", "3112", periode);
    EXPECT_EQ(periode, "-3112");
    MaakPeriode("", "", periode);
    EXPECT_EQ(periode, "");
    MaakPeriode("0107", "3112", periode);
    EXPECT_EQ(periode, "0107-3112");
}

TEST_F(RekenstaatTest, VariantTabs) {
    EXPECT_TRUE(KanBinnBuit(0, 0));
    EXPECT_FALSE(KanBinnBuit(0, 2));
    EXPECT_FALSE(KanBinnBuit(0, 4));
    // Being foreign with a C form opens choice 2 but not 4, the Dutch period.
    IsCBiljet[0] = IsBuitenlands[0] = true;
    EXPECT_TRUE(KanBinnBuit(0, 2));
    EXPECT_FALSE(KanBinnBuit(0, 4));
    try {
        // Value 1 is refused with an exception instead of the answer false, and its message is
        // compared literally.
        KanBinnBuit(0, 1);
        FAIL();
    } catch (const EVitFouten& e) {
        EXPECT_STREQ(e.what(), "Foute waarde nweBob in KanBinnBuit");
    }
    EXPECT_EQ(BoBNamen[2], "Bij kwalificeren");
    EXPECT_EQ(BoBNamen[4], "NLD periode");
}

TEST_F(RekenstaatTest, ValuesByPersonAndRangeChecks) {
    BerekeningsVariant = {1, 0};
    T(1, 0, 418) = 1234;
    K(0, 2, 135) = 77;
    // True reads item 418 from T in the variant chosen for person 0, which is 1 here; false reads
    // item 135 from K.
    EXPECT_EQ(GeefWaarde(true, 418, 101, 0), 1234);
    EXPECT_EQ(GeefWaarde(false, 1, 135, 0), 77);
    // Variants run from 0 to 2, entities from 0 to 11 and items from 1. The values lie in one flat
    // array, so without these checks a wrong index could reach another cell unnoticed.
    EXPECT_THROW(T(3, 0, 1), rt::ERangeError);
    EXPECT_THROW(T(0, 12, 1), rt::ERangeError);
    EXPECT_THROW(T(0, 0, 0), rt::ERangeError);
    EXPECT_THROW(K(0, 0, 171), rt::ERangeError);
    EXPECT_THROW(IsKwalificerendGekozen(2), rt::ERangeError);
    EXPECT_THROW(RekenTekst(0, 40), rt::ERangeError);
}

// Allocation zero-fills, and a reset without a table allocates it instead of ending the program.
TEST_F(RekenstaatTest, TablesAllocatedZeroFilledAndOnDemand) {
    VrijAangifteWaarden();
    EXPECT_FALSE(Waardetabel);
    WisAangifteWaarden();
    ASSERT_TRUE(Waardetabel);
    // Freed once more because MaakAangifteWaarden keeps tables that exist; only after this does
    // the loop below look at a fresh allocation.
    VrijAangifteWaarden();
    MaakAangifteWaarden();
    ASSERT_TRUE(Waardetabel && VorigeWaardetabel);
    for (Int32 w : Waardetabel->w) ASSERT_EQ(w, 0);
    (*VorigeWaardetabel)(0, 0, 5) = 9;
    T(2, 11, 1000) = 5;
    MaakAangifteWaarden();  // keeps the tables
    EXPECT_EQ(T(2, 11, 1000), 5);
    // The reset covers more than the value table, so a flag, a period block and a text are dirtied
    // as well.
    HerberekenVlag = GezamenlijkeCijfers = true;
    Periodeblok[1].Dagen1 = 3;
    RekenTekst(1, 15) = "01012020";
    WisAangifteWaarden();
    EXPECT_EQ(T(2, 11, 1000), 0);
    EXPECT_EQ((*VorigeWaardetabel)(0, 0, 5), 9);  // last year's figures stay
    EXPECT_FALSE(HerberekenVlag || GezamenlijkeCijfers);
    EXPECT_EQ(Periodeblok[1].Dagen1, 0);
    EXPECT_EQ(RekenTekst(1, 15), "");
}

// Every block of the last run is cleared, the texts (long ones with room of their own among them) to
// empty and the address blocks, credits, ratios and flags to their zero values.
TEST_F(RekenstaatTest, ClearingTheRunsBlocksLeavesNothingOfTheLastRun) {
    const AnsiString lang(60, 'x');
    for (int p = 0; p < 2; ++p) {
        for (auto& t : RekenTeksten[p]) t = lang;
        for (auto& c : RekenCodes[p]) c = "j";
        for (auto* blokken : {&Adresblokken, &AdresblokkenAangifte})
            for (TAdresblok& b : (*blokken)[p]) {
                // A text field added to TAdresblok must be added here and to the sum of texts
                // below, or this test passes without covering it.
                for (AnsiString* t : {&b.Voorletters, &b.Tussenvoegsel, &b.Achternaam, &b.Naam, &b.Adresregel1,
                                      &b.Adresregel2, &b.Adresregel3, &b.Postcode, &b.Plaats, &b.Geboortedatum,
                                      &b.Landcode, &b.Bsn})
                    *t = lang;
                b.Gevuld = b.Geldig = true;
                b.Foutcode = 7;
            }
        Kortingsblok[p] = {lang, lang};
        ReserveringsruimteTekst[p] = lang;
        PremiePercentages[p] = {1, 2, 3, 4};
        for (int v = 0; v < 3; ++v) {
            for (auto& rij : Kortingstabel[v][p]) rij.fill(1.5L);
            BoxVerhoudingen[v][p].fill(0.25L);
            Box1Berekend[v][p] = true;
        }
        PartnerKerncijfers[p].fill(11);
    }
    PercentageTekst.fill(lang);
    WisRekenBlokken();
    for (int p = 0; p < 2; ++p) {
        for (const auto& t : RekenTeksten[p]) EXPECT_EQ(t, "");
        for (const auto& c : RekenCodes[p]) EXPECT_EQ(c, "");
        for (int k = 0; k < 2; ++k) {
            const TAdresblok& a = Adresblokken[p][k];
            const TAdresblok& b = AdresblokkenAangifte[p][k];
            for (const TAdresblok* x : {&a, &b}) {
                // The joined text is empty only when each of its parts is.
                EXPECT_EQ(x->Voorletters + x->Tussenvoegsel + x->Achternaam + x->Naam + x->Adresregel1 +
                              x->Adresregel2 + x->Adresregel3 + x->Postcode + x->Plaats + x->Geboortedatum +
                              x->Landcode + x->Bsn,
                          "");
                EXPECT_FALSE(x->Gevuld || x->Geldig);
                EXPECT_EQ(x->Foutcode, 0);
            }
        }
        EXPECT_EQ(Kortingsblok[p].Geboortedatum + Kortingsblok[p].Peildatum, "");
        EXPECT_EQ(ReserveringsruimteTekst[p], "");
        // The four percentages were filled with 1 to 4, all positive, so a leftover cannot be
        // cancelled out in the sum.
        EXPECT_EQ(PremiePercentages[p].Som + PremiePercentages[p].Aow + PremiePercentages[p].Anw +
                      PremiePercentages[p].Wlz,
                  0);
        for (int v = 0; v < 3; ++v) {
            EXPECT_EQ(Kortingstabel[v][p], THeffingskortingRecord{});
            for (long double x : BoxVerhoudingen[v][p]) EXPECT_EQ(x, 0);
            EXPECT_FALSE(Box1Berekend[v][p]);
        }
        for (Int32 x : PartnerKerncijfers[p]) EXPECT_EQ(x, 0);
    }
    for (const auto& t : PercentageTekst) EXPECT_EQ(t, "");
}

TEST_F(RekenstaatTest, HooksOfTheReturnData) {
    RegistreerRekenstaat();
    // Set after registering: the hook reads the variant at the time of the call, not a copy taken
    // at registration.
    BerekeningsVariant = {2, 1};
    EXPECT_EQ(RekenHooks().GekozenVariant(0), 2);
    NieuweAangifteVlag = 0;
    RekenHooks().ZetNieuweAangifteVlag();
    EXPECT_EQ(NieuweAangifteVlag, 1);
    T(0, 0, 1) = 4;
    RekenHooks().WisAangifteWaarden();
    EXPECT_EQ(T(0, 0, 1), 0);
    // The tables of a new return: no partner answer of the last return stays.
    SamenwoonAntwoord = "j";
    WisAangifteTabellen();
    EXPECT_EQ(SamenwoonAntwoord, "");
    // The registration is global and would outlive this test.
    RegistreerRekenHooks(nullptr);
    RegistreerRekenToestandHooks(nullptr);
}

TEST_F(RekenstaatTest, TheCardCalculationSeesTheCalculationState) {
    RegistreerRekenstaat();
    IsBuitenlands = {false, true, true};
    IsMBiljet = {false, true, true};
    Emigratie = true;
    EXPECT_FALSE(RekenToestand().IsBuitenlands(0));
    EXPECT_TRUE(RekenToestand().IsBuitenlands(1));
    EXPECT_TRUE(RekenToestand().IsMBiljet(2));
    EXPECT_TRUE(RekenToestand().Emigratie());
    // The partner's period row for kind 8 points at variant 2, entity 1 + 8.
    Periodetabel[1][2] = TVariantRecord{};
    Periodetabel[1][2].Variant = 2;
    Periodetabel[1][2].Soort = 8;
    Periodetabel[1][2].EntiteitOffset = 1;
    T(2, 9, 420) = 1234;
    EXPECT_EQ(RekenToestand().WaardeVoorPeriode(1, 420, 8), 1234);
    RegistreerRekenToestandHooks(nullptr);
    // IsBuitenlands[1] is still true here, so the false comes from having no hooks registered.
    EXPECT_FALSE(RekenToestand().IsBuitenlands(1));
    RegistreerRekenHooks(nullptr);
    IsBuitenlands = {};
    IsMBiljet = {};
    // The fixture's SetUp does not itself reset Emigratie or the period table, so they are put
    // back by hand.
    Emigratie = false;
    Periodetabel[1][2] = TVariantRecord{};
}
