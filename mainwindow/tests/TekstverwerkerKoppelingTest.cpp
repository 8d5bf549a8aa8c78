// The program's own registrations bring the callers of the RTF document list to the text window: the
// print dialog's editor button and the own text of the Onderwerpen menu.
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "calculation/RekenAllesDoor.h"
#include "framework/VitComps.h"
#include "mainwindow/tests/HoofdActiesTest.h"
#include "platform/rtf/RtfEditor.h"
#include "print/AfdrukEngine.h"
#include "print/WinRtf.h"
#include "print/qt/Afdruk.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "tools/qt/uRtfView.h"

namespace fs = std::filesystem;

namespace {

// What the text window showed when it opened.
struct TekstverwerkerGezien {
    int Vensters = 0;
    QString Titel;
    QStringList Tabs;
    QString Tekst;
};

// Reads the text window once it is up, lets the step run in it, then closes it.
void TekstverwerkerBijModaal(ZelHoofdFormTest& T, TekstverwerkerGezien& Gezien,
                             std::function<void(TRTFView&)> Stap = {}) {
    T.BijModaal([&Gezien, Stap](QWidget* W) {
        auto* V = dynamic_cast<TRTFView*>(W);
        if (!V) return false;
        // Asked again while the window closes: it was read once.
        if (V->property("gelezen").toBool()) return true;
        V->setProperty("gelezen", true);
        QTimer::singleShot(0, V, [V, &Gezien, Stap] {
            ++Gezien.Vensters;
            Gezien.Titel = V->windowTitle();
            for (int I = 0; I < V->Tabs().count(); ++I) Gezien.Tabs << V->Tabs().tabText(I);
            if (rtf::RtfEditor* E = V->HuidigeEditor()) Gezien.Tekst = E->toPlainText();
            if (Stap) Stap(*V);
            V->reject();
        });
        return true;
    });
}

std::string TekstverwerkerLees(const fs::path& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

TEST_F(HoofdActiesTest, ThePrintDialogsEditorButtonOpensTheTextWindowWithThePrintout) {
    TZelHoofdForm& H = Start();
    PersoonsTekst(0, 10114) = "J.";
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(0, 10027) = "01021970";
    PersoonsTekst(0, 10028) = "123456782";
    RekenAllesDoor();
    WinRtf().WisDocumenten();
    TekstverwerkerGezien Gezien;
    TekstverwerkerBijModaal(*this, Gezien);
    BijModaal([](QWidget* W) {
        auto* A = dynamic_cast<TfrmAfdruk*>(W);
        if (!A) return false;
        if (A->property("gedaan").toBool()) return true;
        A->setProperty("gedaan", true);
        QTimer::singleShot(0, A, [A] {
            QWidget* V = A->Vakken[0][4];
            QTest::mouseClick(V, Qt::LeftButton, {}, QPoint(4, V->height() / 2));
            A->sbEditor->click();
            A->bbTerug->click();
        });
        return true;
    });
    TVitDlgForm* Dialoog = nullptr;
    H.DoeModaleDialoog(Dialoog, DlgKlasse<TfrmAfdruk>());
    vq::processMessages();
    EXPECT_EQ(Gezien.Vensters, 1);
    ASSERT_EQ(Gezien.Tabs.size(), 1);
    EXPECT_TRUE(Gezien.Titel.startsWith("Tekstverwerker  -  ")) << Gezien.Titel.toStdString();
    EXPECT_TRUE(Gezien.Tekst.contains("Jansen")) << Gezien.Tekst.toStdString();
    EXPECT_EQ(Aantal("is nog niet beschikbaar."), 0);
    WinRtf().WisDocumenten();
}

// "Eigen tekst" opens the return's own text in the window; a line typed there and saved lands in its file.
TEST_F(HoofdActiesTest, TheOwnTextOpensInTheTextWindowAndIsSavedToItsFile) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    Meldingen.clear();
    TekstverwerkerGezien Gezien;
    TekstverwerkerBijModaal(*this, Gezien, [](TRTFView& V) {
        rtf::RtfEditor* E = V.HuidigeEditor();
        E->moveCursor(QTextCursor::End);
        E->textCursor().insertText("Afspraak op dinsdag");
        V.MenuActie("Opslaan")->trigger();
    });
    H.Actie("axEigenTekst")->trigger();
    vq::processMessages();
    EXPECT_EQ(Gezien.Vensters, 1);
    EXPECT_EQ(Gezien.Tabs, QStringList{"Eigen tekst"});
    const fs::path Bestand = fs::path(Dir_Teksten) / "Jansen Eigen tekst.rtf";
    EXPECT_EQ(Gezien.Titel.toStdString(), "Tekstverwerker  -  " + Bestand.string());
    const std::string Rtf = TekstverwerkerLees(Bestand);
    EXPECT_EQ(Rtf.rfind("{\\rtf1", 0), 0u) << Rtf;
    EXPECT_NE(Rtf.find("Afspraak op dinsdag"), std::string::npos) << Rtf;
    // A4 as every printout, not the US Letter of a document without a page set-up.
    EXPECT_NE(Rtf.find("\\paperw11909"), std::string::npos) << Rtf;
    EXPECT_NE(Rtf.find("\\paperh16834"), std::string::npos) << Rtf;
    EXPECT_TRUE(Meldingen.empty()) << Meldingen.front().Tekst;
    WinRtf().WisDocumenten();
}

// The print dialog's "tekstverwerker" with a name typed that is no file yet: the window opens an empty
// document under that name, and saving makes the file.
TEST_F(HoofdActiesTest, TheWordProcessorButtonWithANewNameOpensAnEmptyDocument) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    Meldingen.clear();
    const fs::path Bestand = fs::path(Dir_Teksten) / "Herinnering.rtf";
    Bestandskeuzes.push_back(QString::fromStdString(Bestand.string()));
    TekstverwerkerGezien Gezien;
    TekstverwerkerBijModaal(*this, Gezien, [](TRTFView& V) {
        rtf::RtfEditor* E = V.HuidigeEditor();
        E->moveCursor(QTextCursor::End);
        E->textCursor().insertText("Bel de klant terug");
        V.MenuActie("Opslaan")->trigger();
    });
    BijModaal([](QWidget* W) {
        auto* A = dynamic_cast<TfrmAfdruk*>(W);
        if (!A) return false;
        if (A->property("gedaan").toBool()) return true;
        A->setProperty("gedaan", true);
        QTimer::singleShot(0, A, [A] {
            A->sbTekstverwerker->click();
            A->bbTerug->click();
        });
        return true;
    });
    TVitDlgForm* Dialoog = nullptr;
    H.DoeModaleDialoog(Dialoog, DlgKlasse<TfrmAfdruk>());
    vq::processMessages();
    EXPECT_EQ(Gezien.Vensters, 1);
    EXPECT_EQ(Gezien.Tabs, QStringList{"Herinnering"});
    EXPECT_EQ(Gezien.Titel.toStdString(), "Tekstverwerker  -  " + Bestand.string());
    const std::string Rtf = TekstverwerkerLees(Bestand);
    EXPECT_EQ(Rtf.rfind("{\\rtf1", 0), 0u) << Rtf;
    EXPECT_NE(Rtf.find("Bel de klant terug"), std::string::npos) << Rtf;
    EXPECT_NE(Rtf.find("\\paperw11909"), std::string::npos) << Rtf;
    EXPECT_TRUE(Meldingen.empty()) << Meldingen.front().Tekst;
    WinRtf().WisDocumenten();
}

}  // namespace
