// The investments screen's lists and the investment dialog: which entry opens which card, the entry
// texts, the new-card entry, the reset of a new return, the overview's deduction of other enterprises, and
// the dialog's range stepping, thresholds, notification-number check, year check and deactivation.
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <set>
#include <string>

#include "foundation/ExtFunc.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/InvestDlg.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/tests/InvestKaartHulp.h"
#include "mainwindow/tests/PaginaControle.h"
#include "mainwindow/SubFrmInvest.h"
#include "mainwindow/tests/ZelSubFormHulp.h"
#include "platform/qt/Component.h"
#include "platform/rt/Bytes.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// The screen, counting its recalculations after a field change.
struct TTelInvest : TsubFrmInvest {
    using TsubFrmInvest::TsubFrmInvest;
    int Herstel = 0;
    void HerstelStatus() override {
        ++Herstel;
        TsubFrmInvest::HerstelStatus();
    }
};

struct InvestTest : ZelSubFormTest {
    void SetUp() override {
        ZelSubFormTest::SetUp();
        VervangSchermKlasse(SchermInvesteringen, [](TVitHoofdForm& E) -> TVitSubForm* {
            return CreeerForm<TTelInvest>(&E).release();
        });
        Begin();
        if (OndernemingsInvesteringen.empty()) MaakOndernemingsKaarten();
        if (PriveInvesteringen[0].empty()) MaakPriveKaarten();
    }
    void TearDown() override {
        Dlg.reset();
        InitOndernemingsInvesteringen();
        InitPriveInvesteringen();
        ZelSubFormTest::TearDown();
    }
    static void Omschrijving(Int32 Kaart, const char* Tekst) { OndernemingsKaart(Kaart).ZetOmschrijving(Tekst); }
    static std::vector<Int32> Kaarten(const std::vector<TInvestRegel>& R) {
        std::vector<Int32> K;
        for (const auto& E : R) K.push_back(E.Kaart);
        return K;
    }
    FormPtr<TinvestDlg> Dlg;
    TinvestDlg& OpenDialoog(Int32 Pagina, Int32 Kaart) {
        InvestVerzoek() = {Pagina, Kaart};
        Dlg = CreeerForm<TinvestDlg>(Zel.get());
        Dlg->show();
        vq::processMessages();
        return *Dlg;
    }
    // A sole proprietorship of the filer with annual accounts of 2020, made current as a new enterprise is;
    // its cards go into the card tables of the current enterprise.
    static Int32 Eenmanszaak(const char* Naam) {
        const Int32 I = Ondernemingen.NieuweOnderneming();
        TWbStream& O = Ondernemingen.HuidigeOnderneming();
        JaarstukTekst(0) = "1";
        JaarstukTekst(1) = "01012020";
        JaarstukTekst(2) = "31122020";
        JaarstukTekst(3) = Naam;
        O.Ondernemingsrecord.ZetEigenaarLetter("a");
        O.Ondernemingsrecord.ZetEigenaar(0);
        O.Ondernemingsrecord.ZetBestandsnaam(AnsiString(Naam) + ".a21w");
        O.Bestandsstatus = BestandGeladen;
        return I;
    }
    // A card of this year with the small-scale deduction, bought on 1 March 2020, as the dialog writes it.
    static void DitJaar(Int32 Kaart, const char* Omschrijving, const char* InGebruik, Int32 Bedrag, Int32 Betaald) {
        InvesteringDitJaar(Kaart, Omschrijving, "01032020", InGebruik, Bedrag, Betaald);
    }
    // A card of an earlier year (enterprise 301-350, person 251-300): the deduction, what was taken of it
    // before, paid this year.
    static void Eerder(Int32 Kaart, const char* Omschrijving, const char* InGebruik, Int32 Aftrek, Int32 Eerder,
                       Int32 Betaald) {
        TKaartInvoer I;
        I.Omschrijving = Omschrijving;
        I.InGebruik = InGebruik;
        I.Aftrek = Aftrek;
        I.EerderAfgetrokken = Eerder;
        I.Betaald = Betaald;
        I.Caribisch = "n";
        SchrijfInvestKaart(Kaart, 0, I);
    }
    static AnsiString Tekst(const TCalcLabel* L) { return rt::trim(vq::ansi(L->text())); }
    // The screen at the page, and every field-change message that reaches the main form counted.
    TTelInvest& OpenScherm(Int32 Pagina) {
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermInvesteringen, "", Pagina));
        vq::processMessages();
        auto* S = dynamic_cast<TTelInvest*>(Zel->ZoekSubForm(SchermInvesteringen));
        EXPECT_NE(S, nullptr);
        EXPECT_EQ(S->HuidigePagina, Pagina);
        vq::component(Zel.get()).hooks.onMessage = [this](vq::Message& M) {
            if (M.msg == WM_VELDGEWIJZIGD) ++Gewijzigd;
            return false;
        };
        return *S;
    }
    int Gewijzigd = 0;
    // Types into the one cell of a dialog's grid and leaves it with Enter.
    static void Typ(TKolomGrid* G, const char* Tekst) {
        vq::processMessages();
        G->setFocus();
        G->GaNaarCel(0, G->FixedRows());
        vq::processMessages();
        TypEnEnter(Tekst);
    }
    // The next investment dialog: Actie runs in it once it is shown.
    void BijDialoog(std::function<void(TinvestDlg&)> Actie) {
        BijModaal([Actie, Gebruikt = std::make_shared<bool>(false)](QWidget* W) {
            auto* D = dynamic_cast<TinvestDlg*>(W);
            if (!D || *Gebruikt) return false;
            *Gebruikt = true;
            QMetaObject::invokeMethod(D, [D, Actie] { Actie(*D); }, Qt::QueuedConnection);
            return true;
        });
    }
    // The dialog at the card, active as the user has it.
    TinvestDlg& ActieveDialoog(Int32 Pagina, Int32 Kaart) {
        TinvestDlg& D = OpenDialoog(Pagina, Kaart);
        D.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&D));
        return D;
    }
    // "Terug" closes the dialog; the first card then holds this description and these dates.
    void TerugMetKaart(TinvestDlg& D, const char* Omschrijving, const char* Datum, const char* InGebruik) {
        D.bbTerug->click();
        vq::processMessages();
        Dlg.reset();
        EXPECT_EQ(OndernemingsKaart(1).Omschrijving(), Omschrijving);
        EXPECT_EQ(OndernemingsKaart(1).Investeringsdatum(), Datum);
        EXPECT_EQ(OndernemingsKaart(1).InGebruikDatum(), InGebruik);
        Ondernemingen.WisAlles();
    }
    // A key as the user types it: to the control that has the focus.
    static void Toets(QWidget* W, Qt::Key K) {
        W->activateWindow();
        vq::processMessages();
        QWidget* F = QApplication::focusWidget();
        QTest::keyClick(F ? F : W, K);
        vq::processMessages();
    }
};

}  // namespace

