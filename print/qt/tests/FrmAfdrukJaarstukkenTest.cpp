// The annual-accounts print dialog and the client-report dialog on the framework tests' main form, with
// fake parts 19-23 and enterprises of the return.
#include <QListWidget>

#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "platform/rt/Files.h"
#include "print/AfdrukEngine.h"
#include "print/VitPdfWriter.h"
#include "print/qt/Afdruk.h"
#include "print/qt/DlgKlantRapportage.h"
#include "print/qt/FrmAfdrukJaarstukken.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/qt/tests/DialoogHulp.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// Runs the annual-accounts and client-report dialogs modally on the test main form and checks what
// they select, print and report. The fixture registers fake parts that log their number in a
// shared vector. It also clears the global choices, enterprises and personal data around a test,
// because the dialogs work on that global state. A test creates its enterprises first and then
// calls Toon, whose action runs while the dialog is open. What has to be compared after closing is
// copied to locals inside that action.
std::vector<int> GedruktJaarstuk;

// Besides logging its number the fake writes one line and closes its block, so a run has something
// to put out. A run of part 20 alone leaves {20} in the log.
void Onderdeel(int Soort) {
    RegistreerAfdrukOnderdeel(static_cast<uint8_t>(Soort), [Soort] {
        GedruktJaarstuk.push_back(Soort);
        SchrijfRegel("Onderdeel " + std::to_string(Soort));
        EindeBlok();
    });
}

struct Jaarstukdialoog : AfdrukDialoogTest {
    void SetUp() override {
        AfdrukDialoogTest::SetUp();
        ZetAfdrukOmgeving();
        GedruktJaarstuk.clear();
        // Parts 19 to 23 belong to the annual accounts; 0 and 8 are there for the client report
        // test, which prints those two.
        for (int S : {0, 8, 19, 20, 21, 22, 23}) Onderdeel(S);
        WisPersoonsgegevens();
        RegistreerAfdrukDialoogHooks({});
        JaarstukOnderdelen = {};
        JaarstukVoorWie = 0;
        Ondernemingen.WisAlles();
        // The cards outlive a test, as TearDown leaves them alone, so they are made only while
        // there are none yet.
        if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
    }
    void TearDown() override {
        Ondernemingen.WisAlles();
        JaarstukOnderdelen = {};
        JaarstukVoorWie = 0;
        RegistreerAfdrukDialoogHooks({});
        WisPersoonsgegevens();
        WisOnderdelen();
        AfdrukDialoogTest::TearDown();
        HuidigBestand.clear();
    }
    // The main form with an open return "Jansen": the output files are named after it.
    TTestHoofdForm& StartEnAangifte() {
        TTestHoofdForm& H = Start();
        HuidigBestand = pad("Jansen");
        return H;
    }
    // An enterprise with annual accounts, its name in its own tables; the owner 0, 1 or 2.
    static Int32 Onderneming(const char* Naam, Int32 Eigenaar) {
        const Int32 I = Ondernemingen.NieuweOnderneming();
        TWbStream& O = Ondernemingen.GetOnderneming(I);
        O.Bestandsstatus = BestandGeladen;
        O.Ondernemingsrecord.ZetNaam(Naam);
        O.Ondernemingsrecord.ZetEigenaar(Eigenaar);
        // The text is set without naming an enterprise and lands in the tables of the current one,
        // so this relies on the new enterprise being current after it was made.
        JaarstukTekst(wbtekst::Naam) = Naam;
        return I;
    }
    template <class T>
    int Toon(TTestHoofdForm& H, std::function<void(T&)> Actie) {
        // The action has to be queued before the dialog starts: DoeModaleDialoog returns only
        // after the dialog has closed, and the action runs from inside its event loop.
        Tijdens<T>(std::move(Actie));
        TVitDlgForm* D = nullptr;
        return H.DoeModaleDialoog(D, DlgKlasse<T>());
    }
    // Clicks four pixels from the left edge at half height, on the box itself; the middle of a
    // wide check box can lie beyond its text, where a click does nothing.
    static void Vink(QWidget* V) { QTest::mouseClick(V, Qt::LeftButton, {}, QPoint(4, V->height() / 2)); }
};

TEST_F(Jaarstukdialoog, TheTickedPartsAreCollectedInTheOrderOfTheDialogWithTheVatComputationLast) {
    TTestHoofdForm& H = Start();
    Onderneming("Bakkerij", 0);
    Toon<TfrmAfdrukJaarstukken>(H, [](TfrmAfdrukJaarstukken& D) {
        for (TVitCheckBox* V : D.cbxOnderdelen) Vink(V);
        vq::processMessages();
        ASSERT_TRUE(D.VerzamelJaarstukken("afdrukken"));
    });
    // The mask has one bit per part number, here bits 19 to 23, so it tells which parts were
    // collected but not their order. The order shows in AfdrukKeuzeSoort, which is left at the
    // part collected last, 21.
    EXPECT_EQ(AfdrukKeuze[0], (1u << 19) | (1u << 20) | (1u << 22) | (1u << 23) | (1u << 21));
    EXPECT_EQ(AfdrukKeuze[1], 0u);
    EXPECT_EQ(AfdrukKeuzeSoort, 21);
    // The switches stay for the next time.
    EXPECT_EQ(JaarstukOnderdelen, (std::array<Int32, 5>{1, 1, 1, 1, 1}));
}

