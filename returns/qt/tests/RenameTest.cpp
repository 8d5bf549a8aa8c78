// The rename dialog's check on OK and its typing rule; the memo's lines.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/Meldingen.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "returns/qt/Rename.h"

namespace {

struct RenameTest : ::testing::Test {
    std::vector<AnsiString> meldingen;
    std::unique_ptr<TfrmRename> d = std::make_unique<TfrmRename>();
    void SetUp() override {
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
            meldingen.push_back(T);
            return mrOk;
        });
    }
    void TearDown() override { ZetMeldingPresenter(nullptr); }
};

TEST_F(RenameTest, OkChecksTheName) {
    struct Geval {
        const char* Naam;
        const char* Melding;  // empty: closes with OK
    } Gevallen[] = {
        // The ten characters of codes 34 42 46 47 58 60 62 63 92 124, each after a blank, after LF CR.
        {"a.b", "De volgende tekens zijn niet toegestaan:\n\r \" * . / : < > ? \\ |"},
        // A hard space, which nobody sees in a name; the letters of Windows-1252 are taken (below).
        {"jan\xA0", "De volgende tekens zijn niet toegestaan:\n\r \" * . / : < > ? \\ |"},
        {"   ", "U dient een bestandsnaam op te geven"},
        {"", "U dient een bestandsnaam op te geven"},
        {" Klaassen ", ""},
        {"Bakker-\xD6zdemir", ""},
    };
    for (const Geval& G : Gevallen) {
        meldingen.clear();
        d->ZetNaam(G.Naam);
        d->sbDoRename->click();
        if (*G.Melding) {
            EXPECT_EQ(meldingen, std::vector<AnsiString>{G.Melding}) << G.Naam;
            EXPECT_EQ(d->modalResult(), 0) << G.Naam;
        } else {
            EXPECT_TRUE(meldingen.empty());
            EXPECT_EQ(d->modalResult(), vq::mr::Ok);
            EXPECT_EQ(d->Naam(), G.Naam);
        }
    }
    EXPECT_EQ(d->windowTitle(), "Aangifte andere naam geven");
}

// An accented letter of Windows-1252 is typed as any other; a character the name cannot take beeps and is said.
TEST_F(RenameTest, AnAccentedKeyIsTakenAndAForbiddenOneBeepsAndIsSaid) {
    d->edRename->setFocus();
    const int Voor = vq::beepCount();
    QTest::keyClicks(d->edRename, "ab");
    QKeyEvent Accent(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
    QApplication::sendEvent(d->edRename, &Accent);
    QTest::keyClicks(d->edRename, ".c");
    QTest::keyClick(d->edRename, Qt::Key_Backspace);
    // "ab" and the accent typed, the point dropped, "c" typed and taken back by backspace.
    EXPECT_EQ(vq::ansi(d->edRename->text()), "ab\xE9");
    EXPECT_EQ(vq::beepCount() - Voor, 1);
    EXPECT_EQ(meldingen, std::vector<AnsiString>{"Het teken \".\" kan niet in de naam van een aangifte staan.\r\n"
                                                 "Niet toegestaan zijn: \" * . / : < > ? \\ |"});
}

TEST(MemoTest, ShowsAndGivesItsLines) {
    TfrmMemo M;
    rt::StringList L;
    L.add("jansen              J. Jansen");
    L.add("pieters             P. Pieters");
    M.ZetRegels(L);
    EXPECT_TRUE(M.Memo->isReadOnly());
    const rt::StringList Terug = M.Regels();
    ASSERT_EQ(Terug.count(), 2);
    EXPECT_EQ(Terug[1], "pieters             P. Pieters");
    M.bbAnnuleren->click();
    EXPECT_EQ(M.modalResult(), vq::mr::Cancel);
}

}  // namespace
