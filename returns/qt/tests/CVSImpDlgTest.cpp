// The import dialog on its own: the code list from the enumerator, the rows shown after a file, the choice
// of balances and the confirmation, and the amounts handed to the setter.
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>

#include "returns/qt/CVSImpDlg.h"
#include "returns/tests/BeheerTestHulp.h"

namespace {

// Every test starts with a dialog that has its two callbacks, three known codes and a readable
// file already loaded, so a test only sets the choices and presses the buttons. The setter
// callback writes into the two vectors, which lets a test see whether an import ran at all and
// with which amounts.
struct CVSImpDlgTest : beheertest::BeheerMap {
    std::unique_ptr<TCVSImpDlg> D;
    // What the setter received: the choice and per code with lines its totals.
    std::vector<bool> Keuzes;
    std::vector<std::tuple<AnsiString, int64_t, int64_t>> Ontvangen;

    // The callbacks go in before the code list is built, because the list is filled from the first
    // of them. The codes are offered in descending order, so that the sorted rows can't come from
    // the order of arrival.
    void SetUp() override {
        BeheerMap::SetUp();
        D = std::make_unique<TCVSImpDlg>();
        D->SetCallbacks(
            [](const TCVSImpDlg::TVoegCodeToe& Voeg) {
                Voeg("500.00", "0500", "Omzet", 0);
                Voeg("1110.00", "0110", "Gebouwen", 0);
                Voeg("023.00", "0023", "Kas", 0);
            },
            [this](bool MetBeginsaldo, const TCVSImpDlg::TLezer& Lezer) {
                Keuzes.push_back(MetBeginsaldo);
                const TWinstMap* C = nullptr;
                // Each call puts the next code in C, and false ends the loop. Codes without lines
                // in the file, such as 0023, are skipped here.
                while (Lezer(C))
                    if (!C->Regels.empty()) Ontvangen.emplace_back(C->ImportCode, C->Totaal, C->TotaalVJ);
            });
        D->BouwCodelijst();
        // Three header lines precede the amounts. 1.234,56 becomes 1235 in whole units, and the
        // brackets make (500) negative.
        Bestand("export.txt", "WA2020\r\nBakkerij\r\n2020\r\n0110;1.234,56;(500);Pand\r\n0500;10;20;Omzet\r\n");
        ASSERT_TRUE(D->LeesBestand(MapTekst() + "/export.txt"));
    }
    void TearDown() override {
        D.reset();
        BeheerMap::TearDown();
    }
};

TEST_F(CVSImpDlgTest, TheRowsShowEveryCodeSortedWithItsAmounts) {
    using R = std::array<AnsiString, 4>;
    // Amounts are right-aligned in 18 positions: "1.235" gets 13 spaces in front. The text may not
    // be longer than 18, as the subtraction is unsigned.
    auto bedrag = [](const char* t) { return AnsiString(18 - std::string(t).size(), ' ') + t; };
    EXPECT_EQ(D->Rijen(), (std::vector<R>{{"0023", "Kas", bedrag("0"), bedrag("0")},
                                          {"0110", "Gebouwen", bedrag("1.235"), bedrag("-500")},
                                          {"0500", "Omzet", bedrag("10"), bedrag("20")}}));
    D->cbHideEmpty->setChecked(true);
    EXPECT_EQ(D->Rijen().size(), 2u);
    D->SorteerOp(2);
    // With the empty 0023 hidden, 10 comes before 1.235.
    EXPECT_EQ(D->Rijen().front()[0], "0500");
    EXPECT_TRUE(D->BBok->isEnabled());
    EXPECT_EQ(D->GeefBestandsnaam(), MapTekst() + "/export.txt");
    EXPECT_EQ(D->Import.Kopteksten[0], "Bakkerij");
}

TEST_F(CVSImpDlgTest, OkWantsAChoiceOfBalances) {
    D->BBok->click();
    EXPECT_EQ(Meldingen, (std::vector<std::string>{"U moet aangeven wat u wilt overnemen: \r\nalleen het eindsaldo of "
                                                   "\r\nzowel het eind- als het beginsaldo. "}));
    EXPECT_TRUE(Keuzes.empty());
}

// "Alleen het eindsaldo" with the confirmation cancelled keeps the previous-year column; chosen again with
// both balances, the previous-year amounts reach the screen.
TEST_F(CVSImpDlgTest, TheEndBalanceOnlyKeepsThePreviousYearTotals) {
    std::vector<bool> Gevraagd;
    bool Akkoord = false;
    // Akkoord is captured by reference, so changing it later changes the answer to the next
    // confirmation.
    D->Bevestiging = [&](bool MetBeginsaldo) {
        Gevraagd.push_back(MetBeginsaldo);
        return Akkoord;
    };
    D->rgBeginSaldi[1]->setChecked(true);
    D->BBok->click();
    EXPECT_EQ(Gevraagd, std::vector<bool>{false});
    EXPECT_TRUE(Keuzes.empty());
    EXPECT_EQ(D->Rijen()[1][3], AnsiString(14, ' ') + "-500");
    Akkoord = true;
    D->rgBeginSaldi[0]->setChecked(true);
    D->BBok->click();
    // One entry only: the cancelled attempt never reached the setter.
    EXPECT_EQ(Keuzes, std::vector<bool>{true});
    using T = std::tuple<AnsiString, int64_t, int64_t>;
    EXPECT_EQ(Ontvangen, (std::vector<T>{T{"0110", 1235, -500}, T{"0500", 10, 20}}));
}

TEST_F(CVSImpDlgTest, AnUnreadableFileSaysWhyAndLeavesNoFile) {
    // Makes the count below cover this read alone.
    Meldingen.clear();
    Bestand("kapot.txt", "XX\r\n1\r\n2\r\n3\r\n");
    EXPECT_FALSE(D->LeesBestand(MapTekst() + "/kapot.txt"));
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0], "Bestand \"" + MapTekst() + "/kapot.txt\" is niet goed leesbaar. Foutmelding:\r\n"
                            "Fout op regel 1. Onbekend formaat.\r\nEerste regel moet WAjjjj bevatten. Zie de help.");
    // The file loaded in SetUp is forgotten too, so OK can't import its amounts.
    EXPECT_EQ(D->GeefBestandsnaam(), "");
    EXPECT_FALSE(D->BBok->isEnabled());
}

TEST(CVSImpDlgLosTest, WithoutCallbacksNothingRuns) {
    TCVSImpDlg D;
    EXPECT_FALSE(D.Execute());
    EXPECT_EQ(ImportBedragTekst(-1234567), "        -1.234.567");
    // 19 digits, 6 dots and the sign: wider than 18, and not cut off.
    EXPECT_EQ(ImportBedragTekst(INT64_MIN).size(), 26u);
}

}  // namespace
