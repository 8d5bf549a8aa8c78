#include "mainwindow/dialogen/FrmInstellingen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "foundation/VitSHFolder.h"
#include "foundation/ui/VitScherm.h"
#include "framework/Kleurtabel.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/tests/ModalDriver.h"

namespace {

struct Voorkeuren : HoofdFormTest {
    std::unique_ptr<TfrmInstellingen> Dlg;
    uint8_t modus_ = MapWeergaveModus;

    void TearDown() override {
        Dlg.reset();
        MapWeergaveModus = modus_;
        HoofdFormTest::TearDown();
    }
    TfrmInstellingen& Open() {
        Dlg = std::make_unique<TfrmInstellingen>();
        Dlg->show();
        vq::processMessages();
        return *Dlg;
    }
    static void Klik(QAbstractButton* B) {
        QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(6, B->height() / 2));
        vq::processMessages();
    }
    static void Toets(QWidget* W, Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        W->setFocus();
        QTest::keyClick(W, K, M);
        vq::processMessages();
    }
    static void Wacht(int Ms) {
        QTest::qWait(Ms);
        vq::processMessages();
    }
};

TEST_F(Voorkeuren, CaptionsAreTheProgramsOwn) {
    Start();
    TfrmInstellingen& D = Open();
    EXPECT_EQ(vq::ansi(D.windowTitle()), "Voorkeuren");
    const std::pair<QAbstractButton*, const char*> Knoppen[] = {
        {D.cbxHint, "Hints laten zien na"},
        {D.cbxAutoOpslag, "Automatisch opslaan "},
        {D.cbxValutateken, "Bedragen weergeven zonder \x80 -teken"},
        {D.cbxOverstrikeMode, "Selecteer inhoud veld bij binnenkomst"},
        {D.bbLettertype, "Lettertype..."},
        {D.cbxGebruikWord, "Externe tekstverwerker gebruiken"},
        {D.cbxMetPdf, "PDF printer installeren"},
        {D.cbxLogTime, "Opstarttijden registreren"},
        {D.bbStandaardwaarden, "Standaardwaarden"},
        {D.rgKleurNw->Knop(0), "Wit"},
        {D.rgKleurNw->Knop(1), "Nevel"},
        {D.rgKleurNw->Knop(2), "Grijs"},
        {D.rgKleurNw->Knop(3), "Zwart"},
        {D.rgKleurNw->Knop(4), "Systeem"},
        {D.rgAfdrukken->Knop(0), "Normaal "},
        {D.rgAfdrukken->Knop(1), "Via tekstverwerker"},
        {D.rgAfdrukken->Knop(2), "Als kale ASCII-tekst"},
        {D.rgRSS->Knop(0), "Geen berichten"},
        {D.rgRSS->Knop(1), "Alleen berichten voor dit programma"},
        {D.rgRSS->Knop(2), "Alle berichten"},
        {D.rgOpslag->Knop(0), "Driveletter + pad"},
        {D.rgOpslag->Knop(1), "UNC-pad"},
    };
    for (const auto& [Knop, Tekst] : Knoppen) EXPECT_EQ(vq::ansi(Knop->text()), Tekst);
    EXPECT_EQ(vq::ansi(D.rgKleurNw->title()), "Kleur");
    EXPECT_EQ(vq::ansi(D.rgAfdrukken->title()), "Afdrukken");
    EXPECT_EQ(vq::ansi(D.rgRSS->title()), "RSS Productservice bij opstarten");
    EXPECT_EQ(vq::ansi(D.rgOpslag->title()), "Weergave opslaggebieden als");
    EXPECT_EQ(vq::ansi(D.lblTekengrootte->text()), "Tekengrootte");
    EXPECT_EQ(vq::ansi(D.lblMs->text()), "ms");
    EXPECT_EQ(D.rgOpslag->Aantal(), 2);
    // Hidden until asked for: the font button, the start-up trace box; the PDF box never shows.
    EXPECT_TRUE(D.bbLettertype->isHidden());
    EXPECT_TRUE(D.cbxLogTime->isHidden());
    EXPECT_TRUE(D.cbxMetPdf->isHidden());
}

