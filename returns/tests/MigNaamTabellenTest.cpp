/*
 * Guards the name tables that give numbered items their names in the export. Every table is
 * written out as text and its SHA-256 is compared with a recorded value, so one changed, moved or
 * missing name fails the test; a handful of names is also compared literally. The fixture fills
 * the tables before each test, and the hash helper is itself checked against known digests.
 */
#include "returns/MigNaamTabellen.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/VitUtils.h"
#include "platform/rt/Sha256.h"

namespace {

// SHA-256 of a text, as hex: the check sums of the name lists are given that way.
std::string migSha256(const std::string& tekst) { return rt::sha256Hex(tekst); }

// Gives one line per item, number, tab and name, with both bounds included. The recorded check
// sums are taken over exactly this layout, so a change here makes all of them differ.
std::string migTabelTekst(const TMigNaamTabel& t) {
    std::string s;
    for (int i = t.Eerste(); i <= t.Laatste(); ++i) s += std::to_string(i) + "\t" + t[i] + "\n";
    return s;
}

class MigNaamTabellenTest : public ::testing::Test {
protected:
    // The tables live outside the fixture and have to be filled before they can be read.
    void SetUp() override { MigNaamTabellenVullen(); }
};

TEST_F(MigNaamTabellenTest, TheHashHelperIsStandardSha256) {
    EXPECT_EQ(migSha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(migSha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(MigNaamTabellenTest, EveryTableHoldsItsListedAndDefaultNames) {
    struct Geval {
        const TMigNaamTabel* tabel;
        int eerste, laatste;
        const char* hashBegin;
    };
    const Geval gevallen[] = {
        {&MigPersoonsblokNamen, 6001, 6800, "057babae3a3e040e"}, {&MigTekstNamen, 10001, 10200, "b7b29372e445189c"},
        {&MigAntwoordNamen, 11001, 11050, "c4ead8f6854602cd"},   {&MigCodeNamen, 12001, 12125, "caff81a429ed1183"},
        {&MigWbTekstNamen, 16001, 16060, "ed0461269468520c"},    {&MigBtwNamen, 501, 560, "6f188b770128a0b9"},
        {&MigWereldInkomenNamen, 101, 170, "1f3b21358d6fe0a7"},
    };
    std::string alles;
    int regels = 0;
    for (const Geval& g : gevallen) {
        EXPECT_EQ(g.tabel->Eerste(), g.eerste);
        EXPECT_EQ(g.tabel->Laatste(), g.laatste);
        const std::string t = migTabelTekst(*g.tabel);
        // Comparing 16 hex digits per table shows which table differs; the full digest over all
        // the tables together follows after the loop.
        EXPECT_EQ(migSha256(t).substr(0, 16), g.hashBegin) << g.eerste;
        alles += t;
        regels += g.laatste - g.eerste + 1;
    }
    // 800 + 200 + 50 + 125 + 60 + 60 + 70 = 1365 items, counted with both bounds included.
    EXPECT_EQ(regels, 1365);
    EXPECT_EQ(migSha256(alles), "5c5001c5036c42fc9a9d0e134e7ee6943d5ac32742f12e07d7794f6fb3a7fd96");
}

TEST_F(MigNaamTabellenTest, NamedAndDefaultItems) {
    // An item without a listed name gets a prefix and its number in five digits: 6005 becomes
    // "xbedrag06005" and 501 becomes "xwbBtw00501".
    EXPECT_EQ(MigPersoonsblokNamen[6005], "xbedrag06005");
    EXPECT_EQ(MigPersoonsblokNamen[6001], "b_econWaarde1");
    EXPECT_EQ(MigPersoonsblokNamen[6800], "TOT_bedrag");
    EXPECT_EQ(MigTekstNamen[10032], "Huurt_Jnkind1");
    EXPECT_EQ(MigAntwoordNamen[11050], "J_GereedVoorVerzending");
    EXPECT_EQ(MigWbTekstNamen[16015], "wbBtw3");
    EXPECT_EQ(MigBtwNamen[501], "xwbBtw00501");
    EXPECT_EQ(MigWereldInkomenNamen[170], "xWereldInk00170");
    EXPECT_THROW(MigBtwNamen[500], EVitFouten);
    EXPECT_EQ(AnsiString(MigPersoonBlokken[0]), "Aang");
    EXPECT_EQ(AnsiString(MigPersoonBlokken[1]), "Echt");
}

TEST_F(MigNaamTabellenTest, AssetNamesAndTheFilledEmptyEntry) {
    // The 34 listed entries, index order, before any entry is filled.
    std::string s;
    int n = 0;
    for (int i = 0; i < MigWbActivaAantal; ++i)
        if (!MigWbActivaNamen()[static_cast<size_t>(i)].empty() && MigWbActivaNamen()[static_cast<size_t>(i)].substr(0, 9) != "Wb_NomAr_") {
            s += std::to_string(i) + "\t" + MigWbActivaNamen()[static_cast<size_t>(i)] + "\n";
            ++n;
        }
    EXPECT_EQ(n, 34);
    EXPECT_EQ(migSha256(s), "aa17449a9b97bc10ad2ee73ed9c517c0cf2e8c6975e56410016c50961e79298b");
    // Asking for an empty entry makes up a name from its index and stores it, so the listed
    // entries have to be counted before this line.
    EXPECT_EQ(MigWbActivaNaam(9), "Wb_NomAr_9");
    EXPECT_EQ(MigWbActivaNamen()[9], "Wb_NomAr_9");  // stays filled
    EXPECT_EQ(MigWbActivaNaam(81), "StTotaal");
    EXPECT_THROW(MigWbActivaNaam(101), EVitFouten);
}

}  // namespace
