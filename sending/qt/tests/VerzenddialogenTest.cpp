// The sending settings dialog on the framework's test main form, with the settings in the user's settings
// file: what it shows when it opens, what OK writes, the refused combination of "Altijd" without a send
// report (never written, and no button closes), and the send-report folder written at once.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/ui/DirDialg.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/IniFile.h"
#include "print/qt/tests/ModaalHulp.h"
#include "sending/qt/Verzenddialogen.h"
#include "sending/qt/tests/VerzendDialoogTest.h"

namespace {

struct VerzenddialoogTest : VerzendDialoogTest<TdlgVerzendInstellingen> {
    void TearDown() override {
        ++modaaltest::Ronde;
        VerzendDialoogTest::TearDown();
    }
    AnsiString Lees(const char* Sleutel) {
        const rt::IniFile Ini(pad(lokaal()));
        return Ini.readString("VerzendInstellingen", Sleutel, "-");
    }
};

TEST_F(VerzenddialoogTest, EmptySettingsShowTheDefaults) {
    StartHoofdform();
    const int Resultaat = Toon([](TdlgVerzendInstellingen& D) {
        EXPECT_EQ(D.windowTitle(), "Instellingen voor verzenden");
        EXPECT_EQ(D.ergAanslag->SelectedCh(), "g");
        EXPECT_EQ(D.ergBestandsformaat->SelectedCh(), "r");
        EXPECT_TRUE(D.cbxMaakVerzendverslag->isChecked());
        EXPECT_EQ(D.ergWachtOpAkkoord->SelectedCh(), "v");
        EXPECT_EQ(D.ergHoeAkkoordKlant->ItemIndex(), -1);
        EXPECT_TRUE(D.cbxVergrendelen->isChecked());
        EXPECT_EQ(D.ergHoeInzenden->SelectedCh(), "e");
        ASSERT_EQ(D.ergHoeElektronisch->Items().size(), 2u);
        EXPECT_EQ(D.ergHoeElektronisch->Items()[0], "&Webservice");
        EXPECT_EQ(D.ergHoeElektronisch->Items()[1], "Digipoo&rt");
        EXPECT_EQ(D.ergHoeElektronisch->ItemIndex(), 1);
        EXPECT_FALSE(D.cbxStatusWaarschuwingen->isVisible());
        EXPECT_FALSE(D.cbxAlleenDatabase->isVisible());
        // Digipoort: no web-service folder.
        EXPECT_FALSE(D.LWebMap->isVisible());
        Kies(*D.ergHoeElektronisch, 0);
        EXPECT_TRUE(D.LWebMap->isVisible());
        EXPECT_EQ(D.LWebMap->text(), "(Opslaggebied niet opgegeven)");
        D.bbAnnuleren->click();
    });
    EXPECT_EQ(Resultaat, vq::mr::Cancel);
    // Annuleren wrote nothing.
    EXPECT_EQ(Lees("HoeElektronisch"), "-");
}

// A group draws its focus frame on its own edge; the frame keeps off every button, and the buttons stand in
// line with the captions above them.
TEST_F(VerzenddialoogTest, TheRadioGroupsFocusFrameKeepsOffTheirButtons) {
    StartHoofdform();
    Toon([](TdlgVerzendInstellingen& D) {
        for (TVitRadioGroup* G : {D.ergAanslag, D.ergBestandsformaat, D.ergWachtOpAkkoord, D.ergHoeAkkoordKlant,
                                  D.ergHoeInzenden, D.ergHoeElektronisch}) {
            G->setFocus();
            vq::processMessages();
            ASSERT_GT(G->AantalKnoppen(), 0) << G->objectName().toStdString();
            for (int i = 0; i < G->AantalKnoppen(); ++i) {
                const QRect K = G->Knop(i)->geometry();
                EXPECT_GE(K.left(), 4) << G->objectName().toStdString() << " " << i;
                EXPECT_LE(K.right(), G->width() - 2) << G->objectName().toStdString() << " " << i;
            }
            // The first button stands where the group's caption starts.
            EXPECT_EQ(G->x() + G->Knop(0)->x(), 25) << G->objectName().toStdString();
        }
        D.bbAnnuleren->click();
    });
}

TEST_F(VerzenddialoogTest, OkWritesOneAssessmentLanguageAndKeepsAnUnknownLetter) {
    SchrijfLokaal("[VerzendInstellingen]\r\nMetAanslag=1\r\nMetAanslagGB=1\r\nHoeElektronisch=c\r\nVergrendelen=x\r\n");
    StartHoofdform();
    const int Resultaat = Toon([](TdlgVerzendInstellingen& D) {
        EXPECT_EQ(D.ergAanslag->SelectedCh(), "n");
        EXPECT_EQ(D.ergHoeElektronisch->ItemIndex(), -1);
        EXPECT_TRUE(D.cbxVergrendelen->isChecked());
        Kies(*D.ergBestandsformaat, 0);
        D.bbOK->click();
    });
    EXPECT_EQ(Resultaat, vq::mr::Ok);
    EXPECT_EQ(Lees("MetAanslag"), "1");
    EXPECT_EQ(Lees("MetAanslagGB"), "0");
    EXPECT_EQ(Lees("MetAanslagDE"), "0");
    EXPECT_EQ(Lees("VVbestandsformaat"), "p");
    EXPECT_EQ(Lees("HoeElektronisch"), "c");
    EXPECT_EQ(Lees("Vergrendelen"), "1");
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(VerzenddialoogTest, AlwaysWaitingWithoutASendReportIsNeverWrittenAndNoButtonCloses) {
    StartHoofdform();
    const char* Waarschuwing = "Bij akkoordverklaring dient een verzendverslag gemaakt te worden";
    int Stap = 0;
    const int Resultaat = Toon([&](TdlgVerzendInstellingen& D) {
        Kies(*D.ergWachtOpAkkoord, 1);
        D.cbxMaakVerzendverslag->click();
        vq::processMessages();
        // OK checks before it writes: it refuses at once.
        D.bbOK->click();
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, Waarschuwing);
        EXPECT_TRUE(D.inModalRun());
        EXPECT_EQ(D.modalResult(), 0);
        // Nothing of it was stored, not even by OK.
        EXPECT_EQ(Lees("WachtOpAkkoord"), "-");
        EXPECT_EQ(Lees("MetVerzendVerslag"), "-");
        // Annuleren: the closing check runs once the click is handled; the dialog stays open.
        QPointer<TdlgVerzendInstellingen> P(&D);
        QTimer::singleShot(50, [&, P] {
            Stap = 1;
            if (!P) return;
            EXPECT_TRUE(P->inModalRun());
            ASSERT_EQ(Meldingen.size(), 2u);
            EXPECT_EQ(Meldingen[1].Tekst, Waarschuwing);
            // Changing one of the two lets Annuleren close.
            Kies(*P->ergWachtOpAkkoord, 2);
            Stap = 2;
            P->bbAnnuleren->click();
        });
        D.bbAnnuleren->click();
    });
    EXPECT_EQ(Stap, 2);
    EXPECT_EQ(Resultaat, vq::mr::Cancel);
    EXPECT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(Lees("WachtOpAkkoord"), "-");
}

TEST_F(VerzenddialoogTest, TheSendReportFolderIsWrittenAtOnceWhateverButtonCloses) {
    StartHoofdform();
    const AnsiString Nieuw = pad("verslagen");
    omgeving::fs::create_directories(root / "verslagen");
    const int Resultaat = Toon([&](TdlgVerzendInstellingen& D) {
        QTimer::singleShot(0, [Nieuw] {
            ASSERT_NE(DirDlg(), nullptr);
            EXPECT_EQ(DirDlg()->windowTitle(), "Opslaggebied verzendverslag");
            DirDlg()->ZetMap(Nieuw);
            DirDlg()->bbOK->click();
        });
        D.btnVerzendverslagMap->click();
        EXPECT_EQ(D.VerzendverslagMap, Nieuw);
        EXPECT_EQ(D.LVerzendverslagMap->Caption(), Nieuw);
        D.bbAnnuleren->click();
    });
    EXPECT_EQ(Resultaat, vq::mr::Cancel);
    EXPECT_EQ(Hoofdform->LeesDirectory(Hoofdform->Sectie(), "Dir_Verzendverslag", ""), Nieuw + "/");
}

}  // namespace
