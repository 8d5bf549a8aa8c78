// The topic search: words in any order and case, blanks and long texts, the newest results only, and the
// choice written into the caller's record.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "returns/qt/Zoeken.h"

namespace {

struct ZoekenTest : ::testing::Test {
    TTocList Inhoud{true};
    TZoekParameters Parameters;

    void SetUp() override {
        // key, display text, search words
        const char* Records[][3] = {
            {"AltF1", "Persoon", "naam adres"},
            {"Auto", "Auto van de zaak", ""},
            {"Zaak", "Onderneming", "winst uit ZAAK; auto"},
            {"Woning", "", "eigen woning"},
            {"Zaakauto", "Bijtelling", ""},
        };
        for (auto& R : Records) {
            TTocRec T;
            T.Sleutel = R[0];
            T.Omschrijving = R[1];
            T.PaginaTekst = R[2];
            Inhoud.VoegToe(T);
        }
        Parameters.Inhoud = &Inhoud;
    }

    // Runs the dialog with the step inside it; the modal result.
    int Draai(std::function<void(TdlgZoeken&)> Stap) {
        TVitDlgForm* D = nullptr;
        QTimer Wachter;
        Wachter.setInterval(10);
        bool Gedaan = false;
        QObject::connect(&Wachter, &QTimer::timeout, [&] {
            auto* Z = dynamic_cast<TdlgZoeken*>(QApplication::activeModalWidget());
            if (!Z || Gedaan) return;
            Gedaan = true;
            // The modal run can be found before the dialog's first show has been handled (a busy machine):
            // the step starts from the dialog as the user first sees it.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Z));
            // Only waited for: a step that needs the focus checks it itself.
            (void)QTest::qWaitFor([Z] { return Z->focusWidget() != nullptr && Z->focusWidget()->hasFocus(); }, 1000);
            Stap(*Z);
            // A step that leaves the dialog open: it is cancelled.
            if (Z->modalResult() == 0) Z->bbAnnuleren->click();
        });
        Wachter.start();
        return DraaiModaleDialoog(nullptr, D, DlgKlasse<TdlgZoeken>(), reinterpret_cast<std::intptr_t>(&Parameters));
    }
    static QStringList Lijst(const TdlgZoeken& Z) {
        QStringList L;
        for (int I = 0; I < Z.VitListBox1->count(); ++I) L << Z.VitListBox1->item(I)->text();
        return L;
    }
};

}  // namespace

TEST_F(ZoekenTest, EveryWordMustOccurInAnyOrderAndCase) {
    struct Geval {
        const char* Tekst;
        std::vector<const char*> Sleutels;
    };
    const Geval Gevallen[] = {
        {"auto zaak", {"Auto", "Zaak", "Zaakauto"}},
        {"ZAAK   Auto", {"Auto", "Zaak", "Zaakauto"}},
        {"woning", {"Woning"}},
        {"persoon adres", {"AltF1"}},
        {"fiets", {}},
        {"   ", {}},
        {"", {}},
    };
    for (const Geval& G : Gevallen) {
        std::vector<const char*> Gevonden;
        for (TTocRec* R : ZoekInInhoud(Inhoud, G.Tekst)) Gevonden.push_back(R->Sleutel.c_str());
        ASSERT_EQ(Gevonden.size(), G.Sleutels.size()) << G.Tekst;
        for (std::size_t I = 0; I < Gevonden.size(); ++I) EXPECT_STREQ(Gevonden[I], G.Sleutels[I]) << G.Tekst;
    }
    // A thousand characters find nothing and break nothing.
    EXPECT_TRUE(ZoekInInhoud(Inhoud, AnsiString(1000, 'a')).empty());
}

TEST_F(ZoekenTest, TheRememberedTextSearchesAtOnceAndTheChoiceIsWrittenBack) {
    Parameters.Zoektekst = "auto zaak";
    QStringList Getoond;
    const int R = Draai([&](TdlgZoeken& Z) {
        EXPECT_TRUE(Z.bbOk->isEnabled());
        EXPECT_EQ(Z.SearchKey1->text(), "auto zaak");
        EXPECT_TRUE(QTest::qWaitFor([&] { return Z.Wachtrij() == 0; }, 2000));
        Getoond = Lijst(Z);
        // Down goes to the list, two more lines down, and OK.
        QTest::keyClick(Z.SearchKey1, Qt::Key_Down);
        EXPECT_TRUE(Z.VitListBox1->hasFocus());
        QTest::keyClick(Z.VitListBox1, Qt::Key_Down);
        QTest::keyClick(Z.VitListBox1, Qt::Key_Down);
        Z.bbOk->click();
    });
    EXPECT_EQ(R, vq::mr::Ok);
    // The display text, or the key when there is none.
    EXPECT_EQ(Getoond, QStringList({"Auto van de zaak", "Onderneming", "Bijtelling"}));
    ASSERT_TRUE(Parameters.Gekozen);
    EXPECT_EQ(Parameters.Gekozen->Sleutel, "Zaakauto");
    EXPECT_EQ(Parameters.Index, 2);
    EXPECT_EQ(Parameters.Zoektekst, "auto zaak");
}

