// The specification of Dutch and world income of the C and M forms against lines worked out by hand from
// the form's description, with the pro-rata figures put where the recalculation leaves them.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/tests/BiljetVraagFixture.h"
#include "documents/tests/DrempelBlokken.h"
#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;

class WereldSpecificatie : public BiljetVraagFixture {
protected:
    void WisEigen() override {
        IsKwalificerend = {false, false};
        WereldinkomenVlag = {false, false};
        KorteWaardetabel = {};
        PartnerStatus = 0;
    }
    // A C person with wages, travel deduction and box-3 assets.
    static void CPersoon(int p) {
        IsBuitenlands[static_cast<size_t>(p)] = IsCBiljet[static_cast<size_t>(p)] = true;
        ProRataTabel(p, 0, 102) = 40000;
        ProRataTabel(p, 2, 102) = 45000;
        ProRataTabel(p, 0, 113) = 300;
        ProRataTabel(p, 2, 113) = 300;
        ProRataTabel(p, 0, 135) = 39700;
        ProRataTabel(p, 2, 135) = 44700;
        ProRataTabel(p, 2, 136) = 88;
        ProRataTabel(p, 2, 138) = 44700;
        ProRataTabel(p, 2, 141) = 44700;
        ProRataTabel(p, 1, 152) = 100000;
        ProRataTabel(p, 2, 152) = 100000;
    }
};

TEST_F(WereldSpecificatie, NothingWithoutQualificationOrFlag) {
    CPersoon(0);
    EXPECT_TRUE(Kort([] { DrukSpecificatieWereldinkomen(0); }).empty());
    // Qualifying but not a C or M person.
    IsBuitenlands[0] = false;
    IsKwalificerend[0] = true;
    EXPECT_TRUE(Kort([] { DrukSpecificatieWereldinkomen(0); }).empty());
}

// A C person who does not qualify is computed in variant 2 and taxed on his Dutch income alone: his threshold
// income is the one his form's boxes make, 40.000 - 300 = 39.700 (item 422). His world threshold income (item 420
// with the correction 415), the world computation's own figure, 44.700, stands as such, and his threshold income
// follows it.
TEST_F(WereldSpecificatie, FlaggedButNotQualifying) {
    CPersoon(0);
    WereldinkomenVlag[0] = true;
    ProRataTabel(0, 1, 124) = 500;
    BerekeningsVariant = {2, 2};
    T(2, 0, 422) = 39700;
    T(2, 0, 420) = 44700;
    const std::vector<std::string> verwacht = {
        "Specificatie inkomsten belast in Nederland en wereldinkomen",
        "Inkomen Belast in Wereld-",
        "Nederland inkomen",
        "Loon en ziektewetuitkeringen 40.000 45.000",
        "Reisaftrek openbaar vervoer -300 -300",
        "[+]",
        "Inkomen 44.700",
        "Berekening drempel- en verzamelinkomen",
        "Inkomen voor percentageberekening 44.700",
        "Uitgaven inkomensvoorzieningen (buiten NLD) -500",
        "[+]",
        "Werelddrempelinkomen 44.700",
        "Wereldverzamelinkomen 44.700",
        "Drempelinkomen 39.700",
    };
    EXPECT_EQ(Kort([] { DrukSpecificatieWereldinkomen(0); }), verwacht);
}