TEST_F(InvestTest, AnEmptiedCardInTheMiddleKeepsEachEntryOnItsOwnCard) {
    Omschrijving(301, "Machine A");
    Omschrijving(302, "Machine B");
    Omschrijving(303, "Machine C");
    Omschrijving(302, "");
    const auto R = InvestRegels(3, 0);
    EXPECT_EQ(Kaarten(R), (std::vector<Int32>{301, 303, 302}));
    ASSERT_EQ(R.size(), 3u);
    EXPECT_EQ(R[0].Tekst, "1.   Machine A         ");
    EXPECT_EQ(R[1].Tekst, "2.   Machine C         ");
    EXPECT_EQ(R[2].Tekst, "3.   ");
}

TEST_F(InvestTest, AFullRangeOffersNoNewCardAndNeverAnotherRangesCard) {
    for (Int32 K = 301; K <= 350; ++K) Omschrijving(K, "Pand");
    const auto R = InvestRegels(3, 0);
    ASSERT_EQ(R.size(), 50u);
    EXPECT_EQ(R.back().Kaart, 350);
    for (Int32 K = 1; K <= 100; ++K) Omschrijving(K, "Auto");
    const auto R1 = InvestRegels(1, 0);
    ASSERT_EQ(R1.size(), 100u);
    EXPECT_EQ(R1.back().Kaart, 100);
}

TEST_F(InvestTest, ACardWithOnlyADateTakenIntoUseIsListed) {
    rt::bytes::putShortString(OndernemingsKaart(1).Bytes.data() + 34, 8, "01022020");
    PriveKaart(0, 251).ZetGetal(TPriveKaart::Betaald, 500);
    EXPECT_EQ(Kaarten(InvestRegels(1, 0)), (std::vector<Int32>{1, 2}));
    const auto R = InvestRegels(4, 0);
    EXPECT_EQ(Kaarten(R), (std::vector<Int32>{251, 252}));
    // A person card without description shows "...".
    EXPECT_EQ(R[0].Tekst, "1.   ...               ");
}

TEST_F(InvestTest, EntryTextsPadTheNumberAndMarkCardsWithADoubtfulNotificationNumber) {
    for (Int32 K = 1; K <= 100; ++K) Omschrijving(K, "Bedrijfsmiddel met lange naam");
    OndernemingsKaart(10).ZetGetal(TOndernemingsKaart::Meldingsvlag, 0, 1);
    const auto R = InvestRegels(1, 0);
    ASSERT_EQ(R.size(), 100u);
    // N below 10: two blanks; below 100: one; 100: none. The description is cut to 18 characters:
    // "Bedrijfsmiddel met" (14 + 4).
    EXPECT_EQ(R[8].Tekst, "9.   Bedrijfsmiddel met");
    EXPECT_EQ(R[9].Tekst, "10.  <?> Bedrijfsmiddel met");
    EXPECT_EQ(R[99].Tekst, "100. Bedrijfsmiddel met");
    // The marker of the partner's share does not mark the filer's list.
    OndernemingsKaart(9).ZetGetal(TOndernemingsKaart::Meldingsvlag, 1, 1);
    EXPECT_EQ(InvestRegels(1, 0)[8].Tekst, "9.   Bedrijfsmiddel met");
}

TEST_F(InvestTest, ANewReturnLeavesOnlyTheNewCardEntryInEveryList) {
    Omschrijving(1, "Auto");
    Omschrijving(301, "Pand");
    PriveKaart(0, 201).ZetOmschrijving("Verkocht");
    PriveKaart(1, 251).ZetOmschrijving("Oud");
    Zel->ResetAlles();
    if (OndernemingsInvesteringen.empty()) MaakOndernemingsKaarten();
    if (PriveInvesteringen[0].empty()) MaakPriveKaarten();
    for (Int32 Pagina : {1, 3, 4, 5})
        for (Int32 P : {0, 1}) {
            const auto R = InvestRegels(Pagina, P);
            ASSERT_EQ(R.size(), 1u) << Pagina;
            EXPECT_EQ(R[0].Tekst, "1.   ") << Pagina;
        }
}

// The dialog computes an earlier year's card on the card template, from which a reset fills the tables.
TEST_F(InvestTest, ANewReturnAfterTheDialogComputedAnEarlierYearsCardStartsWithEmptyCards) {
    Omschrijving(301, "Pand");
    PriveKaart(0, 251).ZetOmschrijving("Oud");
    for (Int32 Kaart : {301, 251}) {
        OpenDialoog(Kaart == 301 ? 3 : 4, Kaart);
        Dlg.reset();
    }
    Zel->ResetAlles();
    if (OndernemingsInvesteringen.empty()) MaakOndernemingsKaarten();
    if (PriveInvesteringen[0].empty()) MaakPriveKaarten();
    for (Int32 Pagina : {1, 3, 4, 5}) {
        const auto R = InvestRegels(Pagina, 0);
        ASSERT_EQ(R.size(), 1u) << Pagina;
        EXPECT_EQ(R[0].Tekst, "1.   ") << Pagina;
    }
    EXPECT_EQ(LegePriveKaart, TPriveKaart{});
    EXPECT_EQ(LegeOndernemingsKaart, TOndernemingsKaart{});
}