// Down in the search field marks the first topic in the list, and OK goes to that topic: it is the one the list
// shows marked.
TEST_F(ZoekenTest, DownMarksTheFirstTopicAndOkChoosesIt) {
    Parameters.Zoektekst = "auto zaak";
    const int R = Draai([&](TdlgZoeken& Z) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Z.Wachtrij() == 0; }, 2000));
        QTest::keyClick(Z.SearchKey1, Qt::Key_Down);
        ASSERT_TRUE(Z.VitListBox1->currentItem());
        EXPECT_TRUE(Z.VitListBox1->currentItem()->isSelected());
        Z.bbOk->click();
    });
    EXPECT_EQ(R, vq::mr::Ok);
    ASSERT_TRUE(Parameters.Gekozen);
    EXPECT_EQ(Parameters.Gekozen->Sleutel, "Auto");
    EXPECT_EQ(Parameters.Index, 0);
}

// The remembered text is selected in the search field, which has the cursor, when the dialog first shows: typing
// replaces it.
TEST_F(ZoekenTest, TheRememberedTextIsSelectedAtFirstShowAndTypingReplacesIt) {
    Parameters.Zoektekst = "auto zaak";
    Draai([&](TdlgZoeken& Z) {
        EXPECT_TRUE(Z.SearchKey1->hasFocus());
        EXPECT_EQ(Z.SearchKey1->selectedText(), "auto zaak");
        // Typed where the cursor is, as the user types.
        QTest::keyClicks(QApplication::focusWidget(), "woning");
        EXPECT_EQ(Z.SearchKey1->text(), "woning");
        Z.bbAnnuleren->click();
    });
    EXPECT_EQ(Parameters.Zoektekst, "woning");
}

TEST_F(ZoekenTest, FastTypingDrawsOnlyTheNewestResults) {
    QStringList Getoond;
    std::size_t Wachtend = 0;
    Draai([&](TdlgZoeken& Z) {
        QTest::keyClicks(Z.SearchKey1, "woning");
        Wachtend = Z.Wachtrij();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Z.Wachtrij() == 0; }, 2000));
        Getoond = Lijst(Z);
        EXPECT_EQ(Z.Wachtrij(), 0u);
        Z.bbAnnuleren->click();
    });
    EXPECT_EQ(Wachtend, 6u);
    EXPECT_EQ(Getoond, QStringList({"Woning"}));
    EXPECT_FALSE(Parameters.Gekozen);
    EXPECT_EQ(Parameters.Zoektekst, "woning");
}

TEST_F(ZoekenTest, BlanksShowAnEmptyListAndLeaveOkAsItWas) {
    Draai([&](TdlgZoeken& Z) {
        QTest::keyClicks(Z.SearchKey1, "auto");
        EXPECT_TRUE(Z.bbOk->isEnabled());
        Z.SearchKey1->setText("   ");
        EXPECT_TRUE(QTest::qWaitFor([&] { return Z.Wachtrij() == 0; }, 2000));
        EXPECT_EQ(Z.VitListBox1->count(), 0);
        EXPECT_TRUE(Z.bbOk->isEnabled());
        Z.SearchKey1->setText(vq::qs(AnsiString(1000, 'x')));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Z.Wachtrij() == 0; }, 2000));
        EXPECT_EQ(Z.VitListBox1->count(), 0);
        EXPECT_FALSE(Z.bbOk->isEnabled());
        Z.SearchKey1->setText("auto");
        EXPECT_TRUE(QTest::qWaitFor([&] { return Z.Wachtrij() == 0; }, 2000));
        // OK without a chosen line closes without a record; a double click without one does nothing.
        QTest::mouseDClick(Z.VitListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 190));
        EXPECT_EQ(Z.modalResult(), 0);
        Z.bbOk->click();
    });
    EXPECT_FALSE(Parameters.Gekozen);
    EXPECT_EQ(Parameters.Index, -1);
}
