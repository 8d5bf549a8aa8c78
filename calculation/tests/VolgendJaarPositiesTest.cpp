/*
 * Checks the table of next-year positions from three sides: its numbering and order, the lookup by
 * number, and the figures the calculation leaves behind. The last test runs on the shared Ind
 * arrays, so it sets up the fiscal data, clears the indication, fills in the input, calculates,
 * and clears again so that nothing is left for a later test.
 */
#include "calculation/VolgendJaarPosities.h"

#include <gtest/gtest.h>

#include <string>

#include "calculation/VolgendJaar.h"
#include "calculation/VolgendJaarBerekening.h"
#include "platform/rt/Exceptions.h"

namespace {

TEST(VolgendJaarPosities, OneEntryPerPositionInOrder) {
    const auto tabel = IndPositieTabel();
    ASSERT_FALSE(tabel.empty());
    for (size_t i = 0; i < tabel.size(); ++i) {
        const int n = tabel[i].Positie;
        EXPECT_TRUE((n >= 0 && n < 200) || IsGezamenlijkePositie(n)) << n;
        if (i > 0) {
            // Strictly smaller, so a position listed twice fails here as well as one out of order.
            EXPECT_LT(tabel[i - 1].Positie, n);
        }
        // Compares addresses, not contents: the lookup has to return the table's own entry, which
        // works only while the table is handed out as a view of one lasting array and not as a
        // fresh copy.
        EXPECT_EQ(ZoekIndPositie(n), &tabel[i]);
    }
}

TEST(VolgendJaarPosities, LookUp) {
    struct Geval {
        int positie;
        const char* bijschrift;
        bool invoer, aangever;
    };
    for (const Geval& g : {Geval{0, "Winst als ondernemer", true, false},
                           {59, "Belastbaar inkomen uit werk en woning", false, false},
                           {70, "Bezittingen voor box 3", true, true},
                           {91, "", true, true},
                           {175, "Maximaal Zvw-inkomen 2021", false, false},
                           {513, "Gezamenlijk bedrag persoonsgebonden aftrek", false, false}}) {
        const TIndPositie* p = ZoekIndPositie(g.positie);
        ASSERT_NE(p, nullptr) << g.positie;
        EXPECT_EQ(std::string(p->Bijschrift), g.bijschrift);
        EXPECT_EQ(p->Invoer, g.invoer) << g.positie;
        EXPECT_EQ(p->AlleenAangever, g.aangever) << g.positie;
    }
    // Reserved positions and others outside the block.
    for (int n : {19, 20, 22, 34, 146, 177, 199, 200, -1, 499, 516}) EXPECT_EQ(ZoekIndPositie(n), nullptr) << n;
    // ZoekIndPositie answers an unlisted number with null, IndPositie with a range error.
    EXPECT_THROW(IndPositie(146), rt::ERangeError);
    EXPECT_EQ(IndPositie(147).Positie, 147);
}

// The table covers the block: whatever the indication writes lies on a position of the table.
TEST(VolgendJaarPosities, TheIndicationWritesOnlyPositionsOfTheTable) {
    FiscDatInitialisatie();
    InitFiscDat2021();
    WisIndicatieVolgendJaar();
    IndDatums[0] = "01011950";
    IndDatums[1] = "01011960";
    IndDatums[2] = "01012015";
    IndDatums[IndDatumGetrouwd] = "j";
    IndCodes[0][1] = "1";
    for (const TIndPositie& p : IndPositieTabel()) {
        if (!p.Invoer) continue;
        if (IsGezamenlijkePositie(p.Positie)) {
            IndGezamenlijk.T[TIndGezamenlijk::Index(p.Positie)] = 1000 + p.Positie;
        } else {
            // The persons get different amounts, for instance 20070 and 10070 at position 70.
            IndPersoon[0][static_cast<size_t>(p.Positie)] = 20000 + p.Positie;
            IndPersoon[1][static_cast<size_t>(p.Positie)] = 10000 + p.Positie;
        }
    }
    // Position 91 is an input too, so the loop has just put 20091 there; this has to come after
    // it.
    IndPersoon[0][91] = 60;
    BerekenIndicatieVolgendJaar();
    for (int p = 0; p < 2; ++p)
        for (int n = 0; n < 200; ++n)
            if (IndPersoon[static_cast<size_t>(p)][static_cast<size_t>(n)] != 0) {
                EXPECT_NE(ZoekIndPositie(n), nullptr) << "person " << p << " position " << n;
            }
    WisIndicatieVolgendJaar();
}

}  // namespace