TEST_F(InvestTest, PageDownAndUpStayInsideTheCardsRange) {
    Omschrijving(100, "Laatste");
    TinvestDlg& D = OpenDialoog(1, 100);
    EXPECT_EQ(D.Kaart, 100);
    Toets(&D, Qt::Key_PageDown);
    EXPECT_EQ(D.Kaart, 100);
    EXPECT_FALSE(D.spbVolgende->isEnabled());
    Dlg.reset();
    PriveKaart(0, 251).ZetOmschrijving("Eerste");
    TinvestDlg& D2 = OpenDialoog(4, 251);
    EXPECT_EQ(D2.Kaart, 251);
    Toets(&D2, Qt::Key_PageUp);
    EXPECT_EQ(D2.Kaart, 251);
    // Page Down moves on from a filled card, not from an empty one.
    Toets(&D2, Qt::Key_PageDown);
    EXPECT_EQ(D2.Kaart, 252);
    Toets(&D2, Qt::Key_PageDown);
    EXPECT_EQ(D2.Kaart, 252);
    Toets(&D2, Qt::Key_PageUp);
    EXPECT_EQ(D2.Kaart, 251);
}

TEST_F(InvestTest, TheThresholdTextsAndTheNotificationNumberCheck) {
    struct Geval {
        Int32 Bedrag;
        const char* Categorie;
        const char* Nummer;
        bool Kia, Me, ZieHelp;
    };
    const Geval Gevallen[] = {
        {449, "5", "", true, false, false},
        {450, "5", "", false, false, false},
        {2499, "4", "E123456789", false, true, false},
        {2500, "4", "E12345678", false, false, true},
        {1000, "2", "M123456789", false, true, false},
        {1000, "2", "E123456789", false, true, true},
        {0, "4", "", false, false, true},
    };
    for (const Geval& G : Gevallen) {
        TOndernemingsKaart& K = OndernemingsKaart(1);
        K.ZetOmschrijving("Machine");
        K.ZetGetal(TOndernemingsKaart::Bedrag, 2, G.Bedrag);
        K.ZetTekst(TOndernemingsKaart::Categorie, G.Categorie);
        K.ZetTekst(TOndernemingsKaart::Meldingsnummer, G.Nummer);
        TinvestDlg& D = OpenDialoog(1, 1);
        const auto& V = D.Velden[0];
        EXPECT_EQ(V.LKiaDrempel->isVisibleTo(&D), G.Kia) << G.Bedrag << G.Nummer;
        EXPECT_EQ(V.LMeDrempel->isVisibleTo(&D), G.Me) << G.Bedrag << G.Nummer;
        EXPECT_EQ(V.LZieHelp->isVisibleTo(&D), G.ZieHelp) << G.Bedrag << G.Nummer;
        Dlg.reset();
    }
}

// The dates typed on a card of this year keep their whole year, as the cards hold them (ddmmyyyy): an
// asset bought on 15 March 2020 and taken into use on 1 April 2020, in the book year 2020, shows no
// "Niet in boekjaar", and its paid amount is not asked for.
TEST_F(InvestTest, DatesTypedOnACardKeepTheirWholeYearAndLieInTheBookYear) {
    Eenmanszaak("Bakkerij");
    TinvestDlg& D = ActieveDialoog(1, 1);
    const auto& V = D.Velden[0];
    TypInCel(V.Omschrijving, "Oven");
    TypInCel(V.Datum, "15032020");
    TypInCel(V.InGebruik, "01042020");
    EXPECT_EQ(V.Datum->GetCel(0, 0), "15/03/2020");
    EXPECT_FALSE(V.LNietInBoekjaar->isVisibleTo(&D));
    EXPECT_FALSE(V.Betaald->isEnabled());
    TerugMetKaart(D, "Oven", "15032020", "01042020");
}

// A card that an earlier edition stored with dates of six digits: the dialog finds it in the book year, and
// the card, saved again, keeps its dates as stored (the calculation reads their century): the date of
// investing too, whose field the focus passed after the description was typed, as nothing was typed there.
TEST_F(InvestTest, ACardWithDatesOfSixDigitsLiesInTheBookYearAndKeepsItsCentury) {
    Eenmanszaak("Bakkerij");
    TOndernemingsKaart& Oud = OndernemingsKaart(1);
    rt::bytes::putShortString(Oud.Bytes.data() + 25, 8, "150320");
    rt::bytes::putShortString(Oud.Bytes.data() + 34, 8, "010420");
    Oud.ZetGetal(TOndernemingsKaart::Bedrag, 2, 100000);
    TinvestDlg& D = ActieveDialoog(1, 1);
    const auto& V = D.Velden[0];
    EXPECT_FALSE(V.LNietInBoekjaar->isVisibleTo(&D));
    EXPECT_FALSE(V.Betaald->isEnabled());  // taken into use in the book year: nothing to pay later
    TypInCel(V.Omschrijving, "Oven");
    TerugMetKaart(D, "Oven", "150320", "010420");
}

