// The send dialog as the main window registers it: its check sees the sending program's link and version
// as the frame holds them, and its two settings buttons open the registry's dialogs on top of it.
#include <QPushButton>

#include "framework/VitCheckList.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/VitHoofdFrame.h"
#include "mainwindow/tests/HoofdActiesTest.h"
#include "print/qt/DlgVerzendverslag.h"
#include "print/qt/tests/ModaalHulp.h"
#include "returndata/AangifteTabellen.h"
#include "sending/qt/MaakVerzending.h"
#include "sending/qt/Verzenddialogen.h"

namespace {

// Each test prepares the main form and the codes, hands Tijdens a callback for the dialog it
// expects, and only then calls DoeModaleDialoog. That call runs the dialog modally, so the clicks
// and most expectations sit in the callback, which has to be in place beforehand. The modal
// result, the recorded messages and the form's state are judged after the call returns. The codes
// live outside the fixture, so TearDown empties them to keep one test's values out of the next.
struct MaakVerzendingDienstenTest : HoofdActiesTest {
    void TearDown() override {
        ++modaaltest::Ronde;
        HoofdActiesTest::TearDown();
        PersoonsCode(0, 12031).clear();
        for (int Item : {11021, 11026, 11028, 11034, 11048}) AlgemeneCode(Item).clear();
    }
    // Compares the whole text, so a finding with other wording counts as absent; a false result
    // means something only after the same text was found before.
    static bool HeeftBevinding(const TdlgMaakVerzending& D, const AnsiString& Tekst) {
        for (Int32 I = 0; I < D.VitCheckList1->Count(); ++I)
            if (D.VitCheckList1->Item(I).Tekst == Tekst) return true;
        return false;
    }
};

TEST_F(MaakVerzendingDienstenTest, TheCheckSeesTheSendingProgramsVersionAsTheFrameHoldsIt) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    // The check looks at an open return only.
    Nieuw.push_back([](TfrmNieuw& D) { TypNaam(D, "Jansen"); });
    ASSERT_TRUE(H.NieuwBestand());
    ASSERT_TRUE(DialoogGeregistreerd("TdlgMaakVerzending"));
    ASSERT_TRUE(DialoogGeregistreerd("TdlgTerugkoppelingKlant"));
    ASSERT_NE(H.VitHoofdFrame1, nullptr);
    H.VitHoofdFrame1->QTRGekoppeld = true;
    // Just below the 12.7 that the expected finding asks for; the 13.0 set later lies above it, so
    // the same finding has to disappear.
    H.VitHoofdFrame1->QTRVersie = 12.6L;
    PersoonsCode(0, 12031) = "d";
    AlgemeneCode(11034) = "j";
    AlgemeneCode(11048) = "n";
    AlgemeneCode(11021) = "n";
    const AnsiString Versie = "ZelWin2021 vereist minimaal versie 12.7 van de Quatrellon";
    // Shows afterwards that the callback ran; without it, a dialog that never opened would skip
    // the expectations inside unnoticed.
    bool Gezien = false;
    modaaltest::Tijdens<TdlgMaakVerzending>([&](TdlgMaakVerzending& D) {
        Gezien = true;
        EXPECT_TRUE(HeeftBevinding(D, Versie));
        EXPECT_FALSE(D.bbMaakVerzending->isEnabled());
        // A newer program: the next check no longer finds it.
        H.VitHoofdFrame1->QTRVersie = 13.0L;
        // Setting the version on the frame does not refresh the list by itself; this click brings
        // about the new check, and pending events are handled before the list is read.
        D.ergWachten->Knop(0)->click();
        vq::processMessages();
        EXPECT_FALSE(HeeftBevinding(D, Versie));
        D.bbSluiten->click();
    });
    EXPECT_EQ(::DoeModaleDialoog(H, "TdlgMaakVerzending"), vq::mr::No);
    EXPECT_TRUE(Gezien);
}

