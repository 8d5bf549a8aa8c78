// The almanac's topic dialog on real widgets: the rows of a topic, "*" and "Alles tonen", the shortened
// texts, the almanac's name under the list, and opening the chosen link in the local edition.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/qt/Tekst.h"
#include "tools/qt/AlmElaDlg.h"
#include "tools/tests/EalSchrijver.h"

namespace fs = std::filesystem;

namespace {

// The reader's stand-in: every almanac can be shown; the links asked are kept.
struct TAlmElaVensters : TAlmanakVensters {
    // Data name and link name of each request, in the order they were made.
    std::vector<std::pair<AnsiString, AnsiString>> Getoond;
    bool KanTonen(const AnsiString&) override { return true; }
    bool ToonOnderwerp(const AnsiString& DataNaam, const AnsiString& LinkNaam) override {
        Getoond.emplace_back(DataNaam, LinkNaam);
        return true;
    }
};

// One link record for the test almanac; the link name the dialog asks for is the almanac's prefix
// followed by NaamDeel.
struct TAlmElaLink {
    std::string Sleutel, Toelichting, NaamDeel;
    std::vector<std::string> Onderwerpen;  // by program: "ander", then "ZelWin"
};

// Writes a complete almanac in memory: the header, the two program names, the number of links,
// then the links. The counts must agree with what follows them, so they are taken from the
// vectors.
std::string AlmElaBestand(const std::string& DataNaam, const std::string& Prefix, const std::vector<TAlmElaLink>& Links) {
    TEalSchrijver S;
    S.Kop(DataNaam, Prefix).Getal(2).Tekst("ander").Tekst("ZelWin").Getal(static_cast<int32_t>(Links.size()));
    for (const TAlmElaLink& L : Links) {
        S.Tag(9).Tekst(L.Sleutel).Tekst(L.Toelichting).Tekst(L.NaamDeel).Tekst("zoek").Tekst("kvn");
        // The number of topics is written per link, so a link may have fewer topics than there are
        // programs; "Kort" has one and thus none for "ZelWin".
        S.Getal(static_cast<int32_t>(L.Onderwerpen.size()));
        for (const std::string& O : L.Onderwerpen) S.Tekst(O);
    }
    return S.Bytes;
}

struct AlmElaDlgTest : ::testing::Test {
    fs::path map;
    // Shared with the almanac, so the tests can read the recorded requests while the almanac uses
    // the same object.
    std::shared_ptr<TAlmElaVensters> vensters = std::make_shared<TAlmElaVensters>();
    std::unique_ptr<TVitAlmanak> almanak;
    // Declared after the almanac it points to, so it is also destroyed before it.
    FormPtr<TAlmanakSelectDlg> d;

    void SetUp() override {
        // The process number keeps test runs that take place at the same time out of each other's
        // files.
        map = fs::temp_directory_path() / ("almela-" + std::to_string(::getpid()));
        fs::create_directories(map);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the almanac component is made. The links cover an empty topic, a missing
        // one, a blank key, a double and a topic with a trailing space.
        std::ofstream(map / "fisc2021.eal", std::ios::binary) << AlmElaBestand("fisc2021", "F_", {
            {"Woning", "eigen woning", "W1", {"x", "Persoon"}},
            {"Aftrek", "", "A1", {"", "Persoon"}},
            {"Zonder", "", "Z1", {"Persoon", ""}},
            {"Kort", "", "K1", {"Persoon"}},
            {"Woning", "eigen woning", "W2", {"", "Investeringen"}},
            {"  ", "", "L1", {"", "Persoon"}},
            {"Investeringsaftrek klein", "regeling", "I1", {"", "Investeringen"}},
            {"Investeringsaftrek groot", "regeling", "I2", {"", "investeringen "}},
        });
        std::ofstream(map / "loon2021.eal", std::ios::binary) << AlmElaBestand("loon2021", "L_", {
            {"Bijtelling", "auto", "B1", {"", "PERSOON"}},
        });
        almanak = std::make_unique<TVitAlmanak>(vensters, (map / "ZelWin2021Classic.exe").string());
        // Stops here if either file was not read, because every expectation below counts on both.
        ASSERT_EQ(almanak->Aantal(), 2);
        d = CreeerForm<TAlmanakSelectDlg>(nullptr);
        d->Almanak = almanak.get();
    }
    void TearDown() override {
        // The dialog holds a bare pointer to the almanac, so it goes first.
        d.reset();
        fs::remove_all(map);
    }
    void Toon(const char* Onderwerp) {
        // Showing a visible widget again does nothing; hiding it first makes every call a fresh
        // showing that reads the new topic.
        d->hide();
        d->Onderwerp = Onderwerp;
        d->show();
    }
    QStringList Regels() const {
        QStringList L;
        for (int I = 0; I < d->lbEla->count(); ++I) L << d->lbEla->item(I)->text();
        return L;
    }
};

}  // namespace

// For "persoon" the rows come from W1, A1 and B1: Z1 and K1 carry the topic only in the other
// program's column, and L1 has a blank key. For "Investeringen", I2 counts although its topic is
// in lower case with a space behind it.
TEST_F(AlmElaDlgTest, TheTopicListsTheLinksOfThisProgramSortedWithoutDoubles) {
    struct Geval {
        const char* Onderwerp;
        QStringList Regels;
    };
    const Geval Gevallen[] = {
        // The topic is compared lower-cased and trimmed; the other program's column and blank keys never count.
        {" persoon ", {"Aftrek", "Bijtelling (auto)", "Woning (eigen woning)"}},
        {"Investeringen", {"Investeringsaftrek groot (regeling)", "Investeringsaftrek klein (regeling)",
                           "Woning (eigen woning)"}},
        {"", {}},
        {"onbekend", {}},
        // Every link with a topic for this program; the second "Woning" with the same explanation gives no row.
        {"*", {"Aftrek", "Bijtelling (auto)", "Investeringsaftrek groot (regeling)",
               "Investeringsaftrek klein (regeling)", "Woning (eigen woning)"}},
    };
    for (const Geval& G : Gevallen) {
        Toon(G.Onderwerp);
        EXPECT_EQ(Regels(), G.Regels) << G.Onderwerp;
        // OK can be pressed exactly when there is a row to open.
        EXPECT_EQ(d->bbElaOk->isEnabled(), !G.Regels.isEmpty()) << G.Onderwerp;
    }
}