// A card that an earlier edition stored with a date of six digits in 2021, in a book year from 1 July 2020 to
// 30 June 2021: an oven of 70,000 bought and taken into use on 1 February 2021 ("010221"), paid. Opened in
// the dialog and closed again, the card keeps its dates as stored, and the deduction reads them as 2021: in
// the book year, by the scale of 2020, 70,000 in the band 58,239 - 107,848, 16,307 (16,307 / 70,000 =
// 23.2957 %, shown as 23,30 %, 2329 hundredths on the card), all of it this year. Read as 1921 the card lay
// outside the book year and took the scale before 2020.
TEST_F(InvestTest, ADateOfSixDigitsIn2021StaysAsStoredAndCountsIn2021) {
    Eenmanszaak("Bakkerij");
    JaarstukTekst(1) = "01072020";
    JaarstukTekst(2) = "30062021";
    TOndernemingsKaart& Oud = OndernemingsKaart(1);
    Oud.ZetOmschrijving("Oven");
    rt::bytes::putShortString(Oud.Bytes.data() + 25, 8, "010221");
    rt::bytes::putShortString(Oud.Bytes.data() + 34, 8, "010221");
    Oud.ZetGetal(TOndernemingsKaart::Bedrag, 2, 70000);
    Oud.ZetGetal(TOndernemingsKaart::Betaald, 2, 70000);
    Oud.ZetTekst(TOndernemingsKaart::KiaVlag, "j");
    Oud.ZetTekst(TOndernemingsKaart::Categorie, "5");
    Oud.ZetTekst(TOndernemingsKaart::Caribisch, "n");
    TinvestDlg& D = ActieveDialoog(1, 1);
    const auto& V = D.Velden[0];
    EXPECT_FALSE(V.LNietInBoekjaar->isVisibleTo(&D));
    EXPECT_FALSE(V.Betaald->isEnabled());
    D.bbTerug->click();
    vq::processMessages();
    Dlg.reset();
    EXPECT_EQ(OndernemingsKaart(1).Investeringsdatum(), "010221");
    EXPECT_EQ(OndernemingsKaart(1).InGebruikDatum(), "010221");
    TTelInvest& S = OpenScherm(1);
    EXPECT_EQ(rt::trim(vq::ansi(S.clRegelingPercentage[0][0]->text())), "23,30");
    EXPECT_EQ(OndernemingsKaart(1).Getal(TOndernemingsKaart::KiaPercentage, 0), 2329);
    EXPECT_EQ(OndernemingsKaart(1).Getal(TOndernemingsKaart::Kia, 0), 16307);
    EXPECT_EQ(OndernemingsKaart(1).Getal(TOndernemingsKaart::AftrekDitJaar, 0), 16307);
    Ondernemingen.WisAlles();
}

TEST_F(InvestTest, TheYearOfADisinvestmentLiesBetween1900And2100) {
    TinvestDlg& D = OpenDialoog(5, 201);
    struct Geval {
        const char* Tekst;
        bool Mag;
    };
    for (const Geval& G : {Geval{"1899", false}, Geval{"20a0", false}, Geval{"2101", false}, Geval{"2100", true},
                           Geval{"1900", true}, Geval{"", true}}) {
        bool Mag = true;
        D.kgDatInvestDes->Foutmelding.clear();
        D.kgDatInvestDesExitField(*D.kgDatInvestDes, G.Tekst, Mag);
        EXPECT_EQ(Mag, G.Mag) << G.Tekst;
        if (!G.Mag) {
            EXPECT_EQ(D.kgDatInvestDes->Foutmelding, "Het jaar van investeren dient te liggen tussen 1900 en 2100");
        }
    }
}

TEST_F(InvestTest, ADoubleClickedEntryOpensItsOwnCard) {
    // Page 1 needs annual accounts: a sole proprietorship of the filer with its accounts linked.
    const Int32 I = Ondernemingen.NieuweOnderneming();
    Ondernemingen.GetOnderneming(I).Bestandsstatus = BestandGeladen;
    Ondernemingen.WisselOnderneming(I);
    Omschrijving(1, "Eerste");
    Omschrijving(3, "Derde");
    ASSERT_TRUE(Zel->ActiveerSubForm(SchermInvesteringen, "", 1));
    vq::processMessages();
    auto* S = dynamic_cast<TsubFrmInvest*>(Zel->ZoekSubForm(SchermInvesteringen));
    ASSERT_NE(S, nullptr);
    ASSERT_EQ(S->HuidigePagina, 1);
    ASSERT_EQ(S->ListBoxInvest->count(), 3);
    Int32 Geopend = 0;
    BijModaal([&](QWidget* W) {
        auto* D = dynamic_cast<TinvestDlg*>(W);
        if (!D) return false;
        Geopend = D->Kaart;
        QMetaObject::invokeMethod(D->bbTerug, "click", Qt::QueuedConnection);
        return true;
    });
    // The recalculation of the page sorts the cards; each entry still opens the card whose text it shows,
    // and the new-card entry the first empty card.
    for (int Rij : {1, 2, 0}) {
        S->ListBoxInvest->setCurrentRow(Rij);
        const QRect R = S->ListBoxInvest->visualItemRect(S->ListBoxInvest->item(Rij));
        const AnsiString Tekst = vq::ansi(S->ListBoxInvest->item(Rij)->text());
        QTest::mouseDClick(S->ListBoxInvest->viewport(), Qt::LeftButton, {}, R.center());
        vq::processMessages();
        ASSERT_GT(Geopend, 0) << Rij;
        const AnsiString Omschrijving = OndernemingsKaart(Geopend).Omschrijving();
        if (Rij < 2) EXPECT_NE(Tekst.find(Omschrijving), AnsiString::npos) << Rij << " " << Tekst;
        else EXPECT_TRUE(Omschrijving.empty());
        Geopend = 0;
    }
    Ondernemingen.WisAlles();
}

// An enterprise as the new-annual-accounts dialog leaves it (its record untouched) has its investment
// pages as soon as its file is linked; read-only or in use, its own cards cannot change; without a file, or
// with one that was not found, the pages are not there.
TEST_F(InvestTest, TheInvestmentPagesFollowTheStateOfTheAnnualAccountsFile) {
    struct Geval {
        uint8_t Staat;
        bool Pagina, AlleenLezen;
    };
    for (const Geval G : {Geval{BestandGeladen, true, false}, Geval{BestandAlleenLezen, true, true},
                          Geval{GeenBestand, false, false}, Geval{BestandNietGevonden, false, false}}) {
        SCOPED_TRACE(static_cast<int>(G.Staat));
        Ondernemingen.WisAlles();
        const Int32 I = Ondernemingen.NieuweOnderneming();
        Ondernemingen.GetOnderneming(I).Bestandsstatus = G.Staat;
        Zel->ActiveerSubForm(SchermInvesteringen, "", 1);
        vq::processMessages();
        auto* S = dynamic_cast<TsubFrmInvest*>(Zel->ZoekSubForm(SchermInvesteringen));
        ASSERT_NE(S, nullptr);
        EXPECT_EQ(S->HuidigePagina == 1, G.Pagina);
        if (!G.Pagina) continue;
        EXPECT_EQ(S->IsAlleenLezen(), G.AlleenLezen);
        EXPECT_EQ(vq::ansi(S->LNaamOnderneming->text()).find("Nog geen jaarstukken"), AnsiString::npos);
    }
    Ondernemingen.WisAlles();
}

