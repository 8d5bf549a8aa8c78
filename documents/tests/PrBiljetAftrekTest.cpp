// The personal-deduction questions of the return form against lines worked out by hand from the form's
// description, with the results put where the recalculation leaves them.
#include <gtest/gtest.h>

#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/tests/BiljetVraagFixture.h"
#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;

// The tests put amounts and flags straight into the tables, run one question and compare its
// printed lines. The override adds the address records to what the fixture clears, because the
// alimony test fills them.
class AftrekVraag : public BiljetVraagFixture {
protected:
    void WisEigen() override {
        // Puts a default record in every slot of every person, so that clearing leaves no
        // recipient marked as used.
        for (auto& p : AfdrukAdresRecords) p.fill({});
    }
};

TEST_F(AftrekVraag, EachQuestionByItsFlagWithPeriodLines) {
    const struct {
        void (*Druk)(int, int, int);
        int vlag, item;
        std::vector<std::string> verwacht;
    } gevallen[] = {
        {DrukVraagZorgkosten, 37, 363,
         {"43 Uitgaven voor specifieke zorgkosten", "a Aftrek specifieke zorgkosten 1.000",
          "Uitgaven specifieke zorgkosten over de Nederlandse periode 400",
          "Uitgaven specifieke zorgkosten over de buitenlandse periode 600"}},
        {DrukVraagVerblijfGehandicapten, 38, 338,
         {"44 Uitgaven tijdelijk verblijf thuis van ernstig gehandicapten",
          "a Aftrek uitgaven voor tijdelijk verblijf thuis van ernstig", "gehandicapten van 21 jaar of ouder 1.000",
          "Uitgaven tijdelijk verblijf thuis van ernstig gehandicapten", "over de Nederlandse periode 400",
          "over de buitenlandse periode 600"}},
        {DrukVraagStudiekosten, 39, 384,
         {"45 Studiekosten en andere scholingsuitgaven", "a Aftrek studiekosten of andere scholingsuitgaven 1.000",
          "Studiekosten en andere scholingsuitgaven", "over de Nederlandse periode 400", "over de buitenlandse periode 600"}},
        {DrukVraagGiften, 42, 392,
         {"46 Giften", "a Aftrek giften 1.000", "Giften over de Nederlandse periode 400",
          "Giften over de buitenlandse periode 600"}},
        {DrukVraagRestantAftrek, 43, 399,
         {"47 Restant persoonsgebonden aftrek over vorige jaren", "a Restant persoonsgebonden aftrek over vorige jaren 1.000"}},
    };
    // The lines for the Dutch and the foreign period print only for an M return, so the expected
    // lists above need this on.
    IsMBiljet[0] = true;
    for (const auto& g : gevallen) {
        // The whole year stands at period 0, the Dutch part at 4 and the foreign part at 8: 400 +
        // 600 = 1.000. The last case gets both parts too, yet expects only its yearly line.
        T(0, 0, g.item) = 1000;
        T(0, 4, g.item) = 400;
        T(0, 8, g.item) = 600;
        // The amounts are already filled, so an empty result shows that they print nothing without
        // the flag. This has to run before the flag is set.
        EXPECT_TRUE(Kort([&] { g.Druk(0, 4, 0); }).empty()) << g.vlag;
        Vraagvlaggen[0][0][static_cast<size_t>(g.vlag)] = true;
        EXPECT_EQ(Kort([&] { g.Druk(0, 4, 0); }), g.verwacht) << g.vlag;
        // Without a Dutch period only the whole-year lines.
        IsMBiljet[0] = false;
        // The heading and the a line make 2. With flag 38 the description of the a line wraps,
        // which makes 3.
        EXPECT_EQ(Kort([&] { g.Druk(0, 4, 0); }).size(), g.vlag == 38 ? 3u : 2u) << g.vlag;
        // Back on for the next case, whose expected list may hold period lines.
        IsMBiljet[0] = true;
    }
}

TEST_F(AftrekVraag, AlimonyWithItsRecipients) {
    T(0, 0, 397) = 2400;
    EXPECT_TRUE(Kort([] { DrukVraagBetaaldeAlimentatie(0, 3, 0); }).empty());
    Vraagvlaggen[0][0][36] = true;
    TAdresblok& a = AfdrukAdresRecords[0][0];
    a.Naam = "P. de Boer";
    a.Adresregel1 = "Laan";
    a.Adresregel2 = "4";
    a.Adresregel3 = "b";
    a.Postcode = "1234 AB";
    a.Plaats = "Delft";
    a.Geboortedatum = "01021960";
    a.Bsn = "123456782";
    a.Gevuld = true;
    // Recipient 2 has texts but is not marked used.
    AfdrukAdresRecords[0][1].Naam = "Niet gebruikt";
    // The three address lines are joined to "Laan 4 b", 01021960 becomes 01-02-1960 and the Bsn is
    // grouped as 4, 2 and 3 digits. There is no Land line while Landcode is empty.
    const std::vector<std::string> verwacht = {
        "32 Betaalde partneralimentatie en andere onderhoudsverplichtingen",
        "a Aftrek betaalde partneralimentatie of andere",
        "onderhoudsverplichtingen voor de ex-partner 2.400",
        "Gegevens van de persoon aan wie alimentatie e.d. is betaald",
        "Voorletters(s) en naam P. de Boer",
        "Straat en huisnummer Laan 4 b",
        "Postcode en plaats 1234 AB Delft",
        "Geboortedatum 01-02-1960",
        "Burgerservicenummer 1234 56 782",
    };
    EXPECT_EQ(Kort([] { DrukVraagBetaaldeAlimentatie(0, 3, 0); }), verwacht);
    // A country when entered; a used second recipient, empty, prints its block.
    a.Landcode = "DEU";
    // Wipes the name set earlier, so that Gevuld alone makes the second block print.
    AfdrukAdresRecords[0][1] = {};
    AfdrukAdresRecords[0][1].Gevuld = true;
    const auto r = Kort([] { DrukVraagBetaaldeAlimentatie(0, 3, 0); });
    // The country comes after the place at index 6 and pushes the date of birth from 7 to 8.
    EXPECT_EQ(r[7], "Land DEU");
    EXPECT_EQ(std::count(r.begin(), r.end(), "Gegevens van de persoon aan wie alimentatie e.d. is betaald"), 2);
    EXPECT_EQ(r.back(), "Burgerservicenummer");
}

}  // namespace