// The five rows are those that "*" gives; the second click must bring back the three of the topic
// itself.
TEST_F(AlmElaDlgTest, AllesTonenListsEveryTopicAndBackAgain) {
    Toon("Investeringen");
    ASSERT_EQ(d->lbEla->count(), 3);
    d->cbAlles->click();
    EXPECT_EQ(d->lbEla->count(), 5);
    d->cbAlles->click();
    EXPECT_EQ(d->lbEla->count(), 3);
}

TEST_F(AlmElaDlgTest, WithMaxLengthTenTextsAlikeInTheirFirstTenCharactersGiveOneRow) {
    // Set before the showing, as the rows are made from it then.
    almanak->MaxLength = 10;
    Toon("investeringen");
    // "Investeringsaftrek klein" and "... groot" both become "Investerin..." with "regeling".
    EXPECT_EQ(Regels(), (QStringList{"Investeringsaftrek klein (regeling)", "Woning (eigen woning)"}));
}

TEST_F(AlmElaDlgTest, TheLabelNamesTheAlmanacOfTheSelectedRow) {
    Toon("persoon");
    // Row 0 is selected without any click: "Aftrek", from fisc2021. Row 1 is "Bijtelling", from
    // the other almanac.
    EXPECT_EQ(d->lbAlmanakName->text(), vq::qs("In Almanak fisc2021"));
    d->lbEla->setCurrentRow(1);
    EXPECT_EQ(d->lbAlmanakName->text(), vq::qs("In Almanak loon2021"));
    d->lbEla->clearSelection();
    // Without a current row there is no almanac to name and nothing to open.
    d->lbEla->setCurrentRow(-1);
    EXPECT_EQ(d->lbAlmanakName->text(), QString());
    EXPECT_FALSE(d->bbElaOk->isEnabled());
}

TEST_F(AlmElaDlgTest, TonenOpensTheSelectedLinkInTheLocalEditionAndClosesTheDialog) {
    int Verborgen = 0;
    almanak->onHideDialog = [&] { ++Verborgen; };
    Toon("persoon");
    ASSERT_TRUE(d->cbOpCdRom->isEnabled());
    d->cbOpCdRom->setChecked(true);
    // Row 2 is "Woning". Its link for this topic is W1, not the W2 of "Investeringen", so prefix
    // "F_" gives "F_W1".
    d->lbEla->setCurrentRow(2);
    d->bbElaOk->click();
    ASSERT_EQ(vensters->Getoond.size(), 1u);
    EXPECT_EQ(vensters->Getoond[0].first, "fisc2021");
    EXPECT_EQ(vensters->Getoond[0].second, "F_W1");
    EXPECT_FALSE(d->isVisible());
    // At least one, since the test does not fix how often hiding is reported.
    EXPECT_GE(Verborgen, 1);
}

TEST_F(AlmElaDlgTest, TheDialogShowsItsOptionsByTheComponentsProperties) {
    // Both options are set before the showing that has to follow them.
    almanak->OfferColor = false;
    almanak->CanShowAll = false;
    Toon("persoon");
    EXPECT_FALSE(d->cbKleuren->isVisible());
    EXPECT_FALSE(d->cbAlles->isVisible());
    // A widget in a hidden window is never visible; this label shows that the two checks above
    // fail to see their boxes because of the options, not because the dialog is closed.
    EXPECT_TRUE(d->lbAlmanakName->isVisible());
}

TEST_F(AlmElaDlgTest, KleurenFillsEachRowWithItsAlmanacsColourAndBackToPlain) {
    Toon("persoon");
    ASSERT_TRUE(d->cbKleuren->isVisible());
    d->cbKleuren->click();
    // The test writer's almanacs have colour 255: red in the system's colour numbers.
    for (int I = 0; I < d->lbEla->count(); ++I) {
        EXPECT_EQ(d->lbEla->item(I)->background().color(), QColor(255, 0, 0)) << I;
        EXPECT_EQ(d->lbEla->item(I)->foreground().color(), QColor(0, 0, 0)) << I;
    }
    // The selected row has its own colour, navy, to stand out among the filled rows.
    EXPECT_EQ(d->lbEla->palette().color(QPalette::Highlight), QColor(0, 0, 128));
    d->cbKleuren->click();
    // Back to plain means no fill at all, not a white one.
    EXPECT_EQ(d->lbEla->item(0)->background().style(), Qt::NoBrush);
}

TEST_F(AlmElaDlgTest, EnterReleasedInTheDialogOpensTheSelectedRow) {
    Toon("persoon");
    d->cbOpCdRom->setChecked(true);
    d->activateWindow();
    // The key has to arrive at the list as it would from a user, with the list focused and a row
    // chosen.
    d->lbEla->setFocus();
    d->lbEla->setCurrentRow(0);
    // Sends a press and a release; exactly one request may result from the pair. Row 0 is
    // "Aftrek", so the link is "F_A1".
    QTest::keyClick(d->lbEla, Qt::Key_Return);
    ASSERT_EQ(vensters->Getoond.size(), 1u);
    EXPECT_EQ(vensters->Getoond[0].second, "F_A1");
}
