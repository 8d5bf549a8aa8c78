// The "Jaarstukken" screen on the product's main form, with a return and its annual-accounts files in a
// temporary folder: the enterprise list, the file buttons, the import through a fake import dialog, the
// state shown, the new-annual-accounts dialog and the interim totals window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <filesystem>
#include <memory>

#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "framework/DoosBase.h"
#include "framework/HoofdFormHooks.h"
#include "framework/KolSGrid32.h"
#include "framework/VitCheckList.h"
#include "framework/VitComps.h"
#include "framework/VitGevuld.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "jaarstukken/JaarstukBerekening.h"
#include "jaarstukken/JaarstukCodes.h"
#include "foundation/VitSHFolder.h"
#include "mainwindow/DlgNieuweJaarstukken.h"
#include "mainwindow/dialogen/DlgWaarschuwingen.h"
#include "framework/DoosFrame.h"
#include "mainwindow/FrmTussenJaarstukken.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmInvest.h"
#include "mainwindow/SubFrmWinst.h"
#include "mainwindow/VitTreeView.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/tests/InvoerRondgang.h"
#include "mainwindow/tests/SubFrmWinstHulp.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "print/AfdrukEngine.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Files.h"
#include "print/qt/Afdruk.h"
#include "print/qt/DlgKlantRapportage.h"
#include "print/qt/FrmAfdrukJaarstukken.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// The import dialog of the return management as the screen sees it: it asks the code list, asks before the
// amounts and delivers its records, then reports success with a name and a file.
struct NepImport {
    std::vector<TImportRecord> Records;
    bool MetVorigJaar = false;
    bool Gelukt = true;
    AnsiString Naam = "Uit boekhouding";
    AnsiString Bestand = "/data/export/boekhouding-2020.csv";
    int Vragen = 0;  // VoorBedragen calls
    std::vector<TImportCode> Codes;
    bool operator()(TJaarstukImportOntvanger& O, TImportUitkomst& U) {
        Codes = O.CodeLijst();
        ++Vragen;
        if (!O.VoorBedragen(MetVorigJaar)) return false;
        for (const TImportRecord& R : Records) O.Bedragen(R, MetVorigJaar);
        U.OndernemingNaam = Naam;
        U.Bestand = Bestand;
        return Gelukt;
    }
};

// ---- the hooks

TEST_F(WinstTest, TheMainFormsOneHooksObjectAnswersForTheCalculationAndForTheMainFormInTheProgramsOrder) {
    // Batch work registers the calculation first; the program then builds its main form (RegistreerDiensten
    // ran in the fixture, as at start-up).
    RegistreerJaarstukBerekening();
    Begin();
    TJaarstukHooks& H = JaarstukHooks();
    EXPECT_EQ(&H, &Zel->JaarstukHooksObject());
    TCode C;
    EXPECT_TRUE(H.HaalJaarstukCode("010.00", C));
    EXPECT_EQ(C.Code, "010.00");
    EXPECT_EQ(H.AangifteBestand(), Zel->AangifteBestand());
    EXPECT_TRUE(H.MagNieuweJaarstukken());
    // The calculation runs through it: a card of 301.00 (goodwill) is added up into its rubric's item.
    Ondernemingen.HuidigeOnderneming().Bestandsstatus = BestandGeladen;
    VoegJaarstukKaartToe("301.00", 1200, 0, "Goodwill", false);
    TelWbKaartenOp();
    H.BerekenJaarstukken();
    EXPECT_EQ(Post(21001, 1), 1200);
}

// ---- the rubric statuses in the contents

TEST_F(WinstTest, TheMainFormsRubricTableHookAnswersForBothRubricScreens) {
    Begin();
    // The Aangifte screen opens only with complete personal data; the flag is put back at the end.
    const bool Compleet = PersoonsgegevensCompleet;
    PersoonsgegevensCompleet = true;
    // Each screen in turn, the Aangifte screen first: the hook that one set is taken over by this screen's.
    HooksSpoor().clear();
    ASSERT_TRUE(Zel->ActiveerSubForm(SchermAangifte, "", 0));
    Zel->ZetTocStatus();
    S = &Scherm(0);
    Zel->ZetTocStatus();
    EXPECT_LT(HooksSpoor().indexOf("ZetTocStatus: rubriektabel"), 0);
    const auto& Hook = ZelHoofdFormHooks().RubriekTabel;
    ASSERT_TRUE(Hook);
    ASSERT_NE(ActiefAangifteScherm().data(), nullptr);
    struct Geval {
        const char* Scherm;
        const std::vector<TRubriekStatus>* Tabel;
        std::size_t Aantal;
    };
    for (const Geval& G : {Geval{"Aangifte", &ActiefAangifteScherm()->Rubrieken, 195},
                           Geval{"Jaarstukken", &S->Rubrieken, 176}, Geval{"JAARSTUKKEN", &S->Rubrieken, 176},
                           Geval{"Persoon", nullptr, 0}}) {
        SCOPED_TRACE(G.Scherm);
        const std::vector<TRubriekStatus>* Tabel = Hook(G.Scherm);
        EXPECT_EQ(Tabel, G.Tabel);
        if (Tabel) { EXPECT_EQ(Tabel->size(), G.Aantal); }
    }
    PersoonsgegevensCompleet = Compleet;
}

// The tonnage scheme fixes the profit of an enterprise's ships: its card says, in the words of the check before
// sending, that the person's annual accounts are not linked, until an enterprise is.
TEST_F(WinstTest, TheTonnageCardSaysItNeedsAnnualAccountsUntilAnEnterpriseIsLinked) {
    Begin();
    VulCompletePersoon("K.", "Klant", "123456782");
    RekenAllesDoor();
    const auto Opmerking = [this] {
        TSubFrmDoos& A = AangifteScherm("0941.00");
        return A.LOpmerking->isVisibleTo(A.Doos) ? A.LOpmerking->Caption() : AnsiString();
    };
    EXPECT_EQ(Opmerking(), "Winstaangifte maar geen jaarstuk gekoppeld");
    // Whole on the screen, not cut off at the card box's lower edge.
    const TNewLabel& L = *AangifteScherm("0941.00").LOpmerking;
    EXPECT_EQ(L.visibleRegion().boundingRect().height(), L.height());
    Scherm(0);
    Nieuw("Rederij Klant", "Rederij");
    ASSERT_EQ(Ondernemingen.Count(), 1);
    EXPECT_EQ(Opmerking(), "");
}

TEST_F(WinstTest, TheRubricStatusesOfTheCurrentEnterpriseShowInTheContentsTree) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    // Goodwill of 1,200 (301.00) as typed, without the mark: filled, status 5. A licence of 500 (303.00) as
    // imported, marked "*" to be checked: status 6. Nothing on 302.00: status 0.
    VoegJaarstukKaartToe("301.00", 1200, 0, "Goodwill", false);
    VoegJaarstukKaartToe("303.00", 500, 0, "Vergunning", false);
    for (Int32 K = 1; K < JaarstukKaartVulteller; ++K)
        if (JaarstukKaartOp(K).Kaart.KaartCode == "301.00") JaarstukKaartOp(K).Kaart.Conversiemerk.clear();
    TelWbKaartenOp();
    HooksSpoor().clear();
    Ga("300.00");
    Zel->BepaalWaarschuwingen();
    vq::processMessages();
    EXPECT_LT(HooksSpoor().indexOf("ZetTocStatus: rubriektabel"), 0);
    auto* Boom = dynamic_cast<TfrmVitTreeView*>(Zel->TreeView.data());
    ASSERT_NE(Boom, nullptr);
    struct Geval {
        const char* Code;
        Int32 Status;
    };
    for (const Geval G : {Geval{"301.00", 5}, Geval{"302.00", 0}, Geval{"303.00", 6}}) {
        SCOPED_TRACE(G.Code);
        const Int32 N = ZoekJaarstukCode(G.Code);
        ASSERT_GT(N, 0);
        const Int32 Toc = S->Rubrieken[static_cast<std::size_t>(N)].TocNummer;
        ASSERT_GE(Toc, 0);
        EXPECT_EQ(Zel->TocList[Toc]->StatusAangever, G.Status);
        QTreeWidgetItem* Node = nullptr;
        for (QTreeWidgetItem* K : Boom->AlleNodes())
            if (TfrmVitTreeView::NodeIndex(K) == Toc) Node = K;
        ASSERT_NE(Node, nullptr);
        EXPECT_EQ(TfrmVitTreeView::NodeStatus(Node, TfrmVitTreeView::KolomAangever), G.Status);
    }
}

// ---- the list

TEST_F(WinstTest, TheListCaptionTestsStateFiveFirstAndThenTheLowSevenBits) {
    TWbStream O;
    O.Ondernemingsrecord.ZetNaam("Bakkerij");
    struct Geval {
        uint8_t Staat;
        const char* Caption;
    };
    for (const Geval G : {Geval{0, ""}, Geval{1, "Bakkerij"}, Geval{2, "(IN GEBRUIK) Bakkerij"},
                          Geval{3, "(ALLEEN LEZEN) Bakkerij"}, Geval{4, "(UITGENOMEN) Bakkerij"},
                          Geval{5, "--- fout bij openen bestand ---"}, Geval{0x83, "(ALLEEN LEZEN) Bakkerij"},
                          Geval{0x82, "(IN GEBRUIK) Bakkerij"}, Geval{0x80, ""}}) {
        O.Bestandsstatus = G.Staat;
        EXPECT_EQ(TSubFrmWinst::LijstCaption(O), G.Caption) << int(G.Staat);
    }
}

TEST_F(WinstTest, TwoEnterprisesGiveFourRowsAndOnlyAnEnterpriseRowBecomesCurrent) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    EXPECT_EQ(S->lvOndernemingen->rowCount(), 1);
    Nieuw("Slagerij", "Slagerij");
    ASSERT_EQ(Ondernemingen.Count(), 2);
    S->Herbouw();
    ASSERT_EQ(S->lvOndernemingen->rowCount(), 4);
    EXPECT_EQ(vq::ansi(S->lvOndernemingen->item(2, 1)->text()), "________");
    // The partner columns have no width without a partner.
    EXPECT_EQ(S->lvOndernemingen->columnWidth(4), 0);
    const Int32 Huidig = Ondernemingen.Huidig;
    for (int Rij : {2, 3}) {
        S->lvOndernemingen->selectRow(Rij);
        vq::processMessages();
        EXPECT_EQ(Ondernemingen.Huidig, Huidig) << Rij;
        EXPECT_EQ(S->lvOndernemingen->currentRow(), Huidig) << Rij;
    }
    const Int32 Ander = 1 - Huidig;
    S->lvOndernemingen->selectRow(Ander);
    vq::processMessages();
    EXPECT_EQ(Ondernemingen.Huidig, Ander);
}

TEST_F(WinstTest, ARefusedSwitchPutsTheSelectionBack) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Nieuw("Slagerij", "Slagerij");
    const Int32 Huidig = Ondernemingen.Huidig;
    const Int32 Ander = 1 - Huidig;
    // The other enterprise's file was not found: the switch is refused.
    Ondernemingen.GetOnderneming(Ander).Bestandsstatus = BestandNietGevonden;
    S->Herbouw();
    S->lvOndernemingen->selectRow(Ander);
    vq::processMessages();
    EXPECT_EQ(Ondernemingen.Huidig, Huidig);
    EXPECT_EQ(S->lvOndernemingen->currentRow(), Huidig);
    EXPECT_TRUE(Gemeld("niet gevonden"));
}

TEST_F(WinstTest, F6OnTheLastEnterpriseMakesTheFirstCurrent) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Nieuw("Slagerij", "Slagerij");
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
    S->ToetsF6();
    EXPECT_EQ(Ondernemingen.Huidig, 0);
    S->ToetsF6();
    EXPECT_EQ(Ondernemingen.Huidig, 1);
}

TEST_F(WinstTest, AnUnlinkCancelledChangesNothingButRebuildsTheScreen) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Gewijzigd = false;
    S->lvOndernemingen->clearContents();
    Antwoorden.push_back(mrCancel);
    S->bbOntkoppel->click();
    vq::processMessages();
    EXPECT_TRUE(Gemeld("De koppeling tussen Bakkerij en \r\nde huidige aangifte wordt verbroken."));
    EXPECT_EQ(Ondernemingen.Count(), 1);
    EXPECT_TRUE(Ondernemingen.HeeftJaarstukken());
    EXPECT_FALSE(Gewijzigd);
    // The rebuild filled the list again.
    ASSERT_NE(S->lvOndernemingen->item(0, 0), nullptr);
    EXPECT_EQ(vq::ansi(S->lvOndernemingen->item(0, 0)->text()), "Bakkerij");
}

// ---- linking

TEST_F(WinstTest, LinkingAFileThatIsLinkedAlreadyIsRefused) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    ASSERT_TRUE(std::filesystem::exists(Bestand("Bakkerij")));
    Meldingen.clear();
    Bestandskeuzes.push_back(vq::qs(Bestand("Bakkerij")));
    Antwoorden.push_back(mrYes);
    S->bbKoppel->click();
    vq::processMessages();
    EXPECT_TRUE(Gemeld("Jaarstukkenbestand is al gekoppeld aan de aangifte:\r\n" + Bestand("Bakkerij")));
    EXPECT_EQ(Ondernemingen.Count(), 1);
}

TEST_F(WinstTest, LinkingAnotherReturnsFileAddsItsEnterprise) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    // Unlinked, the file stays on disk and can be linked again.
    Antwoorden.push_back(mrOk);
    S->bbOntkoppel->click();
    vq::processMessages();
    ASSERT_TRUE(std::filesystem::exists(Bestand("Bakkerij")));
    EXPECT_FALSE(Ondernemingen.HeeftJaarstukken());
    Bestandskeuzes.push_back(vq::qs(Bestand("Bakkerij")));
    Antwoorden.push_back(mrYes);
    S->bbKoppel->click();
    vq::processMessages();
    ASSERT_TRUE(Ondernemingen.HeeftJaarstukken());
    EXPECT_EQ(Ondernemingen.HuidigeOnderneming().OndernemingNaam(), "Bakkerij");
}

// ---- the new-annual-accounts dialog

TEST_F(WinstTest, ThePointAndAnAccentedLetterCannotBeTypedInTheDocumentName) {
    Begin();
    AnsiString Getypt;
    BijNieuw([&Getypt](TdlgNieuweJaarstukken& D) {
        D.Documentnaam.clear();
        D.Herbouw();
        Typ(D.kgNaamDocument, "ab.c\xE9");
        Getypt = D.Documentnaam;
    });
    S->bbNieuw->click();
    vq::processMessages();
    EXPECT_EQ(Getypt.find('.'), AnsiString::npos) << Getypt;
    EXPECT_EQ(Getypt.find('\xE9'), AnsiString::npos) << Getypt;
    EXPECT_EQ(Getypt.substr(0, 3), "abc");
}

TEST_F(WinstTest, CancelThroughNieuweJaarstukkenRemovesTheAddedEnterprise) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    ASSERT_EQ(Ondernemingen.Count(), 1);
    BijNieuw([](TdlgNieuweJaarstukken& D) { D.bbCancel->click(); });
    S->bbNieuw->click();
    vq::processMessages();
    EXPECT_EQ(Ondernemingen.Count(), 1);
    EXPECT_EQ(Ondernemingen.HuidigeOnderneming().OndernemingNaam(), "Bakkerij");
}

TEST_F(WinstTest, TheDialogsChecksKeepItOpenWithTheirMessagesAndStoreNothing) {
    Begin();
    std::filesystem::create_directories(std::filesystem::path(Map()) / "alleen");
    const AnsiString Alleen = MetBackslash(Map()) + "alleen";
    Nieuw("Bakkerij", "Bakkerij");
    struct Geval {
        const char* Naam;
        const char* Document;
        AnsiString Map;
        AnsiString Melding;
    };
    const std::vector<Geval> Gevallen = {
        {"Slagerij", "", Map(), "U dient een documentnaam voor de jaarstukken op te geven"},
        {"", "Slagerij", Map(), "U dient een naam voor de onderneming op te geven"},
        {"Slagerij", "Bakkerij", Map(), Bestand("Bakkerij") + "\r\nDit bestand bestaat al. \r\nKies een andere naam."},
        {"Slagerij", "Slagerij", MetBackslash(Map()) + "bestaat-niet", ""},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Melding);
        Meldingen.clear();
        bool Open = false;
        BijNieuw([&](TdlgNieuweJaarstukken& D) {
            D.Documentnaam.clear();
            D.Herbouw();
            if (G.Naam[0]) Typ(D.KgNaamOnd, G.Naam);
            if (G.Document[0]) Typ(D.kgNaamDocument, G.Document);
            D.ZetMap(G.Map);
            D.bbOk->click();
            vq::processMessages();
            Open = D.inModalRun() && D.modalResult() == 0;
        });
        S->bbNieuw->click();
        vq::processMessages();
        EXPECT_TRUE(Open);
        ASSERT_FALSE(Meldingen.empty());
        if (!G.Melding.empty()) { EXPECT_EQ(Meldingen.front().Tekst, G.Melding); }
        EXPECT_EQ(Ondernemingen.Count(), 1);
    }
    (void)Alleen;
}