TEST_F(MaakVerzendingDienstenTest, TheSettingsButtonsOpenTheRegistrysDialogsOverTheSendDialog) {
    TZelHoofdForm& H = Start();
    PersoonsCode(0, 12031) = "d";
    AlgemeneCode(11034) = "j";
    AlgemeneCode(11048) = "n";
    AlgemeneCode(11021) = "n";
    // Collects the titles in order of opening, so the one comparison at the end covers which
    // dialogs came, their order and that neither came twice.
    std::vector<std::string> Geopend;
    modaaltest::Tijdens<TdlgMaakVerzending>([&](TdlgMaakVerzending& D) {
        modaaltest::Tijdens<Tdlgverzendverslag>([&](Tdlgverzendverslag& V) {
            Geopend.push_back(vq::ansi(V.windowTitle()));
        });
        D.bbVerzendverslag->click();
        vq::processMessages();
        // The inner dialog has ended, but the send dialog must still be running modally. A failing
        // ASSERT here leaves only the callback, not the test.
        ASSERT_TRUE(D.inModalRun());
        modaaltest::Tijdens<TdlgVerzendInstellingen>([&](TdlgVerzendInstellingen& I) {
            Geopend.push_back(vq::ansi(I.windowTitle()));
            I.bbOK->click();
        });
        // Must be ready before the click, because OK in the settings dialog puts a question while
        // that click is still being handled.
        Antwoorden = {vq::mr::No};
        D.bbInstellingenWijzigen->click();
        vq::processMessages();
        ASSERT_TRUE(D.inModalRun());
        D.bbSluiten->click();
    });
    // Drops messages from the start-up, so that the count of one below covers the dialog's run
    // alone.
    Meldingen.clear();
    EXPECT_EQ(::DoeModaleDialoog(H, "TdlgMaakVerzending"), vq::mr::No);
    EXPECT_EQ(Geopend, (std::vector<std::string>{"Rapportageinstellingen", "Instellingen voor verzenden"}));
    // OK in the settings asks whether the return takes them over.
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Wilt u de waarden uit het instellingenscherm \r\novernemen voor deze aangifte?");
}

// A page note of another page leads there: the main window shows the page and the dialog closes with 2.
TEST_F(MaakVerzendingDienstenTest, APageNoteLeadsToItsPage) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    Nieuw.push_back([](TfrmNieuw& D) { TypNaam(D, "Jansen"); });
    ASSERT_TRUE(H.NieuwBestand());
    // Another page of the screen shown now.
    Int32 Doel = -1;
    // Stops at the first entry that fits; Doel stays -1 when none does, and the assertion after
    // the loop then ends the test.
    for (Int32 I = 0; I < H.TocList.Count() && Doel < 0; ++I)
        if (I != H.HuidigeToc && H.TocList[I]->Pagina >= 0 && H.TocList[I]->Onderdeel == 0 &&
            H.TocList[I]->SubForm == H.TocList[H.HuidigeToc]->SubForm)
            Doel = I;
    ASSERT_GE(Doel, 0);
    H.Notities.Toevoegen(2, "Notitie elders", "", true, 0, "", Doel);
    PersoonsCode(0, 12031) = "d";
    modaaltest::Tijdens<TdlgMaakVerzending>([&](TdlgMaakVerzending& D) {
        for (Int32 I = 0; I < D.VitCheckList1->Count(); ++I)
            if (D.VitCheckList1->Item(I).Tekst == "Notitie elders") {
                EXPECT_EQ(D.VitCheckList1->Item(I).Index, Doel);
                // No close button is clicked in this test: the click on the label itself has to
                // end the dialog.
                QTest::mouseClick(D.VitCheckList1->Item(I).Label, Qt::LeftButton, {}, {2, 2});
            }
    });
    EXPECT_EQ(::DoeModaleDialoog(H, "TdlgMaakVerzending"), vq::mr::Cancel);
    // The search skipped the page current at the start, so equality here proves that the main
    // window moved.
    EXPECT_EQ(H.HuidigeToc, Doel);
}

}  // namespace