// Without annual accounts the overview's link "Jaarstukken koppelen/aanmaken..." takes the user to the
// screen where they are made or linked.
TEST_F(InvestTest, TheLinkWithoutAnnualAccountsOpensTheAnnualAccountsScreen) {
    Ondernemingen.WisAlles();
    TTelInvest& S = OpenScherm(0);
    ASSERT_TRUE(S.LJaarstukkenKoppelen->isVisible());
    EXPECT_NE(vq::ansi(S.LNaamOnderneming->text()).find("Nog geen jaarstukken"), AnsiString::npos);
    QTest::mouseClick(S.LJaarstukkenKoppelen, Qt::LeftButton);
    vq::processMessages();
    ASSERT_TRUE(Zel->HuidigeSubForm);
    EXPECT_EQ(Zel->HuidigeSubForm.data(), Zel->ZoekSubForm(SchermJaarstukken));
}

TEST_F(InvestTest, TheInvestmentsPageShowsThePercentageOfEachRegulation) {
    const Int32 I = Ondernemingen.NieuweOnderneming();
    Ondernemingen.GetOnderneming(I).Bestandsstatus = BestandGeladen;
    Ondernemingen.WisselOnderneming(I);
    // One machine of 10,000 with the small-scale deduction: that total lies in the band of 28%.
    TOndernemingsKaart& K = OndernemingsKaart(1);
    K.ZetOmschrijving("Machine");
    for (int p = 0; p < 3; ++p) K.ZetGetal(TOndernemingsKaart::Bedrag, p, 10000);
    K.ZetTekst(TOndernemingsKaart::KiaVlag, "j");
    ASSERT_TRUE(Zel->ActiveerSubForm(SchermInvesteringen, "", 1));
    vq::processMessages();
    auto* S = dynamic_cast<TsubFrmInvest*>(Zel->ZoekSubForm(SchermInvesteringen));
    ASSERT_NE(S, nullptr);
    ASSERT_EQ(S->HuidigePagina, 1);
    EXPECT_EQ(rt::trim(vq::ansi(S->clRegelingPercentage[0][0]->text())), "28,00");
    EXPECT_TRUE(S->clRegelingPercentage[0][0]->isVisibleTo(S));
    EXPECT_FALSE(S->clRegelingPercentage[2][0]->isVisibleTo(S));
    // The totals row: the one machine of 10,000, all of it the filer's, and 28% of it as deduction.
    const std::array<const char*, 3> Totaal{"10.000", "10.000", "2.800"};
    for (std::size_t V = 0; V < 3; ++V) {
        EXPECT_TRUE(S->clRegelingTotaal[V]->isVisibleTo(S)) << V;
        EXPECT_EQ(rt::trim(vq::ansi(S->clRegelingTotaal[V]->text())), Totaal[V]) << V;
    }
    EXPECT_EQ(rt::trim(vq::ansi(S->clRegelingTotaal[3]->text())), rt::trim(vq::ansi(S->clRegeling[0][0][3]->text())));
    Ondernemingen.WisAlles();
}

// Two sole proprietorships of the filer and one earlier-year card of the filer's own. Worked by hand:
//  "Transport": a van of 10000 in use (small-scale 28 %: 2800) and a fork-lift of an earlier year in use,
//  5000 of which 3000 was taken before (2000): 4800 in 2020;
//  "Bakkerij", the current one: an oven of 20000 in use and a cold store of 10000 not yet in use, 1000
//  paid (30000 in all: 28 %; 5600, and of the store's 2800 only the 1000 paid, 1800 waits for a later
//  year): 6600 of this year's investments in 2020; a machine of an earlier year not in use, 4000 left,
//  2500 paid this year: 2500;
//  the filer's own card: 1000 left, in use: 1000.
//  Total 2800 + 2000 + 6600 + 2500 + 1000 = 14900; the other enterprise: 14900 - 6600 - 2500 - 1000 = 4800.
TEST_F(InvestTest, TheOverviewShowsTheOtherEnterprisesDeduction) {
    Eenmanszaak("Transport");
    DitJaar(1, "Bestelauto", "01032020", 10000, 10000);
    Eerder(301, "Heftruck 2018", "01032020", 5000, 3000, 0);
    Eenmanszaak("Bakkerij");
    DitJaar(1, "Oven", "01042020", 20000, 20000);
    DitJaar(2, "Koelcel", "", 10000, 1000);
    Eerder(301, "Machine 2019", "", 5000, 1000, 2500);
    Eerder(251, "Oude machine", "01012019", 1000, 0, 0);
    ASSERT_TRUE(Zel->ActiveerSubForm(SchermInvesteringen, "", 0));
    vq::processMessages();
    auto* S = dynamic_cast<TsubFrmInvest*>(Zel->ZoekSubForm(SchermInvesteringen));
    ASSERT_NE(S, nullptr);
    ASSERT_EQ(S->HuidigePagina, 0);
    ASSERT_EQ(Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.Naam(), "Bakkerij");
    EXPECT_EQ(PersoonsItem(0, 6247), 14900);
    EXPECT_EQ(PersoonsItem(0, 6234), 1000);
    EXPECT_EQ(PersoonsItem(0, 6210), 4800);
    const auto& L = S->clOverzicht[0];
    EXPECT_EQ(Tekst(L[0]), "6.600");  // this year's investments of "Bakkerij"
    EXPECT_EQ(Tekst(L[2]), "2.500");  // its earlier years' cards
    EXPECT_EQ(Tekst(L[3]), "4.800");  // "Investeringsaftrek eventuele andere ondernemingen"
    EXPECT_EQ(Tekst(L[4]), "1.000");
    EXPECT_EQ(Tekst(L[5]), "14.900");
    EXPECT_TRUE(L[3]->isVisibleTo(S));
    Ondernemingen.WisAlles();
}

