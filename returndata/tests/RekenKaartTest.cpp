/*
 * Exercises RekenKaartDoor, which recalculates the global card HuidigeKaart in place according to
 * a kind number. A table of cases compares the amounts, while separate tests look at the texts, at
 * kinds whose expected figures come from other functions, and at kinds that ask the hooks for a
 * person's residence. The card is shared state, so a test loads it, runs the calculation and reads
 * the same card back; some blocks deliberately run a second time on the card the first run left.
 * Tests that register a hooks object take it away again at their end.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/KaartRecords.h"
#include "returndata/RekenKaart.h"
#include "returndata/RekenToestand.h"

namespace {

using Bedragen = std::vector<std::pair<int, rt::Int32>>;

// One case: "in" holds the slot and amount pairs set before the run, "uit" the pairs expected to
// differ after it. The texts default to empty and are filled by position, so a row has to spell
// out the earlier ones as "" to reach a later one.
struct Geval {
    const char* naam;
    uint8_t soort;
    Bedragen in;
    Bedragen uit;
    const char* codeteken = "";
    const char* veldA = "";
    const char* tekstB = "";
    const char* omschrijving = "";
    const char* veldC = "";
    const char* kaartCode = "";
};

// Starts from a fresh TKaart, so slots missing from "in" hold the card's defaults and nothing
// leaks in from the previous case. The person letter is A for all cases.
TKaart Kaart(const Geval& g) {
    TKaart k;
    k.KaartCode = g.kaartCode;
    k.Persoonsletter = "A";
    k.Codeteken = g.codeteken;
    k.VeldA = g.veldA;
    k.TekstB = g.tekstB;
    k.Omschrijving = g.omschrijving;
    k.VeldC = g.veldC;
    for (auto [slot, w] : g.in) k.Bedrag[static_cast<std::size_t>(slot)] = w;
    return k;
}

// Each kind by its examples and boundaries; the slots not named in "uit" keep their values.
TEST(RekenKaart, KindsByCase) {
    // The texts after "uit" are, in order, codeteken, veldA, tekstB, omschrijving, veldC and
    // kaartCode. Rounding differs by kind: kind 7 cuts 1001 x 0.7 = 700.7 down to 700, while kind
    // 36 rounds halves to even, so 101 x 1.5 = 151.5 becomes 152 but 1 x 2.5 becomes 2. In "43
    // split" 100 - 30 gives 70, 50 - 80 is held at 0, and slot 3 is 100 + 50 = 150.
    const Geval gevallen[] = {
        {"7 negative stays", 7, {{2, -100}}, {{3, -100}}},
        {"7 seventy percent", 7, {{2, 1001}}, {{3, 700}}},
        {"7 exact product", 7, {{2, 10}}, {{3, 7}}},
        {"28 j", 28, {{1, 1000}, {2, 5}}, {{3, 200}, {2, 0}, {4, 0}}, "j"},
        {"28 without j", 28, {{1, 1000}}, {{3, 1000}, {4, 1}}, "", "", "", "boete"},
        {"28 j never negative", 28, {{1, -10}}, {{3, 0}}, "j"},
        {"36 rate 1,5 rounds half to even", 36, {{1, 101}}, {{2, 152}}, "", "1,5"},
        {"36 rate 2,5 on 1", 36, {{1, 1}}, {{2, 2}}, "", "2,5"},
        {"36 rate 0,5 on 5", 36, {{1, 5}}, {{2, 2}}, "", "0,5"},
        {"36 unreadable", 36, {{1, 101}, {2, 9}}, {{2, 0}}, "", "abc"},
        {"36 beyond 32 bits", 36, {{1, 2000000000}}, {{2, 0}}, "", "2"},
        {"1 days and distance", 1, {{1, 9}, {2, -3}}, {{1, 7}, {2, 0}}},
        {"2", 2, {{1, 10}, {4, 1}, {5, 2}, {6, 3}, {7, 4}}, {{8, 0}}},
        {"5 no period", 5, {{1, 300000}, {2, 150}, {3, 9}, {6, 1}}, {{2, 150}, {3, 0}, {6, 0}}},
        {"5 empty", 5, {{1, 0}, {2, 0}}, {{3, 0}}, "", "0101-3112"},
        {"5 vacant", 5, {{1, 300000}, {2, 0}}, {{2, 100}, {3, 0}, {6, 1}}, "", "0101-3112", "", "", "l"},
        {"11", 11, {{1, 100}, {2, 350}}, {{3, 250}}},
        {"14 j", 14, {{1, 1}, {2, 2}, {4, 4}}, {{3, 7}, {0, 7}}, "j"},
        {"14 n", 14, {{1, 1}, {2, 2}, {4, 4}, {0, 9}}, {{3, 7}, {0, 0}}, "n"},
        {"15 no value", 15, {{1, 0}, {2, 50}, {3, 9}}, {{2, 0}, {3, 0}}, "", "0101-3112"},
        {"17 under 20", 17, {{1, 10}, {2, 100}, {3, 9}}, {{3, 0}}, "", "01012010"},
        {"20", 20, {{1, 100}, {2, 150}, {4, 50}}, {{2, 100}, {3, 50}}},
        {"20 negatives", 20, {{1, -5}, {2, -5}, {4, -5}}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"25 described", 25, {}, {{3, 1}}, "", "", "", "tekst"},
        {"25 empty", 25, {{3, 7}}, {{3, 0}}},
        {"26 j", 26, {{2, 100}}, {{3, 100}, {4, 0}, {5, 0}}, "j"},
        {"26 s", 26, {{2, 100}}, {{3, 0}, {4, 100}, {5, 0}}, "s"},
        {"26 other", 26, {{2, 100}}, {{3, 0}, {4, 0}, {5, 100}}},
        // 10,000 net tonnes a whole year: 366 days at 70.37 a day is 25,755; half of it is the share's profit.
        {"27 tonnage", 27, {{1, 500}, {2, 10000}}, {{4, 366}, {10, 7037}, {5, 25755}, {3, 12877}}, "", "0101-3112"},
        {"29 whole property", 29, {{1, 0}, {4, 100}, {5, 200000}, {7, 0}}, {{8, 200000}}},
        {"29 empty card", 29, {{4, 50}, {3, 9}}, {{4, 0}, {3, 0}, {8, 0}}},
        {"31 j", 31, {{1, 40}, {2, 100}}, {{3, 60}}, "j"},
        {"31 n", 31, {{1, 40}, {2, 100}, {3, 5}}, {{3, 0}}},
        {"34 a", 34, {{1, 500}}, {{2, 500}, {4, 1}}, "a"},
        {"34 e", 34, {{1, 500}, {2, 9}}, {{2, 0}, {4, 0}}, "e", "", "x", "y"},
        {"34 f without texts", 34, {{1, 500}}, {{2, 0}, {4, 1}}, "f"},
        {"35 Belgium", 35, {{2, 80}}, {{6, 80}, {7, 0}}, "j", "", "bel"},
        {"35 Germany", 35, {{2, 80}}, {{6, 0}, {7, 80}}, "", "", "deu"},
        {"39 negative income", 39, {{2, -5}}, {{4, 0}}},
        {"40", 40, {{1, 100}, {2, -7}, {3, 4}}, {{3, 0}, {4, 0}, {5, 0}}},
        {"41 j", 41, {{1, 1}, {2, 2}}, {{3, 3}}, "j"},
        {"41 n", 41, {{1, 1}, {2, 2}, {3, 8}}, {{3, 0}}},
        {"43 split", 43, {{6, 100}, {7, 30}, {11, 50}, {12, 80}}, {{8, 70}, {13, 0}, {3, 150}}},
        {"44 j", 44, {{2, 1001}}, {{3, 1001}, {4, 200}}, "j"},
        {"44 j negative", 44, {{2, -10}}, {{2, 0}, {3, 0}, {4, 0}}, "j"},
        {"44 n", 44, {{2, 1001}, {3, 1}, {4, 1}}, {{3, 0}, {4, 0}}},
        {"46", 46, {{1, 5}}, {{3, 1}, {10, 0}, {6, 1}}, "j", "nl123", "", "fonds"},
        {"46 no city, no j", 46, {{1, 5}, {6, 1}}, {{3, 0}, {6, 0}}},
        {"47 Belgium", 47, {{1, 20}, {2, 100}, {3, 9}}, {{3, 0}, {4, 100}, {5, 100}, {6, 20}, {7, 0}, {8, 0}}, "", "", "Bel"},
        {"47 other", 47, {{1, 20}, {2, -100}}, {{4, 0}, {5, 0}, {6, 0}}, "", "", "FRA"},
        {"48 Germany", 48, {{2, 100}}, {{3, 100}, {4, 0}}, "", "", "deu"},
        {"50", 50, {{1, 30}, {2, 0}}, {{5, 30}, {6, 1}}, "j", "", "bel"},
        {"51", 51, {{3, 100}}, {{2, 1}}, "", "", "", "polis"},
        {"51 complete", 51, {{3, 100}, {2, 1}}, {{2, 0}}, "", "", "123", "polis"},
        {"52 j", 52, {{2, 100}, {3, 10}, {5, 9}}, {{4, 100}, {5, 0}, {6, 0}, {7, 0}}, "j"},
        {"53 foreign", 53, {{4, 10}}, {{5, 1}}, "", "", "bel"},
        {"53 Dutch", 53, {{4, 10}}, {{5, 0}}, "", "", "nld"},
        {"54 foreign institution", 54, {{3, 100}}, {{4, 0}, {5, 0}}, "j", "x1", "12a3"},
        {"54 missing numbers", 54, {{3, 100}}, {{4, 1}, {5, 1}}},
        {"54 nothing given", 54, {{3, 0}, {4, 1}, {5, 1}}, {{4, 0}, {5, 0}}},
        {"58", 58, {{1, 1}}, {{5, 1}}},
        {"58 numbered", 58, {{1, 1}}, {{5, 0}}, "", "", "123"},
        {"59", 59, {{1, 1}}, {{4, 1}}},
        {"60 j", 60, {{5, 7}, {6, 100}, {11, 50}}, {{8, 100}, {13, 50}, {14, 7}, {15, 100}, {16, 50}, {3, 150}}, "j"},
        {"60 n", 60, {{5, 7}, {6, 100}, {14, 1}}, {{3, 100}, {8, 100}, {14, 0}, {15, 0}, {16, 0}}},
        {"61 j", 61, {{2, 30}, {3, 100}}, {{4, 70}}, "j"},
        {"62 j", 62, {{2, 30}, {3, 100}}, {{1, 30}, {4, 100}}, "j"},
        {"62 n", 62, {{1, 5}, {2, 30}, {3, 100}, {4, 5}}, {{1, 0}, {4, 0}}},
    };
    for (const Geval& g : gevallen) {
        HuidigeKaart = Kaart(g);
        // Copied after the inputs are loaded but before the calculation, so that a slot the case
        // does not name must come out exactly as it went in.
        TKaart verwacht = HuidigeKaart;
        for (auto [slot, w] : g.uit) verwacht.Bedrag[static_cast<std::size_t>(slot)] = w;
        RekenKaartDoor(g.soort);
        // Compares the whole array of amounts, not the texts, because several kinds also rewrite
        // the texts; the case name tells which row failed.
        EXPECT_EQ(HuidigeKaart.Bedrag, verwacht.Bedrag) << g.naam;
    }
}

// The texts are changed on the card as well as the amounts. A block that needs a clean start
// assigns an empty TKaart first, because the previous run's results are still on the global card.
TEST(RekenKaart, TextsOfTheCard) {
    HuidigeKaart = TKaart{};
    HuidigeKaart.VeldA = "abc";
    RekenKaartDoor(36);
    // A rate that cannot be read as a number is wiped from the card; the table's "36 unreadable"
    // row shows that the amount becomes 0 with it.
    EXPECT_EQ(HuidigeKaart.VeldA, "");

    HuidigeKaart = TKaart{};
    HuidigeKaart.VeldC = "t l";
    HuidigeKaart.TekstB = "0363-010 1234";
    HuidigeKaart.Land = "bel";
    RekenKaartDoor(5);
    // Of "t l" just the first character is kept, as a capital.
    EXPECT_EQ(HuidigeKaart.VeldC, "T");
    EXPECT_EQ(HuidigeKaart.TekstB, "03630101234");
    EXPECT_EQ(HuidigeKaart.Land, "BEL");
    // This card has a foreign country and no address at all, and still gets no postcode mark.
    EXPECT_EQ(HuidigeKaart.PostcodeFout, "");

    // The address check of a Dutch address.
    HuidigeKaart = TKaart{};
    HuidigeKaart.Straat = "Dorpsstraat";
    HuidigeKaart.Huisnummer = "12a";
    // A postcode starting with 0 is put in capitals and kept for the user to see, but marked with
    // "?". The house number loses its letter.
    HuidigeKaart.Postcode = "0123 ab";
    HuidigeKaart.Plaats = "Ergens";
    RekenKaartDoor(5);
    EXPECT_EQ(HuidigeKaart.Huisnummer, "12");
    EXPECT_EQ(HuidigeKaart.Postcode, "0123 AB");
    EXPECT_EQ(HuidigeKaart.PostcodeFout, "?");
    EXPECT_EQ(HuidigeKaart.AdresOnvolledig, "");
    // Second run on the same card: the mark from the first run must disappear once the postcode is
    // right, and the missing town now sets the other mark instead.
    HuidigeKaart.Postcode = "1234 ab";
    HuidigeKaart.Plaats.clear();
    RekenKaartDoor(5);
    EXPECT_EQ(HuidigeKaart.PostcodeFout, "");
    EXPECT_EQ(HuidigeKaart.AdresOnvolledig, "?");

    HuidigeKaart = TKaart{};
    // Kind 15 keeps one capital letter of this text, where kind 5 above treats the same field as
    // an object number.
    HuidigeKaart.TekstB = "x-woz";
    RekenKaartDoor(15);
    EXPECT_EQ(HuidigeKaart.TekstB, "X");

    HuidigeKaart = TKaart{};
    // "Een omschrijving die" is exactly 20 characters, so the cut falls just before the next
    // blank.
    HuidigeKaart.Omschrijving = "Een omschrijving die langer is dan twintig";
    RekenKaartDoor(29);
    EXPECT_EQ(HuidigeKaart.Omschrijving, "Een omschrijving die");

    HuidigeKaart = TKaart{};
    HuidigeKaart.Codeteken = "j";
    HuidigeKaart.TekstB = "bel";
    RekenKaartDoor(35);
    // The "j" does not survive on this card, which has no amounts, while the country code is kept
    // in capitals.
    EXPECT_EQ(HuidigeKaart.Codeteken, "");
    EXPECT_EQ(HuidigeKaart.TekstB, "BEL");

    HuidigeKaart = TKaart{};
    HuidigeKaart.TekstB = "iets";
    // Without a "j" on the card kind 52 empties this text.
    RekenKaartDoor(52);
    EXPECT_EQ(HuidigeKaart.TekstB, "");

    HuidigeKaart = TKaart{};
    HuidigeKaart.Straat = "s";
    // Both marks are set beforehand to show that kind 33 clears them, even though the address
    // consists of a street alone.
    HuidigeKaart.PostcodeFout = "?";
    HuidigeKaart.AdresOnvolledig = "?";
    HuidigeKaart.Bedrag[6] = 10;
    RekenKaartDoor(33);
    EXPECT_EQ(HuidigeKaart.PostcodeFout, "");
    EXPECT_EQ(HuidigeKaart.AdresOnvolledig, "");
    EXPECT_EQ(HuidigeKaart.Bedrag[18], 1);
}

// Slot 1 is the yearly rent, slot 4 the percentage owned and slot 5 the full value. The expected
// figures come from WaardeVerhuurdeWoning itself, so the test guards how the card passes its
// amounts on and not the function's own table.
TEST(RekenKaart, Kind29WholeOwnershipSkipsTheSecondStep) {
    HuidigeKaart = TKaart{};
    HuidigeKaart.Bedrag[1] = 12000;
    HuidigeKaart.Bedrag[4] = 100;
    HuidigeKaart.Bedrag[5] = 300000;
    RekenKaartDoor(29);
    EXPECT_EQ(HuidigeKaart.Bedrag[3], HuidigeKaart.Bedrag[2]);
    Int32 huur = 0;
    EXPECT_EQ(HuidigeKaart.Bedrag[2], WaardeVerhuurdeWoning(12000, 300000, "", huur));
    // Uses the rent that the call in the previous check wrote into huur, so these two checks have
    // to stay in this order.
    EXPECT_EQ(HuidigeKaart.Bedrag[6], huur);

    // Half owned: the owned half at the rented value, the other half at the full value.
    HuidigeKaart.Bedrag[4] = 50;
    RekenKaartDoor(29);
    // 150000 is 50 percent of the 300000 in slot 5. The rent goes in undivided, at 12000.
    const Int32 helft = WaardeVerhuurdeWoning(12000, 150000, "", huur);
    EXPECT_EQ(HuidigeKaart.Bedrag[2], helft);
    EXPECT_EQ(HuidigeKaart.Bedrag[3], 150000 + helft);
}

// A period of 0101-3112 counts 366 days. Slot 2 holds a share of 50 percent, so slot 3 is half the
// full-year figure, with an odd figure rounded down by the integer division. Slot 6 stays 0,
// unlike in the vacant case of the table.
TEST(RekenKaart, Kind5NotionalRentalValue) {
    HuidigeKaart = TKaart{};
    HuidigeKaart.Bedrag[1] = 300000;
    HuidigeKaart.Bedrag[2] = 50;
    HuidigeKaart.VeldA = "0101-3112";
    RekenKaartDoor(5);
    const Int32 forfait = Eigenwoningforfait2020(300000, 366);
    EXPECT_EQ(HuidigeKaart.Bedrag[3], forfait / 2);
    EXPECT_EQ(HuidigeKaart.Bedrag[6], 0);
}

struct BuitenlandseToestand : TRekenToestandHooks {
    bool buitenlands = false, mBiljet = false, emigratie = false;
    bool IsBuitenlands(int p) override { return p == 0 && buitenlands; }
    bool IsMBiljet(int p) override { return p == 0 && mBiljet; }
    bool Emigratie() override { return emigratie; }
};

// The WOZ object number of the own home (kind 5) and of property (kind 30) keeps its digits, the blanks, points
// and hyphens between its groups dropped. A text with a letter is no number: it stays as it stands, neither erased
// nor made another number ("0363 ab 12" is not 036312), for the check before sending to name.
TEST(RekenKaart, AWozObjectNumberKeepsItsDigitsAndATextWithLettersStaysAsItStands) {
    BuitenlandseToestand t;
    // The hooks hold the address of a local object, so the registration has to be undone before
    // this function returns.
    RegistreerRekenToestandHooks(&t);
    for (const int Soort : {5, 30}) {
        // Class template deduction turns the literals into pairs of const char*, which lets texts
        // of different lengths share one list.
        for (const auto& [Getypt, Bewaard] : {std::pair{"0363-010 1234", "03630101234"},
                                              std::pair{"0363.0001.2345", "036300012345"},
                                              std::pair{"ABCDEFGHIJKL", "ABCDEFGHIJKL"},
                                              std::pair{"0363 ab 12", "0363 ab 12"}}) {
            // Puts the kind and the typed text in a failure message, since the same check runs for
            // all eight combinations.
            SCOPED_TRACE(std::to_string(Soort) + " " + Getypt);
            HuidigeKaart = TKaart{};
            HuidigeKaart.KaartCode = Soort == 5 ? "1110.00" : "3040.00";
            HuidigeKaart.Persoonsletter = "A";
            HuidigeKaart.TekstB = Getypt;
            RekenKaartDoor(Soort);
            EXPECT_EQ(HuidigeKaart.TekstB, Bewaard);
        }
    }
    RegistreerRekenToestandHooks(nullptr);
}

// Slot 4 receives the month of the sale, here 6 from 15062020. The correction in slot 9 is asked
// for again as the person's status changes, on the same card.
TEST(RekenKaart, Kind30SaleYearCorrection) {
    BuitenlandseToestand t;
    RegistreerRekenToestandHooks(&t);
    HuidigeKaart = TKaart{};
    HuidigeKaart.KaartCode = "3040.00";
    HuidigeKaart.Persoonsletter = "A";
    HuidigeKaart.VeldA = "15062020";
    HuidigeKaart.TekstB = "0363 10.12";
    HuidigeKaart.Bedrag[6] = 1200;
    HuidigeKaart.Bedrag[17] = 5;
    RekenKaartDoor(30);
    EXPECT_EQ(HuidigeKaart.Bedrag[4], 6);
    EXPECT_EQ(HuidigeKaart.Bedrag[8], 1200);
    EXPECT_EQ(HuidigeKaart.Bedrag[9], 0);  // a resident has no correction
    // The 5 put in this slot beforehand is a leftover that the calculation has to clear.
    EXPECT_EQ(HuidigeKaart.Bedrag[17], 0);
    EXPECT_EQ(HuidigeKaart.TekstB, "03631012");

    // The flag is changed on the object already registered and takes effect at the next run. June
    // up to and including December is 13 - 6 = 7 months, which gives the 7 / 12.
    t.buitenlands = true;
    RekenKaartDoor(30);
    EXPECT_EQ(HuidigeKaart.Bedrag[9], 700);  // 1200 x 7 / 12

    // Outside the tax year no month is stored, so there is no correction either, although the
    // person is still a non-resident.
    HuidigeKaart.VeldA = "15062019";  // a sale in another year
    RekenKaartDoor(30);
    EXPECT_EQ(HuidigeKaart.Bedrag[4], 0);
    EXPECT_EQ(HuidigeKaart.Bedrag[9], 0);

    // A person who moved: the months of the Dutch period come from the value table.
    RekenHooks().MaakAangifteWaarden();
    (*Waardetabel)(2, 8, 204) = 6;
    // From here VerkoopjaarCorrectie is called directly with sale month 10, because both the form
    // and the direction of the move now matter.
    t.mBiljet = true;
    t.emigratie = true;
    EXPECT_EQ(VerkoopjaarCorrectie(1200, 10, "A"), 600);  // c = 10 + 6 - 13 = 3: 1200 x 3 / 6
    t.emigratie = false;
    EXPECT_EQ(VerkoopjaarCorrectie(1200, 10, "A"), 0);     // c = min(9, 6) = 6
    EXPECT_EQ(VerkoopjaarCorrectie(1200, 10, "E"), 0);     // the partner is a resident
    (*Waardetabel)(2, 8, 204) = 0;
    // With no Dutch months in the value table the answer is 0; the division by the length of the
    // period, as in 1200 x 3 / 6, must not be reached. Writing the 0 also leaves the shared table
    // without this test's value.
    EXPECT_EQ(VerkoopjaarCorrectie(1200, 10, "A"), 0);
    RegistreerRekenToestandHooks(nullptr);
}

// Three groups of runs on one card: out-of-range input that is corrected, a normal calculation,
// and the choice between the years. VeldC keeps 0101-3112 throughout.
TEST(RekenKaart, Kind55BusinessCar) {
    HuidigeKaart = TKaart{};
    HuidigeKaart.VeldA = "ab12cd";
    HuidigeKaart.TekstB = "x";
    HuidigeKaart.VeldC = "0101-3112";
    HuidigeKaart.Codeteken = "1";
    HuidigeKaart.Bedrag[1] = 0;
    HuidigeKaart.Bedrag[3] = 100;
    HuidigeKaart.Bedrag[4] = 9;
    HuidigeKaart.Bedrag[8] = 4;
    RekenKaartDoor(55);
    // A text other than j or n is dropped.
    EXPECT_EQ(HuidigeKaart.TekstB, "");
    // The code is replaced by one blank, not by an empty text.
    EXPECT_EQ(HuidigeKaart.Codeteken, " ");
    EXPECT_EQ(HuidigeKaart.Bedrag[6], 366);
    // The 9 entered is brought down to 5, and the 4 in slot 8 becomes 1.
    EXPECT_EQ(HuidigeKaart.Bedrag[4], 5);
    EXPECT_EQ(HuidigeKaart.Bedrag[8], 1);
    EXPECT_EQ(HuidigeKaart.Bedrag[7], 1);   // no private kilometres
    EXPECT_EQ(HuidigeKaart.Bedrag[11], 1);  // no catalogue value
    // With no catalogue value there is nothing to set against the 100 in slot 3, so the result is
    // held at 0 instead of becoming -100.
    EXPECT_EQ(HuidigeKaart.Bedrag[9], 0);   // never negative

    HuidigeKaart.Bedrag[1] = 30000;
    HuidigeKaart.Bedrag[2] = 500;
    HuidigeKaart.Bedrag[3] = 0;
    HuidigeKaart.Bedrag[4] = 3;
    HuidigeKaart.Codeteken = "4";
    RekenKaartDoor(55);
    const Int32 pct = PercentagePriveGebruikAuto(3, "4");
    EXPECT_EQ(HuidigeKaart.Bedrag[10], pct);
    // Follows the order divide, multiply, cut off in long double, because another order could land
    // on the other side of a whole number and differ by one.
    EXPECT_EQ(HuidigeKaart.Bedrag[5], rt::checked::trunc(pct / 100.0L * 30000));
    // Slot 3 is 0 now, so nothing is taken off and both slots agree.
    EXPECT_EQ(HuidigeKaart.Bedrag[9], HuidigeKaart.Bedrag[5]);
    EXPECT_EQ(HuidigeKaart.Bedrag[11], 0);

    HuidigeKaart.TekstB = "j";  // a period in 2019; class 2 stays
    HuidigeKaart.Codeteken = "2";
    RekenKaartDoor(55);
    EXPECT_EQ(HuidigeKaart.TekstB, "J");
    EXPECT_EQ(HuidigeKaart.Codeteken, "2");
    // The same 0101-3112 counts one day less than before, as the "J" places it in 2019, which is
    // not a leap year.
    EXPECT_EQ(HuidigeKaart.Bedrag[6], 365);
    HuidigeKaart.TekstB = "n";
    RekenKaartDoor(55);
    // Class 2 is accepted together with "J" and blanked once the answer is "n".
    EXPECT_EQ(HuidigeKaart.Codeteken, " ");
}

// The card is filled with texts that other kinds would rewrite, such as lower-case codes, so an
// unintended change shows up.
TEST(RekenKaart, UnlistedKindsLeaveTheCard) {
    TKaart k;
    k.KaartCode = "0100.00";
    k.Codeteken = "j";
    k.VeldA = "abc";
    k.TekstB = "bel";
    k.Postcode = "1234 ab";
    // Gives each slot its own non-zero amount, from 1000 in slot 0 down to 1000 - 666 = 334 in
    // slot 18, so that a cleared or swapped slot is noticed.
    for (int i = 0; i <= 18; ++i) k.Bedrag[static_cast<std::size_t>(i)] = 1000 - 37 * i;
    for (int soort : {0, 3, 4, 6, 8, 9, 10, 12, 13, 16, 18, 19, 21, 23, 24, 32, 37, 38, 42, 56, 57, 63, 100, 255}) {
        // The card is restored for each kind, so a change made by one kind is not blamed on the
        // next.
        HuidigeKaart = k;
        RekenKaartDoor(static_cast<uint8_t>(soort));
        EXPECT_EQ(HuidigeKaart, k) << soort;
    }
}

}  // namespace