// Typed as a user does, with Enter only: Enter walks from the enterprise name to the document name and on to
// Ok, and the next Enter gives Ok; the folder question is not on that road.
TEST_F(WinstTest, EnterAfterTheNamesGivesOkInNieuweJaarstukken) {
    Begin();
    int Mapvragen = 0;
    bool OpOk = false;
    BijNieuw([&](TdlgNieuweJaarstukken& D) {
        D.KiesMap = [&Mapvragen](const AnsiString&, AnsiString&, const AnsiString&) { return ++Mapvragen, false; };
        D.Documentnaam.clear();
        D.Herbouw();
        Typ(D.KgNaamOnd, "Visserij");
        TypEnEnter("Visser");
        OpOk = QApplication::focusWidget() == D.bbOk;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        vq::processMessages();
    });
    S->bbNieuw->click();
    vq::processMessages();
    EXPECT_TRUE(OpOk);
    EXPECT_EQ(Mapvragen, 0);
    EXPECT_TRUE(Meldingen.empty());
    ASSERT_EQ(Ondernemingen.Count(), 1);
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).JaarstukkenbestandNaam(), Bestand("Visser"));
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), "Visserij");
}

// A long storage area stands whole inside the dialog, which keeps its fixed size: shortened in the middle,
// its start and its end readable, the whole folder in the tool tip.
TEST_F(WinstTest, ALongStorageAreaStaysInsideNieuweJaarstukken) {
    Begin();
    const std::string Lang = "/" + std::string(60, 'a') + "/klanten/2020/" + std::string(40, 'b') + "/Visser";
    QString Getoond, Tip;
    int Rechts = 0, Breedte = 0;
    bool Vast = false;
    BijNieuw([&](TdlgNieuweJaarstukken& D) {
        D.ZetMap(Lang);
        vq::processMessages();
        Getoond = D.LDirectory->text();
        Tip = D.LDirectory->toolTip();
        Rechts = D.LDirectory->geometry().right();
        Breedte = D.width();
        Vast = D.minimumSize() == D.size() && D.maximumSize() == D.size();
        D.bbCancel->click();
    });
    S->bbNieuw->click();
    vq::processMessages();
    EXPECT_LT(Rechts, Breedte);
    // A dialog of a fixed size: the long folder does not make it grow, and no resize handle is drawn.
    EXPECT_TRUE(Vast);
    EXPECT_EQ(Tip, vq::qs(DisplayPath(Lang)));
    EXPECT_TRUE(Getoond.startsWith(Tip.left(8))) << Getoond.toStdString();
    EXPECT_TRUE(Getoond.endsWith(QStringLiteral("Visser"))) << Getoond.toStdString();
    EXPECT_LT(Getoond.size(), Tip.size());
}

// On the annual accounts the window title names the enterprise's file with its folder, as the other
// screens name the return's: a user sees where the file stands, not only its name.
TEST_F(WinstTest, TheTitleOfTheAnnualAccountsNamesTheEnterprisesFileWithItsFolder) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Zel->VulCaption();
    const std::string Titel = vq::ansi(Zel->windowTitle());
    const std::string Pad = Bestand("Bakkerij");
    ASSERT_GE(Titel.size(), Pad.size() + 2) << Titel;
    EXPECT_EQ(Titel.substr(Titel.size() - Pad.size() - 2), "  " + Pad) << Titel;
    EXPECT_NE(Pad.find(Map()), std::string::npos);
}

TEST_F(WinstTest, WithThreeEnterprisesTheNameLandsOnTheRightOneAndTheCurrentOneStays) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Nieuw("Slagerij", "Slagerij");
    // The dialog runs on an enterprise that is not the current one: the third, created in the list.
    const Int32 Derde = Ondernemingen.NieuweOnderneming();
    Ondernemingen.WisselOnderneming(0);
    TWbStream& O = Ondernemingen.GetOnderneming(Derde);
    BijNieuw([](TdlgNieuweJaarstukken& D) {
        D.Documentnaam.clear();
        D.Herbouw();
        Typ(D.KgNaamOnd, "Visserij");
        Typ(D.kgNaamDocument, "Visserij");
        D.bbOk->click();
    });
    EXPECT_EQ(JaarstukHooks().NieuweJaarstukkenDialoog(O), 1);
    vq::processMessages();
    EXPECT_EQ(Ondernemingen.Huidig, 0);
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), "Bakkerij");
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(Derde));
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), "Visserij");
    EXPECT_EQ(O.JaarstukkenbestandNaam(), Bestand("Visserij"));
}

// ---- the import

TEST_F(WinstTest, TheImportTakesEveryEntryAsACardAndRefusesOnlyAmountsOutside32Bits) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    NepImport Nep;
    Nep.Records = {
        {"1104.00", "11d", {{"Herwaardering", 5000, 0}}},
        {"401.20", "18b3", {{"Pand", 700, 0}}},
        {"301.00", "3d", {{"Goodwill", 3000000000LL, 0}, {"Klantenkring", 2500, 0}}},
    };
    NepImport* Laatste = nullptr;
    JaarstukImportDialoog() = [&Nep, &Laatste](TJaarstukImportOntvanger& O, TImportUitkomst& U) {
        Laatste = &Nep;
        return Nep(O, U);
    };
    JaarstukTekst(wbtekst::Naam) = "";
    S->bbImport->click();
    vq::processMessages();
    ASSERT_NE(Laatste, nullptr);
    // The code list: every rubric with a form-question reference, in table order.
    ASSERT_FALSE(Nep.Codes.empty());
    EXPECT_EQ(Nep.Codes.front().Code, JaarstukCodeOp(1).KoppelCode.empty() ? Nep.Codes.front().Code : JaarstukCodeOp(1).Code);
    // "1104.00" also as "1101.00"; the refused goodwill leaves the other entry of its record.
    EXPECT_EQ(AantalKaarten("1104.00"), 1);
    EXPECT_EQ(AantalKaarten("1101.00"), 1);
    EXPECT_EQ(AantalKaarten("301.00"), 1);
    // The building depreciation of "18b3" is marked: its amounts go to the depreciation columns.
    Int32 I = 0;
    ASSERT_TRUE(ZoekJaarstukKaart(I, "401.20"));
    EXPECT_EQ(JaarstukKaartOp(I).Kaart.Bedrag[10], 700);
    EXPECT_EQ(JaarstukKaartOp(I).Kaart.Bedrag[1], 0);
    EXPECT_TRUE(Gemeld("Fout bij importeren cijfers uit boekhouding:\r\n301.00  Goodwill  3000000000"));
    EXPECT_EQ(JaarstukTekst(ImportTekst), "boekhouding-2020.csv");
    // An empty name takes the dialog's; the return is modified.
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), "Uit boekhouding");
    EXPECT_TRUE(Gewijzigd);
}

TEST_F(WinstTest, AnImportedNameAndFileNameLongerThanFortyCharactersAreCut) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    NepImport Nep;
    Nep.Naam = AnsiString(45, 'N');
    Nep.Bestand = "/data/export/" + AnsiString(50, 'b') + ".csv";
    JaarstukImportDialoog() = [&Nep](TJaarstukImportOntvanger& O, TImportUitkomst& U) { return Nep(O, U); };
    JaarstukTekst(wbtekst::Naam) = "  ";
    S->bbImport->click();
    vq::processMessages();
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), AnsiString(40, 'N'));
    EXPECT_EQ(JaarstukTekst(ImportTekst), AnsiString(40, 'b'));
    // A name that is there stays.
    JaarstukTekst(wbtekst::Naam) = "Bakkerij";
    S->bbImport->click();
    vq::processMessages();
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), "Bakkerij");
}

TEST_F(WinstTest, TheThirdChoiceClearsThisYearsColumnsByCodeBandBeforeTheAmountsArrive) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    // One card of each band, and one below 30100 that keeps its amounts.
    const auto Kaart = [](const char* Code, std::initializer_list<std::pair<int, Int32>> Bedragen) {
        TKaartPositie& P = JaarstukKaartOp(JaarstukKaartVulteller++);
        P.Status = KaartInGebruik;
        P.Kaart.KaartCode = Code;
        P.Kaart.Omschrijving = "x";
        for (auto [K, B] : Bedragen) P.Kaart.Bedrag[static_cast<std::size_t>(K)] = B;
        return &P;
    };
    TKaartPositie* Reserve = Kaart("1107.00", {{1, 10}, {2, 20}, {4, 40}});
    TKaartPositie* Pand = Kaart("401.10", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {10, 10}, {11, 11}, {12, 12}, {13, 13}});
    TKaartPositie* Regel = Kaart("301.00", {{1, 5}, {2, 6}, {4, 7}, {5, 8}});
    TKaartPositie* Laag = Kaart("015.00", {{1, 9}, {4, 9}});
    // The goodwill line's fiscal value gives this year figures: three choices.
    TelWbKaartenOp();
    S->Herbouw();
    vq::processMessages();
    std::array<Int32, 19> Laag19 = Laag->Kaart.Bedrag;
    Keuzes.push_back(2);
    NepImport Nep;
    std::array<Int32, 19> ReserveNa{}, PandNa{}, RegelNa{};
    JaarstukImportDialoog() = [&](TJaarstukImportOntvanger& O, TImportUitkomst& U) {
        O.CodeLijst();
        if (!O.VoorBedragen(false)) return false;
        ReserveNa = Reserve->Kaart.Bedrag;
        PandNa = Pand->Kaart.Bedrag;
        RegelNa = Regel->Kaart.Bedrag;
        U.Bestand = "x.csv";
        return true;
    };
    S->bbImport->click();
    vq::processMessages();
    ASSERT_FALSE(Keuzevensters.empty());
    EXPECT_EQ(Keuzevensters.back().Items.size(), 3u);
    EXPECT_EQ(ReserveNa[1], 0);
    EXPECT_EQ(ReserveNa[2], 0);
    EXPECT_EQ(ReserveNa[4], 40);
    for (int K : {1, 2, 3, 10, 11, 12}) EXPECT_EQ(PandNa[static_cast<std::size_t>(K)], 0) << K;
    EXPECT_EQ(PandNa[4], 4);
    EXPECT_EQ(PandNa[13], 13);
    for (int K : {1, 4, 5}) EXPECT_EQ(RegelNa[static_cast<std::size_t>(K)], 0) << K;
    EXPECT_EQ(RegelNa[2], 6);
    EXPECT_EQ(Laag->Kaart.Bedrag, Laag19);
}

TEST_F(WinstTest, AnImportThatDoesNotFitLeavesCardsCounterItemsNameAndFlagExactlyAsBefore) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    // 1,590 cards present: room for nine more.
    for (Int32 K = 0; K < 1590; ++K) VoegJaarstukKaartToe("301.00", 1, 0, "Regel", false);
    ASSERT_EQ(JaarstukKaartVulteller, 1591);
    TelWbKaartenOp();
    S->Herbouw();
    vq::processMessages();
    const std::vector<TKaartPositie> Kaarten = Jaarstukkaarten;
    const auto Items = Jaarstukitems;
    JaarstukTekst(wbtekst::Naam) = "";
    Gewijzigd = false;
    NepImport Nep;
    TImportRecord R{"301.00", "3d", {}};
    for (int K = 0; K < 12; ++K) R.Regels.push_back({"Extra", 10, 0});
    Nep.Records = {R};
    JaarstukImportDialoog() = [&Nep](TJaarstukImportOntvanger& O, TImportUitkomst& U) { return Nep(O, U); };
    // The amounts present are kept.
    Keuzes.push_back(0);
    S->bbImport->click();
    vq::processMessages();
    EXPECT_EQ(JaarstukKaartVulteller, 1591);
    EXPECT_TRUE(Jaarstukkaarten == Kaarten);
    EXPECT_EQ(Jaarstukitems, Items);
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), "");
    EXPECT_FALSE(Gewijzigd);
    EXPECT_TRUE(Gemeld("Fout bij importeren cijfers uit boekhouding:\r\nDe kaartenbak zit vol"));
}

// ---- the state shown

TEST_F(WinstTest, StepPagesDisablePreviousAtOneAndNextAtFiftyAndShowTheCurrentOnesCompleteness) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    for (const char* Code : {"030.00", "102.00"}) {
        SCOPED_TRACE(Code);
        const bool Pand = std::string_view(Code) == "030.00";
        Int32& Teller = Pand ? HuidigSlotB : HuidigSlotA;
        TSubFrmWinst::TStapper& St = Pand ? S->Pand : S->Perceel;
        Teller = 1;
        // The second building (parcel) is complete: its texts and, for a building, its country.
        if (Pand) {
            uint8_t* B = JaarstuklijstB[1].Bytes.data();
            rt::bytes::putShortString(B, 40, "Dorpsstraat");
            rt::bytes::putShortString(B + 82, 40, "Ons Dorp");
            rt::bytes::putShortString(B + 164, 3, "NLD");
        } else {
            uint8_t* B = JaarstuklijstA[1].Bytes.data();
            for (std::size_t Off : {0u, 41u, 82u, 123u}) rt::bytes::putShortString(B + Off, 40, "Veld");
        }
        Ga(Code);
        ASSERT_EQ(S->Present_Code.Code, Code);
        EXPECT_FALSE(St.Vorige->isEnabled());
        EXPECT_TRUE(St.Volgende->isEnabled());
        EXPECT_EQ(St.InVerzending->Caption(), "Nee");
        St.Volgende->click();
        vq::processMessages();
        EXPECT_EQ(Teller, 2);
        EXPECT_TRUE(St.Vorige->isEnabled());
        EXPECT_EQ(St.InVerzending->Caption(), "Ja");
        Teller = 49;
        S->Herbouw();
        St.Volgende->click();
        vq::processMessages();
        EXPECT_EQ(Teller, 50);
        EXPECT_FALSE(St.Volgende->isEnabled());
        Ga("Overzicht jaarstukken");
    }
}

TEST_F(WinstTest, TheVatPageLaysOutQuartersOrMonthsByThePeriodAnswer) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    struct Geval {
        const char* Periode;
        bool Kwartalen;
        bool Vierde;
    };
    for (const Geval G : {Geval{"k", true, false}, Geval{"j", true, true}, Geval{"m", false, false},
                          Geval{"x", false, false}, Geval{"", false, false}}) {
        SCOPED_TRACE(G.Periode);
        JaarstukTekst(wbtekst::Aangifteperiode) = G.Periode;
        JaarstukTekst(wbtekst::Kor) = G.Kwartalen ? "j" : "n";
        Ga("2800.00");
        // The first grid always: the quarters, or the first four months with the other eight below it.
        EXPECT_TRUE(S->KgKwartaal->isVisibleTo(S));
        EXPECT_EQ(S->Kgmaand->isVisibleTo(S), !G.Kwartalen);
        if (!G.Kwartalen) { EXPECT_GE(S->Kgmaand->y(), S->KgKwartaal->y() + S->KgKwartaal->height()); }
        // The two totals right under the last grid shown, under its first two columns.
        const TKolomGrid* Laatste = G.Kwartalen ? S->KgKwartaal : S->Kgmaand;
        EXPECT_EQ(S->ClAVers->y(), Laatste->y() + Laatste->height() + 4);
        EXPECT_EQ(S->ClAvoorb->y(), S->ClAVers->y());
        EXPECT_LE(std::abs(S->ClAVers->x() + S->ClAVers->width() -
                           (S->KgKwartaal->x() + S->KgKwartaal->CellRect(0, 1).right())),
                  2);
        EXPECT_EQ(S->LVierdeKwartaal->isVisibleTo(S), G.Vierde);
        EXPECT_EQ(S->KgKorExcl->isVisibleTo(S), G.Kwartalen);
        Ga("Overzicht jaarstukken");
    }
}

TEST_F(WinstTest, AnEnteredCardShowsInItsSectionsTotalAndTheBalanceDifference) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    // Goodwill of 1,200 with no fiscal correction: the intangible assets (post 21001) and the total
    // assets are 1,200 at the end of the year, and with no liabilities the difference is 1,200.
    VoegJaarstukKaartToe("301.00", 1200, 0, "Goodwill", false);
    Ga("300.00");
    ASSERT_EQ(S->HuidigePaginaNaam(), "300.00");
    // Under the column it totals, with the column's currency sign.
    const auto Label = [this](const char* Naam) {
        auto* L = S->nbWinst->currentWidget()->findChild<TCalcLabel*>(Naam);
        EXPECT_NE(L, nullptr) << Naam;
        AnsiString T = L ? rt::trim(L->Caption()) : AnsiString();
        if (!T.empty() && T[0] == '\x80') T = rt::trim(T.substr(1));
        return T;
    };
    EXPECT_EQ(Label("ClTotaal21001_3"), "1.200");
    EXPECT_EQ(Label("ClTotaal21041_3"), "1.200");
}