// The dialog ends its run with "Sluiten": as it goes it is deactivated, writes the card typed into its table
// and sends its owner, the main form, the field-change message; the screen shows the card's figures.
TEST_F(InvestTest, ClosingTheDialogDeactivatesItAndTellsTheMainForm) {
    TTelInvest& S = OpenScherm(4);
    ASSERT_EQ(S.ListBoxInvVJ->count(), 1);
    int Voor = -1;
    BijDialoog([&](TinvestDlg& D) {
        ASSERT_EQ(D.Kaart, 251);
        D.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&D));
        Typ(D.Velden[3].Omschrijving, "Oude machine");
        Typ(D.Velden[3].Aftrek, "1000");
        EXPECT_TRUE(D.Opgezet);
        Voor = Gewijzigd;
        QMetaObject::invokeMethod(D.bbTerug, "click", Qt::QueuedConnection);
    });
    S.ListBoxInvVJ->setCurrentRow(0);
    S.ListBoxInvestClick(S.ListBoxInvVJ);
    vq::processMessages();
    ASSERT_GE(Voor, 0);
    EXPECT_EQ(Gewijzigd, Voor + 1);
    EXPECT_EQ(PriveKaart(0, 251).Omschrijving(), "Oude machine");
    // Nothing paid and no date taken into use: the whole 1000 is still to claim.
    EXPECT_EQ(PersoonsItem(0, 6231), 1000);
    EXPECT_EQ(Tekst(S.clNogTeClaimen), "1.000");
}

// Another window taken active while the dialog is open deactivates it: the card goes back into its table
// and the main form gets the field-change message, once; the dialog is no longer set up, so neither a
// second deactivation nor the closing sends it again. The dialog's run is still on: the main form passes
// the change down its chain of dialogs, and the screen is rebuilt when the run has ended.
TEST_F(InvestTest, AnotherActiveWindowDeactivatesTheDialogOnce) {
    TTelInvest& S = OpenScherm(4);
    QWidget Ander;
    Ander.setWindowTitle("Ander venster");
    Ander.resize(200, 100);
    int Voor = -1, HerstelVoor = -1, Na = -1, Daarna = -1;
    BijDialoog([&](TinvestDlg& D) {
        D.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&D));
        Typ(D.Velden[3].Omschrijving, "Oude machine");
        Typ(D.Velden[3].Aftrek, "1000");
        Voor = Gewijzigd;
        HerstelVoor = S.Herstel;
        Ander.show();
        Ander.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Ander));
        vq::processMessages();
        EXPECT_FALSE(D.isActiveWindow());
        Na = Gewijzigd;
        EXPECT_FALSE(D.Opgezet);
        EXPECT_EQ(PriveKaart(0, 251).Omschrijving(), "Oude machine");
        EXPECT_EQ(S.Herstel, HerstelVoor);
        // Back and away again.
        D.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&D));
        Ander.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Ander));
        vq::processMessages();
        Daarna = Gewijzigd;
        D.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&D));
        QMetaObject::invokeMethod(D.bbTerug, "click", Qt::QueuedConnection);
    });
    S.ListBoxInvVJ->setCurrentRow(0);
    S.ListBoxInvestClick(S.ListBoxInvVJ);
    vq::processMessages();
    ASSERT_GE(Voor, 0);
    EXPECT_EQ(Na, Voor + 1);
    EXPECT_EQ(Daarna, Na);
    EXPECT_EQ(Gewijzigd, Na);
    EXPECT_EQ(PersoonsItem(0, 6231), 1000);
    EXPECT_EQ(Tekst(S.clNogTeClaimen), "1.000");
}

// A couple with two sole proprietorships of the filer: the enterprise tabs show on pages 0-3, the person tabs
// on pages 4 and 5. No title, caption, list or amount of a page lies under them.
TEST_F(InvestTest, EveryPageStandsClearOfTheTabsItShows) {
    AlgemeneCode(11036) = "1";
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10027) = "01011972";
    PersoonsTekst(0, 10021) = "Jansen";
    Eenmanszaak("Transport");
    Eenmanszaak("Bakkerij");
    const auto OpScherm = [](const QWidget* W) { return QRect(W->mapToGlobal(QPoint(0, 0)), W->size()); };
    // The part of a control in view, on the screen: a page scrolled down shows nothing above its view's top.
    // (What covers it, the tabs among them, does not count.)
    const auto Getoond = [](const QWidget* W) {
        QRect R(W->mapToGlobal(QPoint(0, 0)), W->size());
        for (const QWidget* A = W->parentWidget(); A && !A->isWindow(); A = A->parentWidget())
            R &= QRect(A->mapToGlobal(QPoint(0, 0)), A->size());
        return R;
    };
    for (Int32 Pagina = 0; Pagina <= 5; ++Pagina) {
        TTelInvest& S = OpenScherm(Pagina);
        QWidget* Tabs = Pagina <= 3 ? static_cast<QWidget*>(S.OndernemingTabs) : static_cast<QWidget*>(S.PersoonTabs);
        ASSERT_TRUE(Tabs->isVisibleTo(&S)) << Pagina;
        QWidget* Blad = S.nbInvest->currentWidget();
        for (QWidget* W : Blad->findChildren<QWidget*>()) {
            auto* L = dynamic_cast<QLabel*>(W);
            const bool Deel = (L && !L->text().trimmed().isEmpty()) || dynamic_cast<TKolomGrid*>(W) ||
                              dynamic_cast<TVitListBox*>(W) || dynamic_cast<TVitRadioGroup*>(W);
            if (Deel && W->isVisibleTo(Blad)) {
                EXPECT_FALSE(Getoond(W).intersects(OpScherm(Tabs))) << Pagina << ": " << W->objectName().toStdString();
            }
        }
    }
    // The disinvestments' title names the person whose cards the page lists.
    EXPECT_NE(vq::ansi(Zel->findChild<QLabel*>("LtitDesinvest")->text()).find("Desinvesteringsbijtelling 2020 : "),
              AnsiString::npos);
    Ondernemingen.WisAlles();
}

