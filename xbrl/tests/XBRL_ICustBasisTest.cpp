// The tuple base of the income-tax sets: cube letters, the person, the data accessors and the
// specification collectors.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calculation/Jaartabellen.h"
#include "calculation/Kaarttotalen.h"
#include "calculation/tests/RekenTestHulp.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Specificaties.h"
#include "xbrl/XBRL_ICust.h"
#include "xbrl/XBuilder2021.h"

namespace {

// Checks what TXBRL_ICust reads and collects, through a small subclass whose Fill does nothing, so
// the accessors and collectors can be called directly. The accessors read global tables, so a test
// first writes its own figures into them (K, T, PersoonsItem, TotaalItem, the parcel lists) and
// then asks the tuple for them. Set puts a tuple into a new builder, because the person whose
// figures are read follows from the builder together with IsPartnerTuple. The fixture empties the
// input, specification and parcel tables before and after each test; tables outside that cleaning
// are put back by the tests that change them.
class ProefSetICustBasis : public TXBRL_ICust {
public:
    // The body dereferences TaxData() at once, so the base constructor must have made it by then.
    // The holders of TXBRL_Custom differ: they call MaakAf themselves first.
    explicit ProefSetICustBasis(char Cube) : TXBRL_ICust(Cube) { TaxData()->SetContextPrefix("IDecl"); }
    bool Fill() override { return true; }
};

class ICustBasisTest : public RekenTest {
protected:
    // The base fixture goes first, and the clearing follows, so a test starts from empty tables
    // whatever ran before it.
    void SetUp() override {
        RekenTest::SetUp();
        WisInvoer();
        WisSpecificaties();
        for (auto& p : Percelenlijst) p.fill({});
        JaarstuklijstA.fill({});
    }
    // Clears the same tables again, because they are global and other tests in the same program
    // could otherwise read leftover parcels or rows.
    void TearDown() override {
        WisInvoer();
        WisSpecificaties();
        for (auto& p : Percelenlijst) p.fill({});
        JaarstuklijstA.fill({});
    }
    // A set of the builder's person, or of the other person.
    ProefSetICustBasis& Set(int BouwerPersoon, bool Partner = false, char Cube = 'A') {
        // The builder owns the tuple, and each call replaces the builder. A reference from an
        // earlier call is therefore dead after the next one: finish with the first set before
        // making the second.
        bouwer = std::make_unique<TZelXBuilder>(static_cast<std::uint8_t>(BouwerPersoon), TXbrlInstellingen{});
        auto s = std::make_unique<ProefSetICustBasis>(Cube);
        s->IsPartnerTuple = Partner;
        // The reference is taken before the move. Moving the unique_ptr passes on ownership but
        // leaves the object in place, so the reference stays valid while the builder lives.
        ProefSetICustBasis& r = *s;
        bouwer->AddTuple(std::move(s), "", -1);
        return r;
    }
    std::unique_ptr<TZelXBuilder> bouwer;
};

TEST_F(ICustBasisTest, KubusletterWordtGetoetst) {
    // Braces are needed here: as a statement, ProefSetICustBasis(c) would declare a new variable c
    // instead of making a temporary. Case counts as well: both R and r are accepted, but of A and
    // a only the capital is.
    for (char c : std::string("ABCDEMNXYZ1234RrTtUuVvWw")) EXPECT_NO_THROW(ProefSetICustBasis{c}) << c;
    for (char c : {'F', 'a', 'O', '5'}) {
        try {
            // The refusal comes from the constructor, so no half-made set is left to use.
            // ADD_FAILURE lets the remaining letters run.
            ProefSetICustBasis s(c);
            ADD_FAILURE() << c;
        } catch (const rt::Exception& e) {
            EXPECT_EQ(std::string(e.what()), std::string("TXBRL_ICust.DefineTaxData: Cube is onbekend =[") + c + "].");
        }
    }
    // A set can exist without a builder and then has its tax data already; only what depends on
    // the builder is out of reach.
    ProefSetICustBasis w('w');
    EXPECT_FALSE(w.IsPartnerTuple);
    EXPECT_NE(w.TaxData(), nullptr);
}

TEST_F(ICustBasisTest, PersoonVanBouwerOfAnder) {
    struct Geval {
        int bouwer;
        bool partner;
        int persoon;
    };
    // The tuple's person is the builder's person, or the other of the two when IsPartnerTuple is
    // set: builder 1 with a partner tuple gives person 0.
    for (const Geval g : {Geval{0, false, 0}, Geval{1, false, 1}, Geval{0, true, 1}, Geval{1, true, 0}})
        EXPECT_EQ(Set(g.bouwer, g.partner).Persoon(), g.persoon) << g.bouwer << g.partner;
    // Never added to a builder, so there is no person to derive: an exception and not a silent
    // person 0.
    ProefSetICustBasis los('A');
    EXPECT_THROW(los.Persoon(), rt::Exception);
}

TEST_F(ICustBasisTest, TekstenEnCodes) {
    EXPECT_EQ(TXBRL_ICust::JaNee(true), "j");
    EXPECT_EQ(TXBRL_ICust::JaNee(false), "n");
    EXPECT_EQ(TXBRL_ICust::JaOfLeeg(true), "j");
    EXPECT_EQ(TXBRL_ICust::JaOfLeeg(false), "");
    // Only digits are kept, at most 14. This input holds 16 digits, so the closing 01 falls off.
    EXPECT_EQ(TXBRL_ICust::Telefoonnummer("+31 (0)30-123 456 789 01"), "31030123456789");
    EXPECT_EQ(TXBRL_ICust::Telefoonnummer("tel. 030-1234"), "0301234");
    EXPECT_EQ(TXBRL_ICust::Telefoonnummer(""), "");
    // Set(0, true) stands for person 1 and finds the j. Person 0 has an x, and everything tested
    // here other than j reads as n.
    PersoonsCode(1, 12010) = "j";
    PersoonsCode(0, 12010) = "x";
    EXPECT_EQ(Set(0, true).CodeJaNee(12010), "j");
    EXPECT_EQ(Set(0).CodeJaNee(12010), "n");
    EXPECT_THROW(Set(0).CodeJaNee(12126), rt::ERangeError);
}

// KorteWaardeNummer folds a period and an item into one number, 70 items to a period: the period
// is number / 70 and the item is 101 + number % 70. So 209 gives period 2 and item 170, and 139
// gives period 1 and item 170. KortWaarde takes the item itself, 101 to 170, and reads period 2.
TEST_F(ICustBasisTest, PeriodenummerTegenKortWaarde) {
    K(1, 2, 101) = 11;
    K(1, 2, 170) = 22;
    K(1, 0, 101) = 33;
    K(1, 1, 170) = 44;
    ProefSetICustBasis& s = Set(1);
    EXPECT_EQ(s.KortWaarde(101), 11);
    EXPECT_EQ(s.KorteWaardeNummer(101 + 39), 11);
    EXPECT_EQ(s.KortWaarde(170), 22);
    EXPECT_EQ(s.KorteWaardeNummer(209), 22);
    EXPECT_EQ(s.KorteWaardeNummer(0), 33);
    EXPECT_EQ(s.KorteWaardeNummer(139), 44);
    // 210 would be the first number of a fourth period, and -1 lies before the first; both are
    // refused before a neighbouring cell can be read.
    EXPECT_THROW(s.KorteWaardeNummer(210), rt::ERangeError);
    EXPECT_THROW(s.KorteWaardeNummer(-1), rt::ERangeError);
    EXPECT_THROW(s.KortWaarde(100), rt::ERangeError);
    EXPECT_THROW(s.KortWaarde(171), rt::ERangeError);
}

TEST_F(ICustBasisTest, WaardenPerVariantEnEntiteit) {
    // One variant per person: person 0 reads variant 1 and person 1 reads variant 2. Each cell
    // below gets its own value, so a wrong index shows up as a wrong number.
    BerekeningsVariant = {1, 2};
    T(1, 0, 10) = 1;
    T(1, 2, 10) = 2;
    T(0, 0, 10) = 3;
    T(1, 4, 10) = 4;
    T(2, 1, 10) = 5;
    T(2, 5, 10) = 6;
    T(0, 1, 10) = 7;
    ProefSetICustBasis& aangever = Set(0);
    // The second argument of Waarde is an offset added to the person, not the entity itself.
    // Person 0 with offset 4 reads T(1, 4, 10); person 1 with the same offset reads T(2, 5, 10),
    // which is 6.
    EXPECT_EQ(aangever.Waarde(10, 0), 1);
    EXPECT_EQ(aangever.Waarde(10, 4), 4);
    // Here the entity is given directly and no person is added; only the variant still follows
    // from the person.
    EXPECT_EQ(aangever.WaardeEntiteit(2, 10), 2);
    EXPECT_EQ(aangever.WaardeVariant0(10), 3);
    EXPECT_EQ(aangever.WaardeGezamenlijk(10), 2);  // variant 1: the pair's entity
    EXPECT_THROW(aangever.Waarde(10, 12), rt::ERangeError);
    // This call destroys the builder that owned aangever, which is why all its checks stand above.
    ProefSetICustBasis& partner = Set(1);
    EXPECT_EQ(partner.Waarde(10, 4), 6);
    EXPECT_EQ(partner.WaardeGezamenlijk(10), 5);  // variant 2: the person's own
    EXPECT_EQ(partner.WaardeVariant0(10), 7);
}

TEST_F(ICustBasisTest, TotalenEnPersoonsblok) {
    // The wages of the cards (total 1001): of the year, and of the Dutch period.
    TotaalItem(RijEigen + 1, 1001) = 100;
    // The row is a base plus the person, so both figures belong to person 1 and differ only in the
    // period.
    TotaalItem(RijNederland + 1, 1001) = 60;
    PersoonsItem(1, 6045) = 9;
    ProefSetICustBasis& s = Set(1);
    EXPECT_EQ(s.TotaalItem(1001), 100);
    EXPECT_EQ(s.TotaalItemKolom(1001), 100);
    // Set after the tuple was made: TotaalItemKolom looks at the flag of its person at the moment
    // of the call. Only index 1 is true, the person of this set.
    IsMBiljet = {false, true, false};
    EXPECT_EQ(s.TotaalItemKolom(1001), 60);  // the Dutch-period row
    EXPECT_EQ(s.PersoonsItem(6045), 9);
    EXPECT_THROW(s.TotaalItem(999), rt::ERangeError);
    EXPECT_THROW(s.TotaalItemKolom(1801), rt::ERangeError);
    EXPECT_THROW(s.PersoonsItem(6801), rt::ERangeError);
}

TEST_F(ICustBasisTest, JaarstukWaardeFiscaleKolommen) {
    // The function is static and needs no set or person. For a balance entry the two fiscal
    // columns lie at offsets 2 and 5 from the entry number; for the item 21020 they are columns 3
    // and 6. The flag picks the start column or its counterpart.
    JaarstukItem(17100 + 2) = 500;  // fiscal end of the balance entry 17100
    JaarstukItem(17100 + 5) = 400;  // fiscal start
    Post(21020, 3) = 70;
    Post(21020, 6) = 60;
    EXPECT_EQ(TXBRL_ICust::JaarstukWaarde(17100, false), 500);
    EXPECT_EQ(TXBRL_ICust::JaarstukWaarde(17100, true), 400);
    EXPECT_EQ(TXBRL_ICust::JaarstukWaarde(21020, false), 70);
    EXPECT_EQ(TXBRL_ICust::JaarstukWaarde(21020, true), 60);
    EXPECT_THROW(TXBRL_ICust::JaarstukWaarde(21201, true), rt::ERangeError);
    // Global entries, so the test puts its own back to zero. The checks above are EXPECTs, so a
    // failed comparison still reaches this.
    JaarstukItem(17100 + 2) = 0;
    JaarstukItem(17100 + 5) = 0;
    Post(21020, 3) = Post(21020, 6) = 0;
}

TEST_F(ICustBasisTest, NegatieveBedragenEnDatums) {
    ProefSetICustBasis& s = Set(0);
    // The first argument of MeldNegatieveBedragen is the amount column. Column 2 has its -1 in row
    // 2, within SpecAantal, and is reported; column 3 has one only in row 3, past the count, and
    // is not.
    Specificatietabel[1].Bedrag[2] = 5;
    Specificatietabel[2].Bedrag[2] = -1;
    Specificatietabel[3].Bedrag[3] = -1;  // beyond the list
    SpecAantal = 2;
    EXPECT_FALSE(s.MeldNegatieveBedragen(1, XbrlEl::DeceasedDate, ""));
    EXPECT_TRUE(s.MeldNegatieveBedragen(2, XbrlEl::DeceasedDate, ""));
    EXPECT_FALSE(s.MeldNegatieveBedragen(3, XbrlEl::DeceasedDate, ""));
    // A text of the caller's own replaces the standard message and is trimmed before it is stored.
    EXPECT_TRUE(s.MeldNegatieveBedragen(2, XbrlEl::DeceasedDate, "  Eigen melding "));
    EXPECT_THROW(s.MeldNegatieveBedragen(19, XbrlEl::DeceasedDate, ""), rt::ERangeError);
    // Starts with a value so that the checks prove the output is overwritten: an empty or
    // impossible date clears it, and a valid one is copied through.
    AnsiString datum = "x";
    s.ControleerDatum("", XbrlEl::DeceasedDate, datum);
    EXPECT_EQ(datum, "");
    s.ControleerDatum("29022020", XbrlEl::DeceasedDate, datum);
    EXPECT_EQ(datum, "29022020");
    s.ControleerDatum("31022020", XbrlEl::DeceasedDate, datum);
    EXPECT_EQ(datum, "");
    const AnsiString label = XbrlLabel(XbrlEl::DeceasedDate);
    // Exactly three messages: the calls that returned false, the refused column 19, the empty date
    // and the valid leap day left none.
    ASSERT_EQ(bouwer->Meldingen.size(), 3u);
    EXPECT_EQ(bouwer->Meldingen[0].Tekst,
              label + " bevat negatief bedrag (en wordt niet verstuurd). Het totaalbedrag wordt wel verstuurd.");
    EXPECT_EQ(bouwer->Meldingen[0].Level, 1);
    EXPECT_EQ(bouwer->Meldingen[1].Tekst, "Eigen melding");
    EXPECT_EQ(bouwer->Meldingen[2].Tekst, label + " bevat ongeldige datum 31-02-2020");
    EXPECT_EQ(bouwer->Meldingen[2].Level, 0);
}

TEST_F(ICustBasisTest, TariefSpecificaties) {
    PersoonsItem(1, 6046) = 1200;
    PersoonsTekst(1, 10164) = "Lijfrente";
    PersoonsTekst(1, 10166) = "Bijzonder";
    // Two percentages for person 1: the first belongs to amount 6045, the second to 6046.
    AndereTariefpercentages[1] = {10.5L, 20.25L};
    // A leftover in row 5, to prove that the collector empties the table before filling it.
    Specificatietabel[5].Tekst[1] = "oud";
    SpecAantal = 5;
    ProefSetICustBasis& s = Set(1);
    s.VulTariefSpecificaties();
    // The collector counts its rows in SpecOmschreven, and SpecAantal goes to 0. Code that loops
    // over the result must use the right counter.
    EXPECT_EQ(SpecAantal, 0);
    ASSERT_EQ(SpecOmschreven, 1);
    EXPECT_EQ(Specificatietabel[1].Tekst[1], "Lijfrente");
    EXPECT_EQ(Specificatietabel[1].Tekst[2], "Bijzonder");
    EXPECT_EQ(Specificatietabel[1].Bedrag[2], 1200);
    // Amount 6045 is zero, so its row is skipped and 6046 moves up to row 1, taking its own
    // percentage of 20.25 along.
    EXPECT_EQ(Specificatietabel[1].Percentage1, 20.25L);
    EXPECT_EQ(Specificatietabel[5].Tekst[1], "");
    // With both amounts filled, 6045 takes row 1 and 6046 shifts to row 2. A row number thus says
    // nothing fixed about which amount it holds.
    PersoonsItem(1, 6045) = 300;
    PersoonsTekst(1, 10163) = "Eerste";
    s.VulTariefSpecificaties();
    ASSERT_EQ(SpecOmschreven, 2);
    EXPECT_EQ(Specificatietabel[1].Tekst[1], "Eerste");
    EXPECT_EQ(Specificatietabel[1].Percentage1, 10.5L);
    EXPECT_EQ(Specificatietabel[2].Bedrag[2], 1200);
    // The limited-rate rows of the liability set: the same collection, with its row count.
    EXPECT_EQ(s.VerzamelPersoonsRegels(), 2);
    EXPECT_EQ(Specificatietabel[2].Tekst[2], "Bijzonder");
    // The texts and percentages are still there; without an amount they give no row.
    PersoonsItem(1, 6045) = 0;
    PersoonsItem(1, 6046) = 0;
    EXPECT_EQ(s.VerzamelPersoonsRegels(), 0);
    AndereTariefpercentages = {};
}

TEST_F(ICustBasisTest, MilieuZonderInvesteringenLaatTabelStaan) {
    Specificatietabel[1].Tekst[1] = "blijft";
    SpecAantal = 1;
    ProefSetICustBasis& s = Set(0);
    // Without investments the collector returns before it clears anything: the old row survives,
    // and the result matches the count of 1 set above.
    EXPECT_EQ(s.VulMilieuSpecificaties(), 1);
    EXPECT_FALSE(s.MilieuSpecificatie);
    EXPECT_EQ(Specificatietabel[1].Tekst[1], "blijft");
}

// A parcel record: four texts of 40 at 0, 41, 82 and 123, amounts at 180 and 172.
template <typename Slot>
void vulPerceelICustBasis(Slot& r, const char* Naam, std::int32_t Bedrag1, std::int32_t Bedrag2) {
    // Each text is a length byte plus 40 characters, 41 bytes in all, which gives the starts 0,
    // 41, 82 and 123.
    rt::bytes::putShortString(r.Bytes.data(), 40, Naam);
    rt::bytes::putShortString(r.Bytes.data() + 41, 40, "Kadaster");
    rt::bytes::putShortString(r.Bytes.data() + 82, 40, "Sectie B");
    // Filled to the full 40 characters, so the last text runs through byte 163 and stays clear of
    // the amount at 172.
    rt::bytes::putShortString(r.Bytes.data() + 123, 40, std::string(40, 'x'));
    rt::bytes::putI32(r.Bytes.data() + 180, Bedrag1);
    rt::bytes::putI32(r.Bytes.data() + 172, Bedrag2);
}

// The parcels taken to private as the page "0816.50" stores them (municipality, section and number, the date as
// the fourth text, the price as amount 4, the book value as amount 2) and the recalculation counts them (total
// 1207, the complete ones): the person's own parcels go into the message, the price and the book value in
// the row's amounts 1 and 2; none while the page holds none.
TEST_F(ICustBasisTest, PercelenVanDePersoonMetTotaal1207) {
    // The page row counts texts and amounts from 0, the specification row from 1: Tekst[3] here
    // comes back as Tekst[4]. Tekst[2] is left empty and must come back as an empty Tekst[3].
    const auto perceel = [](int p, std::size_t nr, const char* gemeente, std::int32_t prijs, std::int32_t boekwaarde) {
        TNaamBedragRegel r;
        r.Tekst[0] = gemeente;
        r.Tekst[1] = "Sectie B 12";
        r.Tekst[3] = "01062020";
        r.Bedrag[3] = prijs;
        r.Bedrag[1] = boekwaarde;
        SchrijfNaamBedragRegel(r, Percelenlijst[static_cast<std::size_t>(p)][nr]);
    };
    // Must run again after each change to the parcels, since total 1207 is only as recent as the
    // last recalculation. Both persons are done, so the other's parcel is counted too, under that
    // person.
    const auto herbereken = [] {
        for (int p = 0; p <= 1; ++p) VerwerkNaamBedragRegels(p);
    };
    ProefSetICustBasis& s = Set(0, true);
    herbereken();
    EXPECT_EQ(s.VulPercelenPersoon(), 0);
    // Placed in slot 3 with empty slots before it: the collector has to pass over gaps, and the
    // parcel still lands in row 1.
    perceel(1, 3, "Weiland", 60000, 20000);
    perceel(0, 0, "Van de ander", 5, 5);
    herbereken();
    ASSERT_EQ(TotaalItem(RijEigen + 1, 1207), 1);
    ASSERT_EQ(s.VulPercelenPersoon(), 1);
    const TSpecificatie& e = Specificatietabel[1];
    EXPECT_EQ(e.Tekst[1], "Weiland");
    EXPECT_EQ(e.Tekst[2], "Sectie B 12");
    EXPECT_EQ(e.Tekst[3], "");
    EXPECT_EQ(e.Tekst[4], "01062020");
    EXPECT_EQ(e.Bedrag[1], 60000);
    EXPECT_EQ(e.Bedrag[2], 20000);
}

TEST_F(ICustBasisTest, PercelenVanHetJaarstukLezenByte191) {
    vulPerceelICustBasis(JaarstuklijstA[0], "Gevuld, niet compleet", 1, 1);
    // Filled alone is not enough. Byte 191 of this record stays 0, so it is skipped, while the
    // record in slot 7 has the byte set and becomes row 1.
    JaarstuklijstA[0].ZetGevuld(true);
    vulPerceelICustBasis(JaarstuklijstA[7], "Akker", 300, 40);
    JaarstuklijstA[7].Bytes[191] = 1;
    ASSERT_EQ(TXBRL_ICust::VulPercelenJaarstuk(), 1);
    EXPECT_EQ(Specificatietabel[1].Tekst[1], "Akker");
    EXPECT_EQ(Specificatietabel[1].Bedrag[1], 300);
    EXPECT_EQ(Specificatietabel[1].Bedrag[2], 40);
}

}  // namespace