// A new user's sole trader: a new W return, new annual accounts with turnover 120,000 on 1601.00 and costs
// 8,000 on 2001.00 and 52,000 on 2014.00, no balance sheet, and a business car on the return's 0820.10
// (catalogue value 30,000 over all of 2020, no class: 25 %, 7,500), each typed into its card.
// By hand: the accounts' profit balance 120,000 - 8,000 - 52,000 = 60,000 shows on 010.00 and is the profit
// of the result account on 0805.00. The return's profit follows the capital comparison: without a balance
// sheet no capital, so it is the car's 7,500 (the withdrawal) and the difference 7,500 - 60,000 = -52,500
// stands out. 0805.00 and the warnings (F7) say in words that the balance sheet is missing, beside the
// finding that the comparison does not close.
TEST_F(WinstTest, ASoleTradersAccountsWithoutABalanceSheetGiveTheirProfitTo080500AndSayWhatIsMissing) {
    // As the program's start registers them (another test may have emptied the hooks).
    RegistreerRekenstaat();
    RegistreerHerberekening();
    RegistreerJaarstukkenScherm();
    RegistreerHoofdActies();
    TZelHoofdForm& H = StartMetCompletePersoon();
    PersoonsCode(0, 12010) = "w";
    RekenAllesDoor();
    Scherm(0);
    Nieuw("Bakkerij", "Bakkerij");
    ASSERT_EQ(Ondernemingen.Count(), 1);
    ASSERT_TRUE(Ondernemingen.HuidigeOnderneming().HeeftJaarstukken());
    H.activateWindow();
    (void)QTest::qWaitForWindowActive(&H);
    // This year's amount of each card, typed into the card box of its rubric.
    for (const auto& [Code, Bedrag] : {std::pair{"1601.00", "120000"}, std::pair{"2001.00", "8000"}, std::pair{"2014.00", "52000"}}) {
        SCOPED_TRACE(Code);
        Ga(Code);
        ASSERT_EQ(S->HuidigePaginaNaam(), Code);
        TDoos& D = *S->Doos;
        ASSERT_NE(D.Grid, nullptr);
        Int32 Kolom = -1;
        for (std::size_t K = 0; K < D.Kolommen().size(); ++K)
            if (D.Kolommen()[K].BedragNr == 4) Kolom = static_cast<Int32>(K);
        ASSERT_GE(Kolom, 0);
        D.Grid->setFocus(Qt::OtherFocusReason);
        D.Grid->GaNaarCel(Kolom, 0);
        vq::processMessages();
        TypEnEnter(Bedrag);
        Ga("010.00");  // leaving the card box's page keeps the card
    }
    auto* Saldo = S->nbWinst->currentWidget()->findChild<TCalcLabel*>("ClSaldoWinst");
    ASSERT_NE(Saldo, nullptr);
    EXPECT_EQ(rt::trim(Saldo->Caption()), "60.000");

    // The business car on the return.
    ASSERT_TRUE(H.ActiveerSubForm(SchermAangifte, "", 0));
    auto* A = dynamic_cast<TSubFrmDoos*>(H.ZoekSubForm(SchermAangifte));
    ASSERT_NE(A, nullptr);
    const auto Pagina = [A](const char* Code) {
        if (A->VerlaatPagOk()) A->GaNaarPagina(A->Paginas.indexOf(Code));
        vq::processMessages();
    };
    Pagina("0820.10");
    TFrameDoos* V = A->Doos->KaartView();
    ASSERT_TRUE(V && A->Doos->KaartViewGetoond());
    // Slots: description, in 2019, registration, period, catalogue value.
    TypInCel(V->KolomGrids[0], "Bestelauto");
    TypInCel(V->KolomGrids[2], "12abc3");
    HeelJaarInCel(V->KolomGrids[3]);
    TypInCel(V->KolomGrids[4], "30000");
    EXPECT_EQ(A->Doos->Lijst().at(0)->Kaart.Bedrag[9], 7500);

    Pagina("0805.00");
    QWidget* Blad = A->RubriekPagina("0805.00");
    ASSERT_NE(Blad, nullptr);
    const auto Getoond = [Blad](const char* Naam) {
        auto* L = Blad->findChild<TCalcLabel*>(Naam);
        EXPECT_NE(L, nullptr) << Naam;
        return L ? rt::trim(L->Caption()) : AnsiString();
    };
    EXPECT_EQ(Getoond("clWinstJS"), "60.000");
    EXPECT_EQ(Getoond("clWinstKV"), "7.500");
    EXPECT_EQ(Getoond("clVerschil"), "-52.500");
    auto* Verschil = Blad->findChild<TNewLabel*>("LWarningVerschilB_WV");
    ASSERT_NE(Verschil, nullptr);
    EXPECT_EQ(Verschil->LabelOpmaak(), loAttentie);
    const AnsiString Ontbreekt =
        "De jaarstukken van Bakkerij hebben geen balans. De winst in de aangifte volgt uit de kapitaalsvergelijking "
        "(vermogen eind jaar min begin jaar, plus onttrekkingen, min stortingen), niet uit de resultatenrekening: "
        "vul de balans in (Jaarstukken, 200.00 Balans).";
    auto* Balans = Blad->findChild<TNewLabel*>("LBalansOntbreekt");
    ASSERT_NE(Balans, nullptr);
    EXPECT_TRUE(Balans->isVisible());
    EXPECT_EQ(Balans->Caption(), Ontbreekt);
    EXPECT_FALSE(Balans->visibleRegion().isEmpty());
    EXPECT_EQ(PersoonsItem(0, 6266), 7500);
    EXPECT_EQ(T(0, 0, 11), 6450);  // 7,500 less the SME exemption of 14 %, 1,050

    // The warnings (F7): the finding that the comparison does not close, and the missing balance sheet.
    std::vector<AnsiString> Regels;
    BijDialoog<TdlgWaarschuwingen>(
        [&Regels](TdlgWaarschuwingen& D) {
            for (Int32 I = 0; I < D.VitCheckList1->Count(); ++I) Regels.push_back(D.VitCheckList1->Item(I).Tekst);
            D.bbSluiten->click();
        },
        [](TdlgWaarschuwingen& D) { D.bbSluiten->click(); });
    H.Actie("axWaarschuwingen")->trigger();
    vq::processMessages();
    const auto Staat = [&Regels](const AnsiString& Tekst) {
        return std::find(Regels.begin(), Regels.end(), Tekst) != Regels.end();
    };
    EXPECT_TRUE(Staat("Geen aansluiting kap.verg/resultatenrekening")) << ::testing::PrintToString(Regels);
    EXPECT_TRUE(Staat(Ontbreekt)) << ::testing::PrintToString(Regels);
}

// In a window narrower than the default the widest card boxes of the annual accounts are wider than the
// panel: their page scrolls, and every Tab through the first row keeps the cell the cursor goes to in view,
// up to the last column.
TEST_F(WinstTest, InANarrowWindowEveryColumnOfAWideCardBoxIsReachableByTab) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Zel->resize(std::max(Zel->minimumWidth(), 700), Zel->height());
    vq::processMessages();
    Ga("2102.30");
    ASSERT_EQ(S->HuidigePaginaNaam(), "2102.30");
    vq::processMessages();
    TDoos& D = *S->Doos;
    ASSERT_NE(D.Grid, nullptr);
    TDsGrid& G = *D.Grid;
    QScrollArea* Scroller = nullptr;
    for (QWidget* O = D.parentWidget(); O && !Scroller; O = O->parentWidget()) Scroller = qobject_cast<QScrollArea*>(O);
    ASSERT_NE(Scroller, nullptr);
    // The box is wider than what the panel shows: without the scrolled page its right columns were cut.
    ASSERT_GT(D.x() + D.width(), Scroller->viewport()->width());
    EXPECT_GE(Scroller->widget()->minimumWidth(), D.x() + D.width());
    EXPECT_TRUE(Scroller->horizontalScrollBar()->isVisible());
    EXPECT_GT(Scroller->horizontalScrollBar()->maximum(), 0);
    Zel->activateWindow();
    (void)QTest::qWaitForWindowActive(Zel.get());
    G.setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    G.GaNaarCel(0, 0);
    vq::processMessages();
    const auto InBeeld = [&] {
        const QRect Cel = G.CellRect(G.Kolom(), G.Rij());
        const QRect OpScherm(G.viewport()->mapTo(Scroller->viewport(), Cel.topLeft()), Cel.size());
        return !Cel.isEmpty() && Scroller->viewport()->rect().contains(OpScherm);
    };
    EXPECT_TRUE(InBeeld());
    for (Int32 K = 1; K < G.KolomCount(); ++K) {
        QWidget* Focus = QApplication::focusWidget();
        ASSERT_NE(Focus, nullptr);
        QTest::keyClick(Focus, Qt::Key_Tab);
        vq::processMessages();
        ASSERT_EQ(G.Kolom(), K);
        EXPECT_TRUE(InBeeld()) << "kolom " << K << " \"" << rt::trim(G.GetCel(K, 0)) << "\"";
    }
}

TEST_F(WinstTest, ThePeriodAndKorAnswersChosenOn2800LayTheVatPageOut) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Ga("2800.00");
    auto* Periode = S->findChild<TVitRadioGroup*>("ErgKwartaal");
    auto* Kor = S->findChild<TVitRadioGroup*>("ErgKor");
    ASSERT_NE(Periode, nullptr);
    ASSERT_NE(Kor, nullptr);
    const auto Klik = [](TVitRadioGroup* G, int I) {
        QTest::mouseClick(G->Knop(I), Qt::LeftButton, {}, QPoint(4, G->Knop(I)->height() / 2));
        vq::processMessages();
    };
    Klik(Periode, 1);
    EXPECT_EQ(JaarstukTekst(wbtekst::Aangifteperiode), "k");
    EXPECT_TRUE(S->KgKwartaal->isVisibleTo(S));
    EXPECT_EQ(S->ClAVers->y(), S->KgKwartaal->y() + S->KgKwartaal->height() + 4);
    Klik(Periode, 0);
    EXPECT_EQ(JaarstukTekst(wbtekst::Aangifteperiode), "m");
    EXPECT_TRUE(S->Kgmaand->isVisibleTo(S));
    EXPECT_EQ(S->ClAVers->y(), S->Kgmaand->y() + S->Kgmaand->height() + 4);
    Klik(Kor, 1);
    EXPECT_EQ(JaarstukTekst(wbtekst::Kor), "j");
    EXPECT_TRUE(S->KgKorExcl->isVisibleTo(S));
}

TEST_F(WinstTest, AnAgrarianEnterprisesSectorsAreNamedOn10000) {
    Begin();
    Nieuw("Boerderij", "Boerderij");
    Ga("100.00");
    auto* Boer = S->findChild<TVitRadioGroup*>("ErgBoer2");
    ASSERT_NE(Boer, nullptr);
    QTest::mouseClick(Boer->Knop(1), Qt::LeftButton, {}, QPoint(4, Boer->Knop(1)->height() / 2));
    vq::processMessages();
    EXPECT_EQ(JaarstukTekst(wbtekst::Agrarisch), "j");
    // A sector outside 1-7 cannot be typed; 3 and 5 are named.
    Typ(S->KgSector1, "9");
    EXPECT_EQ(JaarstukTekst(wbtekst::Sectorcode1), "");
    Typ(S->KgSector1, "3");
    Typ(S->KgSector2, "5");
    EXPECT_EQ(S->NLsoortOnderneming->Caption(), "groentekwekerij rundvee en kleinveefokkerij");
}

TEST_F(WinstTest, TheBelgiumGermanyAnswerOn10000IsKeptInTheEnterprisesText31) {
    Begin();
    Nieuw("Boerderij", "Boerderij");
    Ga("100.00");
    auto* Groep = S->findChild<TVitRadioGroup*>("ERgBoerBelgie");
    ASSERT_NE(Groep, nullptr);
    ASSERT_TRUE(Groep->isVisibleTo(S));
    auto* Vraag = S->findChild<TNewLabel*>("LKop_ERgBoerBelgie");
    ASSERT_NE(Vraag, nullptr);
    EXPECT_EQ(Vraag->Caption(), "Ligt deel van gebruikte landbouwgronden in Belgi\xEB/Duitsland?");
    struct Geval {
        int Knop;
        const char* Tekst;
    };
    for (const Geval G : {Geval{1, "j"}, Geval{0, "n"}, Geval{1, "j"}}) {
        SCOPED_TRACE(G.Knop);
        QTest::mouseClick(Groep->Knop(G.Knop), Qt::LeftButton, {}, QPoint(4, Groep->Knop(G.Knop)->height() / 2));
        vq::processMessages();
        EXPECT_EQ(JaarstukTekst(31), G.Tekst);
        // The agrarian answer beside it keeps its own text.
        EXPECT_EQ(JaarstukTekst(wbtekst::Agrarisch), "");
    }
    // Shown again after another page.
    Ga("Overzicht jaarstukken");
    Ga("100.00");
    EXPECT_EQ(Groep->ItemIndex(), 1);
}

TEST_F(WinstTest, PagesOtherThanTheOverviewAreRefusedWithoutAFileOrWhenItWasNotFound) {
    Begin();
    EXPECT_FALSE(S->GeldigePaginaNr(1));
    Nieuw("Bakkerij", "Bakkerij");
    EXPECT_TRUE(S->GeldigePaginaNr(1));
    Ondernemingen.HuidigeOnderneming().Bestandsstatus = BestandNietGevonden;
    EXPECT_FALSE(S->GeldigePaginaNr(1));
    EXPECT_TRUE(S->GeldigePaginaNr(0));
    Ondernemingen.HuidigeOnderneming().Bestandsstatus = BestandGeladen;
}

TEST_F(WinstTest, UnlockingARightsLessFileMakesItWritableReadsItAgainAndTheScreenIsWritable) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    const AnsiString Pad = Bestand("Bakkerij");
    // Write bits off: our own test says read-only, also when the tests run as root.
    ASSERT_TRUE(rt::files::setReadOnly(Pad, true));
    ASSERT_TRUE(rt::files::isReadOnly(Pad));
    TWbStream& O = Ondernemingen.HuidigeOnderneming();
    O.Bestandsstatus = BestandAlleenLezen;
    JaarstukTekst(wbtekst::Naam) = "Gewijzigd in het geheugen";
    S->Herbouw();
    EXPECT_TRUE(S->IsAlleenLezen());
    EXPECT_TRUE(S->bbOntgrendelen->isVisibleTo(S));
    Antwoorden.push_back(mrYes);
    S->bbOntgrendelen->click();
    vq::processMessages();
    EXPECT_TRUE(Gemeld("De jaarstukken zijn mogelijk bij een andere aangifte verstuurd.\r\nWeet u zeker dat u deze "
                       "jaarstukken wilt ontgrendelen?"));
    EXPECT_FALSE(rt::files::isReadOnly(Pad));
    EXPECT_EQ(O.Bestandsstatus, BestandGeladen);
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), "Bakkerij");
    EXPECT_FALSE(S->IsAlleenLezen());
    EXPECT_FALSE(S->bbOntgrendelen->isVisibleTo(S));
}

// Unlocking lifts the annual accounts' read-only flag in the return's folder held since it was opened, whatever the
// folder's name reaches by now: a copy of the folder put in its place keeps its file read-only. A flag that cannot
// be lifted (the file made immutable) is said, and the annual accounts stay as they were, read-only.
TEST_F(WinstTest, UnlockingLiftsTheFlagInTheReturnsOwnFolderAndSaysWhenItCannot) {
    namespace fs = std::filesystem;
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    const AnsiString Pad = Bestand("Bakkerij");
    ASSERT_TRUE(rt::files::setReadOnly(Pad, true));
    TWbStream& O = Ondernemingen.HuidigeOnderneming();
    O.Bestandsstatus = BestandAlleenLezen;
    S->Herbouw();
    {
        struct Onveranderlijk {
            AnsiString Pad;
            ~Onveranderlijk() { rt::files::setUnchangeableForTesting(Pad, false); }
        } Vast{Pad};
        rt::files::setUnchangeableForTesting(Pad);
        Antwoorden.push_back(mrYes);
        S->bbOntgrendelen->click();
        vq::processMessages();
        // EPERM is error 5.
        EXPECT_TRUE(Gemeld("Fout bij ontgrendelen: \r\n" + Pad + "\r\nToegang geweigerd."));
        EXPECT_TRUE(rt::files::isReadOnly(Pad));
        EXPECT_EQ(O.Bestandsstatus, BestandAlleenLezen);
        EXPECT_TRUE(S->IsAlleenLezen());
    }
    const fs::path Eigen = fs::path(std::string(Map())).parent_path().string() + ".eigen";
    fs::rename(std::string(Map()), Eigen);
    fs::copy(Eigen, std::string(Map()), fs::copy_options::recursive);
    ASSERT_TRUE(rt::files::isReadOnly(Pad));
    Antwoorden.push_back(mrYes);
    S->bbOntgrendelen->click();
    vq::processMessages();
    EXPECT_FALSE(rt::files::isReadOnly((Eigen / "Bakkerij.a21w").string()));
    EXPECT_TRUE(rt::files::isReadOnly(Pad));
    // The return's own folder back in its place.
    rt::files::setReadOnly(Pad, false);
    fs::remove_all(std::string(Map()));
    fs::rename(Eigen, std::string(Map()));
}