TEST_F(WereldSpecificatie, QualifyingWithoutPartner) {
    CPersoon(0);
    IsKwalificerend[0] = true;
    PersoonsCode(0, 12072) = "j";
    ProRataTabel(0, 0, 128) = 1000;
    const auto r = Kort([] { DrukSpecificatieWereldinkomen(0); });
    const std::vector<std::string> deel = {
        "Loon en ziektewetuitkeringen 40.000 45.000",
        "Reisaftrek openbaar vervoer -300 -300",
        "Box 1 inkomen elders belast -1.000",
        "[++]",
        "Inkomen voor percentageberekening 39.700 44.700",
        "Aandeel in Nederland belast inkomen van wereldinkomen 88%",
        "Bestond het Nederlands inkomen uitsluitend uit een pensioen, lijfrente of",
        "of een soortgelijke uitkering? En is er in het woonland wegens geringe",
        "hoogte van het inkomen geen inkomstenbelasting verschuldigd? Ja",
        "Berekening voordeel sparen en beleggen in wereldinkomen",
        "NLD Wereld",
        "Bezittingen 100.000 100.000",
    };
    EXPECT_EQ((std::vector<std::string>(r.begin() + 3, r.begin() + 15)), deel);
    // No partner: no partner part.
    EXPECT_TRUE(Met(r, "partner").empty());
    // An assets row of 0: no box-3 computation.
    ProRataTabel(0, 1, 152) = ProRataTabel(0, 2, 152) = 0;
    EXPECT_TRUE(Met(Kort([] { DrukSpecificatieWereldinkomen(0); }), "Berekening voordeel sparen").empty());
}

TEST_F(WereldSpecificatie, PartnerPartByPartnership) {
    CPersoon(0);
    CPersoon(1);
    IsKwalificerend = {true, true};
    ProRataTabel(2, 0, 135) = 79400;
    ProRataTabel(2, 2, 135) = 89400;
    ProRataTabel(2, 2, 136) = 88;
    const struct {
        Int32 status;
        size_t partnerKoppen, drempelPartner, gezamenlijk;
    } gevallen[] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}, {6, 0, 0, 0}};
    for (const auto& g : gevallen) {
        PartnerStatus = g.status;
        const auto r = Kort([] { DrukSpecificatieWereldinkomen(0); });
        EXPECT_EQ(std::count(r.begin(), r.end(), "van uw partner Nederland inkomen"), static_cast<long>(g.partnerKoppen))
            << g.status;
        EXPECT_EQ(Met(r, "Drempelinkomen partner").size(), g.drempelPartner) << g.status;
        EXPECT_EQ(Met(r, "Gezamenlijk").size(), 2 * g.gezamenlijk) << g.status;
        // The partner's box-3 caption.
        EXPECT_EQ(Met(r, "Van uw partner NLD Wereld").size(), g.partnerKoppen) << g.status;
    }
    PartnerStatus = 2;
    const auto r = Kort([] { DrukSpecificatieWereldinkomen(0); });
    EXPECT_EQ(Met(r, "Gezamenlijk"), (std::vector<std::string>{"Gezamenlijk inkomen voor percentageberekening 79.400 89.400",
                                                               "Gezamenlijk aandeel Nederlands inkomen van Wereldinkomen 88%"}));
    // Both shares at 90 or more: no joint lines.
    ProRataTabel(0, 2, 136) = 90;
    ProRataTabel(1, 2, 136) = 95;
    EXPECT_TRUE(Met(Kort([] { DrukSpecificatieWereldinkomen(0); }), "Gezamenlijk").empty());
}

// A qualifying person's thresholds are worked against his threshold income, item 420 where his deductions are
// computed (a couple's in the joint variant: each person's own), and the form gives that one, his own and his
// partner's, whatever entry 138 of the pro-rata computation holds: where a couple's box 2 or 3 is divided the two
// differ, and entry 138, which the lines above the rule make, stands as the world threshold income. An M person
// who does not qualify but has his world income specified ends that computation in its own entry 138 as well; his
// thresholds are worked over his Dutch period (variant 0, entity 4), and the form gives that threshold income.
// Where the two are one, the computation ends in the threshold income as before.
TEST_F(WereldSpecificatie, TheThresholdIncomeIsTheOneTheThresholdsWereWorkedAgainst) {
    CPersoon(0);
    CPersoon(1);
    IsKwalificerend = {true, true};
    PartnerStatus = 2;
    BerekeningsVariant = {1, 1};
    T(1, 0, 420) = 46000;
    T(1, 1, 420) = 43400;
    const auto r = Kort([] { DrukSpecificatieWereldinkomen(0); });
    EXPECT_EQ(Met(r, "Drempelinkomen"), (std::vector<std::string>{"Drempelinkomen 46.000", "Drempelinkomen partner 43.400"}));
    EXPECT_EQ(Met(r, "Werelddrempelinkomen"),
              (std::vector<std::string>{"Werelddrempelinkomen 44.700", "Werelddrempelinkomen partner 44.700"}));
    T(1, 1, 420) = 44700;
    const auto s = Kort([] { DrukSpecificatieWereldinkomen(0); });
    EXPECT_EQ(Met(s, "Drempelinkomen partner"), std::vector<std::string>{"Drempelinkomen partner 44.700"});
    EXPECT_EQ(Met(s, "Werelddrempelinkomen"), std::vector<std::string>{"Werelddrempelinkomen 44.700"});
    IsKwalificerend = {false, false};
    PartnerStatus = 0;
    WereldinkomenVlag[0] = true;
    IsCBiljet[0] = false;
    IsMBiljet[0] = true;
    BerekeningsVariant = {2, 2};
    T(0, 4, 420) = 39700;
    const auto t = Kort([] { DrukSpecificatieWereldinkomen(0); });
    EXPECT_EQ(Met(t, "Drempelinkomen"), std::vector<std::string>{"Drempelinkomen 39.700"});
    EXPECT_EQ(Met(t, "Werelddrempelinkomen"), std::vector<std::string>{"Werelddrempelinkomen 44.700"});
}