// The results of the regulations stand in columns under their headings: the investments, the percentage, the
// entrepreneur's share, his deduction and the part of it for this year; each heading ends where its column
// ends.
TEST_F(InvestTest, TheRegulationsColumnsHaveHeadings) {
    Eenmanszaak("Bakkerij");
    TTelInvest& S = OpenScherm(1);
    struct Kolom {
        const char* Naam;
        const char* Tekst;
        const QWidget* Bovenste;
    };
    const Kolom Kolommen[] = {{"LRegelingKop0", "Totaal invest.", S.clRegeling[0][0][0]},
                              {"LRegelingKopPercentage", "Perc.", S.clRegelingPercentage[0][0]},
                              {"LRegelingKop1", "Uw aandeel", S.clRegeling[0][0][1]},
                              {"LRegelingKop2", "Uw aftrek", S.clRegeling[0][0][2]},
                              {"LRegelingKop3", "Dit jaar", S.clRegeling[0][0][3]}};
    QWidget* Blad = S.clRegeling[0][0][0]->parentWidget();
    for (const Kolom& K : Kolommen) {
        auto* L = Blad->findChild<TNewLabel*>(K.Naam);
        ASSERT_NE(L, nullptr) << K.Naam;
        EXPECT_TRUE(L->isVisibleTo(Blad)) << K.Naam;
        EXPECT_EQ(L->Caption(), K.Tekst);
        EXPECT_EQ(L->geometry().right(), K.Bovenste->geometry().right()) << K.Naam;
        EXPECT_LE(L->geometry().bottom(), K.Bovenste->y()) << K.Naam;
        // Over its own column only.
        for (const QWidget* W : Blad->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (W != L && W->isVisibleTo(Blad)) {
                EXPECT_FALSE(W->geometry().intersects(L->geometry())) << K.Naam << " / " << W->objectName().toStdString();
            }
    }
    Ondernemingen.WisAlles();
}

// "Totaal dit boekjaar betaald" is asked only for an asset not taken into use in the book year; otherwise its
// cell looks closed, as a field that takes nothing, not white as an open one.
TEST_F(InvestTest, TheClosedPaidCellLooksClosed) {
    Eenmanszaak("Bakkerij");
    DitJaar(1, "Oven", "01042020", 20000, 20000);
    DitJaar(2, "Koelcel", "", 10000, 1000);
    const auto Achtergrond = [](TKolomGrid& G) {
        const QRect Cel = G.CellRect(0, G.FixedRows());
        return G.viewport()->grab().toImage().pixelColor(Cel.left() + 3, Cel.center().y());
    };
    {
        TinvestDlg& D = OpenDialoog(1, 1);
        TKolomGrid& G = *D.Velden[0].Betaald;
        ASSERT_FALSE(G.isEnabled());
        EXPECT_EQ(Achtergrond(G), vq::toQColor(G.ReadOnlyColor()));
        Dlg.reset();
    }
    TinvestDlg& D = OpenDialoog(1, 2);
    TKolomGrid& G = *D.Velden[0].Betaald;
    ASSERT_TRUE(G.isEnabled());
    EXPECT_NE(Achtergrond(G), vq::toQColor(G.ReadOnlyColor()));
    Ondernemingen.WisAlles();
}

// ---- the check over every page

namespace {

// The card lists, whose cards are entered in the dialog, and the results beside them: nothing on these pages
// is entered.
const std::set<std::string> KaartlijstPaginas{"Investeringen", "Buitenvennootschappelijk en anders",
                                              "Voorgaand jaar (onderneming)", "Voorgaand jaar (persoonlijk)"};

struct InvestOpmaakTest : InvestTest {
    paginacontrole::TPaginaControle C;

    void Controleer(QWidget* Blad, const paginacontrole::TDefinitie& Definitie, std::vector<QWidget*> Stroken,
                    const std::string& Waar, paginacontrole::TInvoer Invoer = paginacontrole::TInvoer::Verwacht) {
        try {
            C.Controleer(Blad, Definitie, Stroken, Waar, Invoer);
            C.ControleerGescrold(Blad, Stroken, Waar);
            C.TypBijKoppen(Blad, Definitie, Waar);
            C.KiesBijKoppen(Blad, Definitie, Waar);
        } catch (const std::exception& E) {
            C.Fout(Waar + ": " + E.what());
        }
    }
    // Every page of the screen, each for the partner too where the person tabs choose the person.
    void AllePaginas(const std::string& Wie) {
        for (Int32 Nr = 0; Nr <= 5; ++Nr) {
            TTelInvest& S = OpenScherm(Nr);
            const std::string Naam = S.nbInvest->PaginaNaam(Nr);
            const std::string Waar = Naam + " (" + Wie;
            if (S.HuidigePagina != Nr) {
                C.NietGetoond(Waar + ")");
                continue;
            }
            const auto Invoer = KaartlijstPaginas.count(Naam) ? paginacontrole::TInvoer::Geen
                                                              : paginacontrole::TInvoer::Verwacht;
            for (Int32 P = 0; P < (S.PersoonTabsGetoond ? 2 : 1); ++P) {
                S.WisselNaarPersoon(P);
                vq::processMessages();
                QWidget* Blad = S.nbInvest->currentWidget();
                Controleer(Blad, schermbouw::Definitie(Blad), {S.PersoonTabs.data(), S.OndernemingTabs.data()},
                           Waar + (P == 1 ? ", partner)" : ")"), Invoer);
            }
            S.WisselNaarPersoon(0);
            vq::processMessages();
        }
    }
    // The dialog's definition: each caption, the field beside it and the item of the card it edits.
    static paginacontrole::TDefinitie DialoogDefinitie(TinvestDlg& D) {
        const Int32 P = D.Bereik().DialoogPagina;
        QWidget* Blad = D.nbInvest->currentWidget();
        const auto Kop = [Blad](const char* Tekst) -> QWidget* {
            for (TNewLabel* L : Blad->findChildren<TNewLabel*>())
                if (L->Caption() == Tekst) return L;
            ADD_FAILURE() << "no caption " << Tekst;
            return nullptr;
        };
        const TinvestDlg::TPaginaVelden& V = D.Velden[static_cast<std::size_t>(P)];
        TKaartInvoer& I = D.Invoer;
        paginacontrole::TDefinitie R;
        const auto Rij = [&R](QWidget* K, QWidget* Veld, TVariabele Var) {
            if (Veld) R.push_back({K, Veld, dynamic_cast<TKolomGrid*>(Veld) ? 0 : -1,
                                   dynamic_cast<TKolomGrid*>(Veld) ? 0 : -1, std::move(Var)});
        };
        Rij(Kop("Omschrijving bedrijfsmiddel"), V.Omschrijving, TekstVariabele{&I.Omschrijving, 21});
        if (P == 4) {
            // The year of the caption's row is left out: the walk's texts are no years, which the field refuses
            // (1900-2100, a test of its own); the walk types into the number beside it.
            Rij(Kop("Jaar * van investeren en volgnummer"), D.kgVolgnummerDes, &I.Volgnummer);
            Rij(Kop("Investeringsbedrag"), V.Bedrag, &I.Bedrag);
            Rij(Kop("Toegepaste (energie)investeringsaftrek"), D.kgToegepast, &I.ToegepasteAftrek);
            Rij(Kop("Percentage (energie)investeringsaftrek"), D.kgPercentage, &I.Percentage);
            Rij(Kop("Overdrachtsprijs"), D.kgOverdrachtsprijs, &I.Overdrachtsprijs);
            return R;
        }
        if (P <= 1) {
            Rij(Kop("Datum van investeren in boekjaar"), V.Datum, TekstVariabele{&I.Datum, 10});
            Rij(Kop("Totaal investeringsbedrag"), V.Bedrag, &I.Bedrag);
        }
        Rij(Kop("Datum ingebruikneming in boekjaar"), V.InGebruik, TekstVariabele{&I.InGebruik, 10});
        Rij(V.LBetaald, V.Betaald, &I.Betaald);
        if (P <= 1) {
            Rij(Kop("Kleinschaligheidsinvesteringsaftrek"), V.Kia, TekstVariabele{&I.Kia, 1});
            Rij(Kop("Milieu- of energie-investering"), V.Categorie, TekstVariabele{&I.Categorie, 1});
            Rij(Kop("Meldingsnummer milieu/energie: (M of E + 9 cijfers)"), V.Meldingsnummer,
                TekstVariabele{&I.Meldingsnummer, 10});
        }
        if (P == 1) {
            Rij(Kop("Soort bijzondere investering"), V.Soort, TekstVariabele{&I.Soort, 1});
            Rij(Kop("Aandeel in investering"), V.Aandeel, &I.Aandeel);
        }
        if (P >= 2) {
            Rij(Kop("Bedrag van de (energie-)investeringsaftrek"), V.Aftrek, &I.Aftrek);
            Rij(Kop("Aftrek in voorgaande boekjaren"), V.EerderAfgetrokken, &I.EerderAfgetrokken);
        }
        Rij(Kop("Invest. in Cara\xEF" "bisch deel koninkrijk?"), V.Caribisch, TekstVariabele{&I.Caribisch, 1});
        return R;
    }
    // The dialog on the first card of each list, as the list's entry opens it.
    void AlleDialoogPaginas(const std::string& Wie) {
        for (Int32 Pagina = 1; Pagina <= 5; ++Pagina) {
            TinvestDlg& D = ActieveDialoog(Pagina, BereikVanPagina(Pagina).Eerste);
            const std::string Waar = "dialog " + std::to_string(D.Bereik().DialoogPagina) + " (" + Wie + ")";
            Controleer(D.nbInvest->currentWidget(), DialoogDefinitie(D), {}, Waar);
            Dlg.reset();
        }
    }
    void Maximaal() { paginacontrole::Maximaal(*Zel); }
    void Klein() { paginacontrole::KleinVenster(*Zel); }
    // A single filer with a sole proprietorship of an investment; what other tests entered is gone first.
    void Alleenstaande() {
        WisAangifteGegevens();
        PersoonsTekst(0, 10027) = "01011970";
        PersoonsTekst(0, 10021) = "Jansen";
        Eenmanszaak("Bakkerij");
        DitJaar(1, "Oven", "01042020", 20000, 20000);
    }
    // A couple, the filer with two sole proprietorships: the enterprise tabs show.
    void Echtpaar() {
        WisAangifteGegevens();
        AlgemeneCode(11036) = "1";
        PersoonsTekst(0, 10027) = "01011970";
        PersoonsTekst(1, 10027) = "01011972";
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(1, 10021) = "Jansen-de Vries";
        Eenmanszaak("Transport");
        Eenmanszaak("Bakkerij");
        DitJaar(1, "Oven", "01042020", 20000, 20000);
    }
    void TearDown() override {
        Ondernemingen.WisAlles();
        InvestTest::TearDown();
    }
};

}  // namespace

// Maximised on a screen of 1920 by 1080 and in a window of 1100 by 650, for a single filer and for a couple:
// on every page of the screen and of the investment dialog each caption that takes a value stands level with its
// cell, clear of it, and a value typed there or a choice made reaches the item the screen or the card holds; each
// grid row has a caption or a heading row, each choice its question; the tabs cover nothing, also with the page
// scrolled to its end.
TEST_F(InvestOpmaakTest, EveryPageOfASingleFilerMaximised) {
    Alleenstaande();
    OpenScherm(0);
    Maximaal();
    AllePaginas("aangever");
    AlleDialoogPaginas("aangever");
    EXPECT_GT(C.Getypt, 20);
    EXPECT_EQ(C.Paginas, 6 + 5);  // the six pages and the five pages of the dialog
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}

TEST_F(InvestOpmaakTest, EveryPageOfACoupleMaximised) {
    Echtpaar();
    OpenScherm(0);
    Maximaal();
    AllePaginas("echtpaar");
    AlleDialoogPaginas("echtpaar");
    // The six pages, the partner's turn on the two pages of one person and the dialog's five.
    EXPECT_EQ(C.Paginas, 6 + 2 + 5);
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}

TEST_F(InvestOpmaakTest, EveryPageOfASingleFilerInASmallWindow) {
    Alleenstaande();
    OpenScherm(0);
    Klein();
    AllePaginas("aangever");
    EXPECT_EQ(C.Paginas, 6);
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}

TEST_F(InvestOpmaakTest, EveryPageOfACoupleInASmallWindow) {
    Echtpaar();
    OpenScherm(0);
    Klein();
    AllePaginas("echtpaar");
    EXPECT_EQ(C.Paginas, 6 + 2);
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}
