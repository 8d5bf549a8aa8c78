// The series print dialog on the framework's test main form: what it shows when it opens, the signing block
// following "Concept aangifte", the choices "Start printen" hands back, and when its date and place are
// filled again: after "Selecteer teksten", never after a switch to another window.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "foundation/Datums.h"
#include "framework/VitLabel.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "sending/qt/SeriePrint.h"

namespace {

struct SeriePrintTest : HoofdFormTest {
    // Runs the dialog modally and Actie on it once it shows; its result.
    int Toon(TdlgSerieAfdruk& D, std::function<void()> Actie) {
        bool Gedaan = false;
        QTimer::singleShot(0, &D, [&] {
            Gedaan = true;
            Actie();
            if (D.inModalRun() && D.modalResult() == 0) D.setModalResult(vq::mr::Cancel);
        });
        const int Resultaat = D.showModal();
        EXPECT_TRUE(Gedaan);
        return Resultaat;
    }
    void Brieven() {
        omgeving::fs::create_directories(root / "brieven");
        for (const char* Naam : {"a.rtf", "b.rtf", "c.rtf"}) schrijf(root / "brieven" / Naam, "{\\rtf1 }");
        SchrijfLokaal("[ZelWin2021Classic]\r\nDir_Brieven=" + std::string(pad(root / "brieven")) +
                      "\r\n[ZelWin2021]\r\nPlaatsOndertekening=Utrecht\r\n");
    }
    static std::vector<AnsiString> Lijst(const QListWidget& L) {
        std::vector<AnsiString> R;
        for (int i = 0; i < L.count(); ++i) R.push_back(vq::ansi(L.item(i)->text()));
        return R;
    }
};

TEST_F(SeriePrintTest, OpensWithTodayTheStoredPlaceAndTheSigningBlockOff) {
    Brieven();
    StartHoofdform();
    TdlgSerieAfdruk D(Hoofdform.get());
    const int Resultaat = Toon(D, [&] {
        EXPECT_EQ(D.windowTitle(), "Afdrukken van");
        EXPECT_EQ(D.Datum(), DatumVoluit(Vandaag()));
        EXPECT_EQ(D.Plaats(), "Utrecht");
        for (QWidget* W : std::initializer_list<QWidget*>{D.eDatum, D.ePlaats, D.LDatum, D.LPlaats, D.LOndertekening})
            EXPECT_FALSE(W->isEnabled()) << W->objectName().toStdString();
        D.cbConceptAangifte->click();
        for (QWidget* W : std::initializer_list<QWidget*>{D.eDatum, D.ePlaats, D.LDatum, D.LPlaats, D.LOndertekening})
            EXPECT_TRUE(W->isEnabled()) << W->objectName().toStdString();
        D.cbRapport->click();
        D.ePlaats->setText("Amersfoort");
        D.bbStartPrinten->click();
    });
    EXPECT_EQ(Resultaat, vq::mr::Ok);
    EXPECT_EQ(D.Afdrukonderdelen, (std::set<int>{4, 8}));
    EXPECT_TRUE(D.Teksten.empty());
    EXPECT_EQ(D.Plaats(), "Amersfoort");
}

TEST_F(SeriePrintTest, StartPrintenHandsBackThePartsOfTheTickedBoxes) {
    struct Geval {
        std::vector<int> Vakken;  // 0 concept, 1 specifications, 2 report, 3 assessments
        std::set<int> Onderdelen;
    };
    const Geval Gevallen[] = {
        {{}, {}}, {{1}, {5}}, {{3}, {9}}, {{0, 1, 2, 3}, {4, 5, 8, 9}},
    };
    StartHoofdform();
    for (const Geval& G : Gevallen) {
        TdlgSerieAfdruk D(Hoofdform.get());
        QCheckBox* Vakken[] = {D.cbConceptAangifte, D.cbSpecificaties, D.cbRapport, D.cbAanslagen};
        EXPECT_EQ(Toon(D,
                       [&] {
                           for (int V : G.Vakken) Vakken[V]->click();
                           D.bbStartPrinten->click();
                       }),
                  vq::mr::Ok);
        EXPECT_EQ(D.Afdrukonderdelen, G.Onderdelen);
    }
}

TEST_F(SeriePrintTest, ATypedDateSurvivesAWindowSwitchAndIsReplacedAfterSelecteerTeksten) {
    Brieven();
    StartHoofdform();
    TdlgSerieAfdruk D(Hoofdform.get());
    Toon(D, [&] {
        D.cbConceptAangifte->click();
        D.eDatum->setText("1 april 2021");
        D.ePlaats->setText("Zeist");
        // Away to another application and back: the window is activated again, nothing is filled.
        for (QEvent::Type Soort : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
            QEvent E(Soort);
            QApplication::sendEvent(&D, &E);
        }
        vq::processMessages();
        EXPECT_EQ(D.Datum(), "1 april 2021");
        EXPECT_EQ(D.Plaats(), "Zeist");
        // Back from the file dialog: today's date and the stored place again.
        Bestandskeuzes.push_back("a.rtf");
        D.bbSelecteerTeksten->click();
        EXPECT_EQ(D.Datum(), DatumVoluit(Vandaag()));
        EXPECT_EQ(D.Plaats(), "Utrecht");
        D.bbStartPrinten->click();
    });
    ASSERT_EQ(Bestandsdialogen.size(), 1u);
    EXPECT_EQ(Bestandsdialogen[0].Map, pad(root / "brieven"));
    EXPECT_EQ(Bestandsdialogen[0].Extensie, "rtf");
    EXPECT_TRUE(Bestandsdialogen[0].Help);
    EXPECT_EQ(D.Teksten, (std::vector<AnsiString>{pad(root / "brieven" / "a.rtf")}));
    // The parts were emptied on the way back; "Start printen" takes the ticked box.
    EXPECT_EQ(D.Afdrukonderdelen, (std::set<int>{4}));
}

TEST_F(SeriePrintTest, ChoosingTextsAgainReplacesTheFirstChoiceAndCancelLeavesNone) {
    Brieven();
    StartHoofdform();
    TdlgSerieAfdruk D(Hoofdform.get());
    Toon(D, [&] {
        Bestandskeuzes.push_back("\"a.rtf\" \"b.rtf\"");
        D.bbSelecteerTeksten->click();
        EXPECT_EQ(Lijst(*D.lbTeksten), (std::vector<AnsiString>{"a.rtf", "b.rtf"}));
        EXPECT_EQ(D.Teksten.size(), 2u);
        Bestandskeuzes.push_back("c.rtf");
        D.bbSelecteerTeksten->click();
        EXPECT_EQ(Lijst(*D.lbTeksten), (std::vector<AnsiString>{"c.rtf"}));
        EXPECT_EQ(D.Teksten, (std::vector<AnsiString>{pad(root / "brieven" / "c.rtf")}));
        // Cancelled: no texts at all.
        D.bbSelecteerTeksten->click();
        EXPECT_TRUE(Lijst(*D.lbTeksten).empty());
        EXPECT_TRUE(D.Teksten.empty());
        D.bbStartPrinten->click();
    });
    EXPECT_EQ(Bestandsdialogen.size(), 3u);
    EXPECT_TRUE(D.Teksten.empty());
    EXPECT_TRUE(D.Afdrukonderdelen.empty());
}

TEST_F(SeriePrintTest, AMissingLettersFolderStillOpensTheFileDialog) {
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_Brieven=" + std::string(pad(root / "weg")) + "\r\n");
    StartHoofdform();
    TdlgSerieAfdruk D(Hoofdform.get());
    EXPECT_EQ(Toon(D,
                   [&] {
                       D.bbSelecteerTeksten->click();
                       EXPECT_TRUE(D.Teksten.empty());
                       EXPECT_EQ(D.Plaats(), "");
                       D.bbAnnuleren->click();
                   }),
              vq::mr::Cancel);
    EXPECT_EQ(Bestandsdialogen.size(), 1u);
}

}  // namespace