// ---- the print dialog's annual-accounts and client-report buttons

TEST_F(WinstTest, ThePrintDialogsAnnualAccountsAndClientReportButtonsOpenTheirDialogs) {
    // The program's registrations, as at start-up: the fixture empties the main form's print hook.
    RegistreerHoofdActies();
    Begin();
    // One handler for the whole test: the print dialog clicks the button asked for and closes; the dialog
    // that button opens is noted and closed.
    auto Knop = std::make_shared<std::string>();
    auto Actief = std::make_shared<bool>(false);
    auto Geopend = std::make_shared<std::vector<AnsiString>>();
    BijModaal([Knop, Actief, Geopend](QWidget* W) {
        if (auto* A = dynamic_cast<TfrmAfdruk*>(W)) {
            // The step may be offered the same dialog again while it runs: act once per dialog.
            if (A->property("stapGedaan").toBool()) return true;
            A->setProperty("stapGedaan", true);
            QTimer::singleShot(0, A, [A, Knop, Actief] {
                auto* K = A->findChild<QAbstractButton*>(QString::fromStdString(*Knop));
                *Actief = K && K->isEnabled();
                if (K) QTest::mouseClick(K, Qt::LeftButton);
                vq::processMessages();
                A->bbTerug->click();
            });
            return true;
        }
        auto* D = dynamic_cast<TVitDlgForm*>(W);
        if (!dynamic_cast<TfrmAfdrukJaarstukken*>(W) && !dynamic_cast<TdlgKlantRapportage*>(W)) return false;
        Geopend->push_back(vq::ansi(W->windowTitle()));
        QTimer::singleShot(0, D, [D] {
            if (D->inModalRun()) D->setModalResult(vq::mr::Cancel);
        });
        return true;
    });
    struct Geval {
        bool MetJaarstukken;
        const char* Knop;
        bool Actief;
        const char* Titel;  // the dialog opened; none: nothing opens
    };
    const Geval Gevallen[] = {
        {false, "sbJaarstukkenprint", false, nullptr},
        {false, "sbMaakVerslag", true, "Klantrapportage"},
        {true, "sbJaarstukkenprint", true, "Afdrukken jaarstukken"},
        {true, "sbMaakVerslag", true, "Klantrapportage"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.Knop) + (G.MetJaarstukken ? " with" : " without"));
        if (G.MetJaarstukken && !Ondernemingen.HeeftJaarstukken()) Nieuw("Bakkerij", "Bakkerij");
        *Knop = G.Knop;
        Geopend->clear();
        QAction* Afdrukken = Zel->Actie("axAfdrukken");
        ASSERT_NE(Afdrukken, nullptr);
        Afdrukken->setEnabled(true);
        Afdrukken->trigger();
        vq::processMessages();
        EXPECT_EQ(*Actief, G.Actief);
        if (G.Titel) EXPECT_EQ(*Geopend, std::vector<AnsiString>{G.Titel});
        else EXPECT_TRUE(Geopend->empty());
    }
}

// ---- the owner's share

TEST_F(WinstTest, AnEnteredShareOfAPartnershipIsTheOwnersPercentageAndWithoutOneEachHasFifty) {
    Begin();
    Nieuw("Maatschap", "Maatschap");
    TWbStream& O = Ondernemingen.HuidigeOnderneming();
    O.Ondernemingsrecord.ZetEigenaar(2);
    rt::bytes::putI32(O.Ondernemingsrecord.Bytes.data() + 304, 2);
    EXPECT_EQ(JaarstukHooks().EigendomsPercentage(O, 0), 50);
    EXPECT_EQ(JaarstukHooks().EigendomsPercentage(O, 1), 50);
    ZetIngevoerdAandeel(0, 60);
    ZetIngevoerdAandeel(1, 40);
    EXPECT_EQ(WbRegelBedrag(AandeelRegel, 1), 6000);
    EXPECT_EQ(JaarstukHooks().EigendomsPercentage(O, 0), 60);
    EXPECT_EQ(JaarstukHooks().EigendomsPercentage(O, 1), 40);
    // The investment cards of a partnership take the persons' parts from it: 60% of 1,000 and 40%.
    JaarstukTekst(wbtekst::Rechtsvorm) = "3";
    EXPECT_EQ(PersoonsPercentage(O, 0), 60);
    EXPECT_EQ(PersoonsAandeel(O, 0, 1000), 600);
    EXPECT_EQ(PersoonsAandeel(O, 1, 1000), 400);
    // Another enterprise keeps the default.
    TWbStream Ander;
    Ander.Ondernemingsrecord.ZetEigenaar(2);
    EXPECT_EQ(JaarstukHooks().EigendomsPercentage(Ander, 1), 50);
}

TEST_F(WinstTest, TheLegalFormDecidesWhetherTheAccountsTypeAndTheRsinAreAskedAndTheOwnerIsChosenOn01000) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Ga("010.00");
    ASSERT_EQ(S->HuidigePaginaNaam(), "010.00");
    const auto Klik = [](TVitRadioGroup* G, int I) {
        QTest::mouseClick(G->Knop(I), Qt::LeftButton, {}, QPoint(4, G->Knop(I)->height() / 2));
        vq::processMessages();
    };
    struct Geval {
        int Knop;
        const char* Vorm;
        bool Jaarstukvorm;
        bool Rsin;
    };
    for (const Geval G : {Geval{2, "3", true, true}, Geval{0, "1", false, false}, Geval{1, "2", false, true}}) {
        SCOPED_TRACE(G.Vorm);
        Klik(S->ERgSoortZaak, G.Knop);
        EXPECT_EQ(JaarstukTekst(wbtekst::Rechtsvorm), G.Vorm);
        EXPECT_EQ(S->ERGJaarstukvorm->isVisibleTo(S), G.Jaarstukvorm);
        EXPECT_EQ(S->Ljaarstukvorm->isVisibleTo(S), G.Jaarstukvorm);
        EXPECT_EQ(S->KgRsin->isVisibleTo(S), G.Rsin);
    }
    // "Beide": the owner value 2, shown by the blue bar.
    Klik(S->ErgVoorwie, 2);
    EXPECT_EQ(Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.EigenaarLetter(), "b");
    EXPECT_EQ(Eigenaarswaarde(Ondernemingen.HuidigeOnderneming()), 2);
    EXPECT_TRUE(S->PersoonBalk->isVisibleTo(S));
    // The book year as dd-mm-yyyy, kept as ddmmyyyy.
    JaarstukTekst(wbtekst::Boekjaareinde).clear();
    S->Herbouw();
    Typ(S->KgBoekjaarEind, "31122020");
    EXPECT_EQ(JaarstukTekst(wbtekst::Boekjaareinde), "31122020");
    // A name typed into the emptied field becomes the enterprise's name.
    JaarstukTekst(wbtekst::Naam).clear();
    S->Herbouw();
    Typ(S->KgNaamOnd, "Brood en Banket");
    EXPECT_EQ(Ondernemingen.HuidigeOnderneming().OndernemingNaam(), "Brood en Banket");
}

TEST_F(WinstTest, TheSharePageAndTheCapitalPageShowTheirLabelsByAccountsKindAndOwner) {
    Begin();
    Nieuw("Maatschap", "Maatschap");
    struct Geval {
        const char* Vorm;   // legal form
        const char* Type;   // annual-accounts type
        const char* Voor;   // for whom
        Int32 Soort;        // the accounts kind this gives
        bool AandeelA, AandeelE, FoutEenman, GeenPartner, NietNodig, Sv, ForA, ForE;
        const char* Verwijzing;
    };
    const Geval Gevallen[] = {
        {"1", "", "a", 1, false, false, false, false, true, false, false, false, nullptr},
        {"1", "", "b", 1, false, false, true, true, true, false, false, false, nullptr},
        {"3", "1", "a", 2, true, false, false, false, false, true, true, false, "na afsplitsen Aandeel ondernemer (PgDn)"},
        {"3", "1", "p", 2, false, true, false, true, false, true, false, true, "na afsplitsen Aandeel ondernemer (PgDn)"},
        {"3", "1", "b", 2, true, true, false, true, false, true, true, true, "na afsplitsen Aandeel ondernemer (PgDn)"},
        {"3", "4", "a", 3, false, false, false, false, false, false, false, false,
         "Niet (totaal aandeel ondernemer in jaarstuk type 5)"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.Vorm) + G.Type + G.Voor);
        JaarstukTekst(wbtekst::Rechtsvorm) = G.Vorm;
        JaarstukTekst(wbtekst::Jaarstuksoort) = G.Type;
        Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.ZetEigenaarLetter(G.Voor);
        Ga("010.10");
        ASSERT_EQ(S->HuidigePaginaNaam(), "010.10");
        TWbStream& O = Ondernemingen.HuidigeOnderneming();
        EXPECT_EQ(Rekeningsoort(O), G.Soort);
        EXPECT_EQ(S->KgAandeelOnA->isVisibleTo(S), G.AandeelA);
        EXPECT_EQ(S->KgAandeelOE->isVisibleTo(S), G.AandeelE);
        EXPECT_EQ(S->LFoutEenman->isVisibleTo(S), G.FoutEenman);
        EXPECT_EQ(S->LgeenPartner->isVisibleTo(S), G.GeenPartner);
        EXPECT_EQ(S->LNietNodigBijEenmanszaak->isVisibleTo(S), G.NietNodig);
        Ga("1100.00");
        ASSERT_EQ(S->HuidigePaginaNaam(), "1100.00");
        EXPECT_EQ(S->Infosv->isVisibleTo(S), G.Sv);
        EXPECT_EQ(S->NlLinkInfo->isVisibleTo(S), G.Sv);
        EXPECT_EQ(S->LForOndernemer->isVisibleTo(S), G.ForA);
        EXPECT_EQ(S->LForPartner->isVisibleTo(S), G.ForE);
        // A sole proprietorship's capital comparison may run in the return; the partnerships' does not.
        if (G.Verwijzing) { EXPECT_EQ(S->LverwijzingKapVErg->Caption(), G.Verwijzing); }
        Ga("Overzicht jaarstukken");
    }
}

TEST_F(WinstTest, TheSharesTypedOn01010AreKeptWithTheEnterpriseAndGiveTheOwnersPercentages) {
    Begin();
    Nieuw("Maatschap", "Maatschap");
    // A partnership (legal form 3, accounts type 1: to be divided) of both persons.
    JaarstukTekst(wbtekst::Rechtsvorm) = "3";
    JaarstukTekst(wbtekst::Jaarstuksoort) = "1";
    TWbStream& O = Ondernemingen.HuidigeOnderneming();
    O.Ondernemingsrecord.ZetEigenaarLetter("b");
    O.RekenJaarstukkenDoor();
    ASSERT_EQ(Rekeningsoort(O), 2);
    ASSERT_EQ(Eigenaarswaarde(O), 2);
    Ga("010.10");
    ASSERT_TRUE(S->KgAandeelOnA->isVisibleTo(S));
    ASSERT_TRUE(S->KgAandeelOE->isVisibleTo(S));
    Typ(S->KgAandeelOnA, "60");
    Typ(S->KgAandeelOE, "40");
    EXPECT_EQ(WbRegelBedrag(AandeelRegel, 1), 6000);
    EXPECT_EQ(WbRegelBedrag(AandeelRegel, 2), 4000);
    EXPECT_EQ(JaarstukHooks().EigendomsPercentage(O, 0), 60);
    EXPECT_EQ(JaarstukHooks().EigendomsPercentage(O, 1), 40);
}

// ---- the enterprise's own pages: 010.00, 010.10, the buildings withdrawn and contributed

AnsiString SlotTekst(const TJaarstukSlotBC& Slot, std::size_t Plaats, std::size_t Lengte) {
    return rt::bytes::getShortString(&Slot.Bytes[Plaats], Lengte);
}
Int32 SlotGetal(const TJaarstukSlotBC& Slot, std::size_t Plaats) { return rt::bytes::getI32(&Slot.Bytes[Plaats]); }


TEST_F(WinstTest, TheOldNameAndTheActivityTypedOn01000AreKeptAndTheCapitalAndProfitAreShown) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    // Capital 5,000 at the end and 4,000 at the start (1101.00, no reserves or corrections: post 21035
    // amounts 3 and 6), and a turnover of 3,000 as the only result (post 21022 amount 3).
    VoegJaarstukKaartToe("1101.00", 5000, 4000, "Kapitaal", false);
    VoegJaarstukKaartToe("1601.00", 3000, 0, "Omzet", false);
    Ga("010.00");
    ASSERT_EQ(S->HuidigePaginaNaam(), "010.00");
    TypIn(S->KgNaamOnd, 0, 1, "Warme Bakker");
    TypIn(S->KgNaamOnd, 0, 2, "Brood en gebak");
    EXPECT_EQ(JaarstukTekst(5), "Warme Bakker");
    EXPECT_EQ(JaarstukTekst(30), "Brood en gebak");
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), "Bakkerij");
    EXPECT_EQ(CalcTekst(S->ClVermogenBegin), "4.000");
    EXPECT_EQ(CalcTekst(S->ClVermogenEind), "5.000");
    EXPECT_EQ(CalcTekst(S->ClSaldoWinst), "3.000");
    // A page change and back.
    Ga("010.10");
    Ga("010.00");
    EXPECT_EQ(CelTekst(S->KgNaamOnd, 0, 1), "Warme Bakker");
    EXPECT_EQ(CelTekst(S->KgNaamOnd, 0, 2), "Brood en gebak");
    // Saved and read again.
    Ga("Overzicht jaarstukken");
    SlaOpEnLeesTerug(*Zel);
    EXPECT_EQ(JaarstukTekst(5), "Warme Bakker");
    EXPECT_EQ(JaarstukTekst(30), "Brood en gebak");
    Ga("010.00");
    EXPECT_EQ(CelTekst(S->KgNaamOnd, 0, 0), "Bakkerij");
    EXPECT_EQ(CelTekst(S->KgNaamOnd, 0, 1), "Warme Bakker");
    EXPECT_EQ(CelTekst(S->KgNaamOnd, 0, 2), "Brood en gebak");
    EXPECT_EQ(CalcTekst(S->ClVermogenEind), "5.000");
    EXPECT_EQ(CalcTekst(S->ClSaldoWinst), "3.000");
}

TEST_F(WinstTest, The01000PageShowsTheKindOfAnnualAccountsAndTheMigrationHintOnlyForAMigrationSlave) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Ga("010.00");
    struct Geval {
        int Vorm;  // the legal form's button
        int Type;  // the accounts type's button, -1: none chosen
        const char* Omschrijving;
    };
    for (const Geval& G : {Geval{0, -1, "Jaarstuk eenmanszaak (geheel voor eigen rekening en risico)"},
                           Geval{1, -1, "Winst op basis van jaaropgave film-cv of scheepvaart-cv"},
                           Geval{2, 0, "Jaarstuk samenwerkingsverband (herleid zelf kapitaal/winstaandeel naar pers.niveau -PgDn)"},
                           Geval{2, 2, "Jaarstuk per rubriek van persoonlijk aandeel in samenwerkingsverband"},
                           Geval{2, 4, "Jaarstuk op persoonlijk niveau (= verdicht aandeel in het SV-jaarstuk type 4)"}}) {
        SCOPED_TRACE(G.Omschrijving);
        BedrijfKlik(S->ERgSoortZaak, G.Vorm);
        if (G.Type >= 0) BedrijfKlik(S->ERGJaarstukvorm, G.Type);
        EXPECT_EQ(rt::trim(S->LinfoCV->Caption()), G.Omschrijving);
        EXPECT_TRUE(S->LinfoCV->isVisibleTo(S));
    }
    EXPECT_FALSE(S->NlMonderneming->isVisibleTo(S));
    Zel->MigrationSlave = std::make_unique<TMigrationSlave>(Zel.get(), "", nullptr);
    Zel->MigrationSlave->Active = true;
    Zel->MigrationSlave->Ready = true;
    S->Herbouw();
    vq::processMessages();
    EXPECT_TRUE(S->NlMonderneming->isVisibleTo(S));
    Zel->MigrationSlave.reset();
    S->Herbouw();
    EXPECT_FALSE(S->NlMonderneming->isVisibleTo(S));
}

