// The steps in the order the driver runs them, on a small return with partners who moved: no range
// error, and running the sequence twice gives the same tables.
#include "calculation/Namenkaart.h"
#include "calculation/tests/RekenTestHulp.h"

namespace {

// Holds the input and the full sequence of steps. Both work on the shared tables, so the filling
// has to come before the first run.
class VolgordeTest : public RekenTest {
protected:
    void VulAangifte() {
        PartnerAanwezig = 2;
        PartnerStatus = 2;
        BerekeningsVariant = {2, 2};
        IsMBiljet = {true, true, true};
        IsBuitenlands = {true, true, true};
        ZelfdeNLDPeriode = true;
        Leeftijd = {45, 50, 1};
        for (int p = 0; p <= 1; ++p) {
            T(0, p, 11) = 40000 + 1000 * p;
            T(0, p, 131) = 1500;
            T(0, p, 150) = 4000;
            T(0, p, 229) = 80000;
            T(0, p, 861) = 10000;
            // The amounts of the two periods add up to the year's item 229: 50000 + 30000 = 80000.
            T(0, p + 4, 229) = 50000;
            T(0, p + 8, 229) = 30000;
            T(0, p + 4, 204) = 7;
            T(0, p + 8, 204) = 5;
            T(0, p, 340) = 2000;
            T(0, p, 365) = 300;
            T(0, p, 801) = 1;
            T(0, p, 802) = 210;
            T(0, p, 806) = 210;
            T(0, p, 803) = 210;
            // Both persons get the same period, in keeping with ZelfdeNLDPeriode above.
            Periodeblok[p].Periode1 = "0101-3107";
            Periodeblok[p].Periode2 = "0101-3107";
            Periodeblok[p].Van = "0101";
            Periodeblok[p].Tot = "3107";
            Kortingsblok[p].Geboortedatum = p == 0 ? "01011975" : "01011970";
        }
        T(0, 3, 139) = 500;
        Variantrecords[0] = {{{0, 0, 0}, {2, 0, 4}, {2, 0, 8}}};
        Variantrecords[1] = {{{0, 1, 0}, {2, 1, 4}, {2, 1, 8}}};
    }

    // Nothing is cleared at the start, so a second run begins with the results of the first. A
    // step that added to its own earlier result instead of replacing it would make the tables
    // differ.
    static void Reeks() {
        VulInkomensposten();
        VerdeelSamen(139, 0);
        VerdeelEigenWoning(0);
        BerekenEigenWoningReeks();
        BerekenAlleItems418();
        BerekenAlleItems193();
        BerekenBox3();
        CombineerBox3();
        VerdeelBox3Deel();
        BerekenAlleItems419();
        BepaalKwalificatie();
        BepaalKwalificatie();
        // Entities 3 and 7 are left out, which makes 24 calls: eight entities in each of three
        // variants.
        for (int v = 0; v <= 2; ++v)
            for (int e : {0, 1, 2, 4, 5, 6, 8, 9}) BerekenZorgkosten(v, e);
        BerekenAlleGiften();
        BerekenAllePersoonsgebondenAftrek();
        CombineerOverigePosten();
        BerekenPersoonTotalen();
        VerdeelInkomens();
        BerekenBijdrageZvw();
        BerekenBelasting();
        BerekenKortingenEnAanslag();
        BerekenAanslagen();
        ZetItem664();
        if (HeeftZorgkostenBijItem502()) {
            ZetItems775();
            // The incomes were already divided above; they are divided again once ZetItems775 has
            // run, and before VerdeelItem773.
            VerdeelInkomens();
            VerdeelItem773();
        }
        RondSlotpostenAf();
        ZetTariefTeksten();
        BepaalBiljetOnderdelen(2);
    }
};

}  // namespace

TEST_F(VolgordeTest, RunsAndRepeatsToTheSameTables) {
    VulAangifte();
    ASSERT_NO_THROW(Reeks());
    // Copies the table itself, not the pointer; through the pointer the second run would be
    // compared with itself.
    const TWaardetabel eerste = *Waardetabel;
    const auto korte = KorteWaardetabel;
    const auto onderdelen = BiljetOnderdelen;
    ASSERT_NO_THROW(Reeks());
    // A failure here tells only that the tables differ, not which item does.
    EXPECT_TRUE(eerste.w == Waardetabel->w);
    EXPECT_TRUE(korte == KorteWaardetabel);
    EXPECT_TRUE(onderdelen == BiljetOnderdelen);
    // The pair's whole-year figures are their two periods.
    EXPECT_EQ(T(2, 0, 280), T(2, 4, 280) + T(2, 8, 280));
    EXPECT_EQ(T(0, 0, 674), 7);
    EXPECT_GT(T(0, 0, 602), 0);
}