TEST_F(Voorkeuren, TheControlsShowTheMainFormsPreferencesAndComeBackUnchanged) {
    TTestHoofdForm& H = Start();
    H.AutomatischOpslaanAan = true;
    H.OverwriteMode = true;
    H.RSSModus = 2;
    H.Afdrukwijze = 2;
    H.GebruikWord = true;
    H.ZetKleurSchema('Z');
    MapWeergaveModus = 2;
    vq::setHintPause(300);
    TfrmInstellingen& D = Open();
    EXPECT_EQ(D.rgRSS->ItemIndex(), 1);  // "Alleen berichten voor dit programma"
    EXPECT_EQ(D.rgKleurNw->ItemIndex(), 3);
    EXPECT_EQ(D.rgOpslag->ItemIndex(), 1);
    const TVoorkeurKeuzes K = D.Keuzes();
    EXPECT_TRUE(K.AutomatischOpslaan);
    EXPECT_TRUE(K.SelecteerBijBinnenkomst);
    EXPECT_FALSE(K.ZonderValutateken);
    EXPECT_EQ(K.RSSModus, 2);
    EXPECT_EQ(K.Afdrukwijze, 2);
    EXPECT_TRUE(K.GebruikWord);
    EXPECT_EQ(K.Kleur, 'Z');
    EXPECT_EQ(K.DisplayPathMode, 1);
    EXPECT_EQ(K.Hintpauze, 300);
    EXPECT_EQ(K.Grootte, H.FontGrootte);
    EXPECT_EQ(K.FontNaam, H.VensterFontNaam());
}

TEST_F(Voorkeuren, AReadOnlyReturnsSchemeShowsTheSchemeItReturnsTo) {
    TTestHoofdForm& H = Start();
    H.ZetKleurSchema('N');
    H.ZetKleurSchema('R');
    TfrmInstellingen& D = Open();
    EXPECT_EQ(D.Keuzes().Kleur, 'N');
}

TEST_F(Voorkeuren, TheSchemeAppliesAtOnceAndStaysAfterCancel) {
    TTestHoofdForm& H = Start();
    H.ZetKleurSchema('W');
    int Resultaat = 0;
    vqtest::onNextModal([&](QWidget* W) {
        auto* D = dynamic_cast<TfrmInstellingen*>(W);
        ASSERT_NE(D, nullptr);
        Klik(D->rgKleurNw->Knop(2));  // "Grijs"
        EXPECT_EQ(H.KleurSchema, 'G');
        EXPECT_EQ(KleurAchtergrond, 0xB0B0B0u);
        EXPECT_EQ(D->palette().color(QPalette::Window), vq::toQColor(0xB0B0B0));
        Klik(D->bbCancel);
    });
    Resultaat = vq::runModal(std::make_unique<TfrmInstellingen>());
    EXPECT_EQ(Resultaat, vq::mr::Cancel);
    EXPECT_EQ(H.KleurSchema, 'G');
    EXPECT_EQ(KleurVlak, 0xC0C0C0u);
}