TEST_F(WinstTest, TheHelpLabelOn01010ShowsThePagesHelp) {
    Begin();
    Nieuw("Maatschap", "Maatschap");
    Ga("010.10");
    ASSERT_EQ(S->HuidigePaginaNaam(), "010.10");
    ASSERT_FALSE(S->Present_Code.HelpOnderwerp.empty());
    std::vector<vq::HelpRequest> Gevraagd;
    const vq::HelpViewer Oud = vq::setHelpViewer([&Gevraagd](const vq::HelpRequest& R) { Gevraagd.push_back(R); });
    QTest::mouseClick(S->LHelpBijVOF, Qt::LeftButton, {}, QPoint(4, 4));
    vq::processMessages();
    vq::setHelpViewer(Oud);
    ASSERT_EQ(Gevraagd.size(), 1u);
    const AnsiString Onderwerp = S->Present_Code.HelpOnderwerp;
    if (Onderwerp.find('#') == AnsiString::npos) {
        EXPECT_EQ(Gevraagd[0].kind, vq::HelpRequest::Topic);
        EXPECT_EQ(Gevraagd[0].topic, Onderwerp);
    } else {
        EXPECT_EQ(Gevraagd[0].kind, vq::HelpRequest::Page);
        EXPECT_NE(Gevraagd[0].file.find(Onderwerp.substr(0, Onderwerp.find('#'))), std::string::npos);
    }
}

TEST_F(WinstTest, The01010PageShowsEachPersonsPartTheEnterprisesTotalsAndWhatRemainsByAccountsKindAndOwner) {
    Begin();
    Nieuw("Maatschap", "Maatschap");
    // Capital 5,000 at the end and 4,000 at the start, profit 3,000; the persons' totals as the record
    // keeps them: the filer 3,000 / 2,400 / 1,800, the partner 1,500 / 1,200 / 900.
    VoegJaarstukKaartToe("1101.00", 5000, 4000, "Kapitaal", false);
    VoegJaarstukKaartToe("1601.00", 3000, 0, "Omzet", false);
    TOndernemingsrecord& R = Ondernemingen.HuidigeOnderneming().Ondernemingsrecord;
    R.ZetEindvermogen(0, 3000);
    R.ZetBeginvermogen(0, 2400);
    R.ZetWinstaandeel(0, 1800);
    R.ZetEindvermogen(1, 1500);
    R.ZetBeginvermogen(1, 1200);
    R.ZetWinstaandeel(1, 900);
    struct Geval {
        const char* Vorm;
        const char* Type;
        const char* Voor;
        Int32 Soort;
        bool A, E;  // the filer's and the partner's part shown
        int X;      // under whose column the enterprise's totals stand: 0 the filer's, 1 the partner's
        const char* RestEind;
        const char* RestBegin;
        const char* RestWinst;
    };
    const Geval Gevallen[] = {
        {"1", "", "a", 1, false, false, 0, nullptr, nullptr, nullptr},
        {"3", "1", "a", 2, true, false, 0, "2.000", "1.600", "1.200"},
        {"3", "1", "p", 2, false, true, 1, "3.500", "2.800", "2.100"},
        {"3", "1", "b", 2, true, true, 1, "500", "400", "300"},
        {"3", "4", "b", 3, false, false, 0, nullptr, nullptr, nullptr},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.Vorm) + G.Type + G.Voor);
        JaarstukTekst(wbtekst::Rechtsvorm) = G.Vorm;
        JaarstukTekst(wbtekst::Jaarstuksoort) = G.Type;
        R.ZetEigenaarLetter(G.Voor);
        Ga("010.10");
        ASSERT_EQ(S->HuidigePaginaNaam(), "010.10");
        ASSERT_EQ(Rekeningsoort(Ondernemingen.HuidigeOnderneming()), G.Soort);
        for (int P = 0; P < 2; ++P) {
            const TSubFrmWinst::TAandeelKolom& K = S->AandeelKolommen[static_cast<std::size_t>(P)];
            const bool Zichtbaar = P == 0 ? G.A : G.E;
            EXPECT_EQ(K.OverigeReserves->isVisibleTo(S), Zichtbaar) << P;
            EXPECT_EQ(K.Oudedagsreserve->isVisibleTo(S), Zichtbaar) << P;
            EXPECT_EQ(K.Medegerechtigd->isVisibleTo(S), Zichtbaar) << P;
            EXPECT_EQ(K.VermogenEind->isVisibleTo(S), Zichtbaar) << P;
        }
        EXPECT_EQ(CalcTekst(S->AandeelKolommen[0].VermogenEind), "3.000");
        EXPECT_EQ(CalcTekst(S->AandeelKolommen[1].Winst), "900");
        EXPECT_EQ(CalcTekst(S->OndernemingTotalen[0]), "5.000");
        EXPECT_EQ(CalcTekst(S->OndernemingTotalen[1]), "4.000");
        EXPECT_EQ(CalcTekst(S->OndernemingTotalen[2]), "3.000");
        EXPECT_EQ(S->OndernemingTotalen[0]->x(), S->AandeelKolommen[static_cast<std::size_t>(G.X)].VermogenEind->x());
        // The partner's column stands right of the filer's.
        EXPECT_GT(S->AandeelKolommen[1].Kapitaal->x(),
                  S->AandeelKolommen[0].Kapitaal->x() + S->AandeelKolommen[0].Kapitaal->width());
        EXPECT_EQ(S->RestNaAandelen[0]->isVisibleTo(S), G.RestEind != nullptr);
        if (G.RestEind) {
            EXPECT_EQ(CalcTekst(S->RestNaAandelen[0]), G.RestEind);
            EXPECT_EQ(CalcTekst(S->RestNaAandelen[1]), G.RestBegin);
            EXPECT_EQ(CalcTekst(S->RestNaAandelen[2]), G.RestWinst);
        }
        Ga("Overzicht jaarstukken");
    }
}

TEST_F(WinstTest, TheReservesAndTheParticipationChoiceTypedOn01010AreKeptInTheEnterpriseRecord) {
    Begin();
    Nieuw("Maatschap", "Maatschap");
    // A partnership to be divided (legal form 3, type 1) of both persons.
    JaarstukTekst(wbtekst::Rechtsvorm) = "3";
    JaarstukTekst(wbtekst::Jaarstuksoort) = "1";
    Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.ZetEigenaarLetter("b");
    Ga("010.10");
    ASSERT_EQ(S->HuidigePaginaNaam(), "010.10");
    ASSERT_EQ(Rekeningsoort(Ondernemingen.HuidigeOnderneming()), 2);
    TypIn(S->AandeelKolommen[0].OverigeReserves, 0, 0, "700");
    TypIn(S->AandeelKolommen[0].Oudedagsreserve, 0, 0, "300");
    TypIn(S->AandeelKolommen[1].OverigeReserves, 0, 0, "500");
    TypIn(S->AandeelKolommen[1].Oudedagsreserve, 0, 0, "200");
    // The partner table: the old-age reserve first, then the other fiscal reserves; filer 744-751,
    // partner 752-759.
    const auto Record = [] { return Ondernemingen.HuidigeOnderneming().Ondernemingsrecord; };
    struct Plaats {
        std::size_t Byte;
        Int32 Bedrag;
    };
    for (const Plaats& P : {Plaats{744, 300}, Plaats{748, 700}, Plaats{752, 200}, Plaats{756, 500}})
        EXPECT_EQ(rt::bytes::getI32(&Record().Bytes[P.Byte]), P.Bedrag) << P.Byte;
    // The filer's participation: "s" and "a" count the partnership in item 6701 (its legal form is 31),
    // "n" does not; the partner's choice is kept beside it.
    struct Keuze {
        int Knop;
        const char* Letter;
        Int32 Telling;
    };
    for (const Keuze& K : {Keuze{0, "s", 1}, Keuze{2, "n", 0}, Keuze{1, "a", 1}}) {
        SCOPED_TRACE(K.Letter);
        BedrijfKlik(S->AandeelKolommen[0].Medegerechtigd, K.Knop);
        EXPECT_EQ(Record().Keuze1(), K.Letter);
        EXPECT_EQ(PersoonsItem(0, 6701), K.Telling);
    }
    BedrijfKlik(S->AandeelKolommen[1].Medegerechtigd, 0);
    EXPECT_EQ(Record().Keuze2(), "s");
    EXPECT_EQ(Record().Keuze1(), "a");
    // A page change and back.
    Ga("010.00");
    Ga("010.10");
    EXPECT_EQ(CelTekst(S->AandeelKolommen[0].OverigeReserves, 0, 0), "700");
    EXPECT_EQ(CelTekst(S->AandeelKolommen[1].Oudedagsreserve, 0, 0), "200");
    EXPECT_EQ(S->AandeelKolommen[0].Medegerechtigd->ItemIndex(), 1);
    // Saved and read again: the record travels in the return file.
    Ga("Overzicht jaarstukken");
    SlaOpEnLeesTerug(*Zel);
    EXPECT_EQ(Record().Partnertabel(0, 1), 700);
    EXPECT_EQ(Record().Partnertabel(0, 0), 300);
    EXPECT_EQ(Record().Partnertabel(1, 1), 500);
    EXPECT_EQ(Record().Partnertabel(1, 0), 200);
    EXPECT_EQ(Record().Keuze1(), "a");
    EXPECT_EQ(Record().Keuze2(), "s");
    Ga("010.10");
    EXPECT_EQ(CelTekst(S->AandeelKolommen[0].Oudedagsreserve, 0, 0), "300");
    EXPECT_EQ(CelTekst(S->AandeelKolommen[1].OverigeReserves, 0, 0), "500");
    EXPECT_EQ(S->AandeelKolommen[1].Medegerechtigd->ItemIndex(), 0);
}

TEST_F(WinstTest, TheCapitalAndProfitShareLinesTypedOn01010AreKeptAndMakeThePersonsTotals) {
    Begin();
    Nieuw("Maatschap", "Maatschap");
    JaarstukTekst(wbtekst::Rechtsvorm) = "3";
    JaarstukTekst(wbtekst::Jaarstuksoort) = "1";
    Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.ZetEigenaarLetter("b");
    Ga("010.10");
    ASSERT_EQ(S->HuidigePaginaNaam(), "010.10");
    ASSERT_EQ(Rekeningsoort(Ondernemingen.HuidigeOnderneming()), 2);
    struct Invoer {
        int P;
        bool Kapitaal;  // the capital grid, else the profit-share lines
        Int32 Kolom, Rij;
        const char* Tekst;
        int Regel;  // the per-line record that keeps it
    };
    // Filer: capital per contract 40,000 / 35,000, other 2,500 / 1,500; profit lines 20,000, 3,000,
    // 7,000 and -500. Partner: capital per contract 10,000 at the end, one profit line of 6,000.
    const Invoer Getypt[] = {
        {0, true, 0, 0, "40000", 91}, {0, true, 1, 0, "35000", 92},  {0, true, 0, 1, "2500", 93},
        {0, true, 1, 1, "1500", 94},  {0, false, 0, 0, "20000", 95}, {0, false, 0, 1, "3000", 96},
        {0, false, 0, 2, "7000", 97}, {0, false, 0, 3, "-500", 98},  {1, true, 0, 0, "10000", 91},
        {1, false, 0, 2, "6000", 97},
    };
    for (const Invoer& I : Getypt) {
        const TSubFrmWinst::TAandeelKolom& K = S->AandeelKolommen[static_cast<std::size_t>(I.P)];
        TypIn(I.Kapitaal ? K.Kapitaal : K.Winstregels, I.Kolom, I.Rij, I.Tekst);
    }
    const auto Controleer = [&] {
        for (const Invoer& I : Getypt)
            EXPECT_EQ(WbRegelBedrag(I.Regel, I.P + 1), std::stoi(I.Tekst)) << I.Regel << " " << I.P;
        const TOndernemingsrecord& R = Ondernemingen.HuidigeOnderneming().Ondernemingsrecord;
        // 40,000 + 2,500; 35,000 + 1,500; 20,000 + 3,000 + 7,000 - 500.
        EXPECT_EQ(R.Eindvermogen(0), 42500);
        EXPECT_EQ(R.Beginvermogen(0), 36500);
        EXPECT_EQ(R.Winstaandeel(0), 29500);
        EXPECT_EQ(R.Eindvermogen(1), 10000);
        EXPECT_EQ(R.Beginvermogen(1), 0);
        EXPECT_EQ(R.Winstaandeel(1), 6000);
    };
    Controleer();
    EXPECT_EQ(CalcTekst(S->AandeelKolommen[0].VermogenEind), "42.500");
    EXPECT_EQ(CalcTekst(S->AandeelKolommen[0].Winst), "29.500");
    // The shares of record 90 stay apart.
    EXPECT_EQ(WbRegelBedrag(AandeelRegel, 1), 0);
    Ga("Overzicht jaarstukken");
    SlaOpEnLeesTerug(*Zel);
    Controleer();
    Ga("010.10");
    EXPECT_EQ(CelTekst(S->AandeelKolommen[0].Kapitaal, 1, 1), "1.500");
    EXPECT_EQ(CelTekst(S->AandeelKolommen[0].Winstregels, 0, 3), "-500");
    EXPECT_EQ(CelTekst(S->AandeelKolommen[1].Winstregels, 0, 2), "6.000");
    EXPECT_EQ(CalcTekst(S->AandeelKolommen[1].Winst), "6.000");
}

TEST_F(WinstTest, AWithdrawnBuildingsHouseNumberPostcodeAndTransferToAThirdPartyAreKept) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Ga("030.00");
    ASSERT_EQ(HuidigSlotB, 1);
    const TSubFrmWinst::TPandInvoer& I = S->PandInvoer[0];
    ASSERT_EQ(I.Adres.size(), 3u);
    ASSERT_NE(I.Derde, nullptr);
    TypIn(I.Teksten[0], 0, 0, "Dorpsstraat");
    TypIn(I.Adres[0], 0, 0, "12");
    TypIn(I.Adres[1], 0, 0, "bis");
    TypIn(I.Adres[2], 0, 0, "1234 AB");
    BedrijfKlik(I.Derde, 1);
    BedrijfKlik(I.Staking, 0);
    const auto Controleer = [] {
        const TJaarstukSlotBC& Eerste = JaarstuklijstB[0];
        EXPECT_EQ(SlotTekst(Eerste, 0, 40), "Dorpsstraat");
        EXPECT_EQ(SlotTekst(Eerste, 123, 4), "12");
        EXPECT_EQ(SlotTekst(Eerste, 128, 4), "bis");
        EXPECT_EQ(SlotTekst(Eerste, 133, 9), "1234 AB");
        EXPECT_EQ(SlotTekst(Eerste, 205, 1), "j");
        EXPECT_EQ(SlotTekst(Eerste, 203, 1), "n");
    };
    Controleer();
    // The contributed buildings have the address too, but no transfer answers.
    Ga("032.00");
    EXPECT_EQ(S->PandInvoer[1].Adres.size(), 3u);
    EXPECT_EQ(S->PandInvoer[1].Derde, nullptr);
    Ga("Overzicht jaarstukken");
    SlaOpEnLeesTerug(*Zel);
    Controleer();
    Ga("030.00");
    EXPECT_EQ(CelTekst(I.Adres[0], 0, 0), "12");
    EXPECT_EQ(CelTekst(I.Adres[2], 0, 0), "1234 AB");
    EXPECT_EQ(I.Derde->ItemIndex(), 1);
}

TEST_F(WinstTest, AWithdrawnBuildingIsInShipmentOnlyWithStreetPlaceAndAValidCountry) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    struct Geval {
        const char* Straat;
        const char* Plaats;
        const char* Land;
        bool Compleet;
    };
    for (const Geval& G : {Geval{"Dorpsstraat 1", "Ons Dorp", "NLD", true}, Geval{"Dorpsstraat 1", "Ons Dorp", "", false},
                           Geval{"Dorpsstraat 1", "", "NLD", false}, Geval{"", "Ons Dorp", "BEL", false},
                           Geval{"Dorpsstraat 1", "Ons Dorp", "XYZ", false}, Geval{"Rue 2", "Namen", "bel", true},
                           Geval{"Dorpsstraat 1", "Ons Dorp", "nl", true}}) {
        SCOPED_TRACE(std::string(G.Straat) + "/" + G.Plaats + "/" + G.Land);
        JaarstuklijstB[0] = {};
        HuidigSlotB = 1;
        Ga("030.00");
        ASSERT_EQ(S->HuidigePaginaNaam(), "030.00");
        const TSubFrmWinst::TPandInvoer& I = S->PandInvoer[0];
        TypIn(I.Teksten[0], 0, 0, G.Straat);
        TypIn(I.Teksten[1], 0, 0, G.Plaats);
        TypIn(I.Teksten[2], 0, 0, G.Land);
        EXPECT_EQ(S->Pand.InVerzending->Caption(), G.Compleet ? "Ja" : "Nee");
        EXPECT_EQ(JaarstukItem(17647), G.Compleet ? 1 : 0);
        EXPECT_EQ(JaarstuklijstB[0].Bytes[264], G.Compleet ? 1 : 0);
        Ga("Overzicht jaarstukken");
    }
}