TEST_F(Jaarstukdialoog, NothingTickedIsTold) {
    TTestHoofdForm& H = Start();
    Onderneming("Bakkerij", 0);
    // Starts as true, so an action that never ran fails the test too. SetUp has zeroed
    // JaarstukOnderdelen, so the dialog opens without a tick.
    bool Verzameld = true;
    Toon<TfrmAfdrukJaarstukken>(H, [&Verzameld](TfrmAfdrukJaarstukken& D) { Verzameld = D.VerzamelJaarstukken("afdrukken"); });
    EXPECT_FALSE(Verzameld);
    EXPECT_TRUE(Getoond("Geen onderdelen voor afdrukken gemarkeerd."));
}

TEST_F(Jaarstukdialoog, TheEnterpriseOfTheOpeningIsCurrentAgainAfterTheDialogSwitched) {
    TTestHoofdForm& H = Start();
    Onderneming("Bakkerij", 0);
    Onderneming("Slagerij", 0);
    // Makes the first enterprise current before the dialog opens; index 0 is then the one that
    // must come back after the switch to 1.
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    Int32 Tijdens = -1;
    Toon<TfrmAfdrukJaarstukken>(H, [&Tijdens](TfrmAfdrukJaarstukken& D) {
        ASSERT_EQ(D.rgOndernemingen->Items().size(), 2u);
        D.rgOndernemingen->SetItemIndex(1);
        // The handler is called directly after the index is set, and the current enterprise is
        // read while the dialog is still open, because closing it puts index 0 back.
        D.rgOndernemingenClick();
        Tijdens = Ondernemingen.Huidig;
    });
    EXPECT_EQ(Tijdens, 1);
    EXPECT_EQ(Ondernemingen.Huidig, 0);
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), "Bakkerij");
}

TEST_F(Jaarstukdialoog, AnEnterpriseOfBothAsksForWhomAndThePartnersFilesAreListedUnderTheirOwnNames) {
    TTestHoofdForm& H = StartEnAangifte();
    Onderneming("Maatschap", 2);
    for (bool Pdf : {false, true}) {
        SCOPED_TRACE(Pdf);
        if (Pdf && !KanPdfPrinten()) continue;
        Resultaten.clear();
        // Set again in each pass, because the dialog keeps its switches for the next time. The
        // first two switches stand for parts 19 and 20, the two files expected below.
        JaarstukOnderdelen = {1, 1, 0, 0, 0};
        bool Vraag = false, PartnerLabel = false;
        AnsiString Pad19, Pad20;
        Toon<TfrmAfdrukJaarstukken>(H, [&](TfrmAfdrukJaarstukken& D) {
            Vraag = D.ergVoorWie->isVisible() && D.LAfdrukVoor->isVisible();
            // Item 1 is the partner, the same 1 that goes to UitvoerPad as the person and is
            // expected in AfdrukKeuzePersoon.
            D.ergVoorWie->SetItemIndex(1);
            vq::processMessages();
            D.Herbouw();
            PartnerLabel = D.LPartner->isVisible();
            (Pdf ? D.sbPdf : D.sbBestand)->click();
            vq::processMessages();
            Pad19 = UitvoerPad(1, 19);
            Pad20 = UitvoerPad(1, 20);
        });
        EXPECT_TRUE(Vraag);
        EXPECT_TRUE(PartnerLabel);
        EXPECT_NE(Pad19.find(" partner"), AnsiString::npos) << Pad19;
        ASSERT_EQ(Resultaten.size(), 1u);
        EXPECT_EQ(Resultaten[0].first, "Aangemaakte editorbestanden");
        // The list holds the files made, an empty line and the storage area. The text pass and the
        // PDF pass expect the same heading and the same closing line.
        EXPECT_EQ(Resultaten[0].second,
                  (std::vector<AnsiString>{Pad19, Pad20, "", "Opslaggebied tekstbestanden: " + Dir_Teksten}));
        EXPECT_EQ(AfdrukKeuzePersoon, 1);
    }
}