// The start-up trace box (shown by Shift+F5) writes its setting at once; the dialog left without OK, by
// "Annuleren", Escape or the window's close, puts the setting back as it found it; OK keeps it.
TEST_F(Voorkeuren, TheTraceSettingTheBoxWroteGoesBackWhenTheDialogIsLeftWithoutOk) {
    enum class Weg { Annuleren, Escape, Sluiten, OK };
    struct Geval {
        bool Aan;  // the setting when the dialog opens
        Weg Langs;
    };
    const Geval Gevallen[] = {{false, Weg::Annuleren}, {false, Weg::Escape}, {false, Weg::Sluiten},
                              {false, Weg::OK},        {true, Weg::Annuleren}, {true, Weg::OK}};
    TTestHoofdForm& H = Start();
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(static_cast<int>(G.Langs) + (G.Aan ? 10 : 0));
        H.Inibestand().writeBool("ZelWin2021Classic", "LogTime", G.Aan);
        vqtest::onNextModal([&](QWidget* W) {
            auto* D = dynamic_cast<TfrmInstellingen*>(W);
            ASSERT_NE(D, nullptr);
            Toets(D->cbxHint, Qt::Key_F5, Qt::ShiftModifier);
            ASSERT_FALSE(D->cbxLogTime->isHidden());
            Klik(D->cbxLogTime);
            EXPECT_EQ(H.Inibestand().readBool("ZelWin2021Classic", "LogTime", G.Aan), !G.Aan);
            switch (G.Langs) {
                case Weg::Annuleren: Klik(D->bbCancel); break;
                case Weg::Escape: Toets(D->cbxHint, Qt::Key_Escape); break;
                case Weg::Sluiten: D->close(); break;
                case Weg::OK: Klik(D->bbOk); break;
            }
        });
        const int Resultaat = vq::runModal(std::make_unique<TfrmInstellingen>());
        EXPECT_EQ(Resultaat, G.Langs == Weg::OK ? vq::mr::Ok : vq::mr::Cancel);
        EXPECT_EQ(H.Inibestand().readBool("ZelWin2021Classic", "LogTime", !G.Aan), G.Langs == Weg::OK ? !G.Aan : G.Aan);
    }
}

TEST_F(Voorkeuren, TheSizeWaitsForTheSliderToRest) {
    Start();
    TfrmInstellingen& D = Open();
    ASSERT_FALSE(D.TrackBarSize->isHidden());
    const int Start = D.TrackBarSize->value();
    const int Voor = D.Voorbeelden;
    // Three steps within the wait: one preview, at the position the slider rests at.
    Toets(D.TrackBarSize, Qt::Key_Right);
    Toets(D.TrackBarSize, Qt::Key_Right);
    Toets(D.TrackBarSize, Qt::Key_Right);
    EXPECT_EQ(D.Voorbeelden, Voor);
    EXPECT_TRUE(D.GrootteTimer->isActive());
    EXPECT_EQ(D.GrootteTimer->interval(), 100);
    Wacht(200);
    EXPECT_EQ(D.Voorbeelden, Voor + 1);
    EXPECT_EQ(D.FontDialog1.Grootte, Start + 3);
    EXPECT_EQ(D.FontDialog1.MinGrootte, Start + 3);
    EXPECT_EQ(D.FontDialog1.MaxGrootte, Start + 3);
    EXPECT_EQ(D.cbxHint->font().pointSize(), FontGrootteVoor(Start + 3, D.FontDialog1.Naam));
    // There and back within the wait: the size did not change, no preview.
    Toets(D.TrackBarSize, Qt::Key_Right);
    Toets(D.TrackBarSize, Qt::Key_Left);
    Wacht(200);
    EXPECT_EQ(D.Voorbeelden, Voor + 1);
}

TEST_F(Voorkeuren, TheSizeSliderShowsOnlyWhenTheScreenAllowsMoreThanTheBaseSize) {
    struct Geval {
        QSize Scherm;
        bool Zichtbaar;
        int Minimum, Maximum;
    };
    // SchermEenheid = min(width div 95, height div 71); the base size is 8 at 96 pixels per inch.
    const Geval Gevallen[] = {{{1920, 1080}, true, 8, 15}, {{760, 568}, false, 8, 8}, {{1024, 768}, true, 8, 10}};
    Start();
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Scherm.width());
        vq::setScreenSize(G.Scherm);
        TfrmInstellingen& D = Open();
        EXPECT_EQ(!D.TrackBarSize->isHidden(), G.Zichtbaar);
        EXPECT_EQ(!D.lblTekengrootte->isHidden(), G.Zichtbaar);
        EXPECT_EQ(D.TrackBarSize->minimum(), G.Minimum);
        EXPECT_EQ(D.TrackBarSize->maximum(), G.Maximum);
        EXPECT_EQ(D.Keuzes().GrootteZichtbaar, G.Zichtbaar);
    }
}