TEST_F(WinstTest, AWithdrawnBuildingsFieldsAreKeptInItsSlotAndSurviveAPageChangeAndTheFile) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Ga("030.00");
    ASSERT_EQ(HuidigSlotB, 1);
    const TSubFrmWinst::TPandInvoer& I = S->PandInvoer[0];
    ASSERT_EQ(I.Teksten.size(), 4u);
    ASSERT_NE(I.Staking, nullptr);
    TypIn(I.Teksten[0], 0, 0, "Dorpsstraat 1");
    TypIn(I.Teksten[1], 0, 0, "Ons Dorp");
    TypIn(I.Teksten[2], 0, 0, "nl");
    TypIn(I.Teksten[3], 0, 0, "J. de Taxateur");
    // Value 250,000, book value 180,000 typed as negative (made positive), book result -70,000.
    TypIn(I.Bedragen, 0, 0, "250000");
    TypIn(I.Bedragen, 0, 1, "-180000");
    TypIn(I.Bedragen, 0, 2, "-70000");
    BedrijfKlik(I.Staking, 1);
    const TJaarstukSlotBC& Eerste = JaarstuklijstB[0];
    EXPECT_EQ(SlotTekst(Eerste, 0, 40), "Dorpsstraat 1");
    EXPECT_EQ(SlotTekst(Eerste, 82, 40), "Ons Dorp");
    EXPECT_EQ(SlotTekst(Eerste, 164, 3), "NLD");
    EXPECT_EQ(SlotTekst(Eerste, 41, 40), "J. de Taxateur");
    EXPECT_EQ(SlotTekst(Eerste, 241, 1), "j");
    EXPECT_EQ(SlotTekst(Eerste, 203, 1), "j");
    EXPECT_EQ(SlotGetal(Eerste, 243), 250000);
    EXPECT_EQ(SlotGetal(Eerste, 247), 180000);
    EXPECT_EQ(SlotGetal(Eerste, 251), -70000);
    EXPECT_EQ(Eerste.Bytes[263], 1);
    EXPECT_EQ(Eerste.Bytes[264], 1);
    EXPECT_EQ(S->Pand.InVerzending->Caption(), "Ja");
    // The tidied figures are shown.
    EXPECT_EQ(CelTekst(I.Teksten[2], 0, 0), "NLD");
    EXPECT_EQ(CelTekst(I.Bedragen, 0, 1), "180.000");
    // Complete and withdrawn because of cessation: 17647 1, 17646 1, 17641 0.
    EXPECT_EQ(JaarstukItem(17647), 1);
    EXPECT_EQ(JaarstukItem(17646), 1);
    EXPECT_EQ(JaarstukItem(17641), 0);
    // The second building: empty, not in shipment; complete without the cessation answer.
    S->Pand.Volgende->click();
    vq::processMessages();
    ASSERT_EQ(HuidigSlotB, 2);
    EXPECT_EQ(CelTekst(I.Teksten[0], 0, 0), "");
    EXPECT_EQ(I.Staking->ItemIndex(), -1);
    EXPECT_EQ(S->Pand.InVerzending->Caption(), "Nee");
    TypIn(I.Teksten[0], 0, 0, "Kerkstraat 5");
    TypIn(I.Teksten[1], 0, 0, "Ede");
    TypIn(I.Teksten[2], 0, 0, "BEL");
    BedrijfKlik(I.Staking, 0);
    EXPECT_EQ(SlotTekst(JaarstuklijstB[1], 203, 1), "n");
    EXPECT_EQ(JaarstukItem(17647), 2);
    EXPECT_EQ(JaarstukItem(17646), 1);
    EXPECT_EQ(JaarstukItem(17641), 1);
    EXPECT_EQ(SlotTekst(JaarstuklijstB[0], 0, 40), "Dorpsstraat 1");
    // A page change and back to the first building.
    Ga("015.00");
    Ga("030.00");
    S->Pand.Vorige->click();
    vq::processMessages();
    ASSERT_EQ(HuidigSlotB, 1);
    EXPECT_EQ(CelTekst(I.Teksten[3], 0, 0), "J. de Taxateur");
    EXPECT_EQ(CelTekst(I.Bedragen, 0, 0), "250.000");
    EXPECT_EQ(I.Staking->ItemIndex(), 1);
    // Saved and read again.
    Ga("Overzicht jaarstukken");
    SlaOpEnLeesTerug(*Zel);
    EXPECT_EQ(SlotTekst(JaarstuklijstB[0], 0, 40), "Dorpsstraat 1");
    EXPECT_EQ(SlotGetal(JaarstuklijstB[0], 251), -70000);
    EXPECT_EQ(SlotTekst(JaarstuklijstB[1], 82, 40), "Ede");
    EXPECT_EQ(JaarstukItem(17647), 2);
    Ga("030.00");
    ASSERT_EQ(HuidigSlotB, 1);
    EXPECT_EQ(CelTekst(I.Teksten[1], 0, 0), "Ons Dorp");
    EXPECT_EQ(CelTekst(I.Bedragen, 0, 2), "-70.000");
    EXPECT_EQ(S->Pand.InVerzending->Caption(), "Ja");
}

TEST_F(WinstTest, AContributedBuildingHasItsValueOnlyAndStaysWithItsEnterprise) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Nieuw("Slagerij", "Slagerij");
    S->ToetsF6();
    ASSERT_EQ(Ondernemingen.Huidig, 0);
    Ga("032.00");
    ASSERT_EQ(S->HuidigePaginaNaam(), "032.00");
    const TSubFrmWinst::TPandInvoer& I = S->PandInvoer[1];
    EXPECT_EQ(I.Staking, nullptr);
    ASSERT_EQ(I.Bedragen->RowCount() - I.Bedragen->FixedRows(), 1);
    TypIn(I.Teksten[0], 0, 0, "Molenweg 3");
    EXPECT_EQ(S->Inbreng.InVerzending->Caption(), "Nee");
    TypIn(I.Teksten[1], 0, 0, "Gouda");
    TypIn(I.Teksten[2], 0, 0, "NLD");
    TypIn(I.Bedragen, 0, 0, "90000");
    EXPECT_EQ(S->Inbreng.InVerzending->Caption(), "Ja");
    EXPECT_EQ(JaarstukItem(17640), 1);
    EXPECT_EQ(SlotTekst(JaarstuklijstC[0], 0, 40), "Molenweg 3");
    EXPECT_EQ(SlotGetal(JaarstuklijstC[0], 243), 90000);
    EXPECT_EQ(SlotTekst(JaarstuklijstC[0], 241, 1), "n");
    // The other enterprise has no building; back, the first one's is there.
    S->ToetsF6();
    vq::processMessages();
    ASSERT_EQ(Ondernemingen.Huidig, 1);
    EXPECT_EQ(CelTekst(I.Teksten[0], 0, 0), "");
    EXPECT_EQ(SlotTekst(JaarstuklijstC[0], 0, 40), "");
    EXPECT_EQ(JaarstukItem(17640), 0);
    S->ToetsF6();
    vq::processMessages();
    ASSERT_EQ(Ondernemingen.Huidig, 0);
    EXPECT_EQ(CelTekst(I.Teksten[1], 0, 0), "Gouda");
    Ga("Overzicht jaarstukken");
    SlaOpEnLeesTerug(*Zel);
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    EXPECT_EQ(SlotTekst(JaarstuklijstC[0], 82, 40), "Gouda");
    EXPECT_EQ(SlotGetal(JaarstuklijstC[0], 243), 90000);
    EXPECT_EQ(JaarstukItem(17640), 1);
}

// ---- the interim totals window

TEST_F(WinstTest, AShareTypedOnTheInvestmentsOverviewIsTheEnterprisesShareAndIsSaved) {
    Begin();
    Nieuw("Maatschap", "Maatschap");
    // A partnership (legal form 3, accounts type 1: to be divided) of both persons: each has 50 until a
    // share is entered.
    JaarstukTekst(wbtekst::Rechtsvorm) = "3";
    JaarstukTekst(wbtekst::Jaarstuksoort) = "1";
    TWbStream& O = Ondernemingen.HuidigeOnderneming();
    O.Ondernemingsrecord.ZetEigenaarLetter("b");
    O.RekenJaarstukkenDoor();
    ASSERT_EQ(Eigenaarswaarde(O), 2);
    ASSERT_EQ(JaarstukHooks().EigendomsPercentage(O, 0), 50);
    TsubFrmInvest* I = InvesteringsOverzicht();
    ASSERT_NE(I, nullptr);
    ASSERT_TRUE(I->kgAandeel[0]->isVisibleTo(I));
    ASSERT_TRUE(I->kgAandeel[0]->isEnabled());
    Typ(I->kgAandeel[0], "70");
    EXPECT_EQ(WbRegelBedrag(AandeelRegel, 1), 7000);
    EXPECT_EQ(JaarstukHooks().EigendomsPercentage(Ondernemingen.HuidigeOnderneming(), 0), 70);
    EXPECT_EQ(Cel(I->kgAandeel[0]), "70,00");
    // The page's other entry: the threshold question on the filer's code 124.
    BedrijfKlik(I->ergOnderdrempel, 1);
    EXPECT_EQ(PersoonsCode(0, 12124), "j");
    // Saved with the enterprise's file and read again.
    Scherm(0);
    SlaOpEnLeesTerug(*Zel);
    EXPECT_EQ(WbRegelBedrag(AandeelRegel, 1), 7000);
    EXPECT_EQ(PersoonsCode(0, 12124), "j");
    I = InvesteringsOverzicht();
    ASSERT_NE(I, nullptr);
    EXPECT_EQ(Cel(I->kgAandeel[0]), "70,00");
    EXPECT_EQ(I->ergOnderdrempel->ItemIndex(), 1);
}

// Every entry of every page of the investments screen, for both persons where the page follows the
// person tabs, typed, saved with the return and its annual accounts, and read back.
TEST_F(WinstTest, EveryEntryOfTheInvestmentsScreenSurvivesSavingAndReadingTheReturnBack) {
    Begin();
    Nieuw("Maatschap", "Maatschap");
    // A partnership of both persons, married all year, so that both shares take input.
    JaarstukTekst(wbtekst::Rechtsvorm) = "3";
    JaarstukTekst(wbtekst::Jaarstuksoort) = "1";
    TWbStream& O = Ondernemingen.HuidigeOnderneming();
    O.Ondernemingsrecord.ZetEigenaarLetter("b");
    O.RekenJaarstukkenDoor();
    AlgemeneCode(11036) = "1";
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10027) = "01011972";
    HerberekenAangifte();
    ASSERT_NE(FiscaalPartnerschap, 0);
    const auto Pagina = [this](Int32 P, std::uint8_t Persoon) {
        Zel->SetHuidigePersoon(Persoon);
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermInvesteringen, "", P));
        vq::processMessages();
        auto* I = dynamic_cast<TsubFrmInvest*>(Zel->ZoekSubForm(SchermInvesteringen));
        EXPECT_NE(I, nullptr);
        EXPECT_EQ(I->HuidigePagina, P);
        return I;
    };
    constexpr Int32 Aantal = 6;
    int Teller = 0;
    std::set<const void*> Gevuld;
    std::map<std::string, std::map<std::string, AnsiString>> Getypt, Voor;
    const auto Naam = [](Int32 P, std::uint8_t Persoon) { return std::to_string(P) + "/" + std::to_string(Persoon); };
    for (Int32 P = 0; P < Aantal; ++P)
        for (std::uint8_t Persoon = 0; Persoon < 2; ++Persoon)
            Getypt[Naam(P, Persoon)] = RondgangVulPagina(Pagina(P, Persoon), Teller, Gevuld);
    // The share of each person and the filer's small-business question, each person's threshold question.
    EXPECT_EQ(Teller, 5);
    EXPECT_EQ(Getypt["0/0"].size(), 3u);
    EXPECT_EQ(Getypt["5/0"].size(), 1u);
    EXPECT_EQ(Getypt["5/1"].size(), 1u);
    for (Int32 P = 0; P < Aantal; ++P)
        for (std::uint8_t Persoon = 0; Persoon < 2; ++Persoon) {
            auto& V = Voor[Naam(P, Persoon)] = RondgangStand(Pagina(P, Persoon));
            for (const auto& [Sleutel, Tekst] : Getypt[Naam(P, Persoon)]) {
                EXPECT_NE(Tekst, "") << Naam(P, Persoon) << " " << Sleutel;
                EXPECT_EQ(V[Sleutel], Tekst) << Naam(P, Persoon) << " " << Sleutel;
            }
        }
    Scherm(0);
    SlaOpEnLeesTerug(*Zel);
    for (Int32 P = 0; P < Aantal; ++P)
        for (std::uint8_t Persoon = 0; Persoon < 2; ++Persoon)
            RondgangVergelijk(Voor[Naam(P, Persoon)], RondgangStand(Pagina(P, Persoon)), "page " + Naam(P, Persoon));
}

struct TussenTest : WinstTest {
    // Runs the window through its action; Actie runs in it once it is active.
    void Open(std::function<void(TFrmTussenJaarstukken&)> Actie) {
        BijDialoog<TFrmTussenJaarstukken>(std::move(Actie), [](TFrmTussenJaarstukken& D) { D.bbTerug->click(); });
        // The Persoon screen disables the overviews until the personal data are complete.
        QAction* Overzicht = Zel->Actie("axOverzichtJaarstukken");
        Overzicht->setEnabled(true);
        Overzicht->trigger();
        vq::processMessages();
    }
};

TEST_F(TussenTest, EveryLetterAndRowLabelOpensItsPage) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    const char* const Paginas[] = {"300.00",  "400.00",  "500.00",  "600.00",  "700.00",  "800.00",  "901.00",
                                   "1100.00", "1201.00", "1300.00", "1400.00", "1600.00", "1700.00", "1800.00",
                                   "1900.00", "1950.00", "2000.00", "2050.00", "2100.00"};
    for (int I = 0; I < 19; ++I) {
        const char Letter = static_cast<char>('A' + I);
        SCOPED_TRACE(std::string(1, Letter));
        const bool Toets = I % 2 == 0;
        Open([Toets, Letter, I](TFrmTussenJaarstukken& D) {
            QWidget* Doel = QApplication::focusWidget() ? QApplication::focusWidget() : &D;
            if (Toets) QTest::keyClick(Doel, Letter, Qt::ShiftModifier);
            else D.Letters[static_cast<std::size_t>(I)]->click();
        });
        ASSERT_EQ(Zel->HuidigeSubForm, S);
        if (S->Paginas.indexOf(Paginas[I]) >= 0) {
            EXPECT_EQ(S->HuidigePaginaNaam(), Paginas[I]);
        }
    }
    // The row labels of the totals: "Totaal activa" and "Saldo winstberekening".
    for (const auto& [RijNr, Pagina] : {std::pair<int, const char*>{7, "200.00"}, {22, "1500.00"}}) {
        const int Rij = RijNr;  // a named copy: clang 14 cannot capture a binding
        Open([Rij](TFrmTussenJaarstukken& D) { D.Rijen[static_cast<std::size_t>(Rij)].Kop->OnClick(*D.Rijen[static_cast<std::size_t>(Rij)].Kop); });
        EXPECT_EQ(S->HuidigePaginaNaam(), Pagina);
    }
}

TEST_F(TussenTest, PrintingCallsTheHookOnceAndOneEnterpriseHidesTheArrows) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    int Gedrukt = 0;
    // The print dialogs' last choice was PDF: the overview goes to the printer all the same.
    AfdrukEngine().Uitvoersoort = usPdf;
    uint8_t Uitvoer = usPdf;
    DrukTweejaarsoverzichtUitHook() = [&Gedrukt, &Uitvoer] {
        ++Gedrukt;
        Uitvoer = AfdrukEngine().Uitvoersoort;
    };
    bool Pijlen = true, Combo = true;
    Open([&](TFrmTussenJaarstukken& D) {
        Pijlen = D.spbVolgende->isVisible();
        Combo = D.cmbOndernemingen->isVisible();
        D.esbPrinten->click();
        vq::processMessages();
    });
    EXPECT_EQ(Gedrukt, 1);
    EXPECT_EQ(Uitvoer, usPrinter);
    EXPECT_EQ(AfdrukEngine().Uitvoersoort, usPdf);
    AfdrukEngine().Uitvoersoort = usPrinter;
    EXPECT_FALSE(Pijlen);
    EXPECT_FALSE(Combo);
    EXPECT_TRUE(Gemeld("Overzicht gestuurd naar de standaardprinter"));
}