// Each threshold computation of the M form adds up line by line (the lines above each rule make the figure below it),
// each figure under its own caption. The line the rule of the deductions gives stands under it also at 0, where the
// deductions take the whole threshold income. Where the computation is the world's own (its threshold income differs
// from the one the thresholds were worked against: a migrant who does not qualify, computed over his Dutch period;
// the partner of a qualifying couple whose box 2 or 3 is divided) its threshold income is the world threshold income
// and its collective income the world collective income, and the threshold income the thresholds were worked against
// follows on a line of its own.
TEST_F(WereldSpecificatie, EveryThresholdComputationOfTheMFormAddsUpUnderItsOwnCaptions) {
    struct Geval {
        const char* Naam;
        bool Partner;
        Int32 Wereld, Aftrek, Drempel;  // the world threshold income, the deductions, the thresholds' threshold income
        std::vector<std::string> Slot;  // the lines of the person's computation from its threshold income on
    };
    const Geval Gevallen[] = {
        // 5.000 - 5.000 = 0.
        {"deductions take it all", false, 5000, 5000, 5000,
         {"Drempelinkomen 5.000", "Persoonsgebonden aftrek -5.000", "[-]", "Verzamelinkomen 0"}},
        {"over the Dutch period", false, 49559, 0, 43208,
         {"Werelddrempelinkomen 49.559", "Wereldverzamelinkomen 49.559", "Drempelinkomen 43.208"}},
        // 49.559 - 6.351 = 43.208.
        {"over the Dutch period, with deductions", false, 49559, 6351, 40000,
         {"Werelddrempelinkomen 49.559", "Persoonsgebonden aftrek -6.351", "[-]", "Wereldverzamelinkomen 43.208",
          "Drempelinkomen 40.000"}},
        {"over the Dutch period, deductions take it all", false, 5000, 5000, 710,
         {"Werelddrempelinkomen 5.000", "Persoonsgebonden aftrek -5.000", "[-]", "Wereldverzamelinkomen 0",
          "Drempelinkomen 710"}},
        {"partner, deductions take it all", true, 2500, 2500, 710,
         {"Werelddrempelinkomen partner 2.500", "Persoonsgebonden aftrek -2.500", "[-]",
          "Wereldverzamelinkomen partner 0", "Drempelinkomen partner 710"}},
        {"partner", true, 2500, 500, 2500,
         {"Drempelinkomen partner 2.500", "Persoonsgebonden aftrek -500", "[-]", "Verzamelinkomen partner 2.000"}},
        // Deductions of 22.095 above a threshold income of 14.008: 14.008 of them are taken, the collective income
        // is 0.
        {"deductions exceed it", false, 14008, 22095, 14008,
         {"Drempelinkomen 14.008", "Persoonsgebonden aftrek -14.008", "[-]", "Verzamelinkomen 0"}},
        {"over the Dutch period, deductions exceed it", false, 14008, 22095, 710,
         {"Werelddrempelinkomen 14.008", "Persoonsgebonden aftrek -14.008", "[-]", "Wereldverzamelinkomen 0",
          "Drempelinkomen 710"}},
        {"partner, deductions exceed it", true, 2500, 4000, 2500,
         {"Drempelinkomen partner 2.500", "Persoonsgebonden aftrek -2.500", "[-]", "Verzamelinkomen partner 0"}},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        WisEigen();
        ProRataTabel(0, 2, 135) = ProRataTabel(1, 2, 135) = 0;
        for (int p = 0; p <= 1; ++p) IsBuitenlands[static_cast<size_t>(p)] = IsMBiljet[static_cast<size_t>(p)] = true;
        const int p = G.Partner ? 1 : 0;
        if (G.Partner) {
            // A qualifying couple computed together; the filer's own computation ends in his threshold income.
            IsKwalificerend = {true, true};
            PartnerStatus = 2;
            BerekeningsVariant = {1, 1};
            ProRataTabel(0, 2, 135) = ProRataTabel(0, 2, 138) = ProRataTabel(0, 2, 141) = 30000;
            T(1, 0, 420) = 30000;
            T(1, 1, 420) = G.Drempel;
        } else {
            // A migrant who does not qualify, his world income specified, computed over his Dutch period.
            WereldinkomenVlag[0] = true;
            IsMBiljet[1] = IsBuitenlands[1] = false;
            BerekeningsVariant = {2, 2};
            T(0, 4, 420) = G.Drempel;
        }
        ProRataTabel(p, 2, 135) = ProRataTabel(p, 2, 138) = G.Wereld;
        ProRataTabel(p, 0, 139) = ProRataTabel(p, 2, 139) = G.Aftrek;
        ProRataTabel(p, 2, 141) = std::max(0, G.Wereld - G.Aftrek);  // the collective income is not below 0
        const auto r = Kort([] { DrukSpecificatieWereldinkomen(0); });
        const auto Begin = std::find(r.begin(), r.end(), G.Slot.front());
        ASSERT_NE(Begin, r.end());
        EXPECT_EQ(std::vector<std::string>(Begin, Begin + std::min<std::ptrdiff_t>(r.end() - Begin,
                                                                                   static_cast<std::ptrdiff_t>(G.Slot.size()))),
                  G.Slot);
        const auto Blokken = drempelblokken::Blokken(r);
        EXPECT_EQ(Blokken.size(), G.Partner ? 2u : 1u);
        for (const auto& Blok : Blokken) EXPECT_EQ(drempelblokken::Fouten(Blok), std::vector<std::string>{});
    }
}

