// The choice dialog: its preselection ignores case, the selected index is what the caller reads after OK,
// and the explanation resizes the dialog.
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "framework/VitLabel.h"
#include "platform/qt/Tekst.h"
#include "returns/qt/ComboKeuze.h"

namespace {

struct ComboKeuzeTest : ::testing::Test {
    std::unique_ptr<TdlgComboKeuze> d = std::make_unique<TdlgComboKeuze>();
    void SetUp() override {
        for (const char* K : {"/srv/qtr/Eerste/", "ABC", "Derde"}) d->Keuzes.add(K);
    }
    // Runs the dialog modally and presses the button once it shows; the result and the index after it.
    std::pair<int, int> RunEnDruk(QPushButton* Knop) {
        QTimer::singleShot(0, d.get(), [Knop] { Knop->click(); });
        const int Resultaat = d->showModal();
        return {Resultaat, d->GekozenIndex()};
    }
};

TEST_F(ComboKeuzeTest, ThePreselectionIgnoresCase) {
    struct Geval {
        const char* Tekst;
        int Index;
    } Gevallen[] = {{"abc", 1}, {"ABC", 1}, {"dERDE", 2}, {"/SRV/QTR/eerste/", 0}, {"ab", -1}, {"", -1}};
    for (const Geval& G : Gevallen) {
        d->ZetKeuze(G.Tekst);
        EXPECT_EQ(d->GekozenIndex(), G.Index) << G.Tekst;
        EXPECT_EQ(d->ComboBox1->count(), 3) << G.Tekst;
    }
    d->ZetKeuze("abc");
    rt::AnsiString Gekozen = "oud";
    d->GeefKeuze(Gekozen);
    // The choice list's own text, not the one asked for.
    EXPECT_EQ(Gekozen, "ABC");
}

TEST_F(ComboKeuzeTest, OkWithoutASelectionGivesMinusOne) {
    const auto [Resultaat, Index] = RunEnDruk(d->bbOK);
    EXPECT_EQ(Resultaat, vq::mr::Ok);
    EXPECT_EQ(Index, -1);
    // Filled on show, all three choices, nothing selected; GeefKeuze leaves the text alone.
    EXPECT_EQ(d->ComboBox1->count(), 3);
    rt::AnsiString Gekozen = "oud";
    d->GeefKeuze(Gekozen);
    EXPECT_EQ(Gekozen, "oud");
}

TEST_F(ComboKeuzeTest, TheUserPicksAChoiceAndOkReturnsIt) {
    d->ZetKeuze("abc");
    QTimer::singleShot(0, d.get(), [this] {
        d->ComboBox1->setCurrentIndex(2);
        d->bbOK->click();
    });
    EXPECT_EQ(d->showModal(), vq::mr::Ok);
    rt::AnsiString Gekozen;
    d->GeefKeuze(Gekozen);
    EXPECT_EQ(Gekozen, "Derde");
    // A list filled before showing is not filled again: the preselection survived until the user's pick.
    EXPECT_EQ(d->ComboBox1->count(), 3);
}

TEST_F(ComboKeuzeTest, CancelClosesWithCancel) {
    d->ZetKeuze("Derde");
    EXPECT_EQ(RunEnDruk(d->bbAnnuleren).first, vq::mr::Cancel);
}

TEST_F(ComboKeuzeTest, TheExplanationGrowsTheDialog) {
    EXPECT_EQ(d->size(), QSize(591, 188));
    const int Hoogte = d->height();
    const int Knop = d->bbOK->y();
    d->SetToelichting("Om het opslaggebied van een instantie te wijzigen,\r\nopen Quatrellon,\r\nga naar Instantie -> "
                      "aanpassen huidige instantie...,\r\nen wijzig het Opslaggebied gegevens. ");
    d->SetTitel("Opslaggebied instantie:");
    const int Groei = d->height() - Hoogte;
    EXPECT_GT(Groei, 0);
    EXPECT_EQ(d->bbOK->y() - Knop, Groei);
    EXPECT_EQ(d->LTitel->text(), "Opslaggebied instantie:");
}

}  // namespace