// Without the printout nothing reaches the printer, and the window does not say that it did.
TEST_F(TussenTest, PrintingWithoutThePrintoutSaysItIsNotAvailable) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    DrukTweejaarsoverzichtUitHook() = {};
    Open([&](TFrmTussenJaarstukken& D) {
        D.esbPrinten->click();
        vq::processMessages();
    });
    EXPECT_TRUE(Gemeld("Overzicht rechtstreeks printen is nog niet beschikbaar."));
    EXPECT_FALSE(Gemeld("Overzicht gestuurd naar de standaardprinter"));
}

TEST_F(TussenTest, TheComboBoxNumbersTheEnterprisesAndTheArrowsStepRound) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Nieuw("Slagerij", "Slagerij");
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
    std::vector<AnsiString> Regels;
    Open([&](TFrmTussenJaarstukken& D) {
        for (int I = 0; I < D.cmbOndernemingen->count(); ++I) Regels.push_back(vq::ansi(D.cmbOndernemingen->itemText(I)));
        D.spbVolgende->click();
        vq::processMessages();
    });
    EXPECT_EQ(Regels, (std::vector<AnsiString>{" 1. Bakkerij", " 2. Slagerij"}));
    // After the last the first, and the change stays after the window closed.
    EXPECT_EQ(Ondernemingen.Huidig, 0);
}

TEST_F(TussenTest, AnEnteredCardShowsInTheOverviewsRowsCommercialAndFiscal) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    VoegJaarstukKaartToe("301.00", 1200, 0, "Goodwill", false);
    S->Herbouw();
    std::array<AnsiString, 4> Rij{};
    AnsiString Totaal;
    Open([&](TFrmTussenJaarstukken& D) {
        for (std::size_t K = 0; K < 4; ++K) Rij[K] = rt::trim(D.Rijen[0].Bedrag[K]->Caption());
        Totaal = rt::trim(D.Rijen[7].Bedrag[1]->Caption());
        EXPECT_EQ(D.LNaamOnderneming->Caption(), "Bakkerij");
    });
    // "Immateriële vaste activa": 1,200 this year, commercial and fiscal; nothing last year.
    EXPECT_EQ(Rij[0], "1.200");
    EXPECT_EQ(Rij[1], "1.200");
    EXPECT_EQ(Totaal, "1.200");
}

TEST_F(TussenTest, ARowsAmountsJumpToItsPageAsItsLabelDoesAndTheDifferenceRowStays) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    struct Geval {
        std::size_t Rij;
        int Kolom;           // -1: the row label
        const char* Pagina;  // none: the window stays open
    };
    const Geval Gevallen[] = {
        {0, 0, "300.00"},  {0, 3, "300.00"},   {10, 1, "1300.00"}, {7, 2, "200.00"},
        {22, -1, "1500.00"}, {22, 1, "1500.00"}, {13, 2, nullptr},  {13, -1, nullptr},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::to_string(G.Rij) + " " + std::to_string(G.Kolom));
        Ga("Overzicht jaarstukken");
        ASSERT_EQ(S->HuidigePagina, 0);
        bool BleefOpen = false;
        Open([&G, &BleefOpen](TFrmTussenJaarstukken& D) {
            const TFrmTussenJaarstukken::TRij& R = D.Rijen[G.Rij];
            QWidget* W = G.Kolom < 0 ? static_cast<QWidget*>(R.Kop) : R.Bedrag[static_cast<std::size_t>(G.Kolom)];
            QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(4, W->height() / 2));
            vq::processMessages();
            BleefOpen = D.inModalRun() && D.modalResult() == 0;
        });
        EXPECT_EQ(BleefOpen, G.Pagina == nullptr);
        if (G.Pagina) EXPECT_EQ(S->HuidigePaginaNaam(), G.Pagina);
        else EXPECT_EQ(S->HuidigePagina, 0);
    }
}

TEST(TussenKleuren, TheWindowColourFollowsTheFileState) {
    struct Geval {
        Int32 Staat;
        bool Gezet;
        TColor Kleur;
    };
    for (const Geval G : {Geval{2, true, 0xC0C0DC}, Geval{3, true, 0xC0DCC0}, Geval{4, true, 0xDCC0C0},
                          Geval{5, true, 0x0099FF}, Geval{6, false, 0}}) {
        TColor K = 0;
        EXPECT_EQ(TussenKleur(G.Staat, K), G.Gezet) << G.Staat;
        if (G.Gezet) { EXPECT_EQ(K, G.Kleur) << G.Staat; }
    }
}

}  // namespace

// ---- the pages' lines, numbers and indicators

struct WinstPaginaTest : WinstTest {
    // Types into a cell of a page's grid and leaves it with Enter, which runs the update cycle.
    TKolomGrid* G(const char* Naam) const { return S->nbWinst->currentWidget()->findChild<TKolomGrid*>(Naam); }
    // A number the page shows, without the currency sign of the column it stands under.
    AnsiString Getoond(const char* Naam) const {
        auto* L = S->nbWinst->currentWidget()->findChild<TCalcLabel*>(Naam);
        EXPECT_NE(L, nullptr) << Naam;
        AnsiString T = L ? rt::trim(L->Caption()) : AnsiString();
        if (!T.empty() && T[0] == '\x80') T = rt::trim(T.substr(1));
        return T;
    }
    // The caption beside a row of a grid of the page shown.
    AnsiString Bijschrift(const char* Grid, Int32 Rij) const {
        auto* L = S->nbWinst->currentWidget()->findChild<TNewLabel*>(vq::qs(WinstRijKopNaam(Grid, Rij)));
        return L ? L->Caption() : AnsiString("(no caption)");
    }
    // The full recalculation of the enterprise, as leaving the screen or saving runs it.
    static void RekenDoor() {
        JaarstukHooks().BerekenJaarstukken();
        Ondernemingen.HuidigeOnderneming().RekenJaarstukkenDoor();
    }
};

TEST_F(WinstPaginaTest, EveryLineGridHoldsItsSectionsLinesWithTheirBaseItems) {
    TSubFrmWinst* Scherm = &Begin();
    struct Geval {
        const char* Naam;
        std::size_t Rijen;
        const char* Eerste;  // display code of the first and the last line
        const char* Laatste;
        int EersteBasis;
    };
    for (const Geval& G : {Geval{"KgImmaterieel", 6, "301.00", "306.00", 17006},
                           Geval{"kgGebouwen", 3, "401.10", "401.25", 17844},
                           Geval{"KgMaVa", 10, "401.40", "406.00", 17042},
                           Geval{"KgFinancieel", 4, "503.00", "506.00", 17648},
                           Geval{"KgVoorzieningen", 2, "1301.00", "1306.00", 17204},
                           Geval{"KgLanglopend", 4, "1400.10", "1403.50", 17222},
                           // 1406.50 is a page of its own, not a line
                           Geval{"KgKortlopend", 8, "1405.00", "1413.00", 17252},
                           // the building assets' depreciation lines: base + 6
                           Geval{"KgAfschrijvingen", 11, "1901.00", "1906.00", 17450},
                           Geval{"KgBuitengewoon", 7, "2100.50", "2102.30", 17576}}) {
        SCOPED_TRACE(G.Naam);
        const auto Gevonden = std::find_if(Scherm->RegelGrids.begin(), Scherm->RegelGrids.end(),
                                           [&G](const auto& R) { return R.Grid->objectName() == G.Naam; });
        ASSERT_NE(Gevonden, Scherm->RegelGrids.end());
        ASSERT_EQ(Gevonden->Nummers.size(), G.Rijen);
        EXPECT_EQ(JaarstukCodeOp(Gevonden->Nummers.front()).ToonCode, G.Eerste);
        EXPECT_EQ(JaarstukCodeOp(Gevonden->Nummers.back()).ToonCode, G.Laatste);
        EXPECT_EQ(WinstRegelBasis(JaarstukCodeOp(Gevonden->Nummers.front())), G.EersteBasis);
    }
    const auto Afschrijving = std::find_if(Scherm->RegelGrids.begin(), Scherm->RegelGrids.end(),
                                           [](const auto& R) { return R.Grid->objectName() == "KgAfschrijvingen"; });
    ASSERT_NE(Afschrijving, Scherm->RegelGrids.end());
    // 1902.10: the environmental buildings' asset (base 17844) with its depreciation line 17850.
    EXPECT_EQ(JaarstukCodeOp(Afschrijving->Nummers[2]).ToonCode, "1902.10");
    EXPECT_EQ(WinstRegelBasis(JaarstukCodeOp(Afschrijving->Nummers[2])), 17850);
}

TEST_F(WinstPaginaTest, ACardsFiscalAmountsShowOnItsLineAndInTheBalancesPosts) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    // Goodwill 1,200 at the end of the year and no correction: fiscal end 1,200 on line 301.00, and
    // the intangible assets (post 21001) 1,200 commercial and fiscal.
    VoegJaarstukKaartToe("301.00", 1200, 0, "Goodwill", false);
    Ga("300.00");
    EXPECT_EQ(Bijschrift("KgImmaterieel", 0), "301.00  Goodwill");
    EXPECT_EQ(CelTekst(G("KgImmaterieel"), 1, 0), "1.200");
    // The fiscal columns are the calculation's.
    EXPECT_TRUE(G("KgImmaterieel")->Kol(1).Readonly());
    EXPECT_TRUE(G("KgImmaterieel")->Kol(2).Readonly());
    EXPECT_FALSE(G("KgImmaterieel")->Kol(0).Readonly());
    Ga("200.00");
    EXPECT_EQ(Bijschrift("KgBalans1", 0), "Immateri\xEBle vaste activa");
    EXPECT_EQ(CelTekst(G("KgBalans1"), 0, 0), "1.200");
    EXPECT_EQ(CelTekst(G("KgBalans1"), 1, 0), "1.200");
    // Net turnover 5,000 this year: the result page's line and post 21012.
    VoegJaarstukKaartToe("1601.00", 5000, 0, "Omzet", false);
    Ga("1600.00");
    EXPECT_EQ(CelTekst(G("KgOpbrengsten"), 0, 0), "5.000");
    Ga("1500.00");
    EXPECT_EQ(CelTekst(G("KgResultaat"), 1, 0), "5.000");
}

TEST_F(WinstPaginaTest, TypedPerLineRecordsSurviveTheCycleAndTheFullRecalculationAndReachTheirSums) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    // 300.00: production costs of 301.00 (record 1) 300 and of 302.00 (record 2) 500; record 7 adds
    // records 2-6 only: 500.
    Ga("300.00");
    TypIn(G("KgImmaterieel"), 0, 0, "300");
    TypIn(G("KgImmaterieel"), 0, 1, "500");
    // 400.00: purchase cost 2,000 and residual 200 of 401.40 (record 11); 700 and 70 of 403.00
    // (record 14); record 8 adds records 14-20: 700 and 70.
    Ga("400.00");
    TypIn(G("KgMaVa"), 0, 0, "2000");
    TypIn(G("KgMaVa"), 1, 0, "200");
    TypIn(G("KgMaVa"), 0, 3, "700");
    TypIn(G("KgMaVa"), 1, 3, "70");
    // 700.00: the nominal value of the trade receivables (record 49).
    Ga("700.00");
    TypIn(G("KgNominaal"), 0, 0, "1500");
    // 060.00: cessation lines 1 (record 71) 1,000 and 4 (record 74) -200, which is made 0: profit 1,000.
    Ga("060.00");
    TypIn(G("KgStaking"), 0, 0, "1000");
    TypIn(G("KgStaking"), 0, 3, "-200");
    EXPECT_EQ(Getoond("ClStakingTotaal"), "1.000");
    EXPECT_EQ(CelTekst(G("KgStaking"), 0, 3), "");

    RekenDoor();
    struct Geval {
        int Regel, Veld;
        Int32 Bedrag;
    };
    for (const Geval& V : {Geval{1, 1, 300}, Geval{2, 1, 500}, Geval{7, 1, 500}, Geval{11, 1, 2000}, Geval{11, 2, 200},
                           Geval{14, 1, 700}, Geval{14, 2, 70}, Geval{8, 1, 700}, Geval{8, 2, 70}, Geval{49, 1, 1500},
                           Geval{71, 1, 1000}, Geval{74, 1, 0}, Geval{81, 1, 1000}}) {
        SCOPED_TRACE(V.Regel);
        EXPECT_EQ(WbRegelBedrag(V.Regel, V.Veld), V.Bedrag);
    }
    EXPECT_EQ(JaarstukItem(17620), 1000);
    // And they are shown again on the page.
    Ga("400.00");
    EXPECT_EQ(CelTekst(G("KgMaVa"), 0, 3), "700");
    EXPECT_EQ(CelTekst(G("KgMaVa"), 1, 3), "70");
}

TEST_F(WinstPaginaTest, TheOlderYearsVatOn140650IsSubtractedFromTheBalancesVat) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    // VAT payable 1,000 (1406.00), receivable 0: row 506 = 1,000 - 300 - 200 = 500.
    VoegJaarstukKaartToe("1406.00", 1000, 0, "Btw", false);
    Ga("1406.50");
    TypIn(G("KgBtwOudeJaren"), 0, 0, "300");
    TypIn(G("KgBtwOudeJaren"), 0, 1, "200");
    EXPECT_EQ(Getoond("ClBtwSchuld"), "1.000");
    EXPECT_EQ(Getoond("ClBtwVerschil"), "500");
    auto* Gezien = S->findChild<TVitRadioGroup*>("ErgBtwGezienSchuld");
    ASSERT_NE(Gezien, nullptr);
    QTest::mouseClick(Gezien->Knop(1), Qt::LeftButton, {}, QPoint(4, Gezien->Knop(1)->height() / 2));
    vq::processMessages();
    EXPECT_EQ(JaarstukTekst(wbtekst::GeenBtwSchuldSpecificatie), "j");
    RekenDoor();
    EXPECT_EQ(BtwControle(504, 1), 300);
    EXPECT_EQ(BtwControle(505, 1), 200);
    EXPECT_EQ(BtwControle(506, 1), 500);
}

TEST_F(WinstPaginaTest, TheVatLinesPeriodsAndKorAmountsOn2800GiveTheReconciliation) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    JaarstukTekst(wbtekst::Aangifteperiode) = "k";
    JaarstukTekst(wbtekst::Kor) = "j";
    Ga("2800.00");
    // 21% of 10,000: VAT 2,100.
    TypIn(G("KgBtwRegels"), 1, 0, "21");
    TypIn(G("KgBtwRegels"), 2, 0, "10000");
    EXPECT_EQ(CelTekst(G("KgBtwRegels"), 3, 0), "2.100");
    EXPECT_EQ(Getoond("ClOmzetTotaal"), "10.000");
    EXPECT_EQ(Getoond("ClBtwTotaal"), "2.100");
    // Input VAT 600: 1,500 owed; 400 of it excluded from the reduction: reduction of 1,100 (at most
    // 1,345 in full), 400 left.
    TypIn(G("KgVoorbelasting"), 0, 0, "600");
    TypIn(G("KgKorExcl"), 0, 0, "400");
    EXPECT_EQ(Getoond("ClKorVermindering"), "1.100");
    EXPECT_EQ(Getoond("ClBtwNaKor"), "400");
    // The first quarter's return: 400 - 100 - 0 = 300; supplementary 400 - 300 = 100; the last quarter
    // 0 plus 50 still to pay: result 150.
    TypIn(G("KgKwartaal"), 0, 0, "400");
    TypIn(G("KgKwartaal"), 1, 0, "100");
    TypIn(G("KgNogTeBetalen"), 0, 0, "50");
    EXPECT_EQ(CelTekst(G("KgKwartaal"), 3, 0), "300");
    EXPECT_EQ(Getoond("ClVolgensAangiften"), "300");
    EXPECT_EQ(Getoond("ClSuppletie"), "100");
    EXPECT_EQ(Getoond("ClLaatsteAangifte"), "");
    EXPECT_EQ(Getoond("ClBtwResultaat"), "150");
    EXPECT_EQ(Getoond("ClAVers"), "300");
    RekenDoor();
    EXPECT_EQ(BtwTarief(1), 21);
    EXPECT_EQ(BtwControle(512, 3), 2100);
    EXPECT_EQ(BtwControle(531, 1), 400);
    EXPECT_EQ(BtwControle(530, 1), 150);

    // Months: December (row 543, the last of Kgmaand) is the last return.
    JaarstukTekst(wbtekst::Aangifteperiode) = "m";
    Ga("Overzicht jaarstukken");
    Ga("2800.00");
    ASSERT_TRUE(S->Kgmaand->isVisibleTo(S));
    TypIn(G("Kgmaand"), 0, 7, "90");
    EXPECT_EQ(Getoond("ClLaatsteAangifte"), "90");
    EXPECT_EQ(BtwControle(543, 4), 90);
}