TEST_F(WereldSpecificatie, Box3OfAnMPersonInThreeColumns) {
    IsBuitenlands[0] = IsMBiljet[0] = true;
    IsKwalificerend[0] = true;
    ProRataTabel(0, 0, 152) = 60000;
    ProRataTabel(0, 1, 152) = 40000;
    ProRataTabel(0, 2, 152) = 100000;
    ProRataTabel(0, 0, 130) = 12;
    T(0, 0, 533) = 7;
    const auto r = Kort([] { DrukBox3Wereldinkomen(0, 0); });
    EXPECT_EQ(r[1], "NLD-periode BTL-periode Wereld");
    EXPECT_EQ(r[2], "Bezittingen 60.000 40.000 100.000");
    EXPECT_EQ((std::vector<std::string>(r.end() - 5, r.end())),
              (std::vector<std::string>{"Voordeel over periode 0 0", "Elders belast bezit 7", "Aftrek elders belast 0", "[-]",
                                        "Voordeel na aftrek elders belast 12"}));
    EXPECT_TRUE(Box3RegelGevuld(0, 152));
    ProRataTabel(0, 1, 152) = -100000 + 40000;
    ProRataTabel(0, 0, 152) = 0;
    ProRataTabel(0, 2, 152) = 60000;
    EXPECT_FALSE(Box3RegelGevuld(0, 152));
}

}  // namespace