TEST_F(Voorkeuren, TheHintDelayIsEnabledOnlyWithHints) {
    Start();
    TfrmInstellingen& D = Open();
    ASSERT_TRUE(D.cbxHint->isChecked());
    EXPECT_TRUE(D.cxSpinEdit1->isEnabled());
    EXPECT_EQ(D.cxSpinEdit1->singleStep(), 100);
    EXPECT_EQ(D.cxSpinEdit1->maximum(), 999);
    Klik(D.cbxHint);
    EXPECT_FALSE(D.cxSpinEdit1->isEnabled());
    Klik(D.cbxHint);
    EXPECT_TRUE(D.cxSpinEdit1->isEnabled());
}

TEST_F(Voorkeuren, ShiftF5ShowsTheHiddenControls) {
    TTestHoofdForm& H = Start();
    MapWeergaveModus = 1;
    TfrmInstellingen& D = Open();
    ASSERT_EQ(D.rgOpslag->ItemIndex(), 0);
    Toets(D.cbxHint, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_FALSE(D.cbxLogTime->isHidden());
    EXPECT_EQ(D.rgOpslag->ItemIndex(), -1);
    EXPECT_EQ(D.Keuzes().DisplayPathMode, -1);
    EXPECT_TRUE(D.bbLettertype->isHidden());
    // The trace box writes its setting at once.
    Klik(D.cbxLogTime);
    EXPECT_TRUE(H.Inibestand().readBool("ZelWin2021Classic", "LogTime", false));
    // On the Help button: the font button; its dialog's face is previewed.
    Toets(D.bbHelp, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_FALSE(D.bbLettertype->isHidden());
    D.KiesFont = [](QWidget*, AnsiString& Naam, Int32) {
        Naam = "Courier New";
        return true;
    };
    const int Voor = D.Voorbeelden;
    Klik(D.bbLettertype);
    EXPECT_EQ(D.FontDialog1.Naam, "Courier New");
    EXPECT_EQ(D.Voorbeelden, Voor + 1);
    EXPECT_EQ(D.Keuzes().FontNaam, "Courier New");
}

TEST_F(Voorkeuren, TheLogTimeBoxShowsWhenTheSettingIsOn) {
    SchrijfLokaal("[ZelWin2021Classic]\r\nLogTime=1\r\n");
    Start();
    TfrmInstellingen& D = Open();
    EXPECT_FALSE(D.cbxLogTime->isHidden());
    EXPECT_TRUE(D.cbxLogTime->isChecked());
}

TEST_F(Voorkeuren, DefaultsFillTheControlsAndStoreNothing) {
    TTestHoofdForm& H = Start();
    H.AutomatischOpslaanAan = true;
    H.Afdrukwijze = 1;
    H.RSSModus = 0;
    H.ZetKleurSchema('Z');
    MapWeergaveModus = 2;
    TfrmInstellingen& D = Open();
    Klik(D.bbStandaardwaarden);
    const TVoorkeurKeuzes K = D.Keuzes();
    EXPECT_EQ(K.Kleur, 'W');
    EXPECT_TRUE(K.Hints);
    EXPECT_EQ(K.Hintpauze, 100);
    EXPECT_FALSE(K.AutomatischOpslaan);
    EXPECT_FALSE(K.ZonderValutateken);
    EXPECT_FALSE(K.SelecteerBijBinnenkomst);
    EXPECT_FALSE(K.GebruikWord);
    EXPECT_EQ(K.Afdrukwijze, 0);
    EXPECT_EQ(K.RSSModus, 1);  // "Alle berichten"
    EXPECT_EQ(K.DisplayPathMode, 0);
    EXPECT_EQ(K.FontNaam, "Arial");
    EXPECT_EQ(K.Grootte, 9);
    // Nothing is stored until OK: the main form keeps its preferences and its scheme.
    EXPECT_TRUE(H.AutomatischOpslaanAan);
    EXPECT_EQ(H.Afdrukwijze, 1);
    EXPECT_EQ(H.KleurSchema, 'Z');
    Klik(D.bbOk);
    EXPECT_FALSE(D.isVisible());
}

}  // namespace