TEST_F(WinstPaginaTest, WithMonthlyReturnsTheFirstFourMonthsAreTypedInTheFirstGridAndCountInTheReturnsTotal) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    JaarstukTekst(wbtekst::Aangifteperiode) = "m";
    Ga("2800.00");
    // January (row 532): 400 VAT, 100 input VAT; April (row 535): 250; May (row 536, the first of Kgmaand): 80.
    TypIn(G("KgKwartaal"), 0, 0, "400");
    TypIn(G("KgKwartaal"), 1, 0, "100");
    TypIn(G("KgKwartaal"), 0, 3, "250");
    TypIn(G("Kgmaand"), 0, 0, "80");
    EXPECT_EQ(BtwControle(532, 1), 400);
    EXPECT_EQ(BtwControle(535, 1), 250);
    EXPECT_EQ(BtwControle(536, 1), 80);
    // Per the returns: 400 - 100 + 250 + 80 = 630.
    EXPECT_EQ(Getoond("ClVolgensAangiften"), "630");
    Ga("Overzicht jaarstukken");
    SlaOpEnLeesTerug(*Zel);
    EXPECT_EQ(BtwControle(532, 2), 100);
    EXPECT_EQ(BtwControle(535, 1), 250);
    Ga("2800.00");
    EXPECT_EQ(CelTekst(G("KgKwartaal"), 0, 0), "400");
    EXPECT_EQ(CelTekst(G("KgKwartaal"), 0, 3), "250");
    EXPECT_EQ(CelTekst(G("Kgmaand"), 0, 0), "80");
    EXPECT_EQ(Getoond("ClVolgensAangiften"), "630");
}

TEST_F(WinstPaginaTest, TheGeneralQuestionsIndicatorsShowTheirRubricsAndAClickOpensIt) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    // Arbitrary depreciation: a book value of 800 (item 17622) makes item 17625 800.
    VoegJaarstukKaartToe("023.00", 0, 800, "Machine", false);
    Ga("015.00");
    auto* Onttrekking = S->nbWinst->currentWidget()->findChild<TVitGevuld*>("GvWillekeurig");
    auto* Inbreng = S->nbWinst->currentWidget()->findChild<TVitGevuld*>("GvInbreng");
    ASSERT_NE(Onttrekking, nullptr);
    ASSERT_NE(Inbreng, nullptr);
    EXPECT_TRUE(Onttrekking->Gevuld());
    EXPECT_FALSE(Inbreng->Gevuld());
    QTest::mouseClick(Onttrekking, Qt::LeftButton, {}, QPoint(8, 8));
    vq::processMessages();
    EXPECT_EQ(S->HuidigePaginaNaam(), "023.00");
}

TEST_F(WinstPaginaTest, AValueTypedForOneEnterpriseNeverReachesAnother) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Nieuw("Slagerij", "Slagerij");
    S->ToetsF6();
    ASSERT_EQ(Ondernemingen.Huidig, 0);
    Ga("300.00");
    TypIn(G("KgImmaterieel"), 0, 1, "500");
    ASSERT_EQ(WbRegelBedrag(2, 1), 500);
    S->ToetsF6();
    vq::processMessages();
    ASSERT_EQ(Ondernemingen.Huidig, 1);
    EXPECT_EQ(WbRegelBedrag(2, 1), 0);
    EXPECT_EQ(CelTekst(G("KgImmaterieel"), 0, 1), "");
    S->ToetsF6();
    vq::processMessages();
    ASSERT_EQ(Ondernemingen.Huidig, 0);
    EXPECT_EQ(WbRegelBedrag(2, 1), 500);
}

TEST_F(WinstPaginaTest, AParcelsTextsSaleDateAndAmountsAreKeptInItsSlotAndTheBookValueWaitsForAPrice) {
    Begin();
    Nieuw("Boerderij", "Boerderij");
    Ga("102.00");
    ASSERT_EQ(HuidigSlotA, 1);
    // The captions of the land section of the printed annual accounts.
    EXPECT_EQ(Bijschrift("KgPerceel", 0), "Kadastrale gegevens gemeente");
    EXPECT_EQ(Bijschrift("KgPerceel", 1), "Kadastrale gegevens sectie en nummer");
    EXPECT_EQ(Bijschrift("KgPerceel", 2), "Kadastrale maat");
    EXPECT_EQ(S->LVerkoopprijs->Caption(), "Verkoopprijs vervreemd perceel");
    EXPECT_EQ(S->LBoekwaarde->Caption(), "Boekwaarde vervreemd perceel");
    TypIn(G("KgPerceel"), 0, 0, "Ede");
    TypIn(G("KgPerceel"), 0, 1, "K 1234");
    TypIn(G("KgPerceel"), 0, 2, "2ha");
    // Three texts without the date: filled but not complete.
    EXPECT_EQ(S->Perceel.InVerzending->Caption(), "Nee");
    EXPECT_FALSE(S->LBoekwaarde->isEnabled());
    TypIn(S->KgPerceelDatum, 0, 0, "15032020");
    EXPECT_EQ(S->Perceel.InVerzending->Caption(), "Ja");
    // A sale price of 25,000 enables the book value's label; the book value is 10,000.
    TypIn(S->kgVerkoopprijs, 0, 0, "25000");
    EXPECT_TRUE(S->LBoekwaarde->isEnabled());
    TypIn(S->kgBoekwaarde, 0, 0, "10000");
    RekenDoor();
    const auto& Slot = JaarstuklijstA[0].Bytes;
    EXPECT_EQ(rt::bytes::getShortString(&Slot[0], 40), "Ede");
    EXPECT_EQ(rt::bytes::getShortString(&Slot[41], 40), "K 1234");
    EXPECT_EQ(rt::bytes::getShortString(&Slot[82], 40), "2ha");
    EXPECT_EQ(rt::bytes::getShortString(&Slot[123], 40), "15032020");
    EXPECT_EQ(rt::bytes::getI32(&Slot[180]), 25000);
    EXPECT_EQ(rt::bytes::getI32(&Slot[172]), 10000);
    // The tidying copies the price into byte 168 and counts the complete parcel in item 17627; the date
    // leaves the answers' bytes empty.
    EXPECT_EQ(rt::bytes::getI32(&Slot[168]), 25000);
    EXPECT_EQ(JaarstukItem(17627), 1);
    for (std::size_t Plaats : {144u, 146u, 148u, 150u}) EXPECT_EQ(rt::bytes::getShortString(&Slot[Plaats], 1), "");
    // The next parcel is empty and its book value's label waits again; the first keeps its figures.
    S->Perceel.Volgende->click();
    vq::processMessages();
    ASSERT_EQ(HuidigSlotA, 2);
    EXPECT_EQ(CelTekst(G("KgPerceel"), 0, 0), "");
    EXPECT_EQ(CelTekst(S->kgVerkoopprijs, 0, 0), "");
    EXPECT_FALSE(S->LBoekwaarde->isEnabled());
    S->Perceel.Vorige->click();
    vq::processMessages();
    EXPECT_EQ(CelTekst(S->kgVerkoopprijs, 0, 0), "25.000");
    EXPECT_EQ(CelTekst(S->kgBoekwaarde, 0, 0), "10.000");
    EXPECT_TRUE(S->LBoekwaarde->isEnabled());
    EXPECT_EQ(rt::bytes::getI32(&JaarstuklijstA[1].Bytes[180]), 0);
}

TEST_F(WinstPaginaTest, TheParcelsAnswersLandInTheirBytesAndTheTidyingMakesThemTheEnterprisesTexts) {
    Begin();
    Nieuw("Boerderij", "Boerderij");
    Ga("102.00");
    TypIn(G("KgPerceel"), 0, 0, "Ede");
    TypIn(G("KgPerceel"), 0, 1, "K 1234");
    TypIn(G("KgPerceel"), 0, 2, "2ha");
    TypIn(S->KgPerceelDatum, 0, 0, "15032020");
    // The record's bytes of the four answers, and the texts the tidying of a complete parcel sets.
    const std::pair<const char*, std::size_t> Bytes[] = {
        {"ErgPachter", 144}, {"ERgVervanging", 146}, {"ERgAanAgrarier", 148}, {"ErgGesloopt", 150}};
    struct Geval {
        std::vector<std::string> Ja;
        std::array<const char*, 4> Teksten;  // texts 9, 10, 27 and 29
    };
    const Geval Gevallen[] = {
        {{"ErgPachter"}, {"j", "", "", ""}},
        {{"ERgVervanging"}, {"", "j", "", ""}},
        {{"ERgAanAgrarier"}, {"", "", "j", ""}},
        // Demolished counts only for land sold to a farmer.
        {{"ErgGesloopt"}, {"", "", "", ""}},
        {{"ERgAanAgrarier", "ErgGesloopt"}, {"", "", "j", "j"}},
    };
    for (const Geval& V : Gevallen) {
        SCOPED_TRACE(V.Ja.back());
        for (const auto& [Naam, Plaats] : Bytes) {
            auto* Groep = S->findChild<TVitRadioGroup*>(Naam);
            ASSERT_NE(Groep, nullptr) << Naam;
            const int Knop = std::find(V.Ja.begin(), V.Ja.end(), Naam) != V.Ja.end() ? 1 : 0;
            QTest::mouseClick(Groep->Knop(Knop), Qt::LeftButton, {}, QPoint(4, Groep->Knop(Knop)->height() / 2));
            vq::processMessages();
        }
        RekenDoor();
        for (const auto& [Naam, Plaats] : Bytes) {
            const bool Ja = std::find(V.Ja.begin(), V.Ja.end(), Naam) != V.Ja.end();
            EXPECT_EQ(rt::bytes::getShortString(&JaarstuklijstA[0].Bytes[Plaats], 1), Ja ? "j" : "n") << Naam;
        }
        const int Nummers[] = {9, 10, 27, 29};
        for (std::size_t I = 0; I < 4; ++I) EXPECT_EQ(JaarstukTekst(Nummers[I]), V.Teksten[I]) << Nummers[I];
    }
}

TEST_F(WinstPaginaTest, TheVatLinesDescriptionsAreTheEnterprisesTextsOfThirtyCharacters) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    Ga("2800.00");
    struct Geval {
        Int32 Rij;
        const char* Getypt;
        int Tekst;
        const char* Bewaard;
    };
    const Geval Gevallen[] = {
        {0, "omzet hoog", 12, "omzet hoog"},
        {1, "omzet laag", 28, "omzet laag"},
        {2, "leveringen binnen de eu en daarbuiten", 14, "leveringen binnen de eu en daa"},
        {7, "verlegd", 19, "verlegd"},
    };
    for (const Geval& V : Gevallen) {
        SCOPED_TRACE(V.Rij);
        TypIn(G("KgBtwRegels"), 0, V.Rij, V.Getypt);
        EXPECT_EQ(JaarstukTekst(V.Tekst), V.Bewaard);
    }
    // Shown again after another page.
    Ga("Overzicht jaarstukken");
    Ga("2800.00");
    EXPECT_EQ(CelTekst(G("KgBtwRegels"), 0, 1), "omzet laag");
    EXPECT_EQ(CelTekst(G("KgBtwRegels"), 0, 7), "verlegd");
}

// The VAT lines are lines the user describes himself: a blank line typed before the first moves it down with its
// description, rate and turnover. No other grid of the annual accounts takes a blank row (the card boxes aside):
// their rows are posts and lines under fixed captions.
TEST_F(WinstPaginaTest, OnlyTheVatLinesTakeABlankRow) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    std::vector<std::string> Lijsten;
    for (QWidget* W : S->findChildren<QWidget*>())
        if (auto* Grid = dynamic_cast<TKolomGrid*>(W); Grid && !dynamic_cast<TDsGrid*>(W) && Grid->VrijeLijst)
            Lijsten.push_back(W->objectName().toStdString());
    EXPECT_EQ(Lijsten, std::vector<std::string>{"KgBtwRegels"});

    Ga("2800.00");
    TypIn(G("KgBtwRegels"), 0, 0, "omzet hoog");
    TypIn(G("KgBtwRegels"), 1, 0, "21");
    TypIn(G("KgBtwRegels"), 2, 0, "10000");
    G("KgBtwRegels")->GaNaarCel(0, 0);
    vq::processMessages();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ControlModifier);
    vq::processMessages();
    EXPECT_EQ(CelTekst(G("KgBtwRegels"), 0, 0), "");
    EXPECT_EQ(CelTekst(G("KgBtwRegels"), 2, 0), "");
    EXPECT_EQ(CelTekst(G("KgBtwRegels"), 0, 1), "omzet hoog");
    EXPECT_EQ(CelTekst(G("KgBtwRegels"), 2, 1), "10.000");
    EXPECT_EQ(CelTekst(G("KgBtwRegels"), 3, 1), "2.100");  // 21 % of 10,000
    EXPECT_EQ(JaarstukTekst(12), "");
    EXPECT_EQ(JaarstukTekst(28), "omzet hoog");
}

TEST_F(WinstPaginaTest, TheCessationProfitInTheReturnShowsOn06000ForTheOwnersOfTheEnterprise) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    JaarstukTekst(wbtekst::Rechtsvorm) = "1";
    TWbStream& O = Ondernemingen.HuidigeOnderneming();
    // The enterprise's cessation result in its accounts (the first line of the cessation page, which the
    // accounts add up into the cessation profit for the return, result slot 44) is 3,000. A sole
    // proprietorship of one person adds it to that person's P6548; one of both adds it to nobody.
    struct Geval {
        const char* Voor;
        bool Aangever, Partner;
        const char* BedragAangever;
        const char* BedragPartner;
    };
    for (const Geval& G : {Geval{"a", true, false, "3.000", ""}, Geval{"p", false, true, "", "3.000"},
                           Geval{"b", true, true, "", ""}}) {
        SCOPED_TRACE(G.Voor);
        O.Ondernemingsrecord.ZetEigenaarLetter(G.Voor);
        ZetWbRegelBedrag(71, 1, 3000);
        Ga("060.00");
        ASSERT_EQ(S->HuidigePaginaNaam(), "060.00");
        EXPECT_EQ(S->ClStakingAangever->isVisibleTo(S), G.Aangever);
        EXPECT_EQ(S->ClStakingPartner->isVisibleTo(S), G.Partner);
        auto* Kop = S->nbWinst->currentWidget()->findChild<TNewLabel*>("LKop_ClStakingPartner");
        ASSERT_NE(Kop, nullptr);
        EXPECT_EQ(Kop->isVisibleTo(S), G.Partner);
        EXPECT_EQ(Getoond("ClStakingAangever"), G.BedragAangever);
        EXPECT_EQ(Getoond("ClStakingPartner"), G.BedragPartner);
        Ga("Overzicht jaarstukken");
    }
}

TEST_F(WinstPaginaTest, APartnershipsOldAgeReservesOfEntrepreneurAndPartnerShowOn110000ByOwner) {
    Begin();
    Nieuw("Maatschap", "Maatschap");
    TWbStream& O = Ondernemingen.HuidigeOnderneming();
    // The partner table: old-age reserve 1,500 of the entrepreneur and 700 of the partner; their other
    // reserves (99, 88) are not shown here.
    O.Ondernemingsrecord.ZetPartnertabel(0, 0, 1500);
    O.Ondernemingsrecord.ZetPartnertabel(0, 1, 99);
    O.Ondernemingsrecord.ZetPartnertabel(1, 0, 700);
    O.Ondernemingsrecord.ZetPartnertabel(1, 1, 88);
    struct Geval {
        const char* Vorm;
        const char* Type;
        const char* Voor;
        bool Ondernemer, Partner;
    };
    for (const Geval& G : {Geval{"3", "1", "b", true, true}, Geval{"3", "1", "a", true, false},
                           Geval{"3", "1", "p", false, true}, Geval{"1", "", "a", false, false}}) {
        SCOPED_TRACE(std::string(G.Vorm) + G.Voor);
        JaarstukTekst(wbtekst::Rechtsvorm) = G.Vorm;
        JaarstukTekst(wbtekst::Jaarstuksoort) = G.Type;
        O.Ondernemingsrecord.ZetEigenaarLetter(G.Voor);
        Ga("1100.00");
        ASSERT_EQ(S->HuidigePaginaNaam(), "1100.00");
        EXPECT_EQ(S->ClForOndernemer->isVisibleTo(S), G.Ondernemer);
        EXPECT_EQ(S->ClForPartner->isVisibleTo(S), G.Partner);
        EXPECT_EQ(S->LForOndernemer->isVisibleTo(S), G.Ondernemer);
        EXPECT_EQ(Getoond("ClForOndernemer"), "1.500");
        EXPECT_EQ(Getoond("ClForPartner"), "700");
        Ga("Overzicht jaarstukken");
    }
}
