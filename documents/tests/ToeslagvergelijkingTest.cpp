// The tests whether the health-care allowance and the child budget are shown for a person, as tables,
// and the cover letter that asks them.
#include <gtest/gtest.h>

#include "calculation/Rekenstaat.h"
#include "documents/Toeslagvergelijking.h"
#include "print/Briefveldcodes.h"
#include "returndata/Persoonsgegevens.h"

namespace {

class Toeslagtoetsen : public ::testing::Test {
protected:
    void SetUp() override { Wis(); }
    void TearDown() override {
        Wis();
        RegistreerBriefToetsHooks({});
    }
    static void Wis() {
        Waardetabel.reset();
        for (auto& p : Persoonscodes) p.fill({});
        AlgemeneCodes.fill({});
        for (auto& p : Persoonsblok) p.fill(0);
        WisPersoonsgegevens();
        PartnerAanwezig = 0;
        ToeslagPartner = false;
        BerekeningsVariant = {0, 0};
    }
};

TEST_F(Toeslagtoetsen, HealthCareAllowance) {
    struct Geval {
        const char* naam;
        int persoon;
        const char* code5;            // general code 5
        bool toeslagpartner;
        Int32 ontvangen0, ontvangen1;  // PB 6609 of filer and partner
        const char* keuze;            // the filer's code 48
        const char* partnerkeuze;     // the partner's code 48
        Int32 verschil;               // item 706 of the chosen variant and entity
        bool uitkomst;
        int variant, entiteit;
    } gevallen[] = {
        {"\"a\" prints without a difference", 0, "", false, 0, 0, "a", "", 0, true, 0, 0},
        {"\"j\" needs a difference", 0, "", false, 0, 0, "j", "", 0, false, 0, 0},
        {"\"j\" with a difference", 0, "", false, 0, 0, "j", "", 150, true, 0, 0},
        {"another choice never", 0, "", false, 0, 0, "n", "", 150, false, 0, 0},
        {"an empty choice never", 0, "", false, 0, 0, "", "", 150, false, 0, 0},
        {"allowance partners: the couple in variant 1", 1, "j", false, 0, 0, "a", "p", 0, true, 1, 2},
        {"the partner's \"p\" hides the filer's", 0, "", false, 500, 600, "a", "p", 0, false, 0, 0},
        {"the partner's \"p\" shows the partner's", 1, "", false, 500, 600, "a", "p", 0, true, 0, 1},
        {"the partner's \"a\" hides the partner's", 1, "", false, 500, 600, "a", "a", 0, false, 0, 1},
        {"an empty answer hides the partner's", 1, "", false, 0, 0, "a", "", 0, false, 0, 1},
        {"an empty answer shows the filer's", 0, "", false, 0, 0, "a", "", 0, true, 0, 0},
        {"only the other received it", 0, "", false, 0, 600, "a", "a", 0, false, 0, 0},
        {"only this one received it", 0, "", false, 500, 0, "a", "p", 0, true, 0, 0},
        {"\"w\" switches the partner rules off", 0, "w", false, 0, 600, "a", "p", 0, true, 0, 0},
        {"an allowance partner who is no fiscal partner: not for the filer", 0, "", true, 0, 600, "a", "p", 0,
         true, 0, 0},
        {"an allowance partner who is no fiscal partner: for the partner", 1, "", true, 0, 600, "a", "p", 0, true,
         0, 1},
        {"... and the partner rules for the partner", 1, "", true, 600, 0, "a", "p", 0, false, 0, 1},
    };
    for (const Geval& g : gevallen) {
        Wis();
        AlgemeneCode(11005) = g.code5;
        ToeslagPartner = g.toeslagpartner;
        PersoonsItem(0, 6609) = g.ontvangen0;
        PersoonsItem(1, 6609) = g.ontvangen1;
        PersoonsCode(0, 12048) = g.keuze;
        PersoonsCode(1, 12048) = g.partnerkeuze;
        T(g.variant, g.entiteit, 706) = g.verschil;
        int v = -1, e = -1;
        EXPECT_EQ(ZorgtoeslagVanToepassing(g.persoon, v, e), g.uitkomst) << g.naam;
        EXPECT_EQ(v, g.variant) << g.naam;
        EXPECT_EQ(e, g.entiteit) << g.naam;
        // The same test under the letter merge's name.
        EXPECT_EQ(MoetZorgtoeslagAfdrukken(g.persoon, v, e), g.uitkomst) << g.naam;
    }
}

TEST_F(Toeslagtoetsen, ChildBudget) {
    struct Geval {
        const char* naam;
        int persoon;
        const char* code;
        Int32 verschil;              // the filer's PB 6473
        Int32 partnerperiode;
        const char* partnerkeuze;    // the partner's code 110
        bool uitkomst;
    } gevallen[] = {
        {"empty never", 0, "", 500, 0, "", false},
        {"\"n\" never", 0, "n", 500, 0, "", false},
        {"another letter never", 0, "x", 500, 0, "", false},
        {"\"a\" always", 0, "a", 0, 0, "", true},
        {"\"j\" without a difference", 0, "j", 0, 0, "", false},
        {"\"j\" with a difference", 0, "j", -20, 0, "", true},
        {"only the first character counts", 0, "ja", 20, 0, "", true},
        {"without a partner the partner too", 1, "a", 0, 0, "", true},
        {"partners: \"p\" hides the filer's", 0, "a", 0, 2, "p", false},
        {"partners: \"a\" shows the filer's", 0, "a", 0, 1, "a", true},
        {"partners: \"a\" hides the partner's", 1, "a", 0, 2, "a", false},
        {"partners: empty hides the partner's", 1, "a", 0, 2, "", false},
        {"partners: \"p\" shows the partner's", 1, "a", 0, 2, "p", true},
    };
    for (const Geval& g : gevallen) {
        Wis();
        PersoonsItem(0, 6473) = g.verschil;
        Partnerperiode = g.partnerperiode;
        PersoonsCode(1, 12110) = g.partnerkeuze;
        EXPECT_EQ(KindgebondenBudgetVanToepassing(g.persoon, g.code), g.uitkomst) << g.naam;
        EXPECT_EQ(MoetKgbAfdrukken(g.persoon, g.code), g.uitkomst) << g.naam;
    }
}

TEST_F(Toeslagtoetsen, ChildBudgetInTheLetterAndTheRentAllowance) {
    // The letter's child-budget value is 0 (no step of the assessment sets it): "j" mentions it as "a" does.
    struct Geval {
        bool onderdrukken;
        const char* code;
        bool uitkomst;
    } gevallen[] = {
        {false, "a", true}, {true, "a", false}, {false, "n", false}, {false, "", false},
        {false, "j", true}, {true, "j", false}, {false, "x", false},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(KindgebondenBudgetVermelden(g.onderdrukken, g.code), g.uitkomst) << g.onderdrukken << g.code;
    // The letter asks with the fixed choice "a": the filer only.
    EXPECT_TRUE(MoetHuurtoeslagAfdrukken(0, "a"));
    EXPECT_FALSE(MoetHuurtoeslagAfdrukken(1, "a"));
}

TEST_F(Toeslagtoetsen, TheLetterAsksTheRegisteredTests) {
    RegistreerBriefToetsen();
    // The filer's care allowance: 400 computed, nothing received, choice "j".
    PersoonsCode(0, 12048) = "j";
    T(0, 0, 706) = 400;
    // The child budget: the filer's choice "a" and a difference of -60 (to pay back).
    PersoonsCode(0, 12110) = "a";
    PersoonsItem(0, 6473) = -60;
    TBriefveldcodes filer;
    filer.VulWaarden(0);
    EXPECT_EQ(filer.Waarden[69], "!aan!");
    EXPECT_EQ(filer.Waarden[18], "Niet ontvangen zorgtoeslag");
    EXPECT_EQ(filer.Waarden[19], "400");
    EXPECT_EQ(filer.Waarden[137], "!aan!");
    EXPECT_EQ(filer.Waarden[138], "Terug te betalen kindgebonden budget");
    EXPECT_EQ(filer.Waarden[139], "60");
    EXPECT_EQ(filer.Waarden[140], "!aan!");
    TBriefveldcodes partner;
    partner.VulWaarden(1);
    // The partner has no difference of her own (item 706 of entity 1 is 0) and no choice makes "a".
    EXPECT_EQ(partner.Waarden[69], "!uit!");
    EXPECT_EQ(partner.Waarden[140], "!uit!");
}

}  // namespace