// A failing part ends neither run: the parts after it are made, and the list says which is missing.
TEST_F(Jaarstukdialoog, AFailingPartIsListedAndThePartsAfterItAreMade) {
    TTestHoofdForm& H = StartEnAangifte();
    Onderneming("Bakkerij", 0);
    // Takes the place of the fake that SetUp registered for 19. It throws before logging anything,
    // so the log ends as {20}.
    RegistreerAfdrukOnderdeel(19, [] { throw std::runtime_error("kapot"); });
    JaarstukOnderdelen = {1, 1, 0, 0, 0};
    AnsiString Pad19, Pad20;
    Resultaten.clear();
    Toon<TfrmAfdrukJaarstukken>(H, [&](TfrmAfdrukJaarstukken& D) {
        D.sbBestand->click();
        vq::processMessages();
        Pad19 = UitvoerPad(0, 19);
        Pad20 = UitvoerPad(0, 20);
    });
    EXPECT_EQ(GedruktJaarstuk, std::vector<int>{20});
    EXPECT_TRUE(Getoond("Fout bij het maken van het editor-bestand"));
    ASSERT_EQ(Resultaten.size(), 1u);
    // The files made come first, then the failed ones under their own heading, each as its path
    // with the text of the exception; the storage area still closes the list.
    EXPECT_EQ(Resultaten[0].second, (std::vector<AnsiString>{Pad20, "", "Niet aangemaakt:", Pad19 + ": kapot", "",
                                                             "Opslaggebied tekstbestanden: " + Dir_Teksten}));
}

// ---- the client report

TEST_F(Jaarstukdialoog, TheClientReportListsTheDocumentKindsWithoutTheTwoLetters) {
    TTestHoofdForm& H = Start();
    std::vector<Int32> Soorten;
    Toon<TdlgKlantRapportage>(H, [&Soorten](TdlgKlantRapportage& D) {
        for (int I = 0; I < D.cxclbAfdrukKeuzes->count(); ++I) {
            Soorten.push_back(D.Soort(I));
            EXPECT_EQ(D.cxclbAfdrukKeuzes->item(I)->checkState(), Qt::Unchecked);
        }
    });
    std::vector<Int32> Verwacht;
    // Of the 24 numbers 0 to 23 two drop out, leaving 22 rows in rising order. Up to 11 the row
    // equals the type; after that it runs two behind, so type 14 is in row 12.
    for (Int32 S = 0; S <= 23; ++S)
        if (S != 12 && S != 13) Verwacht.push_back(S);
    EXPECT_EQ(Soorten, Verwacht);
}

TEST_F(Jaarstukdialoog, AClientReportReorderedWithOmhoogPrintsInThatOrder) {
    TTestHoofdForm& H = StartEnAangifte();
    // The answer for the file dialog must be ready before the click on sbBestand asks for it.
    Bestandskeuzes.push_back(vq::qs(pad("teksten") + "/klant.pdf"));
    std::vector<Int32> Volgorde;
    Toon<TdlgKlantRapportage>(H, [&Volgorde](TdlgKlantRapportage& D) {
        // Rows 0 (type 0) and 8 (type 8) ticked; type 8 moved to the top, its tick with it.
        D.cxclbAfdrukKeuzes->item(0)->setCheckState(Qt::Checked);
        D.cxclbAfdrukKeuzes->item(8)->setCheckState(Qt::Checked);
        D.cxclbAfdrukKeuzes->setCurrentRow(8);
        // Eight clicks take row 8 to row 0, one row at a time, and the current row moves along;
        // type 0 is pushed down to row 1.
        for (int I = 0; I < 8; ++I) D.sbUp->click();
        // At the top Omhoog does nothing more.
        D.sbUp->click();
        EXPECT_EQ(D.cxclbAfdrukKeuzes->currentRow(), 0);
        EXPECT_EQ(D.Soort(0), 8);
        EXPECT_EQ(D.Soort(1), 0);
        EXPECT_EQ(D.cxclbAfdrukKeuzes->item(0)->checkState(), Qt::Checked);
        // Takes over only the ticked rows, from top to bottom: 22 rows give the two types 8 and 0.
        D.VulRapportkeuze();
        for (int I = 0; I < Rapportkeuze.count(); ++I) Volgorde.push_back(Rapportkeuze.GeefID(I));
        if (KanPdfPrinten()) D.sbBestand->click();
    });
    EXPECT_EQ(Volgorde, (std::vector<Int32>{8, 0}));
    if (KanPdfPrinten()) {
        EXPECT_EQ(GedruktJaarstuk, (std::vector<int>{8, 0}));
        EXPECT_TRUE(Getoond("Pdf bestand opgeslagen als\r\n" + pad("teksten") + "/klant.pdf"));
        // The name proposed carries the document's word, as the other output files carry their part's.
        ASSERT_FALSE(Bestandsdialogen.empty());
        EXPECT_EQ(Bestandsdialogen.back().Naam, "Jansen 2020 Klantrapportage.pdf");
    }
}

}  // namespace
